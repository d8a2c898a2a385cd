// Buffers, sizes and file names of pictures.
#include "exposure.h"

#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_alloc.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Allocates, clears and frees a picture's sample buffers and weight maps, works out fitted and
// preview sizes, and splits the file name off a path. The CreateBuffer overrides make their weight
// maps first and then call IExposure::CreateBuffer, which allocates both picture buffers and ends
// in the virtual ClearBuffer. The sizes must therefore be set before CreateBuffer runs. The
// preview mode is read from the model settings at each use, so a buffer and its size match only
// while the mode stays the same.
unsigned int IExposure::m_uiInstances = 0;
unsigned char IExposure::sm_pbBackgroundColor[3] = {46, 46, 46};
QImage IExposure::sm_pbRGBA;

namespace
{
// Null for a size that is unset (-1) or empty as well as for a shortage of memory; the callers
// here report both as out of memory.
unsigned short* allocSamples(int width, int height, int samplesPerPixel)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return static_cast<unsigned short*>(
        MP_malloc(MP_ArrayBytes(static_cast<size_t>(width), static_cast<size_t>(height),
                                static_cast<size_t>(samplesPerPixel) * sizeof(unsigned short))));
}

// Nulls the caller's pointer as well, so a second call does no harm and AllocateWeightMaps sees a
// freed manual map as missing.
void freeSamples(unsigned short*& buffer)
{
    std::free(buffer);
    buffer = nullptr;
}

// An unset size of -1 counts as 0 pixels, so a memset based on it writes nothing.
size_t pixelCount(int width, int height)
{
    return (width > 0 && height > 0) ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}
} // namespace

IExposure::IExposure() { ++m_uiInstances; }

IExposure::~IExposure()
{
    if (--m_uiInstances == 0)
        ReleaseDisplayImage();
    freeSamples(m_pBuffer);
    freeSamples(m_pBufferPrev);
}

bool IExposure::CreateBuffer()
{
    // The old pointer is overwritten, so a buffer held before must be freed first, as
    // ConvertToExposure does through FreeConvertedBuffers.
    m_pBuffer = allocSamples(m_iWidth, m_iHeight, 3);
    if (!m_pBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    m_pBufferPrev = allocSamples(m_iWidthPrev, m_iHeightPrev, 3);
    if (!m_pBufferPrev) {
        SendOutOfMemMessage();
        return false;
    }
    ClearBuffer();
    return true;
}

void IExposure::SendOutOfMemMessage()
{
    ModelProgress::AddMessage(0, 2,
                              ModelProgress::Tr("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."));
}

bool IExposure::GetScaledSize(int& width, int& height, unsigned sourceWidth, unsigned sourceHeight)
{
    // Without a positive width the source size is returned; a positive height alone still counts
    // as a request.
    if (width <= 0) {
        const bool asked = height > 0;
        width = static_cast<int>(sourceWidth);
        height = static_cast<int>(sourceHeight);
        return asked;
    }
    // Nothing is enlarged: 8000 x 500 asked of a 6000 x 4000 source gives 6000 x 4000, not a fit
    // to the height of 500.
    if (width > static_cast<int>(sourceWidth) || height <= 0 || height > static_cast<int>(sourceHeight)) {
        width = static_cast<int>(sourceWidth);
        height = static_cast<int>(sourceHeight);
        return true;
    }
    // The limiting side is kept and the other follows the source's aspect ratio, truncated. For
    // 900 x 900 from 6000 x 4000, 1.0 is below 1.5, so the width stays and the height becomes 4000
    // * 0.15 = 600.
    const float requested = static_cast<float>(width) / static_cast<float>(height);
    const float source = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);
    if (requested >= source)
        width = static_cast<int>(static_cast<float>(sourceWidth) * (static_cast<float>(height) / sourceHeight));
    else
        height = static_cast<int>(static_cast<float>(sourceHeight) * (static_cast<float>(width) / sourceWidth));
    return true;
}

bool IExposure::GetScaledSize(int& width, int& height) const
{
    return GetScaledSize(width, height, static_cast<unsigned>(std::max(0, CurrentWidth())),
                         static_cast<unsigned>(std::max(0, CurrentHeight())));
}

void IExposure::CalcPreviewSize(int width, int height, float megapixels, int& previewWidth, int& previewHeight)
{
    float w = 0.0f, h = 0.0f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, static_cast<float>(width), static_cast<float>(height), megapixels);
    previewWidth = static_cast<int>(w);
    previewHeight = static_cast<int>(h);
}

unsigned short* IExposure::CurrentBuffer() const
{
    return ModelSettings().m_bPreviewMode ? m_pBufferPrev : m_pBuffer;
}

int IExposure::CurrentWidth() const { return ModelSettings().m_bPreviewMode ? m_iWidthPrev : m_iWidth; }

int IExposure::CurrentHeight() const { return ModelSettings().m_bPreviewMode ? m_iHeightPrev : m_iHeight; }

CExposure::~CExposure()
{
    freeSamples(m_pAWeightBuffer);
    freeSamples(m_pMWeightBuffer);
    freeSamples(m_pAWeightBufferPrev);
    freeSamples(m_pMWeightBufferPrev);
}

bool CExposure::CreateBuffer()
{
    // The maps come first because IExposure::CreateBuffer calls ClearBuffer, which zeroes the
    // manual maps once and then sets its flag; maps made after that would keep undefined values.
    return AllocateWeightMaps(m_pAWeightBuffer, m_pMWeightBuffer, m_iWidth, m_iHeight)
           && AllocateWeightMaps(m_pAWeightBufferPrev, m_pMWeightBufferPrev, m_iWidthPrev, m_iHeightPrev)
           && IExposure::CreateBuffer();
}

bool CExposure::AllocateWeightMaps(unsigned short*& automatic, unsigned short*& manual, int width, int height)
{
    // The automatic map is computed anew by every HDR step; the manual map
    // is the user's painting and is kept when it exists.
    freeSamples(automatic);
    automatic = allocSamples(width, height, 1);
    if (!automatic) {
        SendOutOfMemMessage();
        return false;
    }
    // A kept map is not checked against width and height, so code that changes the picture's size
    // has to replace the manual map itself, as RecalcPreview does.
    if (!manual) {
        manual = allocSamples(width, height, 1);
        if (!manual) {
            SendOutOfMemMessage();
            return false;
        }
    }
    return true;
}

void CExposure::ClearBuffer()
{
    // The manual maps are the user's painting: zeroed once, then kept across
    // every later conversion of the same picture.
    if (m_bMWeightCleared)
        return;
    if (m_pMWeightBuffer)
        std::memset(m_pMWeightBuffer, 0, pixelCount(m_iWidth, m_iHeight) * 2);
    if (m_pMWeightBufferPrev)
        std::memset(m_pMWeightBufferPrev, 0, pixelCount(m_iWidthPrev, m_iHeightPrev) * 2);
    // One flag covers both sizes.
    m_bMWeightCleared = true;
}

void CExposure::RecalcPreview()
{
    CalcPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    freeSamples(m_pBufferPrev);
    freeSamples(m_pAWeightBufferPrev);
    freeSamples(m_pMWeightBufferPrev);
    m_pBufferPrev = allocSamples(m_iWidthPrev, m_iHeightPrev, 3);
    m_pAWeightBufferPrev = allocSamples(m_iWidthPrev, m_iHeightPrev, 1);
    m_pMWeightBufferPrev = allocSamples(m_iWidthPrev, m_iHeightPrev, 1);
    if (!m_pBufferPrev || !m_pAWeightBufferPrev || !m_pMWeightBufferPrev) {
        // No half preview: an uncleared manual map would be taken for the
        // user's painting.
        freeSamples(m_pBufferPrev);
        freeSamples(m_pAWeightBufferPrev);
        freeSamples(m_pMWeightBufferPrev);
        SendOutOfMemMessage();
        return;
    }
    // ClearBuffer may have set its flag long ago and would skip this new map, so it is zeroed
    // here.
    std::memset(m_pMWeightBufferPrev, 0, pixelCount(m_iWidthPrev, m_iHeightPrev) * 2);
}

QString CExposure::ExtractFileName(const QString& path)
{
    // The shorter remainder is the part after the last separator of either kind: "C:\a/b.tif"
    // gives "a/b.tif" and "b.tif", so "b.tif" wins. Without a separator lastIndexOf returns -1 and
    // the whole path is the name.
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

void CExposure::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

// The text is the untranslated source string, looked up here; callers mark it with
// QT_TRANSLATE_NOOP. Both arguments go into one arg call, so a "%2" inside a file name is not
// replaced.
void CExposure::SendFileMessage(int category, int level, const char* text) const
{
    // Joined as the language writes a colon: French puts a space before it.
    ModelProgress::AddMessage(
        category, level,
        ModelProgress::Tr("IExposure", "%1: %2").arg(m_strFileName, ModelProgress::Tr("IExposure", text)));
}

void CExposure::FreeConvertedBuffers()
{
    freeSamples(m_pBuffer);
    freeSamples(m_pBufferPrev);
    freeSamples(m_pAWeightBuffer);
    freeSamples(m_pAWeightBufferPrev);
}

bool CExposureBatch::CreateBuffer()
{
    const bool preview = ModelSettings().m_bPreviewMode;
    const bool mapsReady = preview
                               ? AllocateWeightMaps(m_pAWeightBufferPrev, m_pMWeightBufferPrev, m_iWidthPrev,
                                                    m_iHeightPrev)
                               : AllocateWeightMaps(m_pAWeightBuffer, m_pMWeightBuffer, m_iWidth, m_iHeight);
    // The base class allocates both picture buffers even in preview mode, because the preview is
    // scaled down from the full picture.
    return mapsReady && IExposure::CreateBuffer();
}

// Unlike CExposure, this zeroes the manual map on each call: no painting is carried from one
// conversion to the next.
void CExposureBatch::ClearBuffer()
{
    const bool preview = ModelSettings().m_bPreviewMode;
    const size_t count = preview ? pixelCount(m_iWidthPrev, m_iHeightPrev) : pixelCount(m_iWidth, m_iHeight);
    unsigned short* automatic = preview ? m_pAWeightBufferPrev : m_pAWeightBuffer;
    unsigned short* manual = preview ? m_pMWeightBufferPrev : m_pMWeightBuffer;
    if (automatic)
        std::memset(automatic, 0, count * 2);
    if (manual)
        std::memset(manual, 0, count * 2);
}
