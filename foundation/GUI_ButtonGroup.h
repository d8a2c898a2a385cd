// A group of checkable push buttons addressed by id, of which at most one is
// checked. Whether the user may uncheck the checked button (leaving none) is
// fixed at construction. The group does not own its buttons.
#pragma once

#include <QObject>
#include <QVector>

namespace GUI {

class CPushButton;

class CButtonGroup : public QObject
{
    Q_OBJECT

public:
    struct SButtonDesc
    {
        CPushButton* pButton = nullptr;
        int iId = -1;
    };

    CButtonGroup(bool allowNone, QObject* parent);

    // Ignored for a null button, a negative id, a button already in the
    // group or an id already taken.
    void AddButton(CPushButton* button, int id);
    bool IsIndexValid(int index) const;
    int FindButtonById(int id) const;
    int FindButtonByPtr(CPushButton* button) const;
    // Index of the first checked button, -1 for none.
    int GetEnabledIdx() const;
    void UpdateButtonStatesByIdx(int index);
    void UpdateButtonStatesById(int id);
    // Checks the button with the id (none for an unknown id) and, unless
    // silent, reports the id passed in.
    void SetEnabledButtonById(int id, bool silent);
    void SetEnabled(bool enabled);
    int Count() const { return static_cast<int>(m_Buttons.size()); }

signals:
    void SigButtonPressed(int iButtonId);

private slots:
    void OnButtonClicked();

private:
    QVector<SButtonDesc> m_Buttons;
    bool m_bAllowNone = false;
};

} // namespace GUI
