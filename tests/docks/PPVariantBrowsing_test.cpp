// The film-type and blend-mode browsers of the post-processing dock: their
// buttons follow the main window's variant browser, every variant shows the
// result computed with its entry, and the pick (or, without one, the entry in
// use before) is written back into the list and the chain.
#include "hdrpostprocessingdockwidget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <memory>

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "MP_settings.h"
#include "PPChainList.h"
#include "PPFilmTypePanel.h"
#include "PPOptimiserPanel.h"
#include "PPParameterControls.h"
#include "PPVariantBrowsing.h"
#include "gui_test_support.h"
#include "hdralgorithmbrowser.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Stands in for the program's options during each test; the fixture registers it before the dock
// exists and withdraws it after the dock is gone.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

// Records the comparison it is asked to show and answers with `pick`.
struct BrowsingWindow : IOptimizerMainWindow
{
    bool IsPreviewMode() const override { return previewMode; }
    void TogglePreviewModeButton() override
    {
        // Flips the mode and counts the flip, so a switch there and back shows as two toggles
        // although the mode ends where it began.
        previewMode = !previewMode;
        ++toggles;
    }
    void SetPreviewGeneration(bool on, float progress, double) override
    {
        // Reports with `on` false are dropped, so the last entry is the progress of the last
        // report made while generating.
        if (on)
            generation.push_back(progress);
    }
    bool HasVariantBrowser() const override { return hasBrowser; }
    int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& captions, int ref) override
    {
        shown.clear();
        // An empty image is recorded as -1, which can't match an expected value, since those are
        // an entry's id plus one.
        for (const SVariant& v : variants)
            shown.push_back(v.rgb.empty() ? -1 : v.rgb[0]);
        names = captions;
        reference = ref;
        // Sampled while the comparison is up, because the dock may switch preview mode back off
        // once this call returns.
        previewDuringBrowse = previewMode;
        // With a real browser attached its answer is returned and `pick` is ignored; the arguments
        // are recorded in both cases.
        if (pBrowser)
            return pBrowser->RunVariants(variants, captions, ref);
        return pick;
    }

    bool hasBrowser = true;
    bool previewMode = false;
    int toggles = 0;
    int pick = -1;
    std::vector<float> generation;
    std::vector<int> shown; // first byte of each variant: which entry it was computed with
    QStringList names;
    int reference = -1;
    bool previewDuringBrowse = false;
    HDRAlgorithmBrowser* pBrowser = nullptr;
};

class VariantBrowsing : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        GUI::SetOptionsServices(&m_Options);
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        // Three channels for each of the 8 x 6 pixels, 144 values, all zero. As a member the
        // storage lasts beyond the DeleteBuffer call in TearDown.
        m_Picture.assign(8 * 6 * 3, 0);
        ASSERT_TRUE(CPostProcessing::InitBuffer(m_Picture.data(), {8, 6}, {0, 0}, false));
        // The main window's recompute, in short: the result's first byte
        // tells which film type or blend mode it was computed with.
        QObject::connect(m_pDock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [this] {
            // Counts each emission of the signal, so the tests can tell how often the dock asked
            // for a new result.
            ++m_iRecomputes;
            // The film type counts as long as the chain is empty. With an operator in front, its
            // combo parameter replaces it; if it had several, the last would win.
            int id = m_Chain.m_iFilmTyp;
            if (!m_Chain.m_veOperators.empty())
                for (const SParameter& g : m_Chain.m_veOperators[0].vParameters)
                    if (g.eType == eCOMBO)
                        id = static_cast<int>(g.pfValues[0]);
            const QSize size = CPostProcessing::GetBufferSize();
            // The id goes into the high byte of each 16-bit value, and the one added keeps id 0
            // apart from the black start picture. Film type 12 gives 13 << 8 = 3328, which the
            // tests expect to see as 13 in the variant.
            std::fill_n(CPostProcessing::GetBuffer(), size.width() * size.height() * 3,
                        static_cast<unsigned short>((id + 1) << 8));
        });
    }
    void TearDown() override
    {
        // The window is withdrawn while the dock still exists, and the buffer and the options go
        // only after the dock. The registrations point to members of this fixture, so none may
        // outlast the test.
        PPOptimiserPanel::SetMainWindow(nullptr);
        m_pDock.reset();
        CPostProcessing::DeleteBuffer();
        GUI::SetOptionsServices(nullptr);
        TemporaryHomeTest::TearDown();
    }

    PPFilmTypePanel& film() const { return *m_pDock->FilmTypePanel(); }
    // The chain's only operator, "Drehung", with its blend modes at `entry`.
    const SParameterSet& addOperatorWithBlendModes(int entry)
    {
        const COperatorCatalogue& c = m_pDock->Catalogue();
        // The catalogue, the operator items and the parameter sets share one index, so the
        // position found by name serves for all three.
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.name == QStringLiteral("Drehung")) {
                EXPECT_NE(m_pDock->addNewOperator(m_pDock->m_vlOperatorItems[static_cast<size_t>(i)]), nullptr);
                const SParameterSet& set = m_pDock->m_vlParameterSets[static_cast<size_t>(i)];
                set.vlComboBoxes[0]->setCurrentIndex(entry);
                // Adding the operator and choosing its mode can themselves ask for recomputes;
                // counting starts afresh after them.
                m_iRecomputes = 0;
                return set;
            }
        // ADD_FAILURE doesn't leave the function, and a reference has to be returned, so the first
        // set is handed back after the failure is noted.
        ADD_FAILURE() << "no Drehung";
        return m_pDock->m_vlParameterSets.front();
    }
    static QPushButton* browserButtonOf(const SParameterSet& set)
    {
        // Searches all the buttons below the combo box's parent, as the set itself isn't asked for
        // this one; the result is null if none qualifies.
        for (QPushButton* b : set.vlComboBoxes[0]->parentWidget()->findChildren<QPushButton*>())
            if (PPParameterControls::IsLayerModeBrowserButton(b))
                return b;
        return nullptr;
    }
    // The list positions that get a variant, in variant order.
    static std::vector<int> positionsWithText(const QComboBox* list)
    {
        // Separators have empty text and are left out. If one separator precedes list position 4,
        // that position lands at index 3, which is its variant number.
        std::vector<int> out;
        for (int k = 0; k < list->count(); ++k)
            if (!list->itemText(k).isEmpty())
                out.push_back(k);
        return out;
    }

    NoQuestions m_Options;
    CPostProcessing m_Chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    std::vector<unsigned short> m_Picture;
    BrowsingWindow m_Window;
    int m_iRecomputes = 0;
};

TEST_F(VariantBrowsing, ButtonsFollowTheRegisteredBrowser)
{
    const SParameterSet& set = addOperatorWithBlendModes(0);
    QPushButton* blend = browserButtonOf(set);
    ASSERT_NE(blend, nullptr);
    QPushButton* filmButton = film().m_pFilmTypBrowserButton;
    // No window has been registered yet at this point, so both buttons must start disabled.
    EXPECT_FALSE(filmButton->isEnabled());
    EXPECT_FALSE(blend->isEnabled());
    const struct
    {
        bool registered;
        bool hasBrowser;
        // Only a registered window that also has a browser enables the buttons. The last row
        // repeats the first to show that they come back on after having been off.
        bool enabled;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        // Set before registering, so that the registration already meets the new answer.
        m_Window.hasBrowser = c.hasBrowser;
        PPOptimiserPanel::SetMainWindow(c.registered ? &m_Window : nullptr);
        EXPECT_EQ(filmButton->isEnabled(), c.enabled) << c.registered << c.hasBrowser;
        EXPECT_EQ(blend->isEnabled(), c.enabled) << c.registered << c.hasBrowser;
    }
    // Without a browser a click shows nothing and changes nothing.
    m_Window.hasBrowser = false;
    // The window is still registered from the last case and only its answer has changed. Calling
    // the slot directly tests its own check, whatever state the button is in.
    film().filmTypeTypBrowserButtonClicked();
    EXPECT_EQ(m_iRecomputes, 0);
    EXPECT_TRUE(m_Window.names.isEmpty());
}

TEST_F(VariantBrowsing, FilmTypeBrowserShowsEveryTypeAndWritesTheChoiceBack)
{
    PPOptimiserPanel::SetMainWindow(&m_Window);
    GUI::CComboBox* list = film().m_pFilmTypComboBox;
    const std::vector<int> positions = positionsWithText(list);
    ASSERT_EQ(static_cast<int>(positions.size()), m_pDock->FilmTypes().RowCount());
    // With a separator in the list, positions and variant numbers differ, so a mix-up of the two
    // can't go unnoticed below.
    ASSERT_LT(static_cast<int>(positions.size()), list->count()) << "the shipped list has separators";
    const int start = 4; // row 3, after one separator
    const int lastPosition = positions.back();

    const struct
    {
        bool previewMode;
        int pick;
        int position;    // list position afterwards
        int toggles;     // preview-mode toggles
        int recomputes;  // after the variants
    } cases[] = {
        {false, 7, positions[7], 2, 0},  // a pick: preview mode back off, which recomputes
        {true, 7, positions[7], 0, 1},   // already in preview mode: one recompute
        {true, -1, start, 0, 1},         // closed without a pick: the type before
        {false, -2, lastPosition, 1, 0}, // closed by the program: the last type computed stays
    };
    for (const auto& c : cases) {
        // Selecting the start entry can trigger a recompute, so this comes before the counter is
        // reset. It also undoes what the case before left selected.
        film().m_pFilmTypComboBox->setCurrentIndex(start);
        m_Window.previewMode = c.previewMode;
        m_Window.toggles = 0;
        m_Window.generation.clear();
        m_Window.pick = c.pick;
        m_iRecomputes = 0;
        film().m_pFilmTypBrowserButton->click();

        EXPECT_TRUE(m_Window.previewDuringBrowse) << "computed at preview size";
        // Fatal on a mismatch, because the loop below indexes `shown` with every position.
        ASSERT_EQ(m_Window.shown.size(), positions.size());
        for (size_t j = 0; j < positions.size(); ++j) {
            EXPECT_EQ(m_Window.names[static_cast<int>(j)], list->itemText(positions[j])) << j;
            // The expected value comes from the entry's item data, the film type id, and not from
            // its place in the list.
            EXPECT_EQ(m_Window.shown[j], list->itemData(positions[j]).toInt() + 1) << j;
        }
        // The browser is given the variant number of the entry in use: list position 4 has one
        // separator before it, so 3.
        EXPECT_EQ(m_Window.reference, 3);
        // One report, plus one for each list position with separators included, plus one for each
        // named entry. A list of 5 positions with 4 names would give 1 + 5 + 4 = 10.
        ASSERT_EQ(static_cast<int>(m_Window.generation.size()), 1 + list->count() + static_cast<int>(positions.size()));
        EXPECT_FLOAT_EQ(m_Window.generation.back(), 1.0f);

        EXPECT_EQ(list->currentIndex(), c.position) << c.pick;
        EXPECT_EQ(m_Chain.m_iFilmTyp, list->itemData(c.position).toInt()) << c.pick;
        EXPECT_EQ(film().m_pFilmTypResetButton->isEnabled(), m_Chain.m_iFilmTyp != 0);
        EXPECT_EQ(m_Window.toggles, c.toggles) << c.pick;
        // Each variant costs exactly one recompute. The fake window's toggle emits no signal, so
        // where preview mode is switched back the extra count is 0.
        EXPECT_EQ(m_iRecomputes, static_cast<int>(positions.size()) + c.recomputes) << c.pick;
    }
}

TEST_F(VariantBrowsing, BlendModeBrowserShowsEveryModeAndWritesTheChoiceBack)
{
    PPOptimiserPanel::SetMainWindow(&m_Window);
    m_Window.previewMode = true;
    const SParameterSet& set = addOperatorWithBlendModes(0);
    GUI::CComboBox* modes = set.vlComboBoxes[0];
    const std::vector<int> positions = positionsWithText(modes);
    ASSERT_EQ(positions.size(), 66u) << "separators get no variant";
    QPushButton* button = browserButtonOf(set);
    ASSERT_NE(button, nullptr);
    // The fourth named mode, hence the reference 3 expected below whatever separators come before
    // it.
    const int start = positions[3];

    for (int pick : {10, -1}) {
        modes->setCurrentIndex(start);
        m_Window.pick = pick;
        button->click();
        ASSERT_EQ(m_Window.shown.size(), 66u);
        for (size_t j = 0; j < positions.size(); ++j) {
            EXPECT_EQ(m_Window.names[static_cast<int>(j)], modes->itemText(positions[j]));
            EXPECT_EQ(m_Window.shown[j], modes->itemData(positions[j]).toInt() + 1) << j;
        }
        EXPECT_EQ(m_Window.reference, 3);
        // The pick is a variant number and must be translated to a list position; -1 brings back
        // the mode selected before the click.
        const int expected = pick >= 0 ? positions[static_cast<size_t>(pick)] : start;
        EXPECT_EQ(modes->currentIndex(), expected);
        // The chain holds the mode's item data as a float in the operator's fifth parameter, so
        // both the list and the chain are checked.
        EXPECT_FLOAT_EQ(m_Chain.m_veOperators[0].vParameters[4].pfValues[0],
                        static_cast<float>(modes->itemData(expected).toInt()));
    }

    // Without a chain row there is no operator to compare.
    m_Window.names.clear();
    // Row -1 clears the selection. The names recorded by the runs above were emptied first, so any
    // new comparison would show up.
    m_pDock->m_pFilterStackList->setCurrentRow(-1);
    m_pDock->layermodeTypBrowserButtonClicked();
    EXPECT_TRUE(m_Window.names.isEmpty());
}

// Through the real variant browser: it opens on the current type and the
// type the user picks there becomes the dock's.
TEST_F(VariantBrowsing, FilmTypePickedInTheBrowserIsApplied)
{
    HDRAlgorithmBrowser browser(nullptr);
    m_Window.pBrowser = &browser;
    m_Window.previewMode = true;
    PPOptimiserPanel::SetMainWindow(&m_Window);
    GUI::CComboBox* list = film().m_pFilmTypComboBox;
    list->setCurrentIndex(4);
    const std::vector<int> positions = positionsWithText(list);
    int reference = -1;
    int amount = 0;
    // Has to be queued before the click, which returns only once the browser has been answered;
    // the timer then fires inside the browser's own event loop. The captured locals are still
    // alive at that time.
    QTimer::singleShot(50, &browser, [&] {
        reference = browser.m_iReferenceIndex;
        amount = browser.m_iImageAmount;
        // Puts the hover on variant 12 and selects it as the shortcut does, without needing real
        // mouse or key events.
        browser.m_iHoverIndex = 12;
        browser.shortcutSelect();
    });
    film().m_pFilmTypBrowserButton->click();
    // Both values keep their start values of -1 and 0 if the timer didn't run while the browser
    // was open, so these checks also prove that it did.
    EXPECT_EQ(reference, 3);
    EXPECT_EQ(amount, static_cast<int>(positions.size()));
    // Variant 12 is checked in three forms: as list position with separators counted, as table
    // row, and as the film type id stored in the chain.
    EXPECT_EQ(list->currentIndex(), positions[12]);
    EXPECT_EQ(film().SelectedRow(), 12);
    EXPECT_EQ(m_Chain.m_iFilmTyp, 12);
}

} // namespace
