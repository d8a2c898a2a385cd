/*
 * Drives the engine's settings through its set, get and calc functions and checks what comes back:
 * two sets of defaults, limits on input, the fallback between calculation modes, and values
 * derived from others. The settings are shared by the whole process, so each test starts from a
 * reset, and a test that needs another state builds it through the setters first. Some checks
 * write an unlikely value beforehand, so that the expected one can only come from the call under
 * test. The last test reads a report the engine prints to stdout.
 */
#include "MP_defs.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class EngineSettings : public ::testing::Test
{
protected:
    // Reset on both sides of a test: before it, so that no earlier test decides the outcome, and
    // after it, so that later tests in the same process do not inherit changed settings.
    void SetUp() override { MP_ResetSettingsToStaticValues(); }
    void TearDown() override { MP_ResetSettingsToStaticValues(); }
};

TEST_F(EngineSettings, StaticValuesThenStartupValues)
{
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.5f);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 32);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetUseMultithreadingMode(), 0);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);

    // Cleared first, so that the 1 expected below has to come from MP_SetStartupSettings.
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_SetStartupSettings();
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetUseMultithreadingMode(), 1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetDeBlurKernelDivStep(), 93);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    // Kept settings are untouched by the start-up values.
    EXPECT_EQ(MP_UI_GetPixelPerKernelPack(), 8192);
    EXPECT_EQ(MP_UI_GetButtonHoverColor(), 0x5E5E5E);
}

TEST_F(EngineSettings, CalcModeFallsBackTowardsCpu)
{
    struct Case
    {
        // One size per mode, where 0 makes a mode unavailable: entry 3 decides for OPENCL_GPU and
        // entry 2 for OPENCL_CPU. With {0, 1, 7, 0} a request for the GPU therefore ends at
        // OPENCL_CPU, and with {0, 1, 0, 0} at CPU.
        double sizes[4];
        int request;
        int start;
        int expected;
    };
    // CPU is accepted even when its own size is 0. The last three rows request NONE, 4 and -1,
    // which select nothing, so the start mode stays.
    const Case cases[] = {
        {{0, 1, 0, 5}, MP_CALCMODE_OPENCL_GPU, 0, MP_CALCMODE_OPENCL_GPU},
        {{0, 1, 0, 0}, MP_CALCMODE_OPENCL_GPU, 0, MP_CALCMODE_CPU},
        {{0, 1, 7, 0}, MP_CALCMODE_OPENCL_GPU, 0, MP_CALCMODE_OPENCL_CPU},
        {{0, 1, 7, 0}, MP_CALCMODE_OPENCL_CPU, 0, MP_CALCMODE_OPENCL_CPU},
        {{0, 1, 0, 9}, MP_CALCMODE_OPENCL_CPU, 0, MP_CALCMODE_CPU},
        {{0, 0, 0, 0}, MP_CALCMODE_CPU, 0, MP_CALCMODE_CPU},
        {{0, 1, 1, 1}, MP_CALCMODE_NONE, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_OPENCL_CPU},
        {{0, 1, 1, 1}, 4, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_OPENCL_CPU},
        {{0, 1, 1, 1}, -1, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
    };
    for (const Case& c : cases) {
        MP_ResetSettingsToStaticValues();
        // The start mode passes through the same fallback as a request, so all sizes must be
        // non-zero while it is set. The sizes of the case replace them afterwards, before the
        // request is made.
        if (c.start != 0) {
            for (int m = 0; m < 4; ++m)
                MP_UI_SetMaxMemAllocSize(m, 1.0);
            MP_UI_SetCalcMode(c.start);
        }
        for (int m = 0; m < 4; ++m)
            MP_UI_SetMaxMemAllocSize(m, c.sizes[m]);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << "request " << c.request;
    }
    // The megapixel figure is the size divided by 12 million, so 12e6 gives 1.0.
    MP_UI_SetMaxMemAllocSize(1, 12e6);
    EXPECT_DOUBLE_EQ(MP_UI_GetMegapixelMaxMemAllocSize(1), 1.0);
}

TEST_F(EngineSettings, SettersClampWhereTheyMust)
{
    // Values beyond a range come back as its nearest end: a gamma of 0.0 becomes 0.01 and one of
    // 12.0 becomes 9.99.
    MP_UI_SetPreviewSize(0.05f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 0.1f);
    MP_UI_SetPreviewScalingFactor(1.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_UI_SetPreviewScalingFactor(-0.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.0f);
    MP_UI_SetHDRGammaValue(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 0.01f);
    MP_UI_SetHDRGammaValue(12.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 9.99f);
    MP_UI_SetIntegralHDRMultiplier(40.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetIntegralHDRMultiplier(), 31.0f);
    MP_UI_SetTM3dIterations(-3);
    EXPECT_EQ(MP_UI_GetTM3dIterations(), 0);
    MP_UI_SetIdealThreadCount(0);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    MP_UI_SetIdealThreadCount(-7);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetCompressionLevel(-1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetDeBlurSize(5);
    EXPECT_EQ(MP_UI_GetDeBlurSize(), 20);
    MP_UI_SetDeBlurKernelDivStep(0);
    EXPECT_EQ(MP_UI_GetDeBlurKernelDivStep(), 1);

    // x and size lie outside 0..1 and are held to 0 and 1, while y is inside and passes unchanged.
    MP_UI_SetPOIData(1, -0.5f, 0.3f, 2.0f);
    int active;
    float x, y, size;
    MP_UI_GetPOIData(&active, &x, &y, &size);
    EXPECT_EQ(active, 1);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.3f);
    EXPECT_FLOAT_EQ(size, 1.0f);
    MP_UI_GetPOIData(nullptr, nullptr, &y, nullptr); // null outputs are skipped
    EXPECT_FLOAT_EQ(y, 0.3f);

    MP_UI_SetShowExecuteKernelOutput(0);
    // This setter replaces instead of clamping: 8 becomes 4, not 6. The int size of the loop hides
    // the float size above.
    for (int size : {5, 0, 8, -2, 2, 6}) {
        MP_UI_SetAlignMTBSize(size);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), (size == 2 || size == 6) ? size : 4);
    }
}

TEST_F(EngineSettings, LuminanceWeights)
{
    float r, g, b;
    // Weights are divided by their sum: 2, 1, 1 adds up to 4 and gives 0.5, 0.25, 0.25.
    MP_UI_SetLuminanzConvRGB(2, 1, 1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    MP_UI_SetLuminanzConv(4); // unknown type changes nothing
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    MP_UI_SetLuminanzConv(3);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(g, 0.587f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    // A sum of 0 cannot serve as divisor. A NaN weight would make r + g + b NaN and fail the
    // comparison.
    MP_UI_SetLuminanzConvRGB(0, 0, 0);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);

    // The options window's presets: type 1 shows 0.3333 for all three.
    r = g = b = -1;
    MP_UI_GetLuminanzConvFromType(1, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.3333f);
    MP_UI_GetLuminanzConvFromType(2, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    // Put back to -1, so that a write for the unknown type 9 would show.
    r = -1;
    MP_UI_GetLuminanzConvFromType(9, &r, &g, &b);
    EXPECT_EQ(r, -1.0f);
}

TEST_F(EngineSettings, EdgeProtectionAndProgress)
{
    // The mapping falls from 1.0 to 0.3 but is not linear, as a straight line would give 0.65 at
    // 0.5. The exponents are rounded to four decimals, hence the tolerance, while the slider value
    // must come back as it was set.
    struct
    {
        float slider, exponent;
    } cases[] = {{0.0f, 1.0f}, {0.5f, 0.4695f}, {1.0f, 0.3f}};
    for (auto c : cases) {
        MP_UI_SetTMEdgeProtectExponentBySliderValue(c.slider);
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), c.exponent, 1e-4);
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), c.slider);
    }

    // Progress only rises: 0.4 after 0.6 is ignored until a reset, and 3.0 is held to 1.0.
    MP_UI_SetGlobalCalculationProgress(0.6f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.4f);
    MP_UI_SetGlobalCalculationProgress(3.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
}

TEST_F(EngineSettings, DisplayPictureSize)
{
    struct Case
    {
        int w, h, modeBefore;
        unsigned ew, eh;
        int mode;
    };
    // When a picture is shrunk, the mode is the divisor: 16000 x 40000 with mode 4 gives 4000 x
    // 10000. The small 400 x 300 keeps the mode it finds, 7, without being divided, whereas 4000 x
    // 3000 sets it to 1.
    const Case cases[] = {
        {20000, 10000, 1, 10000, 5000, 2},
        {30000, 30000, 1, 15000, 15000, 2},
        {16000, 40000, 1, 4000, 10000, 4},
        {400, 300, 7, 400, 300, 7},
        {4000, 3000, 7, 4000, 3000, 1},
    };
    for (const Case& c : cases) {
        MP_UI_SetImageSizeMode(c.modeBefore);
        unsigned w = 0, h = 0;
        MP_UI_CalcImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), c.mode) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750), 0.25f);
}

TEST_F(EngineSettings, DerivedColours)
{
    // The result is a grey with the same byte in all three channels, held at black and white for
    // inputs too low or too high.
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(100), 0x353535);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(500), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetCheckerBoardColor(-5), 0);
    EXPECT_EQ(MP_UI_GetSliderIsChangedColor(), 0xC06A29);
    struct
    {
        int variant, expected;
    } lines[] = {{0, 0x474747}, {2, 0xD6D6D6}, {3, 0xFFFFFF}, {1, 0x8F8F8F}};
    for (auto l : lines)
        EXPECT_EQ(MP_UI_GetLineColor(l.variant), l.expected) << l.variant;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. The first flush
// sends older buffered text to the real output, the second moves the text of f into the capture
// before it is read.
std::string captureStdout(void (*f)())
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST_F(EngineSettings, AlignQualityLevelsAndTheirReport)
{
    // The report depends on this switch. Level 7 is reported as quality 1, and the size of 6 set
    // beforehand appears unchanged.
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAlignMTBSize(6);
    const std::string out = captureStdout([] { MP_UI_SetAlignQualityValues(7); });
    EXPECT_NE(out.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(out.find("MP_align_mtb_size              : 6\r\n"), std::string::npos);
    EXPECT_NE(out.find("-----------------------------------------"), std::string::npos);
    // Not printed: the multipass and the equal-lines values.
    EXPECT_EQ(out.find("maxpasses"), std::string::npos);
    EXPECT_EQ(out.find("equallines"), std::string::npos);

    // As unsigned, -1 is the largest value, so it has to be caught as too high, not as negative.
    const std::string neg = captureStdout([] { MP_UI_SetAlignQualityValues(static_cast<unsigned>(-1)); });
    EXPECT_NE(neg.find("Align Quality: 1\r\n"), std::string::npos);

    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_EQ(captureStdout([] { MP_UI_SetAlignQualityValues(4); }), "");
}

} // namespace
