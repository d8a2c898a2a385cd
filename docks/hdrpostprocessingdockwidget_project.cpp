// The dock's group of a project file: the open list sections, the catalogue
// filters, the switches of the filter stack and the automatic optimiser. The chains themselves travel
// as preset files of the presets dock.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include "GUI_ComboBox.h"
#include "MP_settings.h"
#include "PPFilmTypePanel.h"
#include "PPOptimiserPanel.h"
#include "hdrcollapsible.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"

namespace {

const char* const kCategoryKeys[] = {
    "PostProcessingDock/EnhanceButton", "PostProcessingDock/GeometryButton", "PostProcessingDock/ExposureButton",
    "PostProcessingDock/ColorizeButton", "PostProcessingDock/SmoothButton",  "PostProcessingDock/ArtisticButton",
};

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// The optimiser's key names, in the panel's order (the colour correction is
// "Color" here).
const char* const kOptimizerKeys[eOptimizerCount] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

QString optimizerKey(int optimizer, const char* what)
{
    return QStringLiteral("PostProcessingDock/Optimizer%1%2")
        .arg(QString::fromLatin1(kOptimizerKeys[optimizer]), QString::fromLatin1(what));
}

} // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&) const
{
    settings.setValue(key("PostProcessingDock/ToneMapping"), m_pTonemappingCollapsible->IsOpened());
    settings.setValue(key("PostProcessingDock/PostProcess"), m_pPostProcessCollapsible->IsOpened());
    for (int k = eFilterEnhance; k <= eFilterArtwork; ++k)
        settings.setValue(key(kCategoryKeys[k - eFilterEnhance]), FilterButton(k)->isChecked());
    settings.setValue(key("PostProcessingDock/MaskButton"), m_pFilterMaskButton->isChecked());
    settings.setValue(key("PostProcessingDock/PanoramaButton"), m_pFilterPanoramaButton->isChecked());
    settings.setValue(key("PostProcessingDock/ParnoramaMode"), m_pPanoramaModeCheckBox->isChecked());
    settings.setValue(key("PostProcessingDock/RadiusDisplay"), m_pRadiusDisplayButton->isChecked());
    settings.setValue(key("PostProcessingDock/PPIntensity"), QVariant::fromValue(m_pIntensitySlider->GetValueF()));

    const PPOptimiserPanel& optimizer = *m_pOptimiserPanel;
    settings.setValue(key("PostProcessingDock/m_pOptimizeOpacitySlider"),
                      QVariant::fromValue(optimizer.m_pOptimizeOpacitySlider->GetValueF()));
    for (int i = 0; i < eOptimizerCount; ++i)
        settings.setValue(optimizerKey(i, "Checked"), optimizer.m_aOptimizer[i].pButton->isChecked());
    for (int i = 0; i < eOptimizerCount; ++i)
        settings.setValue(optimizerKey(i, "Trend"), QVariant::fromValue(optimizer.m_aOptimizer[i].fTrend));
    settings.setValue(key("PostProcessingDock/OptimizeType"), optimizer.m_pOptimizeTypComboBox->currentIndex());
    m_pFilmTypePanel->SaveProject(settings);
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&)
{
    m_pTonemappingCollapsible->Collapse(settings.value(key("PostProcessingDock/ToneMapping"), false).toBool());
    m_pPostProcessCollapsible->Collapse(settings.value(key("PostProcessingDock/PostProcess"), false).toBool());

    // A category button is clicked only when its state differs from the
    // stored one (missing: off), so a load into a dock whose filters are not
    // freshly reset does not switch a hidden category back on.
    for (int k = eFilterEnhance; k <= eFilterArtwork; ++k) {
        const bool wanted = settings.value(key(kCategoryKeys[k - eFilterEnhance]), false).toBool();
        if (FilterButton(k)->isChecked() != wanted)
            FilterButton(k)->click();
    }
    const QString mask = key("PostProcessingDock/MaskButton");
    if (settings.contains(mask) && m_pFilterMaskButton->isChecked() != settings.value(mask).toBool())
        m_pFilterMaskButton->click();

    m_pFilterPanoramaButton->setChecked(false);
    if (settings.value(key("PostProcessingDock/PanoramaButton"), false).toBool())
        m_pFilterPanoramaButton->click();

    m_pPanoramaModeCheckBox->setChecked(settings.value(key("PostProcessingDock/ParnoramaMode"), false).toBool());
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(settings.value(key("PostProcessingDock/RadiusDisplay"), false).toBool());
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    {
        const QSignalBlocker blocker(m_pIntensitySlider);
        m_pIntensitySlider->SetValueF(settings.value(key("PostProcessingDock/PPIntensity"), 0.5f).toFloat());
    }

    PPOptimiserPanel& optimizer = *m_pOptimiserPanel;
    const QString opacity = key("PostProcessingDock/m_pOptimizeOpacitySlider");
    if (settings.contains(opacity))
        optimizer.m_pOptimizeOpacitySlider->SetValueF(settings.value(opacity).toFloat());
    else
        optimizer.m_pOptimizeOpacitySlider->SetToCenterValue();
    for (int i = 0; i < eOptimizerCount; ++i) {
        const QString trend = optimizerKey(i, "Trend");
        if (settings.contains(trend))
            optimizer.m_aOptimizer[i].fTrend = settings.value(trend).toFloat();
        const QString checked = optimizerKey(i, "Checked");
        if (settings.contains(checked))
            optimizer.m_aOptimizer[i].pButton->setChecked(settings.value(checked).toBool());
    }
    const QString type = key("PostProcessingDock/OptimizeType");
    if (settings.contains(type))
        optimizer.m_pOptimizeTypComboBox->SetCurrentIndex(settings.value(type).toInt(), true);
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    m_pFilmTypePanel->LoadProject(settings);

    const QString expert = key("PostProcessingDock/SplittedModeExpertChecked");
    const QString finish = key("PostProcessingDock/SplittedModeFinishChecked");
    if (settings.contains(expert))
        m_pExpertButton->setChecked(settings.value(expert).toBool());
    if (settings.contains(finish))
        m_pFinalizeButton->setChecked(settings.value(finish).toBool());
    SetupDockWidgetByMode();
}
