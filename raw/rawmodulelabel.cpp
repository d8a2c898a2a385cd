/*
 * Develops a label's picture on a worker thread and shows the result as a pixmap, with a spinner
 * in the meantime. SetNeedsCalc only marks the label pending and starts the timers; a separate
 * StartCalc chooses the buffers, and StartCalcThread takes the host's controls and launches the
 * worker. OnCalcFinished then deletes the thread, shows the picture and gives the controls back.
 * The thread pointer, the host and the conversion buffer are shared by all labels without a lock,
 * so everything except the thread's run belongs on the GUI thread.
 */
#include "rawmodulelabel.h"

#include "exposureseries.h"
#include "Helper_Math.h"

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
// Used again when a calculation ends, so the host must outlive the labels or be reset to null
// first.
IRawModuleLabelHost* s_pHost = nullptr;

// Room for a picture in a buffer that only grows; false when there is none.
template<typename Buffer>
bool makeRoom(Buffer& buffer, int width, int height)
{
    try {
        buffer.tCreate(Helper::CSize(width, height));
        return true;
    } catch (const std::exception&) {
        // No memory, or a size the buffer cannot count.
        return false;
    }
}
} // namespace

// Doubles as the busy flag: it is set in StartCalcThread and returns to null in OnCalcFinished or
// in the destructor of the calculating label.
CRawModuleCalcThread* CRawModuleLabel::g_pCalcThread = nullptr;
Helper::CImageBuffer<unsigned int, 1> CRawModuleLabel::g_uiBitmapBuffer;

void CRawModuleCalcThread::run()
{
    const SRawModuleImageParam& source = m_sParam.sSource;
    const SRawModuleImageParam& calc = m_sParam.sCalc;
    // The call below passes one size for both pointers, so a smaller target would be written past
    // its end.
    if (!m_sParam.IsValid() || source.size != calc.size) {
        m_iResult = MP_ZEROPOINTER;
        return;
    }
    m_iResult = CExposureSeries::CalcRAWAdjustOnBuffer(
        m_sParam.sData.m_Data, m_sParam.sSeriesSize.width(), m_sParam.sSeriesSize.height(),
        static_cast<unsigned>(source.size.width()), static_cast<unsigned>(source.size.height()), source.pData,
        calc.pData, -1, 0.0f, 1.0f, 1.0f);
}

void CRawModuleLabel::SetHost(IRawModuleLabelHost* host) { s_pHost = host; }
IRawModuleLabelHost* CRawModuleLabel::Host() { return s_pHost; }

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool bThumbnail)
    : GUI::CBaseLabel(parent)
    , m_bThumbnail(bThumbnail)
{
    // Init touches no timer, which is why it can run before they exist; SetNeedsCalc(true) cannot.
    Init();
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(0);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    m_pProgressTimer->setInterval(100);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // The worker writes into buffers this label chose: it must end first.
    if (m_bCalculating && g_pCalcThread) {
        // Only the label that started the thread gets here. Its OnCalcFinished will not run any
        // more, so the thread is removed and the controls are released in this place.
        g_pCalcThread->wait();
        delete g_pCalcThread;
        g_pCalcThread = nullptr;
        if (s_pHost)
            s_pHost->EnableControls();
    }
}

void CRawModuleLabel::Init()
{
    m_bNeedsCalc = false;
    m_bCalculating = false;
    m_bShowProgress = false;
    m_iProgressStep = 0;
    m_sSourceParam.Clr();
    m_sCalcParam.Clr();
}

// Passing false does not stop the timers: a progress timeout still under way finds the flag
// cleared and does not start again.
void CRawModuleLabel::SetNeedsCalc(bool needsCalc)
{
    m_bNeedsCalc = needsCalc;
    m_bShowProgress = false;
    if (needsCalc) {
        m_iProgressStep = 0;
        m_pDelayTimer->start();
        m_pProgressTimer->start();
    }
}

void CRawModuleLabel::StartCalc(unsigned int iExposure, const SRawModuleData& data)
{
    CExposureSeries* series = s_pHost ? s_pHost->Series() : nullptr;
    // Returns without clearing m_bNeedsCalc, so the request stays pending and the spinner goes on.
    if (g_pCalcThread || !series || iExposure >= static_cast<unsigned>(series->m_vecExposures.size()))
        return;
    const CExposure* exposure = series->m_vecExposures[static_cast<int>(iExposure)];
    if (!exposure)
        return;
    CCalcBuffer* buffer = GetCalcBuffer();
    if (m_bThumbnail) {
        // A picture without a preview has nothing to show: it stays as it
        // was instead of scaling from a missing buffer.
        const int w = exposure->m_iWidthPrev, h = exposure->m_iHeightPrev;
        if (!exposure->m_pBufferPrev || w <= 0 || h <= 0) {
            // Dropping the request ends the spinner, which would otherwise re-arm itself
            // endlessly.
            SetNeedsCalc(false);
            return;
        }
        unsigned tw = 0, th = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(static_cast<unsigned>(w), static_cast<unsigned>(h), &tw, &th);
        if (!makeRoom(*buffer, static_cast<int>(tw), static_cast<int>(th))) {
            SetNeedsCalc(false);
            return;
        }
        MP_MT_zoomPreviewPicture(exposure->m_pBufferPrev, buffer->GetData(), static_cast<float>(tw),
                                 static_cast<float>(th), static_cast<float>(tw), static_cast<float>(w),
                                 static_cast<float>(h), 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
        m_sSourceParam = SRawModuleImageParam(buffer->GetData(), QSize(static_cast<int>(tw), static_cast<int>(th)));
        // Source and target are the same memory: a thumbnail is developed in place, over its
        // scaled preview.
        m_sCalcParam = m_sSourceParam;
    } else {
        // Read once, so that the picture and both its dimensions come from the same version.
        const bool preview = s_pHost->PreviewMode();
        unsigned short* picture = preview ? exposure->m_pBufferPrev : exposure->m_pBuffer;
        const int w = preview ? exposure->m_iWidthPrev : exposure->m_iWidth;
        const int h = preview ? exposure->m_iHeightPrev : exposure->m_iHeight;
        // Without its picture the label would show what an earlier picture
        // left in the buffer: it keeps its pixmap instead.
        if (!picture || w <= 0 || h <= 0
            || !makeRoom(*buffer, w, h)) {
            SetNeedsCalc(false);
            return;
        }
        // Points straight into the exposure's own pixels, which must stay in place until the
        // worker ends.
        m_sSourceParam = SRawModuleImageParam(picture, QSize(w, h));
        m_sCalcParam = SRawModuleImageParam(buffer->GetData(), QSize(w, h));
    }
    StartCalcThread(SRawModuleCalcThreadParam(m_sSourceParam, m_sCalcParam, data,
                                              QSize(series->m_iWidth, series->m_iHeight)));
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam& param)
{
    // DisableControls is asked last because a success must be matched by EnableControls when the
    // calculation ends. A refusal leaves the label pending.
    if (g_pCalcThread || !s_pHost || !s_pHost->DisableControls(nullptr))
        return;
    m_bCalculating = true;
    // Reset before the start, or the ring would first show the previous run's progress.
    MP_UI_ResetGlobalCalculationProgress();
    g_pCalcThread = new CRawModuleCalcThread(this, param);
    // The signal is emitted on the worker thread and the label lives on the GUI thread, so Qt
    // queues the call and the slot runs there.
    connect(g_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    g_pCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    if (g_pCalcThread) {
        // The signal arrives while the thread may still be winding down, and a QThread must not be
        // deleted before it has ended.
        g_pCalcThread->wait();
        delete g_pCalcThread;
        g_pCalcThread = nullptr;
    }
    // Both flags must be cleared before ShowCalcImage, which does nothing while either is set.
    SetNeedsCalc(false);
    m_bCalculating = false;
    ShowCalcImage();
    if (s_pHost)
        s_pHost->EnableControls();
    // By now the thread pointer is null and the controls are released, so a connected slot can
    // start the next calculation.
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam& param)
{
    if (!param.IsValid())
        return;
    const int w = param.size.width(), h = param.size.height();
    if (!makeRoom(g_uiBitmapBuffer, w, h))
        return;
    MP_UI_ConvertRGB48toARGB8888(w, h, param.pData, g_uiBitmapBuffer.GetData());
    // The image wraps the buffer without copying it; a row is w * 4 bytes, 400 for a width of 100.
    const QImage image(reinterpret_cast<const uchar*>(g_uiBitmapBuffer.GetData()), w, h, w * 4, QImage::Format_ARGB32);
    // Labels live on the GUI thread: the pixmap is made here, and it copies
    // the shared conversion buffer.
    setPixmap(QPixmap::fromImage(image));
    SpecialUpdate(param);
}

void CRawModuleLabel::ShowCalcImage()
{
    if (m_bNeedsCalc || m_bCalculating)
        return;
    ShowImageBuffer(m_sCalcParam);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc)
        return;
    if (!m_pDelayTimer->isActive()) {
        m_bShowProgress = true;
        // The dots are numbered counter-clockwise, so counting down moves the white one clockwise.
        m_iProgressStep = Helper::MathLoop(m_iProgressStep - 1, 0, 15);
    }
    m_pProgressTimer->start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent*)
{
    if (!m_bShowProgress)
        return;
    const int radius = m_bThumbnail ? 24 : 40;
    const int dot = m_bThumbnail ? 3 : 5;
    const QRect r = contentsRect();
    const int w = r.right() - r.left() + 1, h = r.bottom() - r.top() + 1;
    // The shorter side needs 2 * (40 + 5) = 90 pixels, or 54 for a thumbnail; below that no
    // spinner is drawn.
    if (0.5 * std::min(w, h) < radius + dot)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(r.left() + w / 2.0, r.top() + h / 2.0);
    for (int i = 0; i < 16; ++i) {
        // Counter-clockwise from three o'clock; screen y grows downwards.
        const double angle = i * 22.5 * M_PI / 180.0;
        const QPointF c = centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
        painter.setPen(QColor(0x50, 0x50, 0x50));
        painter.setBrush(i == m_iProgressStep ? Qt::white : Qt::black);
        painter.drawEllipse(QRectF(c.x() - dot, c.y() - dot, 2 * dot, 2 * dot));
    }
    if (m_bCalculating && !m_bThumbnail && radius > 10)
        DrawInnerProgress(painter, radius - 10);
}

void CRawModuleLabel::DrawInnerProgress(QPainter& painter, int a)
{
    painter.save();
    const int degrees = static_cast<int>(MP_UI_GetGlobalCalculationProgress() * 360.0f);
    const QRect r = contentsRect();
    const int cx = (r.left() + r.right()) / 2, cy = (r.top() + r.bottom()) / 2;
    // With a = 30 the outer circle is 62 pixels wide and the inner one 50, set in by 6, which
    // leaves a ring 6 pixels thick.
    const QRect outer(cx - a, cy - a, 2 * a + 2, 2 * a + 2);
    const QRect inner(cx - a + 6, cy - a + 6, 2 * a - 10, 2 * a - 10);
    QPainterPath ring;
    ring.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // Clipping away the hole turns the filled circle and pie into a ring and keeps what lies in
    // the middle visible.
    painter.setClipPath(ring.subtracted(hole));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    if (degrees > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        // Qt counts in sixteenths of a degree, counter-clockwise from three o'clock. This starts
        // at the top and runs clockwise: a progress of 0.25 gives 90 degrees, a span of -1440.
        painter.drawPie(outer, 90 * 16, -degrees * 16);
    }
    // The outlines are drawn unclipped, since the clip would cut off the inner half of the inner
    // one.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}
