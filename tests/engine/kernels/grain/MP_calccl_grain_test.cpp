/*
 * Tests three film-grain kernels: added, fractal and analogue. controls() builds a record with
 * visible grain, and run() and runInPlace() call a kernel on copies, so a test can compare
 * pictures from several runs of one source. The tests check repeatability, thread independence,
 * exact fixed-point arithmetic, masking by curve and geometry, and that a failed or cancelled run
 * leaves the destination alone. Seed, thread count, textures, allocation failure and message
 * handler are engine-wide state, which SetUp prepares and TearDown largely puts back.
 */
#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_grain.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;
using Kernel = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*);

// Where each kernel keeps its controls.
struct GrainKernel
{
    const char* name;
    Kernel kernel;
    // Its first number sets how strong the grain is; for the fractal and analogue kernels 0 means
    // no grain at all.
    int strengthBlock;
    // Holds six curve points as x, y pairs, so twelve numbers in a row.
    int curveBlock;
    // Number 0 is the blend mode, number 1 the opacity in percent.
    int comboBlock;
    int geometryBlock;
};

const GrainKernel kAdded{"MP_calcPixelAddGrain", MP_calcPixelAddGrain, 0, 2, 3, 4};
const GrainKernel kFractal{"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain, 0, 3, 4, 5};
const GrainKernel kAnalog{"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain, 1, 4, 6, 7};
const GrainKernel kAllKernels[] = {kAdded, kFractal, kAnalog};

// The analogue kernel finds its shape through a control that counts from slot 900, so this slot
// belongs with the 3 / 17 in controls().
constexpr int kShapeSlot = 903;

// The same seed gives the same picture, so tests can call this twice instead of keeping a copy.
// The default range keeps away from black and white, where clamping would cut the grain.
Picture randomPicture(int width, int height, unsigned seed, int low = 8000, int high = 57000)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> value(low, high);
    Picture picture(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (auto& v : picture)
        v = static_cast<unsigned short>(value(generator));
    return picture;
}

class GrainKernels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These values live in the engine and not in the fixture, so every test starts by setting
        // them to a known state.
        MP_ResetSettingsToStaticValues();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetRandomSeed(0x7F3DCB49);
        // A round grain shape: bright in the middle, dark at the rim.
        MP_UI_AllocTextureData(kShapeSlot, 64, 64, 6, 0);
        // Three 16-bit channels make a texel, 6 bytes, as requested in the allocation above.
        auto* texels = static_cast<unsigned short*>(MP_UI_GetTexturePointer(kShapeSlot));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
            {
                // The middle of 64 texels lies between 31 and 32, hence 31.5. The four innermost
                // texels get about 64000; a corner has d of about 1.39, which would turn negative
                // without the max below.
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.0f;
                const auto v = static_cast<unsigned short>(65535.0f * std::max(0.0f, 1.0f - d));
                unsigned short* t = texels + (y * 64 + x) * 3;
                // The shape is in the second channel alone; a kernel that read one of the others
                // would find no grain.
                t[0] = 0;
                t[1] = v;
                t[2] = 0;
            }
    }

    void TearDown() override
    {
        MP_UI_FreeTextureData(kShapeSlot);
        // -1 switches the simulated failure off. A failed ASSERT leaves a test early, and this
        // keeps its setting from reaching the next test.
        MP_SetAllocationFailureAfter(-1);
        C_SetMessageHandler(nullptr);
        MP_ResetSettingsToStaticValues();
    }

    // Controls of a visible grain with a flat "Maskierung" curve at height
    // `curve` (1: the grain applies fully at every luminance).
    static std::unique_ptr<MP_Params> controls(const GrainKernel& k, float curve = 1.0f)
    {
        auto params = std::make_unique<MP_Params>();
        // The three luminance weights add up to 1, so a grey pixel keeps its own value as its
        // luminance.
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->previewscalingfactor = 1.0f;
        // Points at x = 0, 0.2, up to 1.0, all at the same height, make the mask independent of
        // luminance.
        for (int i = 0; i < 6; ++i)
        {
            params->p[k.curveBlock][2 * i] = 0.2f * static_cast<float>(i);
            params->p[k.curveBlock][2 * i + 1] = curve;
        }
        // Full opacity with no blend mode set gives what the tests below call the reduced path;
        // they leave it by lowering the opacity or choosing mode 69.
        params->p[k.comboBlock][1] = 100.0f;
        params->p[k.strengthBlock][0] = 0.5f;
        if (k.kernel == MP_calcPixelAddGrain)
            params->p[1][0] = 0.1f;
        if (k.kernel == MP_calcPixelFractalGrain)
        {
            params->p[1][0] = 0.5f;
            params->p[2][0] = 0.1f;
        }
        if (k.kernel == MP_calcPixelAnalogGrain)
        {
            params->p[0][0] = 3.0f / 17.0f; // slot 903
            params->p[2][0] = 0.5f;
            params->p[3][0] = 0.5f;
        }
        return params;
    }

    // Runs on a copy of `source` (out of place) and returns the result.
    static Picture run(const GrainKernel& k, const Picture& source, int width, int height, const MP_Params& controls,
                       int expected = MP_SUCCESS)
    {
        // The kernel gets a copy, so the comparison after the call can tell whether it wrote to
        // its source. The record is copied too, because the kernel could change it.
        Picture src = source;
        Picture dst(source.size(), 0);
        MP_Params params = controls;
        EXPECT_EQ(k.kernel(static_cast<unsigned>(width), static_cast<unsigned>(height), src.data(), dst.data(), 6, 6,
                           &params),
                  expected)
            << k.name;
        EXPECT_EQ(src, source) << k.name << " changed its source";
        return dst;
    }

    // Runs in place and returns the picture.
    static Picture runInPlace(const GrainKernel& k, Picture picture, int width, int height, const MP_Params& controls)
    {
        // The picture is already a copy, being passed by value; with the same buffer as source and
        // destination, the caller's picture still stays as it was.
        MP_Params params = controls;
        EXPECT_EQ(k.kernel(static_cast<unsigned>(width), static_cast<unsigned>(height), picture.data(),
                           picture.data(), 6, 6, &params),
                  MP_SUCCESS)
            << k.name;
        return picture;
    }
};

TEST_F(GrainKernels, ReachableThroughTheDispatcher)
{
    const Picture source = randomPicture(40, 30, 1);
    for (const GrainKernel& k : kAllKernels)
    {
        EXPECT_EQ(MP_UI_isKernelBuilt(k.name), 1) << k.name;
        Picture picture = source;
        auto params = controls(k);
        EXPECT_EQ(MP_UI_executeKernel(k.name, 40, 30, picture.data(), picture.data(), 6, 6, params.get(), 0, 0.0f,
                                      1.0f),
                  MP_SUCCESS);
        EXPECT_NE(picture, source) << k.name << " left the picture as it was";
        // The dispatcher worked in place and run() out of place, so this also requires the two
        // ways to agree.
        EXPECT_EQ(picture, run(k, source, 40, 30, *controls(k))) << k.name;
    }
}

TEST_F(GrainKernels, SameOutputForAnyThreadCountAndInPlace)
{
    struct Size
    {
        int width;
        int height;
    };
    // One row is fewer than the 8 threads can share, and 385 = 8 * 48 + 1 rows do not divide
    // evenly among them, so uneven and empty slices are both possible.
    for (const Size size : {Size{37, 1}, Size{23, 385}, Size{130, 70}})
    {
        const Picture source = randomPicture(size.width, size.height, 2);
        for (const GrainKernel& k : kAllKernels)
        {
            auto reduced = controls(k, 0.8f);
            auto full = controls(k, 0.8f);
            // An opacity below 100 is what sets this record apart, so both ways of computing are
            // tested with the same grain and curve.
            full->p[k.comboBlock][1] = 60.0f;
            for (const MP_Params* params : {reduced.get(), full.get()})
            {
                MP_UI_SetIdealThreadCount(1);
                const Picture one = run(k, source, size.width, size.height, *params);
                MP_UI_SetIdealThreadCount(8);
                const Picture eight = run(k, source, size.width, size.height, *params);
                const Picture inPlace = runInPlace(k, source, size.width, size.height, *params);
                EXPECT_EQ(one, eight) << k.name << " " << size.width << "x" << size.height;
                EXPECT_EQ(one, inPlace) << k.name << " " << size.width << "x" << size.height;
            }
        }
    }
}

TEST_F(GrainKernels, RepeatableAndSeededByTheEngine)
{
    const Picture source = randomPicture(64, 48, 3);
    for (const GrainKernel& k : kAllKernels)
        EXPECT_EQ(run(k, source, 64, 48, *controls(k)), run(k, source, 64, 48, *controls(k))) << k.name;

    // The added grain follows the engine seed and leaves it as it was.
    MP_UI_SetRandomSeed(11);
    const Picture first = run(kAdded, source, 64, 48, *controls(kAdded));
    // A kernel that advanced the engine seed while drawing its noise would make the next run
    // differ.
    EXPECT_EQ(MP_UI_GetRandomSeed(), 11);
    MP_UI_SetRandomSeed(12);
    EXPECT_NE(run(kAdded, source, 64, 48, *controls(kAdded)), first);

    // Fractal and analogue grain start from their own seed.
    MP_UI_SetRandomSeed(11);
    const Picture fractal = run(kFractal, source, 64, 48, *controls(kFractal));
    MP_UI_SetRandomSeed(12);
    EXPECT_EQ(run(kFractal, source, 64, 48, *controls(kFractal)), fractal);
}

TEST_F(GrainKernels, ZeroCurveWeightLeavesThePicture)
{
    // The full value range is used, so that black and white have to survive as well; a weight of 0
    // must give back the exact source, not a rounded one.
    const Picture source = randomPicture(50, 40, 4, 0, 65535);
    for (const GrainKernel& k : kAllKernels)
        EXPECT_EQ(run(k, source, 50, 40, *controls(k, 0.0f)), source) << k.name;
}

TEST_F(GrainKernels, NeutralStrengthLeavesThePicture)
{
    const Picture source = randomPicture(50, 40, 5, 0, 65535);
    auto fractal = controls(kFractal);
    // A strength of 0 has to win even though the curve still asks for full grain.
    fractal->p[0][0] = 0.0f;
    EXPECT_EQ(run(kFractal, source, 50, 40, *fractal), source);
    auto analog = controls(kAnalog);
    analog->p[1][0] = 0.0f;
    EXPECT_EQ(run(kAnalog, source, 50, 40, *analog), source);
}

TEST_F(GrainKernels, FullCurveGivesTheClampedGrainPerChannel)
{
    // The grain offset depends on the position only: read it off a mid-grey
    // picture, then check pictures near black and white against it.
    const int w = 48;
    const int h = 40;
    for (const GrainKernel& k : {kAdded, kFractal})
    {
        // Strong enough to clamp near black and white, not on mid-grey.
        auto params = controls(k);
        // The two kernels scale their strength differently, so each gets a value that clamps the
        // edge channels but leaves mid-grey inside the range.
        params->p[k.strengthBlock][0] = k.kernel == MP_calcPixelAddGrain ? 1.0f : 0.3f;
        const Picture grey(static_cast<size_t>(w * h * 3), 32768);
        const Picture offsets = run(k, grey, w, h, *params);
        Picture edges(grey.size());
        for (size_t i = 0; i < edges.size(); i += 3)
        {
            // White is 35 units away and black 30, so a grain of +36 or -31 is enough to clamp.
            // The curve is flat at 1, so it does not matter that this picture's luminance differs
            // from the grey one's.
            edges[i] = 65500;
            edges[i + 1] = 32768;
            edges[i + 2] = 30;
        }
        const Picture result = run(k, edges, w, h, *params);
        int clampedHigh = 0;
        int clampedLow = 0;
        for (size_t i = 0; i < result.size(); i += 3)
        {
            // The signed grain at this pixel; all three channels must receive the same amount.
            const int g = offsets[i] - 32768;
            ASSERT_EQ(offsets[i + 1], offsets[i]) << k.name << " grain differs between channels";
            EXPECT_EQ(result[i], std::min(65535, 65500 + g)) << k.name << " " << i;
            EXPECT_EQ(result[i + 1], 32768 + g) << k.name << " " << i;
            EXPECT_EQ(result[i + 2], std::max(0, 30 + g)) << k.name << " " << i;
            // Counts the pixels that really hit a limit. Without the checks on these counts, a
            // weak grain would pass and leave the clamping untested.
            clampedHigh += 65500 + g > 65535;
            clampedLow += 30 + g < 0;
        }
        EXPECT_GT(clampedHigh, 0) << k.name;
        EXPECT_GT(clampedLow, 0) << k.name;

        // A curve at half height mixes source and grain half and half.
        auto half = controls(k, 0.5f);
        // Same strength as before, so the offsets measured above still apply. Weights are in units
        // of 1 / 16384, so half is 8192: a full-grain value of 32868 over grey 32768 mixes to
        // 32818.
        half->p[k.strengthBlock][0] = params->p[k.strengthBlock][0];
        const Picture mixed = run(k, grey, w, h, *half);
        for (size_t i = 0; i < mixed.size(); ++i)
            ASSERT_EQ(mixed[i], (8192 * 32768 + 8192 * offsets[i]) >> 14) << k.name << " " << i;
    }
}

TEST_F(GrainKernels, AddedNoiseOfTheWorkedPositions)
{
    // The noise is a hash of position and engine seed.
    std::vector<short> noise(4 * 2);
    // Calls the noise worker directly, without the kernel around it. The task points to this block
    // and the block to the vector, so both must outlive the calls, and a new seed set in the block
    // reaches the next call without further set-up.
    MP_GrainParamBlock block{};
    block.frame.width = 4;
    block.frame.height = 2;
    block.noise = noise.data();
    block.amplitude = 100;
    TaskFuncParams task{};
    task.variables = &block;
    task.y_start = 0;
    // The end row is exclusive: 0 to 2 covers both rows.
    task.y_end = 2;
    block.seed = 0;
    MP_TaskPre2_calcPixelAddGrain(task);
    EXPECT_EQ(noise[0], -23);
    block.seed = 1;
    MP_TaskPre2_calcPixelAddGrain(task);
    EXPECT_EQ(noise[0], -24);
    for (short v : noise)
    {
        // An amplitude of 100 spans 200 values from -100 to 99; zero counts with the positive
        // half.
        EXPECT_GE(v, -100);
        EXPECT_LE(v, 99);
    }
    // Slicing does not matter: row 1 alone gives the same values.
    const std::vector<short> whole = noise;
    // Clears the earlier result, so the comparison cannot pass on leftover values. Row 1 starts at
    // index 4, because the buffer is addressed by picture row and not from the start of the slice.
    std::fill(noise.begin(), noise.end(), 0);
    task.y_start = 1;
    MP_TaskPre2_calcPixelAddGrain(task);
    EXPECT_TRUE(std::equal(noise.begin() + 4, noise.end(), whole.begin() + 4));
}

TEST_F(GrainKernels, FractalLevelsNeedSidesAboveFifteen)
{
    // Below 16 pixels on either side there is no level to build. The kernel still reports success,
    // which run() checks, and hands back the source exactly.
    const Picture small = randomPicture(15, 40, 6);
    EXPECT_EQ(run(kFractal, small, 15, 40, *controls(kFractal)), small);
    EXPECT_EQ(run(kFractal, randomPicture(40, 15, 6), 40, 15, *controls(kFractal)), randomPicture(40, 15, 6));
    // "Iterationen" 0: one level at full size.
    auto one = controls(kFractal);
    one->p[2][0] = 0.0f;
    const Picture sixteen = randomPicture(16, 16, 6);
    EXPECT_NE(run(kFractal, sixteen, 16, 16, *one), sixteen);
}

TEST_F(GrainKernels, PatternAndStrengthControls)
{
    const int w = 64;
    const int h = 48;
    const Picture grey(static_cast<size_t>(w * h * 3), 32768);
    for (const GrainKernel& k : {kFractal, kAnalog})
    {
        // The pattern control sits in block 1 for the fractal kernel and block 3 for the analogue
        // one; controls() sets both to 0.5, so 0.7 is a real change.
        const int pattern = k.kernel == MP_calcPixelFractalGrain ? 1 : 3;
        auto other = controls(k);
        other->p[pattern][0] = 0.7f;
        EXPECT_NE(run(k, grey, w, h, *other), run(k, grey, w, h, *controls(k))) << k.name;
    }
    // Fractal "ISO" scales the same pattern: the offsets keep their signs.
    auto weak = controls(kFractal);
    weak->p[0][0] = 0.2f;
    const Picture a = run(kFractal, grey, w, h, *weak);
    const Picture b = run(kFractal, grey, w, h, *controls(kFractal));
    int opposite = 0;
    for (size_t i = 0; i < a.size(); ++i)
        opposite += (a[i] > 32768 && b[i] < 32768) || (a[i] < 32768 && b[i] > 32768);
    // Allows fewer than 184 of the 9216 values to change sides, about 2 percent, instead of asking
    // for none.
    EXPECT_LT(opposite, static_cast<int>(a.size() / 50));
}

TEST_F(GrainKernels, AnalogTint)
{
    const int w = 40;
    const int h = 30;
    const Picture grey(static_cast<size_t>(w * h * 3), 32768);
    // Builds the grain at full strength with the given tint, which lives in numbers 2 to 4 of
    // block 5.
    auto tinted = [&](float r, float g, float b) {
        auto params = controls(kAnalog);
        params->p[1][0] = 1.0f;
        params->p[5][2] = r;
        params->p[5][3] = g;
        params->p[5][4] = b;
        return run(kAnalog, grey, w, h, *params);
    };
    const Picture white = tinted(1, 1, 1);
    // Black and mid-grey tints act like white: without a difference between the channels, the tint
    // has no effect on the grain.
    EXPECT_EQ(tinted(0, 0, 0), white);
    EXPECT_EQ(tinted(0.5f, 0.5f, 0.5f), white);
    const Picture coloured = tinted(0.2f, 0.4f, 0.8f);
    int moved = 0;
    for (size_t i = 0; i < white.size(); i += 3)
    {
        const int m = white[i] - 32768;
        moved += m != 0;
        // The tint counts relative to its largest channel: 0.2, 0.4 and 0.8 become 0.25, 0.5 and
        // 1, or 4096, 8192 and 16384 in units of 1 / 16384. The shift rounds down, so m = 10 gives
        // 2 for the first channel and m = -10 gives -3.
        EXPECT_EQ(coloured[i] - 32768, (4096 * m) >> 14) << i;
        EXPECT_EQ(coloured[i + 1] - 32768, (8192 * m) >> 14) << i;
        EXPECT_EQ(coloured[i + 2] - 32768, m) << i;
    }
    EXPECT_GT(moved, 0);
}

TEST_F(GrainKernels, AnalogGrainWithoutShapeFailsNamingTheEmptySlot)
{
    const Picture source = randomPicture(20, 20, 7);
    auto params = controls(kAnalog);
    params->p[0][0] = 0.0f; // slot 900, empty
    // 77 marks the destination, so that a single written value would show in the last comparison.
    Picture dst(source.size(), 77);
    Picture src = source;
    EXPECT_EQ(MP_calcPixelAnalogGrain(20, 20, src.data(), dst.data(), 6, 6, params.get()), MP_EMPTYTEXTURE);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 900);
    EXPECT_EQ(dst, Picture(source.size(), 77));
}

TEST_F(GrainKernels, AllocationFailureLeavesTheDestination)
{
    const Picture source = randomPicture(30, 20, 8);
    for (const GrainKernel& k : kAllKernels)
    {
        // The number of allocations that can fail in each kernel. It has to follow the code: set
        // too high, a run succeeds where a failure is expected; set too low, the last failure goes
        // untested.
        const int allocations = k.kernel == MP_calcPixelFractalGrain ? 3 : 1;
        for (int successes = 0; successes < allocations; ++successes)
        {
            Picture picture = source;
            auto params = controls(k);
            // Lets this many allocations succeed and fails the next one, so the loop hits each
            // allocation in turn.
            MP_SetAllocationFailureAfter(successes);
            EXPECT_EQ(k.kernel(30, 20, picture.data(), picture.data(), 6, 6, params.get()), MP_OUTOFMEMORY)
                << k.name << " " << successes;
            MP_SetAllocationFailureAfter(-1);
            EXPECT_EQ(picture, source) << k.name;
        }
    }
    // The analogue grain's layers live in the scratch buffer.
    Picture picture = source;
    auto params = controls(kAnalog);
    // The buffer holds 30 x 20 pixels, so the claimed size must be refused before a pixel is read
    // or written.
    EXPECT_EQ(MP_calcPixelAnalogGrain(1u << 30, 1u << 30, picture.data(), picture.data(), 6, 6, params.get()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(picture, source);
}

// The handler receives just an int and a float and has no place for test data, so the switch has
// to be a global.
bool g_cancelOnReport = false;
void cancelOnReport(int, float)
{
    if (g_cancelOnReport)
        MP_UI_SetIsCalculatingCancelRequest(1);
}

TEST_F(GrainKernels, CancelLeavesTheDestination)
{
    const Picture source = randomPicture(30, 20, 9);
    // One request stays in force for all three kernels, and is withdrawn after the loop.
    MP_UI_SetIsCalculatingCancelRequest(1);
    for (const GrainKernel& k : kAllKernels)
    {
        Picture picture = source;
        auto params = controls(k);
        EXPECT_EQ(k.kernel(30, 20, picture.data(), picture.data(), 6, 6, params.get()), MP_CANCELLED) << k.name;
        EXPECT_EQ(picture, source) << k.name;
    }
    MP_UI_SetIsCalculatingCancelRequest(0);

    // A cancel that arrives with the fractal grain's level report, before
    // its main pass.
    g_cancelOnReport = true;
    // Goes through the dispatcher, where the handler gets called during the run and raises the
    // request from inside it.
    C_SetMessageHandler(cancelOnReport);
    Picture picture = randomPicture(64, 64, 9);
    const Picture original = picture;
    auto params = controls(kFractal);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelFractalGrain", 64, 64, picture.data(), picture.data(), 6, 6,
                                  params.get(), 0, 0.0f, 1.0f),
              MP_CANCELLED);
    EXPECT_EQ(picture, original);
    // The handler stays installed until TearDown; with the switch off it does nothing.
    g_cancelOnReport = false;
}

TEST_F(GrainKernels, FullPathAgreesWithTheReducedPath)
{
    // Mode 69 selects no blend mode: the full path computes the same effect
    // in floats.
    const Picture source = randomPicture(60, 40, 10);
    for (const GrainKernel& k : kAllKernels)
    {
        // A curve height of 0.7 makes both paths mix source and grain, so the comparison covers
        // the weighting as well.
        auto reduced = controls(k, 0.7f);
        auto full = controls(k, 0.7f);
        full->p[k.comboBlock][0] = 69.0f;
        const Picture a = run(k, source, 60, 40, *reduced);
        const Picture b = run(k, source, 60, 40, *full);
        for (size_t i = 0; i < a.size(); ++i)
            ASSERT_NEAR(a[i], b[i], 2) << k.name << " " << i;
        // Opacity above 100 % acts as 100 %.
        auto over = controls(k, 0.7f);
        over->p[k.comboBlock][0] = 69.0f;
        // Must equal the run at 100 exactly, since both take the same path and differ just in this
        // number.
        over->p[k.comboBlock][1] = 150.0f;
        EXPECT_EQ(run(k, source, 60, 40, *over), b) << k.name;

        // Opacity 0 gives back the source (through the float write-back).
        auto clear = controls(k, 0.7f);
        clear->p[k.comboBlock][1] = 0.0f;
        const Picture c = run(k, source, 60, 40, *clear);
        for (size_t i = 0; i < c.size(); ++i)
            ASSERT_NEAR(c[i], source[i], 1) << k.name << " " << i;
    }
}

TEST_F(GrainKernels, GeometryLimitsTheGrain)
{
    // One additive set in the left half: the right half keeps its source.
    const Picture source = randomPicture(80, 40, 11);
    for (const GrainKernel& k : kAllKernels)
    {
        auto params = controls(k);
        // Points into the record itself, so the assignments below change the parameters that run()
        // receives.
        float* set = params->p[k.geometryBlock];
        set[0] = 1.0f;  // additive
        set[1] = 0.2f;  // radius x
        set[2] = 0.4f;  // radius y
        set[3] = 1.0f;  // hard
        set[4] = 0.5f;  // ellipse
        set[5] = 1.0f;  // opacity
        set[6] = 0.25f; // centre
        set[7] = 0.5f;
        const Picture result = run(k, source, 80, 40, *params);
        // Counts pixels by their first channel, out of 1600 in the left half, so that a mask
        // shutting out the whole picture does not pass.
        int changedLeft = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 80; ++x)
            {
                const size_t i = static_cast<size_t>(y * 80 + x) * 3;
                if (x >= 40)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(result[i + c], source[i + c], 1) << k.name << " " << x << "," << y;
                else
                    changedLeft += result[i] != source[i];
            }
        EXPECT_GT(changedLeft, 100) << k.name;
    }
}

} // namespace
