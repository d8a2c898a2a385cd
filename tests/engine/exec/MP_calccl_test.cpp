/*
 * Checks how OpenCLManager::executeKernel completes a parameter record, decides whether a kernel
 * runs at all, and reports the outcome when the work ends up on the CPU. The fixture swaps one
 * kernel's driver for negativeDriver, which inverts the samples and copies what it was given into
 * the global s_log. The tests change settings or the shared params record, run the kernel, then
 * compare the log, the image and the caller's record. Settings, driver table and log are
 * process-wide, so SetUp resets them first and TearDown puts the driver and settings back. The
 * last test exercises the manager object without the fixture.
 */
#include "openclmanager.h"

#include "MP_catalogue.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

// A kernel whose catalogue entry has a geometry block, a curve block, no-op
// conditions and a radius from its first slider, and that may use a device.
constexpr const char* kKernel = "MP_calcPixelImageSmooth";

// What the test driver saw of its last call.
struct DriverLog
{
    // Adds up since the log was last reset, while the recorded fields below hold the latest run
    // only. A test that loops over cases has to set it back to 0 itself.
    int calls = 0;
    unsigned width = 0;
    unsigned height = 0;
    // Kept to compare addresses only. The buffer belongs to the calling test and may be gone once
    // that test returns.
    const unsigned short* source = nullptr;
    const unsigned short* dest = nullptr;
    // A copy by value, so it still shows what the driver received after the caller changes its own
    // record.
    MP_Params record{};
    bool raiseCancel = false; // raise the cancel request while running
};

// Global because a driver is a plain function whose arguments leave no room for a context pointer.
DriverLog s_log;

// Writes the negative of the source, so a run is visible in the destination.
int negativeDriver(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,
                   unsigned dstBpp, MP_Params* params)
{
    ++s_log.calls;
    s_log.width = width;
    s_log.height = height;
    s_log.source = source;
    s_log.dest = dest;
    s_log.record = *params;
    const size_t pixels = static_cast<size_t>(width) * height;
    // Strides are in bytes and the buffers hold 16-bit samples: with 6 bytes per pixel, pixel i
    // starts at sample i * 6 / 2 = 3i. Each sample is read before it is overwritten, so an
    // in-place run with equal strides gives the right negative.
    for (size_t i = 0; i < pixels; ++i)
        for (unsigned c = 0; c < 3; ++c)
            dest[i * dstBpp / 2 + c] = static_cast<unsigned short>(65535 - source[i * srcBpp / 2 + c]);
    // The driver still returns success after raising the request, so a cancelled result seen by a
    // test has to come from the runner and not from here.
    if (s_log.raiseCancel)
        MP_UI_SetIsCalculatingCancelRequest(1);
    return MP_SUCCESS;
}

// Keeps bits 16 to 31 of the index times a large odd constant, so equal dimensions always give an
// equal image. Sample 0 is 0, and its negative is therefore 65535.
std::vector<unsigned short> makeImage(unsigned width, unsigned height)
{
    std::vector<unsigned short> image(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned short>(i * 2654435761u >> 16);
    return image;
}

// Changes the pointer type only, as the runner's signature asks for float. The data stays three
// 16-bit samples per pixel, which is why the runs pass 6 bytes per pixel.
float* pixels(std::vector<unsigned short>& image)
{
    return reinterpret_cast<float*>(image.data());
}

// Holds one record that is ready to run and the driver it displaced. The tests rely on the values
// set here, such as the slider 0.1 that leads to a radius of 25, so changing them shifts expected
// numbers further down.
class KernelRunner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_SetStartupSettings();
        MP_UI_SetShowExecuteKernelOutput(0);
        s_log = DriverLog{};
        // The displaced driver has to be kept, since the table outlives the test and TearDown
        // needs something to put back.
        m_previous = MP_SetKernelDriverForTest(kKernel, negativeDriver);
        // A record that makes the kernel do something.
        params->p[0][0] = 0.1f;
        params->p[1][0] = 0.5f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = 4.0f;
    }
    void TearDown() override
    {
        MP_SetKernelDriverForTest(kKernel, m_previous);
        MP_ResetSettingsToStaticValues();
    }

    // Converts both buffers for the runner and fixes the remaining arguments. Passing the same
    // vector twice makes an in-place run, which matters because a no-op kernel is skipped only
    // then.
    int run(const char* name, std::vector<unsigned short>& src, std::vector<unsigned short>& dst, unsigned width,
            unsigned height)
    {
        return OpenCLManager::executeKernel(name, width, height, pixels(src), pixels(dst), 6, 6, params.get(), -1,
                                            0.0f, 0.0f, true, true);
    }

    // Runs in place and returns what the run printed.
    std::string runPrinting(const char* name, unsigned width, unsigned height, int& result)
    {
        // The output switch is raised before the capture starts and stays on afterwards, so a
        // caller that wants silence later must lower it.
        std::vector<unsigned short> image = makeImage(width, height);
        MP_UI_SetShowExecuteKernelOutput(1);
        ::testing::internal::CaptureStdout();
        result = run(name, image, image, width, height);
        return ::testing::internal::GetCapturedStdout();
    }

    // The runner writes into this record: after a run on an image 4 pixels wide, its width is 4.
    // Values therefore carry over between runs of the same test unless they are set again.
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();

private:
    MP_KernelDriver m_previous = nullptr;
};

// Runs the same input once through the runner and once through the dispatcher, and expects equal
// results and equal pixels.
TEST_F(KernelRunner, CpuRunEqualsTheDispatcherDirectly)
{
    const unsigned w = 7;
    const unsigned h = 5;
    const std::vector<unsigned short> input = makeImage(w, h);

    std::vector<unsigned short> viaRunner = input;
    const int runnerResult = OpenCLManager::executeKernel(kKernel, w, h, pixels(viaRunner), pixels(viaRunner), 6, 6,
                                                          params.get(), 3, 0.25f, 0.5f, true, true);
    // Stops the test if the driver did not run exactly once, since the logged record is reused
    // below for the direct call.
    ASSERT_EQ(s_log.calls, 1);
    EXPECT_EQ(s_log.width, w);
    EXPECT_EQ(s_log.height, h);
    EXPECT_EQ(s_log.source, viaRunner.data());
    EXPECT_EQ(s_log.dest, viaRunner.data());
    EXPECT_EQ(_category, 3);
    EXPECT_EQ(_progressstart, 0.25f);
    EXPECT_EQ(_progressdelta, 0.5f);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);

    std::vector<unsigned short> direct = input;
    // Takes the record as the driver saw it, already completed by the runner, because the direct
    // call is given no chance to complete it.
    MP_Params record = s_log.record;
    const int directResult =
        MP_UI_executeKernel(kKernel, w, h, direct.data(), direct.data(), 6, 6, &record, 3, 0.25f, 0.5f);
    EXPECT_EQ(runnerResult, directResult);
    EXPECT_EQ(viaRunner, direct);
    EXPECT_EQ(runnerResult, MP_SUCCESS);
}

// Plants stale or unusual values in the record and the settings, then checks field by field what
// the driver finally received.
TEST_F(KernelRunner, RecordCompletedForTheKernel)
{
    const int g = MP_UI_getKernelGeometryIndex(kKernel);
    const int s = MP_UI_getKernelSplineIndex(kKernel);
    ASSERT_GE(g, 0);
    ASSERT_GE(s, 0);
    // The loop step numbers below are worked out for a specific multiplier of 1, so another value
    // has to stop the test here.
    ASSERT_EQ(MP_UI_getSpecificKernelMultiplier(kKernel), 1.0f);

    // Sets 0 and 5 in use, set 3 empty: the device loops over six sets.
    params->p[g][0] = 1.0f;
    // Each set takes 8 floats, so set 5 starts at index 40. The count covers the highest set in
    // use and the gaps below it: 5 + 1 = 6.
    params->p[g][8 * 5] = 2.0f;
    // Six points stored as x, y pairs: the even indices hold 0.0, 0.2, up to 1.0, and the odd ones
    // the heights.
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.3f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.2f};
    std::memcpy(params->p[s], curve, sizeof curve);
    // This count and the row offset below are deliberately wrong; the run has to replace them with
    // 6 and 0.
    params->geometry_needed = 99;
    params->y_offset = 40;
    MP_UI_SetTMEdgeProtectExponentBySliderValue(0.3f);
    MP_UI_SetAnimCount(7.0f);
    MP_UI_SetPanoramaMode(1);

    std::vector<unsigned short> image = makeImage(9, 4);
    ASSERT_EQ(run(kKernel, image, image, 9, 4), MP_SUCCESS);
    const MP_Params& seen = s_log.record;

    EXPECT_EQ(seen.geometry_needed, 6);
    auto expected = std::make_unique<MP_Params>();
    // The reference call wants the six x values first and then the six y values, hence the even
    // indices followed by the odd ones.
    MP_cubicSplineCoefficients(expected.get(), curve[0], curve[2], curve[4], curve[6], curve[8], curve[10],
                               curve[1], curve[3], curve[5], curve[7], curve[9], curve[11]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(seen.a[i], expected->a[i]) << i;
        EXPECT_EQ(seen.b[i], expected->b[i]) << i;
        EXPECT_EQ(seen.c[i], expected->c[i]) << i;
        EXPECT_EQ(seen.d[i], expected->d[i]) << i;
        EXPECT_EQ(seen.xp[i], expected->xp[i]) << i;
    }

    EXPECT_EQ(seen.panoramamode, 1);
    EXPECT_EQ(seen.tmedgeprotectexp, MP_UI_GetTMEdgeProtectExponent());
    EXPECT_EQ(seen.tmedgeprotectmul, 0.3f);
    EXPECT_EQ(seen.width, 9);
    EXPECT_EQ(seen.height, 4);
    EXPECT_EQ(seen.y_offset, 0);
    EXPECT_EQ(seen.anim_count, 7.0f);
    EXPECT_EQ(seen.unit_kernel_multiplier, 0.5f); // the calculation quality
    // Specific multiplier 1 x sample rate 0.65 x 17.5; the CPU kernels divide
    // by its integer part 11.
    EXPECT_FLOAT_EQ(seen.cpu_loopstep_mulitplier, 11.375f);
    EXPECT_FLOAT_EQ(seen.gpu_loopstep_mulitplier, 11.375f);
    // 100 divided by 11 is about 9.09, and the expected step is 10.
    EXPECT_EQ(MP_calcLoopstep(1, 100, &seen), 10);

    // Radius 500 x 0.1 = 50, times the multiplier 0.5: a window of 25 rows
    // either side.
    EXPECT_NE(seen.lx[500 + 25], 0);
    EXPECT_EQ(seen.lx[500 + 26], 0);
    EXPECT_EQ(seen.lx_max, 25);
}

// A count left in the record must not survive a run without geometry sets, while curve
// coefficients are left alone for a kernel that has no curve block.
TEST_F(KernelRunner, NoGeometryAndNoCurveLeaveThoseFieldsAlone)
{
    const int g = MP_UI_getKernelGeometryIndex(kKernel);
    params->geometry_needed = 5;
    std::vector<unsigned short> image = makeImage(3, 3);
    ASSERT_EQ(run(kKernel, image, image, 3, 3), MP_SUCCESS);
    EXPECT_EQ(s_log.record.geometry_needed, 0);
    EXPECT_EQ(s_log.record.p[g][0], 0.0f);

    // A kernel without a curve keeps whatever the record had there.
    const char* plain = "MP_calcPixelReExposePicture";
    ASSERT_LT(MP_UI_getKernelSplineIndex(plain), 0);
    ASSERT_LT(MP_UI_getKernelGeometryIndex(plain), 0);
    // The fixture restores only the driver of kKernel, so this second swap has to be undone by
    // hand. The run below uses EXPECT because a failing ASSERT would leave the test before the old
    // driver is back.
    const MP_KernelDriver old = MP_SetKernelDriverForTest(plain, negativeDriver);
    params->geometry_needed = 5;
    params->a[3] = 42.0f;
    EXPECT_EQ(run(plain, image, image, 3, 3), MP_SUCCESS);
    MP_SetKernelDriverForTest(plain, old);
    EXPECT_EQ(s_log.record.geometry_needed, 0);
    EXPECT_EQ(s_log.record.a[3], 42.0f);
}

struct GeometrySet
{
    float v[8];
};

// Returns a copy, so the set keeps its values when a later run overwrites the log.
GeometrySet setOf(const MP_Params& p, int g, int j)
{
    GeometrySet s;
    std::memcpy(s.v, &p.p[g][8 * j], sizeof s.v);
    return s;
}

// The list may hold at most 8 values, because the index into the set is not checked.
void expectSet(const GeometrySet& s, std::initializer_list<float> expected, const char* what)
{
    int k = 0;
    for (float e : expected) {
        EXPECT_FLOAT_EQ(s.v[k], e) << what << " value " << k;
        ++k;
    }
}

// With size 0.5, R is (0.65 + 0.2) * 0.1 + 1 = 1.085 and D is 0.085. In normal mode four sets of
// radius 1 sit R away from the point on each side, which leaves a window of half-width 0.085.
TEST_F(KernelRunner, PointOfInterestWindowInBothPanoramaModes)
{
    const int g = MP_UI_getKernelGeometryIndex(kKernel);
    const float x = 0.5f;
    const float y = 0.4f;
    const float size = 0.5f;
    const float R = (1.3f * size + 0.2f) * 0.1f + 1.0f;
    const float D = R - 1.0f;
    std::vector<unsigned short> image = makeImage(4, 4);
    MP_UI_SetPOIData(1, x, y, size);

    // Allowed only in full-size runs: off, the block stays as it was.
    MP_UI_SetPOIAllowMode(0);
    ASSERT_EQ(run(kKernel, image, image, 4, 4), MP_SUCCESS);
    EXPECT_EQ(s_log.record.geometry_needed, 0);

    MP_UI_SetPOIAllowMode(1);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(run(kKernel, image, image, 4, 4), MP_SUCCESS);
    // A reference into the log, so every later run in this test shows through it without being
    // fetched again.
    const MP_Params& seen = s_log.record;
    expectSet(setOf(seen, g, 31), {2, 1, 1, 1, 1, 1, x - R, y}, "left");
    expectSet(setOf(seen, g, 30), {2, 1, 1, 1, 1, 1, x + R, y}, "right");
    expectSet(setOf(seen, g, 29), {2, 1, 1, 1, 1, 1, x, y - R}, "above");
    expectSet(setOf(seen, g, 28), {2, 1, 1, 1, 1, 1, x, y + R}, "below");
    EXPECT_EQ(seen.geometry_needed, 32);

    // Clears the sets in the caller's record, so that what is checked next comes from the panorama
    // run alone.
    std::memset(params->p[g], 0, sizeof params->p[g]);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(run(kKernel, image, image, 4, 4), MP_SUCCESS);
    // x - D is 0.415, so the left set is centred at 0.2075 with a radius 1.001 times that. The
    // right set mirrors it, centred at 0.7925.
    expectSet(setOf(seen, g, 31), {2, (x - D) * 1.001f * 0.5f, 1, 1, 1, 1, (x - D) * 0.5f, y}, "pano left");
    expectSet(setOf(seen, g, 30),
              {2, (1 - (x + D)) * 1.001f * 0.5f, 1, 1, 1, 1, 1 - 0.5f * (1 - (x + D)), y}, "pano right");
    expectSet(setOf(seen, g, 29), {2, 1, 1, 1, 1, 1, x, y - R}, "pano above");
    expectSet(setOf(seen, g, 28), {2, 1, 1, 1, 1, 1, x, y + R}, "pano below");

    // At the left edge there is nothing left of the window to cut: set 31
    // keeps what the operator wrote there.
    std::memset(params->p[g], 0, sizeof params->p[g]);
    // A marker value to show that set 31 is not written. With x = 0.02, x - D is -0.065, so
    // nothing lies to the left; the first value of the set stays 0 and the count ends at set 30,
    // giving 31.
    params->p[g][8 * 31 + 6] = 0.77f;
    MP_UI_SetPOIData(1, 0.02f, y, size);
    ASSERT_EQ(run(kKernel, image, image, 4, 4), MP_SUCCESS);
    expectSet(setOf(seen, g, 31), {0, 0, 0, 0, 0, 0, 0.77f, 0}, "pano left at edge");
    EXPECT_EQ(seen.p[g][8 * 30], 2.0f);
    EXPECT_EQ(seen.geometry_needed, 31);
}

TEST_F(KernelRunner, KernelWindowForTheRadius)
{
    // Radius slider 0: the radius is raised to 1; exponent 4 gives the three
    // centre rows a width of 1.
    params->p[0][0] = 0.0f;
    std::vector<unsigned short> image = makeImage(3, 3);
    ASSERT_EQ(run(kKernel, image, image, 3, 3), MP_SUCCESS);
    EXPECT_EQ(s_log.record.lx[499], 1);
    EXPECT_EQ(s_log.record.lx[500], 1);
    EXPECT_EQ(s_log.record.lx[501], 1);
    EXPECT_EQ(s_log.record.lx[502], 0);
    EXPECT_EQ(s_log.record.lx_max, 1);

    // Past the table: zero rows, lx_max 501.
    params->p[0][0] = 1.0f;
    MP_UI_SetCalculationQuality(1.5f); // 500 x 1.5 = 750
    ASSERT_EQ(run(kKernel, image, image, 3, 3), MP_SUCCESS);
    EXPECT_EQ(s_log.record.lx_max, 501);
    EXPECT_EQ(s_log.record.lx[500], 0);

    // Calls the table builder directly, without quality or slider. The limit gives the same answer
    // as 750 did, so lx_max says that the radius was too large, not how large it was.
    OpenCLManager::setKernelSuperquadricTable(501, params.get());
    EXPECT_EQ(params->lx_max, 501);
    EXPECT_EQ(params->lx[500], 0);
    // Reuses the record that was just marked as too large, which shows that a valid radius
    // replaces both the rows and the 501.
    OpenCLManager::setKernelSuperquadricTable(1, params.get());
    EXPECT_EQ(params->lx[499], 1);
    EXPECT_EQ(params->lx[501], 1);
    EXPECT_EQ(params->lx_max, 1);
}

TEST_F(KernelRunner, TimingLineNamesModeSplitRadiusAndResult)
{
    // Starts at a value no check expects, so a result that was never assigned cannot pass as
    // success.
    int result = -100;
    const std::string line = runPrinting(kKernel, 6, 4, result);
    EXPECT_EQ(result, MP_SUCCESS);
    // Radius 500 x 0.1 x 0.5 = 25.
    const std::regex format(R"(^[ 0-9]{5}[0-9]\.[0-9]{4} ms MP_calcPixelImageSmooth/CPU/komplett\(25,500\),Err:0\n$)");
    // The time is matched as a field of eleven characters with four decimals, since its value
    // differs from run to run. Everything after it has to match exactly, including the line end.
    EXPECT_TRUE(std::regex_match(line, format)) << line;
}

TEST_F(KernelRunner, DeviceModesWithoutADeviceFallBackToTheCpu)
{
    // A kernel tied to the CPU or to the full image would not take the two paths compared here, so
    // both properties are checked first.
    ASSERT_EQ(MP_UI_checkKernelForcesCPU(kKernel), 0);
    ASSERT_EQ(MP_UI_checkKernelNeedFullSize(kKernel), 0);
    params->p[0][0] = 0.0f; // radius 1
    const unsigned w = 4;
    const unsigned h = 1200;
    struct Case
    {
        double gpuAlloc; // bytes
        const char* path;
    };
    // One stripe needs (6 + 6) x 4 x (2 + 500) = 24,096 bytes, the whole
    // image 57,600: the first allocation takes the stripe path, the second
    // the whole-image path.
    const Case cases[] = {{30000.0, "stripes"}, {1.0e9, "whole image"}};
    for (const Case& c : cases) {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.gpuAlloc);
        // The log carries over between the two cases, and each must show exactly one driver call:
        // the fallback handles the whole image at once, not stripe by stripe.
        s_log.calls = 0;
        int result = -100;
        const std::string line = runPrinting(kKernel, w, h, result);
        EXPECT_EQ(result, MP_SUCCESS) << c.path;
        EXPECT_EQ(s_log.calls, 1) << c.path;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.path;
        EXPECT_NE(line.find("/CPU/komplett(1,500),Err:0"), std::string::npos) << c.path << ": " << line;
    }
}

TEST_F(KernelRunner, PendingCancelRunsNothing)
{
    std::vector<unsigned short> image = makeImage(5, 5);
    const std::vector<unsigned short> before = image;
    // Differs from the image width of 5, so any preparation of the record would overwrite it and
    // be noticed.
    params->width = 123;
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetIsCalculatingCancelRequest(1);
    ::testing::internal::CaptureStdout();
    const int result = run(kKernel, image, image, 5, 5);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(result, MP_CANCELLED);
    EXPECT_EQ(s_log.calls, 0);
    EXPECT_EQ(image, before);
    EXPECT_EQ(params->width, 123) << "the record is not prepared either";
}

TEST_F(KernelRunner, CancelDuringTheRunIsNoSuccess)
{
    std::vector<unsigned short> image = makeImage(5, 5);
    // Has to come after SetUp, which replaces the whole log. The driver runs and reports success,
    // yet the runner must answer with the cancelled code.
    s_log.raiseCancel = true;
    EXPECT_EQ(run(kKernel, image, image, 5, 5), MP_CANCELLED);
    EXPECT_EQ(s_log.calls, 1);
}

TEST_F(KernelRunner, NoOpKernelSkippedInPlaceOnly)
{
    // Undoes the strength of 0.5 that SetUp gives the record; otherwise the kernel would count as
    // needed.
    params->p[1][0] = 0.0f; // ImageSmooth with no strength and no ...
    params->p[3][0] = 0.0f; // ... detail is a no-op
    ASSERT_EQ(MP_UI_isKernelExecutionNeeded(kKernel, params.get()), 0);

    std::vector<unsigned short> image = makeImage(5, 5);
    const std::vector<unsigned short> input = image;
    params->width = 123;
    MP_UI_SetShowExecuteKernelOutput(1);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run(kKernel, image, image, 5, 5), MP_SUCCESS);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "no timing line for a skipped kernel";
    EXPECT_EQ(s_log.calls, 0);
    EXPECT_EQ(image, input);
    EXPECT_EQ(params->width, 123);

    // With separate buffers a skip would leave dst stale, so the kernel runs
    // and dst holds its result.
    MP_UI_SetShowExecuteKernelOutput(0);
    // Filled with 7 so that untouched samples stand out. The first input sample is 0, so a real
    // run leaves 65535 in the first place.
    std::vector<unsigned short> dst(input.size(), 7);
    EXPECT_EQ(run(kKernel, image, dst, 5, 5), MP_SUCCESS);
    EXPECT_EQ(s_log.calls, 1);
    EXPECT_EQ(dst[0], 65535 - input[0]);
}

TEST_F(KernelRunner, UnknownAndOverlongNamesRunNothing)
{
    std::vector<unsigned short> image = makeImage(4, 2);
    const std::vector<unsigned short> before = image;

    // Not a kernel: the dispatcher's answer, as a direct call gives it.
    const char* unknown = "MP_calcPixelImageSmoothX";
    // The direct call gets its own copy, so the record used by the runs below stays as SetUp left
    // it.
    MP_Params copy = *params;
    const int direct =
        MP_UI_executeKernel(unknown, 4, 2, image.data(), image.data(), 6, 6, &copy, -1, 0.0f, 0.0f);
    EXPECT_EQ(direct, MP_UNKNOWNKERNEL);
    EXPECT_EQ(run(unknown, image, image, 4, 2), direct);
    EXPECT_EQ(image, before);

    // A name longer than the name buffer is refused whole, never cut down to
    // a name that may exist, and touches neither record nor image.
    std::string longName(MP_MAX_KERNELNAME + 1, 'x');
    // The name begins with a real kernel's name, so cutting it short could have matched that
    // kernel and run it.
    std::memcpy(longName.data(), kKernel, std::strlen(kKernel));
    params->width = 123;
    EXPECT_EQ(run(longName.c_str(), image, image, 4, 2), MP_UNKNOWNKERNEL);
    EXPECT_EQ(params->width, 123);
    // The longest name that fits reaches the dispatcher, which knows no such
    // kernel.
    longName.resize(MP_MAX_KERNELNAME);
    EXPECT_EQ(run(longName.c_str(), image, image, 4, 2), MP_UNKNOWNKERNEL);
    // The width moved from 123 to 4, which shows that the record is completed before the
    // dispatcher turns the name down.
    EXPECT_EQ(params->width, 4);
    EXPECT_EQ(run(nullptr, image, image, 4, 2), MP_UNKNOWNKERNEL);
    EXPECT_EQ(s_log.calls, 0);
    EXPECT_EQ(image, before);
}

TEST(OpenCLManagerObject, SingletonAndGeometrySets)
{
    // Drops any instance an earlier test may have left, so the values checked below belong to a
    // new object.
    OpenCLManager::destroy();
    OpenCLManager::destroy(); // without an instance: harmless
    OpenCLManager* m = OpenCLManager::getInstance();
    EXPECT_EQ(m, OpenCLManager::getInstance());
    EXPECT_EQ(m->err, 0);
    EXPECT_EQ(m->gpu_context, nullptr);
    EXPECT_EQ(m->resident_in, 0);
    EXPECT_EQ(m->resident_out, 1);
    EXPECT_EQ(OpenCLManager::init(MP_CALCMODE_OPENCL_GPU), -1);

    auto params = std::make_unique<MP_Params>();
    // Block 10 and set 31 are the highest pair accepted here. Set 31 starts at 8 * 31 = 248, and
    // the eight values land there in argument order.
    OpenCLManager::SetGeometryToParams(params.get(), 10, 31, 1, 2, 3, 4, 5, 6, 7, 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(params->p[10][248 + k], static_cast<float>(k + 1));
    // Outside the record: ignored.
    OpenCLManager::SetGeometryToParams(params.get(), 11, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenCLManager::SetGeometryToParams(params.get(), 0, 32, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenCLManager::SetGeometryToParams(params.get(), -1, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(params->p[0][0], 0.0f);
    EXPECT_EQ(params->lx_max, 0);

    MP_UI_SetCalculationQuality(0.75f);
    EXPECT_EQ(OpenCLManager::getKernelMultiplier("MP_calcPixelSharpen"), 0.75f);
    // This test has no fixture, so it has to undo the changed quality and the instance itself.
    MP_ResetSettingsToStaticValues();
    OpenCLManager::destroy();
}

} // namespace
