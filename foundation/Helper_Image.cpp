#include "Helper_Image.h"

#include "Helper_Math.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <cstddef>

namespace Helper {

bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& cell)
{
    if (image.isNull() || cells < 1 || !background.isValid() || !cell.isValid())
        return false;

    QPainter painter(&image);
    // Source mode replaces alpha as well, so a transparent image becomes the
    // background exactly.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), background);

    const int width = image.width();
    const int height = image.height();
    const float edge = MathMax(static_cast<float>(MathMax(width, height)) / static_cast<float>(cells),
                               kCheckerboardMinCellEdge);
    for (int i = 0; i < cells; ++i) {
        const float top = static_cast<float>(i) * edge;
        if (!(top < static_cast<float>(height)))
            continue;
        // Odd cells of even rows and even cells of odd rows carry the cell
        // colour; the top-left cell stays background.
        for (int j = (i % 2 == 0) ? 1 : 0; j < cells; j += 2) {
            const float left = static_cast<float>(j) * edge;
            if (!(left < static_cast<float>(width)))
                continue;
            // The last row and column reach one pixel further, so that the
            // float cell edges leave no background seam at the border.
            const float w = (j == cells - 1) ? edge + 1.0f : edge;
            const float h = (i == cells - 1) ? edge + 1.0f : edge;
            painter.fillRect(QRectF(left, top, w, h), cell);
        }
    }
    return true;
}

void ConvertRGB888toRGB48(const QSize& size, unsigned short* destination, const unsigned int* source)
{
    if (!destination || !source || size.width() <= 0 || size.height() <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned int word = source[i];
        unsigned short* rgb = destination + 3 * i;
        rgb[0] = static_cast<unsigned short>(((word >> 16) & 0xFFu) * 257u);
        rgb[1] = static_cast<unsigned short>(((word >> 8) & 0xFFu) * 257u);
        rgb[2] = static_cast<unsigned short>((word & 0xFFu) * 257u);
    }
}

} // namespace Helper
