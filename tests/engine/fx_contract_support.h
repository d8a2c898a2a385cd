// What every effect kernel owes its caller, checked the same way for each:
// `in` is never written, in place gives the result of out of place, the
// thread count changes nothing, and a failed allocation leaves `out`
// untouched with MP_OUTOFMEMORY (or the run does not need the block and
// gives its normal result). Plus the small textures the nature and geometric
// effects read, made at test time.
#pragma once

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

struct FxCase
{
    const char* name;
    KernelDriver kernel;
    int comboBlock;
    std::function<void(MP_Params&)> controls; // the kernel's defaults
};

// Registers a texture of w x h texels with `itemSize` bytes (3: RGB888,
// 6: RGB48), its channels from texel(x, y, c) on the 16-bit scale.
inline void registerTexture(int slot, int w, int h, int itemSize, const std::function<int(int, int, int)>& texel)
{
    MP_UI_AllocTextureData(slot, w, h, itemSize, 0);
    void* data = MP_UI_GetTexturePointer(slot);
    ASSERT_NE(data, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                const int v = texel(x, y, c);
                if (itemSize == 3)
                    static_cast<unsigned char*>(data)[i] = static_cast<unsigned char>(v >> 8);
                else
                    static_cast<unsigned short*>(data)[i] = static_cast<unsigned short>(v);
            }
}

// Glass slopes (slot 2): a gentle ramp around flat 0.5; moon face (slot 1) and
// fog clouds (520..527): ramps; snow (32): 576 x 640 of 64 x 64 tiles, a disc
// in every flake and mask tile.
inline void registerNatureTextures()
{
    registerTexture(2, 32, 32, 6, [](int x, int y, int c) { return c == 1 ? 0 : 24000 + 600 * ((x + 2 * y) % 32); });
    registerTexture(1, 40, 40, 3, [](int x, int y, int) { return 30000 + 800 * ((x * 3 + y) % 40); });
    for (int slot = 520; slot <= 527; ++slot)
        registerTexture(slot, 24, 24, 3, [](int x, int y, int) { return 2000 * ((x + y) % 24) + 10000; });
    registerTexture(32, 576, 640, 6, [](int x, int y, int) {
        const int dx = x % 64 - 32, dy = y % 64 - 32;
        const int r2 = dx * dx + dy * dy;
        return r2 < 400 ? 65535 - r2 * 100 : 0;
    });
}

inline void freeNatureTextures()
{
    for (int slot : {1, 2, 32, 520, 521, 522, 523, 524, 525, 526, 527})
        MP_UI_FreeTextureData(slot);
}

inline MP_Params fxRecord(const FxCase& k, float opacity = 100.0f)
{
    MP_Params p = baseRecord(20);
    k.controls(p);
    p.p[k.comboBlock][1] = opacity;
    return p;
}

// Runs the kernel on a copy of `src` into `out` (prefilled by the caller),
// in place when `inPlace`; returns the result and checks that an
// out-of-place run never writes its input.
inline int runFx(const FxCase& k, const Picture& src, Picture& out, int w, int h, MP_Params rec, bool inPlace)
{
    Picture in = src;
    int r;
    if (inPlace)
    {
        r = k.kernel(w, h, in.data(), in.data(), 6, 6, &rec);
        out = in;
    }
    else
    {
        r = k.kernel(w, h, in.data(), out.data(), 6, 6, &rec);
        EXPECT_EQ(in, src) << k.name << ": the input was written";
    }
    return r;
}

// The contract at one picture size: in place equals out of place, the
// input is never written; both with the reduced path (opacity 100) and the
// full path (opacity 60).
inline void checkInPlace(const FxCase& k, int w, int h)
{
    SCOPED_TRACE(std::string(k.name) + " " + std::to_string(w) + "x" + std::to_string(h));
    const Picture src = testPicture(w, h, 7u + static_cast<uint32_t>(w));
    for (float opacity : {100.0f, 60.0f})
    {
        Picture a(src.size(), 4321), b;
        ASSERT_EQ(runFx(k, src, a, w, h, fxRecord(k, opacity), false), MP_SUCCESS);
        ASSERT_EQ(runFx(k, src, b, w, h, fxRecord(k, opacity), true), MP_SUCCESS);
        EXPECT_EQ(a, b) << "opacity " << opacity;
    }
}

// One and eight threads agree.
inline void checkThreads(const FxCase& k, int w, int h)
{
    SCOPED_TRACE(k.name);
    const Picture src = testPicture(w, h, 99);
    Picture one(src.size(), 0), eight(src.size(), 0);
    MP_UI_SetIdealThreadCount(1);
    ASSERT_EQ(runFx(k, src, one, w, h, fxRecord(k), false), MP_SUCCESS);
    MP_UI_SetIdealThreadCount(8);
    ASSERT_EQ(runFx(k, src, eight, w, h, fxRecord(k), false), MP_SUCCESS);
    EXPECT_EQ(one, eight);
}

// Allocations failing after 0..4 successes: either the run did not need the
// failing block (and gives the normal result), or it reports MP_OUTOFMEMORY
// and leaves `out` as it was.
inline void checkAllocationFailures(const FxCase& k, int w, int h)
{
    SCOPED_TRACE(k.name);
    const Picture src = testPicture(w, h, 5);
    Picture normal(src.size(), 4321);
    ASSERT_EQ(runFx(k, src, normal, w, h, fxRecord(k), false), MP_SUCCESS);
    for (int successes = 0; successes <= 4; ++successes)
    {
        MP_ClearBuffer();
        MP_SetAllocationFailureAfter(successes);
        Picture out(src.size(), 4321);
        const int r = runFx(k, src, out, w, h, fxRecord(k), false);
        MP_SetAllocationFailureAfter(-1);
        if (r == MP_SUCCESS)
            EXPECT_EQ(out, normal) << "after " << successes;
        else
        {
            EXPECT_EQ(r, MP_OUTOFMEMORY) << "after " << successes;
            EXPECT_EQ(out, Picture(src.size(), 4321)) << "after " << successes;
        }
    }
}

inline void checkContract(const FxCase& k)
{
    for (auto [w, h] : {std::pair{1, 1}, {7, 5}, {63, 63}})
        checkInPlace(k, w, h);
    checkThreads(k, 63, 63);
    checkAllocationFailures(k, 31, 17);
    // A panorama strip: long rows, few bands.
    const Picture src = testPicture(4000, 300, 3);
    Picture out(src.size(), 4321), inPlace;
    ASSERT_EQ(runFx(k, src, out, 4000, 300, fxRecord(k), false), MP_SUCCESS) << k.name;
    ASSERT_EQ(runFx(k, src, inPlace, 4000, 300, fxRecord(k), true), MP_SUCCESS) << k.name;
    EXPECT_TRUE(out == inPlace) << k.name;
}
