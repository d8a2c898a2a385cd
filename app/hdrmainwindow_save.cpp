// Saving the result the user sees as an image file.
#include "hdrmainwindow.h"

#include "cropwindow.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "imagefilewriter.h"
#include "hdrimagepreview.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "PPPOIPanel.h"
#include "hdrslider.h"
#include "options.h"
#include "hdrdialogs.h"
#include "Helper_Path.h"
#include "postprocessing/CPostProcessing.h"
#include "hdrpresetsdockwidget.h"
#include "progress/HDRProgressThread.h"
#include "project/projectmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <iostream>

#include "MP_settings.h"

namespace {

struct SSaveFormat
{
    const char* extension;
    const char* filter;
};

// Index = the value remembered under "lastSavedFormat".
constexpr SSaveFormat kSaveFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},         {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},     {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},          {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"}, {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},       {".ppm", "PPM 16-Bit (*.ppm)"},
};

// The formats the save dialog lists, in its order; the 32-bit formats are
// reached by typing their extension.
constexpr int kListedSaveFormats[] = {0, 1, 2, 7, 9, 8};

int FormatIndexOfFilter(const QString& filter)
{
    for (int i = 0; i < static_cast<int>(std::size(kSaveFormats)); ++i)
        if (filter == QLatin1String(kSaveFormats[i].filter))
            return i;
    return -1;
}

bool IsListedSaveFormat(int index)
{
    return std::find(std::begin(kListedSaveFormats), std::end(kListedSaveFormats), index)
           != std::end(kListedSaveFormats);
}

// "TIFF 16-Bit" of "TIFF 16-Bit (*.tiff)".
QString FormatName(int index)
{
    return QString::fromLatin1(kSaveFormats[index].filter).section(QStringLiteral(" ("), 0, 0);
}

QString ExtensionOf(int index)
{
    return QString::fromLatin1(kSaveFormats[index].extension);
}

// The progress category of saving pictures.
constexpr unsigned int kSaveProgressCategory = 4;

} // namespace

int HDRMainWindow::SaveFormatIndex(const QString& path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < static_cast<int>(std::size(kSaveFormats)); ++i)
        if (lower.endsWith(QLatin1String(kSaveFormats[i].extension)))
            return i;
    return -1;
}

QString HDRMainWindow::SaveFormatFilterText(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kSaveFormats))
               ? QString::fromLatin1(kSaveFormats[index].filter)
               : QString();
}

QString HDRMainWindow::AllSaveFormatsFilter()
{
    QStringList filters;
    for (const SSaveFormat& format : kSaveFormats)
        filters << QString::fromLatin1(format.filter);
    return filters.join(QStringLiteral(";;"));
}

std::function<bool(bool sendTo)> HDRMainWindow::s_SaveRecalculationQuestion;

SImageWriterOptions HDRMainWindow::ImageWriterOptionsSnapshot() const
{
    // Read here, on the GUI thread: the writer may run on a worker and must
    // never touch a widget.
    SImageWriterOptions o;
    if (const HDROptionsWindow* w = m_pOptionsWindow) {
        if (w->m_pFFjpgQualitySlider)
            o.m_fJpgQualitySlider = w->m_pFFjpgQualitySlider->GetValueF();
        if (w->m_pFFjpgOptimizeCheckBox)
            o.m_bJpgOptimize = w->m_pFFjpgOptimizeCheckBox->isChecked();
        if (w->m_pFFjpgProgressiveCheckBox)
            o.m_bJpgProgressive = w->m_pFFjpgProgressiveCheckBox->isChecked();
        if (w->m_pFFtifCompressionComboBox)
            o.m_iTifCompression = w->m_pFFtifCompressionComboBox->currentIndex();
        if (w->m_pFFpngCompressionComboBox)
            o.m_iPngCompression = w->m_pFFpngCompressionComboBox->currentIndex();
        if (w->m_pFFpngInterlaceCheckBox)
            o.m_bPngInterlace = w->m_pFFpngInterlaceCheckBox->isChecked();
    }
    if (m_pExposureSeries && m_pExposureSeries->m_pMaster)
        o.m_iMasterDestDPI = m_pExposureSeries->m_pMaster->m_iDestDPIValue;
    o.m_bFloatMapRowsTopDown = m_bWritingHandBack;
    o.m_bReplaceLinks = m_bWritingHandBack;
    return o;
}

// The type chosen in the dialog decides the format and bit depth, as the
// user reads them there: a name without an extension of the table gets the
// chosen type's; one that names another listed type is asked about rather
// than written at what may be a lower depth. An extension the list does not
// offer (the 32-bit ones of the result's dialog) is taken as typed.
// "Zurück" returns to the dialog with the name, so a crop chosen for this
// save is not lost.
QString HDRMainWindow::askTypedImagePath(const QString& title, const QString& start, bool allTypesListed,
                                         QString* selectedFilter, const ImagePathDialog& ask)
{
    const auto listed = [allTypesListed](int index) { return allTypesListed || IsListedSaveFormat(index); };
    QString proposed = start;
    for (;;) {
        const QString typedPath = ask(proposed, selectedFilter);
        if (typedPath.isEmpty())
            return {};
        const int chosen = FormatIndexOfFilter(*selectedFilter);
        const int typed = SaveFormatIndex(typedPath);
        if (chosen < 0 || typed == chosen || (typed >= 0 && !listed(typed)))
            return typedPath;
        QString path = typedPath + ExtensionOf(chosen);
        if (typed >= 0) {
            HDRMessageBox box(this, QMessageBox::Question, title,
                              tr("Der Name „%1“ endet auf „%2“ (%3), gewählt ist aber %4.")
                                  .arg(QFileInfo(typedPath).fileName(), ExtensionOf(typed), FormatName(typed),
                                       FormatName(chosen)),
                              tr("Als %1 speichern").arg(FormatName(chosen)), tr("Als %1 speichern").arg(FormatName(typed)));
            QPushButton* back = box.addButton(tr("Zurück"), QMessageBox::RejectRole);
            box.SetYesIsStandardButton();
            box.exec();
            if (box.clickedButton() == back || !box.clickedButton()) {
                proposed = typedPath;
                continue;
            }
            if (!box.YesClicked())
                return typedPath;
            path = typedPath.left(typedPath.size() - ExtensionOf(typed).size()) + ExtensionOf(chosen);
        }
        // The dialog asked about the name it was given, not about this one.
        if (QFileInfo::exists(path)
            && !HDRMessageBox::Ask(this, title, tr("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName()),
                                   tr("Ersetzen"), tr("Zurück"), false)) {
            proposed = path;
            continue;
        }
        return path;
    }
}

QString HDRMainWindow::askResultImagePath(const QString& start, QString* selectedFilter)
{
    QStringList filters;
    for (int index : kListedSaveFormats)
        filters << QString::fromLatin1(kSaveFormats[index].filter);
    const QString title = tr("Ergebnisbild speichern");
    return askTypedImagePath(title, start, false, selectedFilter, [&](const QString& proposed, QString* filter) {
        QFileDialog dialog(this, title, proposed, filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog itself adds the extension, so its question about
        // replacing a file asks about the file that is written.
        const auto followType = [&dialog](const QString& f) {
            const int index = FormatIndexOfFilter(f);
            dialog.setDefaultSuffix(index >= 0 ? ExtensionOf(index).mid(1) : QString());
        };
        connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
        if (!filter->isEmpty())
            dialog.selectNameFilter(*filter);
        followType(dialog.selectedNameFilter());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        *filter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    });
}

QString HDRMainWindow::ProposedSavePath(const QString& folder, const QString& name, const QStringList& sources)
{
    // A proposal that Return and one "yes" would write over a source file
    // (the dialog adds the extension of whichever type is chosen) gets a
    // number after the name instead. Files are told apart by what they are,
    // not by their names: on a memory card "IMG_1234.jpg" is the camera's
    // "IMG_1234.JPG", and a hard link is its target.
    const auto isSource = [&sources](const QString& candidate) {
        if (!QFileInfo::exists(candidate))
            return false;
        return std::any_of(sources.begin(), sources.end(),
                           [&candidate](const QString& source) { return Helper::IsSameFile(source, candidate); });
    };
    const auto clashes = [&](const QString& base) {
        if (isSource(base))
            return true;
        for (const SSaveFormat& format : kSaveFormats)
            if (isSource(base + QLatin1String(format.extension)))
                return true;
        return false;
    };
    const QString base = folder + QStringLiteral("/") + name;
    QString proposed = base;
    for (int n = 1; clashes(proposed); ++n)
        proposed = base + QStringLiteral("_%1").arg(n);
    return proposed;
}

bool HDRMainWindow::askSaveRecalculation(bool sendTo)
{
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox &&
        m_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->isChecked())
        return true;
    if (s_SaveRecalculationQuestion)
        return s_SaveRecalculationQuestion(sendTo);
    return HDRMessageBox::Ask(this, tr("Warnung"),
                              sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                              tr("Ja"), tr("Nein"), true);
}

QString HDRMainWindow::DialogStartFolder(const QString& remembered) const
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty() && m_pExposureSeries->m_vecExposures[0]) {
        const QFileInfo picture(m_pExposureSeries->m_vecExposures[0]->m_strFilePath);
        if (!picture.filePath().isEmpty() && picture.absoluteDir().exists())
            return picture.absolutePath();
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

int HDRMainWindow::saveResultImage(QString path, bool sendTo)
{
    if (!m_pExposureSeries)
        return -1;
    // No preset tile is computed while the result is recalculated and
    // written; the tiles start again on every way out.
    const auto postProcessingStage = [this] {
        return postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    };
    // The recalculations a save runs (at full size and back) leave the
    // user's work as it was: saved work stays saved.
    const bool unsavedBefore = saveProjectAct && saveProjectAct->isEnabled();
    const auto keepSavedState = qScopeGuard([&] {
        if (!unsavedBefore && m_pProject) {
            Project().SetUnsavedChanges(false);
            updateWindowTitle();
        }
    });
    if (postProcessingStage())
        m_pPresetsDockWidget->StopAllPreviews();
    const auto restartTiles = qScopeGuard([&] {
        if (postProcessingStage())
            m_pPresetsDockWidget->CreateAllPreviews(true);
    });
    learnOptimizerTrends();
    QSettings formats(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
    const unsigned lastIndex = formats.value(QStringLiteral("lastSavedFormat"), 1u).toUInt();
    // Asked for before the file name: the crop and caption of the result.
    SCropData cropData;
    bool useCrop = false;
    if (path.isEmpty() && m_pCropWindow && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible()
        && m_pOptionsWindow && m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox
        && m_pOptionsWindow->m_pAutoSaveImageCropWindowCheckBox->isChecked()) {
        const SCropResult crop = m_pCropWindow->Show(CCropWindow::eMODE_RESULT_IMAGE);
        if (crop.bIsRejected)
            return -1;
        cropData = crop.sCropData;
        useCrop = cropData.bIsCropUsed || !cropData.strText.isEmpty();
    }
    if (path.isEmpty()) {
        QString selected =
            lastIndex < std::size(kSaveFormats) ? QString::fromLatin1(kSaveFormats[lastIndex].filter) : QString();
        const QString resultsFolder =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        const QString folder = resultsFolder.isEmpty()
                                   ? DialogStartFolder(pathfromFolderSettings(QStringLiteral("lastDialogPath")))
                                   : resultsFolder;
        QStringList sources;
        for (const CExposure* picture : std::as_const(m_pExposureSeries->m_vecExposures))
            if (picture)
                sources << picture->m_strFilePath;
        path = askResultImagePath(ProposedSavePath(folder, ProposedResultName(), sources), &selected);
        if (path.isEmpty())
            return -1;
        if (!sendTo && resultsFolder.isEmpty())
            pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    }
    const int index = SaveFormatIndex(path);
    if (!sendTo && index >= 0)
        formats.setValue(QStringLiteral("lastSavedFormat"), index);

    // A reduced preview is recalculated at full size through the preview-mode
    // button, as the user would, and switched back afterwards.
    COptions& options = COptions::getInstance();
    bool leftPreviewMode = false;
    // The point of interest is left out of the written result when the user
    // asked for it; leaving the preview mode recomputes without it already.
    PPPOIPanel* poi = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible()
                          ? m_pPostProcessingDockWidget->POIPanel()
                          : nullptr;
    const bool withoutPOI = poi && poi->IsRemovedOnSave();
    const auto backToPreviewMode = [&] {
        if (!leftPreviewMode || !m_pImagePreview || !m_pImagePreview->m_pPreviewModeButton)
            return;
        m_pImagePreview->m_pPreviewModeButton->toggle();
        m_pImagePreview->RecoverImagePosition();
    };
    m_bChainRunCancelled = false;
    if (options.m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f && m_pImagePreview &&
        m_pImagePreview->m_pPreviewModeButton && askSaveRecalculation(sendTo)) {
        if (withoutPOI)
            poi->PreparePOIforSaveImage(false);
        // Switching the size shows the picture at 100 %: the user gets the
        // view back that they had before the save.
        m_pImagePreview->RememberImagePosition();
        m_pImagePreview->m_pPreviewModeButton->toggle();
        leftPreviewMode = !options.m_bPreviewMode;
    } else if (withoutPOI) {
        poi->PreparePOIforSaveImage(true);
    }
    // The recalculations restart the tiles when they end.
    if (postProcessingStage())
        m_pPresetsDockWidget->StopAllPreviews();
    // Stopped by the user: the picture is not the one to save.
    if (m_bChainRunCancelled) {
        if (withoutPOI && m_pPostProcessingDockWidget->isVisible())
            poi->RecoverPOIforSaveImage(true);
        backToPreviewMode();
        return -1;
    }
    const bool exposureView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    EImageWriteStatus status = EImageWriteStatus::BadArguments;
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        HDRProgressThread::OpenCategory(kSaveProgressCategory, false);
        HDRProgressThread::AddMessage(kSaveProgressCategory, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        const unsigned short* buffer = nullptr;
        int w = 0, h = 0;
        bool fusion = false;
        if (exposureView || !m_pCurrentPostProcessing) {
            const bool full = !options.m_bPreviewMode && m_pExposureSeries->m_pBuffer;
            buffer = full ? m_pExposureSeries->m_pBuffer : m_pExposureSeries->m_pBufferPrev;
            w = full ? m_pExposureSeries->m_iWidth : m_pExposureSeries->m_iWidthPrev;
            h = full ? m_pExposureSeries->m_iHeight : m_pExposureSeries->m_iHeightPrev;
            fusion = true;
        } else {
            buffer = CPostProcessing::GetBuffer();
            w = CPostProcessing::GetBufferSize().width();
            h = CPostProcessing::GetBufferSize().height();
        }
        const SImageWriterOptions writerOptions = ImageWriterOptionsSnapshot();
        const QString master = m_pExposureSeries->m_pMaster ? m_pExposureSeries->m_pMaster->m_strFilePath : QString();
        // A 32-bit file of the exposure view is the float fusion of the
        // series' picture, at the size of the buffer saved.
        const float sigmoid = m_pHDROperatorDock && m_pHDROperatorDock->m_pSigmoidSlider
                                  ? m_pHDROperatorDock->m_pSigmoidSlider->GetValueF()
                                  : 0.5f;
        const SFusionSource fusionSource =
            m_pExposureSeries->FusionSource(buffer == m_pExposureSeries->m_pBuffer, sigmoid);
        status = CImageFileWriter::SaveImageFile(path, buffer, 100, fusion, nullptr, w, h, master, writerOptions,
                                                 useCrop ? &cropData : nullptr, fusion ? &fusionSource : nullptr);
    }
    if (withoutPOI && m_pPostProcessingDockWidget->isVisible())
        poi->RecoverPOIforSaveImage(true);
    backToPreviewMode();
    if (status != EImageWriteStatus::Saved) {
        // The result stays as it is, to be saved again with less memory in use.
        QString text = status == EImageWriteStatus::UnknownExtension
                           ? tr("%1: %2").arg(tr("Unbekanntes Dateiformat"), QFileInfo(path).fileName())
                           : tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), path);
        if (status == EImageWriteStatus::CropOutOfMemory)
            text += QLatin1Char('\n') + tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.");
        else if (status == EImageWriteStatus::OutOfMemory)
            text += QLatin1Char('\n') + tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar.");
        reportLoadError(text);
        return static_cast<int>(status);
    }
    std::cout << "HDRMainWindow::saveResultImage() -> saved \"" << path.toStdString() << "\"" << std::endl;
    HandleValue(QStringLiteral("m_iImagesSaved"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0103_SaveImage"));
    return 0;
}

QString HDRMainWindow::ProposedResultName() const
{
    const QString merged = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30) : QString();
    return merged.isEmpty() ? tr("MyImage") : merged;
}
