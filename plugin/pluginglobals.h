// The plug-in's data that the host keeps between calls, its result codes and
// its one exception type. The host calls on one thread, one call at a time;
// the module keeps the current call's globals only for the length of a call.
#pragma once

#include "hostinterface.h"

#include <cstdint>
#include <string>

class IConvertBuffer;
struct SPortableMapHeader;
struct STileRect;

// Host result codes the plug-in reports.
namespace PluginResult {
inline constexpr std::int16_t kNoError = 0;
inline constexpr std::int16_t kReadError = -19;
inline constexpr std::int16_t kWriteError = -20;
inline constexpr std::int16_t kOpenError = -23;
inline constexpr std::int16_t kParamError = -50;
inline constexpr std::int16_t kMemoryFull = -108;
inline constexpr std::int16_t kUserCanceled = -128;
inline constexpr std::int16_t kInternalError = -1715;
inline constexpr std::int16_t kBadImageMode = -30201;
inline constexpr std::int16_t kApplicationNotStarted = -30901;
} // namespace PluginResult

// The only exception the plug-in throws; its value is a host result code.
// Thrown for failed internal preconditions (null arguments, empty paths,
// indices outside a buffer), caught in the entry point.
enum EError : std::int16_t
{
    EErrorInternal = PluginResult::kInternalError,
};

inline constexpr int kPluginPathSize = 260;

// Kept in a host handle. Plain data only: the memory comes from the host (or
// from calloc) and lives from call to call without a constructor running.
struct CPluginGlobals
{
    std::int16_t* result;
    HostFilterRecord* filterRecord;
    std::int32_t pluginType;    // 1 filter, 0 export
    std::int32_t exportFile;    // file descriptor, -1 when closed
    std::int32_t processedFile; // file descriptor, -1 when closed
    IConvertBuffer* convertBuffer;
    char exportPath[kPluginPathSize];
    char processedPath[kPluginPathSize];
    char lifPath[kPluginPathSize];

    // Throws EError unless these globals are the current call's and have a
    // filter record.
    void CheckPluginGlobals() const;
    std::int16_t TestAbort() const;

    // Image exchange.
    bool CreateExportConvertBuffer();
    bool CreateImportConvertBuffer();
    void DeleteConvertBuffer();
    std::int16_t OpenExportFile();
    // The export image is written under a temporary name and takes its real
    // name only when `commit` is set and every byte reached the disk, so the
    // application never sees a partial image.
    std::int16_t CloseExportFile(bool commit);
    std::int16_t OpenProcessedFile();
    std::int16_t CloseProcessedFile();
    std::int16_t WritePortableMapHeader(const SPortableMapHeader& header);
    std::int16_t WriteExportFile();
    std::int16_t ReadHeaderToken(char (&buffer)[33]);
    std::int16_t ReadPortableMapHeader(SPortableMapHeader& header);
    std::int16_t ImportProcessedImage();
    std::int16_t RequestHostTile(const STileRect& tile, const void** outData, std::int32_t* outRowBytes);
    std::int16_t WriteTileToHost(const STileRect& tile);

    // Hand-over.
    std::int16_t PrepareExportPath();
    std::int16_t PrepareProcessedPath();
    std::int16_t WriteLifFile();
};

void InitPluginGlobals(CPluginGlobals* globals);
// Copies text into one of the path arrays, cut to kPluginPathSize - 1 bytes.
void CopyPluginPath(char (&target)[kPluginPathSize], const std::string& text);

// Locks (or first creates) the globals kept in *data and makes them current.
// 0 or kMemoryFull.
std::int16_t AcquirePluginGlobals(HostFilterRecord* record, std::intptr_t* data, std::int16_t* result);
// Unlocks the globals handle when this call locked it, and the record's
// parameters handle.
void ReleasePluginGlobals(HostFilterRecord* record, std::intptr_t* data);
CPluginGlobals* CurrentPluginGlobals();
// True for code 0; otherwise stores the code as the call's result unless an
// earlier step already stored one, so the host sees the first failure.
bool StoreResult(std::int16_t code);
void ResetCallState();
void UseBigDocumentCoordinates();

// What the plug-in shows its user. The plug-in carries no toolkit of its own,
// so the default writes to standard error; tests install a recorder.
class IPluginUserInterface
{
public:
    virtual ~IPluginUserInterface() = default;
    virtual void ShowAbout(std::intptr_t hostWindow, const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
};
IPluginUserInterface& PluginUserInterface();
// Null restores the default.
void SetPluginUserInterface(IPluginUserInterface* ui);
// The warning shown when the host cannot deliver image data.
std::string HostVersionWarning();
