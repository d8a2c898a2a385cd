#include "hdrmainwindow.h"

#include "comparelabel.h"
#include "hdrcomparedockwidget.h"
#include "hdrcursor.h"
#include "icontheme.h"
#include "cropwindow.h"
#include "geometrypainter.h"
#include "hdraboutwindow.h"
#include "hdralgorithmbrowser.h"
#include "hdrbatchwindow.h"
#include "hdrbenchmarkwindow.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "exposure.h"
#include "hdrexposuredockwidget.h"
#include "hdrgradientwindow.h"
#include "hdrhistogramdockwidget.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpanoramaview.h"
#include "hdrpostprocessingdockwidget.h"
#include "PPSCAPanel.h"
#include "PPPOIPanel.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrrawformatwindow.h"
#include "hdrshortcutwindow.h"
#include "hdrstatistic.h"
#include "hdrstatisticwindow.h"
#include "hdrstyleselectwindow.h"
#include "hdrtimelinedockwidget.h"
#include "project/historystore.h"
#include "project/undostore.h"
#include "hdrtmstylewindow.h"
#include "hdrwelcomewindow.h"
#include "inifile.h"
#include "rawmodule.h"
#include "selectivepainter.h"
#include "sequenceplayer.h"
#include "srcomparewindow.h"
#include "stencilpainter.h"
#include "textureselector.h"
#include "resourcefolders.h"
#include "userfolders.h"
#include "project/projectmanager.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <QCheckBox>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <iostream>

HDRMainWindow* g_pHDRMainWindow = nullptr;
std::function<bool()> HDRMainWindow::s_RecoveryQuestion;
std::function<bool()> HDRMainWindow::s_EndedRunQuestion;

namespace {

std::uint32_t utcSeconds()
{
    return std::uint32_t(QDateTime::currentSecsSinceEpoch());
}

// Prints the time a construction step took: "<ms> ms - <label>".
class StepTimer
{
public:
    explicit StepTimer(const char* label) : m_label(label), m_start(MP_UI_GetActualTime()) {}
    ~StepTimer() { std::cout << int(MP_UI_CalcTimeDifference(m_start)) << m_label << std::endl; }

private:
    const char* m_label;
    double m_start;
};

const char* startEventForDifference(std::uint32_t difference)
{
    struct Row
    {
        std::uint32_t upTo;
        const char* event;
    };
    static constexpr Row rows[] = {
        {0, "0003_StartFirstTime"},          {3599, "0004_StartIn001Hours"},   {21599, "0005_StartIn006Hours"},
        {86399, "0006_StartIn001Days"},      {604799, "0007_StartIn007Days"},  {2591999, "0008_StartIn030Days"},
        {7775999, "0009_StartIn090Days"},    {31535999, "0010_StartIn365Days"},
    };
    for (const Row& row : rows) {
        if (difference <= row.upTo)
            return row.event;
    }
    return "0011_StartInMoreDays";
}

const char* screenEventForHeight(int height)
{
    struct Row
    {
        int upTo;
        const char* event;
    };
    static constexpr Row rows[] = {
        {1024, "0021_HResolution_1024"}, {1280, "0022_HResolution_1280"}, {1600, "0023_HResolution_1600"},
        {1920, "0024_HResolution_1920"}, {2560, "0025_HResolution_2560"}, {3840, "0026_HResolution_3840"},
        {5120, "0027_HResolution_5120"}, {7680, "0028_HResolution_7680"},
    };
    for (const Row& row : rows) {
        if (height <= row.upTo)
            return row.event;
    }
    return "0029_HResolution_more";
}

} // namespace

void HDRPixmapCreator::Create(QImage* image)
{
    m_pImage = image;
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CreatePixmapThreadSafe(this);
    else if (image)
        m_Pixmap = QPixmap::fromImage(*image);
}

HDRMainWindow::HDRMainWindow(int openCLStatus, QString startMessage, QString systemText)
    : QMainWindow(nullptr)
{
    // The style sheet is compiled into the shell's static library; its
    // resources have to be registered by hand. The icon theme comes before
    // any window this one builds (main() installs it too, for the windows of
    // the start; tests build this window without main()).
    Q_INIT_RESOURCE(lumetra_app);
    IconTheme::Install();
    m_sSystemText = systemText;
    OpenCLManager::getInstance();
    // The kernel runtime keeps no device description yet; the benchmark
    // window shows whatever text stands here.
    m_sOpenCLDeviceName.clear();
    m_uiStartTime = utcSeconds();
    m_bFirstCalculation = true;
    m_bExampleProject = false;
    const double t0 = MP_UI_GetActualTime();
    m_bTexturesLoaded = false;
    g_pHDRMainWindow = this;
    GUI::SetMainWindowServices(this);
    // Pictures rendered on a worker thread become pixmaps on this thread.
    IExposure::SetPixmapMaker([](const QImage& image) {
        QImage copy = image;
        return HDRPixmapCreator(&copy).m_Pixmap;
    });

    m_sUpdateText.clear();
    m_sUserFolder = Platform::userDataFolder();
    m_sProgramTextureFolder = Platform::resourceFolder(QStringLiteral("textures"));
    m_sPluginType.clear();
    TonemappingStyleModeFromSettings();

    {
        StepTimer step(" ms - LoadAllLumetraSeriesIniInformation");
        LoadAllLumetraSeriesIniInformation();
    }
    {
        StepTimer step(" ms - LoadAllLinkIniInformation");
        LoadAllLinkIniInformation();
    }
    {
        StepTimer step(" ms - AddonLoadAllInformation");
        AddonCleanupFiles();
        AddonLoadAllInformation();
        HDRPostProcessingDockWidget::s_AddonXmlNames = [this] { return AddonXmlNames(); };
        HDRPresetsDockWidget::s_AddonPresets = [this] {
            QList<HDRPresetsDockWidget::SAddonPresets> addons;
            for (int slot = 0; slot < Addon::kSlots; ++slot)
                if (AddonIsValid(slot) && !AddonGetPresetPrefix(slot).isEmpty())
                    addons.append({AddonGetXmlName(slot), AddonGetPresetPrefix(slot)});
            return addons;
        };
    }
    // The SCA levels of the post-processing dock set the options' luminance
    // switches.
    PPSCAPanel::s_SetLuminanceAutoMode = [this](bool automatic, bool perPixel) {
        if (m_pOptionsWindow)
            m_pOptionsWindow->SetLuminanceAutoMode(automatic, perPixel);
    };
    // Switching the point of interest on may leave the preview mode.
    PPPOIPanel::s_AutoFullSizeOnActivate = [this] {
        return m_pOptionsWindow && m_pOptionsWindow->m_pAutoPOIFullsizeCheckBox &&
               m_pOptionsWindow->m_pAutoPOIFullsizeCheckBox->isChecked();
    };

    // Before any dock, tool window or the preview takes one of them.
    HDRCursor::Init();

    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);

    {
        StepTimer step(" ms - Create m_pHDRStatistic");
        m_pHDRStatistic = std::make_unique<HDRStatistic>(m_sUserFolder);
        Helper::SetUsageCounter(this);
        HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        OnlineStatisticCallCounter(QStringLiteral("0001_Start"));
        recordStartTime();
    }

    if (QScreen* screen = QGuiApplication::primaryScreen())
        OnlineStatisticCallCounter(QString::fromLatin1(screenEventForHeight(screen->geometry().height())));

    {
        StepTimer step(" ms - setStyleSheetFromCSS");
        m_iStyleCode = StyleCodeFromFolderSettings();
        m_iStyleColor = StyleColorFromFolderSettings();
        m_bStyleBorder = StyleBorderFromFolderSettings();
        m_iStyleFontSize = StyleFontSizeFromFolderSettings();
        setStyleSheetFromCSS();
    }
    {
        StepTimer step(" ms - createOptionsWindow");
        m_pOptionsWindow = new HDROptionsWindow(this);
        m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
        SetButtonStyleCancel(m_pOptionsWindow->m_pCancelButton);
        SetButtonStyleApply(m_pOptionsWindow->m_pApplyButton);
        connect(m_pOptionsWindow, &HDROptionsWindow::externalNamesChanged, this,
                &HDRMainWindow::SetExternalMenuEntriesTexts);
        connect(m_pOptionsWindow, &HDRInfoDialog::showInfo, this, &HDRMainWindow::showInfoClickedExternal);
    }
    {
        StepTimer step(" ms - createToolBars");
        createActions();
        createMenus();
        createToolBar();
    }
    setContextMenuPolicy(Qt::NoContextMenu);

    installPostProcessingHost();
    createDocksAndWindows();
    // Each new widget asks to be polished at the next turn of the event loop,
    // hidden or not; a widget is polished anyway before it first shows. The
    // operator pages that the user never opens were polished, with the
    // style sheet, for nothing.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    {
        StepTimer step(" ms - createShortCuts");
        createShortcuts();
    }
    // The radar's tool tip names the key that fixes its view.
    if (m_pPostProcessingDockWidget && magnifierLockShortcut)
        m_pPostProcessingDockWidget->UpdateRadarTooltip(magnifierLockShortcut->key().toString(QKeySequence::PortableText));

    m_sLoadImageFilter =
        tr("Alle Dateien") + " (*.*)" + ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)" + ";;TIFF (*.tif *.tiff *.tif32)" +
        ";;Jpeg-XR (*.jxr *.hdp *.wdp)" + ";;BMP (*.bmp)" + ";;PNG (*.png)" + ";;PSD (*.psd)" + ";;PCX (*.pcx)" +
        ";;TARGA (*.tga)" + ";;Open EXR (*.exr)" + ";;Radiance RGBE (*.hdr)" + ";;Portable Floatmap (*.pfm)" +
        ";;Digital Negative (*.dng)" + ";;Canon RAW (*.cr2 *.crw)" + ";;Fuji RAW (*.raf)" +
        ";;Hasselblad RAW (*.fff *.3fr)" + ";;Leica RAW (*.rwl)" + ";;Kodak RAW (*.kdc *.dcr)" +
        ";;Mamiya Leaf RAW (*.iiq)" + ";;Minolta RAW (*.mrw)" + ";;Nikon RAW (*.nef *.nrw *.nrf)" +
        ";;Olympus RAW (*.orf)" + ";;Panasonic RAW (*.rw2 *.raw *.rwl)" + ";;Pentax RAW (*.pef)" +
        ";;Sigma RAW (*.x3f)" + ";;Samsung RAW (*.srw)" + ";;Sony RAW (*.sr2 *.srf *.arw)" +
        ";;Photo CD (*.pcd)" + ";;Portable Pixmap (*.ppm)" + ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";
    m_sSave16BitFilter = QStringLiteral("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
                         ";;PNG 16-Bit (*.png)" + ";;PPM 16-Bit (*.ppm)" + ";;Jpeg 16-Bit (*.jp2)";
    m_sSave32BitFilter = QStringLiteral("Radiance RGBE (*.hdr)") + ";;Open EXR (*.exr)" +
                         ";;TIFF 32-Bit (*.tif32 *.tif)" + ";;Portable Floatmap 32-Bit (*.pfm)";
    m_sProjectSaveFilter = tr("Zarod-Lumetra Projektdatei") + "(*" + kProjectExtension + ")";
    m_sProjectOpenFilter =
        m_sProjectSaveFilter + ";;" + tr("Zarod-Lumetra Projektdatei") + "(*" + QStringLiteral(".photoLumetra") + ")";

    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    // The layout the window starts with is no reset by the user.
    HandleValue(QStringLiteral("m_iWindowsResetted"), -1);
    persistentWindowState(false);
    hideAllSubWindows();
    TonemappingStyleModeFromSettings();
    m_pInfoDockWidget->UpdateText(m_sWelcomeText);
    m_pInfoDockWidgetStart->UpdateText(m_sWelcomeText);

    std::cout << int(MP_UI_CalcTimeDifference(t0)) << " ms - MainWindow Init" << std::endl;
    m_dInitFinishedTime = MP_UI_GetActualTime();

    handleRecoveryProject(startMessage);
    // A run that was cut off (killed, or the machine went down) left no
    // recovery project; its newest undo point is the last state of its work.
    // Its folder goes once that was offered and taken or declined; a start
    // that opens something else, or the recovery project, keeps it for a
    // later one.
    const bool offer = startMessage.isEmpty() && m_iRecoveryAnswer < 0;
    CUndoStore::RemoveStaleRuns(m_sUserFolder, offer && offerEndedRunPoint());

    // Only with an update server configured (empty by default).
    startVersionDownloads();
    OnlineStatisticCallCounter(QString::fromLatin1(openCLStatus == 0 ? "0012_GPU_Available" : "0013_GPU_NotAvailable"));
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    // The dock outlives this window's members; it must not read them while Qt deletes it.
    if (m_pCompareDock)
        m_pCompareDock->SetSources(nullptr);
    qApp->removeEventFilter(this);
    HDRPostProcessingDockWidget::s_AddonXmlNames = nullptr;
    HDRPresetsDockWidget::s_AddonPresets = nullptr;
    PPSCAPanel::s_SetLuminanceAutoMode = nullptr;
    PPPOIPanel::s_AutoFullSizeOnActivate = nullptr;
    if (Helper::UsageCounter() == this)
        Helper::SetUsageCounter(nullptr);
    if (GUI::MainWindowServices() == this)
        GUI::SetMainWindowServices(nullptr);
    releasePostProcessing();
    releaseSelectivePainter();
    releaseToolWindows();
    releaseColorModule();
    releaseCropWindow();
    releaseCurveFileDialogs();
    releasePipeline();
    releaseUndo();
    releaseProject();
    if (g_pHDRMainWindow == this) {
        g_pHDRMainWindow = nullptr;
        IExposure::SetPixmapMaker(nullptr);
    }
    if (g_pInfoDockWidget == m_pInfoDockWidget)
        g_pInfoDockWidget = nullptr;
    // The docks are children, deleted by QWidget's destructor once this
    // object is only a QMainWindow; hiding them then emits visibilityChanged
    // and their other signals into the half-destroyed window.
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        disconnect(dock, nullptr, this, nullptr);
    // A window that never reached the event loop (a start cut short, a
    // window test) still has the polish and layout requests of its many
    // thousand widgets queued. Qt looks up each deleted object's events in
    // that whole queue, which made deleting the widgets take as long as
    // building them; dropped in one pass, nothing is left to look up. The
    // main window is the program's last, so no other widget still waits
    // for one of them.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::removePostedEvents(nullptr, QEvent::LayoutRequest);
}

void HDRMainWindow::recordStartTime()
{
    const std::uint32_t now = utcSeconds();
    const QString path = m_sUserFolder + QStringLiteral("starttime.ini");
    Config::CheckIniFile(path);
    QSettings settings(path, QSettings::IniFormat);
    std::uint32_t last = now;
    std::uint32_t difference = 0;
    if (settings.contains(QStringLiteral("StartTime"))) {
        last = settings.value(QStringLiteral("StartTime")).toUInt();
        difference = last < now ? now - last : 0;
    }
    std::cout << "Start at Current Time: " << now << "\n"
              << "Start at Last Time   : " << last << "\n"
              << "Start at Difference  : " << difference << std::endl;
    settings.setValue(QStringLiteral("StartTime"), now);
    settings.sync();
    OnlineStatisticCallCounter(QString::fromLatin1(startEventForDifference(difference)));
}

void HDRMainWindow::createDocksAndWindows()
{
    const Qt::WindowFlags noFlags;
    {
        StepTimer step(" ms - createExposureDock");
        m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, noFlags, this);
        m_pExposureSeriesDock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
        m_pExposureSeriesDock->setVisible(false);
    }
    {
        StepTimer step(" ms - createHDROperatorDock");
        m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this, noFlags);
        m_pHDROperatorDock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
        m_pHDROperatorDock->setVisible(false);
        connectFusionDock();
    }
    {
        StepTimer step(" ms - createExifDock");
        m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this, noFlags);
        m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
        m_pExifDock->setVisible(false);
    }
    {
        StepTimer step(" ms - createHistogramDock");
        m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this, noFlags);
        m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
        m_pHistogramDock->setVisible(false);
    }
    {
        StepTimer step(" ms - createPostProcessingDock");
        m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, noFlags);
        m_pPostProcessingDockWidget->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
        m_pPostProcessingDockWidget->setVisible(false);
        m_pPostProcessingDockWidget->CollapsiblesFromSettings();
    }
    {
        StepTimer step(" ms - createPresetDock");
        m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this, noFlags);
        m_pPresetsDockWidget->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
        m_pPresetsDockWidget->setVisible(false);
    }
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::previewSourceWanted, this,
            [this] { handPresetsPreviewSource(); });
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);

    {
        StepTimer step(" ms - createStartScreen");
        m_sWelcomeText = tr("Zarod Lumetra Start");
        m_sWelcomeText.replace(QStringLiteral("startup.png"), QStringLiteral("colorstartuppro.png"), Qt::CaseInsensitive);
        m_sWelcomeText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_sHomepageURL);
        startWelcomeDownload();
        m_pWelcomeWindow = new HDRWelcomeWindow(m_sWelcomeText, m_sUserFolder, true, this);
        m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
        setDefaultWelcomeTextWithBackground();
    }
    {
        StepTimer step(" ms - createInfoDock");
        m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this, noFlags);
        m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
        m_pInfoDockWidget->setVisible(false);
        g_pInfoDockWidget = m_pInfoDockWidget;
    }
    {
        StepTimer step(" ms - createInfoDockStart");
        m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this, noFlags);
        m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
        m_pInfoDockWidgetStart->SetIsTitleScreen(true);
        m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
        m_pInfoDockWidgetStart->EnableFixedSize(false);
    }
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);

    auto window = [this](const char* label, auto* widget, const char* name) {
        StepTimer step(label);
        if (name)
            widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_pRAWDevelopmentWindow = window(" ms - createRAWDevelopmentWindow", new HDRRAWDevelopmentWindow(this), nullptr);
    SetButtonStyleApply(m_pRAWDevelopmentWindow->m_pContinueButton);
    if (m_pHDROperatorDock) {
        // The two hold the same de-ghosting settings; each passes its
        // changes to the other.
        m_pRAWDevelopmentWindow->SetOperatorDock(m_pHDROperatorDock);
        m_pHDROperatorDock->SetRawDevelopment(m_pRAWDevelopmentWindow);
        connect(m_pHDROperatorDock, &HDROperatorDockWidget::deGhostValuesChanged, m_pRAWDevelopmentWindow,
                &HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator);
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    }
    connect(m_pRAWDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this, &HDRMainWindow::TakeRawLoadingOptions);
    TakeRawLoadingOptions();
    m_pAboutWindow = window(" ms - createAboutWindow", new HDRAboutWindow(this, m_sHomepageURL), "about_window");
    m_pShortcutWindow = window(" ms - createShortcutWindow", new HDRShortcutWindow(this), "shortcut_window");
    m_pRawformatWindow = window(" ms - createRawformatWindow", new HDRRawformatWindow(this), "Rawformat window");
    m_pTMStyleWindow = window(" ms - createTMStyleWindow", new HDRTMStyleWindow(this), "tmstyle_window");
    m_pGradientWindow = window(" ms - createGradientWindow", new HDRGradientWindow(this), "gradient_window");
    m_pStyleSelectWindow =
        window(" ms - createStyleSelectWindow", new HDRStyleSelectWindow(this), "styleseelect_window");
    SetButtonStyleCancel(m_pStyleSelectWindow->m_pDiscardButton);
    m_pPanoramaView = window(" ms - createPanoramaWindow", new HDRPanoramaView(this), "panorama_window");
    m_pHistoryView = window(" ms - createHistoryWindow", new HDRHistoryView(this), "history_window");
    m_pAlgorithmBrowser =
        window(" ms - createAlgorithmBrowserWindow", new HDRAlgorithmBrowser(this), "HDRalgorithmbrowser");
    m_pGeometryPainter =
        window(" ms - createGeometyPainterWindow", new CGeometryPainter(this), "geometry_painter_window");
    m_pGeometryPainter->SetPictureSource([this](int* w, int* h) { return GetActualResultBuffer(w, h); });
    m_pStencilPainter =
        window(" ms - createStencilPainterWindow", new CStencilPainter(this), "stencil_painter_window");
    // Projects keep the corrections through the post-processing dock.
    SetStencilStore(m_pStencilPainter);
    m_pSequencePlayer =
        window(" ms - createSequencePlayerWindow", new CSequencePlayer(this), "sequence_player_window");
    m_pCompareDock = window(" ms - createCompareDock", new CCompareDockWidget(this, noFlags), "compare_window");
    m_pCompareDock->setVisible(false);
    m_pCompareSources = CreateCompareSources();
    m_pCompareDock->SetSources(m_pCompareSources.get());
    m_pTimelineDock = window(" ms - createTimelineDock",
                             new HDRTimelineDockWidget(tr("Timeline Window"), this, noFlags), "timeline_window");
    m_pTimelineDock->setVisible(false);
    m_pRawModule = window(" ms - createRAWModule", new CRawModule(this), "raw_adjust_window");
    m_pSelectivePainter =
        window(" ms - createSelectivePainter", new CSelectivePainter(this), "selective_painter_window");
    m_pSRCompareWindow = new CSRCompareWindow(this);
    m_pSRCompareWindow->setObjectName(QStringLiteral("super_resolution_compare_window"));
    m_pTextureSelector =
        window(" ms - createTextureSelector", new CTextureSelector(this), "texture_selector_window");
    m_pStatisticWindow = window(" ms - createStatisticWindow", new HDRStatisticWindow(this), "statistic_window");
    m_pStatisticWindow->SetStatistic(m_pHDRStatistic.get());
    m_pBenchmarkWindow = window(" ms - createBenchmarkWindow", new HDRBenchmarkWindow(this), "benchmark_window");
    m_pBenchmarkWindow->SetDeviceText(m_sOpenCLDeviceName);
    connect(m_pBenchmarkWindow, &HDRBenchmarkWindow::SigUsageEvent, this,
            [this](const QString& name) { OnlineStatisticCallCounter(name); });
    m_pCropWindow = window(" ms - createCropWindow", new CCropWindow(this), "crop_window");
    m_pBatchWindow = window(" ms - createBatchWindow",
                            new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget), "batch_window");
    m_pPresetCombineWindow = window(" ms - createPresetCombineWindow",
                                    new HDRPresetCombineWindow(this, m_pPresetsDockWidget), "preset_combine_window");
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);

    {
        StepTimer step(" ms - createImagePreview");
        m_pImagePreview = new HDRImagePreview(this, toolBarImage, nullptr);
        setCentralWidget(m_pImagePreview);
        m_pImagePreview->setVisible(false);
        toolBarImage->setVisible(false);
        connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
        connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
        connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
        connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
        connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
        connectPipeline();
        connectGeometryAndPrint();
        connectSendTo();
    }
    connectPostProcessing();
    connectSelectivePainter();
    connectViews();
    connectToolWindows();
    connectColorModule();
    connectCropWindow();
    connectCurveFileDialogs();
    connectProject();
    connectUndo();
    connectHistory();
}

void HDRMainWindow::handleRecoveryProject(const QString& startMessage)
{
    const QString recovery = m_sUserFolder + QStringLiteral("Recover") + kProjectExtension;
    const QString recoveryData = m_sUserFolder + QStringLiteral("Recover") + kProjectDataExtension;
    QString message = startMessage;
    m_iRecoveryAnswer = -1;
    if (message.isEmpty() && QFile::exists(recovery)) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                          tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        if (s_RecoveryQuestion)
            m_iRecoveryAnswer = s_RecoveryQuestion() ? 1 : 0;
        else {
            box.exec();
            // A box ended without an answer (the program is asked to end)
            // leaves the recovery project for the next start.
            m_iRecoveryAnswer = box.YesClicked() ? 1 : box.clickedButton() ? 0 : -1;
        }
        if (m_iRecoveryAnswer == 1)
            message = recovery;
    }
    const bool opened = InterpretReceivedMessage(message, true);
    if (m_iRecoveryAnswer < 0 || !QFile::exists(recovery))
        return;
    // An accepted recovery project that could not be opened is the user's
    // only copy of that work: it stays for the next start.
    if (m_iRecoveryAnswer == 1 && !opened)
        return;
    QFile::remove(recovery);
    QDir(recoveryData).removeRecursively();
    if (m_iRecoveryAnswer == 1) {
        // The recovered work has no project file of its own yet.
        Project().m_strProjectFile.clear();
        m_sProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }
}

bool HDRMainWindow::offerEndedRunPoint()
{
    const QString point = CUndoStore::NewestPointOfEndedRun(m_sUserFolder);
    if (point.isEmpty())
        return true;
    int answer = -1;
    if (s_EndedRunQuestion) {
        answer = s_EndedRunQuestion() ? 1 : 0;
    } else {
        HDRMessageBox box(this, QMessageBox::Question, tr("Nicht beendete Sitzung"),
                          tr("Das Programm wurde beim letzten Mal nicht regulär beendet. Wollen Sie den letzten "
                             "Undo-Punkt dieser Sitzung einladen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.SetYesIsStandardButton();
        box.exec();
        answer = box.YesClicked() ? 1 : box.clickedButton() ? 0 : -1;
    }
    if (answer < 0)
        return false; // no answer (the program is asked to end): offered again next time
    if (answer == 0)
        return true;
    // Points are always written packed (the undo save forces it).
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetBufferCompressionMode(1);
    const bool opened = openProject(point);
    MP_UI_SetBufferCompressionMode(compression);
    // The point is the only copy of that work: its run stays unless it opened.
    if (!opened)
        return false;
    // The work has no project file of its own yet.
    Project().m_strProjectFile.clear();
    m_sProjectPath.clear();
    saveProjectAct->setEnabled(true);
    // The recovered point is this run's newest until the user's next point
    // follows it: a run cut off again before that offers it again.
    const bool adopted = adoptUndoPoint(QFileInfo(point).absolutePath());
    updateWindowTitle();
    if (!adopted) {
        // Without its copy among this run's points the ended run's folder is
        // the only one that holds the point: it stays, offered again.
        reportUndoError(tr("Nicht beendete Sitzung"),
                        tr("Der letzte Undo-Punkt der nicht beendeten Sitzung konnte nicht übernommen werden. Er "
                           "bleibt erhalten und wird beim nächsten Start wieder angeboten."));
    }
    return adopted;
}

void HDRMainWindow::TonemappingStyleModeFromSettings()
{
    MP_UI_SetToneMappingStyleMode(0);
}

void HDRMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
}
