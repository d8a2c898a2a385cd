// The interactive crop rectangle of the crop window's canvas, in the canvas's
// pixels: the frame is where the picture lies, the selection the rectangle
// inside it. Nine handles (four corners, four edge midpoints, the body) resize
// and move it; it keeps a ratio when the crop settings ask for one, can grow
// symmetrically about its centre, never falls below a minimum size and never
// leaves the frame. It also paints itself with its composition overlays
// (centre marking, helper lines at a ratio, the golden spiral).
#pragma once

#include "Helper_CropData.h"
#include "Helper_Types.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class CCropLabel;
class CCropSelection;
class QEvent;
class QMouseEvent;
class QPainter;

class CCropHandle
{
public:
    enum EAlignment : unsigned
    {
        eALIGN_LEFT = 1,
        eALIGN_TOP = 2,
        eALIGN_RIGHT = 4,
        eALIGN_BOTTOM = 8,
        eALIGN_CENTER = 16,
    };

    explicit CCropHandle(CCropSelection* selection);

    void Reset();
    void SetEnable(bool enable) { m_bEnabled = enable; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetAlignment(unsigned alignment) { m_eAlignment = alignment; }
    unsigned GetAlignment() const { return m_eAlignment; }
    void SetPos(const QPoint& pos) { m_ptPos = pos; }
    QPoint GetPos() const { return m_ptPos; }
    QPoint GetOffset() const { return m_ptOffset; }
    bool IsActive() const { return m_bEnabled && m_bActive; }
    bool IsHover() const { return m_bHover; }
    bool IsHitting(const QPoint& pos) const;
    int HitDistance() const;

    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    void OnPaint(QPainter& painter) const;

private:
    void clearDrag();

    CCropSelection* m_pSelection;
    bool m_bEnabled = false;
    bool m_bHover = false;
    bool m_bActive = false;
    unsigned m_eAlignment = 0;
    QPoint m_ptPos;
    QPoint m_ptOffset;
};

class CCropSelection
{
public:
    static constexpr int iNUM_HANDLES = 9;
    static constexpr int iHANDLE_BODY = 8;
    // The spiral keeps its orientation while width / height stays within this
    // margin of 1, so a nearly square selection does not flip on every move.
    static constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
    static constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;

    explicit CCropSelection(CCropLabel* label);
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    void Reset();
    void SetFrame(const Helper::SRangedRect<int>& rect);
    Helper::SRangedRect<int> GetDefaultSelection(const Helper::SRangedRect<int>& rect) const;
    void Update();

    Helper::SRangedRectRel GetRel() const;
    void SetRel(const Helper::SRangedRectRel& rel);

    bool HasSelection() const;
    bool HasDefaultSelection() const;
    bool IsHitting(const QPoint& pos) const;
    bool KeepAspect(float* ratio = nullptr) const;
    QPoint Center() const;
    int GetActiveHandle() const;
    bool IsHandleActive() const;

    int HandleSize() const;
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    int SizeMin() const { return 4 * HandleSizeLarge() + 4; }

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    void OnMoveSelection(const QPoint& delta);
    void OnPaint(QPainter& painter);

    void CalcCropRanges(Helper::SRangeFlat<int>& left, Helper::SRangeFlat<int>& right, Helper::SRangeFlat<int>& top,
                        Helper::SRangeFlat<int>& bottom) const;
    QRect CalcOnEdge(unsigned edge, QRect r, const Helper::SRangeFlat<int>& left,
                     const Helper::SRangeFlat<int>& right, const Helper::SRangeFlat<int>& top,
                     const Helper::SRangeFlat<int>& bottom, const QPoint& p) const;
    QRect AdjustAspectOnEdge(unsigned edge, QRect r) const;

    const Helper::SRangedRect<int>& Frame() const { return m_rFrame; }
    const Helper::SRangedRect<int>& Selection() const { return m_rSelection; }
    const Helper::SRangedRect<int>& DefaultSelection() const { return m_rDefault; }
    const CCropHandle& Handle(int index) const { return *m_pHandles[index]; }
    int SpiralStart() const { return m_iSpiralStart; }
    const SCropData& CropData() const;

    // Composition overlays drawn inside the selection.
    void DrawHelper(QPainter& painter);
    void DrawCenter(QPainter& painter, const SCropData& data) const;
    void DrawCenterMark(QPainter& painter, const QPoint& centre) const;
    void DrawCenterLines(QPainter& painter, const QPoint& centre, const QPoint& topLeft,
                         const QPoint& bottomRight) const;
    void DrawHelpLines(QPainter& painter, const SCropData& data) const;
    void DrawHelpSpiral(QPainter& painter, const SCropData& data);
    void DrawSpiralSegment(int direction, QPainter& painter, const QRect& rect, const SCropData& data,
                           unsigned depth);
    void DrawSpiralArc(QPainter& painter, const QRect& rect, int type) const;
    void DrawSegmentFrame(QPainter& painter, const QRect& rect);
    static QRect GetHorizontalPortion(const QRect& rect, float t, bool first);
    static QRect GetVerticalPortion(const QRect& rect, float t, bool first);

    bool m_bSelectionAllowed = false;
    float m_fAspectMin = 1.0f;
    float m_fAspectMax = 1.0f;

private:
    void setSelection(const QRect& r);

    CCropLabel* m_pLabel;
    Helper::SRangedRect<int> m_rFrame;
    Helper::SRangedRect<int> m_rDefault;
    Helper::SRangedRect<int> m_rSelection;
    CCropHandle* m_pHandles[iNUM_HANDLES] = {};
    int m_iSpiralStart = -1;
    QVector<int> m_vecLinesX;
    QVector<int> m_vecLinesY;
};
