// The exposure series: the ordered pictures the program works on, one of
// them the master, with the HDR fusion operator's kernel name and
// parameters, the HDR result in the inherited buffers, and a remembered
// state that tells whether the HDR step must run again. A series built from
// files holds one loaded picture. Used by one thread at a time.
#pragma once

#include "exposure.h"
#include "project.h"

#include "MP_defs.h"

#include <QString>
#include <QVector>

class CExposureSeries;

// The most recently constructed series; null after any series is destroyed.
extern CExposureSeries* g_pExposureSeries;

class CExposureSeries : public IExposure, public IProject
{
public:
    static constexpr size_t kDummyBufferBytes = 168000000;
    // The shorter side of a loaded picture is scaled up to this.
    static constexpr float kMinimumSide = 500.25f;
    static constexpr float kMaximumMegapixels = 715.827881f;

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

    // The HDR step and the operations that end in one.
    bool HDR(bool force, bool unused);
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
    static void SendSeriesMessage(int category, int level, const char* text, const QString& fileName = QString());
    int RunGeometryJobs(int kind);
    // Takes a picture out of the list (and deletes it when asked); false
    // when it is not in the list or is the master and may not be removed.
    bool TakeOut(CExposure* picture, bool deletePicture, bool mayRemoveMaster);
    // The master's buffer: that of the last picture with the Master flag.
    unsigned short* MasterFullBuffer() const;
    bool RunHDRPass(bool previewPass, bool lastPass);
};
