// Shared pieces of the painting and streak kernel tests.
#pragma once

#include "MP_calc_artworkfx_textures.h"
#include "MP_tasks.h"
#include "kernels/artwork/artwork_test_support.h"

#include <atomic>
#include <chrono>
#include <future>

namespace paintingtest {

using namespace artworktest;

// The kernels read the engine's tables and the generated texture slots.
class PaintingKernelTest : public BlurKernelTest
{
protected:
    static void SetUpTestSuite()
    {
        BlurKernelTest::SetUpTestSuite();
        MP_FillEmptyArtworkSlots();
    }
};

// Runs `name` in place at a fixed thread count; for kernels whose strokes
// follow the thread count.
inline Picture runAtThreads(const char* name, const Picture& source, int width, int height,
                            const MP_Params& controls, int threads)
{
    MP_UI_SetIdealThreadCount(threads);
    Picture out = run(name, source, width, height, controls);
    MP_UI_SetIdealThreadCount(8);
    return out;
}

// A one-colour picture with one pixel of another colour.
inline Picture lonePixel(int width, int height, unsigned short ground, unsigned short spot, int x, int y)
{
    Picture p = flatPicture(width, height, ground, ground, ground);
    for (int c = 0; c < 3; ++c)
        p[(static_cast<size_t>(y) * width + x) * 3 + c] = spot;
    return p;
}

// Fails the allocation after `successes` = 0, 1, ... successful ones, in
// place, until the kernel gets through; late counts reach the steps a kernel
// runs after its own buffers. Every failure returns MP_OUTOFMEMORY with the
// picture as it was; the run that gets through gives the picture of a run
// without failures. The engine's shared scratch buffer is dropped before
// every run, so that each step that takes it allocates. Returns the number of
// failed runs.
inline int checkEveryAllocationFailure(const char* name, const Picture& source, int width, int height,
                                       const MP_Params& controls, int limit = 200)
{
    SCOPED_TRACE(name);
    MP_ClearBuffer();
    const Picture expected = runInPlace(name, source, width, height, controls);
    const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
    int failures = 0;
    for (int successes = 0; successes < limit; ++successes)
    {
        Picture picture = source;
        MP_Params params = controls;
        MP_ClearBuffer();
        MP_SetAllocationFailureAfter(successes);
        const int r = driver(width, height, picture.data(), picture.data(), 6, 6, &params);
        MP_SetAllocationFailureAfter(-1);
        if (r == MP_SUCCESS)
        {
            EXPECT_EQ(picture, expected) << "success with " << successes << " allocations gave another picture";
            return failures;
        }
        ++failures;
        EXPECT_EQ(r, MP_OUTOFMEMORY) << successes;
        EXPECT_EQ(picture, source) << "a failed allocation after " << successes << " changed the destination";
    }
    ADD_FAILURE() << "no run got through with up to " << limit << " allocations";
    return failures;
}

namespace detail {
inline std::atomic<int> reportsBeforeCancel{-1};
inline void cancelAtReport(int, float)
{
    if (reportsBeforeCancel.fetch_sub(1) == 1)
        MP_UI_SetIsCalculatingCancelRequest(1);
}
} // namespace detail

// Requests a cancel at the k-th progress report, k = 1, 2, ..., in place,
// until a run ends before it; so a cancel lands between every two stages the
// kernel reports. A cancelled run returns MP_CANCELLED with the picture as it
// was; one that finishes anyway (the cancel came after its last write) gives
// the picture of a run without a cancel. Returns the number of cancelled runs.
inline int checkCancelAtEveryReport(const char* name, const Picture& source, int width, int height,
                                    const MP_Params& controls, int limit = 1000)
{
    SCOPED_TRACE(name);
    const Picture expected = runInPlace(name, source, width, height, controls);
    const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
    const int category = _category;
    _category = 0;
    C_SetMessageHandler(detail::cancelAtReport);
    int cancelled = 0;
    int k = 1;
    for (; k <= limit; ++k)
    {
        Picture picture = source;
        MP_Params params = controls;
        detail::reportsBeforeCancel = k;
        const int r = driver(width, height, picture.data(), picture.data(), 6, 6, &params);
        const bool requested = MP_UI_GetIsCalculatingCancelRequest() != 0;
        MP_UI_SetIsCalculatingCancelRequest(0);
        if (r == MP_CANCELLED)
        {
            ++cancelled;
            EXPECT_TRUE(requested) << k;
            EXPECT_EQ(picture, source) << "a cancel at report " << k << " changed the destination";
            continue;
        }
        EXPECT_EQ(r, MP_SUCCESS) << k;
        EXPECT_EQ(picture, expected) << "a cancel at report " << k << " was not reported and gave another picture";
        if (!requested)
            break;
    }
    C_SetMessageHandler(nullptr);
    _category = category;
    detail::reportsBeforeCancel = -1;
    EXPECT_LE(k, limit) << "every run was cancelled";
    return cancelled;
}

} // namespace paintingtest
