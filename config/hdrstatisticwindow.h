// The usage statistics window: the report of the local usage counters in a
// read-only browser and an exit button. The report is rebuilt from the
// current counters every time the window is shown; the open window does not
// follow later counts.
#pragma once

#include "hdrdialogs.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);

    // The counters the report shows; not owned. Without them the window
    // shows an empty report.
    void SetStatistic(HDRStatistic* statistic) { m_pStatistic = statistic; }

    QTextBrowser* Browser() const { return m_pBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    // The plain dialog's end: this window has no info area whose state
    // would go back to the main window.
    void done(int r) override;

private slots:
    void exitClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    HDRStatistic* m_pStatistic = nullptr;
};
