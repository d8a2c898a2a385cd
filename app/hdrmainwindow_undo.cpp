// Undo points: complete project saves of the current work, kept in this
// run's undo folder (CUndoStore) and shown on the timeline dock. Making a
// point, taking the newest one back, restoring any point, the automatic
// clean-up and removing all points at the end of the run.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"
#include "options.h"
#include "hdrtimelinedockwidget.h"
#include "imagefilewriter.h"
#include "progress/HDRProgressThread.h"
#include "project/projectmanager.h"
#include "project/undostore.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QFile>
#include <QThread>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

// When set, these two stand in for the message box and the yes/no question, so the undo code runs
// without opening a dialog. The question returns true for yes.
std::function<void(const QString&, const QString&)> HDRMainWindow::s_UndoMessage;
std::function<bool(const QString&, const QString&)> HDRMainWindow::s_UndoQuestion;

namespace {

// The progress category shared by the automatic clean-up and clearUndo; messages must go to the
// same number that was opened.
constexpr unsigned kCleanupCategory = 17;

// What the timeline dock asks of the program.
class CTimelineHost : public ITimelineHost
{
public:
    explicit CTimelineHost(HDRMainWindow* window) : m_pWindow(window) {}
    QString UndoFolder() const override { return m_pWindow->UndoFolder(); }
    int UndoLevel() const override { return m_pWindow->m_iUndoLevel; }
    void SetUndoLevel(int level) override { m_pWindow->setUndoLevel(level); }
    int ChangeCounter() const override { return m_pWindow->m_iChangeCounter; }
    bool SaveUndo() override { return m_pWindow->SaveUndo(); }
    bool RestoreTimeline(int index) override { return m_pWindow->RestoreTimeline(index); }
    void SetTimelineVisibleByEntryAmount() override { m_pWindow->SetTimelineVisibleByEntryAmount(); }
    bool SafetyQuestionsOn() const override { return m_pWindow->SafetyQuestionsOn(); }
    void ReportError(const QString& title, const QString& text) override { m_pWindow->reportUndoError(title, text); }

private:
    HDRMainWindow* m_pWindow;
};

// The label of an undo point: today's date and the time to the second, in
// the forms of the interface language ("28/12/2026 - 07:45:12").
QString NowText()
{
    // Without options the label falls back to British forms.
    const COptions* options = COptions::getInstancePtr();
    const QLocale locale(options ? options->locale() : QStringLiteral("en_GB"));
    // Short time formats often lack seconds, and two points made within a minute would then look
    // the same. "HH:mm" becomes "HH:mm:ss"; a format that already contains an "s" is left alone.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s')))
        timeFormat.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    // The clock is read once for both parts, so a label made at midnight cannot join the old date
    // with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
           locale.toString(now.time(), timeFormat);
}

} // namespace

// Creates the store and the dock's host, which releaseUndo deletes. The timeline dock, the project
// and the two actions must exist already, as they are used here without a check.
void HDRMainWindow::connectUndo()
{
    m_pUndoStore = new CUndoStore(m_sUserFolder);
    Project().m_strUndoPath = m_pUndoStore->RunFolder();
    m_pTimelineHost = new CTimelineHost(this);
    m_pTimelineDock->SetHost(m_pTimelineHost);
    connect(setUndoAct, &QAction::triggered, this, [this] { setUndo(); });
    connect(getUndoAct, &QAction::triggered, this, [this] { getUndo(); });
    // The fusion of the user's series is a recalculation of the work; a
    // series built aside (a load not yet taken over, a batch) is not.
    CExposureSeries::SetHDRStepObserver([this](const CExposureSeries* series) {
        if (series == m_pExposureSeries)
            noteRecalculation();
    });
}

// Undoes connectUndo from the outside in. The observer captures this window and goes first; the
// dock lets go of the host before the host is deleted. The pointers are nulled because SaveUndo,
// RestoreTimeline, adoptUndoPoint and clearUndo test for the store and then simply do nothing.
void HDRMainWindow::releaseUndo()
{
    CExposureSeries::SetHDRStepObserver(nullptr);
    if (m_pTimelineDock)
        m_pTimelineDock->SetHost(nullptr);
    delete m_pTimelineHost;
    m_pTimelineHost = nullptr;
    delete m_pUndoStore;
    m_pUndoStore = nullptr;
}

// Without a store, before connectUndo or after releaseUndo, the user folder is returned instead of
// a run folder.
QString HDRMainWindow::UndoFolder() const
{
    return m_pUndoStore ? m_pUndoStore->RunFolder() : m_sUserFolder;
}

// Without an options window the questions count as switched on, the careful choice.
bool HDRMainWindow::SafetyQuestionsOn() const
{
    return !m_pOptionsWindow || m_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
}

// The text goes to the log in either case; the hook, when set, replaces only the box.
void HDRMainWindow::reportUndoError(const QString& title, const QString& text)
{
    std::cout << "Undo: " << text.toStdString() << std::endl;
    if (s_UndoMessage) {
        s_UndoMessage(title, text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Levels count from 0 but the icon names from 1, with two digits: -1 gives "UndoLaden", 0 gives
// "UndoLaden01", 9 gives "UndoLaden10", and from 10 on it is "UndoLaden10p".
QString HDRMainWindow::UndoLevelIconName(int level)
{
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level >= 10)
        return QStringLiteral("UndoLaden10p");
    return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

// Returns whether the change counted as one to the user's work. noteRecalculation relies on this
// and leaves its counter alone otherwise.
bool HDRMainWindow::noteWorkChanged()
{
    // A batch run works on other files; a worker thread never touches widgets.
    if (MP_UI_GetIsBatchMode() != 0 || QThread::currentThread() != thread() || m_bRestyling)
        return false;
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::noteRecalculation()
{
    if (!noteWorkChanged())
        return;
    // The result no longer matches a point once it changed after the point
    // was made (a point leaves the counter at 2).
    if (++m_iChangeCounter > 2 && m_pTimelineDock)
        m_pTimelineDock->SetAllUnselected();
}

// The level is the index of the newest point, and any negative value is stored as -1 for none. The
// project's copy and the undo action's state and icon follow from it here, so change the level
// through this method and not by writing the member.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    if (m_pProject)
        Project().m_iUndoLevel = m_iUndoLevel;
    if (getUndoAct) {
        getUndoAct->setEnabled(m_iUndoLevel >= 0);
        getUndoAct->setIcon(QIcon::fromTheme(UndoLevelIconName(m_iUndoLevel), QIcon()));
        getUndoAct->setProperty("iconName", UndoLevelIconName(m_iUndoLevel));
    }
}

// Writes two pictures into the folder: "undo.pn8" in the size of the timeline canvas and the small
// raw "undo.dat" for the dock. The return value speaks for "undo.dat"; SaveUndo treats false as a
// point without pictures, not as a failed point.
bool HDRMainWindow::writeUndoPreview(const QString& folder, QByteArray& thumbnail)
{
    int w = 0;
    int h = 0;
    const unsigned short* result = GetActualResultBuffer(&w, &h);
    int tw = 0;
    int th = 0;
    GetTimeLineImageSize(&tw, &th);
    // Without a screen the canvas has no size; the point keeps its project
    // and goes without pictures.
    if (!result || w <= 0 || h <= 0 || tw <= 0 || th <= 0)
        return false;
    // Fitted into the canvas, never enlarged.
    const float fit = std::min({1.0f, float(tw) / float(w), float(th) / float(h)});
    // On a canvas of 200 x 100, a 6000 x 4000 result has the factor 0.025 and becomes 150 x 100.
    // The lower limit of 1 matters for extreme shapes: 6000 x 10 would otherwise round to a height
    // of 0.
    const int W = std::clamp(int(std::floor(float(w) * fit + 0.5f)), 1, tw);
    const int H = std::clamp(int(std::floor(float(h) * fit + 0.5f)), 1, th);

    std::vector<unsigned short> scaled;
    std::vector<unsigned short> canvas;
    QByteArray small;
    try {
        // Running out of memory here costs only the pictures; the exception must not leave this
        // method, because SaveUndo still has to commit the point and restore its settings.
        scaled.resize(size_t(W) * size_t(H) * 3);
        canvas.resize(size_t(tw) * size_t(th) * 3);
        small.resize(CUndoStore::kThumbnailBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    {
        // The engine is locked for the scaling alone, not for the filling and the file writing
        // that follow.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(result, scaled.data(), float(W), float(H), float(W), float(w), float(h), 0.0f, 0.0f,
                                 float(w), float(h));
    }
    // The colour holds red, green and blue in one byte each, and every channel is moved into the
    // high byte of a 16-bit sample: 0x336699 becomes 0x3300, 0x6600 and 0x9900.
    const unsigned c = unsigned(MP_UI_GetBackgroundColor());
    const unsigned short background[3] = {static_cast<unsigned short>((c & 0xFF0000u) >> 8),
                                          static_cast<unsigned short>(c & 0xFF00u),
                                          static_cast<unsigned short>((c & 0xFFu) << 8)};
    for (size_t i = 0; i < canvas.size(); i += 3)
        std::copy(background, background + 3, canvas.begin() + std::ptrdiff_t(i));
    // Centres the picture: a width of 150 on a canvas of 200 starts at x = 25. An odd remainder
    // goes to the right and the bottom.
    const int x0 = (tw - W) / 2;
    const int y0 = (th - H) / 2;
    // Copies row by row, because the rows of the canvas are longer than those of the picture. The
    // offsets count samples, three per pixel, so the row starting at x = 25 begins 75 samples into
    // the canvas row.
    for (int y = 0; y < H; ++y)
        std::copy(scaled.begin() + std::ptrdiff_t(size_t(y) * W * 3),
                  scaled.begin() + std::ptrdiff_t(size_t(y + 1) * W * 3),
                  canvas.begin() + std::ptrdiff_t((size_t(y0 + y) * tw + x0) * 3));
    CImageFileWriter::SaveImageFile(folder + QStringLiteral("undo.pn8"), canvas.data(), 95, false, nullptr, tw, th,
                                    QString(), SImageWriterOptions());
    {
        // The thumbnail is scaled from the finished canvas, so it shows the same background
        // borders as the larger picture.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(canvas.data(), reinterpret_cast<unsigned short*>(small.data()),
                                 float(CUndoStore::kThumbnailWidth), float(CUndoStore::kThumbnailHeight),
                                 float(CUndoStore::kThumbnailWidth), float(tw), float(th), 0.0f, 0.0f, float(tw),
                                 float(th));
    }
    // Handed over before the file is written, so the caller has the pixels whatever the write
    // returns.
    thumbnail = small;
    return CUndoStore::WriteFileAtomically(folder + QStringLiteral("undo.dat"), small);
}

// Saves the whole project into a staging folder and turns it into point n only when that
// succeeded. To do so it borrows the project's file name, the state of the save button and several
// engine modes, and gives them back on success and failure alike. Any new early return between
// borrowing and restoring would leave them changed.
bool HDRMainWindow::SaveUndo()
{
    if (!m_pUndoStore || !m_pProject)
        return false;
    CProjectManager& project = Project();
    const QString projectFile = project.m_strProjectFile;
    // Making a point is not a save to the user's file, so whether the work counts as unsaved is
    // remembered here and put back later.
    const bool unsaved = saveProjectAct->isEnabled();
    const int timelineMode = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(0);

    // The new point goes directly above the newest: level -1 gives point 0, level 4 gives point 5.
    const int n = m_iUndoLevel + 1;
    const QString staging = m_pUndoStore->StagingFolder(n);
    QString error;
    bool ok = m_pUndoStore->BeginPoint(n, error);
    bool reported = false;
    QByteArray thumbnail;
    QString text;
    bool preview = false;
    if (ok) {
        // For the save alone the project's file name points into the staging folder, and both undo
        // flags are set so that the save can be told from a normal one.
        project.m_strProjectFile = staging + QLatin1String(CUndoStore::kProjectName);
        project.m_bIsActualProjectUndo = true;
        m_bIsActualProjectUndo = true;
        const int compression = MP_UI_GetBufferCompressionMode();
        const int multithreading = MP_UI_GetUseMultithreadingMode();
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetUseMultithreadingMode(1);
        takeOverDataBufferSettings();
        // A failed project save reports itself.
        ok = project.saveProjectFile();
        reported = !ok;
        // Put back directly after the save, before its result is looked at, so that a failed save
        // restores them too.
        MP_UI_SetBufferCompressionMode(compression);
        MP_UI_SetUseMultithreadingMode(multithreading);
        project.m_bIsActualProjectUndo = false;
        m_bIsActualProjectUndo = false;
        if (ok) {
            // Missing pictures do not spoil the point: ok depends on the project save and the
            // commit, not on preview.
            preview = writeUndoPreview(staging, thumbnail);
            text = NowText();
            if (preview)
                preview = CUndoStore::WriteIniValueAtomically(staging + QStringLiteral("datetime.ini"),
                                                              QStringLiteral("datetime"), NowText());
            // Committed last, when the project, the pictures and the date are all in the staging
            // folder, so a point does not appear half written.
            ok = m_pUndoStore->CommitPoint(n, error);
        } else {
            m_pUndoStore->AbandonPoint(n);
        }
    }
    // Back to the user's own file. Without this the next ordinary save would go into the undo
    // folder.
    project.m_strProjectFile = projectFile;
    m_sProjectPath = projectFile;
    saveProjectAct->setEnabled(unsaved);
    MP_UI_SetSaveTimeLineMode(timelineMode);

    // The project save has already shown its own message, so reported keeps the user from getting
    // a second one for the same failure.
    if (!ok) {
        if (!reported)
            reportUndoError(tr("Undopunkt setzen"), tr("Undo-Punkt konnte nicht gespeichert werden:")
                                                        + QLatin1Char(' ') + error);
    } else {
        // Level and counter move only after a successful commit; after a failure the previous
        // point is still the newest.
        setUndoLevel(n);
        m_iChangeCounter = 2;
        // A point without pictures exists and counts in the level but gets no entry on the
        // timeline.
        if (preview)
            m_pTimelineDock->AddItem(reinterpret_cast<const unsigned short*>(thumbnail.constData()),
                                     CUndoStore::kThumbnailWidth, CUndoStore::kThumbnailHeight, n, text, true);
        HandleValue(QStringLiteral("m_iUndoSaved"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0109_SaveUndo"));
    }
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
    return ok;
}

// Takes a finished point from another folder as the newest one. Unlike SaveUndo it reads the
// picture and the label back from the point's files, and a failure goes to the log without a
// message to the user.
bool HDRMainWindow::adoptUndoPoint(const QString& pointFolder)
{
    if (!m_pUndoStore)
        return false;
    const int n = m_iUndoLevel + 1;
    QString error;
    if (!m_pUndoStore->AdoptPoint(n, pointFolder, error)) {
        std::cout << "Undo: " << error.toStdString() << std::endl;
        return false;
    }
    setUndoLevel(n);
    m_iChangeCounter = 2;
    const QString folder = m_pUndoStore->PointFolder(n);
    const QByteArray thumbnail = CUndoStore::ReadThumbnail(folder + QStringLiteral("undo.dat"));
    const QString text =
        CUndoStore::ReadIniValue(folder + QStringLiteral("datetime.ini"), QStringLiteral("datetime")).toString();
    m_pTimelineDock->AddItem(reinterpret_cast<const unsigned short*>(thumbnail.constData()), CUndoStore::kThumbnailWidth,
                             CUndoStore::kThumbnailHeight, n, text, true);
    SetTimelineVisibleByEntryAmount();
    return true;
}

// Returns whether the point was saved. The clean-up that follows may ask the user, but declining
// it does not change the result.
bool HDRMainWindow::setUndo()
{
    if (!SaveUndo())
        return false;
    AutoDeleteTimeline(true);
    return true;
}

void HDRMainWindow::SetUndo()
{
    setUndo();
}

// Replaces the current work by point n: checks the point, resets the work, opens the point's
// project, then puts back what belongs to the session and not to the point. The point itself is
// not removed; getUndo does that.
bool HDRMainWindow::RestoreTimeline(int n)
{
    if (!m_pUndoStore || !m_pProject)
        return false;
    // The current work is reset only for a point that is there to open.
    if (!m_pUndoStore->PointExists(n)) {
        // getUndo raises this flag before it calls, so the early exit has to lower it again.
        m_pTimelineDock->m_bRestoring = false;
        reportUndoError(tr("Undopunkt holen"), tr("Undo-Punkt konnte nicht geladen werden:") + QLatin1Char(' ')
                                                   + m_pUndoStore->PointFolder(n));
        return false;
    }
    CProjectManager& project = Project();
    const QString projectFile = project.m_strProjectFile;
    const QString path = m_pUndoStore->PointProject(n);
    const int ask = MP_UI_GetAskForSaveProjectMode();
    // Both modes are changed for the duration of the reset and the opening and are put back below,
    // whether these succeed or not.
    MP_UI_SetAskForSaveProjectMode(0);
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(1);
    // Kept so that whatever the reset and the opening do to the level and the newest index does
    // not last: older points can be restored without losing the newer ones.
    const int level = m_iUndoLevel;
    const int newest = m_pTimelineDock->m_iNewestIndex;
    // Copies, not references, because the reset may change these members. They are put back before
    // the project is opened.
    const QString handOver[6] = {m_sImportApplication, m_sPluginType, m_sImportPath,
                                 m_sSourcePath,         m_sExportPath, m_sExportImage};

    // The reset keeps the strip: the points stay, only the work changes.
    m_pTimelineDock->m_bRestoring = true;
    // If the reset does not go through, the point is not opened, and the settings are restored in
    // the same way.
    bool ok = newProject();
    if (ok) {
        m_sImportApplication = handOver[0];
        m_sPluginType = handOver[1];
        m_sImportPath = handOver[2];
        m_sSourcePath = handOver[3];
        m_sExportPath = handOver[4];
        m_sExportImage = handOver[5];
        SetImportApplication(handOver[0], handOver[1]);
        takeOverDataBufferSettings();
        ok = project.openProject(path);
    }
    // The index is put back while the flag is still up, so the dock leaves its restoring state
    // with the right newest point.
    m_pTimelineDock->m_iNewestIndex = newest;
    m_pTimelineDock->m_bRestoring = false;
    setUndoLevel(level);
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetAskForSaveProjectMode(ask);
    // The restored work is not what the user's project file holds: closing
    // it must offer to save.
    saveProjectAct->setEnabled(ok);
    if (ok) {
        HandleValue(QStringLiteral("m_iUndoLoaded"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0108_LoadUndo"));
    }
    // The work keeps belonging to the user's project file and not to the point it was read from,
    // so a later save does not overwrite the point.
    project.m_strProjectFile = projectFile;
    m_sProjectPath = projectFile;
    updateWindowTitle();
    m_pTimelineDock->SetTitle();
    return ok;
}

// Takes the newest point back and then removes it. The level is copied first so that restoring and
// deleting mean the same point. When the restore fails, the point stays and can be tried again.
void HDRMainWindow::getUndo()
{
    const int level = m_iUndoLevel;
    if (level < 0)
        return;
    m_pTimelineDock->m_bRestoring = true;
    // The point goes only once its work is back on screen.
    if (RestoreTimeline(level))
        m_pTimelineDock->DeleteItem(level);
}

// Removes points once the dock finds too many of them or too little free memory. With ask false,
// or with the safety questions switched off, this happens without asking.
void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    // Without the option controls, choice 5 and a minimum of 1.0 apply.
    const auto limits = [this](int* maxCount, double* minFree) {
        *maxCount = CUndoStore::MaxPointsForChoice(
            m_pOptionsWindow && m_pOptionsWindow->m_pUndoMaxAmount ? m_pOptionsWindow->m_pUndoMaxAmount->currentIndex()
                                                                   : 5);
        *minFree = m_pOptionsWindow && m_pOptionsWindow->m_pUndoSafetyMemSpinBox
                     ? m_pOptionsWindow->m_pUndoSafetyMemSpinBox->value()
                     : 1.0;
    };
    int maxCount = 1;
    double minFree = 1.0;
    limits(&maxCount, &minFree);
    const int due = m_pTimelineDock->GetAutoDeleteAmount(maxCount, minFree);
    // With nothing due, neither the question nor a progress window appears.
    if (due < 1)
        return;
    if (ask && SafetyQuestionsOn()) {
        const QString title = tr("Undo-Speicherplatz");
        const QString text = tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie "
                                "die Undo-Punkte automatisch bereinigen lassen?");
        const bool yes = s_UndoQuestion ? s_UndoQuestion(title, text)
                                        : HDRMessageBox::Ask(this, title, text, tr("Ja"), tr("Nein"), true);
        if (!yes)
            return;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kCleanupCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    // The limits are read again because the question may have stood open for a while; the number
    // of points due is still the one from the first check.
    limits(&maxCount, &minFree);
    m_pTimelineDock->AutoDeleteCheck(maxCount, minFree, due);
}

// Deletes the points in the store first and empties the dock afterwards. The inner block ends the
// progress display before the dock is reset. For 12 points, step 3 reports 0.25.
void HDRMainWindow::clearUndo()
{
    if (!m_pUndoStore)
        return;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kCleanupCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        m_pUndoStore->RemoveAllPoints(
            [](int i, int count) { HDRProgressThread::AddMessage(kCleanupCategory, float(i) / float(count)); });
    }
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
}
