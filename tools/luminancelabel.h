// The luminance threshold bar under the compare image: a grey ramp of the 256
// luminance levels with the selected band hatched and two draggable
// threshold handles (0 the lower, 1 the upper threshold).
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"

#include <QColor>
#include <QRect>

class QMouseEvent;
class QPainter;
class CLuminanceLabel;

// Not a QObject or a widget: mouse, leave and paint work reaches it only when its methods are
// called directly. It stores its place as a relative value and has no member for a pixel position,
// so the pixel has to be worked out at each request.
class CLuminanceHandle
{
public:
    explicit CLuminanceHandle(CLuminanceLabel* label);

    void Reset();
    // Stores the value as given: no comparison with the other handle, no repaint and no SigUpdate
    // happen here.
    void SetPosRel(const Helper::SRangedValueRel& pos) { m_fPosRel = pos; }
    const Helper::SRangedValueRel& GetPosRel() const { return m_fPosRel; }
    int GetPos() const;
    bool IsMouseOver() const { return m_bMouseOver; }
    bool IsActive() const { return m_bActive; }
    int GetGrabOffset() const { return m_iGrabOffset; }

    bool IsHitting(int x) const;
    void OnMouseMove(int x, bool hover);
    void OnMousePressEvent(const QMouseEvent* e);
    void OnMouseMoveEvent(const QMouseEvent* e);
    void OnMouseReleaseEvent(const QMouseEvent* e);
    void OnLeaveEvent(const QEvent* e);
    void OnPaint(QPainter& painter);
    void DrawGrip(QPainter& painter, const QPoint& apex);

private:
    CLuminanceLabel* m_pLabel;
    Helper::SRangedValueRel m_fPosRel;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    int m_iGrabOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static const float fHANDLE_OFFSET;
    static const float fHANDLE_MIN_DIST_REL;
    // One default per handle, in the same order as m_pHandles, so entry 0 belongs to the lower
    // threshold and entry 1 to the upper.
    static const float pfHANDLE_DEFAULT_POS[2];

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    void Reset();
    Helper::SRangedValueRel GetPosRel(unsigned int index) const;
    void SetHandlePos(unsigned int index, float value);
    void Update(unsigned int mode);

    QRect GetGradientRect() const;
    int GetPos(const Helper::SRangedValueRel& rel) const;
    Helper::SRangedValueRel GetXPosRel(int x) const;
    unsigned int GetMouseOverHandle() const;
    unsigned int GetActiveHandle() const;
    QColor AdjustColor(QColor color) const;

signals:
    // Carries no values, so a receiver has to read the thresholds itself, through GetPosRel().
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPixmap() const;

    // Both start null. CLuminanceHandle has no QObject parent, so Qt's parent-child cleanup does
    // not free them.
    CLuminanceHandle* m_pHandles[2] = {nullptr, nullptr};
    Helper::CARGB32Buffer m_Buffer;
};
