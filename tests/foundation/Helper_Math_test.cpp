/*
 * Checks the numeric helpers against fixed results. Where a result fits in a double, it is a table
 * row: CASE stores the expression's text with its value and the wanted value, and one loop
 * compares them exactly. Results that do not fit have tests of their own: angles with a float
 * tolerance, then sizes, points, pairs and colours through their own equality. The last test
 * covers helpers that write into the caller's memory, with untouched neighbours showing where the
 * writing stops.
 */
#include "Helper_Math.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using namespace Helper;

// One row per documented example: the expression as text, its value and the
// expected value, compared exactly (floats are written as the float they
// must equal).
struct SCase
{
    // Points to the string literal made by the # operator, so it stays valid for the whole run. It
    // is used for the failure message alone.
    const char* expression;
    // Int, bool and float all widen to double without loss, so one row type serves them all; true
    // becomes 1.0 and false 0.0.
    double value;
    double expected;
};
// A macro is needed because # must see the source text. Commas inside the call's parentheses do
// not split the arguments. Write a float result with its f: 1.23f widened to double is not the
// same number as 1.23.
#define CASE(expr, want) SCase {#expr, static_cast<double>(expr), static_cast<double>(want)}

TEST(MathHelpers, DocumentedExamples)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 0.49999997f must give 0,
    // although adding 0.5f in float arithmetic already yields 1.0f. MathClamp takes the upper
    // bound first. MathLoop counts both ends, so 0 to 9 is ten values: 25 - 20 = 5 and -25 + 30 =
    // 5. MathCycle peaks at 0.5 and is back at its start at 1.0. MathNormalizeAngleDeg takes off
    // one turn, so 720 becomes 360. The large MathMean row has a sum that does not fit in an int.
    const SCase cases[] = {
        CASE(MathRound(2.5f), 3),
        CASE(MathRound(-2.5f), -3),
        CASE(MathRound(-0.4f), 0),
        CASE(MathRound(0.49999997f), 0),
        CASE(MathRound(1.2345f, 2), 1.23f),
        CASE(MathRound(-1.2345f, 2), -1.23f),
        CASE(MathRound(1.5f, 9), 1.5f),
        CASE(MathRound(2.5f, 0), 3.0f),
        CASE(MathClamp<int>(5, 10, 0), 5),
        CASE(MathClamp<int>(-3, 10, 0), 0),
        CASE(MathClamp<int>(12, 10, 0), 10),
        CASE(MathClamp<float>(0.5f, 1.0f, 0.0f), 0.5f),
        CASE(MathLerp<int>(10, 20, 1.5f), 20),
        CASE(MathLerp<int>(20, 10, 0.25f), 18),
        CASE(MathLerp<int>(10, 20, -1.0f), 10),
        CASE(MathLerp<float>(1.0f, 3.0f, 0.25f), 1.5f),
        CASE(MathLerp<double>(4.0, 2.0, 2.0f), 2.0),
        CASE(MathLerp<unsigned short>(0, 65535, 0.5f), 32768),
        CASE(MathCycle(0, 100, 0.25f), 50),
        CASE(MathCycle(0, 100, 0.5f), 100),
        CASE(MathCycle(0, 100, 1.0f), 0),
        CASE(MathCycle(0, 100, 7.0f), 0),
        CASE(MathLoop(10, 0, 9), 0),
        CASE(MathLoop(-1, 0, 9), 9),
        CASE(MathLoop(25, 0, 9), 5),
        CASE(MathLoop(-25, 0, 9), 5),
        CASE(MathLoop(4, 0, 9), 4),
        CASE(MathLoop(12, 9, 0), 9),
        CASE(MathNormalizeAngleDeg(360.0f), 0.0f),
        CASE(MathNormalizeAngleDeg(-90.0f), 270.0f),
        CASE(MathNormalizeAngleDeg(370.0f), 10.0f),
        CASE(MathNormalizeAngleDeg(720.0f), 360.0f),
        CASE(MathNormalize(5.0f, 2.0f, 2.0f, true), 2.0f),
        CASE(MathIsEqualFlt(1.0f, 1.000001f), true),
        CASE(MathIsEqualFlt(1.0f, 1.00001f), false),
        CASE(MathIsEqualFlt(0.0f, kMathFloatTolerance), false),
        CASE(MathIsIndexValid(0, 0), false),
        CASE(MathIsIndexValid(4, 5), true),
        CASE(MathIsIndexValid(5, 5), false),
        CASE(MathIsIndexValid(-1, 5), false),
        CASE(MathIsInRange(3, 5, 1), false),
        CASE(MathIsIndexValid(QPoint(2, 0), QSize(3, 1)), true),
        CASE(MathIsIndexValid(QPoint(3, 0), QSize(3, 1)), false),
        CASE(MathPos(10, 10, 10), 0.0f),
        CASE(MathPos(0, 10, 15), 1.0f),
        CASE(MathPos(0.0, 4.0, 1.0), 0.25f),
        CASE(MathIsGreater(QSizeF(5, 5), QSizeF(-1, 2)), false),
        CASE(MathIsGreater(QSizeF(5, 5), QSizeF(4, 4)), true),
        CASE(MathIsGreater(QSizeF(5, 5), QSizeF(5, 4)), false),
        CASE(MathIsGreater(QRectF(0, 0, 5, 5), QSizeF(4, 4)), true),
        CASE(MathIsGreater(QRectF(0, 0, 0, 5), QSizeF(-4, -4)), false),
        CASE(MathLimitToMax(3.0f, 2.0f, 0.0f), 1.0f),
        CASE(MathLimitToMax(3.0f, 2.0f, 0.25f), 0.75f),
        CASE(MathLimitToMax(-3.0f, 2.0f, 0.25f), 0.0f),
        CASE(MathLogB(2.0f, 8.0f), 3.0f),
        CASE(MathLogB(1.0f, 8.0f), 0.0f),
        CASE(MathLogB(2.0f, 0.5f), 0.0f),
        CASE(MathQuantise<int>(14, 5), 15),
        CASE(MathQuantise<int>(12, 5), 10),
        CASE(MathQuantise<int>(-13, 5), -15),
        CASE(MathQuantise<int>(7, 0), 7),
        CASE(MathMean<int>(-3, 0), -1),
        CASE(MathMean<int>(2147483647, 2147483645), 2147483646),
        CASE(MathMean<float>(1.0f, 2.0f), 1.5f),
        CASE(MathAbs<float>(-0.0f), 0.0f),
        CASE(MathAbs<int>(-7), 7),
        CASE(MathMax(1.0f, 3.0f, 2.0f), 3.0f),
        CASE(MathMin<unsigned>(3u, 2u), 2u),
        CASE(MathDistSQ(QPointF(1, 1), QPointF(4, 5)), 25.0f),
        CASE(MathDist(QPointF(1, 1), QPointF(4, 5)), 5.0f),
        CASE(MathDist(QColor(255, 0, 0, 0), QColor(0, 255, 255, 255)), 765),
    };
    // EXPECT keeps the loop going after a failing row, and the streamed text says which row it
    // was. Zero and minus zero compare equal here, so MathRound(-0.4f) may return either.
    for (const SCase& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.expression;
}

TEST(MathHelpers, AngleOnAScreenWithYDown)
{
    const QPointF origin(0, 0);
    EXPECT_FLOAT_EQ(MathAngle(origin, QPointF(1, 0)), 0.0f);
    // Y grows downwards on a screen, so (0, -1) lies above the origin and counts as 90 degrees;
    // angles run counter-clockwise as the viewer sees them.
    EXPECT_FLOAT_EQ(MathAngle(origin, QPointF(0, -1)), 90.0f);
    EXPECT_FLOAT_EQ(MathAngle(origin, QPointF(-1, 0)), 180.0f);
    EXPECT_FLOAT_EQ(MathAngle(origin, QPointF(0, 1)), 270.0f);
    EXPECT_FLOAT_EQ(MathAngle(origin, QPointF(1, -1)), 45.0f);
    // Two equal points have no direction; the result is then exactly 0.
    EXPECT_EQ(MathAngle(QPointF(3.5, -2), QPointF(3.5, -2)), 0.0f);
}

TEST(MathHelpers, AdjustAspectFitsTheLargestSizeOfTheRatio)
{
    // The height is the limit: 100 * 2 / 1 = 200, which fits into 400.
    EXPECT_EQ(MathAdjustAspect(QSizeF(400, 100), QSizeF(2, 1)), QSizeF(200, 100));
    // Here the width is the limit: 100 * 1 / 2 = 50, which fits into 400.
    EXPECT_EQ(MathAdjustAspect(QSizeF(100, 400), QSizeF(2, 1)), QSizeF(100, 50));
    EXPECT_EQ(MathAdjustAspect(QSizeF(200, 100), QSizeF(2, 1)), QSizeF(200, 100));
    // A size with a zero side, or a ratio with a negative one, gives the size back unchanged.
    EXPECT_EQ(MathAdjustAspect(QSizeF(0, 100), QSizeF(2, 1)), QSizeF(0, 100));
    EXPECT_EQ(MathAdjustAspect(QSizeF(100, 100), QSizeF(2, -1)), QSizeF(100, 100));
    // Integer form: 101 / 2 = 50.5 rounds up.
    EXPECT_EQ(MathAdjustAspect(QSize(101, 400), QSize(2, 1)), QSize(101, 51));
    EXPECT_EQ(MathAdjustAspect(QSize(400, 100), QSize(3, 1)), QSize(300, 100));
}

TEST(MathHelpers, ComponentwiseForms)
{
    // Each component is chosen by itself, so the result (3, 2) is neither of the two inputs.
    EXPECT_EQ(MathMin(QSize(3, 9), QSize(5, 2)), QSize(3, 2));
    EXPECT_EQ(MathMax(QPoint(3, 9), QPoint(5, 2)), QPoint(5, 9));
    // The bounds may be in either order, separately for each axis: x has 0 and 20, y has 10 and 0.
    // So -5 becomes 0 and 50 becomes 10.
    EXPECT_EQ(MathClamp(QPoint(-5, 50), QPoint(0, 10), QPoint(20, 0)), QPoint(0, 10));
    EXPECT_EQ(MathClamp(QPointF(0.5, 2.0), QPointF(0, 0), QPointF(1, 1)), QPointF(0.5, 1.0));
    // The wanted pair needs its extra parentheses, or the macro would split it at the comma
    // between the template arguments.
    EXPECT_EQ(MathClamp(QPair<float, float>(-1.0f, 0.5f), QPair<float, float>(0.0f, 0.0f),
                        QPair<float, float>(1.0f, 0.25f)),
              (QPair<float, float>(0.0f, 0.25f)));
    EXPECT_TRUE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0000005, 2.0)));
    // One differing component is enough: x is equal, but y is off by 0.00001.
    EXPECT_FALSE(MathIsEqualFlt(QPointF(1.0, 2.0), QPointF(1.0, 2.00001)));

    // The mean drops the fraction (101 / 2 = 50, 255 / 2 = 127), while the lerp below rounds it
    // (127.5 becomes 128). Alpha is treated like the other channels.
    EXPECT_EQ(MathMean(QColor(0, 10, 255, 255), QColor(101, 20, 0, 0)), QColor(50, 15, 127, 127));
    EXPECT_EQ(MathLerp(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.5f), QColor(50, 100, 25, 128));
    EXPECT_EQ(MathCycle(QColor(0, 0, 0, 0), QColor(100, 200, 50, 255), 0.5f), QColor(100, 200, 50, 255));
}

TEST(MathHelpers, FillAndSwap)
{
    float values[4] = {1, 2, 3, 4};
    ArrFill(values, 7.0f);
    for (float v : values)
        EXPECT_EQ(v, 7.0f);
    unsigned short part[5] = {};
    // The count is in elements, not bytes: starting at index 1 it writes indices 1 to 3. Elements
    // 0 and 4 stay zero and show that nothing outside was touched.
    MemFill<unsigned short>(part + 1, 3, 9);
    EXPECT_EQ(part[0], 0);
    EXPECT_EQ(part[3], 9);
    EXPECT_EQ(part[4], 0);
    MemFill<unsigned>(nullptr, 3, 1u); // a null destination is ignored
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
