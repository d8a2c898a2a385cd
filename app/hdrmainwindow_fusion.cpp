// The main window's side of the fusion settings dock: the series keeps the
// dock's HDR operator (kernel name and parameter block), and a change of the
// dock's choice recomputes the fused picture or enables the refresh button.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "options.h"

#include <vector>

void HDRMainWindow::StoreHDROperatorInSeries()
{
    if (!m_pExposureSeries || !m_pHDROperatorDock)
        return;
    std::vector<float> block(static_cast<size_t>(MP_MAX_PARAMETER) * MP_MAX_PARAMETERSETS);
    m_pHDROperatorDock->GetParameterValues(block.data());
    m_pExposureSeries->SetHDROperator(m_pHDROperatorDock->GetKernelName(), block.data());
}

void HDRMainWindow::operatorUpdated()
{
    fusionSettingsChanged(false);
}

void HDRMainWindow::operatorUpdatedForced()
{
    fusionSettingsChanged(true);
}

void HDRMainWindow::fusionSettingsChanged(bool force)
{
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    StoreHDROperatorInSeries();
    // The plain signal recomputes only when the operator or its values
    // differ from what the series last fused with.
    if (!force && !m_pExposureSeries->HasStateChanged(false))
        return;
    if (!COptions::getInstance().m_bRealTimeMode) {
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    bool done = false;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        done = m_pExposureSeries->HDR(true, true);
        m_pExposureSeries->RememberState();
    }
    if (done)
        updateExposureDisplay(true, true, true);
}
