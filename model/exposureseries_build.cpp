// Building a series from loaded files, loading and reloading one picture,
// the series' preview sizes and its series-wide geometry.
#include "exposureseries.h"

#include "alignmentscheduler.h"
#include "imageloader.h"
#include "modelprogress.h"
#include "modelsettings.h"

#include "MP_calc.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "openclmanager.h"
#include "usagecounter.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <cstdlib>
#include <cstring>

namespace
{
// The series' texts for the progress window, marked for the translation
// tools: they are translated where they are reported.
const char* const kSeriesFull =
    QT_TRANSLATE_NOOP("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht.");
// Used in two places: AddSeries sends it when no permitted size reaches the minimum side, and Add
// sends it when the first picture has a side under 500 pixels.
const char* const kTooSmall =
    QT_TRANSLATE_NOOP("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung.");
const char* const kSizeDiffers =
    QT_TRANSLATE_NOOP("CExposureSeries", "Die geladene Bilddatei hat nicht die passene Auflösung.");
} // namespace

// Takes only the path and the dimensions; the pixels are handed over later, in Prepare. The bitmap
// is neither stored nor released here, so Add keeps the responsibility for it after this call.
// Without a bitmap the failure is reported here and the picture's fields stay as they were.
bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        ModelProgress::AddMessage(1, 2,
                                  ModelProgress::Tr("IExposure", "%1: %2")
                                      .arg(ExtractFileName(path),
                                           ModelProgress::Tr("IExposure", "Datei konnte nicht geladen werden.")));
        return false;
    }
    SetFilePath(path);
    m_iWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
    m_iHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
    CalcPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    return true;
}

// Loads the picture's own file through a loader with one entry and refills the existing object, so
// its place in the series stays the same. It fails if there is no bitmap, if the dimensions differ
// from the held ones, or if the conversion fails. Width and height are compared with the new
// bitmap, not taken from it.
bool CExposure::Reload()
{
    ModelProgress::OpenCategory(1);
    ModelProgress::SetWindowTitle("Ladevorgang");
    CImageLoader loader;
    loader.Enqueue(m_strFilePath, true);
    loader.Load();
    // value() supplies a null bitmap and a luminance of -1 if the loader holds no result at index
    // 0, so an empty result list ends in the same error path as a file that gave no bitmap.
    FIBITMAP* bitmap = loader.m_vecBitmaps.value(0, nullptr);
    const float luminance = loader.m_vecLuminances.value(0, -1.0f);
    // The scaling used on the first load has to be repeated before the sizes are compared: a 6000
    // x 4000 file loaded at 25 percent is held as 3000 x 2000, and the unscaled bitmap would not
    // match it. The call may release the bitmap it is given, so only the returned pointer is valid
    // afterwards.
    if (bitmap && g_pExposureSeries)
        bitmap = g_pExposureSeries->RescaleFreeImage(bitmap, -1.0f, -1, -1);
    // Cleared before the checks, so a reload that fails further down leaves the flag false as
    // well.
    m_bExifLoaded = false;
    if (!bitmap) {
        SendFileMessage(1, 2, QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden"));
        return false;
    }
    if (static_cast<int>(FreeImage_GetWidth(bitmap)) != m_iWidth
        || static_cast<int>(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        SendFileMessage(1, 2,
                        QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"));
        FreeImage_Unload(bitmap);
        return false;
    }
    // From this call on the bitmap is no longer touched or released here, whether the conversion
    // succeeds or not.
    if (!ConvertToExposure(bitmap, luminance))
        return false;
    const double start = MP_UI_GetActualTime();
    // Measured on the converted buffer, so it has to follow the conversion. The exposure value
    // then goes back to 0.5, and a value set before the reload is lost.
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_CalcTimeDifference(start));
    m_fExposureValue = 0.5f;
    return true;
}

// Loads all named files first, then prepares them one by one: check the reachable size, rescale,
// hand over to Add. Once Add reports a full series, the bitmaps still waiting are released.
// Master, order, alignment and the HDR step follow after the loop. The entries are changed on the
// way: they receive the bitmap pointer and the luminance.
void CExposureSeries::AddSeries(QVector<SExposure>& entries)
{
    ModelProgress::OpenCategory(1);
    ModelProgress::SetWindowTitle("Ladevorgang");
    if (!CreateDummyBuffer()) {
        ModelProgress::AddMessage(
            2, 2, ModelProgress::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        ClearDummyBuffer();
        return;
    }
    // Reset for each call. Outside batch mode only the first problem met is kept here, and later
    // ones do not overwrite it.
    m_eLoadProblem = CImageFileAccess::ELoadProblem::None;
    CImageLoader loader;
    // Outside a batch the caller names the files that gave no picture, each
    // once and with its reason; in a batch the progress window does.
    loader.m_bReportProblems = MP_UI_GetIsBatchMode() != 0;
    // Compared with the size after the loop to tell whether this call really added a picture; only
    // then are sorting, alignment and the HDR step run.
    const qsizetype countBefore = m_vecExposures.size();
    for (const SExposure& entry : std::as_const(entries))
        if (!entry.m_strPath.isEmpty())
            loader.Enqueue(entry.m_strPath, true);
    loader.Load();
    if (!MP_UI_GetIsBatchMode())
        Helper::CountUsageEvent(ImageAmountEvent(entries.size()));

    ModelProgress::OpenCategory(2);
    ModelProgress::SetWindowTitle("Bildvorbereitung");
    // Both stay -1 until a bitmap has gone through rescaling. They then hold its scaled size,
    // which is the target for later bitmaps of similar shape, even if Add did not accept that
    // first one.
    int firstWidth = -1, firstHeight = -1;
    // Counts only the entries with a path, because only those were queued in the loader, while e
    // counts all entries. With the paths "", "a", "b", entry 1 reads loader result 0 and entry 2
    // reads result 1. Using e for both would pair pictures with the wrong files.
    int k = 0;
    bool lost = false;
    const bool trace = MP_UI_GetShowExecuteKernelOutput() != 0;
    for (qsizetype e = 0; e < entries.size(); ++e) {
        SExposure& entry = entries[e];
        if (entry.m_strPath.isEmpty())
            continue;
        const QString name = CExposure::ExtractFileName(entry.m_strPath);
        SendSeriesMessage(2, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Bild wird vorbereitet"), name);
        ModelProgress::SetProgress(2, static_cast<float>(e) / static_cast<float>(entries.size()));
        FIBITMAP* bitmap = loader.m_vecBitmaps.value(k, nullptr);
        const float luminance = loader.m_vecLuminances.value(k, -1.0f);
        const CImageFileAccess::ELoadProblem problem =
            loader.m_vecProblems.value(k, CImageFileAccess::ELoadProblem::NotAPicture);
        ++k;
        // A missing bitmap without a recorded problem is not skipped here. It runs on with w and h
        // at 0, passes the rescaling as null and reaches Add, where CExposure::Load reports it.
        if (!bitmap && problem != CImageFileAccess::ELoadProblem::None) {
            // The file's own problem is known and told (above): the
            // picture's "could not be loaded" would only repeat it vaguely.
            if (m_eLoadProblem == CImageFileAccess::ELoadProblem::None)
                m_eLoadProblem = problem;
            continue;
        }
        const int w = bitmap ? static_cast<int>(FreeImage_GetWidth(bitmap)) : 0;
        const int h = bitmap ? static_cast<int>(FreeImage_GetHeight(bitmap)) : 0;
        float quotient = 1.0f, fixedAspect = 1.0f, actualAspect = 1.0f;
        // Without a known first size or a usable bitmap the three ratios keep their value of 1.
        // The zero test on w and h also keeps the division by the pixel count from dividing by
        // zero.
        if ((firstWidth > 0 || firstHeight > 0) && w > 0 && h > 0) {
            quotient = static_cast<float>(firstWidth) * firstHeight / (static_cast<float>(w) * h);
            fixedAspect = static_cast<float>(firstWidth) / std::max(1, firstHeight);
            actualAspect = static_cast<float>(w) / std::max(1, h);
        }
        if (trace) {
            std::printf("Size Fixed: %d,%d - Actual: %d,%d\n", firstWidth, firstHeight, w, h);
            std::printf("  Quotient: %f -> Scale: -1 -> Aspect fixed: %f - Actual: %f\n", quotient, fixedAspect,
                        actualAspect);
        }
        float targetW = 0.0f, targetH = 0.0f;
        if (bitmap && !CalcRescaleSize(w, h, -1.0f, targetW, targetH)) {
            // No size within the maximum pixel count reaches the minimum
            // side: refused before the library is asked for the pixels, and
            // named where the loader names a file that gives no picture.
            if (loader.m_bReportProblems)
                SendSeriesMessage(1, 2, kTooSmall, name);
            else if (m_eLoadProblem == CImageFileAccess::ELoadProblem::None)
                m_eLoadProblem = CImageFileAccess::ELoadProblem::TooSmall;
            // Released here because Add is not reached for this entry. The pointer in the entry is
            // cleared so that the caller's list does not refer to freed memory.
            FreeImage_Unload(bitmap);
            entry.m_pBitmap = nullptr;
            continue;
        }
        // A bitmap is forced to the first size only if its pixel count is within a factor of two
        // and its aspect ratio is close. After a first size of 6000 x 4000, a 4000 x 3000 bitmap
        // gives a quotient of 2.0 and aspects of 1.5 and 1.33, so it is stretched to 6000 x 4000.
        // A 4000 x 6000 bitmap differs by 0.83 in aspect and is scaled by the settings alone.
        if (firstWidth > 0 && firstHeight > 0 && quotient >= 0.5f && quotient <= 2.0f
            && std::fabs(fixedAspect - actualAspect) < 0.25f)
            bitmap = RescaleFreeImage(bitmap, -1.0f, firstWidth, firstHeight);
        else
            bitmap = RescaleFreeImage(bitmap, -1.0f, -1, -1);
        if (firstWidth < 0 && firstHeight < 0 && bitmap) {
            firstWidth = static_cast<int>(FreeImage_GetWidth(bitmap));
            firstHeight = static_cast<int>(FreeImage_GetHeight(bitmap));
        }
        entry.m_pBitmap = bitmap;
        entry.m_fLuminance = luminance;
        // True means that the series is full, not that this picture was accepted. Since k has
        // already moved on, the cleanup starts at the first result not yet handled, and slots
        // without a bitmap count as remaining too.
        if (Add(entry)) {
            SendSeriesMessage(2, 1, kSeriesFull);
            int remaining = 0;
            for (qsizetype i = k; i < loader.m_vecBitmaps.size(); ++i) {
                if (loader.m_vecBitmaps[i])
                    FreeImage_Unload(loader.m_vecBitmaps[i]);
                loader.m_vecBitmaps[i] = nullptr;
                ++remaining;
            }
            lost = remaining > 0;
            break;
        }
    }
    if (lost || loader.HasNext())
        SendSeriesMessage(2, 2, QT_TRANSLATE_NOOP("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."));
    UpdateMaster();
    // The buffer from CreateDummyBuffer is given back before the alignment starts. The call at the
    // end of the method covers the path on which nothing was added.
    if (m_vecExposures.size() > countBefore) {
        Sort();
        ClearDummyBuffer();
        // The loading options' alignment, latitude optimisation and
        // de-ghosting; with an alignment step the pictures' previews are
        // made only here.
        AlignAndOptimizeFromDialog(nullptr, true);
        // The product is formed in 64 bits and capped at the largest int: 50000 x 50000 gives
        // 2500000000, which an int cannot hold, so 2147483647 is recorded.
        Helper::CountUsage(QStringLiteral("m_iLargestImageLoaded"),
                           int(std::min<qint64>(qint64(m_iWidth) * m_iHeight, std::numeric_limits<int>::max())));
        if (!MP_UI_GetIsBatchMode())
            Helper::CountUsageEvent(ImageSizeEvent(static_cast<double>(m_iWidth) * m_iHeight / 1000000.0));
        HDR(false, true);
    }
    ClearDummyBuffer();
}

// Zero and one share the first name. From 2 to 10 the name is computed, so 5 entries give
// 0175_ImageAmount005. Above that the first step whose upper bound is not exceeded wins: 12
// entries give 0181_ImageAmount015, and 501 fall through to the last name. The steps must stay in
// ascending order.
QString CExposureSeries::ImageAmountEvent(qsizetype entries)
{
    if (entries <= 1)
        return QStringLiteral("0171_ImageAmount001");
    if (entries <= 10)
        return QStringLiteral("%1_ImageAmount%2").arg(170 + entries, 4, 10, QLatin1Char('0')).arg(entries, 3, 10, QLatin1Char('0'));
    struct SStep { qsizetype upTo; const char* name; };
    static constexpr SStep kSteps[] = {{15, "0181_ImageAmount015"},  {20, "0182_ImageAmount020"},
                                       {30, "0183_ImageAmount030"},  {50, "0184_ImageAmount050"},
                                       {100, "0185_ImageAmount100"}, {200, "0186_ImageAmount200"},
                                       {500, "0187_ImageAmount500"}};
    for (const SStep& step : kSteps)
        if (entries <= step.upTo)
            return QString::fromLatin1(step.name);
    return QStringLiteral("0188_ImageAmountMore");
}

// The bounds are inclusive and searched in ascending order. A 6000 x 4000 picture has 24
// megapixels, passes the step for 20 and gets 0156_ImageSizeTo030MP; anything above 500 gets the
// last name.
QString CExposureSeries::ImageSizeEvent(double megapixels)
{
    struct SStep { double upTo; const char* name; };
    static constexpr SStep kSteps[] = {{1, "0151_ImageSizeTo001MP"},   {5, "0152_ImageSizeTo005MP"},
                                       {10, "0153_ImageSizeTo010MP"},  {15, "0154_ImageSizeTo015MP"},
                                       {20, "0155_ImageSizeTo020MP"},  {30, "0156_ImageSizeTo030MP"},
                                       {50, "0157_ImageSizeTo050MP"},  {100, "0158_ImageSizeTo100MP"},
                                       {200, "0159_ImageSizeTo200MP"}, {500, "0160_ImageSizeTo500MP"}};
    for (const SStep& step : kSteps)
        if (megapixels <= step.upTo)
            return QString::fromLatin1(step.name);
    return QStringLiteral("0161_ImageSizeMoreMP");
}

// Returns whether the series is full, which is the case with one picture. A false result therefore
// also covers a picture that was refused or could not be prepared, and the caller may go on with
// the next entry. The new object belongs to this method until it is appended, and each earlier
// exit deletes it.
bool CExposureSeries::Add(const SExposure& entry)
{
    if (m_vecExposures.size() == 1) {
        SendSeriesMessage(0, 1, kSeriesFull);
        return true;
    }
    auto* picture = new CExposure;
    if (!picture->Load(entry.m_strPath, entry.m_pBitmap)) {
        delete picture;
        return m_vecExposures.size() == 1;
    }
    bool refused = false;
    if (m_vecExposures.isEmpty()) {
        // The first picture sets the full and preview size of the whole series. This happens
        // before Prepare, so the values remain if Prepare fails; the next picture accepted into
        // the still empty series overwrites them.
        if (picture->m_iWidth < 500 || picture->m_iHeight < 500) {
            SendSeriesMessage(1, 2, kTooSmall, picture->m_strFileName);
            refused = true;
        } else {
            m_iWidth = picture->m_iWidth;
            m_iHeight = picture->m_iHeight;
            m_iWidthPrev = picture->m_iWidthPrev;
            m_iHeightPrev = picture->m_iHeightPrev;
        }
    } else {
        if (MP_UI_GetShowExecuteKernelOutput())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight,
                        picture->m_iWidth, picture->m_iHeight);
        if (picture->m_iWidth != m_iWidth || picture->m_iHeight != m_iHeight) {
            SendSeriesMessage(1, 2, kSizeDiffers, picture->m_strFileName);
            refused = true;
        }
    }
    if (refused) {
        // The bitmap of a refused picture is released here: nobody else
        // holds it any more.
        FreeImage_Unload(entry.m_pBitmap);
        delete picture;
        return m_vecExposures.size() == 1;
    }
    // The bitmap goes to Prepare here and is not released in this method afterwards, on success or
    // failure. Of the failures, only those without the unreadable mark are reported as a lack of
    // memory.
    if (picture->Prepare(entry.m_pBitmap, entry.m_fLuminance)) {
        m_vecExposures.append(picture);
        return m_vecExposures.size() == 1;
    }
    if (!picture->m_bUnreadable)
        ModelProgress::AddMessage(
            2, 2, ModelProgress::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    delete picture;
    return m_vecExposures.size() == 1;
}

// Works out the size a picture should be loaded at and returns whether its shorter side reaches
// 500 pixels. The order matters: apply the percentage, lift to the minimum side, then shrink to
// the pixel budget. Width and height are written in either case, so a caller can inspect them
// after a false result.
bool CExposureSeries::CalcRescaleSize(int w, int h, float scale, float& width, float& height)
{
    const SModelSettings& settings = ModelSettings();
    // The setting is a percentage of the area, hence the square root for the side length. 25
    // percent gives a factor of 0.5, and 6000 x 4000 becomes 3000 x 2000. Plugin mode ignores the
    // setting.
    const float area = settings.m_bFilterPluginMode ? 1.0f : static_cast<float>(settings.m_Raw.m_dScalePercent) * 0.01f;
    float s = std::sqrt(area);
    if (scale > 0.0f)
        s *= scale;
    // Cut to a whole percent, so 50 percent of the area gives 0.707 and p = 70: 6000 x 4000
    // becomes 4200 x 2800. The products below are formed in 64 bits to keep large sides from
    // overflowing.
    const int p = static_cast<int>(s * 100.0f);
    float W = static_cast<float>(static_cast<long long>(w) * p / 100);
    float H = static_cast<float>(static_cast<long long>(h) * p / 100);
    float rW = W / kMinimumSide, rH = H / kMinimumSide;
    // A side that was cut to 0 is raised to one pixel. Otherwise its ratio would be 0 and the
    // division by r below would have no finite result.
    if (W < 1.0f) {
        W = 1.0f;
        rW = 1.0f / kMinimumSide;
    }
    if (H < 1.0f) {
        H = 1.0f;
        rH = 1.0f / kMinimumSide;
    }
    // Both sides are divided by the smaller ratio, so the shorter side in relation to the minimum
    // lands on it and the aspect ratio is kept. A side at half the minimum gives r = 0.5 and
    // doubles both.
    if (W < kMinimumSide || H < kMinimumSide) {
        const float r = std::min(rW, rH);
        W /= r;
        H /= r;
    }
    // An aspect ratio so extreme that the minimum side already exceeds the
    // pixel budget cannot be brought to a workable size.
    if (static_cast<double>(W) * H / 1000000.0 > kMaximumMegapixels && std::min(W, H) <= kMinimumSide + 0.5f) {
        width = W;
        height = H;
        return false;
    }
    // Each round takes half a percent off both sides, about one percent of the pixels, so the
    // result ends just below the budget with its proportions kept. This can push the shorter side
    // under 500 again, which is why the return value tests it once more.
    while (W * H / 1000000.0f > kMaximumMegapixels) {
        W *= 0.995f;
        H *= 0.995f;
    }
    width = W;
    height = H;
    return std::min(W, H) >= 500.0f;
}

// Takes over the bitmap: the result is either the same pointer or a new bitmap, in which case the
// old one has been released. Callers must go on with the returned pointer only. A width and height
// above 0 override the computed size, and then scale has no effect on the result.
FIBITMAP* CExposureSeries::RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height) const
{
    if (!bitmap)
        return nullptr;
    static constexpr FREE_IMAGE_FILTER kFilters[6] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                                                      FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    const int method = ModelSettings().m_Raw.m_iScaleMethod;
    const FREE_IMAGE_FILTER filter = (method >= 0 && method < 6) ? kFilters[method] : FILTER_BILINEAR;
    const int w = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int h = static_cast<int>(FreeImage_GetHeight(bitmap));
    float W = 0.0f, H = 0.0f;
    const bool workable = CalcRescaleSize(w, h, scale, W, H);
    if (width > 0 && height > 0) {
        W = static_cast<float>(width);
        H = static_cast<float>(height);
    } else if (!workable && std::min(W, H) < 500.0f) {
        // Never ask the library for the pixels of a picture that the series
        // refuses anyway.
        return bitmap;
    }
    // If both sides are within one pixel of the target, the bitmap is returned as it is, without
    // resampling.
    if (std::fabs(w - W) < 1.0f && std::fabs(h - H) < 1.0f)
        return bitmap;
    const double start = MP_UI_GetActualTime();
    std::printf("ReScaling Image: %d,%d -> %d,%d\n", w, h, static_cast<int>(W), static_cast<int>(H));
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, static_cast<int>(W), static_cast<int>(H), filter);
    // If the library delivers nothing, the caller gets the unscaled bitmap back and still owns it.
    // The size has to be read from the result, not assumed.
    if (!scaled)
        return bitmap;
    std::printf("Clone Metadata\n");
    // The metadata is read from the source, so this has to come before the source is unloaded.
    FreeImage_CloneMetadata(scaled, bitmap);
    std::printf("Unload Source Image\n");
    FreeImage_Unload(bitmap);
    std::printf("ReScaling finsihed - %11.4f ms\n", MP_UI_CalcTimeDifference(start));
    return scaled;
}

void CExposureSeries::RecalcPreview()
{
    MP_ClearBuffer();
    for (CExposure* p : std::as_const(m_vecExposures))
        p->RecalcPreview();
    CalcPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    // Only an existing preview buffer is replaced; a missing one is left to RunHDRPass, which
    // allocates it on demand. Six bytes per pixel are three 16-bit channels, so 1200 x 800 needs
    // 5760000 bytes. The old content is not carried over.
    if (m_pBufferPrev) {
        std::free(m_pBufferPrev);
        m_pBufferPrev = static_cast<unsigned short*>(
            std::malloc(static_cast<size_t>(m_iWidthPrev) * static_cast<size_t>(m_iHeightPrev) * 6));
    }
}

// Goes by the master flag, not by m_pMaster; if several pictures carried it, the last would win.
// Null means no flagged picture or one without a full-size buffer. The pointer is borrowed and
// must not be freed.
unsigned short* CExposureSeries::MasterFullBuffer() const
{
    unsigned short* buffer = nullptr;
    for (const CExposure* p : m_vecExposures)
        if (p->m_bMaster)
            buffer = p->m_pBuffer;
    return buffer;
}

// Adapts the preview size to the display area and rebuilds the previews only if that size really
// changes. One picture without a full-size buffer stops everything, before any setting is touched.
void CExposureSeries::RecalcPreviewSeries()
{
    for (const CExposure* p : std::as_const(m_vecExposures))
        if (!p->m_pBuffer)
            return;
    const int oldWidth = m_iWidthPrev, oldHeight = m_iHeightPrev;
    const float oldFactor = MP_UI_GetPreviewScalingFactor();
    const SModelSettings& settings = ModelSettings();
    const int mode = MP_UI_GetPreviewScaleMode();
    // Areas above 150 pixels keep both limits of the loop above 140, so the shrinking comes to an
    // end. For 6000 x 4000 in an area of 1000 x 800 it stops near 989 x 659. Mode 1 turns that
    // into about 0.65 megapixels; mode 2 halves the sides, gets about 0.16 and is raised to 0.3.
    if (mode > 0 && settings.m_iPreviewAreaWidth > 150 && settings.m_iPreviewAreaHeight > 150) {
        float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
        do {
            w *= 0.999f;
            h *= 0.999f;
        } while (!(static_cast<int>(w) < settings.m_iPreviewAreaWidth - 10
                   && static_cast<int>(h) < settings.m_iPreviewAreaHeight - 10));
        float megapixels = std::floor(w / mode) * std::floor(h / mode) / 1000000.0f;
        MP_UI_SetPreviewSize(std::clamp(megapixels, 0.3f, 2.5f));
        std::printf("%d,%d -> %d,%d\n", settings.m_iPreviewAreaWidth, settings.m_iPreviewAreaHeight,
                    static_cast<int>(w), static_cast<int>(h));
    }
    int newWidth = 0, newHeight = 0;
    CalcPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), newWidth, newHeight);
    // Puts back the factor read at the start, so the early return below leaves it as it was.
    MP_UI_SetPreviewScalingFactor(oldFactor);
    if (newWidth == oldWidth && newHeight == oldHeight)
        return;
    const double start = MP_UI_GetActualTime();
    std::printf("_____________________________________________________________\n");
    std::printf("Previews neu erzeugen: %d,%d -> %d,%d\n", oldWidth, oldHeight, newWidth, newHeight);
    RecalcPreview();
    unsigned short* master = MasterFullBuffer();
    // Synthetic pictures are refilled from the master's full-size buffer with their own exposure
    // value, before the preview jobs are queued. If the kernel fails, the synthetic picture
    // becomes a plain copy of the master.
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (!p->m_bSynthetic || !master || !p->m_pBuffer)
            continue;
        MP_Params record;
        std::memset(&record, 0, sizeof(record));
        record.p[0][0] = 0.5f;
        record.p[1][0] = p->m_fExposureValue;
        if (OpenCLManager::executeKernel("MP_calcPixelReExposePicture", static_cast<unsigned>(m_iWidth),
                                         static_cast<unsigned>(m_iHeight), reinterpret_cast<float*>(master),
                                         reinterpret_cast<float*>(p->m_pBuffer), 6, 6, &record, -1, 0.0f, 0.0f, true,
                                         true)
            != 0)
            std::memcpy(p->m_pBuffer, master, static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight) * 6);
    }
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(m_iWidth),
                                                               static_cast<unsigned>(m_iHeight), 0);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
    CAlignmentScheduler pool(threads);
    for (CExposure* p : std::as_const(m_vecExposures))
        pool.Enqueue(eZOOM_PREVIEW)->m_pExposure = p;
    pool.Process();
    std::printf("%11.4f ms build Preview exposure\n", MP_UI_CalcTimeDifference(start));
}

// The values come from the master's pixels only if the automatic setting is on and a master buffer
// exists; otherwise the slider values apply.
void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    unsigned short* master = MasterFullBuffer();
    if (!ModelSettings().m_bLuminanceAuto || !master) {
        ModelSettings().SetLuminanceRGBBySliderValues();
        return;
    }
    const double start = MP_UI_GetActualTime();
    MP_UI_SetLuminanceRGBFromBuffer(master, m_iWidth, m_iHeight, 1);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms CreateLuminanceRGBFromMaster\n", MP_UI_CalcTimeDifference(start));
}

// Turns or mirrors all pictures in parallel as one step that either holds for the whole series or
// is undone. A job result of 0 counts as success. The series' own dimensions change only after
// every job has succeeded, so they still describe the pictures after an undo.
int CExposureSeries::RunGeometryJobs(int kind)
{
    MP_ClearBuffer();
    const double start = MP_UI_GetActualTime();
    CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(m_iWidth + 20),
                                                                    static_cast<unsigned>(m_iHeight + 20), 6));
    for (CExposure* p : std::as_const(m_vecExposures))
        pool.Enqueue(static_cast<EAlignmentType>(kind))->m_pExposure = p;
    pool.Process();
    QVector<CExposure*> turned;
    for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs))
        if (job->m_iResult == 0)
            turned.append(job->m_pExposure);
    const bool rotation = kind == eROTATE_LEFT || kind == eROTATE_RIGHT;
    if (turned.size() != m_vecExposures.size()) {
        // Pictures of one series must keep one size and orientation: undo
        // the ones that did turn, report the shortage, keep the series.
        for (CExposure* p : std::as_const(turned)) {
            // Each case calls the inverse operation: a left turn is undone by a right turn, while
            // mirroring and flipping undo themselves when repeated.
            switch (kind) {
            case eROTATE_LEFT: p->RotateRight(); break;
            case eROTATE_RIGHT: p->RotateLeft(); break;
            case eMIRROR: p->Mirror(); break;
            default: p->Flip(); break;
            }
        }
        SendOutOfMemMessage();
        return -1;
    }
    if (rotation) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iWidthPrev, m_iHeightPrev);
    }
    static const char* const names[] = {"RotateLeft", "RotateRight", "Mirror", "Flip"};
    // The index relies on the four enum values following each other in the order of the names,
    // beginning with eROTATE_LEFT.
    std::printf("%11.4f ms %s\n", MP_UI_CalcTimeDifference(start), names[kind - eROTATE_LEFT]);
    return 0;
}

int CExposureSeries::RotateRight() { return RunGeometryJobs(eROTATE_RIGHT); }
int CExposureSeries::RotateLeft() { return RunGeometryJobs(eROTATE_LEFT); }
int CExposureSeries::Flip() { return RunGeometryJobs(eFLIP); }
int CExposureSeries::Mirror() { return RunGeometryJobs(eMIRROR); }

// Cuts every picture to the rectangle from x1, y1 up to but not including x2, y2. Limits of 100,
// 200, 5100 and 3200 give 5000 x 3000. A rectangle outside the picture or without area returns -1
// before anything is changed.
int CExposureSeries::Resize(int x1, int y1, int x2, int y2, bool highQuality)
{
    if (x1 < 0 || y1 < 0 || x2 > m_iWidth || y2 > m_iHeight || x2 - x1 < 1 || y2 - y1 < 1)
        return -1;
    const double start = MP_UI_GetActualTime();
    MP_ClearBuffer();
    CAlignmentScheduler pool(MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(m_iWidth),
                                                                    static_cast<unsigned>(m_iHeight), 6));
    for (CExposure* p : std::as_const(m_vecExposures)) {
        CAlignmentThread* job = pool.Enqueue(highQuality ? eRESIZE_HQ : eRESIZE);
        job->m_pExposure = p;
        job->m_iX1 = x1;
        job->m_iY1 = y1;
        job->m_iX2 = x2;
        job->m_iY2 = y2;
    }
    pool.Process();
    int result = 0;
    for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs))
        if (job->m_iResult != 0)
            result = -1;
    m_iWidth = x2 - x1;
    m_iHeight = y2 - y1;
    const size_t pixels = static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight);
    // The result buffers have to match the new size, but only those that exist are replaced. They
    // have no valid content until an HDR step fills them.
    if (m_pBuffer) {
        std::free(m_pBuffer);
        m_pBuffer = static_cast<unsigned short*>(std::malloc(pixels * 6));
    }
    ReleaseDisplayImage();
    CalcPreviewSize(m_iWidth, m_iHeight, MP_UI_GetPreviewSize(), m_iWidthPrev, m_iHeightPrev);
    if (m_pBufferPrev) {
        std::free(m_pBufferPrev);
        m_pBufferPrev = static_cast<unsigned short*>(
            std::malloc(static_cast<size_t>(m_iWidthPrev) * static_cast<size_t>(m_iHeightPrev) * 6));
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("CExposureSeries::Resize: %f ms\n", MP_UI_CalcTimeDifference(start));
    return result;
}
