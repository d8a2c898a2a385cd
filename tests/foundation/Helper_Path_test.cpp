/*
 * Runs the path helpers on real files inside temporary folders, which are removed when their
 * QTemporaryDir goes out of scope. WriteFile and ReadFile set up and read back small contents, so
 * a copy is judged by the bytes on disk as well as by its return value. The copy tests vary the
 * overwrite and create-parents flags and the shape of the tree. The identity tests compare names,
 * links and letter case; the one on letter case is skipped without a suitable file system. The
 * last test changes HOME for the whole process and puts it back.
 */
#include "Helper_Path.h"

#include "fat_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Must return void, because ASSERT_TRUE leaves the function with a plain return. That ends this
// helper alone: the calling test carries on with the failure recorded. WriteOnly empties an
// existing file first, and the QFile destructor closes the file, so the content can be read once
// the call returns.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened gives a marker instead of an empty array, so a failed comparison
// tells a missing file from an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(CopyPath, FileOntoExistingFileRespectsOverwrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath("src.txt");
    const QString dst = dir.filePath("dst.txt");
    WriteFile(src, "new");
    WriteFile(dst, "old");

    // The third argument allows overwriting. Without it an existing target is left alone, and that
    // still counts as success.
    EXPECT_TRUE(Helper::CopyPath(src, dst, false, false));
    EXPECT_EQ(ReadFile(dst), QByteArray("old"));
    EXPECT_TRUE(Helper::CopyPath(src, dst, true, false));
    EXPECT_EQ(ReadFile(dst), QByteArray("new"));

    // Without overwriting, a target that does not exist yet is still written.
    const QString fresh = dir.filePath("fresh.txt");
    EXPECT_TRUE(Helper::CopyPath(src, fresh, false, false));
    EXPECT_EQ(ReadFile(fresh), QByteArray("new"));
}

TEST(CopyPath, RefusesEmptyAndMissingPaths)
{
    QTemporaryDir dir;
    // Both flags are on in these calls, so neither can be the reason for the refusal.
    EXPECT_FALSE(Helper::CopyPath(QString(), dir.filePath("x"), true, true));
    EXPECT_FALSE(Helper::CopyPath(dir.filePath("missing"), QString(), true, true));
    EXPECT_FALSE(Helper::CopyPath(dir.filePath("missing"), dir.filePath("x"), true, true));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
}

TEST(CopyPath, FolderTreeWithHiddenEntriesAndMissingParents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath("plugin");
    // "empty" holds no file, so it can reach the target only if folders are copied for their own
    // sake.
    ASSERT_TRUE(QDir().mkpath(src + "/sub/empty"));
    WriteFile(src + "/a.bin", "A");
    // QDir listings leave out names that start with a dot unless hidden entries are asked for, so
    // this file shows that the copy asks for them.
    WriteFile(src + "/.hidden", "H");
    WriteFile(src + "/sub/b.bin", "B");

    const QString deep = dir.filePath("host/modules/plugin");
    // Neither host nor host/modules exists. With the last argument false the copy is refused and
    // creates nothing; with true the parents are made first.
    EXPECT_FALSE(Helper::CopyPath(src, deep, false, false));
    EXPECT_FALSE(QFileInfo::exists(deep));

    EXPECT_TRUE(Helper::CopyPath(src, deep, false, true));
    EXPECT_EQ(ReadFile(deep + "/a.bin"), QByteArray("A"));
    EXPECT_EQ(ReadFile(deep + "/.hidden"), QByteArray("H"));
    EXPECT_EQ(ReadFile(deep + "/sub/b.bin"), QByteArray("B"));
    EXPECT_TRUE(QFileInfo(deep + "/sub/empty").isDir());

    // A second copy into the existing tree keeps what is there.
    WriteFile(src + "/a.bin", "A2");
    // The parents exist by now, so the last argument can be false.
    EXPECT_TRUE(Helper::CopyPath(src, deep, false, false));
    EXPECT_EQ(ReadFile(deep + "/a.bin"), QByteArray("A"));
    EXPECT_TRUE(Helper::CopyPath(src, deep, true, false));
    EXPECT_EQ(ReadFile(deep + "/a.bin"), QByteArray("A2"));
}

// A folder copied into itself, or into a folder inside it (also through a
// link), is refused at once instead of copying its own copy without end.
TEST(CopyPath, AFolderIsNotCopiedIntoItself)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString src = dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(src + "/sub"));
    WriteFile(src + "/a.bin", "A");
    // A symbolic link beside the folder that leads into work/sub. The text of the path link/copy
    // does not begin with the source path, so the refusal must come from resolving the link.
    ASSERT_TRUE(QFile::link(src + "/sub", dir.filePath("link")));
    // In turn: the folder itself, a direct child, a child whose parent does not exist yet, and a
    // path through the link.
    for (const QString& target : {src, src + "/copy", src + "/sub/deeper/copy", dir.filePath("link/copy")}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_FALSE(Helper::CopyPath(src, target, true, true));
    }
    // The refusal must come before any folder is made, even though creating parents is allowed in
    // these calls.
    EXPECT_FALSE(QFileInfo::exists(src + "/copy"));
    EXPECT_FALSE(QFileInfo::exists(src + "/sub/deeper"));
    // A sibling whose name starts with the folder's is no part of it.
    EXPECT_TRUE(Helper::CopyPath(src, dir.filePath("work2"), true, true));
    EXPECT_EQ(ReadFile(dir.filePath("work2/a.bin")), QByteArray("A"));
}

// One file under two names is one file, whatever the names; two files with
// the same bytes are two, and a name that does not exist is none.
TEST(IsSameFile, TellsFilesApartByWhatTheyAreNotByTheirNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString original = dir.filePath("IMG_1234.JPG");
    WriteFile(original, "camera");
    WriteFile(dir.filePath("copy.jpg"), "camera");
    // QFile::link makes symbolic links on Unix, so the hard link comes from the POSIX call.
    // encodeName turns each QString into the bytes the file system uses.
    ASSERT_EQ(::link(QFile::encodeName(original).constData(), QFile::encodeName(dir.filePath("hard.jpg")).constData()),
              0);
    ASSERT_TRUE(QFile::link(original, dir.filePath("soft.jpg")));
    const struct
    {
        const char* name;
        bool same;
    } cases[] = {
        {"IMG_1234.JPG", true}, {"hard.jpg", true}, {"soft.jpg", true},
        {"copy.jpg", false},    {"IMG_1234.jpg", false}, // another name on a file system that keeps case
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty name must stay an empty path; joined to the folder it would name the folder
        // instead.
        const QString other = *c.name ? dir.filePath(c.name) : QString();
        EXPECT_EQ(Helper::IsSameFile(original, other), c.same);
        // The answer must not depend on the order of the arguments.
        EXPECT_EQ(Helper::IsSameFile(other, original), c.same);
    }
    // Equal paths are not enough: a file that does not exist is not even the same as itself.
    EXPECT_FALSE(Helper::IsSameFile(dir.filePath("missing.jpg"), dir.filePath("missing.jpg")));
}

// On a memory card's file system the proposed "IMG_1234.jpg" is the
// camera's "IMG_1234.JPG"; its other files stay other files.
TEST(IsSameFile, NamesThatDifferInCaseOnlyAreOneFileWhereTheFileSystemIgnoresCase)
{
    const CFatFolder card;
    // An empty path means there is no such folder to use. GTEST_SKIP returns from the test, so the
    // lines below can rely on the path.
    if (card.Path().isEmpty())
        GTEST_SKIP() << "no case-insensitive file system: " << card.Reason().toStdString();
    const QString original = card.Path() + "/IMG_1234.JPG";
    WriteFile(original, "camera");
    WriteFile(card.Path() + "/IMG_1235.JPG", "camera");
    // Checks the precondition: if the lower-case name were not found, the comparisons below would
    // say nothing about letter case.
    ASSERT_TRUE(QFileInfo::exists(card.Path() + "/img_1234.jpg")) << "the file system keeps case";
    for (const char* name : {"IMG_1234.jpg", "img_1234.jpg", "Img_1234.Jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Helper::IsSameFile(original, card.Path() + "/" + name));
        EXPECT_TRUE(Helper::IsSameFile(card.Path() + "/" + name, original));
    }
    EXPECT_FALSE(Helper::IsSameFile(original, card.Path() + "/IMG_1235.JPG"));
    // Both names differ in case from the stored ones, yet they lead to two different files.
    EXPECT_FALSE(Helper::IsSameFile(card.Path() + "/img_1234.jpg", card.Path() + "/img_1235.jpg"));
}

TEST(AppDataPath, IsTheHomeFolder)
{
    // HOME belongs to the whole process, so it is put back for later tests. The check in between
    // is an EXPECT because an ASSERT would return before that.
    const QByteArray old = qgetenv("HOME");
    qputenv("HOME", "/tmp/lumetra-home-test");
    EXPECT_EQ(Helper::GetAppDataPath(), QStringLiteral("/tmp/lumetra-home-test"));
    qputenv("HOME", old);
}

} // namespace
