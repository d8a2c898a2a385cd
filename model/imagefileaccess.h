// Image file access: finding a file's format, loading it with the image-file
// library, turning it by its EXIF orientation, and loading it straight into
// the engine's 16-bit buffers. Every image file the program reads goes
// through here. All operations are safe to call from worker threads: they
// keep no state and read only the options they are given.
//
// Paths go to the library as their local 8-bit file-system form
// (QFile::encodeName), which holds every character a Linux file name can
// have, so no file is ever copied to a temporary name.
#pragma once

#include <QString>

struct FIBITMAP;
struct SRawLoadingOptions;

class CImageFileAccess
{
public:
    // Library format identifiers the loaders treat specially.
    static constexpr int kFormatUnknown = -1;
    static constexpr int kFormatJPEG = 2;
    static constexpr int kFormatRAW = 34;
    // Accurate decoding together with the library's own EXIF rotation.
    static constexpr int kJPEGLoadFlags = 10;
    static constexpr int kRAWPreviewFlags = 1;

    // The largest picture the program works on, in megapixels: a series
    // scales every picture into this budget, and a file whose header claims
    // more is refused before any pixel is decoded.
    static constexpr float kMaximumMegapixels = 715.827881f;
    // The limit as every text states it (the refusal, the start-up log).
    static QString MaximumMegapixelsText();

    // Why a file gives no picture.
    enum class ELoadProblem {
        None,
        // The path names nothing, or something that is neither a file nor a
        // folder.
        NotAFile,
        // The path names a folder.
        Folder,
        // A file that cannot be opened for reading (no permission).
        Unreadable,
        // No image format the library reads.
        NotAPicture,
        // The header claims more than kMaximumMegapixels.
        TooLarge,
        // A known format whose decoder met missing or broken data.
        Damaged,
        // A picture so narrow for its length (a strip) that no working size
        // within kMaximumMegapixels reaches the shortest side the program
        // works on.
        TooSmall,
    };

    // Result codes of the buffer loaders.
    static constexpr int kLoadFailed = -1;
    static constexpr int kNoBuffer = -2;
    static constexpr int kBadSize = -7;
    static constexpr int kEmptyPath = -8;

    // Format by file name (extension), -1 when not recognised.
    static int MP_FreeImage_GetFIFFromFilename(const QString& path);
    // Format by file content, -1 when not recognised.
    static int MP_FreeImage_GetFileType(const QString& path, int sizeHint = 0);
    // The caller owns the bitmap and releases it with FreeImage_Unload.
    // Null when the decoder reported read errors (a damaged file), which
    // *damaged then says.
    static FIBITMAP* MP_FreeImage_Load(int format, const QString& path, int flags, bool* damaged = nullptr);

    // Checks a file without decoding pixels: that it is a file and can be
    // opened for reading, that the library reads its format (by content, else by name; into *format when
    // given), that its header can be read and that the size there is within
    // kMaximumMegapixels. The size goes to *width and *height when given and
    // known. Damage past the header shows only when the pixels are decoded.
    static ELoadProblem CheckImageFile(const QString& path, int* format = nullptr, int* width = nullptr,
                                       int* height = nullptr);

    // Loads one file: format by content, else by name; JPEG with flags 10,
    // RAW in full (after measuring the embedded preview's average luminance
    // into *luminance when asked and the "Kameradislay Anpassung" option is
    // on), everything else with flags 0. Null, and luminance -1, when the
    // file is not a readable image, is larger than the program works on, or
    // its decoder reported read errors; the reason goes to *problem. No
    // orientation step beyond the one the JPEG flags ask of the library.
    // The detected format goes to *format.
    static FIBITMAP* LoadImageToFiBitmap(const QString& path, float* luminance, const SRawLoadingOptions& options,
                                         ELoadProblem* problem = nullptr, int* format = nullptr);

    // A picture as the program opens it: LoadImageToFiBitmap, then turned
    // by its EXIF orientation when the options ask for it, unless the
    // library has turned it already (every JPEG).
    static FIBITMAP* LoadPicture(const QString& path, float* luminance, const SRawLoadingOptions& options,
                                 ELoadProblem* problem = nullptr);

    // Loads a file scaled to width x height (Catmull-Rom) into a Grey16
    // buffer, the mean of R, G and B. 0, or a result code above.
    static int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* grey);
    // The same into an RGB48 buffer, converted straight when the file has
    // that size; the file's own size goes to the out-parameters given.
    static int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* rgb,
                                      int* fileWidth, int* fileHeight, bool showProgress);
    static void GetImageResolution(const QString& path, int* width, int* height);

    // Takes the bitmap over and returns the one the caller owns from then on:
    // turned by 90, -90 or 180 degrees when `enabled` ("automatische
    // Drehung") and the EXIF orientation says so; mirrored orientations and
    // a failed turn leave it as it is.
    static FIBITMAP* RotateFreeImageByExifOrientation(FIBITMAP* bitmap, bool enabled);

    // The path as the library gets it: back-slashes as slashes, in the
    // file system's 8-bit encoding.
    static QByteArray LibraryPath(const QString& path);

private:
    // The decoding step of LoadImageToFiBitmap for a checked file.
    static FIBITMAP* loadFormat(int format, const QString& path, float* luminance, const SRawLoadingOptions& options,
                                bool* damaged);
};
