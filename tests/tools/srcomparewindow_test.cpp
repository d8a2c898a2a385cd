// The super-resolution compare window: the view's translation limits,
// centring and navigator rule, panning by mouse, the magnifier's placement,
// side changes and edge shifts, the top bar's update flags and the results.
#include "srcomparewindow.h"
#include "icontheme.h"

#include "shortcuthelper.h"

#include "gui_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Original (dark) and processed (bright) pictures of given sizes.
struct SPictures
{
    int ow, oh, pw, ph;
    // Both buffers hold three 16-bit samples per pixel, row after row without padding. record()
    // hands out pointers into them, so they must neither be resized nor freed while a window still
    // uses the record.
    std::vector<unsigned short> original, processed;
    // The size_t cast comes before the first multiplication, so the whole product is computed in
    // size_t. One flat value per picture is enough, because the tests check geometry and never
    // picture content.
    SPictures(int ow_, int oh_, int pw_, int ph_)
        : ow(ow_), oh(oh_), pw(pw_), ph(ph_), original(size_t(ow_) * oh_ * 3, 0x2000),
          processed(size_t(pw_) * ph_ * 3, 0xE000)
    {
    }
    // The record only borrows the pixels. With a null title the window keeps its own caption,
    // "Compare view".
    MP_SRCOMPARE_DATA record(const char* title = nullptr) const
    {
        // The braces zero the record, so a member not set below is 0 or null instead of random.
        MP_SRCOMPARE_DATA d{};
        d.title = title;
        d.source = original.data();
        d.sourceWidth = ow;
        d.sourceHeight = oh;
        d.enlarged = processed.data();
        d.enlargedWidth = pw;
        d.enlargedHeight = ph;
        // The centre is relative to the picture, so 0.5 in both directions starts the view at the
        // middle whatever the size.
        d.centerX = 0.5f;
        d.centerY = 0.5f;
        return d;
    }
};

// Sends one left-button or move event to the widget directly and synchronously, so the state can
// be checked on the next line. p is in widget coordinates; buttons are those held after the event,
// which is why a release passes NoButton.
void sendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
{
    // A move is caused by no button, even during a drag; the held ones travel in buttons alone.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class SRCompareTest : public ::testing::Test
{
protected:
    // Qt needs an application object before the first widget is built.
    void SetUp() override { TestSupport::ensureApplication(); }

    // The window on a 1000 x 800 screen, opened without running modally.
    std::unique_ptr<CSRCompareWindow> open(const SPictures& pictures)
    {
        // The window does not copy what it is proved to need later, so callers declare the
        // pictures before the window and the window is destroyed first.
        auto window = std::make_unique<CSRCompareWindow>(nullptr, QRect(0, 0, 1000, 800));
        window->Init(pictures.record());
        // Show() would block until the window ends, so the steps are made by hand: data first,
        // then the controls and the view, then a plain show().
        window->TopControls()->Init();
        window->Image()->Init();
        window->show();
        return window;
    }
};

} // namespace

TEST_F(SRCompareTest, WindowSizeAndDefaults)
{
    // The window takes 85 per cent of each side of the screen: 1920 x 0.85 = 1632 and 1080 x 0.85
    // = 918.
    EXPECT_EQ(CSRCompareWindow::WindowSizeForScreen(QRect(0, 0, 1920, 1080)), QSize(1632, 918));
    SPictures pictures(100, 75, 400, 300);
    auto window = open(pictures);
    // The same rule on the fixture's screen: 1000 x 0.85 = 850 and 800 x 0.85 = 680. Later tests
    // rely on this size when they expect a picture to fit or not.
    EXPECT_EQ(window->size(), QSize(850, 680));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Compare view"));
    EXPECT_EQ(window->TopControls()->GetDisplayMode(), CSuRe_TopControls::eDM_SPLIT_ORIGINAL_LEFT);
    EXPECT_TRUE(window->TopControls()->DisplayModeButton(1)->isChecked());
    EXPECT_FALSE(window->TopControls()->ZoomButton()->isChecked());
    // The magnifier starts switched off, and its mode buttons can be used only while it is on.
    EXPECT_FALSE(window->TopControls()->ZoomModeButton(0)->isEnabled());
    EXPECT_TRUE(window->PageControls()->DiscardButton()->isHidden());
    EXPECT_EQ(window->InfoArea()->LeftText()->text(), window->OriginalCaption());
    EXPECT_EQ(window->InfoArea()->RightText()->text(), window->ResultCaption());
}

TEST_F(SRCompareTest, SmallPictureInTheSplitTypeMovesUntilAnEdgeReachesTheDivider)
{
    SPictures pictures(100, 75, 400, 300);
    auto window = open(pictures);
    CSuRe_Image* view = window->Image();
    const QRect frame = view->FrameRect();
    // The expected numbers below hold only if the 800 x 300 view fits into the frame; a smaller
    // frame would cut it, so the test stops here.
    ASSERT_GT(frame.width(), 800);
    ASSERT_GT(frame.height(), 300);
    // The view is twice the picture's width so that any column can reach the divider.
    EXPECT_EQ(view->ViewRect(), QRect(0, 0, 800, 300));
    EXPECT_EQ(view->PictureRect(), QRect(0, 0, 400, 300));
    // The translation runs from 0 to the view's width less the picture's width, 800 - 400 = 400.
    // The view is as high as the picture, so the vertical range is 0 to 0.
    const CSuRe_Image::STranslationLimit limit = view->PicTranslationLimit();
    EXPECT_EQ(limit.minX, 0);
    EXPECT_EQ(limit.maxX, 400);
    EXPECT_EQ(limit.minY, 0);
    EXPECT_EQ(limit.maxY, 0) << "no vertical movement";
    // Centred: the picture's middle column under the divider.
    EXPECT_EQ(view->Translation(), QPoint(200, 0));
    // The whole picture is visible, so there is nothing to navigate and the button is disabled as
    // well.
    EXPECT_FALSE(view->IsRadarUseful());
    EXPECT_FALSE(window->TopControls()->RadarButton()->isEnabled());
    EXPECT_FALSE(view->ViewImage().isNull());
    EXPECT_EQ(view->ViewImage().size(), QSize(400, 300)) << "one output pixel per picture pixel";

    struct Case
    {
        QPointF centre;
        QPoint translation;
        QPointF stored;
    };
    // The horizontal translation is 400 - centre x 400, so 0.25 gives 300. A centre of 1.0 would
    // lie one column past the picture; it is held to 399/400 and gives 1. Values far outside, such
    // as -3 and 9, end at the same limits. Vertically only 0.5 is possible.
    const Case cases[] = {
        {{0.0, 0.5}, {400, 0}, {0.0, 0.5}},     // left edge at the divider
        {{1.0, 0.5}, {1, 0}, {399.0 / 400, 0.5}}, // last column under the divider
        {{0.25, 0.0}, {300, 0}, {0.25, 0.5}},  // vertically the stored centre follows the clamp
        {{-3.0, 9.0}, {400, 0}, {0.0, 0.5}},
    };
    for (const Case& c : cases) {
        view->SetPicCenterPos(c.centre);
        EXPECT_EQ(view->Translation(), c.translation) << c.centre.x();
        // The stored centre has to be the clamped one; otherwise the next pan would start from a
        // place the view never showed.
        EXPECT_NEAR(view->Center().x(), c.stored.x(), 1e-9) << c.centre.x();
        EXPECT_NEAR(view->Center().y(), c.stored.y(), 1e-9) << c.centre.x();
    }
}

TEST_F(SRCompareTest, SideBySideWithAWideFrameDoesNotPanHorizontally)
{
    SPictures pictures(100, 75, 300, 200);
    auto window = open(pictures);
    // A press without a release is enough, since the mode buttons switch when the mouse goes down.
    QTest::mousePress(window->TopControls()->DisplayModeButton(3), Qt::LeftButton);
    CSuRe_Image* view = window->Image();
    // Both halves show the full 300 columns, so the combined picture is 2 x 300 = 600 wide and
    // still fits into the frame.
    EXPECT_EQ(view->PictureRect(), QRect(0, 0, 600, 200));
    EXPECT_EQ(view->ViewRect(), QRect(0, 0, 600, 200));
    const CSuRe_Image::STranslationLimit limit = view->PicTranslationLimit();
    EXPECT_EQ(limit.minX, 0);
    EXPECT_EQ(limit.maxX, 0);
    EXPECT_EQ(view->Translation(), QPoint(0, 0));
    // The halves cover columns 0 to 299 and 300 to 599, so 299 is the last column of the left one.
    EXPECT_EQ(window->Data().divider, 299) << "the boundary between the halves in the middle";
    EXPECT_FALSE(view->IsRadarUseful());
}

TEST_F(SRCompareTest, LargePictureGetsTheNavigatorAndPansOnePixelPerPixel)
{
    // At one output pixel per picture pixel, 2000 x 1600 is far larger than the 850 x 680 window
    // in both directions.
    SPictures pictures(500, 400, 2000, 1600);
    auto window = open(pictures);
    CSuRe_Image* view = window->Image();
    EXPECT_TRUE(view->IsRadarUseful()) << "less than 95 per cent visible";
    EXPECT_TRUE(window->TopControls()->RadarButton()->isEnabled());
    EXPECT_TRUE(view->ShowRadar());
    EXPECT_FALSE(view->RadarImage().isNull());
    // Split mode 1 shows the original on the left: the navigator sits bottom left.
    EXPECT_EQ(view->RadarImageRect().left(), 42);
    // The frame adds a border of 6 pixels on every side, so it starts at 42 - 6 = 36.
    EXPECT_EQ(view->RadarFrame(), view->RadarImageRect().adjusted(-6, -6, 6, 6));

    const QPoint before = view->Translation();
    const QPointF centre = view->Center();
    // DrawRect() is relative to the drawing origin; adding this offset turns it into widget
    // coordinates, which the mouse events need.
    const QPoint D = view->ImageDrawTranslation();
    const QPoint start = D + view->DrawRect().center() + QPoint(100, -50);
    // A press on the navigator would start drag mode 2 instead of a pan, and the checks below
    // would test the wrong path.
    ASSERT_FALSE(view->IsHittingRadar(start));
    sendMouse(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The drag modes seen here are 0 for none, 1 for panning the picture and 2 for dragging in the
    // navigator.
    EXPECT_EQ(view->DragMode(), 1u);
    sendMouse(view, QEvent::MouseMove, start + QPoint(10, 7), Qt::LeftButton);
    EXPECT_EQ(view->Translation(), before + QPoint(10, 7)) << "the picture follows the mouse";
    // Translation and centre run in opposite directions: 10 pixels to the right lower the centre
    // by 10 / 2000 = 0.005, and 7 pixels down lower it by 7 / 1600.
    EXPECT_NEAR(view->Center().x(), centre.x() - 10.0 / 2000, 1e-9);
    EXPECT_NEAR(view->Center().y(), centre.y() - 7.0 / 1600, 1e-9);
    sendMouse(view, QEvent::MouseButtonRelease, start + QPoint(10, 7), Qt::NoButton);
    EXPECT_EQ(view->DragMode(), 0u);

    // A click on the navigator picture centres there; its border does nothing.
    const QRect radar = view->RadarImageRect();
    sendMouse(view, QEvent::MouseButtonPress, radar.topLeft() + QPoint(radar.width() / 4, radar.height() / 2),
              Qt::LeftButton);
    // The tolerance covers the whole-pixel position of the click, because one navigator pixel
    // stands for several picture pixels.
    EXPECT_NEAR(view->Center().x(), 0.25, 0.01);
    EXPECT_EQ(view->DragMode(), 2u);
    sendMouse(view, QEvent::MouseButtonRelease, radar.topLeft(), Qt::NoButton);
    const QPointF atRadar = view->Center();
    // Three pixels in from the frame's corner is still within the 6-pixel border, so the press
    // hits the frame but not the navigator picture.
    sendMouse(view, QEvent::MouseButtonPress, view->RadarFrame().topLeft() + QPoint(3, 3), Qt::LeftButton);
    EXPECT_EQ(view->DragMode(), 0u);
    EXPECT_EQ(view->Center(), atRadar);
    sendMouse(view, QEvent::MouseButtonRelease, view->RadarFrame().topLeft() + QPoint(3, 3), Qt::NoButton);
    // A double click on the navigator does not re-centre, elsewhere it does.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, radar.center());
    EXPECT_NE(view->Center().x(), 0.5);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_NEAR(view->Center().x(), 0.5, 1e-3);
    EXPECT_NEAR(view->Center().y(), 0.5, 1e-3);
}

TEST_F(SRCompareTest, TopBarFlagsAndCaptions)
{
    SPictures pictures(100, 75, 400, 300);
    auto window = open(pictures);
    CSuRe_TopControls* top = window->TopControls();
    // The spy is attached after the window is open, so signals sent while opening are not counted.
    QSignalSpy flags(top, &CSuRe_TopControls::SigUpdate);
    struct Case
    {
        int mode;
        quint32 flags;
        bool resultLeft;
    };
    // The order matters, because the flags depend on the mode before. The window starts in mode 1.
    // Changes within 0 and 1 or within 2 and 3 only swap the sides and send 16; going from 1 to 3
    // or from 2 to 1 crosses between the pairs and sends 18, which is 16 + 2.
    const Case cases[] = {{0, 16, true}, {1, 16, false}, {3, 18, false}, {2, 16, true}, {1, 18, false}};
    for (const Case& c : cases) {
        QTest::mousePress(top->DisplayModeButton(c.mode), Qt::LeftButton);
        QTest::mouseRelease(top->DisplayModeButton(c.mode), Qt::LeftButton);
        ASSERT_FALSE(flags.isEmpty());
        EXPECT_EQ(flags.takeLast().at(0).toUInt(), c.flags) << c.mode;
        EXPECT_TRUE(top->DisplayModeButton(c.mode)->isChecked());
        // The captions have to swap together with the pictures: modes 0 and 2 put the result on
        // the left, 1 and 3 the original.
        EXPECT_EQ(window->InfoArea()->LeftText()->text(),
                  c.resultLeft ? window->ResultCaption() : window->OriginalCaption())
            << c.mode;
    }
    flags.clear();
    top->ZoomButton()->click();
    // Switching on sends 192, which is 128 + 64, while switching off further down sends 1. Taking
    // the entry out also leaves the spy empty for the mode check that follows.
    EXPECT_EQ(flags.takeLast().at(0).toUInt(), 192u);
    EXPECT_TRUE(top->ZoomModeButton(1)->isEnabled());
    QTest::mousePress(top->ZoomModeButton(1), Qt::LeftButton);
    EXPECT_EQ(top->GetZoomMode(), 1);
    EXPECT_TRUE(flags.isEmpty()) << "the magnifier mode shows at the next placement";
    top->ZoomButton()->click();
    EXPECT_EQ(flags.takeLast().at(0).toUInt(), 1u);
    EXPECT_FALSE(top->ZoomModeButton(1)->isEnabled());

    // The shipped shortcut file's "toggleZoom" toggles the magnifier.
    CShortcutHelper helper(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/shortcuts.ini"));
    window->CreateShortcuts(&helper);
    const QList<QShortcut*> shortcuts = top->findChildren<QShortcut*>();
    // front() on an empty list is undefined, so the test must stop here if no shortcut was
    // created.
    ASSERT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(shortcuts.front()->key(), QKeySequence(QStringLiteral("Z")));
    // Emitting the signal replaces the key press, which would need an active window. The magnifier
    // was off before, so this toggle switches it on.
    emit shortcuts.front()->activated();
    EXPECT_TRUE(top->IsZoomOn());
    EXPECT_EQ(flags.takeLast().at(0).toUInt(), 192u);
}

TEST_F(SRCompareTest, MagnifierFollowsTheMouseAndHidesWhileDragging)
{
    SPictures pictures(500, 400, 2000, 1600);
    auto window = open(pictures);
    CSuRe_Image* view = window->Image();
    window->TopControls()->ZoomButton()->click();
    // The magnifier's picture is a fifth of the frame in each direction, rounded; the border comes
    // on top of that.
    const QSize Z = view->ZoomSize().size();
    EXPECT_EQ(Z, QSize(qRound(view->FrameRect().width() * 0.2), qRound(view->FrameRect().height() * 0.2)));
    const QPoint D = view->ImageDrawTranslation();
    const QPoint p = D + view->DrawRect().center() + QPoint(-120, -60);
    // No button is held, so this is a hover and not a pan.
    sendMouse(view, QEvent::MouseMove, p, Qt::NoButton);
    EXPECT_TRUE(view->IsZoomVisible());
    // Mode 0: centred on the mouse, a 6-pixel border round the picture.
    EXPECT_EQ(view->ZoomFrame().size(), Z + QSize(12, 12));
    EXPECT_EQ(view->ZoomFrame().topLeft(), p - QPoint((Z.width() + 12) / 2, (Z.height() + 12) / 2));
    EXPECT_FALSE(view->ZoomImage().isNull());
    // In the split type the magnifier is divided too, with its separator at its own middle column.
    EXPECT_EQ(view->ZoomSeparator(), (Z.width() - 1) / 2);
    // The source is a third of the magnifier's size.
    EXPECT_NEAR(view->ZoomSource().width() * 2000, qRound(Z.width() / 3.0) - 1, 1.0);

    // A drag hides it while it lasts; the release places it again.
    sendMouse(view, QEvent::MouseButtonPress, p, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, p + QPoint(5, 0), Qt::LeftButton);
    EXPECT_EQ(view->DragMode(), 1u);
    // grab() paints the widget at this moment, so the image records what a user sees during the
    // drag.
    const QImage during = view->grab().toImage();
    sendMouse(view, QEvent::MouseButtonRelease, p + QPoint(5, 0), Qt::NoButton);
    EXPECT_TRUE(view->IsZoomVisible());
    const QImage after = view->grab().toImage();
    // Two pixels in from the corner lies on the 6-pixel border. Both pictures have one flat
    // colour, so the 5-pixel pan cannot cause a difference there; only the painted frame can.
    const QPoint inside = view->ZoomFrame().topLeft() + QPoint(2, 2);
    EXPECT_NE(during.pixel(inside), after.pixel(inside)) << "the frame is painted only after the drag";

    // Over the navigator the magnifier disappears.
    sendMouse(view, QEvent::MouseMove, view->RadarImageRect().center(), Qt::NoButton);
    EXPECT_FALSE(view->IsZoomVisible());
}

TEST_F(SRCompareTest, MagnifierBesideTheMouseChangesSidesNearTheEdges)
{
    SPictures pictures(500, 400, 2000, 1600);
    auto window = open(pictures);
    CSuRe_Image* view = window->Image();
    window->TopControls()->ZoomButton()->click();
    QTest::mousePress(window->TopControls()->ZoomModeButton(1), Qt::LeftButton);
    // 6 pixels of border on each side make the frame 12 pixels wider and higher than the magnified
    // picture.
    const QSize frame = view->ZoomSize().size() + QSize(12, 12);
    const QRect draw = view->DrawRect().translated(view->ImageDrawTranslation());
    // The height stays the same in all cases, so only the horizontal side can change.
    const int y = draw.top() + 150;
    struct Case
    {
        int x;
        int sideX;
    };
    // Right of the mouse until the right edge comes near, then left of it
    // until the left edge comes near.
    const int right = view->rect().right();
    // The side is remembered, so the cases must run in this order. In the second the frame would
    // end about 20 pixels before the right edge and goes left. In the middle there is room on both
    // sides, yet it stays left. In the last it would start 20 pixels from the picture's left edge
    // and goes right again.
    const Case cases[] = {
        {draw.left() + frame.width() + 60, 1},
        {right - frame.width() - 40, -1},
        {draw.left() + draw.width() / 2, -1},
        {draw.left() + frame.width() + 40, 1},
    };
    for (const Case& c : cases) {
        sendMouse(view, QEvent::MouseMove, QPoint(c.x, y), Qt::NoButton);
        ASSERT_TRUE(view->IsZoomVisible()) << c.x;
        EXPECT_EQ(view->ZoomSideX(), c.sideX) << c.x;
        // The gap to the mouse is 20 pixels on either side. QRect::right() is the last column
        // inside the rectangle, hence the + 1.
        if (c.sideX > 0)
            EXPECT_EQ(view->ZoomFrame().left(), c.x + 20);
        else
            EXPECT_EQ(view->ZoomFrame().right() + 1, c.x - 20);
        EXPECT_EQ(view->ZoomFrame().top(), y + 20);
    }
}

TEST_F(SRCompareTest, MagnifierShiftsItsContentAtThePictureEdges)
{
    // A picture smaller than the frame: its edges lie inside the view.
    SPictures pictures(100, 75, 400, 300);
    auto window = open(pictures);
    CSuRe_Image* view = window->Image();
    window->TopControls()->ZoomButton()->click();
    view->SetPicCenterPos(QPointF(0.0, 0.5)); // left edge at the divider
    // The update comes before DrawRect() is read, so that the rectangle belongs to the new centre.
    window->Update(16);
    const QRect draw = view->DrawRect().translated(view->ImageDrawTranslation());
    const QSize Z = view->ZoomSize().size();
    // The magnifier enlarges three times, so this is the number of picture columns it shows.
    const int sw = qRound(Z.width() / 3.0);
    // Five pixels right of the picture's left edge, near its top.
    const QPoint p(draw.left() + 5, draw.top() + 4);
    sendMouse(view, QEvent::MouseMove, p, Qt::NoButton);
    ASSERT_TRUE(view->IsZoomVisible());
    // The first column wanted lies left of the picture, and a negative value counts the missing
    // ones. With a magnifier 168 wide, sw is 56 and sx is 5 - 28 = -23: the content starts 69
    // pixels further right and is 3 x 33 = 99 wide.
    const int sx = 5 - qRound(sw / 2.0);
    // Without a real cut at the edge the expectations below would prove nothing.
    ASSERT_LT(sx, 0);
    const int sh = qRound(Z.height() / 3.0);
    const int sy = 4 - qRound(sh / 2.0);
    ASSERT_LT(sy, 0);
    EXPECT_EQ(view->ZoomDraw().topLeft(), view->ZoomFrame().topLeft() + QPoint(-3 * sx, -3 * sy))
        << "cut at the left and top edges, the content moves right and down";
    EXPECT_EQ(view->ZoomDraw().width(), 3 * (sw + sx));
    // The source is cut to the picture, so it begins exactly at the picture's corner.
    EXPECT_DOUBLE_EQ(view->ZoomSource().x(), 0.0);
    EXPECT_DOUBLE_EQ(view->ZoomSource().y(), 0.0);
    // Leaving the widget hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_FALSE(view->IsZoomVisible());
}

TEST_F(SRCompareTest, EscapeReturnsOneAcceptZeroAndTheProgramTwo)
{
    SPictures pictures(100, 75, 400, 300);
    CSRCompareWindow window(nullptr, QRect(0, 0, 1000, 800));
    const MP_SRCOMPARE_DATA record = pictures.record("Vergleichsansicht");
    // Show() blocks, so the key press is queued beforehand and runs once the window's own event
    // loop has started.
    QTimer::singleShot(0, &window, [&] { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(window.Show(record), 1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vergleichsansicht"));
    EXPECT_TRUE(window.Image()->ViewImage().isNull()) << "the buffers are freed after the window ends";
    // The same window is shown again, so Show() has to load the data anew after the first run
    // freed its buffers.
    QTimer::singleShot(0, &window, [&] { window.PageControls()->AcceptButton()->click(); });
    EXPECT_EQ(window.Show(record), 0);
    QTimer::singleShot(0, &window, [&] { window.CloseControlled(); });
    EXPECT_EQ(window.Show(record), 2);
}

TEST_F(SRCompareTest, AMissingPictureShowsOnlyTheBackground)
{
    SPictures pictures(100, 75, 400, 300);
    MP_SRCOMPARE_DATA record = pictures.record();
    // The sizes stay set and the processed picture stays valid; the null pointer alone must stop
    // the view from building an image.
    record.source = nullptr;
    CSRCompareWindow window(nullptr, QRect(0, 0, 1000, 800));
    window.Init(record);
    window.show();
    EXPECT_TRUE(window.Image()->ViewImage().isNull());
    // grab() forces a paint, which must get by without a picture.
    EXPECT_FALSE(window.Image()->grab().isNull());
}

// Under an X server: a photograph against its half-size original with the
// navigator and the magnifier beside the mouse, saved for the documentation.
TEST_F(SRCompareTest, PhotoWithNavigatorAndMagnifier)
{
    const QString photoPath = qEnvironmentVariable("LUMETRA_VIEWS_PHOTO");
    if (photoPath.isEmpty())
        GTEST_SKIP() << "LUMETRA_VIEWS_PHOTO not set";
    // The pictures show their buttons as the program does.
    IconTheme::Install();
    const QImage photo = QImage(photoPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(photo.isNull()) << photoPath.toStdString();
    // The fast transformation picks existing pixels instead of averaging them, so the half-size
    // original stays visibly coarser than the photograph.
    const QImage half = photo.scaled(photo.size() / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto toRgb48 = [](const QImage& image) {
        std::vector<unsigned short> rgb(size_t(image.width()) * image.height() * 3);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                unsigned short* p = &rgb[(size_t(y) * image.width() + x) * 3];
                // A factor of 257 spreads 8 bits over the full 16-bit range: 0 stays 0, 128
                // becomes 32896 and 255 becomes 65535.
                p[0] = static_cast<unsigned short>(qRed(c) * 257);
                p[1] = static_cast<unsigned short>(qGreen(c) * 257);
                p[2] = static_cast<unsigned short>(qBlue(c) * 257);
            }
        return rgb;
    };
    SPictures pictures(half.width(), half.height(), photo.width(), photo.height());
    // Both buffers are replaced before record() is called, since the record would otherwise point
    // at the old storage.
    pictures.original = toRgb48(half);
    pictures.processed = toRgb48(photo);
    auto window = std::make_unique<CSRCompareWindow>(nullptr, QRect(0, 0, 1280, 1024));
    window->Init(pictures.record("Vergleichsansicht"));
    window->TopControls()->Init();
    window->Image()->Init();
    window->show();
    // The wait runs the event loop, so that the window is laid out and painted before positions
    // are read from it.
    QTest::qWait(100);
    window->TopControls()->ZoomButton()->click();
    QTest::mousePress(window->TopControls()->ZoomModeButton(1), Qt::LeftButton);
    CSuRe_Image* view = window->Image();
    // A point right of the middle and above it, away from the navigator at the bottom left.
    const QPoint p = view->ImageDrawTranslation() + view->DrawRect().center() + QPoint(40, -90);
    sendMouse(view, QEvent::MouseMove, p, Qt::NoButton);
    QTest::qWait(100);
    ASSERT_TRUE(view->IsZoomVisible());
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    // Without a target directory the test still checks the magnifier and just saves nothing.
    if (!shots.isEmpty())
        ASSERT_TRUE(window->grab().save(shots + "/views-sr-compare.png"));
}
