// Private helpers of the alignment searches: the alignment settings, the
// stripe runner on a job's own task list, and the frame every search shares
// (work buffers, bitmap, information test, congruence before and after,
// acceptance and copy back).
#pragma once

#include "MP_calc_align.h"
#include "MP_tasks.h"

#include <cstdint>

// Set by MP_UI_SetAlignQualityValues (MP_settings.cpp).
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_equallinesx_stop;
extern int MP_align_scroll_equallinesy_stop;
extern int MP_align_scroll_abtastrate;
extern int MP_align_detail_equallines_stop;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrateC;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrateC;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;

namespace Align {

// A job index the task lists have; anything else runs in the calling thread.
inline int ValidJob(int job) { return job >= 0 && job < 32 ? job : -1; }

// Runs body over rows 0..rows-1 in `stripes` stripes (the stripe rule of
// MP_StripeEnd) on the job's task list and waits; with job -1 all rows run at
// once in the calling thread. Returns false when the calculation cancel
// request was raised, so stripes may have been dropped.
bool RunJobStripes(int job, TaskFunc body, void* vars, int rows, int stripes);

bool CancelRequested();

// Offsets of the candidate index c = 0, 1, 2, ...: 0, -1, +1, -2, +2, ...
inline int CandidateOffset(int c) { return (c & 1) ? -(c + 1) / 2 : (c + 1) / 2; }

// Stores the rectangle in the pointers that are not null.
void StoreRect(int* left, int* top, int* right, int* bottom, int l, int t, int r, int b);

// The timing line of a search ("%f -> %f | Time:%9.2f ms" after its name),
// printed while the engine's timing output is on.
void PrintTiming(const char* name, float before, float after, double start);

// The candidate of the running search on this thread.
MP_AlignCandidate& LastCandidate();
void ResetLastCandidate();

// The three parts of a work buffer: bitmap, smoothing scratch and the
// resampled picture. Allocated when the caller passes none.
class Frame
{
public:
    Frame(int job, unsigned char* workBuffer, int width, int height);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    bool ok() const { return m_bitmap && m_scratch && m_work; }

    // Builds and smooths the picture's bitmap and measures its congruence with
    // the reference. Returns MP_ALIGN_OK to go on with the search, or the code
    // to stop with: too little information (the levels test, and with
    // `levelsCoincide` also three coinciding levels), already congruent, or
    // cancelled. c0 goes to *before when given.
    int measureBefore(const unsigned short* picture, const unsigned char* referenceBitmap, bool levelsCoincide,
                      float* before);
    // Bitmap and congruence of the work copy.
    float measureWork(const unsigned char* referenceBitmap);
    // The acceptance rule: the work copy counts when it rose by the minimum
    // improvement and reached the least congruence.
    static bool accepted(float before, float after);
    // Copies the work copy over the picture on the job's task list, whole
    // even when a cancel arrives meanwhile.
    void copyBack(unsigned short* picture);
    // The end of every search once the work copy is resampled: measures it
    // (into *measured, and *after when given), and copies it over the picture
    // when it passes the acceptance rule. MP_ALIGN_OK, MP_ALIGN_NOIMPROVE, or
    // MP_ALIGN_CANCELLED (never copied back then).
    int finish(unsigned short* picture, const unsigned char* referenceBitmap, float before, float* after,
               float* measured);

    int job() const { return m_job; }
    int threads() const { return m_threads; }
    unsigned char* bitmap() const { return m_bitmap; }
    unsigned short* work() const { return m_work; }

private:
    int m_job;
    int m_threads;
    int m_width, m_height;
    unsigned char* m_bitmap = nullptr;
    unsigned char* m_scratch = nullptr;
    unsigned short* m_work = nullptr;
    void* m_owned[3] = {nullptr, nullptr, nullptr};
};

} // namespace Align
