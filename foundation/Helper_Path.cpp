#include "Helper_Path.h"

#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>

namespace Helper {

namespace {

// The path with every link of its existing part resolved, so that a folder
// reached through a link compares equal to its target; the part that does
// not exist yet is appended as it is.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        rest = QLatin1Char('/') + QFileInfo(existing).fileName() + rest;
        existing = QFileInfo(existing).absolutePath();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved == QLatin1String("/"))
        resolved.clear();
    return resolved + rest;
}

struct SFileIdentity
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const SFileIdentity& other) const
    {
        return exists && other.exists && device == other.device && inode == other.inode;
    }
};

SFileIdentity IdentityOf(const QString& path)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino};
}

// The path under the spelling its folder lists: the name as given when the
// folder holds it so, else the one entry that differs from it only in case.
QString ListedSpelling(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QDir folder = info.absoluteDir();
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (entries.contains(name))
        return info.absoluteFilePath();
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return info.absoluteFilePath();
}

} // namespace

bool IsSameFile(const QString& first, const QString& second)
{
    const SFileIdentity a = IdentityOf(first);
    const SFileIdentity b = IdentityOf(second);
    if (!a.exists || !b.exists || a.device != b.device)
        return false;
    return a == b || IdentityOf(ListedSpelling(first)) == IdentityOf(ListedSpelling(second));
}

bool CopyPath(const QString& source, const QString& destination, bool overwrite, bool createParents)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return false;

    if (!sourceInfo.isDir()) {
        if (QFileInfo::exists(destination)) {
            if (!overwrite)
                return true;
            return QFile::remove(destination) && QFile::copy(source, destination);
        }
        return QFile::copy(source, destination);
    }

    // A folder copied into itself or a folder inside it would find its own
    // copy among its entries and grow without end: refused, as cp does.
    const QString from = sourceInfo.canonicalFilePath();
    const QString to = ResolvedPath(destination);
    if (to == from || to.startsWith(from + QLatin1Char('/')))
        return false;

    const QFileInfo destinationInfo(destination);
    if (createParents && !destinationInfo.exists()) {
        // Only the parent path: the folder itself is made below, as without
        // the flag.
        QDir().mkpath(destinationInfo.absolutePath());
    }
    if (!QFileInfo(destination).isDir()) {
        QDir parent = QFileInfo(destination).absoluteDir();
        if (!parent.exists() || !parent.mkdir(QFileInfo(destination).fileName()))
            return false;
    }

    const QDir sourceDir(source);
    const QStringList entries =
        sourceDir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Unsorted);
    for (const QString& name : entries) {
        if (!CopyPath(source + "/" + name, destination + "/" + name, overwrite, createParents))
            return false;
    }
    return true;
}

QString GetAppDataPath()
{
    return Platform::homeFolder();
}

void CSleep::msleep(unsigned long milliseconds)
{
    QThread::msleep(milliseconds);
}

} // namespace Helper
