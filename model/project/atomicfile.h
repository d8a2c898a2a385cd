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
// afresh and no key of an older file survives.
bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, bool keepKeys);

} // namespace AtomicFile
