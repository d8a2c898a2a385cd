/*
 * Moves pictures between files and plain 16-bit arrays whose rows run from the top, and generates
 * a test picture without a file. Loading goes through the program's own picture access and
 * conversion, while saving copies the rows into a FreeImage bitmap and writes a TIFF. The load and
 * save functions return false with a text in error, and the bitmap holder frees the FreeImage
 * memory on every return path.
 */
#include "bench_image.h"
#include "bench_kernel.h"

#include "exposure.h"
#include "imagefileaccess.h"
#include "modelsettings.h"

#include <FreeImage.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <unistd.h>

namespace Bench {

namespace {

// Sole owner of a FreeImage bitmap. It accepts null, so callers test p after construction, and
// copying is deleted because two holders would unload the same bitmap twice.
struct SBitmap
{
    FIBITMAP* p = nullptr;
    explicit SBitmap(FIBITMAP* b) : p(b) {}
    ~SBitmap()
    {
        if (p)
            FreeImage_Unload(p);
    }
    SBitmap(const SBitmap&) = delete;
    SBitmap& operator=(const SBitmap&) = delete;
};

} // namespace

bool LoadRGB48(const std::string& path, SImage& out, std::string& error)
{
    // As the program opens a picture: every format it reads (HDR files too,
    // brought to 16 bits the same way), turned by the camera's orientation,
    // and refused for the same reasons with the same header check.
    const QString file = QString::fromLocal8Bit(path.c_str());
    // The model's printouts and the image libraries' messages go with the
    // tool's own messages, keeping its result line alone on stdout.
    const CStdoutRedirect toStderr(STDERR_FILENO);
    CImageFileAccess::ELoadProblem problem = CImageFileAccess::ELoadProblem::None;
    // Being declared after toStderr, the bitmap is destroyed first, so anything printed while
    // unloading still goes to stderr.
    SBitmap loaded(CImageFileAccess::LoadPicture(file, nullptr, ModelSettings().m_Raw, &problem));
    if (!loaded.p) {
        error = "cannot read " + path + ": " + LoadProblemText(problem);
        return false;
    }
    out.width = FreeImage_GetWidth(loaded.p);
    out.height = FreeImage_GetHeight(loaded.p);
    // The cast comes before the multiplications, so the product is formed in size_t rather than in
    // 32-bit unsigned. From here on out is already changed, even if the conversion below fails.
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 3);
    if (!CExposure::own_FreeImage_ConvertToRGB16(loaded.p, out.pixels.data(), false, false)) {
        error = "cannot convert " + path + " to 16-bit RGB";
        return false;
    }
    return true;
}

// None shares the closing text with NotAPicture, so a load that failed without setting a problem
// still gets a message, as does a value outside the listed cases.
std::string LoadProblemText(CImageFileAccess::ELoadProblem problem)
{
    switch (problem) {
    case CImageFileAccess::ELoadProblem::NotAFile:
        return "the file does not exist or is not a file";
    case CImageFileAccess::ELoadProblem::Folder:
        return "this is a folder, not a picture";
    case CImageFileAccess::ELoadProblem::Unreadable:
        return "the file cannot be read (no permission)";
    case CImageFileAccess::ELoadProblem::TooLarge:
        return "the picture is larger than the program works on (at most " +
               std::to_string(static_cast<int>(CImageFileAccess::kMaximumMegapixels)) + " megapixels)";
    case CImageFileAccess::ELoadProblem::Damaged:
        return "the file is damaged";
    case CImageFileAccess::ELoadProblem::TooSmall:
        return "the picture's resolution is too low";
    case CImageFileAccess::ELoadProblem::None:
    case CImageFileAccess::ELoadProblem::NotAPicture:
        break;
    }
    return "not a picture in a format the program reads";
}

// The caller must pass at least width * height * 3 values; the size of rgb is not checked.
bool SaveRGB48Tiff(const std::string& path, unsigned width, unsigned height, const std::vector<unsigned short>& rgb,
                   std::string& error)
{
    SBitmap bitmap(FreeImage_AllocateT(FIT_RGB16, static_cast<int>(width), static_cast<int>(height)));
    if (!bitmap.p) {
        error = "out of memory for the output bitmap";
        return false;
    }
    for (unsigned y = 0; y < height; ++y) {
        // FreeImage stores the bottom row as scanline 0, so the rows are flipped: with height 4,
        // row 0 goes to scanline 3 and row 3 to scanline 0.
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap.p, height - 1 - y));
        const unsigned short* row = rgb.data() + static_cast<size_t>(y) * width * 3;
        for (unsigned x = 0; x < width; ++x) {
            line[x].red = row[3 * x];
            line[x].green = row[3 * x + 1];
            line[x].blue = row[3 * x + 2];
        }
    }
    if (!FreeImage_Save(FIF_TIFF, bitmap.p, path.c_str(), TIFF_DEFAULT)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Takes one value per pixel, at least width * height of them, with the same row flip as the RGB
// version.
bool SaveGrey16Tiff(const std::string& path, unsigned width, unsigned height, const std::vector<unsigned short>& grey,
                    std::string& error)
{
    SBitmap bitmap(FreeImage_AllocateT(FIT_UINT16, static_cast<int>(width), static_cast<int>(height)));
    if (!bitmap.p) {
        error = "out of memory for the output bitmap";
        return false;
    }
    for (unsigned y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<unsigned short*>(FreeImage_GetScanLine(bitmap.p, height - 1 - y));
        // Rows are copied one at a time because FreeImage pads scanlines to 4 bytes: a row of 3
        // grey pixels has 6 bytes but takes up 8.
        std::copy_n(grey.data() + static_cast<size_t>(y) * width, width, line);
    }
    if (!FreeImage_Save(FIF_TIFF, bitmap.p, path.c_str(), TIFF_DEFAULT)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The seed is fixed, so equal sizes give equal pictures. A zero width or height gives an empty
// pixel array.
SImage MakeTestPicture(unsigned width, unsigned height)
{
    SImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height * 3);
    unsigned seed = 12345;
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // Unsigned overflow wraps by definition, which this generator relies on. It advances
            // once per pixel in row order, so the noise at a given position changes with the
            // width.
            seed = seed * 1103515245u + 12345u;
            const float fx = static_cast<float>(x) / width;
            const float fy = static_cast<float>(y) / height;
            // Bits 16 to 27 are used because the low bits of such a generator repeat quickly. The
            // result runs from -0.5 to 0.5 and is shared by the three channels of the pixel.
            const float noise = static_cast<float>((seed >> 16) & 0x0FFF) / 4095.0f - 0.5f;
            const float base[3] = {0.5f + 0.4f * std::sin(6.0f * fx + 2.0f * fy), 0.3f + 0.6f * fy * fx,
                                   0.5f + 0.3f * std::cos(9.0f * fy)};
            unsigned short* p = image.pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                // The base values stay within 0.1 to 0.9 and the noise shifts them by at most
                // 0.04, so the clamp only matters if these constants change; it keeps the cast
                // below in range.
                const float v = std::fmin(1.0f, std::fmax(0.0f, base[c] + 0.08f * noise));
                // The cast cuts off the fraction: 0.5 gives 32767.5 and is stored as 32767.
                p[c] = static_cast<unsigned short>(v * 65535.0f);
            }
        }
    }
    return image;
}

} // namespace Bench
