// What the chain needs of the application while it processes, without
// reaching up into widgets: a plain record of the post-processing dock's panel
// values (filled by the dock; a copy is taken per run, so worker threads never
// read widgets) and an interface for the steps other subsystems own (main
// window bookkeeping, film pass, selective painter, stencils,
// statistics). Every operation of the interface has a do-nothing default, so a
// headless run (tests, tools) processes the operator chain alone.
#pragma once

#include <QSize>
#include <QString>

class CFilmTypeTable;

// The automatic optimiser's five corrections, in the dock's order.
enum EOptimizer
{
    eOptimizerDeNoise = 0,
    eOptimizerGamma = 1,
    eOptimizerContrast = 2,
    eOptimizerZarod = 3,
    eOptimizerSharpen = 4,
    eOptimizerCount = 5,
};

// What the optimiser passes read of the dock's "Optimierungs-Assistent".
struct SOptimizerDockState
{
    bool abActive[eOptimizerCount] = {};
    float afTrend[eOptimizerCount] = {}; // the user's offset from each automatic strength
    float fOpacity = 1.0f;               // "Deckkraft", 0..1
    int iType = 0;                       // optimisation type, list index 0..11
};

// Where the optimiser passes show the automatic strength (0..1) they
// measured for a correction: the dock's optimiser panel registers itself
// (CPostProcessing::SetOptimizerDisplay) and moves that correction's slider.
// Called on the thread that runs the chain, never in batch mode.
class IOptimizerDisplay
{
public:
    virtual ~IOptimizerDisplay() = default;
    virtual void SetOptimizeSliderValueF(EOptimizer optimizer, float automaticValue) = 0;
};

struct SPostProcessingDockState
{
    bool bDockExists = false;

    float fGlobalIntensity = 0.5f; // "globale Intensität", centre 0.5

    int iFilmType = 0;             // user data of the film combo's current item
    float fFilmIntensity = 0.0f;   // "Intensität"
    float fFilmGraining = 0.0f;    // "Körnung"

    bool bPositionPickerExists = false;
    bool bSelectivePainterOptimizer = false;

    // "Natürliches Filmkorn"
    bool bAnalogGrain = false;
    bool abAnalogFormButtons[6] = {true, false, false, false, false, false};
    float fAnalogISO = 0.0f;
    float fAnalogSize = 0.0f;
    // "Wirkungsbereich": whole picture, highlights, shadows, both
    bool abAnalogAreaButtons[4] = {true, false, false, false};
    float fAnalogSeed = 0.0f;

    // "Fraktales Filmkorn"
    bool bFractalGrain = false;
    float fFractalSeed = 0.0f;
    float fFractalISO = 0.0f;
    float fFractalQuality = 0.0f;

    SOptimizerDockState optimizer;

    // "Farbtonungen": tone mode (checked button 1..8, 0 none) and the relative
    // opacity, saturation and hue of its sliders.
    int iColorTonesMode = 0;
    float fColorTonesIntensity = 0.0f;
    float fColorTonesSaturation = 0.0f;
    float fColorTonesAngle = 0.0f;

    bool bSCADisplay = false; // "tooltip SCA anzeigen an/aus"
    bool bUseSCA = false;     // options: "SCA (Smart Colorspace Adaption) verwenden"
};

class IPostProcessingHost
{
public:
    virtual ~IPostProcessingHost() = default;

    // The dock's panel values now; read at the run's start and again for the
    // intensity blending.
    virtual SPostProcessingDockState DockState() const { return {}; }
    // The catalogue's spelling of a kernel name matched without regard to
    // case, or an empty string when the dock's catalogue lacks it. Only asked
    // while a dock exists.
    virtual QString FindCatalogueKernel(const QString& kernel) const { return kernel; }

    // Main-window bookkeeping of a full-size run's start (fit to screen,
    // "Projekt speichern", calculation count, title). The host decides which
    // thread does it; a batch worker's run must not touch widgets.
    virtual void FullSizeRunStarted() {}
    virtual void SetLuminanceRGBBySliderValues() {}
    // The film types the dock read at start; they never change, so any
    // thread may read them. Null: no film looks.
    virtual const CFilmTypeTable* FilmTypes() const { return nullptr; }
    virtual void UpdatePositionPicker() {}
    virtual void ProcessSelectivePainter(unsigned short*, QSize) {}
    // Applies the stencil painter's placements to the picture in place.
    virtual void StencilCopyAll(unsigned short*, int, int) {}
    // A full-size run ended with a pending cancel request: let the user
    // start the calculation again.
    virtual void CancelledRunEnded() {}
    // The program's locale name for display names ("de_DE" shows stored names).
    virtual QString Locale() const { return QStringLiteral("de_DE"); }
};
