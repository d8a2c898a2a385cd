// The dock's way into the tool windows: the five geometry buttons of every
// parameter page (painter, copy, paste, gradient preset, clear), the texture
// buttons beside texture sliders, and the "Kratzer/Sensorverunreinigungen"
// group that opens the stencil painter.
#include "hdrpostprocessingdockwidget.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "GUI_MessageBox.h"
#include "PPOptimiserPanel.h"
#include "PPStencilPanel.h"
#include "PPToolWindows.h"
#include "PPChainList.h"
#include "PPFilmTypePanel.h"
#include "PPVariantBrowsing.h"
#include "GUI_ComboBox.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

namespace {

// Null until Set() is called. The pointer is never deleted here, so whoever passes it in must keep
// the object alive until another value is set.
IPPToolWindows* s_pToolWindows = nullptr;

} // namespace

namespace PPToolWindows {

// May be called before the dock exists or with null. An existing dock refreshes its buttons at
// once, and null greys out those that need a tool window.
void Set(IPPToolWindows* windows)
{
    s_pToolWindows = windows;
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->UpdateToolButtons();
}

IPPToolWindows* Get()
{
    return s_pToolWindows;
}

// Gives callers a reference they can use without a null test: when the optimiser panel has no main
// window, they get one shared default object instead.
IOptimizerMainWindow& PreviewWindow()
{
    static IOptimizerMainWindow none;
    IOptimizerMainWindow* w = PPOptimiserPanel::MainWindow();
    return w ? *w : none;
}

} // namespace PPToolWindows

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    // The dock is the panel's parent and so deletes it. UpdateToolButtons() tests this pointer
    // because it can run before the panel is built.
    m_pStencilPanel = new PPStencilPanel(this);
    m_pContentLayout->addWidget(m_pStencilPanel);
}

// Has to run once for a parameter set, since a second run would connect the buttons twice and one
// click would then act twice. The buttons of a kind share one slot, which finds out through
// sender() which of them was pressed.
void HDRPostProcessingDockWidget::ConnectToolButtons(const SParameterSet& set)
{
    for (const auto* buttons : {&set.vlGeometryEditButtons, &set.vlGeometryCopyButtons, &set.vlGeometryPasteButtons,
                                &set.vlGeometryPresetButtons, &set.vlGeometryClearButtons})
        for (QPushButton* b : *buttons)
            connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
    // The slider button list can hold other kinds of button too, so the texture buttons are picked
    // out first.
    for (QPushButton* b : set.vlSliderButtons)
        if (PPParameterControls::IsTextureButton(b))
            connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
}

// Recomputes the enabled state from two independent conditions: whether tool windows are set, and
// whether variant browsing is available. Paste buttons are left alone here, as
// EnableGeometryPaste() switches them on.
void HDRPostProcessingDockWidget::UpdateToolButtons()
{
    // Copy, paste and clear need no window; the others open one.
    const bool tools = PPToolWindows::Get() != nullptr;
    for (const SParameterSet& set : m_vlParameterSets) {
        for (QPushButton* b : set.vlGeometryEditButtons)
            b->setEnabled(tools);
        for (QPushButton* b : set.vlGeometryPresetButtons)
            b->setEnabled(tools);
        for (QPushButton* b : set.vlSliderButtons)
            if (PPParameterControls::IsTextureButton(b))
                b->setEnabled(tools);
    }
    // The single controls are tested for null, so this can be called while the dock is still
    // incomplete.
    if (m_pStencilPanel)
        m_pStencilPanel->UpdateOpenButton();
    if (m_pCopyToOriginalButton)
        m_pCopyToOriginalButton->setEnabled(tools);
    const bool browse = PPVariantBrowsing::Available();
    for (QPushButton* b : m_vlLayerModeBrowserButtons)
        b->setEnabled(browse);
    if (m_pFilmTypePanel)
        m_pFilmTypePanel->m_pFilmTypBrowserButton->setEnabled(browse);
}

// Offers the entries of the current operator's first combo box for comparison. Computing a variant
// means selecting its entry in the real combo box, so the dock's own state changes while variants
// are tried.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const SParameterSet* set = CurrentParameterSet();
    if (!set || set->vlComboBoxes.isEmpty())
        return;
    Helper::CountUsageEvent(QStringLiteral("0706_LayermodeBrowser"));
    GUI::CComboBox* modes = set->vlComboBoxes.front();
    PPVariantBrowsing::SEntries entries;
    entries.count = modes->count();
    entries.current = modes->currentIndex();
    // The lambdas hold the bare combo box pointer, so the box must live for as long as the entries
    // are in use.
    entries.text = [modes](int k) { return modes->itemText(k); };
    // The change signal recomputes the chain through the parameter handling.
    entries.compute = [modes](int k) { modes->setCurrentIndex(k); };
    // Choosing an entry and trying it are the same step: both set the index.
    entries.select = entries.compute;
    entries.recompute = [this] { UpdatePostProcessing(true, true); };
    entries.restartPreviews = false;
    PPVariantBrowsing::Compare(entries);
}

// Returns null when no row is selected, when there are no parameter sets, or when the row is not a
// catalogue row. The result points into m_vlParameterSets, so don't keep it across a change of
// that vector.
const SParameterSet* HDRPostProcessingDockWidget::CurrentParameterSet() const
{
    const int row = m_pFilterStackList->currentRow();
    if (row < 0 || m_vlParameterSets.empty() || !IsCatalogueRow(row))
        return nullptr;
    // List rows and parameter sets are numbered differently, so the row has to be translated
    // before it can serve as an index.
    return &m_vlParameterSets[static_cast<size_t>(FindOperatorListItemIdxByRow(static_cast<unsigned>(row)))];
}

// Covers the pages of every operator, not just the current one, because shapes copied from one
// effect can be pasted into another.
void HDRPostProcessingDockWidget::EnableGeometryPaste()
{
    for (const SParameterSet& set : m_vlParameterSets)
        for (QPushButton* b : set.vlGeometryPasteButtons)
            b->setEnabled(true);
}

// Finds the pressed button in the current set, takes the picker with the same index and carries
// out the action on it. The lists of the five button kinds must run parallel to the edit buttons,
// whose count bounds the search.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const SParameterSet* set = CurrentParameterSet();
    if (!set || set->vlGeometryEditButtons.isEmpty())
        return;
    // The values index both buttons[] and kEvents[] below, so the three must keep the same order.
    // The copy button, for example, stands at position 2 in buttons[], becomes eCopy and counts
    // "0708_GeometryEditCopy". eNone must stay last, as it ends the inner loop.
    enum EAction
    {
        eEdit,
        ePreset,
        eCopy,
        ePaste,
        eClear,
        eNone
    };
    EAction action = eNone;
    HDRPositionPicker* picker = nullptr;
    const QObject* button = sender();
    for (qsizetype i = 0; i < set->vlGeometryEditButtons.size() && action == eNone; ++i) {
        const QPushButton* buttons[] = {set->vlGeometryEditButtons[i], set->vlGeometryPresetButtons[i],
                                        set->vlGeometryCopyButtons[i], set->vlGeometryPasteButtons[i],
                                        set->vlGeometryClearButtons[i]};
        for (int a = eEdit; a < eNone; ++a)
            if (button == buttons[a]) {
                action = static_cast<EAction>(a);
                // A set may have fewer pickers than buttons. The action is then still counted, but
                // nothing is carried out.
                picker = i < set->vlGeometryPickers.size() ? set->vlGeometryPickers[i] : nullptr;
                break;
            }
    }
    static constexpr const char* kEvents[] = {"0707_GeometryEditOpen", "0710_GeometryEditGradient",
                                              "0708_GeometryEditCopy", "0709_GeometryEditPaste",
                                              "0711_GeometryEditDelete"};
    if (action != eNone)
        Helper::CountUsageEvent(QString::fromLatin1(kEvents[action]));
    if (!picker)
        return;
    std::puts("corresponding GeometryPicker found");

    switch (action) {
    case eEdit: {
        IPPToolWindows* tools = PPToolWindows::Get();
        if (!tools)
            return;
        IOptimizerMainWindow& window = PPToolWindows::PreviewWindow();
        // The earlier mode is remembered because the window offers just a toggle: each switch has
        // to compare first, or it could flip the mode the wrong way.
        const bool previewMode = window.IsPreviewMode();
        // The painter follows every edit live, at preview size.
        if (!previewMode)
            window.TogglePreviewModeButton();
        // Stays empty if there is no current chain or the row lies outside its operators.
        QString title;
        const int row = m_pFilterStackList->currentRow();
        if (m_pCurrentPostProcessing && row >= 0 &&
            static_cast<size_t>(row) < m_pCurrentPostProcessing->m_veOperators.size())
            title = m_pCurrentPostProcessing->m_veOperators[static_cast<size_t>(row)].name;
        if (tools->ShowGeometryPainter(picker, title)) {
            if (window.IsPreviewMode() != previewMode)
                window.TogglePreviewModeButton();
            updateAllLayerIcons();
        }
        break;
    }
    case eCopy:
        EnableGeometryPaste();
        m_GeometryMasks.Copy(*picker);
        break;
    case ePaste:
        // Pasting asks first, and a refusal leaves before anything is changed or refreshed.
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        // The picker gets its new shapes first; the forced update and the layer icons then work
        // from them.
        m_GeometryMasks.Paste(*picker);
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    case eClear:
        if (GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                               tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                               true, true)) {
            picker->ResetToDefaultValues(true);
            picker->ForceValueUpdate();
        }
        updateAllLayerIcons();
        break;
    case ePreset: {
        IPPToolWindows* tools = PPToolWindows::Get();
        if (!tools)
            return;
        // The shapes the preset replaces can be pasted back.
        if (PPGeometryMasks::CountInUse(*picker) > 0) {
            EnableGeometryPaste();
            m_GeometryMasks.Copy(*picker);
        }
        // An index outside 0 to kPresetCount - 1 applies no preset, which covers a negative result
        // as well.
        const int index = tools->RunGradientPresets();
        if (index >= 0 && index < PPGeometryMasks::kPresetCount)
            PPGeometryMasks::ApplyPreset(*picker, index);
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    }
    case eNone: break;
    }
}

// Opens the selector for the slider beside the pressed button. Without a current set or tool
// windows nothing happens.
void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const SParameterSet* set = CurrentParameterSet();
    IPPToolWindows* tools = PPToolWindows::Get();
    if (!set || !tools)
        return;
    // Buttons and sliders are paired by position: the button at index 2 belongs to slider 2. An
    // unknown sender gives -1 and is dropped by the check below.
    const qsizetype i = set->vlSliderButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (i < 0 || i >= set->vlSliders.size())
        return;
    HDRSlider* slider = set->vlSliders[i];
    const int texture = tools->ShowTextureSelector(slider);
    // A negative result means there is no texture to set, so the slider keeps its value.
    if (texture < 0)
        return;
    slider->SetValueInt(texture);
    // Sent after the value is set, so that receivers read the new texture number.
    emit slider->valueUpdated();
}
