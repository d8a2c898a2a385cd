#include "MP_tmcolormap.h"

#include "MP_alloc.h"
#include "MP_blur_box.h"
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

using namespace mp_box;

extern "C" {
unsigned short* st_lumpic;
unsigned short* st_detpic;
unsigned short* st_colmap2;
unsigned short* st_colmapb;
int st_sizex;
int st_sizey;
}

namespace {

std::atomic<MP_TMColmapDetailFunc> s_detailFunc{nullptr};

// The unit's blocks of task variables: one colour map is built at a time.
struct ColmapVars
{
    const unsigned short* source;
    unsigned short* map;
    const unsigned short* sharp;  // detail blend: the unblurred map
    const unsigned short* detail; // detail blend: Grey16 detail picture
    int width;
    int height;
    int power; // norm: 1..4
};
ColmapVars TaskParamsV;
MP_BoxStepVars TaskParamsBlur;

const Blur kColmapBlur = {&MP_hor_BlurColmap, &MP_vert_BlurColmap, 3 * sizeof(Rgb48::Acc), true, nullptr,
                          Exec::TaskPool};

// The highest of four bits counted from `lowest`: 1..4, or 0 for none.
int highestOfFour(int mode, int lowest)
{
    for (int k = 4; k >= 1; --k)
        if (mode & (lowest << (k - 1)))
            return k;
    return 0;
}

size_t rgb48Bytes(int width, int height)
{
    return MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 6);
}

// Blur of the colour map. `copyWhenEmpty`: a blur without passes still hands
// the source on to a separate destination.
int blurColmap(int radius, int passes, int width, int height, const unsigned short* src, unsigned short* dst,
               unsigned short* scratch, bool copyWhenEmpty)
{
    const PassPlan plan = equalSplit(radius, passes, width);
    if (plan.empty()) {
        if (copyWhenEmpty && src != dst)
            std::memcpy(dst, src, rgb48Bytes(width, height));
        return MP_SUCCESS;
    }
    return MP_BoxRunPasses(kColmapBlur, plan, width, height, src, dst, scratch, TaskParamsBlur);
}

float toFloat(unsigned short v)
{
    return static_cast<float>(v) * MP_INV65535;
}

unsigned short toSample(float v)
{
    const float s = v * 65535.0f;
    return static_cast<unsigned short>(s > 0.0f ? (s < 65535.0f ? s : 65535.0f) : 0.0f);
}

} // namespace

extern "C" {

void MP_SetTMColmapDetailFunc(MP_TMColmapDetailFunc func)
{
    s_detailFunc.store(func);
}

int MP_alloc_TMcalcColmap(int width, int height)
{
    if (static_cast<long long>(st_sizex) * st_sizey >= static_cast<long long>(width) * height && st_lumpic)
        return MP_SUCCESS;
    MP_free_TMcalcColmap();
    const size_t pixels = MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height), 1);
    st_lumpic = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 2, 1)));
    st_detpic = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 2, 1)));
    st_colmap2 = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 6, 1)));
    st_colmapb = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 6, 1)));
    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb) {
        MP_free_TMcalcColmap();
        return MP_OUTOFMEMORY;
    }
    st_sizex = width;
    st_sizey = height;
    return MP_SUCCESS;
}

void MP_free_TMcalcColmap(void)
{
    std::free(st_lumpic);
    std::free(st_detpic);
    std::free(st_colmap2);
    std::free(st_colmapb);
    st_lumpic = st_detpic = st_colmap2 = st_colmapb = nullptr;
    st_sizex = st_sizey = 0;
}

void MP_task_calcTMcalcColmap(TaskFuncParams p)
{
    const ColmapVars& v = *static_cast<const ColmapVars*>(p.variables);
    const size_t w = static_cast<size_t>(v.width);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const size_t row = static_cast<size_t>(y) * w * 3;
        for (size_t i = row; i < row + w * 3; i += 3) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                // The 0.001 keeps black from dividing by zero: equal shares.
                const float base = v.source[i + k] / 65535.0f + 0.001f;
                c[k] = base;
                for (int e = 1; e < v.power; ++e)
                    c[k] *= base;
            }
            const float sum = c[0] + c[1] + c[2];
            for (int k = 0; k < 3; ++k)
                v.map[i + k] = static_cast<unsigned short>(static_cast<int>(c[k] * 32767.0f / sum));
        }
    }
}

void MP_hor_BlurColmap(TaskFuncParams p)
{
    horizontalStep<Rgb48, Clamp, Out::Fixed, true>(p);
}

void MP_vert_BlurColmap(TaskFuncParams p)
{
    verticalStep<Rgb48, Clamp, Out::Fixed, true>(p);
}

void MP_task_calcTMblendDetailBlurColmap(TaskFuncParams p)
{
    const ColmapVars& v = *static_cast<const ColmapVars*>(p.variables);
    const size_t w = static_cast<size_t>(v.width);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (size_t x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            // Detailed regions keep the sharp map, flat ones take the blurred.
            const long long d = v.detail[i] >> 1;
            for (int k = 0; k < 3; ++k) {
                unsigned short& m = v.map[3 * i + k];
                m = static_cast<unsigned short>((m * (32767 - d) + d * v.sharp[3 * i + k]) >> 15);
            }
        }
}

int MP_TMColmapHasNorm(int mode)
{
    return highestOfFour(mode, 0x100) != 0;
}

int MP_TMColmapInUse(void)
{
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    return mode > 0 && MP_TMColmapHasNorm(mode);
}

int MP_MT_BlurColmap(int radius, int passes, int width, int height, const unsigned short* src, unsigned short* dst,
                     unsigned short* scratch)
{
    if (!scratch || !src || !dst)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    return blurColmap(radius, passes, width, height, src, dst, scratch, false);
}

int MP_calcTMcalcColmap(const unsigned short* source, unsigned short* colmap, int width, int height, int, int,
                        float radius)
{
    if (!source || !colmap)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    const int power = highestOfFour(mode, 0x100);
    const int sizeStep = highestOfFour(mode, 0x1000);
    const int detailStep = highestOfFour(mode, 0x10000);
    const int passes = (mode & 0x80) ? 4 : ((mode & 0x40) ? 3 : ((mode & 0x20) ? 2 : 1));
    if (power == 0 && sizeStep == 0)
        return MP_SUCCESS;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;

    TaskParamsV = ColmapVars{source, colmap, nullptr, nullptr, width, height, power};
    if (sizeStep == 0)
        return MP_RunStripes(&MP_task_calcTMcalcColmap, &TaskParamsV, 0, height, MP_StripeCount(),
                             MP_STRIPES_FINISH);

    // With a blur the unblurred map is built in st_colmap2 and the blur
    // writes the caller's map, so that nothing reaches the map before every
    // buffer is there and the blur has passed its cancel point.
    int rc = MP_alloc_TMcalcColmap(width, height);
    if (rc != MP_SUCCESS)
        return rc;
    const float detail = 0.025f * static_cast<float>(detailStep);
    const float blurSize = 0.025f * static_cast<float>(sizeStep) * radius;
    const int shorter = width < height ? width : height;
    const float scaled = static_cast<float>(shorter) * blurSize;
    const int blurRadius = scaled > static_cast<float>(passes)
                               ? (scaled < 2147483520.0f ? static_cast<int>(scaled) : 2147483520)
                               : passes;

    if (detailStep != 0) {
        const MP_TMColmapDetailFunc buildDetail = s_detailFunc.load();
        if (!buildDetail)
            return MP_KERNELNOTBUILT;
        MP_Params record;
        std::memset(&record, 0, sizeof(record));
        record.loopstep = 1;
        MP_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
        record.kernel_exponent = 2.0f;
        record.previewscalingfactor = 1.0f;
        record.cpu_loopstep_mulitplier = 1.0f;
        rc = buildDetail(source, st_lumpic, st_detpic, st_colmapb, width, height, detail, &record);
        if (rc != MP_SUCCESS)
            return rc;
    }

    if (power != 0) {
        TaskParamsV.map = st_colmap2;
        rc = MP_RunStripes(&MP_task_calcTMcalcColmap, &TaskParamsV, 0, height, MP_StripeCount(), MP_STRIPES_STOP);
        if (rc != MP_SUCCESS)
            return rc;
    } else {
        std::memcpy(st_colmap2, colmap, rgb48Bytes(width, height));
    }
    rc = blurColmap(blurRadius, passes, width, height, st_colmap2, colmap, st_colmapb, true);
    if (rc != MP_SUCCESS || detailStep == 0)
        return rc;
    TaskParamsV = ColmapVars{source, colmap, st_colmap2, st_detpic, width, height, power};
    return MP_RunStripes(&MP_task_calcTMblendDetailBlurColmap, &TaskParamsV, 0, height, MP_StripeCount(),
                         MP_STRIPES_COMPLETE);
}

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams p)
{
    const MP_MaskLumPicVars& v = *static_cast<const MP_MaskLumPicVars*>(p.variables);
    const bool adaptive = v.colmap && MP_TMColmapInUse();
    const long long wr = static_cast<int>(v.record->lumr * 16384.0f);
    const long long wg = static_cast<int>(v.record->lumg * 16384.0f);
    const long long wb = static_cast<int>(v.record->lumb * 16384.0f);
    const size_t w = static_cast<size_t>(v.width);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (size_t x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const unsigned short* c = v.source + 3 * i;
            long long l;
            if (adaptive) {
                const unsigned short* m = v.colmap + 3 * i;
                l = (static_cast<long long>(m[0]) * c[0] + static_cast<long long>(m[1]) * c[1] +
                     static_cast<long long>(m[2]) * c[2]) >> 15;
            } else {
                l = (wr * c[0] + wg * c[1] + wb * c[2]) >> 14;
            }
            v.luminance[i] = static_cast<unsigned short>(l < 0 ? 0 : (l > 65535 ? 65535 : l));
        }
}

void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams p)
{
    const MP_MaskDetShowVars& v = *static_cast<const MP_MaskDetShowVars*>(p.variables);
    const bool geometry = v.record->geometry_needed > 0;
    const long long s = v.strength;
    const size_t w = static_cast<size_t>(v.width);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (size_t x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            unsigned short* c = v.image + 3 * i;
            const float weight = geometry ? MP_calcGeometryMethodOpacity(static_cast<int>(x), y, v.width, v.height,
                                                                         v.geometryBlock, v.record)
                                          : 1.0f;
            // Outside the geometry the pixel stays as it is: a trip through
            // its float would lose a level on some values (257 becomes 256).
            if (!(weight > 0.0f))
                continue;
            const float f[3] = {toFloat(c[0]), toFloat(c[1]), toFloat(c[2])};
            const long long m = (static_cast<long long>(static_cast<int>(16383.0f * v.table[v.luminance[i]])) *
                                 v.mask[i]) >> 14;
            float shown[3];
            for (int k = 0; k < 3; ++k) {
                long long ck = (s * m + static_cast<long long>(c[k]) * (16384 - s)) >> 14;
                ck = ck < 0 ? 0 : (ck > 65535 ? 65535 : ck);
                shown[k] = toFloat(static_cast<unsigned short>(ck));
            }
            const MP_RGBf out = MP_calcGeometryMethodBlend(f[0], f[1], f[2], shown[0], shown[1], shown[2], weight);
            c[0] = toSample(out.r);
            c[1] = toSample(out.g);
            c[2] = toSample(out.b);
        }
}

} // extern "C"
