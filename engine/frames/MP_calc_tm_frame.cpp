/*
 * Carries the stages that tone mapping kernels share: settling the window, filling lookup tables
 * and the luminance plane, spreading rows over threads, and the colour steps that finish a pixel.
 * Several of those colour steps read global tables, so the table passes have to be complete before
 * the pixel bands start. The tables are shared state, and each preparation overwrites what an
 * earlier call left there. Preparation stages return their result code at the first failure, and
 * the later stages are then not run.
 */
#include "MP_calc_tm_frame.h"

#include "MP_calc.h"
#include "MP_math.h"
#include "MP_pretables.h"
#include "MP_settings.h"
#include "MP_spline.h"
#include "MP_tmcolormap.h"

#include <cmath>

extern "C" {

int TM_ITER_AM = 4;
float TM_ITER_SOFTNESS = 3.0f;
float TM_ITER_SOFTPOW = 1.0f;
float TM_ITER_DETAIL = 0.0f;
float TM_ITER_MICRODETAIL = 0.0f;
float TM_ITER_BRIGHTNESS = 0.0f;
float TM_ITER_BRILLANCE = 0.0f;
float TM_ITER_SHADOWS = 0.0f;
float TM_ITER_LIGHTS = 0.0f;
float TM_ITER_NORMSHADOWS = 0.0f;
float TM_ITER_NORMLIGHTS = 0.0f;
float TM_ITER_AURA = 0.0f;
float TM_ITER_COLOR = 0.0f;

// Passes the addresses of the globals above, so their initial values hold only until the settings
// call writes through the pointers.
void MP_SetToneStyleParameters(void)
{
    MP_UI_GetToneMappingStyleModeParameters(&TM_ITER_AM, &TM_ITER_SOFTNESS, &TM_ITER_SOFTPOW, &TM_ITER_DETAIL,
                                            &TM_ITER_MICRODETAIL, &TM_ITER_BRIGHTNESS, &TM_ITER_BRILLANCE,
                                            &TM_ITER_SHADOWS, &TM_ITER_LIGHTS, &TM_ITER_NORMSHADOWS,
                                            &TM_ITER_NORMLIGHTS, &TM_ITER_AURA, &TM_ITER_COLOR);
}

} // extern "C"

// ---------------------------------------------------------------------------
// Window, tables and passes.

MP_TMWindow MP_TMWindowOf(MP_Params* params)
{
    // The neighbourhood kernels settle their window by the same rule.
    const float size = MP_NBRadiusOf(params, static_cast<float>(MP_MAX_TM_KERNELSIZE));
    MP_NBWalk walk{};
    MP_NBSettleWindowOfSize(walk, params, size, MP_NBStepRule::Loopstep);
    MP_TMWindow w{};
    // Keeps the radius before it is trimmed to the step: a size of 103.7 with step 4 gives
    // kernelsize 103 but radius 100. The negated test also turns a size that is not a number into
    // 0.
    w.kernelsize = !(size > 0.0f) ? 0 : (size >= MP_MAX_TM_KERNELSIZE ? MP_MAX_TM_KERNELSIZE : static_cast<int>(size));
    w.step = walk.step;
    w.radius = walk.radius;
    w.reach = walk.reach;
    return w;
}

// False tells the driver to return `result` at once, which is MP_SUCCESS for an empty picture or
// else the error from the geometry preparation. The window is filled only when true is returned.
bool MP_TMBegin(unsigned width, unsigned height, MP_Params* params, MP_TMWindow& window, int& result)
{
    result = MP_SUCCESS;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return false;
    result = MP_calcPrepareGeometry(w, h, MP_TM_GEOMETRYBLOCK, params);
    if (result != MP_SUCCESS)
        return false;
    window = MP_TMWindowOf(params);
    return true;
}

namespace {

struct KernelTableVars
{
    int reach;
    float factor;
};

// Each task writes only its own table rows, so the stripes need no lock. Row i stands for dy = i -
// reach: with reach 2, rows 0..4 cover dy -2..2.
void taskKernelTable(TaskFuncParams t)
{
    const KernelTableVars& k = *static_cast<const KernelTableVars*>(t.variables);
    for (int i = t.y_start; i < t.y_end; ++i) {
        const int dy = i - k.reach;
        for (int dx = -k.reach; dx <= k.reach; ++dx) {
            const float scaled = static_cast<float>(dx * dx + dy * dy) * k.factor;
            // The limit is tested on the float, before the cast, so a large product cannot
            // overflow the int or run past the last entry. With radius 10 and factor 327.675,
            // offset (10, 0) gives 32767.5 and reads entry 32767.
            const int index = scaled >= 65535.0f ? 65535 : static_cast<int>(scaled);
            localexp[static_cast<size_t>(MP_LOCALEXP_HALF + dy) * MP_LOCALEXP_SIDE + MP_LOCALEXP_HALF + dx] =
                MP_exp_table[index];
        }
    }
}

int fillKernelTable(int reach, float factor)
{
    KernelTableVars vars{reach, factor};
    return MP_RunStripes(taskKernelTable, &vars, 0, 2 * reach + 1, MP_LightStripeCount(), MP_STRIPES_STOP);
}

} // namespace

int MP_TMKernelTable(const MP_TMWindow& window, float factor)
{
    return fillKernelTable(window.reach, factor);
}

extern "C" int MP_calcPixelTMkernelexptable(int radius, float factor)
{
    // Callers pass a plain radius here, so it is bounded before it becomes an offset into
    // localexp. A radius of 0 still fills the 3 x 3 centre.
    radius = radius < 1 ? 1 : (radius > MP_MAX_TM_KERNELSIZE ? MP_MAX_TM_KERNELSIZE : radius);
    return fillKernelTable(radius, factor);
}

int MP_TMRunTableSlices(TaskFunc body, void* variables)
{
    return MP_RunStripes(body, variables, 0, 65536, MP_LightStripeCount(), MP_STRIPES_STOP);
}

// Writes only entries first..end - 1 of each table, so slices can fill the tables side by side.
// The 0.001 keeps entry 0 finite, at 1000.
void MP_TMFillStandardTables(int first, int end, const MP_Params* params, bool sqrtTable)
{
    for (int i = first; i < end; ++i)
        MP_temp_table[i] = 1.0f / (static_cast<float>(i) * MP_INV65535 + 0.001f);
    if (sqrtTable)
        for (int i = first; i < end; ++i)
            MP_temp2_table[i] = std::sqrt(static_cast<float>(i) * MP_INV65535);
    // The record interleaves the curve's values, while the spline takes the six even entries first
    // and then the six odd ones.
    const float* c = params->p[5];
    MP_cubicSplineTable(first, end, MP_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                        c[9], c[11]);
}

// Splits the rows into bands, and each band into one slice per stripe, waiting after every band.
// With 8 threads, 16 slices and 2000 rows there are trunc(2000 / 512) = 3 bands, and the first
// slices end at rows 41 and 83.
int MP_TMRunBands(TaskFunc body, TaskFuncParams params, int height, int progressEvery, MP_TMPass run)
{
    // Tested before a task is queued, so a cancel already pending leaves the output untouched for
    // both kinds of pass.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    if (height <= 0)
        return MP_SUCCESS;
    const int threads = MP_LightStripeCount();
    const int slices = MP_StripeCount();
    const float h = static_cast<float>(height);
    int bands = static_cast<int>(h / static_cast<float>(threads * 64));
    if (bands < 1)
        bands = 1;
    const float perBand = static_cast<float>(bands) * static_cast<float>(slices);
    params.thread_count = slices;
    int first = 0;
    for (int k = 0; k < bands; ++k) {
        const float base = (static_cast<float>(k) / static_cast<float>(bands)) * h;
        int end = first;
        for (int l = 1; l <= slices; ++l) {
            const float e = static_cast<float>(l) * h / perBand + base;
            end = e >= h ? height : static_cast<int>(e);
            // Single-precision ends can fall just short of the height.
            if (k == bands - 1 && l == slices)
                end = height;
            // A small picture yields empty slices: with 5 rows, one band and 16 slices, the first
            // three ends truncate to 0. `first` stays put, so the next slice that is not empty
            // takes up the rows without a gap.
            if (end <= first)
                continue;
            params.y_start = first;
            params.y_end = end;
            params.thread_index = l - 1;
            if (run == MP_TMPass::Committed)
                CKernelThreads::AddTask(body, params);
            else
                C_AddTask(body, params);
            first = end;
        }
        // The wait makes the progress value true: the rows before `end` are finished when it is
        // reported.
        C_WaitTasks();
        if (progressEvery > 0 && k % progressEvery == 0)
            C_AddMessage(_category, static_cast<float>(end) / h * _progressdelta + _progressstart);
    }
    // A committed pass reports success even if a cancel arrived while it ran, because its rows
    // were all queued.
    if (run == MP_TMPass::Cancellable && MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    return MP_SUCCESS;
}

void MP_TMFillVars(MP_TMVars& vars, int width, int height, const MP_TMWindow& window, const MP_Params* params)
{
    vars.width = width;
    vars.height = height;
    vars.radius = window.radius;
    vars.step = window.step;
    vars.reach = window.reach;
    vars.microdetail = params->p[4][0];
    vars.detail = params->p[3][0];
    vars.licomp = params->p[2][0];
    MP_TMReadLayer(params, 6, vars.blendmode, vars.opacity);
    vars.adaptive = MP_TMColmapInUse() != 0;
    vars.panorama = MP_UI_GetPanoramaMode() != 0;
    // This threshold must match the one in MP_TMPrepareCurveTables, or pixels could read an edge
    // table that was not filled for this call.
    vars.edgeprotect = params->tmedgeprotectmul >= 0.001f;
    vars.lumr = params->lumr;
    vars.lumg = params->lumg;
    vars.lumb = params->lumb;
}

// The order matters: the colour map comes first because the luminance plane may take its weights
// from it. An error or a cancel in one stage skips the rest.
int MP_TMPrepareCommon(int width, int height, const unsigned short* source, unsigned short* lumpic,
                       unsigned short* colmap, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                       const MP_TMWindow& window, float factor)
{
    const bool useMap = MP_TMColmapInUse() != 0;
    if (useMap) {
        const int r = MP_calcTMcalcColmap(source, colmap, width, height, static_cast<int>(srcBpp),
                                          static_cast<int>(dstBpp), params->p[0][0]);
        if (r != MP_SUCCESS)
            return r;
    }
    if (const int r = MP_calcPixelTMlumpic(width, height, source, lumpic, useMap ? colmap : nullptr, params);
        r != MP_SUCCESS)
        return r;
    return MP_TMKernelTable(window, factor);
}

void MP_TMPrepareCurveTables(const MP_Params* params, bool edgeTableAlways)
{
    MP_Pre_calcPixelLItable(params->p[2][0]);
    if (edgeTableAlways || params->tmedgeprotectmul >= 0.001f)
        MP_Pre_calcPixelEPtable(params->tmedgeprotectexp, params->tmedgeprotectmul);
}

extern "C" int MP_calcPixelTMlumpic(int width, int height, const unsigned short* source, unsigned short* lumpic,
                                    const unsigned short* colmap, MP_Params* params)
{
    // A map handed in while the colour map mode is off is dropped, and the plane then uses the
    // record's weights.
    MP_MaskLumPicVars vars{source, lumpic, MP_TMColmapInUse() ? colmap : nullptr, width,
                           height, params};
    return MP_RunStripes(MP_TaskPreLumPic_calcPixelMask, &vars, 0, height, MP_StripeCount(), MP_STRIPES_STOP);
}

// ---------------------------------------------------------------------------
// Per-pixel finishing steps.

namespace {

// t = 0 gives a and t = 1 gives b; t is not clamped here, so callers keep it in range.
inline MP_RGBf mix(MP_RGBf a, MP_RGBf b, float t)
{
    return {(1.0f - t) * a.r + t * b.r, (1.0f - t) * a.g + t * b.g, (1.0f - t) * a.b + t * b.b};
}

inline float litable(float c)
{
    return MP_litemp_table[MP_TMIndex16(c * 65535.0f)];
}

// ((0.5 - lum) * 2)^6: 1 at black and white, 0 at mid-grey.
inline float darkFactor(float lum)
{
    return MP_pow((0.5f - lum) * 2.0f, 6.0f);
}

// Share of the processed colour to keep: the brighter `ce` is under the weights, the smaller the
// share. With k = 0.5 and a weighted level of 0.4 it is 0.8.
inline float dampFactor(MP_RGBf ce, MP_RGBf w, float k)
{
    return 1.0f - k * MP_clamp(w.r * ce.r + w.g * ce.g + w.b * ce.b, 0.0f, 1.0f);
}

} // namespace

extern "C" {

// Compression sets in above lum = 1 - q and grows linearly to full strength at lum 1. With p =
// 0.5, q is 0.505, so it starts at 0.495 and lum 0.7475 gives g = 0.5. The 0.01 keeps the divisor
// above zero at p = 0.
MP_RGBf MP_calcTMtonecompressionfromtable(MP_RGBf c, float lum, float p)
{
    const float q = 0.01f + 0.99f * p;
    float g = lum - (1.0f - q);
    if (!(g > 0.0f))
        return c;
    g = g / q;
    return {(1.0f - g) * c.r + g * litable(c.r), (1.0f - g) * c.g + g * litable(c.g),
            (1.0f - g) * c.b + g * litable(c.b)};
}

void MP_calcTMtonecompressionfromtable_Pointer(const MP_RGBf* c, MP_RGBf* result, float lum, float p)
{
    *result = MP_calcTMtonecompressionfromtable(*c, lum, p);
}

MP_RGBf MP_calcTMdampdark(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k, float lum)
{
    const float a = dampFactor(ce, weights, k);
    const float q = darkFactor(lum);
    // The two shares sum to 1, so brightness is not scaled. With a = 0.8 and q = 0.25 they are 0.4
    // and 0.6; at black or white q is 1 and the source colour returns alone.
    const float f0 = (1.0f - a) * (1.0f - q) + q;
    const float fe = a * (1.0f - q);
    return {f0 * c0.r + fe * ce.r, f0 * c0.g + fe * ce.g, f0 * c0.b + fe * ce.b};
}

void MP_calcTMdampdark_Pointer(const MP_RGBf* c0, MP_RGBf* ce, const MP_RGBf* weights, float k, float lum)
{
    *ce = MP_calcTMdampdark(*c0, *ce, *weights, k, lum);
}

// Reads the blend share from the table instead of computing a power per pixel, so
// MP_TMPrepareCurveTables must have filled it with the current exponent and multiplier.
MP_RGBf MP_calcTMedgeprotect_table(MP_RGBf c0, MP_RGBf ce, float distance, float strength)
{
    const float e = MP_eptemp_table[MP_TMIndex16(distance * strength * 65535.0f)];
    return mix(c0, ce, e);
}

MP_RGBf MP_calcTMtonecompression(MP_RGBf c, float lum, float p)
{
    const float q = 0.01f + 0.99f * p;
    float g = lum - (1.0f - q);
    if (!(g > 0.0f))
        return c;
    g = g / q;
    // Runs from 1.001 at p = 0 to 2 at p = 1; being above 1, it darkens channel values between 0
    // and 1.
    const float e = p * 0.999f + 1.0f + 0.001f;
    return {(1.0f - g) * c.r + g * MP_pow(c.r, e), (1.0f - g) * c.g + g * MP_pow(c.g, e),
            (1.0f - g) * c.b + g * MP_pow(c.b, e)};
}

MP_RGBf MP_calcTMedgeprotect(MP_RGBf c0, MP_RGBf ce, float distance, float strength, float exponent,
                             float multiplier)
{
    // The further apart the values, the more of the source returns. Distance 0.5, strength 1,
    // exponent 2 and multiplier 2 give 1 - 0.25 x 2 = 0.5, an even mix.
    const float e = MP_clamp(1.0f - MP_pow(distance * strength, exponent) * multiplier, 0.0f, 1.0f);
    return mix(c0, ce, e);
}

MP_RGBf MP_calcTMdarkcompression(MP_RGBf c0, MP_RGBf ce, float lum)
{
    // At lum 0.25 the dark factor is 0.5^6, about 0.016, so the processed colour still has about
    // 98 percent; only levels near black or white fall back to the source.
    return mix(c0, ce, 1.0f - darkFactor(lum));
}

MP_RGBf MP_calcTMdampbrightness(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k)
{
    return mix(c0, ce, dampFactor(ce, weights, k));
}

MP_RGBf MP_calcTMdetail(MP_RGBf c, float lumdet, float detail, float microdetail)
{
    const float length = MP_length(c.r, c.g, c.b);
    // With detail 0 the factor is 1 and the colour passes unchanged. `microdetail` moves from a
    // gain that ignores the pixel's brightness to one divided by its length, which weighs the same
    // lumdet more heavily in dark pixels.
    const float f = (1.0f - detail) + detail * ((1.0f + MP_TM_MAKRO_MUL * lumdet) * (1.0f - microdetail) +
                                               (1.0f + MP_TM_MIKRO_MUL * lumdet / length) * microdetail);
    return {c.r * f, c.g * f, c.b * f};
}

MP_RGBf MP_calcTMdampdetdark(MP_RGBf c0, MP_RGBf ce, MP_RGBf weights, float k, float lum, float detailfactor)
{
    const float a = dampFactor(ce, weights, k);
    const float q = darkFactor(lum);
    // Unlike in MP_calcTMdampdark, the shares sum to detailfactor x (1 - q) + q, so the detail
    // gain fades out towards black and white. With detailfactor 1.2 and q = 0.25 the sum is 1.15.
    const float f0 = (1.0f - a) * detailfactor * (1.0f - q) + q;
    const float fe = a * detailfactor * (1.0f - q);
    return {f0 * c0.r + fe * ce.r, f0 * c0.g + fe * ce.g, f0 * c0.b + fe * ce.b};
}

} // extern "C"
