// The undo folders that earlier runs left: only a run that was cut off (its
// lock file stayed, held by no process) is offered, its newest point; a run
// that still runs, one without a lock file and one without points are not.
// Its folder goes only with the removal that asks for cut-off runs.
#include "project/undostore.h"

#include "model_test_support.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace {

class EndedRunsTest : public ModelTest
{
protected:
    QString root() const { return Path("Undo/"); }
    // A run folder with `points` points (each a project file in "temp<n>").
    void makeRun(const QString& name, int points)
    {
        ASSERT_TRUE(QDir().mkpath(root() + name));
        for (int n = 0; n < points; ++n) {
            const QString folder = root() + name + QStringLiteral("/temp%1/").arg(n);
            ASSERT_TRUE(QDir().mkpath(folder));
            QFile project(folder + QLatin1String(CUndoStore::kProjectName));
            ASSERT_TRUE(project.open(QIODevice::WriteOnly));
        }
    }
    // The lock file a killed run leaves: as this process writes one, with the
    // number of a process that does not exist.
    void leaveDeadLock(const QString& name)
    {
        const QString path = root() + name + QStringLiteral(".lock");
        {
            QLockFile lock(path);
            ASSERT_TRUE(lock.tryLock(0));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            m_LockContent = file.readAll();
            lock.unlock();
        }
        const qsizetype end = m_LockContent.indexOf('\n');
        ASSERT_GT(end, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("999999999" + m_LockContent.mid(end));
    }
    QByteArray m_LockContent;
};

} // namespace

TEST_F(EndedRunsTest, OnlyACutOffRunWithPointsIsOfferedAndOnlyItsRemovalAsksForIt)
{
    EXPECT_TRUE(CUndoStore::NewestPointOfEndedRun(Path("")).isEmpty()) << "no undo folder at all";
    makeRun("run-11-1000", 1);
    leaveDeadLock("run-11-1000");
    makeRun("run-22-2000", 2); // cut off later: its newest point is the one
    leaveDeadLock("run-22-2000");
    makeRun("run-33-3000", 1); // still running
    QLockFile running(root() + "run-33-3000.lock");
    ASSERT_TRUE(running.tryLock(0));
    makeRun("run-44-4000", 3); // ended in order, its lock released
    makeRun("run-55-5000", 0); // cut off before its first point
    leaveDeadLock("run-55-5000");

    EXPECT_EQ(CUndoStore::NewestPointOfEndedRun(Path("")), root() + "run-22-2000/temp1/" + CUndoStore::kProjectName);
    EXPECT_TRUE(QFile::exists(root() + "run-22-2000.lock")) << "looking changes nothing";

    // Without cut-off runs only the folder without a lock goes.
    EXPECT_EQ(CUndoStore::RemoveStaleRuns(Path(""), false), 1);
    EXPECT_FALSE(QDir(root() + "run-44-4000").exists());
    EXPECT_TRUE(QDir(root() + "run-22-2000").exists());
    EXPECT_EQ(CUndoStore::RemoveStaleRuns(Path(""), true), 3);
    EXPECT_EQ(QDir(root()).entryList({"run-*"}, QDir::Dirs), QStringList{"run-33-3000"}) << "the running one stays";
    EXPECT_TRUE(CUndoStore::NewestPointOfEndedRun(Path("")).isEmpty());
}
