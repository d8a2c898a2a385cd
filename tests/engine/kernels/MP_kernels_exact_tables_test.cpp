// The table kernels whose row passes were reshaped for speed (gradation
// curves, channel gamma and colour balance, the black and white point) give
// the same bits as before. The hashes are those of the earlier loops' output
// on the small photo.
#include "MP_calccl_colour_avx2.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_mixing.h"
#include "MP_calccl_points.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// A curve through (0.2, 0.3), (0.4, 0.5), (0.6, 0.7), (0.8, 0.85): gains
// above 1, so bright saturated pixels reach the clamp.
MP_Params bentCurve(int combo = 1, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    setCurve(p, 0, 0.0f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f);
    p.p[combo][1] = opacity;
    return p;
}

MP_Params sliders(float r, float g, float b, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = r;
    p.p[1][0] = g;
    p.p[2][0] = b;
    p.p[3][1] = opacity;
    return p;
}

MP_Params pointRange()
{
    MP_Params p = baseRecord(1);
    p.lummin = 0.1f;
    p.lummax = 0.8f;
    return p;
}

const exact::ExactCase kCases[] = {
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, [](MP_Params& p) { p = bentCurve(); }, false,
     0x9ef0e84195b56369ull},
    // Weights summing above 1: the luminance index of bright pixels wraps.
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange,
     [](MP_Params& p) {
         p = bentCurve();
         p.lumr = p.lumg = p.lumb = 0.45f;
     },
     false, 0x6e402158a7d62d27ull},
    // Blended at 60 %: the full task.
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, [](MP_Params& p) { p = bentCurve(1, 60.0f); },
     false, 0x3578cd937b636a87ull},
    // A curve per channel.
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation,
     [](MP_Params& p) {
         p = baseRecord(1);
         setCurve(p, 0, 0.0f, 0.35f, 0.55f, 0.75f, 0.9f, 1.0f);
         setCurve(p, 1, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
         setCurve(p, 2, 0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 1.0f);
         p.p[3][1] = 100.0f;
     },
     false, 0x070305b03ca88217ull},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, [](MP_Params& p) { p = sliders(0.5f, 0.5f, 0.5f); }, false,
     0x9c6c4dc0049675ddull},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, [](MP_Params& p) { p = sliders(0.3f, 0.6f, 0.9f); }, false,
     0x72f426d6f099f082ull},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, [](MP_Params& p) { p = sliders(0.3f, 0.6f, 0.9f, 60.0f); },
     false, 0x67123200d23c7821ull},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance, [](MP_Params& p) { p = sliders(0.3f, 0.6f, 0.8f); },
     false, 0xb3aa313865ac19eeull},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint, [](MP_Params& p) { p = pointRange(); }, false, 0x8fd76a8b2b3968b4ull},
};

class KernelsExactTables : public KernelsExactTest
{
};

TEST_F(KernelsExactTables, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

// Rows of 123 pixels, not a whole number of the row loops' steps: the ends
// of the rows keep their bits too.
void expectRowEndsKeepTheirBits(const Ppm& ppm)
{
    ASSERT_GT(ppm.width, 0);
    const int w = 123, h = 37;
    Picture crop(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(ppm.samples.begin() + static_cast<ptrdiff_t>(y) * ppm.width * 3, w * 3,
                    crop.begin() + static_cast<ptrdiff_t>(y) * w * 3);
    struct Case
    {
        KernelDriver driver;
        MP_Params record;
        uint64_t hash;
    };
    const Case cases[] = {
        {MP_calcPixelGradationLagrange, bentCurve(), 0xa88704061f7ce625ull},
        {MP_calcPixelGammaColor, sliders(0.3f, 0.6f, 0.9f), 0xcd91c4c51fd7bed3ull},
        {MP_calcPixelbwpoint, pointRange(), 0x78a655be6e5c7261ull},
    };
    for (const Case& c : cases)
        for (int threads : {1, exact::allThreads()})
        {
            SCOPED_TRACE(testing::Message() << &c - cases << ", " << threads << " threads");
            MP_UI_SetIdealThreadCount(threads);
            MP_Params rec = c.record;
            const uint64_t got = exact::fnv1a(runKernel(c.driver, crop, w, h, rec));
            EXPECT_EQ(got, c.hash) << std::hex << "0x" << got;
        }
}

TEST_F(KernelsExactTables, RowEndsKeepTheirBits)
{
    expectRowEndsKeepTheirBits(photo());
}

// The processor's wide rows (AVX2) and the plain ones give the same bits.
TEST_F(KernelsExactTables, PlainLoopsGiveTheSameBits)
{
    MP_CCSetVectorTasksEnabled(false);
    expectSameBits(kCases);
    expectRowEndsKeepTheirBits(photo());
    MP_CCSetVectorTasksEnabled(true);
}

} // namespace
