// One mask shape of the geometry painter: its record, the eight floats in
// which it travels to the operator's position picker and to the engine, and
// the canvas item that maps it to pixels, hit-tests, moves and resizes it
// through eight size handles and draws it.
//
// A shape n owns floats 8n..8n+7 of the 256-float block (picker points
// 4n..4n+3): kind, radius x, radius y, sharpness, exponent, intensity,
// centre x, centre y. Every value but the kind is a fraction 0..1.
#pragma once

#include "Helper_Types.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <memory>

class CGeometry;
class CGeometryLabel;
class HDRPositionPicker;
class QEvent;
class QMouseEvent;
class QPainter;

struct SGeometryData
{
    enum EType
    {
        eTYPE_UNUSED = 0,
        eTYPE_POSITIVE = 1,
        eTYPE_NEGATIVE = 2,
    };

    SGeometryData() { Reset(); }
    void Reset();

    // Reads a geometry set. The kind is the rounded float 0 (1 or 2; any other
    // value leaves the slot unused); the rest are clamped into 0..1. A set
    // holding a value that is not finite (a damaged preset or project) is no
    // shape at all: it loads as an unused, reset slot and false is returned.
    bool FromSet(const float* set);
    void ToSet(float* set) const;

    int iType = eTYPE_UNUSED;
    Helper::SRangedValueRel fRadiusX;
    Helper::SRangedValueRel fRadiusY;
    Helper::SRangedValueRel fSharpness;
    Helper::SRangedValueRel fExponent;
    Helper::SRangedValueRel fIntensity;
    Helper::SRangedValueRel fCenterX;
    Helper::SRangedValueRel fCenterY;
};

class CSizeControl;

// One of the eight size handles. Alignment bits: 1 left, 2 top, 4 right,
// 8 bottom; a corner has two bits, a side one.
class CSizeHandle
{
public:
    enum EAlign : unsigned
    {
        eLEFT = 1,
        eTOP = 2,
        eRIGHT = 4,
        eBOTTOM = 8,
    };

    CSizeHandle(CSizeControl* control, unsigned alignment);

    void Reset();
    void Update();
    void Draw(QPainter& painter) const;
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);

    // Alignment and position only while visible; 0 and (0, 0) otherwise.
    unsigned GetAlignment() const { return m_bVisible ? m_uiAlignment : 0u; }
    QPoint GetPos() const { return m_bVisible ? m_Pos : QPoint(); }
    unsigned Alignment() const { return m_uiAlignment; }
    bool IsVisible() const { return m_bVisible; }
    bool IsActive() const { return m_bVisible && m_bDragging; }
    bool IsMouseOver() const { return m_bVisible && m_bMouseOver; }
    int GetHitDistance() const;
    bool IsHitting(const QPoint& p) const;

private:
    void DrawCorner(QPainter& painter, int sx, int sy) const;
    void DrawSide(QPainter& painter, bool horizontal) const;

    CSizeControl* m_pControl;
    unsigned m_uiAlignment;
    bool m_bVisible = false;
    bool m_bMouseOver = false;
    bool m_bDragging = false;
    QPoint m_Pos;
    QPoint m_GrabOffset;
};

// The eight handles of a shape, created in the order top-left, top-right,
// bottom-right, bottom-left, left, top, right, bottom.
class CSizeControl
{
public:
    static constexpr unsigned iNUM_HANDLES = 8;

    explicit CSizeControl(CGeometry* geometry);
    ~CSizeControl();
    CSizeControl(const CSizeControl&) = delete;
    CSizeControl& operator=(const CSizeControl&) = delete;

    CGeometry* Geometry() const { return m_pGeometry; }
    CSizeHandle* Handle(unsigned i) const { return i < iNUM_HANDLES ? m_apHandles[i].get() : nullptr; }
    CSizeHandle* HandleByAlignment(unsigned alignment) const;

    void Reset();
    void Update();
    void Draw(QPainter& painter) const;
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    bool IsActive() const;
    bool IsMouseOver() const;

    // The smallest pixel distance from the handle of this alignment to its
    // neighbours along the same edge (and to the centre for a side handle),
    // so that hit areas of close handles never overlap.
    int GetMinHandleDistance(unsigned alignment) const;
    // Whether two alignments agree in the given bits.
    static bool DetermineMinDistane(unsigned a, unsigned b, unsigned bits) { return (a & bits) == (b & bits); }

private:
    CGeometry* m_pGeometry;
    std::array<std::unique_ptr<CSizeHandle>, iNUM_HANDLES> m_apHandles;
};

class CGeometry : public QObject
{
    Q_OBJECT

public:
    enum EState
    {
        eSTATE_IDLE = 0,
        eSTATE_HOVERED = 1,
        eSTATE_SELECTED = 2,
        eSTATE_MOVING = 3,
        eSTATE_RESIZING = 4,
    };
    static constexpr int iCENTER_HIT_DISTANCE = 30;
    // A handle drag never makes a radius smaller than this many pixels.
    static constexpr int iMIN_RADIUS = 11;

    CGeometry(CGeometryLabel* canvas, unsigned index);
    ~CGeometry() override;

    void Reset();
    void SetDefaults(bool positive);
    void SetDefaultPosition();
    void CopyData(const CGeometry& other);
    void SetData(const SGeometryData& data) { m_Data = data; }
    const SGeometryData& GetData() const { return m_Data; }
    void SetData(const HDRPositionPicker* picker);
    void GetData(HDRPositionPicker* picker) const;
    void GetData(float* sets) const;

    unsigned Index() const { return m_uiIndex; }
    int State() const { return m_iState; }
    CGeometryLabel* Canvas() const { return m_pCanvas; }
    CSizeControl* SizeControl() const { return m_pSizeControl.get(); }
    bool IsInUse() const { return m_Data.iType != SGeometryData::eTYPE_UNUSED; }
    bool IsSelected() const { return m_iState > eSTATE_HOVERED; }
    bool IsCenterHitEnabled() const { return m_iState < eSTATE_SELECTED; }

    void Select(bool select);
    void Select();
    void Deselect();
    void Drag(bool start, const QPoint& p = QPoint());
    void Resizing(bool resizing);
    void Move(const QPoint& delta);

    // Pixel mapping over the canvas's image frame.
    QPoint GetCenter() const;
    QPoint GetRadius() const;
    Helper::SRangedRect<int> GetDimension() const;
    void SetPos(const QPoint& p);
    void SetRadius(const QPoint& r);
    int GetMinHandleDistance(unsigned alignment) const { return m_pSizeControl->GetMinHandleDistance(alignment); }

    bool IsHittingCenter(const QPoint& p) const;
    bool IsHittingDimension(const QPoint& p) const;
    bool IsHitting(const QPoint& p) const;

    void OnMousePressEvent(const QMouseEvent* event, bool forced);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    void Update();
    void OnPaint(QPainter& painter) const;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void moveHandling(const QMouseEvent* event);
    QColor lineColor() const;
    void DrawBoundery(QPainter& painter) const;
    void DrawDimension(QPainter& painter) const;
    void DrawCenter(QPainter& painter) const;
    void DrawSizeControls(QPainter& painter) const;

    unsigned m_uiIndex;
    CGeometryLabel* m_pCanvas;
    int m_iState = eSTATE_IDLE;
    QPoint m_GrabOffset;
    std::unique_ptr<CSizeControl> m_pSizeControl;
    SGeometryData m_Data;
};
