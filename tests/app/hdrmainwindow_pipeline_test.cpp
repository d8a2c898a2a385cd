/*
 * Drives a real main window along the path of a picture: loading builds an exposure series, the
 * post-processing chain turns it into a result, and the preview and the save take that result.
 * Each test makes its own input with ImageMagick, calls the window's methods or presses its
 * buttons, and reads the outcome from the window's members or from files on disk. The checks
 * directly follow the call, so loading, recalculating and saving have to be finished when it
 * returns. Messages collect in one list until a test clears it. Settings held outside the window
 * are put back by the test that changes them.
 */
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "GUI_SpinBox.h"

#include "input_test_support.h"
#include "png_header_fixture.h"
#include "window_test_support.h"

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace {

class PipelineTest : public AppTest::WindowTest
{
protected:
    // A picture made by ImageMagick: left half red, right half blue.
    QString makePicture(const QString& name, const QString& size)
    {
        // The file goes below the home folder, which is also where the tests write their damaged
        // and saved files.
        const QString path = QDir(home()).filePath(name);
        // The size is that of one half: two canvases are joined side by side, so "320x600" gives a
        // picture of 640 x 600. The call blocks until convert ends, and a convert that cannot be
        // started gives a negative code, which also ends in the empty string the callers assert
        // on.
        const int rc = QProcess::execute("convert", {"-size", size, "xc:red", "-size", size, "xc:blue", "+append",
                                                     "-depth", "16", path});
        return rc == 0 ? path : QString();
    }
    QString home() const { return QDir::homePath(); }
};

} // namespace

TEST_F(PipelineTest, OpeningAFileBuildsTheSeriesAndShowsTheProcessedResult)
{
    const QString path = makePicture("two colours.tif", "320x600");
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(w.loadImageAct->isEnabled());
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(w.m_pExposureSeries->m_vecExposures.size(), 1);
    // Twice the 320 passed to makePicture, since the halves stand side by side.
    EXPECT_EQ(w.m_pExposureSeries->m_iWidth, 640);
    EXPECT_EQ(w.m_pExposureSeries->m_iHeight, 600);
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, path);

    // The first calculation ran and its result is in the preview.
    ASSERT_NE(w.m_pCurrentPostProcessing, nullptr);
    EXPECT_FALSE(w.m_pImagePreview->IsEmpty());
    EXPECT_FALSE(w.m_pImagePreview->isHidden());
    const QSize result = CPostProcessing::GetBufferSize();
    // The preview reports the size of the post-processing buffer, which need not be the size of
    // the file.
    EXPECT_EQ(w.m_pImagePreview->PictureSize(), result);
    const QImage shown = w.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // Sampled a few columns in from the outer edges at half height, far from the seam in the
    // middle, where scaling could mix red and blue.
    EXPECT_EQ(shown.pixel(2, shown.height() / 2), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() / 2), qRgb(0, 0, 255));
    EXPECT_TRUE(w.postProcessingAct->isEnabled());
    EXPECT_TRUE(w.m_sLastLoadError.isEmpty());
}

TEST_F(PipelineTest, ACorruptFileIsReportedAndKeepsThePreviousPicture)
{
    const QString good = makePicture("good.png", "300x520");
    ASSERT_FALSE(good.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(good);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // Kept to compare the pointer itself later: a failed load must leave the very same series
    // object in place, not build an equal one.
    CExposureSeries* before = w.m_pExposureSeries;
    const QSize shown = w.m_pImagePreview->PictureSize();

    const QString bad = QDir(home()).filePath("broken.jpg");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first bytes are a JPEG start marker followed by the lead of an APP0 segment, so the file
    // is recognised as a JPEG and fails only when it is decoded.
    f.write("\xFF\xD8\xFF\xE0 this is not really a picture");
    f.close();
    w.loadImage(bad);
    ASSERT_EQ(errors.size(), 1);
    // A JPEG by its signature that does not decode is a damaged picture.
    EXPECT_TRUE(errors[0].contains("Die Datei ist beschädigt")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("broken.jpg"));
    EXPECT_EQ(w.m_pExposureSeries, before);
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, good);
    EXPECT_EQ(w.m_pImagePreview->PictureSize(), shown);

    // A picture over the limit names the limit the start-up log gives
    // ("CPU -> possible maximum picture size: 715.828 Megapixel").
    const QString huge = QDir(home()).filePath("huge.png");
    QFile h(huge);
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    // 30000 x 30000 is 900 megapixels, above the 715.828 allowed. Only a header is written, so the
    // size has to be judged from it before any pixels are read.
    h.write(TestSupport::PngHeader(30000, 30000));
    h.close();
    // The message about the broken file is still in the list; without clearing it the count below
    // would be 2.
    errors.clear();
    w.loadImage(huge);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("(höchstens 715.828 Megapixel)")) << errors[0].toStdString();
    EXPECT_EQ(w.m_pExposureSeries->m_pMaster->m_strFilePath, good);
}

TEST_F(PipelineTest, FilterModeRefusesToLoadNewPictures)
{
    const QString path = makePicture("any.png", "300x520");
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    // Set by hand after the window was built. The load goes through loadImageFromAction, the entry
    // that refuses in this mode, and as nothing was loaded before, the series has to stay null.
    w.m_sPluginType = QStringLiteral("FILTER");
    w.loadImageFromAction(path);
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    ASSERT_EQ(errors.size(), 1);
}

TEST_F(PipelineTest, ClippingDisplayRecalculatesTheResultWithLimitColours)
{
    const QString path = makePicture("clip.png", "300x520");
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // The mode is set in the engine, not in the window, and setting it draws nothing by itself
    // here: showLimitsClicked brings the new result into the preview.
    MP_UI_SetLimitPixelMode(1);
    w.showLimitsClicked();
    const QImage shown = w.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
    // Pure red: S = R + 2G + B = 65535, inside the unclipped band: grey
    // S >> 10 instead of red.
    EXPECT_EQ(shown.pixel(2, shown.height() / 2), qRgb(63, 63, 63));
    // The engine's mode is not part of the window, so it is switched off again for whatever runs
    // next in this process.
    MP_UI_SetLimitPixelMode(0);
}

TEST_F(PipelineTest, SavingWritesTheResultAndRemembersTheFormat)
{
    const QString path = makePicture("to save.png", "300x520");
    ASSERT_FALSE(path.isEmpty());
    HDRMainWindow& w = *window;
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_TRUE(w.saveResultImageAct->isEnabled());
    // The index is the number remembered for the format. The order matters: PNG comes last, so 7
    // is the value that the failed save and the send-to save further down must leave in place. The
    // first name has a space and a non-ASCII letter to exercise the path handling.
    const struct {
        const char* name;
        const char* depth;
        int index;
    } cases[] = {{"out 16 é.tiff", "16", 2}, {"out.jpg", "8", 1}, {"out.png", "16", 7}};
    for (const auto& c : cases) {
        const QString target = QDir(home()).filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(w.saveResultImage(target, false), 0) << c.name;
        QProcess identify;
        // Prints width, height and bit depth as an outside program reads them, for example "600
        // 520 16" for the TIFF; 600 is twice the 300 of one half.
        identify.start("identify", {"-format", "%w %h %z", target});
        ASSERT_TRUE(identify.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()).trimmed().toStdString(),
                  QStringLiteral("600 520 %1").arg(c.depth).toStdString())
            << c.name;
        QSettings ini(w.m_sUserFolder + "lastsaveformat.ini", QSettings::IniFormat);
        EXPECT_EQ(ini.value("lastSavedFormat").toInt(), c.index) << c.name;
    }
    // An unknown extension writes nothing and says so.
    const QString unknown = QDir(home()).filePath("out.xyz");
    // Zero means success, so here any other value will do; the missing file and the message naming
    // it are checked separately.
    EXPECT_NE(w.saveResultImage(unknown, false), 0);
    EXPECT_FALSE(QFile::exists(unknown));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().contains("out.xyz"));
    // A send-to save leaves the remembered format alone.
    EXPECT_EQ(w.saveResultImage(QDir(home()).filePath("send.ppm"), true), 0);
    QSettings ini(w.m_sUserFolder + "lastsaveformat.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("lastSavedFormat").toInt(), 7);
}

// The fusion dock's de-ghosting operations and its depth-map button: nothing
// without a series; with
// one, erasing clears the painted weights and automatic de-ghosting clears
// them and computes new ones, each followed by the recalculation.
TEST_F(PipelineTest, DeGhostOperationsClearPaintedWeightsOfTheLoadedSeries)
{
    HDRMainWindow& w = *window;
    w.DeGhostFull(true);
    w.DeGhostErase(true);
    w.DeGhostHDROnly();
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    // The dock's depth-map button reaches the main window's save, which
    // finds no depth map yet.
    ASSERT_TRUE(w.m_pHDROperatorDock->m_pDepthmapSaveButton->isEnabled());
    w.m_pHDROperatorDock->m_pDepthmapSaveButton->click();
    // Comparing the whole list also proves that the three de-ghost calls above reported nothing
    // without a series.
    EXPECT_EQ(errors, QStringList{"Es ist keine Tiefenkarte vorhanden."});
    errors.clear();

    const QString path = makePicture("ghost.tif", "320x600");
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    // value() gives a null pointer instead of asserting when the list is empty, and the next line
    // catches that.
    CExposure* picture = w.m_pExposureSeries->m_vecExposures.value(0);
    ASSERT_NE(picture, nullptr);
    // Fills the preview-sized map, one value per pixel, with an arbitrary non-zero weight. The
    // cast comes before the multiplication so that the product is formed in size_t. Without a map
    // it does nothing.
    const auto paint = [&]() {
        const size_t n = static_cast<size_t>(w.m_pExposureSeries->m_iWidthPrev) * w.m_pExposureSeries->m_iHeightPrev;
        if (picture->m_pMWeightBufferPrev)
            std::fill(picture->m_pMWeightBufferPrev, picture->m_pMWeightBufferPrev + n, 1234);
    };
    // Reads the buffer pointer afresh on each call, as an operation may release or replace the
    // map. A missing map counts as unpainted, just like one full of zeros.
    const auto painted = [&]() {
        const size_t n = static_cast<size_t>(w.m_pExposureSeries->m_iWidthPrev) * w.m_pExposureSeries->m_iHeightPrev;
        return picture->m_pMWeightBufferPrev
               && std::any_of(picture->m_pMWeightBufferPrev, picture->m_pMWeightBufferPrev + n,
                              [](unsigned short v) { return v != 0; });
    };
    paint();
    // paint() passes over a missing map silently, and the checks for cleared weights would then
    // succeed without testing anything.
    if (!picture->m_pMWeightBufferPrev)
        GTEST_SKIP() << "the picture holds no painted weight map";
    // Runs first because it must keep the weights; that also shows painted() can be true before
    // the clearing operations are tested.
    w.DeGhostHDROnly();
    EXPECT_TRUE(painted());
    w.DeGhostErase(true);
    EXPECT_FALSE(painted());
    // Erasing has emptied the map, so it is painted again to give the automatic de-ghosting
    // something to clear.
    paint();
    w.DeGhostFull(true);
    EXPECT_FALSE(painted());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_FALSE(w.m_pImagePreview->IsEmpty());
}

// Without real-time mode a change in the exposure view only offers the
// refresh. Going to the post-processing view fuses it first, so the chain
// works on the changed picture and not on the one fused before.
TEST_F(PipelineTest, ThePostProcessingViewFusesAPendingExposureChangeFirst)
{
    const QString path = QDir(home()).filePath("grey.png");
    // One even grey leaves room to get brighter, so a change of exposure shows directly in the
    // mean of the picture.
    ASSERT_EQ(QProcess::execute("convert", {"-size", "300x200", "xc:gray35", "-depth", "16", path}), 0);
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // Mean grey level, 0 to 255, of what the preview shows. The divisor is at least 1, so an empty
    // picture gives 0 instead of a division by zero.
    const auto meanShown = [&w] {
        const QImage shown = w.m_pImagePreview->m_pPreviewLabel->pixmap().toImage();
        double sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                sum += qGray(shown.pixel(x, y));
        return sum / std::max(1, shown.width() * shown.height());
    };
    // The level before the exposure changes, which the last comparison is measured against.
    const double processed = meanShown();

    // The fusion dock's tab brings the exposure view; real-time mode off.
    w.m_pHDROperatorDock->setVisible(true);
    ASSERT_TRUE(w.m_pExposureSeriesDock->isVisible());
    // The button toggles, so the check below makes sure that this click switched the mode off.
    w.m_pImagePreview->m_pRealTimeButton->click();
    ASSERT_FALSE(COptions::getInstance().m_bRealTimeMode);

    // The picture made brighter in the exposure dock: only the refresh is offered.
    GUI::CSpinBox* ev = w.m_pExposureSeriesDock->GetGroupboxPointerByIndex(0)->m_pEVSlider->SpinBox();
    // Typed keys need an active window with the spin box focused. The old text is selected so that
    // "60" replaces it, and Return commits the entry.
    ASSERT_TRUE(Input::showActive(&w));
    ev->setFocus();
    ev->selectAll();
    Input::type(ev, QStringLiteral("60"));
    Input::key(ev, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // An enabled refresh button marks a change that has not been calculated yet; it has to be
    // disabled again once the view has changed.
    EXPECT_TRUE(w.m_pImagePreview->GetRefreshButtonEnabled());

    w.postProcessingAct->trigger();
    EXPECT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(w.m_pImagePreview->GetRefreshButtonEnabled());
    // The margin of 10 grey levels keeps small rounding differences from passing as the brighter
    // picture.
    EXPECT_GT(meanShown(), processed + 10) << "the chain ran on the picture fused before the change";
    // Real-time mode is kept in the options singleton, not in this window, so a second click turns
    // it back on.
    w.m_pImagePreview->m_pRealTimeButton->click();
}
