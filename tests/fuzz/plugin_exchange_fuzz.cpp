// The processed image the program hands back to the filter plug-in: a 16-bit
// PPM ("P6") or a PFM ("PF") read into the host's image tile by tile.
//
// Input layout: byte 0 chooses the host image (mode, depth, planes), bytes 1
// and 2 its width and height (1 to 16); the rest is the exchange file.
#include "convertbuffer.h"
#include "fuzz_input.h"
#include "pluginfiles.h"
#include "pluginglobals.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct SHostImageKind
{
    std::int16_t mode, depth, planes, layerPlanes;
};
constexpr SHostImageKind kKinds[] = {
    {kModeRGB48, 16, 3, 3}, {kModeRGB96, 32, 3, 3},    {kModeGray16, 16, 1, 1}, {kModeGray32, 32, 1, 1},
    {kModeRGB, 8, 3, 3},    {kModeGrayScale, 8, 1, 1}, {kModeRGB48, 16, 4, 3},  {kModeRGB96, 32, 4, 3},
};

HostFilterRecord* g_pRecord = nullptr;
std::vector<std::uint8_t> g_InBuffer, g_OutBuffer;

// The host's side of a tile request: buffers large enough for the rectangle
// asked for, as a host provides them.
HostResult AdvanceState()
{
    const HostRect16& r = g_pRecord->outRect;
    const std::int32_t width = std::max(0, r.right - r.left);
    const std::int32_t height = std::max(0, r.bottom - r.top);
    const std::int32_t planes = g_pRecord->outHiPlane - g_pRecord->outLoPlane + 1;
    if (planes < 1 || planes > g_pRecord->planes)
        return PluginResult::kParamError;
    const std::int32_t rowBytes = width * planes * (g_pRecord->depth / 8);
    g_InBuffer.assign(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height), 0);
    g_OutBuffer.assign(g_InBuffer.size(), 0);
    g_pRecord->inData = g_InBuffer.data();
    g_pRecord->inRowBytes = rowBytes;
    g_pRecord->outData = g_OutBuffer.data();
    g_pRecord->outRowBytes = rowBytes;
    return PluginResult::kNoError;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const SHostImageKind& kind = kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])];
    HostFilterRecord record;
    record.imageMode = kind.mode;
    record.depth = kind.depth;
    record.planes = kind.planes;
    record.inLayerPlanes = record.outLayerPlanes = kind.layerPlanes;
    record.imageSize.h = static_cast<std::int16_t>(1 + data[1] % 16);
    record.imageSize.v = static_cast<std::int16_t>(1 + data[2] % 16);
    record.advanceState = AdvanceState;
    g_pRecord = &record;

    const std::string path = FuzzInput::WriteFile(data + 3, size - 3, "processed.ppm");
    std::intptr_t handle = 0;
    std::int16_t result = 0;
    if (AcquirePluginGlobals(&record, &handle, &result) != PluginResult::kNoError)
        return 0;
    CPluginGlobals* globals = CurrentPluginGlobals();
    try {
        CopyPluginPath(globals->processedPath, path);
        if (globals->OpenProcessedFile() == PluginResult::kNoError) {
            (void)globals->ImportProcessedImage();
            (void)globals->CloseProcessedFile();
        }
    } catch (EError) {
        // What the entry point answers to the host; nothing is left open.
        (void)globals->CloseProcessedFile();
        globals->DeleteConvertBuffer();
    }
    ReleasePluginGlobals(&record, &handle);
    ResetCallState();
    std::free(reinterpret_cast<void*>(handle));
    return 0;
}
