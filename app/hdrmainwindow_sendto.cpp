// Handing the result to other programs: the applications of the product
// family found in the shared registry folder, the twelve external program
// slots of the options, the host application the pictures came from, and
// in filter plug-in mode the file the plug-in reads back.
#include "hdrmainwindow.h"

#include "handoverfile.h"

#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hostapplications.h"
#include "imagefileaccess.h"
#include "options.h"
#include "programstart.h"
#include "userfolders.h"

#include "GUI_ComboBox.h"
#include "GUI_MessageBox.h"
#include "Helper_IniValues.h"
#include "MP_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

const char* const kUnderscores = "_____________________________________________________________";
const char* const kExportFolderName = "COLORLumetraExport";

// The host applications a hand-over can name, and the external program slot
// that sends back to each (the options give these slots the hosts' programs).
struct SHostSlot
{
    HostApplication::EHost host;
    int entry; // submenu entry k = slot k-1
};
constexpr SHostSlot kHostSlots[] = {
    {HostApplication::eEditor, 2},
    {HostApplication::eCatalog, 3},
    {HostApplication::eEditorElements, 4},
};

QString selectedExternalIniPath()
{
    return Platform::userDataFolder() + QStringLiteral("selectedexternal.ini");
}

// The export format of the options: index 0 ".tif", 1 ".jpg", else ".tiff".
QString exportExtension(const HDROptionsWindow* options)
{
    const int index = options && options->m_pSaveFormatComboBox ? options->m_pSaveFormatComboBox->currentIndex() : 2;
    return index == 0 ? QStringLiteral(".tif") : index == 1 ? QStringLiteral(".jpg") : QStringLiteral(".tiff");
}

bool useMasterFolder(const HDROptionsWindow* options)
{
    return options && options->m_pUseOriginalPathCheckBox && options->m_pUseOriginalPathCheckBox->isChecked();
}

// The default name of a result: the file name of the series' picture
// without its extension (the series holds one picture), empty for a
// synthetic one.
QString mergedBaseName(const CExposureSeries* series)
{
    if (!series)
        return QString();
    for (const CExposure* e : series->m_vecExposures) {
        if (!e || e->m_bSynthetic)
            continue;
        const QString name = QFileInfo(e->m_strFilePath).fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        return dot >= 0 ? name.left(dot) : name;
    }
    return QString();
}

// The files a send writes into the export folder. Only these are removed
// before the next send: anything else there is not ours to delete.
bool isOwnExportFile(const QFileInfo& info)
{
    if (info.isSymLink() || !info.isFile())
        return false;
    const QString suffix = info.suffix();
    return suffix == QLatin1String("tif") || suffix == QLatin1String("tiff") || suffix == QLatin1String("jpg");
}

} // namespace

std::function<void(const QString& title, const QString& text)> HDRMainWindow::s_SendToReport;

void HDRMainWindow::showSendToBox(const QString& title, const QString& text)
{
    if (s_SendToReport)
        s_SendToReport(title, text);
    else
        GUI::Information(this, title, text, tr("Ok"), true);
}

void HDRMainWindow::LoadAllLumetraSeriesIniInformation()
{
    const QString folder = Platform::familyFolder();
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    struct SEntry
    {
        QString application, path, displayName;
        int family = 0, version = 0;
    };
    QVector<SEntry> entries;
    std::vector<int> families;
    for (const QFileInfo& file : files) {
        // Sibling programs write this folder: a file whose values would
        // make the settings library reserve gigabytes is skipped like one
        // that names no program.
        if (!Helper::IniFileValuesAreBounded(file.absoluteFilePath()))
            continue;
        QSettings ini(file.absoluteFilePath(), QSettings::IniFormat);
        SEntry e;
        e.application = ini.value(QStringLiteral("Application")).toString();
        e.path = ini.value(QStringLiteral("Path")).toString();
        e.displayName = ini.value(QStringLiteral("Display_Name")).toString();
        e.family = ini.value(QStringLiteral("Version_Family")).toInt();
        e.version = ini.value(QStringLiteral("Version_Version")).toInt();
        if (e.family >= 0)
            families.push_back(e.family);
        entries.append(e);
    }
    // Family codes ascend, product codes descend from 4, ties keep the file
    // order; this program's own pair (1, 3) is never offered. Only the codes
    // that occur are walked: a sibling's file may name any number.
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    for (const int family : families)
        for (int version = 4; version >= 0; --version)
            for (const SEntry& e : entries) {
                if (e.family != family || e.version != version || (family == 1 && version == 3))
                    continue;
                // The program itself must be there: a registry file without
                // keys names the folder "/", which is no program.
                if (!QFileInfo(e.path + QLatin1Char('/') + e.displayName).isFile())
                    continue;
                m_LumetraSeriesNames << e.displayName;
                m_LumetraSeriesApplications << e.application;
            }
    std::cout << kUnderscores << std::endl << "Looking for installed Lumetra products" << std::endl;
    for (const QString& name : m_LumetraSeriesNames)
        std::cout << name.toLatin1().constData() << std::endl;
    std::cout << kUnderscores << std::endl;
}

void HDRMainWindow::LoadSelectedLumetraVersionFromIni()
{
    if (!selectedLumetraComboBox)
        return;
    QSettings ini(selectedExternalIniPath(), QSettings::IniFormat);
    if (!ini.contains(QStringLiteral("Selected")))
        return;
    const QString selected = ini.value(QStringLiteral("Selected")).toString();
    for (int i = 0; i < selectedLumetraComboBox->count(); ++i)
        if (selectedLumetraComboBox->itemText(i) == selected)
            selectedLumetraComboBox->setCurrentIndex(i);
}

void HDRMainWindow::SaveSelectedLumetraVersionToIni()
{
    if (!selectedLumetraComboBox || m_LumetraSeriesNames.isEmpty())
        return;
    const int index = selectedLumetraComboBox->currentIndex();
    if (index < 0 || index >= m_LumetraSeriesNames.size())
        return;
    QSettings ini(selectedExternalIniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Selected"), m_LumetraSeriesNames.at(index));
}

void HDRMainWindow::SelectedLumetraComboBoxChanged(int)
{
    SaveSelectedLumetraVersionToIni();
}

bool HDRMainWindow::startExternalProgram(QString program, QStringList files)
{
    const Platform::EProgramStart result = Platform::StartProgramDetached(program, files);
    if (result == Platform::EProgramStart::Started)
        return true;
    static const char* const reasons[] = {"", "not an absolute path", "no such file", "not an executable file",
                                          "the system refused to start it"};
    std::cout << "HDRMainWindow::startExternalProgram() -> \"" << program.toStdString()
              << "\" not started: " << reasons[int(result)] << std::endl;
    showSendToBox(tr("Warnung"), tr("%1: %2").arg(program, tr("App konnte nicht gestartet werden.")));
    return false;
}

void HDRMainWindow::connectSendTo()
{
    LoadSelectedLumetraVersionFromIni();
    if (selectedLumetraComboBox)
        connect(selectedLumetraComboBox, &QComboBox::currentIndexChanged, this,
                &HDRMainWindow::SelectedLumetraComboBoxChanged);
    if (sendResultImageToAct)
        connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToAction);
    for (int k = 1; k <= 12; ++k)
        if (QAction* action = sendResultImageToNoAct[k - 1]) {
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, [this, k] { sendResultImageToNoAction(k); });
        }
    if (sendResultImageToLumetraAct)
        connect(sendResultImageToLumetraAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToLumetra);
    setAcceptDrops(true);
}

void HDRMainWindow::sendResultImageToAction()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNoAction(int k)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    sendResultImageToNo(k);
}

void HDRMainWindow::sendResultImageToNo(int k)
{
    if (k < 1 || k > 12)
        return;
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(unsigned(k - 1));
    sendResultImageTo();
}

bool HDRMainWindow::refuseExampleProjectExport()
{
    if (!m_bExampleProject)
        return false;
    showSendToBox(tr("Export nicht möglich"), tr("Beispielprojekte können nicht exportiert werden."));
    return true;
}

void HDRMainWindow::sendResultImageTo()
{
    if (refuseExampleProjectExport())
        return;
    const QString program =
        m_pOptionsWindow ? m_pOptionsWindow->GetExternal(m_pOptionsWindow->m_iExternalIndex) : QString();
    // Asked before anything is written: without a program the saved picture
    // would only lie beside the original, unasked for. (Handing back to the
    // filter plug-in starts no program.)
    const bool filterMode = m_sPluginType == QLatin1String("FILTER");
    if (!filterMode && program.trimmed().isEmpty()) {
        showSendToBox(tr("Warnung"), tr("Es ist kein externes Programm eingestellt.") + QStringLiteral("\n")
                                         + tr("Es wird unter Extras > Einstellungen... im Reiter „Export“ festgelegt."));
        return;
    }
    if (!filterMode && Platform::CheckProgram(program) != Platform::EProgramStart::Started) {
        startExternalProgram(QDir::toNativeSeparators(program), {});
        return;
    }
    saveResultImageAndSendTo(program, useMasterFolder(m_pOptionsWindow), exportExtension(m_pOptionsWindow));
}

void HDRMainWindow::sendResultImageToLumetra()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    if (refuseExampleProjectExport())
        return;
    OnlineStatisticCallCounter(QStringLiteral("0107_ExportToLumetra"));
    if (!selectedLumetraComboBox)
        return;
    const int index = selectedLumetraComboBox->currentIndex();
    if (index < 0 || index >= m_LumetraSeriesApplications.size())
        return;
    saveResultImageAndSendTo(m_LumetraSeriesApplications.at(index), useMasterFolder(m_pOptionsWindow),
                             exportExtension(m_pOptionsWindow));
}

void HDRMainWindow::SendToImportApplication()
{
    int entry = 0;
    const int named = HostApplication::Find(m_sImportApplication);
    for (const SHostSlot& slot : kHostSlots)
        if (slot.host == named)
            entry = slot.entry;
    if (entry == 0)
        return;
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    const bool preview = COptions::getInstance().m_bPreviewMode;
    QPushButton* modeButton = m_pImagePreview ? m_pImagePreview->m_pPreviewModeButton : nullptr;
    if (preview && modeButton)
        modeButton->toggle();
    sendResultImageToNo(entry);
    // In filter mode a successful hand-back has closed the window; the
    // preview is left as it is then.
    if (modeButton && COptions::getInstance().m_bPreviewMode != preview)
        modeButton->toggle();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
}

bool HDRMainWindow::saveResultImageAndSendTo(QString program, bool masterFolderFlag, QString extension)
{
    const bool filterMode = m_sPluginType == QLatin1String("FILTER");
    QString name = mergedBaseName(m_pExposureSeries);
    if (name.isEmpty())
        name = tr("MyImage");
    QString folder;
    if (filterMode) {
        // The plug-in reads back exactly the file its hand-over named.
        folder = m_sExportPath + QLatin1Char('/');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const qsizetype dot = m_sExportImage.lastIndexOf(QLatin1Char('.'));
        name = dot >= 0 ? m_sExportImage.left(dot) : m_sExportImage;
        extension = dot >= 0 ? m_sExportImage.mid(dot) : QString();
    } else if (masterFolderFlag) {
        QString master = !m_sSourcePath.isEmpty()
                             ? m_sSourcePath
                             : (m_pExposureSeries && m_pExposureSeries->m_pMaster ? m_pExposureSeries->m_pMaster->m_strFilePath
                                                                                  : QString());
        master.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = master.left(master.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toStdString() << std::endl;
        const QString prefix = m_pOptionsWindow ? m_pOptionsWindow->m_pExportPrefixLineEdit->text() : QString();
        const QString suffix = m_pOptionsWindow ? m_pOptionsWindow->m_pExportSuffixLineEdit->text() : QString();
        name = (prefix.isEmpty() ? QString() : prefix + QLatin1Char('_')) + name +
               (suffix.isEmpty() ? QString() : QLatin1Char('_') + suffix);
        std::cout << "MasterName: " << name.toStdString() << std::endl;
    } else {
        // Files for other programs go into a folder of this user's own, not
        // a fixed shared name in the temporary folder where another user
        // could read them or plant links.
        QString why;
        folder = Platform::PrivateTempFolder(QLatin1String(kExportFolderName), &why);
        if (folder.isEmpty()) {
            std::cout << "HDRMainWindow::saveResultImageAndSendTo() -> " << why.toStdString() << std::endl;
            showSendToBox(tr("Fehler"), tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), why));
            return false;
        }
        const QFileInfoList earlier = QDir(folder).entryInfoList(
            {QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
        for (const QFileInfo& file : earlier)
            if (isOwnExportFile(file)) {
                std::cout << "Remove File: " << file.absoluteFilePath().toStdString() << std::endl;
                QFile::remove(file.absoluteFilePath());
            }
    }

    QString probe = extension;
    probe.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    QString path = folder + name + extension;
    if (!filterMode && QFileInfo::exists(folder + name + probe)) {
        const QDateTime now = QDateTime::currentDateTime();
        const QString stamp = QString::asprintf("_%04d%02d%02d_%02d%02d%02d", now.date().year(), now.date().month(),
                                                now.date().day(), now.time().hour(), now.time().minute(),
                                                now.time().second());
        path = folder + name + stamp + extension;
    }

    if (filterMode && m_sExportPath.isEmpty()) {
        // Without a folder to write to nothing reaches the plug-in; ending
        // now would lose the user's work, so the program stays open.
        showSendToBox(tr("Fehler"), tr("Die Übergabedatei nennt keinen Exportpfad; das Ergebnis kann nicht an das "
                                       "Filter-Plugin zurückgegeben werden."));
        return false;
    }
    if (filterMode) {
        // The target was checked when the hand-over was read; a link put
        // there since is refused all the same, and the write below replaces
        // the file itself rather than following one.
        const QString refusal = HandOver::ExportTargetRefusal(m_sExportPath, m_sExportImage);
        if (!refusal.isEmpty()) {
            std::cout << "HDRMainWindow::saveResultImageAndSendTo() -> " << refusal.toStdString() << std::endl;
            showSendToBox(tr("Fehler"), tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), path));
            return false;
        }
    }
    m_bWritingHandBack = filterMode;
    const int status = saveResultImage(path, true);
    m_bWritingHandBack = false;
    path.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    // A failed save has been reported by the saver; nothing is handed on.
    if (status != 0)
        return false;
    HandleValue(QStringLiteral("m_iImagesExported"), 1);

    if (filterMode) {
        const QFileInfo written(path);
        if (!written.isFile() || written.size() <= 0) {
            showSendToBox(tr("Fehler"), tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), path));
            return false;
        }
        // The plug-in takes back only a picture of its own size; a
        // different one would be refused after the program had ended.
        int width = 0, height = 0, hostWidth = 0, hostHeight = 0;
        CImageFileAccess::GetImageResolution(path, &width, &height);
        if (m_pExposureSeries && m_pExposureSeries->m_pMaster)
            CImageFileAccess::GetImageResolution(m_pExposureSeries->m_pMaster->m_strFilePath, &hostWidth, &hostHeight);
        if (width <= 0 || width != hostWidth || height != hostHeight) {
            std::cout << "HDRMainWindow::saveResultImageAndSendTo() -> result " << width << "x" << height
                      << ", host picture " << hostWidth << "x" << hostHeight << std::endl;
            QFile::remove(path);
            showSendToBox(tr("Fehler"), tr("Das Ergebnisbild hat nicht die Größe des Bildes aus dem Filter-Plugin und "
                                           "kann nicht zurückgegeben werden."));
            return false;
        }
        MP_UI_SetAskForSaveProjectMode(0);
        exit();
        return true;
    }
    return startExternalProgram(QDir::toNativeSeparators(program), {QDir::toNativeSeparators(path)});
}
