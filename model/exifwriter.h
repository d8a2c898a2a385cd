// The camera EXIF a written picture carries, made to state that picture: its
// own pixel size, an upright orientation (the pixels were turned on loading)
// and no thumbnail of the photo as it came from the camera.
//
// The image library copies the source's EXIF only into JPEG files, as the
// raw block it read; TIFF files get none of it and PNG files none at all.
// So the block is patched for JPEG, and for TIFF and PNG the entries the
// library parsed (its EXIF main, Exif, GPS and interoperability models) are
// written here: into the TIFF's first directory with an Exif and a GPS
// directory beside it, or as a PNG "eXIf" chunk. The maker note is left out
// of those: its offsets point into the camera's own block.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct FIBITMAP;

namespace ExifWriter {

// The picture holds EXIF entries of its own (main, Exif or GPS directory).
bool HasExif(FIBITMAP* bitmap);

// Makes a raw EXIF block ("Exif\0\0" and a TIFF structure) state the
// written picture: Orientation 1, the pixel dimensions width x height,
// Software = `software` (unless empty) and no thumbnail directory. Its first
// and Exif directories move to its end for that; a block that would then
// outgrow a JPEG's EXIF segment gets only what fits in place. Leaves a
// block it cannot read as it is.
void StatePicture(std::vector<std::uint8_t>& block, int width, int height, const QByteArray& software);

// The image library reads a camera RAW file's EXIF as a short summary (no
// capture date among it, an "unknown" artist where the file names none) and
// keeps that summary as a raw block too. The summary block and the
// placeholder artist are dropped; most RAW files are TIFF structures, and
// the Exif directory of the file at `path` adds every entry the bitmap's
// Exif model lacks (nothing for a file it cannot read).
void CompleteFromRawFile(FIBITMAP* bitmap, const QString& path);

// A little-endian TIFF structure (header, first directory, Exif, GPS and
// interoperability directories) of the bitmap's parsed EXIF entries; empty
// when the bitmap has none.
QByteArray TiffStructure(FIBITMAP* bitmap);

// Where an encoded file gets its EXIF: `header` replaces its first bytes,
// `insert` goes in at `insertAt`, `append` after its end. Empty when the
// file is left as the library wrote it.
struct SFileEdit
{
    QByteArray header;
    qint64 insertAt = -1;
    QByteArray insert;
    QByteArray append;
    bool IsEmpty() const { return header.isEmpty() && insert.isEmpty() && append.isEmpty(); }
};

// For an encoded TIFF: a new first directory at the end, holding the old
// one's entries and the descriptive EXIF main entries it lacks, linked to
// an Exif and a GPS directory.
SFileEdit ForTiff(const unsigned char* file, qint64 size, FIBITMAP* bitmap);

// For an encoded PNG: an "eXIf" chunk before its first image data chunk.
SFileEdit ForPng(const unsigned char* file, qint64 size, FIBITMAP* bitmap);

} // namespace ExifWriter
