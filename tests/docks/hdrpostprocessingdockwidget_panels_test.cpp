// The panels beside the post-processing dock's operator list, each through
// the dock as the main window uses it.
#include "hdrpostprocessingdockwidget.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QStringList>

#include <memory>

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "PPFilmTypePanel.h"
#include "PPGrainPanel.h"
#include "PPOptimiserPanel.h"
#include "PPPOIPanel.h"
#include "PPSCAPanel.h"
#include "hdrslider.h"
#include <QSettings>
#include <QTemporaryDir>
#include "MP_settings.h"
#include "gui_test_support.h"
#include "postprocessing/CPostProcessing.h"

// Stands in for the main window: records what the dock asks of it.
class PanelsMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    QStringList calls;

    Q_INVOKABLE void SetButtonStyleGreen(QPushButton* button) const
    {
        button->setStyleSheet(QStringLiteral("QPushButton { background: green; }"));
    }
    Q_INVOKABLE void SetButtonStyleRed(QPushButton* button) const
    {
        button->setStyleSheet(QStringLiteral("QPushButton { background: red; }"));
    }

public slots:
    void SendToImportApplication() { calls << QStringLiteral("send"); }
    void exit() { calls << QStringLiteral("exit ask=%1").arg(MP_UI_GetAskForSaveProjectMode()); }
};

namespace {

struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class PostProcessingPanels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Options);
        m_pWindow = std::make_unique<PanelsMainWindow>();
        m_pDock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), m_pWindow.get());
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        QObject::connect(m_pDock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    void TearDown() override
    {
        m_pWindow.reset();
        GUI::SetOptionsServices(nullptr);
        MP_UI_SetAskForSaveProjectMode(1);
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<PanelsMainWindow> m_pWindow;
    HDRPostProcessingDockWidget* m_pDock = nullptr;
    int m_iRecomputes = 0;
};

// Every slider of the panels takes a held key only every 400 ms; the dock's
// own intensity slider and the parameter pages keep the slider's 100 ms.
TEST_F(PostProcessingPanels, PanelSlidersTakeAKeyEvery400ms)
{
    HDRPostProcessingDockWidget& d = *m_pDock;
    const std::pair<const char*, QWidget*> panels[] = {{"film types", d.FilmTypePanel()},
                                                       {"grain", d.GrainPanel()},
                                                       {"point of interest", d.POIPanel()},
                                                       {"optimiser", d.OptimiserPanel()}};
    int sliders = 0;
    for (const auto& [name, panel] : panels) {
        ASSERT_NE(panel, nullptr) << name;
        const QList<HDRSlider*> own = panel->findChildren<HDRSlider*>();
        EXPECT_FALSE(own.isEmpty()) << name;
        for (HDRSlider* s : own) {
            EXPECT_DOUBLE_EQ(s->Slider()->KeyPressInterval(), 400.0) << name;
            ++sliders;
        }
    }
    EXPECT_EQ(sliders, 2 + 4 + 1 + 6);
    EXPECT_DOUBLE_EQ(d.m_pIntensitySlider->Slider()->KeyPressInterval(), 100.0);

    // Held on the grain panel's ISO slider: presses 300 ms apart step every
    // other time.
    m_pWindow->show();
    HDRSlider* iso = d.GrainPanel()->m_pGrainAnalogISOSlider;
    ASSERT_NE(iso, nullptr);
    // Set after the check: a failed check must not leave the clock reading
    // this test's gone variable.
    double now = 10000.0;
    _QSlider::s_Clock = [&now] { return now; };
    iso->show();
    const int start = iso->GetValueInt();
    iso->Slider()->setFocus();
    for (int i = 0; i < 4; ++i, now += 300.0)
        QTest::keyClick(iso->Slider(), Qt::Key_Right);
    _QSlider::s_Clock = nullptr;
    EXPECT_EQ(iso->GetValueInt(), start + 2 * iso->Slider()->singleStep());
}

// Each hand-over shows the one send button of its host and, in filter mode,
// the cancel button; names compare exactly; every call replaces the last.
TEST_F(PostProcessingPanels, ExportButtonsFollowTheHostAndPlugInType)
{
    HDRPostProcessingDockWidget& d = *m_pDock;
    for (QPushButton* b : {d.m_pExportCatalogButton, d.m_pExportEditorButton, d.m_pExportEditorLiteButton,
                           d.m_pExportCancelButton})
        EXPECT_TRUE(b->isHidden()) << "no hand-over shows no export button";
    struct Case
    {
        const char* application;
        const char* type;
        bool catalog, editor, lite, cancel;
    };
    const Case cases[] = {
        {"HostEditor", "FILTER", false, true, false, true},
        {"HostCatalog", "EXPORT", true, false, false, false},
        {"HostEditorElements", "FILTER", false, false, true, true},
        {"hosteditor", "FILTER", false, false, false, true},
        {"Unbekannt", "AUTOMATE", false, false, false, false},
        {"none", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        d.SetExportAreaByImportApplication(c.application, c.type);
        EXPECT_EQ(!d.m_pExportCatalogButton->isHidden(), c.catalog);
        EXPECT_EQ(!d.m_pExportEditorButton->isHidden(), c.editor);
        EXPECT_EQ(!d.m_pExportEditorLiteButton->isHidden(), c.lite);
        EXPECT_EQ(!d.m_pExportCancelButton->isHidden(), c.cancel);
    }
    EXPECT_EQ(d.m_pExportEditorButton->text(), QStringLiteral("  Export -> Bildeditor"));
    EXPECT_EQ(d.m_pExportEditorButton->height(), 46);
    EXPECT_EQ(d.m_pExportCancelButton->height(), 36);
    EXPECT_TRUE(d.m_pExportCatalogButton->isFlat());
    // The main window's signal colours, also on hidden buttons.
    EXPECT_TRUE(d.m_pExportEditorLiteButton->styleSheet().contains("green"));
    EXPECT_TRUE(d.m_pExportCancelButton->styleSheet().contains("red"));
}

// The send buttons all ask the main window for the one hand-back; cancel
// clears the ask-for-save flag before it ends the program.
TEST_F(PostProcessingPanels, ExportButtonsSendBackOrLeaveWithoutAsking)
{
    HDRPostProcessingDockWidget& d = *m_pDock;
    d.m_pExportCatalogButton->click();
    d.m_pExportEditorButton->click();
    d.m_pExportEditorLiteButton->click();
    EXPECT_EQ(m_pWindow->calls, QStringList({"send", "send", "send"}));
    m_pWindow->calls.clear();
    MP_UI_SetAskForSaveProjectMode(1);
    d.m_pExportCancelButton->click();
    EXPECT_EQ(m_pWindow->calls, QStringList({"exit ask=0"}));
    EXPECT_EQ(m_iRecomputes, 0);
}

// The shipped film types: separators take list positions but no rows; a
// type shows its sliders, resets intensity to full and takes its grain
// strength as the graining centre; the chain and the state get the row.
TEST_F(PostProcessingPanels, FilmTypeListChoosesRowsAndSetsItsSliders)
{
    PPFilmTypePanel& f = *m_pDock->FilmTypePanel();
    ASSERT_GE(f.m_pFilmTypComboBox->count(), 20);
    EXPECT_EQ(f.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_TRUE(f.m_pFilmTypIntensitySlider->isHidden());
    EXPECT_TRUE(f.m_pFilmTypGrainingSlider->isHidden());
    EXPECT_FALSE(f.m_pFilmTypResetButton->isEnabled());
    EXPECT_TRUE(f.m_pFilmTypPostButton->isHidden());
    EXPECT_FALSE(f.isHidden()) << "the finish mode shows the film types";

    // Position 4 follows one separator: row 3, grain strength 0.25.
    f.m_pFilmTypIntensitySlider->SetValueF(0.3f);
    f.m_pFilmTypComboBox->setCurrentIndex(4);
    EXPECT_EQ(f.SelectedRow(), 3);
    EXPECT_EQ(m_Chain.m_iFilmTyp, 3);
    EXPECT_EQ(m_iRecomputes, 1);
    EXPECT_FALSE(f.m_pFilmTypIntensitySlider->isHidden());
    EXPECT_TRUE(f.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(f.m_pFilmTypIntensitySlider->GetValueInt(), 100);
    EXPECT_EQ(f.m_pFilmTypGrainingSlider->GetValueInt(), 25);
    EXPECT_EQ(f.m_pFilmTypGrainingSlider->GetCenterValueInt(), 25);
    SPostProcessingDockState state = m_pDock->DockState();
    EXPECT_EQ(state.iFilmType, 3);
    EXPECT_FLOAT_EQ(state.fFilmIntensity, 1.0f);
    EXPECT_NEAR(state.fFilmGraining, 0.25f, 1e-6f);
    ASSERT_NE(m_pDock->FilmTypes().Row(3), nullptr);

    // Pre and post: the mode follows the pre button; with a type it
    // recomputes, with none it does not.
    f.m_pFilmTypPreButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), f.m_pFilmTypPreButton->isChecked() ? 0 : 1);
    EXPECT_EQ(m_iRecomputes, 2);
    f.m_pFilmTypResetButton->click();
    EXPECT_EQ(f.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(m_Chain.m_iFilmTyp, 0);
    EXPECT_TRUE(f.m_pFilmTypGrainingSlider->isHidden());
    EXPECT_EQ(m_iRecomputes, 3);
    f.m_pFilmTypPreButton->click();
    EXPECT_EQ(m_iRecomputes, 3);
    MP_UI_SetFilmTypeAfterPPMode(1);
}

// The panel's keys in a project; a project without the mode key runs the
// look after the operators.
TEST_F(PostProcessingPanels, FilmTypeTravelsWithTheProject)
{
    PPFilmTypePanel& f = *m_pDock->FilmTypePanel();
    QTemporaryDir dir;
    const QString path = dir.path() + "/p.ini";
    f.m_pFilmTypComboBox->setCurrentIndex(4);
    f.m_pFilmTypPreButton->setChecked(true);
    f.SetFilmTypPrePost();
    f.m_pFilmTypIntensitySlider->SetValueF(0.6f);
    f.m_pFilmTypGrainingSlider->SetValueF(0.4f);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    f.m_pFilmTypComboBox->setCurrentIndex(0);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(f.m_pFilmTypComboBox->currentIndex(), 4);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_EQ(f.m_pFilmTypIntensitySlider->GetValueInt(), 60);
    EXPECT_EQ(f.m_pFilmTypGrainingSlider->GetValueInt(), 40);
    EXPECT_FALSE(f.m_pFilmTypGrainingSlider->isHidden());
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.remove("PostProcessingDock/FilmTypPrePost");
        settings.setValue("PostProcessingDock/FilmTyp", 9999);
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(f.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_FALSE(f.m_pFilmTypPreButton->isChecked());
    EXPECT_TRUE(f.m_pFilmTypGrainingSlider->isHidden());
    MP_UI_SetFilmTypeAfterPPMode(1);
}

// Each level sets the options' two luminance switches and the engine's
// per-pixel mode, and recomputes; a project load applies its level quietly.
TEST_F(PostProcessingPanels, SCALevelsSetLuminanceSwitchesAndEngineMode)
{
    QStringList options;
    PPSCAPanel::s_SetLuminanceAutoMode = [&options](bool a, bool p) {
        options << QStringLiteral("%1%2").arg(int(a)).arg(int(p));
        MP_UI_SetAdaptiveLumPerPixelMode(p ? 0x2221 : 0); // as the options window does
    };
    PPSCAPanel& sca = *m_pDock->SCAPanel();
    EXPECT_EQ(sca.m_pSCAComboBox->currentIndex(), 1);
    EXPECT_EQ(sca.m_pSCAComboBox->count(), 4);
    EXPECT_TRUE(sca.m_pSCAActiveButton->isHidden());
    const struct
    {
        int level;
        const char* options;
        int mode;
    } cases[] = {{0, "00", 0}, {2, "11", 0x2221}, {3, "11", 0x22221}, {1, "10", 0}};
    int recomputes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        options.clear();
        sca.m_pSCAComboBox->setCurrentIndex(c.level);
        EXPECT_EQ(options, QStringList(c.options));
        EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), c.mode);
        EXPECT_EQ(m_iRecomputes, ++recomputes);
    }
    options.clear();
    sca.m_pSCAComboBox->setCurrentIndex(1);
    EXPECT_TRUE(options.isEmpty());
    EXPECT_EQ(m_iRecomputes, recomputes);

    QTemporaryDir dir;
    const QString path = dir.path() + "/p.ini";
    sca.m_pSCAComboBox->setCurrentIndex(3);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    sca.m_pSCAComboBox->setCurrentIndex(0);
    recomputes = m_iRecomputes;
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(settings.value("PostProcessingDock/ScaSelectIndex").toInt(), 3);
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_EQ(sca.m_pSCAComboBox->currentIndex(), 3);
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 0x22221);
    EXPECT_EQ(m_iRecomputes, recomputes);
    PPSCAPanel::s_SetLuminanceAutoMode = nullptr;
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

} // namespace

#include "hdrpostprocessingdockwidget_panels_test.moc"
