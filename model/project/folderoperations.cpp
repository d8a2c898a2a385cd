/*
 * Copies folder trees recursively and deletes files and folders behind a path check. Both removal
 * methods first see whether anything is there, then ask IsRemovable, and only then change the
 * disk. RemoveTree checks no root itself, so it has to be reached through removeDir. The roots in
 * m_Roots are the only state, and with none registered every existing path is refused; copyDir
 * does not consult them.
 */
#include "project/folderoperations.h"

#include "Helper_Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Hidden and system entries must be listed too, as one left behind would make the final rmdir of
// its folder fail. Without NoDotAndDotDot the recursion would enter the folder itself and its
// parent.
constexpr QDir::Filters kAllEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Makes paths comparable as text: "/data/p/../x" becomes "/data/x". Links are not resolved here.
QString Absolute(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool IsAtOrBelow(const QString& path, const QString& root)
{
    // An empty root would turn into the prefix "/" and match every absolute path.
    if (root.isEmpty())
        return false;
    if (path == root)
        return true;
    // The slash keeps siblings out: "/data/proj2" begins with "/data/proj" but not with
    // "/data/proj/".
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}

// The path with its parent folders resolved (links and all) up to the nearest
// existing one, so that a link in a parent cannot carry the path out of a
// root. The last component stays unresolved: a link there is removed as a
// link.
QString ResolvedParentPath(const QString& absolute)
{
    const int slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString name = absolute.mid(slash + 1);
    QString existing = slash > 0 ? absolute.left(slash) : QStringLiteral("/");
    QString rest;
    // With only "/a" existing, "/a/b/c/d" leaves this loop with existing "/a" and rest "/b/c"; the
    // name "d" is put back at the end.
    while (existing != QStringLiteral("/") && !QFileInfo::exists(existing)) {
        const int s = existing.lastIndexOf(QLatin1Char('/'));
        rest = existing.mid(s) + rest;
        existing = s > 0 ? existing.left(s) : QStringLiteral("/");
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest + QLatin1Char('/') + name);
}

} // namespace

void CFolderOperations::SetRemovableRoots(const QStringList& roots)
{
    m_Roots.clear();
    for (const QString& root : roots)
        AddRemovableRoot(root);
}

void CFolderOperations::AddRemovableRoot(const QString& root)
{
    // An empty string would be taken as the current directory and make that removable.
    if (root.isEmpty())
        return;
    const QString absolute = Absolute(root);
    if (!m_Roots.contains(absolute))
        m_Roots.append(absolute);
}

bool CFolderOperations::IsRemovable(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QString absolute = Absolute(path);
    const QString resolved = ResolvedParentPath(absolute);
    for (const QString& root : m_Roots) {
        // Resolved at each call rather than at registration, since a root may be created later.
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        const QString rootForm = canonicalRoot.isEmpty() ? root : canonicalRoot;
        // Both forms must pass. If "/data/p/link" leads to "/home", then "/data/p/link/x" passes
        // as written but resolves to "/home/x" and is refused.
        if (IsAtOrBelow(absolute, root) && IsAtOrBelow(resolved, rootForm))
            return true;
    }
    return false;
}

bool CFolderOperations::copyDir(const QString& strSource, const QString& strDestination, bool bOverwrite)
{
    const QFileInfo sourceInfo(strSource);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    QDir source(strSource);
    bool ok = true;

    const QFileInfoList entries = source.entryInfoList(kAllEntries, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // A link may point anywhere; copying through it would pull foreign
        // trees into the project (or loop), so links are left out.
        if (entry.isSymLink() || !entry.isDir())
            continue;
        const QString target = strDestination + QLatin1Char('/') + entry.fileName();
        if (!QDir().mkpath(target)) {
            ok = false;
            continue;
        }
        if (!copyDir(entry.filePath(), target, bOverwrite))
            ok = false;
    }

    // Still needed after the first loop, because a source without subfolders has created nothing
    // so far.
    if (!QDir().mkpath(strDestination))
        return false;
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            Helper::TraceLine(QStringLiteral("copyDir: link left out: ") + entry.filePath());
            continue;
        }
        if (entry.isDir())
            continue;
        const QString target = strDestination + QLatin1Char('/') + source.relativeFilePath(entry.filePath());
        // QFile::copy does not overwrite, so an existing target has to go first. exists() follows
        // links and is false for a dangling one, hence the second test.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!bOverwrite || !QFile::remove(target)) {
                ok = false;
                continue;
            }
        }
        if (!QFile::copy(entry.filePath(), target))
            ok = false;
    }
    return ok;
}

// Stops at the first failure, so what was deleted up to then stays deleted.
bool CFolderOperations::RemoveTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(path);
    QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(kAllEntries, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is removed as the link; its target stays.
        const bool removed = (entry.isDir() && !entry.isSymLink()) ? RemoveTree(entry.filePath())
                                                                  : QFile::remove(entry.filePath());
        if (!removed)
            return false;
    }
    // rmdir takes only an empty folder, which is why the contents go first.
    return QDir().rmdir(path);
}

bool CFolderOperations::removeDir(const QString& path) const
{
    const QFileInfo info(path);
    // A dangling link does not "exist", yet it is still there to be removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!IsRemovable(path)) {
        Helper::TraceLine(QStringLiteral("removeDir: refused outside the project folders: ") + path);
        return false;
    }
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.isDir())
        return false;
    return RemoveTree(path);
}

bool CFolderOperations::removeAllFilesInDir(const QString& path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // A linked folder is refused here, while removeDir deletes the link itself.
    if (info.isSymLink() || !info.isDir() || !IsRemovable(path))
        return false;
    const QFileInfoList entries = QDir(path).entryInfoList(kAllEntries, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            continue;
        if (!QFile::remove(entry.filePath()))
            return false;
    }
    return true;
}
