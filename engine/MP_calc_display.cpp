/*
 * Turns 16-bit pictures and weight maps into opaque 32-bit display words by nearest-neighbour
 * sampling, and enlarges small blocks of finished words into a framed grid. The colour and weight
 * functions reject bad arguments first, then hand walkRegion a lambda: the walk owns the geometry,
 * the lambda turns one element index into one word. The gamma path refills the front of the shared
 * MP_itemp_table before its walk, so nothing else may be using that table meanwhile. The pixel
 * grid runs its own loops over cells.
 */
#include "MP_calc_display.h"

#include "MP_pretables.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr unsigned int kAlpha = 0xFF000000u;
// Column positions advance in fixed point: 16,384 steps per source pixel, so
// a row costs one addition per target pixel and no float conversion.
constexpr int kFixedShift = 14;
constexpr float kFixedOne = 16384.0f;

// The shared walk of the scaling renderers; pixel(k) maps the sampled
// pixel's element index k (row x source width + column) to one display word.
template <typename PixelFn>
void walkRegion(unsigned int* target, float width, float height, float pitch, float sourceWidth, float x0, float y0,
                float x1, float y1, PixelFn pixel)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The pitch counts display words, not bytes, because it is added to an unsigned int pointer.
    const int64_t rowPitch = static_cast<int64_t>(pitch);
    const int64_t srcWidth = static_cast<int64_t>(sourceWidth);
    const int64_t start = static_cast<int64_t>(x0 * kFixedOne);
    // The step is cut to a whole number of 1/16384 pixels, so a rising walk lags slightly and does
    // not overshoot. 100 source pixels on 300 target pixels give 5461; the last column, 299 * 5461
    // >> 14, reads offset 99.
    const int64_t step = static_cast<int64_t>((x1 - x0) / width * kFixedOne);
    for (int i = 0; i < h; ++i) {
        // Each row is computed afresh from i, so no rounding error builds up downwards. With y0 =
        // 10, y1 = 60 and height 200, row 7 gives 11.75 and reads source row 11.
        const int64_t sourceRow = static_cast<int64_t>(static_cast<float>(i) * (y1 - y0) / height + y0);
        const int64_t rowBase = sourceRow * srcWidth;
        unsigned int* out = target + static_cast<int64_t>(i) * rowPitch;
        int64_t position = start;
        for (int j = 0; j < w; ++j) {
            out[j] = pixel(rowBase + (position >> kFixedShift));
            position += step;
        }
    }
}

inline unsigned int packHigh(unsigned r, unsigned g, unsigned b)
{
    return kAlpha | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

// Clipped highlights yellow to red, clipped shadows blue to magenta, the rest
// grey, from S = R + 2G + B.
inline unsigned int limitColour(unsigned r, unsigned g, unsigned b)
{
    // Green counts twice, so S runs from 0 to 4 * 65535 = 262140.
    const unsigned s = r + 2 * g + b;
    // From 7/8 of the range up, S >> 7 runs from 1792 to 2047, so green falls from 255 (yellow) to
    // 0 (red).
    if (s >= 229376u)
        return kAlpha | (255u << 16) | ((2047u - (s >> 7)) << 8);
    if (s >= 32768u) {
        // Here v lies between 32 and 223; the multiplication copies it into all three colour
        // bytes.
        const unsigned v = s >> 10;
        return kAlpha | v * 0x010101u;
    }
    // Below 32768, S >> 7 stays within 0..255 and fits the red byte: 0 gives blue, 255 magenta.
    return kAlpha | ((s >> 7) << 16) | 255u;
}

void buildDisplayGammaTable()
{
    const double g = MP_UI_GetHDRGammaValue();
    for (int v = 0; v < 65536; ++v)
        MP_itemp_table[v] = static_cast<int>(65535.0 * std::pow(v / 65535.0, g));
}

bool validTarget(const void* a, const void* b, float width, float height)
{
    // Tests the truncated sizes, the ones walkRegion loops over, so a width of 0.9 counts as
    // empty.
    return a && b && static_cast<int>(width) > 0 && static_cast<int>(height) > 0;
}

} // namespace

extern "C" void MP_UI_previewColor(const unsigned short* source, unsigned int* target, int gamma, float width,
                                   float height, float pitch, float sourceWidth, float /*sourceHeight*/, float x0,
                                   float y0, float x1, float y1)
{
    if (!validTarget(source, target, width, height))
        return;
    if (MP_UI_GetLimitPixelMode() != 0) {
        walkRegion(target, width, height, pitch, sourceWidth, x0, y0, x1, y1, [source](int64_t k) {
            const unsigned short* p = source + k * 3;
            return limitColour(p[0], p[1], p[2]);
        });
    } else if (gamma != 0) {
        // Must come before the walk, whose lambda reads the table for every pixel.
        buildDisplayGammaTable();
        const int* t = MP_itemp_table;
        walkRegion(target, width, height, pitch, sourceWidth, x0, y0, x1, y1, [source, t](int64_t k) {
            const unsigned short* p = source + k * 3;
            return packHigh(t[p[0]], t[p[1]], t[p[2]]);
        });
    } else {
        MP_UI_previewColorSimple(source, target, width, height, pitch, sourceWidth, 0.0f, x0, y0, x1, y1);
    }
}

extern "C" void MP_UI_previewColorSimple(const unsigned short* source, unsigned int* target, float width,
                                         float height, float pitch, float sourceWidth, float /*sourceHeight*/,
                                         float x0, float y0, float x1, float y1)
{
    if (!validTarget(source, target, width, height))
        return;
    walkRegion(target, width, height, pitch, sourceWidth, x0, y0, x1, y1, [source](int64_t k) {
        const unsigned short* p = source + k * 3;
        return packHigh(p[0], p[1], p[2]);
    });
}

extern "C" void MP_UI_previewWeightmap(const unsigned short* autoWeight, const short* manualWeight,
                                       unsigned int* target, float width, float height, float pitch,
                                       float sourceWidth, float /*sourceHeight*/, float x0, float y0, float x1,
                                       float y1)
{
    if (!autoWeight || !validTarget(manualWeight, target, width, height))
        return;
    walkRegion(target, width, height, pitch, sourceWidth, x0, y0, x1, y1, [autoWeight, manualWeight](int64_t k) {
        // The manual curve is signed; an arithmetic shift keeps the sign.
        const int v = (static_cast<int>(autoWeight[k]) + 2 * MP_mwtemp_table[manualWeight[k] + 32768]) >> 8;
        // Both limits must be caught before the multiplication below, which gives a clean grey
        // only for 0..255.
        if (v < 0)
            return kAlpha;
        if (v > 255)
            return 0xFFFFFFFFu;
        return kAlpha | static_cast<unsigned>(v) * 0x010101u;
    });
}

extern "C" void MP_UI_previewPixelGrid(int targetWidth, int targetHeight, int columns, int rows,
                                       const unsigned int* source, unsigned int* target)
{
    if (!source || !target || targetWidth <= 0 || targetHeight <= 0 || columns <= 0 || rows <= 0)
        return;
    // Whole-number cells: 100 pixels over 9 columns give 11 each, and pixel column 99 is not
    // written. With more columns than pixels the cell width is 0 and nothing is drawn.
    const int cw = targetWidth / columns;
    const int ch = targetHeight / rows;
    // For an even count this picks the cell right of the middle: 8 columns give index 4.
    const int centreColumn = columns >> 1;
    const int centreRow = rows >> 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const unsigned int colour = source[static_cast<int64_t>(r) * columns + c] | kAlpha;
            const bool centre = c == centreColumn && r == centreRow;
            for (int dy = 0; dy < ch; ++dy) {
                const int y = r * ch + dy;
                unsigned int* out = target + static_cast<int64_t>(y) * targetWidth;
                for (int dx = 0; dx < cw; ++dx) {
                    const int x = c * cw + dx;
                    // A cell only one or two pixels wide or high is all edge and shows none of its
                    // colour.
                    const bool edge = dx == 0 || dx == cw - 1 || dy == 0 || dy == ch - 1;
                    if (!edge)
                        out[x] = colour;
                    else if (centre || x == 0 || y == 0 || x == targetWidth - 1 || y == targetHeight - 1)
                        out[x] = 0xFFFFFFFFu;
                    else
                        out[x] = 0xFF2E2E2Eu;
                }
            }
        }
    }
}
