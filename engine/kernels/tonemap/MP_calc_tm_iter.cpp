// Iterative tone mapping: instead of one strong compression, a weak
// attenuation step applied once per pass, each followed by the corrections
// the tone-mapping style values ask for (each divided by the number of
// passes) and a final soft detail (contrast mode) or soft contrast
// (brilliance mode). The passes work on a private picture W with a private
// copy Q of the record; only the final blend writes the destination, reading
// each source pixel before it writes it, so the driver works in place.
#include "MP_calc_tm_frame.h"

#include "MP_alloc.h"
#include "MP_calc_nb.h"
#include "MP_calccl_glow.h"
#include "MP_calccl_lightshadow.h"
#include "MP_calccl_softlayer.h"
#include "MP_dispatch.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_spline.h"

#include <cstdlib>
#include <cstring>

namespace {

// Buffers of one run, width x height each.
struct IterBuffers
{
    unsigned short* s1 = nullptr; // RGB48 scratch
    unsigned short* s2 = nullptr; // RGB48 scratch: colour map of the steps
    unsigned short* s3 = nullptr; // 16-bit scratch: luminance picture / layer
    unsigned short* w = nullptr;  // RGB48 working picture

    bool allocate(size_t pixels)
    {
        s1 = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
        s3 = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 1, sizeof(unsigned short))));
        s2 = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
        w = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
        return s1 && s2 && s3 && w;
    }
    ~IterBuffers()
    {
        std::free(s1);
        std::free(s2);
        std::free(s3);
        std::free(w);
    }
};

// A step's blend-mode block: no blend mode at full opacity, so the step
// writes its plain effect; and its geometry block cleared.
void setPlainLayer(MP_Params& q, int comboBlock)
{
    q.p[comboBlock][0] = 0.0f;
    q.p[comboBlock][1] = 100.0f;
    std::memset(q.p[comboBlock + 1], 0, sizeof q.p[comboBlock + 1]);
}

void setCurve(MP_Params& q, int block, float y0, float y1, float y2, float y3, float y4, float y5)
{
    const float y[6] = {y0, y1, y2, y3, y4, y5};
    for (int k = 0; k < 6; ++k) {
        q.p[block][2 * k] = 0.2f * static_cast<float>(k);
        q.p[block][2 * k + 1] = y[k];
    }
}

// Steps that exist only as plain kernels run through the driver table.
int runNamedStep(const char* name, int w, int h, unsigned short* picture, MP_Params* q)
{
    const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
    return driver ? driver(w, h, picture, picture, 6, 6, q) : MP_KERNELNOTBUILT;
}

struct BlendVars
{
    int width;
    const unsigned short* source;
    unsigned short* work;
    unsigned short* dest;
    const float* table;
    int lumr, lumg, lumb; // luminance weights x 16383
    int blendmode;
    float opacity;
    int height;
};

// Masks W by the operator's curve: where the curve is low the source shows.
void taskSplineBlend(TaskFuncParams t)
{
    const BlendVars& v = *static_cast<const BlendVars*>(t.variables);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(v.width) * 3;
        const unsigned short* s = v.source + row;
        unsigned short* wk = v.work + row;
        for (int x = 0; x < v.width; ++x, s += 3, wk += 3) {
            int L = (s[0] * v.lumr + s[1] * v.lumg + s[2] * v.lumb) >> 14;
            L = L > 65535 ? 65535 : L;
            const int a = static_cast<int>(v.table[L] * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int m = (s[c] * (16384 - a) + wk[c] * a) >> 14;
                wk[c] = static_cast<unsigned short>(m < 0 ? 0 : (m > 65535 ? 65535 : m));
            }
        }
    }
}

// The final blend of W into the destination by blend mode, opacity and
// geometry weight.
void taskIterBlend(TaskFuncParams t)
{
    const BlendVars& v = *static_cast<const BlendVars*>(t.variables);
    const MP_TMLayerPass pass{v.width, v.height, v.source, v.dest, v.blendmode, v.opacity, MP_TM_GEOMETRYBLOCK};
    MP_TMFullRows(pass, t.params, t.y_start, t.y_end, [&](size_t pixel, int, int, const float*, float* e) {
        const unsigned short* r = v.work + pixel * 3;
        for (int c = 0; c < 3; ++c)
            e[c] = r[c] * MP_INV65535;
    });
}

} // namespace

// Masks the working picture by the operator's masking curve p[5]; a curve
// above 0.999 everywhere leaves it as it is.
static int MP_TMiterSplineBlend(int w, int h, const unsigned short* source, unsigned short* work, MP_Params* params)
{
    const float* c = params->p[5];
    if (c[1] > 0.999f && c[3] > 0.999f && c[5] > 0.999f && c[7] > 0.999f && c[9] > 0.999f && c[11] > 0.999f)
        return MP_SUCCESS;
    auto fill = [c](int first, int end) {
        MP_cubicSplineTable(first, end, MP_temp3_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                            c[9], c[11]);
    };
    if (const int r = MP_TMTablePass(fill); r != MP_SUCCESS)
        return r;
    // Weights scaled by 16383, not 16384: a white pixel stays within the table.
    BlendVars v{w,
                source,
                work,
                nullptr,
                MP_temp3_table,
                static_cast<int>(16383.0f * params->lumr),
                static_cast<int>(16383.0f * params->lumg),
                static_cast<int>(16383.0f * params->lumb),
                0,
                1.0f,
                h};
    TaskFuncParams task{};
    task.params = params;
    task.variables = &v;
    return MP_TMRunBands(taskSplineBlend, task, h, 0, MP_TMPass::Cancellable);
}

extern "C" int MP_calcPixelTMiter(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params, int brilliance, int contrast,
                                  int basetype)
{
    (void)srcBpp;
    (void)dstBpp;
    (void)brilliance;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Base types: 0 attenuation, 1 luminance Retinex, 2 colour Retinex.
    if (basetype < 0 || basetype > 2)
        return MP_KERNELNOTBUILT;
    if (w <= 0 || h <= 0)
        return MP_SUCCESS;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;

    const float C = 0.01f + 0.99f * params->p[1][0];
    int layer = 0;
    float opacity = 1.0f;
    MP_TMReadLayer(params, 6, layer, opacity);
    MP_SetToneStyleParameters();

    IterBuffers buf;
    if (!buf.allocate(static_cast<size_t>(width) * height))
        return MP_OUTOFMEMORY;

    // Without a pass the working picture would reach the destination
    // unwritten: fewer than one pass count as one.
    const int passes = TM_ITER_AM < 1 ? 1 : TM_ITER_AM;
    const float AM = static_cast<float>(passes);
    int g = 2;
    g += TM_ITER_BRIGHTNESS != 0.0f;
    g += TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f;
    g += TM_ITER_AURA != 0.0f;
    g += TM_ITER_COLOR != 0.0f;
    g += TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f;
    g += TM_ITER_DETAIL >= 0.001f;
    g += TM_ITER_MICRODETAIL >= 0.001f;
    _progressdelta = _progressdelta / (static_cast<float>(g) * AM);

    unsigned short* W = buf.w;
    auto* S3 = buf.s3;
    // Every step's failure (no memory for a blur, a cancel, a step that is not
    // built) ends the run; the destination is written only at the end.
    auto step = [](int result) {
        if (result == MP_SUCCESS && MP_UI_GetIsCalculatingCancelRequest())
            result = MP_CANCELLED;
        if (result == MP_SUCCESS)
            _progressstart += _progressdelta;
        return result;
    };
    MP_Params Q;
    for (int k = 0; k < passes; ++k) {
        const float n = static_cast<float>(k + 1);
        std::memcpy(&Q, params, sizeof Q);

        // Tone compression: the masking curve flat at E applies that share.
        const float E = MP_min(1.0f, (contrast ? 1.6f : 1.0f) / AM);
        setCurve(Q, 5, E, E, E, E, E, E);
        setPlainLayer(Q, 6);
        unsigned short* from = k == 0 ? source : W;
        int r = basetype == 0   ? MP_ITER_calcPixelTMfattal(width, height, from, W, 6, 6, &Q, S3, buf.s2)
                : basetype == 1 ? MP_ITER_calcPixelLumRetinex(width, height, from, W, 6, 6, &Q, buf.s1, buf.s2)
                                : MP_ITER_calcPixelRetinex(width, height, from, W, 6, 6, &Q, buf.s1);
        r = step(r);
        if (r != MP_SUCCESS)
            return r;

        if (TM_ITER_DETAIL >= 0.001f) {
            Q.p[0][0] = MP_pow(n / AM, TM_ITER_SOFTPOW) * TM_ITER_SOFTNESS;
            Q.p[1][0] = 0.5f * TM_ITER_DETAIL * MP_min(1.0f, MP_sqrt(C) / AM) + 0.5f;
            setCurve(Q, 2, 0, 0.8f, 1, 1, 0.8f, 0);
            setPlainLayer(Q, 3);
            if ((r = step(MP_ITER_calcPixelSoftDetail(width, height, W, W, 6, 6, &Q, S3, buf.s2, buf.s1))))
                return r;
        }
        if (TM_ITER_MICRODETAIL >= 0.001f) {
            Q.p[0][0] = MP_pow(static_cast<float>(k) / MP_max(1.0f, AM - 1.0f), TM_ITER_SOFTPOW) * 0.25f + 0.05f;
            MP_setKernelSuperquadricTable(
                static_cast<int>(Q.p[0][0] * 500.0f * Q.previewscalingfactor * Q.unit_kernel_multiplier), &Q);
            Q.p[1][0] = 0.75f * TM_ITER_MICRODETAIL / AM + 0.25f;
            setCurve(Q, 2, 0, 0.8f, 1, 1, 0.8f, 0);
            setPlainLayer(Q, 3);
            if ((r = step(MP_ITER_calcPixelLocalContrast(width, height, W, W, 6, 6, &Q, S3, buf.s2, buf.s1))))
                return r;
        }
        if (TM_ITER_COLOR != 0.0f) {
            Q.p[0][0] = (MP_pow(1.0f + TM_ITER_COLOR, 1.0f / AM) - 1.0f) * 0.5f + 0.5f;
            setCurve(Q, 1, 1, 1, 1, 1, 1, 1);
            setPlainLayer(Q, 2);
            if ((r = step(runNamedStep("MP_calcPixelColorVibrance", w, h, W, &Q))))
                return r;
        }
        if (TM_ITER_BRIGHTNESS != 0.0f) {
            const float I = TM_ITER_BRIGHTNESS / AM;
            if (I >= 0.0f)
                setCurve(Q, 0, 0, 0.2f + 0.16f * I, 0.4f + 0.21f * I, 0.6f + 0.19f * I, 0.8f + 0.14f * I, 1);
            else
                setCurve(Q, 0, 0, 0.2f + 0.15f * I, 0.4f + 0.24f * I, 0.6f + 0.26f * I, 0.8f + 0.19f * I, 1);
            setPlainLayer(Q, 1);
            if ((r = step(runNamedStep("MP_calcPixelGradationLagrange", w, h, W, &Q))))
                return r;
        }
        if (TM_ITER_BRILLANCE != 0.0f || TM_ITER_SHADOWS != 0.0f || TM_ITER_LIGHTS != 0.0f) {
            Q.p[0][0] = 1.0f; // no highlight clipping
            Q.p[1][0] = 0.0f; // no shadow clipping
            Q.p[2][0] = MP_clamp((0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_LIGHTS) / AM, -0.5f, 0.5f) + 0.5f;
            Q.p[3][0] = MP_clamp((-0.5f * TM_ITER_BRILLANCE + 0.5f * TM_ITER_SHADOWS) / AM, -0.5f, 0.5f) + 0.5f;
            setPlainLayer(Q, 4);
            if ((r = step(MP_ITER_calcPixelLightShadow(width, height, W, W, 6, 6, &Q, S3, buf.s2))))
                return r;
        }
        if (TM_ITER_NORMSHADOWS != 0.0f || TM_ITER_NORMLIGHTS != 0.0f) {
            Q.p[0][0] = MP_pow(MP_clamp(TM_ITER_NORMSHADOWS / AM, 0.0f, 1.0f), 0.66f);
            Q.p[1][0] = MP_pow(MP_clamp(TM_ITER_NORMLIGHTS / AM, 0.0f, 1.0f), 0.66f);
            setPlainLayer(Q, 2);
            if ((r = step(runNamedStep("MP_calcPixelBalanceShadowLight", w, h, W, &Q))))
                return r;
        }
        if (TM_ITER_AURA > 0.0f) {
            Q.p[0][0] = (static_cast<float>(k) / AM) * (contrast ? 0.1f : 0.15f) + 0.1f;
            Q.p[1][0] = TM_ITER_AURA / AM;
            Q.p[2][0] = TM_ITER_AURA * (contrast ? 0.1f : 0.2f) / AM;
            setPlainLayer(Q, 3);
            if ((r = step(MP_ITER_calcPixelGaussAura_SoftenIterations(2, width, height, W, W, 6, 6, &Q, buf.s2,
                                                                      buf.s1))))
                return r;
        }
        Q.p[0][0] = MP_pow(n / AM, TM_ITER_SOFTPOW) * TM_ITER_SOFTNESS;
        setPlainLayer(Q, 3);
        if (contrast) {
            Q.p[1][0] = 0.5f + MP_min(0.5f, 2.0f * C / AM);
            setCurve(Q, 2, 1, 0.9f, 0.65f, 0.35f, 0.1f, 0);
            r = MP_ITER_calcPixelSoftDetail(width, height, W, W, 6, 6, &Q, S3, buf.s2, buf.s1);
        } else {
            Q.p[1][0] = 0.5f - MP_min(0.5f, 0.4f * C / AM);
            setCurve(Q, 2, 0, 0.8f, 1, 1, 0.8f, 0);
            r = MP_ITER_calcPixelSoftContrast(width, height, W, W, 6, 6, &Q, S3, buf.s2, buf.s1);
        }
        if ((r = step(r)))
            return r;
    }

    if (const int r = MP_TMiterSplineBlend(w, h, source, W, params); r != MP_SUCCESS)
        return r;

    if (const int r = MP_calcPrepareGeometry(w, h, MP_TM_GEOMETRYBLOCK, params); r != MP_SUCCESS)
        return r;
    if (layer > 0 || opacity < 1.0f || params->geometry_needed != 0) {
        BlendVars v{w, source, W, dest, nullptr, 0, 0, 0, layer, opacity, h};
        TaskFuncParams task{};
        task.params = params;
        task.variables = &v;
        return MP_TMRunBands(taskIterBlend, task, h, 0, MP_TMPass::Committed);
    }
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    std::memcpy(dest, W, static_cast<size_t>(width) * height * 3 * sizeof(unsigned short));
    return MP_SUCCESS;
}

extern "C" int MP_calcPixelTMitercontrast(unsigned width, unsigned height, unsigned short* source,
                                          unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return MP_calcPixelTMiter(width, height, source, dest, srcBpp, dstBpp, params, 0, 1, 0);
}

extern "C" int MP_calcPixelTMiterbrillance(unsigned width, unsigned height, unsigned short* source,
                                           unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    return MP_calcPixelTMiter(width, height, source, dest, srcBpp, dstBpp, params, 1, 0, 0);
}
