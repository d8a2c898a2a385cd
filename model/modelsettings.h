// What the picture model reads of the application's options. The windows that
// own these options (RAW loading options, options window, HDR and exposure
// docks, the central preview) live above this layer; they keep this record
// current, and the model reads only the record. Worker threads get a copy.
#pragma once

#include <QString>

// The RAW loading options window's controls that loading and conversion read,
// with the window's defaults. Sliders are relative positions 0..1.
struct SRawLoadingOptions
{
    bool m_bDenoiseGroup = false;
    float m_fDenoiseSlider = 24.0f / 99.0f;
    bool m_bDenoiseDark = true;
    bool m_bDenoiseHotPixel = false;
    // 0 normal, 1 high, 2 ultra (the checked quality button).
    int m_iDenoiseQuality = 0;
    bool m_bOptimizeGroup = false;
    bool m_bOptimizeExposure = true;
    bool m_bOptimizeDarkGrey = false;
    bool m_bWhiteBalanceGroup = false;
    // Kelvin, 1,000 to 16,500; -1 automatic.
    float m_fTemperature = -1.0f;
    bool m_bColorspaceGroup = false;
    int m_iColorspace = 1;
    bool m_bAlignmentGroup = false;
    bool m_bAlignmentDisplacement = false;
    bool m_bAlignmentZoom = false;
    bool m_bAlignmentRotate = false;
    bool m_bAlignmentDetail = false;
    bool m_bAlignmentMicroDetails = false;
    // The alignment group's sliders "Suchradius" and "Genauigkeit" (relative
    // positions, centre 0.5), "automatisch beschneiden", the interpolation
    // choice (0 none .. 6 S-curve cubic), the multi-pass switch and the
    // quality level of the five quality buttons (0..4).
    float m_fAlignmentRadius = 0.5f;
    float m_fAlignmentAccuracy = 0.5f;
    bool m_bAlignmentAutoCrop = false;
    int m_iAlignmentInterpolation = 1;
    bool m_bAlignmentMultiPass = true;
    int m_iAlignmentQuality = 1;
    // The de-ghosting group, its local switch, the local method (0..3), its
    // strength slider ("Schärfe", relative 0..1) and the panorama switch.
    bool m_bDeGhostGroup = false;
    bool m_bDeGhostLocal = false;
    int m_iDeGhostMethod = 2;
    float m_fDeGhostStrength = 0.5f;
    bool m_bDeGhostPanorama = false;
    // The HDR step's manual-weight blend.
    float m_fDeGhostBlend = 0.5f;
    bool m_bRAWjpgprvlum = true;   // "Kameradislay Anpassung"
    bool m_bRAWNormalize = true;   // "automatische Farb-Normalisierung"
    bool m_bRAWOptimize = true;    // "automatische Optimieren"
    bool m_bOrientation = false;   // "automatische Drehung"
    double m_dScalePercent = 100.0; // working size, % of the pixel count, 10..900
    // 0 box, 1 bilinear, 2 B-spline, 3 bicubic, 4 Catmull-Rom, 5 Lanczos-3.
    int m_iScaleMethod = 4;
    // Float maps (PFM) keep their rows top-down, as the filter plug-in's
    // exchange files do, instead of the format's bottom-up order.
    bool m_bFloatMapRowsTopDown = false;

    bool AnyAlignmentStep() const
    {
        return m_bAlignmentGroup && (m_bAlignmentDisplacement || m_bAlignmentZoom || m_bAlignmentRotate
                                     || m_bAlignmentDetail || m_bAlignmentMicroDetails);
    }
    // A slider position below the middle maps to 0.2..0.5 for the alignment;
    // from the middle on it is used as it is.
    static float AlignSliderValue(float r) { return r < 0.5f ? r * 0.6f + 0.2f : r; }
};

struct SModelSettings
{
    SRawLoadingOptions m_Raw;
    // The options' preview mode: work runs on the preview-size buffers while
    // set, on the full-size ones otherwise.
    bool m_bPreviewMode = true;
    // The options' real-time flag: some series changes rerun the HDR step.
    bool m_bRealTime = true;
    // Options key "luminance/auto": derive the luminance weights from the
    // picture; otherwise the three slider weights are handed to the engine.
    bool m_bLuminanceAuto = true;
    float m_fLuminanceR = 1.0f / 3.0f;
    float m_fLuminanceG = 1.0f / 3.0f;
    float m_fLuminanceB = 1.0f / 3.0f;
    // The program runs as the image editor's filter: the scale option is
    // ignored when loaded pictures are scaled.
    bool m_bFilterPluginMode = false;
    // The HDR dock's contrast-curve (sigmoid) slider, relative 0..1.
    float m_fHDRSigmoid = 0.5f;
    // The main window's import application (of a hand-over); empty without
    // a main window. The catalogue host (HostApplication::eCatalog) sorts
    // merged file names descending.
    QString m_sImportApplication;
    // The options' check box "HDR-Gamma in der Bildanzeige": display
    // pictures take the engine's display gamma when its mode is on too.
    bool m_bViewGamma = false;
    // The central preview's scroll area; 0 when there is none.
    int m_iPreviewAreaWidth = 0;
    int m_iPreviewAreaHeight = 0;

    // Hands the slider weights to the engine.
    void SetLuminanceRGBBySliderValues() const;
};

// The process-wide record. Written on the GUI thread; worker threads take a
// copy before they start.
SModelSettings& ModelSettings();
