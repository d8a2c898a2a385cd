// The navigator of the selective painter: the whole source picture in small
// with a white frame around the part the canvas shows. Pressing or dragging
// moves the canvas's zoom centre there; the wheel zooms the canvas.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_Types.h"

#include <QRect>

class CSelectivePainter;

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(CSelectivePainter* painter);

    void Init();
    void Exit();
    void Reset();
    void Update(quint32 flags);
    void UpdateImage();
    void CalcParam();
    QPointF GetImagePosRel(const Helper::CPoint& p) const;
    QPoint iMapToImageAera(const QPointF& p) const;
    QRect iMapToImageAera(const Helper::CRectF& r) const;
    const QRect& ImageRect() const { return m_rectImage; }
    const Helper::CRectF& ZoomArea() const { return m_rectfZoomArea; }

public slots:
    void OnSetZoomAera(const Helper::CRectF& area) { m_rectfZoomArea = area; }

signals:
    void SigSetZoomCenter(const QPointF& centre);
    void SigWheel(int delta);
    void SigUpdate(quint32 flags);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CSelectivePainter* m_pSelectivePainter;
    bool m_bMouseHeld = false;
    QRect m_rectImage;
    Helper::CRectF m_rectfZoomArea {0, 0, 1, 1};
};
