// The counters in the order the file is written and read and names are
// compared: declaration order, except that the four counters of single
// pictures and hand-over files follow the saved pictures, where the file
// has always kept them.
#include "hdrstatistic.h"

namespace {

using ERule = HDRStatistic::ERule;
// Forms the text and the member pointer from one token: UndoSaved gives the key "m_iUndoSaved" and
// the pointer to m_iUndoSaved. Key and member therefore cannot drift apart, and a name without
// such a member does not compile. Renaming a counter also renames its key, so a value stored under
// the old key is no longer found.
#define ROW(n, rule) HDRStatistic::SCounter{"m_i" #n, &HDRStatistic::m_i##n, rule}

// This list is kept by hand beside HDRSTATISTIC_COUNTERS, which declares the members: a new
// counter needs an entry in both, and one entered only there has a member but no row here. The
// rule says how an amount is taken in. With 40 stored and 25 arriving, a Sum row ends at 65 and a
// Maximum row stays at 40. Maximum applies to LargestImageLoaded, SeriesHighestImageAmount and
// HighestPPCalcTime. Names, pointers and rules are all constants, so the table is ready before any
// constructor runs.
const HDRStatistic::SCounter kCounters[] = {
    ROW(ProgramStarted, ERule::Sum),
    ROW(SCPImports, ERule::Sum),
    ROW(SCPImagesLoaded, ERule::Sum),
    ROW(SCPLogFilesSaved, ERule::Sum),
    ROW(SCPZoom100, ERule::Sum),
    ROW(SCPZoom200, ERule::Sum),
    ROW(SCPZoom300, ERule::Sum),
    ROW(SCPZoom400, ERule::Sum),
    ROW(SCPZoom500, ERule::Sum),
    ROW(SCPZoom600, ERule::Sum),
    ROW(SCPZoom700, ERule::Sum),
    ROW(SCPZoom800, ERule::Sum),
    ROW(SCPZoom900, ERule::Sum),
    ROW(SCPZoom1000, ERule::Sum),
    ROW(SCPQuality1, ERule::Sum),
    ROW(SCPQuality2, ERule::Sum),
    ROW(SCPQuality3, ERule::Sum),
    ROW(SCPQuality4, ERule::Sum),
    ROW(SCPQuality5, ERule::Sum),
    ROW(SCPQuality6, ERule::Sum),
    ROW(SCPQuality7, ERule::Sum),
    ROW(ImagesSaved, ERule::Sum),
    ROW(ExposureSeriesLoaded, ERule::Sum),
    ROW(SingleImagesLoaded, ERule::Sum),
    ROW(LIFImports, ERule::Sum),
    ROW(LIFImagesLoaded, ERule::Sum),
    ROW(ProjectsLoaded, ERule::Sum),
    ROW(ProjectsSaved, ERule::Sum),
    ROW(UndoLoaded, ERule::Sum),
    ROW(UndoSaved, ERule::Sum),
    ROW(ImagesExported, ERule::Sum),
    ROW(ExposureSeriesExported, ERule::Sum),
    ROW(PanoramaViewerOpened, ERule::Sum),
    ROW(HDRPainterOpened, ERule::Sum),
    ROW(ImageBrowserOpened, ERule::Sum),
    ROW(BatchProcessingOpened, ERule::Sum),
    ROW(DragDropLoadProject, ERule::Sum),
    ROW(DragDropLoadImage, ERule::Sum),
    ROW(DragDropLoadSeries, ERule::Sum),
    ROW(DragDropLoadFolder, ERule::Sum),
    ROW(ImagesFromPlugin, ERule::Sum),
    ROW(BenchmarkOpened, ERule::Sum),
    ROW(HomepageOpened, ERule::Sum),
    ROW(HelpOpened, ERule::Sum),
    ROW(AboutOpened, ERule::Sum),
    ROW(OptionsOpened, ERule::Sum),
    ROW(WindowsResetted, ERule::Sum),
    ROW(HMirrorClicked, ERule::Sum),
    ROW(VMirrorClicked, ERule::Sum),
    ROW(RotateLeftClicked, ERule::Sum),
    ROW(RotateRightClicked, ERule::Sum),
    ROW(AlignScrollClicked, ERule::Sum),
    ROW(AlignRotateClicked, ERule::Sum),
    ROW(AlignZoomClicked, ERule::Sum),
    ROW(AlignDetailClicked, ERule::Sum),
    ROW(AlignMikroDetailClicked, ERule::Sum),
    ROW(PresetCombinerOpened, ERule::Sum),
    ROW(PresetGalleryCreated, ERule::Sum),
    ROW(PresetCreated, ERule::Sum),
    ROW(PresetDeleted, ERule::Sum),
    ROW(PresetsImported, ERule::Sum),
    ROW(PresetsExported, ERule::Sum),
    ROW(AddonImported, ERule::Sum),
    ROW(AddonDeleted, ERule::Sum),
    ROW(ExifViewed, ERule::Sum),
    ROW(HistogramViewed, ERule::Sum),
    ROW(CompareWindowViewed, ERule::Sum),
    ROW(BorderPixelViewed, ERule::Sum),
    ROW(LuminanceMapViewed, ERule::Sum),
    ROW(LargestImageLoaded, ERule::Maximum),
    ROW(ExposureSeriesImagesLoaded, ERule::Sum),
    ROW(SeriesHighestImageAmount, ERule::Maximum),
    ROW(AnimModeUsed, ERule::Sum),
    ROW(HDRDynamicHighUsed, ERule::Sum),
    ROW(HDRDynamicOptimalUsed, ERule::Sum),
    ROW(HDRDynamicCompressedUsed, ERule::Sum),
    ROW(HighestPPCalcTime, ERule::Maximum),
    ROW(PresetRenamed, ERule::Sum),
    ROW(PresetResorted, ERule::Sum),
    ROW(RawDevMotiv0, ERule::Sum),
    ROW(RawDevMotiv1, ERule::Sum),
    ROW(RawDevMotiv2, ERule::Sum),
    ROW(RawDevMotiv3, ERule::Sum),
    ROW(RawDevMotiv4, ERule::Sum),
    ROW(RawDevMotiv5, ERule::Sum),
    ROW(RawDevMotiv6, ERule::Sum),
    ROW(RawDevMotiv7, ERule::Sum),
    ROW(RawDevMotiv8, ERule::Sum),
    ROW(RawDevMotiv9, ERule::Sum),
    ROW(WebAnimCreated, ERule::Sum),
    ROW(VideoCreated, ERule::Sum),
    ROW(VrmlCreated, ERule::Sum),
    ROW(RawWindowOpened, ERule::Sum),
    ROW(StencilWindowOpened, ERule::Sum),
    ROW(SelectivePaintWindowOpened, ERule::Sum),
    ROW(ColorModuleOpened, ERule::Sum),
    ROW(HistoryBrowserOpened, ERule::Sum),
    ROW(OriginalImageCropOpened, ERule::Sum),
    ROW(SequencePlayerOpened, ERule::Sum),
};

#undef ROW

// Stops the build when a row is added or dropped without changing the number: one more row makes
// 100. It checks the count alone, so a row entered twice in place of another, or two rows
// exchanged, would still pass.
static_assert(std::size(kCounters) == 99);

} // namespace

// Gives a view of the table, not a copy. The table has static storage, so the view stays valid for
// the whole run, and being constant it needs no lock. A row holds no value itself; its member
// pointer has to be applied to an HDRStatistic object to reach the counter.
std::span<const HDRStatistic::SCounter> HDRStatistic::Counters()
{
    return kCounters;
}
