// Bokeh blur and light bokeh. Order of a call: the aperture (rotated, turned
// into a mask with per-row bounds), the small copy, the tables, the
// highlight buffer, the blur of the small copy with the aperture kernel,
// then the blend of the up-sampled blur into the full-size picture. The
// geometry sets are prepared for the small size first and for the full size
// after, from the same copy of the block.
#include "MP_calccl_bokeh.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Works in two resolutions. runBokeh shrinks the source, gives each small pixel a highlight weight
// looked up by its luminance, and averages the small copy through the aperture mask. It then
// samples that blurred copy back at full size and mixes it into the picture. The passes share one
// MP_BokehParamBlock and the global temp tables, so the tables have to be filled before the
// highlight pass and the highlight buffer before the blur. Only the closing blend writes the
// caller's destination, which lets every earlier step fail or be cancelled without a trace there.
constexpr int kCombo = 6;
constexpr int kGeometry = 7;
// Mask bytes below this do not count for a row's bounds.
constexpr unsigned char kMaskThreshold = 9;

struct FreeDeleter
{
    // The memory comes from MP_malloc as raw bytes, so it goes back through free; the default
    // array delete would not match.
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeDeleter>;

// No constructors run, so T has to be a plain number type. runBokeh tests every result for null
// before it is used.
template <class T>
Buffer<T> allocate(size_t a, size_t b, size_t c)
{
    return Buffer<T>(static_cast<T*>(MP_malloc(MP_FrameBufferBytes(a, b, c))));
}

// The block is a local of runBokeh reached through an untyped pointer, so a record must not
// outlive that call.
MP_BokehParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<MP_BokehParamBlock*>(task.variables);
}

// One buffer holds three arrays: tw x th mask bytes, then th left bounds, then th right bounds.
// For a 4 x 4 aperture the mask takes bytes 0..15, the left bounds 16..19 and the right bounds
// 20..23. runBokeh allocates tw x (th + 2), which is the same 24 bytes only because the aperture
// is square.
void buildMask(const unsigned short* rotated, unsigned char* mask, int tw, int th)
{
    unsigned char* left = mask + static_cast<size_t>(tw) * th;
    unsigned char* right = left + th;
    for (int r = 0; r < th; ++r)
    {
        // These start values survive in a row without a counted byte. A left bound of tw is what
        // apertureMean tests to skip such a row.
        int first = tw;
        int last = 0;
        for (int c = 0; c < tw; ++c)
        {
            // Mask position (0, 0) reads the last pixel of the rotated picture, which turns the
            // aperture by 180 degrees.
            const unsigned short* p = rotated + (static_cast<size_t>(th - 1 - r) * tw + (tw - 1 - c)) * 3;
            const unsigned char byte = static_cast<unsigned char>(p[1] >> 8);
            mask[static_cast<size_t>(r) * tw + c] = byte;
            // Faint bytes only fail to widen the bounds. They are stored as they are and still
            // weigh in when they lie between two brighter columns.
            if (byte >= kMaskThreshold)
            {
                first = std::min(first, c);
                last = c;
            }
        }
        // Sides are at most 255, so the bounds fit their bytes.
        left[r] = static_cast<unsigned char>(first);
        right[r] = static_cast<unsigned char>(last);
    }
}

// Index i stands for the value i / 65535, so a 16-bit sample can look up its power directly. The
// exponents arrive through task_data1 in the order highlight weight, T2 curve, T3 curve; the last
// two are read only for the light bokeh.
void tableRows(const TaskFuncParams& task, bool light)
{
    const float* e = static_cast<const float*>(task.task_data1);
    for (int i = task.y_start; i < task.y_end; ++i)
    {
        const float x = static_cast<float>(i) * MP_INV65535;
        MP_temp_table[i] = MP_pow(x, e[0]);
        if (light)
        {
            MP_temp2_table[i] = MP_pow(x, e[1]);
            MP_temp3_table[i] = MP_pow(x, e[2]);
        }
    }
}

// Keeps colour and weight side by side as four floats per pixel, so the inner loop of apertureMean
// needs neither a luminance sum nor a table lookup. Reads MP_temp_table, so the table pass has to
// be finished.
void highlightRows(const TaskFuncParams& task)
{
    const MP_BokehParamBlock& v = blockOf(task);
    const int w = v.small.width;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t i = static_cast<size_t>(y) * w + x;
            const unsigned short* p = v.small.source + i * 3;
            float* h = v.highlights + i * 4;
            // The weights are scaled by 16384, so the shift by 14 brings the sum back to 16 bits:
            // with weights adding up to 16384, white gives 65535 x 16384 >> 14 = 65535.
            const uint32_t l = static_cast<uint32_t>(v.wg) * p[1] + static_cast<uint32_t>(v.wr) * p[0] +
                               static_cast<uint32_t>(v.wb) * p[2];
            h[0] = p[0];
            h[1] = p[1];
            h[2] = p[2];
            // Weights summing above 1 must not read past the table.
            h[3] = MP_temp_table[std::min<uint32_t>(l >> 14, 65535)];
        }
}

// Weighted sum of the window of small pixel (x, y) with diameter D through
// the aperture mask; false when no weight was found.
bool apertureMean(const MP_BokehParamBlock& v, int x, int y, int D, float* out)
{
    const int w = v.small.width;
    const int h = v.small.height;
    const int tw = v.tw;
    const int J = D / 2;
    // The window is D x D from (x - J, y - J), cut at the picture: an odd D
    // must not reach one past the last column or row.
    const int P = x - J < 0 ? J - x : 0;
    // Kc is the window column after the last one inside the picture. With w = 100, x = 98 and D =
    // 10, J is 5 and Kc = min(10, 7) = 7; window column 6 is then picture column 93 + 6 = 99.
    const int Kc = std::min(D, w + J - x);
    const int firstRow = y - J < 0 ? J - y : 0;
    const int rowLimit = std::min(D, h + J - y);
    // O and Mr are aperture pixels per window pixel. An aperture of 100 under a window of 10 gives
    // O = 10, so each step in the window moves ten mask columns.
    const float O = static_cast<float>(tw) / static_cast<float>(D);
    const float Mr = static_cast<float>(v.th) / static_cast<float>(D);
    // R is O in 16.16 fixed point and is held at 1 or more because the next line divides by it.
    const int64_t R = std::max<int64_t>(1, static_cast<int64_t>(65536.0f * O));
    // The inverse of O with 15 fractional bits, used to turn mask columns back into window
    // columns. For O = 10, R is 655360 and Wf is 3276, close to 32768 / 10.
    const int64_t Wf = (int64_t{1} << 31) / R;
    // S0 and U0 are the mask columns under the two ends of the cut window, for comparison with the
    // row's bounds.
    const int S0 = static_cast<int>(static_cast<float>(P) * O);
    const int U0 = static_cast<int>(static_cast<float>(Kc) * O);
    const unsigned char* left = v.mask + static_cast<size_t>(tw) * v.th;
    const unsigned char* right = left + v.th;
    // Large windows add up very many terms, so the sums are kept in double to hold the rounding
    // error down.
    double sum[3] = {0.0, 0.0, 0.0};
    double weights = 0.0;
    for (int j = firstRow; j < rowLimit; ++j)
    {
        // The nearest mask row by truncation; the limit stops float rounding from stepping past
        // the last one.
        const int tr = std::min(v.th - 1, static_cast<int>(static_cast<float>(j) * Mr));
        const int lb = left[tr];
        if (lb >= tw)
            continue;
        const int rb = right[tr];
        int k = P;
        int ts = S0;
        // Jumps over the dark columns at the left of the mask row. With O = 10, P = 0 and lb = 25
        // the jump is 25 x 3276 >> 15 = 2, so reading starts at mask column 20, just before the
        // bound. ts is then computed again from k to keep both in step.
        if (S0 < lb)
        {
            k = P + static_cast<int>(((lb - S0) * Wf) >> 15);
            ts = static_cast<int>(static_cast<float>(k) * O);
        }
        // The same shortcut on the right. With Kc = 10, U0 = 100 and rb = 74 the cut is 26 x 3276
        // >> 15 = 2, so the loop ends after window column 7, which is mask column 70; the next
        // would be 80, past the bound.
        const int end = rb < U0 ? Kc - static_cast<int>((Wf * (U0 - rb)) >> 15) : Kc;
        const unsigned char* maskRow = v.mask + static_cast<size_t>(tr) * tw;
        const float* hp = v.highlights + (static_cast<size_t>(y + j - J) * w + (x - J)) * 4;
        // The mask column advances in 16.16 steps of R, which avoids a float conversion for each
        // pixel. The lookup below is limited to tw - 1 in case rounding runs over the edge.
        int64_t ts16 = int64_t{ts} << 16;
        for (; k < end; ++k, ts16 += R)
        {
            const float* px = hp + static_cast<size_t>(k) * 4;
            const float weight =
                static_cast<float>(maskRow[std::min<int64_t>(tw - 1, ts16 >> 16)]) * px[3];
            sum[0] += weight * px[0];
            sum[1] += weight * px[1];
            sum[2] += weight * px[2];
            weights += weight;
        }
    }
    // Written as a negation so that a NaN total is refused along with zero. blurRows then keeps
    // the source pixel.
    if (!(weights > 0.0))
        return false;
    // Dividing by the summed weights makes the result independent of how bright the aperture
    // picture is as a whole.
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<float>(sum[c] / weights);
    return true;
}

// Kernel diameter for a weight E: tw E^2 k made even (full task), or tw k as
// it is (the light bokeh's reduced task).
int diameter(const MP_BokehParamBlock& v, float E, bool even)
{
    // E enters squared, so the blur shrinks quickly where the geometry fades. With tw = 100 and
    // scale 0.25, E = 1 gives 25, made even to 24, and E = 0.5 gives 6. Clearing the low bit also
    // turns 1 into 0, which blurRows treats as no blur.
    const int D = MP_FrameTruncControl(static_cast<float>(v.tw) * E * E * v.scale, 0, 1 << 16);
    return even ? D & ~1 : D;
}

// Reads neighbours from the highlight buffer and writes to a separate small picture, so slices do
// not disturb each other. Without `full` the geometry is ignored and every pixel gets the same
// diameter.
void blurRows(const TaskFuncParams& task, bool full)
{
    const MP_BokehParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.small;
    MP_Params* params = task.params;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = static_cast<size_t>(y) * f.width + x;
            const unsigned short* c = f.source + i * 3;
            unsigned short* d = f.destination + i * 3;
            const float E = full && params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
            const int D = diameter(v, E, full);
            float mean[3];
            // The pixel still has to be filled, since the blend later samples the whole small
            // picture.
            if (D < 1 || !apertureMean(v, x, y, D, mean))
            {
                std::copy(c, c + 3, d);
                continue;
            }
            // The highlight buffer holds 0..65535, so the mean is already in the range of the
            // destination and needs no scaling.
            if (!full)
            {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = static_cast<unsigned short>(std::clamp(static_cast<int>(mean[ch]), 0, 65535));
                continue;
            }
            float out[3] = {mean[0] * MP_INV65535, mean[1] * MP_INV65535, mean[2] * MP_INV65535};
            // Inside a geometry falloff the smaller diameter is not the whole effect: the mean is
            // also mixed with the unblurred pixel by E.
            if (E < 1.0f)
            {
                const MP_RGBf m = MP_calcGeometryMethodBlend(c[0] * MP_INV65535, c[1] * MP_INV65535,
                                                             c[2] * MP_INV65535, out[0], out[1], out[2], E);
                out[0] = m.r;
                out[1] = m.g;
                out[2] = m.b;
            }
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_FrameWriteBack(MP_clamp(out[ch], 0.0f, 1.0f));
        }
}

// The bokeh colour at full-size pixel (x, y) with its grey share: b (1 - a) + q.
void bokehColour(const MP_BokehParamBlock& v, int x, int y, float* colour)
{
    // Full-size coordinates are scaled by the ratio of the sizes: with widths 400 and 1000, x =
    // 500 samples column 200 of the small copy.
    const MP_FrameBlock& f = v.frame;
    float b[3];
    MP_tex2D16intBilinear(v.small.width, v.small.height, v.small.destination,
                          static_cast<float>(v.small.width) / static_cast<float>(f.width) * static_cast<float>(x),
                          static_cast<float>(y) * static_cast<float>(v.small.height) / static_cast<float>(f.height),
                          &b[0], &b[1], &b[2]);
    // At a saturation value of 1 only the grey mean is left, at 0 the colour is unchanged, and at
    // -1 it becomes 2b minus the mean, which strengthens the colour and can leave the range 0..1.
    const float q = (b[0] + b[1] + b[2]) * 0.3333f * v.saturation;
    for (int c = 0; c < 3; ++c)
        colour[c] = b[c] * (1.0f - v.saturation) + q;
}

// The range test comes before the cast because converting a float that does not fit an int is
// undefined; NaN fails it too and gives 0. The mask keeps the index within the 65536 table
// entries. For s = 0.5 the index is 32767.
int tableIndex(float s)
{
    const float i = s * 65535.0f;
    return i > -1.0e9f && i < 1.0e9f ? static_cast<int>(i) & 0xFFFF : 0;
}

// The light over the darkened source, channel c of value s with light j.
float lightChannel(const MP_BokehParamBlock& v, int index, float j)
{
    const float T3 = MP_temp3_table[index];
    const float T2 = MP_temp2_table[index];
    // With glow 0 only T3 is left, and its exponent is then 1, so the source comes back. With glow
    // 1, j = 0.5, T3 = 0.4 and T2 = 0.1 the result is 0.5 + 0.2 + 0.05 = 0.75. The sum can pass 1,
    // so both callers limit it.
    return T3 * (1.0f - v.glow) + (j + T3 * (1.0f - j) + j * T2) * v.glow;
}

// Each output pixel needs only its own source pixel and the small blurred copy, never a full-size
// neighbour, so source and destination may be the same buffer.
void blendRows(const TaskFuncParams& task, bool light)
{
    const MP_BokehParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const bool geometry = task.params->geometry_needed != 0;
                         const float W = geometry ? MP_FrameGeometryWeight(x, y, v.frame, task.params) : 1.0f;
                         float colour[3];
                         bokehColour(v, x, y, colour);
                         for (int c = 0; c < 3; ++c)
                         {
                             if (!light)
                             {
                                 e[c] = geometry ? s[c] * (1.0f - W) + colour[c] * W : colour[c];
                                 continue;
                             }
                             const int index = tableIndex(s[c]);
                             // Where the geometry weight falls, the light gives way to the
                             // darkened source's own value, not to black.
                             const float j = MP_temp3_table[index] * (1.0f - W) + colour[c] * W;
                             e[c] = MP_min(1.0f, lightChannel(v, index, j));
                         }
                     });
}

// Same formula as blendRows with a geometry weight of 1. The 16-bit sample is the table index
// itself, so no float conversion is needed.
void lightBlendReducedRows(const TaskFuncParams& task)
{
    const MP_BokehParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float colour[3];
        bokehColour(v, x, y, colour);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(MP_clamp(lightChannel(v, c[ch], colour[ch]), 0.0f, 1.0f));
    });
}

// The record only borrows the block and the exponents. The const_cast fits the field's type;
// tableRows just reads through it.
TaskFuncParams recordOf(MP_BokehParamBlock& block, MP_Params* params, const float* exponents = nullptr)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &block;
    record.task_data1 = const_cast<float*>(exponents);
    return record;
}

// The aperture slot of the "Typ" control when it holds a usable picture.
const unsigned short* aperture(int slot, int& tw, int& th)
{
    const auto* pixels = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    tw = MP_UI_GetTextureSizeX(slot);
    th = MP_UI_GetTextureSizeY(slot);
    // Square RGB48 of at most 255 a side: the row bounds are bytes.
    if (!pixels || MP_UI_GetTextureItemsize(slot) != 6 || tw != th || tw < 1 || tw > 255)
        return nullptr;
    return pixels;
}

// Buffer objects free their memory on each early return.
int runBokeh(bool light, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
             MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The 0.05 keeps a control value that stands for a whole step from being truncated to the step
    // below. For the light bokeh, 0.5 gives 8.55, so slot 668.
    const int slot = light ? 660 + MP_FrameTruncControl(17.0f * params->p[0][0] + 0.05f, 0, 17)
                           : 68 + MP_FrameTruncControl(31.0f * params->p[0][0] + 0.05f, 0, 31);
    MP_BokehParamBlock v{};
    const unsigned short* texture = aperture(slot, v.tw, v.th);
    if (!texture)
        return MP_UnusableTextureSlot(slot);

    const float precision = MP_clamp(0.2f * params->p[5][0] + 0.3f, 0.01f, 1.0f);
    // Kept at least 1 x 1: the blend samples the small copy everywhere.
    v.small.width = std::max(1, MP_FrameTruncControl(precision * static_cast<float>(w), 0, w));
    v.small.height = std::max(1, MP_FrameTruncControl(precision * static_cast<float>(h), 0, h));
    // Multiplying by the preview scale and by the precision keeps the blur in the same proportion
    // to the picture whatever the preview or small-copy size.
    v.scale = params->p[1][0] * params->previewscalingfactor * 5.0f * precision;
    // Maps the control 0..1 to 1..-1, so a control of 0.5 gives 0 and leaves the colours alone.
    v.saturation = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    v.glow = params->p[3][0];
    const float exponents[3] = {light ? 8.0f * v.glow : 2.0f * v.glow, 9.0f * v.glow + 1.0f, 1.5f * v.glow + 1.0f};
    v.wr = static_cast<int>(params->lumr * 16384.0f);
    v.wg = static_cast<int>(params->lumg * 16384.0f);
    v.wb = static_cast<int>(16384.0f * params->lumb);

    const size_t sw = static_cast<size_t>(v.small.width);
    const size_t sh = static_cast<size_t>(v.small.height);
    Buffer<unsigned short> rotated = allocate<unsigned short>(v.tw, v.th, 6);
    Buffer<unsigned char> mask = allocate<unsigned char>(v.tw, v.th + 2, 1);
    Buffer<unsigned short> small = allocate<unsigned short>(sw, sh, 6);
    Buffer<unsigned short> blurred = allocate<unsigned short>(sw, sh, 6);
    if (!rotated || !mask || !small || !blurred)
        return MP_OUTOFMEMORY;
    // Sixteen bytes are the four floats per small pixel. This buffer is not freed here, unlike the
    // four above.
    v.highlights = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(sw, sh, 16)));
    if (!v.highlights)
        return MP_OUTOFMEMORY;

    if (const int r = MP_UI_RotateBuffer(v.tw, v.th, texture, rotated.get(), 0, 1.0f - params->p[2][0] - 0.0166f,
                                         0.0f, 0.0f, 0.5f, 0.5f);
        r != MP_SUCCESS)
        return r;
    buildMask(rotated.get(), mask.get(), v.tw, v.th);
    v.mask = mask.get();
    // From here the blur works on its own copy of the picture; the full-size source is next read
    // by the blend.
    if (const int r = MP_MT_zoomPreviewPicture(source, small.get(), static_cast<float>(sw), static_cast<float>(sh),
                                               static_cast<float>(sw), static_cast<float>(w), static_cast<float>(h),
                                               0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
        r != MP_SUCCESS)
        return r;
    v.small.source = small.get();
    v.small.destination = blurred.get();
    v.small.geometryblock = kGeometry;
    v.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometry};

    const TaskFuncParams record = recordOf(v, params, exponents);
    if (const int r = MP_FrameTablePass(light ? MP_TaskPre1_calcPixelBokehLight : MP_TaskPre1_calcPixelBokehBlur,
                                        record);
        r != MP_SUCCESS)
        return r;

    // The geometry sets once for the small size, then again for the full
    // size from the block as the caller gave it.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kGeometry], sizeof geometry);
    if (const int r = MP_calcPrepareGeometry(v.small.width, v.small.height, kGeometry, params); r != MP_SUCCESS)
        return r;
    if (const int r = MP_FrameRunRowSlices(light ? MP_TaskPre2_calcPixelBokehLight : MP_TaskPre2_calcPixelBokehBlur,
                                           record, v.small.height, MP_FrameSliceCount(), MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // The plain bokeh always takes the full blur, so the layer call is made for the light bokeh
    // only.
    const bool fullBlur = !light || MP_FrameSetLayer(v.small, params, kCombo);
    if (const int r = MP_FrameMainPass(fullBlur ? (light ? MP_Task_calcPixelBokehLight : MP_Task_calcPixelBokehBlur)
                                                : MP_Task_calcPixelBokehLight_reduced,
                                       record, v.small.height, 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;

    // Without putting the block back, the second preparation would start from values already
    // worked on for the small size.
    std::memcpy(params->p[kGeometry], geometry, sizeof geometry);
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometry, params); r != MP_SUCCESS)
        return r;
    // The layer call stands first so that it runs for both kernels; with `!light` in front, the
    // plain bokeh would skip it and v.frame would never receive the combo settings.
    const bool fullBlend = MP_FrameSetLayer(v.frame, params, kCombo) || !light;
    TaskFunc blend = light ? (fullBlend ? MP_TaskBlend_calcPixelBokehLight : MP_TaskBlend_calcPixelBokehLight_reduced)
                           : MP_TaskBlend_calcPixelBokehBlur;
    // The destination is written here for the first time, so this pass is Committed; stopping it
    // midway could leave a half-blended picture.
    return MP_FrameMainPass(blend, record, h, 1, MP_FramePass::Committed);
}

} // namespace

extern "C" {

// The caller's mask buffer needs room for tw x th bytes plus 2 x th for the bounds.
void MP_prepare_calcPixelBokehBlur(const unsigned short* rotated, unsigned char* mask, int tw, int th)
{
    buildMask(rotated, mask, tw, th);
}

void MP_prepare_calcPixelBokehLight(const unsigned short* rotated, unsigned char* mask, int tw, int th)
{
    buildMask(rotated, mask, tw, th);
}

void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams task)
{
    tableRows(task, false);
}

// task_data1 must point to three exponents here; the plain bokeh's pass reads just one.
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams task)
{
    tableRows(task, true);
}

void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams task)
{
    highlightRows(task);
}

void MP_TaskPre2_calcPixelBokehLight(TaskFuncParams task)
{
    highlightRows(task);
}

void MP_Task_calcPixelBokehBlur(TaskFuncParams task)
{
    blurRows(task, true);
}

void MP_Task_calcPixelBokehLight(TaskFuncParams task)
{
    blurRows(task, true);
}

// Chosen when MP_FrameSetLayer reports no need for the full path on the small frame.
void MP_Task_calcPixelBokehLight_reduced(TaskFuncParams task)
{
    blurRows(task, false);
}

void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams task)
{
    blendRows(task, false);
}

void MP_TaskBlend_calcPixelBokehLight(TaskFuncParams task)
{
    blendRows(task, true);
}

void MP_TaskBlend_calcPixelBokehLight_reduced(TaskFuncParams task)
{
    lightBlendReducedRows(task);
}

// The two unnamed arguments are the bytes per pixel. They are ignored: pixels are always handled
// as three 16-bit samples.
int MP_calcPixelBokehBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return runBokeh(false, width, height, source, dest, params);
}

int MP_calcPixelBokehLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return runBokeh(true, width, height, source, dest, params);
}

} // extern "C"
