// Pictures for the alignment tests: one analytic scene (smooth waves and
// blobs), rendered through a known geometric change and exposure, so that a
// search has a true answer to find.
#pragma once

#include "MP_calc.h"
#include "MP_calc_align.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "tm_test_support.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using Bitmap = std::vector<unsigned char>;

using AlignTest = StartupKernelTest;

// Brightness 0..1 of the scene at (x, y), in reference pixels.
inline double sceneValue(double x, double y)
{
    double v = 0.5 + 0.18 * std::sin(x * 0.061 + y * 0.017) + 0.12 * std::sin(x * -0.023 + y * 0.083 + 1.3) +
               0.08 * std::sin((x + y) * 0.131);
    const double blobs[4][3] = {{80, 60, 18}, {220, 150, 25}, {150, 40, 12}, {60, 190, 20}};
    for (const auto& b : blobs) {
        const double d = ((x - b[0]) * (x - b[0]) + (y - b[1]) * (y - b[1])) / (b[2] * b[2]);
        v += 0.3 * std::exp(-d) * (b[2] > 15 ? 1 : -1);
    }
    return v;
}

// Renders the scene: pixel (x, y) shows the scene at map(x, y), times gain,
// clipped; colour channels differ a little so that the weights matter.
inline Picture renderScene(int w, int h, const std::function<void(double, double, double*, double*)>& map,
                           double gain = 1.0)
{
    Picture p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sx, sy;
            map(x, y, &sx, &sy);
            const double v = sceneValue(sx, sy) * gain;
            const double c[3] = {v * 0.95, v, v * 1.05};
            for (int k = 0; k < 3; ++k)
                p[(static_cast<size_t>(y) * w + x) * 3 + k] =
                    static_cast<unsigned short>(std::clamp(c[k], 0.0, 1.0) * 65535.0);
        }
    return p;
}

inline Picture renderScene(int w, int h, double gain = 1.0)
{
    return renderScene(w, h, [](double x, double y, double* sx, double* sy) { *sx = x; *sy = y; }, gain);
}

// The smoothed reference bitmap, as the series builds it.
inline Bitmap referenceBitmap(const Picture& p, int w, int h)
{
    Bitmap b(static_cast<size_t>(w) * h), scratch(b.size());
    MP_convertToMTB(-1, p.data(), b.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, b.data(), scratch.data());
    return b;
}

inline float sampledCongruence(const Picture& p, const Bitmap& ref, int w, int h)
{
    const Bitmap b = referenceBitmap(p, w, h);
    return MP_calcMTBcongruence(ref.data(), b.data(), w, h);
}
