// The main window's commands, menus, tool bars, title and remembered layout.
#include "hdrmainwindow.h"

#include "GUI_ComboBox.h"
#include "comparedockwidget.h"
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
#include "inifile.h"

#include "MP_settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

#include <iostream>

namespace {
const char* const kWindowStateVersionKey = "WindowStateVersion";
// Raised when the set of docks changes, so an old layout is not applied.
constexpr int kWindowStateVersion = 1;
} // namespace

QAction* HDRMainWindow::makeAction(const QString& text, const QString& icon, bool enabled, bool checkable)
{
    auto* action = new QAction(QIcon::fromTheme(icon), text, this);
    action->setEnabled(enabled);
    action->setCheckable(checkable);
    return action;
}

void HDRMainWindow::createActions()
{
    kestrowLogoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Kestrow")), QString(), this);
    kestrowLogoButton->setFixedSize(68, 38);
    kestrowLogoButton->setIconSize(QSize(32, 32));
    // The logo leads to the maker's page, which the link settings name; those
    // are not read in this build.
    kestrowLogoButton->setEnabled(false);

    // Commands whose work belongs to subsystems that are not part of this
    // build are created with their text and icon but stay disabled and
    // unconnected: a click must not pretend to do something.
    newProjectAct = makeAction(tr("Startseite"), QStringLiteral("newProject"), false);
    openProjectAct = makeAction(tr("Projekt öffnen..."), QStringLiteral("openProject"), false);
    example1Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example1"), false);
    example2Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example2"), false);
    example3Act = makeAction(tr("Beispiel laden"), QStringLiteral("Example3"), false);
    saveProjectAct = makeAction(tr("Projekt speichern"), QStringLiteral("saveProject"), false);
    saveProjectAsAct = makeAction(tr("Projekt speichern unter..."), QStringLiteral("saveProjectAs"), false);
    loadImageAct = makeAction(tr("color Lumetra Einzelbild laden..."), QStringLiteral("loadImage"), false);
    exposureSeriesBrowseAct = makeAction(tr("Bilddaten-Browser..."), QStringLiteral("batchbrowser"), false);
    historyShowAct = makeAction(tr("History anzeigen..."), QStringLiteral("History"), false);
    saveResultImageAct = makeAction(tr("Ergebnisbild speichern..."), QStringLiteral("saveResultImage"), false);
    printResultImageAct = makeAction(tr("Ergebnisbild drucken..."), QStringLiteral("ErgebnisbildDrucken"), false);
    clipboardResultImageAct =
        makeAction(tr("Ergebnisbild in die Zwischenablage..."), QStringLiteral("Clipboard"), false);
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
    selectedLumetraComboBox->adjustSize();
    selectedLumetraComboBox->setFixedWidth(selectedLumetraComboBox->width());
    selectedLumetraComboBox->setMaxVisibleItems(30);

    sendResultImageToAct =
        makeAction(tr("Ergebnisbild extern öffnen"), QStringLiteral("sendResultImageTo_menu"), false);
    sendResultImageToMenu = new QMenu;
    for (int i = 0; i < 12; ++i) {
        sendResultImageToNoAct[i] = makeAction(m_pOptionsWindow ? m_pOptionsWindow->m_sExternalNames[i] : QString(),
                                               QStringLiteral("sendResultImageTo_menu"), false);
        sendResultImageToMenu->addAction(sendResultImageToNoAct[i]);
    }
    sendResultImageToMenu->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("QMenu { font-size: STYLE_FONTSIZEMENU; }"), StyleSheetCodes::GROUP_ALL));
    sendResultImageToAct->setMenu(sendResultImageToMenu);

    createExposureSeriesAct =
        makeAction(tr("Belichtungsreihe erzeugen..."), QStringLiteral("BelichtungsreiheErzeugen"), false);
    setUndoAct = makeAction(tr("Undopunkt setzen"), QStringLiteral("UndoSpeichern"), false);
    getUndoAct = makeAction(tr("Undopunkt holen"), QStringLiteral("UndoLaden"), false);
    timelineWindowAct = makeAction(tr("Timeline"), QStringLiteral("Timeline"), false, true);
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
    sequencePlayerAct = makeAction(tr("Bildsequenz Player"), QStringLiteral("SequencePlayer"), false);
    panoramaViewAct = makeAction(tr("Panorama Viewer"), QStringLiteral("panorama"), false);
    compareWindowAct = makeAction(tr("Compare Window"), QStringLiteral("CompareWindow"), false, true);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = makeAction(tr("Beenden"), QStringLiteral("ProgramQuit"), true);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    rawModuleAct = makeAction(tr("Raw Adjust Window"), QStringLiteral("RAWadjust"), false);
    postProcessingAct = makeAction(tr("Tonemapping/Post-Processing"), QStringLiteral("postProcessing"), false, true);
    rawDevelopmentAct = makeAction(tr("RAW-Entwicklung color..."), QStringLiteral("rawdevelopment"), false);
    restoreDefaultWindowStateAct =
        makeAction(tr("Fenster zurücksetzen"), QStringLiteral("ResetWindowPositions"), true);
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::resetWindowState);
    propertiesAct = makeAction(tr("Einstellungen..."), QStringLiteral("properties"), true);
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    resetInterfaceSettingsAct = makeAction(tr("Interface"), QStringLiteral("GlobalReset_Interface"), false);
    resetGfxCalcSettingsAct = makeAction(tr("Berechnungseinstellungen"), QStringLiteral("GlobalReset_Calc"), false);
    batchProcessingAct = makeAction(tr("Stapelverarbeitung..."), QStringLiteral("batch"), false);
    homepageAct = makeAction(tr("Zarod Lumetra Homepage"), QStringLiteral("Web"), false);
    statisticAct = makeAction(tr("Statistik"), QStringLiteral("Statistic"), true);
    connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    benchmarkAct = makeAction(tr("Benchmark"), QStringLiteral("Benchmark"), true);
    connect(benchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    updateCheckAct = makeAction(tr("Updateprüfung"), QStringLiteral("UpdateCheck"), false);
    aboutAct = makeAction(tr("Über Zarod Lumetra..."), QStringLiteral("About"), false);
    shortcutWindowAct = makeAction(tr("Shortcut Window..."), QStringLiteral("ShortCutWindow"), true);
    connect(shortcutWindowAct, &QAction::triggered, this, &HDRMainWindow::shortcut);
    rawformatWindowAct = makeAction(tr("Rawformat Window..."), QStringLiteral("RawFormatWindow"), false);
    showInfoAct = makeAction(tr("Informationsfenster"), QStringLiteral("help"), false, true);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = makeAction(tr("Exif"), QStringLiteral("showExifInfo"), false, true);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    showHistogramMenuAct = makeAction(tr("Histogramm"), QStringLiteral("histogramm"), false, true);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    showFullscreenAct = makeAction(tr("Interface ein/ausblenden"), QStringLiteral("HideInterface"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
    showHistogramAct = makeAction(tr("Histogramm"), QStringLiteral("histogramm"), false, true);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    for (int i = 0; i < 7; ++i)
        styleSheetAct[i] = makeAction(tr("StyleSheet %1").arg(i + 1), QStringLiteral("StyleSheet%1").arg(i + 1),
                                      false, true);
    styleSheetFreeAct = makeAction(tr("StyleSheet free"), QStringLiteral("StyleSheetFree"), false, true);
    for (int i = 0; i < 3; ++i)
        fontSizeAct[i] = makeAction(tr("Fontsize %1").arg(i + 1), QStringLiteral("FontSize%1").arg(i + 1), false, true);
    frameColorAct = makeAction(QString(), QStringLiteral("FrameColor"), false, true);
    // Checked before the handler is connected, so creating it runs none.
    frameColorAct->setChecked(true);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    importAddonAct = makeAction(tr("Addon importieren"), QStringLiteral("AddonImport"), false);
    removeAddonAct = makeAction(tr("Addon entfernen"), QStringLiteral("AddonRemove"), false);
    infoAddonAct = makeAction(tr("Addon Informationen"), QStringLiteral("AddonInfo"), false);
}

void HDRMainWindow::SetExternalMenuEntriesTexts()
{
    if (!m_pOptionsWindow)
        return;
    for (int i = 0; i < 12; ++i) {
        if (sendResultImageToNoAct[i])
            sendResultImageToNoAct[i]->setText(m_pOptionsWindow->m_sExternalNames[i]);
    }
}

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
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(createExposureSeriesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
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
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("StyleMenu")), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* a : styleSheetAct)
        styleMenu->addAction(a);
    fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction* a : fontSizeAct)
        fontSizeMenu->addAction(a);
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

void HDRMainWindow::createToolBar()
{
    auto make = [this](const char* name, const QString& title) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->toggleViewAction()->setEnabled(false);
        bar->setWindowTitle(title);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return bar;
    };
    toolBar = make("toolBar", tr("Werkzeugleiste"));
    toolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    setupToolBar(false);
}

void HDRMainWindow::setupToolBar(bool working)
{
    toolBar->clear();
    if (!working) {
        kestrowLogoButton->setVisible(true);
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
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::frameColorClicked(bool checked)
{
    frameColorAct->setText(checked ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

bool HDRMainWindow::AddonIsValid(int slot) const
{
    // The add-on table is filled by the add-on subsystem; until then no slot
    // holds a valid add-on.
    return slot >= 0 && slot < 128 && false;
}

double HDRMainWindow::GetAverageWeightFromExposure(const unsigned short* values, int width, int height)
{
    if (!values || width <= 0 || height <= 0)
        return 0.0;
    unsigned long long total = 0;
    const long long count = static_cast<long long>(width) * height;
    for (long long i = 0; i < count; ++i)
        total += values[i];
    return double(total) / double(count);
}

void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetIsBatchMode() != 0)
        return;
    QString document;
    if (m_sPluginType != QLatin1String("FILTER") && !m_sProjectPath.isEmpty())
        document = QStringLiteral(" - ") + (saveProjectAct && saveProjectAct->isEnabled() ? QStringLiteral("*") : QString()) +
                   m_sProjectPath;
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME ZAROD"),
                             QCoreApplication::translate("Program", "ZAROD VERSION_PRO"),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QStringLiteral("V6.63.03376"), QString(), m_sCaptionText, document);
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

void HDRMainWindow::restoreDefaultWindowState()
{
    HandleValue(QStringLiteral("m_iWindowsResetted"), 1);
    addToolBar(Qt::TopToolBarArea, toolBar);
    addToolBar(Qt::TopToolBarArea, toolBarImage);
    addDockWidget(Qt::LeftDockWidgetArea, m_pInfoDockWidgetStart);
    addDockWidget(Qt::RightDockWidgetArea, m_pExposureSeriesDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pHDROperatorDock);
    tabifyDockWidget(m_pExposureSeriesDock, m_pHDROperatorDock);
    addDockWidget(Qt::RightDockWidgetArea, m_pPresetsDockWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    tabifyDockWidget(m_pPresetsDockWidget, m_pPostProcessingDockWidget);
    addDockWidget(Qt::LeftDockWidgetArea, m_pInfoDockWidget);
    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    addDockWidget(Qt::BottomDockWidgetArea, m_pCompareDock);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_pExposureSeriesDock),
                              static_cast<QDockWidget*>(m_pHDROperatorDock),
                              static_cast<QDockWidget*>(m_pPresetsDockWidget),
                              static_cast<QDockWidget*>(m_pPostProcessingDockWidget),
                              static_cast<QDockWidget*>(m_pInfoDockWidget), static_cast<QDockWidget*>(m_pExifDock),
                              static_cast<QDockWidget*>(m_pHistogramDock), static_cast<QDockWidget*>(m_pCompareDock),
                              static_cast<QDockWidget*>(m_pTimelineDock)})
        dock->setFloating(false);
    m_pInfoDockWidgetStart->setVisible(true);
    // The default layout shows the grey-card frame.
    frameColorAct->setChecked(false);
    resize(1280, 800);
}

void HDRMainWindow::HandleValue(const QString& name, int amount)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(name, amount);
}

void HDRMainWindow::statistic()
{
    m_pStatisticWindow->exec();
}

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
    if (previews && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::resetWindowState()
{
    OnlineStatisticCallCounter(QStringLiteral("0511_ResetWindowPosition"));
    restoreDefaultWindowState();
}

void HDRMainWindow::persistentWindowState(bool save)
{
    const QString path = m_sUserFolder + QStringLiteral("window.ini");
    if (save) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QLatin1String(kWindowStateVersionKey), kWindowStateVersion);
        settings.setValue(QStringLiteral("geometry"), saveGeometry());
        settings.setValue(QStringLiteral("windowState"), saveState(kWindowStateVersion));
        settings.setValue(QStringLiteral("maximized"), isMaximized());
        settings.sync();
        return;
    }
    if (!Config::CheckIniFile(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.value(QLatin1String(kWindowStateVersionKey)).toInt() != kWindowStateVersion)
        return;
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray(), kWindowStateVersion);
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    m_uiCloseTime = std::uint32_t(QDateTime::currentSecsSinceEpoch());
    const std::uint32_t duration = m_uiStartTime < m_uiCloseTime ? m_uiCloseTime - m_uiStartTime : 0;
    std::cout << "Starting Time: " << m_uiStartTime << "\n"
              << "Closing  Time: " << m_uiCloseTime << "\n"
              << "Difference   : " << duration << " sec" << std::endl;
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->CollapsiblesToSettings();
    if (showFullscreenAct->isChecked())
        showFullscreenAct->activate(QAction::Trigger);
    event->accept();
    persistentWindowState(true);
    // Undo points belong to this run only.
    clearUndo();
    QMainWindow::closeEvent(event);
}

void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}
