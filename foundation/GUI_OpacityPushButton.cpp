/*
 * Replaces the button's own painting: the opacity is set on the painter before the style draws, so
 * it covers bevel and caption alike.
 */
#include "GUI_OpacityPushButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace GUI {

COpacityPushButton::COpacityPushButton(QWidget* parent)
    : COpacityBase<QPushButton>(parent)
{
}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

} // namespace GUI
