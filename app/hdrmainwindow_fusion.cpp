// The main window's side of the fusion settings dock: the series keeps the
// dock's HDR operator (kernel name and parameter block), and a change of the
// dock's choice recomputes the fused picture or enables the refresh button.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "modelsettings.h"
#include "options.h"
#include "progress/HDRProgressThread.h"

#include <QObject>

#include <vector>

namespace {
// The fusion dock's window on the main window. A child of the window, so it
// lives exactly as long as the window it answers for.
class CFusionDockHost : public QObject, public IFusionDockHost
{
public:
    explicit CFusionDockHost(HDRMainWindow* window) : QObject(window), m_pWindow(window) {}

    unsigned short* GetActualHDRBuffer(int* width, int* height) override
    {
        return m_pWindow->GetActualHDRBuffer(width, height);
    }
    bool IsPreviewMode() const override { return COptions::getInstance().m_bPreviewMode; }
    bool HasImagePreview() const override { return m_pWindow->m_pImagePreview != nullptr; }
    bool IsPreviewModeButtonVisible() const override
    {
        return m_pWindow->m_pImagePreview && m_pWindow->m_pImagePreview->m_pPreviewModeButton
               && m_pWindow->m_pImagePreview->m_pPreviewModeButton->isVisible();
    }
    void TogglePreviewModeButton() override
    {
        if (m_pWindow->m_pImagePreview && m_pWindow->m_pImagePreview->m_pPreviewModeButton)
            m_pWindow->m_pImagePreview->m_pPreviewModeButton->toggle();
    }
    void RememberImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RememberImagePosition();
    }
    void RecoverImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RecoverImagePosition();
    }
    void HandleValue(const QString& counter, int amount) override { m_pWindow->HandleValue(counter, amount); }
    void OnlineStatisticCallCounter(const QString& event) override { m_pWindow->OnlineStatisticCallCounter(event); }
    void DeGhostFull(bool recompute) override { m_pWindow->DeGhostFull(recompute); }
    void DeGhostErase(bool recompute) override { m_pWindow->DeGhostErase(recompute); }
    void DeGhostHDROnly() override { m_pWindow->DeGhostHDROnly(); }
    // The main window holds the series whose depth map is saved; it tells
    // the user when there is none.
    bool CanSaveDepthMap() const override { return true; }
    void SaveDepthMap() override { m_pWindow->SaveDepthMap(); }

private:
    HDRMainWindow* m_pWindow;
};
} // namespace

void HDRMainWindow::connectFusionDock()
{
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetHost(new CFusionDockHost(this));
}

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
    if (COptions::getInstance().m_bRealTimeMode) {
        bool done = false;
        {
            HDRProgressThread progress(1, getProgressThreadDelay());
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            done = m_pExposureSeries->HDR(force, true);
            m_pExposureSeries->RememberState();
        }
        if (done)
            updateExposureDisplay(true, true, true);
    } else if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
    }
    // The fusion dock in front; a project that sets the dock's values while
    // it loads keeps the view it was saved in.
    if (!IProject::s_bLoading)
        updateDockWidgets(DOCK_HDROPERATOR);
}

void HDRMainWindow::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool recompute)
{
    if (!m_pExposureSeries)
        return;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        m_pExposureSeries->ClearManualWeightmaps();
    }
    if (recompute)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool recompute)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread scope(1, 0);
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        m_pExposureSeries->ClearManualWeightmaps();
        // The sharpness as the RAW loading options hold it; the fusion dock
        // passes its changes there first.
        m_pExposureSeries->CalcDeGhostWeights(ModelSettings().m_Raw.m_fDeGhostStrength);
    }
    if (recompute)
        operatorUpdatedForced();
}
