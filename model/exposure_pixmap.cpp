// Display pixmaps of pictures, of the series result and of weight maps.
#include "exposure.h"

#include "enginelock.h"
#include "modelsettings.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_calc_display.h"
#include "MP_lumstat.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cstdint>

namespace {

IExposure::PixmapMaker s_pixmapMaker = nullptr;

bool viewGamma()
{
    return ModelSettings().m_bViewGamma && MP_UI_GetDisplayGammaHDRMode() != 0;
}

} // namespace

void IExposure::SetPixmapMaker(PixmapMaker maker)
{
    s_pixmapMaker = maker;
}

QPixmap IExposure::MakePixmap(const QImage& image)
{
    if (image.isNull())
        return QPixmap();
    if (s_pixmapMaker)
        return s_pixmapMaker(image);
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    return QPixmap();
}

QImage& IExposure::DisplayImage(int w, int h)
{
    // A full-size display image costs more to map afresh than to fill, so
    // the renderings (pictures, weight maps, histograms) share one. It is
    // written only while nobody else holds it: a pixmap still being made
    // from an earlier rendering (on the GUI thread, after the engine lock is
    // gone) keeps its pixels, and this rendering gets an image of its own. A
    // rendering of another size gets one too, so no size is ever overrun.
    QImage& image = sm_pbRGBA;
    if (image.width() != w || image.height() != h || !image.isDetached())
        image = QImage(w, h, QImage::Format_ARGB32);
    return image;
}

QImage IExposure::RenderPicture(const unsigned short* buffer, int width, int height, int targetWidth,
                                int targetHeight)
{
    if (!buffer || width <= 0 || height <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return QImage();
    unsigned w = 0, h = 0;
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    MP_UI_CalcImageSize(targetWidth, targetHeight, &w, &h);
    if (w == 0 || h == 0)
        return QImage();
    QImage& image = DisplayImage(static_cast<int>(w), static_cast<int>(h));
    if (image.isNull())
        return QImage();
    MP_UI_previewColor(buffer, reinterpret_cast<unsigned int*>(image.bits()), viewGamma() ? 1 : 0,
                       static_cast<float>(w), static_cast<float>(h), static_cast<float>(image.bytesPerLine() / 4),
                       static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, static_cast<float>(width),
                       static_cast<float>(height));
    return image;
}

void IExposure::TakeBackgroundFromBorder(const QImage& image)
{
    if (image.isNull())
        return;
    MP_UI_GetBorderColorFromBuffer(image.width(), image.height(), reinterpret_cast<const uint32_t*>(image.bits()),
                                   &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1], &sm_pbBackgroundColor[2]);
}

QPixmap IExposure::CreatePixmap(const unsigned short* buffer, unsigned width, unsigned height, unsigned targetWidth,
                                unsigned targetHeight)
{
    return MakePixmap(RenderPicture(buffer, static_cast<int>(width), static_cast<int>(height),
                                    static_cast<int>(targetWidth), static_cast<int>(targetHeight)));
}

QPixmap IExposure::CreatePixmap(int width, int height) const
{
    const bool asked = GetScaledSize(width, height);
    // Small renderings always come from the preview, also at full size.
    const bool large = width >= 500 && height >= 500;
    const QImage image = large ? RenderPicture(CurrentBuffer(), CurrentWidth(), CurrentHeight(), width, height)
                               : RenderPicture(m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, width, height);
    if (!asked)
        TakeBackgroundFromBorder(image);
    return MakePixmap(image);
}

QPixmap CExposure::CreatePixmapFromWeightmap(int width, int height) const
{
    const bool asked = GetScaledSize(width, height);
    const bool preview = ModelSettings().m_bPreviewMode;
    const unsigned short* automatic = preview ? m_pAWeightBufferPrev : m_pAWeightBuffer;
    const unsigned short* manual = preview ? m_pMWeightBufferPrev : m_pMWeightBuffer;
    const int sw = CurrentWidth();
    const int sh = CurrentHeight();
    if (!automatic || !manual || sw <= 0 || sh <= 0 || width <= 0 || height <= 0)
        return QPixmap();
    QImage image;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        int w = 0, h = 0;
        MP_UI_CalcImageSizeSigned(width, height, &w, &h);
        if (w <= 0 || h <= 0)
            return QPixmap();
        // Written through the shared image itself: a copy would detach.
        QImage& display = DisplayImage(w, h);
        if (display.isNull())
            return QPixmap();
        // The manual map holds signed values in its 16-bit samples.
        MP_UI_previewWeightmap(automatic, reinterpret_cast<const short*>(manual),
                               reinterpret_cast<unsigned int*>(display.bits()), static_cast<float>(w),
                               static_cast<float>(h), static_cast<float>(display.bytesPerLine() / 4),
                               static_cast<float>(sw), static_cast<float>(sh), 0.0f, 0.0f, static_cast<float>(sw),
                               static_cast<float>(sh));
        image = display;
    }
    if (!asked)
        TakeBackgroundFromBorder(image);
    return MakePixmap(image);
}

QPixmap CPostProcessing::CreatePixmap(bool sampleBorder, bool thumbnail)
{
    const unsigned short* buffer = thumbnail ? GetPreviewBuffer() : GetBuffer();
    const QSize size = thumbnail ? GetPreviewBufferSize() : GetBufferSize();
    const QImage image = IExposure::RenderPicture(buffer, size.width(), size.height(), size.width(), size.height());
    if (sampleBorder)
        IExposure::TakeBackgroundFromBorder(image);
    else
        IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] =
            IExposure::sm_pbBackgroundColor[2] = 46;
    return IExposure::MakePixmap(image);
}
