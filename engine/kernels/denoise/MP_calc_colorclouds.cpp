// Colour clouds ("Entrauschen Farbwolken"): blotchy colour noise is removed
// by giving each pixel the bilateral mean colour of its window where the
// window holds little luminance detail, and its own colour where it holds
// much; the result is scaled back to the pixel's own luminance, so only the
// colour changes. The window reads the colours of its neighbours, so the
// pixel pass writes a buffer of its own and the destination receives it in
// one copy at the end: the kernel may run in place.
#include "MP_calc_nb.h"

#include "MP_alloc.h"

#include "MP_calc_nbframe.h"
#include "MP_calccl_frame.h"
#include "MP_geometry.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kMaskBlock = 2;
constexpr int kComboBlock = 3;
constexpr int kGeometryBlock = 4;

struct CloudsBlock
{
    MP_NBBlock nb;
    float strength;
};

const CloudsBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const CloudsBlock*>(t.variables);
}

// The tables of one call: the mask curve (MP_temp2_table), the range weight
// of an absolute luminance difference (MP_temp3_table) and the squared detail
// curve, the share a pixel keeps of its own colour (MP_temp_table).
void tableTask(TaskFuncParams t)
{
    const CloudsBlock& v = blockOf(t);
    MP_CCFillMaskCurve(MP_temp2_table, t.params, kMaskBlock, t.y_start, t.y_end);
    const float exponent = v.strength * 1.95f + 0.05f;
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float u = static_cast<float>(i) * MP_INV65535;
        MP_temp3_table[i] = 1.0f / (u + 0.01f);
        const float d = std::pow(u, exponent);
        MP_temp_table[i] = d * d;
    }
}

// Sums over the window of (x, y) around the centre luminance c: weights W,
// weighted absolute luminance differences A, weighted colours S (16-bit
// units). False when the window holds no sample.
struct Sums
{
    float W = 0.0f;
    float A = 0.0f;
    float S[3] = {0.0f, 0.0f, 0.0f};
};

bool windowSums(const CloudsBlock& v, const MP_Params* params, int x, int y, int c, Sums& s)
{
    const unsigned short* source = v.nb.frame.source;
    MP_NBForEachSample(v.nb.walk, params->lx, x, y, [&](size_t sample, int dx, int dy) {
        const int a = std::abs(c - static_cast<int>(v.nb.lum[sample]));
        const float w = MP_NBSpatial(dy, dx) * MP_temp3_table[a];
        const unsigned short* n = source + sample * 3;
        s.W += w;
        s.A += static_cast<float>(a) * w;
        s.S[0] += w * static_cast<float>(n[0]);
        s.S[1] += w * static_cast<float>(n[1]);
        s.S[2] += w * static_cast<float>(n[2]);
    });
    return s.W > 0.0f;
}

// Share of its own colour a pixel keeps, from 32 times the mean absolute
// luminance difference t of its window.
inline float ownShare(float t)
{
    return MP_temp_table[t > 65535.0f ? 65535 : (t > 0.0f ? static_cast<int>(t) : 0)];
}

void fullTask(TaskFuncParams t)
{
    const CloudsBlock& v = blockOf(t);
    const MP_Params* params = t.params;
    MP_FrameFullRows(v.nb.frame, t.params, t.y_start, t.y_end,
                     [&](int x, int y, const unsigned short*, const float* c, float* e) {
                         const float lum0 = params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2];
                         const int I0 = MP_TableIndex(lum0);
                         Sums s;
                         if (!windowSums(v, params, x, y, I0, s)) {
                             std::memcpy(e, c, 3 * sizeof(float));
                             return;
                         }
                         const float P = (1.0f / s.W) * MP_INV65535;
                         const float k = ownShare(P * s.A * 32.0f * 65535.0f);
                         float mix[3];
                         for (int ch = 0; ch < 3; ++ch)
                             mix[ch] = s.S[ch] * P * (1.0f - k) + k * c[ch];
                         const float gain =
                             lum0 / (params->lumr * mix[0] + params->lumg * mix[1] + params->lumb * mix[2] + 0.001f);
                         const float m = MP_temp2_table[I0];
                         for (int ch = 0; ch < 3; ++ch)
                             e[ch] = c[ch] * (1.0f - m) + std::fmin(1.0f, mix[ch] * gain) * m;
                     });
}

void reducedTask(TaskFuncParams t)
{
    const CloudsBlock& v = blockOf(t);
    const MP_Params* params = t.params;
    const size_t width = static_cast<size_t>(v.nb.frame.width);
    MP_FrameReducedRows(v.nb.frame, t.y_start, t.y_end, [&](int x, int y, const unsigned short* in, unsigned short* out) {
        const int L0 = v.nb.lum[static_cast<size_t>(y) * width + static_cast<size_t>(x)];
        Sums s;
        if (!windowSums(v, params, x, y, L0, s)) {
            MP_NBCopyPixel(in, out);
            return;
        }
        const float inv = 1.0f / s.W;
        const float k = ownShare(s.A * inv * 32.0f);
        float mix[3];
        for (int ch = 0; ch < 3; ++ch)
            mix[ch] = s.S[ch] * ((1.0f - k) * inv) + k * static_cast<float>(in[ch]);
        const float m = MP_temp2_table[L0];
        const float gain = static_cast<float>(L0) /
                           (params->lumr * mix[0] + params->lumg * mix[1] + params->lumb * mix[2] + 0.001f) * m;
        for (int ch = 0; ch < 3; ++ch) {
            const float o = static_cast<float>(in[ch]) * (1.0f - m) + mix[ch] * gain;
            out[ch] = o > 65535.0f ? 65535 : (o > 0.0f ? static_cast<unsigned short>(static_cast<int>(o)) : 0);
        }
    });
}

struct FreeDeleter
{
    void operator()(unsigned short* p) const { std::free(p); }
};

} // namespace

extern "C" {

int MP_calcPixelColorClouds(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    CloudsBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, kGeometryBlock, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    MP_NBSettleWindow(v.nb.walk, params);
    v.strength = params->p[1][0];

    std::unique_ptr<unsigned short, FreeDeleter> output(
        static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(static_cast<size_t>(w), static_cast<size_t>(h), 6))));
    unsigned short* plane = MP_NBScratchPlane(w, h);
    if (!output || !plane)
        return MP_OUTOFMEMORY;
    v.nb.lum = plane;
    v.nb.frame.destination = output.get();
    if (const int r = MP_calcPrepareGeometry(w, h, kGeometryBlock, params); r != MP_SUCCESS)
        return r;
    const TaskFuncParams record = MP_NBRecord(&v, params);
    int r = MP_NBLuminancePlane(source, plane, nullptr, w, h, params);
    if (r == MP_SUCCESS)
        r = MP_NBSpatialTable(v.nb.walk, MP_NBHalfFactor(v.nb.walk.radius));
    if (r == MP_SUCCESS)
        r = MP_FrameTablePass(&tableTask, record);
    if (r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.nb.frame, params, kComboBlock);
    // The pixel pass writes only the kernel's own buffer, so a cancel may
    // stop it anywhere: the destination is written only after a whole pass.
    r = MP_FrameMainPass(full ? &fullTask : &reducedTask, record, h, 1, MP_FramePass::Cancellable);
    if (r != MP_SUCCESS)
        return r;
    std::memcpy(dest, output.get(), MP_FrameBufferBytes(static_cast<size_t>(w), static_cast<size_t>(h), 6));
    return MP_SUCCESS;
}

} // extern "C"
