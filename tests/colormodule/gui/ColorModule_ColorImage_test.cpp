/*
 * Checks the colour wheel: how hue and saturation map to points, where the edges of the selection
 * stop, what the mouse does and what the picture shows. The wheel keeps no selection of its own
 * but works on the layer its owner hands out, so the tests set that layer directly and read the
 * results from it. Changes by mouse go out as SigUpdate with a set of flag bits, and the fixture
 * feeds them straight back into Update.
 */
#include "ColorModule_ColorImage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using ColorModule::CColorImage;
using ColorModule::SLayerData;

namespace {

// Stands in for the layer panel: one layer, enabled, real-time update off.
class Owner : public ColorModule::IColorImageOwner
{
public:
    // Handed out by reference, since the wheel edits the layer in place and the tests read the
    // same object.
    SLayerData& ColorImageLayerData() override { return layer; }
    bool ColorImagePanelEnabled() const override { return true; }
    bool ColorImageRealtimeUpdate() const override { return false; }
    SLayerData layer;
};

class ColorWheelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_owner.layer.SetActive(true);
        m_wheel = std::make_unique<CColorImage>(nullptr, &m_owner);
        // Fixed at 412 so that the numbers below come out whole: centre 206, radius 200, which
        // leaves 6 pixels at each side.
        m_wheel->setFixedSize(412, 412);
        // The dialog's relay: every request comes back as Update.
        QObject::connect(m_wheel.get(), &CColorImage::SigUpdate, m_wheel.get(), &CColorImage::Update);
    }
    SLayerData& layer() { return m_owner.layer; }
    // Builds a line of the given length and angle from the origin, moves it to the wheel's centre
    // and takes its end. Rounding to whole pixels shifts the point by up to half a pixel on each
    // axis, so hue and saturation read back from it are not exact.
    QPoint at(float hue, float sat) const
    {
        return QLineF::fromPolar(m_wheel->SatToRadius(sat), CColorImage::HueToAngle(hue))
            .translated(m_wheel->ColorCircleCenter())
            .p2()
            .toPoint();
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mouseMove(m_wheel.get(), from);
        QTest::mousePress(m_wheel.get(), Qt::LeftButton, Qt::NoModifier, from);
        // Eight moves let the wheel see positions in between, as in a real drag. Each is worked
        // out from the start point, so rounding does not add up and the last one lies exactly on
        // the target.
        const int steps = 8;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(m_wheel.get(), from + (to - from) * i / steps);
        QTest::mouseRelease(m_wheel.get(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // Declared before the wheel and so destroyed after it, because the wheel holds a pointer to
    // it.
    Owner m_owner;
    std::unique_ptr<CColorImage> m_wheel;
};

TEST_F(ColorWheelTest, Geometry)
{
    EXPECT_EQ(m_wheel->ColorCircleCenter(), QPointF(206, 206));
    EXPECT_EQ(m_wheel->ColorCircleRadius(), 200.0f);
    EXPECT_EQ(m_wheel->Resolution(), QSize(412, 412));
    struct Sat
    {
        float sat, radius;
    };
    // Saturation 0.1 to 1 maps linearly to a radius of 50 to 200: 0.55 is halfway, so 50 + 0.5 *
    // 150 = 125. Values outside are held to the limits.
    for (const Sat& c : {Sat{0.1f, 50}, Sat{1.0f, 200}, Sat{0.0f, 50}, Sat{0.55f, 125}, Sat{1.5f, 200}}) {
        EXPECT_NEAR(m_wheel->SatToRadius(c.sat), c.radius, 1e-4) << c.sat;
        // 0.0 and 1.5 were held on the way to a radius, so the way back cannot return them.
        if (c.sat >= 0.1f && c.sat <= 1.0f) {
            EXPECT_NEAR(m_wheel->RadiusToSat(c.radius), c.sat, 1e-5) << c.radius;
        }
    }
    EXPECT_NEAR(m_wheel->RadiusToSat(10), 0.1f, 1e-6);
    struct Hue
    {
        float hue, angle;
    };
    // Hue runs clockwise from the top, the angle counter-clockwise from the right: angle = 90 -
    // 360 * hue, plus 360 if negative. Hue 0.5 gives -90, hence 270.
    for (const Hue& c : {Hue{0, 90}, Hue{0.25f, 0}, Hue{0.5f, 270}, Hue{0.75f, 180}}) {
        EXPECT_NEAR(CColorImage::HueToAngle(c.hue), c.angle, 1e-4) << c.hue;
        EXPECT_NEAR(CColorImage::AngleToHue(c.angle), c.hue, 1e-5) << c.angle;
    }
    // Hue 0 up, 0.25 right, 0.5 down.
    EXPECT_EQ(at(0, 1), QPoint(206, 6));
    EXPECT_EQ(at(0.25f, 1), QPoint(406, 206));
    EXPECT_EQ(at(0.5f, 1), QPoint(206, 406));
    // The reset selection (0.95..0.05, 0.8..1) is centred on red at 0.9.
    EXPECT_NEAR(m_wheel->HueMedium(), 0.0f, 1e-5);
    EXPECT_NEAR(m_wheel->SatMedium(), 0.9f, 1e-5);
}

// The hue span stays within 0.05 and 0.5 and the saturation span at 0.2 or more. The edge being
// moved gives way while the opposite one stays where it is.
TEST_F(ColorWheelTest, HueAndSaturationLimits)
{
    struct Case
    {
        const char* what;
        bool max;
        float other, value, expected;
    };
    // Spans of 0.6 and 0.8 are both too wide but end differently. At 0.6 the edge went too far and
    // stops at 0.2 + 0.5 = 0.7; at 0.8 it counts as pulled back past the other edge and stops at
    // 0.2 + 0.05 = 0.25. In the last case 0.02 - 0.05 wraps to 0.97.
    const Case cases[] = {
        {"max, span 0.6 -> 0.5", true, 0.2f, 0.8f, 0.7f},
        {"max, span 0.8 -> crossed, 0.05", true, 0.2f, 0.0f, 0.25f},
        {"max, span 0.03 -> 0.05", true, 0.2f, 0.23f, 0.25f},
        {"max, span 0.3 kept", true, 0.2f, 0.5f, 0.5f},
        {"max across hue 0", true, 0.9f, 0.1f, 0.1f},
        {"min, span 0.6 -> 0.5", false, 0.8f, 0.2f, 0.3f},
        {"min, span 0.03 -> 0.05", false, 0.02f, 0.99f, 0.97f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer().Reset();
        if (c.max) {
            layer().SetSrcHueMin(c.other);
            EXPECT_TRUE(m_wheel->UpdateHueMax(c.value));
            EXPECT_NEAR(layer().m_fSrcHueMax, c.expected, 1e-5);
        } else {
            layer().SetSrcHueMax(c.other);
            EXPECT_TRUE(m_wheel->UpdateHueMin(c.value));
            EXPECT_NEAR(layer().m_fSrcHueMin, c.expected, 1e-5);
        }
    }
    layer().Reset();
    // The return value says whether the edge changed, so setting the present value gives false.
    EXPECT_FALSE(m_wheel->UpdateHueMax(layer().m_fSrcHueMax));

    layer().SetSrcSatMin(0.3f);
    layer().SetSrcSatMax(0.6f);
    // With the maximum at 0.6 the minimum cannot pass 0.4. Further down, a minimum of 0.1 holds
    // the maximum at 0.3 when 0.15 is asked for.
    EXPECT_TRUE(m_wheel->UpdateSatMin(0.55f));
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.4f, 1e-6);
    EXPECT_TRUE(m_wheel->UpdateSatMin(0.0f));
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.1f, 1e-6);
    EXPECT_TRUE(m_wheel->UpdateSatMax(0.15f));
    EXPECT_NEAR(layer().m_fSrcSatMax, 0.3f, 1e-6);
    EXPECT_NEAR(layer().m_fSrcSat, 0.2f, 1e-6); // centres follow
    EXPECT_FALSE(m_wheel->UpdateSatMax(0.3f));
}

TEST_F(ColorWheelTest, MovingTheSelectionKeepsItsSpans)
{
    layer().SetSrcHueMin(0.2f);
    layer().SetSrcHueMax(0.4f);
    layer().SetSrcSatMin(0.3f);
    layer().SetSrcSatMax(0.7f);
    // A hue span of 0.2 around 0.02 runs from -0.08, wrapped to 0.92, to 0.12. The saturation span
    // of 0.4 does not fit around 0.95, so the centre stops at 0.8 and the selection is shifted
    // instead of cut.
    m_wheel->UpdateColorSelection(0.02f, 0.95f);
    EXPECT_NEAR(layer().m_fSrcHueMin, 0.92f, 1e-5);
    EXPECT_NEAR(layer().m_fSrcHueMax, 0.12f, 1e-5);
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.6f, 1e-5); // stopped at 1 - span / 2
    EXPECT_NEAR(layer().m_fSrcSatMax, 1.0f, 1e-5);
    m_wheel->UpdateColorSelection(0.5f, 0.0f);
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.1f, 1e-5); // span / 2 + 0.1
    EXPECT_NEAR(layer().m_fSrcSatMax, 0.5f, 1e-5);
    EXPECT_NEAR(layer().SrcHueSpan(), 0.2f, 1e-5);
}

TEST_F(ColorWheelTest, HitTests)
{
    // Reset layer: hue 0.95..0.05 (up), saturation 0.8..1.
    EXPECT_TRUE(m_wheel->IsHittingSatMin(at(0, 0.8f), CColorImage::fHIT_DIST));
    EXPECT_FALSE(m_wheel->IsHittingSatMin(at(0.5f, 0.8f), CColorImage::fHIT_DIST)); // outside the sector
    // The hue edges can be gripped at saturation 0.5 too, well below the selection's lower edge at
    // 0.8.
    EXPECT_TRUE(m_wheel->IsHittingHueMin(at(0.95f, 0.5f), CColorImage::fHIT_DIST));
    EXPECT_TRUE(m_wheel->IsHittingHueMax(at(0.05f, 0.5f), CColorImage::fHIT_DIST));
    // On both a hue edge and a saturation edge the hue edge wins.
    EXPECT_FALSE(m_wheel->IsHittingSatMin(at(0.95f, 0.8f), CColorImage::fHIT_DIST));
    EXPECT_TRUE(m_wheel->IsHittingColorSelection(at(0, 0.9f)));
    EXPECT_FALSE(m_wheel->IsHittingColorSelection(at(0.1f, 0.9f)));
    EXPECT_FALSE(m_wheel->IsHittingColorSelection(at(0, 0.5f)));
}

TEST_F(ColorWheelTest, DragsStopAtTheSmallestSpans)
{
    m_wheel->show();
    layer().SetSrcHueMin(0.9f);
    layer().SetSrcHueMax(0.1f);
    layer().SetSrcSatMin(0.3f);
    layer().SetSrcSatMax(0.9f);
    layer().UpdateSrcColor();
    QSignalSpy spy(m_wheel.get(), &CColorImage::SigUpdate);

    // The saturation minimum pulled out past the maximum.
    drag(at(0, 0.3f), at(0, 1.0f));
    // The maximum of 0.9 less the smallest saturation span of 0.2.
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.7f, 1e-5);
    // Real-time update off: only the wheel follows, the release recalculates.
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toUInt(), 0x73u);
    EXPECT_TRUE(spy.contains(QList<QVariant>{QVariant(0x10u)}));

    // The hue maximum pulled round past the minimum.
    drag(at(0.1f, 0.8f), at(0.93f, 0.8f));
    // The target 0.93 is only 0.03 past the minimum at 0.9, so the maximum stops at 0.9 + 0.05.
    // The minimum must not be pushed along.
    EXPECT_NEAR(layer().m_fSrcHueMax, 0.95f, 1e-4);
    EXPECT_NEAR(layer().m_fSrcHueMin, 0.9f, 1e-6);
    EXPECT_EQ(m_wheel->ActiveElement(), CColorImage::eNONE);

    // A double click on the saturation minimum resets it.
    QTest::mouseMove(m_wheel.get(), at(0.92f, 0.7f));
    // Hue 0.92 lies between the hue edges 0.9 and 0.95, and 0.7 is where the first drag left the
    // minimum, so the click lands on that edge.
    QTest::mouseDClick(m_wheel.get(), Qt::LeftButton, Qt::NoModifier, at(0.92f, 0.7f));
    EXPECT_NEAR(layer().m_fSrcSatMin, 0.1f, 1e-6);
}

// Both points have saturation 0.95, inside the default range, so only their hue decides: red is
// selected, green at 0.33 is not.
TEST_F(ColorWheelTest, PictureDimsColoursOutsideTheSelection)
{
    m_wheel->Update(0x10);
    const QImage& img = m_wheel->Image();
    ASSERT_FALSE(img.isNull());
    const QColor inside = img.pixelColor(at(0, 0.95f));
    const QColor outside = img.pixelColor(at(0.33f, 0.95f));
    EXPECT_GT(inside.red(), 230);
    EXPECT_LT(outside.green(), 140); // half brightness
    EXPECT_GT(outside.green(), 100);
}

// Wheels share one picture buffer. The 900 pixel wheel needs more room than the 412 one, and
// growing the buffer gives up the memory that the first wheel's QImage was pointing at.
TEST_F(ColorWheelTest, AGrowingSharedBufferLeavesNoWheelOnFreedMemory)
{
    m_wheel->Update(0x10);
    ASSERT_FALSE(m_wheel->Image().isNull());
    Owner otherOwner;
    CColorImage bigger(nullptr, &otherOwner);
    bigger.setFixedSize(900, 900);
    bigger.Update(0x10);
    ASSERT_FALSE(bigger.Image().isNull());
    // The first wheel's picture was re-pointed or dropped, never left behind.
    EXPECT_TRUE(m_wheel->Image().isNull() || m_wheel->Image().constBits() == bigger.Image().constBits());
    // Drawing again must work with the buffer that the bigger wheel has enlarged.
    m_wheel->Update(0x10);
    ASSERT_FALSE(m_wheel->Image().isNull());
    EXPECT_GT(m_wheel->Image().pixelColor(at(0, 0.95f)).red(), 230);
}

} // namespace
