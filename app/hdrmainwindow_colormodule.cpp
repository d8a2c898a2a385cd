// The colour replacement dialog's window on the main window: the picture it
// works on, the mask save and the green button style. The main window does
// not open the dialog itself; a caller that constructs one finds these
// services registered.
#include "hdrmainwindow.h"

#include "ColorModule.h"
#include "enginelock.h"
#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "imagefilewriter.h"
#include "progress/HDRProgressThread.h"
#include "rawmodule.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutexLocker>

#include <memory>
#include <new>
#include <vector>

namespace {

// Lets the colour module and the RAW module reach the main window through two registered host
// objects, and saves 16-bit grey pictures as image files. connectColorModule() creates and
// registers both hosts, and releaseColorModule() unregisters them before it destroys them. A mask
// comes in through the colour host and passes to saveGreyPictureAsked(), which asks for the path
// and runs the progress window. SaveGrey16BufferToFile() then turns the grey values into RGB and
// writes them under the engine lock. The hosts are shared by the whole program, one per module, so
// a second connect replaces the first.
class CMainWindowColorModuleHost : public ColorModule::IHost
{
public:
    explicit CMainWindowColorModuleHost(HDRMainWindow* window) : m_pWindow(window) {}
    Helper::SImageMetric ActualPPBuffer() override
    {
        // Both start at 0, so a call that leaves them untouched gives an empty size.
        int w = 0, h = 0;
        unsigned short* b = m_pWindow->GetActualPPBuffer(&w, &h);
        return Helper::SImageMetric(b, Helper::CSize(w, h));
    }
    bool SaveGrey16BufferToImage(int width, int height, unsigned short* data) override
    {
        m_pWindow->SaveGrey16BufferToImage(width, height, data);
        return true;
    }
    void SetButtonStyleGreen(QPushButton* button) override { m_pWindow->SetButtonStyleGreen(button); }

private:
    HDRMainWindow* m_pWindow;
};

// Owns the host, while the module is handed only the raw pointer. The pointer must therefore be
// withdrawn before this one is reset.
std::unique_ptr<CMainWindowColorModuleHost> s_pColorModuleHost;

// The RAW adjust window's series, the development it hands back and the
// style of its apply button.
class CMainWindowRawModuleHost : public RawModule::IHost
{
public:
    explicit CMainWindowRawModuleHost(HDRMainWindow* window) : m_pWindow(window) {}
    CExposureSeries* Series() const override { return m_pWindow->m_pExposureSeries; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data) override { m_pWindow->UpdateRAWAdjust(data); }
    void SetButtonStyleApply(QPushButton* button) override { m_pWindow->SetButtonStyleApply(button); }

private:
    HDRMainWindow* m_pWindow;
};

std::unique_ptr<CMainWindowRawModuleHost> s_pRawModuleHost;

} // namespace

void HDRMainWindow::connectColorModule()
{
    s_pColorModuleHost = std::make_unique<CMainWindowColorModuleHost>(this);
    CColorModule::SetHost(s_pColorModuleHost.get());
    s_pRawModuleHost = std::make_unique<CMainWindowRawModuleHost>(this);
    CRawModule::SetHost(s_pRawModuleHost.get());
}

void HDRMainWindow::releaseColorModule()
{
    // Another host may have been registered since connectColorModule(); that one stays. The module
    // loses the pointer first, so it is not left with a deleted host.
    if (CColorModule::Host() == s_pColorModuleHost.get())
        CColorModule::SetHost(nullptr);
    s_pColorModuleHost.reset();
    if (CRawModule::GetHost() == s_pRawModuleHost.get())
        CRawModule::SetHost(nullptr);
    s_pRawModuleHost.reset();
}

// When set, it gets the proposed path and returns the chosen one in place of the save dialog, but
// only for saves with handOverFolder set.
std::function<QString(const QString&)> HDRMainWindow::s_MaskFileQuestion;

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, unsigned short* grey)
{
    // QT_TR_NOOP only marks the texts for translation. They are translated in
    // saveGreyPictureAsked(), which needs the untranslated title for a second context.
    saveGreyPictureAsked(width, height, grey, QT_TR_NOOP("Maske speichern"), "_mask",
                         QT_TR_NOOP("Maske wird gespeichert"), true);
}

void HDRMainWindow::saveGreyPictureAsked(int width, int height, const unsigned short* grey, const char* title,
                                         const char* suffix, const char* progressText, bool handOverFolder)
{
    if (!grey || width < 1 || height < 1)
        return;
    // Empty without an options window or a set folder; the remembered dialog folder then serves as
    // the start.
    const QString resultsFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS)
                                                   : QString();
    QString folder = resultsFolder.isEmpty() ? DialogStartFolder(pathfromFolderSettings(QStringLiteral("lastDialogPath")))
                                             : resultsFolder;
    // A picture handed over by another program saves its mask beside it.
    if (handOverFolder && !m_sSourcePath.isEmpty())
        folder = m_sSourcePath;
    // The name without suffix also goes to the writer as metadata source. Folder "/out" without a
    // series and with suffix "_mask" proposes "/out/MyImage_mask" where "MyImage" is not
    // translated.
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString start = folder + QStringLiteral("/") + name + QLatin1String(suffix);
    const QString filters = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;"
                                           "TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    const QString path = handOverFolder && s_MaskFileQuestion ? s_MaskFileQuestion(start)
                                                              : seriesAsker().SaveFile(tr(title), start, filters,
                                                                                       &selected);
    // An empty path means no file was chosen: nothing is written and no folder is remembered.
    if (path.isEmpty())
        return;
    // A set results folder is a fixed place, so a choice made elsewhere does not change the
    // remembered folder.
    if (resultsFolder.isEmpty())
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    // The progress window's category of file saves.
    constexpr unsigned int kSaveCategory = 4;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::AddMessage(kSaveCategory, tr(progressText), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    HDRProgressThread::AddMessage(kSaveCategory, 0.0f);
    const EImageWriteStatus status =
        SaveGrey16BufferToFile(path, width, height, grey, name, ImageWriterOptionsSnapshot());
    // Lack of memory is told in the progress window; other failures are reported together with the
    // path.
    if (status == EImageWriteStatus::OutOfMemory)
        HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    else if (status != EImageWriteStatus::Saved)
        reportLoadError(tr("%1: %2").arg(tr("Das Bild konnte nicht gespeichert werden"), path));
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
}

EImageWriteStatus HDRMainWindow::SaveGrey16BufferToFile(const QString& path, int width, int height,
                                                        const unsigned short* grey, const QString& metadataSource,
                                                        const SImageWriterOptions& options)
{
    if (!grey || width < 1 || height < 1)
        return EImageWriteStatus::BadArguments;
    // Widened before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<unsigned short> rgb;
    try {
        // Three 16-bit values per pixel: 6000 x 4000 pixels take 144000000 bytes. A failed
        // allocation becomes a status instead of an exception.
        rgb.resize(pixels * 3);
    } catch (const std::bad_alloc&) {
        return EImageWriteStatus::OutOfMemory;
    }
    for (size_t i = 0; i < pixels; ++i)
        rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i];
    // Taken only after the copy, so the engine is not held up while the RGB buffer is filled. The
    // lock is recursive, so a thread that already holds it can call this.
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    return CImageFileWriter::SaveImageFile(path, rgb.data(), 100, false, nullptr, width, height, metadataSource,
                                           options);
}
