/*
 * Checks the box blur drivers against a slow reference that sums the whole window for each output
 * sample. The tests take 16-bit drivers from one table, wrapped so that they share a signature,
 * and pass them to a checker that makes repeatable noise, computes the expected picture and
 * compares sample by sample. Further tests pin exact rounding, wrap-around, empty work, single
 * steps, float layouts and failure codes. Thread count, cancel request, allocation failure hook
 * and the one static parameter block are shared state, so a test sets them just before the calls
 * that depend on them and clears the cancel and failure settings afterwards.
 */
#include "MP_blur.h"
#include "MP_defs.h"
#include "MP_params.h"
#include "engine_test_support.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// ---- A direct oracle: every output sums its whole window. ------------------

int edgeIndex(int i, int n, bool wrap)
{
    // In C++ the remainder of a negative number is zero or negative, so n is added and the
    // remainder taken again. With n = 5, index -7 gives -2, then 3; index 6 gives 1 and stays 1.
    if (wrap)
        return ((i % n) + n) % n;
    // Without wrap, positions outside the picture repeat the nearest edge sample, so a window at
    // the border still has 2r + 1 terms and the divisor stays the same.
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// One step of radius r along rows (horizontal) or columns, with the engine's
// fixed-point mean of a 2r + 1 window.
template <typename T>
std::vector<T> directStep(const std::vector<T>& in, int w, int h, int stride, const std::vector<int>& chans, int r,
                          bool horizontal, bool wrap)
{
    // Starting from a copy means channels missing from chans come out with their input values.
    // Reading from in and writing to out also keeps finished samples from entering later windows.
    std::vector<T> out = in;
    // The reciprocal is truncated to an integer: r = 1 gives 65536 / 3 = 21845. This loss is part
    // of the expected result, so a rounded or floating-point factor would not match.
    const int64_t g = 65536 / (2 * r + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c : chans) {
                int64_t s = 0;
                for (int k = -r; k <= r; ++k) {
                    const int xx = horizontal ? edgeIndex(x + k, w, wrap) : x;
                    const int yy = horizontal ? y : edgeIndex(y + k, h, wrap);
                    s += in[(static_cast<size_t>(yy) * w + xx) * stride + c];
                }
                // The low 8 bits of the sum are dropped before the multiplication and 8 more after
                // it, and this order decides the result. Three samples of 1000 sum to 3000; 3000
                // >> 8 is 11, 21845 * 11 is 240295, and >> 8 leaves 938, not 1000.
                out[(static_cast<size_t>(y) * w + x) * stride + c] = static_cast<T>((g * (s >> 8)) >> 8);
            }
    return out;
}

// Applies the radii in order, each as a row step followed by a column step on the row step's
// output. The truncation in each step makes the order of steps and radii matter for exact
// equality.
template <typename T>
std::vector<T> directBlur(std::vector<T> pic, int w, int h, int stride, const std::vector<int>& chans,
                          const std::vector<int>& radii, bool wrap)
{
    for (int r : radii) {
        // The width limits the radius for both directions, the column step included. In a picture
        // 5 wide and 9 high a radius of 20 becomes 4 for rows and columns alike, and in one a
        // single pixel wide it becomes 0, so nothing is blurred even vertically.
        if (r > w - 1)
            r = w - 1;
        if (r <= 0)
            continue;
        pic = directStep(pic, w, h, stride, chans, r, true, wrap);
        pic = directStep(pic, w, h, stride, chans, r, false, wrap);
    }
    return pic;
}

// ---- The drivers under one signature. ---------------------------------------

MP_Params* paramsFor(float p0, float p1)
{
    // One static block serves all callers, so the returned pointer stays valid, but the next call
    // overwrites what it points to. The block is cleared first so that no value from an earlier
    // call remains. Slot 0 carries the total radius and slot 1 the number of passes.
    static MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = p0;
    params.p[1][0] = p1;
    return &params;
}

// The returned int is the engine's status code. R is the total radius, to be split over P passes;
// w and h are in pixels.
template <typename T>
using Driver = std::function<int(int R, int P, int w, int h, const T* src, T* dst)>;

// One table row: how to call a driver and what the reference needs to predict its output. Just one
// of runU and runS is set, and isSigned must agree with it, because calling an empty std::function
// throws.
struct Driver16
{
    // More than a label for traces: checkDriver looks at its prefix to decide whether the driver
    // copies the source when there is nothing to blur, so a rename can change what is expected.
    const char* name;
    bool isSigned;
    // Counted in samples per pixel, whereas the drivers receive their strides in bytes: 1 here
    // goes with 2 there, and 3 goes with 6.
    int stride;
    // Channels the driver filters. Any other channel below stride must keep what the destination
    // held before the call.
    std::vector<int> chans;
    bool wrap;
    // Radii of the passes as the driver's split rule gives them for R and P.
    std::function<std::vector<int>(int R, int P)> split;
    Driver<unsigned short> runU;
    Driver<short> runS;
};

std::vector<int> equalRadii(int R, int P)
{
    // Integer division drops the remainder: R = 10 with P = 3 gives 3, 3, 3, so one unit of radius
    // is lost, and R = 2 with P = 3 gives three passes of radius 0.
    return std::vector<int>(P, R / P);
}

// Hands out R in portions of at most share until it is used up; later passes get 0. R = 10, P = 3
// and share 4 give 4, 4, 2. With too small a share, the rest after P passes is dropped.
std::vector<int> shareRadii(int R, int P, int share)
{
    std::vector<int> radii;
    for (int i = 0, rest = R; i < P; ++i, rest = rest > share ? rest - share : 0)
        radii.push_back(rest < share ? rest : share);
    return radii;
}

std::vector<Driver16> drivers16()
{
    std::vector<Driver16> d;
    const std::vector<int> grey = {0};
    const std::vector<int> rgb = {0, 1, 2};
    // Rounds R / P up, so the passes together use the whole radius: R = 7 with P = 2 gives share
    // (7 + 1) / 2 = 4 and radii 4, 3, where the equal split would give 3, 3.
    auto ceiling = [](int R, int P) { return shareRadii(R, P, (R + P - 1) / P); };
    d.push_back({"MT_UShort", false, 1, grey, false, ceiling,
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     return MP_MT_BlurUnsignedShortBufferKernelSize(R, P, w, h, s, t, 2, 2);
                 },
                 nullptr});
    d.push_back({"MT_Short", true, 1, grey, false, equalRadii, nullptr,
                 [](int R, int P, int w, int h, const short* s, short* t) {
                     return MP_MT_BlurSignedShortBufferKernelSize(R, P, w, h, s, t, 2, 2);
                 }});
    d.push_back({"MT_UShortNoAlloc", false, 1, grey, false, equalRadii,
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     // The caller supplies the work buffer, one sample for each pixel; the RGB
                     // variant below needs three.
                     std::vector<unsigned short> work(static_cast<size_t>(w) * h);
                     return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(R, P, w, h, s, t, 2, 2, work.data());
                 },
                 nullptr});
    d.push_back({"MT_ShortNoAlloc", true, 1, grey, false, equalRadii, nullptr,
                 [](int R, int P, int w, int h, const short* s, short* t) {
                     std::vector<short> work(static_cast<size_t>(w) * h);
                     return MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(R, P, w, h, s, t, 2, 2, work.data());
                 }});
    d.push_back({"MT_RGB48", false, 3, rgb, false, equalRadii,
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     return MP_MT_BlurUnsignedShort3BufferKernelSize(R, P, w, h, s, t, 6, 6);
                 },
                 nullptr});
    d.push_back({"MT_RGB48NoAlloc", false, 3, rgb, false, equalRadii,
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     std::vector<unsigned short> work(static_cast<size_t>(w) * h * 3);
                     return MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(R, P, w, h, s, t, 6, 6, work.data());
                 },
                 nullptr});
    // Only channels 0 and 2 are filtered. Channel 1 has to keep the destination's value, which
    // checkDriver tests separately.
    d.push_back({"MT_RGB48_RB", false, 3, {0, 2}, false, equalRadii,
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     return MP_MT_BlurUnsignedShort3RBBufferKernelSize(R, P, w, h, s, t, 6, 6);
                 },
                 nullptr});
    d.push_back({"Short_Params", true, 1, grey, false, equalRadii, nullptr,
                 [](int R, int P, int w, int h, const short* s, short* t) {
                     return MP_BlurSignedShortBuffer(w, h, s, t, 2, 2, paramsFor(static_cast<float>(R), P));
                 }});
    d.push_back({"Short_Wrap", true, 1, grey, true, equalRadii, nullptr,
                 [](int R, int P, int w, int h, const short* s, short* t) {
                     return MP_BlurSignedShortBufferNoClip(w, h, s, t, 2, 2, paramsFor(static_cast<float>(R), P));
                 }});
    // This split divides R + 1 by P and rounds down, which differs from the ceiling rule once P
    // exceeds 2: R = 10 with P = 3 gives share 11 / 3 = 3 and radii 3, 3, 3 instead of 4, 4, 2.
    // For P = 1 the share is R + 1, and the single pass gets R.
    d.push_back({"UShort_Wrap", false, 1, grey, true, [](int R, int P) { return shareRadii(R, P, (R + 1) / P); },
                 [](int R, int P, int w, int h, const unsigned short* s, unsigned short* t) {
                     return MP_BlurUnsignedShortBufferNoClip(w, h, s, t, 2, 2, paramsFor(static_cast<float>(R), P));
                 },
                 nullptr});
    return d;
}

// Runs one driver on one setup and compares the whole buffer with the reference. A failed ASSERT
// leaves only this function, so callers test HasFatalFailure before going on.
template <typename T>
void checkDriver(const Driver16& d, const Driver<T>& run, int w, int h, int R, int P, int threads, bool inPlace)
{
    SCOPED_TRACE(std::string(d.name) + " " + std::to_string(w) + "x" + std::to_string(h) + " R" + std::to_string(R) +
                 " P" + std::to_string(P) + " threads " + std::to_string(threads) + (inPlace ? " in place" : ""));
    MP_UI_SetIdealThreadCount(threads);
    // The seed depends on size and radius but not on threads or inPlace, so those variants blur
    // the same picture and must all reach the same result.
    TestNoise noise(static_cast<uint32_t>(w * 131 + h * 7 + R));
    const size_t n = static_cast<size_t>(w) * h * d.stride;
    const std::vector<T> src = d.isSigned ? noise.samples<T>(n, -32768, 32767) : noise.samples<T>(n, 0, 65535);
    const std::vector<T> expected = directBlur(src, w, h, d.stride, d.chans, d.split(R, P), d.wrap);

    // A blur without a pass of radius 1 or more leaves a separate destination
    // as it was, except for the RGB48 drivers, which copy the source.
    bool anyPass = false;
    // Uses the same condition as directBlur: the width limit turns any radius into 0 when w is 1.
    for (int r : d.split(R, P))
        anyPass = anyPass || (r > 0 && w > 1);
    // The size test excludes MT_RGB48_RB, which shares the prefix but filters two channels and
    // does not copy.
    const bool copies = std::string(d.name).rfind("MT_RGB48", 0) == 0 && d.chans.size() == 3;

    std::vector<T> dst;
    if (inPlace) {
        // Source and destination are the same buffer here. Unfiltered channels then already hold
        // the source values, which is also what the reference returns for them, so the final
        // comparison needs no special case.
        dst = src;
        ASSERT_EQ(run(R, P, w, h, dst.data(), dst.data()), MP_SUCCESS);
    } else {
        // Channels a driver never writes keep the destination's own values.
        dst = noise.samples<T>(n, 0, 1000);
        const std::vector<T> before = dst;
        ASSERT_EQ(run(R, P, w, h, src.data(), dst.data()), MP_SUCCESS);
        // The reference returns the source when no pass runs, which is wrong for a driver that
        // writes nothing, so the destination is compared with its earlier contents instead.
        if (!anyPass && !copies) {
            ASSERT_EQ(dst, before);
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            const int c = static_cast<int>(i % d.stride);
            if (std::find(d.chans.begin(), d.chans.end(), c) == d.chans.end()) {
                ASSERT_EQ(dst[i], before[i]) << "unfiltered channel written at " << i;
                // Once the channel is known to be untouched, it is set to the reference value so
                // that the comparison of whole buffers below can succeed.
                dst[i] = expected[i];
            }
        }
    }
    ASSERT_EQ(dst, expected);
}

class BoxBlur : public EngineTest
{
};

// Every 16-bit driver against direct window sums: narrow pictures (2r >= width),
// one row, one column, multi-pass splits, 1 and 8 threads, in place and out.
TEST_F(BoxBlur, SixteenBitDriversMatchDirectWindowSums)
{
    struct Size
    {
        int w, h;
    };
    const Size sizes[] = {{17, 11}, {5, 9}, {23, 1}, {1, 7}};
    // The pairs separate the split rules: 10 over 3 passes gives 4, 4, 2 or 3, 3, 3, and 7 over 2
    // gives 4, 3 or 3, 3. The 20 per pass from 40 over 2 exceeds w - 1 for widths 17, 5 and 1, so
    // the limit takes effect there.
    const int radii[][2] = {{3, 1}, {10, 3}, {40, 2}, {7, 2}};
    for (const Driver16& d : drivers16())
        for (const Size& s : sizes)
            for (const auto& rp : radii)
                for (int threads : {1, 8})
                    for (bool inPlace : {false, true}) {
                        if (d.isSigned)
                            checkDriver<short>(d, d.runS, s.w, s.h, rp[0], rp[1], threads, inPlace);
                        else
                            checkDriver<unsigned short>(d, d.runU, s.w, s.h, rp[0], rp[1], threads, inPlace);
                        if (HasFatalFailure())
                            return;
                    }
}

// Taller pictures, whose row bands (one per thread) are higher than the
// radius, and a radius reaching over several bands: every driver still
// matches the direct sums for 1, 3 and 8 threads, in place and out.
TEST_F(BoxBlur, RowBandsMatchDirectWindowSums)
{
    // With 130 rows, 8 threads mean bands of about 16 rows. Radii 9 and 13 (26 over 2) stay below
    // that, while 60 is cut to 36 by the width of 37 and still spans more than two bands.
    const int radii[][2] = {{9, 1}, {26, 2}, {60, 1}};
    for (const Driver16& d : drivers16())
        for (const auto& rp : radii)
            for (int threads : {1, 3, 8})
                for (bool inPlace : {false, true}) {
                    if (d.isSigned)
                        checkDriver<short>(d, d.runS, 37, 130, rp[0], rp[1], threads, inPlace);
                    else
                        checkDriver<unsigned short>(d, d.runU, 37, 130, rp[0], rp[1], threads, inPlace);
                    if (HasFatalFailure())
                        return;
                }
}

TEST_F(BoxBlur, FixedPointMeansOfUniformAreas)
{
    // A white Grey16/RGB48 area loses a little per step: the mean is
    // (g * (S >> 8)) >> 8, not an exact division.
    std::vector<unsigned short> white(8 * 6 * 3, 65535), step(white.size());
    // The row step at radius 1: 3 * 65535 = 196605, >> 8 is 767, and 21845 * 767 >> 8 is 65449.
    ASSERT_EQ(MP_MT_HorBlurUnsignedShort3BufferKernelSize(1, 8, 6, white.data(), step.data(), 6), MP_SUCCESS);
    EXPECT_EQ(step[0], 65449);
    std::vector<unsigned short> both(white.size());
    // The column step starts from the reduced value: 3 * 65449 = 196347, >> 8 is 766, and 21845 *
    // 766 >> 8 is 65364. The grey driver below does both steps in one call and must reach the same
    // number.
    ASSERT_EQ(MP_MT_VerBlurUnsignedShort3BufferKernelSize(1, 8, 6, step.data(), both.data(), 6), MP_SUCCESS);
    EXPECT_EQ(both[0], 65364);
    std::vector<unsigned short> grey(8 * 6, 65535);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, 8, 6, grey.data(), grey.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(grey[20], 65364);

    // Signed sums shift toward minus infinity: -1 becomes -86 after the
    // horizontal step and -171 after the vertical one; +1 becomes 0.
    std::vector<short> minus(8 * 6, -1), plus(8 * 6, 1);
    ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(1, 1, 8, 6, minus.data(), minus.data(), 2, 2), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurSignedShortBufferKernelSize(1, 1, 8, 6, plus.data(), plus.data(), 2, 2), MP_SUCCESS);
    // Row step: the sum -3 >> 8 is -1, and -21845 >> 8 is -86. Column step: -258 >> 8 is -2, and
    // -43690 >> 8 is -171. For +1 the sum 3 >> 8 is already 0.
    EXPECT_EQ(minus[20], -171);
    EXPECT_EQ(plus[20], 0);
}

TEST_F(BoxBlur, WrapAroundReachesTheOppositeEdges)
{
    const int w = 20, h = 12;
    MP_Params* params = paramsFor(3, 1);
    std::vector<unsigned short> column(w * h, 0);
    for (int y = 0; y < h; ++y)
        column[y * w] = 60000;
    ASSERT_EQ(MP_BlurUnsignedShortBufferNoClip(w, h, column.data(), column.data(), 2, 2, params), MP_SUCCESS);
    // With radius 3, the window at x = 19 covers 16 to 22, and position 20 wraps to the bright
    // column 0. At x = 10 it covers 7 to 13 and meets no bright sample.
    EXPECT_GT(column[5 * w + w - 1], 0);
    EXPECT_EQ(column[5 * w + 10], 0);

    // A bright top row reaches the bottom rows only with wrap-around.
    for (bool wrap : {true, false}) {
        std::vector<short> row(w * h, 0);
        for (int x = 0; x < w; ++x)
            row[x] = 30000;
        auto blur = wrap ? MP_BlurSignedShortBufferNoClip : MP_BlurSignedShortBuffer;
        ASSERT_EQ(blur(w, h, row.data(), row.data(), 2, 2, params), MP_SUCCESS);
        // The last row, 11, has a window of rows 8 to 14, where 12 wraps to the bright row 0;
        // without wrap, row 11 is repeated and the result stays 0. Row 6 sees rows 3 to 9 and is
        // dark either way.
        EXPECT_EQ(row[(h - 1) * w + 4] > 0, wrap);
        EXPECT_EQ(row[6 * w + 4], 0);
    }
}

TEST_F(BoxBlur, NothingToBlur)
{
    TestNoise noise(5);
    const std::vector<unsigned short> src = noise.samples<unsigned short>(9 * 4 * 3, 0, 65535);
    // R / P of 0: the RGB48 drivers copy into a separate destination and
    // leave a shared buffer as it is.
    std::vector<unsigned short> dst(src.size(), 7);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 3, 9, 4, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    std::vector<unsigned short> work(src.size());
    std::fill(dst.begin(), dst.end(), 7);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(0, 1, 9, 4, src.data(), dst.data(), 6, 6, work.data()),
              MP_SUCCESS);
    EXPECT_EQ(dst, src);
    std::vector<unsigned short> same = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 3, 9, 4, same.data(), same.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(same, src);

    // A single step with radius 0 writes nothing; sizes of 0 are refused.
    std::fill(dst.begin(), dst.end(), 7);
    EXPECT_EQ(MP_MT_HorBlurUnsignedShort3BufferKernelSize(0, 9, 4, src.data(), dst.data(), 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_VerBlurUnsignedShort3BufferKernelSize(0, 9, 4, src.data(), dst.data(), 6), MP_SUCCESS);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 7));
    EXPECT_EQ(MP_MT_HorBlurUnsignedShort3BufferKernelSize(1, 0, 4, src.data(), dst.data(), 6), MP_BADSIZE);
    EXPECT_EQ(MP_MT_VerBlurUnsignedShort3BufferKernelSize(1, 9, -1, src.data(), dst.data(), 6), MP_BADSIZE);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(3, 1, 9, 0, src.data(), dst.data(), 6, 6), MP_BADSIZE);
    // The size is expected to be checked before the work buffer: a null buffer with a valid size
    // returns MP_OUTOFMEMORY instead, as the failure test below requires.
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(3, 1, 0, 4, src.data(), dst.data(), 6, 6, nullptr),
              MP_BADSIZE);
}

TEST_F(BoxBlur, SingleStepsInPlaceEqualOutOfPlace)
{
    TestNoise noise(11);
    const int w = 13, h = 9;
    const std::vector<unsigned short> src = noise.samples<unsigned short>(w * h * 3, 0, 65535);
    for (bool horizontal : {true, false}) {
        auto step = horizontal ? MP_MT_HorBlurUnsignedShort3BufferKernelSize
                               : MP_MT_VerBlurUnsignedShort3BufferKernelSize;
        std::vector<unsigned short> out(src.size()), inPlace = src;
        ASSERT_EQ(step(4, w, h, src.data(), out.data(), 6), MP_SUCCESS);
        // In place, the step overwrites samples that later windows still need, so equality with
        // the separate destination shows that it works from the original values.
        ASSERT_EQ(step(4, w, h, inPlace.data(), inPlace.data(), 6), MP_SUCCESS);
        EXPECT_EQ(out, directStep(src, w, h, 3, {0, 1, 2}, 4, horizontal, false));
        EXPECT_EQ(inPlace, out);
    }
    // The vertical step's radius is limited by the width, not the height.
    const int narrow = 3, tall = 10;
    const std::vector<unsigned short> column = noise.samples<unsigned short>(narrow * tall * 3, 0, 65535);
    std::vector<unsigned short> out(column.size());
    ASSERT_EQ(MP_MT_VerBlurUnsignedShort3BufferKernelSize(6, narrow, tall, column.data(), out.data(), 6), MP_SUCCESS);
    // The requested radius 6 is expected to act as 2, which is w - 1 for a width of 3; the height
    // of 10 alone would leave room for 6.
    EXPECT_EQ(out, directStep(column, narrow, tall, 3, {0, 1, 2}, 2, false, false));
}

// Float layouts sum in float; the direct sums in double agree closely.
TEST_F(BoxBlur, FloatDriversMatchDirectWindowMeans)
{
    const int w = 15, h = 10;
    TestNoise noise(3);
    for (int channels : {1, 3}) {
        std::vector<float> src(static_cast<size_t>(w) * h * channels);
        for (float& v : src)
            v = static_cast<float>(noise.next() % 10000) / 10000.0f - (channels == 1 ? 0.3f : 0.0f);
        std::vector<float> expected = src;
        // Two passes of radius 3, matching the R = 6 and P = 2 handed to the drivers below.
        for (int r : {3, 3}) {
            std::vector<float> tmp = expected;
            for (int pass = 0; pass < 2; ++pass) {
                const bool horizontal = pass == 0;
                const std::vector<float> in = tmp;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int c = 0; c < channels; ++c) {
                            double s = 0;
                            for (int k = -r; k <= r; ++k) {
                                const int xx = horizontal ? edgeIndex(x + k, w, false) : x;
                                const int yy = horizontal ? y : edgeIndex(y + k, h, false);
                                s += in[(static_cast<size_t>(yy) * w + xx) * channels + c];
                            }
                            double m = s / (2 * r + 1);
                            // The one-channel layout cuts negative results to 0, but only after
                            // the column step; the row step passes negative means on. As this
                            // happens in each pass, the second pass starts from values already
                            // cut.
                            if (channels == 1 && !horizontal)
                                m = m > 0 ? m : 0;
                            // The RGB horizontal step keeps raw sums; the
                            // vertical step divides by the window twice.
                            tmp[(static_cast<size_t>(y) * w + x) * channels + c] =
                                static_cast<float>(channels == 3 && horizontal ? s : m);
                        }
                // The column step has divided by 7 once; this second division makes up for the raw
                // row sums, so a full pass divides by 49 in total.
                if (channels == 3 && !horizontal)
                    for (float& v : tmp)
                        v /= static_cast<float>(2 * r + 1);
            }
            expected = tmp;
        }
        for (int threads : {1, 8})
            for (bool inPlace : {false, true}) {
                MP_UI_SetIdealThreadCount(threads);
                std::vector<float> dst = inPlace ? src : std::vector<float>(src.size());
                const float* in = inPlace ? dst.data() : src.data();
                const int rc = channels == 1 ? MP_BlurFloatBufferKernelSize(6, 2, w, h, in, dst.data(), 4, 4)
                                             : MP_MT_BlurFloat3BufferKernelSize(6, 2, w, h, in, dst.data(), 12, 12);
                ASSERT_EQ(rc, MP_SUCCESS);
                // The tolerance absorbs rounding differences between float and double sums, so
                // unlike the 16-bit tests this one does not ask for identical values.
                for (size_t i = 0; i < dst.size(); ++i)
                    ASSERT_NEAR(dst[i], expected[i], 1e-4) << "channels " << channels << " index " << i;
            }
    }
}

// A failed or cancelled blur returns its code and leaves the destination as
// it was; a NoAlloc driver without a work buffer is refused.
TEST_F(BoxBlur, FailuresLeaveTheDestinationUntouched)
{
    const int w = 16, h = 8;
    TestNoise noise(21);
    const std::vector<unsigned short> src = noise.samples<unsigned short>(w * h * 3, 0, 65535);
    const std::vector<short> ssrc = noise.samples<short>(w * h, -32768, 32767);
    MP_Params* params = paramsFor(4, 2);
    using Call = std::function<int(unsigned short* dst, short* sdst)>;
    // Each call receives both destinations and uses the one that fits its sample type. The lambdas
    // capture the sources and params by reference, so these must outlive the table.
    struct Case
    {
        const char* name;
        Call call;
        bool cancellable;
    };
    const Case cases[] = {
        {"MT_UShort", [&](unsigned short* d, short*) {
             return MP_MT_BlurUnsignedShortBufferKernelSize(4, 2, w, h, src.data(), d, 2, 2); }, true},
        {"MT_Short", [&](unsigned short*, short* d) {
             return MP_MT_BlurSignedShortBufferKernelSize(4, 2, w, h, ssrc.data(), d, 2, 2); }, true},
        {"MT_RGB48", [&](unsigned short* d, short*) {
             return MP_MT_BlurUnsignedShort3BufferKernelSize(4, 2, w, h, src.data(), d, 6, 6); }, true},
        {"MT_RB", [&](unsigned short* d, short*) {
             return MP_MT_BlurUnsignedShort3RBBufferKernelSize(4, 2, w, h, src.data(), d, 6, 6); }, true},
        {"Float3", [&](unsigned short* d, short*) {
             // Half the width makes the float picture fit the 16-bit buffers exactly: 8 * 8 * 3
             // floats take 768 bytes, as do 16 * 8 * 3 shorts.
             return MP_MT_BlurFloat3BufferKernelSize(4, 2, w / 2, h, reinterpret_cast<const float*>(src.data()),
                                                     reinterpret_cast<float*>(d), 12, 12); }, true},
        {"Float1", [&](unsigned short* d, short*) {
             return MP_BlurFloatBufferKernelSize(4, 2, w / 2, h, reinterpret_cast<const float*>(src.data()),
                                                 reinterpret_cast<float*>(d), 4, 4); }, false},
        {"Short_Params", [&](unsigned short*, short* d) {
             return MP_BlurSignedShortBuffer(w, h, ssrc.data(), d, 2, 2, params); }, false},
        {"Short_Wrap", [&](unsigned short*, short* d) {
             return MP_BlurSignedShortBufferNoClip(w, h, ssrc.data(), d, 2, 2, params); }, false},
        {"UShort_Wrap", [&](unsigned short* d, short*) {
             return MP_BlurUnsignedShortBufferNoClip(w, h, src.data(), d, 2, 2, params); }, false},
        {"HorStep", [&](unsigned short* d, short*) {
             // Reads and writes the destination itself. Its uniform 1234 would still show a write,
             // since radius 4 turns it into 1222: 9 * 1234 = 11106, >> 8 is 43, and 7281 * 43 >> 8
             // is 1222.
             return MP_MT_HorBlurUnsignedShort3BufferKernelSize(4, w, h, d, d, 6); }, true},
        {"VerStep", [&](unsigned short* d, short*) {
             return MP_MT_VerBlurUnsignedShort3BufferKernelSize(4, w, h, src.data(), d, 6); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Out of memory at the first and at the second allocation of the call.
        for (int successes : {0, 1}) {
            std::vector<unsigned short> dst(src.size(), 1234);
            std::vector<short> sdst(ssrc.size(), -77);
            // The hook is armed only around the driver call and switched off with -1 before
            // anything is compared. With 0 successes there is no way to skip, so each listed call
            // must allocate at least once.
            MP_SetAllocationFailureAfter(successes);
            const int rc = c.call(dst.data(), sdst.data());
            MP_SetAllocationFailureAfter(-1);
            if (successes == 1 && rc == MP_SUCCESS)
                continue; // the call needed only one allocation
            EXPECT_EQ(rc, MP_OUTOFMEMORY) << "after " << successes;
            EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 1234));
            EXPECT_EQ(sdst, std::vector<short>(ssrc.size(), -77));
        }
        if (c.cancellable) {
            std::vector<unsigned short> dst(src.size(), 1234);
            std::vector<short> sdst(ssrc.size(), -77);
            MP_UI_SetIsCalculatingCancelRequest(1);
            // EXPECT rather than ASSERT lets the next line run after a mismatch; leaving early
            // would keep the cancel request set.
            EXPECT_EQ(c.call(dst.data(), sdst.data()), MP_CANCELLED);
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 1234));
            EXPECT_EQ(sdst, std::vector<short>(ssrc.size(), -77));
        }
    }
    std::vector<unsigned short> dst(src.size(), 1234);
    std::vector<short> sdst(ssrc.size(), -77);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(4, 2, w, h, src.data(), dst.data(), 2, 2, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(4, 2, w, h, ssrc.data(), sdst.data(), 2, 2, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(4, 2, w, h, src.data(), dst.data(), 6, 6, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 1234));
    EXPECT_EQ(sdst, std::vector<short>(ssrc.size(), -77));
    // A picture whose size overflows the address space fails to allocate too.
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, 1 << 30, 1 << 30, src.data(), dst.data(), 6, 6),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, std::vector<unsigned short>(src.size(), 1234));
}

} // namespace
