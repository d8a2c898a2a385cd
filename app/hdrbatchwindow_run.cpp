// The batch run: every checked series loaded at full size, processed through
// the chosen preset or fused into a 32-bit picture, and saved under a free
// name; and the resort run, which copies and renames the series' files.
#include "hdrbatchwindow.h"

#include "batchrules.h"
#include "hdrbatchexposurewidget.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"
#include "tsanhandover.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>


namespace {

// Carries out a batch in two ways. For processing, the window copies its settings and series into
// a run object, and a worker thread goes through the jobs from last to first, reporting by queued
// signals and the progress log. The resort path has no worker: it works on the calling thread and
// calls the end handler itself. Both paths finish in batchProcessFinished, which clears the two
// thread pointers that mark a run as under way. The worker reads the cancel flag before the first
// series and after each job, not inside ProcessSeries.
constexpr unsigned int kRunCategory = 11;

void runMessage(const QString& text, unsigned int level)
{
    HDRProgressThread::AddMessage(kRunCategory, text, level);
}

// Uses the window's translation context, so the worker class finds the same translated texts as
// tr() in the window.
QString trRun(const char* text)
{
    return QCoreApplication::translate("HDRBatchWindow", text);
}

// The live preview flag, switched to full size for one series and back.
struct SFullSizeScope
{
    SFullSizeScope()
        : m_bSaved(ModelSettings().m_bPreviewMode)
    {
        ModelSettings().m_bPreviewMode = false;
    }
    ~SFullSizeScope() { ModelSettings().m_bPreviewMode = m_bSaved; }
    bool m_bSaved;
};

} // namespace

// The thread has no Qt parent; batchProcessFinished deletes it.
HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow* window)
    : QThread(nullptr)
    , m_pBatchWindow(window)
{
}

HDRBatchProcessThread::~HDRBatchProcessThread() = default;

// ---------------------------------------------------------------- start

void HDRBatchWindow::startClicked()
{
    // After the dialog only the folder is tested again, not the number of series, because the
    // loading test further down decides whether the run can begin at once.
    if (m_strSourceFolder.isEmpty() || getNumVisibleBatchExposures() == 0) {
        selectSource();
        if (m_strSourceFolder.isEmpty())
            return;
    }
    QFileInfo target(m_pTargetLineEdit->text());
    // A relative path would depend on the working directory, so only an absolute, existing folder
    // counts. The test is repeated after the dialog, which may leave the field unchanged.
    if (m_pTargetLineEdit->text().isEmpty() || target.isRelative() || !target.isDir()) {
        selectTarget();
        target = QFileInfo(m_pTargetLineEdit->text());
        if (m_pTargetLineEdit->text().isEmpty() || target.isRelative() || !target.isDir())
            return;
    }
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    // A resort run has no process thread, so the progress pointer has to be tested as well.
    if (m_pProcessThread || m_pProgressThread)
        return; // a run is already under way
    // Set before the loading test: when series are still loading, this call returns without
    // starting, and the flag keeps the request.
    m_bStartRequested = true;
    if (m_bLoading || !m_bPreviewsReady) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

// Copies the widgets' state on the calling thread, so the worker need not read widgets that the
// user may change meanwhile. The caller owns the result until startBatchProcess releases it into
// m_pProcessThread.
std::unique_ptr<HDRBatchProcessThread> HDRBatchWindow::CreateRun()
{
    auto run = std::make_unique<HDRBatchProcessThread>(this);
    run->m_bHDR = m_iHDRMode != 0;
    run->m_strTarget = m_pTargetLineEdit->text();
    run->m_strExtension = m_pTargetFormatComboBox->currentData().toString();
    // The dock gets only a raw pointer and no length, so the table must have its full size
    // beforehand. Without a dock the zeros stay.
    run->m_vecParameters.assign(static_cast<size_t>(MP_MAX_PARAMETER) * MP_MAX_PARAMETERSETS, 0.0f);
    if (m_pHDROperatorDock) {
        run->m_strKernel = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(run->m_vecParameters.data());
        if (m_pHDROperatorDock->m_pSigmoidSlider)
            run->m_fSigmoid = m_pHDROperatorDock->m_pSigmoidSlider->GetValueF();
    }
    // An index past the last preset, a missing tile or a tile without processing leaves m_pChain
    // null. ProcessSeries then reports a missing preset for each series it has loaded.
    if (!run->m_bHDR && m_pPresetsDock && static_cast<int>(s_uiCurrentPPPresetIdx) < m_pPresetsDock->PresetCount())
        if (HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(s_uiCurrentPPPresetIdx))
            if (tile->m_pPostProcessing)
                run->m_pChain = std::make_unique<CPostProcessing>(*tile->m_pPostProcessing);
    if (g_pHDRMainWindow)
        run->m_WriterOptions = g_pHDRMainWindow->ImageWriterOptionsSnapshot();
    run->m_Settings = ModelSettings();
    // Null and unchecked entries get a job too, so that a job's index equals its position in the
    // window's list; the worker sends that index back.
    for (int k = 0; k < m_vecBatchExposures.size(); ++k) {
        SBatchRunJob job;
        job.m_uiIndex = static_cast<quint32>(k);
        if (HDRBatchExposureWidget* w = m_vecBatchExposures[k]) {
            job.m_bChecked = w->isChecked() && !w->isHidden();
            job.m_strTitle = w->title();
            job.m_vecFiles = w->m_vecFilePaths;
        }
        run->m_vecJobs.append(job);
    }
    return run;
}

// Must not be called during a run, because it overwrites the thread pointers and resets the
// counters.
void HDRBatchWindow::startBatchProcess()
{
    m_iSavedCount = 0;
    m_iFailedCount = 0;
    m_iSkippedCount = 0;
    m_bRunFailed = false;
    m_pProgressThread = new HDRProgressThread(1, 0);
    m_bCancelRequested = false;
    HDRProgressThread::OpenCategory(kRunCategory, true);
    runMessage(tr("Progress Stapelverarbeitung starten"), 1);
    // The files of the folder that gave no picture, each with its reason.
    for (const QString& refused : std::as_const(m_vecRefusedFiles))
        runMessage(tr("Übersprungen") + QStringLiteral(" - ") + refused, 1);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        if (w) {
            // The paths are remembered before the series is deleted, since CreateRun and RunResort
            // read m_vecFilePaths afterwards.
            w->RememberFilePaths();
            w->DeleteExposureSeries();
        }
    // The resort run is complete when RunResort returns, end handler included, so no worker or
    // cancel button is set up for it.
    if (m_pResortCheckBox->isChecked()) {
        RunResort();
        return;
    }
    if (HDRProgressThread* scope = HDRProgressThread::Instance())
        if (auto* window = dynamic_cast<HDRProgressWindow*>(scope->Window()))
            connect(window->EnableCancelButton(true), &QPushButton::clicked, this,
                    &HDRBatchWindow::progressCancelRequested);
    m_pProcessThread = CreateRun().release();
    // The worker emits from its own thread, and the queued connections bring the slots to the
    // window's thread. They arrive in the order sent, so batchProcessFinished follows the last
    // removal and saved file.
    connect(m_pProcessThread, &HDRBatchProcessThread::removeBatchExposure, this, &HDRBatchWindow::disableBatchExposure,
            Qt::QueuedConnection);
    connect(m_pProcessThread, &HDRBatchProcessThread::fileSaved, this, &HDRBatchWindow::batchFileSaved,
            Qt::QueuedConnection);
    connect(m_pProcessThread, &QThread::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    TsanHandOverAfterFinished(m_pProcessThread);
    m_pProcessThread->start(QThread::InheritPriority);
}

// ---------------------------------------------------------------- worker

void HDRBatchProcessThread::run()
{
    // The window reads what the run counted after waiting for its end, which
    // Qt orders after every exit of this body.
    const TsanHandOverOnReturn handOver{this};
    int checked = 0;
    for (const SBatchRunJob& job : std::as_const(m_vecJobs))
        checked += job.m_bChecked ? 1 : 0;
    // Stored before the early return, so a run cancelled before its first series still reports all
    // checked ones as not reached.
    m_iChecked = checked;
    MP_UI_SetAnimCount(0);
    const int n = m_vecJobs.size();
    if (n == 0 || m_pBatchWindow->m_bCancelRequested)
        return;
    double total = 0.0;
    int done = 0;
    for (int k = n - 1; k >= 0; --k) {
        const SBatchRunJob& job = m_vecJobs[k];
        if (job.m_bChecked) {
            const double start = MP_UI_GetActualTime();
            // The time measured around this call includes any wait for the engine lock, which
            // ProcessSeries takes itself.
            const bool saved = ProcessSeries(job);
            total += MP_UI_CalcTimeDifference(start);
            ++m_iReached;
            if (saved)
                ++m_iSaved;
            else
                ++m_iFailedCount;
            // A series that could not be written is handled all the same:
            // the line says how far the run has come, and the time left is
            // that of the series still to do.
            ++done;
            runMessage(BatchRules::StatusLine(done, checked, total), 1);
        }
        emit removeBatchExposure(job.m_uiIndex);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Unchecked jobs move the bar too, unlike the status line, which counts checked ones. With
        // n = 4, k runs 3, 2, 1, 0 and the bar shows 0.25, 0.5, 0.75 and 1.0.
        HDRProgressThread::AddMessage(kRunCategory, 1.0f - static_cast<float>(k) / static_cast<float>(n));
        if (m_pBatchWindow->m_bCancelRequested)
            break;
    }
}

// Returns false for any failure, which run() counts. A series that cannot be loaded leaves
// m_bFailed alone; a missing preset, too little memory or a failed save sets it and so marks the
// whole run as failed.
bool HDRBatchProcessThread::ProcessSeries(const SBatchRunJob& job)
{
    // Declared first and therefore released last: the series is freed and both scopes below are
    // undone while the engine is still locked.
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    SKeepMainSeries keepMainSeries;
    SFullSizeScope fullSize;
    m_Settings.SetLuminanceRGBBySliderValues();
    MP_UI_SetNewRandomSeed();
    // run() sets this counter to 0, so the first series processed raises it to 1 and the next to
    // 2, even if loading then fails.
    MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1);

    auto series = std::make_unique<CExposureSeries>();
    series->SetHDROperator(m_strKernel, m_vecParameters.data());
    runMessage(BatchRules::Labelled(trRun("Bildvorbereitung"), job.m_strTitle), 0);
    QVector<SExposure> files = job.m_vecFiles;
    series->AddSeries(files);
    // Both are needed below: the first exposure replaces a missing master, and the buffer holds
    // the picture to process or save.
    if (series->m_vecExposures.isEmpty() || !series->m_pBuffer) {
        runMessage(trRun("Belichtungsreihe konnte nicht geladen werden."), 1);
        return false;
    }
    const int width = series->m_iWidth;
    const int height = series->m_iHeight;
    const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath
                                             : series->m_vecExposures.first()->m_strFilePath;
    // Both modes take the first free name, so no earlier result is
    // overwritten.
    const QString path = BatchRules::FreeFilePath(m_strTarget, job.m_strTitle, m_strExtension);
    EImageWriteStatus status = EImageWriteStatus::BadArguments;
    if (m_bHDR) {
        const SFusionSource fusion = series->FusionSource(true, m_fSigmoid);
        if (!fusion.image) {
            runMessage(trRun("Belichtungsreihe konnte nicht geladen werden."), 1);
            return false;
        }
        runMessage(trRun("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
        // The writer receives the address of the local fusion source, which has to live until this
        // call returns.
        status = CImageFileWriter::SaveImageFile(path, series->m_pBuffer, 100, true, nullptr, width, height, master,
                                                 m_WriterOptions, nullptr, &fusion);
    } else {
        if (!m_pChain) {
            runMessage(trRun("Keine Voreinstellung gewählt"), 2);
            m_bFailed = true;
            return false;
        }
        runMessage(BatchRules::Labelled(trRun("Post Processing"), job.m_strTitle), 0);
        const QSize size(width, height);
        // The working buffer belongs to the class, not to m_pChain, so the result has to be saved
        // before the engine lock is released.
        if (!CPostProcessing::InitBuffer(series->m_pBuffer, size, size, false)) {
            runMessage(trRun("Zu wenig Arbeitsspeicher"), 2);
            m_bFailed = true;
            return false;
        }
        m_pChain->SetAccordingExposureSeries(series.get());
        m_pChain->Process(static_cast<unsigned>(width), static_cast<unsigned>(height), false);
        // The chain is kept for the next series, while this one is freed on return; without the
        // reset the chain would hold a dangling pointer.
        m_pChain->SetAccordingExposureSeries(nullptr);
        // The size is read back from the buffer, because the processing may have changed it.
        const QSize result = CPostProcessing::GetBufferSize();
        runMessage(trRun("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
        status = CImageFileWriter::SaveImageFile(path, CPostProcessing::GetBuffer(), 100, false, nullptr,
                                                 result.width(), result.height(), master, m_WriterOptions);
    }
    if (status != EImageWriteStatus::Saved) {
        runMessage(BatchRules::Labelled(status == EImageWriteStatus::OutOfMemory
                                            ? trRun("Zu wenig Arbeitsspeicher")
                                            : trRun("Das Bild konnte nicht gespeichert werden"),
                                        path),
                   2);
        m_bFailed = true;
        return false;
    }
    // Sent only after a successful save, so each signal matches one series counted in m_iSaved.
    emit fileSaved(QFileInfo(CImageFileWriter::WrittenPath(path)).absoluteFilePath());
    return true;
}

// ---------------------------------------------------------------- cancel and end

void HDRBatchWindow::progressCancelRequested()
{
    // Repeated clicks log the message only once.
    if (!m_bCancelRequested)
        runMessage(tr("Wird abgebrochen"), 1);
    m_bCancelRequested = true;
}

// Runs as a queued slot after the worker, or directly from RunResort. In the second case
// m_pProcessThread is null and the counts already stand in the window.
void HDRBatchWindow::batchProcessFinished()
{
    // The checked series a stopped run left are not reached, which is not
    // the same as the files skipped for what is wrong with them.
    int notReached = 0;
    if (m_pProcessThread) {
        // Qt emits finished shortly before the thread has really ended. Waiting makes it valid to
        // read the counts and to delete the object below.
        m_pProcessThread->wait();
        TsanTakeOver(m_pProcessThread);
        m_iSavedCount = m_pProcessThread->m_iSaved;
        m_iFailedCount = m_pProcessThread->m_iFailedCount;
        m_iSkippedCount = int(m_vecRefusedFiles.size());
        // With 10 checked series and a stop after the fourth, 10 - 4 = 6 were not reached.
        notReached = m_pProcessThread->m_iChecked - m_pProcessThread->m_iReached;
        m_bRunFailed = m_bRunFailed || m_pProcessThread->m_bFailed;
    }
    // A cancel during the last checked series leaves nothing unreached, so the run gets the normal
    // summary.
    const QString summary =
        m_bCancelRequested && notReached > 0
            ? BatchRules::StoppedRunSummary(m_iSavedCount, notReached, m_iSkippedCount, m_iFailedCount,
                                            m_pTargetLineEdit->text())
            : BatchRules::RunSummary(m_iSavedCount, m_iSkippedCount, m_iFailedCount, m_pTargetLineEdit->text());
    runMessage(summary, 1);
    // Closing the scope waits for "Fortfahren" when an error was logged.
    delete m_pProgressThread;
    m_pProgressThread = nullptr;
    // Null after a resort run, where the delete does nothing.
    delete m_pProcessThread;
    m_pProcessThread = nullptr;
    // The window returns to its defaults with an empty list; the summary
    // takes the place of the reset's prompt, so what the run wrote (or that
    // it was stopped) stays readable once the progress window has closed.
    defaultClicked();
    m_pStatusLabel->setText(summary);
    // Comes last, so receivers find both thread pointers cleared and the window reset.
    emit batchRunEnded(m_iSavedCount, m_bRunFailed);
}

// ---------------------------------------------------------------- resort

void HDRBatchWindow::RunResort()
{
    const QString mask = m_pRenameMaskLineEdit->text();
    const bool subfolders = m_pSubfolderPerSeriesCheckBox->isChecked();
    const bool deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();
    // Taken once, because entries are removed during the loop while numbering and progress need
    // the original count. Counting down keeps the lower indexes valid after a removal.
    const int length = m_vecBatchExposures.size();
    for (int k = length - 1; k >= 0; --k) {
        HDRBatchExposureWidget* w = m_vecBatchExposures[k];
        if (w && w->isChecked() && !w->isHidden()) {
            QString folder = m_pTargetLineEdit->text() + QLatin1Char('/');
            const QString title = w->title();
            // A title that names no folder of its own keeps the files in the
            // target folder.
            if (subfolders && !title.isEmpty() && title != QStringLiteral(".") && title != QStringLiteral("..")) {
                folder += title + QLatin1Char('/');
            }
            folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // mkdir creates only the last level, so the target folder itself must exist. A failure
            // does not end the series: each copy below then fails and is counted.
            if (!QDir().exists(folder) && !QDir().mkdir(folder)) {
                runMessage(BatchRules::Labelled(tr("Ordner konnte nicht angelegt werden"), folder), 2);
                m_bRunFailed = true;
            }
            int j = 1;
            for (const SExposure& file : std::as_const(w->m_vecFilePaths)) {
                const QString oldPath = file.m_strPath;
                // Keeps what follows the last slash: "/a/b.tif" has it at 2, so mid(3) gives
                // "b.tif". Without a slash, -1 + 1 = 0 keeps the whole string.
                const QString name = oldPath.mid(oldPath.lastIndexOf(QLatin1Char('/')) + 1);
                // Series are numbered in the order of work: of 5 entries the last (k = 4) gets 1
                // and the first gets 5. Unchecked entries use up a number, and so does a file
                // whose copy fails.
                const QString newPath = folder + BatchRules::ResortFileName(mask, length - k, j++, name);
                // QFile::copy never overwrites, so an existing file of that name counts as a
                // failure. In a resort run the counters count files, not series.
                if (!QFile::copy(oldPath, newPath)) {
                    runMessage(BatchRules::Labelled(tr("Datei konnte nicht kopiert werden"), newPath), 2);
                    m_bRunFailed = true;
                    ++m_iFailedCount;
                    continue;
                }
                ++m_iSavedCount;
                // Only a complete copy at another place lets the original go.
                const QFileInfo copy(newPath), original(oldPath);
                // Canonical paths resolve symbolic links, so an original reached by another
                // spelling of its path is recognised and kept.
                if (deleteOriginals && copy.exists() && copy.size() == original.size() &&
                    copy.canonicalFilePath() != original.canonicalFilePath())
                    QFile::remove(oldPath);
            }
        }
        removeBatchExposure(static_cast<quint32>(k));
        HDRProgressThread::AddMessage(kRunCategory, 1.0f - static_cast<float>(k) / static_cast<float>(length));
    }
    // Completes the bar for an empty list too, where the loop reports nothing.
    HDRProgressThread::AddMessage(kRunCategory, 1.0f);
    batchProcessFinished();
}
