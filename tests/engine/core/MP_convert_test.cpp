#include "MP_convert.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"

#include <FreeImage.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Convert = EngineSettingsTest;

using Picture = std::vector<unsigned short>;

struct BitmapDeleter
{
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Every sample distinct: 3 * (y * w + x) + c, times a spread factor.
Picture numbered(int w, int h, int spread = 1)
{
    Picture p(3 * static_cast<size_t>(w) * h);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<unsigned short>(i * spread);
    return p;
}

const unsigned short* pixel(const Picture& p, int w, int x, int y)
{
    return &p[3 * (static_cast<size_t>(y) * w + x)];
}

TEST_F(Convert, DisplayWordsAndBytes)
{
    // 3 x 5 picture; pixel (1, 2) carries the documented example.
    Picture src = numbered(3, 5, 997);
    unsigned short* example = &src[3 * (2 * 3 + 1)];
    example[0] = 0x1234;
    example[1] = 0xABCD;
    example[2] = 0x00FF;
    for (int threads : {1, 7}) {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<unsigned int> argb(15, 0);
        std::vector<unsigned char> rgb(45, 0);
        ASSERT_EQ(MP_UI_ConvertRGB48toARGB8888(3, 5, src.data(), argb.data()), MP_SUCCESS);
        ASSERT_EQ(MP_UI_ConvertRGB48toRGB888(3, 5, src.data(), rgb.data()), MP_SUCCESS);
        EXPECT_EQ(argb[7], 0xFF12AB00u);
        EXPECT_EQ(rgb[21], 0x12);
        EXPECT_EQ(rgb[22], 0xAB);
        EXPECT_EQ(rgb[23], 0x00);
        for (int i = 0; i < 15; ++i) {
            const unsigned short* s = &src[3 * i];
            ASSERT_EQ(argb[i], 0xFF000000u | (s[0] >> 8) << 16 | (s[1] >> 8) << 8 | (s[2] >> 8));
            ASSERT_EQ(rgb[3 * i + 1], s[1] >> 8);
        }
    }
    std::vector<unsigned int> argb(15, 5);
    EXPECT_EQ(MP_UI_ConvertRGB48toARGB8888(3, 5, nullptr, argb.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_ConvertRGB48toARGB8888(0, 5, src.data(), argb.data()), MP_SUCCESS);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_ConvertRGB48toARGB8888(3, 5, src.data(), argb.data()), MP_CANCELLED);
    EXPECT_EQ(argb, std::vector<unsigned int>(15, 5));
}

TEST_F(Convert, Grey16OverlayWords)
{
    struct Case
    {
        unsigned short grey;
        float gamma;
        int alphaFromGrey, red, green, blue;
        unsigned int expected;
    };
    const Case cases[] = {
        {0xFFFF, 1.0f, 0, 256, 256, 256, 0xFFFFFFFFu}, // opaque white
        {0x0000, 1.0f, 1, 256, 256, 256, 0x00000000u}, // alpha from grey: transparent black
        {0x00FF, 1.0f, 0, 256, 256, 256, 0xFF000000u}, // only the high byte counts
        {0xFFFF, 1.0f, 0, 128, 256, 0, 0xFF7FFF00u},   // tinted
        {0xFF00, 1.0f, 1, 0, 64, 256, 0xFF003FFFu},    // tint keeps the alpha
        {0x0100, 0.0f, 0, 256, 256, 256, 0xFFFDFDFDu}, // gamma 0 acts as 0.001: 253, not 255
        {0xFFFF, 1.0f, 0, 999, 256, 256, 0xFFFFFFFFu}, // multipliers above 256 act as 256
    };
    // With timing output on, the time is printed even for bad arguments.
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_MT_ConvertGrey16toARGB8888(1, 1, 0, 0, 1, 1, 1.0f, 1, 1, nullptr, nullptr, 0, 256, 256, 256),
              MP_ZEROPOINTER);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::EndsWith(" ms - MP_MT_ConvertGrey16toARGB8888 \r\n"));
    MP_UI_SetShowExecuteKernelOutput(0);

    for (const Case& c : cases) {
        unsigned int word = 0x12345678u;
        ASSERT_EQ(MP_MT_ConvertGrey16toARGB8888(1, 1, 0, 0, 1, 1, c.gamma, 1, 1, &c.grey, &word, c.alphaFromGrey,
                                                c.red, c.green, c.blue),
                  MP_SUCCESS);
        EXPECT_EQ(word, c.expected) << std::hex << c.grey;
    }
}

TEST_F(Convert, Grey16OverlayRectangle)
{
    // 5 x 4 mask, white where x + y is odd. With the alpha flag the table maps
    // white to 0xFFFFFFFF and black to 0, so the words show where each came from.
    std::vector<unsigned short> mask(20);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            mask[y * 5 + x] = (x + y) % 2 ? 0xFFFF : 0;
    const unsigned int untouched = 0x12345678u;
    auto run = [&](int x0, int y0, int x1, int y1, int stride, int dstHeight, size_t room) {
        std::vector<unsigned int> dst(room, untouched);
        EXPECT_EQ(MP_MT_ConvertGrey16toARGB8888(5, 4, x0, y0, x1, y1, 1.0f, stride, dstHeight, mask.data(),
                                                dst.data(), 1, 256, 256, 256),
                  MP_SUCCESS);
        return dst;
    };
    auto expectedAt = [&](int x, int y) { return (x + y) % 2 ? 0xFFFFFFFFu : 0u; };

    // Rectangle (1, 1)..(4, 3) into a stride of 4: column 3 of each row stays.
    auto dst = run(1, 1, 4, 3, 4, 2, 8);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dst[y * 4 + x], expectedAt(x + 1, y + 1)) << x << "," << y;
        EXPECT_EQ(dst[y * 4 + 3], untouched);
    }
    // Reaching beyond the source: cut to it.
    dst = run(3, 2, 99, 99, 2, 2, 6);
    EXPECT_EQ(dst[0], expectedAt(3, 2));
    EXPECT_EQ(dst[3], expectedAt(4, 3));
    EXPECT_EQ(dst[4], untouched);
    // An empty rectangle writes nothing.
    EXPECT_EQ(run(3, 1, 3, 4, 4, 4, 16), std::vector<unsigned int>(16, untouched));
    EXPECT_EQ(run(0, 2, 5, 1, 5, 4, 20), std::vector<unsigned int>(20, untouched));
    // A rectangle taller or wider than the destination is cut to it.
    dst = run(0, 0, 5, 4, 3, 2, 12);
    EXPECT_EQ(dst[5], expectedAt(2, 1));
    for (size_t i = 6; i < 12; ++i)
        EXPECT_EQ(dst[i], untouched) << i;
}

TEST_F(Convert, FlipAndMirrorOddSizes)
{
    const int w = 3, h = 5;
    const Picture src = numbered(w, h);
    for (int threads : {1, 2, 32}) {
        MP_UI_SetIdealThreadCount(threads);
        Picture flipped = src, mirrored = src, turned = src;
        ASSERT_EQ(MP_MT_FlipImageBuffer_ushort3(flipped.data(), w, h), MP_SUCCESS);
        ASSERT_EQ(MP_MT_MirrorImageBuffer_ushort3(mirrored.data(), w, h), MP_SUCCESS);
        ASSERT_EQ(MP_MT_FlipImageBuffer_ushort3(turned.data(), w, h), MP_SUCCESS);
        ASSERT_EQ(MP_MT_MirrorImageBuffer_ushort3(turned.data(), w, h), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(pixel(flipped, w, x, y)[c], pixel(src, w, x, h - 1 - y)[c]);
                    ASSERT_EQ(pixel(mirrored, w, x, y)[c], pixel(src, w, w - 1 - x, y)[c]);
                    // Flip and mirror together turn the picture by 180 degrees.
                    ASSERT_EQ(pixel(turned, w, x, y)[c], pixel(src, w, w - 1 - x, h - 1 - y)[c]);
                }
    }
    Picture p = src;
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_MT_FlipImageBuffer_ushort3(p.data(), w, h), MP_CANCELLED);
    EXPECT_EQ(MP_MT_MirrorImageBuffer_ushort3(p.data(), w, h), MP_CANCELLED);
    EXPECT_EQ(p, src);
    EXPECT_EQ(MP_MT_FlipImageBuffer_ushort3(nullptr, w, h), MP_ZEROPOINTER);
}

// --- Rotation ---

// Linear ramps, different per channel, so that a swapped axis or a sign shows.
int ramp(int c, double x, double y)
{
    const double v[3] = {1000 + 600 * x + 2500 * y, 2000 + 2500 * x + 600 * y, 30000 - 1000 * x + 150 * y};
    return static_cast<int>(std::lround(v[c]));
}

Picture ramps(int w, int h)
{
    Picture p(3 * static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * (static_cast<size_t>(y) * w + x) + c] = static_cast<unsigned short>(ramp(c, x, y));
    return p;
}

// Quarter turns about the centre of a 7 x 9 picture: each destination pixel
// shows the ramps at its source position (bilinear reproduces a ramp; the
// last row and column repeat at the far edge), or black outside the picture.
TEST_F(Convert, RotationTurnsAboutTheCentre)
{
    const int w = 7, h = 9;
    const double cx = 3.5, cy = 4.5, k = 0.9995;
    struct Case
    {
        float angle;
        int m[4]; // source offset = k * (m0 dx + m1 dy, m2 dx + m3 dy)
    };
    const Case cases[] = {
        {0.5f, {1, 0, 0, 1}},   // unchanged
        {0.75f, {0, -1, 1, 0}}, // a quarter turn
        {0.25f, {0, 1, -1, 0}}, // the other way
        {0.0f, {-1, 0, 0, -1}}, // half a turn
        {1.0f, {-1, 0, 0, -1}},
    };
    const Picture src = ramps(w, h);
    for (const Case& c : cases) {
        Picture dst(src.size(), 1);
        ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), dst.data(), 0, c.angle, 0.5f, 0.0f, 0.5f, 0.5f), MP_SUCCESS);
        int checked = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = x - cx, dy = y - cy;
                const double sx = cx + k * (c.m[0] * dx + c.m[1] * dy), sy = cy + k * (c.m[2] * dx + c.m[3] * dy);
                const auto near = [](double v, double edge) { return std::fabs(v - edge) < 0.01; };
                if (near(sx, 0) || near(sx, w) || near(sy, 0) || near(sy, h))
                    continue; // on the border of the picture: either answer is right
                const bool inside = sx > 0 && sx < w && sy > 0 && sy < h;
                for (int ch = 0; ch < 3; ++ch) {
                    const int expected = inside ? ramp(ch, std::min(sx, w - 1.0), std::min(sy, h - 1.0)) : 0;
                    ASSERT_NEAR(pixel(dst, w, x, y)[ch], expected, 10)
                        << "angle " << c.angle << " pixel " << x << "," << y << " channel " << ch;
                }
                ++checked;
            }
        EXPECT_GT(checked, 40) << c.angle;
    }
}

TEST_F(Convert, RotationCornersZoomAndWrap)
{
    const int w = 7, h = 9;
    const Picture src = ramps(w, h);
    Picture plain(src.size()), wrapped(src.size());
    // Zoom -0.5 doubles the distance from the centre: the corners leave the picture.
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), plain.data(), 0, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), MP_SUCCESS);
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), wrapped.data(), 1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f), MP_SUCCESS);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{6, 0}, std::pair{0, 8}, std::pair{6, 8}}) {
        EXPECT_EQ(pixel(plain, w, x, y)[1], 0) << x << "," << y;
        EXPECT_GT(pixel(wrapped, w, x, y)[1], 1000) << x << "," << y;
    }
    // The centre pixel is near the centre of the source in both.
    EXPECT_NEAR(pixel(plain, w, 3, 4)[0], ramp(0, 2.5, 3.5), 10);
    EXPECT_EQ(pixel(plain, w, 3, 4)[0], pixel(wrapped, w, 3, 4)[0]);

    // A zoom term of 0 sends every pixel to infinity: black, without a crash.
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), plain.data(), 0, 0.3f, 0.2f, -1.0f, 0.5f, 0.5f), MP_SUCCESS);
    EXPECT_EQ(plain, Picture(src.size(), 0));
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), wrapped.data(), 1, 0.3f, 0.2f, -1.0f, 0.5f, 0.5f), MP_SUCCESS);
}

TEST_F(Convert, RotationIndependentOfThreadsAndInPlace)
{
    // 300 rows: one thread cuts them into 4 bands, three threads into one.
    const int w = 41, h = 300;
    const Picture src = numbered(w, h, 3);
    Picture reference;
    for (int threads : {1, 3}) {
        MP_UI_SetIdealThreadCount(threads);
        Picture out(src.size());
        ASSERT_EQ(MP_UI_RotateBuffer(w, h, src.data(), out.data(), 1, 0.61f, 0.3f, 0.2f, 0.4f, 0.55f), MP_SUCCESS);
        if (reference.empty())
            reference = out;
        EXPECT_EQ(out, reference) << threads;
    }
    Picture inPlace = src;
    ASSERT_EQ(MP_UI_RotateBuffer(w, h, inPlace.data(), inPlace.data(), 1, 0.61f, 0.3f, 0.2f, 0.4f, 0.55f),
              MP_SUCCESS);
    EXPECT_EQ(inPlace, reference);

    Picture untouched(src.size(), 77);
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_UI_RotateBuffer(w, h, src.data(), untouched.data(), 0, 0.6f, 0.5f, 0.0f, 0.5f, 0.5f), MP_CANCELLED);
    EXPECT_EQ(untouched, Picture(src.size(), 77));
}

// --- Image-file bitmaps ---

TEST_F(Convert, EightBitBitmapsRunBottomUp)
{
    for (int bpp : {24, 32}) {
        const int w = 3, h = 2;
        Bitmap bitmap(FreeImage_Allocate(w, h, bpp));
        const int step = bpp / 8;
        // Scan line i, pixel x: blue 10i + x, green 100 + 10i + x, red 200 + 10i + x.
        for (int i = 0; i < h; ++i) {
            BYTE* line = FreeImage_GetScanLine(bitmap.get(), i);
            for (int x = 0; x < w; ++x) {
                line[step * x + FI_RGBA_BLUE] = static_cast<BYTE>(10 * i + x);
                line[step * x + FI_RGBA_GREEN] = static_cast<BYTE>(100 + 10 * i + x);
                line[step * x + FI_RGBA_RED] = static_cast<BYTE>(200 + 10 * i + x);
                if (step == 4)
                    line[step * x + FI_RGBA_ALPHA] = 1;
            }
        }
        Picture rgb48(3 * w * h);
        ASSERT_EQ(MP_own_FreeImage_frombitmap(w, h, bitmap.get(), static_cast<int>(FreeImage_GetPitch(bitmap.get())),
                                              rgb48.data()),
                  MP_SUCCESS);
        std::vector<unsigned int> argb(w * h);
        ASSERT_EQ(MP_UI_ConvertRGB48toARGB8888(w, h, rgb48.data(), argb.data()), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int i = h - 1 - y, base = 10 * i + x;
                EXPECT_EQ(pixel(rgb48, w, x, y)[0], (200 + base) << 8) << bpp;
                EXPECT_EQ(pixel(rgb48, w, x, y)[2], base << 8) << bpp;
                // Back to display words: the bitmap's bytes exactly.
                EXPECT_EQ(argb[y * w + x],
                          0xFF000000u | (200u + base) << 16 | (100u + base) << 8 | static_cast<unsigned>(base));
            }
    }
}

TEST_F(Convert, SixteenBitBitmapCopiedUnchanged)
{
    const int w = 3, h = 3;
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGB16, w, h));
    for (int i = 0; i < h; ++i) {
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap.get(), i));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{static_cast<WORD>(60000 + i), static_cast<WORD>(1000 * x), static_cast<WORD>(i * 7 + x)};
    }
    const int pitch = static_cast<int>(FreeImage_GetPitch(bitmap.get()));
    Picture rgb48(3 * w * h, 9);
    ASSERT_EQ(MP_own_FreeImage_fromrgb16(w, h, bitmap.get(), pitch, rgb48.data()), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = h - 1 - y;
            EXPECT_EQ(pixel(rgb48, w, x, y)[0], 60000 + i);
            EXPECT_EQ(pixel(rgb48, w, x, y)[1], 1000 * x);
            EXPECT_EQ(pixel(rgb48, w, x, y)[2], i * 7 + x);
        }

    // A bitmap of another size or type, or a pitch past the bitmap, is refused.
    Picture untouched(3 * w * h, 9);
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(w, h, bitmap.get(), pitch + 64, untouched.data()), MP_BADSIZE);
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(w, h + 1, bitmap.get(), pitch, untouched.data()), MP_BADSIZE);
    EXPECT_EQ(MP_own_FreeImage_fromrgbf(w, h, bitmap.get(), pitch, untouched.data()), MP_BADSIZE);
    EXPECT_EQ(MP_own_FreeImage_frombitmap(w, h, bitmap.get(), pitch, untouched.data()), MP_BADSIZE);
    EXPECT_EQ(MP_own_FreeImage_fromrgb16(w, h, nullptr, pitch, untouched.data()), MP_ZEROPOINTER);
    EXPECT_EQ(untouched, Picture(3 * w * h, 9));
}

// RGB48 through a float bitmap and back: with black and white in the picture
// the float range is exactly 0..1, so the values come back within one level.
TEST_F(Convert, FloatBitmapRoundTrip)
{
    const int w = 5, h = 3;
    Picture src = numbered(w, h, 1409);
    src[0] = 0;
    src[4] = 65535;
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_EQ(MP_own_FreeImage_torgbf(w, h, bitmap.get(), src.data()), MP_SUCCESS);
    const FIRGBF* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), 0));
    EXPECT_FLOAT_EQ(bottom[1].green, pixel(src, w, 1, h - 1)[1] * MP_INV65535);

    Picture back(src.size());
    ASSERT_EQ(MP_own_FreeImage_fromrgbf(w, h, bitmap.get(), static_cast<int>(FreeImage_GetPitch(bitmap.get())),
                                        back.data()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(back[i], src[i], 1) << i;

    // The HDR gamma is applied on the way out.
    MP_UI_SetHDRGammaValue(2.0f);
    const float samples[3 * 5 * 3] = {0.5f, 0.25f, 2.0f};
    ASSERT_EQ(MP_own_FreeImage_torgbf_fromf32(w, h, bitmap.get(), samples), MP_SUCCESS);
    const FIRGBF* top = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), h - 1));
    EXPECT_FLOAT_EQ(top[0].red, 0.25f);
    EXPECT_FLOAT_EQ(top[0].green, 0.0625f);
    EXPECT_FLOAT_EQ(top[0].blue, 4.0f);
}

// One-row float bitmap with the given samples (red, green, blue per pixel).
Bitmap floatRow(const std::vector<float>& samples)
{
    const int w = static_cast<int>(samples.size() / 3);
    Bitmap bitmap(FreeImage_AllocateT(FIT_RGBF, w, 1));
    std::memcpy(FreeImage_GetScanLine(bitmap.get(), 0), samples.data(), samples.size() * sizeof(float));
    return bitmap;
}

TEST_F(Convert, FloatBitmapRangeMapping)
{
    auto convert = [](FIBITMAP* bitmap) {
        const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
        Picture out(3 * w, 7);
        EXPECT_EQ(MP_own_FreeImage_fromrgbf(w, 1, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), out.data()),
                  MP_SUCCESS);
        return out;
    };
    // Range 0.5 (the negative sample becomes 0, in the bitmap too): no softening.
    Bitmap narrow = floatRow({-0.5f, 0.25f, 0.5f});
    EXPECT_EQ(convert(narrow.get()), (Picture{0, 32767, 65535}));
    EXPECT_EQ(reinterpret_cast<const float*>(FreeImage_GetScanLine(narrow.get(), 0))[0], 0.0f);

    // Range 4: the exponent becomes 1 / (gamma + log(log(4) + 1)).
    Bitmap wide = floatRow({0.0f, 1.0f, 4.0f});
    const double e = 1.0 / (1.0 + std::log(std::log(4.0) + 1.0));
    testing::internal::CaptureStdout();
    const Picture out = convert(wide.get());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Min: 0.000000 | Max: 4.000000 -> add: 0.869742\r\n");
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 65535 * std::pow(0.25, e), 2);
    EXPECT_EQ(out[2], 65535);

    // A flat bright picture has no range in single precision: black, not garbage.
    Bitmap flat = floatRow({20000.0f, 20000.0f, 20000.0f, 20000.0f, 20000.0f, 20000.0f});
    EXPECT_EQ(convert(flat.get()), Picture(6, 0));
}

} // namespace
