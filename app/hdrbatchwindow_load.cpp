// The batch window's series list: scanning the source folder, loading its
// pictures in the background, the list's edits and the preview pass.
#include "hdrbatchwindow.h"

#include "batchrules.h"
#include "hdrbatchexposurewidget.h"
#include "hdrmainwindow.h"

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "imagefileaccess.h"
#include "imageloader.h"
#include "postprocessing/CPostProcessing.h"
#include "tsanhandover.h"

#include "MP_calc.h"
#include "MP_lumstat.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>
#include <vector>

namespace {

// These are compared with the format number that CheckImageFile reports, so they must keep the
// numbering of FreeImage's JPEG and RAW formats.
constexpr int kFormatJPEG = 2;
constexpr int kFormatRAW = 34;
// From this many series on no preview is computed.
constexpr int kPreviewLimit = 250;

} // namespace

namespace {
// The decoded picture, turned upright; null, with the reason, for a file
// that gives none.
FIBITMAP* loadUpright(const QString& path, CImageFileAccess::ELoadProblem* problem)
{
    // The format by content, else by name; a file that cannot be read, and
    // a picture larger than the program works on, are refused before its
    // pixels are decoded.
    int format = CImageFileAccess::kFormatUnknown;
    *problem = CImageFileAccess::CheckImageFile(path, &format);
    if (*problem != CImageFileAccess::ELoadProblem::None)
        return nullptr;
    const int flags = format == kFormatRAW || format == kFormatJPEG ? 1 : 0;
    FIBITMAP* bitmap = CImageFileAccess::MP_FreeImage_Load(format, path, flags);
    // A file can pass the check and still fail to decode, so a null bitmap gets its own reason;
    // otherwise the caller would see a missing picture with no problem reported.
    if (!bitmap)
        *problem = CImageFileAccess::ELoadProblem::Damaged;
    return CImageFileAccess::RotateFreeImageByExifOrientation(bitmap, true);
}
} // namespace

// Runs on the worker thread and touches nothing but this object's own members, so it needs no
// lock. The bitmap stays with the thread object until loadThreadFinished or stopImageLoading
// unloads it.
void HDRBatchLoadThread::run()
{
    m_pImage = loadUpright(m_strPath, &m_eProblem);
    // The window takes the picture in loadThreadFinished, which Qt's queued
    // finished signal orders after this.
    TsanHandOver(this);
}

// Posting is far quicker than computing, so the loop is usually over while most requests still
// wait in the GUI thread's queue. The stop flag cuts off what is not yet posted; the pass number
// deals with what is.
void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiCount && !m_bStop.load(); ++i)
        emit calculatePreview(i, m_uiPass);
}

// ---------------------------------------------------------------- source folder

void HDRBatchWindow::selectSource()
{
    QString start = m_pSourceLineEdit->text();
    const QString seriesFolder = g_pOptionsWindow ? g_pOptionsWindow->GetPath(1) : QString();
    // With an empty source line the dialog starts in the folder from the options window if one is
    // set there, else in the one remembered from the last dialog. Text already in the line wins
    // over both.
    if (start.isEmpty()) {
        if (g_pHDRMainWindow)
            start = g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!seriesFolder.isEmpty())
            start = seriesFolder;
    }
    const QString answer = s_DirectoryQuestion
                               ? s_DirectoryQuestion(tr("Quellpfad auswählen"), start)
                               : QFileDialog::getExistingDirectory(this, tr("Quellpfad auswählen"), start,
                                                                   QFileDialog::ShowDirsOnly);
    if (answer.isEmpty())
        return;
    // The answer is remembered as the last dialog path only while the options window names no
    // folder, since that one would take precedence at the next call anyway.
    if (seriesFolder.isEmpty() && g_pHDRMainWindow)
        g_pHDRMainWindow->pathToFolderSettings(answer, QStringLiteral("lastDialogPath"), false);
    // Emptied first, so choosing the same folder again scans it again.
    m_pSourceLineEdit->setText(QString());
    m_pSourceLineEdit->setText(answer);
}

// Reads the line edit rather than its argument. A scan starts only for an existing absolute folder
// that differs from the current one. Any other text, an empty one included, drops the list and
// forgets m_strSourceFolder, so the same folder counts as new when it is entered again.
void HDRBatchWindow::pathChanged(const QString&)
{
    const QString source = m_pSourceLineEdit->text();
    const QFileInfo info(source);
    if (!source.isEmpty() && info.isAbsolute() && info.isDir()) {
        if (source != m_strSourceFolder) {
            m_strSourceFolder = source;
            startImageLoading();
        }
        return;
    }
    stopImageLoading();
    stopPreviewCalculation();
    m_strSourceFolder.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

// The order matters: loading ends first so that no finished thread adds a series, then the preview
// pass, then the widgets both work on are deleted. startImageLoading lets queued events through,
// and by then late requests carry an outdated pass number and are dropped.
void HDRBatchWindow::Rescan()
{
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

void HDRBatchWindow::recursiveClicked()
{
    Rescan();
}

void HDRBatchWindow::extensionSelected(int)
{
    Rescan();
}

void HDRBatchWindow::reloadClicked()
{
    Rescan();
}

void HDRBatchWindow::filterTextChanged()
{
    // Compared with the text of the last scan, so a signal without a real change does not throw
    // away the loaded list.
    if (m_pTextFilterLineEdit->text() == m_strTextFilter)
        return;
    m_strTextFilter = m_pTextFilterLineEdit->text();
    Rescan();
}

void HDRBatchWindow::matchModeSelected(int)
{
    // The entry's number steers the scan in two ways: 0 groups pictures by similarity, while any
    // other value gives each picture its own series. A positive value is also the number of files
    // startLoadThreads loads at a time.
    s_uiNumExposuresPerSeries = m_pMatchModeComboBox->currentData().toUInt();
    Rescan();
}

// ---------------------------------------------------------------- loading

void HDRBatchWindow::startImageLoading()
{
    stopImageLoading();
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    // The folder scan below blocks the GUI thread, so the status text has to reach the screen
    // first. User input stays excluded, or a click handled here could start a second scan inside
    // this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "LoadPath: " << m_strSourceFolder.toStdString() << std::endl;
    int listed = 0;
    const QStringList paths = BatchRules::ScanFolder(m_strSourceFolder, m_pRecursiveCheckBox->isChecked(),
                                                     m_pFileTypeComboBox->currentData().toInt(), m_strTextFilter,
                                                     &listed);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::cout << "Batchfiles before Extension Filter: " << listed << std::endl;
        std::cout << "Batchfiles after Extension Filter: " << paths.size() << std::endl;
    }
    // Nothing was created yet: m_bLoading stays false, as stopImageLoading left it, and no preview
    // pass follows.
    if (paths.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    // True from 250 files on. This counts files, while calculatePreview applies the same limit to
    // series: 300 files grouped in threes give 100 series, which still get previews.
    // startPreviewCalculation switches the size back.
    if (paths.size() > kPreviewLimit - 1) {
        setWindowSize(true);
        repaint();
    }
    // One thread object is made per file, but none runs yet; startLoadThreads starts them in
    // groups. The queued connection makes loadThreadFinished run on the GUI thread, not on the
    // loading one.
    for (const QString& path : paths) {
        auto* thread = new HDRBatchLoadThread();
        thread->m_strPath = path;
        connect(thread, &QThread::finished, this, &HDRBatchWindow::loadThreadFinished, Qt::QueuedConnection);
        TsanHandOverAfterFinished(thread);
        m_vecLoadThreads.append(thread);
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildmaterial durchsucht..."));
    // Setting the flag after the threads have started is harmless: their finished signals are
    // queued and cannot be handled before this function returns to the event loop.
    m_bLoading = startLoadThreads();
    if (m_bLoading) {
        m_pProgressBar->setValue(0);
        m_pProgressBar->setEnabled(true);
    }
}

// Starts the next group of waiting threads and returns false when none is left. With ten files and
// a group size of four, successive calls start 4, 4 and 2 threads. The mutex is recursive because
// loadThreadFinished already holds it when it calls this.
bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    int batch = m_pMatchModeComboBox->currentData().toInt();
    if (batch <= 0)
        batch = std::max(1, MP_UI_GetIdealThreadCount());
    int started = 0;
    for (QThread* thread : std::as_const(m_vecLoadThreads)) {
        if (started >= batch)
            break;
        // Finished threads stay in the list until stopImageLoading, so each call walks it from the
        // front and passes over those already used. The list's length thereby remains the total
        // for the progress bar.
        if (thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iRunningLoadThreads += started;
    return started > 0;
}

void HDRBatchWindow::loadThreadFinished()
{
    // Takes one loaded file over on the GUI thread: builds a picture from the bitmap, puts it into
    // a series or discards it, and frees the bitmap. The last thread of a group starts the next
    // group, and when none is left the preview pass begins.
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    if (!m_bLoading)
        return;
    auto* thread = static_cast<HDRBatchLoadThread*>(qobject_cast<QThread*>(sender()));
    const qsizetype at = m_vecLoadThreads.indexOf(thread);
    if (at >= 0) {
        TsanTakeOver(thread);
        auto* picture = new CExposureBatch();
        bool placed = false;
        {
            // Held from building the picture until it is placed or deleted, since all of these
            // steps work with the engine. Unloading the bitmap and moving the progress bar happen
            // after its release.
            QMutexLocker<QRecursiveMutex> engine(&EngineLock());
            const bool prepared = picture->Load(thread->m_strPath, thread->m_pImage) &&
                                  picture->Prepare(thread->m_pImage, thread->m_fLuminance);
            if (prepared) {
                const int grouping = m_pMatchModeComboBox->currentData().toInt();
                // Any mode other than 0 skips the comparison and opens a new series for the
                // picture.
                if (grouping != 0) {
                    addBatchExposureSeries(picture);
                    placed = true;
                } else {
                    picture->SetDateTime(thread->m_pImage);
                    const float l = MP_UI_GetAverageLuminance(picture->m_pBufferPrev,
                                                              static_cast<float>(picture->m_iWidthPrev),
                                                              static_cast<float>(picture->m_iHeightPrev));
                    // Nearly black pictures (below 0.01), nearly white ones (from 0.95 on) and
                    // those without a valid mean are not compared; they stay unplaced and are
                    // deleted below. NaN needs its own test because it passes both negated
                    // comparisons.
                    if (!(l < 0.01f) && !(l >= 0.95f) && !std::isnan(l)) {
                        // The match a series must exceed. Very bright or dark pictures get a lower
                        // bar: starting from 0.5, a luminance of 0.9 gives 0.5 - 0.1 = 0.4, and
                        // one of 0.05 gives 0.5 - 0.15 = 0.35.
                        float threshold = MP_UI_GetAlignMTBSize() == 6 ? 0.4f : 0.5f;
                        if (l >= 0.8f)
                            threshold -= l - 0.8f;
                        if (l <= 0.2f)
                            threshold -= 0.2f - l;
                        int best = -1;
                        // Searches from the newest series back. A match of 0.99 or more ends the
                        // search at once; otherwise each better match raises the threshold. With
                        // 0.5 to beat and matches of 0.6, 0.55 and 0.7, the third series wins.
                        // Equal matches leave the newer series in place.
                        for (int i = m_vecBatchExposures.size() - 1; i >= 0; --i) {
                            HDRBatchExposureWidget* w = m_vecBatchExposures[i];
                            if (!w || w->PictureCount() == 0)
                                continue;
                            const float match = w->CalculateMatch(picture);
                            if (match >= 0.99f) {
                                best = i;
                                break;
                            }
                            if (match > threshold) {
                                threshold = match;
                                best = i;
                            }
                        }
                        if (best < 0) {
                            addBatchExposureSeries(picture);
                            placed = true;
                        } else {
                            // The series may refuse the picture; placed is then false and the
                            // picture is deleted below instead of leaking.
                            placed = appendToBatchExposureSeries(best, picture);
                        }
                    }
                }
                for (int i = m_vecBatchExposures.size() - 1; i >= 0; --i)
                    if (m_vecBatchExposures[i] && m_vecBatchExposures[i]->m_pExposureSeries)
                        m_vecBatchExposures[i]->m_pExposureSeries->RemoveFullSizeBuffer();
            }
            if (!prepared) {
                // Named in the log now and in the run's log, and counted
                // as skipped there.
                const QString reason =
                    thread->m_eProblem != CImageFileAccess::ELoadProblem::None
                        ? CLoadThread::ProblemText(thread->m_eProblem)
                        : QCoreApplication::translate("CExposureSeries",
                                                      "Die geladene Bilddatei hat eine zu geringe Auflösung.");
                m_vecRefusedFiles << BatchRules::Labelled(QFileInfo(thread->m_strPath).fileName(), reason);
                std::cout << "Batch scan skipped " << thread->m_strPath.toStdString() << ": " << reason.toStdString()
                          << std::endl;
            }
            // A placed picture belongs to its series; one that found no place still belongs to
            // this function.
            if (!placed)
                delete picture;
        }
        // The thread object owns the bitmap whether or not the picture was used. The pointer is
        // cleared so that stopImageLoading, which later visits the same thread, does not unload it
        // again.
        if (thread->m_pImage) {
            FreeImage_Unload(thread->m_pImage);
            thread->m_pImage = nullptr;
        }
        ++m_uiLoadedCount;
        // Loading fills the first 80 percent of the bar: with a maximum of 100, five of ten files
        // put it at 40. The rest is left to the preview pass.
        m_pProgressBar->setValue(static_cast<int>(m_pProgressBar->maximum() * 0.8 * m_uiLoadedCount /
                                                  std::max<qsizetype>(1, m_vecLoadThreads.size())));
        --m_iRunningLoadThreads;
        if (m_iRunningLoadThreads > 0)
            return;
    } else if (m_iRunningLoadThreads > 0) {
        return;
    }
    // Reached when no thread of the current group is still running. If another group starts, its
    // own finished signals lead back here; if not, the scan is complete.
    startLoadThreads();
    if (m_iRunningLoadThreads > 0)
        return;
    if (m_pMatchModeComboBox->currentData().toInt() == 0)
        refreshBatchExposures();
    m_pProgressBar->setValue(static_cast<int>(m_pProgressBar->maximum() * 0.8));
    // Must be cleared before the call to startPreviewCalculation, which returns at once while
    // loading is under way.
    m_bLoading = false;
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        SetContextMenuEnabledAndConnect(w);
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::stopImageLoading()
{
    {
        // Waits for running loads to end, as they cannot be interrupted, so a large file may hold
        // up the window. Waiting under the mutex cannot deadlock because the loading threads never
        // take it. For a thread that was never started, wait returns immediately.
        QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
        for (QThread* t : std::as_const(m_vecLoadThreads)) {
            auto* thread = static_cast<HDRBatchLoadThread*>(t);
            thread->blockSignals(true);
            thread->wait();
            TsanTakeOver(thread);
            // A bitmap is still here when its thread finished but loadThreadFinished never got to
            // take it.
            if (thread->m_pImage) {
                FreeImage_Unload(thread->m_pImage);
                thread->m_pImage = nullptr;
            }
            delete thread;
        }
    }
    // Finished-signals of the deleted threads may still be queued; they find
    // no thread in the emptied list and no loading.
    m_vecLoadThreads.clear();
    m_vecRefusedFiles.clear();
    m_uiLoadedCount = 0;
    m_iRunningLoadThreads = 0;
    m_bLoading = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

void HDRBatchWindow::stopClicked()
{
    // Ends the scan but keeps the series found so far. They then get what a completed scan would
    // have given them: their context menus and a preview pass.
    stopImageLoading();
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        SetContextMenuEnabledAndConnect(w);
    startPreviewCalculation(-1, -1, true);
}

// ---------------------------------------------------------------- the list

void HDRBatchWindow::UpdateImagesTitle(int count)
{
    const bool blocked = m_pImagesGroupBox->blockSignals(true);
    // The title and its count joined as the interface language writes them
    // (French puts a space before the colon).
    m_pImagesGroupBox->setTitle(count < 0 ? m_strImagesTitle : tr("%1: %2").arg(m_strImagesTitle).arg(count));
    m_pImagesGroupBox->blockSignals(blocked);
}

// The new series goes to the end of the list, so its index is the list's size minus one;
// contextCreateNewSeries relies on this to request its preview.
HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* picture)
{
    auto* widget = new HDRBatchExposureWidget(m_iWindowMode);
    widget->setParent(m_pSeriesContainer);
    m_pSeriesLayout->addWidget(widget);
    widget->show();
    m_vecBatchExposures.append(widget);
    s_uiNumExposureSeries = static_cast<unsigned>(m_vecBatchExposures.size());
    appendToBatchExposureSeries(m_vecBatchExposures.size() - 1, picture);
    UpdateImagesTitle(m_vecBatchExposures.size());
    if (m_vecBatchExposures.size() <= 10)
        m_pSeriesContainer->adjustSize();
    clearPreviewLabel();
    return widget;
}

// Returns false when the slot does not exist, has been emptied, or the series refuses the picture.
// The picture then still belongs to the caller.
bool HDRBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch* picture)
{
    if (index < 0 || index >= m_vecBatchExposures.size() || !m_vecBatchExposures[index])
        return false;
    return m_vecBatchExposures[index]->AddExposureBatch(picture);
}

void HDRBatchWindow::refreshBatchExposures()
{
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        if (w)
            w->RefreshExposureSeries(true);
}

void HDRBatchWindow::ClearCutState()
{
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::clearBatchExposures()
{
    m_bCancelRequested = false;
    for (int i = m_vecBatchExposures.size() - 1; i >= 0; --i) {
        if (HDRBatchExposureWidget* w = m_vecBatchExposures[i]) {
            m_pSeriesLayout->removeWidget(w);
            delete w;
        }
    }
    m_vecBatchExposures.clear();
    s_uiNumExposureSeries = 0;
    UpdateImagesTitle(-1);
    // The cut series and its thumbnail were deleted with the widgets, so the static pointers to
    // them must not outlive this call.
    ClearCutState();
    clearPreviewLabel();
}

// Deletes the widget but leaves a null entry in its slot, so the indexes of later series, which a
// run's jobs and queued preview requests carry, stay valid. Loops over the list therefore have to
// test for null.
void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    if (index >= static_cast<quint32>(m_vecBatchExposures.size()) || !m_vecBatchExposures[index])
        return;
    HDRBatchExposureWidget* w = m_vecBatchExposures[index];
    if (w == s_pCurrentlyCutBatchExposure)
        ClearCutState();
    m_pSeriesLayout->removeWidget(w);
    delete w;
    m_vecBatchExposures[index] = nullptr;
    UpdateImagesTitle(static_cast<int>(getNumVisibleBatchExposures()));
}

// Takes a series out of use but keeps its widget and slot. The context menu slots call this while
// the widget's own signal is being delivered, when deleting it would pull the sender away from
// under its caller.
void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (index >= static_cast<quint32>(m_vecBatchExposures.size()) || !m_vecBatchExposures[index])
        return;
    HDRBatchExposureWidget* w = m_vecBatchExposures[index];
    if (w == s_pCurrentlyCutBatchExposure)
        ClearCutState();
    clearPreviewLabel();
    w->setChecked(false);
    w->hide();
    w->DeleteExposureSeries();
    UpdateImagesTitle(static_cast<int>(getNumVisibleBatchExposures()));
}

unsigned HDRBatchWindow::getNumVisibleBatchExposures() const
{
    unsigned n = 0;
    // isHidden tells whether the series itself was hidden. isVisible would also be false for every
    // series while the window is not on screen.
    for (HDRBatchExposureWidget* w : m_vecBatchExposures)
        if (w && !w->isHidden())
            ++n;
    return n;
}

void HDRBatchWindow::SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* widget)
{
    // The check also prevents a second connection, which would run each menu action twice. Loading
    // code calls this once the scan has ended or been stopped, so no menu acts on a half-built
    // list.
    if (!widget || widget->IsContextMenuEnabled())
        return;
    widget->SetContextMenuEnabled(true);
    connect(widget, &HDRBatchExposureWidget::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject);
    connect(widget, &HDRBatchExposureWidget::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries);
}

void HDRBatchWindow::clearPreviewLabel()
{
    if (s_pPreviewLabel) {
        s_pPreviewLabel->clear();
        s_pPreviewLabel->setFixedSize(1, 1);
    }
    s_pCurrentExposureLabel = nullptr;
}

// Works only inside a slot called by a series widget's signal; in a direct call sender() is null
// and the result is -1.
int HDRBatchWindow::IndexOfSender() const
{
    auto* w = qobject_cast<HDRBatchExposureWidget*>(sender());
    for (int i = 0; i < m_vecBatchExposures.size(); ++i)
        if (w && m_vecBatchExposures[i] == w)
            return i;
    return -1;
}

void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = IndexOfSender();
    if (i >= 0) {
        HDRBatchExposureWidget* w = m_vecBatchExposures[i];
        w->RememberFilePaths();
        m_vecSeriesToOpen = w->m_vecFilePaths;
    }
    // The short delay lets this slot return to the widget that sent the signal before the window
    // starts to close.
    QTimer::singleShot(5, this, &QWidget::close);
}

void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = IndexOfSender();
    if (i >= 0)
        disableBatchExposure(static_cast<quint32>(i));
}

void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    // One thumbnail can be cut at a time, so an earlier one is enabled again. Cutting only marks
    // the picture; it stays in its series until contextMenuPasteExposure moves it.
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    if (label)
        label->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_vecBatchExposures[i];
    s_pCurrentlyCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    HDRBatchExposureWidget* from = s_pCurrentlyCutBatchExposure;
    HDRExposureLabel* label = s_pCurrentlyCutExposureLabel;
    // Cleared before anything can fail, so a cut is used up by one paste, whether or not the
    // picture changes its series.
    ClearCutState();
    if (!from || !label)
        return;
    label->setEnabled(true);
    HDRBatchExposureWidget* to = m_vecBatchExposures[i];
    // The fusion reads every picture at the series' size, so a picture of
    // another size never joins it (the grouping keeps them apart as well).
    const CExposureSeries* series = to->m_pExposureSeries;
    // From here the picture is in no series, so each path below must add it to one or delete it.
    auto* picture = dynamic_cast<CExposureBatch*>(from->RemoveExposureBatch(label, false));
    if (!picture)
        return;
    // An empty series takes any size; otherwise width and height must both agree, so a 4000 x 6000
    // picture does not join a series of 6000 x 4000.
    const bool fits = series && (series->m_vecExposures.isEmpty() || (series->m_iWidth == picture->m_iWidth &&
                                                                      series->m_iHeight == picture->m_iHeight));
    // A full series refuses the picture: it goes back where it came from
    // rather than being lost.
    if (!fits || !to->AddExposureBatch(picture)) {
        if (!from->AddExposureBatch(picture)) {
            QMutexLocker<QRecursiveMutex> lock(&EngineLock());
            delete picture;
        }
        from->RefreshExposureSeries(true);
        return;
    }
    to->RefreshExposureSeries(true);
    // Both series have changed, so the preview pass is limited to these two indexes. A source left
    // without pictures is hidden, which keeps its slot and thus the index valid.
    const int a = static_cast<int>(m_vecBatchExposures.indexOf(from));
    if (from->PictureCount() > 0)
        from->RefreshExposureSeries(true);
    else
        disableBatchExposure(static_cast<quint32>(a));
    startPreviewCalculation(a, i, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    HDRBatchExposureWidget* w = m_vecBatchExposures[i];
    if (label && label == s_pCurrentlyCutExposureLabel && w == s_pCurrentlyCutBatchExposure) {
        // The thumbnail shows the next picture from now on, which is not cut.
        label->setEnabled(true);
        ClearCutState();
    }
    w->RemoveExposureBatch(label, true);
    // Hiding an emptied series needs no new previews, as the other series did not change.
    if (w->PictureCount() == 0) {
        disableBatchExposure(static_cast<quint32>(i));
        return;
    }
    w->RefreshExposureSeries(true);
    startPreviewCalculation(i, -1, true);
}

void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* label)
{
    const int i = IndexOfSender();
    if (i < 0)
        return;
    HDRBatchExposureWidget* w = m_vecBatchExposures[i];
    if (label)
        label->setEnabled(true);
    if (label && label == s_pCurrentlyCutExposureLabel)
        ClearCutState();
    auto* picture = dynamic_cast<CExposureBatch*>(w->RemoveExposureBatch(label, false));
    if (!picture)
        return;
    // A series left without pictures would only log a load failure in the
    // run: it is hidden, as after a paste or a removal.
    if (w->PictureCount() > 0)
        w->RefreshExposureSeries(true);
    else
        disableBatchExposure(static_cast<quint32>(i));
    // The scan that normally enables the context menus is over by now, so a series added by hand
    // gets its menu here.
    SetContextMenuEnabledAndConnect(addBatchExposureSeries(picture));
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    startPreviewCalculation(m_vecBatchExposures.size() - 1, -1, true);
}

void HDRBatchWindow::allActiveClicked()
{
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        if (w && w->isEnabled())
            w->setChecked(true);
}

void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* w : std::as_const(m_vecBatchExposures))
        if (w && w->isEnabled())
            w->setChecked(false);
}

void HDRBatchWindow::onepicSeriesClicked()
{
    // disableBatchExposure hides a series without shortening the list, so the loop may go on
    // counting by index.
    for (int i = 0; i < m_vecBatchExposures.size(); ++i)
        if (m_vecBatchExposures[i] && m_vecBatchExposures[i]->isEnabled() &&
            m_vecBatchExposures[i]->PictureCount() == 1)
            disableBatchExposure(static_cast<quint32>(i));
}

// ---------------------------------------------------------------- previews

void HDRBatchWindow::startPreviewCalculation(int iOnly1, int iOnly2, bool bWithHDR)
{
    // While files are loading, loadThreadFinished starts the pass itself at the end. Two indexes
    // of -1 ask for all series; otherwise only the series named are computed.
    if (m_bLoading)
        return;
    setWindowSize(false);
    m_bPreviewWithHDR = bWithHDR;
    if (m_vecBatchExposures.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_bPreviewsReady = true;
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // Must come before the indexes are stored, because it resets both to -1.
    stopPreviewCalculation();
    m_iPreviewOnlyIdx1 = iOnly1;
    m_iPreviewOnlyIdx2 = iOnly2;
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    // The number rises here and in stopPreviewCalculation: if pass 3 was running, stopping makes
    // it 4 and the new pass is 5. Only equality is tested, so gaps do not matter.
    ++m_uiPreviewPass;
    m_pPreviewsThread = new HDRBatchPreviewsThread(static_cast<quint32>(m_vecBatchExposures.size()), m_uiPreviewPass);
    // The signal comes from the worker thread, so each request is queued and the previews are
    // computed one by one on the GUI thread, with other events handled in between.
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished);
    TsanHandOverAfterFinished(m_pPreviewsThread);
    m_pPreviewsThread->start();
}

void HDRBatchWindow::stopPreviewCalculation()
{
    m_bPreviewsReady = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->m_bStop = true;
        // Blocked before the wait, so that the thread's end does not announce a finished pass.
        m_pPreviewsThread->blockSignals(true);
        m_pPreviewsThread->wait();
        TsanTakeOver(m_pPreviewsThread);
        delete m_pPreviewsThread;
        m_pPreviewsThread = nullptr;
    }
    // Requests of the stopped pass still queued carry its number and are
    // dropped when they arrive.
    ++m_uiPreviewPass;
    m_iPreviewOnlyIdx1 = -1;
    m_iPreviewOnlyIdx2 = -1;
}

void HDRBatchWindow::calculatePreview(quint32 uiPreviewIdx, quint32 uiPass)
{
    const int count = m_vecBatchExposures.size();
    // The index is checked as well as the pass, since the request was queued and the list may have
    // changed since it was posted.
    if (uiPass != m_uiPreviewPass || uiPreviewIdx >= static_cast<quint32>(count))
        return;
    const int i = static_cast<int>(uiPreviewIdx);
    // With 250 series or more nothing is computed, even for a series asked for by index; the
    // requests then only move the progress bar.
    if (count < kPreviewLimit &&
        ((m_iPreviewOnlyIdx1 == -1 && m_iPreviewOnlyIdx2 == -1) || i == m_iPreviewOnlyIdx1 || i == m_iPreviewOnlyIdx2)) {
        if (HDRBatchExposureWidget* w = m_vecBatchExposures[i]) {
            QString kernel;
            // Room for all parameter sets, filled with zeros, so the values are defined even when
            // there is no operator dock to supply them.
            std::vector<float> parameters(static_cast<size_t>(MP_MAX_PARAMETER) * MP_MAX_PARAMETERSETS, 0.0f);
            if (m_pHDROperatorDock) {
                kernel = m_pHDROperatorDock->GetKernelName();
                m_pHDROperatorDock->GetParameterValues(parameters.data());
            }
            // Stays null when the preset index lies beyond the dock's presets or has no tile. The
            // chain belongs to the tile and is only lent to the preview.
            CPostProcessing* chain = nullptr;
            if (m_pPresetsDock && static_cast<int>(s_uiCurrentPPPresetIdx) < m_pPresetsDock->PresetCount())
                if (HDRPresetGroupBox* tile = m_pPresetsDock->GetPresetGroupBox(s_uiCurrentPPPresetIdx))
                    chain = tile->m_pPostProcessing;
            w->CalculatePreview(m_bPreviewWithHDR, kernel, parameters.data(), chain);
        }
    }
    m_pProgressBar->setValue(BatchRules::PreviewProgress(m_pProgressBar->maximum(), i, count));
}

void HDRBatchWindow::previewsThreadFinished()
{
    // The finished signal is queued behind the requests of the same thread, so by the time it
    // arrives they have all been handled. The thread object itself is kept until the next
    // stopPreviewCalculation deletes it.
    if (sender() && sender() != m_pPreviewsThread)
        return; // the end of a pass that was stopped meanwhile
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewOnlyIdx1 = -1;
    m_iPreviewOnlyIdx2 = -1;
    m_pStatusLabel->setText(m_iWindowMode == 0 ? tr("Bilder anpassen oder Berechnung starten")
                                               : tr("Bildersuche abgeschlossen"));
    QMutexLocker<QRecursiveMutex> lock(&m_Mutex);
    m_bPreviewsReady = true;
    // A start requested before the previews were ready is carried out now, unless a run or its
    // progress thread already exists.
    if (m_bStartRequested && !m_pProcessThread && !m_pProgressThread)
        startBatchProcess();
}
