// Image helpers: generated backgrounds and small pixel conversions on QImage
// and plain pixel arrays. No state; safe on any thread that owns the image.
#pragma once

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

} // namespace Helper
