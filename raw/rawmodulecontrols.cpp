/*
 * Builds the panel from the item lists in the window's group data, keeps the controls and the
 * window's values in step, and decides which groups and controls are shown. Construction makes the
 * group boxes, then the items, then the reset buttons and ends with Init, because the later steps
 * read the lists the earlier ones fill. A user's change goes from the control through
 * OnControlUpdated into m_Data of g_pRawModule and out as SigUpdate, and Update carries the values
 * back into the controls. What is available and active is kept in the static tables of
 * CRawModuleContentManagement, shared by the create methods, SetValuesActive and EnableGroup.
 */
#include "rawmodulecontrols.h"

#include "rawmodule.h"
#include "rawmoduleimage.h"

#include "GUI_Helper.h"
#include "GUI_MessageBox.h"
#include "Helper_Math.h"
#include "MP_settings.h"
#include "exposureseries.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

// Shared by every kind of control and never set back, so an id is unique across sliders, boxes,
// composites and spacers. The first control gets 0, which leaves -1 free for "not constructed".
int CRawModuleControlBase::g_iId = 0;

QString RawModuleToolTip(const QString& text)
{
    // The text goes in unescaped, so any markup in it acts as rich text.
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

namespace
{
using G = CRawModuleGroupData;
using M = CRawModuleContentManagement;

// fromRgb ignores the alpha part of the packed setting, so the colour is opaque. It is read when a
// control is created; controls that already exist keep the colour they got.
QColor changedColor() { return QColor::fromRgb(static_cast<QRgb>(MP_UI_GetSliderIsChangedColor())); }

const CRawModuleValueContainer* valueContainer()
{
    // The panel's constructor already reads this, so g_pRawModule and its m_pValueContainer must
    // be set before the panel is created. With null the create methods return null and no default
    // values are taken over.
    return g_pRawModule ? g_pRawModule->m_pValueContainer : nullptr;
}
} // namespace

// ---- Controls ----

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int iGroupIdx, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(iGroupIdx, desc, parent, desc.strLabel, desc.strLeft, desc.strRight, desc.strUnit, desc.iMin,
                        desc.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int iGroupIdx, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(iGroupIdx, desc, parent, desc.iMin, desc.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int iGroupIdx, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(iGroupIdx, desc, parent)
{
    setText(desc.strLabel);
}

// The panel is the widget parent and is also kept as a pointer, because SetActive looks the
// controls up there by id.
CRawModuleControlSpacer::CRawModuleControlSpacer(CRawModuleControls* controls, int iGroupIdx,
                                                 const SRawModuleSpacerDesc& desc)
    : CRawModuleControl(iGroupIdx, desc, controls)
    , m_pControls(controls)
{
}

void CRawModuleControlSpacer::SetActive()
{
    for (int id : std::as_const(m_aControlIds)) {
        const CRawModuleControlBase* control = m_pControls->FindControlBase(id);
        if (!control || control->m_bActive)
            continue;
        std::cout << "CRawModuleControlSpacer::SetActive -> Spacer " << m_iId << " is not needed." << std::endl;
        m_bActive = false;
        return;
    }
    m_bActive = true;
}

// ---- Panel: construction ----

CRawModuleControls::CRawModuleControls(QWidget* parent)
    : GUI::CScrollArea(parent, true)
{
    // The groups are 404 wide, which leaves 36 pixels of the 440 for what lies beside them, the
    // always visible scroll bar included.
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always visible bar keeps the room for the groups constant while they open and close and
    // the content height changes.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    // Ties the content widget to the size hint of its layout, so it grows and shrinks as groups
    // open, close or hide.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Enabled only by OnPickColor and OnPickRotate while a pick runs; otherwise this shortcut
    // would take Escape away from the rest of the window.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
    SetUpDefaultData();
    CreateGroups(layout);
    // Needs the boxes of CreateGroups: an item whose group has no box is dropped.
    CreateGroupItems();
    CreateGroupDefaultButtons();
    // Comes last because it sets the activity of the controls already in the lists; a control
    // added later would stay inactive and hidden until the next Init.
    Init();
}

// A box's position in m_aGroupBoxes and its m_iGroup are the same number here. Other code relies
// on this: items are placed by position, while the reset buttons and the selection work with
// m_iGroup.
void CRawModuleControls::CreateGroups(QBoxLayout* layout)
{
    for (int i = 0; i < G::kGroupCount; ++i) {
        auto* group = new CRawModuleGroup(this);
        group->setFixedWidth(404);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetHeader(G::sGetGroupName(i));
        group->m_iGroup = i;
        m_aGroupBoxes.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* gap = new QWidget(this);
        // With ten groups the gap above group 0 is 0, above groups 1 to 8 it is 6, and above group
        // 9 it is 16.
        gap->setFixedSize(0, i == 0 ? 0 : (i == G::kGroupCount - 1 ? 16 : 6));
        m_aGroupGaps.append(gap);
        layout->addWidget(gap, 0);
        layout->addWidget(group, 0);
    }
}

// Adds a control to its group, preceded by the gap that is still pending, if there is one. For the
// items spacer 12, A, B, the call for A makes a spacer of height 12 and sets pendingGap to -1; the
// call for B makes none but registers B with the same spacer. Both references belong to the loop
// in CreateGroupItems and carry this state from call to call.
template<typename Control>
void CRawModuleControls::AddToGroup(Control* control, int g, CRawModuleControlSpacer*& spacer, int& pendingGap)
{
    CRawModuleGroup* group = m_aGroupBoxes[g];
    // The gap is made only once a control follows it, so a spacer item at the end of a group
    // leaves nothing behind, and of two in a row the second one counts. A height of 0 makes no new
    // spacer, and the previous one goes on collecting controls.
    if (pendingGap > 0) {
        spacer = new CRawModuleControlSpacer(this, g, SRawModuleSpacerDesc(G::eITEM_SPACER, -1));
        spacer->setFixedSize(0, pendingGap);
        group->AddWidget(spacer, true, true);
        m_aControlSpacers.append(spacer);
        pendingGap = -1;
    }
    // Controls ahead of the first gap of a group belong to no spacer.
    if (spacer)
        spacer->AddControl(control->m_iId);
    group->AddWidget(control, true, true);
}

// Tries each item against every kind of control instead of stopping at the first hit, so one item
// can get a slider and a number box together. An item with no descriptor that is no composite
// either is left out silently.
void CRawModuleControls::CreateGroupItems()
{
    const CRawModuleGroupData* groups = g_pRawModule ? g_pRawModule->m_pGroupData : nullptr;
    if (!groups)
        return;
    for (int g = 0; g < groups->GetNumGroups(); ++g) {
        // Both start afresh for each group, so a gap pending at the end of one group cannot slip
        // into the next.
        CRawModuleControlSpacer* spacer = nullptr;
        int pendingGap = -1;
        for (const G::SItem& entry : groups->GetGroupItems(g)) {
            if (entry.eItem == G::eITEM_SPACER) {
                pendingGap = entry.iParam;
                continue;
            }
            // AddToGroup indexes m_aGroupBoxes without a check of its own, so the group is tested
            // here.
            if (!Helper::MathIsIndexValid(g, static_cast<int>(m_aGroupBoxes.size())))
                continue;
            if (CRawModuleSlider* s = CreateSlider(entry.eItem, g)) {
                AddToGroup(s, g, spacer, pendingGap);
                connect(s, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
            }
            if (CRawModuleSpinBox* s = CreateSpinBox(entry.eItem, g)) {
                AddToGroup(s, g, spacer, pendingGap);
                connect(s, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
            }
            if (CRawModuleCheckBox* c = CreateCheckBox(entry.eItem, g)) {
                AddToGroup(c, g, spacer, pendingGap);
                connect(c, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
            }
            CreateCustomItem(entry.eItem, g, spacer, pendingGap);
        }
    }
}

// Creates and wires one of the three composite controls. The panel sits between control and
// window: it passes the control's requests on as its own signals and hands results back through
// SigSet and SigPick signals.
void CRawModuleControls::CreateCustomItem(G::EItem item, int g, CRawModuleControlSpacer*& spacer, int& pendingGap)
{
    const SRawModuleCustomControlDesc desc(item, -1);
    CRawModuleCustomControl* control = nullptr;
    if (item == G::eITEM_WHITEBALANCE_PICKER) {
        auto* picker = new CRawModuleColorPicker(this, g, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        // The request comes back to the picker: the panel's OnPickColor emits its own
        // SigPickColor, which is connected to the picker's slot of the same name. If that slot
        // emitted the request again without a check, the two would call each other without end.
        // The rotate picker below is wired in the same circle.
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (item == G::eITEM_DISTORTION_GRID) {
        auto* grid = new CRawModuleGridControl(this, g, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
    } else if (item == G::eITEM_DISTORTION_ROTATE_PICKER) {
        auto* rotate = new CRawModuleRotatePicker(this, g, desc);
        connect(rotate, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(rotate, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(rotate, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, rotate, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);
        control = rotate;
    } else {
        // Items already served as slider, number box or check box end here too, so this is the
        // usual way out.
        return;
    }
    m_aCustomControls.append(control);
    // Only the item is marked; the create methods for the simple controls mark their value as
    // well.
    M::sSetItemAvailable(item);
    AddToGroup(control, g, spacer, pendingGap);
}

// The null result for an item without a slider descriptor is how CreateGroupItems finds out the
// kind. The slider is registered in the list and the tables here, but the caller has to place and
// connect it.
CRawModuleSlider* CRawModuleControls::CreateSlider(G::EItem item, int iGroupIdx)
{
    const CRawModuleValueContainer* container = valueContainer();
    const SRawModuleSliderDesc* desc = container ? container->m_Sliders.FindDesc(item) : nullptr;
    if (!desc)
        return nullptr;
    auto* s = new CRawModuleSlider(this, iGroupIdx, *desc);
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    s->SetStyleSheet(desc->strGradient);
    // Value and reset value stay at zero only until Update and SetResetValues bring in the
    // window's values.
    s->SetValueFloat(0.0f, true);
    s->SetResetValueFloat(0.0f);
    s->SetNeutralValueEnabled(true);
    // The neutral value is the default in relative form. MarkModifiedGroups asks each control
    // whether it stands on it.
    s->SetNeutralValueFloat(desc->GetDefaultRel());
    s->SetModifiedColor(changedColor());
    s->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_aSliders.append(s);
    M::sSetValueAvailable(desc->eValue);
    M::sSetItemAvailable(item);
    return s;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(G::EItem item, int iGroupIdx)
{
    const CRawModuleValueContainer* container = valueContainer();
    const SRawModuleSpinBoxDesc* desc = container ? container->m_SpinBoxes.FindDesc(item) : nullptr;
    if (!desc)
        return nullptr;
    auto* s = new CRawModuleSpinBox(this, iGroupIdx, *desc);
    s->setFixedWidth(40);
    // The added rules shrink both arrows to nothing, so the 40 pixels are left to the number.
    s->SetStyleSheet(desc->strStyleSheet
                     + QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { "
                                      "width: 0px; height: 0px; }"));
    s->SetValue(desc->iMin, true);
    s->SetNeutralValueEnabled(true);
    // The box works in whole display units, while the window holds a relative value;
    // OnControlUpdated and Update convert between the two.
    s->SetNeutralValue(desc->iDefault);
    s->SetModifiedColor(changedColor());
    s->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_aSpinBoxes.append(s);
    M::sSetValueAvailable(desc->eValue);
    M::sSetItemAvailable(item);
    return s;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(G::EItem item, int iGroupIdx)
{
    const CRawModuleValueContainer* container = valueContainer();
    const SRawModuleCheckBoxDesc* desc = container ? container->m_CheckBoxes.FindDesc(item) : nullptr;
    if (!desc)
        return nullptr;
    // A check box gets neither a start value nor a reset value here; Update sets its state.
    auto* c = new CRawModuleCheckBox(this, iGroupIdx, *desc);
    c->SetNeutralValueEnabled(true);
    c->SetNeutralValue(desc->bDefault);
    c->SetModifiedColor(changedColor());
    c->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_aCheckBoxes.append(c);
    M::sSetValueAvailable(desc->eValue);
    M::sSetItemAvailable(item);
    return c;
}

// Makes one button per box in the order of m_aGroupBoxes, which EnableGroupDefaultButtons needs to
// match them by index.
void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup* group : std::as_const(m_aGroupBoxes)) {
        auto* gap = new QWidget;
        gap->setFixedSize(0, GUI::AdjustHeight(20));
        group->AddWidget(gap, true, true);
        auto* row = new QHBoxLayout;
        group->InsertLayout(row, true);
        auto* mapper = new QSignalMapper(this);
        connect(mapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
        auto* button = new GUI::CPushButton(this);
        button->setFixedSize(30, 30);
        button->setFlat(true);
        button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
        button->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
        row->addWidget(button, 0, Qt::AlignLeft);
        m_aGroupDefaultButtons.append(button);
        group->AddWidgetToHideList(button);
        // The click signal says nothing about the group, so the mapper adds its number.
        // OnGroupDefaults compares that number with m_iGroupIdx of the controls.
        mapper->setMapping(button, group->m_iGroup);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
}

// ---- Panel: start state and activity ----

void CRawModuleControls::Init()
{
    m_bOpenModifiedGroups = false;
    // Makes the next Update run EnableGroup, which sets the visibility anew from the fresh tables.
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = -1;
    // The tables must be filled before ActivateControls copies them into the controls. They depend
    // on the picture size, so a series of another size needs a new Init.
    SetValuesActive();
    for (CRawModuleCustomControl* c : std::as_const(m_aCustomControls))
        c->Init();
    ActivateControls();
    for (CRawModuleGroup* group : std::as_const(m_aGroupBoxes))
        group->Collapse(false);
}

// A value without a minimum is usable even with no series loaded; one with a minimum is not.
bool CRawModuleControls::IsValueUsable(int iMinImageSize)
{
    if (iMinImageSize <= 0)
        return true;
    const CExposureSeries* series = g_pRawModule ? g_pRawModule->Series() : nullptr;
    if (!series)
        return false;
    // The shorter side decides: a picture of 6000 by 4000 meets a minimum of 4000 but not one of
    // 4500.
    return std::min(series->m_iWidth, series->m_iHeight) >= iMinImageSize;
}

void CRawModuleControls::SetValuesActive()
{
    // The loops below only switch entries on, so what was active for the previous picture has to
    // be cleared first.
    M::sDeactivateContent();
    auto activate = [](const auto& list) {
        for (const auto* control : list) {
            const auto& desc = control->m_Desc;
            if (!M::sIsItemAvailable(desc.eItem) || !IsValueUsable(desc.iMinImageSize))
                continue;
            M::sSetItemActive(desc.eItem);
            // One usable control is enough to make its group active; a group with none is hidden
            // by EnableGroup.
            M::sSetGroupActive(control->m_iGroupIdx);
            desc.SetValueActive();
        }
    };
    activate(m_aSliders);
    activate(m_aSpinBoxes);
    activate(m_aCheckBoxes);
    activate(m_aCustomControls);
    M::sDBG_ContentStatus();
}

void CRawModuleControls::ActivateControls()
{
    auto activate = [](const auto& list) {
        // This flag alone shows or hides nothing; it takes effect in the next setVisible call of
        // the control.
        for (auto* control : list)
            control->m_bActive = M::sIsItemActive(control->m_Desc.eItem);
    };
    activate(m_aSliders);
    activate(m_aSpinBoxes);
    activate(m_aCheckBoxes);
    activate(m_aCustomControls);
    std::cout << "CRawModuleControls::EnableControls() -> Number of control spacers: " << m_aControlSpacers.size()
              << std::endl;
    // Spacers come after the four lists because SetActive reads m_bActive of the controls.
    for (CRawModuleControlSpacer* spacer : std::as_const(m_aControlSpacers))
        spacer->SetActive();
}

// ---- Panel: lookups ----

namespace
{
// Returns the first match as a plain QWidget, so that lists of different control classes share one
// result type.
template<typename List, typename Match>
QWidget* findIn(const List& list, const Match& match)
{
    for (auto* control : list)
        if (match(*control))
            return control;
    return nullptr;
}
} // namespace

// The order of the lists matters if an item has several controls: the slider is found before the
// number box, then the check box, then the composite.
QWidget* CRawModuleControls::FindControlPrivate(G::EItem item) const
{
    auto match = [item](const auto& c) { return c.m_Desc.eItem == item; };
    if (QWidget* w = findIn(m_aSliders, match))
        return w;
    if (QWidget* w = findIn(m_aSpinBoxes, match))
        return w;
    if (QWidget* w = findIn(m_aCheckBoxes, match))
        return w;
    return findIn(m_aCustomControls, match);
}

// Ids are unique, so the order of the lists does not matter here. The id of a spacer gives null,
// since spacers are not searched.
QWidget* CRawModuleControls::FindControlPrivate(int iId) const
{
    auto match = [iId](const auto& c) { return c.m_iId == iId; };
    if (QWidget* w = findIn(m_aSliders, match))
        return w;
    if (QWidget* w = findIn(m_aSpinBoxes, match))
        return w;
    if (QWidget* w = findIn(m_aCheckBoxes, match))
        return w;
    return findIn(m_aCustomControls, match);
}

CRawModuleControlBase* CRawModuleControls::FindControlBase(G::EItem item) const
{
    // QWidget and CRawModuleControlBase are unrelated bases of the control, so only a dynamic cast
    // gets from one to the other. Null stays null.
    return dynamic_cast<CRawModuleControlBase*>(FindControlPrivate(item));
}

CRawModuleControlBase* CRawModuleControls::FindControlBase(int iId) const
{
    return dynamic_cast<CRawModuleControlBase*>(FindControlPrivate(iId));
}

// Gives -1 for an unknown number, and so also for the selection -1, which EnableGroup takes as "no
// single group".
int CRawModuleControls::GetGroupIdx(int iGroup) const
{
    for (int i = 0; i < m_aGroupBoxes.size(); ++i)
        if (m_aGroupBoxes[i]->m_iGroup == iGroup)
            return i;
    return -1;
}

bool CRawModuleControls::IsGroupModified(int iGroup) const
{
    const int i = GetGroupIdx(iGroup);
    // Reads the mark left by the last MarkModifiedGroups. Before the first one the property does
    // not exist and reads as false.
    return i >= 0 && m_aGroupBoxes[i]->property("rawModified").toBool();
}

// ---- Panel: values ----

bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat value, float f)
{
    // The result tells whether the stored value really changed. OnControlUpdated asks for a new
    // calculation only on true.
    if (!g_pRawModule || Helper::MathIsEqualFlt(g_pRawModule->m_Data.GetValue(value), f))
        return false;
    g_pRawModule->m_Data.SetValue(value, f);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool value, bool b)
{
    if (!g_pRawModule || g_pRawModule->m_Data.GetValue(value) == b)
        return false;
    g_pRawModule->m_Data.SetValue(value, b);
    return true;
}

// Is not told which control changed, so it compares every control with the stored values and
// writes those that differ.
void CRawModuleControls::OnControlUpdated()
{
    std::cout << "CRawModuleControls::OnControlUpdated" << std::endl;
    // Once a control has written its item, other controls of that item are skipped, as they still
    // show the old value. Say a slider and a number box share an item stored as 0.5 and the slider
    // moves to 0.3: the slider writes 0.3, and without this list the box would write 0.5 straight
    // back.
    QList<G::EItem> handled;
    bool changed = false;
    for (CRawModuleSlider* s : std::as_const(m_aSliders)) {
        if (handled.contains(s->m_Desc.eItem))
            continue;
        if (SetValue(s->m_Desc.eValue, s->GetValueFloat())) {
            handled.append(s->m_Desc.eItem);
            changed = true;
        }
    }
    for (CRawModuleSpinBox* s : std::as_const(m_aSpinBoxes)) {
        if (handled.contains(s->m_Desc.eItem))
            continue;
        // Turns the whole number into its relative place in the range: 50 in a range of 0 to 200
        // becomes 0.25, and Update turns 0.25 back into 50.
        if (SetValue(s->m_Desc.eValue, Helper::MathPos<int>(s->m_Desc.iMin, s->m_Desc.iMax, s->GetValue()))) {
            handled.append(s->m_Desc.eItem);
            changed = true;
        }
    }
    for (CRawModuleCheckBox* c : std::as_const(m_aCheckBoxes)) {
        if (handled.contains(c->m_Desc.eItem))
            continue;
        if (SetValue(c->m_Desc.eValue, c->GetValue())) {
            handled.append(c->m_Desc.eItem);
            changed = true;
        }
    }
    // One request covers all changes. The controls flag is included so that other controls of the
    // same item follow.
    if (changed)
        emit SigUpdate(CRawModule::eUPDATE_IMAGE | CRawModule::eUPDATE_EXPOSURES | CRawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::Update(bool bUpdate)
{
    // A hidden panel takes over nothing, so it needs another Update once it is visible.
    if (!isVisible() || !bUpdate || !g_pRawModule)
        return;
    const SRawModuleData& data = g_pRawModule->m_Data;
    for (CRawModuleSlider* s : std::as_const(m_aSliders))
        s->SetValueFloat(data.GetValue(s->m_Desc.eValue), true);
    for (CRawModuleSpinBox* s : std::as_const(m_aSpinBoxes))
        s->SetValue(Helper::MathLerp<int>(s->m_Desc.iMin, s->m_Desc.iMax, data.GetValue(s->m_Desc.eValue)), true);
    for (CRawModuleCheckBox* c : std::as_const(m_aCheckBoxes))
        c->SetValue(data.GetValue(c->m_Desc.eValue), true);
    for (CRawModuleCustomControl* c : std::as_const(m_aCustomControls))
        c->Update();
    EnableGroup();
    // Runs after the values are set, because it judges by the controls, and before the next two
    // calls, which both read its marks.
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

void CRawModuleControls::EnableGroup()
{
    // Ordinary refreshes leave the visibility alone; only a new selection or Init changes it.
    if (!m_bGroupSelectionChanged)
        return;
    const int selected = GetGroupIdx(m_iSelectedGroup);
    for (int i = 0; i < m_aGroupBoxes.size(); ++i) {
        CRawModuleGroup* group = m_aGroupBoxes[i];
        const bool active = M::sIsGroupActive(group->m_iGroup);
        if (selected >= 0) {
            m_aGroupGaps[i]->setVisible(false);
            // A selected group without a usable control stays hidden, which leaves the panel
            // empty.
            group->setVisible(i == selected && active);
            // A group shown alone cannot be collapsed.
            group->EnableCollapse(false);
        } else {
            m_aGroupGaps[i]->setVisible(active);
            group->setVisible(active);
            group->EnableCollapse(active);
        }
    }
    m_bGroupSelectionChanged = false;
}

void CRawModuleControls::MarkModifiedGroups()
{
    QList<bool> modified(m_aGroupBoxes.size(), false);
    auto mark = [&modified](const auto& list) {
        // Composite controls are not asked, and inactive controls count like active ones.
        for (const auto* control : list)
            if (!control->HasNeutralValue() && Helper::MathIsIndexValid(control->m_iGroupIdx, modified.size()))
                modified[control->m_iGroupIdx] = true;
    };
    mark(m_aSliders);
    mark(m_aSpinBoxes);
    mark(m_aCheckBoxes);
    for (int i = 0; i < m_aGroupBoxes.size(); ++i) {
        m_aGroupBoxes[i]->SetModified(modified[i]);
        // The collapsible keeps its mark to itself; the panel answers from
        // this copy.
        m_aGroupBoxes[i]->setProperty("rawModified", modified[i]);
    }
}

void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups)
        return;
    for (CRawModuleGroup* group : std::as_const(m_aGroupBoxes))
        group->Collapse(IsGroupModified(group->m_iGroup));
    // Works once per request, so later refreshes do not undo what the user opens or closes by
    // hand.
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    if (m_aGroupDefaultButtons.isEmpty() || m_aGroupDefaultButtons.size() != m_aGroupBoxes.size())
        return;
    for (int i = 0; i < m_aGroupDefaultButtons.size(); ++i) {
        // Qt moves the focus on to another widget when the focused one is disabled, so the button
        // gives it up first.
        m_aGroupDefaultButtons[i]->clearFocus();
        m_aGroupDefaultButtons[i]->setEnabled(IsGroupModified(m_aGroupBoxes[i]->m_iGroup));
    }
}

// ---- Panel: groups and defaults ----

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // A number outside 0 to 9 means all groups. The limit matches the ten groups and appears again
    // in OnGroupDefaults and IsGridEnabled, so all three must change together with the group
    // count.
    if (!m_aGroupBoxes.isEmpty() && (iSelectedGroup < 0 || iSelectedGroup > 9))
        m_bOpenModifiedGroups = true;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    // Only the view changes, so neither preview nor thumbnails are requested. The groups
    // themselves switch in the next Update.
    emit SigUpdate(CRawModule::eUPDATE_CONTROLS);
}

void CRawModuleControls::OnCollapseGroup()
{
    const bool drawn = g_pRawModule && g_pRawModule->m_pImage && g_pRawModule->m_pImage->m_bGridDrawn;
    // The grid depends on its group being open, so a collapse matters only if the wanted state
    // differs from the one the preview has drawn.
    if (IsGridEnabled() != drawn) {
        std::cout << "CRawModuleControls::OnCollapseGroup -> Redraw grid." << std::endl;
        emit SigUpdate(0);
    }
}

void CRawModuleControls::SetUpDefaultData()
{
    if (const CRawModuleValueContainer* container = valueContainer()) {
        const SRawModuleData defaults = container->DefaultData();
        m_DefaultData.CopySettings(defaults);
    }
}

// Makes the window's present values the point a control resets to, as opposed to the neutral
// value, which is the default. Check boxes have no reset value.
void CRawModuleControls::SetResetValues()
{
    if (!g_pRawModule)
        return;
    const SRawModuleData& data = g_pRawModule->m_Data;
    for (CRawModuleSlider* s : std::as_const(m_aSliders))
        s->SetResetValueFloat(data.GetValue(s->m_Desc.eValue));
    for (CRawModuleSpinBox* s : std::as_const(m_aSpinBoxes))
        s->SetResetValue(Helper::MathLerp<int>(s->m_Desc.iMin, s->m_Desc.iMax, data.GetValue(s->m_Desc.eValue)));
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    std::cout << "CRawModuleControls::OnGroupDefaults: " << iGroup << std::endl;
    if (iGroup < 0 || iGroup > 9 || !g_pRawModule)
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // Defaults go straight into the window's data, bypassing the controls, which follow with the
    // requested update. Composite controls keep their own state.
    SRawModuleData& data = g_pRawModule->m_Data;
    for (CRawModuleSlider* s : std::as_const(m_aSliders))
        if (s->m_iGroupIdx == iGroup)
            data.SetValue(s->m_Desc.eValue, m_DefaultData.GetValue(s->m_Desc.eValue));
    for (CRawModuleSpinBox* s : std::as_const(m_aSpinBoxes))
        if (s->m_iGroupIdx == iGroup)
            data.SetValue(s->m_Desc.eValue, m_DefaultData.GetValue(s->m_Desc.eValue));
    for (CRawModuleCheckBox* c : std::as_const(m_aCheckBoxes))
        if (c->m_iGroupIdx == iGroup)
            data.SetValue(c->m_Desc.eValue, m_DefaultData.GetValue(c->m_Desc.eValue));
    // Reads m_Data, so the defaults must already be in it.
    SetResetValues();
    emit SigUpdate(CRawModule::eUPDATE_IMAGE | CRawModule::eUPDATE_EXPOSURES | CRawModule::eUPDATE_CONTROLS);
}

// ---- Panel: picking ----

void CRawModuleControls::OnPickColor(bool bState)
{
    // Escape belongs to the panel exactly as long as the pick state is on.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

// Hands a picked colour to the colour field, which CreateCustomItem connected to SigSetColor.
void CRawModuleControls::OnSetColor(QColor colour) { emit SigSetColor(colour); }
void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }
void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRawModuleControls::OnAbort()
{
    const CRawModuleImage* image = g_pRawModule ? g_pRawModule->m_pImage : nullptr;
    if (!image)
        return;
    // The mode of the preview tells which of the two picks is running; in any other mode Escape
    // does nothing.
    if (image->m_eMode == CRawModuleImage::eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (image->m_eMode == CRawModuleImage::eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

// ---- Panel: getters of the composite controls ----

bool CRawModuleControls::IsGridEnabled() const
{
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(FindControlPrivate(G::eITEM_DISTORTION_GRID));
    if (!grid || !grid->m_bEnable)
        return false;
    // With a single group selected the grid needs that group to be its own; with all groups shown,
    // its group has to be open.
    if (m_iSelectedGroup >= 0 && m_iSelectedGroup <= 9)
        return m_iSelectedGroup == grid->m_iGroupIdx;
    if (!Helper::MathIsIndexValid(grid->m_iGroupIdx, static_cast<int>(m_aGroupBoxes.size())))
        return false;
    return m_aGroupBoxes[grid->m_iGroupIdx]->IsOpened();
}

float CRawModuleControls::GetGridSizeRel() const
{
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(FindControlPrivate(G::eITEM_DISTORTION_GRID));
    // Zero stands for "no grid control", for instance when the group data does not list the item.
    return grid ? grid->m_fSizeRel : 0.0f;
}

float CRawModuleControls::GetGridOpacityRel() const
{
    const auto* grid = dynamic_cast<const CRawModuleGridControl*>(FindControlPrivate(G::eITEM_DISTORTION_GRID));
    return grid ? grid->m_fOpacityRel : 0.0f;
}

int CRawModuleControls::GetRotateLineThickness() const
{
    const auto* r = dynamic_cast<const CRawModuleRotatePicker*>(FindControlPrivate(G::eITEM_DISTORTION_ROTATE_PICKER));
    // Without a picker the result equals the field's own start value, here and in
    // IsRotateValidSpanEnabled.
    return r ? r->m_iRotateLineThickness : 1;
}

bool CRawModuleControls::IsRotateValidSpanEnabled() const
{
    const auto* r = dynamic_cast<const CRawModuleRotatePicker*>(FindControlPrivate(G::eITEM_DISTORTION_ROTATE_PICKER));
    return r ? r->m_bRotateValidSpanEnable : true;
}
