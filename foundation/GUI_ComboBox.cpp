/*
 * Extends a combo box by listening to its own popup list: the constructor hooks the list's
 * viewport and its context-menu request, eventFilter keeps right-button releases from the list,
 * and OnContextMenu turns the request into a signal. Whether an entry can be selected is stored in
 * the flags of its QStandardItem, so with another kind of model those methods answer false or do
 * nothing. showPopup and hidePopup share m_bListOpen, which ties SigListClosed to an earlier
 * opening.
 */
#include "GUI_ComboBox.h"

#include "GUI_AppServices.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QAbstractItemView>
#include <QColor>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

namespace GUI {

CComboBox::CComboBox(QWidget* parent, bool connect)
    : QComboBox(parent)
{
    // StrongFocus leaves out focus by wheel; with it, turning the wheel over the box would focus
    // it first and pass the test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Mouse events of an item view arrive at its viewport, so a filter on the view itself would
    // miss them.
    view()->viewport()->installEventFilter(this);
    view()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view(), &QAbstractItemView::customContextMenuRequested, this, &CComboBox::OnContextMenu);
    m_bListOpen = false;
    if (connect)
        QObject::connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    // The earlier block state is put back afterwards, so a block set by the caller outlasts this
    // call. Blocking also holds back OnCurrentIndexChanged, so a silent change leaves the popup's
    // colours as they were.
    const bool wasBlocked = silent ? blockSignals(true) : signalsBlocked();
    setCurrentIndex(index);
    if (silent)
        blockSignals(wasBlocked);
}

void CComboBox::SetCurrentIndexByData(const QVariant& data, bool silent)
{
    // Without a match findData returns -1, and the current entry stays.
    const int index = findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (Helper::MathIsIndexValid(index, count()))
        SetCurrentIndex(index, silent);
}

bool CComboBox::IsItemSelectable(int index) const
{
    if (!Helper::MathIsIndexValid(index, count()))
        return false;
    const auto* model = qobject_cast<const QStandardItemModel*>(this->model());
    if (!model)
        return false;
    const QStandardItem* item = model->item(index, 0);
    return item && item->flags().testFlag(Qt::ItemIsSelectable);
}

int CComboBox::NumSelectableItems() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i) {
        if (IsItemSelectable(i))
            ++n;
    }
    return n;
}

void CComboBox::EnableEntry(int index, bool enable)
{
    auto* model = qobject_cast<QStandardItemModel*>(this->model());
    if (!model || !Helper::MathIsIndexValid(index, count()))
        return;
    QStandardItem* item = model->itemFromIndex(model->index(index, modelColumn(), rootModelIndex()));
    if (!item || item->isSelectable() == enable)
        return;
    item->setSelectable(enable);
    repaint();
}

void CComboBox::showPopup()
{
    m_bListOpen = true;
    // Sent before the list opens, so listeners start with the current entry; without one (-1)
    // nothing is sent.
    if (Helper::MathIsIndexValid(currentIndex(), count()))
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    if (m_bListOpen)
        emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus()) {
        Helper::TraceLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(e);
    } else {
        Helper::TraceLine(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
        // An ignored wheel event goes on to the parent, so a surrounding scroll area can still
        // scroll.
        e->ignore();
    }
}

bool CComboBox::eventFilter(QObject*, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    Helper::TraceLine(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
    const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
    if (button == Qt::RightButton) {
        // A right-click release neither selects an entry nor closes the list.
        Helper::TraceLine(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
        return true;
    }
    if (button == Qt::LeftButton)
        Helper::TraceLine(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
    return false;
}

void CComboBox::OnContextMenu(const QPoint& rPos)
{
    // Below the last entry indexAt gives an invalid index with row -1, and nothing is reported.
    const int row = view()->indexAt(rPos).row();
    if (!Helper::MathIsIndexValid(row, count()))
        return;
    Helper::TraceLine(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
    emit SigContextMenu(row, view()->mapToGlobal(rPos));
}

void CComboBox::OnCurrentIndexChanged(int)
{
    HighlightCurrentPopupItem();
}

void CComboBox::HighlightCurrentPopupItem()
{
    auto* list = qobject_cast<QListView*>(view());
    if (!list || !list->model())
        return;
    QAbstractItemModel* rows = list->model();
    // A box that shows a lower level of its model has other rows at the top
    // level than entries: colouring those would mark the wrong rows.
    if (rows->rowCount() != count())
        return;
    for (int i = 0; i < count(); ++i) {
        const QModelIndex index = rows->index(i, 0);
        if (i != currentIndex()) {
            // An invalid value removes the row's own colour, and the view falls back to its
            // palette.
            rows->setData(index, QVariant(), Qt::ForegroundRole);
            continue;
        }
        bool ok = false;
        // The text is read as hexadecimal RRGGBB: "3399FF" becomes 0x3399FF, then 0xFF3399FF with
        // full alpha.
        const uint rgb = GUI::ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
        if (ok)
            rows->setData(index, QColor::fromRgb(QRgb(0xFF000000u | rgb)), Qt::ForegroundRole);
    }
}

} // namespace GUI
