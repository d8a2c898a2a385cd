// The main window keeps its options, presets and undo points under HOME: a
// runner that builds one gives it a home of its own, so a run never touches
// the user's files, and draws off screen unless a display is asked for.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace Bench {

// False when the temporary home could not be made; keep `home` alive for as
// long as the window runs.
inline bool UsePrivateHome(const QTemporaryDir& home)
{
    if (!home.isValid())
        return false;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

} // namespace Bench
