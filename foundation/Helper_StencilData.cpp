/*
 * Fills a record with defaults, maps its radius to a slider position and back, and forces its
 * values into usable limits. Clamp settles the radius first because the limits of the source are
 * derived from it. NaN passes through std::clamp unchanged, so ReplaceNonFinite has to run before
 * Clamp for those limits to hold.
 */
#include "Helper_StencilData.h"

#include <algorithm>
#include <cmath>
#include <utility>

// --- SStencilData ---------------------------------------------------------------

void SStencilData::Reset()
{
    bFindBestMatch = true;
    fRadius = 0.025f;
    fOpacity = 1.0f;
    dDstX = dDstY = dSrcX = dSrcY = 0.5;
}

float SStencilData::RadiusRelToPercent(float radius)
{
    const float r = std::clamp(radius, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    // The middle of the range, 0.0295, gives 0.0205 / 0.041 = 0.5.
    return std::clamp((r - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

float SStencilData::PercentToRadiusRel(float percent)
{
    return std::clamp(std::clamp(percent, 0.0f, 1.0f) * fRADIUS_REL_SPAN + fRADIUS_REL_MIN, fRADIUS_REL_MIN,
                      fRADIUS_REL_MAX);
}

void SStencilData::Clamp(int width, int height)
{
    fRadius = std::clamp(fRadius, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    if (width < 1 || height < 1) {
        // Held against a 1 x 1 picture every corrected spot would land on
        // the top left pixel.
        for (double* v : {&dDstX, &dDstY, &dSrcX, &dSrcY})
            *v = std::clamp(*v, 0.0, 1.0);
        return;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float r = fRadius;
    // The limit is the start of the last pixel: at width 100 it is 0.99, while 1.0 would address
    // column 100.
    dDstX = std::clamp(static_cast<float>(dDstX), 0.0f, (w - 1.0f) / w);
    dDstY = std::clamp(static_cast<float>(dDstY), 0.0f, (h - 1.0f) / h);
    // The whole source circle stays inside the picture; the radius counts in
    // units of the smaller side.
    const float rx = w < h ? r : r * h / w;
    // At 200 x 100 and r = 0.05, rx is 0.025 and ry is 0.05, both 5 pixels.
    const float ry = w < h ? r * w / h : r;
    dSrcX = std::clamp(static_cast<float>(dSrcX), rx, 1.0f - rx);
    dSrcY = std::clamp(static_cast<float>(dSrcY), ry, 1.0f - ry);
}

void SStencilData::ReplaceNonFinite()
{
    const SStencilData defaults;
    if (!std::isfinite(fRadius))
        fRadius = defaults.fRadius;
    if (!std::isfinite(fOpacity))
        fOpacity = defaults.fOpacity;
    for (auto [value, fallback] : {std::pair{&dDstX, defaults.dDstX}, std::pair{&dDstY, defaults.dDstY},
                                   std::pair{&dSrcX, defaults.dSrcX}, std::pair{&dSrcY, defaults.dSrcY}})
        if (!std::isfinite(*value))
            *value = fallback;
}

