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

// The image paths of a message, as the image list step splits it: the
// first extension (in list order) that ends a path in the message decides.
// Once in the message and at its end: the message is one path. Several
// times: the paths end where the extension does, each followed by one
// separator character. Only occurrences that end a path (followed by the
// end of the message or a blank) count, so an extension inside a folder or
// file name (".jpe" in ".jpeg", "photos.jpg/") splits nothing.
// Backslashes become "/". Empty when no extension applies.
struct SMessageImages
{
    QString extension;
    QStringList paths;
};
SMessageImages SplitImageMessage(const QString& message);

} // namespace HandOver
