// Fixtures of the post-processing dock's panel tests: the dock in a main
// window of its own, alone or beside a presets dock whose tile chains the
// panels hand their values to.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QStringList>

#include <memory>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "gui_test_support.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"

namespace PanelDockTest {

// Every safety question's switch is off: nothing asks.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

// The dock working on a chain of its own; counts the dock's recompute requests.
class DockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<QMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    int m_iRecomputes = 0;
};

// The dock beside the presets dock with the shipped presets, in a home folder
// of its own and with the engine started once. Records "recompute" for each
// recompute request of the dock and "previews" for each restart of the tiles'
// previews. The dock's chain is the one CurrentChain() names (the first tile's
// unless a test says otherwise).
class DockWithPresetsFixture : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        static bool engineStarted = [] {
            MP_UI_Init("", 2);
            return true;
        }();
        (void)engineStarted;
        MP_UI_SetShowExecuteKernelOutput(0);
        ASSERT_TRUE(QDir().mkpath(Platform::userDataFolder()));
        m_pWindow = std::make_unique<QMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pPresets = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pWindow.get());
        ASSERT_GE(m_pPresets->PresetCount(), 2) << "the shipped presets are needed";
        m_pDock->SetCurrentPostProcessing(CurrentChain());
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { m_Events << "recompute"; });
        QObject::connect(m_pPresets,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(
                             &HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox*, bool preview) {
                             if (preview) // the restart of the tiles' previews
                                 m_Events << "previews";
                         });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        TemporaryHomeTest::TearDown();
    }
    virtual CPostProcessing* CurrentChain() { return m_pPresets->GetPresetGroupBox(0)->m_pPostProcessing; }
    // Every tile's chain holds the same data; the last tile stands for all.
    const CPostProcessing& TileChain() const
    {
        return *m_pPresets->GetPresetGroupBox(static_cast<unsigned>(m_pPresets->PresetCount() - 1))->m_pPostProcessing;
    }

    std::unique_ptr<QMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    HDRPresetsDockWidget* m_pPresets = nullptr;
    QStringList m_Events;
};

} // namespace PanelDockTest
