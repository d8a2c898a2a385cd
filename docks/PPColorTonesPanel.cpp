/*
 * Lets the user pick one of eight tonings and adjust its angle, saturation and intensity. The
 * checked button alone holds the mode, 1 to 8, or 0 for none; the other values are read straight
 * from the sliders, so the panel keeps no second copy of its settings. A press on a button loads
 * that toning's preset into the sliders, and both presses and slider changes end in
 * ColorTonesChanged(), which refreshes the panel and then has the dock recompute. FillState()
 * hands the current settings over in the dock's state.
 */
#include "PPColorTonesPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "GUI_Helper.h"
#include "PPParameterControls.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CColorTones.h"
#include "postprocessing/PPHost.h"
#include "usagecounter.h"

namespace {

// Translates at run time in the panel's context. The keys are only marked at their places of use,
// so a new one needs QT_TR_NOOP or QT_TRANSLATE_NOOP there to reach the catalogues.
QString tip(const char* key)
{
    return PPParameterControls::ToolTip(PPColorTonesPanel::tr(key));
}

const char* const kButtonTooltips[8] = {
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 1"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 2"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 3"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 4"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 5"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 6"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 7"),
    QT_TRANSLATE_NOOP("PPColorTonesPanel", "Tooltip Colortones 8"),
};

const char* const kGreyGroove = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

// Channels are expected in 0..1 and are cut, not rounded: 0.5 gives 127 and 1.0 gives 255.
QString hexCode(float r, float g, float b)
{
    return GUI::RGBToHexString(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f),
                               static_cast<int>(b * 255.0f), 1.0f);
}

} // namespace

// Entry i belongs to button i and so to mode i + 1; reordering the entries changes what an
// existing mode number loads.
const PPColorTonesPanel::SPreset PPColorTonesPanel::kPresets[8] = {
    {0.5f, 0.5f, 0.06666667f}, {0.75f, 0.75f, 0.6166667f}, {0.5f, 0.35f, 0.25f}, {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f},        {0.6f, 0.25f, 0.75f},       {0.5f, 0.4f, 0.15833333f}, {0.5f, 0.35f, 0.027777778f},
};

PPColorTonesPanel::PPColorTonesPanel(HDRPostProcessingDockWidget* dock)
    : QGroupBox(tr("Farbtonungen"), dock), m_pDock(dock)
{
    setMinimumWidth(285);
    setMaximumWidth(285);
    setToolTip(tip(QT_TR_NOOP("tooltip Farbtonungen Groupbox")));
    auto* layout = new QVBoxLayout(this);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pColorTonesResetButton = new QPushButton(this);
    m_pColorTonesResetButton->setFixedSize(18, 18);
    m_pColorTonesResetButton->setIcon(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault"), QIcon()));
    m_pColorTonesResetButton->setCheckable(false);
    // Matches the start state, in which no toning is chosen; UpdateColorTonesArea() enables it
    // once the mode is above 0.
    m_pColorTonesResetButton->setEnabled(false);
    m_pColorTonesResetButton->setToolTip(tip(QT_TR_NOOP("Tooltip ColorTones Reset")));
    row->addWidget(m_pColorTonesResetButton);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &PPColorTonesPanel::colortonesButtonClicked);
    // Buttons count from 0, while icons, tooltip keys and modes count from 1: button 2 shows
    // "Farbtonung3" and stands for mode 3.
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(18, 18);
        b->setCheckable(true);
        b->setIcon(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i + 1), QIcon()));
        b->setToolTip(tip(kButtonTooltips[i]));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &PPColorTonesPanel::colortonesButtonClicked);
        m_apColorTonesButtons[i] = b;
    }

    const auto slider = [this, layout](const QString& name, const QString& left, const QString& right,
                                       const QString& unit, int max, const QString& gradient, const char* tooltip) {
        auto* s = new HDRSlider(this, name, left, right, unit, 0, max, 10, 1, false, gradient, false);
        // Set before valueUpdated is connected below, so building the panel cannot start a
        // recompute through the dock.
        s->SetValueInt(0);
        PPParameterControls::UsePanelKeyInterval(s);
        s->setToolTip(tip(tooltip));
        // Hidden because no button is checked yet; UpdateColorTonesArea() shows the sliders as
        // soon as one is.
        s->hide();
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, &PPColorTonesPanel::ColorTonesChanged);
        return s;
    };
    m_pColorTonesAngleSlider =
        slider(tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 360,
               QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                              "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
               QT_TR_NOOP("tooltip ColorTones Angle Slider"));
    // The grey groove is only a start value here; the first UpdateColorTonesArea() replaces it
    // with the gradient of the chosen tone.
    m_pColorTonesSaturationSlider =
        slider(tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
               QString::fromLatin1(kGreyGroove), QT_TR_NOOP("tooltip ColorTones Saturation Slider"));
    m_pColorTonesIntensitySlider =
        slider(tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
               QString::fromLatin1(kGreyGroove), QT_TR_NOOP("tooltip ColorTones Deckkraft Slider"));
}

// Should several buttons be checked, the last would win, but colortonesButtonClicked() leaves at
// most one checked.
int PPColorTonesPanel::GetColorTonesMode() const
{
    int mode = 0;
    for (int i = 0; i < 8; ++i)
        if (m_apColorTonesButtons[i]->isChecked())
            mode = i + 1;
    return mode;
}

float PPColorTonesPanel::GetColorTonesIntensity() const
{
    return m_pColorTonesIntensitySlider->GetValueF();
}

float PPColorTonesPanel::GetColorTonesSaturation() const
{
    return m_pColorTonesSaturationSlider->GetValueF();
}

float PPColorTonesPanel::GetColorTonesAngle() const
{
    return m_pColorTonesAngleSlider->GetValueF();
}

void PPColorTonesPanel::GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const
{
    ColorTones::Colors(GetColorTonesAngle(), r1, g1, b1, r2, g2, b2);
}

// Shows the first tone colour from saturation 0 to saturation 1. It depends on the angle and not
// on the saturation slider's own position.
QString PPColorTonesPanel::SaturationGradient() const
{
    float r, g, b;
    // Only the first colour is wanted, so null is passed for the second.
    GetColorTonesColors(&r, &g, &b, nullptr, nullptr, nullptr);
    float c0[3];
    float c1[3];
    ColorTones::Saturate(r, g, b, 0.0f, &c0[0], &c0[1], &c0[2]);
    ColorTones::Saturate(r, g, b, 1.0f, &c1[0], &c1[1], &c1[2]);
    return QStringLiteral("stop:0.0 #") + hexCode(c0[0], c0[1], c0[2]) + QStringLiteral(", stop:1.0 #") +
           hexCode(c1[0], c1[1], c1[2]);
}

void PPColorTonesPanel::SetColorTonesSaturationSliderStylesheet()
{
    m_pColorTonesSaturationSlider->SetStyleSheet(SaturationGradient());
}

void PPColorTonesPanel::UpdateColorTonesArea()
{
    const bool toning = GetColorTonesMode() > 0;
    m_pColorTonesAngleSlider->setVisible(toning);
    m_pColorTonesSaturationSlider->setVisible(toning);
    m_pColorTonesIntensitySlider->setVisible(toning);
    m_pColorTonesResetButton->setEnabled(toning);
    // Done on every change because moving the angle slider gives the saturation groove another
    // colour.
    SetColorTonesSaturationSliderStylesheet();
}

void PPColorTonesPanel::ColorTonesChanged()
{
    UpdateColorTonesArea();
    m_pDock->RecomputeWithPresetPreviews();
}

// Makes the eight buttons exclusive and loads the preset of the pressed one. The pressed button is
// found through sender(), so this has to run as a slot of the buttons' clicked signal.
void PPColorTonesPanel::colortonesButtonClicked()
{
    QObject* clicked = sender();
    // Qt has already toggled the pressed button by now. Clearing all and checking it again below
    // keeps a toning on when its button is pressed twice. setChecked() does not emit clicked, so
    // this slot is not entered again.
    for (QPushButton* b : m_apColorTonesButtons)
        b->setChecked(false);
    Helper::CountUsageEvent(
        QString::fromLatin1(clicked == m_pColorTonesResetButton ? "0417_ColorTonesReset" : "0416_ColorTonesButton"));
    HDRSlider* const sliders[3] = {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider,
                                   m_pColorTonesAngleSlider};
    // After a reset no button matches in the loop below, so all stay unchecked, the mode is 0 and
    // the sliders disappear.
    if (clicked == m_pColorTonesResetButton) {
        for (HDRSlider* s : sliders)
            s->SetValueF(0.0f);
    }
    for (int i = 0; i < 8; ++i) {
        if (clicked != m_apColorTonesButtons[i])
            continue;
        m_pColorTonesIntensitySlider->SetValueF(kPresets[i].intensity);
        m_pColorTonesSaturationSlider->SetValueF(kPresets[i].saturation);
        m_pColorTonesAngleSlider->SetValueF(kPresets[i].angle);
        m_apColorTonesButtons[i]->setChecked(true);
    }
    // A double press on a slider returns to the chosen toning's value.
    for (HDRSlider* s : sliders)
        s->SetCenterValueInt(s->GetValueInt());
    // Comes last so that the recompute finds the button, the slider values and the centre values
    // already in place.
    ColorTonesChanged();
}

// The slider values are written even when the mode is 0, so the mode alone tells whether a toning
// is chosen.
void PPColorTonesPanel::FillState(SPostProcessingDockState& state) const
{
    state.iColorTonesMode = GetColorTonesMode();
    state.fColorTonesIntensity = GetColorTonesIntensity();
    state.fColorTonesSaturation = GetColorTonesSaturation();
    state.fColorTonesAngle = GetColorTonesAngle();
}
