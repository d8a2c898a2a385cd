// The receivers of the exposure dock's entry: activation, deletion, weight
// and exposure-value changes, and the toggles between one picture (or its
// weight map) and the series result in the preview.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "progress/HDRProgressThread.h"

#include <QImage>

#include <algorithm>

namespace {
bool realTimeMode()
{
    return COptions::getInstance().m_bRealTimeMode;
}
} // namespace

QPixmap HDRMainWindow::CreateWeightmapPixmap(const CExposure* picture) const
{
    if (!picture)
        return QPixmap();
    const bool preview = COptions::getInstance().m_bPreviewMode;
    const unsigned short* weights = preview ? picture->m_pAWeightBufferPrev : picture->m_pAWeightBuffer;
    const int w = preview ? picture->m_iWidthPrev : picture->m_iWidth;
    const int h = preview ? picture->m_iHeightPrev : picture->m_iHeight;
    if (!weights || w <= 0 || h <= 0)
        return QPixmap();
    QImage image(w, h, QImage::Format_Grayscale16);
    if (image.isNull())
        return QPixmap();
    for (int y = 0; y < h; ++y)
        std::copy_n(weights + static_cast<qsizetype>(y) * w, w, reinterpret_cast<quint16*>(image.scanLine(y)));
    return QPixmap::fromImage(image);
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview) {
            const bool preview = COptions::getInstance().m_bPreviewMode && m_pExposureSeries->m_pBufferPrev;
            const QPixmap pm = preview ? CreateDisplayPixmap(m_pExposureSeries->m_pBufferPrev,
                                                             m_pExposureSeries->m_iWidthPrev,
                                                             m_pExposureSeries->m_iHeightPrev)
                                       : CreateDisplayPixmap(m_pExposureSeries->m_pBuffer, m_pExposureSeries->m_iWidth,
                                                             m_pExposureSeries->m_iHeight);
            if (!pm.isNull())
                m_pImagePreview->SetPixmap(pm);
        }
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        updateDockHistogram(m_pExposureSeries, false);
        m_pSelectedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::displayExposureColour(CExposure* e)
{
    if (e && m_pSelectedExposure == e && m_bSelectedExposureColour) {
        showResultImage();
        return;
    }
    if (!e)
        return;
    if (m_pImagePreview) {
        const bool preview = COptions::getInstance().m_bPreviewMode && e->m_pBufferPrev;
        const QPixmap pm = preview ? CreateDisplayPixmap(e->m_pBufferPrev, e->m_iWidthPrev, e->m_iHeightPrev)
                                   : CreateDisplayPixmap(e->m_pBuffer, e->m_iWidth, e->m_iHeight);
        if (!pm.isNull())
            m_pImagePreview->SetPixmap(pm);
    }
    updateDockHistogram(e, false);
    m_pSelectedExposure = e;
    m_bSelectedExposureColour = true;
    if (m_pExifDock)
        m_pExifDock->UpdateExif(e);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* e)
{
    if (e && m_pSelectedExposure == e && !m_bSelectedExposureColour) {
        showResultImage();
        return;
    }
    if (!e)
        return;
    if (m_pImagePreview) {
        const QPixmap pm = CreateWeightmapPixmap(e);
        if (!pm.isNull())
            m_pImagePreview->SetPixmap(pm);
    }
    updateDockHistogram(e, false);
    m_pSelectedExposure = e;
    m_bSelectedExposureColour = false;
    if (m_pExifDock)
        m_pExifDock->UpdateExif(e);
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

void HDRMainWindow::fuseNowOrOfferRefresh(bool showSelected, bool updatePreview, bool dockFlag)
{
    if (realTimeMode()) {
        bool done = false;
        {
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
    if (ev != e->m_fExposureValue) {
        m_pExposureSeries->RememberState();
        {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            HDRProgressThread scope(1, 0);
            if (e->m_bSynthetic && m_pExposureSeries->m_pMaster) {
                e->Synthetic(m_pExposureSeries->m_pMaster, ev);
            } else {
                e->ReExpose(ev);
                if (e == m_pExposureSeries->m_pMaster)
                    m_pExposureSeries->UpdateSynthetics();
            }
            if (realTimeMode())
                m_pExposureSeries->HDR(false, true);
        }
        updateExposureDisplay(true, true, true);
        if (!realTimeMode() && m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(true);
        if (m_pSelectedExposure)
            updateHistogram();
    }
    updateDockWidgets(DOCK_EXPOSURE);
}
