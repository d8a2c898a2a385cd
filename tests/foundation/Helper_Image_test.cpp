/*
 * Checks the drawing and colour helpers by reading single pixels back from small images:
 * checkerboard, colour circle, widening to 16 bits per channel, greyscale and colour
 * normalisation. The helpers draw into the caller's image, so the refusal tests look at the return
 * value and, for the two drawing helpers, at pixels that must have stayed as they were. Sample
 * points lie at cell borders or at known distances from the centre, where a wrong size or offset
 * would show.
 */
#include "Helper_Image.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace {

// The three channels differ in both colours, so a swapped channel would be noticed.
const QRgb kBack = qRgb(0x10, 0x20, 0x30);
const QRgb kCell = qRgb(0xF0, 0xE0, 0xD0);

TEST(Checkerboard, CellEdgeFollowsTheLongerSideWithA16PixelMinimum)
{
    // The sides differ on purpose: the shorter one would give 50 / 4 = 12 and end at the 16-pixel
    // minimum instead of 25.
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ASSERT_TRUE(Helper::DrawCheckerboard(image, 4, QColor(kBack), QColor(kCell)));
    // 100 / 4 = 25-pixel cells, the top-left one background (opaque: source mode).
    EXPECT_EQ(image.pixel(24, 24), kBack);
    EXPECT_EQ(image.pixel(25, 0), kCell);
    EXPECT_EQ(image.pixel(49, 24), kCell);
    EXPECT_EQ(image.pixel(50, 0), kBack);
    EXPECT_EQ(image.pixel(0, 25), kCell);
    // Column 3, row 1: the sum is even, so this is background.
    EXPECT_EQ(image.pixel(99, 49), kBack);

    // 100 / 24 is below the minimum: 16-pixel cells, as many as start inside.
    ASSERT_TRUE(Helper::DrawCheckerboard(image, 24, QColor(kBack), QColor(kCell)));
    EXPECT_EQ(image.pixel(15, 15), kBack);
    EXPECT_EQ(image.pixel(16, 0), kCell);
    // Column 6 starts at 96 and has just 4 pixels left, but it is still drawn. With row 3 below,
    // the sum is odd and the cell colour appears.
    EXPECT_EQ(image.pixel(96, 0), kBack);
    EXPECT_EQ(image.pixel(99, 48), kCell);
}

TEST(Checkerboard, RefusesImpossibleInputAndLeavesTheImage)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage null;
    // One input is wrong in each call: a null image, no cells, then an invalid colour in either
    // place.
    EXPECT_FALSE(Helper::DrawCheckerboard(null, 4, QColor(kBack), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 0, QColor(kBack), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 4, QColor(), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 4, QColor(kBack), QColor()));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ConvertRGB888toRGB48, WidensEachChannelAndIgnoresAlpha)
{
    // A channel byte is repeated in both halves of the result, so 0x80 becomes 0x8080 and 0xFF
    // becomes the full 0xFFFF. The second pixel has alpha 0 and still gives full white.
    const unsigned int source[2] = {0xFF800001u, 0x00FFFFFFu};
    unsigned short rgb[6] = {};
    Helper::ConvertRGB888toRGB48(QSize(2, 1), rgb, source);
    EXPECT_EQ(rgb[0], 0x8080);
    EXPECT_EQ(rgb[1], 0x0000);
    EXPECT_EQ(rgb[2], 0x0101);
    EXPECT_EQ(rgb[3], 0xFFFF);
    EXPECT_EQ(rgb[5], 0xFFFF);

    unsigned short untouched[3] = {1, 2, 3};
    Helper::ConvertRGB888toRGB48(QSize(1, 1), untouched, nullptr);
    EXPECT_EQ(untouched[0], 1);
    // A null target leaves nothing to compare; the call just has to return.
    Helper::ConvertRGB888toRGB48(QSize(1, 1), nullptr, source);
}

TEST(ColorCircle, RedAtTheTopAndSaturationAlongTheRing)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(Helper::DrawColorCircle(image, 10.0f, 0.0f, qMakePair(0.0f, 1.0f), 1.0f, true, false));
    // Outer radius 100 - 10 = 90 around the centre (100, 100).
    const QColor above = QColor::fromRgba(image.pixel(100, 55));
    EXPECT_EQ(above.alpha(), 255);
    EXPECT_NEAR(above.hsvHueF(), 0.0, 0.01);
    EXPECT_NEAR(above.hsvSaturationF(), 0.5, 0.02);
    EXPECT_NEAR(above.valueF(), 1.0, 0.01);
    // Clockwise on the screen: right of the centre is a quarter turn on (yellow-green).
    EXPECT_NEAR(QColor::fromRgba(image.pixel(170, 100)).hsvHueF(), 0.25, 0.01);
    // Outside the ring: cleared to transparent black.
    EXPECT_EQ(image.pixel(100, 5), qRgba(0, 0, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(ColorCircle, RefusesImpossibleGeometryWithoutTouchingTheImage)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Half of the side is 10: a margin of 10 leaves no radius, and an inner radius of 11 in the
    // next call is larger than the outer one.
    EXPECT_FALSE(Helper::DrawColorCircle(image, 10.0f, 0.0f, qMakePair(0.0f, 1.0f), 1.0f, true, true));
    EXPECT_FALSE(Helper::DrawColorCircle(image, 0.0f, 11.0f, qMakePair(0.0f, 1.0f), 1.0f, true, true));
    QImage null;
    EXPECT_FALSE(Helper::DrawColorCircle(null, 0.0f, 0.0f, qMakePair(0.0f, 1.0f), 1.0f, true, true));
    QImage grey(20, 20, QImage::Format_Grayscale8);
    grey.fill(7);
    EXPECT_FALSE(Helper::DrawColorCircle(grey, 0.0f, 0.0f, qMakePair(0.0f, 1.0f), 1.0f, true, true));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    // Inner radius equal to the outer one: only that ring, without dividing by zero.
    EXPECT_TRUE(Helper::DrawColorCircle(image, 0.0f, 10.0f, qMakePair(0.3f, 0.3f), 1.0f, false, true));
    // The centre lies inside the ring and keeps its white, while (10, 0) is exactly 10 pixels away
    // and takes the 0.3 that both ends of the saturation range share.
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_NEAR(QColor::fromRgba(image.pixel(10, 0)).hsvSaturationF(), 0.3, 0.01);
}

TEST(ConvertToGreyscale, WeightsChannelsAndKeepsAlpha)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 77));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    ASSERT_TRUE(Helper::ConvertToGreyscale(image));
    // The weights 11, 16 and 5 add up to 32, so the shift by 5 divides by their sum: 255 * 11 / 32
    // = 87.6 is cut to 87.
    EXPECT_EQ(image.pixel(0, 0), qRgba(87, 87, 87, 77));
    const int g = (11 * 10 + 16 * 20 + 5 * 30) >> 5;
    EXPECT_EQ(image.pixel(1, 0), qRgba(g, g, g, 255));
    QImage null;
    EXPECT_FALSE(Helper::ConvertToGreyscale(null));
    QImage indexed(4, 4, QImage::Format_Mono);
    EXPECT_FALSE(Helper::ConvertToGreyscale(indexed));
}

TEST(NormalizeColorMax, ScalesTheLargestChannelToOne)
{
    // Green is the largest at 0.4, so the colour channels are multiplied by 2.5 and alpha stays at
    // 0.5.
    const QColor c = Helper::MathNormalizeColorMax(QColor::fromRgbF(0.2f, 0.4f, 0.1f, 0.5f));
    EXPECT_NEAR(c.redF(), 0.5, 1e-3);
    EXPECT_NEAR(c.greenF(), 1.0, 1e-3);
    EXPECT_NEAR(c.blueF(), 0.25, 1e-3);
    EXPECT_NEAR(c.alphaF(), 0.5, 1e-3);
    // The largest channel of black is 0 and cannot be scaled to one, so black comes back as it is.
    EXPECT_EQ(Helper::MathNormalizeColorMax(QColor(Qt::black)), QColor(Qt::black));
    // Its largest channel is 0.5 and would be doubled in an RGB colour; a colour in HSV form is
    // returned unchanged.
    const QColor hsv = QColor::fromHsvF(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(Helper::MathNormalizeColorMax(hsv), hsv);
    EXPECT_EQ(Helper::MathNormalizeColorMax(hsv).spec(), QColor::Hsv);
}

} // namespace
