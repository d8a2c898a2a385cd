// The crop window: the selection's geometry rules (default selections,
// permitted intervals, relative rectangles, the spiral's hysteresis), the
// caption layout, and the window driven by mouse and keyboard on a picture of
// its own.
#include "cropcontrols.h"
#include "croplabel.h"
#include "cropselection.h"
#include "cropwindow.h"

#include "GUI_ComboBox.h"
#include "shortcuthelper.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Checks the crop window at three levels: its geometry rules on a selection whose frame is set by
// hand, the caption functions with no window at all, and a shown window that receives mouse
// events, shortcuts and button clicks. The shown windows take their picture from CPictureHost,
// which has to outlive them. Coordinates come in two forms, whole canvas pixels and fractions of
// the frame from 0 to 1, so many checks allow for rounding between the two. The window is given
// this fixed screen rectangle, so the expected sizes do not depend on the machine's display.
const QRect kScreen(0, 0, 1920, 1080);

// A 600 x 400 picture: a horizontal ramp in red, a vertical one in green.
class CPictureHost : public ICropWindowHost
{
public:
    // The size is a parameter because the same host serves the small default picture and the 6000
    // x 4000 one of the speed test.
    CPictureHost(int w = 600, int h = 400) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows follow each other without padding, three values to a pixel, so pixel (x, y)
                // starts at (y * width + x) * 3.
                unsigned short* p = &pixels[(static_cast<size_t>(y) * w + x) * 3];
                // Multiplying before dividing keeps the ramp smooth in whole numbers: in a picture
                // 600 wide, x = 300 gives 32767 and the last column, 599, gives 65425. The product
                // still fits an int at 6000 columns, about 393 million.
                p[0] = static_cast<unsigned short>(x * 65535 / w);
                p[1] = static_cast<unsigned short>(y * 65535 / h);
                p[2] = 20000;
            }
    }
    const unsigned short* CropPicture(int* w, int* h) override
    {
        *w = width;
        *h = height;
        // The pointer leads into this object's own vector: the caller gets no ownership, and the
        // data goes when the host does.
        return pixels.data();
    }
    void CropSizeInPixel(SCropData* data, int* w, int* h) override
    {
        // The arithmetic stays with CropData; the host adds the full size of its picture and
        // passes null for the four values it has no use for.
        CropData::CreateCropLRTBvaluesFromData(data, width, height, nullptr, nullptr, nullptr, nullptr, w, h);
    }
    void StyleButton(QPushButton*, bool) override {}

    int width;
    int height;
    std::vector<unsigned short> pixels;
};

Helper::SRangedRect<int> rect(int l, int t, int r, int b)
{
    // Mind the two orders: the ranges pair left with right and top with bottom, while Set takes
    // left, top, right, bottom. The permitted range is the rectangle itself.
    Helper::SRangedRect<int> result;
    result.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
    result.Set(l, t, r, b);
    return result;
}

std::vector<int> coords(const Helper::SRangedRect<int>& r)
{
    // A plain vector lets one comparison cover all four edges and print them on failure. The order
    // is left, top, right, bottom, unlike the interval lists below.
    return {r.Left(), r.Top(), r.Right(), r.Bottom()};
}

// The window is neither shown nor given a host here; frame() supplies the area that a displayed
// picture would otherwise fill.
class CropGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A widget cannot be made before the application exists. Resetting the settings first lets
        // each test begin from the same values, whatever ran earlier.
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        window = std::make_unique<CCropWindow>(nullptr, kScreen);
    }
    CCropSelection& selection() { return *window->Canvas()->Selection(); }
    // A reference into the window, so assigning to it changes the data the selection works with.
    SCropData& data() { return window->m_sCropData; }
    // Starts a fresh selection in the given frame. The default selection depends on the ratio, so
    // set data() before calling this.
    void frame(const Helper::SRangedRect<int>& r)
    {
        selection().Reset();
        selection().SetFrame(r);
        selection().Update();
    }

    std::unique_ptr<CCropWindow> window;
};

TEST(CropWindowSizes, WindowAndHandleSizesFollowTheScreen)
{
    struct SCase
    {
        int screenWidth;
        int handle;
    };
    for (const SCase c : {SCase{1280, 3}, SCase{1920, 4}, SCase{2560, 5}, SCase{3840, 8}}) {
        // The expected handles agree with the width divided by 480 and rounded: 1280 gives 2.67,
        // so 3, and 2560 gives 5.33, so 5. The height is the same in all cases.
        SCOPED_TRACE(c.screenWidth);
        EXPECT_EQ(CCropWindow::HandleSizeForScreen(QRect(0, 0, c.screenWidth, 1000)), c.handle);
    }
    // Four fifths of the screen each way: 1920 * 0.8 = 1536 and 1080 * 0.8 = 864.
    EXPECT_EQ(CCropWindow::WindowSizeForScreen(kScreen), QSize(1536, 864));
}

TEST_F(CropGeometryTest, DefaultSelectionsAndPermittedIntervals)
{
    // The interval numbers below rest on these two sizes, so a change here stops the test before
    // it reports a row of misleading differences.
    ASSERT_EQ(window->HandleSize(), 4);
    ASSERT_EQ(selection().SizeMin(), 52);
    struct SCase
    {
        const char* name;
        // Width divided by height; -1 leaves the ratio free.
        float ratio;
        bool centre;
        // Left, top, right, bottom, rounded to whole pixels. For 2:1 the spare height is 299 -
        // 199.5 = 99.5, half of it goes above, and 10 + 49.75 rounds to a top of 60.
        std::vector<int> selection;
        // With a free ratio each edge stops 52 pixels from the opposite one: left goes up to 409 -
        // 52 = 357 and right down to 10 + 52 = 62. With a centre crop each half keeps 26: left
        // goes up to 209 - 26 = 183, right starts at 235, and right ends at 408, the mirror image
        // of left's 10 about 209.
        std::vector<int> intervals; // left, right, top, bottom as min, max
    };
    // The frame passed is (10, 10)-(410, 310); the frame kept ends one pixel
    // before: (10, 10)-(409, 309), 399 x 299.
    const SCase cases[] = {
        {"free", -1.0f, false, {10, 10, 409, 309}, {10, 357, 62, 409, 10, 257, 62, 309}},
        // Centre (209, 159): mirrored bounds beyond the frame are clamped.
        {"free, centre crop", -1.0f, true, {10, 10, 409, 309}, {10, 183, 235, 408, 10, 133, 185, 308}},
        // 2:1 fits the width: 399 x 199.5 centred vertically.
        {"2:1", 2.0f, false, {10, 60, 409, 259}, {10, 357, 62, 409, 10, 207, 112, 309}},
        // Centre (209, 159); the intervals narrow so that 2:1 can hold.
        {"2:1, centre crop", 2.0f, true, {10, 60, 409, 259}, {10, 157, 261, 408, 60, 133, 185, 259}},
        // 1:2 fits the height: 149.5 x 299 centred horizontally.
        {"1:2", 0.5f, false, {135, 10, 284, 309}, {10, 232, 187, 409, 10, 257, 62, 309}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values go in before frame(), which works out the default selection from them.
        data().fAspectRatio = c.ratio;
        data().bCenterCrop = c.centre;
        frame(rect(10, 10, 410, 310));
        EXPECT_EQ(coords(selection().Selection()), c.selection);
        EXPECT_TRUE(selection().HasDefaultSelection());
        Helper::SRangeFlat<int> l{}, r{}, t{}, b{};
        selection().CalcCropRanges(l, r, t, b);
        EXPECT_EQ((std::vector<int>{l.min, l.max, r.min, r.max, t.min, t.max, b.min, b.max}), c.intervals);
    }
    // The limits of a free ratio in this frame: the narrowest selection at full height and the
    // widest at the least height. Here the sides count pixels inclusively, so 10 to 409 is 400 and
    // 10 to 309 is 300.
    EXPECT_FLOAT_EQ(selection().m_fAspectMin, 52.0f / 300.0f);
    EXPECT_FLOAT_EQ(selection().m_fAspectMax, 400.0f / 52.0f);
}

TEST_F(CropGeometryTest, AFrameBelowTheMinimumSizeKeepsEveryDragInside)
{
    data().fAspectRatio = -1.0f;
    frame(rect(100, 100, 130, 120)); // 29 x 19, below SizeMin 52
    Helper::SRangeFlat<int> l{}, r{}, t{}, b{};
    // Without clamping, the left edge's upper bound would be 129 - 52 = 77, left of the frame, and
    // the right edge's lower bound 100 + 52 = 152, beyond it.
    selection().CalcCropRanges(l, r, t, b);
    // The bounds cross; each still lies inside the frame.
    for (int v : {l.min, l.max, r.min, r.max})
        EXPECT_TRUE(v >= 100 && v <= 129) << v;
    for (int v : {t.min, t.max, b.min, b.max})
        EXPECT_TRUE(v >= 100 && v <= 119) << v;
    // The pointer is far outside the frame, so the crossed bounds alone decide where the left edge
    // ends up.
    const QRect moved = selection().CalcOnEdge(CCropHandle::eALIGN_LEFT, QRect(selection().Selection()), l, r, t, b,
                                               QPoint(500, 500));
    EXPECT_GE(moved.left(), 100);
    EXPECT_LE(moved.left(), 129);
}

TEST_F(CropGeometryTest, RelativeRectanglesRoundTrip)
{
    data().fAspectRatio = -1.0f;
    frame(rect(8, 8, 1008, 608)); // 999 x 599
    const float cases[][4] = {{0.1f, 0.2f, 0.9f, 0.8f}, {0.0f, 0.0f, 0.5f, 0.5f}, {0.25f, 0.1f, 1.0f, 1.0f},
                              {0.333f, 0.4f, 0.667f, 0.6f}};
    for (const auto& c : cases) {
        Helper::SRangedRectRel in;
        in.Set(c[0], c[1], c[2], c[3]);
        selection().SetRel(in);
        const Helper::SRangedRectRel out = selection().GetRel();
        // An edge lands on a whole pixel, so it may come back up to half a pixel off. For example
        // 0.333 * 999 = 332.67 becomes pixel 333, which reads back as 0.3333, within the allowed
        // 0.0005.
        EXPECT_NEAR(out.Left(), c[0], 0.5f / 999.0f);
        EXPECT_NEAR(out.Top(), c[1], 0.5f / 599.0f);
        EXPECT_NEAR(out.Right(), c[2], 0.5f / 999.0f);
        EXPECT_NEAR(out.Bottom(), c[3], 0.5f / 599.0f);
    }
    // The whole frame is no selection: the whole picture comes back.
    Helper::SRangedRectRel all;
    all.Set(0, 0, 1, 1);
    selection().SetRel(all);
    EXPECT_FALSE(selection().HasSelection());
    const Helper::SRangedRectRel out = selection().GetRel();
    EXPECT_EQ((std::vector<float>{out.Left(), out.Top(), out.Right(), out.Bottom()}),
              (std::vector<float>{0, 0, 1, 1}));
}

TEST_F(CropGeometryTest, SpiralOrientationHasHysteresis)
{
    data().fAspectRatio = -1.0f;
    data().eHelper = SCropData::eHELPER_SPIRAL;
    data().fHelperRatio = CCropWindow::fGOLDEN_RATIO;
    frame(rect(0, 0, 1001, 1001));
    QImage image(1001, 1001, QImage::Format_ARGB32);
    // Declared after the image so that it is destroyed first: a painter must not outlive the image
    // it paints on.
    QPainter painter(&image);
    // width / height in thousandths of the frame; the state before and after.
    struct SCase
    {
        int width;
        int height;
        int after;
    };
    // The order matters, since each step starts from the orientation the step before left behind.
    // That is why 0.96 keeps 0 and 1.04 keeps 1, although both are close to square.
    const SCase steps[] = {
        {1000, 900, 0},  // landscape from no orientation: vertical split first
        {960, 1000, 0},  // 0.96 stays inside the band
        {940, 1000, 1},  // 0.94 leaves it: portrait
        {1040, 1000, 1}, // 1.04 still inside for the portrait state
        {1060, 1000, 0}, // 1.06 leaves it
        {0, 0, 0},       // an empty selection draws nothing and keeps the state
    };
    for (const SCase& s : steps) {
        SCOPED_TRACE(s.width * 1000 + s.height);
        Helper::SRangedRectRel rel;
        // Dividing both sides by 1100 keeps the widest step inside the frame, 1060 / 1100 = 0.96,
        // and leaves the proportion as it was, because the frame is square.
        rel.Set(0.0f, 0.0f, static_cast<float>(s.width) / 1100.0f, static_cast<float>(s.height) / 1100.0f);
        selection().SetRel(rel);
        // The orientation is read after drawing, so the call is needed even though the painted
        // image is not looked at.
        selection().DrawHelpSpiral(painter, data());
        EXPECT_EQ(selection().SpiralStart(), s.after);
    }
}

TEST(CropCaption, PointSizeMarginAndBox)
{
    struct SCase
    {
        int w, h, size;
        float point;
        int margin;
    };
    // The point size is the height divided by 40, 30 or 20 for small, normal and large. The margin
    // agrees with a twentieth of the height, 2000 / 20 = 100, and is still 1 for a height of 10.
    const SCase cases[] = {
        {3000, 2000, SCropData::eTXT_SMALL, 50.0f, 100},
        {3000, 2000, SCropData::eTXT_NORMAL, 2000.0f / 30.0f, 100},
        {3000, 2000, SCropData::eTXT_LARGE, 100.0f, 100},
        {20, 10, SCropData::eTXT_NORMAL, 10.0f / 30.0f, 1},
    };
    for (const SCase& c : cases) {
        const CropData::SCaptionLayout layout = CropData::CaptionLayout(rect(0, 0, c.w, c.h), c.size, c.w, c.h);
        ASSERT_TRUE(layout.valid);
        EXPECT_FLOAT_EQ(layout.pointSize, c.point);
        EXPECT_EQ(layout.margin, c.margin);
        // The margin is taken off above and below but not at the sides: 2000 - 2 * 100 leaves a
        // box 1800 high over the full width.
        EXPECT_EQ(layout.box, QRect(0, c.margin, c.w, c.h - 2 * c.margin));
    }
    // A rectangle without width and a text size value of 3 give no layout; valid has to be looked
    // at before the other fields.
    EXPECT_FALSE(CropData::CaptionLayout(rect(0, 0, 0, 10), SCropData::eTXT_NORMAL, 10, 10).valid);
    EXPECT_FALSE(CropData::CaptionLayout(rect(0, 0, 10, 10), 3, 10, 10).valid);
}

TEST(CropCaption, TheBandStaysInsideItsRectangleAndNeedsAText)
{
    TestSupport::ensureApplication();
    SCropData data;
    data.bHasBackground = true;
    data.eTextSize = SCropData::eTXT_LARGE;
    data.strText = QStringLiteral("A caption far too long for the little rectangle it is given here");
    // Draws the caption alone on a transparent image and counts the pixels it touched. A touched
    // pixel beyond the rectangle is reported through outside, which otherwise stays as it was.
    const auto bandPixels = [&](const SCropData& d, bool band, QRect* outside) {
        QImage image(400, 300, QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory, which would be counted as drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        CropData::DrawText(painter, rect(100, 100, 250, 200), d, band);
        // Painting has to be finished before the pixels are read.
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) {
                    ++count;
                    // The right and bottom edges, 250 and 200, still count as inside.
                    if (x < 100 || x > 250 || y < 100 || y > 200)
                        *outside = QRect(x, y, 1, 1);
                }
        return count;
    };
    QRect outside;
    EXPECT_GT(bandPixels(data, true, &outside), 0);
    // Still the null rectangle it was made as, unless a stray pixel replaced it with a 1 x 1 one.
    EXPECT_TRUE(outside.isNull()) << outside.x() << "," << outside.y();
    SCropData empty = data;
    empty.strText.clear();
    // The background flag is still set in this copy, so the missing text alone must suppress the
    // band.
    EXPECT_EQ(bandPixels(empty, true, &outside), 0);
}

// --- The window driven by events ---------------------------------------------

class CropWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        MP_ResetSettingsToStaticValues();
        window = std::make_unique<CCropWindow>(nullptr, kScreen);
        window->SetHost(&host);
    }
    void TearDown() override
    {
        window->hide();
        // The hook is static and would otherwise carry over into later tests.
        CCropWindow::s_RunHook = nullptr;
    }
    // Brings the window up without its dialog loop, so a test can go on sending events itself. The
    // mode is set before the window shows, and pending events run before the update so that the
    // canvas has its size. A frame that is not empty proves the picture was laid out.
    void open(CCropWindow::EMode mode, int preset)
    {
        window->m_eMode = mode;
        window->show();
        QCoreApplication::processEvents();
        window->Update(3);
        selectPreset(preset);
        ASSERT_FALSE(selection().Frame().IsEmpty());
    }
    void selectPreset(int preset)
    {
        GUI::CComboBox* combo = window->TopControls()->AspectCombo();
        // Looks the entry up by its stored ratio value, so the order of the list does not matter.
        combo->setCurrentIndex(combo->findData(QVariant::fromValue(static_cast<CAspectRatio::ERatios>(preset))));
    }
    CCropSelection& selection() { return *window->Canvas()->Selection(); }
    QWidget* canvas() { return window->Canvas(); }
    // Sends the move straight to the canvas, with the held buttons stated, independent of the real
    // pointer. The event is handled before the call returns, so the selection can be read at once.
    void move(QPoint p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, p, canvas()->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &e);
    }
    void drag(QPoint from, QPoint to)
    {
        // A move with no button comes first, so that whatever lies under the pointer is hovered
        // before the press, as with a real mouse.
        move(from);
        QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, from);
        move((from + to) / 2, Qt::LeftButton);
        move(to, Qt::LeftButton);
        QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // Returns a copy, so a value taken before a drag can be compared with the one after it.
    QRect sel() { return QRect(selection().Selection()); }

    // Declared before the window and so destroyed after it: the window holds on to this host
    // through SetHost.
    CPictureHost host;
    std::unique_ptr<CCropWindow> window;
};

TEST_F(CropWindowTest, ACornerDragWhileTheBodyIsHoveredMovesTheCorner)
{
    open(CCropWindow::eMODE_EXPOSURE_SERIES, CAspectRatio::eRATIO_FREE);
    const QRect before = sel();
    // First pull the top-left corner in, so that a selection (and a body) exists.
    drag(before.topLeft(), before.topLeft() + QPoint(60, 40));
    const QRect first = sel();
    EXPECT_EQ(first.topLeft(), before.topLeft() + QPoint(60, 40));
    EXPECT_EQ(first.bottomRight(), before.bottomRight());
    ASSERT_TRUE(selection().HasSelection());
    // A point inside the selection and near the corner: both are hovered.
    const QPoint inside = first.topLeft() + QPoint(4, 4);
    move(inside);
    EXPECT_TRUE(selection().Handle(0).IsHover());
    EXPECT_TRUE(selection().Handle(CCropSelection::iHANDLE_BODY).IsHover());
    // Corner and body are both candidates for this press, and the corner must win. It moves by the
    // pointer's travel, (30, 20), and does not jump to the pointer, although it was grabbed 4
    // pixels off.
    drag(inside, inside + QPoint(30, 20));
    EXPECT_EQ(sel().topLeft(), first.topLeft() + QPoint(30, 20));
    EXPECT_EQ(sel().bottomRight(), first.bottomRight());
    // The body alone moves the selection rigidly.
    const QRect second = sel();
    drag(second.center(), second.center() + QPoint(-25, -10));
    EXPECT_EQ(sel().size(), second.size());
    EXPECT_EQ(sel().topLeft(), second.topLeft() + QPoint(-25, -10));
}

TEST_F(CropWindowTest, WithAKeptRatioOnlyEdgesResize)
{
    open(CCropWindow::eMODE_EXPOSURE_SERIES, 9); // photo 15 x 10
    ASSERT_FLOAT_EQ(window->m_sCropData.fAspectRatio, 1.5f);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_FALSE(selection().Handle(corner).IsEnabled());
    const QRect before = sel();
    const QPoint rightEdge(before.right(), before.center().y());
    // Pulls the right edge in by 150 pixels; the left edge must stay while the height shrinks with
    // the width.
    drag(rightEdge, rightEdge - QPoint(150, 0));
    const QRect after = sel();
    EXPECT_EQ(after.left(), before.left());
    EXPECT_LT(after.width(), before.width());
    // The height followed, about the old centre line.
    EXPECT_NEAR(static_cast<double>(after.width()) / after.height(), 1.5, 0.03);
    EXPECT_NEAR(after.center().y(), before.center().y(), 1);
    // A press on a corner grabs nothing there.
    const QRect edged = sel();
    // The press lies 2 pixels outside the selection, near enough for a corner handle but off the
    // body. With the corners disabled nothing may move.
    drag(edged.topLeft() - QPoint(2, 2), edged.topLeft() + QPoint(40, 40));
    EXPECT_EQ(sel(), edged);
}

TEST_F(CropWindowTest, ShiftAndCtrlNudgeFiveAndTenPixels)
{
    // The keys come from the program's own shortcut file, so a changed assignment there shows up
    // in this test.
    CShortcutHelper helper(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/shortcuts.ini"));
    window->CreateShortcuts(&helper);
    open(CCropWindow::eMODE_EXPOSURE_SERIES, CAspectRatio::eRATIO_FREE);
    const QRect frame = sel();
    // Pulling in two opposite corners leaves room on all sides, so the first nudges do not run
    // into the frame.
    drag(frame.topLeft(), frame.topLeft() + QPoint(100, 100));
    drag(sel().bottomRight(), sel().bottomRight() - QPoint(100, 100));
    const QList<QShortcut*> shortcuts = canvas()->findChildren<QShortcut*>();
    // Four directions with three steps each: 1 pixel plain, 5 with Shift and 10 with Ctrl.
    ASSERT_EQ(shortcuts.size(), 12);
    // Fires the shortcut's signal directly, which needs no keyboard focus. A key sequence without
    // a shortcut is recorded as a failure.
    const auto press = [&](QKeySequence keys) {
        for (QShortcut* s : shortcuts)
            if (s->key() == keys) {
                EXPECT_FALSE(s->autoRepeat());
                emit s->activated();
                return;
            }
        ADD_FAILURE() << keys.toString().toStdString();
    };
    const QPoint start = sel().topLeft();
    press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(sel().topLeft(), start + QPoint(1, 0));
    press(QKeySequence(Qt::SHIFT | Qt::Key_Right));
    EXPECT_EQ(sel().topLeft(), start + QPoint(6, 0));
    press(QKeySequence(Qt::CTRL | Qt::Key_Down));
    EXPECT_EQ(sel().topLeft(), start + QPoint(6, 10));
    press(QKeySequence(Qt::SHIFT | Qt::Key_Up));
    EXPECT_EQ(sel().topLeft(), start + QPoint(6, 5));
    // Into the frame's edge: the size stays.
    const QSize size = sel().size();
    // Fifty steps of 10 pixels go far past the 106 or so that are free on the left, so most of
    // them push against the edge and must not squeeze the selection.
    for (int i = 0; i < 50; ++i)
        press(QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_EQ(sel().left(), frame.left());
    EXPECT_EQ(sel().size(), size);
}

TEST_F(CropWindowTest, CancelIsRejectedButTheNextOpeningShowsTheMovedSelection)
{
    window->m_sCropData.strText = QStringLiteral("caption");
    Helper::SRangedRectRel moved;
    // Show() does not return until the dialog closes, so the work is queued to run inside its
    // event loop. The captured locals stay alive because this function is still waiting in Show().
    QTimer::singleShot(0, [&] {
        selectPreset(CAspectRatio::eRATIO_FREE);
        const QRect frame = sel();
        drag(frame.topLeft(), frame.topLeft() + QPoint(80, 50));
        moved = selection().GetRel();
        // Return and Enter end nothing, from any widget.
        QTest::keyClick(window->TopControls()->AspectCombo(), Qt::Key_Return);
        QTest::keyClick(window.get(), Qt::Key_Enter);
        EXPECT_TRUE(window->isVisible());
        window->BottomControls()->CancelButton(CCropWindow::eMODE_EXPOSURE_SERIES)->click();
    });
    const SCropResult cancelled = window->Show(CCropWindow::eMODE_EXPOSURE_SERIES);
    // The caller's result says that no crop is used, while the window's own data keeps the moved
    // selection for the next opening.
    EXPECT_TRUE(cancelled.bIsRejected);
    EXPECT_FALSE(cancelled.sCropData.bIsCropUsed);
    EXPECT_TRUE(window->m_sCropData.bIsCropUsed);
    // Proves that the drag took effect; otherwise the comparison after reopening would pass with
    // an untouched selection.
    EXPECT_GT(moved.Left(), 0.05f);

    Helper::SRangedRectRel reopened;
    QTimer::singleShot(0, [&] {
        reopened = selection().GetRel();
        window->BottomControls()->AcceptButton(CCropWindow::eMODE_EXPOSURE_SERIES)->click();
    });
    const SCropResult accepted = window->Show(CCropWindow::eMODE_EXPOSURE_SERIES);
    // The selection passes through whole pixels on its way out and back, hence the small
    // tolerance.
    EXPECT_NEAR(reopened.Left(), moved.Left(), 0.003f);
    EXPECT_NEAR(reopened.Top(), moved.Top(), 0.003f);
    ASSERT_FALSE(accepted.bIsRejected);
    EXPECT_TRUE(accepted.sCropData.bIsCropUsed);
    EXPECT_NEAR(accepted.sCropData.rRectCropRel.Left(), moved.Left(), 0.003f);
    // The series mode hands out no caption, but the window keeps it.
    EXPECT_TRUE(accepted.sCropData.strText.isEmpty());
    EXPECT_EQ(window->m_sCropData.strText, QStringLiteral("caption"));
    // The Return filter left with the dialog.
    QLineEdit probe;
    // An unrelated line edit must receive the key exactly once; a filter left on the application
    // would swallow it.
    QSignalSpy returned(&probe, &QLineEdit::returnPressed);
    QTest::keyClick(&probe, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
}

// Restoring the minimised window keeps the selection being drawn and draws
// the view again.
TEST_F(CropWindowTest, RestoringTheMinimisedWindowKeepsTheSelection)
{
    open(CCropWindow::eMODE_EXPOSURE_SERIES, CAspectRatio::eRATIO_FREE);
    const QRect frame = sel();
    drag(frame.topLeft(), frame.topLeft() + QPoint(80, 50));
    const Helper::SRangedRectRel moved = selection().GetRel();
    // The selection must differ from the default first, or a reset on restoring would go
    // unnoticed.
    ASSERT_GT(moved.Left(), 0.05f);
    ASSERT_EQ(TestSupport::minimiseAndRestore(window.get()), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_NEAR(selection().GetRel().Left(), moved.Left(), 0.003f);
    EXPECT_NEAR(selection().GetRel().Top(), moved.Top(), 0.003f);
    EXPECT_FALSE(window->Canvas()->pixmap().isNull());
}

TEST_F(CropWindowTest, TheStatusShowsTheCropSizeAndSeriesModeNeedsASelection)
{
    open(CCropWindow::eMODE_EXPOSURE_SERIES, CAspectRatio::eRATIO_FREE);
    QPushButton* apply = window->BottomControls()->AcceptButton(CCropWindow::eMODE_EXPOSURE_SERIES);
    // The whole frame does not count as a selection, so there is nothing to accept yet.
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(window->StatusLabel()->text(), QStringLiteral("600 x 400  Pixel"));
    const QRect frame = sel();
    // Halving the selection's width on the canvas halves the reported crop, 600 / 2 = 300. The
    // tolerance of 2 covers canvas pixels that do not match picture pixels one to one.
    drag(frame.bottomRight(), frame.bottomRight() - QPoint(frame.width() / 2, 0));
    EXPECT_TRUE(apply->isEnabled());
    // Takes the text before the first space, which is the width.
    EXPECT_NEAR(window->StatusLabel()->text().section(QLatin1Char(' '), 0, 0).toInt(), 300, 2);
}

} // namespace


namespace {

// The figure of the closing note: milliseconds per mouse move while the
// selection is dragged over a 24-megapixel result (each move re-renders the
// view). Loose bound only: the machine is shared.
TEST(CropWindowSpeed, DraggingOverA24MegapixelPicture)
{
    TestSupport::ensureApplication();
    MP_ResetSettingsToStaticValues();
    CPictureHost host(6000, 4000);
    CCropWindow window(nullptr, kScreen);
    window.SetHost(&host);
    window.m_eMode = CCropWindow::eMODE_RESULT_IMAGE;
    window.show();
    QCoreApplication::processEvents();
    window.Update(3);
    window.SetAspect(CAspectRatio::eRATIO_FREE);
    QWidget* canvas = window.Canvas();
    const QRect r = QRect(window.Canvas()->Selection()->Selection());
    const QPoint from(r.left(), r.center().y());
    // Follows Qt's convention: a move names no button of its own but lists the held ones, a press
    // includes its button among them, and a release no longer does.
    const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), b, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    constexpr int moves = 60;
    QElapsedTimer timer;
    // The clock starts after the press and is read before the release, so it covers the moves
    // alone. Each is handled within its send call, and averaging over 60 evens out the clock's
    // whole milliseconds.
    timer.start();
    for (int i = 1; i <= moves; ++i)
        send(QEvent::MouseMove, from + QPoint(3 * i, 0), Qt::NoButton, Qt::LeftButton);
    const double perMove = static_cast<double>(timer.elapsed()) / moves;
    send(QEvent::MouseButtonRelease, from + QPoint(3 * moves, 0), Qt::LeftButton, Qt::NoButton);
    std::printf("crop drag over 6000 x 4000: %.2f ms per mouse move\n", perMove);
    // Sixty moves of 3 pixels must shift the left edge by 180. This shows that the time was spent
    // on a drag that really worked.
    EXPECT_EQ(QRect(window.Canvas()->Selection()->Selection()).left(), r.left() + 3 * moves);
    EXPECT_LT(perMove, 1000.0);
    window.hide();
}

} // namespace
