// Files handed to the running program from outside its own dialogs: the
// command-line argument at start, file-open events, messages of a second
// start, drops on the window and the filter plug-in's hand-over file.
#include "hdrmainwindow.h"
#include "hdrrawdevelopmentwindow.h"

#include "handoverfile.h"
#include "hdrbatchwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdroptionswindow.h"
#include "hostapplications.h"
#include "modelsettings.h"
#include "progress/HDRProgressThread.h"

#include "GUI_MessageBox.h"
#include "hdrdialogs.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QTimer>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <iostream>

namespace {

const char* const kDashes = "---------------------------------------------------------------";

} // namespace

void HDRMainWindow::showHandOverBox(const QString& title, const QString& text)
{
    std::cout << "HDRMainWindow::InterpretReceivedMessage() -> " << title.toStdString() << ": "
              << text.toStdString() << std::endl;
    if (s_LoadErrorReport)
        s_LoadErrorReport(title, text);
    else
        GUI::Information(this, title, text, tr("Ok"), true);
}

void HDRMainWindow::reportMissingFile(const QString& path)
{
    reportLoadProblems({{QFileInfo(path).isDir() ? CImageFileAccess::ELoadProblem::Folder
                                                  : CImageFileAccess::ELoadProblem::NotAFile,
                         path}});
}

void HDRMainWindow::receiveMessage(QString message)
{
    std::cout << "Message received: " << message.toLatin1().constData() << std::endl;
    InterpretReceivedMessage(message, false);
}

void HDRMainWindow::reportRefusedMessage(QString message)
{
    const HandOver::SMessage read = HandOver::ReadMessage(message);
    const QStringList& named = read.paths;
    // A hand-over file is opened by a start of its own and never comes here.
    if (named.isEmpty() || read.IsHandOverStart())
        return;
    QStringList paths = HandOver::MessageImages(named).paths;
    if (paths.isEmpty())
        paths = named;
    LoadProblems refused;
    for (const QString& path : std::as_const(paths)) {
        const QFileInfo info(path);
        if (info.isDir())
            refused.append({CImageFileAccess::ELoadProblem::Folder, path});
        else if (!info.isFile())
            refused.append({CImageFileAccess::ELoadProblem::NotAFile, path});
        else if (paths.size() == 1)
            refused.append({CImageFileAccess::ELoadProblem::NotAPicture, path});
    }
    if (refused.isEmpty())
        return;
    const QString text = LoadProblemLines(refused).join(QLatin1Char('\n'));
    std::cout << "HDRMainWindow::reportRefusedMessage() -> " << text.toStdString() << std::endl;
    if (s_LoadErrorReport) {
        s_LoadErrorReport(tr("Fehler"), text);
        return;
    }
    pushToFront();
    // Not modal: the answer to an outside request must not hold back the
    // next one, nor the user's work.
    auto* box = new HDRMessageBox(this, QMessageBox::Warning, tr("Fehler"), text, QString(), tr("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    // The keyboard goes with it, so Return closes it, and when it closes the
    // main window takes the keyboard back.
    box->raise();
    box->activateWindow();
}

bool HDRMainWindow::InterpretReceivedMessage(const QString& received, bool atStart)
{
    const double startTime = MP_UI_GetActualTime();
    if (m_pBatchWindow && m_pBatchWindow->isVisible()) {
        showHandOverBox(tr("Ladevorgang abgelehnt"),
                        tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
        return false;
    }
    if (HDRProgressThread::Instance()) {
        showHandOverBox(tr("Ladevorgang abgelehnt"),
                        tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return false;
    }
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return false;
    }

    const int rawDevOnLoad = MP_UI_GetRawDevOnLoadMode();
    const int askForSave = MP_UI_GetAskForSaveProjectMode();
    // At start there is no work to lose. Later, a picture handed over by a
    // second start or the system replaces the user's work: that asks first.
    if (atStart)
        MP_UI_SetAskForSaveProjectMode(0);
    bool opened = false;
    const HandOver::SMessage message = HandOver::ReadMessage(received);
    if (!received.isEmpty()) {
        const int suppressSynthetics = MP_UI_GetSuppressAutoSyntheticsMode();
        MP_UI_SetSuppressAutoSyntheticsMode(1);
        // Without the import option, handed-over pictures load without the
        // RAW loading options' groups; the user's group states come back
        // afterwards.
        const bool rawOnImport = m_pOptionsWindow && m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox &&
                                 m_pOptionsWindow->m_pAutoRawDevOnImportCheckBox->isChecked();
        if (!rawOnImport && m_pRAWDevelopmentWindow)
            m_pRAWDevelopmentWindow->rememberGroupboxStates();
        bool recoverGroups = false;
        if (message.rawOptions) {
            MP_UI_SetRawDevOnLoadMode(1);
        } else {
            MP_UI_SetRawDevOnLoadMode(rawOnImport ? 1 : 0);
            if (!rawOnImport && m_pRAWDevelopmentWindow) {
                m_pRAWDevelopmentWindow->disableAllGroupboxStates();
                recoverGroups = true;
            }
        }
        for (const QString& path : message.paths)
            std::cout << path.toLatin1().constData() << std::endl;

        // One path is a project, a hand-over file, a folder or a picture;
        // several are pictures for the series.
        QString single = message.Single();
        if (HandOver::IsProjectPath(single)) {
            MP_UI_SetAskForSaveProjectMode(1);
            single.replace(QLatin1Char('\\'), QLatin1Char('/'));
            std::cout << "OpenProject: " << single.toLatin1().constData() << std::endl;
            pushToFront();
            m_bWelcomeWindowShown = true;
            opened = openProjectFromMessage(single);
        } else {
            for (const QString& path : message.paths) {
                std::cout << "Command Line Load:" << path.toLatin1().constData() << std::endl;
                std::cout << "Command Line Lower:" << path.toLower().toLatin1().constData() << std::endl;
            }
            if (message.IsHandOverStart()) {
                // A host's pictures are prepared with the user's settings,
                // though without showing the window.
                if (!rawOnImport && m_pRAWDevelopmentWindow)
                    m_pRAWDevelopmentWindow->recoverGroupboxStates();
                opened = interpretHandOverFile(single, atStart);
            } else if (!single.isEmpty() && QFileInfo(single).isDir()) {
                // A folder names no picture: said so, rather than starting
                // with nothing.
                reportMissingFile(single);
            } else if (!message.paths.isEmpty()) {
                opened = loadImagesFromMessage(message.paths);
            }
        }
        MP_UI_SetSuppressAutoSyntheticsMode(suppressSynthetics);
        if (recoverGroups)
            m_pRAWDevelopmentWindow->recoverGroupboxStates();
    }
    MP_UI_SetAskForSaveProjectMode(askForSave);
    MP_UI_SetRawDevOnLoadMode(rawDevOnLoad);
    std::cout << "InterpretReceivedMessage: " << int(MP_UI_CalcTimeDifference(startTime)) << " ms" << std::endl;
    return opened;
}

bool HDRMainWindow::interpretHandOverFile(const QString& lifPath, bool atStart)
{
    std::cout << kDashes << std::endl << "Open .lif File: " << lifPath.toLatin1().constData() << std::endl;
    if (!QFileInfo(lifPath).isFile()) {
        reportMissingFile(lifPath);
        return false;
    }
    const SHandOverFile file = HandOver::ReadFile(lifPath);
    std::cout << "SourceApplication: " << file.sourceApplication.toStdString() << std::endl
              << "ImageCount: " << file.imageCount << std::endl
              << "ImportPath: " << file.importPath.toStdString() << std::endl
              << "ExportPath: " << file.exportPath.toStdString() << std::endl
              << "SourcePath: " << file.sourcePath.toStdString() << std::endl
              << "PluginType: " << file.pluginType.toStdString() << std::endl
              << "ExportFile: " << file.exportImage.toStdString() << std::endl;
    for (int i = 0; i < file.imagePaths.size(); ++i)
        std::cout << "Path of Image " << i << ": " << file.imagePaths[i].toStdString() << std::endl;
    std::cout << kDashes << std::endl;
    pushToFront();

    // A hand-over that names files outside its own folder is not the
    // plug-in's: nothing of it is used, and no folder of it is written to.
    if (!file.refusal.isEmpty()) {
        std::cout << "Hand-over file refused: " << file.refusal.toStdString() << std::endl;
        showHandOverBox(tr("Ladevorgang abgelehnt"),
                        tr("Die Übergabedatei ist ungültig und wurde nicht geladen.") + QStringLiteral("\n") +
                            QFileInfo(lifPath).fileName());
        return false;
    }
    if (file.pluginType == QLatin1String("FILTER") && !atStart) {
        ShowFilterPluginModeInformation(4);
        return false;
    }
    m_bWelcomeWindowShown = true;
    HandleValue(QStringLiteral("m_iLIFImports"), 1);
    HandleValue(QStringLiteral("m_iLIFImagesLoaded"), int(file.imagePaths.size()));
    m_sPluginType = file.pluginType;
    if (m_sPluginType == QLatin1String("FILTER"))
        OnlineStatisticCallCounter(QStringLiteral("0002_StartAsFilterPlugin"));
    if (HostApplication::Find(file.sourceApplication) == HostApplication::eCatalog)
        OnlineStatisticCallCounter(QLatin1String(HostApplication::kCatalogImportEvent));
    // The plug-in's float maps keep their rows top-down: read so, the
    // host's picture stands upright while it is edited. Only its own files
    // are: a float map opened later in this run is read as the format says.
    const bool topDown = ModelSettings().m_Raw.m_bFloatMapRowsTopDown;
    ModelSettings().m_Raw.m_bFloatMapRowsTopDown = true;
    loadExposureLatitude(file.imagePaths, true);
    ModelSettings().m_Raw.m_bFloatMapRowsTopDown = topDown;
    m_sSourcePath = file.sourcePath;
    m_sExportImage = file.exportImage;
    m_sImportPath = file.importPath;
    m_sExportPath = file.exportPath;
    SetImportApplication(file.sourceApplication, file.pluginType);
    updateWindowTitle();
    return m_pExposureSeries != nullptr && m_sLastLoadError.isEmpty();
}

bool HDRMainWindow::loadImagesFromMessage(const QStringList& paths)
{
    const HandOver::SMessageImages images = HandOver::MessageImages(paths);
    if (images.paths.isEmpty())
        return false;
    pushToFront();
    m_bWelcomeWindowShown = true;
    if (images.paths.size() == 1) {
        // A start message may name a file that has gone since, or a folder
        // whose name looks like a picture's.
        if (!QFileInfo(images.paths.front()).isFile()) {
            reportMissingFile(images.paths.front());
            return false;
        }
        const QFileInfo picture(images.paths.front());
        loadImage(picture.absoluteFilePath(), true);
        // The filter plug-in hands its pictures over in these two formats.
        const QString suffix = picture.suffix().toLower();
        if (suffix == QLatin1String("ppm") || suffix == QLatin1String("pfm"))
            HandleValue(QStringLiteral("m_iImagesFromPlugin"), 1);
    } else {
        loadExposureLatitude(images.paths, true);
    }
    return m_pExposureSeries != nullptr && m_sLastLoadError.isEmpty();
}

bool HDRMainWindow::openProjectFromMessage(const QString& path)
{
    return openProject(QFileInfo(path).absoluteFilePath());
}

void HDRMainWindow::SetImportApplication(const QString& application, const QString& pluginType)
{
    m_sImportApplication = application;
    // The series names merged results after the host's order.
    ModelSettings().m_sImportApplication = application;
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->SetExportAreaByImportApplication(application, pluginType);
        m_pHDROperatorDock->SetDynamicStylesheets();
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    std::cout << "Set ImportApplication: " << application.toStdString() << std::endl;
}

void HDRMainWindow::dropEvent(QDropEvent* event)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    pushToFront();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() > 1) {
        showHandOverBox(tr("Warnung"), tr("Bitte nur eine Datei einladen."));
        return;
    }
    if (urls.isEmpty())
        return;
    const QString path = urls.front().toLocalFile();
    std::cout << path.toStdString() << std::endl;
    if (path.isEmpty())
        return;
    if (HandOver::IsProjectPath(path)) {
        HandleValue(QStringLiteral("m_iDragDropLoadProject"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0115_DragDropLoadProject"));
        openProjectFromMessage(path);
    } else if (path.endsWith(QLatin1String(".lmaddon"))) {
        AddonImport(path);
    } else if (path.endsWith(QLatin1String(".lif"))) {
        InterpretReceivedMessage(HandOver::WriteMessage({false, {path}}), false);
    } else if (QFileInfo(path).isDir()) {
        // A dropped folder opens in the image-data browser, after the drop
        // has returned to the window system.
        HandleValue(QStringLiteral("m_iDragDropLoadFolder"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0114_DragDropLoadFolder"));
        if (m_pBatchWindow) {
            m_pBatchWindow->setDragDropFolder(path);
            QTimer::singleShot(10, this, &HDRMainWindow::exposureSeriesBrowse);
        }
    } else {
        HandleValue(QStringLiteral("m_iDragDropLoadImage"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0112_DragDropLoadImage"));
        loadImage(path, true);
    }
}
