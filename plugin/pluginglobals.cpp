/*
 * Keeps the plug-in's state from one host call to the next and makes it reachable during a call.
 * AcquirePluginGlobals locks the block behind *data, or creates it on first use, and sets the
 * module's current pointer; ReleasePluginGlobals unlocks it, and ResetCallState then drops the
 * pointer. In between, StoreResult writes a failure straight into the host's result. The handle
 * helpers use the host's procedures where these are usable and the C heap otherwise.
 */
#include "pluginglobals.h"

#include "convertbuffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The current call's state; nothing of a call survives in the module.
CPluginGlobals* g_pCurrentGlobals = nullptr;
bool g_bGlobalsLocked = false;

// Each handle helper asks this anew, so the answer must stay the same for as long as a handle
// lives: a block from calloc must not reach the host's disposeProc, nor a host handle free.
bool HostHandleProcsUsable(const HostFilterRecord* record)
{
    const HostHandleProcs* procs = record ? record->handleProcs : nullptr;
    return procs && procs->version == 1 && procs->numHandleProcs >= 8 && procs->newProc && procs->disposeProc
           && procs->getSizeProc && procs->setSizeProc && procs->lockProc && procs->unlockProc;
}

// Without usable host procedures the handle is a block of our own, zeroed
// like the host's, that never moves.
HostHandle NewHandle(const HostFilterRecord* record, std::int32_t size)
{
    if (HostHandleProcsUsable(record))
        return record->handleProcs->newProc(size);
    return static_cast<HostHandle>(std::calloc(1, static_cast<std::size_t>(size)));
}

void* LockHandle(const HostFilterRecord* record, HostHandle handle)
{
    if (HostHandleProcsUsable(record))
        return record->handleProcs->lockProc(handle, true);
    // Our own handle is simply the address of the block.
    return handle;
}

void UnlockHandle(const HostFilterRecord* record, HostHandle handle)
{
    if (HostHandleProcsUsable(record))
        record->handleProcs->unlockProc(handle);
}

void DisposeHandle(const HostFilterRecord* record, HostHandle handle)
{
    if (HostHandleProcsUsable(record))
        record->handleProcs->disposeProc(handle);
    else
        std::free(handle);
}

class CStandardErrorUserInterface : public IPluginUserInterface
{
public:
    // The text goes through "%s", so a percent sign in it is printed as it stands.
    void ShowAbout(std::intptr_t, const std::string& text) override { std::fprintf(stderr, "%s", text.c_str()); }
    void ShowWarning(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
};

IPluginUserInterface* g_pUserInterface = nullptr;

} // namespace

void InitPluginGlobals(CPluginGlobals* globals)
{
    globals->result = nullptr;
    globals->filterRecord = nullptr;
    globals->pluginType = 1;
    // Zeroed memory would not do here: 0 is a valid file descriptor, so a closed file needs -1.
    globals->exportFile = -1;
    globals->processedFile = -1;
    globals->convertBuffer = nullptr;
    std::memset(globals->exportPath, 0, sizeof globals->exportPath);
    std::memset(globals->processedPath, 0, sizeof globals->processedPath);
    std::memset(globals->lifPath, 0, sizeof globals->lifPath);
}

void CopyPluginPath(char (&target)[kPluginPathSize], const std::string& text)
{
    // Clearing first leaves a terminator behind whatever is copied. A text of 300 bytes keeps its
    // first 259, and the last byte stays 0.
    std::memset(target, 0, kPluginPathSize);
    std::memcpy(target, text.data(), std::min<std::size_t>(text.size(), kPluginPathSize - 1));
}

void CPluginGlobals::CheckPluginGlobals() const
{
    if (g_pCurrentGlobals != this || !filterRecord)
        throw EErrorInternal;
}

std::int16_t CPluginGlobals::TestAbort() const
{
    CheckPluginGlobals();
    // A host without abortProc counts as one whose user has not cancelled.
    if (filterRecord->abortProc && filterRecord->abortProc())
        return PluginResult::kUserCanceled;
    return PluginResult::kNoError;
}

std::int16_t AcquirePluginGlobals(HostFilterRecord* record, std::intptr_t* data, std::int16_t* result)
{
    CPluginGlobals* globals = nullptr;
    if (*data != 0) {
        globals = static_cast<CPluginGlobals*>(LockHandle(record, reinterpret_cast<HostHandle>(*data)));
        if (!globals)
            return PluginResult::kMemoryFull;
    } else {
        HostHandle handle = NewHandle(record, static_cast<std::int32_t>(sizeof(CPluginGlobals)));
        if (!handle)
            return PluginResult::kMemoryFull;
        globals = static_cast<CPluginGlobals*>(LockHandle(record, handle));
        if (!globals) {
            DisposeHandle(record, handle);
            return PluginResult::kMemoryFull;
        }
        // *data is set only after the block is locked and initialised. If an earlier step fails it
        // stays 0, and the next call starts afresh.
        InitPluginGlobals(globals);
        *data = reinterpret_cast<std::intptr_t>(handle);
    }
    // Both pointers belong to the current call, so they are replaced each time, while the paths
    // and descriptors in the block carry over.
    globals->result = result;
    globals->filterRecord = record;
    *result = PluginResult::kNoError;
    g_pCurrentGlobals = globals;
    g_bGlobalsLocked = true;
    return PluginResult::kNoError;
}

void ReleasePluginGlobals(HostFilterRecord* record, std::intptr_t* data)
{
    // The flag is false when the acquire failed, so a handle that was never locked is not
    // unlocked.
    if (g_bGlobalsLocked && *data != 0)
        UnlockHandle(record, reinterpret_cast<HostHandle>(*data));
    g_bGlobalsLocked = false;
    if (record && record->parameters)
        UnlockHandle(record, record->parameters);
}

CPluginGlobals* CurrentPluginGlobals()
{
    return g_pCurrentGlobals;
}

// If the export fails with -20 and the close after it fails too, the host still sees -20, though
// both calls give false. This relies on AcquirePluginGlobals setting the result to 0; a leftover
// value would hide every failure.
bool StoreResult(std::int16_t code)
{
    if (code == PluginResult::kNoError)
        return true;
    if (g_pCurrentGlobals && g_pCurrentGlobals->result && *g_pCurrentGlobals->result == PluginResult::kNoError)
        *g_pCurrentGlobals->result = code;
    return false;
}

void ResetCallState()
{
    g_pCurrentGlobals = nullptr;
    g_bGlobalsLocked = false;
}

void UseBigDocumentCoordinates()
{
    if (g_pCurrentGlobals && g_pCurrentGlobals->filterRecord && g_pCurrentGlobals->filterRecord->bigDocumentData)
        g_pCurrentGlobals->filterRecord->bigDocumentData->PluginUsing32BitCoordinates = 1;
}

IPluginUserInterface& PluginUserInterface()
{
    static CStandardErrorUserInterface standardError;
    return g_pUserInterface ? *g_pUserInterface : standardError;
}

// Only the pointer is kept, and nothing here deletes it: the object must outlive its use or be
// replaced first.
void SetPluginUserInterface(IPluginUserInterface* ui)
{
    g_pUserInterface = ui;
}

std::string HostVersionWarning()
{
    std::string text = "This plug-in requires a host image editor with the filter interface ^1 or later.";
    // The text must keep its "^1" marker; without it find gives npos and replace throws
    // std::out_of_range.
    text.replace(text.find("^1"), 2, "3.0");
    return text;
}
