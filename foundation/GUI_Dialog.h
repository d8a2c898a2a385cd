// Base of the large tool dialogs: Show runs the dialog modally and tells the
// caller whether the user accepted, rejected, or the program closed it (the
// main window closes every tool dialog when it resets the project).
#pragma once

#include <QDialog>

namespace GUI {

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

private:
    bool m_bControlledClose = false;
};

} // namespace GUI
