#include "project/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cstdio>

namespace AtomicFile {

bool Write(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, bool keepKeys)
{
    // QSettings writes in place; the file is built beside the target.
    const QString staged = path + QStringLiteral(".new");
    QFile::remove(staged);
    if (keepKeys && QFileInfo::exists(path) && !QFile::copy(path, staged))
        return false;
    {
        QSettings settings(staged, QSettings::IniFormat);
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(staged);
            return false;
        }
    }
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(staged);
        return false;
    }
    return true;
}

} // namespace AtomicFile
