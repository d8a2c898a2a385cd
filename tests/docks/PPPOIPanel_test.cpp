// The point-of-interest panel of the post-processing dock: the engine record
// it writes, its reset rule, leaving the preview mode on activation, the
// save hooks and its project keys.
#include "PPPOIPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "gui_test_support.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Reports the security query as off. The service is registered through a global pointer to a
// fixture member, so TearDown clears that pointer before the member goes out of scope.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

// Flips its flag and counts the calls but recomputes nothing. The fixture's m_iRecomputes
// therefore counts only what the dock signals, and leaving the preview mode adds nothing to it.
struct PreviewWindow : IOptimizerMainWindow
{
    bool IsPreviewMode() const override { return previewMode; }
    void TogglePreviewModeButton() override
    {
        previewMode = !previewMode;
        ++toggles;
    }
    bool previewMode = true;
    int toggles = 0;
};

struct SRecord
{
    int active;
    float x, y, size;
};

// Reads the record back from the engine, so the checks see what arrived there and not merely what
// the widgets show.
SRecord engineRecord()
{
    SRecord r{};
    MP_UI_GetPOIData(&r.active, &r.x, &r.y, &r.size);
    return r;
}

class POIPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object has to exist before the first widget, and the two services are
        // registered before the dock is built.
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Options);
        PPOptimiserPanel::SetMainWindow(&m_Preview);
        m_pWindow = std::make_unique<QMainWindow>();
        // The window is the dock's parent and deletes it, so m_pDock and m_pPOI are plain pointers
        // that become invalid with m_pWindow.reset().
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
        m_pPOI = m_pDock->POIPanel();
    }
    void TearDown() override
    {
        // The hook, the two registered pointers and the engine record outlive the fixture. They
        // are put back here so that the next test starts with the point off and centred, and so
        // that no hook keeps a reference to a finished test's local variable.
        PPPOIPanel::s_AutoFullSizeOnActivate = nullptr;
        PPOptimiserPanel::SetMainWindow(nullptr);
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
        MP_UI_SetPOIData(0, 0.5f, 0.5f, 0.5f);
    }
    // Sets the position and emits the picker's signal by hand; the step table counts the pair as
    // one recomputation.
    void movePoint(float x, float y)
    {
        m_pPOI->m_pPOIPositionPicker->SetPos(x, y, 0);
        emit m_pPOI->m_pPOIPositionPicker->valueUpdated();
    }

    NoQuestions m_Options;
    PreviewWindow m_Preview;
    CPostProcessing m_Chain;
    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    PPPOIPanel* m_pPOI = nullptr;
    int m_iRecomputes = 0;
};

// Each step's engine record, reset button and recomputation; positions and
// sizes reach the engine clamped to 0..1.
TEST_F(POIPanel, ControlsWriteTheEngineRecord)
{
    PPPOIPanel& p = *m_pPOI;
    EXPECT_FALSE(p.m_pPOIButton->isChecked());
    EXPECT_TRUE(p.m_pPOIOnSaveRemoveButton->isChecked());
    EXPECT_FALSE(p.m_pPOIResetButton->isEnabled());
    EXPECT_TRUE(p.m_pPOIPositionPicker->isHidden());
    EXPECT_TRUE(p.m_pPOISizeSlider->isHidden());
    // The slider's default of 100 is what the step table expects as 90/190 in the engine.
    EXPECT_EQ(p.m_pPOISizeSlider->GetValueInt(), 100);
    EXPECT_TRUE(m_pDock->DockState().bPositionPickerExists);

    struct Step
    {
        const char* what;
        std::function<void()> act;
        SRecord record;
        bool resetEnabled;
        int recomputes;
    };
    // Sizes reach the engine as (value - 10) / 190: the default 100 gives about 0.474, 150 gives
    // 140/190 and 200 gives 1.
    const float centre = 90.0f / 190.0f;
    // The steps build on each other, so their order matters: each record includes what earlier
    // steps left, and recomputes is a running total. "Size" therefore still expects the clamped
    // position (1, 0) from "outside", and "back to the defaults while on" goes from 4 to 6 because
    // it sends one size and one position update.
    const Step steps[] = {
        {"on", [&] { p.m_pPOIButton->click(); }, {1, 0.5f, 0.5f, centre}, false, 1},
        {"move", [&] { movePoint(0.2f, 0.7f); }, {1, 0.2f, 0.7f, centre}, true, 2},
        {"outside", [&] { movePoint(1.4f, -0.3f); }, {1, 1.0f, 0.0f, centre}, true, 3},
        {"size",
         [&] {
             p.m_pPOISizeSlider->SetValueInt(200);
             p.m_pPOISizeSlider->EmitValueUpdated();
         },
         {1, 1.0f, 0.0f, 1.0f}, true, 4},
        {"back to the defaults while on",
         [&] {
             p.m_pPOISizeSlider->SetValueInt(100);
             p.m_pPOISizeSlider->EmitValueUpdated();
             movePoint(0.5f, 0.5f);
         },
         {1, 0.5f, 0.5f, centre}, false, 6},
        {"off", [&] { p.m_pPOIButton->click(); }, {0, 0.5f, 0.5f, centre}, false, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        const SRecord r = engineRecord();
        EXPECT_EQ(r.active, s.record.active);
        EXPECT_NEAR(r.x, s.record.x, 1e-6f);
        EXPECT_NEAR(r.y, s.record.y, 1e-6f);
        EXPECT_NEAR(r.size, s.record.size, 1e-4f);
        // The button follows the distance from the defaults, not the on state: it is disabled
        // after "on" and again once size and position are back, although the point is still
        // active.
        EXPECT_EQ(p.m_pPOIResetButton->isEnabled(), s.resetEnabled);
        EXPECT_EQ(m_iRecomputes, s.recomputes);
        EXPECT_EQ(p.m_pPOISizeSlider->isHidden(), s.record.active == 0);
        EXPECT_EQ(p.m_pPOIPositionPicker->isHidden(), s.record.active == 0);
    }
}

// A reset of a point that is off computes nothing; of one that is on, once.
TEST_F(POIPanel, ResetRecomputesOnlyWhenThePointWasOn)
{
    PPPOIPanel& p = *m_pPOI;
    movePoint(0.1f, 0.1f);
    // Remove-on-save starts checked, so it is cleared here to give the reset something to restore.
    p.m_pPOIOnSaveRemoveButton->setChecked(false);
    // Sampled after the move, so whatever the move itself counted does not enter the comparison.
    const int off = m_iRecomputes;
    p.m_pPOIResetButton->click();
    EXPECT_EQ(m_iRecomputes, off);
    EXPECT_TRUE(p.m_pPOIOnSaveRemoveButton->isChecked());
    EXPECT_FALSE(p.m_pPOIResetButton->isEnabled());

    p.m_pPOIButton->click();
    movePoint(0.3f, 0.9f);
    const int on = m_iRecomputes;
    p.m_pPOIResetButton->click();
    // The reset changes the button and the position together, yet these changes must end in a
    // single recomputation.
    EXPECT_EQ(m_iRecomputes, on + 1);
    EXPECT_FALSE(p.m_pPOIButton->isChecked());
    float x = 0, y = 0;
    p.m_pPOIPositionPicker->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(engineRecord().active, 0);
}

// With the option on and in preview mode, switching on leaves the preview
// mode (which recomputes) instead of recomputing a second time.
TEST_F(POIPanel, ActivationLeavesThePreviewModeWhenTheOptionAsks)
{
    PPPOIPanel& p = *m_pPOI;
    struct Case
    {
        bool option, previewMode;
        int toggles, recomputes;
    };
    // Only the first case has both conditions: one toggle and no recomputation of the panel's own.
    // In the second there is no preview mode to leave, in the third the option is off, so both
    // recompute once.
    const Case cases[] = {{true, true, 1, 0}, {true, false, 0, 1}, {false, true, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option << c.previewMode);
        // The lambda refers to the current loop element and is replaced in the next round;
        // TearDown removes the last one.
        PPPOIPanel::s_AutoFullSizeOnActivate = [&c] { return c.option; };
        // Set anew for each case because a toggle in the previous one flips it. The point itself
        // needs no such step, since each round ends with the click that switches it off.
        m_Preview.previewMode = c.previewMode;
        m_Preview.toggles = 0;
        m_iRecomputes = 0;
        p.m_pPOIButton->click();
        EXPECT_EQ(m_Preview.toggles, c.toggles);
        EXPECT_EQ(m_iRecomputes, c.recomputes);
        p.m_pPOIButton->click(); // off: only a recomputation
        EXPECT_EQ(m_Preview.toggles, c.toggles);
        EXPECT_EQ(m_iRecomputes, c.recomputes + 1);
    }
}

// Saving switches the point off and on again; only an active point with
// remove-on-save on is left out.
TEST_F(POIPanel, SaveHooksSwitchThePointOffAndOnAgain)
{
    PPPOIPanel& p = *m_pPOI;
    // Remove-on-save is already checked here, but an inactive point has nothing to leave out.
    EXPECT_FALSE(p.IsRemovedOnSave());
    p.m_pPOIButton->click();
    EXPECT_TRUE(p.IsRemovedOnSave());
    p.m_pPOIOnSaveRemoveButton->click();
    EXPECT_FALSE(p.IsRemovedOnSave());
    p.m_pPOIOnSaveRemoveButton->click();
    const int before = m_iRecomputes;
    // The argument decides whether the hook recomputes: with false the engine record changes
    // silently, with true the count rises by one, as the next two calls show.
    p.PreparePOIforSaveImage(false);
    EXPECT_EQ(engineRecord().active, 0);
    EXPECT_EQ(m_iRecomputes, before);
    p.RecoverPOIforSaveImage(true);
    EXPECT_EQ(engineRecord().active, 1);
    EXPECT_TRUE(p.m_pPOIButton->isChecked());
    EXPECT_EQ(m_iRecomputes, before + 1);
    p.PreparePOIforSaveImage(true);
    EXPECT_EQ(m_iRecomputes, before + 2);
}

// The keys of a project come back; a project without a position centres it.
TEST_F(POIPanel, SettingsTravelWithTheProject)
{
    PPPOIPanel& p = *m_pPOI;
    p.m_pPOIButton->click();
    movePoint(0.25f, 0.75f);
    // No EmitValueUpdated follows, yet the project is expected to hold this size.
    p.m_pPOISizeSlider->SetValueInt(150);
    p.m_pPOIOnSaveRemoveButton->setChecked(false);
    QTemporaryDir dir;
    const QString path = dir.path() + "/p.ini";
    {
        // The inner scope ends the QSettings object, whose destructor writes the file before the
        // outside reader opens it.
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(path)["PostProcessingDock"].toObject();
    EXPECT_EQ(ini["POIActive"].toString(), "true");
    EXPECT_NEAR(ini["POIPositionX"].toString().toFloat(), 0.25f, 1e-6f);
    EXPECT_NEAR(ini["POISize"].toString().toFloat(), 140.0f / 190.0f, 1e-4f);
    EXPECT_EQ(ini["POIOnSaveActive"].toString(), "false");

    // Back to the defaults first, so the values checked after loading can only come from the file.
    p.ResetPOIArea();
    const int recomputes = m_iRecomputes;
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    // Loading fills the engine record and the widgets without asking for a recomputation.
    EXPECT_EQ(m_iRecomputes, recomputes);
    const SRecord r = engineRecord();
    EXPECT_EQ(r.active, 1);
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.y, 0.75f);
    EXPECT_EQ(p.m_pPOISizeSlider->GetValueInt(), 150);
    EXPECT_FALSE(p.m_pPOIOnSaveRemoveButton->isChecked());
    EXPECT_FALSE(p.m_pPOIPositionPicker->isHidden());

    {
        QSettings settings(path, QSettings::IniFormat);
        // The point still stands at (0.25, 0.75) from the previous load, so the 0.5 expected below
        // shows that missing keys centre it instead of leaving it where it was.
        settings.remove("PostProcessingDock/POIPositionX");
        settings.remove("PostProcessingDock/POIPositionY");
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_FLOAT_EQ(engineRecord().x, 0.5f);
    EXPECT_FLOAT_EQ(engineRecord().y, 0.5f);
}

} // namespace
