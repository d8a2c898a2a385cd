// One clone correction of the stencil painter: its record, the block in
// which all corrections go to the engine, a position relative to the
// picture, and the canvas item of one correction with its two handles (the
// corrected spot and the spot its pixels come from).
//
// Positions are fractions of the picture ((0, 0) top left, (1, 1) bottom
// right); a radius is a fraction of the picture's smaller side.
#pragma once

#include "Helper_StencilData.h"
#include "MP_calc_stencil.h"

#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPointF>

#include <array>
#include <memory>

class CStencil;
class CStencilLabel;
class QPainter;

// The engine's block: count, then stencil point x/y (the corrected spot),
// copy point x/y (the source) and radius, 200 entries each.
namespace StencilRawData {
void Reset(SStencilRawData& block);
}

struct CImagePosRel
{
    CImagePosRel() = default;
    CImagePosRel(double px, double py) : x(px), y(py) {}
    void Reset() { x = y = 0.0; }
    CImagePosRel& operator=(const QPointF& p)
    {
        x = p.x();
        y = p.y();
        return *this;
    }
    QPointF ToPointF() const { return QPointF(x, y); }
    bool IsHittingImage() const { return x >= 0.0 && x < 1.0 && y >= 0.0 && y < 1.0; }

    double x = 0.0;
    double y = 0.0;
};

class CStencilElement
{
public:
    enum EType
    {
        eTYPE_DESTINATION = 1,
        eTYPE_SOURCE = 2,
    };
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil* stencil, EType type);

    void Reset();
    QPointF PosRel() const;
    QPointF Pos() const;
    float Radius() const;
    void SetPosRel(const QPointF& p);
    void OnMousePress(const CImagePosRel& q, bool action);
    void OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action);
    void OnPaint(QPainter& painter) const;
    QPen Pen() const;

    EType Type() const { return m_eType; }
    bool m_bMouseOver = false;
    bool m_bSelected = false;
    QPointF m_GrabOffset;

private:
    CStencil* m_pStencil;
    EType m_eType;
};

class CStencil
{
public:
    static inline const QColor RGB_IDLE = QColor(0xA0, 0xA0, 0xA0);
    static inline const QColor RGB_MOUSE_OVER = QColor(0xE0, 0xE0, 0x64);
    static inline const QColor RGB_SELECTED = QColor(0xFF, 0xFF, 0xFF);
    static inline const QColor RGB_NEW = QColor(0xFF, 0xFF, 0xFF);

    explicit CStencil(CStencilLabel* label);
    ~CStencil();
    CStencil(const CStencil&) = delete;
    CStencil& operator=(const CStencil&) = delete;

    void Reset();
    void SetData(const SStencilData& data);
    const SStencilData& GetData() const { return m_Data; }
    void CopyData(const CStencil& other);
    bool IsValid() const { return m_bValid; }
    CStencilLabel* Label() const { return m_pLabel; }
    CStencilElement* Element(int i) const { return m_apElements[static_cast<size_t>(i)].get(); }

    void SetDstPosRel(const QPointF& p);
    void SetSrcPosRel(const QPointF& p);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;

    bool Select(bool select);
    bool IsSelected() const;
    int MouseOverElement() const;
    bool IsMouseOver() const { return MouseOverElement() != 0; }
    void ClrMouseOver();
    void Move(const QPoint& delta);

    void Update();
    void OnMousePress(const CImagePosRel& q, bool action);
    void OnMouseMove(const QPoint& p, const CImagePosRel& q, bool action);
    bool DetectCollision(const CStencil& other) const;
    void OnPaint(QPainter& painter) const;
    QPen LinePen() const;

private:
    CStencilLabel* m_pLabel;
    bool m_bValid = false;
    SStencilData m_Data;
    std::array<std::unique_ptr<CStencilElement>, 2> m_apElements;
};
