// Bases of every label that shows an image or a drawing and reacts to the
// mouse: a border width with the rectangles derived from it, mouse positions
// as relative 0..1 coordinates, and the current style's colours.
// CBaseLabel works in floating point, iCBaseLabel in integers.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CBaseLabel(QWidget* parent);

    void SetBorderSize(float size);
    float GetBorderSize() const { return m_fBorderSize; }

    QRectF ContentsRect() const;
    // The contents less the border on every side; all zero unless the
    // contents are wider and higher than twice the border.
    QRectF SafeContentsRect() const;
    QRectF PixmapRect() const;
    // The position over the contents' width and height, clamped to 0..1. The
    // position is taken as it is, not moved by the contents' top left.
    QPointF MousePosToRel(const QPointF& p) const;
    QPointF MousePosToRel(const QPoint& p) const;

    QColor BackgroundColor() const;
    QColor ForegroundColor() const;
    // A one-pixel frame in the style's border colour around the contents.
    void DrawBorder(QPainter& painter);

private:
    float m_fBorderSize = 0.0f;
};

class iCBaseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit iCBaseLabel(QWidget* parent);

    void iSetBorderSize(int size);
    int iGetBorderSize() const { return m_iBorderSize; }

    QRect iContentsRect() const;
    QRect iSafeContentsRect() const;
    QRect iPixmapRect() const;
    QPointF iMousePosToRel(const QPoint& p) const;
    QColor iBackgroundColor() const;

private:
    int m_iBorderSize = 0;
};

} // namespace GUI
