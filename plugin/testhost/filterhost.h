// A stand-in for the host image editor: loads the plug-in library with
// dlopen, keeps one image, and drives the entry point through the selectors
// as a host does, delivering and taking row pieces in advanceState.
#pragma once

#include "hostinterface.h"

#include <cstdint>
#include <string>
#include <vector>

struct SHostImage
{
    std::int16_t mode = kModeRGB;
    std::int16_t depth = 8; // bits per sample: 8, 16 or 32 (float)
    std::int16_t planes = 3; // colour planes plus transparency
    std::int16_t layerPlanes = 3; // colour planes of the layer
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Samples of all planes interleaved, rows top-down, no padding.
    std::vector<std::uint8_t> data;

    std::size_t SampleBytes() const { return static_cast<std::size_t>(depth / 8); }
    std::size_t PixelBytes() const { return SampleBytes() * static_cast<std::size_t>(planes); }
};

class CFilterTestHost
{
public:
    CFilterTestHost();
    ~CFilterTestHost();
    CFilterTestHost(const CFilterTestHost&) = delete;
    CFilterTestHost& operator=(const CFilterTestHost&) = delete;

    // Empty on success, else the loader's message.
    std::string Load(const std::string& libraryPath);

    void SetImage(SHostImage image);
    const SHostImage& Image() const { return m_Image; }

    // Host behaviour switches.
    bool m_bProvideHandleProcs = true;
    bool m_bProvideAdvanceState = true;
    bool m_bBigDocument = false;
    int m_iAbortAfterTiles = -1; // the abort test says "cancelled" after this many requests

    // One call of the entry point with this host's filter record.
    std::int16_t Call(std::int16_t selector);
    std::int16_t CallAbout(bool withPlatformData);
    // The raw entry point, for calls with null arguments.
    PluginMainFunction* Entry() const { return m_pEntry; }
    // prepare, start, continue while a rectangle is set, finish; the first
    // non-zero result, or 0.
    std::int16_t RunFilter();

    // What the plug-in asked for.
    int m_iAdvanceCalls = 0;
    std::vector<std::int32_t> m_RequestWidths;
    int m_iCommittedTiles = 0;
    std::intptr_t m_Data = 0; // the plug-in's globals handle
    HostFilterRecord m_Record;
    HostBigDocument m_BigDocument;
    int m_iLiveHandles = 0;

private:
    static HostResult AdvanceStateThunk();
    static bool AbortThunk();
    HostResult AdvanceState();
    void CommitOutput();
    // Copies planes lo..hi of the rectangle between the image and a packed
    // buffer (sized here when reading from the image); gives the row bytes.
    std::size_t CopyPlanes(const HostRect32& rect, int lo, int hi, std::vector<std::uint8_t>& buffer, bool toImage);
    HostRect32 RequestedInRect() const;
    HostRect32 RequestedOutRect() const;
    void FillRecord();

    void* m_pLibrary = nullptr;
    PluginMainFunction* m_pEntry = nullptr;
    SHostImage m_Image;
    HostHandleProcs m_HandleProcs;
    std::vector<std::uint8_t> m_InBuffer;
    std::vector<std::uint8_t> m_OutBuffer;
    HostRect32 m_PendingOutRect;
    std::int16_t m_iPendingLo = 0, m_iPendingHi = -1;
    bool m_bOutputPending = false;
    int m_iAbortChecks = 0;
};
