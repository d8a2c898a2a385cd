/*
 * Builds the brush strip and keeps the paint settings that belong to the individual masks. An edit
 * button press goes through OnEdit() and SetPainterActive() to the painter and then out as
 * SigUpdate, while sliders and mode buttons write straight into the settings of the selected mask
 * before they emit it. Update() carries data the other way, from those settings into the widgets,
 * and ends in EnableControls(), which picks the widgets that suit the painter's mode. The settings
 * sit in one array with fixed ranges per mask type, and GetPaintParam() is the single place that
 * turns a mask into a slot.
 */
#include "SePa_PaintControls.h"

#include "SePa_CentralControls.h"
#include "SePa_ControlBase.h"
#include "SePa_MaskContainer.h"
#include "selectivepainter.h"
#include "shortcuthelper.h"

#include "GUI_ButtonGroup.h"
#include "GUI_HideCapsule.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "Helper_Trace.h"

#include "MP_calc_sp_brush.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

using D = CSePa_MaskDescription;

namespace {

// Argument order is size, opacity, edge detection, softness, tolerance, which is not the order in
// which the sliders stand in the strip. Both switches start off, so Update() checks the button
// with id 0 in each mode group for a set that still has its defaults.
SSePa_PaintParamDefaults defaults(float size, float opacity, float edge, float softness, float tolerance)
{
    SSePa_PaintParamDefaults d;
    d.SetRayCastEnabled(false);
    d.SetPickLuminanceEnabled(false);
    d.SetBrushSizeRel(size);
    d.SetOpacityRel(opacity);
    d.SetEdgedetectRrel(edge);
    d.SetSoftnessRel(softness);
    d.SetToleranceRel(tolerance);
    return d;
}

// One row describes one edit button completely: its look, the painter mode it starts, the flags
// OnEdit() emits and the shortcut action that clicks it.
struct SEdit
{
    const char* icon;
    const char* tooltip;
    CSePa_Painter::EMode mode;
    quint32 flags;
    const char* action;
};

// The row index is the button id, so the order here fixes the order in the strip, the object names
// and the result of OnEdit(). The loops over the buttons and the range check in OnEdit() use a
// literal 7 and have to change together with this table.
const SEdit kEdit[7] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"),
     CSePa_Painter::eMODE_ADD, 4, "paintModeAdd"},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"),
     CSePa_Painter::eMODE_ADD_CLIP, 4, "paintModeAddClip"},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"),
     CSePa_Painter::eMODE_SUB, 4, "paintModeSubtract"},
    {"SP_paint_sub_clip",
     QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"),
     CSePa_Painter::eMODE_SUB_CLIP, 4, "paintModeSubtractClip"},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"),
     CSePa_Painter::eMODE_SMOOTH, 4, "paintModeSmooth"},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"),
     CSePa_Painter::eMODE_PICK, 8, "paintModePick"},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"),
     CSePa_Painter::eMODE_FILL, 0, "paintModeFill"},
};

// The empty QIcon is the fallback, so a name that the icon theme lacks gives a button without a
// picture and no error.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

} // namespace

// The widgets are built from left to right, because the layout takes them in the order of the
// calls. The parameter sets come after them and have to be complete before the closing Clear(),
// which goes through the slots without a null check.
CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* pWindow)
    : GUI::CGlobalSectionFrame(pWindow), m_pSelectivePainter(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    // Escape is claimed for the whole window, so the shortcut stays disabled until
    // SetPainterActive() finds the painter active. Otherwise it would take the key from other
    // users of Escape while nothing is being painted.
    m_pStopShortcut->setEnabled(false);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    // The width is read once, during construction. A window that is 1500 wide gets gaps of 30 and
    // one of 1499 gets none, and a later resize does not change that.
    const int gap = pWindow->width() >= 1500 ? 30 : 0;
    layout->addItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    CreateEditButtons(layout);
    layout->addSpacing(gap);
    CreateModeButtons(layout);
    layout->addSpacing(gap);
    CreateSlider(layout);
    layout->addItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    using P = SSePa_ParamBase;
    // The running slot has to produce the ranges that GetPaintParam() computes: Standard 0 to 13,
    // Composite 14 to 17, Texture 18 to 33, 3D 34 and the fallback 35. A type added in the middle
    // shifts the slots behind it, and the offsets there have to follow.
    int slot = 0;
    for (unsigned i = 0; i < 14; ++i) {
        // Two Standard subtypes differ from the even 50s. Subtype 12 starts with size 15, opacity
        // 75, no edge detection, softness 50 and tolerance 50.5, and subtype 13 with a large,
        // fully soft brush of size 75.
        const SSePa_PaintParamDefaults d = i == 12   ? defaults(15, 75, 0, 50, 50.5f)
                                           : i == 13 ? defaults(75, 50, 65, 100, 50)
                                                     : defaults(50, 50, 50, 50, 50);
        m_apPaintParam[slot++] = new CSePa_PaintParam(P::ePAINT_STANDARD, i, d);
    }
    for (unsigned i = 0; i < 4; ++i)
        m_apPaintParam[slot++] = new CSePa_PaintParam(P::ePAINT_COMPOSITE, i, defaults(100, 100, 50, 75, 50));
    for (unsigned i = 0; i < 16; ++i)
        m_apPaintParam[slot++] = new CSePa_PaintParam(P::ePAINT_TEXTURE, i, defaults(50, 50, 50, 50, 50));
    m_apPaintParam[slot++] = new CSePa_PaintParam(P::ePAINT_3D, 0, defaults(50, 50, 50, 50, 50));
    // The last set belongs to no mask. GetPaintParam() hands it out when a mask has no slot of its
    // own, so callers can always work with a reference.
    m_apPaintParam[slot++] = new CSePa_PaintParam(P::eNONE, P::kNoIndex, defaults(50, 50, 50, 50, 50));
    Clear();
}

// The sets are plain objects without a Qt parent, so they are deleted by hand here, whereas the
// widgets go with their parent.
CSePa_PaintControls::~CSePa_PaintControls()
{
    for (CSePa_PaintParam*& p : m_apPaintParam) {
        delete p;
        p = nullptr;
    }
}

// Creates the buttons from kEdit and registers each one under its table index, which is the id
// that comes back in OnEdit(). The buttons are also kept in m_apEditButton for the shortcuts and
// for OnRestoreEditFocus().
void CSePa_PaintControls::CreateEditButtons(QHBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pEditButtonGroup = new GUI::CButtonGroup(true, this);
    connect(m_pEditButtonGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < 7; ++id) {
        auto* b = new GUI::CPushButton(this, false);
        b->setObjectName(QStringLiteral("sepa_edit_%1").arg(id));
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(themeIcon(kEdit[id].icon));
        b->setToolTip(SePa_ToolTip(tr(kEdit[id].tooltip)));
        m_pEditButtonGroup->AddButton(b, id);
        m_apEditButton[id] = b;
        row->addWidget(b);
        // The spacers split the row into groups: ids 0 and 1, ids 2 and 3, id 4 alone, and ids 5
        // and 6.
        if (id == 1 || id == 3 || id == 4)
            row->addItem(new QSpacerItem(10, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
    pLayout->addLayout(row, 1);
}

// Builds two places in the strip, each a capsule that holds one brush mode button and one pick
// mode button. EnableControls() then swaps both capsules at once, so the two pairs share the same
// spot.
void CSePa_PaintControls::CreateModeButtons(QHBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The two buttons of a pair live in different capsules, so it is the button group and not a
    // common parent that keeps them exclusive.
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pBrushModeGroup->setExclusive(true);
    m_pPickModeGroup = new QButtonGroup(this);
    m_pPickModeGroup->setExclusive(true);
    // idPressed reports a press and not a change of the checked state. Update() can therefore call
    // setChecked() without running OnBrushMode() or OnPickMode() and writing the settings back.
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    static const char* const brush[2][2] = {
        {"SP_mode_fill", QT_TR_NOOP("tooltip Selective Painter Window Brush Mode Fill")},
        {"SP_mode_raycast", QT_TR_NOOP("tooltip Selective Painter Window Brush Mode Raycast")},
    };
    static const char* const pick[2][2] = {
        {"SP_create_fromcolor", QT_TR_NOOP("tooltip Selective Painter Window Pick Mode Zarod")},
        {"SP_create_fromluminance", QT_TR_NOOP("tooltip Selective Painter Window Pick Mode Luminanz")},
    };
    for (int k = 0; k < 2; ++k) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        m_apModeCapsule[k] = capsule;
        row->addWidget(capsule, 0, Qt::AlignVCenter);
        auto make = [this](const char* const desc[2]) {
            auto* b = new QPushButton(this);
            b->setFixedSize(30, 30);
            b->setCheckable(true);
            b->setChecked(false);
            b->setIcon(themeIcon(desc[0]));
            b->setToolTip(SePa_ToolTip(tr(desc[1])));
            return b;
        };
        QPushButton* b = make(brush[k]);
        // The index is overwritten in the second round and later used for both capsules. That
        // works because each capsule gets its brush button first and its pick button second, so
        // this order has to be the same for both.
        m_iBrushModeIdx = capsule->AddObject(b);
        m_pBrushModeGroup->addButton(b, k);
        QPushButton* p = make(pick[k]);
        m_iPickModeIdx = capsule->AddObject(p);
        m_pPickModeGroup->addButton(p, k);
    }
    pLayout->addLayout(row, 1);
}

// Creates the sliders first and then places them in four capsules. Size and tolerance share a
// capsule, as the first is shown for drawing and the second for picking.
void CSePa_PaintControls::CreateSlider(QHBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The texts arrive as plain strings marked with QT_TR_NOOP, which only makes them known to the
    // translation tools. The tr() calls inside the lambda do the actual lookup.
    auto slider = [this](const char* label, int min, int max, const char* tip, void (CSePa_PaintControls::*slot)()) {
        auto* s = new GUI::CSlider(this, tr(label), tr("-"), tr("+"), tr("%"), min, max, -1);
        s->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->setMinimumWidth(110);
        s->setMaximumWidth(220);
        // The reset value is provisional. Update() replaces it with the default of the selected
        // mask.
        s->SetResetValueFloat(0.0f);
        s->setToolTip(SePa_ToolTip(tr(tip)));
        connect(s, &GUI::CSlider::SigValueChanged, this, slot);
        return s;
    };
    // Size starts at 1 while the other sliders start at 0, so the slider cannot ask for a brush of
    // no size.
    m_pBrushSizeSlider = slider(QT_TR_NOOP("Size"), 1, 100, QT_TR_NOOP("tooltip Selective Painter Window Brush Size"),
                                &CSePa_PaintControls::OnBrushSize);
    m_pBrushSizeSlider->SetQuantisationEnabled(true);
    m_pToleranceSlider = slider(QT_TR_NOOP("Toleranz"), 0, 100,
                                QT_TR_NOOP("tooltip Selective Painter Window Pick Tolerance"), &CSePa_PaintControls::OnTolerance);
    m_pOpacitySlider = slider(QT_TR_NOOP("Opacity"), 0, 100, QT_TR_NOOP("tooltip Selective Painter Window Brush Opacity"),
                              &CSePa_PaintControls::OnOpacity);
    m_pEdgeDetectSlider = slider(QT_TR_NOOP("Edgedetect"), 0, 100,
                                 QT_TR_NOOP("tooltip Selective Painter Window Brush Edgedetect"),
                                 &CSePa_PaintControls::OnEdgeDetect);
    m_pSoftnessSlider = slider(QT_TR_NOOP("Softness"), 0, 100,
                               QT_TR_NOOP("tooltip Selective Painter Window Brush Softness"), &CSePa_PaintControls::OnSoftness);
    m_pSizeToleranceCapsule = new GUI::CSliderHideCapsule(this);
    m_iBrushSizeIdx = m_pSizeToleranceCapsule->AddObject(m_pBrushSizeSlider);
    m_iToleranceIdx = m_pSizeToleranceCapsule->AddObject(m_pToleranceSlider);
    m_pOpacityCapsule = new GUI::CSliderHideCapsule(this);
    m_iOpacityIdx = m_pOpacityCapsule->AddObject(m_pOpacitySlider);
    m_pEdgeDetectCapsule = new GUI::CSliderHideCapsule(this);
    m_iEdgeDetectIdx = m_pEdgeDetectCapsule->AddObject(m_pEdgeDetectSlider);
    m_pSoftnessCapsule = new GUI::CSliderHideCapsule(this);
    m_iSoftnessIdx = m_pSoftnessCapsule->AddObject(m_pSoftnessSlider);
    // Measured once like the gap in the constructor, but with 20 or 10, so the sliders keep some
    // distance in a narrow window too.
    const int gap = m_pSelectivePainter->width() >= 1500 ? 20 : 10;
    GUI::CSliderHideCapsule* capsules[4] = {m_pSizeToleranceCapsule, m_pOpacityCapsule, m_pEdgeDetectCapsule,
                                            m_pSoftnessCapsule};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            row->addSpacing(gap);
        row->addWidget(capsules[i], 0, Qt::AlignVCenter);
    }
    pLayout->addLayout(row, 1);
}

QPushButton* CSePa_PaintControls::ModeButton(int capsule, int index) const
{
    return m_apModeCapsule[capsule]->GetObject(index);
}

// Maps a mask to its slot by adding the subtype index to the start of its type: Composite 2 gives
// 14 + 2 = 16 and Texture 3 gives 18 + 3 = 21. The index is checked against the size of each range
// first, so it cannot run into the slots of the next type. The caller gets a reference to the
// stored set, and changes through it last.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& oMask)
{
    if (oMask.IsValid()) {
        const unsigned i = oMask.SubTypeIdx();
        switch (oMask.m_eType) {
        case D::eTYPE_STANDARD:
            if (i <= 13)
                return *m_apPaintParam[i];
            break;
        case D::eTYPE_COMPOSITE:
            if (i <= 3)
                return *m_apPaintParam[14 + i];
            break;
        case D::eTYPE_TEXTURE:
            if (i <= 15)
                return *m_apPaintParam[18 + i];
            break;
        case D::eTYPE_3D:
            if (i == 0)
                return *m_apPaintParam[34];
            break;
        default:
            break;
        }
    }
    // An invalid mask, an unknown type or an index out of range ends here. The fallback is reset
    // on each such lookup, so values written to it for one caller do not reach the next, and a
    // reference kept from an earlier lookup sees its values change.
    m_apPaintParam[35]->Reset();
    return *m_apPaintParam[35];
}

// Shares the lookup with the non-const version. The cast leads to a change in the fallback set at
// most, which is reset when the mask has no slot.
const CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& oMask) const
{
    return const_cast<CSePa_PaintControls*>(this)->GetPaintParam(oMask);
}

// The selection is looked up anew on each call, so a slider handler writes to the mask that is
// selected at that moment. With no valid selection the value goes into the fallback set and is
// dropped at the next lookup of that kind.
CSePa_PaintParam& CSePa_PaintControls::Selected()
{
    return GetPaintParam(m_pSelectivePainter->GetMaskContainer()->SelectedMask());
}

// Puts the sets of the masks back to their reset state and releases the lock. The limit of 35
// leaves out the fallback, which GetPaintParam() resets by itself.
void CSePa_PaintControls::Clear()
{
    m_bPainterLocked = false;
    for (int i = 0; i < 35; ++i)
        m_apPaintParam[i]->Reset();
}

// Prepares the sets for the current picture, so the source image has to be in place before the
// call for the value to depend on its size.
void CSePa_PaintControls::Init()
{
    m_bPainterLocked = false;
    const Helper::SImageMetric s = m_pSelectivePainter->GetSourceImage();
    // One common value is derived from the width and height of the source, and 0.5 stands in when
    // there is no valid source image.
    const float value =
        s.IsValid() ? MP_UI_MatchSPBrushSizeToReferenceSize(s.size.width(), s.size.height(), 1.0f) : 0.5f;
    for (int i = 0; i < 35; ++i)
        m_apPaintParam[i]->Init(value);
    // No edit button has the id -1, so this addresses none of them.
    m_pEditButtonGroup->SetEnabledButtonById(-1, true);
}

// Copies the set of the selected mask into the widgets. It has to run after a change of selection,
// after tLoad() and after Init(), because none of these touches the sliders itself.
void CSePa_PaintControls::Update()
{
    const CSePa_PaintParam& p = Selected();
    const CSePa_PaintParam::SUserParam& u = p.User();
    m_pBrushSizeSlider->SetValueFloat(u.m_fBrushSizeRel, true);
    m_pToleranceSlider->SetValueFloat(u.m_fToleranceRel, true);
    m_pOpacitySlider->SetValueFloat(u.m_fOpacityRel, true);
    m_pEdgeDetectSlider->SetValueFloat(u.m_fEdgeDetectRel, true);
    m_pSoftnessSlider->SetValueFloat(u.m_fSoftnessRel, true);
    // The reset values follow the mask as well, so resetting a slider goes back to the default of
    // this mask and not to one common number.
    m_pBrushSizeSlider->SetResetValueFloat(u.m_Defaults.fBrushSizeRel);
    m_pToleranceSlider->SetResetValueFloat(u.m_Defaults.fToleranceRel);
    m_pOpacitySlider->SetResetValueFloat(u.m_Defaults.fOpacityRel);
    m_pEdgeDetectSlider->SetResetValueFloat(u.m_Defaults.fEdgeDetectRel);
    m_pSoftnessSlider->SetResetValueFloat(u.m_Defaults.fSoftnessRel);
    // Checking one button is enough, as the exclusive group unchecks the other. The ids 0 and 1
    // match the comparisons with 1 in OnBrushMode() and OnPickMode().
    m_pBrushModeGroup->button(u.m_bRayCastEnabled ? 1 : 0)->setChecked(true);
    m_pPickModeGroup->button(u.m_bPickLuminanceEnabled ? 1 : 0)->setChecked(true);
    EnableControls();
}

// Decides from the painter's mode what the strip offers. Drawing shows the brush modes, size,
// opacity, edge detection and softness, picking shows the pick modes and tolerance, and filling
// shows opacity alone. Without an active canvas image the three conditions are false and the
// capsules show nothing.
void CSePa_PaintControls::EnableControls()
{
    const bool canvas = m_pSelectivePainter->GetCentralControls()->IsImageActive();
    const CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const bool draw = canvas && painter->IsDrawMode();
    const bool pick = canvas && painter->IsPickMode();
    const bool fill = canvas && painter->IsFillMode();
    // Choosing an edit mode needs a selected mask to work on, and a locked painter must not be
    // switched to another mode from the strip.
    m_pEditButtonGroup->SetEnabled(!m_bPainterLocked && canvas
                                   && m_pSelectivePainter->GetMaskContainer()->IsMaskSelected());
    // The value -1 is not the index of an added object and asks a capsule to show none.
    const int mode = draw ? m_iBrushModeIdx : pick ? m_iPickModeIdx : -1;
    for (GUI::CPushButtonHideCapsule* c : m_apModeCapsule)
        c->ShowObject(mode);
    m_pSizeToleranceCapsule->ShowObject(draw ? m_iBrushSizeIdx : pick ? m_iToleranceIdx : -1);
    m_pOpacityCapsule->ShowObject(draw || fill ? m_iOpacityIdx : -1);
    m_pEdgeDetectCapsule->ShowObject(draw ? m_iEdgeDetectIdx : -1);
    m_pSoftnessCapsule->ShowObject(draw ? m_iSoftnessIdx : -1);
}

// Turns a button id into a painter mode. An id outside 0 to 6, such as -1 for no button, leaves
// the mode inactive and the flags at 0, so the same path also switches painting off.
void CSePa_PaintControls::OnEdit(int iButtonId)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(iButtonId));
    CSePa_Painter::EMode mode = CSePa_Painter::eMODE_INACTIVE;
    quint32 flags = 0;
    if (iButtonId >= 0 && iButtonId < 7) {
        mode = kEdit[iButtonId].mode;
        flags = kEdit[iButtonId].flags;
    }
    // The painter is switched before the signal goes out, so a receiver that asks for the mode
    // already sees the new one. The five brush modes send 4, pick sends 8 and fill sends 0.
    SetPainterActive(mode, -1, false);
    emit SigUpdate(flags);
}

// Hands the mode to the painter and keeps the lock and the Escape shortcut in step with it. A
// locked call is made on behalf of a data id, while an unlocked one comes from the edit buttons
// and has none.
void CSePa_PaintControls::SetPainterActive(CSePa_Painter::EMode eMode, int iDataId, bool bLock)
{
    m_bPainterLocked = false;
    // Two pairings pass: lock with a data id, and no lock with -1. A call with lock and -1, or
    // with id 5 and no lock, is turned down: the lock and the shortcut are off afterwards and the
    // painter's mode is not touched.
    if (!((bLock && iDataId != -1) || (!bLock && iDataId == -1))) {
        m_pStopShortcut->setEnabled(false);
        return;
    }
    m_bPainterLocked = bLock;
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    painter->SetActive(eMode, iDataId);
    // Asks the painter instead of testing eMode, so Escape is live exactly when the painter counts
    // itself as active.
    m_pStopShortcut->setEnabled(painter->IsActive());
}

// Reached by Escape. The lock is dropped first, since EnableControls() would keep the edit buttons
// disabled as long as it is set, and then the button group is told to go to no button.
void CSePa_PaintControls::OnStopPainting()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_bPainterLocked = false;
    m_pStopShortcut->setEnabled(false);
    m_pEditButtonGroup->SetEnabledButtonById(-1, false);
}

// Gives the keyboard focus back to the checked edit button. When none is checked the focus stays
// where it is.
void CSePa_PaintControls::OnRestoreEditFocus()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnRestoreEditFocus()"));
    for (GUI::CPushButton* b : m_apEditButton)
        if (b->isChecked()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Id 1 is ray casting and id 0 is fill. The choice is stored with the selected mask, so another
// mask can have the other mode.
void CSePa_PaintControls::OnBrushMode(int iButtonId)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    Selected().SetRayCastEnabled(iButtonId == 1);
    emit SigUpdate(4);
}

// Works like OnBrushMode() for the pick pair, with id 1 for luminance, but emits 0 where that one
// emits 4.
void CSePa_PaintControls::OnPickMode(int iButtonId)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    Selected().SetPickLuminanceEnabled(iButtonId == 1);
    emit SigUpdate(0);
}

// Reads the value from the slider, as the slot takes no argument, and stores it before the signal,
// so receivers find the new size. The flags are 32 + 4, so they contain the 4 that OnBrushMode()
// sends.
void CSePa_PaintControls::OnBrushSize()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnBrushSize()"));
    Selected().SetBrushSizeRel(m_pBrushSizeSlider->GetValueFloat());
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnTolerance()"));
    Selected().SetToleranceRel(m_pToleranceSlider->GetValueFloat());
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnOpacity()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnOpacity()"));
    Selected().SetOpacityRel(m_pOpacitySlider->GetValueFloat());
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnEdgeDetect()"));
    Selected().SetEdgeDetectRel(m_pEdgeDetectSlider->GetValueFloat());
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnSoftness()
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::OnSoftness()"));
    Selected().SetSoftnessRel(m_pSoftnessSlider->GetValueFloat());
    emit SigUpdate(36);
}

// Connects named actions to the widgets, so it can only run after the constructor has built them.
// A null helper leaves the strip without these shortcuts.
void CSePa_PaintControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    // The receiver and slot types are left open, so one lambda serves both buttons and sliders. An
    // action for which the helper returns no shortcut is skipped.
    auto bind = [this, pHelper](const char* action, auto* receiver, auto slot) {
        if (QShortcut* s = pHelper->CreateShortcut(this, QLatin1String(action), CShortcutHelper::eNONE))
            connect(s, &QShortcut::activated, receiver, slot);
    };
    // The keys go through click(), which follows the path of a mouse click and does nothing on a
    // disabled button. The rules of EnableControls() for the edit buttons therefore hold for the
    // keyboard too.
    for (int id = 0; id < 7; ++id)
        bind(kEdit[id].action, static_cast<QPushButton*>(m_apEditButton[id]), &QPushButton::click);
    bind("brushModeFill", ModeButton(0, m_iBrushModeIdx), &QPushButton::click);
    bind("brushModeRaycast", ModeButton(1, m_iBrushModeIdx), &QPushButton::click);
    // The A and B actions do the same thing, which lets two different keys step the size.
    bind("brushSizePlusA", m_pBrushSizeSlider, &GUI::CSlider::SingleStepPlus);
    bind("brushSizeMinusA", m_pBrushSizeSlider, &GUI::CSlider::SingleStepMinus);
    bind("brushSizePlusB", m_pBrushSizeSlider, &GUI::CSlider::SingleStepPlus);
    bind("brushSizeMinusB", m_pBrushSizeSlider, &GUI::CSlider::SingleStepMinus);
    bind("brushOpacityPlus", m_pOpacitySlider, &GUI::CSlider::SingleStepPlus);
    bind("brushOpacityMinus", m_pOpacitySlider, &GUI::CSlider::SingleStepMinus);
    bind("brushEdgeDetectPlus", m_pEdgeDetectSlider, &GUI::CSlider::SingleStepPlus);
    bind("brushEdgeDetectMinus", m_pEdgeDetectSlider, &GUI::CSlider::SingleStepMinus);
    bind("brushSoftnessPlus", m_pSoftnessSlider, &GUI::CSlider::SingleStepPlus);
    bind("brushSoftnessMinus", m_pSoftnessSlider, &GUI::CSlider::SingleStepMinus);
}

// Saves the sets of the enabled subtypes only. The loops take their limits from the mask
// description, so a new subtype also needs a slot in GetPaintParam(), or the fallback set would be
// saved in its place.
void CSePa_PaintControls::tSave(QSettings& oSettings) const
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::tSave()"));
    for (auto t : {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE, D::eTYPE_3D})
        for (unsigned i = 0; i < D::sMaxSubTypes(t); ++i)
            if (D::sIsEnabled(t, i))
                GetPaintParam(D(t, i)).Save(oSettings);
}

// Visits the same masks as tSave() and passes the version on to each set. The widgets still show
// the old values afterwards, until Update() is called.
void CSePa_PaintControls::tLoad(QSettings& oSettings, const SSePa_Version& oVersion)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::tLoad()"));
    for (auto t : {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE, D::eTYPE_3D})
        for (unsigned i = 0; i < D::sMaxSubTypes(t); ++i)
            if (D::sIsEnabled(t, i))
                GetPaintParam(D(t, i)).Load(oSettings, oVersion);
}
