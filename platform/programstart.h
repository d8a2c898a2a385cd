// Starting other programs and the private folder files for them are written
// into. A program is only ever an absolute path to an existing executable
// file, started with an argument vector: no shell sees a program text or a
// file name, so neither can turn into a command.
#pragma once

#include <QString>
#include <QStringList>

namespace Platform {

enum class EProgramStart {
    Started = 0,
    NotAbsolute,   // a relative path or a bare name: it would be searched for
    Missing,       // no file at that path
    NotExecutable, // a folder, or a file without execute permission
    StartFailed,   // the system refused to start it
};

// Whether StartProgramDetached would try the program: Started when it is an
// absolute path to an executable file, else the reason it would refuse.
EProgramStart CheckProgram(const QString& program);

// Starts the program detached from this process (it keeps running after the
// program ends), with the arguments exactly as given.
EProgramStart StartProgramDetached(const QString& program, const QStringList& arguments);

// Runs a program (an absolute path, as for StartProgramDetached) and waits
// for it at most timeoutMs; one that is still running then is killed. The
// exit code is the program's own after a normal end, -2 when it could not be
// started (missing, not executable, refused) and -1 when it crashed or was
// killed.
struct SProgramRun
{
    int exitCode = -2;
    bool timedOut = false;
};
SProgramRun RunProgramWithTimeLimit(const QString& program, const QStringList& arguments, int timeoutMs);

// A folder of this user's own in the temporary folder ($TMPDIR, else /tmp):
// "<temp>/<name>-<uid>/", created with mode 0700. An existing one is used
// only when it is a real folder (not a link) owned by this user without any
// group or other access, since files written there are handed to other
// programs and another user must neither read nor replace them. Returns the
// path with a trailing "/", or empty (with the reason in *error) when the
// folder cannot be made safe.
QString PrivateTempFolder(const QString& name, QString* error = nullptr);

} // namespace Platform
