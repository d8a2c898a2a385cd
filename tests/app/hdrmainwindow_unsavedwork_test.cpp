// Unsaved work in the real main window, driven as a user drives it: a photo
// opened with Ctrl+L, a preset chosen with the mouse, and every road that
// would end or replace the work (Ctrl+Q, Ctrl+N, Ctrl+O, Ctrl+L, the image
// browser, the history, the timeline) either asks "Projekt nicht
// gespeichert. Speichern?" first or keeps the work in another way.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "GUI_LineEdit.h"
#include "hdraboutwindow.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "options.h"
#include "postprocessing/CPostProcessing.h"

#include "MP_settings.h"

#include "input_window_test_support.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>

#include <memory>

namespace {

const QString kQuestion = QStringLiteral("Warnung|Projekt nicht gespeichert. Speichern?");

class UnsavedWorkTest : public AppTest::InputWindowTest
{
protected:
    QString presetFile(int index) const
    {
        const QString path =
            window->m_pPresetsDockWidget->GetPresetGroupBox(unsigned(index))->m_pPostProcessing->m_strSettingsPath;
        return path.mid(path.lastIndexOf('/') + 1);
    }
    // The title's mark stands exactly while "Projekt speichern" is enabled.
    void expectMarkFollowsTheAction(const char* where) const
    {
        EXPECT_EQ(window->windowTitle().contains(QStringLiteral(" - *")), window->saveProjectAct->isEnabled())
            << where << ": " << window->windowTitle().toStdString();
    }
};

} // namespace

TEST_F(UnsavedWorkTest, EveryRoadThatWouldReplaceEditedWorkAsksOrKeepsIt)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    ASSERT_FALSE(w.exitAct->shortcut().isEmpty()) << "the shortcuts of settings/shortcuts.ini are read";
    expectMarkFollowsTheAction("start");

    Input::ModalAnswers& answers = *this->answers;
    answers.chooseFile(photo);
    press(Qt::Key_L);
    ASSERT_TRUE(answers.Done());
    ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
    CExposureSeries* series = w.m_pExposureSeries;
    ASSERT_GT(w.m_pPresetsDockWidget->PresetCount(), 3);
    ASSERT_NO_FATAL_FAILURE(choosePreset(1));
    CPostProcessing* chosen = w.m_pCurrentPostProcessing;
    EXPECT_TRUE(w.saveProjectAct->isEnabled()) << "the recalculated picture is unsaved work";
    expectMarkFollowsTheAction("after the preset");

    // Each road, cancelled at the question: the window, the picture and the
    // chosen preset stay, still unsaved.
    struct Road
    {
        const char* what;
        std::function<void()> go;
    };
    const Road roads[] = {
        {"Ctrl+Q", [&] { press(Qt::Key_Q); }},
        {"Ctrl+N (Startseite)", [&] { press(Qt::Key_N); }},
        {"Ctrl+O (Projekt öffnen)", [&] { press(Qt::Key_O); }},
        {"Ctrl+L (another picture)", [&] { press(Qt::Key_L); }}, // the question comes before the file
        {"a second start on a photo", [&] { w.receiveMessage(photo); }},
        {"the image browser", [&] { w.exposureSeriesBrowseAct->trigger(); }},
        {"an entry of the history",
         [&] {
             answers.act([&](QWidget* modal) {
                 auto* browser = qobject_cast<HDRHistoryView*>(modal);
                 if (!browser)
                     return false;
                 // The carousel glides onto the newest entry under the pointer.
                 QWidget* area = browser->m_pViewArea;
                 const QPoint centre(browser->m_iViewWidth / 2, browser->m_iViewHeight / 2 + 20);
                 QElapsedTimer clock;
                 clock.start();
                 while (browser->m_strHoveredEntry.isEmpty() && clock.elapsed() < 10000) {
                     Input::move(area, centre);
                     QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
                 }
                 Input::doubleClick(area, centre);
                 if (browser->isVisible())
                     browser->reject();
                 return true;
             });
             w.historyShowAct->trigger();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        answers.clickButton(QStringLiteral("Abbrechen"));
        const qsizetype seen = answers.Seen().size();
        road.go();
        EXPECT_TRUE(answers.Done());
        EXPECT_TRUE(answers.Seen().mid(seen).contains(kQuestion)) << answers.Seen().join("; ").toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.m_pExposureSeries, series);
        EXPECT_EQ(w.m_pCurrentPostProcessing, chosen);
        EXPECT_TRUE(w.saveProjectAct->isEnabled());
        expectMarkFollowsTheAction(road.what);
        if (!answers.Done()) // a road that did not ask leaves its answer behind
            answers.Clear();
    }

    // What a new project puts back: the global intensity and the presets'
    // search text, moved and typed here; and the commands that need a result.
    HDRSlider* intensity = w.m_pPostProcessingDockWidget->m_pIntensitySlider;
    if (!intensity->isVisible()) // it stands on the expert page
        Input::click(w.m_pPostProcessingDockWidget->m_pExpertButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(intensity->Slider()->isVisible());
    // Scrolled into the dock's view, as the user scrolls to it.
    auto* panels = w.m_pPostProcessingDockWidget->findChild<QScrollArea*>();
    ASSERT_NE(panels, nullptr);
    panels->ensureWidgetVisible(intensity);
    Input::click(intensity->Slider(), QPoint(intensity->Slider()->width() * 9 / 10, intensity->Slider()->height() / 2));
    EXPECT_GT(intensity->GetValueF(), 0.6f);
    GUI::CLineEdit* search = w.m_pPresetsDockWidget->SearchLineEdit();
    Input::click(search);
    Input::type(&w, QStringLiteral("zz"));
    EXPECT_EQ(search->text(), QStringLiteral("zz"));

    // "Nein" gives the work up: the start screen, nothing unsaved.
    answers.clickButton(QStringLiteral("Nein"));
    press(Qt::Key_N);
    EXPECT_TRUE(answers.Done());
    EXPECT_EQ(w.m_pExposureSeries, nullptr);
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    expectMarkFollowsTheAction("after Nein");
    EXPECT_FLOAT_EQ(intensity->GetValueF(), 0.5f);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_TRUE(tile(1)->m_bVisible) << "the tiles the text hid show again";
    for (QAction* a : {w.saveResultImageAct, w.printResultImageAct, w.clipboardResultImageAct, w.sendResultImageToAct})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << ": nothing to work on";

    // An undo point, then another preset: going back to the point through
    // the timeline keeps the newer work as a point of its own instead of
    // asking, and the work stays unsaved.
    answers.chooseFile(photo);
    press(Qt::Key_L);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_NO_FATAL_FAILURE(choosePreset(1));
    press(Qt::Key_U);
    ASSERT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1);
    ASSERT_NO_FATAL_FAILURE(choosePreset(2));
    EXPECT_FALSE(w.m_pTimelineDock->IsSelected(0)) << "the work moved on from the point";
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.m_pTimelineDock->LoadButton(0)->isVisible());
    const qsizetype seen = answers.Seen().size();
    Input::click(w.m_pTimelineDock->LoadButton(0));
    EXPECT_EQ(answers.Seen().size(), seen) << "no question: nothing is lost";
    ASSERT_EQ(w.m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_EQ(w.m_pCurrentPostProcessing, w.m_pPresetsDockWidget->GetPresetGroupBox(1)->m_pPostProcessing);
    const QJsonObject kept = TestSupport::readIniWithPython(w.UndoFolder() + "temp1/undo.colorLumetra");
    EXPECT_EQ(kept.value("PresetsDock").toObject().value("SelectedFile").toString(), presetFile(2))
        << "the newer work is point 1";
    EXPECT_TRUE(w.saveProjectAct->isEnabled());
    expectMarkFollowsTheAction("after the timeline");

    // Ctrl+S without a project file asks for one; the saved work is unmarked.
    const QString project = QDir::home().filePath("Trip.colorLumetra");
    answers.chooseFile(project);
    press(Qt::Key_S);
    EXPECT_TRUE(answers.Done());
    ASSERT_TRUE(QFileInfo(project).isFile());
    EXPECT_FALSE(w.saveProjectAct->isEnabled());
    expectMarkFollowsTheAction("after saving");

    // Another edit; then the project handed over again (a second start of
    // the program on it) while the about window is open: the about window
    // closes, the question comes, and "Abbrechen" keeps the edit.
    ASSERT_NO_FATAL_FAILURE(choosePreset(3));
    expectMarkFollowsTheAction("after the last edit");
    CExposureSeries* edited = w.m_pExposureSeries;
    answers.act([&](QWidget* modal) {
        if (modal != static_cast<QWidget*>(w.m_pAboutWindow))
            return false;
        answers.clickButton(QStringLiteral("Abbrechen"));
        QTimer::singleShot(0, &w, [&] { w.receiveMessage(project); });
        return true;
    });
    const qsizetype before = answers.Seen().size();
    w.aboutAct->trigger();
    EXPECT_TRUE(answers.Done());
    EXPECT_TRUE(answers.Seen().mid(before).contains(kQuestion));
    EXPECT_FALSE(w.m_pAboutWindow->isVisible()) << "replacing the work closes the window";
    EXPECT_EQ(w.m_pExposureSeries, edited);
    EXPECT_EQ(w.m_pCurrentPostProcessing, tile(3)->m_pPostProcessing);

    // Ctrl+Q and "Ja": saved under its name, then closed.
    answers.clickButton(QStringLiteral("Ja"));
    press(Qt::Key_Q);
    EXPECT_TRUE(answers.Done());
    EXPECT_FALSE(w.isVisible());
    const QJsonObject saved = TestSupport::readIniWithPython(project);
    EXPECT_EQ(saved.value("PresetsDock").toObject().value("SelectedFile").toString(), presetFile(3));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// A style chosen from View > Styles... recalculates the shown picture in the
// new colours, with real-time mode off (the chosen preset is computed again)
// as with it on; that is no edit of the user's: a fresh picture stays
// unmarked and the next open asks nothing. The user's own edit after it
// still marks the work, and a later style keeps the mark.
TEST_F(UnsavedWorkTest, AStyleChoiceLeavesTheWorkAsTheUserMadeIt)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    QAbstractButton* realTime = w.m_pImagePreview->m_pRealTimeButton;
    const auto chooseStyle = [&](int entry) {
        ASSERT_TRUE(Input::chooseFromMenuBar(
            w.menuBar(), {w.viewMenu->menuAction(), w.styleMenu->menuAction(), w.styleSheetAct[entry]}));
        ASSERT_TRUE(w.styleSheetAct[entry]->isChecked()) << "the click did not reach the entry";
    };
    // Ctrl+L on the photo; true when no save question came first ("Nein"
    // stands ready for one).
    const auto openFresh = [&] {
        answers->chooseFile(photo);
        answers->clickButton(QStringLiteral("Nein"));
        const qsizetype seen = answers->Seen().size();
        press(Qt::Key_L);
        const QStringList shown = answers->Seen().mid(seen);
        answers->Clear();
        EXPECT_TRUE(shown.filter(QStringLiteral("file dialog")).size() == 1) << shown.join("; ").toStdString();
        return !shown.contains(kQuestion);
    };
    const struct
    {
        bool realTimeOn;
        int style;
    } rounds[] = {{false, 3}, {true, 4}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.realTimeOn ? "real-time mode on" : "real-time mode off");
        openFresh();
        ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        ASSERT_NE(w.m_pCurrentPostProcessing, nullptr) << "the first preset is chosen";
        // A picture opens in real-time mode (with the preview mode, which is
        // on); the user switches it off on the preview's tool bar.
        if (realTime->isChecked() != round.realTimeOn) {
            ASSERT_TRUE(realTime->isVisible());
            Input::click(realTime);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(COptions::getInstance().m_bRealTimeMode, round.realTimeOn);
        ASSERT_FALSE(w.saveProjectAct->isEnabled()) << "a fresh picture";

        ASSERT_NO_FATAL_FAILURE(chooseStyle(round.style));
        EXPECT_FALSE(w.saveProjectAct->isEnabled());
        EXPECT_FALSE(w.windowTitle().contains(QStringLiteral(" - *"))) << w.windowTitle().toStdString();
        expectMarkFollowsTheAction("after the style");
        EXPECT_TRUE(openFresh()) << "the next open asks nothing";
    }

    ASSERT_NO_FATAL_FAILURE(choosePreset(2));
    EXPECT_TRUE(w.saveProjectAct->isEnabled()) << "the user's own edit";
    ASSERT_NO_FATAL_FAILURE(chooseStyle(5));
    EXPECT_TRUE(w.saveProjectAct->isEnabled()) << "a style keeps the edit unsaved";
    expectMarkFollowsTheAction("after the last style");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// A preset the user applies is work, the one the open applied by itself
// included (in real-time mode clicking it again computes nothing): the start
// page and File > "Bildsequenz stapeln..." ask about it, and "Abbrechen"
// keeps the picture and the look instead of leaving them for the start page.
// The open alone is no work.
TEST_F(UnsavedWorkTest, APresetTheUserAppliesIsWorkTheStartPageAndTheStackAskAbout)
{
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    HDRMainWindow& w = *window;
    ASSERT_TRUE(Input::showActive(&w));
    HDRPresetsDockWidget* dock = w.m_pPresetsDockWidget;

    // The tile whose preset the picture shows.
    const auto appliedTile = [&]() -> HDRPresetGroupBox* {
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (tile(i)->m_pPostProcessing == w.m_pCurrentPostProcessing)
                return tile(i);
        return nullptr;
    };
    struct Apply
    {
        const char* what;
        std::function<void()> go;
    };
    const Apply applies[] = {
        {"a click on the tile the open applied",
         [&] {
             HDRPresetGroupBox* opened = appliedTile();
             ASSERT_NE(opened, nullptr);
             ASSERT_TRUE(opened->IsLabelHighlighted());
             ASSERT_NO_FATAL_FAILURE(clickOnTile(opened));
             EXPECT_EQ(appliedTile(), opened);
         }},
        {"a category button that applies its first preset",
         [&] {
             // A category the shown preset is not in: the button applies
             // its first preset.
             const QString shown = w.m_pCurrentPostProcessing->m_strCategory;
             _QPushButton* button = nullptr;
             for (int i = 2; !button && dock->FilterButton(i); ++i) {
                 _QPushButton* b = dock->FilterButton(i);
                 if (b->isEnabled() && !b->m_strCategoryKey.isEmpty() && b->m_strCategoryKey != shown &&
                     b->m_strCategoryKey != QLatin1String("favourites"))
                     button = b;
             }
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(button->isVisible());
             Input::click(button);
             QCoreApplication::processEvents();
             ASSERT_TRUE(button->isChecked()) << "the click did not reach the button";
             ASSERT_NE(appliedTile(), nullptr);
             EXPECT_EQ(w.m_pCurrentPostProcessing->m_strCategory, button->m_strCategoryKey);
         }},
    };
    struct Road
    {
        const char* what;
        std::function<void()> go;
    };
    const Road roads[] = {
        {"Ctrl+N (Startseite)", [&] { press(Qt::Key_N); }},
        {"File > Bildsequenz stapeln...",
         [&] {
             ASSERT_TRUE(Input::chooseFromMenuBar(w.menuBar(), {w.fileMenu->menuAction(), w.stackImagesAct}));
         }},
    };
    for (const Apply& apply : applies) {
        SCOPED_TRACE(apply.what);
        // Ctrl+L; "Nein" stands ready for the question the last round's
        // work asks.
        answers->chooseFile(photo);
        answers->clickButton(QStringLiteral("Nein"));
        press(Qt::Key_L);
        answers->Clear();
        ASSERT_NE(w.m_pExposureSeries, nullptr) << errors.join("; ").toStdString();
        ASSERT_NE(appliedTile(), nullptr) << "the open applies a preset";
        ASSERT_TRUE(COptions::getInstance().m_bRealTimeMode) << "a picture opens in real-time mode";
        EXPECT_FALSE(w.saveProjectAct->isEnabled()) << "a plain open";
        expectMarkFollowsTheAction("after the open");

        ASSERT_NO_FATAL_FAILURE(apply.go());
        EXPECT_TRUE(w.saveProjectAct->isEnabled());
        expectMarkFollowsTheAction("after the preset");
        CExposureSeries* series = w.m_pExposureSeries;
        CPostProcessing* look = w.m_pCurrentPostProcessing;
        for (const Road& road : roads) {
            SCOPED_TRACE(road.what);
            answers->clickButton(QStringLiteral("Abbrechen"));
            const qsizetype seen = answers->Seen().size();
            ASSERT_NO_FATAL_FAILURE(road.go());
            EXPECT_TRUE(answers->Done());
            EXPECT_EQ(answers->Seen().mid(seen).join("; ").toStdString(), kQuestion.toStdString())
                << "the question, and nothing after it";
            EXPECT_EQ(w.m_pExposureSeries, series);
            EXPECT_EQ(w.m_pCurrentPostProcessing, look);
            EXPECT_FALSE(w.m_pImagePreview->IsEmpty());
            EXPECT_TRUE(w.m_pInfoDockWidgetStart->isHidden()) << "no start page";
            EXPECT_TRUE(w.saveProjectAct->isEnabled());
            expectMarkFollowsTheAction(road.what);
            answers->Clear();
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}
