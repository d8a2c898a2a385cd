#include "MP_convert.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_interpol.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The arguments of one conversion, handed to its row bodies through
// TaskFuncParams::variables. Each body reads only the fields its driver sets.
struct ConvertArgs
{
    int width = 0;
    int height = 0;
    const unsigned short* src16 = nullptr;
    const float* srcFloat = nullptr;
    unsigned short* dst16 = nullptr;
    unsigned int* dst32 = nullptr;
    unsigned char* dst8 = nullptr;
    FIBITMAP* bitmap = nullptr;
    int64_t pitch = 0;        // bytes between scan lines of the bitmap
    int bytesPerPixel = 0;    // 8-bit bitmaps: 3 or 4
    float exponent = 1.0f;    // gamma of the float conversions
    float minimum = 0.0f;     // float input: sample range mapped onto 0..65535
    float range = 1.0f;
    // Grey16 overlay
    int x0 = 0, x1 = 0, y0 = 0;
    int64_t stride = 0;
    const unsigned int* table = nullptr;
};

const ConvertArgs& argsOf(const TaskFuncParams& p)
{
    return *static_cast<const ConvertArgs*>(p.variables);
}

int64_t pixelIndex(const ConvertArgs& a, int x, int y)
{
    return static_cast<int64_t>(y) * a.width + x;
}

// Scan line of the bitmap that holds picture row y.
template <typename T>
T* scanLineOf(const ConvertArgs& a, int y)
{
    return reinterpret_cast<T*>(FreeImage_GetScanLine(a.bitmap, a.height - 1 - y));
}

// Scan line of picture row y addressed through the caller's pitch.
template <typename T>
const T* pitchedLineOf(const ConvertArgs& a, int y)
{
    return reinterpret_cast<const T*>(FreeImage_GetBits(a.bitmap) + static_cast<int64_t>(a.height - 1 - y) * a.pitch);
}

// Checks a bitmap against the picture it is converted to or from: a bitmap
// of another type or size would make the row loops read or write past it.
int checkBitmap(FIBITMAP* bitmap, FREE_IMAGE_TYPE type, int width, int height)
{
    if (!bitmap)
        return MP_ZEROPOINTER;
    if (FreeImage_GetImageType(bitmap) != type || static_cast<int>(FreeImage_GetWidth(bitmap)) != width ||
        static_cast<int>(FreeImage_GetHeight(bitmap)) != height)
        return MP_BADSIZE;
    if (type == FIT_BITMAP && FreeImage_GetBPP(bitmap) != 24 && FreeImage_GetBPP(bitmap) != 32)
        return MP_BADSIZE;
    return MP_SUCCESS;
}

// The caller's pitch must keep every scan line inside the bitmap.
int checkPitch(FIBITMAP* bitmap, int pitch, int width, int bytesPerPixel)
{
    const int64_t rowBytes = static_cast<int64_t>(width) * bytesPerPixel;
    return pitch >= rowBytes && pitch <= static_cast<int64_t>(FreeImage_GetPitch(bitmap)) ? MP_SUCCESS : MP_BADSIZE;
}

// Float samples back to 16 bits. A NaN (a range of 0 divides 0 by 0) is
// stored as 0 instead of being converted, which would be undefined.
unsigned short toUShort(float t)
{
    if (t > 65535.0f)
        return 65535;
    return t >= 0.0f ? static_cast<unsigned short>(t) : 0;
}

} // namespace

// Row bodies. Each handles the rows y_start <= y < y_end of its operation.

static void MP_task_ConvertRGB48toARGB8888(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int64_t i = pixelIndex(a, 0, p.y_start), end = pixelIndex(a, 0, p.y_end); i < end; ++i) {
        const unsigned short* s = a.src16 + 3 * i;
        a.dst32[i] = 0xFF000000u | static_cast<unsigned>(s[0] >> 8) << 16 | static_cast<unsigned>(s[1] >> 8) << 8 |
                     static_cast<unsigned>(s[2] >> 8);
    }
}

static void MP_task_ConvertRGB48toRGB888(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    // Local pointers: a byte store may alias the arguments, which would make
    // the compiler reload them per byte instead of converting whole vectors.
    const unsigned short* __restrict src = a.src16;
    unsigned char* __restrict dst = a.dst8;
    for (int64_t i = 3 * pixelIndex(a, 0, p.y_start), end = 3 * pixelIndex(a, 0, p.y_end); i < end; ++i)
        dst[i] = static_cast<unsigned char>(src[i] >> 8);
}

static void MP_task_ConvertGrey16toARGB8888(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const unsigned short* s = a.src16 + pixelIndex(a, 0, y);
        unsigned int* d = a.dst32 + (y - a.y0) * a.stride;
        for (int x = a.x0; x < a.x1; ++x)
            d[x - a.x0] = a.table[s[x] >> 8];
    }
}

static void MP_taskown_FreeImage_torgbf_fromf32(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        FIRGBF* line = scanLineOf<FIRGBF>(a, y);
        const float* s = a.srcFloat + 3 * pixelIndex(a, 0, y);
        for (int x = 0; x < a.width; ++x, s += 3)
            line[x] = FIRGBF{std::pow(s[0], a.exponent), std::pow(s[1], a.exponent), std::pow(s[2], a.exponent)};
    }
}

static void MP_taskown_FreeImage_torgbf(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        FIRGBF* line = scanLineOf<FIRGBF>(a, y);
        const unsigned short* s = a.src16 + 3 * pixelIndex(a, 0, y);
        for (int x = 0; x < a.width; ++x, s += 3)
            line[x] = FIRGBF{std::pow(s[0] * MP_INV65535, a.exponent), std::pow(s[1] * MP_INV65535, a.exponent),
                             std::pow(s[2] * MP_INV65535, a.exponent)};
    }
}

static void MP_taskown_FreeImage_frombitmap(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const BYTE* line = scanLineOf<const BYTE>(a, y);
        unsigned short* d = a.dst16 + 3 * pixelIndex(a, 0, y);
        for (int x = 0; x < a.width; ++x, line += a.bytesPerPixel, d += 3) {
            d[0] = static_cast<unsigned short>(line[2] << 8);
            d[1] = static_cast<unsigned short>(line[1] << 8);
            d[2] = static_cast<unsigned short>(line[0] << 8);
        }
    }
}

static void MP_taskown_FreeImage_fromrgb16(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y)
        std::memcpy(a.dst16 + 3 * pixelIndex(a, 0, y), pitchedLineOf<BYTE>(a, y), static_cast<size_t>(a.width) * 6);
}

static void MP_taskown_FreeImage_fromrgbf(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const float* s = pitchedLineOf<float>(a, y);
        unsigned short* d = a.dst16 + 3 * pixelIndex(a, 0, y);
        for (int i = 0; i < 3 * a.width; ++i)
            d[i] = toUShort(std::pow((s[i] - a.minimum) / a.range, a.exponent) * 65535.0f);
    }
}

static void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    const int64_t rowLength = 3 * static_cast<int64_t>(a.width);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* top = a.dst16 + pixelIndex(a, 0, y) * 3;
        std::swap_ranges(top, top + rowLength, a.dst16 + pixelIndex(a, 0, a.height - 1 - y) * 3);
    }
}

static void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams p)
{
    const ConvertArgs& a = argsOf(p);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* row = a.dst16 + pixelIndex(a, 0, y) * 3;
        for (int x = 0; x < a.width / 2; ++x)
            std::swap_ranges(row + 3 * x, row + 3 * x + 3, row + 3 * (a.width - 1 - x));
    }
}

namespace {

bool isEmpty(int width, int height)
{
    return width <= 0 || height <= 0;
}

// Result of startConversion besides the MP_ codes: the picture is empty.
constexpr int kNothingToDo = 1;

// The checks every conversion makes before it writes: its buffers are given,
// the picture is not empty, and a bitmap is of the stated type and size (and,
// when the scan lines are addressed through the caller's pitch, that pitch
// keeps them inside it). Stores the sizes in `a`.
int startConversion(ConvertArgs& a, int width, int height, bool buffersGiven, FIBITMAP* bitmap = nullptr,
                    FREE_IMAGE_TYPE type = FIT_UNKNOWN, int pitch = 0, int pitchedBytesPerPixel = 0)
{
    if (!buffersGiven)
        return MP_ZEROPOINTER;
    if (isEmpty(width, height))
        return kNothingToDo;
    if (type != FIT_UNKNOWN) {
        if (const int check = checkBitmap(bitmap, type, width, height))
            return check;
        if (pitchedBytesPerPixel && checkPitch(bitmap, pitch, width, pitchedBytesPerPixel) != MP_SUCCESS)
            return MP_BADSIZE;
    }
    a.width = width;
    a.height = height;
    a.bitmap = bitmap;
    a.pitch = pitch;
    return MP_SUCCESS;
}

int stoppedEarly(int start)
{
    return start == kNothingToDo ? MP_SUCCESS : start;
}

int runLight(TaskFunc body, ConvertArgs& a)
{
    return MP_RunStripes(body, &a, 0, a.height, MP_LightStripeCount(), MP_STRIPES_FINISH);
}

int runFull(TaskFunc body, ConvertArgs& a)
{
    return MP_RunStripes(body, &a, 0, a.height, MP_StripeCount(), MP_STRIPES_FINISH);
}

// The 256 overlay words of the Grey16 conversion: gamma, alpha and tint
// folded into one lookup per pixel.
void buildGreyTable(unsigned int* table, float gamma, bool alphaFromGrey, int red, int green, int blue)
{
    gamma = std::clamp(gamma, 0.001f, 1e9f);
    // The multipliers scale a byte by n / 256; above 256 a channel would
    // spill into its neighbour.
    red = std::clamp(red, 0, 256);
    green = std::clamp(green, 0, 256);
    blue = std::clamp(blue, 0, 256);
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned e = static_cast<unsigned>(std::pow(static_cast<float>(i) / 255.0f, gamma) * 255.0f);
        const unsigned word = alphaFromGrey ? e * 0x01010101u : e * 0x010101u + 0xFF000000u;
        const unsigned r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, b = word & 0xFF;
        table[i] = (word & 0xFF000000u) | ((r * red) >> 8) << 16 | ((g * green) & 0xFF00u) | ((b * blue) >> 8);
    }
}

// --- Rotation ---

struct RotateArgs
{
    int width, height;
    const unsigned short* src;
    unsigned short* work;
    float angleTerm, twistTerm, inverseZoom, cx, cy;
    const float* sine;
};

template <bool Wrap>
void rotateRows(const RotateArgs& a, int first, int end)
{
    for (int y = first; y < end; ++y) {
        unsigned short* out = a.work + static_cast<int64_t>(y) * a.width * 3;
        for (int x = 0; x < a.width; ++x, out += 3) {
            const float dx = static_cast<float>(x) - a.cx, dy = static_cast<float>(y) - a.cy;
            const float d = std::sqrt(dx * dx + dy * dy) * a.inverseZoom * 0.9995f;
            const int phase = MP_PhaseIndex((a.twistTerm * d + std::atan2(dy, dx) + a.angleTerm) * 10430.378f);
            const float sx = a.cx - a.sine[phase] * d;
            const float sy = a.cy + a.sine[(phase + 0x4000) & 0xFFFF] * d;
            float r = 0.0f, g = 0.0f, b = 0.0f;
            if (Wrap)
                MP_tex2D16intBilinearSeemless(a.width, a.height, a.src, sx, sy, &r, &g, &b);
            else if (sx >= 0.0f && sx < static_cast<float>(a.width) && sy >= 0.0f && sy < static_cast<float>(a.height))
                MP_tex2D16intBilinear(a.width, a.height, a.src, sx, sy, &r, &g, &b);
            out[0] = static_cast<unsigned short>(static_cast<int>(65535.0f * r));
            out[1] = static_cast<unsigned short>(static_cast<int>(65535.0f * g));
            out[2] = static_cast<unsigned short>(static_cast<int>(65535.0f * b));
        }
    }
}

} // namespace

static void MP_Task_RotateBuffer(TaskFuncParams p)
{
    rotateRows<false>(*static_cast<const RotateArgs*>(p.variables), p.y_start, p.y_end);
}

static void MP_Task_RotateBufferSeemless(TaskFuncParams p)
{
    rotateRows<true>(*static_cast<const RotateArgs*>(p.variables), p.y_start, p.y_end);
}

extern "C" {

int MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short* src, unsigned int* dst)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, src && dst))
        return stoppedEarly(start);
    a.src16 = src;
    a.dst32 = dst;
    return runLight(MP_task_ConvertRGB48toARGB8888, a);
}

int MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short* src, unsigned char* dst)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, src && dst))
        return stoppedEarly(start);
    a.src16 = src;
    a.dst8 = dst;
    return runLight(MP_task_ConvertRGB48toRGB888, a);
}

int MP_MT_ConvertGrey16toARGB8888(int srcWidth, int srcHeight, int x0, int y0, int x1, int y1, float gamma,
                                  int dstStride, int dstHeight, const unsigned short* src, unsigned int* dst,
                                  int alphaFromGrey, int red, int green, int blue)
{
    const double start = MP_UI_GetActualTime();
    int result = MP_SUCCESS;
    if (!src || !dst) {
        result = MP_ZEROPOINTER;
    } else if (!isEmpty(srcWidth, srcHeight) && dstStride > 0 && dstHeight > 0) {
        unsigned int table[256];
        buildGreyTable(table, gamma, alphaFromGrey != 0, red, green, blue);
        ConvertArgs a;
        a.width = srcWidth;
        a.src16 = src;
        a.dst32 = dst;
        a.table = table;
        a.stride = dstStride;
        a.x0 = std::clamp(x0, 0, srcWidth);
        a.y0 = std::clamp(y0, 0, srcHeight);
        // The destination holds dstHeight rows of dstStride pixels: the
        // rectangle is cut to it as well as to the source.
        a.x1 = std::min(std::clamp(x1, 0, srcWidth), a.x0 + dstStride);
        const int yEnd = std::min(std::clamp(y1, 0, srcHeight), a.y0 + dstHeight);
        if (a.x1 > a.x0)
            result = MP_RunStripes(MP_task_ConvertGrey16toARGB8888, &a, a.y0, yEnd, MP_LightStripeCount(),
                                   MP_STRIPES_FINISH);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%6.2f ms - MP_MT_ConvertGrey16toARGB8888 \r\n", MP_UI_CalcTimeDifference(start));
    return result;
}

int MP_own_FreeImage_torgbf_fromf32(int width, int height, FIBITMAP* bitmap, const float* src)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, src, bitmap, FIT_RGBF))
        return stoppedEarly(start);
    a.srcFloat = src;
    a.exponent = MP_UI_GetHDRGammaValue();
    return runFull(MP_taskown_FreeImage_torgbf_fromf32, a);
}

int MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, const unsigned short* src)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, src, bitmap, FIT_RGBF))
        return stoppedEarly(start);
    a.src16 = src;
    a.exponent = MP_UI_GetHDRGammaValue();
    return runFull(MP_taskown_FreeImage_torgbf, a);
}

int MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int /*pitch*/, unsigned short* dst)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, dst, bitmap, FIT_BITMAP))
        return stoppedEarly(start);
    a.dst16 = dst;
    a.bytesPerPixel = static_cast<int>(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
    return runFull(MP_taskown_FreeImage_frombitmap, a);
}

int MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* dst)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, dst, bitmap, FIT_RGB16, pitch, 6))
        return stoppedEarly(start);
    a.dst16 = dst;
    return runLight(MP_taskown_FreeImage_fromrgb16, a);
}

int MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* dst)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, dst, bitmap, FIT_RGBF, pitch, 12))
        return stoppedEarly(start);
    // The range pass writes into the bitmap; a run cancelled before it starts
    // leaves the bitmap alone as well.
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;

    float minimum = 1e8f, maximum = 0.0f;
    BYTE* bits = FreeImage_GetBits(bitmap);
    for (int row = 0; row < height; ++row) {
        float* s = reinterpret_cast<float*>(bits + static_cast<int64_t>(row) * pitch);
        for (int i = 0; i < 3 * width; ++i) {
            if (s[i] < 0.0f)
                s[i] = 0.0f;
            minimum = std::min(minimum, s[i]);
            maximum = std::max(maximum, s[i]);
        }
    }
    if (maximum <= minimum)
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // Wide ranges are compressed by a larger exponent so that their bright
    // end does not swallow the picture.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);

    a.dst16 = dst;
    a.minimum = minimum;
    a.range = range;
    a.exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    return runFull(MP_taskown_FreeImage_fromrgbf, a);
}

int MP_UI_RotateBuffer(int width, int height, const unsigned short* src, unsigned short* dst, int wrap, float angle,
                       float twist, float zoom, float centreX, float centreY)
{
    if (!src || !dst)
        return MP_ZEROPOINTER;
    if (isEmpty(width, height))
        return MP_SUCCESS;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 6;
    // The stripes write into a work buffer that is copied at the end: source
    // and destination may be one buffer, and a cancelled run changes nothing.
    // Through the engine's allocation hook, so that callers can prove what a
    // failed turn leaves behind.
    unsigned short* work = static_cast<unsigned short*>(MP_malloc(bytes));
    if (!work)
        return MP_OUTOFMEMORY;

    const float pi = 3.1415927f;
    RotateArgs a{width,
                 height,
                 src,
                 work,
                 (angle - 0.75f) * 2.0f * pi,
                 ((1.0f - twist) - 0.5f) * 0.01f,
                 1.0f / (1.0f + zoom),
                 static_cast<float>(width) * centreX,
                 static_cast<float>(height) * centreY,
                 MP_SineTable()};
    const int bands = std::max(1, height / (MP_LightStripeCount() * 64));
    const int result =
        MP_RunBandedStripes(wrap ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer, &a, height, bands,
                            MP_StripeCount());
    if (result == MP_SUCCESS)
        std::memcpy(dst, work, bytes);
    std::free(work);
    return result;
}

int MP_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, buffer))
        return stoppedEarly(start);
    a.dst16 = buffer;
    return MP_RunStripes(MP_MT_task_FlipImageBuffer_ushort3, &a, 0, height / 2, MP_LightStripeCount(),
                         MP_STRIPES_UNDO);
}

int MP_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height)
{
    ConvertArgs a;
    if (const int start = startConversion(a, width, height, buffer))
        return stoppedEarly(start);
    a.dst16 = buffer;
    return MP_RunStripes(MP_MT_task_MirrorImageBuffer_ushort3, &a, 0, height, MP_LightStripeCount(),
                         MP_STRIPES_UNDO);
}

} // extern "C"

const float* MP_SineTable(void)
{
    static const float* table = [] {
        static float t[65536];
        for (int i = 0; i < 65536; ++i)
            t[i] = std::sin(static_cast<float>(i) * 1.5259022e-05f * 2.0f * 3.1415927f);
        return t;
    }();
    return table;
}

int MP_PhaseIndex(float v)
{
    // A zoom term of 0 makes distances infinite; such a phase is not a
    // number and counts as 0 (the pixel lands far outside).
    if (!(std::fabs(v) < 2.0e9f))
        return 0;
    return static_cast<int>(v) & 0xFFFF;
}
