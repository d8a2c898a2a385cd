// Stacking a sequence of frames into one low-noise master frame: the frames
// are loaded in parallel batches, converted to 16-bit RGB and added into a
// 32-bit accumulator; light frames are first brought to the first frame's
// brightness, turned by 180 degrees when that fits better, and aligned to
// it. The mean is saved in the format the user picks.
#include "hdrmainwindow.h"

#include "alignmentscheduler.h"
#include "enginelock.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdroptionswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrslider.h"
#include "imagefileaccess.h"
#include "imagefilewriter.h"
#include "modelsettings.h"
#include "progress/HDRProgressThread.h"

#include "GUI_ComboBox.h"
#include "MP_calc.h"
#include "MP_calc_align.h"
#include "MP_calc_stack.h"
#include "MP_calccl_exposure.h"
#include "MP_convert.h"
#include "MP_lumstat.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "openclmanager.h"
#include "programstart.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace {

// The cap keeps the 32-bit sums from overflowing: 30000 frames of full white add up to 30000 *
// 65535 = 1,966,050,000, below the limit of 4,294,967,295. Beyond 65537 frames a white pixel could
// wrap around.
constexpr int kMaxFrames = 30000;
constexpr unsigned int kLoadCategory = 1;
constexpr unsigned int kSaveCategory = 4;
constexpr char kStackingFolderName[] = "LumetraStacking";

// Translations are found by context and text together, so a string moved from one of these two
// functions to the other loses its translation.
QString progressWindowTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The name a frame has in the log: after its last back-slash, in Latin-1.
QByteArray FrameName(const QString& path)
{
    // Without a back-slash lastIndexOf() gives -1 and mid(0) returns the whole path, so a path
    // with forward slashes is logged in full.
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1).toLatin1();
}

// Takes the pointer by reference and clears it, so that a second call is harmless and later null
// checks see that the buffer is gone.
void FreeBytes(unsigned char*& p)
{
    std::free(p);
    p = nullptr;
}

// The run's working folder, made when it is missing. It is this user's own
// folder in the temporary folder rather than one shared name there, which
// another user could take first or put a link or a file in place of; what
// is in the way is left alone and the run goes on without the folder. Empty
// then, with the reason on standard output.
QString StackingFolder()
{
    QString why;
    const QString folder = Platform::PrivateTempFolder(QLatin1String(kStackingFolderName), &why);
    if (folder.isEmpty())
        std::cout << "Stacking folder not used: " << why.toStdString() << std::endl;
    return folder;
}

// Re-exposes an RGB48 picture in place through the kernel runner.
void ReExposeInPlace(unsigned short* picture, int width, int height, float p0, float p1)
{
    // The record is zeroed first because just two of its entries are set here; the kernel must not
    // see leftovers of the stack in the others.
    MP_Params record;
    std::memset(&record, 0, sizeof(record));
    record.p[0][0] = p0;
    record.p[1][0] = p1;
    OpenCLManager::executeKernel("MP_calcPixelReExposePicture", static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), reinterpret_cast<float*>(picture),
                                 reinterpret_cast<float*>(picture), 6, 6, &record, -1, 0.0f, 0.0f, true, true);
}

// What light frames share for one run: the brightness goal and the first
// frame's threshold bitmaps that every later frame is compared and aligned to.
class CLightFrames
{
public:
    // The job count is at least 1, which keeps the task slots handed out in Prepare() within 0 ..
    // m_iJobs - 1.
    CLightFrames(float quality, float radius, int interpolation, int jobs, bool previewLuminance)
        : m_fQuality(quality), m_fRadius(radius), m_iInterpolation(interpolation), m_iJobs(std::max(1, jobs)),
          m_bPreviewLuminance(previewLuminance)
    {
        std::memset(&m_Search, 0, sizeof(m_Search));
    }
    // Queued alignment jobs hold a bare pointer to m_pAlignReference, so this object has to
    // outlive the Process() call of every scheduler it queued jobs on.
    ~CLightFrames()
    {
        std::free(m_pSearch);
        FreeBytes(m_pAlignReference);
        FreeBytes(m_pStraightReference);
        FreeBytes(m_pScratch);
        FreeBytes(m_pFrameBitmap);
    }
    // The object owns raw buffers; a copy would free them a second time.
    CLightFrames(const CLightFrames&) = delete;
    CLightFrames& operator=(const CLightFrames&) = delete;

    // Prepares one converted frame; `stacked` is the number of frames
    // converted before it. Queues its alignment job on `pool`.
    void Prepare(unsigned short* picture, int w, int h, float previewLuminance, const QString& path, unsigned stacked,
                 CAlignmentScheduler& pool, double* times)
    {
        // The steps add their milliseconds to times[0] (preview brightness), times[1] (brightness
        // match) and times[2] (180 degree turn), so the caller must pass at least three
        // initialised entries.
        double start = MP_UI_GetActualTime();
        // A negative preview brightness means that the file supplied none; the caller presets -1.
        if (m_bPreviewLuminance && previewLuminance >= 0.0f) {
            const float a = MP_UI_GetAverageLuminance(picture, float(w), float(h));
            const float d = previewLuminance - a;
            const float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
            // The small exponent makes even slight differences count. With a goal 0.1 above the
            // measured mean, 0.1 to the power 0.175 is about 0.67 and e becomes about 0.83; 0.1
            // below gives about 0.17, and no difference gives 0.5. The clamp keeps e from reaching
            // 0 when d is -1.
            const float e = std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
            ReExposeInPlace(picture, w, h, 0.5f, e);
            times[0] += MP_UI_GetActualTime() - start;
        }
        start = MP_UI_GetActualTime();
        const QByteArray name = FrameName(path);
        // The first converted frame is not matched to anything: its own mean becomes the goal for
        // the later ones. It therefore has to be prepared before any other frame.
        if (stacked == 0) {
            m_fTarget = MP_UI_GetAverageLuminanceFull(picture, float(w), float(h));
            std::printf("%s - %f", name.constData(), m_fTarget);
        } else {
            std::printf("%s - ", name.constData());
            matchLuminance(picture, w, h);
        }
        std::printf(" -> %f ms \r\n", MP_UI_GetActualTime() - start);
        times[1] += MP_UI_GetActualTime() - start;

        // The first frame defines the position as well, so it only supplies the reference bitmaps
        // and gets no alignment job.
        if (stacked == 0) {
            buildReferences(picture, w, h);
            return;
        }
        // Without a reference, for want of memory, the frame is neither turned nor aligned; it
        // stays in the stack with just its brightness matched.
        if (!m_pAlignReference)
            return;
        start = MP_UI_GetActualTime();
        // If these working bitmaps are missing, just the turn test is left out; the alignment job
        // below is still queued.
        if (m_pFrameBitmap && m_pScratch) {
            // The frame's bitmap is made and smoothed with the same settings as the straight
            // reference, otherwise the two congruence values would say little.
            MP_convertToMTB(0, picture, m_pFrameBitmap, w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(0, 2, w, h, m_pFrameBitmap, m_pScratch);
            float straight = 0.0f, rotated = 0.0f;
            MP_MT_calcMTBcongruenceFull_plusRotate180(m_pStraightReference, m_pFrameBitmap, w, h, &straight, &rotated);
            // A tie leaves the frame as it is. With 0.62 straight and 0.71 rotated the frame is
            // turned; with 0.62 for both it is not.
            const bool turn = rotated > straight;
            if (turn) {
                // Mirroring and flipping together make the half turn: the pixel at (x, y) ends at
                // (w - 1 - x, h - 1 - y). It is done in place now, so that the alignment job later
                // starts from the turned picture.
                MP_MT_MirrorImageBuffer_ushort3(picture, w, h);
                MP_MT_FlipImageBuffer_ushort3(picture, w, h);
            }
            std::cout << name.constData() << ": 180 Congruence: " << straight << " - " << rotated
                      << (turn ? " - flipped" : " - not flipped");
        }
        std::printf(" -> %f ms \r\n", MP_UI_GetActualTime() - start);
        times[2] += MP_UI_GetActualTime() - start;

        // The job is only described here and runs when the caller processes the pool. Source and
        // destination are the same buffer, which must stay allocated and untouched until then.
        CAlignmentThread* job = pool.Enqueue(eALIGN_SCROLL_ROTATE_ZOOM);
        job->m_iTaskSlot = m_iNextJob;
        // Slots go round: with four jobs they run 0, 1, 2, 3, 0 and so on, also across batches. A
        // batch never has more frames than m_iJobs, so no two jobs in it share a slot.
        m_iNextJob = m_iNextJob + 1 >= m_iJobs ? 0 : m_iNextJob + 1;
        job->m_pData = nullptr;
        job->m_pSource = picture;
        job->m_pDestination = picture;
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fAccuracy = m_fQuality;
        job->m_fRadius = m_fRadius;
        job->m_iPass = 1;
        job->m_iInterpolation = m_iInterpolation;
        job->m_pReferenceMTB = m_pAlignReference;
    }

private:
    // Searches by bisection for the exposure that brings the picture to m_fTarget. The trials run
    // on a reduced preview, and the value found is then applied once to the full picture. If a
    // buffer cannot be allocated, the picture keeps its brightness.
    void matchLuminance(unsigned short* picture, int w, int h)
    {
        // Three channels of two bytes make six bytes per pixel.
        const size_t bytes = size_t(w) * size_t(h) * 6;
        if (!m_pSearch)
            m_pSearch = static_cast<unsigned short*>(std::malloc(bytes));
        if (!m_pSearch)
            return;
        // A quarter of each side, but at least 32: 6000 x 4000 is searched at 1500 x 1000, while a
        // side of 100 gives 32 and not 25.
        const int pw = std::max(32, w >> 2), ph = std::max(32, h >> 2);
        // At least the preview's own size: a picture under 128 pixels has a
        // preview larger than a quarter of it.
        const size_t previewBytes = std::max(bytes, size_t(pw) * size_t(ph) * 6);
        // A 20 x 20 picture takes 2400 bytes but its 32 x 32 preview 6144, so the buffer is
        // replaced by a larger one. Its contents are scratch and need no copying. After a failed
        // allocation the member is null, and the next frame tries again.
        if (previewBytes > bytes) {
            std::free(m_pSearch);
            m_pSearch = static_cast<unsigned short*>(std::malloc(previewBytes));
            if (!m_pSearch)
                return;
        }
        auto* preview = static_cast<unsigned short*>(std::malloc(previewBytes));
        if (!preview)
            return;
        MP_MT_zoomPreviewPicture(picture, preview, float(pw), float(ph), float(pw), float(w), float(h), 0.0f, 0.0f,
                                 float(w), float(h));
        // The step halves from 0.25 on, so ten steps move e by at most about 0.4995; it stays
        // between about 0.0005 and 0.9995 and never reaches 0 or 1.
        float e = 0.5f, step = 0.25f, m = 0.0f;
        for (int i = 0; i < 10; ++i) {
            m_Search.p[0][0] = 0.5f;
            m_Search.p[1][0] = e;
            // Each trial starts from the unchanged preview and writes to m_pSearch, so the
            // exposures do not pile up on one another.
            MP_calcPixelReExposePicture(unsigned(pw), unsigned(ph), preview, m_pSearch, 6, 6, &m_Search);
            m = MP_MT_GetAverageLuminanceFull(m_pSearch, float(pw), float(ph));
            std::printf(" %f ", m);
            // Leaving here keeps the e that was just measured, as the correction below would move
            // it away from the match.
            if (std::fabs(m - m_fTarget) < 0.001f)
                break;
            // This relies on a larger e giving a brighter picture. If the first trial is too
            // bright, e goes from 0.5 to 0.25; if that is too dark, it goes to 0.375.
            e = m > m_fTarget ? e - step : e + step;
            step /= 2.0f;
        }
        // After ten trials without a match e has moved once more since the last measurement, so
        // the record has to be filled again before the full picture is changed.
        m_Search.p[0][0] = 0.5f;
        m_Search.p[1][0] = e;
        MP_calcPixelReExposePicture(unsigned(w), unsigned(h), picture, picture, 6, 6, &m_Search);
        std::printf("-> %f (changed)", m);
        // Only the preview belongs to this call; m_pSearch is kept for the next frame and freed by
        // the destructor.
        std::free(preview);
    }

    // Runs once, for the first frame, and makes two bitmaps of it: one at its own brightness for
    // the turn test and one at a shifted exposure for the alignment. The picture is changed in
    // between and brought back at the end.
    void buildReferences(unsigned short* picture, int w, int h)
    {
        const size_t bytes = size_t(w) * size_t(h);
        // One byte per pixel each. The scratch and frame bitmaps are reused for the later frames,
        // which must therefore have exactly this size; the caller sorts out frames of other sizes
        // beforehand.
        m_pAlignReference = static_cast<unsigned char*>(std::malloc(bytes));
        m_pStraightReference = static_cast<unsigned char*>(std::malloc(bytes));
        m_pScratch = static_cast<unsigned char*>(std::malloc(bytes));
        m_pFrameBitmap = static_cast<unsigned char*>(std::malloc(bytes));
        if (m_pStraightReference && m_pScratch) {
            MP_convertToMTB(0, picture, m_pStraightReference, w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(0, 2, w, h, m_pStraightReference, m_pScratch);
        }
        // The alignment reference is taken with the mean brightness pulled
        // towards the middle, where the threshold bitmap holds most detail.
        const float q = 1.0f - MP_UI_GetAverageLuminance(picture, float(w), float(h));
        // A mean of 0.3 gives q = 0.7 and a mean of 0.8 gives q = 0.2, so dark pictures are lifted
        // and bright ones lowered.
        ReExposeInPlace(picture, w, h, 0.5f, q);
        if (m_pScratch && m_pAlignReference) {
            MP_convertToMTB(0, picture, m_pAlignReference, w, h, nullptr, nullptr, nullptr);
            MP_smoothMTB(0, 2, w, h, m_pAlignReference, m_pScratch);
        } else {
            // A bitmap that was allocated but never filled must not serve as a reference; null
            // tells Prepare() to leave the alignment out.
            FreeBytes(m_pAlignReference);
        }
        // The two values change places to turn the exposure back. This same buffer is added to the
        // stack afterwards, and m_fTarget was measured at its earlier brightness.
        ReExposeInPlace(picture, w, h, q, 0.5f);
    }

    float m_fQuality, m_fRadius;
    int m_iInterpolation, m_iJobs;
    bool m_bPreviewLuminance;
    // Replaced by the first frame's mean before any frame is matched against it.
    float m_fTarget = 0.5f;
    MP_Params m_Search;
    unsigned short* m_pSearch = nullptr;
    unsigned char* m_pAlignReference = nullptr;
    unsigned char* m_pStraightReference = nullptr;
    unsigned char* m_pScratch = nullptr;
    unsigned char* m_pFrameBitmap = nullptr;
    int m_iNextJob = 0;
};

// Alignment factors below the middle are lifted into 0.2 .. 0.5.
float AlignFactor(float v) { return v < 0.5f ? 0.2f + 0.6f * v : v; }

// The values index both the time table and kStepNames, so a new step needs its name at the same
// position there, and eStepCount has to stay last.
enum EStep
{
    eLoad,
    eExif,
    eConvert,
    ePrvLum,
    eLuminance,
    eBias,
    eDark,
    eFlat,
    eRotation,
    eAlignment,
    eDrizzle,
    eSigma,
    eTempFiles,
    eMemory,
    eStepCount
};

// The degree sign is written as its two UTF-8 bytes. The blank after it also ends the hex escape,
// which would swallow a following hex digit.
const char* const kStepNames[eStepCount] = {
    "Load Images",          "Exif Rotation",         "Convert to 16-Bit",     "PrvLum Correction",
    "Luminance Correction", "Biasframe Calibration", "Darkframe Calibration", "Flatframe Calibration",
    "180\xC2\xB0 Rotation", "Alignment",             "Drizzling",             "Sigma-Clipping",
    "Temp-File handling",   "Memory handling"};

} // namespace

// When set, this function replaces the built-in conversion to 16-bit RGB. It fills a buffer of
// width * height * 6 bytes and returns false when the frame could not be converted.
std::function<bool(FIBITMAP*, unsigned short*)> HDRMainWindow::s_StackFrameConverter;

// As a filter plug-in the program only shows a notice here. Otherwise an open series has to be
// closed first, and when newProject() returns false nothing is stacked.
void HDRMainWindow::loadAndStackImages()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    CalcLoadAndStackImages();
}

// The early returns all lie before the engine settings are changed. From there on the method runs
// through to its end, where they are put back, so a return added in between would leave the equal
// colour weights and the kernel logging switched on.
void HDRMainWindow::CalcLoadAndStackImages()
{
    QString workFolder = StackingFolder();
    ISeriesAsker& asker = seriesAsker();
    asker.SetCancelText(seriesText("Abbrechen"));
    const QString narrow = QStringLiteral("QPushButton { min-width:120px; }");
    const QString wide = QStringLiteral("QPushButton { min-width:150px; }");
    asker.SetButtonStyleSheets({narrow, narrow, narrow, wide, wide});
    const int kindChoice = asker.Choose(seriesText("Bildsequenz stapeln"),
                                        seriesText("Welche Art von Bildern wollen Sie stapeln?"),
                                        {seriesText("Biasframes"), seriesText("Darkframes"), seriesText("Flatframes"),
                                         seriesText("Lightframes")},
                                        QStringLiteral("120px; min-height: 30px;"), 0);
    // Anything outside the four kinds ends the run. The checked kindChoice later indexes kCaptions
    // and kMasters directly, so both lists have to follow the order of the buttons.
    if (kindChoice < 0 || kindChoice > 3)
        return;
    const int kind = kindChoice + 1;
    // Only light frames pass through CLightFrames; the three calibration kinds are averaged
    // exactly as they were converted.
    const bool light = kind == 4;

    HDRRAWDevelopmentWindow* loading = m_pRAWDevelopmentWindow;
    const int alignQuality = loading ? loading->GetAlignQualityByCheckdState() : 2;

    // The frames.
    QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    const QString singleFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SINGLE) : QString();
    const QString seriesFolder = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SERIES) : QString();
    // The options window's folder for single images wins over the last one used, and the user's
    // picture folder is the last resort.
    if (!singleFolder.isEmpty())
        start = singleFolder;
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // QT_TR_NOOP only marks the texts for translation; the tr() call below looks them up in the
    // current language.
    static const char* const kCaptions[] = {QT_TR_NOOP("BIASframes auswählen"), QT_TR_NOOP("DARKframes auswählen"),
                                            QT_TR_NOOP("FLATframes auswählen"), QT_TR_NOOP("LIGHTframes auswählen")};
    QStringList files = asker.OpenFiles(tr(kCaptions[kindChoice]), start, m_sLoadImageFilter);
    if (files.isEmpty())
        return;
    // The last folder is remembered only while no fixed series folder is set in the options.
    if (seriesFolder.isEmpty())
        pathToFolderSettings(QFileInfo(files.first()).absoluteFilePath(), QStringLiteral("lastDialogPath"), true);
    // The order decides which frame is the reference and gives the result its name. It compares
    // characters, not numbers, so "frame10" comes before "frame2".
    std::sort(files.begin(), files.end());
    const int N = std::min(kMaxFrames, static_cast<int>(files.size()));

    // Engine settings for the run, restored at its end.
    float oldR = 0.299f, oldG = 0.587f, oldB = 0.114f;
    // The current weights are read before the equal ones are set, since they are needed for the
    // restore. With an options window the change goes through its sliders, which the restore at
    // the end does as well.
    MP_UI_GetLuminanzConvRGB(&oldR, &oldG, &oldB);
    const float third = 0.33333334f;
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetLuminanceRGBSliderValues(third, third, third);
    else
        MP_UI_SetLuminanzConvRGB(third, third, third);
    float radius = 0.5f, quality = 0.5f;
    int interpolation = 0;
    bool previewLuminance = false;
    if (loading) {
        if (loading->m_pAlignmentSearchRadiusSlider)
            radius = loading->m_pAlignmentSearchRadiusSlider->GetValueF();
        if (loading->m_pAlignmentAccuracySlider)
            quality = loading->m_pAlignmentAccuracySlider->GetValueF();
        // A combo box without a selection reports -1, which becomes 0 here.
        if (loading->m_pAlignmentReduceArtifactsComboBox)
            interpolation = std::max(0, loading->m_pAlignmentReduceArtifactsComboBox->currentIndex());
        previewLuminance = loading->m_pRAWjpgprvlumCheckBox && loading->m_pRAWjpgprvlumCheckBox->isChecked();
    }
    // 0 becomes 0.2, 0.25 becomes 0.35, and from 0.5 upwards the slider's value is taken as it is.
    radius = AlignFactor(radius);
    quality = AlignFactor(quality);
    MP_UI_SetAlignQualityValues(alignQuality);
    MP_UI_CalcZoomTable(interpolation);
    const int oldLogging = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    const double startTime = MP_UI_GetActualTime();
    double times[eStepCount] = {};

    // T is the number of frames in a batch and so also the number of decoded pictures held at one
    // time. It lies between 1 and 32, and the memory check below can only lower it.
    int T = std::min(std::max(1, MP_UI_GetIdealThreadCount()), 32);

    // Memory budget from the first file's header.
    {
        // The type is taken from the file's content first and from its name only when that fails.
        // If no header can be read, T stays unchanged.
        int format = CImageFileAccess::MP_FreeImage_GetFileType(files.first(), 0);
        if (format < 0)
            format = CImageFileAccess::MP_FreeImage_GetFIFFromFilename(files.first());
        // FIF_LOAD_NOPIXELS asks for the header without the pixels, which is enough for the size.
        FIBITMAP* header = format >= 0 && FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format))
                               ? CImageFileAccess::MP_FreeImage_Load(format, files.first(), FIF_LOAD_NOPIXELS)
                               : nullptr;
        if (header) {
            const int w = static_cast<int>(FreeImage_GetWidth(header)), h = static_cast<int>(FreeImage_GetHeight(header));
            const double S = double(w) * double(h) * 6.0 / 1000000.0;
            float total = 0.0f, usable = 0.0f;
            MP_UI_GetMemoryInformation(&total, &usable);
            // Two pictures' worth of memory is reckoned for each frame. At 6000 x 4000 S is 144
            // MB, so 4000 MB usable hold 4000 / 288 = 13 frames, and 16 threads are reduced to 13.
            const int fit = S > 0.0 ? static_cast<int>(usable / (2.0 * S)) : T;
            const std::string separator(52, '-');
            std::printf("%s\r\n", separator.c_str());
            std::printf("Threads: %d \r\n", T);
            std::printf("ImageSize: %d/%d - %8.2f MB \r\n", w, h, S);
            std::printf("Needed RAM: %8.2f MB \r\n", 2.0 * std::min(T, N) * S);
            std::printf("Needed HD:  %8.2f MB \r\n", N * S);
            std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", usable, total);
            std::printf("Enough RAM for %d images \r\n", fit);
            if (T > fit) {
                // One thread remains even when not a single frame seems to fit.
                T = std::max(1, std::min(T, fit));
                std::printf("Reduced to %d threads \r\n", T);
            }
            std::printf("%s\r\n", separator.c_str());
            double totalGB = -1.0, freeGB = -1.0;
            if (!workFolder.isEmpty())
                MP_UI_GetDiskSpaceInformationInGB(QFile::encodeName(workFolder).constData(), &totalGB, &freeGB);
            if (totalGB > 0.0 && freeGB > 0.0) {
                std::printf("Total HD:  %8.2f GB \r\n", totalGB);
                std::printf("Free HD:   %8.2f GB \r\n", freeGB);
            }
            std::printf("%s\r\n", separator.c_str());
            FreeImage_Unload(header);
        }
    }

    // Both sizes at 0 mean that no frame has been readable yet; the first one that is sets them
    // for the whole run.
    unsigned int refWidth = 0, refHeight = 0;
    unsigned int* accumulator = nullptr;
    unsigned int stacked = 0;
    QString firstFrame;
    QStringList skipped;
    bool accumulatorFailed = false;
    // Stands outside the batch loop because the goal and the reference bitmaps of the first frame
    // serve all batches, and comes after the memory check so that it gets the final T.
    CLightFrames lightFrames(quality, radius, interpolation, T, previewLuminance);
    const bool rotateByExif = ModelSettings().m_Raw.m_bOrientation;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kLoadCategory, false);
        const QString title = progressWindowTitle("Bildsequenz Stapeln");
        HDRProgressThread::AddMessage(kLoadCategory, 0.0f);
        // One slot per frame of a batch, indexed by i - k and reused; each batch leaves its bitmap
        // and picture slots null again.
        std::vector<FIBITMAP*> bitmaps(static_cast<size_t>(T), nullptr);
        std::vector<float> luminances(static_cast<size_t>(T), -1.0f);
        std::vector<unsigned short*> pictures(static_cast<size_t>(T), nullptr);
        // Ten frames with T = 4 run as 0 to 3, 4 to 7 and 8 to 9; the last batch may be shorter.
        for (int k = 0; k < N; k += T) {
            const int end = std::min(k + T, N);
            HDRProgressThread::SetTitle(title + QStringLiteral(" - %1/%2").arg(k).arg(N));
            HDRProgressThread::AddMessage(kLoadCategory, float(k) / float(N));
            MP_ClearBuffer();
            std::printf("\n");
            double t = MP_UI_GetActualTime();
            {
                CAlignmentScheduler loader(end - k);
                for (int i = k; i < end; ++i) {
                    CAlignmentThread* job = loader.Enqueue(eLOAD_BITMAP);
                    job->m_strFile = files[i];
                    bitmaps[i - k] = nullptr;
                    luminances[i - k] = -1.0f;
                }
                loader.Process();
                // Jobs stand in the order they were queued, so job i - k belongs to file i. The
                // bitmaps are taken over here before the loader goes out of scope, and this method
                // unloads them.
                for (int i = k; i < end; ++i) {
                    bitmaps[i - k] = loader.m_vecJobs[i - k]->m_pLoadedBitmap;
                    luminances[i - k] = loader.m_vecJobs[i - k]->m_fLoadedLuminance;
                }
            }
            times[eLoad] += MP_UI_GetActualTime() - t;
            HDRProgressThread::AddMessage(kLoadCategory, float(k) / float(N));

            CAlignmentScheduler aligner(end - k);
            // Conversion and brightness matching go through the frames one by one and in order,
            // because the first has to set the references; only the alignment is queued for later.
            for (int i = k; i < end; ++i) {
                // A reference into the slot, so that the turned bitmap and the final null are
                // stored there too.
                FIBITMAP*& bitmap = bitmaps[i - k];
                if (!bitmap) {
                    skipped << QDir::toNativeSeparators(files[i]);
                    continue;
                }
                t = MP_UI_GetActualTime();
                const bool jpeg = CImageFileAccess::MP_FreeImage_GetFileType(files[i], 0) == CImageFileAccess::kFormatJPEG;
                // JPEG files are passed with false whatever the setting says. The returned bitmap
                // takes the place of the old one and is checked again for null.
                bitmap = CImageFileAccess::RotateFreeImageByExifOrientation(bitmap, rotateByExif && !jpeg);
                times[eExif] += MP_UI_GetActualTime() - t;
                if (!bitmap) {
                    skipped << QDir::toNativeSeparators(files[i]);
                    continue;
                }
                // Read after the Exif turn, which can exchange width and height.
                const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
                t = MP_UI_GetActualTime();
                if (refWidth == 0 && refHeight == 0) {
                    // calloc() gives the zeros from which the sums start. If it fails, the size is
                    // still recorded below, so the attempt is not repeated for later frames, and
                    // accumulatorFailed prevents the save.
                    accumulator = static_cast<unsigned int*>(std::calloc(size_t(w) * size_t(h) * 3, sizeof(unsigned int)));
                    if (!accumulator) {
                        accumulatorFailed = true;
                        HDRProgressThread::AddMessage(kLoadCategory, tr("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
                    }
                    firstFrame = files[i];
                    refWidth = w;
                    refHeight = h;
                }
                times[eMemory] += MP_UI_GetActualTime() - t;
                // The accumulator and the reference bitmaps are laid out for the first size, so
                // another size would read or write past their ends.
                if (w != refWidth || h != refHeight) {
                    skipped << QDir::toNativeSeparators(files[i]);
                } else if (accumulator) {
                    t = MP_UI_GetActualTime();
                    pictures[i - k] = static_cast<unsigned short*>(std::malloc(size_t(w) * size_t(h) * 6));
                    times[eMemory] += MP_UI_GetActualTime() - t;
                    // Without a buffer the slot stays null, and the frame is neither counted nor
                    // added.
                    if (!pictures[i - k]) {
                        HDRProgressThread::AddMessage(kLoadCategory, tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                    } else {
                        std::printf("---------------------------- convert to buffer \r\n");
                        t = MP_UI_GetActualTime();
                        const bool converted = s_StackFrameConverter
                                                   ? s_StackFrameConverter(bitmap, pictures[i - k])
                                                   : CExposure::own_FreeImage_ConvertToRGB16(bitmap, pictures[i - k], true);
                        times[eConvert] += MP_UI_GetActualTime() - t;
                        if (!converted) {
                            // The buffer holds nothing of the frame: it is
                            // neither stacked nor counted.
                            std::free(pictures[i - k]);
                            // Null makes the adding loop below pass over this slot.
                            pictures[i - k] = nullptr;
                            skipped << QDir::toNativeSeparators(files[i]);
                        } else if (light) {
                            double stepTimes[3] = {};
                            // `stacked` has not been raised for this frame yet, so it is 0 exactly
                            // for the first converted one.
                            lightFrames.Prepare(pictures[i - k], int(w), int(h), luminances[i - k], files[i], stacked,
                                                aligner, stepTimes);
                            times[ePrvLum] += stepTimes[0];
                            times[eLuminance] += stepTimes[1];
                            times[eRotation] += stepTimes[2];
                        }
                        // Every frame counted here has a picture in its slot that is added once
                        // below. That keeps `stacked` equal to the number of summands, which the
                        // mean depends on.
                        if (converted)
                            ++stacked;
                    }
                }
                t = MP_UI_GetActualTime();
                // The picture buffer holds the pixels now; unloading before the alignment lowers
                // the memory needed at that point.
                FreeImage_Unload(bitmap);
                bitmap = nullptr;
                times[eMemory] += MP_UI_GetActualTime() - t;
            }
            t = MP_UI_GetActualTime();
            // Has to finish before the adding starts, because the jobs rewrite the picture buffers
            // in place. For calibration frames the queue is empty.
            aligner.Process();
            times[eAlignment] += MP_UI_GetActualTime() - t;
            for (int i = k; i < end; ++i) {
                if (accumulator && pictures[i - k]) {
                    t = MP_UI_GetActualTime();
                    MP_UI_calcAddToStack(int(refWidth), int(refHeight), accumulator, pictures[i - k]);
                    std::printf("Add to Stack: %f ms\n", MP_UI_GetActualTime() - t);
                }
                HDRProgressThread::SetTitle(title + QStringLiteral(" - %1/%2").arg(i + 1).arg(N));
                HDRProgressThread::AddMessage(kLoadCategory, float(i + 1) / float(N));
                // Freeing a slot that is already null does nothing, so skipped frames need no
                // extra case.
                std::free(pictures[i - k]);
                pictures[i - k] = nullptr;
            }
            // A long run outlives a cleaner of the temporary folder.
            workFolder = StackingFolder();
        }
        // Frames that were left out are named, so a short stack is no surprise.
        if (!skipped.isEmpty())
            HDRProgressThread::AddMessage(kLoadCategory,
                                          tr("Nicht gestapelt (nicht lesbar oder andere Bildgröße):")
                                              + QLatin1Char(' ') + skipped.join(QStringLiteral(", ")),
                                          1);
    }
    MP_ClearBuffer();
    std::printf("-------------------------------------\n");
    for (int s = 0; s < eStepCount; ++s)
        std::printf("%10.3f sec - %s\n", times[s] / 1000.0, kStepNames[s]);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", (MP_UI_GetActualTime() - startTime) / 1000.0);
    std::fflush(stdout);

    QString savedPath;
    // `stacked` above 0 also guards the divisions below.
    if (accumulator && stacked > 0 && !accumulatorFailed) {
        const size_t values = size_t(refWidth) * size_t(refHeight) * 3;
        auto* result16 = static_cast<unsigned short*>(std::malloc(values * sizeof(unsigned short)));
        auto* resultF = static_cast<float*>(std::malloc(values * sizeof(float)));
        if (result16 && resultF) {
            // The 16-bit mean drops the fraction, while the float mean keeps it and maps 65535 to
            // 1.0. Three frames with 100, 101 and 101 sum to 302: result16 gets 100, resultF gets
            // 100.67 / 65535, about 0.001536.
            for (size_t i = 0; i < values; ++i) {
                result16[i] = static_cast<unsigned short>(accumulator[i] / stacked);
                resultF[i] = float(accumulator[i]) / 65535.0f / float(stacked);
            }
            QSettings formats(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), QSettings::IniFormat);
            // The stored number is the position in kEndings written after an earlier save; 2 is
            // used when there is none yet.
            QString selected = SaveFormatFilterText(formats.value(QStringLiteral("lastSavedStackFormat"), 2).toInt());
            const QString resultsFolder =
                m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
            const QString folder = resultsFolder.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath"))
                                                           : resultsFolder;
            std::printf("%s\n", QFile::encodeName(folder).constData());
            // From "D:/sky/m31_001.tif" and twelve stacked frames comes "m31_001_plus_11", and the
            // kind's name is appended further down. Back-slashes are turned first so that one
            // search finds the last folder separator.
            const qsizetype dot = firstFrame.lastIndexOf(QLatin1Char('.'));
            QString name = (dot >= 0 ? firstFrame.left(dot) : firstFrame) + QStringLiteral("_plus_%1").arg(stacked - 1);
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            if (name.isEmpty())
                name = tr("MyImage");
            static const char* const kMasters[] = {QT_TR_NOOP("Masterbias"), QT_TR_NOOP("Masterdark"),
                                                   QT_TR_NOOP("Masterflat"), QT_TR_NOOP("Masterlight")};
            name += QStringLiteral("_") + tr(kMasters[kindChoice]);
            // A name without an extension gets the chosen type's, as in the
            // result's save; a write that fails brings the dialog back, so
            // the stacked result is not lost with it.
            const QString title = tr("gestapeltes Bild speichern");
            QString proposed = ProposedSavePath(folder, name, files);
            // Ends in two ways: an empty path, when the user gives up, or a file that was really
            // written.
            for (;;) {
                // `selected` is passed by address, so a type chosen in the dialog is still preset
                // when the dialog comes back after a failure.
                const QString path = askTypedImagePath(
                    title, proposed, true, &selected, [&](const QString& at, QString* filter) {
                        return asker.SaveFile(title, at, AllSaveFormatsFilter(), filter);
                    });
                if (path.isEmpty())
                    break;
                if (resultsFolder.isEmpty())
                    pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
                EImageWriteStatus status = EImageWriteStatus::BadArguments;
                {
                    // This inner block ends the progress display and releases the engine lock
                    // before an error message or the next dialog appears.
                    HDRProgressThread scope(1, 0);
                    HDRProgressThread::OpenCategory(kSaveCategory, false);
                    HDRProgressThread::SetTitle(progressWindowTitle("Gestapeltes Bild wird gespeichert..."));
                    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
                    // The writer receives both means, the 16-bit values and the float ones, along
                    // with the first frame's path.
                    status = CImageFileWriter::SaveImageFile(path, result16, 100, true, resultF, int(refWidth),
                                                             int(refHeight), firstFrame, ImageWriterOptionsSnapshot());
                }
                // The format is remembered, and the file offered, only when
                // it was written.
                const QString written = CImageFileWriter::WrittenPath(path);
                if (status == EImageWriteStatus::Saved && QFileInfo(written).isFile()) {
                    const QString lower = path.toLower();
                    // The position in this list is what gets stored, so reordering it would change
                    // the meaning of saved settings. No entry is the ending of another, so at most
                    // one matches, and the lower-case copy lets ".TIF" match as well.
                    static const char* const kEndings[] = {".tif", ".jpg", ".tiff", ".hdr",  ".exr",
                                                           ".tif32", ".pfm", ".png", ".jp2", ".ppm"};
                    for (int i = 0; i < 10; ++i)
                        if (lower.endsWith(QLatin1String(kEndings[i])))
                            formats.setValue(QStringLiteral("lastSavedStackFormat"), i);
                    formats.sync();
                    savedPath = written;
                    break;
                }
                if (status == EImageWriteStatus::UnknownExtension)
                    reportLoadError(tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                    + tr("konnte nicht erstellt werden"));
                // The next round proposes the path just tried, so the user can correct it instead
                // of starting over.
                proposed = path;
            }
        }
        // Freed here on every way out of the loop, also when only one of the two allocations
        // succeeded.
        std::free(result16);
        std::free(resultF);
    }

    MP_UI_SetAlignQualityValues(alignQuality);
    std::free(accumulator);
    // Goes the same way as the change at the start, so that the sliders and the engine agree
    // again.
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetLuminanceRGBSliderValues(oldR, oldG, oldB);
    else
        MP_UI_SetLuminanzConvRGB(oldR, oldG, oldB);
    MP_UI_SetShowExecuteKernelOutput(oldLogging);

    // Comes last, when the buffers are freed and the user's colour weights are back, so that the
    // loaded result is handled with the normal settings.
    if (!savedPath.isEmpty() && asker.YesNo(tr("Gestapeltes Bild einladen"),
                                            tr("Wollen Sie das gestapelte Ergebnisbild einladen?")))
        loadImage(savedPath, true);
}
