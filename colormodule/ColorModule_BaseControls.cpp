/*
 * Builds the hue, saturation and value sliders for one colour and translates between slider
 * positions and relative values from 0 to 1. The constructor creates the sliders through
 * CreateControls(), with titles and lower limits picked by the mode. The setters write a layer's
 * value or reset value into a slider, the getters turn the slider position back into a relative
 * value, and a slider's finished signal is passed on so that a listener knows when to read.
 */
#include "ColorModule_BaseControls.h"

#include "ColorModule_Controls.h"
#include "ColorModule_Data.h"

#include "GUI_Slider.h"
#include "Helper_Math.h"

#include <QVBoxLayout>

#include <algorithm>

namespace ColorModule {

// A full circle has 360 degrees but the slider ends at 359, so a hue is stretched by this factor
// before it becomes a relative position. Hue 0.5 gives 0.5 * 360 / 359 = 180 / 359, the 180 degree
// mark.
const float CColorBaseControls::fHUE_ADJUST = 360.0f / 359.0f;

namespace {

// The source edges never go below the layer's lower saturation and value
// limit 0.1, so the source sliders start at 10 %.
int lowerLimit(CColorBaseControls::EMode mode)
{
    return mode == CColorBaseControls::eSRC ? Helper::MathRound(SLayerData::fLOWER_SAT_LIMIT * 100.0f) : 0;
}

} // namespace

CColorBaseControls::CColorBaseControls(EMode mode, QWidget* parent) : QWidget(parent), m_eMode(mode)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(0, m.top(), 0, m.bottom());
    CreateControls(layout);
}

void CColorBaseControls::CreateControls(QBoxLayout* layout)
{
    // Any other mode leaves the three slider pointers null, which is why the getters and setters
    // test them before use.
    if (m_eMode != eSRC && m_eMode != eDST)
        return;
    // Indexes the text pairs below, so eSRC must stay 0 and eDST 1.
    const int k = m_eMode;
    const QString hueTitle[2] = {tr("Quell Farbton"), tr("Ziel Farbton")};
    const QString hueTip[2] = {tr("tooltip Zarod Adjust Window Quell Farbton"),
                               tr("tooltip Zarod Adjust Window Ziel Farbton")};
    const QString satTitle[2] = {tr("Quell Sättigung"), tr("Ziel Sättigung")};
    const QString satTip[2] = {tr("tooltip Zarod Adjust Window Quell Sättigung"),
                               tr("tooltip Zarod Adjust Window Ziel Sättigung")};
    const QString valTitle[2] = {tr("Quell Belichtung"), tr("Ziel Belichtung")};
    const QString valTip[2] = {tr("tooltip Zarod Adjust Window Quell Belichtung"),
                               tr("tooltip Zarod Adjust Window Ziel Belichtung")};
    const QColor def = SLayerData::colDEFAULT_COLOR;
    const int low = lowerLimit(m_eMode);

    m_pHueSlider = new GUI::CSlider(this, hueTitle[k], QString(), QString(), QString::fromUtf8("°"), 0, 359, 0);
    m_pHueSlider->SetStyleSheet(QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 "
                                               "#00ffff, stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"));
    m_pHueSlider->setFixedWidth(413);
    m_pHueSlider->setToolTip(ToolTip(hueTip[k]));
    // QColor reports hue -1 for a colour without hue, such as grey; the maximum turns that into 0.
    m_pHueSlider->SetResetValueFloat(std::max(0.0f, def.hsvHueF()) * fHUE_ADJUST);
    m_pHueSlider->SetSmoothUpdate(false);
    layout->addWidget(m_pHueSlider, 1, Qt::AlignHCenter);
    connect(m_pHueSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);

    m_pSatSlider = new GUI::CSlider(this, satTitle[k], QString(), QString(), QStringLiteral("%"), low, 100, 0);
    m_pSatSlider->SetStyleSheet(QStringLiteral(
        "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
        "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, "
        "stop:1 #7f7fef"));
    m_pSatSlider->setFixedWidth(413);
    m_pSatSlider->setToolTip(ToolTip(satTip[k]));
    // The default is converted to a position between low and 100 %, because the source slider does
    // not start at 0.
    m_pSatSlider->SetResetValueFloat(Helper::MathPos<double>(low / 100.0, 1.0, def.hsvSaturationF()));
    m_pSatSlider->SetSmoothUpdate(false);
    layout->addWidget(m_pSatSlider, 0, Qt::AlignHCenter);
    connect(m_pSatSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);

    m_pValSlider = new GUI::CSlider(this, valTitle[k], QString(), QString(), QStringLiteral("%"), low, 100, 0);
    m_pValSlider->SetStyleSheet(QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"));
    m_pValSlider->setFixedWidth(413);
    m_pValSlider->setToolTip(ToolTip(valTip[k]));
    m_pValSlider->SetResetValueFloat(Helper::MathPos<double>(low / 100.0, 1.0, def.valueF()));
    m_pValSlider->SetSmoothUpdate(false);
    layout->addWidget(m_pValSlider, 0, Qt::AlignHCenter);
    connect(m_pValSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

float CColorBaseControls::HueF() const
{
    return m_pHueSlider ? m_pHueSlider->GetValueFloat() / fHUE_ADJUST : 0.0f;
}

// Divides by the maximum instead of using a position within the range, so the number is the true
// percentage: a source slider at its lower end of 10 gives 10 / 100 = 0.1, not 0. The cast
// prevents an integer division.
float CColorBaseControls::SatF() const
{
    return m_pSatSlider ? static_cast<float>(m_pSatSlider->GetValue()) / m_pSatSlider->GetMaximum() : 0.0f;
}

float CColorBaseControls::ValF() const
{
    return m_pValSlider ? static_cast<float>(m_pValSlider->GetValue()) / m_pValSlider->GetMaximum() : 0.0f;
}

void CColorBaseControls::SetHueF(float h)
{
    if (m_pHueSlider)
        m_pHueSlider->SetValueFloat(Helper::MathClamp(h, 0.0f, 1.0f) * fHUE_ADJUST, true);
}

void CColorBaseControls::SetHueResetF(float h)
{
    if (m_pHueSlider)
        m_pHueSlider->SetResetValueFloat(Helper::MathClamp(h, 0.0f, 1.0f) * fHUE_ADJUST);
}

void CColorBaseControls::SetSatF(float s)
{
    // The cast cuts the fraction: 0.559 lands on 55 and SatF() then returns 0.55. A panel that
    // writes a value and reads it back can therefore lose up to one percent.
    if (m_pSatSlider)
        m_pSatSlider->SetValue(static_cast<int>(m_pSatSlider->GetMaximum() * s), true);
}

void CColorBaseControls::SetSatResetF(float s)
{
    if (m_pSatSlider)
        m_pSatSlider->SetResetValue(static_cast<int>(m_pSatSlider->GetMaximum() * s));
}

void CColorBaseControls::SetValF(float v)
{
    if (m_pValSlider)
        m_pValSlider->SetValue(static_cast<int>(m_pValSlider->GetMaximum() * v), true);
}

void CColorBaseControls::SetValResetF(float v)
{
    if (m_pValSlider)
        m_pValSlider->SetResetValue(static_cast<int>(m_pValSlider->GetMaximum() * v));
}

} // namespace ColorModule
