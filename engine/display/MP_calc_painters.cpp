/*
 * Paints the graphics of colour, curve and compare controls straight into a caller's 32-bit pixel
 * buffer, and finds the position on two of the colour fields that best matches a given colour. The
 * painters check the target first, then address rows through one helper with the pitch counted in
 * pixels, and turn float channels into bytes by truncating and clamping. Later steps draw over
 * earlier ones, so backgrounds, grids, pictures, markers and frames must keep their order. Both
 * searches evaluate the same colour function as the matching painter, so a change to that function
 * moves picture and lookup together.
 */
#include "MP_calc_painters.h"

#include "MP_calc_sp.h"
#include "MP_calc_sp_draw.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace MP_display;

namespace {

inline unsigned int* rowOf(unsigned int* target, int pitch, int y)
{
    // The row is widened to 64 bits before the multiplication, so large targets cannot overflow
    // int.
    return target + static_cast<int64_t>(y) * pitch;
}

void fill(unsigned int* target, int width, int height, int pitch, unsigned int word)
{
    // Only the first width words of a row are written; padding up to pitch keeps its content.
    for (int y = 0; y < height; ++y)
        std::fill(rowOf(target, pitch, y), rowOf(target, pitch, y) + width, word);
}

inline unsigned channel255(float c)
{
    // 0.5 gives 127, since 127.5 is truncated. The clamp lets callers pass mixes and inversions
    // that leave 0..1.
    return static_cast<unsigned>(std::clamp(truncToInt(255.0f * c), 0, 255));
}

// Half of each channel plus half of the other colour's, the lowest bits
// cleared first so that no channel carries into the next.
inline unsigned int halfMix(unsigned int a, unsigned int b)
{
    // Both alphas are masked off and the result is opaque. White with white gives 0x7F + 0x7F =
    // 0xFE per channel, one below full.
    return kOpaque | (((a & 0xFEFEFEu) >> 1) + ((b & 0xFEFEFEu) >> 1));
}

bool badTarget(const unsigned int* target, int width, int height, int pitch)
{
    // A pitch below width is refused because rows would overlap.
    return !target || width <= 0 || height <= 0 || pitch < width;
}

} // namespace

// Inverts MP_UI_PostoRGB by search: a coarse pass over every fourth position, then single steps
// around the best one. The results are multiples of 1/256, at most 255/256.
extern "C" void MP_UI_RGBtoPos(float* x, float* y, float red, float green, float blue)
{
    auto distance = [&](int i, int j) {
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, static_cast<float>(i) / 256.0f, static_cast<float>(j) / 256.0f);
        return (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
    };
    int bi = 128, bj = 128;
    // Only a strictly smaller distance replaces the best, so ties keep the first position in row
    // order, and the centre 128, 128 remains if no distance falls below this start value.
    float best = 1e8f;
    for (int j = 0; j < 256; j += 4) {
        for (int i = 0; i < 256; i += 4) {
            const float d = distance(i, j);
            if (d < best) {
                best = d;
                bi = i;
                bj = j;
            }
        }
    }
    // The window centre is copied because bi and bj move during the second pass and would
    // otherwise shift the loop bounds.
    const int ci = bi, cj = bj;
    // Four steps either way reach the neighbouring coarse points; a coarse best of 252 is searched
    // from 248 to 255.
    for (int j = std::max(0, cj - 4); j <= std::min(255, cj + 4); ++j) {
        for (int i = std::max(0, ci - 4); i <= std::min(255, ci + 4); ++i) {
            const float d = distance(i, j);
            if (d < best) {
                best = d;
                bi = i;
                bj = j;
            }
        }
    }
    // Either output may be null when the caller wants one coordinate.
    if (x)
        *x = static_cast<float>(bi) / 256.0f;
    if (y)
        *y = static_cast<float>(bj) / 256.0f;
}

namespace {

// Evaluates the colour at i / width, j / height for the whole rectangle and lets word turn it into
// a pixel. Positions stay below 1, and an unusable size returns the same code as a null target.
template <typename WordFn>
int paintCircle(unsigned int* target, int width, int height, int pitch, WordFn word)
{
    if (badTarget(target, width, height, pitch))
        return MP_ZEROPOINTER;
    for (int j = 0; j < height; ++j) {
        unsigned int* row = rowOf(target, pitch, j);
        for (int i = 0; i < width; ++i) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, static_cast<float>(i) / static_cast<float>(width),
                           static_cast<float>(j) / static_cast<float>(height));
            row[i] = word(r, g, b);
        }
    }
    return MP_SUCCESS;
}

} // namespace

extern "C" int MP_UI_argb_paintColorCircle(unsigned int* target, int width, int height, int pitch)
{
    return paintCircle(target, width, height, pitch,
                       [](float r, float g, float b) { return rgbWord(channel255(r), channel255(g), channel255(b)); });
}

extern "C" int MP_UI_argb_paintColorCircleGreyscale(unsigned int* target, int width, int height, int pitch,
                                                    float wr, float wg, float wb)
{
    // The weights are used as given, without normalising; a sum above 1 is clamped to white.
    return paintCircle(target, width, height, pitch,
                       [=](float r, float g, float b) { return grey(channel255(wr * r + wg * g + wb * b)); });
}

extern "C" float MP_UI_paintColorTemperatur(unsigned int* target, int width, int height, int pitch, float lowest,
                                            float highest, float marker)
{
    // Only a null target gives -2; with an unusable size the value at the marker is still
    // returned, without painting.
    if (!target)
        return -2.0f;
    const float atMarker = lowest + (highest - lowest) * marker;
    if (badTarget(target, width, height, pitch))
        return atMarker;
    // The column is clamped but the returned value is not: marker 1.0 at width 200 gives column
    // 200, held to 199.
    const int m = std::clamp(truncToInt(static_cast<float>(width) * marker), 0, width - 1);
    unsigned int* first = rowOf(target, pitch, 0);
    for (int i = 0; i < width; ++i) {
        float c[3];
        MP_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2],
                                   lowest + static_cast<float>(i) / static_cast<float>(width) * (highest - lowest));
        // The marker column is inverted so that it stands out, the two columns to its left are
        // averaged with 0.7 and the two to its right with 0.3.
        for (float& v : c) {
            if (i == m)
                v = 1.0f - v;
            else if (i == m - 2 || i == m - 1)
                v = (v + 0.7f) * 0.5f;
            else if (i == m + 1 || i == m + 2)
                v = (v + 0.3f) * 0.5f;
        }
        first[i] = rgbWord(channel255(c[0]), channel255(c[1]), channel255(c[2]));
    }
    // The colour depends on the column alone, so the first row is computed once and copied down.
    for (int y = 1; y < height; ++y)
        std::copy(first, first + width, rowOf(target, pitch, y));
    return atMarker;
}

namespace {

// Rows top..height - 1 of column i filled with `word`; top is held to the
// column.
void fillColumnFrom(unsigned int* target, int height, int pitch, int i, int top, unsigned int word)
{
    // A top at or below the bottom edge leaves the column as it was.
    for (int y = std::max(top, 0); y < height; ++y)
        rowOf(target, pitch, y)[i] = word;
}

} // namespace

extern "C" int MP_UI_argb_paintHDRsigmoidCurve(unsigned int* target, int width, int height, int pitch, float s)
{
    if (badTarget(target, width, height, pitch))
        return MP_ZEROPOINTER;
    // Steepness is 0.1 at s = 0.5 and rises to 0.8 at s = 0 and 1. The constant 0.1 keeps the
    // curve from going flat, which would make hi - lo zero in the division below.
    const float k = 1.4f * std::fabs(s - 0.5f) + 0.1f;
    // Shifts the curve sideways: o falls from 1.732 at s = 0 to 0.01 at s = 1.
    const float o = 1.732f - 1.722f * s;
    // The curve's values at the left and right ends, used to stretch it over the full height.
    const float lo = 1.0f / (o * std::exp(5.0f * k) + 1.0f);
    const float hi = 1.0f / (o * std::exp(-5.0f * k) + 1.0f);
    fill(target, width, height, pitch, backgroundWord());
    const float w1 = static_cast<float>(width - 1), h1 = static_cast<float>(height - 1);
    // Five dotted lines each way at quarters of the last index: width 101 gives columns 0, 25, 50,
    // 75 and 100. They are drawn before the curve, whose filled area covers them.
    for (int n = 0; n <= 4; ++n) {
        const int row = truncToInt(h1 - static_cast<float>(n) * h1 * 0.25f);
        const int column = truncToInt(static_cast<float>(n) * w1 * 0.25f);
        for (int x = 0; x < width; x += 2)
            rowOf(target, pitch, row)[x] = 0xFF808080u;
        for (int y = 0; y < height; y += 2)
            rowOf(target, pitch, y)[column] = 0xFF808080u;
    }
    // A single column would otherwise divide by zero.
    const float span = width > 1 ? w1 : 1.0f;
    for (int i = 0; i < width; ++i) {
        const float y = 1.0f / (o * std::exp(-k * (10.0f * static_cast<float>(i) / span - 5.0f)) + 1.0f);
        // The first column has y = lo, so top equals height and nothing is filled; the last has y
        // near hi and is filled almost or entirely to the top.
        const int top = height - truncToInt((y - lo) / (hi - lo) * static_cast<float>(height));
        fillColumnFrom(target, height, pitch, i, top,
                       grey(channel255(static_cast<float>(i) / static_cast<float>(width))));
    }
    return MP_SUCCESS;
}

extern "C" int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int* target, int width, int height, int pitch,
                                                        float exponent)
{
    if (badTarget(target, width, height, pitch))
        return MP_ZEROPOINTER;
    fill(target, width, height, pitch, 0xFF2E2E2Eu);
    for (int i = 0; i < width; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(width);
        // With exponent 2 and height 100, the column at t = 0.5 gets top 75, so its lowest 25 rows
        // are filled.
        const int top = truncToInt((1.0f - std::pow(t, exponent)) * static_cast<float>(height));
        fillColumnFrom(target, height, pitch, i, top, grey(channel255(t)));
    }
    return MP_SUCCESS;
}

extern "C" int MP_UI_argb_paintSuperquadricKernel(unsigned int* target, int width, int height, int pitch, float e)
{
    if (badTarget(target, width, height, pitch))
        return MP_ZEROPOINTER;
    fill(target, width, height, pitch, 0xFF2E2E2Eu);
    const float half = 0.5f * static_cast<float>(height);
    for (int r = 0; r < height; ++r) {
        // Distance from the middle row, 1 at row 0 and smaller elsewhere, so the base of the outer
        // power below is not negative for positive e.
        const float d = std::fabs(static_cast<float>(r) - half) / half;
        // Half-width of the superquadric in this row. With e = 1 it is an ellipse: d = 0.6 gives
        // the square root of 0.64, or 0.8, and at width 100 columns 10 to 89.
        const int h = truncToInt(0.5f * static_cast<float>(width) * std::pow(1.0f - std::pow(d, 2.0f / e), e / 2.0f));
        unsigned int* row = rowOf(target, pitch, r);
        for (int x = std::max(width / 2 - h, 0); x < std::min(width / 2 + h, width); ++x)
            row[x] = 0xFFFFFFFFu;
        // The centre column is set in every row, so the axis shows even where the half-width is 0.
        row[width >> 1] = 0xFFFFFFFFu;
    }
    unsigned int* middle = rowOf(target, pitch, height >> 1);
    std::fill(middle, middle + std::max(width - 1, 0), 0xFFFFFFFFu);
    return MP_SUCCESS;
}

extern "C" int MP_UI_argb_clearRadarCompare(unsigned int* target, int width, int height, int pitch)
{
    if (badTarget(target, width, height, pitch))
        return MP_ZEROPOINTER;
    const unsigned int bg = backgroundWord();
    fill(target, width, height, pitch, bg);
    const unsigned int line = static_cast<unsigned>(MP_UI_GetLineColor(2));
    // The fill left bg in this column, so the mix can use it without reading the target back.
    for (int y = 0; y < height; ++y)
        rowOf(target, pitch, y)[width >> 1] = halfMix(bg, line);
    return MP_SUCCESS;
}

extern "C" int MP_UI_argb_paintRadarCompare(unsigned int* target, int W, int H, int pitch, int w, int h, float px,
                                            float py, const unsigned short* before, const unsigned short* after,
                                            int mode, int frame)
{
    if (badTarget(target, W, H, pitch))
        return MP_ZEROPOINTER;
    // Without a picture to draw, the border and lines below are still applied to whatever the
    // target already holds.
    const bool draw = (mode == 0 || mode == 1) && before && after && w > 0 && h > 0;
    unsigned int lastAlpha = 0xFF000000u;
    if (draw) {
        // A smaller picture gets a negative offset that centres it: h = 80, H = 100 gives -10. A
        // larger one is centred on py and clamped so the window stays inside it: h = 1000, py =
        // 0.5 gives 450.
        const int oy = h < H ? (h - H) / 2 : std::clamp(truncToInt(static_cast<float>(h) * py - 0.5f * H), 0, h - H);
        int ox;
        // Mode 0 uses one window across the whole width, so the two pictures meet at the same
        // scene point. Mode 1 shows the same section twice, once in each half.
        if (mode == 0)
            ox = w < W ? (w - W) / 2 : std::clamp(truncToInt(static_cast<float>(w) * px - 0.5f * W), 0, w - W);
        else
            ox = w < W / 2 ? (w - W) / 4
                           : std::clamp(truncToInt(static_cast<float>(w) * px - 0.25f * W), 0, w - W / 2);
        for (int y = 0; y < H; ++y) {
            unsigned int* row = rowOf(target, pitch, y);
            const int sy = oy + y;
            for (int x = 0; x < W; ++x) {
                const bool leftHalf = x < W / 2;
                const unsigned short* picture = leftHalf ? before : after;
                // In mode 1 the right half starts again at ox: with W = 100, x = 70 reads column
                // ox + 20.
                const int sx = ox + x - (mode == 1 && !leftHalf ? W / 2 : 0);
                // Needed for the negative offsets and, at odd W in mode 1, for the right half,
                // which is one column wider than the left.
                if (sx >= 0 && sx < w && sy >= 0 && sy < h) {
                    const unsigned short* s = picture + (static_cast<int64_t>(sy) * w + sx) * 3;
                    row[x] = rgbWord(s[0] >> 8, s[1] >> 8, s[2] >> 8);
                } else {
                    row[x] = 0x3F000000u;
                }
            }
        }
        // The border takes over the alpha of the bottom right pixel, so it turns translucent where
        // the picture does not reach that corner.
        lastAlpha = rowOf(target, pitch, H - 1)[W - 1] & 0xFF000000u;
    }
    auto darken = [&](unsigned int& v) { v = lastAlpha | ((v & 0xFEFEFEu) >> 1); };
    for (int y = 0; y < H; ++y) {
        unsigned int* row = rowOf(target, pitch, y);
        if (y == 0 || y == H - 1) {
            for (int x = 0; x < W; ++x)
                darken(row[x]);
        } else {
            darken(row[0]);
            // Keeps a single-column target from being halved twice.
            if (W > 1)
                darken(row[W - 1]);
        }
    }
    const unsigned int line2 = static_cast<unsigned>(MP_UI_GetLineColor(2));
    // Mixed after the border is darkened, so the line runs through its top and bottom pixels;
    // halfMix makes it opaque.
    for (int y = 0; y < H; ++y) {
        unsigned int& v = rowOf(target, pitch, y)[W >> 1];
        v = halfMix(v, line2);
    }
    if (frame) {
        const unsigned int line3 = kOpaque | static_cast<unsigned>(MP_UI_GetLineColor(3));
        for (int y = 0; y < H; ++y) {
            unsigned int* row = rowOf(target, pitch, y);
            // A band three pixels wide, dashed along the diagonals with four pixels on and four
            // off. Drawn last, it covers border and centre line.
            for (int x = 0; x < W; ++x)
                if ((x < 3 || x >= W - 3 || y < 3 || y > H - 4) && (x + y) % 8 < 4)
                    row[x] = line3;
        }
    }
    return MP_SUCCESS;
}

namespace {

// Control colours of the style field, channels in 1/256.
constexpr float kStyleRed[7] = {100, 100, 54, 54, 54, 100, 100};
// Entry n of the three tables forms one control colour. Entry 6 repeats entry 0, so the field
// returns at the right edge to the colour of the left.
constexpr float kStyleGreen[7] = {54, 100, 100, 100, 54, 54, 54};
constexpr float kStyleBlue[7] = {54, 54, 54, 100, 100, 100, 54};

void styleColour(int x, int y, int W, int H, bool bright, float* c)
{
    const float t = 6.0f * static_cast<float>(x) / static_cast<float>(W);
    // The clamp keeps n + 1 inside the seven entries. At W = 600, x = 150 gives t = 1.5, so n = 1,
    // f = 0.5 and red is (100 + 54) / 2 = 77.
    const int n = std::clamp(truncToInt(t), 0, 5);
    const float f = t - static_cast<float>(n);
    const float fy = static_cast<float>(y) / static_cast<float>(H);
    const float* k[3] = {kStyleRed, kStyleGreen, kStyleBlue};
    for (int i = 0; i < 3; ++i) {
        // Fades down the field towards the grey 0.4. Even brightened, channels stay at or below
        // 0.4 x 1.9 = 0.76, so none is clipped.
        c[i] = (k[i][n] * (1.0f - f) + k[i][n + 1] * f) / 256.0f * (1.0f - fy) + 0.4f * fy;
        if (bright)
            c[i] *= 1.9f;
    }
}

} // namespace

extern "C" int MP_UI_paintStyleColorSelect(unsigned int* target, int W, int H, int pitch, int bright, float markerX,
                                           float markerY)
{
    // This grey is also the answer when the marker lies outside the field, which is then painted
    // without one.
    if (badTarget(target, W, H, pitch))
        return 0x5F5F5F;
    for (int y = 0; y < H; ++y) {
        unsigned int* row = rowOf(target, pitch, y);
        for (int x = 0; x < W; ++x) {
            float c[3];
            styleColour(x, y, W, H, bright != 0, c);
            row[x] = rgbWord(channel255(c[0]), channel255(c[1]), channel255(c[2]));
        }
    }
    const int mx = truncToInt(markerX * static_cast<float>(W)), my = truncToInt(markerY * static_cast<float>(H));
    if (mx < 0 || mx >= W || my < 0 || my >= H)
        return 0x5F5F5F;
    // Read before the marker is drawn, or the result would be the marker's own colour.
    const int result = static_cast<int>(rowOf(target, pitch, my)[mx] & 0xFFFFFFu);
    // A 7 x 7 square, light inside with a dark one-pixel ring, cut off at the target's edges.
    for (int y = std::max(my - 3, 0); y <= std::min(my + 3, H - 1); ++y) {
        for (int x = std::max(mx - 3, 0); x <= std::min(mx + 3, W - 1); ++x) {
            const bool ring = std::abs(x - mx) == 3 || std::abs(y - my) == 3;
            rowOf(target, pitch, y)[x] = ring ? 0xFF191919u : 0xFFE5E5E5u;
        }
    }
    return result;
}

// Searches every pixel position of the W x H field, so the cost grows with its area. bright must
// match the painted field for the position to fit.
extern "C" void MP_UI_getStyleColorSelectPos(int W, int H, int colour, int bright, float* x, float* y)
{
    if (!x || !y)
        return;
    const float want[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                           static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                           static_cast<float>(colour & 0xFF) / 256.0f};
    // Above any possible distance, so the first pixel replaces it; an empty field returns the
    // centre 0.5, 0.5.
    float best = 100.0f;
    float bx = 0.5f, by = 0.5f;
    for (int j = 0; j < H; ++j) {
        for (int i = 0; i < W; ++i) {
            float c[3];
            styleColour(i, j, W, H, bright != 0, c);
            const float d = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
            // Equal distances keep the earlier position, topmost first, then leftmost.
            if (d < best) {
                best = d;
                bx = static_cast<float>(i) / static_cast<float>(W);
                by = static_cast<float>(j) / static_cast<float>(H);
            }
        }
    }
    *x = bx;
    *y = by;
}
