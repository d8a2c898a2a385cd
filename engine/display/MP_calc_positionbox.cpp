/*
 * Renders the position picker into an RGB48 working picture and then turns that picture into
 * display words. MP_UI_positionBox takes the working picture from the engine's scratch buffer,
 * clears it, lays down background and picture, lets one mode draw over them and converts last, so
 * the target is not written before the drawing is finished. The modes share SBox, which treats the
 * working picture as packed rows, and read their operands from one float array whose layout
 * depends on the mode. The gradation mode also overwrites MP_temp_table, so two boxes must not be
 * rendered at the same time.
 */
#include "MP_calc_positionbox.h"

#include "MP_calc.h"
#include "MP_calc_sp_lines.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using MP_display::clampf;
using MP_display::truncToInt;

namespace {

constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kGuide = 52000;
constexpr unsigned short kGridBorder = 0xBFFF;
constexpr unsigned short kOutline = 0x3FFF;

inline unsigned short* at(unsigned short* buffer, int pitch, int x, int y)
{
    return buffer + (static_cast<int64_t>(y) * pitch + x) * 3;
}

inline bool inside(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

// The point square; mix(pixel, colour) writes one channel.
template <typename MixFn>
void paintSquare(int x, int y, int width, int height, int pitch, int r, unsigned short* buffer, MixFn mix)
{
    // Below three pixels the clamp bounds 1 and width - 2 would cross, which std::clamp does not
    // allow, so such buffers are left alone.
    if (!buffer || width < 3 || height < 3)
        return;
    x = std::clamp(x, 1, width - 2);
    y = std::clamp(y, 1, height - 2);
    // The cap bounds the loops for absurd radii. A negative radius becomes 0, which paints a
    // single pixel in the outline colour because both distances equal r.
    r = std::clamp(r, 0, 4096);
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (!inside(x + dx, y + dy, width, height))
                continue;
            const bool outline = std::abs(dx) == r || std::abs(dy) == r;
            unsigned short* p = at(buffer, pitch, x + dx, y + dy);
            for (int c = 0; c < 3; ++c)
                mix(p[c], outline ? kOutline : kWhite);
        }
    }
}

} // namespace

extern "C" void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer,
                              unsigned short red, unsigned short green, unsigned short blue)
{
    if (!buffer || !inside(x, y, width, height))
        return;
    unsigned short* p = at(buffer, pitch, x, y);
    p[0] = red;
    p[1] = green;
    p[2] = blue;
}

extern "C" void MP_paintPoint(int x, int y, int width, int height, int pitch, int r, unsigned short* buffer)
{
    paintSquare(x, y, width, height, pitch, r, buffer, [](unsigned short& v, unsigned short c) { v = c; });
}

extern "C" void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int r, unsigned short* buffer,
                                     float opacity)
{
    // An opacity of 0.5 gives k = 128, so white over a black channel becomes (65535 * 128) >> 8 =
    // 32767. The clamp keeps 256 - k from going negative.
    const int k = std::clamp(truncToInt(256.0f * opacity), 0, 256);
    paintSquare(x, y, width, height, pitch, r, buffer, [k](unsigned short& v, unsigned short c) {
        v = static_cast<unsigned short>((c * k + v * (256 - k)) >> 8);
    });
}

extern "C" void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int n)
{
    if (!buffer || n < 0 || width <= 0 || height <= 0)
        return;
    auto dot = [&](int x, int y) {
        if (!inside(x, y, width, height))
            return;
        unsigned short* p = at(buffer, pitch, x, y);
        const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
        // Border dots get a fixed value, while inner dots are halved and lifted: 0 becomes 24575
        // and 65535 becomes 57343. A crossing met by both the row and the column loop is mixed
        // twice.
        for (int c = 0; c < 3; ++c)
            p[c] = border ? kGridBorder : static_cast<unsigned short>(static_cast<float>(p[c]) * 0.5f + 24575.625f);
    };
    const float divisions = n > 0 ? static_cast<float>(n) : 1.0f;
    const float h1 = static_cast<float>(height - 1), w1 = static_cast<float>(width - 1);
    for (int i = 0; i <= n; ++i) {
        // Rows are counted from the bottom and columns from the left. A width of 101 with n = 4
        // puts columns at 0, 25, 50, 75 and 100, so the last one lands on the border.
        const int row = truncToInt(h1 - static_cast<float>(i) * h1 / divisions);
        const int column = truncToInt(static_cast<float>(i) * w1 / divisions);
        for (int x = 0; x < width; x += 2)
            dot(x, row);
        for (int y = 0; y < height; y += 2)
            dot(column, y);
    }
}

namespace {

// The box row of a curve value. A curve file may hold any float, and the
// spline through such points any value: they are drawn at the box's edge, so
// the row is taken from the value held within a box's height beyond either
// edge (the subtraction from the height could overflow otherwise).
int rowOf(float v, int height)
{
    const float held = v < -1.0f ? -1.0f : (v > 2.0f ? 2.0f : v);
    // A value of 0 gives height, one row below the last, and 1 gives row 0, so the result still
    // has to be clamped or clipped. With height 200, 0.25 lands on row 150.
    return height - truncToInt(held * static_cast<float>(height));
}

} // namespace

extern "C" int MP_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int pitch,
                                           const float* points, int channelMode)
{
    if (!buffer)
        return MP_ZEROPOINTER;
    if (!points || width <= 0 || height <= 0)
        return MP_SUCCESS;
    MP_UI_paintGrid(buffer, width, height, pitch, 5);
    for (int x = 0; x < width; ++x) {
        const float s = MP_cubicSplineOfPoints(0, static_cast<float>(x) / static_cast<float>(width), points);
        // Where the spline comes out as no number (points of huge values
        // overflow it) the kernel's table holds 0: the curve is black there,
        // and drawn so, as clipped below.
        const float v = s == s ? s : -1.0f;
        // Inside the range the stroke is grey; below 0 red and green drop to 16000, which leaves
        // blue, and above 1 the stroke turns red. The colour marks the places where the row clamp
        // below flattens the curve against the box edge.
        unsigned short c[3] = {kGuide, kGuide, kGuide};
        if (v < 0.0f) {
            c[0] = c[1] = 16000;
        } else if (v > 1.0f) {
            c[1] = 22000;
            c[2] = 16000;
        }
        // Modes 5 to 7 fold onto 1 to 3, so mode 6 keeps green at full strength and halves red and
        // blue. Mode 4 and values below 1 leave the three channels alone.
        const int m = channelMode > 4 ? channelMode - 4 : channelMode;
        for (int k = 0; k < 3; ++k)
            if (m >= 1 && m <= 3 && k != m - 1)
                c[k] >>= 1;
        const int y = std::clamp(rowOf(v, height), 0, height - 1);
        for (int dy = -1; dy <= 1; ++dy) {
            const int row = std::clamp(y + dy, 0, height - 1);
            unsigned short* p = at(buffer, pitch, x, row);
            std::copy(c, c + 3, p);
        }
    }
    for (int k = 0; k < 6; ++k)
        MP_paintPointOpacity(truncToInt(static_cast<float>(width) * points[2 * k]), rowOf(points[2 * k + 1], height),
                             width, height, pitch, 4, buffer, 0.5f);
    return MP_SUCCESS;
}

namespace {

struct SBox
{
    unsigned short* work;
    int w, h;
};

void crosshair(const SBox& b, float px, float py)
{
    MP_lineToBuffer(b.work, b.w, b.h, kWhite, kWhite, kWhite, px, py - 8.0f, px, py + 8.0f);
    MP_lineToBuffer(b.work, b.w, b.h, kWhite, kWhite, kWhite, px - 8.0f, py, px + 8.0f, py);
    MP_paintPoint(truncToInt(px), truncToInt(py), b.w, b.h, b.w, 4, b.work);
}

void backdrop(const SBox& b, const unsigned short* picture, int size)
{
    MP_UI_zoomPreviewPicture(picture, b.work, static_cast<float>(b.w), static_cast<float>(b.h),
                             static_cast<float>(b.w), static_cast<float>(size), static_cast<float>(size), 0.0f, 0.0f,
                             static_cast<float>(size), static_cast<float>(size));
}

void positionMode(const SBox& b, float px, float py, int type)
{
    MP_UI_paintGrid(b.work, b.w, b.h, b.w, 4);
    switch (type) {
    case 0:
        crosshair(b, px, py);
        break;
    case 1: {
        const float pi = 3.14159265f;
        // 64 steps of pi / 32 make a full turn of black spokes, dense enough to form a disc of
        // radius 9. The 16 yellow spokes follow at steps of pi / 8 and have to come second, or the
        // disc would cover them.
        for (int k = 0; k < 64; ++k) {
            const float a = static_cast<float>(k) * pi / 32.0f;
            MP_lineToBuffer(b.work, b.w, b.h, 0, 0, 0, px + static_cast<float>(truncToInt(9.0f * std::sin(a))),
                            py + static_cast<float>(truncToInt(9.0f * std::cos(a))), px, py);
        }
        for (int k = 0; k < 16; ++k) {
            const float a = static_cast<float>(k) * pi / 8.0f;
            MP_lineToBuffer(b.work, b.w, b.h, 0xFFFF, 0xFFFF, 0, px + static_cast<float>(truncToInt(9.0f * std::sin(a))),
                            py + static_cast<float>(truncToInt(9.0f * std::cos(a))), px, py);
        }
        break;
    }
    case 2:
        backdrop(b, MP_pic_mandelbrot, MP_MANDELBROT_SIZE);
        crosshair(b, px, py);
        break;
    case 3:
        MP_lineToBuffer3x3(b.work, b.w, b.h, kGuide, kGuide, kGuide, 0.0f, py, static_cast<float>(b.w), py);
        crosshair(b, px, py);
        break;
    default:
        break;
    }
}

void gradationMode(const SBox& b, const float* pts, const int tint[3], int colourMode, int diagonal)
{
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    // Weights become 14-bit fixed point, where 1.0 is 16384. The products are summed in 64 bits,
    // since one full-scale product of 65535 * 16384 already takes half of the int range.
    const int64_t ir = truncToInt(wr * 16384.0f), ig = truncToInt(wg * 16384.0f), ib = truncToInt(wb * 16384.0f);
    float* table = MP_temp_table;
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSplineOfPoints(1, static_cast<float>(i) / 255.0f, pts);
    const int64_t count = static_cast<int64_t>(b.w) * b.h;
    for (int64_t k = 0; k < count; ++k) {
        unsigned short* p = b.work + k * 3;
        // The clamp also guards the table lookup: l >> 8 stays within 0..255 whatever the weights
        // add up to.
        const int64_t l = std::clamp<int64_t>((p[0] * ir + p[1] * ig + p[2] * ib) >> 14, 0, 65535);
        // A tenth of the original grey is mixed with nine tenths of the curve's output, and the
        // scale of 32767 holds the preview at half brightness, below the brighter overlay. White
        // through a curve ending at 1 gives 32767.
        const float g = (static_cast<float>(l) / 65535.0f * 0.1f + table[l >> 8] * 0.9f) * 32767.0f;
        p[0] = p[1] = p[2] = static_cast<unsigned short>(std::clamp(truncToInt(g), 0, 65535));
    }
    const float fw = static_cast<float>(b.w);
    for (int y = std::max(b.h - 12, 0); y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            const float fx = static_cast<float>(x);
            // Modes up to 3 ramp linearly, higher ones by the square of the position: in a box 200
            // wide, column 100 gives 32767 in the first case and 16383 in the second.
            const int v = colourMode <= 3 ? truncToInt(fx / fw * 65535.0f) : truncToInt(fx * (fx / fw) / fw * 65535.0f);
            bool tick = false;
            if (colourMode <= 3)
                for (int k = 1; k <= 10 && !tick; ++k)
                    tick = truncToInt(static_cast<float>(k) * fw / 11.0f) == x;
            unsigned short* p = at(b.work, b.w, x, y);
            if (y == b.h - 12 || tick) {
                // The marking runs against the ramp to stay visible: at v = 0 it is 38911, at v =
                // 65535 it is 6144.
                p[0] = p[1] = p[2] = static_cast<unsigned short>((0x12FFF - v) >> 1);
            } else {
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned short>((tint[c] * v) >> 8);
            }
        }
    }
    if (diagonal)
        MP_lineToBufferOpacity(b.work, b.w, b.h, kWhite, kWhite, kWhite, 0.0f, static_cast<float>(b.h), fw, 0.0f,
                               0.4f);
    // Comes last, because the grey conversion above would erase the curve's colours and the ramp
    // would cover its lowest rows.
    MP_UI_paintGradationsSpline(b.work, b.w, b.h, b.w, pts, colourMode);
}

void colourMode(const SBox& b, const float* pts)
{
    backdrop(b, MP_pic_colorcicle, MP_COLORCIRCLE_SIZE);
    unsigned short c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = static_cast<unsigned short>(std::clamp(truncToInt(65535.0f * pts[2 + k]), 0, 65535));
    // The same diamond, |i| + |j| <= 30, is centred on the four corners, and MP_paintPixel drops
    // the parts beyond the box, so about a quarter of each remains as a colour swatch.
    for (int i = -30; i <= 30; ++i) {
        const int reach = 30 - std::abs(i);
        for (int j = -reach; j <= reach; ++j) {
            MP_paintPixel(j, i, b.w, b.h, b.w, b.work, c[0], c[1], c[2]);
            MP_paintPixel(b.w + j, i, b.w, b.h, b.w, b.work, c[0], c[1], c[2]);
            MP_paintPixel(j, b.h + i, b.w, b.h, b.w, b.work, c[0], c[1], c[2]);
            MP_paintPixel(b.w + j, b.h + i, b.w, b.h, b.w, b.work, c[0], c[1], c[2]);
        }
    }
    crosshair(b, static_cast<float>(b.w) * pts[0], static_cast<float>(b.h) * pts[1]);
}

} // namespace

extern "C" int MP_UI_positionBox(int pictureWidth, int pictureHeight, const unsigned short* picture, int W, int H,
                                 unsigned int* target, const float* pts, unsigned short bgRed, unsigned short bgGreen,
                                 unsigned short bgBlue, int clear, int showPicture, int mode0, int mode1, int mode2,
                                 int mode3, int mode4, int positionType, int displayColourMode, int diagonal)
{
    if (!target || !pts)
        return MP_ZEROPOINTER;
    if (W <= 0 || H <= 0)
        return MP_SUCCESS;
    int tint[3] = {255, 255, 255};
    switch (displayColourMode) {
    case 1:
    case 5:
        tint[0] = 255, tint[1] = 96, tint[2] = 64;
        break;
    case 2:
    case 6:
        tint[0] = 96, tint[1] = 255, tint[2] = 96;
        break;
    case 3:
    case 7:
        tint[0] = 96, tint[1] = 96, tint[2] = 255;
        break;
    default:
        break;
    }
    const size_t samples = static_cast<size_t>(W) * static_cast<size_t>(H) * 3;
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(samples * sizeof(unsigned short)));
    if (!work)
        return MP_ZEROPOINTER;
    // Zeroed even when a background follows, so a box with neither clear nor picture starts from
    // black instead of earlier scratch contents.
    std::memset(work, 0, samples * sizeof(unsigned short));
    const SBox b{work, W, H};
    if (clear) {
        for (size_t k = 0; k < samples; k += 3) {
            work[k] = bgRed;
            work[k + 1] = bgGreen;
            work[k + 2] = bgBlue;
        }
    }
    if (showPicture && picture && pictureWidth > 0 && pictureHeight > 0)
        MP_UI_zoomPreviewPicture(picture, work, static_cast<float>(W), static_cast<float>(H), static_cast<float>(W),
                                 static_cast<float>(pictureWidth), static_cast<float>(pictureHeight), 0.0f, 0.0f,
                                 static_cast<float>(pictureWidth), static_cast<float>(pictureHeight));
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    auto point = [&](int k, float* x, float* y) {
        *x = fw * pts[2 * k];
        *y = fh * pts[2 * k + 1];
    };
    if (mode0) {
        float px, py;
        point(0, &px, &py);
        positionMode(b, px, py, positionType);
    } else if (mode1) {
        MP_UI_paintGrid(work, W, H, W, 4);
        float ax, ay, bx, by;
        point(0, &ax, &ay);
        point(1, &bx, &by);
        const float len = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
        // Two equal points give no direction: only the points are drawn.
        if (len > 0.0f) {
            // The direction is scaled to 1,000 pixels and added beyond both points: (10, 10) and
            // (40, 50) are 50 apart, which gives (600, 800) and a line from (-590, -790) to (640,
            // 850).
            const float ux = (bx - ax) / len * 1000.0f, uy = (by - ay) / len * 1000.0f;
            MP_lineToBuffer3x3(work, W, H, kGuide, kGuide, kGuide, ax - ux, ay - uy, bx + ux, by + uy);
        }
        MP_paintPoint(truncToInt(ax), truncToInt(ay), W, H, W, 4, work);
        MP_paintPoint(truncToInt(bx), truncToInt(by), W, H, W, 4, work);
    } else if (mode2) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k)
            point(k, &x[k], &y[k]);
        for (int k = 0; k < 3; ++k)
            MP_lineToBuffer(work, W, H, kGuide, kGuide, kGuide, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3]);
        for (int k = 0; k < 3; ++k)
            MP_paintPoint(truncToInt(x[k]), truncToInt(y[k]), W, H, W, 4, work);
    } else if (mode3) {
        gradationMode(b, pts, tint, displayColourMode, diagonal);
    } else if (mode4) {
        colourMode(b, pts);
    }
    const size_t pixels = static_cast<size_t>(W) * static_cast<size_t>(H);
    for (size_t k = 0; k < pixels; ++k) {
        const unsigned short* p = work + k * 3;
        // Keeps the upper byte of each channel. The target has no pitch: it must hold W * H words
        // in consecutive rows.
        target[k] = MP_display::rgbWord(p[0] >> 8u, p[1] >> 8u, p[2] >> 8u);
    }
    return MP_SUCCESS;
}
