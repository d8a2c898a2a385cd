/*
 * Offers a context menu for the chain's rows and keeps track of reordering. The check state is
 * changed here directly, moves to either end are carried out here, and the other commands leave as
 * signals. Both ways of reordering, dropEvent() and MoveContextItem(), follow one pattern: take
 * the old order with Rows(), move, then call FinishReorder(). That fills OldIndexList before it
 * emits orderChanged(), so a receiver can read the table at once.
 */
#include "PPChainList.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>

#include "PPCatalogueLists.h"
#include <QSignalBlocker>

// Up to 256 rows fit without heap allocation; a longer chain still works, since the array then
// grows onto the heap.
QVarLengthArray<unsigned int, 256> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    auto make = [this](const char* text, const char* icon) {
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)),
                              QCoreApplication::translate("_QListWidget", text), this);
        connect(a, &QAction::triggered, this, &_QListWidget::contextClick);
        return a;
    };
    // Marked where they are written: the translation tool does not follow a
    // text into the helper above. The four group switches have keys for
    // sources; every catalogue, the German one too, gives their words.
    m_pActivateAct = make(QT_TRANSLATE_NOOP("_QListWidget", "aktivieren"), "KontextMenuInactive");
    // This action and the one before it carry the icon named after the item's present state: an
    // unchecked item is offered activation with the "Inactive" icon.
    m_pDeactivateAct = make(QT_TRANSLATE_NOOP("_QListWidget", "deaktivieren"), "KontextMenuActive");
    m_pFilterAllActivateAct =
        make(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllActivateAct"), "StacklistAllActive");
    m_pFilterAllToggleAct = make(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllToggleAct"), "StacklistUptothis");
    m_pFilterAllSingleAct = make(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllSingleAct"), "StacklistOnlythis");
    m_pFilterAllDeactivateAct =
        make(QT_TRANSLATE_NOOP("_QListWidget", "m_pFilterAllDeactivateAct"), "StacklistAllInActive");
    m_pCopyAct = make(QT_TRANSLATE_NOOP("_QListWidget", "kopieren"), "KontextMenuDuplicate");
    m_pResetAct = make(QT_TRANSLATE_NOOP("_QListWidget", "zurücksetzen"), "KontextMenuToDefault");
    m_pToTopAct = make(QT_TRANSLATE_NOOP("_QListWidget", "zum Listenanfang"), "KontextMenuTop");
    m_pToEndAct = make(QT_TRANSLATE_NOOP("_QListWidget", "zum Listenende"), "KontextMenuBottom");
    m_pRemoveAct = make(QT_TRANSLATE_NOOP("_QListWidget", "entfernen"), "KontextMenuDelete");
    m_pRemoveAllAct = make(QT_TRANSLATE_NOOP("_QListWidget", "alle entfernen"), "KontextMenuDeleteAll");
}

// The state of the item decides which of the two switching actions appears, so the rows have to be
// built anew for each menu.
QList<QAction*> _QListWidget::ContextMenuActions(QListWidgetItem* item)
{
    m_pContextItem = item;
    QList<QAction*> rows;
    if (item)
        rows << (item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct) << nullptr;
    rows << m_pFilterAllActivateAct;
    if (item)
        rows << m_pFilterAllToggleAct << m_pFilterAllSingleAct;
    rows << m_pFilterAllDeactivateAct;
    if (item) {
        rows << nullptr << m_pCopyAct << m_pResetAct << nullptr;
        const int r = row(item);
        // A move is offered only where it would change something. In a list of three, row 0 gets
        // only the move to the end, row 1 both and row 2 only the move to the top; a single row
        // gets neither, and then their separator is left out too.
        const bool top = r > 0 && count() > 1;
        const bool end = r < count() - 1;
        if (top)
            rows << m_pToTopAct;
        if (end)
            rows << m_pToEndAct;
        if (top || end)
            rows << nullptr;
        rows << m_pRemoveAct;
    } else {
        rows << nullptr;
    }
    rows << m_pRemoveAllAct;
    return rows;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    ExecListContextMenu(this, ContextMenuActions(itemAt(event->pos())), event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject* s = sender();
    // No signal of this class is needed for the two switches: changing the check state makes the
    // list emit itemChanged.
    if (s == m_pActivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Checked);
    else if (s == m_pDeactivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Unchecked);
    else if (s == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (s == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (s == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (s == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (s == m_pCopyAct)
        emit itemContextCopyClicked(m_pContextItem);
    else if (s == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
    else if (s == m_pToTopAct || s == m_pToEndAct)
        MoveContextItem(s == m_pToTopAct);
    else if (s == m_pRemoveAct)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (s == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
}

// The item pointers serve as identities, which lets FinishReorder() recognise a row wherever it
// has moved.
QList<QListWidgetItem*> _QListWidget::Rows() const
{
    QList<QListWidgetItem*> rows;
    for (int i = 0; i < count(); ++i)
        rows << item(i);
    return rows;
}

// With A, B, C before and C moved to the top, the rows are C, A, B and the table becomes 2, 0, 1.
// If nothing moved, the table is still rewritten, as 0, 1, 2, but no signal follows.
void _QListWidget::FinishReorder(const QList<QListWidgetItem*>& before)
{
    OldIndexList.clear();
    bool changed = false;
    for (int i = 0; i < count(); ++i) {
        const int j = before.indexOf(item(i));
        // An item that was not in the old order is entered with its present row, yet counts as a
        // change, because -1 differs from every row.
        OldIndexList.append(static_cast<unsigned int>(j < 0 ? i : j));
        changed = changed || j != i;
    }
    if (changed)
        emit orderChanged();
}

void _QListWidget::MoveContextItem(bool toTop)
{
    const int from = m_pContextItem ? row(m_pContextItem) : -1;
    if (from < 0)
        return;
    const QList<QListWidgetItem*> before = Rows();
    {
        // The move is no selection by the user: no currentRowChanged.
        const QSignalBlocker blocker(this);
        QListWidgetItem* moved = takeItem(from);
        // Counted after the item was taken out: with five rows, count() is now 4, and inserting at
        // 4 makes it the last row again.
        const int to = toTop ? 0 : count();
        insertItem(to, moved);
        setCurrentRow(to);
    }
    // Has to stay outside the block above, since the blocker would swallow orderChanged() as well.
    FinishReorder(before);
}

void _QListWidget::dropEvent(QDropEvent* event)
{
    // Must be read before the base class handles the drop, which already rearranges the rows.
    const QList<QListWidgetItem*> before = Rows();
    QListWidget::dropEvent(event);
    FinishReorder(before);
}
