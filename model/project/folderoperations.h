// Copying and removing folder trees for project saving, undo points and the
// carried timeline. Nothing here reports to the user; callers decide what a
// false result means.
//
// Symbolic links are never followed: a link inside a copied tree is left out
// of the copy, and a link inside a removed tree is removed as a link, never
// the tree it points to. Removal is allowed only at or below the roots the
// owner registered (the per-user data folder, the project's data folders),
// so a wrong or crafted path cannot wipe anything else.
#pragma once

#include <QString>
#include <QStringList>

class CFolderOperations
{
public:
    // Folders under which removal is allowed. Each is taken as an absolute,
    // cleaned path; a root that exists is also compared in its canonical form.
    void SetRemovableRoots(const QStringList& roots);
    void AddRemovableRoot(const QString& root);
    const QStringList& RemovableRoots() const { return m_Roots; }
    // True when path lies at or below a removable root, after resolving the
    // links of its existing parent folders.
    bool IsRemovable(const QString& path) const;

    // Copies the tree below strSource into strDestination (created with its
    // parents). With bOverwrite an existing target file is replaced,
    // otherwise its copy fails. Goes on after a failure and returns false at
    // the end; false at once for a missing source.
    static bool copyDir(const QString& strSource, const QString& strDestination, bool bOverwrite);
    // Deletes the folder with everything in it. True for a folder that does
    // not exist; false at the first entry that cannot be deleted, or when the
    // folder is not removable.
    bool removeDir(const QString& path) const;
    // Deletes the files directly inside the folder, not its subfolders. True
    // for a missing folder; false at the first failure or when not removable.
    bool removeAllFilesInDir(const QString& path) const;

private:
    QStringList m_Roots;
    static bool RemoveTree(const QString& path);
};
