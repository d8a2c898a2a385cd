// A program killed (SIGKILL) while it saves a project over an older one: the
// project that opens afterwards is the old one or the new one, whole, and
// never a mix of the two or nothing. The program is the main window driven
// through its own save command (lumetra-project-driver), on a picture large
// enough that a save takes a while.
#include "driver_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>

namespace {

class ProjectKill : public DriverProcessTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Prepare("1000x700"));
        project = dir.path() + "/Kill.colorLumetra";
    }
    static QString line(const QString& output, const QString& prefix)
    {
        for (const QString& l : output.split('\n'))
            if (l.startsWith(prefix))
                return l.trimmed();
        return QString();
    }
    QString openedState()
    {
        int code = -1;
        const QString out = run({"open", project}, &code);
        return code == 0 ? line(out, "opened") : QStringLiteral("failed: ") + line(out, "open-failed");
    }
    bool leftovers() const
    {
        return QFile::exists(project + ".new") || QDir(dir.path() + "/Kill.colordata.new").exists()
            || QDir(dir.path() + "/Kill.colordata.old").exists();
    }

    QString project;
};

} // namespace

TEST_F(ProjectKill, KilledDuringASaveTheOldOrTheNewProjectOpens)
{
    // What a whole project of either state opens as.
    const QString state1 = (run({"save", picture, project, "1"}), openedState());
    const QString state0 = (run({"save", picture, project, "0"}), openedState());
    ASSERT_TRUE(state0.startsWith("opened 0.25")) << state0.toStdString();
    ASSERT_TRUE(state1.startsWith("opened 0.75")) << state1.toStdString();
    ASSERT_NE(state0.section(' ', 2), state1.section(' ', 2)) << "the states differ in the picture too";

    const int kills = qEnvironmentVariableIntValue("LUMETRA_PROJECT_KILLS") > 0
                        ? qEnvironmentVariableIntValue("LUMETRA_PROJECT_KILLS")
                        : 3;
    int openedOld = 0, openedNew = 0, midSave = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kDriver, {"save-loop", picture, project});
        ASSERT_TRUE(p.waitForStarted(10000));
        // The first save of the loop has completed once it says so; the kill
        // then strikes at a random moment of the following ones.
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains("saved ") && clock.elapsed() < 60000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(50);
            out += p.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("saved ")) << out.toStdString();
        QThread::msleep(QRandomGenerator::global()->bounded(700));
        out += p.readAllStandardOutput();
        ::kill(pid_t(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(10000));
        out += p.readAllStandardOutput();
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);

        // The state of the last completed save is the old project; the save
        // that was running would have written the other one.
        const int lastSaved = out.lastIndexOf("saved ");
        const int oldState = out.at(lastSaved + 6) - '0';
        midSave += leftovers() ? 1 : 0;
        const QString opened = openedState();
        const QString& oldProject = oldState ? state1 : state0;
        const QString& newProject = oldState ? state0 : state1;
        ASSERT_TRUE(opened == oldProject || opened == newProject)
            << "kill " << k << ": opened \"" << opened.toStdString() << "\", expected \"" << oldProject.toStdString()
            << "\" or \"" << newProject.toStdString() << "\"";
        (opened == oldProject ? openedOld : openedNew) += 1;
        EXPECT_FALSE(leftovers()) << "the open finished or undid the cut-short save";
    }
    std::printf("kills %d, old opened %d, new opened %d, struck mid-save %d\n", kills, openedOld, openedNew,
                midSave);
}
