#include "alignmentscheduler.h"

#include "exposure.h"
#include "imagefileaccess.h"
#include "modelsettings.h"

#include "MP_blur.h"
#include "MP_calc_align.h"
#include "MP_calc_hdr.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "MP_zoom.h"

void CAlignmentThread::run()
{
    CExposure* e = m_pExposure;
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
            m_iResult = MP_UI_GetPainterPanoramaMode() == 1
                            ? MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams)
                            : MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, map, map, 2, 2, m_pParams);
        }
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
        m_pLoadedBitmap = CImageFileAccess::LoadImageToFiBitmap(m_strFile, &m_fLoadedLuminance, m_Options);
        break;
    case eALIGN_SCROLL:
        resetValidArea();
        m_iResult = scroll();
        break;
    case eALIGN_DETAIL:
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
        if (scroll() != MP_ALIGN_NOIMPROVE)
            scroll();
        rotate();
        m_iResult = zoom();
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
    case eLOAD_EXPOSURE:
    case eSAVE_DATA_PIECE:
    case eSAVE_BUFFER:
    case eLOAD_BUFFER:
        // The project's data files belong to operations of the series that
        // this build does not have yet: the job reports that it did nothing.
        m_iResult = MP_KERNELNOTBUILT;
        break;
    default:
        break;
    }
}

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

CAlignmentScheduler::CAlignmentScheduler(int /*requested*/)
    : m_iMaxRunning(MP_UI_GetUseMultithreadingMode() ? 32 : 1)
{
}

CAlignmentScheduler::~CAlignmentScheduler() { DestroyThreads(); }

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType kind)
{
    auto* job = new CAlignmentThread;
    job->m_eType = kind;
    m_vecJobs.append(job);
    return job;
}

void CAlignmentScheduler::Process()
{
    for (;;) {
        if (AllFinished())
            return;
        int started = 0;
        for (CAlignmentThread* job : std::as_const(m_vecJobs)) {
            if (!job || job->isRunning() || job->isFinished())
                continue;
            job->start(QThread::InheritPriority);
            if (m_iMaxRunning > 0 && ++started >= m_iMaxRunning)
                break;
        }
        for (CAlignmentThread* job : std::as_const(m_vecJobs))
            if (job && job->isRunning())
                job->wait();
    }
}

bool CAlignmentScheduler::AllFinished() const
{
    for (const CAlignmentThread* job : m_vecJobs)
        if (job && !job->isFinished())
            return false;
    return true;
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread*& job : m_vecJobs) {
        delete job;
        job = nullptr;
    }
    m_vecJobs.clear();
}
