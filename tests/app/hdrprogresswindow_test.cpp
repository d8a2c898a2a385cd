#include "hdrprogresswindow.h"

#include "app_test_support.h"
#include "progress/HDRProgressThread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <thread>

namespace {

class ProgressWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTest::application();
        resetPositions();
    }
    void TearDown() override
    {
        HDRProgressThread::SetWindowFactory(nullptr);
        HDRProgressThread::SetOptionReader(nullptr);
        resetPositions();
    }
    static void resetPositions()
    {
        HDRProgressWindow::ProgressInitialPosition = QRect(QPoint(-1, -1), QPoint(-3, -3));
        HDRProgressWindow::ProgressScreenPosition = QRect(QPoint(-1, -1), QPoint(-3, -3));
    }
    static QColor lineColour(QTextEdit* log, int line)
    {
        const QTextBlock block = log->document()->findBlockByNumber(line);
        return block.begin().fragment().charFormat().foreground().color();
    }
};

TEST_F(ProgressWindowTest, StartsWithBarAndWaitIconOnly)
{
    const QRect invalid(QPoint(-1, -1), QPoint(-3, -3));
    EXPECT_EQ(invalid.width(), -1);
    HDRProgressWindow w;
    const Qt::WindowFlags hints = Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
    EXPECT_EQ(w.windowFlags() & ~Qt::WindowType_Mask, hints);
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w.Log()->isHidden());
    EXPECT_TRUE(w.Log()->isReadOnly());
    EXPECT_EQ(w.Log()->height(), 200);
    EXPECT_EQ(w.ProgressBar()->width(), 400);
    EXPECT_EQ(w.ProgressBar()->value(), 0);
    EXPECT_FALSE(w.WaitLabel()->isHidden());
    EXPECT_EQ(w.WaitLabel()->size(), QSize(34, 34));
    EXPECT_TRUE(w.ContinueButton()->isHidden());
    EXPECT_TRUE(w.StopButton()->isHidden());
    EXPECT_FALSE(w.StopButton()->isEnabled());
    EXPECT_EQ(w.StopButton()->toolTip(), "<H3><p>Abbrechen</p></H3><p></p>");
    EXPECT_EQ(w.ContinueButton()->toolTip(), "<H3><p>Fortfahren</p></H3><p></p>");
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

TEST_F(ProgressWindowTest, MessagesAreColouredByLevelAndRaiseTheHighestLevel)
{
    struct Case
    {
        unsigned int level;
        QColor colour;
    };
    const Case cases[] = {
        {0, QColor(128, 255, 128)}, {1, QColor(255, 255, 128)}, {2, QColor(255, 128, 128)}, {3, QColor(128, 255, 128)}};
    HDRProgressWindow w;
    int line = 0;
    unsigned int highest = 0;
    for (const Case& c : cases) {
        w.receiveMessage(SMessage{11, QString("line %1").arg(c.level), c.level, -1.0f}, 0.0f);
        highest = std::max(highest, c.level);
        EXPECT_EQ(lineColour(w.Log(), line), c.colour) << "level " << c.level;
        EXPECT_EQ(w.HighestLevel(), highest);
        ++line;
    }
    // An empty text logs nothing but still counts for the level.
    w.receiveMessage(SMessage{11, QString(), 1, 0.5f}, 0.5f);
    EXPECT_EQ(w.Log()->document()->blockCount(), 4);
    EXPECT_EQ(w.HighestLevel(), 3u);
}

TEST_F(ProgressWindowTest, BarTruncatesAndNeverMovesBackOnZero)
{
    struct Case
    {
        float overall;
        int bar;
    };
    const Case cases[] = {{0.25f, 25}, {0.999f, 99}, {0.0f, 99}, {-1.0f, 99}, {1.0f, 100}};
    HDRProgressWindow w;
    for (const Case& c : cases) {
        w.receiveMessage(SMessage{}, c.overall);
        EXPECT_EQ(w.ProgressBar()->value(), c.bar) << c.overall;
    }
}

TEST_F(ProgressWindowTest, TitleUpdatesAreAppendedToTheBaseTitle)
{
    HDRProgressWindow w;
    w.SetWindowTitle("Fortschritt");
    EXPECT_EQ(w.windowTitle(), "Fortschritt");
    w.updateWindowTitle("Tonemapping");
    EXPECT_EQ(w.windowTitle(), "Fortschritt Tonemapping");
    w.updateWindowTitle("Speichern");
    EXPECT_EQ(w.windowTitle(), "Fortschritt Speichern");
}

TEST_F(ProgressWindowTest, CloseRequestIsIgnored)
{
    HDRProgressWindow w;
    w.show();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    QCloseEvent event;
    QApplication::sendEvent(&w, &event);
    EXPECT_FALSE(event.isAccepted());
}

TEST_F(ProgressWindowTest, StopAndContinueStatesShowTheLog)
{
    HDRProgressWindow w;
    const int closedHeight = w.height();
    QPushButton* stop = w.EnableCancelButton(false);
    EXPECT_EQ(stop, w.StopButton());
    EXPECT_FALSE(stop->isHidden());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_TRUE(w.WaitLabel()->isHidden());
    EXPECT_TRUE(w.Log()->isHidden());

    HDRProgressWindow e;
    e.EnableCancelButton(true);
    EXPECT_FALSE(e.Log()->isHidden());
    EXPECT_GE(e.height(), closedHeight + 200);
    e.EnableContinueButton();
    EXPECT_FALSE(e.ContinueButton()->isHidden());
    EXPECT_EQ(e.Log()->toPlainText(), "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren");
    EXPECT_EQ(lineColour(e.Log(), 0), QColor(255, 128, 128));
}

TEST_F(ProgressWindowTest, OpensCentredThenWhereTheUserMovedTheLastOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint moved;
    {
        HDRProgressWindow first;
        first.show();
        QCoreApplication::processEvents();
        // Centred while hidden, when the frame's margins are not yet known.
        EXPECT_LE((first.frameGeometry().center() - screen.center()).manhattanLength(), 10);
        EXPECT_GE(HDRProgressWindow::ProgressInitialPosition.width(), 0);
        EXPECT_LT(HDRProgressWindow::ProgressScreenPosition.height(), 0);
        moved = first.frameGeometry().topLeft() + QPoint(-57, 31);
        first.move(moved);
        QCoreApplication::processEvents();
        EXPECT_EQ(HDRProgressWindow::ProgressScreenPosition.topLeft(), moved);
    }
    HDRProgressWindow second;
    second.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(second.frameGeometry().topLeft(), moved);
}

// The scope builds the registered window, feeds it through its queued
// signals and, after an error, waits for "Fortfahren".
TEST_F(ProgressWindowTest, ScopeDrivesTheRegisteredWindow)
{
    HDRProgressThread::SetOptionReader([] { return 3; });
    HDRProgressWindow::RegisterFactory();
    QString log;
    QString title;
    int bar = -1;
    bool continueShown = false;
    {
        HDRProgressThread scope(1, QStringLiteral("Fortschritt"), 0);
        auto* window = dynamic_cast<HDRProgressWindow*>(scope.Window());
        ASSERT_NE(window, nullptr);
        HDRProgressThread::OpenCategory(11, true);
        HDRProgressThread::SetTitle("Stapelverarbeitung");
        HDRProgressThread::AddMessage(11, "kaputt", 2, 0.5f);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        // Answer the wait at the scope's end as the user would.
        QTimer::singleShot(50, window, [window, &continueShown] {
            continueShown = !window->ContinueButton()->isHidden();
            window->ContinueButton()->click();
        });
        scope.Quit();
        log = window->Log()->toPlainText();
        title = window->windowTitle();
        bar = window->ProgressBar()->value();
    }
    EXPECT_TRUE(continueShown);
    EXPECT_TRUE(log.startsWith("kaputt\n"));
    EXPECT_EQ(title, "Fortschritt Stapelverarbeitung");
    EXPECT_EQ(bar, 50);
}

// As the batch run keeps its scope: on the heap, the reports and the title
// from a worker thread, the scope deleted on the GUI thread as soon as the
// worker has ended, while the scope's own thread has just been woken from
// its idle wait. Several runs, since that last step of the scope's thread
// takes a different turn each time.
TEST_F(ProgressWindowTest, AScopeOnTheHeapTakesAWorkersReportsAndEndsRightAfterIt)
{
    HDRProgressThread::SetOptionReader([] { return 3; });
    HDRProgressWindow::RegisterFactory();
    for (int run = 0; run < 3; ++run) {
        auto* scope = new HDRProgressThread(1, QStringLiteral("Fortschritt"), 0);
        auto* window = dynamic_cast<HDRProgressWindow*>(scope->Window());
        ASSERT_NE(window, nullptr);
        HDRProgressThread::OpenCategory(11, true);
        std::thread worker([] {
            HDRProgressThread::SetTitle("Stapelverarbeitung");
            HDRProgressThread::AddMessage(11, "Serie 1 gespeichert", 0, 1.0f);
        });
        worker.join();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << run;
        EXPECT_EQ(window->windowTitle(), "Fortschritt Stapelverarbeitung") << run;
        EXPECT_EQ(window->Log()->toPlainText(), "Serie 1 gespeichert") << run;
        EXPECT_EQ(window->ProgressBar()->value(), 100) << run;
        delete scope;
        EXPECT_EQ(HDRProgressThread::Instance(), nullptr) << run;
    }
}

} // namespace

// Where no window manager gives the activation back, the window the
// progress windows stood in front of is active again once they are gone, so
// its shortcuts answer: also when a second one showed while the first was
// the active window. The test plays the window system's part: it activates
// each window as it shows and has nothing active once it went.
TEST_F(ProgressWindowTest, TheWindowBehindIsActiveAgainOnceTheProgressWindowsAreGone)
{
    QWidget main;
    main.show();
    QApplication::setActiveWindow(&main);
    HDRProgressWindow first, second;
    first.showWindow();
    QApplication::setActiveWindow(&first);
    second.showWindow();
    QApplication::setActiveWindow(&second);
    QApplication::setActiveWindow(nullptr);
    second.hideWindow();
    EXPECT_EQ(QApplication::activeWindow(), &main);
    first.hideWindow();
    EXPECT_EQ(QApplication::activeWindow(), &main);

    // With nothing active before, nothing is made active.
    QApplication::setActiveWindow(nullptr);
    HDRProgressWindow third;
    third.showWindow();
    third.hideWindow();
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}
