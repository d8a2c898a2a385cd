/*
 * Draws generated patterns into a QImage and converts pixels between simple formats. The functions
 * share no state and do not call one another; each checks its arguments first and returns before
 * touching a pixel when they do not fit. The checkerboard goes through QPainter, while the colour
 * ring and the grey conversion write whole 32-bit words straight into the scan lines, which is why
 * they insist on a depth of 32. Colour scaling works on a single QColor instead of an image.
 */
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
    // The edge comes from the longer side: 1920 x 1080 with 24 cells gives 80 pixels, so rows from
    // 14 on start below the image and are skipped. At 100 x 100 the quotient of about 4.2 is
    // raised to 16, and just 7 cells start within each side.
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
    // Both sides are widened before multiplying, so a large image does not overflow int.
    const std::size_t count = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned int word = source[i];
        unsigned short* rgb = destination + 3 * i;
        // Multiplying by 257 repeats the byte in both halves of the sample: 0x58 becomes 0x5858.
        rgb[0] = static_cast<unsigned short>(((word >> 16) & 0xFFu) * 257u);
        rgb[1] = static_cast<unsigned short>(((word >> 8) & 0xFFu) * 257u);
        rgb[2] = static_cast<unsigned short>((word & 0xFFu) * 257u);
    }
}

bool DrawColorCircle(QImage& image, float margin, float innerRadius, QPair<float, float> saturation, float value,
                     bool clear, bool opaque)
{
    const float inner = MathMax(innerRadius, 0.0f);
    const float satStart = MathClamp(saturation.first, 0.0f, 1.0f);
    const float satEnd = MathClamp(saturation.second, 0.0f, 1.0f);
    // The pixel loop writes whole words; other depths would be overrun.
    if (image.isNull() || image.depth() != 32)
        return false;

    const int width = image.width();
    const int height = image.height();
    const int side = MathMin(width, height);
    // For a 200 x 100 image and a margin of 5 the outer radius is 50 - 5 = 45; a margin larger
    // than the half side gives 0, which the next check refuses.
    const float outer = MathMax(static_cast<float>(MathRound(0.5f * static_cast<float>(side))) - MathMax(margin, 0.0f),
                                0.0f);
    // The negated comparisons also turn away a NaN radius.
    if (!(outer > 0.0f) || !(outer >= inner))
        return false;
    const QPointF centre(MathRound(static_cast<float>(width) * 0.5f), MathRound(static_cast<float>(height) * 0.5f));
    const float ringWidth = outer - inner;
    const float hsvValue = MathClamp(value, 0.0f, 1.0f);

    // Clearing waits until the checks have passed, so a refused call leaves the image as it was.
    // Without it, pixels outside the ring keep their old content.
    if (clear)
        image.fill(QColor(0, 0, 0, opaque ? 255 : 0));

    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QPointF p(x, y);
            const float d = MathDist(p, centre);
            if (d < inner || d > outer)
                continue;
            // A ring of zero width (outer == inner) has only its start.
            const float t = ringWidth > 0.0f ? MathClamp((d - inner) / ringWidth, 0.0f, 1.0f) : 0.0f;
            // An angle of 270 gives hue 0, and hue grows as the angle falls: 180 gives 90 / 360 =
            // 0.25.
            const float hue = MathClamp(MathNormalizeAngleDeg(270.0f - MathAngle(p, centre)) / 360.0f, 0.0f, 1.0f);
            const float sat = MathLerp(satStart, satEnd, t);
            line[x] = QColor::fromHsvF(hue, sat, hsvValue, 1.0f).rgba();
        }
    }
    return true;
}

bool ConvertToGreyscale(QImage& image)
{
    if (image.isNull() || image.depth() != 32)
        return false;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            // The weights add up to 32, so the shift by 5 divides by their sum: white stays 255,
            // and pure red gives 2805 >> 5 = 87.
            const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return true;
}

QColor MathNormalizeColorMax(const QColor& c)
{
    if (c.spec() != QColor::Rgb)
        return c;
    const float largest = static_cast<float>(MathMax(c.redF(), c.greenF(), c.blueF()));
    // Black has no channel to scale up, and dividing by its 0 must be avoided.
    if (!(largest > 0.0f))
        return c;
    const float scale = 1.0f / largest;
    QColor result = c;
    // For example 0.2, 0.4, 0.5 is scaled by 2 to 0.4, 0.8, 1.0; the clamp catches rounding that
    // would push a channel just above 1.
    result.setRgbF(MathClamp(c.redF() * scale, 0.0f, 1.0f), MathClamp(c.greenF() * scale, 0.0f, 1.0f),
                   MathClamp(c.blueF() * scale, 0.0f, 1.0f), c.alphaF());
    return result;
}

} // namespace Helper
