// The stencil painter: the correction record's clamping and slider mapping,
// the raw block, sorting, the canvas's zoom and visible part, and the window
// driven by mouse and keys over a picture of its own.
#include "stencil.h"
#include "stencillabel.h"
#include "stencilpainter.h"
#include "stencilradar.h"

#include "GUI_OpacityGroupBox.h"
#include "GUI_OpacityPushButton.h"
#include "GUI_Slider.h"
#include "shortcuthelper.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QShortcut>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// A picture with detail everywhere, so that the source search has something
// to compare.
std::vector<unsigned short> picture(int w, int h)
{
    // Three samples per pixel, row after row, in the layout that Show() receives.
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* q = &p[(static_cast<size_t>(y) * w + x) * 3];
            // Large steps per column and row, wrapped at 65536, make neighbouring pixels differ
            // strongly. Even at 6000 x 4000 the sum stays near 466 million and so fits into an
            // int.
            q[0] = static_cast<unsigned short>((x * 7919 + y * 104729) % 65536);
            // Green rises steadily from left to right, so places far apart differ in level too.
            q[1] = static_cast<unsigned short>(x * 65535 / w);
            // Blue is a chequerboard of 8 x 8 pixel squares, either 0 or 40000.
            q[2] = static_cast<unsigned short>(((x / 8 + y / 8) % 2) * 40000);
        }
    return p;
}

TEST(StencilData, ClampingAndSliderMapping)
{
    // The slider runs linearly over the radius range 0.009 to 0.05: (0.025 - 0.009) / 0.041 =
    // 0.390.
    EXPECT_NEAR(SStencilData::RadiusRelToPercent(0.025f), 0.390f, 0.0005f);
    struct SCase
    {
        float in;
        float radius;
    };
    // Positions outside 0 to 1 end at the nearer end of the range, so the slider mapping cannot
    // give an invalid radius.
    for (const SCase c : {SCase{0.0f, 0.009f}, SCase{1.0f, 0.05f}, SCase{-3.0f, 0.009f}, SCase{7.0f, 0.05f}})
        EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(c.in), c.radius) << c.in;
    for (const float r : {0.009f, 0.02f, 0.05f})
        EXPECT_NEAR(SStencilData::PercentToRadiusRel(SStencilData::RadiusRelToPercent(r)), r, 1e-6f) << r;
    // The way back is held as well: a radius beyond the range maps to an end of the slider.
    EXPECT_FLOAT_EQ(SStencilData::RadiusRelToPercent(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(SStencilData::RadiusRelToPercent(0.0f), 0.0f);

    // 4000 x 2000: the default record stays; the source keeps r x h / w from
    // the sides and r from the top and bottom.
    SStencilData d;
    d.Clamp(4000, 2000);
    EXPECT_EQ(d.dDstX, 0.5);
    EXPECT_EQ(d.dSrcY, 0.5);
    d.dSrcX = -1.0;
    d.dSrcY = 2.0;
    d.dDstX = 1.0;
    d.fRadius = 0.3f;
    // The radius is held first, 0.3 to 0.05, and the source margins use that value: 0.05 x 2000 /
    // 4000 = 0.025 from the sides and 1 - 0.05 = 0.95 at the bottom. The destination needs no
    // margin and only has to stay on the last column, 3999/4000.
    d.Clamp(4000, 2000);
    EXPECT_FLOAT_EQ(d.fRadius, 0.05f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.dSrcX), 0.025f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.dSrcY), 0.95f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.dDstX), 3999.0f / 4000.0f);
    SStencilData r;
    r.dSrcX = 0.0;
    r.dSrcY = 1.0;
    // The same rule with the default radius of 0.025: the side margin is 0.025 x 2000 / 4000 =
    // 0.0125 and the lower limit 1 - 0.025 = 0.975.
    r.Clamp(4000, 2000);
    EXPECT_FLOAT_EQ(static_cast<float>(r.dSrcX), 0.0125f);
    EXPECT_FLOAT_EQ(static_cast<float>(r.dSrcY), 0.975f);
    // 1 x 1: the destination sits on the one pixel.
    SStencilData one;
    // The last pixel is (1 - 1) / 1 = 0, so the default destination of 0.5 moves to 0.
    one.Clamp(1, 1);
    EXPECT_EQ(one.dDstX, 0.0);
    EXPECT_EQ(one.dDstY, 0.0);
    // No picture (a side of 0): only the radius range and 0..1 hold, so a
    // spot keeps its place.
    for (const QSize none : {QSize(0, 0), QSize(0, 800), QSize(1200, 0)}) {
        SStencilData kept;
        kept.dDstX = 0.7;
        kept.dDstY = 0.3;
        kept.dSrcX = -0.5;
        kept.dSrcY = 1.5;
        kept.fRadius = 10.0f;
        // Limits derived from a picture side make no sense here. 0.7 and 0.3 are left alone, -0.5
        // and 1.5 go to 0 and 1, and the radius still ends at 0.05.
        kept.Clamp(none.width(), none.height());
        EXPECT_EQ(kept.dDstX, 0.7) << none.width() << " x " << none.height();
        EXPECT_EQ(kept.dDstY, 0.3);
        EXPECT_EQ(kept.dSrcX, 0.0);
        EXPECT_EQ(kept.dSrcY, 1.0);
        EXPECT_FLOAT_EQ(kept.fRadius, 0.05f);
    }

    // Relative positions are half open: 0 is the first column, while 1.0 is already one past the
    // last.
    EXPECT_FALSE(CImagePosRel(1.0, 0.5).IsHittingImage());
    EXPECT_TRUE(CImagePosRel(0.0, 0.999).IsHittingImage());
}

class StencilTest : public ::testing::Test
{
protected:
    // The settings are reset before the painter is built, so every test starts from the same
    // values.
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        painter = std::make_unique<CStencilPainter>(nullptr, kScreen);
        canvas = painter->Canvas();
    }
    // The hook is static and refers to the locals of a run() that has returned, so it must not
    // outlive the test.
    void TearDown() override { CStencilPainter::s_RunHook = nullptr; }
    // Runs the window on a w x h picture; the canvas gets a safe area of
    // 1000 x 800 unless the window is shown.
    void run(int w, int h, const std::function<void()>& body, bool shown = false)
    {
        // The pixels are kept in the fixture and not in a local, so they stay valid for as long as
        // the painter exists.
        pixels = picture(w, h);
        // Show() calls the hook in place of its modal loop, so the body runs with the picture
        // loaded and the test never waits for a user.
        CStencilPainter::s_RunHook = [&](CStencilPainter& p) {
            if (shown) {
                p.show();
                // Handling the pending events lets the layout give the canvas its real size before
                // the first update.
                QCoreApplication::processEvents();
            } else {
                // The canvas keeps a margin of 3 pixels on each side, so 1006 x 806 leaves 1000 x
                // 800 for the picture.
                p.Canvas()->resize(1006, 806);
            }
            p.Update();
            body();
            p.hide();
            // The result does not decide what Show() returns: it is true here after a rejection
            // and also in the speed test, which accepts.
            return GUI::CDialog::eREJECTED;
        };
        EXPECT_TRUE(painter->Show(pixels.data(), static_cast<unsigned>(w), static_cast<unsigned>(h)));
    }
    // The source is fixed at 0.2, 0.2, so a test can tell whether a search or a clamp has moved
    // it.
    SStencilData record(double x, double y, float radius, bool best = false)
    {
        SStencilData d;
        d.dDstX = x;
        d.dDstY = y;
        d.dSrcX = 0.2;
        d.dSrcY = 0.2;
        d.fRadius = radius;
        d.bFindBestMatch = best;
        return d;
    }
    // Delivers the event to the canvas at once. b is the button that caused it and held the
    // buttons down afterwards, so a move during a drag has NoButton and LeftButton.
    void send(QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    }

    // Declared before the painter and therefore destroyed after it.
    std::vector<unsigned short> pixels;
    std::unique_ptr<CStencilPainter> painter;
    // Belongs to the painter, so it is valid only as long as the painter is.
    CStencilLabel* canvas = nullptr;
};

TEST_F(StencilTest, SortRawBlockAndDeletion)
{
    // The radii are out of order on purpose; sorting puts the largest first.
    const float radii[4] = {0.02f, 0.05f, 0.04f, 0.03f};
    for (unsigned i = 0; i < 4; ++i)
        canvas->SetStencilData(i, record(0.1 + 0.2 * i, 0.5, radii[i]));
    canvas->SortStencils();
    std::vector<float> sorted;
    for (unsigned i = 0; i < 4; ++i)
        sorted.push_back(canvas->GetStencilData(i).fRadius);
    EXPECT_EQ(sorted, (std::vector<float>{0.05f, 0.04f, 0.03f, 0.02f}));

    // The block names its fields the other way round: srcx holds the record's dDstX and dstx its
    // dSrcX. The 0.05 stencil was set with i = 1, so its spot is 0.1 + 0.2 = 0.3.
    const SStencilRawData& block = canvas->GetStencilRawData();
    EXPECT_EQ(block.count, 4);
    EXPECT_FLOAT_EQ(block.srcx[0], 0.3f); // corrected spot of the 0.05 stencil
    EXPECT_FLOAT_EQ(block.dstx[0], 0.2f); // its source
    EXPECT_FLOAT_EQ(block.radius[3], 0.02f);
    // Slots past the count must be zero, so that nothing from an earlier, longer list remains in
    // the block.
    for (int i = 4; i < MP_STENCIL_MAX; ++i) {
        ASSERT_EQ(block.srcx[i], 0.0f);
        ASSERT_EQ(block.srcy[i], 0.0f);
        ASSERT_EQ(block.dstx[i], 0.0f);
        ASSERT_EQ(block.dsty[i], 0.0f);
        ASSERT_EQ(block.radius[i], 0.0f);
    }

    // Deleting slot 0 of three selects the new last stencil.
    canvas->Clear();
    for (unsigned i = 0; i < 3; ++i)
        canvas->SetStencilData(i, record(0.2 * (i + 1), 0.5, 0.02f));
    canvas->Select(0);
    // Three stencils become two, and the selection moves to index 1, the last one left.
    canvas->DeleteSelected();
    EXPECT_EQ(canvas->GetNumStencils(), 2u);
    EXPECT_EQ(canvas->SelectedIdx(), 1u);
    // With two stencils, one step from slot 1 leads to slot 0.
    canvas->SelectOther(1, true);
    EXPECT_EQ(canvas->SelectedIdx(), 0u);
    canvas->Clear();
    canvas->SetStencilData(0, record(0.5, 0.5, 0.02f));
    canvas->Select(0);
    // Deleting the only stencil leaves nothing to select, and an empty slot then refuses to be
    // selected.
    canvas->DeleteSelected();
    EXPECT_FALSE(canvas->IsSelected());
    EXPECT_FALSE(canvas->Stencil(0)->Select(true));
}

TEST_F(StencilTest, RestoredRecordsAreHeldAtOnce)
{
    // No picture: the radius is held to its range, non-finite values take
    // the defaults, positions stay in 0..1.
    SStencilData bad = record(std::numeric_limits<double>::quiet_NaN(), 3.0, 10.0f);
    bad.dSrcX = -std::numeric_limits<double>::infinity();
    // The values are held inside this call; no update runs before they are read back.
    canvas->SetStencilData(0, bad);
    const SStencilData& d = canvas->GetStencilData(0);
    EXPECT_FLOAT_EQ(d.fRadius, SStencilData::fRADIUS_REL_MAX);
    // Non-finite values are replaced, not clamped: both NaN and minus infinity become 0.5,
    // although a clamp would turn the latter into 0. The finite 3.0 is clamped to 1.0.
    EXPECT_EQ(d.dDstX, 0.5);
    EXPECT_EQ(d.dDstY, 1.0);
    EXPECT_EQ(d.dSrcX, 0.5);
    SStencilData nan = record(0.5, 0.5, std::numeric_limits<float>::quiet_NaN());
    canvas->SetStencilData(1, nan);
    // A NaN passes through ordinary comparisons unnoticed, so the radius needs its own check and
    // takes the default of 0.025.
    EXPECT_FLOAT_EQ(canvas->GetStencilData(1).fRadius, 0.025f);
}

TEST_F(StencilTest, CorrectionsKeepTheirPlacesWhenThePainterCloses)
{
    // The window is really shown here, so that closing it goes through the usual hide and release
    // of the picture.
    run(
        1200, 800,
        [&] {
            canvas->SetStencilData(0, record(0.6, 0.4, 0.03f));
            canvas->SetStencilData(1, record(0.25, 0.75, 0.02f));
        },
        true);
    // The closed painter has no picture; its canvas updates once more.
    painter->Update();
    canvas->Update();
    ASSERT_EQ(canvas->GetNumStencils(), 2u);
    // Clamping against a picture with sides of 0 must not drag the spots to an edge, or the
    // corrections would be lost on closing.
    EXPECT_NEAR(canvas->GetStencilData(0).dDstX, 0.6, 1e-6);
    EXPECT_NEAR(canvas->GetStencilData(0).dDstY, 0.4, 1e-6);
    EXPECT_NEAR(canvas->GetStencilData(1).dDstX, 0.25, 1e-6);
    EXPECT_NEAR(canvas->GetStencilData(1).dDstY, 0.75, 1e-6);
    // The raw block is checked too, since it is a second form of the same data and has to keep the
    // spot as well.
    EXPECT_FLOAT_EQ(canvas->GetStencilRawData().srcx[0], 0.6f);
}

TEST_F(StencilTest, ZoomLimitsAndVisiblePartOfAWidePicture)
{
    run(4000, 2000, [&] {
        canvas->SetZoomFactor(1.0f);
        // The zoom factor alone does not move anything; the area and the limits read below are
        // computed here.
        canvas->CalcParam();
        // At zoom 1 the picture fills the width of 1000 and is 500 high. The remaining 800 - 500 =
        // 300 is split, so it starts 150 below the 3-pixel margin.
        EXPECT_EQ(canvas->ImageArea(), QRectF(3, 3 + 150, 1000, 500));
        // The vertical value is the free height over the picture's height, 800 / 500 = 1.6.
        EXPECT_EQ(canvas->AspectTransform(), QPointF(1.0, 1.6));
        // The whole picture is visible, so the centre cannot move and both limits meet at 0.5.
        EXPECT_EQ(canvas->XLimit().start, 0.5);
        EXPECT_EQ(canvas->YLimit().end, 0.5);
        EXPECT_EQ(canvas->GetZoomRect(), QRectF(0, 0, 1, 1));
        EXPECT_FLOAT_EQ(canvas->GetZoomFactorMax(), 40.0f);
        EXPECT_NEAR(canvas->CalcEnableZoomFactor(), 1.3333f, 1e-3f);
        // Zoom 1 lies below the 1.3333 needed for editing; the factor of 4 further down lies above
        // it.
        EXPECT_FALSE(canvas->IsStencilEditEnabled());

        canvas->SetZoomFactor(4.0f);
        canvas->OnSetZoomCenter(QPointF(0.0, 0.5));
        canvas->CalcParam();
        // At zoom 4 a quarter of the width is visible, so the centre must stay half of that,
        // 0.125, away from each side. The requested 0.0 is therefore pulled to 0.125.
        EXPECT_DOUBLE_EQ(canvas->XLimit().start, 0.125);
        EXPECT_DOUBLE_EQ(canvas->XLimit().end, 0.875);
        EXPECT_DOUBLE_EQ(canvas->Center().x(), 0.125);
        EXPECT_EQ(canvas->ImageArea().left(), 3.0);
        const QRectF visible = canvas->GetZoomRect();
        EXPECT_DOUBLE_EQ(visible.left(), 0.0);
        EXPECT_DOUBLE_EQ(visible.width(), 0.25);
        // The window is higher than the fitted picture, so more of the height is visible than of
        // the width: 1.6 / 4 = 0.4.
        EXPECT_DOUBLE_EQ(visible.height(), 0.4);
        EXPECT_TRUE(canvas->IsStencilEditEnabled());

        canvas->SetInitialZoom();
        // The initial zoom is a tenth above the editing threshold, 1.3333 x 1.1 = 1.4667, so
        // stencils can be edited from the start.
        EXPECT_NEAR(canvas->ZoomFactor(), 1.4667f, 1e-3f);
        // The slider's scale round trip.
        canvas->SetZoomStrengthRel(canvas->GetZoomStrengthRel());
        EXPECT_NEAR(canvas->ZoomFactor(), 1.4667f, 1e-3f);
    });
}

TEST_F(StencilTest, ANewStencilFollowsTheMouseAlsoWhenItSortsForward)
{
    run(
        1200, 800,
        [&] {
            // Below the editing threshold no stencil could be placed, and the steps that follow
            // would mean nothing.
            ASSERT_TRUE(canvas->IsStencilEditEnabled());
            // A small stencil already sits in slot 0; the new one is larger and
            // sorts before it.
            canvas->SetStencilData(0, record(0.2, 0.2, 0.015f));
            // The slider's right end stands for the largest radius, 0.05, which makes the new
            // stencil sort before the one of 0.015.
            painter->NewSizeSlider()->SetValueFloat(1.0f, false);
            EXPECT_FLOAT_EQ(painter->NewStencilData().fRadius, 0.05f);
            painter->NewStencilButton()->click();
            ASSERT_TRUE(painter->IsNewStencil());
            // The target is given relative to the picture and turned into canvas pixels, so the
            // test does not depend on the window's layout.
            const QPoint at = canvas->GetImagePos(QPointF(0.6, 0.5)).toPoint();
            send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            // The press places the stencil and also begins the drag. Sorting moves the new stencil
            // to slot 0 and the small one to slot 1, and the selection has to follow.
            send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            EXPECT_FALSE(painter->IsNewStencil());
            ASSERT_EQ(canvas->GetNumStencils(), 2u);
            EXPECT_FLOAT_EQ(canvas->GetStencilData(0).fRadius, 0.05f);
            EXPECT_EQ(canvas->SelectedIdx(), 0u);
            const QPoint to = at + QPoint(40, 30);
            // If the drag kept the index from before the sort, this move would shift the small
            // stencil instead.
            send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            const QPointF rel = canvas->GetImagePosRel(to);
            EXPECT_NEAR(canvas->GetStencilData(0).dDstX, rel.x(), 1e-3);
            EXPECT_NEAR(canvas->GetStencilData(0).dDstY, rel.y(), 1e-3);
            // The small stencil stayed where it was.
            EXPECT_NEAR(canvas->GetStencilData(1).dDstX, 0.2, 1e-6);
            // The engine chose a source for the new stencil.
            EXPECT_TRUE(canvas->GetStencilData(0).bFindBestMatch);
            // A new record starts with its source at 0.5, so another value shows that the search
            // has run.
            EXPECT_NE(canvas->GetStencilData(0).dSrcX, 0.5);
        },
        true);
}

TEST_F(StencilTest, AFailedSearchSwitchesTheAutomaticSourceOff)
{
    CShortcutHelper helper(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/shortcuts.ini"));
    painter->CreateShortcuts(&helper);
    run(
        1200, 800,
        [&] {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(painter.get(), &enter);
            // The spot starts on the last of 1200 columns, so a single step to the right takes it
            // off the picture.
            canvas->SetStencilData(0, record(1199.0 / 1200.0, 0.5, 0.02f, true));
            canvas->Select(0);
            painter->Update();
            // While the source is chosen automatically there is nothing to switch on; the button
            // becomes available again after the failed search.
            EXPECT_FALSE(painter->BestMatchButton()->isEnabled());
            // Ctrl + right moves the corrected spot past the picture's edge: the
            // search fails and the source stays where it was, placed by hand.
            QShortcut* ctrlRight = painter->MoveShortcut(9);
            ASSERT_NE(ctrlRight, nullptr);
            EXPECT_FALSE(ctrlRight->autoRepeat());
            // The signal is emitted directly, so the test needs no keyboard focus.
            emit ctrlRight->activated();
            EXPECT_FALSE(canvas->GetStencilData(0).bFindBestMatch);
            EXPECT_NEAR(canvas->GetStencilData(0).dSrcX, 0.2, 1e-6);
            EXPECT_TRUE(painter->BestMatchButton()->isEnabled());
            // The next refresh holds the spot on the picture.
            EXPECT_LT(canvas->GetStencilData(0).dDstX, 1.0);
            EXPECT_TRUE(painter->StencilGroup()->title().endsWith(QStringLiteral("( 1/200 )")));
        },
        true);
}

TEST(StencilPainterSizes, WindowAndNavigatorFollowTheScreen)
{
    EXPECT_EQ(CStencilPainter::WindowSizeForScreen(kScreen), QSize(1632, 918));
    EXPECT_EQ(CStencilPainter::RadarHeight(QSize(1632, 918)), 187);
    TestSupport::ensureApplication();
    CStencilPainter painter(nullptr, kScreen);
    // No hook is set here, so Show() has to refuse the null picture before it reaches its modal
    // loop; otherwise the test would hang.
    EXPECT_FALSE(painter.Show(nullptr, 10, 10));
    EXPECT_EQ(painter.GetPixmap(0), nullptr);
}

TEST(StencilPainterSpeed, PixmapsAndSearchOnA24MegapixelPicture)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    const int w = 6000, h = 4000;
    std::vector<unsigned short> pixels = picture(w, h);
    CStencilPainter painter(nullptr, kScreen);
    CStencilPainter::s_RunHook = [&](CStencilPainter& p) {
        QElapsedTimer t;
        t.start();
        // The first measurement has no corrections and gives the base cost of building the
        // pixmaps.
        p.OnCreatePixmap();
        EXPECT_NE(p.GetPixmap(0), nullptr);
        const qint64 none = t.elapsed();
        for (unsigned i = 0; i < 200; ++i) {
            SStencilData d;
            // The 200 stencils form a grid of 20 columns and 10 rows, both running from 0.05 to
            // 0.95. For example, i = 39 is column 19 in row 1.
            d.dDstX = 0.05 + 0.9 * (i % 20) / 19.0;
            d.dDstY = 0.05 + 0.9 * (i / 20) / 9.0;
            d.dSrcX = 0.5;
            d.dSrcY = 0.5;
            d.fRadius = 0.01f;
            // The automatic source is off, so the second measurement covers the pixmaps and not
            // 200 searches.
            d.bFindBestMatch = false;
            p.SetStencilData(i, d);
        }
        t.restart();
        p.OnCreatePixmap();
        EXPECT_NE(p.GetPixmap(0), nullptr);
        const qint64 full = t.elapsed();
        SStencilData d = p.GetStencilData(0);
        d.bFindBestMatch = true;
        p.SetStencilData(0, d);
        t.restart();
        // The search is called directly for one stencil, so its time is measured apart from the
        // pixmaps.
        p.Canvas()->FindBestMatch(0);
        const qint64 search = t.elapsed();
        // The times are only printed and not compared with a limit, so a slow machine does not
        // fail the test.
        std::printf("stencil pixmaps over 6000 x 4000: %lld ms with 0, %lld ms with 200 corrections; one search "
                    "%lld ms\n",
                    static_cast<long long>(none), static_cast<long long>(full), static_cast<long long>(search));
        return GUI::CDialog::eACCEPTED;
    };
    EXPECT_TRUE(painter.Show(pixels.data(), w, h));
    // This test has no fixture to clear the static hook, so it does so itself.
    CStencilPainter::s_RunHook = nullptr;
}

} // namespace
