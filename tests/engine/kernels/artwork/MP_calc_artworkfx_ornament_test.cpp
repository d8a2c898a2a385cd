/*
 * Checks the ornament kernel, which draws a path over the picture. Instead of the common frame
 * rules, the first test compares runs made at the same thread count, then calls the driver
 * directly to see its return codes for a cancel and for failed allocations. The second test covers
 * paths that are empty or too long, and the symmetry of the drawing.
 */
#include "MP_calc_artworkfx_ornament.h"

#include "MP_dispatch.h"
#include "artwork_test_support.h"

using namespace artworktest;

namespace {

const KernelCase kOrnament{"MP_calcPixelOrnament", 8, 9, true, [](MP_Params& p) {
                               p.p[0][0] = 0.05f;
                               p.p[1][0] = 0.1f;
                               p.p[2][0] = 0.35f;
                               p.p[3][0] = 0.1f;
                               p.p[4][0] = 0.5f;
                               p.p[5][0] = 0.5f;
                               p.p[6][0] = 0.001f;
                               p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
                           }};

class OrnamentKernel : public BlurKernelTest
{
};

// The dot tasks split the path by the thread count, so results are compared
// at a fixed count: repeatable, the same in place, untouched on failure.
TEST_F(OrnamentKernel, RepeatableAtAFixedThreadCount)
{
    const int w = 60, h = 40;
    const Picture source = rampPicture(w, h, 4);
    auto p = defaults(kOrnament);
    auto full = defaults(kOrnament);
    full->p[8][1] = 60.0f;
    setGeometryEllipse(full->p[9], 0.3f, 0.4f, 0.4f, 0.5f);
    for (const MP_Params* params : {p.get(), full.get()})
        for (int threads : {1, 8})
        {
            // The count is set before all three runs of a round; a result at 1 thread is never
            // compared with one at 8.
            MP_UI_SetIdealThreadCount(threads);
            const Picture first = run(kOrnament.name, source, w, h, *params);
            EXPECT_NE(first, source);
            EXPECT_EQ(run(kOrnament.name, source, w, h, *params), first);
            EXPECT_EQ(runInPlace(kOrnament.name, source, w, h, *params), first);
        }
    // The results are dropped: sizes from 1 x 2 to 3 x 4, and the 3 x 2000 strip, only have to get
    // through the kernel.
    for (int s = 1; s <= 3; ++s)
        run(kOrnament.name, rampPicture(s, s + 1, 7), s, s + 1, *p);
    run(kOrnament.name, rampPicture(3, 2000, 7), 3, 2000, *p);

    const MP_KernelDriver driver = MP_UI_getKernelDriver(kOrnament.name);
    Picture picture = source;
    MP_Params params = *p;
    // The request is set before the call and cleared straight after it, so that the allocation
    // rounds below do not start with a cancel pending.
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(driver(w, h, picture.data(), picture.data(), 6, 6, &params), MP_CANCELLED);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(picture, source);
    // Each round lets one more allocation through before the failure. A failed call must leave the
    // picture as it was, so the next round can use it again; a success changes it, which is why
    // the loop ends before the comparison.
    for (int successes = 0; successes < 3; ++successes)
    {
        MP_SetAllocationFailureAfter(successes);
        const int r = driver(w, h, picture.data(), picture.data(), 6, 6, &params);
        MP_SetAllocationFailureAfter(-1);
        if (r == MP_SUCCESS)
            break;
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_EQ(picture, source);
    }
}

TEST_F(OrnamentKernel, NoPathNoChangeAndLongPathsAreHeld)
{
    const int w = 40, h = 30;
    const Picture source = rampPicture(w, h, 6);
    auto none = defaults(kOrnament);
    none->p[0][0] = 0.0f;
    EXPECT_EQ(run(kOrnament.name, source, w, h, *none), source);
    // Fresh defaults bring p[0][0] back to 0.05, so this time p[2][0] alone is zero.
    none = defaults(kOrnament);
    none->p[2][0] = 0.0f;
    EXPECT_EQ(run(kOrnament.name, source, w, h, *none), source);
    // An edited preset asking for far more steps than the profiles hold.
    auto longer = defaults(kOrnament);
    longer->p[0][0] = 10.0f;
    longer->p[2][0] = 1.0f;
    longer->p[1][0] = 0.0f;
    EXPECT_NE(run(kOrnament.name, source, w, h, *longer), source);
    // The ornament is symmetric about both centre lines.
    const Picture out = run(kOrnament.name, flatPicture(w, h, 0, 0, 0), w, h, *defaults(kOrnament));
    // On a black picture only the ornament shows. The mirrored indices pair column 0 with 39 and
    // row 0 with 29.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            ASSERT_EQ(pixel(out, w, x, y)[0], pixel(out, w, w - 1 - x, y)[0]);
            ASSERT_EQ(pixel(out, w, x, y)[0], pixel(out, w, x, h - 1 - y)[0]);
        }
}

} // namespace
