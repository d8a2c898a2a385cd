/*
 * Takes each call of the host, routes it by selector to a handler and turns the outcome into one
 * result code. PluginDispatch acquires the globals kept in *data, runs the handler and releases
 * them again; the about call skips this because its record is of another type. Handlers reach the
 * globals through CurrentPluginGlobals and report failures through StoreResult, while a thrown
 * EError lands in the catch block, which cleans up after a start. The whole exchange happens
 * within the start call: export, hand-over, run of the application, import.
 */
#include "plugindispatch.h"

#include "convertbuffer.h"
#include "handover.h"
#include "pluginglobals.h"

#include <unistd.h>

namespace {

// The exchange files hold the user's picture twice: they go once the host
// has its result, or once a start has failed.
void RemoveExchangeFiles(const CPluginGlobals& globals)
{
    // An empty path marks a file that was never prepared. The result of unlink is ignored, since a
    // prepared path need not have a file behind it.
    for (const char* path : {globals.exportPath, globals.processedPath, globals.lifPath})
        if (path[0])
            ::unlink(path);
}

} // namespace

void PluginDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result)
{
    if (!record || !data || !result)
        return;
    auto* filterRecord = static_cast<HostFilterRecord*>(record);
    try {
        ResetCallState();
        if (selector == kSelectorAbout) {
            *result = HandleAboutSelector(static_cast<HostAboutRecord*>(record));
        } else {
            *result = AcquirePluginGlobals(filterRecord, data, result);
            if (*result == 0) {
                switch (selector) {
                case kSelectorPrepare: HandlePrepareSelector(); break;
                case kSelectorStart: HandleStartSelector(); break;
                case kSelectorContinue:
                case kSelectorFinish: HandleFinishSelector(); break;
                default: break; // parameters and unknown selectors: nothing to do
                }
            }
        }
    } catch (EError error) {
        // Null when the error came before the globals were current or from the about call; then
        // only the code is stored.
        if (CPluginGlobals* globals = CurrentPluginGlobals()) {
            // Nothing of a failed start stays open; the export image is not
            // committed.
            try {
                // A close may itself throw; the inner catch keeps that from skipping the clean-up
                // that follows.
                globals->CloseProcessedFile();
                globals->CloseExportFile(false);
            } catch (EError) {
            }
            globals->DeleteConvertBuffer();
            RemoveExchangeFiles(*globals);
            ClearHostRects();
        }
        *result = error;
    }
    // The release has to come before ResetCallState, which clears the flag that
    // ReleasePluginGlobals checks before it unlocks the globals.
    if (selector != kSelectorAbout)
        ReleasePluginGlobals(filterRecord, data);
    ResetCallState();
}

std::string AboutText()
{
    return "ColorLumetra Plugin (64-Bit) v1.11\n\n\n"
           "A filter plug-in module for host image editors.\n\n"
           "\xC2\xA9 Kestrow. All rights reserved.\n";
}

std::int16_t HandleAboutSelector(HostAboutRecord* record)
{
    if (!record || !record->platformData)
        return PluginResult::kParamError;
    PluginUserInterface().ShowAbout(record->platformData->hostWindow, AboutText());
    return PluginResult::kNoError;
}

std::int16_t CheckImageMode()
{
    CPluginGlobals* globals = CurrentPluginGlobals();
    if (!globals)
        throw EErrorInternal;
    globals->CheckPluginGlobals();
    return GetImageFormatType(globals->filterRecord) == kFormatNone ? PluginResult::kBadImageMode
                                                                   : PluginResult::kNoError;
}

void HandlePrepareSelector()
{
    if (StoreResult(CheckImageMode())) {
        UseBigDocumentCoordinates();
        // The record can be used unchecked here: CheckImageMode has already thrown if the globals
        // or their record were missing.
        CurrentPluginGlobals()->filterRecord->bufferSpace = 0;
    }
}

void HandleStartSelector()
{
    CPluginGlobals* globals = CurrentPluginGlobals();
    if (!globals)
        throw EErrorInternal;
    if (StoreResult(globals->PrepareExportPath()) && StoreResult(globals->PrepareProcessedPath())
        && StoreResult(globals->OpenExportFile())) {
        // A failure from here on does not leave early: the export file is open and must still be
        // closed, with a false commit so that it never takes its name.
        const bool exported = StoreResult(globals->WriteExportFile());
        const bool handedOver = exported && StoreResult(globals->WriteLifFile());
        // The export image takes its name only when it and the hand-over
        // file are complete.
        const bool closed = StoreResult(globals->CloseExportFile(exported && handedOver));
        if (closed && exported && handedOver) {
            CApplicationStarter starter(globals->lifPath);
            if (StoreResult(starter.Run(true))) {
                if (globals->OpenProcessedFile() == PluginResult::kNoError) {
                    StoreResult(globals->ImportProcessedImage());
                    // Runs even when the import failed. StoreResult keeps the import's code then,
                    // whatever the close reports.
                    StoreResult(globals->CloseProcessedFile());
                } else {
                    // The application ended without a result: the user
                    // left it without handing the picture back. The host
                    // is told so, and records no filter step that did
                    // nothing.
                    StoreResult(PluginResult::kUserCanceled);
                }
            }
        }
        RemoveExchangeFiles(*globals);
    }
    StoreResult(ClearHostRects());
}

// Empties the 16-bit rectangles and, where the host supplies them, their 32-bit counterparts, so
// the two sets agree. It reports by code instead of throwing, which lets PluginDispatch call it
// inside its catch block.
std::int16_t ClearHostRects()
{
    CPluginGlobals* globals = CurrentPluginGlobals();
    if (!globals || !globals->filterRecord)
        return PluginResult::kParamError;
    HostFilterRecord* record = globals->filterRecord;
    record->inRect = record->outRect = record->maskRect = HostRect16();
    if (record->bigDocumentData) {
        record->bigDocumentData->inRect32 = record->bigDocumentData->outRect32 = HostRect32();
        record->bigDocumentData->maskRect32 = HostRect32();
    }
    return PluginResult::kNoError;
}

void HandleFinishSelector()
{
    StoreResult(ClearHostRects());
}
