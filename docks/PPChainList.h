// The chain list of the post-processing dock: one checkable row per operator
// of the edited chain. Reordering (drag and drop, or moving a row to the top
// or the end) records where every row came from, so the dock can reorder the
// chain's operators the same way.
#pragma once

#include <QList>
#include <QListWidget>
#include <QVarLengthArray>

class QAction;

class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidget(QWidget* parent);

    // After the last reordering, element i is the row that the item now in
    // row i had before. One chain list exists, so one table serves.
    static QVarLengthArray<unsigned int, 256> OldIndexList;

    // The rows of the context menu over an item (null: empty space), null
    // entries standing for separators; remembers the item as context item.
    QList<QAction*> ContextMenuActions(QListWidgetItem* item);
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

    QAction* m_pActivateAct = nullptr;
    QAction* m_pDeactivateAct = nullptr;
    QAction* m_pFilterAllActivateAct = nullptr;
    QAction* m_pFilterAllToggleAct = nullptr;
    QAction* m_pFilterAllSingleAct = nullptr;
    QAction* m_pFilterAllDeactivateAct = nullptr;
    QAction* m_pCopyAct = nullptr;
    QAction* m_pResetAct = nullptr;
    QAction* m_pToTopAct = nullptr;
    QAction* m_pToEndAct = nullptr;
    QAction* m_pRemoveAct = nullptr;
    QAction* m_pRemoveAllAct = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QList<QListWidgetItem*> Rows() const;
    // Rebuilds OldIndexList from the order before a move; emits
    // orderChanged() when any row holds another item than before.
    void FinishReorder(const QList<QListWidgetItem*>& before);
    void MoveContextItem(bool toTop);

    QListWidgetItem* m_pContextItem = nullptr;
};
