// The folder the file dialogs share and the file-type filter of the image
// dialogs, each in a small INI file of the per-user folder.
#include "hdrmainwindow.h"

#include "inifile.h"

#include <QFile>
#include <QSettings>

namespace {
const QString kFolderFile = QStringLiteral("lastsaveformat.ini");
const QString kFilterFile = QStringLiteral("lastfilefilter.ini");
const QString kFilterKey = QStringLiteral("FileFilter");
} // namespace

QString HDRMainWindow::FolderOfPath(const QString& path)
{
    // Linux paths are kept as they are: a back-slash is a legal character of
    // a file name there, not a separator. A file directly below the root
    // keeps the root.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString HDRMainWindow::pathfromFolderSettings(const QString& key) const
{
    const QString file = m_sUserFolder + kFolderFile;
    if (!QFile::exists(file) || !Config::CheckIniFile(file))
        return QString();
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

void HDRMainWindow::pathToFolderSettings(const QString& path, const QString& key, bool cutToFolder) const
{
    QSettings settings(m_sUserFolder + kFolderFile, QSettings::IniFormat);
    settings.setValue(key, cutToFolder ? FolderOfPath(path) : path);
}

QString HDRMainWindow::fileFilterFromSettings() const
{
    const QString file = m_sUserFolder + kFilterFile;
    if (!QFile::exists(file) || !Config::CheckIniFile(file))
        return QString();
    return QSettings(file, QSettings::IniFormat).value(kFilterKey).toString();
}

void HDRMainWindow::fileFilterToSettings(const QString& filter) const
{
    QSettings(m_sUserFolder + kFilterFile, QSettings::IniFormat).setValue(kFilterKey, filter);
}
