#include "MP_calc_kernelsharpen.h"

#include "MP_alloc.h"
#include "MP_avx2_switch.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_rgb48_avx2.h"
#include "MP_settings.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The task values of this unit: one of its kernels runs at a time.
MP_KSParamBlock TaskParamsV;

constexpr float kC = 1.5259022e-05f; // single-precision 1/65535

const MP_KSParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_KSParamBlock*>(task.variables);
}

float unitControl(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

struct FreeDeleter
{
    void operator()(void* p) const { free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

template <class T>
Owned<T> take(size_t a, size_t b, size_t c)
{
    return Owned<T>(static_cast<T*>(MP_malloc(MP_FrameBufferBytes(a, b, c))));
}

// The luminance of one RGB48 pixel in 14-bit fixed point, or from its colour
// map weights in 15-bit fixed point; stored as 16 bits (weights that sum to
// more than one are held to the top).
inline unsigned short planeLuminance(const unsigned short* c, const unsigned short* map, int wr, int wg, int wb)
{
    int v;
    if (map)
        v = (map[1] * c[1] + map[0] * c[0] + map[2] * c[2]) >> 15;
    else
        v = (wg * c[1] + wr * c[0] + wb * c[2]) >> 14;
    return static_cast<unsigned short>(std::clamp(v, 0, 65535));
}

// ---------------------------------------------------------------------------
// The kernel estimate and its shaping.

inline int cellIndex(int r, int c, int D)
{
    return (r + D) * (2 * D + 1) + (c + D);
}

void estimateRows(const MP_KSParamBlock& v, int first, int last)
{
    const int R = v.radius;
    const int D = v.dbsize;
    const int W = v.frame.width;
    const int H = v.frame.height;
    const int step = std::max(1, v.samplingstep);
    const int hx = W / 2 - R - 1;
    const int hy = H / 2 - R - 1;
    const int nx = hx < 0 ? 0 : (2 * hx) / step + 1;
    const int ny = hy < 0 ? 0 : (2 * hy) / step + 1;
    const float invN = 1.0f / std::max(0.001f, static_cast<float>(nx) * static_cast<float>(ny));
    const float type = v.type;
    for (int r = first; r <= last; ++r)
        for (int c = -R; c <= R; ++c)
        {
            float raw = 1.0f;
            if (r != 0 || c != 0)
            {
                float sum = 0.0f;
                int64_t isum = 0;
                for (int b = 0; b < ny; ++b)
                {
                    const int64_t py = R + 1 + static_cast<int64_t>(b) * step;
                    const unsigned short* p0 = v.plane + py * W;
                    const unsigned short* p1 = v.plane + (py + r) * W + c;
                    const unsigned short* m0 = v.detailmask + py * W;
                    const unsigned short* m1 = v.detailmask + (py + r) * W + c;
                    for (int a = 0; a < nx; ++a)
                    {
                        const int px = R + 1 + a * step;
                        if (type < 0.001f)
                        {
                            const float d = static_cast<float>(p1[px] - p0[px]) * kC;
                            sum += d * d;
                        }
                        else if (type > 0.999f)
                        {
                            const int64_t d = m1[px] - m0[px];
                            isum += d * d;
                        }
                        else
                        {
                            const float d = static_cast<float>(p1[px] - p0[px]) * (1.0f - type) * kC +
                                            static_cast<float>(m1[px] - m0[px]) * type * kC;
                            sum += d * d;
                        }
                    }
                }
                if (type > 0.999f)
                    sum = static_cast<float>(isum) * kC * kC;
                raw = std::max(0.0f, 1.0f - sqrtf(sum * invN));
            }
            v.fkernel[cellIndex(r, c, D)] = raw;
        }
}

// Steps 4 to 9 of the estimate on the calling thread: normalise, sharpen the
// peak, radial window, adaptive threshold, row-sum bound, integer kernel and
// row extents. Returns the cells kept.
int shapeKernel(const MP_KSParamBlock& v, float quality)
{
    const int R = v.radius;
    const int D = v.dbsize;
    float* f = v.fkernel;
    float lo = 1.0f;
    float hi = 0.0f;
    for (int r = -R; r <= R; ++r)
        for (int c = -R; c <= R; ++c)
        {
            const float x = f[cellIndex(r, c, D)];
            if (x > 0.0f && x < lo)
                lo = x;
            hi = std::max(hi, x);
        }
    float span = hi - lo;
    if (span <= 0.0f)
        span = 1.0f;
    const float P = 1.0f + 0.5f * (1.0f + 3.0f * (1.0f - v.type));
    const float windowScale = 1.0f / (2.0f * static_cast<float>(R) * static_cast<float>(R));
    for (int r = -R; r <= R; ++r)
        for (int c = -R; c <= R; ++c)
        {
            float& x = f[cellIndex(r, c, D)];
            x = powf(std::max(0.0f, x - lo) / span, P);
            const float q = static_cast<float>(c * c + r * r) * windowScale;
            x *= 1.0f - q * q;
        }

    const float U = 0.2f * quality * quality + 0.05f;
    const float cells = static_cast<float>((2 * R + 1) * (2 * R + 1));
    float t = 1.0f;
    for (int it = 0; it < 200; ++it)
    {
        t *= 0.95f;
        int k = 0;
        for (int r = -R; r <= R; ++r)
            for (int c = -R; c <= R; ++c)
                k += f[cellIndex(r, c, D)] >= t;
        if (static_cast<float>(k) / cells >= U)
            break;
    }
    int kept = 0;
    float e = 0.0f;
    for (int r = -R; r <= R; ++r)
    {
        float row = 0.0f;
        for (int c = -R; c <= R; ++c)
        {
            float& x = f[cellIndex(r, c, D)];
            if (x < t)
                x = 0.0f;
            else
                ++kept;
            row += 255.0f * x;
        }
        e = std::max(e, row);
    }
    // One row's weights times 16-bit values must fit 32 bits.
    const float B = static_cast<float>(65535 - (2 * R - 1));
    const float scale = e > B ? B / e : 1.0f;
    for (int r = -R; r <= R; ++r)
    {
        int first = R, last = -R;
        for (int c = -R; c <= R; ++c)
        {
            const int k = static_cast<int>(255.0f * (f[cellIndex(r, c, D)] * scale));
            v.ikernel[cellIndex(r, c, D)] = k;
            if (k > 0)
            {
                first = std::min(first, c);
                last = std::max(last, c);
            }
        }
        v.rowstart[r + D] = first;
        v.rowend[r + D] = last;
    }
    return kept;
}

// ---------------------------------------------------------------------------
// The deblur pass.

// What every pass task derives from the kernel once.
struct PassKernel
{
    int top, bottom;        // first and last row with cells
    bool floatRows;         // total weight above 65,535: rows added in float
    int minStart, maxEnd;   // widest column extents over those rows
    const int* k;           // integer cells
    const int* rs;          // row start, indexed r + D
    const int* re;
    int D, stride;
    int rowWeight[2 * 16383 + 1];

    explicit PassKernel(const MP_KSParamBlock& v)
        : k(v.ikernel), rs(v.rowstart), re(v.rowend), D(v.dbsize), stride(2 * v.dbsize + 1)
    {
        const int R = v.radius;
        top = R + 1;
        bottom = -R - 1;
        for (int r = -R; r <= R; ++r)
            if (re[r + D] >= rs[r + D])
            {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
        int64_t total = 0;
        minStart = 0;
        maxEnd = 0;
        for (int r = top; r <= bottom; ++r)
        {
            int w = 0;
            for (int c = rs[r + D]; c <= re[r + D]; ++c)
                w += cell(r, c);
            rowWeight[r + D] = w;
            total += w;
            minStart = std::min(minStart, rs[r + D]);
            maxEnd = std::max(maxEnd, re[r + D]);
        }
        floatRows = total > 65535;
    }
    int cell(int r, int c) const { return k[(r + D) * stride + (c + D)]; }
};

struct Conv
{
    float conv;
    float n;
};

// conv and N of pixel (x, y), the kernel clipped to the picture; rows added
// top to bottom, in float when the kernel's weight asks for it.
inline Conv convolve(const PassKernel& K, const unsigned short* plane, int W, int H, int x, int y)
{
    const int r0 = std::max(K.top, -y);
    const int r1 = std::min(K.bottom, H - 1 - y);
    uint32_t total = 0;
    float ftotal = 0.0f;
    int n = 0;
    for (int r = r0; r <= r1; ++r)
    {
        const int c0 = std::max(K.rs[r + K.D], -x);
        const int c1 = std::min(K.re[r + K.D], W - 1 - x);
        const unsigned short* p = plane + static_cast<int64_t>(y + r) * W + x;
        const int* kr = K.k + (r + K.D) * K.stride + K.D;
        uint32_t row = 0;
        for (int c = c0; c <= c1; ++c)
        {
            row += static_cast<uint32_t>(kr[c]) * p[c];
            n += kr[c];
        }
        if (K.floatRows)
            ftotal += static_cast<float>(row);
        else
            total += row;
    }
    return {K.floatRows ? ftotal : static_cast<float>(total), static_cast<float>(n)};
}

// Steps 4 to 7 of the gain for pixel (x, y) and its write-back.
template <bool Colour>
inline void applyGain(const MP_KSParamBlock& v, int x, int y, Conv cv)
{
    if (!(cv.n > 0.0f))
        return;
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(v.frame.width) + static_cast<size_t>(x);
    const int L = v.plane[i];
    const float T = MP_temp_table[v.detailmask[i]];
    const float J = (1.0f - T) + T * (1.0f - (cv.conv / (cv.n * static_cast<float>(L + 1)) - 1.0f) * v.strength);
    float A = 1.0f - std::fabs(static_cast<float>(L) * kC * (J - 1.0f));
    float A16 = A * A;
    A16 *= A16;
    A16 *= A16;
    A16 *= A16;
    A = A16 * v.artefactreduction + (1.0f - v.artefactreduction);
    const float G = std::max(0.0f, (1.0f - A) + A * J);
    unsigned short* px = v.work + i * 3;
    auto scale = [G](unsigned short value) {
        const float w = static_cast<float>(value) * G;
        return static_cast<unsigned short>(w > 65535.0f ? 65535 : static_cast<int>(w));
    };
    if constexpr (Colour)
    {
        px[v.channel] = scale(px[v.channel]);
    }
    else
    {
        px[0] = scale(px[0]);
        px[1] = scale(px[1]);
        px[2] = scale(px[2]);
    }
}

template <bool Colour>
void fullPass(const TaskFuncParams& task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const auto K = std::make_unique<PassKernel>(v);
    const int W = v.frame.width;
    const int H = v.frame.height;
    const int step = std::max(1, task.thread_count);
    MP_Params* params = task.params;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = task.thread_index; x < W; x += step)
        {
            if (params->geometry_needed && MP_FrameGeometryWeight(x, y, v.frame, params) < 0.001f)
                continue;
            applyGain<Colour>(v, x, y, convolve(*K, v.plane, W, H, x, y));
        }
}

// Eight neighbouring pixels share each kernel cell's weight and their plane
// reads; blocks that reach a side edge go pixel by pixel. The rows are added
// in the same order, so the values equal the full task's.
template <bool Colour>
void fastPass(const TaskFuncParams& task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const auto K = std::make_unique<PassKernel>(v);
    const int W = v.frame.width;
    const int H = v.frame.height;
    const int64_t step = 8 * static_cast<int64_t>(std::max(1, task.thread_count));
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const int r0 = std::max(K->top, -y);
        const int r1 = std::min(K->bottom, H - 1 - y);
        for (int64_t x0 = 8 * static_cast<int64_t>(task.thread_index); x0 < W; x0 += step)
        {
            const int x = static_cast<int>(x0);
            if (x + 7 >= W || x + K->minStart < 0 || x + 7 + K->maxEnd > W - 1)
            {
                for (int i = x; i < std::min(W, x + 8); ++i)
                    applyGain<Colour>(v, i, y, convolve(*K, v.plane, W, H, i, y));
                continue;
            }
            uint32_t total[8] = {};
            float ftotal[8] = {};
            int n = 0;
            for (int r = r0; r <= r1; ++r)
            {
                uint32_t row[8] = {};
                const unsigned short* p = v.plane + static_cast<int64_t>(y + r) * W + x;
                const int* kr = K->k + (r + K->D) * K->stride + K->D;
                for (int c = K->rs[r + K->D]; c <= K->re[r + K->D]; ++c)
                {
                    const uint32_t k = static_cast<uint32_t>(kr[c]);
                    const unsigned short* q = p + c;
                    for (int i = 0; i < 8; ++i)
                        row[i] += k * q[i];
                }
                n += K->rowWeight[r + K->D];
                for (int i = 0; i < 8; ++i)
                {
                    if (K->floatRows)
                        ftotal[i] += static_cast<float>(row[i]);
                    else
                        total[i] += row[i];
                }
            }
            for (int i = 0; i < 8; ++i)
                applyGain<Colour>(v, x + i, y,
                                  {K->floatRows ? ftotal[i] : static_cast<float>(total[i]), static_cast<float>(n)});
        }
    }
}

// ---------------------------------------------------------------------------
// The deblur drivers.

// Queues one task per row slice (T slices) of [0, rows) and waits.
int threadSlices(TaskFunc task, TaskFuncParams record, int rows)
{
    return MP_FrameRunRowSlices(task, record, rows, MP_FrameThreadCount(), MP_FramePass::Cancellable);
}

// A pass in twice the frame's bands; every task of a band takes its rows and
// a share of the columns. Progress after every band.
int passBands(TaskFunc task, TaskFuncParams record, int H, bool colour, int channel, int pass, int passes)
{
    const int T = MP_FrameThreadCount();
    const int S = MP_FrameSliceCount();
    int B = 2 * static_cast<int>(static_cast<float>(H) / static_cast<float>(T * 64));
    if (B < 1)
        B = 1;
    const float h = static_cast<float>(H);
    const float P = static_cast<float>(passes);
    for (int b = 1; b <= B; ++b)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        const int first = std::min(H, static_cast<int>(static_cast<float>(b - 1) / static_cast<float>(B) * h));
        const int end = std::min(H, static_cast<int>(static_cast<float>(b) / static_cast<float>(B) * h));
        if (end > first)
        {
            for (int k = 0; k < S; ++k)
            {
                record.y_start = first;
                record.y_end = end;
                record.thread_index = k;
                record.thread_count = S;
                C_AddTask(task, record);
            }
            C_WaitTasks();
            if (MP_UI_GetIsCalculatingCancelRequest())
                return MP_CANCELLED;
        }
        const float within = static_cast<float>(end) * (1.0f / P) / h;
        const float progress = colour ? _progressstart + _progressdelta *
                                                             (static_cast<float>(channel) +
                                                              static_cast<float>(pass) / P + within) / 3.0f
                                      : _progressstart + _progressdelta * static_cast<float>(pass) / P +
                                            _progressdelta * within;
        C_AddMessage(_category, progress);
    }
    return MP_SUCCESS;
}

int runDeblur(bool colour, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
              unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    // A picture under 4 pixels on a side has no radius (R = 0 would divide
    // the radial window by zero): it passes unchanged.
    if (W < 4 || H < 4)
        return source == dest ? MP_SUCCESS : MP_FrameCopyResult(dest, source, W, H);

    const int D = MP_UI_GetDeBlurSize();
    const float shake = params->p[0][0];
    const float type = unitControl(params->p[1][0]);
    const float quality = unitControl(params->p[4][0]);
    const std::vector<int> radii = MP_DeblurRadii(shake, params->p[3][0], params->previewscalingfactor, D);
    const int passes = MP_DeblurPassCount(radii);
    const float s = (1.0f / static_cast<float>(passes)) * params->p[2][0] * 15.0f;

    // Every buffer before the first task; the working picture is a copy in
    // the scratch buffer, so the destination changes only at the end.
    const size_t cells = static_cast<size_t>(2 * D + 1) * static_cast<size_t>(2 * D + 1);
    auto plane = take<unsigned short>(width, height, 2);
    auto mask = take<unsigned short>(width, height, 2);
    auto fkernel = take<float>(cells, 1, sizeof(float));
    auto ikernel = take<int>(cells, 1, sizeof(int));
    auto rowstart = take<int>(static_cast<size_t>(2 * D + 1), 1, sizeof(int));
    auto rowend = take<int>(static_cast<size_t>(2 * D + 1), 1, sizeof(int));
    Owned<unsigned short> colmap;
    if (!colour)
        colmap = take<unsigned short>(width, height, 6);
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!plane || !mask || !fkernel || !ikernel || !rowstart || !rowend || (!colour && !colmap) || !work)
        return MP_OUTOFMEMORY;

    if (const int r = MP_calcPrepareGeometry(W, H, 8, params); r != MP_SUCCESS)
        return r;

    MP_KSParamBlock& v = TaskParamsV;
    v = MP_KSParamBlock{};
    v.frame.width = W;
    v.frame.height = H;
    v.frame.geometryblock = 8;
    v.samplingstep = std::max(1, std::min(W, H) / MP_UI_GetDeBlurKernelDivStep());
    v.strength = s;
    v.noisereduction = params->p[6][0];
    v.artefactreduction = params->p[5][0];
    v.type = type;
    v.work = work;
    v.plane = plane.get();
    v.detailmask = mask.get();
    v.fkernel = fkernel.get();
    v.ikernel = ikernel.get();
    v.rowstart = rowstart.get();
    v.rowend = rowend.get();
    v.dbsize = D;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;

    if (const int r = MP_FrameTablePass(MP_TaskPre4_calcPixelKernelSharpen, record); r != MP_SUCCESS)
        return r;
    if (const int r = MP_FrameCopyResult(work, source, W, H); r != MP_SUCCESS)
        return r;
    C_AddMessage(_category, _progressstart);

    const bool fast = params->geometry_needed == 0;
    const TaskFunc task = colour ? (fast ? MP_Task_calcPixelKernelRGBSharpen_reduced_8px : MP_Task_calcPixelKernelRGBSharpen)
                                 : (fast ? MP_Task_calcPixelKernelSharpen_reduced_8px : MP_Task_calcPixelKernelSharpen);
    for (int channel = 0; channel < (colour ? 3 : 1); ++channel)
    {
        v.channel = channel;
        int previous = -1;
        int pass = 0;
        for (const int radius : radii)
        {
            if (radius == previous)
                continue;
            previous = radius;
            v.radius = MP_DeblurPassRadius(radius, W, H, D);
            v.colmap = nullptr;
            if (!colour && MP_TMColmapInUse())
            {
                const int r = MP_calcTMcalcColmap(work, colmap.get(), W, H, static_cast<int>(srcBpp),
                                                  static_cast<int>(dstBpp), shake);
                if (r == MP_CANCELLED)
                    return r;
                // Without a colour map the plane takes the luminance weights.
                if (r == MP_SUCCESS)
                    v.colmap = colmap.get();
            }
            if (const int r = threadSlices(colour ? MP_TaskPre2_calcPixelKernelRGBSharpen
                                                  : MP_TaskPre2_calcPixelKernelSharpen,
                                           record, H);
                r != MP_SUCCESS)
                return r;
            // The response table is rebuilt every pass: the colour map's
            // detail protection may have filled the shared table between.
            if (const int r = MP_Mask_CalcDetailMask(1, MP_FrameThreadCount(), W, H, plane.get(), mask.get(), 0.5f,
                                                     0.0f, 1.0f, params);
                r != MP_SUCCESS)
                return r;
            const int kept = MP_DeblurEstimateKernel(v, quality);
            if (MP_UI_GetIsCalculatingCancelRequest())
                return MP_CANCELLED;
            if (kept > 1)
            {
                if (const int r = passBands(task, record, H, colour, channel, pass, passes); r != MP_SUCCESS)
                    return r;
            }
            ++pass;
        }
    }

    if (MP_FrameSetLayer(v.frame, params, 7))
    {
        v.frame.source = source;
        v.frame.destination = dest;
        return MP_FrameRunSlices(MP_TaskLayer_calcPixelKernelSharpen, record, H, MP_FrameBandCount(H),
                                 MP_FrameSliceCount(), 0, MP_FramePass::Committed);
    }
    return MP_FrameCopyResult(dest, work, W, H);
}

// ---------------------------------------------------------------------------
// Adaptive gradient sharpen.

// Four pixels side by side in GCC vector lanes: every lane takes the one
// pixel's operations in the one pixel's order, so its bits are that pixel's.
using Lanes = float __attribute__((vector_size(16)));
using LaneInts = int __attribute__((vector_size(16)));
constexpr int kLanes = 4;
// Rows are padded to the AVX2 forms' eight lanes.
constexpr int kWide = 8;

template <class V, class T>
V lanesAt(const T* p)
{
    V r;
    std::memcpy(&r, p, sizeof r);
    return r;
}

template <class V, class T>
void storeLanes(T* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

Lanes toLanes(LaneInts v)
{
    return __builtin_convertvector(v, Lanes);
}

using LaneShorts = unsigned short __attribute__((vector_size(2 * kLanes)));

LaneInts widened(const unsigned short* p)
{
    return __builtin_convertvector(lanesAt<LaneShorts>(p), LaneInts);
}

Lanes laneSqrt(Lanes v)
{
    for (int l = 0; l < kLanes; ++l)
        v[l] = sqrtf(v[l]);
    return v;
}

Lanes laneAbs(Lanes v)
{
    LaneInts bits;
    std::memcpy(&bits, &v, sizeof v);
    bits &= 0x7fffffff;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline int sgn(int v)
{
    return (v > 0) - (v < 0);
}

// The row stages' AVX2 forms, on processors that have it, unless the tests
// ask for the plain forms.
MP_Avx2Switch GradientVectorAllowedV;

bool gradientVectorLoops()
{
    return GradientVectorAllowedV.InUse();
}

// Steps of the row stages in eight AVX2 lanes: float lanes take the plain
// forms' operations in their order, integer sums are exact in any order.
namespace eight {

struct Picture
{
    const unsigned short* img;
    __m256i wLast, hLast, width;
    // Byte shuffles that take word w of both 64-bit words of each 128-bit
    // half into 32-bit lanes 0, 1 (words[w][0]) or 2, 3 (words[w][1]).
    __m256i words[4][2];
    MP_AVX2 Picture(const unsigned short* source, int W, int H)
        : img(source), wLast(_mm256_set1_epi32(W - 1)), hLast(_mm256_set1_epi32(H - 1)),
          width(_mm256_set1_epi32(W))
    {
        for (int w = 0; w < 4; ++w)
            for (int half = 0; half < 2; ++half)
            {
                alignas(32) signed char m[32];
                std::memset(m, -128, sizeof m);
                for (int side = 0; side < 2; ++side)
                    for (int q = 0; q < 2; ++q)
                        for (int b = 0; b < 2; ++b)
                            m[16 * side + 4 * (2 * half + q) + b] = static_cast<signed char>(8 * q + 2 * w + b);
                words[w][half] = _mm256_load_si256(reinterpret_cast<const __m256i*>(m));
            }
    }
};

struct Taps
{
    __m256i i0, i1, f;
};

// GradientRows::laneTaps.
[[gnu::always_inline]] MP_AVX2 inline Taps taps(__m256 v, __m256i last)
{
    const __m256i i = _mm256_cvttps_epi32(v);
    Taps t;
    t.i0 = _mm256_min_epi32(_mm256_max_epi32(i, _mm256_setzero_si256()), last);
    t.i1 = _mm256_min_epi32(_mm256_add_epi32(t.i0, _mm256_set1_epi32(1)), last);
    t.f = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(16384.0f), _mm256_sub_ps(v, _mm256_cvtepi32_ps(i))));
    return t;
}

// Four 64-bit words of the picture, at samples e[i] + k for i = i0..i3.
[[gnu::always_inline]] MP_AVX2 inline __m256i words4(const unsigned short* img, const int* e, int k, int i0, int i1,
                                                     int i2, int i3)
{
    long long w[4];
    std::memcpy(&w[0], img + e[i0] + k, 8);
    std::memcpy(&w[1], img + e[i1] + k, 8);
    std::memcpy(&w[2], img + e[i2] + k, 8);
    std::memcpy(&w[3], img + e[i3] + k, 8);
    return _mm256_setr_epi64x(w[0], w[1], w[2], w[3]);
}

// The three channels of the pixels at columns c0 and c1 (= c0 or c0 + 1)
// of the rows starting at r. Two 64-bit words at the first and the third
// channel of pixel c1 - 1 hold the six channels of it and the next pixel
// without reaching past the row (the picture has two columns at least);
// scalar loads fetch them faster than gathers do.
[[gnu::always_inline]] MP_AVX2 inline void pixelPairs(const Picture& pic, __m256i r, __m256i c0, __m256i c1,
                                                      __m256i* a, __m256i* b)
{
    const __m256i q = _mm256_add_epi32(r, _mm256_sub_epi32(c1, _mm256_set1_epi32(1)));
    alignas(32) int e[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(e), _mm256_add_epi32(_mm256_add_epi32(q, q), q));
    // Lanes 0, 1, 4, 5 and 2, 3, 6, 7 apart, so that the shuffles put the
    // fields back in lane order.
    const __m256i A0 = words4(pic.img, e, 0, 0, 1, 4, 5), A1 = words4(pic.img, e, 0, 2, 3, 6, 7);
    const __m256i B0 = words4(pic.img, e, 2, 0, 1, 4, 5), B1 = words4(pic.img, e, 2, 2, 3, 6, 7);
    auto field = [&pic](__m256i lo, __m256i hi, int w) MP_AVX2 {
        return _mm256_or_si256(_mm256_shuffle_epi8(lo, pic.words[w][0]), _mm256_shuffle_epi8(hi, pic.words[w][1]));
    };
    b[0] = field(A0, A1, 3);
    b[1] = field(B0, B1, 2);
    b[2] = field(B0, B1, 3);
    const __m256i same = _mm256_cmpeq_epi32(c0, c1);
    #pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        a[ch] = _mm256_blendv_epi8(field(A0, A1, ch), b[ch], same);
}

// GradientRows::blend. Where a point lies above the picture its vertical
// weight fy is negative, left and right reach past 0..65535 and the last
// product, fx x (right - left), may need 33 bits; it is then taken in two
// halves (Wide): with d = 2h + l (l = 0 or 1) and fx h = 2^13 q + r
// (0 <= r < 2^13), fx d = 2^14 q + (2r + fx l), whose floor division by 2^14
// is q + ((2r + fx l) >> 14). Otherwise |d| <= 65535 and the product fits.
template <bool Wide>
[[gnu::always_inline]] MP_AVX2 inline __m256i blend(__m256i a00, __m256i a10, __m256i a01, __m256i a11, __m256i fx,
                                                    __m256i fy)
{
    const __m256i left =
        _mm256_add_epi32(a00, _mm256_srai_epi32(_mm256_mullo_epi32(fy, _mm256_sub_epi32(a01, a00)), 14));
    const __m256i right =
        _mm256_add_epi32(a10, _mm256_srai_epi32(_mm256_mullo_epi32(fy, _mm256_sub_epi32(a11, a10)), 14));
    const __m256i d = _mm256_sub_epi32(right, left);
    if constexpr (!Wide)
        return _mm256_add_epi32(left, _mm256_srai_epi32(_mm256_mullo_epi32(fx, d), 14));
    const __m256i fh = _mm256_mullo_epi32(fx, _mm256_srai_epi32(d, 1));
    const __m256i fl =
        _mm256_and_si256(fx, _mm256_sub_epi32(_mm256_setzero_si256(), _mm256_and_si256(d, _mm256_set1_epi32(1))));
    const __m256i r = _mm256_and_si256(fh, _mm256_set1_epi32(0x1fff));
    const __m256i rest = _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(r, r), fl), 14);
    return _mm256_add_epi32(left, _mm256_add_epi32(_mm256_srai_epi32(fh, 13), rest));
}

// GradientRows::addSamples for eight points: the bilinear RGB at each,
// added to sum in the live lanes.
[[gnu::always_inline]] MP_AVX2 inline void addSamples(const Picture& pic, __m256 px, __m256 py, __m256i live,
                                                      __m256i (&sum)[3])
{
    const Taps tx = taps(px, pic.wLast), ty = taps(py, pic.hLast);
    const __m256i r0 = _mm256_mullo_epi32(ty.i0, pic.width), r1 = _mm256_mullo_epi32(ty.i1, pic.width);
    __m256i c00[3], c10[3], c01[3], c11[3];
    pixelPairs(pic, r0, tx.i0, tx.i1, c00, c10);
    pixelPairs(pic, r1, tx.i0, tx.i1, c01, c11);
    if (_mm256_movemask_ps(_mm256_castsi256_ps(ty.f)) == 0)
    {
        #pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] = _mm256_add_epi32(
                sum[ch], _mm256_and_si256(live, blend<false>(c00[ch], c10[ch], c01[ch], c11[ch], tx.f, ty.f)));
        return;
    }
    #pragma GCC unroll 3
    for (int ch = 0; ch < 3; ++ch)
        sum[ch] = _mm256_add_epi32(sum[ch],
                                   _mm256_and_si256(live, blend<true>(c00[ch], c10[ch], c01[ch], c11[ch], tx.f, ty.f)));
}

// The column sums of the window's rows y + dy0 .. y + dy1 of the blurred
// plane and their differences (rows below less rows above), eight columns at
// a time in registers; returns the columns done.
MP_AVX2 inline int windowColumns(const unsigned short* Bl, int W, int y, int dy0, int dy1, int* col, int* diff)
{
    int x = 0;
    for (; x + 8 <= W; x += 8)
    {
        const unsigned short* p = Bl + static_cast<size_t>(y) * W + x;
        auto at = [&](int dy) MP_AVX2 {
            return _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + static_cast<ptrdiff_t>(dy) * W)));
        };
        __m256i c = _mm256_setzero_si256(), d = _mm256_setzero_si256();
        for (int dy = dy0; dy < 0; ++dy)
        {
            const __m256i b = at(dy);
            c = _mm256_add_epi32(c, b);
            d = _mm256_sub_epi32(d, b);
        }
        c = _mm256_add_epi32(c, at(0));
        for (int dy = 1; dy <= dy1; ++dy)
        {
            const __m256i b = at(dy);
            c = _mm256_add_epi32(c, b);
            d = _mm256_add_epi32(d, b);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + x), c);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(diff + x), d);
    }
    return x;
}

[[gnu::always_inline]] MP_AVX2 inline __m256i at(const uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Sx and Sy of the pixels from `from` on whose window rows lie inside the
// picture (dx0 = -C, dx1 = C), eight at a time, before `to`; returns the
// first pixel not done. rowsCentre is (dy1 + dy0) (2C + 1).
MP_AVX2 inline int interiorGradients(const uint32_t* pc, const uint32_t* pd, const unsigned short* centre, int C,
                                     int rowsCentre, int from, int to, float* sx, float* sy)
{
    const __m256i k = _mm256_set1_epi32(rowsCentre);
    int x = from;
    for (; x + 8 <= to; x += 8)
    {
        const __m256i b0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x)));
        const __m256i right = _mm256_sub_epi32(at(pc + x + C + 1), at(pc + x + 1));
        const __m256i left = _mm256_sub_epi32(at(pc + x), at(pc + x - C));
        const __m256i below = _mm256_sub_epi32(at(pd + x + C + 1), at(pd + x - C));
        _mm256_storeu_ps(sx + x, _mm256_cvtepi32_ps(_mm256_sub_epi32(right, left)));
        _mm256_storeu_ps(sy + x, _mm256_cvtepi32_ps(_mm256_sub_epi32(below, _mm256_mullo_epi32(k, b0))));
    }
    return x;
}

// GradientRows::noise's cells for the pixels from x on that lie two columns
// inside the picture, eight at a time, before `end`; returns the first pixel
// not done.
MP_AVX2 inline int interiorNoise(const unsigned short* Y, const unsigned short* centre, int W, int y0, int y1, int x,
                                 int end, int* D)
{
    for (; x + 8 <= end; x += 8)
    {
        const __m256i c = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + x)));
        __m256i d = _mm256_setzero_si256();
        for (int yy = y0; yy <= y1; ++yy)
        {
            const unsigned short* row = Y + static_cast<size_t>(yy) * W + x;
            for (int i = -2; i <= 2; ++i)
            {
                const __m256i t =
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)));
                d = _mm256_add_epi32(d, _mm256_abs_epi32(_mm256_sub_epi32(c, t)));
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(D + x), d);
    }
    return x;
}

// The colour and luminance of pixels 0.. of a row as floats (x kC), eight at
// a time, before n; returns the pixels done.
MP_AVX2 inline int rowFloats(const unsigned short* c16, const unsigned short* Y, int n, float* r, float* g, float* b,
                             float* y)
{
    const __m256 kc = _mm256_set1_ps(kC);
    float* out[3] = {r, g, b};
    int x = 0;
    for (; x + 8 <= n; x += 8)
    {
        __m256i ch[3];
        MP_RGB48Load8(c16 + 3 * static_cast<size_t>(x), ch);
        #pragma GCC unroll 3
        for (int c = 0; c < 3; ++c)
            _mm256_storeu_ps(out[c] + x, _mm256_mul_ps(_mm256_cvtepi32_ps(ch[c]), kc));
        const __m256i l = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Y + x)));
        _mm256_storeu_ps(y + x, _mm256_mul_ps(_mm256_cvtepi32_ps(l), kc));
    }
    return x;
}

// planeLuminance without a colour map for pixels first.. of an RGB48
// picture, eight at a time, before end; returns the first pixel not done.
MP_AVX2 inline size_t luminanceRow(const unsigned short* src, size_t first, size_t end, int wr, int wg, int wb,
                                   unsigned short* plane)
{
    const __m256i r = _mm256_set1_epi32(wr), g = _mm256_set1_epi32(wg), b = _mm256_set1_epi32(wb);
    const __m256i top = _mm256_set1_epi32(65535), zero = _mm256_setzero_si256();
    size_t i = first;
    for (; i + 8 <= end; i += 8)
    {
        __m256i ch[3];
        MP_RGB48Load8(src + i * 3, ch);
        const __m256i sum = MP_RGB48WeightedSum8(ch, r, g, b);
        const __m256i v = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sum, 14), zero), top);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + i),
                         _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
    }
    return i;
}

} // namespace eight

// One task's rows of the adaptive sharpen. Each stage runs over a whole row
// in planar arrays: the gradient window and the 5 x 5 noise cells overlap
// from one pixel to the next, so their sums are built once per row instead
// of being gathered again for every pixel, and the float stages before and
// after the line walk take four pixels at a time.
class GradientRows
{
public:
    GradientRows(const MP_KSParamBlock& v, const MP_Params& params)
        : v_(v), p_(params), W_(v.frame.width), H_(v.frame.height), C_(std::max(1, v.radius / 2)),
          padded_((W_ + kWide - 1) / kWide * kWide), col_(W_), diff_(W_), pc_(W_ + 1), pd_(W_ + 1),
          lanes_(kArrays * static_cast<size_t>(padded_)), ints_(kIntArrays * static_cast<size_t>(padded_)),
          out_(3 * static_cast<size_t>(padded_))
    {
        for (int x = 0; x < padded_; ++x)
        {
            lane(kX)[x] = static_cast<float>(x);
            // Lanes past the row's end take a harmless window of one column.
            ints(kCols)[x] = x < W_ ? std::min(C_, W_ - 1 - x) - std::max(-C_, -x) + 1 : 1;
            ints(kNoiseCols)[x] = std::min(W_ - 1, x + 2) - std::max(0, x - 2) + 1;
        }
    }

    // The sharpened pixels e (0..1, not clamped) of row y, three per pixel.
    const float* effect(int y)
    {
        gradients(y);
        noise(y);
        if (gradientVectorLoops())
            linesEight(y);
        else
            lines(y);
        walk(y);
        if (gradientVectorLoops())
            finishEight(y, nullptr);
        else
            finish(y, nullptr);
        return out_.data();
    }

    // Row y of the reduced task: each e stored as 0 below 0, 65535 above 1,
    // else e x 65535 truncated.
    void store(int y, unsigned short* d)
    {
        gradients(y);
        noise(y);
        if (gradientVectorLoops())
            linesEight(y);
        else
            lines(y);
        walk(y);
        if (gradientVectorLoops())
            finishEight(y, d);
        else
            finish(y, d);
    }

private:
    // Planar float rows, padded to whole lanes.
    enum { kX, kSx, kSy, kAx, kAy, kSax, kSay, kBx, kBy, kSbx, kSby, kR, kG, kB, kY, kArrays };
    enum { kCols, kNoiseCols, kNoise, kSteps, kSumR, kSumG, kSumB, kIntArrays };
    float* lane(int a) { return lanes_.data() + static_cast<size_t>(a) * padded_; }
    int* ints(int a) { return ints_.data() + static_cast<size_t>(a) * padded_; }

    // Sx and Sy of every pixel of row y over its clipped window.
    void gradients(int y)
    {
        const int W = W_;
        const int C = C_;
        const int dy0 = std::max(-C, -y), dy1 = std::min(C, H_ - 1 - y);
        const unsigned short* Bl = v_.detailmask;
        const unsigned short* centre = Bl + static_cast<size_t>(y) * W;
        float* sx = lane(kSx);
        float* sy = lane(kSy);
        if (!v_.gradientexact)
        {
            // Each row's part is an exact int; the rows are added in float,
            // top to bottom.
            std::fill(sx, sx + W, 0.0f);
            std::fill(sy, sy + W, 0.0f);
            for (int dy = dy0; dy <= dy1; ++dy)
            {
                const unsigned short* row = Bl + static_cast<size_t>(y + dy) * W;
                // Sums modulo 2^32: a difference of two of them is exact while
                // the true sum between them (at most 25 values) fits 32 bits.
                pc_[0] = 0;
                for (int x = 0; x < W; ++x)
                    pc_[x + 1] = pc_[x] + row[x];
                for (int x = 0; x < W; ++x)
                {
                    const int b0 = centre[x];
                    const int dx0 = std::max(-C, -x), dx1 = std::min(C, W - 1 - x);
                    const int left = static_cast<int>(pc_[x] - pc_[x + dx0]);
                    const int right = static_cast<int>(pc_[x + dx1 + 1] - pc_[x + 1]);
                    const int all = static_cast<int>(pc_[x + dx1 + 1] - pc_[x + dx0]);
                    sx[x] += static_cast<float>((right - dx1 * b0) - (left - (-dx0) * b0));
                    sy[x] += static_cast<float>(sgn(dy) * (all - (dx1 - dx0 + 1) * b0));
                }
            }
            return;
        }
        // Every partial float sum of the rows is an integer of at most 2^24
        // (the driver checked), so the float sums equal the exact integer
        // sums, which come from column sums of the window's rows.
        int* col = col_.data();
        int* diff = diff_.data();
        const int done = gradientVectorLoops() ? eight::windowColumns(Bl, W, y, dy0, dy1, col, diff) : 0;
        std::fill(col + done, col + W, 0);
        std::fill(diff + done, diff + W, 0);
        for (int dy = dy0; dy <= dy1; ++dy)
        {
            const unsigned short* row = Bl + static_cast<size_t>(y + dy) * W;
            const int sign = sgn(dy);
            int x = done;
            for (; x + kLanes <= W; x += kLanes)
            {
                const LaneInts b = widened(row + x);
                storeLanes(col + x, lanesAt<LaneInts>(col + x) + b);
                storeLanes(diff + x, lanesAt<LaneInts>(diff + x) + sign * b);
            }
            for (; x < W; ++x)
            {
                col[x] += row[x];
                diff[x] += sign * row[x];
            }
        }
        pc_[0] = 0;
        pd_[0] = 0;
        for (int x = 0; x < W; ++x)
        {
            pc_[x + 1] = pc_[x] + static_cast<uint32_t>(col_[x]);
            pd_[x + 1] = pd_[x] + static_cast<uint32_t>(diff_[x]);
        }
        const int rows = dy1 - dy0 + 1;
        auto pixel = [&](int x) {
            const int b0 = centre[x];
            const int dx0 = std::max(-C, -x), dx1 = std::min(C, W - 1 - x);
            const int right = static_cast<int>(pc_[x + dx1 + 1] - pc_[x + 1]);
            const int left = static_cast<int>(pc_[x] - pc_[x + dx0]);
            const int below = static_cast<int>(pd_[x + dx1 + 1] - pd_[x + dx0]);
            sx[x] = static_cast<float>(right - left - rows * (dx1 + dx0) * b0);
            sy[x] = static_cast<float>(below - (dy1 + dy0) * (dx1 - dx0 + 1) * b0);
        };
        int x = 0;
        if (gradientVectorLoops() && W > 2 * C)
        {
            for (; x < C; ++x)
                pixel(x);
            x = eight::interiorGradients(pc_.data(), pd_.data(), centre, C, (dy1 + dy0) * (2 * C + 1), C, W - C,
                                         sx, sy);
        }
        for (; x < W; ++x)
            pixel(x);
    }

    // D of every pixel of row y: the sum of |Y(x, y) - Y(cell)| over its
    // 5 x 5 cells clipped to the picture.
    void noise(int y)
    {
        const int W = W_;
        const unsigned short* Y = v_.plane;
        const unsigned short* centre = Y + static_cast<size_t>(y) * W;
        int* D = ints(kNoise);
        const int y0 = std::max(0, y - 2), y1 = std::min(H_ - 1, y + 2);
        auto clipped = [&](int x) {
            int d = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx)
                    d += std::abs(centre[x] - Y[static_cast<size_t>(yy) * W + xx]);
            D[x] = d;
        };
        const int inner0 = std::min(2, W), inner1 = std::max(inner0, W - 2);
        for (int x = 0; x < inner0; ++x)
            clipped(x);
        for (int x = inner1; x < W; ++x)
            clipped(x);
        int x = inner0;
        if (gradientVectorLoops())
            x = eight::interiorNoise(Y, centre, W, y0, y1, x, inner1, D);
        for (; x + kLanes <= inner1; x += kLanes)
        {
            const LaneInts c = widened(centre + x);
            LaneInts d = {0, 0, 0, 0};
            for (int yy = y0; yy <= y1; ++yy)
            {
                const unsigned short* row = Y + static_cast<size_t>(yy) * W + x;
                for (int i = -2; i <= 2; ++i)
                {
                    const LaneInts t = c - widened(row + i);
                    d += t < 0 ? -t : t;
                }
            }
            storeLanes(D + x, d);
        }
        for (; x < inner1; ++x)
            clipped(x);
    }

    // The two sample lines of every pixel of row y: start, step and
    // number of steps, from the scaled gradient.
    void lines(int y)
    {
        const int C = C_;
        const int rows = std::min(C, H_ - 1 - y) - std::max(-C, -y) + 1;
        const float Rs = static_cast<float>(v_.radius) * v_.strength;
        const float fy = static_cast<float>(y);
        for (int x = 0; x < padded_; x += kLanes)
        {
            const Lanes n = toLanes(lanesAt<LaneInts>(ints(kCols) + x) * rows);
            const Lanes k = (0.0030518044f / n) * Rs;
            const Lanes gx = lanesAt<Lanes>(lane(kSx) + x) * k;
            const Lanes gy = lanesAt<Lanes>(lane(kSy) + x) * k;
            const Lanes fx = lanesAt<Lanes>(lane(kX) + x);
            const Lanes dxA = (gx + fx) - (fx - gx);
            const Lanes dyA = (gy + fy) - (fy - gy);
            LaneInts N = __builtin_convertvector(laneSqrt(laneSqrt(dxA * dxA + dyA * dyA)), LaneInts);
            N = N < 1 ? 1 : N;
            const Lanes fN = toLanes(N);
            storeLanes(ints(kSteps) + x, N);
            storeLanes(lane(kAx) + x, fx - gx);
            storeLanes(lane(kAy) + x, fy - gy);
            storeLanes(lane(kSax) + x, dxA / fN);
            storeLanes(lane(kSay) + x, dyA / fN);
            storeLanes(lane(kBx) + x, fx - gy);
            storeLanes(lane(kBy) + x, fy + gx);
            storeLanes(lane(kSbx) + x, ((fx + gy) - (fx - gy)) / fN);
            storeLanes(lane(kSby) + x, ((fy - gx) - (fy + gx)) / fN);
        }
    }

    // The line sums of row y, then its colour and luminance as floats.
    void walk(int y)
    {
        if (W_ > 1 && gradientVectorLoops())
            walkEight();
        else
            walkFour();
        const int W = W_;
        const unsigned short* c16 = v_.frame.source + static_cast<size_t>(y) * W * 3;
        const unsigned short* Y = v_.plane + static_cast<size_t>(y) * W;
        const int done =
            gradientVectorLoops() ? eight::rowFloats(c16, Y, W, lane(kR), lane(kG), lane(kB), lane(kY)) : 0;
        for (int x = done; x < W; ++x)
        {
            lane(kR)[x] = c16[3 * x] * kC;
            lane(kG)[x] = c16[3 * x + 1] * kC;
            lane(kB)[x] = c16[3 * x + 2] * kC;
            lane(kY)[x] = static_cast<float>(Y[x]) * kC;
        }
    }

    // lines in eight AVX2 lanes, each with lines' operations in its order.
    MP_AVX2 void linesEight(int y)
    {
        const int C = C_;
        const __m256i rows = _mm256_set1_epi32(std::min(C, H_ - 1 - y) - std::max(-C, -y) + 1);
        const __m256 Rs = _mm256_set1_ps(static_cast<float>(v_.radius) * v_.strength);
        const __m256 fy = _mm256_set1_ps(static_cast<float>(y));
        for (int x = 0; x < padded_; x += kWide)
        {
            auto floats = [&](int arr) MP_AVX2 { return _mm256_loadu_ps(lane(arr) + x); };
            auto put = [&](int arr, __m256 v) MP_AVX2 { _mm256_storeu_ps(lane(arr) + x, v); };
            const __m256 n = _mm256_cvtepi32_ps(
                _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ints(kCols) + x)), rows));
            const __m256 k = _mm256_mul_ps(_mm256_div_ps(_mm256_set1_ps(0.0030518044f), n), Rs);
            const __m256 gx = _mm256_mul_ps(floats(kSx), k), gy = _mm256_mul_ps(floats(kSy), k);
            const __m256 fx = floats(kX);
            const __m256 dxA = _mm256_sub_ps(_mm256_add_ps(gx, fx), _mm256_sub_ps(fx, gx));
            const __m256 dyA = _mm256_sub_ps(_mm256_add_ps(gy, fy), _mm256_sub_ps(fy, gy));
            const __m256 len2 = _mm256_add_ps(_mm256_mul_ps(dxA, dxA), _mm256_mul_ps(dyA, dyA));
            const __m256i N =
                _mm256_max_epi32(_mm256_cvttps_epi32(_mm256_sqrt_ps(_mm256_sqrt_ps(len2))), _mm256_set1_epi32(1));
            const __m256 fN = _mm256_cvtepi32_ps(N);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(ints(kSteps) + x), N);
            put(kAx, _mm256_sub_ps(fx, gx));
            put(kAy, _mm256_sub_ps(fy, gy));
            put(kSax, _mm256_div_ps(dxA, fN));
            put(kSay, _mm256_div_ps(dyA, fN));
            put(kBx, _mm256_sub_ps(fx, gy));
            put(kBy, _mm256_add_ps(fy, gx));
            put(kSbx, _mm256_div_ps(_mm256_sub_ps(_mm256_add_ps(fx, gy), _mm256_sub_ps(fx, gy)), fN));
            put(kSby, _mm256_div_ps(_mm256_sub_ps(_mm256_sub_ps(fy, gx), _mm256_add_ps(fy, gx)), fN));
        }
    }

    // The walk along the lines, four pixels at a time: the points advance in lanes
    // and their taps are found in lanes; a lane whose line has ended takes no
    // more samples. The blends stay per sample: their four pixels are apart.
    [[gnu::flatten]] void walkFour()
    {
        for (int x = 0; x < padded_; x += kLanes)
        {
            const LaneInts N = lanesAt<LaneInts>(ints(kSteps) + x);
            const int longest = std::max(std::max(N[0], N[1]), std::max(N[2], N[3]));
            Lanes ax = lanesAt<Lanes>(lane(kAx) + x), ay = lanesAt<Lanes>(lane(kAy) + x);
            Lanes bx = lanesAt<Lanes>(lane(kBx) + x), by = lanesAt<Lanes>(lane(kBy) + x);
            const Lanes sax = lanesAt<Lanes>(lane(kSax) + x), say = lanesAt<Lanes>(lane(kSay) + x);
            const Lanes sbx = lanesAt<Lanes>(lane(kSbx) + x), sby = lanesAt<Lanes>(lane(kSby) + x);
            int sum[3][kLanes] = {};
            for (int s = 0; s <= longest; ++s)
            {
                const LaneInts live = s <= N;
                addSamples(ax, ay, live, sum);
                addSamples(bx, by, live, sum);
                ax += sax;
                ay += say;
                bx += sbx;
                by += sby;
            }
            for (int ch = 0; ch < 3; ++ch)
                std::memcpy(ints(kSumR + ch) + x, sum[ch], sizeof sum[ch]);
        }
    }

    // walkFour with AVX2: the two lines of four pixels side by side in eight
    // lanes (see eight::), the same steps in the same order per lane.
    MP_AVX2 void walkEight()
    {
        const eight::Picture pic(v_.frame.source, W_, H_);
        const __m256i zero = _mm256_setzero_si256();
        for (int x = 0; x < padded_; x += kLanes)
        {
            const int* n = ints(kSteps) + x;
            const __m128i n4 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(n));
            const __m256i N = _mm256_set_m128i(n4, n4);
            const int longest = std::max(std::max(n[0], n[1]), std::max(n[2], n[3]));
            __m256 px = _mm256_set_m128(_mm_loadu_ps(lane(kBx) + x), _mm_loadu_ps(lane(kAx) + x));
            __m256 py = _mm256_set_m128(_mm_loadu_ps(lane(kBy) + x), _mm_loadu_ps(lane(kAy) + x));
            const __m256 sx = _mm256_set_m128(_mm_loadu_ps(lane(kSbx) + x), _mm_loadu_ps(lane(kSax) + x));
            const __m256 sy = _mm256_set_m128(_mm_loadu_ps(lane(kSby) + x), _mm_loadu_ps(lane(kSay) + x));
            __m256i sum[3] = {zero, zero, zero};
            for (int s = 0; s <= longest; ++s)
            {
                eight::addSamples(pic, px, py, _mm256_cmpgt_epi32(N, _mm256_set1_epi32(s - 1)), sum);
                px = _mm256_add_ps(px, sx);
                py = _mm256_add_ps(py, sy);
            }
            for (int ch = 0; ch < 3; ++ch)
            {
                const __m128i both =
                    _mm_add_epi32(_mm256_castsi256_si128(sum[ch]), _mm256_extracti128_si256(sum[ch], 1));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(ints(kSumR + ch) + x), both);
            }
        }
    }

    // The taps of mp_interpol::clampTaps in lanes.
    struct LaneTaps
    {
        LaneInts i0, i1, f;
    };
    static LaneTaps laneTaps(Lanes v, int n)
    {
        const LaneInts i = __builtin_convertvector(v, LaneInts);
        LaneTaps t;
        t.i0 = i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
        t.i1 = t.i0 + 1 < n ? t.i0 + 1 : n - 1;
        t.f = __builtin_convertvector(16384.0f * (v - toLanes(i)), LaneInts);
        return t;
    }

    // The bilinear RGB of the source at the lanes' points, clamped to the
    // picture, added as MP_tex2D16intBilinearAddToInt adds it, in the live
    // lanes.
    void addSamples(Lanes px, Lanes py, LaneInts live, int (&sum)[3][kLanes]) const
    {
        const int W = W_;
        const unsigned short* img = v_.frame.source;
        const LaneTaps tx = laneTaps(px, W), ty = laneTaps(py, H_);
        const LaneInts r0 = ty.i0 * W, r1 = ty.i1 * W;
        const LaneInts p00 = 3 * (r0 + tx.i0), p10 = 3 * (r0 + tx.i1);
        const LaneInts p01 = 3 * (r1 + tx.i0), p11 = 3 * (r1 + tx.i1);
        for (int l = 0; l < kLanes; ++l)
        {
            if (!live[l])
                continue;
            const int fx = tx.f[l], fy = ty.f[l];
            for (int ch = 0; ch < 3; ++ch)
                sum[ch][l] += blend(img + ch, p00[l], p10[l], p01[l], p11[l], fx, fy);
        }
    }

    // mp_interpol::blend16 with one product less per step: f x b + (16384 -
    // f) x a is 16384 x a + f x (b - a), and the shift takes the 16384 x a
    // out whole (a floor division either way), so the value is the same.
    static int blend(const unsigned short* img, int p00, int p10, int p01, int p11, int fx, int fy)
    {
        const int a00 = img[p00], a10 = img[p10];
        const int left = a00 + ((fy * (img[p01] - a00)) >> 14);
        const int right = a10 + ((fy * (img[p11] - a10)) >> 14);
        return static_cast<int>(left + ((static_cast<int64_t>(fx) * (right - left)) >> 14));
    }

    // Mean, noise factor, sharpening, artefact damping and colour correction
    // of every pixel of row y, into out_ or, with d, as the reduced task
    // stores them.
    void finish(int y, unsigned short* d)
    {
        const int noiseRows = std::min(H_ - 1, y + 2) - std::max(0, y - 2) + 1;
        const float s = v_.strength;
        const float nr = v_.noisereduction;
        const float a = v_.artefactreduction;
        const float fc = v_.colourcorrection;
        const float lr = p_.lumr, lg = p_.lumg, lb = p_.lumb;
        const Lanes grey = {0.57734996f, 0.57734996f, 0.57734996f, 0.57734996f};
        for (int x = 0; x < padded_; x += kLanes)
        {
            const Lanes meanScale = kC / toLanes(lanesAt<LaneInts>(ints(kSteps) + x) * 2 + 2);
            const Lanes count = toLanes(lanesAt<LaneInts>(ints(kNoiseCols) + x) * noiseRows);
            const Lanes f =
                (laneSqrt(toLanes(lanesAt<LaneInts>(ints(kNoise) + x)) / count * kC) - 1.0f) * nr + 1.0f;
            const Lanes c[3] = {lanesAt<Lanes>(lane(kR) + x), lanesAt<Lanes>(lane(kG) + x),
                                lanesAt<Lanes>(lane(kB) + x)};
            Lanes c1[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const Lanes m = toLanes(lanesAt<LaneInts>(ints(kSumR + ch) + x)) * meanScale;
                c1[ch] = c[ch] * (1.0f - f) + (c[ch] - (m - c[ch]) * s) * f;
            }
            Lanes K = 1.0f - laneAbs(lr * c1[0] + lg * c1[1] + lb * c1[2] - lanesAt<Lanes>(lane(kY) + x));
            K = (1.0f - a) + K * K * K * a;
            Lanes c2[3];
            for (int ch = 0; ch < 3; ++ch)
                c2[ch] = c[ch] * (1.0f - K) + c1[ch] * K;

            const Lanes q = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
            const Lanes len = laneSqrt(q);
            Lanes u[3];
            for (int ch = 0; ch < 3; ++ch)
                u[ch] = q > 0.0f ? c[ch] / len : grey;
            Lanes lu = lr * u[0] + lg * u[1] + lb * u[2];
            lu = lu > 0.0f ? lu : 0.001f;
            const Lanes L2 = (lr * c2[0] + lg * c2[1] + lb * c2[2]) / lu * fc;
            float* e = &out_[3 * static_cast<size_t>(x)];
            const int lanes = std::min(kLanes, W_ - x);
            for (int ch = 0; ch < 3; ++ch)
            {
                const Lanes r = u[ch] * L2 + c2[ch] * (1.0f - fc);
                if (!d)
                {
                    for (int l = 0; l < kLanes; ++l)
                        e[3 * l + ch] = r[l];
                    continue;
                }
                // The conversion of an out-of-range lane is discarded below.
                LaneInts v = __builtin_convertvector(r * 65535.0f, LaneInts);
                v = r < 0.0f ? 0 : (r > 1.0f ? 65535 : v);
                for (int l = 0; l < lanes; ++l)
                    d[3 * (x + l) + ch] = static_cast<unsigned short>(v[l]);
            }
        }
    }

    // finish in eight AVX2 lanes, each with finish's operations in its order;
    // the reduced task's values are stored eight pixels at a time.
    MP_AVX2 void finishEight(int y, unsigned short* d)
    {
        const int noiseRows = std::min(H_ - 1, y + 2) - std::max(0, y - 2) + 1;
        const __m256 s = _mm256_set1_ps(v_.strength), nr = _mm256_set1_ps(v_.noisereduction);
        const __m256 a = _mm256_set1_ps(v_.artefactreduction), fc = _mm256_set1_ps(v_.colourcorrection);
        const __m256 keepA = _mm256_set1_ps(1.0f - v_.artefactreduction);
        const __m256 keepFc = _mm256_set1_ps(1.0f - v_.colourcorrection);
        const __m256 lr = _mm256_set1_ps(p_.lumr), lg = _mm256_set1_ps(p_.lumg), lb = _mm256_set1_ps(p_.lumb);
        const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps(), kc = _mm256_set1_ps(kC);
        const __m256 grey = _mm256_set1_ps(0.57734996f), least = _mm256_set1_ps(0.001f);
        const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
        const __m256i rows = _mm256_set1_epi32(noiseRows);
        auto mix3 = [&](const __m256* v) MP_AVX2 {
            const __m256 rg = _mm256_add_ps(_mm256_mul_ps(lr, v[0]), _mm256_mul_ps(lg, v[1]));
            return _mm256_add_ps(rg, _mm256_mul_ps(lb, v[2]));
        };
        for (int x = 0; x < padded_; x += kWide)
        {
            auto floats = [&](int arr) MP_AVX2 { return _mm256_loadu_ps(lane(arr) + x); };
            auto whole = [&](int arr) MP_AVX2 {
                return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ints(arr) + x));
            };
            const __m256i steps = whole(kSteps);
            const __m256i samples = _mm256_add_epi32(_mm256_add_epi32(steps, steps), _mm256_set1_epi32(2));
            const __m256 meanScale = _mm256_div_ps(kc, _mm256_cvtepi32_ps(samples));
            const __m256 count = _mm256_cvtepi32_ps(_mm256_mullo_epi32(whole(kNoiseCols), rows));
            const __m256 perCell = _mm256_mul_ps(_mm256_div_ps(_mm256_cvtepi32_ps(whole(kNoise)), count), kc);
            const __m256 f = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_sqrt_ps(perCell), one), nr), one);
            const __m256 keepF = _mm256_sub_ps(one, f);
            const __m256 c[3] = {floats(kR), floats(kG), floats(kB)};
            __m256 c1[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const __m256 m = _mm256_mul_ps(_mm256_cvtepi32_ps(whole(kSumR + ch)), meanScale);
                const __m256 sharp = _mm256_sub_ps(c[ch], _mm256_mul_ps(_mm256_sub_ps(m, c[ch]), s));
                c1[ch] = _mm256_add_ps(_mm256_mul_ps(c[ch], keepF), _mm256_mul_ps(sharp, f));
            }
            __m256 K = _mm256_sub_ps(one, _mm256_and_ps(_mm256_sub_ps(mix3(c1), floats(kY)), magnitude));
            K = _mm256_add_ps(keepA, _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(K, K), K), a));
            const __m256 keepK = _mm256_sub_ps(one, K);
            __m256 c2[3];
            for (int ch = 0; ch < 3; ++ch)
                c2[ch] = _mm256_add_ps(_mm256_mul_ps(c[ch], keepK), _mm256_mul_ps(c1[ch], K));

            const __m256 rg = _mm256_add_ps(_mm256_mul_ps(c[0], c[0]), _mm256_mul_ps(c[1], c[1]));
            const __m256 q = _mm256_add_ps(rg, _mm256_mul_ps(c[2], c[2]));
            const __m256 len = _mm256_sqrt_ps(q);
            const __m256 lit = _mm256_cmp_ps(q, zero, _CMP_GT_OQ);
            __m256 u[3];
            for (int ch = 0; ch < 3; ++ch)
                u[ch] = _mm256_blendv_ps(grey, _mm256_div_ps(c[ch], len), lit);
            __m256 lu = mix3(u);
            lu = _mm256_blendv_ps(least, lu, _mm256_cmp_ps(lu, zero, _CMP_GT_OQ));
            const __m256 L2 = _mm256_mul_ps(_mm256_div_ps(mix3(c2), lu), fc);
            __m256 r[3];
            for (int ch = 0; ch < 3; ++ch)
                r[ch] = _mm256_add_ps(_mm256_mul_ps(u[ch], L2), _mm256_mul_ps(c2[ch], keepFc));
            if (!d)
            {
                alignas(32) float e[3][kWide];
                for (int ch = 0; ch < 3; ++ch)
                    _mm256_store_ps(e[ch], r[ch]);
                float* out = &out_[3 * static_cast<size_t>(x)];
                for (int l = 0; l < kWide; ++l)
                    for (int ch = 0; ch < 3; ++ch)
                        out[3 * l + ch] = e[ch][l];
                continue;
            }
            // The conversion of an out-of-range lane is replaced below.
            __m256i v[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const __m256i t = _mm256_cvttps_epi32(_mm256_mul_ps(r[ch], _mm256_set1_ps(65535.0f)));
                const __m256i high = _mm256_castps_si256(_mm256_cmp_ps(r[ch], one, _CMP_GT_OQ));
                const __m256i low = _mm256_castps_si256(_mm256_cmp_ps(r[ch], zero, _CMP_LT_OQ));
                v[ch] = _mm256_andnot_si256(low, _mm256_blendv_epi8(t, _mm256_set1_epi32(65535), high));
            }
            if (x + kWide <= W_)
            {
                MP_RGB48Store8(d + 3 * static_cast<size_t>(x), v);
                continue;
            }
            alignas(32) int tail[3][kWide];
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_si256(reinterpret_cast<__m256i*>(tail[ch]), v[ch]);
            for (int l = 0; l < W_ - x; ++l)
                for (int ch = 0; ch < 3; ++ch)
                    d[3 * (x + l) + ch] = static_cast<unsigned short>(tail[ch][l]);
        }
    }

    const MP_KSParamBlock& v_;
    const MP_Params& p_;
    const int W_, H_, C_;
    const int padded_;
    std::vector<int> col_, diff_;   // column sums of the window's rows, and below less above
    std::vector<uint32_t> pc_, pd_; // their running sums along the row, modulo 2^32
    std::vector<float> lanes_;
    std::vector<int> ints_;
    std::vector<float> out_;
};

// Rows a core takes at a time in the main pass: few, to keep the band's end
// even.
constexpr int kSharedRows = 4;

// Each core's row buffers in the main pass, by its task's thread index: the
// cores take many small runs of rows, and the buffers are built once per core
// and call instead of once per run.
std::vector<std::unique_ptr<GradientRows>> CoreRowsV;

GradientRows& coreRows(const TaskFuncParams& task)
{
    std::unique_ptr<GradientRows>& rows = CoreRowsV[static_cast<size_t>(task.thread_index)];
    if (!rows)
        rows = std::make_unique<GradientRows>(blockOf(task), *task.params);
    return *rows;
}

// Whether every partial float sum of the gradient rows is an integer of at
// most 2^24 in magnitude, so that adding the rows in float is exact: a row's
// part is at most 2C cells (Sx) or 2C + 1 cells (Sy) times the largest
// difference of two blurred values, over at most 2C + 1 rows.
bool gradientSumsExact(const unsigned short* blurred, size_t count, int C)
{
    const int64_t cells = 2 * static_cast<int64_t>(C) * (2 * C + 1);
    if (cells * 65535 <= (int64_t{1} << 24))
        return true;
    const auto [lo, hi] = std::minmax_element(blurred, blurred + count);
    return count == 0 || cells * (*hi - *lo) <= (int64_t{1} << 24);
}

} // namespace

// ---------------------------------------------------------------------------

void MP_GradientSharpenAllowVectorLoops(bool allowed)
{
    GradientVectorAllowedV.Allow(allowed);
}

bool MP_GradientSharpenVectorLoopsInUse()
{
    return gradientVectorLoops();
}

std::vector<int> MP_DeblurRadii(float verwacklung, float feinheit, float previewScale, int dbSize)
{
    // A preset may hold any values: the ratio stays in 0.2..0.8 and the start
    // radius finite, so the schedule ends.
    const float V = 0.6f * unitControl(feinheit) + 0.2f;
    float o = 1.0f + verwacklung * static_cast<float>(dbSize - 1) * previewScale;
    if (!(o >= 1.0f))
        o = 1.0f;
    o = std::min(o, 1.0e6f);
    std::vector<int> radii;
    radii.push_back(static_cast<int>(o));
    for (o *= V; o >= 1.4f; o *= V)
        radii.push_back(static_cast<int>(o));
    return radii;
}

int MP_DeblurPassCount(const std::vector<int>& radii)
{
    int count = 0;
    int previous = -1;
    for (const int r : radii)
    {
        count += r != previous;
        previous = r;
    }
    return std::max(1, count);
}

int MP_DeblurPassRadius(int radius, int width, int height, int dbSize)
{
    return std::max(1, std::min({radius, width / 4, height / 4, dbSize}));
}

int MP_DeblurEstimateKernel(MP_KSParamBlock& block, float quality)
{
    const int R = block.radius;
    const int D = block.dbsize;
    std::fill(block.fkernel, block.fkernel + static_cast<size_t>(2 * D + 1) * (2 * D + 1), 0.0f);
    TaskFuncParams record{};
    record.variables = &block;
    const int T = MP_FrameThreadCount();
    int first = -R;
    for (int i = 1; i <= T; ++i)
    {
        const int last = std::min(R, -R + static_cast<int>(static_cast<float>(i) * static_cast<float>(2 * R + 1) /
                                                           static_cast<float>(T)));
        if (last < first)
            continue;
        // The task's inclusive row range, shifted to start at 0.
        record.y_start = first + R;
        record.y_end = last + R + 1;
        C_AddTask(MP_Task_calcPixelCreatePSF, record);
        first = last + 1;
    }
    C_WaitTasks();
    return shapeKernel(block, quality);
}

extern "C" {

void MP_TaskPre4_calcPixelKernelSharpen(TaskFuncParams task)
{
    const float nr = blockOf(task).noisereduction;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = (1.0f - nr) + sqrtf(static_cast<float>(i) * kC) * nr;
}

void MP_TaskPre2_calcPixelKernelSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const MP_Params* params = task.params;
    const int wr = static_cast<int>(params->lumr * 16384.0f);
    const int wg = static_cast<int>(params->lumg * 16384.0f);
    const int wb = static_cast<int>(params->lumb * 16384.0f);
    const size_t first = static_cast<size_t>(task.y_start) * v.frame.width;
    const size_t end = static_cast<size_t>(task.y_end) * v.frame.width;
    for (size_t i = first; i < end; ++i)
        v.plane[i] = planeLuminance(v.work + i * 3, v.colmap ? v.colmap + i * 3 : nullptr, wr, wg, wb);
}

void MP_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const size_t first = static_cast<size_t>(task.y_start) * v.frame.width;
    const size_t end = static_cast<size_t>(task.y_end) * v.frame.width;
    for (size_t i = first; i < end; ++i)
        v.plane[i] = v.work[i * 3 + v.channel];
}

void MP_Task_calcPixelCreatePSF(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    estimateRows(v, task.y_start - v.radius, task.y_end - 1 - v.radius);
}

void MP_Task_calcPixelKernelSharpen(TaskFuncParams task)
{
    fullPass<false>(task);
}

void MP_Task_calcPixelKernelSharpen_reduced_8px(TaskFuncParams task)
{
    fastPass<false>(task);
}

void MP_Task_calcPixelKernelRGBSharpen(TaskFuncParams task)
{
    fullPass<true>(task);
}

void MP_Task_calcPixelKernelRGBSharpen_reduced_8px(TaskFuncParams task)
{
    fastPass<true>(task);
}

void MP_TaskLayer_calcPixelKernelSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const size_t W = static_cast<size_t>(v.frame.width);
    MP_FrameFullRows(v.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const unsigned short* w = v.work + (static_cast<size_t>(y) * W + x) * 3;
                         e[0] = w[0] * kC;
                         e[1] = w[1] * kC;
                         e[2] = w[2] * kC;
                     });
}

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const MP_Params* params = task.params;
    const int wr = static_cast<int>(params->lumr * 16384.0f);
    const int wg = static_cast<int>(params->lumg * 16384.0f);
    const int wb = static_cast<int>(params->lumb * 16384.0f);
    const size_t first = static_cast<size_t>(task.y_start) * v.frame.width;
    const size_t end = static_cast<size_t>(task.y_end) * v.frame.width;
    const size_t done =
        gradientVectorLoops() ? eight::luminanceRow(v.frame.source, first, end, wr, wg, wb, v.plane) : first;
    for (size_t i = done; i < end; ++i)
        v.plane[i] = planeLuminance(v.frame.source + i * 3, nullptr, wr, wg, wb);
}

void MP_Task_calcPixelGradientSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    GradientRows& rows = coreRows(task);
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const float* row = rows.effect(y);
        MP_FrameFullSpan(v.frame, task.params, y, 0, v.frame.width,
                         [&](int x, int, const unsigned short*, const float*, float* e) {
                             for (int ch = 0; ch < 3; ++ch)
                                 e[ch] = std::clamp(row[3 * static_cast<size_t>(x) + ch], 0.0f, 1.0f);
                         });
    }
}

void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    GradientRows& rows = coreRows(task);
    const size_t W = static_cast<size_t>(v.frame.width);
    for (int y = task.y_start; y < task.y_end; ++y)
        rows.store(y, v.frame.destination + static_cast<size_t>(y) * W * 3);
}

int MP_calcPixelKernelSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                              unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runDeblur(false, width, height, source, dest, srcBpp, dstBpp, params);
}

int MP_calcPixelKernelRGBSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runDeblur(true, width, height, source, dest, srcBpp, dstBpp, params);
}

int MP_calcPixelGradientSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                unsigned, unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int W = static_cast<int>(width);
    const int H = static_cast<int>(height);
    const float psf = params->previewscalingfactor;
    const int R = MP_FrameTruncControl(params->p[0][0] * 24.0f * psf, 0, 1000) + 1;
    const int smoothing = MP_FrameTruncControl(params->p[2][0] * 100.0f, 0, 100);
    const int blurRadius =
        std::max(3, MP_FrameTruncControl(static_cast<float>(W) * 0.75f * static_cast<float>(smoothing) / 100.0f, 0,
                                         INT32_MAX));

    auto lum = take<unsigned short>(width, height, 2);
    auto blurred = take<unsigned short>(width, height, 2);
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!lum || !blurred || !result)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(W, H, 7, params); r != MP_SUCCESS)
        return r;

    MP_KSParamBlock& v = TaskParamsV;
    v = MP_KSParamBlock{};
    v.frame.width = W;
    v.frame.height = H;
    v.frame.source = source;
    v.frame.destination = result;
    v.frame.geometryblock = 7;
    v.radius = R;
    v.strength = 4.0f * sqrtf(std::max(0.0f, params->p[1][0]));
    v.artefactreduction = params->p[3][0];
    v.noisereduction = params->p[4][0];
    v.colourcorrection = params->p[5][0];
    v.plane = lum.get();
    v.detailmask = blurred.get();
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;

    if (const int r = threadSlices(MP_TaskPre2_calcPixelGradientSharpen, record, H); r != MP_SUCCESS)
        return r;
    // The blur reads the luminance and writes the blurred plane, which spares
    // a copy of the luminance; a picture one column wide has no box to blur
    // across, and the blur leaves its destination as it is then.
    if (W == 1)
        std::memcpy(blurred.get(), lum.get(), MP_FrameBufferBytes(width, height, 2));
    // A blur that fails leaves the blurred plane unwritten.
    if (const int r = MP_MT_BlurUnsignedShortBufferKernelSize(blurRadius, 3, W, H, lum.get(), blurred.get(), 2, 2);
        r != MP_SUCCESS)
        return r;
    v.gradientexact = gradientSumsExact(blurred.get(), static_cast<size_t>(width) * height, std::max(1, R / 2));

    const bool full = MP_FrameSetLayer(v.frame, params, 6);
    // A row costs with the length of its lines, which follows the picture's
    // edges: fixed slices would leave the cores of flat slices waiting for the
    // busiest one at every band's end, so the cores share each band's rows.
    CoreRowsV.clear();
    CoreRowsV.resize(static_cast<size_t>(MP_FrameThreadCount()));
    const int pass = MP_FrameRunSharedRows(full ? MP_Task_calcPixelGradientSharpen : MP_Task_calcPixelGradientSharpenReduced,
                                           record, H, MP_FrameBandCount(H), 1, MP_FramePass::Cancellable, kSharedRows);
    CoreRowsV.clear();
    if (pass != MP_SUCCESS)
        return pass;
    return MP_FrameCopyResult(dest, result, W, H);
}

} // extern "C"
