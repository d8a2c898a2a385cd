// Shared pieces of the painting and streak kernel tests.
#pragma once

#include "MP_calc_artworkfx_textures.h"
#include "kernels/artwork/artwork_test_support.h"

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

} // namespace paintingtest
