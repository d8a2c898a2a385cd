/*
 * Keeps usage counters in memory, mirrors them in a small INI file and renders them as an HTML
 * report. The table returned by Counters() drives loading, saving and counting: it ties a key name
 * to a member and to the rule for combining new amounts. The constructor zeroes the counters,
 * reads the file and writes it back; from then on HandleValue changes a counter and rewrites the
 * whole file in the same call. CreateText has its own table, which fixes the order and grouping of
 * the rows shown. One mutex guards the counters and the report text, so events may arrive from
 * several threads.
 */
#include "hdrstatistic.h"

#include "inifile.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The number project files carry as their format version.
constexpr int kFileVersion = 300;

// Adds in 64 bits, where two 32-bit values cannot overflow, then clamps. For example 2147483640 +
// 100 gives 2147483740 in between and returns 2147483647, so a full counter stays at its limit
// instead of turning negative.
qint32 saturatedSum(qint32 a, qint32 b)
{
    const qint64 sum = qint64(a) + qint64(b);
    if (sum > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (sum < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(sum);
}

// A counter's value in the file: a whole number in the 32-bit range, else 0.
qint32 readCount(const QVariant& value)
{
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The context "Statistic" has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup
// finds nothing and the German source text is shown.
QString trStatistic(const char* text)
{
    return QCoreApplication::translate("Statistic", text);
}

} // namespace

// The order matters. FromSettings leaves a counter alone when the file or its key is absent, so
// the zeros must be in place first. The closing write creates the file on a first start, adds keys
// an older file lacks and refreshes the version lines. A file that CheckIniFile rejects is
// replaced by one full of zeros.
HDRStatistic::HDRStatistic(const QString& folder)
{
    m_strIniPath.clear();
    m_strText.clear();
    SetIniPath(folder);
    for (const SCounter& c : Counters())
        this->*c.member = 0;
    FromSettings();
    ToSettings();
}

// Saves nothing, because HandleValue has already written the file after each event.
HDRStatistic::~HDRStatistic() = default;

// Only stores the folder: counters in memory keep their values, and nothing is read or written
// here.
void HDRStatistic::SetIniPath(const QString& folder)
{
    m_strIniPath = folder;
}

void HDRStatistic::FromSettings()
{
    QMutexLocker lock(&m_Mutex);
    const QString path = IniFile();
    if (!QFile::exists(path) || !Config::CheckIniFile(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (const SCounter& c : Counters()) {
        const QString key = QString::fromLatin1(c.name);
        // A missing key keeps the counter's current value. Keys under [General] are addressed by
        // QSettings without a group prefix, which is why the bare counter name matches what
        // writeLocked puts there.
        if (settings.contains(key))
            this->*c.member = readCount(settings.value(key));
    }
}

void HDRStatistic::ToSettings()
{
    QMutexLocker lock(&m_Mutex);
    writeLocked();
}

// Takes no lock itself, so the caller must hold m_Mutex, as ToSettings and HandleValue do. A
// failure is not reported; the counters stay in memory, and since the full text is built each
// time, the next successful write catches up.
void HDRStatistic::writeLocked()
{
    // The file is rewritten on every counted event, also from the batch
    // thread after every chain run, so it is built here in the settings
    // library's INI form (top-level keys under [General], in the order they
    // are set) and renamed over the old file in one step: a write that is
    // cut off leaves the previous file whole, and no disk flush or settings
    // lock file slows the event down.
    QByteArray text = "[General]\n";
    // Values go in without any escaping. That suits numbers and the fixed texts below, but a
    // comma, quote or backslash would be read back differently by QSettings.
    auto line = [&text](const char* key, const QByteArray& value) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    };
    // The title and version lines are written for a human reader; FromSettings looks up counter
    // names only.
    line("Title", "This values are generated for support and debug purposes.");
    line("VERSION_FAMILY", "Zarod lumetra");
    line("VERSION", QByteArray::number(kFileVersion));
    line("VERSION_MAJOR", QByteArray::number(Helper::kVersionMajor));
    line("VERSION_MINOR", QByteArray::number(Helper::kVersionMinor));
    line("VERSION_BUILD", QByteArray::number(Helper::kVersionBuild));
    for (const SCounter& c : Counters())
        line(c.name, QByteArray::number(this->*c.member));

    const QString path = IniFile();
    // The staged file sits beside the target because rename works only within one file system. The
    // X characters are replaced by a unique name.
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX"));
    // The flush hands Qt's buffered bytes to the system before the rename, so the new name never
    // shows a half-filled file. On an early return the destructor deletes the staged file and the
    // old one remains.
    if (!staged.open() || staged.write(text) != text.size() || !staged.flush())
        return;
    // The renamed file brings its own permissions along, so the statistics file ends up readable
    // and writable by its owner alone.
    staged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // rename(2) replaces the target in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(staged.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        staged.setAutoRemove(false);
}

// A name that matches no counter changes nothing, yet the file is still rewritten.
void HDRStatistic::HandleValue(const QString& name, qint32 amount)
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter& c : Counters()) {
        if (name != QLatin1String(c.name))
            continue;
        qint32& counter = this->*c.member;
        // A maximum counter keeps its peak: with 5000 stored, an amount of 3000 leaves 5000 and
        // 8000 replaces it. The other rule adds the amount up.
        if (c.rule == ERule::Maximum)
            counter = std::max(counter, amount);
        else
            counter = saturatedSum(counter, amount);
    }
    // Writing before the lock is released keeps file and memory in step: a slower thread cannot
    // put older numbers over newer ones.
    writeLocked();
}

// Returns 0 for an unknown name too, so a misspelt name looks like a counter that was never
// raised. The comparison is case-sensitive.
qint32 HDRStatistic::Value(const char* name) const
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter& c : Counters()) {
        if (std::strcmp(c.name, name) == 0)
            return this->*c.member;
    }
    return 0;
}

const QString& HDRStatistic::CreateText()
{
    // One row per shown counter; a group ends where the next row starts a
    // new group, a section where the next row starts a new section.
    enum class EShow { Count, Megapixels, Seconds };
    struct SRow
    {
        const char* section; // set on the first row of a section
        // Numbers start again at 1 in each section and are compared only with the next row's.
        int group;
        const char* label;
        // A pointer to member lets the static table serve every call, with the value read when the
        // row is rendered.
        qint32 HDRStatistic::*counter;
        EShow show;
    };
    // The table is built once and therefore holds untranslated texts; translating at output lets
    // the report follow the language active at that moment.
    static const SRow rows[] = {
        {QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), 1,
         QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), &HDRStatistic::m_iSingleImagesLoaded, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), &HDRStatistic::m_iImagesSaved, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), &HDRStatistic::m_iProjectsLoaded, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), &HDRStatistic::m_iProjectsSaved, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), &HDRStatistic::m_iLargestImageLoaded, EShow::Megapixels},
        {nullptr, 4, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), &HDRStatistic::m_iImagesExported, EShow::Count},
        {nullptr, 4, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), &HDRStatistic::m_iImagesFromPlugin, EShow::Count},
        {nullptr, 5, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), &HDRStatistic::m_iUndoSaved, EShow::Count},
        {nullptr, 5, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), &HDRStatistic::m_iUndoLoaded, EShow::Count},
        {nullptr, 6, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), &HDRStatistic::m_iDragDropLoadImage, EShow::Count},
        {nullptr, 6, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), &HDRStatistic::m_iDragDropLoadProject, EShow::Count},
        {nullptr, 6, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), &HDRStatistic::m_iDragDropLoadFolder, EShow::Count},
        {nullptr, 7, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), &HDRStatistic::m_iAddonImported, EShow::Count},
        {nullptr, 7, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), &HDRStatistic::m_iAddonDeleted, EShow::Count},
        {QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), 1,
         QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), &HDRStatistic::m_iHighestPPCalcTime, EShow::Seconds},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), &HDRStatistic::m_iAnimModeUsed, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), &HDRStatistic::m_iPresetCreated, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), &HDRStatistic::m_iPresetDeleted, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), &HDRStatistic::m_iPresetsImported, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), &HDRStatistic::m_iPresetsExported, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), &HDRStatistic::m_iPresetRenamed, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), &HDRStatistic::m_iPresetCombinerOpened, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Preset-Gallery erstellt"), &HDRStatistic::m_iPresetGalleryCreated, EShow::Count},
        {QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), 1,
         QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), &HDRStatistic::m_iImageBrowserOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), &HDRStatistic::m_iBatchProcessingOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Panoramaviewer geöffnet"), &HDRStatistic::m_iPanoramaViewerOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), &HDRStatistic::m_iExifViewed, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), &HDRStatistic::m_iHistogramViewed, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), &HDRStatistic::m_iCompareWindowViewed, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), &HDRStatistic::m_iRawWindowOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), &HDRStatistic::m_iStencilWindowOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), &HDRStatistic::m_iSelectivePaintWindowOpened, EShow::Count},
        {nullptr, 1, QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), &HDRStatistic::m_iHistoryBrowserOpened, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), &HDRStatistic::m_iBorderPixelViewed, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), &HDRStatistic::m_iOptionsOpened, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), &HDRStatistic::m_iBenchmarkOpened, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), &HDRStatistic::m_iHelpOpened, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), &HDRStatistic::m_iHomepageOpened, EShow::Count},
        {nullptr, 3, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), &HDRStatistic::m_iAboutOpened, EShow::Count},
        {nullptr, 4, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), &HDRStatistic::m_iWindowsResetted, EShow::Count},
        {QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), 1,
         QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), &HDRStatistic::m_iOriginalImageCropOpened, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), &HDRStatistic::m_iHMirrorClicked, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), &HDRStatistic::m_iVMirrorClicked, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), &HDRStatistic::m_iRotateLeftClicked, EShow::Count},
        {nullptr, 2, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), &HDRStatistic::m_iRotateRightClicked, EShow::Count},
    };

    QMutexLocker lock(&m_Mutex);
    auto row = [this](const char* label, qint32 value, EShow show) {
        QString text;
        // Pixels are stored and shown in millions: 24160000 becomes 24.16. Times are stored in
        // thousandths of a second, so 2500 becomes 2.50.
        if (show == EShow::Megapixels)
            text = QString::asprintf(": %6.2f", double(float(value) / 1000000.0f));
        else if (show == EShow::Seconds)
            text = QString::asprintf(": %.2f", double(float(value) / 1000.0f));
        else
            text = QStringLiteral(": %1").arg(value);
        m_strText += trStatistic(label) + text + QStringLiteral("<br/>");
    };

    // The text is a member, so it must be emptied or a second call would append to the previous
    // report.
    m_strText.clear();
    m_strText += QStringLiteral("<center><font size=\"5\">") + trStatistic(QT_TRANSLATE_NOOP("Statistic", "Statistik")) +
                 QStringLiteral("<br/><br/></font><font size=\"4\">");
    // Program starts belong to no section and stand above the first heading, hence a row outside
    // the table with its own break.
    row(QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), m_iProgramStarted, EShow::Count);
    m_strText += QStringLiteral("<br/>");
    const int count = int(std::size(rows));
    for (int i = 0; i < count; ++i) {
        const SRow& r = rows[i];
        if (r.section)
            m_strText += QStringLiteral("<b>") + trStatistic(r.section) + QStringLiteral("</b><br/><br/>");
        row(r.label, this->*r.counter, r.show);
        const bool lastRow = i + 1 == count;
        // Testing for the last row first keeps rows[i + 1] from reading past the end of the table,
        // here and in the next line.
        const bool sectionEnds = lastRow || rows[i + 1].section;
        // The end of a section counts as the end of a group even if both rows carry the same
        // number. "Addons entfernt" closes the first section, so its row break is followed by two
        // more, while "Ergebnisbilder gespeichert" closes only group 1 and gets one.
        const bool groupEnds = sectionEnds || rows[i + 1].group != r.group;
        // Every group but the last one of the report is followed by a break,
        // and every section but the last by one more.
        if (groupEnds && !lastRow)
            m_strText += QStringLiteral("<br/>");
        if (sectionEnds && !lastRow)
            m_strText += QStringLiteral("<br/>");
    }
    m_strText += QStringLiteral("</font></center>");
    return m_strText;
}
