// The operator list of the fusion settings dock: a list whose context menu
// offers one entry, "zurücksetzen", reported for the item under the cursor.
#pragma once

#include <QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);

    QAction* m_pResetAction = nullptr;
    // The item under the cursor when the menu was last asked for; null when
    // the menu was asked for over no item.
    QListWidgetItem* m_pListWidgetItem = nullptr;

signals:
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
