/*
 * Checks copying, removing and emptying of folders against real files in a temporary directory.
 * The fixture permits removal below its user folder alone and puts outside/keep.txt next to it as
 * a witness: if its text still reads "precious", a removal has not escaped through a link or a
 * path. Copies call the static copyDir and need no permitted root, while removals go through the
 * fixture's m_Ops, which SetUp must configure first.
 */
#include "project/folderoperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders first, since opening a QFile for writing does not make them. A failed
// ASSERT_TRUE leaves just this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened reads like an empty one, so the tests compare against non-empty
// text.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FolderOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Root = m_Dir.path();
        m_Ops.SetRemovableRoots({m_Root + "/user"});
        QDir().mkpath(m_Root + "/user");
        WriteFile(m_Root + "/outside/keep.txt", "precious");
    }

    QTemporaryDir m_Dir;
    QString m_Root;
    CFolderOperations m_Ops;
};

TEST_F(FolderOperationsTest, CopyDirCopiesTheTreeWithEmptyAndHiddenEntries)
{
    WriteFile(m_Root + "/src/a.txt", "A");
    WriteFile(m_Root + "/src/.hidden", "H");
    WriteFile(m_Root + "/src/sub/deep/b.txt", "B");
    QDir().mkpath(m_Root + "/src/empty");
    ASSERT_TRUE(CFolderOperations::copyDir(m_Root + "/src", m_Root + "/dst", true));
    EXPECT_EQ(ReadFile(m_Root + "/dst/a.txt"), "A");
    EXPECT_EQ(ReadFile(m_Root + "/dst/.hidden"), "H");
    EXPECT_EQ(ReadFile(m_Root + "/dst/sub/deep/b.txt"), "B");
    EXPECT_TRUE(QFileInfo(m_Root + "/dst/empty").isDir());
    // A missing source is a failure for copyDir, whereas removing a missing folder counts as
    // success.
    EXPECT_FALSE(CFolderOperations::copyDir(m_Root + "/nothing", m_Root + "/dst2", true));
}

TEST_F(FolderOperationsTest, CopyDirWithoutOverwriteFailsOnlyTheExistingFile)
{
    WriteFile(m_Root + "/src/a.txt", "new");
    WriteFile(m_Root + "/src/b.txt", "B");
    WriteFile(m_Root + "/dst/a.txt", "old");
    // The result is false because of a.txt alone; b.txt must still arrive, so one refused file
    // does not end the copy.
    EXPECT_FALSE(CFolderOperations::copyDir(m_Root + "/src", m_Root + "/dst", false));
    EXPECT_EQ(ReadFile(m_Root + "/dst/a.txt"), "old");
    EXPECT_EQ(ReadFile(m_Root + "/dst/b.txt"), "B");
    EXPECT_TRUE(CFolderOperations::copyDir(m_Root + "/src", m_Root + "/dst", true));
    EXPECT_EQ(ReadFile(m_Root + "/dst/a.txt"), "new");
}

TEST_F(FolderOperationsTest, CopyDirLeavesLinksOut)
{
    WriteFile(m_Root + "/src/a.txt", "A");
    ASSERT_TRUE(QFile::link(m_Root + "/outside", m_Root + "/src/linkdir"));
    ASSERT_TRUE(QFile::link(m_Root + "/outside/keep.txt", m_Root + "/src/linkfile"));
    // Skipping a link is not an error: the result stays true although two entries are left out.
    EXPECT_TRUE(CFolderOperations::copyDir(m_Root + "/src", m_Root + "/dst", true));
    EXPECT_FALSE(QFileInfo::exists(m_Root + "/dst/linkdir"));
    EXPECT_FALSE(QFileInfo::exists(m_Root + "/dst/linkfile"));
    EXPECT_EQ(ReadFile(m_Root + "/dst/a.txt"), "A");
}

TEST_F(FolderOperationsTest, RemoveDirDeletesTheTreeButNeverThroughLinks)
{
    WriteFile(m_Root + "/user/temp0/undo.dat");
    WriteFile(m_Root + "/user/temp0/sub/.x");
    // One link to a folder and one to a file: following either while deleting would destroy
    // keep.txt.
    ASSERT_TRUE(QFile::link(m_Root + "/outside", m_Root + "/user/temp0/sub/out"));
    ASSERT_TRUE(QFile::link(m_Root + "/outside/keep.txt", m_Root + "/user/temp0/file-link"));
    EXPECT_TRUE(m_Ops.removeDir(m_Root + "/user/temp0"));
    EXPECT_FALSE(QFileInfo::exists(m_Root + "/user/temp0"));
    EXPECT_EQ(ReadFile(m_Root + "/outside/keep.txt"), "precious");
    EXPECT_TRUE(m_Ops.removeDir(m_Root + "/user/never-there"));
}

TEST_F(FolderOperationsTest, RemovalOutsideTheRootsIsRefused)
{
    // Three ways out of the root: a plain path elsewhere, a path that begins with the root but
    // climbs out by "..", and one that passes through a link inside the root.
    const char* refused[] = {"/outside", "/user/../outside", "/user/via-link/inner"};
    ASSERT_TRUE(QFile::link(m_Root + "/outside", m_Root + "/user/via-link"));
    WriteFile(m_Root + "/outside/inner/f.txt");
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        const QString full = m_Root + path;
        EXPECT_FALSE(m_Ops.removeDir(full));
        EXPECT_FALSE(m_Ops.removeAllFilesInDir(full));
    }
    EXPECT_EQ(ReadFile(m_Root + "/outside/keep.txt"), "precious");
    EXPECT_TRUE(QFileInfo::exists(m_Root + "/outside/inner/f.txt"));
    // The link itself lies inside the root: removing it removes only the link.
    EXPECT_TRUE(m_Ops.removeDir(m_Root + "/user/via-link"));
    EXPECT_TRUE(QFileInfo::exists(m_Root + "/outside/inner/f.txt"));
}

TEST_F(FolderOperationsTest, RemoveAllFilesInDirKeepsSubfolders)
{
    WriteFile(m_Root + "/user/data/a.dat");
    WriteFile(m_Root + "/user/data/.b");
    WriteFile(m_Root + "/user/data/temp0/undo.dat");
    EXPECT_TRUE(m_Ops.removeAllFilesInDir(m_Root + "/user/data"));
    // QDir::Hidden makes a leftover .b count as well; temp0 is a folder and is not listed under
    // QDir::Files.
    EXPECT_EQ(QDir(m_Root + "/user/data").entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(m_Root + "/user/data/temp0/undo.dat"));
    // Nothing left to delete, or no folder at all, is success too.
    EXPECT_TRUE(m_Ops.removeAllFilesInDir(m_Root + "/user/data"));
    EXPECT_TRUE(m_Ops.removeAllFilesInDir(m_Root + "/user/missing"));
}

} // namespace
