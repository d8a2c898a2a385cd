// One operator chain, which is also the in-memory form of a preset; the class
// owns the two process-wide result buffers (full size and thumbnail) in which
// every chain processes in place.
//
// Not re-entrant: the buffers and the engine settings a run changes are
// global, so only one chain may process (or one buffer operation run) at a
// time; the callers keep to this.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "MP_params.h"
#include "postprocessing/PPHost.h"
#include "postprocessing/PPOperator.h"

class CExposureSeries;

class CPostProcessing
{
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    void SetDisplayName(const QString& name) { m_strDisplayName = name; }
    void SetCategory(const QString& category) { m_strCategory = category; }
    void SetSettingsPath(const QString& path) { m_strSettingsPath = path; }
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int type) { m_iFilmTyp = type; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int c0, int c1,
                          int c2, int c3);
    void SetAccordingExposureSeries(CExposureSeries* series) { m_pAccordingExposureSeries = series; }

    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    static QString GetGroupNameByIndex(int k);
    int GetLayerIconIndex(int row) const;

    // Shared buffers. InitBuffer returns false (and leaves the buffer as it
    // was) when the buffer cannot be allocated; the caller reports it and
    // skips the calculation.
    static bool InitBuffer(const unsigned short* source, QSize sourceSize, QSize wantedSize, bool thumbnail);
    static void DeleteBuffer();
    // Exchanges the full-size buffer with the caller's (null with an empty
    // size for none): a caller that may drop a run keeps the previous result
    // this way without copying it. Both are std::malloc blocks; what the
    // caller holds is its own to free.
    static void ExchangeBuffer(unsigned short*& buffer, QSize& size);
    static unsigned short* GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static unsigned short* GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    // The size InitBuffer gives a buffer for a source and a wanted size.
    static QSize GetScaledSize(QSize sourceSize, QSize wantedSize);
    // The full-size or thumbnail result at its own size for display. With
    // `sampleBorder` the display background takes the result's border
    // colour, otherwise the neutral grey 46, 46, 46.
    static QPixmap CreatePixmap(bool sampleBorder, bool thumbnail);
    // Draws the notice of a stopped calculation into an RGB48 picture: the
    // stop picture above its centre and "Berechnung abgebrochen" below it.
    static void AddCancelRequestToBuffer(unsigned short* buffer, int width, int height);
    // The full-size result for display with the stop notice over it; the
    // result itself keeps the picture the user had.
    static QPixmap CreateCancelledPixmap();
    // The histogram picture of the shared full-size result buffer, drawn like
    // IExposure::CreateHistogram; a null image without result.
    static QImage CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                  bool cumulative);

    // Processing (full size or thumbnail buffer).
    void Process(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail);
    void SetProcessData();
    bool IsMainKernelNeeded(const SOperator& op) const;
    bool IsNextKernelCPU(int i) const;
    bool IsLastKernelCPU(int i) const;
    static void SetGeometryToParams(MP_Params* params, int block, float f0, float f1, float f2, float f3, float f4,
                                    float f5, float f6, float f7);
    static void SetGeometryModeToParams(MP_Params* params, int block, int mode, float size);

    // The automatic optimiser around the operators, on the RGB48 buffer in
    // place: pass 1 denoises before them, pass 2 corrects tone, clarity,
    // colour and sharpness after them. Both read the dock's optimiser state
    // and show each estimate through the host; quiet runs only report.
    void ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* buffer,
                               QSize size);
    void ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* buffer,
                               QSize size);
    // The chosen film type's look on the RGB48 buffer in place, scaled by the
    // film intensity; nothing for type 0 or a type the host's table lacks.
    void ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail, unsigned short* buffer,
                         QSize size);
    // One or two sepia tonings by luminance on the RGB48 buffer in place, in
    // the dock's toning colours saturated by `saturation`: type 1 to 4 one
    // colour (everywhere, shadows, highlights, mid-tones), 5 to 8 the
    // complementary colour in the shadows and the tone colour in the
    // highlights; amount scales the masking curves. Other types and a run
    // without a dock do nothing.
    void ProcessColorTones(unsigned int fullWidth, unsigned int fullHeight, bool unused, unsigned short* buffer,
                           QSize size, int type, float amount, float saturation);

    // Two ready-made looks on the RGB48 buffer in place, each a fixed kernel
    // sequence. ProcessEmotion gives the picture a mood through seven sliders
    // (0 to 1, 0.5 neutral); ProcessDocuments straightens and cleans up a
    // photographed document through ten (D0 to D3 and D7 neutral at 0.5, the
    // others at 0). Progress goes to categories 20 and 21; a quiet run prints
    // no title.
    void ProcessEmotion(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* buffer, QSize size,
                        float e0, float e1, float e2, float e3, float e4, float e5, float e6);
    void ProcessDocuments(unsigned int fullWidth, unsigned int fullHeight, bool quiet, unsigned short* buffer,
                          QSize size, float d0, float d1, float d2, float d3, float d4, float d5, float d6, float d7,
                          float d8, float d9);

    // Presets. ToSettings returns false when the file could not be written
    // (the previous file then stays as it was); FromSettings returns false
    // when an operator was dropped or the file could not be read, in which
    // case the chain is left unchanged.
    bool ToSettings(bool asUserPreset);
    bool ToSettings(const QString& path, bool asUserPreset);
    bool FromSettings();
    bool FromSettings(const QString& path);

    // The application's side of processing; null: no dock and no other
    // subsystem's steps. Not owned.
    static void SetHost(IPostProcessingHost* host);
    static IPostProcessingHost* Host();
    // The optimiser's estimates go here; null: shown nowhere. Not owned.
    static void SetOptimizerDisplay(IOptimizerDisplay* display);
    static IOptimizerDisplay* OptimizerDisplay();

    // Every kernel call of a run goes through this function; by default
    // OpenCLManager::executeKernel. Tests wrap it to watch the calls.
    using KernelRunner = std::function<int(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                           unsigned srcBpp, unsigned dstBpp, MP_Params* params, int category,
                                           float start, float range, bool writeInput, bool readOutput)>;
    static void SetKernelRunner(KernelRunner runner);
    static int DefaultKernelRunner(const char* name, unsigned width, unsigned height, float* src, float* dst,
                                   unsigned srcBpp, unsigned dstBpp, MP_Params* params, int category, float start,
                                   float range, bool writeInput, bool readOutput);

    std::vector<SOperator> m_veOperators;
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strSettingsPath;
    bool m_bAppendOnly = false;
    bool m_bForceRecalc = false;
    bool m_bResultOutdated = false;
    bool m_bPreviewOutdated = false;
    unsigned int m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_afStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int m_aiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bShowStructure = false;
    int m_iFilmTyp = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries* m_pAccordingExposureSeries = nullptr;
    QString m_strSearchTagText = QStringLiteral("");
    QString m_strSearchTag;

private:
    struct SRunState;
    void RunOperator(SRunState& run, int i);
    void RunToneMappingSchedule(SRunState& run, const SOperator& op, bool writeInput, bool readOutput);
    void RunDeNoiseSchedule(SRunState& run, const SOperator& op, bool writeInput, bool readOutput);
    void RunDeNoiseIterSchedule(SRunState& run, const SOperator& op, bool writeInput, bool readOutput);
    void RunGrain(SRunState& run, const SPostProcessingDockState& dock);
    void RunSCADisplay(SRunState& run);
    static bool ForcesCPU(const QString& kernel);

    static unsigned short* _s_pusBuffer;
    static QSize _s_Size;
    static unsigned short* _s_pusPreviewBuffer;
    static QSize _s_PreviewSize;
};
