// The information dock: context help of the docks and dialogs, and, as a
// second instance without title bar, the start page.
#pragma once

#include <QDockWidget>
#include <QString>

class QTextBrowser;

class HDRInfoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Stores the text as the current text and shows it as HTML.
    void UpdateText(const QString& html);
    // The start page hides its scroll bars and centres its content.
    void SetIsTitleScreen(bool titleScreen);
    // true: the dock's fixed width; false: freely sized.
    void EnableFixedSize(bool fixed);

    QString m_sCurrentText;
    QString m_sRememberedText;
    QTextBrowser* m_pTextEdit = nullptr;

signals:
    void closeClicked();

private:
    bool m_bIsTitleScreen = false;
};

extern HDRInfoDockWidget* g_pInfoDockWidget;
