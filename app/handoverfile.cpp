#include "handoverfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <iostream>

namespace HandOver {

const char* const kImageExtensions[44] = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png",
    ".psd", ".pcx", ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng",
    ".kdc", ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef",
    ".srw", ".sr2", ".srf", ".pcd", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi",
};

QString ExportTargetRefusal(const QString& exportPath, const QString& exportImage)
{
    const QFileInfo target(exportPath + QLatin1Char('/') + exportImage);
    if (target.isSymLink())
        return QStringLiteral("export image \"%1\" is a link").arg(exportImage);
    if (target.exists() && !target.isFile())
        return QStringLiteral("export image \"%1\" is not a file").arg(exportImage);
    return {};
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}

namespace {

// The number of an image element ("Image%04d"), or -1 for any other name.
int imageNumber(QStringView name)
{
    if (!name.startsWith(QLatin1String("Image")) || name.size() < 9)
        return -1;
    const QStringView digits = name.mid(5);
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || QString::asprintf("Image%04d", n) != name)
        return -1;
    return n;
}

bool isFolderOf(const QString& folder, const QString& lifPath)
{
    const QString own = QFileInfo(lifPath).canonicalPath();
    const QString named = QFileInfo(folder).canonicalFilePath();
    return !own.isEmpty() && named == own && QFileInfo(folder).isDir();
}

void checkPaths(SHandOverFile& file, const QString& lifPath, const QStringList& names)
{
    for (const QString& name : names)
        if (!IsPlainFileName(name)) {
            file.refusal = QStringLiteral("image name \"%1\" is not a plain file name").arg(name);
            return;
        }
    if (!file.exportImage.isEmpty() && !IsPlainFileName(file.exportImage)) {
        file.refusal = QStringLiteral("export image \"%1\" is not a plain file name").arg(file.exportImage);
        return;
    }
    if ((!names.isEmpty() || !file.importPath.isEmpty()) && !isFolderOf(file.importPath, lifPath)) {
        file.refusal = QStringLiteral("import folder \"%1\" is not the folder of the hand-over file").arg(file.importPath);
        return;
    }
    if (!file.exportPath.isEmpty() && !isFolderOf(file.exportPath, lifPath)) {
        file.refusal = QStringLiteral("export folder \"%1\" is not the folder of the hand-over file").arg(file.exportPath);
        return;
    }
    // A plain name in the right folder can still be a link to a file
    // anywhere: reading it would show another file as the host's picture,
    // writing it would replace that file with the result.
    for (const QString& name : names)
        if (QFileInfo(file.importPath + QLatin1Char('/') + name).isSymLink()) {
            file.refusal = QStringLiteral("image \"%1\" is a link").arg(name);
            return;
        }
    if (!file.exportImage.isEmpty())
        file.refusal = ExportTargetRefusal(file.exportPath, file.exportImage);
}

} // namespace

SHandOverFile ReadFile(const QString& lifPath)
{
    SHandOverFile file;
    QByteArray bytes;
    QFile in(lifPath);
    if (!in.open(QIODevice::ReadOnly)) {
        file.refusal = QStringLiteral("the file cannot be read");
        return file;
    }
    bytes = in.readAll();
    // The reader decodes by the declaration; without one the text is UTF-8,
    // which is what the plug-in writes.
    QXmlStreamReader xml(bytes);
    QStringList names;
    // A text is used only when its element ended well.
    const auto text = [&xml](QString& into) {
        const QString read = xml.readElementText();
        if (!xml.hasError())
            into = read;
    };
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("SourceApplication")) {
            text(file.sourceApplication);
        } else if (name == QLatin1String("ImageCount")) {
            QString count;
            text(count);
            bool ok = false;
            const int n = count.toInt(&ok);
            if (!xml.hasError())
                file.imageCount = ok ? n : 0;
        } else if (name == QLatin1String("ImportPath")) {
            text(file.importPath);
        } else if (name == QLatin1String("ExportPath")) {
            text(file.exportPath);
        } else if (name == QLatin1String("PluginType")) {
            text(file.pluginType);
        } else if (name == QLatin1String("ExportImage")) {
            text(file.exportImage);
        } else if (name == QLatin1String("SourcePath")) {
            QString source;
            text(source);
            if (!xml.hasError())
                file.sourcePath = source == QLatin1String("NA") ? QString() : source + QLatin1Char('/');
        } else {
            const int n = imageNumber(name);
            // An image counts only below the count known when it is read,
            // under the import folder known at that moment.
            if (n >= 0 && n < file.imageCount) {
                QString image;
                text(image);
                if (!xml.hasError()) {
                    names << image;
                    file.imagePaths << file.importPath + QLatin1Char('/') + image;
                }
            }
        }
    }
    // The reader stops at its first fault, which it marks as an invalid
    // token. What a broken file names cannot be trusted to be complete: an
    // export folder or image cut off midway would send the result elsewhere.
    if (xml.hasError()) {
        ++file.invalidTokens;
        std::cout << "Invalid token found" << std::endl;
        file.refusal = QStringLiteral("the file is not well-formed XML (line %1: %2)")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString());
        return file;
    }
    checkPaths(file, lifPath, names);
    return file;
}

const char* const kRawOptionsMarker = "-rawdevelopment ";

bool IsProjectPath(const QString& path)
{
    return path.endsWith(QLatin1String(".colorLumetra")) || path.endsWith(QLatin1String(".photoLumetra"));
}

namespace {
// No file name and no start argument holds a NUL: in a message it stands for
// a line break inside a path, which would otherwise end the path there.
constexpr QChar kLineBreakInPath = QChar(0);
} // namespace

SMessage ReadMessage(const QString& message)
{
    SMessage read;
    QString text = message;
    const QLatin1String marker(kRawOptionsMarker);
    if (text.startsWith(marker)) {
        read.rawOptions = true;
        text.remove(0, marker.size());
    }
    for (QString& path : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        read.paths << path.replace(kLineBreakInPath, QLatin1Char('\n'));
    return read;
}

QString WriteMessage(const SMessage& message)
{
    QStringList lines;
    for (QString path : message.paths)
        lines << path.replace(QLatin1Char('\n'), kLineBreakInPath);
    return (message.rawOptions ? QString::fromLatin1(kRawOptionsMarker) : QString()) + lines.join(QLatin1Char('\n'));
}

SMessageImages MessageImages(const QStringList& paths)
{
    SMessageImages result;
    for (QString path : paths)
        result.paths << path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (result.paths.size() != 1)
        return result;
    const QString lower = result.paths.front().toLower();
    for (const char* e : kImageExtensions)
        if (lower.endsWith(QLatin1String(e))) {
            result.extension = QString::fromLatin1(e);
            return result;
        }
    result.paths.clear();
    return result;
}

} // namespace HandOver
