// A termination request (SIGTERM: a logout, a service stop, kill) cannot wait
// for the question about unsaved work: the program ends at once and keeps
// the work in the recovery project that the next start offers.
#include "gui_test_support.h"

#include "offscreen_start_support.h"

#include <QFile>

namespace {

const char* const kPhoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

} // namespace

TEST(TerminationRun, UnsavedWorkGoesIntoTheRecoveryProjectInsteadOfAQuestion)
{
    if (!QFile::exists(QString::fromLatin1(kPhoneJpeg)))
        GTEST_SKIP() << "the forensics samples are not installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    QByteArray output;
    ASSERT_TRUE(E2E::StartOffscreen(program, home.path(), {QString::fromLatin1(kPhoneJpeg)}, output))
        << output.toStdString();
    // The opened photo's first result is unsaved work.
    ASSERT_TRUE(E2E::Terminate(program)) << "no question holds the end up";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QString recovery = home.path() + "/Zarod Lumetra 6 Pro/Recover.colorLumetra";
    const QJsonObject ini = TestSupport::readIniWithPython(recovery);
    ASSERT_FALSE(ini.isEmpty() || ini.contains("error")) << ini.value("error").toString().toStdString();
    EXPECT_EQ(ini.value("ExposureSeries").toObject().value("Width").toString(), "1280");
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/Recover.colordata/CMap0000.dat"));
}

// A start on a file that is no picture: the load's progress window waits for
// "Fortfahren" while the window is still being built. The termination
// request does not wait for the user either.
TEST(TerminationRun, EndsWhileTheStartsLoadWaitsForTheUserAfterAnError)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString empty = home.path() + "/leer.jpg";
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcess program;
    ASSERT_TRUE(E2E::LaunchOffscreen(program, home.path(), {empty}));
    // While the window is built the console goes into the start-up log; the
    // load has failed once it names the file's format.
    QFile log(home.path() + "/Zarod Lumetra 6 Pro/startup.log");
    QByteArray seen;
    QElapsedTimer clock;
    clock.start();
    while (!seen.contains("JPEG Format") && clock.elapsed() < 60000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        seen += program.readAll();
        if (log.open(QIODevice::ReadOnly)) {
            seen += log.readAll();
            log.close();
        }
    }
    ASSERT_TRUE(seen.contains("JPEG Format")) << seen.toStdString();
    ASSERT_EQ(program.state(), QProcess::Running) << "the start waits for the user";
    QThread::msleep(700);
    ASSERT_TRUE(E2E::Terminate(program)) << "the progress window's question holds the end up";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
