#include "project/atomicfile.h"

#include "Helper_IniValues.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Put between the target's name and the six letters of a staged file: no
// other program and no user names a file so, which lets a later save tell
// what an interrupted one left from every other file in the folder.
constexpr char kStagingTag[] = ".lumetra-staging-";

// What a save of the file named `name` leaves when it is cut off: its staged
// file, and the one the settings library writes beside that (six letters
// more) when the file system cannot hold a file without a name.
QRegularExpression LeftOverPattern(const QString& name)
{
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name + QLatin1String(kStagingTag))
                              + QStringLiteral("[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6})?$"));
}

// Every save holds a shared lock on its folder while its staged file
// exists, so a staged file is left over exactly when the lock can be taken
// alone: a save of the same file running in another copy of the program
// keeps its staged file (and the keys it copied into it). The lock goes
// with the process, also when it is killed. Without a folder to lock (no
// read rights on it), nothing is cleared up.
class FolderLock
{
public:
    explicit FolderLock(const QString& folder)
        : m_Fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~FolderLock()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when no other save in the folder runs; the lock is then shared
    // again for the save that follows.
    bool Alone()
    {
        if (m_Fd < 0 || ::flock(m_Fd, LOCK_EX | LOCK_NB) != 0) {
            Share();
            return false;
        }
        return true;
    }
    void Share()
    {
        if (m_Fd >= 0)
            ::flock(m_Fd, LOCK_SH);
    }

private:
    int m_Fd;
};

// A save that was cut off (crash, kill, power) left its staged file, which
// nothing else ever removes; earlier saves of the same file clear that up.
// Only plain files of that exact name go: not a file of the user's, not
// what saves of other files left, nothing a link points at.
void RemoveLeftOvers(const QString& path, FolderLock& lock)
{
    if (!lock.Alone())
        return;
    const QFileInfo target(path);
    const QRegularExpression pattern = LeftOverPattern(target.fileName());
    const QString folder = target.absolutePath();
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (!pattern.match(it.fileName()).hasMatch())
            continue;
        struct stat st{};
        const QByteArray name = QFile::encodeName(it.filePath());
        if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(name.constData());
    }
    lock.Share();
}

// A new file beside the target under a name no file has yet, so that no
// file of the user's is touched. Created with `mode`, which the umask and
// the folder's default rights narrow as for any new file; with `exact` it
// has exactly `mode` before anything is written into it. Returns its name,
// empty when none could be made.
QString CreateStaged(const QString& path, mode_t mode, bool exact)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + QLatin1String(kStagingTag);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
        const QByteArray encoded = QFile::encodeName(name);
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            // Rights are changed only where they differ: file systems
            // without rights of their own (a memory card's) refuse any
            // change.
            struct stat created{};
            const bool right = !exact
                            || (::fstat(fd, &created) == 0
                                && ((created.st_mode & 0777) == mode || ::fchmod(fd, mode) == 0));
            ::close(fd);
            if (right)
                return name;
            ::unlink(encoded.constData());
            return QString();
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
    FolderLock lock(QFileInfo(path).absolutePath());
    RemoveLeftOvers(path, lock);
    // The file ends with the rights of the one it replaces, or with those
    // of any new file of the user's, and is staged with them from the
    // moment it exists: what it takes over is never open to more people
    // than the old file was. Only its owner may write it meanwhile, which
    // the settings library needs.
    const QString staged =
        replaces ? CreateStaged(path, (replaced.st_mode & 0777) | S_IWUSR, true) : CreateStaged(path, 0666, false);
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
