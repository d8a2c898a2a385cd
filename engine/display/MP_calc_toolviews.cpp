/*
 * Draws pictures and tool overlays as 32-bit colour words into a caller's buffer of W x H pixels.
 * The drawing entry points check their arguments and, the luminance bar apart, centre the picture
 * in the view with fitPlacement, paint the surround in the background colour and run row stripes
 * over the placement rows. Compare and crop hand a per-pixel function to one shared walk, while
 * geometry and texture have tasks of their own because they sample at fractional positions. The
 * compare view and its bar keep their level flags in the same global table, which both refill on
 * entry, so nothing in it outlives a call.
 */
#include "MP_calc_toolviews.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace MP_display;

// --- Placement ---------------------------------------------------------------

namespace MP_display {

// Fits a w x h picture into the view with its proportions kept. It tries the full height first and
// falls back to the full width if that is too wide. A 3000 x 2000 picture in an 800 x 600 view
// would need 900 columns, so it takes 800 columns and 533 rows, from top 33 to bottom 566. Right
// and bottom are exclusive. A size of zero or less gives a default placement.
SPlacement fitPlacement(int W, int H, int w, int h)
{
    SPlacement p;
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return p;
    const int fw = truncToInt(static_cast<float>(H) * static_cast<float>(w) / static_cast<float>(h));
    if (fw > W) {
        const int fh = truncToInt(static_cast<float>(h) * static_cast<float>(W) / static_cast<float>(w));
        p.top = std::max((H - fh) / 2, 0);
        p.bottom = p.top + fh;
        p.left = 0;
        p.right = W;
    } else {
        p.left = std::max((W - fw) / 2, 0);
        p.right = p.left + fw;
        p.top = 0;
        p.bottom = H;
    }
    // Callers use these edges as buffer offsets without further checks, so all four have to stay
    // within the view.
    p.left = std::min(p.left, W);
    p.top = std::min(p.top, H);
    p.right = std::clamp(p.right, 0, W);
    p.bottom = std::clamp(p.bottom, 0, H);
    return p;
}

// Any output pointer may be null and is then skipped. A view size of zero or less divides by 1
// instead, which avoids a division by zero.
void writePlacementFractions(const SPlacement& p, int W, int H, float* left, float* top, float* right, float* bottom)
{
    const float fw = W > 0 ? static_cast<float>(W) : 1.0f;
    const float fh = H > 0 ? static_cast<float>(H) : 1.0f;
    if (left)
        *left = static_cast<float>(p.left) / fw;
    if (top)
        *top = static_cast<float>(p.top) / fh;
    if (right)
        *right = static_cast<float>(p.right) / fw;
    if (bottom)
        *bottom = static_cast<float>(p.bottom) / fh;
}

unsigned int backgroundWord()
{
    // The mask drops whatever the setting holds above its low 24 bits, so the top byte comes from
    // kOpaque alone.
    return kOpaque | (static_cast<unsigned>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
}

// Leaves the pixels inside the placement untouched, so the caller has to paint them afterwards. An
// empty placement turns the whole view into background.
void fillOutsidePlacement(unsigned int* target, int W, int H, const SPlacement& p)
{
    const unsigned int bg = backgroundWord();
    for (int y = 0; y < H; ++y) {
        unsigned int* row = target + static_cast<int64_t>(y) * W;
        if (y < p.top || y >= p.bottom || p.empty()) {
            std::fill(row, row + W, bg);
            continue;
        }
        std::fill(row, row + p.left, bg);
        std::fill(row + p.right, row + W, bg);
    }
}

} // namespace MP_display

extern "C" int MP_UI_previewCompareViewCalcValues(int W, int H, int w, int h, float* left, float* top, float* right,
                                                  float* bottom)
{
    writePlacementFractions(fitPlacement(W, H, w, h), W, H, left, top, right, bottom);
    return 1;
}

// Does the same fit as fitPlacement but in floats without truncation, so its edges can differ from
// the drawn ones by part of a pixel. For 3000 x 2000 in 800 x 600 the top is 33.33 / 600, where
// the compare version gives 33 / 600. Sizes of zero or less give four zeros.
extern "C" int MP_UI_previewGeometryViewCalcValues(int W, int H, int w, int h, float* left, float* top, float* right,
                                                   float* bottom)
{
    float l = 0, t = 0, r = 0, b = 0;
    if (W > 0 && H > 0 && w > 0 && h > 0) {
        const float fW = static_cast<float>(W), fH = static_cast<float>(H);
        const float fw = fH * static_cast<float>(w) / static_cast<float>(h);
        if (fw > fW) {
            const float fh = static_cast<float>(h) * fW / static_cast<float>(w);
            t = (fH - fh) * 0.5f;
            b = t + fh;
            r = fW;
        } else {
            l = std::max((fW - fw) * 0.5f, 0.0f);
            r = l + fw;
            b = fH;
        }
        l = std::min(l, fW);
        t = std::min(t, fH);
        r = clampf(r, 0.0f, fW);
        b = clampf(b, 0.0f, fH);
        l /= fW;
        t /= fH;
        r /= fW;
        b /= fH;
    }
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
    return 1;
}

// --- Shared walk ---------------------------------------------------------------

namespace {

// Arguments of one placement render; `pixel(x, y, sx, sy)` returns the word
// of view pixel (x, y) showing picture pixel (sx, sy).
template <typename PixelFn>
struct SPlacedRender
{
    unsigned int* target;
    int viewWidth;
    SPlacement place;
    int pictureWidth, pictureHeight;
    // Called through a const object and shared by the stripes, so it must be callable as const and
    // should only read what it captures.
    PixelFn pixel;
};

// The source row is worked out once per view row and the source column for each pixel. A stripe
// writes only its own rows, so stripes never touch the same pixel.
template <typename PixelFn>
void MP_task_PlacedRender(TaskFuncParams p)
{
    const auto& a = *static_cast<const SPlacedRender<PixelFn>*>(p.variables);
    const int fw = a.place.width(), fh = a.place.height();
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int sy = static_cast<int>(placedSource(y, a.place.top, a.pictureHeight, fh));
        unsigned int* row = a.target + static_cast<int64_t>(y) * a.viewWidth;
        for (int x = a.place.left; x < a.place.right; ++x)
            row[x] = a.pixel(x, y, static_cast<int>(placedSource(x, a.place.left, a.pictureWidth, fw)), sy);
    }
}

// Row stripes over the placement rows. The views are redrawn while the user
// drags; a started render always completes.
template <typename PixelFn>
void renderPlaced(unsigned int* target, int viewWidth, const SPlacement& place, int w, int h, PixelFn pixel)
{
    if (place.empty())
        return;
    // The arguments live on this stack frame and the stripes get only a pointer to them, so the
    // run has to be finished before this function returns.
    SPlacedRender<PixelFn> a{target, viewWidth, place, w, h, pixel};
    MP_RunStripes(MP_task_PlacedRender<PixelFn>, &a, place.top, place.bottom, MP_LightStripeCount(),
                  MP_STRIPES_COMPLETE);
}

inline const unsigned short* pixelAt(const unsigned short* picture, int w, int sx, int sy)
{
    // Pixels are three interleaved words. The 64-bit product keeps the index of a very large
    // picture from overflowing int.
    return picture + (static_cast<int64_t>(sy) * w + sx) * 3;
}

// Turns the gamma curve into a lookup for each 16-bit value, so that no pixel needs a pow call.
// With a gamma of 2, the value 32768 becomes 16384, while 0 and 65535 stay as they are.
void buildGammaTable()
{
    const double g = MP_UI_GetHDRGammaValue();
    for (int v = 0; v < 65536; ++v)
        MP_itemp_table[v] = static_cast<int>(65535.0 * std::pow(v / 65535.0, g));
}

// Level bounds of the band positions on a scale of `top` levels.
inline int level(float position, int top)
{
    return truncToInt(position * static_cast<float>(top));
}

// A band reaches this far to both sides of its position, so it covers 1/11 of the scale, the same
// as the distance between two ticks of the bar.
constexpr float kBandHalfWidth = 0.045454547f; // 1/22

} // namespace

// --- Compare view ------------------------------------------------------------

extern "C" int MP_UI_previewCompareViewLumMode(int W, int H, unsigned int* target, int w, int h,
                                               const unsigned short* leftPicture, float x1, float y1, float x2,
                                               float y2, float band1, float band2,
                                               const unsigned short* rightPicture, int leftGamma, int rightGamma,
                                               int swap, int lumMode, int colour)
{
    if (!target || !leftPicture || !rightPicture || W <= 0 || H <= 0)
        return 0;
    // Holds one divider column per view row, indexed by the absolute row. Only the placement rows
    // are filled, and only those are read.
    auto* divider = static_cast<int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(H), 1, sizeof(int))));
    if (!divider)
        return 0;
    // Orders the endpoints from top to bottom, so that row1 is never below row2 in the
    // interpolation that follows.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const SPlacement place = fitPlacement(W, H, w, h);
    fillOutsidePlacement(target, W, H, place);
    const int fw = place.width(), fh = place.height();
    const int row1 = place.top + truncToInt(static_cast<float>(fh - 1) * y1);
    const int col1 = place.left + truncToInt(static_cast<float>(fw - 1) * x1);
    const int row2 = place.top + truncToInt(static_cast<float>(fh - 1) * y2);
    const int col2 = place.left + truncToInt(static_cast<float>(fw - 1) * x2);
    for (int r = place.top; r < place.bottom; ++r) {
        // A nearly level line has no useful column per row, so it splits the picture into an upper
        // and a lower part: rows above it get the right edge as divider, the others the left edge.
        if (std::fabs(y2 - y1) <= 0.01f) {
            divider[r] = r < row1 ? place.right : place.left;
        } else if (std::fabs(x2 - x1) <= 0.01f) {
            divider[r] = col1;
        } else {
            // Interpolates the column between the endpoints, reaching col2 one row before row2.
            // With row1 100, row2 229, col1 200 and col2 400, d is 128, so row 132 has t = 0.25
            // and column 250. In a small view the two rows can coincide or be neighbours, and the
            // test on d then prevents a division by zero.
            const int d = row2 - row1 - 1;
            const float f = d > 0 ? 1.0f / static_cast<float>(d) : 1.0f;
            const float t = static_cast<float>(r - row1) * f;
            divider[r] = truncToInt((1.0f - t) * static_cast<float>(col1) + t * static_cast<float>(col2));
        }
    }

    // One flag per 16-bit luminance, so a pixel needs a single lookup. Mode 1 marks a band around
    // each position, mode 2 the range between them, mode 3 everything outside it, and other modes
    // nothing. A band at 0.5 gives the bounds 29788 and 35746, both exclusive.
    int* flags = MP_itemp2_table;
    const int lo1 = level(band1 - kBandHalfWidth, 65535), hi1 = level(band1 + kBandHalfWidth, 65535);
    const int lo2 = level(band2 - kBandHalfWidth, 65535), hi2 = level(band2 + kBandHalfWidth, 65535);
    const int p1 = level(band1, 65535), p2 = level(band2, 65535);
    for (int v = 0; v < 65536; ++v) {
        bool set = false;
        if (lumMode == 1)
            set = (lo1 < v && v < hi1) || (lo2 < v && v < hi2);
        else if (lumMode == 2)
            set = p1 <= v && v <= p2;
        else if (lumMode == 3)
            set = v <= p1 || v >= p2;
        flags[v] = set ? 1 : 0;
    }
    if (leftGamma || rightGamma)
        buildGammaTable();

    // Swapping exchanges the pictures together with their gamma switches, because a switch belongs
    // to its picture and not to a side of the view.
    const unsigned short* first = swap ? rightPicture : leftPicture;
    const unsigned short* second = swap ? leftPicture : rightPicture;
    const bool firstGamma = (swap ? rightGamma : leftGamma) != 0;
    const bool secondGamma = (swap ? leftGamma : rightGamma) != 0;
    const int* gammaTable = MP_itemp_table;
    const bool grey = colour == 0;
    auto pixel = [=](int x, int y, int sx, int sy) {
        // Rows above or below the endpoints extend the line, with t below 0 or above 1, so the
        // column can lie outside the placement and has to be brought back.
        const int d = std::clamp(divider[y], place.left, place.right - 1);
        const bool isFirst = x < d;
        const unsigned short* s = pixelAt(isFirst ? first : second, w, sx, sy);
        const bool gamma = isFirst ? firstGamma : secondGamma;
        // Taken from the stored values before gamma, so the marks follow the picture's own levels.
        // The weights 1, 2, 1 sum to 4, which keeps the index within 0..65535.
        const int lum = (s[0] + 2 * s[1] + s[2]) >> 2;
        unsigned c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<unsigned>(gamma ? gammaTable[s[k]] : s[k]) >> 8;
        // Marked pixels are inverted along two crossing sets of diagonals that repeat every four
        // pixels, so the picture stays visible between the lines.
        if (flags[lum] && ((x - y) % 4 == 0 || (x + y) % 4 == 2)) {
            for (unsigned& v : c)
                v = 255u - v;
        }
        if (grey)
            c[0] = c[1] = c[2] = (c[0] + c[1] + c[2]) / 3u;
        return rgbWord(c[0], c[1], c[2]);
    };
    renderPlaced(target, W, place, w, h, pixel);
    // The pixel function reads this array through a captured pointer, so it can be freed only
    // after the render has ended.
    std::free(divider);
    return 1;
}

extern "C" int MP_UI_previewCompareViewBarLumMode(int W, int H, unsigned int* target, int lumMode, int phase,
                                                  float band1, float band2)
{
    if (!target || W <= 0 || H <= 0)
        return 0;
    int* flags = MP_itemp2_table;
    // The same bands as in the compare view, scaled to 256 levels because the bar looks its flags
    // up by 8-bit grey.
    const int lo1 = level(band1 - kBandHalfWidth, 255), hi1 = level(band1 + kBandHalfWidth, 255);
    const int lo2 = level(band2 - kBandHalfWidth, 255), hi2 = level(band2 + kBandHalfWidth, 255);
    const int p1 = level(band1, 255), p2 = level(band2, 255);
    for (int i = 0; i < 256; ++i) {
        bool set = false;
        if (lumMode == 1)
            set = (lo1 < i && i < hi1) || (lo2 < i && i < hi2);
        else if (lumMode == 2)
            set = p1 < i && i <= p2;
        else if (lumMode == 3)
            set = i < p1 || i >= p2;
        flags[i] = set ? 1 : 0;
    }
    const float tickStep = static_cast<float>(W) / 11.0f;
    auto isTick = [&](int i) {
        // In a bar narrower than 11 pixels the first tick positions truncate to column 0, and this
        // test keeps them off the border.
        if (i == 0 || i == W - 1)
            return false;
        for (int k = 1; k <= 10; ++k)
            if (truncToInt(static_cast<float>(k) * tickStep) == i)
                return true;
        return false;
    };
    // Brings any phase, negative ones included, into 0..5, so -1 becomes 5. Raising the phase by
    // one moves the hatching up one row, and it repeats after six steps.
    const int ph = ((phase % 6) + 6) % 6;
    for (int i = 0; i < W; ++i) {
        // Stays below 255 because i is less than W. The 64-bit product prevents overflow in a wide
        // bar.
        const int a = static_cast<int>((static_cast<int64_t>(i) * 255) / W);
        // Without a luminance mode the ramp is flattened to 63..126; otherwise it runs over the
        // full range. Ticks use an opposing grey, 151 at the dark end and about 24 at the bright
        // end, so they stand out along the bar.
        const unsigned base = lumMode == 0 ? static_cast<unsigned>(63 + a / 4) : static_cast<unsigned>(a);
        const unsigned plain = isTick(i) ? static_cast<unsigned>((303 - a) / 2) : base;
        // Flagged columns mix 176/256 of their grey with 80/256 of its inverse. Level 200 becomes
        // (200 x 176 + 55 x 80) >> 8 = 154, and level 20 becomes 87, so the hatching is darker on
        // bright parts and brighter on dark ones.
        const unsigned hatch = flags[a] ? (plain * 176u + static_cast<unsigned>(255 - a) * 80u) >> 8 : base;
        // These are the two rows, modulo 6, where a falling and a rising diagonal cross this
        // column.
        const int m1 = i % 6, m2 = 5 - ((i + 1) % 6);
        for (int j = 0; j < H; ++j) {
            const int q = (ph + j) % 6;
            target[static_cast<int64_t>(j) * W + i] = grey(q == m1 || q == m2 ? hatch : plain);
        }
    }
    return 1;
}

// --- Crop view ---------------------------------------------------------------

extern "C" int MP_UI_previewCropView(int W, int H, unsigned int* target, int w, int h, const unsigned short* picture,
                                     float cropLeft, float cropTop, float cropRight, float cropBottom, float* left,
                                     float* top, float* right, float* bottom)
{
    // Outputs of -1 tell the caller that no placement was worked out. Both buffers are checked
    // even when only the fractions are wanted.
    if (!target || !picture) {
        for (float* out : {left, top, right, bottom})
            if (out)
                *out = -1.0f;
        return 0;
    }
    const SPlacement place = fitPlacement(W, H, w, h);
    // Passing left, top and right turns the call into a pure query: the fractions are written and
    // nothing is drawn. Bottom may still be null.
    if (left && top && right) {
        writePlacementFractions(place, W, H, left, top, right, bottom);
        return 1;
    }
    if (W <= 0 || H <= 0)
        return 1;
    const float fw1 = static_cast<float>(place.width() - 1), fh1 = static_cast<float>(place.height() - 1);
    // Holds the value to a range that fits an int, so that extreme crop fractions cannot overflow
    // the conversion.
    auto near = [](float v) { return MP_f2int(clampf(v, -1e9f, 1e9f)); };
    // The edges are exclusive bounds, and an edge in the far half of the picture moves out by one
    // pixel. With a placement 101 wide starting at 0, a left crop of 0.25 gives 25, so the bright
    // part starts at column 26; a crop of 0.75 gives 74, so it starts at column 75.
    const int edgeLeft = place.left + near(fw1 * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
    const int edgeTop = place.top + near(fh1 * cropTop) - (cropTop >= 0.5f ? 1 : 0);
    const int edgeRight = place.left + near(fw1 * cropRight) + (cropRight <= 0.5f ? 1 : 0);
    const int edgeBottom = place.top + near(fh1 * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);

    std::fill(target, target + static_cast<int64_t>(W) * H, backgroundWord());
    renderPlaced(target, W, place, w, h, [=](int x, int y, int sx, int sy) {
        const unsigned short* s = pixelAt(picture, w, sx, sy);
        const unsigned r = s[0] >> 8, g = s[1] >> 8, b = s[2] >> 8;
        if (edgeLeft < x && x < edgeRight && edgeTop < y && y < edgeBottom)
            return rgbWord(r, g, b);
        // Cropped parts turn grey with less contrast: luminance 0..255 becomes 16..143, so even
        // black areas remain recognisable.
        return grey((((r + 2 * g + b) >> 2) + 32) >> 1);
    });
    return 1;
}

// --- Geometry view -----------------------------------------------------------

namespace {

struct SGeometryView
{
    unsigned int* target;
    int viewWidth;
    SPlacement place;
    int w, h;
    const unsigned short* picture;
    const MP_Params* params; // null: no geometry description
    // Weight of the overlay in 1/256, from 0 to 256; the picture gets the remaining 256 - k.
    int k;
};

void MP_task_GeometryView(TaskFuncParams p)
{
    const SGeometryView& a = *static_cast<const SGeometryView*>(p.variables);
    // The extra 1 in the divisor keeps the last sample position below the picture width: 3000
    // pixels over 749 columns give steps of 4, and the last column reads at 2992.
    const float sx = static_cast<float>(a.w) / static_cast<float>(a.place.width() + 1);
    const float sy = static_cast<float>(a.h) / static_cast<float>(a.place.height() + 1);
    const bool active = a.params && a.params->geometry_needed > 0;
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned int* row = a.target + static_cast<int64_t>(y) * a.viewWidth;
        const int gy = y - a.place.top;
        for (int x = a.place.left; x < a.place.right; ++x) {
            const int gx = x - a.place.left;
            int c[3];
            MP_tex2D16intBilinearToInt(a.w, a.h, a.picture, static_cast<float>(gx) * sx, static_cast<float>(gy) * sy,
                                       &c[0], &c[1], &c[2]);
            int overlay = 0;
            if (active) {
                // Coordinates are relative to the placement and go with its size, which has to be
                // the size that the geometry was prepared for.
                const float g = MP_calcGeometryMethodOpacity(gx, gy, a.place.width(), a.place.height(), 0, a.params);
                overlay = truncToInt(65535.0f * g) * a.k;
            }
            unsigned v[3];
            for (int i = 0; i < 3; ++i) {
                if (!a.params)
                    v[i] = static_cast<unsigned>(c[i]) >> 8;
                else
                    v[i] = static_cast<unsigned>(std::clamp((overlay + (256 - a.k) * c[i]) >> 17, 0, 255));
            }
            row[x] = rgbWord(v[0], v[1], v[2]);
        }
    }
}

} // namespace

extern "C" int MP_UI_previewGeometryViewGeometries(int W, int H, unsigned int* target, int w, int h,
                                                   const unsigned short* picture, float strength,
                                                   const float* geometry, int count)
{
    // All exits with 0 come before the first write to the target, so a refused or failed call
    // leaves the old view in place.
    if (MP_UI_GetIsCalculatingMode() != 0 || !target || !picture || W <= 0 || H <= 0)
        return 0;
    const SPlacement place = fitPlacement(W, H, w, h);
    std::unique_ptr<MP_Params, decltype(&std::free)> params(nullptr, &std::free);
    if (geometry && !place.empty()) {
        // Zeroed memory leaves the geometry sets that the caller did not supply at zero. The smart
        // pointer releases the block with free on each way out.
        params.reset(static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params))));
        if (!params)
            return 0;
        // The count is in floats, not in sets. Negative counts copy nothing, and larger ones stop
        // at the room for all sets.
        const int n = std::clamp(count, 0, MP_MAX_GEOMETRYSETS * 8);
        std::memcpy(params->p[0], geometry, static_cast<size_t>(n) * sizeof(float));
        if (MP_calcPrepareGeometry(place.width(), place.height(), 0, params.get()) != MP_SUCCESS)
            return 0;
    }
    fillOutsidePlacement(target, W, H, place);
    if (place.empty())
        return 1;
    SGeometryView a{target, W, place, w, h, picture, params.get(),
                    truncToInt(clampf(strength, 0.0f, 1.0f) * 256.0f)};
    MP_RunStripes(MP_task_GeometryView, &a, place.top, place.bottom, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
    return 1;
}

// --- Texture view ------------------------------------------------------------

namespace {

struct STextureView
{
    unsigned int* target;
    int viewWidth;
    SPlacement place;
    int tw, th, type;
    const void* texels;
    bool eightBit;
};

void MP_task_TextureView(TaskFuncParams p)
{
    const STextureView& a = *static_cast<const STextureView*>(p.variables);
    // As in the geometry view, the extra 1 keeps the last sample position inside the texture.
    const float sx = static_cast<float>(a.tw) / static_cast<float>(a.place.width() + 1);
    const float sy = static_cast<float>(a.th) / static_cast<float>(a.place.height() + 1);
    const auto* t8 = static_cast<const unsigned char*>(a.texels);
    const auto* t16 = static_cast<const unsigned short*>(a.texels);
    // Reads one texel without blending. Interpolation would mix the transparency colour of type 1
    // with its neighbours, and the test for it would miss the edges. The code below treats results
    // from both depths as 16-bit values.
    auto nearest = [&](float u, float v, int* c) {
        if (a.eightBit)
            MP_tex2D8intToInt(a.tw, a.th, t8, u, v, &c[0], &c[1], &c[2]);
        else
            MP_tex2D16intToInt(a.tw, a.th, t16, u, v, &c[0], &c[1], &c[2]);
    };
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned int* row = a.target + static_cast<int64_t>(y) * a.viewWidth;
        const float v = static_cast<float>(y - a.place.top) * sy;
        for (int x = a.place.left; x < a.place.right; ++x) {
            const float u = static_cast<float>(x - a.place.left) * sx;
            int c[3];
            switch (a.type) {
            case 0: {
                const int g = a.eightBit ? MP_tex2D8intBilinearGreenToInt(a.tw, a.th, t8, u, v)
                                         : MP_tex2D16intBilinearGreenToInt(a.tw, a.th, t16, u, v);
                row[x] = grey(static_cast<unsigned>(std::clamp(g, 0, 65535)) >> 8);
                break;
            }
            case 1:
                nearest(u, v, c);
                // Full red and blue with no green marks a transparent texel. Above 0xFEFF means
                // that the top byte is 255, so the low byte does not matter.
                if (c[0] > 0xFEFF && c[1] == 0 && c[2] > 0xFEFF) {
                    // Transparent texels show a checkerboard of 8 x 8 view pixels.
                    const bool odd = ((x % 16) < 8) != ((y % 16) < 8);
                    row[x] = grey(odd ? 0x4Fu : 0x2Fu);
                } else {
                    row[x] = rgbWord(c[0] >> 8, c[1] >> 8, c[2] >> 8);
                }
                break;
            case 2:
                nearest(u, v, c);
                // Compresses the range around the middle: 0 becomes 63, 32768 becomes 127 and
                // 65535 becomes 191.
                row[x] = rgbWord((c[0] + 0x7FFF) >> 9, (c[1] + 0x7FFF) >> 9, (c[2] + 0x7FFF) >> 9);
                break;
            case 3:
                nearest(u, v, c);
                // Shows the mean of the first two channels: the shift by 9 halves their sum and
                // reduces it to 8 bits, so two full channels give 255.
                row[x] = grey(static_cast<unsigned>(c[0] + c[1]) >> 9);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace

extern "C" int MP_UI_previewTextureView(int W, int H, unsigned int* target, int slot)
{
    if (!target || slot < 0 || slot >= MP_MAX_TEXTURES || W <= 0 || H <= 0)
        return 0;
    const void* texels = MP_UI_GetTexturePointer(slot);
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    if (!texels || tw <= 0 || th <= 0)
        return 0;
    const SPlacement place = fitPlacement(W, H, tw, th);
    fillOutsidePlacement(target, W, H, place);
    // An item size of 3 means one byte per channel; any other size is read as 16-bit words.
    STextureView a{target, W, place, tw, th, MP_UI_GetTextureTyp(slot), texels, MP_UI_GetTextureItemsize(slot) == 3};
    MP_RunStripes(MP_task_TextureView, &a, place.top, place.bottom, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
    return 1;
}
