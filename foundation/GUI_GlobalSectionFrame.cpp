/*
 * Sets the object name by which style sheets select the frame; showing remains QFrame's.
 */
#include "GUI_GlobalSectionFrame.h"

namespace GUI {

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

void CGlobalSectionFrame::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
}

} // namespace GUI
