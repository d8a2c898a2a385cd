/*
 * Copies round patches from one picture to another with a soft edge, searches for the place whose
 * surroundings fit a given patch best, and turns a picture into a map of its local variation. The
 * search compares points near the rim of the stencil with the same points around each candidate
 * centre, on a copy that may be reduced. Its tasks share the input, write one result slot each and
 * are merged after C_WaitTasks. It reads MP_stencil_rgb, so MP_StencilSetupTables has to run
 * first. The variation map passes through a luminance plane and the shared MP_temp_table, one
 * completed pass after the other.
 */
#include "MP_calc_stencil.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_sp.h"
#include "MP_calccl_points.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_tasks.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using MP_display::clampf;
using MP_display::truncToInt;

namespace {

// A radius from a stencil record: a fraction of the shorter side, 0..1.
inline float stencilRadius(float r)
{
    return clampf(r, 0.0f, 1.0f);
}

// NaN fails both comparisons and so counts as outside, as do the negative coordinates that a
// failed search writes.
inline bool inUnit(float v)
{
    return v >= 0.0f && v <= 1.0f;
}

// The offset counts unsigned shorts, three per pixel, and is formed in 64 bits so that large
// pictures do not overflow an int.
inline unsigned short* pixel(unsigned short* p, int width, int x, int y)
{
    return p + (static_cast<int64_t>(y) * width + x) * 3;
}

inline const unsigned short* pixel(const unsigned short* p, int width, int x, int y)
{
    return p + (static_cast<int64_t>(y) * width + x) * 3;
}

} // namespace

// Sets the mask to 1 inside a disc and never clears anything, so repeated calls add up to the
// union of their discs. The caller has to zero the mask first.
extern "C" int MP_StencilSetForbidden(int width, int height, unsigned char* mask, float x, float y, float radius)
{
    if (!mask)
        return MP_ZEROPOINTER;
    const int cx = truncToInt(static_cast<float>(width) * x), cy = truncToInt(static_cast<float>(height) * y);
    // The limit is 4 and not 1 because the search passes the sum of two radii and a margin.
    const float r = static_cast<float>(std::min(width, height)) * clampf(radius, 0.0f, 4.0f);
    // With radius 0 the loops visit the centre alone, and the tiny positive square lets 0 < r2
    // hold, so that one pixel is still marked.
    const float r2 = r > 0.0f ? r * r : 0.000001f;
    const int R = truncToInt(r);
    for (int dy = -R; dy <= R; ++dy) {
        const int py = cy + dy;
        if (py < 0 || py >= height)
            continue;
        for (int dx = -R; dx <= R; ++dx) {
            const int px = cx + dx;
            if (px < 0 || px >= width)
                continue;
            // The comparison is strict, so the rim itself stays out: with r = 2 the offset (1, 1)
            // passes as 1 < 3, while (2, 0) fails as 4 < 4.
            if (static_cast<float>(dx * dx) < r2 - static_cast<float>(dy * dy))
                mask[static_cast<int64_t>(py) * width + px] = 1;
        }
    }
    return MP_SUCCESS;
}

// Blends a disc of source around the copy position into target around the stencil position. Both
// pictures have the same size, and the positions are fractions of it.
extern "C" int MP_UI_StencilCopy(int width, int height, unsigned short* target, const unsigned short* source,
                                 float stencilX, float stencilY, float radius, float copyX, float copyY)
{
    if (!target || !source)
        return MP_ZEROPOINTER;
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const int sx = truncToInt(fw * stencilX), sy = truncToInt(fh * stencilY);
    const int cx = truncToInt(fw * copyX), cy = truncToInt(fh * copyY);
    const float r = static_cast<float>(std::min(width, height)) * stencilRadius(radius);
    const int R = truncToInt(r);
    float r2 = 0.000001f, q = 999999.875f; // radius 0: the centre pixel alone, at full weight
    if (r > 0.0f) {
        r2 = r * r;
        q = (1.0f / r) * (1.0f / r);
    }
    for (int dy = -R; dy <= R; ++dy) {
        const int ty = sy + dy, fy = cy + dy;
        // A pixel is left out when either its target or its source position falls outside; the
        // rest of the disc is still copied.
        if (ty < 0 || ty >= height || fy < 0 || fy >= height)
            continue;
        for (int dx = -R; dx <= R; ++dx) {
            const int tx = sx + dx, fx = cx + dx;
            if (tx < 0 || tx >= width || fx < 0 || fx >= width)
                continue;
            const float d2 = static_cast<float>(dx * dx + dy * dy);
            if (!(d2 < r2))
                continue;
            const float e = d2 * q;
            // The weight in 4096ths is 1 - (d / r)^4, nearly flat in the middle and steep at the
            // rim: at half the radius e = 0.25 and a = 3840, at nine tenths e = 0.81 and a = 1408.
            const int a = truncToInt((1.0f - e * e) * 4096.0f);
            unsigned short* t = pixel(target, width, tx, ty);
            const unsigned short* s = pixel(source, width, fx, fy);
            // The two weights add up to 4096, so the sum is at most 65535 * 4096 = 268,431,360,
            // which fits an int, and the result stays within 16 bits.
            for (int c = 0; c < 3; ++c)
                t[c] = static_cast<unsigned short>((t[c] * (4096 - a) + s[c] * a) >> 12);
        }
    }
    return MP_SUCCESS;
}

extern "C" void MP_UI_StencilCopyAll(int count, const float* stencilX, const float* stencilY, const float* radius,
                                     const float* copyX, const float* copyY, int width, int height,
                                     unsigned short* target, const unsigned short* source)
{
    if (!stencilX || !stencilY || !radius || !copyX || !copyY || count <= 0)
        return;
    count = std::min(count, MP_STENCIL_MAX);
    // The stencils are applied in array order, so where two overlap the later one is blended over
    // the earlier. One with a position outside 0..1 is skipped without stopping the others.
    for (int k = 0; k < count; ++k) {
        if (!inUnit(stencilX[k]) || !inUnit(stencilY[k]) || !inUnit(copyX[k]) || !inUnit(copyY[k]))
            continue;
        MP_UI_StencilCopy(width, height, target, source, stencilX[k], stencilY[k], radius[k], copyX[k], copyY[k]);
    }
}

// --- Best-match search -------------------------------------------------------

namespace {

constexpr int kRayPoints = 5;
// Length of the result array as well as the limit on tasks, since each task writes the slot of its
// own index.
constexpr int kMaxSearchTasks = 32;

// One spoke of the comparison ring. The element offsets are worked out for one picture width and
// serve both the stencil and each candidate, because both lie in the same search picture.
struct SRay
{
    int column, row;          // outer point, offset from the centre
    int64_t inner[kRayPoints]; // element offsets of the points from the outer one (inner[0] = 0)
};

// Best candidate of one task. The error is a plain sum over the pairs and has to go through
// meanError before it is compared with that of another task.
struct SSearchResult
{
    bool found = false;
    int x = -1, y = -1;
    float error = 0.0f; // raw error of the accepted candidate
    int pairs = 0;
};

// Shared by all search tasks, which read everything but their own result slot. The two buffers
// belong to MP_MT_StencilFindBestMatch and must outlive the tasks.
struct SSearch
{
    const unsigned short* picture; // the search picture, w x h
    const unsigned char* forbidden;
    int w, h;
    int height;     // full-size rows the tasks walk
    float stencilX, stencilY, radius;
    SSearchResult results[kMaxSearchTasks];
};

inline int colourCell(const unsigned short* p)
{
    // The top five bits of each channel pick one of 32 cells: 40000, 20000, 0 becomes 19, 9, 0 and
    // index 19 * 1024 + 9 * 32 = 19744. The fixed factors must agree with MP_STENCIL_CELLS.
    return MP_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

// Adds the plain channel differences to those of the brightness-free colours, where 256 lifts the
// 0..255 table components to the 16-bit scale. Two greys of different brightness thus differ
// almost only in the first part, while a change of hue counts in both.
inline int pairError(const unsigned short* a, const unsigned short* b)
{
    const int ca = colourCell(a), cb = colourCell(b);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) +
           256 * (std::abs(((ca >> 16) & 0xFF) - ((cb >> 16) & 0xFF)) +
                  std::abs(((ca >> 8) & 0xFF) - ((cb >> 8) & 0xFF)) + std::abs((ca & 0xFF) - (cb & 0xFF)));
}

// Scans every row but only the columns t, t + n, t + 2n and so on, so the tasks split the picture
// without overlap and need no lock. Each one keeps its own bound.
void MP_task_StencilFindBestMatch(TaskFuncParams p)
{
    SSearch& s = *static_cast<SSearch*>(p.variables);
    SSearchResult& out = s.results[p.thread_index];
    const int n = p.thread_count, t = p.thread_index;
    const int w = s.w, h = s.h;
    const float rf = static_cast<float>(std::min(w, h)) * s.radius;
    const int R = truncToInt(rf);
    // A quarter of the ring's circumference, which puts the rays about four pixels apart: a radius
    // of 40 pixels gives 62.8 and so 62 rays. The lower limit of 1 leaves one ray at radius 0.
    const float mf = std::max(1.0f, rf * 1.5707964f);
    const int m = truncToInt(mf);
    std::vector<SRay> rays;
    try {
        rays.resize(static_cast<size_t>(m));
    } catch (const std::bad_alloc&) {
        return; // reports no point
    }
    for (int i = 0; i < m; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / mf;
        const float sn = std::sin(angle), cs = std::cos(angle);
        int col[kRayPoints], row[kRayPoints];
        for (int k = 0; k < kRayPoints; ++k) {
            // The five points run from the rim inwards to three quarters of the radius: for 40
            // pixels they lie at 40, 37.5, 35, 32.5 and 30.
            const float d = rf * (1.0f - static_cast<float>(k) / 16.0f);
            col[k] = truncToInt(sn * d);
            row[k] = truncToInt(cs * d);
        }
        rays[i].column = col[0];
        rays[i].row = row[0];
        for (int k = 0; k < kRayPoints; ++k)
            rays[i].inner[k] = ((col[k] - col[0]) + static_cast<int64_t>(row[k] - row[0]) * w) * 3;
    }
    const int tx = truncToInt(s.stencilX * static_cast<float>(w)), ty = truncToInt(s.stencilY * static_cast<float>(h));
    // With no ray left out this start value equals a mean error of 1 in the scale of meanError; a
    // candidate at or above it is not accepted.
    float bound = mf * 5.0f * 3.0f * 65535.0f;
    auto insideSearch = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
    for (int y = std::max(p.y_start, R); y < p.y_end && y + R < h; ++y) {
        for (int x = t; x < w; x += n) {
            // The whole ring of a candidate has to fit into the picture, and its centre must not
            // be marked as forbidden.
            if (x - R < 0 || x + R >= w || s.forbidden[static_cast<int64_t>(y) * w + x])
                continue;
            float e = 0.0f;
            int pairs = 0;
            bool dropped = false;
            for (const SRay& ray : rays) {
                const int ax = tx + ray.column, ay = ty + ray.row, bx = x + ray.column, by = y + ray.row;
                // Candidates keep R pixels from the borders, so only the stencil's own ring can
                // reach outside. The same rays therefore drop out for each candidate, and the raw
                // sums stay comparable within a task.
                if (!insideSearch(ax, ay) || !insideSearch(bx, by))
                    continue;
                const unsigned short* pa = pixel(s.picture, w, ax, ay);
                const unsigned short* pb = pixel(s.picture, w, bx, by);
                int sum = 0;
                for (int k = 0; k < kRayPoints; ++k)
                    sum += pairError(pa + ray.inner[k], pb + ray.inner[k]);
                e += static_cast<float>(sum);
                pairs += kRayPoints;
                // Errors are never negative, so a sum that has reached the bound cannot win any
                // more. Equality also drops the candidate, which keeps the one met first.
                if (e >= bound) {
                    dropped = true;
                    break;
                }
            }
            if (dropped || !(e < bound))
                continue;
            bound = e;
            out.found = true;
            out.x = x;
            out.y = y;
            out.error = e;
            out.pairs = pairs;
        }
    }
}

// Scales the sum to one channel of one pair, with 65535 as 1: a sum of 6,094,755 over 310 pairs
// gives 0.1. The lower limit of 1 avoids a division by zero when no pair was compared.
float meanError(const SSearchResult& r)
{
    return r.error / 65535.0f / 3.0f / static_cast<float>(std::max(r.pairs, 1));
}

} // namespace

// Writes the best centre as fractions of the search picture's size and returns 0, or returns -3
// with negative coordinates when there is none. The early null and index checks leave the outputs
// untouched.
extern "C" int MP_MT_StencilFindBestMatch(int count, int index, const float* stencilX, const float* stencilY,
                                          const float* radius, int width, float reduction, int height,
                                          const unsigned short* picture, float* outX, float* outY)
{
    const double start = MP_UI_GetActualTime();
    if (!stencilX || !stencilY || !radius || !picture || !outX || !outY)
        return MP_ZEROPOINTER;
    // The entry must be one of the given stencils, and the record holds 200.
    if (count > MP_STENCIL_MAX || index < 0 || index >= count)
        return MP_ZEROPOINTER;
    float chosenError = 0.0f;
    // Exits from here on go through this helper, which prints the elapsed time. Reading
    // radius[index] needs the index check above to have passed.
    auto finish = [&](int result) {
        printf("%6.2f ms - MP_StencilFindBestMatch - r=%4.2f - ME: %8.6f\n", MP_UI_CalcTimeDifference(start),
               static_cast<double>(radius[index]), static_cast<double>(chosenError));
        return result;
    };
    if (!inUnit(stencilX[index]) || !inUnit(stencilY[index]) || width <= 0 || height <= 0) {
        *outX = *outY = -1.0f;
        return finish(-3);
    }
    float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const float red = clampf(reduction, 0.0f, 1.0f);
    if (red < 1.0f) {
        // The reduction applies to the area, from a quarter of the pixels at 0 to all of them at
        // 1. Both sides shrink by 1% per step, which keeps their ratio: 4000 x 3000 at reduction 0
        // takes 69 steps and ends at 1999 x 1499.
        const float area = static_cast<float>(width) * static_cast<float>(height) * (0.75f * red + 0.25f);
        while (fw * fh > area) {
            fw *= 0.99f;
            fh *= 0.99f;
        }
    }
    const int w = std::max(truncToInt(fw), 1), h = std::max(truncToInt(fh), 1);
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    auto* search = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    auto* forbidden = static_cast<unsigned char*>(MP_malloc(pixels));
    if (!search || !forbidden) {
        // Either pointer may be null here, which free accepts.
        std::free(search);
        std::free(forbidden);
        *outX = *outY = -1.0f;
        return finish(MP_OUTOFMEMORY);
    }
    int filled = MP_SUCCESS;
    if (red < 1.0f)
        filled = MP_MT_zoomPreviewPicture(picture, search, fw, fh, fw, static_cast<float>(width),
                                          static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                                          static_cast<float>(height));
    else
        std::memcpy(search, picture, pixels * 3 * sizeof(unsigned short));
    // MP_StencilSetForbidden only sets ones, so the mask has to start at zero.
    std::memset(forbidden, 0, pixels);
    const float own = stencilRadius(radius[index]);
    const float margin = 1.0f / static_cast<float>(std::min(width, height));
    // Keeps a candidate's disc clear of every stencil, its own included, by the sum of both radii
    // and one full-size pixel: with a shorter side of 1000, radii 0.05 and 0.03 give 0.081, or 81
    // pixels.
    for (int k = 0; k < count; ++k)
        MP_StencilSetForbidden(w, h, forbidden, stencilX[k], stencilY[k], stencilRadius(radius[k]) + own + margin);

    auto s = std::make_unique<SSearch>();
    s->picture = search;
    s->forbidden = forbidden;
    s->w = w;
    s->h = h;
    s->height = height;
    s->stencilX = stencilX[index];
    s->stencilY = stencilY[index];
    s->radius = own;
    // The upper limit keeps every thread index inside the result array.
    const int n = std::clamp(MP_UI_GetIdealThreadCount(), 1, kMaxSearchTasks);
    if (filled == MP_SUCCESS) {
        // Each task gets the full row range, because the work is divided by columns. The thread
        // count must equal the number of tasks added, or some columns would go unsearched.
        for (int t = 0; t < n; ++t) {
            TaskFuncParams p{};
            p.y_start = 0;
            p.y_end = std::min(height, h);
            p.thread_index = t;
            p.thread_count = n;
            p.variables = s.get();
            C_AddTask(MP_task_StencilFindBestMatch, p);
        }
        // The tasks use the search picture, the mask and the result slots, so nothing may be read
        // or freed before they are done.
        C_WaitTasks();
    }
    // A failed reduction or a cancel request leaves best null and so ends like a search without a
    // result, with -3.
    const bool cancelled = filled != MP_SUCCESS || MP_UI_GetIsCalculatingCancelRequest() != 0;
    // The smallest mean error wins; among equal errors the candidate met
    // first in the scan (top row first, then leftmost), so that the choice
    // does not depend on how the columns were dealt out to the tasks.
    const SSearchResult* best = nullptr;
    for (int t = 0; t < n && !cancelled; ++t) {
        const SSearchResult& r = s->results[t];
        if (!r.found)
            continue;
        if (!best || meanError(r) < meanError(*best) ||
            (meanError(r) == meanError(*best) && (r.y < best->y || (r.y == best->y && r.x < best->x))))
            best = &r;
    }
    std::free(search);
    std::free(forbidden);
    // These values are negative, so MP_UI_StencilCopyAll skips a stencil that carries them as its
    // copy position.
    if (!best) {
        *outX = -1.0f / static_cast<float>(w);
        *outY = -1.0f / static_cast<float>(h);
        return finish(-3);
    }
    chosenError = meanError(*best);
    *outX = static_cast<float>(best->x) / static_cast<float>(w);
    *outY = static_cast<float>(best->y) / static_cast<float>(h);
    return finish(0);
}

// --- Variation map -------------------------------------------------------------

namespace {

// Settings shared by the three passes: a is the weight of the map in 256ths against what dest
// already holds, and exponent shapes the lookup table.
struct SVariation
{
    const unsigned short* source;
    unsigned short* dest;
    short* lum;
    int width, height;
    int a;
    float exponent;
};

void MP_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const SVariation& v = *static_cast<const SVariation*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const unsigned short* s = pixel(v.source, v.width, x, y);
            // The shift by 3 halves the weighted mean so that it fits a signed short: white gives
            // 4 * 65535 >> 3 = 32767.
            v.lum[static_cast<int64_t>(y) * v.width + x] = static_cast<short>((s[0] + 2 * s[1] + s[2]) >> 3);
        }
    }
}

// The stripes run over table indices and not over picture rows. Both ends stay fixed at 0 and
// 65535, and the exponent bends the values between.
void MP_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const SVariation& v = *static_cast<const SVariation*>(p.variables);
    for (int i = p.y_start; i < p.y_end; ++i)
        MP_temp_table[i] = 65535.0f * std::pow(static_cast<float>(i) * (1.0f / 65535.0f), v.exponent);
}

void MP_MT_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const SVariation& v = *static_cast<const SVariation*>(p.variables);
    const int W = v.width;
    auto L = [&](int x, int y) { return static_cast<float>(v.lum[static_cast<int64_t>(y) * W + x]); };
    for (int y = p.y_start; y < p.y_end; ++y) {
        // At the borders the neighbour coordinates are held inside, so a missing neighbour is
        // replaced by a border pixel and adds no false edge.
        const int ya = std::max(y - 1, 0), yb = std::min(y + 1, v.height - 1);
        for (int x = 0; x < W; ++x) {
            const int xa = std::max(x - 1, 0), xb = std::min(x + 1, W - 1);
            const float c = L(x, y);
            const float nb[8] = {L(xa, ya), L(x, ya), L(xb, ya), L(xa, y), L(xb, y), L(xa, yb), L(x, yb), L(xb, yb)};
            float s = 0.0f;
            for (float q : nb)
                s += (c - q) * (c - q);
            // A pixel that differs by 1000 from all eight neighbours has s = 8,000,000 and gives
            // index 2000; a flat area gives 0. The clamp keeps the index inside the table.
            const int i = std::clamp(truncToInt(std::sqrt(s * 1.1642243e-10f) * 65535.0f), 0, 65535);
            const int t = truncToInt(MP_temp_table[i]);
            unsigned short* d = pixel(v.dest, W, x, y);
            // Mixes the same map value into all three channels. What dest held before shows
            // through with weight 256 - a, so it must contain a valid picture on entry.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<unsigned short>(std::clamp((t * v.a + d[k] * (256 - v.a)) >> 8, 0, 65535));
        }
    }
}

} // namespace

extern "C" void MP_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* source,
                                                   unsigned short* dest, float intensity)
{
    if (!source || !dest || width <= 0 || height <= 0)
        return;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto* lum = static_cast<short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(short))));
    std::unique_ptr<MP_Params, decltype(&std::free)> params(static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params))),
                                                            &std::free);
    if (!lum || !params) {
        std::free(lum);
        return;
    }
    const float v = clampf(intensity, 0.0f, 1.0f);
    // Higher intensity lowers the exponent from 1.6 to 0.6 and so lifts weak variation: index 2000
    // maps to about 246 at intensity 0 and about 8,080 at 1. The weight of the map rises from 245
    // to 256.
    SVariation a{source, dest, lum, width, height, truncToInt(256.0f * (0.96f + 0.04f * v)), 2.0f * (0.8f - 0.5f * v)};
    // Every pass must run whole: the map is computed from the source before
    // the destination (possibly the same buffer) is written.
    MP_RunStripes(MP_TaskPre2_StencilCalcVariationToBuffer, &a, 0, height, MP_LightStripeCount(),
                  MP_STRIPES_COMPLETE);
    params->p[0][0] = 6.0f;
    params->p[1][0] = 2.0f;
    // Works in place on the luminance plane, after it is filled and before the neighbours are
    // compared, so that the variation is measured on blurred values.
    MP_BlurSignedShortBuffer(width, height, lum, lum, 2, 2, params.get());
    // The table is filled anew on each call because its exponent depends on the intensity. It has
    // to be complete before the last pass looks values up in it.
    MP_RunStripes(MP_TaskPre1_StencilCalcVariationToBuffer, &a, 0, 65536, MP_LightStripeCount(),
                  MP_STRIPES_COMPLETE);
    MP_RunStripes(MP_MT_StencilCalcVariationToBuffer, &a, 0, height, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
    std::free(lum);

    // Stretch the map's brightness range onto the full range.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    // Measures the finished map in dest, so it has to follow the last pass and come before the
    // stretch that takes params.
    MP_UI_GetMinMaxLuminance(dest, &params->lummin, &params->lummax, static_cast<float>(width),
                             static_cast<float>(height));
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(static_cast<unsigned>(width), static_cast<unsigned>(height), dest, dest, 6, 6,
                                 params.get());
}
