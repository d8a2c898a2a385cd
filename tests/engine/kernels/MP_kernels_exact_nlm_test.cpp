// The per-channel non-local-means filter keeps the bits of its earlier
// per-pixel loops, on one thread and on all, in place or not, with the
// processor's wide loops and with the plain ones. The hashes are those of
// the earlier loops' output on the small photo.
#include "MP_calc_nlmdenoise.h"
#include "MP_nlm_rows.h"
#include "engine_test_support.h"
#include "exact_test_support.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

namespace {

// The catalogue's defaults: "Schärfe" 0.3, "Qualität" 0.223 (patch radius 2,
// search radius 3), the curve at 1, fully blended. The curve, combo and
// geometry blocks are 2, 3 and 4 for every operator here.
MP_Params nlmRecord(float strength = 0.3f, float quality = 0.223f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = strength;
    p.p[1][0] = quality;
    setCurve(p, 2, 1, 1, 1, 1, 1, 1);
    p.p[3][1] = 100.0f;
    return p;
}

const exact::ExactCase kCases[] = {
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, [](MP_Params& p) { p = nlmRecord(); }, false,
     0xf396e71f313c7f89ull},
    // Patch radius 1 and search radius 1; patch radius 2 and search radius 5.
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, [](MP_Params& p) { p = nlmRecord(0.6f, 0.0f); }, false,
     0x353231900c67d60eull},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, [](MP_Params& p) { p = nlmRecord(0.5f, 0.5f); }, false,
     0x6d36ffceec7cf879ull},
    // The full worker: blended at 60 % under a curve that spares the shadows,
    // and inside an ellipse only.
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD,
     [](MP_Params& p) {
         p = nlmRecord(0.5f);
         setCurve(p, 2, 0, 0.3f, 0.8f, 1, 1, 0.6f);
         p.p[3][1] = 60.0f;
     },
     false, 0x206a015f226a86c4ull},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD,
     [](MP_Params& p) {
         p = nlmRecord(0.5f);
         setGeometryEllipse(p.p[4], 0.3f, 0.25f, 0.4f, 0.5f);
     },
     false, 0xa2690c5c3d404aadull},
    // The colour sharpener clamps what it pushes past the ends.
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen, [](MP_Params& p) { p = nlmRecord(0.5f); }, false, 0xf3dde433cbad88baull},
    // The luminance-guided filter shares the tiles' weight loops.
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, [](MP_Params& p) { p = nlmRecord(); }, false,
     0x19aff13db3725597ull},
};

class KernelsExactNlm : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_NLMAllowVectorLoops(true);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExactNlm, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

TEST_F(KernelsExactNlm, PlainLoopsGiveTheSameBits)
{
    MP_NLMAllowVectorLoops(false);
    expectSameBits(kCases);
}

} // namespace
