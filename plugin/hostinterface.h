// The records and callbacks through which a host image editor drives a filter
// plug-in, as far as this plug-in uses them. The host's own interface is not
// part of this build: this is our definition, written from what the plug-in
// needs, and the test host (testhost/) implements the host side of it.
#pragma once

#include <cstdint>

using HostResult = std::int16_t;

// Selectors of PluginMain.
enum EHostSelector : std::int16_t
{
    kSelectorAbout = 0,
    kSelectorParameters = 1,
    kSelectorPrepare = 2,
    kSelectorStart = 3,
    kSelectorContinue = 4,
    kSelectorFinish = 5,
};

// Image modes of the filter record.
enum EHostImageMode : std::int16_t
{
    kModeGrayScale = 1,
    kModeRGB = 3,
    kModeGray16 = 10,
    kModeRGB48 = 11,
    kModeRGB96 = 16,
    kModeGray32 = 17,
};

struct HostPoint16
{
    std::int16_t v = 0; // rows
    std::int16_t h = 0; // columns
};

struct HostPoint32
{
    std::int32_t v = 0;
    std::int32_t h = 0;
};

// Bottom and right are exclusive.
struct HostRect16
{
    std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};

struct HostRect32
{
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
};

// A block of memory the host keeps for the plug-in; opaque to the plug-in.
using HostHandle = struct HostHandleBlock*;

struct HostHandleProcs
{
    std::int16_t version = 0;        // 1 is the only version the plug-in uses
    std::int16_t numHandleProcs = 0; // the plug-in needs all eight below
    HostHandle (*newProc)(std::int32_t size) = nullptr;
    void (*disposeProc)(HostHandle handle) = nullptr;
    std::int32_t (*getSizeProc)(HostHandle handle) = nullptr;
    HostResult (*setSizeProc)(HostHandle handle, std::int32_t size) = nullptr;
    void* (*lockProc)(HostHandle handle, bool moveHigh) = nullptr;
    void (*unlockProc)(HostHandle handle) = nullptr;
    void (*recoverSpaceProc)(std::int32_t size) = nullptr;
    void (*disposeRegularHandleProc)(HostHandle handle) = nullptr;
};

// Coordinates of images larger than 16 bits can address.
struct HostBigDocument
{
    std::int32_t PluginUsing32BitCoordinates = 0;
    HostPoint32 imageSize32;
    HostRect32 inRect32;
    HostRect32 outRect32;
    HostRect32 maskRect32;
};

struct HostFilterRecord
{
    // Read by the plug-in.
    HostPoint16 imageSize;
    std::int16_t planes = 0;
    std::int16_t imageMode = 0;
    std::int16_t depth = 0;
    std::int16_t inLayerPlanes = 0;
    std::int16_t outLayerPlanes = 0;
    const void* inData = nullptr;
    std::int32_t inRowBytes = 0;
    void* outData = nullptr;
    std::int32_t outRowBytes = 0;
    HostHandle parameters = nullptr;
    HostHandleProcs* handleProcs = nullptr;
    HostBigDocument* bigDocumentData = nullptr;
    std::int32_t maxSpace = 0;

    // Written by the plug-in.
    std::int32_t bufferSpace = 0;
    std::int32_t inputRate = 0; // 16.16 fixed point
    std::int32_t maskRate = 0;
    HostRect16 inRect;
    HostRect16 outRect;
    HostRect16 maskRect;
    std::int16_t inLoPlane = 0, inHiPlane = 0;
    std::int16_t outLoPlane = 0, outHiPlane = 0;

    // Delivers the requested input in inData and takes what the plug-in put
    // into outData for the previous request; non-zero is an error code.
    HostResult (*advanceState)() = nullptr;
    // True when the user cancelled.
    bool (*abortProc)() = nullptr;
};

struct HostPlatformData
{
    std::intptr_t hostWindow = 0;
};

struct HostAboutRecord
{
    HostPlatformData* platformData = nullptr;
};

// The one export, looked up by name.
extern "C" {
typedef void PluginMainFunction(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
}
inline constexpr char kPluginEntryName[] = "PluginMain";
