// The hidden "Grauwandlung" of the post-processing dock: its filter buttons,
// sliders and reset rule, through the dock and a presets dock whose tile
// chains receive the values.
#include "PPGreyConversionPanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>

#include <memory>

#include "MP_calc.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "panel_dock_fixture.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"

namespace {

// Checks that the grey conversion panel's hue and intensity stay in step with its reset button,
// the dock's current chain, the chains of the preset tiles and the project file. The base fixture
// supplies the dock, the presets dock and the event list; this class adds the current chain and
// the panel. A test changes values by button, slider or project load, then compares the widgets
// with the fractions the chains hold: hue over 360 and intensity over 300. The event list shows
// whether a change asked for a recompute or restarted the previews.
class GreyConversionTest : public PanelDockTest::DockWithPresetsFixture
{
protected:
    void SetUp() override
    {
        // Has to come first, because the panel is fetched from the dock that the base fixture sets
        // up.
        DockWithPresetsFixture::SetUp();
        g = m_pDock->GreyConversionPanel();
    }
    CPostProcessing* CurrentChain() override { return &m_Chain; }

    CPostProcessing m_Chain;
    PPGreyConversionPanel* g = nullptr;
};

TEST_F(GreyConversionTest, StartsNeutralAndHiddenInBothModes)
{
    EXPECT_TRUE(g->isHidden());
    EXPECT_EQ(g->title(), "Grauwandlung");
    EXPECT_EQ(g->maximumWidth(), 285);
    // Hue 180 with intensity 0 is the neutral pair, to which the reset and an incomplete project
    // also return.
    EXPECT_EQ(g->m_pGreyScaleColorSlider->GetValueInt(), 180);
    EXPECT_EQ(g->m_pGreyScaleIntensitySlider->GetValueInt(), 0);
    EXPECT_EQ(g->m_pGreyScaleColorSlider->Name(), "Farbton");
    EXPECT_EQ(g->m_pGreyScaleIntensitySlider->maximum(), 300);
    EXPECT_EQ(g->m_pGreyScaleColorSlider->Slider()->KeyPressInterval(), 400.0);
    EXPECT_EQ(g->m_pGreyScaleIntensitySlider->Slider()->KeyPressInterval(), 400.0);
    EXPECT_FALSE(g->m_pFarbfilterResetButton->isEnabled());
    EXPECT_FALSE(g->m_pFarbfilterResetButton->isCheckable());
    for (QPushButton* b : g->m_apFarbfilterButtons)
        EXPECT_EQ(b->size(), QSize(18, 18));
    // The dock's new chain takes the panel's values.
    EXPECT_FLOAT_EQ(m_Chain.GetGreyScaleColor(), 0.5f);
    EXPECT_FLOAT_EQ(m_Chain.GetGreyScaleSaturation(), 0.0f);
    // Going through both modes matters, as a mode switch shows and hides other panels of the dock.
    for (QPushButton* mode : {m_pDock->m_pExpertButton, m_pDock->m_pFinalizeButton}) {
        mode->click();
        EXPECT_TRUE(g->isHidden());
    }
    // Starts at 0, so the 0.5 expected in all eight places proves that the call wrote each of
    // them.
    float values[8] = {};
    g->GetFarbSpektrumColorValues(&values[0], &values[1], &values[2], &values[3], &values[4], &values[5], &values[6],
                                  &values[7]);
    for (float v : values)
        EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(g->GetGreyColorspaceModeFromButton(), 1);
}

// Each filter button sets hue and intensity without the sliders' own
// reports, then hands them on once: one recompute, one preview restart.
TEST_F(GreyConversionTest, FilterButtonsSetHueAndIntensity)
{
    // Each row differs from the state the previous one left, so every click is a real change. Red
    // is set again after white because white is already neutral and would leave the reset nothing
    // to do.
    const struct
    {
        const char* filter;
        int button;
        int hue;
        int intensity;
        bool resetEnabled;
    } cases[] = {
        {"red", 2, 0, 100, true},       {"orange", 3, 30, 100, true}, {"yellow", 4, 60, 100, true},
        {"green", 5, 120, 100, true},   {"cyan", 6, 180, 100, true},  {"blue", 7, 240, 100, true},
        {"violet", 8, 300, 100, true},  {"white", 1, 180, 0, false},  {"red again", 2, 0, 100, true},
        {"reset", 0, 180, 0, false},
    };
    int colourReports = 0;
    // Counts reports from either slider. It must still be 0 at the end, or a button click would
    // announce its two values separately.
    QObject::connect(g->m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, [&] { ++colourReports; });
    QObject::connect(g->m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, [&] { ++colourReports; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // Drops the events of the previous row, since the list is compared as a whole below.
        m_Events.clear();
        g->m_apFarbfilterButtons[c.button]->click();
        EXPECT_EQ(g->m_pGreyScaleColorSlider->GetValueInt(), c.hue);
        EXPECT_EQ(g->m_pGreyScaleIntensitySlider->GetValueInt(), c.intensity);
        EXPECT_EQ(g->m_pFarbfilterResetButton->isEnabled(), c.resetEnabled);
        // Fixes number and order: one recompute, then one preview restart, although two values
        // changed.
        EXPECT_EQ(m_Events, QStringList({"recompute", "previews"}));
        // Orange, for example, is 30/360 for the hue and 100/300 for the intensity, so a filter
        // button uses a third of the intensity range.
        EXPECT_FLOAT_EQ(m_Chain.GetGreyScaleColor(), c.hue / 360.0f);
        EXPECT_FLOAT_EQ(m_Chain.GetGreyScaleSaturation(), c.intensity / 300.0f);
        // The tile chains must hold the same fractions as the current chain, or the previews would
        // differ from the picture.
        EXPECT_FLOAT_EQ(TileChain().GetGreyScaleColor(), c.hue / 360.0f);
        EXPECT_FLOAT_EQ(TileChain().GetGreyScaleSaturation(), c.intensity / 300.0f);
    }
    EXPECT_EQ(colourReports, 0);
}

// The reset button follows the values: enabled at any hue but 180 or any
// intensity above 0, whether the user moved a slider or a button set it.
TEST_F(GreyConversionTest, ResetButtonFollowsTheSliders)
{
    // 181 and 1 are the smallest steps away from neutral. 0 and 360 count as changed even at
    // intensity 0, because the rule looks at the number alone. The neutral pair comes twice, each
    // time after an enabled state, so the button must also go off again.
    const struct
    {
        int hue;
        int intensity;
        bool enabled;
    } cases[] = {{181, 0, true}, {180, 0, false}, {180, 1, true}, {0, 0, true}, {360, 0, true}, {180, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << " " << c.intensity);
        m_Events.clear();
        g->m_pGreyScaleColorSlider->SetValueInt(c.hue);
        g->m_pGreyScaleColorSlider->EmitValueUpdated();
        g->m_pGreyScaleIntensitySlider->SetValueInt(c.intensity);
        g->m_pGreyScaleIntensitySlider->EmitValueUpdated();
        EXPECT_EQ(g->m_pFarbfilterResetButton->isEnabled(), c.enabled);
        // Only some event is required here, as both sliders report in every row, even when one
        // keeps its value.
        EXPECT_FALSE(m_Events.isEmpty());
        EXPECT_FLOAT_EQ(TileChain().GetGreyScaleColor(), c.hue / 360.0f);
    }
}

// A project keeps both values (Python reads them); opening it brings them
// back quietly and hands them to the tiles. With only one key, or none,
// the panel opens neutral.
TEST_F(GreyConversionTest, ValuesTravelWithTheProject)
{
    // Blue differs from neutral in both values, so losing either one would show.
    g->m_apFarbfilterButtons[7]->click(); // blue
    const QString path = home() + "/p.colorLumetra";
    {
        // The scope ends before the file is read, so the settings have been written out by then.
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, home());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(path)["PostProcessingDock"].toObject();
    EXPECT_NEAR(ini["GreyScaleColor"].toString().toDouble(), 240.0 / 360.0, 1e-6);
    EXPECT_NEAR(ini["GreyScaleSaturation"].toString().toDouble(), 100.0 / 300.0, 1e-6);

    // With one key removed, the other is ignored too: without the intensity, the hue becomes 180
    // and not the 240 still in the file.
    const struct
    {
        const char* name;
        const char* removed;
        int hue;
        int intensity;
        bool resetEnabled;
    } cases[] = {
        {"both keys", nullptr, 240, 100, true},
        {"no intensity", "PostProcessingDock/GreyScaleSaturation", 180, 0, false},
        {"no hue", "PostProcessingDock/GreyScaleColor", 180, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = home() + "/copy.colorLumetra";
        // QFile::copy() does not overwrite, so the copy from the previous row has to go first.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(path, copy));
        if (c.removed) {
            // Destroyed at the end of the block, which writes the removal to disk before the dock
            // loads the copy.
            QSettings settings(copy, QSettings::IniFormat);
            settings.remove(c.removed);
        }
        g->m_apFarbfilterButtons[3]->click(); // orange, so the load must change it
        // The orange click itself recomputes; without clearing, the last check of the row would
        // fail.
        m_Events.clear();
        {
            QSettings settings(copy, QSettings::IniFormat);
            m_pDock->LoadProject(settings, home());
        }
        EXPECT_EQ(g->m_pGreyScaleColorSlider->GetValueInt(), c.hue);
        EXPECT_EQ(g->m_pGreyScaleIntensitySlider->GetValueInt(), c.intensity);
        EXPECT_EQ(g->m_pFarbfilterResetButton->isEnabled(), c.resetEnabled);
        // Orange had also reached the tiles, so these values show that the load passed its own on
        // to them.
        EXPECT_FLOAT_EQ(TileChain().GetGreyScaleColor(), c.hue / 360.0f);
        EXPECT_FLOAT_EQ(TileChain().GetGreyScaleSaturation(), c.intensity / 300.0f);
        // Only a recompute is ruled out; other events may occur during the load.
        EXPECT_FALSE(m_Events.contains("recompute"));
    }
}

} // namespace
