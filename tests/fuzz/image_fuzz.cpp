// A picture file as the program opens it for a series: format detection by
// content and by name, the header's size check, decoding through the image
// library, the EXIF orientation, and the 16-bit copy the series works on.
#include "fuzz_input.h"
#include "imagefileaccess.h"
#include "modelsettings.h"

#include <FreeImage.h>
#include <QString>

#include <vector>

namespace {
// The names users' files carry; the first byte of the input picks one, so
// both detection by content and by name are reached.
constexpr const char* kNames[] = {"picture.jpg", "picture.tif", "picture.png", "picture.pfm",
                                  "picture.ppm", "picture.exr", "picture.hdr", "picture.cr2"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char* name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
    const QString path = QString::fromStdString(FuzzInput::WriteFile(data + 1, size - 1, name));
    SRawLoadingOptions options;
    options.m_bOrientation = true;
    // Pictures past a few megapixels only make the run slow; the size check
    // itself is still reached for every header.
    int width = 0, height = 0, format = CImageFileAccess::kFormatUnknown;
    if (CImageFileAccess::CheckImageFile(path, &format, &width, &height) != CImageFileAccess::ELoadProblem::None
        || static_cast<double>(width) * height > 4e6)
        return 0;
    CImageFileAccess::ELoadProblem problem = CImageFileAccess::ELoadProblem::None;
    float luminance = 0.0f;
    FIBITMAP* bitmap = CImageFileAccess::LoadPicture(path, &luminance, options, &problem);
    if (!bitmap)
        return 0;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
    if (w > 0 && h > 0 && static_cast<double>(w) * h <= 4e6) {
        std::vector<unsigned short> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
        int fileWidth = 0, fileHeight = 0;
        (void)CImageFileAccess::LoadImageToRGB48Buffer(path, w, h, rgb.data(), &fileWidth, &fileHeight, false);
    }
    return 0;
}
