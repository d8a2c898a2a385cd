// Pictures of the series written for other programs: every picture with its
// weights as alpha for layering in an external editor, and the depth map of
// the fusion as a grey picture.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "imagefilewriter.h"
#include "options.h"
#include "progress/HDRProgressThread.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <cstdio>
#include <new>
#include <vector>

namespace {

// The progress window's category of saves and exports.
constexpr unsigned int kSaveCategory = 4;

// The grey saves' window titles, looked up under the progress window's
// context from the titles their callers pass.
[[maybe_unused]] const char* const kGreySaveTitles[] = {QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"),
                                                        QT_TRANSLATE_NOOP("ProgressWindowTitle",
                                                                          "Tiefenkarte speichern")};

// Looks the text up under the progress window's context, not the main window's own, so callers
// pass the German source string. Where no translation is loaded, Qt returns that source string
// itself.
QString progressWindowTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// "base_NN.ext" for picture number n (1 for the first), from a chosen path.
QString SeriesFileName(const QString& path, int n)
{
    // The number goes in front of the last dot: "/out/pic.tiff" with n = 3 splits into "/out/pic"
    // and "tiff" and becomes "/out/pic_03.tiff". Two digits are a minimum width, so picture 100
    // gets "_100".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? path.left(dot) : path;
    const QString extension = dot >= 0 ? path.mid(dot + 1) : QString();
    return QStringLiteral("%1_%2.%3").arg(base).arg(n, 2, 10, QLatin1Char('0')).arg(extension);
}

} // namespace

// Writes one picture with its two weight maps while holding the engine lock for the whole write.
// The result is true just for a saved file, and the series export builds its list for the editor
// from that.
bool HDRMainWindow::ExportExposureFile(const QString& path, const unsigned short* image,
                                       const unsigned short* automaticWeights, const short* manualWeights, int width,
                                       int height, int alphaFlag, const QString& metadataSource)
{
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    MP_ClearBuffer();
    // alphaFlag reaches the writer as a yes/no value that is true for 0. The series export passes
    // the picture's index here, so the first picture gets true and the later ones false.
    const EImageWriteStatus status = CImageFileWriter::SaveExposureWithAlpha(
        path, image, automaticWeights, manualWeights, width, height, alphaFlag == 0, metadataSource,
        ImageWriterOptionsSnapshot());
    // The writer reports its own failures; a name it cannot write at all
    // (another extension typed by hand) would otherwise pass unnoticed.
    if (status == EImageWriteStatus::UnknownExtension || status == EImageWriteStatus::BadArguments)
        HDRProgressThread::AddMessage(kSaveCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                          + tr("konnte nicht erstellt werden"),
                                      2);
    return status == EImageWriteStatus::Saved;
}

// Exports the series under numbered names and starts the external editor on the files that were
// written. A given path is used as it is; an empty one opens the save dialog, and cancelling that
// ends the export before anything is touched.
void HDRMainWindow::exportExposureSeries(QString path)
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty())
        return;
    if (path.isEmpty()) {
        // A results folder set in the options takes precedence over the folder last used in a
        // dialog.
        const QString resultsFolder =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        QString folder = resultsFolder.isEmpty() ? DialogStartFolder(pathfromFolderSettings(QStringLiteral("lastDialogPath")))
                                                 : resultsFolder;
        QString name = m_pExposureSeries->GetMergedFilename(30);
        if (name.isEmpty())
            name = tr("MyImage");
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        path = seriesAsker().SaveFile(tr("Belichtungsreihe exportieren"), folder + QStringLiteral("/") + name,
                                      QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected);
        if (path.isEmpty())
            return;
        // The folder is remembered just when no results folder is set, the one case in which it is
        // read back above. The true cuts the file name off: "/home/pics/a.tiff" is stored as
        // "/home/pics".
        if (resultsFolder.isEmpty())
            pathToFolderSettings(QFileInfo(path).absoluteFilePath(), QStringLiteral("lastDialogPath"), true);
    }

    QStringList written;
    {
        // The position is remembered before the preview mode is switched and recovered after it is
        // switched back, so the view ends where the user left it.
        if (m_pImagePreview)
            m_pImagePreview->RememberImagePosition();
        QPushButton* modeButton = m_pImagePreview ? m_pImagePreview->m_pPreviewModeButton : nullptr;
        // The export leaves preview mode for its duration. The same flag decides at the end
        // whether to switch back, so a mode that was not changed here is not toggled there.
        const bool toggle = COptions::getInstance().m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f
                            && modeButton;
        if (toggle)
            modeButton->toggle();

        // The progress display lives as long as this block. It is gone before an error is reported
        // or the editor is started.
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kSaveCategory, false);
        HDRProgressThread::AddMessage(kSaveCategory, tr("Belichtungsreihe wird exportiert."), 0);
        HDRProgressThread::SetTitle(progressWindowTitle("Belichtungsreihe exportieren"));
        HDRProgressThread::AddMessage(kSaveCategory, 0.0f);
        // Read after the toggle, so it describes the state the export really runs in. This one
        // flag picks the picture, both weight maps and the size together; mixing the two sets
        // would pair buffers with the wrong dimensions.
        const bool fullSize = MP_UI_GetPreviewScalingFactor() < 1.0f;
        // The master's file is the metadata source for all pictures of the export, not each
        // picture's own file.
        const QString master = m_pExposureSeries->m_pMaster ? m_pExposureSeries->m_pMaster->m_strFilePath : QString();
        const int count = static_cast<int>(m_pExposureSeries->m_vecExposures.size());
        for (int i = 0; i < count; ++i) {
            const CExposure* picture = m_pExposureSeries->m_vecExposures[i];
            const QString name = SeriesFileName(path, i + 1);
            // An empty entry writes no file but keeps its number: with the second of three entries
            // missing, the names end in _01 and _03.
            if (picture) {
                const unsigned short* image = fullSize ? picture->m_pBuffer : picture->m_pBufferPrev;
                const unsigned short* automatic = fullSize ? picture->m_pAWeightBuffer : picture->m_pAWeightBufferPrev;
                // The writer takes manual weights as signed values, unlike the automatic ones. The
                // cast changes how the samples are read, not the samples.
                const auto* manual = reinterpret_cast<const short*>(fullSize ? picture->m_pMWeightBuffer
                                                                            : picture->m_pMWeightBufferPrev);
                const int width = fullSize ? picture->m_iWidth : picture->m_iWidthPrev;
                const int height = fullSize ? picture->m_iHeight : picture->m_iHeightPrev;
                if (ExportExposureFile(name, image, automatic, manual, width, height, i, master))
                    written << QDir::toNativeSeparators(name);
            }
            std::printf("Exportiere %s\n", QFile::encodeName(name).constData());
            HDRProgressThread::AddMessage(kSaveCategory, static_cast<float>(i + 1) / static_cast<float>(count));
        }
        HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
        // The second toggle undoes the first and has to come before the position is recovered.
        if (toggle && modeButton)
            modeButton->toggle();
        if (m_pImagePreview)
            m_pImagePreview->RecoverImagePosition();
    }
    HandleValue(QStringLiteral("m_iExposureSeriesExported"), 1);
    // Only files that exist are handed on: an editor started on missing
    // files shows errors or an empty document.
    if (written.isEmpty()) {
        reportLoadError(tr("Es wurde keine Datei exportiert."));
        return;
    }
    const QString editor =
        m_pOptionsWindow ? m_pOptionsWindow->GetExternal(m_pOptionsWindow->m_iExternalIndex) : QString();
    startExternalProgram(QDir::toNativeSeparators(editor), written);
}

// Copies one sample per pixel out of the three-sample depth map into a grey picture of the same
// size and hands that to the common grey save, which asks for the file.
void HDRMainWindow::SaveDepthMap()
{
    const CExposureSeries* series = m_pExposureSeries;
    if (!series || !series->m_pDepthMap || series->m_iDepthMapWidth < 1 || series->m_iDepthMapHeight < 1) {
        reportLoadError(tr("Es ist keine Tiefenkarte vorhanden."));
        return;
    }
    const int width = series->m_iDepthMapWidth, height = series->m_iDepthMapHeight;
    std::vector<unsigned short> grey;
    try {
        // Both factors are widened before multiplying, because the product can exceed an int:
        // 50000 x 50000 is 2500000000. A failed allocation ends in a message instead of an
        // exception leaving the slot.
        grey.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    } catch (const std::bad_alloc&) {
        reportLoadError(tr("Nicht genug RAM zum Speichern verfügbar."));
        return;
    }
    // The depth is the green sample of each pixel.
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = series->m_pDepthMap[3 * i + 1];
    // The texts are only marked for translation here and passed on in German. The buffer belongs
    // to this method and is gone once it returns.
    saveGreyPictureAsked(width, height, grey.data(), QT_TR_NOOP("Tiefenkarte speichern"), "_depthmap",
                         QT_TR_NOOP("Tiefenkarte wird gespeichert"), false);
}
