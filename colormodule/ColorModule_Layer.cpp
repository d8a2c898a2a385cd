/*
 * Builds and drives one layer of the colour replacement: a header row that stays visible, plus a
 * tool area and a parameter area shown while the layer is open. Control and data are coupled in a
 * loop: a handler reads its control, writes the value into m_LayerData and emits SigUpdate with a
 * set of flags, while Update and UpdateControls carry m_LayerData back into the controls. Opening
 * a layer or starting a pick first goes through the layer list, which is asked to end what other
 * layers have going. Settings are stored in a group derived from the layer's index, so a layer
 * without an index neither saves nor loads.
 */
#include "ColorModule_Layer.h"

#include "ColorModule.h"
#include "ColorModule_BaseControls.h"
#include "ColorModule_Controls.h"
#include "ColorModule_LayerList.h"

#include "GUI_AppServices.h"
#include "GUI_CheckBox.h"
#include "GUI_ColorElement.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "Helper_Math.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace ColorModule {

// Width and height of both colour fields in the header; CreateHeaderControls casts them to int for
// QSize.
const float CColorLayer::fCOLOR_FIELD_WIDTH = 45.0f;
const float CColorLayer::fCOLOR_FIELD_HIGHT = 24.0f;

namespace {

// Bit sets sent with SigUpdate. kFlagsEdit is the widest: 0x73 is kFlagsOpen (0x33) plus kFlagMask
// (0x40). Without 0x10 it becomes kFlagsPick (0x63), without 0x10 and 0x40 kFlagsClose (0x23).
// kFlagRepaint (0x04) is contained in none of the others. The names do not limit the use:
// destination edits send kFlagsPick too, and OnDstHeadline sends kFlagsClose.
constexpr unsigned int kFlagsEdit = 0x73;
constexpr unsigned int kFlagsPick = 0x63;
constexpr unsigned int kFlagsClose = 0x23;
constexpr unsigned int kFlagsOpen = 0x33;
constexpr unsigned int kFlagMask = 0x40;
constexpr unsigned int kFlagRepaint = 0x04;
// Shared by the header, tool and parameter areas so their edges line up. The widest fixed controls
// inside take 413, which leaves 26 for the margins.
constexpr int kAreaWidth = 439;

// Makes the square buttons of all areas; the caller adds the button to a layout and connects it. A
// button that is not checkable never emits toggled, so callers connect toggled only where they
// pass true for toggle, and pressed or clicked otherwise.
GUI::CPushButton* makeButton(QWidget* parent, bool passWheel, int size, const QString& icon, const QString& tip,
                             bool toggle)
{
    auto* b = new GUI::CPushButton(parent, passWheel);
    b->setFixedSize(size, size);
    // The open button and the mask button pass an empty name, because their icon depends on state
    // and is set in UpdateControls.
    if (!icon.isEmpty())
        b->setIcon(ThemeIcon(icon));
    b->setToolTip(ToolTip(tip));
    b->setCheckable(toggle);
    return b;
}

// Used both to draw the layer number and to measure the width reserved for it, so the two must go
// on sharing this font.
QFont labelFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    return f;
}

// The text must hold %1, %2 and %3. Each arg() call fills the lowest marker still left, so the
// chain puts red into %1, green into %2 and blue into %3.
QString colourTip(const QString& text, const QColor& c)
{
    return QStringLiteral("<H3><p>") + QStringLiteral("<p style='white-space:pre'>")
        + text.arg(c.red()).arg(c.green()).arg(c.blue()) + QStringLiteral("</p></H3><p></p>");
}

// Common part of the saturation and value contrast sliders, which differ only in title, gradient
// stops and tooltip. Both run from -100 to 100 and start at 0; the width equals that of the
// softness slider.
GUI::CSlider* makeContrastSlider(QWidget* parent, const QString& title, const QString& stops, const QString& tip)
{
    auto* s = new GUI::CSlider(parent, title, QString(), QString(), QStringLiteral("%"), -100, 100, 0);
    s->SetStyleSheet(stops);
    s->setFixedWidth(413);
    s->SetResetValueFloat(0.5f);
    s->SetSmoothUpdate(false);
    s->setToolTip(ToolTip(tip));
    return s;
}

} // namespace

// The style sheet set in showEvent selects by this object name, so both strings must change
// together. Selecting by name also keeps the rule off the controls placed inside the area.
CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

// The sheet is put together on each show instead of once in the constructor, so the style codes
// are resolved anew whenever the area appears.
void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event)
{
    setStyleSheet(
        GUI::ReplaceStyleSheetCodes(QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }")));
    QWidget::showEvent(event);
}

CColorLayer::CColorLayer(CColorControls* list) : QWidget(list), m_pLayerList(list)
{
    // Maximum makes the size hint the upper limit of the height, so a closed layer takes just its
    // header's height instead of stretching into free space.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Has to run before Reset, which writes to the two colour fields created here.
    CreateControls(layout);
    Reset();
}

// The colour image was handed this layer as its second argument. Deleting it here ends it while
// the layer's members still exist; left to the QWidget destructor, it would go only after they are
// gone. A deleted QObject removes itself from its parent, so the parameter area does not delete it
// again.
CColorLayer::~CColorLayer()
{
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

void CColorLayer::CreateControls(QBoxLayout* layout)
{
    CreateHeaderControls(layout);
    CreateMainControls(layout);
}

void CColorLayer::CreateHeaderControls(QBoxLayout* layout)
{
    m_pHeaderArea = new CNestedAreaBaseWidget(this);
    m_pHeaderArea->setFixedWidth(kAreaWidth);
    auto* row = new QHBoxLayout(m_pHeaderArea);
    row->setSpacing(0);
    layout->addWidget(m_pHeaderArea, 0, Qt::AlignLeft);
    QWidget* a = m_pHeaderArea;

    m_pOpenButton = makeButton(a, true, 30, QString(), tr("tooltip Zarod Adjust Window Open Layer"), true);
    row->addWidget(m_pOpenButton);
    // toggled also fires when code changes the check state, not just on a click. OnOpen and the
    // two pick handlers therefore compare the new state with their own flag and return when
    // nothing changed.
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    row->addSpacing(17);

    m_pNumberLabel = new QLabel(a);
    m_pNumberLabel->setFont(labelFont());
    // Index 99 yields "100.", so space for three digits is reserved and the controls to the right
    // keep their place whatever the layer's number is.
    m_pNumberLabel->setFixedWidth(QFontMetrics(labelFont()).horizontalAdvance(LayerName(99)));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    row->addWidget(m_pNumberLabel);
    row->addSpacing(17);

    m_pActiveCheckBox = new GUI::CCheckBox(a);
    m_pActiveCheckBox->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Layer Active")));
    row->addWidget(m_pActiveCheckBox);
    connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    row->addStretch();

    m_pPickSrcButton = makeButton(a, true, 30, QStringLiteral("CM_PickFromImage"),
                                  tr("tooltip Zarod Adjust Window Pick Source Zarod"), true);
    row->addWidget(m_pPickSrcButton);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    row->addSpacing(9);
    const QSize field(static_cast<int>(fCOLOR_FIELD_WIDTH), static_cast<int>(fCOLOR_FIELD_HIGHT));
    m_pSrcColorField = new GUI::CColorElement(GUI::CColorElement::eNone, field, a);
    row->addWidget(m_pSrcColorField);
    row->addSpacing(9);
    auto* arrow = new QLabel(a);
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(ThemeIcon(QStringLiteral("CM_Arrow")).pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(9);
    m_pDstColorField = new GUI::CColorElement(GUI::CColorElement::eNone, field, a);
    row->addWidget(m_pDstColorField);
    row->addSpacing(9);
    m_pPickDstButton = makeButton(a, true, 30, QStringLiteral("CM_PickColor"),
                                  tr("tooltip Zarod Adjust Window Pick Destination Zarod"), true);
    row->addWidget(m_pPickDstButton);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    row->addStretch();

    m_pRemoveButton = makeButton(a, false, 30, QStringLiteral("CM_DeleteLayer"),
                                 tr("tooltip Zarod Adjust Window Remove Layer"), false);
    row->addWidget(m_pRemoveButton);
    // clicked fires on release over the button, so a press can still be withdrawn by moving off
    // it. The copy, paste, save and reset buttons react to pressed, that is, as soon as the mouse
    // goes down.
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    row->addSpacing(15);

    auto* arrows = new QVBoxLayout();
    arrows->setSpacing(14);
    arrows->addStretch();
    m_pMoveUpButton = makeButton(a, false, 14, QStringLiteral("CM_LayerMoveUp"),
                                 tr("tooltip Zarod Adjust Window Move Layer Up"), false);
    arrows->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    m_pMoveDownButton = makeButton(a, false, 14, QStringLiteral("CM_LayerMoveDown"),
                                   tr("tooltip Zarod Adjust Window Move Layer Down"), false);
    arrows->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    arrows->addStretch();
    row->addLayout(arrows);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
}

void CColorLayer::CreateMainControls(QBoxLayout* layout)
{
    m_pToolArea = new CNestedAreaBaseWidget(this);
    m_pToolArea->setFixedWidth(kAreaWidth);
    auto* tools = new QHBoxLayout(m_pToolArea);
    // Keeps the left and right margins given by the style and drops only the vertical ones, so the
    // tool row sits close between header and parameters.
    const QMargins tm = tools->contentsMargins();
    tools->setContentsMargins(tm.left(), 0, tm.right(), 0);
    layout->addWidget(m_pToolArea, 0, Qt::AlignLeft);
    QWidget* t = m_pToolArea;
    m_pInvertButton = makeButton(t, true, 34, QStringLiteral("CM_Invert"),
                                 tr("tooltip Zarod Adjust Window Invert Source Zarod"), true);
    tools->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    tools->addStretch();
    m_pCopyButton = makeButton(t, true, 34, QStringLiteral("CM_Copy"),
                               tr("tooltip Zarod Adjust Window Copy Layer Data"), false);
    tools->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    m_pPasteButton = makeButton(t, true, 34, QStringLiteral("CM_Paste"),
                                tr("tooltip Zarod Adjust Window Paste Layer Data"), false);
    tools->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    tools->addStretch();
    m_pShowMaskButton =
        makeButton(t, true, 34, QString(), tr("tooltip Zarod Adjust Window Show Modified Mask"), true);
    tools->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    m_pSaveMaskButton = makeButton(t, true, 34, QStringLiteral("CM_SaveMask"),
                                   tr("tooltip Zarod Adjust Window Save Modified Mask"), false);
    tools->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);

    // Separate from the tool area because the two are enabled differently: UpdateControls disables
    // this whole area for an inactive layer, while the tool area stays enabled and its buttons are
    // switched one by one.
    m_pParamArea = new CNestedAreaBaseWidget(this);
    m_pParamArea->setFixedWidth(kAreaWidth);
    auto* params = new QVBoxLayout(m_pParamArea);
    layout->addWidget(m_pParamArea, 0, Qt::AlignLeft);
    QWidget* p = m_pParamArea;
    params->addSpacing(10);
    auto* title = new QLabel(tr("Parameterbereich"), p);
    title->setFont(labelFont());
    title->setAlignment(Qt::AlignCenter);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    title->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Parameters Area")));
    params->addWidget(title);
    params->addSpacing(2);
    m_pColorImage = new CColorImage(p, this);
    m_pColorImage->setFixedSize(412, 412);
    params->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    params->addSpacing(10);

    m_pSrcHeadline = new CHeadlineButton(p);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Show Source Base Parameters")));
    params->addWidget(m_pSrcHeadline);
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    m_pSrcControls = new CColorBaseControls(CColorBaseControls::eSRC, p);
    params->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    // These signals are connected to handlers without arguments: each handler reads its value back
    // from m_pSrcControls and then rewrites the layer data.
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    params->addSpacing(10);

    // Works in whole percent from 0 to 100, whereas OnSrcSoftness and UpdateControls exchange the
    // value with the layer data as a float.
    m_pSoftnessSlider = new GUI::CSlider(p, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), QStringLiteral("%"),
                                         0, 100, 0);
    m_pSoftnessSlider->SetStyleSheet(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"));
    m_pSoftnessSlider->setFixedWidth(413);
    m_pSoftnessSlider->SetResetValueFloat(0.5f);
    m_pSoftnessSlider->SetSmoothUpdate(false);
    m_pSoftnessSlider->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Source Softness")));
    params->addWidget(m_pSoftnessSlider, 0, Qt::AlignHCenter);
    connect(m_pSoftnessSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    params->addSpacing(15);

    m_pDstHeadline = new CHeadlineButton(p);
    m_pDstHeadline->setIcon(ThemeIcon(QStringLiteral("CM_DestParamCopy")));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Copy Source Parameters To Destination")));
    params->addWidget(m_pDstHeadline);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    m_pDstControls = new CColorBaseControls(CColorBaseControls::eDST, p);
    params->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    params->addSpacing(15);

    m_pSatContrastSlider = makeContrastSlider(
        p, tr("Ziel Sättigungs Kontrast"),
        QStringLiteral("stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 "
                       "#7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff"),
        tr("tooltip Zarod Adjust Window Destination Saturation Contrast"));
    params->addWidget(m_pSatContrastSlider, 0, Qt::AlignHCenter);
    connect(m_pSatContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    m_pValContrastSlider = makeContrastSlider(
        p, tr("Ziel Belichtungs Kontrast"),
        QStringLiteral("stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
                       "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 "
                       "#afafaf"),
        tr("tooltip Zarod Adjust Window Destination Value Contrast"));
    params->addWidget(m_pValContrastSlider, 0, Qt::AlignHCenter);
    connect(m_pValContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    params->addSpacing(10);

    m_pResetButton = makeButton(p, true, 34, QStringLiteral("CM_Reset"),
                                tr("tooltip Zarod Adjust Window Reset Zarod Settings"), false);
    params->addWidget(m_pResetButton, 0, Qt::AlignLeft);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
}

// --- Names and persistence -----------------------------------------------------

QString CColorLayer::LayerName(int index) const
{
    // A negative index means this layer's own; if that is negative as well, the name is empty. The
    // text counts from one: index 0 gives "1.".
    if (index < 0)
        index = m_iIndex;
    if (index < 0)
        return QString();
    return QStringLiteral("%1.").arg(index + 1);
}

QString CColorLayer::GroupName() const
{
    // Counts from zero, unlike the visible number: the layer shown as "1." is stored under
    // "Layer0". The group follows the index, so a layer that changes its position is saved under
    // another group the next time.
    return m_iIndex < 0 ? QString() : QStringLiteral("Layer%1").arg(m_iIndex);
}

void CColorLayer::tSave(QSettings& settings, const QString& dataFolder) const
{
    // The index must be set before saving, since a layer without one returns here and writes
    // nothing. beginGroup and endGroup have to stay paired, or later keys would land inside this
    // layer's group.
    const QString group = GroupName();
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    m_LayerData.tSave(settings, dataFolder);
    settings.endGroup();
}

void CColorLayer::tLoad(QSettings& settings, const QString& dataFolder, QPair<int, int>& version)
{
    // Mirrors tSave and needs the same index to find the same group. It fills only m_LayerData and
    // emits nothing, so the controls show the loaded values only after a following Update.
    const QString group = GroupName();
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    m_LayerData.tLoad(settings, dataFolder, version);
    settings.endGroup();
}

// --- Lifecycle -----------------------------------------------------------------

void CColorLayer::Reset()
{
    // Sets the flags directly instead of going through OnOpen and the pick handlers, so no
    // SigUpdate is emitted; the constructor relies on this method as well.
    m_bOpen = m_bPickingSrc = m_bPickingDst = false;
    m_pSrcColorField->Set(QColor(0, 0, 0));
    m_pDstColorField->Set(QColor(0, 0, 0));
    m_LayerData.Reset();
}

void CColorLayer::Init()
{
    // Clears only the pick state; unlike Reset, it leaves the open state and the layer data as
    // they are.
    m_bPickingSrc = m_bPickingDst = false;
    m_pColorImage->Init();
}

void CColorLayer::Exit()
{
    m_pColorImage->Exit();
}

// Can be called on an idle layer: each handler returns at once if its pick is not running. A
// running pick is ended in full, with the abort switched off, the colour wheel hidden for a
// destination pick, and an update signalled.
void CColorLayer::StopPickingColor()
{
    OnPickSrcColor(false);
    OnPickDstColor(false);
}

// Makes the current source colour the point its controls reset to. UpdateControls passes these
// reset values on to m_pSrcControls.
void CColorLayer::SetSrcResetValues()
{
    m_LayerData.SetSrcHueReset(m_LayerData.m_fSrcHue);
    m_LayerData.SetSrcSatReset(m_LayerData.m_fSrcSat);
    m_LayerData.SetSrcValReset(m_LayerData.m_fSrcVal);
    std::cout << "ColorModule::CColorLayer::SetSrcResetValues()" << std::endl;
}

// Takes the destination colour as it stands at the moment of the call, so in OnDstHeadline the
// order of this call and the copy decides which colour becomes the reset point.
void CColorLayer::SetDstResetValues()
{
    m_LayerData.SetDstHueReset(m_LayerData.m_fDstHue);
    m_LayerData.SetDstSatReset(m_LayerData.m_fDstSat);
    m_LayerData.SetDstValReset(m_LayerData.m_fDstVal);
    std::cout << "ColorModule::CColorLayer::SetDstResetValues()" << std::endl;
}

// Answers with the widget's own enabled state, not with m_bActive; an inactive layer disables its
// parameter area but not itself.
bool CColorLayer::ColorImagePanelEnabled() const
{
    return isEnabled();
}

// The list may have no dialog, in which case the answer is false. The pick handlers check the
// pointer in the same way before they use it.
bool CColorLayer::ColorImageRealtimeUpdate() const
{
    return m_pLayerList->Dialog() && m_pLayerList->Dialog()->IsRealtimeUpdate();
}

// --- Handlers ------------------------------------------------------------------

void CColorLayer::OnOpen(bool bState)
{
    // Stops a repeated state from closing the other layers and signalling again.
    if (bState == m_bOpen)
        return;
    unsigned int flags = kFlagsClose;
    if (bState) {
        // Read before the other layers are closed. A layer whose mask display is on opens with
        // kFlagsEdit, which is kFlagsOpen plus the mask bit 0x40.
        const bool mask = m_LayerData.m_bShowModifiedMask;
        m_pLayerList->CloseAllLayers();
        flags = mask ? kFlagsEdit : kFlagsOpen;
    }
    // Set only after CloseAllLayers, so this layer still counts as closed during that call and is
    // not closed again by it. It must also precede the signal, because Update and UpdateControls
    // decide by m_bOpen what to refresh.
    m_bOpen = bState;
    emit SigUpdate(flags);
    // Comes after the signal so that a receiver calling Update has already shown or hidden the two
    // areas when the size is computed.
    adjustSize();
}

void CColorLayer::SetPicking(bool& picking, bool state)
{
    // Ends running picks before a new one starts. A pick that ends passes through this method with
    // false and switches the abort off, so enabling it and setting the flag must both come
    // afterwards; the other way round, the new pick could be cancelled by its own start.
    if (state)
        m_pLayerList->StopPickingColor();
    if (CColorModule* dialog = m_pLayerList->Dialog())
        dialog->EnableAbort(state);
    picking = state;
}

// The comparison also makes the call with false from StopPickingColor and OnLayerActive a no-op
// when no source pick is running.
void CColorLayer::OnPickSrcColor(bool bState)
{
    if (bState == m_bPickingSrc)
        return;
    SetPicking(m_bPickingSrc, bState);
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnPickDstColor(bool bState)
{
    if (bState == m_bPickingDst)
        return;
    SetPicking(m_bPickingDst, bState);
    // The wheel flag is set before the signal, because ShowColorWheel only stores it and does not
    // itself redraw; a receiver that updates the view then finds the new state.
    if (CColorModule* dialog = m_pLayerList->Dialog(); dialog && dialog->ImageView())
        dialog->ImageView()->ShowColorWheel(bState);
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnLayerActive(bool bState)
{
    if (bState == m_LayerData.m_bActive)
        return;
    // Stored before the pick is ended, so the update signalled by OnPickSrcColor already sees the
    // inactive layer. If a source pick was running, two updates go out: one from there and one
    // from the end of this method.
    m_LayerData.SetActive(bState);
    if (!bState)
        OnPickSrcColor(false);
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnInvert(bool bState)
{
    m_LayerData.SetInverted(bState);
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_LayerData.SetShowModifiedMask(bState);
    // Switching on sends 0x40, switching off sends 0x04; neither includes a bit of kFlagsClose.
    emit SigUpdate(bState ? kFlagMask : kFlagRepaint);
}

void CColorLayer::OnCopy()
{
    m_pLayerList->CopyToBuffer(m_LayerData);
    // Sent without any flag, since the layer itself did not change. Whether paste is enabled
    // depends on the copy buffer, though, and UpdateControls works that out again.
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    // Checked before the question, so nobody is asked to confirm a paste that has no data.
    if (!m_pLayerList->IsCopyBufferValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Replaces the whole SLayerData, including members outside SLayerParamData such as those
    // OnReset keeps. The colour image's greyscale is then invalidated, before the update is
    // signalled, because it belongs to the replaced data.
    m_LayerData = m_pLayerList->GetCopyBuffer();
    m_pColorImage->InvalidateGreyscale();
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // Assigns only the SLayerParamData part from a default layer, so whatever SLayerData adds to
    // that base survives the reset. The temporary lives until the assignment is finished.
    static_cast<SLayerParamData&>(m_LayerData) = static_cast<const SLayerParamData&>(SLayerData());
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnSrcHeadline()
{
    // Flips only the stored flag; the source controls are shown or hidden in UpdateControls, which
    // the signal without flags is enough to prompt.
    m_LayerData.SetShowSrcBaseCtrls(!m_LayerData.m_bShowSrcBaseCtrls);
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    const SLayerData& d = m_LayerData;
    // Changes the hue and hands the other values back as they are. SetSrcColorParam takes the
    // limits as signed offsets from the centre, hence the minus before the two minima. d refers to
    // the same data that the call changes, but its arguments are all evaluated before the call
    // begins.
    m_LayerData.SetSrcColorParam(m_pSrcControls->HueF(), d.m_fSrcSat, d.m_fSrcVal, -d.SrcDHueMin(), d.SrcDHueMax(),
                                 -d.SrcDSatMin(), d.SrcDSatMax());
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnSrcSat()
{
    const SLayerData& d = m_LayerData;
    // Half the width of the present saturation range. With a span of 0.4, h is 0.2 and a slider at
    // 0.95 is held at 0.8, giving a range of 0.6 to 1.0. At the other end, a slider at 0 is held
    // at 0.2 plus the limit, so the range starts exactly at the limit.
    const float h = d.SrcSatSpan() / 2.0f;
    // The range stays symmetric around the new saturation with its width, and
    // inside the lower saturation limit and 1.
    const float s = Helper::MathClamp(m_pSrcControls->SatF(), h + SLayerData::fLOWER_SAT_LIMIT, 1.0f - h);
    m_LayerData.SetSrcColorParam(d.m_fSrcHue, s, d.m_fSrcVal, -d.SrcDHueMin(), d.SrcDHueMax(), -h, h);
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnSrcVal()
{
    const SLayerData& d = m_LayerData;
    m_LayerData.SetSrcColorParam(d.m_fSrcHue, d.m_fSrcSat, m_pSrcControls->ValF(), -d.SrcDHueMin(), d.SrcDHueMax(),
                                 -d.SrcDSatMin(), d.SrcDSatMax());
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnSrcSoftness()
{
    m_LayerData.SetSrcSoftness(m_pSoftnessSlider->GetValueFloat());
    emit SigUpdate(kFlagsEdit);
}

void CColorLayer::OnDstHeadline()
{
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"),
                            tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    auto copySource = [this] {
        m_LayerData.SetDstHue(m_LayerData.m_fSrcHue);
        m_LayerData.SetDstSat(m_LayerData.m_fSrcSat);
        m_LayerData.SetDstVal(m_LayerData.m_fSrcVal);
    };
    // Example with source hue 0.6 and destination hue 0.2: the first copy sets both hue and reset
    // value to 0.6. A later copy stores 0.2 as the reset value before it sets the hue to 0.6, so
    // the previous destination stays reachable through the reset.
    if (m_LayerData.m_bDstFirstSet) {
        // The first copy is also the destination's reset point.
        copySource();
        SetDstResetValues();
        m_LayerData.ClearDstFirstSet();
    } else {
        SetDstResetValues();
        copySource();
    }
    emit SigUpdate(kFlagsClose);
}

void CColorLayer::OnDstHue()
{
    m_LayerData.SetDstHue(m_pDstControls->HueF());
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnDstSat()
{
    // The destination has no range around it, so the value goes in without the clamping that
    // OnSrcSat needs.
    m_LayerData.SetDstSat(m_pDstControls->SatF());
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnDstVal()
{
    m_LayerData.SetDstVal(m_pDstControls->ValF());
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnDstSatContrast()
{
    m_LayerData.SetDstSatContrast(m_pSatContrastSlider->GetValueFloat());
    emit SigUpdate(kFlagsPick);
}

void CColorLayer::OnDstValContrast()
{
    m_LayerData.SetDstValContrast(m_pValContrastSlider->GetValueFloat());
    emit SigUpdate(kFlagsPick);
}

// --- Following the data --------------------------------------------------------

void CColorLayer::Update(unsigned int flags)
{
    // A closed layer's colour image is hidden and skips the update; the controls are refreshed
    // either way, as the header remains visible.
    if (m_bOpen)
        m_pColorImage->Update(flags);
    UpdateControls();
}

void CColorLayer::UpdateControls()
{
    const SLayerData& d = m_LayerData;
    const bool active = d.m_bActive;
    UpdateColorElements();
    m_pOpenButton->SetChecked(m_bOpen, true);
    m_pOpenButton->setIcon(ThemeIcon(m_bOpen ? QStringLiteral("CM_CloseLayer") : QStringLiteral("CM_OpenLayer")));
    m_pNumberLabel->setText(LayerName(-1));
    m_pActiveCheckBox->SetValue(active, true);
    m_pPickSrcButton->SetChecked(m_bPickingSrc, true);
    m_pPickDstButton->setEnabled(active);
    m_pPickDstButton->SetChecked(m_bPickingDst, true);
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    // The last layer cannot move down: with 3 layers, index 2 is not below 2. max keeps the limit
    // from going negative when the list is empty.
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(0, m_pLayerList->LayerCount() - 1));
    m_pToolArea->setVisible(m_bOpen);
    m_pParamArea->setVisible(m_bOpen);
    m_pParamArea->setEnabled(active);
    // Everything below sits in the two areas just hidden, so a closed layer leaves those controls
    // with old values until the first update after it is opened.
    if (!m_bOpen)
        return;

    // The tool buttons are disabled singly for an inactive layer. Copy is left alone and paste
    // depends only on the buffer, so both work on inactive layers too.
    m_pInvertButton->setEnabled(active);
    m_pInvertButton->SetChecked(d.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pLayerList->IsCopyBufferValid());
    m_pShowMaskButton->setEnabled(active);
    m_pShowMaskButton->SetChecked(d.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(ThemeIcon(d.m_bShowModifiedMask ? QStringLiteral("CM_ShowMask")
                                                               : QStringLiteral("CM_ShowMask_disabled")));
    m_pSaveMaskButton->setEnabled(active);
    m_pSrcHeadline->setIcon(ThemeIcon(d.m_bShowSrcBaseCtrls ? QStringLiteral("CM_SourceShowValues_on")
                                                            : QStringLiteral("CM_SourceShowValues_off")));
    m_pSrcControls->setVisible(d.m_bShowSrcBaseCtrls);
    m_pSrcControls->SetHueF(d.m_fSrcHue);
    m_pSrcControls->SetHueResetF(d.m_fSrcHueReset);
    m_pSrcControls->SetSatF(d.m_fSrcSat);
    m_pSrcControls->SetSatResetF(d.m_fSrcSatReset);
    m_pSrcControls->SetValF(d.m_fSrcVal);
    m_pSrcControls->SetValResetF(d.m_fSrcValReset);
    m_pSoftnessSlider->SetValueFloat(d.m_fSrcSoftness, true);
    // Compared with the destination sliders as they stood before this update.
    m_pDstHeadline->setEnabled(m_pSrcControls->HueF() != m_pDstControls->HueF()
                               || m_pSrcControls->SatF() != m_pDstControls->SatF()
                               || m_pSrcControls->ValF() != m_pDstControls->ValF());
    m_pDstControls->SetHueF(d.m_fDstHue);
    m_pDstControls->SetHueResetF(d.m_fDstHueReset);
    m_pDstControls->SetSatF(d.m_fDstSat);
    m_pDstControls->SetSatResetF(d.m_fDstSatReset);
    m_pDstControls->SetValF(d.m_fDstVal);
    m_pDstControls->SetValResetF(d.m_fDstValReset);
    // Silently: a slider holds whole percent steps, and writing its position
    // back would round a loaded contrast such as 0.503 on every opening.
    m_pSatContrastSlider->SetValueFloat(d.m_fDstSatContrast, true);
    m_pValContrastSlider->SetValueFloat(d.m_fDstValContrast, true);
    // Compares the same base part that OnReset assigns, so the button is enabled only while a
    // reset would change something.
    const SLayerData reset;
    m_pResetButton->setEnabled(!(static_cast<const SLayerParamData&>(d) == static_cast<const SLayerParamData&>(reset)));
}

void CColorLayer::UpdateColorElements()
{
    // Called for closed layers as well, because both fields belong to the header. The tooltips are
    // rebuilt with the colours, since they spell out the current RGB values.
    const bool active = m_LayerData.m_bActive;
    const QColor src = m_LayerData.GetSrcColor();
    const QColor dst = m_LayerData.GetDstColor();
    m_pSrcColorField->SetEnabled(active);
    m_pSrcColorField->Set(src);
    m_pSrcColorField->setToolTip(colourTip(tr("tooltip Source Zarod<br/>R: %1<br/>G: %2<br/>B: %3"), src));
    m_pDstColorField->SetEnabled(active);
    m_pDstColorField->Set(dst);
    m_pDstColorField->setToolTip(colourTip(tr("tooltip Destination Zarod<br/>R: %1<br/>G: %2<br/>B: %3"), dst));
}

} // namespace ColorModule
