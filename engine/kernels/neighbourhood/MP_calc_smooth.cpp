// Edge-preserving smoothing: each pixel moves towards the mean colour of its
// window, every sample weighted by a Gaussian of its offset and by a range
// weight 1 / (|dL| + 0.05) of its luminance difference to the centre, so the
// mean keeps to samples of similar brightness and does not bleed across
// edges.
//   ImageSmooth  pulls the mean back towards the pixel by how much the
//                window's luminance varies (the variance term, shaped by
//                "Schaerfe") and scales the effect by the curve over the
//                pixel's luminance;
//   ChannelSmooth mixes the mean into each channel by that channel's amount;
//   ColorSmooth, SkySmooth do what ImageSmooth does, with a strength that
//                falls with the distance of the window's colour direction
//                from a reference colour as (1 - d / 3)^24.
// The pixels gather their neighbours' colours, so the pass writes a buffer of
// the kernel's own, copied over the destination when complete.
#include "MP_calc_nbfx.h"

#include "MP_alloc.h"
#include "MP_calc_nbfxrun.h"
#include "MP_calc_smooth_vector.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstdlib>

namespace {

enum class Kind
{
    Image,
    Channel,
    Colour,
    Sky,
};

struct SmoothBlock
{
    MP_NBBlock nb;
    Kind kind;
    float smoothsharp;   // exponent of the variance term
    float amount[3];     // ChannelSmooth: share of the mean per channel
    float reference[3];  // ColorSmooth, SkySmooth: unit direction of the reference colour
};

const SmoothBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const SmoothBlock*>(t.variables);
}

bool usesVariance(Kind k)
{
    return k != Kind::Channel;
}

// Tables of one call: range weight (MP_temp4_table, mirrored), variance term
// (MP_temp_table, mirrored), and the curve (ImageSmooth) or the hue weight
// u^24 (ColorSmooth, SkySmooth) in MP_temp2_table.
void tableTask(TaskFuncParams t)
{
    const SmoothBlock& v = blockOf(t);
    if (v.kind == Kind::Image)
        MP_CCFillMaskCurve(MP_temp2_table, t.params, 2, t.y_start, t.y_end);
    for (int i = t.y_start; i < t.y_end; ++i)
    {
        const float u = static_cast<float>(i) * MP_INV65535;
        if (usesVariance(v.kind))
            MP_temp_table[65536 + i] = MP_temp_table[65536 - i] = std::pow(u, v.smoothsharp);
        if (v.kind == Kind::Colour || v.kind == Kind::Sky)
            MP_temp2_table[i] = std::pow(u, 24.0f);
        MP_temp4_table[65536 + i] = MP_temp4_table[65536 - i] = 1.0f / (u + 0.05f);
    }
}

struct Sums
{
    float W = 0.0f;               // weights
    float V = 0.0f;               // weighted variance terms
    float C[3] = {0.0f, 0.0f, 0.0f}; // weighted colours, 16-bit units
};

// Adds a sample of spatial weight `spatial`, luminance difference entry d
// and colour n to the sums.
template <bool Variance>
inline void addSample(Sums& s, float spatial, size_t d, const unsigned short* n)
{
    const float w = spatial * MP_temp4_table[d];
    s.W += w;
    if constexpr (Variance)
        s.V += w * MP_temp_table[d];
    s.C[0] += w * static_cast<float>(n[0]);
    s.C[1] += w * static_cast<float>(n[1]);
    s.C[2] += w * static_cast<float>(n[2]);
}

// The window sums of pixel (x, y) around centre luminance c; false when the
// window holds no sample (a thinned window at the top rows): the pixel then
// keeps its value.
template <bool Variance>
bool windowSums(const SmoothBlock& v, const short* lx, int x, int y, int c, Sums& s)
{
    const unsigned short* src = v.nb.frame.source;
    const unsigned short* lum = v.nb.lum;
    MP_NBForEachSample(v.nb.walk, lx, x, y, [&](size_t sample, int dx, int dy) {
        addSample<Variance>(s, MP_NBSpatial(dy, dx), MP_NBFXDiff(lum[sample], c), src + sample * 3);
    });
    return s.W > 0.0f;
}

// The window sums of one row at a time. The pixels whose windows are neither
// clipped nor wrapped share one list of sample offsets and spatial weights,
// walked for several pixels at once where the processor allows; the others
// walk their windows one by one. Both add every sample in the same order, so
// the sums are those of windowSums. Without room for the lists every pixel
// walks its own window.
template <bool Variance>
class RowSums
{
public:
    RowSums(const SmoothBlock& v, const short* lx) : v_(v), lx_(lx)
    {
        const size_t room = MP_NBRowSampleRoom(v.nb.walk);
        const size_t width = static_cast<size_t>(v.nb.walk.width);
        samples_.offset = static_cast<ptrdiff_t*>(MP_malloc(room * sizeof(ptrdiff_t)));
        samples_.weight = static_cast<float*>(MP_malloc(room * sizeof(float)));
        row_ = static_cast<float*>(MP_malloc(5 * width * sizeof(float)));
        if (samples_.offset && samples_.weight && row_)
            out_ = {row_, row_ + width, {row_ + 2 * width, row_ + 3 * width, row_ + 4 * width}};
    }
    ~RowSums()
    {
        std::free(samples_.offset);
        std::free(samples_.weight);
        std::free(row_);
    }
    RowSums(const RowSums&) = delete;
    RowSums& operator=(const RowSums&) = delete;

    // Sums the interior pixels of row y.
    void start(int y)
    {
        y_ = y;
        if (!out_.W || summing_ == MP_NBFXSmoothSumming::PerPixel)
            return;
        MP_NBFillRowSamples(v_.nb.walk, lx_, y, samples_);
        const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(v_.nb.walk.width);
        int x = samples_.first;
        if (summing_ == MP_NBFXSmoothSumming::Avx2 && x < samples_.end)
        {
            const MP_NBFXSmoothSums from = {out_.W + x, out_.V + x, {out_.C[0] + x, out_.C[1] + x, out_.C[2] + x}};
            x += MP_NBFXSmoothSumsAvx2(samples_, v_.nb.lum, v_.nb.frame.source, rowStart + static_cast<size_t>(x),
                                       samples_.end - x, Variance, from);
        }
        for (; x < samples_.end; ++x)
        {
            const Sums s = listSums(rowStart + static_cast<size_t>(x));
            out_.W[x] = s.W;
            out_.V[x] = s.V;
            for (int ch = 0; ch < 3; ++ch)
                out_.C[ch][x] = s.C[ch];
        }
    }

    // The sums of pixel x of the started row around centre luminance c;
    // false when its window holds no sample.
    bool at(int x, int c, Sums& s) const
    {
        if (!out_.W || summing_ == MP_NBFXSmoothSumming::PerPixel || x < samples_.first || x >= samples_.end)
            return windowSums<Variance>(v_, lx_, x, y_, c, s);
        s.W = out_.W[x];
        s.V = Variance ? out_.V[x] : 0.0f;
        for (int ch = 0; ch < 3; ++ch)
            s.C[ch] = out_.C[ch][x];
        return s.W > 0.0f;
    }

private:
    Sums listSums(size_t pixel) const
    {
        const unsigned short* lum = v_.nb.lum;
        const unsigned short* src = v_.nb.frame.source;
        const int c = lum[pixel];
        Sums s;
        for (int k = 0; k < samples_.count; ++k)
        {
            const size_t sample = pixel + static_cast<size_t>(samples_.offset[k]);
            addSample<Variance>(s, samples_.weight[k], MP_NBFXDiff(lum[sample], c), src + sample * 3);
        }
        return s;
    }

    const SmoothBlock& v_;
    const short* lx_;
    MP_NBRowSamples samples_{};
    float* row_ = nullptr;
    MP_NBFXSmoothSums out_{};
    const MP_NBFXSmoothSumming summing_ = MP_NBFXSmoothSummingInUse();
    int y_ = 0;
};

// Hue weight of the window: how close the direction of its colour sum is to
// the reference direction. The sky's reduced path reads the table at
// (3 - d) x 21845, one entry off at most.
float hueWeight(const SmoothBlock& v, const Sums& s, bool reducedSky)
{
    float n[3] = {s.C[0] + 0.001f, s.C[1] + 0.001f, s.C[2] + 0.001f};
    MP_normalize(&n[0], &n[1], &n[2]);
    const float d = std::fabs(v.reference[0] - n[0]) + std::fabs(v.reference[1] - n[1]) +
                    std::fabs(v.reference[2] - n[2]);
    const float t = reducedSky ? (3.0f - d) * 21845.0f : (1.0f + d * -0.33333f) * 65535.0f;
    return MP_temp2_table[MP_NBFXIndex16(t)];
}

// The smoothed colour of a pixel whose window holds samples, on the scale of
// c0 (16-bit on the reduced path, 0..1 on the full path; `unit` is the factor
// from 16-bit sums to that scale).
void smoothed(const SmoothBlock& v, const Sums& s, const float* c0, float unit, int lum0, bool reduced, float* out)
{
    const float m[3] = {s.C[0] * unit / s.W, s.C[1] * unit / s.W, s.C[2] * unit / s.W};
    if (v.kind == Kind::Channel)
    {
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = c0[ch] * (1.0f - v.amount[ch]) + m[ch] * v.amount[ch];
        return;
    }
    const float H = s.V / s.W;
    const float k = v.kind == Kind::Image ? MP_temp2_table[lum0] : hueWeight(v, s, reduced && v.kind == Kind::Sky);
    for (int ch = 0; ch < 3; ++ch)
    {
        const float e = H * c0[ch] + (1.0f - H) * m[ch];
        out[ch] = c0[ch] * (1.0f - k) + e * k;
    }
}

template <bool Variance>
void reducedRows(const TaskFuncParams& t)
{
    const SmoothBlock& v = blockOf(t);
    RowSums<Variance> sums(v, t.params->lx);
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        sums.start(y);
        MP_FrameReducedRows(v.nb.frame, y, y + 1, [&](int x, int y, const unsigned short* c, unsigned short* d) {
            const int lum0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
            Sums s;
            if (!sums.at(x, lum0, s))
            {
                MP_NBCopyPixel(c, d);
                return;
            }
            const float c0[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
            float r[3];
            smoothed(v, s, c0, 1.0f, lum0, true, r);
            // A mix of values within 0..65535: no clamp needed, but rounding may
            // not wrap.
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_NBClamp16(r[ch]);
        });
    }
}

template <bool Variance>
void fullRows(const TaskFuncParams& t)
{
    const SmoothBlock& v = blockOf(t);
    RowSums<Variance> sums(v, t.params->lx);
    for (int y = t.y_start; y < t.y_end; ++y)
    {
        sums.start(y);
        MP_FrameFullRows(v.nb.frame, t.params, y, y + 1,
                         [&](int x, int y, const unsigned short*, const float* u, float* e) {
                             const int lum0 = v.nb.lum[MP_NBFXPixel(v.nb.walk, x, y)];
                             Sums s;
                             if (!sums.at(x, lum0, s))
                             {
                                 e[0] = u[0];
                                 e[1] = u[1];
                                 e[2] = u[2];
                                 return;
                             }
                             smoothed(v, s, u, MP_INV65535, lum0, false, e);
                         });
    }
}

void reducedVariance(TaskFuncParams t) { reducedRows<true>(t); }
void reducedChannel(TaskFuncParams t) { reducedRows<false>(t); }
void fullVariance(TaskFuncParams t) { fullRows<true>(t); }
void fullChannel(TaskFuncParams t) { fullRows<false>(t); }

int runSmooth(Kind kind, unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
              MP_Params* params)
{
    const bool channel = kind == Kind::Channel;
    SmoothBlock v{};
    v.kind = kind;
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, channel ? 5 : 4, result))
        return result;
    MP_NBSettleWindowOfSize(v.nb.walk, params, MP_NBRadiusOf(params, 500.0f), MP_NBStepRule::Loopstep);
    v.smoothsharp = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    for (int ch = 0; ch < 3; ++ch)
        v.amount[ch] = params->p[1 + ch][0];
    if (kind == Kind::Colour || kind == Kind::Sky)
    {
        v.reference[0] = params->p[2][2] + 0.001f;
        v.reference[1] = params->p[2][3] + 0.001f;
        v.reference[2] = params->p[2][4] + 0.001f;
        MP_normalize(&v.reference[0], &v.reference[1], &v.reference[2]);
    }
    MP_NBFXPlan plan;
    plan.spatialFactor = MP_NBHalfFactor(v.nb.walk.radius);
    plan.table = tableTask;
    plan.full = channel ? fullChannel : fullVariance;
    plan.reduced = channel ? reducedChannel : reducedVariance;
    plan.comboBlock = channel ? 4 : 3;
    return MP_NBFXRun(v.nb, &v, params, plan);
}

} // namespace

extern "C" {

int MP_calcPixelImageSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return runSmooth(Kind::Image, width, height, source, dest, params);
}

int MP_calcPixelChannelSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                              unsigned, MP_Params* params)
{
    return runSmooth(Kind::Channel, width, height, source, dest, params);
}

int MP_calcPixelColorSmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return runSmooth(Kind::Colour, width, height, source, dest, params);
}

int MP_calcPixelSkySmooth(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                          unsigned, MP_Params* params)
{
    return runSmooth(Kind::Sky, width, height, source, dest, params);
}

} // extern "C"
