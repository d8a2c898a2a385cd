/*
 * Turns finished pictures into image files: the name's ending picks a row of the format table,
 * which sets bit depth, library format and save flags. The pixels then go from the engine's
 * top-down 16-bit RGB (or float data) into a library bitmap, which takes over metadata, colour
 * profile and resolution from a source picture. The bitmap is encoded in memory, the encoded bytes
 * get their EXIF edits, and only then is the target replaced, so a failed encode leaves an
 * existing file untouched. Progress and messages go to ModelProgress along the way; the simple
 * JPEG writers report by their return value alone. Bitmaps made here are released here, while a
 * bitmap or stream passed in stays the caller's.
 */
#include "imagefilewriter.h"

#include "cropcaption.h"
#include "exifwriter.h"
#include "pngencoder.h"
#include "imagefileaccess.h"
#include "modelprogress.h"

#include "enginelock.h"

#include "MP_calc.h"
#include "MP_calc_hdr.h"
#include "MP_convert.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kProgressCategory = 4;
// Must equal the context in the QT_TRANSLATE_NOOP marks below, since a marked text is filed under
// that context and looked up by it when a message is shown.
constexpr char kContext[] = "HDRMainWindow";
constexpr char kOutOfMemory[] =
QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar.");

// How a row's save flags come about.
enum class EFlags
{
    // Takes the row's fixedFlags as they are; the other kinds ignore that field and work from the
    // options.
    Fixed,
    Tiff,
    Png,
    Png8, // as Png, but uncompressed while previews are generated
    Jpeg,
};

// One row per file-name ending. It decides how the pixels are converted and which steps of
// SaveImageFile run, so a new 8- or 16-bit format mostly needs a new row; a new 32-bit one also
// has to suit the float conversions there.
struct SFormatRow
{
    // Must be written in lower case with its dot, because FindFormat lowers the name but not this
    // text.
    const char* extension; // compared in lower case at the end of the name
    // Selects the conversion: 8 keeps the high byte of each channel, 16 copies the values, and
    // anything else is treated as float.
    int depth;             // bitmap: 8, 16 or 32 (float)
    int format;            // library format
    EFlags flags;
    int fixedFlags;
    bool thumbnail;
    // When false no source is loaded, and SaveImageFile_PrepareAllMetaData then does nothing: such
    // a file gets neither tags nor a resolution from it.
    bool metadata; // a metadata source is loaded
    // Only marked for translation here; ReportFormat translates it at run time, so a language
    // change needs no new table.
    const char* message;
};

// At most one row fits a name: ".tiff" and ".tif32" do not end in ".tif".
constexpr SFormatRow kFormats[] = {
    {".tif", 8, FIF_TIFF, EFlags::Tiff, 0, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", 8, FIF_PNG, EFlags::Png8, 0, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", 8, FIF_JPEG, EFlags::Jpeg, 0, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", 16, FIF_TIFF, EFlags::Tiff, 0, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", 16, FIF_PNG, EFlags::Png, 0, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", 16, FIF_JP2, EFlags::Fixed, 0, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", 16, FIF_PPMRAW, EFlags::Fixed, 0, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", 32, FIF_HDR, EFlags::Fixed, 0, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", 32, FIF_EXR, EFlags::Fixed, EXR_NONE, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", 32, FIF_TIFF, EFlags::Tiff, 0, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", 32, FIF_PFM, EFlags::Fixed, 0, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

// Returns a pointer into the static table, valid for the whole run, or null for an unknown ending.
// "Shot.TIF32" is lowered first and gives the 32-bit TIFF row. Callers must pass the name before
// WrittenPath changes it, since the ending carries the bit depth.
const SFormatRow* FindFormat(const QString& path)
{
    const QString lower = path.toLower();
    for (const SFormatRow& row : kFormats)
        if (lower.endsWith(QLatin1String(row.extension)))
            return &row;
    return nullptr;
}

bool KernelOutput()
{
    return MP_UI_GetShowExecuteKernelOutput() != 0;
}

// Maps the option's index to the library's flag; an index outside 0 to 3 leaves the choice to the
// library's default.
int TiffFlags(int compression)
{
    switch (compression) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return TIFF_DEFAULT;
    }
}

// Combines the compression choice with interlacing. The level sits in the low bits and
// PNG_INTERLACED is a bit of its own, so adding it cannot disturb the level; MP_FreeImage_Save
// takes the two apart again.
int PngFlags(const SImageWriterOptions& options)
{
    int flags = 0;
    switch (options.m_iPngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: flags = PNG_DEFAULT; break;
    }
    if (options.m_bPngInterlace)
        flags += PNG_INTERLACED;
    return flags;
}

// Resolves a row's flag kind against the options. Png8 checks the engine's preview mode at the
// time of the save, so the same name can be written uncompressed once and compressed the next
// time.
int SaveFlags(const SFormatRow& row, int jpegQuality, const SImageWriterOptions& options)
{
    switch (row.flags) {
    case EFlags::Tiff: return TiffFlags(options.m_iTifCompression);
    case EFlags::Png: return PngFlags(options);
    case EFlags::Png8: return MP_UI_GetShowPreviewGenerationMode() != 0 ? PNG_Z_NO_COMPRESSION : PngFlags(options);
    case EFlags::Jpeg: return CImageFileWriter::JpegSaveFlags(jpegQuality, options);
    case EFlags::Fixed: break;
    }
    return row.fixedFlags;
}

// Covers the first half of the progress bar while rows are converted; encoding and writing take
// the rest. The step keeps the number of reports to about 20: a height of 1000 gives a step of 51,
// and row 510 reports 0.255. The added 1 keeps the divisor above zero for pictures under 20 rows.
void ReportProgress(int row, int height)
{
    if (row % (height / 20 + 1) == 0)
        ModelProgress::SetProgress(kProgressCategory, static_cast<float>(row) / static_cast<float>(height) * 0.5f);
}

// The library's 24-bit bitmap of the high bytes; scan lines run bottom-up.
FIBITMAP* MakeBitmap8(const unsigned short* rgb48, int width, int height, bool progress)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return nullptr;
    // Row 0 of the engine's picture is the top one, so it goes to the library's last scan line,
    // height - 1.
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        // The cast comes first so that the whole product is computed in size_t. In int, a picture
        // of 30000 x 24000 would reach 2,160,000,000 values, beyond the limit of 2,147,483,647.
        const unsigned short* s = rgb48 + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, s += 3, line += 3) {
            // Keeps the high byte without rounding: 65535 gives 255, 256 gives 1 and 255 gives 0.
            // The FI_RGBA indices follow the library's byte order for the platform, so the
            // channels must not be written as 0, 1, 2.
            line[FI_RGBA_RED] = static_cast<BYTE>(s[0] >> 8);
            line[FI_RGBA_GREEN] = static_cast<BYTE>(s[1] >> 8);
            line[FI_RGBA_BLUE] = static_cast<BYTE>(s[2] >> 8);
        }
        if (progress)
            ReportProgress(y, height);
    }
    return bitmap;
}

// As MakeBitmap8, but with the 16-bit values unchanged and progress reported in any case. The
// caller unloads the bitmap; null means that it could not be allocated.
FIBITMAP* MakeBitmap16(const unsigned short* rgb48, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        const unsigned short* s = rgb48 + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, s += 3)
            line[x] = FIRGB16{s[0], s[1], s[2]};
        ReportProgress(y, height);
    }
    return bitmap;
}

// The picture that lends the file its metadata, or null.
FIBITMAP* LoadMetadataSource(const QString& source)
{
    if (source.isEmpty())
        return nullptr;
    // The content is asked first, because a file's name may not match what it holds; the name only
    // decides when the content is not recognised.
    int format = CImageFileAccess::MP_FreeImage_GetFileType(source, 0);
    if (format < 0)
        format = CImageFileAccess::MP_FreeImage_GetFIFFromFilename(source);
    if (format < 0 || !FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format)))
        return nullptr;
    // A camera RAW is opened through its embedded preview, as only its metadata is wanted and
    // decoding the full sensor data would cost time and memory for nothing. CompleteFromRawFile
    // then works on the preview's bitmap with the RAW file itself at hand.
    const int flags = format == CImageFileAccess::kFormatRAW ? CImageFileAccess::kRAWPreviewFlags : 0;
    FIBITMAP* bitmap = CImageFileAccess::MP_FreeImage_Load(format, source, flags);
    if (bitmap && format == CImageFileAccess::kFormatRAW)
        ExifWriter::CompleteFromRawFile(bitmap, source);
    if (bitmap && KernelOutput())
        std::printf("Load Master to CloneMetaData: %s\n", QFile::encodeName(source).constData());
    // Null is no error for the callers: the picture is then saved without borrowed metadata. A
    // bitmap that is returned must be unloaded by the caller.
    return bitmap;
}

void ReportOutOfMemory()
{
    ModelProgress::AddMessage(kProgressCategory, 2, ModelProgress::Tr(kContext, kOutOfMemory));
    ModelProgress::SetProgress(kProgressCategory, 1.0f);
}

// Announces the format under the name the caller gave and sets progress to one half, the point
// where ReportProgress ends. Float pictures, which report no rows, jump straight to it.
void ReportFormat(const QString& path, const SFormatRow& row)
{
    ModelProgress::AddMessage(kProgressCategory, 0, path + QLatin1Char(' ') + ModelProgress::Tr(kContext, row.message));
    ModelProgress::SetProgress(kProgressCategory, 0.5f);
}

// Turns the result of a save into a message and the status. The failure text names the path as the
// caller gave it, so a failed ".pn8" save shows that ending and not the ".png" one on disk.
EImageWriteStatus ReportOutcome(bool saved, const QString& path)
{
    if (saved) {
        ModelProgress::AddMessage(kProgressCategory, 0, ModelProgress::Tr("HDRMainWindow", "Speichern erfolgreich"));
        ModelProgress::SetProgress(kProgressCategory, 1.0f);
        return EImageWriteStatus::Saved;
    }
    ModelProgress::AddMessage(kProgressCategory, 2,
                              ModelProgress::Tr("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + path
                                  + QLatin1Char(' ')
                                  + ModelProgress::Tr("HDRMainWindow", "konnte nicht erstellt werden"));
    return EImageWriteStatus::WriteFailed;
}

// Fits the picture into 100 pixels on its longer side and converts it to a standard bitmap, which
// float or 16-bit data needs. The library stores its own copy, so the one made here is unloaded.
// If no thumbnail can be made, the file is saved without one.
void AttachThumbnail(FIBITMAP* bitmap)
{
    if (FIBITMAP* thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE)) {
        FreeImage_SetThumbnail(bitmap, thumbnail);
        FreeImage_Unload(thumbnail);
    }
}

// Creates or replaces one metadata entry. `count` is in units of `type` and `length` in bytes; the
// library refuses a value when the two do not agree, so one FIDT_LONG needs 1 and 4.
void SetTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, FREE_IMAGE_MDTYPE type,
            DWORD count, DWORD length, const void* value)
{
    FITAG* tag = FreeImage_CreateTag();
    if (!tag)
        return;
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagID(tag, id);
    FreeImage_SetTagType(tag, type);
    FreeImage_SetTagCount(tag, count);
    FreeImage_SetTagLength(tag, length);
    // Has to come after type, count and length, which the library uses to check and copy the
    // value. As it copies, callers may pass the address of a local variable.
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, bitmap, key, tag);
    // SetMetadata stores a copy of the tag, so this one is still ours to delete.
    FreeImage_DeleteTag(tag);
}

void AddAsciiTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const char* key, WORD id, const QByteArray& text)
{
    // An ASCII tag counts its closing zero: a text of 3 bytes is stored with count and length 4.
    const QByteArray value = text + '\0';
    SetTag(bitmap, model, key, id, FIDT_ASCII, static_cast<DWORD>(value.size()), static_cast<DWORD>(value.size()),
           value.constData());
}

// The program as a written file names it: product, edition and version.
QString ProductName()
{
    return ModelProgress::Tr("Program", "ColorLumetra");
}

QString ProductVersion()
{
    return QStringLiteral("%1 %2").arg(ModelProgress::Tr("Program", "Pro"), ModelProgress::Tr("Program", "V6.63.03376"));
}

// The engine's shared scratch space is freed before a write so that its
// memory serves the conversions. Every engine operation holds the engine
// lock while it may use that space; a write that cannot have the lock at
// once runs beside one (a batch run, a job of the pool) and leaves it.
void ReleaseEngineScratch()
{
    QRecursiveMutex& lock = EngineLock();
    // The mutex is recursive, so a caller that already holds the lock on this thread gets it again
    // and the space is freed; only a lock held by another thread makes this return. Waiting
    // instead would block the save for as long as that operation runs.
    if (!lock.tryLock())
        return;
    MP_ClearBuffer();
    lock.unlock();
}

} // namespace

// Turns the endings that only select a bit depth into the ones other programs know: "shot.pn8"
// becomes "shot.png" and "shot.tif32" becomes "shot.tif". Saves to "shot.pn8" and "shot.png"
// therefore reach the same file.
QString CImageFileWriter::WrittenPath(const QString& path)
{
    QString written = path;
    written.replace(QStringLiteral(".pn8"), QStringLiteral(".png"), Qt::CaseInsensitive);
    written.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"), Qt::CaseInsensitive);
    return written;
}

int CImageFileWriter::JpegSaveFlags(int jpegQuality, const SImageWriterOptions& options)
{
    int quality = jpegQuality;
    // A quality of 1 to 99 is used as given; any other value, 100 included, hands the choice to
    // the slider. A slider at 0.5 gives 10 + 45 = 55, and one at 1.0 gives 100.
    if (quality < 1 || quality > 99) {
        const float q = std::clamp(10.0f + 90.0f * options.m_fJpgQualitySlider, 1.0f, 100.0f);
        quality = std::clamp(static_cast<int>(q), 1, 100);
    }
    // The library reads the quality from the low bits of its flags; the two options are higher
    // bits and can be added without changing it.
    int flags = quality;
    if (options.m_bJpgOptimize)
        flags += JPEG_OPTIMIZE;
    if (options.m_bJpgProgressive)
        flags += JPEG_PROGRESSIVE;
    return flags;
}

namespace
{
// The encoded file as it is written, in parts: spans of the library's
// bytes and the pieces made here (EXIF, compressed PNG image data).
struct SEncoded
{
    // Borrowed pointers in file order. What they point to, the library's memory stream or an array
    // in `owned`, must stay alive and unchanged until WriteTo has run.
    std::vector<std::pair<const char*, qint64>> parts;
    std::vector<QByteArray> owned;

    void Add(const char* data, qint64 size)
    {
        if (size > 0)
            parts.emplace_back(data, size);
    }
    // Takes the bytes over before pointing at them, so the part stays valid after the caller's
    // array is gone. An empty array is kept in `owned` but adds no part.
    void Add(QByteArray bytes)
    {
        owned.push_back(std::move(bytes));
        Add(owned.back().constData(), owned.back().size());
    }
    // The library's file with an EXIF edit.
    void Add(const char* data, qint64 size, const ExifWriter::SFileEdit& edit)
    {
        // The edit's header replaces as many bytes at the start of the library's file. With a
        // header of 8 bytes, insertAt 200 and a size of 1000, the output is the new header, bytes
        // 8 to 199, the insert, bytes 200 to 999 and the appended bytes. An insertAt outside that
        // range puts the insert behind all the data, and an edit with nothing in it leaves the
        // file unchanged.
        const qint64 head = std::min<qint64>(edit.header.size(), size);
        const qint64 split = edit.insertAt >= head && edit.insertAt <= size ? edit.insertAt : size;
        owned.reserve(owned.size() + 3);
        Add(edit.header);
        Add(data + head, split - head);
        Add(edit.insert);
        Add(data + split, size - split);
        Add(edit.append);
    }
    bool WriteTo(QIODevice& out) const
    {
        // A short write counts as a failure, as on a full disk; the callers then drop the
        // temporary file instead of putting it in place.
        for (const auto& [data, size] : parts)
            if (out.write(data, size) != size)
                return false;
        return true;
    }
};

// Writes the file to a new file beside `path` and renames it over `path`:
// the rename replaces the directory entry, so a link there is replaced, not
// followed, and the old file stays whole until the new one is complete.
bool replaceFile(const QString& path, const SEncoded& encoded)
{
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder because rename only works within one file
    // system, where it swaps the entry in one step. The six X are replaced by characters that make
    // the name unique.
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(true);
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at an incomplete file. Each failure up to the rename returns with auto-remove still
    // on, which deletes the temporary file.
    if (!file.open() || !encoded.WriteTo(file) || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    // It keeps the temporary file's mode, 0600: a file put in place of a
    // link is the plug-in's exchange file, which is the user's alone like
    // the plug-in's own.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}
} // namespace

// Encodes the bitmap, gathers the file as parts in an SEncoded and writes them in one go. `flags`
// are the library's own for the format. Neither the bitmap nor its metadata is released here.
bool CImageFileWriter::MP_FreeImage_Save(int format, FIBITMAP* bitmap, const QString& path, int flags,
                                         bool replaceLinks)
{
    if (!bitmap || path.isEmpty())
        return false;
    // Encoded in memory first: the target is replaced only by a complete file.
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (!memory)
        return false;
    // A PNG is written without compression and compressed here on all cores
    // (its zlib level is in the flags' low bits, 0 meaning the default).
    const bool png = format == FIF_PNG && (flags & PNG_Z_NO_COMPRESSION) != PNG_Z_NO_COMPRESSION;
    // Flags without a level give 6, zlib's usual default; PNG_Z_BEST_COMPRESSION gives 9.
    const int level = (flags & 0x0F) ? (flags & 0x0F) : 6;
    // Interlacing changes the order of the pixel data itself, so the library still has to apply
    // it; only the compression is taken from it.
    const int libraryFlags = png ? PNG_Z_NO_COMPRESSION | (flags & PNG_INTERLACED) : flags;
    bool saved =
        FreeImage_SaveToMemory(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, memory, libraryFlags) != FALSE;
    BYTE* data = nullptr;
    DWORD size = 0;
    // The library hands out a pointer into its stream and not a copy. `data` becomes invalid once
    // the stream is closed, which is why the branches below differ in when they close it.
    if (saved)
        saved = FreeImage_AcquireMemory(memory, &data, &size) && size > 0;
    SEncoded encoded;
    PngEncoder::SFile compressed;
    if (saved && png && PngEncoder::Compress(data, qint64(size), level, &compressed)) {
        // Worked out while `data` is still valid. After the stream is closed only the compressed
        // pieces and this edit are used, so the large uncompressed file does not stay in memory
        // during the write.
        const ExifWriter::SFileEdit exif = ExifWriter::ForPng(data, qint64(size), bitmap);
        FreeImage_CloseMemory(memory);
        memory = nullptr;
        // Room for all chunks plus the head, the EXIF piece and the tail, so the list does not
        // grow while parts point at its arrays.
        encoded.owned.reserve(compressed.data.size() + 3);
        encoded.Add(std::move(compressed.head));
        // Lands between the head and the image data. Just the edit's insert is used here: its
        // position refers to the library's file, which is not the one being written.
        encoded.Add(exif.insert);
        for (QByteArray& chunk : compressed.data)
            encoded.Add(std::move(chunk));
        encoded.Add(std::move(compressed.tail));
    } else if (saved && png) {
        // A file the compression here cannot read: the library's own.
        FreeImage_CloseMemory(memory);
        // May come back null; the next line checks for that, and so does the close at the end.
        memory = FreeImage_OpenMemory();
        saved = memory && FreeImage_SaveToMemory(FIF_PNG, bitmap, memory, flags)
                && FreeImage_AcquireMemory(memory, &data, &size) && size > 0;
        if (saved)
            encoded.Add(reinterpret_cast<const char*>(data), qint64(size),
                        ExifWriter::ForPng(data, qint64(size), bitmap));
    } else if (saved) {
        encoded.Add(reinterpret_cast<const char*>(data), qint64(size),
                    format == FIF_TIFF  ? ExifWriter::ForTiff(data, qint64(size), bitmap)
                    : format == FIF_PNG ? ExifWriter::ForPng(data, qint64(size), bitmap)
                                        : ExifWriter::SFileEdit());
    }
    if (saved && replaceLinks) {
        // Replaces a link at the path with the new file. QSaveFile in the other branch follows a
        // link and replaces the file it points to; both write a temporary file first and rename it
        // when it is complete.
        saved = replaceFile(path, encoded);
    } else if (saved) {
        QSaveFile file(path);
        saved = file.open(QIODevice::WriteOnly) && encoded.WriteTo(file) && file.commit();
    }
    // Closed only after the write, because the parts may still point into the stream.
    if (memory)
        FreeImage_CloseMemory(memory);
    return saved;
}

// Corrects metadata copied from a source so that it describes the bitmap as it is now. It has to
// run after the copying, and the same facts are set in each place a reader may look: single EXIF
// entries, the raw EXIF block and the XMP packet.
void CImageFileWriter::StateWrittenPicture(FIBITMAP* bitmap)
{
    if (!bitmap)
        return;
    const auto width = static_cast<DWORD>(FreeImage_GetWidth(bitmap));
    const auto height = static_cast<DWORD>(FreeImage_GetHeight(bitmap));
    // The picture is this program's work, whatever made its source.
    const QByteArray software = (ProductName() + QLatin1Char(' ') + ProductVersion()).toUtf8();
    // Set only where EXIF data exists already, so a picture without any does not gain a block for
    // this one entry.
    if (ExifWriter::HasExif(bitmap) || FreeImage_GetMetadataCount(FIMD_EXIF_RAW, bitmap) > 0)
        AddAsciiTag(bitmap, FIMD_EXIF_MAIN, "Software", 0x0131, software);
    FITAG* tag = nullptr;
    // Changed only when present. 1 means upright: a source's old value, say 6, would make a viewer
    // turn the already upright pixels once more.
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) && tag) {
        const WORD one = 1;
        SetTag(bitmap, FIMD_EXIF_MAIN, "Orientation", 0x0112, FIDT_SHORT, 1, 2, &one);
    }
    for (const auto& [key, id, value] : {std::tuple{"PixelXDimension", WORD(0xA002), width},
                                         std::tuple{"PixelYDimension", WORD(0xA003), height}}) {
        tag = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, key, &tag) && tag)
            SetTag(bitmap, FIMD_EXIF_EXIF, key, id, FIDT_LONG, 1, 4, &value);
    }
    tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &tag) && tag && FreeImage_GetTagValue(tag)) {
        const auto* value = static_cast<const BYTE*>(FreeImage_GetTagValue(tag));
        // Works on a copy, since the tag's value belongs to the bitmap and is replaced by the
        // SetTag below. StatePicture may change the block's length, so the size is taken from the
        // vector afterwards.
        std::vector<BYTE> exif(value, value + FreeImage_GetTagLength(tag));
        ExifWriter::StatePicture(exif, int(width), int(height), software);
        SetTag(bitmap, FIMD_EXIF_RAW, "ExifRaw", FreeImage_GetTagID(tag), FIDT_BYTE, static_cast<DWORD>(exif.size()),
               static_cast<DWORD>(exif.size()), exif.data());
    } else if (const QByteArray tiff = ExifWriter::TiffStructure(bitmap); !tiff.isEmpty()) {
        // The JPEG encoder writes only a raw block: one of the entries the
        // library read from another kind of file (a camera RAW, a TIFF).
        const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
        // The block starts with the six bytes "Exif" and two zeros, then the TIFF structure; the
        // explicit 6 keeps the zeros, which would otherwise end the text. It is built after the
        // entries above were corrected, so it carries their new values.
        SetTag(bitmap, FIMD_EXIF_RAW, "ExifRaw", 0, FIDT_BYTE, static_cast<DWORD>(block.size()),
               static_cast<DWORD>(block.size()), block.constData());
    }
    tag = nullptr;
    if (FreeImage_GetMetadata(FIMD_XMP, bitmap, "XMLPacket", &tag) && tag && FreeImage_GetTagValue(tag)) {
        // The length is limited both by the tag's size and by the first zero byte, since a packet
        // may come with or without a closing zero.
        QString xmp = QString::fromUtf8(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                        static_cast<int>(qstrnlen(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                                                                  FreeImage_GetTagLength(tag))));
        // XMP may hold a property as an attribute or as an element, so both forms are replaced:
        // tiff:Orientation="6" becomes tiff:Orientation="1", and the same number between element
        // tags changes likewise. A property the packet lacks is not added.
        const auto set = [&xmp](const char* name, DWORD value) {
            const QString n = QString::fromLatin1(name);
            xmp.replace(QRegularExpression(n + QStringLiteral("=\"\\d+\"")), n + QStringLiteral("=\"%1\"").arg(value));
            xmp.replace(QRegularExpression(QStringLiteral("<%1>\\d+</%1>").arg(n)),
                        QStringLiteral("<%1>%2</%1>").arg(n).arg(value));
        };
        set("tiff:Orientation", 1);
        set("exif:PixelXDimension", width);
        set("exif:PixelYDimension", height);
        // Stored as a new value because the text can change its length, for example when a width
        // goes from 6000 to 800.
        AddAsciiTag(bitmap, FIMD_XMP, "XMLPacket", FreeImage_GetTagID(tag), xmp.toUtf8());
    }
}

// Leaves the destination with the source's profile or with none: its own is removed even when the
// source has no profile data, so the colours are not read by a profile that does not belong to
// them.
void CImageFileWriter::MP_FreeImage_CopyICCProfile(FIBITMAP* source, FIBITMAP* destination)
{
    if (!source || !destination)
        return;
    FIICCPROFILE* from = FreeImage_GetICCProfile(source);
    FIICCPROFILE* to = FreeImage_GetICCProfile(destination);
    if (!from || !to)
        return;
    FreeImage_DestroyICCProfile(destination);
    if (from->data && from->size > 0) {
        if (FIICCPROFILE* created = FreeImage_CreateICCProfile(destination, from->data, static_cast<long>(from->size)))
            created->flags = from->flags;
        if (KernelOutput())
            std::printf("ICC Profile cloned of size: %u\n", static_cast<unsigned>(from->size));
    }
}

void CImageFileWriter::SetFreeImageDpi(FIBITMAP* bitmap, int dpi)
{
    if (!bitmap)
        return;
    // The library keeps the resolution in whole dots per metre: 300 dpi / 0.0254 is 11811.02 and
    // is stored as 11811. The fraction is cut off, so 72 dpi becomes 2834.
    const auto dotsPerMetre = static_cast<unsigned>(static_cast<int>(dpi / 0.0254));
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
}

// The ids hold the record in the high byte and the dataset in the low one: 0x0241 is record 2,
// dataset 0x41 = 65.
void CImageFileWriter::add_tags(FIBITMAP* bitmap)
{
    if (!bitmap)
        return;
    // IPTC record 2, datasets 65 and 70.
    AddAsciiTag(bitmap, FIMD_IPTC, "OriginatingProgram", 0x0241, ProductName().toUtf8());
    AddAsciiTag(bitmap, FIMD_IPTC, "ProgramVersion", 0x0246, ProductVersion().toUtf8());
}

// Does nothing when either bitmap is null, so a picture saved without a metadata source gets no
// resolution and no program tags here. The bitmap must already have its final size, because that
// size is written into the metadata.
void CImageFileWriter::SaveImageFile_PrepareAllMetaData(FIBITMAP* source, FIBITMAP* destination, int masterDestDPI)
{
    if (!source || !destination)
        return;
    // Comes first: the steps after it overwrite what it brings along, and in another order the
    // source's orientation, size and resolution would win. The destination is the first argument
    // here.
    FreeImage_CloneMetadata(destination, source);
    // The pixels were turned upright when the picture was loaded, and may
    // have been cropped since.
    StateWrittenPicture(destination);
    MP_FreeImage_CopyICCProfile(source, destination);
    // 300 dpi stands unless the options give a positive value.
    SetFreeImageDpi(destination, 300);
    if (masterDestDPI > 0)
        SetFreeImageDpi(destination, masterDestDPI);
    add_tags(destination);
}

// The series pictures fused into the float bitmap on this thread.
static int FuseIntoBitmap(const SFusionSource& source, int width, int height, FIBITMAP* bitmap)
{
    // Zeroed, so fields not set below, such as the list of exposures for a single picture, are
    // null or 0. The const_casts are needed because the record's pointers are not const.
    MP_HDR_DATA record{};
    record.width = width;
    record.height = height;
    record.image = const_cast<unsigned short*>(source.image);
    record.aweight = const_cast<unsigned short*>(source.automaticWeights);
    record.mweight = reinterpret_cast<short*>(const_cast<unsigned short*>(source.manualWeights));
    std::vector<MP_HDR_EXPOSURE> pictures;
    // The list holds the first picture as well: two further ones give a count of 3. The record
    // points into `pictures`, so its address is taken after the last push_back and the vector must
    // live until the engine call returns.
    if (!source.further.empty()) {
        pictures.push_back({record.image, record.aweight, record.mweight});
        for (const SFusionPicture& p : source.further)
            pictures.push_back({const_cast<unsigned short*>(p.image), const_cast<unsigned short*>(p.automaticWeights),
                                reinterpret_cast<short*>(const_cast<unsigned short*>(p.manualWeights))});
        record.exposures = pictures.data();
        record.exposurecount = static_cast<int>(pictures.size());
    }
    record.globalweight = 0.5f;
    record.avgluminance = source.averageLuminance;
    // Without a reference of its own the first picture serves as one.
    record.reference = const_cast<unsigned short*>(source.reference ? source.reference : source.image);
    record.previewscaling = 1.0f;
    record.sigmoid = source.sigmoid;
    record.bitmap = bitmap;
    return MP_UI_calcHDRfusionIntegralf32toFiBitmap(&record, 0, height, 4);
}

EImageWriteStatus CImageFileWriter::SaveImageFile(const QString& path, const unsigned short* rgb48, int jpegQuality,
                                                  bool fusion, const float* floatRGB, int width, int height,
                                                  const QString& metadataSource, const SImageWriterOptions& options,
                                                  const SCropData* crop, const SFusionSource* fusionSource)
{
    ReleaseEngineScratch();
    const SFormatRow* row = FindFormat(path);
    if (!row)
        return EImageWriteStatus::UnknownExtension;
    if (!rgb48 || width <= 0 || height <= 0)
        return EImageWriteStatus::BadArguments;
    // Must live to the end of the function: after a crop, rgb48 points into its buffer.
    SCroppedPicture cropped;
    if (crop)
        cropped = CropAndCaptionPicture(rgb48, width, height, *crop);
    else if (KernelOutput())
        std::printf("CropData=NULL\n");
    // The whole picture is not what the user framed: a crop that cannot be
    // made is a save that fails, and a file at the path stays as it was.
    if (cropped.failed) {
        // Ends the progress display without a message; the status tells the caller what happened.
        ModelProgress::SetProgress(kProgressCategory, 1.0f);
        return EImageWriteStatus::CropOutOfMemory;
    }
    if (cropped.buffer) {
        rgb48 = cropped.buffer.get();
        width = cropped.width;
        height = cropped.height;
    }
    // With crop settings a 32-bit file always comes from the 16-bit picture:
    // that is the picture the user framed and captioned.
    if (crop) {
        floatRGB = nullptr;
        fusionSource = nullptr;
    }

    // Loaded only after the arguments and the crop have been checked, so a refused save does not
    // read a second file.
    FIBITMAP* source = row->metadata ? LoadMetadataSource(metadataSource) : nullptr;
    FIBITMAP* bitmap = nullptr;
    if (row->depth == 8) {
        bitmap = MakeBitmap8(rgb48, width, height, true);
    } else if (row->depth == 16) {
        bitmap = MakeBitmap16(rgb48, width, height);
    } else {
        bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
        // Stays at this value when the bitmap could not be allocated. Otherwise the first source
        // that fits is used: the prepared float buffer, then the fusion, then the 16-bit picture.
        // Without `fusion` it is the 16-bit picture even if float data was passed.
        int converted = MP_OUTOFMEMORY;
        if (bitmap && fusion && floatRGB) {
            std::printf("--> 32bit image from prepared buffer \r");
            converted = MP_own_FreeImage_torgbf_fromf32(width, height, bitmap, floatRGB);
        } else if (bitmap && fusion && fusionSource) {
            std::printf("--> 32bit image from HDR fusion \r");
            converted = FuseIntoBitmap(*fusionSource, width, height, bitmap);
        } else if (bitmap) {
            if (KernelOutput())
                std::printf("--> 32bit image from the 16-bit picture \r");
            converted = MP_own_FreeImage_torgbf(width, height, bitmap, rgb48);
        }
        // A failed conversion leaves unfinished pixels, so the bitmap is dropped and the save ends
        // as out of memory, before the target is touched.
        if (bitmap && converted != MP_SUCCESS) {
            FreeImage_Unload(bitmap);
            bitmap = nullptr;
        }
    }
    if (!bitmap) {
        ReportOutOfMemory();
        if (source)
            FreeImage_Unload(source);
        return EImageWriteStatus::OutOfMemory;
    }
    ReportFormat(path, *row);
    SaveImageFile_PrepareAllMetaData(source, bitmap, options.m_iMasterDestDPI);
    if (row->thumbnail)
        AttachThumbnail(bitmap);
    // The library writes float-map rows top-down; the format stores them
    // bottom-up, which is how every reader (this program's loader too)
    // reads them back. The plug-in's exchange keeps them top-down.
    if (row->format == FIF_PFM && !options.m_bFloatMapRowsTopDown)
        FreeImage_FlipVertical(bitmap);
    // The name is changed only here: the row was chosen by the original ending, and the messages
    // show the path as it was given.
    const bool saved = MP_FreeImage_Save(row->format, bitmap, WrittenPath(path), SaveFlags(*row, jpegQuality, options),
                                         options.m_bReplaceLinks);
    FreeImage_Unload(bitmap);
    if (source)
        FreeImage_Unload(source);
    return ReportOutcome(saved, path);
}

// Writes one exposure as a TIFF whose alpha channel holds its weight in the fusion: ".tif" with 8
// bits per channel, ".tiff" with 16. The weight arrays hold one value per pixel in the same
// top-down order as the picture; they may be null only when `opaque` is set.
EImageWriteStatus CImageFileWriter::SaveExposureWithAlpha(const QString& path, const unsigned short* rgb48,
                                                          const unsigned short* automaticWeights,
                                                          const short* manualWeights, int width, int height,
                                                          bool opaque, const QString& metadataSource,
                                                          const SImageWriterOptions& options)
{
    const QString lower = path.toLower();
    const bool eight = lower.endsWith(QLatin1String(".tif"));
    if (!eight && !lower.endsWith(QLatin1String(".tiff")))
        return EImageWriteStatus::UnknownExtension;
    if (!rgb48 || width <= 0 || height <= 0 || (!opaque && (!automaticWeights || !manualWeights)))
        return EImageWriteStatus::BadArguments;
    FIBITMAP* source = LoadMetadataSource(metadataSource);
    FIBITMAP* bitmap = eight ? FreeImage_Allocate(width, height, 32) : FreeImage_AllocateT(FIT_RGBA16, width, height);
    if (!bitmap) {
        ReportOutOfMemory();
        if (source)
            FreeImage_Unload(source);
        return EImageWriteStatus::OutOfMemory;
    }
    for (int y = 0; y < height; ++y) {
        // Index of the row's first pixel. Weights use it directly and colours three times over:
        // with a width of 100, pixel 5 of row 2 has its weight at 205 and its red value at 615.
        const std::size_t first = static_cast<std::size_t>(y) * width;
        const unsigned short* s = rgb48 + first * 3;
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x, s += 3) {
            unsigned short alpha = 65535;
            // The manual weight is signed and corrects the automatic one. The sum is made in int
            // and then limited: 60000 + 10000 gives 65535, and 20000 - 30000 gives 0. Without the
            // limit it would wrap around in 16 bits.
            if (!opaque)
                alpha = static_cast<unsigned short>(
                    std::clamp(int(automaticWeights[first + x]) + int(manualWeights[first + x]), 0, 65535));
            if (eight) {
                BYTE* p = line + 4 * x;
                p[FI_RGBA_RED] = static_cast<BYTE>(s[0] >> 8);
                p[FI_RGBA_GREEN] = static_cast<BYTE>(s[1] >> 8);
                p[FI_RGBA_BLUE] = static_cast<BYTE>(s[2] >> 8);
                p[FI_RGBA_ALPHA] = static_cast<BYTE>(alpha >> 8);
            } else {
                reinterpret_cast<FIRGBA16*>(line)[x] = FIRGBA16{s[0], s[1], s[2], alpha};
            }
        }
    }
    SaveImageFile_PrepareAllMetaData(source, bitmap, options.m_iMasterDestDPI);
    // Uncompressed whatever the options say: the files are meant for
    // another editor's layers and are opened at once.
    const bool saved = MP_FreeImage_Save(FIF_TIFF, bitmap, path, TIFF_NONE, options.m_bReplaceLinks);
    FreeImage_Unload(bitmap);
    if (source)
        FreeImage_Unload(source);
    return ReportOutcome(saved, path);
}

// Passes neither float data nor a fusion source, so a 32-bit format is filled from the 16-bit
// picture whatever `fusion` says.
EImageWriteStatus CImageFileWriter::SaveSuperResolutionImageFile(const QString& path, const unsigned short* rgb48,
                                                                 int jpegQuality, bool fusion, int width, int height,
                                                                 const QString& metadataSource,
                                                                 const SImageWriterOptions& options)
{
    return SaveImageFile(path, rgb48, jpegQuality, fusion, nullptr, width, height, metadataSource, options);
}

// Saves a finished float bitmap, so only the 32-bit rows are accepted. A null bitmap is reported
// as out of memory. No metadata is added, and the caller still owns the bitmap afterwards.
EImageWriteStatus CImageFileWriter::SaveImageFileFromFiBitmap(const QString& path, int, int, FIBITMAP* bitmap)
{
    ReleaseEngineScratch();
    const SFormatRow* row = FindFormat(path);
    if (!row || row->depth != 32)
        return EImageWriteStatus::UnknownExtension;
    if (!bitmap) {
        ReportOutOfMemory();
        return EImageWriteStatus::OutOfMemory;
    }
    std::printf("Saving %s\n", QFile::encodeName(path).constData());
    ReportFormat(path, *row);
    // A ready bitmap is always LZW-compressed as TIFF, whatever the option.
    const int flags = row->format == FIF_TIFF ? TIFF_LZW : row->fixedFlags;
    if (row->format == FIF_PFM) {
        // Bottom-up rows, as above; the caller's bitmap stays as it is.
        FIBITMAP* turned = FreeImage_Clone(bitmap);
        if (!turned) {
            ReportOutOfMemory();
            return EImageWriteStatus::OutOfMemory;
        }
        FreeImage_FlipVertical(turned);
        const bool saved = MP_FreeImage_Save(row->format, turned, WrittenPath(path), flags);
        FreeImage_Unload(turned);
        return ReportOutcome(saved, path);
    }
    return ReportOutcome(MP_FreeImage_Save(row->format, bitmap, WrittenPath(path), flags), path);
}

// A plain JPEG without metadata, thumbnail, messages or progress. `quality` goes to the library as
// its flags, with no fallback to the slider as in JpegSaveFlags, so the caller has to give a valid
// value.
EImageWriteStatus CImageFileWriter::SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48,
                                                           int quality, int width, int height)
{
    if (!path.toLower().endsWith(QLatin1String(".jpg")))
        return EImageWriteStatus::UnknownExtension;
    if (!rgb48 || width <= 0 || height <= 0)
        return EImageWriteStatus::BadArguments;
    FIBITMAP* bitmap = MakeBitmap8(rgb48, width, height, false);
    if (!bitmap)
        return EImageWriteStatus::OutOfMemory;
    const bool saved = MP_FreeImage_Save(FIF_JPEG, bitmap, path, quality);
    FreeImage_Unload(bitmap);
    return saved ? EImageWriteStatus::Saved : EImageWriteStatus::WriteFailed;
}

// As SaveJpgImageFileSimple, but into the caller's open stream, which stays open. The path is only
// checked for its ending; nothing is written there.
EImageWriteStatus CImageFileWriter::SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path,
                                                                   const unsigned short* rgb48, int quality,
                                                                   int width, int height)
{
    if (!path.toLower().endsWith(QLatin1String(".jpg")))
        return EImageWriteStatus::UnknownExtension;
    if (!stream || !rgb48 || width <= 0 || height <= 0)
        return EImageWriteStatus::BadArguments;
    FIBITMAP* bitmap = MakeBitmap8(rgb48, width, height, false);
    if (!bitmap)
        return EImageWriteStatus::OutOfMemory;
    const bool saved = FreeImage_SaveToMemory(FIF_JPEG, bitmap, stream, quality) != FALSE;
    FreeImage_Unload(bitmap);
    return saved ? EImageWriteStatus::Saved : EImageWriteStatus::WriteFailed;
}
