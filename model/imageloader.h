// The parallel image loader: one thread per file, at most the ideal thread
// count at once, results in queue order. Also checks files without loading
// them. A short-lived object on the caller's stack.
#pragma once

#include "imagefileaccess.h"
#include "modelsettings.h"

#include <QString>
#include <QThread>
#include <QVector>

struct FIBITMAP;

class CLoadThread : public QThread
{
public:
    // The marker result of a check-only thread for a readable image: not a
    // bitmap, never unloaded.
    static FIBITMAP* const kReadableMarker;

    // The options are copied: the thread reads nothing of the process-wide
    // settings while it runs.
    CLoadThread(const QString& path, bool load, const SRawLoadingOptions& options = ModelSettings().m_Raw);

    QString m_strPath;
    bool m_bLoad;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fLuminance = -1.0f;
    // Why the file gave no bitmap (a check finds all but damage).
    CImageFileAccess::ELoadProblem m_eProblem = CImageFileAccess::ELoadProblem::None;
    // Whether the problem goes to the progress window (set by the loader).
    bool m_bReportProblem = true;

    // What is wrong with a file, as the user reads it after the file's name
    // (joined as the language writes a colon).
    static QString ProblemText(CImageFileAccess::ELoadProblem problem);

protected:
    void run() override;

private:
    SRawLoadingOptions m_Options;
};

class CImageLoader
{
public:
    CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;
    // Destroys the threads; bitmaps are not unloaded (they are the caller's).
    ~CImageLoader();

    void Enqueue(const QString& path, bool load);
    // Runs every queued thread, collects the results and destroys the threads.
    void Load();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar() const;
    void DestroyThreads();

    // Load threads started at once; not positive means no limit.
    int m_iThreadCount;
    // Off for a caller that names the refused files itself, in one message.
    bool m_bReportProblems = true;
    QVector<CLoadThread*> m_vecThreads;
    QVector<FIBITMAP*> m_vecBitmaps;
    QVector<float> m_vecLuminances;
    QVector<CImageFileAccess::ELoadProblem> m_vecProblems;
};
