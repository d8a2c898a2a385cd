// The series' section of the project file and its data files: the first
// picture's full-size image ("CMap0000.dat") and manual weight map
// ("MWMap0000.dat"), written and read through the raw buffer store.
//
// A section or data file that does not describe a loadable picture fails the
// load with CExceptionIOFailure: the series is then left empty and the
// project open that called reports it, instead of carrying on with a picture
// of the wrong size or with partly read pixels.
#include "exposureseries.h"

#include "alignmentscheduler.h"
#include "modelprogress.h"
#include "project/databufferstore.h"

#include "Helper_Exceptions.h"
#include "MP_calc.h"
#include "MP_compress.h"
#include "MP_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace {

// Both numbers pick the progress window that messages and progress values go to: 9 while
// SaveProject runs, 10 while LoadProject runs. Sending a load message under 9 would put it in the
// wrong window.
constexpr int kSaveCategory = 9;
constexpr int kLoadCategory = 10;

// Only text goes through the translation, in the context "CExposureSeries"; suffix is appended as
// it is. A new text therefore has to be marked with QT_TRANSLATE_NOOP in that same context, or it
// has no translation to be found. The levels used here are 0 for a normal step, 1 for the request
// to wait and 2 for a failure.
void Message(int category, int level, const char* text, const QString& suffix = QString())
{
    ModelProgress::AddMessage(category, level, ModelProgress::Tr("CExposureSeries", text) + suffix);
}

// The pattern must contain exactly one integer conversion, since it goes to asprintf together with
// index alone.
QString DataFile(const QString& folder, const char* pattern, int index)
{
    return folder + QDir::separator() + QString::asprintf(pattern, index);
}

// Index 0 and "FileName" give "Exposure0000/FileName"; QSettings takes the part before the slash
// as a group. Save and load both build their keys here, so a change of the format makes existing
// projects unreadable.
QString Key(int index, const char* name)
{
    return QString::asprintf("Exposure%04i/", index) + QLatin1String(name);
}

// The thread count is used for this line of output alone and steers nothing in the save or load.
// Negative sizes are raised to 0 first, because a cast of -1 to unsigned would ask for 4294967295
// columns or rows.
void PrintThreads(int width, int height, int bytesPerPixel)
{
    const int threads = MP_UI_getPossibleThreadsFromMemorySize(static_cast<unsigned>(std::max(width, 0)),
                                                                static_cast<unsigned>(std::max(height, 0)),
                                                                static_cast<unsigned>(bytesPerPixel));
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("Using up to %d threads at 32BIT\n", threads);
}

// Each factor is widened before the multiplication, so that large pictures do not overflow an int:
// 30000 x 25000 x 6 is 4,500,000,000 bytes, more than 32 bits can hold. The sizes must not be
// negative, as the cast would turn them into huge counts.
std::uint64_t Bytes(int width, int height, int bytesPerPixel)
{
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height)
         * static_cast<std::uint64_t>(bytesPerPixel);
}

} // namespace

// Writes one picture's data files. The image is packed through a copy: the
// packing steps lose precision, and the picture stays in use after saving.
int CExposureSeries::SavePictureDataFiles(const CExposure* picture, const QString& imageFile,
                                          const QString& weightFile, int saveMode)
{
    const int w = picture->m_iWidth, h = picture->m_iHeight;
    int result = 0;
    // A synthetic picture has no image file, only a weight map. Its image is computed again by
    // UpdateSynthetics after a load.
    if (!picture->m_bSynthetic) {
        if (!picture->m_pBuffer)
            return 1;
        if (MP_UI_GetBufferCompressionMode()) {
            auto* packed = static_cast<unsigned short*>(std::malloc(Bytes(w, h, 6)));
            // The allocation is tested first, so the conversion is not called with a null target.
            // Both failures leave through the same branch, where free accepts the null pointer as
            // well.
            if (!packed || MP_UI_ConvertToCompressCopy(picture->m_pBuffer, packed, w, h, saveMode) != MP_SUCCESS) {
                std::free(packed);
                return 1;
            }
            // The packed image is written with the same 6 bytes per pixel as the plain one. The
            // loader can thus ask for one fixed size and unpack inside the picture's own buffer.
            result |= CDataBufferStore::SaveDataBuffer(reinterpret_cast<unsigned char*>(packed), Bytes(w, h, 6),
                                                       imageFile);
            std::free(packed);
        } else {
            result |= CDataBufferStore::SaveDataBuffer(reinterpret_cast<unsigned char*>(picture->m_pBuffer),
                                                       Bytes(w, h, 6), imageFile);
        }
    }
    // The weight map is required even for a synthetic picture, because the loader reads it in both
    // cases. An image file written just above does not turn a missing map into a success.
    if (!picture->m_pMWeightBuffer)
        return 1;
    result |= CDataBufferStore::SaveDataBuffer(reinterpret_cast<unsigned char*>(picture->m_pMWeightBuffer),
                                               Bytes(w, h, 2), weightFile);
    // Results are combined with OR: 0 means that every file needed was written, and any other
    // value is a failure, not a particular error code.
    return result;
}

// Counterpart of SavePictureDataFiles, with 0 for success. The picture's size must be set and its
// buffers created for that size beforehand, because the files are read straight into them. After a
// failure the buffers may hold partly read or still packed pixels, so the caller has to drop the
// picture, as LoadProject does through its fail step.
int CExposureSeries::LoadPictureDataFiles(CExposure* picture, const QString& imageFile, const QString& weightFile,
                                          int saveMode)
{
    const int w = picture->m_iWidth, h = picture->m_iHeight;
    if (!picture->m_bSynthetic) {
        if (CDataBufferStore::LoadDataBuffer(reinterpret_cast<unsigned char*>(picture->m_pBuffer), Bytes(w, h, 6),
                                             imageFile)
            != 0)
            return 1;
        // Unpacking happens in place and must mirror the packing: the compression mode and
        // saveMode have to be those the file was written with. Since both forms take the same
        // number of bytes, the file size does not tell them apart.
        if (MP_UI_GetBufferCompressionMode()
            && MP_UI_ConvertFromCompress(picture->m_pBuffer, w, h, saveMode) != MP_SUCCESS)
            return 1;
    }
    return CDataBufferStore::LoadDataBuffer(reinterpret_cast<unsigned char*>(picture->m_pMWeightBuffer),
                                            Bytes(w, h, 2), weightFile);
}

namespace {

// Sizes read from a file decide allocations: they must describe a picture
// the program could have made, with a preview no larger than the picture.
bool PlausibleSizes(int width, int height, int widthPrev, int heightPrev)
{
    // Each size is tested for at least 1 before anything is multiplied or allocated. A key that is
    // absent from the project reads as 0 and is refused here too.
    if (width < 1 || height < 1 || widthPrev < 1 || heightPrev < 1 || widthPrev > width || heightPrev > height)
        return false;
    // The product is formed in double because an int would overflow on hostile or damaged numbers:
    // 65536 x 65536 is already 4,294,967,296.
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    return pixels <= static_cast<double>(CExposureSeries::kMaximumMegapixels) * 1e6;
}

} // namespace

// The section goes into settings first and the data files follow. Size records the length of the
// whole series, while keys and data files are written for picture 0 alone. A failed write is
// reported in the window and then thrown, so the caller must take the exception, not the presence
// of the keys, as the result.
void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder) const
{
    Message(kSaveCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Speichere Projektdatei."));
    const int count = static_cast<int>(m_vecExposures.size());
    settings.setValue(QStringLiteral("ExposureSeries/Size"), static_cast<unsigned>(count));
    // Sizes below zero are stored as 0; cast directly, -1 would end up in the file as 4294967295.
    settings.setValue(QStringLiteral("ExposureSeries/Width"), static_cast<unsigned>(std::max(m_iWidth, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), static_cast<unsigned>(std::max(m_iHeight, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), static_cast<unsigned>(std::max(m_iWidthPrev, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"),
                      static_cast<unsigned>(std::max(m_iHeightPrev, 0)));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetPreviewScalingFactor());

    const double start = MP_UI_GetActualTime();
    std::printf("%s\nSave Project\n", QByteArray(61, '_').constData());
    MP_ClearBuffer();
    PrintThreads(m_iWidth, m_iHeight, 14);

    const QString imageFile = DataFile(dataFolder, "CMap%04i.dat", 0);
    const QString weightFile = DataFile(dataFolder, "MWMap%04i.dat", 0);
    // Old files go before the new ones are written. A synthetic first picture writes no image and
    // an empty series writes neither file, so data from an earlier save would otherwise stay
    // beside a section it does not belong to.
    QFile::remove(imageFile);
    QFile::remove(weightFile);

    int failed = 0;
    if (count > 0) {
        const CExposure* picture = m_vecExposures[0];
        settings.setValue(Key(0, "FileName"), picture->m_strFileName);
        settings.setValue(Key(0, "FilePath"), picture->m_strFilePath);
        settings.setValue(Key(0, "Active"), picture->m_bActive);
        settings.setValue(Key(0, "Master"), picture->m_bMaster);
        settings.setValue(Key(0, "Dark"), picture->m_bDark);
        settings.setValue(Key(0, "Flat"), picture->m_bFlat);
        settings.setValue(Key(0, "Synthetic"), picture->m_bSynthetic);
        settings.setValue(Key(0, "GlobalWeight"), picture->m_fGlobalWeight);
        settings.setValue(Key(0, "ExposureValue"), picture->m_fExposureValue);
        settings.setValue(Key(0, "AvgLuminance"), picture->m_fAvgLuminance);
        ModelProgress::AddMessage(kSaveCategory, 0,
                                  ModelProgress::Tr("CExposureSeries", "Belichtungsreihenbild wird komprimiert")
                                      + QStringLiteral(" ... %0/%1").arg(1).arg(count));
        // The share of one picture out of count: 0.75 for a single picture, 0.25 for a series of
        // three.
        ModelProgress::SetProgress(kSaveCategory, 0.75f / static_cast<float>(count));
        Message(kSaveCategory, 1, QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld"));
        failed = SavePictureDataFiles(picture, imageFile, weightFile, DataBufferSettings().m_iSaveMode);
    } else {
        Message(kSaveCategory, 1, QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld"));
    }

    if (failed) {
        ModelProgress::AddMessage(kSaveCategory, 2,
                                  ModelProgress::Tr("CExposureSeries", "Dateifehler:") + QStringLiteral(" ")
                                      + ModelProgress::Tr("CExposureSeries",
                                                          "Eine Datei konnte nicht geschrieben werden"));
    } else {
        Message(kSaveCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Projekt gespeichert"));
    }
    std::printf("%11.4f ms Save Project time\n", MP_UI_CalcTimeDifference(start));
    // The project save must not count a picture it could not write as saved.
    if (failed)
        throw Helper::CExceptionIOFailure();
}

// Reads the stored full size without loading anything, so it can be asked before a load. Absent
// keys give 0 x 0, and the numbers are not checked here; LoadProject does that with
// PlausibleSizes.
QSize CExposureSeries::ProjectPictureSize(QSettings& settings)
{
    return QSize(settings.value(QStringLiteral("ExposureSeries/Width")).toInt(),
                 settings.value(QStringLiteral("ExposureSeries/Height")).toInt());
}

// The order matters: sizes are checked before they are taken over, the buffers are created from
// them, the files are read into the buffers, then previews and synthetic pictures are derived.
// Every failure goes through the fail step below, which empties the series and throws.
void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder)
{
    Message(kLoadCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Lade Projektdatei."));
    const int count = settings.value(QStringLiteral("ExposureSeries/Size")).toInt();
    const QSize full = ProjectPictureSize(settings);
    const int width = full.width();
    const int height = full.height();
    const int widthPrev = settings.value(QStringLiteral("ExposureSeries/WidthPrev")).toInt();
    const int heightPrev = settings.value(QStringLiteral("ExposureSeries/HeightPrev")).toInt();
    MP_UI_SetPreviewScalingFactor(settings.value(QStringLiteral("ExposureSeries/ScalingFactor")).toFloat());

    // Does not return: the throw at its end leaves LoadProject, so the code after a call needs no
    // else branch. The master pointer is reset along with the list because it may point at one of
    // the pictures just deleted.
    auto fail = [this] {
        for (CExposure* picture : m_vecExposures)
            delete picture;
        m_vecExposures.clear();
        m_pMaster = nullptr;
        Message(kLoadCategory, 2, QT_TRANSLATE_NOOP("CExposureSeries", "Projekt could not be loaded"));
        throw Helper::CExceptionIOFailure();
    };
    if (count > 0 && !PlausibleSizes(width, height, widthPrev, heightPrev))
        fail();
    m_iWidth = width;
    m_iHeight = height;
    m_iWidthPrev = widthPrev;
    m_iHeightPrev = heightPrev;

    const double start = MP_UI_GetActualTime();
    std::printf("%s\nLoad Project\n", QByteArray(61, '_').constData());
    MP_ClearBuffer();
    // An empty series is a valid project. It skips the size check above and needs no data files,
    // so it ends here as a success.
    if (count <= 0) {
        Message(kLoadCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Projekt geladen"));
        ModelProgress::SetProgress(kLoadCategory, 1.0f);
        return;
    }

    auto* picture = new CExposure;
    // The series owns the picture from this point, before anything can fail, so that the fail step
    // finds and deletes it.
    m_vecExposures.append(picture);
    picture->m_strFileName = settings.value(Key(0, "FileName")).toString();
    picture->m_strFilePath = settings.value(Key(0, "FilePath")).toString();
    picture->m_bActive = settings.value(Key(0, "Active")).toBool();
    picture->m_bMaster = settings.value(Key(0, "Master")).toBool();
    // Dark and Flat are read only when present. Without the test an absent key would read as false
    // and overwrite the value the new picture started with.
    if (settings.contains(Key(0, "Dark")))
        picture->m_bDark = settings.value(Key(0, "Dark")).toBool();
    if (settings.contains(Key(0, "Flat")))
        picture->m_bFlat = settings.value(Key(0, "Flat")).toBool();
    picture->m_bSynthetic = settings.value(Key(0, "Synthetic")).toBool();
    picture->m_fGlobalWeight = settings.value(Key(0, "GlobalWeight")).toFloat();
    picture->m_fExposureValue = settings.value(Key(0, "ExposureValue")).toFloat();
    picture->m_fAvgLuminance = settings.value(Key(0, "AvgLuminance")).toFloat();
    picture->m_iWidth = width;
    picture->m_iHeight = height;
    picture->m_iWidthPrev = widthPrev;
    picture->m_iHeightPrev = heightPrev;
    // CreateBuffer gets no arguments, so the sizes have to be in the picture by now; moving the
    // assignments below this call would allocate for the wrong size.
    if (!picture->CreateBuffer())
        fail();
    picture->ClearBuffer();
    if (picture->m_bMaster)
        m_pMaster = picture;

    PrintThreads(width, height, 14);
    ModelProgress::AddMessage(kLoadCategory, 0,
                              ModelProgress::Tr("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert")
                                  + QStringLiteral(" ... %0/%1").arg(1).arg(count));
    ModelProgress::SetProgress(kLoadCategory, 0.8f / static_cast<float>(count));
    Message(kLoadCategory, 1, QT_TRANSLATE_NOOP("CExposureSeries", "Bitte Geduld"));
    if (LoadPictureDataFiles(picture, DataFile(dataFolder, "CMap%04i.dat", 0), DataFile(dataFolder, "MWMap%04i.dat", 0),
                    DataBufferSettings().m_iSaveMode)
        != 0)
        fail();

    Message(kLoadCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge Previewbilder"));
    ModelProgress::SetProgress(kLoadCategory, 0.8f);
    std::printf("%11.4f ms time for Load\n", MP_UI_CalcTimeDifference(start));
    const double zoomStart = MP_UI_GetActualTime();
    PrintThreads(width, height, 1);
    {
        // The project holds no preview images, so they are made from the loaded full-size pixels.
        // The inner block destroys the scheduler before the synthetic pictures are updated.
        CAlignmentScheduler pool;
        for (CExposure* each : m_vecExposures)
            pool.Enqueue(eZOOM_PREVIEW_PROJECT)->m_pExposure = each;
        pool.Process();
    }
    Message(kLoadCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Erzeuge synthetische Bilder"));
    ModelProgress::SetProgress(kLoadCategory, 0.92f);
    // Comes after the files and previews of the loaded picture, since a synthetic picture's image
    // is derived and not read from the project.
    UpdateSynthetics();
    Message(kLoadCategory, 0, QT_TRANSLATE_NOOP("CExposureSeries", "Projekt geladen"));
    ModelProgress::SetProgress(kLoadCategory, 1.0f);
    std::printf("%11.4f ms Zoom Previews\n", MP_UI_CalcTimeDifference(zoomStart));
}
