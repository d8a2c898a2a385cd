/*
 * Tests the photo style kernels at two levels. The RecordedStyles tests swap the step kernels in
 * the dispatcher for recording drivers, run a style on a small picture and hold the calls gathered
 * in g_calls against a hand-written list of steps, buffers and values; they also make a chosen
 * step fail. The Styles tests leave the real steps in place and judge pixels: the common contract,
 * a hue shift worked out by formula, and the edge cases of the time of day and its mask curve. The
 * recording tests share the globals g_calls and g_failAt, which have to be reset before a run, or
 * call counts and the failing index refer to an earlier one.
 */
#include "MP_calc_fotostyle.h"
#include "MP_dispatch.h"
#include "fx_contract_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A recording dispatcher: every step kernel is replaced by a driver that
// notes its name, its record and its buffers, copies its source into its
// destination and fails when told to.

constexpr const char* kStepKernels[] = {
    "MP_calcPixelLocalContrast",  "MP_calcPixelDynamicLuminance", "MP_calcPixelColorFilter",
    "MP_calcPixelImageBloom",     "MP_calcPixelAddGrain",         "MP_calcPixelGradationLagrange",
    "MP_calcPixelSepia",          "MP_calcPixelBleachBypass",     "MP_calcPixelEnhance",
    "MP_calcPixelSharpen",        "MP_calcPixelDeNoiseAverage",   "MP_calcPixelCenterLight",
    "MP_calcPixelBasicTools",     "MP_calcPixelFocus",            "MP_calcPixelGammaColor",
    "MP_calcPixelImageSmooth",    "MP_calcPixelSoftRGBContrast",  "MP_calcPixelChromaticMove",
    "MP_calcPixelLightShadow",    "MP_calcPixelColorMix",         "MP_calcPixelColorGradation",
    "MP_calcPixelSoftBorderlight", "MP_calcPixelColorIntensity",  "MP_calcPixelWeighedBW",
    "MP_calcPixelColorTint",      "MP_calcPixelColorPalette",     "MP_calcPixelColorTemperature",
};
// Sizes the array of recorders and the array of saved drivers, so a name added to the list above
// is swapped in and restored without further edits.
constexpr size_t kStepCount = std::size(kStepKernels);

// One recorded step. The record is a copy, so it shows the values as they were at the time of the
// call even if the style reuses its record for the next step. The two pointers serve only for
// address comparison; the buffers behind them may be gone once the style has returned.
struct Call
{
    std::string kernel;
    MP_Params record;
    const unsigned short* src;
    const unsigned short* dst;
};

// Global because a driver's signature has no argument that could carry test state.
std::vector<Call> g_calls;
int g_failAt = -1; // the call that returns MP_OUTOFMEMORY

// The index is a template argument so that each name gets a function of its own: a driver is not
// told which kernel it was called as, and kStepKernels[I] answers that.
template <size_t I>
int recordingDriver(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned, unsigned,
                    MP_Params* p)
{
    // Recorded before the failure check, so a failing call is in the list too and its index is the
    // size minus one. The default g_failAt of -1 matches no call.
    g_calls.push_back({kStepKernels[I], *p, src, dst});
    if (static_cast<int>(g_calls.size()) - 1 == g_failAt)
        return MP_OUTOFMEMORY;
    // The steps after the first run in place, where there is nothing to copy; std::copy also does
    // not allow a destination that starts inside its source range.
    if (src != dst)
        std::copy(src, src + static_cast<size_t>(w) * h * 3, dst);
    // The added ones count the steps that reached the output: after the four steps of Cross a
    // sample of 1000 reads 1004. A sample of 65535 wraps to 0, and the test that counts the traces
    // wraps its expectation the same way.
    for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
        dst[i] = static_cast<unsigned short>(dst[i] + 1); // each step leaves a trace
    return MP_SUCCESS;
}

// Expands the indices 0 to kStepCount - 1 into an array in the same order as kStepKernels, so that
// drivers[i] reports the name it is registered under.
template <size_t... I>
constexpr std::array<MP_KernelDriver, kStepCount> recorders(std::index_sequence<I...>)
{
    return {recordingDriver<I>...};
}

// Puts the recorders in place of the real step drivers for the length of one test. The drivers
// returned by the swap are kept in m_saved at the index of their name and handed back in TearDown.
class RecordedStyles : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        const auto drivers = recorders(std::make_index_sequence<kStepCount>{});
        for (size_t i = 0; i < kStepCount; ++i)
            m_saved[i] = MP_SetKernelDriverForTest(kStepKernels[i], drivers[i]);
        // Both globals outlive a test. The failure test leaves g_failAt set, which would make a
        // later test's styles stop early.
        g_calls.clear();
        g_failAt = -1;
    }
    void TearDown() override
    {
        // Without this the Styles tests, run in the same process, would get recorders that add 1
        // instead of the real effects.
        for (size_t i = 0; i < kStepCount; ++i)
            MP_SetKernelDriverForTest(kStepKernels[i], m_saved[i]);
        KernelTest::TearDown();
    }
    MP_KernelDriver m_saved[kStepCount] = {};
};

// What a step must receive: slider values (block, value), curves (block,
// six y values), colours and positions (block, entries), its combo.
struct Expect
{
    // Only the blocks listed here are compared, so an entry may leave out values that another test
    // covers: the palette step of Yeartime lists none, and its season values are checked on their
    // own.
    const char* kernel;
    std::vector<std::pair<int, float>> sliders;
    std::vector<std::pair<int, std::array<float, 6>>> curves = {};
    std::vector<std::pair<int, std::array<float, 3>>> colours = {};
    std::vector<std::pair<int, std::array<float, 2>>> positions = {};
    // Index of the block that holds the step's method and opacity. The default of -1 fails the
    // check in checkCalls, so an entry that forgets its combo is reported instead of indexing
    // before the array.
    int combo = -1;
    float method = 0, opacity = 100;
    int table = 0; // superquadric table radius set by the style (0: the caller's)
};

// Six y values at x = 0, 0.2, 0.4, 0.6, 0.8 and 1. The flat curve gives weight 1 at all of them;
// kMid falls to 0 at both ends and is full at 0.4 and 0.6.
constexpr std::array<float, 6> kFlat{1, 1, 1, 1, 1, 1};
constexpr std::array<float, 6> kMid{0, 0.8f, 1, 1, 0.8f, 0};

// The controls of the recorded runs: distinct values, so that a value taken
// from the wrong control shows.
constexpr float I = 0.6f, H = 0.4f, K = 0.3f, D = 0.7f, F = 0.2f, G = 0.9f, B = 0.35f;

// Compares the recorded calls with `want`, one by one. `in` is the buffer the first step must read
// from; null means that the style prepares a layer first, and then the first step too has to run
// in place. It returns void because the ASSERT macros need that.
void checkCalls(const std::vector<Expect>& want, const unsigned short* in, int lxMaxOfCaller)
{
    // Stops on a differing count, since the loop below uses one index for both lists.
    ASSERT_EQ(g_calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
    {
        const Call& c = g_calls[i];
        const Expect& e = want[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + " " + e.kernel);
        EXPECT_EQ(c.kernel, e.kernel);
        // The first step carries the picture from the caller's input into a working buffer, and
        // the following ones change that buffer in place.
        if (i == 0 && in)
            EXPECT_EQ(c.src, in);
        else
            EXPECT_EQ(c.src, c.dst);
        // No step may write to the caller's input, whatever its position in the chain.
        EXPECT_NE(c.dst, in);
        for (auto [b, v] : e.sliders)
            EXPECT_FLOAT_EQ(c.record.p[b][0], v) << "block " << b;
        // A curve block holds x and y in turn: point k has its x at entry 2k and its y at 2k + 1.
        // Point 3, for example, is x = 0.6 at entry 6 and ys[3] at entry 7.
        for (const auto& [b, ys] : e.curves)
            for (int k = 0; k < 6; ++k)
            {
                EXPECT_FLOAT_EQ(c.record.p[b][2 * k], 0.2f * k) << "block " << b;
                EXPECT_FLOAT_EQ(c.record.p[b][2 * k + 1], ys[k]) << "block " << b << " point " << k;
            }
        // Colours start at entry 2 of their block, as setColour writes them, while positions use
        // entries 0 and 1.
        for (const auto& [b, rgb] : e.colours)
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(c.record.p[b][2 + k], rgb[k]);
        for (const auto& [b, xy] : e.positions)
        {
            EXPECT_FLOAT_EQ(c.record.p[b][0], xy[0]);
            EXPECT_FLOAT_EQ(c.record.p[b][1], xy[1]);
        }
        ASSERT_GE(e.combo, 0);
        EXPECT_FLOAT_EQ(c.record.p[e.combo][0], e.method);
        EXPECT_FLOAT_EQ(c.record.p[e.combo][1], e.opacity);
        // The block after the combo has to be zero in each step, so no geometry entries travel
        // down with it. The ASSERT ends the check at the first wrong entry instead of reporting a
        // whole block of them.
        for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
            ASSERT_EQ(c.record.p[e.combo + 1][k], 0.0f) << "geometry entry " << k;
        // The radius is expected as an odd number: 50 becomes 51, 100 becomes 101, and 25 or 75
        // stay as they are. Without a table of its own the first step must still carry the
        // caller's lx_max.
        if (e.table > 0)
            EXPECT_EQ(c.record.lx[500], e.table | 1) << "table radius";
        else if (i == 0)
            EXPECT_EQ(c.record.lx_max, lxMaxOfCaller);
    }
}

// One style with its controls and the steps it should run. `combo` is the style's own combo block,
// not that of a step; the tests write the opacity there after `controls` has filled the sliders.
struct StyleRun
{
    const char* name;
    KernelDriver kernel;
    int combo;
    std::function<void(MP_Params&)> controls;
    std::vector<Expect> steps;
};

void setPos(MP_Params& p, int b, float x, float y)
{
    p.p[b][0] = x, p.p[b][1] = y;
}
void setColour(MP_Params& p, int b, float r, float g, float bl)
{
    p.p[b][2] = r, p.p[b][3] = g, p.p[b][4] = bl;
}

// Low key and high key share this chain of ten steps and differ in the mask curve and in `c`,
// which bends the tone curve. Three of the five local contrasts, with the radii 0.1, 0.2 and 0.3,
// are each followed by the same gradation.
std::vector<Expect> keySteps(const std::array<float, 6>& mask, std::array<float, 4> c)
{
    // With G = 0.9 the outer contrast steps get 0.25 - 0.18 = 0.07, and with D = 0.7 the three
    // masked ones get 0.25 + 0.35 = 0.6.
    const float L1 = 0.25f - 0.2f * G, L2 = 0.25f + 0.5f * D;
    // The end points stay at 0 and 1, and only the inner four move. For I = 0.6 the low key value
    // -0.13 takes the second point from 0.2 to 0.122, while the high key value 0.08 lifts it to
    // 0.248.
    const std::array<float, 6> tone{0, 0.2f + c[0] * I, 0.4f + c[1] * I, 0.6f + c[2] * I, 0.8f + c[3] * I, 1};
    const Expect gradation{"MP_calcPixelGradationLagrange", {}, {{0, tone}}, {}, {}, 1};
    auto lc = [&](float r, float s, const std::array<float, 6>& m) {
        return Expect{"MP_calcPixelLocalContrast", {{0, r}, {1, s}}, {{2, m}}, {}, {}, 3, 0, 100,
                      static_cast<int>(500 * r)};
    };
    return {
        {"MP_calcPixelColorIntensity", {{0, 0.5f * F}}, {{1, kFlat}}, {}, {}, 2},
        lc(0.05f, L1, kFlat),
        lc(0.1f, L2, mask),
        gradation,
        lc(0.2f, L2, mask),
        gradation,
        lc(0.3f, L2, mask),
        gradation,
        lc(0.1f, L1, kFlat),
        {"MP_calcPixelWeighedBW", {{0, 0.0f}}, {}, {}, {}, 1},
    };
}

std::vector<StyleRun> styleRuns()
{
    const Expect dynLum{"MP_calcPixelDynamicLuminance", {{0, H}, {1, 0.0f}}, {}, {}, {}, 2};
    const Expect grain{"MP_calcPixelAddGrain", {{0, K}, {1, 0.1f}}, {{2, kMid}}, {}, {}, 3};
    // A channel's bend is its slider's distance from 0.5 less a quarter of the sum of the other
    // two distances. Here that gives 0.3 + 0.25 / 4 = 0.3625 for red, -0.2625 for green and -0.075
    // for blue; three sliders at 0.5 would give 0 and straight curves.
    const float uR = (0.8f - 0.5f) - ((0.3f - 0.5f) + (0.45f - 0.5f)) / 4;
    const float uG = (0.3f - 0.5f) - ((0.45f - 0.5f) + (0.8f - 0.5f)) / 4;
    const float uB = (0.45f - 0.5f) - ((0.8f - 0.5f) + (0.3f - 0.5f)) / 4;
    // A positive bend lifts the shadows and lowers the lights, a negative one does the reverse.
    // Red with 0.3625 goes through about 0.271 at x = 0.2 and 0.729 at x = 0.8.
    auto cross = [](float u) { return std::array<float, 6>{0, 0.2f + 0.195f * u, 0.4f + 0.095f * u, 0.6f - 0.095f * u, 0.8f - 0.195f * u, 1}; };
    std::vector<Expect> highKey = keySteps({0, 0.1f, 0.25f, 0.65f, 1, 0}, {0.08f, 0.24f, 0.22f, 0.13f});
    // The tint is the one step that high key has beyond the shared chain, so it runs eleventh and
    // last.
    highKey.push_back({"MP_calcPixelColorTint", {{0, 0.5f * B}}, {{1, kFlat}}, {}, {}, 2});
    const float L = 0.25f + 0.5f * I;
    return {
        {"Cross", MP_calcPixelStyleCross, 6,
         [](MP_Params& p) {
             // The first three values are also typed into uR, uG and uB above; a change here has
             // to be made there as well.
             p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.45f, p.p[3][0] = H, p.p[4][0] = K, p.p[5][0] = G;
         },
         {{"MP_calcPixelColorGradation", {}, {{0, cross(uR)}, {1, cross(uG)}, {2, cross(uB)}}, {}, {}, 3},
          dynLum,
          grain,
          {"MP_calcPixelSoftBorderlight", {{0, 0.75f}, {1, 0.05f}, {2, G}, {3, G}, {4, G}, {5, G}}, {{6, kFlat}}, {}, {}, 7}}},
        {"LowKey", MP_calcPixelStyleLowKey, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = D, p.p[2][0] = F, p.p[3][0] = G; },
         keySteps({0, 1, 0.35f, 0.1f, 0.05f, 0}, {-0.13f, -0.22f, -0.24f, -0.08f})},
        {"HighKey", MP_calcPixelStyleHighKey, 5,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = D, p.p[2][0] = F, p.p[3][0] = G, p.p[4][0] = B; }, highKey},
        {"Infrared", MP_calcPixelStyleInfrared, 3, [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K; },
         {{"MP_calcPixelLocalContrast", {{0, 0.1f}, {1, 0.25f - 0.25f * I}}, {{2, kFlat}}, {}, {}, 3, 0, 100, 50},
          dynLum,
          {"MP_calcPixelColorFilter", {{0, 0.0f}, {1, 0.5f * I}, {2, 0.0f}}, {}, {}, {}, 3},
          {"MP_calcPixelColorFilter", {{0, 0.291f}, {1, 0.95f * I}, {2, 1.0f}}, {}, {}, {}, 3},
          {"MP_calcPixelImageBloom", {{0, 0.1f}, {1, 0.3f * I}, {2, 0.348148f}}, {{3, {0, 0.6f, 1, 1, 0.6f, 0}}}, {}, {}, 4, 0, 100, 50},
          grain}},
        {"LithPrint", MP_calcPixelStyleLithPrint, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K, setColour(p, 3, 0.9f, 0.7f, 0.5f); },
         {{"MP_calcPixelGradationLagrange", {}, {{0, {0, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I, 1}}}, {}, {}, 1},
          {"MP_calcPixelLocalContrast", {{0, 0.1f}, {1, 0.25f - 0.25f * I}}, {{2, kMid}}, {}, {}, 3, 0, 100, 50},
          {"MP_calcPixelLocalContrast", {{0, 1.0f}, {1, 0.25f + 0.5f * I}}, {{2, kMid}}, {}, {}, 3, 0, 100, 500},
          {"MP_calcPixelSepia", {}, {{0, kFlat}}, {{1, {0.9f, 0.7f, 0.5f}}}, {}, 2},
          {"MP_calcPixelImageBloom", {{0, 0.15f}, {1, I}, {2, 0.353852f}}, {{3, {0, 0.04f, 0.1f, 0.6f, 0.8f, 1}}}, {}, {}, 4, 0, 100, 75},
          dynLum,
          grain}},
        {"Dragan", MP_calcPixelStyleDragan, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = D, p.p[3][0] = F; },
         {{"MP_calcPixelBleachBypass", {{0, 0.3f * I}, {1, 1 - F}}, {{2, kMid}}, {}, {}, 3},
          {"MP_calcPixelLocalContrast", {{0, 0.1f}, {1, 0.25f - 0.125f * I}}, {{2, kFlat}}, {}, {}, 3, 0, 100, 50},
          {"MP_calcPixelEnhance", {{0, 0.1f}, {1, 0.1f * I + 0.5f * D}, {2, I}}, {{3, kFlat}}, {}, {}, 4, 0, 100, 50},
          {"MP_calcPixelLocalContrast", {{0, 0.3f}, {1, L}}, {{2, kMid}}, {}, {}, 3, 0, 100, 150},
          {"MP_calcPixelLocalContrast", {{0, 1.0f}, {1, L}}, {{2, kMid}}, {}, {}, 3, 0, 100, 500},
          {"MP_calcPixelSharpen", {{0, I}}, {{1, kFlat}}, {}, {}, 2},
          {"MP_calcPixelDeNoiseAverage", {{0, I}}, {{1, kFlat}}, {}, {}, 2},
          {"MP_calcPixelSharpen", {{0, I}}, {{1, kFlat}}, {}, {}, 2},
          dynLum}},
        {"Lomo", MP_calcPixelStyleLomo, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K, setPos(p, 3, 0.3f, 0.6f); },
         {{"MP_calcPixelCenterLight", {{0, 0.5f + 0.15f * I}, {1, 0.5f - 0.5f * I}, {2, 1.0f}}, {}, {}, {{3, {0.3f, 0.6f}}}, 4},
          {"MP_calcPixelBasicTools", {{0, 0.5f - 0.05f * I}, {1, 0.5f + 0.25f * I}, {2, 0.5f}}, {{3, kMid}}, {}, {}, 4},
          {"MP_calcPixelFocus", {{0, 0.2f}, {1, 0.7f}}, {}, {}, {{2, {0.3f, 0.6f}}}, 3, 6, 100 * I},
          {"MP_calcPixelGammaColor", {{0, 0.5f + 0.15f * I}, {1, 0.5f + 0.1f * I}, {2, 0.5f - 0.075f * I}}, {}, {}, {}, 3},
          {"MP_calcPixelGradationLagrange", {}, {{0, {0, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f, 1}}}, {}, {}, 1},
          dynLum,
          grain}},
        {"Orton", MP_calcPixelStyleOrton, 3, [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K; },
         {{"MP_calcPixelBasicTools", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f + 0.1f * I}}, {{3, kMid}}, {}, {}, 4},
          {"MP_calcPixelImageSmooth", {{0, 0.2f}, {1, 0.5f}}, {{2, kMid}}, {}, {}, 3, 0, 100 * I},
          {"MP_calcPixelLocalContrast", {{0, 0.2f}, {1, 0.25f + 0.5f * I}}, {{2, kMid}}, {}, {}, 3},
          {"MP_calcPixelSoftRGBContrast", {{0, 0.5f}, {1, I}}, {{2, {0, 0.8f, 1, 0.9f, 0.5f, 0}}}, {}, {}, 3},
          dynLum,
          grain}},
        {"Holga", MP_calcPixelStyleHolga, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K, setPos(p, 3, 0.4f, 0.45f); },
         {{"MP_calcPixelChromaticMove", {{0, 1.0f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}}, {}, {}, {{4, {0.4f, 0.45f}}}, 5, 1, 100 * I},
          {"MP_calcPixelFocus", {{0, 0.16f}, {1, 0.7f}}, {}, {}, {{2, {0.4f, 0.45f}}}, 3, 6, 100 * I},
          {"MP_calcPixelLightShadow", {{0, 1.0f}, {1, 0.0f}, {2, 0.5f - 0.3f * I}, {3, 0.5f + 0.25f * I}}, {}, {}, {}, 4},
          {"MP_calcPixelCenterLight", {{0, 0.5f + 0.25f * I}, {1, 0.5f - 0.4f * I}, {2, 1.0f}}, {}, {}, {{3, {0.4f, 0.45f}}}, 4},
          dynLum,
          grain}},
        {"Buttercream", MP_calcPixelStyleButtercream, 4,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = K, setColour(p, 3, 0.63f, 0.4f, 0.45f); },
         {{"MP_calcPixelLightShadow", {{0, 1.0f}, {1, 0.0f}, {2, 0.5f - 0.25f * I}, {3, 0.5f + 0.25f * I}}, {}, {}, {}, 4},
          {"MP_calcPixelColorMix", {{0, 0.8f * I}}, {}, {{1, {0.63f, 0.4f, 0.45f}}}, {}, 2},
          {"MP_calcPixelSepia", {}, {{0, {1, 0.8f, 0.2f, 0.04f, 0.02f, 0}}}, {{1, {0.1f, 0.1f, 0.8f}}}, {}, 2, 0, 100 * I},
          {"MP_calcPixelLocalContrast", {{0, 0.1f}, {1, 0.25f - 0.25f * I}}, {{2, kMid}}, {}, {}, 3},
          {"MP_calcPixelBasicTools", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f + 0.25f * I}}, {{3, kFlat}}, {}, {}, 4},
          dynLum,
          grain}},
        {"IndianSummer", MP_calcPixelStyleIndianSummer, 5,
         [](MP_Params& p) { p.p[0][0] = I, p.p[1][0] = H, p.p[2][0] = G, p.p[3][0] = K, p.p[4][0] = D; },
         {{"MP_calcPixelImageBloom", {{0, 0.05f}, {1, 0.75f * D}, {2, 0.348148f}}, {{3, {0, 0.6f, 1, 1, 0.6f, 0}}}, {}, {}, 4, 0, 100, 25},
          {"MP_calcPixelAddGrain", {{0, K}, {1, 0.1f}}, {{2, {0.3f, 0.8f, 1, 1, 0.8f, 0.3f}}}, {}, {}, 3}}},
        {"Yeartime", MP_calcPixelYeartime, 1, [](MP_Params& p) { p.p[0][0] = 0.375f; },
         // 0.375 x 4 x 0.9999: half way from April to July, a hair short.
         {{"MP_calcPixelColorPalette", {}, {}, {}, {}, 8},
          {"MP_calcPixelColorTemperature", {}, {{1, kFlat}}, {}, {}, 2},
          {"MP_calcPixelLightShadow", {{0, 1.0f}, {1, 0.0f}, {3, 0.5f}}, {}, {}, {}, 4}}},
    };
}

// Runs each style at full opacity and checks three things: the calls it made, that it left its
// input and the rest of the caller's record alone, and that the result of the whole chain reached
// the output.
TEST_F(RecordedStyles, StepsRunInOrderWithTheirValues)
{
    const int w = 9, h = 6;
    for (const StyleRun& s : styleRuns())
    {
        SCOPED_TRACE(s.name);
        g_calls.clear();
        MP_Params p = baseRecord(37);
        s.controls(p);
        // The count of traces at the end relies on this: a lower opacity would mix the input back
        // into the output.
        p.p[s.combo][1] = 100.0f;
        // Taken after the controls and the opacity are set, so that a difference found later comes
        // from the kernel.
        const MP_Params before = p;
        const Picture src = testPicture(w, h, 4);
        Picture in = src, out(src.size(), 0);
        ASSERT_EQ(s.kernel(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        // Indian summer's steps work on the hue-shifted layer.
        checkCalls(s.steps, s.kernel == MP_calcPixelStyleIndianSummer ? nullptr : in.data(), before.lx_max);
        // The caller's record differs only in its geometry fields.
        MP_Params after = p;
        // Puts back the fields the kernel may change, after which one memcmp covers all the rest
        // of the record.
        std::memcpy(after.p[s.combo + 1], before.p[s.combo + 1], sizeof after.p[0]);
        after.geometry_needed = before.geometry_needed;
        after.geometry_addam = before.geometry_addam;
        after.geometry_subam = before.geometry_subam;
        std::memcpy(after.geometry_addidx, before.geometry_addidx, sizeof after.geometry_addidx);
        std::memcpy(after.geometry_subidx, before.geometry_subidx, sizeof after.geometry_subidx);
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
        EXPECT_EQ(in, src);
        // Left out for Indian summer, whose steps start from shifted pixels, so its output is not
        // the input plus the number of steps.
        if (s.kernel != MP_calcPixelStyleIndianSummer)
        {
            // Every step left a trace: out = in + step count.
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], static_cast<unsigned short>(src[i] + s.steps.size())) << i;
        }
    }
}

// Checks the interpolated values that the recorded runs leave out. At the top of the slider the
// position is just below the last table entry, so the result is nearly pure December with a trace
// of October.
TEST_F(RecordedStyles, SeasonValuesComeFromTheDateTable)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = 1.0f; // s = 3.9996: December, which repeats January
    p.p[1][1] = 100.0f;
    const Picture src = testPicture(4, 4, 1);
    Picture in = src, out(src.size());
    ASSERT_EQ(MP_calcPixelYeartime(4, 4, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 3u);
    // October is entry 3 of the table, so f is 0.9996. The first value becomes 0.0004 x 0.95 +
    // 0.9996 x 0.25 = 0.25028, which differs enough from 0.25 for a wrong weight to show.
    const float f = 4.0f * 0.9999f - 3.0f;
    auto mix = [&](float oct, float dec) { return (1 - f) * oct + f * dec; };
    EXPECT_FLOAT_EQ(g_calls[0].record.p[0][0], mix(0.95f, 0.25f));
    EXPECT_FLOAT_EQ(g_calls[0].record.p[3][0], mix(0.65f, 0.4f));
    EXPECT_FLOAT_EQ(g_calls[1].record.p[0][0], mix(0.39f, 0.28f));
    EXPECT_FLOAT_EQ(g_calls[2].record.p[2][0], mix(0.25f, 0.1f));
}

// A failing step stops the style: MP_OUTOFMEMORY and `out` untouched, for
// the first, a middle and the last step.
TEST_F(RecordedStyles, AFailingStepLeavesTheOutput)
{
    const int w = 5, h = 4;
    // Indian summer has two steps, so for it the index 1 is both the middle and the last case and
    // simply runs twice.
    for (const StyleRun& s : styleRuns())
        for (int failAt : {0, 1, static_cast<int>(s.steps.size()) - 1})
        {
            SCOPED_TRACE(std::string(s.name) + " step " + std::to_string(failAt));
            g_calls.clear();
            g_failAt = failAt;
            MP_Params p = baseRecord(3);
            s.controls(p);
            p.p[s.combo][1] = 100.0f;
            const Picture src = testPicture(w, h, 2);
            // The fill value 4321 makes a write to the output visible.
            Picture in = src, out(src.size(), 4321);
            EXPECT_EQ(s.kernel(w, h, in.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
            EXPECT_EQ(out, Picture(src.size(), 4321));
            EXPECT_EQ(in, src);
            // In place too: the caller's buffer keeps the picture.
            g_calls.clear();
            // This holds only if a style works in a buffer of its own and writes to the
            // destination after its last step has succeeded. The calls were cleared just before,
            // so that the same step fails again.
            EXPECT_EQ(s.kernel(w, h, in.data(), in.data(), 6, 6, &p), MP_OUTOFMEMORY);
            EXPECT_EQ(in, src);
        }
}

// ---------------------------------------------------------------------------
// The real steps.

const FxCase kStyleCases[] = {
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer, 5,
     [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.55f, p.p[2][0] = 0.65f, p.p[3][0] = 0.2f, p.p[4][0] = 0.3f; }},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross, 6,
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][0] = 0.55f, p.p[4][0] = 0.2f, p.p[5][0] = 0.3f; }},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey, 4,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.25f, p.p[2][0] = 0.4f, p.p[3][0] = 0.5f; }},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey, 5,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.25f, p.p[2][0] = 0.15f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f; }},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared, 3,
     [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f; }},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint, 4,
     [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, setColour(p, 3, 0.98f, 0.82f, 0.63f); }},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan, 4,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f; }},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo, 4,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.15f, setPos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton, 3,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f; }},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga, 4,
     [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][0] = 0.5f, p.p[2][0] = 0.25f, setPos(p, 3, 0.5f, 0.5f); }},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream, 4,
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, setColour(p, 3, 0.63f, 0.4f, 0.4f); }},
    {"MP_calcPixelDaytime", MP_calcPixelDaytime, 2, [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         setCurve(p, 1, 0.2f, 0.8f, 1.0f, 1.0f, 0.6f, 0.1f);
     }},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime, 1, [](MP_Params& p) { p.p[0][0] = 0.6f; }},
};

// Does not install the recorders, so the styles run through their real steps here.
class Styles : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        MP_SetStartupSettings();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

// A kernel joins this check by a row in kStyleCases, with its combo block and a set of plausible
// control values.
TEST_F(Styles, EveryKernelKeepsTheContract)
{
    for (const FxCase& k : kStyleCases)
        checkContract(k);
}

TEST_F(Styles, IndianSummerMap)
{
    // Blue-dominant, near grey and near black pixels are copied raw; a green
    // at V = 1 keeps its hue (sqrt(1 - V) = 0); a hue of 90 degrees has
    // weight 1; a hue of 62.5 degrees weight 0.5.
    const unsigned short q = static_cast<unsigned short>(0.958333f * 32768.0f);
    // Six pixels in one row. The fifth, 30000, 60000, 0, has the hue 60 x (2 - 0.5) = 90 degrees.
    // In the sixth q is 31402, and 60 x (2 - 31402 / 32768) gives 62.5.
    const Picture src = {1000, 2000, 2000,  30000, 31000, 32000, 30, 50, 10,
                         60000, 65535, 0,   30000, 60000, 0,     q, 32768, 0};
    MP_Params p = baseRecord(1);
    p.p[0][0] = 1.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
    p.p[5][1] = 100.0f;
    const Picture out = runKernel(MP_calcPixelStyleIndianSummer, src, 6, 1, p);
    // Compared exactly, because these pixels must not pass through the hue calculation; the fourth
    // pixel below is given a leeway of 2 for rounding.
    for (int i : {0, 1, 2})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[i * 3 + c], src[i * 3 + c]) << i;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[9 + c], src[9 + c], 2);
    // Hue in degrees for pixels whose largest channel is red or green, which is enough for the two
    // it is called on. It divides by the spread of the channels, so it must not be given a grey
    // pixel.
    auto hueOf = [&](int i) {
        const float r = out[i * 3], g = out[i * 3 + 1], b = out[i * 3 + 2];
        const float V = std::max({r, g, b}), d = V - std::min({r, g, b});
        const float hue = r == V ? 60 * (g - b) / d : 60 * (2 + (b - r) / d);
        return hue < 0 ? hue + 360 : hue;
    };
    // The hue drops by its own value times the weight times sqrt(1 - V). Here sqrt(1 - 0.9155) is
    // about 0.29, which leaves about 63.8 degrees, still green-dominant.
    EXPECT_NEAR(hueOf(4), 90.0f - 90.0f * std::sqrt(1.0f - 60000.0f / 65535.0f), 0.3f);
    // With half the weight and sqrt(0.5), 62.5 drops by about 22.1 to 40.4 degrees. That is below
    // 60, so red is now the largest channel and hueOf takes its other branch.
    EXPECT_NEAR(hueOf(5), 62.5f - 62.5f * 0.5f * std::sqrt(1.0f - 32768.0f / 65535.0f), 0.3f);
}

TEST_F(Styles, DaytimeAndSeasonEdgeCases)
{
    const int w = 16, h = 8;
    // A mid-grey picture with an all-zero mask curve passes through the
    // luminance table alone, which is near the identity for a mean near 0.5
    // (the engine's average weighs in 8-bit fixed point, a hair below).
    const Picture grey = uniformPicture(w, h, 32768, 32768, 32768);
    MP_Params p = baseRecord(1);
    p.p[0][0] = 0.5f; // s = 11.9988
    setCurve(p, 1, 0, 0, 0, 0, 0, 0);
    p.p[2][1] = 100.0f;
    const Picture out = runKernel(MP_calcPixelDaytime, grey, w, h, p);
    for (unsigned short v : out)
        EXPECT_NEAR(v, 32768, 100);
    // A uniform picture has to stay uniform and grey: one value for all pixels and all three
    // channels.
    EXPECT_EQ(out, Picture(out.size(), out[0]));
    // Full mask at noon: daylight 1.000012, exponent about 1, the 6484 K
    // colour shift only.
    setCurve(p, 1, 1, 1, 1, 1, 1, 1);
    MP_Params q = p;
    const Picture noon = runKernel(MP_calcPixelDaytime, grey, w, h, q);
    // Only red against green is compared, since the colour shift at noon may part them a little
    // but not by more than 2500.
    EXPECT_NEAR(noon[0], noon[1], 2500);
    // Midnight: darker.
    MP_Params night = p;
    night.p[0][0] = 0.0f;
    const Picture dark = runKernel(MP_calcPixelDaytime, grey, w, h, night);
    // Compares green, which must fall below a quarter of its value at noon.
    EXPECT_LT(dark[1], noon[1] / 4);
}

// A curve file is read as written: six points of one y above 1 weigh the
// effect as a flat curve at 1 does, on the reduced and the full path (no
// overshoot, and no mask weight beyond the integers' range).
TEST_F(Styles, DaytimeMaskOfACurveFileAboveOneWeighsOne)
{
    const int w = 24, h = 12;
    const Picture src = testPicture(w, h, 3);
    for (float opacity : {100.0f, 60.0f}) {
        MP_Params p = baseRecord(1);
        p.p[0][0] = 0.85f; // 20 h: darker and warmer
        p.p[2][1] = opacity;
        setCurve(p, 1, 0, 0, 0, 0, 0, 0);
        MP_Params none = p;
        // The zero curve gives the picture without the masked part of the effect, as a baseline
        // for the check below.
        const Picture unweighted = runKernel(MP_calcPixelDaytime, src, w, h, none);
        setCurve(p, 1, 1, 1, 1, 1, 1, 1);
        MP_Params full = p;
        const Picture weighted = runKernel(MP_calcPixelDaytime, src, w, h, full);
        // If the mask made no visible difference, the comparisons in the loop would pass whatever
        // the kernel did with values above 1.
        ASSERT_GT(maxDifference(weighted, unweighted), 5000) << "the fixture must show the mask";
        for (float y : {2.0f, 1.0e6f}) {
            setCurve(p, 1, y, y, y, y, y, y);
            MP_Params q = p;
            // Equality is exact: a y of 2 or of a million has to end up as the very weight that 1
            // gives, at both opacities.
            EXPECT_EQ(runKernel(MP_calcPixelDaytime, src, w, h, q), weighted) << "y " << y << ", opacity " << opacity;
        }
    }
}

} // namespace
