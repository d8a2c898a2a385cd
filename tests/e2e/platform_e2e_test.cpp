// The program as the system sees it: the libraries it needs, and what one
// start does with another that is already running.
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

// The OpenCL loader is opened at run time, so a machine without one still
// starts the program.
TEST(ProgramLibraries, TheProgramDoesNotLinkTheOpenCLLoader)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {kProgram});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    ASSERT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains("libOpenCL")) << libraries.toStdString();
}

} // namespace
