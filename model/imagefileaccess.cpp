#include "imagefileaccess.h"

#include "exposure.h"
#include "imagelibrarymessages.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_lumstat.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
// The image library reads a JPEG file's EXIF block by the offsets and counts
// the block states without holding them against the block's length: a
// directory that claims more entries than the block has makes it read past
// its buffer and crash the program. The block is checked here first; a file
// whose block does not hold together is a damaged picture.
bool exifBlockHoldsTogether(const uchar* b, qint64 n)
{
    if (n < 8)
        return false;
    bool big = false;
    if (b[0] == 'M' && b[1] == 'M')
        big = true;
    else if (!(b[0] == 'I' && b[1] == 'I'))
        return false;
    const auto u16 = [&](qint64 o) -> quint64 { return big ? (b[o] << 8) | b[o + 1] : b[o] | (b[o + 1] << 8); };
    const auto u32 = [&](qint64 o) -> quint64 { return big ? (u16(o) << 16) | u16(o + 2) : u16(o) | (u16(o + 2) << 16); };
    if (u16(2) != 42)
        return false;
    // Bytes per value of the TIFF field types 1 to 12.
    static constexpr quint64 kTypeBytes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    std::vector<quint64> pending{u32(4)};
    int directories = 0;
    while (!pending.empty()) {
        const quint64 at = pending.back();
        pending.pop_back();
        // A chain longer than any camera writes is a loop.
        if (++directories > 64)
            return false;
        if (at + 2 > static_cast<quint64>(n))
            return false;
        const quint64 count = u16(static_cast<qint64>(at));
        const quint64 end = at + 2 + 12 * count;
        if (end > static_cast<quint64>(n))
            return false;
        quint64 thumbnail = 0, thumbnailBytes = 0;
        for (quint64 k = 0; k < count; ++k) {
            const auto entry = static_cast<qint64>(at + 2 + 12 * k);
            const quint64 tag = u16(entry), type = u16(entry + 2), values = u32(entry + 4), value = u32(entry + 8);
            const quint64 bytes = type <= 12 ? kTypeBytes[type] * values : 0;
            if (bytes > 4 && (value > static_cast<quint64>(n) || bytes > static_cast<quint64>(n) - value))
                return false;
            // The EXIF, GPS and interoperability directories.
            if (tag == 0x8769 || tag == 0x8825 || tag == 0xA005)
                pending.push_back(value);
            // The embedded preview picture, read by offset and length.
            if (tag == 0x0201)
                thumbnail = value;
            if (tag == 0x0202)
                thumbnailBytes = value;
        }
        if (thumbnailBytes != 0 && (thumbnail > static_cast<quint64>(n) || thumbnailBytes > static_cast<quint64>(n) - thumbnail))
            return false;
        if (end + 4 <= static_cast<quint64>(n)) {
            const quint64 next = u32(static_cast<qint64>(end));
            if (next != 0)
                pending.push_back(next);
        }
    }
    return true;
}

// Every chunk of a PNG file up to its end chunk fits in the bytes the file
// has. The image library's decoder takes a chunk's length as it is written
// and reserves that much before it reads: a few bytes claiming a text of
// gigabytes would have it ask for them.
bool pngChunksHoldTogether(const QString& path)
{
    QFile file(QFile::decodeName(CImageFileAccess::LibraryPath(path)));
    if (!file.open(QIODevice::ReadOnly) || !file.skip(8))
        return false;
    const qint64 size = file.size();
    unsigned char head[8];
    while (file.read(reinterpret_cast<char*>(head), 8) == 8) {
        const quint64 length = (quint64(head[0]) << 24) | (quint64(head[1]) << 16) | (quint64(head[2]) << 8) | head[3];
        // The chunk's data and its check sum.
        if (length + 4 > quint64(size - file.pos()))
            return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            return true;
        if (!file.seek(file.pos() + qint64(length) + 4))
            return false;
    }
    // Cut between chunks: the decoder says what it can read of it.
    return true;
}

// Every APP1 EXIF segment ("FF E1", length, "Exif\0\0") of a JPEG file's
// head. Entropy-coded data never holds "FF E1", so the pattern marks
// segments only; the library keeps at most the bytes the file has.
bool jpegExifHoldsTogether(const QString& path)
{
    QFile file(QFile::decodeName(CImageFileAccess::LibraryPath(path)));
    if (!file.open(QIODevice::ReadOnly))
        return true; // the library reports the file itself
    const QByteArray head = file.read(4 << 20);
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    static const char kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    for (qsizetype at = head.indexOf(QByteArray("\xff\xe1", 2)); at >= 0 && at + 10 <= head.size();
         at = head.indexOf(QByteArray("\xff\xe1", 2), at + 2)) {
        if (std::memcmp(head.constData() + at + 4, kExif, sizeof kExif) != 0)
            continue;
        const qsizetype length = (b[at + 2] << 8) | b[at + 3];
        const qsizetype end = std::min<qsizetype>(at + 2 + length, head.size());
        if (end > at + 10 && !exifBlockHoldsTogether(b + at + 10, end - (at + 10)))
            return false;
    }
    return true;
}

// The checks that must come before the image library decodes anything of a
// file, header or pixels: each guards a length the decoder would trust.
bool partsHoldTogether(int format, const QString& path)
{
    if (format == FIF_JPEG)
        return jpegExifHoldsTogether(path);
    if (format == FIF_PNG)
        return pngChunksHoldTogether(path);
    return true;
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

FIBITMAP* CImageFileAccess::MP_FreeImage_Load(int format, const QString& path, int flags, bool* damaged)
{
    if (damaged)
        *damaged = false;
    if (format < 0)
        return nullptr;
    if (!partsHoldTogether(format, path)) {
        if (damaged)
            *damaged = true;
        return nullptr;
    }
    // A decoder that meets missing or broken data often returns a picture
    // all the same (grey or empty rows) and only says so in a message; such
    // a picture must not pass as the file's.
    ImageLibraryMessages::BeginLoad();
    FIBITMAP* bitmap = FreeImage_Load(static_cast<FREE_IMAGE_FORMAT>(format), LibraryPath(path).constData(), flags);
    bool readError = false;
    for (const QByteArray& message : ImageLibraryMessages::LoadMessages())
        readError = readError || ImageLibraryMessages::IsReadError(message);
    if (bitmap && readError) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
    }
    if (damaged)
        *damaged = readError;
    return bitmap;
}

namespace
{
// The size of a GIF file's first picture, for the one common format whose
// decoder cannot read the header alone. The decoder allocates the first
// frame at the size its own descriptor gives, which may be far larger than
// the logical screen, so the blocks are walked up to that descriptor; a file
// that ends before it falls back to the screen (the decoder then fails on
// it without allocating).
bool gifPictureSize(const QString& path, int* width, int* height)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(13);
    if (head.size() < 10 || !head.startsWith("GIF"))
        return false;
    const auto word = [](const QByteArray& b, int i) {
        return static_cast<int>(static_cast<unsigned char>(b[i])) | (static_cast<int>(static_cast<unsigned char>(b[i + 1])) << 8);
    };
    *width = word(head, 6);
    *height = word(head, 8);
    if (head.size() < 13)
        return true;
    const auto flags = static_cast<unsigned char>(head[10]);
    if (flags & 0x80)
        file.skip(3LL << ((flags & 7) + 1));
    char kind = 0;
    while (file.getChar(&kind)) {
        if (kind == 0x2C) {
            const QByteArray frame = file.read(8);
            if (frame.size() == 8) {
                *width = word(frame, 4);
                *height = word(frame, 6);
            }
            return true;
        }
        if (kind != 0x21 || !file.skip(1))
            return true;
        // An extension: data sub-blocks up to an empty one.
        char length = 0;
        while (file.getChar(&length) && length != 0)
            if (file.skip(static_cast<unsigned char>(length)) < static_cast<unsigned char>(length))
                return true;
    }
    return true;
}

// What the file's header tells of the picture size, without decoding its
// pixels.
enum class EHeader { Read, Unreadable, NotTold };

EHeader headerSize(int format, const QString& path, int* width, int* height)
{
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(format);
    if (fif == FIF_GIF)
        return gifPictureSize(path, width, height) ? EHeader::Read : EHeader::Unreadable;
    if (!FreeImage_FIFSupportsNoPixels(fif))
        return EHeader::NotTold;
    if (!partsHoldTogether(format, path))
        return EHeader::Unreadable;
    ImageLibraryMessages::BeginLoad();
    FIBITMAP* header = FreeImage_Load(fif, CImageFileAccess::LibraryPath(path).constData(), FIF_LOAD_NOPIXELS);
    if (!header)
        return EHeader::Unreadable;
    *width = static_cast<int>(FreeImage_GetWidth(header));
    *height = static_cast<int>(FreeImage_GetHeight(header));
    FreeImage_Unload(header);
    return EHeader::Read;
}
} // namespace

CImageFileAccess::ELoadProblem CImageFileAccess::CheckImageFile(const QString& path, int* format, int* width,
                                                                int* height)
{
    if (format)
        *format = kFormatUnknown;
    const QString local = QFile::decodeName(LibraryPath(path));
    const QFileInfo info(local);
    if (info.isDir())
        return ELoadProblem::Folder;
    if (!info.isFile())
        return ELoadProblem::NotAFile;
    // Opened rather than asked for its permission bits: that is what the
    // library will do, and what decides (access lists, a superuser).
    if (QFile file(local); !file.open(QIODevice::ReadOnly))
        return ELoadProblem::Unreadable;
    const int byContent = MP_FreeImage_GetFileType(path, 0);
    const int fif = byContent != kFormatUnknown ? byContent : MP_FreeImage_GetFIFFromFilename(path);
    if (fif == kFormatUnknown || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(fif)))
        return ELoadProblem::NotAPicture;
    if (format)
        *format = fif;
    int w = 0, h = 0;
    switch (headerSize(fif, path, &w, &h)) {
    case EHeader::NotTold:
        return ELoadProblem::None;
    case EHeader::Unreadable:
        // Known by its content but without a readable header: cut before
        // its picture begins. Known only by its name: no picture at all.
        return byContent != kFormatUnknown ? ELoadProblem::Damaged : ELoadProblem::NotAPicture;
    case EHeader::Read:
        break;
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (static_cast<double>(w) * static_cast<double>(h) > static_cast<double>(kMaximumMegapixels) * 1e6)
        return ELoadProblem::TooLarge;
    return ELoadProblem::None;
}

QString CImageFileAccess::MaximumMegapixelsText()
{
    return QString::number(double(kMaximumMegapixels), 'g', 6);
}

FIBITMAP* CImageFileAccess::LoadImageToFiBitmap(const QString& path, float* luminance,
                                                const SRawLoadingOptions& options, ELoadProblem* problem,
                                                int* detectedFormat)
{
    if (luminance)
        *luminance = -1.0f;
    ELoadProblem found = ELoadProblem::None;
    FIBITMAP* bitmap = nullptr;
    int format = kFormatUnknown;
    found = CheckImageFile(path, &format);
    if (found == ELoadProblem::None) {
        bool damaged = false;
        bitmap = loadFormat(format, path, luminance, options, &damaged);
        // A file the library takes for its format by content but cannot
        // decode is a damaged picture; one recognised only by its name is
        // no picture at all.
        if (!bitmap)
            found = damaged || MP_FreeImage_GetFileType(path, 0) != kFormatUnknown ? ELoadProblem::Damaged
                                                                                    : ELoadProblem::NotAPicture;
    }
    if (problem)
        *problem = found;
    if (detectedFormat)
        *detectedFormat = format;
    return bitmap;
}

FIBITMAP* CImageFileAccess::LoadPicture(const QString& path, float* luminance, const SRawLoadingOptions& options,
                                        ELoadProblem* problem)
{
    int format = kFormatUnknown;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, luminance, options, problem, &format);
    // The JPEG flags turn the picture by its orientation while it loads and
    // keep the tag: turning it by the tag again would turn it twice.
    return RotateFreeImageByExifOrientation(bitmap, options.m_bOrientation && format != kFormatJPEG);
}

FIBITMAP* CImageFileAccess::loadFormat(int format, const QString& path, float* luminance,
                                       const SRawLoadingOptions& options, bool* damaged)
{
    if (format == FIF_PFM) {
        // The library hands PFM rows over in file order, which the format
        // defines bottom-up: turned, the picture stands as every other
        // reader shows it. The plug-in's exchange files are top-down.
        FIBITMAP* bitmap = MP_FreeImage_Load(format, path, 0, damaged);
        if (bitmap && !options.m_bFloatMapRowsTopDown)
            FreeImage_FlipVertical(bitmap);
        return bitmap;
    }
    if (format == kFormatJPEG)
        return MP_FreeImage_Load(kFormatJPEG, path, kJPEGLoadFlags, damaged);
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
        return MP_FreeImage_Load(kFormatRAW, path, 0, damaged);
    }
    return MP_FreeImage_Load(format, path, 0, damaged);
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
