// The program's message functions: a yes/no security query that the options
// can switch off, a one-button information box, and the box that reports a
// caught standard exception. Texts come from the callers, translated.
#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace GUI {

// True means the caller goes ahead. With ask false nothing is shown. A
// suppressible query is answered yes without a box while the options switch
// security queries off; a query that is not suppressible is always asked.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible);
// Stands in for the yes/no box of SecurityQuery (tests): called with the
// title and the question where the box would be shown; its result is the
// answer. Unset: the box.
inline std::function<bool(const QString& title, const QString& text)> s_SecurityQueryAnswer;

// A modal box with one button; nothing when show is false. The last flag has
// no effect.
void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show,
                 bool unused = false);

// "Critical Error": "A system error has occurred: <what>."
void ExceptionError(const std::exception& e);

} // namespace GUI
