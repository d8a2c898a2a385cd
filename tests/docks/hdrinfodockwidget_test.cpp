/*
 * Drives a real HDRInfoDockWidget inside a main window and reads back the size limits, scroll
 * bars, text and link handling that result. The fixture brings up the application before a widget
 * is built, and in the layout tests the window owns the docks through their parent pointer. Those
 * tests show the window, wait for its exposure, resize it and then run the event loop before
 * measuring, because layouts take effect through events. The links test needs no main window; it
 * installs a recording opener globally and takes it out again while that opener is still alive.
 */
#include "hdrinfodockwidget.h"
#include "urlopener.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {

struct InfoDockTest : ::testing::Test
{
    void SetUp() override { TestSupport::ensureApplication(); }
};

TEST_F(InfoDockTest, SizeRulesDockedLeftTopAndFloating)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(1200, 900);
    auto* dock = new HDRInfoDockWidget(QStringLiteral("Info"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The same call gives different limits depending on where the dock sits, so the test repeats
    // it after each move. On the left the width is pinned to 312 while the height just gets a
    // floor of 200.
    dock->EnableFixedSize(true);
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_EQ(dock->maximumWidth(), 312);
    EXPECT_EQ(dock->minimumHeight(), 200);

    // Adding a dock the window already holds moves it. At the top the roles swap: the height is
    // pinned to 193 and the width floor drops to 1.
    window.addDockWidget(Qt::TopDockWidgetArea, dock);
    dock->EnableFixedSize(true);
    EXPECT_EQ(dock->minimumHeight(), 193);
    EXPECT_EQ(dock->maximumHeight(), 193);
    EXPECT_EQ(dock->minimumWidth(), 1);
    // The limits apply at once, but the real height follows when the layout has run, so the event
    // loop gets 20 ms.
    QTest::qWait(20);
    EXPECT_EQ(dock->height(), 193);

    dock->setFloating(true);
    dock->EnableFixedSize(true);
    EXPECT_EQ(dock->minimumSize(), QSize(312, 200));
    // 16777215 is Qt's largest widget size and means no upper limit, so the maximum of 193 from
    // the top area has to be lifted again.
    EXPECT_EQ(dock->maximumSize(), QSize(16777215, 16777215));

    dock->EnableFixedSize(false);
    EXPECT_EQ(dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(dock->sizeHint(), QSize(1, 1));
}

TEST_F(InfoDockTest, TitleScreenHasNoScrollBarsAfterResize)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* dock = new HDRInfoDockWidget(QString(), &window);
    dock->SetIsTitleScreen(true);
    // 200 paragraphs need far more than the tallest window of 1000 pixels, which would leave 5
    // pixels each. A missing scroll bar therefore comes from the title screen mode, not from short
    // text.
    QString long_text;
    for (int i = 0; i < 200; ++i)
        long_text += QStringLiteral("<p>line %1 with some words to make it wide enough</p>").arg(i);
    dock->UpdateText(long_text);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QSize size : {QSize(900, 700), QSize(500, 300), QSize(1200, 1000)}) {
        window.resize(size);
        QTest::qWait(10);
        EXPECT_FALSE(dock->m_pTextBrowser->verticalScrollBar()->isVisible());
        EXPECT_FALSE(dock->m_pTextBrowser->horizontalScrollBar()->isVisible());
    }
    // Scrolled to the middle.
    QScrollBar* v = dock->m_pTextBrowser->verticalScrollBar();
    // Hiding and showing sends a new show event once the resizes have settled the scroll range;
    // the position is expected at half of that range, rounded down.
    dock->hide();
    dock->show();
    EXPECT_EQ(v->value(), v->maximum() / 2);
}

TEST_F(InfoDockTest, TheBrowserFollowsTheDockSize)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* help = new HDRInfoDockWidget(QStringLiteral("Info"), &window);
    auto* start = new HDRInfoDockWidget(QString(), &window);
    start->SetIsTitleScreen(true);
    // An empty widget takes the place of the normal title bar, which is why the start page's
    // height difference is smaller than that of the help dock.
    start->setTitleBarWidget(new QWidget(start));
    help->EnableFixedSize(false);
    start->EnableFixedSize(false);
    window.addDockWidget(Qt::LeftDockWidgetArea, help);
    window.addDockWidget(Qt::TopDockWidgetArea, start);
    window.resize(1000, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QSize size : {QSize(1000, 800), QSize(1300, 700)}) {
        window.resize(size);
        QTest::qWait(10);
        // Help: the content is 10 narrower and 30 lower than the dock, the
        // browser 10 narrower than the content.
        EXPECT_EQ(help->m_pTextBrowser->size(), help->size() - QSize(20, 30));
        // Start page: 10 smaller each way, the browser 2 higher than that.
        EXPECT_EQ(start->m_pTextBrowser->size(), start->size() - QSize(10, 8));
        EXPECT_FALSE(start->m_pTextBrowser->verticalScrollBar()->isVisible());
    }
}

TEST_F(InfoDockTest, TextsAndLinks)
{
    Platform::RecordingUrlOpener opener;
    Platform::SetUrlOpener(&opener);
    HDRInfoDockWidget dock(QStringLiteral("Info"), nullptr);
    // A marker in the saved text shows whether UpdateText touches it; it is read back after a
    // filled and an empty update.
    dock.m_sSavedText = QStringLiteral("parked");
    dock.UpdateText(QStringLiteral("<p>help</p>"));
    EXPECT_EQ(dock.m_sText, QStringLiteral("<p>help</p>"));
    dock.UpdateText(QString());
    EXPECT_TRUE(dock.m_pTextBrowser->toPlainText().isEmpty());
    EXPECT_EQ(dock.m_sSavedText, QStringLiteral("parked"));
    // Only web addresses leave the program.
    for (const char* url : {"https://example.org/help", "file:///etc/passwd", "http://example.org/", "javascript:x"})
        emit dock.m_pTextBrowser->anchorClicked(QUrl(QString::fromLatin1(url)));
    EXPECT_EQ(opener.m_Opened,
              (QStringList{QStringLiteral("https://example.org/help"), QStringLiteral("http://example.org/")}));
    // The opener lives on the stack, so the global pointer is cleared before the function returns.
    Platform::SetUrlOpener(nullptr);
    QSignalSpy closes(&dock, &HDRInfoDockWidget::closeClicked);
    dock.show();
    dock.close();
    EXPECT_EQ(closes.count(), 1);
}

} // namespace
