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

namespace {

// Where the red test picture is on the screen and how large: the rectangle
// around the longest horizontal run of pure red pixels. The preset tiles
// beside the preview show the same red picture, but smaller.
QRect redBox(const QImage& shot)
{
    auto red = [&](int x, int y) {
        const QRgb c = shot.pixel(x, y);
        return qRed(c) > 200 && qGreen(c) < 40 && qBlue(c) < 40;
    };
    QRect run;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width();) {
            if (!red(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < shot.width() && red(end, y))
                ++end;
            if (end - x > run.width())
                run = QRect(x, y, end - x, 1);
            x = end;
        }
    if (run.isEmpty())
        return {};
    const int cx = run.center().x();
    int top = run.top(), bottom = run.top();
    while (top > 0 && red(cx, top - 1))
        --top;
    while (bottom + 1 < shot.height() && red(cx, bottom + 1))
        ++bottom;
    return QRect(run.left(), top, run.width(), bottom - top + 1);
}

} // namespace

TEST_F(XvfbRun, ZoomKeysAndFitChangeThePictureOnTheScreen)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (package xdotool)";
    // Pure red, larger than the view: the first picture is fitted into it.
    const QString photo = home.path() + "/rot.png";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "1800x1200", "xc:red", photo}), 0) << "ImageMagick is needed";
    start({photo});

    auto screenshot = [&] {
        QImage shot;
        for (int attempt = 0; attempt < 5 && shot.isNull(); ++attempt)
            shot = QImage::fromData(tool(QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
        return shot;
    };
    // Waits until the red picture on the screen differs from `before` (or,
    // with an empty `before`, until it appears) and stays put between two
    // looks, so a repaint in progress is not measured.
    auto waitForBox = [&](const QRect& before) {
        QElapsedTimer clock;
        clock.start();
        QRect previous, box;
        do {
            pause(150);
            previous = box;
            box = redBox(screenshot());
        } while ((box.isEmpty() || box == before || box != previous) && clock.elapsed() < 15000);
        return box;
    };

    const QRect fitted = waitForBox(QRect());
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
    const QRect out1 = waitForBox(fitted);
    EXPECT_LT(out1.width(), fitted.width());
    tool(xdotool, {"key", "minus"});
    const QRect out2 = waitForBox(out1);
    EXPECT_LT(out2.width(), out1.width());
    // One step up lands on the same zoom as one step down from there.
    tool(xdotool, {"key", "plus"});
    const QRect in1 = waitForBox(out2);
    EXPECT_EQ(in1.size(), out1.size());
    // Fit brings back the first picture exactly.
    tool(xdotool, {"key", "f"});
    const QRect back = waitForBox(in1);
    EXPECT_EQ(back, fitted);

    EXPECT_TRUE(terminate());
}
