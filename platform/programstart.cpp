/*
 * Starts external programs from absolute paths and prepares a private folder in the temporary
 * directory. StartProgramDetached lets CheckProgram decide first and passes its reason on.
 * RunProgramWithTimeLimit makes the same tests itself, because its result has one code for every
 * kind of refusal. PrivateTempFolder is independent of both and reports failure through an empty
 * path and an optional text.
 */
#include "programstart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

EProgramStart CheckProgram(const QString& program)
{
    // Must come first, since QFileInfo would resolve a relative path against the current
    // directory.
    if (program.isEmpty() || !QDir::isAbsolutePath(program))
        return EProgramStart::NotAbsolute;
    const QFileInfo info(program);
    // QFileInfo follows links, so a link whose target is gone counts as missing.
    if (!info.exists())
        return EProgramStart::Missing;
    if (!info.isFile() || !info.isExecutable())
        return EProgramStart::NotExecutable;
    return EProgramStart::Started;
}

EProgramStart StartProgramDetached(const QString& program, const QStringList& arguments)
{
    const EProgramStart check = CheckProgram(program);
    if (check != EProgramStart::Started)
        return check;
    // QProcess runs the program itself (fork and exec of the path), never
    // through a shell.
    return QProcess::startDetached(program, arguments) ? EProgramStart::Started : EProgramStart::StartFailed;
}

SProgramRun RunProgramWithTimeLimit(const QString& program, const QStringList& arguments, int timeoutMs)
{
    SProgramRun run;
    const QFileInfo info(program);
    // The untouched result still holds exit code -2, meaning not started.
    if (program.isEmpty() || !QDir::isAbsolutePath(program) || !info.isFile() || !info.isExecutable())
        return run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Its output is not ours to show.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(timeoutMs))
        return run;
    if (!process.waitForFinished(timeoutMs)) {
        run.timedOut = true;
        process.kill();
        // Waits without a limit so that the killed child is collected before the local QProcess is
        // destroyed.
        process.waitForFinished(-1);
        run.exitCode = -1;
        return run;
    }
    // exitCode() has a meaning only after a normal exit, so a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

QString PrivateTempFolder(const QString& name, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    // The user id keeps the folders of different users apart in a shared temporary directory.
    const QString path = QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-') + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    // Creates without looking first, so there is no gap between a test and the creation. An
    // existing entry is no error yet; the checks below decide whether it is accepted.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return fail(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info = {};
    // lstat does not follow a link, so a link to a folder fails the folder test below.
    if (::lstat(native.constData(), &info) != 0)
        return fail(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        return fail(path + QStringLiteral(": not a folder"));
    if (info.st_uid != ::getuid())
        return fail(path + QStringLiteral(": owned by another user"));
    // Selects the group and other bits: mode 0700 passes, 0750 leaves 050 and is refused.
    if ((info.st_mode & 077) != 0)
        return fail(path + QStringLiteral(": open to other users"));
    // Removes a reason left in the caller's string by an earlier failure.
    if (error)
        error->clear();
    return path + QLatin1Char('/');
}

} // namespace Platform
