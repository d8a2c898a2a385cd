// What a hand-over message names: the hand-over file that the filter
// plug-in writes ("Data.lif") and the image files of a message.
#pragma once

#include <QString>
#include <QStringList>

struct SHandOverFile
{
    QString sourceApplication;
    QString pluginType;
    // Images listed up to ImageCount; 1 until the element is read.
    int imageCount = 1;
    QString importPath;
    QString exportPath;
    QString exportImage;
    // The host document's folder with a trailing "/"; empty for "NA".
    QString sourcePath;
    // Import path + "/" + name, in the order read.
    QStringList imagePaths;
    int invalidTokens = 0;
    // Why the file is refused (unreadable, not well-formed, names or folders
    // outside its own folder); empty when it may be used.
    QString refusal;
};

namespace HandOver {

// The image extensions of a message, in the order they are tried.
extern const char* const kImageExtensions[44];

// Reads a hand-over file. The text of each element is the XML text (UTF-8,
// entities resolved) and nothing else: the names are file names, and a
// second reading as markup would drop or change characters that are legal
// in them. An unreadable or malformed file is refused (with what was read
// before the fault). The file is also refused when an image or the export
// image is not a plain file name, or when the import or export folder is not
// the folder of the hand-over file itself: a hand-over may only name the
// files next to it, and those neither read through nor written through a
// link.
SHandOverFile ReadFile(const QString& lifPath);

// A single file name: not empty, no "/" or "\", not "." or "..".
bool IsPlainFileName(const QString& name);

// Why the result may not be written as exportImage in exportPath (the
// target is a link, or something other than a file); empty when it may.
QString ExportTargetRefusal(const QString& exportPath, const QString& exportImage);

// A message between starts of the program, and the start's own: the RAW
// options marker when the start asked for the RAW loading options, then the
// named files, one path per line. Each path stays whole, whatever it holds
// (blanks, a picture's extension inside a name, a line break): nothing is
// guessed from the extensions.
extern const char* const kRawOptionsMarker; // "-rawdevelopment "
struct SMessage
{
    bool rawOptions = false;
    QStringList paths;

    // The one path of a message that names one; empty otherwise.
    QString Single() const { return paths.size() == 1 ? paths.front() : QString(); }
    // A filter plug-in's hand-over file, which a start of its own opens.
    bool IsHandOverStart() const { return Single().endsWith(QLatin1String(".lif")); }
};
// The marker counts only where a start puts it, at the very beginning, so a
// file whose name holds it keeps its name. Empty lines name nothing.
SMessage ReadMessage(const QString& message);
QString WriteMessage(const SMessage& message);

// A project of this program (".colorLumetra") or of the sibling
// application of the family whose projects it opens (".photoLumetra").
bool IsProjectPath(const QString& path);

// The pictures a message's paths name. One path names a picture when it ends
// with one of the image extensions (compared in lower case; the first that
// applies is given); several paths are all handed to the series loader,
// whose check names what is no picture. Backslashes become "/". Empty when a
// single path has no image extension.
struct SMessageImages
{
    QString extension;
    QStringList paths;
};
SMessageImages MessageImages(const QStringList& paths);

} // namespace HandOver
