// The program's start and shut-down.
#include "globalstate.h"
#include "handoverfile.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "progress/HDRProgressThread.h"
#include "hdrprogresswindow.h"
#include "icontheme.h"
#include "imagelibrarymessages.h"
#include "options.h"
#include "resourcefolders.h"
#include "startup.h"
#include "startupcalculation.h"
#include "version.h"
#include "windowsregistryhelper.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kUnderscores = "_____________________________________________________________";

// A termination request (SIGTERM, SIGINT) closes the main window like the
// exit command, so the layout is saved and the shut-down runs in order. The
// handler is installed before anything can block: a request that comes while
// the start still waits for an answer (a message box about the start file)
// ends that box and the start, instead of killing the program.
int g_signalPipe[2] = {-1, -1};
bool g_terminationRequested = false;

void onTerminationSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[0], &c, 1);
}

void installTerminationHandler()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Ends the modal dialog the start waits in, and every one it opens after,
// and a load's progress window waiting for "Fortfahren" after an error.
void rejectStartDialogs()
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    HDRProgressThread::ReleaseContinueWait();
}

// Long work (a load, a recalculation, a save) keeps the program's events
// flowing from inside itself, so a termination request can arrive in the
// middle of it. The window is closed only once the work has ended and the
// program is back in its own loop; a running calculation is asked to stop.
bool readyToCloseForTermination()
{
    if (MP_UI_GetIsCalculatingMode() == 1)
        MP_UI_SetIsCalculatingCancelRequest(1);
    rejectStartDialogs();
    return HDRProgressThread::Instance() == nullptr && MP_UI_GetIsCalculatingMode() == 0
           && QApplication::activeModalWidget() == nullptr && QThread::currentThread()->loopLevel() <= 1;
}

int splashDelayMs()
{
    // The fixed splash time; tests and scripted starts may shorten it.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("LUMETRA_SPLASH_DELAY_MS", &ok);
    return ok && value >= 0 ? value : 2500;
}

} // namespace

int main(int argc, char** argv)
{
    const double startTime = MP_UI_GetActualTime();
    const QString startFolder = QDir::currentPath();
    installTerminationHandler();
    const QString programId = Startup::ProgramId();
    // An installation run only writes its files: it neither looks for a
    // running instance nor becomes one.
    const bool installationRun = argc >= 2 && std::strcmp(argv[1], "-InitializeAndExit") == 0;
    // It shows no window either, so an installer without a desktop session
    // (no display) can run it.
    if (installationRun && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<HDRApplication>(argc, argv, programId, !installationRun);
    // Before any window: the progress window of the start already shows
    // icons of the theme.
    IconTheme::Install();
    const QStringList arguments = app->arguments();
    if (!installationRun)
        HDRProgressWindow::RegisterFactory();

    std::unique_ptr<HDRMainWindow> mainWindow;
    std::unique_ptr<QSocketNotifier> signalNotifier;
    QTimer startDialogCloser;
    QTimer terminationCloser;
    if (g_signalPipe[1] >= 0) {
        signalNotifier = std::make_unique<QSocketNotifier>(g_signalPipe[1], QSocketNotifier::Read);
        QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, app.get(), [&mainWindow,
                                                                                         &startDialogCloser,
                                                                                         &terminationCloser] {
            char c = 0;
            [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[1], &c, 1);
            std::cout << "Termination requested" << std::endl;
            g_terminationRequested = true;
            if (mainWindow) {
                terminationCloser.start(50);
                return;
            }
            // The main window is still being built: its start waits in a
            // dialog, or will. Each is ended until the window stands.
            rejectStartDialogs();
            startDialogCloser.start(50);
        });
        QObject::connect(&startDialogCloser, &QTimer::timeout, app.get(), rejectStartDialogs);
        // Nothing may keep the program once its window closed: exit, unlike
        // quit, is not refused by a progress window still on the screen.
        QObject::connect(&terminationCloser, &QTimer::timeout, app.get(), [&mainWindow, &terminationCloser] {
            if (!readyToCloseForTermination())
                return;
            terminationCloser.stop();
            if (mainWindow->CloseForTermination())
                QCoreApplication::exit(0);
        });
    }

    Startup::WriteVersionIni();
    if (arguments.size() < 2 || arguments.at(1) == QLatin1String("-InitializeAndExit"))
        Startup::WritePluginIni();
    if (Startup::HandleInstallationRun(arguments))
        return 0;

    // A later start hands its arguments to the running instance and ends,
    // before it touches that instance's log. A start on a hand-over file
    // always runs a process of its own: the filter plug-in waits for that
    // process to end and takes its result back.
    const QString argumentText = HDRApplication::ArgumentText(argc, argv, startFolder);
    const bool handOverStart = HandOver::ReadMessage(argumentText).IsHandOverStart();
    if (app->isRunning() && !handOverStart) {
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << argumentText.toStdString() << std::endl;
        return app->sendMessage(argumentText) ? 0 : 1;
    }

    const bool logging = Startup::StartLogging();
    std::cout << "Programm-ID: " << programId.toStdString() << std::endl;
    std::cout << "Programm-Version: " << Helper::kVersionMajor << "." << Helper::kVersionMinor << "."
              << Helper::kVersionBuild << std::endl;
    if (!logging)
        std::cout << "startup.log could not be opened; start-up messages stay on the console." << std::endl;

    QDir::setCurrent(QCoreApplication::applicationDirPath());
    Startup::HandleFirstStartPage(Platform::resourceFolder(QStringLiteral("settings")),
                                  [](const QUrl& url) { QDesktopServices::openUrl(url); });

    COptions::getInstance().init();
    COptions::getInstance().installTranslators();
    std::cout << std::endl;

    std::unique_ptr<QSplashScreen> splash;
    const QPixmap splashPicture(Platform::resourceFolder(QStringLiteral("images")) + QStringLiteral("colorstartuppro.png"));
    if (!splashPicture.isNull()) {
        splash = std::make_unique<QSplashScreen>(splashPicture);
        splash->show();
        splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                            Qt::AlignHCenter | Qt::AlignBottom, QColor(255, 255, 255, 255));
    }
    app->processEvents();

    const QString systemText = QStringLiteral("Linux (x64 Client)");
    std::cout << systemText.toStdString() << std::endl;
    std::cout << "QSysInfo: " << QSysInfo::prettyProductName().toStdString() << std::endl;

    const int threads = QThread::idealThreadCount();
    MP_UI_Init(QFile::encodeName(Platform::resourceFolder(QStringLiteral("textures"))).constData(), threads);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << std::endl;

    Startup::CSystemStartupServices services;
    const int openCLStatus = Startup::SetUpCalculation(services);

    // Messages of the image libraries: real errors to the log, known noise
    // dropped.
    ImageLibraryMessages::Install();
    Startup::PrepareKernelSpeeds(openCLStatus, services);

    // What the command line names is opened as a later start's hand-over
    // is; a file the system asked to open before the window existed comes
    // first.
    const QString startMessage = app->m_sMessage.isEmpty() ? argumentText : app->m_sMessage;
    std::cout << "Argc: " << argc << " Argv: " << startMessage.toStdString() << std::endl;
    RegisterProjectExtension();
    mainWindow = std::make_unique<HDRMainWindow>(openCLStatus, startMessage, systemText);
    startDialogCloser.stop();
    // Later starts' messages that arrived while the window was being built
    // waited for it; from here on they reach it.
    QObject::connect(app.get(), &HDRApplication::messageAvailable, mainWindow.get(),
                     &HDRMainWindow::receiveMessage);
    QObject::connect(app.get(), &HDRApplication::messageRefused, mainWindow.get(),
                     &HDRMainWindow::reportRefusedMessage);
    app->checkForMessage();

    const int delay = splashDelayMs();
    QTimer::singleShot(delay, [&splash] {
        if (splash)
            splash->close();
    });
    // Shown active, as a window manager would show it: where none does, the
    // keyboard would reach no window until the user clicked one.
    QTimer::singleShot(delay, mainWindow.get(), [&mainWindow] {
        mainWindow->show();
        mainWindow->activateWindow();
    });
    std::cout << kUnderscores << std::endl << "Starting..." << std::endl;
    Startup::StopLogging();
    std::cout << "Startup-Time: " << int(MP_UI_CalcTimeDifference(startTime)) << " ms" << std::endl;

    // A termination asked for during the start ends the program now, the
    // way the exit command does.
    int exitCode = 0;
    if (g_terminationRequested)
        mainWindow->CloseForTermination();
    else
        exitCode = app->exec();

    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    signalNotifier.reset();
    mainWindow.reset();
    splash.reset();
    app.reset();
    return exitCode;
}
