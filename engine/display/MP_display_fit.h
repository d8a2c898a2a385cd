// Helpers shared by the tool view renderers and the painting engine: the
// fitted placement of a picture in a view, float-to-integer conversions that
// stay defined for any input, and the display word of a colour.
#pragma once

#include <cstdint>

namespace MP_display {

constexpr unsigned int kOpaque = 0xFF000000u;

// trunc(v) for any float: NaN gives 0, values beyond the int range its ends.
// Every conversion of a caller's float (band positions, crop edges, zoom)
// goes through it, so that a bad argument gives a wrong picture, never
// undefined behaviour.
inline int truncToInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return 2147483647;
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// v held to lo..hi; NaN gives lo.
inline float clampf(float v, float lo, float hi)
{
    return v > lo ? (v < hi ? v : hi) : lo;
}

inline unsigned int grey(unsigned v)
{
    return kOpaque | v * 0x010101u;
}

inline unsigned int rgbWord(unsigned r, unsigned g, unsigned b)
{
    return kOpaque | (r << 16) | (g << 8) | b;
}

// Where a w x h picture sits in a W x H view: columns left..right - 1, rows
// top..bottom - 1, the largest area of the picture's proportions, centred.
// A view or picture without pixels gets the empty placement.
struct SPlacement
{
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

SPlacement fitPlacement(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight);

// The placement as fractions of the view, each output skipped when null.
void writePlacementFractions(const SPlacement& p, int viewWidth, int viewHeight, float* left, float* top,
                             float* right, float* bottom);

// Fills everything of the W x H view (pitch W) outside the placement with the
// engine's interface background colour.
void fillOutsidePlacement(unsigned int* target, int viewWidth, int viewHeight, const SPlacement& p);

// The engine's interface background colour as an opaque display word.
unsigned int backgroundWord();

// Picture column (row) shown at view column x (row y) of the placement.
inline int64_t placedSource(int v, int origin, int pictureSize, int fittedSize)
{
    return static_cast<int64_t>(v - origin) * pictureSize / fittedSize;
}

} // namespace MP_display
