// Pencil, colour-pencil and comic drawings: for every pixel the mean of
// |neighbour luminance - own luminance|^power over a window of the caller's
// window table; a high mean draws a line. Powers, curves and the comic's
// solarisation and posterisation come from 65,536-entry tables filled once
// per call.
#include "MP_calc_paintingfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Settings of one drawing, shared by its tasks. The driver fills in radius, power, strength and
// either the curve or the ink and steps; drawing() adds frame, luminance and wrap before the first
// pass starts. The tasks read the block and write through its pointers.
struct PencilBlock
{
    MP_FrameBlock frame;          // source: `in`; destination: the work image
    unsigned short* luminance;    // plane of the source
    // At most 500, so that 500 + dy stays within entries 0 to 1000 of the window table.
    int radius;
    bool wrap;                    // panorama: columns wrap round
    // Small on purpose of contrast: 0.26 down to 0.10 for pencil and 0.18 down to 0.10 for comic
    // over controls from 0 to 1. Such exponents lift faint differences strongly.
    float power;                  // difference exponent
    // 0.9 down to 0.4 as a line exponent, 1 up to 3 as a solarisation factor, for controls from 0
    // to 1.
    float strength;               // line exponent (pencil) or solarisation factor (comic)
    float steps;                  // posterisation step (comic)
    float ink[3];                 // comic ink colour
    float curve[12];              // pencil mask curve, x/y pairs
};

PencilBlock& blockOf(const TaskFuncParams& task) { return *static_cast<PencilBlock*>(task.variables); }

// Half width of window row dy, held to the table's reach.
int halfWidth(const MP_Params* p, int dy)
{
    return std::clamp<int>(p->lx[500 + dy], 0, 500);
}

// Cuts the scaled radius to a whole number within 0..500, the reach of the window table, and then
// raises it to the caller's minimum.
int windowRadius(float scaled, int atLeast)
{
    const int r = MP_FrameTruncControl(scaled, 0, 500);
    return r < atLeast ? atLeast : r;
}

// Has to be complete for the whole picture before the main pass, whose windows read rows that
// other slices filled.
void luminanceTask(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    MP_PaintLuminanceRows(b.frame.source, b.luminance, b.frame.width, task.y_start, task.y_end, task.params);
}

// |d / 65535|^(power + 0.001) at 65536 + d for d = -65535..65535.
void differenceEntries(const PencilBlock& b, int first, int end)
{
    for (int i = first; i < end; ++i)
    {
        // The added 0.001 keeps the exponent above 0 for a power of 0, so equal luminances give 0
        // and not 1. With a power of 0.1, a difference of 0.01 already yields about 0.63.
        const float v = MP_pow(static_cast<float>(i) * MP_INV65535, b.power + 0.001f);
        // Both signs are stored, which spares the window loops an absolute value. Different i
        // touch different entries, so slices of the table pass do not collide.
        MP_temp_table[65536 + i] = v;
        MP_temp_table[65536 - i] = v;
    }
}

// Fills three tables for pencilLine: differences, the mask curve by own luminance, and the line
// curve.
void pencilTables(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    differenceEntries(b, task.y_start, task.y_end);
    const float* c = b.curve;
    // The curve holds x and y alternately, while the spline call takes the six x values first and
    // then the six y values.
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp2_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp3_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, b.strength);
}

// Fills the tables for comicColour. The entry index is a 16-bit level, which v turns into 0..1.
void comicTables(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    differenceEntries(b, task.y_start, task.y_end);
    const float invLn2 = 1.0f / std::log(2.0f);
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        const float v = static_cast<float>(i) * MP_INV65535;
        // log2(1 + v) keeps 0 and 1 in place and brightens the middle: 0.5 becomes about 0.585.
        MP_temp2_table[i] = std::log(v + 1.0f) * invLn2;
        const float t = std::fmod(v * b.strength, 2.0f);
        // Folds the scaled level into a triangle wave, so brightness turns back down after
        // reaching 1. With a factor of 3, v = 0.5 gives 1.5 and folds to 0.5; with a factor of 1
        // the level is unchanged.
        MP_temp4_table[i] = t <= 1.0f ? t : 1.0f - (t - 1.0f);
        // Stored as a factor on the colour: the level rounded down to a multiple of the step,
        // divided by the level. With a step of 0.3, v = 0.5 gives 0.3 / 0.5 = 0.6. The lower
        // bounds of 0.001 make black come out as 1 instead of 0 / 0.
        MP_temp5_table[i] = MP_max(0.001f, v - std::fmod(v, b.steps)) / MP_max(0.001f, v);
    }
}

// Visits the window of pixel (x, y): rows every `step`-th from the first row
// inside the picture, columns every `step`-th, clipped to the picture or
// wrapped round it. sample(column, row) for each.
template <class Sample>
void walkWindow(const PencilBlock& b, const MP_Params* p, int x, int y, int step, Sample&& sample)
{
    const int w = b.frame.width;
    const int h = b.frame.height;
    const int r = b.radius;
    const int lastRow = std::min(r, h - 1 - y);
    // The start is never above 0 and lastRow never below 0 for a pixel inside the picture, and the
    // same holds for the columns. At least one sample is therefore visited, which the callers rely
    // on when they divide by their count.
    for (int dy = std::max(-r, -y); dy <= lastRow; dy += step)
    {
        const int l = halfWidth(p, dy);
        const int row = y + dy;
        // Panorama joins the left and right edges only; rows are clipped in both modes.
        if (b.wrap)
        {
            for (int dx = -l; dx <= l; dx += step)
                sample(MP_PaintWrapColumn(x + dx, w), row);
        }
        else
        {
            const int last = std::min(l, w - 1 - x);
            for (int dx = std::max(-l, -x); dx <= last; dx += step)
                sample(x + dx, row);
        }
    }
}

const unsigned short* pixelAt(const PencilBlock& b, int x, int y)
{
    // The product is formed in size_t, so the offset does not overflow an int on large pictures.
    return b.frame.source + (static_cast<size_t>(y) * static_cast<size_t>(b.frame.width) + x) * 3;
}

int planeAt(const PencilBlock& b, int x, int y)
{
    return b.luminance[static_cast<size_t>(y) * static_cast<size_t>(b.frame.width) + x];
}

// Pencil line value v (1 = paper) of pixel (x, y) and its mask share m.
void pencilLine(const PencilBlock& b, const MP_Params* p, int x, int y, float& v, float& m, bool& paper)
{
    const int l0 = planeAt(b, x, y);
    float sum = 0.0f;
    int n = 0;
    walkWindow(b, p, x, y, 1, [&](int cx, int cy) {
        // Both luminances are 16-bit, so the index stays between 1 and 131071.
        sum += MP_temp_table[65536 + planeAt(b, cx, cy) - l0];
        ++n;
    });
    // Stretches means of 0.4 to 1 onto 0 to 1. A mean of 0.7 gives about 0.5, and with a line
    // exponent of 0.5 the value v becomes 1 - 0.71 = 0.29.
    const float a = (sum / static_cast<float>(n) - 0.4f) * 1.66666f;
    paper = a < 0.0f;
    // A mean below 0.4 counts as blank paper and bypasses the table, so no negative value is
    // turned into an index.
    v = paper ? 1.0f : 1.0f - MP_temp3_table[MP_TableIndex(a)];
    m = MP_temp2_table[l0];
}

// Used when MP_FrameSetLayer reports a layer: it produces the drawing's colour e and leaves the
// rest to MP_FrameFullRows. Colour selects between grey lines and lines in the pixel's own colour.
template <bool Colour>
void pencilFull(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         float v, m;
                         bool paper;
                         pencilLine(b, task.params, x, y, v, m, paper);
                         for (int c = 0; c < 3; ++c)
                         {
                             // In colour the line runs from white paper at v = 1 to the pixel's
                             // own colour at v = 0. With v = 0.25 and s = 0.4, colour gives 0.25 +
                             // 0.75 * 0.4 = 0.55, and plain pencil gives 0.25.
                             const float d = Colour ? v + (1.0f - v) * s[c] : v;
                             // The mask share m decides how much of the drawing shows; at m = 0
                             // the source colour stays.
                             e[c] = s[c] * (1.0f - m) + d * m;
                         }
                     });
}

// The same mix as pencilFull<false>, but worked out directly on the 16-bit scale.
void pencilReduced(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float v, m;
        bool paper;
        pencilLine(b, task.params, x, y, v, m, paper);
        const float V = paper ? 65535.0f : 65535.0f * v;
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(static_cast<int>(static_cast<float>(c[ch]) * (1.0f - m) + m * V));
    });
}

void colourPencilReduced(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float v, m;
        bool paper;
        pencilLine(b, task.params, x, y, v, m, paper);
        for (int ch = 0; ch < 3; ++ch)
        {
            const float s = static_cast<float>(c[ch]) * MP_INV65535;
            // The same formula as pencilFull<true>, with the paper and colour mix folded into one
            // line.
            const float r = s * (1.0f - m) + (v + (1.0f - v) * s) * m;
            d[ch] = MP_FrameWriteBack(MP_clamp(r, 0.0f, 1.0f));
        }
    });
}

// The comic colour of pixel (x, y) with luminance l0 (16-bit) and l0f (0..1).
void comicColour(const PencilBlock& b, const MP_Params* p, int x, int y, int l0, float l0f, float* out)
{
    float sum = 0.0f;
    int64_t rgb[3] = {0, 0, 0};
    int n = 0;
    // Every second row and column is enough here and takes about a quarter of the samples. One
    // walk collects both the differences and the mean colour.
    walkWindow(b, p, x, y, 2, [&](int cx, int cy) {
        sum += MP_temp_table[65536 + planeAt(b, cx, cy) - l0];
        const unsigned short* q = pixelAt(b, cx, cy);
        rgb[0] += q[0];
        rgb[1] += q[1];
        rgb[2] += q[2];
        ++n;
    });
    const float inv = 1.0f / static_cast<float>(n);
    float A[3];
    for (int c = 0; c < 3; ++c)
        A[c] = static_cast<float>(rgb[c]) * inv * MP_INV65535;
    // Means of 0.5 to 1 become 0 to 1; anything lower turns negative and draws no ink.
    const float s = (sum * inv - 0.5f) * 2.0f;
    const float J = MP_temp4_table[l0];
    if (J > 0.0f && l0f > 0.0f)
    {
        MP_normalize(&A[0], &A[1], &A[2]);
        // Rescales the mean colour so that its brightest channel equals the solarised level J
        // while the channel ratios stay. With J = 0.8, (0.5, 0.25, 0.25) becomes (0.8, 0.4, 0.4).
        const float k = 1.0f / MP_max(A[0], MP_max(A[1], A[2])) * J;
        for (float& a : A)
            a *= k;
    }
    float K = 1.0f;
    if (s >= 0.0f)
    {
        // The fourth root makes ink set in quickly: s = 0.0625 gives q = 0.5 and K = 0.25, so the
        // pixel is already three quarters ink. The test above keeps negative values away from the
        // root.
        const float q = 1.0f - MP_sqrt(MP_sqrt(s));
        K = q * q;
    }
    const float L = 1.0f - K;
    const float poster = MP_temp5_table[l0];
    // The posterisation factor applies to the sum, so it darkens the ink as well as the colour.
    for (int c = 0; c < 3; ++c)
        out[c] = (b.ink[c] * L + K * MP_temp2_table[MP_TableIndex(A[c])]) * poster;
}

void comicFull(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    const MP_Params* p = task.params;
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         // The luminance comes from the colour handed in here, whereas
                         // comicReduced reads it from the plane; the neighbours come from the
                         // plane in both.
                         const float l0f = s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb;
                         comicColour(b, p, x, y, MP_TableIndex(l0f), l0f, e);
                     });
}

void comicReduced(TaskFuncParams task)
{
    const PencilBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        const int l0 = planeAt(b, x, y);
        float r[3];
        comicColour(b, task.params, x, y, l0, static_cast<float>(l0) * MP_INV65535, r);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(MP_clamp(r[ch], 0.0f, 1.0f));
    });
}

// The common walk of the three drivers: luminance plane and work image, the
// geometry, the two pre-passes, the main pass into the work image, and the
// copy into `dest` once everything succeeded.
int drawing(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
            PencilBlock& b, int combo, int geometry, TaskFunc tables, TaskFunc full, TaskFunc reduced)
{
    // With one byte a pixel this is simply the pixel count, which serves as the size of the plane
    // below.
    const size_t pixels = MP_FrameBufferBytes(width, height, 1);
    // Plane and work image in one block of the scratch buffer: 2 + 6 bytes a pixel.
    auto* block = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 8, 1)));
    if (!block)
        return MP_OUTOFMEMORY;
    b.luminance = block;
    // The pointer steps in 16-bit units, so this skips the one value per pixel of the plane and
    // leaves three per pixel for the image.
    unsigned short* work = block + pixels;
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, work, 0, 1.0f, geometry};
    b.wrap = MP_UI_GetPanoramaMode() != 0;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, geometry, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    if (const int r = MP_FrameRunRowSlices(luminanceTask, record, b.frame.height, MP_FrameSliceCount(),
                                           MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // The tables depend on the settings and not on the picture, but both pre-passes must be done
    // before the main pass reads their results.
    if (const int r = MP_FrameTablePass(tables, record); r != MP_SUCCESS)
        return r;
    // Also updates the frame, so it has to run before the main pass as well as decide which task
    // that pass uses.
    const bool isFull = MP_FrameSetLayer(b.frame, params, combo);
    if (const int r = MP_FrameMainPass(isFull ? full : reduced, record, b.frame.height, 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
}

int pencil(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
           TaskFunc full, TaskFunc reduced)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    PencilBlock b{};
    b.power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    b.strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    b.radius = windowRadius(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0);
    // Radii of 0 and 1, as small previews produce them, are raised to 2.
    if (b.radius <= 1)
        b.radius = 2;
    // Copies twelve floats, the whole curve, from the start of p[2].
    std::memcpy(b.curve, params->p[2], sizeof b.curve);
    return drawing(width, height, source, dest, params, b, 3, 4, pencilTables, full, reduced);
}

} // namespace

void MP_PaintLuminanceRows(const unsigned short* picture, unsigned short* plane, int width, int first, int end,
                           const MP_Params* params)
{
    // Weights in units of 1/16384, each cut down to a whole number. With 0.299, 0.587 and 0.114
    // they add up to 16382, so pure white comes out as 65527 and not 65535.
    const int wr = static_cast<int>(16384.0f * params->lumr);
    const int wg = static_cast<int>(16384.0f * params->lumg);
    const int wb = static_cast<int>(16384.0f * params->lumb);
    for (int y = first; y < end; ++y)
    {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
        const unsigned short* c = picture + row * 3;
        unsigned short* l = plane + row;
        for (int x = 0; x < width; ++x, c += 3)
        {
            // 64 bits and a clamp: weights of an edited record need not sum to 1.
            const int64_t v = (static_cast<int64_t>(wr) * c[0] + static_cast<int64_t>(wg) * c[1] +
                               static_cast<int64_t>(wb) * c[2]) >> 14;
            l[x] = static_cast<unsigned short>(std::clamp<int64_t>(v, 0, 65535));
        }
    }
}

extern "C" {

void MP_TaskPre2_calcPixelPencilPaint(TaskFuncParams task) { luminanceTask(task); }
void MP_TaskPre2_calcPixelColorPencilPaint(TaskFuncParams task) { luminanceTask(task); }
void MP_TaskPre2_calcPixelComicPaint(TaskFuncParams task) { luminanceTask(task); }
void MP_TaskPre1_calcPixelPencilPaint(TaskFuncParams task) { pencilTables(task); }
void MP_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams task) { pencilTables(task); }
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams task) { comicTables(task); }
void MP_Task_calcPixelPencilPaint(TaskFuncParams task) { pencilFull<false>(task); }
void MP_Task_calcPixelPencilPaintReduced(TaskFuncParams task) { pencilReduced(task); }
void MP_Task_calcPixelColorPencilPaint(TaskFuncParams task) { pencilFull<true>(task); }
void MP_Task_calcPixelColorPencilPaintReduced(TaskFuncParams task) { colourPencilReduced(task); }
void MP_Task_calcPixelComicPaint(TaskFuncParams task) { comicFull(task); }
void MP_Task_calcPixelComicPaintReduced(TaskFuncParams task) { comicReduced(task); }

int MP_calcPixelPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return pencil(width, height, source, dest, params, MP_Task_calcPixelPencilPaint,
                  MP_Task_calcPixelPencilPaintReduced);
}

int MP_calcPixelColorPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return pencil(width, height, source, dest, params, MP_Task_calcPixelColorPencilPaint,
                  MP_Task_calcPixelColorPencilPaintReduced);
}

int MP_calcPixelComicPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    PencilBlock b{};
    // A control value of 0 still leaves a radius of 1.
    b.radius = windowRadius(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier, 1);
    b.power = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    b.strength = 1.0f + 2.0f * params->p[2][0];
    // A step of 0 (a record beyond the slider) would make every level NaN.
    b.steps = MP_max((0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f, 0.001f);
    // The ink colour sits in entries 2 to 4 of p[4].
    for (int c = 0; c < 3; ++c)
        b.ink[c] = params->p[4][2 + c];
    return drawing(width, height, source, dest, params, b, 5, 6, comicTables, MP_Task_calcPixelComicPaint,
                   MP_Task_calcPixelComicPaintReduced);
}

} // extern "C"
