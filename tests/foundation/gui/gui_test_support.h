// Shared pieces of the widget tests: the application object (created once
// for the whole binary), a recording stand-in for the main window's services
// and a way to answer the next modal box from inside its event loop.
#pragma once

#include "GUI_AppServices.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace GuiTest {

// A main window that resolves a few style codes the way the real style does
// (six lower-case hexadecimal digits) and records what the kit sends it.
class FakeMainWindow : public GUI::IMainWindowServices
{
public:
    QString ReplaceStyleSheetCodes(const QString& text, int) const override
    {
        QString out = text;
        out.replace(QStringLiteral("STYLE_BACKGROUND+1"), QStringLiteral("112233"));
        out.replace(QStringLiteral("STYLE_BACKGROUND+2"), QStringLiteral("445566"));
        out.replace(QStringLiteral("STYLE_BACKGROUND"), QStringLiteral("0a0b0c"));
        out.replace(QStringLiteral("STYLE_BORDERCOLOR"), QStringLiteral("00ff00"));
        out.replace(QStringLiteral("STYLE_TEXTCOLOR-4"), QStringLiteral("999999"));
        out.replace(QStringLiteral("STYLE_TEXTCOLOR-1"), QStringLiteral("eeeeee"));
        out.replace(QStringLiteral("STYLE_FONTSIZEHEADLINE"), QStringLiteral("13px"));
        return out;
    }
    bool IsShowInfoActChecked() const override { return showInfoChecked; }
    void SetShowInfoActChecked(bool checked) override
    {
        showInfoChecked = checked;
        setShowInfoCalls.append(checked);
    }
    QRect Geometry() const override { return geometry; }
    QString InfoDockHtml() const override { return infoHtml; }
    void UpdateInfoDockText(const QString& html) override { infoHtml = html; }
    void SetInfoDockVisible(bool visible) override { infoDockVisible = visible; }
    void SetPreviewRadiusText(const QString& text) override { radiusText = text; }

    bool showInfoChecked = false;
    QList<bool> setShowInfoCalls;
    QRect geometry = QRect(300, 200, 1000, 800);
    QString infoHtml;
    bool infoDockVisible = true;
    QString radiusText;
};

// Registers a fake main window for the lifetime of the object.
class ScopedMainWindow
{
public:
    ScopedMainWindow() { GUI::SetMainWindowServices(&fake); }
    ~ScopedMainWindow() { GUI::SetMainWindowServices(nullptr); }
    FakeMainWindow fake;
};

class FixedOptions : public GUI::IOptionsServices
{
public:
    explicit FixedOptions(bool checked) : m_checked(checked) { GUI::SetOptionsServices(this); }
    ~FixedOptions() override { GUI::SetOptionsServices(nullptr); }
    bool IsSecurityQueryChecked() const override { return m_checked; }

private:
    bool m_checked;
};

// Runs action on the first modal widget that appears (polling, so that it
// also works when the modal loop starts after this call).
inline void OnNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

} // namespace GuiTest
