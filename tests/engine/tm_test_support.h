// Helpers of the tone and layer kernel tests: an engine started once, a
// parameter record as the kernel runner completes it, and small pictures.
#pragma once

#include "MP_calc.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tasks.h"
#include "MP_zoom.h"
#include "engine_test_support.h"

#include <cstdlib>
#include <vector>

using Picture = std::vector<unsigned short>;

// Tone kernels read the engine's lookup tables, which start-up builds.
class KernelTest : public EngineTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 8); }
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_UI_SetIdealThreadCount(8);
        C_SetMessageHandler(nullptr);
    }
    void TearDown() override
    {
        C_SetMessageHandler(nullptr);
        EngineTest::TearDown();
    }
};

// Kernel tests that read the settings a started program has (alignment
// quality, luminance weights, de-ghosting modes), without timing lines.
class StartupKernelTest : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        MP_SetStartupSettings();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetIdealThreadCount(4);
        MP_UI_CalcZoomTable(1);
    }
};

// A curve control of six points at x = 0, 0.2, ... 1 with the given y.
inline void setCurve(MP_Params& p, int block, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    for (int k = 0; k < 6; ++k) {
        p.p[block][2 * k] = 0.2f * static_cast<float>(k);
        p.p[block][2 * k + 1] = y[k];
    }
}

// The engine values of a record as the kernel runner sets them for a run at
// full size, and the window outline of `windowRadius`.
inline MP_Params baseRecord(int windowRadius)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.unit_kernel_multiplier = 1.0f;
    MP_setKernelSuperquadricTable(windowRadius < 1 ? 1 : windowRadius, &p);
    return p;
}

inline Picture uniformPicture(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = r;
        pic[i + 1] = g;
        pic[i + 2] = b;
    }
    return pic;
}

// Smooth gradients plus noise: every window sees structure.
inline Picture testPicture(int w, int h, uint32_t seed)
{
    TestNoise noise(seed);
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = static_cast<int>((int64_t{x} * 65535 / (w > 1 ? w - 1 : 1) +
                                                   int64_t{y} * 30000 / (h > 1 ? h - 1 : 1) + c * 9000) % 65536);
                const int v = base / 2 + static_cast<int>(noise.next() % 32768);
                pic[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(v > 65535 ? 65535 : v);
            }
    return pic;
}

using KernelDriver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*);

// Runs a kernel from a copy of `src` into a destination prefilled with 4321,
// so that untouched pixels show. Without `result` the run must succeed.
inline Picture runKernel(KernelDriver driver, const Picture& src, int w, int h, MP_Params& rec,
                         int* result = nullptr)
{
    Picture in = src;
    Picture out(src.size(), 4321);
    const int r = driver(w, h, in.data(), out.data(), 6, 6, &rec);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return out;
}

inline int maxDifference(const Picture& a, const Picture& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return m;
}
