// The "Lichtwirkung" group of the post-processing dock: the edge-protection
// exponent the engine gets from the slider, the light buttons' engine modes
// and recalculations, the buttons shown for an engine mode, that no dock mode
// shows the group, and its project keys.
#include "PPMultipleTonemappingPanel.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "panel_dock_fixture.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

class MultipleTonemappingPanel : public PanelDockTest::DockFixture
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        DockFixture::SetUp();
        m_pPanel = m_pDock->MultipleTonemappingPanel();
    }
    void TearDown() override
    {
        DockFixture::TearDown();
        MP_ResetSettingsToStaticValues();
    }
    int checkedButton() const
    {
        const QPushButton* b[] = {m_pPanel->m_pTMDaylightButton, m_pPanel->m_pTMDuskButton,
                                  m_pPanel->m_pTMNightButton};
        int checked = -1;
        for (int i = 0; i < 3; ++i)
            if (b[i]->isChecked())
                checked = checked == -1 ? i : 9; // 9: more than one
        return checked;
    }

    PPMultipleTonemappingPanel* m_pPanel = nullptr;
};

} // namespace

TEST_F(MultipleTonemappingPanel, StartsAtDaylightWithoutEdgeProtection)
{
    EXPECT_EQ(checkedButton(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(m_pPanel->m_pTMEdgeProtectSlider->GetValueInt(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
    EXPECT_EQ(m_pPanel->m_pTMEdgeProtectSlider->m_bTracking, false); // reports once, when released
    EXPECT_DOUBLE_EQ(m_pPanel->m_pTMEdgeProtectSlider->Slider()->KeyPressInterval(), 400.0);
}

// Each released slider position: the engine keeps the position and the
// exponent 1 - 0.7 s^0.4, and the current picture is recalculated once.
TEST_F(MultipleTonemappingPanel, EdgeProtectionExponentsFromTheSlider)
{
    const struct
    {
        int slider;
        float exponent;
    } cases[] = {{0, 1.0f}, {25, 0.598f}, {50, 0.469f}, {100, 0.3f}};
    // Start away from every case so that each one is a change.
    m_pPanel->m_pTMEdgeProtectSlider->SetValueInt(70);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        const int recomputes = m_iRecomputes;
        m_pPanel->m_pTMEdgeProtectSlider->SetValueInt(c.slider);
        m_pPanel->m_pTMEdgeProtectSlider->EmitValueUpdated();
        EXPECT_NEAR(MP_UI_GetTMEdgeProtectExponent(), c.exponent, 0.0005f);
        EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponentSlider(), static_cast<float>(c.slider) / 100.0f);
        EXPECT_EQ(m_iRecomputes, recomputes + 1);
    }
}

// Clicks on the light buttons, one after the other: the clicked button alone
// is checked, the engine runs each tone-mapping operator 1, 2 or 3 times, and
// only a changed mode recalculates.
TEST_F(MultipleTonemappingPanel, LightButtonsSetTheEngineMode)
{
    QPushButton* daylight = m_pPanel->m_pTMDaylightButton;
    QPushButton* dusk = m_pPanel->m_pTMDuskButton;
    QPushButton* night = m_pPanel->m_pTMNightButton;
    const struct
    {
        QPushButton* button;
        int mode;
        int recomputes;
    } clicks[] = {
        {daylight, 0, 0}, // the checked button again: stays checked, nothing recalculated
        {dusk, 1, 1},     {dusk, 1, 0}, {night, 2, 1}, {daylight, 0, 1},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.button->text().toStdString());
        const int recomputes = m_iRecomputes;
        c.button->click();
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
        EXPECT_EQ(checkedButton(), c.mode);
        EXPECT_EQ(m_iRecomputes, recomputes + c.recomputes);
    }
}

// The buttons follow the engine mode; a mode they have no button for shows
// daylight while the engine keeps it.
TEST_F(MultipleTonemappingPanel, ButtonsShowTheEngineMode)
{
    const struct
    {
        int mode;
        int button;
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m_pPanel->m_pTMNightButton->setChecked(true); // stale state to be cleared
        MP_UI_SetTonemappingMultipleMode(c.mode);
        m_pPanel->setTonemappingMultipleButtonStateByMode();
        EXPECT_EQ(checkedButton(), c.button);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), c.mode);
    }
}

// Neither dock mode shows the group; what was set stays.
TEST_F(MultipleTonemappingPanel, HiddenInBothModesAndKeepsItsState)
{
    m_pWindow->show();
    m_pDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pPanel->m_pTMNightButton->click();
    m_pPanel->m_pTMEdgeProtectSlider->SetValueInt(50);
    m_pPanel->m_pTMEdgeProtectSlider->EmitValueUpdated();
    for (QPushButton* mode : {m_pDock->m_pExpertButton, m_pDock->m_pFinalizeButton, m_pDock->m_pExpertButton}) {
        SCOPED_TRACE(mode->text().toStdString());
        mode->click();
        EXPECT_FALSE(m_pPanel->isVisible());
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
        EXPECT_EQ(m_pPanel->m_pTMEdgeProtectSlider->GetValueInt(), 50);
    }
}

// Saving writes the engine mode and the slider's position (read back by an
// outside INI reader); opening a project starts the group from its defaults.
TEST_F(MultipleTonemappingPanel, ProjectKeysAndOpening)
{
    m_pPanel->m_pTMDuskButton->click();
    m_pPanel->m_pTMEdgeProtectSlider->SetValueInt(25);
    m_pPanel->m_pTMEdgeProtectSlider->EmitValueUpdated();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.colorLumetra"));
    {
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    const QJsonObject section =
        TestSupport::readIniWithPython(file).value(QStringLiteral("PostProcessingDock")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("TonemappingMultipleMode")).toString(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(section.value(QStringLiteral("TonemappingEdgeProtectExponent")).toString().toFloat(), 0.25f);

    QSettings settings(file, QSettings::IniFormat);
    m_pDock->LoadProject(settings, dir.path());
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_EQ(checkedButton(), 0);
    EXPECT_EQ(m_pPanel->m_pTMEdgeProtectSlider->GetValueInt(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExponent(), 1.0f);
}
