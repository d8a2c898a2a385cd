/*
 * Replaces the group box's own painting: the opacity is set on the painter before the style draws,
 * so it covers frame and title alike.
 */
#include "GUI_OpacityGroupBox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace GUI {

COpacityGroupBox::COpacityGroupBox(QWidget* parent)
    : COpacityBase<QGroupBox>(parent)
{
}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

} // namespace GUI
