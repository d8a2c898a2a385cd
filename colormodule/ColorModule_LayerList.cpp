/*
 * Keeps the ordered stack of layer panels in a scroll area and changes it on request of the
 * panels, the shortcuts and the project file. Panels report through signals that carry their own
 * index; the code here changes m_Layers, then renumbers the panels and rebuilds their layout,
 * because list order, indices and layout must agree. Removals and moves made through the slots end
 * in SigUpdate. The open and picking states live in the panels and are found by scanning, so a
 * picked colour goes to the first panel waiting for one and the editing shortcuts act on the open
 * panel.
 */
#include "ColorModule_LayerList.h"

#include "ColorModule.h"
#include "ColorModule_Layer.h"

#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "Helper_Math.h"
#include "shortcuthelper.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace ColorModule {

namespace {

// Sent after a colour pick. It holds all the bits of kFlagsClose, which follows a removal or a
// move, plus 0x50: 0x23 | 0x50 = 0x73.
constexpr unsigned int kFlagsEdit = 0x73;
constexpr unsigned int kFlagsClose = 0x23;

} // namespace

CColorControls::CColorControls(CColorModule* dialog, QWidget* parent) : CControlBase<CScrollArea>(dialog, parent)
{
    // With a fixed width and a vertical bar that is always there, the room for the panels stays
    // the same when they open and the content grows.
    setFixedWidth(480);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Lets the scroll area resize the content widget as panels are added, opened or removed;
    // otherwise it would keep the size it had.
    setWidgetResizable(true);

    auto* inner = new CColorLayer::CNestedAreaBaseWidget(this);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* box = new QVBoxLayout(inner);
    // The panels get a layout of their own, so AdjustLayerLayout can empty it without touching the
    // button and the stretch below.
    m_pLayerLayout = new QVBoxLayout();
    box->addLayout(m_pLayerLayout);
    box->addSpacing(10);
    m_pAddLayerButton = new GUI::CPushButton(tr("Add Layer"), inner);
    m_pAddLayerButton->setFixedHeight(34);
    m_pAddLayerButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAddLayerButton->setIcon(ThemeIcon(QStringLiteral("CM_NewLayer")));
    m_pAddLayerButton->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Add Layer")));
    box->addWidget(m_pAddLayerButton);
    box->addStretch();
    setWidget(inner);
    connect(m_pAddLayerButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    // No panels exist yet, so this only puts the copy buffer into its empty state.
    Reset();
}

CColorControls::~CColorControls()
{
    // Deletes the panels while m_Layers and the other members still exist. Qt's own clean-up of
    // child widgets would run only after they are gone.
    RemoveAllLayer();
}

// --- Queries -------------------------------------------------------------------

namespace {

// The list position of the first layer for which `pred` holds; -1 for none.
template <class Layers, class Pred> int firstLayer(const Layers& layers, Pred pred)
{
    for (int k = 0; k < layers.size(); ++k)
        if (pred(*layers[k]))
            return k;
    return -1;
}

} // namespace

// Gives -1 when every panel is closed. Callers pass the result through Layer or IsLayerIdxValid,
// so "none open" needs no case of its own.
int CColorControls::OpenLayer() const
{
    return firstLayer(m_Layers, [](const CColorLayer& l) { return l.IsOpen(); });
}

int CColorControls::PickingSrcColorLayer() const
{
    return firstLayer(m_Layers, [](const CColorLayer& l) { return l.IsPickingSrc(); });
}

int CColorControls::PickingDstColorLayer() const
{
    return firstLayer(m_Layers, [](const CColorLayer& l) { return l.IsPickingDst(); });
}

bool CColorControls::IsLayerIdxValid(int index) const
{
    return Helper::MathIsIndexValid(index, static_cast<int>(m_Layers.size()));
}

bool CColorControls::IsShowingModfiedMask() const
{
    const CColorLayer* l = Layer(OpenLayer());
    // The flag of a closed or inactive layer does not count, although it stays set in that layer's
    // data.
    return l && l->Data().m_bActive && l->Data().m_bShowModifiedMask;
}

// Returns copies in list order, so later edits in the panels do not reach the result.
LayerList CColorControls::GetData() const
{
    LayerList data;
    for (const CColorLayer* l : m_Layers)
        data.append(l->Data());
    return data;
}

SLayerData CColorControls::GetData(int index) const
{
    return IsLayerIdxValid(index) ? m_Layers[index]->Data() : SLayerData();
}

void CColorControls::CopyToBuffer(const SLayerData& data)
{
    // A copy by value: editing or removing the source layer afterwards leaves the buffer as it
    // was.
    m_CopyBuffer = data;
    m_bCopyBufferValid = true;
}

SLayerData CColorControls::GetCopyBuffer() const
{
    return m_bCopyBufferValid ? m_CopyBuffer : SLayerData();
}

// --- List changes --------------------------------------------------------------

bool CColorControls::AddLayer()
{
    if (m_Layers.size() >= iMAX_LAYERS)
        return false;
    auto* layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // The other signals end in this list, but saving the mask is handled by the image view, which
    // may not exist.
    if (m_pDialog && m_pDialog->ImageView())
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pDialog->ImageView(), &CImage::OnSaveModifiedMask);
    m_Layers.append(layer);
    AdjustLayerIdx();
    AdjustLayerLayout();
    return true;
}

bool CColorControls::RemoveLayer(int index)
{
    if (!IsLayerIdxValid(index))
        return false;
    CColorLayer* layer = m_Layers[index];
    // The panel is cut off first, so nothing it emits while being taken down can reach the list or
    // the image view.
    disconnect(layer, &CColorLayer::SigSaveModifiedMask, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveDown, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigMoveUp, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigRemoveLayer, nullptr, nullptr);
    disconnect(layer, &CColorLayer::SigUpdate, nullptr, nullptr);
    // Leaves the list before the layout is rebuilt, so AdjustLayerLayout does not add the panel
    // again just before its deletion.
    m_Layers.remove(index);
    AdjustLayerIdx();
    AdjustLayerLayout();
    delete layer;
    return true;
}

void CColorControls::RemoveAllLayer()
{
    // Removes from the back, so the remaining panels keep their positions: three layers go as 2,
    // 1, 0.
    while (!m_Layers.isEmpty())
        RemoveLayer(static_cast<int>(m_Layers.size()) - 1);
}

bool CColorControls::SwapLayer(int a, int b)
{
    if (!IsLayerIdxValid(a) || !IsLayerIdxValid(b))
        return false;
    // Swaps only the pointers. Indices and layout are out of step until the caller runs
    // AdjustLayerIdx and AdjustLayerLayout.
    std::swap(m_Layers[a], m_Layers[b]);
    return true;
}

bool CColorControls::MoveLayerUp(int index)
{
    // For the top layer, index 0, this asks for position -1, which SwapLayer rejects, so nothing
    // changes.
    if (!SwapLayer(index - 1, index))
        return false;
    AdjustLayerIdx();
    AdjustLayerLayout();
    UpdateCursor();
    return true;
}

bool CColorControls::MoveLayerDown(int index)
{
    // With three layers, moving index 2 down asks for position 3 and is rejected in the same way.
    if (!SwapLayer(index, index + 1))
        return false;
    AdjustLayerIdx();
    AdjustLayerLayout();
    UpdateCursor();
    return true;
}

void CColorControls::AdjustLayerIdx()
{
    // After removing the first of three layers, the panels numbered 1 and 2 become 0 and 1.
    for (int k = 0; k < m_Layers.size(); ++k)
        m_Layers[k]->SetIndex(k);
}

void CColorControls::AdjustLayerLayout()
{
    m_pLayerLayout->invalidate();
    // takeAt hands over the layout item, which must be deleted here. That frees only the item; the
    // panel itself lives on and is added again below in the new order.
    while (m_pLayerLayout->count() > 0)
        delete m_pLayerLayout->takeAt(0);
    for (CColorLayer* l : m_Layers)
        m_pLayerLayout->addWidget(l, 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

void CColorControls::UpdateCursor()
{
    // The panels moved under a resting pointer; a one-pixel nudge makes the
    // widgets beneath it notice.
    static bool s_bDown = false;
    // Alternating the direction keeps the pointer from drifting: the first call moves it one pixel
    // down, the second one pixel up again.
    s_bDown = !s_bDown;
    const QPoint p = QCursor::pos();
    QCursor::setPos(p.x(), p.y() + (s_bDown ? 1 : -1));
}

void CColorControls::StopPickingColor()
{
    for (CColorLayer* l : m_Layers)
        l->StopPickingColor();
}

void CColorControls::CloseAllLayers()
{
    for (CColorLayer* l : m_Layers)
        l->Close();
}

// --- Lifecycle and updates -----------------------------------------------------

void CColorControls::Init()
{
    for (CColorLayer* l : m_Layers)
        l->Init();
}

void CColorControls::Exit()
{
    for (CColorLayer* l : m_Layers)
        l->Exit();
}

void CColorControls::Reset()
{
    // Also forgets a copied layer. The panels are reset but stay in the list; Clear is the call
    // that removes them.
    m_CopyBuffer = SLayerData();
    m_bCopyBufferValid = false;
    for (CColorLayer* l : m_Layers)
        l->Reset();
}

void CColorControls::Clear()
{
    RemoveAllLayer();
    Reset();
}

void CColorControls::Update(unsigned int flags)
{
    for (CColorLayer* l : m_Layers)
        l->Update(flags);
    UpdateControls();
    // Disabling the scroll area disables all panels and the add button with it, whatever their own
    // state.
    setEnabled(!IsLocked());
}

void CColorControls::UpdateControls()
{
    // Uses the same limit as AddLayer, so the button is greyed out exactly when a click would be
    // refused.
    m_pAddLayerButton->setEnabled(m_Layers.size() < iMAX_LAYERS);
}

void CColorControls::showEvent(QShowEvent* event)
{
    if (IHost* host = CColorModule::Host())
        host->SetButtonStyleGreen(m_pAddLayerButton);
    CScrollArea::showEvent(event);
}

// --- Slots ---------------------------------------------------------------------

void CColorControls::OnAddLayer()
{
    // AddLayer appends at the end, so back() is the new panel. At the limit nothing is opened.
    if (AddLayer())
        m_Layers.back()->Open();
}

void CColorControls::OnRemoveLayer(int iIdx)
{
    // The question comes before any change, so a "no" leaves the list untouched. The delete
    // shortcut comes through here as well and asks the same question.
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (RemoveLayer(iIdx))
        emit SigUpdate(kFlagsClose);
}

void CColorControls::OnMoveLayerUp(int iIdx)
{
    if (MoveLayerUp(iIdx))
        emit SigUpdate(kFlagsClose);
}

void CColorControls::OnMoveLayerDown(int iIdx)
{
    if (MoveLayerDown(iIdx))
        emit SigUpdate(kFlagsClose);
}

void CColorControls::OnSetSrcColor(QColor color, QPointF posRel)
{
    if (CColorLayer* layer = Layer(PickingSrcColorLayer())) {
        SLayerData& d = layer->Data();
        // On the first pick the new colour is stored before the reset values are taken, so a reset
        // leads back to this pick and not to the defaults.
        if (d.m_bSrcFirstSet) {
            d.SetSrcColor(color, posRel);
            layer->SetSrcResetValues();
            d.SetActive(true);
            // With no destination chosen yet, it starts equal to the source: a picked hue of 120
            // gives a destination hue of 120. Clearing the flag makes the next destination pick
            // count as a later one, so its reset values are this copied colour.
            if (d.m_bDstFirstSet) {
                d.SetDstHue(d.m_fSrcHue);
                d.SetDstSat(d.m_fSrcSat);
                d.SetDstVal(d.m_fSrcVal);
                layer->SetDstResetValues();
                d.ClearDstFirstSet();
            }
            d.ClearSrcFirstSet();
        } else {
            // The reset values keep the source as it was before this pick.
            layer->SetSrcResetValues();
            d.SetSrcColor(color, posRel);
        }
    }
    // Has to follow the lookup above, which finds the layer by its picking flag. It runs for every
    // panel, even if none was waiting for a colour.
    StopPickingColor();
    emit SigUpdate(kFlagsEdit);
}

void CColorControls::OnSetDstColor(QColor color, QPointF posRel)
{
    if (CColorLayer* layer = Layer(PickingDstColorLayer())) {
        SLayerData& d = layer->Data();
        // Same order of storing and remembering as for the source, but a destination pick neither
        // activates the layer nor touches its source.
        if (d.m_bDstFirstSet) {
            d.SetDstColor(color, posRel);
            layer->SetDstResetValues();
            d.ClearDstFirstSet();
        } else {
            layer->SetDstResetValues();
            d.SetDstColor(color, posRel);
        }
    }
    StopPickingColor();
    emit SigUpdate(kFlagsEdit);
}

// --- Shortcuts -----------------------------------------------------------------

CColorLayer* CColorControls::OpenActiveLayer() const
{
    CColorLayer* l = Layer(OpenLayer());
    // An open but inactive layer gives null, which turns the shortcuts built on this into no-ops.
    return (l && l->Data().m_bActive) ? l : nullptr;
}

void CColorControls::OnSCOpenLayer(int iIdx)
{
    // Shortcuts exist for every possible position, so one beyond the current layers finds no panel
    // and does nothing.
    if (CColorLayer* l = Layer(iIdx))
        l->OnOpen(!l->IsOpen());
}

void CColorControls::OnSCDeleteLayer()
{
    const int open = OpenLayer();
    // Without this check the confirmation would pop up even with no layer open.
    if (IsLayerIdxValid(open))
        OnRemoveLayer(open);
}

void CColorControls::OnSCPickSourceColor()
{
    // Accepts an inactive layer, unlike the destination pick, because the first source pick is
    // what activates a layer.
    if (CColorLayer* l = Layer(OpenLayer()))
        l->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnInvert(!l->Data().m_bInverted);
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnCopy();
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnShowModifiedMask(!l->Data().m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* l = OpenActiveLayer())
        l->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    // Works on inactive layers too. The panel emits its move signal, which comes back to
    // OnMoveLayerUp with the panel's index.
    if (CColorLayer* l = Layer(OpenLayer()))
        l->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* l = Layer(OpenLayer()))
        l->OnMoveDown();
}

void CColorControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The slot parameter is generic, so both member functions and the lambda below fit. An action
    // for which the helper returns no shortcut is skipped.
    auto make = [&](const QString& action, auto slot) {
        if (QShortcut* s = helper->CreateShortcut(this, action, CShortcutHelper::eNONE))
            connect(s, &QShortcut::activated, this, slot);
    };
    // Action names count from 1 and positions from 0: "openLayer1" toggles layer 0. k is captured
    // by value because the lambda outlives the loop.
    for (int k = 0; k < iMAX_LAYERS; ++k)
        make(QStringLiteral("openLayer%1").arg(k + 1), [this, k] { OnSCOpenLayer(k); });
    make(QStringLiteral("newLayer"), &CColorControls::OnSCNewLayer);
    make(QStringLiteral("deleteLayer"), &CColorControls::OnSCDeleteLayer);
    make(QStringLiteral("pickSourceColor"), &CColorControls::OnSCPickSourceColor);
    make(QStringLiteral("pickDestinationColor"), &CColorControls::OnSCPickDestinationColor);
    make(QStringLiteral("invertSelection"), &CColorControls::OnSCInvertSelection);
    make(QStringLiteral("copyToClipboard"), &CColorControls::OnSCCopy);
    make(QStringLiteral("pasteFromClipboard"), &CColorControls::OnSCPaste);
    make(QStringLiteral("showMask"), &CColorControls::OnSCShowMask);
    make(QStringLiteral("saveMask"), &CColorControls::OnSCSaveMask);
    make(QStringLiteral("resetLayer"), &CColorControls::OnSCResetLayer);
    make(QStringLiteral("moveLayerUp"), &CColorControls::OnSCMoveLayerUp);
    make(QStringLiteral("moveLayerDown"), &CColorControls::OnSCMoveLayerDown);
}

// --- Persistence ---------------------------------------------------------------

void CColorControls::tSave(QSettings& settings, const QString& folder) const
{
    SProjectSection::SaveLayers(settings, folder, GetData());
}

void CColorControls::tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version)
{
    LayerList layers;
    SProjectSection::LoadLayers(settings, folder, version, layers);
    // Replaces the current layers completely, even when none were loaded.
    SetData(layers);
}

void CColorControls::SetData(const LayerList& layers)
{
    // Empties the copy buffer along with the layers, so a layer copied before loading cannot be
    // pasted afterwards.
    Clear();
    // Entries beyond iMAX_LAYERS are dropped, since AddLayer then refuses. The new panels are not
    // opened, and their controls show the data only after the next Update.
    for (const SLayerData& d : layers)
        if (AddLayer())
            m_Layers.back()->Data() = d;
}

} // namespace ColorModule
