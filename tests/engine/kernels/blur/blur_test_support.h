// Shared pieces of the blur, lens and light kernel tests: the kernels with
// the blocks of their controls, records holding the operators' defaults,
// small pictures, and runs that check the source stays as it was.
#pragma once

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace blurtest {

using Picture = std::vector<unsigned short>;

// A kernel and where its controls sit.
struct KernelCase
{
    const char* name;
    int comboBlock;       // -1: no blend mode
    int geometryBlock;    // -1: no geometry sets
    bool allocates;       // takes a buffer of the picture's size
    std::function<void(MP_Params&)> defaults; // the operator's default controls
};

// The kernels read the engine's lookup tables, which start-up builds.
class BlurKernelTest : public EngineTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 8); }
};

// A curve at constant height y.
inline void flatCurve(MP_Params& p, int block, float y)
{
    for (int k = 0; k < 6; ++k)
    {
        p.p[block][2 * k] = 0.2f * static_cast<float>(k);
        p.p[block][2 * k + 1] = y;
    }
}

inline void setLine(MP_Params& p, int block, float x1, float y1, float x2, float y2)
{
    p.p[block][0] = x1;
    p.p[block][1] = y1;
    p.p[block][2] = x2;
    p.p[block][3] = y2;
}

// The record header the kernel runner fills, without a window table.
inline std::unique_ptr<MP_Params> baseRecord()
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->gpu_loopstep_mulitplier = 17.5f;
    return p;
}

inline std::unique_ptr<MP_Params> defaults(const KernelCase& k)
{
    auto p = baseRecord();
    if (k.comboBlock >= 0)
        p->p[k.comboBlock][1] = 100.0f;
    if (k.defaults)
        k.defaults(*p);
    return p;
}

// Smooth colour ramps with noise, so that no kernel sees a flat picture.
inline Picture rampPicture(int width, int height, uint32_t seed)
{
    TestNoise noise(seed);
    Picture picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned short* p = picture.data() + (static_cast<size_t>(y) * width + x) * 3;
            const int n = static_cast<int>(noise.next() % 6001) - 3000;
            p[0] = static_cast<unsigned short>(std::clamp(60000 * x / std::max(1, width - 1) + n, 0, 65535));
            p[1] = static_cast<unsigned short>(std::clamp(60000 * y / std::max(1, height - 1) + n, 0, 65535));
            p[2] = static_cast<unsigned short>(std::clamp(30000 + ((x * 7 + y * 13) % 50) * 600 + n, 0, 65535));
        }
    return picture;
}

inline Picture flatPicture(int width, int height, unsigned short r, unsigned short g, unsigned short b)
{
    Picture picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (size_t i = 0; i < picture.size(); i += 3)
    {
        picture[i] = r;
        picture[i + 1] = g;
        picture[i + 2] = b;
    }
    return picture;
}

// Runs the kernel by name out of place on a copy of `source`; checks the
// result code and that the source is unchanged.
inline Picture run(const char* name, const Picture& source, int width, int height, const MP_Params& controls,
                   int expected = MP_SUCCESS)
{
    const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
    EXPECT_NE(driver, nullptr) << name;
    if (!driver)
        return {};
    Picture src = source;
    Picture dst(source.size(), 0);
    MP_Params params = controls;
    EXPECT_EQ(driver(static_cast<unsigned>(width), static_cast<unsigned>(height), src.data(), dst.data(), 6, 6,
                     &params),
              expected)
        << name;
    EXPECT_EQ(src, source) << name << " changed its source";
    return dst;
}

inline Picture runInPlace(const char* name, Picture picture, int width, int height, const MP_Params& controls)
{
    const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
    MP_Params params = controls;
    EXPECT_EQ(driver(static_cast<unsigned>(width), static_cast<unsigned>(height), picture.data(), picture.data(), 6,
                     6, &params),
              MP_SUCCESS)
        << name;
    return picture;
}

// Largest difference between two pictures of one size.
inline int maxDifference(const Picture& a, const Picture& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        d = std::max(d, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return d;
}

// Writes a 16-bit PPM that outside tools read.
inline bool writePPM16(const std::string& path, const Picture& picture, int width, int height)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n65535\n", width, height);
    std::vector<unsigned char> bytes(picture.size() * 2);
    for (size_t i = 0; i < picture.size(); ++i)
    {
        bytes[2 * i] = static_cast<unsigned char>(picture[i] >> 8);
        bytes[2 * i + 1] = static_cast<unsigned char>(picture[i] & 0xFF);
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The rules every kernel keeps: the result does not depend on the thread
// count nor on running in place; a cancel or a failed allocation returns its
// code and leaves the destination untouched; pictures of 1 to 3 pixels a
// side run. `controls` is the record of the reduced path; a copy with an
// opacity of 60 % and a geometry set takes the full path.
inline void checkFrameRules(const KernelCase& k, const MP_Params& controls, int width = 41, int height = 29)
{
    SCOPED_TRACE(k.name);
    const Picture source = rampPicture(width, height, 5);
    auto full = std::make_unique<MP_Params>(controls);
    if (k.comboBlock >= 0)
        full->p[k.comboBlock][1] = 60.0f;
    if (k.geometryBlock >= 0)
        setGeometryEllipse(full->p[k.geometryBlock], 0.3f, 0.4f, 0.4f, 0.5f);
    for (const MP_Params* params : {&controls, static_cast<const MP_Params*>(full.get())})
    {
        MP_UI_SetIdealThreadCount(1);
        const Picture one = run(k.name, source, width, height, *params);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(k.name, source, width, height, *params), one) << "1 and 8 threads differ";
        EXPECT_EQ(runInPlace(k.name, source, width, height, *params), one) << "in place differs";
        for (int h = 1; h <= 3; ++h)
            for (int w = 1; w <= 3; ++w)
                run(k.name, rampPicture(w, h, 7), w, h, *params);
    }

    const MP_KernelDriver driver = MP_UI_getKernelDriver(k.name);
    ASSERT_NE(driver, nullptr);
    MP_UI_SetIsCalculatingCancelRequest(1);
    Picture picture = source;
    MP_Params params = controls;
    EXPECT_EQ(driver(width, height, picture.data(), picture.data(), 6, 6, &params), MP_CANCELLED);
    EXPECT_EQ(picture, source) << "a cancel changed the destination";
    MP_UI_SetIsCalculatingCancelRequest(0);

    for (int successes = 0; successes < 4; ++successes)
    {
        picture = source;
        params = controls;
        MP_SetAllocationFailureAfter(successes);
        const int r = driver(width, height, picture.data(), picture.data(), 6, 6, &params);
        MP_SetAllocationFailureAfter(-1);
        if (r == MP_SUCCESS)
            break;
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_EQ(picture, source) << "a failed allocation changed the destination";
    }
    if (k.allocates)
    {
        // Too large for any buffer: nothing may be touched.
        picture = source;
        params = controls;
        EXPECT_EQ(driver(1u << 30, 1u << 30, picture.data(), picture.data(), 6, 6, &params), MP_OUTOFMEMORY);
        EXPECT_EQ(picture, source);
    }
}

} // namespace blurtest
