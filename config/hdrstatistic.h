// The program's local usage counters and their file "statistic.ini" in the
// per-user data folder.
//
// 99 named counters (program starts, pictures and projects loaded and saved,
// windows opened, buttons used, and three maxima: the largest picture, the
// largest series and the longest chain run). Event handlers count through
// HandleValue with the counter's name; every call rewrites the whole file,
// so it is current after each event and nothing is written at exit. The
// counters never leave the machine: this class reads and writes its own
// file and nothing else. CreateText builds the report the statistics window
// shows.
//
// HandleValue is called from the GUI thread and from the batch thread: one
// mutex covers a counter's update together with the file write, so two
// events never lose an update or interleave their writes.
#pragma once

#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <span>

// The counters in declaration order: member name m_i<Name>, which is also
// the file key and the event name.
#define HDRSTATISTIC_COUNTERS(X)                                                                               \
    X(ProgramStarted) X(ExposureSeriesLoaded) X(SingleImagesLoaded) X(LIFImports) X(LIFImagesLoaded)           \
    X(SCPImports) X(SCPImagesLoaded) X(SCPLogFilesSaved) X(SCPZoom100) X(SCPZoom200) X(SCPZoom300)             \
    X(SCPZoom400) X(SCPZoom500) X(SCPZoom600) X(SCPZoom700) X(SCPZoom800) X(SCPZoom900) X(SCPZoom1000)         \
    X(SCPQuality1) X(SCPQuality2) X(SCPQuality3) X(SCPQuality4) X(SCPQuality5) X(SCPQuality6) X(SCPQuality7)   \
    X(ImagesSaved) X(ProjectsLoaded) X(ProjectsSaved) X(UndoLoaded) X(UndoSaved) X(ImagesExported)             \
    X(ExposureSeriesExported) X(PanoramaViewerOpened) X(HDRPainterOpened) X(ImageBrowserOpened)                \
    X(BatchProcessingOpened) X(DragDropLoadProject) X(DragDropLoadImage) X(DragDropLoadSeries)                 \
    X(DragDropLoadFolder) X(ImagesFromPlugin) X(BenchmarkOpened) X(HomepageOpened) X(HelpOpened)               \
    X(AboutOpened) X(OptionsOpened) X(WindowsResetted) X(HMirrorClicked) X(VMirrorClicked)                     \
    X(RotateLeftClicked) X(RotateRightClicked) X(AlignScrollClicked) X(AlignRotateClicked)                     \
    X(AlignZoomClicked) X(AlignDetailClicked) X(AlignMikroDetailClicked) X(PresetCombinerOpened)               \
    X(PresetGalleryCreated) X(PresetCreated) X(PresetDeleted) X(PresetsImported) X(PresetsExported)            \
    X(AddonImported) X(AddonDeleted) X(ExifViewed) X(HistogramViewed) X(CompareWindowViewed)                   \
    X(BorderPixelViewed) X(LuminanceMapViewed) X(LargestImageLoaded) X(ExposureSeriesImagesLoaded)             \
    X(SeriesHighestImageAmount) X(AnimModeUsed) X(HDRDynamicHighUsed) X(HDRDynamicOptimalUsed)                 \
    X(HDRDynamicCompressedUsed) X(HighestPPCalcTime) X(PresetRenamed) X(PresetResorted) X(RawDevMotiv0)        \
    X(RawDevMotiv1) X(RawDevMotiv2) X(RawDevMotiv3) X(RawDevMotiv4) X(RawDevMotiv5) X(RawDevMotiv6)            \
    X(RawDevMotiv7) X(RawDevMotiv8) X(RawDevMotiv9) X(WebAnimCreated) X(VideoCreated) X(VrmlCreated)           \
    X(RawWindowOpened) X(StencilWindowOpened) X(SelectivePaintWindowOpened) X(ColorModuleOpened)               \
    X(HistoryBrowserOpened) X(OriginalImageCropOpened) X(SequencePlayerOpened)

class HDRStatistic
{
public:
    // The folder of the file, ending in a separator; the file is that path
    // followed directly by "statistic.ini". Reads the file and writes it
    // back at once, so it exists afterwards with all 105 keys.
    explicit HDRStatistic(const QString& folder);
    virtual ~HDRStatistic();

    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    void SetIniPath(const QString& folder);
    void FromSettings();
    void ToSettings();

    // Adds the amount to the counter of exactly that name (case and blanks
    // matter), or raises one of the three maxima to it, then writes the
    // file; an unknown name changes nothing but the file is still written.
    // A sum saturates at the 32-bit limits.
    void HandleValue(const QString& name, qint32 amount);

    // The HTML report of the counters; rebuilt from scratch on every call.
    const QString& CreateText();

    // The full path of the statistics file.
    QString IniFile() const { return m_strIniPath + QStringLiteral("statistic.ini"); }

    enum class ERule { Sum, Maximum };
    struct SCounter
    {
        const char* name;
        qint32 HDRStatistic::*member;
        ERule rule;
    };
    // The 99 counters in the order the file is written and read and
    // HandleValue compares names.
    static std::span<const SCounter> Counters();

    // The counter of that name, 0 for an unknown name (for the report and
    // tests; takes the lock).
    qint32 Value(const char* name) const;

    QString m_strIniPath;
    QString m_strText;
#define HDRSTATISTIC_MEMBER(n) qint32 m_i##n = 0;
    HDRSTATISTIC_COUNTERS(HDRSTATISTIC_MEMBER)
#undef HDRSTATISTIC_MEMBER

private:
    // Writes without taking the lock; the caller holds it.
    void writeLocked();

    mutable QMutex m_Mutex;
};
