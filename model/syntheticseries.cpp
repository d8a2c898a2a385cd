/*
 * Computes the pictures of an exposure series one at a time. MakePicture turns the picture's index
 * into a position 0..1 and from that into a gamma exponent or an exposure value. The gamma method
 * runs here on the CPU through a lookup table, while the exposure method fills a parameter block
 * and leaves the pixels to a kernel run by OpenCLManager. Nothing is kept between calls except
 * what the caller holds in table.
 */
#include "syntheticseries.h"

#include "openclmanager.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_params.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace SyntheticSeries {

namespace {

struct SRange
{
    float gammaDark, gammaBright, evDark, evBright;
};
// Gamma is applied to samples scaled to 0..1, so an exponent above 1 darkens and one below 1
// brightens. Each row therefore runs from dark to bright in both pairs.
constexpr SRange kRanges[] = {{2.0f, 0.5f, -1.0f, 1.0f},
                              {3.0f, 0.35f, -2.0f, 2.0f},
                              {4.0f, 0.25f, -4.0f, 4.0f},
                              {6.0f, 0.12f, -6.0f, 6.0f}};

// Picture 2 of 5 lies at 0.5. A series of one picture gets position 0, the dark end, instead of a
// division by zero.
float Position(int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; }

} // namespace

float Gamma(int range, int i, int n)
{
    const SRange& r = kRanges[std::clamp(range, 0, 3)];
    // The square root makes the exponent fall faster at the dark end: range 0, picture 1 of 5 has
    // position 0.25, g 0.5 and exponent 1.25, where a linear blend would give 1.625.
    const float g = std::sqrt(Position(i, n));
    return r.gammaDark * (1.0f - g) + r.gammaBright * g;
}

float ExposureValue(int range, int i, int n)
{
    const SRange& r = kRanges[std::clamp(range, 0, 3)];
    return r.evDark + Position(i, n) * (r.evBright - r.evDark);
}

int MakePicture(EMethod method, int range, int i, int n, const unsigned short* source, unsigned short* destination,
                int width, int height, int seriesWidth, int seriesHeight, std::vector<unsigned short>& table)
{
    // Checked before the sizes are cast to size_t, where a negative one would become huge.
    if (!source || !destination || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    if (method == eGAMMA) {
        const float p = Gamma(range, i, n);
        std::printf("Creating Gamma: %f \r\n", p);
        // One power per level, not per pixel.
        table.resize(65536);
        // The cast truncates: level 32768 with exponent 2 gives 16384.25 and is stored as 16384.
        // Levels 0 and 65535 map to themselves for every exponent in the range table.
        for (int k = 0; k < 65536; ++k)
            table[static_cast<size_t>(k)] =
                static_cast<unsigned short>(std::pow(static_cast<double>(k) / 65535.0, static_cast<double>(p)) * 65535.0);
        for (size_t v = 0; v < values; ++v)
            destination[v] = table[source[v]];
        return MP_SUCCESS;
    }
    const float ev = ExposureValue(range, i, n);
    // Maps the exposure value to a control position with 0 EV in the middle: +2 EV becomes 0.6 and
    // -6 EV becomes 0.2.
    const float r = 0.5f + ev / 20.0f;
    std::printf("Creating EV: %f -> param: %f \r\n", ev, r);
    MP_Params params;
    // Parameters not set below reach the kernel as zero.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.previewscalingfactor = MP_UI_GetPreviewScalingFactorFromResolution(seriesWidth, seriesHeight, width, height);
    params.p[0][0] = r;    // the operator's exposure control
    params.p[1][0] = 0.5f; // its fine adjustment, neutral
    params.p[2][0] = 0.0f; // blend mode
    params.p[2][1] = 100.0f;
    return OpenCLManager::executeKernel("MP_calcPixelExposureValue", static_cast<unsigned>(width),
                                        static_cast<unsigned>(height),
                                        reinterpret_cast<float*>(const_cast<unsigned short*>(source)),
                                        reinterpret_cast<float*>(destination), 6, 6, &params, -1, 0.0f, 0.0f, true,
                                        true);
}

} // namespace SyntheticSeries
