/*
 * Checks the signals of the histogram dock and the drawing of the histogram itself. The dock tests
 * operate the real child widgets and count signals with QSignalSpy. The drawing test leaves the
 * dock out and calls IExposure::CreateHistogram directly, comparing each image with one that has
 * all curves switched off.
 */
#include "exposure.h"
#include "hdrhistogramdockwidget.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

struct HistogramDockTest : ::testing::Test
{
    void SetUp() override { TestSupport::ensureApplication(); }
};

// Each box raises the expected count by two, one for the click and one for the change made in
// code; setting the present state again adds nothing. Five boxes thus end at ten.
TEST_F(HistogramDockTest, ConstructionEmitsNothingAndEveryChangeEmitsOnce)
{
    HDRHistogramDockWidget dock(QStringLiteral("Histogram"), nullptr);
    QSignalSpy updates(&dock, &HDRHistogramDockWidget::updateHistogram);
    EXPECT_TRUE(dock.m_pLuminanceCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pRedCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pGreenCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pBlueCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    EXPECT_EQ(updates.count(), 0);

    int expected = 0;
    for (QCheckBox* box : {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox, dock.m_pBlueCheckBox,
                           dock.m_pCumulativeCheckBox}) {
        // Aims near the left edge, at the indicator. A check box reacts only around its indicator
        // and text, so the middle of a wide one could miss.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        EXPECT_EQ(updates.count(), ++expected) << box->text().toStdString();
        // A change made by the program reports as well, once.
        box->setChecked(!box->isChecked());
        EXPECT_EQ(updates.count(), ++expected) << box->text().toStdString();
        // Setting the same state again is no change.
        box->setChecked(box->isChecked());
        EXPECT_EQ(updates.count(), expected);
    }
}

// The click at (100, 80) lies inside the 270 x 160 label and asks for the large histogram once.
// close() both reports and hides the dock.
TEST_F(HistogramDockTest, LabelClickAsksForTheLargeHistogramAndCloseReports)
{
    HDRHistogramDockWidget dock(QStringLiteral("Histogram"), nullptr);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    QSignalSpy shows(&dock, &HDRHistogramDockWidget::showHistogram);
    QSignalSpy closes(&dock, &HDRHistogramDockWidget::closeClicked);
    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(shows.count(), 1);
    EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(270, 160));
    dock.close();
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(dock.isVisible());
}

// Runs of columns in the upper half that differ from the histogram with every
// curve off: one run per bar that reaches the top.
int countBars(const QImage& drawn, const QImage& empty)
{
    // A run is counted at its first differing column, when the column before it was equal. Columns
    // that differ at 5, 6 and 9 make two runs. Bars that touch would merge into one, so the
    // picture must keep them apart.
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < drawn.width(); ++x) {
        bool differs = false;
        for (int y = 0; y < drawn.height() / 2 && !differs; ++y)
            differs = drawn.pixel(x, y) != empty.pixel(x, y);
        if (differs && !inRun)
            ++runs;
        inRun = differs;
    }
    return runs;
}

TEST_F(HistogramDockTest, OneColourPictureDrawsOneBarPerCheckedChannel)
{
    // Red, green, blue and the luminance land in bins far apart at 270
    // columns, whichever luminance weights the engine holds.
    const int w = 400, h = 300;
    // Three interleaved values per pixel. All pixels have the same colour, so each channel puts
    // its whole count into a single bin and draws one high bar.
    std::vector<unsigned short> picture(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < picture.size(); i += 3) {
        picture[i] = 60000;
        picture[i + 1] = 40000;
        picture[i + 2] = 5000;
    }
    // The reference must have the same size as the drawn images, because countBars reads both at
    // the same coordinates.
    const QImage empty = IExposure::CreateHistogram(picture.data(), w, h, 270, 160, false, false, false, false, false);
    ASSERT_EQ(empty.size(), QSize(270, 160));
    struct Case
    {
        bool lum, red, green, blue;
        int bars;
    };
    // The luminance counts as a bar of its own: everything on gives 4, the three colours without
    // it give 3.
    const Case cases[] = {{true, true, true, true, 4},    {true, false, false, false, 1}, {false, true, false, false, 1},
                          {false, false, true, false, 1}, {false, false, false, true, 1}, {false, true, true, true, 3},
                          {true, false, true, false, 2}};
    for (const Case& c : cases) {
        const QImage drawn = IExposure::CreateHistogram(picture.data(), w, h, 270, 160, c.lum, c.red, c.green, c.blue,
                                                        false);
        // Stops here on a null image, which has no pixels to compare.
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(countBars(drawn, empty), c.bars) << c.lum << c.red << c.green << c.blue;
    }
    // The histogram is never larger than its picture; nothing to draw gives
    // a null image.
    EXPECT_EQ(IExposure::CreateHistogram(picture.data(), 100, 50, 270, 160, true, true, true, true, false).size(),
              QSize(100, 50));
    EXPECT_TRUE(IExposure::CreateHistogram(nullptr, w, h, 270, 160, true, true, true, true, false).isNull());
}

} // namespace
