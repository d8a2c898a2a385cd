// Files, folders and threads: a recursive copy, whether two names lead to one
// file, the user's application-data folder and a sleep callable from any
// code. No state.
#pragma once

#include <QString>

namespace Helper {

// Copies a file or a whole folder tree (hidden entries included). An existing
// destination file is kept (true) unless overwrite is set. With createParents
// a missing parent path of a destination folder is created first. False at
// the first failing step; what was copied until then stays.
bool CopyPath(const QString& source, const QString& destination, bool overwrite, bool createParents);

// Whether both names lead to one existing file: the same device and inode,
// as two hard links, a link and its target, or two spellings of one name on
// a file system that ignores case (a memory card's) have. A name that does
// not exist is no file. File systems in user space may number one file
// anew for each spelling of its name, so a name that its folder does not
// list as spelled is taken under the spelling the folder lists.
bool IsSameFile(const QString& first, const QString& second);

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
