/*
 * Runs a filter plug-in the way an image editor would, against one image held in memory. Load()
 * finds the entry point, Call() fills the record and runs one selector, and RunFilter() strings
 * the selectors together. Inside a call the plug-in asks for pixels through AdvanceState(), which
 * first writes back the previous output piece and then hands out copies of the requested
 * rectangles. The callbacks carry no context argument, so file-level pointers to the current host
 * and its handle counter are set around each Call(). Load() has to succeed before a selector is
 * called.
 */
#include "filterhost.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

CFilterTestHost* s_pCurrentHost = nullptr;

// Handles are blocks with their size in front, so the host can tell sizes.
struct SBlock
{
    // The handle given out is the address of this block, not of data, so disposing can pass it
    // straight to free(). With the 16-byte alignment data starts at offset 16.
    std::int32_t size;
    alignas(16) unsigned char data[1];
};

// Points at a host's counter only during Call() and while the destructor frees the globals;
// otherwise it is null and handles are made and freed uncounted.
int* s_pLiveHandles = nullptr;

HostHandle NewHandle(std::int32_t size)
{
    // sizeof(SBlock) covers the header with its padding, so size 100 takes 132 bytes, all zeroed.
    auto* block = static_cast<SBlock*>(std::calloc(1, sizeof(SBlock) + static_cast<std::size_t>(size)));
    if (!block)
        return nullptr;
    block->size = size;
    if (s_pLiveHandles)
        ++*s_pLiveHandles;
    return reinterpret_cast<HostHandle>(block);
}

void DisposeHandle(HostHandle handle)
{
    if (handle && s_pLiveHandles)
        --*s_pLiveHandles;
    std::free(handle);
}

std::int32_t GetHandleSize(HostHandle handle)
{
    return handle ? reinterpret_cast<SBlock*>(handle)->size : 0;
}

HostResult SetHandleSize(HostHandle, std::int32_t)
{
    return -108; // never needed by the plug-in
}

void* LockHandle(HostHandle handle, bool)
{
    return handle ? reinterpret_cast<SBlock*>(handle)->data : nullptr;
}

void UnlockHandle(HostHandle) {}

void RecoverSpace(std::int32_t) {}

} // namespace

CFilterTestHost::CFilterTestHost()
{
    m_HandleProcs.version = 1;
    // Must match the number of procedures assigned below.
    m_HandleProcs.numHandleProcs = 8;
    m_HandleProcs.newProc = NewHandle;
    m_HandleProcs.disposeProc = DisposeHandle;
    m_HandleProcs.getSizeProc = GetHandleSize;
    m_HandleProcs.setSizeProc = SetHandleSize;
    m_HandleProcs.lockProc = LockHandle;
    m_HandleProcs.unlockProc = UnlockHandle;
    m_HandleProcs.recoverSpaceProc = RecoverSpace;
    m_HandleProcs.disposeRegularHandleProc = DisposeHandle;
}

CFilterTestHost::~CFilterTestHost()
{
    // The globals handle is the host's to free when it drops the plug-in.
    if (m_Data != 0) {
        // The switch must still stand as it did when the plug-in made its globals. Without handle
        // procedures the block goes to plain free(), so it has to come from malloc(), and it is
        // not counted.
        if (m_bProvideHandleProcs) {
            s_pLiveHandles = &m_iLiveHandles;
            DisposeHandle(reinterpret_cast<HostHandle>(m_Data));
            s_pLiveHandles = nullptr;
        } else {
            std::free(reinterpret_cast<void*>(m_Data));
        }
    }
    if (m_pLibrary)
        ::dlclose(m_pLibrary);
}

std::string CFilterTestHost::Load(const std::string& libraryPath)
{
    // RTLD_NOW makes unresolved symbols fail here, with a message, instead of in the middle of a
    // later call.
    m_pLibrary = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_pLibrary)
        return ::dlerror();
    m_pEntry = reinterpret_cast<PluginMainFunction*>(::dlsym(m_pLibrary, kPluginEntryName));
    if (!m_pEntry)
        return "no entry point " + std::string(kPluginEntryName);
    return std::string();
}

void CFilterTestHost::SetImage(SHostImage image)
{
    m_Image = std::move(image);
}

void CFilterTestHost::FillRecord()
{
    // What the plug-in wrote stays, as in a host's one record.
    const HostRect16 inRect = m_Record.inRect, outRect = m_Record.outRect, maskRect = m_Record.maskRect;
    // Only the three rectangles and bufferSpace are carried over from the last call; the rest
    // comes from this new record and the switches.
    HostFilterRecord record;
    // A side above 32767 does not fit these 16-bit fields. With m_bBigDocument they are 0 and the
    // size goes into imageSize32 below, height first.
    record.imageSize.v = static_cast<std::int16_t>(m_bBigDocument ? 0 : m_Image.height);
    record.imageSize.h = static_cast<std::int16_t>(m_bBigDocument ? 0 : m_Image.width);
    record.planes = m_Image.planes;
    record.imageMode = m_Image.mode;
    record.depth = m_Image.depth;
    record.inLayerPlanes = m_Image.layerPlanes;
    record.outLayerPlanes = m_Image.layerPlanes;
    record.handleProcs = m_bProvideHandleProcs ? &m_HandleProcs : nullptr;
    record.bigDocumentData = m_bBigDocument ? &m_BigDocument : nullptr;
    record.maxSpace = 1 << 24;
    record.advanceState = m_bProvideAdvanceState ? AdvanceStateThunk : nullptr;
    record.abortProc = AbortThunk;
    record.bufferSpace = m_Record.bufferSpace;
    record.inRect = inRect;
    record.outRect = outRect;
    record.maskRect = maskRect;
    m_Record = record;
    if (m_bBigDocument)
        m_BigDocument.imageSize32 = {m_Image.height, m_Image.width};
}

std::int16_t CFilterTestHost::Call(std::int16_t selector)
{
    FillRecord();
    s_pCurrentHost = this;
    s_pLiveHandles = &m_iLiveHandles;
    // Starts non-zero, so an entry point that does not write its result counts as a failure in
    // RunFilter().
    std::int16_t result = 12345;
    m_pEntry(selector, &m_Record, &m_Data, &result);
    // Whatever the plug-in left in the output buffer is taken when the call
    // returns.
    CommitOutput();
    s_pLiveHandles = nullptr;
    s_pCurrentHost = nullptr;
    return result;
}

std::int16_t CFilterTestHost::CallAbout(bool withPlatformData)
{
    HostPlatformData platform;
    platform.hostWindow = 42;
    HostAboutRecord about;
    about.platformData = withPlatformData ? &platform : nullptr;
    std::int16_t result = 12345;
    m_pEntry(kSelectorAbout, &about, &m_Data, &result);
    return result;
}

std::int16_t CFilterTestHost::RunFilter()
{
    std::int16_t first = 0;
    // Passes each code on but remembers the first non-zero one, so the result of finish cannot
    // hide an earlier cause.
    auto keep = [&first](std::int16_t code) {
        if (first == 0)
            first = code;
        return code;
    };
    // A failed prepare ends the run without finish; after a failed continue finish is still
    // called.
    if (keep(Call(kSelectorPrepare)) != 0)
        return first;
    keep(Call(kSelectorStart));
    // The limit ends the run for a plug-in that does not empty its rectangles.
    for (int guard = 0; guard < 1000; ++guard) {
        const HostRect32 in = RequestedInRect(), out = RequestedOutRect();
        if (in.bottom <= in.top && out.bottom <= out.top)
            break;
        if (keep(Call(kSelectorContinue)) != 0)
            break;
    }
    keep(Call(kSelectorFinish));
    return first;
}

HostRect32 CFilterTestHost::RequestedInRect() const
{
    // The 32-bit rectangles count only when the host offered them and the plug-in set the flag.
    if (m_Record.bigDocumentData && m_Record.bigDocumentData->PluginUsing32BitCoordinates)
        return m_Record.bigDocumentData->inRect32;
    const HostRect16& r = m_Record.inRect;
    return {r.top, r.left, r.bottom, r.right};
}

HostRect32 CFilterTestHost::RequestedOutRect() const
{
    if (m_Record.bigDocumentData && m_Record.bigDocumentData->PluginUsing32BitCoordinates)
        return m_Record.bigDocumentData->outRect32;
    const HostRect16& r = m_Record.outRect;
    return {r.top, r.left, r.bottom, r.right};
}

HostResult CFilterTestHost::AdvanceStateThunk()
{
    return s_pCurrentHost ? s_pCurrentHost->AdvanceState() : -1;
}

bool CFilterTestHost::AbortThunk()
{
    CFilterTestHost* host = s_pCurrentHost;
    if (!host || host->m_iAbortAfterTiles < 0)
        return false;
    // With a limit of 2 the first two checks return false and the third true. The count is not
    // reset between calls.
    return ++host->m_iAbortChecks > host->m_iAbortAfterTiles;
}

void CFilterTestHost::CommitOutput()
{
    if (!m_bOutputPending)
        return;
    m_bOutputPending = false;
    // Uses the rectangle and planes saved when the piece was handed out, because the record may
    // already hold the next request.
    CopyPlanes(m_PendingOutRect, m_iPendingLo, m_iPendingHi, m_OutBuffer, true);
    ++m_iCommittedTiles;
}

std::size_t CFilterTestHost::CopyPlanes(const HostRect32& r, int lo, int hi, std::vector<std::uint8_t>& buffer,
                                        bool toImage)
{
    const std::size_t sample = m_Image.SampleBytes();
    const int planes = hi - lo + 1;
    if (planes <= 0 || r.bottom <= r.top || r.right <= r.left) {
        if (!toImage)
            buffer.clear();
        return 0;
    }
    // A rectangle 10 wide and 4 high with planes 0 to 2 at 8 bits gives rows of 30 bytes and a
    // buffer of 120.
    const std::size_t rowBytes = static_cast<std::size_t>(r.right - r.left) * planes * sample;
    if (!toImage)
        buffer.assign(rowBytes * static_cast<std::size_t>(r.bottom - r.top), 0);
    for (std::int32_t y = r.top; y < r.bottom; ++y)
        for (std::int32_t x = r.left; x < r.right; ++x)
            for (int p = 0; p < planes; ++p) {
                std::uint8_t* packed = buffer.data() + (y - r.top) * rowBytes + ((x - r.left) * planes + p) * sample;
                std::uint8_t* image = m_Image.data.data()
                                      + (static_cast<std::size_t>(y) * m_Image.width + x) * m_Image.PixelBytes()
                                      + (lo + p) * sample;
                if (toImage)
                    std::memcpy(image, packed, sample);
                else
                    std::memcpy(packed, image, sample);
            }
    return rowBytes;
}

HostResult CFilterTestHost::AdvanceState()
{
    ++m_iAdvanceCalls;
    // Must come before the copies below, which overwrite m_OutBuffer with the next piece.
    CommitOutput();
    const HostRect32 in = RequestedInRect();
    const HostRect32 out = RequestedOutRect();
    auto inside = [this](const HostRect32& r) {
        return r.top >= 0 && r.left >= 0 && r.bottom <= m_Image.height && r.right <= m_Image.width
               && r.top <= r.bottom && r.left <= r.right;
    };
    if (!inside(in) || !inside(out) || m_Record.inLoPlane < 0 || m_Record.inHiPlane >= m_Image.planes
        || m_Record.outLoPlane < 0 || m_Record.outHiPlane >= m_Image.planes)
        return -50;
    m_RequestWidths.push_back(in.right - in.left);

    const std::size_t inRowBytes = CopyPlanes(in, m_Record.inLoPlane, m_Record.inHiPlane, m_InBuffer, false);
    m_Record.inData = m_InBuffer.data();
    m_Record.inRowBytes = static_cast<std::int32_t>(inRowBytes);
    // The output piece starts as the image's current pixels, as a host does.
    const std::size_t outRowBytes = CopyPlanes(out, m_Record.outLoPlane, m_Record.outHiPlane, m_OutBuffer, false);
    m_Record.outData = m_OutBuffer.empty() ? nullptr : m_OutBuffer.data();
    m_Record.outRowBytes = static_cast<std::int32_t>(outRowBytes);
    m_PendingOutRect = out;
    m_iPendingLo = m_Record.outLoPlane;
    m_iPendingHi = m_Record.outHiPlane;
    // An empty output rectangle leaves nothing pending, so the next commit neither copies nor
    // counts a tile.
    m_bOutputPending = outRowBytes > 0;
    return 0;
}
