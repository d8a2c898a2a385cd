#include "MP_calccl_gradation.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_frame.h"
#include "MP_settings.h"
#include "MP_tmcolormap.h"

#include <cstdlib>

namespace {

constexpr int kCurveBlock = 0;
constexpr int kComboBlock = 1;
constexpr int kGeometryBlock = 2;
constexpr int kTableEntries = 65536;
// i / 65535 as i x 65537 / 2^32 in single precision, the table's scale.
constexpr float kInvScale = 65537.0f / 4294967296.0f;
// Colour map weights: 32,767 stands for 1 (1/32767 as 32769 / 2^30).
constexpr float kInvMapScale = 32769.0f / 1073741824.0f;

struct GradationVars
{
    MP_FrameBlock frame;
    const float* gain;
    const unsigned short* colmap; // null: the record's fixed weights
};

// Gain of the pixel at index i from its channels c on the scale `scale`
// (1 for values read as 0..1, 65535 for stored values): the reduced task
// forms L x 65535 straight from the stored values.
inline float gainAt(const GradationVars& v, const MP_Params* params, size_t i, const float* c, float scale)
{
    float s;
    if (v.colmap) {
        const unsigned short* m = v.colmap + i * 3;
        s = (m[0] * c[0] + m[1] * c[1] + m[2] * c[2]) * kInvMapScale;
    } else {
        s = MP_CCLuminance(params, c);
    }
    s *= scale;
    // The index is taken as an unsigned 16-bit value: a luminance above full
    // scale (map weights summing above 1) wraps as a stored index does.
    const unsigned short index = !(s > 0.0f) ? 0 : static_cast<unsigned short>(static_cast<unsigned>(s));
    return v.gain[index];
}

void fullTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCFullRows<MP_CCRead::Plain>(v.frame, t.params, t.y_start, t.y_end,
                                    [&](size_t i, const unsigned short*, const float* o, float* e) {
                                        const float g = gainAt(v, params, i, o, 65535.0f);
                                        for (int c = 0; c < 3; ++c) {
                                            const float x = o[c] * g;
                                            e[c] = x > 1.0f ? 1.0f : x;
                                        }
                                    });
}

void reducedTask(TaskFuncParams t)
{
    const GradationVars& v = *static_cast<const GradationVars*>(t.variables);
    const MP_Params* params = t.params;
    MP_CCReducedRows(v.frame, t.y_start, t.y_end, [&](size_t i, const unsigned short* in, unsigned short* out) {
        const float raw[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
        const float g = gainAt(v, params, i, raw, 1.0f);
        for (int c = 0; c < 3; ++c) {
            const float x = static_cast<float>(in[c]) * g;
            out[c] = x >= 65535.0f ? 65535 : static_cast<unsigned short>(static_cast<int>(x));
        }
    });
}

} // namespace

extern "C" {

int MP_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* dest,
                                  unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The colour map is built before the scratch buffer is taken: building
    // it runs tasks of its own that may use the same records.
    unsigned short* colmap = nullptr;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        colmap = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(width, height, 3 * sizeof(unsigned short))));
        if (colmap && MP_calcTMcalcColmap(source, colmap, w, h, static_cast<int>(srcBpp), static_cast<int>(dstBpp),
                                          0.25f) != MP_SUCCESS) {
            // Not an error: the kernel goes on with the fixed weights.
            std::free(colmap);
            colmap = nullptr;
        }
    }
    auto* gain = static_cast<float*>(MP_UpdateBuffer(kTableEntries * sizeof(float)));
    if (!gain) {
        std::free(colmap);
        return MP_OUTOFMEMORY;
    }
    GradationVars v{MP_FrameBlock{w, h, source, dest, 0, 1.0f, kGeometryBlock}, gain, colmap};
    int r = MP_calcPrepareGeometry(w, h, kGeometryBlock, params);
    if (r == MP_SUCCESS) {
        auto fill = [gain, params](int first, int end) {
            MP_CCFillMaskCurve(gain, params, kCurveBlock, first, end);
            for (int i = first; i < end; ++i)
                gain[i] = i == 0 ? 0.0f : gain[i] / (static_cast<float>(i) * kInvScale);
        };
        r = MP_CCTablePass(fill);
    }
    if (r == MP_SUCCESS) {
        const bool full = MP_CCChooseFull(v.frame, params, kComboBlock);
        r = MP_CCRowPass(full ? &fullTask : &reducedTask, &v, params, h);
    }
    std::free(colmap);
    return r;
}

} // extern "C"
