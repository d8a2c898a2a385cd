// Moving the host's image into the export file and the processed file back
// into the host, one row piece at a time.
#include "convertbuffer.h"
#include "pluginfiles.h"
#include "pluginglobals.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int32_t kRateOne = 1 << 16; // 1.0 in 16.16 fixed point

std::int16_t ClampToInt16(std::int32_t v)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
}

bool UsesBigDocument(const HostFilterRecord* record)
{
    return record->bigDocumentData && record->bigDocumentData->PluginUsing32BitCoordinates != 0;
}

// Where the export image is written until it is complete.
std::string ExportTempPath(const char* exportPath)
{
    return std::string(exportPath) + ".part";
}

// A header number; values outside 32 bits become a value no header expects.
std::int32_t ParseHeaderNumber(const char* token, bool clampNegative)
{
    const long value = std::strtol(token, nullptr, 10);
    if (value > INT32_MAX || value < INT32_MIN)
        return INT32_MIN;
    if (clampNegative && value < 0)
        return 0;
    return static_cast<std::int32_t>(value);
}

// Sets the buffer up for a transfer and gives its chunk size and the number
// of planes to ask the host for; kParamError when the buffer cannot be set up
// or its channels match neither the host's planes nor its layer planes (a
// layer with transparency has one plane more than its colour channels).
std::int16_t SetUpTransfer(IConvertBuffer& buffer, bool exporting, const HostFilterRecord& record,
                           std::uint32_t& chunk, std::uint32_t& channels)
{
    if (!buffer.Init())
        return PluginResult::kParamError;
    chunk = buffer.GetChunkPixels();
    channels = exporting ? buffer.GetInputChannels() : buffer.GetOutputChannels();
    const std::int32_t layerPlanes = exporting ? record.outLayerPlanes : record.inLayerPlanes;
    const bool planesMatch = static_cast<std::int32_t>(channels) == record.planes
                             || static_cast<std::int32_t>(channels) == layerPlanes;
    return chunk != 0 && planesMatch ? PluginResult::kNoError : PluginResult::kParamError;
}

// Walks the image row by row, each row in pieces of `chunk` pixels, while
// `code` stays 0; the body's code becomes `code`.
template <typename Body>
void ForEachTile(HostPoint32 size, std::uint32_t chunk, std::uint32_t channels, std::int16_t& code, Body body)
{
    if (chunk == 0)
        return;
    const auto chunksPerRow = static_cast<std::uint32_t>((static_cast<std::uint64_t>(size.h) + chunk - 1) / chunk);
    for (std::int32_t row = 0; row < size.v && code == 0; ++row)
        for (std::uint32_t index = 0; index < chunksPerRow && code == 0; ++index)
            code = body(ComputeTileRect(index, chunk, size.h, row, 0, static_cast<std::int32_t>(channels)));
}

} // namespace

std::int32_t GetImageFormatType(const HostFilterRecord* record)
{
    if (!record)
        throw EErrorInternal;
    const int depthClass = record->depth == 8 ? 0 : record->depth == 16 ? 1 : record->depth == 32 ? 2 : -1;
    const std::int16_t mode = record->imageMode;
    if ((mode == kModeRGB || mode == kModeRGB48 || mode == kModeRGB96) && record->planes > 2)
        return depthClass < 0 ? kFormatNone : kFormatRGB8 + depthClass;
    if ((mode == kModeGrayScale || mode == kModeGray16 || mode == kModeGray32) && record->planes > 0)
        return depthClass < 0 ? kFormatNone : kFormatGrey8 + depthClass;
    return kFormatNone;
}

std::uint32_t GetChannelCount(std::int32_t formatType)
{
    if (formatType >= kFormatRGB8 && formatType <= kFormatRGB32)
        return 3;
    if (formatType >= kFormatGrey8 && formatType <= kFormatGrey32)
        return 1;
    throw EErrorInternal;
}

HostPoint32 GetHostImageSize(const HostFilterRecord* record)
{
    if (!record)
        throw EErrorInternal;
    HostPoint32 size;
    if (UsesBigDocument(record)) {
        size = record->bigDocumentData->imageSize32;
    } else {
        size.v = record->imageSize.v;
        size.h = record->imageSize.h;
    }
    size.v = std::max(size.v, 0);
    size.h = std::max(size.h, 0);
    return size;
}

SPortableMapHeader MakePortableMapHeader(std::int32_t formatType, HostPoint32 size)
{
    SPortableMapHeader header;
    if (formatType == kFormatRGB16 || formatType == kFormatGrey16) {
        header.magic = "P6";
        header.maxval = 65535;
    } else if (formatType == kFormatRGB32 || formatType == kFormatGrey32) {
        header.magic = "PF";
        header.maxval = -1;
    }
    header.width = size.h;
    header.height = size.v;
    return header;
}

STileRect ComputeTileRect(std::uint32_t chunkIndex, std::uint32_t chunkPixels, std::int32_t imageWidth,
                          std::int32_t row, std::int32_t firstPlane, std::int32_t planeCount)
{
    STileRect tile;
    tile.top = row;
    tile.bottom = row + 1;
    const std::int64_t left = static_cast<std::int64_t>(chunkIndex) * chunkPixels;
    tile.left = static_cast<std::int32_t>(std::min<std::int64_t>(left, INT32_MAX));
    tile.right = static_cast<std::int32_t>(std::min<std::int64_t>(left + chunkPixels, imageWidth));
    tile.firstPlane = static_cast<std::int16_t>(std::clamp(firstPlane, 0, 32767));
    tile.lastPlane = static_cast<std::int16_t>(std::clamp(firstPlane + planeCount - 1, static_cast<int>(tile.firstPlane), 32767));
    return tile;
}

std::uint32_t TilePixelCount(const STileRect& tile)
{
    if (tile.bottom - tile.top != 1)
        return 0;
    return static_cast<std::uint32_t>(std::max(tile.right - tile.left, 0));
}

bool CPluginGlobals::CreateExportConvertBuffer()
{
    CheckPluginGlobals();
    DeleteConvertBuffer();
    const std::int32_t type = GetImageFormatType(filterRecord);
    if (type == kFormatRGB8 || type == kFormatGrey8)
        convertBuffer = new CExportConvert8(kFormatRGB16, type);
    else if (type == kFormatRGB16 || type == kFormatGrey16)
        convertBuffer = new CExportConvert16(kFormatRGB16, type);
    else if (type == kFormatRGB32 || type == kFormatGrey32)
        convertBuffer = new CExportConvert32(kFormatRGB32, type);
    return convertBuffer != nullptr;
}

bool CPluginGlobals::CreateImportConvertBuffer()
{
    CheckPluginGlobals();
    DeleteConvertBuffer();
    const std::int32_t type = GetImageFormatType(filterRecord);
    if (type == kFormatRGB8 || type == kFormatGrey8)
        convertBuffer = new CImportConvert8(type, kFormatRGB16);
    else if (type == kFormatRGB16 || type == kFormatGrey16)
        convertBuffer = new CImportConvert16(type, kFormatRGB16);
    else if (type == kFormatRGB32 || type == kFormatGrey32)
        convertBuffer = new CImportConvert32(type, kFormatRGB32);
    return convertBuffer != nullptr;
}

void CPluginGlobals::DeleteConvertBuffer()
{
    delete convertBuffer;
    convertBuffer = nullptr;
}

std::int16_t CPluginGlobals::OpenExportFile()
{
    CheckPluginGlobals();
    if (CloseExportFile(false) != PluginResult::kNoError)
        return PluginResult::kOpenError;
    int fd = -1;
    if (!OpenFileForWriting(ExportTempPath(exportPath), fd))
        return PluginResult::kOpenError;
    exportFile = fd;
    return PluginResult::kNoError;
}

std::int16_t CPluginGlobals::CloseExportFile(bool commit)
{
    CheckPluginGlobals();
    if (exportFile < 0)
        return PluginResult::kNoError;
    int fd = exportFile;
    const bool closed = CloseFile(fd);
    exportFile = -1;
    const std::string temp = ExportTempPath(exportPath);
    if (commit && closed && ::rename(temp.c_str(), exportPath) == 0)
        return PluginResult::kNoError;
    ::unlink(temp.c_str());
    return commit ? PluginResult::kParamError : (closed ? PluginResult::kNoError : PluginResult::kParamError);
}

std::int16_t CPluginGlobals::OpenProcessedFile()
{
    CheckPluginGlobals();
    if (CloseProcessedFile() != PluginResult::kNoError)
        return PluginResult::kOpenError;
    int fd = -1;
    if (!OpenFileForReading(processedPath, fd))
        return PluginResult::kOpenError;
    processedFile = fd;
    return PluginResult::kNoError;
}

std::int16_t CPluginGlobals::CloseProcessedFile()
{
    CheckPluginGlobals();
    int fd = processedFile;
    processedFile = -1;
    return CloseFile(fd) ? PluginResult::kNoError : PluginResult::kParamError;
}

std::int16_t CPluginGlobals::WritePortableMapHeader(const SPortableMapHeader& header)
{
    CheckPluginGlobals();
    if (!convertBuffer)
        return PluginResult::kParamError;
    auto writeToken = [this](const char* format, auto value) -> std::int16_t {
        char token[33] = {};
        const int length = std::snprintf(token, sizeof token, format, value);
        if (length < 0 || length > 31)
            return PluginResult::kParamError;
        token[length] = '\n';
        return WriteFileBytes(exportFile, token, static_cast<std::uint64_t>(length) + 1) ? PluginResult::kNoError
                                                                                        : PluginResult::kWriteError;
    };
    std::int16_t code = writeToken("%s", header.magic.c_str());
    if (code == 0)
        code = writeToken("%i", header.width);
    if (code == 0)
        code = writeToken("%i", header.height);
    if (code == 0)
        code = writeToken("%i", header.maxval);
    return code;
}

std::int16_t CPluginGlobals::RequestHostTile(const STileRect& tile, const void** outData, std::int32_t* outRowBytes)
{
    CheckPluginGlobals();
    if (!outData || !outRowBytes)
        throw EErrorInternal;
    *outData = nullptr;
    *outRowBytes = 0;
    HostFilterRecord* record = filterRecord;
    if (!record->advanceState) {
        PluginUserInterface().ShowWarning(HostVersionWarning());
        return PluginResult::kParamError;
    }
    record->inputRate = kRateOne;
    record->maskRate = kRateOne;
    if (UsesBigDocument(record)) {
        HostBigDocument* big = record->bigDocumentData;
        big->inRect32 = {tile.top, tile.left, tile.bottom, tile.right};
        big->outRect32 = big->inRect32;
    } else {
        record->inRect = {ClampToInt16(tile.top), ClampToInt16(tile.left), ClampToInt16(tile.bottom),
                          ClampToInt16(tile.right)};
        record->outRect = record->inRect;
    }
    record->inLoPlane = record->outLoPlane = tile.firstPlane;
    record->inHiPlane = record->outHiPlane = tile.lastPlane;
    const HostResult code = record->advanceState();
    if (code == 0) {
        *outData = record->inData;
        *outRowBytes = record->inRowBytes;
    }
    return code;
}

std::int16_t CPluginGlobals::WriteTileToHost(const STileRect& tile)
{
    CheckPluginGlobals();
    if (!convertBuffer)
        return PluginResult::kParamError;
    const std::uint64_t n = static_cast<std::uint64_t>(convertBuffer->GetOutputPixelBytes()) * TilePixelCount(tile);
    if (n == 0 || n > convertBuffer->GetOutputBufferBytes())
        return PluginResult::kParamError;
    const void* ignoredData = nullptr;
    std::int32_t ignoredRowBytes = 0;
    const std::int16_t code = RequestHostTile(tile, &ignoredData, &ignoredRowBytes);
    if (code == 0 && filterRecord->outData && filterRecord->outRowBytes >= 0
        && static_cast<std::uint64_t>(filterRecord->outRowBytes) >= n)
        std::memcpy(filterRecord->outData, convertBuffer->GetOutputBuffer(), n);
    return code;
}

std::int16_t CPluginGlobals::WriteExportFile()
{
    CheckPluginGlobals();
    if (!CreateExportConvertBuffer())
        return PluginResult::kParamError;
    std::uint32_t chunk = 0;
    std::uint32_t channels = 0;
    std::int16_t code = SetUpTransfer(*convertBuffer, true, *filterRecord, chunk, channels);
    const HostPoint32 size = GetHostImageSize(filterRecord);
    if (code == 0)
        code = WritePortableMapHeader(convertBuffer->GetOutputHeader(size));
    ForEachTile(size, chunk, channels, code, [&](const STileRect& tile) -> std::int16_t {
        const std::uint32_t pixels = TilePixelCount(tile);
        const void* data = nullptr;
        std::int32_t rowBytes = 0;
        if (const std::int16_t requested = RequestHostTile(tile, &data, &rowBytes); requested != 0)
            return requested;
        const void* out = nullptr;
        std::uint32_t outBytes = 0;
        if (!data || rowBytes <= 0 || !convertBuffer->SetInput(data, static_cast<std::uint32_t>(rowBytes), pixels)
            || !convertBuffer->Convert(pixels) || !convertBuffer->GetOutput(&out, &outBytes, pixels))
            return PluginResult::kParamError;
        if (!WriteFileBytes(exportFile, out, outBytes))
            return PluginResult::kWriteError;
        return TestAbort();
    });
    DeleteConvertBuffer();
    return code;
}

std::int16_t CPluginGlobals::ReadHeaderToken(char (&buffer)[33])
{
    CheckPluginGlobals();
    std::memset(buffer, 0, sizeof buffer);
    for (int i = 0; i < 33; ++i) {
        char c = '\0';
        if (processedFile >= 0 && ReadFileBytes(processedFile, &c, 1)) {
            if (c == '\n' || c == ' ')
                return PluginResult::kNoError;
            buffer[i] = c;
        }
    }
    return PluginResult::kParamError;
}

std::int16_t CPluginGlobals::ReadPortableMapHeader(SPortableMapHeader& header)
{
    CheckPluginGlobals();
    header = SPortableMapHeader();
    char token[33];
    std::int16_t code = ReadHeaderToken(token);
    if (code != 0)
        return code;
    header.magic = token;
    if ((code = ReadHeaderToken(token)) != 0)
        return code;
    header.width = ParseHeaderNumber(token, true);
    if ((code = ReadHeaderToken(token)) != 0)
        return code;
    header.height = ParseHeaderNumber(token, true);
    if ((code = ReadHeaderToken(token)) != 0)
        return code;
    header.maxval = ParseHeaderNumber(token, false);
    return PluginResult::kNoError;
}

std::int16_t CPluginGlobals::ImportProcessedImage()
{
    CheckPluginGlobals();
    if (!CreateImportConvertBuffer())
        return PluginResult::kParamError;
    std::uint32_t chunk = 0;
    std::uint32_t channels = 0;
    std::int16_t code = SetUpTransfer(*convertBuffer, false, *filterRecord, chunk, channels);
    const HostPoint32 size = GetHostImageSize(filterRecord);
    if (code == 0) {
        SPortableMapHeader header;
        code = ReadPortableMapHeader(header);
        const SPortableMapHeader expected = convertBuffer->GetInputHeader(size);
        if (code == 0
            && (header.magic != expected.magic || header.width != expected.width || header.height != expected.height
                || header.maxval != expected.maxval))
            code = PluginResult::kReadError;
    }
    if (code == 0) {
        // No row reaches the host unless the whole image is there: a file cut
        // short (the application died while writing) or with trailing bytes
        // leaves the host image as it was.
        struct stat info;
        const off_t offset = ::lseek(processedFile, 0, SEEK_CUR);
        const std::uint64_t expectedBytes = static_cast<std::uint64_t>(size.v) * static_cast<std::uint64_t>(size.h)
                                            * convertBuffer->GetInputPixelBytes();
        if (offset < 0 || ::fstat(processedFile, &info) != 0 || info.st_size < offset
            || static_cast<std::uint64_t>(info.st_size - offset) != expectedBytes)
            code = PluginResult::kReadError;
    }
    ForEachTile(size, chunk, channels, code, [&](const STileRect& tile) -> std::int16_t {
        const std::uint32_t pixels = TilePixelCount(tile);
        const std::uint64_t n = static_cast<std::uint64_t>(convertBuffer->GetInputPixelBytes()) * pixels;
        if (n == 0 || n > convertBuffer->GetInputBufferBytes()
            || !ReadFileBytes(processedFile, convertBuffer->GetInputBuffer(), n))
            return PluginResult::kReadError;
        if (!convertBuffer->Convert(pixels))
            return PluginResult::kParamError;
        const std::int16_t written = WriteTileToHost(tile);
        return written != 0 ? written : TestAbort();
    });
    DeleteConvertBuffer();
    return code;
}
