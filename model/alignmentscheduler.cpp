/*
 * Runs picture work as a list of threads, one job per thread. Enqueue creates a job of a given
 * kind, the caller fills in the fields that kind reads, and Process starts the jobs in batches and
 * returns when all have finished. Each job picks its work by kind in run() and leaves the outcome
 * in its own fields, so results must be read before DestroyThreads or the scheduler's destructor
 * deletes the jobs.
 */
#include "alignmentscheduler.h"

#include "exposure.h"
#include "exposureseries.h"
#include "imagefileaccess.h"
#include "modelsettings.h"
#include "project/databufferstore.h"
#include "tsanhandover.h"

#include "MP_blur.h"
#include "MP_calc_align.h"
#include "MP_calc_hdr.h"
#include "MP_calc_hdr_weights.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <algorithm>

// Applies one brush dab to the weight map, which is treated as signed 16-bit values. In panorama
// mode the dab is repeated one picture width to either side, so that a stroke over the left or
// right edge continues at the opposite one. With a width of 1000 and x = 990 the dabs land at 990,
// -10 and 1990, and the one at -10 reaches into the left edge.
template <typename Brush>
void CAlignmentThread::brushWrapped(Brush brush)
{
    short* map = reinterpret_cast<short*>(m_pWeightBuffer);
    if (!map)
        return;
    brush(map, m_fBrushX);
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        brush(map, m_fBrushX - static_cast<float>(m_iWidth));
        brush(map, m_fBrushX + static_cast<float>(m_iWidth));
    }
}

// Runs in the job's own thread. Most kinds report through m_iResult, but a kind whose exposure or
// buffers are missing skips its work and leaves m_iResult as it was, so the value set before the
// start then stands.
void CAlignmentThread::run()
{
    CExposure* e = m_pExposure;
    // Shared by the full preview zoom and the weight map zoom. An exposure without a weight map or
    // without its preview map is skipped quietly.
    auto zoomPreviewWeightmap = [e] {
        if (!e || !e->m_pMWeightBuffer || !e->m_pMWeightBufferPrev)
            return;
        const float w = static_cast<float>(e->m_iWidth), h = static_cast<float>(e->m_iHeight);
        const float pw = static_cast<float>(e->m_iWidthPrev), ph = static_cast<float>(e->m_iHeightPrev);
        MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_pMWeightBuffer, e->m_pMWeightBufferPrev, pw, ph, pw, w,
                                                         h, 0.0f, 0.0f, w, h);
    };
    switch (m_eType) {
    case eRESIZE:
    case eRESIZE_HQ:
        if (e)
            m_iResult = e->Resize(m_iX1, m_iY1, m_iX2, m_iY2, m_eType == eRESIZE_HQ) ? MP_SUCCESS : MP_OUTOFMEMORY;
        break;
    case eZOOM_PREVIEW:
    case eZOOM_PREVIEW_PROJECT:
        if (e && e->m_pBuffer && e->m_pBufferPrev) {
            const float w = static_cast<float>(e->m_iWidth), h = static_cast<float>(e->m_iHeight);
            const float pw = static_cast<float>(e->m_iWidthPrev), ph = static_cast<float>(e->m_iHeightPrev);
            MP_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
        }
        zoomPreviewWeightmap();
        break;
    case eZOOM_PREVIEW_WEIGHTMAP:
        zoomPreviewWeightmap();
        break;
    case eBLUR_WEIGHTMAP:
        if (m_pWeightBuffer && m_pParams) {
            short* map = reinterpret_cast<short*>(m_pWeightBuffer);
            // The map is blurred in place, being source and destination at once. Panorama mode
            // selects a different blur function with the same arguments.
            m_iResult = MP_UI_GetPainterPanoramaMode() == 1
                            ? MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams)
                            : MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams);
        }
        break;
    case eBLUR_HDRWEIGHT:
        // One 16-bit value per pixel on both sides; the blur leaves a map it
        // cannot allocate for untouched and says so in its result.
        if (m_pSource && m_pDestination && m_pParams)
            m_iResult = MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pSource, m_pDestination, 2, 2, m_pParams);
        break;
    case eROTATE_LEFT:
        if (e)
            m_iResult = e->RotateLeft() ? MP_SUCCESS : MP_OUTOFMEMORY;
        break;
    case eROTATE_RIGHT:
        if (e)
            m_iResult = e->RotateRight() ? MP_SUCCESS : MP_OUTOFMEMORY;
        break;
    case eMIRROR:
        if (e)
            m_iResult = e->Mirror() ? MP_SUCCESS : MP_OUTOFMEMORY;
        break;
    case eFLIP:
        if (e)
            m_iResult = e->Flip() ? MP_SUCCESS : MP_OUTOFMEMORY;
        break;
    case eHDR_LUMINANCEMAP:
        m_iResult = MP_UI_calcHDRLuminanceMap(m_pHDRData, m_iFirstRow, m_iEndRow);
        break;
    case eLOAD_BITMAP:
        // The outcome here is the bitmap pointer together with the luminance written next to it;
        // m_iResult is not touched.
        m_pLoadedBitmap = CImageFileAccess::LoadImageToFiBitmap(m_strFile, &m_fLoadedLuminance, m_Options);
        break;
    case eALIGN_SCROLL:
        // The engine gets the rectangle's corners by address, so each alignment that uses it
        // starts from the whole picture and not from what an earlier run left there.
        resetValidArea();
        m_iResult = scroll();
        break;
    case eALIGN_DETAIL:
        // The detail kinds do not take the valid area, which is why no reset precedes them.
        m_iResult = MP_UI_buildAlignmentDetail(m_iTaskSlot, m_pData, m_pSource, m_pDestination, m_iWidth, m_iHeight,
                                               m_fAccuracy, m_fRadius, m_fFactor, m_iInterpolation, m_iGrid,
                                               &m_fCongruenceBefore, &m_fCongruenceAfter, m_pReferenceMTB);
        break;
    case eALIGN_MICRODETAIL:
        m_iResult = MP_UI_buildAlignmentMicroDetail(m_iTaskSlot, m_pData, m_pSource, m_pDestination, m_iWidth,
                                                    m_iHeight, m_iInterpolation, &m_fCongruenceBefore,
                                                    &m_fCongruenceAfter, m_pReferenceMTB);
        break;
    case eALIGN_ROTATE:
        resetValidArea();
        m_iResult = rotate();
        break;
    case eALIGN_ZOOM:
        resetValidArea();
        m_iResult = zoom();
        break;
    case eALIGN_SCROLL_ROTATE_ZOOM:
        resetValidArea();
        // The second scroll is skipped when the first one reports that nothing improved. The
        // rectangle is not reset between the steps, so scroll, rotate and zoom all work on the
        // same one, and the job's result is that of the closing zoom.
        if (scroll() != MP_ALIGN_NOIMPROVE)
            scroll();
        rotate();
        m_iResult = zoom();
        break;
    case eALIGN_ROTATE_SCROLL_ZOOM:
        resetValidArea();
        // The same scheme with the rotation first: it is the step that may run twice, while scroll
        // and zoom run once.
        if (rotate() != MP_ALIGN_NOIMPROVE)
            rotate();
        scroll();
        m_iResult = zoom();
        break;
    case eHDR_FUSION:
        if (m_pHDRData)
            m_iResult = MP_UI_calcHDRfusion(m_pHDRData, m_iFirstRow, m_iEndRow);
        break;
    case eNORMALIZE_WEIGHTMAPS:
        if (m_pHDRData)
            m_iResult = MP_UI_normalizeWeightmaps(m_pHDRData, m_iFirstRow, m_iEndRow, 0);
        break;
    case eHDR_DEPTHMAP:
        if (m_pHDRData)
            m_iResult = MP_UI_calcDepthMapFusion(m_pHDRData, m_iFirstRow, m_iEndRow, m_iInvert);
        break;
    case eBRUSH_SMOOTH:
        brushWrapped([this](short* map, float x) {
            MP_UI_BrushSmooth(m_iWidth, m_iHeight, map, x, m_fBrushY, m_fBrushSize);
        });
        break;
    case eBRUSH_PAINT:
        brushWrapped([this](short* map, float x) {
            MP_UI_BrushPaint(m_iWidth, m_iHeight, map, x, m_fBrushY, m_fBrushSize, m_fBrushValue);
        });
        break;
    case eDEGHOST:
        m_iResult = MP_CalcDeGhost(m_iWidthPrev, m_iHeightPrev, m_iWidth, m_iHeight, m_pDestination, m_pReferenceMTB,
                                   m_fStrength, reinterpret_cast<short*>(m_pWeightBufferPrev),
                                   reinterpret_cast<short*>(m_pWeightBuffer));
        break;
    case eOPTIMIZE_GAMMA:
        m_iResult = MP_UI_OptimizeSingleExpose_ByGammaCorrection(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev,
                                                                 m_pSource, m_pDestination, m_fLuminance,
                                                                 m_fTargetLuminance, m_pSourcePrev);
        break;
    case eOPTIMIZE_EXPOSUREVALUE:
        m_iResult = MP_UI_OptimizeSingleExpose_ByExposureValue(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev,
                                                               m_pSource, m_pDestination, m_fLuminance,
                                                               m_fTargetLuminance, m_pSourcePrev);
        break;
    case eSAVE_EXPOSURE:
        if (e)
            m_iResult |= CExposureSeries::SavePictureDataFiles(e, m_strImageFile, m_strWeightFile,
                                                               DataBufferSettings().m_iSaveMode);
        break;
    case eLOAD_EXPOSURE:
        // A failed read is kept, so the caller can tell stale pixels from
        // loaded ones.
        if (e)
            m_iResult = CExposureSeries::LoadPictureDataFiles(e, m_strImageFile, m_strWeightFile,
                                                              DataBufferSettings().m_iSaveMode);
        break;
    case eSAVE_DATA_PIECE:
        if (CDataBufferStore::SaveSingleDataBuffer(m_pData, m_uiOffset, m_uiLength, m_strFile))
            m_iResult |= 1;
        break;
    case eSAVE_BUFFER:
        m_iResult |= CDataBufferStore::SaveDataBuffer(m_pData, bufferBytes(), m_strFile);
        break;
    case eLOAD_BUFFER:
        m_iResult = CDataBufferStore::LoadDataBuffer(m_pData, bufferBytes(), m_strFile);
        break;
    case eSAVE_JPEG:
        // The JPEG writer's status goes to m_eWriteStatus, not to m_iResult.
        m_eWriteStatus = CImageFileWriter::SaveJpgImageFileSimple(m_strFile, m_pSource, m_iQuality, m_iWidth, m_iHeight);
        break;
    default:
        break;
    }
    // The range test depends on the order of the enum: a kind inserted between eALIGN_SCROLL and
    // eALIGN_MICRODETAIL would count as an alignment too. The kinds outside that range are named
    // one by one.
    if ((m_eType >= eALIGN_SCROLL && m_eType <= eALIGN_MICRODETAIL) || m_eType == eALIGN_ROTATE
        || m_eType == eALIGN_ZOOM || m_eType == eALIGN_ROTATE_SCROLL_ZOOM || m_eType == eALIGN_SCROLL_ROTATE_ZOOM)
        MP_UI_GetLastAlignCandidate(&m_Candidate);
    // Must stay behind the last write to the job's fields, since Process takes the finished job
    // over with the matching TsanTakeOver.
    TsanHandOver(this);
}

// Size of the whole buffer for the save and load kinds, or 0 when a dimension is not positive,
// since a negative one would turn into a huge unsigned number. The factors are widened before
// multiplying: 30000 x 20000 pixels of 6 bytes make 3,600,000,000, more than a 32-bit int can
// hold.
std::uint64_t CAlignmentThread::bufferBytes() const
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iBytesPerPixel <= 0)
        return 0;
    return static_cast<std::uint64_t>(m_iWidth) * static_cast<std::uint64_t>(m_iHeight)
         * static_cast<std::uint64_t>(m_iBytesPerPixel);
}

// Right and bottom are exclusive: a 6000 x 4000 picture gives 0, 0, 6000, 4000.
void CAlignmentThread::resetValidArea()
{
    m_iX1 = 0;
    m_iY1 = 0;
    m_iX2 = m_iWidth;
    m_iY2 = m_iHeight;
}

int CAlignmentThread::scroll()
{
    return MP_UI_buildAlignmentScroll(m_iTaskSlot, m_pData, m_pSource, m_pDestination, m_iWidth, m_iHeight,
                                      m_fAccuracy, m_fRadius, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iX1,
                                      &m_iY1, &m_iX2, &m_iY2, m_pReferenceMTB);
}

int CAlignmentThread::rotate()
{
    return MP_UI_buildAlignmentRotate(m_iPass, m_iTaskSlot, m_pData, m_pSource, m_pDestination, m_iWidth, m_iHeight,
                                      m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iX1, &m_iY1,
                                      &m_iX2, &m_iY2, m_pReferenceMTB);
}

int CAlignmentThread::zoom()
{
    return MP_UI_buildAlignmentZoom(m_iPass, m_iTaskSlot, m_pData, m_pSource, m_pDestination, m_iWidth, m_iHeight,
                                    m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iX1, &m_iY1,
                                    &m_iX2, &m_iY2, m_pReferenceMTB);
}

// The engine's multithreading mode is read once, here; switching it later does not change the cap
// of an existing scheduler.
CAlignmentScheduler::CAlignmentScheduler(int requested)
    : m_iMaxRunning(CapFor(requested, MP_UI_GetUseMultithreadingMode() != 0))
{
}

// Without multithreading the answer is 1 whatever was requested. Otherwise zero or a negative
// request means the full kMaxJobs, and a larger request is cut down to it.
int CAlignmentScheduler::CapFor(int requested, bool multithreading)
{
    if (!multithreading)
        return 1;
    // Never more than the engine's task lists at once: alignment jobs that
    // run together must each have a list of their own.
    return requested > 0 ? std::min(requested, kMaxJobs) : kMaxJobs;
}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

// The scheduler keeps ownership of the returned job. Nothing runs until Process, so the caller can
// fill in the inputs without locking; jobs are started in the order they were added.
CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType kind)
{
    auto* job = new CAlignmentThread;
    job->m_eType = kind;
    m_vecJobs.append(job);
    return job;
}

// Works in passes: start up to m_iMaxRunning waiting jobs, then wait for all of them before the
// next pass. Ten jobs under a cap of 4 give passes of 4, 4 and 2, which is what
// m_vecStartedPerPass records. The calling thread is blocked throughout, and a slow job holds back
// the next pass. Finished jobs are not run again, so a later call starts only those added since.
void CAlignmentScheduler::Process()
{
    for (;;) {
        if (AllFinished())
            return;
        int started = 0;
        for (CAlignmentThread* job : std::as_const(m_vecJobs)) {
            // These conditions have to agree with AllFinished: a job skipped here for good but not
            // counted as finished there would keep the outer loop turning forever.
            if (!job || job->isRunning() || job->isFinished())
                continue;
            job->start(QThread::InheritPriority);
            ++started;
            if (m_iMaxRunning > 0 && started >= m_iMaxRunning)
                break;
        }
        m_vecStartedPerPass.append(started);
        for (CAlignmentThread* job : std::as_const(m_vecJobs)) {
            if (job && job->isRunning())
                job->wait();
            if (job && job->isFinished())
                TsanTakeOver(job);
        }
    }
}

bool CAlignmentScheduler::AllFinished() const
{
    // Null entries count as done, and so does an empty list, for which Process returns without
    // recording a pass.
    for (const CAlignmentThread* job : m_vecJobs)
        if (job && !job->isFinished())
            return false;
    return true;
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread*& job : m_vecJobs) {
        // Qt aborts the program when a QThread is destroyed while it runs, so no job may be
        // running at this point; Process leaves none behind. Pointers handed out by Enqueue are
        // invalid afterwards.
        delete job;
        job = nullptr;
    }
    m_vecJobs.clear();
}
