/*
 * Hands the clicked item from contextMenuEvent, which stores it before the menu opens, to
 * contextClick, which emits it with the reset signal.
 */
#include "hdroperatorlistwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent)
    : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()),
                                 tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* event)
{
    m_pListWidgetItem = itemAt(event->pos());
    if (m_pListWidgetItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        // Runs until the menu closes, so the reset is reported while the stored item is current.
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    // A direct call has no sender and emits nothing.
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pListWidgetItem);
}
