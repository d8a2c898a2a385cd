// Gaussian, horizontal, vertical, directional and radial blur. The first
// three blur the whole picture with the engine's box blur and mix it in
// pointwise, so they write the destination directly; the directional and
// radial blur gather samples along a path and run in the effect frame, whose
// work buffer reaches the destination only at the end.
#include "MP_calccl_blur.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_blur_box.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_horblur_avx2.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

template <class T>
Buffer<T> allocate(size_t a, size_t b, size_t c = 1)
{
    return Buffer<T>(static_cast<T*>(MP_malloc(MP_FrameBufferBytes(a, b, c * sizeof(T)))));
}

MP_BlurParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_BlurParamBlock*>(task.variables);
}

TaskFuncParams recordOf(MP_BlurParamBlock& block, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    return record;
}

size_t pixelOffset(int x, int y, int width)
{
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

// Clamped write-back of a value that should lie in 0..1: a record filled by
// hand (glow above 1) must not wrap a channel round in 16 bits.
unsigned short storeClamped(float v)
{
    return MP_FrameWriteBack(MP_clamp(v, 0.0f, 1.0f));
}

// The frame's write-back of a 16-bit value through 0..1, which loses one on
// 512 of the 65,536 values; tabulated once.
const unsigned short* writeBackTable()
{
    static const auto table = [] {
        auto t = std::make_unique<unsigned short[]>(65536);
        for (int v = 0; v < 65536; ++v)
            t[v] = MP_FrameWriteBack(static_cast<float>(v) * MP_INV65535);
        return t;
    }();
    return table.get();
}

// Index of a luminance into the curve table: its 16-bit value taken modulo
// 65,536, as a luminance of weights summing above 1 wraps round.
int wrappedIndex(float l)
{
    const float s = l * 65535.0f;
    if (!(s > -1.0e9f && s < 1.0e9f))
        return 0;
    return static_cast<int>(s) & 0xFFFF;
}

// The glow and curve mix of the streak blurs: source s, blurred a.
void streakEffect(const MP_BlurParamBlock& v, const MP_Params* params, const float* s, const float* a, float* e)
{
    const float m = MP_temp_table[wrappedIndex(params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2])];
    for (int c = 0; c < 3; ++c)
    {
        const float q = MP_min(1.0f, (s[c] * s[c] + a[c] * a[c]) * 0.707f);
        e[c] = s[c] * (1.0f - m) + (a[c] * (1.0f - v.glow) + q * v.glow) * m;
    }
}

// Four samples in SSE lanes; each lane takes the scalar code's operations.
typedef float F4 __attribute__((vector_size(16)));
typedef int I4 __attribute__((vector_size(16)));
typedef unsigned short U8 __attribute__((vector_size(16)));

// Eight 16-bit samples as two vectors of floats.
void toFloat8(const unsigned short* p, F4& lo, F4& hi)
{
    U8 v;
    std::memcpy(&v, p, sizeof v);
    const U8 zero{};
    lo = __builtin_convertvector(reinterpret_cast<I4>(__builtin_shufflevector(v, zero, 0, 8, 1, 9, 2, 10, 3, 11)), F4);
    hi = __builtin_convertvector(reinterpret_cast<I4>(__builtin_shufflevector(v, zero, 4, 12, 5, 13, 6, 14, 7, 15)),
                                 F4);
}

// storeClamped of eight values: clamped to 0..1 (a NaN passes both bounds,
// as in MP_clamp), truncated to int and kept modulo 65,536.
I4 writeBack4(F4 v)
{
    const F4 zero{};
    const F4 one = zero + 1.0f;
    const F4 below = v > one ? one : v;
    const F4 c = v < zero ? zero : below;
    return __builtin_convertvector(c * 65535.0f, I4);
}

// Eight values written back, clamped first unless they are known to lie in
// 0..1 + a few ulp, which truncate to the same samples either way.
template <bool Clamped>
void store8(unsigned short* p, F4 lo, F4 hi)
{
    const I4 a = Clamped ? writeBack4(lo) : __builtin_convertvector(lo * 65535.0f, I4);
    const I4 b = Clamped ? writeBack4(hi) : __builtin_convertvector(hi * 65535.0f, I4);
    const U8 u = __builtin_shufflevector(reinterpret_cast<U8>(a), reinterpret_cast<U8>(b), 0, 2, 4, 6, 8, 10, 12, 14);
    std::memcpy(p, &u, sizeof u);
}

// The curve-table indices of four luminances, as wrappedIndex.
I4 wrappedIndex4(F4 l)
{
    const F4 s = l * 65535.0f;
    const I4 inside = (s > -1.0e9f) & (s < 1.0e9f);
    return __builtin_convertvector(s, I4) & 0xFFFF & inside;
}

// streakEffect of four samples with their curve values m and l = 1 - m.
// Without glow the glow term is left out: samples and q lie in 0..1, so
// a x 1 + q x 0 is a itself and the result has the same bits. The result,
// s x (1 - m) + a x m with the curve's m in 0..1, then lies in 0..1 but for
// rounding.
template <bool Glow>
F4 streakEffect4(float glow, float keep, F4 s, F4 a, F4 m, F4 l)
{
    if constexpr (!Glow)
        return s * l + a * m;
    const F4 t = (s * s + a * a) * 0.707f;
    const F4 q = 1.0f <= t ? F4{} + 1.0f : t;
    return s * l + (a * keep + q * glow) * m;
}

// The reduced streak mix of n pixels: source c, blurred b, into d (which may
// be c). Four pixels at a time, their twelve samples in three vectors; per
// sample the operations of streakEffect and storeClamped in their order.
template <bool Glow>
[[gnu::always_inline]] inline void streakMixRun(const MP_BlurParamBlock& v, const MP_Params* params,
                                                const unsigned short* c, const unsigned short* b, unsigned short* d,
                                                int n)
{
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const float glow = v.glow;
    const float keep = 1.0f - glow;
    // Four pixels of three samples in three vectors: red, green and blue
    // lanes gathered, and the pixels' curve values (and 1 - m) spread, over
    // the samples.
    auto mix4 = [&](F4 s0, F4 s1, F4 s2, F4 a0, F4 a1, F4 a2, F4* e) {
        const F4 red = __builtin_shufflevector(__builtin_shufflevector(s0, s1, 0, 3, 6, 6), s2, 0, 1, 2, 5);
        const F4 green = __builtin_shufflevector(__builtin_shufflevector(s0, s1, 1, 4, 7, 7), s2, 0, 1, 2, 6);
        const F4 blue = __builtin_shufflevector(__builtin_shufflevector(s0, s1, 2, 5, 2, 5), s2, 0, 1, 4, 7);
        const I4 k = wrappedIndex4(lumr * red + lumg * green + lumb * blue);
        const F4 m{MP_temp_table[k[0]], MP_temp_table[k[1]], MP_temp_table[k[2]], MP_temp_table[k[3]]};
        const F4 l = 1.0f - m;
        e[0] = streakEffect4<Glow>(glow, keep, s0, a0, __builtin_shufflevector(m, m, 0, 0, 0, 1),
                                   __builtin_shufflevector(l, l, 0, 0, 0, 1));
        e[1] = streakEffect4<Glow>(glow, keep, s1, a1, __builtin_shufflevector(m, m, 1, 1, 2, 2),
                                   __builtin_shufflevector(l, l, 1, 1, 2, 2));
        e[2] = streakEffect4<Glow>(glow, keep, s2, a2, __builtin_shufflevector(m, m, 2, 3, 3, 3),
                                   __builtin_shufflevector(l, l, 2, 3, 3, 3));
    };
    int x = 0;
    for (; x + 8 <= n; x += 8)
    {
        const size_t at = pixelOffset(x, 0, n);
        F4 s0, s1, s2, s3, s4, s5;
        F4 a0, a1, a2, a3, a4, a5;
        toFloat8(c + at, s0, s1);
        toFloat8(c + at + 8, s2, s3);
        toFloat8(c + at + 16, s4, s5);
        toFloat8(b + at, a0, a1);
        toFloat8(b + at + 8, a2, a3);
        toFloat8(b + at + 16, a4, a5);
        F4 e[6];
        mix4(s0 * MP_INV65535, s1 * MP_INV65535, s2 * MP_INV65535, a0 * MP_INV65535, a1 * MP_INV65535,
             a2 * MP_INV65535, e);
        mix4(s3 * MP_INV65535, s4 * MP_INV65535, s5 * MP_INV65535, a3 * MP_INV65535, a4 * MP_INV65535,
             a5 * MP_INV65535, e + 3);
        for (int k = 0; k < 3; ++k)
            store8<Glow>(d + at + 8 * k, e[2 * k], e[2 * k + 1]);
    }
    for (; x < n; ++x)
    {
        const size_t at = pixelOffset(x, 0, n);
        const float s[3] = {c[at] * MP_INV65535, c[at + 1] * MP_INV65535, c[at + 2] * MP_INV65535};
        const float a[3] = {b[at] * MP_INV65535, b[at + 1] * MP_INV65535, b[at + 2] * MP_INV65535};
        float e[3];
        streakEffect(v, params, s, a, e);
        for (int ch = 0; ch < 3; ++ch)
            d[at + ch] = storeClamped(e[ch]);
    }
}

// The mix in a second form for processors with AVX2, picked when the program
// is loaded: the same four-lane arithmetic, each operation rounding as in the
// baseline form (no fused multiply-add), with three-operand instructions that
// spare the register copies. ThreadSanitizer's runtime is not set up when the
// loader runs the picker, so that build keeps the baseline form alone.
#if defined(__SANITIZE_THREAD__) || !defined(__x86_64__)
#define MP_MIX_CLONES
#else
#define MP_MIX_CLONES __attribute__((target_clones("avx2", "default")))
#endif

MP_MIX_CLONES void streakMixRow(const MP_BlurParamBlock& v, const MP_Params* params, const unsigned short* c,
                                const unsigned short* b, unsigned short* d, int n)
{
    if (v.glow == 0.0f)
        streakMixRun<false>(v, params, c, b, d, n);
    else
        streakMixRun<true>(v, params, c, b, d, n);
}

void curveTableRows(const TaskFuncParams& task)
{
    const float* c = task.params->p[blockOf(task).curveblock];
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
}

// Rows of the pointwise blurs: the effect of each pixel from the source and
// the blurred picture at the same place.
void blurredRows(const TaskFuncParams& task, bool full, bool streak)
{
    const MP_BlurParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    if (full)
    {
        MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                         [&](int x, int y, const unsigned short*, const float* s, float* e) {
                             const unsigned short* b = v.blurred + pixelOffset(x, y, f.width);
                             const float a[3] = {b[0] * MP_INV65535, b[1] * MP_INV65535, b[2] * MP_INV65535};
                             if (streak)
                                 streakEffect(v, task.params, s, a, e);
                             else
                                 std::copy(a, a + 3, e);
                         });
        return;
    }
    if (!streak)
    {
        const unsigned short* table = writeBackTable();
        const size_t first = pixelOffset(0, task.y_start, f.width);
        const size_t end = pixelOffset(0, task.y_end, f.width);
        for (size_t i = first; i < end; ++i)
            f.destination[i] = table[v.blurred[i]];
        return;
    }
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = pixelOffset(0, y, f.width);
        streakMixRow(v, task.params, f.source + row, v.blurred + row, f.destination + row, f.width);
    }
}

// The reduced horizontal blur a row at a time: each row's box step into the
// slice's row, then the mix, while both rows are still in the cache. A row's
// step reads only its own source row, so in place the row is read before it
// is written.
void horBlurMixRows(TaskFuncParams task)
{
    const MP_BlurParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    const size_t n = pixelOffset(f.width, 0, f.width);
    const auto slice = static_cast<size_t>(task.thread_index);
    unsigned short* row = v.rowblur + n * slice;
    uint32_t* sums = v.rowsums + n * slice;
    const int g = 65536 / (2 * v.radius + 1);
    MP_BoxStepVars box{f.width, f.height, v.radius, nullptr, nullptr, nullptr, g, 1.0f};
    const MP_Params* p = task.params;
    const MP_HorBlurRowControls wide{f.width,         v.radius,      static_cast<uint32_t>(g),
                                     {p->lumr, p->lumg, p->lumb}, v.glow, MP_temp_table, v.curveflat};
    unsigned short* planes = v.rowplanes ? v.rowplanes + MP_HorBlurPlaneSamples(f.width, v.radius) * slice : nullptr;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t at = pixelOffset(0, y, f.width);
        // The next row comes from memory while this one is worked on.
        if (!planes && y + 1 < task.y_end)
        {
            mp_box::prefetchRow(f.source + at + n, n, false);
            if (f.destination != f.source)
                mp_box::prefetchRow(f.destination + at + n, n, true);
        }
        if (planes)
        {
            MP_HorBlurRowAvx2(wide, f.source + at, f.destination + at, planes);
            continue;
        }
        mp_box::bandHorizontal<mp_box::Rgb48>(f.source + at, row, sums, box);
        streakMixRow(v, task.params, f.source + at, row, f.destination + at, f.width);
    }
}

void setFrame(MP_BlurParamBlock& v, int width, int height, const unsigned short* source, unsigned short* dest,
              int geometryBlock, MP_Params* params)
{
    v.fx.frame.width = width;
    v.fx.frame.height = height;
    v.fx.frame.source = source;
    v.fx.frame.destination = dest;
    v.fx.frame.geometryblock = geometryBlock;
    v.fx.params = params;
}

// Horizontal and vertical blur: one box step along the axis into the
// scratch buffer, then the pointwise mix into the destination.
int streakBlur(bool horizontal, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
               MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    auto* blurred = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!blurred)
        return MP_OUTOFMEMORY;
    constexpr int kGeometry = 4;
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;

    MP_BlurParamBlock v{};
    setFrame(v, w, h, source, dest, kGeometry, params);
    v.curveblock = 2;
    v.blurred = blurred;
    const TaskFuncParams record = recordOf(v, params);
    if (const int r = MP_FrameTablePass(horizontal ? MP_TaskPre1_calcPixelHorBlur : MP_TaskPre1_calcPixelVerBlur,
                                        record);
        r != MP_SUCCESS)
        return r;

    // Only the length along the blur direction counts.
    const float* line = params->p[1];
    const float side = static_cast<float>(horizontal ? w : h);
    const float along = horizontal ? side * line[2] - line[0] * side : side * line[3] - line[1] * side;
    const int radius = MP_FrameTruncControl(MP_fabs(along) * 0.125f, 0, horizontal ? w - 1 : h - 1);
    v.glow = params->p[0][0];
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 3);

    // The reduced horizontal blur needs no blurred picture: each slice blurs
    // and mixes one row at a time in rows of its own, laid out in the scratch
    // buffer (running sums first, then the rows). The row step sums in 32
    // bits, which holds windows of up to 65,535 samples.
    const int slices = MP_FrameSliceCount();
    const size_t rowSamples = pixelOffset(w, 0, w);
    if (horizontal && !full && radius >= 1 && radius <= 32767 && 3LL * slices <= h)
    {
        v.radius = radius;
        v.rowsums = reinterpret_cast<uint32_t*>(blurred);
        v.rowblur = reinterpret_cast<unsigned short*>(v.rowsums + rowSamples * static_cast<size_t>(slices));
        // The AVX2 rows take the scratch buffer for their work rows instead.
        if (MP_HorBlurVectorRows() &&
            MP_HorBlurPlaneSamples(w, radius) * static_cast<size_t>(slices) <= bytes / sizeof(unsigned short))
        {
            v.rowplanes = blurred;
            v.curveflat = MP_HorBlurCurveFlat(MP_temp_table);
        }
        // Rows are taken a few at a time as cores come free: with fixed
        // slices a band waited for its slowest core, and the cores stood
        // idle about half the time. Each core keeps its own rows (thread
        // indices lie below the slice count).
        constexpr int kRowsPerTake = 8;
        return MP_FrameRunSharedRows(horBlurMixRows, record, h, MP_FrameBandCount(h), 1, MP_FramePass::Committed,
                                     kRowsPerTake);
    }

    int blur = MP_SUCCESS;
    if (radius < 1)
        std::memcpy(blurred, source, bytes);
    else if (horizontal)
        blur = MP_MT_HorBlurUnsignedShort3BufferKernelSize(radius, w, h, source, blurred, 6);
    else
        blur = MP_MT_ColumnBlurUnsignedShort3BufferKernelSize(radius, w, h, source, blurred, 6);
    if (blur != MP_SUCCESS)
        return blur;

    TaskFunc task = horizontal ? (full ? MP_Task_calcPixelHorBlur : MP_Task_calcPixelHorBlur_reduced)
                               : (full ? MP_Task_calcPixelVerBlur : MP_Task_calcPixelVerBlur_reduced);
    return MP_FrameMainPass(task, record, h, 1, MP_FramePass::Committed);
}

// ---------------------------------------------------------------------------
// Directional blur.

// Columns of a row handled at once: the sums of a run stay on the stack.
constexpr int kChunk = 512;

// Column of a sample at x + offset where the offset lies outside the picture
// for this pixel: the edge column, or in panorama mode the column taken
// modulo the width after the position was truncated towards zero.
int edgeColumn(const MP_BlurParamBlock& v, int x, int k)
{
    const int width = v.fx.frame.width;
    int c = x + v.tapx[k];
    if (!v.panorama)
        return c < 0 ? 0 : (c >= width ? width - 1 : c);
    if (c < 0 && v.tapfrac[k])
        ++c; // truncation, not floor, of a negative position
    c %= width;
    return c < 0 ? c + width : c;
}

// Sums the N samples of every pixel of columns x0..x1-1 of row y into acc.
// Each sample lies at a fixed offset from its pixel, so one sample of a run
// of pixels is one run of a source row.
void sumSamples(const MP_BlurParamBlock& v, int y, int x0, int x1, uint32_t* acc)
{
    const MP_FrameBlock& f = v.fx.frame;
    std::fill(acc, acc + 3 * (x1 - x0), 0u);
    for (int k = 0; k < v.taps; ++k)
    {
        const int row = std::clamp(y + v.tapy[k], 0, f.height - 1);
        const unsigned short* rp = f.source + pixelOffset(0, row, f.width);
        const int ox = v.tapx[k];
        // Pixels whose sample column lies inside the picture.
        const int64_t lo64 = std::clamp<int64_t>(-int64_t{ox}, x0, x1);
        const int64_t hi64 = std::clamp<int64_t>(int64_t{f.width} - ox, lo64, x1);
        const int lo = static_cast<int>(lo64);
        const int hi = static_cast<int>(hi64);
        for (int x = x0; x < lo; ++x)
        {
            const unsigned short* p = rp + 3 * static_cast<size_t>(edgeColumn(v, x, k));
            uint32_t* a = acc + 3 * (x - x0);
            a[0] += p[0];
            a[1] += p[1];
            a[2] += p[2];
        }
        if (hi > lo)
        {
            const unsigned short* p = rp + 3 * static_cast<size_t>(lo + ox);
            uint32_t* a = acc + 3 * (lo - x0);
            const int n = 3 * (hi - lo);
            for (int i = 0; i < n; ++i)
                a[i] += p[i];
        }
        for (int x = hi; x < x1; ++x)
        {
            const unsigned short* p = rp + 3 * static_cast<size_t>(edgeColumn(v, x, k));
            uint32_t* a = acc + 3 * (x - x0);
            a[0] += p[0];
            a[1] += p[1];
            a[2] += p[2];
        }
    }
}

void dirBlurRows(const TaskFuncParams& task, bool full)
{
    const MP_BlurParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    uint32_t acc[3 * kChunk];
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x0 = 0; x0 < f.width; x0 += kChunk)
        {
            const int x1 = std::min(f.width, x0 + kChunk);
            sumSamples(v, y, x0, x1, acc);
            for (int x = x0; x < x1; ++x)
            {
                const size_t i = pixelOffset(x, y, f.width);
                const unsigned short* c = f.source + i;
                unsigned short* d = f.destination + i;
                const uint32_t* sum = acc + 3 * (x - x0);
                const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
                const float a[3] = {static_cast<float>(sum[0]) * v.meanscale,
                                    static_cast<float>(sum[1]) * v.meanscale,
                                    static_cast<float>(sum[2]) * v.meanscale};
                float out[3];
                const float w = full && task.params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, task.params)
                                                                     : 1.0f;
                if (w > 0.0f)
                {
                    float e[3];
                    streakEffect(v, task.params, s, a, e);
                    if (full)
                        MP_FrameLayerBlend(f, s, e, w, out);
                    else
                        std::copy(e, e + 3, out);
                }
                else
                {
                    std::copy(s, s + 3, out);
                }
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = storeClamped(out[ch]);
            }
        }
}

// A control value as a finite float: a record filled by hand may hold
// anything, and the segment arithmetic must stay defined.
float finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

struct Taps
{
    Buffer<int> x;
    Buffer<int> y;
    Buffer<unsigned char> frac;
    int count = 0;
};

// The samples of the segment through a pixel: a quarter of the line's
// length, centred on the pixel, in L steps (at most the preview's limit),
// thinned to every st-th for very long lines. Positions relative to the
// pixel are computed once; a sample lies at the floor of pixel + offset.
bool directionalTaps(const MP_Params* params, int width, int height, Taps& taps)
{
    const float* line = params->p[1];
    const float fw = static_cast<float>(width);
    const float fh = static_cast<float>(height);
    const float dx = finite(finite(line[2]) * fw - finite(line[0]) * fw);
    const float dy = finite(finite(line[3]) * fh - finite(line[1]) * fh);
    const float quarter = MP_sqrt((0.25f * dx) * (0.25f * dx) + (0.25f * dy) * (0.25f * dy));
    // The sums hold N x 65535 in 32 bits.
    const int L0 = MP_FrameTruncControl(quarter, 0, 65535);
    const int maxLength = MP_FrameTruncControl(params->previewscalingfactor * 500.0f, 0, 65535);
    const int L = std::max(1, std::min(L0, maxLength));
    const int st = std::max(1, static_cast<int>(MP_pow(MP_max(static_cast<float>(L0 - 1000), 0.0f), 0.125f)));
    taps.count = (L + st - 1) / st;
    taps.x = allocate<int>(static_cast<size_t>(taps.count), 1);
    taps.y = allocate<int>(static_cast<size_t>(taps.count), 1);
    taps.frac = allocate<unsigned char>(static_cast<size_t>(taps.count), 1);
    if (!taps.x || !taps.y || !taps.frac)
        return false;
    const double stepX = 0.25 * dx * st / L;
    const double stepY = 0.25 * dy * st / L;
    for (int k = 0; k < taps.count; ++k)
    {
        const double ox = -0.125 * dx + k * stepX;
        const double oy = -0.125 * dy + k * stepY;
        taps.x[k] = static_cast<int>(std::floor(ox));
        taps.y[k] = static_cast<int>(std::floor(oy));
        taps.frac[k] = std::floor(ox) != ox;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Radial blur.

// 2670136 = 65535 x 256 / (2 pi): an angle in radians as a sine-table index
// with 8 fractional bits.
constexpr double kAngleToIndex = 2670136.0;

void radialRows(const TaskFuncParams& task)
{
    const MP_BlurParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    const float cx = 0.5f * static_cast<float>(f.width);
    const float cy = 0.5f * static_cast<float>(f.height);
    MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float dx = static_cast<float>(x) - cx;
                         const float dy = static_cast<float>(y) - cy;
                         const float r = MP_sqrt(dx * dx + dy * dy);
                         const float theta = std::atan2(dy, dx);
                         int64_t K = static_cast<int64_t>((theta - 1.5707964f) * kAngleToIndex);
                         uint64_t sum[3] = {0, 0, 0};
                         int counted = 0;
                         for (int k = 0; k < v.samples; ++k, K += v.anglestep)
                         {
                             const int64_t index = K >> 8;
                             const float sv = MP_temp_table[index & 0xFFFF];
                             const float cv = MP_temp_table[(index + 16384) & 0xFFFF];
                             const float col = cx - sv * r;
                             const float row = r * cv + cy;
                             // Truncation towards zero, as the positions are
                             // taken: -0.5 is column 0.
                             if (!(col > -1.0f && row > -1.0f))
                                 continue;
                             const int ic = static_cast<int>(col);
                             const int ir = static_cast<int>(row);
                             if (ic >= f.width || ir >= f.height)
                                 continue;
                             const unsigned short* p = f.source + pixelOffset(ic, ir, f.width);
                             sum[0] += p[0];
                             sum[1] += p[1];
                             sum[2] += p[2];
                             ++counted;
                         }
                         if (counted == 0)
                         {
                             std::copy(s, s + 3, e);
                             return;
                         }
                         const float scale = MP_INV65535 / static_cast<float>(counted);
                         for (int c = 0; c < 3; ++c)
                             e[c] = static_cast<float>(sum[c]) * scale;
                     });
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelHorBlur(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_TaskPre1_calcPixelVerBlur(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams task)
{
    curveTableRows(task);
}

void MP_TaskPre1_calcPixelRadialBlur(TaskFuncParams task)
{
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_sin(static_cast<float>(i) * MP_INV65535 * 2.0f * 3.1415927f);
}

void MP_Task_calcPixelGaussSmooth(TaskFuncParams task)
{
    blurredRows(task, true, false);
}

void MP_Task_calcPixelGaussSmoothReduced(TaskFuncParams task)
{
    blurredRows(task, false, false);
}

void MP_Task_calcPixelHorBlur(TaskFuncParams task)
{
    blurredRows(task, true, true);
}

void MP_Task_calcPixelHorBlur_reduced(TaskFuncParams task)
{
    blurredRows(task, false, true);
}

void MP_Task_calcPixelVerBlur(TaskFuncParams task)
{
    blurredRows(task, true, true);
}

void MP_Task_calcPixelVerBlur_reduced(TaskFuncParams task)
{
    blurredRows(task, false, true);
}

void MP_Task_calcPixelDirBlur(TaskFuncParams task)
{
    dirBlurRows(task, true);
}

void MP_Task_calcPixelDirBlur_reduced(TaskFuncParams task)
{
    dirBlurRows(task, false);
}

void MP_Task_calcPixelRadialBlur(TaskFuncParams task)
{
    radialRows(task);
}

int MP_calcPixelGaussSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    constexpr int kGeometry = 2;
    MP_BlurParamBlock v{};
    setFrame(v, w, h, source, dest, kGeometry, params);
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 1);

    // The blurred picture (full path only: the reduced path blurs straight
    // into the destination) and, behind it on a 64-byte boundary, the box
    // passes' work area, both in the engine's scratch buffer: fresh
    // allocations of that size had every page faulted in and zeroed again on
    // every call, which cost about as much as the four passes themselves.
    const size_t bytes = MP_FrameBufferBytes(width, height, 3 * sizeof(unsigned short));
    const size_t workOffset = !full ? 0 : (bytes > SIZE_MAX - 63 ? SIZE_MAX : (bytes + 63) / 64 * 64);
    const size_t scratchBytes = workOffset > SIZE_MAX - bytes ? SIZE_MAX : workOffset + bytes;
    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(scratchBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    auto* work = reinterpret_cast<unsigned short*>(scratch + workOffset);
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;

    // Four box passes of r / 4 give a Gaussian of sigma about r / 3.5.
    const float side = static_cast<float>(std::min(w, h));
    const int radius = MP_FrameTruncControl(MP_pow(params->p[0][0], 1.3f) * side * 0.48f, 0, INT32_MAX);
    if (radius / 4 < 1)
        // No blur: the pass below reads the source itself.
        v.blurred = source;
    else if (full)
    {
        auto* blurred = reinterpret_cast<unsigned short*>(scratch);
        if (const int r = MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(radius, 4, w, h, source, blurred, 6, 6, work);
            r != MP_SUCCESS)
            return r;
        v.blurred = blurred;
    }
    else
    {
        // The reduced path's write-back, applied as the last box pass writes
        // each row; only the blur's two-step fallback leaves it to the pass
        // below, which then maps the destination in place.
        bool mapped = false;
        if (const int r = MP_MT_BlurUnsignedShort3BufferKernelSizeWriteBack(radius, 4, w, h, source, dest, work,
                                                                            &mapped);
            r != MP_SUCCESS)
            return r;
        if (mapped)
            return MP_SUCCESS;
        v.blurred = dest;
    }
    // One band: slices go to the threads as they come free, with no band
    // waits for a thread that other programs slow down.
    return MP_FrameRunSlices(full ? MP_Task_calcPixelGaussSmooth : MP_Task_calcPixelGaussSmoothReduced,
                             recordOf(v, params), h, 1, MP_FrameThreadCount() * 8, 1, MP_FramePass::Committed);
}

int MP_calcPixelHorBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return streakBlur(true, width, height, source, dest, params);
}

int MP_calcPixelVerBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return streakBlur(false, width, height, source, dest, params);
}

int MP_calcPixelDirBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    Taps taps;
    if (!directionalTaps(params, static_cast<int>(width), static_cast<int>(height), taps))
        return MP_OUTOFMEMORY;
    MP_BlurParamBlock v{};
    v.curveblock = 2;
    v.glow = params->p[0][0];
    v.taps = taps.count;
    v.tapx = taps.x.get();
    v.tapy = taps.y.get();
    v.tapfrac = taps.frac.get();
    // The mean of the samples taken, also when the thinning step does not
    // divide the length.
    v.meanscale = MP_INV65535 / static_cast<float>(taps.count);
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    const MP_FxKernel kernel{3, 4, MP_Task_calcPixelDirBlur, MP_Task_calcPixelDirBlur_reduced,
                             MP_TaskPre1_calcPixelDirBlur, 1};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

int MP_calcPixelRadialBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_BlurParamBlock v{};
    const float psf = params->previewscalingfactor;
    const float angle = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    // The arc n x 0.002 x a / psf = 0.4 x "Länge" x a does not depend on the
    // preview scale; at most 200 samples, the longest arc of the slider.
    v.samples = MP_FrameTruncControl(params->p[0][0] * 200.0f * psf, 0, 200);
    if (v.samples > 0)
    {
        const double step = 1.0 / psf * 0.002 * angle * kAngleToIndex;
        v.anglestep = std::isfinite(step) ? static_cast<int>(std::clamp(step, -1.0e9, 1.0e9)) : 0;
    }
    // The radial blur has no reduced path: its arc needs the frame's tail.
    const MP_FxKernel kernel{2, 3, MP_Task_calcPixelRadialBlur, MP_Task_calcPixelRadialBlur,
                             MP_TaskPre1_calcPixelRadialBlur, 1};
    return MP_FxRun(kernel, v.fx, &v, width, height, source, dest, params);
}

} // extern "C"
