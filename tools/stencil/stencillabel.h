// The picture area of the stencil painter: the picture with all corrections
// applied (the dialog builds that pixmap), zoomed and panned; the 200
// correction slots; the mouse turned into placing, grabbing and dragging
// corrections and into panning and zooming; the engine's search for sources
// and the block of corrections the engine applies.
//
// The valid corrections always occupy slots 0..n-1 without gaps, ordered by
// radius (larger first, so smaller corrections lie on top).
#pragma once

#include "GUI_BaseLabel.h"
#include "stencil.h"

#include <QRectF>

#include <array>

class CStencilPainter;

// Changes flow back to the dialog through the four signals. The dialog reads and edits single
// corrections through the index based methods, where an index is a slot number and not a lasting
// identity, because sorting moves corrections between slots.
class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr unsigned iNUM_STENCILS = MP_STENCIL_MAX;
    // As the largest unsigned value it fails each "i < iNUM_STENCILS" test, so "no correction"
    // needs no special case in the range checks.
    static constexpr unsigned uiNONE = ~0u;
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;

    struct SLimit
    {
        double start = 0.0;
        double end = 0.0;
    };

    explicit CStencilLabel(CStencilPainter* painter);
    ~CStencilLabel() override;

    void Reset();
    void Update();
    void CalcParam();

    QPointF GetImagePosRel(const QPoint& p) const;
    QPointF GetImagePos(const QPointF& rel) const;
    float RadiusRelToRadius(float r) const;
    bool IsStencilEditEnabled() const;
    QRectF GetZoomRect() const;
    bool ShowSources() const;
    const QRectF& ImageRect() const { return m_rImage; }
    const QRectF& ImageArea() const { return m_rImageAera; }
    QPointF Center() const { return m_Center; }
    SLimit XLimit() const { return m_XLimit; }
    SLimit YLimit() const { return m_YLimit; }
    QPointF AspectTransform() const { return m_AspectTransform; }

    float ZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    void SetZoomFactor(float z);
    void Zoom(float factor);
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    // The dialog's zoom slider takes this value and hands its own back to SetZoomStrengthRel, so
    // both methods must use the same scale.
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);

    unsigned GetNumStencils() const;
    // The range test comes first, so uiNONE or another index past the end gives false and the
    // array is not touched.
    bool IsStencilValid(unsigned i) const { return i < iNUM_STENCILS && m_apStencils[i]->IsValid(); }
    const SStencilData& GetStencilData(unsigned i) const;
    void SetStencilData(unsigned i, const SStencilData& data);
    // Yields nullptr for an index out of range. Callers that dereference the result must check the
    // index beforehand, as the dialog does with SelectedIdx.
    CStencil* Stencil(unsigned i) const { return i < iNUM_STENCILS ? m_apStencils[i] : nullptr; }
    unsigned AddStencil(const QPointF& rel);
    void DeleteSelected();
    void Clear();
    void MoveSelected(const QPoint& delta);
    bool Select(unsigned i);
    void Deselect();
    void SelectOther(unsigned from, bool next);
    unsigned SelectedIdx() const;
    unsigned MouseOverIdx() const;
    bool IsSelected() const { return SelectedIdx() < iNUM_STENCILS; }
    bool IsMouseOver() const { return MouseOverIdx() < iNUM_STENCILS; }
    void FindBestMatch(unsigned i);
    void DetectCollisions(unsigned i);
    // With sort set the slots may be reordered, so an index held by the caller can mean another
    // correction afterwards. Loops over the slots therefore pass false. The result tells the
    // dialog whether to count the slot as done.
    bool UpdateStencilData(unsigned i, bool sort);
    void SortStencils();
    const SStencilRawData& GetStencilRawData() const;
    void OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action);
    void DrawStencils(QPainter& painter) const;
    void DrawNewStencilCursor(QPainter& painter) const;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool state);
    void SigToggleBestMatch();
    // The dialog answers by marking its pixmaps as outdated, not by drawing them at once.
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(const QPointF& rfPosRel);
    void OnWheel(int iDelta, const QPoint& rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pictureValid() const;
    QSizeF fittedSize() const;

    CStencilPainter* m_pPainter;
    float m_fZoomFactor = 1.0f;
    bool m_bMoveImage = false;
    bool m_bMouseInside = false;
    QPointF m_Center{0.5, 0.5};
    QPointF m_AspectTransform{1.0, 1.0};
    QPointF m_MousePosRel;
    QPointF m_LastMousePosRel;
    QRectF m_rImage;
    QRectF m_rImageAera;
    SLimit m_XLimit;
    SLimit m_YLimit;
    CImagePosRel m_ImagePosRel;
    mutable SStencilData m_DefaultData;
    // The braces set the pointers to null. IsStencilValid dereferences an entry without a null
    // test, so the slots must be filled before it is called.
    std::array<CStencil*, iNUM_STENCILS> m_apStencils{};
    // Mutable, so that const methods such as GetStencilRawData can write to it.
    mutable SStencilRawData m_RawData{};
};
