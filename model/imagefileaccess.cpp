#include "imagefileaccess.h"

#include "exposure.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_lumstat.h"

#include <FreeImage.h>

#include <QFile>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{
// The library reports decoder warnings through one process-wide handler; the
// load that caused them runs on the same thread, so each thread collects its
// own.
thread_local QByteArrayList t_libraryMessages;

void collectLibraryMessage(FREE_IMAGE_FORMAT, const char* message)
{
    t_libraryMessages.append(QByteArray(message ? message : ""));
}

void installMessageHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(collectLibraryMessage); });
}

// The JPEG decoder fills a truncated or damaged file's missing rows with grey
// and only warns; such a picture must not pass as loaded.
bool isDamagedJPEG(const QByteArrayList& messages)
{
    for (const QByteArray& m : messages)
        if (m.contains("Premature end of JPEG file") || m.contains("Corrupt JPEG data"))
            return true;
    return false;
}
} // namespace

QByteArray CImageFileAccess::LibraryPath(const QString& path)
{
    QString cleaned = path;
    cleaned.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFile::encodeName(cleaned);
}

int CImageFileAccess::MP_FreeImage_GetFIFFromFilename(const QString& path)
{
    return static_cast<int>(FreeImage_GetFIFFromFilename(LibraryPath(path).constData()));
}

int CImageFileAccess::MP_FreeImage_GetFileType(const QString& path, int sizeHint)
{
    return static_cast<int>(FreeImage_GetFileType(LibraryPath(path).constData(), sizeHint));
}

FIBITMAP* CImageFileAccess::MP_FreeImage_Load(int format, const QString& path, int flags)
{
    if (format < 0)
        return nullptr;
    installMessageHandler();
    t_libraryMessages.clear();
    FIBITMAP* bitmap = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), LibraryPath(path).constData(), flags);
    if (bitmap && format == kFormatJPEG && isDamagedJPEG(t_libraryMessages)) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    t_libraryMessages.clear();
    // The library hands PFM rows over in file order, which the format
    // defines bottom-up: turned, the picture stands as every other reader
    // shows it.
    if (bitmap && format == FIF_PFM)
        FreeImage_FlipVertical(bitmap);
    return bitmap;
}

FIBITMAP* CImageFileAccess::LoadImageToFiBitmap(const QString& path, float* luminance,
                                                const SRawLoadingOptions& options)
{
    if (luminance)
        *luminance = -1.0f;
    int format = MP_FreeImage_GetFileType(path, 0);
    if (format == kFormatUnknown)
        format = MP_FreeImage_GetFIFFromFilename(path);
    if (format == kFormatUnknown || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format)))
        return nullptr;
    if (format == kFormatJPEG)
        return MP_FreeImage_Load(kFormatJPEG, path, kJPEGLoadFlags);
    if (format == kFormatRAW) {
        if (luminance && options.m_bRAWjpgprvlum) {
            // The camera's own rendering of the scene: its brightness is what
            // the re-exposure of the decoded RAW aims at.
            if (FIBITMAP* preview = MP_FreeImage_Load(kFormatRAW, path, kRAWPreviewFlags)) {
                const int w = static_cast<int>(FreeImage_GetWidth(preview));
                const int h = static_cast<int>(FreeImage_GetHeight(preview));
                std::vector<unsigned short> buffer(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
                if (!buffer.empty()
                    && CExposure::own_FreeImage_ConvertToRGB16(preview, buffer.data(), false, false))
                    *luminance = MP_UI_GetAverageLuminance(buffer.data(), static_cast<float>(w),
                                                           static_cast<float>(h));
                FreeImage_Unload(preview);
            }
        }
        return MP_FreeImage_Load(kFormatRAW, path, 0);
    }
    return MP_FreeImage_Load(format, path, 0);
}

namespace
{
struct BitmapHolder
{
    FIBITMAP* bitmap = nullptr;
    ~BitmapHolder()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};

int checkBufferArguments(const QString& path, int width, int height, const void* buffer)
{
    if (!buffer)
        return CImageFileAccess::kNoBuffer;
    if (width < 1 || height < 1)
        return CImageFileAccess::kBadSize;
    if (path.isEmpty())
        return CImageFileAccess::kEmptyPath;
    return 0;
}

void progress(bool show, float value)
{
    if (show)
        ModelProgress::SetProgress(1, value);
}

void openLoadProgress(bool show)
{
    if (!show)
        return;
    ModelProgress::OpenCategory(1);
    ModelProgress::SetWindowTitle("Bild einladen");
    ModelProgress::SetProgress(1, 0.0f);
}
} // namespace

int CImageFileAccess::LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* grey)
{
    if (const int check = checkBufferArguments(path, width, height, grey))
        return check;
    auto* work = static_cast<unsigned short*>(
        std::malloc(static_cast<size_t>(width) * static_cast<size_t>(height) * 6));
    openLoadProgress(true);
    BitmapHolder loaded{LoadImageToFiBitmap(path, nullptr, ModelSettings().m_Raw)};
    progress(true, 0.7f);
    int result = kLoadFailed;
    if (loaded.bitmap && work) {
        BitmapHolder scaled{FreeImage_Rescale(loaded.bitmap, width, height, FILTER_CATMULLROM)};
        progress(true, 0.9f);
        if (scaled.bitmap && CExposure::own_FreeImage_ConvertToRGB16(scaled.bitmap, work, false)) {
            progress(true, 0.97f);
            const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
            for (size_t i = 0; i < count; ++i)
                grey[i] = static_cast<unsigned short>(
                    (static_cast<unsigned>(work[3 * i]) + work[3 * i + 1] + work[3 * i + 2]) / 3);
            progress(true, 0.99f);
            result = 0;
        }
    }
    progress(true, 1.0f);
    std::free(work);
    return result;
}

int CImageFileAccess::LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* rgb,
                                             int* fileWidth, int* fileHeight, bool showProgress)
{
    if (const int check = checkBufferArguments(path, width, height, rgb))
        return check;
    openLoadProgress(showProgress);
    BitmapHolder loaded{LoadImageToFiBitmap(path, nullptr, ModelSettings().m_Raw)};
    progress(showProgress, 0.7f);
    if (!loaded.bitmap) {
        progress(showProgress, 1.0f);
        return kLoadFailed;
    }
    const int w = static_cast<int>(FreeImage_GetWidth(loaded.bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(loaded.bitmap));
    if (fileWidth)
        *fileWidth = w;
    if (fileHeight)
        *fileHeight = h;
    bool converted = false;
    if (w == width && h == height) {
        converted = CExposure::own_FreeImage_ConvertToRGB16(loaded.bitmap, rgb, false);
    } else {
        BitmapHolder scaled{FreeImage_Rescale(loaded.bitmap, width, height, FILTER_CATMULLROM)};
        progress(showProgress, 0.9f);
        converted = scaled.bitmap && CExposure::own_FreeImage_ConvertToRGB16(scaled.bitmap, rgb, false);
    }
    progress(showProgress, 0.99f);
    progress(showProgress, 1.0f);
    // A bitmap the conversion cannot read leaves the caller's buffer unset:
    // that is a failed load, not a success.
    return converted ? 0 : kLoadFailed;
}

void CImageFileAccess::GetImageResolution(const QString& path, int* width, int* height)
{
    if (path.isEmpty())
        return;
    BitmapHolder loaded{LoadImageToFiBitmap(path, nullptr, ModelSettings().m_Raw)};
    ModelProgress::SetProgress(1, 0.7f);
    if (!loaded.bitmap)
        return;
    if (width)
        *width = static_cast<int>(FreeImage_GetWidth(loaded.bitmap));
    if (height)
        *height = static_cast<int>(FreeImage_GetHeight(loaded.bitmap));
}

FIBITMAP* CImageFileAccess::RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool enabled)
{
    if (!enabled || !bitmap)
        return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return bitmap;
    const QString text = QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag));
    double angle = 0.0;
    if (text.contains(QLatin1String("right side, top")))
        angle = 90.0;
    if (text.contains(QLatin1String("left side, bottom")))
        angle = -90.0;
    if (text.contains(QLatin1String("bottom, right side")))
        angle = 180.0;
    if (std::abs(angle) <= 0.01)
        return bitmap;
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, angle, nullptr);
    if (!rotated)
        return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}
