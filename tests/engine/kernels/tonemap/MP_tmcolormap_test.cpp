/*
 * Checks how each pixel's channel shares are computed, blurred and blended through a detail mask,
 * and how two task bodies build a luminance picture and overlay a mask. The expected values come
 * from integer arithmetic repeated here: one helper redoes the blur by summing every window, and a
 * run in a norm-only mode supplies the sharp map that the blur starts from. The mode set by
 * MP_UI_SetAdaptiveLumPerPixelMode is global state, so it has to be set before the call it is
 * meant for. The work buffers outlive a call too, so the fixture frees them around each test.
 */
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_params.h"
#include "MP_tmcolormap.h"
#include "engine_test_support.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

// The colour-map blur by direct window sums: windows x - r + 1 .. x + r with
// the edge repeated, mean ((65536 / 2r) x (sum >> 8)) >> 8.
Picture directColmapBlur(Picture pic, int w, int h, int r, int passes)
{
    // Clamping the coordinates repeats the edge pixel, so a window may reach far past a narrow
    // picture: with h = 1 and r = 5 all ten vertical samples are the same row.
    auto at = [&](const Picture& p, int x, int y, int c) {
        x = x < 0 ? 0 : (x >= w ? w - 1 : x);
        y = y < 0 ? 0 : (y >= h ? h - 1 : y);
        return static_cast<long long>(p[(static_cast<size_t>(y) * w + x) * 3 + c]);
    };
    // Needs r >= 1. Both the integer gain and the early shift of the sum round down, so flat areas
    // darken slightly: for r = 4 the gain is 8192, and eight samples of 65535 sum to 524280, which
    // gives 2047 after the shift and 65504 at the end.
    const long long g = 65536 / (2 * r);
    for (int pass = 0; pass < passes; ++pass)
        for (bool horizontal : {true, false}) {
            // Each direction writes to a fresh picture, because later windows must still read
            // unblurred neighbours. The vertical step then works on the rounded result of the
            // horizontal one, so the order affects the low bits.
            Picture out(pic.size());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        long long s = 0;
                        // The window holds 2r samples and reaches one pixel further right (or
                        // down) than left (or up); for r = 1 it covers x and x + 1.
                        for (int k = -r + 1; k <= r; ++k)
                            s += horizontal ? at(pic, x + k, y, c) : at(pic, x, y + k, c);
                        out[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>((g * (s >> 8)) >> 8);
                    }
            pic = out;
        }
    return pic;
}

class ColourMap : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The buffers are global and may be left over from earlier work; the checks for st_sizex
        // == 0 and the allocation counts need a start without them.
        MP_free_TMcalcColmap();
    }
    void TearDown() override
    {
        MP_free_TMcalcColmap();
        // One test installs its own detail function, which would otherwise stay registered for the
        // tests that follow.
        MP_SetTMColmapDetailFunc(&MP_Mask_ColmapDetail);
        EngineTest::TearDown();
    }
};

TEST_F(ColourMap, NormShares)
{
    // Four pixels in one row: grey, black, pure red, and full red with half green. Their shares
    // start at map indices 0, 3, 6 and 9.
    Picture src = {32768, 32768, 32768, 0, 0, 0, 65535, 0, 0, 65535, 32767, 0};
    Picture map(src.size(), 1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), 4, 1, 6, 6, 0.5f), MP_SUCCESS);
    EXPECT_EQ(map, Picture(src.size(), 1)); // mode 0: untouched
    EXPECT_EQ(st_sizex, 0);                  // and nothing allocated

    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    // The map holds shares of 32767, each channel being scaled to 0..1 and raised by 0.001 before
    // it is divided by the sum. Black therefore divides 0.001 by 0.003 instead of zero by zero.
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), 4, 1, 6, 6, 0.5f), MP_SUCCESS);
    EXPECT_EQ(map[0], 10922); // grey: a third of 32767 each
    EXPECT_EQ(map[3], 10922); // black: equal shares through the 0.001
    EXPECT_EQ(map[6], static_cast<int>(1.001f * 32767.0f / 1.003f));
    EXPECT_EQ(map[7], static_cast<int>(0.001f * 32767.0f / 1.003f));
    // A norm without blur writes straight to the map and needs no work buffers, so the size stays
    // 0.
    EXPECT_EQ(st_sizex, 0);

    // The highest norm bit decides: squares with 0x300 as with 0x200.
    Picture squares(src.size());
    MP_UI_SetAdaptiveLumPerPixelMode(0x300);
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), squares.data(), 4, 1, 6, 6, 0.5f), MP_SUCCESS);
    const float r = 1.001f, g = 32767 / 65535.0f + 0.001f, b = 0.001f;
    const float sum = r * r + g * g + b * b;
    EXPECT_EQ(squares[9], static_cast<int>(r * r * 32767.0f / sum));
    EXPECT_EQ(squares[10], static_cast<int>(g * g * 32767.0f / sum));
    MP_UI_SetAdaptiveLumPerPixelMode(0xF00);
    Picture fourth(src.size());
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), fourth.data(), 4, 1, 6, 6, 0.5f), MP_SUCCESS);
    // A higher power favours the strongest channel more, so red's share of the fourth pixel must
    // rise above the one from squares.
    EXPECT_GT(fourth[9], squares[9]);
}

// The colour-map blur against direct window sums: 2r windows, narrow
// pictures, 1 and 8 threads, in place and out of place.
TEST_F(ColourMap, BlurMatchesDirectWindowSums)
{
    struct Case
    {
        int w, h, radius, passes;
    };
    // The cases include a radius that has to be capped by the width, a single row, and as many
    // passes as pixels of radius.
    const Case cases[] = {{19, 13, 4, 1}, {19, 13, 9, 3}, {3, 8, 8, 2}, {12, 1, 5, 1}, {7, 6, 4, 4}};
    TestNoise noise(17);
    for (const Case& c : cases)
        for (int threads : {1, 8})
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " R" << c.radius << " P" << c.passes
                                                << " threads " << threads << (inPlace ? " in place" : ""));
                MP_UI_SetIdealThreadCount(threads);
                const Picture src = noise.samples<unsigned short>(static_cast<size_t>(c.w) * c.h * 3, 0, 65535);
                // The radius is shared out among the passes and then capped at w - 1. For the 3 x
                // 8 case, 8 / 2 = 4 is capped to 2; the height sets no such limit.
                int r = c.radius / c.passes;
                r = r > c.w - 1 ? c.w - 1 : r;
                const Picture expected = directColmapBlur(src, c.w, c.h, r, c.passes);
                // In place, the same buffer serves as source and destination, so the kernel must
                // not read samples it has already overwritten; src stays intact for the expected
                // picture.
                Picture dst = inPlace ? src : Picture(src.size());
                Picture scratch(src.size());
                ASSERT_EQ(MP_MT_BlurColmap(c.radius, c.passes, c.w, c.h, inPlace ? dst.data() : src.data(),
                                           dst.data(), scratch.data()),
                          MP_SUCCESS);
                ASSERT_EQ(dst, expected);
            }
    Picture pic(12, 5), scratch(12);
    EXPECT_EQ(MP_MT_BlurColmap(4, 1, 2, 2, pic.data(), pic.data(), nullptr), MP_ZEROPOINTER);
    // 3 / 4 gives a radius of 0 per pass, which succeeds without blurring. The value 5 makes this
    // visible: even a two-pixel window would sum to 10, and 10 >> 8 is 0.
    EXPECT_EQ(MP_MT_BlurColmap(3, 4, 2, 2, pic.data(), pic.data(), scratch.data()), MP_SUCCESS);
    EXPECT_EQ(pic, Picture(12, 5));
}

TEST_F(ColourMap, BlurredMapEqualsNormThenBlur)
{
    const int w = 23, h = 17;
    TestNoise noise(4);
    const Picture src = noise.samples<unsigned short>(static_cast<size_t>(w) * h * 3, 0, 65535);
    // Sum norm, four passes, blur size 0.025 with a radius control of 0:
    // R = 4, so each pass blurs with r = 1 (a two-pixel window).
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x80 | 0x1000);
    Picture norm(src.size()), expected(src.size()), scratch(src.size());
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), norm.data(), w, h, 6, 6, 0.0f), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurColmap(4, 4, w, h, norm.data(), expected.data(), scratch.data()), MP_SUCCESS);
    // Ties the kernel's result to the direct sums first, so that the loop below can use it as the
    // reference for the combined call.
    EXPECT_EQ(expected, directColmapBlur(norm, w, h, 1, 4));
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x80 | 0x1000);
        Picture map(src.size());
        ASSERT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 0.0f), MP_SUCCESS);
        EXPECT_EQ(map, expected);
        // Blur size 0.1 (0x8000 wins over 0x1000) of the shorter side 17 at
        // radius control 1: R = 1, below the two passes of 0x20, so R = 2.
        MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x20 | 0x1000 | 0x8000);
        ASSERT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.0f), MP_SUCCESS);
        EXPECT_EQ(map, directColmapBlur(norm, w, h, 1, 2));
    }
    EXPECT_EQ(st_sizex, w);
    EXPECT_EQ(st_sizey, h);
    // The work buffers only grow.
    unsigned short* kept = st_colmap2;
    // 10 x 10 fits into the buffers held for 23 x 17, so the pointer and the recorded size must
    // both stay as they are.
    EXPECT_EQ(MP_alloc_TMcalcColmap(10, 10), MP_SUCCESS);
    EXPECT_EQ(st_colmap2, kept);
    EXPECT_EQ(st_sizex, w);
}

// The detail picture comes from the mask kernels' builder; here a stand-in
// marks the left half as detailed.
int leftHalfDetailed(const unsigned short*, unsigned short*, unsigned short* detpic, unsigned short*, int width,
                     int height, float detail, MP_Params* record)
{
    // These checks run inside the call under test and cover what it hands to the builder: the
    // detail strength for mode bit 0x20000 and the record's own values.
    EXPECT_FLOAT_EQ(detail, 0.05f);
    EXPECT_EQ(record->loopstep, 1);
    EXPECT_FLOAT_EQ(record->kernel_exponent, 2.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            detpic[y * width + x] = x < width / 2 ? 65535 : 0;
    return MP_SUCCESS;
}

TEST_F(ColourMap, DetailProtectionKeepsTheSharpMapWhereDetailed)
{
    const int w = 20, h = 9;
    TestNoise noise(8);
    const Picture src = noise.samples<unsigned short>(static_cast<size_t>(w) * h * 3, 0, 65535);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x1000 | 0x20000);
    // The filler 3 would show up in any sample the call failed to write.
    Picture map(src.size(), 3);
    MP_SetTMColmapDetailFunc(&leftHalfDetailed);
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 0.0f), MP_SUCCESS);
    Picture norm(src.size()), scratch(src.size());
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    ASSERT_EQ(MP_calcTMcalcColmap(src.data(), norm.data(), w, h, 6, 6, 0.0f), MP_SUCCESS);
    // With no pass bit in the mode, a single pass of radius 1 is expected.
    const Picture blurred = directColmapBlur(norm, w, h, 1, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                // The 16-bit mask is halved to a 15-bit weight, 65535 >> 1 = 32767.
                const long long d = x < w / 2 ? 32767 : 0;
                // The weights add up to 32767 but the shift divides by 32768, so even a fully
                // protected sample loses one level: 20000 x 32767 >> 15 is 19999.
                ASSERT_EQ(map[i], (blurred[i] * (32767 - d) + d * norm[i]) >> 15) << x << "," << y;
            }
}

// The engine's start registers the mask kernels' detail picture: a picture
// whose left half is busy and right half calm keeps its sharp map on the
// left, while the calm half takes the blurred one as without protection.
TEST_F(ColourMap, DetailProtectionWorksFromTheEnginesStart)
{
    MP_UI_Init("", 4);
    const int w = 64, h = 40;
    TestNoise noise(21);
    Picture src(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short* px = &src[(static_cast<size_t>(y) * w + x) * 3];
            if (x < w / 2) {
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned short>(noise.next() % 65536);
            } else {
                // Calm luminance, colour in wide bands: nothing for the
                // detail mask, but a map the blur changes.
                const bool warm = (x / 8) % 2 == 0;
                // Both colours sum to 90000, so with equal channel weights the luminance is level
                // across the bands, while red's share swings between 4/9 and 2/9.
                px[0] = warm ? 40000 : 20000;
                px[1] = 30000;
                px[2] = warm ? 20000 : 40000;
            }
        }
    auto colmap = [&](int mode) {
        MP_UI_SetAdaptiveLumPerPixelMode(mode);
        Picture map(src.size());
        EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.0f), MP_SUCCESS) << std::hex << mode;
        return map;
    };
    // Three runs on the same picture differ only in mode: norm alone, norm with blur, and the same
    // blur with detail protection.
    const Picture sharp = colmap(0x100);
    const Picture blurred = colmap(0x100 | 0x8000);
    const Picture protectedMap = colmap(0x100 | 0x8000 | 0x80000);
    // Total absolute difference from the sharp map over columns x0 up to but not including x1.
    // Small means the sharp map was kept, large means it was blurred.
    auto distance = [&](const Picture& a, int x0, int x1) {
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                    sum += std::abs(int{a[i]} - int{sharp[i]});
                }
        return sum;
    };
    // Away from the seam, where the blur mixes the halves.
    EXPECT_LT(distance(protectedMap, 0, w / 2 - 8), 0.5 * distance(blurred, 0, w / 2 - 8));
    // Bounds rather than exact values, since the real mask may take levels in between. Eight
    // columns on each side of the seam at 32 are left out, so columns 0..23 and 40..63 are
    // compared.
    EXPECT_GT(distance(protectedMap, w / 2 + 8, w), 0.8 * distance(blurred, w / 2 + 8, w));
}

TEST_F(ColourMap, FailuresLeaveTheMapUntouched)
{
    const int w = 16, h = 8;
    TestNoise noise(2);
    const Picture src = noise.samples<unsigned short>(static_cast<size_t>(w) * h * 3, 0, 65535);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x40 | 0x4000);
    // Four work buffers, then the blur's accumulator row.
    for (int successes = 0; successes <= 4; ++successes) {
        // Buffers kept from the previous round would need no new allocation and shift the point of
        // failure, so each round starts with none.
        MP_free_TMcalcColmap();
        Picture map(src.size(), 9);
        // With 0 the first allocation fails; with 4 the work buffers succeed and the fifth
        // request, inside the blur, fails.
        MP_SetAllocationFailureAfter(successes);
        EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.0f), MP_OUTOFMEMORY) << successes;
        // Switches the simulated failure off before the comparison, which allocates a picture
        // itself.
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(map, Picture(src.size(), 9));
    }
    Picture map(src.size(), 9);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.0f), MP_CANCELLED);
    // The cancel request must also stop the path that only computes the norm, and below it the
    // blur when called directly.
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 1.0f), MP_CANCELLED);
    Picture scratch(src.size());
    EXPECT_EQ(MP_MT_BlurColmap(8, 2, w, h, src.data(), map.data(), scratch.data()), MP_CANCELLED);
    // Cleared before the argument checks, so that a null pointer or zero width is reported as such
    // and not as a cancellation.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(map, Picture(src.size(), 9));
    EXPECT_EQ(MP_calcTMcalcColmap(nullptr, map.data(), w, h, 6, 6, 1.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcTMcalcColmap(src.data(), map.data(), 0, h, 6, 6, 1.0f), MP_BADSIZE);
}

TEST_F(ColourMap, LuminancePictureBody)
{
    const Picture src = {65535, 0, 0, 0, 65535, 0, 1000, 2000, 3000};
    const Picture map = {32767, 0, 0, 0, 16384, 16383, 10922, 10922, 10922};
    std::vector<unsigned short> lum(3);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    // The task keeps a pointer to these variables, so a field changed later is seen by the next
    // call without rebuilding the task.
    MP_MaskLumPicVars vars{src.data(), lum.data(), map.data(), 3, 1, &params};
    TaskFuncParams task{};
    task.y_start = 0;
    task.y_end = 1;
    task.variables = &vars;
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_TaskPreLumPic_calcPixelMask(task);
    // The fixed weights are scaled to 14 bits: 0.25 becomes 4096 and 0.5 becomes 8192. The third
    // pixel gives 32768000 >> 14 = 2000.
    EXPECT_EQ(lum[0], (4096 * 65535) >> 14);
    EXPECT_EQ(lum[1], (8192 * 65535) >> 14);
    EXPECT_EQ(lum[2], (4096 * 1000 + 8192 * 2000 + 4096 * 3000) >> 14);
    MP_UI_SetAdaptiveLumPerPixelMode(0x100);
    MP_TaskPreLumPic_calcPixelMask(task);
    // With the mode set, each pixel is weighted by its own shares in 15 bits. A full share of
    // 32767 turns 65535 into 65533, just below the input.
    EXPECT_EQ(lum[0], (32767 * 65535) >> 15);
    EXPECT_EQ(lum[1], (16384 * 65535) >> 15);
    EXPECT_EQ(lum[2], (10922 * 6000) >> 15);
    vars.colmap = nullptr;
    MP_TaskPreLumPic_calcPixelMask(task);
    EXPECT_EQ(lum[1], (8192 * 65535) >> 14);
}

TEST_F(ColourMap, MaskShowBody)
{
    const int w = 40, h = 20;
    Picture image(static_cast<size_t>(w) * h * 3, 20000);
    const Picture original = image;
    std::vector<unsigned short> mask(static_cast<size_t>(w) * h, 65535), lum(mask.size(), 7);
    std::vector<float> table(65536, 0.0f);
    // Every luminance sample is 7, so this one table entry gives the whole picture full weight.
    table[7] = 1.0f;
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_MaskDetShowVars vars{image.data(), mask.data(), lum.data(), table.data(), 8192, w, h, 4, &params};
    TaskFuncParams task{};
    task.y_start = 0;
    task.y_end = h;
    task.variables = &vars;
    MP_TaskPreDetShow_calcPixelMask(task);
    // Half strength of a full mask: half way to m = (16383 x 65535) >> 14.
    const int m = (16383 * 65535) >> 14;
    // 8192 of 16384 is an even mix: m is 65531, and with 20000 it gives 42765. The check allows
    // one level for rounding.
    const int shown = (8192 * m + 20000 * 8192) >> 14;
    EXPECT_NEAR(image[0], shown, 1);

    // With a geometry set the overlay stays inside it.
    MP_geometryFreeBuffers();
    // The overlay is drawn into the picture itself, so the second run needs the original back.
    image = original;
    // A level that a trip through its float would lose.
    image[(10 * w + 1) * 3 + 1] = 257;
    const float set[8] = {1, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    // The set goes into block 4, the same block number that the variables and
    // MP_calcPrepareGeometry are given.
    std::memcpy(params.p[4], set, sizeof(set));
    ASSERT_EQ(MP_calcPrepareGeometry(w, h, 4, &params), MP_SUCCESS);
    MP_TaskPreDetShow_calcPixelMask(task);
    EXPECT_NEAR(image[(10 * w + 20) * 3], shown, 1);       // centre: full weight
    EXPECT_EQ(image[(10 * w + 1) * 3], 20000);             // outside: unchanged
    EXPECT_EQ(image[(10 * w + 1) * 3 + 1], 257);
    const int edge = image[(10 * w + 27) * 3];             // inside the soft edge
    EXPECT_GT(edge, 20001);
    EXPECT_LT(edge, shown - 1);
    // The prepared geometry is shared state and would confine overlays drawn by later tests.
    MP_geometryFreeBuffers();
}

} // namespace
