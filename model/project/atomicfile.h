// Files that are either old or new: each is written beside its target and
// renamed over it once complete, so a write that fails or is cut off leaves
// the previous file as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QSettings;

namespace AtomicFile {

bool Write(const QString& path, const QByteArray& data);
// Writes an INI file through fill. With keepKeys the keys of the existing
// file are kept (fill changes some of them); otherwise the file is written
// afresh and no key of an older file survives. The file is staged beside the
// target under a name only this writer makes, with the rights of the file
// it replaces, or those of any new file of the user's, from the moment it
// exists; what interrupted saves of the same target left under such names is
// removed first, and no other file is touched. False, with the target as it
// was, when a step fails (rights included), or when the existing file whose
// keys are kept holds a value that cannot be decoded within its bytes.
bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, bool keepKeys);

} // namespace AtomicFile
