/*
 * Panel with an opacity slider and a row of eight colour buttons that set how a mask is displayed.
 * User input lands in the On... handlers, which store the new state in members and emit SigUpdate;
 * Update() then carries the opacity state back to the slider. A temporary opacity override,
 * toggled by two shortcuts, sits beside the slider's own value and does not change it. The chosen
 * colour also tints the slider's gradient.
 */
#include "SePa_MaskDisplayControls.h"

#include "SePa_MaskContainer.h"
#include "selectivepainter.h"
#include "shortcuthelper.h"

#include "GUI_Helper.h"
#include "GUI_Slider.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

struct SMaskColor
{
    QColor colour;
    const char* icon;
};

// The position in this table is the button id, the index into m_apMaskColorButton and the value of
// m_iMaskColor. Reordering entries changes which colour Clear() selects with index 3; adding one
// also means changing the literal 8 in the loop and in GetMaskColor().
const SMaskColor kColors[8] = {
    {QColor(255, 255, 255), "Farbfilter_weiss"}, {QColor(255, 32, 32), "Farbfilter_rot"},
    {QColor(255, 165, 32), "Farbfilter_orange"}, {QColor(224, 224, 32), "Farbfilter_gelb"},
    {QColor(32, 192, 32), "Farbfilter_grun"},    {QColor(48, 224, 224), "Farbfilter_cyan"},
    {QColor(64, 64, 255), "Farbfilter_blau"},    {QColor(192, 32, 192), "Farbfilter_violett"},
};

} // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* pWindow)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(pWindow)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pMaskOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pMaskOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pMaskOpacitySlider->setFixedWidth(324);
    m_pMaskOpacitySlider->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    // Matches the opacity that Clear() sets, so resetting the slider and clearing the panel give
    // the same value.
    m_pMaskOpacitySlider->SetResetValueFloat(0.5f);
    m_pMaskOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(m_pMaskOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pMaskOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    CreateMaskColorControls(layout);
    // Must come last: Clear() checks a colour button and styles the slider, so both have to exist
    // by now.
    Clear();
}

void CSePa_MaskDisplayControls::CreateMaskColorControls(QVBoxLayout* pLayout)
{
    pLayout->addSpacing(4);
    auto* row = new QHBoxLayout();
    pLayout->addLayout(row);
    // This expanding spacer and its twin after the loop share the free width, which keeps the
    // buttons centred.
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    for (int id = 0; id < 8; ++id) {
        auto* b = new QPushButton(this);
        b->setFixedSize(20, 20);
        b->setIcon(QIcon::fromTheme(QLatin1String(kColors[id].icon), QIcon()));
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Zarod")));
        row->addWidget(b, 0, Qt::AlignHCenter);
        m_pColorGroup->addButton(b, id);
        m_apMaskColorButton[id] = b;
    }
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // idPressed reports user presses only, not setChecked(), so code that checks a button must
    // update m_iMaskColor and the slider style itself, as Clear() does.
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    // An index outside the table falls back to white.
    if (Helper::MathIsIndexValid(m_iMaskColor, 8))
        return kColors[m_iMaskColor].colour;
    return QColor(255, 255, 255);
}

void CSePa_MaskDisplayControls::Update(unsigned int)
{
    m_pMaskOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    // The slider is locked while an override is active, but still shows the stored opacity rather
    // than the override.
    m_pMaskOpacitySlider->SetEnabled(!m_bOpacityOverwrite);
}

// Restores the defaults without emitting SigUpdate. The slider's position is not touched here; it
// follows with the next Update().
void CSePa_MaskDisplayControls::Clear()
{
    m_fMaskOpacity = 0.5f;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_iMaskColor = 3;
    // The group is exclusive, so checking this button unchecks the previous one.
    m_apMaskColorButton[3]->setChecked(true);
    SetMaskOpacitySliderStyle();
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    QString stops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    // Only the placeholder word is replaced; the # before it stays in the template.
    stops.replace(QStringLiteral("ColorEnd"), GUI::RGBToHexString(c.red(), c.green(), c.blue(), 0.75f));
    m_strSliderStops = stops;
    m_pMaskOpacitySlider->SetStyleSheet(stops);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pMaskOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

// Calling again with the active value ends the override, while a different value switches to it
// directly. From the off state, 0.0 turns it on, 1.0 then moves it to 1.0, and a second 1.0 turns
// it off. m_fMaskOpacity is untouched throughout, so the slider's opacity survives.
void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float fOpacity)
{
    // The flag has to be tested too: after Clear() the stored override is already 0.0, and
    // comparing values alone would make the first 0.0 toggle do nothing.
    if (m_bOpacityOverwrite && Helper::MathIsEqualFlt(m_fOpacityOverwrite, fOpacity)) {
        m_bOpacityOverwrite = false;
    } else {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = fOpacity;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleMaskOpacityOverwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleMaskOpacityOverwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int iButtonId)
{
    if (iButtonId == m_iMaskColor)
        return;
    // Stored before the calls below because the slider style reads the colour back through
    // GetMaskColor().
    m_iMaskColor = iButtonId;
    SetMaskOpacitySliderStyle();
    m_pSelectivePainter->GetMaskContainer()->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eSHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}
