/*
 * Implements the out-of-line math helpers. Scalar code does the work, and the colour versions run
 * the int version on each channel. The int interpolation rounds with MathRound and then clamps
 * between its end values; the colour interpolation and both cycles are built on it. Angles come
 * from atan2 in radians, are scaled to degrees and then wrapped by MathNormalize.
 */
#include "Helper_Math.h"

#include <cstdint>

namespace Helper {

namespace {

// 180 / pi as the nearest float; the angle helpers are defined with it.
constexpr float kRadToDeg = 57.2957763671875f;

} // namespace

// The division truncates toward zero: 1 and 2 give 1, -3 and 0 give -1.
template<>
int MathMean<int>(const int& a, const int& b)
{
    // Summed in 64 bits: the mean of two ints always fits, their sum may not.
    return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2);
}

template<>
float MathMean<float>(const float& a, const float& b)
{
    return (a + b) * 0.5f;
}

template<>
double MathMean<double>(const double& a, const double& b)
{
    return (a + b) * 0.5;
}

template<>
QColor MathMean<QColor>(const QColor& a, const QColor& b)
{
    return QColor(MathMean(a.red(), b.red()), MathMean(a.green(), b.green()),
                  MathMean(a.blue(), b.blue()), MathMean(a.alpha(), b.alpha()));
}

template<>
int MathLerp<int>(const int& a, const int& b, float t)
{
    const float r = static_cast<float>(a) + static_cast<float>(b - a) * t;
    // The clamp takes the ends in either order: from 10 to 0 at t = 0.25 r is 7.5, which rounds to
    // 8.
    return MathClamp(MathRound(r), a, b);
}

template<>
unsigned short MathLerp<unsigned short>(const unsigned short& a, const unsigned short& b, float t)
{
    // The int result already lies between a and b, so the narrowing cast loses nothing.
    return static_cast<unsigned short>(MathLerp<int>(a, b, t));
}

template<>
float MathLerp<float>(const float& a, const float& b, float t)
{
    return MathClamp(a + (b - a) * t, a, b);
}

template<>
double MathLerp<double>(const double& a, const double& b, float t)
{
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    // The blend runs in float, so a value between the ends carries only about seven significant
    // digits; the clamp below uses the unrounded doubles.
    const double r = fa + (fb - fa) * t;
    return MathClamp(r, a, b);
}

template<>
QColor MathLerp<QColor>(const QColor& a, const QColor& b, float t)
{
    return QColor(MathLerp(a.red(), b.red(), t), MathLerp(a.green(), b.green(), t),
                  MathLerp(a.blue(), b.blue(), t), MathLerp(a.alpha(), b.alpha(), t));
}

template<>
int MathQuantise<int>(const int& v, const int& step)
{
    if (step <= 0)
        return v;
    // A half step goes away from zero: 5 with step 2 gives 2.5, then 3, then 6.
    return MathRound(static_cast<float>(v) / static_cast<float>(step)) * step;
}

template<>
float MathNormalize<float>(const float& v, const float& min, const float& max, bool wrapMax)
{
    const float period = max - min;
    float r = v;
    // An empty range has no period to wrap by (dividing by it would give a
    // NaN); the value is only clamped.
    if (period != 0.0f) {
        // The quotient counts the whole periods needed to get back inside. In 0..360, -30 needs
        // one and becomes 330, while 725 gives floor(-1.01) = -2 and becomes 5.
        if (r < min)
            r += period * std::ceil((min - r) / period);
        else if (r > max)
            r += period * std::floor((max - r) / period);
        else if (wrapMax && r == max)
            r = min;
    }
    return MathClamp(r, min, max);
}

int MathRound(float x)
{
    // The half is added in double, so that a float just below a half (for
    // example 0.49999997) is not pushed over it by the addition's rounding.
    const double d = x;
    // The cast truncates toward zero, so the half must carry the sign of d: -2.5 becomes -3.0,
    // where adding +0.5 would end at -2.
    return static_cast<int>(d >= 0.0 ? d + 0.5 : d - 0.5);
}

float MathRound(float x, unsigned n)
{
    if (n == 0)
        return static_cast<float>(MathRound(x));
    if (n > 8)
        return x;
    const float scale = std::pow(10.0f, static_cast<float>(n));
    // With n = 1, -1.25 is scaled to -12.5, shifted to -13 and returned as -1.3.
    const float shifted = x >= 0.0f ? x * scale + 0.5f : x * scale - 0.5f;
    return std::trunc(shifted) / scale;
}

bool MathIsEqualFlt(float a, float b)
{
    // The tolerance is absolute, not relative: above 16 neighbouring floats are already further
    // apart than this, so only identical values pass there.
    return std::fabs(a - b) < kMathFloatTolerance;
}

bool MathIsEqualFlt(const QPointF& a, const QPointF& b)
{
    return MathIsEqualFlt(static_cast<float>(a.x()), static_cast<float>(b.x()))
        && MathIsEqualFlt(static_cast<float>(a.y()), static_cast<float>(b.y()));
}

bool MathIsIndexValid(int index, int count)
{
    return count > 0 && MathIsInRange(index, 0, count - 1);
}

bool MathIsIndexValid(const QPoint& p, const QSize& s)
{
    return p.x() >= 0 && p.x() < s.width() && p.y() >= 0 && p.y() < s.height();
}

bool MathIsGreater(const QSizeF& a, const QSizeF& b)
{
    // Written as "not >= 0" so that a side that is not a number fails too.
    if (!(a.width() >= 0.0) || !(a.height() >= 0.0) || !(b.width() >= 0.0) || !(b.height() >= 0.0))
        return false;
    // Both sides must be strictly larger: 10 x 5 is not greater than 10 x 4.
    return a.width() > b.width() && a.height() > b.height();
}

bool MathIsGreater(const QRectF& r, const QSizeF& s)
{
    if (!(r.width() > 0.0) || !(r.height() > 0.0))
        return false;
    return MathIsGreater(r.size(), s);
}

float MathDistSQ(const QPointF& a, const QPointF& b)
{
    // Subtracting before narrowing to float keeps a small distance between two points with large
    // coordinates.
    const float dx = static_cast<float>(b.x() - a.x());
    const float dy = static_cast<float>(b.y() - a.y());
    return dx * dx + dy * dy;
}

float MathDist(const QPointF& a, const QPointF& b)
{
    return std::sqrt(MathDistSQ(a, b));
}

int MathDist(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

float MathAngle(const QPointF& from, const QPointF& to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // Coinciding points have no direction; atan2 would choose between 0 and 180 degrees by the
    // signs of the zeros.
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12)
        return 0.0f;
    // The screen's y axis points down; the angle is measured upwards.
    return MathNormalizeAngleDeg(std::atan2(static_cast<float>(-dy), static_cast<float>(dx)) * kRadToDeg);
}

float MathNormalizeAngleDeg(float a)
{
    return MathNormalize(a, 0.0f, 360.0f, true);
}

int MathLoop(int v, int min, int max)
{
    // Both ends belong to the range, hence the + 1: 0..4 has period 5, so 5 wraps to 0 and -1 to
    // 4. The full int range needs 64 bits.
    const std::int64_t period = static_cast<std::int64_t>(max) - min + 1;
    std::int64_t shift = 0;
    // A reversed range can give a period of zero or less; it is not wrapped, and v is only clamped
    // between the two ends.
    if (period > 0 && !(min <= v && v <= max)) {
        const float p = static_cast<float>(period);
        if (v < min)
            shift = period * static_cast<std::int64_t>(std::ceil(static_cast<float>(static_cast<std::int64_t>(min) - v) / p));
        else
            shift = period * static_cast<std::int64_t>(std::floor(static_cast<float>(static_cast<std::int64_t>(max) - v) / p));
    }
    return static_cast<int>(MathClamp<std::int64_t>(v + shift, min, max));
}

int MathCycle(int a, int b, float t)
{
    const float c = MathClamp(t, 0.0f, 1.0f);
    // Folds t into a rise and a fall: 0.25 and 0.75 both give 0.5.
    const float s = c <= 0.5f ? 2.0f * c : 2.0f - 2.0f * c;
    return MathLerp(a, b, s);
}

QColor MathCycle(const QColor& a, const QColor& b, float t)
{
    return QColor(MathCycle(a.red(), b.red(), t), MathCycle(a.green(), b.green(), t),
                  MathCycle(a.blue(), b.blue(), t), MathCycle(a.alpha(), b.alpha(), t));
}

float MathLimitToMax(float a, float b, float c)
{
    float r = 0.0f;
    if (a > 0.0f && b > 0.0f) {
        r = a / b;
        // A positive c shifts the ratio and keeps only the fraction: 3 / 4 with c = 0.5 is 1.25
        // and gives 0.25. Otherwise a ratio above 1 stops at 1.
        if (c > 0.0f)
            r = (a / b + c) - std::floor(a / b + c);
    }
    return MathClamp(r, 0.0f, 1.0f);
}

float MathLogB(float base, float v)
{
    // The negated tests also turn away NaN, and a base of exactly 1 would divide by zero.
    if (!(base > 1.0f) || !(v >= 1.0f))
        return 0.0f;
    return std::log(v) / std::log(base);
}

QSizeF MathAdjustAspect(const QSizeF& a, const QSizeF& b)
{
    if (a.width() <= 0.0 || a.height() <= 0.0 || b.width() <= 0.0 || b.height() <= 0.0)
        return a;
    const float ratio = static_cast<float>(b.width() / b.height());
    const float ra = static_cast<float>(a.width() / a.height());
    // Too wide, so the height stays and the width shrinks: 200 x 100 at ratio 1 becomes 100 x 100.
    // In the opposite case the width stays.
    if (ra > ratio)
        return QSizeF(ratio * a.height(), a.height());
    if (ra < ratio)
        return QSizeF(a.width(), a.width() / ratio);
    return a;
}

QSize MathAdjustAspect(const QSize& a, const QSize& b)
{
    const QSizeF r = MathAdjustAspect(QSizeF(a), QSizeF(b));
    // Sides round to the nearest integer: 100 x 100 at 3:2 gives a height of 66.67, thus 67.
    return QSize(static_cast<int>(std::floor(r.width() + 0.5)), static_cast<int>(std::floor(r.height() + 0.5)));
}

} // namespace Helper
