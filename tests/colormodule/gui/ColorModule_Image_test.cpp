/*
 * Exercises the CImage view against an owner that serves one 200 x 100 picture as source, result
 * and mask alike. The fixture shows the view at 100 x 100 and updates it once, so the pictures are
 * in place before a test body starts. The tests then either call the zoom and coordinate methods
 * directly or send mouse events. They read the outcome from the view's getters, from signal spies
 * and from the layer counts that the owner records in CalcResult.
 */
#include "ColorModule_Image.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <vector>

using ColorModule::CImage;
using ColorModule::SLayerData;

namespace {

// A stand-in dialog: a 200 x 100 result whose left half is red (pickable)
// and right half grey (too grey to pick a hue from); layer 0 picks its
// source colour.
class Owner : public ColorModule::IImageViewOwner
{
public:
    Owner() : pixels(200 * 100 * 3)
    {
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                // Rows lie one after another with three values per pixel, so pixel (20, 50) starts
                // at (50 * 200 + 20) * 3 = 30060.
                unsigned short* p = &pixels[(y * 200 + x) * 3];
                if (x < 100) {
                    p[0] = 60000;
                    p[1] = p[2] = 5000;
                } else {
                    p[0] = p[1] = p[2] = 30000;
                }
            }
    }
    Helper::SImageMetric GetSourceImage() const override { return metric(); }
    Helper::SImageMetric GetDestImage() const override { return metric(); }
    Helper::SImageMetric GetMaskImage() const override { return metric(); }
    // Keeps the count of each request, so a test can check how many layers the view asked to have
    // calculated.
    bool CalcResult(int count) override
    {
        calcs.push_back(count);
        return true;
    }
    bool CalcMask(int) override { return true; }
    int PickingSrcColorLayer() const override { return pickingSrc; }
    int PickingDstColorLayer() const override { return -1; }
    int OpenLayer() const override { return 0; }
    bool IsLayerIdxValid(int index) const override { return index == 0; }
    SLayerData GetLayerData(int) const override { return SLayerData(); }
    bool IsShowingModfiedMask() const override { return false; }
    QColor GetPickMaskColor() const override { return QColor(0, 0, 0); }
    QColor GetModifiedMaskColor() const override { return QColor(255, 255, 255); }
    bool SaveGrey16BufferToImage(int, int, unsigned short*) override { return false; }

    // Points into the owner's own buffer; the const_cast gives the metric the non-const pointer it
    // is built from. The vector keeps its size after the constructor, so the pointer stays valid
    // as long as the owner lives.
    Helper::SImageMetric metric() const
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(pixels.data()), Helper::CSize(200, 100));
    }
    std::vector<unsigned short> pixels;
    std::vector<int> calcs;
    // Tests set this to -1 to say that no layer is picking.
    int pickingSrc = 0;
};

class ImageViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The size is fixed before the first update because the expected rectangles and zoom
        // limits follow from 100 x 100.
        m_view.setFixedSize(100, 100);
        m_view.show();
        m_view.Update(0x01 | 0x02 | 0x40);
    }
    // Declared before the view, which receives its address: the owner is built first and destroyed
    // last.
    Owner m_owner;
    CImage m_view{nullptr, &m_owner};
};

TEST_F(ImageViewTest, ZoomLimitsAndCoordinates)
{
    // Twice as wide as the view: fitted by width.
    EXPECT_EQ(m_view.PaintingRect(), QRectF(0, 25, 100, 50));
    // At zoom 1 the picture is halved (200 to 100), so zoom 2 shows one picture pixel per view
    // pixel, and the limit of 20 shows each one 10 view pixels wide.
    EXPECT_FLOAT_EQ(m_view.GetZoomFactorMax(), 20.0f);
    EXPECT_FLOAT_EQ(m_view.SizeToZoomFactor(1), 2.0f);
    EXPECT_EQ(m_view.ZoomAreaRel(), QRectF(0, 0, 1, 1));
    // The painted rectangle starts at y = 25, so (50, 50) becomes 50 / 100 and (50 - 25) / 50.
    EXPECT_EQ(m_view.GetImagePosRel(QPointF(50, 50)), QPointF(0.5, 0.5));
    EXPECT_EQ(m_view.GetImagePos(QPointF(0.5, 0.5)), QPoint(100, 50));
    // Positions outside the picture are clamped to the edge pixels: 1.5 * 200 = 300 becomes 199,
    // and the negative y becomes 0.
    EXPECT_EQ(m_view.GetImagePos(QPointF(1.5, -0.2)), QPoint(199, 0));
    EXPECT_TRUE(m_view.IsHittingImage(QPointF(10, 30)));
    EXPECT_FALSE(m_view.IsHittingImage(QPointF(10, 10)));

    // Forty wheel notches are more than either limit needs, so this checks that the zoom stops
    // there.
    for (int i = 0; i < 40; ++i)
        m_view.OnWheel(120);
    EXPECT_FLOAT_EQ(m_view.Zoom(), 20.0f);
    EXPECT_NEAR(m_view.GetZoomStrengthRel(), 1.0f, 1e-5);
    for (int i = 0; i < 40; ++i)
        m_view.OnWheel(-120);
    EXPECT_FLOAT_EQ(m_view.Zoom(), 1.0f);
    EXPECT_EQ(m_view.ZoomCenterRel(), QPointF(0.5, 0.5));

    // Panning keeps the picture over the view.
    m_view.SetZoomParamRel(QPointF(0, 0), 4.0f);
    // At zoom 4 the picture measures 400 x 200 and the view covers 0.25 x 0.5 of it. The centre
    // must stay half of that from each edge, so (0, 0) is moved to (0.125, 0.25).
    EXPECT_EQ(m_view.ZoomCenterRel(), QPointF(0.125, 0.25));
    EXPECT_EQ(m_view.PaintingRect().topLeft(), QPointF(0, 0));
    EXPECT_EQ(m_view.ZoomAreaRel(), QRectF(0, 0, 0.25, 0.5));

    m_view.SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
    // A double click at zoom 1 jumps to one-to-one around the clicked point. Half the width is
    // visible then, so a centre of 25 / 100 = 0.25 is just allowed without clamping. The next
    // double click goes back to 1.
    m_view.OnDoubleClick(QPointF(25, 50));
    EXPECT_FLOAT_EQ(m_view.Zoom(), 2.0f);
    EXPECT_TRUE(m_view.Is1To1Zoom());
    EXPECT_NEAR(m_view.ZoomCenterRel().x(), 0.25, 1e-6);
    m_view.OnDoubleClick(QPointF(50, 50));
    EXPECT_FLOAT_EQ(m_view.Zoom(), 1.0f);

    m_view.SetZoomStrengthRel(0.5f);
    // The strength runs logarithmically from zoom 1 to 20, so one half gives the square root,
    // about 4.47.
    EXPECT_NEAR(m_view.Zoom(), std::sqrt(20.0f), 1e-3);
}

TEST_F(ImageViewTest, AClickPicksAndTheEndOfADragDoesNot)
{
    ASSERT_FALSE(m_owner.calcs.empty());
    EXPECT_EQ(m_owner.calcs.back(), 0); // the picking layer receives the layers before it
    ASSERT_FALSE(m_view.MaskImage().isNull());
    QSignalSpy picks(&m_view, &CImage::SigSetSrcColor);

    // View x is doubled in the picture: 20 lands on column 40 in the red half, 80 on column 160 in
    // the grey half.
    const QPoint red(20, 50), grey(80, 50);
    QTest::mouseMove(&m_view, red);
    QTest::mouseClick(&m_view, Qt::LeftButton, Qt::NoModifier, red);
    ASSERT_EQ(picks.size(), 1);
    const QColor picked = picks.at(0).at(0).value<QColor>();
    // 60000 of 65535 is about 233 in 8 bits and 5000 about 19; the bounds leave room for the
    // conversion.
    EXPECT_GT(picked.red(), 200);
    EXPECT_LT(picked.green(), 40);
    EXPECT_EQ(picks.at(0).at(1).toPointF(), QPointF(0.2, 0.5));

    // Six pixels of movement make this a drag. The release at x = 26 is still on red, so it is the
    // movement and not the colour that prevents the pick.
    QTest::mousePress(&m_view, Qt::LeftButton, Qt::NoModifier, red);
    QTest::mouseMove(&m_view, red + QPoint(6, 0));
    QTest::mouseRelease(&m_view, Qt::LeftButton, Qt::NoModifier, red + QPoint(6, 0));
    EXPECT_EQ(picks.size(), 1);

    QTest::mouseMove(&m_view, grey);
    QTest::mouseClick(&m_view, Qt::LeftButton, Qt::NoModifier, grey);
    EXPECT_EQ(picks.size(), 1);

    // Without a picking layer a click picks nothing.
    m_owner.pickingSrc = -1;
    QTest::mouseMove(&m_view, red);
    QTest::mouseClick(&m_view, Qt::LeftButton, Qt::NoModifier, red);
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(ImageViewTest, RightButtonShowsTheSourceWhileHeld)
{
    QSignalSpy updates(&m_view, &CImage::SigUpdate);
    QTest::mousePress(&m_view, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(m_view.IsShowingSource());
    QTest::mouseRelease(&m_view, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(m_view.IsShowingSource());
    // Counts just the emissions whose argument is 0x02: one for the press and one for the release.
    EXPECT_EQ(updates.count(QList<QVariant>{QVariant(0x02u)}), 2);
}

TEST_F(ImageViewTest, ColourWheelShownAtZoomOneAndTheZoomComesBack)
{
    m_view.SetZoomParamRel(QPointF(0.5, 0.5), 3.0f);
    m_view.ShowColorWheel(true);
    m_view.Update(0x80 | 0x02);
    EXPECT_FLOAT_EQ(m_view.Zoom(), 1.0f);
    // The wheel is drawn at the view's size and the result at its own, so the image size tells
    // which of the two is held.
    EXPECT_EQ(m_view.Image().size(), QSize(100, 100));
    m_view.Update(0x02); // a second refresh keeps the zoom to restore
    m_view.ShowColorWheel(false);
    m_view.Update(0x02);
    EXPECT_FLOAT_EQ(m_view.Zoom(), 3.0f);
    EXPECT_EQ(m_view.Image().size(), QSize(200, 100));
}

} // namespace
