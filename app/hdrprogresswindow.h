// The window of a progress scope: a bar with a wait icon, and on request a
// log with a stop or continue button. The scope builds one when it opens and
// releases it when it ends; every report arrives through the scope's queued
// signals on the GUI thread.
#pragma once

#include "progress/IProgressWindow.h"

#include <QRect>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget, public IProgressWindow
{
    Q_OBJECT

public:
    HDRProgressWindow();

    // Where the user last put a progress window, kept for the program run so
    // that the next window opens there. Both start as the invalid rectangle
    // (-1, -1, -1, -1).
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

    // Makes every progress scope opened on the GUI thread build one of these.
    static void RegisterFactory();

    QPushButton* EnableCancelButton(bool showLog);
    void MoveToScreenPosition();

    // IProgressWindow
    QObject* receiver() override { return this; }
    void SetWindowTitle(const QString& title) override;
    void SetWindowStyleSheet(const QString& styleSheet) override;
    void showWindow() override { show(); }
    void repaintWindow() override { update(); }
    void hideWindow() override { hide(); }
    void receiveMessage(SMessage sMessage, f32 fOverallProgress) override;
    void updateWindowTitle(QString WindowTitle) override;
    void EnableContinueButton() override;
    unsigned int HighestLevel() const override { return m_uiHighestLevel; }
    void SetContinueHandler(std::function<void()> handler) override;
    bool TakesUserInput() const override;

    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QLabel* WaitLabel() const { return m_pWaitLabel; }
    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* StopButton() const { return m_pStopButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowLog();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    unsigned int m_uiHighestLevel = 0;
    QString m_strBaseTitle;
};
