// The frame shared by the alignment searches, and the shift search.
#include "MP_calc_align.h"
#include "MP_calc_align_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Align {

bool CancelRequested() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

// Returns after the queued stripes have been waited for, so vars may live on the caller's stack.
// False means a cancel is pending, even if the rows happen to be complete; with no rows, body is
// not run.
bool RunJobStripes(int job, TaskFunc body, void* vars, int rows, int stripes)
{
    if (rows <= 0)
        return !CancelRequested();
    job = ValidJob(job);
    TaskFuncParams p{};
    p.variables = vars;
    if (job < 0) {
        p.y_start = 0;
        p.y_end = rows;
        p.thread_count = 1;
        body(p);
        return !CancelRequested();
    }
    stripes = std::max(1, stripes);
    int start = 0;
    // Each stripe starts where the last queued one ended, so skipping an empty one leaves no gap.
    // It still uses up its k, so thread_index can have holes.
    for (int k = 1; k <= stripes; ++k) {
        const int end = MP_StripeEnd(k, rows, stripes);
        if (end <= start)
            continue;
        p.y_start = start;
        p.y_end = end;
        p.thread_index = k - 1;
        p.thread_count = stripes;
        C_AddTask_tidx(body, p, job);
        start = end;
    }
    C_WaitTasks_tidx(job);
    // The list drops stripes while a cancel is pending; the request is tested
    // after the wait so that no caller trusts rows that were never written.
    return !CancelRequested();
}

void StoreRect(int* left, int* top, int* right, int* bottom, int l, int t, int r, int b)
{
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
}

void PrintTiming(const char* name, float before, float after, double start)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%s %f -> %f | Time:%9.2f ms \r\n", name, before, after, MP_UI_CalcTimeDifference(start));
}

// One candidate per thread, handed out by reference so that the search can write its fields in
// place. It must be read on the thread that ran the search.
MP_AlignCandidate& LastCandidate()
{
    thread_local MP_AlignCandidate candidate{0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    return candidate;
}

void ResetLastCandidate() { LastCandidate() = MP_AlignCandidate{0, 0, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}; }

Frame::Frame(int job, unsigned char* workBuffer, int width, int height)
    : m_job(ValidJob(job)), m_threads(MP_UI_GetIdealThreadCount()), m_width(width), m_height(height)
{
    if (width <= 0 || height <= 0)
        return;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A supplied buffer is divided in place: for 100 x 50 pixels the bitmap starts at byte 0, the
    // scratch plane at 5000 and the work picture at 10000. m_owned is not filled, so the block
    // stays the caller's.
    if (workBuffer) {
        m_bitmap = workBuffer;
        m_scratch = workBuffer + pixels;
        m_work = reinterpret_cast<unsigned short*>(workBuffer + 2 * pixels);
        return;
    }
    m_owned[0] = m_bitmap = static_cast<unsigned char*>(MP_malloc(pixels));
    m_owned[1] = m_scratch = static_cast<unsigned char*>(MP_malloc(pixels));
    m_owned[2] = m_work = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
}

Frame::~Frame()
{
    for (void* p : m_owned)
        std::free(p);
}

// Leaves the picture's smoothed bitmap in m_bitmap, where the search reads it. MP_ALIGN_OK is the
// one result that calls for a search. When it returns before the comparison, *before is left as it
// was, so callers must initialise it.
int Frame::measureBefore(const unsigned short* picture, const unsigned char* referenceBitmap, bool levelsCoincide,
                         float* before)
{
    float low = 0.0f, mid = 0.0f, high = 0.0f;
    MP_convertToMTB(m_job, picture, m_bitmap, m_width, m_height, &low, &mid, &high);
    if (CancelRequested())
        return MP_ALIGN_CANCELLED;
    if (high < 0.001f || low > 0.999f)
        return MP_ALIGN_NOINFO;
    if (levelsCoincide && std::abs(low - mid) < 0.0001f && std::abs(high - mid) < 0.0001f)
        return MP_ALIGN_NOINFO;
    MP_smoothMTB(m_job, 2, m_width, m_height, m_bitmap, m_scratch);
    if (CancelRequested())
        return MP_ALIGN_CANCELLED;
    const float c0 = MP_calcMTBcongruence(referenceBitmap, m_bitmap, m_width, m_height);
    if (before)
        *before = c0;
    return c0 >= MP_def_pic_percentil_for_equal ? MP_ALIGN_CONGRUENT : MP_ALIGN_OK;
}

// Overwrites the bitmap made by measureBefore, so it must wait until the search is done. Using the
// same conversion and smoothing keeps the two congruence values comparable.
float Frame::measureWork(const unsigned char* referenceBitmap)
{
    MP_convertToMTB(m_job, m_work, m_bitmap, m_width, m_height, nullptr, nullptr, nullptr);
    MP_smoothMTB(m_job, 2, m_width, m_height, m_bitmap, m_scratch);
    return MP_calcMTBcongruence(referenceBitmap, m_bitmap, m_width, m_height);
}

// A gain alone is not enough: the new value must also reach an absolute floor.
bool Frame::accepted(float before, float after)
{
    return after > before + MP_align_minimum_improvement && after >= MP_def_pic_min_equality;
}

void Frame::copyBack(unsigned short* picture)
{
    // Once the picture is being replaced it must be replaced whole: stripes
    // that a cancel dropped are made up for in this thread.
    MP_UI_CopyBufferForAlignment(m_threads, m_job, m_width, m_height, m_work, picture);
    // The first copy does not report which rows it finished, so the whole picture is copied again.
    if (CancelRequested())
        MP_UI_CopyBufferForAlignment(m_threads, -1, m_width, m_height, m_work, picture);
}

// Expects a complete candidate in m_work. The picture is not written before copyBack, so a cancel
// or refusal up to there leaves it unchanged; after that a cancel no longer alters the result.
// measured must not be null.
int Frame::finish(unsigned short* picture, const unsigned char* referenceBitmap, float before, float* after,
                  float* measured)
{
    if (CancelRequested())
        return MP_ALIGN_CANCELLED;
    const float c1 = measureWork(referenceBitmap);
    *measured = c1;
    if (after)
        *after = c1;
    if (CancelRequested())
        return MP_ALIGN_CANCELLED;
    if (!accepted(before, c1))
        return MP_ALIGN_NOIMPROVE;
    copyBack(picture);
    return MP_ALIGN_OK;
}

} // namespace Align

namespace {

struct ScrollVars
{
    int dx, dy, width, height;
    unsigned short* destination;
    const unsigned short* source;
};

void taskRemapScroll(TaskFuncParams p)
{
    const ScrollVars& v = *static_cast<const ScrollVars*>(p.variables);
    MP_UI_remapAlignmentScroll(v.dx, v.dy, v.width, v.height, p.y_start, p.y_end, v.destination, v.source);
}

struct CopyVars
{
    int width;
    const unsigned short* source;
    unsigned short* destination;
};

void taskCopyAlignment(TaskFuncParams p)
{
    const CopyVars& v = *static_cast<const CopyVars*>(p.variables);
    const size_t row = static_cast<size_t>(v.width) * 3;
    std::memcpy(v.destination + row * p.y_start, v.source + row * p.y_start,
                row * static_cast<size_t>(p.y_end - p.y_start) * sizeof(unsigned short));
}

// Congruence of the reference at (x, y) with the bitmap at (x + dx, y + dy)
// on the sample grid inside both; false when no sample lies inside both (a
// shift as large as a side), which never counts as a match.
bool evaluateShift(const unsigned char* reference, const unsigned char* bitmap, int width, int height, int xstep,
                   int ystep, int dx, int dy, float* best)
{
    // The overlap holds the x for which x + dx is inside too. With width 100, dx = -30 gives x
    // from 30 to 99, read from bitmap columns 0 to 69; dx = 30 gives 0 to 69, read from 30 to 99.
    const int y0 = std::max(0, -dy), y1 = std::min(height, height - dy);
    const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
    if (y1 <= y0 || x1 <= x0)
        return false;
    // Rounded up to match the loops below: 70 rows at a step of 8 give 77 / 8 = 9 sampled rows.
    const int64_t nRows = (y1 - y0 + ystep - 1) / ystep;
    const int64_t nCols = (xstep - 1 + (x1 - x0)) / xstep;
    const int64_t total = nRows * nCols;
    const int64_t threshold = static_cast<int64_t>(static_cast<float>(total) * *best);
    int64_t count = 0, visited = 0;
    const int64_t w = width;
    for (int64_t y = y0; y < y1; y += ystep) {
        const unsigned char* r = reference + y * w;
        const unsigned char* b = bitmap + (y + dy) * w + dx;
        for (int64_t x = x0; x < x1; x += xstep)
            count += r[x] == b[x];
        visited += nCols;
        // Gives up once a match on all remaining samples could not reach best. With 1000 samples
        // and best at 0.75 the threshold is 750; 149 matches in the first 400 leave at most 749.
        if (threshold > count + (total - visited))
            return false;
    }
    // Strictly greater, so on a tie the shift tried earlier stays. best changes only here, which
    // lets the caller detect progress by comparing values.
    if (static_cast<float>(count) > static_cast<float>(total) * *best) {
        *best = static_cast<float>(count) / static_cast<float>(total);
        return true;
    }
    return false;
}

} // namespace

extern "C" {

void MP_UI_GetLastAlignCandidate(MP_AlignCandidate* candidate)
{
    if (candidate)
        *candidate = Align::LastCandidate();
}

// Destination (x, y) takes source (x + dx, y + dy). With width 100 and dx = -30, columns 0 to 29
// repeat the first source pixel and 30 to 99 copy columns 0 to 69. The buffers must not overlap,
// because memcpy is used.
void MP_UI_remapAlignmentScroll(int dx, int dy, int width, int height, int firstRow, int endRow,
                                unsigned short* destination, const unsigned short* source)
{
    const int64_t w = width;
    // Columns x + dx that lie inside: one block copy; the rest repeats the
    // edge pixel.
    const int x0 = std::clamp(-dx, 0, width), x1 = std::clamp(width - dx, 0, width);
    for (int y = firstRow; y < endRow; ++y) {
        const unsigned short* s = source + std::clamp<int64_t>(y + dy, 0, height - 1) * w * 3;
        unsigned short* d = destination + y * w * 3;
        for (int x = 0; x < x0; ++x)
            std::memcpy(d + x * 3, s, 3 * sizeof(unsigned short));
        if (x1 > x0)
            std::memcpy(d + static_cast<int64_t>(x0) * 3, s + static_cast<int64_t>(x0 + dx) * 3,
                        static_cast<size_t>(x1 - x0) * 3 * sizeof(unsigned short));
        const unsigned short* last = s + (w - 1) * 3;
        for (int x = std::max(x1, x0); x < width; ++x)
            std::memcpy(d + static_cast<int64_t>(x) * 3, last, 3 * sizeof(unsigned short));
    }
}

// Does nothing on null or an empty size. The result of RunJobStripes is dropped, so a caller that
// needs every row must test for a cancel itself.
void MP_UI_CopyBufferForAlignment(int threads, int job, int width, int height, const unsigned short* source,
                                  unsigned short* destination)
{
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    job = Align::ValidJob(job);
    if (job < 0) {
        std::memcpy(destination, source, MP_ArrayBytes(static_cast<size_t>(width) * height, 3, sizeof(unsigned short)));
        return;
    }
    CopyVars v{width, source, destination};
    Align::RunJobStripes(job, taskCopyAlignment, &v, height, threads);
}

int MP_UI_buildAlignmentScroll(int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, float /*quality*/, float radius,
                               float* before, float* after, int* left, int* top, int* right, int* bottom,
                               const unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    Align::ResetLastCandidate();
    Align::StoreRect(left, top, right, bottom, 0, 0, width, height);
    if (!picture || !reference)
        return MP_ALIGN_NOPICTURE;
    // The acceptance test reads the congruence before back; callers that do
    // not want it pass null.
    float c0 = 0.0f, c1 = 0.0f;
    int result = MP_ALIGN_NOBUFFER;
    {
        Align::Frame frame(job, workBuffer, width, height);
        if (frame.ok() && referenceBitmap)
            result = frame.measureBefore(picture, referenceBitmap, true, &c0);
        // R is the mean side length times two factors: 1000 x 600 with factors 0.25 and 0.5 gives
        // 800 * 0.125 = 100. A negative product becomes 0.
        if (result == MP_ALIGN_OK) {
            // Shifts beyond a side have no sample in common; the search range
            // stops there.
            const int R = std::min(std::max(0, static_cast<int>(static_cast<float>(width + height) * 0.5f *
                                                                MP_align_scroll_radius * radius)),
                                   std::max(width, height));
            const int rate = std::max(1, MP_align_scroll_abtastrate);
            // 4000 pixels at a rate of 100 give a step of 40. The minimum of 1 keeps the sampling
            // loops moving when a side is shorter than the rate.
            const int xstep = std::max(1, width / rate), ystep = std::max(1, height / rate);
            const float equal = MP_def_pic_percentil_for_equal;
            const int stopX = MP_align_scroll_equallinesx_stop / 2, stopY = MP_align_scroll_equallinesy_stop / 2;
            float best = 0.0f;
            int bestDx = 0, bestDy = 0;
            // Phase 0 passes offset 0 alone, phase 1 the negative and phase 2 the positive
            // offsets. The unshifted position is thus rated first and wins ties.
            auto inPhase = [](int phase, int offset) {
                return phase == 0 ? offset == 0 : (phase == 1 ? offset < 0 : offset > 0);
            };
            // Each phase counts its own plateau, so a stop on the negative side does not keep the
            // positive side from being searched.
            for (int phaseY = 0; phaseY < 3 && best < equal; ++phaseY) {
                float lastY = -1.0f;
                int unchangedY = 0;
                for (int cy = 0; cy <= 2 * R && best < equal; ++cy) {
                    const int dy = Align::CandidateOffset(cy);
                    if (!inPhase(phaseY, dy))
                        continue;
                    for (int phaseX = 0; phaseX < 3 && best < equal; ++phaseX) {
                        float lastX = -1.0f;
                        int unchangedX = 0;
                        for (int cx = 0; cx <= 2 * R && best < equal; ++cx) {
                            const int dx = Align::CandidateOffset(cx);
                            if (!inPhase(phaseX, dx))
                                continue;
                            if (evaluateShift(referenceBitmap, frame.bitmap(), width, height, xstep, ystep, dx, dy,
                                              &best)) {
                                bestDx = dx;
                                bestDy = dy;
                            }
                            // Counts offsets in a row that did not raise best. lastX starts at -1,
                            // which best cannot equal, so the first offset does not count: with
                            // stopX = 10 a phase ends at its eleventh offset at the earliest.
                            unchangedX = best == lastX ? unchangedX + 1 : 0;
                            lastX = best;
                            if (unchangedX >= stopX)
                                break;
                        }
                    }
                    unchangedY = best == lastY ? unchangedY + 1 : 0;
                    lastY = best;
                    if (unchangedY >= stopY)
                        break;
                }
            }
            // Recorded before the shift is judged, so a refused candidate can be read as well.
            Align::LastCandidate().dx = bestDx;
            Align::LastCandidate().dy = bestDy;
            if (bestDx == 0 && bestDy == 0) {
                result = MP_ALIGN_NOIMPROVE;
            } else {
                // The remap goes into the work buffer, so the picture stays intact until finish
                // accepts. best came from the sparse grid and plays no part there: finish compares
                // two results of MP_calcMTBcongruence.
                ScrollVars v{bestDx, bestDy, width, height, frame.work(), picture};
                result = Align::RunJobStripes(frame.job(), taskRemapScroll, &v, height, frame.threads())
                             ? frame.finish(picture, referenceBitmap, c0, after, &c1)
                             : MP_ALIGN_CANCELLED;
                // Reading at x + dx moves the content by -dx: with dx = -30 and width 100 the old
                // picture now spans 30 to 130.
                if (result == MP_ALIGN_OK)
                    Align::StoreRect(left, top, right, bottom, -bestDx, -bestDy, width - bestDx, height - bestDy);
            }
        }
    }
    if (before)
        *before = c0;
    Align::PrintTiming("AlignScroll", c0, after ? *after : c1, start);
    return result;
}

} // extern "C"
