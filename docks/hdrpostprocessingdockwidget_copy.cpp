// Copy result to source: the finished picture replaces the series' source
// pictures, and the settings that made it are switched off, so that the
// next round of work starts from it. An undo point saved first takes the
// step back.
#include "hdrpostprocessingdockwidget.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI_MessageBox.h"
#include "PPFilmTypePanel.h"
#include "PPGrainPanel.h"
#include "PPOptimiserPanel.h"
#include "PPStencilPanel.h"
#include "PPToolWindows.h"
#include "hdrpresetsdockwidget.h"
#include "usagecounter.h"

void HDRPostProcessingDockWidget::InitializeCopyToOriginalButton(QVBoxLayout* layout)
{
    m_pCopyToOriginalButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Copy2Original")),
                                              QStringLiteral("  ") + tr("copy2original"), m_pFilterStackGroup);
    m_pCopyToOriginalButton->setObjectName(QStringLiteral("copy_to_original"));
    m_pCopyToOriginalButton->setToolTip(PPParameterControls::ToolTip(tr("Tooltip CopyToOriginalButton")));
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setCheckable(false);
    m_pCopyToOriginalButton->setFixedHeight(26);
    layout->addWidget(m_pCopyToOriginalButton);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::copyToOriginalClicked);
}

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    IPPToolWindows* tools = PPToolWindows::Get();
    if (!tools)
        return;
    Helper::CountUsageEvent(QStringLiteral("0117_CopyResultToSource"));
    // The source pictures are overwritten: nothing happens without a saved
    // point to return to (a failed save reports itself).
    if (!tools->SetUndo())
        return;

    IOptimizerMainWindow& window = PPToolWindows::PreviewWindow();
    const bool previewMode = window.IsPreviewMode();
    const QPoint position = window.PreviewImagePosition();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    // The full-size result is copied.
    if (previewMode)
        window.TogglePreviewModeButton();
    const bool realTime = tools->IsRealTimeOn();
    if (realTime)
        tools->ToggleRealTime();

    const CExposureSeries::ECopyResult copied = tools->CopyResultToSource();
    const auto restoreView = [&] {
        if (tools->IsRealTimeOn() != realTime)
            tools->ToggleRealTime();
    };
    if (copied == CExposureSeries::ECopyResult::SizeDiffers) {
        restoreView();
        if (window.IsPreviewMode() != previewMode)
            window.TogglePreviewModeButton();
        window.SetPreviewImagePosition(position);
        GUI::Information(this, tr("Ergebnis übernehmen"),
                         tr("Das Ergebnis hat nicht die Größe der Bilder der Belichtungsreihe. Es wurde nicht "
                            "übernommen."),
                         tr("Ok"), true);
        if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
            g_pHDRPresetsDockWidget->CreateAllPreviews(true);
        return;
    }

    m_pStackAllInactiveButton->click();
    PPOptimiserPanel& optimiser = *m_pOptimiserPanel;
    bool anyOptimiser = false;
    for (const PPOptimiserPanel::SOptimizer& o : optimiser.m_aOptimizer)
        anyOptimiser = anyOptimiser || o.pButton->isChecked();
    if (anyOptimiser)
        optimiser.optimizeAllInActiveButtonClicked();
    if (m_pSelectivePainterActiveButton->isChecked())
        tools->ClearSelectivePainter();
    if (m_pStencilPanel->IsActive())
        tools->ClearStencilPainter();
    for (QPushButton* grain : {m_pGrainPanel->m_pGrainAnalogButton, m_pGrainPanel->m_pGrainFraktalButton})
        if (grain->isChecked())
            grain->click();
    if (m_pFilmTypePanel->m_pFilmTypResetButton->isEnabled())
        m_pFilmTypePanel->m_pFilmTypResetButton->click();
    // The expert mode's list of finishing functions still on is not told of
    // the switches above.
    RecalcExpertInfoArea();
    tools->UpdateHDRForced();

    restoreView();
    if (window.IsPreviewMode() == previewMode)
        UpdatePostProcessing(true, false);
    else
        window.TogglePreviewModeButton();
    window.SetPreviewImagePosition(position);
    if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}
