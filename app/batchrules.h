// The batch window's rules that need no widget: which files of a source
// folder are pictures to load and in what order, the series title a file
// gives, the free output name, the status line of a run and the names of the
// resort run.
#pragma once

#include <QString>
#include <QStringList>

namespace BatchRules {

// Bits of the file-type filter's extension groups.
enum EExtensionGroup : int {
    eJPEG = 1,
    eTIFF = 2,
    eHDR = 4,
    eRAW = 8,
    ePNG = 16,
    eOther = 32,
    eAll = 63,
};

// Whether the path ends with an extension of a selected group (case
// ignored) and, with a text filter, its part from the last "/" on contains
// the filter (case ignored).
bool PassesFilter(const QString& path, int extensionBits, const QString& textFilter);
// The files of the folder (with `recursive` its sub-folders too) that pass
// the filter, in descending order of their lower-case paths; how many were
// listed before the filter goes to *listed when given.
QStringList ScanFolder(const QString& folder, bool recursive, int extensionBits, const QString& textFilter,
                       int* listed = nullptr);
bool CaseInsensitiveGreaterThan(const QString& a, const QString& b);

// A series' title from its first picture's file name: the base name before
// the last ".", with `addExtension` followed by "_" and the extension.
QString SeriesTitle(const QString& fileName, bool addExtension);

// The first path of folder/title+extension, folder/title_0+extension,
// folder/title_1+extension ... that names no existing file. The file the
// writer makes of it counts (".tif32" is written as ".tif"), so no earlier
// result is overwritten.
QString FreeFilePath(const QString& folder, const QString& title, const QString& extension);

// A label and what it names joined for the run's log ("Bildvorbereitung:
// Bild"), as the interface language writes it: French puts a space before
// the colon.
QString Labelled(const QString& label, const QString& value);
// "2/5 abgeschlossen - geschätze Restzeit: 1 Minute 52 Sekunden" after
// `done` of `checked` series took `totalMs` together.
QString StatusLine(int done, int checked, double totalMs);
// The end of a run: how many files were written, how many files of the
// folder gave no picture and were skipped, how many series failed, and the
// folder.
QString RunSummary(int written, int skipped, int failed, const QString& folder);
// The end of a run the user stopped: it says so, and the checked series it
// did not reach have their own count, apart from the files skipped for a
// reason.
QString StoppedRunSummary(int written, int notReached, int skipped, int failed, const QString& folder);

// Characters a rename mask may hold; every other one becomes "_".
QString SanitiseMask(const QString& mask);
// The new file name of picture `picture` (1, 2, ...) of series `series`
// under the mask: each run of n "#" is an n-digit zero-padded field, the
// first the series number, the second the picture number, every later one 0.
// A mask with no run gets "_###_##" appended, one with one run "_##". An
// empty mask keeps `fileName`.
QString ResortFileName(const QString& mask, int series, int picture, const QString& fileName);

// The series list's height in the window.
int SeriesAreaHeight(bool browser, bool compact, int mainWindowHeight);
// The window's progress bar while previews are computed: loading filled the
// first 80 per cent, preview `index` of `count` fills the rest.
int PreviewProgress(int maximum, int index, int count);

} // namespace BatchRules
