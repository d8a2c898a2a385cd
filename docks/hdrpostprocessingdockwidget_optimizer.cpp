// The dock's automatic optimiser operations; the panel holds the state.
#include <QVBoxLayout>

#include "PPFilmTypePanel.h"
#include "PPOptimiserPanel.h"
#include "PPSCAPanel.h"
#include "resourcefolders.h"
#include "hdrpostprocessingdockwidget.h"
#include "userfolders.h"

// Creates the SCA and film type panels, appends them to the content layout, and passes the dock's
// optimiser calls on to m_pOptimiserPanel. The dock keeps no second copy of slider values or
// trends here, so both directions work on the panel's own state. The forwarding methods use the
// panel pointers without a test, so the panels have to exist before the first call.
void HDRPostProcessingDockWidget::InitializeSCAArea()
{
    m_pSCAPanel = new PPSCAPanel(this);
    m_pContentLayout->addWidget(m_pSCAPanel);
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    // The file name is appended straight to the folder, so resourceFolder has to return a path
    // that ends with a separator.
    m_pFilmTypePanel = new PPFilmTypePanel(
        this, Platform::resourceFolder(QStringLiteral("settings")) + QStringLiteral("filmtypes_color.xml"));
    m_pContentLayout->addWidget(m_pFilmTypePanel);
}

// Gives out a reference rather than a copy, so a caller must not keep it longer than the film type
// panel lives.
const CFilmTypeTable& HDRPostProcessingDockWidget::FilmTypes() const
{
    return m_pFilmTypePanel->Table();
}

void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    // Unlike the panels above, this one is only placed in the layout and not created, so it has to
    // exist already.
    m_pContentLayout->addWidget(m_pOptimiserPanel);
}

void HDRPostProcessingDockWidget::SetOptimizeDenoiseSliderValueF(float x)
{
    m_pOptimiserPanel->SetOptimizeDenoiseSliderValueF(x);
}

void HDRPostProcessingDockWidget::SetOptimizeGammaSliderValueF(float x)
{
    m_pOptimiserPanel->SetOptimizeGammaSliderValueF(x);
}

void HDRPostProcessingDockWidget::SetOptimizeContrastSliderValueF(float x)
{
    m_pOptimiserPanel->SetOptimizeContrastSliderValueF(x);
}

void HDRPostProcessingDockWidget::SetOptimizeColorSliderValueF(float x)
{
    m_pOptimiserPanel->SetOptimizeColorSliderValueF(x);
}

void HDRPostProcessingDockWidget::SetOptimizeSharpenSliderValueF(float x)
{
    m_pOptimiserPanel->SetOptimizeSharpenSliderValueF(x);
}

bool HDRPostProcessingDockWidget::IsOptimizerPass1Active() const
{
    return m_pOptimiserPanel->IsOptimizerPass1Active();
}

bool HDRPostProcessingDockWidget::IsOptimizerPass2Active() const
{
    return m_pOptimiserPanel->IsOptimizerPass2Active();
}

// LoadProject calls this once trends and buttons are restored, and SetAllActiveInactiveButtonState
// right after it.
void HDRPostProcessingDockWidget::SetupOptimizeSlidersByButtons()
{
    m_pOptimiserPanel->SetupOptimizeSlidersByButtons();
}

void HDRPostProcessingDockWidget::SetAllActiveInactiveButtonState()
{
    m_pOptimiserPanel->SetAllActiveInactiveButtonState();
}

void HDRPostProcessingDockWidget::OptimizeReset()
{
    m_pOptimiserPanel->OptimizeReset();
}

void HDRPostProcessingDockWidget::RememberOptimizerForBatchProcessing()
{
    m_pOptimiserPanel->RememberOptimizerForBatchProcessing();
}

void HDRPostProcessingDockWidget::RecoverOptimizerForBatchProcessing()
{
    m_pOptimiserPanel->RecoverOptimizerForBatchProcessing();
}

void HDRPostProcessingDockWidget::OptimizerDataToSettings()
{
    m_pOptimiserPanel->OptimizerDataToSettings();
}

void HDRPostProcessingDockWidget::OptimizerAllTrendsFromSettings()
{
    m_pOptimiserPanel->OptimizerAllTrendsFromSettings();
}

float HDRPostProcessingDockWidget::GetSingleTrendFromSettings(const QString& group) const
{
    return m_pOptimiserPanel->GetSingleTrendFromSettings(group);
}
