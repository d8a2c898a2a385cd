// The program on a real X server (Xvfb) rather than the offscreen platform:
// it opens a photo, shows it with the first preset applied, and ends cleanly;
// the zoom keys and fit change the picture on the screen.
#include "xvfb_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdlib>

using TestSupport::XvfbRun;

TEST_F(XvfbRun, OpensAPhotoOnAnXServerAndEndsCleanly)
{
    const QString photo = home.path() + "/photo.jpg";
    ASSERT_EQ(QProcess::execute("convert", {"rose:", "-resize", "900x600", photo}), 0) << "ImageMagick is needed";
    start({photo});
    const QByteArray loaded = "loadExposureLatitudeVecSExp() -> loaded \"" + photo.toUtf8() + "\"";
    ASSERT_TRUE(waitFor({loaded, "Startup-Time:"})) << programReport();

    // Let the window and the preset tiles draw on the server for a moment.
    pause(500);
    EXPECT_TRUE(terminate()) << output.toStdString();
}

TEST_F(XvfbRun, ZoomKeysAndFitChangeThePictureOnTheScreen)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (package xdotool)";
    // Pure red, larger than the view: the first picture is fitted into it.
    const QString photo = home.path() + "/rot.png";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "1800x1200", "xc:red", photo}), 0) << "ImageMagick is needed";
    start({photo});

    const QRect fitted = waitForRedBox(QRect());
    ASSERT_FALSE(fitted.isEmpty()) << program.readAll().toStdString();
    // Fitted, not the smallest zoom: the picture fills most of the view's
    // limiting side and is shown whole, in its own proportions.
    EXPECT_GT(std::max(fitted.width() / 1600.0, fitted.height() / 1000.0), 0.3) << fitted.width() << "x" << fitted.height();
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), 1.5, 0.02);

    const QByteArray window = tool(xdotool, {"search", "--sync", "--onlyvisible", "--class", "ColorLumetra"})
                                  .split('\n')
                                  .first();
    ASSERT_FALSE(window.isEmpty());
    tool(xdotool, {"windowfocus", "--sync", QString::fromLatin1(window)});

    tool(xdotool, {"key", "minus"});
    const QRect out1 = waitForRedBox(fitted);
    EXPECT_LT(out1.width(), fitted.width());
    tool(xdotool, {"key", "minus"});
    const QRect out2 = waitForRedBox(out1);
    EXPECT_LT(out2.width(), out1.width());
    // One step up lands on the same zoom as one step down from there.
    tool(xdotool, {"key", "plus"});
    const QRect in1 = waitForRedBox(out2);
    EXPECT_EQ(in1.size(), out1.size());
    // Fit brings back the first picture exactly.
    tool(xdotool, {"key", "f"});
    const QRect back = waitForRedBox(in1);
    EXPECT_EQ(back, fitted);

    EXPECT_TRUE(terminate());
}

// Until the main window shows, the start shows its splash picture (drawn at
// build time) with the message "Initialisiere System" in its bottom strip.
TEST_F(XvfbRun, TheStartShowsItsSplashPictureWithItsMessage)
{
    const QImage picture(QStringLiteral(LUMETRA_BUILD_DIR "/images/colorstartuppro.png"));
    ASSERT_FALSE(picture.isNull()) << "the build draws the splash picture";
    env.insert("LUMETRA_SPLASH_DELAY_MS", "20000");
    start({});
    ASSERT_TRUE(waitFor({"Startup-Time:"})) << consoleAndLog().toStdString();
    // The splash stands centred on the screen until the main window shows.
    const QImage shot = screenshot();
    ASSERT_FALSE(shot.isNull()) << "ImageMagick's import is needed";
    const QRect area(QPoint((shot.width() - picture.width()) / 2, (shot.height() - picture.height()) / 2),
                     picture.size());
    const QImage shown = shot.copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    const int strip = picture.height() - 56;
    long differing = 0, bright = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
            if (y < strip && std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 6)
                ++differing;
            if (y >= strip && qGray(a) > 200)
                ++bright;
        }
    EXPECT_LT(differing, picture.width() * strip / 100) << "the picture stands on the screen";
    EXPECT_GT(bright, 100) << "the message is written in the strip";
    EXPECT_TRUE(terminate()) << output.toStdString();
}
