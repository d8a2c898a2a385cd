// The series' global HDR weights and the congruence of a candidate picture;
// the de-ghosting weights and the latitude optimisation that run as jobs
// after alignment.
#include "exposureseries.h"

#include "alignmentscheduler.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_calc.h"
#include "MP_calc_align.h"
#include "MP_calc_hdr.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char* const kSeparator = "_____________________________________________________________";

// Memory from malloc has to go back through free; the default deleter of unique_ptr would call
// delete on it.
struct SFree
{
    void operator()(void* p) const { std::free(p); }
};
using Bytes = std::unique_ptr<unsigned char, SFree>;

// Yields an empty holder for a side of zero or less and when malloc fails, so one null test covers
// both cases. The bytes are not initialised: something has to write a map before it is read.
Bytes AllocateBytes(int width, int height)
{
    if (width <= 0 || height <= 0)
        return Bytes();
    // Both sides are widened before they are multiplied: 50000 x 50000 is 2.5 billion and would
    // overflow an int.
    return Bytes(static_cast<unsigned char*>(std::malloc(static_cast<size_t>(width) * static_cast<size_t>(height))));
}

// Holds the engine's bitmap size at 4 for a scope and restores it.
class CBitmapSizeFour
{
public:
    CBitmapSizeFour()
        : m_iOld(MP_UI_GetAlignMTBSize())
    {
        if (m_iOld != 4)
            MP_UI_SetAlignMTBSize(4);
    }
    // Runs on each way out of the scope, early returns included. It compares with the size in
    // force now, so a change made inside the scope is undone too.
    ~CBitmapSizeFour()
    {
        if (MP_UI_GetAlignMTBSize() != m_iOld)
            MP_UI_SetAlignMTBSize(m_iOld);
    }
    // A copy would restore the size a second time, perhaps in the middle of another scope.
    CBitmapSizeFour(const CBitmapSizeFour&) = delete;
    CBitmapSizeFour& operator=(const CBitmapSizeFour&) = delete;

private:
    int m_iOld;
};

// The smoothed threshold bitmap of a preview picture.
void BuildBitmap(const unsigned short* picture, unsigned char* bitmap, unsigned char* scratch, int width, int height)
{
    // Conversion comes first because the smoothing works on the bitmap it fills.
    MP_convertToMTB(-1, picture, bitmap, width, height, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, width, height, bitmap, scratch);
}

QString Extension(const QString& fileName)
{
    // The last dot counts: "a.b.tif" gives "tif". A name without a dot comes back whole, and upper
    // and lower case are kept.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? fileName.mid(dot + 1) : fileName;
}

// The negative default leaves the progress bar where it is; zero is a real position and is set.
void SeriesMessage(int category, const char* text, float progress = -1.0f)
{
    ModelProgress::AddMessage(category, 0, ModelProgress::Tr("CExposureSeries", text));
    if (progress >= 0.0f)
        ModelProgress::SetProgress(category, progress);
}

} // namespace

// ---- Global HDR weights ----

namespace {
// Shared by all series and not owned: nothing here deletes it, so the host must unregister with a
// null pointer before it goes away.
ISeriesHDRHost* s_pHDRHost = nullptr;
} // namespace

void CExposureSeries::SetHDRHost(ISeriesHDRHost* host) { s_pHDRHost = host; }

ISeriesHDRHost* CExposureSeries::HDRHost() { return s_pHDRHost; }

void CExposureSeries::CalcGlobalHDRWeightsBySelectedIndex()
{
    // Without a host the index is -1, which is treated like a negative index from the host: the
    // weights stay as they are.
    const int mode = s_pHDRHost ? s_pHDRHost->WeightPresetIndex() : -1;
    if (mode >= 0)
        CalcGlobalHDRWeights(mode);
}

// Modes 1 to 4 pick a rule; with another value the weights are left alone. The inner block ends
// before the timing is printed, so the bitmap size is already restored by then.
void CExposureSeries::CalcGlobalHDRWeights(int mode)
{
    const double start = MP_UI_GetActualTime();
    {
        CBitmapSizeFour four;
        switch (mode) {
        case 1: CalcGlobalHDRWeightsEqual(); break;
        case 2: CalcGlobalHDRWeightsLuminance(); break;
        case 3: CalcGlobalHDRWeightsCongruence(); break;
        case 4: CalcGlobalHDRWeightsLuminanceCongruence(); break;
        default: break;
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_UI_CalcTimeDifference(start), mode);
}

void CExposureSeries::CalcGlobalHDRWeightsEqual()
{
    for (CExposure* p : std::as_const(m_vecExposures))
        p->m_fGlobalWeight = 0.5f;
}

void CExposureSeries::CalcGlobalHDRWeightsLuminance()
{
    for (CExposure* p : std::as_const(m_vecExposures)) {
        // A picture without a preview cannot be measured and keeps the weight it had.
        if (!p->m_pBufferPrev)
            continue;
        const float l = MP_MT_GetAverageLuminanceFull(p->m_pBufferPrev, static_cast<float>(m_iWidthPrev),
                                                      static_cast<float>(m_iHeightPrev));
        // The weight peaks at a luminance of 0.4 and drops steeply beside it because of the root:
        // 0.4 gives 1, 0.39 gives 0.9 and 0.15 gives 0.5. The clamp matters once the distance
        // exceeds 1.
        p->m_fGlobalWeight = std::clamp(1.0f - std::sqrt(std::fabs(0.4f - l)), 0.0f, 1.0f);
    }
}

void CExposureSeries::CalcGlobalHDRWeightsCongruence() { CalcGlobalHDRWeightsByCongruence(false); }

void CExposureSeries::CalcGlobalHDRWeightsLuminanceCongruence() { CalcGlobalHDRWeightsByCongruence(true); }

// Compares the threshold bitmap of each preview with the master's and squares the congruence.
// Callers hold the engine's bitmap size at 4 around this; it is not set here. If several exposures
// are marked as master, the last one is used.
void CExposureSeries::CalcGlobalHDRWeightsByCongruence(bool withLuminance)
{
    std::printf("%s\nGlobal HDR Weights\n", kSeparator);
    const CExposure* master = nullptr;
    for (const CExposure* p : std::as_const(m_vecExposures))
        if (p->m_bMaster)
            master = p;
    // Without a master there is no reference to compare with: the weights
    // stay as they are.
    if (!master || !master->m_pBufferPrev)
        return;
    const int w = m_iWidthPrev, h = m_iHeightPrev;
    // One set of maps serves the whole loop. If one allocation fails, no weight has been touched
    // yet.
    Bytes reference = AllocateBytes(w, h), bitmap = AllocateBytes(w, h), scratch = AllocateBytes(w, h);
    if (!reference || !bitmap || !scratch)
        return;
    // The reference is built once and must survive the loop; bitmap and scratch are overwritten
    // for each picture.
    BuildBitmap(master->m_pBufferPrev, reference.get(), scratch.get(), w, h);
    for (CExposure* p : std::as_const(m_vecExposures)) {
        // This test stands before the preview test, so a synthetic picture gets full weight even
        // when it has no preview.
        if (p->m_bSynthetic || p == master) {
            p->m_fGlobalWeight = 1.0f;
            continue;
        }
        if (!p->m_pBufferPrev)
            continue;
        BuildBitmap(p->m_pBufferPrev, bitmap.get(), scratch.get(), w, h);
        const float c = MP_calcMTBcongruence(reference.get(), bitmap.get(), w, h);
        // Squaring pushes poor matches down harder than good ones: 0.9 becomes 0.81, 0.5 becomes
        // 0.25.
        float weight = c * c;
        if (withLuminance) {
            const float l = MP_MT_GetAverageLuminanceFull(p->m_pBufferPrev, static_cast<float>(w),
                                                          static_cast<float>(h));
            // The factor lies between 0.5 and 1 for luminances from 0 to 1: exactly 0.5 at mid
            // brightness, 1 at either end. At 0.46875 the power term is 0.0625 to the 0.25, or
            // 0.5, and the factor 0.75.
            weight *= 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
        }
        p->m_fGlobalWeight = weight;
    }
}

// Returns 0 as soon as the candidate cannot be compared, with the cheap tests before the bitmaps.
// Otherwise the result is the mean congruence with a sample of the series, lowered by the distance
// in time.
float CExposureSeries::CalcCongruence(const CExposure* candidate) const
{
    if (!candidate || m_vecExposures.isEmpty())
        return 0.0f;
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight)
        return 0.0f;
    // Only the first exposure is consulted, and the comparison is case-sensitive: "JPG" does not
    // match "jpg".
    if (Extension(candidate->m_strFileName) != Extension(m_vecExposures.front()->m_strFileName))
        return 0.0f;

    // Pictures taken more than twenty minutes outside the series' time
    // range count less, down to nothing.
    float timeFactor = 1.0f;
    const std::int64_t t = candidate->m_iDateTime;
    // A negative time counts as unknown and costs nothing. With one or two exposures the time is
    // not considered either.
    if (t >= 0 && m_vecExposures.size() > 2) {
        std::int64_t earliest = INT_MAX, latest = 0;
        for (const CExposure* p : std::as_const(m_vecExposures)) {
            if (p->m_iDateTime < 0)
                continue;
            earliest = std::min(earliest, p->m_iDateTime);
            latest = std::max(latest, p->m_iDateTime);
        }
        // The factor falls in a straight line from the edge of the range: 300 seconds outside
        // leaves 0.75, and from 1200 seconds on the clamp below holds it at 0.
        if (t > latest)
            timeFactor = 1.0f - static_cast<float>(t - latest) / 1200.0f;
        else if (t < earliest)
            timeFactor = 1.0f - static_cast<float>(earliest - t) / 1200.0f;
        timeFactor = std::max(timeFactor, 0.0f);
    }

    const int w = m_iWidthPrev, h = m_iHeightPrev;
    // The comparison takes a single width and height for both pictures, so the candidate's preview
    // has to match the series' preview size exactly.
    if (!candidate->m_pBufferPrev || candidate->m_iWidthPrev != w || candidate->m_iHeightPrev != h)
        return 0.0f;
    Bytes reference = AllocateBytes(w, h), scratch = AllocateBytes(w, h), bitmap = AllocateBytes(w, h);
    if (!reference || !scratch || !bitmap)
        return 0.0f;
    CBitmapSizeFour four;
    // Here the candidate is the reference, so its bitmap is built once and the exposures are held
    // against it one after another.
    BuildBitmap(candidate->m_pBufferPrev, reference.get(), scratch.get(), w, h);
    const int n = static_cast<int>(m_vecExposures.size());
    // The stride is the whole part of the root, which keeps long series quick: 9 exposures are
    // sampled at 0, 3 and 6, and 20 exposures at 0, 4, 8, 12 and 16.
    const int k = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    float sum = 0.0f;
    int count = 0;
    for (int i = 0; i < n; i += k) {
        const CExposure* p = m_vecExposures[i];
        if (!p->m_pBufferPrev)
            continue;
        sum += MP_UI_CalcImageCongruenceConstantSrc(-1, reference.get(), scratch.get(), bitmap.get(), p->m_pBufferPrev,
                                                    w, h);
        ++count;
    }
    // When no sampled exposure had a preview, the divisor of 1 makes the result 0 instead of
    // dividing by zero. The root softens the time factor: a mean of 0.8 with a factor of 0.25
    // gives 0.4.
    return sum / static_cast<float>(std::max(1, count)) * std::sqrt(timeFactor);
}

// ---- De-ghosting ----

float CExposureSeries::DeGhostBlurRadius(int width, int height, float strength)
{
    // More strength means a smaller radius. For a longer side of 1000, strength 0 gives 239 and
    // strength 1 gives 8.6.
    return static_cast<float>(std::max(width, height)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
}

// Builds a reference map from the master, runs one detection job for each other non-synthetic
// exposure, then softens the weight maps whose job reported 1, full size first and preview second.
// The early returns set the progress to 1 so that the category does not stay open half way.
void CExposureSeries::CalcDeGhostWeights(float strength)
{
    constexpr int kCategory = 8;
    ModelProgress::OpenCategory(kCategory);
    ModelProgress::SetWindowTitle("Geisterbildkorrektur");
    SeriesMessage(kCategory, QT_TRANSLATE_NOOP("CExposureSeries", "Ermittle Geisterbilder"), 0.0f);
    std::printf("%s\nAutomatic De-Ghosting\n", kSeparator);

    MP_ClearBuffer();
    CBitmapSizeFour four;
    const int w = m_iWidth, h = m_iHeight, pw = m_iWidthPrev, ph = m_iHeightPrev;
    CreateLuminanceRGBFromMaster();
    // This flag sets the engine's mode and also picks the conversion of the reference below; the
    // two have to stay in step.
    const bool local = ModelSettings().m_Raw.m_bDeGhostLocal;
    MP_UI_SetDeGhostLocalMode(local ? 1 : 0);
    MP_UI_SetDeGhostLocalMethod(0);

    Bytes referenceMap = AllocateBytes(pw, ph);
    if (!referenceMap || m_vecExposures.isEmpty()) {
        ModelProgress::SetProgress(kCategory, 1.0f);
        return;
    }
    std::printf("Find best exposure:\n");
    // Without a master the first exposure serves as reference; with several, the last one wins.
    int referenceIndex = 0;
    for (int i = 0; i < m_vecExposures.size(); ++i)
        if (m_vecExposures[i]->m_bMaster)
            referenceIndex = i;
    std::printf("Best Exposure is %d: 0\n", referenceIndex);
    const CExposure* reference = m_vecExposures[referenceIndex];
    if (!reference->m_pBufferPrev) {
        ModelProgress::SetProgress(kCategory, 1.0f);
        return;
    }
    double start = MP_UI_GetActualTime();
    if (local)
        MP_convertToDeGhostMTBlocal(reference->m_pBufferPrev, referenceMap.get(), pw, ph, nullptr, nullptr);
    else
        MP_convertToDeGhostMTB(reference->m_pBufferPrev, referenceMap.get(), pw, ph, nullptr, nullptr);
    std::printf("%11.4f ms Reference MTB\n", MP_UI_CalcTimeDifference(start));
    ModelProgress::SetProgress(kCategory, 0.2f);

    start = MP_UI_GetActualTime();
    // Indexed like the exposures. The reference and synthetic pictures get no job, keep their 0
    // and are therefore left out of the softening.
    QVector<int> ghost(m_vecExposures.size(), 0);
    {
        CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(w),
                                                                        static_cast<unsigned>(h), 1));
        for (int i = 0; i < m_vecExposures.size(); ++i) {
            CExposure* p = m_vecExposures[i];
            if (p->m_bSynthetic || i == referenceIndex)
                continue;
            CAlignmentThread* job = pool.Enqueue(eDEGHOST);
            job->m_iWidth = w;
            job->m_iHeight = h;
            job->m_iWidthPrev = pw;
            job->m_iHeightPrev = ph;
            job->m_pDestination = p->m_pBufferPrev;
            // The jobs borrow this pointer, so the map has to outlive Process().
            job->m_pReferenceMTB = referenceMap.get();
            job->m_pWeightBuffer = p->m_pMWeightBuffer;
            job->m_pWeightBufferPrev = p->m_pMWeightBufferPrev;
            job->m_fStrength = strength;
            // Skipped exposures make a job's place in the queue differ from its exposure's place
            // in the series; the index carries the result back to the right one.
            job->m_iIndex = i;
        }
        pool.Process();
        for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs))
            ghost[job->m_iIndex] = job->m_iResult;
    }
    std::printf("%11.4f ms CalcDeGhostWeights()\n", MP_UI_CalcTimeDifference(start));

    SeriesMessage(kCategory, QT_TRANSLATE_NOOP("CExposureSeries", "Glätte Geisterbildbereiche"), 0.7f);
    // Only maps in which something was painted are softened.
    auto blur = [&](bool full) {
        const int bw = full ? w : pw, bh = full ? h : ph;
        MP_Params record;
        std::memset(&record, 0, sizeof(record));
        // The radius follows the size of the map being softened, so both sizes are blurred in
        // proportion: at strength 0.5, a longer side of 4000 gives 498.2 and one of 1000 gives
        // 123.8.
        record.p[0][0] = DeGhostBlurRadius(bw, bh, strength);
        record.p[1][0] = 2.0f;
        CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(bw),
                                                                        static_cast<unsigned>(bh), 2));
        for (int i = 0; i < m_vecExposures.size(); ++i) {
            if (ghost[i] != 1)
                continue;
            CExposure* p = m_vecExposures[i];
            CAlignmentThread* job = pool.Enqueue(eBLUR_WEIGHTMAP);
            job->m_pWeightBuffer = full ? p->m_pMWeightBuffer : p->m_pMWeightBufferPrev;
            job->m_iWidth = bw;
            job->m_iHeight = bh;
            // All jobs share this one local record, so it must stay unchanged and in scope until
            // Process() is done.
            job->m_pParams = &record;
        }
        pool.Process();
    };
    start = MP_UI_GetActualTime();
    blur(true);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms CalcDeGhostBlur()-Fullsize\n", MP_UI_CalcTimeDifference(start));
    start = MP_UI_GetActualTime();
    blur(false);
    std::printf("%11.4f ms CalcDeGhostBlur()-Preview\n", MP_UI_CalcTimeDifference(start));
    ModelProgress::SetProgress(kCategory, 1.0f);
}

// ---- Latitude optimisation ----

void CExposureSeries::LatitudeRange(float lo, float hi, float& targetLo, float& targetHi)
{
    // A spread below 0.1 is widened with powers, which for luminances between 0 and 1 lower the
    // bottom and raise the top: 0.40 to 0.45 becomes about 0.22 to 0.62. A wider spread is kept.
    if (hi - lo < 0.1f) {
        targetLo = std::pow(lo, 1.0f / 0.6f);
        targetHi = std::pow(hi, 0.6f);
    } else {
        targetLo = lo;
        targetHi = hi;
    }
}

float CExposureSeries::LatitudeTarget(int j, int k, float targetLo, float targetHi, float exponent)
{
    // With fewer than two pictures there are no steps to spread, and k - 1 could be zero as a
    // divisor.
    if (k < 2)
        return targetLo;
    // For a positive exponent, j = 0 lands on targetLo and j = k - 1 on targetHi. With five
    // pictures, a range of 0.2 to 0.6 and j = 2, exponent 1 gives 0.4 and exponent 2 gives 0.3.
    return std::pow(static_cast<float>(j) / static_cast<float>(k - 1), exponent) * (targetHi - targetLo) + targetLo;
}

// Works in two passes: the first measures the luminance range of the usable previews, the second
// gives each picture a target within that range and queues a gamma job for it.
void CExposureSeries::OptimizeLatitudeExpose_ByGammaCorrection()
{
    constexpr int kCategory = 7;
    // The timing output is switched off for the run and back to what it was
    // afterwards.
    const int timingOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    const double start = MP_UI_GetActualTime();
    ModelProgress::OpenCategory(kCategory);
    ModelProgress::SetWindowTitle("Belichtungsoptimierung");
    const float exponent = MP_UI_GetLatitudeOptimizeExponent();
    std::printf("%s\nOptimizeLatitude (GammaCorrction)-> Exponent: %f\n", kSeparator, exponent);
    SeriesMessage(kCategory, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Belichtungsreihen Optimierung"), 0.0f);
    SeriesMessage(kCategory, QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungen werden ermittelt"));

    const int pw = m_iWidthPrev, ph = m_iHeightPrev;
    const int count = static_cast<int>(m_vecExposures.size());
    auto measured = [](const CExposure* p) { return !p->m_bSynthetic && p->m_pBufferPrev; };
    auto midtone = [&](const CExposure* p) {
        return MP_UI_GetAverageMidtoneLuminanceFull(p->m_pBufferPrev, static_cast<float>(pw), static_cast<float>(ph));
    };
    // The limits start crossed over so that the first luminance between 0 and 1 sets both.
    float lo = 1.0f, hi = 0.0f;
    int k = 0;
    for (int i = 0; i < count; ++i) {
        const CExposure* p = m_vecExposures[i];
        if (measured(p)) {
            const float l = midtone(p);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            ++k;
        }
        ModelProgress::SetProgress(kCategory, static_cast<float>(i + 1) * 0.1f / static_cast<float>(count));
    }
    std::printf("Bilder:%d Min: %f Max:%f\n", k, lo, hi);
    float targetLo = lo, targetHi = hi;
    LatitudeRange(lo, hi, targetLo, targetHi);
    if (hi - lo < 0.1f)
        std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", targetLo, targetHi);

    // With fewer than three measured pictures, or without the engine's buffer, no picture is
    // changed; the closing messages still appear.
    if (k > 2 && MP_UpdateBuffer(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 6)) {
        CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(pw),
                                                                        static_cast<unsigned>(ph), 7));
        // Counts the queued pictures, so targets are handed out in series order and not sorted by
        // measured luminance.
        int j = 0;
        for (int i = 0; i < count; ++i) {
            CExposure* p = m_vecExposures[i];
            if (measured(p)) {
                const float l = midtone(p);
                if (l >= targetLo && l <= targetHi) {
                    const float target = LatitudeTarget(j, k, targetLo, targetHi, exponent);
                    std::printf("%s %6.4f dlum: %6.4f\n", p->m_strFileName.toLocal8Bit().constData(), l, target);
                    CAlignmentThread* job = pool.Enqueue(eOPTIMIZE_GAMMA);
                    job->m_iWidth = m_iWidth;
                    job->m_iHeight = m_iHeight;
                    job->m_iWidthPrev = pw;
                    job->m_iHeightPrev = ph;
                    job->m_pSource = p->m_pBuffer;
                    // Source and destination are the same buffer, here and for the preview: the
                    // pictures are replaced in place and the old exposure is not kept.
                    job->m_pDestination = p->m_pBuffer;
                    job->m_pSourcePrev = p->m_pBufferPrev;
                    job->m_pDestinationPrev = p->m_pBufferPrev;
                    job->m_fLuminance = l;
                    job->m_fTargetLuminance = target;
                    job->m_iIndex = i;
                    ++j;
                }
            }
            // Queueing moves the bar from 0.1 to 0.8, following the first 0.1 spent on measuring.
            ModelProgress::SetProgress(kCategory,
                                       static_cast<float>(i + 1) * 0.7f / static_cast<float>(count) + 0.1f);
        }
        pool.Process();
        // Measured afresh after the jobs, so the printed values can be held against the targets
        // printed above.
        for (const CExposure* p : std::as_const(m_vecExposures))
            if (measured(p))
                std::printf("%s %6.4f\n", p->m_strFileName.toLocal8Bit().constData(), midtone(p));
    }
    SeriesMessage(kCategory, QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihen Optimierung abgeschlossen"), 1.0f);
    std::printf("%6.2f ms OptimizeLatitude Full\n", MP_UI_CalcTimeDifference(start));
    // The function has no early return, so this line is reached on the normal way out; a return
    // added above would have to restore the setting itself.
    MP_UI_SetShowExecuteKernelOutput(timingOutput);
}
