// The receivers of the exposure dock's entry: activation, deletion, weight
// and exposure-value changes, and the toggles between one picture (or its
// weight map) and the series result in the preview.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "progress/HDRProgressThread.h"

#include "GUI_ComboBox.h"
#include "MP_settings.h"

#include <QApplication>
#include <QImage>
#include <QThread>

#include <algorithm>

namespace {
// Read anew at each call, so a change of the option takes effect with the next edit: fuse at once
// when on, enable the refresh button when off.
bool realTimeMode()
{
    return COptions::getInstance().m_bRealTimeMode;
}

// The HDR step's questions, answered from the window. The batch run's
// worker runs HDR steps too: widgets are read and refreshed only on the GUI
// thread, and the batch's own series leave the window's views alone.
class CSeriesHDRHost : public QObject, public ISeriesHDRHost
{
public:
    // Registers itself as the series' host. Being a child of the window, it is deleted along with
    // it, which keeps m_pWindow valid for as long as it is needed.
    explicit CSeriesHDRHost(HDRMainWindow* window) : QObject(window), m_pWindow(window)
    {
        CExposureSeries::SetHDRHost(this);
    }
    ~CSeriesHDRHost() override
    {
        // Unregisters just itself. If another host has been set in the meantime, clearing the
        // pointer here would cut that one off.
        if (CExposureSeries::HDRHost() == this)
            CExposureSeries::SetHDRHost(nullptr);
    }
    // Gives -1 in place of an index off the GUI thread, while restored weights are to be kept, and
    // when the dock or its combo box is missing. The thread test stands first so that a worker
    // does not get as far as the widgets.
    int WeightPresetIndex() const override
    {
        if (!onGUIThread() || m_pWindow->m_bKeepRestoredWeights || !m_pWindow->m_pExposureSeriesDock
            || !m_pWindow->m_pExposureSeriesDock->m_pPresetComboBox)
            return -1;
        return m_pWindow->m_pExposureSeriesDock->m_pPresetComboBox->currentIndex();
    }
    void FitToScreenOnFirstCalculation() override
    {
        if (onGUIThread())
            m_pWindow->FitToScreenOnFirstCalculation();
    }
    void HDRStepFinished() override
    {
        if (!onGUIThread() || MP_UI_GetIsBatchMode())
            return;
        // With the post-processing dock visible, the compare window is left alone here.
        if (!m_pWindow->m_pPostProcessingDockWidget || !m_pWindow->m_pPostProcessingDockWidget->isVisible())
            m_pWindow->UpdateCompareWindow();
    }

private:
    // Without an application object there is no GUI thread, so the answer is false and the widgets
    // stay untouched.
    static bool onGUIThread() { return qApp && QThread::currentThread() == qApp->thread(); }
    HDRMainWindow* m_pWindow;
};
} // namespace

void HDRMainWindow::connectSeriesHDRHost()
{
    // The pointer is not kept: the window owns the object as its parent, and the constructor has
    // registered it.
    new CSeriesHDRHost(this);
}

// Puts the series result back into the preview, EXIF dock and histogram and ends the selection of
// a single picture. The label highlights are reset even without a series.
void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview) {
            const QPixmap pm = m_pExposureSeries->CreatePixmap(-1, -1);
            // When no pixmap could be made, the former picture stays in the preview.
            if (!pm.isNull())
                m_pImagePreview->SetPixmap(pm);
        }
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        updateDockHistogram(m_pExposureSeries, false);
        // Without this, asking for the same picture again would count as a repeat in
        // displayExposure and show the result once more.
        m_pSelectedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::displayExposureColour(CExposure* e)
{
    displayExposure(e, true);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* e)
{
    displayExposure(e, false);
}

// A view is the pair of picture and kind. With picture A shown in colour, asking for its weight
// map switches to the map, and asking for the map again returns to the result. A null picture just
// updates the docks.
void HDRMainWindow::displayExposure(CExposure* e, bool colour)
{
    if (e && m_pSelectedExposure == e && m_bSelectedExposureColour == colour) {
        // The same view asked for again returns to the result.
        showResultImage();
    } else if (e) {
        if (m_pImagePreview) {
            const QPixmap pm = colour ? e->CreatePixmap(-1, -1) : e->CreatePixmapFromWeightmap(-1, -1);
            if (!pm.isNull())
                m_pImagePreview->SetPixmap(pm);
        }
        updateDockHistogram(e, false);
        m_pSelectedExposure = e;
        m_bSelectedExposureColour = colour;
        if (m_pExifDock)
            m_pExifDock->UpdateExif(e);
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::activateExposure(CExposure* e, bool active)
{
    if (!m_pExposureSeries || !e)
        return;
    m_pExposureSeries->RememberState();
    e->m_bActive = active;
    fuseNowOrOfferRefresh(false, true, false);
    updateDockWidgets(DOCK_EXPOSURE);
}

// Common end of the edits: fuses at once in real-time mode, otherwise leaves the fusion to the
// refresh button. Callers must have checked that a series is loaded.
void HDRMainWindow::fuseNowOrOfferRefresh(bool showSelected, bool updatePreview, bool dockFlag)
{
    if (realTimeMode()) {
        bool done = false;
        {
            // Lock and progress end with this block, so the display is updated without holding the
            // engine. A fusion that reports false leaves the display as it was.
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            HDRProgressThread scope(1, 0);
            done = m_pExposureSeries->HDR(false, true);
        }
        if (done)
            updateExposureDisplay(showSelected, updatePreview, dockFlag);
    } else if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
    }
}

void HDRMainWindow::deleteExposure(CExposure* e)
{
    if (!m_pExposureSeries || !e)
        return;
    // Dropped before the removal, so the selection does not go on pointing to a picture that has
    // left the series. From the removal on, e is not used any more.
    if (m_pSelectedExposure == e)
        m_pSelectedExposure = nullptr;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        HDRProgressThread scope(1, 0);
        m_pExposureSeries->Remove(e, true, false);
    }
    updateExposureDisplay(false, true, false);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::globalWeightChanged(CExposure* e, float weight)
{
    if (!m_pExposureSeries || !e)
        return;
    // -1 marks a change made by a weight preset, which keeps its selection.
    if (e->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(0);
    // The state is remembered before the new weight is stored. In the reverse order the comparison
    // below would find no difference and skip the fusion.
    m_pExposureSeries->RememberState();
    e->m_fGlobalWeight = weight;
    if (m_pExposureSeries->HasStateChanged(false))
        fuseNowOrOfferRefresh(true, true, true);
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::synExposureValueChanged(CExposure* e, float ev)
{
    if (!m_pExposureSeries || !e)
        return;
    // The same value again skips the costly part and just updates the dock.
    if (ev != e->m_fExposureValue) {
        m_pExposureSeries->RememberState();
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            HDRProgressThread scope(1, 0);
            // A synthetic picture is computed anew from the master; any other, or one without a
            // master, is re-exposed itself. Changing the master also brings the synthetic pictures
            // up to date, as they derive from it.
            if (e->m_bSynthetic && m_pExposureSeries->m_pMaster) {
                e->Synthetic(m_pExposureSeries->m_pMaster, ev);
            } else {
                e->ReExpose(ev);
                if (e == m_pExposureSeries->m_pMaster)
                    m_pExposureSeries->UpdateSynthetics();
            }
            // Runs under the same lock as the change, so no other holder of the engine lock gets
            // in between the new exposure and its fusion.
            if (realTimeMode())
                m_pExposureSeries->HDR(false, true);
        }
        // Needed without real-time mode too, since the picture itself has changed even if the
        // fusion has not.
        updateExposureDisplay(true, true, true);
        if (!realTimeMode() && m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
        if (m_pSelectedExposure)
            updateHistogram();
    }
    updateDockWidgets(DOCK_EXPOSURE);
}
