// Value arithmetic shared by widgets, tools and image code: clamping,
// interpolation, wrapping, rounding, comparison and distance. Everything that
// rounds or clamps on the application side goes through these, so that the
// edge rules (halves away from zero, ranges accepted in either order) are the
// same everywhere. Plain value code: no state, no allocation.
#pragma once

#include <QColor>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace Helper {

// --- Minimum, maximum, clamp -------------------------------------------------

template<typename T>
constexpr T MathMin(const T& a, const T& b)
{
    return b < a ? b : a;
}

template<>
inline QSize MathMin<QSize>(const QSize& a, const QSize& b)
{
    return QSize(MathMin(a.width(), b.width()), MathMin(a.height(), b.height()));
}

template<typename T>
constexpr T MathMax(const T& a, const T& b)
{
    return a < b ? b : a;
}

template<>
inline QPoint MathMax<QPoint>(const QPoint& a, const QPoint& b)
{
    return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y()));
}
// The form for Helper::CSize (per component) sits beside that type.

template<typename T>
constexpr T MathMax(const T& a, const T& b, const T& c)
{
    return MathMax(MathMax(a, b), c);
}

// Clamps into the interval spanned by lo and hi, whichever of them is larger:
// ranges reach here in either order.
template<typename T>
constexpr T MathClamp(const T& v, const T& lo, const T& hi)
{
    const T& low = hi < lo ? hi : lo;
    const T& high = hi < lo ? lo : hi;
    if (v < low)
        return low;
    if (high < v)
        return high;
    return v;
}

template<>
inline QPoint MathClamp<QPoint>(const QPoint& v, const QPoint& lo, const QPoint& hi)
{
    return QPoint(MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y()));
}

template<>
inline QPointF MathClamp<QPointF>(const QPointF& v, const QPointF& lo, const QPointF& hi)
{
    return QPointF(MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y()));
}

template<>
inline QPair<float, float> MathClamp<QPair<float, float>>(const QPair<float, float>& v,
                                                          const QPair<float, float>& lo,
                                                          const QPair<float, float>& hi)
{
    return QPair<float, float>(MathClamp(v.first, lo.first, hi.first),
                               MathClamp(v.second, lo.second, hi.second));
}

// --- Absolute value, mean, interpolation --------------------------------------

template<typename T>
T MathAbs(const T& v);

template<>
inline int MathAbs<int>(const int& v)
{
    return std::abs(v);
}

template<>
inline float MathAbs<float>(const float& v)
{
    return std::fabs(v);
}

template<typename T>
T MathMean(const T& a, const T& b);

template<>
int MathMean<int>(const int& a, const int& b);
template<>
float MathMean<float>(const float& a, const float& b);
template<>
double MathMean<double>(const double& a, const double& b);
template<>
QColor MathMean<QColor>(const QColor& a, const QColor& b);

// a + (b - a) * t, kept between a and b (t outside 0..1 stops at the ends).
template<typename T>
T MathLerp(const T& a, const T& b, float t);

template<>
int MathLerp<int>(const int& a, const int& b, float t);
template<>
unsigned short MathLerp<unsigned short>(const unsigned short& a, const unsigned short& b, float t);
template<>
float MathLerp<float>(const float& a, const float& b, float t);
template<>
double MathLerp<double>(const double& a, const double& b, float t);
template<>
QColor MathLerp<QColor>(const QColor& a, const QColor& b, float t);

// Where v lies between a and b, as 0..1; 0 for an empty or reversed interval.
template<typename T>
float MathPos(const T& a, const T& b, const T& v)
{
    const float span = static_cast<float>(b - a);
    if (!(span > 0.0f))
        return 0.0f;
    return MathClamp(static_cast<float>(v - a) / span, 0.0f, 1.0f);
}

// v rounded to the nearest multiple of step; v itself for a step <= 0.
template<typename T>
T MathQuantise(const T& v, const T& step);

template<>
int MathQuantise<int>(const int& v, const int& step);

// Wraps v by whole periods (max - min) into [min, max]. With wrapMax a value
// that is exactly max becomes min, so angles land in [0, 360).
template<typename T>
T MathNormalize(const T& v, const T& min, const T& max, bool wrapMax);

template<>
float MathNormalize<float>(const float& v, const float& min, const float& max, bool wrapMax);

// --- Filling and swapping ----------------------------------------------------

template<typename T>
void MemFill(T* dst, std::size_t count, const T& value)
{
    if (!dst)
        return;
    for (std::size_t i = 0; i < count; ++i)
        dst[i] = value;
}

template<typename T, std::size_t N>
void ArrFill(T (&array)[N], const T& value)
{
    MemFill(array, N, value);
}

template<typename T>
void Swap(T& a, T& b)
{
    const T t = a;
    a = b;
    b = t;
}

// --- Rounding and comparison -------------------------------------------------

// Halves go away from zero: 2.5 -> 3, -2.5 -> -3.
int MathRound(float x);
// Rounded to n decimal places (halves away from zero); n > 8 leaves x as is.
float MathRound(float x, unsigned n);

// Ten float steps at 1.0 (1.1920928955078125e-6, float bits 0x35A00000).
inline constexpr float kMathFloatTolerance = 1.1920928955078125e-6f;

bool MathIsEqualFlt(float a, float b);
bool MathIsEqualFlt(const QPointF& a, const QPointF& b);

// min <= v <= max; false for a reversed range.
template<typename T>
constexpr bool MathIsInRange(const T& v, const T& min, const T& max)
{
    return min <= v && v <= max;
}

bool MathIsIndexValid(int index, int count);
bool MathIsIndexValid(const QPoint& p, const QSize& s);

bool MathIsGreater(const QSizeF& a, const QSizeF& b);
bool MathIsGreater(const QRectF& r, const QSizeF& s);

// --- Distances, angles, cycles -----------------------------------------------

float MathDistSQ(const QPointF& a, const QPointF& b);
float MathDist(const QPointF& a, const QPointF& b);
// Sum of the absolute red, green and blue differences (0..765); alpha ignored.
int MathDist(const QColor& a, const QColor& b);

// Direction from 'from' to 'to' in degrees [0, 360), counter-clockwise from
// the positive x axis on a screen whose y axis points down.
float MathAngle(const QPointF& from, const QPointF& to);
float MathNormalizeAngleDeg(float a);

// Wraps v into the inclusive integer range [min, max].
int MathLoop(int v, int min, int max);

// Ping-pong: a at t = 0 and 1, b at t = 0.5.
int MathCycle(int a, int b, float t);
QColor MathCycle(const QColor& a, const QColor& b, float t);

float MathLimitToMax(float a, float b, float c);
// Logarithm of v to the base; 0 unless base > 1 and v >= 1.
float MathLogB(float base, float v);

// The largest size with b's aspect ratio that fits into a.
QSizeF MathAdjustAspect(const QSizeF& a, const QSizeF& b);
QSize MathAdjustAspect(const QSize& a, const QSize& b);

} // namespace Helper
