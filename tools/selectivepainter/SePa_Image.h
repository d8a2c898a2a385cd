// The canvas of the selective painter: shows the live result (or the
// untouched source while the right button is held) with the selected mask
// as a coloured overlay, the pick preview and the brush outline; owns the
// window's zoom and scroll state; turns mouse input into the painter's
// blocks and brush applications; tells the navigator what is visible.
//
// Geometry never fails: a fitted or zoomed side below one pixel (a 1 x 1000
// picture) is held at one pixel, and no exception leaves an event handler.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"

#include <QImage>
#include <QPointF>
#include <QRect>

class CSelectivePainter;
class CShortcutHelper;
class QPainter;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;
    static constexpr float fTEXTURES_PERSPECTIVE_HELPER_LINES_OPACITY = 0.5f;
    static constexpr float fTEXTURES_PERSPECTIVE_HELPER_LINES_FADE_OUT_SIZE = 100.0f;

    explicit CSePa_Image(CSelectivePainter* painter);
    ~CSePa_Image() override;

    void Init();
    void Exit();
    void Reset();
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper* helper);

    QRect iPaintingRect() const;
    static bool IsOnImage(const QPointF& p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }
    QPointF GetImagePosRel(const Helper::CPoint& p) const;
    Helper::CPoint GetImagePos(const Helper::CPoint& p) const;
    float GetZoomFactorMax() const;
    float SizeToZoomFactor(float size) const;
    bool Is1To1Zoom() const;
    float GetZoomStrengthRel() const;
    float CalcProjectionScale(const QSize& s) const;
    // The helper lines' share of their opacity at a distance (pixels) between
    // the guide and the picture's edge.
    static float CalcHelperLineOpacityStrength(float distance);

    void SetZoomParam(const QPointF& centre, float factor);
    void SetZoom(const QPointF& centre, float size);
    void SetZoomStrengthRel(float v);

    float ZoomFactor() const { return m_fZoomFactor; }
    QPointF ZoomCenter() const { return m_ptfZoomCenter; }
    const QRect& PaintingRect() const { return m_rectPainting; }
    const Helper::CRectF& ZoomArea() const { return m_rectfZoomArea; }
    const QImage& DisplayImage() const { return m_imgDisplay; }
    bool IsShowingSource() const { return m_bShowSource; }

public slots:
    void OnSetZoomCenter(const QPointF& centre);
    void OnDoubleClick(const QPointF& p);
    void OnWheel(int delta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnZoom1To1();
    void OnZoomMin();
    void OnShowOnMaskControls();
    void OnHideOnMaskControls();

public:
    // The helper lines of a perspective pick need room: the picture shown
    // more than 300 pixels wide and high.
    bool IsPickPerspectiveHelperAvailable() const;

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const Helper::CRectF& area);
    void SigPickPerspective(int mode);
    void SigSetPerspective(float pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    template<typename F>
    void Guarded(F f);
    void CalcParam();
    void UpdateImage();
    void UpdateCursor();
    void SetMousePos(const QPoint& p);
    void SetBrushPosition(const Helper::CPoint& p);
    // The canvas has no controls on the mask; the hook only reports.
    void SetOnMaskControlsVisible(bool visible);
    void UpdatePartialRepaint();
    QRegion GetPartialRepaintRegion() const;
    void ClearPartialRepaint();
    void StartDrag(const QPoint& p, quint32 flags);
    void DrawImage(QPainter& painter);
    void DrawBrush(QPainter& painter);
    void DrawPickPerspectiveMode(QPainter& painter);
    void DrawPickPerspectiveModeHelper(QPainter& painter);
    void DrawHelperLines(QPainter& painter, int mode, bool towardsStart);
    // The place of an across coordinate (-1 .. 1) on the painting rectangle's
    // width or height.
    int HelperLineXPos(float across) const;
    int HelperLineYPos(float across) const;

    CSelectivePainter* m_pSelectivePainter;
    bool m_bMouseHeld = false;
    bool m_bBrushHidden = false;
    bool m_bShowSource = false;
    float m_fZoomFactor = 1.0f;
    float m_fProjectionScale = 1.0f;
    float m_fFitScale = 1.0f;
    Helper::CPoint m_ptBrushPos {-1, -1};
    QPoint m_ptPressPos {0, 0};
    QPointF m_ptfDragRel {0.0, 0.0};
    QPointF m_ptfZoomCenter {0.5, 0.5};
    QPointF m_ptfFitRatio {1.0, 1.0};
    QPoint m_ptMousePos {-1, -1};
    QPoint m_ptImageOffset {0, 0};
    QPoint m_ptLastPressPos {-1, -1};
    QRect m_rectPainting;
    Helper::CRectF m_rectfZoomArea;
    QRect m_arectPartialRepaint[2];
    QImage m_imgDisplay;
    Helper::CARGB32Buffer m_bufDisplay;
};
