// Neon light and aura: glows built on a blurred layer. The neon light blurs a
// map of the pixels whose colour direction matches the glow colour and adds
// it in that colour over the darkened picture; the aura screens the darkened
// picture with a wide blur of itself and stretches the result to the full
// luminance range with the automatic black and white point.
#include "MP_calccl_glow.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_tm_frame.h"
#include "MP_dispatch.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <cstdlib>
#include <cstring>

namespace {

// Darkening curve of both glows: MP_temp_table[i] = (i / 65535)^gamma.
int darkeningTable(float gamma)
{
    // Each entry depends only on its own index, so the pass may split the table into ranges in
    // whatever way it likes. A gamma above 1 lowers the midtones and keeps both ends: with gamma
    // 2, entry 32768 holds about 0.25.
    auto fill = [gamma](int first, int end) {
        for (int i = first; i < end; ++i)
            MP_temp_table[i] = MP_pow(static_cast<float>(i) * MP_INV65535, gamma);
    };
    return MP_TMTablePass(fill);
}

inline unsigned short storeClamped(float effect)
{
    return effect > 1.0f ? 65535 : MP_TMStore(effect);
}

// ---------------------------------------------------------------------------
// Neon light.

constexpr int kNeonCombo = 4;
// Index into params->p. MP_calcPrepareGeometry and the pass record in taskNeonFull must be given
// the same block.
constexpr int kNeonGeometry = 5;

// One record on the stack of MP_calcPixelNeonLight serves both passes: the map pass fills map, and
// the final pass reads it once it has been blurred.
struct NeonVars
{
    int width;
    int height;
    const unsigned short* source;
    unsigned short* dest;
    short* map;        // match map 0..32767
    float nr, ng, nb;  // normalised glow colour
    float cr, cg, cb;  // glow colour as given
    float glow;        // 5 x strength
    int blendmode;
    float opacity;
};

// Both colours are compared at unit length, so brightness drops out and a dark and a bright pixel
// of the same hue score nearly alike. Close to black the added offset dominates and pulls the
// direction towards grey.
void taskNeonMap(TaskFuncParams t)
{
    const NeonVars& v = *static_cast<const NeonVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(v.width) + static_cast<size_t>(x);
            const unsigned short* px = v.source + i * 3;
            // The offset keeps the length above 0, so a black pixel does not divide by zero. It
            // then counts as neutral grey, 1 / 1.732 = 0.577 in each channel.
            float pr = px[0] * MP_INV65535 + 0.001f;
            float pg = px[1] * MP_INV65535 + 0.001f;
            float pb = px[2] * MP_INV65535 + 0.001f;
            const float length = MP_length(pr, pg, pb);
            pr /= length;
            pg /= length;
            pb /= length;
            const float d = MP_max(MP_max(MP_fabs(v.nr - pr), MP_fabs(v.ng - pg)), MP_fabs(v.nb - pb));
            // The score falls from 1 at d = 0 to 0 at d = 0.6, and the fourth power below favours
            // close matches. With d = 0.3, t0 is 0.3 / 0.6 = 0.5, t4 is 0.0625 and the map gets
            // 2047. A grey pixel against a pure red glow has d of about 0.576, which truncates to
            // 0.
            float t0 = 1.0f - d - 0.4f;
            short value = 0;
            if (t0 >= 0.0f) {
                t0 /= 0.6f;
                const float t4 = t0 * t0 * t0 * t0;
                value = t4 > 1.0f ? 32767 : static_cast<short>(static_cast<int>(t4 * 32767.0f));
            }
            v.map[i] = value;
        }
    }
}

inline float neonEffect(const NeonVars& v, size_t i, int c, float darkened)
{
    const float colour = c == 0 ? v.cr : (c == 1 ? v.cg : v.cb);
    return MP_min(1.0f, colour * (v.glow * static_cast<float>(v.map[i]) / 32767.0f) + darkened);
}

// The lambda delivers the bare effect; blend mode, opacity and geometry block go to the row helper
// through the pass record. Channels arrive here as floats, so MP_TableIndex has to turn them back
// into a table position.
void taskNeonFull(TaskFuncParams t)
{
    const NeonVars& v = *static_cast<const NeonVars*>(t.variables);
    const MP_TMLayerPass pass{v.width, v.height, v.source, v.dest, v.blendmode, v.opacity, kNeonGeometry};
    MP_TMFullRows(pass, t.params, t.y_start, t.y_end, [&](size_t i, int, int, const float* x, float* e) {
        for (int c = 0; c < 3; ++c)
            e[c] = neonEffect(v, i, c, MP_temp_table[MP_TableIndex(x[c])]);
    });
}

// Used when the effect itself is the result: blend mode 0, full opacity and no geometry. The
// 16-bit channel is the table index directly. Each channel is read before the same one is written,
// so source and destination may coincide.
void taskNeonReduced(TaskFuncParams t)
{
    const NeonVars& v = *static_cast<const NeonVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(v.width) + static_cast<size_t>(x);
            const unsigned short* in = v.source + i * 3;
            unsigned short* out = v.dest + i * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = storeClamped(neonEffect(v, i, c, MP_temp_table[in[c]]));
        }
}

// Blurs a signed 16-bit layer in place with two passes of size k; wrap-around
// edges in panorama mode.
int blurMap(short* map, int w, int h, float k)
{
    // The panorama blur takes its settings from a parameter record: size in p[0], number of passes
    // in p[1]. A local record is used so that the caller's parameters stay as they are. The other
    // branch passes the same two values as arguments, with the size truncated to an integer.
    if (MP_UI_GetPanoramaMode()) {
        MP_Params rec{};
        rec.p[0][0] = k;
        rec.p[1][0] = 2.0f;
        return MP_BlurSignedShortBufferNoClip(w, h, map, map, 2, 2, &rec);
    }
    return MP_MT_BlurSignedShortBufferKernelSize(static_cast<int>(k), 2, w, h, map, map, 2, 2);
}

// ---------------------------------------------------------------------------
// Aura.

constexpr int kAuraCombo = 3;
constexpr int kAuraGeometry = 4;
// Name under which the final stage is looked up at run time; a lookup that yields null ends the
// aura with MP_KERNELNOTBUILT.
constexpr const char* kBlackWhitePoint = "MP_calcPixelautomaticbwpoint";

struct AuraVars
{
    int width;
    int height;
    const unsigned short* source;
    unsigned short* blurred; // the blurred copy; the effect replaces it
    float mix;               // intensity
    int blendmode;
    float opacity;
};

// Screening can only brighten values within 0..1, and mix moves from the darkened value towards
// the screened one. Darkened 0.4 and blurred 0.5 screen to 1 - 0.6 * 0.5 = 0.7; a mix of 0.5 gives
// 0.55.
inline float auraEffect(float darkened, float blurred, float mix)
{
    const float screen = 1.0f - (1.0f - darkened) * (1.0f - blurred);
    return MP_clamp(darkened + (screen - darkened) * mix, 0.0f, 1.0f);
}

// Both tasks read the blurred pixel before they overwrite it with the effect.
void taskAuraFull(TaskFuncParams t)
{
    const AuraVars& v = *static_cast<const AuraVars*>(t.variables);
    // The pass's destination is the blurred buffer, not the caller's, so the source stays intact
    // even when it is also the final destination.
    const MP_TMLayerPass pass{v.width, v.height, v.source, v.blurred, v.blendmode, v.opacity, kAuraGeometry};
    MP_TMFullRows(pass, t.params, t.y_start, t.y_end, [&](size_t i, int, int, const float* x, float* e) {
        const unsigned short* b = v.blurred + i * 3;
        for (int c = 0; c < 3; ++c)
            e[c] = auraEffect(MP_temp_table[MP_TableIndex(x[c])], b[c] * MP_INV65535, v.mix);
    });
}

void taskAuraReduced(TaskFuncParams t)
{
    const AuraVars& v = *static_cast<const AuraVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(v.width) + static_cast<size_t>(x);
            const unsigned short* in = v.source + i * 3;
            unsigned short* b = v.blurred + i * 3;
            for (int c = 0; c < 3; ++c)
                b[c] = MP_TMStore(auraEffect(MP_temp_table[in[c]], b[c] * MP_INV65535, v.mix));
        }
}

// The aura into `blurred` (which then holds the result), then the black and
// white point there, then the copy into the destination: a failure at any
// step leaves the destination as it was.
int runAura(int passes, int w, int h, const unsigned short* source, unsigned short* dest, unsigned srcBpp,
            unsigned dstBpp, MP_Params* params, unsigned short* blurred, unsigned short* blurWork)
{
    // Looked up before any other work, so that a build without this kernel returns with the record
    // and all buffers unchanged.
    const MP_KernelDriver blackWhitePoint = MP_UI_getKernelDriver(kBlackWhitePoint);
    if (!blackWhitePoint)
        return MP_KERNELNOTBUILT;
    // The caller's geometry entries, saved before the prepare step gets the record. They are
    // needed twice: to restore the block on failure, and to hand the geometry on after the record
    // has been cleared.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kAuraGeometry], sizeof geometry);
    auto fail = [&](int r) {
        std::memcpy(params->p[kAuraGeometry], geometry, sizeof geometry);
        return r;
    };
    if (const int r = MP_calcPrepareGeometry(w, h, kAuraGeometry, params); r != MP_SUCCESS)
        return r;
    // For settings 0..1 the exponent runs from 1 (no darkening) to 4. The table must be complete
    // before the aura pass, which reads it for every channel.
    if (const int r = darkeningTable(1.0f + 3.0f * params->p[2][0]); r != MP_SUCCESS)
        return fail(r);

    // The radius follows the shorter side, and the power gives finer control at small settings. A
    // setting of 0.5 on a shorter side of 1000 gives 0.406 * 1000 * 0.48, truncated to 194.
    const float size = MP_pow(params->p[0][0], 1.3f) * static_cast<float>(w < h ? w : h) * 0.48f;
    // The negated comparison sends not-a-number to 0 along with zero and negative sizes; the upper
    // limit keeps the cast within the range of int.
    const int R = !(size > 0.0f) ? 0 : (size > 1073741823.0f ? 1073741823 : static_cast<int>(size));
    // A caller's work buffer selects the variant that allocates nothing; a null one selects the
    // variant without that argument.
    const int blur = blurWork ? MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(R, passes, w, h, source, blurred, 6,
                                                                                 6, blurWork)
                              : MP_MT_BlurUnsignedShort3BufferKernelSize(R, passes, w, h, source, blurred, 6, 6);
    if (blur != MP_SUCCESS)
        return fail(blur);

    AuraVars v{w, h, source, blurred, params->p[1][0], 0, 1.0f};
    MP_TMReadLayer(params, kAuraCombo, v.blendmode, v.opacity);
    const bool full = v.blendmode > 0 || v.opacity < 1.0f || params->geometry_needed != 0;
    TaskFuncParams task{};
    task.params = params;
    task.variables = &v;
    if (const int r = MP_TMRunBands(full ? taskAuraFull : taskAuraReduced, task, h, 4, MP_TMPass::Cancellable);
        r != MP_SUCCESS)
        return fail(r);

    // The black and white point takes over the record: no blend mode, full
    // opacity, the aura's geometry sets in its geometry block.
    std::memset(params->p, 0, sizeof params->p);
    // These entries must be set after the memset, and the geometry must come from the saved copy,
    // since the aura's own block has just been cleared.
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometry, sizeof geometry);
    // Measured on the finished aura, not on the source, because the stretch that follows works on
    // this buffer.
    MP_UI_GetMinMaxLuminance(blurred, &params->lummin, &params->lummax, static_cast<float>(w),
                             static_cast<float>(h));
    if (const int r = blackWhitePoint(w, h, blurred, blurred, srcBpp, dstBpp, params); r != MP_SUCCESS)
        return r;
    // Last point at which a cancel can still leave the destination alone; the copy below runs to
    // its end.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    std::memcpy(dest, blurred, static_cast<size_t>(w) * static_cast<size_t>(h) * 3 * sizeof(unsigned short));
    return MP_SUCCESS;
}

} // namespace

extern "C" {

int MP_calcPixelNeonLight(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    // No path here frees this buffer, unlike the aura's blurred copy, which is freed by the
    // function that allocates it.
    auto* map = static_cast<short*>(MP_UpdateBuffer(MP_ArrayBytes(static_cast<size_t>(width) * height, 3, 2)));
    if (!map)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, kNeonGeometry, params); r != MP_SUCCESS)
        return r;
    const float darken = params->p[2][0];
    // For settings 0..1 the exponent runs from 1 to 11, and the square keeps the lower half
    // gentle: 0.5 gives 3.5.
    if (const int r = darkeningTable(1.0f + 10.0f * darken * darken); r != MP_SUCCESS)
        return r;

    NeonVars v{};
    v.width = w;
    v.height = h;
    v.source = source;
    v.dest = dest;
    v.map = map;
    v.cr = params->p[3][2];
    v.cg = params->p[3][3];
    v.cb = params->p[3][4];
    // The same offset as taskNeonMap adds to each pixel, so equal colours give equal directions
    // and a black glow colour can still be normalised.
    v.nr = v.cr + 0.001f;
    v.ng = v.cg + 0.001f;
    v.nb = v.cb + 0.001f;
    MP_normalize(&v.nr, &v.ng, &v.nb);
    v.glow = 5.0f * params->p[0][0];
    TaskFuncParams task{};
    task.params = params;
    task.variables = &v;
    if (const int r = MP_TMRunBands(taskNeonMap, task, h, 0, MP_TMPass::Cancellable); r != MP_SUCCESS)
        return r;
    const float side = static_cast<float>(w > h ? w : h);
    // The blur grows with the longer side. With side 4000 and softness 0.5 it is 4000 * 0.075 *
    // 0.48 - 1 = 143; softness 0 still gives 47, and small pictures stop at 2.
    float k = MP_max(side * (0.1f * params->p[1][0] + 0.025f) * 0.48f - 1.0f, 2.0f);
    k = k > 1073741823.0f ? 1073741823.0f : k;
    if (const int r = blurMap(map, w, h, k); r != MP_SUCCESS)
        return r;

    MP_TMReadLayer(params, kNeonCombo, v.blendmode, v.opacity);
    const bool full = v.blendmode > 0 || v.opacity < 1.0f || params->geometry_needed != 0;
    // The only pass that writes the destination, hence Committed, while the map pass before it is
    // Cancellable.
    return MP_TMRunBands(full ? taskNeonFull : taskNeonReduced, task, h, 8, MP_TMPass::Committed);
}

// Owns the blurred copy and frees it whatever runAura returns. The null work buffer makes runAura
// take the blur variant without a caller's buffer.
int MP_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (!source || !dest || !params)
        return MP_ZEROPOINTER;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    auto* blurred = static_cast<unsigned short*>(
        MP_malloc(MP_ArrayBytes(static_cast<size_t>(width) * height, 3, sizeof(unsigned short))));
    if (!blurred)
        return MP_OUTOFMEMORY;
    const int r = runAura(passes, static_cast<int>(width), static_cast<int>(height), source, dest, srcBpp, dstBpp,
                          params, blurred, nullptr);
    std::free(blurred);
    return r;
}

int MP_calcPixelGaussAura(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                          unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return MP_calcPixelGaussAura_Calc(4, width, height, source, dest, srcBpp, dstBpp, params);
}

// Allocates no picture buffers itself. After success `blurred` holds the same picture as the
// destination; after a failure its contents are not to be relied on.
int MP_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                    unsigned short* blurred, unsigned short* blurWork)
{
    if (!blurred || !blurWork)
        return MP_OUTOFMEMORY;
    if (width == 0 || height == 0)
        return MP_SUCCESS;
    return runAura(passes, static_cast<int>(width), static_cast<int>(height), source, dest, srcBpp, dstBpp, params,
                   blurred, blurWork);
}

int MP_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height, unsigned short* source,
                                                unsigned short* dest, unsigned srcBpp, unsigned dstBpp,
                                                MP_Params* params, unsigned short* blurred,
                                                unsigned short* blurWork)
{
    return MP_ITER_calcPixelGaussAura_Calc(passes, width, height, source, dest, srcBpp, dstBpp, params, blurred,
                                           blurWork);
}

} // extern "C"
