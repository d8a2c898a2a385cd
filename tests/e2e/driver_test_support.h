// Tests that drive the main window through its own commands
// (lumetra-project-driver) in separate processes: a home of their own, the
// offscreen platform, the CPU, and a 16-bit photo made by ImageMagick.
#pragma once

#include "gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

inline const QString kDriver = QStringLiteral(LUMETRA_BUILD_DIR "/bin/lumetra-project-driver");

class DriverProcessTest : public ::testing::Test
{
protected:
    // Call from SetUp with ASSERT_NO_FATAL_FAILURE; size as ImageMagick's
    // "-size", e.g. "800x560".
    void Prepare(const char* size)
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(kDriver)) << kDriver.toStdString();
        QDir().mkpath(dir.path() + "/home");
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path() + "/home");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMETRA_FORCE_CPU", "1");
        picture = dir.path() + "/photo.tif";
        ASSERT_EQ(QProcess::execute("convert", {"-size", size, "plasma:fractal", "-depth", "16", picture}), 0)
            << "ImageMagick convert is needed";
    }

    // Runs the driver to its end; its standard output.
    QString run(const QStringList& args, int* exitCode = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kDriver, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
    QProcessEnvironment env;
    QString picture;
};
