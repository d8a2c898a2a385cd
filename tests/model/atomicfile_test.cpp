// The INI writer that replaces a file whole: staged beside its target under
// a name of its own, it takes the target's name with the rights of the file
// it replaces, or those of any new file of the user's.
#include "project/atomicfile.h"
#include "project/undostore.h"

#include "fat_folder.h"
#include "ini_claim.h"
#include "model_test_support.h"

#include <QScopeGuard>
#include <QSettings>

#include <csignal>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t Mode(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The file a write replaces, with these rights; none for -1.
void OldFile(const QString& path, int rights)
{
    QFile::remove(path);
    if (rights < 0)
        return;
    Write(path, "[General]\nold=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(rights)), 0);
}

// A save of path cut off by a kill while its file is being written, as a
// crash or a power cut would.
void KilledWhileWriting(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        AtomicFile::WriteIni(path, [](QSettings&) { ::raise(SIGKILL); }, false);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut off";
}

// The names that appeared in a watched folder, from the system's file
// events that have come so far.
QStringList CreatedSoFar(int events)
{
    QStringList created;
    alignas(inotify_event) char buffer[16 * 1024];
    for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((e->mask & IN_CREATE) && e->len)
                created << QFile::decodeName(e->name);
            at += ssize_t(sizeof(inotify_event)) + e->len;
        }
    return created;
}

class AtomicIniTest : public ModelTest
{
};

} // namespace

TEST_F(AtomicIniTest, TheFileTakesItsNameWholeWithTheRightsOfTheOneItReplaces)
{
    const QString folder = Path("curves");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/Sunset.ini";
    // A file of the user's, named as the file used to be staged.
    Write(target + ".new", "mine");
    const struct
    {
        const char* what;
        int existing; // its rights, -1 for no file
        mode_t expected;
    } cases[] = {
        {"new", -1, NewFileMode()},
        {"private", 0600, 0600},
        {"shared", 0644, 0644},
        {"read-only", 0444, 0444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OldFile(target, c.existing));
        ASSERT_TRUE(AtomicFile::WriteIni(target, [](QSettings& s) { s.setValue("x1", 0.5); }, false));
        EXPECT_EQ(Mode(target), c.expected);
        const QSettings written(target, QSettings::IniFormat);
        EXPECT_EQ(written.allKeys(), QStringList{"x1"});
        EXPECT_EQ(written.value("x1").toDouble(), 0.5);
        EXPECT_EQ(Read(target + ".new"), "mine");
        EXPECT_EQ(Names(folder), (QStringList{"Sunset.ini", "Sunset.ini.new"})) << "nothing is left beside";
    }
}

// An undo point's label file: its other keys are kept, unless the old file
// holds a value whose decoding would ask for gigabytes, which is refused as
// a damaged file is and leaves the file as it was.
TEST_F(AtomicIniTest, KeptKeysComeFromTheOldFileUnlessAValueInItClaimsGigabytes)
{
    const QString target = Path("datetime.ini");
    Write(target, "[General]\ndatetime=old\nnote=kept\n");
    ASSERT_TRUE(CUndoStore::WriteIniValueAtomically(target, "datetime", "new"));
    EXPECT_EQ(CUndoStore::ReadIniValue(target, "datetime").toString(), "new");
    EXPECT_EQ(CUndoStore::ReadIniValue(target, "note").toString(), "kept");

    const QByteArray claimed = "[General]\ndatetime=old\nlist=" + TestSupport::IniValueClaimingGigabytes() + "\n";
    Write(target, claimed);
    EXPECT_FALSE(CUndoStore::WriteIniValueAtomically(target, "datetime", "new"));
    EXPECT_EQ(Read(target), claimed);
    EXPECT_FALSE(CUndoStore::ReadIniValue(target, "datetime").isValid()) << "read as no file";
    EXPECT_EQ(Names(Path("")), QStringList{"datetime.ini"}) << "nothing is left beside";
}

// A memory card's file system has no rights of its own and refuses to
// change them: new and replaced files are written there all the same.
TEST_F(AtomicIniTest, AMemoryCardTakesNewAndReplacedFiles)
{
    const CFatFolder card;
    if (card.Path().isEmpty())
        GTEST_SKIP() << card.Reason().toStdString();
    const QString target = card.Path() + "/CURVE.INI";
    for (const double value : {0.25, 0.75}) {
        ASSERT_TRUE(AtomicFile::WriteIni(target, [&](QSettings& s) { s.setValue("x1", value); }, false)) << value;
        // Read as bytes: the settings library would take its cached copy of
        // a file of the same size and time (two seconds apart at most here).
        EXPECT_TRUE(Read(target).contains("x1=" + QByteArray::number(value))) << Read(target).toStdString();
    }
    EXPECT_EQ(Names(card.Path()), QStringList{"CURVE.INI"});
}

// Saves cut off by a kill leave their staged files beside the target; the
// next save of that file removes them, and touches no file of the user's
// however alike its name, nor what a cut-off save of another file left.
TEST_F(AtomicIniTest, WhatCutOffSavesLeftIsRemovedByTheNextSaveOfThatFileAlone)
{
    const QString folder = Path("curves");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/Sunset.ini";
    const QString other = folder + "/Other.ini";
    Write(target, "[General]\nx1=0\n");
    const QStringList mine = {"Sunset.ini.new", "Sunset.ini.backup", "Sunset.ini~", "Sunset.ini.1"};
    for (const QString& name : mine)
        Write(folder + "/" + name, "mine");
    const QStringList before = Names(folder);

    ASSERT_NO_FATAL_FAILURE(KilledWhileWriting(target));
    ASSERT_NO_FATAL_FAILURE(KilledWhileWriting(other));
    QStringList left = Names(folder);
    for (const QString& name : before)
        left.removeAll(name);
    const QStringList leftOfOther = left.filter(QRegularExpression("^Other\\.ini."));
    ASSERT_EQ(leftOfOther.size(), 1) << left.join(' ').toStdString();
    ASSERT_EQ(left.size(), 2) << "each cut-off save leaves its file: " << left.join(' ').toStdString();

    ASSERT_TRUE(AtomicFile::WriteIni(target, [](QSettings& s) { s.setValue("x1", 0.5); }, false));
    QStringList expected = before + leftOfOther, after = Names(folder);
    expected.sort();
    after.sort();
    EXPECT_EQ(after.join(' ').toStdString(), expected.join(' ').toStdString());
    for (const QString& name : mine)
        EXPECT_EQ(Read(folder + "/" + name), "mine") << name.toStdString();
    EXPECT_EQ(QSettings(target, QSettings::IniFormat).value("x1").toDouble(), 0.5);
}

// Two copies of the program saving one file at once (a start that only
// writes its installation files runs beside a running one): the second save
// finds the first one's staged file, which is no left-over, and keeps it,
// with the keys the first one copied into it from the old file.
TEST_F(AtomicIniTest, ASaveRunningInAnotherProgramKeepsItsStagedFileAndItsKeptKeys)
{
    const QString folder = Path("settings");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/language.ini";
    Write(target, "[General]\nkept=1\n");
    int filling[2], go[2];
    ASSERT_EQ(::pipe(filling), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool saved = AtomicFile::WriteIni(
            target,
            [&](QSettings& s) {
                char byte = 1;
                if (::write(filling[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)
                    ::_exit(3);
                s.setValue("first", 1);
            },
            true);
        ::_exit(saved ? 0 : 2);
    }
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(::read(filling[0], &byte, 1), 1) << "the first save did not start filling";
    const QStringList staged = Names(folder).filter("staging");
    ASSERT_EQ(staged.size(), 1) << Names(folder).join(' ').toStdString();

    EXPECT_TRUE(AtomicFile::WriteIni(target, [](QSettings& s) { s.setValue("second", 1); }, true));
    EXPECT_TRUE(Names(folder).contains(staged.first())) << "the running save's file was taken";
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first save failed";
    QSettings written(target, QSettings::IniFormat);
    EXPECT_EQ(written.value("kept").toInt(), 1);
    EXPECT_EQ(written.value("first").toInt(), 1);
    EXPECT_EQ(Names(folder), QStringList{"language.ini"});
}

// The staged file has the rights it will end with from the moment it
// exists, so what it takes over is never open to more than the file it
// replaces; only its owner may write it meanwhile. Its rights are read the
// moment the folder reports it, while it is being filled.
TEST_F(AtomicIniTest, TheStagedFileHasItsRightsFromTheMomentItExists)
{
    const mode_t mask = ::umask(022);
    const auto restore = qScopeGuard([mask] { ::umask(mask); });
    const QString folder = Path("rights");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/Sunset.ini";
    const struct
    {
        const char* what;
        int existing; // its rights, -1 for no file
        mode_t final;
    } cases[] = {
        {"new", -1, 0644}, {"private", 0600, 0600}, {"shared", 0644, 0644},
        {"group", 0640, 0640}, {"read-only", 0444, 0444},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OldFile(target, c.existing));
        const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(events, 0);
        const auto closeEvents = qScopeGuard([events] { ::close(events); });
        ASSERT_GE(::inotify_add_watch(events, QFile::encodeName(folder).constData(), IN_CREATE), 0);
        QStringList staged;
        mode_t stagedRights = 0;
        ASSERT_TRUE(AtomicFile::WriteIni(
            target,
            [&](QSettings& s) {
                staged = CreatedSoFar(events);
                stagedRights = staged.size() == 1 ? Mode(folder + "/" + staged[0]) : 0;
                s.setValue("x1", 0.5);
            },
            false));
        ASSERT_EQ(staged.size(), 1) << staged.join(' ').toStdString();
        EXPECT_EQ(stagedRights | S_IWUSR, c.final | S_IWUSR)
            << std::oct << "staged with " << stagedRights << ", ends with " << c.final;
        EXPECT_EQ(Mode(target), c.final);
        EXPECT_EQ(Names(folder), QStringList{"Sunset.ini"});
    }
}
