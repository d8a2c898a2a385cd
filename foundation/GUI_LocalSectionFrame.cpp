/*
 * Draws the section's border through a style sheet that is built anew at each show and set where
 * it differs from the current one.
 */
#include "GUI_LocalSectionFrame.h"

#include "GUI_AppServices.h"

#include <QStyle>
#include <QStyleOption>

namespace GUI {

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QStyleOption option;
    option.initFrom(this);
    setFrameRect(QStyle::visualRect(option.direction, rect(), rect()));
    // The selector in showEvent matches this name, which keeps the border off child widgets with
    // other names.
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* e)
{
    const QString style =
        ReplaceStyleSheetCodes(QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    if (style != styleSheet())
        setStyleSheet(style);
    QWidget::showEvent(e);
}

} // namespace GUI
