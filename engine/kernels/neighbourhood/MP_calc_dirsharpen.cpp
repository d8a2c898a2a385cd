// Directional sharpen ("Bewegungsunschaerfe reduzieren"): every pixel is
// pushed away from the mean colour of a short segment through it, parallel to
// the line the user drew, by |mean - c|^0.65: the blur a straight motion
// spread along the segment is taken back. The pixels gather their
// neighbours' colours, so the pass writes a buffer of the kernel's own.
#include "MP_calc_nbfx.h"

#include "MP_calc_nbfxrun.h"
#include "MP_calccl_frame.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Largest number of samples of a segment.
constexpr int kMaxSamples = 500;

struct DirBlock
{
    MP_NBBlock nb;
    float strength;
    float startx, starty; // first sample relative to the pixel: -D / 8
    float incx, incy;     // step between samples
    int samples;          // samples per pixel
};

const DirBlock& blockOf(const TaskFuncParams& t)
{
    return *static_cast<const DirBlock*>(t.variables);
}

void tableTask(TaskFuncParams t)
{
    for (int i = t.y_start; i < t.y_end; ++i)
        MP_temp2_table[i] = std::pow(static_cast<float>(i) * MP_INV65535, 0.65f);
    MP_CCFillMaskCurve(MP_temp_table, t.params, 2, t.y_start, t.y_end);
}

// Whole-pixel offset of a sample from its pixel, rounded down (for offsets
// inside the picture the truncation of the sample's position); offsets far
// beyond any picture are held where the conversion stays defined.
int64_t cellOffset(float offset)
{
    constexpr float kFar = 1073741824.0f;
    const float f = std::floor(offset);
    if (!(f > -kFar))
        return -static_cast<int64_t>(kFar);
    return f > kFar ? static_cast<int64_t>(kFar) : static_cast<int64_t>(f);
}

void pixelTask(TaskFuncParams t)
{
    const DirBlock& v = blockOf(t);
    const MP_FrameBlock& f = v.nb.frame;
    const MP_Params* p = t.params;
    const int64_t w = f.width;
    const int64_t h = f.height;
    const bool panorama = v.nb.walk.panorama != 0;
    // The mean divides by the samples taken.
    const float mean = MP_INV65535 / static_cast<float>(v.samples);
    // The segment is the same for every pixel: its offsets once per task, so
    // that every pixel, wherever it lies, samples the same cells around it.
    int64_t ox[kMaxSamples];
    int64_t oy[kMaxSamples];
    // Offsets of the samples in channel units, for pixels whose whole
    // segment lies inside the picture: no clamp and no wrap needed there.
    ptrdiff_t inside[kMaxSamples];
    int64_t left = 0, right = 0, top = 0, bottom = 0;
    for (int k = 0; k < v.samples; ++k)
    {
        ox[k] = cellOffset(v.startx + static_cast<float>(k) * v.incx);
        oy[k] = cellOffset(v.starty + static_cast<float>(k) * v.incy);
        left = ox[k] < left ? ox[k] : left;
        right = ox[k] > right ? ox[k] : right;
        top = oy[k] < top ? oy[k] : top;
        bottom = oy[k] > bottom ? oy[k] : bottom;
        inside[k] = static_cast<ptrdiff_t>((oy[k] * w + ox[k]) * 3);
    }
    MP_FrameFullRows(f, t.params, t.y_start, t.y_end, [&](int x, int y, const unsigned short*, const float* c, float* e) {
        int64_t sum[3] = {0, 0, 0};
        if (x + left >= 0 && x + right < w && y + top >= 0 && y + bottom < h)
        {
            const unsigned short* centre = f.source + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            for (int k = 0; k < v.samples; ++k)
            {
                const unsigned short* s = centre + inside[k];
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
            }
        }
        else
            for (int k = 0; k < v.samples; ++k)
            {
                int64_t col = x + ox[k];
                int64_t row = y + oy[k];
                if (panorama)
                    col = ((col % w) + w) % w;
                else
                    col = col < 0 ? 0 : (col >= w ? w - 1 : col);
                row = row < 0 ? 0 : (row >= h ? h - 1 : row);
                const unsigned short* s = f.source + (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
            }
        const float Y = MP_temp_table[MP_TableIndex(p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2])];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float m = static_cast<float>(sum[ch]) * mean;
            const float d = MP_temp2_table[MP_TableIndex(std::fabs(m - c[ch]))];
            const float sharpened = m >= c[ch] ? c[ch] - d : c[ch] + d;
            e[ch] = c[ch] * (1.0f - Y) + (sharpened * v.strength + c[ch] * (1.0f - v.strength)) * Y;
        }
    });
}

} // namespace

extern "C" int MP_calcPixelDirSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                      unsigned, unsigned, MP_Params* params)
{
    DirBlock v{};
    int result = MP_SUCCESS;
    if (!MP_NBOpen(v.nb, width, height, source, dest, params, 4, result))
        return result;
    v.strength = params->p[0][0];
    const float Dx = params->p[1][2] * static_cast<float>(width) - params->p[1][0] * static_cast<float>(width);
    const float Dy = params->p[1][3] * static_cast<float>(height) - params->p[1][1] * static_cast<float>(height);
    // The segment runs from -D/8 to +D/8 around the pixel.
    const float Sx = Dx * 0.125f - Dx * -0.125f;
    const float Sy = Dy * 0.125f - Dy * -0.125f;
    const float length = std::sqrt(Sx * Sx + Sy * Sy);
    const int len = length >= 1e9f || !(length >= 0.0f) ? 1000000000 : static_cast<int>(length);
    int step = static_cast<int>(std::pow(MP_max(static_cast<float>(len - 1000), 0.0f), 0.125f));
    step = step < 1 ? 1 : step;
    int n = MP_FrameTruncControl(params->previewscalingfactor * 500.0f, 0, kMaxSamples);
    n = len < n ? len : n;
    n = n < 1 ? 1 : n;
    const float a = static_cast<float>(step) / static_cast<float>(n);
    v.startx = Dx * -0.125f;
    v.starty = Dy * -0.125f;
    v.incx = Sx * a;
    v.incy = Sy * a;
    v.samples = (n + step - 1) / step;

    MP_NBFXPlan plan;
    plan.table = tableTask;
    plan.full = pixelTask;
    plan.comboBlock = 3;
    plan.plane = false;
    return MP_NBFXRun(v.nb, &v, params, plan);
}
