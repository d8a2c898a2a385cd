// Pixmaps for worker threads and the buffer accessors of the shown pictures.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "options.h"
#include "exposureseries.h"
#include "postprocessing/CPostProcessing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QClipboard>
#include <QImage>
#include <QMutexLocker>
#include <QThread>

#include "MP_convert.h"
#include "MP_defs.h"
#include "MP_settings.h"

// QPixmap belongs to the GUI thread, so a worker leaves its request in m_pPixmapCreator, emits the
// signal and sleeps until CreatePixmapThreadSafeSlot() has filled in the pixmap. The creator stays
// in use until this method returns. A worker must not call it while holding a lock the GUI thread
// is waiting for, because the slot would then not get its turn.
void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (QThread::currentThread() == qApp->thread()) {
        // Converted here and now, without touching the shared request, so a
        // worker's request that is waiting for its queued turn is not lost.
        if (creator->m_pImage)
            creator->m_Pixmap = QPixmap::fromImage(*creator->m_pImage);
        return;
    }
    QMutexLocker locker(&m_PixmapMutex);
    // One request at a time: a second worker waits until the first one has
    // its pixmap.
    while (m_pPixmapCreator)
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    // Pointer and flag are set under the mutex before the signal goes out, so the slot finds a
    // complete request. Waiting releases the mutex, which is what lets the slot take it.
    m_pPixmapCreator = creator;
    m_bPixmapCreated = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapCreated)
        m_PixmapWaitCondition.wait(&m_PixmapMutex, 5);
    // Clearing the pointer admits the next worker. Those workers wait on the same condition as the
    // finished one, hence the second wake-up.
    m_pPixmapCreator = nullptr;
    m_PixmapWaitCondition.wakeAll();
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker locker(&m_PixmapMutex);
    // Between the slot's work and the worker waking up the pointer is still set, so the flag is
    // tested too and a served request is not converted twice.
    if (!m_pPixmapCreator || m_bPixmapCreated)
        return;
    if (m_pPixmapCreator->m_pImage)
        m_pPixmapCreator->m_Pixmap = QPixmap::fromImage(*m_pPixmapCreator->m_pImage);
    // Set even when there was no image: the creator's pixmap is then unchanged, but the worker
    // must still be released from its loop.
    m_bPixmapCreated = true;
    m_PixmapWaitCondition.wakeAll();
}

// On unusable input or a failed rendering the caller's pixmap keeps its content, so a caller that
// passes a null pixmap can tell that nothing was drawn.
void HDRMainWindow::CreatePixmap(QPixmap& pixmap, const unsigned short* rgb48, int width, int height) const
{
    // Tested before the casts: a width of -1 would become 4294967295 as a 32-bit unsigned value.
    if (!rgb48 || width <= 0 || height <= 0)
        return;
    const QPixmap rendered = IExposure::CreatePixmap(rgb48, static_cast<unsigned>(width),
                                                     static_cast<unsigned>(height), static_cast<unsigned>(width),
                                                     static_cast<unsigned>(height));
    if (!rendered.isNull())
        pixmap = rendered;
}

namespace {

// The series' own size and buffer, preview or full by the preview flag.
unsigned short* seriesBuffer(const IExposure* picture, int* width, int* height)
{
    const COptions* options = COptions::getInstancePtr();
    // Without an options object the preview picture is used.
    const bool preview = !options || options->m_bPreviewMode;
    *width = preview ? picture->m_iWidthPrev : picture->m_iWidth;
    *height = preview ? picture->m_iHeightPrev : picture->m_iHeight;
    return preview ? picture->m_pBufferPrev : picture->m_pBuffer;
}

// The common answer for "no picture": the sizes are zeroed along with the null pointer, so no
// caller goes on with stale dimensions.
unsigned short* none(int* width, int* height)
{
    *width = 0;
    *height = 0;
    return nullptr;
}

} // namespace

unsigned short* HDRMainWindow::GetActualMasterBuffer(int* width, int* height)
{
    if (!m_pExposureSeries || !m_pExposureSeries->m_pMaster)
        return none(width, height);
    // Called for the size only. The pixels come from the master below, whose own size is dropped,
    // so readers of the buffer rely on master and series having equal dimensions.
    seriesBuffer(m_pExposureSeries, width, height);
    int masterWidth = 0, masterHeight = 0;
    return seriesBuffer(m_pExposureSeries->m_pMaster, &masterWidth, &masterHeight);
}

unsigned short* HDRMainWindow::GetActualHDRBuffer(int* width, int* height)
{
    if (!m_pExposureSeries)
        return none(width, height);
    return seriesBuffer(m_pExposureSeries, width, height);
}

// With post-processing checked this is the chain's result, otherwise the fused picture. A checked
// action without a usable chain buffer gives no picture rather than falling back to the fused one.
unsigned short* HDRMainWindow::GetActualResultBuffer(int* width, int* height)
{
    if (!m_pExposureSeries)
        return none(width, height);
    if (postProcessingAct && postProcessingAct->isChecked()) {
        // The chain's buffer is shared with the batch run, which fills it at
        // its own pictures' sizes: it is handed out with the size it has,
        // never with the series' size.
        unsigned short* buffer = CPostProcessing::GetBuffer();
        const QSize size = CPostProcessing::GetBufferSize();
        if (!buffer || size.width() <= 0 || size.height() <= 0)
            return none(width, height);
        *width = size.width();
        *height = size.height();
        return buffer;
    }
    return GetActualHDRBuffer(width, height);
}

// Unlike GetActualResultBuffer() this has no fallback to the fused picture and needs a current
// chain. Buffer and size are passed on untested; CreatePixmap() turns away a null or empty one.
unsigned short* HDRMainWindow::GetActualPPBuffer(int* width, int* height)
{
    if (!m_pExposureSeries || !postProcessingAct || !postProcessingAct->isChecked() || !m_pCurrentPostProcessing)
        return none(width, height);
    const QSize size = CPostProcessing::GetBufferSize();
    *width = size.width();
    *height = size.height();
    return CPostProcessing::GetBuffer();
}

// The "before" picture to GetResultImage(): the fused picture when the chain is on, since that is
// the chain's input, otherwise the master.
QPixmap HDRMainWindow::GetSourceImage()
{
    int w = 0, h = 0;
    unsigned short* buffer = postProcessingAct && postProcessingAct->isChecked() ? GetActualHDRBuffer(&w, &h)
                                                                                 : GetActualMasterBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    int w = 0, h = 0;
    unsigned short* buffer = nullptr;
    // The chain comes first, even while an exposure is selected. If no case applies, the buffer
    // stays null and a null pixmap is returned.
    if (postProcessingAct && postProcessingAct->isChecked())
        buffer = GetActualPPBuffer(&w, &h);
    else if (m_pSelectedExposure)
        return m_bSelectedExposureColour ? m_pSelectedExposure->CreatePixmap(-1, -1)
                                         : m_pSelectedExposure->CreatePixmapFromWeightmap(-1, -1);
    else if (g_pExposureSeries && m_pExposureSeriesDock)
        buffer = GetActualHDRBuffer(&w, &h);
    QPixmap pixmap;
    CreatePixmap(pixmap, buffer, w, h);
    return pixmap;
}

QClipboard* HDRMainWindow::GetClipboardPointer() const
{
    return QApplication::clipboard();
}

void HDRMainWindow::SetPixmapToClipboard(const QPixmap& pixmap)
{
    if (QClipboard* clipboard = GetClipboardPointer())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

// Works once per set flag. In batch mode the flag stays set, so the first interactive calculation
// afterwards still fits the picture.
void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview) {
        // Fitting with the fit button checked: a picture opened before the
        // window is laid out (command line, hand-over) is fitted again when
        // the view gets its real size, instead of keeping the fit of the
        // hidden view's default size (the smallest zoom).
        m_pImagePreview->FitToScreen();
        m_bFirstCalculation = false;
    }
}

// Uses up the same flag without touching the view, so a later FitToScreenOnFirstCalculation() does
// nothing until the flag is set again.
void HDRMainWindow::CenterImageOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() == 0 && m_bFirstCalculation && m_pImagePreview)
        m_bFirstCalculation = false;
}

// Draws the histogram twice: large for the dock or the central preview, and at 32x28 for the tool
// bar icon. A given picture wins over the chain's result. The channel choice lives in the dock's
// check boxes, so without the dock nothing is drawn, not even in the preview.
void HDRMainWindow::updateHistogramDisplay(IExposure* picture, bool result, int width, int height, bool showInDock)
{
    if (!m_pHistogramDock)
        return;
    const bool lum = m_pHistogramDock->m_pLuminanceCheckBox->isChecked();
    const bool red = m_pHistogramDock->m_pRedCheckBox->isChecked();
    const bool green = m_pHistogramDock->m_pGreenCheckBox->isChecked();
    const bool blue = m_pHistogramDock->m_pBlueCheckBox->isChecked();
    const bool cumulative = m_pHistogramDock->m_pCumulativeCheckBox->isChecked();
    QImage large, small;
    {
        // Keeps the engine from changing the pixels while they are counted. It ends before the
        // widgets are updated, and being recursive it also admits a caller that already holds it.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        if (picture) {
            large = picture->CreateHistogram(width, height, lum, red, green, blue, cumulative);
            small = picture->CreateHistogram(32, 28, lum, red, green, blue, cumulative);
        } else if (result) {
            large = CPostProcessing::CreateHistogram(width, height, lum, red, green, blue, cumulative);
            small = CPostProcessing::CreateHistogram(32, 28, lum, red, green, blue, cumulative);
        } else {
            return;
        }
    }
    // A failed drawing leaves the previous histogram in place.
    if (!large.isNull()) {
        const QPixmap pixmap = QPixmap::fromImage(large);
        if (showInDock)
            m_pHistogramDock->SetPixmap(pixmap);
        else if (m_pImagePreview)
            m_pImagePreview->SetPixmap(pixmap);
    }
    if (!small.isNull() && showHistogramAct)
        showHistogramAct->setIcon(QIcon(QPixmap::fromImage(small)));
}

void HDRMainWindow::updateDockHistogram(IExposure* picture, bool result)
{
    if (!m_pHistogramDock)
        return;
    // Drawn at the label's present size, so the picture matches the space it is shown in.
    const QRect r = m_pHistogramDock->m_pHistogramLabel->rect();
    updateHistogramDisplay(picture, result, r.width(), r.height(), true);
}

// Puts the histogram in the central preview in place of the picture. The visible exposure dock
// decides the source: the selected exposure or else the series, and with the dock hidden the
// chain's result.
void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
        IExposure* picture = m_pSelectedExposure ? static_cast<IExposure*>(m_pSelectedExposure) : m_pExposureSeries;
        updateHistogramDisplay(picture, false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        // The chain's histogram gets the series' working size, preview or full.
        const bool preview = COptions::getInstance().m_bPreviewMode;
        updateHistogramDisplay(nullptr, true, preview ? m_pExposureSeries->m_iWidthPrev : m_pExposureSeries->m_iWidth,
                               preview ? m_pExposureSeries->m_iHeightPrev : m_pExposureSeries->m_iHeight, false);
    }
    // updateHistogram() reads this mark to know that the preview has to be redrawn as a histogram.
    if (m_pImagePreview)
        m_pImagePreview->SetIsHistogram(true);
}

// Chooses its source as showHistogram() does, but draws into the dock. The preview follows only if
// it already shows a histogram, so a picture on display is not replaced.
void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
        updateDockHistogram(m_pSelectedExposure ? static_cast<IExposure*>(m_pSelectedExposure) : m_pExposureSeries,
                            false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        updateDockHistogram(nullptr, true);
    }
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
}
