#pragma once

// The program's icon theme "silk": every icon name the windows ask
// QIcon::fromTheme for, as a picture compiled into the program.
namespace IconTheme {

// Registers the pictures and makes "silk" the theme. A window has to be
// built after this: fromTheme with a fallback settles on the fallback when
// the theme does not know the name at that moment. Calling it again does
// no harm.
void Install();

} // namespace IconTheme
