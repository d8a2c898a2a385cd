// Histogram pictures of exposures, of the series result and of the chain's
// result, for the histogram dock and the central preview.
#include "exposure.h"
#include "enginelock.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_calc.h"
#include "MP_lumstat.h"
#include "MP_settings.h"

#include <QMutexLocker>

#include <algorithm>

QImage IExposure::CreateHistogram(const unsigned short* buffer, unsigned width, unsigned height,
                                  unsigned targetWidth, unsigned targetHeight, bool luminance, bool red, bool green,
                                  bool blue, bool cumulative)
{
    if (!buffer || width == 0 || height == 0 || targetWidth == 0 || targetHeight == 0)
        return QImage();
    // The histogram is never drawn larger than the picture it counts.
    unsigned w = 0, h = 0;
    MP_UI_CalcImageSize(static_cast<int>(std::min(targetWidth, width)), static_cast<int>(std::min(targetHeight, height)),
                        &w, &h);
    if (w == 0 || h == 0)
        return QImage();
    // Every pixel the histogram draws is opaque, so it fills the shared
    // display image as the pictures do.
    const QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    QImage image = DisplayImage(static_cast<int>(w), static_cast<int>(h));
    if (image.isNull())
        return QImage();
    MP_UI_SetTime();
    const int rc = MP_UI_calcHistogram(buffer, reinterpret_cast<uint32_t*>(image.bits()),
                                       static_cast<int>(image.bytesPerLine() / 4), static_cast<int>(width),
                                       static_cast<int>(height), static_cast<int>(w), static_cast<int>(h), luminance,
                                       red, green, blue, cumulative, 1);
    if (rc != 0)
        return QImage();
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    return image;
}

QImage IExposure::CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                  bool cumulative) const
{
    if (width < 0 && height < 0)
        GetScaledSize(width, height);
    if (width <= 0 || height <= 0)
        return QImage();
    // Large histograms count the current picture, small ones the preview
    // (the counts differ little and the preview is many times faster).
    const bool large = width >= 500 && height >= 500;
    const unsigned short* buffer = large ? CurrentBuffer() : m_pBufferPrev;
    const int w = large ? CurrentWidth() : m_iWidthPrev;
    const int h = large ? CurrentHeight() : m_iHeightPrev;
    if (!buffer || w <= 0 || h <= 0)
        return QImage();
    return CreateHistogram(buffer, static_cast<unsigned>(w), static_cast<unsigned>(h), static_cast<unsigned>(width),
                           static_cast<unsigned>(height), luminance, red, green, blue, cumulative);
}

QImage CPostProcessing::CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                        bool cumulative)
{
    const QSize size = GetBufferSize();
    if (!GetBuffer() || size.width() <= 0 || size.height() <= 0 || width <= 0 || height <= 0)
        return QImage();
    return IExposure::CreateHistogram(GetBuffer(), static_cast<unsigned>(size.width()),
                                      static_cast<unsigned>(size.height()), static_cast<unsigned>(width),
                                      static_cast<unsigned>(height), luminance, red, green, blue, cumulative);
}
