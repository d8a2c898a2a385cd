// Focus-stacking weights. A measure pass writes per pixel a sharpness value
// and, per row, block sums of FOCUS_SUM_ELEMENTS values; the weight pass
// forms the window mean of the values (block sums at the row borders, a
// sliding sum in the middle) and maps gain x mean - threshold to a weight.
#include "MP_calc_hdr_frame.h"
#include "MP_calc_hdr_weights.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
// Block length S shared by both passes: measureRows stores sums of S values and segmentSum skips
// ahead by S. Changing it between the two passes would pair old sums with a new step, so
// SetFocusSumElements has to run before the measure pass.
int FOCUS_SUM_ELEMENTS = 16;
}

namespace {

constexpr float k16 = MP_INV65535;

// Threshold factors of the measure types (mce, mse, var, rgb).
constexpr float kTypeFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};

// The threshold comes off after the gain, so it is measured in units of the amplified mean.
inline unsigned short focusWeight(float m, float gain, float threshold)
{
    return MP_HDRWeight(m * gain - threshold);
}

// Row offsets relative to the pixel's own row, both ends inclusive, with top <= 0 <= bottom for a
// row inside the picture.
struct Window
{
    int top, bottom;
};

// Clips the radius to the picture. With radius 5 and height 100, row 2 gets -2..5 and row 97 gets
// -5..2.
inline Window rowsOf(const MP_FocusVars& v, int y)
{
    return {-v.radius > -y ? -v.radius : -y, v.radius < v.height - 1 - y ? v.radius : v.height - 1 - y};
}

// Half the window's width at row offset dy, from a table whose middle entry belongs to dy = 0.
// Negative entries become 0, so each window row adds at least its centre column and the counts the
// means divide by stay above zero.
inline int halfWidth(const MP_FocusVars& v, int dy)
{
    const int h = v.params->lx[MP_LOCALEXP_HALF + dy];
    return h < 0 ? 0 : (h > v.reach ? v.reach : h);
}

// Sum of the values in columns [a, b] of a row: whole blocks from the left
// while a block ends at least two columns before b, the rest one by one.
inline float segmentSum(const float* cells, size_t rowBase, int a, int b, int S)
{
    float s = 0.0f;
    // The margin of two columns matches measureRows, which stores block sums up to column width -
    // S - 2: with b <= width - 1 this test implies a <= width - S - 2, so no unwritten sum is
    // read. For S = 16, a = 0, b = 40 the blocks at 0 and 16 are taken and columns 32 to 40 are
    // added singly.
    while (a + S - 1 <= b - 2) {
        s += cells[2 * (rowBase + static_cast<size_t>(a)) + 1];
        a += S;
    }
    for (; a <= b; ++a)
        s += cells[2 * (rowBase + static_cast<size_t>(a))];
    return s;
}

// Direct window mean at (x, y).
inline float directMean(const MP_FocusVars& v, int x, int y, const Window& win, int S)
{
    float sum = 0.0f;
    int count = 0;
    for (int dy = win.top; dy <= win.bottom; ++dy) {
        const int h = halfWidth(v, dy);
        const int a = x - h < 0 ? 0 : x - h;
        const int b = x + h > v.width - 1 ? v.width - 1 : x + h;
        sum += segmentSum(v.cells, static_cast<size_t>(y + dy) * static_cast<size_t>(v.width), a, b, S);
        // Counting the clipped columns makes a border pixel a true mean of fewer values instead of
        // a value that is too low.
        count += b - a + 1;
    }
    return sum / static_cast<float>(count);
}

// Works on each row in three parts: direct means at the left border, a sliding sum in the middle,
// direct means at the right border. Each row starts its own sum, so float rounding errors do not
// carry over to the next row and the result does not depend on how the rows are split into
// stripes.
void incrementalRows(const MP_FocusVars& v, int first, int end)
{
    const int S = FOCUS_SUM_ELEMENTS;
    // The centre row sets the borders for the whole window. This relies on no other row being
    // wider; otherwise the sliding part would index outside the row.
    const int c0 = halfWidth(v, 0);
    const int w = v.width;
    for (int y = first; y < end; ++y) {
        unsigned short* out = v.weights + static_cast<size_t>(y) * static_cast<size_t>(w);
        const Window win = rowsOf(v, y);
        // Too narrow for a middle part: every column directly, once.
        if (w < 2 * c0 + 3) {
            for (int x = 0; x < w; ++x)
                out[x] = focusWeight(directMean(v, x, y, win, S), v.gain, v.threshold);
            continue;
        }
        // With c0 = 5 and w = 13 this loop covers columns 0 to 5, the sliding part column 6 and
        // the last loop columns 7 to 12.
        for (int x = 0; x <= c0; ++x)
            out[x] = focusWeight(directMean(v, x, y, win, S), v.gain, v.threshold);
        // The window at c0 lies inside the row: its plain sum starts the
        // sliding sum.
        float sum = 0.0f;
        int count = 0;
        for (int dy = win.top; dy <= win.bottom; ++dy) {
            const int h = halfWidth(v, dy);
            sum += segmentSum(v.cells, static_cast<size_t>(y + dy) * static_cast<size_t>(w), c0 - h, c0 + h, S);
            count += 2 * h + 1;
        }
        // No window row is clipped left or right in the middle part, so one reciprocal serves all
        // its columns.
        const float inv = 1.0f / static_cast<float>(count);
        for (int x = c0 + 1; x <= w - 2 - c0; ++x) {
            for (int dy = win.top; dy <= win.bottom; ++dy) {
                const int h = halfWidth(v, dy);
                const float* row = v.cells + 2 * static_cast<size_t>(y + dy) * static_cast<size_t>(w);
                // Moving from x - 1 to x brings in column x + h and drops column x - 1 - h, so the
                // cost per pixel grows with the window's height and not with its area.
                sum += row[2 * (x + h)] - row[2 * (x - h - 1)];
            }
            out[x] = focusWeight(sum * inv, v.gain, v.threshold);
        }
        for (int x = w - 1 - c0; x < w; ++x)
            out[x] = focusWeight(directMean(v, x, y, win, S), v.gain, v.threshold);
    }
}

// Direct sums of every value; rows dy and -dy together where the window is
// not clipped above or below.
float plainMean(const MP_FocusVars& v, int x, int y)
{
    const Window win = rowsOf(v, y);
    // Reads the even cells alone, so the block sums and the block length play no part here.
    auto rowSum = [&](int dy, int& count) {
        const int h = halfWidth(v, dy);
        const int a = x - h < 0 ? 0 : x - h;
        const int b = x + h > v.width - 1 ? v.width - 1 : x + h;
        const float* row = v.cells + 2 * static_cast<size_t>(y + dy) * static_cast<size_t>(v.width);
        float s = 0.0f;
        for (int c = a; c <= b; ++c)
            s += row[2 * c];
        count += b - a + 1;
        return s;
    };
    float sum = 0.0f;
    int count = 0;
    if (win.top == -v.radius && win.bottom == v.radius) {
        // Both calls add to the same count. Their order inside the expression is open, but the
        // integer total is the same either way.
        for (int dy = v.radius; dy >= 1; --dy)
            sum += rowSum(-dy, count) + rowSum(dy, count);
        sum += rowSum(0, count);
    } else {
        for (int dy = win.top; dy <= win.bottom; ++dy)
            sum += rowSum(dy, count);
    }
    return sum / static_cast<float>(count);
}

// ---- measures ----

struct MeasureVars
{
    int width;
    int height;
    int type;
    // Channel weights handed to MP_HDRLevel; the level-based measure in the default case uses
    // them.
    int lr, lg, lb;
    // Three samples per pixel, rows stored without padding.
    const unsigned short* picture;
    // Two floats per pixel i: the sharpness value at 2 * i and, at 2 * i + 1, the sum of the block
    // that starts there.
    float* cells;
};

// Sharpness of one pixel from the differences to its neighbours, with 16-bit samples scaled to
// 0..1. Flat surroundings give 0 in each type.
inline float measureAt(const MeasureVars& m, int x, int y)
{
    const int w = m.width;
    // A neighbour beyond the edge is replaced by the nearest edge pixel. Straight across the
    // border that is the centre itself, which adds no difference.
    auto px = [&](int xx, int yy) {
        xx = xx < 0 ? 0 : (xx >= w ? w - 1 : xx);
        yy = yy < 0 ? 0 : (yy >= m.height ? m.height - 1 : yy);
        return m.picture + (static_cast<size_t>(yy) * static_cast<size_t>(w) + static_cast<size_t>(xx)) * 3;
    };
    const unsigned short* c = px(x, y);
    const int cross[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    switch (m.type) {
    case 0: {
        const int sc = c[0] + c[1] + c[2];
        float s = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const unsigned short* n = px(x + dx, y + dy);
                // The factors turn a difference of channel sums, up to 196605, into 0..1. The cube
                // favours strong edges: eight neighbours at d = 0.25 give sqrt(0.015625) = 0.125,
                // at d = 0.5 they give 0.354.
                const float d = static_cast<float>(std::abs(n[0] + n[1] + n[2] - sc)) * k16 * 0.33333f;
                s += d * d * d;
            }
        return std::sqrt(0.125f * s);
    }
    case 1:
    case 2: {
        float s = 0.0f;
        // Four neighbours times three channels make the divisor 12. A single difference of 0.1
        // gives sqrt(0.01 / 12) = 0.029 in type 1 and 0.1 / 12 = 0.008 in type 2.
        for (const auto& o : cross) {
            const unsigned short* n = px(x + o[0], y + o[1]);
            for (int ch = 0; ch < 3; ++ch) {
                const float d = static_cast<float>(n[ch] - c[ch]) * k16;
                s += m.type == 1 ? d * d : MP_fabs(d);
            }
        }
        return m.type == 1 ? std::sqrt(s / 12.0f) : s / 12.0f;
    }
    default: {
        // Mean absolute deviation of five levels from their integer mean. Levels 100, 110, 90,
        // 100, 100 have the mean 100 and s = 20, hence 4 / 65535.
        int L[5];
        L[0] = MP_HDRLevel(c, m.lr, m.lg, m.lb);
        for (int k = 0; k < 4; ++k)
            L[k + 1] = MP_HDRLevel(px(x + cross[k][0], y + cross[k][1]), m.lr, m.lg, m.lb);
        const int m0 = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
        int s = 0;
        for (int l : L)
            s += std::abs(l - m0);
        return static_cast<float>(s) * k16 / 5.0f;
    }
    }
}

// Fills the cells of a row in two sweeps, because the block sum at x needs the values to its right
// to be there already. A stripe may read picture rows of its neighbours but writes its own cells.
void measureRows(const MeasureVars& m, int first, int end)
{
    const int S = FOCUS_SUM_ELEMENTS;
    for (int y = first; y < end; ++y) {
        float* row = m.cells + 2 * static_cast<size_t>(y) * static_cast<size_t>(m.width);
        for (int x = 0; x < m.width; ++x)
            row[2 * x] = measureAt(m, x, y);
        // For width 100 and S = 16 the last sum starts at column 82. The odd cells after it keep
        // whatever the buffer held, and a row shorter than S + 2 gets no sums; segmentSum then
        // adds single values.
        for (int x = 0; x <= m.width - S - 2; ++x) {
            float s = 0.0f;
            for (int k = 0; k < S; ++k)
                s += row[2 * (x + k)];
            row[2 * x + 1] = s;
        }
    }
}

struct FocusSetup
{
    MP_HDRVars hdr;
    // Threshold after the resolution correction, taken from the full picture size and shared by
    // the pyramid levels.
    float threshold;
};

// On false, result holds the code to return and f must not be used. params is read after
// MP_HDROpen has succeeded.
bool openFocus(FocusSetup& f, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
               MP_Params* params, float c, float e, int& result)
{
    if (!MP_HDROpen(f.hdr, width, height, source, dest, params, 16384.0f, result))
        return false;
    (void)CalcFocusScaling(params->p[1][0] * 9.0f + 1.0f, params->p[0][0], f.hdr.width, f.hdr.height);
    f.threshold = CalcThresholdByResolution(f.hdr.width, f.hdr.height, c, e);
    return true;
}

// Radius and reach are copied unscaled, so on a half-size level a radius of 10 spans 20 rows of
// the full picture. This is how the smaller pyramid levels judge sharpness over a wider area.
MP_FocusVars focusVars(const FocusSetup& f, int width, int height, const float* cells, unsigned short* weights)
{
    MP_FocusVars v{};
    v.width = width;
    v.height = height;
    v.radius = f.hdr.walk.radius;
    v.reach = f.hdr.walk.reach;
    v.gain = f.hdr.weight;
    v.threshold = f.threshold;
    v.cells = cells;
    // This is the full-size source whatever width and height say, so a task that reads v.picture
    // needs the full size; the incremental task does not read it.
    v.picture = f.hdr.source;
    v.weights = weights;
    v.params = f.hdr.params;
    return v;
}

// The record carries the address of v, so v must stay alive until the pass returns.
int runWeightRows(MP_FocusVars& v, TaskFunc task)
{
    TaskFuncParams record{};
    record.variables = &v;
    return MP_FrameMainPass(task, record, v.height, 0, MP_FramePass::Cancellable);
}

// Measure cells and window weights of one level (width x height) into
// `weights`; cancellable (the caller owns `weights` until it commits).
int focusLevel(const FocusSetup& f, int type, const unsigned short* picture, int width, int height, float* cells,
               unsigned short* weights)
{
    MeasureVars m{width, height, type, f.hdr.lr, f.hdr.lg, f.hdr.lb, picture, cells};
    auto measure = [&](int first, int end) { measureRows(m, first, end); };
    // The windows reach into rows of other stripes, so the cells of all rows must be finished
    // before the weights start.
    if (int r = MP_HDRPlanePass(measure, height); r != MP_SUCCESS)
        return r;
    MP_FocusVars v = focusVars(f, width, height, cells, weights);
    return runWeightRows(v, MP_Task_focuscalcweightsincremental);
}

// Callers evaluate this before openFocus runs, hence the null test on params. Type 0 with p[3][0]
// = 1 gives 0.5 * 0.14 = 0.07 before the resolution correction.
float typeThreshold(const MP_Params* params, int type)
{
    return 0.5f * kTypeFactor[type < 0 ? 0 : (type > 3 ? 3 : type)] * (params ? params->p[3][0] : 0.0f);
}

// lin and lum: the luminance plane and a direct sum of it over the window.
template <class Measure>
int runLuminanceKernel(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                       MP_Params* params, float c, float e, Measure&& measure)
{
    // Measure supplies operator() for the sum over one span and finish() for turning the total,
    // the pixel count and the centre level into a mean. The window walk and the weighting are
    // common to both kernels.
    FocusSetup f{};
    if (int r = MP_SUCCESS; !openFocus(f, width, height, source, dest, params, c, e, r))
        return r;
    const MP_HDRVars& v = f.hdr;
    auto* lum = static_cast<unsigned short*>(
        MP_UpdateBuffer(MP_FrameBufferBytes(static_cast<size_t>(v.width), static_cast<size_t>(v.height), 2)));
    if (!lum)
        return MP_OUTOFMEMORY;
    auto plane = [&](int first, int end) {
        for (size_t p = static_cast<size_t>(first) * v.width; p < static_cast<size_t>(end) * v.width; ++p)
            lum[p] = static_cast<unsigned short>(MP_HDRLevel(v.source + p * 3, v.lr, v.lg, v.lb));
    };
    if (int r = MP_HDRPlanePass(plane, v.height); r != MP_SUCCESS)
        return r;
    auto rows = [&](int first, int end) {
        MP_HDRPointRows(v, first, end, [&](size_t pixel, const unsigned short*) {
            const int x = static_cast<int>(pixel % static_cast<size_t>(v.width));
            const int y = static_cast<int>(pixel / static_cast<size_t>(v.width));
            const int L = lum[pixel];
            int64_t total = 0;
            int count = 0;
            // Span ends are inclusive. A signed 32-bit total could overflow beyond 32768 pixels of
            // full level, hence int64_t.
            MP_HDRForEachSpan(v, x, y, 1, [&](size_t base, int x0, int x1, int) {
                total += measure(lum + base, x0, x1, L);
                count += x1 - x0 + 1;
            });
            return focusWeight(measure.finish(total, count, L), v.weight, f.threshold);
        });
    };
    return MP_HDRWeightPass(rows, v.height);
}

// Distance of the centre from the window mean. Differences of opposite sign cancel, so levels 900,
// 1000, 1100 around L = 1000 give 0 and an even gradient counts as unsharp.
struct LinMeasure
{
    int64_t operator()(const unsigned short* row, int x0, int x1, int) const
    {
        int64_t s = 0;
        for (int c = x0; c <= x1; ++c)
            s += row[c];
        return s;
    }
    float finish(int64_t sum, int n, int L) const
    {
        // The difference is formed in integers, so nearly equal large sums lose no digits before
        // the conversion to float.
        return MP_fabs(static_cast<float>(static_cast<int64_t>(L) * n - sum)) * k16 / static_cast<float>(n);
    }
};

// Mean absolute difference to the centre, where nothing cancels: 900, 1000, 1100 around L = 1000
// give 200 / 3, about 66.7 levels.
struct LumMeasure
{
    int64_t operator()(const unsigned short* row, int x0, int x1, int L) const
    {
        int64_t s = 0;
        for (int c = x0; c <= x1; ++c)
            s += std::abs(L - row[c]);
        return s;
    }
    float finish(int64_t sum, int n, int) const { return k16 * static_cast<float>(sum) / static_cast<float>(n); }
};

} // namespace

extern "C" {

// With a constant 1 the pyramid starts at full size and its levels run at 1, 1/2 and 1/4.
float CalcFocusScaling(float, float, int, int)
{
    return 1.0f;
}

// Longer blocks for larger radii: radius 50 with exponent 1 gives 16.5, cut to 16.
void SetFocusSumElements(int radius)
{
    const float e = MP_UI_GetKernelExponent();
    const float n = static_cast<float>(radius) * 0.33f / e;
    // The negated test also sends NaN to 4, and the cap keeps an infinite n out of the int
    // conversion. A length of at least 4 guarantees that the block loop in segmentSum moves
    // forward.
    FOCUS_SUM_ELEMENTS = !(n >= 4.0f) ? 4 : (n > 1.0e6f ? 1000000 : static_cast<int>(n));
}

float CalcThresholdByResolution(int width, int height, float c, float e)
{
    const float M = static_cast<float>(width) * static_cast<float>(height) / 1000000.0f;
    return M > 1.0f ? c / powf(M, e) : c;
}

void MP_Task_focuscalcweightsincremental(TaskFuncParams t)
{
    incrementalRows(*static_cast<const MP_FocusVars*>(t.variables), t.y_start, t.y_end);
}

// Gives the same means as the incremental task up to float rounding, but visits each value of the
// window for each pixel.
void MP_Task_focuscalcweights(TaskFuncParams t)
{
    const MP_FocusVars& v = *static_cast<const MP_FocusVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < v.width; ++x)
            v.weights[static_cast<size_t>(y) * v.width + x] = focusWeight(plainMean(v, x, y), v.gain, v.threshold);
}

void MP_Task_focuscalcweights_lumweight(TaskFuncParams t)
{
    const MP_FocusVars& v = *static_cast<const MP_FocusVars*>(t.variables);
    const MP_Params* p = v.params;
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = static_cast<size_t>(y) * v.width + x;
            const unsigned short* c = v.picture + i * 3;
            // Dark pixels gain weight.
            const float lum = (c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb) * k16 + 0.001f;
            // The 0.001 in lum bounds the division: a black pixel has its mean multiplied by 1000
            // instead of divided by zero. The threshold applies to the raised mean.
            v.weights[i] = focusWeight(plainMean(v, x, y) / lum, v.gain, v.threshold);
        }
}

// The exponent 0 makes the divisor 1, so this threshold does not change with the picture size.
int MP_calcPixelHDRfocusstacklin(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return runLuminanceKernel(width, height, source, dest, params, 0.13f * (params ? params->p[3][0] : 0.0f), 0.0f,
                              LinMeasure{});
}

int MP_calcPixelHDRfocusstacklum(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                 unsigned, unsigned, MP_Params* params)
{
    return runLuminanceKernel(width, height, source, dest, params, 0.29f * (params ? params->p[3][0] : 0.0f), 0.01f,
                              LumMeasure{});
}

int MP_calcPixelHDRfocusstack_selector(int type, unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* dest, unsigned, unsigned, MP_Params* params)
{
    FocusSetup f{};
    if (int r = MP_SUCCESS; !openFocus(f, width, height, source, dest, params, typeThreshold(params, type), 0.08f, r))
        return r;
    SetFocusSumElements(f.hdr.walk.radius);
    auto* cells = static_cast<float*>(MP_UpdateBuffer(
        MP_FrameBufferBytes(static_cast<size_t>(f.hdr.width), static_cast<size_t>(f.hdr.height), 16)));
    if (!cells)
        return MP_OUTOFMEMORY;
    MeasureVars m{f.hdr.width, f.hdr.height, type, f.hdr.lr, f.hdr.lg, f.hdr.lb, source, cells};
    auto measure = [&](int first, int end) { measureRows(m, first, end); };
    if (int r = MP_HDRPlanePass(measure, f.hdr.height); r != MP_SUCCESS)
        return r;
    MP_FocusVars v = focusVars(f, f.hdr.width, f.hdr.height, cells, dest);
    TaskFuncParams record{};
    record.variables = &v;
    // The weights go straight into dest, hence Committed where focusLevel, writing to scratch
    // memory, uses Cancellable.
    return MP_FrameMainPass(MP_Task_focuscalcweightsincremental, record, v.height, 0, MP_FramePass::Committed);
}

// Runs the measure and weight passes at three sizes, brings each level's weights back to full size
// and stores their mean. Intermediate results stay in scratch buffers until the levels are
// complete.
int MP_calcPixelHDRfocusstackpyramid_selector(int type, unsigned width, unsigned height, unsigned short* source,
                                              unsigned short* dest, unsigned, unsigned, MP_Params* params)
{
    FocusSetup f{};
    if (int r = MP_SUCCESS; !openFocus(f, width, height, source, dest, params, typeThreshold(params, type), 0.08f, r))
        return r;
    SetFocusSumElements(f.hdr.walk.radius);
    const int w = f.hdr.width;
    const int h = f.hdr.height;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Sized for the full level; the smaller levels reuse its front part.
    auto* cells = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 1, 8)));
    // A reduced picture (6 bytes per pixel) with its weights (2), and the
    // full-size weights of each level, summed into 32 bits.
    auto* work = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 4, sizeof(unsigned short))));
    auto* level = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
    // Three weights of 65535 add up to 196605, too much for 16 bits.
    auto* sum = static_cast<uint32_t*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(uint32_t))));
    // The steps below test r, so a failed allocation falls through to the frees, where null
    // pointers are harmless.
    int r = cells && work && level && sum ? MP_SUCCESS : MP_OUTOFMEMORY;
    if (r == MP_SUCCESS)
        std::memset(sum, 0, pixels * sizeof(uint32_t));
    float scale = CalcFocusScaling(params->p[1][0] * 9.0f + 1.0f, params->p[0][0], w, h);
    constexpr int kLevels = 3;
    for (int l = 0; l < kLevels && r == MP_SUCCESS; ++l, scale *= 0.5f) {
        // Pictures under 4 pixels on a side keep at least one pixel per level.
        const int sw = std::max(1, static_cast<int>(scale * static_cast<float>(w)));
        const int sh = std::max(1, static_cast<int>(scale * static_cast<float>(h)));
        // A level of the source's own size needs no zoom in either direction.
        if (sw == w && sh == h) {
            r = focusLevel(f, type, source, w, h, cells, level);
        } else {
            unsigned short* small = work;
            // The weights follow the reduced picture in the same block; together they take sw * sh
            // * 4 samples, which work can hold even at full size.
            unsigned short* smallWeights = work + static_cast<size_t>(sw) * static_cast<size_t>(sh) * 3;
            r = MP_MT_zoomPreviewPicture(source, small, static_cast<float>(sw), static_cast<float>(sh),
                                         static_cast<float>(sw), static_cast<float>(w), static_cast<float>(h), 0.0f,
                                         0.0f, static_cast<float>(w), static_cast<float>(h));
            if (r == MP_SUCCESS)
                r = focusLevel(f, type, small, sw, sh, cells, smallWeights);
            if (r == MP_SUCCESS)
                r = MP_MT_zoomWeightBufferInterpolate(smallWeights, level, static_cast<float>(w),
                                                      static_cast<float>(h), static_cast<float>(w),
                                                      static_cast<float>(sw), static_cast<float>(sh), 0.0f, 0.0f,
                                                      static_cast<float>(sw), static_cast<float>(sh));
        }
        if (r == MP_SUCCESS) {
            // Stripes cover separate rows, so adding to sum needs no lock.
            auto add = [&](int first, int end) {
                for (size_t i = static_cast<size_t>(first) * w; i < static_cast<size_t>(end) * w; ++i)
                    sum[i] += level[i];
            };
            r = MP_HDRPlanePass(add, h);
        }
    }
    if (r == MP_SUCCESS) {
        // The integer division drops the fraction: 300 + 200 + 101 = 601 gives 200. The largest
        // sum, 196605, gives 65535 and fits.
        auto divide = [&](int first, int end) {
            for (size_t i = static_cast<size_t>(first) * w; i < static_cast<size_t>(end) * w; ++i)
                dest[i] = static_cast<unsigned short>(sum[i] / kLevels);
        };
        // dest is filled here, after the last level has succeeded, so a level that fails or is
        // cancelled does not leave a partial result in it.
        r = MP_HDRWeightPass(divide, h);
    }
    // Reached on success and failure alike. cells comes from MP_UpdateBuffer and is not freed
    // here.
    std::free(sum);
    std::free(level);
    std::free(work);
    return r;
}

// Makes an entry point with the same signature as the lin and lum kernels by fixing the measure
// type.
#define FOCUS_SELECTOR(name, selector, type)                                                                         \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,        \
             unsigned dstBpp, MP_Params* params)                                                                     \
    {                                                                                                                \
        return selector(type, width, height, source, dest, srcBpp, dstBpp, params);                                  \
    }

// The type numbers must keep matching both the cases in measureAt and the order of kTypeFactor.
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackmce, MP_calcPixelHDRfocusstack_selector, 0)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackmse, MP_calcPixelHDRfocusstack_selector, 1)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackvar, MP_calcPixelHDRfocusstack_selector, 2)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackrgb, MP_calcPixelHDRfocusstack_selector, 3)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackpyramidmce, MP_calcPixelHDRfocusstackpyramid_selector, 0)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackpyramidmse, MP_calcPixelHDRfocusstackpyramid_selector, 1)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackpyramidvar, MP_calcPixelHDRfocusstackpyramid_selector, 2)
FOCUS_SELECTOR(MP_calcPixelHDRfocusstackpyramidrgb, MP_calcPixelHDRfocusstackpyramid_selector, 3)

} // extern "C"
