// A termination request (SIGTERM: a logout, a service stop, kill) cannot wait
// for the question about unsaved work: the program ends at once and keeps
// the work in the recovery project that the next start offers. A photo as
// opened is no such work; a preset chosen with the mouse is.
#include "gui_test_support.h"
#include "offscreen_start_support.h"
#include "xvfb_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using TestSupport::XvfbRun;

namespace {

const char* const kPhoneJpeg = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

// The fixture's screen at the size the tile's place below was read on.
class TerminationRun : public XvfbRun
{
public:
    TerminationRun() { screenSize = QStringLiteral("1536x864x24"); }
};

} // namespace

TEST_F(TerminationRun, UnsavedWorkGoesIntoTheRecoveryProjectInsteadOfAQuestion)
{
    if (!QFile::exists(QString::fromLatin1(kPhoneJpeg)))
        GTEST_SKIP() << "the forensics samples are not installed";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (package xdotool)";
    const QString photo = home.path() + "/Hafen.jpg";
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(kPhoneJpeg), photo));
    start({photo});
    ASSERT_TRUE(waitFor({"loadExposureLatitudeVecSExp() -> loaded \"" + photo.toUtf8() + "\"", "Startup-Time:"}))
        << programReport();
    // The title names the photo; a "*" before it marks unsaved work.
    const auto window = [&](bool unsaved) {
        const QString title = QStringLiteral(" - ") + (unsaved ? QStringLiteral("\\*") : QString())
                              + QRegularExpression::escape(photo) + QStringLiteral("$");
        return tool(xdotool, {"search", "--onlyvisible", "--name", title}).trimmed().split('\n').value(0);
    };
    QByteArray id;
    for (int i = 0; i < 100 && id.isEmpty(); ++i, pause(200))
        id = window(false);
    ASSERT_FALSE(id.isEmpty()) << "the photo as opened is no unsaved work; " << programReport();

    // The second preset tile, in the presets dock at the window's left.
    const QByteArray geometry = tool(xdotool, {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
    const QRegularExpressionMatch x = QRegularExpression("X=(\\d+)").match(QString::fromLatin1(geometry));
    const QRegularExpressionMatch y = QRegularExpression("Y=(\\d+)").match(QString::fromLatin1(geometry));
    ASSERT_TRUE(x.hasMatch() && y.hasMatch()) << geometry.toStdString();
    tool(xdotool, {"mousemove", QString::number(x.captured(1).toInt() + 131),
                   QString::number(y.captured(1).toInt() + 600), "click", "1"});
    QByteArray edited;
    for (int i = 0; i < 150 && edited.isEmpty(); ++i, pause(200))
        edited = window(true);
    ASSERT_FALSE(edited.isEmpty()) << "the preset click did not mark the work; " << programReport();

    ASSERT_TRUE(terminate()) << "no question holds the end up; " << programReport();
    const QString recovery = home.path() + "/Zarod Lumetra 6 Pro/Recover.colorLumetra";
    const QJsonObject ini = TestSupport::readIniWithPython(recovery);
    ASSERT_FALSE(ini.isEmpty() || ini.contains("error")) << ini.value("error").toString().toStdString();
    EXPECT_EQ(ini.value("ExposureSeries").toObject().value("Width").toString(), "1280");
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/Recover.colordata/CMap0000.dat"));
}

// A start on a file that is no picture: the load's progress window waits for
// "Fortfahren" while the window is still being built. The termination
// request does not wait for the user either.
TEST(TerminationDuringStart, EndsWhileTheStartsLoadWaitsForTheUserAfterAnError)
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
