/*
 * Resamples a rectangle of a 16-bit picture or a single-channel weight map to another size, and
 * computes preview sizes and an interpolation table. zoomBox and zoomBilinear follow one path:
 * prepareZoom checks the arguments into a ZoomArgs, then runRows gives a row body the destination
 * rows, in stripes or in one call. zoomChoose picks copy, bilinear or box from the source step per
 * destination pixel. Stripes share the ZoomArgs and the column table, which they only read, and
 * each writes its own rows, so the rows need no lock.
 */
#include "MP_zoom.h"
#include "MP_defs.h"
#include "MP_interpol_taps.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Weights in fixed point, 16384 standing for 1. All entries are 0 until MP_UI_CalcZoomTable has
// run.
int MP_iinterpoltable[256] = {};

namespace {

using namespace mp_interpol;

// A zoom operation's arguments, checked and converted once by the driver and
// handed to its row bodies through TaskFuncParams::variables.
struct ZoomArgs
{
    const unsigned short* src;
    unsigned short* dst;
    // Kept as floats beside the truncated dw and dh: the floats divide the rectangle into steps,
    // the ints bound the loops. A width of 100.5 writes 100 columns, each (x1 - x0) / 100.5 apart.
    float dstWidth, dstHeight;
    float x0, y0, x1, y1;
    // The stride counts pixels, not samples or bytes. The source has no stride of its own: its
    // rows lie sw pixels apart without padding.
    int dw, dh, stride, sw, sh;
    const Taps* columns; // bilinear: one entry per destination column
};

// Result of prepareZoom besides the MP_ codes: valid arguments, but the
// destination has no pixels.
constexpr int kEmptyDestination = 1;

// The order of the checks decides the result: a null pointer is an error even for an empty
// destination, while an empty destination is reported before the source size is looked at. Sizes
// are truncated first, so a width of 0.9 counts as empty. The stride is taken as given and has to
// be at least dw, or rows overlap.
int prepareZoom(ZoomArgs& a, const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1, float y1)
{
    a = ZoomArgs{src, dst, dstWidth, dstHeight, x0, y0, x1, y1,
                 static_cast<int>(dstWidth), static_cast<int>(dstHeight), static_cast<int>(dstStride),
                 static_cast<int>(srcWidth), static_cast<int>(srcHeight), nullptr};
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (a.dw <= 0 || a.dh <= 0)
        return kEmptyDestination;
    // Every method clamps its sample positions to the source, which needs one.
    if (a.sw <= 0 || a.sh <= 0)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

int64_t destinationRow(const ZoomArgs& a, int i, int channels)
{
    // Widened before the first multiplication: row 20000 at a stride of 40000 with 3 channels
    // starts at sample 2400000000, beyond a 32-bit int.
    return static_cast<int64_t>(i) * a.stride * channels;
}

// Bilinear rows of a picture with `Channels` 16-bit channels per pixel.
template <int Channels>
void bilinearRows(const ZoomArgs& a, int first, int end)
{
    for (int i = first; i < end; ++i) {
        // Computed from the row index instead of adding a step per row, so no rounding error
        // builds up and a row comes out the same whichever stripe holds it. With y0 = 0, y1 = 50
        // and 200 rows, row 3 samples at 0.75.
        const float y = a.y0 + static_cast<float>(i) * (a.y1 - a.y0) / a.dstHeight;
        const Taps ty = clampTaps(y, a.sh);
        const int64_t r0 = static_cast<int64_t>(ty.i0) * a.sw * Channels;
        const int64_t r1 = static_cast<int64_t>(ty.i1) * a.sw * Channels;
        unsigned short* out = a.dst + destinationRow(a, i, Channels);
        for (int j = 0; j < a.dw; ++j) {
            const Taps& tx = a.columns[j];
            const int64_t c0 = static_cast<int64_t>(tx.i0) * Channels, c1 = static_cast<int64_t>(tx.i1) * Channels;
            // Offsets of the four neighbours, row r0 before r1 and column c0 before c1 in each.
            // They point at channel 0; blend16 gets c separately, so one Quad serves all channels
            // of the pixel.
            const Quad<int64_t> q{r0 + c0, r0 + c1, r1 + c0, r1 + c1};
            for (int c = 0; c < Channels; ++c)
                out[j * Channels + c] = static_cast<unsigned short>(blend16(a.src, q, tx.f, ty.f, c));
        }
    }
}

// Box of one destination pixel along one axis: [start, end) in the source.
struct Box
{
    int start, end;
};

// Only the lower end is held at 0 and only the upper end at size, so a box wholly outside the
// source comes back with end at or below start, and callers must expect that. Example: origin 0,
// half 2, step 4, index 3, size 13 give centre 12 and the box [10, 13), cut from 14.
Box boxAt(int origin, int half, float step, int index, int size)
{
    const int centre = origin + static_cast<int>(static_cast<float>(index) * step);
    const int start = centre - half;
    const int end = centre + half;
    return {start < 0 ? 0 : start, end > size ? size : end};
}

void boxRows(const ZoomArgs& a, int first, int end)
{
    const float sx = (a.x1 - a.x0) / a.dstWidth, sy = (a.y1 - a.y0) / a.dstHeight;
    // A step below 2 gives a half of 0, hence an empty box and a zero pixel. zoomChoose comes here
    // only when both steps are at least 2.
    const int hx = static_cast<int>(sx * 0.5f), hy = static_cast<int>(sy * 0.5f);
    const int ox = static_cast<int>(a.x0), oy = static_cast<int>(a.y0);
    for (int i = first; i < end; ++i) {
        const Box by = boxAt(oy, hy, sy, i, a.sh);
        unsigned short* out = a.dst + destinationRow(a, i, 3);
        for (int j = 0; j < a.dw; ++j) {
            const Box bx = boxAt(ox, hx, sx, j, a.sw);
            // 64 bits because a signed 32-bit sum of full-scale samples overflows from 32769
            // pixels on, which a box of 182 x 182 already exceeds.
            int64_t sum[3] = {0, 0, 0};
            for (int y = by.start; y < by.end; ++y) {
                const unsigned short* row = a.src + static_cast<int64_t>(y) * a.sw * 3;
                for (int x = bx.start; x < bx.end; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += row[3 * x + c];
            }
            // Exact integer division: a reciprocal in floating point can
            // land just below a whole number and make a flat area one darker.
            const int64_t area = static_cast<int64_t>(bx.end - bx.start) * (by.end - by.start);
            for (int c = 0; c < 3; ++c)
                out[3 * j + c] = area > 0 ? static_cast<unsigned short>(sum[c] / area) : 0;
        }
    }
}

const ZoomArgs& argsOf(const TaskFuncParams& p)
{
    // The pointer leads to a local variable of the driver, so the row bodies must be done before
    // that driver returns.
    return *static_cast<const ZoomArgs*>(p.variables);
}

} // namespace

// Stripe bodies.
static void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams p)
{
    bilinearRows<3>(argsOf(p), p.y_start, p.y_end);
}

static void MP_task_zoomWeightBufferInterpolate(TaskFuncParams p)
{
    // One channel, so the stride and the source width count single samples here.
    bilinearRows<1>(argsOf(p), p.y_start, p.y_end);
}

static void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p)
{
    boxRows(argsOf(p), p.y_start, p.y_end);
}

namespace {

// Runs a row body over every destination row: in stripes on the task pool,
// or on the calling thread.
int runRows(TaskFunc body, ZoomArgs& a, bool multiThreaded)
{
    // The stripe runner's result is passed on as it is; the direct call below has no failure to
    // report.
    if (multiThreaded)
        return MP_RunStripes(body, &a, 0, a.dh, MP_LightStripeCount(), MP_STRIPES_FINISH);
    TaskFuncParams p{};
    p.y_start = 0;
    p.y_end = a.dh;
    p.variables = &a;
    body(p);
    return MP_SUCCESS;
}

// Nothing to write is no error for callers, so the private code for an empty destination becomes
// MP_SUCCESS here and does not leave this file.
int finish(int prepared)
{
    return prepared == kEmptyDestination ? MP_SUCCESS : prepared;
}

int zoomBox(bool multiThreaded, const unsigned short* src, unsigned short* dst, float dw, float dh, float stride,
            float sw, float sh, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    const int prepared = prepareZoom(a, src, dst, dw, dh, stride, sw, sh, x0, y0, x1, y1);
    if (prepared != MP_SUCCESS)
        return finish(prepared);
    // The column table stays null on this path; boxRows works out its boxes pixel by pixel.
    return runRows(MP_task_zoomPreviewPictureInterpolateLowQuantize, a, multiThreaded);
}

// The column table is built once and read by every stripe: the values are
// the ones each stripe would compute, and an allocation failure is found
// before anything is written.
int zoomBilinear(bool multiThreaded, TaskFunc body, const unsigned short* src, unsigned short* dst, float dw, float dh,
                 float stride, float sw, float sh, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    const int prepared = prepareZoom(a, src, dst, dw, dh, stride, sw, sh, x0, y0, x1, y1);
    if (prepared != MP_SUCCESS)
        return finish(prepared);
    // prepareZoom has already turned away a dw of 0 or less, so the request is at least one entry.
    Taps* columns = static_cast<Taps*>(std::malloc(sizeof(Taps) * static_cast<size_t>(a.dw)));
    if (!columns)
        return MP_OUTOFMEMORY;
    // The loop is bounded by the truncated a.dw, but the step divides by the float dw, as the rows
    // do with dstHeight.
    for (int j = 0; j < a.dw; ++j)
        columns[j] = clampTaps(x0 + static_cast<float>(j) * (x1 - x0) / dw, a.sw);
    a.columns = columns;
    const int result = runRows(body, a, multiThreaded);
    // Freed only after runRows has returned, since every stripe reads the table through a.columns.
    std::free(columns);
    return result;
}

// Example: 4000 x 3000 to 1000 x 2000 has steps of 4 and 1.5. One axis below 2 is enough for
// bilinear, because the box would be empty along it. A mirrored rectangle (x1 below x0) has a
// negative step and goes there too. Each branch runs prepareZoom itself, so a zero size here
// merely picks a branch.
int zoomChoose(bool multiThreaded, const unsigned short* src, unsigned short* dst, float dw, float dh, float stride,
               float sw, float sh, float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    // An unscaled rectangle is copied on the calling thread, even when multiThreaded is set.
    if (dx == dw && dy == dh)
        return MP_UI_zoomPreviewPictureSimple(src, dst, dw, dh, stride, sw, sh, x0, y0, x1, y1);
    if (dx / dw < 2.0f || dy / dh < 2.0f)
        return zoomBilinear(multiThreaded, MP_task_zoomPreviewPictureInterpolate, src, dst, dw, dh, stride, sw, sh,
                            x0, y0, x1, y1);
    return zoomBox(multiThreaded, src, dst, dw, dh, stride, sw, sh, x0, y0, x1, y1);
}

} // namespace

extern "C" {

// Fills the table with the curve of the given type over 0..1. Entry 191 (a = 0.749) becomes 12271
// with the straight line of type 1 and 13973 with the square root of type 2. An unknown type fills
// it with 0.
void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.1415927f;
    for (int i = 0; i < 256; ++i) {
        const float a = static_cast<float>(i) / 255.0f;
        const float b = a - 0.5f;
        // Distance from the middle, scaled to 0..1. The root curves bend this distance and put the
        // sign back, which makes both halves mirror images.
        const float m = 2.0f * std::fabs(b);
        const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
        float v;
        switch (type) {
        case 1: v = a; break;
        case 2: v = (sign * std::sqrt(m) + 1.0f) * 0.5f; break;
        // 0.333 is the curve's exponent as used since the table was defined,
        // not an approximation of one third to be "corrected".
        case 3: v = (sign * std::pow(m, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (1.0f + std::sin(b * pi)) * 0.5f; break;
        case 5: v = (1.0f + std::sin(sign * std::sqrt(m) * 0.5f * pi)) * 0.5f; break;
        case 6: v = (1.0f + std::sin(sign * std::pow(m, 0.333f) * 0.5f * pi)) * 0.5f; break;
        default: v = 0.0f; break;
        }
        // Keeps rounding in the sine and power curves from leaving 0..1, so entries stay within
        // 0..16384.
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        MP_iinterpoltable[i] = static_cast<int>(16384.0f * v);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
}

void MP_UI_calcPreviewResolution(float* outWidth, float* outHeight, float* outFactor, float width, float height,
                                 float megapixels)
{
    const float budget = megapixels * 1000000.0f;
    float w = width, h = height, factor = 1.0f;
    if (width * height > budget) {
        // Tries side factors downwards in steps of 0.0001; the area shrinks with the square. 6000
        // x 4000 with a budget of 6 megapixels ends near 0.5, about 3000 x 2000.
        float f = 0.9999f;
        w = width * f;
        h = height * f;
        // f is lowered only while the size is still over budget. The lower bound ends the search
        // for a budget that no factor meets, such as 0, and leaves the last size tried.
        while (w * h > budget && (f -= 0.0001f) >= 0.0002f) {
            w = width * f;
            h = height * f;
        }
        // Taken from w and not from f: when the lower bound ends the loop, f has already moved one
        // step past the size in use.
        factor = w / width;
    }
    *outWidth = std::trunc(w);
    *outHeight = std::trunc(h);
    // Only the factor is optional; outWidth and outHeight must not be null.
    if (outFactor)
        *outFactor = factor;
    MP_UI_SetPreviewScalingFactor(factor);
}

int MP_MT_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                             float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1, float y1)
{
    return zoomChoose(true, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
}

// Takes the same choices and row bodies as the MP_MT_ variant, but does all rows on the calling
// thread.
int MP_UI_zoomPreviewPicture(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                             float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1, float y1)
{
    return zoomChoose(false, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
}

int MP_UI_zoomPreviewPictureSimple(const unsigned short* src, unsigned short* dst, float dstWidth, float dstHeight,
                                   float dstStride, float srcWidth, float srcHeight, float x0, float y0, float x1,
                                   float y1)
{
    ZoomArgs a;
    const int prepared = prepareZoom(a, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
    if (prepared != MP_SUCCESS)
        return finish(prepared);
    const float dx = x1 - x0, dy = y1 - y0;
    // At a step of 1 the positions are integer sums from the truncated corner. Otherwise each is
    // truncated to a source pixel: 300 columns into 200 put column 3 at 4.5, which reads pixel 4.
    const bool exact = dx == dstWidth && dy == dstHeight;
    const int ox = static_cast<int>(x0), oy = static_cast<int>(y0);
    // Positions are clamped to the source, so a rectangle reaching past the
    // picture repeats its edge instead of reading outside the buffer.
    const bool rowsInside = exact && ox >= 0 && ox + a.dw <= a.sw;
    for (int i = 0; i < a.dh; ++i) {
        const int sy = clampIndex(exact ? oy + i : static_cast<int>(y0 + static_cast<float>(i) * dy / dstHeight), a.sh);
        const unsigned short* row = src + static_cast<int64_t>(sy) * a.sw * 3;
        unsigned short* out = dst + destinationRow(a, i, 3);
        // Checks the columns alone; sy is clamped above, so the whole row can be copied at once.
        // Being a memcpy, it needs source and destination that do not overlap.
        if (rowsInside) {
            std::memcpy(out, row + 3 * static_cast<int64_t>(ox), sizeof(unsigned short) * 3 * static_cast<size_t>(a.dw));
            continue;
        }
        for (int j = 0; j < a.dw; ++j) {
            const int sx =
                clampIndex(exact ? ox + j : static_cast<int>(x0 + static_cast<float>(j) * dx / dstWidth), a.sw);
            std::memcpy(out + 3 * j, row + 3 * static_cast<int64_t>(sx), sizeof(unsigned short) * 3);
        }
    }
    return MP_SUCCESS;
}

// Bilinear at any scale, without zoomChoose's test: a strong reduction still reads at most four
// source pixels per destination pixel and skips those between.
int MP_MT_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                        float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                        float y0, float x1, float y1)
{
    return zoomBilinear(true, MP_task_zoomPreviewPictureInterpolate, src, dst, dstWidth, dstHeight, dstStride,
                        srcWidth, srcHeight, x0, y0, x1, y1);
}

int MP_UI_zoomPreviewPictureInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                        float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                        float y0, float x1, float y1)
{
    return zoomBilinear(false, MP_task_zoomPreviewPictureInterpolate, src, dst, dstWidth, dstHeight, dstStride,
                        srcWidth, srcHeight, x0, y0, x1, y1);
}

// Goes to the box average without zoomChoose's test, so the caller has to see to a step of at
// least 2 on both axes.
int MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                   float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                                   float x0, float y0, float x1, float y1)
{
    return zoomBox(true, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
}

int MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                   float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                                   float x0, float y0, float x1, float y1)
{
    return zoomBox(false, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
}

int MP_MT_zoomWeightBufferInterpolate(const unsigned short* src, unsigned short* dst, float dstWidth,
                                      float dstHeight, float dstStride, float srcWidth, float srcHeight, float x0,
                                      float y0, float x1, float y1)
{
    return zoomBilinear(true, MP_task_zoomWeightBufferInterpolate, src, dst, dstWidth, dstHeight, dstStride,
                        srcWidth, srcHeight, x0, y0, x1, y1);
}

// Averages weights as signed 16-bit values, on the calling thread. Ends are inclusive, so a step
// of 4 averages five columns, centre - 2 to centre + 2, and a step below 2 still reads one sample
// instead of an empty box.
int MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const unsigned short* src, unsigned short* dst, float dstWidth,
                                                     float dstHeight, float dstStride, float srcWidth,
                                                     float srcHeight, float x0, float y0, float x1, float y1)
{
    ZoomArgs a;
    const int prepared = prepareZoom(a, src, dst, dstWidth, dstHeight, dstStride, srcWidth, srcHeight, x0, y0, x1, y1);
    if (prepared != MP_SUCCESS)
        return finish(prepared);
    const float sx = (x1 - x0) / dstWidth, sy = (y1 - y0) / dstHeight;
    const int hx = static_cast<int>(sx * 0.5f), hy = static_cast<int>(sy * 0.5f);
    const int ox = static_cast<int>(x0), oy = static_cast<int>(y0);
    const short* samples = reinterpret_cast<const short*>(src);
    for (int i = 0; i < a.dh; ++i) {
        // Inclusive ends: boxAt's end is the last row or column here.
        const Box by = boxAt(oy, hy, sy, i, a.sh - 1);
        short* out = reinterpret_cast<short*>(dst) + destinationRow(a, i, 1);
        for (int j = 0; j < a.dw; ++j) {
            const Box bx = boxAt(ox, hx, sx, j, a.sw - 1);
            // A box wholly outside the source has no samples; this also keeps the divisor below at
            // 1 or more.
            if (bx.end < bx.start || by.end < by.start) {
                out[j] = 0;
                continue;
            }
            int64_t sum = 0;
            for (int y = by.start; y <= by.end; ++y) {
                const short* row = samples + static_cast<int64_t>(y) * a.sw;
                for (int x = bx.start; x <= bx.end; ++x)
                    sum += row[x];
            }
            // Integer division drops the fraction towards zero for either sign: a sum of -7 over 4
            // samples gives -1.
            out[j] = static_cast<short>(sum / (static_cast<int64_t>(bx.end - bx.start + 1) * (by.end - by.start + 1)));
        }
    }
    return MP_SUCCESS;
}

} // extern "C"
