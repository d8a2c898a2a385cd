/*
 * Runs a real main window and checks that the fusion dock and the loaded exposure series agree on
 * operator and parameters. A fresh window is built for each test, with message boxes and the save
 * question answered by hooks. Both tests generate a TIFF with ImageMagick, load it, change the
 * dock's widgets and read the kernel name and parameter table back from the series. The second
 * also saves a project, resets the window and reopens the file, so the values must survive the
 * trip through the project.
 */
#include "hdrmainwindow.h"

#include "GUI_ComboBox.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdrslider.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class FusionDockTest : public AppTest::HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        // These settings are reached through free functions and do not belong to the window, so
        // they are reset before it is built and again in TearDown. Otherwise one test's choices
        // could reach the next.
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        // No message boxes and no save question ("Nein") in a test.
        HDRMainWindow::s_ProjectMessage = [](const QString&, const QString&) {};
        HDRMainWindow::s_ProjectSaveQuestion = [](bool) { return 0; };
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        // The window goes first, so its destruction still finds the hooks and the options object
        // in place.
        window.reset();
        HDRMainWindow::s_ProjectMessage = nullptr;
        HDRMainWindow::s_ProjectSaveQuestion = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }

    std::unique_ptr<HDRMainWindow> window;
};

} // namespace

TEST_F(FusionDockTest, TheSeriesKeepsTheDocksOperatorAndFollowsItsPresets)
{
    HDRMainWindow& w = *window;
    HDROperatorDockWidget* dock = w.m_pHDROperatorDock;
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(g_pHDROperatorDockWidget, dock);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("HDR Algorithmen"));
    EXPECT_TRUE(dock->IsRegistered());

    const QString path = QDir(QDir::homePath()).filePath(QStringLiteral("grey.tif"));
    // QProcess::execute returns a negative value when the program cannot be started, so a missing
    // convert stops the test here too.
    ASSERT_EQ(QProcess::execute("convert", {"-size", "64x48", "xc:gray50", "-depth", "16", path}), 0)
        << "ImageMagick convert is needed";
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_FALSE(w.m_pExposureSeries->m_vecExposures.isEmpty());
    // The series was prepared with the dock's choice of that moment.
    std::vector<float> block(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
    dock->GetParameterValues(block.data());
    // Two empty names would be equal, and the next comparison would then prove nothing.
    EXPECT_FALSE(dock->GetKernelName().isEmpty());
    EXPECT_EQ(w.m_pExposureSeries->m_strKernel, dock->GetKernelName());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), &w.m_pExposureSeries->m_afParams[0][0]));

    // A preset chosen in the dock reaches the series at once.
    dock->m_pHDRPresetComboBox->setCurrentIndex(4);
    // Qt emits the index change synchronously, so the series can be read without running an event
    // loop.
    EXPECT_EQ(w.m_pExposureSeries->m_strKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[2][0], 0.1f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[3][0], 0.5f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[4][0], 0.5f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[0][0], 0.0f);
}

TEST_F(FusionDockTest, AProjectBringsBackTheFusionSettingsAfterAReset)
{
    HDRMainWindow& w = *window;
    HDROperatorDockWidget* dock = w.m_pHDROperatorDock;
    const QString photo = QDir(QDir::homePath()).filePath(QStringLiteral("photo.tif"));
    ASSERT_EQ(QProcess::execute("convert", {"-size", "37x23", "gradient:red-blue", "-depth", "16", photo}), 0)
        << "ImageMagick convert is needed";
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);

    dock->m_pHDRPresetComboBox->setCurrentIndex(4);
    dock->m_pSigmoidSlider->SetValueF(0.8f);
    dock->m_pDepthmapErodeSlider->SetValueF(0.6f);
    dock->m_pDepthmapInvertButton->setChecked(true);
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(1);
    dock->m_pDeGhostSlider->SetValueF(0.9f);
    // The sliders are read back because they may round to their own steps. The exact comparisons
    // after reopening therefore use what the slider held, not the literal 0.8, 0.6 or 0.9.
    const float sigmoid = dock->m_pSigmoidSlider->GetValueF();
    const float erode = dock->m_pDepthmapErodeSlider->GetValueF();
    const float deghost = dock->m_pDeGhostSlider->GetValueF();

    const QString project = QDir::homePath() + QStringLiteral("/Fusion.colorLumetra");
    ASSERT_TRUE(w.SaveProjectFromFilePath(project));
    // Without this reset the widgets would still hold the saved values, and a project that
    // restored nothing would pass.
    ASSERT_TRUE(w.newProjectFromAction());
    // The reset chose the default preset and put the depth map back.
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), 3);
    EXPECT_FALSE(dock->m_pDepthmapInvertButton->isChecked());

    ASSERT_TRUE(w.InterpretReceivedMessage(project, false));
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    EXPECT_EQ(dock->m_pHDRPresetComboBox->currentIndex(), 4);
    EXPECT_EQ(dock->GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(dock->m_pSigmoidSlider->GetValueF(), sigmoid);
    EXPECT_EQ(dock->m_pDepthmapErodeSlider->GetValueF(), erode);
    EXPECT_TRUE(dock->m_pDepthmapInvertButton->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 1);
    EXPECT_EQ(dock->m_pDeGhostSlider->GetValueF(), deghost);
    // The opened series fuses with the project's operator.
    EXPECT_EQ(w.m_pExposureSeries->m_strKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    // These values belong to preset 4, while the reset had left preset 3 selected, so the series
    // must have been given the reopened project's choice.
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[2][0], 0.1f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[4][0], 0.5f);
}
