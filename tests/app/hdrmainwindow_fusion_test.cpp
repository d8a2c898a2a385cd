#include "hdrmainwindow.h"

#include "GUI_ComboBox.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "options.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QDir>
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
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    }
    void TearDown() override
    {
        window.reset();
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
    ASSERT_EQ(QProcess::execute("convert", {"-size", "64x48", "xc:gray50", "-depth", "16", path}), 0)
        << "ImageMagick convert is needed";
    w.loadImage(path);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_FALSE(w.m_pExposureSeries->m_vecExposures.isEmpty());
    // The series was prepared with the dock's choice of that moment.
    std::vector<float> block(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
    dock->GetParameterValues(block.data());
    EXPECT_FALSE(dock->GetKernelName().isEmpty());
    EXPECT_EQ(w.m_pExposureSeries->m_strKernel, dock->GetKernelName());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), &w.m_pExposureSeries->m_afParams[0][0]));

    // A preset chosen in the dock reaches the series at once.
    dock->m_pHDRPresetComboBox->setCurrentIndex(4);
    EXPECT_EQ(w.m_pExposureSeries->m_strKernel, QStringLiteral("MP_calcPixelFastHDRentropy"));
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[2][0], 0.1f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[3][0], 0.5f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[4][0], 0.5f);
    EXPECT_FLOAT_EQ(w.m_pExposureSeries->m_afParams[0][0], 0.0f);
}
