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
#include "PPSCAPanel.h"
#include "PPGrainPanel.h"
#include "PPPOIPanel.h"
#include "PPRadarPanel.h"
#include "PPMultipleTonemappingPanel.h"
#include "PPStencilPanel.h"
#include "PPGreyConversionPanel.h"
#include "PPStructurePanel.h"
#include "hdrcollapsible.h"
#include "hdrpostprocessingdockwidget.h"

#include "stencilstore.h"

#include <algorithm>
#include <type_traits>
#include "hdrslider.h"

namespace {

// Writes the dock's switches, sliders, optimiser state and stencils to the project settings and
// restores them from there, with each panel handling its own part. Saving only reads the widgets.
// Loading sets them either by click(), so that the connected slots run, or by setChecked()
// followed by an explicit call that applies the mode. Both directions have to use identical key
// strings, which is why the numbered and composed ones come from shared helpers. The stencil store
// is refilled last, after the dock has been set up for its mode.
const char* const kCategoryKeys[] = {
    "PostProcessingDock/EnhanceButton", "PostProcessingDock/GeometryButton", "PostProcessingDock/ExposureButton",
    "PostProcessingDock/ColorizeButton", "PostProcessingDock/SmoothButton",  "PostProcessingDock/ArtisticButton",
};

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// The stencil painter's capacity.
constexpr unsigned kMaxStencils = 200;

// Stencil 3 with the field "radius" becomes "PostProcessingDock/Stencil3/radius"; QSettings treats
// the slashes as group levels, so each stencil has a group of its own.
QString stencilKey(unsigned i, const char* field)
{
    return QStringLiteral("PostProcessingDock/Stencil%1/%2").arg(i).arg(QString::fromLatin1(field));
}

// The optimiser's key names, in the panel's order (the colour correction is
// "Color" here).
const char* const kOptimizerKeys[eOptimizerCount] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

// Optimiser 0 with "Trend" becomes "PostProcessingDock/OptimizerDeNoiseTrend". The index is not
// checked, so it has to be below eOptimizerCount.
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
    // Relies on the filter constants from eFilterEnhance to eFilterArtwork being consecutive and
    // in the order of kCategoryKeys: eFilterEnhance gives index 0 and so EnhanceButton. A new
    // category needs its key at the same position.
    for (int k = eFilterEnhance; k <= eFilterArtwork; ++k)
        settings.setValue(key(kCategoryKeys[k - eFilterEnhance]), FilterButton(k)->isChecked());
    settings.setValue(key("PostProcessingDock/MaskButton"), m_pFilterMaskButton->isChecked());
    settings.setValue(key("PostProcessingDock/PanoramaButton"), m_pFilterPanoramaButton->isChecked());
    // The key is spelled this way in LoadProject too. Changing the spelling would make the setting
    // unreadable in projects already saved.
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
    m_pSCAPanel->SaveProject(settings);
    m_pStructurePanel->SaveProject(settings);
    m_pGrainPanel->SaveProject(settings);
    m_pGreyConversionPanel->SaveProject(settings);
    m_pPOIPanel->SaveProject(settings);
    m_pRadarPanel->SaveProject(settings);
    m_pMultipleTonemappingPanel->SaveProject(settings);
    m_pStencilPanel->SaveProject(settings);
    settings.setValue(key("PostProcessingDock/SelectivePainterActive"), m_pSelectivePainterActiveButton->isChecked());
    settings.setValue(key("PostProcessingDock/SelectivePainterOptimize"),
                      m_pSelectivePainterOptimizerButton->isChecked());

    if (const IStencilStore* stencils = StencilStore()) {
        // At most kMaxStencils are written, and the stored amount is the capped one: 250 stencils
        // give an amount of 200 and groups 0 to 199.
        const unsigned n = std::min(stencils->GetNumStencils(), kMaxStencils);
        settings.setValue(key("PostProcessingDock/StencilAmount"), n);
        for (unsigned i = 0; i < n; ++i) {
            const SStencilData& d = stencils->GetStencilData(i);
            // Coordinates are stored as float; LoadProject reads them as float and casts them back
            // to the field's own type.
            settings.setValue(stencilKey(i, "srcx"), QVariant::fromValue(static_cast<float>(d.dSrcX)));
            settings.setValue(stencilKey(i, "srcy"), QVariant::fromValue(static_cast<float>(d.dSrcY)));
            settings.setValue(stencilKey(i, "radius"), QVariant::fromValue(d.fRadius));
            settings.setValue(stencilKey(i, "opacity"), QVariant::fromValue(d.fOpacity));
            settings.setValue(stencilKey(i, "dstx"), QVariant::fromValue(static_cast<float>(d.dDstX)));
            settings.setValue(stencilKey(i, "dsty"), QVariant::fromValue(static_cast<float>(d.dDstY)));
            settings.setValue(stencilKey(i, "findbestmatch"), d.bFindBestMatch);
        }
    }
}

// Missing keys are handled in two ways: some settings fall back to a fixed default, while those
// guarded by contains() keep the dock's present state. The order matters, since the later setup
// calls work from the buttons and values restored before them.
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
    // Unlike the categories above, a missing mask key leaves the button as it is instead of
    // switching it off.
    const QString mask = key("PostProcessingDock/MaskButton");
    if (settings.contains(mask) && m_pFilterMaskButton->isChecked() != settings.value(mask).toBool())
        m_pFilterMaskButton->click();

    // Switched off first without a click, so that the click below goes from off to on and its slot
    // runs even if panorama was already on. A click on a button still checked would turn it off.
    m_pFilterPanoramaButton->setChecked(false);
    if (settings.value(key("PostProcessingDock/PanoramaButton"), false).toBool())
        m_pFilterPanoramaButton->click();

    m_pPanoramaModeCheckBox->setChecked(settings.value(key("PostProcessingDock/ParnoramaMode"), false).toBool());
    // Passed on explicitly because setChecked() does not emit clicked(), and emits nothing at all
    // if the state stays the same. The radius display below is handled alike.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(settings.value(key("PostProcessingDock/RadiusDisplay"), false).toBool());
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    {
        // Keeps the slider from reporting the restored value as a change made by the user; the
        // block ends with these braces, so later changes are signalled again.
        const QSignalBlocker blocker(m_pIntensitySlider);
        m_pIntensitySlider->SetValueF(settings.value(key("PostProcessingDock/PPIntensity"), 0.5f).toFloat());
    }

    PPOptimiserPanel& optimizer = *m_pOptimiserPanel;
    const QString opacity = key("PostProcessingDock/m_pOptimizeOpacitySlider");
    if (settings.contains(opacity))
        optimizer.m_pOptimizeOpacitySlider->SetValueF(settings.value(opacity).toFloat());
    else
        optimizer.m_pOptimizeOpacitySlider->SetToCenterValue();
    // Trend and switch are restored independently, so a project holding only one of them leaves
    // the other at its current value.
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
    // Has to follow the loop above, as the sliders are set up from the buttons and trends restored
    // there.
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    m_pFilmTypePanel->LoadProject(settings);
    m_pStructurePanel->LoadProject(settings);
    m_pSCAPanel->LoadProject(settings);
    m_pGrainPanel->LoadProject(settings);
    m_pGreyConversionPanel->LoadProject(settings);
    m_pPOIPanel->LoadProject(settings);
    m_pStencilPanel->LoadProject(settings);
    m_pMultipleTonemappingPanel->LoadProject(settings);
    // The buttons are only set here; the two calls after the loop then apply the stencil and
    // selective modes from the button states. They run even when the keys are missing, so modes
    // and buttons agree in that case too.
    for (const auto& [name, button] : {std::pair{"PostProcessingDock/SelectivePainterActive", m_pSelectivePainterActiveButton},
                                       std::pair{"PostProcessingDock/SelectivePainterOptimize",
                                                 m_pSelectivePainterOptimizerButton}})
        if (settings.contains(key(name)))
            button->setChecked(settings.value(key(name)).toBool());
    m_pStencilPanel->SetStencilActiveModefromButton();
    SetSelectiveCalcModefromButton();

    const QString expert = key("PostProcessingDock/SplittedModeExpertChecked");
    const QString finish = key("PostProcessingDock/SplittedModeFinishChecked");
    if (settings.contains(expert))
        m_pExpertButton->setChecked(settings.value(expert).toBool());
    if (settings.contains(finish))
        m_pFinalizeButton->setChecked(settings.value(finish).toBool());
    // Called once both mode buttons have their final state, so the dock is not arranged for a
    // half-restored combination.
    SetupDockWidgetByMode();
    RecalcExpertInfoArea();

    if (IStencilStore* stencils = StencilStore()) {
        // Existing stencils are dropped first, so a project without stencils, where the amount
        // reads as 0, leaves the store empty rather than keeping the previous project's.
        stencils->Clear();
        const unsigned n = settings.value(key("PostProcessingDock/StencilAmount"), 0u).toUInt();
        // The limit is applied again on loading, because the amount comes from the file: a stored
        // 1000 still reads only stencils 0 to 199.
        for (unsigned i = 0; i < n && i < kMaxStencils; ++i) {
            SStencilData d;
            // A field missing in the project keeps the value that SStencilData starts with. The
            // type of the target chooses the conversion, so one helper serves coordinates, radius,
            // opacity and the flag.
            const auto read = [&](const char* field, auto& value) {
                const QString k = stencilKey(i, field);
                if (!settings.contains(k))
                    return;
                using T = std::decay_t<decltype(value)>;
                // T has to be the decayed type: value is a reference, and bool& would not compare
                // equal to bool, which would send the flag through the float branch.
                if constexpr (std::is_same_v<T, bool>)
                    value = settings.value(k).toBool();
                else
                    value = static_cast<T>(settings.value(k).toFloat());
            };
            read("srcx", d.dSrcX);
            read("srcy", d.dSrcY);
            read("radius", d.fRadius);
            read("opacity", d.fOpacity);
            read("dstx", d.dDstX);
            read("dsty", d.dDstY);
            read("findbestmatch", d.bFindBestMatch);
            // Stored under the same index it was saved with, even if some or all of its fields
            // were missing.
            stencils->SetStencilData(i, d);
        }
    }
}
