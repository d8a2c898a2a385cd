/*
 * Carries documents from one start of the program to another, holds input back while the engine
 * works, and ends the event loop when an exception escapes a handler. ArgumentText packs a start's
 * arguments into one text, and sendMessage gives it to the instance already running. There
 * queueMessage judges the text with IsAcceptableMessage and stores it with the verdict;
 * checkForMessage emits the stored texts in order once messageAvailable has a receiver. Events
 * pass through notify, whose catch blocks lead to handleCrash, and through the filter that the
 * object installs on itself.
 */
#include "hdrapplication.h"

#include "handoverfile.h"
#include "hdrmainwindow.h"
#include "singleinstance.h"
#include "userfolders.h"

#include "MP_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMetaMethod>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>

#include <iostream>
#include <new>
#include <typeinfo>

std::function<bool(const QString&)> HDRApplication::s_RecoverySaver;
std::function<void(const QString&)> HDRApplication::s_ShowCrashMessage;

// QApplication keeps referring to argc and argv, so both must outlive this object; that is why
// argc is passed on by reference and not as a copy.
HDRApplication::HDRApplication(int& argc, char** argv, const QString& programId, bool singleInstance)
    : QApplication(argc, argv)
{
    // A filter on the application object sees the events of the GUI thread's objects before their
    // receivers do, so this one filter can hold input back for the whole program.
    installEventFilter(this);
    if (singleInstance) {
        m_pInstance = std::make_unique<CSingleInstance>(
            CSingleInstance::SocketPath(programId, Platform::userDataFolder()));
        connect(m_pInstance.get(), &CSingleInstance::messageReceived, this, &HDRApplication::queueMessage);
    }
    // The version table of the other builds names their systems only; here
    // the distribution's own description stands after the label.
    m_sOperatingSystem = tr("%1: %2").arg(tr("Betriebssystem"), QSysInfo::prettyProductName());
}

// Defaulted here and not in the header: the unique_ptr needs the complete CSingleInstance to
// delete it, and the header only declares that class.
HDRApplication::~HDRApplication() = default;

bool HDRApplication::isRunning() const
{
    return m_pInstance && m_pInstance->isRunning();
}

bool HDRApplication::sendMessage(const QString& message)
{
    if (!isRunning())
        return false;
    // NoInstance leaves the switch for the lines after it: the instance was there when isRunning
    // was asked but gone when the text was sent. Only Delivered gives true.
    switch (m_pInstance->send(message)) {
    case CSingleInstance::ESend::Delivered:
        return true;
    case CSingleInstance::ESend::TooLong:
        std::cout << "SendMessage refused: longer than " << CSingleInstance::kMaxMessageBytes << " bytes" << std::endl;
        return false;
    case CSingleInstance::ESend::Refused:
        std::cout << "SendMessage refused by the running instance" << std::endl;
        return false;
    case CSingleInstance::ESend::NoAnswer:
        std::cout << "SendMessage: the running instance did not answer" << std::endl;
        return false;
    case CSingleInstance::ESend::NoInstance:
        break;
    }
    std::cout << "SendMessage: the running instance has gone" << std::endl;
    return false;
}

QString HDRApplication::ArgumentText(int argc, char** argv, const QString& startFolder)
{
    // The running instance works in its own folder, and the program leaves
    // the start's folder for its own: a name relative to the start's folder
    // would not be found there.
    HandOver::SMessage message;
    // Started in "/data/in" with "-rawdevelopment a.dng -x /pics/b.dng", the loop sets rawOptions,
    // prints "-x" and collects "/data/in/a.dng" and "/pics/b.dng". A file whose name begins with
    // "-" counts as an option unless it is given with a folder, as in "./-a.dng".
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.isEmpty())
            continue;
        if (argument == QLatin1String("-rawdevelopment")) {
            message.rawOptions = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // An option in front of the picture must not hide it.
            std::cout << "Start option not used here: " << argument.toLocal8Bit().constData() << std::endl;
        } else {
            message.paths << (QDir::isAbsolutePath(argument) ? argument : QDir(startFolder).absoluteFilePath(argument));
        }
    }
    return HandOver::WriteMessage(message);
}

bool HDRApplication::IsAcceptableMessage(const QString& message, QString* reason)
{
    if (message.isEmpty())
        return true;
    const HandOver::SMessage read = HandOver::ReadMessage(message);
    if (read.IsHandOverStart()) {
        *reason = QStringLiteral("a hand-over file is opened by a start of its own");
        return false;
    }
    // Single() is empty for several paths, so a project is recognised only when it is named alone.
    // Otherwise MessageImages decides: a lone path without an image extension gives an empty list
    // and is refused below, while several paths go on to the file check.
    const QStringList paths =
        HandOver::IsProjectPath(read.Single()) ? read.paths : HandOver::MessageImages(read.paths).paths;
    if (paths.isEmpty()) {
        *reason = QStringLiteral("no picture or project named");
        return false;
    }
    // One path that is not a file refuses the whole message; the reason names the first such path.
    for (const QString& path : paths)
        if (!QFileInfo(path).isFile()) {
            *reason = QStringLiteral("not a file: ") + path;
            return false;
        }
    return true;
}

void HDRApplication::queueMessage(const QString& message)
{
    QString reason;
    const bool accepted = IsAcceptableMessage(message, &reason);
    if (!accepted)
        std::cout << "Message refused (" << reason.toStdString() << "): " << message.toStdString() << std::endl;
    // The verdict is fixed on arrival and not checked again on delivery. Refused texts join the
    // same queue, so that both signals keep the order of arrival.
    m_queuedMessages.append({message, accepted});
    // The queued call lets the socket's signal return first; the receivers then run from the event
    // loop and not inside the delivery.
    QMetaObject::invokeMethod(this, &HDRApplication::checkForMessage, Qt::QueuedConnection);
}

void HDRApplication::checkForMessage()
{
    // Refused messages also wait for a receiver of messageAvailable. Connecting does not deliver
    // what has waited: this slot must be called again afterwards, or the next message does it.
    if (m_bDelivering || !isSignalConnected(QMetaMethod::fromSignal(&HDRApplication::messageAvailable)))
        return;
    m_bDelivering = true;
    while (!m_queuedMessages.isEmpty()) {
        // The entry is copied and removed before the signal goes out, because a receiver that runs
        // an event loop may append to the list. The loop then picks the new entry up in the same
        // pass.
        const auto [message, accepted] = m_queuedMessages.takeFirst();
        if (accepted)
            emit messageAvailable(message);
        else
            emit messageRefused(message);
    }
    m_bDelivering = false;
}

bool HDRApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        // A document opened by the system takes the same text form as a start's message. Before
        // the main window exists it is kept in m_sMessage, which holds one message, so the last
        // one counts.
        const QString message = HandOver::WriteMessage({false, {static_cast<QFileOpenEvent*>(e)->file()}});
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->InterpretReceivedMessage(message, false);
        else
            m_sMessage = message;
        return true;
    }
    return QApplication::event(e);
}

bool HDRApplication::IsBusy()
{
    return MP_UI_GetBlockUserMode() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() > 0;
}

bool HDRApplication::SwallowWhileBusy(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            MP_UI_SetKeyPressedMode(1);
            return true;
        }
        return false;
    // Only what the user does is held back. Timers, queued calls and the
    // window's own housekeeping go on, so that a worker's pixmap request and
    // the animation itself are still served while the user waits.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool HDRApplication::eventFilter(QObject* obj, QEvent* e)
{
    // The order matters: SwallowWhileBusy has a side effect on Escape, and asking IsBusy first
    // keeps an ordinary Escape from leaving a stop request behind.
    if (IsBusy() && SwallowWhileBusy(e))
        return true;
    return QApplication::eventFilter(obj, e);
}

bool HDRApplication::notify(QObject* receiver, QEvent* e)
{
    // Exceptions must not travel through Qt's event loop, so they end here. bad_alloc derives from
    // std::exception and has to be caught first, or the memory case would never be told apart.
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::bad_alloc& error) {
        handleCrash(true, error.what(), receiver, e);
    } catch (const std::exception& error) {
        handleCrash(false, error.what(), receiver, e);
    } catch (...) {
        handleCrash(false, "", receiver, e);
    }
    return false;
}

// Saves, reports, then ends, each step shielded from a failure of the one before. The closing exit
// is QCoreApplication's, not the C function: it makes the event loop return with kCrashExitCode,
// and control comes back to notify, which returns false.
void HDRApplication::handleCrash(bool outOfMemory, const char* what, QObject* receiver, QEvent* e)
{
    // The recovery save runs in a broken state and may throw itself; that
    // must not take the message and the orderly end with it.
    bool saved = false;
    const QString recoveryPath = g_pHDRMainWindow
                                     ? g_pHDRMainWindow->m_sUserFolder + QStringLiteral("Recover") + kProjectExtension
                                     : QString();
    try {
        // Without a main window there is no path and nothing to save; a replaced saver is not
        // called then either.
        if (g_pHDRMainWindow)
            saved = s_RecoverySaver ? s_RecoverySaver(recoveryPath)
                                    : g_pHDRMainWindow->SaveProjectFromFilePath(recoveryPath);
    } catch (...) {
        saved = false;
    }

    QString text = tr("%1: %2").arg(tr("Client Version"), QStringLiteral("V6.63.03376 (64-Bit)")) +
                   QStringLiteral("\r\n") + m_sOperatingSystem + QStringLiteral("\r\n\r\n");
    text += (outOfMemory ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                         : tr("Ein schwerwiegender Fehler ist aufgetreten")) +
            QStringLiteral("\r\n\r\n");
    if (saved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.") +
                QStringLiteral("\r\n\r\n");
    if (outOfMemory)
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", what, typeid(*e).name(),
                                  qPrintable(receiver->objectName()), typeid(*receiver).name());
    // Printed before the dialog is tried, so the report exists even when the dialog cannot be
    // shown.
    std::cerr << text.toStdString() << std::endl;

    try {
        if (s_ShowCrashMessage) {
            s_ShowCrashMessage(text);
        } else {
            QMessageBox box;
            box.setText(text);
            box.exec();
        }
    } catch (...) {
    }
    // A crash is not a normal end: whoever started the program must see it.
    exit(kCrashExitCode);
}
