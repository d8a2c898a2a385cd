// The tool windows that the post-processing dock opens: the geometry painter
// and the gradient presets for an operator's shapes, the texture selector for
// a texture slider, the stencil painter for clone corrections, and the undo
// point set before a tool changes the picture. The windows live above the
// docks, so the main window registers its implementation here; without one
// every tool counts as missing and the buttons that open tools stay disabled.
#pragma once

#include <QString>

#include "exposureseries.h"

class HDRPositionPicker;
class HDRSlider;
class IOptimizerMainWindow;

class IPPToolWindows
{
public:
    virtual ~IPPToolWindows() = default;

    // The geometry painter over the picker's 32 shapes, modal. True when the
    // user closed it (accepted or not), false when it could not start or the
    // program closed it.
    virtual bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& title) = 0;
    // The gradient presets, modal: the chosen preset 0 to 55, or -1.
    virtual int RunGradientPresets() = 0;
    // The texture selector for the slider's texture range, modal: the chosen
    // texture number, negative for none.
    virtual int ShowTextureSelector(const HDRSlider* slider) = 0;
    // The stencil painter on the current post-processed picture, modal; true
    // as for the geometry painter.
    virtual bool ShowStencilPainter() = 0;
    // The options' "automatischen Undo-Punkt vor der Sensorfehlerkorrektur".
    virtual bool IsAutoUndoBeforeStencil() const = 0;
    // An undo point of the current work; true once it is saved.
    virtual bool SetUndo() = 0;
    // The statistics counter of the main window.
    virtual void HandleValue(const QString& name, int amount) = 0;

    // Copy result to source: the current result into the series' pictures
    // (CExposureSeries::CopyResultToSources); nothing to copy without a
    // result or a series.
    virtual CExposureSeries::ECopyResult CopyResultToSource() = 0;
    // The painted layers and the clone corrections are cleared.
    virtual void ClearSelectivePainter() = 0;
    virtual void ClearStencilPainter() = 0;
    // The series' HDR step, forced.
    virtual void UpdateHDRForced() = 0;
    // The series' HDR step, only when the series changed since its last one.
    virtual void UpdateHDR() = 0;
    // The central preview's real-time button and its toggle.
    virtual bool IsRealTimeOn() const = 0;
    virtual void ToggleRealTime() = 0;
    // The RAW adjust window of the menu's "Raw Adjust Window", modal.
    virtual void ShowRawModule() = 0;
};

namespace PPToolWindows {

// Not owned; null unregisters. Enables or disables the tool buttons of the
// live dock.
void Set(IPPToolWindows* windows);
IPPToolWindows* Get();
// The main window's preview mode and position (the optimiser panel's
// registration); a stand-in that is always in preview mode without one.
IOptimizerMainWindow& PreviewWindow();

} // namespace PPToolWindows
