/*
 * Exercises HDRImagePreview against a fake host: zoom, fit, scrolling, the status row, tool bar
 * buttons and the overlays painted on the preview label. The fixture registers the host through
 * the static SetHost, then builds a tool bar and a preview, and takes them down in the opposite
 * order of need. Tests set fields of the host, act on the preview and read its child widgets. Some
 * also switch global engine modes through MP_UI functions and put those modes back to 0 before
 * they end.
 */
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "hdrslider.h"

#include "exposureseries.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

#include <memory>

#include "MP_settings.h"

namespace {

// Creates the application on the first call and returns the same one later. QApplication keeps
// using argc and argv after construction, so both are static. It is never deleted.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "test_docks";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Answers from plain fields that a test sets beforehand, and keeps the last radar position and the
// number of ChangePending calls. It doesn't delete the series; the fixture does.
class FakeHost : public IImagePreviewHost
{
public:
    bool PreviewModeFlag() const override { return previewMode; }
    bool RealTimeModeFlag() const override { return true; }
    CExposureSeries* Series() const override { return series; }
    QPixmap SourceImage() override { return source; }
    QPixmap ResultImage() override { return result; }
    QString ReplaceStyleSheetCodes(const QString& text) const override { return text; }
    void ChangePending() override { ++changes; }
    void UpdateRadarLabel(float x, float y) override
    {
        radarX = x;
        radarY = y;
    }
    bool PostProcessingDockVisible() const override { return postProcessingDockVisible; }
    bool previewMode = false;
    bool postProcessingDockVisible = false;
    CExposureSeries* series = nullptr;
    QPixmap source, result;
    int changes = 0;
    float radarX = -1, radarY = -1;
};

// A w x h pixmap whose pixel (x, y) has red x, green y and blue 7.
QPixmap gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The mask keeps a channel within 0 to 255: column 300 gives red 44. Up to 256 columns and
    // rows, the colour of a pixel tells its position.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 255, y & 255, 7));
    return QPixmap::fromImage(img);
}

// The application must exist before the fixture's pixmaps.
struct AppFirst
{
    AppFirst() { app(); }
};

// AppFirst is a base class because bases are constructed before members, and the member host
// already contains two pixmaps.
class PreviewTest : public ::testing::Test, private AppFirst
{
protected:
    void SetUp() override
    {
        app();
        // The settings are global, so each test starts from the static values and not from what
        // the previous one left.
        MP_ResetSettingsToStaticValues();
        // SetHost is static, which allows the host to be in place before the constructor of the
        // preview runs.
        HDRImagePreview::SetHost(&host);
        toolBar = std::make_unique<QToolBar>();
        preview = std::make_unique<HDRImagePreview>(nullptr, toolBar.get(), nullptr);
        preview->resize(806, 640);
        preview->show();
        QApplication::processEvents();
    }
    // The preview goes first, while its tool bar and host still exist. The host is then withdrawn,
    // because it is a member of this fixture and dies with it. Deleting a series that a test never
    // set does nothing.
    void TearDown() override
    {
        preview.reset();
        toolBar.reset();
        HDRImagePreview::SetHost(nullptr);
        delete host.series;
    }
    // Sends a move without buttons straight to the label. The point is in canvas coordinates, that
    // is pixels of the zoomed label and not of the picture. sendEvent returns after delivery, so
    // the status row can be read at once.
    void moveOver(QPoint canvasPoint)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(canvasPoint), QPointF(canvasPoint),
                         preview->m_pPreviewLabel->mapToGlobal(QPointF(canvasPoint)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(preview->m_pPreviewLabel, &move);
    }
    FakeHost host;
    std::unique_ptr<QToolBar> toolBar;
    std::unique_ptr<HDRImagePreview> preview;
};

} // namespace

TEST_F(PreviewTest, StartsEmptyAndShowsAPixmapAtActualSize)
{
    EXPECT_TRUE(preview->IsEmpty());
    EXPECT_EQ(preview->Zoom(), 100);
    EXPECT_EQ(g_pHDRImagePreview, preview.get());
    preview->SetPixmap(gradient(200, 100));
    EXPECT_FALSE(preview->IsEmpty());
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(200, 100));
    EXPECT_EQ(preview->m_pPreviewLabel->pixmap().size(), QSize(200, 100));
    preview->Clear();
    EXPECT_TRUE(preview->IsEmpty());
    EXPECT_TRUE(preview->m_pPreviewLabel->pixmap().isNull());
}

// The buttons go to the next fixed step, not by a fixed amount: 110 becomes 125 or 100. A wheel
// notch of 120 takes 100 to 110 or 90 but 5 only to 6, and half a notch leaves 50 as it is. Both
// ways stay within 5 and 1000.
TEST_F(PreviewTest, ZoomStepsWheelAndLimits)
{
    preview->SetPixmap(gradient(200, 100));
    struct Case {
        int from;
        void (HDRImagePreview::*step)();
        int to;
    };
    const Case steps[] = {{100, &HDRImagePreview::zoomInClicked, 125},  {100, &HDRImagePreview::zoomOutClicked, 75},
                          {110, &HDRImagePreview::zoomInClicked, 125},  {110, &HDRImagePreview::zoomOutClicked, 100},
                          {25, &HDRImagePreview::zoomOutClicked, 5},    {990, &HDRImagePreview::zoomInClicked, 1000},
                          {1000, &HDRImagePreview::zoomInClicked, 1000}};
    for (const Case& c : steps) {
        preview->m_pZoomSlider->SetValueInt(c.from);
        (preview.get()->*c.step)();
        EXPECT_EQ(preview->Zoom(), c.to) << "from " << c.from;
    }
    const struct {
        int from, delta, to;
    } wheel[] = {{100, 120, 110}, {100, -120, 90}, {5, -120, 5}, {5, 120, 6}, {1000, 120, 1000}, {50, 60, 50}};
    for (const auto& c : wheel) {
        preview->m_pZoomSlider->SetValueInt(c.from);
        preview->wheelZoom(c.delta, QPoint(0, 0));
        EXPECT_EQ(preview->Zoom(), c.to) << "from " << c.from << " delta " << c.delta;
    }
    // 250 % of 200 x 100 is 500 x 250.
    preview->m_pZoomSlider->SetValueInt(250);
    preview->resizeLabel(true);
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(500, 250));
}

// The width limits here, since 802 / 4000 = 0.2005 is just below 602 / 3000 = 0.2007. That gives
// 19.8, cut to 19, and 19 % of 4000 x 3000 is a label of 760 x 570.
TEST_F(PreviewTest, FitTakesNinetyNinePercentOfTheLimitingSideAndAnyZoomUnchecksIt)
{
    preview->SetPixmap(gradient(4000, 3000));
    preview->m_pScrollArea->resize(802, 602);
    preview->FitToScreen();
    EXPECT_EQ(preview->Zoom(), 19); // trunc(802 / 4000 * 99)
    EXPECT_TRUE(preview->m_pFitButton->isChecked());
    EXPECT_EQ(preview->m_pPreviewLabel->size(), QSize(760, 570));
    preview->zoomInClicked();
    EXPECT_FALSE(preview->m_pFitButton->isChecked());
    // Double click alternates between fit and actual size.
    preview->doubleClick();
    EXPECT_TRUE(preview->m_pFitButton->isChecked());
    preview->doubleClick();
    EXPECT_EQ(preview->Zoom(), 100);
    EXPECT_FALSE(preview->m_pFitButton->isChecked());
}

// A new picture of the same size keeps the position 37, while a wider one moves the bar to half
// its new maximum.
TEST_F(PreviewTest, SameSizedResultKeepsTheScrollPositionANewSizeIsCentred)
{
    preview->SetPixmap(gradient(2000, 1500));
    QScrollBar* hb = preview->m_pScrollArea->horizontalScrollBar();
    // Without enough room to scroll, the value 37 would be clamped and prove nothing.
    ASSERT_GT(hb->maximum(), 100);
    EXPECT_EQ(hb->value(), hb->maximum() / 2);
    hb->setValue(37);
    preview->SetPixmap(gradient(2000, 1500));
    EXPECT_EQ(hb->value(), 37);
    preview->SetPixmap(gradient(2400, 1500));
    EXPECT_EQ(hb->value(), hb->maximum() / 2);
}

// Follows the pointer from the canvas to the status row. The canvas point is divided by the zoom,
// and the gradient makes red and green equal to the resulting column and row.
TEST_F(PreviewTest, PointerReadoutMapsCanvasToPictureAndFillsTheStatusRow)
{
    // Without a series nothing is written.
    preview->SetPixmap(gradient(200, 100));
    moveOver(QPoint(10, 20));
    EXPECT_TRUE(preview->m_pStatusPositionLabel->text().isEmpty());

    // Deleted by TearDown.
    host.series = new CExposureSeries();
    host.series->m_iWidth = 4000;
    host.series->m_iHeight = 3000;
    host.series->m_iWidthPrev = 2000;
    host.series->m_iHeightPrev = 1500;
    auto* master = new CExposure();
    master->m_strFilePath = QStringLiteral("/pics/a.jpg");
    master->m_strCameraModel = QStringLiteral("Cam X");
    host.series->m_vecExposures.append(master);
    host.series->m_pMaster = master;

    // At 200 % the canvas point (40, 60) is pixmap pixel (20, 30).
    preview->m_pZoomSlider->SetValueInt(200);
    preview->resizeLabel(true);
    moveOver(QPoint(40, 60));
    EXPECT_EQ(preview->m_pStatusRedLabel->text(), "20");
    EXPECT_EQ(preview->m_pStatusGreenLabel->text(), "30");
    EXPECT_EQ(preview->m_pStatusBlueLabel->text(), "7");
    EXPECT_EQ(preview->m_pStatusImageLabel->text().toStdString(), "/pics/a.jpg - 4000x3000 Pixel (12.00 Abkürzung Megapixel)");
    EXPECT_EQ(preview->m_pStatusExifLabel->text().toStdString(), " - Cam X");
    EXPECT_EQ(preview->m_pStatusPositionLabel->text().toStdString(), "(20,30) -");
    EXPECT_TRUE(preview->m_pStatusColorLabel->styleSheet().contains("rgb(20, 30, 7)"));
    // The radar gets the centre of the pixel as a fraction of the full width: (20 + 0.5) / 4000.
    EXPECT_FLOAT_EQ(host.radarX, 20.5f / 4000.0f);

    // Preview mode: preview pixel (100, 50) of a half-size preview.
    host.previewMode = true;
    // The full picture is twice the preview's size, so 100 x 2 + 1 = 201 and 50 x 2 + 1 = 101.
    // Outside preview mode nothing is scaled or added, as the (20,30) above shows.
    preview->updateStatusBar(QPoint(100, 50), qRgb(1, 2, 3));
    EXPECT_EQ(preview->m_pStatusPositionLabel->text().toStdString(), "(201,101) -");
    preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(preview->m_pStatusPositionLabel->text().toStdString(), "(1,1) -");

    // Without an ISO value the text had no ISO part; now it stands before the camera model.
    master->m_iISOSpeedRatings = 200;
    preview->updateStatusBar(QPoint(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(preview->m_pStatusExifLabel->text().toStdString(), " - ISO 200 - Cam X");

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(preview->m_pPreviewLabel, &leave);
    EXPECT_TRUE(preview->m_pStatusImageLabel->text().isEmpty());
    EXPECT_TRUE(preview->m_pStatusPositionLabel->text().isEmpty());
    EXPECT_TRUE(preview->m_pStatusColorLabel->styleSheet().isEmpty());
}

// The ignore flag holds for one call: the first attempt to disable the button has no effect, the
// second one works. Enabling the button also tells the host once that a change is pending.
TEST_F(PreviewTest, RefreshButtonProtocolKeepsItEnabledAfterACancelledRun)
{
    preview->SetRefreshButtonEnabled(true);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
    EXPECT_EQ(host.changes, 1);
    preview->SetNextRefreshButtonEnabledIgnore(true);
    preview->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
    preview->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(preview->GetRefreshButtonEnabled());
}

// Source and result differ in size, so PictureSize tells which of them is shown.
TEST_F(PreviewTest, RightButtonShowsTheSourceWhileHeld)
{
    host.source = gradient(30, 30);
    host.result = gradient(60, 40);
    preview->SetPixmap(host.result);
    const QPointF p(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, p, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // Sent to the viewport, the child widget on which a scroll area receives its mouse events.
    QApplication::sendEvent(preview->m_pScrollArea->viewport(), &press);
    EXPECT_EQ(preview->PictureSize(), QSize(30, 30));
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, p, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(preview->m_pScrollArea->viewport(), &release);
    EXPECT_EQ(preview->PictureSize(), QSize(60, 40));
}

// One click sets the engine's limit mode to 1 and emits the signal once; DisableShowLimits resets
// the mode and unchecks the button, so the two can't disagree.
TEST_F(PreviewTest, ClippingButtonDrivesTheEngineLimitMode)
{
    // The tool bar is never shown here, so isVisible would be false for any button. isVisibleTo
    // reads the button's own state.
    EXPECT_FALSE(preview->m_pBorderPixelButton->isVisibleTo(toolBar.get()));
    preview->EnableShowLimits();
    int clicked = 0;
    QObject::connect(preview.get(), &HDRImagePreview::showLimitsClicked, [&] { ++clicked; });
    preview->m_pBorderPixelButton->click();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 1);
    EXPECT_EQ(clicked, 1);
    preview->DisableShowLimits();
    EXPECT_EQ(MP_UI_GetLimitPixelMode(), 0);
    EXPECT_FALSE(preview->m_pBorderPixelButton->isChecked());
}

// The first argument selects the caption: 1 for thumbnails, 2 for the gallery, while 3 leaves the
// first line empty. The others are the progress from 0 to 1 and the elapsed milliseconds. At
// progress 0 the time line is left out even after 500 ms, as the formula would divide by zero.
TEST_F(PreviewTest, ProgressCaptionsOfThumbnailAndGalleryProduction)
{
    QStringList lines = _QPreviewLabel::ProgressCaptions(2, 0.42f, 0.0f);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), "Galerie wird erstellt ...  42%");
    EXPECT_EQ(lines[1].toStdString(), ". . . . ESC zum abbrechen . . . .");
    lines = _QPreviewLabel::ProgressCaptions(1, 0.0f, 500.0f);
    ASSERT_EQ(lines.size(), 2) << "no time before the first progress report";
    EXPECT_EQ(lines[0].toStdString(), "Vorschaubilder werden erzeugt ...   0%");
    EXPECT_EQ(lines[1].toStdString(), "Bitte einen Moment Geduld");
    EXPECT_TRUE(_QPreviewLabel::ProgressCaptions(3, 0.5f, 0.0f)[0].isEmpty());
    // Remaining time = elapsed x 1.1 x (1 - p) / p; at p = 0.5 the elapsed
    // milliseconds below give 59.5 s, 119.2 s and 3.2 s.
    const struct
    {
        float ms;
        const char* text;
    } times[] = {{54090.9f, "1 Minute 0 Sekunden"}, {108363.6f, "2 Minuten 0 Sekunden"}, {2909.1f, "4 Sekunden"}};
    // With p = 0.5 the factor (1 - p) / p is 1, so 54090.9 ms x 1.1 gives 59.5 s. The time goes up
    // to the next whole second before it is split: 60 s reads as 1 minute 0 seconds, 119.2 s as 2
    // minutes 0 seconds and 3.2 s as 4 seconds.
    for (const auto& t : times) {
        lines = _QPreviewLabel::ProgressCaptions(2, 0.5f, t.ms);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[2].toStdString(), std::string("verbleibende Berechnungszeit: ") + t.text);
    }
}

// With display mode 1 the circle still needs the dock shown and a sufficient radius: 120 draws it,
// 0.5 doesn't.
TEST_F(PreviewTest, RadiusCircleOnlyWithThePostProcessingDockShown)
{
    preview->SetPixmap(gradient(600, 400));
    QApplication::processEvents();
    MP_UI_SetRadiusDisplayMode(1);
    MP_UI_SetActualRadiusSize(120.0f);
    // Paints the label into an image and counts pixels in the exact colour of the circle. The
    // gradient can't add any, because its blue is 7 everywhere.
    auto circlePixels = [&] {
        const QImage shot = preview->m_pPreviewLabel->grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += shot.pixel(x, y) == qRgb(224, 224, 224);
        return n;
    };
    host.postProcessingDockVisible = false;
    EXPECT_EQ(circlePixels(), 0);
    host.postProcessingDockVisible = true;
    EXPECT_GT(circlePixels(), 100);
    MP_UI_SetActualRadiusSize(0.5f);
    EXPECT_EQ(circlePixels(), 0);
    // The mode is global and would otherwise carry over into later painting.
    MP_UI_SetRadiusDisplayMode(0);
}

// In animation mode each paint moves the strip by one. The grab is the first paint after the
// switch, as no events are processed in between, so the offset is 1.
TEST_F(PreviewTest, FilmStripRunsAlongTheEdgesDuringASliderAnimation)
{
    preview->SetPixmap(gradient(600, 400));
    QApplication::processEvents();
    MP_UI_SetAnimMode(1);
    preview->SetDisplayText("Radius 12");
    const QImage shot = preview->m_pPreviewLabel->grab().toImage();
    // The strip's dark band covers the top and bottom rows of the picture.
    EXPECT_EQ(shot.pixel(3, 0), qRgb(16, 16, 16));
    EXPECT_EQ(shot.pixel(3, shot.height() - 1), qRgb(16, 16, 16));
    EXPECT_EQ(preview->m_pPreviewLabel->m_iFilmStripOffset, 1);
    MP_UI_SetAnimMode(0);
    // Called for the painting alone: a paint with the mode at 0 puts the offset back.
    preview->m_pPreviewLabel->grab();
    EXPECT_EQ(preview->m_pPreviewLabel->m_iFilmStripOffset, 0);
}
