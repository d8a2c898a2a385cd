// The grain panel of the post-processing dock: its controls, the seeds of
// the random buttons, what the chain gets from it and its project keys.
#include "PPGrainPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Drives the grain panel through a real post-processing dock and checks its widget states, its
// seeds, its project keys and the parameters that reach the grain kernels. The fixture builds the
// dock in a window that is not shown, attaches a chain to it and counts the dock's recompute
// signals. Run() lets that chain read the dock through a host and puts a recording function in
// place of the kernels, so the tests look at parameter records, not pixels. Chain host, kernel
// runner and options service are set globally, so they have to be cleared around the fixture's
// life.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

// The chain reads the dock's panels as the main window's host does.
class DockHost : public IPostProcessingHost
{
public:
    // Without a dock the chain gets a default-built state instead of a null access.
    SPostProcessingDockState DockState() const override { return dock ? dock->DockState() : SPostProcessingDockState{}; }
    HDRPostProcessingDockWidget* dock = nullptr;
};

struct SGrainCall
{
    std::string name;
    // A copy made during the kernel call, so the tests can read it after the chain has finished
    // with its own record.
    std::shared_ptr<MP_Params> params;
};

class GrainPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt needs the application object before the first widget is built.
        TestSupport::ensureApplication();
        // The static initialiser runs in the first SetUp() only, so the engine is started once per
        // process although the fixture is rebuilt for each test.
        static const bool started = [] {
            MP_UI_Init("", 2);
            return true;
        }();
        (void)started;
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<QMainWindow>();
        // The window is the dock's parent and deletes it; the fixture's dock and panel pointers
        // own nothing.
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        // Connected after the chain is set, so the count covers only what a test does itself.
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
        m_pGrain = m_pDock->GrainPanel();
    }
    void TearDown() override
    {
        // Runner and host belong to the class, not to m_Chain, and would otherwise stay set for
        // the next test.
        CPostProcessing::SetKernelRunner(nullptr);
        CPostProcessing::SetHost(nullptr);
        // Deletes the dock while the chain and the options object, both fixture members, still
        // exist. The options pointer is cleared afterwards, before m_Options goes away.
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
    }
    // One full run (or a preview run) of an empty chain; the kernels the
    // chain called, with their records.
    std::vector<SGrainCall> Run(bool thumbnail = false)
    {
        std::vector<SGrainCall> calls;
        DockHost host;
        host.dock = m_pDock;
        CPostProcessing::SetHost(&host);
        // Stands in for the kernels: it notes name and parameters, leaves both float buffers as
        // they are and returns 0. The order of the calls is the order in which the chain ran its
        // steps.
        CPostProcessing::SetKernelRunner([&calls](const char* name, unsigned, unsigned, float*, float*, unsigned,
                                                  unsigned, MP_Params* params, int, float, float, bool, bool) {
            calls.push_back({name, std::make_shared<MP_Params>(*params)});
            return 0;
        });
        // 32 x 24 pixels with three values each, 2304 in all. The uniform value does not matter,
        // because no test reads the result.
        std::vector<unsigned short> picture(32 * 24 * 3, 20000);
        EXPECT_TRUE(CPostProcessing::InitBuffer(picture.data(), {32, 24}, {0, 0}, false));
        m_Chain.Process(32, 24, thumbnail);
        // The host is a local object, so the chain must let go of it before it is destroyed.
        CPostProcessing::SetHost(nullptr);
        return calls;
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    PPGrainPanel* m_pGrain = nullptr;
    // Counts from the end of SetUp(); most checks compare it with a value noted just before the
    // step under test.
    int m_iRecomputes = 0;
};

TEST(GrainPanelGroove, ISOGrooveHasTwentyFlatGreyBands)
{
    // Each band is 0.05 wide and has two stops of one colour, set 0.001 inside its borders, except
    // that the first starts at 0. Band 2 runs from 0.051 to 0.099 and band 20 from 0.951 to 0.999.
    // The 0.002 between neighbours makes the edge look hard, and 20 bands with two stops give the
    // 40 counted below.
    const QString g = PPGrainPanel::ISOGrooveGradient();
    EXPECT_TRUE(g.startsWith("stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, "
                             "stop:0.101 #848484"))
        << g.toStdString();
    EXPECT_TRUE(g.endsWith("stop:0.951 #575757, stop:0.999 #575757")) << g.toStdString();
    EXPECT_EQ(g.count("stop:"), 40);
}

// The built defaults and how the switches show, hide and enable the rest.
TEST_F(GrainPanel, SwitchesShowTheirControlsAndResetButtonsFollowTheDefaults)
{
    PPGrainPanel& g = *m_pGrain;
    EXPECT_EQ(g.m_pGrainAnalogISOSlider->GetValueInt(), 100);
    EXPECT_EQ(g.m_pGrainAnalogSizeSlider->GetValueInt(), 10);
    EXPECT_EQ(g.m_pGrainFraktalISOSlider->GetValueInt(), 200);
    EXPECT_EQ(g.m_pGrainFraktalIterationSlider->GetValueInt(), 50);
    EXPECT_EQ(g.m_pGrainAnalogButton->text(), QStringLiteral("  Natürliches Filmkorn"));
    EXPECT_FALSE(g.isHidden()) << "the finish mode shows the grain";
    for (QPushButton* b : {g.m_pGrainAnalogResetButton, g.m_pGrainAnalogRandomButton, g.m_pGrainFraktalResetButton,
                           g.m_pGrainFraktalRandomButton})
        EXPECT_FALSE(b->isEnabled());
    // The window is not shown, so isVisible() would be false for every control. isHidden() reports
    // the control's own state.
    EXPECT_TRUE(g.m_pGrainAnalogISOSlider->isHidden());
    EXPECT_TRUE(g.m_apGrainAnalogMaskButtons[3]->isHidden());
    EXPECT_TRUE(g.m_pGrainFraktalIterationSlider->isHidden());

    g.m_pGrainAnalogButton->click();
    EXPECT_EQ(m_iRecomputes, 1);
    EXPECT_TRUE(g.m_pGrainAnalogRandomButton->isEnabled());
    // Being switched on already counts as a change from the defaults, even with all settings
    // untouched.
    EXPECT_TRUE(g.m_pGrainAnalogResetButton->isEnabled());
    // The list type is spelled out because sliders and buttons are different pointer types, from
    // which no common one can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{g.m_pGrainAnalogISOSlider, g.m_pGrainAnalogSizeSlider,
                                                      g.m_apGrainAnalogFormButtons[5], g.m_apGrainAnalogMaskButtons[2]})
        EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(g.m_pGrainFraktalISOSlider->isHidden()) << "the kinds are independent";

    // Off again: hidden, but the reset stays while a setting is not the default.
    g.m_apGrainAnalogFormButtons[2]->click();
    g.m_pGrainAnalogButton->click();
    EXPECT_TRUE(g.m_pGrainAnalogSizeSlider->isHidden());
    EXPECT_FALSE(g.m_pGrainAnalogRandomButton->isEnabled());
    EXPECT_TRUE(g.m_pGrainAnalogResetButton->isEnabled());
    // Noted after switching off, which may itself recompute, so that only the reset is measured.
    const int recomputes = m_iRecomputes;
    g.m_pGrainAnalogResetButton->click();
    EXPECT_EQ(m_iRecomputes, recomputes) << "a reset of grain that is off computes nothing";
    EXPECT_TRUE(g.m_apGrainAnalogFormButtons[0]->isChecked());
    EXPECT_FALSE(g.m_apGrainAnalogFormButtons[2]->isChecked());
    EXPECT_FALSE(g.m_pGrainAnalogResetButton->isEnabled());

    // A moved slider alone enables the reset; a reset of grain that is on
    // switches it off and computes.
    g.m_pGrainFraktalISOSlider->SetValueF(0.5f);
    // The report is sent by hand after the value is set, as the panel's buttons are checked
    // straight afterwards.
    g.m_pGrainFraktalISOSlider->EmitValueUpdated();
    EXPECT_TRUE(g.m_pGrainFraktalResetButton->isEnabled());
    // Random depends on the switch alone, while reset also looks at the settings.
    EXPECT_FALSE(g.m_pGrainFraktalRandomButton->isEnabled());
    g.m_pGrainFraktalButton->click();
    const int before = m_iRecomputes;
    g.m_pGrainFraktalResetButton->click();
    // The reset changes both the switch and the slider, yet must ask for one recompute, not one
    // per change.
    EXPECT_EQ(m_iRecomputes, before + 1);
    EXPECT_FALSE(g.m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(g.m_pGrainFraktalISOSlider->GetValueInt(), 200);
    EXPECT_FALSE(g.m_pGrainFraktalResetButton->isEnabled());
}

// Form and effect area act as radio groups; the selected button stays
// selected when clicked again and computes nothing.
TEST_F(GrainPanel, FormAndEffectAreaButtonsActAsRadioGroups)
{
    PPGrainPanel& g = *m_pGrain;
    g.m_pGrainAnalogButton->click();
    // Switching the grain on recomputes too, so counting starts after it.
    const int start = m_iRecomputes;
    struct Click
    {
        QPushButton* button;
        // The state expected after the click; recomputes is the running total since start, not the
        // number for this click.
        int form, mask, recomputes;
    };
    // Each repeated click keeps the total: form 3 clicked twice gives 1 and 1, then area 2 gives 2
    // and 2. The last two rows go back to button 0 in each group and show that a click in one
    // group leaves the other alone.
    const Click clicks[] = {
        {g.m_apGrainAnalogFormButtons[3], 3, 0, 1}, {g.m_apGrainAnalogFormButtons[3], 3, 0, 1},
        {g.m_apGrainAnalogMaskButtons[2], 3, 2, 2}, {g.m_apGrainAnalogMaskButtons[2], 3, 2, 2},
        {g.m_apGrainAnalogFormButtons[0], 0, 2, 3}, {g.m_apGrainAnalogMaskButtons[0], 0, 0, 4},
    };
    for (const Click& c : clicks) {
        c.button->click();
        // All six are compared, so a second checked button fails as well as a missing one.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.m_apGrainAnalogFormButtons[i]->isChecked(), i == c.form);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g.m_apGrainAnalogMaskButtons[i]->isChecked(), i == c.mask);
        EXPECT_EQ(m_iRecomputes - start, c.recomputes);
    }
}

// The seeds follow from the defaults alone: two docks (two program starts)
// give the same two seeds whatever the engine's generator did before.
TEST_F(GrainPanel, TwoRandomClicksGiveTheSameSeedsEveryStart)
{
    // Switches both kinds on first, since the random buttons are disabled while their kind is off.
    // Returns three values: two successive natural-grain seeds, then one fractal seed.
    const auto clickTwice = [](PPGrainPanel& g) {
        g.m_pGrainAnalogButton->click();
        g.m_pGrainFraktalButton->click();
        std::vector<float> seeds;
        for (int i = 0; i < 2; ++i) {
            g.m_pGrainAnalogRandomButton->click();
            seeds.push_back(g.m_pGrainAnalogRandomValue);
        }
        g.m_pGrainFraktalRandomButton->click();
        seeds.push_back(g.m_pGrainFraktalRandomValue);
        return seeds;
    };
    // The engine's generator is seeded differently before each dock, so seeds drawn from it would
    // make the two lists differ.
    MP_UI_SetRandomSeed(12345);
    const std::vector<float> first = clickTwice(*m_pGrain);
    MP_UI_SetRandomSeed(987654);
    QMainWindow window;
    auto* dock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), &window);
    const std::vector<float> second = clickTwice(*dock->GrainPanel());
    // Compared exactly: the same steps from the same start must give identical floats.
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], 0.5f);
    EXPECT_NE(first[0], first[1]);
    // Holds only while both kinds have the same starting value and the same rule for the next
    // seed; each list entry here is a first click.
    EXPECT_EQ(first[2], first[0]) << "the fractal seed starts from the same default";
    for (float s : first) {
        EXPECT_GE(s, 0.0f);
        EXPECT_LE(s, 1.0f);
    }
    // The second dock is deleted with the local window when the test ends, so the global pointer
    // is put on the fixture's dock before that.
    g_pHDRPostProcessingDockWidget = m_pDock;
}

// What the chain's grain steps get: texture by form, the effect area's
// curve, both kinds in order, none in preview runs.
TEST_F(GrainPanel, ChainRunsGrainWithThePanelsValues)
{
    PPGrainPanel& g = *m_pGrain;
    // With both kinds off the chain calls no kernel at all, so every call recorded later comes
    // from grain.
    EXPECT_TRUE(Run().empty());
    g.m_pGrainAnalogButton->click();
    struct Area
    {
        int button;
        float y[6];
    };
    // Heights of the curve at x = 0, 0.2, ... 1. Button 1 rises, 2 is its mirror image, 3 is high
    // at both ends and 0 is flat. Button 0 comes last because it is the initial choice; at the
    // start its click would change nothing.
    const Area areas[] = {
        {1, {0, 0.05f, 0.15f, 0.4f, 0.85f, 1}},
        {2, {1, 0.85f, 0.4f, 0.15f, 0.05f, 0}},
        {3, {1, 0.7f, 0.1f, 0.1f, 0.7f, 1}},
        {0, {1, 1, 1, 1, 1, 1}},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.button);
        g.m_apGrainAnalogMaskButtons[a.button]->click();
        const std::vector<SGrainCall> calls = Run();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, "MP_calcPixelAnalogGrain");
        // p[4] holds six points as x, y pairs. For button 1 and k = 2, p[4][4] is 0.4 and p[4][5]
        // is 0.15.
        for (int k = 0; k < 6; ++k) {
            EXPECT_FLOAT_EQ(calls[0].params->p[4][2 * k], 0.2f * k);
            EXPECT_FLOAT_EQ(calls[0].params->p[4][2 * k + 1], a.y[k]);
        }
    }
    for (int form = 0; form < 6; ++form) {
        g.m_apGrainAnalogFormButtons[form]->click();
        const std::vector<SGrainCall> calls = Run();
        ASSERT_EQ(calls.size(), 1u);
        // The form enters p[0][0] as 3 * form / 17. Form 5 gives 15/17, which the expression turns
        // back into 915; neighbouring forms are 3 apart, far more than the tolerance.
        EXPECT_NEAR(calls[0].params->p[0][0] * 17.0f + 900.0f, 900.0f + 3 * form, 1e-3f);
    }
    g.m_pGrainAnalogRandomButton->click();
    g.m_pGrainFraktalButton->click();
    // No report is sent here, so the run has to pick up the slider's present value.
    g.m_pGrainFraktalIterationSlider->SetValueF(0.8f);
    const std::vector<SGrainCall> calls = Run();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "MP_calcPixelAnalogGrain");
    EXPECT_FLOAT_EQ(calls[0].params->p[1][0], g.m_pGrainAnalogISOSlider->GetValueF());
    // The size slider still stands at its default 10, passed on as 10/100.
    EXPECT_FLOAT_EQ(calls[0].params->p[2][0], 0.1f);
    EXPECT_FLOAT_EQ(calls[0].params->p[3][0], g.m_pGrainAnalogRandomValue);
    EXPECT_EQ(calls[1].name, "MP_calcPixelFractalGrain");
    // The ISO value is passed as a fraction of 6400, here 0.03125.
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], 200.0f / 6400.0f);
    // The fractal random button was not clicked, so this is the starting seed.
    EXPECT_FLOAT_EQ(calls[1].params->p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(calls[1].params->p[2][0], 0.8f);
    // Both kinds are still on, so only the preview flag can keep the kernels from being called.
    EXPECT_TRUE(Run(true).empty()) << "preset previews get no grain";
}

// Every key of the panel goes into a project and comes back; Python reads them.
TEST_F(GrainPanel, SettingsTravelWithTheProject)
{
    PPGrainPanel& g = *m_pGrain;
    g.m_pGrainAnalogButton->click();
    g.m_pGrainAnalogRandomButton->click();
    g.m_apGrainAnalogFormButtons[4]->click();
    g.m_apGrainAnalogMaskButtons[3]->click();
    g.m_pGrainAnalogISOSlider->SetValueF(0.25f);
    g.m_pGrainAnalogSizeSlider->SetValueF(0.7f);
    g.m_pGrainFraktalButton->click();
    g.m_pGrainFraktalIterationSlider->SetValueF(0.9f);
    const float seed = g.m_pGrainAnalogRandomValue;
    QTemporaryDir dir;
    const QString path = dir.path() + "/p.ini";
    {
        // The inner scope matters: QSettings writes its changes to the file at the latest when it
        // is destroyed, and Python reads that file next.
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(path)["PostProcessingDock"].toObject();
    EXPECT_EQ(ini["m_pGrainAnalogButton"].toString(), "true");
    // The key names count from 1, the arrays from 0: form 4 is stored under button 5, and area 3
    // under button 4.
    EXPECT_EQ(ini["m_pGrainAnalogFormButton5"].toString(), "true");
    EXPECT_EQ(ini["m_pGrainAnalogMaskButton4"].toString(), "true");
    EXPECT_EQ(ini["m_pGrainAnalogRandomButton"].toString(), "false");
    // Stays at 1/64, that is 100/6400, although the ISO slider was set to 0.25 above.
    EXPECT_NEAR(ini["m_pGrainAnalogCenterISOSlider"].toString().toFloat(), 1.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(ini["m_pGrainAnalogSizeSlider"].toString().toFloat(), 0.7f, 1e-3f);
    EXPECT_NEAR(ini["m_pGrainFraktalIterationSlider"].toString().toFloat(), 0.9f, 1e-3f);
    EXPECT_EQ(ini["m_pGrainFraktalButton"].toString(), "true");

    // Back to the defaults, so that the values checked after loading must come from the file.
    g.GrainAnalogReset();
    g.GrainFraktalReset();
    g.GrainAreaUpdate();
    const int recomputes = m_iRecomputes;
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    // Loading sets switches, sliders and seed without asking for a recompute.
    EXPECT_EQ(m_iRecomputes, recomputes);
    EXPECT_TRUE(g.m_pGrainAnalogButton->isChecked());
    EXPECT_TRUE(g.m_apGrainAnalogFormButtons[4]->isChecked());
    EXPECT_FALSE(g.m_apGrainAnalogFormButtons[0]->isChecked());
    EXPECT_TRUE(g.m_apGrainAnalogMaskButtons[3]->isChecked());
    // The seed passes through text in the file and must keep nearly full float precision, or the
    // reopened project would get a different seed.
    EXPECT_FLOAT_EQ(g.m_pGrainAnalogRandomValue, seed);
    // 0.25 * 6400, the fraction set before saving.
    EXPECT_EQ(g.m_pGrainAnalogISOSlider->GetValueInt(), 1600);
    EXPECT_EQ(g.m_pGrainAnalogSizeSlider->GetValueInt(), 70);
    EXPECT_EQ(g.m_pGrainFraktalIterationSlider->GetValueInt(), 90);
    EXPECT_FALSE(g.m_pGrainAnalogSizeSlider->isHidden()) << "the area follows the loaded switches";
    EXPECT_TRUE(g.m_pGrainFraktalRandomButton->isEnabled());
}

} // namespace
