// Kernels whose inner loops were reshaped for speed must give the same bits
// as before, on one thread and on all, in place or into a second buffer.
// The hashes are those of the earlier loops' output on a small photo.
#include "MP_calc_mask_kernels.h"
#include "MP_calc_sp_mask.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace {

// The mask kernels' defaults: strength 0.5, smoothing 0.1, luminance term
// 0.5, not inverted, not shown.
MP_Params maskRecord()
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    return p;
}

MP_Params morphRecord(const char* kernel, float passes)
{
    MP_Params p = nbRecord(nbKernel(kernel));
    p.p[0][0] = passes;
    return p;
}

const exact::ExactCase kCases[] = {
    // Two and ten passes; the panorama run wraps the side columns.
    {"MP_calcPixelErode", MP_calcPixelErode, [](MP_Params& p) { p = morphRecord("MP_calcPixelErode", 0.12f); },
     false, 0x295b24fea3e94b26ull},
    {"MP_calcPixelErode", MP_calcPixelErode, [](MP_Params& p) { p = morphRecord("MP_calcPixelErode", 1.0f); },
     true, 0x88e45206b73a5ec4ull},
    {"MP_calcPixelDilate", MP_calcPixelDilate, [](MP_Params& p) { p = morphRecord("MP_calcPixelDilate", 0.12f); },
     false, 0xf6d6f01584a372ffull},
    {"MP_calcPixelDilate", MP_calcPixelDilate, [](MP_Params& p) { p = morphRecord("MP_calcPixelDilate", 1.0f); },
     true, 0x6eef41ef3e0fec13ull},
    // Three passes blended over the source at 60 %.
    {"MP_calcPixelErode", MP_calcPixelErode,
     [](MP_Params& p) {
         p = morphRecord("MP_calcPixelErode", 0.25f);
         p.p[3][1] = 60.0f;
     },
     false, 0x8b094f02e346e8b5ull},
    // The average denoise plain, wrapped and blended at 60 %.
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage")); }, false, 0xd1b23ffcbddd143full},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage")); }, true, 0x57eadb1d3638c7e7ull},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) {
         p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage"));
         p.p[2][1] = 60.0f;
     },
     false, 0x6bee653bd7ed9f55ull},
    // The sub-pass average plain and wrapped, overshooting the window mean
    // (mix above 1, held to the 16-bit range), and through a soft geometry
    // set (the full path, weights between 0 and 1).
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelSubDeNoiseAverage")); }, false, 0xb886d14156051920ull},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelSubDeNoiseAverage")); }, true, 0x21c22b60814bbfdbull},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage,
     [](MP_Params& p) {
         p = nbRecord(nbKernel("MP_calcPixelSubDeNoiseAverage"));
         p.p[0][0] = 1.0f;
         p.p[1][0] = 1.6f;
     },
     false, 0x6215d795b06f6803ull},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage,
     [](MP_Params& p) {
         p = nbRecord(nbKernel("MP_calcPixelSubDeNoiseAverage"));
         // An added ellipse: kind, radii, hardness, shape, opacity, centre.
         const float set[8] = {1.0f, 0.3f, 0.4f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f};
         std::copy(set, set + 8, p.p[2]);
     },
     true, 0x39db9a8f00fdc26aull},
    // The hashes of the mask kernels take in the mask they leave.
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance, [](MP_Params& p) { p = maskRecord(); }, false,
     0x8ee6bd53d0bcdb73ull},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail, [](MP_Params& p) { p = maskRecord(); }, false,
     0x4c4860325ee650b0ull},
};

class KernelsExact : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_NBAllowVectorLoops(true);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExact, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

// On a processor without AVX2 the row loops of erosion, dilation and the
// averages take their plain form.
TEST_F(KernelsExact, PlainLoopsGiveTheSameBits)
{
    MP_NBAllowVectorLoops(false);
    EXPECT_FALSE(MP_NBVectorLoopsInUse());
    expectSameBits(kCases);
}

// Rows that end in a part of an eight-pixel step, or hold less than one.
TEST_F(KernelsExact, BothFormsAgreeOnRaggedWidths)
{
    const int widths[] = {125, 13};
    expectFormsAgreeOnRaggedWidths(kCases, widths, MP_NBAllowVectorLoops);
}

// The painter's erosion and dilation of a grey mask (the photo's green
// channel), in place, by an odd and an even number of passes.
TEST_F(KernelsExact, PainterMaskMorphologyKeepsItsBits)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    const MorphologyCase cases[] = {
        {MP_MT_CalcSPGrey16Erode, 5, 0x10492bb3fba0e3faull},
        {MP_MT_CalcSPGrey16Erode, 2, 0x4153492871546d28ull},
        {MP_MT_CalcSPGrey16Dilate, 5, 0x9330929c6d5615ecull},
    };
    expectMorphologyBits(cases, greenColumns(ppm, ppm.width), ppm.width, ppm.height);
}

} // namespace
