/*
 * Loads or checks a queue of picture files in parallel, in batches, and returns the results in
 * queue order. Enqueue creates one thread object per file without starting it; Load starts a
 * batch, waits for all of it, and repeats until nothing is left. Each thread writes its bitmap,
 * luminance and problem into its own fields, which Load copies into three parallel vectors before
 * it destroys the threads. Progress and refused files are reported to progress category 1, which
 * Load opens before any thread starts.
 */
#include "imageloader.h"

#include "exposure.h"
#include "imagefileaccess.h"
#include "modelprogress.h"
#include "tsanhandover.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <QFile>

#include <cstdio>

// Address 1 is non-null, so a null test tells readable from refused files for checks as it does
// for loads. It must never be dereferenced.
FIBITMAP* const CLoadThread::kReadableMarker = reinterpret_cast<FIBITMAP*>(1);

CLoadThread::CLoadThread(const QString& path, bool load, const SRawLoadingOptions& options)
    : m_strPath(path), m_bLoad(load), m_Options(options)
{
}

// Runs on the worker thread and leaves its outcome in the object's fields. A check never touches
// m_fLuminance, which stays at -1.
void CLoadThread::run()
{
    const QByteArray local = QFile::encodeName(m_strPath);
    const bool trace = MP_UI_GetShowExecuteKernelOutput() != 0;
    const double start = MP_UI_GetActualTime();
    if (m_bLoad) {
        // The same detection, flags and preview measurement as every other
        // load; the measurement converts without touching the engine's
        // settings.
        m_pBitmap = CImageFileAccess::LoadPicture(m_strPath, &m_fLuminance, m_Options, &m_eProblem);
    } else {
        // A check reads no more than the header: a file that is no picture,
        // or one too large to work on, is refused before any pixel is
        // decoded.
        m_eProblem = CImageFileAccess::CheckImageFile(m_strPath);
        if (m_eProblem == CImageFileAccess::ELoadProblem::None)
            m_pBitmap = kReadableMarker;
    }
    if (m_eProblem != CImageFileAccess::ELoadProblem::None && m_bReportProblem)
        ModelProgress::AddMessage(1, 2,
                                  ModelProgress::Tr("CLoadThread", "%1: %2")
                                      .arg(CExposure::ExtractFileName(QString::fromLocal8Bit(local)),
                                           ProblemText(m_eProblem)));
    if (trace && m_bLoad) {
        // The initial -1 means that no luminance was measured; only the time line is printed then.
        if (m_fLuminance >= 0.0f)
            std::printf("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_UI_CalcTimeDifference(start),
                        local.constData(), m_fLuminance);
        std::printf("%8.2f ms       Load: %s\n", MP_UI_CalcTimeDifference(start), local.constData());
    }
    // The loader reads the results after QThread::wait.
    TsanHandOver(this);
}

QString CLoadThread::ProblemText(CImageFileAccess::ELoadProblem problem)
{
    // Without a default label, a compiler that checks switches can point out an enumerator added
    // later.
    switch (problem) {
    case CImageFileAccess::ELoadProblem::NotAFile:
        return ModelProgress::Tr("CLoadThread", "Die Datei existiert nicht oder ist keine Datei");
    case CImageFileAccess::ELoadProblem::Folder:
        return ModelProgress::Tr("CLoadThread", "Das ist ein Ordner, keine Bilddatei");
    case CImageFileAccess::ELoadProblem::Unreadable:
        return ModelProgress::Tr("CLoadThread", "Die Datei kann nicht gelesen werden (keine Leseberechtigung)");
    case CImageFileAccess::ELoadProblem::TooLarge:
        return ModelProgress::Tr("CLoadThread",
                                 "Das Bild ist größer, als das Programm bearbeiten kann (höchstens %1 Megapixel)")
            .arg(CImageFileAccess::MaximumMegapixelsText());
    case CImageFileAccess::ELoadProblem::Damaged:
        return ModelProgress::Tr("CLoadThread", "Die Datei ist beschädigt");
    case CImageFileAccess::ELoadProblem::TooSmall:
        return ModelProgress::Tr("CLoadThread", "Die Auflösung des Bildes ist zu gering");
    case CImageFileAccess::ELoadProblem::None:
    case CImageFileAccess::ELoadProblem::NotAPicture:
        break;
    }
    return ModelProgress::Tr("CLoadThread", "Datei ist kein Bild");
}

CImageLoader::CImageLoader() : m_iThreadCount(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecLuminances.clear();
    m_vecProblems.clear();
}

// The raw options are the constructor's default argument, so they are read here, on the calling
// thread, once for each queued file.
void CImageLoader::Enqueue(const QString& path, bool load) { m_vecThreads.append(new CLoadThread(path, load)); }

void CImageLoader::Load()
{
    ModelProgress::OpenCategory(1);
    ModelProgress::AddMessage(1, 0, ModelProgress::Tr("CImageLoader", "Ladevorgang"));
    ModelProgress::SetWindowTitle("Bilder laden");
    for (;;) {
        // Results are gathered only when every thread is done, so entry i of each vector belongs
        // to the i-th queued file, whichever finished first. They are appended: a second Load adds
        // to the earlier results.
        if (AllFinished()) {
            for (CLoadThread* thread : std::as_const(m_vecThreads)) {
                TsanTakeOver(thread);
                m_vecBitmaps.append(thread ? thread->m_pBitmap : nullptr);
                m_vecLuminances.append(thread ? thread->m_fLuminance : -1.0f);
                m_vecProblems.append(thread ? thread->m_eProblem : CImageFileAccess::ELoadProblem::NotAFile);
            }
            DestroyThreads();
            return;
        }
        int started = 0;
        for (CLoadThread* thread : std::as_const(m_vecThreads)) {
            if (!thread || thread->isRunning() || thread->isFinished())
                continue;
            const QString name = CExposure::ExtractFileName(thread->m_strPath);
            // The macro only marks the literals for the translation tools; the lookup happens in
            // the inner Tr call below.
            const char* text = thread->m_bLoad ? QT_TRANSLATE_NOOP("CImageLoader", "Lade Bild")
                                               : QT_TRANSLATE_NOOP("CImageLoader", "Prüfe Datei");
            ModelProgress::AddMessage(
                1, 0, ModelProgress::Tr("CImageLoader", "%1: %2").arg(ModelProgress::Tr("CImageLoader", text), name));
            // Must be set before start, because run reads it on the worker thread.
            thread->m_bReportProblem = m_bReportProblems;
            thread->start(QThread::InheritPriority);
            // With a limit of 4, ten files start as 4, 4 and 2 in three passes; a fourth pass
            // collects. With a limit of 0 or less, the first pass starts all.
            if (m_iThreadCount > 0 && ++started >= m_iThreadCount)
                break;
        }
        // The next batch waits for the slowest file of this one. A thread that has already
        // finished is skipped here, but the next progress update counts it.
        for (CLoadThread* thread : std::as_const(m_vecThreads)) {
            if (thread && thread->isRunning()) {
                thread->wait();
                UpdateProgressBar();
            }
        }
    }
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->isRunning() && !thread->isFinished())
            return true;
    return false;
}

// An empty queue counts as finished, so Load then returns on its first pass with no results.
bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->isFinished())
            return false;
    return true;
}

void CImageLoader::UpdateProgressBar() const
{
    // Avoids a division by zero below; three of four threads done gives 0.75.
    if (m_vecThreads.isEmpty())
        return;
    int done = 0;
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread || thread->isFinished())
            ++done;
    ModelProgress::SetProgress(1, static_cast<float>(done) / static_cast<float>(m_vecThreads.size()));
}

// No thread may still be running here, as Qt does not allow a running QThread to be deleted.
// Threads that were queued but never started can be.
void CImageLoader::DestroyThreads()
{
    for (CLoadThread*& thread : m_vecThreads) {
        delete thread;
        thread = nullptr;
    }
    m_vecThreads.clear();
}
