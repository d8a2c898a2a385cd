// The notice of a stopped calculation: the stop picture and a line of text
// blended into an RGB48 picture, and the display of the result with it.
#include "postprocessing/CPostProcessing.h"

#include "exposure.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kTextRows = 100;

QImage stopPicture()
{
    const QImage picture(QStringLiteral(":/images/Stop-256.png"));
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

// The stop picture stands 64 rows above the centre, the text 14 rows below.
int stopTop(int height, int pictureHeight)
{
    return height / 2 - 64 - pictureHeight / 2;
}

int textTop(int height)
{
    return height / 2 + 14;
}

// White text on black, the width of the picture; null without a GUI
// application (fonts need one) or without memory.
QImage noticeText(int width)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QImage();
    QImage text(width, kTextRows, QImage::Format_RGB32);
    if (text.isNull())
        return text;
    text.fill(qRgb(0, 0, 0));
    QPainter painter(&text);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setFont(QFont(QStringLiteral("Arial"), 28));
    painter.setPen(Qt::white);
    painter.drawText(text.rect(), Qt::AlignCenter,
                     QCoreApplication::translate("postprocessing", "Berechnung abgebrochen"));
    return text;
}
} // namespace

void CPostProcessing::AddCancelRequestToBuffer(unsigned short* buffer, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    const auto pixel = [buffer, width](int x, int y) {
        return buffer + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    };
    const QImage stop = stopPicture();
    if (!stop.isNull()) {
        const int left = width / 2 - stop.width() / 2;
        const int top = stopTop(height, stop.height());
        for (int i = 0; i < stop.height(); ++i) {
            const int y = top + i;
            if (y < 0 || y >= height)
                continue;
            const QRgb* row = reinterpret_cast<const QRgb*>(stop.constScanLine(i));
            for (int j = 0; j < stop.width(); ++j) {
                const int x = left + j;
                const int c[3] = {qRed(row[j]), qGreen(row[j]), qBlue(row[j])};
                if (x < 0 || x >= width || (c[0] == 0 && c[1] == 0 && c[2] == 0))
                    continue;
                unsigned short* p = pixel(x, y);
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<unsigned short>((c[k] * 256 + p[k]) / 2);
            }
        }
    }
    const QImage text = noticeText(width);
    if (text.isNull())
        return;
    for (int i = 0; i < kTextRows; ++i) {
        const int y = textTop(height) + i;
        if (y < 0 || y >= height)
            continue;
        const QRgb* row = reinterpret_cast<const QRgb*>(text.constScanLine(i));
        for (int x = 0; x < width; ++x) {
            const uint32_t c[3] = {static_cast<uint32_t>(qRed(row[x])), static_cast<uint32_t>(qGreen(row[x])),
                                   static_cast<uint32_t>(qBlue(row[x]))};
            if (c[0] == 0 && c[1] == 0 && c[2] == 0)
                continue;
            unsigned short* p = pixel(x, y);
            // Anti-aliased edges: the brighter the text pixel, the more of
            // its white replaces the picture.
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<unsigned short>(((256u - c[k]) * p[k] + c[k] * c[k] * 256u) / 256u);
        }
    }
}

QPixmap CPostProcessing::CreateCancelledPixmap()
{
    unsigned short* buffer = GetBuffer();
    const QSize size = GetBufferSize();
    const int w = size.width(), h = size.height();
    if (!buffer || w <= 0 || h <= 0)
        return QPixmap();
    // Only the rows the notice covers are kept aside and put back, so the
    // notice costs a band of the picture, not a copy of it.
    const int stopHeight = stopPicture().height();
    const int first = std::clamp(std::min(stopTop(h, stopHeight), textTop(h)), 0, h);
    const int end = std::clamp(std::max(stopTop(h, stopHeight) + stopHeight, textTop(h) + kTextRows), first, h);
    const size_t rowBytes = static_cast<size_t>(w) * 6;
    const size_t bandBytes = static_cast<size_t>(end - first) * rowBytes;
    void* saved = std::malloc(bandBytes ? bandBytes : 1);
    if (!saved)
        return CreatePixmap(true, false);
    unsigned char* band = reinterpret_cast<unsigned char*>(buffer) + static_cast<size_t>(first) * rowBytes;
    std::memcpy(saved, band, bandBytes);
    AddCancelRequestToBuffer(buffer, w, h);
    const QPixmap pixmap = CreatePixmap(true, false);
    std::memcpy(band, saved, bandBytes);
    std::free(saved);
    return pixmap;
}
