// The export row that the fusion dock and the post-processing dock both show
// after a hand-over from a host: a send button for each host and, in filter
// mode, a cancel button.
#pragma once

#include <array>

class QPushButton;
class QString;
class QWidget;

namespace ExportArea {

// Catalogue, editor, compact editor (the hosts' order, HostApplication::EHost),
// cancel.
using Buttons = std::array<QPushButton*, 4>;

// Shows the send button of the host the hand-over names (exact and
// case-sensitive) and the cancel button in filter mode; hides the others, so
// a later hand-over replaces an earlier choice.
void ShowFor(const Buttons& buttons, const QString& sourceApplication, const QString& pluginType);

// Send buttons green, cancel red, in the main window's current style. Hidden
// buttons are styled too, so that a hand-over arriving later finds them in
// the current style.
void Style(const Buttons& buttons, QWidget* window);

// Every send button does the same: the main window sends the result to the
// host it recorded, whichever button names it.
void Send(QWidget* window);

// Ends the program at once, without a result for the host and without the
// question about unsaved work.
void Cancel(QWidget* window);

} // namespace ExportArea
