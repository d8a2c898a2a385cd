// Files, folders and threads: a recursive copy, the user's application-data
// folder and a sleep callable from any code. No state.
#pragma once

#include <QString>

namespace Helper {

// Copies a file or a whole folder tree (hidden entries included). An existing
// destination file is kept (true) unless overwrite is set. With createParents
// a missing parent path of a destination folder is created first. False at
// the first failing step; what was copied until then stays.
bool CopyPath(const QString& source, const QString& destination, bool overwrite, bool createParents);

// The folder under which the program's per-user folders live: the home
// folder on this platform (where the other builds use the roaming
// application-data folder).
QString GetAppDataPath();

class CSleep
{
public:
    static void msleep(unsigned long milliseconds);
};

} // namespace Helper
