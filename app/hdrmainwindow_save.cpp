// Saving the result the user sees as an image file.
#include "hdrmainwindow.h"

#include "enginelock.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "imagefilewriter.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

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

} // namespace

int HDRMainWindow::SaveFormatIndex(const QString& path)
{
    const QString lower = path.toLower();
    for (int i = 0; i < static_cast<int>(std::size(kSaveFormats)); ++i)
        if (lower.endsWith(QLatin1String(kSaveFormats[i].extension)))
            return i;
    return -1;
}

int HDRMainWindow::saveResultImage(QString path, bool sendTo)
{
    if (!m_pExposureSeries)
        return -1;
    QSettings formats(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
    const unsigned lastIndex = formats.value(QStringLiteral("lastSavedFormat"), 1u).toUInt();
    if (path.isEmpty()) {
        QString selected =
            lastIndex < std::size(kSaveFormats) ? QString::fromLatin1(kSaveFormats[lastIndex].filter) : QString();
        const QString folder = formats.value(QStringLiteral("lastDialogPath")).toString();
        const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit "
                                              "(*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
        path = QFileDialog::getSaveFileName(this, tr("Ergebnisbild speichern"), folder + QStringLiteral("/") + tr("MyImage"),
                                            filter, &selected);
        if (path.isEmpty())
            return -1;
        if (!sendTo)
            formats.setValue(QStringLiteral("lastDialogPath"), path.left(path.lastIndexOf(QLatin1Char('/'))));
    }
    const int index = SaveFormatIndex(path);
    if (!sendTo && index >= 0)
        formats.setValue(QStringLiteral("lastSavedFormat"), index);

    // The result is written at full size: a reduced preview is recalculated
    // first and restored afterwards.
    COptions& options = COptions::getInstance();
    const bool wasPreview = options.m_bPreviewMode;
    const bool exposureView = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    const bool recalc = wasPreview && m_pExposureSeries->m_pBuffer && !exposureView && m_pCurrentPostProcessing;
    if (recalc) {
        options.m_bPreviewMode = false;
        applyChainAtWorkingSize(m_pCurrentPostProcessing);
    }
    EImageWriteStatus status = EImageWriteStatus::BadArguments;
    {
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
        // The writer reads no window: the options are handed over as values.
        SImageWriterOptions writerOptions;
        const QString master = m_pExposureSeries->m_pMaster ? m_pExposureSeries->m_pMaster->m_strFilePath : QString();
        status = CImageFileWriter::SaveImageFile(path, buffer, 100, fusion, nullptr, w, h, master, writerOptions);
    }
    if (recalc) {
        options.m_bPreviewMode = wasPreview;
        if (applyChainAtWorkingSize(m_pCurrentPostProcessing))
            showChainResult();
    }
    if (status != EImageWriteStatus::Saved) {
        reportLoadError(status == EImageWriteStatus::UnknownExtension
                            ? tr("Unbekanntes Dateiformat") + QStringLiteral(": ") + QFileInfo(path).fileName()
                            : tr("Das Bild konnte nicht gespeichert werden") + QStringLiteral(": ") + path);
        return static_cast<int>(status);
    }
    std::cout << "HDRMainWindow::saveResultImage() -> saved \"" << path.toStdString() << "\"" << std::endl;
    return 0;
}
