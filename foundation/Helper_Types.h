// Value types of the application side: ranges, values that carry their own
// allowed range (and relative 0..1 variants for positions kept independent
// of an image's resolution), and thin size, point and rectangle types that are
// used interchangeably with their Qt counterparts.
#pragma once

#include "Helper_Math.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <type_traits>

namespace Helper {

// --- Sizes, points, rectangles -----------------------------------------------

// Integer size as QSize; a default size is the invalid size (-1, -1).
class CSize : public QSize
{
public:
    using QSize::QSize;
    CSize() = default;
    CSize(const QSize& s) : QSize(s) {}
};

template<>
inline CSize MathMax<CSize>(const CSize& a, const CSize& b)
{
    return CSize(MathMax(a.width(), b.width()), MathMax(a.height(), b.height()));
}

class CSizeF : public QSizeF
{
public:
    using QSizeF::QSizeF;
    CSizeF() = default;
    CSizeF(const QSizeF& s) : QSizeF(s) {}

    // Each side rounded (halves away from zero) or truncated toward zero.
    CSize ToCSize(bool round) const;
};

class CPoint : public QPoint
{
public:
    using QPoint::QPoint;
    CPoint() = default;
    CPoint(const QPoint& p) : QPoint(p) {}
};

// Integer rectangle with inclusive corners, as QRect.
class CRect : public QRect
{
public:
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect& r) : QRect(r) {}

    bool IsGreater(const CSize& s) const;
    bool IsGreaterOrEqual(const CSize& s) const;
    // Left and right into [r.left, r.right], top and bottom into [r.top, r.bottom].
    void Clamp(const QRect& r);
};

// Floating-point rectangle as QRectF, all zero by default.
class CRectF : public QRectF
{
public:
    using QRectF::QRectF;
    CRectF() = default;
    CRectF(const QRectF& r) : QRectF(r) {}
};

// --- Ranges ------------------------------------------------------------------

// min and max as given: nothing keeps min <= max; users clamp with MathClamp,
// which accepts either order.
template<typename T>
struct SRange
{
    T min = T(0);
    T max = T(0);

    SRange() = default;
    SRange(const T& minimum, const T& maximum) : min(minimum), max(maximum) {}

    void Set(const T& minimum, const T& maximum)
    {
        min = minimum;
        max = maximum;
    }
    void Set(const SRange& other) { *this = other; }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return min; }
    T Max() const { return max; }
};

// A plain pair for MathClamp(value, range).
template<typename T>
struct SRangeFlat
{
    T min;
    T max;
};

template<typename T>
T MathClamp(const T& v, const SRangeFlat<T>& r)
{
    return MathClamp(v, r.min, r.max);
}

template<typename T>
struct SRange2D
{
    SRange<T> x;
    SRange<T> y;

    SRange2D() = default;
    SRange2D(const SRange<T>& xRange, const SRange<T>& yRange) : x(xRange), y(yRange) {}

    void Set(const SRange<T>& xRange, const SRange<T>& yRange)
    {
        x = xRange;
        y = yRange;
    }
    void Clr()
    {
        x.Clr();
        y.Clr();
    }
    const SRange<T>& X() const { return x; }
    const SRange<T>& Y() const { return y; }
};

// --- Ranged values -----------------------------------------------------------

// A value that is always inside its range. A default value has the range
// [0, 0], so every value set before a range is given stays 0.
template<typename T>
class SRangedValue
{
public:
    SRangedValue() = default;

    void Set(const T& v)
    {
        m_Value = v;
        Normalise();
    }
    SRangedValue& operator=(const T& v)
    {
        Set(v);
        return *this;
    }
    void Normalise() { m_Value = MathClamp(m_Value, m_Range.min, m_Range.max); }
    void SetRange(const SRange<T>& r)
    {
        m_Range = r;
        Normalise();
    }
    void Clr() { Set(T(0)); }
    T Get() const { return m_Value; }
    operator T() const { return m_Value; }
    const SRange<T>& GetRange() const { return m_Range; }

private:
    T m_Value = T(0);
    SRange<T> m_Range;
};

template<typename T>
class SRangedPoint
{
public:
    SRangedPoint() = default;

    void SetX(const T& v) { m_X.Set(v); }
    void SetY(const T& v) { m_Y.Set(v); }
    void Set(const T& x, const T& y)
    {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    T X() const { return m_X.Get(); }
    T Y() const { return m_Y.Get(); }

    void SetXRange(const SRange<T>& r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T>& r) { m_Y.SetRange(r); }
    const SRange<T>& GetXRange() const { return m_X.GetRange(); }
    const SRange<T>& GetYRange() const { return m_Y.GetRange(); }

    void SetRange(const SRange2D<T>& r)
    {
        SetXRange(r.x);
        SetYRange(r.y);
    }
    void SetRange(const T& xMin, const T& xMax, const T& yMin, const T& yMax)
    {
        SetXRange(SRange<T>(xMin, xMax));
        SetYRange(SRange<T>(yMin, yMax));
    }

    operator QPoint() const
        requires std::is_same_v<T, int>
    {
        return QPoint(X(), Y());
    }
    // The values only; the ranges do not take part.
    bool operator==(const SRangedPoint& other) const
        requires std::is_same_v<T, int>
    {
        return X() == other.X() && Y() == other.Y();
    }

private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

// Two ranged points, (left, top) and (right, bottom), each coordinate clamped
// into its own point's range. The rectangle's ranges are those of the first
// point. Width and height are right - left and bottom - top (not plus one).
template<typename T>
class SRangedRect
{
public:
    SRangedRect() = default;

    T Left() const { return m_First.X(); }
    T Top() const { return m_First.Y(); }
    T Right() const { return m_Second.X(); }
    T Bottom() const { return m_Second.Y(); }

    void SetLeft(const T& v) { m_First.SetX(v); }
    void SetTop(const T& v) { m_First.SetY(v); }
    void SetRight(const T& v) { m_Second.SetX(v); }
    void SetBottom(const T& v) { m_Second.SetY(v); }
    void Set(const T& left, const T& top, const T& right, const T& bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }

    void SetXRange(const SRange<T>& r)
    {
        m_First.SetXRange(r);
        m_Second.SetXRange(r);
    }
    void SetYRange(const SRange<T>& r)
    {
        m_First.SetYRange(r);
        m_Second.SetYRange(r);
    }
    void SetRange(const SRange<T>& xRange, const SRange<T>& yRange)
    {
        SetXRange(xRange);
        SetYRange(yRange);
    }
    const SRange<T>& GetXRange() const { return m_First.GetXRange(); }
    const SRange<T>& GetYRange() const { return m_First.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }

    void CopyRange(const SRangedRect& other)
    {
        SetXRange(other.GetXRange());
        SetYRange(other.GetYRange());
    }
    // The rectangle's current extent becomes its range.
    void InheritRange()
    {
        SetXRange(SRange<T>(Left(), Right()));
        SetYRange(SRange<T>(Top(), Bottom()));
    }
    // Spans the whole range of each point.
    void Maximise()
    {
        m_First.Set(m_First.GetXRange().min, m_First.GetYRange().min);
        m_Second.Set(m_Second.GetXRange().max, m_Second.GetYRange().max);
    }

    T Width() const { return MathMax(T(Right() - Left()), T(0)); }
    T Height() const { return MathMax(T(Bottom() - Top()), T(0)); }
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }

    operator QRect() const
        requires std::is_same_v<T, int>
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }
    // The four values only; the ranges do not take part.
    bool operator==(const SRangedRect& other) const
        requires std::is_same_v<T, int>
    {
        return Left() == other.Left() && Top() == other.Top() && Right() == other.Right()
            && Bottom() == other.Bottom();
    }
    bool operator!=(const SRangedRect& other) const
        requires std::is_same_v<T, int>
    {
        return !(*this == other);
    }

private:
    SRangedPoint<T> m_First;
    SRangedPoint<T> m_Second;
};

// --- Relative variants: every range fixed to [0, 1] --------------------------

struct SRangedValueRel : SRangedValue<float>
{
    SRangedValueRel()
    {
        SetRange(SRange<float>(0.0f, 1.0f));
        Clr();
    }
    explicit SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    using SRangedValue<float>::operator=;
};

struct SRangedPointRel : SRangedPoint<float>
{
    SRangedPointRel()
    {
        SetRange(0.0f, 1.0f, 0.0f, 1.0f);
        Clr();
    }
    SRangedPointRel(float x, float y) : SRangedPointRel() { Set(x, y); }
};

struct SRangedRectRel : SRangedRect<float>
{
    SRangedRectRel()
    {
        SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f));
        Clr();
    }
};

// Maps a relative rectangle onto an absolute one: the result has rect's
// ranges and each corner at rect's origin plus the rounded fraction of rect's
// width or height, clamped into those ranges.
template<typename T>
SRangedRect<T> CombineRects(const SRangedRect<T>& rect, const SRangedRectRel& rel)
{
    SRangedRect<T> result;
    result.CopyRange(rect);
    const T width = rect.Width();
    const T height = rect.Height();
    result.SetLeft(MathRound(rel.Left() * width) + rect.Left());
    result.SetTop(MathRound(rel.Top() * height) + rect.Top());
    result.SetRight(MathRound(rel.Right() * width) + rect.Left());
    result.SetBottom(MathRound(rel.Bottom() * height) + rect.Top());
    return result;
}

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)
