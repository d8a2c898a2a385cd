#include "Helper_Image.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace {

const QRgb kBack = qRgb(0x10, 0x20, 0x30);
const QRgb kCell = qRgb(0xF0, 0xE0, 0xD0);

TEST(Checkerboard, CellEdgeFollowsTheLongerSideWithA16PixelMinimum)
{
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ASSERT_TRUE(Helper::DrawCheckerboard(image, 4, QColor(kBack), QColor(kCell)));
    // 100 / 4 = 25-pixel cells, the top-left one background (opaque: source mode).
    EXPECT_EQ(image.pixel(24, 24), kBack);
    EXPECT_EQ(image.pixel(25, 0), kCell);
    EXPECT_EQ(image.pixel(49, 24), kCell);
    EXPECT_EQ(image.pixel(50, 0), kBack);
    EXPECT_EQ(image.pixel(0, 25), kCell);
    EXPECT_EQ(image.pixel(99, 49), kBack);

    // 100 / 24 is below the minimum: 16-pixel cells, as many as start inside.
    ASSERT_TRUE(Helper::DrawCheckerboard(image, 24, QColor(kBack), QColor(kCell)));
    EXPECT_EQ(image.pixel(15, 15), kBack);
    EXPECT_EQ(image.pixel(16, 0), kCell);
    EXPECT_EQ(image.pixel(96, 0), kBack);
    EXPECT_EQ(image.pixel(99, 48), kCell);
}

TEST(Checkerboard, RefusesImpossibleInputAndLeavesTheImage)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage null;
    EXPECT_FALSE(Helper::DrawCheckerboard(null, 4, QColor(kBack), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 0, QColor(kBack), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 4, QColor(), QColor(kCell)));
    EXPECT_FALSE(Helper::DrawCheckerboard(image, 4, QColor(kBack), QColor()));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ConvertRGB888toRGB48, WidensEachChannelAndIgnoresAlpha)
{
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
    Helper::ConvertRGB888toRGB48(QSize(1, 1), nullptr, source);
}

} // namespace
