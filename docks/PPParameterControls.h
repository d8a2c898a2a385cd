// The controls of an operator's parameter page and the parameter set that
// holds pointers to them by kind. Every control element of a catalogue entry
// becomes one or more widgets; the widgets keep the catalogue defaults and,
// while a chain operator of this kind is selected, its current values.
//
// The sliders, combo boxes and spin boxes are the widget kit's; points,
// lines, curves, colours and geometry sets are position pickers.
#pragma once

#include <QPushButton>
#include <QVarLengthArray>
#include <QWidget>
#include <array>

#include "GUI_ComboBox.h"
#include "GUI_SpinBox.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "postprocessing/COperatorCatalogue.h"
#include "postprocessing/PPOperator.h"

class QVBoxLayout;

struct SParameterSet
{
    QVarLengthArray<GUI::CComboBox*, 256> vlComboBoxes;
    QVarLengthArray<GUI::CDoubleSpinBox*, 256> vlOpacitySpinBoxes;
    QVarLengthArray<HDRSlider*, 256> vlSliders;
    QVarLengthArray<QPushButton*, 256> vlSliderButtons;
    QVarLengthArray<HDRPositionPicker*, 256> vlPositionPickers;
    QVarLengthArray<HDRPositionPicker*, 256> vlLinePickers;
    QVarLengthArray<HDRPositionPicker*, 256> vlColorPickers;
    QVarLengthArray<HDRPositionPicker*, 256> vlSplinePickers;
    QVarLengthArray<HDRPositionPicker*, 256> vlGeometryPickers;
    QVarLengthArray<QPushButton*, 256> vlGeometryEditButtons;
    QVarLengthArray<QPushButton*, 256> vlGeometryCopyButtons;
    QVarLengthArray<QPushButton*, 256> vlGeometryPasteButtons;
    QVarLengthArray<QPushButton*, 256> vlGeometryClearButtons;
    QVarLengthArray<QPushButton*, 256> vlGeometryPresetButtons;

    // Number of parameter groups of a chain operator of this kind.
    int GroupCount() const;
    // The group kinds in group order: sliders, positions, lines, splines,
    // colours, combos, geometry.
    std::vector<unsigned int> GroupLayout() const;
};

namespace PPParameterControls {

// Whether the slider button opens the texture selector (not a play button).
bool IsTextureButton(const QPushButton* button);
// Whether the button opens the blend-mode browser of its page's first combo.
bool IsLayerModeBrowserButton(const QPushButton* button);

// "<H3><p>" + text + "</p></H3><p></p>"
QString ToolTip(const QString& text);

// Gives a slider of a dock panel the panels' key-press interval (400 ms
// instead of the slider's 100): a held arrow key then steps a panel's whole
// effect (grain, film look, point of interest) no faster than the picture is
// recomputed.
void UsePanelKeyInterval(HDRSlider* slider);

// Builds the widgets of every control of the entry into the page's layout,
// in the page order of the catalogue (combos, geometry, sliders, lines,
// positions, splines, colours), and appends their pointers to the set. Adds
// the note "keine Parameter verfügbar" when the entry has no parameters.
void BuildPage(const SCatalogueEntry& entry, QWidget* page, QVBoxLayout* layout, SParameterSet& set);

// A new chain operator's groups from the widgets' catalogue defaults: each
// slider's centre fraction, each picker's default values, each combo blend
// mode 0 at 100 %.
std::vector<SParameter> DefaultGroups(const SParameterSet& set);
// The widgets' current values as groups.
std::vector<SParameter> CurrentGroups(const SParameterSet& set);
// Shows an operator's groups in the widgets without emitting change signals.
// Group k goes to the widget at position k of the group order, and only when
// the operator has exactly the page's layout (same count, same kind at every
// index); an operator that does not match loads nothing and false is
// returned, so no group ever lands in a widget of another control.
bool LoadGroups(const SOperator& op, const SParameterSet& set);

} // namespace PPParameterControls
