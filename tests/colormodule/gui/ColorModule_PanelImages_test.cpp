/*
 * Tests the two small pictures of the panel, the navigator and the histogram, with an owner whose
 * picture can be switched to invalid. Each widget gets a fixed size first, because the image sizes
 * and position mappings follow from it, and is then updated and read back. The navigator tests
 * also follow a mouse press to the zoom centre it signals.
 */
#include "ColorModule_PanelImages.h"
#include "Helper_Exceptions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <vector>

using ColorModule::CHistogrammImage;
using ColorModule::CRadarImage;

namespace {

// A stand-in dialog with a 2:1 source picture and a result of the same size.
class Pictures : public ColorModule::IDialogPictures
{
public:
    Pictures() : pixels(200 * 100 * 3)
    {
        // The values climb by 97 and wrap at 16 bits: index 675 gives 65475 and index 676 gives
        // 36.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<unsigned short>((i * 97) & 0xFFFF);
    }
    Helper::SImageMetric GetSourceImage() const override
    {
        // An invalid picture has a null pointer but keeps its size, so the widgets have to look at
        // the pointer.
        return Helper::SImageMetric(valid ? const_cast<unsigned short*>(pixels.data()) : nullptr,
                                    Helper::CSize(200, 100));
    }
    Helper::SImageMetric GetDestImage() const override { return GetSourceImage(); }
    std::vector<unsigned short> pixels;
    bool valid = true;
};

TEST(ColorModuleNavigator, FitsTheSourceAndMapsPositions)
{
    Pictures pictures;
    CRadarImage radar(nullptr, &pictures);
    radar.setFixedSize(454, 340);
    radar.Update(0x08);
    EXPECT_EQ(radar.Image().size(), QSize(454, 227));
    // A margin of 3 leaves a width of 448, and 2:1 makes the height 224; centring in 340 puts the
    // top at (340 - 224) / 2 = 58.
    EXPECT_EQ(radar.PaintingRect(), QRectF(3, 58, 448, 224));
    EXPECT_EQ(radar.GetImagePosRel(QPointF(3 + 224, 58 + 112)), QPointF(0.5, 0.5));
    // Beside the picture the centre leaves [0, 1]; the view clamps it.
    EXPECT_LT(radar.GetImagePosRel(QPointF(100, 10)).y(), 0.0);
    // The far corner is the last pixel inside the area: 3 + 448 - 1 = 450 and 58 + 224 - 1 = 281.
    EXPECT_EQ(radar.MapToImageArea(QRectF(0, 0, 1, 1)), QRectF(QPointF(3, 58), QPointF(450, 281)));

    QSignalSpy centre(&radar, &CRadarImage::SigSetZoomCenter);
    radar.show();
    // A quarter of the painted size from its corner: 112 / 448 and 56 / 224 are both 0.25.
    QTest::mousePress(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(3 + 112, 58 + 56));
    ASSERT_EQ(centre.size(), 1);
    EXPECT_EQ(centre.at(0).at(0).toPointF(), QPointF(0.25, 0.25));
    QTest::mouseRelease(&radar, Qt::LeftButton, Qt::NoModifier, QPoint(3 + 112, 58 + 56));

    // 0.001 of 448 is less than half a pixel, too small to show as a frame.
    radar.OnSetZoomArea(QRectF(0.5, 0.5, 0.001, 0.001));
    EXPECT_EQ(radar.ZoomAreaRel(), QRectF(0.5, 0.5, 0.001, 0.001));
    radar.repaint(); // a tiny area is drawn as a cross, without trouble

    // An invalid picture leaves the old one.
    pictures.valid = false;
    radar.Update(0x08);
    EXPECT_EQ(radar.Image().size(), QSize(454, 227));
    radar.CleanUp();
    EXPECT_TRUE(radar.Image().isNull());
}

TEST(ColorModuleHistogram, DrawnAtTheWidgetSize)
{
    Pictures pictures;
    CHistogrammImage histogram(nullptr, &pictures);
    histogram.setFixedSize(454, 227);
    EXPECT_TRUE(histogram.UpdateImage());
    EXPECT_EQ(histogram.Image().size(), QSize(454, 227));
    histogram.setFixedSize(300, 100);
    // The new size is 3:1 while the picture is 2:1, so the histogram follows the widget and not
    // the picture.
    histogram.Update(0x20);
    EXPECT_EQ(histogram.Image().size(), QSize(300, 100));
    pictures.valid = false;
    EXPECT_FALSE(histogram.UpdateImage());
    histogram.setFixedSize(0, 0);
    // The picture is valid again, so the exception comes from the empty widget size; an invalid
    // picture gives false instead.
    pictures.valid = true;
    EXPECT_THROW(histogram.UpdateImage(), Helper::CExceptionInvalidParameter);
}

} // namespace
