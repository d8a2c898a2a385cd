// A preset's chain edited in the post-processing dock is the user's work: it
// goes into projects, undo points and the recovery project, and comes back
// from each with the result it had. Driven through the real main window with
// keys and mouse clicks on a phone photo.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "PPCatalogueLists.h"
#include "PPChainList.h"
#include "PPParameterControls.h"
#include "postprocessing/CPostProcessing.h"
#include "project/projectmanager.h"
#include "rawmodule.h"
#include "rawmoduleimage.h"
#include "rawmodulecontrols.h"
#include "rawmodulegroupdata.h"
#include "rawmodulelabel.h"
#include "rawmodulepanels.h"
#include "GUI_Slider.h"
#include "GUI_SpinBoxExt.h"
#include "GUI_AppServices.h"

#include "MP_settings.h"

#include "input_window_test_support.h"
#include "raw_adjust_idle.h"
#include "wait_until.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Pixels = std::vector<unsigned short>;

// The mean difference of two results of one size, in 16-bit steps; -1 for
// results of different sizes.
double meanDifference(const Pixels& a, const Pixels& b)
{
    if (a.size() != b.size() || a.empty())
        return -1.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

class EditedChainTest : public AppTest::InputWindowTest
{
protected:
    HDRMainWindow& w() { return *window; }
    HDRPostProcessingDockWidget& dock() { return *window->m_pPostProcessingDockWidget; }
    void openPhoto()
    {
        const QString photo = AppTest::photoPath();
        ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
        answers->chooseFile(photo);
        press(Qt::Key_L);
        ASSERT_NE(window->m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    }
    // The first preset whose chain has two operators, the second with a
    // slider: what the journey edits.
    int editablePreset()
    {
        HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;
        for (int i = 1; i < presets->PresetCount(); ++i) {
            const CPostProcessing* chain = presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing;
            if (chain->m_veOperators.size() < 2 || chain->m_veOperators[0].bActive == false)
                continue;
            const QString kernel = chain->m_veOperators[1].Kernel;
            const COperatorCatalogue& catalogue = dock().Catalogue();
            for (int c = 0; c < catalogue.Count(); ++c)
                if (catalogue.Entry(c).record.Kernel == kernel && !dock().m_vlParameterSets[size_t(c)].vlSliders.empty())
                    return i;
        }
        return -1;
    }
    // The first preset whose first operator has a slider and whose first
    // two operators are on.
    int presetWithTwoOperatorsOn()
    {
        for (int i = 1; i < window->m_pPresetsDockWidget->PresetCount(); ++i) {
            const CPostProcessing* chain = tile(i)->m_pPostProcessing;
            if (chain->m_veOperators.size() < 2 || !chain->m_veOperators[0].bActive || !chain->m_veOperators[1].bActive)
                continue;
            const int entry = dock().Catalogue().FindOperatorListItemIdx(chain->m_veOperators[0].uiID);
            if (entry >= 0 && !dock().m_vlParameterSets[size_t(entry)].vlSliders.empty())
                return i;
        }
        return -1;
    }
    // The photo opened, presetWithTwoOperatorsOn() chosen and its chain
    // shown in the expert mode's list; `index` is the preset's.
    void chooseTwoOperatorsInExpertMode(int& index)
    {
        ASSERT_TRUE(Input::showActive(window.get()));
        ASSERT_NO_FATAL_FAILURE(openPhoto());
        index = presetWithTwoOperatorsOn();
        ASSERT_GT(index, 0) << "no shipped preset whose first operator has a slider and a second one that is on";
        ASSERT_NO_FATAL_FAILURE(choosePreset(index));
        Input::click(dock().m_pExpertButton);
        ASSERT_TRUE(dock().m_pFilterStackList->isVisible());
    }
    // What the chain list and the first operator's page should show of a
    // chain: every operator's switch and the first operator's first value.
    struct ShownChain
    {
        std::vector<bool> active;
        float slider = 0.0f;
    };
    static ShownChain take(const CPostProcessing& chain)
    {
        ShownChain p;
        for (const SOperator& op : chain.m_veOperators)
            p.active.push_back(op.bActive);
        p.slider = chain.m_veOperators[0].vParameters[0].pfValues[0];
        return p;
    }
    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // The rows, their boxes, the count in the list's title and the page of
    // the first operator, which is the one selected.
    void expectShown(const char* where, const ShownChain& p)
    {
        QListWidget* list = dock().m_pFilterStackList;
        const int rows = int(p.active.size());
        const int on = int(std::count(p.active.begin(), p.active.end(), true));
        const QString header = QStringLiteral("gewählte Filter (%1/%2)").arg(on).arg(rows);
        EXPECT_TRUE(until([&] { return dock().m_pFilterStackGroup->title() == header; }))
            << where << ": " << dock().m_pFilterStackGroup->title().toStdString();
        ASSERT_EQ(list->count(), rows) << where;
        for (int r = 0; r < rows; ++r)
            EXPECT_EQ(list->item(r)->checkState() == Qt::Checked, bool(p.active[size_t(r)]))
                << where << ": the box of row " << r;
        EXPECT_EQ(list->currentRow(), 0) << where << ": the first operator is selected";
        const int entry = dock().FindOperatorListItemIdxByRow(0);
        ASSERT_GE(entry, 0) << where;
        EXPECT_EQ(dock().m_pParameterPages->currentIndex(), entry) << where;
        EXPECT_TRUE(dock().m_pParameterPages->isVisible()) << where;
        EXPECT_NEAR(dock().m_vlParameterSets[size_t(entry)].vlSliders[0]->GetValueF(), p.slider, 0.002f)
            << where << ": the first operator's slider";
    }
    // A click on row 1's box turns the operator to the opposite of what the
    // box showed, in the chain and in the picture.
    void expectTheBoxSwitches(const char* where, const CPostProcessing& chain)
    {
        QListWidget* list = dock().m_pFilterStackList;
        const bool shown = list->item(1)->checkState() == Qt::Checked;
        const Pixels before = result();
        toggleOperator(1);
        EXPECT_TRUE(until([&] { return (list->item(1)->checkState() == Qt::Checked) != shown; })) << where;
        EXPECT_EQ(chain.m_veOperators[1].bActive, !shown) << where;
        EXPECT_GT(meanDifference(result(), before), 0.0) << where << ": the picture follows the box";
    }
    // A click on the check box of the chain's row.
    void toggleOperator(int row)
    {
        QListWidget* list = dock().m_pFilterStackList;
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        Input::click(list->viewport(), box.center());
    }
    // A click on the row's name selects the operator; then a click at the
    // given share (80 % by default) of its first slider's groove.
    void moveFirstSlider(int row, double at = 0.8)
    {
        QListWidget* list = dock().m_pFilterStackList;
        const QRect rect = list->visualItemRect(list->item(row));
        Input::click(list->viewport(), QPoint(rect.right() - 20, rect.center().y()));
        ASSERT_EQ(list->currentRow(), row);
        const SParameterSet& set =
            dock().m_vlParameterSets[size_t(dock().FindOperatorListItemIdxByRow(unsigned(row)))];
        ASSERT_FALSE(set.vlSliders.empty());
        QWidget* groove = set.vlSliders[0]->Slider();
        QCoreApplication::processEvents();
        // Scrolled into the dock's view, as the user would.
        if (auto* area = dock().findChild<QScrollArea*>())
            area->ensureWidgetVisible(groove);
        QCoreApplication::processEvents();
        ASSERT_TRUE(groove->isVisible());
        Input::click(groove, QPoint(int(groove->width() * at), groove->height() / 2));
    }
    Pixels result()
    {
        int width = 0, height = 0;
        const unsigned short* buffer = window->GetActualPPBuffer(&width, &height);
        return buffer ? Pixels(buffer, buffer + size_t(width) * size_t(height) * 3) : Pixels();
    }
    // The chain's operators as (active, first value of each group).
    static std::vector<float> describe(const CPostProcessing& chain)
    {
        std::vector<float> v;
        for (const SOperator& op : chain.m_veOperators) {
            v.push_back(op.bActive ? 1.0f : 0.0f);
            for (const SParameter& p : op.vParameters)
                v.push_back(p.pfValues.empty() ? -1.0f : p.pfValues[0]);
        }
        return v;
    }
    // Opens the photo, applies the preset and edits its chain in the dock:
    // the first operator switched off, the second one's slider moved.
    void editPreset(int index)
    {
        ASSERT_NO_FATAL_FAILURE(choosePreset(index));
        EXPECT_FALSE(tile(index)->m_pResetButton->isEnabled()) << "choosing a preset changes nothing of it";
        Input::click(dock().m_pExpertButton);
        ASSERT_TRUE(dock().m_pFilterStackList->isVisible());
        const std::vector<float> before = describe(*tile(index)->m_pPostProcessing);
        m_Unedited = result();
        toggleOperator(0);
        EXPECT_FALSE(tile(index)->m_pPostProcessing->m_veOperators[0].bActive);
        EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled()) << "the edited preset differs from its file";
        ASSERT_NO_FATAL_FAILURE(moveFirstSlider(1));
        EXPECT_NE(describe(*tile(index)->m_pPostProcessing), before);
        m_Edited = result();
        EXPECT_GT(meanDifference(m_Edited, m_Unedited), 0.0) << "the edits changed the picture";
    }
    // The project keeps its picture in the packed form of its data files,
    // which loses a little ("SaveMode" 8): a result that comes back is the
    // edited one up to that loss, and far from the unedited preset's.
    void expectTheEditedResult(const char* where)
    {
        const double toEdited = meanDifference(result(), m_Edited);
        const double edit = meanDifference(m_Edited, m_Unedited);
        std::printf("%s: mean difference %.3f to the edited result, %.3f between edited and unedited\n", where,
                    toEdited, edit);
        EXPECT_GE(toEdited, 0.0) << where << ": the result has another size";
        EXPECT_LT(toEdited, edit / 10.0) << where;
    }

    Pixels m_Unedited;
    Pixels m_Edited;
};

} // namespace

TEST_F(EditedChainTest, AnEditedPresetComesBackFromAnUndoPointAndFromItsProject)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const int index = editablePreset();
    ASSERT_GT(index, 0) << "no shipped preset with two operators and a slider";
    ASSERT_NO_FATAL_FAILURE(editPreset(index));
    const std::vector<float> edited = describe(*tile(index)->m_pPostProcessing);

    // An undo point of the edit, then more edits and another preset; the
    // timeline brings the edited chain and its picture back.
    press(Qt::Key_U);
    ASSERT_EQ(w().m_pTimelineDock->GetEntryAmount(), 1);
    toggleOperator(0);
    ASSERT_NO_FATAL_FAILURE(choosePreset(index == 1 ? 2 : 1));
    QCoreApplication::processEvents();
    Input::click(w().m_pTimelineDock->LoadButton(0));
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled()) << "still differs from its file";
    expectTheEditedResult("restored from the point");

    // Ctrl+S asks for a name (the work has no file yet); the project's data
    // folder holds the edited preset.
    const QString project = QDir::home().filePath("Edited.colorLumetra");
    answers->chooseFile(project);
    press(Qt::Key_S);
    ASSERT_TRUE(QFileInfo(project).isFile());
    const QString presetFile = QFileInfo(tile(index)->m_pPostProcessing->m_strSettingsPath).fileName();
    const QJsonObject copy = TestSupport::readIniWithPython(QDir::home().filePath("Edited.colordata/") + presetFile);
    EXPECT_FALSE(copy.isEmpty() || copy.contains("error")) << "the edited chain is in the project";
    press(Qt::Key_Q);
    ASSERT_FALSE(w().isVisible()) << "saved work closes without a question";
    window.reset();

    // The program started on the project shows the edited result.
    window = std::make_unique<HDRMainWindow>(-1, project, "Linux (x64 Client)");
    window->resize(1500, 1000);
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NE(w().m_pExposureSeries, nullptr);
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    EXPECT_TRUE(tile(index)->m_pResetButton->isEnabled());
    EXPECT_FALSE(w().saveProjectAct->isEnabled()) << "the opened project counts as saved";
    expectTheEditedResult("the reopened project");
    // The saved work was the restored point 0, not the newer point 1.
    ASSERT_EQ(w().m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_TRUE(w().m_pTimelineDock->IsSelected(0));
    EXPECT_FALSE(w().m_pTimelineDock->IsSelected(1));
    // The tiles show the opened picture again.
    QElapsedTimer clock;
    clock.start();
    HDRPresetsDockWidget* presets = w().m_pPresetsDockWidget;
    auto pictures = [&] {
        int n = 0;
        for (int i = 0; i < presets->PresetCount(); ++i)
            n += tile(i)->m_pLabel->pixmap().isNull() ? 0 : 1;
        return n;
    };
    while (pictures() < presets->PresetCount() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(pictures(), presets->PresetCount()) << "every tile has its preview";
    EXPECT_FALSE(w().saveProjectAct->isEnabled()) << "the previews are no change of the work";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// Two undo points of one preset that differ in the second operator's
// switch and in the first operator's slider: after loading either, the chain
// list, its count, and the page of the operator the load selects show that
// point's chain, and a click on a check box does what the box shows.
TEST_F(EditedChainTest, ALoadedUndoPointShowsItsChainInTheListAndOnThePage)
{
    int index = -1;
    ASSERT_NO_FATAL_FAILURE(chooseTwoOperatorsInExpertMode(index));
    const CPostProcessing& chain = *tile(index)->m_pPostProcessing;

    // Point 0: the first slider moved to 80 %, everything on.
    ASSERT_NO_FATAL_FAILURE(moveFirstSlider(0, 0.8));
    const ShownChain first = take(chain);
    press(Qt::Key_U);
    ASSERT_TRUE(until([&] { return w().m_pTimelineDock->GetEntryAmount() == 1; }));
    // Point 1: the slider at 20 %, the second operator off.
    ASSERT_NO_FATAL_FAILURE(moveFirstSlider(0, 0.2));
    toggleOperator(1);
    const ShownChain second = take(chain);
    ASSERT_FALSE(second.active[1]);
    ASSERT_GT(std::abs(second.slider - first.slider), 0.1f);
    press(Qt::Key_U);
    ASSERT_TRUE(until([&] { return w().m_pTimelineDock->GetEntryAmount() == 2; }));

    Input::click(w().m_pTimelineDock->LoadButton(0));
    ASSERT_TRUE(until([&] { return w().m_pTimelineDock->IsSelected(0); }));
    ASSERT_EQ(w().m_pCurrentPostProcessing, &chain);
    ASSERT_NO_FATAL_FAILURE(expectShown("point 0", first));
    expectTheBoxSwitches("point 0", chain);

    Input::click(w().m_pTimelineDock->LoadButton(1));
    ASSERT_TRUE(until([&] { return w().m_pTimelineDock->IsSelected(1); }));
    ASSERT_EQ(w().m_pCurrentPostProcessing, &chain);
    ASSERT_NO_FATAL_FAILURE(expectShown("point 1", second));
    expectTheBoxSwitches("point 1", chain);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// A preset edited in the chain list (its second operator switched off, its
// first operator's slider moved), then the tile's "Zurücksetzen": the list,
// its count and the first operator's page show the preset as its file holds
// it, and a click on a check box does what the box shows.
TEST_F(EditedChainTest, AResetPresetShowsItsFilesChainInTheListAndOnThePage)
{
    int index = -1;
    ASSERT_NO_FATAL_FAILURE(chooseTwoOperatorsInExpertMode(index));
    HDRPresetGroupBox* preset = tile(index);
    const CPostProcessing& chain = *preset->m_pPostProcessing;
    const ShownChain file = take(chain);
    ASSERT_NO_FATAL_FAILURE(expectShown("as chosen", file));

    // The slider to whichever end is farther from the file's value.
    ASSERT_NO_FATAL_FAILURE(moveFirstSlider(0, file.slider < 0.5f ? 0.9 : 0.1));
    toggleOperator(1);
    const ShownChain edited = take(chain);
    ASSERT_FALSE(edited.active[1]);
    ASSERT_GT(std::abs(edited.slider - file.slider), 0.1f);
    ASSERT_NO_FATAL_FAILURE(expectShown("edited", edited));
    ASSERT_TRUE(preset->m_pResetButton->isEnabled()) << "the edit made the preset differ from its file";

    answers->clickButton(QStringLiteral("Ja"));
    clickOnTile(preset, preset->m_pResetButton);
    EXPECT_TRUE(answers->Done()) << "the reset asks first";
    ASSERT_EQ(w().m_pCurrentPostProcessing, &chain);
    ASSERT_EQ(take(chain).active, file.active) << "the reset read the file";
    ASSERT_NO_FATAL_FAILURE(expectShown("reset", file));
    expectTheBoxSwitches("reset", chain);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// An exception that escapes event handling after an edit: the recovery
// project holds the edit, and the next start offers it.
TEST_F(EditedChainTest, AnExceptionAfterAnEditLeavesTheEditInTheRecoveryProject)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const int index = editablePreset();
    ASSERT_GT(index, 0);
    ASSERT_NO_FATAL_FAILURE(editPreset(index));
    const std::vector<float> edited = describe(*tile(index)->m_pPostProcessing);

    struct Thrower : QObject
    {
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("broken");
            return QObject::event(e);
        }
    } thrower;
    answers->clickButton(QStringLiteral("OK"));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers->Done()) << "the crash message was shown";
    const QString recovery = w().m_sUserFolder + "Recover.colorLumetra";
    ASSERT_TRUE(QFileInfo(recovery).isFile());
    window.reset();
    // The crash ended the program's event loop for good; the next start is a
    // new one.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    answers->clickButton(QStringLiteral("Ja"));
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    EXPECT_TRUE(answers->Done()) << "the next start offers the recovery project";
    ASSERT_NE(w().m_pExposureSeries, nullptr);
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(index)->m_pPostProcessing);
    EXPECT_EQ(describe(*tile(index)->m_pPostProcessing), edited);
    expectTheEditedResult("the recovered project");
    EXPECT_TRUE(w().saveProjectAct->isEnabled()) << "the recovered work is not saved anywhere yet";
}

// A run killed (SIGKILL) after an edit and an undo point: the next start
// offers that point, and taken, it holds the edit; the killed run's folder
// goes afterwards.
TEST_F(EditedChainTest, ARunKilledAfterAnEditOffersItsNewestUndoPointAtTheNextStart)
{
    const QString driver = QStringLiteral(LUMETRA_BUILD_DIR "/bin/lumetra-project-driver");
    if (!QFileInfo::exists(driver))
        GTEST_SKIP() << "the project driver is built with the whole tree";
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty());
    window.reset();

    QProcess killed;
    killed.start(driver, {"edit-hold", photo});
    ASSERT_TRUE(killed.waitForStarted(10000));
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains("ready") && clock.elapsed() < 60000 && killed.state() == QProcess::Running) {
        killed.waitForReadyRead(100);
        out += killed.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("ready")) << out.toStdString();
    const bool firstOn = out.mid(out.indexOf("ready") + 6, 1) == "1";
    ::kill(pid_t(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(10000));
    const QString undoRoot = QDir::home().filePath("Zarod Lumetra 6 Pro/Undo");
    ASSERT_EQ(QDir(undoRoot).entryList({"run-*"}, QDir::Dirs).size(), 1) << "the killed run left its points";

    answers->clickButton(QStringLiteral("Ja"));
    window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
    EXPECT_TRUE(answers->Done()) << "the start offers the killed run's newest point";
    EXPECT_TRUE(answers->Seen().join(' ').contains("nicht regulär beendet")) << answers->Seen().join("; ").toStdString();
    ASSERT_NE(w().m_pExposureSeries, nullptr);
    EXPECT_EQ(w().m_pCurrentPostProcessing, tile(1)->m_pPostProcessing);
    EXPECT_EQ(tile(1)->m_pPostProcessing->m_veOperators[0].bActive, firstOn);
    EXPECT_TRUE(tile(1)->IsChanged()) << "the edited chain came back as edited";
    EXPECT_TRUE(w().Project().m_strProjectFile.isEmpty()) << "the work has no project file of its own yet";
    EXPECT_TRUE(w().saveProjectAct->isEnabled());
    // Only this run's own folder is left.
    const QStringList runs = QDir(undoRoot).entryList({"run-*"}, QDir::Dirs);
    EXPECT_EQ(runs.size(), 1) << runs.join(", ").toStdString();
    EXPECT_TRUE(w().UndoFolder().contains(runs.value(0))) << runs.join(", ").toStdString();
}

// The tile's buttons: "Zurücksetzen" asks first and brings the preset's file
// back; a copy is the user's own preset, which the tile saves, renames, tags
// and deletes.
TEST_F(EditedChainTest, ThePresetTilesResetAndTheUsersPresetsSaveRenameTagAndDelete)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    const int index = editablePreset();
    ASSERT_GT(index, 0);
    const std::vector<float> shipped = describe(*tile(index)->m_pPostProcessing);
    ASSERT_NO_FATAL_FAILURE(editPreset(index));
    HDRPresetGroupBox* system = tile(index);
    EXPECT_EQ(system->m_pSaveButton, nullptr) << "a shipped preset is not written";

    const QString question = QStringLiteral("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                 .arg(system->m_pPostProcessing->GetDisplayName());
    answers->clickButton(QStringLiteral("Nein"));
    clickOnTile(system, system->m_pResetButton);
    EXPECT_TRUE(answers->Done());
    EXPECT_TRUE(answers->Seen().join(' ').contains(question)) << answers->Seen().join("; ").toStdString();
    EXPECT_TRUE(system->IsChanged()) << "\"Nein\" keeps the edit";
    answers->clickButton(QStringLiteral("Ja"));
    clickOnTile(system, system->m_pResetButton);
    EXPECT_TRUE(answers->Done());
    EXPECT_FALSE(system->IsChanged());
    EXPECT_EQ(describe(*system->m_pPostProcessing), shipped);
    EXPECT_TRUE(result() == m_Unedited) << "the preset's own result again";

    // A copy: a user preset at the end of the dock, applied.
    HDRPresetsDockWidget* presets = w().m_pPresetsDockWidget;
    const int count = presets->PresetCount();
    answers->typeText(QStringLiteral("Meine Kopie"));
    clickOnTile(system, system->m_pCopyButton);
    ASSERT_EQ(presets->PresetCount(), count + 1);
    HDRPresetGroupBox* mine = tile(count);
    ASSERT_TRUE(mine->m_bUserPreset);
    ASSERT_EQ(w().m_pCurrentPostProcessing, mine->m_pPostProcessing);
    const QString file = mine->m_pPostProcessing->m_strSettingsPath;
    for (QPushButton* b : {mine->m_pSaveButton, mine->m_pRenameButton, mine->m_pDeleteButton, mine->m_pTagButton})
        ASSERT_TRUE(b && !b->isHidden()) << "a user preset shows all its buttons";
    EXPECT_FALSE(mine->m_pSaveButton->isEnabled());

    // Edited and saved: the file holds the edit.
    const bool firstOn = mine->m_pPostProcessing->m_veOperators[0].bActive;
    toggleOperator(0);
    ASSERT_TRUE(mine->IsChanged());
    ASSERT_TRUE(mine->m_pSaveButton->isEnabled());
    clickOnTile(mine, mine->m_pSaveButton);
    EXPECT_FALSE(mine->IsChanged());
    EXPECT_FALSE(mine->m_pSaveButton->isEnabled());
    QJsonObject ini = TestSupport::readIniWithPython(file);
    EXPECT_EQ(ini.value("Operator_000000").toObject().value("bActive").toString(), firstOn ? "false" : "true");

    // Renamed and tagged: the file and the title follow.
    answers->typeText(QStringLiteral("Abendlicht"));
    clickOnTile(mine, mine->m_pRenameButton);
    EXPECT_TRUE(mine->title().contains(QStringLiteral("Abendlicht"))) << mine->title().toStdString();
    answers->typeText(QStringLiteral("abend"));
    clickOnTile(mine, mine->m_pTagButton);
    EXPECT_TRUE(answers->Done());
    ini = TestSupport::readIniWithPython(file);
    EXPECT_EQ(ini.value("General").toObject().value("DisplayName").toString(), "Abendlicht");
    EXPECT_EQ(ini.value("General").toObject().value("SearchTag").toString(), "abend");
    EXPECT_TRUE(presets->SearchTags().join(' ').contains(QStringLiteral("abend")))
        << presets->SearchTags().join(", ").toStdString();

    // Deleted after the question: file and tile go, another preset is applied.
    answers->clickButton(QStringLiteral("Ja"));
    clickOnTile(mine, mine->m_pDeleteButton);
    EXPECT_TRUE(answers->Done());
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_EQ(presets->PresetCount(), count);
    ASSERT_NE(w().m_pCurrentPostProcessing, nullptr);
    bool applied = false;
    for (int i = 0; i < count; ++i)
        applied = applied || w().m_pCurrentPostProcessing == tile(i)->m_pPostProcessing;
    EXPECT_TRUE(applied) << "the work goes on with a preset that exists";
    toggleOperator(0); // and the dock edits that chain
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

namespace {

// The tiles show each preset on the series' picture: what the user edits in
// the current chain, or develops in the RAW adjust window, reaches the tiles
// through that picture only.
class PresetTilesTest : public EditedChainTest
{
protected:
    // Waits until the dock has drawn every tile since its last restart.
    void waitForTiles()
    {
        HDRPresetsDockWidget* presets = w().m_pPresetsDockWidget;
        auto pending = [&] {
            for (int i = 0; i < presets->PresetCount(); ++i)
                if (!tile(i)->m_bPreviewCalculated)
                    return true;
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        while (pending() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(pending()) << "the tiles were not drawn within a minute";
    }
    // What tile `index` should show: its preset's file applied to the
    // series' reduced picture as it is now.
    QImage presetOnSeries(int index)
    {
        CPostProcessing preset;
        EXPECT_TRUE(preset.FromSettings(tile(index)->m_pPostProcessing->m_strSettingsPath));
        CExposureSeries& s = *w().m_pExposureSeries;
        preset.SetAccordingExposureSeries(&s);
        EXPECT_TRUE(CPostProcessing::InitBuffer(s.m_pBufferPrev, QSize(s.m_iWidthPrev, s.m_iHeightPrev),
                                                QSize(HDRPresetGroupBox::kLabelWidth, HDRPresetGroupBox::kLabelHeight),
                                                true));
        preset.Process(unsigned(s.m_iWidth), unsigned(s.m_iHeight), true);
        return CPostProcessing::CreatePixmap(false, true).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage shown(int index) { return tile(index)->m_pLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // Mean difference of two pictures of one size in 8-bit steps, -1 for
    // pictures of different sizes.
    static double differenceOf(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return -1.0;
        double sum = 0.0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return sum / (3.0 * a.width() * a.height());
    }
    void expectTilesShowTheirPresets(const char* where)
    {
        HDRPresetsDockWidget* presets = w().m_pPresetsDockWidget;
        HDRPresetGroupBox* selected = presets->GetSelectedPresetGroupBox();
        int checked = 0;
        for (int i = 0; i < presets->PresetCount() && checked < 4; ++i) {
            if (tile(i) == selected)
                continue;
            ++checked;
            const double d = differenceOf(shown(i), presetOnSeries(i));
            EXPECT_GE(d, 0.0) << where << ": tile " << i << " has no picture of the preview's size";
            EXPECT_LT(d, 0.5) << where << ": tile " << i << " is not its preset on the series' picture";
        }
    }
    // Adds an operator as the user does: a double click on its catalogue
    // item; returns its row in the chain.
    int addOperator(const char* kernel)
    {
        QListWidget* list = dock().m_pPostProcessListWidget;
        const unsigned id = OperatorID(QString::fromLatin1(kernel));
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toUInt() == id) {
                list->scrollToItem(list->item(row));
                Input::doubleClick(list->viewport(), list->visualItemRect(list->item(row)).center());
                QCoreApplication::processEvents();
                return dock().m_pFilterStackList->count() - 1;
            }
        ADD_FAILURE() << "no " << kernel << " in the catalogue";
        return -1;
    }
};

} // namespace

// The user edits the current preset (a slider of an operator added on the
// expert page) and develops the photo in the RAW adjust window: every other
// tile shows its own preset on the series' picture, the developed one after
// Apply, never on the edited result.
TEST_F(PresetTilesTest, TheTilesShowTheirPresetsOnTheSeriesPictureAfterAnEditAndARawDevelopment)
{
    ASSERT_TRUE(Input::showActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(openPhoto());
    ASSERT_NO_FATAL_FAILURE(waitForTiles());
    expectTilesShowTheirPresets("after the load");

    Input::click(dock().m_pExpertButton);
    ASSERT_TRUE(dock().m_pFilterStackList->isVisible());
    const int rows = dock().m_pFilterStackList->count();
    const int row = addOperator("MP_calcPixelVignette");
    ASSERT_EQ(row, rows) << "the operator joined the chain";
    const Pixels before = result();
    ASSERT_NO_FATAL_FAILURE(moveFirstSlider(row));
    EXPECT_GT(meanDifference(result(), before), 0.0) << "the slider changed the result";
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_NO_FATAL_FAILURE(waitForTiles());
    expectTilesShowTheirPresets("after the slider");

    // The RAW adjust window from the tool bar.
    const CExposureSeries& s = *w().m_pExposureSeries;
    const Pixels undeveloped(s.m_pBufferPrev, s.m_pBufferPrev + size_t(s.m_iWidthPrev) * size_t(s.m_iHeightPrev) * 3);
    answers->act([&](QWidget* modal) {
        auto* raw = qobject_cast<CRawModule*>(modal);
        if (!raw)
            return false;
        EXPECT_TRUE(RawAdjust::waitUntilIdle(*raw)) << RawAdjust::busyParts(*raw).toStdString();
        // The exposure group opened from the selector, +1 EV typed into
        // its value box, Apply; no question on the way (the changed values
        // go into the profile).
        auto* ev = qobject_cast<GUI::CSlider*>(raw->m_pControls->FindControlPrivate(CRawModuleGroupData::eITEM_EXPOSE_EV));
        EXPECT_NE(ev, nullptr);
        if (!ev)
            return true;
        for (CRawModuleGroupButton* group : raw->findChildren<CRawModuleGroupButton*>()) {
            if (ev->isVisible())
                break;
            if (group->isVisible())
                Input::click(group);
            QCoreApplication::processEvents();
        }
        raw->m_pControls->ensureWidgetVisible(ev);
        EXPECT_TRUE(RawAdjust::waitUntilIdle(*raw)) << RawAdjust::busyParts(*raw).toStdString();
        QAbstractSpinBox* box = ev->SpinBox();
        Input::click(box);
        box->selectAll();
        Input::type(raw, QStringLiteral("1"));
        Input::key(raw, Qt::Key_Return);
        EXPECT_TRUE(TestSupport::waitUntil([ev] { return ev->GetValue() == 1; })) << ev->GetValue();
        EXPECT_TRUE(RawAdjust::waitUntilIdle(*raw)) << RawAdjust::busyParts(*raw).toStdString();
        struct CNoQuestions : GUI::IOptionsServices
        {
            bool IsSecurityQueryChecked() const override { return false; }
        } noQuestions;
        GUI::IOptionsServices* before = GUI::OptionsServices();
        GUI::SetOptionsServices(&noQuestions);
        Input::click(raw->m_pLowerControls->m_pApplyButton);
        GUI::SetOptionsServices(before);
        return true;
    });
    Input::click(w().toolBar->widgetForAction(w().rawModuleAct));
    EXPECT_TRUE(answers->Done()) << "the RAW adjust window opened";
    const Pixels developed(s.m_pBufferPrev, s.m_pBufferPrev + size_t(s.m_iWidthPrev) * size_t(s.m_iHeightPrev) * 3);
    ASSERT_GT(meanDifference(developed, undeveloped), 100.0) << "Apply developed the series' picture";
    ASSERT_NO_FATAL_FAILURE(waitForTiles());
    expectTilesShowTheirPresets("after the RAW development");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
