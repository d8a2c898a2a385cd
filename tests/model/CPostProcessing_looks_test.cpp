// The mood and document looks: which kernels each slider side runs, with
// which values, layer combinations and progress, and that the engine's own
// kernels accept every record the looks build.
#include "model_test_app.h"
#include "progress/HDRProgressThread.h"
#include "recorded_call.h"
#include "recording_progress_window.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

using Names = std::vector<std::string>;
using Emotion = std::array<float, 7>;
using Documents = std::array<float, 10>;

// On the mood sliders 0.5 is neutral, and each side has its own list of kernels.
constexpr Emotion kNeutralEmotion = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
// Sliders 0 to 3 and 7 work in two directions and rest at 0.5. Sliders 4, 5, 6, 8 and 9 work in
// one direction and rest at 0.
constexpr Documents kNeutralDocuments = {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f};

// Runs the looks with a recording kernel runner. A test calls emotion() or documents() and then
// reads the kernel calls from recorded; progress messages land in log. Both helpers clear recorded
// first, so index 0 is the first kernel of the latest look.
class LooksTest : public ChainTest
{
protected:
    void SetUp() override
    {
        ChainTest::SetUp();
        HDRProgressThread::SetOptionReader([] { return 3; });
        HDRProgressThread::SetWindowFactory([this] { return std::make_unique<RecordingWindow>(log); });
        CPostProcessing::SetKernelRunner(RecordingRunner(recorded, picture, forward));
        picture = TestPicture(kW, kH);
    }
    void TearDown() override
    {
        // These hooks are static and the window factory holds a pointer to this fixture, so they
        // have to be cleared before the fixture goes away.
        HDRProgressThread::SetOptionReader(nullptr);
        HDRProgressThread::SetWindowFactory(nullptr);
        ChainTest::TearDown();
    }

    // Spreads the seven sliders over the arguments of ProcessEmotion. The picture is not renewed
    // between calls, so once kernels really run, a second call starts from the result of the
    // first.
    void emotion(const Emotion& e, bool quiet = false)
    {
        recorded.clear();
        chain.ProcessEmotion(kW, kH, quiet, picture.data(), {kW, kH}, e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    }
    // Passes false for quiet; the test of the title line needs both settings and therefore calls
    // ProcessDocuments itself.
    void documents(const Documents& d)
    {
        recorded.clear();
        chain.ProcessDocuments(kW, kH, false, picture.data(), {kW, kH}, d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                               d[7], d[8], d[9]);
    }
    Names names() const
    {
        // Keeps the order of the calls and repeated names, so comparing this list also checks the
        // sequence.
        Names out;
        for (const SRecordedCall& c : recorded)
            out.push_back(c.name);
        return out;
    }
    // The progress values one look reported in its category, inside a scope.
    std::vector<float> progressOf(unsigned category, const std::function<void()>& run)
    {
        log = {};
        {
            HDRProgressThread scope(3, 0);
            HDRProgressThread::OpenCategory(category, false);
            run();
            // Delivers posted events while the progress scope still exists. The log is read only
            // after the scope has ended.
            QCoreApplication::processEvents();
        }
        std::vector<float> out;
        // Messages from other categories are skipped, and so are those with a negative progress
        // value, which report no step.
        for (const SMessage& m : log.messages)
            if (m.category == category && m.progress >= 0.0f)
                out.push_back(m.progress);
        return out;
    }

    static constexpr int kW = 48;
    static constexpr int kH = 32;
    CPostProcessing chain;
    std::vector<unsigned short> picture;
    std::vector<SRecordedCall> recorded;
    RecordingWindow::Log log;
};

// Checks the two blocks that end a record's own parameters: blend mode and opacity in the given
// block, and an all-zero geometry in the block after it. With block 1, for example, the geometry
// is read from block 2. A failed geometry check leaves this helper but not the calling test.
void expectLayer(const SRecordedCall& c, int block, float blendMode, float opacity)
{
    EXPECT_FLOAT_EQ(c.p(block, 0), blendMode) << c.name;
    EXPECT_NEAR(c.p(block, 1), opacity, 1e-4) << c.name;
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
        ASSERT_EQ(c.p(block + 1, i), 0.0f) << c.name << " geometry entry " << i;
}

TEST_F(LooksTest, NeutralMoodRunsOnlyTheFinalKernelAndReportsEveryStep)
{
    const std::vector<float> progress = progressOf(20, [this] { emotion(kNeutralEmotion); });
    ASSERT_EQ(names(), Names{"MP_calcPixelWeighedBW"});
    const SRecordedCall& bw = recorded[0];
    EXPECT_FLOAT_EQ(bw.p(0), 0.0f);
    expectLayer(bw, 1, 0.0f, 100.0f);
    // Category -1 means that the kernel reports no progress of its own, so the steps counted below
    // come from the look.
    EXPECT_EQ(bw.category, -1);
    EXPECT_TRUE(bw.inPlace);
    // The steps go up in sixths. The sixth already reaches 1 and a further report repeats it,
    // which makes seven values. Sixths are not exact in binary, hence the tolerance.
    const std::vector<float> expected = {1.0f / 6, 1.0f / 3, 0.5f, 2.0f / 3, 5.0f / 6, 1.0f, 1.0f};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(progress[i], expected[i], 1e-6) << i;
}

TEST_F(LooksTest, EachMoodSliderSideRunsItsKernels)
{
    const struct
    {
        int slider;
        float value;
        Names kernels;
    } cases[] = {
        {0, 0.6f, {"MP_calcPixelColorPalette", "MP_calcPixelColorTemperature"}},
        {0, 0.4f, {"MP_calcPixelColorTemperature"}},
        {0, 0.5005f, {"MP_calcPixelColorPalette"}}, // a side, but too close to move the temperature
        {1, 0.2f, {"MP_calcPixelLocalContrast", "MP_calcPixelSoftRGBContrast", "MP_calcPixelCenterLight"}},
        {1, 0.8f, {"MP_calcPixelLocalContrast", "MP_calcPixelBleachBypass"}},
        {2, 0.2f, {"MP_calcPixelLocalContrast", "MP_calcPixelColorBalance"}},
        {2, 0.8f, {"MP_calcPixelGradationLagrange", "MP_calcPixelLocalContrast", "MP_calcPixelColorBalance"}},
        {3, 0.2f, {"MP_calcPixelBleachBypass", "MP_calcPixelGradationLagrange"}},
        {3, 0.8f, {"MP_calcPixelColorIntensity", "MP_calcPixelHistogramEqualize", "MP_calcPixelSoftRGBContrast"}},
        {4, 0.2f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelBasicTools", "MP_calcPixelColorIntensity",
          "MP_calcPixelColorBalance"}},
        {4, 0.8f,
         {"MP_calcPixelLocalContrast", "MP_calcPixelBasicTools", "MP_calcPixelColorBalance",
          "MP_calcPixelImageBloom"}},
        {5, 0.2f, {"MP_calcPixelImageSmooth", "MP_calcPixelSoftContrast", "MP_calcPixelCenterLight"}},
        {5, 0.8f, {"MP_calcPixelFocus", "MP_calcPixelVignette", "MP_calcPixelHistogramEqualize"}},
        {6, 0.2f, {"MP_calcPixelColorMix", "MP_calcPixelCenterLight"}},
        {6, 0.8f,
         {"MP_calcPixelSoftContrast", "MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast",
          "MP_calcPixelColorTemperature"}},
    };
    // Each case moves one slider and leaves the others neutral, so the recorded kernels belong to
    // that slider alone. The weighed black-and-white kernel ends every mood and is appended here.
    // The lists are compared in order and with repeats: slider 6 at 0.8 has to run the local
    // contrast twice.
    for (const auto& c : cases) {
        Emotion e = kNeutralEmotion;
        e[static_cast<size_t>(c.slider)] = c.value;
        emotion(e);
        Names expected = c.kernels;
        expected.push_back("MP_calcPixelWeighedBW");
        EXPECT_EQ(names(), expected) << "E" << c.slider << " = " << c.value;
        for (const SRecordedCall& call : recorded) {
            EXPECT_EQ(call.category, -1) << call.name;
            EXPECT_TRUE(call.inPlace) << call.name;
        }
    }
}

TEST_F(LooksTest, MoodValuesFollowTheSliderSide)
{
    // E0 upper: palette, then the temperature, whose geometry block (the
    // palette's fourth value before) is cleared while the fifth stays.
    emotion({0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // The strength u is the distance from neutral, doubled: (0.6 - 0.5) * 2 = 0.2. It runs from 0
    // at 0.5 to 1 at either end of the slider.
    const float u = 0.2f;
    const float palette[8] = {0.2f, 0.3f, 0.13f, -0.09f, -0.23f, -0.3f, -0.27f, -0.16f};
    // Each palette value has a block of its own, moved from 0.5 by its share of u: the first is
    // 0.5 + 0.2 * 0.2 = 0.54.
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(recorded[0].p(i), 0.5f + u * palette[i], 1e-6) << i;
    expectLayer(recorded[0], 8, 0.0f, 100.0f);
    EXPECT_NEAR(recorded[1].p(0), 0.35385185f + 0.0333f, 1e-6);
    expectCurve(recorded[1], 1, {1, 1, 1, 1, 1, 1});
    expectLayer(recorded[1], 2, 0.0f, 100.0f);
    // The temperature fills blocks 0 to 3 only. Block 4 still shows the palette's fifth value, 0.5
    // - 0.23 * 0.2 = 0.454, because one kernel's record is the starting point for the next.
    EXPECT_NEAR(recorded[1].p(4), 0.5f - 0.23f * u, 1e-6);
    // E0 lower: the temperature alone.
    emotion({0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // The same distance on the other side moves the temperature by the same amount, downwards.
    EXPECT_NEAR(recorded[0].p(0), 0.35385185f - 0.0333f, 1e-6);

    // E1 lower at u = 0.6: the centre light writes its values over the soft
    // contrast's curve block, whose other entries stay.
    emotion({0.5f, 0.2f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // 0.25 - 0.25 * 0.6 leaves 0.1 here.
    EXPECT_NEAR(recorded[0].p(1), 0.25f - 0.25f * 0.6f, 1e-6);
    expectCurve(recorded[0], 2, {0, 1, 1, 1, 1, 0});
    expectCurve(recorded[1], 2, {0, 1, 1, 1, 0.8f, 0});
    EXPECT_NEAR(recorded[1].p(1), 0.3f, 1e-6);
    const SRecordedCall& light = recorded[2];
    EXPECT_NEAR(light.p(0), 0.5f + 0.18f, 1e-6);
    EXPECT_NEAR(light.p(1), 0.5f - 0.18f, 1e-6);
    EXPECT_FLOAT_EQ(light.p(2, 0), 0.8f);
    // The curve above has 0.8 at index 4, and that value sits in entry 2 * 4 + 1 = 9. The centre
    // light overwrites entry 0 of this block but not this one.
    EXPECT_FLOAT_EQ(light.p(2, 9), 0.8f); // the soft contrast's curve point
    EXPECT_FLOAT_EQ(light.p(3, 0), 0.5f);
    EXPECT_FLOAT_EQ(light.p(3, 1), 0.5f);
    expectLayer(light, 4, 0.0f, 100.0f);

    // E2 upper at u = 1: the gradation curve.
    emotion({0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f});
    // The curve is symmetric about its middle: 0.08 and 0.92 add up to 1, and so do 0.34 and 0.66.
    expectCurve(recorded[0], 0, {0.0f, 0.08f, 0.34f, 0.66f, 0.92f, 1.0f});
    EXPECT_NEAR(recorded[2].p(0), 0.75f, 1e-6);

    // E5 upper at u = 0.5: focus and vignette at half opacity, a white
    // vignette colour in entries 2 to 4.
    emotion({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f});
    expectLayer(recorded[0], 3, 0.0f, 50.0f);
    const SRecordedCall& vignette = recorded[1];
    EXPECT_FLOAT_EQ(vignette.p(0), 0.43f);
    for (int i = 2; i <= 4; ++i)
        EXPECT_FLOAT_EQ(vignette.p(4, i), 1.0f) << i;
    expectLayer(vignette, 5, 0.0f, 50.0f);
    // The third kernel keeps full opacity, unlike the two before it, which run at 100 * u = 50.
    EXPECT_NEAR(recorded[2].p(0), 0.25f, 1e-6);
    expectLayer(recorded[2], 1, 0.0f, 100.0f);

    // E6 lower at u = 1: the colour mix with its warm colour.
    emotion({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f});
    EXPECT_NEAR(recorded[0].p(0), 0.9f, 1e-6);
    // Colour parts sit in entries 2 to 4 of their block, as they do for the vignette.
    EXPECT_NEAR(recorded[0].p(1, 2), 229.0f / 255.0f, 1e-6);
    EXPECT_NEAR(recorded[0].p(1, 3), 178.0f / 255.0f, 1e-6);
    EXPECT_NEAR(recorded[0].p(1, 4), 108.0f / 255.0f, 1e-6);
    expectLayer(recorded[0], 2, 0.0f, 100.0f);
    EXPECT_NEAR(recorded[1].p(1), 0.25f, 1e-6);
}

TEST_F(LooksTest, TheTitleLineIsLeftOutWhenQuietOrAnimated)
{
    const struct
    {
        bool quiet;
        int animMode;
        bool printed;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 1, false}};
    // Both looks run inside one capture, so the expected text also fixes their order. A neutral
    // setting is enough, since the title does not depend on a slider being moved.
    for (const auto& c : cases) {
        MP_UI_SetAnimMode(c.animMode);
        testing::internal::CaptureStdout();
        emotion(kNeutralEmotion, c.quiet);
        chain.ProcessDocuments(kW, kH, c.quiet, picture.data(), {kW, kH}, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0.5f, 0,
                               0);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string expected =
            c.printed ? "Emotions --------------------------------------------------------\n"
                        "Documents --------------------------------------------------------\n"
                      : "";
        EXPECT_EQ(out, expected) << c.quiet << " " << c.animMode;
    }
    // The animation mode is engine state that outlives this test, so it goes back to 0.
    MP_UI_SetAnimMode(0);
}

TEST_F(LooksTest, NeutralDocumentsRunNothingButReportEveryStep)
{
    const std::vector<float> progress = progressOf(21, [this] { documents(kNeutralDocuments); });
    // Unlike the mood, the document look has no closing kernel, so neutral sliders leave the
    // record empty.
    EXPECT_TRUE(recorded.empty());
    // The steps are eighths and begin with 0. Eighths are exact in a float, so the lists can be
    // compared without a tolerance.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}));
}

TEST_F(LooksTest, EachDocumentSliderRunsItsStep)
{
    // One expected kernel call: p0 is the first entry of block 0, and layerBlock is where blend
    // mode and opacity sit, with the geometry block behind it.
    struct SExpected
    {
        const char* name;
        int category;
        float p0;
        int layerBlock;
        float blendMode;
        float opacity;
    };
    const struct
    {
        int slider;
        float value;
        // An empty list means that the slider is too close to neutral to run its step, as with
        // 0.5009. Slider 3 expects p0 = 0.5 because it shares the perspective kernel with slider
        // 1, whose neutral value fills block 0. For slider 7 the side picks the kernel and the
        // distance sets the opacity: 0.25 away gives 50 and 0.5 away gives 100.
        std::vector<SExpected> calls;
    } cases[] = {
        {0, 0.7f, {{"MP_calcPixelHorizon", 21, 0.7f, 3, 0, 100}}},
        {0, 0.5009f, {}},
        {1, 0.3f, {{"MP_calcPixelPerspective", 21, 0.3f, 4, 0, 100}}},
        {3, 0.8f, {{"MP_calcPixelPerspective", 21, 0.5f, 4, 0, 100}}},
        {4, 0.5f,
         {{"MP_calcPixelDeNoiseLumHD", 21, 0.4f, 3, 0, 100},
          {"MP_calcPixelLocalContrast", -1, 0.15f, 3, 0, 100},
          {"MP_calcPixelLocalContrast", -1, 0.4f, 3, 0, 100}}},
        {5, 0.6f, {{"MP_calcPixelLocalWhitebalance", -1, 0.5f, 2, 0, 100}}},
        {6, 1.0f, {{"MP_calcPixelGradationLagrange", -1, 0.0f, 1, 0, 100}}},
        {7, 0.75f, {{"MP_calcPixelErode", -1, 0.112f, 3, 0, 50}}},
        {7, 0.25f, {{"MP_calcPixelDilate", -1, 0.112f, 3, 0, 50}}},
        {7, 0.0f, {{"MP_calcPixelDilate", -1, 0.112f, 3, 0, 100}}},
        {8, 0.4f, {{"MP_calcPixelLocalContrast", -1, 0.25f, 3, 6, 100}}},
        {9, 0.3f, {{"MP_calcPixelHDLumSharpen", 12, 0.3f, 3, 6, 100}}},
    };
    for (const auto& c : cases) {
        Documents d = kNeutralDocuments;
        d[static_cast<size_t>(c.slider)] = c.value;
        documents(d);
        // The count has to match before recorded is indexed by the expected calls.
        ASSERT_EQ(recorded.size(), c.calls.size()) << "D" << c.slider << " = " << c.value;
        for (size_t i = 0; i < c.calls.size(); ++i) {
            const SExpected& x = c.calls[i];
            const SRecordedCall& r = recorded[i];
            EXPECT_EQ(r.name, x.name) << "D" << c.slider;
            EXPECT_EQ(r.category, x.category) << r.name;
            EXPECT_FLOAT_EQ(r.start, 0.0f) << r.name;
            // A kernel with a category covers the whole progress range from 0 to 1. One that runs
            // with category -1 gets a range of 0.
            EXPECT_FLOAT_EQ(r.range, x.category < 0 ? 0.0f : 1.0f) << r.name;
            EXPECT_NEAR(r.p(0), x.p0, 1e-6) << r.name;
            expectLayer(r, x.layerBlock, x.blendMode, x.opacity);
        }
    }

    // The shared values of the steps with more than one control.
    documents({0.5f, 0.2f, 0.9f, 0.1f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
    // Sliders 1, 2 and 3 are all moved, yet there is one perspective call that carries them
    // together.
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_NEAR(recorded[0].p(1), 0.9f, 1e-6);
    // Slider 3 is passed as its distance from neutral, 0.1 - 0.5 = -0.4, while slider 2 above goes
    // in unchanged.
    EXPECT_NEAR(recorded[0].p(2), -0.4f, 1e-6);
    EXPECT_FLOAT_EQ(recorded[0].p(3, 0), 0.5f);
    EXPECT_FLOAT_EQ(recorded[0].p(3, 1), 0.5f);
    documents({0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f});
    ASSERT_EQ(recorded.size(), 1u);
    // At 0.5 the inner points move away from the straight line, to 0.11 and 0.3 below the middle
    // and 0.7 and 0.89 above it.
    expectCurve(recorded[0], 0, {0.0f, 0.2f - 0.09f, 0.4f - 0.1f, 0.6f + 0.1f, 0.8f + 0.09f, 1.0f});
    documents({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_NEAR(recorded[1].p(1), 0.125f, 1e-6);
    expectCurve(recorded[2], 2, {1, 1, 1, 1, 1, 1});
}

// Every record the looks build runs through the engine's own kernels on a
// real picture and changes it.
TEST_F(LooksTest, TheEnginesKernelsRunEveryLook)
{
    forward = true;
    // Kernels work in place on picture, so the comparison further down needs a copy taken
    // beforehand.
    const std::vector<unsigned short> before = picture;
    for (float side : {0.1f, 0.9f}) {
        emotion({side, side, side, side, side, side, side});
        // A lower bound that both sides exceed: the lists of EachMoodSliderSideRunsItsKernels add
        // up to 18 calls for the lower side and 22 for the upper, closing kernel included.
        EXPECT_GE(recorded.size(), 14u);
        for (const SRecordedCall& c : recorded)
            EXPECT_EQ(c.result, 0) << c.name << " at " << side;
    }
    // This stands between the two loops, so the change it finds comes from the mood runs.
    EXPECT_NE(picture, before);
    // One value on each side of 0.5, so that both dilate and erode run.
    for (float d7 : {0.2f, 0.8f}) {
        documents({0.45f, 0.55f, 0.45f, 0.55f, 0.5f, 0.5f, 0.5f, d7, 0.5f, 0.5f});
        // Horizon 1, perspective 1, the three kernels of slider 4, and one each for sliders 5 to 9
        // make ten.
        EXPECT_EQ(recorded.size(), 10u);
        for (const SRecordedCall& c : recorded)
            EXPECT_EQ(c.result, 0) << c.name << " at D7 " << d7;
    }
}

} // namespace
