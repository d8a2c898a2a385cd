/*
 * Builds the real main window and checks it from outside: its start log, child docks and windows,
 * actions, menus, tool bar, saved state, recovery question and buffer accessors. Most tests get
 * the window from the fixture, which resets the static settings and the options singleton around
 * each test, because both live outside the window. Where the program would ask or tell the user
 * something, a test puts a lambda into a static hook of HDRMainWindow and inspects what was passed
 * to it. These hooks outlive the window, so a lambda that captures locals must be taken out before
 * those locals go. A restart is played by destroying the window and building another one over the
 * same user folder.
 */
#include "hdrmainwindow.h"

#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "PPStencilPanel.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrtimelinedockwidget.h"
#include "hdrwelcomewindow.h"
#include "PPRadarPanel.h"
#include "options.h"
#include "exposure.h"
#include "exposureseries.h"

#include "MP_settings.h"

#include "app_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QThread>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

// Owns the window under test, so that it is destroyed in a fixed order in TearDown even when an
// ASSERT leaves the test early.
class MainWindowTest : public AppTest::HomeTest
{
protected:
    // The base goes first here and last in TearDown, so its set-up encloses everything done with
    // the settings, the options and the window.
    void SetUp() override
    {
        HomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        COptions::getInstance();
    }
    void TearDown() override
    {
        // The window goes first, while the options instance and the base fixture's set-up are
        // still there for whatever its destructor and its children use. After a test that has
        // already reset the pointer this does nothing.
        window.reset();
        // The hook is static and may still hold a lambda that captured a local of the finished
        // test by reference. Left in place, the next window that finds a recovery project would
        // call into a dead stack frame.
        HDRMainWindow::s_RecoveryQuestion = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        HomeTest::TearDown();
    }
    // Starts the window without a picture: the second argument is the path to load and is empty
    // here. The returned reference is valid until the pointer is reset or open() is called again.
    // For a restart call window.reset() first, because the assignment builds the new window before
    // it destroys the old one, and both would exist for a moment.
    HDRMainWindow& open()
    {
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        return *window;
    }
    std::unique_ptr<HDRMainWindow> window;
};

// Flattens one menu level into texts that can be compared as a single string: a separator becomes
// "|", a submenu its title in brackets. Submenus are not descended into, and separators count as
// entries in the size of the list.
QStringList entries(const QMenu* menu)
{
    QStringList list;
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("|") : a->menu() ? "[" + a->text() + "]" : a->text());
    return list;
}

// Each step of the start is timed on its own line of the start-up log, in the
// order of building: the post-processing dock's sections inside its own
// step, the shortcuts after the preview; the presets dock times its end.
TEST_F(MainWindowTest, StartLogTimesEveryStepInItsOrder)
{
    // The capture has to begin before the window is built, since the steps are printed during
    // construction. GetCapturedStdout() ends it again, which is why the destruction further down
    // needs a capture of its own.
    testing::internal::CaptureStdout();
    open();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Looks for each label after the place where the previous one was found, so other lines may
    // lie between two steps. The prefix separates the levels: a single blank before the digits for
    // the first list, nothing for the second. A failed ASSERT leaves just this lambda, and the
    // test goes on with the next list.
    const auto inOrder = [&log](const QString& prefix, std::initializer_list<const char*> labels) {
        qsizetype at = 0;
        for (const char* label : labels) {
            // The time varies from run to run, so any digits are accepted, but the line must be
            // complete from its start to its line break. With the prefix " " the label " ms -
            // Clear Data" matches a line such as " 12 ms - Clear Data".
            const QRegularExpression line(QStringLiteral("(^|\\n)") + prefix + QStringLiteral("\\d+") +
                                          QRegularExpression::escape(QLatin1String(label)) + QStringLiteral("\\n"));
            const QRegularExpressionMatch m = line.match(log, at);
            ASSERT_TRUE(m.hasMatch()) << label << " after position " << at << " in\n" << log.toStdString();
            // The match has consumed the line break at its end, but the next pattern needs one at
            // its start. Stepping back by one lets directly adjacent lines share it; without this
            // the line right after a hit would be skipped.
            at = m.capturedEnd() - 1;
        }
    };
    inOrder(QStringLiteral(" "),
            {" ms - Clear Data", " ms - SetupOptimizerTrends", " ms - InitializeEditingMode",
             " ms - InitializeExportArea", " ms - InitializeRadarLabel", " ms - InitializePointOfInterestArea",
             " ms - InitializeExpertInfoArea", " ms - InitializeSCAArea",
             " ms - InitializeTonemappingPostprocessList", " ms - InitializeGreyConversion",
             " ms - InitializeFilmtypes", " ms - InitializeMultipleTonemapping",
             " ms - InitializeStructureDetection", " ms - InitializeOptimizerArea", " ms - InitializeColorTones",
             " ms - InitializeGrainEngine", " ms - InitializeSelectivePainter", " ms - InitializeStencilPainter",
             " ms - InitializeWebAnimArea", " ms - InitializeFilterStack", " ms - AddEffectsToStackedWidget",
             " ms - Addons AddEffectsToStackedWidget", " ms - AddEffectsToListWidgets",
             " ms - RecalcExpertInfoArea", " ms - updateListHeader", " ms - SetDynamicStyleSheets",
             " ms - ResetAllFilterButtons", " ms - SetupDockWidgetByMode"});
    // The search begins again at the top of the log, so the order is checked within each list and
    // not between the two.
    inOrder(QString(), {" ms - createHistogramDock", " ms - createPostProcessingDock", " ms - createImagePreview",
                        " ms - createShortCuts", " ms - MainWindow Init"});

    // The line looked for is printed while the window is being destroyed, so the window is reset
    // inside the capture instead of in TearDown.
    testing::internal::CaptureStdout();
    window.reset();
    const QString end = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(^|\\n)~HDRPresetsDockWidget: \\d+ ms\\n")).match(end).hasMatch())
        << end.toStdString();
}

TEST_F(MainWindowTest, ConstructsEveryDockAndWindowWithItsObjectName)
{
    HDRMainWindow& w = open();
    // The constructor has to fill these globals, which must point to the same objects as the
    // window's members.
    EXPECT_EQ(g_pHDRMainWindow, &w);
    EXPECT_EQ(g_pInfoDockWidget, w.m_pInfoDockWidget);
    EXPECT_EQ(g_pOptionsWindow, w.m_pOptionsWindow);
    // These are object names, not titles, and must match to the letter, blanks included. Qt's
    // saveState() and restoreState() tell docks and tool bars apart by this name, so a renamed one
    // would not find its place in an earlier saved layout.
    const char* names[] = {
        "m_pExposureSeriesDock", "m_pHDROperatorDock", "m_pExifDock", "m_pHistogramDock",
        "m_pPostProcessingDockWidget", "m_pPresetsDockWidget", "m_pWelcomeWindow", "m_pInfoDockWidget",
        "m_pInfoDockWidgetStart", "about_window", "shortcut_window", "Rawformat window", "tmstyle_window",
        "gradient_window", "styleseelect_window", "panorama_window", "history_window", "HDRalgorithmbrowser",
        "geometry_painter_window", "stencil_painter_window", "sequence_player_window", "compare_window",
        "timeline_window", "raw_adjust_window", "selective_painter_window", "super_resolution_compare_window",
        "texture_selector_window", "statistic_window", "benchmark_window", "crop_window", "batch_window",
        "preset_combine_window", "options_window", "toolBar", "toolBarImage"};
    for (const char* name : names) {
        // The search is limited to direct children, so an object of the right name that sits
        // deeper in the tree fails the test.
        QObject* child = w.findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(child->parent(), &w) << name;
    }
    EXPECT_EQ(w.m_pExposureSeriesDock->windowTitle().toStdString(), "Belichtungsreihe");
    EXPECT_EQ(w.m_pPostProcessingDockWidget->windowTitle().toStdString(), "Expertenmodus");
    EXPECT_EQ(w.centralWidget(), w.m_pImagePreview);
    // At start only the start page is up.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.m_pExposureSeriesDock, w.m_pHDROperatorDock,
                                                           w.m_pPresetsDockWidget, w.m_pPostProcessingDockWidget,
                                                           w.m_pExifDock, w.m_pHistogramDock, w.m_pImagePreview,
                                                           w.toolBarImage, w.m_pCompareDock, w.m_pTimelineDock})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // isHidden() reports the widget's own state. isVisible() would be of no use here, because the
    // main window has not been shown and so none of its children counts as visible.
    EXPECT_FALSE(w.m_pInfoDockWidgetStart->isHidden());
}

// Buttons that carry no text show their theme icon: every name the shape
// and correction windows and the dock's corrections group ask for exists in
// the silk theme.
TEST_F(MainWindowTest, ToolWindowButtonsWithoutTextShowAnIcon)
{
    HDRMainWindow& w = open();
    struct Case
    {
        QWidget* window;
        int atLeast; // buttons without text
    };
    // findChild() gives null for a name that does not exist; the ASSERT at the top of the loop
    // catches this before the pointer is used.
    const Case cases[] = {
        {w.findChild<QWidget*>(QStringLiteral("geometry_painter_window"), Qt::FindDirectChildrenOnly), 11},
        {w.findChild<QWidget*>(QStringLiteral("stencil_painter_window"), Qt::FindDirectChildrenOnly), 8},
        {w.m_pPostProcessingDockWidget->StencilPanel(), 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr);
        const std::string name = c.window->objectName().toStdString();
        int bare = 0;
        // The search goes through all levels below the window, so buttons inside nested groups are
        // counted too.
        for (const QAbstractButton* b : c.window->findChildren<QAbstractButton*>()) {
            if (!b->text().isEmpty())
                continue;
            ++bare;
            // A button without text has no caption to report, so the tool tip identifies it in the
            // failure message.
            EXPECT_FALSE(b->icon().isNull()) << name << ": " << b->toolTip().toStdString();
        }
        // Without a lower bound the loop would also pass when no button was found at all. More
        // textless buttons than the number given are accepted, fewer are not.
        EXPECT_GE(bare, c.atLeast) << name;
    }
}

TEST_F(MainWindowTest, ActionsCarryTheirTextsAndStates)
{
    HDRMainWindow& w = open();
    // One row for each action; the text is both an expected value and the label in the failure
    // messages. A new action needs a row here to be covered, as the table is not compared with the
    // window's full set of actions.
    struct Case
    {
        QAction* action;
        const char* text;
        bool enabled;
        bool checkable;
        bool checked;
    };
    // Commands of subsystems that are not built yet are disabled; the rest
    // start as a window without pictures needs them.
    const Case cases[] = {
        {w.newProjectAct, "Startseite", true, false, false},   // resets to the start page
        {w.loadImageAct, "color Lumetra Einzelbild laden...", true, false, false}, // opens pictures
        {w.exposureSeriesBrowseAct, "Bilddaten-Browser...", true, false, false},
        {w.historyShowAct, "History anzeigen...", true, false, false}, // opens the history browser
        {w.saveResultImageAct, "Ergebnisbild speichern...", false, false, false},
        {w.sendResultImageToAct, "Ergebnisbild extern öffnen", false, false, false},
        {w.createExposureSeriesAct, "Belichtungsreihe erzeugen...", false, false, false},
        {w.printResultImageAct, "Ergebnisbild drucken...", false, false, false},
        {w.clipboardResultImageAct, "Ergebnisbild in die Zwischenablage...", false, false, false},
        {w.openProjectAct, "Projekt öffnen...", true, false, false}, // opens projects
        {w.saveProjectAct, "Projekt speichern", false, false, false},
        {w.saveProjectAsAct, "Projekt speichern unter...", false, false, false},
        {w.exitAct, "Beenden", true, false, false},
        {w.rawModuleAct, "Raw Adjust Window", false, false, false},
        {w.postProcessingAct, "Tonemapping/Post-Processing", false, true, false},
        {w.showInfoAct, "Informationsfenster", false, true, false},
        {w.showExifAct, "Exif", false, true, false},
        {w.showHistogramMenuAct, "Histogramm", false, true, false},
        {w.showFullscreenAct, "Interface ein/ausblenden", false, true, false},
        {w.styleSheetFreeAct, "StyleSheet free", true, true, false},
        {w.styleSheetAct[0], "StyleSheet 1", true, true, false},
        {w.styleSheetAct[6], "StyleSheet 7", true, true, false},
        {w.fontSizeAct[2], "Fontsize 3", true, true, false},
        {w.frameColorAct, "Rahmenfarbe: Graukarte", false, true, false},
        {w.restoreDefaultWindowStateAct, "Fenster zurücksetzen", true, false, false},
        {w.batchProcessingAct, "Stapelverarbeitung...", true, false, false},
        {w.rawDevelopmentAct, "RAW-Entwicklung color...", true, false, false},
        {w.benchmarkAct, "Benchmark", true, false, false},
        {w.propertiesAct, "Einstellungen...", true, false, false},
        {w.resetInterfaceSettingsAct, "Interface", true, false, false},
        {w.resetGfxCalcSettingsAct, "Berechnungseinstellungen", true, false, false},
        {w.setUndoAct, "Undopunkt setzen", false, false, false},
        {w.timelineWindowAct, "Timeline", false, true, false},
        {w.importAddonAct, "Addon importieren", true, false, false},
        {w.removeAddonAct, "Addon entfernen", true, false, false},
        {w.infoAddonAct, "Addon Informationen", true, false, false},
        {w.homepageAct, "Zarod Lumetra Homepage", true, false, false},
        {w.shortcutWindowAct, "Shortcut Window...", true, false, false},
        {w.rawformatWindowAct, "Rawformat Window...", true, false, false},
        {w.updateCheckAct, "Updateprüfung", true, false, false},
        {w.aboutAct, "Über Zarod Lumetra...", true, false, false},
        {w.panoramaViewAct, "Panorama Viewer", false, false, false},
        {w.compareWindowAct, "Compare Window", true, true, false},
        {w.showHistogramAct, "Histogramm", false, true, false},
        {w.example1Act, "Beispiel laden", true, false, false}, // the build makes the examples
        {w.getUndoAct, "Undopunkt holen", false, false, false},
        {w.sequencePlayerAct, "Bildsequenz Player", false, false, false},
        {w.statisticAct, "Statistik", true, false, false},
    };
    for (const Case& c : cases) {
        // Stops the test at a missing action, since the checks below dereference the pointer.
        ASSERT_NE(c.action, nullptr) << c.text;
        // toStdString() yields UTF-8, so the umlauts compare equal to the literals of this source
        // and stay readable in a failure message.
        EXPECT_EQ(c.action->text().toStdString(), c.text);
        EXPECT_EQ(c.action->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(c.action->isCheckable(), c.checkable) << c.text;
        EXPECT_EQ(c.action->isChecked(), c.checked) << c.text;
        EXPECT_FALSE(c.action->icon().isNull()) << c.text << ": every icon name exists in the silk theme";
    }
    // Keys come from the shipped shortcut file.
    EXPECT_EQ(w.loadImageAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    EXPECT_EQ(w.timelineWindowAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(w.sendResultImageToAct->menu(), w.sendResultImageToMenu);
    // The twelve entries are the slots 0 to 11, of which the first and the last are checked below.
    EXPECT_EQ(w.sendResultImageToMenu->actions().size(), 12);
    EXPECT_EQ(w.sendResultImageToNoAct[0]->text().toStdString(), "Bildbearbeiter");
    EXPECT_EQ(w.sendResultImageToNoAct[11]->text().toStdString(), "---");
    EXPECT_TRUE(w.sendResultImageToLumetraAct->text().startsWith("<H3><p>"));
    // A disabled command stays disabled when triggered from anywhere.
    w.panoramaViewAct->trigger();
    EXPECT_FALSE(w.panoramaViewAct->isEnabled());
}

TEST_F(MainWindowTest, MenusAndToolBarInTheirOrder)
{
    HDRMainWindow& w = open();
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    // Joining the texts into one string checks number, order and wording at once, and a mismatch
    // prints the whole menu.
    EXPECT_EQ(bar.join(',').toStdString(), "Datei,Bearbeiten,Ansicht,Extras,Addons,Information");
    EXPECT_EQ(entries(w.fileMenu).join(',').toStdString(),
              "Startseite,|,color Lumetra Einzelbild laden...,Bilddaten-Browser...,History anzeigen...,|,"
              "Ergebnisbild speichern...,[Ergebnisbild extern öffnen],Belichtungsreihe erzeugen...,Bildsequenz stapeln...,|,"
              "Ergebnisbild drucken...,|,Ergebnisbild in die Zwischenablage...,|,[Projekte...],|,Beenden");
    EXPECT_EQ(entries(w.projectMenu).join(',').toStdString(),
              "Projekt öffnen...,Projekt speichern,Projekt speichern unter...");
    EXPECT_EQ(entries(w.editMenu).join(',').toStdString(), "Raw Adjust Window,Tonemapping/Post-Processing");
    // The title of the styles submenu contains the name of a style, so a different style at the
    // start would change this text.
    EXPECT_EQ(entries(w.viewMenu).join(',').toStdString(),
              "Informationsfenster,Exif,Histogramm,Interface ein/ausblenden,|,[Styles... (StyleSheet 3)],[Fontsize...],|,"
              "Rahmenfarbe: Graukarte,|,Fenster zurücksetzen");
    EXPECT_EQ(entries(w.extrasMenu).join(',').toStdString(),
              "Stapelverarbeitung...,RAW-Entwicklung color...,|,Benchmark,|,Einstellungen...,[Zurücksetzen],|,"
              "Undopunkt setzen,Timeline");
    EXPECT_EQ(entries(w.styleMenu).size(), 8);
    EXPECT_EQ(entries(w.addonMenu).join(',').toStdString(), "Addon importieren,Addon entfernen,Addon Informationen");
    EXPECT_EQ(entries(w.infoMenu).join(',').toStdString(),
              "Zarod Lumetra Homepage,Shortcut Window...,Rawformat Window...,|,Updateprüfung,Über Zarod Lumetra...");

    // Writes the tool bar in the same form as the menus. An action without text is one that
    // carries an embedded widget, and it is listed as "widget".
    auto toolBarEntries = [&w] {
        QStringList list;
        for (QAction* a : w.toolBar->actions())
            list << (a->isSeparator() ? QStringLiteral("|") : a->text().isEmpty() ? QStringLiteral("widget") : a->text());
        return list.join(',').toStdString();
    };
    const std::string start = "widget,|,Bilddaten-Browser...,|,History anzeigen...,|,color Lumetra Einzelbild laden...,"
                              "Projekt öffnen...,|,Stapelverarbeitung...";
    EXPECT_EQ(toolBarEntries(), start);
    // Called twice on purpose: the bar must be rebuilt and not added to, otherwise the second call
    // would list the entries twice.
    w.setupToolBar(true);
    w.setupToolBar(true);
    EXPECT_EQ(toolBarEntries(),
              "Startseite,|,History anzeigen...,|,Projekt speichern,|,Raw Adjust Window,Tonemapping/Post-Processing,|,"
              "Ergebnisbild speichern...,Ergebnisbild drucken...,|,Ergebnisbild extern öffnen,"
              "Belichtungsreihe erzeugen...,|,Undopunkt setzen,Timeline,|,Panorama Viewer,Compare Window,|,Histogramm");
    w.setupToolBar(false);
    // Switching back must give exactly the bar of the start, including the embedded widget, which
    // is absent from the other set and has to survive the change.
    EXPECT_EQ(toolBarEntries(), start);
    EXPECT_EQ(w.toolBar->iconSize(), QSize(38, 38));
    // Qt's context menu of a main window offers this action for showing and hiding the bar;
    // disabled, it cannot be used to lose the tool bar.
    EXPECT_FALSE(w.toolBar->toggleViewAction()->isEnabled());
}

TEST_F(MainWindowTest, DockGroupsFollowTheStage)
{
    HDRMainWindow& w = open();
    // Needed because isVisible() is true just for widgets whose parents are shown as well.
    w.show();
    w.updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
    EXPECT_TRUE(w.m_pPresetsDockWidget->isVisible());
    EXPECT_TRUE(w.m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(w.m_pExposureSeriesDock->isVisible());
    // The action follows the dock group: it is checked with the presets group and unchecked again
    // when the operator group replaces it.
    EXPECT_TRUE(w.postProcessingAct->isChecked());
    // The arrows mark the presets dock in this stage and must be gone in the next one, while the
    // title of the post-processing dock carries no such mark.
    EXPECT_EQ(w.m_pPresetsDockWidget->windowTitle().toStdString(), ">> Voreinstellungen <<");
    EXPECT_EQ(w.m_pPostProcessingDockWidget->windowTitle().toStdString(), "Expertenmodus");

    w.updateDockWidgets(HDRMainWindow::DOCK_HDROPERATOR);
    EXPECT_TRUE(w.m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(w.m_pHDROperatorDock->isVisible());
    EXPECT_FALSE(w.m_pPresetsDockWidget->isVisible());
    EXPECT_FALSE(w.postProcessingAct->isChecked());
    EXPECT_EQ(w.m_pPresetsDockWidget->windowTitle().toStdString(), "Voreinstellungen");

    w.updateDockWidgets(HDRMainWindow::DOCK_NONE);
    for (QWidget* d : std::initializer_list<QWidget*>{w.m_pExposureSeriesDock, w.m_pHDROperatorDock,
                                                      w.m_pPresetsDockWidget, w.m_pPostProcessingDockWidget})
        EXPECT_FALSE(d->isVisible());

    // The two histogram actions stay in step; closing the dock unchecks both.
    w.showHistogramMenuAct->setEnabled(true);
    // The action is disabled while there is no picture, so the test enables it by hand first.
    // Being checkable, it flips its state when triggered, and the second action and the dock must
    // follow.
    w.showHistogramMenuAct->trigger();
    EXPECT_TRUE(w.showHistogramAct->isChecked());
    EXPECT_TRUE(w.m_pHistogramDock->isVisible());
    // Emits the dock's signal directly, which tests the connection to the window without a mouse
    // click on the title bar.
    emit w.m_pHistogramDock->closeClicked();
    EXPECT_FALSE(w.showHistogramAct->isChecked());
    EXPECT_FALSE(w.showHistogramMenuAct->isChecked());
}

// Full screen from the View menu over an opened photo: the entry is offered
// once there is a picture, hides the docks and the tool bar, fits the picture
// to the screen, and Escape brings everything back as it was.
TEST_F(MainWindowTest, FullScreenRemembersAndRestoresTheDocks)
{
    // The path is empty when the machine offers no usable photo, and the test then fails with a
    // hint on what to install.
    const QString photo = AppTest::photoPath();
    ASSERT_FALSE(photo.isEmpty()) << "no photo: install forensics-samples-files or ImageMagick";
    HDRMainWindow& w = open();
    w.show();
    EXPECT_FALSE(w.showFullscreenAct->isEnabled()) << "no picture to show yet";
    w.loadImage(photo);
    ASSERT_NE(w.m_pExposureSeries, nullptr);
    ASSERT_TRUE(w.showFullscreenAct->isEnabled()) << "a shown picture offers full screen";
    // Two docks are opened that are closed at the start. Their return after full screen therefore
    // shows that the state before it was remembered, not that the start layout was set up anew.
    w.showInfoAct->trigger();
    w.compareWindowAct->trigger();
    ASSERT_TRUE(w.m_pInfoDockWidget->isVisible());
    ASSERT_TRUE(w.m_pCompareDock->isVisible());
    // Leaves the fit mode on purpose. If the fit button were still checked here, the check after
    // the switch would pass without full screen having done anything.
    w.m_pImagePreview->m_pActualSizeButton->click();
    ASSERT_FALSE(w.m_pImagePreview->m_pFitButton->isChecked());

    w.showFullscreenAct->trigger();
    EXPECT_TRUE(w.IsFullscreen());
    EXPECT_FALSE(w.m_pInfoDockWidget->isVisible());
    EXPECT_FALSE(w.m_pCompareDock->isVisible());
    EXPECT_FALSE(w.toolBar->isVisible());
    // The layout reset is locked during full screen and offered again afterwards.
    EXPECT_FALSE(w.restoreDefaultWindowStateAct->isEnabled());
    EXPECT_TRUE(w.m_pImagePreview->m_pFitButton->isChecked()) << "the picture fits the screen";
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack. It goes to the preview, so Escape has to work from there and not just from the main
    // window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.m_pImagePreview, &escape);
    EXPECT_FALSE(w.IsFullscreen());
    EXPECT_TRUE(w.m_pInfoDockWidget->isVisible());
    EXPECT_TRUE(w.m_pCompareDock->isVisible());
    EXPECT_TRUE(w.toolBar->isVisible());
    EXPECT_TRUE(w.restoreDefaultWindowStateAct->isEnabled());
    EXPECT_TRUE(w.showInfoAct->isEnabled());
}

TEST_F(MainWindowTest, WindowStateIsRememberedAcrossARestart)
{
    {
        // The inner scope ends the first window's reference before the second window is opened, so
        // nothing below can use it by mistake.
        HDRMainWindow& w = open();
        w.show();
        // Size, dock area and the closed section are all changed from their values at the start,
        // so finding them again after the restart cannot be the work of defaults.
        w.resize(1111, 777);
        w.removeDockWidget(w.m_pInfoDockWidgetStart);
        w.addDockWidget(Qt::RightDockWidgetArea, w.m_pInfoDockWidgetStart);
        // removeDockWidget() also hides the dock, and adding it to another area does not show it
        // again.
        w.m_pInfoDockWidgetStart->show();
        // A click on the header closes the post-processing dock's radar section.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w.m_pPostProcessingDockWidget->RadarPanel()->Header(), &press);
        EXPECT_FALSE(w.m_pPostProcessingDockWidget->RadarPanel()->IsOpened());
        // Lets the pending layout and resize events run, so that the state at closing is the
        // settled one.
        QCoreApplication::processEvents();
        // close() returns false when the window refuses to close. Closing comes before the
        // destruction, as it does when the user quits.
        ASSERT_TRUE(w.close());
        window.reset();
    }
    ASSERT_TRUE(QFile::exists(userFolder() + "window.ini"));
    // The file is read through a test helper, not through the window's own reading code, so an
    // error shared by writing and reading would still show.
    const QJsonObject sections = TestSupport::readIniWithPython(userFolder() + "collapsibles.ini");
    const QJsonObject dock = sections.value("PostProcessingDock").toObject();
    EXPECT_EQ(dock.value("Radar").toString(), "false");
    // The untouched section is in the file as well, so open sections are recorded and not just
    // closed ones.
    EXPECT_EQ(dock.value("PostProcess").toString(), "true");
    HDRMainWindow& w = open();
    EXPECT_EQ(w.size(), QSize(1111, 777));
    EXPECT_EQ(w.dockWidgetArea(w.m_pInfoDockWidgetStart), Qt::RightDockWidgetArea);
    EXPECT_TRUE(w.m_pExposureSeriesDock->isHidden()) << "the start hides the work docks whatever the layout says";
    EXPECT_FALSE(w.m_pPostProcessingDockWidget->RadarPanel()->IsOpened());
    // The key is the dock's group and the section's name joined by a slash, the same pair that was
    // read from the file above.
    EXPECT_TRUE(w.CollapsibleValueContainsSettings("PostProcessingDock/Radar"));
    EXPECT_FALSE(w.CollapsibleValueContainsSettings(QString()));
    // As a missing key also reads as true, the value alone does not tell a stored "open" from the
    // default; CollapsibleValueContainsSettings() makes that distinction.
    EXPECT_TRUE(w.CollapsibleValueFromSettings("SelectivePainter/Radar")) << "a key never written reads as open";
}

// Extras > Zurücksetzen > "Interface": after the question, style 3, font
// size 2 and the default layout, as if the user had chosen them; "Nein"
// changes nothing.
TEST_F(MainWindowTest, TheInterfaceResetAsksThenSetsStyleFontSizeAndLayout)
{
    HDRMainWindow& w = open();
    w.show();
    EXPECT_TRUE(w.resetInterfaceSettingsAct->isEnabled());
    EXPECT_TRUE(entries(w.resetMenu).contains("Interface"));
    // From here to the hook the test moves style, window size and check box away from their
    // defaults, so that the refused reset has something to spare and the accepted one something to
    // restore.
    w.styleSheetAct[5]->trigger();
    w.compareWindowAct->trigger();
    ASSERT_TRUE(w.m_pCompareDock->isFloating());
    w.m_pCompareDock->resize(1000, 900);
    w.m_pWelcomeWindow->ShowAlwaysCheckBox()->click();
    ASSERT_FALSE(w.m_pWelcomeWindow->ShowAlwaysCheckBox()->isChecked());
    QStringList asked;
    bool answer = false;
    // The lambda reads the answer by reference, so changing the variable is enough for the second
    // round. TearDown does not clear this hook; use EXPECT and not ASSERT until it is set to null
    // below, because an early return would leave it pointing at dead locals.
    HDRMainWindow::s_ResetQuestion = [&](const QString& title, const QString&) {
        asked << title;
        return answer;
    };
    w.resetInterfaceSettingsAct->trigger();
    EXPECT_EQ(asked, QStringList{"Interface zurücksetzen"});
    EXPECT_TRUE(w.styleSheetAct[5]->isChecked());
    // The answer was no, so the size set by hand must still be there.
    EXPECT_EQ(w.m_pCompareDock->size(), QSize(1000, 900));

    answer = true;
    w.resetInterfaceSettingsAct->trigger();
    HDRMainWindow::s_ResetQuestion = nullptr;
    EXPECT_EQ(asked.size(), 2);
    // The arrays count from zero: index 2 is style 3, and index 1 of the font sizes is size 2.
    EXPECT_TRUE(w.styleSheetAct[2]->isChecked());
    EXPECT_FALSE(w.styleSheetAct[5]->isChecked());
    EXPECT_TRUE(w.fontSizeAct[1]->isChecked());
    const QJsonObject style = TestSupport::readIniWithPython(userFolder() + "stylecode.ini");
    // The file stores the index and not the number shown in the menu, so style 3 is written as
    // "2".
    EXPECT_EQ(style.value("General").toObject().value("stylecode").toString(), "2");
    // The layout's reset: the compare window back at its own size, the
    // welcome window's box checked again.
    EXPECT_EQ(w.m_pCompareDock->size(), w.m_pCompareDock->sizeHint().expandedTo(w.m_pCompareDock->minimumSize()));
    EXPECT_TRUE(w.m_pWelcomeWindow->ShowAlwaysCheckBox()->isChecked());
}

// Three starts over a planted recovery project: accepted but unreadable, declined, and started
// with a picture path. In the first and the last the file must stay, in the second both file and
// folder must go.
TEST_F(MainWindowTest, RecoveryProjectIsDeletedOnlyWhenDeclinedOrOpened)
{
    const QString recovery = userFolder() + "Recover.colorLumetra";
    const QString data = userFolder() + "Recover.colordata";
    // Creates the project file and its data folder, with content that is no valid project. The
    // file is closed when the lambda ends, so its content is on disk before a window looks for it.
    auto plant = [&] {
        QDir().mkpath(data);
        QFile f(recovery);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("project");
    };
    plant();
    int asked = 0;
    HDRMainWindow::s_RecoveryQuestion = [&asked] {
        ++asked;
        return true;
    };
    QStringList told;
    HDRMainWindow::s_ProjectMessage = [&told](const QString&, const QString& text) { told << text; };
    // Question and message both come during construction, so the message hook can be taken out
    // directly afterwards.
    open();
    HDRMainWindow::s_ProjectMessage = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(recovery)) << "accepted but not opened: the only copy of the work stays";
    EXPECT_EQ(told, QStringList{"Projektdateien unvollständig."}) << "a file that is no project is said to be damaged";
    // The first window must be gone before the next start, otherwise both would exist while the
    // second one is being built.
    window.reset();

    HDRMainWindow::s_RecoveryQuestion = [&asked] {
        ++asked;
        return false;
    };
    open();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(QFile::exists(recovery));
    // The data folder belongs to the project and goes with the file.
    EXPECT_FALSE(QDir(data).exists());
    window.reset();

    // The declined start has deleted both parts, so they are planted again.
    plant();
    QStringList reports;
    HDRMainWindow::s_LoadErrorReport = [&reports](const QString&, const QString& text) { reports << text; };
    // Built directly because open() passes no path. The declining question hook is still
    // installed, so an unwanted question would raise the counter to 3 and delete the file.
    window = std::make_unique<HDRMainWindow>(-1, home() + "/picture.tif", "Linux");
    HDRMainWindow::s_LoadErrorReport = nullptr;
    EXPECT_EQ(asked, 2) << "a start message is never replaced, no question";
    EXPECT_TRUE(QFile::exists(recovery));
    EXPECT_EQ(reports, QStringList{"Die Datei existiert nicht oder ist keine Datei: " + home() + "/picture.tif"});
}

TEST_F(MainWindowTest, FiltersTitleAndFirstStartRecord)
{
    HDRMainWindow& w = open();
    EXPECT_EQ(w.m_sProjectSaveFilter.toStdString(), "Zarod-Lumetra Projektdatei(*.colorLumetra)");
    EXPECT_TRUE(w.m_sProjectOpenFilter.endsWith(";;Zarod-Lumetra Projektdatei(*.photoLumetra)"));
    EXPECT_TRUE(w.m_sLoadImageFilter.startsWith("Alle Dateien (*.*);;JPEG"));
    EXPECT_TRUE(w.windowTitle().endsWith("- V6.63.03376")) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.windowTitle().contains("  "));
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "starttime.ini");
    // toUInt() gives 0 for a missing or unreadable entry, which does not match a real start time.
    EXPECT_EQ(ini.value("General").toObject().value("StartTime").toString().toUInt(), w.m_uiStartTime);
}

TEST_F(MainWindowTest, EventFilterDropsToolTipsAndComboWheels)
{
    HDRMainWindow& w = open();
    // The combo box has no parent and no link to the window, so the wheel is stopped just when the
    // window filters events for the whole application.
    QComboBox combo;
    combo.addItems({"a", "b"});
    // An angle of -120 is one notch downwards, which would move an unfiltered combo box from "a"
    // at index 0 to "b" at index 1.
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(combo.currentIndex(), 0);

    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Calls the filter directly, since its return value is what counts: false lets the event
    // through, true swallows it. With the tool tip option switched off the same event has to be
    // swallowed.
    EXPECT_FALSE(w.eventFilter(&combo, &tip));
    w.m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(false);
    EXPECT_TRUE(w.eventFilter(&combo, &tip));
}

TEST_F(MainWindowTest, WorkerPixmapRequestIsServedWhileInputIsBlocked)
{
    HDRMainWindow& w = open();
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    MP_UI_SetAnimMode(1);
    HDRPixmapCreator creator;
    // A QPixmap may be made just in the GUI thread, so the worker has to hand the image over and
    // wait. The lambda holds creator and image by reference, so both must live until the thread
    // has finished.
    QThread* worker = QThread::create([&creator, &image] { creator.Create(&image); });
    worker->start();
    // The main thread has to keep processing events, or the worker would wait for it without end.
    // The loop is bounded: 400 rounds of 5 ms are about 2 seconds of sleep, so a request that
    // hangs ends in a failure instead of a stuck test run.
    for (int i = 0; i < 400 && !worker->isFinished(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_TRUE(worker->wait(2000)) << "the request hung";
    // QThread::create() leaves the thread object to the caller, and it may be deleted just after
    // the thread has ended, hence the wait before.
    delete worker;
    EXPECT_EQ(creator.m_Pixmap.size(), QSize(8, 4));
    // The mode is set through a free function and not through the window, so it is put back here.
    MP_UI_SetAnimMode(0);
    (void)w;
}

TEST_F(MainWindowTest, BufferAccessorsFollowTheStageAndThePreviewFlag)
{
    HDRMainWindow& w = open();
    // Starting at -1 shows that the accessor writes the width even when it returns null.
    int width = -1, height = -1;
    EXPECT_EQ(w.GetActualHDRBuffer(&width, &height), nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(w.GetSourceImage().isNull());
    EXPECT_TRUE(w.GetResultImage().isNull());

    // A series with hand-made buffers: 4 x 2 full size, 2 x 1 preview.
    std::vector<unsigned short> full(4 * 2 * 3, 0xFFFF), preview(2 * 1 * 3, 0x8000), master(2 * 1 * 3, 0x1000);
    // Each pixel takes three 16-bit values, so the full buffer holds 4 * 2 * 3 = 24 and the
    // preview buffers 6 each. The three buffers are separate, so the returned pointer alone tells
    // which one was chosen.
    auto* series = new CExposureSeries;
    auto* picture = new CExposure;
    series->m_iWidth = 4;
    series->m_iHeight = 2;
    series->m_pBuffer = full.data();
    series->m_iWidthPrev = 2;
    series->m_iHeightPrev = 1;
    series->m_pBufferPrev = preview.data();
    picture->m_pBufferPrev = master.data();
    series->m_pMaster = picture;
    w.m_pExposureSeries = series;

    // The preview flag is still on, so the small buffer and its size are expected.
    EXPECT_EQ(w.GetActualHDRBuffer(&width, &height), preview.data());
    EXPECT_EQ(QSize(width, height), QSize(2, 1));
    EXPECT_EQ(w.GetActualMasterBuffer(&width, &height), master.data());
    EXPECT_EQ(QSize(width, height), QSize(2, 1));
    // With no post-processing shown, the result is the series' own preview buffer.
    EXPECT_EQ(w.GetActualResultBuffer(&width, &height), preview.data());
    EXPECT_EQ(w.GetActualPPBuffer(&width, &height), nullptr) << "no chain shown";
    EXPECT_EQ(w.GetResultImage().size(), QSize(2, 1));
    // The 16-bit value 0x8000 must arrive as 0x80 in 8 bits: 32768 / 256 = 128, the same in all
    // three channels.
    EXPECT_EQ(w.GetResultImage().toImage().pixel(0, 0), qRgb(0x80, 0x80, 0x80));

    // Switches the accessors to the full buffers. The flag sits in the options singleton, which
    // TearDown destroys, so the change does not reach the next test.
    COptions::getInstance().m_bPreviewMode = false;
    EXPECT_EQ(w.GetActualHDRBuffer(&width, &height), full.data());
    EXPECT_EQ(QSize(width, height), QSize(4, 2));
    // The checked action alone does not produce a post-processing buffer: the answer stays null,
    // and the size is set to 0 x 0 instead of keeping the 4 x 2 of the call before.
    w.postProcessingAct->setChecked(true);
    EXPECT_EQ(w.GetActualPPBuffer(&width, &height), nullptr);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));

    // The buffers belong to the test.
    series->m_pBuffer = series->m_pBufferPrev = nullptr;
    // The memory belongs to the vectors, so the pointers are cleared before the objects are
    // deleted; a destructor that freed them would hit memory it does not own.
    picture->m_pBufferPrev = nullptr;
    series->m_pMaster = nullptr;
    // Detaches the series before it is deleted, because the window lives on until TearDown and
    // would otherwise keep a dangling pointer. The master link is cut for a like reason, as the
    // picture is deleted on its own.
    w.m_pExposureSeries = nullptr;
    delete picture;
    delete series;
}

// Uses no fixture, since the function is static and works on a plain buffer with one value per
// pixel.
TEST(MainWindowHelpers, AverageWeightAndAddons)
{
    const unsigned short block[4] = {65535, 65535, 65535, 65535};
    // The sum of the four values is 262140, well beyond 16 bits, and divided by 4 gives 65535
    // again. A sum kept in the element type would overflow here.
    EXPECT_DOUBLE_EQ(HDRMainWindow::GetAverageWeightFromExposure(block, 2, 2), 65535.0);
    const unsigned short one = 1234;
    EXPECT_DOUBLE_EQ(HDRMainWindow::GetAverageWeightFromExposure(&one, 1, 1), 1234.0);
    // An empty area must give 0.0 and not the result of a division by 0 * 5 = 0 pixels.
    EXPECT_DOUBLE_EQ(HDRMainWindow::GetAverageWeightFromExposure(&one, 0, 5), 0.0);
}

} // namespace
