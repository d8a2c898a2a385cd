// Draws the stop picture the chain lays over a stopped calculation:
//   Stop-256.png   256 x 256, a red octagon with a white rim and a white bar
//                  on a transparent, black ground. The blend skips black
//                  pixels, so only the sign itself reaches the picture.
// The same bytes on every build.
//
//   lumetra-make-stop-picture OUTDIR
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumetra-make-stop-picture OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    const auto octagon = [](double radius) {
        QPolygonF points;
        for (int k = 0; k < 8; ++k) {
            const double angle = (22.5 + 45.0 * k) * 3.14159265358979 / 180.0;
            points << QPointF(128.0 + radius * std::cos(angle), 128.0 + radius * std::sin(angle));
        }
        return points;
    };
    {
        // Hard edges: the blend ignores alpha, so a soft edge would show as a
        // dark fringe.
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawPolygon(octagon(124.0));
        painter.setBrush(QColor(200, 24, 24));
        painter.drawPolygon(octagon(110.0));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(QRect(56, 112, 144, 32));
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Stop-256.png");
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "lumetra-make-stop-picture: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
