// Build tool: draws the splash picture the start shows while the engine and
// the main window are set up ("splash TARGET.png"): the program's name,
// edition and version over bands of coloured light, with a dark strip at
// the bottom where the start writes its message in white.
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
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(58);
    name.setBold(true);
    p.setFont(name);
    const QRect title(0, 96, kWidth - 48, 80);
    // A shadow keeps the name readable over the bands.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(title.translated(2, 3), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("ColorLumetra"));
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("ColorLumetra"));

    QFont edition(name);
    edition.setPixelSize(30);
    p.setFont(edition);
    p.setPen(QColor(255, 176, 48));
    p.drawText(QRect(0, 168, kWidth - 48, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pro"));

    QFont version(name);
    version.setBold(false);
    version.setPixelSize(18);
    p.setFont(version);
    p.setPen(QColor(210, 214, 222));
    const QString text = QStringLiteral("Version %1.%2.%3")
                             .arg(Helper::kVersionMajor)
                             .arg(Helper::kVersionMinor)
                             .arg(Helper::kVersionBuild, 5, 10, QLatin1Char('0'));
    p.drawText(QRect(0, 212, kWidth - 48, 30), Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: splash TARGET.png\n");
        return 2;
    }
    // Text needs the font database of a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
