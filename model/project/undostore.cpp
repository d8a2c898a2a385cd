/*
 * Keeps the numbered undo folders of one run on disk and tidies what other runs left behind. The
 * public constructor makes the run folder and its lock file, which the object holds until
 * destruction; an attached store has no lock and only works on the paths. A new point goes through
 * BeginPoint, then the caller's writing into the staging folder, then CommitPoint, or AbandonPoint
 * when the writing fails. Points are counted up from temp0 to the first gap, so removal closes the
 * gap by renaming. NewestPointOfEndedRun has to be asked before RemoveStaleRuns, which deletes the
 * folders it looks at.
 */
#include "project/undostore.h"

#include "project/atomicfile.h"
#include "project/folderoperations.h"

#include "Helper_IniValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kUndoRoot = "Undo/";
// The lock file lies beside the run folder, not inside it, so the folder can be deleted while its
// lock is still held. The static scans cut this suffix off a lock name to get the folder name.
constexpr const char* kLockSuffix = ".lock";

QString WithSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Takes off one slash at most: "a/temp1/" becomes "a/temp1".
QString WithoutSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// Removal below the undo root only: a crafted name can wipe nothing else.
CFolderOperations FoldersBelow(const QString& root)
{
    CFolderOperations folders;
    folders.AddRemovableRoot(root);
    return folders;
}

} // namespace

CUndoStore::CUndoStore(const QString& userDataPath)
{
    const QString root = WithSlash(userDataPath) + QLatin1String(kUndoRoot);
    QDir().mkpath(root);
    // The process id keeps two runs of one moment apart, the time two runs
    // that got the same process id after a restart.
    const QString name = QStringLiteral("run-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    m_strRunFolder = root + name + QLatin1Char('/');
    m_strLockPath = root + name + QLatin1String(kLockSuffix);
    m_pLock = std::make_unique<QLockFile>(m_strLockPath);
    // Age never makes the lock stale: a run may last for days. Only the end
    // of its process does.
    m_pLock->setStaleLockTime(0);
    // Waits no time for the lock. A failure is only printed and the run goes on, with Locked()
    // returning false.
    if (!m_pLock->tryLock(0))
        std::printf("CUndoStore: cannot lock %s\n", qPrintable(m_strLockPath));
    // Made only after the lock attempt, because RemoveStaleRuns takes a run folder without a lock
    // file for an abandoned one.
    QDir().mkpath(m_strRunFolder);
}

CUndoStore::CUndoStore(SAttach, const QString& runFolder) : m_strRunFolder(WithSlash(runFolder)) {}

CUndoStore::~CUndoStore()
{
    // An attached store holds no lock and must leave the folder to its owner.
    if (!m_pLock)
        return;
    // rmdir removes only an empty folder. If points remain, the folder stays without a lock file
    // once unlock has run, and a later RemoveStaleRuns collects it even with cutOffRuns false.
    QDir().rmdir(WithoutSlash(m_strRunFolder));
    m_pLock->unlock();
}

bool CUndoStore::Locked() const
{
    return m_pLock && m_pLock->isLocked();
}

QString CUndoStore::PointFolder(int n) const
{
    return m_strRunFolder + QStringLiteral("temp%1/").arg(n);
}

QString CUndoStore::StagingFolder(int n) const
{
    return m_strRunFolder + QStringLiteral("staging-temp%1/").arg(n);
}

bool CUndoStore::BeginPoint(int n, QString& error)
{
    const QString staging = StagingFolder(n);
    const CFolderOperations folders = FoldersBelow(m_strRunFolder);
    // Leftovers of a cut-off attempt must go first, or their files would end up in the new point.
    // The first use of a number finds no folder here, so removeDir has to report success for a
    // missing one.
    if (!folders.removeDir(WithoutSlash(staging)) || !QDir().mkpath(staging)
        || !QFileInfo(WithoutSlash(staging)).isWritable()) {
        error = staging;
        return false;
    }
    return true;
}

bool CUndoStore::CommitPoint(int n, QString& error)
{
    const QString staging = WithoutSlash(StagingFolder(n));
    const QString target = WithoutSlash(PointFolder(n));
    // The project file is the mark of a complete point, and PointExists tests for the same file.
    // Whoever fills the staging folder must therefore write it before committing.
    if (!QFileInfo(staging + QLatin1Char('/') + QLatin1String(kProjectName)).isFile()) {
        error = staging;
        AbandonPoint(n);
        return false;
    }
    // What an earlier point of this number left (a point taken back whose
    // folder could not be removed) gives way first; the new point is
    // complete at this moment, so nothing of value is lost if this fails.
    const CFolderOperations folders = FoldersBelow(m_strRunFolder);
    // The target has to be gone before the rename, since QDir::rename does not replace an existing
    // folder. Both folders share one parent, so this is a plain rename without copying.
    if (!folders.removeDir(target) || !QDir().rename(staging, target)) {
        error = target;
        AbandonPoint(n);
        return false;
    }
    return true;
}

void CUndoStore::AbandonPoint(int n)
{
    FoldersBelow(m_strRunFolder).removeDir(WithoutSlash(StagingFolder(n)));
}

bool CUndoStore::AdoptPoint(int n, const QString& pointFolder, QString& error)
{
    if (!BeginPoint(n, error))
        return false;
    // Copying into the staging folder keeps a copy that breaks off from showing up as point n. A
    // source without a project file is turned down later by CommitPoint.
    if (!CFolderOperations::copyDir(WithoutSlash(pointFolder), WithoutSlash(StagingFolder(n)), true)) {
        error = pointFolder;
        AbandonPoint(n);
        return false;
    }
    return CommitPoint(n, error);
}

bool CUndoStore::PointExists(int n) const
{
    return n >= 0 && QFileInfo(PointProject(n)).isFile();
}

bool CUndoStore::RemovePoint(int n, int newest, QStringList& failures)
{
    const CFolderOperations folders = FoldersBelow(m_strRunFolder);
    const QString removed = WithoutSlash(PointFolder(n));
    std::printf("removeDir: %s\n", qPrintable(removed));
    if (!folders.removeDir(removed)) {
        // The later points keep their numbers: renaming onto a folder that
        // is still there would mix two points.
        failures << removed;
        return false;
    }
    bool ok = true;
    // Goes upwards so that each target name has just become free. With n = 1 and newest = 3, temp1
    // is deleted, then temp2 becomes temp1 and temp3 becomes temp2. With n equal to newest nothing
    // is renamed.
    for (int k = n; k < newest; ++k) {
        const QString from = WithoutSlash(PointFolder(k + 1));
        const QString to = WithoutSlash(PointFolder(k));
        if (!QDir().rename(from, to)) {
            failures << from;
            ok = false;
            break; // a gap now; the points above it stay where they are
        }
    }
    return ok;
}

int CUndoStore::CountPoints() const
{
    int n = 0;
    // With temp0, temp1 and temp3 on disk the result is 2. Only the folder is tested here; whether
    // the point opens is for PointExists to say.
    while (QFileInfo(WithoutSlash(PointFolder(n))).isDir())
        ++n;
    return n;
}

double CUndoStore::UsedBytes(int newest) const
{
    double sum = -1.0;
    for (int i = 0; i <= newest; ++i) {
        // QDirIterator passes over hidden and system entries unless asked for them. A point folder
        // that is missing simply adds nothing.
        QDirIterator it(WithoutSlash(PointFolder(i)), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            sum += double(it.fileInfo().size());
        }
    }
    return sum;
}

void CUndoStore::RemoveAllPoints(const std::function<void(int, int)>& progress)
{
    const CFolderOperations folders = FoldersBelow(m_strRunFolder);
    // The list is taken once before anything is deleted, so count stays fixed and the last
    // progress call is (count, count). Entries that are passed over are reported too.
    const QFileInfoList entries =
        QDir(m_strRunFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    const int count = int(entries.size());
    for (int i = 0; i < count; ++i) {
        const QString name = entries[i].fileName();
        if (IsUndoFolderName(name) || name.startsWith(QLatin1String("staging-temp"))) {
            std::printf("removeDir: %s\n", qPrintable(entries[i].filePath()));
            folders.removeDir(entries[i].filePath());
        }
        if (progress)
            progress(i + 1, count);
    }
}

int CUndoStore::RemoveStaleRuns(const QString& userDataPath, bool cutOffRuns)
{
    const QString root = WithSlash(userDataPath) + QLatin1String(kUndoRoot);
    const CFolderOperations folders = FoldersBelow(root);
    int removed = 0;
    const QStringList locks = cutOffRuns ? QDir(root).entryList({QStringLiteral("run-*") + QLatin1String(kLockSuffix)},
                                                                QDir::Files)
                                         : QStringList();
    // The lock is held while the folder is deleted, and unlock then removes the lock file. A
    // folder that could not be deleted is thereby left without one and is tried again in the
    // second loop.
    for (const QString& lockName : locks) {
        const QString lockPath = root + lockName;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        // Succeeds only for a lock whose process has ended (QLockFile then
        // removes the stale file itself) or that nobody holds.
        if (!lock.tryLock(0))
            continue;
        const QString folder = root + lockName.chopped(int(qstrlen(kLockSuffix)));
        std::printf("removeDir: %s\n", qPrintable(folder));
        if (folders.removeDir(folder))
            ++removed;
        lock.unlock();
    }
    // Run folders whose lock file is gone altogether.
    const QStringList runs = QDir(root).entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& run : runs) {
        // With cutOffRuns false no lock was looked at above, and this test leaves every run with a
        // lock file alone.
        if (QFileInfo::exists(root + run + QLatin1String(kLockSuffix)))
            continue;
        std::printf("removeDir: %s\n", qPrintable(root + run));
        if (folders.removeDir(root + run))
            ++removed;
    }
    return removed;
}

QString CUndoStore::NewestPointOfEndedRun(const QString& userDataPath)
{
    const QString root = WithSlash(userDataPath) + QLatin1String(kUndoRoot);
    QString newest;
    qint64 newestTime = -1;
    const QStringList locks = QDir(root).entryList({QStringLiteral("run-*") + QLatin1String(kLockSuffix)}, QDir::Files);
    for (const QString& lockName : locks) {
        const QString run = lockName.chopped(int(qstrlen(kLockSuffix)));
        // "run-<pid>-<milliseconds>": the start time orders the runs.
        bool timeOk = false;
        // "run-4711-1700000000000" splits at the dashes into parts 0 to 2, and part 2 is the time.
        // A name without a readable number there is skipped.
        const qint64 time = run.section(QLatin1Char('-'), 2, 2).toLongLong(&timeOk);
        if (!timeOk || time <= newestTime)
            continue;
        // Whether the lock is held is asked of a copy, so that the run's own
        // lock file stays as it is for the removal that follows the offer.
        const QString probe = root + QStringLiteral("probe-") + lockName;
        QFile::remove(probe);
        if (!QFile::copy(root + lockName, probe))
            continue;
        bool ended = false;
        {
            QLockFile lock(probe);
            lock.setStaleLockTime(0);
            ended = lock.tryLock(0);
            if (ended)
                lock.unlock();
        }
        QFile::remove(probe);
        if (!ended)
            continue;
        const CUndoStore points(SAttach{}, root + run);
        const int count = points.CountPoints();
        // A run without a usable last point leaves newestTime unchanged, so an older run can still
        // be chosen.
        if (count < 1 || !points.PointExists(count - 1))
            continue;
        newest = points.PointProject(count - 1);
        newestTime = time;
    }
    return newest;
}

bool CUndoStore::IsUndoFolderName(const QString& name)
{
    // Accepts "temp0" and "temp12", but not "temp" or "staging-temp1".
    static const QRegularExpression pattern(QStringLiteral(R"(^temp[0-9]+$)"));
    return pattern.match(name).hasMatch();
}

int CUndoStore::MaxPointsForChoice(int index)
{
    static constexpr int kMax[] = {1, 5, 10, 20, 50, 134217727};
    // Index 3 gives 20; an index outside the table falls back to the smallest limit, 1.
    return index >= 0 && index < 6 ? kMax[index] : 1;
}

int CUndoStore::AutoDeleteAmount(int newest, double usedGB, double freeGB, int maxCount, double minFreeGB)
{
    // Without positive figures no clean-up is due, which also keeps the division below away from
    // zero.
    if (usedGB <= 0.0 || freeGB <= 0.0)
        return -1;
    if (freeGB >= minFreeGB && newest < maxCount)
        return -1;
    // A single remaining point is not offered for deletion.
    if (newest <= 0)
        return -1;
    // Leaves maxCount points: newest = 12 with maxCount = 10 gives 3, after which the newest index
    // is 9.
    const int excess = newest >= maxCount ? newest - maxCount + 1 : 0;
    int space = 0;
    // Reckons with the average size of a point. With newest = 4 and 10 GB used, a point takes 2
    // GB; 1 GB free against a minimum of 5 GB gives 4 / 2 = 2 points. The fraction is cut off.
    if (freeGB < minFreeGB)
        space = int((minFreeGB - freeGB) / (usedGB / double(newest + 1)));
    return std::max(excess, space);
}

QByteArray CUndoStore::ReadThumbnail(const QString& path)
{
    QByteArray data;
    QFile file(path);
    // Reads 115200 bytes at most, so a longer file is cut. A file of 100000 bytes gets 15200 zeros
    // below.
    if (file.open(QIODevice::ReadOnly))
        data = file.read(kThumbnailBytes);
    if (data.size() < kThumbnailBytes)
        data.append(QByteArray(kThumbnailBytes - data.size(), '\0'));
    return data;
}

bool CUndoStore::WriteFileAtomically(const QString& path, const QByteArray& data)
{
    return AtomicFile::Write(path, data);
}

bool CUndoStore::WriteIniValueAtomically(const QString& path, const QString& key, const QVariant& value)
{
    return AtomicFile::WriteIni(path, [&](QSettings& s) { s.setValue(key, value); }, true);
}

QVariant CUndoStore::ReadIniValue(const QString& path, const QString& key)
{
    // Checked before QSettings is made, because QSettings would decode the values itself. A
    // refused file gives an invalid QVariant, as a missing key does.
    if (!Helper::IniFileValuesAreBounded(path))
        return {};
    return QSettings(path, QSettings::IniFormat).value(key);
}
