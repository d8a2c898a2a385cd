// The display pictures that the exposure entry, the preview and the source /
// result swap draw from a picture: which buffer they read, the size they fit
// to, the border colour they take and the grey levels of the weight maps.
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuregroupbox.h"
#include "hdrexposurelabel.h"
#include "modelsettings.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

void fill(unsigned short* buffer, int width, int height, unsigned short r, unsigned short g, unsigned short b)
{
    for (qsizetype i = 0; i < static_cast<qsizetype>(width) * height; ++i) {
        buffer[3 * i] = r;
        buffer[3 * i + 1] = g;
        buffer[3 * i + 2] = b;
    }
}

QRgb centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// A 1000 x 750 picture whose full-size buffer is red and whose 200 x 150
// preview is blue, so every rendering shows which one it read.
struct ExposurePixmapTest : ::testing::Test
{
    void SetUp() override
    {
        TestSupport::ensureApplication();
        savedPreviewMode = ModelSettings().m_bPreviewMode;
        picture.m_iWidth = 1000;
        picture.m_iHeight = 750;
        picture.m_iWidthPrev = 200;
        picture.m_iHeightPrev = 150;
        ASSERT_TRUE(picture.CreateBuffer());
        fill(picture.m_pBuffer, 1000, 750, 0xF000, 0x1000, 0x1000);
        fill(picture.m_pBufferPrev, 200, 150, 0x1000, 0x1000, 0xF000);
    }
    void TearDown() override { ModelSettings().m_bPreviewMode = savedPreviewMode; }

    static bool isRed(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
    static bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

    CExposure picture;
    bool savedPreviewMode = true;
};

TEST_F(ExposurePixmapTest, RequestsFitTheAspectAndSmallOnesComeFromThePreview)
{
    ModelSettings().m_bPreviewMode = false;
    struct Case
    {
        int w, h;
        QSize size;
        bool fromFull;
    } const cases[] = {
        {800, 700, {800, 600}, true},   // fitted into the box, large: the full picture
        {800, 400, {533, 400}, false},  // 533 x 400 is below 500 on one side
        {400, 300, {400, 300}, false},  // small renderings read the preview also at full size
        {5000, 100, {1000, 750}, true}, // wider than the picture: its own size
        {-1, -1, {1000, 750}, true},    // no size asked for: the current size
    };
    for (const Case& c : cases) {
        const QPixmap pixmap = picture.CreatePixmap(c.w, c.h);
        EXPECT_EQ(pixmap.size(), c.size) << c.w << " x " << c.h;
        EXPECT_TRUE(c.fromFull ? isRed(centre(pixmap)) : isBlue(centre(pixmap))) << c.w << " x " << c.h;
    }

    // In preview mode the current picture is the preview.
    ModelSettings().m_bPreviewMode = true;
    const QPixmap preview = picture.CreatePixmap(-1, -1);
    EXPECT_EQ(preview.size(), QSize(200, 150));
    EXPECT_TRUE(isBlue(centre(preview)));
}

TEST_F(ExposurePixmapTest, OnlyAPictureWithoutRequestedSizeSetsTheBackgroundFromItsBorder)
{
    ModelSettings().m_bPreviewMode = false;
    IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] = IExposure::sm_pbBackgroundColor[2] = 46;
    picture.CreatePixmap(400, 300);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    const QRgb shown = centre(picture.CreatePixmap(-1, -1));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], qRed(shown));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], qBlue(shown));

    // A histogram returns the background to the neutral grey.
    picture.CreateHistogram(100, 60, true, true, true, true, false);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
}

TEST_F(ExposurePixmapTest, ABufferOfAnySizeRendersAtTheTargetAndNothingAtAnEmptyOne)
{
    std::vector<unsigned short> small(30 * 20 * 3);
    fill(small.data(), 30, 20, 0x8000, 0x8000, 0x8000);
    const QPixmap enlarged = IExposure::CreatePixmap(small.data(), 30, 20, 300, 200);
    EXPECT_EQ(enlarged.size(), QSize(300, 200));
    EXPECT_NEAR(qGreen(centre(enlarged)), 128, 2);
    EXPECT_TRUE(IExposure::CreatePixmap(nullptr, 30, 20, 30, 20).isNull());
    EXPECT_TRUE(IExposure::CreatePixmap(small.data(), 30, 20, 0, 20).isNull());
}

TEST_F(ExposurePixmapTest, WeightMapsOfTheCurrentSizeAsGreyLevels)
{
    ModelSettings().m_bPreviewMode = true;
    std::fill_n(picture.m_pAWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0x8000));
    std::fill_n(picture.m_pMWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0));
    std::fill_n(picture.m_pAWeightBuffer, 1000 * 750, static_cast<unsigned short>(0x2000));
    const QPixmap preview = picture.CreatePixmapFromWeightmap(104, 60);
    EXPECT_EQ(preview.size(), QSize(80, 60));
    const QRgb grey = centre(preview);
    EXPECT_EQ(qRed(grey), 0x80);
    EXPECT_EQ(qRed(grey), qBlue(grey));

    ModelSettings().m_bPreviewMode = false;
    const QPixmap full = picture.CreatePixmapFromWeightmap(-1, -1);
    EXPECT_EQ(full.size(), QSize(1000, 750));
    EXPECT_EQ(qRed(centre(full)), 0x20);

    // A picture whose maps were never made has nothing to show.
    CExposure empty;
    EXPECT_TRUE(empty.CreatePixmapFromWeightmap(104, 60).isNull());
}

// The weight map and the histogram draw into the one display image as the
// picture renderings do, while nobody holds it; a histogram still held keeps
// its pixels when the next rendering comes, and every pixel it drew is opaque.
TEST_F(ExposurePixmapTest, WeightMapsAndHistogramsShareTheDisplayImage)
{
    ModelSettings().m_bPreviewMode = true;
    std::fill_n(picture.m_pAWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0x8000));
    std::fill_n(picture.m_pMWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0));
    const uchar* shared = IExposure::RenderPicture(picture.m_pBufferPrev, 200, 150, 200, 150).constBits();
    ASSERT_EQ(IExposure::sm_pbRGBA.constBits(), shared);

    EXPECT_EQ(picture.CreatePixmapFromWeightmap(-1, -1).size(), QSize(200, 150));
    EXPECT_EQ(IExposure::sm_pbRGBA.constBits(), shared);
    EXPECT_EQ(IExposure::sm_pbRGBA.pixel(100, 75), qRgb(0x80, 0x80, 0x80));

    const QImage histogram =
        IExposure::CreateHistogram(picture.m_pBufferPrev, 200, 150, 200, 150, true, true, true, true, false);
    ASSERT_EQ(histogram.size(), QSize(200, 150));
    EXPECT_EQ(histogram.constBits(), shared);
    const QImage drawn = histogram.copy();
    bool opaque = true;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            opaque = opaque && qAlpha(drawn.pixel(x, y)) == 255;
    EXPECT_TRUE(opaque);

    EXPECT_EQ(picture.CreatePixmapFromWeightmap(-1, -1).size(), QSize(200, 150));
    EXPECT_NE(IExposure::sm_pbRGBA.constBits(), histogram.constBits());
    EXPECT_EQ(histogram, drawn);
}

// The histogram pair drawn after every result (the dock's picture, still held
// while the 32 x 28 icon is drawn) leaves the full-size display buffer where
// it is, so the next full-size picture maps no new one; every rendering that
// fits writes within it at its own row length, also one wider than the
// buffer, and a larger one grows it. A series that goes takes the buffer.
TEST_F(ExposurePixmapTest, SmallerRenderingsWriteWithinTheFullSizeBuffer)
{
    const unsigned short* rgb = picture.m_pBuffer;
    auto histogram = [rgb](unsigned w, unsigned h) {
        return IExposure::CreateHistogram(rgb, 1000, 750, w, h, true, true, true, true, false);
    };
    // Drawn while no full-size buffer exists and nothing is held.
    const QImage dockAlone = histogram(270, 160).copy();
    const QImage iconAlone = histogram(32, 28).copy();

    const uchar* full = IExposure::RenderPicture(rgb, 1000, 750, 1000, 750).constBits();
    ASSERT_EQ(IExposure::sm_pbRGBA.constBits(), full);
    {
        const QImage dock = histogram(270, 160);
        const QImage icon = histogram(32, 28);
        EXPECT_EQ(dock.constBits(), full);
        EXPECT_EQ(dock, dockAlone);
        EXPECT_EQ(icon, iconAlone);
    }
    {
        const QImage next = IExposure::RenderPicture(rgb, 1000, 750, 1000, 750);
        EXPECT_EQ(next.constBits(), full);
        EXPECT_TRUE(isRed(next.pixel(999, 749)));
    }

    struct Case
    {
        QSize target;
        bool within;
    } const cases[] = {
        {{32, 28}, true},
        {{750, 1000}, true},   // turned: as many pixels, wider rows than the buffer's
        {{1200, 900}, false},  // larger: the buffer grows
    };
    for (const Case& c : cases) {
        const QImage image = IExposure::RenderPicture(rgb, 1000, 750, c.target.width(), c.target.height());
        ASSERT_EQ(image.size(), c.target);
        EXPECT_EQ(image.bytesPerLine(), c.target.width() * 4) << c.target.width();
        if (c.within) {
            EXPECT_EQ(image.constBits(), full) << c.target.width();
        }
        EXPECT_TRUE(isRed(image.pixel(c.target.width() - 1, c.target.height() - 1))) << c.target.width();
    }
    EXPECT_EQ(IExposure::sm_pbRGBA.size(), QSize(1200, 900));

    delete new CExposureSeries;
    EXPECT_TRUE(IExposure::sm_pbRGBA.isNull());
}

TEST_F(ExposurePixmapTest, TheEntryShowsBothPicturesFittedIntoItsLabels)
{
    ModelSettings().m_bPreviewMode = true;
    std::fill_n(picture.m_pAWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0xFF00));
    std::fill_n(picture.m_pMWeightBufferPrev, 200 * 150, static_cast<unsigned short>(0));
    HDRExposureGroupBox entry(nullptr);
    entry.SetExposure(&picture, false);
    const QPixmap image = entry.m_pImageLabel->pixmap();
    const QPixmap weights = entry.m_pWeightLabel->pixmap();
    EXPECT_EQ(image.size(), QSize(80, 60));
    EXPECT_TRUE(isBlue(centre(image)));
    EXPECT_EQ(weights.size(), QSize(80, 60));
    EXPECT_EQ(qRed(centre(weights)), 0xFF);
}

TEST_F(ExposurePixmapTest, WorkerThreadsGetTheirPixmapsFromTheRegisteredMaker)
{
    std::vector<unsigned short> small(30 * 20 * 3, 0x8000);
    bool nullFromWorker = false;
    auto run = [&] {
        QThread* worker = QThread::create(
            [&] { nullFromWorker = IExposure::CreatePixmap(small.data(), 30, 20, 30, 20).isNull(); });
        worker->start();
        worker->wait();
        delete worker;
    };
    // Without a maker a worker gets nothing rather than a pixmap made off
    // the GUI thread.
    run();
    EXPECT_TRUE(nullFromWorker);

    static std::atomic<int> made{0};
    static QSize madeSize;
    made = 0;
    IExposure::SetPixmapMaker([](const QImage& image) {
        ++made;
        madeSize = image.size();
        return QPixmap();
    });
    run();
    IExposure::SetPixmapMaker(nullptr);
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(madeSize, QSize(30, 20));
}

} // namespace
