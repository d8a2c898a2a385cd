// The panorama viewer: view sizes, wheel and drag speeds, the vertical
// limit, easing back to idle, the settings file of the drag inversions and
// views of a picture whose colour encodes longitude and latitude.
#include "hdrpanoramaview.h"
#include "icontheme.h"

#include "gui_test_support.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The viewer's angles are in radians; the longitude test uses this for its quarter turn.
constexpr float kPi = 3.14159265f;

// An equirectangular 2:1 picture: red is the longitude (0 at the left edge,
// full at the right), green the latitude (0 at the top).
struct SLongitudePicture
{
    int w = 720, h = 360;
    // Must stay declared after w and h: members are initialised in the order of their declaration,
    // and the constructor sizes this buffer from both.
    std::vector<unsigned short> rgb;
    SLongitudePicture() : rgb(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
                // Scales the column to the full 16-bit range: column 0 gives 0, column 360 gives
                // 32813 and column 719 gives 65535. The long long factor keeps the product from
                // overflowing int in wide pictures.
                p[0] = static_cast<unsigned short>((x * 65535LL) / (w - 1));
                p[1] = static_cast<unsigned short>((y * 65535LL) / (h - 1));
                p[2] = 0x8000;
            }
    }
};

// Each test builds its own view over one shared picture. The settings test expects to start
// without a settings file, which the temporary home has to provide.
class PanoramaViewTest : public TestSupport::TemporaryHomeTest
{
protected:
    std::unique_ptr<HDRPanoramaView> make()
    {
        // A fixed rectangle of 400 x 300 keeps the view's size independent of the machine's real
        // screen.
        auto view = std::make_unique<HDRPanoramaView>(nullptr, QRect(0, 0, 400, 300));
        // The callback hands out a pointer into the fixture's own buffer and copies nothing. The
        // picture must therefore outlive the view, and its buffer must not be reallocated while
        // the view may still use the pointer.
        view->SetPictureSource([this](int* w, int* h) {
            *w = picture.w;
            *h = picture.h;
            return picture.rgb.data();
        });
        return view;
    }
    SLongitudePicture picture;
};

} // namespace

TEST(PanoramaViewSize, ViewSizesAreMultiplesOf32ThatFitTheScreen)
{
    struct Case
    {
        QRect screen;
        QSize view;
    };
    // 90 % of the width is rounded down to a multiple of 32, and the height is half of that: 1080
    // gives 972, then 960 x 480. For 3000 x 1000 the same factor would give 2688 x 1344, which is
    // too high; 0.65 gives 1950, then 1920 x 960.
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(1728, 864)},
        {QRect(0, 0, 1080, 1920), QSize(960, 480)},
        {QRect(0, 0, 2560, 1440), QSize(2304, 1152)},
        // A very wide screen: the factor drops to 0.65 before the height fits.
        {QRect(0, 0, 3000, 1000), QSize(1920, 960)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRPanoramaView::ViewSizeForScreen(c.screen), c.view) << c.screen.width() << "x" << c.screen.height();
}

TEST_F(PanoramaViewTest, WheelAndDragSetZoomTargetAndSpeeds)
{
    auto view = make();
    view->SetView(0.0f, 0.0f, 1.0f);
    // One wheel notch of 120 raises the target from 1.0 by 0.48. The two huge turns after it show
    // that the target is held between 0.5 and 5.
    view->wheelZoom(120);
    EXPECT_NEAR(view->ZoomTarget(), 1.48f, 1e-5f);
    view->wheelZoom(100000);
    EXPECT_FLOAT_EQ(view->ZoomTarget(), 5.0f);
    view->wheelZoom(-100000);
    EXPECT_FLOAT_EQ(view->ZoomTarget(), 0.5f);

    struct Case
    {
        float zoom;
        bool invertH, invertV;
        int dx, dy;
        float speedH, speedV;
    };
    // At zoom 1, 150 px sideways or 75 px vertically give a speed of 0.02, and a downward drag is
    // negative unless inverted. At zoom 4 the speeds are halved, so 300 px are needed for the same
    // 0.02.
    const Case cases[] = {
        {1.0f, false, false, 150, 0, 0.02f, 0.0f},
        {4.0f, false, false, 150, 0, 0.01f, 0.0f},
        {1.0f, true, false, 150, 0, -0.02f, 0.0f},
        {1.0f, false, false, 0, 75, 0.0f, -0.02f},
        {1.0f, false, true, 0, 75, 0.0f, 0.02f},
        {4.0f, false, false, -300, -150, -0.02f, 0.02f},
    };
    for (const Case& c : cases) {
        view->SetView(0.0f, 0.0f, c.zoom);
        view->HorizontalInvertButton()->setChecked(c.invertH);
        // setChecked does not emit clicked, so the handler is called by hand to pass the button's
        // state on to the view.
        view->mouseHorizontalInvertClicked();
        view->VertikalInvertButton()->setChecked(c.invertV);
        view->mouseVertikalInvertClicked();
        // The automatic turn is switched on again for each case, so that each drag has to prove
        // that it ends it, both in the view and on the button.
        view->AutoButton()->setChecked(true);
        view->autoClicked();
        view->cursorDrag(c.dx, c.dy);
        EXPECT_NEAR(view->SpeedH(), c.speedH, 1e-6f) << c.zoom << " " << c.dx;
        EXPECT_NEAR(view->SpeedV(), c.speedV, 1e-6f) << c.zoom << " " << c.dy;
        EXPECT_FALSE(view->IsAuto());
        EXPECT_FALSE(view->AutoButton()->isChecked());
    }
}

TEST_F(PanoramaViewTest, TheScrollAreaSendsOffsetsFromThePressPoint)
{
    auto view = make();
    panoviewQScrollArea* area = view->ScrollArea();
    QSignalSpy drags(area, &panoviewQScrollArea::cursorDrag);
    QSignalSpy wheels(area, &panoviewQScrollArea::wheelZoom);
    // Events go to the viewport, where a scroll area receives its mouse input. Qt reports a move
    // with no causing button and gives the held ones separately, hence the two button arguments.
    // sendEvent delivers at once, so the spies can be read straight after.
    const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), area->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(area->viewport(), &e);
    };
    send(QEvent::MouseMove, QPoint(50, 50), Qt::NoButton);
    EXPECT_EQ(drags.count(), 0) << "no drag without a button";
    send(QEvent::MouseButtonPress, QPoint(100, 80), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(90, 85), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(70, 90), Qt::LeftButton);
    ASSERT_EQ(drags.count(), 2);
    // The offset is press minus current position: 100 - 70 = 30 and 80 - 90 = -10. Counted from
    // the previous move it would be 20 and -5.
    EXPECT_EQ(drags.at(1).at(0).toInt(), 30) << "offset from the press, not the step";
    EXPECT_EQ(drags.at(1).at(1).toInt(), -10);
    QWheelEvent held(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::LeftButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &held);
    EXPECT_EQ(wheels.count(), 0) << "no zoom while the left button is held";
    // After the release the same wheel event must get through, which shows that only the held
    // button had stopped it.
    send(QEvent::MouseButtonRelease, QPoint(70, 90), Qt::NoButton);
    QWheelEvent free(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &free);
    ASSERT_EQ(wheels.count(), 1);
    EXPECT_EQ(wheels.at(0).at(0).toInt(), 120);
}

TEST_F(PanoramaViewTest, TheVerticalAngleStopsAtTheLimit)
{
    auto view = make();
    view->SetTimerInterval(30.0f);
    view->SetView(0.0f, 1.5f, 1.0f);
    // 7500 px are a hundred times the 75 px that give 0.02, hence 2 rad. One tick would carry the
    // angle from 1.5 to 3.5, so it has to be stopped at a quarter turn and the speed set to zero.
    view->cursorDrag(0, -7500); // 2 rad per 30 ms upwards
    view->calcView();
    EXPECT_FLOAT_EQ(view->AngleV(), 1.5707963f);
    EXPECT_FLOAT_EQ(view->SpeedV(), 0.0f);
    view->SetView(0.0f, -1.5f, 1.0f);
    view->cursorDrag(0, 7500);
    view->calcView();
    EXPECT_FLOAT_EQ(view->AngleV(), -1.5707963f);
    EXPECT_FLOAT_EQ(view->SpeedV(), 0.0f);
}

TEST_F(PanoramaViewTest, AfterAResetTheViewEasesBackToIdle)
{
    auto view = make();
    view->SetTimerInterval(30.0f);
    view->resetClicked();
    EXPECT_FALSE(view->IsIdle());
    // One tick of 30 ms: speeds lose 5 %, the zoom closes 10 % of its gap.
    view->calcView();
    // The reset starts with a speed of 0.003, an angle of -1.57 and a zoom of 1.3 heading for 1.0.
    // The angle moves by the full 0.003, so the step is taken before the speed is damped to
    // 0.00285; the zoom loses a tenth of 0.3.
    EXPECT_NEAR(view->SpeedH(), 0.003f * 0.95f, 1e-7f);
    EXPECT_NEAR(view->Zoom(), 1.3f - 0.03f, 1e-6f);
    EXPECT_NEAR(view->AngleH(), -1.57f + 0.003f, 1e-6f);
    int ticks = 1;
    // The bound of 1000 turns a view that never comes to rest into a failed check instead of an
    // endless loop.
    while (!view->IsIdle() && ticks < 1000) {
        view->calcView();
        ++ticks;
    }
    EXPECT_TRUE(view->IsIdle());
    EXPECT_GT(ticks, 20);
    EXPECT_LT(ticks, 200);
    EXPECT_LT(std::fabs(view->Zoom() - 1.0f), 0.01f);
    const int renders = view->RenderCount();
    // Each tick up to and including the one that reaches idle renders exactly once.
    EXPECT_EQ(renders, ticks);
    const float angle = view->AngleH();
    view->calcView();
    EXPECT_EQ(view->RenderCount(), renders) << "idle ticks render nothing";
    EXPECT_FLOAT_EQ(view->AngleH(), angle);
}

TEST_F(PanoramaViewTest, ViewsAQuarterTurnApartShowLongitudesAQuarterTurnApart)
{
    auto view = make();
    // Renders one view and turns the red of its centre pixel back into degrees. A step of one in
    // 8-bit red is about 1.4 degrees, which the tolerance of 3 degrees below allows for.
    const auto centreLongitude = [&](float angle) {
        view->SetView(angle, 0.0f, 1.0f);
        view->calcView();
        const QImage image = view->ViewLabel()->pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(view->ViewWidth(), view->ViewHeight()));
        const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
        EXPECT_NEAR(qGreen(c), 128, 4) << "the horizon is the picture's middle row";
        return qRed(c) / 255.0f * 360.0f;
    };
    const float at0 = centreLongitude(0.0f);
    const float at90 = centreLongitude(kPi / 2.0f);
    // Longitudes wrap at the picture's edge: 10 and 280 degrees differ by 270, but the shorter way
    // round is 90.
    float apart = std::fmod(std::fabs(at90 - at0), 360.0f);
    apart = std::min(apart, 360.0f - apart);
    EXPECT_NEAR(apart, 90.0f, 3.0f) << at0 << " / " << at90;
}

TEST_F(PanoramaViewTest, InversionButtonsAreKeptInTheSettingsFile)
{
    {
        auto view = make();
        EXPECT_FALSE(QFileInfo::exists(HDRPanoramaView::SettingsFilePath()));
        // exec blocks until the dialog ends, so the clicks are queued beforehand and run once its
        // event loop has started.
        QTimer::singleShot(0, view.get(), [&] {
            EXPECT_FALSE(view->VertikalInvertButton()->isChecked()) << "no file: both unchecked";
            EXPECT_FALSE(view->HorizontalInvertButton()->isChecked());
            QTest::mouseClick(view->HorizontalInvertButton(), Qt::LeftButton);
            QTest::mouseClick(view->ExitButton(), Qt::LeftButton);
        });
        EXPECT_EQ(view->exec(), QDialog::Rejected);
        EXPECT_EQ(view->Timer(), nullptr) << "finishing destroys the timer";
    }
    const QJsonObject ini = TestSupport::readIniWithPython(HDRPanoramaView::SettingsFilePath());
    const QJsonObject general = ini.value(QStringLiteral("General")).toObject();
    EXPECT_EQ(general.value(QStringLiteral("mousehorizontalinvert")).toString(), QStringLiteral("true"));
    EXPECT_EQ(general.value(QStringLiteral("mousevertikalinvert")).toString(), QStringLiteral("false"));

    // The first view is already destroyed by now, so the checked button can only come from the
    // file.
    auto again = make();
    QTimer::singleShot(0, again.get(), [&] {
        EXPECT_TRUE(again->HorizontalInvertButton()->isChecked());
        EXPECT_FALSE(again->VertikalInvertButton()->isChecked());
        // Loading must set the inversion itself and not just the look of the button.
        EXPECT_TRUE(again->IsHorizontalInverted());
        EXPECT_NE(again->Timer(), nullptr);
        EXPECT_GE(again->TimerInterval(), 1.0f);
        again->CloseControlled();
    });
    EXPECT_EQ(again->exec(), QDialog::Rejected);
}

// Under an X server: a photograph stretched to a 360-degree panorama, seen
// a little off its centre, saved for the documentation.
TEST_F(PanoramaViewTest, PhotoAsPanorama)
{
    const QString photoPath = qEnvironmentVariable("LUMETRA_VIEWS_PHOTO");
    if (photoPath.isEmpty())
        GTEST_SKIP() << "LUMETRA_VIEWS_PHOTO not set";
    // The pictures show their buttons as the program does.
    IconTheme::Install();
    QImage photo(photoPath);
    ASSERT_FALSE(photo.isNull()) << photoPath.toStdString();
    // The aspect ratio is dropped on purpose: the viewer's source here is a 2:1 picture covering
    // the full turn, whatever shape the photograph has.
    photo = photo.scaled(2400, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
    picture.w = photo.width();
    picture.h = photo.height();
    // The buffer is replaced before the view exists, so no pointer into the old one can be in use.
    picture.rgb.assign(size_t(picture.w) * picture.h * 3, 0);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x) {
            const QRgb c = photo.pixel(x, y);
            unsigned short* p = &picture.rgb[(size_t(y) * picture.w + x) * 3];
            // The factor 257 maps 8 bits onto the full 16-bit range, as 255 * 257 = 65535.
            p[0] = static_cast<unsigned short>(qRed(c) * 257);
            p[1] = static_cast<unsigned short>(qGreen(c) * 257);
            p[2] = static_cast<unsigned short>(qBlue(c) * 257);
        }
    auto view = std::make_unique<HDRPanoramaView>(nullptr, QRect(0, 0, 1000, 800));
    view->SetPictureSource([this](int* w, int* h) {
        *w = picture.w;
        *h = picture.h;
        return picture.rgb.data();
    });
    view->SetView(2.2f, -0.45f, 1.0f);
    view->show();
    // Set once more after showing, so that the saved picture does not depend on what opening does
    // to the angles.
    view->SetView(2.2f, -0.45f, 1.0f);
    view->calcView();
    QTest::qWait(100);
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    // Without a target folder the test still renders the view but saves nothing.
    if (!shots.isEmpty())
        ASSERT_TRUE(view->grab().save(shots + "/views-panorama.png"));
    view->CloseControlled();
}
