// The job pool: its cap and start passes, the kinds that do nothing, the
// chained alignment kind, and the swap files whose failed reads are kept.
#include "alignmentscheduler.h"
#include "exposureseries.h"
#include "model_test_app.h"
#include "model_test_support.h"
#include "project/databufferstore.h"

#include "MP_calc_align.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <FreeImage.h>

#include <QFile>

#include <cstring>
#include <vector>

namespace
{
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
    EXPECT_EQ(CAlignmentScheduler(16).m_iMaxRunning, 1);
    MP_UI_SetUseMultithreadingMode(1);
    EXPECT_EQ(CAlignmentScheduler(16).m_iMaxRunning, 16);
}

TEST_F(JobPoolTest, PassesStartAtMostTheCapAndWaitForAll)
{
    CAlignmentScheduler empty;
    EXPECT_TRUE(empty.AllFinished());
    empty.Process();
    EXPECT_TRUE(empty.m_vecStartedPerPass.isEmpty());

    struct Case
    {
        bool multithreading;
        int requested;
        QVector<int> passes;
    } cases[] = {{true, 0, {32, 8}}, {true, 16, {16, 16, 8}}, {false, 0, QVector<int>(40, 1)}};
    for (const Case& c : cases) {
        MP_UI_SetUseMultithreadingMode(c.multithreading ? 1 : 0);
        CAlignmentScheduler pool(c.requested);
        for (int i = 0; i < 40; ++i)
            pool.Enqueue(eNONE)->m_iIndex = i;
        EXPECT_FALSE(pool.AllFinished());
        pool.Process();
        EXPECT_TRUE(pool.AllFinished());
        EXPECT_EQ(pool.m_vecStartedPerPass, c.passes);
        // A second Process starts nothing.
        pool.Process();
        EXPECT_EQ(pool.m_vecStartedPerPass, c.passes);
    }
}

TEST_F(JobPoolTest, KindsWithoutWorkLeaveTheirRecord)
{
    CAlignmentScheduler pool;
    std::vector<unsigned short> pixels(30, 7);
    for (int kind : {0, 6, 7, 8, 13, 14, 27, 30, 34, 35, -1}) {
        CAlignmentThread* job = pool.Enqueue(static_cast<EAlignmentType>(kind));
        job->m_pDestination = pixels.data();
        job->m_iWidth = 5;
        job->m_iHeight = 2;
    }
    pool.Process();
    for (const CAlignmentThread* job : std::as_const(pool.m_vecJobs)) {
        EXPECT_EQ(job->m_iResult, 0) << job->m_eType;
        EXPECT_EQ(job->m_iX2, 0);
        EXPECT_FLOAT_EQ(job->m_fCongruenceAfter, 1.0f);
    }
    EXPECT_EQ(pixels, std::vector<unsigned short>(30, 7));
}

// A real photo, and a copy turned and enlarged about its centre but not
// shifted, both as RGB48.
class ChainedAlignmentTest : public JobPoolTest
{
protected:
    bool Make(const QString& name, const QStringList& distort, std::vector<unsigned short>& pixels)
    {
        const QString photo = QStringLiteral("/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG");
        if (!QFile::exists(photo))
            return false;
        QStringList args{photo, QStringLiteral("-resize"), QStringLiteral("640x480!")};
        args << distort << QStringLiteral("-depth") << QStringLiteral("16") << Path(name);
        if (!Convert(args))
            return false;
        FIBITMAP* bitmap = FreeImage_Load(FIF_PPM, Path(name).toLocal8Bit().constData(), 0);
        if (!bitmap)
            return false;
        pixels.assign(640 * 480 * 3, 0);
        const bool ok = CExposure::own_FreeImage_ConvertToRGB16(bitmap, pixels.data(), true, false);
        FreeImage_Unload(bitmap);
        return ok;
    }
};

TEST_F(ChainedAlignmentTest, AfterAFirstShiftWithoutGainItStillRotatesAndZooms)
{
    std::vector<unsigned short> reference, turned;
    if (!Make(QStringLiteral("ref.ppm"), {}, reference))
        GTEST_SKIP() << "no forensics sample photo";
    ASSERT_TRUE(Make(QStringLiteral("turned.ppm"),
                     {QStringLiteral("-virtual-pixel"), QStringLiteral("edge"), QStringLiteral("-distort"),
                      QStringLiteral("SRT"), QStringLiteral("1.01 1.2")},
                     turned));
    const int w = 640, h = 480;
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * h), scratch(bitmap.size());
    MP_convertToMTB(-1, reference.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, bitmap.data(), scratch.data());

    std::vector<unsigned short> shiftOnly = turned, chained = turned;
    CAlignmentScheduler pool;
    auto fill = [&](CAlignmentThread* job, std::vector<unsigned short>& picture, int slot) {
        job->m_pSource = reference.data();
        job->m_pDestination = picture.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_fAccuracy = 0.5f;
        job->m_fRadius = 0.5f;
        job->m_fFactor = 0.9f;
        job->m_iInterpolation = 1;
        job->m_iPass = 1;
        job->m_iTaskSlot = slot;
        job->m_pReferenceMTB = bitmap.data();
    };
    // Radius 0 leaves the shift search only the shift it starts from, so the
    // first shift of the chain gains nothing.
    fill(pool.Enqueue(eALIGN_SCROLL), shiftOnly, 0);
    fill(pool.Enqueue(eALIGN_SCROLL_ROTATE_ZOOM), chained, 1);
    pool.m_vecJobs[0]->m_fRadius = 0.0f;
    pool.m_vecJobs[1]->m_fRadius = 0.0f;
    pool.Process();
    const CAlignmentThread* scroll = pool.m_vecJobs[0];
    const CAlignmentThread* both = pool.m_vecJobs[1];
    ASSERT_EQ(scroll->m_iResult, MP_ALIGN_NOIMPROVE);
    EXPECT_EQ(shiftOnly, turned);
    // The chain went on: the picture turned back and its result is the zoom's.
    EXPECT_NE(chained, turned);
    EXPECT_TRUE(both->m_iResult == MP_ALIGN_OK || both->m_iResult == MP_ALIGN_NOIMPROVE) << both->m_iResult;
    std::vector<unsigned char> after(bitmap.size());
    MP_convertToMTB(-1, chained.data(), after.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, after.data(), scratch.data());
    std::vector<unsigned char> before(bitmap.size());
    MP_convertToMTB(-1, turned.data(), before.data(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(-1, 2, w, h, before.data(), scratch.data());
    EXPECT_GT(MP_calcMTBcongruenceFull(bitmap.data(), after.data(), w, h),
              MP_calcMTBcongruenceFull(bitmap.data(), before.data(), w, h) + 0.01f);
    EXPECT_GT(both->m_iX1 + both->m_iY1, 0) << "a turn leaves a border that is no longer valid";
}

TEST_F(JobPoolTest, SwapFilesKeepTheirResultsAndATruncatedFileIsReported)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposure picture;
    picture.m_iWidth = picture.m_iWidthPrev = 40;
    picture.m_iHeight = picture.m_iHeightPrev = 30;
    ASSERT_TRUE(picture.CreateBuffer());
    for (int i = 0; i < 40 * 30 * 3; ++i)
        picture.m_pBuffer[i] = static_cast<unsigned short>(i * 37);
    for (int i = 0; i < 40 * 30; ++i)
        picture.m_pMWeightBuffer[i] = static_cast<unsigned short>(i);
    const std::vector<unsigned short> saved(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3);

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
    std::fill(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3, 0);
    EXPECT_EQ(run(eLOAD_EXPOSURE), 0);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), picture.m_pBuffer));

    // Cut the image file short: the load reports it and the pixels stay.
    const QString piece = CDataBufferStore::PieceName(Path(QStringLiteral("CMap0000.dat")), 0);
    QFile file(piece);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    std::fill(picture.m_pBuffer, picture.m_pBuffer + 40 * 30 * 3, 5);
    EXPECT_NE(run(eLOAD_EXPOSURE), 0);
    EXPECT_EQ(picture.m_pBuffer[0], 5);

    // A synthetic picture writes only its weight map.
    picture.m_bSynthetic = true;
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
    piece18->m_uiOffset = 100;
    piece18->m_uiLength = 50;
    piece18->m_strFile = Path(QStringLiteral("piece.dat"));
    pool.Process();
    EXPECT_EQ(save->m_iResult, 0);
    EXPECT_EQ(piece18->m_iResult, 0);
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("piece.dat"))).size(), 50);
    CAlignmentScheduler readers;
    for (const char* name : {"buffer.dat", "missing.dat"}) {
        CAlignmentThread* load = readers.Enqueue(eLOAD_BUFFER);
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

} // namespace
