// The program's mouse cursors: 32 x 32 images compiled into the resources,
// loaded once by the main window before it builds its docks, tools and
// preview. Until then every member is the default cursor.
#pragma once

#include <QCursor>

class HDRCursor
{
public:
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;
};
