// The RAW lens geometry keeps the bits of its earlier per-pixel loop, on one
// thread and on all, in place or into a second buffer. The hashes are those
// of the earlier loop's output on the small photo.
#include "MP_calccl_lens.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

namespace {

// Every control at its neutral 0.5, no added zoom, no automatic zoom.
MP_Params neutralGeometry()
{
    MP_Params p = baseRecord(1);
    for (int b = 0; b < 10; ++b)
        for (int i = 0; i < 4; ++i)
            p.p[b][i] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[8][0] = 0.0f;
    return p;
}

const exact::ExactCase kCases[] = {
    // Barrel distortion alone, as the benchmark runs it.
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry,
     [](MP_Params& p) {
         p = neutralGeometry();
         p.p[0][0] = 0.4f;
     },
     false, 0x51ccc09956eddb8cull},
    // No lens term: the other controls, each off its neutral value, with the
    // trapezoids and stretches on the one side.
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry,
     [](MP_Params& p) {
         p = neutralGeometry();
         p.p[1][0] = 0.7f;
         p.p[3][0] = 0.6f;
         p.p[5][0] = 0.6f;
         p.p[6][0] = 0.45f;
         p.p[6][1] = 0.55f;
         p.p[7][0] = 0.4f;
         p.p[7][1] = 0.6f;
         p.p[9][0] = 0.3f;
         p.p[9][1] = 0.8f;
         p.p[9][2] = 0.9f;
         p.p[9][3] = 0.2f;
     },
     false, 0x78e7bf643ab5b9c0ull},
    // Pincushion with both perspectives, the trapezoids and stretches on the
    // other side, an added zoom and the automatic zoom.
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry,
     [](MP_Params& p) {
         p = neutralGeometry();
         p.p[0][0] = 0.7f;
         p.p[1][0] = 0.4f;
         p.p[2][0] = 0.35f;
         p.p[4][0] = 0.1f;
         p.p[8][0] = 1.0f;
         p.p[9][0] = 0.7f;
         p.p[9][1] = 0.2f;
         p.p[9][2] = 0.3f;
         p.p[9][3] = 0.8f;
     },
     false, 0xf4a272cfb0a716a0ull},
};

class KernelsExactLens : public KernelsExactTest
{
};

TEST_F(KernelsExactLens, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits(kCases);
}

// A width that is no multiple of the four pixels the geometry takes side by
// side: the last pixels of each row take the one-pixel path.
TEST_F(KernelsExactLens, SameBitsAsBeforeOnARaggedWidth)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    const int w = 125;
    const int h = ppm.height;
    const Picture crop = photoColumns(ppm, w);
    const uint64_t hashes[] = {0x0d53a35f1f1d9da0ull, 0xd1b9919301e3af11ull};
    const exact::ExactCase* cases[] = {&kCases[0], &kCases[2]};
    for (int i = 0; i < 2; ++i)
        for (int threads : {1, exact::allThreads()})
        {
            SCOPED_TRACE(testing::Message() << "case " << i << ", " << threads << " threads");
            MP_UI_SetIdealThreadCount(threads);
            MP_Params rec{};
            cases[i]->record(rec);
            Picture pic = crop;
            ASSERT_EQ(MP_calcPixelRAWGeometry(w, h, pic.data(), pic.data(), 6, 6, &rec), MP_SUCCESS);
            const uint64_t got = exact::fnv1a(pic);
            EXPECT_EQ(got, hashes[i]) << std::hex << "0x" << got;
        }
}

} // namespace
