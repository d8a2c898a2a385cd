// Artifact removal ("Artefakte reduzieren"): blocking and banding go in two
// stages. A parallel pass replaces each pixel by a multi-scale mean of its
// neighbourhood where the neighbourhood is flat and keeps it where it varies;
// a serial pass quantises the smoothed picture to the "Dither" levels and
// spreads the quantisation error over the next pixels (Floyd-Steinberg),
// scaled by how flat each receiving pixel is. The result is blended over the
// source by blend mode, opacity and geometry.
//
// The source is read and the destination written (the two may be one
// buffer): the serial pass reads a pixel's source value before it writes it,
// and reads its neighbours from the smoothed picture only.
#include "MP_calc_nbfx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_nbfxrun.h"
#include "MP_geometry.h"
#include "MP_settings.h"
#include "MP_tasks.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Largest number of scales ("Streuung" 9: half sizes up to 511).
constexpr int kMaxScales = 9;
// Close to 1 / (3 x 65535): the mean of three channels on 0..1.
constexpr float kThirdScale = 5.085832e-6f;

struct ArtifactBlock
{
    MP_NBBlock nb;
    int scales;          // L
    float levelExponent; // 1 + 8 (1 - correction)
    unsigned short* smoothed;
    unsigned short* flatness;
};

const ArtifactBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const ArtifactBlock*>(t.variables);
}

int sampleStep(int b)
{
    int e = 1;
    for (int limit = 3; b > limit && e < 256; limit = 2 * limit + 1)
        e *= 2;
    return e;
}

void layerTask(TaskFuncParams t)
{
    const ArtifactBlock& v = blockOf(t);
    const MP_FrameBlock& f = v.nb.frame;
    const int w = f.width;
    const int h = f.height;
    const int L = v.scales;
    float level[kMaxScales + 1];
    for (int k = 0; k <= L; ++k)
        level[k] = std::pow(1.0f - static_cast<float>(k) / static_cast<float>(2 * L + 1), v.levelExponent);
    const int limit = 1 << L;
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < w; ++x)
        {
            const size_t pixel = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const unsigned short* c = f.source + pixel * 3;
            const float c0 = static_cast<float>(c[0] + c[1] + c[2]) * kThirdScale;
            float A = 0.0f;
            long long N = 0;
            float M[3] = {0.0f, 0.0f, 0.0f};
            float F = 0.0f;
            int b = 0;
            for (int k = 0;; ++k)
            {
                const int e = sampleStep(b);
                long long sum[3] = {0, 0, 0};
                for (int dy = -b; dy <= b; dy += e)
                {
                    // Rows and columns outside the picture repeat its edge.
                    const int row = y + dy < 0 ? 0 : (y + dy >= h ? h - 1 : y + dy);
                    const unsigned short* line = f.source + static_cast<size_t>(row) * static_cast<size_t>(w) * 3;
                    for (int dx = -b; dx <= b; dx += e)
                    {
                        const int col = x + dx < 0 ? 0 : (x + dx >= w ? w - 1 : x + dx);
                        const unsigned short* s = line + static_cast<size_t>(col) * 3;
                        sum[0] += s[0];
                        sum[1] += s[1];
                        sum[2] += s[2];
                        const float d = static_cast<float>(s[0] + s[1] + s[2]) * kThirdScale - c0;
                        A += d * d;
                    }
                }
                const int n = (2 * b / e + 1) * (2 * b / e + 1);
                N += n;
                const float share = level[k] / static_cast<float>(n);
                for (int ch = 0; ch < 3; ++ch)
                    M[ch] += share * static_cast<float>(sum[ch]);
                F += level[k];
                const int next = 2 * b + 1;
                if (k >= L || next > limit || next >= w)
                    break;
                b = next;
            }
            A /= static_cast<float>(N);
            const float flat = (1.0f - A) * 65535.0f;
            v.flatness[pixel] = static_cast<unsigned short>(flat < 0.0f ? 0 : (flat > 65535.0f ? 65535 : static_cast<int>(flat)));
            float a = 1.5f * std::sqrt(A);
            a = a > 1.0f ? 1.0f : a;
            const float invF = 1.0f / F;
            unsigned short* out = v.smoothed + pixel * 3;
            for (int ch = 0; ch < 3; ++ch)
            {
                const float s = static_cast<float>(c[ch]) * a + M[ch] * invF * (1.0f - a);
                out[ch] = MP_NBClamp16(s);
            }
        }
}

// Adds a share of the error to a smoothed channel, held at 65535.
void spread(unsigned short* s, int share)
{
    const int v = *s + share;
    *s = static_cast<unsigned short>(v > 65535 ? 65535 : v);
}

// The serial pass: quantise, diffuse, blend, store.
void diffuse(const ArtifactBlock& v, MP_Params* params, float levels)
{
    const MP_FrameBlock& f = v.nb.frame;
    const int w = f.width;
    const int h = f.height;
    const float inv = 1.0f / levels;
    for (int i = 0; i < h; ++i)
    {
        for (int j = 0; j < w; ++j)
        {
            const size_t pixel = static_cast<size_t>(i) * static_cast<size_t>(w) + static_cast<size_t>(j);
            const unsigned short* src = f.source + pixel * 3;
            const float C[3] = {src[0] * MP_INV65535, src[1] * MP_INV65535, src[2] * MP_INV65535};
            const float g = params->geometry_needed ? MP_FrameGeometryWeight(j, i, f, params) : 1.0f;
            unsigned short* d = f.destination + pixel * 3;
            if (!(g > 0.0f))
            {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = MP_FrameWriteBack(C[ch]);
                continue;
            }
            unsigned short* S = v.smoothed + pixel * 3;
            float q[3];
            for (int ch = 0; ch < 3; ++ch)
            {
                const float s = S[ch] * MP_INV65535;
                q[ch] = static_cast<float>(static_cast<int>(levels * s)) * inv;
                const float err = (s - q[ch]) * 128.0f;
                const int e = err > 0.0f ? static_cast<int>(err) : 0;
                if (e == 0)
                    continue;
                const size_t below = pixel + static_cast<size_t>(w);
                if (j < w - 1)
                    spread(S + 3 + ch, (e * v.flatness[pixel + 1] * 7) >> 11);
                if (i < h - 1)
                {
                    if (j >= 1)
                        spread(v.smoothed + (below - 1) * 3 + ch, (e * v.flatness[below - 1] * 3) >> 11);
                    spread(v.smoothed + below * 3 + ch, (e * v.flatness[below] * 5) >> 11);
                    if (j < w - 1)
                        spread(v.smoothed + (below + 1) * 3 + ch, (e * v.flatness[below + 1]) >> 11);
                }
            }
            float out[3];
            MP_FrameLayerBlend(f, C, q, g, out);
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_FrameWriteBack(out[ch]);
        }
        if (i % 1024 == 0)
            C_AddMessage(_category, (static_cast<float>(i) / static_cast<float>(h) * 0.3f + 0.7f) * _progressdelta +
                                        _progressstart);
    }
}

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

} // namespace

extern "C" int MP_calcPixelRemoveArtifacts(unsigned width, unsigned height, unsigned short* source,
                                           unsigned short* dest, unsigned, unsigned, MP_Params* params)
{
    ArtifactBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    const int w = v.nb.frame.width;
    const int h = v.nb.frame.height;
    v.levelExponent = 1.0f + 8.0f * (1.0f - params->p[0][0]);
    v.scales = MP_FrameTruncControl(1.0f + 8.0f * params->p[1][0], 1, kMaxScales);
    float levels = (1.0f - std::pow(params->p[2][0], 0.001f)) * 65521.0f + 14.0f;
    levels = !(levels >= 14.0f) ? 14.0f : (levels > 65535.0f ? 65535.0f : levels);

    std::unique_ptr<unsigned short, FreeDeleter> smoothed(
        static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 6))));
    std::unique_ptr<unsigned short, FreeDeleter> flatness(
        static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(w, h, 2))));
    if (!smoothed || !flatness)
        return MP_OUTOFMEMORY;
    v.smoothed = smoothed.get();
    v.flatness = flatness.get();
    int r = MP_calcPrepareGeometry(w, h, 4, params);
    if (r != MP_SUCCESS)
        return r;
    MP_FrameSetLayer(v.nb.frame, params, 3);

    // The layer pass reports 70 % of the progress; a cancel stops it and the
    // serial pass does not run, so no row is diffused from unwritten data.
    const float delta = _progressdelta;
    _progressdelta *= 0.7f;
    r = MP_FrameMainPass(layerTask, MP_NBRecord(&v, params), h, 1, MP_FramePass::Cancellable);
    _progressdelta = delta;
    if (r != MP_SUCCESS)
        return r;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    diffuse(v, params, levels);
    return MP_SUCCESS;
}
