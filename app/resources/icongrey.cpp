// Build tool: draws the switched-off look of a 16x16 icon ("icongrey
// SOURCE.png TARGET.png"): its own shape in pale grey, so a switch shows the
// same picture on and off and the off state reads as faded.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icongrey SOURCE.png TARGET.png\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "icongrey: cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Lifted towards white and half transparent: still legible on the
            // dark styles, clearly weaker than the coloured "on" picture.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icongrey: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
