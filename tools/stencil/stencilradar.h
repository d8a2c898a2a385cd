// The navigator of the stencil painter: the whole picture, unchanged by the
// corrections, with a white frame around the part the canvas shows. Pressing
// or dragging moves the canvas's view there; the wheel zooms the canvas.
#pragma once

#include "GUI_BaseLabel.h"

#include <QRectF>

class CStencilPainter;

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fCROSS_SIZE = 6.0f;
    static constexpr float fBORDER = 3.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    explicit CStencilPainterRadarLabel(CStencilPainter* painter);

    void Reset();
    void Update();
    void CalcParam();
    QPointF GetImagePosRel(const QPoint& p) const;
    QPointF MapToImageAera(const QPointF& p) const;
    QRectF MapToImageAera(const QRectF& r) const;
    const QRectF& ImageArea() const { return m_rImageAera; }

signals:
    void SigSetZoomCenter(const QPointF& rel);
    void SigWheel(int delta, const QPoint& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CStencilPainter* m_pPainter;
    bool m_bMousePressed = false;
    QRectF m_rContents;
    QRectF m_rImage;
    QRectF m_rImageAera;
};
