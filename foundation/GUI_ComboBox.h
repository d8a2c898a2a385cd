// The program's combo box: single entries can be made unselectable, the
// index can be set silently, a right click on an entry of the open list is
// reported for a context menu (without selecting or closing), closing the
// list is reported, and the wheel changes the selection only while focused.
#pragma once

#include <QComboBox>
#include <QPoint>

namespace GUI {

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    // connect: the current entry's text in the open list takes the style's
    // selection colour, following every change of the current index.
    explicit CComboBox(QWidget* parent, bool connect = false);

    void SetCurrentIndex(int index, bool silent);
    // The entry whose user data matches exactly and case-sensitively.
    void SetCurrentIndexByData(const QVariant& data, bool silent);
    bool IsItemSelectable(int index) const;
    int NumSelectableItems() const;
    void EnableEntry(int index, bool enable);
    // Colours the current entry's row of the popup list with the main
    // window's selection colour and gives every other row its normal text
    // colour back. Nothing happens when the popup is not a list view, when
    // its model's top-level rows are not the entries, or (for the current
    // row) when the selection colour is not a hexadecimal number.
    void HighlightCurrentPopupItem();

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int row, QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private slots:
    void OnCurrentIndexChanged(int iIndex);
    void OnContextMenu(const QPoint& rPos);

private:
    bool m_bListOpen = false;
};

} // namespace GUI
