/*
 * Connects two buttons to the engine's stencil copy mode and to the stencil painter. Opening the
 * painter is a fixed sequence: remember the modes and the view, switch the corrections off, have
 * the preview picture computed, show the painter, then bring modes, view and preset previews back.
 * The active button is the source of the copy mode outside that sequence.
 */
#include "PPStencilPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "PPParameterControls.h"
#include "PPToolWindows.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

const char* const kActiveKey = "PostProcessingDock/StencilActive";

} // namespace

PPStencilPanel::PPStencilPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Kratzer/Sensorverunreinigungen"), dock), m_pDock(dock)
{
    setObjectName(QStringLiteral("stencil_group"));
    setFixedWidth(285);
    setToolTip(PPParameterControls::ToolTip(tr("tooltip Kratzer & Sensorfehler")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setObjectName(QStringLiteral("stencil_open"));
    m_pStencilOpenButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(32);

    m_pStencilActiveButton = new QPushButton(this);
    m_pStencilActiveButton->setObjectName(QStringLiteral("stencil_active"));
    m_pStencilActiveButton->setIcon(QIcon::fromTheme(QStringLiteral("StencilView")));
    m_pStencilActiveButton->setFixedSize(22, 22);
    m_pStencilActiveButton->setCheckable(true);
    m_pStencilActiveButton->setChecked(true);
    m_pStencilActiveButton->setToolTip(PPParameterControls::ToolTip(tr("tooltip Stencil an/aus")));

    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &PPStencilPanel::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &PPStencilPanel::stencilActiveButtonClicked);
    // Without registered tool windows the button starts disabled; UpdateOpenButton has to be
    // called again once that changes.
    UpdateOpenButton();
}

void PPStencilPanel::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(m_pStencilActiveButton->isChecked() ? 1 : 0);
}

bool PPStencilPanel::IsActive() const
{
    return m_pStencilActiveButton->isChecked();
}

void PPStencilPanel::UpdateOpenButton()
{
    m_pStencilOpenButton->setEnabled(PPToolWindows::Get() != nullptr);
}

void PPStencilPanel::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    m_pDock->UpdatePostProcessing(true, true);
}

void PPStencilPanel::stencilOpenButtonClicked()
{
    IPPToolWindows* tools = PPToolWindows::Get();
    if (!tools)
        return;
    // Taken before any mode is touched, and only if the option asks for it.
    if (tools->IsAutoUndoBeforeStencil())
        tools->SetUndo();
    tools->HandleValue(QStringLiteral("m_iStencilWindowOpened"), 1);
    Helper::CountUsageEvent(QStringLiteral("0403_SensorCorrection"));

    // The painter shows the picture without the corrections it edits.
    const int stencil = MP_UI_GetPPStencilCopyMode();
    // The colour module is switched off along with the stencil copies and stays off until the
    // painter has returned.
    const int colorModule = MP_UI_GetPPColorModuleCalcMode();
    MP_UI_SetPPStencilCopyMode(0);
    MP_UI_SetPPColorModuleCalcMode(0);
    IOptimizerMainWindow& window = PPToolWindows::PreviewWindow();
    // Mode and position are read before the toggle below, because they describe the view to return
    // to.
    const bool previewMode = window.IsPreviewMode();
    const QPoint position = window.PreviewImagePosition();
    // The painter always works on the preview-size picture.
    if (previewMode)
        m_pDock->UpdatePostProcessing(true, true);
    else
        window.TogglePreviewModeButton();
    // Lets events queued by the recomputation or the toggle run before the painter opens.
    QCoreApplication::processEvents();
    const bool presets = g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible();
    if (presets)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    // The copy mode was 0 only for the picture computed above; the painter opens with the earlier
    // mode set again.
    MP_UI_SetPPStencilCopyMode(stencil);

    const bool shown = tools->ShowStencilPainter();

    // The copies are on afterwards even if they were off before. setChecked does not emit clicked,
    // so the mode needs the explicit call.
    m_pStencilActiveButton->setChecked(true);
    SetStencilActiveModefromButton();
    MP_UI_SetPPColorModuleCalcMode(colorModule);
    if (shown) {
        // Marked before either branch below runs, so that neither the result nor the preview from
        // before the painter counts as current.
        if (CPostProcessing* chain = m_pDock->CurrentPostProcessing()) {
            chain->m_bResultOutdated = true;
            chain->m_bPreviewOutdated = true;
        }
        // Started outside preview mode, the window was toggled into it above, so the modes differ
        // and a second toggle leads back. Started in preview mode, they match and a plain update
        // is enough.
        if (window.IsPreviewMode() == previewMode)
            m_pDock->UpdatePostProcessing(false, false);
        else
            window.TogglePreviewModeButton();
    }
    // Follows the toggles, so the position read at the start is the one that holds.
    window.SetPreviewImagePosition(position);
    if (presets)
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}

void PPStencilPanel::SaveProject(QSettings& settings) const
{
    settings.setValue(QString::fromLatin1(kActiveKey), m_pStencilActiveButton->isChecked());
}

void PPStencilPanel::LoadProject(QSettings& settings)
{
    const QString key = QString::fromLatin1(kActiveKey);
    // setChecked does not emit clicked, so loading by itself starts no recomputation.
    if (settings.contains(key))
        m_pStencilActiveButton->setChecked(settings.value(key).toBool());
}
