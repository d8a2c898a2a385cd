// Build tool: draws the pictures of the gradient preset window,
// "Gradient01.png" .. "Gradient56.png" (64 x 64), into a folder:
//   icongradient FOLDER
// Each picture is the preset's shape weighted by the engine's own geometry
// mask, as an operator would apply its effect: a warm light where the mask
// lets the effect act, over a dim, cool landscape where it does not. So a
// button shows exactly the area the preset gives an operator, positive and
// negative presets alike.
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "PPGeometryMasks.h"
#include "postprocessing/PPOperator.h"

namespace {

constexpr int kSize = 64;

struct RGB
{
    float r, g, b;
};

// The landscape without the effect: a sky above a horizon, ground below.
RGB base(int x, int y)
{
    const float t = static_cast<float>(y) / (kSize - 1);
    const float horizon = 0.55f + 0.05f * std::sin(static_cast<float>(x) * 0.2f);
    if (t < horizon)
        return {0.20f + 0.15f * t, 0.26f + 0.18f * t, 0.42f + 0.12f * t};
    return {0.16f, 0.19f - 0.06f * (t - horizon), 0.17f};
}

// The same place with the effect: bright and warm.
RGB effect(int x, int y)
{
    const RGB b = base(x, y);
    return {std::min(1.0f, b.r * 1.6f + 0.55f), std::min(1.0f, b.g * 1.5f + 0.38f), b.b * 0.7f + 0.05f};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongradient FOLDER\n");
        return 2;
    }
    MP_ResetSettingsToStaticValues();
    MP_UI_SetShowExecuteKernelOutput(0);
    // Not a panorama: a shape at one edge must not come back at the other.
    MP_UI_SetPanoramaMode(0);
    for (int i = 0; i < PPGeometryMasks::kPresetCount; ++i) {
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        const PPGeometryMasks::SGeometry shape = PPGeometryMasks::GradientPreset(i);
        std::memcpy(&params->p[eGEO][0], shape.data(), sizeof(float) * shape.size());
        if (MP_calcPrepareGeometry(kSize, kSize, eGEO, params.get()) != MP_SUCCESS) {
            std::fprintf(stderr, "icongradient: the geometry of preset %d could not be prepared\n", i + 1);
            return 1;
        }
        QImage image(kSize, kSize, QImage::Format_RGB32);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float w = MP_calcGeometryMethodOpacity(x, y, kSize, kSize, eGEO, params.get());
                const RGB a = base(x, y), b = effect(x, y);
                auto channel = [w](float u, float v) {
                    return static_cast<int>(std::lround(std::clamp(u + (v - u) * w, 0.0f, 1.0f) * 255.0f));
                };
                image.setPixel(x, y, qRgb(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)));
            }
        const QString path =
            QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Gradient%1.png").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "icongradient: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    MP_geometryFreeBuffers();
    return 0;
}
