// The editing docks' side of the main window: the chain reads the
// post-processing dock through the host installed here, the presets dock
// gets the picture its tiles start from, and a preset chosen on a tile (or
// the one the tiles' restart selects) becomes the current chain and is
// applied to the picture.
#include "hdrmainwindow.h"

#include "stencilpainter.h"

#include "chainprogress.h"

#include "enginelock.h"
#include "hdralgorithmbrowser.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "PPFilmTypePanel.h"
#include "PPOptimiserPanel.h"
#include "PPPOIPanel.h"
#include "hdrpositionpicker.h"
#include "modelsettings.h"
#include "postprocessing/CPostProcessing.h"

#include <QCoreApplication>
#include <QAction>
#include <QMutex>
#include <QPushButton>
#include <QThread>

#include <memory>

#include "MP_settings.h"

namespace {

// What the chain reads of the application while it processes. The dock
// values come from the post-processing dock itself. A run on the GUI thread
// asks the dock directly and keeps the answer; a run on any other thread
// (a batch worker) gets that last answer, so no worker ever reads a widget.
class CPostProcessingHost : public IPostProcessingHost
{
public:
    SPostProcessingDockState DockState() const override
    {
        HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget;
        QMutexLocker<QMutex> lock(&m_Mutex);
        if (onGuiThread())
            m_LastState = dock ? dock->DockState() : SPostProcessingDockState{};
        return m_LastState;
    }
    QString FindCatalogueKernel(const QString& kernel) const override
    {
        // The catalogue does not change after the dock is built; reading it
        // is safe from any thread.
        HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget;
        return dock ? dock->FindCatalogueKernel(kernel) : kernel;
    }
    // The options' weight sliders as the options window last handed them to
    // the model's record: any thread may read that, a batch worker included.
    void SetLuminanceRGBBySliderValues() override { ModelSettings().SetLuminanceRGBBySliderValues(); }
    // The table never changes after the dock is built; any thread may read it.
    const CFilmTypeTable* FilmTypes() const override
    {
        HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget;
        return dock ? &dock->FilmTypes() : nullptr;
    }
    // Every full-size run recalculates the user's work.
    void FullSizeRunStarted() override
    {
        if (HDRMainWindow* window = g_pHDRMainWindow)
            window->noteRecalculation();
    }
    // Only full GUI runs ask (never batch or animation runs).
    void UpdatePositionPicker() override
    {
        if (HDRPostProcessingDockWidget* dock = g_pHDRPostProcessingDockWidget)
            dock->POIPanel()->m_pPOIPositionPicker->UpdateDisplay();
    }
    void ProcessSelectivePainter(unsigned short* buffer, QSize size) override
    {
        if (HDRMainWindow* window = g_pHDRMainWindow)
            window->ApplySelectivePainter(buffer, size);
    }
    void StencilCopyAll(unsigned short* buffer, int width, int height) override
    {
        // The corrections live in the stencil painter's canvas; a run off the
        // GUI thread (a batch worker) uses the block the last GUI run read.
        SStencilRawData block;
        {
            QMutexLocker<QMutex> lock(&m_Mutex);
            HDRMainWindow* window = g_pHDRMainWindow;
            if (onGuiThread())
                m_LastStencils = (window && window->m_pStencilPainter) ? window->m_pStencilPainter->GetStencilRawData()
                                                                       : SStencilRawData{};
            block = m_LastStencils;
        }
        MP_UI_StencilCopyAll(block.count, block.srcx, block.srcy, block.radius, block.dstx, block.dsty, width, height,
                             buffer, buffer);
    }
    // A run the stop button ended; a batch worker's run has no stop button
    // and no widgets to touch.
    void CancelledRunEnded() override
    {
        if (HDRMainWindow* window = g_pHDRMainWindow; window && onGuiThread())
            window->ChainRunCancelled();
    }
    QString Locale() const override
    {
        const COptions* options = COptions::getInstancePtr();
        return options && !options->locale().isEmpty() ? options->locale() : QStringLiteral("de_DE");
    }

private:
    static bool onGuiThread()
    {
        return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    mutable QMutex m_Mutex;
    mutable SPostProcessingDockState m_LastState;
    SStencilRawData m_LastStencils{};
};

CPostProcessingHost s_PostProcessingHost;

// What the optimiser panel of the post-processing dock needs of the main
// window: whether the post-processing view is on, the preview mode and its
// button, the preview's position, and the engine's preview-generation
// display, and the variant browser its type browser shows the types in.
class COptimizerMainWindow : public IOptimizerMainWindow
{
public:
    explicit COptimizerMainWindow(HDRMainWindow* window) : m_pWindow(window) {}
    bool IsPostProcessingActChecked() const override
    {
        return m_pWindow->postProcessingAct && m_pWindow->postProcessingAct->isChecked();
    }
    bool IsPreviewMode() const override { return COptions::getInstance().m_bPreviewMode; }
    void TogglePreviewModeButton() override
    {
        if (m_pWindow->m_pImagePreview && m_pWindow->m_pImagePreview->m_pPreviewModeButton)
            m_pWindow->m_pImagePreview->m_pPreviewModeButton->toggle();
    }
    // The preview keeps the remembered zoom and scroll position itself.
    QPoint PreviewImagePosition() const override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RememberImagePosition();
        return {};
    }
    void SetPreviewImagePosition(QPoint) override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RecoverImagePosition();
    }
    void SetPreviewGeneration(bool on, float progress, double ms) override
    {
        MP_UI_SetShowPreviewGenerationMode(on ? 1 : 0);
        MP_UI_SetPreviewGenerationProgress(progress);
        MP_UI_SetPreviewGenerationProgressTime(static_cast<float>(ms));
    }
    bool HasVariantBrowser() const override { return m_pWindow->m_pAlgorithmBrowser != nullptr; }
    int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names, int reference) override
    {
        HDRAlgorithmBrowser* browser = m_pWindow->m_pAlgorithmBrowser;
        if (!browser)
            return -1;
        return browser->RunVariants(variants, names, reference);
    }
    const unsigned short* MasterPicture(int& width, int& height) override
    {
        return m_pWindow->GetActualMasterBuffer(&width, &height);
    }
    const unsigned short* ResultPicture(int& width, int& height) override
    {
        return m_pWindow->GetActualResultBuffer(&width, &height);
    }
    QString MasterCameraModel() const override
    {
        const CExposureSeries* s = m_pWindow->m_pExposureSeries;
        return s && s->m_pMaster ? s->m_pMaster->m_strCameraModel : QString();
    }
    int MasterIsoSpeed() const override
    {
        const CExposureSeries* s = m_pWindow->m_pExposureSeries;
        return s && s->m_pMaster ? s->m_pMaster->m_iISOSpeedRatings : 0;
    }
    QString LastDialogPath() const override
    {
        return m_pWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    }
    QString HomepageUrl() const override { return m_pWindow->m_sHomepageURL; }
    void Homepage() override { m_pWindow->homepage(); }

private:
    HDRMainWindow* m_pWindow;
};

std::unique_ptr<COptimizerMainWindow> s_pOptimizerMainWindow;

} // namespace

void HDRMainWindow::installPostProcessingHost()
{
    CPostProcessing::SetHost(&s_PostProcessingHost);
}

void HDRMainWindow::connectPostProcessing()
{
    s_pOptimizerMainWindow = std::make_unique<COptimizerMainWindow>(this);
    PPOptimiserPanel::SetMainWindow(s_pOptimizerMainWindow.get());
    // The presets dock's file dialogs start in the options' presets folder,
    // else in the last folder used.
    HDRPresetsDockWidget::s_DialogStartFolder = [this] {
        const QString presets = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS) : QString();
        return presets.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath")) : presets;
    };
    // The dock's rows, boxes and page stand for the operators of the chain
    // it was given; it lets go of a chain that is deleted or read again from
    // its preset file (a tile's reset, a project's reset), and the chain
    // applied next fills it anew. Else applying the same chain again would
    // leave the rows of the operators it had before.
    const auto releaseFromDock = [this](CPostProcessing* chain) {
        if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->CurrentPostProcessing() == chain)
            m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
    };
    if (HDRPresetsDockWidget* tiles = m_pPresetsDockWidget) {
        connect(tiles, &HDRPresetsDockWidget::presetChainReadFromFile, this, releaseFromDock);
        // A deleted preset's chain must not stay the one the window and the
        // dock work on.
        connect(tiles, &HDRPresetsDockWidget::presetChainDeleted, this, [this, releaseFromDock](CPostProcessing* chain) {
            releaseFromDock(chain);
            if (m_pCurrentPostProcessing == chain)
                m_pCurrentPostProcessing = nullptr;
            if (m_pLastProcessedChain == chain)
                m_pLastProcessedChain = nullptr;
        });
    }
    HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
    if (!dock)
        return;
    // Working in the chain area or the catalogue lists brings the dock to
    // the front with its highlight, as its title bar would.
    for (QPushButton* b : {dock->m_pStackAllActiveButton, dock->m_pStackUpToThisButton, dock->m_pStackOnlyThisButton,
                           dock->m_pStackAllInactiveButton})
        if (b)
            connect(b, &QPushButton::clicked, this, &HDRMainWindow::highlightPostProcessingDockWidget);
    for (QListWidget* list : {static_cast<QListWidget*>(dock->m_pTonemappingListWidget),
                              static_cast<QListWidget*>(dock->m_pPostProcessListWidget),
                              static_cast<QListWidget*>(dock->m_pFilterStackList)})
        if (list)
            connect(list, &QListWidget::itemClicked, this, &HDRMainWindow::highlightPostProcessingDockWidget);
}

void HDRMainWindow::releasePostProcessing()
{
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->StopAllPreviews();
        m_pPresetsDockWidget->SetPreviewSource(nullptr, QSize());
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(nullptr);
    if (CPostProcessing::Host() == &s_PostProcessingHost)
        CPostProcessing::SetHost(nullptr);
    PPOptimiserPanel::SetMainWindow(nullptr);
    s_pOptimizerMainWindow.reset();
    HDRPresetsDockWidget::s_DialogStartFolder = nullptr;
}

void HDRMainWindow::handPresetsPreviewSource()
{
    if (!m_pPresetsDockWidget)
        return;
    const CExposureSeries* s = m_pExposureSeries;
    if (!s || s->m_vecExposures.isEmpty()) {
        m_pPresetsDockWidget->SetPreviewSource(nullptr, QSize());
        return;
    }
    const QSize full(s->m_iWidth, s->m_iHeight);
    // The tiles start from the reduced picture; the full one only where the
    // series made no reduced one.
    if (s->m_pBufferPrev)
        m_pPresetsDockWidget->SetPreviewSource(s->m_pBufferPrev, QSize(s->m_iWidthPrev, s->m_iHeightPrev), full);
    else
        m_pPresetsDockWidget->SetPreviewSource(s->m_pBuffer, full, full);
}

bool HDRMainWindow::computePresetTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile, bool reduced)
{
    const CExposureSeries* s = m_pExposureSeries;
    if (!chain || !tile || !s)
        return false;
    const bool usePrev = (reduced || COptions::getInstance().m_bPreviewMode) && s->m_pBufferPrev;
    const unsigned short* picture = usePrev ? s->m_pBufferPrev : s->m_pBuffer;
    const QSize size = usePrev ? QSize(s->m_iWidthPrev, s->m_iHeightPrev) : QSize(s->m_iWidth, s->m_iHeight);
    if (!picture)
        return false;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    chain->SetAccordingExposureSeries(m_pExposureSeries);
    if (!CPostProcessing::InitBuffer(picture, size,
                                     QSize(HDRPresetGroupBox::kLabelWidth, HDRPresetGroupBox::kLabelHeight), true))
        return false;
    chain->Process(static_cast<unsigned>(s->m_iWidth), static_cast<unsigned>(s->m_iHeight), true);
    tile->UpdateLabelPixmap();
    return true;
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    if (!pPostProcessing) {
        ClearAllSelectedExposureDockStates();
        return;
    }
    const HDRPresetTimerStopHelper pause;
    if (bPreview || pPostProcessing->m_bForceRecalc)
        computePresetTilePreview(pPostProcessing, pPresetGroupBox, bPreview);
    if (!bPreview || pPostProcessing->m_bForceRecalc) {
        if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->CurrentPostProcessing() != pPostProcessing)
            m_pPostProcessingDockWidget->SetCurrentPostProcessing(pPostProcessing);
        // A chain is applied again when it is not the one whose result the
        // preview shows, which also covers a newly loaded picture.
        if (pPostProcessing != m_pCurrentPostProcessing || pPostProcessing->m_bForceRecalc ||
            pPostProcessing != m_pLastProcessedChain) {
            const CChainProgressScope progress(m_pPostProcessingDockWidget, getProgressThreadDelay());
            if (applyChainAtWorkingSize(pPostProcessing))
                showChainResult();
        }
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->resetCalculatedStates();
        if (pPresetGroupBox)
            pPresetGroupBox->m_bCalculated = true;
        m_pCurrentPostProcessing = pPostProcessing;
    }
    UpdateCompareWindow();
    pPostProcessing->m_bForceRecalc = false;
    ClearAllSelectedExposureDockStates();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    const HDRPresetTimerStopHelper pause;
    updateDockWidgets(DOCK_PRESETS);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!pPostProcessing)
        return;
    // With real-time mode off a click always recomputes; with it on only a
    // chain other than the current one is computed.
    if (!COptions::getInstance().m_bRealTimeMode)
        pPostProcessing->m_bForceRecalc = true;
    const CChainProgressScope progress(m_pPostProcessingDockWidget, getProgressThreadDelay());
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
    // The preset is now the user's choice, also where it is the one the open
    // applied by itself and real-time mode computed nothing again: the look
    // is work the next new project asks about.
    if (m_pExposureSeries)
        noteWorkChanged();
}

void HDRMainWindow::updateSelectedPresetTile(CPostProcessing* chain, bool realTime)
{
    if (!chain)
        return;
    HDRPresetGroupBox* tile = nullptr;
    if (m_pPresetsDockWidget)
        tile = m_pPresetsDockWidget->NoteChainChanged(chain);
    else
        chain->m_bPreviewOutdated = false;
    if (tile && realTime && MP_UI_GetAnimMode() == 0 && (chain->m_bResultOutdated || chain->m_bForceRecalc))
        computePresetTilePreview(chain, tile, false);
}

bool HDRMainWindow::restartPresetPreviews()
{
    if (!m_pPresetsDockWidget || m_pPresetsDockWidget->PresetCount() == 0)
        return false;
    m_pPresetsDockWidget->CreateAllPreviews(true);
    return m_pCurrentPostProcessing != nullptr;
}

void HDRMainWindow::learnOptimizerTrends()
{
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizerDataToSettings();
}

void HDRMainWindow::presetCombineClicked()
{
    if (!m_pPresetCombineWindow)
        return;
    // The dock's previews wait while the window computes its own.
    const HDRPresetTimerStopHelper pause;
    m_pPresetCombineWindow->exec();
}
