// Series alignment: every picture is moved onto the master in one or more
// passes of up to five steps (rotate, scroll, zoom, detail, micro detail),
// each step one job per picture on the job pool; very dark or bright
// pictures are re-exposed towards the middle tones for the comparison and
// back afterwards; the borders alignment left unusable may be cropped.
#include "exposureseries.h"

#include "alignmentscheduler.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_align.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "openclmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kCategory = 6;

// The order of the values is the order in which the steps run within a pass. They also index the
// tables below and the enabled, improvement and noSuccess arrays in Align, so a new or moved step
// has to be changed in all of them together.
enum EStep { eRotate, eScroll, eZoom, eDetail, eMicro, eStepCount };

const char* const kStepMessages[eStepCount] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung")};
const char* const kStepTimings[eStepCount] = {"AlignRotate", "AlignScroll", "AlignZoom", "AlignDetail", "AlignMikro"};
const EAlignmentType kStepKinds[eStepCount] = {eALIGN_ROTATE, eALIGN_SCROLL, eALIGN_ZOOM, eALIGN_DETAIL,
                                               eALIGN_MICRODETAIL};

// The text has to be a literal marked with QT_TRANSLATE_NOOP for this context, because it is
// looked up here at run time. A file name, if given, is put in front of the translated text.
void Message(int level, const char* text, const QString& fileName = QString())
{
    const QString translated = ModelProgress::Tr("CExposureSeries", text);
    ModelProgress::AddMessage(kCategory, level,
                              fileName.isEmpty() ? translated : fileName + QLatin1Char(' ') + translated);
}

// Re-exposes a full-size picture from `source` into `destination` (the same
// buffer for in place): old and new exposure, 0.5 neutral.
int ReExpose(const unsigned short* source, unsigned short* destination, int width, int height, float from, float to)
{
    MP_Params record;
    // Clears the whole record first, so the kernel gets zeros in the parameters not set below.
    std::memset(&record, 0, sizeof(record));
    record.p[0][0] = from;
    record.p[1][0] = to;
    // The result is handed through: callers that check it take anything but 0 as a failure and
    // copy the pixels unchanged instead. The casts change the pointer type only; the data stays
    // 16-bit.
    return OpenCLManager::executeKernel("MP_calcPixelReExposePicture", static_cast<unsigned>(width),
                                        static_cast<unsigned>(height),
                                        reinterpret_cast<float*>(const_cast<unsigned short*>(source)),
                                        reinterpret_cast<float*>(destination), 6, 6, &record, -1, 0.0f, 0.0f, true,
                                        true);
}

// The message and level of a job's result; null for codes without one.
const char* ResultText(int code, int& level)
{
    // Level 0 reports a success, 1 a picture left as it was for a harmless reason, 2 an error. For
    // an unknown code the level is not written, so the caller has to initialise it.
    switch (code) {
    case 0: level = 0; return QT_TRANSLATE_NOOP("CExposureSeries", "wurde erfolgreich ausgerichtet");
    case -5: level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "erreichte keine Verbesserung");
    case -4: level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "benötigt keine Ausrichtung");
    case -3: level = 1; return QT_TRANSLATE_NOOP("CExposureSeries", "enthält zu wenig Information");
    case -2: level = 2; return QT_TRANSLATE_NOOP("CExposureSeries", "enthält einen Leerzeiger");
    case -1: level = 2; return QT_TRANSLATE_NOOP("CExposureSeries", "nicht genug freier Speicher verfügbar");
    default: return nullptr;
    }
}

// Owns malloc blocks and frees them when it goes out of scope, which covers the early returns of
// Align. An instance must not be copied, since both copies would free the same blocks.
struct SBuffers
{
    std::vector<unsigned char*> blocks;
    ~SBuffers() { Release(); }
    void Release()
    {
        for (unsigned char* b : blocks)
            std::free(b);
        // Emptying the list makes a second Release harmless; the destructor runs one after an
        // explicit call.
        blocks.clear();
    }
    // Returns null when the memory cannot be had. The null is stored as well, which does no harm
    // because free ignores it.
    unsigned char* Add(size_t bytes)
    {
        auto* b = static_cast<unsigned char*>(std::malloc(bytes));
        blocks.push_back(b);
        return b;
    }
};

} // namespace

// The minimum is tested first, so too small a gain cannot stop the passes before it is reached.
// With 2 to 5 passes and a minimum improvement of 0.01, two passes done and a last gain of 0.03 go
// on, while a gain of exactly 0.01 ends. The negated comparison also ends the passes when the
// improvement is not a number.
bool CExposureSeries::AlignmentPassesEnd(int passesDone, int minimumPasses, int maximumPasses,
                                         float lastPassImprovement, float minimumImprovement)
{
    if (passesDone < minimumPasses)
        return false;
    return passesDone >= maximumPasses || !(lastPassImprovement > minimumImprovement);
}

// Widens a crop rectangle until both sides measure at least 500 pixels, by one pixel at each end
// per round, and returns the rounds used. From 100 to 500 in a picture 2000 wide, 50 rounds lead
// to 50 to 550. A side that is long enough already is left alone.
int CExposureSeries::GrowCropRectangle(int& left, int& top, int& right, int& bottom, int width, int height)
{
    int rounds = 0;
    // The limit ends the loop for pictures smaller than 500 pixels in one direction: there the
    // side stops at the full picture size and the exit condition is never met.
    for (; rounds < 1000; ++rounds) {
        if (right - left > 499 && bottom - top > 499)
            break;
        if (right - left <= 499) {
            --left;
            ++right;
        }
        if (bottom - top <= 499) {
            --top;
            ++bottom;
        }
        // Clamping in each round lets the growth go on at the free end once the other has reached
        // the border: 0 to 400 needs 100 rounds to become 0 to 500, since just the right end
        // moves.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
    }
    return rounds;
}

// Works in place on the pictures' full-size buffers and leaves its results in m_LastAlign. With
// `only` set, just that picture is aligned. detailFromPass counts from 1 and holds back the detail
// and micro detail steps until that pass.
void CExposureSeries::Align(int detailFromPass, bool scroll, bool rotate, bool zoom, bool detail, bool microDetail,
                            float radius, float accuracy, bool crop, int interpolation, bool multiPass,
                            CExposure* only, bool /*unused*/)
{
    m_LastAlign = SAlignReport{};
    ModelProgress::OpenCategory(kCategory);
    ModelProgress::SetWindowTitle("Bildausrichtung");
    MP_UI_SetAlignQualityValues(static_cast<unsigned>(std::clamp(ModelSettings().m_Raw.m_iAlignmentQuality, 0, 4)));
    // The switch is forced on for the run and put back at each exit, so a further early return has
    // to restore it too.
    const int timingOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    const double startAll = MP_UI_GetActualTime();

    MP_UI_CalcZoomTable(interpolation);
    // Local copies of the series size; they have to be read again after a crop, as the buffers
    // then have the new size.
    int width = m_iWidth, height = m_iHeight;
    ModelProgress::AddMessage(kCategory, 0, ModelProgress::Tr("CExposureSeries", "Berechne Bildausrichtung"));
    ModelProgress::SetProgress(kCategory, 0.0f);

    // If several pictures carry the master flag, the last one wins; without one the result is
    // null.
    auto findMaster = [this]() -> CExposure* {
        CExposure* master = nullptr;
        for (CExposure* p : std::as_const(m_vecExposures))
            if (p->m_bMaster)
                master = p;
        return master;
    };
    CExposure* master = findMaster();
    // Listed in EStep order, which differs from the parameters: there scroll comes before rotate.
    const bool enabled[eStepCount] = {rotate, scroll, zoom, detail, microDetail};
    const int stepCount = static_cast<int>(std::count(enabled, enabled + eStepCount, true));
    // The part of the progress bar for one step over all passes. With rotate and scroll enabled it
    // is 0.85 / 2 = 0.425, and two passes give each step run 0.2125. The lower bound of 1 avoids a
    // division by zero when no step is enabled.
    const float share = (scroll ? 0.85f : 0.95f) / static_cast<float>(std::max(stepCount, 1));

    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();
    if (!master || !master->m_pBuffer || width <= 0 || height <= 0) {
        // The pictures' previews were left to this call: they are made even
        // when nothing can be aligned.
        RebuildPreviewsFromFullSize(master);
        MP_UI_SetShowExecuteKernelOutput(timingOutput);
        return;
    }
    std::printf("_____________________________________________________________\n");
    std::printf("Alignment -> Radius: %f Quality: %f\n", radius, accuracy);

    // The master is never re-exposed in place: the 16-bit round trip would
    // change its pixels. Its comparison copy is re-exposed each pass.
    Message(0, QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird temporär umbelichtet"));
    // Measured once, before any crop, so each pass re-exposes its comparison copy to the same
    // target.
    const float masterLuminance =
        MP_UI_GetAverageLuminance(master->m_pBuffer, static_cast<float>(width), static_cast<float>(height));

    // Both bitmaps take one byte per pixel. Sized before the first pass, they stay large enough,
    // because a crop rectangle never exceeds the picture.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    SBuffers buffers;
    unsigned char* bitmap = buffers.Add(pixels);
    unsigned char* smoothing = buffers.Add(pixels);
    if (!bitmap) {
        RebuildPreviewsFromFullSize(master);
        MP_UI_SetShowExecuteKernelOutput(timingOutput);
        return;
    }

    QVector<CExposure*> toAlign;
    int notMaster = 0;
    for (CExposure* p : std::as_const(m_vecExposures)) {
        // Synthetic pictures are left out because their pixels are computed again from the master
        // when the previews are rebuilt.
        if (p->m_bSynthetic || p == master || p->m_bMaster)
            continue;
        ++notMaster;
        if (!only || only == p)
            toAlign.append(p);
    }
    const int n = static_cast<int>(toAlign.size());
    std::printf("%d Pictures found for alignment\n", n);
    // From here on index i means the same picture in toAlign, in the report, in finished and
    // changed, and in a job's m_iIndex.
    m_LastAlign.m_vecPictures.resize(n);
    for (int i = 0; i < n; ++i)
        m_LastAlign.m_vecPictures[i].m_pExposure = toAlign[i];

    if (stepCount > 0 && n > 0) {
        const double start = MP_UI_GetActualTime();
        for (int i = 0; i < n; ++i) {
            CExposure* p = toAlign[i];
            const float g = MP_UI_GetAverageLuminance(p->m_pBuffer, static_cast<float>(width),
                                                      static_cast<float>(height));
            m_LastAlign.m_vecPictures[i].m_fLuminanceBefore = g;
            // Pictures between these limits are compared as they are, which spares them two 16-bit
            // round trips.
            if (g > 0.02f && g < 0.98f)
                continue;
            // Dark pictures get a value near 1 and bright ones a value near 0: a luminance of 0.01
            // gives 0.9801, and 0.99 gives 0.0001. Being a square, the value is never negative,
            // which the test for turning the exposure back relies on.
            const float v = (1.0f - g) * (1.0f - g);
            m_LastAlign.m_vecPictures[i].m_fReExposure = v;
            std::printf("Umbelichtung von %f auf %f 0\n", g, v);
            Message(0, QT_TRANSLATE_NOOP("CExposureSeries", "wird temporär umbelichtet"), p->m_strFileName);
            ReExpose(p->m_pBuffer, p->m_pBuffer, width, height, 0.5f, v);
        }
        std::printf("%11.4f ms Umbelichtung\n", MP_UI_CalcTimeDifference(start));
    }

    // Without multiPass there is exactly one pass. With it there are at least two, even if the
    // configured maximum is lower.
    int minimumPasses = 1, maximumPasses = 1;
    if (multiPass) {
        MP_UI_SetAlignMultiPassMode(1);
        minimumPasses = 2;
        maximumPasses = std::max(2, MP_UI_GetAlignMaxPasses());
    } else {
        MP_UI_SetAlignMultiPassMode(0);
    }

    // Work buffers for the jobs: job k of a step takes buffer k modulo their
    // number; a buffer that cannot be had is handed on as null (the search
    // then allocates its own).
    const int workCount = std::max(1, std::min(CAlignmentScheduler::kMaxJobs, notMaster));
    SBuffers workBuffers;
    std::vector<unsigned char*> work(static_cast<size_t>(workCount), nullptr);
    if (n > 0)
        for (int k = 0; k < workCount; ++k)
            work[static_cast<size_t>(k)] = workBuffers.Add(pixels * 8);
    // Shares are based on the maximum number of passes, so an early end leaves the bar short; it
    // is set to 1 at the very end.
    const float passStep = share / static_cast<float>(maximumPasses);
    const float cropStep = 0.1f / static_cast<float>(maximumPasses);
    float improvement[eStepCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Kept across passes: once a detail or micro detail step has aligned no picture, it is skipped
    // in all later passes.
    bool noSuccess[eStepCount] = {};
    // A finished picture gets no more jobs in this call, whereas changed is cleared at the start
    // of each pass.
    std::vector<bool> finished(static_cast<size_t>(n), false), changed(static_cast<size_t>(n), false);
    float progress = 0.0f;
    const float minimumImprovement = MP_UI_GetAlignMinimumPassImprovement();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(width),
                                                               static_cast<unsigned>(height), 8);
    std::printf("Using up to %d threads at 32BIT\n", threads);

    unsigned short* reference = nullptr;
    int passes = 0;
    for (;;) {
        // Adds up the previous pass. Before the first pass the sum is 5 from the starting values,
        // though the minimum of one pass already makes sure that it runs.
        float sum = 0.0f;
        for (float v : improvement)
            sum += v;
        if (AlignmentPassesEnd(passes, minimumPasses, maximumPasses, sum, minimumImprovement))
            break;
        ++passes;

        // The master's comparison copy at this pass's size.
        std::free(reference);
        // Allocated anew in each pass, since a crop may have changed the size. The 6 bytes are
        // three 16-bit channels per pixel.
        reference = static_cast<unsigned short*>(std::malloc(static_cast<size_t>(width) * height * 6));
        if (!reference) {
            SendOutOfMemMessage();
            // Leaves the loop instead of returning, so the temporary exposures are still turned
            // back and the previews rebuilt.
            break;
        }
        // The target mirrors the luminance around the middle: 0.3 gives 0.7, and 0.5 stays
        // neutral. If the kernel fails, the master's own pixels serve for the comparison.
        if (ReExpose(master->m_pBuffer, reference, width, height, 0.5f, 1.0f - masterLuminance) != 0)
            std::memcpy(reference, master->m_pBuffer, static_cast<size_t>(width) * height * 6);
        // The bitmap is taken from the re-exposed copy and then smoothed, in that order, before
        // any job starts; all jobs of the pass share it as their reference.
        MP_convertToMTB(-1, reference, bitmap, width, height, nullptr, nullptr, nullptr);
        MP_smoothMTB(-1, 2, width, height, bitmap, smoothing);
        std::fill(changed.begin(), changed.end(), false);
        // Starts as the whole picture and is narrowed by the results of each job that moves a
        // picture as a whole.
        int left = 0, top = 0, right = width, bottom = height;

        for (int step = 0; step < eStepCount; ++step) {
            // Reset before the skips below; otherwise a step skipped in this pass would keep its
            // old gain and could hold the loop running.
            improvement[step] = 0.0f;
            if (!enabled[step])
                continue;
            // The dialog passes 2 for detailFromPass, so there these two steps begin in the second
            // pass and need multiPass.
            if ((step == eDetail || step == eMicro) && (noSuccess[step] || passes < detailFromPass))
                continue;
            const double start = MP_UI_GetActualTime();
            // A new pool for each step, so the evaluation below meets the jobs of this step only.
            CAlignmentScheduler pool(threads);
            Message(0, kStepMessages[step]);
            int jobNumber = 0;
            for (int i = 0; i < n; ++i) {
                if (finished[static_cast<size_t>(i)])
                    continue;
                CAlignmentThread* job = pool.Enqueue(kStepKinds[step]);
                job->m_pExposure = toAlign[i];
                job->m_pSource = reference;
                job->m_pDestination = toAlign[i]->m_pBuffer;
                job->m_iWidth = width;
                job->m_iHeight = height;
                job->m_pReferenceMTB = bitmap;
                job->m_iIndex = i;
                // Jobs of one step that run together need distinct task
                // lists: the job's number in its step, not the picture's
                // position (which can pass the 32 lists).
                job->m_iTaskSlot = jobNumber % CAlignmentScheduler::kMaxJobs;
                job->m_iInterpolation = interpolation;
                job->m_iPass = passes;
                job->m_pData = work[static_cast<size_t>(jobNumber % workCount)];
                // For micro detail both values stay as the job was created.
                if (step != eMicro) {
                    job->m_fAccuracy = accuracy;
                    job->m_fRadius = radius;
                }
                if (step == eRotate || step == eZoom || step == eDetail)
                    job->m_fFactor = 0.9f;
                if (step == eDetail)
                    job->m_iGrid = 64;
                ++jobNumber;
            }
            // The results are read right after this call, and the next step is queued only then,
            // so it starts from the pictures as this step left them.
            pool.Process();
            // Assumes failure until one job of the step reports success below.
            if (step == eDetail || step == eMicro)
                noSuccess[step] = true;
            float stepSum = 0.0f;
            for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs)) {
                const int i = job->m_iIndex;
                CExposure* p = toAlign[i];
                int level = 0;
                if (const char* text = ResultText(job->m_iResult, level)) {
                    ModelProgress::AddMessage(kCategory, level,
                                              p->m_strFileName + QLatin1Char(' ')
                                                  + ModelProgress::Tr("CExposureSeries", text));
                }
                std::printf("%d to Master - from %f to %f - Error:%d\n", i, job->m_fCongruenceBefore,
                            job->m_fCongruenceAfter, job->m_iResult);
                // Recorded for every job, whatever its result, so the report also shows the steps
                // that changed nothing.
                SAlignStepResult record;
                record.m_iPass = passes;
                record.m_iStep = step;
                record.m_iCode = job->m_iResult;
                record.m_fBefore = job->m_fCongruenceBefore;
                record.m_fAfter = job->m_fCongruenceAfter;
                record.m_iDx = job->m_Candidate.dx;
                record.m_iDy = job->m_Candidate.dy;
                record.m_fAngle = job->m_Candidate.angle;
                record.m_fZoom = job->m_Candidate.zoom;
                m_LastAlign.m_vecPictures[i].m_vecSteps.append(record);
                if (job->m_iResult == 0) {
                    // Only successful jobs add to the gain; the others must not distort the
                    // decision about another pass.
                    stepSum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
                    changed[static_cast<size_t>(i)] = true;
                    if (step == eDetail || step == eMicro)
                        noSuccess[step] = false;
                }
                // Too little information ends the work on a picture after any step. Being
                // congruent ends it only after the detail steps, because after a coarse step a
                // finer one may still find something. A picture finished by the detail step is
                // also left out of micro detail in the same pass.
                if (job->m_iResult == MP_ALIGN_NOINFO
                    || ((step == eDetail || step == eMicro) && job->m_iResult == MP_ALIGN_CONGRUENT))
                    finished[static_cast<size_t>(i)] = true;
                // Keeps the area usable in all pictures: left borders of 12 and 5 give 12, right
                // borders of 1990 and 1996 give 1990. The detail steps do not contribute.
                if (step == eRotate || step == eScroll || step == eZoom) {
                    left = std::max(left, job->m_iX1);
                    top = std::max(top, job->m_iY1);
                    right = std::min(right, job->m_iX2);
                    bottom = std::min(bottom, job->m_iY2);
                }
            }
            // Divided by all pictures to align, including finished ones. With four pictures and
            // gains of 0.02 and 0.04 the step scores 0.015, so the value sinks as fewer pictures
            // still move.
            improvement[step] = n > 0 ? stepSum / static_cast<float>(n) : 0.0f;
            progress += passStep;
            ModelProgress::SetProgress(kCategory, progress);
            std::printf("%11.4f ms %s Gesamt\n", MP_UI_CalcTimeDifference(start), kStepTimings[step]);
        }

        // With this setting, a picture that no step of the pass could improve is left out of the
        // following passes.
        if (MP_UI_GetAlignSkipUnchanged() == 1)
            for (int i = 0; i < n; ++i)
                if (!changed[static_cast<size_t>(i)])
                    finished[static_cast<size_t>(i)] = true;

        // Cropping waits until all steps of the pass are done, because the jobs share the size,
        // the reference and the bitmap, which must match the picture buffers.
        if (crop && (left > 0 || top > 0 || right < width || bottom < height)) {
            const double start = MP_UI_GetActualTime();
            Message(0, QT_TRANSLATE_NOOP("CExposureSeries", "Unnötige Bereiche werden entfernt"));
            std::printf("Cropping Images\n");
            std::printf("Old size: %d/%d - %d/%d\n", width, height, m_iWidthPrev, m_iHeightPrev);
            std::printf("Planned Size: %d,%d - %d,%d\n", left, top, right, bottom);
            // May give back some of the unusable border so that the result does not become too
            // small.
            const int rounds = GrowCropRectangle(left, top, right, bottom, width, height);
            std::printf("Count: %d Cropped Size: %d,%d - %d,%d\n", rounds, left, top, right, bottom);
            m_LastAlign.m_iCropRounds = rounds;
            m_LastAlign.m_aiCrop[0] = left;
            m_LastAlign.m_aiCrop[1] = top;
            m_LastAlign.m_aiCrop[2] = right;
            m_LastAlign.m_aiCrop[3] = bottom;
            Resize(left, top, right, bottom, false);
            // The next pass, and the turning back of the exposures, must use the size of the
            // cropped buffers.
            width = m_iWidth;
            height = m_iHeight;
            std::printf("New size: %d/%d - %d/%d\n", width, height, m_iWidthPrev, m_iHeightPrev);
            std::printf("%11.4f ms Alignment Rescale\n", MP_UI_CalcTimeDifference(start));
            progress += cropStep;
            ModelProgress::SetProgress(kCategory, progress);
        }
        float passSum = 0.0f;
        for (float v : improvement)
            passSum += v;
        // Sums the gains of all passes, whereas the decision to go on looks at the last pass
        // alone.
        m_LastAlign.m_fOverallImprovement += passSum;
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", passes,
                    improvement[eScroll], improvement[eRotate], improvement[eZoom], improvement[eDetail],
                    improvement[eMicro]);
    }
    std::free(reference);
    std::printf("Overall Improvement: %7.5f\n", m_LastAlign.m_fOverallImprovement);
    m_LastAlign.m_iPasses = passes;
    for (int i = 0; i < n; ++i)
        m_LastAlign.m_vecPictures[i].m_bFinished = finished[static_cast<size_t>(i)];
    // Drops the pointers before their blocks are freed. This happens ahead of the previews, so
    // that the large work buffers are not held meanwhile.
    work.clear();
    workBuffers.Release();

    // The same condition as for the re-exposure above, so both halves run or neither does.
    if (stepCount > 0 && n > 0) {
        const double start = MP_UI_GetActualTime();
        // Swaps the two exposures of the first call: 0.5 to 0.9801 becomes 0.9801 to 0.5. This has
        // to come before the previews, which would otherwise show the temporary exposure.
        for (const SAlignPictureReport& picture : std::as_const(m_LastAlign.m_vecPictures))
            if (picture.m_fReExposure >= 0.0f)
                ReExpose(picture.m_pExposure->m_pBuffer, picture.m_pExposure->m_pBuffer, width, height,
                         picture.m_fReExposure, 0.5f);
        std::printf("%11.4f ms Zurückbelichtung\n", MP_UI_CalcTimeDifference(start));
    }
    master = findMaster();
    Message(0, QT_TRANSLATE_NOOP("CExposureSeries", "Masterbild wird wieder hergestellt"));

    Message(0, QT_TRANSLATE_NOOP("CExposureSeries", "Erstelle Preview Belichtungsreihe"));
    RebuildPreviewsFromFullSize(master);
    ModelProgress::SetProgress(kCategory, 1.0f);
    std::printf("%11.4f ms Alignment Full\n", MP_UI_CalcTimeDifference(startAll));
    MP_UI_SetShowExecuteKernelOutput(timingOutput);
}

// Queues one preview job for each picture that has a buffer. Without a usable master, synthetic
// pictures keep their pixels but still get a preview.
void CExposureSeries::RebuildPreviewsFromFullSize(const CExposure* master)
{
    const int width = m_iWidth, height = m_iHeight;
    const double start = MP_UI_GetActualTime();
    CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(width),
                                                                    static_cast<unsigned>(height), 0));
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (!p->m_pBuffer)
            continue;
        // Synthetic pixels are derived again from the master, so they follow its crop. This is
        // done while queueing, before the pool is processed, so the preview jobs read the new
        // pixels. If the kernel fails, the picture becomes a plain copy of the master.
        if (p->m_bSynthetic && master && master->m_pBuffer
            && ReExpose(master->m_pBuffer, p->m_pBuffer, width, height, 0.5f, p->m_fExposureValue) != 0)
            std::memcpy(p->m_pBuffer, master->m_pBuffer, static_cast<size_t>(width) * height * 6);
        pool.Enqueue(eZOOM_PREVIEW)->m_pExposure = p;
    }
    pool.Process();
    std::printf("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(start));
}

// Runs the stages in a fixed order: alignment changes pixels and perhaps the size, the
// optimisation then works on the aligned pictures, and the synthetic pictures and weights follow
// from both.
void CExposureSeries::AlignAndOptimizeFromDialog(CExposure* only, bool unused)
{
    const SModelSettings& settings = ModelSettings();
    const SRawLoadingOptions& raw = settings.m_Raw;
    settings.SetLuminanceRGBBySliderValues();
    const bool aligned = raw.AnyAlignmentStep();
    if (aligned)
        Align(2, raw.m_bAlignmentDisplacement, raw.m_bAlignmentRotate, raw.m_bAlignmentZoom, raw.m_bAlignmentDetail,
              raw.m_bAlignmentMicroDetails, SRawLoadingOptions::AlignSliderValue(raw.m_fAlignmentRadius),
              SRawLoadingOptions::AlignSliderValue(raw.m_fAlignmentAccuracy), raw.m_bAlignmentAutoCrop,
              raw.m_iAlignmentInterpolation, raw.m_bAlignmentMultiPass, only, unused);
    // Needs both the group switch and its own option.
    if (raw.m_bOptimizeGroup && raw.m_bOptimizeExposure)
        OptimizeLatitudeExpose_ByGammaCorrection();
    // Either stage can have altered what the synthetic pictures rest on. The group switch alone is
    // enough here, even if the exposure option is off.
    if (aligned || raw.m_bOptimizeGroup)
        UpdateSynthetics();
    // Left out when a single picture was requested; the weights are computed for the series as a
    // whole.
    if (raw.m_bDeGhostGroup && !only)
        CalcDeGhostWeights(raw.m_fDeGhostStrength);
}
