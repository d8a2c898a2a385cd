#include "project/atomicfile.h"

#include "Helper_IniValues.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

// A new file beside the target under a name no file has yet, so that no
// file of the user's is touched. Created with `mode`, which the umask and
// the folder's default rights narrow as for any new file. Returns its name,
// empty when none could be made.
QString CreateStaged(const QString& path, mode_t mode)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST)
            break;
    }
    return QString();
}

bool CopyContent(const QString& from, const QString& to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray content = source.readAll();
    return source.error() == QFileDevice::NoError && target.write(content) == content.size() && target.flush();
}

} // namespace

bool Write(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteIni(const QString& path, const std::function<void(QSettings&)>& fill, bool keepKeys)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat replaced{};
    const bool replaces = ::stat(target.constData(), &replaced) == 0;
    // The file ends with the rights of the one it replaces, or with those
    // of any new file of the user's, which a new file is staged with. One
    // that replaces another is staged private, as the content it takes over
    // may be, and takes the old file's rights once complete, before it takes
    // its name: the name never stands for a file with other rights.
    const QString staged = CreateStaged(path, replaces ? 0600 : 0666);
    if (staged.isEmpty())
        return false;
    const QByteArray stagedName = QFile::encodeName(staged);
    const auto fail = [&] {
        QFile::remove(staged);
        return false;
    };
    // Rights are changed only where they differ: file systems without
    // rights of their own (a memory card's) refuse any change.
    const auto give = [&](mode_t rights) {
        struct stat now{};
        return ::stat(stagedName.constData(), &now) == 0
            && ((now.st_mode & 0777) == rights || ::chmod(stagedName.constData(), rights) == 0);
    };
    struct stat created{};
    if (::stat(stagedName.constData(), &created) != 0)
        return fail();
    const mode_t rights = (replaces ? replaced.st_mode : created.st_mode) & 0777;
    // The settings library writes into a file its owner may write.
    if (!(created.st_mode & S_IWUSR) && !give((created.st_mode & 0777) | S_IWUSR))
        return fail();
    // The settings library decodes every value of a file it writes, so an
    // old file whose values could not be decoded within its bytes is
    // refused as a damaged one is.
    if (keepKeys && replaces && (!CopyContent(path, staged) || !Helper::IniFileValuesAreBounded(staged)))
        return fail();
    {
        // The settings library writes through a save file of its own, which
        // keeps the staged file's rights.
        QSettings settings(staged, QSettings::IniFormat);
        fill(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return fail();
    }
    if (!give(rights))
        return fail();
    // rename(2) replaces the target in one step.
    if (std::rename(stagedName.constData(), target.constData()) != 0)
        return fail();
    return true;
}

} // namespace AtomicFile
