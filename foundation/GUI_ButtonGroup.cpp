/*
 * Keeps a set of checkable buttons exclusive and reports the chosen id. A click arrives after the
 * button has toggled itself; the slot finds the sender in the list, then either applies the new
 * state to the whole group and emits the signal, or checks the button again. State changes made
 * through the group's own methods clear all buttons before checking one.
 */
#include "GUI_ButtonGroup.h"

#include "GUI_PushButton.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

namespace GUI {

CButtonGroup::CButtonGroup(bool allowNone, QObject* parent)
    : QObject(parent)
    , m_bAllowNone(allowNone)
{
}

void CButtonGroup::AddButton(CPushButton* button, int id)
{
    // Refusing negative ids keeps -1 free to mean "no button" in lookups and in the signal.
    if (!button || id < 0 || FindButtonByPtr(button) != -1 || FindButtonById(id) != -1)
        return;
    m_Buttons.append(SButtonDesc{button, id});
    // Qt emits clicked for user clicks and click() calls, not for setChecked, so checking a button
    // that way does not lead back into the slot.
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

bool CButtonGroup::IsIndexValid(int index) const
{
    return Helper::MathIsIndexValid(index, Count());
}

int CButtonGroup::FindButtonById(int id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_Buttons[i].iId == id)
            return i;
    }
    return -1;
}

int CButtonGroup::FindButtonByPtr(CPushButton* button) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_Buttons[i].pButton == button)
            return i;
    }
    return -1;
}

int CButtonGroup::GetEnabledIdx() const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_Buttons[i].pButton->isChecked())
            return i;
    }
    return -1;
}

void CButtonGroup::UpdateButtonStatesByIdx(int index)
{
    for (const SButtonDesc& d : std::as_const(m_Buttons))
        d.pButton->SetChecked(false, true);
    // An invalid index leaves every button unchecked, whatever m_bAllowNone says; that flag
    // restricts clicks only.
    if (IsIndexValid(index))
        m_Buttons[index].pButton->SetChecked(true, true);
}

void CButtonGroup::UpdateButtonStatesById(int id)
{
    UpdateButtonStatesByIdx(FindButtonById(id));
}

void CButtonGroup::SetEnabledButtonById(int id, bool silent)
{
    UpdateButtonStatesById(id);
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SButtonDesc& d : std::as_const(m_Buttons))
        d.pButton->setEnabled(enabled);
}

void CButtonGroup::OnButtonClicked()
{
    const int index = FindButtonByPtr(qobject_cast<CPushButton*>(sender()));
    if (index < 0)
        return;
    CPushButton* button = m_Buttons[index].pButton;
    // The click has already toggled the checkable button.
    const int id = button->isChecked() ? m_Buttons[index].iId : -1;
    Helper::TraceLine(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
    // With ids 10 and 20 and 10 checked, a click on 20 gives id 20: 10 is unchecked and 20
    // reported. A second click on 20 gives -1, which clears the group and is reported only if none
    // is allowed.
    if (m_bAllowNone || id != -1) {
        UpdateButtonStatesById(id);
        emit SigButtonPressed(id);
    } else {
        Helper::TraceLine(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
        button->SetChecked(true, true);
    }
}

} // namespace GUI
