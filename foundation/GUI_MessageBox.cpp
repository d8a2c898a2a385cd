/*
 * Shows modal boxes and hands the answer back as a bool. SecurityQuery first settles the cases
 * that need no box, then turns to the replacement function, and builds a box last; the other two
 * functions do not consult that replacement.
 */
#include "GUI_MessageBox.h"

#include "GUI_AppServices.h"
#include "Helper_Trace.h"
#include "hdrdialogs.h"

#include <QMessageBox>

namespace GUI {

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible)
{
    if (!ask)
        return true;
    if (suppressible && !IsSecurityQueryChecked()) {
        Helper::TraceLine(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
        return true;
    }
    // Reached after both shortcuts, so a suppressed query does not call it.
    if (s_SecurityQueryAnswer)
        return s_SecurityQueryAnswer(title, text);
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.exec();
    return box.YesClicked();
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool)
{
    if (!show)
        return;
    // The empty string stands in the yes button's place; the single button takes the no button's.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.exec();
}

void ExceptionError(const std::exception& e)
{
    // Needs no parent window; the bytes of what() are read as Latin-1.
    QMessageBox::critical(nullptr, QStringLiteral("Critical Error"),
                          QStringLiteral("A system error has occurred: %1.").arg(QString::fromLatin1(e.what())),
                          QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace GUI
