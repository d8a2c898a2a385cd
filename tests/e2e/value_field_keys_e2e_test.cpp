// The program's keys from a value field, on an X server: there the line
// editor of a field claims Ctrl+U (clear the line) and Ctrl+E (to its end)
// for itself, as the X11 key scheme has it; the offscreen platform the app
// tests run on does not. So the app test of the main window runs here once
// more, with the platform plug-in a user's desktop uses.
#include "xvfb_test_support.h"

#include <QFile>
#include <QProcess>

using TestSupport::XvfbRun;

TEST_F(XvfbRun, TheProgramsKeysWorkFromAValueFieldOnAnXServer)
{
    const QString tests = QStringLiteral(LUMETRA_BUILD_DIR "/bin/test_app");
    if (!QFile::exists(tests))
        GTEST_SKIP() << "the app tests are not built";
    QProcess run;
    QProcessEnvironment environment = env;
    environment.insert("LUMETRA_FORCE_CPU", "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(tests, {"--gtest_filter=ShortcutTest.TheProgramsKeysWorkFromAValueField"});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray out = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << out.right(3000).toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test.")) << out.right(3000).toStdString();
}
