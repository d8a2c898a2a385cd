// The colour tones panel of the post-processing dock: built hidden in every
// mode, its ready-made tonings, reset, the saturation groove and the colours
// the chain tones with.
#include "PPColorTonesPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "panel_dock_fixture.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Hands the dock's current state to the processing chain. The dock is not owned and must be set
// before the chain runs, as DockState() dereferences it unchecked.
class DockHost : public IPostProcessingHost
{
public:
    SPostProcessingDockState DockState() const override { return dock->DockState(); }
    HDRPostProcessingDockWidget* dock = nullptr;
};

class ColorTonesPanel : public PanelDockTest::DockFixture
{
protected:
    void SetUp() override
    {
        // The base class has to build the dock first, since the panel is fetched from it.
        DockFixture::SetUp();
        m_pPanel = m_pDock->ColorTonesPanel();
        m_pWindow->show();
    }
    void TearDown() override
    {
        // Runner and host are static and may still refer to locals of a finished test body, so
        // both are cleared before the base class takes the dock down.
        CPostProcessing::SetKernelRunner(nullptr);
        CPostProcessing::SetHost(nullptr);
        DockFixture::TearDown();
    }
    std::vector<HDRSlider*> sliders() const
    {
        // The order is opacity, saturation, hue; the tables of expected positions below rely on
        // it.
        return {m_pPanel->m_pColorTonesIntensitySlider, m_pPanel->m_pColorTonesSaturationSlider,
                m_pPanel->m_pColorTonesAngleSlider};
    }
    // The integer positions of opacity, saturation and hue.
    std::vector<int> positions() const
    {
        std::vector<int> v;
        for (HDRSlider* s : sliders())
            v.push_back(s->GetValueInt());
        return v;
    }
    bool slidersShown() const
    {
        // isHidden() reports a widget's own hidden state. isVisible() would not do here: it is
        // false for any child of a hidden panel, and this panel stays hidden.
        for (HDRSlider* s : sliders())
            if (s->isHidden())
                return false;
        return true;
    }

    PPColorTonesPanel* m_pPanel = nullptr;
};

const char* const kGrey = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

TEST_F(ColorTonesPanel, BuiltHiddenWithNoTuningChosenAndStaysHiddenInEveryMode)
{
    EXPECT_TRUE(m_pPanel->isHidden());
    EXPECT_EQ(m_pPanel->title(), QStringLiteral("Farbtonungen"));
    EXPECT_EQ(m_pPanel->GetColorTonesMode(), 0);
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(slidersShown());
    EXPECT_FALSE(m_pPanel->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(m_pPanel->m_pColorTonesAngleSlider->maximum(), 360);
    EXPECT_EQ(m_pPanel->m_pColorTonesSaturationSlider->maximum(), 100);
    for (HDRSlider* s : sliders())
        EXPECT_DOUBLE_EQ(s->Slider()->KeyPressInterval(), 400.0);
    EXPECT_TRUE(m_pPanel->m_pColorTonesSaturationSlider->Slider()->styleSheet().contains(QLatin1String(kGrey)));

    // click() works on an enabled button even while its panel is hidden, so the toning can be
    // chosen without showing anything.
    m_pPanel->m_apColorTonesButtons[0]->click();
    m_pDock->m_pExpertButton->click();
    EXPECT_TRUE(m_pPanel->isHidden());
    m_pDock->m_pFinalizeButton->click();
    EXPECT_TRUE(m_pPanel->isHidden());
    EXPECT_EQ(m_pPanel->GetColorTonesMode(), 1) << "a mode change keeps the panel's state";
}

// Each button sets its toning's values, shows the sliders, enables reset,
// makes the values the sliders' centres and recomputes once.
TEST_F(ColorTonesPanel, EachButtonSetsItsToning)
{
    // The positions are opacity and saturation in percent and the hue in degrees.
    const struct
    {
        int button;
        std::vector<int> positions;
    } cases[] = {
        {1, {50, 50, 24}}, {2, {75, 75, 222}}, {3, {50, 35, 90}}, {4, {50, 60, 180}},
        {5, {40, 60, 144}}, {6, {60, 25, 270}}, {7, {50, 40, 57}}, {8, {50, 35, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const int before = m_iRecomputes;
        // Tonings count from 1, as mode 0 means none, while the button array counts from 0.
        m_pPanel->m_apColorTonesButtons[c.button - 1]->click();
        // Three sliders move, yet the chain may be recomputed only once.
        EXPECT_EQ(m_iRecomputes, before + 1);
        EXPECT_EQ(m_pPanel->GetColorTonesMode(), c.button);
        EXPECT_EQ(positions(), c.positions);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(m_pPanel->m_apColorTonesButtons[i]->isChecked(), i == c.button - 1) << i;
        EXPECT_TRUE(slidersShown());
        EXPECT_TRUE(m_pPanel->m_pColorTonesResetButton->isEnabled());
        for (HDRSlider* s : sliders())
            EXPECT_EQ(s->GetCenterValueInt(), s->GetValueInt());
        const SPostProcessingDockState state = m_pDock->DockState();
        EXPECT_EQ(state.iColorTonesMode, c.button);
        // The dock's state holds fractions: toning 2 gives 75 / 100 = 0.75 for opacity and
        // saturation, and its hue is divided by the full circle, 222 / 360 = 0.617.
        EXPECT_FLOAT_EQ(state.fColorTonesIntensity, static_cast<float>(c.positions[0]) / 100.0f);
        EXPECT_FLOAT_EQ(state.fColorTonesSaturation, static_cast<float>(c.positions[1]) / 100.0f);
        EXPECT_FLOAT_EQ(state.fColorTonesAngle, static_cast<float>(c.positions[2]) / 360.0f);
    }
}

TEST_F(ColorTonesPanel, TheActiveButtonAgainDiscardsSliderChangesAndResetClearsAll)
{
    QPushButton* third = m_pPanel->m_apColorTonesButtons[2];
    third->click();
    // Moves saturation and hue away from the toning's 35 and 90, so that the second click has
    // something to discard.
    m_pPanel->m_pColorTonesSaturationSlider->SetValueInt(80);
    m_pPanel->m_pColorTonesAngleSlider->SetValueInt(300);
    third->click();
    // The second click must not switch the button off, as it would with an ordinary checkable
    // button.
    EXPECT_TRUE(third->isChecked());
    EXPECT_EQ(positions(), (std::vector<int>{50, 35, 90}));

    const int before = m_iRecomputes;
    m_pPanel->m_pColorTonesResetButton->click();
    EXPECT_EQ(m_iRecomputes, before + 1);
    EXPECT_EQ(m_pPanel->GetColorTonesMode(), 0);
    EXPECT_EQ(positions(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(slidersShown());
    EXPECT_FALSE(m_pPanel->m_pColorTonesResetButton->isEnabled());
    for (HDRSlider* s : sliders())
        EXPECT_EQ(s->GetCenterValueInt(), 0);
}

// The saturation groove runs from the unsaturated to the saturated tone
// colour; a moved hue slider recomputes and draws it anew.
TEST_F(ColorTonesPanel, SaturationGrooveFollowsTheHue)
{
    m_pPanel->m_apColorTonesButtons[2]->click(); // hue 90: tone colour (0.55, 1, 0.1)
    EXPECT_EQ(m_pPanel->SaturationGradient(), QStringLiteral("stop:0.0 #939491, stop:1.0 #79de15"));
    EXPECT_TRUE(m_pPanel->m_pColorTonesSaturationSlider->Slider()->styleSheet().contains(
        QStringLiteral("stop:0.0 #939491, stop:1.0 #79de15")));

    const int before = m_iRecomputes;
    m_pPanel->m_pColorTonesAngleSlider->SetValueInt(0);
    // The recompute count spans both the new position and the emitted update, which together must
    // cause exactly one recompute.
    m_pPanel->m_pColorTonesAngleSlider->EmitValueUpdated();
    EXPECT_EQ(m_iRecomputes, before + 1);
    // Moving a slider alters the values but keeps the chosen toning.
    EXPECT_EQ(m_pPanel->GetColorTonesMode(), 3);
    float c[6];
    m_pDock->GetColorTonesColors(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    // The first three values are the tone colour and the last three its complement: at hue 0 a red
    // of (1, 0.1, 0.1) faces a cyan of (0.1, 1, 1).
    const float expected[6] = {1.0f, 0.1f, 0.1f, 0.1f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(c[i], expected[i], 1e-5f) << i;
    const QString red = m_pPanel->SaturationGradient();
    EXPECT_NE(red, QStringLiteral("stop:0.0 #939491, stop:1.0 #79de15"));
    EXPECT_TRUE(m_pPanel->m_pColorTonesSaturationSlider->Slider()->styleSheet().contains(red));
}

// The chain tones in the dock's colours: toning 5 puts the saturated
// complement into the shadows and the saturated tone colour into the
// highlights.
TEST_F(ColorTonesPanel, TheChainTonesInTheDocksColours)
{
    m_pPanel->m_apColorTonesButtons[4]->click(); // hue 144
    DockHost host;
    host.dock = m_pDock;
    CPostProcessing::SetHost(&host);
    std::vector<std::shared_ptr<MP_Params>> calls;
    // Takes the place of the kernel and records what the chain asks for. The parameters are copied
    // because the pointer belongs to the caller and need not stay valid after the call.
    CPostProcessing::SetKernelRunner([&calls](const char* name, unsigned, unsigned, float*, float*, unsigned,
                                              unsigned, MP_Params* params, int, float, float, bool, bool) {
        EXPECT_STREQ(name, "MP_calcPixelSepia");
        calls.push_back(std::make_shared<MP_Params>(*params));
        return 0;
    });
    // 8 by 6 pixels with three samples each, 144 in all, every one at the same value.
    std::vector<unsigned short> picture(8 * 6 * 3, 20000);
    m_Chain.ProcessColorTones(8, 6, false, picture.data(), {8, 6}, m_pPanel->GetColorTonesMode(),
                              m_pPanel->GetColorTonesIntensity(), m_pPanel->GetColorTonesSaturation());
    // An ASSERT, because the lines below index both recorded calls.
    ASSERT_EQ(calls.size(), 2u);
    float c[6];
    m_pDock->GetColorTonesColors(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    float tone[3];
    float complement[3];
    // 0.6 is the saturation of toning 5, 60 out of 100. The expected colours come from the dock's
    // own function, so this test checks which colour goes to which call, not the saturation
    // formula itself.
    HDRPostProcessingDockWidget::SaturateColorTones(c[0], c[1], c[2], 0.6f, &tone[0], &tone[1], &tone[2]);
    HDRPostProcessingDockWidget::SaturateColorTones(c[3], c[4], c[5], 0.6f, &complement[0], &complement[1],
                                                    &complement[2]);
    for (int i = 0; i < 3; ++i) {
        // The first call carries the complement and the second the tone colour, both in elements 2
        // to 4 of the second parameter row.
        EXPECT_FLOAT_EQ(calls[0]->p[1][2 + i], complement[i]) << i;
        EXPECT_FLOAT_EQ(calls[1]->p[1][2 + i], tone[i]) << i;
    }
    EXPECT_FLOAT_EQ(calls[0]->p[0][1], 0.4f);  // opacity 40: the shadows' curve starts at 0.4
    EXPECT_FLOAT_EQ(calls[1]->p[0][11], 0.4f); // and the highlights' ends there
}

} // namespace
