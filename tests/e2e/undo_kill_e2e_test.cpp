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

#include <csignal>
#include <cstdio>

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
    static QString folderOf(const QByteArray& out)
    {
        const QRegularExpressionMatch m = QRegularExpression("^folder (.+)$", QRegularExpression::MultilineOption).match(QString::fromLocal8Bit(out));
        return m.captured(1).trimmed();
    }
};

TEST_F(UndoProcesses, KilledWhileMakingAPointEveryEarlierPointRestores)
{
    const int kills = qEnvironmentVariableIntValue("LUMETRA_UNDO_KILLS") > 0
                        ? qEnvironmentVariableIntValue("LUMETRA_UNDO_KILLS")
                        : 20;
    int checked = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess p;
        p.setProcessEnvironment(env);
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
        const QString copy = dir.path() + QString("/run%1").arg(k);
        ASSERT_EQ(QProcess::execute("cp", {"-a", folder, copy}), 0);
        const QStringList lines = QString::fromLocal8Bit(out).split('\n');
        for (const QString& line : lines) {
            if (!line.startsWith("point "))
                continue;
            const int level = line.section(' ', 1, 1).toInt();
            const QString weight = line.section(' ', 2, 2) == "1" ? "0.75" : "0.25";
            const QString opened = run({"open", copy + QString("/temp%1/undo.colorLumetra").arg(level)});
            EXPECT_TRUE(opened.contains("opened " + weight)) << "kill " << k << ", point " << level << ": "
                                                              << opened.toStdString();
            ++checked;
        }
        // Nothing half-written carries a point's name.
        for (const QString& name : QDir(copy).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!name.startsWith("staging-"))
                EXPECT_TRUE(QFileInfo(copy + "/" + name + "/undo.colorLumetra").isFile()) << name.toStdString();
    }
    std::printf("kills %d, points restored %d\n", kills, checked);
    // A later start removes the folders the killed runs left.
    run({"open", dir.path() + "/none.colorLumetra"});
    const QStringList runs = QDir(dir.path() + "/home/Zarod Lumetra 6 Pro/Undo").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_TRUE(runs.isEmpty()) << runs.join(", ").toStdString();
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

} // namespace
