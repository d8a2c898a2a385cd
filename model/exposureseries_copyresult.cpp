// The finished picture as the new source of the series, so that further
// work starts from it.
#include "exposureseries.h"

#include <cstring>

#include "MP_zoom.h"

namespace {

bool takesResult(const CExposure* p)
{
    return p && p->m_pBuffer && p->m_pBufferPrev && !p->m_bSynthetic && !p->m_bDark && !p->m_bFlat;
}

} // namespace

CExposureSeries::ECopyResult CExposureSeries::CopyResultToSources(const unsigned short* result, int width, int height)
{
    if (!result || width < 1 || height < 1)
        return ECopyResult::NothingToCopy;
    // Every target is checked before any is written: a result of another
    // size would be read past its end or leave the series half replaced.
    int targets = 0;
    for (const CExposure* p : std::as_const(m_vecExposures)) {
        if (!takesResult(p))
            continue;
        if (p->m_iWidth != width || p->m_iHeight != height)
            return ECopyResult::SizeDiffers;
        ++targets;
    }
    if (targets == 0)
        return ECopyResult::NothingToCopy;

    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (!takesResult(p))
            continue;
        std::memcpy(p->m_pBuffer, result, count * sizeof(unsigned short));
        MP_MT_zoomPreviewPicture(p->m_pBuffer, p->m_pBufferPrev, static_cast<float>(p->m_iWidthPrev),
                                 static_cast<float>(p->m_iHeightPrev), static_cast<float>(p->m_iWidthPrev),
                                 static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f,
                                 static_cast<float>(width), static_cast<float>(height));
    }
    UpdateSynthetics();
    for (CExposure* p : std::as_const(m_vecExposures))
        if (p->m_bSynthetic && p->m_pBuffer)
            p->m_bActive = false;
    return ECopyResult::Copied;
}
