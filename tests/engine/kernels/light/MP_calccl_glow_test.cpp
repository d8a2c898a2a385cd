#include "MP_calccl_glow.h"
#include "MP_dispatch.h"
#include "tm_test_support.h"

#include <cmath>
#include <cstring>

namespace {

MP_Params neonRecord(float strength, float softness, float darken, float r, float g, float b)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = strength;
    p.p[1][0] = softness;
    p.p[2][0] = darken;
    p.p[3][2] = r;
    p.p[3][3] = g;
    p.p[3][4] = b;
    p.p[4][1] = 100.0f;
    return p;
}

MP_Params auraRecord(float radius, float intensity, float darken)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = radius;
    p.p[1][0] = intensity;
    p.p[2][0] = darken;
    p.p[3][1] = 100.0f;
    p.p[4][0] = 1.0f; // one additive geometry set over the whole picture
    p.p[4][1] = 1.0f;
    p.p[4][2] = 1.0f;
    p.p[4][3] = 1.0f;
    p.p[4][4] = 1.0f;
    p.p[4][5] = 1.0f;
    p.p[4][6] = 0.5f;
    p.p[4][7] = 0.5f;
    return p;
}

Picture run(int (*driver)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*),
            const Picture& src, int w, int h, MP_Params& rec, int* result = nullptr)
{
    return runKernel(driver, src, w, h, rec, result);
}

// Stand-in for the automatic black and white point: records what it got and
// leaves the picture as it is.
MP_Params s_bwRecord;
int s_bwCalls;
int keepPicture(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params* params)
{
    s_bwRecord = *params;
    ++s_bwCalls;
    return MP_SUCCESS;
}

class Glow : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        s_bwCalls = 0;
        m_old = MP_SetKernelDriverForTest("MP_calcPixelautomaticbwpoint", keepPicture);
    }
    void TearDown() override
    {
        MP_SetKernelDriverForTest("MP_calcPixelautomaticbwpoint", m_old);
        KernelTest::TearDown();
    }
    MP_KernelDriver m_old = nullptr;
};

float darkened(int v, float gamma)
{
    return std::pow(static_cast<float>(v) * MP_INV65535, gamma);
}

} // namespace

// A grey picture under a saturated glow colour matches nowhere: the result is
// the darkened picture. A picture in the glow colour's direction matches
// everywhere and glows at full strength.
TEST_F(Glow, NeonLightClosedForms)
{
    const int w = 12, h = 9;
    MP_Params rec = neonRecord(0.3f, 0.2f, 0.5f, 1.0f, 0.0f, 0.0f);
    const float gamma = 1.0f + 10.0f * 0.25f;
    Picture out = run(MP_calcPixelNeonLight, uniformPicture(w, h, 40000, 40000, 40000), w, h, rec);
    EXPECT_NEAR(out[0], 65535.0f * darkened(40000, gamma), 1.0f);

    rec = neonRecord(0.1f, 0.2f, 0.5f, 0.5f, 0.25f, 0.0f);
    out = run(MP_calcPixelNeonLight, uniformPicture(w, h, 40000, 20000, 0), w, h, rec);
    // The map of a uniform match stays close to 32767 (the 0.001 added to
    // each channel and the integer blur take off a little).
    EXPECT_NEAR(out[0], 65535.0f * std::min(1.0f, 0.5f * 0.5f + darkened(40000, gamma)), 400.0f);
    EXPECT_GT(out[0], 65535.0f * (0.5f * 0.4f + darkened(40000, gamma)));
    EXPECT_NEAR(out[2], 65535.0f * std::min(1.0f, 0.0f * 0.5f + darkened(0, gamma)), 1.0f);
}

// The aura's effect with intensity 0 is the darkened picture, handed to the
// black and white point with the record rewritten for it.
TEST_F(Glow, AuraHandsTheDarkenedPictureToTheBlackAndWhitePoint)
{
    const int w = 10, h = 8;
    MP_Params rec = auraRecord(0.3f, 0.0f, 0.5f);
    const float geometry[8] = {rec.p[4][0], rec.p[4][1], rec.p[4][2], rec.p[4][3],
                               rec.p[4][4], rec.p[4][5], rec.p[4][6], rec.p[4][7]};
    const Picture out = run(MP_calcPixelGaussAura, uniformPicture(w, h, 30000, 30000, 30000), w, h, rec);
    EXPECT_NEAR(out[0], 65535.0f * darkened(30000, 2.5f), 1.0f);
    ASSERT_EQ(s_bwCalls, 1);
    EXPECT_EQ(s_bwRecord.p[0][0], 0.0f);
    EXPECT_EQ(s_bwRecord.p[0][1], 100.0f);
    EXPECT_EQ(std::memcmp(s_bwRecord.p[1], geometry, sizeof geometry), 0);
    EXPECT_EQ(s_bwRecord.p[2][0], 0.0f);
    EXPECT_NEAR(s_bwRecord.lummax, out[0] * MP_INV65535, 1e-3);
}

// Thread count and in place do not change the glows; the iterative aura on
// the caller's buffers equals the aura with two passes.
TEST_F(Glow, ThreadsInPlaceAndIterativeAura)
{
    const int w = 33, h = 260;
    const Picture src = testPicture(w, h, 4);
    MP_Params neon = neonRecord(0.6f, 0.4f, 0.1f, 1.0f, 0.2f, 0.2f);
    MP_Params aura = auraRecord(0.2f, 0.7f, 0.2f);
    aura.p[4][0] = 0.0f; // reduced path
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params a = neon, b = neon;
        MP_UI_SetIdealThreadCount(1);
        const Picture one = run(MP_calcPixelNeonLight, src, w, h, a);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(MP_calcPixelNeonLight, src, w, h, b), one);
        Picture inPlace = src;
        MP_Params c = neon;
        ASSERT_EQ(MP_calcPixelNeonLight(w, h, inPlace.data(), inPlace.data(), 6, 6, &c), MP_SUCCESS);
        EXPECT_EQ(inPlace, one);
    }
    MP_UI_SetPanoramaMode(0);
    MP_Params a = aura, b = aura;
    MP_UI_SetIdealThreadCount(1);
    const Picture one = run(MP_calcPixelGaussAura, src, w, h, a);
    MP_UI_SetIdealThreadCount(8);
    EXPECT_EQ(run(MP_calcPixelGaussAura, src, w, h, b), one);

    MP_Params c = aura;
    Picture two(src.size());
    Picture in = src;
    ASSERT_EQ(MP_calcPixelGaussAura_Calc(2, w, h, in.data(), two.data(), 6, 6, &c), MP_SUCCESS);
    std::vector<unsigned short> blurred(src.size()), work(src.size());
    Picture iter = src;
    c = aura;
    ASSERT_EQ(MP_ITER_calcPixelGaussAura_SoftenIterations(2, w, h, iter.data(), iter.data(), 6, 6, &c,
                                                          blurred.data(), work.data()),
              MP_SUCCESS);
    EXPECT_EQ(iter, two);
}

// A blur that cannot get memory, a missing buffer of the iterative aura, a
// cancel and a missing black and white point: the error is returned and the
// destination and the record stay as they were.
TEST_F(Glow, FailuresLeaveDestinationAndRecordUntouched)
{
    const int w = 40, h = 30;
    const Picture src = testPicture(w, h, 7);
    const Picture untouched(src.size(), 4321);
    const MP_Params aura = auraRecord(0.4f, 0.5f, 0.1f);
    for (int successes : {0, 1}) { // the blurred copy, then the blur's own memory
        MP_Params rec = aura;
        int result = 0;
        MP_SetAllocationFailureAfter(successes);
        EXPECT_EQ(run(MP_calcPixelGaussAura, src, w, h, rec, &result), untouched);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(std::memcmp(rec.p, aura.p, sizeof rec.p), 0);
        MP_SetAllocationFailureAfter(-1);
    }
    std::vector<unsigned short> blurred(src.size());
    Picture out = untouched;
    Picture in = src;
    MP_Params rec = aura;
    EXPECT_EQ(MP_ITER_calcPixelGaussAura_SoftenIterations(2, w, h, in.data(), out.data(), 6, 6, &rec,
                                                          blurred.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(out, untouched);

    int result = 0;
    MP_UI_SetIsCalculatingCancelRequest(1);
    rec = aura;
    EXPECT_EQ(run(MP_calcPixelGaussAura, src, w, h, rec, &result), untouched);
    EXPECT_EQ(result, MP_CANCELLED);
    MP_Params neon = neonRecord(0.5f, 0.5f, 0.1f, 1, 0, 0);
    EXPECT_EQ(run(MP_calcPixelNeonLight, src, w, h, neon, &result), untouched);
    EXPECT_EQ(result, MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);

    MP_SetKernelDriverForTest("MP_calcPixelautomaticbwpoint", nullptr);
    rec = aura;
    EXPECT_EQ(run(MP_calcPixelGaussAura, src, w, h, rec, &result), untouched);
    EXPECT_EQ(result, MP_KERNELNOTBUILT);

    // No record or no picture: refused before anything is read or written.
    for (auto* kernel : {MP_calcPixelNeonLight, MP_calcPixelGaussAura}) {
        in = src;
        out = untouched;
        EXPECT_EQ(kernel(w, h, in.data(), out.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(kernel(w, h, nullptr, out.data(), 6, 6, &rec), MP_ZEROPOINTER);
        EXPECT_EQ(out, untouched);
    }
}
