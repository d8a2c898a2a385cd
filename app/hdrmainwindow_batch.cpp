// The main window's entries to the batch window: the image-data browser and
// batch processing, plain or as 32-bit HDR fusion.
#include "hdrmainwindow.h"

#include "hdrbatchwindow.h"

#include "exposureseries.h"

#include "MP_calc.h"

std::function<void(HDRBatchWindow& window)> HDRMainWindow::s_BatchWindowRun;

void HDRMainWindow::exposureSeriesBrowse()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    HandleValue(QStringLiteral("m_iImageBrowserOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0202_ImageBrowser"));
    RunBatchWindow(1, 0);
}

void HDRMainWindow::batchProcessing()
{
    StartBatchProcessing(0);
}

void HDRMainWindow::batchProcessingHDR32()
{
    StartBatchProcessing(1);
}

void HDRMainWindow::StartBatchProcessing(int hdrMode)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(2);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    // The loading options prepare every picture of the batch, a JPEG too
    // (its light and shadows are balanced as they say): they are shown
    // before each batch. Leaving them without confirming keeps them as they
    // stand and the batch goes on.
    rawDevelopment();
    HandleValue(QStringLiteral("m_iBatchProcessingOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0203_BatchProcessing"));
    RunBatchWindow(0, hdrMode);
}

void HDRMainWindow::RunBatchWindow(int windowMode, int hdrMode)
{
    if (!m_pBatchWindow)
        return;
    m_pBatchWindow->setWindowMode(windowMode);
    m_pBatchWindow->setHDRMode(hdrMode);
    if (s_BatchWindowRun)
        s_BatchWindowRun(*m_pBatchWindow);
    else
        m_pBatchWindow->exec();
    MP_ClearBuffer();
    if (!m_pBatchWindow->m_vecSeriesToOpen.isEmpty()) {
        QVector<SExposure> pictures = m_pBatchWindow->m_vecSeriesToOpen;
        m_pBatchWindow->m_vecSeriesToOpen.clear();
        loadExposureLatitudeVecSExp(pictures, true);
    } else if (!m_pBatchWindow->m_lstSelectedFiles.isEmpty()) {
        loadExposureLatitude(m_pBatchWindow->m_lstSelectedFiles, true);
    } else {
        if (saveProjectAct)
            saveProjectAct->setEnabled(false);
        newProject();
    }
}
