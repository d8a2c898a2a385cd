// Operations on a converted picture's pixels: re-exposure, the RAW
// development after conversion, synthetic pictures, quarter turns,
// reflections and crops.
#include "exposure.h"

#include "modelsettings.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "openclmanager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Changes a picture's 16-bit pixels in place, with OpenCL kernels for tone and plain memory moves
// for geometry. ReExpose and Synthetic use the same re-exposure kernel, and ReExposeRAWPrv chains
// ReExpose with the light and shadow steps after a RAW conversion. The stored exposure value tells
// the next re-exposure where the pixels stand, so it has to change together with them. Transform
// and Resize carry the manual weight maps along with the pictures and take over the new dimensions
// last, because the old width is still the row length while pixels move.
int CExposure::RunKernelInPlace(const char* name, unsigned short* buffer, int width, int height, MP_Params& params)
{
    // Callers test only for non-zero, so a missing buffer counts like a failed kernel.
    if (!buffer || width <= 0 || height <= 0)
        return -2;
    // The samples stay 16-bit integers; the cast only suits the argument type. The 6, 6 below are
    // the bytes per pixel of source and destination, three channels of two bytes.
    float* data = reinterpret_cast<float*>(buffer);
    return OpenCLManager::executeKernel(name, static_cast<unsigned>(width), static_cast<unsigned>(height), data, data,
                                        6, 6, &params, -1, 0.0f, 0.0f, true, true);
}

// Leaves params.p alone, so callers zero the record first and add their own values.
void CExposure::FillStandardHeader(MP_Params& params) const
{
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, m_iWidthPrev, m_iHeightPrev);
    params.kernel_exponent = MP_UI_GetKernelExponent();
}

// The kernel is told both the exposure the pixels have now and the one wanted, so m_fExposureValue
// must be true to the pixels on entry. Without a full-size buffer nothing changes, even when there
// is a preview.
void CExposure::ReExpose(float exposureValue)
{
    MP_Params record;
    std::memset(&record, 0, sizeof(record));
    record.p[0][0] = m_fExposureValue;
    record.p[1][0] = exposureValue;
    // The preview is re-exposed into a copy that replaces it only once the
    // full-size picture has been re-exposed too: a failure on either side
    // leaves both pictures and the exposure value as they were, so that
    // they keep describing each other.
    const bool hasPreview = m_pBufferPrev && m_iWidthPrev > 0 && m_iHeightPrev > 0;
    const size_t previewBytes =
        hasPreview ? MP_ArrayBytes(static_cast<size_t>(m_iWidthPrev), static_cast<size_t>(m_iHeightPrev), 6) : 0;
    unsigned short* preview = hasPreview ? static_cast<unsigned short*>(MP_malloc(previewBytes)) : nullptr;
    if (hasPreview && !preview)
        return;
    if (hasPreview) {
        const int result = OpenCLManager::executeKernel(
            "MP_calcPixelReExposePicture", static_cast<unsigned>(m_iWidthPrev), static_cast<unsigned>(m_iHeightPrev),
            reinterpret_cast<float*>(m_pBufferPrev), reinterpret_cast<float*>(preview), 6, 6, &record, -1, 0.0f, 0.0f,
            true, true);
        if (result != 0) {
            std::free(preview);
            return;
        }
        // The record went to the first run through a non-const pointer, so both values are set
        // again before the second.
        record.p[0][0] = m_fExposureValue;
        record.p[1][0] = exposureValue;
    }
    if (RunKernelInPlace("MP_calcPixelReExposePicture", m_pBuffer, m_iWidth, m_iHeight, record) != 0) {
        std::free(preview);
        return;
    }
    if (preview) {
        std::memcpy(m_pBufferPrev, preview, previewBytes);
        std::free(preview);
    }
    m_fExposureValue = exposureValue;
    // Measured on the full-size pixels, also when the program works on previews.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
}

// Brings a converted RAW picture towards the brightness of its embedded preview when that option
// is on and previewLuminance is not negative. Otherwise at most the weaker light and shadow
// balance runs.
void CExposure::ReExposeRAWPrv(float previewLuminance)
{
    const SRawLoadingOptions& raw = ModelSettings().m_Raw;
    // Both settings are global to the engine. They are put back at the end, so an early return
    // added in between would have to restore them too.
    const int forceMode = MP_UI_GetCalcForceMode();
    MP_UI_SetCalcForceMode(1);
    const int showOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);

    if (raw.m_bRAWjpgprvlum && previewLuminance >= 0.0f) {
        // ReExpose starts from the stored value, so the converted pixels are declared neutral
        // first.
        m_fExposureValue = 0.5f;
        const float average =
            MP_UI_GetAverageLuminanceFull(m_pBuffer, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
        const float d = previewLuminance - average;
        // The small exponent makes even slight differences count. A preview at 0.4 against an
        // average of 0.2 gives d = 0.2, whose power is about 0.75, so e is about 0.88; d = -0.2
        // gives about 0.12, and d = 0 stays at the neutral 0.5. The lower clamp keeps e above zero
        // when d reaches -1.
        const float e = MP_clamp(0.5f + 0.5f * MP_sign(d) * MP_pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(e);
        // The re-exposed picture counts as neutral.
        m_fExposureValue = 0.5f;
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, average, m_fAvgLuminance, e);
        if (raw.m_bRAWNormalize)
            BalanceLightShadow(0.4f);
        if (raw.m_bRAWOptimize) {
            MP_Params record;
            std::memset(&record, 0, sizeof(record));
            FillStandardHeader(record);
            record.p[0][0] = 0.0f;
            record.p[1][0] = 0.0f;
            record.p[1][1] = 100.0f;
            RunKernelInPlace("MP_calcPixelWeighedBW", m_pBuffer, m_iWidth, m_iHeight, record);
        }
    } else if (raw.m_bRAWNormalize) {
        BalanceLightShadow(0.25f);
    }

    MP_UI_SetShowExecuteKernelOutput(showOutput);
    MP_UI_SetCalcForceMode(forceMode);
}

// Works on the full-size buffer alone; the preview and m_fAvgLuminance are not brought up to date
// here. The kernel's result is dropped, so a failure does not stop the caller's sequence.
void CExposure::BalanceLightShadow(float strength)
{
    MP_Params record;
    std::memset(&record, 0, sizeof(record));
    FillStandardHeader(record);
    record.p[0][0] = strength;
    record.p[1][0] = strength;
    record.p[2][0] = 0.0f;
    record.p[2][1] = 100.0f;
    RunKernelInPlace("MP_calcPixelBalanceShadowLight", m_pBuffer, m_iWidth, m_iHeight, record);
}

// Fills this picture with a re-exposed copy of source. A null source goes the other way and turns
// it back into a real picture by reloading its file, which needs a file path. If this picture
// already has a buffer, source must have the same size, because one width and height serve both
// pointers.
bool CExposure::Synthetic(const CExposure* source, float exposureValue)
{
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pBuffer) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iWidthPrev = source->m_iWidthPrev;
        m_iHeightPrev = source->m_iHeightPrev;
        if (!CreateBuffer())
            return false;
    }
    m_bSynthetic = true;
    // A negative value asks for the neutral exposure.
    m_fExposureValue = exposureValue >= 0.0f ? exposureValue : 0.5f;
    // Only the buffer that CurrentBuffer returns is computed below, so the mode in force is kept
    // with the picture.
    m_bSyntheticPrev = ModelSettings().m_bPreviewMode;

    MP_Params record;
    std::memset(&record, 0, sizeof(record));
    MP_UI_GetLuminanzConvRGB(&record.lumr, &record.lumg, &record.lumb);
    // The source counts as neutral whatever exposure value it carries itself.
    record.p[0][0] = 0.5f;
    record.p[1][0] = m_fExposureValue;
    unsigned short* target = CurrentBuffer();
    const unsigned short* from = source->CurrentBuffer();
    const int width = CurrentWidth(), height = CurrentHeight();
    if (!target || !from || width <= 0 || height <= 0)
        return false;
    const int result = OpenCLManager::executeKernel(
        "MP_calcPixelReExposePicture", static_cast<unsigned>(width), static_cast<unsigned>(height),
        reinterpret_cast<float*>(const_cast<unsigned short*>(from)), reinterpret_cast<float*>(target), 6, 6, &record,
        -1, 0.0f, 0.0f, true, true);
    // A failed re-exposure leaves the destination untouched; a copy of the
    // source keeps the synthetic picture from showing an unset buffer.
    if (result != 0)
        std::memcpy(target, from, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
    m_fAvgLuminance = MP_UI_GetAverageLuminance(target, static_cast<float>(width), static_cast<float>(height));
    return true;
}

namespace
{
// Writes `work` (a copy of the buffer, width x height pixels of `n` values)
// back into `buffer` transformed.
template <int n>
void writeTransformed(unsigned short* buffer, const unsigned short* work, int width, int height, int kind)
{
    const size_t W = static_cast<size_t>(width), H = static_cast<size_t>(height);
    for (size_t y = 0; y < H; ++y) {
        const unsigned short* s = work + y * W * n;
        if (kind == 2) { // flip: whole rows change places
            std::memcpy(buffer + (H - 1 - y) * W * n, s, W * n * sizeof(unsigned short));
            continue;
        }
        for (size_t x = 0; x < W; ++x) {
            size_t target;
            // In a 3 x 2 picture the top left pixel goes to index 0 * 2 + 1 = 1 when turned right,
            // the top right corner of the new 2 x 3 picture. Turned left it goes to 2 * 2 + 0 = 4,
            // the bottom left corner. Rows of a turned picture are H pixels long, hence the factor
            // H.
            switch (kind) {
            case 0: target = x * H + (H - 1 - y); break;  // right: column H-1-y, row x
            case 1: target = (W - 1 - x) * H + y; break;  // left: column y, row W-1-x
            default: target = y * W + (W - 1 - x); break; // mirror
            }
            for (int c = 0; c < n; ++c)
                buffer[target * n + c] = s[x * n + c];
        }
    }
}
} // namespace

// One work buffer of the full picture's size serves all four buffers in turn, which requires that
// the preview is no larger than the picture. It is had before any pixel moves, so a failed
// allocation changes nothing.
bool CExposure::Transform(EGeometry kind)
{
    if (m_iWidth <= 0 || m_iHeight <= 0)
        return false;
    unsigned short* work = static_cast<unsigned short*>(
        MP_malloc(MP_ArrayBytes(static_cast<size_t>(m_iWidth), static_cast<size_t>(m_iHeight), 6)));
    if (!work)
        return false;
    // writeTransformed switches on this number, so the order of the EGeometry values matters.
    const int code = static_cast<int>(kind);
    struct Item
    {
        unsigned short* buffer;
        int width, height, channels;
    };
    // The automatic weight maps are not in this list and keep their old orientation.
    const Item items[4] = {{m_pBuffer, m_iWidth, m_iHeight, 3},
                           {m_pMWeightBuffer, m_iWidth, m_iHeight, 1},
                           {m_pBufferPrev, m_iWidthPrev, m_iHeightPrev, 3},
                           {m_pMWeightBufferPrev, m_iWidthPrev, m_iHeightPrev, 1}};
    for (const Item& item : items) {
        if (!item.buffer || item.width <= 0 || item.height <= 0)
            continue;
        const size_t bytes = static_cast<size_t>(item.width) * static_cast<size_t>(item.height) * item.channels * 2;
        std::memcpy(work, item.buffer, bytes);
        if (item.channels == 3)
            writeTransformed<3>(item.buffer, work, item.width, item.height, code);
        else
            writeTransformed<1>(item.buffer, work, item.width, item.height, code);
    }
    std::free(work);
    // A quarter turn makes 3000 x 2000 into 2000 x 3000. Reflections keep both sizes.
    if (kind == EGeometry::RotateRight || kind == EGeometry::RotateLeft) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
    return true;
}

bool CExposure::RotateRight() { return Transform(EGeometry::RotateRight); }
bool CExposure::RotateLeft() { return Transform(EGeometry::RotateLeft); }
bool CExposure::Flip() { return Transform(EGeometry::Flip); }
bool CExposure::Mirror() { return Transform(EGeometry::Mirror); }

// Crops to the columns x1 to x2 - 1 and the rows y1 to y2 - 1, so x1 = 10 and x2 = 110 keep 100
// columns. The full-size pixels are moved, not resampled.
bool CExposure::Resize(int x1, int y1, int x2, int y2, bool highQuality)
{
    if (x1 < 0 || y1 < 0 || x2 > m_iWidth || y2 > m_iHeight || x2 - x1 < 1 || y2 - y1 < 1)
        return false;
    const int newWidth = x2 - x1, newHeight = y2 - y1;
    int previewWidth = 0, previewHeight = 0;
    CalcPreviewSize(newWidth, newHeight, MP_UI_GetPreviewSize(), previewWidth, previewHeight);
    // A crop can need a larger preview because its shape changes: 500 x 500 has more pixels than
    // 600 x 400. The product is taken in 64 bits so that it cannot overflow an int.
    const int64_t newArea = static_cast<int64_t>(previewWidth) * previewHeight;
    // Larger previews are allocated before anything moves, so that a
    // shortage leaves the picture as it was.
    if (newArea > static_cast<int64_t>(m_iWidthPrev) * m_iHeightPrev) {
        const size_t count = static_cast<size_t>(newArea);
        auto* picture = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(count, 3, 2)));
        auto* automatic = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(count, 1, 2)));
        auto* manual = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(count, 1, 2)));
        // All three or none: the old previews are still in place, and free accepts the null
        // pointers.
        if (!picture || !automatic || !manual) {
            std::free(picture);
            std::free(automatic);
            std::free(manual);
            SendOutOfMemMessage();
            return false;
        }
        std::free(m_pBufferPrev);
        std::free(m_pAWeightBufferPrev);
        std::free(m_pMWeightBufferPrev);
        m_pBufferPrev = picture;
        m_pAWeightBufferPrev = automatic;
        m_pMWeightBufferPrev = manual;
    }
    // Rows move towards the start; a row's source and destination may
    // overlap, so each move is a memmove.
    auto crop = [&](unsigned short* buffer, int n) {
        if (!buffer)
            return;
        // Top to bottom matters, as no destination lies behind its source and a row is thus read
        // before it is overwritten. With an old width of 10, x1 = 2, y1 = 1 and a new width of 5,
        // the rows move from 12 to 0 and from 22 to 5.
        for (int y = y1; y < y2; ++y)
            std::memmove(buffer + (static_cast<size_t>(y - y1) * newWidth) * n,
                         buffer + (static_cast<size_t>(y) * m_iWidth + x1) * n,
                         static_cast<size_t>(newWidth) * n * sizeof(unsigned short));
    };
    crop(m_pBuffer, 3);
    crop(m_pMWeightBuffer, 1);
    // Not before both crops are done, since they read m_iWidth as the old row length.
    m_iWidth = newWidth;
    m_iHeight = newHeight;
    m_iWidthPrev = previewWidth;
    m_iHeightPrev = previewHeight;
    if (m_pMWeightBufferPrev)
        std::memset(m_pMWeightBufferPrev, 0, static_cast<size_t>(newArea) * 2);
    // Without highQuality the preview picture does not show the crop yet and its manual map stays
    // zero; rebuilding them is left to the caller.
    if (highQuality) {
        const float w = static_cast<float>(newWidth), h = static_cast<float>(newHeight);
        const float pw = static_cast<float>(previewWidth), ph = static_cast<float>(previewHeight);
        if (m_pBuffer && m_pBufferPrev)
            MP_UI_zoomPreviewPicture(m_pBuffer, m_pBufferPrev, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
        if (m_pMWeightBuffer && m_pMWeightBufferPrev)
            MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(m_pMWeightBuffer, m_pMWeightBufferPrev, pw, ph, pw, w, h,
                                                             0.0f, 0.0f, w, h);
    }
    return true;
}
