// The job pool: a short-lived set of jobs, one per picture, stripe or file,
// each a thread that carries its own record and performs one engine or
// picture call chosen by its kind. Construct, Enqueue and fill each job,
// Process, read the records back, destroy. Jobs of one pool must work on
// distinct pictures, stripes, files or buffers.
#pragma once

#include "imagefilewriter.h"
#include "modelsettings.h"

#include "MP_calc_align.h"

#include <QString>
#include <QThread>
#include <QVector>

#include <cstdint>

struct FIBITMAP;
struct MP_Params;
struct MP_HDR_DATA;
class CExposure;

enum EAlignmentType : int
{
    eNONE = 0,
    eALIGN_SCROLL = 1,
    eALIGN_DETAIL = 2,
    eALIGN_MICRODETAIL = 3,
    eRESIZE = 4,
    eZOOM_PREVIEW = 5,
    eBLUR_HDRWEIGHT = 6,
    eHDR_FUSION = 7,
    eNORMALIZE_WEIGHTMAPS = 8,
    eBLUR_WEIGHTMAP = 9,
    eDEGHOST = 10,
    eOPTIMIZE_GAMMA = 11,
    eOPTIMIZE_EXPOSUREVALUE = 12,
    eBRUSH_SMOOTH = 13,
    eBRUSH_PAINT = 14,
    eZOOM_PREVIEW_WEIGHTMAP = 15,
    eSAVE_EXPOSURE = 16,
    eLOAD_EXPOSURE = 17,
    eSAVE_DATA_PIECE = 18,
    eZOOM_PREVIEW_PROJECT = 19,
    eROTATE_LEFT = 20,
    eROTATE_RIGHT = 21,
    eMIRROR = 22,
    eFLIP = 23,
    eHDR_LUMINANCEMAP = 24,
    eALIGN_ROTATE = 25,
    eALIGN_ZOOM = 26,
    eHDR_DEPTHMAP = 27,
    eRESIZE_HQ = 28,
    eLOAD_BITMAP = 29,
    eALIGN_ROTATE_SCROLL_ZOOM = 30,
    eALIGN_SCROLL_ROTATE_ZOOM = 31,
    eSAVE_BUFFER = 32,
    eLOAD_BUFFER = 33,
    eSAVE_JPEG = 34
};

class CAlignmentThread : public QThread
{
public:
    EAlignmentType m_eType = eNONE;
    int m_iResult = 0;
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pSource = nullptr;
    unsigned short* m_pDestination = nullptr;
    unsigned short* m_pSourcePrev = nullptr;
    unsigned short* m_pDestinationPrev = nullptr;
    unsigned int m_uiOffset = 0;
    unsigned int m_uiLength = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iWidthPrev = 0;
    int m_iHeightPrev = 0;
    float m_fAccuracy = 0.0f;
    float m_fRadius = 0.0f;
    int m_iGrid = 0;
    float m_fFactor = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iX1 = 0, m_iY1 = 0, m_iX2 = 0, m_iY2 = 0;
    unsigned char* m_pReferenceMTB = nullptr;
    int m_iIndex = -1;
    int m_iTaskSlot = -1;
    MP_Params* m_pParams = nullptr;
    MP_HDR_DATA* m_pHDRData = nullptr;
    int m_iFirstRow = 0;
    int m_iEndRow = 0;
    unsigned short* m_pWeightBuffer = nullptr;
    unsigned short* m_pWeightBufferPrev = nullptr;
    float m_fStrength = 0.5f;
    // Brush jobs (paint, smooth): the dab's centre, size and amount.
    float m_fBrushX = 0.0f;
    float m_fBrushY = 0.0f;
    float m_fBrushSize = 0.0f;
    float m_fBrushValue = 0.0f;
    // Depth-map job: 1 turns near and far round.
    int m_iInvert = 0;
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    QString m_strImageFile;
    QString m_strWeightFile;
    unsigned char* m_pData = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float m_fLoadedLuminance = -1.0f;
    FIBITMAP* m_pLoadedBitmap = nullptr;
    QString m_strFile;
    int m_iBytesPerPixel = 0;
    // JPEG-saving job: the quality handed to the writer, and what it answered.
    int m_iQuality = 100;
    EImageWriteStatus m_eWriteStatus = EImageWriteStatus::BadArguments;
    // The winning candidate of the job's last alignment search.
    MP_AlignCandidate m_Candidate{0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    // The loading options of a load job, copied when the job is made.
    SRawLoadingOptions m_Options = ModelSettings().m_Raw;

protected:
    void run() override;

private:
    // The alignment calls with the record's fields; the valid area starts as
    // the whole picture before the first call of a job.
    void resetValidArea();
    // Width x height x bytes per pixel of the data buffer kinds; 0 for a
    // size that is not positive.
    std::uint64_t bufferBytes() const;
    int scroll();
    int rotate();
    int zoom();
    // Runs a brush operation at the job's point and, when the painter wraps
    // round, one picture width to either side as well.
    template <typename Brush>
    void brushWrapped(Brush brush);
};

class CAlignmentScheduler
{
public:
    // The engine keeps this many per-job parameter blocks and task lists.
    static constexpr int kMaxJobs = 32;

    // The cap of jobs started at once: with the engine's multithreading mode
    // on, the requested count (work buffers that fit into memory) but at
    // most 32, and 32 for a request of 0 or less; 1 with it off.
    explicit CAlignmentScheduler(int requested = 0);
    static int CapFor(int requested, bool multithreading);
    CAlignmentScheduler(const CAlignmentScheduler&) = delete;
    CAlignmentScheduler& operator=(const CAlignmentScheduler&) = delete;
    ~CAlignmentScheduler();

    CAlignmentThread* Enqueue(EAlignmentType kind);
    void Process();
    bool AllFinished() const;
    void DestroyThreads();

    int m_iMaxRunning;
    QVector<CAlignmentThread*> m_vecJobs;
    // How many jobs each pass of Process started, in order.
    QVector<int> m_vecStartedPerPass;
};
