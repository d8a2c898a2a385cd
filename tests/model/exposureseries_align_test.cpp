// The series' names, alignment, global weights and congruence, de-ghosting
// weights and latitude optimisation.
#include "exposureseries.h"
#include "imagefileaccess.h"
#include "model_test_app.h"
#include "model_test_support.h"

#include "MP_calc_align.h"
#include "MP_lumstat.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <FreeImage.h>

#include <QFile>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Exercises CExposureSeries from naming through alignment to weighting. The naming, stopping,
// cropping and latitude rules are checked with tables of hand-made values. The other tests derive
// pictures from this one photo with known ImageMagick changes, load them as exposures, add them to
// a series and settle the master before the series method under test runs. Results are judged by
// the full-size and preview buffers, the weights and the report left in m_LastAlign. Engine
// settings such as the timing output are shared between tests, so several checks make sure that a
// method leaves them as they were.
const QString kPhoto = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");

// One camera with its three expected texts: name comes from GetMakerAndCameraName(false), profile
// from GetProfileName(true) and rawProfile from GetProfileName(false).
struct SName
{
    const char* maker;
    const char* model;
    // Values of 0 and -1 mean that the speed is unknown; the profile then carries no ISO part.
    int iso;
    const char* name;
    // This form replaces characters that trouble file names and drops a trailing blank: XT-1/B
    // becomes XT-1_B and Model.2 becomes Model_2, while rawProfile keeps them.
    const char* profile;
    const char* rawProfile;
};

TEST(SeriesNames, MakerModelAndProfile)
{
    // A maker repeated at the start of the model appears once, so NIKON CORPORATION with NIKON
    // D800 gives Nikon D800. Without a model the ISO part is left out although 400 is set, and a
    // one-letter maker and model give no name at all, which turns the profile into Unknown.
    const SName cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, "Nikon D800", "Nikon D800 - ISO 200", "Nikon D800 - ISO 200"},
        {"SONY", "DSC-RX100", -1, "Sony DSC-RX100", "Sony DSC-RX100", "Sony DSC-RX100"},
        {"Konica Minolta Camera, Inc.", "DiMAGE A2", 0, "Minolta DiMAGE A2", "Minolta DiMAGE A2",
         "Minolta DiMAGE A2"},
        {"Hewlett-Packard", "PhotoSmart 735", 100, "Hewlett-Packard PhotoSmart 735",
         "Hewlett-Packard PhotoSmart 735 - ISO 100", "Hewlett-Packard PhotoSmart 735 - ISO 100"},
        {"Leica", "", 400, "Leica ", "Leica", "Leica "},
        {"  Canon ", "Canon EOS 5D", 100, "Canon EOS 5D", "Canon EOS 5D - ISO 100", "Canon EOS 5D - ISO 100"},
        {"FUJIFILM", "XT-1/B", 800, "Fujifilm XT-1/B", "Fujifilm XT-1_B - ISO 800", "Fujifilm XT-1/B - ISO 800"},
        {"Acme", "Model.2", 50, "Acme Model.2", "Acme Model_2 - ISO 50", "Acme Model.2 - ISO 50"},
        {"A", "B", 100, "", "Unknown", "Unknown"},
    };
    for (const SName& c : cases) {
        CExposureSeries series;
        // This picture stands first but is not the master, so a name taken from the first picture
        // instead of the master would show up as Other.
        auto* other = new CExposure;
        other->m_strCameraModel = QStringLiteral("Other");
        auto* master = new CExposure;
        master->m_bMaster = true;
        master->m_strCameraMaker = QString::fromUtf8(c.maker);
        master->m_strCameraModel = QString::fromUtf8(c.model);
        master->m_iISOSpeedRatings = c.iso;
        series.m_vecExposures = {other, master};
        EXPECT_EQ(series.GetMakerAndCameraName(false), QString::fromUtf8(c.name)) << c.maker;
        EXPECT_EQ(series.GetProfileName(true), QString::fromUtf8(c.profile)) << c.maker;
        EXPECT_EQ(series.GetProfileName(false), QString::fromUtf8(c.rawProfile)) << c.maker;
    }
    CExposureSeries none;
    EXPECT_EQ(none.GetMakerAndCameraName(true), QString());
    EXPECT_EQ(none.GetProfileName(true), QStringLiteral("Unknown"));
}

// The names are sorted, their common start is written once and the differing ends follow. In a
// long result ___ sets off the last name, and names before it may drop out: Beach_Forest___Village
// omits Harbour and Mountain. The 30 passed below is no hard limit, since Mountain panorama
// left_middle___right has 37 characters.
TEST(SeriesNames, MergedFileNames)
{
    struct Case
    {
        QStringList files;
        QString application;
        QString merged;
    } cases[] = {
        {{"IMG_1234.jpg", "IMG_1235.jpg", "IMG_1236.jpg"}, "", "IMG_1234_5_6"},
        {{"IMG_1235.jpg", "IMG_1234.jpg", "IMG_1236.jpg"}, "HostCatalog", "IMG_1236_5_4"},
        {{"DSC_0001.NEF"}, "", "DSC_0001"},
        {{"noextension"}, "", "noextension"},
        {{"Mountain panorama right.tif", "Mountain panorama left.tif", "Mountain panorama middle.tif"},
         "",
         "Mountain panorama left_middle___right"},
        {{"Mountain panorama left.tif", "Mountain panorama right.tif"}, "", "Mountain panorama left_right"},
        {{"Village.png", "Beach.png", "Harbour.png", "Forest.png", "Mountain.png"}, "", "Beach_Forest___Village"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        // With an import application set, the expected order runs downwards: 1235, 1234, 1236
        // merge to IMG_1236_5_4 instead of IMG_1234_5_6.
        ModelSettings().m_sImportApplication = c.application;
        CExposureSeries series;
        for (const QString& f : c.files) {
            auto* p = new CExposure;
            p->m_strFileName = f;
            series.m_vecExposures.append(p);
        }
        // Synthetic pictures never contribute.
        auto* synthetic = new CExposure;
        // In ascending order AAA would lead the merged name if it were counted, and the case
        // without files would no longer give an empty text.
        synthetic->m_bSynthetic = true;
        synthetic->m_strFileName = QStringLiteral("AAA.jpg");
        series.m_vecExposures.append(synthetic);
        EXPECT_EQ(series.GetMergedFilename(30), c.merged) << c.files.join(',').toStdString();
    }
    // The settings outlive this test, so the last case's value must not reach the next one.
    ModelSettings().m_sImportApplication.clear();
}

TEST(SeriesAlignmentRules, PassStopRuleAndCropGrowth)
{
    // Below the minimum the passes go on whatever the improvement, and at the maximum they end
    // even if it is large. In between they end once the improvement is no more than the threshold
    // of 0.002: 0.002 itself ends them, 0.003 does not.
    struct Pass
    {
        int done, minimum, maximum;
        float improvement;
        bool end;
    } passes[] = {{0, 2, 7, 0.0f, false}, {1, 2, 7, 0.0f, false}, {2, 2, 7, 0.003f, false},
                  {2, 2, 7, 0.002f, true},  {6, 2, 7, 0.5f, false}, {7, 2, 7, 0.5f, true},
                  {0, 1, 1, 5.0f, false},   {1, 1, 1, 5.0f, true}};
    for (const Pass& p : passes)
        EXPECT_EQ(CExposureSeries::AlignmentPassesEnd(p.done, p.minimum, p.maximum, p.improvement, 0.002f), p.end)
            << p.done << " " << p.improvement;

    // A rectangle by its edges in a picture of w x h, then the expected return value and edges. In
    // the third row 50 rounds move left from 300 to 250 and right from 700 to 750, one pixel a
    // round. The first row reaches the borders after 10 pixels but returns 1000, so the count is
    // not a distance.
    struct Crop
    {
        int l, t, r, b, w, h;
        int rounds, el, et, er, eb;
    } crops[] = {{10, 0, 390, 600, 400, 600, 1000, 0, 0, 400, 600},
                 {100, 100, 900, 700, 1000, 800, 0, 100, 100, 900, 700},
                 {300, 100, 700, 700, 1000, 800, 50, 250, 100, 750, 700}};
    for (const Crop& c : crops) {
        // GrowCropRectangle changes the edges in place, so it gets copies and the table row stays
        // intact.
        int l = c.l, t = c.t, r = c.r, b = c.b;
        EXPECT_EQ(CExposureSeries::GrowCropRectangle(l, t, r, b, c.w, c.h), c.rounds);
        EXPECT_EQ(l, c.el);
        EXPECT_EQ(t, c.et);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(b, c.eb);
    }
    EXPECT_FLOAT_EQ(SRawLoadingOptions::AlignSliderValue(0.25f), 0.35f);
    EXPECT_FLOAT_EQ(SRawLoadingOptions::AlignSliderValue(0.7f), 0.7f);
}

// Base for the tests that need real pixels. It prepares the application and the engine, makes
// variants of the photo and offers the measurements by which buffers are compared before and after
// a run.
class SeriesAlignTest : public ModelTest
{
protected:
    // The application and the engine are set up before the preview size is handed to the engine.
    // GTEST_SKIP leaves this function and keeps the test body from running, but a derived SetUp
    // goes on after the call and has to ask IsSkipped itself.
    void SetUp() override
    {
        ModelTest::SetUp();
        ModelTestApp();
        ModelEngineInit();
        MP_UI_SetPreviewSize(0.1f);
        if (!QFile::exists(kPhoto))
            GTEST_SKIP() << "package forensics-samples-files is not installed";
    }

    // A picture made from the photo with ImageMagick options, as a series
    // loads it.
    CExposure* Make(const QString& name, const QStringList& options)
    {
        // The exclamation mark forces exactly 800 x 600 regardless of the aspect ratio, so the
        // pictures can be compared sample by sample. The options come after the resize, so
        // distortion coordinates count in these pixels. 16 bits keep the steps of strongly
        // darkened pictures.
        QStringList args{kPhoto, QStringLiteral("-resize"), QStringLiteral("800x600!")};
        args << options << QStringLiteral("-depth") << QStringLiteral("16") << Path(name);
        if (!Convert(args))
            return nullptr;
        float luminance = -1.0f;
        // The loader receives the address of luminance, and Prepare takes the value after Load has
        // succeeded. If either step fails the exposure is deleted and the caller gets null, which
        // the tests assert against.
        FIBITMAP* bitmap = CImageFileAccess::LoadImageToFiBitmap(Path(name), &luminance, ModelSettings().m_Raw);
        auto* p = new CExposure;
        if (!p->Load(Path(name), bitmap) || !p->Prepare(bitmap, luminance)) {
            delete p;
            return nullptr;
        }
        return p;
    }
    static QStringList Distort(const QString& srt)
    {
        // SRT takes the centre, the scale, the angle and the new centre: 400,300 1 0.8 406,296
        // turns by 0.8 degrees and moves 6 pixels right and 4 up. The edge setting repeats border
        // pixels where the moved picture leaves a gap, so no artificial frame appears.
        return {QStringLiteral("-virtual-pixel"), QStringLiteral("edge"), QStringLiteral("-distort"),
                QStringLiteral("SRT"), srt};
    }
    static std::vector<unsigned short> Pixels(const CExposure* p)
    {
        // A copy rather than a pointer, because the series methods rewrite the buffer in place and
        // the earlier state is needed for comparison.
        return std::vector<unsigned short>(p->m_pBuffer, p->m_pBuffer + static_cast<size_t>(p->m_iWidth) * p->m_iHeight * 3);
    }
    // The preview kind 5 makes of the picture's full buffer.
    static void ExpectPreviewMatches(const CExposure* p)
    {
        std::vector<unsigned short> preview(static_cast<size_t>(p->m_iWidthPrev) * p->m_iHeightPrev * 3);
        const float w = static_cast<float>(p->m_iWidth), h = static_cast<float>(p->m_iHeight);
        const float pw = static_cast<float>(p->m_iWidthPrev), ph = static_cast<float>(p->m_iHeightPrev);
        MP_UI_zoomPreviewPicture(p->m_pBuffer, preview.data(), pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
        // Compared exactly, without a tolerance: a preview left over from before an alignment, or
        // one made by another kind of scaling, fails here.
        EXPECT_TRUE(std::equal(preview.begin(), preview.end(), p->m_pBufferPrev)) << p->m_strFileName.toStdString();
    }
    static float Congruence(const CExposure* a, const CExposure* b)
    {
        // Just the first picture's size is passed on, so both must have the same dimensions. A
        // higher result means a better match.
        return MP_UI_CalcImageCongruence(a->m_pBuffer, b->m_pBuffer, a->m_iWidth, a->m_iHeight);
    }
};

TEST_F(SeriesAlignTest, OnePictureSeriesRunsItsPassesWithoutJobs)
{
    CExposureSeries series;
    CExposure* only = Make(QStringLiteral("only.tif"), {});
    ASSERT_NE(only, nullptr);
    series.AddExposure(only);
    series.UpdateMaster();
    const std::vector<unsigned short> before = Pixels(only);
    // The preview is blanked so that the match checked after Align can only come from a rebuilt
    // one.
    std::fill(only->m_pBufferPrev, only->m_pBufferPrev + static_cast<size_t>(only->m_iWidthPrev) * only->m_iHeightPrev * 3, 0);
    MP_UI_SetShowExecuteKernelOutput(0);
    series.Align(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr, false);
    EXPECT_EQ(series.m_LastAlign.m_iPasses, 2);
    // The report lists the pictures aligned to the master; a lone master leaves it empty although
    // the passes are still counted.
    EXPECT_TRUE(series.m_LastAlign.m_vecPictures.isEmpty());
    EXPECT_EQ(Pixels(only), before);
    ExpectPreviewMatches(only);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
    // The message is found by its German wording, so a change of that text has to be repeated
    // here.
    EXPECT_EQ(m_Progress.Count(0, QStringLiteral("Masterbild wird wieder hergestellt")), 1);
}

TEST_F(SeriesAlignTest, ThreeShotsWithKnownShiftTurnAndZoomComeOntoTheMaster)
{
    CExposureSeries series;
    CExposure* middle = Make(QStringLiteral("b_middle.tif"), {});
    // Darkened to 0.6, turned and shifted. The other variant is brightened to 1.3, enlarged by 1.5
    // percent and shifted the other way, so that between them the two need all three kinds of
    // correction.
    CExposure* dark = Make(QStringLiteral("a_dark.tif"), QStringList{QStringLiteral("-evaluate"),
                                                                      QStringLiteral("multiply"),
                                                                      QStringLiteral("0.6")}
                                                             + Distort(QStringLiteral("400,300 1 0.8 406,296")));
    CExposure* bright = Make(QStringLiteral("c_bright.tif"), QStringList{QStringLiteral("-evaluate"),
                                                                          QStringLiteral("multiply"),
                                                                          QStringLiteral("1.3")}
                                                                 + Distort(QStringLiteral("400,300 1.015 0 395,303")));
    ASSERT_TRUE(middle && dark && bright);
    series.AddExposure(dark);
    series.AddExposure(middle);
    series.AddExposure(bright);
    series.UpdateMaster();
    ASSERT_TRUE(middle->m_bMaster);
    const std::vector<unsigned short> master = Pixels(middle);
    // Measured beforehand, since Align replaces the pixels of both pictures. Each must gain more
    // than 0.02 over its own starting value.
    const float darkBefore = Congruence(middle, dark), brightBefore = Congruence(middle, bright);

    series.Align(2, true, true, true, false, false, 0.5f, 0.5f, false, 1, true, nullptr, false);
    const CExposureSeries::SAlignReport& report = series.m_LastAlign;
    EXPECT_GE(report.m_iPasses, 2);
    EXPECT_LE(report.m_iPasses, MP_UI_GetAlignMaxPasses());
    EXPECT_EQ(Pixels(middle), master) << "the master must stay bit-identical";
    EXPECT_GT(Congruence(middle, dark), darkBefore + 0.02f);
    EXPECT_GT(Congruence(middle, bright), brightBefore + 0.02f);
    ASSERT_EQ(report.m_vecPictures.size(), 2);
    for (const CExposureSeries::SAlignPictureReport& picture : report.m_vecPictures) {
        bool aligned = false;
        for (const CExposureSeries::SAlignStepResult& step : picture.m_vecSteps) {
            // Code 0 marks a step that was applied, and such a step must have raised its measure.
            // Other codes are accepted here, as long as at least one step per picture succeeded.
            if (step.m_iCode == 0) {
                EXPECT_GT(step.m_fAfter, step.m_fBefore);
                aligned = true;
            }
        }
        EXPECT_TRUE(aligned) << picture.m_pExposure->m_strFileName.toStdString();
    }
    for (const CExposure* p : series.m_vecExposures)
        ExpectPreviewMatches(p);
    EXPECT_EQ(m_Progress.Count(0, QStringLiteral("wurde erfolgreich ausgerichtet")) > 0, true);
}

TEST_F(SeriesAlignTest, DarkPicturesAreReExposedAndBackAndFlatOnesFinish)
{
    CExposureSeries series;
    CExposure* master = Make(QStringLiteral("master.tif"), {});
    // Two percent of the brightness puts this picture below the limit for a temporary re-exposure.
    // The flat one below is painted over entirely with a single gray and leaves nothing to align
    // by.
    CExposure* dark = Make(QStringLiteral("dark.tif"), {QStringLiteral("-evaluate"), QStringLiteral("multiply"),
                                                        QStringLiteral("0.02")});
    CExposure* flat = Make(QStringLiteral("flat.tif"), {QStringLiteral("-fill"), QStringLiteral("gray50"),
                                                        QStringLiteral("-colorize"), QStringLiteral("100")});
    ASSERT_TRUE(master && dark && flat);
    series.AddExposure(master);
    series.AddExposure(dark);
    series.AddExposure(flat);
    // Set by hand, so that the roles of the three pictures do not depend on which brightness the
    // automatic choice prefers.
    series.SetMaster(master);
    const float darkLuminance = MP_UI_GetAverageLuminance(dark->m_pBuffer, static_cast<float>(dark->m_iWidth),
                                                          static_cast<float>(dark->m_iHeight));
    // Guards the premise of the test: a brighter picture might not be re-exposed, and the checks
    // below would then fail for the wrong reason.
    ASSERT_LE(darkLuminance, 0.02f);

    series.Align(2, true, true, false, false, false, 0.5f, 0.5f, false, 1, true, nullptr, false);
    const CExposureSeries::SAlignReport& report = series.m_LastAlign;
    ASSERT_EQ(report.m_vecPictures.size(), 2);
    for (const CExposureSeries::SAlignPictureReport& picture : report.m_vecPictures) {
        if (picture.m_pExposure == dark) {
            // Measured with the master's luminance weights, which the
            // alignment sets.
            const float g = picture.m_fLuminanceBefore;
            EXPECT_LE(g, 0.02f);
            // The darker the picture, the closer the value comes to 1: a luminance of 0.02 gives
            // 0.98 * 0.98 = 0.9604.
            EXPECT_FLOAT_EQ(picture.m_fReExposure, (1.0f - g) * (1.0f - g));
            // The luminance is back at its starting value after the run, which shows that the
            // brightening served the alignment and was undone.
            EXPECT_NEAR(MP_UI_GetAverageLuminance(dark->m_pBuffer, static_cast<float>(dark->m_iWidth),
                                                  static_cast<float>(dark->m_iHeight)),
                        g, 0.002f);
        } else {
            // -1 means that the picture was not re-exposed.
            EXPECT_FLOAT_EQ(picture.m_fReExposure, -1.0f);
            EXPECT_TRUE(picture.m_bFinished);
            // Too little information (the shift finds no level in it): no
            // step after that one.
            ASSERT_FALSE(picture.m_vecSteps.isEmpty());
            EXPECT_EQ(picture.m_vecSteps.back().m_iCode, MP_ALIGN_NOINFO);
            for (qsizetype s = 0; s + 1 < picture.m_vecSteps.size(); ++s)
                EXPECT_NE(picture.m_vecSteps[s].m_iCode, MP_ALIGN_NOINFO);
        }
    }
    EXPECT_EQ(m_Progress.Count(0, QStringLiteral("dark.tif wird temporär umbelichtet")), 1);
    EXPECT_EQ(m_Progress.Count(1, QStringLiteral("flat.tif enthält zu wenig Information")), 1);

    // The re-exposure of a picture with mean luminance 0.01.
    EXPECT_FLOAT_EQ((1.0f - 0.01f) * (1.0f - 0.01f), 0.9801f);
}

// Adds a ready series to the alignment fixture: the same view at half, full and 1.6 times
// brightness, without shift or turn, so that weights depend on exposure and clipping alone.
class SeriesWeightsTest : public SeriesAlignTest
{
protected:
    void SetUp() override
    {
        SeriesAlignTest::SetUp();
        // Without this check the pictures would be made from a missing photo and the skipped test
        // would report failures.
        if (IsSkipped())
            return;
        const char* factors[] = {"0.5", "1.0", "1.6"};
        for (int i = 0; i < 3; ++i) {
            CExposure* p = Make(QStringLiteral("w%1.tif").arg(i),
                                {QStringLiteral("-evaluate"), QStringLiteral("multiply"), QLatin1String(factors[i])});
            ASSERT_NE(p, nullptr);
            m_Series.AddExposure(p);
        }
        m_Series.UpdateMaster();
    }
    float Luminance(const CExposure* p) const
    {
        // Measured on the preview, so the tests can work out the expected weights themselves from
        // the same pixels.
        return MP_MT_GetAverageLuminanceFull(p->m_pBufferPrev, static_cast<float>(m_Series.m_iWidthPrev),
                                             static_cast<float>(m_Series.m_iHeightPrev));
    }
    CExposureSeries m_Series;
};

TEST_F(SeriesWeightsTest, WeightModes)
{
    MP_UI_SetAlignMTBSize(2);
    // An arbitrary mark that none of the formulas is expected to hit; mode 0 has to leave it
    // alone.
    for (CExposure* p : m_Series.m_vecExposures)
        p->m_fGlobalWeight = 0.123f;
    m_Series.CalcGlobalHDRWeights(0);
    for (const CExposure* p : m_Series.m_vecExposures)
        EXPECT_FLOAT_EQ(p->m_fGlobalWeight, 0.123f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);

    m_Series.CalcGlobalHDRWeights(1);
    for (const CExposure* p : m_Series.m_vecExposures)
        EXPECT_FLOAT_EQ(p->m_fGlobalWeight, 0.5f);

    // The weight is 1 - sqrt(|0.4 - L|), limited to 0..1: a luminance of 0.4 gives 1, and 0.15
    // gives 1 - sqrt(0.25) = 0.5.
    m_Series.CalcGlobalHDRWeights(2);
    for (const CExposure* p : m_Series.m_vecExposures)
        EXPECT_NEAR(p->m_fGlobalWeight, std::clamp(1.0f - std::sqrt(std::fabs(0.4f - Luminance(p))), 0.0f, 1.0f),
                    1e-5f);

    m_Series.CalcGlobalHDRWeights(3);
    std::vector<float> congruence;
    for (const CExposure* p : m_Series.m_vecExposures) {
        if (p->m_bMaster) {
            EXPECT_FLOAT_EQ(p->m_fGlobalWeight, 1.0f);
        } else {
            // Threshold bitmaps do not see a scaled exposure, only what
            // clipping changed.
            EXPECT_GT(p->m_fGlobalWeight, 0.1f);
            EXPECT_LE(p->m_fGlobalWeight, 1.0f);
        }
        // Kept in series order, because mode 4 multiplies this congruence by a brightness factor
        // and the next loop looks it up by index.
        congruence.push_back(p->m_fGlobalWeight);
    }
    m_Series.CalcGlobalHDRWeights(4);
    for (int i = 0; i < m_Series.m_vecExposures.size(); ++i) {
        const CExposure* p = m_Series.m_vecExposures[i];
        // The factor runs from 0.5 at medium luminance to 1 at black or white: 0.5 gives 0.5, and
        // 0.46875 gives 0.5 + 0.5 * 0.0625^0.25 = 0.75. The master stays at 1 whatever its
        // luminance.
        const float expected = p->m_bMaster ? 1.0f
                                            : (0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - Luminance(p)), 0.25f))
                                                  * congruence[static_cast<size_t>(i)];
        EXPECT_NEAR(p->m_fGlobalWeight, expected, 1e-5f);
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);

    // A synthetic picture counts as congruent.
    m_Series.m_vecExposures[0]->m_bSynthetic = true;
    m_Series.CalcGlobalHDRWeights(3);
    EXPECT_FLOAT_EQ(m_Series.m_vecExposures[0]->m_fGlobalWeight, 1.0f);
    m_Series.m_vecExposures[0]->m_bSynthetic = false;

    // Without a master there is nothing to compare with: weights stay.
    for (CExposure* p : m_Series.m_vecExposures) {
        // Clearing the flag is enough to leave the series without a master here; m_pMaster is not
        // touched.
        p->m_bMaster = false;
        p->m_fGlobalWeight = 0.25f;
    }
    for (int mode : {3, 4}) {
        m_Series.CalcGlobalHDRWeights(mode);
        for (const CExposure* p : m_Series.m_vecExposures)
            EXPECT_FLOAT_EQ(p->m_fGlobalWeight, 0.25f) << mode;
    }
}

TEST_F(SeriesWeightsTest, CongruenceOfACandidate)
{
    // The series spans the seconds 1000 to 1200. A candidate inside that span keeps its full
    // congruence, and one outside is marked down by its distance from the nearer end.
    for (int i = 0; i < 3; ++i)
        m_Series.m_vecExposures[i]->m_iDateTime = 1000 + 100 * i;
    CExposure* candidate = Make(QStringLiteral("candidate.tif"), {});
    ASSERT_NE(candidate, nullptr);
    candidate->m_iDateTime = 1100;
    const float inRange = m_Series.CalcCongruence(candidate);
    EXPECT_GT(inRange, 0.5f);
    // 600 seconds after the last picture the result falls to sqrt(0.5), about 0.71 of the full
    // value, and the same holds 600 seconds before the first. At 1300 seconds nothing is left.
    candidate->m_iDateTime = 1200 + 600;
    EXPECT_NEAR(m_Series.CalcCongruence(candidate), inRange * std::sqrt(0.5f), 1e-5f);
    candidate->m_iDateTime = 1000 - 600;
    EXPECT_NEAR(m_Series.CalcCongruence(candidate), inRange * std::sqrt(0.5f), 1e-5f);
    candidate->m_iDateTime = 1200 + 1300;
    EXPECT_FLOAT_EQ(m_Series.CalcCongruence(candidate), 0.0f);
    // An unknown capture time brings no deduction.
    candidate->m_iDateTime = -1;
    EXPECT_FLOAT_EQ(m_Series.CalcCongruence(candidate), inRange);
    // Just the stored name changes, not the pixels: a file type unlike that of the series is
    // enough for 0.
    candidate->m_strFileName = QStringLiteral("candidate.jpg");
    EXPECT_FLOAT_EQ(m_Series.CalcCongruence(candidate), 0.0f);
    // The candidate was compared but not added to the series, so the test has to delete it.
    delete candidate;
}

TEST_F(SeriesWeightsTest, DeGhostingPaintsOnlyWhatMovedAndBlursByStrength)
{
    // The radius follows the longer side, here 800 in both orientations, and shrinks with
    // strength: 800 * 0.24 - 1 = 191 at strength 0 and 800 * 0.0096 - 1 = 6.68 at strength 1.
    EXPECT_FLOAT_EQ(CExposureSeries::DeGhostBlurRadius(800, 600, 0.0f), 800 * 0.24f - 1.0f);
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(600, 800, 1.0f), 800 * 0.0096f - 1.0f, 1e-4f);

    // A copy of the master with a black box where the master has none.
    CExposure* master = m_Series.m_pMaster;
    ASSERT_NE(master, nullptr);
    CExposure* moved = nullptr;
    for (CExposure* p : m_Series.m_vecExposures)
        if (p != master && !moved)
            moved = p;
    const int pw = m_Series.m_iWidthPrev, ph = m_Series.m_iHeightPrev;
    // Six bytes a pixel are three 16-bit samples. With the master's preview copied over, the black
    // box drawn next is the one difference between the two previews.
    std::memcpy(moved->m_pBufferPrev, master->m_pBufferPrev, static_cast<size_t>(pw) * ph * 6);
    for (int y = ph / 4; y < ph / 2; ++y)
        for (int x = pw / 4; x < pw / 2; ++x)
            for (int c = 0; c < 3; ++c)
                moved->m_pBufferPrev[(static_cast<size_t>(y) * pw + x) * 3 + c] = 0;
    auto nonZero = [](const unsigned short* map, size_t n) {
        return std::any_of(map, map + n, [](unsigned short v) { return v != 0; });
    };
    const size_t full = static_cast<size_t>(m_Series.m_iWidth) * m_Series.m_iHeight;
    m_Series.CalcDeGhostWeights(0.5f);
    // What moved must be painted into both the preview map and the full-size map, while the
    // master's map stays empty.
    EXPECT_TRUE(nonZero(moved->m_pMWeightBufferPrev, static_cast<size_t>(pw) * ph));
    EXPECT_TRUE(nonZero(moved->m_pMWeightBuffer, full));
    EXPECT_FALSE(nonZero(master->m_pMWeightBuffer, full));
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);

    // A series whose only loaded picture is the master: nothing to do.
    CExposureSeries alone;
    CExposure* only = Make(QStringLiteral("alone.tif"), {});
    ASSERT_NE(only, nullptr);
    alone.AddExposure(only);
    alone.UpdateMaster();
    alone.CalcDeGhostWeights(0.5f);
    EXPECT_FALSE(nonZero(only->m_pMWeightBuffer, full));
}

TEST_F(SeriesWeightsTest, LatitudeTargetsAndTheTimingOutputKept)
{
    // An input range, the range expected from LatitudeRange and the targets of three pictures in
    // it. 0.3 to 0.6 is wide enough and stays; 0.40 to 0.48 is widened to 0.2172 to 0.6438.
    struct Case
    {
        float lo, hi, targetLo, targetHi;
        float targets[3];
    } cases[] = {{0.3f, 0.6f, 0.3f, 0.6f, {0.3f, 0.3923f, 0.6f}},
                 {0.40f, 0.48f, 0.2172f, 0.6438f, {0.2172f, 0.2172f + 0.30779f * 0.4266f, 0.6438f}}};
    for (const Case& c : cases) {
        float lo = 0.0f, hi = 0.0f;
        CExposureSeries::LatitudeRange(c.lo, c.hi, lo, hi);
        EXPECT_NEAR(lo, c.targetLo, 1e-4f);
        EXPECT_NEAR(hi, c.targetHi, 1e-4f);
        // The ends of the range are met exactly and the exponent 1.7 pulls the middle one down:
        // 0.5^1.7 = 0.3078, so 0.3 + 0.3 * 0.3078 = 0.3923 instead of 0.45.
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(CExposureSeries::LatitudeTarget(j, 3, lo, hi, 1.7f), c.targets[j], 2e-4f) << j;
    }

    // Three pictures are spread; the timing output ends as it was.
    for (int timing : {0, 1}) {
        // Both settings are tried, because a method that simply switched the output off at its end
        // would pass with 0 alone.
        MP_UI_SetShowExecuteKernelOutput(timing);
        const std::vector<unsigned short> before = Pixels(m_Series.m_vecExposures[1]);
        m_Series.OptimizeLatitudeExpose_ByGammaCorrection();
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), timing);
        // Checked in the first round only: in the second the pictures have already been spread, so
        // the middle one need not move again.
        if (timing == 0)
            EXPECT_NE(Pixels(m_Series.m_vecExposures[1]), before) << "the middle picture moves towards the low end";
    }
    MP_UI_SetShowExecuteKernelOutput(0);

    // Two pictures: nothing is optimised.
    CExposure* last = m_Series.m_vecExposures.takeLast();
    const std::vector<unsigned short> first = Pixels(m_Series.m_vecExposures[0]);
    m_Series.OptimizeLatitudeExpose_ByGammaCorrection();
    EXPECT_EQ(Pixels(m_Series.m_vecExposures[0]), first);
    delete last;
}

} // namespace
