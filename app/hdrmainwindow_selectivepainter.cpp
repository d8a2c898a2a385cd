// The selective painter's side of the main window: the pictures it paints
// on, the opening from the post-processing dock (its layers off while it is
// open, on again afterwards), and the chain's step that applies its layers.
#include "hdrmainwindow.h"

#include "hdroptionswindow.h"

#include "enginelock.h"
#include "hdrimagepreview.h"
#include "imagefileaccess.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"
#include "progress/HDRProgressThread.h"
#include "selectivepainter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMutexLocker>
#include <QPushButton>

#include <cstring>
#include <memory>
#include <optional>

#include "MP_calc_sp_effects.h"
#include "MP_settings.h"

namespace {

// The painter's window on the main window: its pictures, its image dialog
// and loader, the grey mask save and the user-texture operations.
class CMainWindowPictureSource : public ISePa_PictureSource, public ISePa_MainWindow
{
public:
    explicit CMainWindowPictureSource(HDRMainWindow* window) : m_pWindow(window) {}
    Helper::SImageMetric ActualPPBuffer() override
    {
        int w = 0, h = 0;
        unsigned short* b = m_pWindow->GetActualPPBuffer(&w, &h);
        return Helper::SImageMetric(b, Helper::CSize(w, h));
    }
    Helper::SImageMetric ActualHDRBuffer() override
    {
        int w = 0, h = 0;
        unsigned short* b = m_pWindow->GetActualHDRBuffer(&w, &h);
        return Helper::SImageMetric(b, Helper::CSize(w, h));
    }

    QString ImageFileDialog() override { return m_pWindow->ImageFileDialog(); }
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* rgb, int* fileWidth,
                               int* fileHeight, bool progress) override
    {
        // The reader reports into the open scope: with progress it gets one
        // of its own, titled "Bild einladen" by the reader.
        std::optional<HDRProgressThread> scope;
        if (progress)
            scope.emplace(1, m_pWindow->getProgressThreadDelay());
        return CImageFileAccess::LoadImageToRGB48Buffer(path, width, height, rgb, fileWidth, fileHeight, progress);
    }
    void SaveGrey16BufferToImage(int width, int height, unsigned short* grey) override
    {
        m_pWindow->SaveGrey16BufferToImage(width, height, grey);
    }
    bool SelectivePainterIsUserTexture(int id) const override { return m_pWindow->SelectivePainterIsUserTexture(id); }
    int SelectivePainterLoadAndCreateUserTexture(const QString& path, int id) override
    {
        return m_pWindow->SelectivePainterLoadAndCreateUserTexture(path, id);
    }
    int SelectivePainterSaveUserTextureAsImage(const QString& path, int id) override
    {
        return m_pWindow->SelectivePainterSaveUserTextureAsImage(path, id);
    }
    int SelectivePainterRemoveUserTexture(int id) override { return m_pWindow->SelectivePainterRemoveUserTexture(id); }
    void SelectivePainterUpdateTextures() override { m_pWindow->SelectivePainterUpdateTextures(); }
    int SelectivePainterRemoveAllUserTextures() override
    {
        // The removal reports nothing itself: a user texture left over
        // means a file could not be deleted.
        m_pWindow->SelectivePainterRemoveAllUserTextures();
        for (int id = 800; id < 864; ++id)
            if (m_pWindow->SelectivePainterIsUserTexture(id))
                return -1;
        return 0;
    }
    int SelectivePainterCreateAllTexturesFromUserTextures() override
    {
        return m_pWindow->SelectivePainterCreateAllTexturesFromUserTextures();
    }
    QString TextureDatabaseLoadFileDialog() override { return m_pWindow->TextureDatabaseLoadFileDialog(); }
    int SelectivePainterLoadTextureDatabase(const QString& path) override
    {
        return m_pWindow->SelectivePainterLoadTextureDatabase(path);
    }
    QString TextureDatabaseSaveFileDialog() override { return m_pWindow->TextureDatabaseSaveFileDialog(); }
    int SelectivePainterSaveTextureDatabase(const QString& path) override
    {
        return m_pWindow->SelectivePainterSaveTextureDatabase(path);
    }

private:
    HDRMainWindow* m_pWindow;
};

std::unique_ptr<CMainWindowPictureSource> s_pPictureSource;

} // namespace

void HDRMainWindow::connectSelectivePainter()
{
    if (!m_pSelectivePainter)
        return;
    s_pPictureSource = std::make_unique<CMainWindowPictureSource>(this);
    m_pSelectivePainter->SetPictureSource(s_pPictureSource.get());
    m_pSelectivePainter->SetMainWindow(s_pPictureSource.get());
    if (m_pPostProcessingDockWidget)
        connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked, this,
                &HDRMainWindow::openSelectivePainter);
}

void HDRMainWindow::releaseSelectivePainter()
{
    if (m_pSelectivePainter) {
        m_pSelectivePainter->SetPictureSource(nullptr);
        m_pSelectivePainter->SetMainWindow(nullptr);
    }
    s_pPictureSource.reset();
}

void HDRMainWindow::ApplySelectivePainter(unsigned short* buffer, QSize size)
{
    if (!m_pSelectivePainter || !buffer || size.width() < 1 || size.height() < 1)
        return;
    SSePa_Data data;
    std::memcpy(static_cast<void*>(&data), &m_pSelectivePainter->GetData(), sizeof(SSePa_Data));
    int hw = 0, hh = 0;
    unsigned short* hdr = GetActualHDRBuffer(&hw, &hh);
    // The engine reads all three pictures at one size; an HDR picture of
    // another size (a reduced run) would be read past its end.
    data.m_pHDRImage = (hdr && hw == size.width() && hh == size.height()) ? hdr : buffer;
    data.m_pSourceImage = buffer;
    data.m_pDestImage = buffer;
    data.SetImageResolution(size.width(), size.height());
    data.SetBrush(-1, -1, 0.0f);
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    MP_UI_CalcSPEffects(&data);
}

void HDRMainWindow::openSelectivePainter()
{
    if (!m_pSelectivePainter)
        return;
    // What the user paints can be taken back to the state before it.
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoSelectivePaintCheckBox
        && m_pOptionsWindow->m_pAutoUndoSelectivePaintCheckBox->isChecked())
        SetUndo();
    HandleValue(QStringLiteral("m_iSelectivePaintWindowOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0402_SelectivePainter"));
    HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
    const int selective = MP_UI_GetPPSelectiveCalcMode();
    const int stencil = MP_UI_GetPPStencilCopyMode();
    const int colorModule = MP_UI_GetPPColorModuleCalcMode();
    MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetPPStencilCopyMode(0);
    MP_UI_SetPPColorModuleCalcMode(0);
    const bool previewMode = COptions::getInstance().m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    // The painter works on the full-size result without its own layers.
    if (previewMode && m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    else if (dock)
        dock->UpdatePostProcessing(true, true);
    QCoreApplication::processEvents();
    const bool presets = m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible();
    if (presets)
        m_pPresetsDockWidget->StopAllPreviews();
    MP_UI_SetPPSelectiveCalcMode(selective);
    const bool shown = m_pSelectivePainter->Show();
    MP_UI_SetPPColorModuleCalcMode(colorModule);
    MP_UI_SetPPStencilCopyMode(stencil);
    if (dock) {
        dock->m_pSelectivePainterActiveButton->setChecked(true);
        dock->SetSelectiveCalcModefromButton();
    }
    if (shown) {
        if (m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->m_bResultOutdated = true;
            m_pCurrentPostProcessing->m_bPreviewOutdated = true;
        }
        if (COptions::getInstance().m_bPreviewMode == previewMode) {
            if (dock)
                dock->UpdatePostProcessing(false, false);
        } else if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton) {
            m_pImagePreview->m_pPreviewModeButton->toggle();
        }
    }
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    if (presets)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}
