#include "MP_calc_display.h"

#include "MP_alloc.h"
#include "MP_defs.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>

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
    const int64_t rowPitch = static_cast<int64_t>(pitch);
    const int64_t srcWidth = static_cast<int64_t>(sourceWidth);
    const int64_t start = static_cast<int64_t>(x0 * kFixedOne);
    const int64_t step = static_cast<int64_t>((x1 - x0) / width * kFixedOne);
    for (int i = 0; i < h; ++i) {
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
    const unsigned s = r + 2 * g + b;
    if (s >= 229376u)
        return kAlpha | (255u << 16) | ((2047u - (s >> 7)) << 8);
    if (s >= 32768u) {
        const unsigned v = s >> 10;
        return kAlpha | v * 0x010101u;
    }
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
    const int cw = targetWidth / columns;
    const int ch = targetHeight / rows;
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

// --- Caption halo ------------------------------------------------------------

namespace {

constexpr int kHaloReach = 5; // half the 11 x 11 neighbourhood, and the widening of the text rectangle

struct SHaloArgs
{
    unsigned short* image;
    const unsigned short* mask;
    int64_t imageWidth;
    int64_t cropWidth;
    int left, top;
    // Darkened pixels, crop coordinates, inclusive.
    int x0, x1;
    // The count table covers crop columns bx0..bx1 and rows by0..by1; entry
    // (i, j) holds the text pixels left of column bx0 + i and above row by0 + j.
    const int32_t* counts;
    int bx0, by0, bx1, by1;
    int64_t countPitch;
};

inline bool isText(const SHaloArgs& a, int cx, int cy)
{
    return a.mask[(static_cast<int64_t>(cy) * a.cropWidth + cx) * 3] != 0;
}

void MP_task_CropViewShadowedText(TaskFuncParams p)
{
    const SHaloArgs& a = *static_cast<const SHaloArgs*>(p.variables);
    auto count = [&](int i, int j) { return a.counts[static_cast<int64_t>(j) * a.countPitch + i]; };
    for (int cy = p.y_start; cy < p.y_end; ++cy) {
        const int wy0 = std::max(cy - kHaloReach, a.by0) - a.by0;
        const int wy1 = std::min(cy + kHaloReach, a.by1) - a.by0 + 1;
        unsigned short* row = a.image + (static_cast<int64_t>(cy + a.top) * a.imageWidth + a.left) * 3;
        for (int cx = a.x0; cx <= a.x1; ++cx) {
            if (isText(a, cx, cy))
                continue;
            const int wx0 = std::max(cx - kHaloReach, a.bx0) - a.bx0;
            const int wx1 = std::min(cx + kHaloReach, a.bx1) - a.bx0 + 1;
            const int n = (wx1 - wx0) * (wy1 - wy0);
            const int t = count(wx1, wy1) - count(wx0, wy1) - count(wx1, wy0) + count(wx0, wy0);
            if (t == 0)
                continue;
            const unsigned f = static_cast<unsigned>(static_cast<float>(n - t) / static_cast<float>(n) * 256.0f);
            unsigned short* s = row + static_cast<int64_t>(cx) * 3;
            for (int c = 0; c < 3; ++c)
                s[c] = static_cast<unsigned short>((s[c] * f) >> 8);
        }
    }
}

} // namespace

extern "C" int MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* mask, int imageWidth,
                                              int cropWidth, int cropHeight, int minX, int maxX, int minY, int maxY,
                                              int left, int right, int top, int bottom)
{
    if (!image || !mask)
        return MP_ZEROPOINTER;
    // Crop coordinates from here on; the crop is the smaller of the given
    // edges and the mask's size.
    const int cw = std::min(right - left, cropWidth);
    const int ch = std::min(bottom - top, cropHeight);
    if (cw < 1 || ch < 1 || left < 0 || top < 0 || right > imageWidth)
        return MP_SUCCESS;
    // The shaded columns run from minX - 5 up to, not including, maxX + 5 (the
    // rows likewise): the halo reaches one pixel less to the right and below
    // than to the left and above.
    const int x0 = std::max(minX - left - kHaloReach, 0), x1 = std::min(maxX - left + kHaloReach - 1, cw - 1);
    const int y0 = std::max(minY - top - kHaloReach, 0), y1 = std::min(maxY - top + kHaloReach - 1, ch - 1);
    if (x0 > x1 || y0 > y1)
        return MP_SUCCESS;

    SHaloArgs a{};
    a.image = image;
    a.mask = mask;
    a.imageWidth = imageWidth;
    a.cropWidth = cropWidth;
    a.left = left;
    a.top = top;
    a.x0 = x0;
    a.x1 = x1;
    a.bx0 = std::max(x0 - kHaloReach, 0);
    a.bx1 = std::min(x1 + kHaloReach, cw - 1);
    a.by0 = std::max(y0 - kHaloReach, 0);
    a.by1 = std::min(y1 + kHaloReach, ch - 1);
    a.countPitch = a.bx1 - a.bx0 + 2;
    const int64_t countRows = a.by1 - a.by0 + 2;
    auto* counts = static_cast<int32_t*>(
        MP_malloc(MP_ArrayBytes(static_cast<size_t>(a.countPitch), static_cast<size_t>(countRows), sizeof(int32_t))));
    if (!counts)
        return MP_OUTOFMEMORY;
    // Summed-area table of the text pixels, so each neighbourhood costs four
    // reads whatever its size.
    for (int64_t i = 0; i < a.countPitch; ++i)
        counts[i] = 0;
    for (int j = 1; j < countRows; ++j) {
        int32_t rowSum = 0;
        int32_t* line = counts + j * a.countPitch;
        line[0] = 0;
        for (int i = 1; i < a.countPitch; ++i) {
            rowSum += isText(a, a.bx0 + i - 1, a.by0 + j - 1) ? 1 : 0;
            line[i] = line[i - a.countPitch] + rowSum;
        }
    }
    a.counts = counts;
    // Each pixel reads only the mask and writes only itself: the result does
    // not depend on the stripe split. The halo is one step of a file write
    // that has begun, so it always completes.
    MP_RunStripes(MP_task_CropViewShadowedText, &a, y0, y1 + 1, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
    std::free(counts);
    return MP_SUCCESS;
}
