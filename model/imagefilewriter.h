// Writing the program's 16-bit pictures as image files: the format and bit
// depth come from the file name's extension, the metadata and colour profile
// from a source picture, the compression and quality from the options the
// caller hands over. Every file is written whole or not at all: the encoded
// file goes to a temporary file in the target folder and replaces the target
// only when complete, so a failed save leaves an older file as it was.
//
// The writer keeps no state and reads no window: the caller takes a snapshot
// of the options on the GUI thread, so it may run on any thread. It never
// frees the engine's shared scratch buffer (another engine operation may be
// using it at the time).
#pragma once

#include <QString>

#include <vector>

struct FIBITMAP;
struct FIMEMORY;
struct SCropData;

// What the writer reads of the options window ("Speicherformate" tab) and of
// the series, with the options' defaults.
struct SImageWriterOptions
{
    // Relative position 0..1 of the JPEG quality slider (10..100, centre 95).
    float m_fJpgQualitySlider = (95.0f - 10.0f) / 90.0f;
    bool m_bJpgOptimize = false;
    bool m_bJpgProgressive = false;
    // 0 none, 1 PackBits, 2 Deflate, 3 LZW.
    int m_iTifCompression = 3;
    // 0 none, 1 fastest, 2 normal, 3 best.
    int m_iPngCompression = 2;
    bool m_bPngInterlace = false;
    // The destination resolution of the series' master picture; 0 when there
    // is no series with a master (300 dpi is written then).
    int m_iMasterDestDPI = 0;
    // Float maps (PFM) with their rows top-down, as the filter plug-in's
    // exchange files keep them, instead of the format's bottom-up order.
    bool m_bFloatMapRowsTopDown = false;
    // The file's own directory entry is replaced, a link with it, instead
    // of writing to whatever a link at the path points to; the file is then
    // the user's alone (mode 0600), as exchange files with the plug-in are.
    bool m_bReplaceLinks = false;
};

// One picture of a fusion: its RGB48 picture and its automatic and manual
// (signed) weight maps, all at the size the writer is given.
struct SFusionPicture
{
    const unsigned short* image = nullptr;
    const unsigned short* automaticWeights = nullptr;
    const unsigned short* manualWeights = nullptr; // signed values
};

// The series pictures that a 32-bit save fuses instead of converting the
// 16-bit buffer: the first active picture and its weight maps at the working
// size (the size the writer is given), the further active pictures, the
// first's average luminance, the master's picture and the fusion dock's
// curve value.
struct SFusionSource
{
    const unsigned short* image = nullptr;
    const unsigned short* automaticWeights = nullptr;
    const unsigned short* manualWeights = nullptr; // signed values
    std::vector<SFusionPicture> further;
    float averageLuminance = 0.0f;
    const unsigned short* reference = nullptr;
    float sigmoid = 0.5f;
};

enum class EImageWriteStatus
{
    Saved,
    UnknownExtension, // nothing written
    OutOfMemory,      // nothing written
    WriteFailed,      // the library or the file system refused; an older file stays
    BadArguments,     // no buffer or an empty picture
    CropOutOfMemory,  // the crop and caption found no memory; nothing written
};

class CImageFileWriter
{
public:
    // Writes an RGB48 picture (rows top-down, no padding) by the extension of
    // `path` (see the table in the source). For the 32-bit formats a float
    // picture, when given with `fusion` set, is written instead of the 16-bit
    // one; else, with `fusion` set and a fusion source, the source is fused
    // into the float picture (a fusion that fails writes nothing and reports
    // OutOfMemory). `metadataSource` is the picture whose metadata, colour
    // profile and resolution the file receives (formats that carry them).
    // With crop settings the picture is first cut to their rectangle and
    // their caption burnt in (the float picture and the fusion are then not
    // used); a crop that cannot be made writes nothing. Reports to progress
    // category 4.
    static EImageWriteStatus SaveImageFile(const QString& path, const unsigned short* rgb48, int jpegQuality,
                                           bool fusion, const float* floatRGB, int width, int height,
                                           const QString& metadataSource, const SImageWriterOptions& options,
                                           const SCropData* crop = nullptr,
                                           const SFusionSource* fusionSource = nullptr);
    static EImageWriteStatus SaveSuperResolutionImageFile(const QString& path, const unsigned short* rgb48,
                                                          int jpegQuality, bool fusion, int width, int height,
                                                          const QString& metadataSource,
                                                          const SImageWriterOptions& options);
    // A ready float RGB bitmap (the caller keeps it) as ".hdr", ".exr",
    // ".tif32" or ".pfm"; no metadata.
    static EImageWriteStatus SaveImageFileFromFiBitmap(const QString& path, int width, int height, FIBITMAP* bitmap);

    // One picture of a series as an uncompressed TIFF with alpha, for layering
    // the series in another editor: ".tif" writes 8-bit BGRA (the high bytes),
    // ".tiff" 16-bit RGBA. The alpha is automatic + manual weight, clamped to
    // 0..65535 (8-bit: its high byte), or fully opaque when `opaque` is set.
    // Other extensions write nothing (UnknownExtension). Reports like
    // SaveImageFile.
    static EImageWriteStatus SaveExposureWithAlpha(const QString& path, const unsigned short* rgb48,
                                                   const unsigned short* automaticWeights, const short* manualWeights,
                                                   int width, int height, bool opaque, const QString& metadataSource,
                                                   const SImageWriterOptions& options);

    // The library's encoder into a file that appears only when complete.
    // A link at the path is written through, unless `replaceLinks`: then the
    // link itself is replaced by the file and its target stays as it was.
    static bool MP_FreeImage_Save(int format, FIBITMAP* bitmap, const QString& path, int flags,
                                  bool replaceLinks = false);
    static void SaveImageFile_PrepareAllMetaData(FIBITMAP* source, FIBITMAP* destination, int masterDestDPI);
    static void MP_FreeImage_CopyICCProfile(FIBITMAP* source, FIBITMAP* destination);
    static void SetFreeImageDpi(FIBITMAP* bitmap, int dpi);
    static void add_tags(FIBITMAP* bitmap);

    // Plain 8-bit JPEG writers: no options, metadata, thumbnail or messages.
    static EImageWriteStatus SaveJpgImageFileSimple(const QString& path, const unsigned short* rgb48, int quality,
                                                    int width, int height);
    static EImageWriteStatus SaveJpgImageFileToMemorySimple(FIMEMORY* stream, const QString& path,
                                                            const unsigned short* rgb48, int quality, int width,
                                                            int height);

    // The JPEG save flags: the quality when 1..99, else the slider's quality,
    // plus the optimise and progressive flags.
    static int JpegSaveFlags(int jpegQuality, const SImageWriterOptions& options);
    // The file actually written: ".pn8" becomes ".png" and ".tif32" ".tif",
    // wherever they occur, compared without case.
    static QString WrittenPath(const QString& path);
    // Makes the metadata copied into the bitmap state the bitmap itself:
    // orientation 1 (the pixels are already turned), its own pixel size,
    // this program as its Software and no thumbnail of the camera's photo,
    // in the parsed tags, in a raw EXIF block (made from the parsed tags
    // when the source had none) and in XMP.
    static void StateWrittenPicture(FIBITMAP* bitmap);
};
