/*
 * Checks the engine's cubic spline in its three forms, a single value, a table of 65536 entries
 * and the coefficients stored in MP_Params, against each other and against a separate
 * double-precision solver. The same six-knot curves feed these forms, and the knots at both ends
 * count with their y alone, since their x is pinned. Degenerate curves have their own test, where
 * the demand is a defined result instead of a particular shape. The second half checks the table
 * of row widths that MP_setKernelSuperquadricTable writes into the same record from its size
 * argument and the record's exponent.
 */
#include "MP_params.h"
#include "MP_spline.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Curve
{
    // Just x[1] to x[4] shape the curve; x[0] and x[5] are replaced by the pinned ends.
    std::array<float, 6> x;
    std::array<float, 6> y;
};

// Natural cubic spline in double precision through the knots with the ends
// pinned at -0.01 and 1.01, solved for the second derivatives: an
// independent formulation to check the engine's single-precision one against.
double referenceSpline(const Curve& curve, double at)
{
    std::array<double, 6> x{};
    std::array<double, 6> y{};
    for (int i = 0; i < 6; ++i) {
        x[i] = curve.x[i];
        y[i] = curve.y[i];
    }
    x[0] = -0.01;
    x[5] = 1.01;
    // Interval widths, used as divisors below, so the inner x must rise strictly here. With x[1] =
    // 0.2 the first width is 0.21, because the curve starts at -0.01.
    std::array<double, 5> h{};
    for (int i = 0; i < 5; ++i)
        h[i] = x[i + 1] - x[i];
    // Tridiagonal system for the second derivatives m[1..4], m[0] = m[5] = 0.
    std::array<double, 6> diag{}, upper{}, rhs{}, m{};
    // Each row demands equal slopes on both sides of an inner knot. The entry left of the diagonal
    // is h[i - 1], which needs no array of its own.
    for (int i = 1; i <= 4; ++i) {
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        upper[i] = h[i];
        rhs[i] = 6.0 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    }
    // Forward elimination has to run upwards, since row i uses the already reduced row i - 1.
    for (int i = 2; i <= 4; ++i) {
        const double f = h[i - 1] / diag[i - 1];
        diag[i] -= f * upper[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    // Back substitution runs downwards; m[5] = 0 lets the first step, i = 4, use the same formula.
    for (int i = 4; i >= 1; --i)
        m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];
    // From the last knot on the curve is constant. Below the first knot k stays 0, so the first
    // cubic is simply continued.
    if (at >= x[5])
        return y[5];
    int k = 0;
    for (int i = 1; i < 5; ++i)
        if (at >= x[i])
            k = i;
    const double t = at - x[k];
    // b is the slope at knot k, and the next line expands the cubic around that knot, with half of
    // m[k] as the quadratic factor.
    const double b = (y[k + 1] - y[k]) / h[k] - h[k] * (2.0 * m[k] + m[k + 1]) / 6.0;
    return y[k] + b * t + m[k] / 2.0 * t * t + (m[k + 1] - m[k]) / (6.0 * h[k]) * t * t * t;
}

float engineSpline(const Curve& c, float at, int clamp)
{
    return MP_cubicSpline(clamp, at, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2],
                          c.y[3], c.y[4], c.y[5]);
}

// The device kernels' evaluation of the record's coefficients.
float evaluateRecord(const MP_Params& p, float at)
{
    // The record holds the six knots at 1 to 6, one higher than Curve does. Starting at 1 means
    // that an x below the first knot still uses the first cubic, never entry 0.
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (at >= p.xp[i])
            idx = i;
    const float t = at - p.xp[idx];
    // Keep this nesting of products: the record test compares with EXPECT_EQ, and another order of
    // operations may round differently.
    return ((p.d[idx] * t + p.c[idx]) * t + p.b[idx]) * t + p.a[idx];
}

// The first curve is almost a straight line, the second swings inside 0..1, and the third is steep
// enough to leave that range. The end x of the third, 0.3 and 0.1, are out of order on purpose to
// show that they do not count.
const Curve kCurves[] = {
    {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},
    {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.1f, 0.6f, 0.3f, 0.9f, 0.2f, 0.7f}},
    {{0.3f, 0.05f, 0.5f, 0.55f, 0.9f, 0.1f}, {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}},
};

TEST(CubicSpline, MatchesNaturalSplineWithPinnedEnds)
{
    for (const Curve& curve : kCurves) {
        // Runs from -0.05 to 1.10, so both the continued first cubic and the constant part after
        // 1.01 are covered.
        for (int s = -5; s <= 110; ++s) {
            const float at = static_cast<float>(s) / 100.0f;
            EXPECT_NEAR(engineSpline(curve, at, 0), referenceSpline(curve, at), 2e-4) << "x=" << at;
        }
        // The inner knots are met exactly; the first and last x are ignored.
        for (int k = 1; k <= 4; ++k)
            EXPECT_FLOAT_EQ(engineSpline(curve, curve.x[k], 0), curve.y[k]);
        EXPECT_FLOAT_EQ(engineSpline(curve, 1.01f, 0), curve.y[5]);
        EXPECT_FLOAT_EQ(engineSpline(curve, 3.0f, 0), curve.y[5]);
    }
}

TEST(CubicSpline, ClampOnlyWhenAskedAndAlsoForAFlatCurve)
{
    const Curve& wavy = kCurves[2];
    // Both start inside 0..1, so the assertions after the loop pass only if a sample really left
    // the range.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int s = 0; s <= 100; ++s) {
        const float v = engineSpline(wavy, s / 100.0f, 0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float clamped = engineSpline(wavy, s / 100.0f, 1);
        EXPECT_GE(clamped, 0.0f);
        EXPECT_LE(clamped, 1.0f);
    }
    ASSERT_LT(lowest, 0.0f) << "the fixture must overshoot to show the clamp";
    ASSERT_GT(highest, 1.0f);

    // Six equal y, as a curve file may hold them: y1 whatever x, and with
    // the clamp asked that held to 0..1.
    const struct
    {
        float y, clamped;
    } flats[] = {{1.7f, 1.0f}, {1.0e6f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}};
    for (const auto& f : flats) {
        const Curve flat{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {f.y, f.y, f.y, f.y, f.y, f.y}};
        // These comparisons are exact, so even 1.0e6 must come back without rounding error, also
        // for x far outside the knots.
        for (float at : {-3.0f, 0.0f, 0.33f, 1.0f, 7.0f}) {
            EXPECT_EQ(engineSpline(flat, at, 0), f.y) << at;
            EXPECT_EQ(engineSpline(flat, at, 1), f.clamped) << f.y << " at " << at;
        }
    }
}

TEST(CubicSpline, TableIsClampedSplineAndSlicesAgree)
{
    for (const Curve& c : kCurves) {
        // Filled with -1, which a clamped spline cannot produce, so an entry left unwritten stands
        // out.
        std::vector<float> whole(65536, -1.0f);
        std::vector<float> sliced(65536, -1.0f);
        MP_cubicSplineTable(0, 65536, whole.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0],
                            c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
        // Uneven slices, each ending where the next begins, as the upper bound is exclusive. The
        // full array is passed each time because indices are absolute, and an entry must not
        // depend on where its slice started.
        const int bounds[] = {0, 100, 30000, 65000, 65536};
        for (int k = 0; k + 1 < 5; ++k)
            MP_cubicSplineTable(bounds[k], bounds[k + 1], sliced.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4],
                                c.x[5], c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
        EXPECT_EQ(whole, sliced);
        // Entry i stands for x = i / 65535: 13107 is about 0.2 and 52428 about 0.8, close to knots
        // of the first two curves.
        for (int i : {0, 1, 13107, 32768, 52428, 65534, 65535})
            EXPECT_EQ(whole[i], engineSpline(c, static_cast<float>(i) * 1.5259022e-05f, 1)) << i;
    }
    // The table builder builds the ordinary spline of a flat curve, the
    // constant itself.
    std::vector<float> flat(65536);
    MP_cubicSplineTable(0, 65536, flat.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f);
    for (int i = 0; i < 65536; i += 4097)
        EXPECT_NEAR(flat[i], 0.3f, 1e-6f);
}

// Knots that share an x (a curve block left all zero, or two points dragged
// onto one another), knots out of order and a y that is not a number: the
// table still holds values of 0..1 and the coefficients stay finite.
TEST(CubicSpline, SharedKnotsAndNaNGiveADefinedCurve)
{
    const float nan = std::nanf("");
    const Curve cases[] = {
        {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0}, {0.2f, 0.9f, 0.1f, 0.5f, 0.4f, 1}},
        {{0, 0.2f, 0.5f, 0.5f, 0.8f, 1}, {0, 0.2f, 0.1f, 0.9f, 0.8f, 1}},
        {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0, 0.2f, nan, 0.6f, 0.8f, 1}},
        // Inner x falling and y beyond 0..1, as a curve file may hold them.
        {{0, 0.5f, 0.45f, 0.6f, 0.1f, 1}, {0, 1.5f, -0.25f, 0.6f, 0.5f, 1}},
    };
    auto params = std::make_unique<MP_Params>();
    for (const Curve& c : cases) {
        std::vector<float> table(65536, -1.0f);
        MP_cubicSplineTable(0, 65536, table.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                            c.y[2], c.y[3], c.y[4], c.y[5]);
        // Written as two comparisons that must hold, because a NaN makes both false and so fails.
        // ASSERT stops at the first bad entry instead of reporting thousands.
        for (size_t i = 0; i < table.size(); ++i)
            ASSERT_TRUE(table[i] >= 0.0f && table[i] <= 1.0f) << "entry " << i << " is " << table[i];
        // Finite coefficients are demanded for finite y alone, so the curve with the NaN ends
        // here.
        if (std::isnan(c.y[2]))
            continue;
        MP_cubicSplineCoefficients(params.get(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                                   c.y[2], c.y[3], c.y[4], c.y[5]);
        for (int k = 0; k <= 6; ++k)
            EXPECT_TRUE(std::isfinite(params->a[k]) && std::isfinite(params->b[k]) && std::isfinite(params->c[k]) &&
                        std::isfinite(params->d[k]))
                << "knot " << k;
    }
    // A block of zeros is the curve 0 everywhere.
    std::vector<float> zero(65536, -1.0f);
    MP_cubicSplineTable(0, 65536, zero.data(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(zero, std::vector<float>(65536, 0.0f));
}

TEST(CubicSpline, RecordCoefficientsEvaluateLikeTheSpline)
{
    auto params = std::make_unique<MP_Params>();
    const Curve& c = kCurves[1];
    // Here 0.5 and 0.2 replace the end x of the curve; the knots read back below show that neither
    // was used.
    MP_cubicSplineCoefficients(params.get(), 0.5f /* ignored */, c.x[1], c.x[2], c.x[3], c.x[4], 0.2f /* ignored */,
                               c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
    EXPECT_FLOAT_EQ(params->xp[0], -0.02f);
    EXPECT_FLOAT_EQ(params->xp[1], -0.01f);
    EXPECT_FLOAT_EQ(params->xp[6], 1.01f);
    EXPECT_EQ(params->a[0], 0.0f);
    EXPECT_EQ(params->b[0], 0.0f);
    EXPECT_EQ(params->c[0], 0.0f);
    EXPECT_EQ(params->d[0], 0.0f);
    // With b, c and d at 0, entry 6 holds the curve at the last y from 1.01 on.
    EXPECT_EQ(params->a[6], c.y[5]);
    EXPECT_EQ(params->b[6], 0.0f);
    EXPECT_EQ(params->c[6], 0.0f);
    EXPECT_EQ(params->d[6], 0.0f);
    // From -0.02 to 1.03, so evaluation before the first and after the last knot must match as
    // well, bit for bit.
    for (int s = -2; s <= 103; ++s) {
        const float at = s / 100.0f;
        EXPECT_EQ(evaluateRecord(*params, at), engineSpline(c, at, 0)) << at;
    }
}

class SuperquadricWindow : public ::testing::Test
{
protected:
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();

    // Width of the row dy away from the centre, for dy from -500 to 500; the centre row is entry
    // 500.
    int row(int dy) const { return params->lx[500 + dy]; }
    // Counts over the whole array instead of the current window, so rows left from a larger window
    // are noticed.
    int nonZeroEntries() const
    {
        int n = 0;
        for (short v : params->lx)
            n += v != 0;
        return n;
    }
};

TEST_F(SuperquadricWindow, SmallestAndOutOfRangeSizes)
{
    params->kernel_exponent = 4.0f;
    for (short& v : params->lx)
        v = 77; // stale content of a previous, larger window

    MP_setKernelSuperquadricTable(0, params.get());
    EXPECT_EQ(row(0), 1);
    EXPECT_EQ(params->lx_max, 1);
    EXPECT_EQ(nonZeroEntries(), 1);

    MP_setKernelSuperquadricTable(1, params.get());
    EXPECT_EQ(row(-1), 1);
    EXPECT_EQ(row(0), 1);
    EXPECT_EQ(row(1), 1);
    EXPECT_EQ(params->lx_max, 1);
    EXPECT_EQ(nonZeroEntries(), 3);

    // Sizes outside 0..500 write no rows and clear the old ones, yet lx_max still differs: 501 for
    // a size of 501, and 0 for -3.
    MP_setKernelSuperquadricTable(501, params.get());
    EXPECT_EQ(params->lx_max, 501);
    EXPECT_EQ(nonZeroEntries(), 0);

    MP_setKernelSuperquadricTable(-3, params.get());
    EXPECT_EQ(params->lx_max, 0);
    EXPECT_EQ(nonZeroEntries(), 0);

    // The largest size with rows: it fills entries 0 to 1000, and the even 500 becomes a centre
    // width of 501.
    MP_setKernelSuperquadricTable(500, params.get());
    EXPECT_EQ(row(0), 501);
    EXPECT_EQ(row(-500), 1);
    EXPECT_EQ(row(500), 1);
    EXPECT_EQ(params->lx_max, 501);
}

TEST_F(SuperquadricWindow, OutlineFollowsTheExponent)
{
    // With exponent e and size s the half-width is (1 - (dy/s)^(2/e))^(e/2) * s. For e = 1, s =
    // 10, dy = 5 that is 8.66, cut to 8 and raised to 9; at dy = 10 it is 0 and becomes 1.
    struct Case
    {
        float exponent;
        int size;
        int dy;
        int expected;
    };
    const Case cases[] = {
        // Circle: sqrt(1 - (dy/10)^2) * 10, truncated, raised to odd.
        {1.0f, 10, 0, 11}, {1.0f, 10, 3, 9}, {1.0f, 10, 5, 9}, {1.0f, 10, 9, 5}, {1.0f, 10, 10, 1},
        // Star: (1 - sqrt(dy/10))^2 * 10.
        {4.0f, 10, 1, 5}, {4.0f, 10, 4, 1},
        // Towards a square: (1 - 0.9^20)^0.05 * 10 = 9.93, still wide next to
        // the edge row.
        {0.1f, 10, 9, 9},
    };
    for (const Case& c : cases) {
        // The exponent is read from the record, so it must be set before the table is built.
        params->kernel_exponent = c.exponent;
        MP_setKernelSuperquadricTable(c.size, params.get());
        EXPECT_EQ(row(c.dy), c.expected) << "e=" << c.exponent << " dy=" << c.dy;
        EXPECT_EQ(row(-c.dy), c.expected);
    }
}

TEST_F(SuperquadricWindow, RowsAreOddSymmetricAndShrinkOutwards)
{
    for (float e : {0.3f, 1.0f, 2.0f, 4.0f, 30.0f}) {
        // Each exponent ends with size 500 and the next begins with 2 on the same record, so rows
        // that were not cleared would break the count at the end.
        for (int size : {2, 37, 250, 500}) {
            params->kernel_exponent = e;
            MP_setKernelSuperquadricTable(size, params.get());
            EXPECT_EQ(params->lx_max, row(0));
            EXPECT_EQ(row(0), size | 1);
            for (int dy = 0; dy <= size; ++dy) {
                EXPECT_EQ(row(dy) % 2, 1);
                EXPECT_EQ(row(dy), row(-dy));
                // Neighbouring rows may be equal, since rounding to odd widths merges small
                // differences; the centre has no inner neighbour.
                if (dy > 0) {
                    EXPECT_LE(row(dy), row(dy - 1));
                }
            }
            // Even the outermost rows are at least 1 wide, so a size of 2 gives exactly 5 non-zero
            // entries.
            EXPECT_EQ(nonZeroEntries(), 2 * size + 1);
        }
    }
}

} // namespace
