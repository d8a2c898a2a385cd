// The optimiser passes on a small fixture picture: which kernels they run, in
// which order, with which values and progress ranges, and what they show in
// the dock. Trends of +1 or -1 pin every strength to 1 or 0, so the values
// are known without restating the estimates.
#include "MP_dispatch.h"
#include "model_test_app.h"
#include "recorded_call.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Plays both roles the chain asks for, the source of the dock state and the display for estimates,
// so one object feeds the passes and catches what they report.
class OptimizerHost : public IPostProcessingHost, public IOptimizerDisplay
{
public:
    // Hands out a copy, so a test changes `state` and the chain sees the change the next time it
    // asks.
    SPostProcessingDockState DockState() const override { return state; }
    void SetOptimizeSliderValueF(EOptimizer o, float v) override { shown.push_back({o, v}); }

    SPostProcessingDockState state;
    // One entry for each slider update in call order, which lets the tests check the sequence of
    // the estimates as well as their values.
    std::vector<std::pair<EOptimizer, float>> shown;
};

// Drives the two passes directly on a small picture with a recording kernel runner. A test edits
// the dock state through optimizer(), calls pass1() or pass2(), then reads the kernel calls from
// `recorded` and the displayed estimates from `host.shown`. Both lists grow across passes, so a
// test that runs several passes clears them in between.
class OptimizerPassTest : public ChainTest
{
protected:
    void SetUp() override
    {
        ChainTest::SetUp();
        state().bDockExists = true;
        CPostProcessing::SetHost(&host);
        CPostProcessing::SetOptimizerDisplay(&host);
        CPostProcessing::SetKernelRunner(RecordingRunner(recorded, picture, noForward));
        picture = TestPicture(kW, kH);
    }

    // The host is a member of this fixture and dies with it, so the display pointer registered in
    // SetUp is withdrawn first.
    void TearDown() override
    {
        CPostProcessing::SetOptimizerDisplay(nullptr);
        ChainTest::TearDown();
    }

    // Returns a reference into the host's state, so that assignments in a test reach the passes.
    SOptimizerDockState& optimizer() { return host.state.optimizer; }
    SPostProcessingDockState& state() { return host.state; }

    // All trends at `trend`, the given corrections on.
    void switchOn(std::initializer_list<EOptimizer> on, float trend)
    {
        // Corrections are added to those already on. Nothing is switched off here, so a test that
        // wants one off again clears its flag itself.
        for (EOptimizer o : on)
            optimizer().abActive[o] = true;
        // Every trend is set, also those of corrections that stay off.
        for (float& t : optimizer().afTrend)
            t = trend;
    }

    // The buffer is the fixture picture of kW x kH whatever the arguments say. fullW and fullH
    // state the size of the full picture it stands for, so large pictures can be tested without
    // allocating them.
    void pass1(unsigned fullW = kW, unsigned fullH = kH)
    {
        chain.ProcessOptimizerPass1(fullW, fullH, false, picture.data(), {kW, kH});
    }
    void pass2(unsigned fullW = kW, unsigned fullH = kH)
    {
        chain.ProcessOptimizerPass2(fullW, fullH, false, picture.data(), {kW, kH});
    }
    // Kernel names in the order they were run, repeats included, for comparison with a whole
    // expected sequence.
    std::vector<std::string> kernels() const
    {
        std::vector<std::string> out;
        for (const auto& c : recorded)
            out.push_back(c.name);
        return out;
    }
    // Finds the first recorded call of that name. A missing name is reported as a failure and the
    // first record is returned instead, so at least one call must have been recorded.
    const SRecordedCall& call(const char* name) const
    {
        for (const auto& c : recorded)
            if (c.name == name)
                return c;
        ADD_FAILURE() << name << " not called";
        return recorded.front();
    }

    static constexpr int kW = 120;
    static constexpr int kH = 80;
    OptimizerHost host;
    CPostProcessing chain;
    std::vector<unsigned short> picture;
    std::vector<SRecordedCall> recorded;
    const bool noForward = false;
};

// Goes through the conditions that hold the denoise pass back: the correction off, preview
// generation, animation mode and the preview argument.
TEST_F(OptimizerPassTest, DenoisePassRunsOnlyWhenSwitchedOnAndNotWhilePreviewsAreMade)
{
    pass1();
    EXPECT_TRUE(recorded.empty());

    switchOn({eOptimizerDeNoise}, 0.0f);
    MP_UI_SetShowPreviewGenerationMode(1);
    pass1();
    // Each mode is reset before the next is tried, so each has to stop the pass on its own.
    MP_UI_SetShowPreviewGenerationMode(0);
    MP_UI_SetAnimMode(1);
    pass1();
    MP_UI_SetAnimMode(0);
    // The third argument is true here, while pass1() passes false.
    chain.ProcessOptimizerPass1(kW, kH, true, picture.data(), {kW, kH});
    EXPECT_TRUE(recorded.empty());
    // A pass that is held back shows no estimate either.
    EXPECT_TRUE(host.shown.empty());

    // Pass 2's corrections do not start pass 1.
    optimizer().abActive[eOptimizerDeNoise] = false;
    switchOn({eOptimizerGamma, eOptimizerSharpen}, 0.0f);
    pass1();
    EXPECT_TRUE(recorded.empty());
}

// The strength d is the estimate e plus the trend, clamped to 0..1. The dock receives e without
// the trend, while the kernels receive values derived from d.
TEST_F(OptimizerPassTest, DenoisePassShowsItsEstimateAndAppliesItWithTheTrend)
{
    switchOn({eOptimizerDeNoise}, 0.1f);
    optimizer().fOpacity = 0.6f;
    pass1();
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds"}));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, eOptimizerDeNoise);
    // The estimate depends on the picture, so it is taken from the dock and the expected kernel
    // values are computed from it.
    const float e = host.shown[0].second;
    EXPECT_GT(e, 0.0f); // the fixture is textured
    EXPECT_LE(e, 1.0f);
    const float d = std::clamp(e + 0.1f, 0.0f, 1.0f);

    const SRecordedCall& dn = recorded[0];
    // The denoise kernel takes the square of the strength. With e = 0.4 and a trend of 0.1, d is
    // 0.5 and the value is 0.25.
    EXPECT_NEAR(dn.p(0), d * d, 1e-6);
    EXPECT_FLOAT_EQ(dn.p(1), 0.112f);
    // The opacity of 0.6 goes into the curve at every sampled point, while the upper value of
    // parameter 3 stays at 100.
    expectCurve(dn, 2, {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f});
    EXPECT_EQ(dn.p(3, 0), 0.0f);
    EXPECT_EQ(dn.p(3, 1), 100.0f);
    const SRecordedCall& cc = recorded[1];
    EXPECT_FLOAT_EQ(cc.p(0), 0.05f);
    // The fourth root of d * d is the square root of d, so d = 0.5 gives about 0.707.
    EXPECT_NEAR(cc.p(1), std::pow(d * d, 0.25f), 1e-6);
    expectCurve(cc, 2, {0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f});
    // Both kernels report the whole range from 0 to 1 under the same category. They do not split
    // the progress as the steps of pass 2 do.
    for (const auto& c : recorded) {
        EXPECT_EQ(c.category, 12);
        EXPECT_EQ(c.start, 0.0f);
        EXPECT_EQ(c.range, 1.0f);
        EXPECT_TRUE(c.inPlace);
        EXPECT_EQ(c.params->loopstep, MP_UI_GetLoopstep());
        EXPECT_FLOAT_EQ(c.params->previewscalingfactor, 1.0f);
    }

    // In batch mode the dock is not touched, the kernels run all the same.
    host.shown.clear();
    recorded.clear();
    MP_UI_SetIsBatchMode(1);
    pass1();
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(recorded.size(), 2u);
}

TEST_F(OptimizerPassTest, TinyPictureGivesAFiniteDenoiseStrength)
{
    // Too small for the noise estimate's normaliser: the estimate is 0, so
    // the strength is the trend alone and never NaN.
    for (const QSize size : {QSize(4, 4), QSize(1, 1), QSize(7, 30)}) {
        recorded.clear();
        host.shown.clear();
        switchOn({eOptimizerDeNoise}, 0.3f);
        std::vector<unsigned short> tiny = TestPicture(size.width(), size.height());
        // The full size is large while the buffer is tiny, so the estimate has to cope with the
        // buffer it is given.
        chain.ProcessOptimizerPass1(4000, 3000, false, tiny.data(), size);
        ASSERT_EQ(recorded.size(), 2u);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].second, 0.0f);
        // With an estimate of 0 the strength is the trend of 0.3, and its square is 0.09.
        EXPECT_NEAR(recorded[0].p(0), 0.09f, 1e-6);
        EXPECT_TRUE(std::isfinite(recorded[1].p(1)));
    }
}

// Gamma, contrast, zarod and sharpen divide one progress bar in the proportions 0.1, 0.2, 0.1 and
// 0.6. Each step starts where the ranges before it end, so sharpening starts at 0.1 + 0.2 + 0.1 =
// 0.4.
TEST_F(OptimizerPassTest, AllFourCorrectionsShareTheProgressInOrder)
{
    switchOn({eOptimizerGamma, eOptimizerContrast, eOptimizerZarod, eOptimizerSharpen}, 1.0f);
    optimizer().fOpacity = 0.5f;
    pass2();
    // Four corrections give five kernel calls, because gamma runs the black/white point before its
    // tone kernel.
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelBasicTools",
                                                   "MP_calcPixelLocalContrast", "MP_calcPixelColorVibrance",
                                                   "MP_calcPixelMaskHDLumSharpen"}));
    const SRecordedCall& bw = recorded[0];
    EXPECT_EQ(bw.category, -1); // reports no progress
    EXPECT_EQ(bw.p(0, 0), 0.0f);
    // The opacity of 0.5 arrives here as 50 on a scale of 0 to 100.
    EXPECT_EQ(bw.p(0, 1), 50.0f);
    const float starts[] = {0.0f, 0.1f, 0.3f, 0.4f};
    const float ranges[] = {0.1f, 0.2f, 0.1f, 0.6f};
    for (int i = 0; i < 4; ++i) {
        // The index is shifted by one to skip the black/white point, which has no share of the
        // progress.
        EXPECT_EQ(recorded[1 + i].category, 13);
        EXPECT_NEAR(recorded[1 + i].start, starts[i], 1e-6) << i;
        EXPECT_NEAR(recorded[1 + i].range, ranges[i], 1e-6) << i;
    }
    // Estimates shown in step order, each within 0..1.
    ASSERT_EQ(host.shown.size(), 4u);
    const EOptimizer order[] = {eOptimizerGamma, eOptimizerContrast, eOptimizerZarod, eOptimizerSharpen};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(host.shown[i].first, order[i]);
        EXPECT_GE(host.shown[i].second, 0.0f);
        EXPECT_LE(host.shown[i].second, 1.0f);
    }

    // Trend +1: t = k = d = 1, b = 0.8.
    const SRecordedCall& tone = recorded[1];
    EXPECT_EQ(tone.p(0), 0.5f);
    EXPECT_EQ(tone.p(1), 0.5f);
    // At t = 1 the gamma is 0.7^1.07, about 0.683. That is above 0.5, which is why BasicTools runs
    // and not the dynamic luminance.
    EXPECT_NEAR(tone.p(2), std::pow(0.7f, 1.07f), 1e-6);
    // The curve peaks at the opacity of 0.5 and falls to 0 at both ends, in contrast to the flat
    // curves of vibrance and sharpening below.
    expectCurve(tone, 3, {0.0f, 0.4f, 0.5f, 0.5f, 0.4f, 0.0f});
    EXPECT_EQ(tone.p(4, 1), 100.0f);
    const SRecordedCall& lc = recorded[2];
    EXPECT_NEAR(lc.p(1), 1.0f, 1e-6);
    expectCurve(lc, 2, {0.0f, 0.345f, 0.475f, 0.475f, 0.345f, 0.0f});
    EXPECT_NEAR(recorded[3].p(0), 0.8f, 1e-6);
    expectCurve(recorded[3], 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    const SRecordedCall& sh = recorded[4];
    const float values[] = {1.0f, 0.112f, 0.75f, 0.1f, 0.5f, 0.0f, 0.0f};
    for (int k = 0; k < 7; ++k)
        EXPECT_FLOAT_EQ(sh.p(k), values[k]) << k;
    expectCurve(sh, 7, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(sh.p(8, 1), 100.0f);
    // The tone step measured the luminance range of the buffer.
    EXPECT_GT(sh.params->lummax, sh.params->lummin);
}

// A step that runs alone gets the full bar: sharpening has 0.6 of it beside the other three, and
// 1.0 here.
TEST_F(OptimizerPassTest, OnlySharpnessTakesTheWholeProgressAndNothingOnRunsNothing)
{
    pass2();
    EXPECT_TRUE(recorded.empty());

    switchOn({eOptimizerSharpen}, 0.0f);
    pass2();
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelMaskHDLumSharpen"}));
    EXPECT_EQ(recorded[0].start, 0.0f);
    EXPECT_EQ(recorded[0].range, 1.0f);

    // No sharpening in an animation run.
    recorded.clear();
    // The sharpen correction is still on from above, so the empty record comes from the mode.
    MP_UI_SetAnimMode(1);
    pass2();
    EXPECT_TRUE(recorded.empty());
}

TEST_F(OptimizerPassTest, ToneSwitchesKernelAtHalfTheGamma)
{
    // t = 0: G = 0.3^1.07 < 0.5 runs the dynamic luminance with opacity S.
    switchOn({eOptimizerGamma}, -1.0f);
    optimizer().fOpacity = 0.8f;
    pass2();
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelautomaticbwpoint", "MP_calcPixelDynamicLuminance"}));
    const float G = std::pow(0.3f, 1.07f);
    // Stretches the gamma around 0.5. G is about 0.276, so the expected value is (0.276 - 0.5) * 2
    // + 0.5, about 0.05.
    EXPECT_NEAR(recorded[1].p(0), (G - 0.5f) * 2.0f + 0.5f, 1e-6);
    EXPECT_EQ(recorded[1].p(1), 0.0f);
    // The opacity of 0.8 becomes the upper value 80 of the range parameter.
    EXPECT_NEAR(recorded[1].p(2, 1), 80.0f, 1e-4);
}

// Table test over the picture types. Each row gives the kernels after the black/white point and
// the values that differ by type; a negative number marks a step that type does not run.
TEST_F(OptimizerPassTest, EveryTypeRunsItsOwnKernelsAndValues)
{
    // Trends +1 (t = k = 1, b = 0.8); the buffer stands for a 36-megapixel
    // picture, so M = 1.
    struct Case
    {
        int type;
        std::vector<std::string> kernels; // after the black/white point
        float toneValue;                  // p[2][0] of BasicTools, or p[0][0] of DynamicLuminance
        float light, shadow;              // LightShadow p[2][0], p[3][0]; < 0: none
        float radius, strength;           // LocalContrast; < 0: none
        float softDetail;                 // SoftDetail p[1][0]; < 0: none
        float vibrance;
        float temperature;                // < 0: none
        // The progress category of the temperature step, 13 or -1. Compared just for rows with a
        // temperature.
        int temperatureCategory;
    };
    const float G = std::pow(0.7f, 1.07f);
    // Same stretching around 0.5 as in ToneSwitchesKernelAtHalfTheGamma, needed for the row that
    // runs the dynamic luminance.
    auto dyn = [](float g) { return (g - 0.5f) * 2.0f + 0.5f; };
    const std::string BT = "MP_calcPixelBasicTools", DL = "MP_calcPixelDynamicLuminance",
                      LS = "MP_calcPixelLightShadow", LC = "MP_calcPixelLocalContrast", SD = "MP_calcPixelSoftDetail",
                      CV = "MP_calcPixelColorVibrance", CT = "MP_calcPixelColorTemperature";
    const float b = 0.8f;
    // Types 10 and 11 lie on either side of the kernel switch. G is about 0.683; raised to 2.09 it
    // is about 0.450 and selects the dynamic luminance, raised to 1.8 it is about 0.503 and stays
    // with BasicTools.
    const Case cases[] = {
        {0, {BT, LC, CV}, G, -1, -1, 1.0f, 1.0f, -1, b, -1, 0},
        {1, {BT, LC, CV, CT}, std::pow(G, 1.1f), -1, -1, 1.0f, 1.0f, -1, b, 0.35385185f - 0.2f * b, 13},
        {2, {BT, LC, CV, CT}, std::pow(G, 0.95f), -1, -1, 1.0f, 1.0f, -1, b, 0.35385185f + 0.4f * b, -1},
        {3, {BT, LC, CV}, G, -1, -1, 0.2f, 0.25f, -1, std::pow(b, 1.2f), -1, 0},
        {4, {BT, LS, LC, SD, CV}, std::pow(G, 0.75f), 0.1f, 0.4f, 0.75f, 1.0f, 0.75f, std::pow(b, 1.1f), -1, 0},
        {5, {BT, SD, CV}, std::pow(G, 1.1f), -1, -1, -1, -1, 1.0f, std::pow(b, 0.9f), -1, 0},
        {6, {BT, LS, LC, SD, CV}, G, 0.6f, 0.4f, 1.0f, 1.0f, 1.0f, std::pow(b, 0.83f), -1, 0},
        {7, {BT, LC, CV}, std::pow(G, 0.9f), -1, -1, 0.8f, 0.4f, -1, b * b, -1, 0},
        {8, {BT, LC, CV}, std::pow(G, 0.9f), -1, -1, 1.0f, 1.0f, -1, std::pow(b, 0.65f), -1, 0},
        {9, {BT, LS, LC, CV}, std::pow(G, 0.4f), 0.75f, 0.5f, 0.3f, 0.4f, -1, 0.5f * std::pow(b, 2.5f), -1, 0},
        {10, {DL, LS, LC, CV}, dyn(std::pow(G, 2.09f)), 0.5f, 0.1f, 1.0f, 0.4f, -1, std::pow(b, 1.5f), -1, 0},
        {11, {BT, LS, LC, CV}, std::pow(G, 1.8f), 0.5f, 0.1f, 1.0f, 0.4f, -1, std::pow(b, 0.75f), -1, 0},
        {12, {BT, LC, CV}, G, -1, -1, 1.0f, 1.0f, -1, b, -1, 0}, // outside the list: as type 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        recorded.clear();
        switchOn({eOptimizerGamma, eOptimizerContrast, eOptimizerZarod}, 1.0f);
        optimizer().iType = c.type;
        pass2(7348, 4898);
        std::vector<std::string> expected = {"MP_calcPixelautomaticbwpoint"};
        expected.insert(expected.end(), c.kernels.begin(), c.kernels.end());
        // An ASSERT, because the checks below index `recorded` and look kernels up by name. A
        // wrong sequence ends the test at this row.
        ASSERT_EQ(kernels(), expected);
        const SRecordedCall& tone = recorded[1];
        // The tone value sits at a different parameter in each of the two kernels: 2 in
        // BasicTools, 0 in the dynamic luminance.
        EXPECT_NEAR(tone.name == BT ? tone.p(2) : tone.p(0), c.toneValue, 1e-5);
        // The lookups stay inside the condition because call() reports a failure for a kernel that
        // did not run.
        if (c.light >= 0) {
            EXPECT_EQ(call("MP_calcPixelLightShadow").p(0), 1.0f);
            EXPECT_NEAR(call("MP_calcPixelLightShadow").p(2), c.light, 1e-6);
            EXPECT_NEAR(call("MP_calcPixelLightShadow").p(3), c.shadow, 1e-6);
        }
        if (c.radius >= 0) {
            EXPECT_NEAR(call("MP_calcPixelLocalContrast").p(0), c.radius, 1e-4);
            EXPECT_NEAR(call("MP_calcPixelLocalContrast").p(1), c.strength, 1e-6);
        }
        if (c.softDetail >= 0) {
            EXPECT_EQ(call("MP_calcPixelSoftDetail").p(0), 0.5f);
            EXPECT_NEAR(call("MP_calcPixelSoftDetail").p(1), c.softDetail, 1e-6);
            // The soft detail curve falls steadily from 1 to 0 and is the same for each type that
            // runs the kernel.
            expectCurve(call("MP_calcPixelSoftDetail"), 2, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
        }
        EXPECT_NEAR(call("MP_calcPixelColorVibrance").p(0), c.vibrance, 1e-6);
        if (c.temperature >= 0) {
            EXPECT_NEAR(call("MP_calcPixelColorTemperature").p(0), c.temperature, 1e-6);
            EXPECT_EQ(call("MP_calcPixelColorTemperature").category, c.temperatureCategory);
        }
    }
}

TEST_F(OptimizerPassTest, LocalContrastRadiusFollowsThePictureSize)
{
    // Radius 0.8 M + 0.2 with M the full size relative to 18 MP, at most 1.
    const struct
    {
        // 3674 x 2449 is about 9 million pixels, so M is near 0.5 and the radius 0.8 * 0.5 + 0.2 =
        // 0.6. The two larger sizes both end at the upper limit of 1.
        unsigned w, h;
        float radius;
    } cases[] = {{7348, 4898, 1.0f}, {3674, 2449, 0.6f}, {12000, 8000, 1.0f}};
    for (const auto& c : cases) {
        recorded.clear();
        switchOn({eOptimizerContrast}, 0.0f);
        pass2(c.w, c.h);
        ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelLocalContrast"}));
        // The tolerance is wide because the sizes only come close to round megapixel counts.
        EXPECT_NEAR(recorded[0].p(0), c.radius, 2e-3) << c.w;
        EXPECT_NEAR(recorded[0].start, 0.0f, 1e-6);
        EXPECT_NEAR(recorded[0].range, 1.0f, 1e-6);
    }
}

// Process() puts pass 1 before the chain's own operators and pass 2 after them, so denoising sees
// the untouched buffer and sharpening the finished one.
TEST_F(OptimizerPassTest, ChainRunsThePassesAroundItsOperatorsAtFullSizeOnly)
{
    switchOn({eOptimizerDeNoise, eOptimizerSharpen}, 0.0f);
    chain.m_veOperators.push_back(CatalogueOperator("MP_calcPixelSoftContrast"));
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {kW, kH}, {0, 0}, false));
    chain.Process(kW, kH, false);
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds",
                                                   "MP_calcPixelSoftContrast", "MP_calcPixelMaskHDLumSharpen"}));

    // The structure display and thumbnails run the operators alone.
    recorded.clear();
    chain.m_bShowStructure = true;
    chain.Process(kW, kH, false);
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelSoftContrast"}));
    recorded.clear();
    // Structure display goes off again, so the preview run below is the sole reason for the passes
    // to stay away.
    chain.m_bShowStructure = false;
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), {kW, kH}, {40, 40}, true));
    chain.Process(kW, kH, true);
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelSoftContrast"}));
}

TEST_F(OptimizerPassTest, RealKernelsChangeThePictureAndKeepItFinite)
{
    // With the engine's kernels: the built ones change the picture, those not
    // built yet leave it, and nothing fails the chain.
    CPostProcessing::SetKernelRunner(nullptr);
    switchOn({eOptimizerDeNoise, eOptimizerGamma, eOptimizerContrast, eOptimizerZarod, eOptimizerSharpen}, 0.2f);
    const std::vector<unsigned short> before = picture;
    pass1();
    pass2();
    EXPECT_NE(picture, before);
    // One estimate from pass 1 and four from pass 2.
    ASSERT_EQ(host.shown.size(), 5u);
    for (const auto& s : host.shown) {
        EXPECT_TRUE(std::isfinite(s.second)) << s.first;
        EXPECT_GE(s.second, 0.0f) << s.first;
        EXPECT_LE(s.second, 1.0f) << s.first;
    }
}

// Runs pass 2 twice from the same picture, first without the dynamic luminance driver and then
// with it. The two results differ just if that kernel changes pixels itself.
TEST_F(OptimizerPassTest, ToneStepRunsTheDynamicLuminanceKernel)
{
    // G < 0.5 with the engine's kernels: the dynamic luminance is built and
    // changes the picture beyond the point step that precedes it.
    CPostProcessing::SetKernelRunner(nullptr);
    switchOn({eOptimizerGamma}, -1.0f);
    const std::vector<unsigned short> before = picture;
    // Setting a null driver returns the previous one, which is kept to be put back. The ASSERT
    // below makes sure there was one to remove.
    const MP_KernelDriver driver = MP_SetKernelDriverForTest("MP_calcPixelDynamicLuminance", nullptr);
    ASSERT_NE(driver, nullptr);
    pass2();
    const std::vector<unsigned short> pointsOnly = picture;
    // The driver has to be back before the second run, and later tests need it as well.
    MP_SetKernelDriverForTest("MP_calcPixelDynamicLuminance", driver);
    // The first run changed the buffer, so the second starts again from the saved copy.
    picture = before;
    pass2();
    EXPECT_NE(picture, pointsOnly);
}

} // namespace

namespace {

TEST_F(OptimizerPassTest, SharpnessStepRunsTheMaskedSharpener)
{
    // With the engine's kernels the sharpness step changes the picture; with
    // the masked sharpener switched off it leaves the picture as it was.
    CPostProcessing::SetKernelRunner(nullptr);
    // A trend of +1 pins the strength to 1, so the result does not hang on the estimate for this
    // picture.
    switchOn({eOptimizerSharpen}, 1.0f);
    const std::vector<unsigned short> before = picture;
    pass2();
    EXPECT_NE(picture, before);

    picture = before;
    const MP_KernelDriver driver = MP_SetKernelDriverForTest("MP_calcPixelMaskHDLumSharpen", nullptr);
    ASSERT_NE(driver, nullptr);
    pass2();
    // Restored before the comparison, so a failed check does not leave the kernel switched off for
    // other tests.
    MP_SetKernelDriverForTest("MP_calcPixelMaskHDLumSharpen", driver);
    // Exact equality shows that nothing else in the sharpness step writes to the picture.
    EXPECT_EQ(picture, before);
}

} // namespace
