// The luminance and detail masks keep the bits of their earlier passes with
// the controls that take other paths than the defaults: the luminance term
// either way, inverted, shown over the picture, one blur pass or none, and
// wrapped at the seam; and one mask narrowing the running mask another one
// left. The hashes are those of the earlier passes' output on the small photo.
#include "MP_calc_mask_kernels.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

namespace {

// Strength, smoothing, luminance term, inversion and display as the blocks
// of both kernels hold them.
MP_Params maskRecord(float strength, float smooth, float lumAdd, float invert, float show)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = strength;
    p.p[1][0] = smooth;
    p.p[2][0] = lumAdd;
    p.p[3][0] = invert;
    p.p[4][0] = show;
    return p;
}

const exact::ExactCase kCases[] = {
    // Brightened, inverted and shown at half strength, blurred by one pass.
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance,
     [](MP_Params& p) { p = maskRecord(0.3f, 0.02f, 0.9f, 1.0f, 0.5f); }, false, 0x37379fd9546d07c4ull},
    // Darkened, wrapped at the seam.
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance,
     [](MP_Params& p) { p = maskRecord(0.8f, 0.1f, 0.1f, 0.0f, 1.0f); }, true, 0xb93829a983f34c70ull},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail,
     [](MP_Params& p) { p = maskRecord(0.7f, 0.1f, 0.8f, 1.0f, 1.0f); }, true, 0xa5ac1e23d19a6830ull},
    // No smoothing and no term: the plain detail values.
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail,
     [](MP_Params& p) { p = maskRecord(0.9f, 0.0f, 0.5f, 0.0f, 0.0f); }, false, 0xe6051efee508d453ull},
};

// Luminances weighed per pixel by the colour map.
const exact::ExactCase kColourMapCases[] = {
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance,
     [](MP_Params& p) { p = maskRecord(0.5f, 0.1f, 0.5f, 0.0f, 1.0f); }, false, 0x5695c6b2a38a07acull},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail,
     [](MP_Params& p) { p = maskRecord(0.5f, 0.1f, 0.5f, 0.0f, 1.0f); }, false, 0x8cbcbb5bcb52399cull},
};

class KernelsExactMasks : public KernelsExactTest
{
protected:
    // A failed step leaves no running mask or colour-map mode behind.
    void TearDown() override
    {
        MP_FXMaskBufferFree();
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        KernelsExactTest::TearDown();
    }
};

TEST_F(KernelsExactMasks, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

TEST_F(KernelsExactMasks, ColourMapLuminancesKeepTheirBits)
{
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    expectSameBits(kColourMapCases);
}

// The detail mask narrows the running mask the luminance mask left.
TEST_F(KernelsExactMasks, SecondMaskNarrowsTheFirstWithTheSameBits)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    for (int threads : {1, exact::allThreads()})
    {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        MP_UI_SetIdealThreadCount(threads);
        MP_FXMaskBufferCreate(ppm.width, ppm.height);
        Picture pic = ppm.samples;
        MP_Params first = maskRecord(0.5f, 0.1f, 0.7f, 0.0f, 0.0f);
        ASSERT_EQ(MP_calcPixelMaskLuminance(ppm.width, ppm.height, pic.data(), pic.data(), 6, 6, &first), MP_SUCCESS);
        MP_Params second = maskRecord(0.4f, 0.06f, 0.5f, 0.0f, 1.0f);
        ASSERT_EQ(MP_calcPixelMaskDetail(ppm.width, ppm.height, pic.data(), pic.data(), 6, 6, &second), MP_SUCCESS);
        uint64_t h = exact::fnv1a(pic);
        h = exact::fnv1a(MP_FXMaskBufferGetMask(), static_cast<size_t>(ppm.width) * ppm.height, h);
        MP_FXMaskBufferFree();
        EXPECT_EQ(h, 0xbd2a58df2be2ff8ull) << std::hex << "0x" << h;
    }
}

} // namespace
