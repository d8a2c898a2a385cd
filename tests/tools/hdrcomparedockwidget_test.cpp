// The compare dock: the threshold bar's handles, the divider's geometry and
// mouse handling, the compare image's picture checks and the dock's state.
#include "comparelabel.h"
#include "icontheme.h"
#include "hdrcomparedockwidget.h"
#include "luminancelabel.h"

#include "gui_test_support.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <algorithm>
#include <vector>

namespace {

// Handle positions are floats worked out from fractions such as 1/22, so they are compared within
// this tolerance. It is far smaller than the 0.05 steps the bar tests have to tell apart.
constexpr float kEps = 1e-5f;

// Moves without showing the widget (QTest's move needs a window on screen).
void SendMove(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // A move has no button that caused it, so the button argument is NoButton and the held buttons
    // travel separately in the buttons argument. sendEvent delivers before it returns, so the
    // caller can check the widget's state on its next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), widget->mapToGlobal(QPointF(pos)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Two pictures of given sizes, left dark and right bright.
class FakeSources : public ICompareSources
{
public:
    // Each pixel takes three values, and the size_t cast makes the product run in the wide type.
    // 0x2000 is one eighth of the 16-bit range and 0xE000 seven eighths, about 32 and 223 on an
    // 8-bit scale, so a pixel clearly shows which picture it came from.
    FakeSources(int lw, int lh, int rw, int rh)
        : leftW(lw), leftH(lh), rightW(rw), rightH(rh), left(std::size_t(lw) * lh * 3, 0x2000),
          right(std::size_t(rw) * rh * 3, 0xE000)
    {
    }
    // The pointer refers to the vector inside this object, so the sources must outlive the widget
    // reading them. The tests declare the sources before the label or dock, which makes them the
    // last to be destroyed.
    const unsigned short* GetLeftBuffer(int& w, int& h) const override
    {
        w = leftW;
        h = leftH;
        return left.data();
    }
    const unsigned short* GetRightBuffer(int& w, int& h) const override
    {
        w = rightW;
        h = rightH;
        return right.data();
    }
    bool GetLeftShowGamma() const override { return false; }
    bool GetRightShowGamma() const override { return false; }

    int leftW, leftH, rightW, rightH;
    std::vector<unsigned short> left, right;
};

// The arguments are edges, not a width and height. The limits are set before the edges and reach
// well past the largest coordinate used here, 201.
Helper::SRangedRect<int> Rect(int left, int top, int right, int bottom)
{
    Helper::SRangedRect<int> r;
    r.SetRange(Helper::SRange<int>(-1000, 1000), Helper::SRange<int>(-1000, 1000));
    r.Set(left, top, right, bottom);
    return r;
}

class CompareTest : public ::testing::Test
{
protected:
    void SetUp() override { TestSupport::ensureApplication(); }
};

// --- Threshold bar -------------------------------------------------------------

TEST_F(CompareTest, BarHandlesPushEachOtherAndClamp)
{
    CLuminanceLabel bar(nullptr);
    // The defaults lie symmetrically, 1/22 in from either end. An index without a handle reads as
    // 0, as the third check shows.
    EXPECT_NEAR(bar.GetPosRel(0), 1.0f / 22.0f, kEps);
    EXPECT_NEAR(bar.GetPosRel(1), 21.0f / 22.0f, kEps);
    EXPECT_EQ(static_cast<float>(bar.GetPosRel(2)), 0.0f);

    struct Case
    {
        unsigned index;
        float value;
        float lower, upper;
    };
    // The handles keep a distance of 0.05: the lower at 0.95 needs the upper at 0.95 + 0.05 = 1.
    // Beyond that point the end of the bar wins over the distance, so 1.5 puts both at 1 and -3
    // puts both at 0. Moving the lower to 0.5 leaves the upper at its default, because the gap is
    // wide enough.
    const Case cases[] = {
        {0, 1.5f, 1.0f, 1.0f},   // beyond the end: both at the end
        {0, 0.95f, 0.95f, 1.0f}, // dragged to its limit: pushes the upper to the end
        {1, 0.05f, 0.0f, 0.05f}, // the upper to its limit: pushes the lower to 0
        {0, 0.5f, 0.5f, 21.0f / 22.0f},
        {1, 0.52f, 0.47f, 0.52f}, // too close: the lower gives way by the minimum distance
        {1, -3.0f, 0.0f, 0.0f},
        {7, 0.3f, 1.0f / 22.0f, 21.0f / 22.0f}, // no such handle
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, so the order of the table does not matter.
        bar.Reset();
        // Only the "too close" case needs a lower handle that is already near: from 0.5 it must
        // give way to 0.52 - 0.05 = 0.47. The exact float comparison works because both sides come
        // from the same literal.
        if (c.index == 1 && c.value == 0.52f)
            bar.SetHandlePos(0, 0.5f);
        bar.SetHandlePos(c.index, c.value);
        EXPECT_NEAR(bar.GetPosRel(0), c.lower, kEps) << c.index << " " << c.value;
        EXPECT_NEAR(bar.GetPosRel(1), c.upper, kEps) << c.index << " " << c.value;
    }
}

class BarMouseTest : public CompareTest
{
protected:
    void SetUp() override
    {
        // The base runs first because a widget cannot be built before the application object
        // exists.
        CompareTest::SetUp();
        bar = std::make_unique<CLuminanceLabel>(nullptr);
        // The fixed size keeps the pixel positions in the mouse tests repeatable. If no pixmap
        // results, the fatal assertion in SetUp makes the framework skip the test body.
        bar->resize(209, 29);
        bar->Update(1);
        ASSERT_FALSE(bar->pixmap().isNull());
    }
    // Converts the handle's current position to a pixel, so a value kept from before a move is
    // stale and has to be asked for again.
    int HandleX(unsigned index) const { return bar->GetPos(bar->GetPosRel(index)); }

    std::unique_ptr<CLuminanceLabel> bar;
};

TEST_F(BarMouseTest, HandleIsHitWithinEightPixels)
{
    const int x = HandleX(0);
    // Pins the limit on both sides: a distance of 8 still counts and 9 does not. The height of 20
    // lies inside the 29-pixel bar.
    for (const auto& [offset, hit] : std::vector<std::pair<int, bool>>{{8, true}, {-8, true}, {9, false}, {-9, false}}) {
        SendMove(bar.get(), QPoint(x + offset, 20));
        EXPECT_EQ(bar->GetMouseOverHandle() == 0, hit) << offset;
    }
}

TEST_F(BarMouseTest, DragMovesHandleAndDoubleClickRestoresDefault)
{
    QSignalSpy updates(bar.get(), &CLuminanceLabel::SigUpdate);
    const int x = HandleX(1);
    // The pointer hovers over the handle before the press, in the order a real mouse would produce
    // the events.
    SendMove(bar.get(), QPoint(x, 20));
    QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
    ASSERT_EQ(bar->GetActiveHandle(), 1u);
    // Far to the left: the upper handle stops at the minimum and pushes the lower one to 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(-50, 20), bar->mapToGlobal(QPointF(-50, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &move);
    EXPECT_NEAR(bar->GetPosRel(1), 0.05f, kEps);
    EXPECT_NEAR(bar->GetPosRel(0), 0.0f, kEps);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, 20));
    // Releasing clears the active handle. The largest unsigned value, written as -1, stands for no
    // handle, here and for the hover state.
    EXPECT_EQ(bar->GetActiveHandle(), static_cast<unsigned>(-1));

    // The drag moved the handle, so its pixel is worked out again. The lower handle now sits only
    // 0.05 to the left, and the assertion below makes sure the hover picked the upper one before
    // the double click.
    const int moved = HandleX(1);
    SendMove(bar.get(), QPoint(moved, 20));
    ASSERT_EQ(bar->GetMouseOverHandle(), 1u);
    QMouseEvent restore(QEvent::MouseButtonDblClick, QPointF(moved, 20), bar->mapToGlobal(QPointF(moved, 20)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &restore);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(moved, 20));
    EXPECT_NEAR(bar->GetPosRel(1), 21.0f / 22.0f, kEps);
    EXPECT_GT(updates.count(), 0);

    // A double click away from both handles changes nothing.
    bar->SetHandlePos(0, 0.3f);
    SendMove(bar.get(), QPoint(120, 20));
    ASSERT_EQ(bar->GetMouseOverHandle(), static_cast<unsigned>(-1));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(120, 20), bar->mapToGlobal(QPointF(120, 20)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &dbl);
    EXPECT_NEAR(bar->GetPosRel(0), 0.3f, kEps);
    EXPECT_NEAR(bar->GetPosRel(1), 21.0f / 22.0f, kEps);
}

// --- Divider -------------------------------------------------------------------

TEST_F(CompareTest, DividerEndsAndMarginsPerOrientation)
{
    // Frame (0, 0) to (200, 120) after the one-pixel pull-in.
    struct Case
    {
        CCompareDivider::EOrientation orientation;
        float pos;
        QLine expected;
    };
    using D = CCompareDivider;
    // Straight dividers keep 10 pixels from both ends: for a width of 200, position 0.5 gives 10 +
    // 0.5 * 180 = 100. The horizontal one counts from the bottom up, so position 0 is y = 110 and
    // 1 is y = 10. At 0.5 the diagonals join opposite corners. QLine equality also compares the
    // order of the end points, so direction is part of what is expected.
    const Case cases[] = {
        {D::eORIENTATION_VERTICAL, 0.0f, QLine(10, 0, 10, 120)},
        {D::eORIENTATION_VERTICAL, 1.0f, QLine(190, 0, 190, 120)},
        {D::eORIENTATION_VERTICAL, 0.5f, QLine(100, 0, 100, 120)},
        {D::eORIENTATION_HORIZONTAL, 0.0f, QLine(0, 110, 200, 110)},
        {D::eORIENTATION_HORIZONTAL, 1.0f, QLine(0, 10, 200, 10)},
        {D::eORIENTATION_DIAGONAL1, 0.5f, QLine(200, 0, 0, 120)},
        {D::eORIENTATION_DIAGONAL2, 0.5f, QLine(0, 0, 200, 120)},
    };
    for (const Case& c : cases) {
        D divider;
        divider.SetImageFrame(Rect(0, 0, 201, 121));
        divider.SetOrientation(c.orientation);
        divider.SetPosRel(c.pos);
        EXPECT_EQ(divider.GetDividerPoints(), c.expected) << c.orientation << " " << c.pos;
    }

    // Diagonals keep 20 pixels from the rail ends: at position 0 the divider
    // passes 20 pixels from the top-left corner of a square.
    D square;
    square.SetImageFrame(Rect(0, 0, 101, 101));
    square.SetOrientation(D::eORIENTATION_DIAGONAL1);
    // The rail runs at right angles to the divider, here along the square's other diagonal, which
    // is 141.4 pixels long.
    EXPECT_NEAR(square.GetDividerRailLen(), 100.0f * std::sqrt(2.0f), 1e-3f);
    square.SetPosRel(0.0f);
    const QLine line = square.GetDividerPoints();
    // Along this diagonal x + y is constant, so either end point will do, and the distance from
    // the origin is that sum divided by the square root of 2. A distance of 20 needs a sum of
    // about 28.3, which whole pixels can only approach, hence the tolerance of 1.
    const float distanceFromCorner = (line.x1() + line.y1()) / std::sqrt(2.0f);
    EXPECT_NEAR(distanceFromCorner, 20.0f, 1.0f);

    D wide;
    wide.SetImageFrame(Rect(0, 0, 201, 121));
    wide.SetOrientation(D::eORIENTATION_DIAGONAL2);
    // In a frame that is not square the rail is twice the distance from a corner to the divider's
    // diagonal: 48000 / 233.2 is about 205.8 for 200 by 120. For a square the formula gives the
    // plain diagonal again.
    EXPECT_NEAR(wide.GetDividerRailLen(), 2.0f * 200 * 120 / std::sqrt(200.0f * 200 + 120 * 120), 1e-2f);

    // A frame of width 20 leaves no rail beyond the margins: the divider stays centred.
    D narrow;
    narrow.SetImageFrame(Rect(0, 0, 21, 50));
    narrow.SetOrientation(D::eORIENTATION_VERTICAL);
    // The two margins of 10 use up the whole width of 20, so both extremes of the position must
    // give the same x.
    for (float pos : {0.0f, 1.0f}) {
        narrow.SetPosRel(pos);
        EXPECT_EQ(narrow.GetDividerPoints().x1(), 10) << pos;
    }

    // Nine pixels or less: no divider.
    D tiny;
    tiny.SetImageFrame(Rect(0, 0, 9, 50));
    tiny.SetOrientation(D::eORIENTATION_VERTICAL);
    EXPECT_FALSE(tiny.IsAvailable());
    // Without a divider the result is a null line from (0, 0) to (0, 0), so IsAvailable is what
    // tells a caller that there is nothing to draw.
    EXPECT_EQ(tiny.GetDividerPoints(), QLine());
}

TEST_F(CompareTest, DividerClipsAndHitsByTruncatedDistance)
{
    CCompareDivider divider;
    const auto rect = Rect(0, 0, 100, 100);
    // Clipping cuts at the edges, which themselves belong to the result, and keeps the order of
    // the end points. The rectangle is used as passed, without the pull-in that SetImageFrame
    // applies.
    EXPECT_EQ(divider.ClipToRect(QLine(-10, 50, 110, 50), rect), QLine(0, 50, 100, 50));
    EXPECT_EQ(divider.ClipToRect(QLine(-10, -10, 110, 110), rect), QLine(0, 0, 100, 100));
    EXPECT_EQ(divider.ClipToRect(QLine(50, -20, 50, 130), rect), QLine(50, 0, 50, 100));

    divider.SetImageFrame(Rect(0, 0, 201, 121));
    divider.SetOrientation(CCompareDivider::eORIENTATION_VERTICAL); // x = 100
    divider.SetImageFrame(Rect(0, 0, 201, 121));
    // Whole distances of 12 hit and 13 miss on either side of x = 100. Together with the diagonal
    // below, where 12.73 still hits, this shows that the fraction is dropped before the
    // comparison.
    const struct
    {
        QPoint p;
        bool hit;
    } cases[] = {{{112, 60}, true}, {{88, 60}, true}, {{113, 60}, false}, {{87, 60}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(divider.IsHittingDivider(c.p), c.hit) << c.p.x();

    // A diagonal through a square: 18 pixels apart across the axes is 12.73
    // pixels from the line (hit), 19 is 13.4 (miss).
    CCompareDivider diagonal;
    diagonal.SetImageFrame(Rect(0, 0, 101, 101));
    diagonal.SetOrientation(CCompareDivider::eORIENTATION_DIAGONAL2);
    EXPECT_TRUE(diagonal.IsHittingDivider(QPoint(20, 38)));
    EXPECT_FALSE(diagonal.IsHittingDivider(QPoint(20, 39)));
}

TEST_F(CompareTest, PressOffTheDividerMovesItThereAndDrags)
{
    // The pictures are twice as wide as high, so in the square label they fill the width and leave
    // empty bands above and below for the press outside.
    FakeSources sources(200, 100, 200, 100);
    CCompareLabel label(nullptr);
    label.SetSources(&sources);
    label.resize(300, 300);
    label.SetOrientation(CCompareDivider::eORIENTATION_VERTICAL);
    label.Update(0, false, false, nullptr);
    ASSERT_TRUE(label.IsCompareAvailable());
    const auto& frame = label.Divider()->GetImageFrame();
    // The scale is 300 / 200 = 1.5, which makes the picture 300 by 150 and leaves (300 - 150) / 2
    // = 75 pixels above it. QRect corners are inclusive, so the last column is 299 and the last
    // row 224.
    EXPECT_EQ(QRect(frame), QRect(QPoint(0, 75), QPoint(299, 224)));
    EXPECT_EQ(label.Divider()->GetDividerPoints().x1(), 150);

    // Outside the picture: nothing moves.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(220, 20));
    EXPECT_FALSE(label.Divider()->IsActive());
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(220, 20));

    // The press lies 70 pixels from the divider at 150, far outside its hit distance, yet it moves
    // the divider there and starts a drag at once. One pixel of tolerance covers the way through a
    // relative position and back to whole pixels.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(220, 150));
    EXPECT_TRUE(label.Divider()->IsActive());
    EXPECT_NEAR(label.Divider()->GetDividerPoints().x1(), 220, 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 150), label.mapToGlobal(QPointF(60, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    EXPECT_NEAR(label.Divider()->GetDividerPoints().x1(), 60, 1);
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(60, 150));
    EXPECT_FALSE(label.Divider()->IsActive());

    // The points are relative to the picture frame and not to the label, so the 75-pixel band
    // above does not count and y runs from 0 to 1. The frame measures 299 pixels edge to edge, and
    // the tolerance of 0.01 is about three of them.
    const auto rel = label.GetDividerPointsRel();
    EXPECT_NEAR(rel.first.X(), 60.0f / 299.0f, 0.01f);
    EXPECT_NEAR(rel.first.Y(), 0.0f, kEps);
    EXPECT_NEAR(rel.second.Y(), 1.0f, kEps);
}

TEST_F(CompareTest, PicturesOfDifferentSizesLeaveTheViewUnchanged)
{
    FakeSources equal(100, 100, 100, 100);
    // One row of difference is enough to refuse the comparison.
    FakeSources unequal(100, 100, 100, 99);
    CCompareLabel label(nullptr);
    label.resize(200, 200);
    label.SetOrientation(CCompareDivider::eORIENTATION_VERTICAL);

    // A label that has shown nothing yet stays empty, which separates this case from the last one,
    // where an earlier image has to be kept.
    label.SetSources(&unequal);
    label.Update(0, false, false, nullptr);
    EXPECT_TRUE(label.pixmap().isNull());
    EXPECT_FALSE(label.IsCompareAvailable());

    label.SetSources(&equal);
    label.Update(0, false, false, nullptr);
    ASSERT_FALSE(label.pixmap().isNull());
    const QImage before = label.pixmap().toImage();
    // Left half dark, right half bright: the divider splits the two pictures.
    EXPECT_LT(qGray(before.pixel(60, 100)), 64);
    EXPECT_GT(qGray(before.pixel(140, 100)), 192);

    // The label is resized as well, so the kept image has to survive both the mismatch and a new
    // widget size.
    label.resize(240, 200);
    label.SetSources(&unequal);
    label.Update(0, false, false, nullptr);
    EXPECT_EQ(label.pixmap().toImage(), before);
}

// --- Dock ----------------------------------------------------------------------

TEST_F(CompareTest, DockModesControlsAndLock)
{
    FakeSources sources(100, 80, 100, 80);
    CCompareDockWidget dock(nullptr);
    dock.SetSources(&sources);
    EXPECT_FALSE(dock.Refresh()) << "hidden dock computes nothing";
    EXPECT_TRUE(dock.CompareLabel()->pixmap().isNull());

    // Unlike Refresh, Update computes even though the dock is hidden, which is why these tests can
    // work without showing it.
    dock.Update();
    EXPECT_TRUE(dock.OrientationButton(0)->isEnabled());
    EXPECT_TRUE(dock.OrientationButton(0)->isChecked());
    EXPECT_FALSE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_FALSE(dock.LuminanceLabel()->isEnabled());
    EXPECT_EQ(dock.GetViewLuminanceMode(), 0u);

    // The mode button with the switch off keeps the views at mode 0.
    dock.OnLuminanceMode();
    EXPECT_EQ(dock.GetViewLuminanceMode(), 0u);
    dock.LuminanceButton()->setChecked(true);
    EXPECT_TRUE(dock.LuminanceModeButton()->isEnabled());
    EXPECT_TRUE(dock.LuminanceLabel()->isEnabled());
    EXPECT_EQ(dock.GetViewLuminanceMode(), 2u);
    // Each press steps through 1, 2, 3 and back to 1. The dock stands at 2 here, so three presses
    // go round once.
    for (unsigned expected : {3u, 1u, 2u}) {
        QTest::mousePress(dock.LuminanceModeButton(), Qt::LeftButton);
        QTest::mouseRelease(dock.LuminanceModeButton(), Qt::LeftButton);
        EXPECT_EQ(dock.GetViewLuminanceMode(), expected);
    }

    // A diagonal recentres a dragged divider.
    auto* divider = const_cast<CCompareDivider*>(dock.CompareLabel()->Divider());
    divider->SetPosRel(0.1f);
    dock.OnOrientationChanged(2);
    EXPECT_EQ(divider->GetOrientation(), CCompareDivider::eORIENTATION_DIAGONAL1);
    EXPECT_NEAR(divider->GetPosRel(), 0.5f, kEps);

    dock.Reset();
    EXPECT_FALSE(dock.LuminanceButton()->isChecked());
    EXPECT_EQ(dock.GetViewLuminanceMode(), 0u);
    EXPECT_EQ(divider->GetOrientation(), CCompareDivider::eORIENTATION_VERTICAL);
    EXPECT_NEAR(divider->GetPosRel(), 0.5f, kEps);

    // While locked nothing is recomputed.
    CCompareDockWidget locked(nullptr);
    locked.SetSources(&sources);
    locked.SetUpdateLocked(true, false);
    locked.Update();
    EXPECT_FALSE(locked.CompareLabel()->IsCompareAvailable());
    locked.SetUpdateLocked(false, false);
    EXPECT_FALSE(locked.CompareLabel()->IsCompareAvailable()) << "unlocking alone does not recompute";
    locked.Update();
    EXPECT_TRUE(locked.CompareLabel()->IsCompareAvailable());
}

TEST_F(CompareTest, FloatingDockGrowsDockedDoesNot)
{
    QMainWindow window;
    // The dock is a child of the window, which deletes it, so the test must not.
    auto* dockPtr = new CCompareDockWidget(&window);
    CCompareDockWidget& dock = *dockPtr;
    window.addDockWidget(Qt::LeftDockWidgetArea, dockPtr);
    dock.setFloating(false);
    dock.SetDefaultSizing(false);
    EXPECT_EQ(dock.maximumSize(), QSize(312, 312));
    dock.setFloating(true);
    // The sizing is applied again after the dock changes state, since its limits differ: docked it
    // may not exceed 312 by 312, while floating the same size becomes the minimum and the maximum
    // width rises.
    dock.SetDefaultSizing(false);
    EXPECT_GT(dock.maximumWidth(), 312);
    EXPECT_EQ(dock.minimumSize(), QSize(312, 312));
}

} // namespace

namespace {

// A photograph against a toned copy of itself, with the diagonal divider and
// the luminance band on. With LUMETRA_SCREENSHOT_DIR and LUMETRA_COMPARE_PHOTO
// set (scripts/screenshot-compare-dock.sh) the dock is kept as a picture.
class PhotoSources : public ICompareSources
{
public:
    explicit PhotoSources(const QImage& photo)
    {
        // This format stores three bytes per pixel in the order red, green, blue, which the loop
        // relies on when it picks a channel by x % 3.
        const QImage rgb = photo.convertToFormat(QImage::Format_RGB888);
        width = rgb.width();
        height = rgb.height();
        original.resize(std::size_t(width) * height * 3);
        toned.resize(original.size());
        for (int y = 0; y < height; ++y) {
            // QImage pads each row to a multiple of four bytes, so a row of 5 pixels takes 16
            // bytes and not 15. Rows are therefore fetched one by one, while the output buffers
            // are packed without gaps.
            const uchar* line = rgb.constScanLine(y);
            for (int x = 0; x < width * 3; ++x) {
                const std::size_t i = std::size_t(y) * width * 3 + x;
                const float v = line[x] / 255.0f;
                original[i] = static_cast<unsigned short>(v * 65535.0f);
                // A warm, stronger-contrast version stands in for the processed result.
                const float curve = v * v * (3.0f - 2.0f * v);
                // Here x counts channel values and not pixels: remainder 0 is red, raised by 8
                // percent, and remainder 2 is blue, lowered by 12 percent.
                const float warm = (x % 3 == 0) ? 1.08f : (x % 3 == 2 ? 0.88f : 1.0f);
                // Full red would reach 1.08 and no longer fit 16 bits, so the value is capped
                // before the conversion.
                toned[i] = static_cast<unsigned short>(std::min(1.0f, curve * warm) * 65535.0f);
            }
        }
    }
    const unsigned short* GetLeftBuffer(int& w, int& h) const override
    {
        w = width;
        h = height;
        return original.data();
    }
    const unsigned short* GetRightBuffer(int& w, int& h) const override
    {
        w = width;
        h = height;
        return toned.data();
    }
    bool GetLeftShowGamma() const override { return false; }
    bool GetRightShowGamma() const override { return false; }

    // One size serves both buffers, so the two sides match and the comparison is not refused.
    int width = 0, height = 0;
    std::vector<unsigned short> original, toned;
};

TEST_F(CompareTest, PhotoWithDiagonalDividerAndLuminanceBand)
{
    const QString photoPath = qEnvironmentVariable("LUMETRA_COMPARE_PHOTO");
    if (photoPath.isEmpty())
        GTEST_SKIP() << "LUMETRA_COMPARE_PHOTO not set";
    // The pictures show their buttons as the program does.
    IconTheme::Install();
    const QImage photo(photoPath);
    ASSERT_FALSE(photo.isNull()) << photoPath.toStdString();
    // Wider photos are reduced to 1600 pixels with their proportions kept, so 3200 by 2000 becomes
    // 1600 by 1000. The constructor copies the pixels, so the scaled temporary may go afterwards.
    PhotoSources sources(photo.width() > 1600 ? photo.scaledToWidth(1600, Qt::SmoothTransformation) : photo);

    CCompareDockWidget dock(nullptr);
    dock.SetSources(&sources);
    dock.setFloating(true);
    dock.show();
    dock.resize(640, 520);
    // Runs the event loop so that showing and resizing take effect before the buttons are pressed.
    QTest::qWait(100);
    QTest::mousePress(dock.OrientationButton(3), Qt::LeftButton);
    QTest::mouseRelease(dock.OrientationButton(3), Qt::LeftButton);
    // The switch comes first because the mode button is disabled without it. One press then leads
    // from mode 1 to the mode 2 expected below.
    dock.LuminanceButton()->setChecked(true);
    QTest::mousePress(dock.LuminanceModeButton(), Qt::LeftButton);
    QTest::mouseRelease(dock.LuminanceModeButton(), Qt::LeftButton);
    // The lower handle goes first, while the upper is still far right. The final gap of 0.2
    // exceeds the minimum of 0.05, so neither pushes the other.
    dock.LuminanceLabel()->SetHandlePos(0, 0.25f);
    dock.LuminanceLabel()->SetHandlePos(1, 0.45f);
    dock.Update();
    QTest::qWait(100);
    ASSERT_TRUE(dock.CompareLabel()->IsCompareAvailable());
    EXPECT_EQ(dock.GetViewLuminanceMode(), 2u);

    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    // The checks above run with only the photo set, and the picture is written only when a
    // directory is given. Saving does not create that directory, so it has to exist or the
    // assertion fails.
    if (!shots.isEmpty())
        ASSERT_TRUE(dock.grab().save(shots + "/views-compare.png"));
}

} // namespace
