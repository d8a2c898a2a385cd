// The raw buffer store of project data folders: one buffer is written as one
// or more piece files (P, P1, P2, ...) holding consecutive byte ranges, each
// either raw or in Qt's compressed-block form (4-byte big-endian length, then
// a zlib stream). Batches write or read many buffers at once, one job per
// buffer, and block until every job has ended.
//
// Reading checks what it reads: every piece must exist until the buffer is
// full, no piece may say it holds more bytes than are still missing, and the
// pieces together must fill the buffer exactly. A failed read leaves the
// buffer as it was, so a participant never works with a partly loaded
// picture.
#pragma once

#include "Helper_ImageBuffer.h"

#include <QString>

#include <cstdint>

// What the store reads of the options ("compression/multithreadcompression").
// The options window keeps it current; jobs read it while a batch runs, so it
// must not change during one.
struct SDataBufferSettings
{
    bool m_bMultithreadCompression = true;
    // Packing flags of picture buffers (MP_UI_ConvertToCompress): 8 while a
    // project is saved, the opened file's "SaveMode" while one is loaded.
    int m_iSaveMode = 8;
};
SDataBufferSettings& DataBufferSettings();

class CDataBufferStore
{
public:
    // A piece never grows past this many bytes, whatever the split.
    static constexpr std::uint64_t kMaxPieceBytes = 1879048191u;

    // Bytes per piece for a buffer of 'bytes' bytes under the current split
    // setting and the engine's ideal thread count.
    static std::uint64_t PieceSize(std::uint64_t bytes);
    // File name of piece k of the buffer stored as 'name'.
    static QString PieceName(const QString& name, int k);

    // 0 success, 1 failure (a piece could not be created or written
    // completely, or compression failed).
    static int SaveDataBuffer(const unsigned char* data, std::uint64_t size, const QString& name);
    // 0 success, 1 failure; on failure 'data' keeps its previous content.
    static int LoadDataBuffer(unsigned char* data, std::uint64_t size, const QString& name);
    // Writes bytes [offset, offset + length) of data as one piece. False on
    // success, true on failure (the inverted sense callers expect).
    static bool SaveSingleDataBuffer(const unsigned char* data, std::uint64_t offset, std::uint64_t length,
                                     const QString& name);

    // Batches over n buffers of widths[i] x heights[i] x bytesPerPixel[i]
    // bytes. An entry without data is skipped. 0 all entries succeeded, 1 at
    // least one failed (or an entry's size is impossible), MP_ZEROPOINTER when
    // an array is missing.
    static int MT_SaveDataBuffer(int n, const QString* names, unsigned char* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);
    static int MT_LoadDataBuffer(int n, const QString* names, unsigned char* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);
};

// The data-buffer service the image-buffer batches call.
class CDataBufferService : public Helper::IDataBufferService
{
public:
    int SaveDataBuffers(int count, const QString* paths, unsigned char* const* data, const int* widths,
                        const int* heights, const int* bytesPerPixel) override;
    int LoadDataBuffers(int count, const QString* paths, unsigned char* const* data, const int* widths,
                        const int* heights, const int* bytesPerPixel) override;
};
