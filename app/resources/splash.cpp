// Build tool: draws the two pictures of the program's name that the start
// shows ("splash SPLASH.png START.png"):
// - SPLASH.png, shown while the engine and the main window are set up: the
//   program's name, edition and version over bands of coloured light, with
//   a dark strip at the bottom where the start writes its message in white;
// - START.png, the start page's picture (colorbackpro.png): the same light
//   and name, smaller, on a transparent ground, since the start page lays it
//   on the interface background, which every colour style sets anew.
#include "version.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
// The message line the start draws lies in this strip.
constexpr int kMessageStrip = 56;

void drawLight(QPainter& p)
{
    // Soft bands of the spectrum, fanning out from the lower left: the
    // colour and light the program works on.
    static const QColor bands[] = {QColor(255, 92, 64), QColor(255, 176, 48), QColor(240, 232, 80),
                                   QColor(96, 216, 112), QColor(64, 176, 255), QColor(144, 112, 255)};
    const QPointF origin(-80.0, kHeight + 60.0);
    for (int i = 0; i < 6; ++i) {
        const double radius = 330.0 + i * 44.0;
        QPainterPath arc;
        arc.addEllipse(origin, radius + 30.0, radius + 30.0);
        QPainterPath inner;
        inner.addEllipse(origin, radius, radius);
        QColor c = bands[i];
        c.setAlpha(95);
        p.fillPath(arc.subtracted(inner), c);
    }
    QRadialGradient glow(QPointF(kWidth * 0.72, kHeight * 0.30), kWidth * 0.55);
    glow.setColorAt(0.0, QColor(255, 255, 255, 60));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, kWidth, kHeight), glow);
}

void drawText(QPainter& p)
{
    // A shadow keeps each line readable over the bands, and over the light
    // backgrounds of the start page.
    const auto line = [&p](const QRect& rect, const QString& text, const QColor& colour) {
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(rect.translated(2, 3), Qt::AlignRight | Qt::AlignVCenter, text);
        p.setPen(colour);
        p.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, text);
    };
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(58);
    name.setBold(true);
    p.setFont(name);
    line(QRect(0, 96, kWidth - 48, 80), QStringLiteral("ColorLumetra"), Qt::white);

    QFont edition(name);
    edition.setPixelSize(30);
    p.setFont(edition);
    line(QRect(0, 168, kWidth - 48, 40), QStringLiteral("Pro"), QColor(255, 176, 48));

    QFont version(name);
    version.setBold(false);
    version.setPixelSize(18);
    p.setFont(version);
    const QString text = QStringLiteral("Version %1.%2.%3")
                             .arg(Helper::kVersionMajor)
                             .arg(Helper::kVersionMinor)
                             .arg(Helper::kVersionBuild, 5, 10, QLatin1Char('0'));
    line(QRect(0, 212, kWidth - 48, 30), text, QColor(210, 214, 222));
}

QImage splashPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient background(0, 0, 0, kHeight);
        background.setColorAt(0.0, QColor(30, 33, 41));
        background.setColorAt(1.0, QColor(14, 15, 19));
        p.fillRect(image.rect(), background);
        drawLight(p);
        p.fillRect(QRect(0, kHeight - kMessageStrip, kWidth, kMessageStrip), QColor(10, 11, 14, 220));
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(0, kHeight - kMessageStrip, kWidth, kHeight - kMessageStrip);
        drawText(p);
    }
    return image;
}

QImage startPagePicture()
{
    // Three quarters of the splash without its message strip: it stays whole
    // in the start page of a small window.
    constexpr double kScale = 0.75;
    const int height = kHeight - kMessageStrip;
    QImage image(int(kWidth * kScale), int(height * kScale), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(kScale, kScale);
        p.setClipRect(QRect(0, 0, kWidth, height));
        drawLight(p);
        // The light fades out towards the picture's edges, so no rectangle
        // shows on the background.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        for (const QLineF& across : {QLineF(0, 0, kWidth, 0), QLineF(0, 0, 0, height)}) {
            QLinearGradient fade(across.p1(), across.p2());
            fade.setColorAt(0.0, QColor(0, 0, 0, 0));
            fade.setColorAt(0.25, QColor(0, 0, 0, 255));
            fade.setColorAt(0.75, QColor(0, 0, 0, 255));
            fade.setColorAt(1.0, QColor(0, 0, 0, 0));
            p.fillRect(QRect(0, 0, kWidth, height), fade);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawText(p);
    }
    return image;
}

bool save(const QImage& image, const char* path)
{
    if (image.save(QString::fromLocal8Bit(path), "PNG"))
        return true;
    std::fprintf(stderr, "splash: cannot write %s\n", path);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: splash SPLASH.png START.png\n");
        return 2;
    }
    // Text needs the font database of a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return save(splashPicture(), argv[1]) && save(startPagePicture(), argv[2]) ? 0 : 1;
}
