// Trace lines of the application classes ("Class::Method() -> message"). They
// go to standard output, which the start-up redirects into the start-up log.
#pragma once

class QString;

namespace Helper {

// Writes one line (a line end is appended) and flushes, so that the log is
// complete up to the last line even when the program ends abnormally.
void TraceLine(const QString& line);

} // namespace Helper
