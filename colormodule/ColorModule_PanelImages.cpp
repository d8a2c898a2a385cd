/*
 * Calculates and paints two small pictures beside the large view: a reduced source picture with a
 * frame for the visible part, and a histogram of the result. Both take the same path: Update tests
 * its own flag bit, UpdateImage reads the picture through m_pControls and has the engine fill a
 * buffer under the engine lock, and paintEvent draws the image made from that buffer. The
 * navigator also keeps m_fRectPainting, the place of the picture inside the widget, which
 * CalcParam must set before positions can be converted either way.
 */
#include "ColorModule_PanelImages.h"

#include "ColorModule_Helper.h"

#include "GUI_Helper.h"
#include "Helper_Exceptions.h"
#include "Helper_Math.h"
#include "MP_convert.h"
#include "MP_lumstat.h"
#include "MP_zoom.h"
#include "enginelock.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QWheelEvent>

#include <iostream>
#include <vector>

namespace ColorModule {

const float CRadarImage::fCROSS_SIZE = 6.0f;
const float CRadarImage::fZOOM_RECT_MIN_SIZE = 5.0f;

namespace {

// The flags are single bits, so one call can ask for both panels: 0x28 rebuilds the reduced
// picture and the histogram.
constexpr unsigned int kFlagNavigator = 0x08;
constexpr unsigned int kFlagHistogram = 0x20;

// The image goes first because it is made over the buffer's pixels; destroying the buffer before
// it would leave the image pointing at freed memory.
void freeBuffer(Helper::CARGB32Buffer& buffer, QImage& image)
{
    image = QImage();
    buffer.Destroy();
}

} // namespace

// --- Navigator -----------------------------------------------------------------

CRadarImage::CRadarImage(QWidget* parent, const IDialogPictures* pictures)
    : GUI::CBaseLabel(parent), m_pControls(pictures)
{
    SetBorderSize(3.0f);
    // With tracking on, move events arrive without a pressed button, which is why mouseMoveEvent
    // has to ask m_bDragging.
    setMouseTracking(true);
    Reset();
}

CRadarImage::~CRadarImage()
{
    CleanUp();
}

// Keeps the picture but empties its painting rectangle, so paintEvent draws nothing until
// CalcParam has run again. The zoom area falls back to the whole picture.
void CRadarImage::Reset()
{
    m_bDragging = false;
    m_fRectPainting = QRectF();
    m_fRectZoomAreaRel = QRectF(0, 0, 1, 1);
}

void CRadarImage::CleanUp()
{
    std::cout << "ColorModule::CRadarImage::CleanUp()" << std::endl;
    freeBuffer(m_ImageBuffer, m_Image);
}

void CRadarImage::Update(unsigned int flags)
{
    if (flags & kFlagNavigator)
        UpdateImage();
}

void CRadarImage::UpdateImage()
{
    const Helper::SImageMetric src = m_pControls->GetSourceImage();
    const QRectF contents = ContentsRect();
    // Without a valid source or any room to draw in, the earlier picture stays as it is.
    if (!src.IsValid() || contents.isEmpty())
        return;
    const QSize target = Helper::MathAdjustAspect(contents.size().toSize(), QSize(src.size));
    if (target.width() < 1 || target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Three 16-bit values per pixel: a target of 300 x 150 needs 135000 of them.
    std::vector<unsigned short> reduced(static_cast<size_t>(target.width()) * target.height() * 3);
    {
        QMutexLocker lock(&EngineLock());
        MP_MT_zoomPreviewPicture(src.pData, reduced.data(), target.width(), target.height(), target.width(),
                                 src.size.width(), src.size.height(), 0, 0, src.size.width(), src.size.height());
        // The old image is released before tCreate replaces the memory it was made over.
        m_Image = QImage();
        m_ImageBuffer.tCreate(Helper::CSize(target.width(), target.height()));
        MP_UI_ConvertRGB48toARGB8888(target.width(), target.height(), reduced.data(), m_ImageBuffer.GetData());
    }
    m_Image = ImageOver(m_ImageBuffer, QImage::Format_RGB32);
    CalcParam();
}

void CRadarImage::CalcParam()
{
    m_fRectPainting = QRectF();
    const QRectF s = SafeContentsRect();
    if (s.isEmpty() || m_Image.isNull())
        return;
    const QSizeF f = Helper::MathAdjustAspect(s.size(), QSizeF(m_Image.size()));
    // Centres the fitted picture: a size of 300 x 150 in an area of 300 x 200 starts 25 below the
    // top. The max keeps a rounding excess from giving a negative offset.
    m_fRectPainting = QRectF(s.x() + std::max(s.width() - f.width(), 0.0) / 2,
                             s.y() + std::max(s.height() - f.height(), 0.0) / 2, f.width(), f.height());
}

QPointF CRadarImage::GetImagePosRel(const QPointF& pos) const
{
    return ImagePosRel(ContentsRect(), m_fRectPainting, pos);
}

QPointF CRadarImage::MapToImageArea(const QPointF& rel) const
{
    if (!Helper::MathIsGreater(m_fRectPainting, QSizeF(1, 1)))
        return QPointF(0, 0);
    // Relative 1 lands on the last pixel and not one past it, hence the minus 1: with x 10 and
    // width 201, 0.5 gives 110 and 1 gives 210.
    return QPointF(m_fRectPainting.x() + (m_fRectPainting.width() - 1) * rel.x(),
                   m_fRectPainting.y() + (m_fRectPainting.height() - 1) * rel.y());
}

QRectF CRadarImage::MapToImageArea(const QRectF& rel) const
{
    return QRectF(MapToImageArea(rel.topLeft()), MapToImageArea(rel.bottomRight()));
}

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel)
{
    m_fRectZoomAreaRel = fRectZoomAreaRel;
    update();
}

void CRadarImage::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    // The position is passed on as it is, so a press beside the picture sends values outside 0 to
    // 1. The centre goes out before the update request, whose zero flags ask for no rebuilding
    // here.
    emit SigSetZoomCenter(GetImagePosRel(event->position()));
    emit SigUpdate(0);
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    emit SigSetZoomCenter(GetImagePosRel(event->position()));
    emit SigUpdate(0);
}

void CRadarImage::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_bDragging = false;
}

void CRadarImage::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
}

void CRadarImage::paintEvent(QPaintEvent* /*event*/)
{
    const QRectF contents = ContentsRect();
    if (contents.isEmpty() || m_fRectPainting.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(contents, BackgroundColor());
    if (!m_Image.isNull())
        painter.drawImage(m_fRectPainting, m_Image);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(Qt::NoBrush);
    const QRectF area = MapToImageArea(m_fRectZoomAreaRel);
    // A frame under five pixels in either direction would be hard to see, so a cross marks its
    // centre instead. In a picture 301 wide, a relative width of 0.01 is 3 pixels and gives the
    // cross.
    if (area.width() >= fZOOM_RECT_MIN_SIZE && area.height() >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(area);
    else
        GUI::DrawCross(painter, area.center(), fCROSS_SIZE);
}

// --- Histogram -----------------------------------------------------------------

CHistogrammImage::CHistogrammImage(QWidget* parent, const IDialogPictures* pictures)
    : GUI::CBaseLabel(parent), m_pControls(pictures)
{
}

CHistogrammImage::~CHistogrammImage()
{
    CleanUp();
}

void CHistogrammImage::CleanUp()
{
    std::cout << "ColorModule::CHistogrammImage::CleanUp()" << std::endl;
    freeBuffer(m_ImageBuffer, m_Image);
}

void CHistogrammImage::Update(unsigned int flags)
{
    if ((flags & kFlagHistogram) && UpdateImage())
        update();
}

// Returns true only when a new histogram is ready, and Update repaints only then. With no valid
// result picture the earlier image is kept; after a failed engine call the image is null.
bool CHistogrammImage::UpdateImage()
{
    const Helper::SImageMetric dst = m_pControls->GetDestImage();
    if (!dst.IsValid())
        return false;
    const QSize h = size();
    if (h.width() < 1 || h.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_Image = QImage();
    m_ImageBuffer.tCreate(Helper::CSize(h.width(), h.height()));
    // Starts from zeroed pixels so that nothing left in the buffer shows where the engine draws
    // nothing.
    std::fill_n(m_ImageBuffer.GetData(), static_cast<size_t>(h.width()) * h.height(), 0u);
    int result;
    {
        QMutexLocker lock(&EngineLock());
        result = MP_UI_calcHistogram(dst.pData, m_ImageBuffer.GetData(), h.width(), dst.size.width(),
                                     dst.size.height(), h.width(), h.height(), 1, 1, 1, 1, 0, 1);
    }
    if (result != 0)
        return false;
    m_Image = ImageOver(m_ImageBuffer, QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent* /*event*/)
{
    const QRectF contents = ContentsRect();
    if (contents.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The histogram was calculated for the full widget size and is scaled here into the contents
    // rectangle.
    if (!m_Image.isNull())
        painter.drawImage(contents, m_Image);
}

} // namespace ColorModule
