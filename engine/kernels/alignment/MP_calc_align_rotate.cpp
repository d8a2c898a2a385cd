// Rotation and zoom searches. Both try a grid of centres around the middle
// of the picture, measure each candidate on a coarse sample grid of the
// bitmaps, resample the picture with the best one and keep it only when the
// congruence rose.
#include "MP_calc_align.h"
#include "MP_calc_align_frame.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
// Upper bound for both lookup tables of the zoom measurement. A picture with a width or height of
// 30000 or more takes the path without tables, so the row table, a local array of this size, can't
// overflow even at a sample step of 1.
constexpr int kTableSize = 30000;

struct Point
{
    float x, y;
};

// (px, py) turned by `angle` about (cx, cy); a positive angle turns from the
// x axis toward the y axis (y points down).
Point turn(float px, float py, float angle, float cx, float cy)
{
    // Converts to polar form, adds the angle and converts back. Because sin(a - pi/2) is -cos(a)
    // and cos(a - pi/2) is sin(a), the result is the usual cx + r cos(phi + angle), cy + r sin(phi
    // + angle). A point one pixel right of the centre, turned by a quarter circle, lands one pixel
    // below it.
    const float dx = px - cx, dy = py - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float phi = std::atan2(dy, dx);
    return {cx - r * std::sin(phi + angle - kHalfPi), cy + r * std::cos(phi + angle - kHalfPi)};
}

// Source positions that belong to the four corners of the destination. The first digit stands for
// the x side and the second for the y side, so p10 is the upper right corner. Positions between
// them are found by linear interpolation.
struct Corners
{
    Point p00, p10, p01, p11;
};

Corners rotationCorners(int width, int height, float angle, float cx, float cy)
{
    // The far corners are taken at w and h, not at w - 1 and h - 1. The interpolation in the
    // samplers and the remap therefore has to divide by the full width and height; mixing the two
    // conventions would add a slight scaling to the rotation.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return {turn(0, 0, angle, cx, cy), turn(w, 0, angle, cx, cy), turn(0, h, angle, cx, cy), turn(w, h, angle, cx, cy)};
}

bool atMiddle(int width, int height, float cx, float cy)
{
    // Decides which of the two sampling rates a candidate gets. The tolerance absorbs the rounding
    // of centres that were calculated as floats.
    return std::abs(cx - static_cast<float>(width) * 0.5f) < 0.001f &&
           std::abs(cy - static_cast<float>(height) * 0.5f) < 0.001f;
}

// Centre k of the grid of (2m + 1) x (2m + 1) centres around the middle.
float gridCentre(int size, int k, int m, float span)
{
    // Dividing by m + 1 instead of m avoids a division by zero for a grid of one centre, and keeps
    // offsets up to m inside the picture while span is at most 1. With size 1000, m = 1, span 1
    // and offset 1 the centre is 500 + 1/2 * 500 = 750.
    return static_cast<float>(size) * 0.5f +
           static_cast<float>(Align::CandidateOffset(k)) / static_cast<float>(m + 1) * static_cast<float>(size) *
               0.5f * span;
}

// Parameters shared by the stripes of one rotation remap. They are handed over as an untyped
// pointer, so the object has to stay alive and unchanged until the stripes have finished.
struct RemapVars
{
    int mode, width, height;
    unsigned short* destination;
    const unsigned short* source;
    Corners c;
    const MP_RemapTableEntry* table; // zoom only, may be null
};

// Handles the rows from y_start up to, but not including, y_end. Stripes write nothing outside
// their own rows and just read the source, so disjoint stripes need no locking.
void taskRemapRotate(TaskFuncParams p)
{
    const RemapVars& v = *static_cast<const RemapVars*>(p.variables);
    MP_calc_remapAlignmentRotate(v.mode, v.width, v.height, p.y_start, p.y_end, v.destination, v.c.p00.x, v.c.p00.y,
                                 v.c.p10.x, v.c.p10.y, v.c.p01.x, v.c.p01.y, v.c.p11.x, v.c.p11.y, v.source);
}

// Scores a candidate as equal samples divided by the samples whose source lies inside the bitmap.
// The skipping variant divides by the whole grid instead: with 100 samples, 80 of them inside and
// 60 equal, the score is 0.75 here and 0.60 there. Scores of the two variants must not be compared
// with each other.
float rotateSingleNoSkip(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                         float angle, float cx, float cy)
{
    const Corners c = rotationCorners(width, height, angle, cx, cy);
    const int rate = std::max(1, atMiddle(width, height, cx, cy) ? MP_align_rotate_abtastrateC
                                                                   : MP_align_rotate_abtastrate);
    // The rate is roughly the number of samples per axis. A width of 1000 at rate 300 gives a step
    // of 3 and thus 334 samples. The lower limit of 1 keeps the loops advancing when the picture
    // is smaller than the rate.
    const int xstep = std::max(1, width / rate), ystep = std::max(1, height / rate);
    int64_t equal = 0, inside = 0;
    const int64_t w = width;
    for (int y = 0; y < height; y += ystep) {
        const float t = static_cast<float>(y) * (1.0f / static_cast<float>(height));
        // The row starts on the line from p00 to p01 and advances parallel to the upper edge. A
        // rotation moves by the same vector in each row, so the step depends on p00 and p10 alone.
        float px = c.p00.x * (1.0f - t) + c.p01.x * t, py = c.p00.y * (1.0f - t) + c.p01.y * t;
        const float sx = static_cast<float>(xstep) * (c.p10.x - c.p00.x) / static_cast<float>(width);
        const float sy = static_cast<float>(xstep) * (c.p10.y - c.p00.y) / static_cast<float>(width);
        for (int x = 0; x < width; x += xstep, px += sx, py += sy) {
            // The cast truncates toward zero, so a position between -1 and 0 becomes column or row
            // 0 and still counts as inside.
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            ++inside;
            equal += bitmap[iy * w + ix] == reference[y * w + x];
        }
    }
    // A candidate that turns the whole grid out of the bitmap scores 0 instead of dividing by
    // zero.
    return inside > 0 ? static_cast<float>(equal) / static_cast<float>(inside) : 0.0f;
}

// Source rectangle of a zoom factor about (cx, cy).
struct ZoomRect
{
    float x0, y0, x1, y1;
};

// Scales the distance of the picture's edges from the centre by f. For a width of 1000 and a
// centre at 500, f = 0.9 gives 50 to 950, which enlarges the content, and f = 1.1 gives -50 to
// 1050, which shrinks it and leaves margins without a source.
ZoomRect zoomRect(int width, int height, float f, float cx, float cy)
{
    return {cx + (0.0f - cx) * f, cy + (0.0f - cy) * f, cx + (static_cast<float>(width) - cx) * f,
            cy + (static_cast<float>(height) - cy) * f};
}

// Parameters shared by the stripes of one zoom remap. The table is optional: when it is null, the
// interpolating line functions get the start and step of the source columns instead. Both the
// table and this object have to outlive the stripes.
struct ZoomVars
{
    int mode, width, height;
    unsigned short* destination;
    const unsigned short* source;
    ZoomRect r;
    const MP_RemapTableEntry* table;
};

// Fills the rows firstRow to endRow - 1 of the destination. Pixels whose source lies outside the
// picture are not written, or are left to the clipping line functions, so the caller has to fill
// the destination beforehand.
void remapZoomRows(const ZoomVars& v, int firstRow, int endRow)
{
    const int64_t w = v.width;
    const float xstep = (v.r.x1 - v.r.x0) / static_cast<float>(v.width);
    // The clip decision looks at the source of the last pixel, not at x1, which belongs to the
    // position one past it. With a width of 1000 and x from -50 to 1050 the step is 1.1 and lastX
    // is 1048.9, so the row needs clipping.
    const float lastX = v.r.x0 + static_cast<float>(v.width - 1) * xstep;
    const bool clip = v.r.x0 < 0.0f || lastX >= static_cast<float>(v.width);
    for (int y = firstRow; y < endRow; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(v.height);
        const float sy = v.r.y0 * (1.0f - t) + v.r.y1 * t;
        const int iy = static_cast<int>(sy);
        if (iy < 0 || iy >= v.height)
            continue;
        unsigned short* d = v.destination + y * w * 3;
        if (v.mode > 0) {
            // The table already covers the horizontal mapping, so this call passes just the source
            // row. It must have been built from the same x0 and step as v.r, or the clip decision
            // would not fit it.
            if (v.table) {
                if (clip)
                    MP_lineclip2D16intAlignToUShortRemapTable(v.width, v.height, v.source, d, v.table, sy);
                else
                    MP_line2D16intAlignToUShortRemapTable(v.width, v.height, v.source, d, v.table, sy);
            } else if (clip) {
                MP_lineclip2D16intAlignToUShort(v.width, v.height, v.source, d, v.r.x0, xstep, sy);
            } else {
                MP_line2D16intAlignToUShort(v.width, v.height, v.source, d, v.r.x0, xstep, sy);
            }
            continue;
        }
        const unsigned short* s = v.source + static_cast<int64_t>(iy) * w * 3;
        for (int64_t x = 0; x < w; ++x) {
            // Without interpolation the source column is truncated, not rounded. It is derived
            // from x each time rather than summed up, so that rounding errors don't pile up across
            // a wide row.
            const int ix = static_cast<int>(v.r.x0 + static_cast<float>(x) * (v.r.x1 - v.r.x0) /
                                                          static_cast<float>(v.width));
            if (ix < 0 || ix >= v.width)
                continue;
            d[x * 3] = s[ix * 3];
            d[x * 3 + 1] = s[ix * 3 + 1];
            d[x * 3 + 2] = s[ix * 3 + 2];
        }
    }
}

void taskRemapZoom(TaskFuncParams p)
{
    remapZoomRows(*static_cast<const ZoomVars*>(p.variables), p.y_start, p.y_end);
}

// Zoom candidates on pictures too large for the tables: every sample is
// interpolated, without stopping early.
float zoomSingleLarge(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                      const ZoomRect& r, int xstep, int ystep)
{
    // The score relates to the compared samples alone, as in the table version, so margins without
    // a source don't lower it.
    int64_t equal = 0, compared = 0;
    const int64_t w = width;
    const float dx = (r.x1 - r.x0) * static_cast<float>(xstep) / static_cast<float>(width);
    for (int y = 0; y < height; y += ystep) {
        const float t = static_cast<float>(y) / static_cast<float>(height);
        const int sy = static_cast<int>((1.0f - t) * r.y0 + t * r.y1);
        if (sy < 0 || sy >= height)
            continue;
        int x = 0;
        float sx = r.x0;
        // For a positive factor sx grows with x. Leading columns left of the source can therefore
        // be skipped once, and the first column past the right edge ends the row.
        while (x < width && static_cast<int>(sx) < 0) {
            x += xstep;
            sx += dx;
        }
        for (; x < width && static_cast<int>(sx) < width; x += xstep, sx += dx) {
            equal += reference[y * w + x] == bitmap[sy * w + static_cast<int>(sx)];
            ++compared;
        }
    }
    return compared > 0 ? static_cast<float>(equal) / static_cast<float>(compared) : 0.0f;
}

} // namespace

extern "C" {

// Resamples the rows firstRow to endRow - 1 of a picture with three 16 bit values per pixel. The
// left and right ends of each row are interpolated between the corner positions, and the pixels
// between them from those ends. Source and destination have to be separate buffers, because a row
// reads source pixels from other rows.
void MP_calc_remapAlignmentRotate(int mode, int width, int height, int firstRow, int endRow,
                                  unsigned short* destination, float x00, float y00, float x10, float y10, float x01,
                                  float y01, float x11, float y11, const unsigned short* source)
{
    const int64_t w = width;
    for (int y = firstRow; y < endRow; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(height);
        const float sx = x00 * (1.0f - t) + x01 * t, sy = y00 * (1.0f - t) + y01 * t;
        const float fx = x10 * (1.0f - t) + x11 * t, fy = y10 * (1.0f - t) + y11 * t;
        const float stepx = (fx - sx) / static_cast<float>(width), stepy = (fy - sy) / static_cast<float>(width);
        unsigned short* d = destination + y * w * 3;
        for (int64_t x = 0; x < w; ++x) {
            const float px = sx + static_cast<float>(x) * stepx, py = sy + static_cast<float>(x) * stepy;
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            // A pixel without a source is left as it is. The rotation search copies the picture
            // into the destination first, so such pixels keep their old value there.
            if (ix < 0 || ix >= width || iy < 0 || iy >= height)
                continue;
            // Above 0 the fractional position goes to the interpolating sampler; otherwise the
            // pixel at the truncated position is copied.
            if (mode > 0) {
                MP_tex2D16intAlignToUShort(width, height, source, px, py, d + x * 3);
            } else {
                const unsigned short* s = source + (static_cast<int64_t>(iy) * w + ix) * 3;
                d[x * 3] = s[0];
                d[x * 3 + 1] = s[1];
                d[x * 3 + 2] = s[2];
            }
        }
    }
}

// Scores a candidate against the whole sample grid, so samples turned out of the bitmap count as
// mismatches. Once the candidate can't reach `best` any more it returns the partial count, which
// is below `best` and therefore can't win, but isn't the true score. Pass 0 as `best` to get a
// complete measurement.
float MP_buildAlignmentRotateSingle(int /*job*/, const unsigned char* reference, const unsigned char* bitmap,
                                    int width, int height, float angle, float cx, float cy, float best)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    if (!MP_align_rotate_singleskip)
        return rotateSingleNoSkip(reference, bitmap, width, height, angle, cx, cy);
    const Corners c = rotationCorners(width, height, angle, cx, cy);
    const int rate = std::max(1, atMiddle(width, height, cx, cy) ? MP_align_rotate_abtastrateC
                                                                   : MP_align_rotate_abtastrate);
    const int xstep = std::max(1, width / rate), ystep = std::max(1, height / rate);
    // Rounded up to match the number of loop passes: a width of 1000 with a step of 3 visits 334
    // columns, not 333. The score and the stop test both rely on this total.
    const int64_t nCols = (width + xstep - 1) / xstep, nRows = (height + ystep - 1) / ystep;
    const int64_t total = nCols * nRows;
    // Number of equal samples needed to match the best score. At 0 the stop test below can't fire.
    const int64_t threshold = best > 0.0f ? static_cast<int64_t>(static_cast<float>(total) * best) : 0;
    const float sx = static_cast<float>(xstep) * (c.p10.x - c.p00.x) / static_cast<float>(width);
    const float sy = static_cast<float>(xstep) * (c.p10.y - c.p00.y) / static_cast<float>(width);
    const int64_t w = width;
    int64_t count = 0;
    int64_t k = 0;
    for (int y = 0; y < height; y += ystep, ++k) {
        const float t = static_cast<float>(y) * (1.0f / static_cast<float>(height));
        float px = c.p00.x * (1.0f - t) + c.p01.x * t, py = c.p00.y * (1.0f - t) + c.p01.y * t;
        const unsigned char* ref = reference + y * w;
        for (int x = 0; x < width; x += xstep, px += sx, py += sy) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            if (ix >= 0 && ix < width && iy >= 0 && iy < height)
                count += bitmap[iy * w + ix] == ref[x];
        }
        // Two rows more than the samples still to visit: a candidate that
        // cannot come near the best is dropped.
        if (threshold > count + total + nCols - k * nCols)
            break;
    }
    return static_cast<float>(count) / std::max(1.0f, static_cast<float>(total));
}

// Measures the unrotated picture, sweeps the angles in both directions for each centre, refines
// around the best coarse angle, and then resamples once with the winner. `picture` serves as the
// source throughout the search and the remap; the result is built in the work buffer and handed to
// frame.finish, which gets c0 to compare with.
int MP_UI_buildAlignmentRotate(int /*pass*/, int job, unsigned char* workBuffer, const unsigned short* reference,
                               unsigned short* picture, int width, int height, int interpolation, float* before,
                               float* after, int* left, int* top, int* right, int* bottom,
                               const unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    // Done before the argument check, so that an early return doesn't leave the candidate of a
    // previous search behind.
    Align::ResetLastCandidate();
    if (!picture || !reference)
        return MP_ALIGN_NOPICTURE;
    float c0 = 0.0f, c1 = 0.0f;
    // Stays in place when the frame could not be set up or no reference bitmap was given.
    int result = MP_ALIGN_NOBUFFER;
    {
        Align::Frame frame(job, workBuffer, width, height);
        if (frame.ok() && referenceBitmap)
            result = frame.measureBefore(picture, referenceBitmap, false, &c0);
        if (result == MP_ALIGN_OK) {
            const float midX = static_cast<float>(width) * 0.5f, midY = static_cast<float>(height) * 0.5f;
            const int steps = std::max(1, MP_align_rotate_anglesteps);
            // The coarse stride is the rounded cube root of the number of steps: 100 steps give
            // 4.64 and so a stride of 5.
            const int coarse = std::max(1, static_cast<int>(std::pow(static_cast<float>(steps), 0.33333334f) + 0.5f));
            // The limit bounds the run time, which grows with the square of the grid: 64 already
            // means 129 x 129 centres.
            const int m = std::clamp(MP_align_rotate_centersteps, 0, 64);
            const float scale = MP_align_rotate_maxangle / 180.0f * kPi;
            auto angleOf = [&](int sign, int d) {
                // The square places the angles more densely near zero. With 100 steps and a
                // maximum of 2 degrees, step 10 is 0.02 degrees, step 50 is 0.5 degrees and step
                // 100 the full 2 degrees.
                const float q = static_cast<float>(d) / static_cast<float>(steps);
                return static_cast<float>(sign) * q * q * scale;
            };
            const unsigned char* bmp = frame.bitmap();
            auto evaluate = [&](float a, float cx, float cy, float b) {
                return MP_buildAlignmentRotateSingle(frame.job(), referenceBitmap, bmp, width, height, a, cx, cy, b);
            };
            // Score of the unrotated picture, taken with the same sampler as the candidates and
            // without early stop. It is the mark a rotation has to beat and the starting level of
            // each sweep.
            const float base = evaluate(0.0f, midX, midY, 0.0f);
            float best = base, bestAngle = 0.0f, bestCx = midX, bestCy = midY;
            auto consider = [&](float c, float a, float cx, float cy) {
                // The comparison is strict, so on a tie the earlier candidate stays, and a
                // rotation that merely equals the unrotated picture is not taken.
                if (c > best) {
                    best = c;
                    bestAngle = a;
                    bestCx = cx;
                    bestCy = cy;
                }
            };
            for (int v = 0; v <= 2 * m && !Align::CancelRequested(); ++v) {
                const float cy = gridCentre(height, v, m, MP_align_rotate_centerspan);
                for (int u = 0; u <= 2 * m; ++u) {
                    const float cx = gridCentre(width, u, m, MP_align_rotate_centerspan);
                    for (int sign = -1; sign <= 1; sign += 2) {
                        // E remembers the coarse step with the highest score of this sweep. It
                        // stays 0 when none beats the unrotated picture, and the fine pass then
                        // tries the small angles below the first coarse step.
                        float sweepMax = base, previous = base;
                        int E = 0, falls = 0;
                        for (int D = coarse; D <= steps; D += coarse) {
                            const float a = angleOf(sign, D);
                            const float c = evaluate(a, cx, cy, best);
                            consider(c, a, cx, cy);
                            if (c > sweepMax) {
                                sweepMax = c;
                                E = D;
                            }
                            // The sweep ends after at least three falls in a row, and then only if
                            // the score is also below 95 percent of the unrotated one. With a base
                            // of 0.80 that means below 0.76, so a shallow dip doesn't hide a peak
                            // behind it.
                            if (c >= previous) {
                                falls = 0;
                            } else if (++falls > 2 && c < 0.95f * base) {
                                break;
                            }
                            previous = c;
                        }
                        // Tries the steps between E and its coarse neighbours. With a stride of 5
                        // and E = 20 these are 16 to 24. The only multiple of the stride in that
                        // range is E itself, which has been measured already and is skipped.
                        for (int i = std::max(1, E - (coarse - 1)); i <= std::min(steps, E + coarse - 1); ++i) {
                            if (i % coarse == 0)
                                continue;
                            const float a = angleOf(sign, i);
                            consider(evaluate(a, cx, cy, best), a, cx, cy);
                        }
                    }
                }
            }
            // Stored before the outcome is decided, so the candidate, with its angle in degrees,
            // is also available after a cancelled search or one without improvement.
            MP_AlignCandidate& found = Align::LastCandidate();
            found.angle = bestAngle * 180.0f / kPi;
            found.rotateCx = bestCx;
            found.rotateCy = bestCy;
            if (Align::CancelRequested()) {
                result = MP_ALIGN_CANCELLED;
            } else if (std::abs(bestAngle * 180.0f / kPi) < 0.0001f) {
                result = MP_ALIGN_NOIMPROVE;
            } else {
                // Must precede the remap, which leaves pixels without a source untouched; without
                // the copy they would show whatever the work buffer held before.
                MP_UI_CopyBufferForAlignment(frame.threads(), frame.job(), width, height, picture, frame.work());
                const Corners c = rotationCorners(width, height, bestAngle, bestCx, bestCy);
                RemapVars v{interpolation, width, height, frame.work(), picture, c, nullptr};
                result = !Align::CancelRequested() &&
                                 Align::RunJobStripes(frame.job(), taskRemapRotate, &v, height, frame.threads())
                             ? frame.finish(picture, referenceBitmap, c0, after, &c1)
                             : MP_ALIGN_CANCELLED;
                // The rectangle takes the inner one of each pair of turned corners and is limited
                // to the picture. For 1000 x 1000 turned by 1 degree about the middle, the left
                // corners lie at x = 8.8 and -8.6 and the right ones at 1008.6 and 991.2, which
                // gives 8 to 991.
                if (result == MP_ALIGN_OK)
                    Align::StoreRect(left, top, right, bottom,
                                     std::max(0, static_cast<int>(std::max(c.p00.x, c.p01.x))),
                                     std::max(0, static_cast<int>(std::max(c.p00.y, c.p10.y))),
                                     std::min(width, static_cast<int>(std::min(c.p10.x, c.p11.x))),
                                     std::min(height, static_cast<int>(std::min(c.p01.y, c.p11.y))));
            }
        }
    }
    if (before)
        *before = c0;
    Align::PrintTiming("AlignRotate", c0, after ? *after : c1, start);
    return result;
}

// Scores a zoom factor through lookup tables. Zooming keeps rows and columns independent, so one
// table of source columns serves all rows. `columnTable` is scratch memory for up to 30000 entries
// and is overwritten by each call, so concurrent calls need separate ones. As with the rotation, a
// stopped candidate returns a partial score below `best`.
float MP_buildAlignmentZoomSingle(int* columnTable, const unsigned char* reference, const unsigned char* bitmap,
                                  int width, int height, float factor, float cx, float cy, float best)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    const ZoomRect r = zoomRect(width, height, factor, cx, cy);
    const int rate = std::max(1, atMiddle(width, height, cx, cy) ? MP_align_zoom_abtastrateC
                                                                   : MP_align_zoom_abtastrate);
    const int xstep = std::max(1, width / rate), ystep = std::max(1, height / rate);
    if (!columnTable || width >= kTableSize || height >= kTableSize)
        return zoomSingleLarge(reference, bitmap, width, height, r, xstep, ystep);

    // Source column of every sampled reference column, from the first one
    // whose source lies right of 0 until the column or its source reaches
    // the right edge.
    const float dx = (r.x1 - r.x0) * static_cast<float>(xstep) / static_cast<float>(width);
    int firstColumn = 0, nC = 0;
    {
        int j = 0;
        for (; j * xstep < width && static_cast<int>(r.x0 + static_cast<float>(j) * dx) < 0; ++j) {
        }
        // Entry i of the table belongs to reference column firstColumn + i * xstep; the comparison
        // loop relies on this. With x0 = -50, a step of 3 and dx = 3.3, the first usable j is 15
        // (source -0.5, truncated to 0), so firstColumn is 45.
        firstColumn = j * xstep;
        for (; j * xstep < width && nC < kTableSize; ++j) {
            const int sx = static_cast<int>(r.x0 + static_cast<float>(j) * dx);
            if (sx >= width)
                break;
            columnTable[nC++] = sx;
        }
    }
    int rowTable[kTableSize];
    const float dy = static_cast<float>(ystep) * (r.y1 - r.y0) / static_cast<float>(height);
    int nRows = 0, nR = 0;
    for (int y = 0; y < height; y += ystep, ++nR) {
        const int sy = static_cast<int>(r.y0 + static_cast<float>(y / ystep) * dy);
        // Rows without a source are marked with -1 instead of being left out, so that the index
        // still gives the reference row as k * ystep.
        rowTable[nR] = sy >= 0 && sy < height ? sy : -1;
        nRows += rowTable[nR] >= 0;
    }
    // Just the samples that have a source count, so the margins of a shrunk picture don't lower
    // its score.
    const int64_t N = static_cast<int64_t>(nC) * nRows;
    if (N <= 0)
        return 0.0f;
    // Number of mismatches a candidate may have and still match the best: with 10000 samples and a
    // best of 0.9 about 1000. Without a best all samples may differ and nothing stops early.
    const int64_t allowed = best > 0.0f ? static_cast<int64_t>((1.0f - best) * static_cast<float>(N)) : N;
    int64_t equal = 0, mismatches = 0;
    const int64_t w = width;
    for (int k = 0; k < nR; ++k) {
        if (rowTable[k] < 0)
            continue;
        const unsigned char* ref = reference + static_cast<int64_t>(k) * ystep * w + firstColumn;
        const unsigned char* src = bitmap + static_cast<int64_t>(rowTable[k]) * w;
        int64_t rowEqual = 0;
        for (int i = 0; i < nC; ++i)
            rowEqual += ref[static_cast<int64_t>(i) * xstep] == src[columnTable[i]];
        equal += rowEqual;
        mismatches += nC - rowEqual;
        if (mismatches > allowed)
            break;
    }
    return static_cast<float>(equal) / static_cast<float>(N);
}

// Tries the zoom factors for each centre, refines the best factor at its centre and resamples
// once. The remap writes to the work buffer, and frame.finish receives the congruence measured
// before to compare with.
int MP_UI_buildAlignmentZoom(int /*pass*/, int job, unsigned char* workBuffer, const unsigned short* reference,
                             unsigned short* picture, int width, int height, int interpolation, float* before,
                             float* after, int* left, int* top, int* right, int* bottom,
                             const unsigned char* referenceBitmap)
{
    const double start = MP_UI_GetActualTime();
    Align::ResetLastCandidate();
    if (!picture || !reference)
        return MP_ALIGN_NOPICTURE;
    float c0 = 0.0f, c1 = 0.0f;
    int result = MP_ALIGN_NOBUFFER;
    {
        Align::Frame frame(job, workBuffer, width, height);
        std::vector<int> columns;
        // A failed allocation must not leave this C function as an exception. The vector stays
        // empty instead, and the result remains MP_ALIGN_NOBUFFER.
        try {
            columns.resize(kTableSize);
        } catch (...) {
        }
        if (frame.ok() && referenceBitmap && !columns.empty())
            result = frame.measureBefore(picture, referenceBitmap, false, &c0);
        if (result == MP_ALIGN_OK) {
            const float midX = static_cast<float>(width) * 0.5f, midY = static_cast<float>(height) * 0.5f;
            const int steps = std::max(1, MP_align_zoom_steps);
            const float percent = MP_align_zoom_percent;
            const int m = std::clamp(MP_align_zoom_centersteps, 0, 64);
            const unsigned char* bmp = frame.bitmap();
            auto evaluate = [&](float f, float cx, float cy, float b) {
                return MP_buildAlignmentZoomSingle(columns.data(), referenceBitmap, bmp, width, height, f, cx, cy, b);
            };
            float best = evaluate(1.0f, midX, midY, 0.0f);
            float bestF = 1.0f, bestCx = midX, bestCy = midY;
            for (int v = 0; v <= 2 * m && !Align::CancelRequested(); ++v) {
                const float cy = gridCentre(height, v, m, MP_align_zoom_centerspan);
                for (int u = 0; u <= 2 * m; ++u) {
                    const float cx = gridCentre(width, u, m, MP_align_zoom_centerspan);
                    for (int D = 0; D <= 2 * steps; ++D) {
                        const int k = Align::CandidateOffset(D);
                        // Offset 0 is factor 1, which gives the same rectangle for any centre and
                        // was measured above.
                        if (k == 0)
                            continue;
                        // The percent setting enters as a fraction: 0.02 with 10 steps and k = 5
                        // gives a factor of 0.99. Positive offsets enlarge the content, negative
                        // ones shrink it.
                        const float f = 1.0f - static_cast<float>(k) * percent / static_cast<float>(steps);
                        const float c = evaluate(f, cx, cy, best);
                        if (c > best) {
                            best = c;
                            bestF = f;
                            bestCx = cx;
                            bestCy = cy;
                        }
                    }
                }
            }
            // The refinement stays anchored to the coarse winner; using bestF directly would shift
            // the remaining candidates after each improvement. Its step is the coarse one divided
            // by the number of steps, for example 0.0002 instead of 0.002 with 10 steps and 0.02.
            const float f0 = bestF;
            for (int i = 0; i <= 2 * steps - 2; ++i) {
                const int k = Align::CandidateOffset(i);
                if (k == 0)
                    continue;
                const float f = f0 - static_cast<float>(k) * percent / static_cast<float>(steps) /
                                         static_cast<float>(steps);
                const float c = evaluate(f, bestCx, bestCy, best);
                if (c > best) {
                    best = c;
                    bestF = f;
                }
            }
            MP_AlignCandidate& found = Align::LastCandidate();
            found.zoom = bestF;
            found.zoomCx = bestCx;
            found.zoomCy = bestCy;
            if (Align::CancelRequested()) {
                result = MP_ALIGN_CANCELLED;
            } else if (std::abs(bestF - 1.0f) < 0.0001f) {
                result = MP_ALIGN_NOIMPROVE;
            } else {
                // Destination pixels without a source (factor above 1) keep
                // the picture's own value; the copy is made for any factor so
                // that no pixel of the work copy is left from its last use.
                MP_UI_CopyBufferForAlignment(frame.threads(), frame.job(), width, height, picture, frame.work());
                const ZoomRect r = zoomRect(width, height, bestF, bestCx, bestCy);
                MP_RemapTableEntry* table = nullptr;
                if (interpolation > 0) {
                    table = static_cast<MP_RemapTableEntry*>(
                        MP_malloc(static_cast<size_t>(width) * sizeof(MP_RemapTableEntry)));
                    // Without memory for the table the remap still runs, because the line
                    // functions can work from the start and step alone.
                    if (table)
                        MP_calcremaptablezoomAlignToUShort(width, table, r.x0,
                                                           (r.x1 - r.x0) / static_cast<float>(width));
                }
                ZoomVars v{interpolation, width, height, frame.work(), picture, r, table};
                const bool ran = !Align::CancelRequested() &&
                                 Align::RunJobStripes(frame.job(), taskRemapZoom, &v, height, frame.threads());
                // May not move up: the stripes read the table through v while they run.
                std::free(table);
                result = ran ? frame.finish(picture, referenceBitmap, c0, after, &c1) : MP_ALIGN_CANCELLED;
                // Just a factor above 1 leaves margins; otherwise the caller's rectangle is not
                // touched. With a factor of 1.1 about the middle of 1000 pixels, x runs from -50
                // to 1050 and the rectangle from 50 to 950. This lies slightly inside the filled
                // area, which begins near column 45.
                if (result == MP_ALIGN_OK && bestF > 1.0f)
                    Align::StoreRect(left, top, right, bottom, static_cast<int>(-r.x0), static_cast<int>(-r.y0),
                                     width - static_cast<int>(r.x1 - static_cast<float>(width)),
                                     height - static_cast<int>(r.y1 - static_cast<float>(height)));
            }
        }
    }
    // Written for failed and cancelled searches too, with 0 if the first measurement was not
    // reached. The early return for a missing picture leaves it unchanged.
    if (before)
        *before = c0;
    Align::PrintTiming("AlignZoom  ", c0, after ? *after : c1, start);
    return result;
}

} // extern "C"
