// The large preview of the RAW adjust window: zoom limits and the double
// click, the picture's place in the view, display brightness, grid spacing,
// the horizon picker's value and the colour picker's pixel.
#include "rawmoduleimage.h"

#include "rawmodule.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

namespace
{
class RawModuleImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        m_pDialog = std::make_unique<CRawModule>(nullptr);
        m_pImage = m_pDialog->m_pImage;
        m_pImage->setParent(nullptr);
        // Contents 606 x 406: with the border of 3 the view is 600 x 400.
        m_pImage->setFixedSize(606, 406);
    }
    void TearDown() override
    {
        m_pImage->setParent(m_pDialog.get());
        m_pDialog.reset();
    }
    void Show(int w, int h, QColor colour = Qt::gray)
    {
        QPixmap p(w, h);
        p.fill(colour);
        m_pImage->setPixmap(p);
        m_pImage->CalcParam();
    }
    std::unique_ptr<CRawModule> m_pDialog;
    CRawModuleImage* m_pImage = nullptr;
};

TEST_F(RawModuleImageTest, ZoomStaysBetweenTheFittedViewAndTenScreenPixels)
{
    struct Case
    {
        QSize picture;
        float max;
        bool enabled;
    };
    const Case cases[] = {
        {{300, 200}, 5.0f, true},    // 10 px per picture pixel at 5x the fitted size
        {{1200, 800}, 20.0f, true},  // larger than the view
        {{60, 40}, 1.0f, false},     // a tenth of the view: no zoom at all
        {{80, 50}, 1.333333f, false}, // fitted at 7.5 px per pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.width());
        Show(c.picture.width(), c.picture.height());
        m_pImage->SetZoomFactor(1.0f);
        EXPECT_NEAR(m_pImage->GetZoomFactorMax(), c.max, 1e-4);
        EXPECT_EQ(m_pImage->IsZoomEnabled(), c.enabled);
        for (int i = 0; i < 100; ++i)
            m_pImage->OnZoomIn();
        EXPECT_NEAR(m_pImage->GetZoomFactor(), c.max, 1e-4);
        EXPECT_NEAR(m_pImage->GetZoomStrengthRel(), c.max > 1.0f ? 1.0f : 0.0f, 1e-4);
        for (int i = 0; i < 100; ++i)
            m_pImage->OnZoomOut();
        EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 1.0f);
    }
    // One wheel step is 1.1; the wheel does nothing while picking.
    Show(300, 200);
    QSignalSpy updates(m_pImage, &CRawModuleLabel::SigUpdate);
    m_pImage->OnWheel(120);
    EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 1.1f);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
    m_pImage->m_eMode = CRawModuleImage::eMODE_PICK_COLOR;
    m_pImage->OnWheel(120);
    EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 1.1f);
    m_pImage->m_eMode = CRawModuleImage::eMODE_NONE;
}

TEST_F(RawModuleImageTest, DoubleClickTogglesOnePicturePixelPerScreenPixel)
{
    Show(1200, 800);
    const QRectF fitted = m_pImage->GetImageRect();
    EXPECT_EQ(fitted.toRect(), QRect(3, 3, 600, 400));
    // A click left of the centre: that point comes to the middle, the
    // picture at twice the fitted size.
    QTest::mouseDClick(m_pImage, Qt::LeftButton, Qt::NoModifier, QPoint(153, 103));
    EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 2.0f);
    m_pImage->CalcParam();
    EXPECT_NEAR(m_pImage->GetZoomCenter().x(), 0.25, 1e-6);
    EXPECT_NEAR(m_pImage->GetZoomCenter().y(), 0.25, 1e-6);
    EXPECT_EQ(m_pImage->GetImageRect().toRect(), QRect(3, 3, 1200, 800));
    QTest::mouseDClick(m_pImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 1.0f);

    // A picture smaller than the view stays at its fitted size and centred.
    Show(100, 100);
    EXPECT_EQ(m_pImage->GetImageRect().toRect(), QRect(103, 3, 400, 400));
    QTest::mouseDClick(m_pImage, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FLOAT_EQ(m_pImage->GetZoomFactor(), 1.0f);
}

TEST_F(RawModuleImageTest, BrightnessAndGridFollowTheirScales)
{
    const std::pair<float, float> brightness[] = {{0.0f, 0.36f}, {0.5f, 1.0f}, {1.0f, 3.8416f}, {0.25f, 0.64f}};
    for (const auto& [rel, value] : brightness) {
        m_pImage->SetBrignessRel(rel);
        m_pImage->SetupBrightnessTable8();
        EXPECT_NEAR(m_pImage->GetBrightnessRel(), rel, 1e-5);
        // The table applies the display exponent 1 / brightness.
        EXPECT_EQ(m_pImage->BrightnessTable()[128],
                  static_cast<unsigned>(std::pow(128 / 255.0f, 1.0f / value) * 255.0f));
        EXPECT_EQ(m_pImage->BrightnessTable()[255], 255u);
    }
    EXPECT_EQ(CRawModuleImage::CalcGridSpacing(600, 0.0f), 12);
    EXPECT_EQ(CRawModuleImage::CalcGridSpacing(600, 1.0f), 120);
    EXPECT_EQ(CRawModuleImage::CalcGridSpacing(60, 0.0f), 3);
}

TEST_F(RawModuleImageTest, AHorizonLineCorrectsTheRotationByItsDeviation)
{
    struct Case
    {
        QLineF line;
        int expected;
        int quadrant;
    };
    const Case cases[] = {
        {QLineF(100, 100, 300, 100), 0, 0},
        // 2.862 degrees up to the right: turned back by 172 arc minutes.
        {QLineF(100, 100, 300, 90), 172, 0},
        {QLineF(100, 100, 300, 110), -172, 0},
        // Near vertical: measured against 90 degrees.
        {QLineF(100, 300, 110, 100), -172, 1},
        // Drawn right to left: against 180 degrees.
        {QLineF(300, 100, 100, 110), 172, 2},
    };
    for (const Case& c : cases) {
        m_pImage->SetRotateLine(c.line);
        EXPECT_EQ(m_pImage->CalcRotate(), c.expected) << c.line.angle();
        EXPECT_EQ(m_pImage->GetRotateQuadrant(), c.quadrant) << c.line.angle();
    }
    // Without the slider's range nothing but 0 is in range.
    EXPECT_TRUE(m_pImage->IsRotateInRange(0));
    EXPECT_FALSE(m_pImage->IsRotateInRange(1));
}

TEST_F(RawModuleImageTest, TheColourPickerReadsOnePixelAndClampsToTheEdge)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixelColor(39, 19, QColor(10, 200, 30));
    picture.setPixelColor(20, 10, QColor(250, 5, 120));
    m_pImage->setPixmap(QPixmap::fromImage(picture));
    QColor colour;
    ASSERT_TRUE(m_pImage->PickColor(colour, QPointF(0.999, 0.999)));
    EXPECT_EQ(colour, QColor(10, 200, 30));
    ASSERT_TRUE(m_pImage->PickColor(colour, QPointF(1.5, 2.0)));
    EXPECT_EQ(colour, QColor(10, 200, 30));
    ASSERT_TRUE(m_pImage->PickColor(colour, QPointF(0.5, 0.5)));
    EXPECT_EQ(colour, QColor(250, 5, 120));
    m_pImage->setPixmap(QPixmap());
    EXPECT_FALSE(m_pImage->PickColor(colour, QPointF(0.5, 0.5)));
    EXPECT_EQ(colour, QColor(0, 0, 0, 255));
}

} // namespace
