#include "MP_calc_tm.h"
#include "MP_dispatch.h"
#include "MP_localexp.h"
#include "MP_pretables.h"
#include "MP_calc_sp_mask.h"
#include "MP_temptables.h"
#include "tm_test_support.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include <malloc.h>

namespace {

using Driver = KernelDriver;

// The iterative attenuation step with buffers of its own, in kernel form.
int iterFattal(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb, unsigned db,
               MP_Params* params)
{
    std::vector<unsigned short> lum(static_cast<size_t>(w) * h), map(static_cast<size_t>(w) * h * 3);
    return MP_ITER_calcPixelTMfattal(w, h, src, dst, sb, db, params, lum.data(), map.data());
}

struct Operator
{
    const char* name;
    Driver driver;
};

const Operator kOperators[] = {
    {"meandiff", MP_calcPixelTMmeandiff},
    {"fattal", MP_calcPixelTMfattal},
    {"iterfattal", iterFattal},
    {"meanlog", MP_calcPixelTMmeanlog},
    {"meanlin", MP_calcPixelTMmeanlin},
    {"meanexp", MP_calcPixelTMmeanexp},
    {"sigmoid", MP_calcPixelTMsigmoid},
    {"lummeangrad", MP_calcPixelTMlummeangrad},
    {"constgradlum", MP_calcPixelTMconstgradlum},
    {"gradlum", MP_calcPixelTMgradlum},
    {"intense", MP_calcPixelTMintense},
};

// A record of the tone-mapping operators: radius fraction, strength, light
// compression, a flat masking curve at 1, no blend mode, full opacity.
MP_Params tmRecord(float radius, float strength, float licomp)
{
    MP_Params p = baseRecord(static_cast<int>(500.0f * radius));
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = licomp;
    setCurve(p, 5, 1, 1, 1, 1, 1, 1);
    p.p[6][1] = 100.0f;
    return p;
}

Picture run(Driver driver, const Picture& src, int w, int h, MP_Params rec, int* result = nullptr)
{
    return runKernel(driver, src, w, h, rec, result);
}

class ToneMapping : public KernelTest
{
};

// Independent forms of the finishing steps for a grey pixel.
float toneCompressed(float x, float lum, float p)
{
    const float q = 0.01f + 0.99f * p;
    float g = lum - (1.0f - q);
    if (!(g > 0.0f))
        return x;
    g /= q;
    const float table = std::pow(static_cast<float>(static_cast<int>(x * 65535.0f)) * MP_INV65535,
                                 p * 0.999f + 1.0f + 0.001f);
    return (1.0f - g) * x + g * table;
}

float dampedDark(float c0, float ce, float lum)
{
    const float a = 1.0f - 0.7f * std::min(1.0f, std::max(0.0f, ce));
    const float q = std::pow((0.5f - lum) * 2.0f, 6.0f);
    return ((1.0f - a) * (1.0f - q) + q) * c0 + a * (1.0f - q) * ce;
}

unsigned short stored(float y)
{
    return static_cast<unsigned short>(static_cast<int>(std::min(1.0f, std::max(0.0f, y)) * 65535.0f));
}

// Luminance picture value of a grey pixel: 14-bit weights, truncated.
int greyLum(int v)
{
    const int sum = static_cast<int>(0.3333f * 16384) + static_cast<int>(0.3334f * 16384) +
                    static_cast<int>(0.3333f * 16384);
    return (v * sum) >> 14;
}

} // namespace

// On a uniform picture every window holds the pixel's own luminance, so the
// operators reduce to closed forms of the pixel value (radius 1 runs the 3 x 3
// worker, the others the window worker).
TEST_F(ToneMapping, UniformPicturesFollowTheClosedForms)
{
    const int w = 9, h = 7;
    for (float radius : {0.0f, 0.01f, 0.03f})
        for (int v : {3000, 20000, 40000, 64000})
            for (float licomp : {0.0f, 0.6f}) {
                SCOPED_TRACE(testing::Message() << "radius " << radius << " value " << v << " licomp " << licomp);
                const Picture src = uniformPicture(w, h, v, v, v);
                const float x = static_cast<float>(v) * MP_INV65535;
                const float lumPic = static_cast<float>(greyLum(v)) * MP_INV65535;
                const float strength = 0.4f;

                // Mean difference: the mean colour is the pixel, the ratio 1.
                {
                    const float st = 0.01f + 0.99f * strength;
                    const float c0b = toneCompressed(x, lumPic, licomp);
                    const float vv = 1.0f / std::sqrt(std::sqrt(x * x * x + 0.001f));
                    const float ce = dampedDark(c0b, c0b * (1.0f - st) + x * vv * st, lumPic);
                    const Picture out = run(MP_calcPixelTMmeandiff, src, w, h, tmRecord(radius, strength, licomp));
                    EXPECT_LE(std::abs(out[0] - stored(ce)), 2);
                    EXPECT_LE(maxDifference(out, uniformPicture(w, h, out[0], out[0], out[0])), 0);
                }
                // Attenuation: exponent 0.05 (no luminance distance) against
                // the iterative step's fixed 0.0625; the window and 3 x 3
                // workers take the centre from the pixel, the latter from the
                // luminance picture.
                for (bool iter : {false, true}) {
                    const float e = iter ? strength * 0.999f + 0.001f : strength + 0.001f;
                    const float lum0 = radius == 0.0f ? lumPic : (0.3333f + 0.3334f + 0.3333f) * x;
                    const float ls = lumPic;
                    const float phi = iter ? (e * e / ls) * std::pow(ls / e, 0.0625f) + (1.0f - e)
                                           : e * (e / ls) * std::pow(ls * (1.0f / e), 0.05f) + (1.0f - e);
                    const float c0b = toneCompressed(x, lum0, licomp);
                    const float ce = dampedDark(c0b, phi * c0b, lum0);
                    const Picture out =
                        run(iter ? iterFattal : MP_calcPixelTMfattal, src, w, h, tmRecord(radius, strength, licomp));
                    EXPECT_LE(std::abs(out[0] - stored(ce)), 3) << (iter ? "iterative" : "plain");
                    // Window sums of different lengths round the mean differently.
                    EXPECT_LE(maxDifference(out, uniformPicture(w, h, out[0], out[0], out[0])), 1);
                }
            }
}

// The window operators on a uniform picture: every sample equals the pixel,
// so the mean is its luminance L, the signed and absolute differences 0.
TEST_F(ToneMapping, UniformPicturesOfTheLuminanceOperators)
{
    const int w = 9, h = 7;
    for (int v : {3000, 20000, 40000}) {
        SCOPED_TRACE(v);
        const Picture src = uniformPicture(w, h, v, v, v);
        const float x = static_cast<float>(v) * MP_INV65535;
        const float l = static_cast<float>(greyLum(v)) * MP_INV65535;
        const float strength = 0.5f, e = strength + 0.001f;
        const float c0b = toneCompressed(x, l, 0.0f);
        const float len = std::sqrt(3.0f * c0b * c0b + 0.001f);
        const struct
        {
            Driver driver;
            float factor;
        } cases[] = {
            // constgradlum, flat window: (1 - e) + 0.75 e / (lumsum + 0.01)
            {MP_calcPixelTMconstgradlum, (1.0f - e) + 0.75f * e / (l + 0.01f)},
            // lummeangrad, pixel equal to its window: G = 1 / (lumsum + 0.01)
            {MP_calcPixelTMlummeangrad, (1.0f - e) + e / (l + 0.01f)},
            // gradlum: lumdist 0, gain (1 - tm) + 0.75 tm / (lum0 + 0.01)
            {MP_calcPixelTMgradlum, (1.0f - 0.99f * e) + 0.75f * 0.99f * e / (l + 0.01f)},
            // meanlin: lumdet 0, k = (l + 1) / |c| / (1 + l) e + (1 - e)
            {MP_calcPixelTMmeanlin, (l + 1.0f) / len / (1.0f + l) * e + (1.0f - e)},
            // meanexp: ((l + n) 0.75 / l)^(1.5 n)
            {MP_calcPixelTMmeanexp, std::pow((l + 0.999f * e) * 0.75f / l, 1.5f * 0.999f * e)},
        };
        for (const auto& c : cases) {
            const float ce = dampedDark(c0b, c.factor * c0b, l);
            const Picture out = run(c.driver, src, w, h, tmRecord(0.02f, strength, 0.0f));
            EXPECT_LE(std::abs(out[0] - stored(ce)), 2);
            EXPECT_LE(maxDifference(out, uniformPicture(w, h, out[0], out[0], out[0])), 1);
        }
    }
}

// The full worker under a geometry set that covers everything (weight 1
// everywhere) and a flat curve gives the reduced worker's result within one
// step of the 16-bit store.
TEST_F(ToneMapping, FullWorkerMatchesTheReducedOne)
{
    const int w = 20, h = 14;
    const Picture src = testPicture(w, h, 31);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        // The window form of both (the radius-1 worker replicates the
        // edges, the window clips them).
        for (float radius : {0.01f, 0.02f}) {
            MP_Params rec = tmRecord(radius, 0.6f, 0.3f);
            const Picture reduced = run(op.driver, src, w, h, rec);
            setGeometryEllipse(rec.p[7], 4.0f, 4.0f, 0.5f, 0.5f);
            const Picture full = run(op.driver, src, w, h, rec);
            EXPECT_LE(maxDifference(full, reduced), 1);
        }
    }
}

// A masking curve at 0 keeps every pixel as it came in; the reduced store
// truncates 65535 x (v / 65535), which is v or v - 1.
TEST_F(ToneMapping, MaskingCurveAtZeroKeepsTheSource)
{
    const int w = 12, h = 10;
    const Picture src = testPicture(w, h, 5);
    for (const Operator& op : kOperators)
        for (float radius : {0.0f, 0.02f}) {
            SCOPED_TRACE(op.name);
            MP_Params rec = tmRecord(radius, 0.8f, 0.5f);
            setCurve(rec, 5, 0, 0, 0, 0, 0, 0);
            const Picture out = run(op.driver, src, w, h, rec);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(out[i], stored(static_cast<float>(src[i]) * MP_INV65535));
        }
}

// Results do not depend on the number of threads, on the thread multiplier
// or on whether the call runs in place, for every worker (radius 1, window,
// full path with blend mode and opacity) and in panorama mode.
TEST_F(ToneMapping, ThreadCountAndInPlaceDoNotChangeResults)
{
    const int w = 23, h = 385;
    const Picture src = testPicture(w, h, 11);
    struct Case
    {
        float radius;
        float blend;
        float opacity;
        int panorama;
    };
    const Case cases[] = {{0.0f, 0, 100, 0}, {0.03f, 0, 100, 0}, {0.03f, 3, 60, 0}, {0.0f, 0, 70, 1},
                          {0.02f, 0, 100, 1}};
    for (const Operator& op : kOperators)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << op.name << " radius " << c.radius << " blend " << c.blend
                                            << " panorama " << c.panorama);
            MP_UI_SetPanoramaMode(c.panorama);
            MP_Params rec = tmRecord(c.radius, 0.7f, 0.4f);
            rec.p[6][0] = c.blend;
            rec.p[6][1] = c.opacity;
            rec.tmedgeprotectexp = 0.6f;
            rec.tmedgeprotectmul = 0.5f;
            MP_UI_SetIdealThreadCount(1);
            const Picture one = run(op.driver, src, w, h, rec);
            MP_UI_SetIdealThreadCount(8);
            const Picture eight = run(op.driver, src, w, h, rec);
            EXPECT_EQ(one, eight);

            Picture inPlace = src;
            MP_Params copy = rec;
            ASSERT_EQ(op.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, &copy), MP_SUCCESS);
            EXPECT_EQ(inPlace, eight);
            EXPECT_NE(eight, src);
        }
}

// In panorama mode the columns wrap around: shifting the picture sideways
// shifts the result the same way.
TEST_F(ToneMapping, PanoramaWindowsWrapAroundTheSides)
{
    const int w = 16, h = 9, shift = 5;
    const Picture src = testPicture(w, h, 21);
    Picture shifted(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[(static_cast<size_t>(y) * w + (x + shift) % w) * 3 + c] =
                    src[(static_cast<size_t>(y) * w + x) * 3 + c];
    MP_UI_SetPanoramaMode(1);
    for (const Operator& op : kOperators)
        for (float radius : {0.0f, 0.05f}) { // 0.05: a window wider than the picture
            SCOPED_TRACE(op.name);
            const Picture a = run(op.driver, src, w, h, tmRecord(radius, 0.9f, 0.3f));
            const Picture b = run(op.driver, shifted, w, h, tmRecord(radius, 0.9f, 0.3f));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(b[(static_cast<size_t>(y) * w + (x + shift) % w) * 3 + c],
                                  a[(static_cast<size_t>(y) * w + x) * 3 + c]);
        }
}

// Radii above 500 are clamped to 500: the run equals one at 500, with the
// window outline of 500, instead of reading past the window tables.
TEST_F(ToneMapping, RadiusAboveTheTablesIsClamped)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 3);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        MP_Params huge = tmRecord(2.5f, 0.6f, 0.2f); // outline of 1250: an empty table
        EXPECT_EQ(huge.lx_max, 501);
        MP_Params limit = tmRecord(1.0f, 0.6f, 0.2f);
        EXPECT_EQ(run(op.driver, src, w, h, huge), run(op.driver, src, w, h, limit));
    }
}

// Window rows can reach past the radius (odd outline widths, an outline of a
// slightly larger window); those samples must not read weights an earlier
// call left in the table.
TEST_F(ToneMapping, ResultsDoNotDependOnEarlierCalls)
{
    const int w = 30, h = 20;
    const Picture src = testPicture(w, h, 8);
    MP_Params rec = tmRecord(0.02f, 0.6f, 0.2f);
    MP_setKernelSuperquadricTable(13, &rec); // outline one row wider than the radius
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        std::fill(localexp, localexp + MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE, 0.0f);
        const Picture fresh = run(op.driver, src, w, h, rec);
        run(op.driver, src, w, h, tmRecord(0.5f, 0.6f, 0.2f));
        EXPECT_EQ(run(op.driver, src, w, h, rec), fresh);
    }
}

// Every row is written, also on one thread where single-precision stripe ends
// fall short of the height, and pictures one pixel wide or one row high run.
TEST_F(ToneMapping, EveryRowIsWrittenAndThinPicturesRun)
{
    MP_UI_SetIdealThreadCount(1);
    for (const Operator& op : kOperators)
        for (auto [w, h] : {std::pair{3, 385}, std::pair{1, 17}, std::pair{17, 1}, std::pair{1, 1}})
            for (float radius : {0.0f, 0.02f}) {
                SCOPED_TRACE(testing::Message() << op.name << " " << w << "x" << h);
                const Picture src = uniformPicture(w, h, 30000, 30000, 30000);
                const Picture out = run(op.driver, src, w, h, tmRecord(radius, 0.5f, 0.5f));
                for (unsigned short s : out)
                    ASSERT_NE(s, 4321);
            }
}

// Progress goes out once per band, ending at start + span.
TEST_F(ToneMapping, ProgressIsReportedPerBand)
{
    static std::vector<float> reports;
    reports.clear();
    C_SetMessageHandler([](int, float progress) { reports.push_back(progress); });
    MP_UI_SetIdealThreadCount(1);
    const int w = 4, h = 200; // 3 bands of 64 rows
    const Picture src = testPicture(w, h, 2);
    for (const char* name : {"MP_calcPixelTMmeandiff", "MP_calcPixelTMfattal"}) {
        reports.clear();
        Picture in = src, out(src.size());
        MP_Params rec = tmRecord(0.01f, 0.5f, 0.5f);
        ASSERT_EQ(MP_UI_executeKernel(name, w, h, in.data(), out.data(), 6, 6, &rec, 3, 0.25f, 0.5f), MP_SUCCESS);
        ASSERT_EQ(reports.size(), 3u) << name;
        EXPECT_FLOAT_EQ(reports.back(), 0.75f);
    }
}

// Failures leave the destination as it was: no memory for a buffer, a cancel
// requested before the run, and a cancel raised while the mean-difference
// operator works on its scratch result.
TEST_F(ToneMapping, FailuresLeaveTheDestinationUntouched)
{
    const int w = 8, h = 140;
    const Picture src = testPicture(w, h, 4);
    const Picture untouched(src.size(), 4321);
    for (const Operator& op : {kOperators[0], kOperators[1]}) {
        SCOPED_TRACE(op.name);
        int result = 0;
        MP_SetAllocationFailureAfter(0);
        EXPECT_EQ(run(op.driver, src, w, h, tmRecord(0.02f, 0.5f, 0.5f), &result), untouched);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        MP_SetAllocationFailureAfter(-1);

        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(run(op.driver, src, w, h, tmRecord(0.02f, 0.5f, 0.5f), &result), untouched);
        EXPECT_EQ(result, MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
    }

    MP_UI_SetIdealThreadCount(1); // two bands: the cancel comes after the first
    C_SetMessageHandler([](int, float) { MP_UI_SetIsCalculatingCancelRequest(1); });
    int result = 0;
    MP_Params rec = tmRecord(0.02f, 0.5f, 0.5f);
    Picture in = src, out = untouched;
    result = MP_UI_executeKernel("MP_calcPixelTMmeandiff", w, h, in.data(), out.data(), 6, 6, &rec, 1, 0, 1);
    EXPECT_EQ(result, MP_CANCELLED);
    EXPECT_EQ(out, untouched);
    MP_UI_SetIsCalculatingCancelRequest(0);

    // The iterative step without its caller's buffers does no work.
    rec = tmRecord(0.0f, 0.5f, 0.5f);
    unsigned short lum[8 * 140];
    out = untouched;
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(w, h, in.data(), out.data(), 6, 6, &rec, lum, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(w, h, in.data(), out.data(), 6, 6, &rec, nullptr, lum), MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);
}

// The kernel weight table: 1 at the centre, exp(-1) at the radius and beyond,
// symmetric.
TEST_F(ToneMapping, KernelWeightTable)
{
    const int r = 10;
    ASSERT_EQ(MP_calcPixelTMkernelexptable(r, 65535.0f / (r * r)), MP_SUCCESS);
    auto at = [](int dy, int dx) { return localexp[(500 + dy) * MP_LOCALEXP_SIDE + 500 + dx]; };
    EXPECT_FLOAT_EQ(at(0, 0), 1.0f);
    EXPECT_NEAR(at(0, r), std::exp(-1.0f), 1e-4);
    EXPECT_NEAR(at(r, r), std::exp(-1.0f), 1e-4);
    EXPECT_NEAR(at(3, 4), std::exp(-25.0f / 100.0f), 1e-4);
    EXPECT_EQ(at(-3, 4), at(4, -3));
    EXPECT_EQ(MP_calcPixelTMkernelexptable(5000, 1.0f), MP_SUCCESS); // clamped to the table
}

// The iterative step's power-law table: entry 0 is 1 - e; strength 1 gives
// e = 1 and so entry 0 = 0; its difference table mirrors the range weights.
TEST_F(ToneMapping, IterativeStepTables)
{
    const Picture src = testPicture(6, 5, 1);
    run(iterFattal, src, 6, 5, tmRecord(0.0f, 0.3f, 0.5f));
    const float e = 0.3f * 0.999f + 0.001f;
    EXPECT_FLOAT_EQ(MP_temp5_table[0], 1.0f - e);
    const int atE = static_cast<int>(e * 65535.0f);
    EXPECT_NEAR(MP_temp5_table[atE], 1.0f, 1e-3);
    EXPECT_EQ(MP_temp4_table[65536 + 700], MP_temp_table[700]);
    EXPECT_EQ(MP_temp4_table[65536 - 700], MP_temp_table[700]);
    EXPECT_FLOAT_EQ(MP_temp_table[0], 1.0f / 0.001f);
    run(iterFattal, src, 6, 5, tmRecord(0.0f, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(MP_temp5_table[0], 0.0f);
}

// The finishing steps at points where they are known: light compression
// changes only pixels brighter than 1 - q, damping leaves mid-grey targets to
// the brightness rule, edge protection with a zero multiplier keeps the target.
TEST_F(ToneMapping, FinishingSteps)
{
    MP_Pre_calcPixelLItable(0.0f);
    const MP_RGBf c = {0.3f, 0.5f, 0.7f};
    const MP_RGBf same = MP_calcTMtonecompressionfromtable(c, 0.99f, 0.0f);
    EXPECT_EQ(same.r, c.r);
    const MP_RGBf full = MP_calcTMtonecompressionfromtable(c, 1.0f, 0.0f);
    EXPECT_NEAR(full.g, std::pow(0.5f, 1.001f), 1e-4);

    const MP_RGBf w = {0.25f, 0.5f, 0.25f};
    const MP_RGBf c0 = {0.2f, 0.2f, 0.2f};
    const MP_RGBf ce = {0.6f, 0.6f, 0.6f};
    const MP_RGBf mid = MP_calcTMdampdark(c0, ce, w, 0.7f, 0.5f); // q = 0: brightness damping only
    const float a = 1.0f - 0.7f * 0.6f;
    EXPECT_NEAR(mid.r, (1.0f - a) * 0.2f + a * 0.6f, 1e-6);
    const MP_RGBf black = MP_calcTMdampdark(c0, ce, w, 0.7f, 0.0f); // q = 1: c0 stays
    EXPECT_NEAR(black.r, 0.2f, 1e-6);

    MP_Pre_calcPixelEPtable(0.5f, 1.0f);
    const MP_RGBf edge = MP_calcTMedgeprotect_table(c0, ce, 0.25f, 1.0f); // e = 1 - 0.25^0.5
    EXPECT_NEAR(edge.r, 0.2f + 0.5f * 0.4f, 1e-3);
    const MP_RGBf direct = MP_calcTMedgeprotect(c0, ce, 0.25f, 1.0f, 0.5f, 1.0f);
    EXPECT_NEAR(direct.r, edge.r, 1e-3);
}

// The style values of the iterative tone mapping come from the engine's
// settings, in their order.
TEST_F(ToneMapping, StyleParametersFollowTheSettings)
{
    MP_UI_SetToneMappingStyleModeParameters(2, 1.5f, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f,
                                            1.0f);
    MP_SetToneStyleParameters();
    EXPECT_EQ(TM_ITER_AM, 2);
    EXPECT_FLOAT_EQ(TM_ITER_SOFTNESS, 1.5f);
    EXPECT_FLOAT_EQ(TM_ITER_SOFTPOW, 0.5f);
    EXPECT_FLOAT_EQ(TM_ITER_DETAIL, 0.1f);
    EXPECT_FLOAT_EQ(TM_ITER_NORMLIGHTS, 0.8f);
    EXPECT_FLOAT_EQ(TM_ITER_AURA, 0.9f);
    EXPECT_FLOAT_EQ(TM_ITER_COLOR, 1.0f);
}

// An adaptive-luminance mode without a colour-norm bit (only blur passes, blur
// size or detail protection) gives the colour map no colour to hold: every
// operator must then see the luminance of the plain path, whatever the
// freshly allocated map or the shared scratch buffer held before.
TEST_F(ToneMapping, AdaptiveModeWithoutANormTakesThePlainLuminance)
{
    const int w = 23, h = 17; // buffers above the allocator's small-block caches
    const size_t pixels = static_cast<size_t>(w) * h;
    const Picture src = testPicture(w, h, 12);
    // The iterative step with its caller's buffers left as the heap gave them.
    const Driver iterFattalRaw = [](unsigned cw, unsigned ch, unsigned short* s, unsigned short* d, unsigned sb,
                                    unsigned db, MP_Params* params) {
        const size_t n = static_cast<size_t>(cw) * ch;
        auto* lum = static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)));
        auto* map = static_cast<unsigned short*>(std::malloc(n * 3 * sizeof(unsigned short)));
        const int r = MP_ITER_calcPixelTMfattal(cw, ch, s, d, sb, db, params, lum, map);
        std::free(map);
        std::free(lum);
        return r;
    };
    std::vector<Operator> operators(std::begin(kOperators), std::end(kOperators));
    operators.push_back({"iterfattal with heap buffers", iterFattalRaw});

    for (float radius : {0.0f, 0.02f})
        for (const Operator& op : operators) {
            SCOPED_TRACE(testing::Message() << op.name << " radius " << radius);
            MP_Params rec = tmRecord(radius, 0.6f, 0.3f);
            MP_UI_SetAdaptiveLumPerPixelMode(0);
            const Picture plain = run(op.driver, src, w, h, rec);
            for (int mode : {0x20, 0x80 | 0x2000, 0x40 | 0x1000 | 0x20000}) {
                // Two opposite fills of new heap blocks and of the scratch buffer.
                for (int fill : {0x01, 0xfe}) {
                    SCOPED_TRACE(testing::Message() << "mode 0x" << std::hex << mode << " fill 0x" << fill);
                    mallopt(M_PERTURB, fill ^ 0xff);
                    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(pixels * 6));
                    ASSERT_NE(scratch, nullptr);
                    std::memset(scratch, fill, pixels * 6);
                    MP_UI_SetAdaptiveLumPerPixelMode(mode);
                    const Picture adaptive = run(op.driver, src, w, h, rec);
                    mallopt(M_PERTURB, 0);
                    EXPECT_EQ(adaptive, plain);
                }
            }
            MP_UI_SetAdaptiveLumPerPixelMode(0);
        }
}

// The kernels beside the operators that weigh luminance by the adaptive
// colour map (colour layers, highlight recovery, light and shadow, luminance
// curves, NLM denoising, kernel sharpening, luminance masks, retinex, image
// bloom, masked local contrast) follow the same rule: a mode without a colour
// norm weighs as with the mode off, whatever fresh heap blocks, a kernel's
// work buffer or the scratch buffer held before.
TEST_F(ToneMapping, ColourMapUsersWithoutANormWeighAsWithTheModeOff)
{
    const int w = 23, h = 17;
    const size_t pixels = static_cast<size_t>(w) * h;
    const Picture src = testPicture(w, h, 31);
    // Mid controls everywhere, curves rising, full opacity.
    auto record = [] {
        MP_Params p = baseRecord(8);
        for (auto& block : p.p) {
            block[0] = 0.6f;
            block[1] = 0.4f;
        }
        for (int block : {1, 5, 8})
            setCurve(p, block, 0.0f, 0.3f, 0.5f, 0.65f, 0.8f, 1.0f);
        p.p[6][1] = 100.0f;
        return p;
    };
    const char* const users[] = {
        "MP_calcPixelSoftDetail",          "MP_calcPixelSoftContrast",   "MP_calcPixelLuminanceContrast",
        "MP_calcPixelHighlightRecover",    "MP_calcPixelLightShadow",    "MP_calcPixelGradationLagrange",
        "MP_calcPixelLogGradationLagrange", "MP_calcPixelAdjustLuminance", "MP_calcPixelDeNoiseLumHD",
        "MP_calcPixelKernelSharpen",       "MP_calcPixelMaskLuminance",  "MP_calcPixelMaskDetail",
        "MP_calcPixelLumRetinex",          "MP_calcPixelImageBloom",     "MP_calcPixelMaskLocalContrast",
    };
    // The picture a kernel makes; for a mask kernel, the running mask it
    // leaves (made fresh for every run).
    auto run = [&](const char* name, Driver driver) {
        const bool mask = std::strncmp(name, "MP_calcPixelMask", 16) == 0 &&
                          std::strcmp(name, "MP_calcPixelMaskLocalContrast") != 0;
        if (mask) {
            MP_FXMaskBufferFree();
            MP_FXMaskBufferCreate(w, h);
        }
        MP_Params rec = record();
        Picture out = runKernel(driver, src, w, h, rec);
        if (mask) {
            const unsigned short* m = MP_FXMaskBufferGetMask();
            out.assign(m, m + pixels);
            MP_FXMaskBufferFree();
        }
        return out;
    };
    for (const char* name : users) {
        SCOPED_TRACE(name);
        const int index = MP_FindKernel(name);
        ASSERT_GE(index, 0);
        const Driver driver = MP_KernelTable[static_cast<size_t>(index)].driver;
        ASSERT_NE(driver, nullptr);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        const Picture plain = run(name, driver);
        for (int mode : {0x20, 0x80 | 0x2000, 0x40 | 0x1000 | 0x20000}) {
            for (int fill : {0x01, 0xfe}) {
                SCOPED_TRACE(testing::Message() << "mode 0x" << std::hex << mode << " fill 0x" << fill);
                mallopt(M_PERTURB, fill ^ 0xff);
                auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(pixels * 16));
                ASSERT_NE(scratch, nullptr);
                std::memset(scratch, fill, pixels * 16);
                MP_UI_SetAdaptiveLumPerPixelMode(mode);
                const Picture adaptive = run(name, driver);
                mallopt(M_PERTURB, 0);
                EXPECT_EQ(adaptive, plain);
            }
        }
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
}
