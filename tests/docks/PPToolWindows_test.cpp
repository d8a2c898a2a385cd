// The dock's way into the tool windows, with recording stand-ins for the
// windows: the geometry buttons of a parameter page (painter, copy, paste,
// gradient preset, clear) and the shared clipboard, the texture button, and
// the stencil group's opening order, switch and project keys.
#include "PPToolWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "GUI_AppServices.h"
#include "MP_settings.h"
#include "PPChainList.h"
#include "PPExpertInfoPanel.h"
#include "PPFilmTypePanel.h"
#include "PPGrainPanel.h"
#include "PPGeometryMasks.h"
#include "PPOptimiserPanel.h"
#include "PPStencilPanel.h"
#include "gui_test_support.h"
#include "hdrdialogs.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpositionpicker.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

using Geometry = PPGeometryMasks::SGeometry;

// Stands in for the program's options. With `ask` false, as it starts, paste and clear run without
// a modal question; a test that sets it to true must queue an answer before each such click.
struct Questions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return ask; }
    bool ask = false;
};

// The toggle count complements the mode: a window that ends in the mode it started in may have
// stayed there (0 toggles) or have left and come back (2 toggles), and the final flag alone cannot
// tell these apart.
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

// Records what the dock asks of the windows and answers as told.
struct FakeTools : IPPToolWindows
{
    // Takes its snapshot during the call, because the dock may switch the preview back before the
    // click returns and the test can look. The return value plays the way of closing: true for the
    // user, false for the program.
    bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& title) override
    {
        painted = picker;
        paintedTitle = title;
        previewWhileOpen = preview && preview->previewMode;
        return shown;
    }
    // Returns the preset index the test laid down; -1 plays a window closed without a choice.
    int RunGradientPresets() override
    {
        ++presetRuns;
        return preset;
    }
    int ShowTextureSelector(const HDRSlider* slider) override
    {
        selectorSlider = slider;
        return texture;
    }
    // Samples the engine's global modes and the preview state at the moment of opening. The dock
    // changes some of them just for this call, so reading them after the click would show other
    // values.
    bool ShowStencilPainter() override
    {
        ++stencilRuns;
        stencilModeWhileOpen = MP_UI_GetPPStencilCopyMode();
        colorModuleWhileOpen = MP_UI_GetPPColorModuleCalcMode();
        previewWhileOpen = preview && preview->previewMode;
        return shown;
    }
    bool IsAutoUndoBeforeStencil() const override { return autoUndo; }
    // Counts the attempts, including those answered with false, so a test can make saving fail and
    // still see that it was asked for.
    bool SetUndo() override
    {
        ++undos;
        return undoSaved;
    }
    // Stores name and amount as one string, for example "m_iStencilWindowOpened+1", which lets a
    // test look up a single entry in the list.
    void HandleValue(const QString& name, int amount) override { counted << QStringLiteral("%1+%2").arg(name).arg(amount); }
    // Notes the preview and real-time state at the instant of copying. Both are switched back
    // afterwards, so the test could not reconstruct them from the end state.
    CExposureSeries::ECopyResult CopyResultToSource() override
    {
        ++copies;
        previewWhileCopying = preview && preview->previewMode;
        realTimeWhileCopying = realTime;
        return copyResult;
    }
    // These calls share one list, so comparing it checks the order as well as the set of calls.
    // The forced and the conditional update leave different words and cannot be mistaken for each
    // other.
    void ClearSelectivePainter() override { calls << QStringLiteral("clear selective"); }
    void ClearStencilPainter() override { calls << QStringLiteral("clear stencil"); }
    void UpdateHDRForced() override { calls << QStringLiteral("hdr"); }
    void UpdateHDR() override { calls << QStringLiteral("hdr-if-changed"); }
    bool IsRealTimeOn() const override { return realTime; }
    void ToggleRealTime() override { realTime = !realTime; }
    void ShowRawModule() override { calls << QStringLiteral("raw"); }

    // Not owned; the fixture points it at its own preview window. While it is null the sampled
    // preview flags simply become false.
    PreviewWindow* preview = nullptr;
    bool shown = true;
    int preset = -1;
    int texture = -1;
    bool autoUndo = false;
    HDRPositionPicker* painted = nullptr;
    QString paintedTitle;
    const HDRSlider* selectorSlider = nullptr;
    bool previewWhileOpen = false;
    int presetRuns = 0, stencilRuns = 0, undos = 0;
    // Starting at -1 keeps a painter that was not opened from looking like one that saw mode 0.
    int stencilModeWhileOpen = -1, colorModuleWhileOpen = -1;
    QStringList counted;
    bool undoSaved = true;
    CExposureSeries::ECopyResult copyResult = CExposureSeries::ECopyResult::Copied;
    int copies = 0;
    // The two sampled flags start as true, the opposite of what the copy test expects, so a copy
    // that did not happen cannot pass for one made at full size with real time off.
    bool previewWhileCopying = true, realTimeWhileCopying = true, realTime = false;
    QStringList calls;
};

// Closes the next modal box and keeps its text.
void closeNextBox(QString* text)
{
    // Call this before the click that opens the box. The modal box blocks the click in its own
    // event loop, and the zero timer fires inside that loop. The string must still exist then; it
    // stays empty if no message box is the active modal widget.
    QTimer::singleShot(0, [text] {
        if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->reject();
        }
    });
}

void answerNextQuestion(bool yes)
{
    // Queued ahead of the click for the same reason as in closeNextBox. It presses the box's real
    // button, so the dock receives the answer the way a user gives it.
    QTimer::singleShot(0, [yes] {
        if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget()))
            (yes ? box->YesButton() : box->NoButton())->click();
    });
}

class ToolWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        GUI::SetOptionsServices(&m_Questions);
        PPOptimiserPanel::SetMainWindow(&m_Preview);
        m_Tools.preview = &m_Preview;
        PPToolWindows::Set(&m_Tools);
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        // Counts the dock's recompute requests; no picture is calculated here. The connection
        // belongs to this dock object and ends with it.
        QObject::connect(m_pDock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    void TearDown() override
    {
        m_pDock.reset();
        PPToolWindows::Set(nullptr);
        PPOptimiserPanel::SetMainWindow(nullptr);
        GUI::SetOptionsServices(nullptr);
        // The engine modes are global to the process and outlive the fixture, so they are put back
        // by hand for the tests that follow.
        MP_UI_SetPPStencilCopyMode(1);
        MP_UI_SetPPColorModuleCalcMode(0);
        MP_UI_SetPPSelectiveCalcMode(0);
    }

    QListWidgetItem* CatalogueItem(const QString& name) const
    {
        // The catalogue and the dock's item list share their index: entry i of one belongs to item
        // i of the other. The first entry with the name wins.
        const COperatorCatalogue& c = m_pDock->Catalogue();
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.name == name)
                return m_pDock->m_vlOperatorItems[static_cast<size_t>(i)];
        ADD_FAILURE() << "no operator " << name.toStdString();
        return nullptr;
    }
    const SParameterSet& SetOf(const QString& name) const
    {
        // Goes from the name to the list item, from there to the number stored under Qt::UserRole,
        // and lets the dock turn that number into the index of the parameter page. The result is a
        // reference into the dock's own list and must not outlive the dock.
        const int i = m_pDock->FindOperatorListItemIdx(CatalogueItem(name)->data(Qt::UserRole).toUInt());
        return m_pDock->m_vlParameterSets[static_cast<size_t>(i)];
    }
    // Adds the operator, makes its row current and forgets the recomputes.
    void Add(const char* name)
    {
        // A failing ASSERT leaves just this helper; the calling test carries on. The name is a
        // plain UTF-8 literal because several operator names contain umlauts.
        ASSERT_NE(m_pDock->addNewOperator(CatalogueItem(QString::fromUtf8(name))), nullptr);
        // The new operator is taken to sit in the last row, so the row numbers the tests pass to
        // the chain follow the order of the Add calls.
        m_pDock->m_pFilterStackList->setCurrentRow(m_pDock->m_pFilterStackList->count() - 1);
        m_iRecomputes = 0;
    }
    static Geometry GeometryOf(const HDRPositionPicker& p, unsigned n)
    {
        // The eight floats keep the order of the picker's parameters, which makes the result
        // directly comparable with the chain's values and with the tables below. An unused shape
        // reads as eight zeros.
        Geometry g{};
        p.GetGeometry(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], n);
        return g;
    }
    static void SetGeometry(HDRPositionPicker& p, unsigned n, const Geometry& g)
    {
        p.SetGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], n);
    }
    // Shape n of the chain operator in `row`, as the chain reads it.
    Geometry ChainGeometry(int row, unsigned n) const
    {
        for (const SParameter& group : m_Chain.m_veOperators[static_cast<size_t>(row)].vParameters)
            if (group.eType == eGEO) {
                Geometry g{};
                // The group stores its shapes one after another in a flat array of eight floats
                // each: shape 0 is at 0 to 7, and shape 2 starts at 8 * 2 = 16 and ends at 23.
                for (unsigned k = 0; k < 8; ++k)
                    g[k] = group.pfValues[8 * n + k];
                return g;
            }
        ADD_FAILURE() << "no geometry group";
        return {};
    }

    Questions m_Questions;
    PreviewWindow m_Preview;
    FakeTools m_Tools;
    CPostProcessing m_Chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    int m_iRecomputes = 0;
};

// Three shapes that differ from each other in several floats, so a swapped or shifted row shows
// up. The first float is nonzero in all of them, unlike in an unused shape, and takes both values
// found in the preset table, 1 and 2.
const Geometry kThree[3] = {
    {1, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.25f, 0.75f},
    {2, 0.1f, 0.1f, 0.9f, 0.1f, 1.0f, 0.5f, 0.5f},
    {1, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.9f, 0.1f},
};

} // namespace

// Each row of the gradient table, its first and last member and the ones
// whose extent y repeats extent x; outside the table an unused shape.
TEST(GradientPresets, FollowTheTable)
{
    struct Case
    {
        int index;
        Geometry g;
    };
    // Neighbouring rows often differ in a single float: 3 and 4 in the last one (0 against 1), 35
    // and 36 in the first (1 against 2). An index that is off by one therefore fails here. The
    // last two rows lie just below and just above the table and must give eight zeros.
    const Case cases[] = {
        {0, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}},
        {3, {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0}},
        {4, {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1}},
        {8, {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f}},
        {15, {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f}},
        {17, {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0}},
        {23, {1, 1, 1, 0.3f, 0.5f, 1, 1, 0}},
        {26, {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1}},
        {28, {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1}},
        {35, {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {36, {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {43, {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {47, {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {49, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}},
        {55, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}},
        {-1, {}},
        {56, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Geometry g = PPGeometryMasks::GradientPreset(c.index);
        for (size_t k = 0; k < 8; ++k)
            EXPECT_FLOAT_EQ(g[k], c.g[k]) << "float " << k;
    }
    // The table above holds samples; this loop holds every preset to the common rules. The first
    // float is 1 or 2, so no preset comes out as an unused shape, and float 5 is 1 throughout. The
    // upper bound is 2 because the first float may reach it.
    for (int i = 0; i < PPGeometryMasks::kPresetCount; ++i) {
        const Geometry g = PPGeometryMasks::GradientPreset(i);
        EXPECT_TRUE(g[0] == 1 || g[0] == 2) << i;
        EXPECT_EQ(g[5], 1.0f) << i;
        for (float v : g)
            EXPECT_TRUE(v >= 0.0f && v <= 2.0f) << i;
    }
}

// Preset 0 on an operator with three shapes leaves exactly the preset's
// shape, in the picker and in the chain; paste brings the three back.
TEST_F(ToolWindows, PresetReplacesTheShapesAndPasteBringsThemBack)
{
    Add("Kantenverstärker");
    const SParameterSet& set = SetOf(QStringLiteral("Kantenverstärker"));
    ASSERT_EQ(set.vlGeometryPickers.size(), 1);
    HDRPositionPicker& picker = *set.vlGeometryPickers[0];
    for (unsigned n = 0; n < 3; ++n)
        SetGeometry(picker, n, kThree[n]);
    // The shapes were written straight into the picker; the forced update makes the chain follow
    // before its icon is read.
    picker.ForceValueUpdate();
    // Bit 128 of the icon index is the "+selective" mark. Masking it leaves the other bits free to
    // have any value.
    EXPECT_EQ(m_Chain.GetLayerIconIndex(0) & 128, 128);
    EXPECT_FALSE(set.vlGeometryPasteButtons[0]->isEnabled()) << "nothing to paste yet";

    m_Tools.preset = 0;
    m_iRecomputes = 0;
    // Before the preset overwrites the page, its three shapes go to the clipboard without a press
    // of the copy button. That is what the paste further down relies on.
    set.vlGeometryPresetButtons[0]->click();
    EXPECT_EQ(m_Tools.presetRuns, 1);
    EXPECT_EQ(PPGeometryMasks::CountInUse(picker), 1);
    const Geometry preset0 = {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0};
    // Compared exactly, without a tolerance: the floats have to travel from the preset through the
    // picker to the chain unchanged.
    EXPECT_EQ(GeometryOf(picker, 0), preset0);
    EXPECT_EQ(ChainGeometry(0, 0), preset0);
    // Row 1 held a shape a moment ago. Writing row 0 alone would leave it in the chain, so the
    // other rows have to be emptied too.
    EXPECT_EQ(ChainGeometry(0, 1), Geometry{});
    // A lower bound, because one click may report more than one value change; the exact number is
    // not part of the contract.
    EXPECT_GE(m_iRecomputes, 1) << "the operator is active: it recomputes";
    // Every page can paste the replaced shapes back.
    for (const SParameterSet& s : m_pDock->m_vlParameterSets)
        for (QPushButton* b : s.vlGeometryPasteButtons)
            EXPECT_TRUE(b->isEnabled());

    set.vlGeometryPasteButtons[0]->click();
    EXPECT_EQ(PPGeometryMasks::CountInUse(picker), 3);
    for (unsigned n = 0; n < 3; ++n)
        EXPECT_EQ(ChainGeometry(0, n), kThree[n]) << n;
}

// A closed preset window keeps the shapes but still refreshes the operator;
// on an operator without shapes the clipboard stays as it was.
TEST_F(ToolWindows, PresetWithoutChoiceKeepsTheShapes)
{
    Add("Kantenverstärker");
    const SParameterSet& set = SetOf(QStringLiteral("Kantenverstärker"));
    HDRPositionPicker& picker = *set.vlGeometryPickers[0];
    m_Tools.preset = -1;
    set.vlGeometryPresetButtons[0]->click();
    EXPECT_FALSE(m_pDock->GeometryMasks().HasContent()) << "no shapes: nothing copied";
    EXPECT_FALSE(set.vlGeometryPasteButtons[0]->isEnabled());

    // Row 5 is used while rows 0 to 4 stay empty: shapes need not be packed at the front, and the
    // chain must keep the same row number.
    SetGeometry(picker, 5, kThree[1]);
    m_iRecomputes = 0;
    set.vlGeometryPresetButtons[0]->click();
    EXPECT_EQ(GeometryOf(picker, 5), kThree[1]);
    EXPECT_EQ(ChainGeometry(0, 5), kThree[1]) << "the value update reached the chain";
    EXPECT_GE(m_iRecomputes, 1);
    // The clipboard is filled although no preset was chosen, so a page with shapes is copied
    // whatever the window answers.
    EXPECT_TRUE(m_pDock->GeometryMasks().HasContent());
}

// Copy on one operator, paste on another: all 32 rows replace the second
// operator's own shapes, also where the clipboard row is unused. Clear then
// removes them and the "+selective" icon.
TEST_F(ToolWindows, CopyPasteAndClearAcrossOperators)
{
    Add("Kantenverstärker");
    HDRPositionPicker& first = *SetOf(QStringLiteral("Kantenverstärker")).vlGeometryPickers[0];
    // Rows 0 and 2 leave a gap at row 1. The gap is copied as a gap, and the rows do not move up.
    SetGeometry(first, 0, kThree[0]);
    SetGeometry(first, 2, kThree[2]);
    const SParameterSet& firstSet = SetOf(QStringLiteral("Kantenverstärker"));
    m_iRecomputes = 0;
    firstSet.vlGeometryCopyButtons[0]->click();
    EXPECT_EQ(m_iRecomputes, 0) << "copy recomputes nothing";
    EXPECT_TRUE(firstSet.vlGeometryPasteButtons[0]->isEnabled());

    Add("Farbton Kantenverstärker");
    const SParameterSet& second = SetOf(QStringLiteral("Farbton Kantenverstärker"));
    HDRPositionPicker& picker = *second.vlGeometryPickers[0];
    // The target has shapes where the clipboard has none: row 1 meets the gap and row 31 is the
    // last of the 32. A paste that copied just the used rows, or stopped early, would leave one of
    // them behind.
    SetGeometry(picker, 1, kThree[1]);
    SetGeometry(picker, 31, kThree[1]);
    second.vlGeometryPasteButtons[0]->click();
    EXPECT_EQ(GeometryOf(picker, 0), kThree[0]);
    EXPECT_EQ(GeometryOf(picker, 1), Geometry{}) << "an unused clipboard row replaces the shape";
    EXPECT_EQ(GeometryOf(picker, 2), kThree[2]);
    EXPECT_EQ(GeometryOf(picker, 31), Geometry{});
    // Chain row 1 is the second operator, added after "Kantenverstärker" in row 0.
    EXPECT_EQ(ChainGeometry(1, 2), kThree[2]);
    EXPECT_EQ(m_Chain.GetLayerIconIndex(1) & 128, 128);

    m_iRecomputes = 0;
    second.vlGeometryClearButtons[0]->click();
    EXPECT_EQ(PPGeometryMasks::CountInUse(picker), 0);
    EXPECT_EQ(ChainGeometry(1, 2), Geometry{});
    EXPECT_EQ(m_Chain.GetLayerIconIndex(1) & 128, 0);
    EXPECT_GE(m_iRecomputes, 1);
    EXPECT_EQ(PPGeometryMasks::CountInUse(first), 2) << "the first operator keeps its shapes";
}

// With security queries on, paste and clear ask first; "Nein" changes nothing.
TEST_F(ToolWindows, PasteAndClearAskWhenQueriesAreOn)
{
    Add("Kantenverstärker");
    const SParameterSet& set = SetOf(QStringLiteral("Kantenverstärker"));
    HDRPositionPicker& picker = *set.vlGeometryPickers[0];
    SetGeometry(picker, 0, kThree[0]);
    set.vlGeometryCopyButtons[0]->click();
    // The picker now differs from the clipboard, so the shape in row 0 tells whether the paste
    // ran: kThree[1] means refused, kThree[0] means pasted.
    SetGeometry(picker, 0, kThree[1]);
    // Switched on after the setup, so the questions are limited to the four clicks below, each
    // with its own queued answer.
    m_Questions.ask = true;

    answerNextQuestion(false);
    set.vlGeometryPasteButtons[0]->click();
    EXPECT_EQ(GeometryOf(picker, 0), kThree[1]);
    answerNextQuestion(false);
    set.vlGeometryClearButtons[0]->click();
    EXPECT_EQ(GeometryOf(picker, 0), kThree[1]);

    answerNextQuestion(true);
    set.vlGeometryPasteButtons[0]->click();
    EXPECT_EQ(GeometryOf(picker, 0), kThree[0]);
    answerNextQuestion(true);
    set.vlGeometryClearButtons[0]->click();
    EXPECT_EQ(PPGeometryMasks::CountInUse(picker), 0);
}

// The painter gets the page's picker and the operator's name; from full
// size it runs in preview mode and returns to full size when the user closes
// it, and stays in preview mode when the program closed it.
TEST_F(ToolWindows, EditOpensThePainterInPreviewMode)
{
    Add("Kantenverstärker");
    const SParameterSet& set = SetOf(QStringLiteral("Kantenverstärker"));
    struct Case
    {
        bool previewMode;
        bool shown;
        bool previewAfter;
        int toggles;
    };
    // Two toggles mean into preview and back out, one means the return was left out, and a start
    // in preview mode must not toggle at all. Checking the final mode alone would miss a needless
    // switch there and back.
    const Case cases[] = {{true, true, true, 0}, {false, true, false, 2}, {false, false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previewMode << c.shown);
        m_Preview.previewMode = c.previewMode;
        m_Preview.toggles = 0;
        m_Tools.shown = c.shown;
        // Cleared in each round, otherwise the pointer recorded by the previous case would satisfy
        // the check without the painter having opened.
        m_Tools.painted = nullptr;
        set.vlGeometryEditButtons[0]->click();
        EXPECT_EQ(m_Tools.painted, set.vlGeometryPickers[0]);
        EXPECT_EQ(m_Tools.paintedTitle, m_Chain.m_veOperators[0].name);
        EXPECT_TRUE(m_Tools.previewWhileOpen);
        EXPECT_EQ(m_Preview.previewMode, c.previewAfter);
        EXPECT_EQ(m_Preview.toggles, c.toggles);
    }
}

// The texture button opens the selector for its slider; a chosen texture
// becomes the slider's value and the operator's group; none changes nothing.
TEST_F(ToolWindows, TextureButtonSetsTheSliderFromTheSelector)
{
    Add("Analoges_Korn");
    const SParameterSet& set = SetOf(QStringLiteral("Analoges_Korn"));
    QPushButton* texture = set.vlSliderButtons[0];
    // The operator's first slider has a texture button and its second a play button. Everything
    // below depends on this, so the test stops here if the page is laid out differently.
    ASSERT_TRUE(PPParameterControls::IsTextureButton(texture));
    EXPECT_FALSE(PPParameterControls::IsTextureButton(set.vlSliderButtons[1])) << "the ISO slider has a play button";
    HDRSlider* slider = set.vlSliders[0];

    m_Tools.texture = 905;
    texture->click();
    EXPECT_EQ(m_Tools.selectorSlider, slider);
    EXPECT_EQ(slider->GetValueInt(), 905);
    const float stored = m_Chain.m_veOperators[0].vParameters[0].pfValues[0];
    // The slider shows 905 but the chain holds 5/17, about 0.294: the operator's group stores a
    // fraction and not the selector's number. The tolerance covers the float rounding of that
    // fraction.
    EXPECT_NEAR(stored, 5.0f / 17.0f, 1e-6f);
    EXPECT_GE(m_iRecomputes, 1);

    // With -1 the earlier choice has to survive, so 905 is still expected, and an unchanged slider
    // must not cost a recompute.
    m_Tools.texture = -1;
    m_iRecomputes = 0;
    texture->click();
    EXPECT_EQ(slider->GetValueInt(), 905);
    EXPECT_EQ(m_iRecomputes, 0);
}

// Without registered windows the buttons that open them are disabled; copy,
// paste and clear work without a window.
TEST_F(ToolWindows, ButtonsThatOpenMissingWindowsAreDisabled)
{
    const SParameterSet& geometry = SetOf(QStringLiteral("Kantenverstärker"));
    const SParameterSet& grain = SetOf(QStringLiteral("Analoges_Korn"));
    PPStencilPanel& stencil = *m_pDock->StencilPanel();
    // Runs on one dock that is already built, so the buttons have to follow each call of Set at
    // once, not just at construction. Both changes are covered, as the fixture starts with the
    // windows registered, and the last round leaves them registered.
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered);
        PPToolWindows::Set(registered ? &m_Tools : nullptr);
        EXPECT_EQ(geometry.vlGeometryEditButtons[0]->isEnabled(), registered);
        EXPECT_EQ(geometry.vlGeometryPresetButtons[0]->isEnabled(), registered);
        EXPECT_TRUE(geometry.vlGeometryCopyButtons[0]->isEnabled());
        EXPECT_TRUE(geometry.vlGeometryClearButtons[0]->isEnabled());
        EXPECT_EQ(grain.vlSliderButtons[0]->isEnabled(), registered);
        EXPECT_TRUE(grain.vlSliderButtons[1]->isEnabled()) << "play buttons are not tool buttons";
        EXPECT_EQ(stencil.m_pStencilOpenButton->isEnabled(), registered);
    }
}

// The stencil painter opens in preview mode with its corrections in the
// picture and the colour module off; afterwards the active button is on, and
// only a user's close recomputes and returns to full size.
TEST_F(ToolWindows, StencilPainterOpensInPreviewModeAndSwitchesTheCopiesOn)
{
    PPStencilPanel& panel = *m_pDock->StencilPanel();
    struct Case
    {
        bool previewMode;
        bool shown;
        bool autoUndo;
        bool previewAfter;
        int toggles;
        int undos;
    };
    const Case cases[] = {
        {true, true, false, true, 0, 0},
        {false, true, true, false, 2, 1},
        {false, false, false, true, 1, 0},
        {true, false, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previewMode << c.shown << c.autoUndo);
        // Each case ends with the button on and the engine modes changed, so the starting state is
        // set up anew every time. setChecked emits no clicked signal, which is why the copy mode
        // is set separately to match the button.
        panel.m_pStencilActiveButton->setChecked(false);
        MP_UI_SetPPStencilCopyMode(0);
        // A value other than 0 is needed here: the module must read 0 while the painter is open,
        // and 3 afterwards proves that the old mode was restored and not merely left at 0.
        MP_UI_SetPPColorModuleCalcMode(3);
        m_Preview.previewMode = c.previewMode;
        m_Preview.toggles = 0;
        m_Tools.shown = c.shown;
        m_Tools.autoUndo = c.autoUndo;
        m_Tools.undos = 0;
        m_Chain.m_bResultOutdated = false;
        m_Chain.m_bPreviewOutdated = false;
        m_iRecomputes = 0;

        panel.m_pStencilOpenButton->click();
        EXPECT_EQ(m_Tools.undos, c.undos);
        // Holds in all four cases, also those that start at full size, because the switch to
        // preview comes before the window opens.
        EXPECT_TRUE(m_Tools.previewWhileOpen);
        EXPECT_EQ(m_Tools.stencilModeWhileOpen, 0) << "the saved mode is back while the painter is open";
        EXPECT_EQ(m_Tools.colorModuleWhileOpen, 0);
        EXPECT_EQ(MP_UI_GetPPColorModuleCalcMode(), 3);
        EXPECT_TRUE(panel.m_pStencilActiveButton->isChecked());
        EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
        EXPECT_EQ(m_Preview.previewMode, c.previewAfter);
        EXPECT_EQ(m_Preview.toggles, c.toggles);
        // In preview mode the picture is recomputed before opening; a user's
        // close marks the chain and recomputes once more.
        const int expected = (c.previewMode ? 1 : 0) + (c.shown && c.previewMode ? 1 : 0);
        // For the four cases in order this gives 2, 0, 0 and 1. A user's close at full size counts
        // no request here, yet the result must still be marked outdated; a program's close from
        // full size leaves both untouched.
        EXPECT_EQ(m_iRecomputes, expected);
        EXPECT_EQ(m_Chain.m_bResultOutdated, c.shown || c.previewMode);
    }
    // The list is not cleared between the cases, so this asks whether the opening was counted at
    // all, not how often.
    EXPECT_TRUE(m_Tools.counted.contains(QStringLiteral("m_iStencilWindowOpened+1")));
}

// The combined area, built on request: its RAW row opens the RAW adjust
// window, the other rows the painters of their groups, and each information
// button explains its own row in a box.
TEST_F(ToolWindows, TheCombinedAreaOpensTheRawWindowAndTheRowsExplainThemselves)
{
    EXPECT_EQ(m_pDock->m_pCombinedRAWSelectiveStencilCollapsible, nullptr) << "the dock shows the separate groups";
    m_pDock->InitializeCombinedRAWSelectiveStencilArea();
    ASSERT_NE(m_pDock->m_pCombinedRAWSelectiveStencilCollapsible, nullptr);
    int selectiveOpens = 0;
    // The selective painter is announced by a signal of the dock, while the RAW window and the
    // stencil painter are reached through the tools interface. So this row needs its own counter.
    QObject::connect(m_pDock.get(), &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked,
                     [&selectiveOpens] { ++selectiveOpens; });
    m_pDock->m_apCombinedOpenButtons[0]->click();
    EXPECT_EQ(m_Tools.calls, QStringList{QStringLiteral("raw")});
    m_pDock->m_apCombinedOpenButtons[1]->click();
    EXPECT_EQ(selectiveOpens, 1);
    m_pDock->m_apCombinedOpenButtons[2]->click();
    EXPECT_EQ(m_Tools.stencilRuns, 1);

    QStringList texts;
    for (QPushButton* info : m_pDock->m_apCombinedInfoButtons) {
        QString text;
        // One closing is queued per button. It fires while click() is still waiting in the box, so
        // the string of this loop round is still alive when it is written.
        closeNextBox(&text);
        info->click();
        texts << text;
    }
    // Comparing the whole list also fixes the order, so two buttons with swapped texts fail as
    // well as a missing box.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("combinedRAWSelectiveStencil Info RAW Message Text"),
                                  QStringLiteral("combinedRAWSelectiveStencil Info SelectivePainter Message Text"),
                                  QStringLiteral("combinedRAWSelectiveStencil Info StencilPainter Message Text")}));
}

// The active button sets the engine's copy mode and recomputes; the project
// keeps both painters' switches and loading sets the modes from them.
TEST_F(ToolWindows, SwitchesFollowTheButtonsAndTheProject)
{
    PPStencilPanel& panel = *m_pDock->StencilPanel();
    // The button of a new dock starts on, so this first click switches it off: mode 0 and exactly
    // one recompute.
    panel.m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 0);
    EXPECT_EQ(m_iRecomputes, 1);
    panel.m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.colorLumetra"));
    {
        // Both active switches are on in a new dock, so saving them as off gives the loading
        // further down something to change.
        panel.m_pStencilActiveButton->setChecked(false);
        m_pDock->m_pSelectivePainterActiveButton->setChecked(false);
        m_pDock->m_pSelectivePainterOptimizerButton->setChecked(true);
        // The inner block matters: QSettings writes its remaining changes when it is destroyed, so
        // the file is complete before the next block opens it.
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/StencilActive")).toBool(), false);
        EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/SelectivePainterActive")).toBool(), false);
        EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/SelectivePainterOptimize")).toBool(), true);
    }
    // The new dock is built while the old one still exists, and the old one is destroyed by the
    // assignment. The new one is not connected to the recompute counter and has not been given the
    // chain, so this part checks buttons and engine modes only.
    m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1) << "a new dock switches the painted layers on";
    {
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->LoadProject(settings, dir.path());
    }
    EXPECT_FALSE(m_pDock->StencilPanel()->m_pStencilActiveButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_TRUE(m_pDock->m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 0);
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);

    // A project without the keys leaves the buttons as they are.
    QSettings empty(dir.filePath(QStringLiteral("empty.colorLumetra")), QSettings::IniFormat);
    // The button is set against the engine, whose mode is still 0 from the project before. After
    // loading, the mode must be 1: without a key the button keeps its state and the mode is taken
    // from the button.
    m_pDock->StencilPanel()->m_pStencilActiveButton->setChecked(true);
    m_pDock->LoadProject(empty, dir.path());
    EXPECT_TRUE(m_pDock->StencilPanel()->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
}

// Finalise mode shows both painter groups, expert mode hides them.
TEST_F(ToolWindows, PainterGroupsBelongToTheFinaliseMode)
{
    // A widget counts as visible only while its parents are shown too, so without this call the
    // first checks would fail whatever the mode. A new dock starts in finalise mode.
    m_pDock->show();
    EXPECT_TRUE(m_pDock->StencilPanel()->isVisible());
    EXPECT_TRUE(m_pDock->m_pSelectivePainterGroupBox->isVisible());
    m_pDock->m_pExpertButton->click();
    EXPECT_FALSE(m_pDock->StencilPanel()->isVisible());
    EXPECT_FALSE(m_pDock->m_pSelectivePainterGroupBox->isVisible());
    m_pDock->m_pFinalizeButton->click();
    EXPECT_TRUE(m_pDock->StencilPanel()->isVisible());
}

// Copy result to source at full size: every chain operator, optimiser,
// painter and the film type start anew; the view comes back as it was.
// Without a saved undo point nothing is copied; a result of another size is
// refused and the settings stay.
TEST_F(ToolWindows, CopyResultToSourceOnlyAfterASavedUndoPointAndAtEqualSize)
{
    using R = CExposureSeries::ECopyResult;
    // `reset` covers everything that has to start anew together, from the operators to the
    // painters; `refusedBox` marks the case that must explain itself in a message.
    struct Case
    {
        const char* name;
        bool undoSaved;
        R result;
        bool previewMode;
        bool realTime;
        bool reset;
        bool refusedBox;
    };
    // Having nothing to copy is treated like a success and resets. A different size and a missing
    // undo point both keep the settings, but the first reaches the copy and shows a box, while the
    // second stops before the copy and stays silent.
    const Case cases[] = {
        {"copied from preview mode", true, R::Copied, true, true, true, false},
        {"copied at full size", true, R::Copied, false, false, true, false},
        {"nothing to copy still resets", true, R::NothingToCopy, true, false, true, false},
        {"size differs", true, R::SizeDiffers, true, true, false, true},
        {"no undo point", false, R::Copied, true, true, false, false},
    };
    PPOptimiserPanel& optimiser = *m_pDock->OptimiserPanel();
    PPFilmTypePanel& film = *m_pDock->FilmTypePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain and the dock's rows are emptied together, so the operator added next is at
        // index 0 in both, where the checks below look for it.
        m_Chain.m_veOperators.clear();
        m_pDock->clearOperatorList();
        Add("Kantenverstärker");
        ASSERT_TRUE(m_Chain.m_veOperators[0].bActive);
        optimiser.m_aOptimizer[eOptimizerGamma].pButton->click();
        ASSERT_TRUE(optimiser.m_aOptimizer[eOptimizerGamma].pButton->isChecked());
        PPGrainPanel& grain = *m_pDock->GrainPanel();
        // A click toggles, and the refused cases leave these buttons on, so an unconditional click
        // would switch them off in the following round.
        for (QPushButton* b : {grain.m_pGrainAnalogButton, grain.m_pGrainFraktalButton})
            if (!b->isChecked())
                b->click();
        film.m_pFilmTypComboBox->setCurrentIndex(2);
        ASSERT_NE(film.SelectedRow(), 0);
        m_Tools.undoSaved = c.undoSaved;
        m_Tools.copyResult = c.result;
        m_Tools.copies = 0;
        m_Tools.calls.clear();
        m_Tools.realTime = c.realTime;
        m_Preview.previewMode = c.previewMode;
        m_iRecomputes = 0;
        QString box;
        // Queued just where a box is expected. A closing that met no box could still be pending
        // when this round's string is gone.
        if (c.refusedBox)
            closeNextBox(&box);

        m_pDock->m_pCopyToOriginalButton->click();
        EXPECT_EQ(m_Tools.copies, c.undoSaved ? 1 : 0);
        // Without a copy the two samples are left over from an earlier case and say nothing about
        // this one.
        if (c.undoSaved) {
            EXPECT_FALSE(m_Tools.previewWhileCopying) << "the full-size result is copied";
            EXPECT_FALSE(m_Tools.realTimeWhileCopying);
        }
        // Preview and real time were both off during the copy, so equality with the starting
        // values means each was switched back exactly where it had been on before.
        EXPECT_EQ(m_Preview.previewMode, c.previewMode);
        EXPECT_EQ(m_Tools.realTime, c.realTime);
        // The operator is switched off and not removed: it is still found at index 0 after the
        // copy.
        EXPECT_EQ(!m_Chain.m_veOperators[0].bActive, c.reset);
        EXPECT_EQ(!optimiser.m_aOptimizer[eOptimizerGamma].pButton->isChecked(), c.reset);
        EXPECT_EQ(film.SelectedRow() == 0, c.reset);
        EXPECT_EQ(!grain.m_pGrainAnalogButton->isChecked(), c.reset);
        EXPECT_EQ(!grain.m_pGrainFraktalButton->isChecked(), c.reset);
        // The order counts: both painters are cleared before the picture is updated, and the
        // update has to be the forced one, since the conditional call would record another word.
        EXPECT_EQ(m_Tools.calls, c.reset ? QStringList({"clear selective", "clear stencil", "hdr"}) : QStringList());
        EXPECT_EQ(box.isEmpty(), !c.refusedBox);
        // The refused cases leave the optimiser on, and the click at the start of the next round
        // would then switch it off.
        optimiser.m_aOptimizer[eOptimizerGamma].pButton->setChecked(false);
    }
}

// The expert info area lists the finishing functions still on; after a copy
// that switched them off it no longer lists them (it is told, as after a mode
// change). A refused copy switches nothing off and leaves the lines.
TEST_F(ToolWindows, CopyResultToSourceRefreshesTheExpertInfoLines)
{
    using R = CExposureSeries::ECopyResult;
    using L = PPExpertInfoPanel;
    PPExpertInfoPanel& info = *m_pDock->ExpertInfoPanel();
    PPFilmTypePanel& film = *m_pDock->FilmTypePanel();
    PPOptimiserPanel& optimiser = *m_pDock->OptimiserPanel();
    PPGrainPanel& grain = *m_pDock->GrainPanel();
    const auto lines = [&info] {
        QString shown;
        for (int line = 0; line < L::eLineCount; ++line)
            if (info.IsLineShown(static_cast<L::ELine>(line)))
                shown += QString::number(line);
        return shown;
    };
    // The four names have to stand here in ascending order of their enum values, because the
    // lambda above collects the lines in that order.
    const QString all = QString::number(L::eFilmType) + QString::number(L::eOptimizer)
                        + QString::number(L::eGrainAnalog) + QString::number(L::eGrainFraktal);
    // The refused copy comes first and leaves everything on, so the second round finds buttons
    // already checked and must not click them again.
    for (R result : {R::SizeDiffers, R::Copied}) {
        SCOPED_TRACE(result == R::Copied ? "copied" : "refused");
        film.m_pFilmTypComboBox->setCurrentIndex(2);
        if (!optimiser.m_pOptimizeAllActiveButton->isChecked())
            optimiser.m_pOptimizeAllActiveButton->click();
        for (QPushButton* b : {grain.m_pGrainAnalogButton, grain.m_pGrainFraktalButton})
            if (!b->isChecked())
                b->click();
        // Called by hand so the lines are current before the copy, whichever of the settings above
        // already refreshed them.
        m_pDock->RecalcExpertInfoArea();
        ASSERT_EQ(lines(), all);
        m_Tools.undoSaved = true;
        m_Tools.copyResult = result;
        QString box;
        if (result == R::SizeDiffers)
            closeNextBox(&box);

        m_pDock->m_pCopyToOriginalButton->click();
        // Read before any refresh by the test itself, so it holds what the copy alone left on the
        // panel.
        const QString after = lines();
        if (result == R::SizeDiffers) {
            EXPECT_EQ(after, all);
            continue;
        }
        EXPECT_FALSE(info.IsLineShown(L::eFilmType));
        EXPECT_FALSE(info.IsLineShown(L::eOptimizer));
        // A refresh by hand must change nothing any more. If the copy had not told the panel, the
        // lines read earlier would differ from these.
        m_pDock->RecalcExpertInfoArea();
        EXPECT_EQ(after, lines()) << "the lines show the state after the copy";
    }
}

// Switched-off painters are not cleared.
TEST_F(ToolWindows, CopyResultToSourceLeavesSwitchedOffPaintersAlone)
{
    m_pDock->StencilPanel()->m_pStencilActiveButton->click();
    m_pDock->m_pSelectivePainterActiveButton->click();
    m_pDock->m_pCopyToOriginalButton->click();
    EXPECT_EQ(m_Tools.calls, QStringList({"hdr"}));
}
