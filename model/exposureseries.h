// The exposure series: the ordered pictures the program works on, one of
// them the master, with the HDR fusion operator's kernel name and
// parameters, the HDR result in the inherited buffers, and a remembered
// state that tells whether the HDR step must run again. A series built from
// files holds one loaded picture. Used by one thread at a time.
#pragma once

#include "exposure.h"
#include "imagefileaccess.h"
#include "imagefilewriter.h"
#include "project.h"
#include "rawadjustdata.h"

#include "MP_defs.h"
#include "MP_params.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class CExposureSeries;
struct SSePa_Data;

// What the series' HDR step asks of the program around it. The main window
// registers itself; without a host (tests, tools) the step has no dock to
// read and no view to refresh. Called on the thread that runs the step.
class ISeriesHDRHost
{
public:
    virtual ~ISeriesHDRHost() = default;
    // The exposure dock's weight preset (the mode of CalcGlobalHDRWeights);
    // -1 when there is no dock.
    virtual int WeightPresetIndex() const = 0;
    // After the previews were fitted, before the passes.
    virtual void FitToScreenOnFirstCalculation() = 0;
    // After the passes: the compare view shows the new result while the
    // post-processing dock is hidden.
    virtual void HDRStepFinished() = 0;
};

// The most recently constructed series; null after any series is destroyed.
extern CExposureSeries* g_pExposureSeries;

class CExposureSeries : public IExposure, public IProject
{
public:
    static constexpr size_t kDummyBufferBytes = 168000000;
    // The shorter side of a loaded picture is scaled up to this.
    static constexpr float kMinimumSide = 500.25f;
    static constexpr float kMaximumMegapixels = CImageFileAccess::kMaximumMegapixels;

    struct SState
    {
        QVector<CExposure*> m_pExposure;
        QVector<float> m_fAvgLuminance;
        QVector<float> m_fGlobalWeight;
        QVector<bool> m_bActive;
        QVector<bool> m_bMaster;
        QVector<bool> m_bSynthetic;
        QVector<float> m_fExposureValue;
        QString m_strKernel;
        float m_afParams[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};

        void Clear();
        void Remember(const CExposureSeries* series);
        bool Compare(const CExposureSeries* series) const;
    };

    CExposureSeries();
    ~CExposureSeries() override;

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    // One picture's data files (its full-size image unless it is synthetic,
    // and its full-size manual weight map), packed with saveMode when the
    // engine's buffer compression is on. 0 success, 1 failure; a buffer
    // whose read fails keeps what it held.
    static int SavePictureDataFiles(const CExposure* picture, const QString& imageFile, const QString& weightFile,
                                    int saveMode);
    static int LoadPictureDataFiles(CExposure* picture, const QString& imageFile, const QString& weightFile,
                                    int saveMode);
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    // The full-size picture a project's settings hold, as the series reads
    // it back (0 x 0 without one): the other participants' buffers that
    // follow the picture are never larger.
    static QSize ProjectPictureSize(QSettings& settings);

    // Picture list.
    bool Exists(const CExposure* picture) const;
    int GetNumActive() const;
    void ExchangeExposures(int a, int b);
    void Sort();
    void AddExposure(CExposure* picture);
    void RemoveNoCalcHDR(CExposure* picture, bool deletePicture, bool mayRemoveMaster);

    // Master.
    void SetMaster(CExposure* picture);
    void UpdateMaster();
    void UpdateSynthetics();

    // The post-processed result (width x height RGB48) becomes the picture of
    // every exposure that has a full-size and a preview buffer and is neither
    // synthetic, a dark frame nor a flat frame; their previews are rebuilt,
    // the synthetic exposures follow the new master and are switched
    // inactive. Refused, with every buffer as it was, unless the result has
    // the size of each exposure it would replace.
    enum class ECopyResult
    {
        Copied,
        NothingToCopy, // no result, or no exposure takes it
        SizeDiffers,
    };
    ECopyResult CopyResultToSources(const unsigned short* result, int width, int height);

    // Getters: the position is clamped to the list; an empty series gives
    // null (an empty name).
    QString GetFileName(int index) const;
    unsigned short* GetExposureBuffer(int index) const;
    unsigned short* GetAWeightBuffer(int index) const;
    unsigned short* GetMWeightBuffer(int index) const;

    void ClearManualWeightmaps();
    void RemoveFullSizeBuffer();
    bool CreateDummyBuffer();
    void ClearDummyBuffer();

    void RememberState();
    bool HasStateChanged(bool clear);

    // The HDR operator the fusion settings chose: its kernel name and its
    // MP_MAX_PARAMETER x MP_MAX_PARAMETERSETS parameter floats.
    void SetHDROperator(const QString& kernel, const float* parameterBlock);

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // Building from files and the series-wide geometry.
    void AddSeries(QVector<SExposure>& entries);
    // The usage events of a load: for the number of entries in the list and
    // for the loaded size in megapixels.
    static QString ImageAmountEvent(qsizetype entries);
    static QString ImageSizeEvent(double megapixels);
    // Why the first file of the last AddSeries that gave no picture failed.
    CImageFileAccess::ELoadProblem m_eLoadProblem = CImageFileAccess::ELoadProblem::None;
    bool Add(const SExposure& entry);
    FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height) const;
    // The working size of a loaded w x h bitmap; false when no size within
    // the maximum pixel count reaches the minimum short side (the picture is
    // refused before anything is resampled).
    static bool CalcRescaleSize(int w, int h, float scale, float& width, float& height);
    void RecalcPreview();
    void RecalcPreviewSeries();
    void CreateLuminanceRGBFromMaster();
    // 0, or -1 when a picture could not be turned (the series is then as it
    // was).
    int RotateRight();
    int RotateLeft();
    int Flip();
    int Mirror();
    int Resize(int x1, int y1, int x2, int y2, bool highQuality);

    // Names (exposureseries_names.cpp): a readable maker and model of the
    // master, the camera-profile key built from it, and the default file
    // name of a result built from the pictures' file names.
    QString GetMakerAndCameraName(bool withISO) const;
    QString GetProfileName(bool sanitise) const;
    QString GetMergedFilename(int maximumLength) const;

    // Alignment (exposureseries_align.cpp). Arguments: the first pass in
    // which detail and micro detail may run, the five steps (scroll, rotate,
    // zoom, detail, micro detail), search radius and accuracy (0..1), crop
    // the unused borders, interpolation curve, multi-pass mode, the only
    // picture to align (null: all), and a flag that is not used.
    void Align(int detailFromPass, bool scroll, bool rotate, bool zoom, bool detail, bool microDetail, float radius,
               float accuracy, bool crop, int interpolation, bool multiPass, CExposure* only, bool unused);
    // Alignment, latitude optimisation and de-ghosting as the RAW loading
    // options have them switched on.
    void AlignAndOptimizeFromDialog(CExposure* only, bool unused);
    // The stop rule checked before a pass: true when no further pass runs.
    static bool AlignmentPassesEnd(int passesDone, int minimumPasses, int maximumPasses, float lastPassImprovement,
                                   float minimumImprovement);
    // Enlarges a crop rectangle of a width x height series to at least 500
    // x 500 pixels (up to 1000 rounds, one pixel on each side per round,
    // kept inside the picture); returns the rounds taken.
    static int GrowCropRectangle(int& left, int& top, int& right, int& bottom, int width, int height);

    // What the last Align did, for the callers that show it.
    struct SAlignStepResult
    {
        int m_iPass = 0;
        int m_iStep = 0; // 0 rotate, 1 scroll, 2 zoom, 3 detail, 4 micro detail
        int m_iCode = 0;
        float m_fBefore = 0.0f;
        float m_fAfter = 0.0f;
        // The winning candidate of the search (shift, angle, zoom).
        int m_iDx = 0, m_iDy = 0;
        float m_fAngle = 0.0f;
        float m_fZoom = 1.0f;
    };
    struct SAlignPictureReport
    {
        CExposure* m_pExposure = nullptr;
        // The temporary re-exposure before alignment; -1 when none.
        float m_fReExposure = -1.0f;
        float m_fLuminanceBefore = 0.0f;
        bool m_bFinished = false;
        QVector<SAlignStepResult> m_vecSteps;
    };
    struct SAlignReport
    {
        int m_iPasses = 0;
        int m_iCropRounds = -1; // -1: no crop
        int m_aiCrop[4] = {0, 0, 0, 0};
        float m_fOverallImprovement = 0.0f;
        QVector<SAlignPictureReport> m_vecPictures;
    };
    SAlignReport m_LastAlign;

    // Global HDR weights and congruence (exposureseries_weights.cpp).
    void CalcGlobalHDRWeights(int mode);
    // The mode the exposure dock's preset shows; nothing without a dock.
    void CalcGlobalHDRWeightsBySelectedIndex();
    // Registration of the HDR step's host; not owned. Null unregisters.
    static void SetHDRHost(ISeriesHDRHost* host);
    static ISeriesHDRHost* HDRHost();
    // What a 32-bit save fuses: every active picture in series order at
    // full or preview size, with the master's picture as reference and the
    // fusion dock's curve value. No picture when none is active.
    SFusionSource FusionSource(bool fullSize, float sigmoid) const;
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    float CalcCongruence(const CExposure* candidate) const;

    // De-ghosting weights and latitude optimisation (exposureseries_weights.cpp).
    void CalcDeGhostWeights(float strength);
    void OptimizeLatitudeExpose_ByGammaCorrection();
    // The blur radius of the ghost areas of a map of the given size.
    static float DeGhostBlurRadius(int width, int height, float strength);
    // The mid-tone luminance each optimised picture is moved to: position j
    // of k pictures within lo..hi (widened when they lie closer than 0.1).
    static void LatitudeRange(float lo, float hi, float& targetLo, float& targetHi);
    static float LatitudeTarget(int j, int k, float targetLo, float targetHi, float exponent);

    // RAW development (exposureseries_rawadjust.cpp). The chain develops one
    // RGB48 buffer (source may be destination) with the record's values,
    // each step only when its values are away from neutral; progress runs
    // in the caller's range. Returns MP_SUCCESS or the first failure of a
    // kernel or an allocation (the remaining steps still run).
    int CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, int progressCategory, float rangeStart,
                              float rangeWidth, float rangeDivisor) const;
    // The same for a picture of a series of the given full size, for
    // callers that hold no series (a worker takes the sizes by value).
    static int CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, int fullWidth, int fullHeight, unsigned width,
                                     unsigned height, unsigned short* source, unsigned short* destination,
                                     int progressCategory, float rangeStart, float rangeWidth, float rangeDivisor);
    // True when the record changes the picture's geometry.
    static bool IsRAWAdjustDistortionActive(const MP_RAWADJUST_DATA& data);
    // The working size of the RAW window's preview: the smallest size of
    // the picture's aspect still above 160 x 120.
    static void CalcRAWAdjustMinimumSize(unsigned width, unsigned height, unsigned* outWidth, unsigned* outHeight);
    // Develops every picture that is not synthetic, dark or flat in place,
    // rebuilds their previews, distorts the painter's masks (null: none)
    // with the geometry, then the synthetic pictures. Runs inside a
    // progress scope with category 22 open. The work buffer of the masks is
    // had before any picture changes: without it nothing is developed.
    // Returns MP_SUCCESS or the first failure, which is also reported.
    int CalcRAWAdjust(MP_RAWADJUST_DATA data, const SSePa_Data* painter);
    // The painter's masks and composite pictures with the record's geometry;
    // nothing when it changes none.
    int CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data, const SSePa_Data* painter);
    // Mode 1: a Grey16 mask through the RGB48 work buffer; any other mode:
    // the RGB48 picture in work, in place (mask only has to be non-null).
    int CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height, unsigned short* mask,
                                      unsigned short* work, int mode) const;
    // Every kernel call of the RAW development goes through this function;
    // by default OpenCLManager::executeKernel. Tests put a recorder here.
    using RAWKernelRunner = std::function<int(const char* name, unsigned width, unsigned height, float* src,
                                              float* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                              int category, float start, float range, bool writeInput,
                                              bool readOutput)>;
    static void SetRAWKernelRunner(RAWKernelRunner runner);

    // The HDR step and the operations that end in one.
    bool HDR(bool force, bool unused);
    // Told of every HDR step that runs (not of a skipped one), on the thread
    // that runs it: the program counts it as a change of the work. Null:
    // nobody is told.
    static void SetHDRStepObserver(std::function<void(const CExposureSeries*)> observer);
    void Remove(CExposure* picture, bool deletePicture, bool mayRemoveMaster);
    bool AddSynthetic(CExposure* picture, float exposureValue, bool append, bool runHDR);

    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strKernel;
    float m_afParams[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = {};
    void* m_pDummyBuffer = nullptr;
    int m_iDummyBufferCount = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pDepthMap = nullptr;
    SState m_State;

private:
    // Every picture's preview from its full-size buffer, the synthetic ones
    // first recomputed from the master (when there is one).
    void RebuildPreviewsFromFullSize(const CExposure* master);

    static void SendSeriesMessage(int category, int level, const char* text, const QString& fileName = QString());
    int RunGeometryJobs(int kind);
    // Takes a picture out of the list (and deletes it when asked); false
    // when it is not in the list or is the master and may not be removed.
    bool TakeOut(CExposure* picture, bool deletePicture, bool mayRemoveMaster);
    // The master's buffer: that of the last picture with the Master flag.
    unsigned short* MasterFullBuffer() const;
    bool RunHDRPass(bool previewPass, bool lastPass);
    // The painter's masks and composite pictures through the RGB48 work
    // buffer of the mask size.
    int DistortPainterMasks(const MP_RAWADJUST_DATA& data, const SSePa_Data& painter, unsigned short* work);
    // Weight modes 3 and 4 share their bitmap comparison.
    void CalcGlobalHDRWeightsByCongruence(bool withLuminance);
};
