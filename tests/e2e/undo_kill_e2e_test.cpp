// Undo points under a kill and beside a second instance: a program killed
// (SIGKILL) while it makes a point leaves every point it made before
// whole, and two programs on one home keep their points apart, so closing
// one never removes the other's.
#include "driver_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <numeric>
#include <thread>
#include <vector>

namespace {

class UndoProcesses : public DriverProcessTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Prepare("800x560")); }
    // Reads the process's output until it holds text.
    static QByteArray waitFor(QProcess& p, QByteArray& out, const char* text)
    {
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(text) && clock.elapsed() < 90000 && p.state() == QProcess::Running) {
            p.waitForReadyRead(50);
            out += p.readAllStandardOutput();
        }
        return out;
    }
    void KillRound(const QProcessEnvironment& home, const QString& copy, int round, int* checked);
    // Runs the driver to its end in the given home; its standard output.
    static QString run(const QProcessEnvironment& home, const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(home);
        p.start(kDriver, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    using DriverProcessTest::run;
    static QString folderOf(const QByteArray& out)
    {
        const QRegularExpressionMatch m = QRegularExpression("^folder (.+)$", QRegularExpression::MultilineOption).match(QString::fromLocal8Bit(out));
        return m.captured(1).trimmed();
    }
    // Runs the driver until it stands ready and kills it then (SIGKILL);
    // what it printed until then, its messages on standard error included.
    QString killedRun(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(kDriver, args);
        EXPECT_TRUE(p.waitForStarted(10000));
        QByteArray out;
        waitFor(p, out, "ready");
        // A run that ended of itself (nothing recovered) has no process left.
        if (p.state() == QProcess::Running && p.processId() > 0)
            ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(out + p.readAllStandardOutput());
    }
    // The weight of the work a "recover-hold" run took back.
    static QString recovered(const QString& out)
    {
        const QRegularExpressionMatch m =
            QRegularExpression("^recovered (.+)$", QRegularExpression::MultilineOption).match(out);
        return m.captured(1).trimmed();
    }
};

// One round: start a program that makes points without end, kill it at a
// random moment past its first point, and open every point it reported made.
// Rounds of one home run one after the other, so each start also meets the
// folder the round before it left.
void UndoProcesses::KillRound(const QProcessEnvironment& home, const QString& copy, int round, int* checked)
{
    QProcess p;
    p.setProcessEnvironment(home);
    p.start(kDriver, {"undo-loop", picture});
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray out;
    ASSERT_TRUE(waitFor(p, out, "point 0").contains("point 0")) << out.toStdString();
    QThread::msleep(QRandomGenerator::global()->bounded(600));
    ::kill(pid_t(p.processId()), SIGKILL);
    ASSERT_TRUE(p.waitForFinished(10000));
    out += p.readAllStandardOutput();
    const QString folder = folderOf(out);
    ASSERT_FALSE(folder.isEmpty());

    // The points that were reported made, in the state each one holds.
    // The run's folder is copied aside: the next start removes it.
    ASSERT_EQ(QProcess::execute("cp", {"-a", folder, copy}), 0);
    // One program opens them all, one after the other: the states of
    // neighbouring points differ, so a point that restored nothing and left
    // the one before it shows the wrong weight.
    QStringList projects{"open"};
    QList<int> levels;
    QStringList weights;
    for (const QString& line : QString::fromLocal8Bit(out).split('\n')) {
        if (!line.startsWith("point "))
            continue;
        levels << line.section(' ', 1, 1).toInt();
        weights << (line.section(' ', 2, 2) == "1" ? "0.75" : "0.25");
        projects << copy + QString("/temp%1/undo.colorLumetra").arg(levels.back());
    }
    const QStringList opened = run(home, projects).split('\n').filter(QRegularExpression("^open(ed |-failed)"));
    for (qsizetype i = 0; i < levels.size(); ++i) {
        EXPECT_TRUE(opened.value(i).startsWith("opened " + weights[i] + " "))
            << "kill " << round << ", point " << levels[i] << ": " << opened.value(i).toStdString();
        ++*checked;
    }
    // Nothing half-written carries a point's name.
    for (const QString& name : QDir(copy).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.startsWith("staging-"))
            EXPECT_TRUE(QFileInfo(copy + "/" + name + "/undo.colorLumetra").isFile()) << name.toStdString();
    }
}

TEST_F(UndoProcesses, KilledWhileMakingAPointEveryEarlierPointRestores)
{
    const int kills = qEnvironmentVariableIntValue("LUMETRA_UNDO_KILLS") > 0
                        ? qEnvironmentVariableIntValue("LUMETRA_UNDO_KILLS")
                        : 20;
    // The rounds are independent: they run on as many homes at once as the
    // machine has cores for (at most four), each home's rounds in turn.
    const int homes = std::clamp(QThread::idealThreadCount(), 1, std::min(4, kills));
    std::vector<QProcessEnvironment> envs;
    for (int h = 0; h < homes; ++h) {
        const QString folder = dir.path() + QString("/home%1").arg(h);
        ASSERT_TRUE(QDir().mkpath(folder));
        QProcessEnvironment e = env;
        e.insert("HOME", folder);
        envs.push_back(e);
    }
    std::vector<int> checked(size_t(homes), 0);
    std::vector<std::thread> workers;
    for (int h = 0; h < homes; ++h)
        workers.emplace_back([&, h] {
            for (int k = h; k < kills; k += homes) {
                KillRound(envs[size_t(h)], dir.path() + QString("/run%1").arg(k), k, &checked[size_t(h)]);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        });
    for (std::thread& w : workers)
        w.join();
    std::printf("kills %d on %d homes, points restored %d\n", kills, homes,
                std::accumulate(checked.begin(), checked.end(), 0));
    // A later start removes the folders the killed runs left.
    for (int h = 0; h < homes; ++h) {
        run(envs[size_t(h)], {"open", dir.path() + "/none.colorLumetra"});
        const QStringList runs = QDir(envs[size_t(h)].value("HOME") + "/Zarod Lumetra 6 Pro/Undo")
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_TRUE(runs.isEmpty()) << runs.join(", ").toStdString();
    }
}

TEST_F(UndoProcesses, TwoInstancesOnOneHomeKeepTheirPoints)
{
    QProcess first;
    QProcess second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->start(kDriver, {"undo-hold", picture, "2"});
        ASSERT_TRUE(p->waitForStarted(10000));
    }
    QByteArray outFirst;
    QByteArray outSecond;
    ASSERT_TRUE(waitFor(first, outFirst, "ready").contains("ready")) << outFirst.toStdString();
    ASSERT_TRUE(waitFor(second, outSecond, "ready").contains("ready")) << outSecond.toStdString();
    const QString a = folderOf(outFirst);
    const QString b = folderOf(outSecond);
    ASSERT_NE(a, b);
    for (const QString& f : {a, b})
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(QFileInfo(f + QString("temp%1/undo.colorLumetra").arg(i)).isFile()) << f.toStdString() << i;

    first.write("quit\n");
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_TRUE(first.readAllStandardOutput().contains("closed"));
    EXPECT_FALSE(QFileInfo::exists(a)) << "the closed instance removed its points";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(QFileInfo(b + QString("temp%1/undo.colorLumetra").arg(i)).isFile()) << i;
    second.write("quit\n");
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_FALSE(QFileInfo::exists(b));
}

// A run killed after two points, the next start taking its newest point
// back and killed again after one more edit: the start after that offers
// the recovered point again. Once the user's next point follows it, that
// point is the one offered.
TEST_F(UndoProcesses, ARecoveredPointSurvivesTheNextCrashUntilTheUsersNextPoint)
{
    // Each run is killed once it stands ready.
    ASSERT_TRUE(killedRun({"undo-hold", picture, "2"}).contains("ready")) << "points in the states 0 and 1";
    const QString first = killedRun({"recover-hold", "0"});
    EXPECT_EQ(recovered(first).toStdString(), "0.75") << first.toStdString();
    const QString second = killedRun({"recover-hold", "0", "point"});
    EXPECT_EQ(recovered(second).toStdString(), "0.75") << "the edit made no point: the recovered one is offered again\n"
                                         << second.toStdString();
    const QString third = killedRun({"recover-hold", "1"});
    EXPECT_EQ(recovered(third).toStdString(), "0.25") << "the user's point after the recovered one\n" << third.toStdString();
}

// The newest point of a run that was cut off, taken back by the next start,
// but not copied among that start's own points (one of its files cannot be
// read: a socket stands in the point's folder). The user is told, the cut-off
// run's folder and lock stay, and the start after that offers the point
// again; once the copy succeeds, the cut-off run's folder goes.
TEST_F(UndoProcesses, ARecoveredPointThatCannotBeCopiedIsKeptAndOfferedAgain)
{
    const QString made = killedRun({"undo-hold", picture, "2"});
    ASSERT_TRUE(made.contains("ready")) << "points in the states 0 and 1\n" << made.toStdString();
    QString run = folderOf(made.toLocal8Bit());
    ASSERT_FALSE(run.isEmpty()) << made.toStdString();
    if (run.endsWith('/'))
        run.chop(1);
    const QString point = run + "/temp1";
    ASSERT_TRUE(QFileInfo(point + "/undo.colorLumetra").isFile());
    ASSERT_EQ(QProcess::execute("python3", {"-c",
                                            "import os, socket, sys; os.chdir(sys.argv[1]); "
                                            "socket.socket(socket.AF_UNIX).bind('busy')",
                                            point}),
              0)
        << "Python 3 makes the socket";

    const QString message = "message: Nicht beendete Sitzung: Der letzte Undo-Punkt der nicht beendeten Sitzung "
                            "konnte nicht übernommen werden.";
    const QString failed = killedRun({"recover-hold", "0"});
    EXPECT_EQ(recovered(failed).toStdString(), "0.75") << "the point opened\n" << failed.toStdString();
    EXPECT_TRUE(failed.contains(message)) << failed.toStdString();
    for (const QString& kept : {run + ".lock", run + "/temp0/undo.colorLumetra", point + "/undo.colorLumetra"})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();

    ASSERT_TRUE(QFile::remove(point + "/busy"));
    const QString again = killedRun({"recover-hold", "0"});
    EXPECT_EQ(recovered(again).toStdString(), "0.75") << "offered again\n" << again.toStdString();
    EXPECT_FALSE(again.contains("message: ")) << again.toStdString();
    EXPECT_FALSE(QFileInfo::exists(run)) << "taken over, the cut-off run's folder goes";
}

} // namespace
