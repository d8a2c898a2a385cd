// Draws the benchmark window's pictures at build time, the same bytes on
// every build:
//   Benchmark1.png  2560 x 512, five 512 x 512 scenes side by side, each with
//                   sky, textured ground, hard edges and fine detail, so that
//                   every kernel of the benchmark has work;
//   Tacho.png       63 x 63, the speed gauge's dial: a scale of tick marks
//                   over a red-yellow-green band, a grey hub, transparent
//                   outside the circle;
//   Star100.png, Star075.png, Star050.png, Star025.png, Star000.png
//                   16 x 16 stars filled to 100, 75, 50, 25 and 0 percent.
//
//   lumetra-make-benchmark-pictures OUTDIR
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kSide = 512;
constexpr double kPi = 3.14159265358979323846;

// Value noise on an integer lattice with a fixed hash: no library generator,
// so the pictures do not change with the C library.
double lattice(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double noise(double x, double y, int seed)
{
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Fractal noise in [0, 1]: octaves of halving size.
double fbm(double x, double y, int seed, int octaves = 5)
{
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + i * 31);
        total += amplitude;
        x *= 2.0;
        y *= 2.0;
        amplitude *= 0.5;
    }
    return sum / total;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int u, int v) { return int(std::lround(u + (v - u) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

QRgb shade(QRgb c, double f)
{
    auto s = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return qRgb(s(qRed(c)), s(qGreen(c)), s(qBlue(c)));
}

// Sky from the horizon colour to the zenith colour with soft clouds.
QRgb sky(int x, int y, int horizon, QRgb zenith, QRgb low, int seed)
{
    const double t = double(y) / std::max(1, horizon);
    QRgb c = mix(zenith, low, t * t);
    const double cloud = fbm(x / 90.0, y / 40.0, seed);
    return mix(c, qRgb(250, 250, 252), std::max(0.0, cloud - 0.55) * 2.2);
}

// 1: mountains over a lake under a blue sky.
void mountains(QImage& img)
{
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double ridge = 170 + 120 * fbm(x / 160.0, 0.5, 11, 6);
            QRgb c;
            if (y < ridge) {
                c = sky(x, y, 300, qRgb(40, 90, 170), qRgb(190, 215, 235), 12);
            } else if (y < 330) {
                const double rock = fbm(x / 18.0, y / 18.0, 13);
                c = mix(qRgb(95, 85, 80), qRgb(150, 140, 130), rock);
                if (y < ridge + 25 + 20 * rock)
                    c = mix(c, qRgb(245, 245, 250), 0.85); // snow on the crest
            } else {
                // The lake mirrors the mountains, broken by ripples.
                const int mirrored = std::max(0, 2 * 330 - y);
                const double ripple = std::sin(y * 0.9 + 3 * fbm(x / 30.0, y / 6.0, 14)) * 0.5 + 0.5;
                const double ridgeAt = 170 + 120 * fbm(x / 160.0, 0.5, 11, 6);
                QRgb mirror = mirrored < ridgeAt ? qRgb(80, 120, 180) : qRgb(70, 70, 75);
                c = shade(mix(mirror, qRgb(20, 60, 90), 0.35 + 0.25 * ripple), 0.9);
            }
            if (y > 440) { // pebbles in the foreground
                const double p = fbm(x / 6.0, y / 6.0, 15, 3);
                c = mix(c, qRgb(120 + int(80 * p), 110 + int(60 * p), 90), p > 0.55 ? 0.9 : 0.0);
            }
            img.setPixel(x, y, c);
        }
    }
}

// 2: a town at sunset: flat façades with rows of lit windows.
void town(QImage& img)
{
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            img.setPixel(x, y, sky(x, y, 380, qRgb(60, 40, 110), qRgb(250, 150, 60), 21));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    int x = 0;
    int k = 0;
    while (x < kSide) {
        const int w = 40 + int(60 * lattice(k, 1, 22));
        const int top = 140 + int(200 * lattice(k, 2, 22));
        const QColor wall = QColor::fromHsv(int(360 * lattice(k, 3, 22)) % 360, 60, 70 + int(60 * lattice(k, 4, 22)));
        p.fillRect(x, top, w, kSide - top, wall);
        for (int wy = top + 8; wy < 450; wy += 14)
            for (int wx = x + 5; wx + 6 < x + w; wx += 11) {
                const bool lit = lattice(wx, wy, 23) > 0.45;
                p.fillRect(wx, wy, 6, 8, lit ? QColor(255, 220, 120) : QColor(30, 30, 40));
            }
        x += w + 2;
        ++k;
    }
    p.end();
    for (int y = 450; y < kSide; ++y) // the street: asphalt grain and a lane line
        for (int xx = 0; xx < kSide; ++xx) {
            const double g = fbm(xx / 3.0, y / 3.0, 24, 3);
            QRgb c = qRgb(50 + int(40 * g), 50 + int(40 * g), 55 + int(40 * g));
            if (y > 478 && y < 484 && (xx / 32) % 2 == 0)
                c = qRgb(235, 235, 225);
            img.setPixel(xx, y, c);
        }
}

// 3: a meadow with tree trunks and flowers.
void meadow(QImage& img)
{
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            QRgb c;
            if (y < 200) {
                c = sky(x, y, 200, qRgb(70, 130, 200), qRgb(200, 225, 240), 31);
            } else {
                const double grass = fbm(x / 4.0, y / 22.0, 32, 4);
                const double light = fbm(x / 120.0, y / 80.0, 33, 3);
                c = shade(mix(qRgb(40, 110, 30), qRgb(150, 190, 60), grass), 0.6 + 0.7 * light);
                if (lattice(x / 3, y / 3, 34) > 0.985)
                    c = QColor::fromHsv(int(360 * lattice(x / 3, y / 3, 35)), 200, 250).rgb();
            }
            img.setPixel(x, y, c);
        }
    QPainter p(&img);
    for (int t = 0; t < 6; ++t) {
        const int x = 30 + t * 85 + int(20 * lattice(t, 0, 36));
        const int w = 10 + int(14 * lattice(t, 1, 36));
        p.fillRect(x, 60 + t * 12, w, 300, QColor(70, 50, 35));
        p.setPen(QColor(45, 30, 20));
        for (int yy = 60 + t * 12; yy < 360 + t * 12; yy += 5) // bark
            p.drawLine(x + 2, yy, x + w - 3, yy + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30 + 10 * t, 90 + 8 * t, 35));
        p.drawEllipse(QPoint(x + w / 2, 60 + t * 12), 55, 45);
    }
}

// 4: a beach with coloured huts, sea and sand: strong hues for the hue shift.
void beach(QImage& img)
{
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            QRgb c;
            if (y < 220)
                c = sky(x, y, 220, qRgb(20, 110, 210), qRgb(170, 215, 245), 41);
            else if (y < 330) {
                const double wave = std::sin(x * 0.08 + y * 0.6 + 4 * fbm(x / 40.0, y / 10.0, 42)) * 0.5 + 0.5;
                c = mix(qRgb(10, 90, 130), qRgb(60, 170, 190), wave * (y - 220) / 110.0 + 0.2);
            } else {
                const double sand = fbm(x / 5.0, y / 5.0, 43, 4);
                c = mix(qRgb(200, 170, 120), qRgb(245, 225, 180), sand);
            }
            img.setPixel(x, y, c);
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int h = 0; h < 6; ++h) {
        const int x = 15 + h * 84;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(h * 60, 220, 230));
        p.drawRect(x, 300, 60, 70);
        p.setBrush(QColor::fromHsv((h * 60 + 180) % 360, 180, 200));
        p.drawPolygon(QPolygonF({QPointF(x - 6, 300), QPointF(x + 30, 265), QPointF(x + 66, 300)}));
        p.setBrush(QColor(60, 40, 30));
        p.drawRect(x + 22, 335, 16, 35);
        p.setPen(QPen(QColor(255, 255, 255), 2));
        for (int s = x + 4; s < x + 60; s += 8) // planks
            p.drawLine(s, 302, s, 332);
    }
}

// 5: a still life on a brick wall: fine mortar lines and shaded fruit.
void stillLife(QImage& img)
{
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int row = y / 24;
            const int shift = (row % 2) * 24;
            const bool mortar = y % 24 < 3 || (x + shift) % 48 < 3;
            const double grain = fbm(x / 3.0, y / 3.0, 51, 3);
            QRgb c = mortar ? qRgb(200, 195, 185)
                            : shade(mix(qRgb(150, 60, 40), qRgb(190, 95, 60), lattice((x + shift) / 48, row, 52)),
                                    0.8 + 0.4 * grain);
            if (y > 360) // a wooden table with its grain
                c = shade(qRgb(140, 95, 55), 0.75 + 0.35 * (std::sin(y * 0.5 + 8 * fbm(x / 60.0, y / 8.0, 53)) * 0.5 + 0.5));
            img.setPixel(x, y, c);
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor fruit[] = {QColor(220, 30, 30), QColor(250, 170, 20), QColor(120, 190, 40), QColor(120, 40, 140),
                            QColor(250, 230, 60)};
    for (int f = 0; f < 5; ++f) {
        const QPointF c(70 + f * 95, 330 + (f % 2) * 25);
        QRadialGradient g(c + QPointF(-12, -14), 50);
        g.setColorAt(0, fruit[f].lighter(170));
        g.setColorAt(0.5, fruit[f]);
        g.setColorAt(1, fruit[f].darker(250));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 40, 38);
        p.setPen(QPen(QColor(60, 40, 20), 3));
        p.drawLine(c + QPointF(0, -38), c + QPointF(4, -52));
    }
}

QImage strip()
{
    QImage all(5 * kSide, kSide, QImage::Format_RGB32);
    void (*scenes[])(QImage&) = {mountains, town, meadow, beach, stillLife};
    QPainter p(&all);
    for (int i = 0; i < 5; ++i) {
        QImage scene(kSide, kSide, QImage::Format_RGB32);
        scenes[i](scene);
        p.drawImage(i * kSide, 0, scene);
    }
    p.end();
    return all.convertToFormat(QImage::Format_RGB888);
}

// The dial: needle angle 0 points left and positive angles turn clockwise,
// so the scale runs from -120 (lower right) through the left to +120 (upper
// right). A screen angle is measured clockwise from the positive x axis.
QImage dial()
{
    QImage img(63, 63, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(35.0 - 4.0, 35.0 - 4.0); // the window draws the dial at (4, 4), the needle at (35, 35)
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(QColor(30, 30, 34, 230));
    p.drawEllipse(centre, 30, 30);
    auto point = [&centre](double needle, double radius) {
        const double screen = (180.0 + needle) * kPi / 180.0; // clockwise on screen
        return centre + QPointF(radius * std::cos(screen), radius * std::sin(screen));
    };
    // Coloured band from red (slow) over yellow to green (fast).
    for (int a = -120; a < 120; ++a) {
        const double g = (a + 120) / 120.0;
        const QColor c = g < 1 ? QColor(255, int(255 * g), 0) : QColor(int(255 * (2 - g)), 255, 0);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(point(a, 24), point(a + 1.2, 24));
    }
    for (int a = -120; a <= 120; a += 10) {
        const bool major = a % 40 == 0;
        p.setPen(QPen(QColor(235, 235, 235), major ? 1.6 : 0.8));
        p.drawLine(point(a, major ? 19 : 21), point(a, 27));
    }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(centre, 4, 4);
    return img;
}

QImage star(int percent)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPolygonF shape;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.6;
        const double a = -kPi / 2 + i * kPi / 5;
        shape << QPointF(8 + r * std::cos(a), 8.4 + r * std::sin(a));
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawPolygon(shape);
    p.setClipRect(QRectF(0, 0, 16.0 * percent / 100.0, 16));
    p.setBrush(QColor(255, 196, 30));
    p.drawPolygon(shape);
    p.setClipping(false);
    p.setPen(QPen(QColor(90, 60, 0), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shape);
    return img;
}

bool save(const QImage& img, const QString& path)
{
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = save(strip(), out + "/Benchmark1.png") && save(dial(), out + "/Tacho.png");
    const int levels[] = {100, 75, 50, 25, 0};
    for (int level : levels)
        ok = ok && save(star(level), out + QString::asprintf("/Star%03d.png", level));
    return ok ? 0 : 1;
}
