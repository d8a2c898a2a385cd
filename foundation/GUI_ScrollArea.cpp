/*
 * With the border on, builds its style sheet at each show rather than in the constructor, so the
 * colour code is replaced anew.
 */
#include "GUI_ScrollArea.h"

#include "GUI_AppServices.h"

namespace GUI {

CScrollArea::CScrollArea(QWidget* parent, bool border)
    : QScrollArea(parent)
    , m_bBorder(border)
{
}

void CScrollArea::showEvent(QShowEvent* e)
{
    if (m_bBorder)
        setStyleSheet(
            ReplaceStyleSheetCodes(QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
    QWidget::showEvent(e);
}

} // namespace GUI
