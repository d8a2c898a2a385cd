// The statistics window shows the report of the current counters each time
// it opens, and its exit button ends the modal run. With
// LUMETRA_SCREENSHOT_STATISTIC set, the window is saved there.
#include "hdrstatisticwindow.h"

#include "hdrstatistic.h"

#include "gui_test_support.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

class StatisticWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        ASSERT_TRUE(folder.isValid());
        statistic = std::make_unique<HDRStatistic>(folder.path() + QStringLiteral("/"));
    }
    QTemporaryDir folder;
    std::unique_ptr<HDRStatistic> statistic;
};

TEST_F(StatisticWindowTest, EachOpeningShowsTheCurrentCounters)
{
    HDRStatisticWindow window(nullptr);
    window.SetStatistic(statistic.get());
    EXPECT_EQ(window.windowTitle(), "Statistic Window Title");
    EXPECT_EQ(window.ExitButton()->text(), "Statistic Exit");
    EXPECT_EQ(window.ExitButton()->toolTip(), "<H3><p>tooltip StatistikWindow verlassen</p></H3><p></p>");
    EXPECT_EQ(window.Browser()->size(), QSize(600, 600));
    EXPECT_TRUE(window.Browser()->isReadOnly());

    statistic->HandleValue("m_iProgramStarted", 1);
    statistic->HandleValue("m_iUndoSaved", 3);
    statistic->HandleValue("m_iUndoLoaded", 1);
    window.show();
    const QString first = window.Browser()->toPlainText();
    EXPECT_TRUE(first.contains("Programmstarts: 1")) << first.toStdString();
    EXPECT_TRUE(first.contains("Gesicherte Wiederherstellungspunkte: 3"));
    EXPECT_TRUE(first.contains("Geladene Wiederherstellungspunkte: 1"));
    window.hide();
    window.show();
    EXPECT_EQ(window.Browser()->toPlainText(), first) << "reopening builds the same report";

    // A count while the window is open shows at the next opening only.
    statistic->HandleValue("m_iImagesSaved", 2);
    EXPECT_TRUE(window.Browser()->toPlainText().contains("Ergebnisbilder gespeichert: 0"));
    window.hide();
    window.show();
    EXPECT_TRUE(window.Browser()->toPlainText().contains("Ergebnisbilder gespeichert: 2"));
    // scripts/screenshot-benchmark.sh keeps the window as the docs show it.
    const QString screenshot = qEnvironmentVariable("LUMETRA_SCREENSHOT_STATISTIC");
    if (!screenshot.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(screenshot));
    }
    window.hide();
}

TEST_F(StatisticWindowTest, TheExitButtonEndsTheModalRun)
{
    HDRStatisticWindow window(nullptr);
    window.SetStatistic(statistic.get());
    QTimer::singleShot(50, &window, [&window] { window.ExitButton()->click(); });
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
