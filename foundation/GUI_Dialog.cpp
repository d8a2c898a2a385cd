/*
 * Runs a dialog modally and turns its end into one of three results; m_bControlledClose carries
 * the word from CloseControlled to the waiting Show that the program, not the user, closed it. Key
 * presses go through AnswerReturnKey first and reach QDialog only if it declines them.
 */
#include "GUI_Dialog.h"

#include "Helper_Trace.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace GUI {

namespace {

const char* ResultName(CDialog::EResult result)
{
    switch (result) {
    case CDialog::eACCEPTED:
        return "eACCEPTED";
    case CDialog::eREJECTED:
        return "eREJECTED";
    case CDialog::eCONTROLLED_CLOSED:
        break;
    }
    return "eCONTROLLED_CLOSED";
}

} // namespace

bool AnswerReturnKey(const QDialog* dialog, QKeyEvent* e, QPushButton* returnButton)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // From a list or any other control the key keeps QDialog's meaning.
    const QWidget* focus = dialog->focusWidget();
    // An editor inside a spin box counts through its parent; a focus widget without a parent is
    // fine, as qobject_cast of null gives null.
    const bool field = focus && (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus) ||
                                 qobject_cast<const QAbstractSpinBox*>(focus->parentWidget()));
    if (!field)
        return false;
    // Enter on the number pad carries KeypadModifier, so that one is masked out; Ctrl+Return is
    // taken without a click.
    if ((e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && returnButton && returnButton->isVisible() &&
        returnButton->isEnabled())
        returnButton->click();
    e->accept();
    return true;
}

CDialog::CDialog(QWidget* parent)
    : QDialog(parent)
{
}

CDialog::EResult CDialog::Show()
{
    m_bControlledClose = false;
    const int code = exec();
    EResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose) {
        if (code == QDialog::Rejected)
            result = eREJECTED;
        else if (code == QDialog::Accepted)
            result = eACCEPTED;
    }
    Helper::TraceLine(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(ResultName(result)));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    // Set before reject(), which ends exec() with Rejected: Show must find the flag and ignore
    // that code.
    m_bControlledClose = true;
    reject();
    Helper::TraceLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

void CDialog::keyPressEvent(QKeyEvent* e)
{
    // None of the tool windows has a button that confirms a typed value.
    if (!AnswerReturnKey(this, e, nullptr))
        QDialog::keyPressEvent(e);
}

} // namespace GUI
