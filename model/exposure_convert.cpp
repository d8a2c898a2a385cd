// Loaded bitmaps into exposures: the one conversion of the image library's
// bitmaps into RGB48, and the development steps of the RAW loading options.
#include "exposure.h"

#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_calc.h"
#include "MP_colorspaces.h"
#include "MP_convert.h"
#include "MP_lumstat.h"
#include "MP_calc_optimize.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
// Converts a loaded bitmap to top-down RGB48 and develops it into a finished exposure.
// ConvertToExposure allocates the buffers, has own_FreeImage_ConvertToRGB16 choose a path by pixel
// type, corrects the exposure and then runs the noise, white balance and colour steps that the RAW
// options switch on. Cheap steps are gathered as bits and parameters in one record, so that a
// single kernel pass applies them; the preview is scaled from the result at the end. Engine
// globals such as the luminance weights and the panorama mode are shared by these steps, so their
// order matters. The batch class runs a shorter version without the kernel steps.
unsigned short toUShort(float t)
{
    if (t > 65535.0f)
        return 65535;
    // A NaN fails both comparisons and becomes 0; the limits also keep the cast within the range
    // where it is defined. Fractions are cut off, so 99.9 gives 99.
    return t >= 0.0f ? static_cast<unsigned short>(t) : 0;
}

// Destination row of bitmap scan line i: the library stores rows bottom-up.
unsigned short* destinationRow(unsigned short* dst, int width, int height, int scanLine)
{
    return dst + static_cast<size_t>(height - 1 - scanLine) * static_cast<size_t>(width) * 3;
}

// Rows are fetched one by one because the library pads scan lines to 4-byte boundaries; T has to
// match the bitmap's sample type.
template <typename T>
T* scanLine(FIBITMAP* bitmap, int y)
{
    return reinterpret_cast<T*>(FreeImage_GetScanLine(bitmap, y));
}

// Files may hold NaN or infinite samples (EXR, PFM); they would make the
// sample range below meaningless. Not-a-number and minus infinity become 0,
// plus infinity the largest finite sample. Only the colour channels.
void sanitizeFloatSamples(FIBITMAP* bitmap, int channels, int colourChannels)
{
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    // Starting at 0 means that infinities become 0 when the picture has no positive finite sample.
    float largest = 0.0f;
    bool anyInfinite = false, anyOther = false;
    for (int y = 0; y < height; ++y) {
        const float* s = scanLine<float>(bitmap, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < colourChannels; ++c) {
                const float v = s[x * channels + c];
                if (std::isfinite(v))
                    largest = std::max(largest, v);
                else if (v > 0.0f)
                    anyInfinite = true;
                else
                    anyOther = true;
            }
    }
    // The replacement needs the largest sample of the whole picture, hence a second pass, which a
    // bitmap of finite samples skips.
    if (!anyInfinite && !anyOther)
        return;
    for (int y = 0; y < height; ++y) {
        float* s = scanLine<float>(bitmap, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < colourChannels; ++c) {
                float& v = s[x * channels + c];
                if (!std::isfinite(v))
                    v = v > 0.0f ? largest : 0.0f;
            }
    }
}

// The normalised float mapping: negative samples become 0 in the bitmap,
// the sample range is stretched onto 0..65535 with the HDR gamma, softened
// for ranges above 1.
void convertFloatNormalised(FIBITMAP* bitmap, unsigned short* dst, int channels, int colourChannels)
{
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    float minimum = 100000000.0f, maximum = 0.0f;
    for (int y = 0; y < height; ++y) {
        float* s = scanLine<float>(bitmap, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < colourChannels; ++c) {
                float& v = s[x * channels + c];
                if (v < 0.0f)
                    v = 0.0f;
                minimum = std::min(minimum, v);
                maximum = std::max(maximum, v);
            }
    }
    // A picture of one single value would otherwise divide by a range of 0; with the small offset
    // its samples map to 0 and it comes out black.
    if (maximum <= minimum)
        maximum = minimum + 0.001f;
    const float range = maximum - minimum;
    // The addition starts at 0 for a range of 1 and grows slowly: a range of 100 gives ln(ln 100 +
    // 1) = ln 5.61, about 1.72. The larger divisor lowers the exponent, which lifts the dark parts
    // of a wide range.
    const float add = range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
    std::printf("Min: %f | Max: %f -> add: %f\r\n", minimum, maximum, add);
    const float exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    for (int y = 0; y < height; ++y) {
        const float* s = scanLine<float>(bitmap, y);
        unsigned short* d = destinationRow(dst, width, height, y);
        for (int x = 0; x < width; ++x) {
            if (colourChannels == 1) {
                const unsigned short v = toUShort(std::pow((s[x] - minimum) / range, exponent) * 65535.0f);
                d[3 * x] = d[3 * x + 1] = d[3 * x + 2] = v;
            } else {
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = toUShort(std::pow((s[x * channels + c] - minimum) / range, exponent) * 65535.0f);
            }
        }
    }
}

void convertFloatGamma(FIBITMAP* bitmap, unsigned short* dst)
{
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    const float exponent = 1.0f / MP_UI_GetHDRGammaValue();
    for (int y = 0; y < height; ++y) {
        const float* s = scanLine<float>(bitmap, y);
        unsigned short* d = destinationRow(dst, width, height, y);
        for (int i = 0; i < 3 * width; ++i)
            d[i] = toUShort(std::pow(s[i], exponent) * 65535.0f);
    }
}

void convertStandardBitmap(FIBITMAP* bitmap, unsigned short* dst)
{
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    // FreeImage_GetLine excludes the row padding, so this is exactly 3 or 4. An alpha byte is
    // stepped over and not used.
    const int bytesPerPixel = static_cast<int>(FreeImage_GetLine(bitmap)) / width;
    for (int y = 0; y < height; ++y) {
        const BYTE* s = scanLine<BYTE>(bitmap, y);
        unsigned short* d = destinationRow(dst, width, height, y);
        for (int x = 0; x < width; ++x, s += bytesPerPixel, d += 3) {
            // The FI_RGBA constants hide the platform's byte order within a pixel. The shift puts
            // the 8 bits into the high byte, so 128 becomes 32768 and full white 65280, not 65535.
            d[0] = static_cast<unsigned short>(s[FI_RGBA_RED] << 8);
            d[1] = static_cast<unsigned short>(s[FI_RGBA_GREEN] << 8);
            d[2] = static_cast<unsigned short>(s[FI_RGBA_BLUE] << 8);
        }
    }
}

// Samples of `channels` 16-bit values per pixel; the first three (or the one
// grey value) go to R, G, B.
void convertUShort(FIBITMAP* bitmap, unsigned short* dst, int channels)
{
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    for (int y = 0; y < height; ++y) {
        const unsigned short* s = scanLine<unsigned short>(bitmap, y);
        unsigned short* d = destinationRow(dst, width, height, y);
        for (int x = 0; x < width; ++x, s += channels, d += 3) {
            d[0] = s[0];
            d[1] = s[channels == 1 ? 0 : 1];
            d[2] = s[channels == 1 ? 0 : 2];
        }
    }
}

// A bitmap the direct paths read: 24/32-bit RGB(A) standard bitmaps and the
// 16-bit and float types. Everything else (palette, grey, 16-bit 555/565,
// CMYK, signed or 32-bit integers, doubles, complex) goes through the
// library's own conversion to a 24-bit copy first.
FIBITMAP* convertibleCopy(FIBITMAP* bitmap)
{
    // The caller owns the returned bitmap and has to unload it; null means that the type is not
    // handled or the library failed.
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
        return FreeImage_ConvertTo24Bits(bitmap);
    case FIT_INT16:
    case FIT_UINT32:
    case FIT_INT32:
    case FIT_DOUBLE:
    case FIT_COMPLEX: {
        // TRUE asks for linear scaling of the sample range onto 0..255, so large integers or
        // doubles are not simply cut off at 255.
        FIBITMAP* standard = FreeImage_ConvertToStandardType(bitmap, TRUE);
        if (!standard)
            return nullptr;
        FIBITMAP* copy = FreeImage_ConvertTo24Bits(standard);
        // The intermediate bitmap goes whether or not the second step worked; `copy` may be null
        // here.
        FreeImage_Unload(standard);
        return copy;
    }
    default:
        return nullptr;
    }
}

// The colour type is tested besides the depth because a 32-bit bitmap can also be CMYK, which
// needs the library's conversion.
bool isDirectBitmap(FIBITMAP* bitmap)
{
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
    return (bpp == 24 || bpp == 32) && (colour == FIC_RGB || colour == FIC_RGBALPHA);
}
} // namespace

bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool threaded,
                                             bool updateEngine)
{
    if (!bitmap || !destination || !FreeImage_HasPixels(bitmap))
        return false;
    FIBITMAP* copy = nullptr;
    FIBITMAP* source = bitmap;
    FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const bool direct = (type == FIT_BITMAP && isDirectBitmap(bitmap)) || type == FIT_UINT16 || type == FIT_RGB16
                        || type == FIT_RGBA16 || type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF;
    if (!direct) {
        copy = convertibleCopy(bitmap);
        if (!copy)
            return false;
        source = copy;
        // The copy is an ordinary 24-bit bitmap from here on, so a picture of doubles is not
        // counted as HDR below.
        type = FIT_BITMAP;
    }
    const int width = static_cast<int>(FreeImage_GetWidth(source));
    const int height = static_cast<int>(FreeImage_GetHeight(source));
    const int pitch = static_cast<int>(FreeImage_GetPitch(source));
    const bool isFloat = type == FIT_FLOAT || type == FIT_RGBF || type == FIT_RGBAF;
    if (updateEngine)
        MP_UI_SetLoadedIsHDRMode(isFloat ? 1 : 0);

    switch (type) {
    case FIT_BITMAP:
        // The engine's threaded converter is tried first; when it fails, the plain loop writes the
        // whole destination again. The FIT_RGB16 case works the same way.
        if (!threaded || MP_own_FreeImage_frombitmap(width, height, source, pitch, destination) != MP_SUCCESS)
            convertStandardBitmap(source, destination);
        break;
    case FIT_UINT16:
        convertUShort(source, destination, 1);
        break;
    case FIT_RGB16:
        if (!threaded || MP_own_FreeImage_fromrgb16(width, height, source, pitch, destination) != MP_SUCCESS)
            convertUShort(source, destination, 3);
        break;
    case FIT_RGBA16:
        convertUShort(source, destination, 4);
        break;
    case FIT_FLOAT:
        // Float bitmaps are read without a copy, so this cleaning, like the clamping of negative
        // samples in convertFloatNormalised, changes the caller's own bitmap.
        sanitizeFloatSamples(source, 1, 1);
        convertFloatNormalised(source, destination, 1, 1);
        break;
    case FIT_RGBF:
        sanitizeFloatSamples(source, 3, 3);
        // `threaded` also selects the mapping here: without it the samples keep their absolute
        // scale and clip above 1, while the fallback after a failed engine call stretches the
        // range.
        if (!threaded)
            convertFloatGamma(source, destination);
        else if (MP_own_FreeImage_fromrgbf(width, height, source, pitch, destination) != MP_SUCCESS)
            convertFloatNormalised(source, destination, 3, 3);
        break;
    case FIT_RGBAF:
        // Four values per pixel but three colours: the alpha value must not influence the largest
        // sample or the range.
        sanitizeFloatSamples(source, 4, 3);
        convertFloatNormalised(source, destination, 4, 3);
        break;
    default:
        break;
    }
    if (copy)
        FreeImage_Unload(copy);

    // This has to follow the conversion, because the automatic weights are measured from the
    // finished RGB48 pixels.
    if (updateEngine) {
        if (ModelSettings().m_bLuminanceAuto)
            MP_UI_SetLuminanceRGBFromBuffer(destination, width, height, threaded ? 1 : 0);
        else
            ModelSettings().SetLuminanceRGBBySliderValues();
    }
    return true;
}

// The bitmap is released on every way out: here when the first allocation fails, otherwise inside
// ConvertToExposure. That call frees the picture buffers and allocates them anew, while the manual
// maps made here survive. The average luminance is measured last and so describes the developed
// picture.
bool CExposure::Prepare(FIBITMAP* bitmap, float luminance)
{
    const double start = MP_UI_GetActualTime();
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, luminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_UI_CalcTimeDifference(start));
    return true;
}

namespace
{
// Six points as x, y pairs with y = 1 throughout; the block needs room for 12 floats.
void fillFlatCurve(float* block)
{
    const float points[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(block, points, sizeof(points));
}

// Zeroing first gives a defined value to each parameter that a step does not set. The preview
// scaling factor is 1 because the records made here are run on the full-size buffer.
void prepareDevelopmentRecord(MP_Params& params)
{
    std::memset(&params, 0, sizeof(params));
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
}

// The white-balance temperature scale runs the other way round in the
// engine: mirrored around 6,484.7 K, so 1,000 K becomes 16,500 K.
float mirroredTemperature(float kelvin)
{
    // The pivot is the position of 6,484.7 K on a 0..1 scale from 1,000 K to 16,500 K. The two
    // sides differ in length (0.354 and 0.646), so each is stretched onto the other. 5,000 K lies
    // at 0.258, is mirrored to 0.529 and becomes about 9,196 K. The input is not limited to the
    // range.
    const float pivot = 0.35385185f;
    const float l = (kelvin - 1000.0f) / 15500.0f;
    const float mirrored = l < pivot ? (pivot - l) / pivot * 0.64614815f + pivot
                                     : (l - pivot) / 0.64614815f * (-pivot) + pivot;
    return mirrored * 15500.0f + 1000.0f;
}

// Single bits, so that steps can be combined and a test for equality tells whether one step stands
// alone.
enum EPrePassStep { eDarkAreas = 1, eWhiteBalance = 2, eDenoise = 4, eColorSpace = 8 };
} // namespace

// The high and ultra noise reduction runs before the combined pre-pass: its
// strength follows the picture's own noise level, so a clean picture is left
// nearly as it is whatever the slider says.
bool CExposure::DeNoiseHighQuality(const SRawLoadingOptions& raw)
{
    const float sigma = MP_UI_CalcOptimizeDeNoiseValue(m_iWidth, m_iHeight, m_pBuffer, 2);
    const float s = std::pow(sigma, 0.75f);
    const float v = raw.m_fDenoiseSlider;
    // The small exponent makes the slider weak against the measured noise: at 0.5 it still gives a
    // factor of 0.93. With a sigma of 0.1, s is 0.178 and the strength 0.166.
    float strength = std::clamp(std::pow(v, 0.1f) * s, 0.0f, 1.0f);
    if (raw.m_bDenoiseDark) {
        const float a = MP_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_iWidth),
                                                  static_cast<float>(m_iHeight));
        // The exponent runs from 0.12 for an average luminance of 1 down to 0.08 for 0. With a
        // slider of 0.5 that means a factor of 0.92 for a bright picture and 0.95 for a dark one.
        strength = std::clamp(std::pow(v, 0.12f - 0.04f * (1.0f - a)) * s, 0.0f, 1.0f);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", sigma, strength);
    // A strength that is not a number passes std::clamp unchanged and would
    // reach every pixel.
    if (!std::isfinite(strength))
        return false;

    MP_Params params;
    prepareDevelopmentRecord(params);
    params.p[0][0] = strength;
    params.p[1][0] = raw.m_iDenoiseQuality == 2 ? 0.445f : 0.112f;
    fillFlatCurve(params.p[2]);
    params.p[3][0] = 0.0f;
    params.p[3][1] = 100.0f;
    return RunKernelInPlace("MP_calcPixelDeNoiseLumHD", m_pBuffer, m_iWidth, m_iHeight, params) == MP_SUCCESS;
}

bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float luminance)
{
    // CreateBuffer overwrites the picture buffer pointers, so the old blocks have to go first.
    FreeConvertedBuffers();
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    // A null bitmap is allowed: the conversion returns false for it and the picture is reported as
    // unreadable.
    const bool converted = own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true);
    // Released before the development steps, so the bitmap does not take up memory while the
    // kernels run.
    if (bitmap)
        FreeImage_Unload(bitmap);
    bitmap = nullptr;
    // Set on success too, so a later conversion that works clears the mark of an earlier failure.
    m_bUnreadable = !converted;
    if (!converted) {
        // A picture whose pixels could not be read must not pass as loaded.
        SendFileMessage(1, 2, QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden."));
        FreeConvertedBuffers();
        return false;
    }
    // The exposure is corrected before the steps below, because they measure noise, luminance and
    // white value on these pixels.
    ReExposeRAWPrv(luminance);

    const SRawLoadingOptions& raw = ModelSettings().m_Raw;
    const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
    // Quality 1 and above runs here as a pass of its own; quality 0 is left to the combined
    // pre-pass below, so a picture never gets both.
    if (raw.m_bDenoiseGroup && raw.m_iDenoiseQuality > 0) {
        // The fine noise reduction takes the longest step of the load on a
        // big picture: the user sees what it waits for.
        SendFileMessage(2, 0, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        // An error, so that the progress window waits for the user: the
        // picture the user asked for differs from the one that is loaded.
        if (!DeNoiseHighQuality(raw))
            SendFileMessage(2, 2,
                            QT_TRANSLATE_NOOP("IExposure",
                                              "Entrauschen fehlgeschlagen: das Bild wird ohne Entrauschen geladen."));
    }

    // Parameters of the combined pre-pass: p[0] noise reduction, p[1] dark areas, p[2] white
    // balance factors, p[3] and p[4] colour matrices. Each block is filled even when its step is
    // off, since the kernel receives the whole record.
    MP_Params record;
    prepareDevelopmentRecord(record);
    int steps = 0;

    if (raw.m_bDenoiseGroup && raw.m_bDenoiseHotPixel) {
        // The panorama mode is an engine global; it is switched on for this kernel and then put
        // back to the value found here.
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        SendFileMessage(2, 0, QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"));
        MP_Params median;
        // The median kernel lays out its parameter blocks differently, so it gets a record of its
        // own and leaves the collected one alone.
        prepareDevelopmentRecord(median);
        median.p[0][0] = 1.0f;
        fillFlatCurve(median.p[1]);
        median.p[2][0] = 0.0f;
        median.p[2][1] = 100.0f;
        RunKernelInPlace("MP_calcPixelDeNoiseMedian", m_pBuffer, m_iWidth, m_iHeight, median);
        MP_UI_SetPanoramaMode(panorama);
    }

    record.p[1][0] = 0.0f;
    if (raw.m_bOptimizeGroup && raw.m_bOptimizeDarkGrey) {
        SendFileMessage(2, 0, QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"));
        record.p[1][0] = 1.0f;
        steps |= eDarkAreas;
    }

    // Factors of 1 leave the colours unchanged when the white balance is off.
    record.p[2][0] = record.p[2][1] = record.p[2][2] = 1.0f;
    if (raw.m_bWhiteBalanceGroup) {
        SendFileMessage(2, 0, QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"));
        const double start = MP_UI_GetActualTime();
        // Measured after the separate noise and hot pixel passes, so it is taken from the pixels
        // that the factors will be applied to.
        MP_UI_GetWhiteValue(m_pBuffer, &record.p[2][0], &record.p[2][1], &record.p[2][2],
                            mirroredTemperature(raw.m_fTemperature), w, h);
        steps |= eWhiteBalance;
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_CalcTimeDifference(start), record.p[2][0],
                    record.p[2][1], record.p[2][2]);
    }

    // -1 marks the step as off; a slider at 0 gives a strength of 0, which is a different value.
    record.p[0][0] = -1.0f;
    if (raw.m_bDenoiseGroup && raw.m_iDenoiseQuality == 0) {
        SendFileMessage(2, 0, QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        steps |= eDenoise;
        // The square root lifts low slider positions: 0.25 becomes 0.5.
        record.p[0][0] = std::pow(raw.m_fDenoiseSlider, 0.5f);
        if (raw.m_bDenoiseDark) {
            const float a = MP_UI_GetAverageLuminance(m_pBuffer, w, h);
            const float p = record.p[0][0];
            // Moves the strength towards 1 the darker the picture is: with p = 0.5 and an average
            // luminance of 0.2 it becomes 0.5 + 0.8 * 0.5 = 0.9. A luminance of 1 leaves p as it
            // is.
            record.p[0][0] = p + (1.0f - a) * (1.0f - p);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", 0.0, a, record.p[0][0]);
        }
    }

    // From the picture's declared colour space to XYZ and back into the
    // working space (entry 0); entry 0 on both sides leaves the picture as it
    // is, so only another space adds the step.
    const int space = raw.m_bColorspaceGroup ? std::clamp(raw.m_iColorspace, 0, MP_COLORSPACE_COUNT - 1) : 0;
    // Both 3 x 3 matrices are filled in even for entry 0, where they cancel each other out,
    // because the combined pre-pass may run for another step.
    std::memcpy(record.p[3], ColorSpacesRGBXYZ[space].data(), sizeof(float) * 9);
    std::memcpy(record.p[4], ColorSpacesXYZRGB[0].data(), sizeof(float) * 9);
    if (space != 0)
        steps |= eColorSpace;

    // A colour space change alone has its own kernel, which reads the same record. White balance
    // and colour space together give 2 + 8 = 10 and take the combined pass; with 0 no kernel runs.
    if (steps == eColorSpace) {
        RunKernelInPlace("MP_calcPixelColorSpaceConversion", m_pBuffer, m_iWidth, m_iHeight, record);
    } else if (steps != 0) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        RunKernelInPlace("MP_calcPixelCombinedPrePass", m_pBuffer, m_iWidth, m_iHeight, record);
        MP_UI_SetPanoramaMode(panorama);
    }

    // With an alignment step the series computes the previews after
    // aligning; until then the preview holds black, never undefined pixels.
    if (raw.AnyAlignmentStep()) {
        // 6 bytes per pixel: three values of 2 bytes. The sizes are positive here, or CreateBuffer
        // would have failed.
        std::memset(m_pBufferPrev, 0, static_cast<size_t>(m_iWidthPrev) * static_cast<size_t>(m_iHeightPrev) * 6);
        return true;
    }
    // Scaled last, so the preview shows the developed pixels and needs no kernel runs of its own.
    MP_MT_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, static_cast<float>(m_iWidthPrev),
                             static_cast<float>(m_iHeightPrev), static_cast<float>(m_iWidthPrev), w, h, 0.0f, 0.0f, w,
                             h);
    return true;
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    // A missing bitmap is refused without a message, and path and sizes keep their old values.
    if (!bitmap)
        return false;
    SetFilePath(path);
    m_iWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
    m_iHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
    // The preview budget is fixed at 0.1 megapixels here instead of following the engine's preview
    // setting.
    CalcPreviewSize(m_iWidth, m_iHeight, 0.1f, m_iWidthPrev, m_iHeightPrev);
    return true;
}

// Makes no CreateBuffer call of its own; ConvertToExposure allocates once the bitmap has passed
// its checks.
bool CExposureBatch::Prepare(FIBITMAP* bitmap, float luminance)
{
    if (!ConvertToExposure(bitmap, luminance))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBufferPrev, static_cast<float>(m_iWidthPrev),
                                                static_cast<float>(m_iHeightPrev));
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float luminance)
{
    FreeConvertedBuffers();
    // Either side below 500 pixels is enough to refuse a picture, so 2000 x 499 is turned down.
    // The old buffers are already gone by then, so a refused picture does not keep the pixels of
    // an earlier one.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 500
        || FreeImage_GetHeight(bitmap) < 500)
        return false;
    if (!CreateBuffer())
        return false;
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pBuffer, true)) {
        FreeConvertedBuffers();
        return false;
    }
    // Of the development steps, the batch picture gets this exposure correction alone; the RAW
    // options for noise, white balance and colour space are not applied.
    ReExposeRAWPrv(luminance);
    // In preview mode the full picture is just the source for the preview and is freed at once,
    // which keeps a long batch small in memory. The full size stays in m_iWidth and m_iHeight
    // although m_pBuffer is null afterwards.
    if (ModelSettings().m_bPreviewMode) {
        const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
        MP_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, static_cast<float>(m_iWidthPrev),
                                 static_cast<float>(m_iHeightPrev), static_cast<float>(m_iWidthPrev), w, h, 0.0f, 0.0f,
                                 w, h);
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}
