// The device forms of the colour kernels against their CPU forms on PoCL's
// CPU device: colour-space conversion (the same fixed point, so the very
// same values), synthetic exposure and re-exposure through the kernel runner
// on the whole picture and in stripes, and the black and white point
// launched straight from the program (the catalogue keeps it on the CPU in
// the runner), on the whole picture and on row windows. The device computes
// its powers with its own pow and may fuse multiply-adds: re-exposure and the
// point agree within kTolerance 16-bit steps; synthetic exposure within
// kLuminanceTolerance, since a fused luminance can pick the neighbouring
// curve entry (its slope reaches two steps per entry).
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_calccl_points.h"
#include "MP_catalogue.h"
#include "MP_params.h"
#include "../engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 1;
constexpr int kLuminanceTolerance = 2;

using Picture = std::vector<unsigned short>;

// Every value band of the scale, black and white included.
Picture picture(unsigned w, unsigned h)
{
    TestNoise noise(53);
    Picture v(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i) {
        const int base = static_cast<int>((i * 977) % 65536);
        v[i] = static_cast<unsigned short>(std::clamp(base + static_cast<int>(noise.next() % 2001) - 1000, 0, 65535));
    }
    v[0] = v[1] = v[2] = 0;
    v[3] = v[4] = v[5] = 65535;
    return v;
}

int worstDifference(const Picture& a, const Picture& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return worst;
}

struct ColourDeviceCase
{
    const char* label;
    const char* kernel;
    float p0, p1;
    int tolerance;
    bool stripes;
};

void PrintTo(const ColourDeviceCase& c, std::ostream* os)
{
    *os << c.label;
}

class OpenCLColourKernels : public OpenCLDeviceTest, public ::testing::WithParamInterface<ColourDeviceCase>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    static std::unique_ptr<MP_Params> record(const ColourDeviceCase& c)
    {
        auto p = std::make_unique<MP_Params>();
        p->loopstep = 1;
        p->lumr = 0.299f;
        p->lumg = 0.587f;
        p->lumb = 0.114f;
        p->previewscalingfactor = 1.0f;
        p->kernel_exponent = 2.0f;
        p->p[0][0] = c.p0;
        p->p[1][0] = c.p1;
        // sRGB to XYZ and back to a wider working space.
        const float a[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
        const float b[9] = {1.3459f, -0.2556f, -0.0511f, -0.5446f, 1.5082f, 0.0205f, 0.0f, 0.0f, 1.2118f};
        std::copy(a, a + 9, p->p[3]);
        std::copy(b, b + 9, p->p[4]);
        return p;
    }

    static Picture run(const ColourDeviceCase& c, const Picture& in, unsigned w, unsigned h, std::string* log)
    {
        Picture src = in;
        Picture dst(in.size(), 0);
        auto p = record(c);
        MP_UI_SetShowExecuteKernelOutput(log ? 1 : 0);
        if (log)
            ::testing::internal::CaptureStdout();
        const int result = OpenCLManager::executeKernel(c.kernel, w, h, reinterpret_cast<float*>(src.data()),
                                                        reinterpret_cast<float*>(dst.data()), 6, 6, p.get(), -1,
                                                        0.0f, 1.0f, true, true);
        if (log)
            *log = ::testing::internal::GetCapturedStdout();
        MP_UI_SetShowExecuteKernelOutput(0);
        EXPECT_EQ(result, MP_SUCCESS);
        return dst;
    }
};

TEST_P(OpenCLColourKernels, DeviceMatchesCpu)
{
    const ColourDeviceCase& c = GetParam();
    const unsigned w = 61, h = c.stripes ? 1207 : 47;
    const Picture input = picture(w, h);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const Picture cpu = run(c, input, w, h, nullptr);
    ASSERT_NE(cpu, input);

    MP_UI_SetCalcForceMode(0);
    if (c.stripes)
        useDeviceAllocation(12.0 * w * 1000);
    std::string log;
    const Picture device = run(c, input, w, h, &log);
    EXPECT_NE(log.find(c.stripes ? "/OCL_CPU/zerlegt" : "/OCL_CPU/komplett"), std::string::npos) << log;
    const int worst = worstDifference(device, cpu);
    RecordProperty("worst", worst);
    EXPECT_LE(worst, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, OpenCLColourKernels,
    ::testing::Values(ColourDeviceCase{"conversion", "MP_calcPixelColorSpaceConversion", 0, 0, 0, false},
                      ColourDeviceCase{"conversion_stripes", "MP_calcPixelColorSpaceConversion", 0, 0, 0, true},
                      ColourDeviceCase{"synthetic_brighter", "MP_calcPixelSyntheticExposePicture", 0.8f, 0, kLuminanceTolerance, false},
                      ColourDeviceCase{"synthetic_darker_stripes", "MP_calcPixelSyntheticExposePicture", 0.1f, 0, kLuminanceTolerance, true},
                      ColourDeviceCase{"reexpose", "MP_calcPixelReExposePicture", 0.5f, 0.8f, kTolerance, false},
                      ColourDeviceCase{"reexpose_stripes", "MP_calcPixelReExposePicture", 0.7f, 0.2f, kTolerance, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The black and white point, launched from the program: whole picture and
// windows of rows (each run as the runner's stripes would hand it over).
class OpenCLPointKernel : public OpenCLDeviceTest
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    // The kernel over `rows` rows of `in` from row `first`.
    static Picture launch(const Picture& in, unsigned w, unsigned first, unsigned rows, MP_Params& params)
    {
        return launchProgramKernel("MP_calcPixelbwpoint", in, w, first, rows, 6, params);
    }
};

TEST_F(OpenCLPointKernel, DeviceMatchesCpuAlsoOnAnEmptyRange)
{
    const unsigned w = 53, h = 40;
    const Picture input = picture(w, h);
    struct Range
    {
        float black, white;
    };
    // An empty or reversed range (a one-colour picture) keeps every value,
    // as the CPU's identity table does.
    for (const Range& r : {Range{0.2f, 0.7f}, Range{0.0f, 1.0f}, Range{0.4f, 0.4f}, Range{0.6f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << r.black << ".." << r.white);
        MP_Params p{};
        p.lummin = r.black;
        p.lummax = r.white;
        Picture cpu(input.size(), 0);
        Picture src = input;
        ASSERT_EQ(MP_calcPixelbwpoint(w, h, src.data(), cpu.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_LE(worstDifference(launch(input, w, 0, h, p), cpu), kTolerance);
        // Row windows of 17 rows, as stripes.
        Picture stitched;
        for (unsigned first = 0; first < h; first += 17) {
            const Picture part = launch(input, w, first, std::min(17u, h - first), p);
            stitched.insert(stitched.end(), part.begin(), part.end());
        }
        EXPECT_LE(worstDifference(stitched, cpu), kTolerance);
        if (!(r.white > r.black)) {
            EXPECT_EQ(cpu, input);
        }
    }
}

} // namespace
