// The adaptive gradient sharpen keeps the bits of its earlier per-pixel
// loop: the hashes are that loop's output on the small photo.
#include "MP_calc_kernelsharpen.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

namespace {

// The catalogue's defaults: radius 0.5, strength 0.5, smoothing 0.5,
// artefacts 0.75, noise 0.75, colour 0.5, blend mode 0 at 100 %.
MP_Params gradientRecord()
{
    MP_Params p = baseRecord(1);
    const float defaults[6] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
    for (int b = 0; b < 6; ++b)
        p.p[b][0] = defaults[b];
    p.p[6][1] = 100.0f;
    return p;
}

const exact::ExactCase kCases[] = {
    {"defaults", MP_calcPixelGradientSharpen, [](MP_Params& p) { p = gradientRecord(); }, false,
     0x1dc811b2fa2eca73ull},
    // Opacity below 100 % takes the full task and the layer step.
    {"opacity 60", MP_calcPixelGradientSharpen,
     [](MP_Params& p) {
         p = gradientRecord();
         p.p[6][1] = 60.0f;
     },
     false, 0x2a9e09927221a196ull},
    // The widest window (R 25, C 12) clipped on every side of the photo,
    // channels sharpened each on its own, no noise damping.
    {"radius 1, colour 0, noise 0", MP_calcPixelGradientSharpen,
     [](MP_Params& p) {
         p = gradientRecord();
         p.p[0][0] = 1.0f;
         p.p[4][0] = 0.0f;
         p.p[5][0] = 0.0f;
     },
     false, 0x4c649aca627bcbe2ull},
    // The widest window over a lightly blurred luminance: its differences
    // are too large for the rows' float sums to be exact integers.
    {"radius 1, smoothing 0", MP_calcPixelGradientSharpen,
     [](MP_Params& p) {
         p = gradientRecord();
         p.p[0][0] = 1.0f;
         p.p[2][0] = 0.0f;
     },
     false, 0xf79333e1f2ca230cull},
    // The smallest window and blur: steep gradients, long sample lines that
    // leave the picture, full strength and colour kept.
    {"radius 0, smoothing 0, strength 1, colour 1", MP_calcPixelGradientSharpen,
     [](MP_Params& p) {
         p = gradientRecord();
         p.p[0][0] = 0.0f;
         p.p[1][0] = 1.0f;
         p.p[2][0] = 0.0f;
         p.p[5][0] = 1.0f;
     },
     false, 0x3d81c1ddfe29e2d1ull},
};

class KernelsExactSharpen : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_GradientSharpenAllowVectorLoops(true);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExactSharpen, GradientSharpenKeepsItsBits)
{
    expectSameBits(kCases);
}

// The row stages have plain forms besides the AVX2 ones this processor may
// take: both give the same bits.
TEST_F(KernelsExactSharpen, PlainRowStagesKeepTheBits)
{
    MP_GradientSharpenAllowVectorLoops(false);
    expectSameBits(kCases);
}

// Rows that end in a part of an eight-pixel step, or hold less than one.
TEST_F(KernelsExactSharpen, BothFormsAgreeOnRaggedWidths)
{
    const int widths[] = {125, 13};
    expectFormsAgreeOnRaggedWidths(kCases, widths, MP_GradientSharpenAllowVectorLoops);
}

// A hard checkerboard whose steep lines leave the picture on every side,
// through both forms: above and left of it a bilinear weight turns negative
// and the blend's last product needs more than 32 bits.
TEST_F(KernelsExactSharpen, LinesLeavingTheBoardKeepTheirBits)
{
    const int w = 16, h = 12;
    Picture board(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned short* c = &board[(static_cast<size_t>(y) * w + x) * 3];
            c[0] = (x + y) % 2 ? 0 : 65535;
            c[1] = static_cast<unsigned short>((x + y) % 2 ? 4000 * x : 65535 - 3000 * y);
            c[2] = static_cast<unsigned short>((x * 7 + y * 5) % 3 * 30000);
        }
    MP_UI_SetIdealThreadCount(1);
    for (const bool vector : {false, true})
    {
        MP_GradientSharpenAllowVectorLoops(vector);
        SCOPED_TRACE(MP_GradientSharpenVectorLoopsInUse() ? "AVX2 forms" : "plain forms");
        MP_Params p = gradientRecord();
        p.p[0][0] = 0.0f;
        p.p[1][0] = 1.0f;
        p.p[2][0] = 0.0f;
        p.p[5][0] = 1.0f;
        Picture out(board.size());
        ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, board.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(exact::fnv1a(out), 0x08486a4326dbb002ull) << std::hex << "0x" << exact::fnv1a(out);
    }
}

} // namespace
