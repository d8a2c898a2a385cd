// A 24-megapixel JPEG for the runners that time work on a photo: the phone
// photo of the forensics samples scaled to 6000 x 4000 when installed, else
// a plasma picture, made with ImageMagick.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace Bench {

inline constexpr const char* kPhonePhoto = "/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg";

// False when ImageMagick could not write `path`.
inline bool MakePhoto24MP(const QString& path)
{
    QStringList args;
    if (QFileInfo::exists(QString::fromLatin1(kPhonePhoto)))
        args = {QString::fromLatin1(kPhonePhoto), "-resize", "6000x4000!", "-quality", "92", path};
    else
        args = {"-size", "6000x4000", "plasma:", "-seed", "7", "-quality", "92", path};
    QProcess p;
    p.start("/usr/bin/convert", args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The photo a runner works on: `given` when set, else a 24-megapixel photo
// made in `folder`. Empty (with a message) when it could not be made.
inline QString PhotoOrMake(const QString& given, const QTemporaryDir& folder)
{
    if (!given.isEmpty())
        return given;
    const QString photo = folder.path() + "/photo24mp.jpg";
    if (MakePhoto24MP(photo))
        return photo;
    std::fprintf(stderr, "could not make %s with ImageMagick\n", qPrintable(photo));
    return {};
}

} // namespace Bench
