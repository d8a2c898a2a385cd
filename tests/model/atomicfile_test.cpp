// The INI writer that replaces a file whole: staged beside its target under
// a name of its own, it takes the target's name with the rights of the file
// it replaces, or those of any new file of the user's.
#include "project/atomicfile.h"
#include "project/undostore.h"

#include "fat_folder.h"
#include "ini_claim.h"
#include "model_test_support.h"

#include <QSettings>

#include <sys/stat.h>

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
        QFile::remove(target);
        if (c.existing >= 0) {
            Write(target, "[General]\nold=1\n");
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode_t(c.existing)), 0);
        }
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
