/*
 * Builds the colour module's tables and pictures in memory, then checks what the engine makes of
 * them: weights, layer effects, grey masks, error codes and printed timing lines. Layer settings
 * reach the engine in two ways, as plain arguments for the table and weight functions and as slots
 * of a data record for MP_UI_CalcCMEffects. The fixture fills the RGB to HSV table once for the
 * suite, and prepareLayer then fills the tables that depend on one layer. Those tables and the
 * thread count are engine-wide state, so a test sets what it depends on before it calls the
 * engine.
 */
#include "MP_calc_cm.h"
#include "MP_defs.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

// One selection in hue, saturation and value. A hue range with h0 above h1 runs through 1 back to
// 0, so 0.9 to 0.1 holds 0.95 and 0 but not 0.5. With inverted set, the colours outside the range
// get the weight instead.
struct Layer
{
    const char* what;
    int inverted;
    float h0, h1, s0, s1, value, softness;
};

// Ranges that wrap past red, a hard edge, an inverted selection, a value
// fall-off and a range touching hue 1.
const Layer kLayers[] = {
    {"wrapped 0.9 to 0.1, soft", 0, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.5f},
    {"wrapped 0.9 to 0.1, softness 0", 0, 0.9f, 0.1f, 0.4f, 1.0f, 0.0f, 0.0f},
    {"inverted", 1, 0.3f, 0.45f, 0.2f, 0.7f, 0.0f, 0.3f},
    {"value fall-off", 0, 0.5f, 0.7f, 0.3f, 1.0f, 0.8f, 0.4f},
    {"up to hue 0.99", 0, 0.6f, 0.99f, 0.1f, 0.9f, 0.3f, 0.6f},
};

class ColorModuleEngineTest : public EngineTest
{
protected:
    // Runs once before the first test of the suite. The table takes no layer settings, so the
    // tests can share it.
    static void SetUpTestSuite() { MP_CM_CreateRGB2HSVtable(); }
};

// Replaces the tables of the previous layer, so a weight read from MP_CM_RGBtable belongs to the
// layer prepared last.
void prepareLayer(const Layer& l)
{
    MP_CM_CreateVTable(l.value);
    MP_CM_CreateRGBTable(l.inverted, l.h0, l.h1, l.s0, l.s1, l.value, l.softness);
}

// The margin of 3e-4 is about 20 steps of a 16-bit value (0.0003 * 65535 = 19.7). Hue is compared
// as a plain number, so 0.9999 and 0 do not count as near.
bool near(float a, float b)
{
    return std::fabs(a - b) < 3e-4f;
}

// The record only points into the two pictures, so they must outlive it and must not be resized
// while it is in use. Each picture needs width * height * 3 samples.
ColorModule::SDataRecord emptyRecord(Picture& src, Picture& dst, int width, int height)
{
    ColorModule::SDataRecord d;
    // Zeroing leaves each iActive slot at 0, so a layer takes part only after a test switches it
    // on. Fields a test does not set, such as iInverted, also count on this.
    std::memset(&d, 0, sizeof d);
    d.iWidth = width;
    d.iHeight = height;
    d.pSrcBuffer = src.data();
    d.pDstBuffer = dst.data();
    return d;
}

// The reset layer of the colour module with reds 0.95..0.05 of saturation
// 0.4..1 sent to hue 0.62 (blue).
void setRedsToBlue(ColorModule::SDataRecord& d, int slot)
{
    // Expects a record from emptyRecord: iInverted is not written here and has to be 0 already, or
    // the layer would select the colours that are not red.
    d.iActive[slot] = 1;
    d.fSrcHueMin[slot] = 0.95f;
    d.fSrcHueMax[slot] = 0.05f;
    d.fSrcSatMin[slot] = 0.4f;
    d.fSrcSatMax[slot] = 1.0f;
    d.fSrcVal[slot] = 1.0f;
    d.fSrcSoftness[slot] = 0.5f;
    d.fDstHue[slot] = 0.62f;
    d.fDstSat[slot] = 0.9f;
    d.fDstVal[slot] = 1.0f;
    d.fDstSatContrast[slot] = 0.5f;
    d.fDstValContrast[slot] = 0.5f;
}

// The same seed gives the same picture, which lets a failure be repeated. The cast below keeps the
// low 16 bits of each noise number.
Picture noisePicture(int width, int height, uint32_t seed)
{
    TestNoise noise(seed);
    Picture p(static_cast<size_t>(width) * height * 3);
    for (auto& v : p)
        v = static_cast<unsigned short>(noise.next());
    return p;
}

} // namespace

TEST_F(ColorModuleEngineTest, WeightTableEqualsTheDirectWeight)
{
    // The steps of 7, 5 and 3 visit 19 * 26 * 43 = 21242 of the table's 128 * 128 * 128 cells for
    // each layer, enough to cover the cube without walking all of it.
    for (const Layer& l : kLayers) {
        SCOPED_TRACE(l.what);
        prepareLayer(l);
        int compared = 0;
        for (int r = 0; r < 128; r += 7) {
            for (int g = 0; g < 128; g += 5) {
                for (int b = 0; b < 128; b += 3) {
                    // Dividing by 127 rather than 128 makes the top index stand for exactly 1.0.
                    const float fr = r / 127.0f, fg = g / 127.0f, fb = b / 127.0f;
                    float h, s, v;
                    MP_UI_RGBtoHSV(&h, &s, &v, fr, fg, fb);
                    // On a hard edge the table's 16-bit hue may fall on the
                    // other side; the soft edges are continuous.
                    if (l.softness == 0.0f
                        && (near(h, l.h0) || near(h, l.h1) || near(s, l.s0) || near(s, l.s1)))
                        continue;
                    // The last argument, 0, keeps the function from printing its trace;
                    // DirectWeightAtChosenColours passes 1 to get it.
                    const float direct = MP_CM_GetColorIntensityFromRGB(fr, fg, fb, l.h0, l.h1, l.s0, l.s1, l.value,
                                                                        l.softness, l.inverted, 0);
                    // Red is the slowest index and blue the fastest: r 7, g 5, b 3 gives (7 * 128
                    // + 5) * 128 + 3 = 115331.
                    const float table = MP_CM_RGBtable[(r * 128 + g) * 128 + b] / 65535.0f;
                    ASSERT_NEAR(table, direct, 2e-3) << r << "," << g << "," << b;
                    ++compared;
                }
            }
        }
        // Without a lower bound, a skip condition that matched too often would let the test pass
        // with almost nothing compared.
        EXPECT_GT(compared, 6000);
    }
}

TEST_F(ColorModuleEngineTest, DirectWeightAtChosenColours)
{
    struct Case
    {
        const char* what;
        float r, g, b;
        Layer l;
        float weight;
    };
    // Softness 0 makes the range edges hard and value 0 switches off the fall-off towards black,
    // so the cases that use this layer expect exactly 0 or 1.
    const Layer wrapped{"", 0, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.0f};
    // Hue is a fraction of the full circle: (1, 0, 0.3) lies 0.3 / 6 = 0.05 before red, thus at
    // 0.95, and (0, 1, 1) lies at 0.5. In the fall-off case 0.0625 is 0.5 to the fourth power. On
    // the soft edge the weight is (1 - 0.1 / 0.25) squared, which is 0.36.
    const Case cases[] = {
        {"red inside a range across hue 0", 1, 0, 0, wrapped, 1},
        {"hue 0.95 inside", 1, 0, 0.3f, wrapped, 1},
        {"hue 0.5 outside", 0, 1, 1, wrapped, 0},
        {"grey outside the saturation range", 0.5f, 0.5f, 0.5f, wrapped, 0},
        {"inverted", 0, 1, 1, {"", 1, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.0f}, 1},
        {"black falls off below a value of 0.5", 0, 0, 0, {"", 0, 0, 1, 0, 1, 0.5f, 0}, 0},
        {"half the value below 1", 0.5f, 0, 0, {"", 0, 0.9f, 0.1f, 0.5f, 1, 1.0f, 0}, 1 - 0.0625f},
        {"a layer value of 0 lets black through", 0, 0, 0, {"", 0, 0, 1, 0, 1, 0, 0}, 1},
        // Saturation 0.5 lies 0.1 below the range of margin 0.25.
        {"soft saturation edge", 1, 0.5f, 0.5f, {"", 0, 0.9f, 0.1f, 0.6f, 1, 0, 0.5f}, 0.36f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(MP_CM_GetColorIntensityFromRGB(c.r, c.g, c.b, c.l.h0, c.l.h1, c.l.s0, c.l.s1, c.l.value,
                                                   c.l.softness, c.l.inverted, 0),
                    c.weight, 1e-5);
    }
    // Capturing has to start before the call and be fetched before the checks, as the trace goes
    // straight to stdout.
    testing::internal::CaptureStdout();
    MP_CM_GetColorIntensityFromRGB(1, 0, 0, 0.9f, 0.1f, 0.5f, 1, 0, 0, 0, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // output begins with the rule.
    EXPECT_EQ(out.rfind("--------------------------------------------------------------------", 0), 0u);
    EXPECT_NE(out.find("In -> h:(0.900000,0.100000), s:(0.500000,1.000000), v:1.000000 - sm:0.000000 \r\n"),
              std::string::npos);
}

TEST_F(ColorModuleEngineTest, ColoursEqualInTheirTopSevenBitsGetOneWeight)
{
    // Three colours per 7-bit cell, at its low end, its high end and between.
    const int width = 3 * 50;
    Picture src(width * 3);
    TestNoise noise(7);
    for (int cell = 0; cell < 50; ++cell) {
        // The shift puts a 7-bit number into the top bits and leaves the low nine free. The
        // largest base, 127 << 9 = 65024, plus 511 is 65535, so the sums below still fit 16 bits.
        unsigned short base[3];
        for (int c = 0; c < 3; ++c)
            base[c] = static_cast<unsigned short>((noise.next() % 128) << 9);
        const unsigned short offsets[3] = {0, 511, static_cast<unsigned short>(noise.next() % 512)};
        // The offsets rotate through the channels, so the three colours of a cell differ in each
        // channel: colour 0 adds 0, 511 and the random offset to red, green and blue, colour 1
        // adds 511, the random offset and 0.
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                src[(cell * 3 + k) * 3 + c] = static_cast<unsigned short>(base[c] + offsets[(k + c) % 3]);
    }
    Picture mask(width, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0, src.data(), mask.data(), width, 1, 0.2f, 0.8f, 0.1f, 0.9f, 0.5f,
                                                0.6f),
              MP_SUCCESS);
    // Counts cells with a weight strictly between none and full. If the mask held only 0 and
    // 65535, the equalities would say little about the soft edges, where a lost low bit would
    // show.
    int partial = 0;
    for (int cell = 0; cell < 50; ++cell) {
        EXPECT_EQ(mask[cell * 3], mask[cell * 3 + 1]) << cell;
        EXPECT_EQ(mask[cell * 3], mask[cell * 3 + 2]) << cell;
        partial += mask[cell * 3] != 0 && mask[cell * 3] != 65535;
    }
    EXPECT_GT(partial, 0);
}

TEST_F(ColorModuleEngineTest, NoActiveLayerCopiesOrLeavesThePicture)
{
    const int w = 9, h = 7;
    Picture src = noisePicture(w, h, 3);
    // The fill of 123 differs from the noise, so the comparison holds only if the engine really
    // copied the picture.
    Picture dst(src.size(), 123);
    ColorModule::SDataRecord d = emptyRecord(src, dst, w, h);
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    EXPECT_EQ(dst, src);

    const Picture before = src;
    // Source and target are now the same buffer; the copy taken above is what shows that the
    // picture was left alone.
    d.pDstBuffer = src.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    EXPECT_EQ(src, before);
}

TEST_F(ColorModuleEngineTest, RedsTurnBlueAndOtherColoursPassUnchanged)
{
    // Red, a grey, black, green, and a pale red (saturation 0.3) on the soft
    // edge of the saturation range.
    Picture src = {65535, 0, 0, 30000, 30000, 30000, 0, 0, 0, 0, 50000, 0, 65535, 45875, 45875};
    const int w = 5;
    Picture dst(src.size(), 7);
    ColorModule::SDataRecord d = emptyRecord(src, dst, w, 1);
    // Slot 2, not 0, so that the engine has to pass over inactive slots to find the layer.
    setRedsToBlue(d, 2);
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    // Hue 0.62 at full saturation and value: no red, a little green.
    EXPECT_EQ(dst[0], 0);
    // Hue 0.62 * 6 = 3.72 lies between cyan and blue, where blue is full and green has dropped to
    // 1 - 0.72 = 0.28, about 18350 of 65535.
    EXPECT_NEAR(dst[1], 0.28 * 65535, 20);
    EXPECT_EQ(dst[2], 65535);
    // Samples 3 to 11 are the grey, black and green pixels. Their weight is 0, so they must come
    // through bit for bit, without rounding.
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(dst[i], src[i]) << i;
    // The pale red moves part of the way: weight 0.6 squared.
    EXPECT_NEAR(dst[12], (0.44 * 0.36 + 0.64) * 65535, 300);
    // The result mixes 0.36 of the recoloured pixel with 0.64 of the original. Blue is 1.0 in the
    // first and 45875 / 65535 = 0.7 in the second, so 0.36 + 0.448 = 0.808, about 52952.
    EXPECT_NEAR(dst[14], (0.36 + 0.7 * 0.64) * 65535, 300);

    // A second layer that sends the blue result to green runs on the first
    // layer's output; unselected pixels stay as they are.
    d.iActive[4] = 1;
    // The range holds hue 0.62, the first layer's result, and not the red of the source, so this
    // layer can select that pixel only if it reads the first layer's output.
    d.fSrcHueMin[4] = 0.55f;
    d.fSrcHueMax[4] = 0.7f;
    d.fSrcSatMin[4] = 0.5f;
    d.fSrcSatMax[4] = 1.0f;
    d.fSrcVal[4] = 0.0f;
    d.fDstHue[4] = 0.3f;
    d.fDstSat[4] = 0.75f;
    d.fDstVal[4] = 0.0f;
    d.fDstSatContrast[4] = 0.5f;
    d.fDstValContrast[4] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
    // Hue 0.3 * 6 = 1.8 lies just before pure green, so green has to exceed both other channels;
    // the exact levels are left open.
    EXPECT_GT(dst[1], dst[2]);
    EXPECT_GT(dst[1], dst[0]);
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(dst[i], src[i]) << i;
}

TEST_F(ColorModuleEngineTest, ResultsDoNotDependOnThreadsOrInPlace)
{
    // Neither the 97 rows nor the 29197 pixels divide evenly by 8, so the work cannot be split
    // into equal shares.
    const int w = 301, h = 97;
    const Picture src = noisePicture(w, h, 11);
    // Each thread count adds three pictures in this order: separate target, in place, mask.
    // Entries 0 to 2 therefore belong to 1 thread and 3 to 5 to 8 threads, and the comparisons at
    // the end rely on it.
    std::vector<Picture> results;
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        // The input is copied anew for each thread count because the in-place run below overwrites
        // it.
        Picture in = src, out(src.size());
        ColorModule::SDataRecord d = emptyRecord(in, out, w, h);
        setRedsToBlue(d, 0);
        // A second, inverted layer with other settings, so that the order of layers and the
        // hand-over between them count too.
        d.iActive[3] = 1;
        d.fSrcHueMin[3] = 0.2f;
        d.fSrcHueMax[3] = 0.5f;
        d.fSrcSatMin[3] = 0.1f;
        d.fSrcSatMax[3] = 0.6f;
        d.fSrcVal[3] = 0.4f;
        d.fSrcSoftness[3] = 0.7f;
        d.iInverted[3] = 1;
        d.fDstHue[3] = 0.1f;
        d.fDstSat[3] = 0.3f;
        d.fDstVal[3] = 0.6f;
        d.fDstSatContrast[3] = 0.8f;
        d.fDstValContrast[3] = 0.2f;
        ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
        results.push_back(out);
        // The source pointer still names the same buffer, so the engine now reads and writes one
        // picture.
        d.pDstBuffer = in.data();
        ASSERT_EQ(MP_UI_CalcCMEffects(&d), MP_SUCCESS);
        results.push_back(in);

        Picture mask(static_cast<size_t>(w) * h);
        ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(1, src.data(), mask.data(), w, h, 0.7f, 0.2f, 0.3f, 0.9f, 0.6f,
                                                    0.4f),
                  MP_SUCCESS);
        results.push_back(mask);
    }
    EXPECT_EQ(results[0], results[1]); // in place
    EXPECT_EQ(results[0], results[3]); // 1 against 8 threads
    EXPECT_EQ(results[1], results[4]);
    EXPECT_EQ(results[2], results[5]);
    // The equalities would also hold if the engine merely copied its input; this rules that out.
    EXPECT_NE(results[0], src);
}

TEST_F(ColorModuleEngineTest, WideMasksAreAddressedRight)
{
    // Wider than 16 bits can count: row 0 grey, row 1 red.
    const int w = 70000, h = 2;
    Picture src(static_cast<size_t>(w) * h * 3);
    for (int x = 0; x < w; ++x) {
        unsigned short* g = &src[static_cast<size_t>(x) * 3];
        // Equal channels give saturation 0, which is below both saturation ranges used here. The
        // red row has saturation (60000 - 1000) / 60000 = 0.98 and lies inside them.
        g[0] = g[1] = g[2] = 40000;
        unsigned short* r = &src[(static_cast<size_t>(w) + x) * 3];
        r[0] = 60000;
        r[1] = r[2] = 1000;
    }
    // Both masks start at 1, a value none of the checks below accepts, so a pixel that was skipped
    // is noticed.
    Picture pick(static_cast<size_t>(w) * h, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(src.data(), pick.data(), w, h, 0.1f, 1, 0.1f, 1), MP_SUCCESS);
    Picture sel(static_cast<size_t>(w) * h, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0, src.data(), sel.data(), w, h, 0.95f, 0.05f, 0.8f, 1, 0, 0),
              MP_SUCCESS);
    // The two masks are opposites here: grey gets 65535 in the pickability mask and 0 in the
    // selection, red the reverse. A column cut to 16 bits would turn 65536 into 0 and leave the
    // right end of the rows unwritten.
    for (int x = 0; x < w; ++x) {
        ASSERT_EQ(pick[x], 65535) << x;
        ASSERT_EQ(pick[w + x], 0) << x;
        ASSERT_EQ(sel[x], 0) << x;
        ASSERT_EQ(sel[w + x], 65535) << x;
    }
}

TEST_F(ColorModuleEngineTest, BadArgumentsWriteNothing)
{
    Picture src(12, 1000), dst(12, 5);
    ColorModule::SDataRecord d = emptyRecord(src, dst, 2, 2);
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    // One field is spoiled at a time and put back before the next, so each call has a single
    // reason to fail.
    d.pSrcBuffer = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_ZEROPOINTER);
    d.pSrcBuffer = src.data();
    d.pDstBuffer = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_ZEROPOINTER);
    d.pDstBuffer = dst.data();
    // Both pointers are valid again, so the size is what the engine must refuse.
    d.iHeight = 0;
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_BADSIZE);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, nullptr, dst.data(), 2, 2, 0, 1, 0, 1, 0, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(src.data(), nullptr, 2, 2, 0, 1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(src.data(), dst.data(), -1, 2, 0, 1, 0, 1), MP_BADSIZE);
    // One comparison at the end covers all the refused calls, since they share this target.
    EXPECT_EQ(dst, Picture(12, 5));
}

TEST_F(ColorModuleEngineTest, TimingLines)
{
    Picture src(3, 0), dst(3);
    ColorModule::SDataRecord d = emptyRecord(src, dst, 1, 1);
    setRedsToBlue(d, 1);
    // The timing lines appear only with this switch on, and it must be set before the call.
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_CalcCMEffects(&d);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("---------------------------------------------------\r\n", 0), 0u);
    // Each text is looked up on its own; neither the order of the steps nor the measured times are
    // checked, as times vary from run to run. The layer number is the slot, 1.
    for (const char* step : {" ms - Time since last MP_UI_CalcCMEffects\r\n", " Layer  1: ",
                             " ms - MP_CM_CreateRGBTable \r\n", " ms - MP_CM_CalcCMLayer \r\n",
                             " ms - MP_UI_CalcCMEffects Full \r\n"})
        EXPECT_NE(out.find(step), std::string::npos) << step;
}
