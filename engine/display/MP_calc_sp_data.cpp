/*
 * Fills the painter's hand-over record and holds its numbers to their ranges. The constructor
 * calls Reset, the setters and the painter add their values, and the layer calculation runs
 * Sanitize on its own copy. Sanitize leaves positions, picture sizes, pointers, layer switches and
 * texture slots alone, so the calculation tests those itself.
 */
#include "MP_calc_sp_data.h"

#include <cstring>

namespace {

// v held to lo..hi; a value that is no number becomes the default.
void hold(float& v, float lo, float hi, float def)
{
    // NaN is the one value unequal to itself; without this first test it would fail both
    // comparisons below and pass through.
    if (!(v == v))
        v = def;
    else if (v < lo)
        v = lo;
    else if (v > hi)
        v = hi;
}

void holdFlag(int32_t& v)
{
    // Only an exact 1 means on: a stored 2 or -1 becomes 0.
    v = v == 1 ? 1 : 0;
}

} // namespace

void SSePa_Data::Reset()
{
    // Zero bytes serve as null pointers and 0.0, so only the brush position and the texture slots,
    // whose empty value is -1, are set afterwards.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    SetBrush(-1, -1, 0.0f);
    for (int32_t& idx : m_aiTextureIdx)
        idx = -1;
}

void SSePa_Data::SetImageResolution(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

void SSePa_Data::SetMaskResolution(int width, int height)
{
    m_iMaskWidth = width;
    m_iMaskHeight = height;
}

void SSePa_Data::SetBrush(int x, int y, float sizeRel)
{
    m_iBrushX = x;
    m_iBrushY = y;
    m_fBrushSizeRel = sizeRel;
}

void SSePa_Data::Sanitize()
{
    hold(m_fBrushSizeRel, 0.0f, 1.0f, 0.0f);
    for (int n = 0; n < SEPA_STANDARD_COUNT; ++n)
        hold(m_afStandardIntensity[n], 0.0f, 1.0f, 1.0f);
    for (int n = 0; n < SEPA_COMPOSITE_COUNT; ++n) {
        hold(m_afCompositeIntensity[n], 0.0f, 1.0f, 1.0f);
        // A zoom of 0, as Reset leaves it, rises to the low bound 0.5; the default 1 replaces NaN
        // only.
        hold(m_afCompositeZoom[n], 0.5f, 1.5f, 1.0f);
        hold(m_afCompositeScrollH[n], -1.0f, 1.0f, 0.0f);
        hold(m_afCompositeScrollV[n], -1.0f, 1.0f, 0.0f);
        hold(m_afCompositeLuminance[n], 0.1f, 1.9f, 1.0f);
        hold(m_afCompositeAspect[n], 0.1f, 1.9f, 1.0f);
        holdFlag(m_aiCompositeTiling[n]);
        holdFlag(m_aiCompositeAutoAspect[n]);
    }
    for (int n = 0; n < SEPA_TEXTURE_COUNT; ++n) {
        hold(m_afTextureIntensity[n], 0.0f, 1.0f, 1.0f);
        hold(m_afTextureScale[n], 1.0f, 20.0f, 1.0f);
        hold(m_afTextureScaleH[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureScaleV[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTexturePerspectiveH[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTexturePerspectiveV[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureOffsetH[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureOffsetV[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureLuminance[n], 0.0f, 2.0f, 1.0f);
        hold(m_afTextureContrast[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureGammaR[n], 0.0f, 1.0f, 0.5f);
        hold(m_afTextureGammaG[n], 0.0f, 1.0f, 0.5f);
        hold(m_afTextureGammaB[n], 0.0f, 1.0f, 0.5f);
        hold(m_afTextureColorSource[n], 0.0f, 1.0f, 0.5f);
        hold(m_afTextureSpecularity[n], 1.0f, 256.0f, 1.0f);
        hold(m_afTextureImageStructure[n], 0.0f, 2.0f, 0.4f);
        hold(m_afTextureDistortH[n], -1.0f, 1.0f, 0.0f);
        hold(m_afTextureDistortV[n], -1.0f, 1.0f, 0.0f);
        // An unknown quality is not clamped but falls back to 0, so 7 gives 0 and not 4.
        if (m_aiTextureQuality[n] < 0 || m_aiTextureQuality[n] > 4)
            m_aiTextureQuality[n] = 0;
    }
}
