// Every operator the catalogue offers, run through the chain with the
// defaults its catalogue page gives it: once on a real photo of 24
// megapixels, and on a small picture at every smart colour space level the
// post-processing dock offers. No kernel of a run may fail, and an operator
// whose defaults change the picture must change it.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "options.h"
#include "PPParameterControls.h"
#include "PPSCAPanel.h"
#include "GUI_ComboBox.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include "app_test_support.h"
#include "resourcefolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kPhoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

struct SKernelRun
{
    std::string name;
    int result;
};

class OfferedOperatorsTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // The engine's start as the program makes it, before its window.
        MP_UI_Init(QFile::encodeName(Platform::resourceFolder(QStringLiteral("textures"))).constData(),
                   QThread::idealThreadCount());
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance();
        HDRMainWindow::s_LoadErrorReport = [this](const QString&, const QString& text) { errors << text; };
        // With the program's own textures: the texture operators need them.
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        CPostProcessing::SetKernelRunner([this](const char* name, unsigned w, unsigned h, float* src, float* dst,
                                                unsigned sb, unsigned db, MP_Params* params, int category,
                                                float start, float range, bool wi, bool ro) {
            const int r = CPostProcessing::DefaultKernelRunner(name, w, h, src, dst, sb, db, params, category, start,
                                                               range, wi, ro);
            runs.push_back({name, r});
            return r;
        });
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelRunner(nullptr);
        window.reset();
        HDRMainWindow::s_LoadErrorReport = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    // The chain operator the dock makes of catalogue entry i.
    SOperator catalogueOperator(int i) const
    {
        HDRPostProcessingDockWidget* pp = window->m_pPostProcessingDockWidget;
        SOperator op = pp->Catalogue().NewOperator(i);
        op.bActive = true;
        op.vParameters = PPParameterControls::DefaultGroups(pp->m_vlParameterSets[static_cast<size_t>(i)]);
        return op;
    }

    // Runs catalogue entry i alone through a chain on the picture; returns
    // the failures, empty when every kernel succeeded and the picture changed
    // wherever a kernel had work to do.
    std::string runAlone(int i, const unsigned short* picture, int w, int h)
    {
        CPostProcessing chain;
        chain.m_veOperators = {catalogueOperator(i)};
        runs.clear();
        if (!CPostProcessing::InitBuffer(picture, {w, h}, {0, 0}, false))
            return "no buffer";
        chain.Process(static_cast<unsigned>(w), static_cast<unsigned>(h), false);
        std::string faults;
        for (const SKernelRun& r : runs)
            if (r.result != 0)
                faults += r.name + " returned " + std::to_string(r.result) + "; ";
        const SOperator& op = chain.m_veOperators[0];
        // Mask operators only choose where the operators after them work.
        const bool changes = !runs.empty() && !MP_UI_checkKernelIsMask(op.Kernel.toLatin1().constData()) &&
                             !kUnchangedByDefault.contains(op.Kernel);
        const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 3 * sizeof(unsigned short);
        if (changes && std::memcmp(CPostProcessing::GetBuffer(), picture, bytes) == 0)
            faults += "picture unchanged; ";
        return faults;
    }

    // Operators whose defaults leave the picture as it is although their
    // kernel runs: neutral values the user moves from (middle positions of
    // brightness, contrast, hue and colour balance, straight curves, the
    // black and white points at 0 and 1, no offset, no perspective tilt, no
    // blend of the original).
    const QStringList kUnchangedByDefault = {
        "MP_calcPixelBWcorrection",  "MP_calcPixelBasicTools",      "MP_calcPixelColorBalance",
        "MP_calcPixelColorExchange", "MP_calcPixelColorLightShadow", "MP_calcPixelColorPalette",
        "MP_calcPixelColorTemperature", "MP_calcPixelGradationLagrange", "MP_calcPixelHSL",
        "MP_calcPixelHueExpose",     "MP_calcPixelHueShift",        "MP_calcPixelLightShadow",
        "MP_calcPixelLogGradationLagrange", "MP_calcPixelOffset",   "MP_calcPixelOriginalBlend",
        "MP_calcPixelPerspective",   "MP_calcPixelmanualbwpoint"};

    std::unique_ptr<HDRMainWindow> window;
    QStringList errors;
    std::vector<SKernelRun> runs;
};

} // namespace

// On a small picture, at every smart colour space level as the user chooses
// it in the dock.
TEST_F(OfferedOperatorsTest, EveryOfferedOperatorRunsAtEveryColourSpaceLevel)
{
    const QString path = AppTest::photoPath();
    ASSERT_FALSE(path.isEmpty()) << "ImageMagick convert is needed";
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(path);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(g_pExposureSeries, nullptr);
    const CExposureSeries& series = *g_pExposureSeries;
    const int w0 = 360, h0 = 240;
    std::vector<unsigned short> small(static_cast<size_t>(w0) * h0 * 3);
    MP_MT_zoomPreviewPicture(series.m_pBufferPrev, small.data(), w0, h0, w0, static_cast<float>(series.m_iWidthPrev),
                             static_cast<float>(series.m_iHeightPrev), 0, 0, static_cast<float>(series.m_iWidthPrev),
                             static_cast<float>(series.m_iHeightPrev));
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    const int count = pp->Catalogue().Count();
    ASSERT_EQ(count, 181);
    GUI::CComboBox* level = pp->SCAPanel()->m_pSCAComboBox;
    for (int choice : {0, 1, 2, 3}) {
        level->setCurrentIndex(choice);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(runAlone(i, small.data(), w0, h0), "")
                << "level " << choice << ": " << pp->Catalogue().Entry(i).record.Kernel.toStdString();
    }
}

// Once on a photo of 24 megapixels, as big as a camera's. This takes about
// 20 minutes of processor time (a few operators take most of it), so it runs
// only when LUMETRA_BIG_PICTURE_TESTS is set.
TEST_F(OfferedOperatorsTest, EveryOfferedOperatorRunsOnA24MegapixelPhoto)
{
    if (qEnvironmentVariableIsEmpty("LUMETRA_BIG_PICTURE_TESTS"))
        GTEST_SKIP() << "set LUMETRA_BIG_PICTURE_TESTS=1 to run every operator on 24 megapixels";
    if (!QFile::exists(QString::fromLatin1(kPhoneJpeg)))
        GTEST_SKIP() << "the forensics samples (package forensics-samples-files) hold the phone photo";
    const QString big = QDir::home().filePath("big.jpg");
    ASSERT_EQ(QProcess::execute("convert", {QString::fromLatin1(kPhoneJpeg), "-resize", "6000x4000!", "-quality",
                                            "90", big}),
              0);
    HDRMainWindow& w = *window;
    w.show();
    w.loadImage(big);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    ASSERT_NE(g_pExposureSeries, nullptr);
    // The full-size picture, as the user asks for it: leaving the preview mode.
    ASSERT_TRUE(COptions::getInstance().m_bPreviewMode);
    w.m_pImagePreview->m_pPreviewModeButton->click();
    ASSERT_FALSE(COptions::getInstance().m_bPreviewMode);
    const int W = g_pExposureSeries->m_iWidth, H = g_pExposureSeries->m_iHeight;
    ASSERT_EQ(W * H, 24000000);
    const std::vector<unsigned short> photo(g_pExposureSeries->m_pBuffer,
                                            g_pExposureSeries->m_pBuffer + static_cast<size_t>(W) * H * 3);
    HDRPostProcessingDockWidget* pp = w.m_pPostProcessingDockWidget;
    const int count = pp->Catalogue().Count();
    ASSERT_EQ(count, 181);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer one;
        one.start();
        EXPECT_EQ(runAlone(i, photo.data(), W, H), "") << pp->Catalogue().Entry(i).record.Kernel.toStdString();
        if (qEnvironmentVariableIsSet("LUMETRA_OPERATOR_TIMES"))
            std::printf("%6lld ms %s\n", static_cast<long long>(one.elapsed()),
                        pp->Catalogue().Entry(i).record.Kernel.toLatin1().constData());
    }
    std::printf("24 megapixels, each operator once: %lld ms\n", static_cast<long long>(clock.elapsed()));
}
