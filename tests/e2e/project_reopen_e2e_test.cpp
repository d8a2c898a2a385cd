// On a real X display (Xvfb): open a photo, choose and apply a preset chain,
// save the project, quit; start again, open the project: the same picture
// shows. Both runs are the main window driven through its own commands
// (lumetra-project-driver), each writing the preview's pixels to a file.
#include "driver_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

TEST(ProjectReopen, UnderXvfbTheReopenedProjectShowsTheSamePicture)
{
    // An X server of the test's own on a display it picks itself.
    const QString withXvfb = QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/support/with-xvfb");
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is missing (package xvfb, scripts/install-deps.sh)";
    ASSERT_TRUE(QFile::exists(kDriver));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.path() + "/home");
    const QString photo = dir.path() + "/photo.tif";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "900x600", "plasma:fractal", "-depth", "16", photo}), 0)
        << "ImageMagick convert is needed";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path() + "/home");
    env.insert("LUMETRA_FORCE_CPU", "1");
    env.remove("QT_QPA_PLATFORM"); // the X display of Xvfb, not the offscreen platform
    auto run = [&](const QStringList& args, QString* output) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(withXvfb, QStringList{kDriver} + args);
        EXPECT_TRUE(p.waitForFinished(120000));
        *output = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };

    const QString project = dir.path() + "/Reopen.colorLumetra";
    const QString before = dir.path() + "/before.png";
    const QString after = dir.path() + "/after.png";
    QString saved, opened;
    ASSERT_EQ(run({"chain-save", photo, project, before}, &saved), 0) << saved.toStdString();
    ASSERT_EQ(run({"open-dump", project, after}, &opened), 0) << opened.toStdString();

    // The same chain is applied again: the preset chosen before the save.
    const QString chain = saved.section("saved chain ", 1).section('\n', 0, 0);
    ASSERT_FALSE(chain.isEmpty()) << saved.toStdString();
    EXPECT_TRUE(opened.contains("opened chain " + chain)) << opened.toStdString();

    const QImage a(before), b(after);
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // The project stores the picture in the packed form the program always
    // uses, which rounds 8 x 8 blocks a little; on screen that is at most a
    // few steps of 255 here and there, never a different picture.
    double squared = 0.0;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                squared += double(d) * d;
                largest = std::max(largest, std::abs(d));
            }
        }
    const double rms = std::sqrt(squared / (3.0 * a.width() * a.height()));
    std::printf("reopened picture: rms difference %.4f, largest %d of 255\n", rms, largest);
    EXPECT_LT(rms, 1.0) << "largest difference " << largest;
    EXPECT_LE(largest, 8);
}
