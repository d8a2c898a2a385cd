// Build tool: draws a number into the lower right corner of a 16x16 icon
// ("iconnumber SOURCE.png TARGET.png 10+"), for the undo action's level
// icons. The digits come from a 3x5 pixel font of its own, so the result
// does not depend on the fonts of the build machine.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// Rows of 3 bits, top first, for 0-9 and "+".
constexpr unsigned char kGlyphs[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 2, 7, 2, 0},
};

int GlyphIndex(QChar c)
{
    if (c.isDigit())
        return c.digitValue();
    return c == QLatin1Char('+') ? 10 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: iconnumber SOURCE.png TARGET.png TEXT\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "iconnumber: cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QString text = QString::fromLocal8Bit(argv[3]);
    const int width = int(text.size()) * 4 - 1;
    const int x0 = image.width() - width - 1;
    const int y0 = image.height() - 6;
    // A dark outline first, so the white digits read on any icon colour.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < text.size(); ++i) {
            const int g = GlyphIndex(text[i]);
            if (g < 0)
                continue;
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col) {
                    if (!(kGlyphs[g][row] & (4 >> col)))
                        continue;
                    const int x = x0 + i * 4 + col;
                    const int y = y0 + row;
                    if (pass == 1) {
                        if (image.valid(x, y))
                            image.setPixel(x, y, qRgba(255, 255, 255, 255));
                        continue;
                    }
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (image.valid(x + dx, y + dy))
                                image.setPixel(x + dx, y + dy, qRgba(160, 0, 0, 255));
                }
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "iconnumber: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
