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

QImage IExposure::DisplayImage(int w, int h)
{
    // Mapping a full-size display buffer afresh costs more than filling it,
    // so every rendering (pictures, weight maps, histograms, of any size)
    // writes into the one buffer, packed at its own row length, through an
    // image that keeps the buffer alive while it is held. The buffer is
    // written only while nobody holds such an image: a pixmap still being
    // made from an earlier rendering (on the GUI thread, after the engine
    // lock is gone) keeps its pixels. Then a rendering as large as the
    // buffer takes a new one, and a smaller one (the histogram icon drawn
    // while the dock's histogram is held) an image of its own, so the next
    // full-size rendering still finds its buffer.
    const qsizetype pixels = static_cast<qsizetype>(w) * h;
    QImage& buffer = sm_pbRGBA;
    const qsizetype capacity = static_cast<qsizetype>(buffer.width()) * buffer.height();
    if (buffer.isNull() || capacity < pixels)
        buffer = QImage(w, h, QImage::Format_ARGB32);
    else if (!buffer.isDetached()) {
        if (pixels < capacity)
            return QImage(w, h, QImage::Format_ARGB32);
        buffer = QImage(w, h, QImage::Format_ARGB32);
    }
    if (buffer.isNull())
        return QImage();
    uchar* bits = buffer.bits();
    return QImage(
        bits, w, h, static_cast<qsizetype>(w) * 4, QImage::Format_ARGB32,
        [](void* held) { delete static_cast<QImage*>(held); }, new QImage(buffer));
}

void IExposure::ReleaseDisplayImage()
{
    // Images handed out keep their pixels; the next rendering maps a buffer
    // at its own size.
    const QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    sm_pbRGBA = QImage();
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
    QImage image = DisplayImage(static_cast<int>(w), static_cast<int>(h));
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
        image = DisplayImage(w, h);
        if (image.isNull())
            return QPixmap();
        // The manual map holds signed values in its 16-bit samples.
        MP_UI_previewWeightmap(automatic, reinterpret_cast<const short*>(manual),
                               reinterpret_cast<unsigned int*>(image.bits()), static_cast<float>(w),
                               static_cast<float>(h), static_cast<float>(image.bytesPerLine() / 4),
                               static_cast<float>(sw), static_cast<float>(sh), 0.0f, 0.0f, static_cast<float>(sw),
                               static_cast<float>(sh));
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
