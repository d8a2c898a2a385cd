/*
 * Checks the mask kernels, which turn a picture into a selection and combine it with one global
 * running mask. A kernel call takes the picture and a control record, narrows the running mask by
 * the minimum of old and new values, and draws the mask into the picture if the show control asks
 * for it. The mask buffer has to be created at the picture's size before a kernel runs, so tests
 * free and recreate it whenever they need a known start. The selection tasks are also called
 * directly on single rows, where the expected values can be worked out by hand.
 */
#include "MP_calc_mask.h"
#include "MP_calc_mask_kernels.h"
#include "MP_calc_sp_mask.h"
#include "MP_dispatch.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Plane = std::vector<unsigned short>;

// One kernel with the rows of its controls in MP_Params::p. The rows differ between kernels:
// MinMax keeps two bounds in rows 0 and 1, which moves the shared controls to 2 to 5, while
// Gradation starts them at 0 and has its curve in row 4.
struct MaskKernel
{
    const char* name;
    KernelDriver kernel;
    int smooth, lumAdd, invert, show;
};

// The order is part of the contract: tests pick entries by index, with 0 for luminance, 2 for
// midtones, 11 for detail and 12 for non-detail. New entries belong at the end, or those indices
// have to be changed too.
const MaskKernel kMasks[] = {
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance, 1, 2, 3, 4},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows, 1, 2, 3, 4},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones, 1, 2, 3, 4},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights, 1, 2, 3, 4},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor, 1, 2, 3, 4},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation, 1, 2, 3, 4},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR, 1, 2, 3, 4},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG, 1, 2, 3, 4},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB, 1, 2, 3, 4},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax, 2, 3, 4, 5},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation, 0, 1, 2, 3},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail, 1, 2, 3, 4},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail, 1, 2, 3, 4},
};

// The running mask is global and outlives a test, so it is freed on both sides of each one. A test
// therefore starts without a mask and has to create it, directly or through fresh().
class MaskKernels : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        MP_FXMaskBufferFree();
    }
    void TearDown() override
    {
        MP_FXMaskBufferFree();
        KernelTest::TearDown();
    }

    // The catalogue's defaults: strength 0.5, smoothing 0.1 (5 px), no
    // luminance term, not inverted, not shown; a rising curve; a grey.
    static MP_Params controls(const MaskKernel& m)
    {
        MP_Params p = baseRecord(1);
        p.p[0][0] = 0.5f;
        // This has to follow the strength in row 0: for Gradation the smoothing row is also 0, so
        // 0.1 replaces the 0.5 written just before.
        p.p[m.smooth][0] = 0.1f;
        p.p[m.lumAdd][0] = 0.5f;
        if (std::string(m.name) == "MP_calcPixelMaskMinMax") {
            p.p[0][0] = 0.251f;
            p.p[1][0] = 0.75f;
        }
        if (std::string(m.name) == "MP_calcPixelMaskGradation")
            setCurve(p, 4, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
        if (std::string(m.name) == "MP_calcPixelMaskColor") {
            p.p[5][2] = 0.6f;
            p.p[5][3] = 0.4f;
            p.p[5][4] = 0.3f;
        }
        return p;
    }

    // Copies the mask, so the returned plane stays valid after the buffer is freed or recreated.
    // The buffer must exist and hold at least w * h values.
    static Plane running(int w, int h)
    {
        const unsigned short* m = MP_FXMaskBufferGetMask();
        return Plane(m, m + static_cast<size_t>(w) * h);
    }

    // A fresh running mask, one kernel in place; the running mask after it.
    static Plane fresh(const MaskKernel& m, const Picture& src, int w, int h, MP_Params p, Picture* out = nullptr)
    {
        MP_FXMaskBufferFree();
        // A new running mask is 65535 everywhere. The minimum with it changes nothing, so what
        // fresh() returns is the selection of this one kernel.
        MP_FXMaskBufferCreate(w, h);
        // The kernel works in place on this copy, which leaves src usable for comparisons; the
        // record is passed by value for the same reason.
        Picture picture = src;
        EXPECT_EQ(m.kernel(w, h, picture.data(), picture.data(), 6, 6, &p), MP_SUCCESS) << m.name;
        if (out)
            *out = picture;
        return running(w, h);
    }
};

// One selection pass over a row of pixels with their luminance values.
Plane select(TaskFunc task, const Picture& rgb, const Plane& lum, float strength, float lumAmount = 0.0f)
{
    MP_MaskParamBlock v{};
    // The pixel count comes from the luminance plane, so rgb must hold three values for each entry
    // of lum.
    v.width = static_cast<int>(lum.size());
    v.height = 1;
    v.invertsign = 1.0f;
    v.strength = strength;
    v.lumamount = lumAmount;
    // The target colour serves the hue task and the two bounds below serve the min/max task; one
    // block is filled for whichever task is passed in.
    v.targetr = 0.5f;
    v.targetg = 0.5f;
    v.targetb = 0.5f;
    v.lowerbound = 0.25f;
    v.upperbound = 0.5f;
    v.source = rgb.data();
    v.lummap = lum.data();
    // The filler 4321 makes an entry that the task fails to write stand out as a mismatch, which a
    // plane of zeros could hide.
    Plane out(lum.size(), 4321);
    v.mask = out.data();
    TaskFuncParams record{};
    record.variables = &v;
    record.y_start = 0;
    // The end row is exclusive: 0 to 1 covers the single row.
    record.y_end = 1;
    task(record);
    return out;
}

TEST_F(MaskKernels, ResponseCurveFollowsTheStrength)
{
    // Strength 0.5: P = 1, the value itself above the floor.
    EXPECT_EQ(MP_Mask_SelectionResponse(1.0f, 0.5f), 65535);
    // The floor lifts the result slightly above the plain 0.5 * 65535 = 32767.5, hence 32770 with
    // a tolerance of 2.
    EXPECT_NEAR(MP_Mask_SelectionResponse(0.5f, 0.5f), 32770, 2);
    // Strength 0: P about 5 keeps only strong selections.
    EXPECT_NEAR(MP_Mask_SelectionResponse(0.5f, 0.0f), 65535.0 * std::pow(0.5, 4.996), 40);
    // Strength 1: P = 0.001 lifts everything above the floor to near 65535.
    EXPECT_GT(MP_Mask_SelectionResponse(0.01f, 1.0f), 65200);
    // The floor times 65535 is 3.31, truncated to 3: an unselected pixel still gets a small value
    // here and reaches 0 only through later steps.
    EXPECT_EQ(MP_Mask_SelectionResponse(0.0f, 0.5f), static_cast<int>(0.0000505f * 65535.0f));
}

TEST_F(MaskKernels, SelectionValues)
{
    // Luminance values 0, 1/4, 1/2, 3/4, 1 on grey pixels.
    const Plane lum = {0, 16384, 32768, 49151, 65535};
    Picture grey;
    for (unsigned short c : lum)
        grey.insert(grey.end(), {c, c, c});
    // The strength must match the 0.5 given to select() below, otherwise the expected values
    // belong to a different curve.
    auto q = [](float x) { return MP_Mask_SelectionResponse(x, 0.5f); };
    // Channel masks square the share c / (r + g + b + 1). The extra 1 turns black into 0 / 1
    // instead of 0 / 0, and makes white 65535 / 196606, just under a third.
    auto sq = [](float v) { return v * v; };
    // 32768 / 65535 is 0.5000076, slightly above one half. That puts the middle pixel outside the
    // 0.25 to 0.5 band, makes 2 * (1 - x) - 1 negative so that shadows fall back to q(0), and
    // leaves highlights a tiny positive input.
    const float x[5] = {0.0f, 16384 * MP_INV65535, 32768 * MP_INV65535, 49151 * MP_INV65535, 1.0f};
    struct Row
    {
        const char* what;
        TaskFunc task;
        Plane expected;
    } rows[] = {
        {"luminance", MP_Mask_TaskPre_Luminance,
         {Plane::value_type(q(x[0])), Plane::value_type(q(x[1])), Plane::value_type(q(x[2])),
          Plane::value_type(q(x[3])), 65535}},
        {"shadows", MP_Mask_TaskPre_Shadows,
         {65535, Plane::value_type(q(2.0f * (1.0f - x[1]) - 1.0f)), Plane::value_type(q(0.0f)),
          Plane::value_type(q(0.0f)), Plane::value_type(q(0.0f))}},
        {"highlights", MP_Mask_TaskPre_Highlights,
         {Plane::value_type(q(0.0f)), Plane::value_type(q(0.0f)), Plane::value_type(q(2.0f * x[2] - 1.0f)),
          Plane::value_type(q(2.0f * x[3] - 1.0f)), 65535}},
        {"midtones", MP_Mask_TaskPre_Midtones,
         {Plane::value_type(q(0.0f)), Plane::value_type(q(1.0f - 2.0f * std::fabs(0.5f - x[1]))),
          Plane::value_type(q(1.0f - 2.0f * std::fabs(0.5f - x[2]))),
          Plane::value_type(q(1.0f - 2.0f * std::fabs(0.5f - x[3]))), Plane::value_type(q(0.0f))}},
        // Band 0.25..0.5: 1/4 is just above the lower bound.
        {"minmax", MP_Mask_TaskPre_MinMax, {0, 65535, 0, 0, 0}},
        // Grey pixels: black has no share, the others a third each.
        {"channel red", MP_Mask_TaskPre_ChannelR,
         {Plane::value_type(q(0.0f)), Plane::value_type(q(sq(16384.0f / 49153.0f))),
          Plane::value_type(q(sq(32768.0f / 98305.0f))), Plane::value_type(q(sq(49151.0f / 147454.0f))),
          Plane::value_type(q(sq(65535.0f / 196606.0f)))}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(select(r.task, grey, lum, 0.5f), r.expected) << r.what;

    // Saturation of grey pixels: 0.001 / M, 1 for values 1..65, 0.993 at 66,
    // 0 for black; a pure colour is fully saturated.
    const Picture sat = {0, 0, 0, 65, 65, 65, 66, 66, 66, 30000, 0, 0};
    // 65 / 65535 is about 0.00099, so 0.001 / M exceeds 1 and is limited to full selection; 66 /
    // 65535 is about 0.00101 and gives 0.993. These two values sit on either side of the limit.
    const Plane satLum = {0, 65, 66, 9000};
    EXPECT_EQ(select(MP_Mask_TaskPre_Saturation, sat, satLum, 0.5f),
              (Plane{Plane::value_type(q(0.0f)), 65535, Plane::value_type(q(0.001f / (66 * MP_INV65535))), 65535}));

    // Hue mask towards mid grey: the grey itself is selected, black and
    // white (each 1/2 away in every channel) give ((1/4 + 1/4 + 1/4) / 3)^4.
    const Picture hue = {32768, 32768, 32768, 0, 0, 0, 65535, 65535, 65535};
    const Plane hueLum = {32768, 0, 65535};
    const Plane h = select(MP_Mask_TaskPre_Color, hue, hueLum, 0.5f);
    // 32768 / 65535 misses the target 0.5 by 0.0000076, so the check allows a little less than
    // 65535.
    EXPECT_GE(h[0], 65530);
    EXPECT_NEAR(h[1], q(powf(0.25f, 4)), 1);
    EXPECT_NEAR(h[2], q(powf(0.25f, 4)), 1);

    // "Luminanz addieren" at its minimum lowers black to 0, never wraps.
    EXPECT_EQ(select(MP_Mask_TaskPre_Luminance, grey, lum, 0.5f, -1.0f)[0], 0);
    // The opposite end: white is already fully selected, so adding the luminance term must stop at
    // 65535 instead of running past the 16-bit range.
    EXPECT_EQ(select(MP_Mask_TaskPre_Highlights, grey, lum, 0.5f, 1.0f)[4], 65535);
}

// Fills a picture with a horizontal luminance ramp and colour variation.
Picture ramp(int w, int h)
{
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Runs from 0 in the first column to 65535 in the last. The divisor requires w to be
            // at least 2.
            const int base = x * 65535 / (w - 1);
            unsigned short* p = pic.data() + (static_cast<size_t>(y) * w + x) * 3;
            p[0] = static_cast<unsigned short>(base);
            // The remainder is taken before the division by 3, so green stays between 0 and 21845.
            // The 900 per row shifts it, which makes rows differ although red and blue depend on x
            // alone.
            p[1] = static_cast<unsigned short>((base * 3 + y * 900) % 65536 / 3);
            p[2] = static_cast<unsigned short>(65535 - base);
        }
    return pic;
}

TEST_F(MaskKernels, InversionStartsAtSixTenths)
{
    // A grey ramp: the luminance rises with x in every row.
    const int w = 40, h = 12;
    Picture src(static_cast<size_t>(w) * h * 3);
    // i / 3 is the pixel and the remainder by w its column, so all three channels of a pixel get
    // the same value and each row repeats the ramp.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>((i / 3) % w * 65535 / (w - 1));
    const MaskKernel& lum = kMasks[0];
    MP_Params p = controls(lum);
    // Smoothing would mix neighbouring columns and shift the end values that are compared below.
    p.p[lum.smooth][0] = 0.0f;
    p.p[lum.invert][0] = 0.59f;
    const Plane plain = fresh(lum, src, w, h, p);
    p.p[lum.invert][0] = 0.6f;
    const Plane inverted = fresh(lum, src, w, h, p);
    // Normalised from 0 to 65532 either way, rising or falling with x.
    EXPECT_EQ(plain[0], 0);
    // The stretch scales to 0 to 16383 and multiplies by 4, so its top is 4 * 16383 = 65532, not
    // 65535.
    EXPECT_EQ(plain[w - 1], 65532);
    EXPECT_EQ(inverted[0], 65532);
    EXPECT_EQ(inverted[w - 1], 0);
}

TEST_F(MaskKernels, MasksIntersectAndRemoveEndsTheMasking)
{
    const int w = 48, h = 10;
    const Picture src = ramp(w, h);
    const MaskKernel& lum = kMasks[0];
    const MaskKernel& mid = kMasks[2];
    // Each mask is first computed alone on a fresh buffer, giving the two inputs for the expected
    // intersection.
    const Plane a = fresh(lum, src, w, h, controls(lum));
    const Plane b = fresh(mid, src, w, h, controls(mid));

    MP_FXMaskBufferFree();
    MP_FXMaskBufferCreate(w, h);
    Picture picture = src;
    MP_Params pa = controls(lum);
    MP_Params pb = controls(mid);
    ASSERT_EQ(lum.kernel(w, h, picture.data(), picture.data(), 6, 6, &pa), MP_SUCCESS);
    // The buffer is deliberately not recreated between the two calls: the second kernel has to
    // combine its selection with what the first left behind.
    ASSERT_EQ(mid.kernel(w, h, picture.data(), picture.data(), 6, 6, &pb), MP_SUCCESS);
    EXPECT_EQ(picture, src); // nothing shown, nothing changed

    Plane expected(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        expected[i] = std::min(a[i], b[i]);
    MP_Params any = baseRecord(1);
    // The minimum of two stretched masks need not span the whole range any more, so the expected
    // plane is stretched again, as the kernel does after combining.
    MP_Mask_Normalize(expected.data(), w, h, &any);
    EXPECT_EQ(running(w, h), expected);

    MP_Params none = baseRecord(1);
    ASSERT_EQ(MP_calcPixelMaskRemove(w, h, picture.data(), picture.data(), 6, 6, &none), MP_SUCCESS);
    EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(picture, src);
}

TEST_F(MaskKernels, NonDetailIsTheInvertedErodedDetailMask)
{
    const int w = 30, h = 20;
    const Picture src = testPicture(w, h, 5);
    MP_Params detail = controls(kMasks[11]);
    detail.p[0][0] = 0.25f; // NonDetail 0.75 uses the detail strength 0.25
    Plane expected = fresh(kMasks[11], src, w, h, detail);
    // Erosion has to come before the inversion. It takes minima, so applied to the inverted mask
    // it would widen the detail areas instead of shrinking them.
    ASSERT_EQ(MP_MT_CalcSPGrey16Erode(1, w, h, expected.data()), MP_SUCCESS);
    for (auto& v : expected)
        v = static_cast<unsigned short>(65535 - v);
    MP_Params non = controls(kMasks[12]);
    non.p[0][0] = 0.75f;
    EXPECT_EQ(fresh(kMasks[12], src, w, h, non), expected);
}

TEST_F(MaskKernels, ShowDrawsTheRunningMaskAsGrey)
{
    const int w = 20, h = 6;
    const Picture src = ramp(w, h);
    const MaskKernel& lum = kMasks[0];
    MP_Params p = controls(lum);
    p.p[lum.show][0] = 1.0f;
    Picture shown;
    const Plane mask = fresh(lum, src, w, h, p, &shown);
    // At full show each channel is replaced by the mask value of its pixel; the blend arithmetic
    // may be off by 1.
    for (size_t i = 0; i < mask.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(shown[i * 3 + c], mask[i], 1) << i;
    // 0.01 % is an amount of 1: nothing drawn.
    p.p[lum.show][0] = 0.0001f;
    // 0.0001 * 16384 = 1.6, truncated to 1, which is too small an amount to draw anything.
    fresh(lum, src, w, h, p, &shown);
    EXPECT_EQ(shown, src);
}

TEST_F(MaskKernels, MissingOrWrongSizeBuffersGiveZeroPointer)
{
    const Picture src = ramp(16, 8);
    for (const MaskKernel& m : kMasks) {
        MP_Params p = controls(m);
        // Showing is switched on so that a kernel that went ahead despite the bad buffer would
        // also change the picture.
        p.p[m.show][0] = 1.0f;
        Picture picture = src;
        MP_FXMaskBufferFree();
        EXPECT_EQ(m.kernel(16, 8, picture.data(), picture.data(), 6, 6, &p), MP_ZEROPOINTER) << m.name;
        MP_FXMaskBufferCreate(8, 16); // same pixel count, other size
        EXPECT_EQ(m.kernel(16, 8, picture.data(), picture.data(), 6, 6, &p), MP_ZEROPOINTER) << m.name;
        EXPECT_EQ(picture, src) << m.name;
        // The first value still being that of a new mask shows that the rejected call did not
        // start on the buffer.
        EXPECT_EQ(MP_FXMaskBufferGetMask()[0], 65535) << m.name;
    }
}

TEST_F(MaskKernels, ThreadsPlacementFailuresAndCancel)
{
    const int w = 37, h = 23;
    const Picture src = testPicture(w, h, 11);
    for (const MaskKernel& m : kMasks) {
        SCOPED_TRACE(m.name);
        MP_Params p = controls(m);
        // Showing the mask at 0.7 makes the picture change too, so the runs below compare both
        // outputs, mask and picture.
        p.p[m.show][0] = 0.7f;
        MP_UI_SetIdealThreadCount(1);
        Picture one;
        const Plane maskOne = fresh(m, src, w, h, p, &one);
        EXPECT_NE(one, src);
        MP_UI_SetIdealThreadCount(8);
        Picture eight;
        EXPECT_EQ(fresh(m, src, w, h, p, &eight), maskOne);
        EXPECT_EQ(eight, one);

        // Out of place: the destination gets the shown copy.
        MP_FXMaskBufferFree();
        MP_FXMaskBufferCreate(w, h);
        MP_Params q = p;
        EXPECT_EQ(runKernel(m.kernel, src, w, h, q), one);

        // An allocation failure and a cancel leave running mask and picture.
        for (const bool cancel : {false, true}) {
            MP_FXMaskBufferFree();
            MP_FXMaskBufferCreate(w, h);
            MP_ClearBuffer();
            Picture picture = src;
            MP_Params r = p;
            if (cancel)
                MP_UI_SetIsCalculatingCancelRequest(1);
            else
                MP_SetAllocationFailureAfter(0);
            // The failure count 0 makes the first allocation fail. The record, picture and running
            // mask are rebuilt for each round so that the two causes are tested independently.
            EXPECT_EQ(m.kernel(w, h, picture.data(), picture.data(), 6, 6, &r),
                      cancel ? MP_CANCELLED : MP_OUTOFMEMORY);
            // Both switches are global. Left set, they would make the next kernel in the loop fail
            // for the wrong reason.
            MP_SetAllocationFailureAfter(-1);
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(picture, src);
            EXPECT_EQ(running(w, h), Plane(static_cast<size_t>(w) * h, 65535));
        }
    }
}

TEST_F(MaskKernels, EveryMaskKernelRunsByName)
{
    // The other tests here call through the function pointer, so the name is looked up only in
    // this one.
    for (const MaskKernel& m : kMasks)
        EXPECT_EQ(MP_UI_isKernelBuilt(m.name), 1) << m.name;
    EXPECT_EQ(MP_UI_isKernelBuilt("MP_calcPixelMaskRemove"), 1);
}

} // namespace
