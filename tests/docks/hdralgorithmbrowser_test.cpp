// The variant browser headless: its grids, the delete / compress / reset
// marks, picking and the program's close, the view's click and drag rules,
// slots a later use leaves unset, and the optimiser's type browser running
// through it.
#include "hdralgorithmbrowser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing/CPostProcessing.h"

namespace {

using Variants = std::vector<IOptimizerMainWindow::SVariant>;

// Three bytes per pixel, and one value fills a whole picture: i * 37 cut to a byte, so variant 6
// holds 222 and variant 7 holds 259 - 256 = 3. The returned vector owns the pixels.
Variants makeVariants(int count, int w, int h)
{
    Variants v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        v[static_cast<size_t>(i)].width = w;
        v[static_cast<size_t>(i)].height = h;
        v[static_cast<size_t>(i)].rgb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3,
                                             static_cast<unsigned char>(i * 37));
    }
    return v;
}

// Sets the slots directly, without the event loop that RunVariants needs. Clearing comes first so
// that slots beyond v.size() keep nothing from an earlier set. The browser gets raw pointers into
// v, so v must neither go away nor be resized before the next ClearImageBuffers; this is why the
// tests end with that call.
void hand(HDRAlgorithmBrowser& b, Variants& v)
{
    b.ClearImageBuffers();
    for (size_t i = 0; i < v.size(); ++i)
        b.SetImageBufferPointer(v[i].rgb.data(), static_cast<int>(i), v[i].width, v[i].height);
    b.SetImageAmount(static_cast<int>(v.size()));
}

// Each test gets a new browser, created after the temporary home is set up and destroyed before it
// is torn down, so the browser's whole life lies within that home.
class AlgorithmBrowser : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        m_pBrowser = std::make_unique<HDRAlgorithmBrowser>(nullptr);
    }
    void TearDown() override
    {
        m_pBrowser.reset();
        TemporaryHomeTest::TearDown();
    }
    std::unique_ptr<HDRAlgorithmBrowser> m_pBrowser;
    HDRAlgorithmBrowser& browser() const { return *m_pBrowser; }
};

TEST_F(AlgorithmBrowser, GridFollowsTheVisibleCountAndTheFirstPicture)
{
    struct Case
    {
        int count, w, h, columns, rows;
    };
    // The expected grids depend on the shape as well as the count: 512 pictures of 8 x 6 take 32 x
    // 16 cells, 512 of 6 x 8 take 42 x 13 = 546. The row count is not simply the smallest that
    // holds the pictures: 181 in 21 columns would fit into 9 rows, yet 10 are expected.
    for (const Case c : {Case{1, 40, 30, 1, 1}, Case{4, 30, 40, 4, 1}, Case{5, 30, 40, 4, 2}, Case{12, 40, 30, 4, 3},
                         Case{172, 40, 30, 20, 9}, Case{181, 40, 30, 21, 10}, Case{512, 8, 6, 32, 16},
                         Case{512, 6, 8, 42, 13}}) {
        Variants v = makeVariants(c.count, c.w, c.h);
        hand(browser(), v);
        browser().calcView();
        EXPECT_EQ(browser().m_iColumns, c.columns) << c.count;
        EXPECT_EQ(browser().m_iRows, c.rows) << c.count;
        EXPECT_EQ(browser().GetVisibleImageAmount(), c.count);
        // v ends with this pass of the loop while the browser lives on, so its pointers must go
        // first.
        browser().ClearImageBuffers();
    }
}

TEST_F(AlgorithmBrowser, AllCellsOf172LandscapeVariantsLieInTheViewAtZoomOne)
{
    Variants v = makeVariants(172, 160, 120);
    hand(browser(), v);
    for (int i = 0; i < 200; ++i)
        browser().calcView(); // grown in
    // Hover every cell centre: each must find its own variant.
    const int W = browser().m_iViewWidth, H = browser().m_iViewHeight;
    // The first cell, both sides of the first row break, one in the middle and the last. Variant
    // 171 lies in column 171 % 20 = 11 and row 171 / 20 = 8, so its centre is at 11.5 / 20 of the
    // width and 8.5 / 9 of the height.
    for (int k : {0, 19, 20, 100, 171}) {
        // The cursor position is written straight into the view; the next calcView turns it into
        // the hover index.
        browser().m_pView->m_posCurrent =
            QPoint(static_cast<int>(W * (k % 20 + 0.5) / 20), static_cast<int>(H * (k / 20 + 0.5) / 9));
        browser().calcView();
        EXPECT_EQ(browser().m_iHoverIndex, k);
    }
    browser().ClearImageBuffers();
}

TEST_F(AlgorithmBrowser, DeleteCompressAndReset)
{
    // One variant: the last full one cannot be removed.
    Variants one = makeVariants(1, 20, 10);
    hand(browser(), one);
    // The shortcut acts on the hovered variant, and without a real cursor the index is set by
    // hand.
    browser().m_iHoverIndex = 0;
    browser().shortcutDelete();
    EXPECT_FLOAT_EQ(browser().m_fVisibility[0], 100.0f);

    Variants v = makeVariants(3, 20, 10);
    hand(browser(), v);
    browser().calcView();
    EXPECT_FALSE(browser().m_pCompressButton->isEnabled());
    // The variant to be removed is also the reference, so that compressing has to find a new one.
    browser().m_iReferenceIndex = 1;
    browser().m_iHoverIndex = 1;
    browser().shortcutDelete();
    // A mark is stored as a visibility just below full, 99.999 instead of 100, so the variant
    // still counts as shown until it is compressed.
    EXPECT_FLOAT_EQ(browser().m_fVisibility[1], 99.999f);
    browser().shortcutDelete(); // a second delete takes the mark back
    EXPECT_FLOAT_EQ(browser().m_fVisibility[1], 100.0f);
    browser().shortcutDelete();
    browser().compressClicked(); // still disabled until a frame has seen the mark
    EXPECT_FLOAT_EQ(browser().m_fVisibility[1], 99.999f);
    browser().calcView();
    EXPECT_TRUE(browser().m_pCompressButton->isEnabled());
    browser().compressClicked();
    // Compressing only lowers the value of the marked variant; the frames run below then take it
    // out of the visible count, which falls from 3 to 2.
    EXPECT_FLOAT_EQ(browser().m_fVisibility[1], 24.999f);
    EXPECT_EQ(browser().m_iReferenceIndex, 0); // moved to the first full variant
    for (int i = 0; i < 60; ++i)
        browser().calcView();
    EXPECT_EQ(browser().GetVisibleImageAmount(), 2);
    EXPECT_EQ(browser().m_iColumns, 2);
    EXPECT_FALSE(browser().m_pCompressButton->isEnabled());

    // Zoom and place are moved away from their defaults first, otherwise the checks after the
    // reset would hold even if it left them alone.
    browser().m_fZoomTarget = 2.0f;
    browser().m_fPanTargetX = 0.3f;
    browser().resetClicked();
    EXPECT_EQ(browser().GetVisibleImageAmount(), 3);
    EXPECT_FLOAT_EQ(browser().m_fZoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(browser().m_fPanTargetX, 0.5f);
    browser().ClearImageBuffers();
}

TEST_F(AlgorithmBrowser, PickNoPickAndProgramClose)
{
    Variants v = makeVariants(6, 32, 24);
    const QStringList names{"a", "b", "c", "d", "e", "f"};
    struct Case
    {
        int hover;
        const char* action;
        int expected;
    };
    // The result is the index of the picked variant, -1 when nothing was picked and -2 when the
    // program closes. The exit and program cases hover a valid variant on purpose: hovering alone
    // must not count as a pick.
    for (const Case c : {Case{4, "select", 4}, Case{-1, "select", -1}, Case{2, "exit", -1}, Case{3, "program", -2}}) {
        // RunVariants returns only after the browser has closed, so the action is queued before
        // the call and runs inside its event loop. Every branch has to close the browser, or the
        // call would never return.
        QTimer::singleShot(50, &browser(), [&, c] {
            browser().m_iHoverIndex = c.hover;
            const QString a = QString::fromLatin1(c.action);
            if (a == QLatin1String("select")) {
                browser().doubleClick();
                if (browser().isVisible()) // a click on the background keeps it open
                    browser().exitClicked();
            } else if (a == QLatin1String("exit")) {
                browser().m_pExitButton->click();
            } else {
                browser().CloseControlled();
            }
        });
        EXPECT_EQ(browser().RunVariants(v, names, 2), c.expected) << c.action << " " << c.hover;
        // The reference handed in survives the run, while the refresh timer and all slots are
        // gone, so the browser keeps no pointer into the caller's pictures.
        EXPECT_EQ(browser().m_iReferenceIndex, 2);
        EXPECT_EQ(browser().m_pRefreshTimer, nullptr);
        for (int i = 0; i < HDRAlgorithmBrowser::kMaxImages; ++i)
            ASSERT_EQ(browser().m_pImageBuffers[i], nullptr) << i;
    }
}

// A later use that leaves a slot unset (its picture could not be made)
// draws a placeholder, never the earlier caller's freed picture.
TEST_F(AlgorithmBrowser, ALaterUseWithFewerPicturesReadsNoFreedMemory)
{
    {
        // Held on the heap so that the pictures are really freed at the end of the block; a slot
        // still pointing to them would then read freed memory in the calcView calls below.
        auto first = std::make_unique<Variants>(makeVariants(5, 64, 48));
        QTimer::singleShot(30, &browser(), [&] { browser().exitClicked(); });
        browser().RunVariants(*first, {}, 0);
    } // the first caller frees its pictures
    Variants second = makeVariants(3, 64, 48);
    // Slots 0 and 2 are set and 1 is left out, although the amount of 3 covers it.
    browser().SetImageBufferPointer(second[0].rgb.data(), 0, 64, 48);
    browser().SetImageBufferPointer(second[2].rgb.data(), 2, 64, 48);
    browser().SetImageAmount(3);
    EXPECT_EQ(browser().m_pImageBuffers[1], nullptr);
    for (int i = 0; i < 10; ++i)
        browser().calcView();
    Variants withGap = makeVariants(4, 64, 48);
    // The size stays at 64 x 48 and only the pixels are missing. The gap must not shift the later
    // variants: index 3 still has to land in slot 3.
    withGap[1].rgb.clear();
    // The slots have to be looked at while the browser runs, since they are emptied by the time
    // RunVariants returns.
    QTimer::singleShot(30, &browser(), [&] {
        EXPECT_EQ(browser().m_pImageBuffers[1], nullptr);
        EXPECT_NE(browser().m_pImageBuffers[3], nullptr);
        browser().exitClicked();
    });
    browser().RunVariants(withGap, {}, 0);
    browser().ClearImageBuffers();
}

TEST_F(AlgorithmBrowser, WheelAndKeysStayWithinTheLimits)
{
    // Pictures larger than a cell, as the callers' previews are.
    Variants v = makeVariants(8, 400, 300);
    hand(browser(), v);
    browser().calcView();
    const float maxZoom = browser().m_fMaxZoom;
    // With a limit of 1 there would be no room to zoom, and the clamping checks below would prove
    // nothing.
    EXPECT_GT(maxZoom, 1.0f);
    for (int i = 0; i < 20; ++i)
        browser().shortcutZoomIn();
    EXPECT_FLOAT_EQ(browser().m_fZoomTarget, maxZoom);
    browser().wheelZoom(-100000);
    EXPECT_FLOAT_EQ(browser().m_fZoomTarget, 1.0f);
    for (int i = 0; i < 10; ++i)
        browser().shortcutMoveLeft();
    // Moving left raises the pan target, so it stops at the upper limit, half a cell before the
    // edge: 4 columns give 1 / 8 = 0.125 and 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(browser().m_fPanTargetX, 1.0f - browser().m_fHalfCellX); // 4 columns: 0.875
    browser().shortcutMoveDown();
    // Moving down lowers the target. Eight pictures in 4 columns make 2 rows, so half a cell is
    // 0.25, and a single step from the centre already reaches that limit.
    EXPECT_FLOAT_EQ(browser().m_fPanTargetY, 0.25f);
    browser().shortcutToCenter();
    EXPECT_FLOAT_EQ(browser().m_fPanTargetX, 0.5f);
    browser().ClearImageBuffers();
}

// Restoring the minimised browser keeps the user's zoom and place in the
// grid; the next opening starts at the whole grid again.
TEST_F(AlgorithmBrowser, RestoringTheMinimisedBrowserKeepsZoomAndPlace)
{
    Variants v = makeVariants(8, 400, 300);
    hand(browser(), v);
    browser().show();
    browser().shortcutZoomIn();
    browser().shortcutMoveLeft();
    const float zoom = browser().m_fZoomTarget;
    const float panX = browser().m_fPanTargetX;
    // Zoom and place must differ from the opening values 1 and 0.5, or keeping them could not be
    // told from resetting them.
    ASSERT_GT(zoom, 1.0f);
    ASSERT_NE(panX, 0.5f);
    ASSERT_EQ(TestSupport::minimiseAndRestore(m_pBrowser.get()), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_FLOAT_EQ(browser().m_fZoomTarget, zoom);
    EXPECT_FLOAT_EQ(browser().m_fPanTargetX, panX);
    // Closing and showing again is an opening by the program, not a restore by the window system,
    // and so it resets the view.
    browser().close();
    browser().show();
    EXPECT_FLOAT_EQ(browser().m_fZoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(browser().m_fPanTargetX, 0.5f);
    browser().close();
    browser().ClearImageBuffers();
}

// Button is the one that changed, NoButton for a move, and buttons are those held after the event.
// The event is delivered before the call returns, so the signal spies can be read at once.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(AlgorithmBrowser, ViewTurnsPressesAndMovesIntoClicksAndDrags)
{
    algorithmviewQScrollArea view(nullptr);
    view.setMouseTracking(true);
    QSignalSpy click(&view, &algorithmviewQScrollArea::mouseReferenceReleased);
    QSignalSpy drag(&view, &algorithmviewQScrollArea::cursorDrag);
    struct Case
    {
        QPoint release;
        bool isClick;
    };
    // A release up to 4 pixels from the press on both axes is a click; 5 pixels on either axis
    // alone make it a drag.
    for (const Case c : {Case{{104, 96}, true}, Case{{105, 100}, false}, Case{{100, 95}, false}}) {
        click.clear();
        mouse(view.viewport(), QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        mouse(view.viewport(), QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(click.size(), c.isClick ? 1 : 0) << c.release.x() << "," << c.release.y();
    }
    // Moves without a button emit nothing; the first drag step is measured
    // from the press.
    drag.clear();
    mouse(view.viewport(), QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(drag.size(), 0);
    mouse(view.viewport(), QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    mouse(view.viewport(), QEvent::MouseMove, {90, 120}, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(drag.size(), 1);
    // The step is the earlier position minus the new one: 100 - 90 = 10 across and 100 - 120 = -20
    // down.
    EXPECT_EQ(drag[0][0].toInt(), 10);
    EXPECT_EQ(drag[0][1].toInt(), -20);
    // A second press during the drag keeps the first press for the click test.
    mouse(view.viewport(), QEvent::MouseButtonPress, {90, 120}, Qt::LeftButton, Qt::LeftButton);
    click.clear();
    // This release is 0 pixels from the second press but 10 and 20 from the first, so a click here
    // would mean that the second press had replaced the first.
    mouse(view.viewport(), QEvent::MouseButtonRelease, {90, 120}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(click.size(), 0);
}

// The optimiser's type browser shows its twelve types in the real browser
// and applies the one the user picks.
struct BrowserMainWindow : IOptimizerMainWindow
{
    bool IsPostProcessingActChecked() const override { return true; }
    bool HasVariantBrowser() const override { return true; }
    // Passes the call on to the real browser and blocks as long as that is open; pBrowser must be
    // set before the panel can get here.
    int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names, int reference) override
    {
        return pBrowser->RunVariants(variants, names, reference);
    }
    HDRAlgorithmBrowser* pBrowser = nullptr;
};

// Switches security queries off, as nobody is there to answer a question during the test.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

TEST_F(AlgorithmBrowser, OptimiserTypeBrowserAppliesThePickedType)
{
    NoQuestions questions;
    // The options service and the main window are global pointers to locals of this test. Both are
    // set before the dock exists and cleared after it has gone, while the locals are still alive.
    GUI::SetOptionsServices(&questions);
    BrowserMainWindow window;
    window.pBrowser = &browser();
    PPOptimiserPanel::SetMainWindow(&window);
    CPostProcessing chain;
    {
        HDRPostProcessingDockWidget dock(QStringLiteral("Nachbearbeitung"), nullptr);
        dock.SetCurrentPostProcessing(&chain);
        PPOptimiserPanel& panel = *dock.OptimiserPanel();
        panel.m_aOptimizer[eOptimizerGamma].pButton->click();
        panel.m_aOptimizer[eOptimizerContrast].pButton->click();
        panel.m_pOptimizeTypComboBox->setCurrentIndex(3);
        ASSERT_TRUE(panel.m_pOptimizeTypBrowserButton->isEnabled());
        QStringList shownNames;
        // Queued before the click below, which returns only when the browser closes. The reference
        // must be the current type, 3, and variant 9 is then picked.
        QTimer::singleShot(50, &browser(), [&] {
            // Copied here and compared after the run, when the browser has closed.
            shownNames = browser().m_lOperatorNames;
            EXPECT_EQ(browser().m_iReferenceIndex, 3);
            browser().m_iHoverIndex = 9;
            browser().shortcutSelect();
        });
        panel.m_pOptimizeTypBrowserButton->click();
        EXPECT_EQ(shownNames, PPOptimiserPanel::TypeNames());
        EXPECT_EQ(panel.m_pOptimizeTypComboBox->currentIndex(), 9);
    }
    PPOptimiserPanel::SetMainWindow(nullptr);
    GUI::SetOptionsServices(nullptr);
}

} // namespace
