// The polariser and fog chains and flatten luminance against the steps they
// are made of, their neutral settings and their geometry.
#include "MP_calccl_chains.h"
#include "MP_calccl_flatten.h"
#include "MP_calccl_lightshadow.h"
#include "tm_test_support.h"

namespace {

class ChainKernels : public KernelTest
{
};

} // namespace

TEST_F(ChainKernels, FogReductionAtRestIsItsLightStep)
{
    // Strength 0: the weighed point step runs at opacity 0 (a copy), the
    // light step with "Lichter anpassen" 0.5 and nothing clipped, no local
    // contrast.
    const Picture src = testPicture(33, 21, 14);
    MP_Params fog = baseRecord(1);
    fog.p[1][1] = 100.0f;
    const Picture out = runKernel(MP_calcPixelReduceFog, src, 33, 21, fog);
    MP_Params light = baseRecord(1);
    light.p[0][0] = 1.0f;
    light.p[2][0] = 0.5f;
    light.p[3][0] = 0.5f;
    light.p[4][1] = 100.0f;
    EXPECT_EQ(out, runKernel(MP_calcPixelLightShadow, src, 33, 21, light));
    // More strength changes more.
    MP_Params strong = fog;
    strong.p[0][0] = 1.0f;
    EXPECT_GT(maxDifference(runKernel(MP_calcPixelReduceFog, src, 33, 21, strong), src),
              maxDifference(out, src));
}

TEST_F(ChainKernels, GeometryKeepsTheSourceOutside)
{
    const int w = 40, h = 24;
    const Picture src = testPicture(w, h, 15);
    struct Row
    {
        const char* what;
        KernelDriver kernel;
        int geometry, combo, window;
    };
    for (const Row& r : {Row{"polariser", MP_calcPixelPolfilter, 4, 3, 250}, Row{"fog", MP_calcPixelReduceFog, 2, 1, 1},
                         Row{"flatten", MP_calcPixelFlattenLuminance, 5, 4, 1}}) {
        MP_Params rec = baseRecord(r.window);
        rec.p[0][0] = 0.9f;
        rec.p[1][0] = 0.75f;
        rec.p[2][0] = 0.75f;
        rec.p[r.combo][1] = 100.0f;
        if (r.kernel == MP_calcPixelFlattenLuminance)
            rec.p[3][2] = rec.p[3][3] = rec.p[3][4] = 0.45f;
        setGeometryEllipse(rec.p[r.geometry], 0.2f, 0.2f, 0.5f, 0.5f);
        const Picture out = runKernel(r.kernel, src, w, h, rec);
        EXPECT_EQ(out[0], src[0]) << r.what;
        EXPECT_EQ(out.back(), src.back()) << r.what;
        EXPECT_GT(maxDifference(out, src), 100) << r.what;
    }
}

TEST_F(ChainKernels, PolariserOnOneColourAndFlattenAtRest)
{
    // A one-colour picture: the automatic points get an empty range and the
    // chain still runs through.
    const Picture flat = uniformPicture(12, 9, 30000, 25000, 20000);
    MP_Params pol = baseRecord(250);
    pol.p[0][0] = 0.5f;
    pol.p[1][0] = 0.75f;
    pol.p[2][0] = 0.75f;
    pol.p[3][1] = 100.0f;
    runKernel(MP_calcPixelPolfilter, flat, 12, 9, pol);

    // "Stärke" 0: the weight table is 0 and the output is the input.
    const Picture src = testPicture(19, 17, 16);
    MP_Params flatten = baseRecord(1);
    flatten.p[0][0] = 0.0f;
    flatten.p[1][0] = 0.2f;
    flatten.p[2][0] = 0.5f;
    flatten.p[3][2] = flatten.p[3][3] = flatten.p[3][4] = 0.15f;
    flatten.p[4][1] = 100.0f;
    EXPECT_EQ(runKernel(MP_calcPixelFlattenLuminance, src, 19, 17, flatten), src);
    // A 1 x 1 picture, and a flat one whose grey is the base colour: it
    // moves towards the flattened version.
    runKernel(MP_calcPixelFlattenLuminance, uniformPicture(1, 1, 9000, 9000, 9000), 1, 1, flatten);
    MP_Params strong = flatten;
    strong.p[0][0] = 1.0f;
    strong.p[2][0] = 0.0f; // brightness exponent 1.95
    const Picture base = uniformPicture(10, 10, 9830, 9830, 9830);
    const Picture out = runKernel(MP_calcPixelFlattenLuminance, base, 10, 10, strong);
    EXPECT_LT(out[0], 9830 - 1000);
    // Far from the base colour: unchanged.
    const Picture far = uniformPicture(10, 10, 50000, 50000, 50000);
    EXPECT_EQ(runKernel(MP_calcPixelFlattenLuminance, far, 10, 10, strong), far);
}
