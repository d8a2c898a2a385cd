// The run of a chain over one of the shared buffers: global steps, every
// active operator with its pre- and post-steps, and the placement flags that
// keep the picture on the device between consecutive device kernels.
#include "postprocessing/CPostProcessing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_catalogue.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_calc_grey.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"
#include "postprocessing/CPostProcessing_run.h"
#include "progress/HDRProgressThread.h"
#include "usagecounter.h"


namespace {

// Helper kernels that can run around an operator's own kernel: local contrast before it when
// iprecalcSmooth is above zero, the black/white point after it when bCalcBW is set. The placement
// look-ups below ask about these same names.
constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBWPoint = "MP_calcPixelbwpoint";

// Zeroes the parameter blocks only. What fillHeader wrote and a measured lummin and lummax stay,
// so a record can be reused for another kernel of the same operator.
void clearBlocks(MP_Params* rec)
{
    std::memset(rec->p, 0, sizeof(rec->p));
}

// Writes six x/y pairs interleaved, with x evenly spaced from 0 to 1. For k = 3 the point goes to
// block[6] = 0.6 and block[7] = y[3]. The block needs room for twelve floats, and entries after
// them are left alone.
void setCurve(float* block, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        block[2 * k] = 0.2f * static_cast<float>(k);
        block[2 * k + 1] = y[k];
    }
}

// Only MP_MAX_PARAMETER blocks exist in a kernel record; a chain read from an
// outside file may hold more groups than that.
size_t blockCount(const SOperator& op)
{
    return std::min<size_t>(op.vParameters.size(), MP_MAX_PARAMETER);
}

// Copies whole blocks, so pfValues must hold at least as many bytes as one block. Blocks beyond
// the operator's last group keep their old content; a caller that needs zeros there has to clear
// the record first.
void copyGroups(const SOperator& op, MP_Params* rec)
{
    for (size_t k = 0; k < blockCount(op); ++k)
        std::memcpy(rec->p[k], op.vParameters[k].pfValues.data(), sizeof(rec->p[k]));
}

void timingLine(double ms, const char* what)
{
    std::printf("%11.4f ms %s\n", ms, what);
}

bool isDeNoiseHD(const QByteArray& k)
{
    return k == "MP_calcPixelDeNoiseLumHD" || k == "MP_calcPixelDeNoiseLumUHD" || k == "MP_calcPixelDeNoiseLumU2HD";
}

} // namespace

// Pads the title with dashes to 67 characters: "Post-Processing" plus its space is 16, so 51
// dashes follow. A longer title is printed in full without dashes.
void PP_SectionLine(const char* title)
{
    std::string line = std::string(title) + " ";
    if (line.size() < 67)
        line.append(67 - line.size(), '-');
    std::printf("%s\n", line.c_str());
}

bool CPostProcessing::ForcesCPU(const QString& kernel)
{
    return MP_UI_checkKernelForcesCPU(kernel.toLatin1().constData()) != 0;
}

// Without a host or a dock the film members keep their previous values, which are then used for
// the run.
void CPostProcessing::SetProcessData()
{
    IPostProcessingHost* host = Host();
    if (host == nullptr)
        return;
    const SPostProcessingDockState dock = host->DockState();
    if (!dock.bDockExists)
        return;
    m_iFilmTyp = dock.iFilmType;
    m_fFilmIntensity = dock.fFilmIntensity;
    m_fFilmGraining = dock.fFilmGraining;
}

// Asks the kernel library with a scratch record filled from the operator's groups, so the record
// of a running operator is not disturbed. If the record cannot be allocated the answer is true:
// better to count a kernel that does nothing than to leave out one that matters.
bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    ParamsPtr rec = newParams();
    if (!rec)
        return true;
    copyGroups(op, rec.get());
    return MP_UI_isKernelExecutionNeeded(op.Kernel.toLatin1().constData(), rec.get()) != 0;
}

// Walks forward to the first kernel expected to run after operator i, testing each active operator
// in execution order: pre-smoothing, main kernel, black/white point. An active operator with none
// of the three is passed over. This order must match RunOperator, or the picture is handed over in
// the wrong place.
bool CPostProcessing::IsNextKernelCPU(int i) const
{
    for (size_t j = static_cast<size_t>(std::max(i + 1, 0)); j < m_veOperators.size(); ++j) {
        const SOperator& op = m_veOperators[j];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return ForcesCPU(QString::fromLatin1(kLocalContrast));
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.Kernel);
        if (op.bCalcBW)
            return ForcesCPU(QString::fromLatin1(kBWPoint));
    }
    // Nothing follows in the chain, and the steps after it work on the host buffer, so the picture
    // has to come back to the CPU side.
    return true;
}

// Mirror image of IsNextKernelCPU: it walks backwards and tests the steps of each operator in
// reverse, because the last one to run is the one that left the picture where it is.
bool CPostProcessing::IsLastKernelCPU(int i) const
{
    for (int j = std::min(i, static_cast<int>(m_veOperators.size())) - 1; j >= 0; --j) {
        const SOperator& op = m_veOperators[static_cast<size_t>(j)];
        if (!op.bActive)
            continue;
        if (op.bCalcBW)
            return ForcesCPU(QString::fromLatin1(kBWPoint));
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.Kernel);
        if (op.iprecalcSmooth > 0)
            return ForcesCPU(QString::fromLatin1(kLocalContrast));
    }
    // No earlier kernel: the picture is still in the host buffer the run started with.
    return true;
}

// Sets the first eight values of one block and leaves the rest as they are. A null record or a
// block index out of range is ignored.
void CPostProcessing::SetGeometryToParams(MP_Params* params, int block, float f0, float f1, float f2, float f3,
                                          float f4, float f5, float f6, float f7)
{
    if (params == nullptr || block < 0 || block >= MP_MAX_PARAMETER)
        return;
    float* p = params->p[block];
    p[0] = f0;
    p[1] = f1;
    p[2] = f2;
    p[3] = f3;
    p[4] = f4;
    p[5] = f5;
    p[6] = f6;
    p[7] = f7;
}

// Clears the block first, so a mode outside 1 to 7 leaves it all zero. The factor s scales both
// p[1] and p[2] in modes 1 to 3, only p[1] in modes 4, 5 and 7, and only p[2] in mode 6. Mode 1
// with s = 0.5 gives 0.19 for both.
void CPostProcessing::SetGeometryModeToParams(MP_Params* params, int block, int mode, float s)
{
    if (params == nullptr || block < 0 || block >= MP_MAX_PARAMETER)
        return;
    std::memset(params->p[block], 0, sizeof(params->p[block]));
    switch (mode) {
    case 1: SetGeometryToParams(params, block, 1, 0.38f * s, 0.38f * s, 1, 0, 1, 0.5f, 0.5f); break;
    case 2: SetGeometryToParams(params, block, 1, 0.3f * s, 0.3f * s, 1, 0.5f, 1, 0.5f, 0.5f); break;
    case 3: SetGeometryToParams(params, block, 1, 0.25f * s, 0.25f * s, 1, 1, 1, 0.5f, 0.5f); break;
    case 4: SetGeometryToParams(params, block, 1, 0.5f * s, 0.75f, 1, 1, 1, 0.0f, 0.5f); break;
    case 5: SetGeometryToParams(params, block, 1, 0.5f * s, 0.75f, 1, 1, 1, 1.0f, 0.5f); break;
    case 6: SetGeometryToParams(params, block, 1, 0.75f, 0.25f * s, 1, 1, 1, 0.5f, 0.5f); break;
    case 7: SetGeometryToParams(params, block, 1, 0.25f * s, 0.75f, 1, 1, 1, 0.5f, 0.5f); break;
    default: break;
    }
}

// Runs the whole sequence in place on the preview or the full-size buffer. The order matters,
// since each step works on the result of the one before: optimizer pass 1, film type, operators,
// intensity blending, optimizer pass 2, grain, stencil. Thumbnails skip the optimizer passes,
// intensity blending, grain and the selective painter.
void CPostProcessing::Process(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail)
{
    unsigned short* B = thumbnail ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = thumbnail ? _s_PreviewSize : _s_Size;
    if (B == nullptr || size.width() <= 0 || size.height() <= 0)
        return;

    // Checked before any global mode is changed, so returning here leaves nothing to restore.
    SRunState run;
    if (!run.valid())
        return;
    run.B = B;
    run.w = size.width();
    run.h = size.height();
    run.W = fullWidth;
    run.H = fullHeight;
    run.thumbnail = thumbnail;

    // Stands in when no host is set, so the host calls below need no null check.
    IPostProcessingHost fallbackHost;
    IPostProcessingHost* host = Host() ? Host() : &fallbackHost;
    const bool full = !thumbnail;
    const bool output = MP_UI_GetShowExecuteKernelOutput() != 0;
    const bool quiet = MP_UI_GetAnimMode() == 1;
    const bool batch = MP_UI_GetIsBatchMode() != 0;
    const size_t pixels = static_cast<size_t>(run.w) * static_cast<size_t>(run.h);
    const size_t bytes = pixels * 3 * sizeof(unsigned short);

    MP_UI_SetPOIAllowMode(full ? 1 : 0);
    if (full) {
        if (output && !quiet)
            std::printf("BEGIN\n");
        MP_ClearBuffer();
        MP_UI_SetIsCalculatingMode(1);
        // Drops a request left over from earlier; it would otherwise make this run count as
        // stopped at the end.
        MP_UI_SetIsCalculatingCancelRequest(0);
        host->FullSizeRunStarted();
    }
    SetProcessData();
    const SPostProcessingDockState dock = host->DockState();

    // Panorama mode is switched off while a picture with a side under 500 pixels is processed. The
    // saved value is put back near the end, so a new early return in between would have to restore
    // it too.
    const int panoramaMode = MP_UI_GetPanoramaMode();
    if (run.w < 500 || run.h < 500)
        MP_UI_SetPanoramaMode(0);

    const double t0 = MP_UI_GetActualTime();
    const float v = dock.fGlobalIntensity;

    // One copy of the untouched input serves all original-blend operators, so the search stops at
    // the first. It has to be taken here, before the optimizer and film steps change the buffer.
    for (const SOperator& op : m_veOperators)
        if (op.bActive && MP_UI_checkKernelIsOriginalBlend(op.Kernel.toLatin1().constData())) {
            run.inputCopy = static_cast<unsigned short*>(std::malloc(bytes));
            if (run.inputCopy)
                std::memcpy(run.inputCopy, B, bytes);
            break;
        }

    if (dock.bUseSCA)
        MP_UI_SetLuminanceRGBFromBuffer(B, run.w, run.h, 1);
    else
        host->SetLuminanceRGBBySliderValues();

    if (full && !m_bShowStructure) {
        ProcessOptimizerPass1(fullWidth, fullHeight, false, B, size);
    }
    // Mode 0 applies the film type before the operators, any other mode after them and after
    // optimizer pass 2.
    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (full && output && !quiet)
            PP_SectionLine("Prcoess Filmtype (Pre)");
        ProcessFilmType(fullWidth, fullHeight, thumbnail, B, size);
    }

    // Taken after optimizer pass 1 and an early film step, so blending against it weakens or
    // strengthens the operators' effect alone. An intensity of 0.5 is neutral and needs no copy.
    unsigned short* intensityCopy = nullptr;
    if (full && !batch && std::fabs(v - 0.5f) > 0.001f) {
        intensityCopy = static_cast<unsigned short*>(std::malloc(bytes));
        if (intensityCopy)
            std::memcpy(intensityCopy, B, bytes);
    }
    if (full && output && !quiet)
        PP_SectionLine("Post-Processing");

    int active = 0;
    for (const SOperator& op : m_veOperators)
        active += op.bActive ? 1 : 0;
    // At least 1, because progress fractions are divided by it.
    run.nActive = static_cast<float>(std::max(active, 1));
    // A mask operator sets the force mode to 1 for the operators after it; the saved value is
    // restored once the chain is done.
    const int calcForceMode = MP_UI_GetCalcForceMode();

    for (size_t i = 0; i < m_veOperators.size(); ++i)
        if (m_veOperators[i].bActive)
            RunOperator(run, static_cast<int>(i));

    MP_FXMaskBufferFree();
    MP_UI_SetCalcForceMode(calcForceMode);

    if (intensityCopy) {
        // The intensity is read again, as it may have changed while the operators ran. With copy
        // 1000 and result 3000, 0.25 gives 2000 and 0.75 gives 4000. If it is back at 0.5, the
        // result stays as it is.
        const float v2 = host->DockState().fGlobalIntensity;
        if (std::fabs(v2 - 0.5f) > 0.001f) {
            if (!quiet)
                PP_SectionLine("PP-Intensity Blending");
            const double t = MP_UI_GetActualTime();
            // copy + (result - copy) * 2v', kept to 16 bits.
            MP_blendBufferIntensity(intensityCopy, B, run.w, run.h, 2.0f * v2);
            if (!quiet)
                timingLine(MP_UI_CalcTimeDifference(t), "PP-Intensity Blending");
        }
        std::free(intensityCopy);
    }

    if (full)
        HDRProgressThread::AddMessage(5, 1.0f);
    if (dock.bPositionPickerExists && !batch && !quiet && full)
        host->UpdatePositionPicker();

    // Called from one of two places, chosen by bSelectivePainterOptimizer: before optimizer pass
    // 2, or after film type and grain.
    auto selectivePainter = [&] {
        const double t = MP_UI_GetActualTime();
        host->ProcessSelectivePainter(B, size);
        if (output)
            timingLine(MP_UI_CalcTimeDifference(t), "SelectivePainter()");
    };
    if (dock.bSelectivePainterOptimizer && full && !batch && MP_UI_GetPPSelectiveCalcMode() != 0)
        selectivePainter();
    if (full && !m_bShowStructure) {
        ProcessOptimizerPass2(fullWidth, fullHeight, false, B, size);
    }
    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (full && output && !quiet)
            PP_SectionLine("Prcoess Filmtype (Post)");
        ProcessFilmType(fullWidth, fullHeight, thumbnail, B, size);
    }
    if (full)
        RunGrain(run, dock);
    if (!dock.bSelectivePainterOptimizer && full && !batch && MP_UI_GetPPSelectiveCalcMode() != 0)
        selectivePainter();
    if (MP_UI_GetPPStencilCopyMode() != 0) {
        const double t = MP_UI_GetActualTime();
        host->StencilCopyAll(B, run.w, run.h);
        if (output)
            timingLine(MP_UI_CalcTimeDifference(t), "StencilPainter()");
    }
    std::free(run.inputCopy);
    run.inputCopy = nullptr;
    if (dock.bSCADisplay)
        RunSCADisplay(run);
    // A stopped run skipped kernels: its buffer is not the chain's result.
    if (full && MP_UI_GetIsCalculatingCancelRequest() != 1)
        m_bResultOutdated = false;
    MP_UI_SetPanoramaMode(panoramaMode);
    if (full && output && !quiet)
        std::printf("END\n");

    const double dt = MP_UI_CalcTimeDifference(t0);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        timingLine(dt, "Process()");
    Helper::CountUsage(QStringLiteral("m_iHighestPPCalcTime"), static_cast<int>(dt));

    if (full) {
        MP_UI_SetIsCalculatingMode(0);
        // The request is read before it is reset below; resetting first would hide the
        // cancellation from the host.
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            host->CancelledRunEnded();
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_UI_SetPOIAllowMode(0);
    std::fflush(stdout);
}

// Runs one active operator: optional pre-smoothing, its main kernel or schedule, optional
// black/white point, then the mask. The flags passed to each kernel say whether the kernels before
// and after it work on the CPU, so they must name the neighbour that really runs.
void CPostProcessing::RunOperator(SRunState& run, int i)
{
    const SOperator& op = m_veOperators[static_cast<size_t>(i)];
    const QByteArray kernelName = op.Kernel.toLatin1();
    const char* K = kernelName.constData();
    MP_Params* rec = run.rec.get();
    const bool full = !run.thumbnail;

    std::memset(rec, 0, sizeof(MP_Params));
    run.fillHeader(rec);
    const int g = MP_UI_getKernelGeometryIndex(K);

    // The store keeps the operator's own parameters while rec carries those of the pre-smoothing;
    // the geometry is read back from it below.
    std::memset(run.store.get(), 0, sizeof(MP_Params));
    copyGroups(op, run.store.get());

    if (op.bReadBWPoint)
        MP_UI_GetMinMaxLuminance(run.B, &rec->lummin, &rec->lummax, static_cast<float>(run.w),
                                 static_cast<float>(run.h));
    if (MP_UI_checkKernelIsMask(K)) {
        MP_FXMaskBufferCreate(static_cast<unsigned>(run.w), static_cast<unsigned>(run.h));
        MP_UI_SetCalcForceMode(1);
    }

    const bool mainNeeded = IsMainKernelNeeded(op);
    const bool preSmooth = op.iprecalcSmooth > 0;
    // Part of this operator's progress already used. As second of four operators, pre-smoothing
    // starts at 0.25 and spans 0.125, and the main kernel then starts at 0.375 with the same span.
    run.share = 0.0f;
    if (preSmooth) {
        const bool wi = IsLastKernelCPU(i);
        const bool ro = mainNeeded   ? ForcesCPU(op.Kernel)
                        : op.bCalcBW ? ForcesCPU(QString::fromLatin1(kBWPoint))
                                     : IsNextKernelCPU(i);
        clearBlocks(rec);
        rec->p[0][0] = 0.05f;
        rec->p[1][0] = 0.0f;
        setCurve(rec->p[2], {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f});
        rec->p[3][0] = 0.0f;
        rec->p[3][1] = 100.0f;
        // Pre-smoothing takes over the operator's geometry block, and the second value of the
        // block before it in place of 100. With geometry in block 0 there is no block before it,
        // so 100 stays.
        if (g > 0 && g < MP_MAX_PARAMETER) {
            rec->p[3][1] = run.store->p[g - 1][1];
            std::memcpy(rec->p[4], run.store->p[g], sizeof(rec->p[4]));
        } else if (g == 0) {
            std::memcpy(rec->p[4], run.store->p[0], sizeof(rec->p[4]));
        }
        run.kernel(kLocalContrast, rec, run.done / run.nActive, 0.5f / run.nActive, wi, ro);
        run.share = 0.5f;
    }

    copyGroups(op, rec);
    if (full)
        HDRProgressThread::AddMessage(5, op.name, 0, (run.done + run.share) / run.nActive);

    const bool W = preSmooth ? ForcesCPU(QString::fromLatin1(kLocalContrast)) : IsLastKernelCPU(i);
    const bool R = op.bCalcBW ? ForcesCPU(QString::fromLatin1(kBWPoint)) : IsNextKernelCPU(i);
    run.it3 = MP_UI_GetTM3dIterations();

    // The first match decides. The noise-reduction schedules are for full-size runs; a thumbnail
    // runs the same kernels once through the last branch.
    if (MP_UI_checkKernelIsTonemapping(K)) {
        RunToneMappingSchedule(run, op, W, R);
    } else if (MP_UI_checkKernelIsOriginalBlend(K)) {
        run.kernel(K, rec, (run.done + run.share) / run.nActive, (1.0f - run.share) / run.nActive, W, R, false,
                   run.inputCopy, true);
    } else if (full && isDeNoiseHD(kernelName)) {
        RunDeNoiseSchedule(run, op, W, R);
    } else if (full && kernelName == "MP_calcPixelDeNoiseLumIterHD") {
        RunDeNoiseIterSchedule(run, op, W, R);
    } else {
        run.kernel(K, rec, (run.done + run.share) / run.nActive, (1.0f - run.share) / run.nActive, W, R);
    }

    if (op.bCalcBW) {
        clearBlocks(rec);
        MP_UI_GetMinMaxLuminance(run.B, &rec->lummin, &rec->lummax, static_cast<float>(run.w),
                                 static_cast<float>(run.h));
        // Picks the kernel that ran last before this one: the main kernel, else the pre-smoothing,
        // else one from an earlier operator.
        const bool wi = mainNeeded ? ForcesCPU(op.Kernel)
                        : preSmooth ? ForcesCPU(QString::fromLatin1(kLocalContrast))
                                    : IsLastKernelCPU(i);
        run.kernel(kBWPoint, rec, 0.0f, 0.0f, wi, IsNextKernelCPU(i), true);
    }
    if (full)
        HDRProgressThread::AddMessage(5, (run.done + 1.0f) / run.nActive);

    if (unsigned short* image = MP_FXMaskBufferGetImage()) {
        // Blending and copying both use the run's dimensions, so a mask buffer of another size is
        // left alone. A mask operator's own result is not blended, only stored.
        const bool sameSize = MP_FXMaskBufferGetWidth() == run.w && MP_FXMaskBufferGetHeight() == run.h;
        if (sameSize && !MP_UI_checkKernelIsMask(K))
            MP_MT_BlendMaskToImage(run.w, run.h, image, run.B, MP_FXMaskBufferGetMask());
        // The image always holds the picture after the last operator, so every
        // later operator is limited by the mask from there.
        if (sameSize)
            std::memcpy(image, run.B, static_cast<size_t>(run.w) * static_cast<size_t>(run.h) * 6);
    }
    run.done += 1.0f;
}

// Both grains can be on; the fractal one then works on the result of the analog one. The picture
// is in host memory before and after each, hence the two true flags.
void CPostProcessing::RunGrain(SRunState& run, const SPostProcessingDockState& dock)
{
    MP_Params* rec = run.spare.get();
    if (dock.bAnalogGrain) {
        std::memset(rec, 0, sizeof(MP_Params));
        run.fillHeader(rec);
        // Button 5 wins over the others. Among 1 to 4 the highest pressed one counts, as the loop
        // runs on: 2 and 4 together give 12. With none pressed the form is 0.
        int form = 0;
        if (dock.abAnalogFormButtons[5])
            form = 15;
        else
            for (int b = 1; b <= 4; ++b)
                if (dock.abAnalogFormButtons[b])
                    form = 3 * b;
        rec->p[0][0] = static_cast<float>(form) / 17.0f + 0.000001f;
        rec->p[1][0] = dock.fAnalogISO;
        rec->p[2][0] = dock.fAnalogSize;
        rec->p[3][0] = dock.fAnalogSeed;
        // Tested from 3 down to 1, so the higher button wins if several are set; with none, the
        // curve is flat at 1.
        if (dock.abAnalogAreaButtons[3])
            setCurve(rec->p[4], {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f});
        else if (dock.abAnalogAreaButtons[2])
            setCurve(rec->p[4], {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f});
        else if (dock.abAnalogAreaButtons[1])
            setCurve(rec->p[4], {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f});
        else
            setCurve(rec->p[4], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        rec->p[5][2] = rec->p[5][3] = rec->p[5][4] = 1.0f;
        rec->p[6][0] = 0.0f;
        rec->p[6][1] = 100.0f;
        run.kernel("MP_calcPixelAnalogGrain", rec, 0.25f, 0.25f, true, true);
    }
    if (dock.bFractalGrain) {
        std::memset(rec, 0, sizeof(MP_Params));
        run.fillHeader(rec);
        rec->p[0][0] = dock.fFractalISO;
        rec->p[1][0] = dock.fFractalSeed;
        rec->p[2][0] = dock.fFractalQuality;
        setCurve(rec->p[3], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        rec->p[4][0] = 0.0f;
        rec->p[4][1] = 100.0f;
        run.kernel("MP_calcPixelFractalGrain", rec, 0.25f, 0.25f, true, true);
    }
}

// Overwrites the picture with a display of the luminance weights, so it has to come after the
// steps that need the picture. If the allocation or the map calculation fails, the picture is not
// replaced.
void CPostProcessing::RunSCADisplay(SRunState& run)
{
    const size_t values = static_cast<size_t>(run.w) * static_cast<size_t>(run.h) * 3;
    auto* temp = static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short)));
    if (temp == nullptr)
        return;
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Both displays scale onto 16 bits and saturate: a full weight or a
    // map share of 32767 would otherwise wrap round to black.
    auto toDisplay = [](float v) { return static_cast<unsigned short>(std::clamp(v, 0.0f, 65535.0f)); };
    // Below 1 the same weights hold for the whole picture, which becomes one flat colour;
    // otherwise a map is calculated from the picture.
    if (MP_UI_GetAdaptiveLumPerPixelMode() < 1) {
        // 65555, not 65535: the display keeps the original's scale.
        const unsigned short r = toDisplay(lr * 65555.0f);
        const unsigned short g = toDisplay(lg * 65555.0f);
        const unsigned short b = toDisplay(lb * 65555.0f);
        for (size_t k = 0; k < values; k += 3) {
            run.B[k] = r;
            run.B[k + 1] = g;
            run.B[k + 2] = b;
        }
    } else if (MP_calcTMcalcColmap(run.B, temp, run.w, run.h, 6, 6, 1.0f) == MP_SUCCESS) {
        // Doubled in unsigned int and limited before the cast: 20000 becomes 40000, and 40000
        // becomes 65535.
        for (size_t k = 0; k < values; ++k)
            run.B[k] = static_cast<unsigned short>(std::min(temp[k] * 2u, 65535u));
    }
    std::free(temp);
}
