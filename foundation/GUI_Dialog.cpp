#include "GUI_Dialog.h"

#include "Helper_Trace.h"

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
    m_bControlledClose = true;
    reject();
    Helper::TraceLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

} // namespace GUI
