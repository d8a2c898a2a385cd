// Picture buffers and sizes, and the per-picture geometry: turns, flips,
// mirrors and crops of the picture together with its manual weight maps.
#include "alignmentscheduler.h"
#include "exposure.h"
#include "model_test_support.h"

#include "MP_alloc.h"
#include "MP_settings.h"

#include <cstring>

namespace
{
class ExposureTest : public ModelTest
{
protected:
    // A picture whose every sample tells its position: R = x, G = y, B = 7;
    // the manual map holds x + 100 y.
    static void Fill(CExposure& e, int width, int height, int previewWidth, int previewHeight)
    {
        e.m_iWidth = width;
        e.m_iHeight = height;
        e.m_iWidthPrev = previewWidth;
        e.m_iHeightPrev = previewHeight;
        ASSERT_TRUE(e.CreateBuffer());
        auto fill = [](unsigned short* rgb, unsigned short* map, int w, int h) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = static_cast<size_t>(y) * w + x;
                    rgb[3 * i] = static_cast<unsigned short>(x);
                    rgb[3 * i + 1] = static_cast<unsigned short>(y);
                    rgb[3 * i + 2] = 7;
                    map[i] = static_cast<unsigned short>(x + 100 * y);
                }
        };
        fill(e.m_pBuffer, e.m_pMWeightBuffer, width, height);
        fill(e.m_pBufferPrev, e.m_pMWeightBufferPrev, previewWidth, previewHeight);
    }
    static std::vector<unsigned short> Copy(const unsigned short* p, size_t n) { return {p, p + n}; }
};

TEST_F(ExposureTest, ManualMapsAreClearedOnceAndKeptAcrossNewBuffers)
{
    CExposure e;
    e.m_iWidth = 8;
    e.m_iHeight = 6;
    e.m_iWidthPrev = 4;
    e.m_iHeightPrev = 3;
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_pMWeightBuffer[47], 0);
    EXPECT_TRUE(e.m_bMWeightCleared);
    unsigned short* manual = e.m_pMWeightBuffer;
    manual[5] = 1234;
    std::free(e.m_pBuffer);
    std::free(e.m_pBufferPrev);
    e.m_pBuffer = e.m_pBufferPrev = nullptr;
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_pMWeightBuffer, manual);
    EXPECT_EQ(e.m_pMWeightBuffer[5], 1234);
}

TEST_F(ExposureTest, APictureNeedsOnlyItsOwnBuffers)
{
    // Renderings draw into images of their own, so a picture whose six
    // buffers can be had is never refused for a shared display buffer.
    ASSERT_EQ(IExposure::m_uiInstances, 0u);
    auto* a = new CExposure;
    auto* b = new CExposure;
    EXPECT_EQ(IExposure::m_uiInstances, 2u);
    a->m_iWidth = a->m_iWidthPrev = 4;
    a->m_iHeight = a->m_iHeightPrev = 4;
    MP_SetAllocationFailureAfter(6);
    EXPECT_TRUE(a->CreateBuffer());
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(m_Progress.Errors(), 0);
    delete a;
    delete b;
    EXPECT_EQ(IExposure::m_uiInstances, 0u);
}

TEST_F(ExposureTest, NewPreviewIsWholeOrNone)
{
    // -1: every allocation succeeds; 0..2: the picture buffer, the automatic
    // or the manual preview map cannot be had.
    for (const int successes : {-1, 0, 1, 2}) {
        SCOPED_TRACE(successes);
        m_Progress.m_Messages.clear();
        CExposure e;
        Fill(e, 8, 6, 4, 3);
        const auto full = Copy(e.m_pBuffer, 8 * 6 * 3), map = Copy(e.m_pMWeightBuffer, 8 * 6);
        MP_SetAllocationFailureAfter(successes);
        e.RecalcPreview();
        MP_SetAllocationFailureAfter(-1);
        // Under the engine's pixel budget the preview has the full size.
        EXPECT_EQ(e.m_iWidthPrev, 8);
        EXPECT_EQ(e.m_iHeightPrev, 6);
        if (successes < 0) {
            EXPECT_EQ(m_Progress.Errors(), 0);
            ASSERT_NE(e.m_pBufferPrev, nullptr);
            ASSERT_NE(e.m_pAWeightBufferPrev, nullptr);
            ASSERT_NE(e.m_pMWeightBufferPrev, nullptr);
            EXPECT_EQ(Copy(e.m_pMWeightBufferPrev, 8 * 6), std::vector<unsigned short>(8 * 6, 0));
        } else {
            EXPECT_EQ(m_Progress.Count(2, "Arbeitsspeicher"), 1);
            EXPECT_EQ(e.m_pBufferPrev, nullptr);
            EXPECT_EQ(e.m_pAWeightBufferPrev, nullptr);
            EXPECT_EQ(e.m_pMWeightBufferPrev, nullptr);
        }
        // The preview job the series runs next fills a whole preview and
        // leaves a missing one alone; the full-size picture is untouched.
        CAlignmentScheduler pool(1);
        pool.Enqueue(eZOOM_PREVIEW)->m_pExposure = &e;
        pool.Process();
        EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full);
        EXPECT_EQ(Copy(e.m_pMWeightBuffer, map.size()), map);
        if (successes < 0) {
            EXPECT_EQ(Copy(e.m_pBufferPrev, full.size()), full);
            EXPECT_EQ(Copy(e.m_pMWeightBufferPrev, map.size()), map);
        }
    }
}

TEST_F(ExposureTest, FailedAllocationReportsAndReturnsFalse)
{
    CExposure e;
    e.m_iWidth = e.m_iWidthPrev = 16;
    e.m_iHeight = e.m_iHeightPrev = 16;
    MP_SetAllocationFailureAfter(2);
    EXPECT_FALSE(e.CreateBuffer());
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(m_Progress.Count(2, "Arbeitsspeicher"), 1);
}

TEST_F(ExposureTest, ScaledSizeAndFileNameRules)
{
    const struct
    {
        int w, h;
        unsigned sw, sh;
        int ew, eh;
        bool asked;
    } sizes[] = {{800, 400, 4000, 3000, 533, 400, true},  {5000, 100, 4000, 3000, 4000, 3000, true},
                 {400, 600, 4000, 3000, 400, 300, true},  {0, 0, 4000, 3000, 4000, 3000, false},
                 {-1, 10, 4000, 3000, 4000, 3000, true}, {10, 0, 4000, 3000, 4000, 3000, true}};
    for (const auto& s : sizes) {
        int w = s.w, h = s.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, s.sw, s.sh), s.asked);
        EXPECT_EQ(w, s.ew) << s.w << "x" << s.h;
        EXPECT_EQ(h, s.eh) << s.w << "x" << s.h;
    }
    EXPECT_EQ(CExposure::ExtractFileName("C:\\a\\b/c.jpg"), "c.jpg");
    EXPECT_EQ(CExposure::ExtractFileName("/x/y\\z.tif"), "z.tif");
    EXPECT_EQ(CExposure::ExtractFileName("plain.png"), "plain.png");
}

TEST_F(ExposureTest, PreviewSizeFollowsThePixelBudget)
{
    int w = 0, h = 0;
    IExposure::CalcPreviewSize(800, 600, 1.0f, w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    IExposure::CalcPreviewSize(6000, 4000, 1.0f, w, h);
    EXPECT_LE(static_cast<long long>(w) * h, 1000000);
    EXPECT_GT(static_cast<long long>(w) * h, 990000);
    EXPECT_NEAR(static_cast<double>(w) / h, 1.5, 0.01);
}

TEST_F(ExposureTest, QuarterTurnsAndReflectionsMovePictureAndManualMaps)
{
    CExposure e;
    Fill(e, 5, 3, 3, 2);
    const auto full = Copy(e.m_pBuffer, 5 * 3 * 3), map = Copy(e.m_pMWeightBuffer, 15);
    const auto prev = Copy(e.m_pBufferPrev, 3 * 2 * 3);

    ASSERT_TRUE(e.RotateRight());
    EXPECT_EQ(e.m_iWidth, 3);
    EXPECT_EQ(e.m_iHeight, 5);
    EXPECT_EQ(e.m_iWidthPrev, 2);
    EXPECT_EQ(e.m_iHeightPrev, 3);
    // The old bottom-left pixel (0, 2) is now top-left.
    EXPECT_EQ(e.m_pBuffer[0], 0);
    EXPECT_EQ(e.m_pBuffer[1], 2);
    EXPECT_EQ(e.m_pMWeightBuffer[0], 200);
    ASSERT_TRUE(e.RotateLeft());
    EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full);
    EXPECT_EQ(Copy(e.m_pMWeightBuffer, map.size()), map);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(e.RotateRight());
    EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full);
    EXPECT_EQ(Copy(e.m_pBufferPrev, prev.size()), prev);

    ASSERT_TRUE(e.Flip());
    EXPECT_EQ(e.m_pBuffer[1], 2); // row 0 is the old last row
    ASSERT_TRUE(e.Flip());
    ASSERT_TRUE(e.Mirror());
    EXPECT_EQ(e.m_pBuffer[0], 4); // column 0 is the old last column
    EXPECT_EQ(e.m_pMWeightBuffer[0], 4);
    ASSERT_TRUE(e.Mirror());
    EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full);
    EXPECT_EQ(Copy(e.m_pMWeightBuffer, map.size()), map);

    // Without the work buffer nothing moves and the sizes stay.
    MP_SetAllocationFailureAfter(0);
    EXPECT_FALSE(e.RotateRight());
    MP_SetAllocationFailureAfter(-1);
    EXPECT_EQ(e.m_iWidth, 5);
    EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full);
}

TEST_F(ExposureTest, CropKeepsTheRectangle)
{
    CExposure e;
    Fill(e, 40, 30, 40, 30);
    ASSERT_TRUE(e.Resize(0, 0, 40, 30, false));
    EXPECT_EQ(e.m_pBuffer[3 * (29 * 40 + 39)], 39);

    ASSERT_TRUE(e.Resize(10, 5, 30, 25, true));
    EXPECT_EQ(e.m_iWidth, 20);
    EXPECT_EQ(e.m_iHeight, 20);
    // Row 0 of the result is row 5 from column 10 on.
    EXPECT_EQ(e.m_pBuffer[0], 10);
    EXPECT_EQ(e.m_pBuffer[1], 5);
    EXPECT_EQ(e.m_pBuffer[3 * (19 * 20 + 19)], 29);
    EXPECT_EQ(e.m_pBuffer[3 * (19 * 20 + 19) + 1], 24);
    EXPECT_EQ(e.m_pMWeightBuffer[0], 10 + 500);
    // High quality: the preview is rebuilt from the cropped picture.
    EXPECT_EQ(e.m_iWidthPrev, 20);
    EXPECT_EQ(e.m_pBufferPrev[0], 10);

    // Rectangles outside the picture change nothing.
    EXPECT_FALSE(e.Resize(-1, 0, 10, 10, false));
    EXPECT_FALSE(e.Resize(0, 0, 21, 10, false));
    EXPECT_FALSE(e.Resize(5, 5, 5, 10, false));
    EXPECT_EQ(e.m_iWidth, 20);
}
// The renderings share one display image while nobody holds the last one,
// and an image still held (a pixmap being made from it) keeps its pixels
// when the next rendering comes; a smaller one then takes an image of its own.
TEST_F(ExposureTest, RenderingsShareTheDisplayImageOnlyWhenItIsFree)
{
    const int w = 40, h = 30;
    std::vector<unsigned short> dark(static_cast<size_t>(w) * h * 3, 1000), light(dark.size(), 60000);
    const uchar* first = IExposure::RenderPicture(dark.data(), w, h, w, h).constBits();
    EXPECT_EQ(IExposure::sm_pbRGBA.constBits(), first);
    EXPECT_EQ(IExposure::RenderPicture(light.data(), w, h, w, h).constBits(), first);

    const QImage held = IExposure::RenderPicture(dark.data(), w, h, w, h);
    const QRgb darkPixel = held.pixel(5, 5);
    const QImage next = IExposure::RenderPicture(light.data(), w, h, w, h);
    EXPECT_NE(next.constBits(), held.constBits());
    EXPECT_EQ(held.pixel(5, 5), darkPixel);
    EXPECT_NE(next.pixel(5, 5), darkPixel);

    const QImage half = IExposure::RenderPicture(light.data(), w, h, w / 2, h / 2);
    EXPECT_EQ(half.size(), QSize(w / 2, h / 2));
    EXPECT_EQ(half.pixel(3, 3), next.pixel(5, 5));
}

} // namespace

TEST_F(ExposureTest, ReExposureKeepsItsValueWhenTheKernelFails)
{
    CExposure e;
    Fill(e, 6, 4, 3, 2);
    for (int i = 0; i < 6 * 4 * 3; ++i)
        e.m_pBuffer[i] = static_cast<unsigned short>(1000 + 500 * i);
    for (int i = 0; i < 3 * 2 * 3; ++i)
        e.m_pBufferPrev[i] = static_cast<unsigned short>(2000 + 900 * i);
    const auto full = Copy(e.m_pBuffer, 6 * 4 * 3), prev = Copy(e.m_pBufferPrev, 3 * 2 * 3);

    // Every allocation the re-exposure makes fails in turn: the value and
    // both pictures stay as they were, so that they still belong together.
    for (int successes : {0, 1, 2}) {
        MP_SetAllocationFailureAfter(successes);
        e.ReExpose(0.8f);
        MP_SetAllocationFailureAfter(-1);
        EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f) << successes;
        EXPECT_EQ(Copy(e.m_pBuffer, full.size()), full) << successes;
        EXPECT_EQ(Copy(e.m_pBufferPrev, prev.size()), prev) << successes;
    }
    // Without failures both are brighter and the value is the new one.
    e.ReExpose(0.8f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.8f);
    EXPECT_GT(e.m_pBuffer[3], full[3]);
    EXPECT_GT(e.m_pBufferPrev[3], prev[3]);
}
