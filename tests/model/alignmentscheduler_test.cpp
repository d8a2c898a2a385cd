// The job pool: its cap and start passes, the kinds that do nothing, the
// chained alignment kind, and the swap files whose failed reads are kept.
#include "alignmentscheduler.h"
#include "exposureseries.h"
#include "model_test_app.h"
#include "model_test_support.h"
#include "project/databufferstore.h"

#include "MP_calc_align.h"
#include "MP_calc_hdr.h"
#include "MP_calc_hdr_weights.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <FreeImage.h>

#include <QFile>

#include <cstring>
#include <iterator>
#include <vector>

namespace
{
// Starts each test with the engine initialised and multithreading on. The setting is global and
// several tests switch it off, so TearDown sets it back for whatever runs next in the same
// process.
class JobPoolTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ModelTestApp();
        ModelEngineInit();
        MP_UI_SetUseMultithreadingMode(1);
    }
    void TearDown() override
    {
        MP_UI_SetUseMultithreadingMode(1);
        ModelTest::TearDown();
    }
};

TEST_F(JobPoolTest, CapFollowsTheRequestUpTo32AndOneWithoutMultithreading)
{
    // Zero and negative requests mean the largest cap, 32, and larger requests are cut to it.
    // Without multithreading the cap is 1 whatever was asked for.
    struct Case
    {
        int requested;
        bool multithreading;
        int cap;
    } cases[] = {{0, true, 32}, {-3, true, 32}, {8, true, 8}, {32, true, 32}, {40, true, 32}, {40, false, 1},
                 {0, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CAlignmentScheduler::CapFor(c.requested, c.multithreading), c.cap) << c.requested;
    MP_UI_SetUseMultithreadingMode(0);
    // The pool takes its cap from the setting when it is constructed, so the mode has to be set
    // before.
    EXPECT_EQ(CAlignmentScheduler(16).m_iMaxRunning, 1);
    MP_UI_SetUseMultithreadingMode(1);
    EXPECT_EQ(CAlignmentScheduler(16).m_iMaxRunning, 16);
}

TEST_F(JobPoolTest, PassesStartAtMostTheCapAndWaitForAll)
{
    // A pool without jobs counts as finished, and Process records no pass for it, not even one of
    // size 0.
    CAlignmentScheduler empty;
    EXPECT_TRUE(empty.AllFinished());
    empty.Process();
    EXPECT_TRUE(empty.m_vecStartedPerPass.isEmpty());

    // Forty jobs under a cap of 32 need passes of 32 and 8, under a cap of 16 passes of 16, 16 and
    // 8, and without multithreading forty passes of one job.
    struct Case
    {
        bool multithreading;
        int requested;
        QVector<int> passes;
    } cases[] = {{true, 0, {32, 8}}, {true, 16, {16, 16, 8}}, {false, 0, QVector<int>(40, 1)}};
    for (const Case& c : cases) {
        MP_UI_SetUseMultithreadingMode(c.multithreading ? 1 : 0);
        CAlignmentScheduler pool(c.requested);
        // Jobs of this kind do no work, so the test measures the scheduling alone. Enqueue returns
        // the job record, which is filled in before Process starts it.
        for (int i = 0; i < 40; ++i)
            pool.Enqueue(eNONE)->m_iIndex = i;
        EXPECT_FALSE(pool.AllFinished());
        pool.Process();
        EXPECT_TRUE(pool.AllFinished());
        // Read after Process has returned, which is when the jobs have finished and the list of
        // passes is complete.
        EXPECT_EQ(pool.m_vecStartedPerPass, c.passes);
        // A second Process starts nothing.
        pool.Process();
        EXPECT_EQ(pool.m_vecStartedPerPass, c.passes);
    }
}

// Kinds without work, and the fusion and brush kinds without their record
// or map, leave the job record and the picture alone.
TEST_F(JobPoolTest, KindsWithoutWorkLeaveTheirRecord)
{
    CAlignmentScheduler pool;
    // Five by two pixels with three values each. The jobs all point to the same memory, which is
    // fine as long as none of them writes to it.
    std::vector<unsigned short> pixels(30, 7);
    // The kinds are given as plain numbers so that the list can also hold -1, a value that stands
    // for no kind of job.
    for (int kind : {0, 6, 7, 8, 13, 14, 27, 34, 35, -1}) {
        CAlignmentThread* job = pool.Enqueue(static_cast<EAlignmentType>(kind));
        job->m_pDestination = pixels.data();
        job->m_iWidth = 5;
        job->m_iHeight = 2;
    }
    pool.Process();
    for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs)) {
        // These are the values the records are expected to have without any work: result 0, no
        // valid area set and a congruence of 1.
        EXPECT_EQ(job->m_iResult, 0) << job->m_eType;
        EXPECT_EQ(job->m_iX2, 0);
        EXPECT_FLOAT_EQ(job->m_fCongruenceAfter, 1.0f);
    }
    EXPECT_EQ(pixels, std::vector<unsigned short>(30, 7));
}

// The fusion and depth-map kinds over row ranges of one record give what
// one call over all rows gives; the brush kinds paint and smooth as the
// engine's brush does, and once more a picture width to either side when the
// painter wraps round.
TEST_F(JobPoolTest, FusionAndBrushKindsCallTheirOperations)
{
    const int w = 24, h = 10;
    std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3), aweight(static_cast<size_t>(w) * h);
    std::vector<short> mweight(aweight.size(), 0);
    // A repeatable pattern that jumps over the whole 16-bit range: i = 1 gives 40503, for example.
    // Neighbouring pixels differ strongly, so a row or column mix-up would show.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    for (size_t i = 0; i < aweight.size(); ++i)
        aweight[i] = static_cast<unsigned short>(1000 + 37 * i);
    // Fills one record. Both records share the inputs but have outputs of their own, set to 1
    // beforehand so that rows nobody writes are noticed. The record stores plain pointers, so the
    // vectors must not be resized afterwards, and assign() has to come before data().
    auto record = [&](MP_HDR_DATA& d, std::vector<unsigned short>& out, std::vector<unsigned short>& depth) {
        std::memset(&d, 0, sizeof d);
        d.width = w;
        d.height = h;
        d.image = image.data();
        d.aweight = aweight.data();
        d.mweight = mweight.data();
        d.globalweight = 0.5f;
        d.reference = image.data();
        out.assign(image.size(), 1);
        depth.assign(aweight.size(), 1);
        d.output = out.data();
        d.depthoutput = depth.data();
        d.previewscaling = 1.0f;
    };
    MP_HDR_DATA expected, split;
    std::vector<unsigned short> expectedOut, expectedDepth, splitOut, splitDepth;
    record(expected, expectedOut, expectedDepth);
    record(split, splitOut, splitDepth);
    // The reference result comes from direct calls over rows 0 to 10 in this thread, before the
    // pool touches the second record.
    ASSERT_EQ(MP_UI_calcHDRfusion(&expected, 0, h), 0);
    ASSERT_EQ(MP_UI_calcDepthMapFusion(&expected, 0, h, 1), 0);
    CAlignmentScheduler pool;
    // Six jobs work on the same record, each kind once for rows 0 to 3 and once for rows 4 to 9.
    // The end row is exclusive, so two jobs of one kind meet at row 4 without sharing it, and they
    // may run at the same time.
    for (EAlignmentType kind : {eHDR_FUSION, eHDR_DEPTHMAP, eNORMALIZE_WEIGHTMAPS})
        for (int first : {0, 4}) {
            CAlignmentThread* job = pool.Enqueue(kind);
            job->m_pHDRData = &split;
            job->m_iFirstRow = first;
            job->m_iEndRow = first == 0 ? 4 : h;
            job->m_iInvert = 1;
            // A value the operations are not expected to return, so a job that never stores its
            // result fails the check for 0.
            job->m_iResult = 99;
        }
    pool.Process();
    for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs))
        EXPECT_EQ(job->m_iResult, 0) << job->m_eType;
    EXPECT_EQ(splitOut, expectedOut);
    EXPECT_EQ(splitDepth, expectedDepth);
    // Two untouched outputs would be equal as well; this makes sure that the fusion wrote
    // something.
    EXPECT_NE(splitOut, std::vector<unsigned short>(image.size(), 1));

    // The dabs have size 4 and sit close to an edge of the 24 pixel wide map: x = 2 at the left, x
    // = 21 at the right. Only there can a wrapped dab reach the opposite side.
    struct Case
    {
        EAlignmentType kind;
        int panorama;
        float x;
    } cases[] = {{eBRUSH_PAINT, 0, 2.0f}, {eBRUSH_PAINT, 1, 2.0f}, {eBRUSH_SMOOTH, 0, 21.0f}, {eBRUSH_SMOOTH, 1, 21.0f}};
    // Runs through seven steps from -9000 to 9000 and starts again, so smoothing has differences
    // to work on and the untouched value of a pixel can be computed again later.
    auto pattern = [](size_t i) { return static_cast<short>(static_cast<int>(i % 7) * 3000 - 9000); };
    for (const Case& c : cases) {
        MP_UI_SetPainterPanoramaMode(c.panorama);
        std::vector<short> map(aweight.size());
        for (size_t i = 0; i < map.size(); ++i)
            map[i] = pattern(i);
        // Both maps start out equal; one is changed by direct calls, the other by the job.
        std::vector<short> direct = map;
        const float y = 5.0f, size = 4.0f, value = 1.0f;
        // The dab itself and then its copies one width to the left and right: x = 2 also paints at
        // -22 and 26, x = 21 at -3 and 45. Without panorama only the first is made. Dabs change
        // the map in place, so the order has to match the job's.
        for (float x : {c.x, c.x - w, c.x + w}) {
            if (c.kind == eBRUSH_PAINT)
                MP_UI_BrushPaint(w, h, direct.data(), x, y, size, value);
            else
                MP_UI_BrushSmooth(w, h, direct.data(), x, y, size);
            if (!c.panorama)
                break;
        }
        CAlignmentScheduler brushes;
        CAlignmentThread* job = brushes.Enqueue(c.kind);
        // The field is declared for unsigned values while the brush map is signed. Only the
        // pointer type changes; the job works directly on map, which therefore has to outlive the
        // pool's run.
        job->m_pWeightBuffer = reinterpret_cast<unsigned short*>(map.data());
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fBrushX = c.x;
        job->m_fBrushY = y;
        job->m_fBrushSize = size;
        job->m_fBrushValue = value;
        brushes.Process();
        EXPECT_EQ(map, direct) << c.kind << " panorama " << c.panorama;
        // The far edge changes only when the dab wraps round.
        const size_t far = static_cast<size_t>(5 * w + (c.x < w / 2 ? w - 1 : 0));
        EXPECT_EQ(map[far] != pattern(far), c.panorama == 1) << c.kind;
    }
    // The painter's mode is global and the fixture does not reset it.
    MP_UI_SetPainterPanoramaMode(0);
}

// The HDR weight blur job blurs its own map with the record's radius and
// passes, as the kernel does when called directly, and stores its result:
// a full map loses a little to the truncated scaling (65,408 at radius 1),
// a radius below 1 leaves the destination untouched.
TEST_F(JobPoolTest, HdrWeightBlurJobsBlurTheirOwnMaps)
{
    const int w = 9, h = 7;
    const size_t n = static_cast<size_t>(w) * h;
    struct Case
    {
        float radius, passes;
        bool full;
    } cases[] = {{2.0f, 2.0f, true}, {6.0f, 2.0f, false}, {0.06f, 2.0f, false}};
    CAlignmentScheduler pool;
    std::vector<std::vector<unsigned short>> sources, results, expected;
    // Sized once at the start, because the jobs keep pointers to the elements and growing the
    // vector would move them.
    std::vector<MP_Params> params(std::size(cases));
    for (size_t c = 0; c < std::size(cases); ++c) {
        std::vector<unsigned short> map(n);
        for (size_t i = 0; i < n; ++i)
            map[i] = cases[c].full ? 65535 : static_cast<unsigned short>((i * 40503u) & 0xffff);
        std::memset(&params[c], 0, sizeof(MP_Params));
        params[c].p[0][0] = cases[c].radius;
        params[c].p[1][0] = cases[c].passes;
        sources.push_back(map);
        // The destinations start at 3, so a blur that leaves its destination alone can be told
        // from one that writes.
        results.emplace_back(n, 3);
        expected.emplace_back(n, 3);
        // The direct call gets its own copy of the parameters, so nothing it might change there
        // can reach the job.
        MP_Params direct = params[c];
        // One 16-bit value per pixel, hence 2 bytes on both sides, unlike the 6 bytes of a colour
        // picture.
        ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, sources[c].data(), expected[c].data(), 2, 2, &direct), 0);
    }
    // The jobs are filled in a second loop, when the lists of maps have stopped growing and the
    // pointers taken here stay valid.
    for (size_t c = 0; c < std::size(cases); ++c) {
        CAlignmentThread* job = pool.Enqueue(eBLUR_HDRWEIGHT);
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pSource = sources[c].data();
        job->m_pDestination = results[c].data();
        job->m_pParams = &params[c];
        job->m_iResult = 99;
    }
    pool.Process();
    for (size_t c = 0; c < std::size(cases); ++c) {
        // The job list keeps the order of Enqueue, so job c belongs to case c although the jobs
        // may finish in another order.
        EXPECT_EQ(pool.m_vecJobs[static_cast<int>(c)]->m_iResult, 0) << c;
        EXPECT_EQ(results[c], expected[c]) << c;
    }
    // A constant map has to come out constant, edges included: the 63 values are equal, so the
    // blur does not darken the border.
    EXPECT_EQ(results[0], std::vector<unsigned short>(n, 65408));
    EXPECT_NE(results[1], sources[1]);
    // Still the 3s from the start: the job reports success but writes nothing at this radius, so a
    // caller cannot take its destination for a copy of the source.
    EXPECT_EQ(results[2], std::vector<unsigned short>(n, 3));
}

// A real photo, and a copy turned and enlarged about its centre but not
// shifted, both as RGB48.
class ChainedAlignmentTest : public JobPoolTest
{
protected:
    static QString Photo()
    {
        return QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
    }
    // Turns the photo into a 16-bit PPM with the outside converter and reads it back as three
    // values per pixel. Returns false when the photo, the conversion or the loading fails.
    bool Make(const QString& name, const QStringList& distort, std::vector<unsigned short>& pixels)
    {
        const QString photo = Photo();
        if (!QFile::exists(photo))
            return false;
        // The exclamation mark forces exactly 640 by 480 whatever the photo's proportions are. The
        // buffer below is sized for these numbers, so they have to change together.
        QStringList args{photo, QStringLiteral("-resize"), QStringLiteral("640x480!")};
        args << distort << QStringLiteral("-depth") << QStringLiteral("16") << Path(name);
        if (!Convert(args))
            return false;
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPM, Path(name).toLocal8Bit().constData(), 0);
        if (!bitmap)
            return false;
        pixels.assign(640 * 480 * 3, 0);
        const bool ok = CExposure::own_FreeImage_ConvertToRGB16(bitmap, pixels.data(), true, false);
        // The bitmap is released before the result is returned, so a failed conversion does not
        // leak it.
        FreeImage_Unload(bitmap);
        return ok;
    }
    // The photo, a copy of it through "-distort SRT <srt>" (edges repeated),
    // and the photo's smoothed bitmap, with quality 1 and linear
    // interpolation set.
    bool MakePair(const QString& srt, std::vector<unsigned short>& reference, std::vector<unsigned short>& turned,
                  std::vector<unsigned char>& bitmap)
    {
        // The same steps make both pictures, the second with extra distortion arguments, so they
        // differ by the turn and the enlargement and not by the way they were read.
        if (!Make(QStringLiteral("ref.ppm"), {}, reference) ||
            !Make(QStringLiteral("turned.ppm"),
                  {QStringLiteral("-virtual-pixel"), QStringLiteral("edge"), QStringLiteral("-distort"),
                   QStringLiteral("SRT"), srt},
                  turned))
            return false;
        // Quality and zoom table are global engine settings that the searches use, so they are set
        // here, before a test runs a search or fills a job.
        MP_UI_SetAlignQualityValues(1);
        MP_UI_CalcZoomTable(1);
        bitmap.assign(static_cast<size_t>(kWidth) * kHeight, 0);
        std::vector<unsigned char> scratch(bitmap.size());
        // The bitmap is made from the pixels first and smoothed in place afterwards. A test that
        // compares its own bitmap with this one has to go through the same two steps.
        MP_convertToMTB(-1, reference.data(), bitmap.data(), kWidth, kHeight, nullptr, nullptr, nullptr);
        MP_smoothMTB(-1, 2, kWidth, kHeight, bitmap.data(), scratch.data());
        return true;
    }
    // An alignment job on the pair: accuracy and radius 0.5, linear
    // interpolation, first pass, on task list `slot`.
    static void Fill(CAlignmentThread* job, std::vector<unsigned short>& reference,
                     std::vector<unsigned short>& picture, std::vector<unsigned char>& bitmap, int slot)
    {
        job->m_pSource = reference.data();
        job->m_pDestination = picture.data();
        job->m_iWidth = kWidth;
        job->m_iHeight = kHeight;
        job->m_fAccuracy = 0.5f;
        job->m_fRadius = 0.5f;
        job->m_fFactor = 0.9f;
        job->m_iInterpolation = 1;
        job->m_iPass = 1;
        job->m_iTaskSlot = slot;
        job->m_pReferenceMTB = bitmap.data();
    }
    static constexpr int kWidth = 640, kHeight = 480;
};

TEST_F(ChainedAlignmentTest, AfterAFirstShiftWithoutGainItStillRotatesAndZooms)
{
    if (!QFile::exists(Photo()))
        GTEST_SKIP() << "no forensics sample photo";
    std::vector<unsigned short> reference, turned;
    std::vector<unsigned char> bitmap;
    ASSERT_TRUE(MakePair(QStringLiteral("1.01 1.2"), reference, turned, bitmap));
    const int w = kWidth, h = kHeight;
    std::vector<unsigned char> scratch(bitmap.size());

    // Two copies of the turned picture: one gets the shift alone as a control, the other the whole
    // chain.
    std::vector<unsigned short> shiftOnly = turned, chained = turned;
    CAlignmentScheduler pool;
    // Radius 0 leaves the shift search only the shift it starts from, so the
    // first shift of the chain gains nothing.
    Fill(pool.Enqueue(eALIGN_SCROLL), reference, shiftOnly, bitmap, 0);
    Fill(pool.Enqueue(eALIGN_SCROLL_ROTATE_ZOOM), reference, chained, bitmap, 1);
    // Replaces the radius of 0.5 that Fill has set, so this has to come after Fill and before
    // Process.
    pool.m_vecJobs[0]->m_fRadius = 0.0f;
    pool.m_vecJobs[1]->m_fRadius = 0.0f;
    pool.Process();
    const CAlignmentThread* scroll = pool.m_vecJobs[0];
    const CAlignmentThread* both = pool.m_vecJobs[1];
    // The control shows that the shift alone found nothing better and left its picture as it was.
    // Any change in the chained picture therefore comes from the steps after the shift.
    ASSERT_EQ(scroll->m_iResult, MP_ALIGN_NOIMPROVE);
    EXPECT_EQ(shiftOnly, turned);
    // The chain went on: the picture turned back and its result is the zoom's.
    EXPECT_NE(chained, turned);
    // Both codes are accepted because the closing zoom may or may not improve on what the rotation
    // has reached; an error code is not.
    EXPECT_TRUE(both->m_iResult == MP_ALIGN_OK || both->m_iResult == MP_ALIGN_NOIMPROVE) << both->m_iResult;
    std::vector<unsigned char> after(bitmap.size());
    // The corrected picture gets the same conversion and smoothing as the reference bitmap, as
    // does the uncorrected one below. Only then can the two congruence values be compared.
    MP_convertToMTB(-1, chained.data(), after.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, after.data(), scratch.data());
    std::vector<unsigned char> before(bitmap.size());
    MP_convertToMTB(-1, turned.data(), before.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, before.data(), scratch.data());
    // The gain has to exceed 0.01, so a change by rounding alone does not count as an improvement.
    EXPECT_GT(MP_calcMTBcongruenceFull(bitmap.data(), after.data(), w, h),
              MP_calcMTBcongruenceFull(bitmap.data(), before.data(), w, h) + 0.01f);
    EXPECT_GT(both->m_iX1 + both->m_iY1, 0) << "a turn leaves a border that is no longer valid";
}

// The rotation-first chain: a rotation, a second one unless the first found
// nothing better, a shift and a zoom, on the job's own task list, as the same
// calls made one after the other in this thread.
TEST_F(ChainedAlignmentTest, RotationFirstChainRunsItsFourSearches)
{
    if (!QFile::exists(Photo()))
        GTEST_SKIP() << "no forensics sample photo";
    std::vector<unsigned short> reference, turned;
    std::vector<unsigned char> bitmap;
    // The copy is enlarged by 1.01 and turned by 1.5 degrees about (320,240), and that point is
    // moved to (325,237), 5 pixels to the right and 3 up. This gives the rotation, the shift and
    // the zoom something to find.
    ASSERT_TRUE(MakePair(QStringLiteral("320,240 1.01 1.5 325,237"), reference, turned, bitmap));
    const int w = kWidth, h = kHeight;

    std::vector<unsigned short> direct = turned, chained = turned;
    float before = 0.0f, after = 0.0f;
    // The valid area starts as the whole picture and is handed from call to call, as are the
    // pixels in direct. The calls build on each other, so their order is part of the expected
    // result.
    int l = 0, t = 0, r = w, b = h;
    std::vector<int> codes;
    codes.push_back(MP_UI_buildAlignmentRotate(1, -1, nullptr, reference.data(), direct.data(), w, h, 1, &before,
                                               &after, &l, &t, &r, &b, bitmap.data()));
    // The second rotation runs only when the first did not report that nothing was better, which
    // is the same condition the job has to follow.
    if (codes.back() != MP_ALIGN_NOIMPROVE)
        codes.push_back(MP_UI_buildAlignmentRotate(1, -1, nullptr, reference.data(), direct.data(), w, h, 1,
                                                   &before, &after, &l, &t, &r, &b, bitmap.data()));
    codes.push_back(MP_UI_buildAlignmentScroll(-1, nullptr, reference.data(), direct.data(), w, h, 0.5f, 0.5f,
                                               &before, &after, &l, &t, &r, &b, bitmap.data()));
    codes.push_back(MP_UI_buildAlignmentZoom(1, -1, nullptr, reference.data(), direct.data(), w, h, 1, &before,
                                             &after, &l, &t, &r, &b, bitmap.data()));
    // If the first rotation found nothing, the direct calls would skip the second one and the test
    // would no longer cover the full chain of four searches.
    ASSERT_EQ(codes.front(), MP_ALIGN_OK) << "the turn is there to be found";
    // Fetched right after the direct zoom and before the pool runs searches of its own, so it
    // describes the direct chain.
    MP_AlignCandidate last{};
    MP_UI_GetLastAlignCandidate(&last);

    CAlignmentScheduler pool;
    CAlignmentThread* job = pool.Enqueue(eALIGN_ROTATE_SCROLL_ZOOM);
    Fill(job, reference, chained, bitmap, 3);
    pool.Process();
    // The job keeps one result for the chain, that of the closing zoom, and the same goes for the
    // two congruence values below.
    EXPECT_EQ(job->m_iResult, codes.back());
    EXPECT_FLOAT_EQ(job->m_fCongruenceBefore, before);
    EXPECT_FLOAT_EQ(job->m_fCongruenceAfter, after);
    EXPECT_EQ(std::vector<int>({job->m_iX1, job->m_iY1, job->m_iX2, job->m_iY2}), std::vector<int>({l, t, r, b}));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would try to print vectors of 921,600 values
    // on a failure.
    EXPECT_TRUE(chained == direct) << "the job's picture differs from the same searches run directly";
    // Guards against both ways agreeing only because neither changed the picture.
    EXPECT_NE(chained, turned);
    EXPECT_FLOAT_EQ(job->m_Candidate.zoom, last.zoom);
}

TEST_F(JobPoolTest, SwapFilesKeepTheirResultsAndATruncatedFileIsReported)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposure picture;
    // CreateBuffer works from these sizes, so they are set first. The preview has the same size as
    // the picture.
    picture.m_iWidth = picture.m_iWidthPrev = 40;
    picture.m_iHeight = picture.m_iHeightPrev = 30;
    ASSERT_TRUE(picture.CreateBuffer());
    // The values pass 65535 and wrap round (i = 1772 gives 65564, stored as 28), which does no
    // harm: the pattern only has to be repeatable and not constant.
    for (int i = 0; i < 40 * 30 * 3; ++i)
        picture.m_pBuffer[i] = static_cast<unsigned short>(i * 37);
    for (int i = 0; i < 40 * 30; ++i)
        picture.m_pMWeightBuffer[i] = static_cast<unsigned short>(i);
    const std::vector<unsigned short> saved(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3);

    // Each call uses a pool of its own, so a save has finished before the next load starts. The
    // same two file names serve both directions, and the job's result is returned.
    auto run = [&](EAlignmentType kind) {
        CAlignmentScheduler pool;
        CAlignmentThread* job = pool.Enqueue(kind);
        job->m_pExposure = &picture;
        job->m_strImageFile = Path(QStringLiteral("CMap0000.dat"));
        job->m_strWeightFile = Path(QStringLiteral("MWMap0000.dat"));
        pool.Process();
        return job->m_iResult;
    };
    ASSERT_EQ(run(eSAVE_EXPOSURE), 0);
    // Cleared before loading, so equal pixels afterwards can only have come from the file.
    std::fill(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3, 0);
    EXPECT_EQ(run(eLOAD_EXPOSURE), 0);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), picture.m_pBuffer));

    // Cut the image file short: the load reports it and the pixels stay.
    const QString piece = CDataBufferStore::PieceName(Path(QStringLiteral("CMap0000.dat")), 0);
    QFile file(piece);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    // A fresh value that differs from the saved first pixel, which is 0. It shows that the failed
    // load did not copy the readable half over the picture.
    std::fill(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3, 5);
    EXPECT_NE(run(eLOAD_EXPOSURE), 0);
    EXPECT_EQ(picture.m_pBuffer[0], 5);

    // A synthetic picture writes only its weight map.
    picture.m_bSynthetic = true;
    // Removes the piece left by the earlier save; otherwise its presence would say nothing about
    // this one.
    QFile::remove(piece);
    EXPECT_EQ(run(eSAVE_EXPOSURE), 0);
    EXPECT_FALSE(QFile::exists(piece));

    // Data buffers: written, read back, a missing file reported.
    std::vector<unsigned char> data(40 * 30 * 2, 9), back(data.size(), 0);
    CAlignmentScheduler pool;
    CAlignmentThread* save = pool.Enqueue(eSAVE_BUFFER);
    save->m_pData = data.data();
    save->m_iWidth = 40;
    save->m_iHeight = 30;
    save->m_iBytesPerPixel = 2;
    save->m_strFile = Path(QStringLiteral("buffer.dat"));
    CAlignmentThread* piece18 = pool.Enqueue(eSAVE_DATA_PIECE);
    piece18->m_pData = data.data();
    // Bytes 100 to 149 are to be written. The file must hold these 50 bytes alone, not the ones
    // before the offset.
    piece18->m_uiOffset = 100;
    piece18->m_uiLength = 50;
    piece18->m_strFile = Path(QStringLiteral("piece.dat"));
    pool.Process();
    EXPECT_EQ(save->m_iResult, 0);
    EXPECT_EQ(piece18->m_iResult, 0);
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("piece.dat"))).size(), 50);
    // The reading jobs get a second pool because jobs within one pool may run at the same time;
    // the file has to be complete before it is read.
    CAlignmentScheduler readers;
    for (const char* name : {"buffer.dat", "missing.dat"}) {
        CAlignmentThread* load = readers.Enqueue(eLOAD_BUFFER);
        // Both jobs read into the same buffer. The one for the missing file has to fail without
        // touching it, or the comparison at the end would not hold.
        load->m_pData = back.data();
        load->m_iWidth = 40;
        load->m_iHeight = 30;
        load->m_iBytesPerPixel = 2;
        load->m_strFile = Path(QLatin1String(name));
    }
    readers.Process();
    EXPECT_EQ(readers.m_vecJobs[0]->m_iResult, 0);
    EXPECT_NE(readers.m_vecJobs[1]->m_iResult, 0);
    EXPECT_EQ(back, data);
}

// The JPEG-saving kind writes the job's picture at its quality, which an
// outside reader takes for a JPEG of that size; a path that is not ".jpg" or
// a missing picture writes nothing and says so in the job record.
TEST_F(JobPoolTest, JpegJobsWriteTheirPictureOrSayWhyNot)
{
    const int w = 48, h = 32;
    std::vector<unsigned short> rgb(static_cast<size_t>(w) * h * 3);
    // Red starts at 60000, green and blue at 9000, and each rises by 40 per column. The last
    // column, 47, adds 1880, so the largest value is 61880 and still fits into 16 bits.
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned short>((i % 3 == 0 ? 60000 : 9000) + (i / 3 % w) * 40);
    struct Case
    {
        const char* name;
        bool withPicture;
        EImageWriteStatus status;
    } cases[] = {
        {"shot.jpg", true, EImageWriteStatus::Saved},
        {"SHOT2.JPG", true, EImageWriteStatus::Saved},
        {"shot.png", true, EImageWriteStatus::UnknownExtension},
        {"empty.jpg", false, EImageWriteStatus::BadArguments},
    };
    CAlignmentScheduler pool;
    for (const Case& c : cases) {
        CAlignmentThread* job = pool.Enqueue(eSAVE_JPEG);
        job->m_strFile = Path(QString::fromLatin1(c.name));
        // The source is the caller's memory, shared by the jobs for reading; null stands for a
        // missing picture.
        job->m_pSource = c.withPicture ? rgb.data() : nullptr;
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_iQuality = 90;
    }
    pool.Process();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(pool.m_vecJobs[static_cast<int>(i)]->m_eWriteStatus, c.status) << c.name;
        const QString path = Path(QString::fromLatin1(c.name));
        // The file has to be there exactly when the status says so; a refused job must not leave
        // an empty file behind.
        EXPECT_EQ(QFile::exists(path), c.status == EImageWriteStatus::Saved) << c.name;
        if (c.status != EImageWriteStatus::Saved)
            continue;
        QByteArray out;
        // Format, size and mean come back on one line separated by spaces, and the size is joined
        // by an x, so splitting at spaces gives three fields.
        ASSERT_TRUE(Run(QStringLiteral("/usr/bin/identify"), {"-format", "%m %wx%h %[mean]", path}, &out));
        const QStringList fields = QString::fromLatin1(out).split(' ');
        ASSERT_EQ(fields.size(), 3) << out.constData();
        EXPECT_EQ(fields[0], "JPEG");
        EXPECT_EQ(fields[1], "48x32");
        // The source averages about 26,900 per value ((60,940 + 2 x 9,940) / 3), so the limit only
        // has to tell a real picture from a black one and leaves room for JPEG losses.
        EXPECT_GT(fields[2].toDouble(), 1000.0) << "a black file";
    }
}

} // namespace
