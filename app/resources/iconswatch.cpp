// Build tool: draws a 16x16 colour swatch ("iconswatch TARGET.png RRGGBB"),
// for the style menu's entries, so each preset shows its own base colour
// rather than one picture for all seven.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconswatch TARGET.png RRGGBB\n");
        return 2;
    }
    const QColor colour(QLatin1Char('#') + QString::fromLatin1(argv[2]));
    if (!colour.isValid() || qstrlen(argv[2]) != 6) {
        std::fprintf(stderr, "iconswatch: not a colour: %s\n", argv[2]);
        return 2;
    }
    // A filled square with a dark frame and a light inner edge at the top
    // left, so that dark and bright swatches both stand out on any menu.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            QRgb c = colour.rgb();
            if (x == 1 || y == 1 || x == 14 || y == 14)
                c = qRgb(32, 32, 32);
            else if (x == 2 || y == 2)
                c = colour.lighter(140).rgb();
            image.setPixel(x, y, c);
        }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "iconswatch: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
