// Base of the large tool dialogs: Show runs the dialog modally and tells the
// caller whether the user accepted, rejected, or the program closed it (the
// main window closes every tool dialog when it resets the project).
#pragma once

#include <QDialog>

class QKeyEvent;
class QPushButton;

namespace GUI {

// Return or Enter that a field of a dialog (a line or value field) passed
// on to it: pressed on the dialog's return button when it has one, else
// taken without effect. QDialog would press its default button, which,
// where the dialog chose none, is whichever button follows the focus on
// showing: a cancel or reset button as likely as any, so that typing a value
// and pressing Return threw it away. True when the key was taken; from
// other controls the key is left to QDialog.
bool AnswerReturnKey(const QDialog* dialog, QKeyEvent* e, QPushButton* returnButton);

class CDialog : public QDialog
{
    Q_OBJECT

public:
    enum EResult
    {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2
    };

    explicit CDialog(QWidget* parent);

    EResult Show();
    // Closes a visible dialog so that its Show reports eCONTROLLED_CLOSED;
    // nothing for a hidden one.
    void CloseControlled();

protected:
    // Return or Enter in a field does nothing (AnswerReturnKey).
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_bControlledClose = false;
};

} // namespace GUI
