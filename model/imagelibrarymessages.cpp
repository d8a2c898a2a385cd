#include "imagelibrarymessages.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace ImageLibraryMessages {

namespace {

thread_local QByteArrayList t_messages;

// Logged lines of several loader threads must not interleave.
std::mutex g_logMutex;

void handle(FREE_IMAGE_FORMAT format, const QByteArray& message)
{
    if (IsNoise(message))
        return;
    t_messages.append(message);
    const std::lock_guard<std::mutex> lock(g_logMutex);
    // The block the program has always printed for the library; through the
    // C output functions, so it follows standard output wherever it goes.
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN)
        std::printf("%s Format\n", FreeImage_GetFormatFromFIF(format));
    std::printf("%s\n ***\n", message.constData());
    std::fflush(stdout);
}

void freeImageMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    handle(format, QByteArray(message ? message : ""));
}

QByteArray tiffText(const char* module, const char* format, va_list arguments)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format ? format : "", arguments);
    return module && *module ? QByteArray(module) + ": " + text : QByteArray(text);
}

void tiffError(const char* module, const char* format, va_list arguments)
{
    handle(FIF_TIFF, tiffText(module, format, arguments));
}

void tiffWarning(const char* module, const char* format, va_list arguments)
{
    handle(FIF_TIFF, "Warning: " + tiffText(module, format, arguments));
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(freeImageMessage);
        TIFFSetErrorHandler(tiffError);
        TIFFSetWarningHandler(tiffWarning);
    });
}

void BeginLoad()
{
    Install();
    t_messages.clear();
}

const QByteArrayList& LoadMessages()
{
    return t_messages;
}

bool IsNoise(const QByteArray& message)
{
    // EXIF and maker tags that the TIFF library has no definition for; the
    // image library reads them through its own tables all the same.
    return (message.contains("TIFFFieldWithTag") && message.contains("unknown tag")) ||
           (message.contains("Unknown field with tag") && message.contains("ignored"));
}

bool IsReadError(const QByteArray& message)
{
    static const char* const kMarkers[] = {
        // JPEG: missing rows are filled with grey and only warned about.
        "Premature end of JPEG file",
        "Corrupt JPEG data",
        // TIFF: strips or tiles cut short leave streaks of nothing.
        "Read error",
        "Image may be incomplete",
        "Can not read TIFF directory",
        "Failed to read directory",
        // PNG and the rest: data that ends before the picture does.
        "Not enough image data",
        "incomplete",
        "truncated",
        "CRC error",
    };
    for (const char* marker : kMarkers)
        if (message.contains(marker))
            return true;
    return false;
}

} // namespace ImageLibraryMessages
