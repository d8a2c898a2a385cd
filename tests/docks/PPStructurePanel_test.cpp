// The hidden "Struktur-Assistent" of the post-processing dock, through the
// dock and a presets dock whose tile chains receive its data.
#include "PPStructurePanel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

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

class StructurePanelTest : public PanelDockTest::DockWithPresetsFixture
{
protected:
    void SetUp() override
    {
        DockWithPresetsFixture::SetUp();
        p = m_pDock->StructurePanel();
    }
    void SetRegions(float a, float b, float c, float d)
    {
        // As a user's release does: the slider's own report.
        const float v[4] = {a, b, c, d};
        for (int r = 0; r < 4; ++r) {
            p->m_apStructureSliders[r]->SetValueF(v[r]);
            p->m_apStructureSliders[r]->EmitValueUpdated();
        }
    }
    std::array<int, 4> Percent() const
    {
        return {p->m_apStructureSliders[0]->GetValueInt(), p->m_apStructureSliders[1]->GetValueInt(),
                p->m_apStructureSliders[2]->GetValueInt(), p->m_apStructureSliders[3]->GetValueInt()};
    }

    PPStructurePanel* p = nullptr;
};

TEST_F(StructurePanelTest, StartsAtNoTypeHiddenInBothModes)
{
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->title(), "Struktur-Assistent");
    EXPECT_EQ(p->minimumWidth(), 285);
    EXPECT_EQ(m_pDock->getStructureType(), 0);
    EXPECT_TRUE(p->m_apStructureTypButtons[0]->isChecked());
    EXPECT_EQ(p->m_apStructureTypButtons[0]->text(), "-");
    EXPECT_FALSE(p->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(p->m_pStructureToZeroButton->isEnabled());
    for (HDRSlider* s : p->m_apStructureSliders) {
        EXPECT_TRUE(s->isHidden());
        EXPECT_EQ(s->Name(), " ");
        EXPECT_EQ(s->GetValueInt(), 100);
        EXPECT_EQ(s->Slider()->KeyPressInterval(), 400.0);
    }
    EXPECT_EQ(p->m_pStructureSmoothSlider->GetValueInt(), 25);
    EXPECT_EQ(p->m_pStructureSmoothSlider->Slider()->KeyPressInterval(), 400.0);
    for (int t = 0; t < PPStructurePanel::kTypeCount; ++t)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(p->RememberedValue(t, r), 1.0f);
    for (QPushButton* mode : {m_pDock->m_pExpertButton, m_pDock->m_pFinalizeButton}) {
        mode->click();
        EXPECT_TRUE(p->isHidden());
    }
}

// Each type names and colours its regions; types 8 to 10 hide the fourth
// slider, type 0 hides all and leaves the grooves as they were.
TEST_F(StructurePanelTest, TypesNameAndColourTheirRegions)
{
    const struct
    {
        int type;
        const char* first;
        const char* fourth;
        bool fourthShown;
        int colours[4];
        const char* firstGroove;
    } cases[] = {
        {1, "organisch", "andere", true, {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}, "7fdf7f"},
        {4, "Himmel", "andere", true, {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}, "7f7fdf"},
        {6, "Sand/Steine", "andere", true, {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}, "dfaf7f"},
        {8, "hohe Schärfe", "leer", false, {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}, "df7f7f"},
        {9, "Lichter", "leer", false, {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}, "dfdf7f"},
        {10, "kräftige Farbe", "leer", false, {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}, "df7f7f"},
        {0, "leer", "leer", false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, "df7f7f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_Events.clear();
        p->m_apStructureTypButtons[c.type]->click();
        EXPECT_EQ(m_pDock->getStructureType(), c.type);
        for (int t = 0; t < PPStructurePanel::kTypeCount; ++t)
            EXPECT_EQ(p->m_apStructureTypButtons[t]->isChecked(), t == c.type);
        EXPECT_EQ(p->m_apStructureSliders[0]->Name(), QString::fromUtf8(c.first));
        EXPECT_EQ(p->m_apStructureSliders[3]->Name(), QString::fromUtf8(c.fourth));
        EXPECT_EQ(!p->m_apStructureSliders[0]->isHidden(), c.type != 0);
        EXPECT_EQ(!p->m_apStructureSliders[3]->isHidden(), c.fourthShown);
        EXPECT_EQ(!p->m_pStructureSmoothSlider->isHidden(), c.type != 0);
        EXPECT_EQ(p->m_pStructureShowButton->isEnabled(), c.type != 0);
        EXPECT_EQ(p->m_pStructureToFullButton->isEnabled(), c.type != 0);
        EXPECT_TRUE(p->m_apStructureSliders[0]->Slider()->styleSheet().contains(
            QStringLiteral("stop:0 #3f3f3f, stop:1 #") + c.firstGroove));
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(p->RegionColour(r), c.colours[r]);
        // Every tile's chain gets the type and its colours.
        const CPostProcessing& chain = TileChain();
        EXPECT_EQ(chain.m_iStructureType, c.type);
        EXPECT_EQ(chain.m_aiStructureColors[3], c.colours[3]);
        EXPECT_FLOAT_EQ(chain.m_afStructureValues[0], 0.25f);
        EXPECT_EQ(m_Events, QStringList({"recompute", "previews"}));
    }
    // A type outside the range only unchecks the buttons.
    p->m_apStructureTypButtons[2]->click();
    p->setStructureType(11);
    EXPECT_EQ(m_pDock->getStructureType(), 0);
    EXPECT_FALSE(p->m_apStructureTypButtons[0]->isChecked());
    EXPECT_FALSE(p->m_apStructureSliders[0]->isHidden());
    EXPECT_EQ(p->RegionColour(0), 0x1F1FDF);
}

// Every type keeps its own four region values: they are stored when the
// user leaves a type and come back when the type is chosen again.
TEST_F(StructurePanelTest, RegionValuesAreRememberedPerType)
{
    using V = std::array<int, 4>;
    p->m_apStructureTypButtons[1]->click();
    SetRegions(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_FLOAT_EQ(TileChain().m_afStructureValues[2], 0.4f);
    EXPECT_FLOAT_EQ(p->RememberedValue(1, 3), 0.8f);
    p->m_apStructureTypButtons[5]->click();
    EXPECT_EQ(Percent(), V({100, 100, 100, 100}));
    SetRegions(0.1f, 0.1f, 0.1f, 0.1f);
    p->m_apStructureTypButtons[8]->click();
    EXPECT_EQ(Percent(), V({100, 100, 100, 100}));
    SetRegions(0.3f, 0.3f, 0.3f, 0.3f); // the hidden fourth is remembered too
    EXPECT_FLOAT_EQ(p->RememberedValue(8, 3), 0.3f);

    const struct
    {
        int type;
        V values;
    } back[] = {{1, {20, 40, 60, 80}}, {5, {10, 10, 10, 10}}, {8, {30, 30, 30, 30}}, {3, {100, 100, 100, 100}}};
    for (const auto& b : back) {
        SCOPED_TRACE(b.type);
        p->m_apStructureTypButtons[b.type]->click();
        EXPECT_EQ(Percent(), b.values);
        EXPECT_FLOAT_EQ(TileChain().m_afStructureValues[1], b.values[0] / 100.0f);
    }

    // Zero and full do not write the memory: leaving the type stores the
    // zeroed values, clicking the same type again brings the old ones back.
    p->m_apStructureTypButtons[1]->click();
    p->m_pStructureToZeroButton->click();
    EXPECT_EQ(Percent(), V({0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(TileChain().m_afStructureValues[4], 0.0f);
    EXPECT_FLOAT_EQ(p->RememberedValue(1, 0), 0.2f);
    p->m_apStructureTypButtons[1]->click(); // the checked button again
    EXPECT_EQ(m_pDock->getStructureType(), 1);
    EXPECT_TRUE(p->m_apStructureTypButtons[1]->isChecked());
    EXPECT_EQ(Percent(), V({20, 40, 60, 80}));
    p->m_pStructureToFullButton->click();
    p->m_apStructureTypButtons[2]->click();
    EXPECT_FLOAT_EQ(p->RememberedValue(1, 0), 1.0f);

    // Nothing happens when the regions are already there.
    m_Events.clear();
    p->m_pStructureToFullButton->click();
    EXPECT_TRUE(m_Events.isEmpty());
    p->m_pStructureToZeroButton->click();
    m_Events.clear();
    p->m_pStructureToZeroButton->click();
    EXPECT_TRUE(m_Events.isEmpty());
}

// While the detection shows, the chains skip the optimiser and the panel's
// buttons leave the previews alone; slider moves still restart them. Type 0
// switches the detection off for the next hand-over.
TEST_F(StructurePanelTest, ShowDetectionFlagReachesTheChains)
{
    p->m_apStructureTypButtons[7]->click();
    m_Events.clear();
    p->m_pStructureShowButton->click();
    EXPECT_EQ(m_pDock->getStructureType(), 7);
    EXPECT_TRUE(TileChain().m_bShowStructure);
    EXPECT_EQ(TileChain().m_iStructureType, 7);
    EXPECT_EQ(m_Events, QStringList({"recompute"}));
    m_Events.clear();
    p->m_pStructureSmoothSlider->SetValueF(0.5f);
    p->m_pStructureSmoothSlider->EmitValueUpdated();
    EXPECT_EQ(m_Events, QStringList({"recompute", "previews"}));
    EXPECT_FLOAT_EQ(TileChain().m_afStructureValues[0], 0.5f);
    p->m_apStructureTypButtons[3]->click(); // the flag stays on with another type
    EXPECT_TRUE(p->m_pStructureShowButton->isChecked());
    p->m_apStructureTypButtons[0]->click();
    EXPECT_FALSE(p->m_pStructureShowButton->isChecked());
    EXPECT_FALSE(p->m_pStructureShowButton->isEnabled());
    EXPECT_FALSE(TileChain().m_bShowStructure);
}

// A project holds the type, the sliders and the memory of all eleven types
// (Python reads them); opening one starts the panel at type 0 with its
// default sliders, as the panel is not shown.
TEST_F(StructurePanelTest, ProjectKeysAreWrittenAndOpeningStartsAtNoType)
{
    p->m_apStructureTypButtons[2]->click();
    SetRegions(0.1f, 0.2f, 0.3f, 0.4f);
    p->m_apStructureTypButtons[9]->click();
    SetRegions(0.5f, 0.6f, 0.7f, 0.8f);
    const QString path = home() + "/p.colorLumetra";
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, home());
    }
    const QJsonObject ini = TestSupport::readIniWithPython(path)["PostProcessingDock"].toObject();
    const auto number = [&ini](const char* key) { return ini[key].toString().toDouble(); };
    EXPECT_EQ(ini["StructureDetectionTyp"].toString(), "9");
    EXPECT_NEAR(number("StructureDetectionValueSmooth"), 0.25, 1e-6);
    EXPECT_NEAR(number("StructureDetectionValue4"), 0.8, 1e-6);
    EXPECT_NEAR(number("StructureDetectionRecoverTyp2\\Value3"), 0.3, 1e-6);
    EXPECT_NEAR(number("StructureDetectionRecoverTyp9\\Value1"), 0.5, 1e-6);
    EXPECT_NEAR(number("StructureDetectionRecoverTyp10\\Value4"), 1.0, 1e-6);
    int memoryKeys = 0;
    for (auto it = ini.begin(); it != ini.end(); ++it)
        memoryKeys += it.key().startsWith("StructureDetectionRecoverTyp") ? 1 : 0;
    EXPECT_EQ(memoryKeys, 44);

    m_Events.clear();
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->LoadProject(settings, home());
    }
    EXPECT_EQ(m_pDock->getStructureType(), 0);
    EXPECT_TRUE(p->m_apStructureSliders[0]->isHidden());
    EXPECT_EQ(Percent(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(p->m_pStructureSmoothSlider->GetValueInt(), 25);
    EXPECT_FALSE(m_Events.contains("previews"));
}

} // namespace
