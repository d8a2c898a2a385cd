/*
 * Turns a click on a filter button or a move of a slider into one pair of hue and intensity and
 * passes it on. The two sliders hold the only copy of the pair in the panel: the buttons write
 * into them, and the reset state, the chains and the project read from them. User input ends in
 * GreyScaleChanged, which updates the reset button, the preset tiles and the current chain before
 * it asks the dock to recompute. Loading a project sets the sliders with their signals blocked, so
 * it does not pass through that slot.
 */
#include "PPGreyConversionPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

// One row for each button. The row number is also the index in m_apFarbfilterButtons, so the table
// order is the order on screen, and row 0 has to stay the reset entry because the constructor
// takes button 0 for it.
struct SFilter
{
    const char* icon;
    // Untranslated key, only marked for translation in the table; tip() looks up the text when the
    // button is built.
    const char* tooltip;
    const char* event;
    // Fraction of the colour circle counted from red, in step with the slider's gradient: 1/6 is
    // yellow at 60 degrees, 2/3 is blue at 240. Reset and white share 0.5 with cyan and differ
    // from it only by their zero intensity.
    float hue;
    // Relative position on the intensity slider, not a percentage: 0.333 on the range 0 to 300
    // comes to about 100 %.
    float intensity;
};

// The coloured filters' intensity is 0.333 as stored, not a third.
const SFilter kFilters[PPGreyConversionPanel::kFilterCount] = {
    {"FarbfilterToDefault", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter Reset"),
     "0478_ColorFilterReset", 0.5f, 0.0f},
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter weiss"),
     "0470_ColorFilterWhite", 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter rot"), "0471_ColorFilterRed",
     0.0f, 0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter orange"),
     "0472_ColorFilterOrange", 1.0f / 12.0f, 0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter gelb"),
     "0473_ColorFilterYellow", 1.0f / 6.0f, 0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter grun"),
     "0474_ColorFilterGreen", 1.0f / 3.0f, 0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter cyan"), "0475_ColorFilterCyan",
     0.5f, 0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter blau"), "0476_ColorFilterBlue",
     2.0f / 3.0f, 0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("PPGreyConversionPanel", "Tooltip Farbfilter violett"),
     "0477_ColorFilterPurple", 5.0f / 6.0f, 0.333f},
};

// Shared by saving and loading. If a key is renamed, projects saved under the old name load as
// neutral.
const char* const kHueKey = "PostProcessingDock/GreyScaleColor";
const char* const kIntensityKey = "PostProcessingDock/GreyScaleSaturation";

// The key must also be marked with a NOOP macro where it is written, since the translation tools
// cannot collect it from a variable passed to tr().
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPGreyConversionPanel::tr(key));
}

} // namespace

// The sliders get their start values before their signals are connected, so building the panel
// cannot run the slots that call into the dock.
PPGreyConversionPanel::PPGreyConversionPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Grauwandlung"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->insertLayout(0, row);
    for (int i = 0; i < kFilterCount; ++i) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(kFilters[i].icon), QIcon()));
        b->setFixedSize(18, 18);
        b->setToolTip(tip(kFilters[i].tooltip));
        // One slot serves the whole row and finds the button through sender().
        connect(b, &QPushButton::clicked, this, &PPGreyConversionPanel::farbfilterButtonClicked);
        row->addWidget(b);
        m_apFarbfilterButtons[static_cast<size_t>(i)] = b;
    }
    // A second name for button 0, not an extra widget. It starts disabled because the sliders
    // start at the neutral pair.
    m_pFarbfilterResetButton = m_apFarbfilterButtons[0];
    m_pFarbfilterResetButton->setCheckable(false);
    m_pFarbfilterResetButton->setEnabled(false);

    // Red stands at both ends of the gradient because the hue is a circle: positions 0 and 1 are
    // the same colour.
    m_pGreyScaleColorSlider = new HDRSlider(
        this, tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 0, 360, 10, 1,
        false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    m_pGreyScaleColorSlider->setToolTip(tip(QT_TR_NOOP("tooltip Greyscale Farbton Slider")));
    m_pGreyScaleColorSlider->SetValueF(0.5f);
    PPParameterControls::UsePanelKeyInterval(m_pGreyScaleColorSlider);

    m_pGreyScaleIntensitySlider =
        new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300, 10, 1, false,
                      QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false);
    m_pGreyScaleIntensitySlider->setToolTip(tip(QT_TR_NOOP("tooltip Greyscale Intensity Slider")));
    m_pGreyScaleIntensitySlider->SetCenterValueF(0.0f);
    m_pGreyScaleIntensitySlider->SetToCenterValue();
    PPParameterControls::UsePanelKeyInterval(m_pGreyScaleIntensitySlider);

    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &PPGreyConversionPanel::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &PPGreyConversionPanel::greyScaleIntensitySliderChanged);
    layout->addWidget(m_pGreyScaleColorSlider);
    layout->addWidget(m_pGreyScaleIntensitySlider);
    hide();
}

float PPGreyConversionPanel::Hue() const
{
    return m_pGreyScaleColorSlider->GetValueF();
}

float PPGreyConversionPanel::Intensity() const
{
    return m_pGreyScaleIntensitySlider->GetValueF();
}

// The tolerance of 0.001 absorbs rounding in the float positions. Both values count: white (0.5,
// 0) disables the button just as reset does, while cyan (0.5, 0.333) enables it.
void PPGreyConversionPanel::SetGreyScaleResetEnabled()
{
    const bool neutral = std::fabs(Hue() - 0.5f) < 0.001f && std::fabs(Intensity()) < 0.001f;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}

// A caller may pass null for a colour it does not need; that one is skipped.
void PPGreyConversionPanel::GetFarbSpektrumColorValues(float* red, float* orange, float* yellow, float* green,
                                                       float* cyan, float* blue, float* purple, float* magenta) const
{
    for (float* value : {red, orange, yellow, green, cyan, blue, purple, magenta})
        if (value)
            *value = 0.5f;
}

// Works only when called through a signal: in a direct call sender() is null, matches no button,
// and nothing changes. A click on red sets 0 and 0.333, and GreyScaleChanged follows once both
// sliders are set, so it reads a matching pair.
void PPGreyConversionPanel::farbfilterButtonClicked()
{
    for (int i = 0; i < kFilterCount; ++i)
        if (sender() == m_apFarbfilterButtons[static_cast<size_t>(i)]) {
            Helper::CountUsageEvent(QString::fromLatin1(kFilters[i].event));
            m_pGreyScaleColorSlider->SetValueF(kFilters[i].hue);
            m_pGreyScaleIntensitySlider->SetValueF(kFilters[i].intensity);
            GreyScaleChanged();
            return;
        }
}

void PPGreyConversionPanel::greyScaleColorSliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0479_ColorFilterColor"));
    GreyScaleChanged();
}

void PPGreyConversionPanel::greyScaleIntensitySliderChanged()
{
    Helper::CountUsageEvent(QStringLiteral("0480_ColorFilterIntensity"));
    GreyScaleChanged();
}

// The values are handed out before the recompute is requested, so that the run already finds the
// new pair. Without a presets dock or a current chain that step is left out, and the recompute is
// still requested.
void PPGreyConversionPanel::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float hue = Hue();
    const float intensity = Intensity();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllGreyScale(hue, intensity);
    if (CPostProcessing* chain = m_pDock->CurrentPostProcessing()) {
        chain->SetGreyScaleColor(hue);
        chain->SetGreyScaleSaturation(intensity);
    }
    m_pDock->RecomputeWithPresetPreviews();
}

// Stores the relative positions, not degrees or percent, and writes both keys together, as
// LoadProject expects.
void PPGreyConversionPanel::SaveProject(QSettings& settings) const
{
    settings.setValue(QString::fromLatin1(kHueKey), QVariant::fromValue(Hue()));
    settings.setValue(QString::fromLatin1(kIntensityKey), QVariant::fromValue(Intensity()));
}

void PPGreyConversionPanel::LoadProject(QSettings& settings)
{
    const QString hueKey = QString::fromLatin1(kHueKey);
    const QString intensityKey = QString::fromLatin1(kIntensityKey);
    // A lone key is ignored, so a stored hue is never combined with a default intensity or the
    // other way round.
    const bool both = settings.contains(hueKey) && settings.contains(intensityKey);
    {
        // With signals blocked, loading cannot trigger the slider slots, which would count usage
        // events and recompute with only one value set. The blockers end with this scope, and the
        // sliders then report again.
        const QSignalBlocker hueBlocker(m_pGreyScaleColorSlider);
        const QSignalBlocker intensityBlocker(m_pGreyScaleIntensitySlider);
        m_pGreyScaleColorSlider->SetValueF(both ? settings.value(hueKey).toFloat() : 0.5f);
        m_pGreyScaleIntensitySlider->SetValueF(both ? settings.value(intensityKey).toFloat() : 0.0f);
    }
    // The slots did not run, so the reset button and the preset tiles are brought into line here.
    SetGreyScaleResetEnabled();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllGreyScale(Hue(), Intensity());
}
