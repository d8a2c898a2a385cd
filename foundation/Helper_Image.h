// Image helpers: generated backgrounds and small pixel conversions on QImage
// and plain pixel arrays. No state; safe on any thread that owns the image.
#pragma once

#include <QPair>

class QColor;
class QImage;
class QSize;

namespace Helper {

// Smallest cell edge of a checkerboard in pixels: small images show fewer
// cells per row rather than cells too small to read as a pattern.
inline constexpr float kCheckerboardMinCellEdge = 16.0f;

// Paints a checkerboard of 'cells' x 'cells' cells over the image's longer
// side. The top-left cell has the background colour. False, and the image
// untouched, for a null image, cells < 1 or an invalid colour.
bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& cell);

// Widens width x height ARGB words (rows without gaps) to 16-bit R, G, B
// samples (x 257, so 0xFF becomes 0xFFFF); alpha is ignored. Nothing happens
// when either pointer is null.
void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source);

// Paints a hue/saturation ring around the image's centre: red at the top,
// hue growing clockwise, saturation running from saturation.first at the
// inner radius to saturation.second at the outer one (the image's half side
// less the margin), every ring pixel opaque with the given HSV value. With
// clear the image is first filled black (opaque or transparent). False, and
// the image untouched, for a null image, an image that is not 32 bits per
// pixel, or an outer radius that is 0 or below the inner one.
bool DrawColorCircle(QImage& image, float margin, float innerRadius, QPair<float, float> saturation, float value,
                     bool clear, bool opaque);

// Every pixel becomes grey (11 R + 16 G + 5 B) >> 5, alpha unchanged. False
// for a null image or one that is not 32 bits per pixel.
bool ConvertToGreyscale(QImage& image);

// An RGB colour scaled so that its largest channel is 1.0 (alpha kept); black
// and colours not given as RGB come back unchanged.
QColor MathNormalizeColorMax(const QColor& c);

} // namespace Helper
