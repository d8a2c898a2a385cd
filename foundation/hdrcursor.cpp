#include "hdrcursor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>

// The cursor images live in this library's resources; a static library's
// resources must be registered by name before first use.
static void InitCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;
QCursor HDRCursor::Fill;

namespace {

QCursor* const kAllCursors[] = {
    &HDRCursor::Arrow,       &HDRCursor::Pipette, &HDRCursor::ClosedHand, &HDRCursor::OpenHand,
    &HDRCursor::Cross,       &HDRCursor::Paint,   &HDRCursor::PaintStamp, &HDRCursor::Smooth,
    &HDRCursor::SmoothStamp, &HDRCursor::DeGhost, &HDRCursor::Clear,      &HDRCursor::ClearStamp,
    &HDRCursor::DragDirection, &HDRCursor::Fill,
};

// A QCursor constructed before the application object (as these statics are)
// is an empty shell in Qt 6 that crashes when used, and a real cursor cannot
// be made before then. As soon as a GUI application starts, every cursor
// becomes the default arrow, which it stays until Init gives it its image.
void MakeCursorsDefault()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (QCursor* c : kAllCursors)
        *c = QCursor(Qt::ArrowCursor);
}

struct SCursorDesc
{
    QCursor* cursor;
    const char* name;
    int hotX;
    int hotY;
};

} // namespace

Q_COREAPP_STARTUP_FUNCTION(MakeCursorsDefault)

void HDRCursor::Init()
{
    InitCursorResources();
    const SCursorDesc cursors[] = {
        {&Arrow, "Arrow", 1, 0},           {&Pipette, "Pipette", 0, 29},
        {&ClosedHand, "ClosedHand", 9, 9}, {&OpenHand, "OpenHand", 9, 9},
        {&Cross, "Cross", 16, 15},         {&Paint, "Paint", 2, 2},
        {&PaintStamp, "PaintStamp", 2, 2}, {&Smooth, "Smooth", 6, 3},
        {&SmoothStamp, "SmoothStamp", 6, 3}, {&DeGhost, "DeGhost", 3, 3},
        {&Clear, "Clear", 6, 5},           {&ClearStamp, "ClearStamp", 6, 5},
        {&DragDirection, "DragDirection", 12, 12}, {&Fill, "Fill", 10, 21},
    };
    for (const SCursorDesc& d : cursors) {
        const QPixmap pixmap(QStringLiteral(":/cursor/Cursor_") + QLatin1String(d.name) + QStringLiteral(".png"));
        *d.cursor = QCursor(pixmap, d.hotX, d.hotY);
    }
}
