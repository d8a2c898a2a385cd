// The series' HDR step: the active master becomes the series' result picture
// (the preview sharpened, optionally replaced by a luminance heat map), and
// the operations that end in a new step.
#include "exposureseries.h"

#include "alignmentscheduler.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_hdr.h"
#include "MP_params.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
double s_hdrLastTime = 0.0;

// RunHDRPass passes its lastPass flag as send, so a step with a preview pass and a full pass
// reports its progress only once.
void hdrMessage(bool send, const char* text, float progress)
{
    if (!send)
        return;
    ModelProgress::AddMessage(3, 0, ModelProgress::Tr("CExposureSeries", text));
    ModelProgress::SetProgress(3, progress);
}

// The record is zeroed first, so slots not set here are 0. The copy into p[1] writes twelve
// floats, which that row must be able to hold. The scaling is that of the running pass: the
// preview factor or 1.
void fillSharpenParams(MP_Params& params, float scaling)
{
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor = scaling;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.p[0][0] = 0.4f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(params.p[1], curve, sizeof(curve));
    params.p[2][0] = 0.0f;
    params.p[2][1] = 100.0f;
}
} // namespace

namespace {
std::function<void(const CExposureSeries*)> s_HDRStepObserver;
} // namespace

// There is one observer for all series. A new one replaces the old, and an empty function switches
// the notification off, because HDR tests it before the call.
void CExposureSeries::SetHDRStepObserver(std::function<void(const CExposureSeries*)> observer)
{
    s_HDRStepObserver = std::move(observer);
}

// Runs the step as a preview pass, followed by a full-size pass unless preview mode is on. False
// means either skipped or failed. With force the check for changes is left out, but a series
// without active pictures is skipped even then.
bool CExposureSeries::HDR(bool force, bool /*unused*/)
{
    const int panorama = MP_UI_GetPanoramaMode();
    if (MP_UI_GetPainterPanoramaMode() == 1)
        MP_UI_SetPanoramaMode(1);
    // Every path out restores the panorama mode, a skipped step too.
    if ((!force && !HasStateChanged(true)) || GetNumActive() == 0) {
        MP_UI_SetPanoramaMode(panorama);
        return false;
    }
    MP_UI_SetIsCalculatingMode(1);
    if (!MP_UI_GetIsBatchMode())
        CalcGlobalHDRWeightsBySelectedIndex();
    MP_UI_SetIntegralHDRMultiplier(0.0f);
    MP_UI_SetIntegralHDRFusionMetric(0);
    if (s_HDRStepObserver)
        s_HDRStepObserver(this);

    ModelProgress::OpenCategory(3);
    ModelProgress::SetWindowTitle("Bildvorbereitung");
    // Has to come before the passes, since it can change the preview dimensions and buffers that
    // RunHDRPass reads.
    RecalcPreviewSeries();
    if (ISeriesHDRHost* host = HDRHost())
        host->FitToScreenOnFirstCalculation();
    MP_Pre_calcPixelMWtable(ModelSettings().m_Raw.m_fDeGhostBlend);

    SModelSettings& settings = ModelSettings();
    const bool previewMode = settings.m_bPreviewMode;
    const int passes = previewMode ? 1 : 2;
    MP_UI_SetFocusNormalizeMode(1);
    bool ok = true;
    // In a two-pass step pass 0 is the preview and pass 1 the full size; a failed preview pass
    // prevents the second. The preview setting is switched for each pass and restored below, so
    // the loop must not be left by a return.
    for (int pass = 0; pass < passes && ok; ++pass) {
        settings.m_bPreviewMode = pass == 0;
        ok = RunHDRPass(pass == 0, pass == passes - 1);
    }
    settings.m_bPreviewMode = previewMode;
    if (ISeriesHDRHost* host = HDRHost())
        host->HDRStepFinished();
    MP_UI_SetPanoramaMode(panorama);
    MP_UI_SetIsCalculatingMode(0);
    return ok;
}

// Calculates one picture, preview or full size: choose the reference, make sure the output buffer
// exists, copy the reference into it, then sharpen the preview and draw the heat map if that mode
// is on. The record only borrows the pictures' buffers.
bool CExposureSeries::RunHDRPass(bool previewPass, bool lastPass)
{
    const bool trace = MP_UI_GetShowExecuteKernelOutput() != 0;
    hdrMessage(lastPass, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne HDR-Bild"), 0.0f);
    if (trace) {
        std::printf("_____________________________________________________________\n");
        std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n", MP_UI_CalcTimeDifference(s_hdrLastTime),
                    static_cast<unsigned long long>(MP_buffer_size));
    }
    s_hdrLastTime = MP_UI_GetActualTime();

    // Synthetic pictures remember which kind of pass they were made for. Those made for the other
    // kind are generated anew from the master, inactive ones included.
    for (CExposure* p : std::as_const(m_vecExposures))
        if (p->m_bSynthetic && p->m_bSyntheticPrev != previewPass)
            p->Synthetic(m_pMaster, p->m_fExposureValue);

    const int width = previewPass ? m_iWidthPrev : m_iWidth;
    const int height = previewPass ? m_iHeightPrev : m_iHeight;
    MP_HDR_DATA record;
    std::memset(&record, 0, sizeof(record));
    record.width = width;
    record.height = height;
    record.previewscaling = previewPass ? MP_UI_GetPreviewScalingFactor() : 1.0f;
    record.sigmoid = ModelSettings().m_fHDRSigmoid;

    auto passBuffer = [previewPass](const CExposure* p) { return previewPass ? p->m_pBufferPrev : p->m_pBuffer; };
    QVector<CExposure*> active;
    const CExposure* reference = nullptr;
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (!p->m_bActive)
            continue;
        active.append(p);
        if (p->m_bMaster)
            reference = p;
    }
    if (active.isEmpty() || width <= 0 || height <= 0)
        return false;
    // Without an active master the last active picture with an average luminance under 0.5 is
    // used, because the loop does not stop at the first hit: 0.7, 0.4, 0.3 selects the third. If
    // none is that dark, the middle one is taken, which is index 2 of four.
    if (!reference) {
        for (const CExposure* p : std::as_const(active))
            if (p->m_fAvgLuminance < 0.5f)
                reference = p;
        if (!reference)
            reference = active[active.size() / 2];
    }
    // The record has one exposure slot: the first active picture.
    const CExposure* first = active.first();
    record.image = passBuffer(first);
    record.aweight = previewPass ? first->m_pAWeightBufferPrev : first->m_pAWeightBuffer;
    record.mweight = reinterpret_cast<short*>(previewPass ? first->m_pMWeightBufferPrev : first->m_pMWeightBuffer);
    record.synthetic = first->m_bSynthetic ? 1 : 0;
    record.globalweight = first->m_fGlobalWeight;
    record.avgluminance = first->m_fAvgLuminance;
    record.reference = passBuffer(reference);
    if (!record.reference)
        return false;

    if (!m_pBuffer && !m_pBufferPrev)
        IExposure::CreateBuffer();
    // A reference to the member pointer, so a buffer allocated below belongs to the series and is
    // reused by later passes.
    unsigned short*& result = previewPass ? m_pBufferPrev : m_pBuffer;
    if (!result)
        result = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 6)));
    if (!result) {
        // The user's work stays: the step fails with a message instead of
        // ending the program.
        ModelProgress::AddMessage(
            3, 2, ModelProgress::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return false;
    }
    record.output = result;
    // Comes before fillSharpenParams, which reads the luminance conversion values into its record.
    CreateLuminanceRGBFromMaster();
    for (int k = 0; k < 5; ++k)
        record.p[k][0] = m_afParams[k][0];
    MP_Params sharpen;
    fillSharpenParams(sharpen, record.previewscaling);

    hdrMessage(lastPass, QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0.01f);
    hdrMessage(lastPass, QT_TRANSLATE_NOOP("CExposureSeries", "Fusioniere Belichtungsreihe"), 0.7f);
    MP_UI_SetTime();
    MP_ClearBuffer();
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    const double start = MP_UI_GetActualTime();
    if (trace)
        std::printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", width, height,
                    static_cast<double>(width) * height / 1000000.0, record.previewscaling);
    // The copy reads and writes six bytes per pixel, so both buffers must have the size of this
    // pass. Sharpening then works in place, for the preview only; without the heat map the
    // full-size result remains an exact copy of the reference.
    std::memcpy(result, record.reference, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
    if (trace)
        std::printf("%11.4f ms copy image to HDR\n", MP_UI_CalcTimeDifference(start));
    if (previewPass)
        OpenCLManager::executeKernel("MP_calcPixelSharpen", static_cast<unsigned>(width), static_cast<unsigned>(height),
                                     reinterpret_cast<float*>(result), reinterpret_cast<float*>(result), 6, 6,
                                     &sharpen, -1, 0.0f, 0.0f, true, true);
    if (trace) {
        const double ms = MP_UI_CalcTimeDifference(start);
        std::printf("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", ms,
                    static_cast<unsigned long long>(MP_buffer_size),
                    ms > 0.0 ? static_cast<double>(width) * height / ms / 1000.0 : 0.0);
    }

    if (MP_UI_GetHeatmapMode()) {
        MP_UI_SetTime();
        hdrMessage(lastPass, QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Luminanz-Karte"), 0.94f);
        const double mapStart = MP_UI_GetActualTime();
        CAlignmentScheduler pool(32);
        int previousEnd = 0;
        // Each job starts at the row where the previous one ended, so rounding leaves no gap or
        // overlap. A height of 667 gives the ends 20, 41 and so on up to exactly 667. Under 32
        // rows some jobs get an empty range. The jobs point to the local record, so they have to
        // be finished before this method returns.
        for (int i = 1; i <= 32; ++i) {
            CAlignmentThread* job = pool.Enqueue(eHDR_LUMINANCEMAP);
            job->m_pHDRData = &record;
            job->m_iFirstRow = previousEnd;
            job->m_iEndRow = std::min(height, static_cast<int>(i * height * 0.03125));
            previousEnd = job->m_iEndRow;
        }
        pool.Process();
        if (trace)
            std::printf("%11.4f ms Luminance Map\n", MP_UI_CalcTimeDifference(mapStart));
    }
    hdrMessage(lastPass, QT_TRANSLATE_NOOP("CExposureSeries", "HDR-Berechnung abgeschlossen"), 1.0f);
    return true;
}

// Collects the active pictures in series order: the first fills the main fields, the others go
// into further. No pixels are copied, so the result is valid only as long as the pictures keep
// their buffers.
SFusionSource CExposureSeries::FusionSource(bool fullSize, float sigmoid) const
{
    SFusionSource source;
    source.sigmoid = sigmoid;
    bool first = true;
    for (const CExposure* p : std::as_const(m_vecExposures)) {
        if (!p->m_bActive)
            continue;
        SFusionPicture picture;
        picture.image = fullSize ? p->m_pBuffer : p->m_pBufferPrev;
        picture.automaticWeights = fullSize ? p->m_pAWeightBuffer : p->m_pAWeightBufferPrev;
        picture.manualWeights = fullSize ? p->m_pMWeightBuffer : p->m_pMWeightBufferPrev;
        if (first) {
            source.image = picture.image;
            source.automaticWeights = picture.automaticWeights;
            source.manualWeights = picture.manualWeights;
            source.averageLuminance = p->m_fAvgLuminance;
            first = false;
        } else {
            source.further.push_back(picture);
        }
    }
    // The master serves as reference even if it is inactive, unlike in RunHDRPass. Without a
    // master the first active picture is used, so this has to follow the loop.
    const CExposure* master = m_pMaster;
    source.reference = master ? (fullSize ? master->m_pBuffer : master->m_pBufferPrev) : source.image;
    return source;
}

// Master and result are renewed only if TakeOut succeeded and pictures are left. With
// deletePicture set, the caller should not use the pointer afterwards.
void CExposureSeries::Remove(CExposure* picture, bool deletePicture, bool mayRemoveMaster)
{
    if (TakeOut(picture, deletePicture, mayRemoveMaster) && !m_vecExposures.isEmpty()) {
        UpdateMaster();
        HDR(false, true);
    }
}

// With a picture given, its synthetic state is switched; without one, a new synthetic picture is
// made from the master. The return value tells whether the series holds exactly one picture, not
// whether the change worked. The master itself and pictures not in the series are left alone.
bool CExposureSeries::AddSynthetic(CExposure* picture, float exposureValue, bool append, bool runHDR)
{
    if (picture) {
        if (picture == m_pMaster || !Exists(picture))
            return m_vecExposures.size() == 1;
        // A null source asks the picture to stop being synthetic, the master as source to become
        // so. If either fails, the picture is removed and deleted. Only the way back needs a new
        // choice of master and a new sorting.
        if (picture->m_bSynthetic) {
            if (!picture->Synthetic(nullptr, -1.0f)) {
                Remove(picture, true, false);
                return m_vecExposures.size() == 1;
            }
            UpdateMaster();
            Sort();
        } else if (!picture->Synthetic(m_pMaster, -1.0f)) {
            Remove(picture, true, false);
            return m_vecExposures.size() == 1;
        }
    } else {
        if (m_vecExposures.size() == 1)
            return true;
        if (!CreateDummyBuffer()) {
            ModelProgress::AddMessage(
                2, 2, ModelProgress::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            ClearDummyBuffer();
            return false;
        }
        auto* synthetic = new CExposure;
        // Without a master nothing is generated and the new object is deleted again. The dummy
        // buffer is released before the result is tested, so both outcomes give it back.
        const bool made = m_pMaster && synthetic->Synthetic(m_pMaster, exposureValue);
        ClearDummyBuffer();
        if (!made) {
            delete synthetic;
            return m_vecExposures.size() == 1;
        }
        if (append)
            m_vecExposures.append(synthetic);
        else
            m_vecExposures.prepend(synthetic);
    }
    // Otherwise the result picture stays as it was until something else starts an HDR step.
    if (ModelSettings().m_bRealTime && runHDR)
        HDR(false, true);
    return m_vecExposures.size() == 1;
}
