/*
 * Drives the post-processing dock through its buttons, context actions and parameter controls and
 * checks what reaches the operator chain. The fixture ties one dock to one chain and counts the
 * dock's recompute requests, so a test can compare three things after each step: the rows in the
 * list, the operators in the chain and the number of requests. Row r of the list has to stand for
 * operator r of the chain, and many checks come back to that rule. Tests clear the counter and the
 * outdated flag just before the step they measure. Application, option services, calculating mode
 * and stencil store are shared beyond a single test, so set-up and clean-up have a fixed order.
 */
#include "hdrpostprocessingdockwidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "stencilstore.h"

#include <vector>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <memory>

#include "GUI_AppServices.h"
#include "MP_catalogue.h"
#include "MP_settings.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "PPParameterControls.h"
#include "gui_test_support.h"
#include "hdrcollapsible.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"

namespace {

// Safety questions off, so removing rows asks nothing.
struct NoQuestions : GUI::IOptionsServices
{
    bool IsSecurityQueryChecked() const override { return false; }
};

class PostProcessingDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt allows no widget before the application object exists, so this comes ahead of the
        // dock.
        TestSupport::ensureApplication();
        // The services hold a plain pointer to a fixture member; TearDown takes it back before
        // that member is destroyed.
        GUI::SetOptionsServices(&m_Options);
        m_pDock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        m_pDock->SetCurrentPostProcessing(&m_Chain);
        // Connected after the chain was handed over, so a request sent while loading it would not
        // be counted. The connection ends with the dock, which never outlives the fixture that the
        // lambda captures.
        QObject::connect(m_pDock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         [this] { ++m_iRecomputes; });
    }
    void TearDown() override
    {
        // The dock goes first, while the option services and the chain it points to still exist.
        m_pDock.reset();
        GUI::SetOptionsServices(nullptr);
        // The calculating mode is not part of the fixture, so it is put back here; a value of 1
        // left behind would reach the next test.
        MP_UI_SetIsCalculatingMode(0);
    }

    // Searches the catalogue by name and uses the catalogue index for the dock's item vector too,
    // so both must have the same order. The first match wins. An unknown name records a failure
    // and gives null, so a caller that dereferences the result needs a name the catalogue has.
    QListWidgetItem* CatalogueItem(const QString& name) const
    {
        const COperatorCatalogue& c = m_pDock->Catalogue();
        for (int i = 0; i < c.Count(); ++i)
            if (c.Entry(i).record.name == name)
                return m_pDock->m_vlOperatorItems[static_cast<size_t>(i)];
        ADD_FAILURE() << "no operator " << name.toStdString();
        return nullptr;
    }
    // Goes from the item to the id in its UserRole data and from there to the catalogue index,
    // which also addresses the parameter sets. A set therefore belongs to a catalogue entry and
    // not to a row: two "Drehung" rows share one set of controls.
    const SParameterSet& SetOf(const QString& name) const
    {
        const int i = m_pDock->FindOperatorListItemIdx(CatalogueItem(name)->data(Qt::UserRole).toUInt());
        return m_pDock->m_vlParameterSets[static_cast<size_t>(i)];
    }
    // Adds operators by name and forgets the recompute requests so far.
    void Add(std::initializer_list<const char*> names)
    {
        // ASSERT_NE returns from this helper only, not from the test that called it, and it needs
        // a function returning void.
        for (const char* n : names)
            ASSERT_NE(m_pDock->addNewOperator(CatalogueItem(QString::fromUtf8(n))), nullptr);
        // Adding asks for recomputations itself; from here on a test counts only what its own
        // steps cause.
        m_iRecomputes = 0;
        m_Chain.m_bResultOutdated = false;
    }
    QStringList ChainKernels() const
    {
        QStringList k;
        for (const SOperator& op : m_Chain.m_veOperators)
            k << op.Kernel;
        return k;
    }
    // Resolves each row through its stored id instead of its position. Comparing the result with
    // ChainKernels therefore shows whether list and chain still have the same order. Meant for
    // rows whose operator is in the catalogue.
    QStringList RowKernels() const
    {
        QStringList k;
        for (int r = 0; r < m_pDock->m_pFilterStackList->count(); ++r) {
            const unsigned id = m_pDock->m_pFilterStackList->item(r)->data(Qt::UserRole).toUInt();
            k << m_pDock->Catalogue().Entry(m_pDock->FindOperatorListItemIdx(id)).record.Kernel;
        }
        return k;
    }
    // Reads the hidden flag of each item, which is valid even though the dock itself is never
    // shown on screen.
    int Visible(const QListWidget* list) const
    {
        int n = 0;
        for (int i = 0; i < list->count(); ++i)
            n += list->item(i)->isHidden() ? 0 : 1;
        return n;
    }

    NoQuestions m_Options;
    // Declared before the dock, so it is destroyed after it; the dock works on this object through
    // a pointer.
    CPostProcessing m_Chain;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pDock;
    int m_iRecomputes = 0;
};

// The effect list holds every non-tone-mapping entry, in blocks by the
// order the categories first appear, each block sorted by name.
TEST_F(PostProcessingDock, CatalogueListsHoldTheCatalogueByCategory)
{
    const COperatorCatalogue& c = m_pDock->Catalogue();
    ASSERT_GT(c.Count(), 0);
    QStringList expected;
    for (const QString& category : c.Categories()) {
        // Tone mapping entries do not belong in the effect list.
        if (category == QLatin1String("tonemapping"))
            continue;
        QStringList block;
        for (int i : c.CategoryEntries(category))
            block << c.Entry(i).record.name;
        // A stable sort leaves names that compare equal in catalogue order, so the expected list
        // is fully determined.
        std::stable_sort(block.begin(), block.end(), HDRPostProcessingDockWidget::caseInsensitiveLessThan);
        expected << block;
    }
    QStringList shown;
    for (int i = 0; i < m_pDock->m_pPostProcessListWidget->count(); ++i)
        shown << m_pDock->m_pPostProcessListWidget->item(i)->text();
    EXPECT_EQ(shown, expected);

    const int n = m_pDock->m_pPostProcessListWidget->count();
    EXPECT_EQ(Visible(m_pDock->m_pPostProcessListWidget), n);
    EXPECT_EQ(m_pDock->m_pTonemappingListWidget->height(), 70); // empty list: the minimum
    // A comparison by character code would give false here, since 'a' (97) comes after 'A' (65).
    // Without case, the third letter decides: c before d.
    EXPECT_TRUE(HDRPostProcessingDockWidget::caseInsensitiveLessThan(QStringLiteral("abc"), QStringLiteral("ABD")));
}

TEST_F(PostProcessingDock, FiltersHideAndShowTheEffectList)
{
    auto* list = m_pDock->m_pPostProcessListWidget;
    const int all = list->count();
    const COperatorCatalogue& c = m_pDock->Catalogue();
    // The list is sorted, so a row number is no catalogue index; the id stored in the item leads
    // to the right entry. The written return type keeps this a reference into the catalogue
    // instead of a copy.
    auto recordOf = [&](int row) -> const SOperator& {
        return c.Entry(m_pDock->FindOperatorListItemIdx(list->item(row)->data(Qt::UserRole).toUInt())).record;
    };

    // Search text, without regard to case.
    m_pDock->m_pFilterSearchLineEdit->setText(QStringLiteral("DREH"));
    // Compares in both directions: a match must be visible and a row without a match must be
    // hidden.
    for (int r = 0; r < all; ++r)
        EXPECT_EQ(list->item(r)->isHidden(), !recordOf(r).name.contains(QStringLiteral("dreh"), Qt::CaseInsensitive))
            << recordOf(r).name.toStdString();
    // The loop would also pass if no name matched and every row were hidden; this makes sure the
    // search finds something.
    EXPECT_GE(Visible(list), 1);
    m_pDock->m_pFilterSearchLineEdit->setText(QStringLiteral("kein solcher Name"));
    EXPECT_EQ(Visible(list), 0);
    // The search text has to go before the category checks, or both filters would act on the rows
    // together.
    m_pDock->m_pFilterSearchLineEdit->clear();

    // None, one category back, then all; the context entries click the same buttons.
    m_pDock->m_pPostProcessListWidget->m_pFilterNoneAct->trigger();
    EXPECT_EQ(Visible(list), 0);
    m_pDock->m_pPostProcessListWidget->m_pFilterGeometryAct->trigger();
    int geometry = 0;
    for (int r = 0; r < all; ++r) {
        const bool isGeometry = recordOf(r).eType == eCatGeometry;
        // Counted so that the loop cannot pass on a catalogue without geometry operators.
        geometry += isGeometry ? 1 : 0;
        EXPECT_EQ(list->item(r)->isHidden(), !isGeometry);
    }
    EXPECT_GT(geometry, 0);
    m_pDock->m_pPostProcessListWidget->m_pFilterAllAct->trigger();
    EXPECT_EQ(Visible(list), all);

    // Panorama: only operators usable on panoramas.
    m_pDock->m_pFilterPanoramaButton->click();
    for (int r = 0; r < all; ++r)
        EXPECT_EQ(list->item(r)->isHidden(), !recordOf(r).bPano);
    // The second click switches the panorama filter off again, so that the next block sees the
    // importance filter alone.
    m_pDock->m_pFilterPanoramaButton->click();

    // Importance class 1 only; the row keeps exactly one button checked.
    m_pDock->m_apFilterImportanceButtons[1]->click();
    EXPECT_FALSE(m_pDock->m_apFilterImportanceButtons[0]->isChecked());
    for (int r = 0; r < all; ++r) {
        const int importance = MP_UI_getKernelImportance(recordOf(r).Kernel.toLatin1().constData());
        // Only classes 2 and 3 are filtered out. An operator with any other value, not just 1,
        // stays visible.
        EXPECT_EQ(list->item(r)->isHidden(), importance == 2 || importance == 3);
    }
    m_pDock->m_apFilterImportanceButtons[1]->click(); // the checked one again stays checked
    EXPECT_TRUE(m_pDock->m_apFilterImportanceButtons[1]->isChecked());
    // Button 0 lifts the importance filter, which brings back every row.
    m_pDock->m_apFilterImportanceButtons[0]->click();
    EXPECT_EQ(Visible(list), all);
}

TEST_F(PostProcessingDock, AddingPutsTheOperatorIntoListAndChain)
{
    const QString name = QStringLiteral("Drehung");
    const SParameterSet& set = SetOf(name);
    set.vlSliders[0]->SetValueF(0.9f); // not the default: a new operator takes the defaults anyway
    // Cleared so that the flag checked below can only have been set by adding the operator.
    m_Chain.m_bResultOutdated = false;
    QListWidgetItem* row = m_pDock->addNewOperator(CatalogueItem(name));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(m_pDock->m_pFilterStackList->count(), 1);
    EXPECT_EQ(row->checkState(), Qt::Checked);
    EXPECT_EQ(m_pDock->m_pFilterStackList->currentRow(), 0);
    ASSERT_EQ(m_Chain.m_veOperators.size(), 1u);
    const SOperator& op = m_Chain.m_veOperators[0];
    EXPECT_EQ(op.Kernel, QStringLiteral("MP_calcPixelRotate"));
    EXPECT_TRUE(op.bActive);
    const std::vector<SParameter> defaults = PPParameterControls::DefaultGroups(set);
    ASSERT_EQ(op.vParameters.size(), defaults.size());
    std::vector<unsigned> types;
    for (const SParameter& g : op.vParameters)
        types.push_back(g.eType);
    // The order of the groups matters: other tests address them by index, with the sliders at 0 to
    // 2 and the combo group at 4.
    EXPECT_EQ(types, (std::vector<unsigned>{eSLIDER, eSLIDER, eSLIDER, ePOS, eCOMBO, eGEO}));
    EXPECT_FLOAT_EQ(op.vParameters[0].pfValues[0], 0.25f);
    // The combo group holds two values: index 0 is the blend mode and index 1 the opacity in
    // percent.
    EXPECT_FLOAT_EQ(op.vParameters[4].pfValues[1], 100.0f);
    EXPECT_TRUE(m_Chain.m_bResultOutdated);
    EXPECT_EQ(m_iRecomputes, 1);
    EXPECT_TRUE(m_pDock->m_pFilterStackGroup->title().endsWith(QStringLiteral("(1/1)")));
    // The list height follows its rows: 43 with one row here, 22 for the empty list in the removal
    // test.
    EXPECT_EQ(m_pDock->m_pFilterStackList->height(), 43);
    // Selecting the new row showed its values: the slider is back at the default.
    EXPECT_NEAR(set.vlSliders[0]->GetValueF(), 0.25f, 0.01f);
}

TEST_F(PostProcessingDock, EditingAControlChangesTheOperatorsParameter)
{
    Add({"Drehung"});
    const SParameterSet& set = SetOf(QStringLiteral("Drehung"));

    set.vlSliders[1]->SetValueF(0.8f);
    // The test sends the update itself after setting the value, and the dock then writes it to the
    // current row's operator.
    set.vlSliders[1]->EmitValueUpdated();
    // Slider 1 feeds group 1, value 0. The tolerance allows for a slider that does not return
    // exactly the number it was given.
    EXPECT_NEAR(m_Chain.m_veOperators[0].vParameters[1].pfValues[0], 0.8f, 0.01f);
    EXPECT_TRUE(m_Chain.m_bResultOutdated);
    EXPECT_EQ(m_iRecomputes, 1);

    // The blend mode goes into the combo group; the row's icon follows.
    set.vlComboBoxes[0]->setCurrentIndex(5);
    // The chain stores the data of the chosen entry, not its position 5 in the box.
    EXPECT_FLOAT_EQ(m_Chain.m_veOperators[0].vParameters[4].pfValues[0],
                    static_cast<float>(set.vlComboBoxes[0]->itemData(5).toInt()));
    EXPECT_TRUE(m_pDock->m_pFilterStackList->item(0)->toolTip().contains(QStringLiteral("aktiv")));

    // An inactive operator keeps the value without a recomputation.
    m_pDock->m_pFilterStackList->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_Chain.m_veOperators[0].bActive);
    // Reset after the check box was cleared, because switching a row off may ask for a
    // recomputation of its own.
    m_iRecomputes = 0;
    m_Chain.m_bResultOutdated = false;
    set.vlSliders[1]->SetValueF(0.2f);
    set.vlSliders[1]->EmitValueUpdated();
    EXPECT_NEAR(m_Chain.m_veOperators[0].vParameters[1].pfValues[0], 0.2f, 0.01f);
    EXPECT_FALSE(m_Chain.m_bResultOutdated);
    EXPECT_EQ(m_iRecomputes, 0);
}

// An opacity edit during a calculation is kept and taken once it ends,
// rather than dropped while the spin box shows it.
TEST_F(PostProcessingDock, OpacityEditDuringACalculationIsTakenAfterIt)
{
    Add({"Drehung"});
    const SParameterSet& set = SetOf(QStringLiteral("Drehung"));
    MP_UI_SetIsCalculatingMode(1);
    set.vlOpacitySpinBoxes[0]->setValue(40.0);
    // While the calculation runs the box already shows 40, but the operator must keep its 100.
    EXPECT_FLOAT_EQ(m_Chain.m_veOperators[0].vParameters[4].pfValues[1], 100.0f);
    MP_UI_SetIsCalculatingMode(0);
    QElapsedTimer waited;
    waited.start();
    // The postponed edit needs a running event loop to arrive. The loop ends with the first
    // recompute request or after two seconds, so a lost edit fails the test instead of hanging it.
    while (m_iRecomputes == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FLOAT_EQ(m_Chain.m_veOperators[0].vParameters[4].pfValues[1], 40.0f);
    EXPECT_TRUE(m_Chain.m_bResultOutdated);
}

TEST_F(PostProcessingDock, ReorderingRemovingCopyingAndResetting)
{
    Add({"Drehung", "Magnet", "Airbag"});
    _QListWidget* list = m_pDock->m_pFilterStackList;
    // Kernels of Drehung, Magnet and Airbag, in this order; the expected orders below are built
    // from these three.
    const QStringList start = ChainKernels();

    // The context menu offers moves only where a row can go.
    auto offered = [&](int row, QAction* a) { return list->ContextMenuActions(list->item(row)).contains(a); };
    EXPECT_FALSE(offered(0, list->m_pToTopAct));
    EXPECT_TRUE(offered(0, list->m_pToEndAct));
    EXPECT_TRUE(offered(2, list->m_pToTopAct));
    EXPECT_FALSE(offered(2, list->m_pToEndAct));

    // The checked last row to the top: the chain follows and recomputes.
    list->ContextMenuActions(list->item(2));
    // trigger() carries no row, which is why the menu is requested for the wanted row before each
    // action.
    list->m_pToTopAct->trigger();
    // Drehung, Magnet, Airbag becomes Airbag, Drehung, Magnet: the moved row goes first and the
    // others keep their order.
    EXPECT_EQ(ChainKernels(), (QStringList{start[2], start[0], start[1]}));
    EXPECT_EQ(RowKernels(), ChainKernels());
    EXPECT_EQ(m_iRecomputes, 1);

    // An unchecked row moved to the end reorders without a recomputation.
    list->item(0)->setCheckState(Qt::Unchecked);
    // Unchecking an active row may count as a request; only the move is measured.
    m_iRecomputes = 0;
    list->ContextMenuActions(list->item(0));
    list->m_pToEndAct->trigger();
    // Airbag goes from the first place back to the last, which restores the starting order.
    EXPECT_EQ(ChainKernels(), (QStringList{start[0], start[1], start[2]}));
    EXPECT_EQ(RowKernels(), ChainKernels());
    // The inactive state moved along with the operator from index 0 to index 2.
    EXPECT_FALSE(m_Chain.m_veOperators[2].bActive);
    EXPECT_EQ(m_iRecomputes, 0);

    // Copy: an active copy at the end with the same values, recomputed.
    m_Chain.m_veOperators[0].vParameters[0].pfValues[0] = 0.7f;
    m_iRecomputes = 0;
    // The 0.7 was written straight into the chain, past the controls, and differs from the default
    // 0.25. The copy must therefore take its values from the operator itself.
    QListWidgetItem* copy = m_pDock->copyOperator(list->item(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(m_iRecomputes, 1);
    ASSERT_EQ(m_Chain.m_veOperators.size(), 4u);
    EXPECT_EQ(list->row(copy), 3);
    EXPECT_EQ(m_Chain.m_veOperators[3].Kernel, start[0]);
    EXPECT_FLOAT_EQ(m_Chain.m_veOperators[3].vParameters[0].pfValues[0], 0.7f);
    EXPECT_TRUE(m_Chain.m_veOperators[3].bActive);

    // Reset: back to the defaults; an inactive row does not recompute.
    m_Chain.m_veOperators[2].vParameters[0].pfValues[0] = 0.9f;
    m_iRecomputes = 0;
    // Row 2 is Airbag, which has been unchecked since the move.
    m_pDock->resetOperator(list->item(2));
    const std::vector<SParameter> defaults = PPParameterControls::DefaultGroups(SetOf(m_Chain.m_veOperators[2].name));
    ASSERT_EQ(m_Chain.m_veOperators[2].vParameters.size(), defaults.size());
    for (size_t g = 0; g < defaults.size(); ++g)
        EXPECT_EQ(m_Chain.m_veOperators[2].vParameters[g].pfValues, defaults[g].pfValues) << g;
    EXPECT_EQ(m_iRecomputes, 0);
    // A checked row's reset recomputes.
    m_Chain.m_veOperators[1].vParameters[0].pfValues[0] = 0.9f;
    m_pDock->resetOperator(list->item(1));
    EXPECT_EQ(m_iRecomputes, 1);
    m_iRecomputes = 0;

    // Removing an unchecked row does not recompute; a checked one does.
    list->ContextMenuActions(list->item(2));
    list->m_pRemoveAct->trigger();
    EXPECT_EQ(m_iRecomputes, 0);
    // From Drehung, Magnet, Airbag, Drehung the third one goes, leaving the original and its copy
    // around Magnet.
    EXPECT_EQ(ChainKernels(), (QStringList{start[0], start[1], start[0]}));
    EXPECT_EQ(RowKernels(), ChainKernels());
    m_pDock->removeOperator(list->item(0));
    EXPECT_EQ(m_iRecomputes, 1);
    // Both Drehung rows have the same catalogue id, so removal has to go by position. Taking the
    // copy instead would leave Drehung, Magnet.
    EXPECT_EQ(ChainKernels(), (QStringList{start[1], start[0]}));
    EXPECT_EQ(RowKernels(), ChainKernels());

    // Runs without a question because the fixture's option services report the security query as
    // off.
    list->m_pRemoveAllAct->trigger();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(m_Chain.m_veOperators.empty());
    EXPECT_EQ(list->height(), 22);
}

TEST_F(PostProcessingDock, SwitchingRowsInGroups)
{
    Add({"Drehung", "Magnet", "Airbag", "Verwirbeln", "Drehung"});
    _QListWidget* list = m_pDock->m_pFilterStackList;
    auto active = [&] {
        std::vector<bool> a;
        for (const SOperator& op : m_Chain.m_veOperators)
            a.push_back(op.bActive);
        return a;
    };
    // Adding leaves the newest row selected; the group actions below depend on the selection, so
    // it is set to row 2 alone.
    list->clearSelection();
    list->item(2)->setSelected(true);
    list->m_pFilterAllToggleAct->trigger();
    // The rows behind the selected one, 3 and 4, go off, while row 2 and those before it stay on.
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true, false, false}));
    list->m_pFilterAllSingleAct->trigger();
    // Only the selected row stays active; rows 0 and 1 are switched off as well.
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true, false, false}));
    list->m_pFilterAllDeactivateAct->trigger();
    // Reset after the first deactivation, so that only the second one, which finds every row
    // already off, is counted.
    m_iRecomputes = 0;
    list->m_pFilterAllDeactivateAct->trigger(); // nothing changes, still one recomputation
    EXPECT_EQ(active(), std::vector<bool>(5, false));
    EXPECT_EQ(m_iRecomputes, 1);
    list->m_pFilterAllActivateAct->trigger();
    EXPECT_EQ(active(), std::vector<bool>(5, true));
}

TEST_F(PostProcessingDock, LoadingAChainShowsItsRows)
{
    CPostProcessing other;
    other.SetDisplayName(QStringLiteral("Kette"));
    const COperatorCatalogue& c = m_pDock->Catalogue();
    other.m_veOperators.push_back(c.NewOperator(0));
    other.m_veOperators.push_back(c.NewOperator(1));
    // Set before loading, so the unchecked box can only come from the operator's own state.
    other.m_veOperators[1].bActive = false;
    m_pDock->SetCurrentPostProcessing(&other);
    _QListWidget* list = m_pDock->m_pFilterStackList;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(other.m_veOperators[1].name, list->item(1)->text());
    EXPECT_EQ(m_pDock->CurrentPostProcessing(), &other);
}

// A chain read where no dock checked it may hold an operator the catalogue
// lacks. Its row names it and shows no page, and every other row still
// names, switches and edits its own operator.
TEST_F(PostProcessingDock, AnOperatorTheCatalogueLacksKeepsTheRowsInStep)
{
    const SParameterSet& set = SetOf(QStringLiteral("Drehung"));
    const int known = m_pDock->FindOperatorListItemIdx(CatalogueItem(QStringLiteral("Drehung"))->data(Qt::UserRole).toUInt());
    CPostProcessing other;
    const COperatorCatalogue& c = m_pDock->Catalogue();
    other.m_veOperators.push_back(c.NewOperator(0));
    SOperator missing;
    missing.Kernel = QStringLiteral("MP_calcPixelNotInThisProgram");
    missing.name = QStringLiteral("Fremder Effekt");
    // The id must match no catalogue entry, otherwise the dock would find a page for this
    // operator.
    missing.uiID = 0xFFFFFFF0u;
    missing.bActive = true;
    missing.vParameters.resize(3);
    // Placed in the middle on purpose: if the dock skipped this operator, the row behind it would
    // move up and edit the wrong one.
    other.m_veOperators.push_back(missing);
    other.m_veOperators.push_back(c.NewOperator(known));
    // The groups must fit the controls of the set, since slider 1 writes into group 1 of this
    // operator.
    other.m_veOperators[2].vParameters = PPParameterControls::DefaultGroups(set);
    m_pDock->SetCurrentPostProcessing(&other);

    _QListWidget* list = m_pDock->m_pFilterStackList;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Fremder Effekt"));
    EXPECT_EQ(list->item(2)->text(), c.Entry(known).record.name);
    EXPECT_EQ(other.m_veOperators[2].name, c.Entry(known).record.name);

    // The last row's slider edits the last operator only.
    m_pDock->selectOperator(2);
    ASSERT_EQ(list->currentRow(), 2);
    set.vlSliders[1]->SetValueF(0.8f);
    set.vlSliders[1]->EmitValueUpdated();
    EXPECT_NEAR(other.m_veOperators[2].vParameters[1].pfValues[0], 0.8f, 0.01f);

    // The foreign row shows no page, cannot be copied, and its check box
    // switches its own operator.
    m_pDock->m_pExpertButton->click();
    // A known row comes first in expert mode. Its visible page proves that the hidden page
    // afterwards is due to the foreign row and not to the mode.
    m_pDock->selectOperator(2);
    EXPECT_FALSE(m_pDock->m_pParameterPages->isHidden());
    m_pDock->selectOperator(1);
    EXPECT_TRUE(m_pDock->m_pParameterPages->isHidden());
    EXPECT_EQ(m_pDock->copyOperator(list->item(1)), nullptr);
    list->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(other.m_veOperators[1].bActive);
    EXPECT_TRUE(other.m_veOperators[2].bActive);
    // The refused copy has left no operator behind in the chain.
    EXPECT_EQ(other.m_veOperators.size(), 3u);
    // The other chain is a local object, so the dock returns to the fixture's chain before that
    // one is destroyed.
    m_pDock->SetCurrentPostProcessing(&m_Chain);
}

TEST_F(PostProcessingDock, ProjectSectionRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.ini"));
    // Collapse(true) opens a section and Collapse(false) closes it, as the IsOpened checks below
    // show.
    m_pDock->m_pPostProcessCollapsible->Collapse(true);
    m_pDock->m_pTonemappingCollapsible->Collapse(false);
    // Category buttons start checked, so this click switches geometry off.
    m_pDock->m_pFilterGeometryButton->click();
    m_pDock->m_pFilterPanoramaButton->click();
    m_pDock->m_pPanoramaModeCheckBox->setChecked(true);
    m_pDock->m_pIntensitySlider->SetValueF(0.73f);
    // Read back from the slider, since it may not hold exactly 0.73; the loaded value is compared
    // with this one.
    const float intensity = m_pDock->m_pIntensitySlider->GetValueF();
    {
        // The inner scope matters: QSettings writes its pending changes to the file when it is
        // destroyed, and the file is read again below.
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }

    // A fresh dock, and the same dock with other state, both load it back.
    auto fresh = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
    // Geometry goes back on, smooth goes off and the intensity moves, so loading has to overwrite
    // state in both directions.
    m_pDock->m_pFilterGeometryButton->click();
    m_pDock->m_pFilterSmoothButton->click();
    m_pDock->m_pIntensitySlider->SetValueF(0.1f);
    for (HDRPostProcessingDockWidget* d : {fresh.get(), m_pDock.get()}) {
        QSettings settings(path, QSettings::IniFormat);
        d->LoadProject(settings, dir.path());
        EXPECT_TRUE(d->m_pPostProcessCollapsible->IsOpened());
        EXPECT_FALSE(d->m_pTonemappingCollapsible->IsOpened());
        EXPECT_FALSE(d->m_pFilterGeometryButton->isChecked());
        EXPECT_TRUE(d->m_pFilterSmoothButton->isChecked());
        EXPECT_TRUE(d->m_pFilterEnhanceButton->isChecked());
        EXPECT_TRUE(d->m_pFilterPanoramaButton->isChecked());
        EXPECT_TRUE(d->m_pPanoramaModeCheckBox->isChecked());
        EXPECT_FLOAT_EQ(d->m_pIntensitySlider->GetValueF(), intensity);
        EXPECT_FLOAT_EQ(d->DockState().fGlobalIntensity, intensity);
    }
    // Panorama mode is kept outside the dock, so it is switched off again for the tests that
    // follow.
    MP_UI_SetPanoramaMode(0);

    // An empty group: the six categories enhance to artwork go off, the
    // mask category stays, intensity at the centre.
    QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    // Every category starts out on, so a button found off afterwards was switched off by loading.
    fresh->m_pFilterAllActiveButton->click();
    fresh->LoadProject(empty, dir.path());
    EXPECT_FALSE(fresh->m_pFilterEnhanceButton->isChecked());
    EXPECT_FALSE(fresh->m_pFilterArtisticButton->isChecked());
    EXPECT_TRUE(fresh->m_pFilterMaskButton->isChecked());
    EXPECT_FALSE(fresh->m_pFilterPanoramaButton->isChecked());
    EXPECT_FLOAT_EQ(fresh->m_pIntensitySlider->GetValueF(), 0.5f);
}

TEST_F(PostProcessingDock, ModesShowTheirSections)
{
    EXPECT_TRUE(m_pDock->m_pFinalizeButton->isChecked());
    // isHidden is used because isVisible would be false for every child of a dock that is never
    // shown.
    EXPECT_TRUE(m_pDock->m_pFilterStackGroup->isHidden());
    m_pDock->m_pExpertButton->click();
    m_pDock->m_pExpertButton->click(); // twice stays expert
    EXPECT_TRUE(m_pDock->m_pExpertButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pFinalizeButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pFilterStackGroup->isHidden());
    EXPECT_TRUE(m_pDock->m_pParameterPages->isHidden()); // no rows yet
    Add({"Drehung"});
    // The first row becomes the current one, and its parameter page makes the page area appear.
    EXPECT_FALSE(m_pDock->m_pParameterPages->isHidden());
    m_pDock->m_pFinalizeButton->click();
    EXPECT_TRUE(m_pDock->m_pFilterStackGroup->isHidden());
}

} // namespace

namespace {

// The stencil painter as the dock sees it: a list of records.
class CFakeStencilStore : public IStencilStore
{
public:
    unsigned GetNumStencils() const override { return static_cast<unsigned>(records.size()); }
    // The index must be below GetNumStencils; there is no range check. The reference is valid only
    // until the records are resized or cleared.
    const SStencilData& GetStencilData(unsigned int i) const override { return records[i]; }
    void SetStencilData(unsigned int i, const SStencilData& data) override
    {
        // Grows on demand: writing index 2 into an empty store gives three records, with 0 and 1
        // at their defaults.
        if (records.size() <= i)
            records.resize(i + 1);
        records[i] = data;
    }
    void Clear() override { records.clear(); }
    std::vector<SStencilData> records;
};

} // namespace

TEST_F(PostProcessingDock, TheProjectSectionKeepsTheCorrections)
{
    CFakeStencilStore store;
    // The store is a local object registered by pointer, so it is taken out again at the end of
    // the test.
    SetStencilStore(&store);
    for (int i = 0; i < 3; ++i) {
        SStencilData d;
        d.dDstX = 0.1 * (i + 1);
        d.dDstY = 0.25;
        d.dSrcX = 0.7;
        d.dSrcY = 0.6 - 0.1 * i;
        d.fRadius = 0.01f * static_cast<float>(i + 1);
        // True, false, true: both values of the flag have to survive saving and loading.
        d.bFindBestMatch = i != 1;
        store.records.push_back(d);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        m_pDock->SaveProject(settings, dir.path());
    }
    const std::vector<SStencilData> saved = store.records;
    // Four surplus records are added, so loading must bring the store back to the three that were
    // saved instead of only overwriting the first ones.
    store.records.resize(7);
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("PostProcessingDock/StencilAmount")).toUInt(), 3u);
        // A missing field keeps its reset value.
        settings.remove(QStringLiteral("PostProcessingDock/Stencil2/opacity"));
        // The load uses the same QSettings object the key was removed from, so it sees the removal
        // at once.
        m_pDock->LoadProject(settings, dir.path());
    }
    ASSERT_EQ(store.records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Compared as float, so the positions need not keep full double precision in the file.
        EXPECT_FLOAT_EQ(static_cast<float>(store.records[i].dDstX), static_cast<float>(saved[i].dDstX)) << i;
        EXPECT_FLOAT_EQ(static_cast<float>(store.records[i].dSrcY), static_cast<float>(saved[i].dSrcY)) << i;
        EXPECT_FLOAT_EQ(store.records[i].fRadius, saved[i].fRadius) << i;
        EXPECT_EQ(store.records[i].bFindBestMatch, saved[i].bFindBestMatch) << i;
    }
    // Record 2 is the one whose opacity key was removed, which also shows that the numbering in
    // the file starts at 0.
    EXPECT_FLOAT_EQ(store.records[2].fOpacity, 1.0f);

    // No amount: the corrections are cleared and none loaded.
    QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    m_pDock->LoadProject(empty, dir.path());
    EXPECT_TRUE(store.records.empty());
    SetStencilStore(nullptr);
}
