// A push button that reports a right click with its context-menu id, so that
// its owner can open the matching menu; optionally only while checked.
#pragma once

#include <QPushButton>

namespace GUI {

class CContextMenuPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CContextMenuPushButton(QWidget* parent);

    // -1: no context menu.
    void SetContextMenuId(int id);
    void SetCheckedOnly(bool checkedOnly);

signals:
    void SigContextMenu(int id, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

} // namespace GUI
