// The dock's group of a project file: the open list sections, the catalogue
// filters and the switches of the filter stack. The chains themselves travel
// as preset files of the presets dock.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include "MP_settings.h"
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

    const QString expert = key("PostProcessingDock/SplittedModeExpertChecked");
    const QString finish = key("PostProcessingDock/SplittedModeFinishChecked");
    if (settings.contains(expert))
        m_pExpertButton->setChecked(settings.value(expert).toBool());
    if (settings.contains(finish))
        m_pFinalizeButton->setChecked(settings.value(finish).toBool());
    SetupDockWidgetByMode();
}
