/*
 * Switches the tone mapping between three light moods and sets the strength of its edge
 * protection. Both values live outside the panel, behind the MP_UI functions; the widgets feed
 * them and are set back from them. On a click the buttons decide the mode, then the dock
 * recalculates and the preset previews are rebuilt. On loading a project the mode is set first and
 * the buttons follow it.
 */
#include "PPMultipleTonemappingPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "MP_settings.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

namespace {

QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPMultipleTonemappingPanel::tr(key));
}

// The slash makes the first part a QSettings group, so key("TonemappingMultipleMode") gives
// "PostProcessingDock/TonemappingMultipleMode".
QString key(const char* name)
{
    return QStringLiteral("PostProcessingDock/") + QString::fromLatin1(name);
}

} // namespace

// Building the panel also writes its start values into the global tone mapping settings and so
// replaces a mode set earlier.
PPMultipleTonemappingPanel::PPMultipleTonemappingPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Lichtwirkung"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(tip(QT_TR_NOOP("tooltip Lichtwirkung im Tonemapping")));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    // The buttons are checkable but belong to no exclusive group, so the click slot has to keep
    // exactly one of them checked.
    auto lightButton = [&](const QString& text, const char* tooltip, bool checked) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip(tooltip));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setChecked(checked);
        connect(b, &QPushButton::clicked, this, &PPMultipleTonemappingPanel::tonemappingMultipleButtonClicked);
        row->addWidget(b);
        return b;
    };
    m_pTMDaylightButton = lightButton(tr("Tageslicht"), QT_TR_NOOP("tooltip Lichtwirkung Tageslicht"), true);
    m_pTMDuskButton = lightButton(tr("Dämmerung"), QT_TR_NOOP("tooltip Lichtwirkung Dämmerung"), false);
    m_pTMNightButton = lightButton(tr("Nacht"), QT_TR_NOOP("tooltip Lichtwirkung Nacht"), false);

    // Reports only when released: a drag recalculates once.
    m_pTMEdgeProtectSlider =
        new HDRSlider(this, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    m_pTMEdgeProtectSlider->setToolTip(tip(QT_TR_NOOP("tooltip TM Detailschutz Slider")));
    m_pTMEdgeProtectSlider->SetCenterValueInt(0);
    m_pTMEdgeProtectSlider->SetToCenterValue();
    PPParameterControls::UsePanelKeyInterval(m_pTMEdgeProtectSlider);
    layout->addWidget(m_pTMEdgeProtectSlider);
    connect(m_pTMEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &PPMultipleTonemappingPanel::tonemappingEdgeProtectSliderClicked);

    // Has to come after the buttons and the slider are built, as both calls read the widgets.
    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTMEdgeProtectSlider->GetValueF());

    // Hidden on its own as well as with the group: showing the group alone would not bring the
    // slider back.
    m_pTMEdgeProtectSlider->hide();
    hide();
}

// Relies on one button being checked. With none checked the old mode stays; with several, the last
// test wins.
void PPMultipleTonemappingPanel::setTonemappingMultipleModeByButtonState()
{
    if (m_pTMDaylightButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTMDuskButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(1);
    if (m_pTMNightButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(2);
}

// Any mode other than 1 or 2 shows as daylight. setChecked() does not emit clicked, so this cannot
// start a recalculation.
void PPMultipleTonemappingPanel::setTonemappingMultipleButtonStateByMode()
{
    m_pTMDaylightButton->setChecked(false);
    m_pTMDuskButton->setChecked(false);
    m_pTMNightButton->setChecked(false);
    switch (MP_UI_GetTonemappingMultipleMode()) {
    case 1:
        m_pTMDuskButton->setChecked(true);
        break;
    case 2:
        m_pTMNightButton->setChecked(true);
        break;
    default:
        m_pTMDaylightButton->setChecked(true);
        break;
    }
}

void PPMultipleTonemappingPanel::tonemappingMultipleButtonClicked()
{
    // Read before the buttons are evaluated, to tell a real change from a repeated click.
    const int before = MP_UI_GetTonemappingMultipleMode();
    QObject* clicked = sender();
    const QPushButton* buttons[] = {m_pTMDaylightButton, m_pTMDuskButton, m_pTMNightButton};
    if (std::find(std::begin(buttons), std::end(buttons), clicked) != std::end(buttons)) {
        // Qt has already toggled the clicked button by now. Clicking the checked night button
        // unchecks it; these lines check it again, the mode stays 2, and the slot returns early.
        m_pTMDaylightButton->setChecked(clicked == m_pTMDaylightButton);
        m_pTMDuskButton->setChecked(clicked == m_pTMDuskButton);
        m_pTMNightButton->setChecked(clicked == m_pTMNightButton);
    }
    setTonemappingMultipleModeByButtonState();
    // The checked button clicked again changes nothing.
    if (MP_UI_GetTonemappingMultipleMode() == before)
        return;
    // Every preset's tone mapping runs differently now.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    // Runs between stopping the previews and creating them again, with the new mode already set.
    m_pDock->UpdatePostProcessing(true, true);
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}

// The exponent is set before the update so that the recalculation uses the new value.
void PPMultipleTonemappingPanel::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTMEdgeProtectSlider->GetValueF());
    m_pDock->UpdatePostProcessing(true, true);
}

// The mode is taken from the global setting, not from the buttons.
void PPMultipleTonemappingPanel::SaveProject(QSettings& settings) const
{
    settings.setValue(key("TonemappingMultipleMode"), MP_UI_GetTonemappingMultipleMode());
    // The slider's position, not the exponent made from it.
    settings.setValue(key("TonemappingEdgeProtectExponent"), QVariant::fromValue(m_pTMEdgeProtectSlider->GetValueF()));
}

void PPMultipleTonemappingPanel::LoadProject(QSettings&)
{
    // No mode shows the group, so an opened project starts from its
    // defaults whatever it stored.
    MP_UI_SetTonemappingMultipleMode(0);
    // The slider goes back first because the exponent below is derived from its position; likewise
    // the mode is set before the buttons are matched to it.
    m_pTMEdgeProtectSlider->SetToCenterValue();
    setTonemappingMultipleButtonStateByMode();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTMEdgeProtectSlider->GetValueF());
}
