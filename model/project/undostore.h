// The folders of the undo points of one run of the program.
//
// Every run keeps its points in a folder of its own below "Undo/" of the
// per-user data folder, held by a lock file beside it: two instances on one
// home never write into or delete each other's points, and a run that
// crashed leaves a stale lock by which the next start finds and removes its
// folder. Inside the run folder the points keep their names "temp0",
// "temp1", ... (oldest first, no gaps).
//
// A point is written into a staging folder first and renamed into place
// only once it is complete, so a save that fails or is killed never leaves
// a half-written point under a point's name, and never touches an earlier
// point.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QLockFile;

class CUndoStore
{
public:
    // Raw timeline thumbnail: 160 x 120 pixels of three 16-bit channels.
    static constexpr int kThumbnailWidth = 160;
    static constexpr int kThumbnailHeight = 120;
    static constexpr int kThumbnailBytes = kThumbnailWidth * kThumbnailHeight * 6;
    static constexpr const char* kProjectName = "undo.colorLumetra";

    // userDataPath: the per-user data folder, with or without trailing "/".
    // Creates and locks this run's folder; without a lock (read-only home)
    // the store works on a folder it could not lock and says so in Locked().
    explicit CUndoStore(const QString& userDataPath);
    // Works on an existing run folder (with or without trailing "/") that
    // another object owns: no lock is taken and nothing is removed at the end.
    struct SAttach
    {
    };
    CUndoStore(SAttach, const QString& runFolder);
    // Releases the lock; the run folder goes when it is empty.
    ~CUndoStore();
    CUndoStore(const CUndoStore&) = delete;
    CUndoStore& operator=(const CUndoStore&) = delete;

    bool Locked() const;
    // This run's folder, with a trailing "/".
    const QString& RunFolder() const { return m_strRunFolder; }
    // The folder of point n, with a trailing "/".
    QString PointFolder(int n) const;
    QString PointProject(int n) const { return PointFolder(n) + QLatin1String(kProjectName); }
    // The folder a new point n is written into before it is renamed into
    // place, with a trailing "/".
    QString StagingFolder(int n) const;

    // An empty staging folder for point n; false (and error) when it cannot
    // be made.
    bool BeginPoint(int n, QString& error);
    // Checks the staged point (its project file is there) and renames it
    // into place, replacing whatever an earlier point of that number left.
    // False leaves every existing point as it was and removes the staging.
    bool CommitPoint(int n, QString& error);
    void AbandonPoint(int n);
    // Point n becomes a copy of another run's point folder (staged and
    // renamed into place like a new point); false leaves every existing
    // point as it was.
    bool AdoptPoint(int n, const QString& pointFolder, QString& error);

    // A point can be opened: its folder and project file are there.
    bool PointExists(int n) const;
    // Removes point n and renames the later points down by one (n+1 -> n,
    // ...). Every failed step is listed in failures; true when none failed.
    bool RemovePoint(int n, int newest, QStringList& failures);
    // The number of points on disk: temp0, temp1, ... up to the first gap.
    int CountPoints() const;
    // Bytes of all files of points 0..newest; -1 when there is no file.
    double UsedBytes(int newest) const;
    // Removes every point folder of this run; progress(i, count) after each
    // entry looked at.
    void RemoveAllPoints(const std::function<void(int, int)>& progress = {});

    // Removes the run folders of runs whose program ended without closing:
    // those that left no lock file, and with cutOffRuns also those whose lock
    // file stayed behind held by no process; returns how many were removed.
    static int RemoveStaleRuns(const QString& userDataPath, bool cutOffRuns = true);
    // The project of the newest point of the newest run that was cut off
    // (killed, or the machine went down: its lock file stayed behind, held
    // by no process); empty when no such run left a point that opens.
    // Looks only: nothing is locked, moved or removed.
    static QString NewestPointOfEndedRun(const QString& userDataPath);

    // "temp" followed by decimal digits only.
    static bool IsUndoFolderName(const QString& name);
    // The maximum number of points for the choice "maximale Undo-Stufen".
    static int MaxPointsForChoice(int index);
    // How many of the oldest points the clean-up deletes: newest the newest
    // point's index, used and free GB; -1 when none is due.
    static int AutoDeleteAmount(int newest, double usedGB, double freeGB, int maxCount, double minFreeGB);
    // Reads a raw thumbnail; a short or missing file is filled up with zeros,
    // so the result always has kThumbnailBytes bytes.
    static QByteArray ReadThumbnail(const QString& path);
    // Writes a file atomically (staging + rename); false leaves the old one.
    static bool WriteFileAtomically(const QString& path, const QByteArray& data);
    // Writes key=value into an INI file through a staging file.
    static bool WriteIniValueAtomically(const QString& path, const QString& key, const QVariant& value);
    // The value of key in an INI file; nothing from a file with a value
    // whose decoding would ask for far more than the file holds.
    static QVariant ReadIniValue(const QString& path, const QString& key);

private:
    QString m_strRunFolder;
    QString m_strLockPath;
    std::unique_ptr<QLockFile> m_pLock;
};
