#include "MP_calc_kernelsharpen.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_mask.h"
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_settings.h"
#include "MP_temptables.h"
#include "MP_tmcolormap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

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

inline int sgn(int v)
{
    return (v > 0) - (v < 0);
}

// The sharpened pixel e (0..1, not clamped) of pixel (x, y).
void gradientEffect(const MP_KSParamBlock& v, const MP_Params* params, int x, int y, const unsigned short* src,
                    float* e)
{
    const int W = v.frame.width;
    const int H = v.frame.height;
    const int R = v.radius;
    const int C = std::max(1, R / 2);
    const unsigned short* Y = v.plane;
    const unsigned short* Bl = v.detailmask;
    const size_t i = static_cast<size_t>(y) * W + x;
    const int b0 = Bl[i];

    // Gradient sums over the clipped window. A row's part is an exact int
    // (from the row's prefix sums); the rows are added in float.
    const int dx0 = std::max(-C, -x), dx1 = std::min(C, W - 1 - x);
    const int dy0 = std::max(-C, -y), dy1 = std::min(C, H - 1 - y);
    const int cols = dx1 - dx0 + 1;
    float Sx = 0.0f, Sy = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const uint32_t* pre = v.prefix + static_cast<size_t>(y + dy) * (W + 1);
        // Sums of the row's values left of the pixel, right of it, and all.
        const int left = static_cast<int>(pre[x] - pre[x + dx0]);
        const int right = static_cast<int>(pre[x + dx1 + 1] - pre[x + 1]);
        const int all = static_cast<int>(pre[x + dx1 + 1] - pre[x + dx0]);
        const int rx = (right - dx1 * b0) - (left - (-dx0) * b0);
        const int ry = sgn(dy) * (all - cols * b0);
        Sx += static_cast<float>(rx);
        Sy += static_cast<float>(ry);
    }
    const float n = static_cast<float>(cols * (dy1 - dy0 + 1));
    const float k = (0.0030518044f / n) * (static_cast<float>(R) * v.strength);
    const float gx = Sx * k;
    const float gy = Sy * k;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);

    const float dxA = (gx + fx) - (fx - gx);
    const float dyA = (gy + fy) - (fy - gy);
    int N = static_cast<int>(sqrtf(sqrtf(dxA * dxA + dyA * dyA)));
    if (N < 1)
        N = 1;
    const float fN = static_cast<float>(N);
    float ax = fx - gx, ay = fy - gy;
    const float sax = dxA / fN, say = dyA / fN;
    float bx = fx - gy, by = fy + gx;
    const float sbx = ((fx + gy) - (fx - gy)) / fN, sby = ((fy - gx) - (fy + gx)) / fN;
    int sum[3] = {0, 0, 0};
    for (int s = 0; s <= N; ++s)
    {
        MP_tex2D16intBilinearAddToInt(W, H, src, ax, ay, &sum[0], &sum[1], &sum[2]);
        MP_tex2D16intBilinearAddToInt(W, H, src, bx, by, &sum[0], &sum[1], &sum[2]);
        ax += sax;
        ay += say;
        bx += sbx;
        by += sby;
    }
    const float meanScale = kC / static_cast<float>(2 * N + 2);

    // Noise factor from the 5 x 5 cells around the pixel.
    const int Yc = Y[i];
    int Dsum = 0;
    int count = 0;
    for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx)
        {
            Dsum += std::abs(Yc - Y[static_cast<size_t>(yy) * W + xx]);
            ++count;
        }
    const float f = (sqrtf(static_cast<float>(Dsum) / static_cast<float>(count) * kC) - 1.0f) * v.noisereduction + 1.0f;

    const unsigned short* c16 = src + i * 3;
    const float c[3] = {c16[0] * kC, c16[1] * kC, c16[2] * kC};
    float c1[3];
    for (int ch = 0; ch < 3; ++ch)
    {
        const float m = static_cast<float>(sum[ch]) * meanScale;
        c1[ch] = c[ch] * (1.0f - f) + (c[ch] - (m - c[ch]) * v.strength) * f;
    }
    const float a = v.artefactreduction;
    float K = 1.0f - std::fabs(params->lumr * c1[0] + params->lumg * c1[1] + params->lumb * c1[2] -
                               static_cast<float>(Yc) * kC);
    K = (1.0f - a) + K * K * K * a;
    float c2[3];
    for (int ch = 0; ch < 3; ++ch)
        c2[ch] = c[ch] * (1.0f - K) + c1[ch] * K;

    const float q = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    float u[3] = {0.57734996f, 0.57734996f, 0.57734996f};
    if (q > 0.0f)
    {
        const float len = sqrtf(q);
        for (int ch = 0; ch < 3; ++ch)
            u[ch] = c[ch] / len;
    }
    float lu = params->lumr * u[0] + params->lumg * u[1] + params->lumb * u[2];
    if (!(lu > 0.0f))
        lu = 0.001f;
    const float fc = v.colourcorrection;
    const float L2 = (params->lumr * c2[0] + params->lumg * c2[1] + params->lumb * c2[2]) / lu * fc;
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = u[ch] * L2 + c2[ch] * (1.0f - fc);
}

void MP_TaskPrefix_calcPixelGradientSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    const int W = v.frame.width;
    auto* prefix = const_cast<uint32_t*>(v.prefix);
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const unsigned short* row = v.detailmask + static_cast<size_t>(y) * W;
        uint32_t* pre = prefix + static_cast<size_t>(y) * (W + 1);
        // Sums modulo 2^32: a difference of two of them is exact while the
        // true sum between them (at most 25 values here) fits 32 bits.
        pre[0] = 0;
        for (int x = 0; x < W; ++x)
            pre[x + 1] = pre[x] + row[x];
    }
}

} // namespace

// ---------------------------------------------------------------------------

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
    for (size_t i = first; i < end; ++i)
        v.plane[i] = planeLuminance(v.frame.source + i * 3, nullptr, wr, wg, wb);
}

void MP_Task_calcPixelGradientSharpen(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         gradientEffect(v, task.params, x, y, v.frame.source, e);
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = std::clamp(e[ch], 0.0f, 1.0f);
                     });
}

void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams task)
{
    const MP_KSParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float e[3];
        gradientEffect(v, task.params, x, y, v.frame.source, e);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = e[ch] < 0.0f ? 0 : (e[ch] > 1.0f ? 65535 : static_cast<unsigned short>(e[ch] * 65535.0f));
    });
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
    auto prefix = take<uint32_t>(static_cast<size_t>(width) + 1, height, sizeof(uint32_t));
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!lum || !blurred || !prefix || !result)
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
    v.prefix = prefix.get();
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;

    if (const int r = threadSlices(MP_TaskPre2_calcPixelGradientSharpen, record, H); r != MP_SUCCESS)
        return r;
    std::memcpy(blurred.get(), lum.get(), MP_FrameBufferBytes(width, height, 2));
    // A blur that fails would leave the gradients of the unblurred luminance.
    if (const int r = MP_MT_BlurUnsignedShortBufferKernelSize(blurRadius, 3, W, H, blurred.get(), blurred.get(), 2, 2);
        r != MP_SUCCESS)
        return r;
    if (const int r = threadSlices(MP_TaskPrefix_calcPixelGradientSharpen, record, H); r != MP_SUCCESS)
        return r;

    const bool full = MP_FrameSetLayer(v.frame, params, 6);
    if (const int r = MP_FrameMainPass(full ? MP_Task_calcPixelGradientSharpen : MP_Task_calcPixelGradientSharpenReduced,
                                       record, H, 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, result, W, H);
}

} // extern "C"
