// The information dock: context help of the docks and dialogs, and, as a
// second instance without title bar, the start page. Links in the texts open
// in the user's web browser, web addresses only.
#pragma once

#include "hdrdockwidget.h"

#include <QString>

class QTextBrowser;
class QUrl;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Stores the text as the current text and shows it as HTML.
    void UpdateText(const QString& html);
    // The start page hides its scroll bars and shows its text centred.
    void SetIsTitleScreen(bool titleScreen);
    // On: the size rules of the dock's place apply at once; off: any size.
    void EnableFixedSize(bool fixed);
    // The dock has no help text of its own.
    void GetInfoText(QString& text) override { Q_UNUSED(text); }
    QSize sizeHint() const override { return QSize(1, 1); }

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_sText;
    // Parked by a window that shows its own help meanwhile; never read here.
    QString m_sSavedText;
    bool m_bFixedSize = false;
    bool m_bIsTitleScreen = false;

signals:
    void closeClicked();

private slots:
    void linkClicked(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplySizeRules();
    void CentreTitleScreen();
    // The content and the browser follow the dock's size.
    void FitContent();
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
