/*
 * Builds a brush tip that respects the edges of the picture under it, and lays that tip into
 * 16-bit masks. MP_UI_CalcSPBrush copies the picture around the centre into a window, blurs it,
 * measures edge strength, and then fills MP_SP_Brush by casting rays or by growing from the centre
 * before softening it. The mask functions read that tip afterwards, so it has to be built first.
 * Window, edge map, tables and tip are globals without a lock: one brush is built or applied at a
 * time, while stripes share the work inside several steps.
 */
#include "MP_calc_sp_brush.h"

#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

using MP_display::clampf;
using MP_display::truncToInt;

namespace {

constexpr int kSize = MP_SP_BRUSH_SIZE;
constexpr int kCentre = kSize / 2;
constexpr int64_t kPixels = int64_t(kSize) * kSize;

// The picture under the brush window (blurred), the edge strength under it
// (65,535 outside the disc) and the growth state of a grown tip.
unsigned short MP_SP_BrushPic[kPixels * 3];
unsigned short MP_SP_BrushLumBase[kPixels];
unsigned short MP_SP_BrushEdgeTable[65536];
unsigned char MP_SP_BrushDone[kPixels];
// The edge value the table was last built for; -1 at start, which no edge
// value takes, so the first brush builds it.
float MP_SP_BrushEdgeDetect = -1.0f;

enum : unsigned char
{
    kFree = 0,
    kOutside = 1,
    kReached = 2
};

// Every step of a brush must run whole: the tip is read right after.
int runRange(TaskFunc body, void* args, int first, int end)
{
    return MP_RunStripes(body, args, first, end, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
}

struct SBrushBuild
{
    const unsigned short* picture;
    int x, y, width, height;
    float g;
    int thr;
    int radius, edgeRadius, rays, op;
};

void MP_TaskPre_CalcSPBrush(TaskFuncParams p)
{
    const SBrushBuild& b = *static_cast<const SBrushBuild*>(p.variables);
    // The exponent falls from 1 to 0.75 as g rises, which lifts weak differences. With g = 1 an
    // index of 4096, a sixteenth of the range, gives about 8192, an eighth.
    const float e = 1.0f - 0.25f * b.g;
    for (int i = p.y_start; i < p.y_end; ++i) {
        const float v = std::pow(static_cast<float>(i) / 65535.0f, e) * b.g * 65535.0f;
        MP_SP_BrushEdgeTable[i] = static_cast<unsigned short>(std::min(truncToInt(v), 65535));
    }
}

void MP_TaskCopy_CalcSPBrush(TaskFuncParams p)
{
    const SBrushBuild& b = *static_cast<const SBrushBuild*>(p.variables);
    for (int r = p.y_start; r < p.y_end; ++r) {
        // Window cell kCentre matches the picture position (b.x, b.y). Beyond the picture the
        // border pixel repeats, so the blur and the edge measure see no artificial edge there.
        const int sy = std::clamp(b.y + r - kCentre, 0, b.height - 1);
        const unsigned short* src = b.picture + static_cast<int64_t>(sy) * b.width * 3;
        unsigned short* dst = MP_SP_BrushPic + static_cast<int64_t>(r) * kSize * 3;
        for (int c = 0; c < kSize; ++c) {
            const int sx = std::clamp(b.x + c - kCentre, 0, b.width - 1);
            std::memcpy(dst + c * 3, src + static_cast<int64_t>(sx) * 3, 3 * sizeof(unsigned short));
        }
    }
}

// The largest channel difference between (c, r) and its twelve neighbours
// within city-block distance 2.
inline unsigned short edgeStrength(int c, int r)
{
    static constexpr int kOffsets[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                            {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    const unsigned short* centre = MP_SP_BrushPic + (static_cast<int64_t>(r) * kSize + c) * 3;
    int best = 0;
    for (const auto& o : kOffsets) {
        const int nr = std::clamp(r + o[1], 0, kSize - 1), nc = std::clamp(c + o[0], 0, kSize - 1);
        const unsigned short* n = MP_SP_BrushPic + (static_cast<int64_t>(nr) * kSize + nc) * 3;
        for (int k = 0; k < 3; ++k)
            best = std::max(best, std::abs(centre[k] - n[k]));
    }
    return static_cast<unsigned short>(best);
}

void MP_TaskGradient_CalcSPBrush(TaskFuncParams p)
{
    const SBrushBuild& b = *static_cast<const SBrushBuild*>(p.variables);
    const int rg = b.edgeRadius;
    for (int r = p.y_start; r < p.y_end; ++r) {
        unsigned short* row = MP_SP_BrushLumBase + static_cast<int64_t>(r) * kSize;
        const int dr = std::abs(r - kCentre);
        if (dr > rg) {
            std::fill(row, row + kSize, 65535);
            continue;
        }
        // Half the chord of the disc in this row: radius 5 and row distance 3 give h = 4, thus the
        // eight columns from kCentre - 4 to kCentre + 3. At the full distance h is 0 and the row
        // holds 65535 throughout.
        const int h = truncToInt(std::sqrt(static_cast<float>(rg * rg - dr * dr)));
        for (int c = 0; c < kSize; ++c)
            row[c] = (c >= kCentre - h && c <= kCentre - 1 + h) ? edgeStrength(c, r) : 65535;
    }
}

// Rays of different stripes meet at the centre and wherever they cross;
// each stamp keeps the larger weight whatever the order.
inline void stampMax(int c, int r, unsigned short v)
{
    if (c < 0 || c >= kSize || r < 0 || r >= kSize)
        return;
    std::atomic_ref<unsigned short> cell(MP_SP_Brush[static_cast<int64_t>(r) * kSize + c]);
    unsigned short old = cell.load(std::memory_order_relaxed);
    // A failed exchange reloads old, so the loop ends as soon as the cell holds at least v.
    // Relaxed order is enough, because the cells are independent and the tip is read after the
    // stripes have finished.
    while (v > old && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

void MP_TaskRayCast_CalcSPBrush(TaskFuncParams p)
{
    const SBrushBuild& b = *static_cast<const SBrushBuild*>(p.variables);
    const float R = static_cast<float>(b.radius);
    for (int k = p.y_start; k < p.y_end; ++k) {
        const float a = 2.0f * (static_cast<float>(k) / static_cast<float>(b.rays) * 3.1415927f);
        // The ray's end is cut to whole pixels. For radius 1 and an angle of 60 degrees both parts
        // become 0; such a ray has no direction and stamps just the centre.
        float dx = -static_cast<float>(truncToInt(std::sin(a) * R));
        float dy = -static_cast<float>(truncToInt(std::cos(a) * R));
        const float len = std::sqrt(dx * dx + dy * dy);
        if (!(len > 0.0f)) {
            const unsigned short v = static_cast<unsigned short>((65535 * b.op) >> 14);
            stampMax(kCentre, kCentre, v);
            continue;
        }
        dx /= len;
        dy /= len;
        // The weight s runs from 65535 towards 0 over about len steps: a length of 100 gives a
        // step of 655, so without edges the fall is linear. Position and direction are 16.16 fixed
        // point, one pixel of path per step.
        const int step = truncToInt(65536.0f / len);
        const int sx = truncToInt(dx * 65536.0f), sy = truncToInt(dy * 65536.0f);
        int px = kCentre << 16, py = kCentre << 16;
        int s = 65535;
        for (;;) {
            const int c = px >> 16, r = py >> 16;
            if (c < 0 || c >= kSize || r < 0 || r >= kSize)
                break;
            // op is the opacity in 14 bits, so 16384 passes s unchanged and 8192 turns 65535 into
            // 32767. The plus-shaped stamp fills cells that lie between neighbouring rays.
            const unsigned short v = static_cast<unsigned short>((s * b.op) >> 14);
            stampMax(c, r - 1, v);
            stampMax(c - 1, r, v);
            stampMax(c, r, v);
            stampMax(c + 1, r, v);
            stampMax(c, r + 1, v);
            // The cell is stamped before its edge is charged, so an edge still receives the weight
            // of the arriving ray and the cells behind it get less. With thr = 65536 the
            // difference is never positive and edges have no effect.
            const int d = MP_SP_BrushLumBase[static_cast<int64_t>(r) * kSize + c] - b.thr;
            if (d > 0)
                s -= MP_SP_BrushEdgeTable[d];
            s -= step;
            if (s <= 0)
                break;
            px += sx;
            py += sy;
        }
    }
}

void growTip(const SBrushBuild& b, float opacity)
{
    const int64_t r2 = std::max<int64_t>(1, int64_t(b.radius) * b.radius);
    for (int r = 0; r < kSize; ++r) {
        const int64_t dr = r - kCentre;
        for (int c = 0; c < kSize; ++c) {
            const int64_t dc = c - kCentre;
            MP_SP_BrushDone[r * kSize + c] = dr * dr + dc * dc <= r2 ? kFree : kOutside;
        }
    }
    // The weight falls with the squared distance: for radius 10 and opacity 1, a cell 5 away gets
    // 75 / 100 of 65535, which is 49151.
    const float scale = opacity * 65535.0f / static_cast<float>(r2);
    MP_SP_Brush[kCentre * kSize + kCentre] = static_cast<unsigned short>(truncToInt(opacity * 65535.0f));
    MP_SP_BrushDone[kCentre * kSize + kCentre] = kReached;
    // The fronts grow as needed: an edge pattern can make a front far longer
    // than the rim of the disc.
    std::vector<uint32_t> front, next;
    try {
        front.reserve(8192);
        next.reserve(8192);
        front.push_back((kCentre << 16) | kCentre);
        for (int fronts = 0; !front.empty() && fronts < (1 << 20); ++fronts) {
            next.clear();
            for (const uint32_t pos : front) {
                const int c = static_cast<int>(pos >> 16), r = static_cast<int>(pos & 0xFFFF);
                static constexpr int kNeighbours[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
                for (const auto& o : kNeighbours) {
                    const int nc = c + o[0], nr = r + o[1];
                    if (nc < 0 || nc >= kSize || nr < 0 || nr >= kSize)
                        continue;
                    const int64_t i = static_cast<int64_t>(nr) * kSize + nc;
                    // A diagonal chain of strong cells is enough to stop the growth, since it
                    // spreads through the four direct neighbours. Blocked cells keep the 0 left by
                    // the clear.
                    if (MP_SP_BrushDone[i] != kFree || MP_SP_BrushLumBase[i] >= b.thr)
                        continue;
                    const int64_t dr = nr - kCentre, dc = nc - kCentre;
                    MP_SP_Brush[i] =
                        static_cast<unsigned short>(truncToInt(static_cast<float>(r2 - dr * dr - dc * dc) * scale));
                    // Marking on entry, not when the front is processed, lets a cell enter the
                    // fronts once and makes the growth end.
                    MP_SP_BrushDone[i] = kReached;
                    next.push_back(static_cast<uint32_t>((nc << 16) | nr));
                }
            }
            front.swap(next);
        }
    } catch (const std::bad_alloc&) {
        // The tip keeps what the growth reached.
    }
}

inline float unit(float v)
{
    return clampf(v, 0.0f, 1.0f);
}

} // namespace

extern "C" {

unsigned short MP_SP_Brush[MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE];

void MP_UI_ClearSPBrush(void)
{
    std::memset(MP_SP_Brush, 0, sizeof(MP_SP_Brush));
}

unsigned short* MP_UI_GetSPBrushPointer(void)
{
    return MP_SP_Brush;
}

float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    // 6000 x 4000 pixels count as full size; 3000 x 2000 is a quarter of that area and halves the
    // brush. Larger pictures do not enlarge it.
    const double share = static_cast<double>(width) * static_cast<double>(height) / 24000000.0;
    const float f = static_cast<float>(std::sqrt(std::max(share, 0.0)));
    return size * clampf(f, 0.0f, 1.0f);
}

void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short* picture, float size,
                       float opacity, float edge, float softness)
{
    if (!picture || width <= 0 || height <= 0)
        return;
    size = unit(size);
    opacity = unit(opacity);
    edge = unit(edge);
    softness = unit(softness);

    SBrushBuild b{};
    b.picture = picture;
    b.x = std::clamp(x, 0, width - 1);
    b.y = std::clamp(y, 0, height - 1);
    b.width = width;
    b.height = height;
    b.radius = std::max(1, truncToInt(size * 510.0f));
    const float e = edge < 0.001f ? 0.0f : edge;
    b.g = std::pow(e, 0.166f);
    // The small exponent above makes even low edge settings effective: 0.5 becomes about 0.89. The
    // threshold falls as g rises, from about 2021 at that setting to 20 at g = 1. With edge off it
    // is 65536, above what an edge value can reach, so no edge blocks or weakens the tip.
    b.thr = b.g < 0.001f ? 65536 : truncToInt((1.0f - b.g) * 16384.0f + (1.0f - 0.99f * b.g) * 2048.0f);
    if (b.g != MP_SP_BrushEdgeDetect) {
        MP_SP_BrushEdgeDetect = b.g;
        runRange(MP_TaskPre_CalcSPBrush, &b, 0, 65536);
    }
    runRange(MP_TaskCopy_CalcSPBrush, &b, 0, kSize);
    // Rows m to kSize - m - 1 are blurred in place at full width; radius 510 leaves out 4 rows at
    // either end, smaller brushes more. This must come before the edge step, which reads the
    // blurred window.
    const int m = std::min(kCentre, 514 - b.radius);
    if (b.radius > 2 && kSize - 2 * m > 0) {
        unsigned short* rows = MP_SP_BrushPic + static_cast<int64_t>(m) * kSize * 3;
        // Without its blur the window keeps its noise; the brush still works.
        MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, kSize, kSize - 2 * m, rows, rows, 6, 6);
    }
    b.edgeRadius = std::max(1, truncToInt(size * 509.0f));
    runRange(MP_TaskGradient_CalcSPBrush, &b, 0, kSize);

    // The clear matters to both builders: rays keep the larger weight per cell and growth writes
    // just the cells it reaches, so remains of the old tip would show through. Types other than 1
    // and 2 skip building, and the softening runs on the existing tip.
    if (type == 2) {
        MP_UI_ClearSPBrush();
        growTip(b, opacity);
    } else if (type == 1) {
        MP_UI_ClearSPBrush();
        b.rays = truncToInt(static_cast<float>(b.radius) * 6.2831855f);
        b.op = truncToInt(16384.0f * opacity);
        runRange(MP_TaskRayCast_CalcSPBrush, &b, 0, b.rays);
    }

    // The blur grows with both softness and radius: radius 510 with softness 0.25 gives 0.125 *
    // 51, cut to 6. Radii below 10 stay under 1 and get none.
    const int blur = truncToInt(std::pow(softness, 1.5f) * static_cast<float>(b.radius) * 0.1f);
    if (blur >= 2)
        MP_MT_BlurUnsignedShortBufferKernelSize(blur, 2, kSize, kSize, MP_SP_Brush, MP_SP_Brush, 2, 2);
    else if (blur == 1)
        MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, kSize, kSize, MP_SP_Brush, MP_SP_Brush, 2, 2);
}

} // extern "C"

// --- Laying the tip into a mask --------------------------------------------------

namespace {

// The brush rows and columns that fall on a width x height mask for a brush
// centred at (x, y); empty when none does.
struct SWindow
{
    int c0, c1, r0, r1;
    bool empty() const { return c1 <= c0 || r1 <= r0; }
};

SWindow brushWindow(int x, int y, int width, int height)
{
    // Far-off centres only need to stay far off; this keeps the sums below
    // inside the int range.
    x = std::clamp(x, -(1 << 24), 1 << 24);
    y = std::clamp(y, -(1 << 24), 1 << 24);
    SWindow w;
    // Brush column c falls on mask column x + c - kCentre. For x = 10 the first usable column is
    // kCentre - 10, which is mask column 0; the upper bounds are exclusive.
    w.c0 = std::max(0, kCentre - x);
    w.c1 = std::min(kSize, width - x + kCentre);
    w.r0 = std::max(0, kCentre - y);
    w.r1 = std::min(kSize, height - y + kCentre);
    return w;
}

struct SApply
{
    unsigned short* mask;
    const unsigned short* snapshot;
    int x, y, width, height;
    SWindow win;
    int target, direction, radius;
};

inline int64_t maskIndex(const SApply& a, int c, int r)
{
    return static_cast<int64_t>(a.y + r - kCentre) * a.width + (a.x + c - kCentre);
}

void MP_Task_ClrSPBrushToMask(TaskFuncParams p)
{
    const SApply& a = *static_cast<const SApply*>(p.variables);
    for (int r = p.y_start; r < p.y_end; ++r) {
        const unsigned short* tip = MP_SP_Brush + static_cast<int64_t>(r) * kSize;
        for (int c = a.win.c0; c < a.win.c1; ++c) {
            // Weights run to 8191 of 16384, so one pass goes at most half way to the target. Under
            // a full tip a mask value of 0 aimed at 65535 becomes 32763, then 49146 in the second
            // pass.
            const int w = tip[c] >> 3;
            unsigned short& m = a.mask[maskIndex(a, c, r)];
            // Direction 1 raises values below the target and -1 lowers values above it, so
            // repeated strokes approach the target without passing it.
            if (a.direction == 1 ? m < a.target : m > a.target)
                m = static_cast<unsigned short>(((16384 - w) * m + a.target * w) >> 14);
        }
    }
}

void MP_Task_BlurSPBrushToMask(TaskFuncParams p)
{
    const SApply& a = *static_cast<const SApply*>(p.variables);
    for (int r = p.y_start; r < p.y_end; ++r) {
        const unsigned short* tip = MP_SP_Brush + static_cast<int64_t>(r) * kSize;
        const int my = a.y + r - kCentre;
        const int y0 = std::max(my - a.radius, 0), y1 = std::min(my + a.radius, a.height - 1);
        for (int c = a.win.c0; c < a.win.c1; ++c) {
            const int w = tip[c] >> 3;
            if (w <= 0)
                continue;
            const int mx = a.x + c - kCentre;
            const int x0 = std::max(mx - a.radius, 0), x1 = std::min(mx + a.radius, a.width - 1);
            int64_t sum = 0;
            for (int yy = y0; yy <= y1; ++yy) {
                const unsigned short* row = a.snapshot + static_cast<int64_t>(yy) * a.width;
                for (int xx = x0; xx <= x1; ++xx)
                    sum += row[xx];
            }
            // The box is cut at the mask border and the sum divided by the cells really covered,
            // so borders do not darken: radius 4 uses 81 cells inside and 25 in a corner.
            const int mean = static_cast<int>(sum / (static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1)));
            unsigned short& m = a.mask[static_cast<int64_t>(my) * a.width + mx];
            m = static_cast<unsigned short>((mean * w + (16384 - w) * m) >> 14);
        }
    }
}

int clampLevel(int level)
{
    return std::clamp(level, 0, 65535);
}

} // namespace

extern "C" {

void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction)
{
    if (!mask || width <= 0 || height <= 0 || (direction != 1 && direction != -1))
        return;
    SApply a{};
    a.mask = mask;
    a.win = brushWindow(x, y, width, height);
    if (a.win.empty())
        return;
    a.x = x;
    a.y = y;
    a.width = width;
    a.height = height;
    a.target = target;
    a.direction = direction;
    // Two passes, each waiting for the other: a pass sees the whole result
    // of the one before.
    for (int pass = 0; pass < 2; ++pass)
        runRange(MP_Task_ClrSPBrushToMask, &a, a.win.r0, a.win.r1);
}

void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 65535, 1);
}

void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, int level)
{
    // The clamp has to come before the cast, which would otherwise wrap 70000 to 4464.
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, static_cast<unsigned short>(clampLevel(level)), 1);
}

void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, 0, -1);
}

void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, int level)
{
    MP_UI_ClrSPBrushToMask(x, y, width, height, mask, static_cast<unsigned short>(clampLevel(level)), -1);
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const int64_t pixels = static_cast<int64_t>(width) * height;
    return pixels < 8000000 ? 4 : (pixels < 33000000 ? 5 : 6);
}

void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask)
{
    if (!mask || width <= 0 || height <= 0)
        return;
    auto* snapshot =
        static_cast<unsigned short*>(MP_UpdateBuffer(static_cast<size_t>(width) * static_cast<size_t>(height) * 2));
    if (!snapshot)
        return;
    SApply a{};
    a.win = brushWindow(x, y, width, height);
    if (a.win.empty())
        return;
    a.mask = mask;
    a.snapshot = snapshot;
    a.x = x;
    a.y = y;
    a.width = width;
    a.height = height;
    a.radius = MP_CalcBlurBrushSizeFromImageSize(width, height);
    // Every mean reads the mask as it was before this blur.
    const int64_t cx = std::clamp<int64_t>(x, -(1 << 24), 1 << 24), cy = std::clamp<int64_t>(y, -(1 << 24), 1 << 24);
    // Copies just the brush square widened by the blur radius, cut to the mask, which covers the
    // cells a mean can read. The rest of the snapshot is not filled, so a wider radius in the task
    // needs a wider copy here.
    const int64_t sx0 = std::clamp<int64_t>(cx - kCentre - a.radius, 0, width);
    const int64_t sx1 = std::clamp<int64_t>(cx + kCentre + a.radius, 0, width);
    const int64_t sy0 = std::clamp<int64_t>(cy - kCentre - a.radius, 0, height);
    const int64_t sy1 = std::clamp<int64_t>(cy + kCentre + a.radius, 0, height);
    for (int64_t r = sy0; r < sy1; ++r)
        std::memcpy(snapshot + r * width + sx0, mask + r * width + sx0, static_cast<size_t>(sx1 - sx0) * 2);
    runRange(MP_Task_BlurSPBrushToMask, &a, a.win.r0, a.win.r1);
}

} // extern "C"
