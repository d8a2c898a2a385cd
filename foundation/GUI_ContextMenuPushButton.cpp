#include "GUI_ContextMenuPushButton.h"

#include <QContextMenuEvent>

namespace GUI {

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CContextMenuPushButton::SetContextMenuId(int id)
{
    m_iContextMenuId = id;
}

void CContextMenuPushButton::SetCheckedOnly(bool checkedOnly)
{
    m_bCheckedOnly = checkedOnly;
}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, e->globalPos());
    // Leaves the event ignored, so it travels on to the parent.
    QWidget::contextMenuEvent(e);
}

} // namespace GUI
