// Build tool: draws the colour replacement dialog's 16x16 icons
// ("iconcolormodule OUTDIR" writes OUTDIR/CM_<name>.png for every name
// below). Simple line glyphs in one dark ink with a coloured accent, so they
// read on the light and the dark styles alike.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

const QColor kInk(40, 40, 40);
const QColor kLight(250, 250, 250);
const QColor kAccent(60, 140, 220);
const QColor kGreen(60, 170, 70);
const QColor kRed(210, 60, 50);
const QColor kYellow(240, 200, 40);

// Round caps reach half the pen's width past a line's end points: a 2.0 wide line that ends at y 2
// colours down to y 1. Glyphs near the edge of the 16x16 picture have to allow for that.
QPen pen(const QColor& c, qreal width = 1.5)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The head is two strokes of length 5 that start at the tip and lean back 35 degrees to either
// side of the shaft. from and to must differ, or there is no direction to turn from.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.setPen(pen(c, 2.0));
    p.drawLine(from, to);
    // Runs from the tip backwards, because setLength and setAngle keep a line's first point fixed.
    // For (2,8) to (14,8) its angle is 180, so the strokes leave (14,8) at 215 and 145 degrees and
    // end near (9.9, 10.9) and (9.9, 5.1).
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(5);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(5);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// Paints over what is already there, so an icon draws its background first. The drop in the tip
// colour comes last and covers the lower end of the tube.
void pipette(QPainter& p, const QColor& tip)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kLight);
    QPainterPath body;
    body.moveTo(3, 13);
    body.lineTo(10, 6);
    body.lineTo(12, 8);
    body.lineTo(5, 15);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12.5, 3.5), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(tip);
    p.drawEllipse(QPointF(3, 14), 2, 2);
}

void page(QPainter& p, QRectF r, const QColor& fill)
{
    p.setPen(pen(kInk, 1.0));
    p.setBrush(fill);
    p.drawRect(r);
}

void eye(QPainter& p, bool open)
{
    p.setPen(pen(open ? kInk : QColor(140, 140, 140), 1.2));
    p.setBrush(open ? kLight : QColor(210, 210, 210));
    QPainterPath lid;
    // The curves only go halfway to their control points: with those at y 1 and 15 the lid spans y
    // 4.5 to 11.5, which leaves room for the iris of radius 2.6.
    lid.moveTo(1, 8);
    lid.quadTo(8, 1, 15, 8);
    lid.quadTo(8, 15, 1, 8);
    p.drawPath(lid);
    p.setBrush(open ? kAccent : QColor(160, 160, 160));
    p.drawEllipse(QPointF(8, 8), 2.6, 2.6);
    if (!open) {
        p.setPen(pen(kRed, 1.6));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    }
}

// Points down when down is set, otherwise to the right.
void triangle(QPainter& p, bool down)
{
    p.setPen(pen(kInk, 1.0));
    p.setBrush(kAccent);
    QPainterPath t;
    if (down) {
        t.moveTo(3, 5);
        t.lineTo(13, 5);
        t.lineTo(8, 12);
    } else {
        t.moveTo(5, 3);
        t.lineTo(12, 8);
        t.lineTo(5, 13);
    }
    t.closeSubpath();
    p.drawPath(t);
}

void bolt(QPainter& p, bool on)
{
    p.setPen(pen(kInk, 1.0));
    p.setBrush(on ? kYellow : QColor(190, 190, 190));
    QPainterPath b;
    b.moveTo(9, 1);
    b.lineTo(3, 9);
    b.lineTo(7.5, 9);
    b.lineTo(6, 15);
    b.lineTo(13, 6);
    b.lineTo(8.5, 6);
    b.closeSubpath();
    p.drawPath(b);
    if (!on) {
        p.setPen(pen(kRed, 1.6));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    }
}

// The state shows only in the colour of the knobs; their positions are the same for both.
void sliders(QPainter& p, bool on)
{
    p.setPen(pen(kInk, 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(2, 4 + 4 * i), QPointF(14, 4 + 4 * i));
    p.setBrush(on ? kAccent : QColor(170, 170, 170));
    p.setPen(pen(kInk, 1.0));
    const qreal knobs[3] = {5, 11, 8};
    // Drawn after the tracks to cover them. Each 3x3 knob is centred on its track: for i = 1 it
    // spans y 6.5 to 9.5 around the track at y 8.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(knobs[i] - 1.5, 2.5 + 4 * i, 3, 3));
}

struct SIcon
{
    // The file name without folder and extension; it must be unique, or a later entry overwrites
    // the earlier picture.
    const char* name;
    // Gets a new painter on a transparent 16x16 picture, so it has to set the pen and brush it
    // needs.
    std::function<void(QPainter&)> draw;
};

const SIcon kIcons[] = {
    {"CM_NewLayer",
     [](QPainter& p) {
         page(p, QRectF(2.5, 4.5, 9, 9), kLight);
         p.setPen(pen(kGreen, 2.2));
         p.drawLine(QPointF(12, 1.5), QPointF(12, 8.5));
         p.drawLine(QPointF(8.5, 5), QPointF(15.5, 5));
     }},
    {"CM_DeleteLayer",
     [](QPainter& p) {
         page(p, QRectF(2.5, 4.5, 9, 9), kLight);
         p.setPen(pen(kRed, 2.2));
         p.drawLine(QPointF(9, 2), QPointF(15, 8));
         p.drawLine(QPointF(15, 2), QPointF(9, 8));
     }},
    {"CM_LayerMoveUp", [](QPainter& p) { arrow(p, QPointF(8, 14), QPointF(8, 2), kInk); }},
    {"CM_LayerMoveDown", [](QPainter& p) { arrow(p, QPointF(8, 2), QPointF(8, 14), kInk); }},
    {"CM_Arrow", [](QPainter& p) { arrow(p, QPointF(2, 8), QPointF(14, 8), kInk); }},
    {"CM_OpenLayer", [](QPainter& p) { triangle(p, false); }},
    {"CM_CloseLayer", [](QPainter& p) { triangle(p, true); }},
    {"CM_PickFromImage",
     [](QPainter& p) {
         page(p, QRectF(0.5, 0.5, 9, 9), QColor(120, 180, 230));
         pipette(p, kRed);
     }},
    {"CM_PickColor",
     [](QPainter& p) {
         QConicalGradient wheel(QPointF(5, 5), 90);
         // Seven stops for six hues: i % 6 takes the last stop back to hue 0, so the wheel ends in
         // the red it began with and shows no seam.
         for (int i = 0; i <= 6; ++i)
             wheel.setColorAt(i / 6.0, QColor::fromHsvF(i % 6 / 6.0, 1, 1));
         p.setPen(Qt::NoPen);
         p.setBrush(wheel);
         p.drawEllipse(QPointF(5, 5), 4.5, 4.5);
         pipette(p, kAccent);
     }},
    {"CM_PickMaskColor",
     [](QPainter& p) {
         page(p, QRectF(1.5, 1.5, 13, 13), kLight);
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         // The even cells are the four corners and the centre. Three cells of 4.33 from 2 on end
         // at 14.99, so they fill the page up to its outline.
         for (int y = 0; y < 3; ++y)
             for (int x = 0; x < 3; ++x)
                 if ((x + y) % 2 == 0)
                     p.drawRect(QRectF(2 + 4.33 * x, 2 + 4.33 * y, 4.33, 4.33));
     }},
    {"CM_Invert",
     [](QPainter& p) {
         p.setPen(pen(kInk, 1.2));
         p.setBrush(kLight);
         p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
         p.setBrush(kInk);
         // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: from the
         // top through 180 degrees darkens the left half.
         p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 180 * 16);
     }},
    {"CM_Copy",
     [](QPainter& p) {
         page(p, QRectF(1.5, 1.5, 8, 10), kLight);
         page(p, QRectF(6.5, 4.5, 8, 10), kLight);
     }},
    {"CM_Paste",
     [](QPainter& p) {
         page(p, QRectF(2.5, 2.5, 11, 12), QColor(200, 160, 100));
         page(p, QRectF(5.5, 1.5, 5, 3), QColor(160, 160, 160));
         page(p, QRectF(6.5, 6.5, 6, 7), kLight);
     }},
    {"CM_ShowMask", [](QPainter& p) { eye(p, true); }},
    {"CM_ShowMask_disabled", [](QPainter& p) { eye(p, false); }},
    {"CM_SaveMask",
     [](QPainter& p) {
         page(p, QRectF(1.5, 1.5, 13, 13), kAccent);
         page(p, QRectF(4.5, 1.5, 7, 5), kLight);
         page(p, QRectF(3.5, 9.5, 9, 5), QColor(60, 60, 60));
     }},
    {"CM_DestParamCopy",
     [](QPainter& p) {
         page(p, QRectF(1.5, 3.5, 5, 9), kRed);
         page(p, QRectF(9.5, 3.5, 5, 9), kAccent);
         p.setPen(pen(kInk, 1.4));
         p.drawLine(QPointF(6.5, 8), QPointF(9, 8));
     }},
    {"CM_Reset",
     [](QPainter& p) {
         p.setPen(pen(kInk, 1.8));
         p.setBrush(Qt::NoBrush);
         // Sweeps from 60 to 340 degrees and leaves a gap at the right. The head below sits over
         // the arc's start, near (10.8, 3.2).
         p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
         p.setPen(Qt::NoPen);
         p.setBrush(kInk);
         QPainterPath head;
         head.moveTo(11, 0.5);
         head.lineTo(15, 4.5);
         head.lineTo(9.5, 5.5);
         head.closeSubpath();
         p.drawPath(head);
     }},
    {"CM_SourceShowValues_on", [](QPainter& p) { sliders(p, true); }},
    {"CM_SourceShowValues_off", [](QPainter& p) { sliders(p, false); }},
    {"CM_Realtime_on", [](QPainter& p) { bolt(p, true); }},
    {"CM_Realtime_off", [](QPainter& p) { bolt(p, false); }},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconcolormodule OUTDIR\n");
        return 2;
    }
    // QPainter's text-free drawing needs no display; the offscreen platform
    // keeps the tool usable on build machines without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (const SIcon& icon : kIcons) {
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without this the background would not be
        // transparent.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the picture is saved.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            icon.draw(p);
        }
        const QString path = dir + QLatin1Char('/') + QString::fromLatin1(icon.name) + QStringLiteral(".png");
        // The first failure ends the run with 1, and pictures already written stay. save creates
        // no folders, so OUTDIR has to exist.
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "iconcolormodule: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
