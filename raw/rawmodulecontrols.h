// The value controls of the RAW adjust window: ten collapsible groups with
// one control per descriptor (sliders, number boxes, check boxes) and three
// composite controls (the white-balance colour field, the guide grid and
// the horizon picker). Every change goes into the window's values and asks
// for a full update; a refresh reads the values back silently. Controls
// whose item is not usable for the current picture stay hidden.
#pragma once

#include "GUI_CheckBox.h"
#include "GUI_PushButton.h"
#include "GUI_ScrollArea.h"
#include "GUI_Slider.h"
#include "GUI_SpinBoxExt.h"
#include "hdrcollapsible.h"
#include "rawmoduledesc.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <iostream>

class CRawModuleControls;
class QBoxLayout;
class QLabel;
class QPixmap;
class QShortcut;

// What controls of every widget kind have in common. It is no QObject, so it can stand beside any
// widget class as a second base.
class CRawModuleControlBase
{
public:
    virtual ~CRawModuleControlBase() = default;
    // Meant to run once, from the constructor of CRawModuleControl. A second call would hand out a
    // new id, and a spacer that had stored the old one would no longer find the control.
    void Construct(int iGroupIdx, bool bActive)
    {
        m_iId = g_iId++;
        m_iGroupIdx = iGroupIdx;
        m_bActive = bActive;
    }
    // Whether the control may be shown at all for the current picture; set by ActivateControls.
    bool m_bActive = false;
    int m_iId = -1;
    // Position of the group in m_aGroupBoxes.
    int m_iGroupIdx = -1;
    static int g_iId;
};

// Joins a widget class with the common base and a descriptor. Qt's moc cannot handle class
// templates, so Q_OBJECT stands in the concrete classes derived from it.
template<typename W, typename Desc>
class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    // The group and the descriptor come first; all further arguments go unchanged to the
    // constructor of the widget.
    template<typename... Args>
    CRawModuleControl(int iGroupIdx, const Desc& desc, Args&&... args)
        : W(std::forward<Args>(args)...)
        , m_Desc(desc)
    {
        // Starts inactive, so a control cannot appear before the panel has checked whether it is
        // usable.
        Construct(iGroupIdx, false);
    }
    // Qt's show() ends up here as well, so a group that shows its content cannot bring up an
    // inactive control. Requests to hide always pass.
    void setVisible(bool visible) override
    {
        if (visible && !m_bActive) {
            std::cout << "CRawModuleControl::setVisible() -> Hide control " << m_iId << " since it's not active."
                      << std::endl;
            W::setVisible(false);
            return;
        }
        W::setVisible(visible);
    }
    // A copy, so the control does not depend on the container that supplied the descriptor.
    Desc m_Desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget* parent, int iGroupIdx, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget* parent, int iGroupIdx, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget* parent, int iGroupIdx, const SRawModuleCheckBoxDesc& desc);
};

// Base of the controls made up of several widgets. Unlike the simple ones they take part in Init
// and Update through methods of their own.
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget* parent, int iGroupIdx, const SRawModuleCustomControlDesc& desc)
        : CRawModuleControl(iGroupIdx, desc, parent)
    {
    }
    // Called by the panel's Init after the tables are filled but before m_bActive is set, so it
    // must not rely on that flag.
    virtual void Init() = 0;
    // Called on each refresh of a visible panel, after the sliders, number boxes and check boxes
    // have their values.
    virtual void Update() = 0;
};

// A vertical gap that knows the controls placed after it, up to the next gap of the group, so that
// its own visibility can depend on them.
class CRawModuleControlSpacer : public CRawModuleControl<QWidget, SRawModuleSpacerDesc>
{
    Q_OBJECT
public:
    CRawModuleControlSpacer(CRawModuleControls* controls, int iGroupIdx, const SRawModuleSpacerDesc& desc);
    void AddControl(int iId) { m_aControlIds.append(iId); }
    void SetActive();
    // Ids instead of pointers; SetActive looks them up each time and skips one that is not found.
    QList<int> m_aControlIds;
    CRawModuleControls* m_pControls;
};

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent)
        : HDRCollapsible(parent)
    {
    }
    // The number used for selection and reset; -1 until CreateGroups sets it.
    int m_iGroup = -1;
};

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent)
        : GUI::CPushButton(parent)
    {
    }
    int m_iGroup = -1;
};

// ---- Composite controls ----

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* controls, int iGroupIdx, const SRawModuleCustomControlDesc& desc);
    ~CRawModuleColorPicker() override;
    void Init() override {}
    void Update() override;
    void SetColorField(const QColor& colour, bool bForce);

    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pColorLabel = nullptr;
    // A QPixmap is no QObject, so no widget parent deletes it.
    QPixmap* m_pColorPixmap = nullptr;
    QColor m_Color;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor colour);
    void OnResetColor();

private:
    GUI::CSpinBoxExt* Box(CRawModuleGroupData::EItem item) const;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    static const bool bDEFAULT_ENABLE;
    static const float fDEFAULT_SIZE_REL;
    static const float fDEFAULT_OPACITY_REL;

    CRawModuleGridControl(CRawModuleControls* controls, int iGroupIdx, const SRawModuleCustomControlDesc& desc);
    void Init() override;
    void Update() override;

    // Only the state of the switch; whether the grid is shown also depends on its group, see
    // IsGridEnabled.
    bool m_bEnable = false;
    float m_fSizeRel = 0.5f;
    float m_fOpacityRel = 0.5f;
    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    static const bool bDEFAULT_ROTATE_VALID_SPAN_ENABLE;

    CRawModuleRotatePicker(CRawModuleControls* controls, int iGroupIdx, const SRawModuleCustomControlDesc& desc);
    void Init() override;
    void Update() override;

    // The panel's getters return this value and a thickness of 1 when there is no picker.
    bool m_bRotateValidSpanEnable = true;
    int m_iRotateLineThickness = 1;
    CRawModuleControls* m_pControls;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pValidSpanButton = nullptr;

signals:
    void SigUpdate(quint32 flags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);
};

// ---- The panel ----

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleControls(QWidget* parent);

    // Can be called again: it recomputes what is usable, drops the selection and sets all groups
    // back.
    void Init();
    // Does nothing when bUpdate is false or the panel is hidden.
    void Update(bool bUpdate);
    void SetResetValues();
    // Takes effect once, at the next Update that gets through.
    void SetOpenModifiedGroups(bool open) { m_bOpenModifiedGroups = open; }

    // These three return null when the item has no descriptor of that kind. The panel is the
    // parent of the new widget, so it must not be deleted elsewhere.
    CRawModuleSlider* CreateSlider(CRawModuleGroupData::EItem item, int iGroupIdx);
    CRawModuleSpinBox* CreateSpinBox(CRawModuleGroupData::EItem item, int iGroupIdx);
    CRawModuleCheckBox* CreateCheckBox(CRawModuleGroupData::EItem item, int iGroupIdx);

    // The control's widget as its concrete class; null when none.
    QWidget* FindControlPrivate(CRawModuleGroupData::EItem item) const;
    QWidget* FindControlPrivate(int iId) const;
    CRawModuleControlBase* FindControlBase(CRawModuleGroupData::EItem item) const;
    CRawModuleControlBase* FindControlBase(int iId) const;

    // Turns a group number into a position in m_aGroupBoxes, or -1.
    int GetGroupIdx(int iGroup) const;
    bool IsGroupModified(int iGroup) const;
    // Both return true only if the stored value changed.
    bool SetValue(SRawModuleData::EValueFloat value, float f);
    bool SetValue(SRawModuleData::EValueBool value, bool b);
    static bool IsValueUsable(int iMinImageSize);

    bool IsGridEnabled() const;
    float GetGridSizeRel() const;
    float GetGridOpacityRel() const;
    int GetRotateLineThickness() const;
    bool IsRotateValidSpanEnabled() const;

    bool m_bOpenModifiedGroups = false;
    // Starts as true so that the first Update sets the visibility of the groups.
    bool m_bGroupSelectionChanged = true;
    // Group number, or -1 for all groups.
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    // The values OnGroupDefaults writes back; taken from the value container at construction.
    SRawModuleData m_DefaultData;
    // The lists only refer to the controls, whose lifetime follows their widget parent. They are
    // filled during construction and then keep their order.
    QList<CRawModuleSlider*> m_aSliders;
    QList<CRawModuleSpinBox*> m_aSpinBoxes;
    QList<CRawModuleCheckBox*> m_aCheckBoxes;
    QList<CRawModuleCustomControl*> m_aCustomControls;
    QList<CRawModuleGroup*> m_aGroupBoxes;
    // Runs parallel to m_aGroupBoxes; on a different length the buttons are left as they are.
    QList<GUI::CPushButton*> m_aGroupDefaultButtons;
    // Also parallel to m_aGroupBoxes: gap i lies above box i and is shown and hidden along with
    // it.
    QList<QWidget*> m_aGroupGaps;
    QList<CRawModuleControlSpacer*> m_aControlSpacers;

signals:
    // Carries CRawModule::EUpdate flags. Zero is a valid request too: OnCollapseGroup sends it
    // when only the grid has to be redrawn.
    void SigUpdate(quint32 uiUpdateFlags);
    // True starts a pick and false ends it; OnAbort sends false as well.
    void SigPickColor(bool bState);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor colour);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnAbort();

private:
    void SetUpDefaultData();
    void CreateGroups(QBoxLayout* layout);
    void CreateGroupItems();
    void CreateGroupDefaultButtons();
    // Fills the shared tables that ActivateControls then copies into the controls, so the two
    // belong together in this order.
    void SetValuesActive();
    void ActivateControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();
    // The body is in the source file, so the template can only be used there.
    template<typename Control>
    void AddToGroup(Control* control, int g, CRawModuleControlSpacer*& spacer, int& pendingGap);
    void CreateCustomItem(CRawModuleGroupData::EItem item, int g, CRawModuleControlSpacer*& spacer, int& pendingGap);
};

// The rich-text form of every tooltip of the RAW adjust window.
QString RawModuleToolTip(const QString& text);
