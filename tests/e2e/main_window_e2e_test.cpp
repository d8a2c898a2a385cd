// The main window as a new user meets it on a real X server without a window
// manager: the first picture gets the same room whether it was named on the
// command line or handed to a program started empty, the window takes the
// keyboard again after each window of the program closes, and
// an option in front of the picture does not hide it. The interface is
// English (an English system locale on a fresh home folder).
#include "xvfb_test_support.h"

#include <QTemporaryDir>

namespace {

using TestSupport::kProgram;
using TestSupport::XvfbRun;

class MainWindowRun : public XvfbRun
{
protected:
    MainWindowRun() { screenSize = QStringLiteral("1920x1080x24"); }
    void SetUp() override
    {
        XvfbRun::SetUp();
        if (IsSkipped())
            return;
        env.insert("LANG", "en_GB.UTF-8");
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed (package xdotool)";
    }

    // Pure red and larger than the view, so the first picture is fitted.
    QString redPhoto()
    {
        const QString path = home.path() + "/rot.png";
        if (QProcess::execute("convert", {"-size", "1800x1200", "xc:red", path}) != 0)
            ADD_FAILURE() << "ImageMagick is needed";
        return path;
    }
    static QByteArray loaded(const QString& path)
    {
        return "loadExposureLatitudeVecSExp() -> loaded \"" + path.toUtf8() + "\"";
    }

    // A later start of the program with these arguments, which hands them to
    // the running one; its exit code.
    int secondStart(const QStringList& arguments)
    {
        QProcess later;
        later.setProcessEnvironment(env);
        later.start(kProgram, arguments);
        QElapsedTimer clock;
        clock.start();
        while (!later.waitForFinished(50) && later.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            drainProgram();
        return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    }

    // A start without arguments, as a new user's first one: in a home of
    // its own, so that nothing the runs before remembered helps.
    void startEmptyInAFreshHome()
    {
        ASSERT_TRUE(freshHome.isValid());
        env.insert("HOME", freshHome.path());
        start({});
        ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
        ASSERT_FALSE(tool(xdotool, {"search", "--sync", "--onlyvisible", "--class", "ColorLumetra"}).isEmpty());
    }
    // Keys go where the X server sends them: to the window that has the
    // input focus, which nothing but the program gives it here.
    void key(const QString& keys) { tool(xdotool, {"key", keys}); }

    QString xdotool;
    QTemporaryDir freshHome;
};

} // namespace

// Started empty and handed the photo by a second start, the window shows it
// as large as a start with the photo does: the post-processing dock keeps its
// own width and the preview takes the rest.
TEST_F(MainWindowRun, TheFirstPictureAfterAnEmptyStartGetsTheRoomOfAStartWithIt)
{
    const QString photo = redPhoto();
    start({photo});
    ASSERT_TRUE(waitFor({loaded(photo), "Startup-Time:"})) << programReport();
    const QRect withPhoto = waitForRedBox(QRect());
    ASSERT_FALSE(withPhoto.isEmpty()) << programReport();
    ASSERT_TRUE(terminate()) << output.toStdString();

    ASSERT_NO_FATAL_FAILURE(startEmptyInAFreshHome());
    ASSERT_EQ(secondStart({photo}), 0);
    ASSERT_TRUE(waitFor({loaded(photo)})) << programReport();
    const QRect afterEmptyStart = waitForRedBox(QRect());
    EXPECT_NEAR(afterEmptyStart.width(), withPhoto.width(), 2)
        << afterEmptyStart.width() << "x" << afterEmptyStart.height() << " against " << withPhoto.width() << "x"
        << withPhoto.height();
    EXPECT_NEAR(afterEmptyStart.height(), withPhoto.height(), 2);
    EXPECT_TRUE(terminate()) << output.toStdString();
}

// The load's progress window, the crop window of the save and the RAW adjust
// window each go, and the next key reaches the main window: Ctrl+E opens the
// save's crop window, Ctrl+R the RAW adjust window.
TEST_F(MainWindowRun, AfterEachWindowThatClosesTheMainWindowTakesTheNextKey)
{
    const QString photo = redPhoto();
    start({photo});
    ASSERT_TRUE(waitFor({loaded(photo), "Startup-Time:"})) << programReport();
    ASSERT_FALSE(waitForRedBox(QRect()).isEmpty()) << programReport();

    key("ctrl+e");
    ASSERT_TRUE(windowShows("Crop picture", 10000)) << "Ctrl+E after the load; " << programReport();
    key("Escape");
    ASSERT_TRUE(windowGoes("Crop picture"));
    key("ctrl+r");
    ASSERT_TRUE(windowShows("RAW Adjust Window", 10000)) << "Ctrl+R after the crop window; " << programReport();
    key("Escape");
    ASSERT_TRUE(windowGoes("RAW Adjust Window"));
    key("ctrl+e");
    EXPECT_TRUE(windowShows("Crop picture", 10000)) << "Ctrl+E after the RAW adjust window; " << programReport();
    key("Escape");
    EXPECT_TRUE(terminate()) << output.toStdString();
}

// An option in front of the picture is read as an option, wherever it
// stands: the photo opens, from the first start as from a second one handed
// to a program started empty.
TEST_F(MainWindowRun, AnOptionInFrontOfThePictureDoesNotHideIt)
{
    const QString photo = redPhoto();
    start({"-Lang_EN", "rot.png"}, home.path());
    ASSERT_TRUE(waitFor({loaded(photo), "Startup-Time:"})) << programReport();
    EXPECT_TRUE(consoleAndLog().contains("Start option not used here: -Lang_EN")) << programReport();
    ASSERT_TRUE(terminate()) << output.toStdString();

    ASSERT_NO_FATAL_FAILURE(startEmptyInAFreshHome());
    ASSERT_EQ(secondStart({"-Lang_FR", photo}), 0);
    EXPECT_TRUE(waitFor({loaded(photo)})) << programReport();
    EXPECT_TRUE(terminate()) << output.toStdString();
}
