/*
 * Derives drawing rectangles, relative mouse positions and style colours for image labels, once in
 * floating point and once in integers. The stored border width shrinks only the safe contents
 * rectangle; the drawn frame and the mouse mapping use the full contents. Results are computed on
 * each call, so a resize or a style change needs no notification here.
 */
#include "GUI_BaseLabel.h"

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "Helper_Types.h"

#include <QPainter>
#include <QPen>

namespace GUI {

CBaseLabel::CBaseLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CBaseLabel::SetBorderSize(float size)
{
    // Negative sizes become 0, so the safe rectangle can never grow beyond the contents.
    m_fBorderSize = Helper::MathMax(size, 0.0f);
}

QRectF CBaseLabel::ContentsRect() const
{
    const QRect r = contentsRect();
    return QRectF(r.left(), r.top(), r.width(), r.height());
}

QRectF CBaseLabel::SafeContentsRect() const
{
    const QRectF r = ContentsRect();
    const double b = m_fBorderSize;
    // The negated comparisons also reject a NaN border. With contents 10 wide, a border of 5 gives
    // the zero rectangle, while a border of 4 leaves a width of 2.
    if (!(r.width() > 2.0 * b) || !(r.height() > 2.0 * b))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(r.left() + b, r.top() + b, r.width() - 2.0 * b, r.height() - 2.0 * b);
}

QRectF CBaseLabel::PixmapRect() const
{
    const QPixmap p = pixmap();
    if (!IsPixmapValid(&p))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(p.rect());
}

QPointF CBaseLabel::MousePosToRel(const QPointF& p) const
{
    const QRectF r = ContentsRect();
    // Guards the divisions below: empty contents map every position to 0, 0.
    if (!(r.width() > 0.0) || !(r.height() > 0.0))
        return QPointF(0.0, 0.0);
    // At a width of 200, x = 50 gives 0.25 and x = 250 is clamped to 1.
    return QPointF(Helper::MathClamp(p.x() / r.width(), 0.0, 1.0), Helper::MathClamp(p.y() / r.height(), 0.0, 1.0));
}

QPointF CBaseLabel::MousePosToRel(const QPoint& p) const
{
    return MousePosToRel(QPointF(p));
}

QColor CBaseLabel::BackgroundColor() const
{
    return StyleColor(QStringLiteral("STYLE_BACKGROUND"));
}

QColor CBaseLabel::ForegroundColor() const
{
    return StyleColor(QStringLiteral("STYLE_BACKGROUND+2"));
}

void CBaseLabel::DrawBorder(QPainter& painter)
{
    painter.save();
    const QRect r = contentsRect();
    bool ok = false;
    const QColor colour = StyleColor(QStringLiteral("STYLE_BORDERCOLOR"), &ok);
    // QRect's right and bottom are the last pixels inside it, so the lines stay within the
    // contents, and an empty rectangle has right below left and is skipped. Nothing is drawn
    // either when the style colour does not resolve.
    if (r.right() >= r.left() && r.bottom() >= r.top() && ok) {
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

iCBaseLabel::iCBaseLabel(QWidget* parent)
    : QLabel(parent)
{
}

void iCBaseLabel::iSetBorderSize(int size)
{
    m_iBorderSize = Helper::MathMax(size, 0);
}

QRect iCBaseLabel::iContentsRect() const
{
    return contentsRect();
}

QRect iCBaseLabel::iSafeContentsRect() const
{
    const int b = m_iBorderSize;
    const Helper::CRect r(iContentsRect());
    if (!r.IsGreater(Helper::CSize(2 * b, 2 * b)))
        return QRect();
    // Each side moves inward by b: contents of 100 x 50 with a border of 3 become 94 x 44.
    return r.adjusted(b, b, -b, -b);
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap p = pixmap();
    return IsPixmapValid(&p) ? p.rect() : QRect();
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& p) const
{
    const Helper::CRect r(iContentsRect());
    if (!r.IsGreater(Helper::CSize(0, 0)))
        return QPointF(0.0, 0.0);
    // Both operands are converted first because an integer division would give 0 for every
    // position inside the contents.
    const float x = static_cast<float>(p.x()) / static_cast<float>(r.width());
    const float y = static_cast<float>(p.y()) / static_cast<float>(r.height());
    return QPointF(Helper::MathClamp(x, 0.0f, 1.0f), Helper::MathClamp(y, 0.0f, 1.0f));
}

QColor iCBaseLabel::iBackgroundColor() const
{
    return StyleColor(QStringLiteral("STYLE_BACKGROUND"));
}

} // namespace GUI
