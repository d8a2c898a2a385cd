// The series: order, master choice, removal, getters, remembered state and
// memory reserve; building from files with the rescale rules; series-wide
// geometry; the HDR step.
#include "exposureseries.h"
#include "model_test_support.h"

#include "usagecounter.h"

#include "MP_calc.h"
#include "MP_calc_hdr.h"
#include "MP_lumstat.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <FreeImage.h>

#include <cstring>
#include <utility>

namespace
{
// Pictures for the tests come from two sources: Picture makes bare objects without pixel data for
// the rules on order, master and state, while Build runs a generated file through AddSeries for
// tests that need real buffers.
class SeriesTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the preview size set below is the one each test starts
        // with.
        ModelTest::SetUp();
        // Small previews, so that preview and full size differ.
        MP_UI_SetPreviewSize(0.1f);
    }
    // Sets just the two values that the master choice looks at here. The object has no pixel
    // buffers, and the tests hand the pointer to a series without deleting it themselves.
    static CExposure* Picture(float luminance, bool synthetic = false)
    {
        auto* p = new CExposure;
        p->m_fAvgLuminance = luminance;
        p->m_bSynthetic = synthetic;
        return p;
    }
    // A series built from one made file.
    bool Build(CExposureSeries& series, const QStringList& convertArgs, const QString& name)
    {
        // The output path goes in as the last argument, where ImageMagick expects it.
        if (!Convert(convertArgs + QStringList{Path(name)}))
            return false;
        QVector<SExposure> entries(1);
        entries[0].m_strPath = Path(name);
        series.AddSeries(entries);
        // A load that fails leaves the list empty, so the size tells success from failure.
        return series.m_vecExposures.size() == 1;
    }
};

TEST_F(SeriesTest, MasterIsChosenByLuminance)
{
    const struct
    {
        std::vector<float> luminances;
        // In the first and third row the middle luminance wins, in the second the darker of two,
        // and in the last even 0.02 beats two very bright pictures. The masters sit at index 1, 1,
        // 2 and 1, so neither the first nor the last place is preferred.
        float master;
    } cases[] = {{{0.05f, 0.4f, 0.95f}, 0.4f}, {{0.6f, 0.2f}, 0.2f}, {{0.95f, 0.01f, 0.3f}, 0.3f},
                 {{0.92f, 0.02f, 0.99f}, 0.02f}};
    for (const auto& c : cases) {
        CExposureSeries series;
        for (float l : c.luminances)
            series.m_vecExposures.append(Picture(l));
        // The pictures were appended straight to the vector, past AddExposure, so the master has
        // to be worked out by an explicit call.
        series.UpdateMaster();
        ASSERT_NE(series.m_pMaster, nullptr);
        EXPECT_FLOAT_EQ(series.m_pMaster->m_fAvgLuminance, c.master);
        // The flag in the pictures and m_pMaster have to agree on one master; a flag left on a
        // second picture would make this count 2.
        int flagged = 0;
        for (const CExposure* p : series.m_vecExposures)
            flagged += p->m_bMaster ? 1 : 0;
        EXPECT_EQ(flagged, 1);
    }
    // Synthetic pictures are no candidates.
    CExposureSeries synthetics;
    // A loaded picture with 0.3 wins in the third row above, so here the synthetic flag alone
    // accounts for the null master.
    synthetics.m_vecExposures.append(Picture(0.3f, true));
    synthetics.UpdateMaster();
    EXPECT_EQ(synthetics.m_pMaster, nullptr);
}

TEST_F(SeriesTest, SortKeepsEqualLuminancesInOrder)
{
    CExposureSeries series;
    CExposure* a = Picture(0.5f);
    CExposure* b = Picture(0.2f);
    CExposure* c = Picture(0.5f);
    // a and c share 0.5. Sorting ascending puts b in front, and a has to stay before c; a sort
    // that is not stable could give b, c, a.
    series.m_vecExposures = {a, b, c};
    series.Sort();
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{b, a, c}));
    // Swaps by index in the sorted list: b, a, c becomes c, a, b.
    series.ExchangeExposures(0, 2);
    EXPECT_EQ(series.m_vecExposures[0], c);
}

TEST_F(SeriesTest, RemovingTheMasterAndEmptySeries)
{
    CExposureSeries series;
    // Constructing a series makes it the one the global pointer refers to.
    EXPECT_EQ(g_pExposureSeries, &series);
    // With no pictures there is no index to clamp to, so the getters answer with null or an empty
    // string.
    EXPECT_EQ(series.GetExposureBuffer(0), nullptr);
    EXPECT_EQ(series.GetMWeightBuffer(3), nullptr);
    EXPECT_TRUE(series.GetFileName(0).isEmpty());

    CExposure* only = Picture(0.4f);
    series.m_vecExposures.append(only);
    series.UpdateMaster();
    ASSERT_EQ(series.m_pMaster, only);
    // With false as the last argument the only picture stays in the list, and the pointer is used
    // again below; with true it goes.
    series.RemoveNoCalcHDR(only, true, false);
    EXPECT_EQ(series.m_vecExposures.size(), 1);
    // The last loaded picture goes: no master is left behind.
    series.RemoveNoCalcHDR(only, true, true);
    EXPECT_TRUE(series.m_vecExposures.isEmpty());
    EXPECT_EQ(series.m_pMaster, nullptr);

    // The master of a series with only a synthetic picture left is null too.
    CExposure* loaded = Picture(0.4f);
    // It has the same luminance as the loaded picture, so nothing but the synthetic flag keeps it
    // from taking over as master.
    CExposure* synthetic = Picture(0.4f, true);
    series.m_vecExposures = {loaded, synthetic};
    series.UpdateMaster();
    // No UpdateMaster call follows: the removal itself has to replace the pointer to the picture
    // that is gone.
    series.Remove(loaded, true, true);
    EXPECT_EQ(series.m_pMaster, nullptr);
    EXPECT_EQ(series.m_vecExposures.size(), 1);
}

TEST_F(SeriesTest, GettersClampAndAddExposureHoldsThree)
{
    CExposureSeries series;
    for (int i = 0; i < 3; ++i) {
        CExposure* p = Picture(0.1f * (i + 1));
        // The widths are 10, 11 and 12, and the series ends up with 10, the width of the first
        // picture. The file name is the index, so a getter's answer shows which picture it picked.
        p->m_iWidth = p->m_iWidthPrev = 10 + i;
        p->m_iHeight = p->m_iHeightPrev = 10;
        p->m_strFileName = QString::number(i);
        series.AddExposure(p);
    }
    EXPECT_EQ(series.m_iWidth, 10);
    // An index below the range gives the first picture, one above it the last: -3 becomes 0 and 99
    // becomes 2.
    EXPECT_EQ(series.GetFileName(-3), "0");
    EXPECT_EQ(series.GetFileName(99), "2");
    // This one lives on the stack and is destroyed before the series. AddExposure has to refuse it
    // because three are already held; a stored pointer would outlive its object.
    CExposure extra;
    series.AddExposure(&extra);
    EXPECT_EQ(series.m_vecExposures.size(), 3);
}

TEST_F(SeriesTest, RememberedStateAndMemoryReserve)
{
    CExposureSeries series;
    series.m_vecExposures.append(Picture(0.3f));
    series.RememberState();
    // Passing false compares and leaves the remembered state in place.
    EXPECT_FALSE(series.HasStateChanged(false));
    series.m_vecExposures[0]->m_fGlobalWeight = 0.7f;
    EXPECT_TRUE(series.HasStateChanged(false));
    // The state is remembered anew after each change, so the next comparison answers for one
    // change alone: first a picture's weight, then a single parameter, then the kernel name.
    series.RememberState();
    series.m_afParams[3][17] = 1.0f;
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    series.m_strKernel = "other";
    EXPECT_TRUE(series.HasStateChanged(false));
    series.RememberState();
    // The comparison comes before the clearing, so this call still reports no change.
    EXPECT_FALSE(series.HasStateChanged(true));
    // After a clearing comparison the stored picture is null.
    EXPECT_TRUE(series.HasStateChanged(false));

    // The reserve is counted. Two creations need two clearings: the first leaves the buffer, the
    // second releases it, and a third must not take the count below zero.
    EXPECT_TRUE(series.CreateDummyBuffer());
    EXPECT_TRUE(series.CreateDummyBuffer());
    series.ClearDummyBuffer();
    EXPECT_NE(series.m_pDummyBuffer, nullptr);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_pDummyBuffer, nullptr);
    series.ClearDummyBuffer();
    EXPECT_EQ(series.m_iDummyBufferCount, 0);
}

TEST_F(SeriesTest, RescaleRules)
{
    const struct
    {
        int w, h;
        double percent;
        bool filter;
        int ew, eh;
        // Row by row: the short side 300 is raised to 500, and 400 * 500 / 300 = 666.7 rounds to
        // 667. 900 million pixels are cut to about 715 million. The percentage applies to the
        // area, so 25 percent halves each side, and filter mode ignores it. 500 is just large
        // enough. The last two cannot have both a short side of 500 and an acceptable pixel count;
        // shrinking 3000000x510 leaves a short side of 347.
        bool workable;
    } cases[] = {{400, 300, 100, false, 667, 500, true},      {30000, 30000, 100, false, 26733, 26733, true},
                 {6000, 4000, 25, false, 3000, 2000, true},    {6000, 4000, 25, true, 6000, 4000, true},
                 {500, 500, 100, false, 500, 500, true},        {100000, 1, 100, false, 50025000, 500, false},
                 {3000000, 510, 100, false, 2045450, 347, false}};
    for (const auto& c : cases) {
        ModelSettings().m_Raw.m_dScalePercent = c.percent;
        ModelSettings().m_bFilterPluginMode = c.filter;
        float w = 0, h = 0;
        EXPECT_EQ(CExposureSeries::CalcRescaleSize(c.w, c.h, -1.0f, w, h), c.workable) << c.w << "x" << c.h;
        // For a refused size the return value is what counts; the computed sides are not compared.
        if (c.workable) {
            EXPECT_EQ(static_cast<int>(w), c.ew) << c.w << "x" << c.h;
            EXPECT_EQ(static_cast<int>(h), c.eh) << c.w << "x" << c.h;
        }
    }
    // CalcRescaleSize reads both values from the settings, so they are put back to neutral
    // whatever the last row of the table was.
    ModelSettings().m_Raw.m_dScalePercent = 100;
    ModelSettings().m_bFilterPluginMode = false;
    CExposureSeries series;
    FIBITMAP* small = FreeImage_AllocateT(FIT_BITMAP, 400, 300, 24);
    // With -1 for both sides the target follows from the rules above, giving the 667x500 of the
    // first table row.
    FIBITMAP* scaled = series.RescaleFreeImage(small, -1.0f, -1, -1);
    EXPECT_EQ(FreeImage_GetWidth(scaled), 667u);
    EXPECT_EQ(FreeImage_GetHeight(scaled), 500u);
    // Within a pixel of its size a bitmap is returned as it is.
    EXPECT_EQ(series.RescaleFreeImage(scaled, -1.0f, 667, 500), scaled);
    FreeImage_Unload(scaled);
}

TEST_F(SeriesTest, BuildingFromFilesKeepsOnePicture)
{
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << Path(QStringLiteral("s%1.png").arg(i));
        // Both sides are at least 500, so the load keeps 640x520 as it is; the seeds make the
        // three pictures differ.
        ASSERT_TRUE(Convert({"-size", "640x520", "plasma:", "-seed", QString::number(i + 1), names.last()}));
    }
    CExposureSeries series;
    QVector<SExposure> entries(4);
    entries[0].m_strPath = names[0];
    entries[2].m_strPath = names[1]; // entry 1 has no path: skipped
    entries[3].m_strPath = names[2];
    series.AddSeries(entries);
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    CExposure* p = series.m_vecExposures[0];
    EXPECT_EQ(p->m_strFilePath, names[0]);
    EXPECT_EQ(series.m_pMaster, p);
    EXPECT_EQ(series.m_iWidth, 640);
    EXPECT_EQ(series.m_iHeight, 520);
    // The full picture has 332800 pixels, so the limit can be met only by a preview that is really
    // scaled down. It goes with the 0.1 set in SetUp.
    EXPECT_LE(series.m_iWidthPrev * series.m_iHeightPrev, 100000);
    // Level 1 is a warning, level 2 an error. Two files are left out, yet each message comes once
    // for the load and not once per file.
    EXPECT_EQ(m_Progress.Count(1, "Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
    EXPECT_EQ(m_Progress.Count(2, "Es konnten nicht alle Bilder geladen werden."), 1);
    // The memory reserve taken during a load has to be given back by its end.
    EXPECT_EQ(series.m_iDummyBufferCount, 0);
    // The HDR step ran: the preview result exists.
    EXPECT_NE(series.m_pBufferPrev, nullptr);

    // One file alone: the warning that the series is full, and no error.
    m_Progress.m_Messages.clear();
    CExposureSeries single;
    QVector<SExposure> one(1);
    one[0].m_strPath = names[1];
    single.AddSeries(one);
    EXPECT_EQ(single.m_vecExposures.size(), 1);
    EXPECT_EQ(m_Progress.Count(1, "Die maximale Anzahl"), 1);
    EXPECT_EQ(m_Progress.Errors(), 0);
}

// The counters a load reports, kept in order.
struct SRecordingCounter : Helper::IUsageCounter
{
    void HandleValue(const QString& name, int amount) override { values.append({name, amount}); }
    void OnlineStatisticCallCounter(const QString& event) override { events << event; }
    QVector<std::pair<QString, int>> values;
    QStringList events;
};

TEST_F(SeriesTest, LoadingOptionsAlignOptimiseAndDeGhostTheLoadedPicture)
{
    SRecordingCounter counter;
    Helper::SetUsageCounter(&counter);
    SRawLoadingOptions& raw = ModelSettings().m_Raw;
    // Each group switch is set together with the options under it. The steps are expected to run
    // although the series holds a single picture.
    raw.m_bAlignmentGroup = raw.m_bAlignmentDisplacement = raw.m_bAlignmentRotate = true;
    raw.m_bOptimizeGroup = raw.m_bOptimizeExposure = true;
    raw.m_bDeGhostGroup = true;
    CExposureSeries series;
    const bool built = Build(series, {"-size", "900x640", "plasma:", "-seed", "4"}, "options.png");
    // The global pointer refers to a local object, so it is taken back before the assertion, which
    // may leave the test early.
    Helper::SetUsageCounter(nullptr);
    ASSERT_TRUE(built);
    const CExposure* p = series.m_vecExposures[0];
    // The steps ran: alignment, latitude optimisation, de-ghosting.
    EXPECT_EQ(m_Progress.Count(0, "Berechne Bildausrichtung"), 1);
    EXPECT_EQ(m_Progress.Count(0, "Belichtungsreihen Optimierung abgeschlossen"), 1);
    EXPECT_EQ(m_Progress.Count(0, "Ermittle Geisterbilder"), 1);
    // The preview that conversion leaves to the alignment is the picture
    // scaled down, and so is the preview result before its sharpening.
    const int pw = p->m_iWidthPrev, ph = p->m_iHeightPrev;
    // Without a smaller preview the comparison below would not show any scaling.
    ASSERT_LT(pw, p->m_iWidth);
    std::vector<unsigned short> expected(static_cast<size_t>(pw) * ph * 3);
    MP_UI_zoomPreviewPicture(p->m_pBuffer, expected.data(), float(pw), float(ph), float(pw), float(p->m_iWidth),
                             float(p->m_iHeight), 0.0f, 0.0f, float(p->m_iWidth), float(p->m_iHeight));
    // The size counts 16-bit samples, hence two bytes each.
    EXPECT_EQ(std::memcmp(p->m_pBufferPrev, expected.data(), expected.size() * 2), 0);
    // The result has been sharpened and cannot match byte for byte, but sharpening hardly moves
    // the mean, so that is compared within 0.01.
    const float mean = MP_UI_GetAverageLuminance(series.m_pBufferPrev, float(pw), float(ph));
    EXPECT_NEAR(mean, MP_UI_GetAverageLuminance(expected.data(), float(pw), float(ph)), 0.01f);
    // The usage events of the load: one entry, a picture below 1 megapixel;
    // the largest picture is counted.
    EXPECT_EQ(counter.events, (QStringList{"0171_ImageAmount001", "0151_ImageSizeTo001MP"}));
    ASSERT_FALSE(counter.values.isEmpty());
    EXPECT_EQ(counter.values.last(), std::make_pair(QStringLiteral("m_iLargestImageLoaded"), 900 * 640));

    // A batch load passes no events.
    SRecordingCounter batchCounter;
    Helper::SetUsageCounter(&batchCounter);
    // The same file is loaded with the same options, so batch mode is what makes the difference.
    // It is global and is switched back before anything is checked.
    MP_UI_SetIsBatchMode(1);
    CExposureSeries batch;
    QVector<SExposure> entries(1);
    entries[0].m_strPath = Path("options.png");
    batch.AddSeries(entries);
    MP_UI_SetIsBatchMode(0);
    Helper::SetUsageCounter(nullptr);
    EXPECT_EQ(batch.m_vecExposures.size(), 1);
    EXPECT_TRUE(batchCounter.events.isEmpty());
}

TEST_F(SeriesTest, UsageEventsOfALoad)
{
    // The number at the end of a name is the upper bound of its range, bound included: 10 still
    // belongs to 010, 11 goes to 015, 500 to 500 and 501 to More. Zero shares the name of one.
    const std::pair<qsizetype, const char*> amounts[] = {
        {0, "0171_ImageAmount001"},   {1, "0171_ImageAmount001"},   {2, "0172_ImageAmount002"},
        {10, "0180_ImageAmount010"},  {11, "0181_ImageAmount015"},  {16, "0182_ImageAmount020"},
        {30, "0183_ImageAmount030"},  {51, "0185_ImageAmount100"},  {500, "0187_ImageAmount500"},
        {501, "0188_ImageAmountMore"}};
    for (const auto& [n, name] : amounts)
        EXPECT_EQ(CExposureSeries::ImageAmountEvent(n), QLatin1String(name)) << n;
    // Megapixels are grouped the same way: 1.0 stays in the first range, 1.01 moves to the next,
    // and above 500 there is one open range.
    const std::pair<double, const char*> sizes[] = {
        {0.3, "0151_ImageSizeTo001MP"},  {1.0, "0151_ImageSizeTo001MP"},  {1.01, "0152_ImageSizeTo005MP"},
        {24.0, "0156_ImageSizeTo030MP"}, {150.0, "0159_ImageSizeTo200MP"}, {500.0, "0160_ImageSizeTo500MP"},
        {715.8, "0161_ImageSizeMoreMP"}};
    for (const auto& [mp, name] : sizes)
        EXPECT_EQ(CExposureSeries::ImageSizeEvent(mp), QLatin1String(name)) << mp;
}

TEST_F(SeriesTest, FilesThatCannotBecomePicturesAreRefusedWithAMessage)
{
    // Too small even after scaling cannot happen (the short side is scaled
    // up); an extreme aspect ratio is refused before any resampling.
    ASSERT_TRUE(Convert({"-size", "15000x2", "xc:gray", Path("strip.png")}));
    ASSERT_TRUE(Convert({"-size", "600x500", "plasma:", Path("whole.png")}));
    QFile whole(Path("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(Path("cut.png"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first 2000 bytes keep the PNG header, so the file is still recognised, but its picture
    // data breaks off.
    cut.write(whole.readAll().left(2000));
    cut.close();
    // A file that gives no picture is named with what is wrong with it, once:
    // by the progress window in a batch, else by the caller, which reads the
    // reason from the series.
    const struct
    {
        const char* name;
        bool batch;
        CImageFileAccess::ELoadProblem problem;
        // Null means that the load itself must report no error and the reason is left in
        // m_eLoadProblem. In a batch the message is expected; the strip then leaves None as the
        // reason, while the cut file still leaves Damaged.
        const char* told;
    } cases[] = {{"strip.png", false, CImageFileAccess::ELoadProblem::TooSmall, nullptr},
                 {"strip.png", true, CImageFileAccess::ELoadProblem::None,
                  "strip.png: Die geladene Bilddatei hat eine zu geringe Auflösung."},
                 {"cut.png", false, CImageFileAccess::ELoadProblem::Damaged, nullptr},
                 {"cut.png", true, CImageFileAccess::ELoadProblem::Damaged, "cut.png: Die Datei ist beschädigt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.batch ? " in a batch" : ""));
        m_Progress.m_Messages.clear();
        MP_UI_SetIsBatchMode(c.batch ? 1 : 0);
        CExposureSeries series;
        QVector<SExposure> entries(1);
        entries[0].m_strPath = Path(c.name);
        series.AddSeries(entries);
        MP_UI_SetIsBatchMode(0);
        EXPECT_TRUE(series.m_vecExposures.isEmpty());
        // A series that got no picture keeps -1 as its width.
        EXPECT_EQ(series.m_iWidth, -1);
        EXPECT_EQ(series.m_eLoadProblem, c.problem);
        EXPECT_EQ(m_Progress.Errors(), c.told ? 1 : 0);
        if (c.told)
            EXPECT_EQ(m_Progress.Count(2, QString::fromUtf8(c.told)), 1);
        // The general message must not come on top of the specific one.
        EXPECT_EQ(m_Progress.Count(2, "Datei konnte nicht geladen werden."), 0);
    }
}

TEST_F(SeriesTest, HDRStepCopiesTheActiveMaster)
{
    CExposureSeries series;
    ASSERT_TRUE(Build(series, {"-size", "700x520", "plasma:", "-seed", "9"}, "hdr.png"));
    CExposure* master = series.m_vecExposures[0];
    // Counts samples, three per pixel; the byte comparisons below double it.
    const size_t full = static_cast<size_t>(series.m_iWidth) * series.m_iHeight * 3;

    // Full size: two passes; the full-size result is the master exactly and
    // the preview flag is as it was.
    ModelSettings().m_bPreviewMode = false;
    ASSERT_TRUE(series.HDR(true, true));
    EXPECT_FALSE(ModelSettings().m_bPreviewMode);
    ASSERT_NE(series.m_pBuffer, nullptr);
    EXPECT_EQ(std::memcmp(series.m_pBuffer, master->m_pBuffer, full * 2), 0);
    ASSERT_NE(series.m_pBufferPrev, nullptr);

    // Preview mode: one pass; the full-size result is not touched.
    ModelSettings().m_bPreviewMode = true;
    // Every 16-bit sample becomes 0x5a5a, so a write to the start of the full-size result would
    // show.
    std::memset(series.m_pBuffer, 0x5a, full * 2);
    ASSERT_TRUE(series.HDR(true, true));
    EXPECT_EQ(series.m_pBuffer[0], 0x5a5a);
    EXPECT_TRUE(ModelSettings().m_bPreviewMode);

    // A remembered, unchanged state skips the step.
    series.RememberState();
    // With false as the first argument the step runs only for a changed state. The false result
    // here means skipped, not failed.
    EXPECT_FALSE(series.HDR(false, true));
    EXPECT_EQ(series.m_pBuffer[0], 0x5a5a);

    // Heat map: every row of the result is the false-colour map.
    ModelSettings().m_bPreviewMode = false;
    // The mode is global, so it is switched off again right after the step and before the
    // comparison.
    MP_UI_SetHeatmapMode(1);
    ASSERT_TRUE(series.HDR(true, true));
    MP_UI_SetHeatmapMode(0);
    std::vector<unsigned short> expected(full);
    MP_HDR_DATA record;
    // The fields not set below are zero or null for the call.
    std::memset(&record, 0, sizeof(record));
    record.width = series.m_iWidth;
    record.height = series.m_iHeight;
    record.image = master->m_pBuffer;
    record.output = expected.data();
    // The expected map is made in one call over all rows, from 0 up to but not including the
    // height; 0 means success.
    ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&record, 0, series.m_iHeight), 0);
    EXPECT_EQ(std::memcmp(series.m_pBuffer, expected.data(), full * 2), 0);
}

// The 32-bit fusion of a series whose pictures differ, as the batch loads
// them: every active picture counts, each with its weights.
TEST_F(SeriesTest, ThirtyTwoBitFusionTakesEveryActivePicture)
{
    // With gamma 1 the expected value is a plain average of the two pictures.
    MP_UI_SetHDRGammaValue(1.0f);
    ModelSettings().m_bPreviewMode = false;
    const int w = 600, h = 500;
    std::vector<uint16_t> across(static_cast<size_t>(w) * h * 3), down(across.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // One picture changes with x alone, from 6000 to 35950, the other with y alone,
                // from 20000 to 59920. Both stay within 16 bits, and a picture missing from the
                // fusion shows in the result.
                across[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(6000 + x * 50);
                down[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<uint16_t>(20000 + y * 80);
            }
    ASSERT_TRUE(WritePPM16("across.ppm", w, h, across));
    ASSERT_TRUE(WritePPM16("down.ppm", w, h, down));
    CExposureSeries series;
    for (const char* name : {"across.ppm", "down.ppm"}) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPM, Path(name).toLocal8Bit().constData(), 0);
        ASSERT_NE(bitmap, nullptr);
        // AddSeries keeps just one picture, so the two are loaded as batch exposures and added one
        // by one. Prepare needs the bitmap, which is released before the assertion so that a
        // failure does not leak it.
        auto* picture = new CExposureBatch;
        const bool made = picture->Load(Path(name), bitmap) && picture->Prepare(bitmap, -1.0f);
        FreeImage_Unload(bitmap);
        ASSERT_TRUE(made);
        series.AddExposure(picture);
    }
    series.UpdateMaster();
    ASSERT_EQ(series.m_vecExposures.size(), 2);
    // The fused value of a pixel before the stretch over the picture.
    const auto fused = [&](int x, int y, bool both) {
        const double a = (6000 + x * 50) / 65535.0, b = (20000 + y * 80) / 65535.0;
        // Which picture stands at index 0 is looked up by name, so the check does not rest on
        // their order.
        return both ? (a + b) / 2 : (series.m_vecExposures[0]->m_strFileName == "across.ppm" ? a : b);
    };
    const auto check = [&](const QString& name, bool both) {
        // Fetched anew for each check, so that a picture switched off in between is left out.
        const SFusionSource source = series.FusionSource(true, 0.5f);
        SImageWriterOptions options;
        ASSERT_EQ(CImageFileWriter::SaveImageFile(Path(name), series.m_vecExposures[0]->m_pBuffer, 100, true, nullptr,
                                                  w, h, QString(), options, nullptr, &source),
                  EImageWriteStatus::Saved);
        // The writer stretches the fused values over the picture to 0 to 1, so the darkest and
        // brightest expected values are needed first. At pixel 300,250 the average is 30500 in
        // 16-bit terms, the range is 13000 to 47935, and the result is about 0.501.
        double lo = 1e9, hi = -1e9;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                lo = std::min(lo, fused(x, y, both));
                hi = std::max(hi, fused(x, y, both));
            }
        // Read back by ImageMagick at three pixels.
        for (const auto& [x, y] : {std::pair{10, 20}, std::pair{300, 250}, std::pair{590, 480}}) {
            QByteArray out;
            ASSERT_TRUE(Run(QStringLiteral("/usr/bin/convert"),
                            {Path(name), "-format", QStringLiteral("%[fx:p{%1,%2}.r]").arg(x).arg(y), "info:"}, &out));
            EXPECT_NEAR(out.toDouble(), (fused(x, y, both) - lo) / (hi - lo), 0.002) << name.toStdString() << " " << x
                                                                                     << "," << y;
        }
    };
    check(QStringLiteral("both.pfm"), true);
    // A picture switched off takes no part.
    series.m_vecExposures[1]->m_bActive = false;
    check(QStringLiteral("first.pfm"), false);
}

TEST_F(SeriesTest, HDRStepFailsCleanly)
{
    CExposureSeries series;
    ASSERT_TRUE(Build(series, {"-size", "600x500", "xc:gray"}, "fail.png"));
    // Without buffers the step has to allocate, which is where the simulated failure strikes. The
    // pointers are set to null so that the series does not use or free the old memory.
    std::free(series.m_pBuffer);
    std::free(series.m_pBufferPrev);
    series.m_pBuffer = series.m_pBufferPrev = nullptr;
    ModelSettings().m_bPreviewMode = false;
    m_Progress.m_Messages.clear();
    // 0 makes the next allocation fail and -1 turns the simulation off. It is off again before the
    // checks, so they run with normal memory.
    MP_SetAllocationFailureAfter(0);
    EXPECT_FALSE(series.HDR(true, true));
    MP_SetAllocationFailureAfter(-1);
    EXPECT_GE(m_Progress.Count(2, "Arbeitsspeicher"), 1);
    // The step has to put back the preview flag and the calculating mode on the failure path too.
    EXPECT_FALSE(ModelSettings().m_bPreviewMode);
    EXPECT_EQ(MP_UI_GetIsCalculatingMode(), 0);
    // It works again once memory is there; without an active picture it
    // fails without touching anything.
    EXPECT_TRUE(series.HDR(true, true));
    series.m_vecExposures[0]->m_bActive = false;
    EXPECT_FALSE(series.HDR(true, true));
}

TEST_F(SeriesTest, SeriesGeometryKeepsSizesConsistent)
{
    CExposureSeries series;
    ASSERT_TRUE(Build(series, {"-size", "640x520", "plasma:"}, "geo.png"));
    // The sizes before the turns, so that each step can be compared with the start.
    const int w = series.m_iWidth, h = series.m_iHeight, pw = series.m_iWidthPrev, ph = series.m_iHeightPrev;
    // A quarter turn swaps the sides, 640x520 to 520x640, and the series, its preview and its
    // picture must all follow.
    ASSERT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.m_iWidth, h);
    EXPECT_EQ(series.m_iHeight, w);
    EXPECT_EQ(series.m_iWidthPrev, ph);
    EXPECT_EQ(series.m_vecExposures[0]->m_iWidth, h);
    ASSERT_EQ(series.Flip(), 0);
    EXPECT_EQ(series.m_iWidth, h);
    // A turn that cannot get its work buffer leaves the series as it was.
    MP_SetAllocationFailureAfter(0);
    EXPECT_EQ(series.RotateLeft(), -1);
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(series.m_iWidth, h);
    EXPECT_EQ(series.m_vecExposures[0]->m_iWidth, h);
    // Undoes the turn to the right, so the series is 640 wide again; the crop below needs that
    // width, since its right edge is at 600.
    ASSERT_EQ(series.RotateLeft(), 0);
    EXPECT_EQ(series.m_iWidthPrev, pw);

    // The numbers are left, top, right and bottom: 600 - 100 = 500 wide and 500 - 50 = 450 high.
    ASSERT_EQ(series.Resize(100, 50, 600, 500, true), 0);
    EXPECT_EQ(series.m_iWidth, 500);
    EXPECT_EQ(series.m_iHeight, 450);
    EXPECT_EQ(series.m_vecExposures[0]->m_iWidth, 500);
    // The right edge 900 lies beyond the 500 columns that are left. The call is refused and the
    // size stays.
    EXPECT_EQ(series.Resize(0, 0, 900, 10, false), -1);
    EXPECT_EQ(series.m_iWidth, 500);
}
} // namespace
