#include "programstart.h"

#include "recording_program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Platform::EProgramStart;

TEST(ProgramStart, OnlyAnAbsolutePathToAnExecutableFileIsStarted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestSupport::RecordingProgram program(dir.path());
    const QString plain = dir.path() + "/plain.txt";
    QFile(plain).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct SCase
    {
        QString program;
        EProgramStart expected;
    };
    const SCase cases[] = {
        {"", EProgramStart::NotAbsolute},
        {"record-argv", EProgramStart::NotAbsolute},
        {"./record-argv", EProgramStart::NotAbsolute},
        {"sh", EProgramStart::NotAbsolute},
        {dir.path() + "/missing", EProgramStart::Missing},
        {plain, EProgramStart::NotExecutable},
        {dir.path(), EProgramStart::NotExecutable},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        EXPECT_EQ(Platform::StartProgramDetached(c.program, {"x"}), c.expected);
    }
    EXPECT_FALSE(program.ran()) << "a refused start ran nothing";
}

TEST(ProgramStart, ArgumentsArriveExactlyWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestSupport::RecordingProgram program(dir.path());
    const QStringList args = {dir.path() + "/a picture; touch " + dir.path() + "/pwned.tif",
                              "$(touch " + dir.path() + "/pwned2)", "\"quoted\" 'and' `ticks` äß", ""};
    ASSERT_EQ(Platform::StartProgramDetached(program.path(), args), EProgramStart::Started);
    EXPECT_EQ(program.arguments(), args);
    EXPECT_FALSE(QFile::exists(dir.path() + "/pwned.tif"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/pwned2"));
}

namespace {

class PrivateTempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        setenv("TMPDIR", m_tmp.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        if (m_old.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_old.c_str(), 1);
    }
    QString expected() const { return m_tmp.path() + "/Export-" + QString::number(::getuid()); }
    static unsigned mode(const QString& path)
    {
        struct stat info = {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }
    QTemporaryDir m_tmp;
    std::string m_old;
};

} // namespace

TEST_F(PrivateTempFolderTest, IsMadeForThisUserOnlyAndReused)
{
    QString error;
    const QString folder = Platform::PrivateTempFolder("Export", &error);
    ASSERT_EQ(folder, expected() + "/") << error.toStdString();
    EXPECT_EQ(mode(expected()), 0700u);
    QFile(folder + "kept.tif").open(QIODevice::WriteOnly);
    EXPECT_EQ(Platform::PrivateTempFolder("Export"), folder);
    EXPECT_TRUE(QFile::exists(folder + "kept.tif"));
}

TEST_F(PrivateTempFolderTest, AFolderOthersCouldReachIsRefused)
{
    // Opened to other users.
    ASSERT_EQ(::mkdir(QFile::encodeName(expected()).constData(), 0755), 0);
    ::chmod(QFile::encodeName(expected()).constData(), 0755);
    QString error;
    EXPECT_TRUE(Platform::PrivateTempFolder("Export", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QDir(expected()).removeRecursively());

    // A link planted in its place, even to a private folder of ours.
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    ::chmod(QFile::encodeName(target.path()).constData(), 0700);
    ASSERT_TRUE(QFile::link(target.path(), expected()));
    EXPECT_TRUE(Platform::PrivateTempFolder("Export").isEmpty());
    QFile::remove(expected());

    // A file in its place.
    QFile(expected()).open(QIODevice::WriteOnly);
    EXPECT_TRUE(Platform::PrivateTempFolder("Export").isEmpty());
}
