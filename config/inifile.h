// Checks on the small INI files the program keeps in the per-user folder.
//
// The settings library writes INI files through a save file (a temporary
// file renamed over the old one), so a crash while writing leaves the old
// file whole. A file that exists but cannot be parsed, or holds a value
// whose decoding would ask for far more memory than the file's size, is
// moved aside to "<name>.broken" with a message on standard error: the
// readers then see no file and take their defaults, and the next write
// starts a clean file instead of being refused by the settings library.
#pragma once

#include <QString>

namespace Config {

// True when the file is missing or parses; false when it was malformed and
// has been moved aside.
bool CheckIniFile(const QString& path);

} // namespace Config
