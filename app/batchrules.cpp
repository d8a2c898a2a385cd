/*
 * Chooses the pictures of a source folder, makes the names for series, results and resorted files,
 * and words the progress and closing lines of a run. The functions share only constant tables and
 * keep no state between calls; ScanFolder and FreeFilePath also read the disk. ScanFolder lists
 * and sorts the paths, then puts them through PassesFilter, which walks the extension table.
 * ResortFileName takes its mask as given, so SanitiseMask has to be applied before it where the
 * character set matters.
 */
#include "batchrules.h"

#include "imagefilewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace BatchRules {

namespace {

// Holds a pointer and a count so that lists of different lengths fit into one table. The lists are
// static, so the pointer stays valid.
struct SGroup
{
    int bit;
    const char* const* extensions;
    int count;
};

const char* const kJpeg[] = {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"};
const char* const kTiff[] = {".tif", ".tiff", ".tif32"};
const char* const kHdr[] = {".exr", ".hdr", ".pfm"};
const char* const kRaw[] = {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw",
                            ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"};
const char* const kPng[] = {".png"};
const char* const kOther[] = {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm",
                              ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi"};

// N is deduced from the array, so the count follows when an extension is added to a list.
template <size_t N>
constexpr SGroup group(int bit, const char* const (&list)[N])
{
    return SGroup{bit, list, static_cast<int>(N)};
}

// A further group needs its own bit here and in eAll, or PassesFilter will not look at its
// extensions.
const SGroup kGroups[] = {group(eJPEG, kJpeg), group(eTIFF, kTiff), group(eHDR, kHdr),
                          group(eRAW, kRaw),   group(ePNG, kPng),   group(eOther, kOther)};

// "#" has to stay in this set because ResortFileName reads it as a number field. "." and "/" are
// absent, so a cleaned mask brings in neither an extension nor a folder.
const QString kMaskCharacters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");

} // namespace

bool PassesFilter(const QString& path, int extensionBits, const QString& textFilter)
{
    bool typeMatches = false;
    for (const SGroup& g : kGroups) {
        if (!(extensionBits & g.bit))
            continue;
        // The entries include their dot, so "a.jpg" matches and "ajpg" does not. After a hit the
        // loop condition also stops the comparisons for the remaining groups.
        for (int i = 0; i < g.count && !typeMatches; ++i)
            typeMatches = path.endsWith(QLatin1String(g.extensions[i]), Qt::CaseInsensitive);
    }
    // With no group bit set nothing was compared, so every path is refused.
    if (!typeMatches)
        return false;
    if (textFilter.isEmpty())
        return true;
    // The slash stays in the searched part, so the filter "/img" finds only names that begin with
    // "img". Without a slash the whole path is searched.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return path.mid(std::max<qsizetype>(0, slash)).contains(textFilter, Qt::CaseInsensitive);
}

bool CaseInsensitiveGreaterThan(const QString& a, const QString& b)
{
    // The comparison must stay strict, as std::sort requires. Paths that differ only in case count
    // as equal, and their order is left open.
    return a.toLower() > b.toLower();
}

QStringList ScanFolder(const QString& folder, bool recursive, int extensionBits, const QString& textFilter,
                       int* listed)
{
    QStringList paths;
    // QDir would take an empty name for the current directory. *listed is not written on this way
    // out.
    if (folder.isEmpty())
        return paths;
    if (recursive) {
        // This branch gives absolute paths and includes hidden files and names without a dot; the
        // other keeps the folder as passed and lists neither. The count in *listed differs
        // accordingly.
        QDirIterator it(QDir(folder).absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // Drops folders, including one named like a picture, such as "trip.jpg".
            if (!it.fileInfo().isDir())
                paths << it.filePath();
        }
    } else {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            paths << folder + QLatin1Char('/') + name;
    }
    std::sort(paths.begin(), paths.end(), CaseInsensitiveGreaterThan);
    if (listed)
        *listed = int(paths.size());
    QStringList passing;
    for (const QString& p : std::as_const(paths))
        if (PassesFilter(p, extensionBits, textFilter))
            passing << p;
    return passing;
}

QString RunSummary(int written, int skipped, int failed, const QString& folder)
{
    // The folder is filled in last, because each arg() searches the text built so far and would
    // take a "%2" in a folder name for a place.
    return QCoreApplication::translate("HDRBatchWindow", "Geschrieben: %1, übersprungen: %2, fehlgeschlagen: %3 - Zielordner: %4")
        .arg(written)
        .arg(skipped)
        .arg(failed)
        .arg(QDir::toNativeSeparators(folder));
}

QString StoppedRunSummary(int written, int notReached, int skipped, int failed, const QString& folder)
{
    return QCoreApplication::translate(
               "HDRBatchWindow",
               "Abgebrochen - geschrieben: %1, nicht erreicht: %2, übersprungen: %3, fehlgeschlagen: %4 - Zielordner: %5")
        .arg(written)
        .arg(notReached)
        .arg(skipped)
        .arg(failed)
        .arg(QDir::toNativeSeparators(folder));
}

QString SeriesTitle(const QString& fileName, bool addExtension)
{
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Without a dot there is no extension to add, so `addExtension` has no effect. "a/IMG.01.CR2"
    // gives "IMG.01", or "IMG.01_CR2" with it.
    if (dot < 0)
        return name;
    const QString base = name.left(dot);
    return addExtension ? base + QLatin1Char('_') + name.mid(dot + 1) : base;
}

QString FreeFilePath(const QString& folder, const QString& title, const QString& extension)
{
    const auto taken = [](const QString& p) {
        return QFileInfo::exists(p) || QFileInfo::exists(CImageFileWriter::WrittenPath(p));
    };
    QString path = folder + QLatin1Char('/') + title + extension;
    // Nothing is reserved on disk: two calls with no file written between them return the same
    // path, so write each result before asking for the next.
    for (int i = 0; taken(path); ++i)
        path = folder + QLatin1Char('/') + QStringLiteral("%1_%2%3").arg(title).arg(i).arg(extension);
    return path;
}

QString Labelled(const QString& label, const QString& value)
{
    // Both at once, so a "%" in a file name is not taken for a place.
    return QCoreApplication::translate("HDRBatchWindow", "%1: %2").arg(label, value);
}

QString StatusLine(int done, int checked, double totalMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(checked) + QCoreApplication::translate("HDRBatchWindow", "abgeschlossen");
    // Leaves before the division below; there is no average yet to estimate from.
    if (done <= 0)
        return line;
    // Average time per finished series times those left: 2 of 5 done in 75000 ms gives 75000 * 3 /
    // 2 = 112500 ms, shown as 1 minute 52 seconds.
    const double remaining = totalMs * (checked - done) / done;
    const long long minutes = static_cast<long long>(remaining / 60000.0);
    const long long seconds = static_cast<long long>(remaining / 1000.0) % 60;
    // Both values are cut to whole numbers, so with less than a second left, or nothing left, the
    // estimate is omitted.
    if (minutes > 0 || seconds > 0) {
        QString timeLeft;
        if (minutes > 1)
            timeLeft += QString::number(minutes) + QLatin1Char(' ') + QCoreApplication::translate("HDRBatchWindow", "Minuten") + QLatin1Char(' ');
        else if (minutes == 1)
            timeLeft += QStringLiteral("1 ") + QCoreApplication::translate("HDRBatchWindow", "Minute") + QLatin1Char(' ');
        if (seconds > 1)
            timeLeft += QString::number(seconds) + QLatin1Char(' ') + QCoreApplication::translate("HDRBatchWindow", "Sekunden");
        else if (seconds == 1)
            timeLeft += QStringLiteral("1 ") + QCoreApplication::translate("HDRBatchWindow", "Sekunde");
        line += QStringLiteral(" - ") + Labelled(QCoreApplication::translate("HDRBatchWindow", "geschätze Restzeit"), timeLeft);
    }
    return line;
}

QString SanitiseMask(const QString& mask)
{
    QString result = mask;
    // Replaces one for one, so the length stays the same: "Tag.1/#" becomes "Tag_1_#".
    for (QChar& c : result)
        if (!kMaskCharacters.contains(c))
            c = QLatin1Char('_');
    return result;
}

QString ResortFileName(const QString& mask, int series, int picture, const QString& fileName)
{
    if (mask.isEmpty())
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? fileName.mid(dot) : QString();
    // The fields are filled here rather than through a printf format, so a
    // mask with any number of runs gives a defined name: the runs after the
    // second show zeros.
    QString name;
    int field = 0;
    auto appendField = [&](int width) {
        const int value = field == 0 ? series : field == 1 ? picture : 0;
        // The width is a minimum: series 7 in "###" gives "007", while 1234 stays "1234".
        name += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        ++field;
    };
    for (qsizetype i = 0; i < mask.size();) {
        if (mask.at(i) != QLatin1Char('#')) {
            name += mask.at(i++);
            continue;
        }
        int width = 0;
        while (i < mask.size() && mask.at(i) == QLatin1Char('#')) {
            ++width;
            ++i;
        }
        appendField(width);
    }
    if (field == 0) {
        name += QLatin1Char('_');
        appendField(3);
    }
    // Not an else: the block above leaves `field` at 1, so a mask without runs gets both numbers.
    // "Trip" with series 7 and picture 3 becomes "Trip_007_03".
    if (field == 1) {
        name += QLatin1Char('_');
        appendField(2);
    }
    return name + extension;
}

int SeriesAreaHeight(bool browser, bool compact, int mainWindowHeight)
{
    // The browser layout wins over compact. At a window height of 1000 it gives 530, the normal
    // layout 410; the lower limits take over below 735 and 710.
    if (browser)
        return std::max(mainWindowHeight - 470, 265);
    if (compact)
        return 120;
    return std::max(mainWindowHeight - 590, 120);
}

int PreviewProgress(int maximum, int index, int count)
{
    if (count <= 0)
        return maximum;
    const float m = static_cast<float>(maximum);
    // `index` counts from 0, hence the + 1: with maximum 100, index 1 of 4 gives about 90, and the
    // last index reaches the end.
    return static_cast<int>(m * 0.8f + m * 0.19999999f * static_cast<float>(index + 1) / static_cast<float>(count));
}

} // namespace BatchRules
