// The main window's commands, menus, tool bars, title and remembered layout.
#include "hdrmainwindow.h"
#include "hdrrawformatwindow.h"

#include "GUI_AppServices.h"
#include "GUI_ComboBox.h"
#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrbenchmarkwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrtimelinedockwidget.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrtmstylewindow.h"
#include "hdrwelcomewindow.h"
#include "inifile.h"
#include "progress/HDRProgressThread.h"
#include "project/projectmanager.h"

#include "MP_settings.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

#include <iostream>

namespace {
// Picks the usage event for a run's length; closeEvent passes in the seconds. Each limit is the
// last second of its step and the first match wins, so the tests must stay in ascending order. 59
// gives "0030_Duration001Min", 60 already gives "0031_Duration002Min", and 3600 passes every test
// and reaches the last return.
const char* durationEvent(std::uint32_t seconds)
{
    if (seconds <= 59)
        return "0030_Duration001Min";
    if (seconds <= 119)
        return "0031_Duration002Min";
    if (seconds <= 299)
        return "0032_Duration005Min";
    if (seconds <= 599)
        return "0033_Duration010Min";
    if (seconds <= 1799)
        return "0034_Duration030Min";
    if (seconds <= 3599)
        return "0035_Duration060Min";
    return "0036_DurationMoreMin";
}
} // namespace

// Builds an action without connecting it, so a caller that wants a handler has to connect one
// itself. The window is the parent and deletes the action with itself. A theme icon that isn't
// found leaves the action without an icon, not without its text.
QAction* HDRMainWindow::makeAction(const QString& text, const QString& icon, bool enabled, bool checkable)
{
    auto* action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setEnabled(enabled);
    action->setCheckable(checkable);
    return action;
}

// Has to run before createMenus and createToolBar, which add the pointers set here without testing
// them. The options window may still be absent at this point; the external program entries then
// start with empty names.
void HDRMainWindow::createActions()
{
    // Parented to the window at first; setupToolBar places it on the tool bar in the start layout.
    kestrowLogoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Kestrow")), QString(), this);
    kestrowLogoButton->setFixedSize(68, 38);
    kestrowLogoButton->setIconSize(QSize(32, 32));
    // The logo shows the news of the version file, else the maker's page.
    connect(kestrowLogoButton, &QPushButton::clicked, this, &HDRMainWindow::kestrowLogo);

    // Commands whose work lives in another part of the window (projects,
    // pictures, undo points, views) start disabled; that part connects them
    // and enables them when they can act.
    newProjectAct = makeAction(tr("Startseite"), QStringLiteral("newProject"), false);
    openProjectAct = makeAction(tr("Projekt öffnen..."), QStringLiteral("openProject"), false);
    // The three example actions share one text and differ only in icon and pointer, so code that
    // handles them must go by the pointer.
    example1Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example1"), false);
    example2Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example2"), false);
    example3Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example3"), false);
    saveProjectAct = makeAction(tr("Projekt speichern"), QStringLiteral("saveProject"), false);
    saveProjectAsAct = makeAction(tr("Projekt speichern unter..."), QStringLiteral("saveProjectAs"), false);
    loadImageAct = makeAction(tr("color Lumetra Einzelbild laden..."), QStringLiteral("loadImage"), false);
    exposureSeriesBrowseAct = makeAction(tr("Bilddaten-Browser..."), QStringLiteral("batchbrowser"), true);
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    historyShowAct = makeAction(tr("History anzeigen..."), QStringLiteral("History"), false);
    saveResultImageAct = makeAction(tr("Ergebnisbild speichern..."), QStringLiteral("saveResultImage"), false);
    printResultImageAct = makeAction(tr("Ergebnisbild drucken..."), QStringLiteral("ErgebnisbildDrucken"), false);
    clipboardResultImageAct =
        makeAction(tr("Ergebnisbild in die Zwischenablage..."), QStringLiteral("Clipboard"), false);
    // The text is rich text because an action without its own tool tip shows its text as one, and
    // the tool bar displays icons only. A menu entry would show the tags literally.
    sendResultImageToLumetraAct =
        makeAction(QStringLiteral("<H3><p>") +
                       tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Lumetra'-Produktfamilie.") +
                       QStringLiteral("</p></H3><p></p>"),
                   QStringLiteral("sendResultImageToLumetra"), false);

    selectedLumetraComboBox = new GUI::CComboBox(nullptr, false);
    for (const QString& name : m_LumetraSeriesNames)
        selectedLumetraComboBox->addItem(QIcon(), name);
    selectedLumetraComboBox->setToolTip(
        QStringLiteral("<H3><p>") + tr("Wählen Sie eine Anwendung der 'Lumetra'-Produktfamilie für die Übertragung.") +
        QStringLiteral("</p></H3><p></p>"));
    // The box is sized to the names just added and then frozen at that width, so the tool bar
    // layout can't stretch or squeeze it.
    selectedLumetraComboBox->adjustSize();
    selectedLumetraComboBox->setFixedWidth(selectedLumetraComboBox->width());
    selectedLumetraComboBox->setMaxVisibleItems(30);

    sendResultImageToAct =
        makeAction(tr("Ergebnisbild extern öffnen"), QStringLiteral("sendResultImageTo_menu"), false);
    sendResultImageToMenu = new QMenu;
    // All twelve entries are created even without an options window, so the array has no gaps and
    // SetExternalMenuEntriesTexts can fill in the names later. The count has to agree with the
    // loop there and with the size of m_sExternalNames.
    for (int i = 0; i < 12; ++i) {
        sendResultImageToNoAct[i] = makeAction(m_pOptionsWindow ? m_pOptionsWindow->m_sExternalNames[i] : QString(),
                                               QStringLiteral("sendResultImageTo_menu"), false);
        sendResultImageToMenu->addAction(sendResultImageToNoAct[i]);
    }
    SetStylesheetSendResultImageToMenu();
    sendResultImageToAct->setMenu(sendResultImageToMenu);

    createExposureSeriesAct =
        makeAction(tr("Belichtungsreihe erzeugen..."), QStringLiteral("BelichtungsreiheErzeugen"), false);
    // Stacking starts from files, so it is there without a picture loaded.
    stackImagesAct = makeAction(tr("Bildsequenz stapeln..."), QStringLiteral("SequencePlayer"), true);
    setUndoAct = makeAction(tr("Undopunkt setzen"), QStringLiteral("UndoSpeichern"), false);
    getUndoAct = makeAction(tr("Undopunkt holen"), QStringLiteral("UndoLaden"), false);
    // The window toggles are connected to triggered, which fires on a user's click or activate()
    // but not on setChecked(). Code that restores a check mark therefore doesn't run the handler
    // and must set the dock's visibility itself where that is needed.
    timelineWindowAct = makeAction(tr("Timeline"), QStringLiteral("Timeline"), false, true);
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
    sequencePlayerAct = makeAction(tr("Bildsequenz Player"), QStringLiteral("SequencePlayer"), false);
    panoramaViewAct = makeAction(tr("Panorama Viewer"), QStringLiteral("panorama"), false);
    compareWindowAct = makeAction(tr("Compare Window"), QStringLiteral("CompareWindow"), true, true);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = makeAction(tr("Beenden"), QStringLiteral("ProgramQuit"), true);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    rawModuleAct = makeAction(tr("Raw Adjust Window"), QStringLiteral("RAWadjust"), false);
    postProcessingAct = makeAction(tr("Tonemapping/Post-Processing"), QStringLiteral("postProcessing"), false, true);
    rawDevelopmentAct = makeAction(tr("RAW-Entwicklung color..."), QStringLiteral("rawdevelopment"), true);
    connect(rawDevelopmentAct, &QAction::triggered, this, &HDRMainWindow::rawDevelopmentActionClicked);
    restoreDefaultWindowStateAct =
        makeAction(tr("Fenster zurücksetzen"), QStringLiteral("ResetWindowPositions"), true);
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::resetWindowState);
    propertiesAct = makeAction(tr("Einstellungen..."), QStringLiteral("properties"), true);
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    resetInterfaceSettingsAct = makeAction(tr("Interface"), QStringLiteral("GlobalReset_Interface"), true);
    connect(resetInterfaceSettingsAct, &QAction::triggered, this, &HDRMainWindow::resetInterfaceSettings);
    resetGfxCalcSettingsAct = makeAction(tr("Berechnungseinstellungen"), QStringLiteral("GlobalReset_Calc"), true);
    connect(resetGfxCalcSettingsAct, &QAction::triggered, this, &HDRMainWindow::resetGfxCalcSettings);
    batchProcessingAct = makeAction(tr("Stapelverarbeitung..."), QStringLiteral("batch"), true);
    connect(batchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
    homepageAct = makeAction(tr("Zarod Lumetra Homepage"), QStringLiteral("Web"), true);
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    statisticAct = makeAction(tr("Statistik"), QStringLiteral("Statistic"), true);
    connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    benchmarkAct = makeAction(tr("Benchmark"), QStringLiteral("Benchmark"), true);
    connect(benchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    updateCheckAct = makeAction(tr("Updateprüfung"), QStringLiteral("UpdateCheck"), true);
    connect(updateCheckAct, &QAction::triggered, this, &HDRMainWindow::updateCheckOnMenu);
    aboutAct = makeAction(tr("Über Zarod Lumetra..."), QStringLiteral("About"), true);
    connect(aboutAct, &QAction::triggered, this, &HDRMainWindow::about);
    shortcutWindowAct = makeAction(tr("Shortcut Window..."), QStringLiteral("ShortCutWindow"), true);
    connect(shortcutWindowAct, &QAction::triggered, this, &HDRMainWindow::shortcut);
    rawformatWindowAct = makeAction(tr("Rawformat Window..."), QStringLiteral("RawFormatWindow"), true);
    connect(rawformatWindowAct, &QAction::triggered, this, &HDRMainWindow::rawformat);
    showInfoAct = makeAction(tr("Informationsfenster"), QStringLiteral("help"), false, true);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = makeAction(tr("Exif"), QStringLiteral("showExifInfo"), false, true);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    // The menu and the tool bar have separate histogram actions with the same handler. Their check
    // marks are independent, so code that sets one must set the other too, as
    // persistentWindowState does.
    showHistogramMenuAct = makeAction(tr("Histogramm"), QStringLiteral("histogramm"), false, true);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    showFullscreenAct = makeAction(tr("Interface ein/ausblenden"), QStringLiteral("HideInterface"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
    showHistogramAct = makeAction(tr("Histogramm"), QStringLiteral("histogramm"), false, true);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    const QString styleNames[7] = {tr("StyleSheet 1"), tr("StyleSheet 2"), tr("StyleSheet 3"), tr("StyleSheet 4"),
                                   tr("StyleSheet 5"), tr("StyleSheet 6"), tr("StyleSheet 7")};
    // The icon names count from 1 while the array counts from 0: i = 0 uses "StyleSheet1" and i =
    // 6 uses "StyleSheet7".
    for (int i = 0; i < 7; ++i) {
        styleSheetAct[i] = makeAction(styleNames[i], QStringLiteral("StyleSheet%1").arg(i + 1), true, true);
        // The seven styles, the free style and the three font sizes all end in the same slot. The
        // connection passes no index, so the slot has to find out by itself which action was used.
        connect(styleSheetAct[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }
    styleSheetFreeAct = makeAction(tr("StyleSheet free"), QStringLiteral("StyleSheetFree"), true, true);
    connect(styleSheetFreeAct, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    const QString sizeNames[3] = {tr("Fontsize 1"), tr("Fontsize 2"), tr("Fontsize 3")};
    for (int i = 0; i < 3; ++i) {
        fontSizeAct[i] = makeAction(sizeNames[i], QStringLiteral("FontSize%1").arg(i + 1), true, true);
        connect(fontSizeAct[i], &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    }
    // Created without a text because frameColorClicked supplies it, depending on the check state.
    // The connection uses toggled, not triggered, so a toggle() from code, as in
    // restoreDefaultWindowState and persistentWindowState, updates the text as well.
    frameColorAct = makeAction(QString(), QStringLiteral("FrameColor"), false, true);
    // Checked before the handler is connected, so creating it runs none.
    frameColorAct->setChecked(true);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    importAddonAct = makeAction(tr("Addon importieren"), QStringLiteral("AddonImport"), true);
    removeAddonAct = makeAction(tr("Addon entfernen"), QStringLiteral("AddonRemove"), true);
    infoAddonAct = makeAction(tr("Addon Informationen"), QStringLiteral("AddonInfo"), true);
    connect(importAddonAct, &QAction::triggered, this, &HDRMainWindow::importAddonClicked);
    connect(removeAddonAct, &QAction::triggered, this, &HDRMainWindow::removeAddonClicked);
    connect(infoAddonAct, &QAction::triggered, this, &HDRMainWindow::infoAddonClicked);
}

// Copies the external program names from the options window into the existing entries, so a
// renamed program shows up without rebuilding the menu. Only the texts change; whether an entry is
// enabled stays as it was.
void HDRMainWindow::SetExternalMenuEntriesTexts()
{
    if (!m_pOptionsWindow)
        return;
    for (int i = 0; i < 12; ++i) {
        if (sendResultImageToNoAct[i])
            sendResultImageToNoAct[i]->setText(m_pOptionsWindow->m_sExternalNames[i]);
    }
}

// Adds the same action objects that setupToolBar uses, so enabling, checking or renaming an action
// shows in the menu and on the bar at once. The menus don't own the actions; the window does.
// Entries appear in the order of the calls.
void HDRMainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("Datei"));
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    // This action carries sendResultImageToMenu, so it appears here as a submenu with the twelve
    // external programs.
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(createExposureSeriesAct);
    fileMenu->addAction(stackImagesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    // addMenu inserts the submenu at this position, between the clipboard and exit entries;
    // filling it afterwards doesn't move it.
    projectMenu = fileMenu->addMenu(QIcon::fromTheme(QStringLiteral("menuProject")), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = menuBar()->addMenu(tr("Bearbeiten"));
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = menuBar()->addMenu(tr("Ansicht"));
    viewMenu->addAction(showInfoAct);
    viewMenu->addAction(showExifAct);
    // The menu's own histogram action; the tool bar uses showHistogramAct.
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* a : styleSheetAct)
        styleMenu->addAction(a);
    setStyleCodeMenuActTextIcon();
    fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction* a : fontSizeAct)
        fontSizeMenu->addAction(a);
    setStyleFontSizeMenuActTextIcon();
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = menuBar()->addMenu(tr("Extras"));
    extrasMenu->addAction(batchProcessingAct);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(QIcon::fromTheme(QStringLiteral("GlobalReset")), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGfxCalcSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    addonMenu = menuBar()->addMenu(tr("Addons"));
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    infoMenu = menuBar()->addMenu(tr("Information"));
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(shortcutWindowAct);
    infoMenu->addAction(rawformatWindowAct);
    infoMenu->addSeparator();
    infoMenu->addAction(updateCheckAct);
    infoMenu->addAction(aboutAct);
}

// Creates both bars but doesn't place them in the window; restoreDefaultWindowState does that with
// addToolBar. createActions must have run, because the closing setupToolBar call uses its actions
// and the logo button.
void HDRMainWindow::createToolBar()
{
    auto make = [this](const char* name, const QString& title) {
        auto* bar = new QToolBar(this);
        // saveState and restoreState recognise a bar by its object name. The name must be unique
        // and stay the same between program versions, or a stored position is no longer found.
        bar->setObjectName(QString::fromLatin1(name));
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        // The toggle action is what Qt offers in the window's context menu for hiding a bar.
        // Disabled, it can't be used to make the bar disappear.
        bar->toggleViewAction()->setEnabled(false);
        bar->setWindowTitle(title);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return bar;
    };
    toolBar = make("toolBar", tr("Werkzeugleiste"));
    toolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    setupToolBar(false);
}

// Rebuilds the main bar from nothing for one of two states: the start layout when working is
// false, the layout for a loaded picture when it is true. It can be called repeatedly, since the
// actions and widgets outlive each rebuild. The second bar, toolBarImage, is not touched.
void HDRMainWindow::setupToolBar(bool working)
{
    // clear() takes the actions off the bar without deleting them, so the same objects can be
    // added again below.
    toolBar->clear();
    if (!working) {
        kestrowLogoButton->setVisible(true);
        // A widget on a tool bar is shown or hidden through the action that addWidget returns, and
        // an earlier clear() can leave the widget itself hidden. That is why both are made
        // visible.
        toolBar->addWidget(kestrowLogoButton)->setVisible(true);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(loadImageAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(batchProcessingAct);
    } else {
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(rawModuleAct);
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        toolBar->addAction(printResultImageAct);
        // Without any series names the combo box would have nothing to choose from, so the
        // transfer action and its box are left out together.
        if (!m_LumetraSeriesNames.isEmpty()) {
            toolBar->addAction(sendResultImageToLumetraAct);
            selectedLumetraComboBox->setVisible(true);
            selectedLumetraComboBox->adjustSize();
            selectedLumetraComboBox->setFixedWidth(selectedLumetraComboBox->width());
            toolBar->addWidget(selectedLumetraComboBox)->setVisible(true);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addAction(createExposureSeriesAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(panoramaViewAct);
        toolBar->addAction(compareWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // Moves the keyboard focus to the window itself, away from a widget on the bar such as the
    // combo box, which would otherwise react to key presses.
    setFocus(Qt::OtherFocusReason);
}

// Only the menu text follows the check state here: checked stands for the ambient frame colour,
// unchecked for the grey card.
void HDRMainWindow::frameColorClicked(bool checked)
{
    frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

// The range tests come first and stop the evaluation, so a slot of -1 or Addon::kSlots returns
// false without reading outside m_Addons.
bool HDRMainWindow::AddonIsValid(int slot) const
{
    return slot >= 0 && slot < Addon::kSlots && m_Addons[slot].bValid;
}

// Returns the arithmetic mean of width * height values that lie one after another, with no padding
// between rows. A 2 x 2 field of 10, 20, 30 and 40 sums to 100 and returns 25.0. Missing or empty
// input returns 0.0, which a field of zeros returns too, so the result alone can't tell them
// apart.
double HDRMainWindow::GetAverageWeightFromExposure(const unsigned short* values, int width, int height)
{
    if (!values || width <= 0 || height <= 0)
        return 0.0;
    unsigned long long total = 0;
    // Widened before multiplying, since the product can exceed an int: 50000 x 50000 is
    // 2,500,000,000. Dividing only at the end, as double, keeps the fraction.
    const long long count = static_cast<long long>(width) * height;
    for (long long i = 0; i < count; ++i)
        total += values[i];
    return double(total) / double(count);
}

// Works the title out afresh from the current state, so it has to be called again after the
// project path, the series, the caption or the enabled state of the save action changes. In batch
// mode the title stays as it is.
void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetIsBatchMode() != 0)
        return;
    // The mark stands exactly while "Projekt speichern" is enabled, whatever
    // names the work.
    const QString unsaved = saveProjectAct && saveProjectAct->isEnabled() ? QStringLiteral("*") : QString();
    // The first case that applies names the document: filter use, then a project path, then a
    // loaded series, then the bare mark. A series that belongs to a saved project is therefore
    // shown under the project's path and not its master's.
    QString document;
    if (m_sPluginType == QLatin1String("FILTER")) {
        // The filter's picture belongs to the host: no document is named.
        if (!unsaved.isEmpty())
            document = QStringLiteral(" - ") + unsaved;
    } else if (!m_sProjectPath.isEmpty()) {
        document = QStringLiteral(" - ") + unsaved + m_sProjectPath;
    } else if (m_pExposureSeries) {
        // The series is named by its master, with the number of further pictures behind it. Three
        // unsaved pictures with the master a.dng give " - *a.dng (+2)"; a single picture gets no
        // suffix.
        document = QStringLiteral(" - ") + unsaved;
        if (m_pExposureSeries->m_pMaster)
            document += m_pExposureSeries->m_pMaster->m_strFilePath;
        const int pictures = int(m_pExposureSeries->m_vecExposures.size());
        if (pictures != 1)
            document += QStringLiteral(" (+%1)").arg(pictures - 1);
    } else if (!unsaved.isEmpty()) {
        document = QStringLiteral(" - ") + unsaved;
    }
    // All arguments at once, so that a "%" in a path is never substituted.
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME ZAROD"),
                             QCoreApplication::translate("Program", "ZAROD VERSION_PRO"),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QStringLiteral("V6.63.03376"), QString(), m_sCaptionText, document);
    // Each pass turns every pair of spaces into one, so a run shrinks by about half: 5 becomes 3,
    // then 2, then 1. Five passes are enough for runs of up to 32. Double spaces inside a path
    // shrink as well, so the title is for display and no source for reading the path back.
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

// Puts the bars, docks and window back to the built-in layout. The Exif, histogram, compare and
// timeline docks are shown or hidden by the current check marks of their actions, which stay as
// they are. The actions, bars and docks must all exist, since their pointers are used untested;
// only the image preview may be missing.
void HDRMainWindow::restoreDefaultWindowState()
{
    HandleValue(QStringLiteral("m_iWindowsResetted"), 1);
    toolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    // The casts give the three different dock classes one common type, which the braced list
    // needs. Docks added to the left area are stacked from top to bottom, so the list order is the
    // order on screen.
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_pHDROperatorDock),
                              static_cast<QDockWidget*>(m_pExposureSeriesDock),
                              static_cast<QDockWidget*>(m_pPresetsDockWidget)}) {
        dock->setFloating(false);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    m_pPostProcessingDockWidget->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    // Zero means that no width is remembered. The next save then takes the dock's actual width,
    // even if the dock is hidden.
    m_iPostProcessingDockWidth = 0;
    resizeDocks({m_pPostProcessingDockWidget}, {m_pPostProcessingDockWidget->minimumWidth()}, Qt::Horizontal);

    m_pExifDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setVisible(showExifAct->isChecked());
    // Qt limits the request to the smallest size the dock allows, so this shrinks it as far as
    // possible. It has to happen before the placement below, which reads the dock's width and
    // height.
    m_pExifDock->resize(0, 0);
    m_pHistogramDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());

    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    // setChecked doesn't run showInfoClicked, so the dock is hidden explicitly in the next step.
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->setVisible(false);
    m_pInfoDockWidget->EnableFixedSize(m_pExposureSeries != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    // The start info dock takes the place of the normal one for as long as showInfoAct is
    // disabled; persistentWindowState applies the same rule.
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    // toggle() instead of a plain assignment of the text: it lets frameColorClicked run, so text
    // and check mark stay in step. After a reset the action is unchecked.
    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    // 80 % of the screen, centred in its available area.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a 1920 x 1080 screen the window becomes 1536 x 864. The size comes from the whole
        // screen, the centre from the area left free by task bars. The frame is read after
        // resizing, because its title bar and borders count when centring and move() positions the
        // frame's corner.
        const QRect full = screen->geometry();
        resize(int(float(full.width()) * 0.8f), int(float(full.height()) * 0.8f));
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Read only after the window has its final place, because the floating docks are positioned in
    // screen coordinates relative to it.
    const int x = pos().x();
    const int y = pos().y();
    const int W = width();
    // Leaves the dock's right edge 40 pixels inside the window's: with x = 192, W = 1536 and a
    // dock 300 wide, it starts at 1388 and ends at 1688, while the window ends at 1728.
    m_pExifDock->move(x + W - m_pExifDock->width() - 40, y + 120);
    // Placed below the Exif dock, which starts at y + 120; its height plus 170 leaves a gap of 50
    // pixels. The space is kept even when the Exif dock is hidden.
    m_pHistogramDock->move(x + W - m_pHistogramDock->width() - 40, y + m_pExifDock->height() + 170);

    m_pCompareDock->setFloating(true);
    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(x + 40, y + 120);
    m_pCompareDock->SetDefaultSizing(true);
    m_pTimelineDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    m_pTimelineDock->move(x + 40, y + 120);
    m_pTimelineDock->SetDefaultSizing(true);
    // Lays the info dock over the timeline dock as a second tab. Both have been added to the
    // bottom area before this, so they share one space instead of dividing it.
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
}

// Forwards a count to the statistic object; without one the count is dropped, so callers needn't
// test for it.
void HDRMainWindow::HandleValue(const QString& name, int amount)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(name, amount);
}

// One hook for all windows of this class, since it is static. It may stay empty, and events are
// then ignored.
std::function<void(const QString&)> HDRMainWindow::s_UsageEventSeen;

// The hook runs directly in the caller's thread, before the command goes on, so a slow one delays
// the command it reports.
void HDRMainWindow::OnlineStatisticCallCounter(const QString& event)
{
    if (s_UsageEventSeen)
        s_UsageEventSeen(event);
}

// The event counts the request, so it is reported before the window is tested and shown. exec()
// returns only when the window is closed.
void HDRMainWindow::rawformat()
{
    OnlineStatisticCallCounter(QStringLiteral("0506_ShowRAWList"));
    if (m_pRawformatWindow)
        m_pRawformatWindow->exec();
}

// m_pStatisticWindow must be set before the action can be used, as it isn't tested here.
void HDRMainWindow::statistic()
{
    m_pStatisticWindow->exec();
}

// Counts the call, halts the preset previews and then runs the benchmark window modally. Whether
// previews are in use is judged by the check mark of postProcessingAct.
void HDRMainWindow::benchmark()
{
    HandleValue(QStringLiteral("m_iBenchmarkOpened"), 1);
    OnlineStatisticCallCounter(QStringLiteral("0580_Benchmark"));
    // No preset preview may share the engine with a measurement.
    const bool previews = postProcessingAct && postProcessingAct->isChecked();
    std::cout << "IsPostProcessingModeActive(): " << (previews ? 1 : 0) << std::endl;
    if (previews && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    m_pBenchmarkWindow->exec();
    // Reached only after the benchmark window has closed. The value taken before it opened decides
    // here too, so previews are rebuilt exactly when they were stopped above.
    if (previews && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

// The menu command around restoreDefaultWindowState: it also reports the event and resets the
// welcome window. Code that only needs the layout can call restoreDefaultWindowState directly.
void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    OnlineStatisticCallCounter(QStringLiteral("0511_ResetWindowPosition"));
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

// Builds a settings object for the user folder on each call and keeps nothing in the window, so
// m_sUserFolder must be set beforehand.
bool HDRMainWindow::CollapsibleValueFromSettings(const QString& key) const
{
    return GUI::CCollapsibleSettings(m_sUserFolder).ValueFromSettings(key);
}

void HDRMainWindow::CollapsibleValueToSettings(const QString& key, bool open)
{
    GUI::CCollapsibleSettings(m_sUserFolder).ValueToSettings(key, open);
}

// Tells a key that was never stored from one stored as closed, which the plain bool of
// CollapsibleValueFromSettings can't express.
bool HDRMainWindow::CollapsibleValueContainsSettings(const QString& key) const
{
    return GUI::CCollapsibleSettings(m_sUserFolder).ContainsSettings(key);
}

// Saves and restores in one function so that both sides use the same keys; a new setting needs a
// line in each half. The file name is appended directly, so m_sUserFolder has to end with a
// separator.
void HDRMainWindow::persistentWindowState(bool save)
{
    const QString path = m_sUserFolder + QStringLiteral("window.ini");
    if (save) {
        // Keys of older files that are not written here stay.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
        // The 0 is the layout version. restoreState rejects a layout stored with another number,
        // so both calls must change together.
        settings.setValue(QStringLiteral("window/state"), saveState(0));
        settings.setValue(QStringLiteral("presetsdock/width"), m_pPresetsDockWidget->width());
        settings.setValue(QStringLiteral("presetsdock/height"), m_pPresetsDockWidget->height());
        // The width the user dragged the dock to; while it is hidden, the
        // one it had when last shown.
        if (m_pPostProcessingDockWidget->isVisible() || m_iPostProcessingDockWidth <= 0)
            m_iPostProcessingDockWidth = m_pPostProcessingDockWidget->width();
        settings.setValue(QStringLiteral("postprocessingdock/width"), m_iPostProcessingDockWidth);
        settings.setValue(QStringLiteral("infoact/checked"), showInfoAct->isChecked());
        settings.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget->width());
        settings.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget->height());
        settings.setValue(QStringLiteral("exifact/checked"), showExifAct->isChecked());
        settings.setValue(QStringLiteral("histogramact/checked"), showHistogramAct->isChecked());
        settings.setValue(QStringLiteral("framecoloract/checked"), frameColorAct->isChecked());
        // Without a preview or its button this stores false, replacing whatever the file held
        // before.
        settings.setValue(QStringLiteral("imagepreview/additional/checked"),
                          m_pImagePreview && m_pImagePreview->m_pAdditionalButton
                              && m_pImagePreview->m_pAdditionalButton->isChecked());
        settings.setValue(QLatin1String(pcCOMPARE_WINDOW_CHECKED_ID), compareWindowAct->isChecked());
        settings.setValue(QStringLiteral("timelinewindowact/checked"), timelineWindowAct->isChecked());
        // Writes the file now instead of leaving it to the destructor or the event loop.
        settings.sync();
        return;
    }
    // With a missing or rejected file nothing is applied: window, docks and check marks keep the
    // state they had before the call.
    if (!QFile::exists(path) || !Config::CheckIniFile(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    // Every stored value is applied only if its key exists, so a file with fewer keys leaves the
    // remaining settings as they are.
    auto has = [&settings](const char* key) { return settings.contains(QLatin1String(key)); };
    auto value = [&settings](const char* key) { return settings.value(QLatin1String(key)); };
    // The geometry comes before the state, because the docks are laid out within the size the
    // window has at that moment.
    if (has("window/geometry"))
        restoreGeometry(value("window/geometry").toByteArray());
    // Bars and docks are found by their object names, so they must have been created before this
    // call.
    if (has("window/state"))
        restoreState(value("window/state").toByteArray(), 0);
    // Text that isn't a number reads as 0, and max() raises a negative number to 0, so both end up
    // as "no width remembered". The width is only noted here; the dock isn't resized.
    if (has("postprocessingdock/width"))
        m_iPostProcessingDockWidth = std::max(0, value("postprocessingdock/width").toInt());
    if (has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(int(value("presetsdock/width").toUInt()), int(value("presetsdock/height").toUInt()));
    if (has("infoact/checked"))
        showInfoAct->setChecked(value("infoact/checked").toBool());
    if (has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(int(value("infodock/width").toUInt()), int(value("infodock/height").toUInt()));
    if (has("exifact/checked"))
        showExifAct->setChecked(value("exifact/checked").toBool());
    if (has("histogramact/checked")) {
        // One stored value sets both histogram actions, which keeps the menu and the tool bar in
        // agreement.
        showHistogramAct->setChecked(value("histogramact/checked").toBool());
        showHistogramMenuAct->setChecked(value("histogramact/checked").toBool());
    }
    // toggle() inverts the state, so it may run only when the stored value differs: a stored false
    // with the action checked toggles once, a stored true leaves it alone. When it does run,
    // frameColorClicked updates the text.
    if (has("framecoloract/checked") && value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (has("imagepreview/additional/checked") && m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(value("imagepreview/additional/checked").toBool());
    // At most one of the two info docks is visible: the normal one needs showInfoAct enabled and
    // checked, the start one needs it disabled. This comes after the check mark has been restored
    // and overrides the visibility that restoreState set.
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    // Only the check mark is restored here; OnCompareWindowAct doesn't run.
    if (has(pcCOMPARE_WINDOW_CHECKED_ID))
        compareWindowAct->setChecked(value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (has("timelinewindowact/checked"))
        timelineWindowAct->setChecked(value("timelinewindowact/checked").toBool());
    SetTimelineVisibleByEntryAmount();
}

// Decides whether the window may close and, if so, winds the run down. Every refusal comes before
// the first cleanup step, so a refused close leaves previews, undo points and layout untouched. An
// ignored event also makes close() return false, which CloseForTermination passes on.
void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Unsaved work is not lost silently: Save, Discard or Cancel. Cancel, or
    // a save that did not happen, keeps the window with its undo points. A
    // delivered filter hand-over has switched the question off.
    if (m_pExposureSeries && m_pProject && MP_UI_GetAskForSaveProjectMode() && Project().HasUnsavedChanges()
        && askToSaveProject(true) == -1) {
        event->ignore();
        return;
    }
    m_uiCloseTime = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    // The values are unsigned, so a clock set back during the run would otherwise wrap to a huge
    // number; it counts as 0 instead. A start at 1000 and a close at 1090 give 90 seconds and the
    // event "0031_Duration002Min".
    const std::uint32_t duration = m_uiStartTime < m_uiCloseTime ? m_uiCloseTime - m_uiStartTime : 0;
    std::cout << "Starting Time: " << m_uiStartTime << "\n"
              << "Closing  Time: " << m_uiCloseTime << "\n"
              << "Difference   : " << duration << " sec" << std::endl;
    OnlineStatisticCallCounter(QString::fromLatin1(durationEvent(duration)));
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->CollapsiblesToSettings();
    // Ends the hidden interface before the layout is saved further down, so that the hidden state
    // isn't stored as the user's layout. activate() works like a click: it clears the check mark
    // and runs showFullscreenClicked, which setChecked(false) would not.
    if (showFullscreenAct->isChecked())
        showFullscreenAct->activate(QAction::Trigger);
    // Undo points belong to this run only.
    clearUndo();
    HDRProgressThread::ForcedQuit();
    // Set to null after deleting, so that a second close event doesn't delete the window twice.
    if (m_pTMStyleWindow) {
        delete m_pTMStyleWindow;
        m_pTMStyleWindow = nullptr;
    }
    event->accept();
    // Has to run while the window and its docks still exist and are shown, because it reads their
    // sizes and whether the post-processing dock is visible.
    persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

// Closes the window without the save question if the unsaved work could first be written to a
// recovery project in the user folder. If that save fails, the question stays switched on and
// closeEvent asks as usual. Returns false if the close was refused, for instance during a
// calculation; a recovery project already written then stays.
bool HDRMainWindow::CloseForTermination()
{
    // Remembered so that it can be put back after close(), whatever the outcome. With ask = 1 and
    // a successful recovery save, the mode is 0 during close() and 1 again afterwards, so a window
    // that stays open still asks next time.
    const int ask = MP_UI_GetAskForSaveProjectMode();
    // An example project is never asked about (it cannot be saved).
    if (m_pExposureSeries && m_pProject && ask && Project().HasUnsavedChanges() && !Project().m_bExampleProject
        && SaveProjectFromFilePath(m_sUserFolder + QStringLiteral("Recover") + kProjectExtension)) {
        std::cout << "Unsaved work kept in the recovery project" << std::endl;
        MP_UI_SetAskForSaveProjectMode(0);
    }
    const bool closed = close();
    MP_UI_SetAskForSaveProjectMode(ask);
    return closed;
}

// Goes through close(), so the menu command meets the same refusals and save question in
// closeEvent as the window's own close button.
void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}
