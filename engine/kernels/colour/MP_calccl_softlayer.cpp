// Soft luminance-layer operators. A driver fills the layer (half the pixel
// luminance on 0..32767, inverted for a negative contrast strength), blurs it
// with a box blur whose size follows the larger side of the picture, and then
// combines every pixel with its blurred surroundings; the masking curve limits
// the effect to a tonal range.
#include "MP_calccl_softlayer.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc_tm_frame.h"
#include "MP_calccl_frame.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <cstdlib>

namespace {

enum class Kind
{
    SoftDetail,
    SoftContrast,
    LuminanceContrast,
};

// Per-call values of a layer operator.
struct LayerVars
{
    Kind kind;
    MP_FrameBlock frame; // source and destination: the picture, in place
    short* layer;
    const unsigned short* colmap;
    int adaptive;
    float k;        // strength: e of SoftDetail, k of the contrasts
    float g;        // screen share of LuminanceContrast
    int wr, wg, wb; // luminance weights x 16384
    float lumr, lumg, lumb;
};

// Blocks and blur of each operator.
struct Layout
{
    int geometry;
    int combo;
    int curve;
    int passes;
};

Layout layoutOf(Kind kind)
{
    switch (kind) {
    case Kind::SoftDetail:
        return {4, 3, 2, 2};
    case Kind::SoftContrast:
        return {4, 3, 2, 2};
    case Kind::LuminanceContrast:
        break;
    }
    return {5, 4, 3, 3};
}

// Blur size: an even number of pixels relative to the larger side, so a
// preview gets the same blur relative to its size.
int blurSizeOf(Kind kind, const MP_Params* params, int w, int h)
{
    const float side = static_cast<float>(w > h ? w : h);
    float f = 0.0f;
    switch (kind) {
    case Kind::SoftDetail:
        f = 0.5f * side * (0.01f + 0.25f * params->p[0][0]);
        break;
    case Kind::SoftContrast:
        f = 0.5f * side * 0.25f * params->p[0][0];
        break;
    case Kind::LuminanceContrast:
        f = 0.5f * side * 0.25f * (params->p[1][0] + 0.001f);
        break;
    }
    // Controls outside 0..1 must not make the conversion undefined.
    const float limit = 1073741823.0f;
    return 2 * (!(f > 0.0f) ? 0 : static_cast<int>(f > limit ? limit : f));
}

// The layer of rows [y_start, y_end): half the luminance, 14-bit weights or
// the colour map's weights, inverted for a negative contrast strength.
void taskLayer(TaskFuncParams t)
{
    const LayerVars& v = *static_cast<const LayerVars*>(t.variables);
    const bool invert = v.kind != Kind::SoftDetail && v.k < 0.0f;
    for (int y = t.y_start; y < t.y_end; ++y) {
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(v.frame.width);
        for (int x = 0; x < v.frame.width; ++x) {
            const size_t i = first + static_cast<size_t>(x);
            const unsigned short* px = v.frame.destination + i * 3;
            int value;
            if (v.adaptive) {
                const unsigned short* m = v.colmap + i * 3;
                value = (((m[0] * px[0]) >> 1) + ((m[1] * px[1]) >> 1) + ((m[2] * px[2]) >> 1)) >> 15;
            } else {
                value = (v.wg * px[1] + v.wr * px[0] + v.wb * px[2]) >> 15;
            }
            value = value > 32767 ? 32767 : value;
            v.layer[i] = static_cast<short>(invert ? 32767 - value : value);
        }
    }
}

// Gain of the pixel against its blurred surroundings b (0..1).
inline float gainOf(const LayerVars& v, float L, float b)
{
    if (v.kind == Kind::SoftDetail)
        return 1.0f - v.k + v.k * MP_sqrt(L / (b + 0.001f));
    const float s = MP_fabs(v.k);
    return MP_max(0.0f, 1.0f - s + s * MP_CCOverlay(L, b) / (0.001f + L));
}

inline float luminanceOf(const LayerVars& v, size_t i, const float* x)
{
    return MP_TMPixelLuminance(v.adaptive, v.colmap + i * 3, x, v.lumr, v.lumg, v.lumb);
}

// LuminanceContrast's channel: the gained channel through the brightness
// curve, masked, then screened with itself by g.
inline float luminanceContrastChannel(const LayerVars& v, float x, float E, float m)
{
    const float y = MP_temp_table[MP_TableIndex(E * x)];
    const float p = (1.0f - m) * x + m * y;
    return (1.0f - v.g) * x + v.g * (1.0f - (1.0f - x) * (1.0f - p));
}

// The full combination: the effect clamped per channel before masking, then
// blend mode, opacity and geometry weight.
void taskFull(TaskFuncParams t)
{
    const LayerVars& v = *static_cast<const LayerVars*>(t.variables);
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t i, const unsigned short*, const float* x, float* e) {
        const float L = luminanceOf(v, i, x);
        const float m = MP_temp2_table[MP_TableIndex(L)];
        const float E = gainOf(v, L, static_cast<float>(v.layer[i]) / 32767.0f);
        for (int c = 0; c < 3; ++c) {
            if (v.kind == Kind::SoftDetail)
                e[c] = x[c] * (1.0f - m) + MP_clamp(x[c] * E, 0.0f, 1.0f) * m;
            else if (v.kind == Kind::SoftContrast)
                e[c] = x[c] * (1.0f - m) + MP_min(1.0f, E * x[c]) * m;
            else
                e[c] = luminanceContrastChannel(v, x[c], E, m);
        }
    });
}

// The reduced combination: one gain per pixel on the stored scale, the
// masked gain clamped after mixing.
void taskReduced(TaskFuncParams t)
{
    const LayerVars& v = *static_cast<const LayerVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y) {
        for (int col = 0; col < v.frame.width; ++col) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(v.frame.width) + static_cast<size_t>(col);
            unsigned short* px = v.frame.destination + i * 3;
            const float x[3] = {px[0] * MP_INV65535, px[1] * MP_INV65535, px[2] * MP_INV65535};
            const float L = luminanceOf(v, i, x);
            const float m = MP_temp2_table[MP_TableIndex(L)];
            const float E = gainOf(v, L, static_cast<float>(v.layer[i]) / 32767.0f);
            if (v.kind == Kind::LuminanceContrast) {
                for (int c = 0; c < 3; ++c)
                    px[c] = MP_TMStore(luminanceContrastChannel(v, x[c], E, m));
                continue;
            }
            const float G = (1.0f - m) + m * E;
            for (int c = 0; c < 3; ++c)
                px[c] = MP_CCStoreScaled(static_cast<float>(px[c]) * G);
        }
    }
}

// One run on the picture with the given layer and colour map; blurWork null
// lets the blur allocate its own. Progress after every progressEvery-th band
// of the combination (0: none).
int runLayer(Kind kind, int w, int h, unsigned short* picture, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
             short* layer, unsigned short* colmap, short* blurWork, int progressEvery)
{
    const Layout layout = layoutOf(kind);
    LayerVars v{};
    v.kind = kind;
    v.frame = MP_FrameBlock{w, h, picture, picture, 0, 1.0f, layout.geometry};
    v.layer = layer;
    v.colmap = colmap;
    switch (kind) {
    case Kind::SoftDetail:
        v.k = 2.0f * params->p[1][0] - 1.0f;
        break;
    case Kind::SoftContrast:
        v.k = 8.0f * params->p[1][0] - 4.0f;
        break;
    case Kind::LuminanceContrast:
        v.k = 2.0f * (1.0f - params->p[0][0]) - 2.0f;
        v.g = MP_sqrt(-0.5f * v.k);
        break;
    }
    if (const int r = MP_calcPrepareGeometry(w, h, layout.geometry, params); r != MP_SUCCESS)
        return r;
    v.adaptive = MP_TMColmapInUse();
    if (v.adaptive) {
        const int r = MP_calcTMcalcColmap(picture, colmap, w, h, static_cast<int>(srcBpp), static_cast<int>(dstBpp),
                                          params->p[0][0]);
        if (r != MP_SUCCESS)
            return r;
    }

    float q = 1.0f;
    if (kind == Kind::LuminanceContrast) {
        const float t = 2.0f * (1.0f - params->p[2][0]);
        q = t <= 1.0f ? 0.9f * t + 0.1f : t * t * t;
    }
    auto fill = [kind, params, layout, q](int first, int end) {
        if (kind == Kind::LuminanceContrast)
            for (int i = first; i < end; ++i)
                MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, q);
        MP_CCFillMaskCurve(MP_temp2_table, params, layout.curve, first, end);
    };
    if (const int r = MP_CCTablePass(fill); r != MP_SUCCESS)
        return r;

    v.wr = static_cast<int>(params->lumr * 16384.0f);
    v.wg = static_cast<int>(params->lumg * 16384.0f);
    v.wb = static_cast<int>(params->lumb * 16384.0f);
    v.lumr = params->lumr;
    v.lumg = params->lumg;
    v.lumb = params->lumb;
    if (const int r = MP_CCRowPass(taskLayer, &v, params, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    if (const int r = MP_CCBlurSignedLayer(layer, w, h, blurSizeOf(kind, params, w, h), layout.passes,
                                           MP_UI_GetPanoramaMode() != 0, blurWork);
        r != MP_SUCCESS)
        return r;

    const bool full = MP_CCChooseFull(v.frame, params, layout.combo);
    return MP_CCRowPass(full ? taskFull : taskReduced, &v, params, h, progressEvery);
}

int runDriver(Kind kind, unsigned width, unsigned height, unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
              MP_Params* params)
{
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* layer = static_cast<short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(short))));
    auto* colmap = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    int r = MP_OUTOFMEMORY;
    if (layer && colmap)
        r = runLayer(kind, w, h, dest, srcBpp, dstBpp, params, layer, colmap, nullptr, 8);
    std::free(colmap);
    std::free(layer);
    return r;
}

} // namespace

int MP_CCBlurSignedLayer(short* layer, int width, int height, int size, int passes, bool wrap, short* work)
{
    if (wrap) {
        MP_Params rec{};
        rec.p[0][0] = static_cast<float>(size);
        rec.p[1][0] = static_cast<float>(passes);
        return MP_BlurSignedShortBufferNoClip(width, height, layer, layer, 2, 2, &rec);
    }
    if (work)
        return MP_MT_BlurSignedShortBufferKernelSizeNoAlloc(size, passes, width, height, layer, layer, 2, 2, work);
    return MP_MT_BlurSignedShortBufferKernelSize(size, passes, width, height, layer, layer, 2, 2);
}

extern "C" {

int MP_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned srcBpp,
                           unsigned dstBpp, MP_Params* params)
{
    return runDriver(Kind::SoftDetail, width, height, dest, srcBpp, dstBpp, params);
}

int MP_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short*, unsigned short* dest, unsigned srcBpp,
                             unsigned dstBpp, MP_Params* params)
{
    return runDriver(Kind::SoftContrast, width, height, dest, srcBpp, dstBpp, params);
}

int MP_calcPixelLuminanceContrast(unsigned width, unsigned height, unsigned short*, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return runDriver(Kind::LuminanceContrast, width, height, dest, srcBpp, dstBpp, params);
}

int MP_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short*, unsigned short* dest,
                                unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                unsigned short* colmap, unsigned short* blurWork)
{
    int r = MP_OUTOFMEMORY;
    if (layer && colmap && blurWork) {
        // This step reports once, at its end, not per band.
        r = MP_SUCCESS;
        if (width > 0 && height > 0)
            r = runLayer(Kind::SoftDetail, static_cast<int>(width), static_cast<int>(height), dest, srcBpp, dstBpp,
                         params, reinterpret_cast<short*>(layer), colmap, reinterpret_cast<short*>(blurWork), 0);
    }
    C_AddMessage(_category, _progressstart + _progressdelta);
    return r;
}

int MP_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short*, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params, unsigned short* layer,
                                  unsigned short* colmap, unsigned short* blurWork)
{
    if (!layer || !colmap || !blurWork)
        return MP_OUTOFMEMORY;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    return runLayer(Kind::SoftContrast, static_cast<int>(width), static_cast<int>(height), dest, srcBpp, dstBpp,
                    params, reinterpret_cast<short*>(layer), colmap, reinterpret_cast<short*>(blurWork), 8);
}

} // extern "C"
