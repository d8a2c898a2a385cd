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
