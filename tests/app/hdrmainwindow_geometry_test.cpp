// Geometry commands on a loaded picture: rotate, flip, mirror and the crop
// through the crop window, with the minimum-size enlargement, the filter-mode
// refusals and the commands without a picture.
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrpreviewlabel.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QDir>
#include <QProcess>

#include <memory>

namespace {

// Gives each test a window and a picture whose four corners differ in colour, so a four-letter
// string shows its orientation. The same string is taken from the master buffer and from the
// display, which catches a command that changes only one of them.
class GeometryTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        // Both hooks capture the fixture and are set before the window exists, so reports made
        // during construction are collected too. TearDown must clear them, since they are static
        // and would outlive the lists they write to.
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { infos << text; };
        HDRMainWindow::s_WarningReport = [this](const QString&, const QString& text) { warnings << text; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        HDRMainWindow::s_WarningReport = nullptr;
        // The tests set this hook themselves, some with a reference to a local variable, so it
        // must not survive the test.
        CCropWindow::s_RunHook = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    // Four quadrants of qw x qh: red, green / blue, white.
    void loadQuadrants(int qw, int qh)
    {
        const QString path = QDir(home()).filePath("quadrants.png");
        const QString size = QStringLiteral("%1x%2").arg(qw).arg(qh);
        // The parentheses are separate arguments without escaping because no shell is involved.
        // +append joins two tiles side by side and -append stacks the two rows, so 400 x 300 tiles
        // give an 800 x 600 picture.
        const int rc = QProcess::execute("convert", {"(", "-size", size, "xc:red", "xc:lime", "+append", ")", "(",
                                                     "-size", size, "xc:blue", "xc:white", "+append", ")", "-append",
                                                     "-depth", "16", path});
        ASSERT_EQ(rc, 0) << "ImageMagick convert is needed";
        window->loadImage(path);
        ASSERT_NE(window->m_pExposureSeries, nullptr);
        // The checks count on the picture keeping its size on loading. A picture with a short side
        // below 500 is enlarged, so callers choose tiles at least 250 high and wide.
        ASSERT_EQ(window->m_pExposureSeries->m_iWidth, 2 * qw);
        ASSERT_EQ(window->m_pExposureSeries->m_iHeight, 2 * qh);
    }

    // The colour of a 16-bit pixel as one letter: R, G, B, W, or ? for other.
    static char colour(const unsigned short* p)
    {
        // A channel counts as lit above the middle of the 16-bit range, so moderate changes by the
        // HDR step do not alter the letter.
        const bool r = p[0] > 32768, g = p[1] > 32768, b = p[2] > 32768;
        if (r && g && b)
            return 'W';
        if (r && !g && !b)
            return 'R';
        if (!r && g && !b)
            return 'G';
        if (!r && !g && b)
            return 'B';
        return '?';
    }
    // The corners of the master picture, top-left, top-right, bottom-left,
    // bottom-right.
    std::string masterCorners() const
    {
        const CExposure* m = window->m_pExposureSeries->m_pMaster;
        const int w = m->m_iWidth, h = m->m_iHeight;
        // The buffer holds three values per pixel and w * 3 per row, without padding. The cast
        // comes before the multiplication so that the offset is computed in size_t.
        auto at = [&](int x, int y) { return colour(m->m_pBuffer + (static_cast<size_t>(y) * w + x) * 3); };
        return {at(1, 1), at(w - 2, 1), at(1, h - 2), at(w - 2, h - 2)};
    }
    std::string shownCorners() const
    {
        const QImage shown = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
        auto at = [&](int x, int y) {
            const QRgb c = shown.pixel(x, y);
            // The shift brings 8-bit channels to the scale colour() expects: 255 becomes 65280 and
            // is lit, while 128 becomes exactly 32768 and is not.
            const unsigned short p[3] = {static_cast<unsigned short>(qRed(c) << 8),
                                         static_cast<unsigned short>(qGreen(c) << 8),
                                         static_cast<unsigned short>(qBlue(c) << 8)};
            return colour(p);
        };
        // The display may be scaled, so the corners are located by its own size and not by the
        // series'.
        const int w = shown.width(), h = shown.height();
        return {at(2, 2), at(w - 3, 2), at(2, h - 3), at(w - 3, h - 3)};
    }

    std::unique_ptr<HDRMainWindow> window;
    QStringList infos;
    QStringList warnings;
};

} // namespace

TEST_F(GeometryTest, RotateFlipAndMirrorTurnThePictureAndTheDisplay)
{
    struct Case
    {
        const char* name;
        void (HDRMainWindow::*command)();
        bool swapsSides;
        // Expected corners in the order of masterCorners(). For RotateRight the blue bottom-left
        // tile moves to the top left and red to the top right, with white and green below: BRWG.
        const char* corners;
    };
    // Before: red, green / blue, white.
    const Case cases[] = {
        {"RotateRight", &HDRMainWindow::RotateRight, true, "BRWG"},
        {"RotateLeft", &HDRMainWindow::RotateLeft, true, "GWRB"},
        {"Flip", &HDRMainWindow::Flip, false, "BWRG"},
        {"Mirror", &HDRMainWindow::Mirror, false, "GRWB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each command starts from a freshly loaded picture, so its result does not build on the
        // previous one.
        loadQuadrants(400, 300);
        ASSERT_EQ(masterCorners(), "RGBW");
        (window.get()->*c.command)();
        const CExposureSeries* series = window->m_pExposureSeries;
        EXPECT_EQ(series->m_iWidth, c.swapsSides ? 600 : 800);
        EXPECT_EQ(series->m_iHeight, c.swapsSides ? 800 : 600);
        EXPECT_EQ(masterCorners(), c.corners);
        // The HDR step ran again and the preview shows the turned result.
        const QSize shown = window->m_pImagePreview->PictureSize();
        // Only the orientation is compared, because the preview's size need not be that of the
        // series.
        EXPECT_EQ(shown.width() > shown.height(), !c.swapsSides);
        EXPECT_EQ(shownCorners(), c.corners);
        EXPECT_TRUE(infos.isEmpty());
    }
}

TEST_F(GeometryTest, TurningTwiceOrBackRestoresThePicture)
{
    loadQuadrants(300, 260);
    window->RotateRight();
    window->RotateLeft();
    EXPECT_EQ(masterCorners(), "RGBW");
    window->Mirror();
    window->Mirror();
    window->Flip();
    window->Flip();
    EXPECT_EQ(masterCorners(), "RGBW");
    // The width went from 600 to 520 and back, which the corner letters alone would not show.
    EXPECT_EQ(window->m_pExposureSeries->m_iWidth, 600);
}

TEST_F(GeometryTest, WithoutAPictureTheCommandsDoNothing)
{
    HDRMainWindow& w = *window;
    EXPECT_FALSE(w.printResultImageAct->isEnabled());
    EXPECT_FALSE(w.clipboardResultImageAct->isEnabled());
    bool cropWindowShown = false;
    // The assignment both records the call and returns true, so a crop window opened by mistake
    // would also count as accepted.
    CCropWindow::s_RunHook = [&](CCropWindow&) { return cropWindowShown = true; };
    w.RotateRight();
    w.RotateLeft();
    w.Flip();
    w.Mirror();
    w.OnImageCrop();
    w.geometryClicked();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(cropWindowShown);
    EXPECT_TRUE(infos.isEmpty());
    EXPECT_TRUE(warnings.isEmpty());
    SCropData data;
    // Starting from -1 shows that the outputs are written even when the result is -2: the fallback
    // rectangle runs from 0 to 500 both ways.
    int L = -1, R = -1, T = -1, B = -1;
    EXPECT_EQ(w.CalcCropRectCoordsFromCropData(&data, &L, &R, &T, &B), -2);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(R, 500);
    EXPECT_EQ(T, 0);
    EXPECT_EQ(B, 500);
}

TEST_F(GeometryTest, FilterModeRefusesCropAndRotationButFlipsAndMirrors)
{
    loadQuadrants(300, 260);
    // Setting this field is enough to put the window into filter mode; no hand-over file is
    // needed.
    window->m_sPluginType = QStringLiteral("FILTER");
    bool cropWindowShown = false;
    CCropWindow::s_RunHook = [&](CCropWindow&) { return cropWindowShown = true; };
    window->RotateRight();
    window->RotateLeft();
    window->OnImageCrop();
    // One refusal for each of the three commands, delivered through the load-error hook and not as
    // a warning.
    EXPECT_EQ(infos.size(), 3);
    for (const QString& text : infos)
        EXPECT_EQ(text, QStringLiteral("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."));
    EXPECT_FALSE(cropWindowShown);
    EXPECT_EQ(masterCorners(), "RGBW");
    window->Flip();
    window->Mirror();
    // Flip turns RGBW into BWRG, and Mirror then swaps left and right to WBGR. Neither changes the
    // picture's size, which is what the refusal is about.
    EXPECT_EQ(masterCorners(), "WBGR");
    EXPECT_EQ(infos.size(), 3);
}

TEST_F(GeometryTest, CropRectangleIsEnlargedToTheMinimumSize)
{
    // Only the series' full size is read: a series without pictures will do.
    auto* series = new CExposureSeries();
    // With 4096 pixels a step of 1/1024 is exactly 4 pixels, so 75 steps make 300 and 200 steps
    // make 800 without rounding.
    series->m_iWidth = 4096;
    series->m_iHeight = 4096;
    window->m_pExposureSeries = series;
    struct Case
    {
        const char* what;
        float left, top, right, bottom;
        // The result is 0 for an unchanged rectangle and -9 for an enlarged one. The edges are
        // listed left, right, top, bottom, unlike the input's left, top, right, bottom.
        int result, L, R, T, B;
    };
    // Edges in multiples of 1/1024, exact in single precision.
    const Case cases[] = {
        {"300 x 800 grows by 100 on each side", 0.5f, 0.125f, 0.5f + 75.0f / 1024, 0.125f + 200.0f / 1024, -9, 1948,
         2448, 512, 1312},
        {"at the left border it grows to the right only", 0.0f, 0.0f, 75.0f / 1024, 0.25f, -9, 0, 500, 0, 1024},
        {"large enough", 0.25f, 0.25f, 0.75f, 0.75f, 0, 1024, 3072, 1024, 3072},
        {"whole picture", 0.0f, 0.0f, 1.0f, 1.0f, 0, 0, 4096, 0, 4096},
    };
    for (const Case& c : cases) {
        SCropData data;
        data.rRectCropRel.Set(c.left, c.top, c.right, c.bottom);
        int L = 0, R = 0, T = 0, B = 0;
        // In the first case the edges 2048 and 2348 are 200 short of the 500 minimum and move out
        // by 100 each, to 1948 and 2448. At the left border nothing can go below 0, so the right
        // edge takes all 200 and ends at 500.
        EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&data, &L, &R, &T, &B), c.result) << c.what;
        EXPECT_EQ(L, c.L) << c.what;
        EXPECT_EQ(R, c.R) << c.what;
        EXPECT_EQ(T, c.T) << c.what;
        EXPECT_EQ(B, c.B) << c.what;
    }
    // The status label's size is the selection before enlargement.
    SCropData data;
    data.rRectCropRel.Set(0.5f, 0.125f, 0.5f + 75.0f / 1024, 0.125f + 200.0f / 1024);
    int W = 0, H = 0;
    window->CalcCropSizeInPixel(&data, &W, &H);
    EXPECT_EQ(W, 300);
    EXPECT_EQ(H, 800);

    // A picture narrower than the minimum keeps its full width and the loop
    // ends.
    series->m_iWidth = 400;
    // The selection covers pixels 100 to 200 of a width of 400. Growing to 500 is impossible, so
    // the result stops at both borders and still reports -9.
    data.rRectCropRel.Set(0.25f, 0.0f, 0.5f, 1.0f);
    int L = 0, R = 0;
    // The vertical outputs are passed as null, so the function has to accept callers that want
    // only one direction.
    EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&data, &L, &R, nullptr, nullptr), -9);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(R, 400);
}

TEST_F(GeometryTest, CropThroughTheCropWindowCutsTheSeries)
{
    loadQuadrants(600, 500);
    // The hook takes the place of the user: it writes the selection into the crop window's data
    // and returns true to accept it.
    CCropWindow::s_RunHook = [](CCropWindow& w) {
        EXPECT_EQ(w.Mode(), CCropWindow::eMODE_EXPOSURE_SERIES);
        w.m_sCropData.rRectCropRel.Set(0.25f, 0.25f, 0.75f, 0.75f);
        w.m_sCropData.strText = QStringLiteral("not handed out for the series");
        return true;
    };
    window->OnImageCrop();
    EXPECT_TRUE(warnings.isEmpty());
    const CExposureSeries* series = window->m_pExposureSeries;
    // Of 1200 x 1000 the selection keeps columns 300 to 900 and rows 250 to 750. The height of 500
    // just meets the minimum, so no warning is expected.
    EXPECT_EQ(series->m_iWidth, 600);
    EXPECT_EQ(series->m_iHeight, 500);
    EXPECT_EQ(series->m_pMaster->m_iWidth, 600);
    // The crop is centred on the point where the four tiles meet, so each corner keeps its colour.
    EXPECT_EQ(masterCorners(), "RGBW");
    EXPECT_EQ(shownCorners(), "RGBW");
    const QSize shown = window->m_pImagePreview->PictureSize();
    // Cross-multiplying checks the 6:5 ratio in whole numbers, whatever scale the preview uses.
    EXPECT_EQ(shown.width() * 5, shown.height() * 6);
    // The recalculation resets the crop window.
    EXPECT_EQ(window->m_pCropWindow->Data().rRectCropRel.Left(), 0.0f);
    EXPECT_EQ(window->m_pCropWindow->Data().rRectCropRel.Right(), 1.0f);
}

TEST_F(GeometryTest, ASmallCropIsEnlargedWithAWarningAndARejectedOneChangesNothing)
{
    loadQuadrants(600, 500);
    // Returning false stands for a cancelled dialog, after which the full width of 1200 must
    // remain.
    CCropWindow::s_RunHook = [](CCropWindow&) { return false; };
    window->OnImageCrop();
    EXPECT_EQ(window->m_pExposureSeries->m_iWidth, 1200);
    EXPECT_TRUE(warnings.isEmpty());

    // 240 x 200 around the centre becomes 500 x 500 around it.
    CCropWindow::s_RunHook = [](CCropWindow& w) {
        w.m_sCropData.rRectCropRel.Set(0.4f, 0.4f, 0.6f, 0.6f);
        return true;
    };
    window->OnImageCrop();
    // This must be an ASSERT, because the next check reads the first entry of the list.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0],
              QStringLiteral("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
    // The 240 columns gain 130 on each side and the 200 rows gain 150, giving about 350 to 850 and
    // 250 to 750. The tiles' meeting point at 600, 500 stays in the middle.
    EXPECT_EQ(window->m_pExposureSeries->m_iWidth, 500);
    EXPECT_EQ(window->m_pExposureSeries->m_iHeight, 500);
    EXPECT_EQ(masterCorners(), "RGBW");
}
