/*
 * Checks the blend mode list and the operator pages by building real widgets and reading their
 * values back. A catalogue entry goes into Page, where BuildPage fills an SParameterSet with the
 * controls; DefaultGroups and CurrentGroups turn that set into parameter groups, and LoadGroups
 * writes an operator's groups into the widgets. The tests compare these groups with the
 * catalogue's own operator. The application and the resource catalogue are created once and
 * shared, so each test calls app() before its first widget and changes only copies of shared
 * entries.
 */
#include "PPBlendModes.h"
#include "PPParameterControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

#include "MP_calc.h"

#include "postprocessing/COperatorCatalogue.h"

namespace {

// QApplication keeps a reference to argc and uses argv for its whole life, so both are static. The
// object is created on the first call and deliberately not deleted; later calls return the same
// one.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "test_docks";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Loaded once on first use and handed out as const, so a test that needs a changed entry has to
// copy it.
const COperatorCatalogue& catalogue()
{
    static COperatorCatalogue c = [] {
        COperatorCatalogue cat;
        cat.AddFromResource();
        return cat;
    }();
    return c;
}

// One built operator page. The layout is a child of the box, so its plain pointer is valid only as
// long as the box lives.
struct Page
{
    explicit Page(const SCatalogueEntry& entry)
    {
        box = std::make_unique<QGroupBox>(entry.record.name);
        layout = new QVBoxLayout(box.get());
        PPParameterControls::BuildPage(entry, box.get(), layout, set);
    }
    std::unique_ptr<QGroupBox> box;
    QVBoxLayout* layout = nullptr;
    SParameterSet set;
};

TEST(BlendModes, FilledBoxHoldsTheSixteenGroups)
{
    app();
    QComboBox box;
    PPBlendModes::FillLayerEffectComboBox(&box);
    ASSERT_EQ(box.count(), 81);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.itemData(0).toInt(), 0);
    // Separators take up indices with an empty text, so an item's index differs from its mode
    // number: index 5, right after this one, carries mode 45.
    EXPECT_TRUE(box.itemText(4).isEmpty());
    EXPECT_EQ(box.itemText(5), QStringLiteral("Blendmode Addieren"));
    EXPECT_EQ(box.itemData(5).toInt(), 45);
    EXPECT_EQ(box.itemText(80), QStringLiteral("Blendmode HSL Maximum Farbe"));
    EXPECT_EQ(box.itemData(80).toInt(), 68);
    // Numbers without an item give -1, and so does looking for -1 itself.
    for (int mode : {48, 49, 59, 69, -1})
        EXPECT_EQ(PPBlendModes::IndexOfMode(&box, mode), -1) << mode;
    EXPECT_EQ(PPBlendModes::IndexOfMode(&box, 38), box.findText(QStringLiteral("Blendmode Grünkanal")));

    // Filling appends and does not clear: 2 x 81 = 162, and index 81 is the first item of the
    // second copy.
    PPBlendModes::FillLayerEffectComboBox(&box);
    EXPECT_EQ(box.count(), 162);
    EXPECT_FALSE(box.itemText(81).isEmpty()); // no separator between the two copies
    // A null box has to be accepted without effect.
    PPBlendModes::FillLayerEffectComboBox(nullptr);
}

// Every catalogued operator's page: its groups come in the fixed kind order
// with the catalogue defaults, and loading a chain operator's values shows
// them again.
TEST(ParameterControls, EveryCatalogueOperatorBuildsItsControls)
{
    app();
    const COperatorCatalogue& c = catalogue();
    // With an empty catalogue the loop would check nothing and still pass.
    ASSERT_GT(c.Count(), 0);
    for (int i = 0; i < c.Count(); ++i) {
        const SCatalogueEntry& entry = c.Entry(i);
        SCOPED_TRACE(entry.record.Kernel.toStdString());
        Page page(entry);
        const SParameterSet& set = page.set;
        // These lists run in parallel: the entry at one index belongs to the control at the same
        // index in the other list.
        EXPECT_EQ(set.vlComboBoxes.size(), set.vlOpacitySpinBoxes.size());
        EXPECT_EQ(set.vlSliders.size(), set.vlSliderButtons.size());
        EXPECT_EQ(set.vlGeometryPickers.size(), set.vlGeometryClearButtons.size());
        EXPECT_EQ(set.GroupLayout(), COperatorCatalogue::GroupLayout(entry));

        const SOperator fresh = c.NewOperator(i);
        const std::vector<SParameter> defaults = PPParameterControls::DefaultGroups(set);
        ASSERT_EQ(defaults.size(), fresh.vParameters.size());
        for (size_t g = 0; g < defaults.size(); ++g) {
            EXPECT_EQ(defaults[g].eType, fresh.vParameters[g].eType);
            // All 256 values of a group are compared, including those that no control of the page
            // sets.
            for (size_t v = 0; v < 256; ++v)
                EXPECT_FLOAT_EQ(defaults[g].pfValues[v], fresh.vParameters[g].pfValues[v]) << g << "/" << v;
        }
        // Initial values: a slider shows its default, the combo normal at 100 %.
        const std::vector<SParameter> current = PPParameterControls::CurrentGroups(set);
        // Counts sliders only, yet also indexes the groups. That works because the slider groups
        // come first in the fixed kind order; the checks after loading rely on the same rule.
        size_t s = 0;
        for (const SControlDefinition& control : entry.controls)
            if (control.kind == eControlSlider) {
                const int v = SliderMath::InitialValue(control.iMin, control.iMax, control.fDefault, control.iGrating);
                EXPECT_EQ(set.vlSliders[static_cast<int>(s)]->GetValueInt(), v);
                EXPECT_FLOAT_EQ(current[s].pfValues[0], SliderMath::Fraction(control.iMin, control.iMax, v));
                ++s;
            }
        // A combo group holds the blend mode in value 0 and the opacity in percent in value 1.
        for (const SParameter& g : current)
            if (g.eType == eCOMBO) {
                EXPECT_FLOAT_EQ(g.pfValues[0], 0.0f);
                EXPECT_FLOAT_EQ(g.pfValues[1], 100.0f);
            }

        // Load a changed operator: every value comes back from the widgets.
        SOperator edited = fresh;
        for (SParameter& g : edited.vParameters) {
            if (g.eType == eSLIDER)
                g.pfValues[0] = SliderMath::Fraction(0, 4, 1); // 0.25
            else if (g.eType == eCOMBO) {
                g.pfValues[0] = 38.0f;
                g.pfValues[1] = 40.0f;
            } else if (g.eType == eCOLOR) {
                g.pfValues[3] = 32.0f / 255.0f; // green: a colour is kept as whole 255ths
            } else {
                // A value each picker uses: y of point 0, 1 or 3.
                g.pfValues[g.eType == ePOS ? 1 : g.eType == eLINE ? 3 : 7] = 0.125f;
            }
        }
        ASSERT_TRUE(PPParameterControls::LoadGroups(edited, set));
        const std::vector<SParameter> loaded = PPParameterControls::CurrentGroups(set);
        for (size_t g = 0; g < loaded.size(); ++g) {
            if (edited.vParameters[g].eType == eSLIDER) {
                const HDRSlider* slider = set.vlSliders[static_cast<int>(g)];
                // A slider holds whole numbers, so 0.25 may not come back exactly: a range of 0 to
                // 100 gives 25, but 0 to 10 has no whole quarter. The integer position is compared
                // instead of the fraction.
                const int expected = SliderMath::InitialValue(slider->minimum(), slider->maximum(), 0.25f, 1);
                EXPECT_EQ(slider->GetValueInt(), expected);
            } else if (edited.vParameters[g].eType == eCOLOR) {
                // The colour itself; its circle position follows from it.
                for (size_t v = 2; v < 5; ++v)
                    EXPECT_FLOAT_EQ(loaded[g].pfValues[v], edited.vParameters[g].pfValues[v]) << g << "/" << v;
            } else {
                // The first eight values cover the coordinates of four points as well as a combo's
                // mode and opacity.
                for (size_t v = 0; v < 8; ++v)
                    EXPECT_FLOAT_EQ(loaded[g].pfValues[v], edited.vParameters[g].pfValues[v]) << g << "/" << v;
            }
        }
    }
}

TEST(ParameterControls, GroupsThatDoNotFitThePageLoadNowhereElse)
{
    app();
    const COperatorCatalogue& c = catalogue();
    const int index = c.FindOperatorListItemIdx(OperatorID(QStringLiteral("MP_calcPixelNeonLight")));
    // A negative index means the operator was not found, and it must not reach Entry().
    ASSERT_GE(index, 0);
    Page page(c.Entry(index));
    // Taken before the three refused loads and compared at the end: a refused operator must leave
    // the widgets as they were, not half filled.
    const std::vector<SParameter> before = PPParameterControls::CurrentGroups(page.set);

    SOperator oversized = c.NewOperator(index);
    oversized.vParameters.resize(16);
    for (SParameter& g : oversized.vParameters)
        g.eType = eCOMBO; // more combos than the page has
    EXPECT_FALSE(PPParameterControls::LoadGroups(oversized, page.set));

    SOperator shifted = c.NewOperator(index);
    shifted.vParameters.erase(shifted.vParameters.begin()); // every group one place early
    EXPECT_FALSE(PPParameterControls::LoadGroups(shifted, page.set));
    SOperator wrongKind = c.NewOperator(index);
    wrongKind.vParameters[0].eType = eCOMBO;
    // A changed value behind the group of the wrong kind: a load that skipped group 0 and went on
    // would show up in the final comparison.
    wrongKind.vParameters[1].pfValues[0] = 0.9f;
    EXPECT_FALSE(PPParameterControls::LoadGroups(wrongKind, page.set));

    const std::vector<SParameter> after = PPParameterControls::CurrentGroups(page.set);
    ASSERT_EQ(after.size(), before.size());
    for (size_t g = 0; g < after.size(); ++g)
        EXPECT_EQ(after[g].pfValues, before[g].pfValues) << g;
}

TEST(ParameterControls, TextureRangesMarkOnlyTheSlotsOfTheTable)
{
    app();
    const COperatorCatalogue& c = catalogue();
    const int index = c.FindOperatorListItemIdx(OperatorID(QStringLiteral("MP_calcPixelStructurePaper")));
    ASSERT_GE(index, 0);
    // A copy, because the range is changed below and the shared catalogue must keep its own.
    SCatalogueEntry entry = c.Entry(index);
    auto texture = std::find_if(entry.controls.begin(), entry.controls.end(),
                                [](const SControlDefinition& d) { return d.bHasTexture; });
    ASSERT_NE(texture, entry.controls.end());
    // A crafted add-on range: before the clamp the marking loop ran over
    // the whole integer range (and past its end).
    texture->iMin = std::numeric_limits<int>::min();
    texture->iMax = std::numeric_limits<int>::max();
    // Cleared first, so the 1 expected in this slot afterwards has to come from building the page.
    MP_UI_SetTextureNeeded(1023, 0);
    Page page(entry);
    EXPECT_EQ(MP_UI_GetTextureNeeded(0), 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(1023), 1);
}

TEST(ParameterControls, SliderArithmeticAndHiddenControls)
{
    app();
    // A catalogue of its own, so the made-up operator does not enter the shared one.
    COperatorCatalogue c;
    ASSERT_TRUE(c.AddFromDocument(
        "<operators><operator visible=\"1\" version=\"1\" kernel=\"MP_calcPixelT\" name=\"T\">"
        "<slider visible=\"1\" version=\"1\" name=\"Winkel\" min=\"0\" max=\"360\" default=\"0.3\" grating=\"90\"/>"
        "<slider visible=\"0\" version=\"1\" name=\"Versteckt\" min=\"0\" max=\"100\" default=\"0.501\" grating=\"1\"/>"
        "<slider visible=\"1\" version=\"1\" name=\"Eins\" min=\"7\" max=\"7\" default=\"0.5\" grating=\"1\"/>"
        "<combo visible=\"0\" version=\"1\"/><geometry visible=\"1\" version=\"1\"/>"
        "</operator></operators>"));
    Page page(c.Entry(0));
    HDRSlider* angle = page.set.vlSliders[0];
    // 0.3 of 0 to 360 is 108, and the nearest multiple of the grating 90 is 90.
    EXPECT_EQ(angle->GetValueInt(), 90);
    // The last two values lie outside 0 to 1 and must still end within the range. For those
    // between two steps, such as 0.4 with 144, only a multiple of 90 is required.
    for (float t : {0.0f, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 5.0f, -1.0f}) {
        angle->SetValueF(t);
        EXPECT_EQ(angle->GetValueInt() % 90, 0) << t;
        EXPECT_GE(angle->GetValueInt(), 0);
        EXPECT_LE(angle->GetValueInt(), 360);
    }
    // A hidden slider keeps its place in the list, so the indices of the following sliders still
    // match their groups.
    EXPECT_TRUE(page.set.vlSliders[1]->isHidden());
    // The default 0.501 falls on the whole position 50 of 0 to 100, so the centre reads 0.5.
    EXPECT_FLOAT_EQ(page.set.vlSliders[1]->GetCenterValueF(), 0.5f);
    EXPECT_FLOAT_EQ(page.set.vlSliders[2]->GetValueF(), 0.0f); // one value: no division by zero
    EXPECT_TRUE(page.set.vlComboBoxes[0]->isHidden());
    const std::vector<SParameter> defaults = PPParameterControls::DefaultGroups(page.set);
    // Three sliders, one combo and one geometry make five groups, with hidden controls counted,
    // which puts the combo at index 3.
    ASSERT_EQ(defaults.size(), 5u);
    EXPECT_EQ(defaults[3].eType, static_cast<unsigned int>(eCOMBO)); // a hidden combo still gives its group
    EXPECT_FLOAT_EQ(defaults[3].pfValues[1], 100.0f);
}

} // namespace
