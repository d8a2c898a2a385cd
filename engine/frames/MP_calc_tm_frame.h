// The frame the local tone-mapping operators share: window size, the split of
// their passes over the task pool, the window walk and the three workers (full
// path with geometry and blend mode, reduced path, and the unrolled 3 x 3
// worker of radius 1). An operator supplies only its window sums and its
// mapping, as a small policy type:
//
//   struct Op {
//       struct Sums { ... };                       // zero-initialised per pixel
//       // centre luminance L (0..65535) of the full and reduced workers and
//       // lum0 = its value on 0..1; x is the source pixel on 0..1
//       static int Centre(const MP_TMVars&, size_t pixel, const float* x, float& lum0);
//       static void Add(Sums&, const MP_TMVars&, size_t sample, int L, int N, float weight);
//       // spatial weight of a 3 x 3 neighbour of the radius-1 worker
//       static float Size1Spatial(int dy, int dx);
//       // the operator's colour y (0..1) from the sums; size1 tells the
//       // radius-1 worker, whose centre comes from the luminance picture
//       static void Map(const MP_TMVars&, const MP_Params*, const float* x, int L, float lum0,
//                       const Sums&, bool size1, float* y);
//   };
#pragma once

#include "MP_blend.h"
#include "MP_calc_nbframe.h"
#include "MP_calc_tm.h"
#include "MP_geometry.h"
#include "MP_localexp.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

// How a banded pass treats the cancel request. Cancellable: queues nothing
// more once a cancel is requested and reports MP_CANCELLED, for passes into
// the operator's own buffers. Committed: refuses to start while a cancel is
// pending (MP_CANCELLED) and otherwise runs every slice, for passes that write
// the destination, which must never be left half written.
enum class MP_TMPass
{
    Cancellable,
    Committed,
};

// Geometry block of the tone-mapping operators.
#define MP_TM_GEOMETRYBLOCK 7

// Per-call values of the tone-mapping source file that every task reads (its
// kernel variables block). The driver fills it between passes only.
struct MP_TMVars
{
    int width;
    int height;
    int radius;         // window radius r, a multiple of step, at least 1
    int step;           // sampling step d of the window
    int reach;          // largest column offset any window row reaches (<= 500)
    float kernelfactor; // factor of the kernel weight table
    float strength;     // the operator's strength
    float attenuation;  // e of the attenuation operator
    float microdetail;
    float detail;
    float licomp;       // light compression p[2][0]
    float opacity;      // 0..1
    int blendmode;
    int adaptive;       // adaptive per-pixel luminance mode is above 0
    int panorama;       // columns wrap around the left and right edges
    int edgeprotect;    // tmedgeprotectmul >= 0.001
    float lumr;         // luminance weights of the record
    float lumg;
    float lumb;
    const unsigned short* source;
    unsigned short* result;
    const unsigned short* lumpic;
    const unsigned short* colmap;
};

// Window of one call: the kernel size from p[0][0], the step and the radius.
struct MP_TMWindow
{
    int kernelsize;
    int step;
    int radius;
    int reach;
};

// Reads the window size of the record and clamps it to the tables it
// indexes. A record whose outline was built for a window above the limit
// (an empty table) gets the outline of the largest window instead.
MP_TMWindow MP_TMWindowOf(MP_Params* params);

// Opening of every operator driver: an empty picture is done at once;
// otherwise the geometry sets of block 7 are prepared and the window read.
// Returns false when the driver ends with `result` (MP_SUCCESS for an empty
// picture, else the geometry preparation's error).
bool MP_TMBegin(unsigned width, unsigned height, MP_Params* params, MP_TMWindow& window, int& result);

// Kernel weight factor of the mean-difference group: 65535 / r^2, and of the
// logarithmic group: 65535 / (2 r^2).
inline float MP_TMKernelFactor(int radius) { return 65535.0f / static_cast<float>(radius * radius); }

// Fills localexp for the call: the kernel factor of the radius over the whole
// square the window outline reaches, so no sample reads an entry of an
// earlier call.
int MP_TMKernelTable(const MP_TMWindow& window, float factor);

// Table pass: entries [0, 65536) in one slice per ideal thread; fill(first,
// end) writes its slice of the operator's tables. MP_CANCELLED when a cancel
// dropped slices.
int MP_TMRunTableSlices(TaskFunc body, void* variables);
template <class Fill>
int MP_TMTablePass(Fill& fill)
{
    return MP_TMRunTableSlices([](TaskFuncParams t) { (*static_cast<Fill*>(t.variables))(t.y_start, t.y_end); },
                               &fill);
}

// The standard table fill of the operators: range weights into
// MP_temp_table, sqrt(i / 65535) into MP_temp2_table (when sqrtTable) and the
// masking curve of p[5] into MP_temp3_table, for entries [first, end).
void MP_TMFillStandardTables(int first, int end, const MP_Params* params, bool sqrtTable);

// The frame's row split: rows [0, height) in max(1, trunc(height / (T * 64)))
// bands of T * M slices each (T the ideal thread count, M the multiplier),
// band k starting at (k / B) * height and slice l of it ending at
// min(height, trunc(l * height / (B * T * M) + base)); the very last slice
// ends at the height. Waits after each band and reports the band's end
// within the dispatcher's progress range after every progressEvery-th band
// (band 0 included; 0: no reports). Cancellable passes
// stop queueing at a cancel and report MP_CANCELLED; committed passes refuse
// to start while a cancel is pending and otherwise run every slice.
int MP_TMRunBands(TaskFunc body, TaskFuncParams params, int height, int progressEvery, MP_TMPass run);

// Fills the variables every operator shares from the record and the window.
void MP_TMFillVars(MP_TMVars& vars, int width, int height, const MP_TMWindow& window, const MP_Params* params);

// Steps of every operator between its buffers and its table pass: the colour
// map (adaptive luminance mode only), the luminance picture and the kernel
// weight table. Returns MP_SUCCESS or the first failure.
int MP_TMPrepareCommon(int width, int height, const unsigned short* source, unsigned short* lumpic,
                       unsigned short* colmap, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                       const MP_TMWindow& window, float factor);
// The light-compression and edge-protection tables after the table pass; the
// edge-protection table only while edge protection is on, unless
// edgeTableAlways.
void MP_TMPrepareCurveTables(const MP_Params* params, bool edgeTableAlways);

// True when the full worker runs: a blend mode, an opacity below 1 or active
// geometry sets.
inline bool MP_TMNeedsFullWorker(const MP_TMVars& vars, const MP_Params* params)
{
    return vars.blendmode > 0 || vars.opacity < 1.0f || params->geometry_needed != 0;
}

// 16-bit table index of a value already scaled to 0..65535, taken modulo
// 65536 as the kernels take it; a value that is no number gives 0.
inline unsigned short MP_TMIndex16(float scaled)
{
    if (!(scaled > -2147483520.0f && scaled < 2147483520.0f))
        return 0;
    return static_cast<unsigned short>(static_cast<int>(scaled));
}

// Stored 16-bit value of a channel on 0..1: clamped, then truncated.
inline unsigned short MP_TMStore(float y)
{
    return MP_NBStore(y);
}

inline float MP_TMLocalexp(int dy, int dx)
{
    return localexp[static_cast<size_t>(MP_LOCALEXP_HALF + dy) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF + dx];
}

// Visits the samples of the window of pixel (col, row): visit(sample index,
// spatial weight), walked as every neighbourhood window is
// (MP_NBForEachSample).
template <class Visit>
inline void MP_TMForEachSample(const MP_TMVars& v, const MP_Params* params, int col, int row, Visit&& visit)
{
    const MP_NBWalk walk{v.width, v.height, v.radius, v.step, v.reach, v.panorama};
    MP_NBForEachSample(walk, params->lx, col, row,
                       [&](size_t sample, int dx, int dy) { visit(sample, MP_TMLocalexp(dy, dx)); });
}

// Luminance of a pixel on 0..1: the colour map's weights (0..32767 each) in
// the adaptive luminance mode, else the record's weights.
inline float MP_TMPixelLuminance(bool adaptive, const unsigned short* map, const float* x, float lumr, float lumg,
                                 float lumb)
{
    if (adaptive)
        return static_cast<float>(map[0]) / 32767.0f * x[0] + static_cast<float>(map[1]) / 32767.0f * x[1] +
               static_cast<float>(map[2]) / 32767.0f * x[2];
    return lumr * x[0] + lumg * x[1] + lumb * x[2];
}

// What the full path of a pointwise pass needs: the picture, where it goes,
// and the blend mode, opacity and geometry block of the operator.
struct MP_TMLayerPass
{
    int width;
    int height;
    const unsigned short* source;
    unsigned short* dest; // may be the source
    int blendmode;
    float opacity;
    int geometryblock;
};

// Reads blend mode (truncated) and opacity (percent) from a combo block.
inline void MP_TMReadLayer(const MP_Params* params, int comboBlock, int& blendmode, float& opacity)
{
    const float mode = params->p[comboBlock][0];
    // Numbers outside the choice pass the effect unchanged; the clamp keeps
    // the conversion defined.
    blendmode = !(mode > 0.0f) ? 0 : (mode > 1000.0f ? 1000 : static_cast<int>(mode));
    opacity = 0.01f * params->p[comboBlock][1];
}

// The full path over rows [first, end): per pixel the source x on 0..1 and
// its geometry weight D (1 without geometry sets); a pixel with D not above
// 0 is stored from x, every other gets effect(pixel, col, row, x, e), blended
// with x by the blend mode and opacity, then by D, and stored.
template <class Effect>
inline void MP_TMFullRows(const MP_TMLayerPass& pass, MP_Params* params, int first, int end, Effect&& effect)
{
    for (int row = first; row < end; ++row) {
        for (int col = 0; col < pass.width; ++col) {
            const size_t pixel =
                static_cast<size_t>(row) * static_cast<size_t>(pass.width) + static_cast<size_t>(col);
            const unsigned short* in = pass.source + pixel * 3;
            const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            unsigned short* out = pass.dest + pixel * 3;
            float D = 1.0f;
            if (params->geometry_needed != 0) {
                D = MP_calcGeometryMethodOpacity(col, row, pass.width, pass.height, pass.geometryblock, params);
                if (D <= 0.0f) {
                    for (int c = 0; c < 3; ++c)
                        out[c] = MP_TMStore(x[c]);
                    continue;
                }
            }
            float e[3];
            effect(pixel, col, row, x, e);
            MP_RGBf l = MP_calcLayerMethodOpacity(pass.blendmode, x[0], x[1], x[2], e[0], e[1], e[2], pass.opacity);
            if (D < 1.0f)
                l = MP_calcGeometryMethodBlend(x[0], x[1], x[2], l.r, l.g, l.b, D);
            out[0] = MP_TMStore(l.r);
            out[1] = MP_TMStore(l.g);
            out[2] = MP_TMStore(l.b);
        }
    }
}

// Window sums and mapping of one pixel for the full and reduced workers.
// An operator whose result may not need its window sums (edge protection
// off, say) declares static bool WindowNeeded(const MP_TMVars&).
template <class Op>
inline bool MP_TMWindowNeeded(const MP_TMVars& v)
{
    if constexpr (requires { Op::WindowNeeded(v); })
        return Op::WindowNeeded(v);
    else
        return true;
}

template <class Op>
inline void MP_TMPixel(const MP_TMVars& v, const MP_Params* params, int col, int row, size_t pixel, const float* x,
                       float* y)
{
    float lum0 = 0.0f;
    const int L = Op::Centre(v, pixel, x, lum0);
    typename Op::Sums sums{};
    if (MP_TMWindowNeeded<Op>(v))
        MP_TMForEachSample(v, params, col, row, [&](size_t sample, float spatial) {
            const int N = v.lumpic[sample];
            Op::Add(sums, v, sample, L, N, spatial * MP_temp_table[std::abs(L - N)]);
        });
    Op::Map(v, params, x, L, lum0, sums, false, y);
}

template <class Op>
void MP_TMTaskFull(TaskFuncParams t)
{
    const MP_TMVars& v = *static_cast<const MP_TMVars*>(t.variables);
    MP_Params* params = t.params;
    const MP_TMLayerPass pass{v.width, v.height, v.source, v.result, v.blendmode, v.opacity, MP_TM_GEOMETRYBLOCK};
    MP_TMFullRows(pass, params, t.y_start, t.y_end, [&](size_t pixel, int col, int row, const float* x, float* y) {
        MP_TMPixel<Op>(v, params, col, row, pixel, x, y);
    });
}

template <class Op>
void MP_TMTaskReduced(TaskFuncParams t)
{
    const MP_TMVars& v = *static_cast<const MP_TMVars*>(t.variables);
    const MP_Params* params = t.params;
    for (int row = t.y_start; row < t.y_end; ++row) {
        for (int col = 0; col < v.width; ++col) {
            const size_t pixel = static_cast<size_t>(row) * static_cast<size_t>(v.width) + static_cast<size_t>(col);
            const unsigned short* in = v.source + pixel * 3;
            const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float y[3];
            MP_TMPixel<Op>(v, params, col, row, pixel, x, y);
            unsigned short* out = v.result + pixel * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_TMStore(y[c]);
        }
    }
}

// Radius 1: the fixed 3 x 3 neighbourhood, neighbours outside the picture
// replaced by the nearest pixel (rows clamped; columns clamped, or wrapped in
// panorama mode), the centre luminance from the luminance picture.
template <class Op>
void MP_TMTaskSize1(TaskFuncParams t)
{
    const MP_TMVars& v = *static_cast<const MP_TMVars*>(t.variables);
    const MP_Params* params = t.params;
    const int w = v.width;
    for (int row = t.y_start; row < t.y_end; ++row) {
        for (int col = 0; col < w; ++col) {
            const size_t pixel = static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col);
            const unsigned short* in = v.source + pixel * 3;
            const float x[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            const int L = v.lumpic[pixel];
            const float lum0 = static_cast<float>(L) * MP_INV65535;
            typename Op::Sums sums{};
            for (int dy = -1; dy <= 1 && MP_TMWindowNeeded<Op>(v); ++dy) {
                int r = row + dy;
                r = r < 0 ? 0 : (r >= v.height ? v.height - 1 : r);
                for (int dx = -1; dx <= 1; ++dx) {
                    int c = col + dx;
                    if (v.panorama)
                        c = c < 0 ? c + w : (c >= w ? c - w : c);
                    else
                        c = c < 0 ? 0 : (c >= w ? w - 1 : c);
                    const size_t sample = static_cast<size_t>(r) * static_cast<size_t>(w) + static_cast<size_t>(c);
                    const int N = v.lumpic[sample];
                    Op::Add(sums, v, sample, L, N, Op::Size1Spatial(dy, dx) * MP_temp_table[std::abs(L - N)]);
                }
            }
            float y[3];
            Op::Map(v, params, x, L, lum0, sums, true, y);
            unsigned short* out = v.result + pixel * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = MP_TMStore(y[c]);
        }
    }
}

// The worker the call needs: full, radius 1 or reduced.
template <class Op>
TaskFunc MP_TMChooseWorker(const MP_TMVars& vars, const MP_Params* params)
{
    if (MP_TMNeedsFullWorker(vars, params))
        return &MP_TMTaskFull<Op>;
    return vars.radius == 1 ? &MP_TMTaskSize1<Op> : &MP_TMTaskReduced<Op>;
}

// Runs the chosen worker over the picture in the frame's bands.
template <class Op>
int MP_TMRunWorker(MP_TMVars& vars, MP_Params* params, int progressEvery, MP_TMPass run)
{
    TaskFuncParams task{};
    task.params = params;
    task.variables = &vars;
    return MP_TMRunBands(MP_TMChooseWorker<Op>(vars, params), task, vars.height, progressEvery, run);
}
