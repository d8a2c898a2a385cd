// The application's one main window and the owner of nearly every other
// window: it builds the whole interface once (options, actions, menus, tool
// bars, docks, tool windows, the central preview), switches the dock groups
// of the two work stages, applies the interface style and lets worker
// threads obtain pixmaps.
#pragma once

#include "GUI_AppServices.h"
#include "addon.h"
#include "exposuredockhost.h"
#include "imagefileaccess.h"
#include "rawadjustdata.h"
#include "stylesheetcodes.h"
#include "usagecounter.h"

#include <QMainWindow>
#include <QMutex>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct FIBITMAP;
class CCompareDockWidget;
class ICompareSources;
class CCropWindow;
class CExposure;
class CExposureSeries;
class CGeometryPainter;
class CMainWindowProjectHost;
class CPostProcessing;
class CProjectManager;
class CRawModule;
class CSelectivePainter;
class CSequencePlayer;
class CShortcutHelper;
class CSRCompareWindow;
class CStencilPainter;
struct SCropData;
struct MP_Params;
struct SExposure;
struct SImageWriterOptions;
enum class EImageWriteStatus;
class CTextureSelector;
class FileDownloader;
class CUndoStore;
class CHistoryStore;
class ITimelineHost;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class IExposure;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRHistogramDockWidget;
class HDRHistoryView;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRRawformatWindow;
class HDRShortcutWindow;
class HDRStatistic;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTimelineDockWidget;
class HDRTMStyleWindow;
class HDRWelcomeWindow;
class QAction;
class QClipboard;
class QComboBox;
class QImage;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QShortcut;
class QToolBar;

inline const QString kProjectExtension = QStringLiteral(".colorLumetra");
inline const QString kProjectDataExtension = QStringLiteral(".colordata");

// A worker's request for a pixmap: the image is converted on the GUI thread
// through the main window, and m_Pixmap holds the result afterwards.
struct HDRPixmapCreator
{
    HDRPixmapCreator() = default;
    explicit HDRPixmapCreator(QImage* image) { Create(image); }
    void Create(QImage* image);

    QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};

class HDRMainWindow : public QMainWindow,
                      public GUI::IMainWindowServices,
                      public IExposureDockHost,
                      public Helper::IUsageCounter
{
    Q_OBJECT
public:
    enum EDockWidget { DOCK_NONE = 0, DOCK_EXPOSURE, DOCK_HDROPERATOR, DOCK_PRESETS, DOCK_POSTPROCESSING };

    HDRMainWindow(int openCLStatus, QString startMessage, QString systemText);
    ~HDRMainWindow() override;

    // Style engine.
    QString ReplaceStyleSheetCodes(const QString& text, int groups) const override;
    QString ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded, int groups) const;
    static QString RGBToHexString(int r, int g, int b, float factor);
    static QString RGBToString(int r, int g, int b, float factor);
    void setStyleSheetFromCSS();
    // The user's style in "stylecode.ini" (hdrmainwindow_style.cpp): each
    // reader gives its key, the default without a file, 0 without the key.
    int StyleCodeFromFolderSettings() const;
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    int StyleFontSizeFromFolderSettings() const;
    void StyleCodeToFolderSettings(int code, int colour, bool rounded, int fontSize);
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();
    void SetStylesheetSendResultImageToMenu();
    static void SetLabelFontData(QLabel* label, int pointSize, bool italic);
    static void SetButtonFontSize(QPushButton* button, int pointSize);
    // Runs the style picker for the free style; a test stands in for exec.
    static std::function<void(HDRStyleSelectWindow& picker)> s_StyleSelectRun;
    void SetButtonStyleCancel(QPushButton* button) const;
    void SetButtonStyleApply(QPushButton* button) const;
    // Invokable: the fusion dock restyles its export buttons through them.
    Q_INVOKABLE void SetButtonStyleRed(QPushButton* button) const;
    Q_INVOKABLE void SetButtonStyleGreen(QPushButton* button) const;
    void SetButtonStyleSelectColor(QPushButton* button) const;
    void SetButtonStyleRGB(QPushButton* button, int r, int g, int b) const;
    void SetButtonStyleRGBChecked(QPushButton* button, int checkedR, int checkedG, int checkedB, int hoverR,
                                  int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB,
                                  int normalR, int normalG, int normalB) const;

    // Pictures and buffers.
    void CreatePixmapThreadSafe(HDRPixmapCreator* creator);
    void CreatePixmap(QPixmap& pixmap, const unsigned short* rgb48, int width, int height) const;
    unsigned short* GetActualMasterBuffer(int* width, int* height);
    unsigned short* GetActualHDRBuffer(int* width, int* height);
    unsigned short* GetActualResultBuffer(int* width, int* height);
    unsigned short* GetActualPPBuffer(int* width, int* height);
    // Asks for a file and saves a 16-bit grey mask as an image (grey in all
    // three channels); the format follows the chosen file's extension.
    void SaveGrey16BufferToImage(int width, int height, unsigned short* grey);
    // Stands in for the mask save's file question in tests (the start path
    // in, the chosen path out; empty cancels).
    static std::function<QString(const QString& start)> s_MaskFileQuestion;
    // The mask and depth-map saves' common steps: the file question (title,
    // start name suffix), the progress scope and the write.
    void saveGreyPictureAsked(int width, int height, const unsigned short* grey, const char* title,
                              const char* suffix, const char* progressText, bool handOverFolder);
    static EImageWriteStatus SaveGrey16BufferToFile(const QString& path, int width, int height,
                                                    const unsigned short* grey, const QString& metadataSource,
                                                    const SImageWriterOptions& options);
    // The compare dock's picture source over this window's buffers.
    std::unique_ptr<ICompareSources> CreateCompareSources();
    QPixmap GetSourceImage();
    QPixmap GetResultImage();
    QClipboard* GetClipboardPointer() const;
    void SetPixmapToClipboard(const QPixmap& pixmap);
    void FitToScreenOnFirstCalculation();
    void CenterImageOnFirstCalculation();

    // Docks and sub-windows.
    void updateDockWidgets(EDockWidget w);
    void hideAllSubWindows();
    void SetShowInfoActChecked(bool checked) override;

    // What the widget kit asks of the main window.
    bool IsShowInfoActChecked() const override;
    QRect Geometry() const override { return frameGeometry(); }
    QString InfoDockHtml() const override;
    void UpdateInfoDockText(const QString& html) override;
    void SetInfoDockVisible(bool visible) override;
    // The caption under the radius circle the preview draws.
    void SetPreviewRadiusText(const QString& text) override;
    // The collapsible sections' state in "collapsibles.ini" of the user's
    // folder; the post-processing dock and the selective painter keep theirs.
    bool CollapsibleValueFromSettings(const QString& key) const override;
    void CollapsibleValueToSettings(const QString& key, bool open) override;
    bool CollapsibleValueContainsSettings(const QString& key) const override;
    void SetFullscreenTo(bool fullscreen);
    bool IsFullscreen() const;
    void pushToFront();
    void ClearAllSelectedExposureDockStates() override;
    unsigned int getProgressThreadDelay() const { return 0; }
    // A full-size chain run ended by the progress window's stop button:
    // the refresh button lets the user start it again, and the picture the
    // preview showed is kept (applyChainAtWorkingSize).
    void ChainRunCancelled();
    void UpdateCompareWindow();
    // The super-resolution compare window over the HDR result (original)
    // and the post-processed result; what the post-processing dock's radar
    // button opens. The window's result (0, 1, 2), -1 without both pictures.
    int ShowSRCompareWindow();
    void SetTimelineVisibleByEntryAmount();
    void GetTimeLineImageSize(int* width, int* height) const;

    // Window frame.
    void createActions();
    void createMenus();
    void createToolBar();
    void setupToolBar(bool working);
    void updateWindowTitle();
    void restoreDefaultWindowState();
    void persistentWindowState(bool save);
    bool AddonIsValid(int slot) const;

    // Textures (hdrmainwindow_textures.cpp): the engine's texture table
    // filled from the add-on, user and program texture folders.
    void LoadTexture(QString strFileName, int iTexture, int iSizeX, int iSizeY, int iItemSize, int iType,
                     int bHalfSize, int bConvertToRGB888);
    void LoadAllTexturesIfNeeded();
    void LoadAllTextures();
    void FreeAllTextures();
    void SelectivePainterFreeTextures();
    // The 64 user textures, ids 800..863 (hdrmainwindow_usertextures.cpp).
    // Results: 0 done, -1/-2 failed, -8 no path, -10 not a user texture id,
    // -11 cancelled by the user.
    void SelectivePainterLoadTextures();
    bool SelectivePainterIsUserTexture(int id) const;
    int SelectivePainterRemoveUserTexture(int id);
    void SelectivePainterRemoveAllUserTextures();
    void SelectivePainterUpdateTextures();
    // -1 when a cell could not be written (the others are kept).
    int SelectivePainterCreateAllTexturesFromUserTextures();
    int SelectivePainterSaveUserTextureAsImage(QString path, int id);
    // Makes the user texture of id from a picture (hdrmainwindow_texturemaker.cpp).
    int SelectivePainterLoadAndCreateUserTexture(QString path, int id);
    // The stencil targets along the tile seams for structure size s (at most
    // 200): their count.
    static int TextureStencilTargets(float s, float* tx, float* ty, float* radius);
    // The maker's question boxes; a test stands in: the index of the clicked
    // button, -1 for "Abbrechen", -2 when no button was reported.
    static std::function<int(const QString& text, const QString& informative, const QStringList& buttons)>
        s_TextureQuestion;
    int askTextureQuestion(const QString& text, const QStringList& informative, const QStringList& buttons);
    // The user texture file of an id, in the per-user "textures/" folder.
    QString UserTextureFile(int id) const;
    // Texture databases (".tdb"): 0 done, -8 no path, -1 the file cannot be
    // opened, read or written, -3 not a texture database. A failed load
    // keeps the user textures as they were.
    int SaveTextureDatabase(QString path);
    int LoadTextureDatabase(QString path);
    QString TextureDatabaseLoadFileDialog();
    QString TextureDatabaseSaveFileDialog();
    int SelectivePainterLoadTextureDatabase(QString path);
    int SelectivePainterSaveTextureDatabase(QString path);
    // The texture and add-on file dialogs; a test stands in (save: a save
    // dialog; selected: the preselected filter).
    static std::function<QString(const QString& caption, const QString& start, const QString& filter,
                                 const QString& selected, bool save)>
        s_TextureFileDialog;
    // The program's own texture folder, with a trailing "/"; tests point it
    // elsewhere.
    QString m_sProgramTextureFolder;
    // The add-on slots, filled at start.
    sAddon m_Addons[Addon::kSlots];
    QStringList m_AddonsImported;
    QStringList m_AddonsRemoved;
    // Add-on packages (hdrmainwindow_addons.cpp).
    void AddonLoadToStructure(QString path, sAddon* addon);
    QString AddonGetXmlName(int slot) const;
    QString AddonGetPresetPrefix(int slot) const;
    // The operator documents of the valid slots, in slot order.
    QStringList AddonXmlNames() const;
    // Installs a package; false (reported) when it was refused or not
    // installed whole.
    bool AddonImport(QString path);
    void AddonCleanupFiles();
    void AddonLoadAllInformation();
    // Deletes what the installed package of that file name marked for
    // removal, sparing files another add-on lists, and its registry.
    void AddonRemove(const QString& packageName);
    QString AddonInformationHtml() const;
    QString productEditionText() const;
    // The add-on boxes; a test stands in (kind 0 information, 1 warning,
    // 2 question: the answer).
    static std::function<bool(int kind, const QString& title, const QString& text)> s_AddonMessage;
    bool addonMessage(int kind, const QString& title, const QString& text);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    static double GetAverageWeightFromExposure(const unsigned short* values, int width, int height);
    void TonemappingStyleModeFromSettings();
    // The hook of the numbered usage events; it counts nothing itself. A
    // test sees the events through s_UsageEventSeen.
    void OnlineStatisticCallCounter(const QString& event) override;
    static std::function<void(const QString& event)> s_UsageEventSeen;
    // Counts a usage event in the local statistics; skipped while they do
    // not exist. Any thread.
    void HandleValue(const QString& name, int amount) override;
    HDRStatistic* Statistic() const { return m_pHDRStatistic.get(); }
    // Tool windows of the statistics and the benchmark.
    void statistic();
    // The supported-camera list, modal.
    void rawformat();
    void benchmark();
    void SetExternalMenuEntriesTexts();

    // Hand-over messages, command line and drops (hdrmainwindow_handover.cpp).
    // Interprets a message (a project, a hand-over file, one or several
    // image files); true when it opened something.
    bool InterpretReceivedMessage(const QString& message, bool atStart);
    void SetImportApplication(const QString& application, const QString& pluginType);
    // The hand-over fields: empty at start and after a project reset.
    QString m_sSourcePath;
    QString m_sExportImage;
    QString m_sImportPath;
    QString m_sExportPath;
    // True while the result is written for the plug-in: its exchange file
    // keeps float-map rows top-down and is never written through a link.
    bool m_bWritingHandBack = false;

    // Family applications and sending the result (hdrmainwindow_sendto.cpp).
    void LoadAllLumetraSeriesIniInformation();
    void LoadSelectedLumetraVersionFromIni();
    void SaveSelectedLumetraVersionToIni();
    // Starts program (an absolute path to an executable) on files, detached
    // and without a shell; false (and a warning) when it was not started.
    bool startExternalProgram(QString program, QStringList files);
    // Saves the result and starts program on it, or in filter mode writes
    // the hand-over's export file and ends the program; false when nothing
    // was handed on.
    bool saveResultImageAndSendTo(QString program, bool masterFolderFlag, QString extension);
    // The family applications' identifiers (the programs), parallel to
    // m_LumetraSeriesNames.
    QStringList m_LumetraSeriesApplications;
    // Shows the send commands' refusals and warnings; a test stands in.
    static std::function<void(const QString& title, const QString& text)> s_SendToReport;

    // Project files (hdrmainwindow_project.cpp). openProject asks about
    // unsaved work, asks for a file when path is empty and opens it; the
    // work on screen goes only once the file is found sound. True when it
    // was opened.
    bool openProject(QString path = QString());
    bool openProjectFile();
    bool newProject();
    bool resetProject();
    int askToSaveProject(bool withCancel);
    // Saves the project to path when pictures are loaded (the crash
    // handler's recovery project); false when nothing was saved.
    bool SaveProjectFromFilePath(const QString& path);
    // Closes the window for a termination request (SIGTERM, SIGINT), which
    // cannot wait for an answer: unsaved work goes into the recovery project
    // that the next start offers. True when the window closed.
    bool CloseForTermination();
    CProjectManager& Project();
    static QString ExampleProjectPath(int number);
    // Tests stand in for the file dialogs (save: true for the save dialog),
    // the save question and the project message boxes.
    static std::function<QString(const QString& start, const QString& filter, bool save)> s_ProjectFileDialog;
    static std::function<int(bool withCancel)> s_ProjectSaveQuestion;
    static std::function<void(const QString& title, const QString& text)> s_ProjectMessage;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void activateAfterWindowClosed();

    // Opening pictures and the processing triggers (hdrmainwindow_pipeline.cpp).
    void loadExposureLatitudeVecSExp(QVector<SExposure>& pictures, bool newProject = true);
    // The save question of the reset, asked before a load chooses its
    // files; false when the user cancelled it or its save did not happen.
    bool offerUnsavedWork();
    // The reset before new pictures are shown, without asking again when
    // the load has offered the work already.
    bool resetForNewPictures();
    bool m_bUnsavedWorkOffered = false;
    // Creates the series when there is none; before that it runs the RAW
    // loading options when the engine asks for them on load and the user
    // wants to see them each time. False when the user left them without
    // confirming. Takes the options' record for the load in every case.
    bool prepareExposureSeries();
    // The RAW loading options, modal; rawDevelopmentActionClicked is the
    // menu's entry.
    void rawDevelopment();
    void rawDevelopmentActionClicked();
    // Extras > Zurücksetzen > "Berechnungseinstellungen": the RAW loading
    // options, the optimiser and the options' calculation group back to
    // their defaults, then the result recalculated.
    void resetGfxCalcSettings();
    // Extras > Zurücksetzen > "Interface": style 3, font size 2 and the
    // default window layout, as the user would choose them.
    void resetInterfaceSettings();
    // Copies the RAW loading options into the record that loading reads.
    void TakeRawLoadingOptions();
    // Puts the fusion settings dock's kernel name and parameter block into
    // the series (hdrmainwindow_fusion.cpp).
    void StoreHDROperatorInSeries();
    // Gives the fusion settings dock what its buttons ask of the main window.
    void connectFusionDock();
    void postLoad(bool fromProject, bool postProcessingMode);
    // The open dialogs of single pictures and series, each starting in its
    // options folder (ImageFileDialog in the hand-over's source folder
    // when there is one).
    QString ImageFileDialog();
    QStringList ImageFilesDialog();
    QStringList ImageFilesDialogSRTrainImages();
    QString LoadDialogStartFolder(int optionFolder, bool handOverSource) const;
    // One open dialog (several files or one) in its start folder; the
    // chosen paths, none when cancelled.
    QStringList AskLoadDialog(bool several, const QString& title, int optionFolder, bool handOverSource,
                              QString* filter);
    // Remembers the folder of a chosen file unless the options name one.
    void RememberLoadDialogFolder(int optionFolder, const QString& chosen) const;
    // The open dialogs, as tests answer them (null: the system's dialogs).
    // `filter` is the preselected filter and receives the chosen one; null
    // preselects none.
    struct ILoadDialogs
    {
        virtual ~ILoadDialogs() = default;
        virtual QString OpenFile(const QString& title, const QString& folder, const QString& filters,
                                 QString* filter) = 0;
        virtual QStringList OpenFiles(const QString& title, const QString& folder, const QString& filters,
                                      QString* filter) = 0;
    };
    static ILoadDialogs* s_pLoadDialogs;
    void ShowFilterPluginModeInformation(int type);
    // Runs the batch window modally in the given modes and loads what it
    // hands back; tests stand in for the modal run.
    void RunBatchWindow(int windowMode, int hdrMode);
    void StartBatchProcessing(int hdrMode);
    static std::function<void(HDRBatchWindow& window)> s_BatchWindowRun;
    // A test hook: the reset commands' safety question answers from here.
    static std::function<bool(const QString& title, const QString& text)> s_ResetQuestion;
    // The reset commands' question while the safety questions are on; true
    // when the reset may go ahead.
    bool askResetQuestion(const QString& title, const QString& text);
    void updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag);
    // Opens an image file named by a hand-over message; true when it became
    // the current series.
    bool OpenPictureFromMessage(const QString& path);
    // Writes the result the user sees; 0 when saved, else the writer's
    // failure (reported to the user), -1 when cancelled or nothing loaded.
    int saveResultImage(QString path = QString(), bool sendTo = false);
    // The file name the save dialog proposes: the pictures' merged name, or
    // "MyImage" without one.
    QString ProposedResultName() const;
    // Where a file dialog without a set folder opens: the remembered folder
    // when it still exists, else the current picture's folder, else the
    // user's pictures folder.
    QString DialogStartFolder(const QString& remembered) const;
    // The remembered-format index of a file name's extension; -1 outside the table.
    static int SaveFormatIndex(const QString& path);
    // The file-dialog filter of a remembered-format index (empty outside
    // the table), and all of them as one dialog filter.
    static QString SaveFormatFilterText(int index);
    static QString AllSaveFormatsFilter();
    // The writer's format options as values, taken on the GUI thread.
    SImageWriterOptions ImageWriterOptionsSnapshot() const;
    // Asks whether a reduced preview is recalculated at full size before
    // saving; a test stands in for the question box.
    static std::function<bool(bool sendTo)> s_SaveRecalculationQuestion;
    // The text of the last failed open; empty after a successful one.
    QString m_sLastLoadError;
    // Shows load errors and refusals; a test stands in for the message box.
    static std::function<void(const QString& title, const QString& text)> s_LoadErrorReport;

    // Series commands (hdrmainwindow_series.cpp). The questions and the
    // file dialog they ask; a test stands in (s_pSeriesAsker, null: message
    // boxes). Choose answers with the index of the chosen button, -1 for the
    // cancel button (its text set by SetCancelText) or a closed box; sizes
    // go into the buttons' style ("110px; min-height: 20px;"), leftOfCentre
    // places the box (0: where Qt puts it).
    struct ISeriesAsker
    {
        virtual ~ISeriesAsker() = default;
        virtual int Choose(const QString& text, const QString& informative, const QStringList& buttons,
                           const QString& sizes, int leftOfCentre) = 0;
        virtual void SetCancelText(const QString& text) = 0;
        // Own style sheets (style codes not yet filled) for the buttons of
        // the next Choose only, in its order with the cancel button last;
        // the cancel button still gets the cancel look over its own sheet.
        virtual void SetButtonStyleSheets(const QStringList& /*sheets*/) {}
        virtual QString SaveFile(const QString& title, const QString& start, const QString& filters,
                                 QString* selected) = 0;
        virtual void Inform(const QString& title, const QString& text) = 0;
        virtual bool YesNo(const QString& title, const QString& text) = 0;
        // Files to open (several at once); empty when cancelled.
        virtual QStringList OpenFiles(const QString& /*title*/, const QString& /*start*/,
                                      const QString& /*filters*/)
        {
            return {};
        }
        // One file to open; empty when cancelled.
        virtual QString OpenFile(const QString& /*title*/, const QString& /*start*/, const QString& /*filters*/)
        {
            return {};
        }
        // A folder to write into; empty when cancelled.
        virtual QString Folder(const QString& /*title*/, const QString& /*start*/) { return {}; }
    };
    static ISeriesAsker* s_pSeriesAsker;
    // The RAW adjust window, the development it hands back and the undo
    // point set before it opens; a test records the calls instead
    // (s_pRawAdjust, null: the program's own).
    struct IRawAdjust
    {
        virtual ~IRawAdjust() = default;
        virtual void SetUndoPoint(HDRMainWindow& window) = 0;
        virtual void Show(HDRMainWindow& window) = 0;
        virtual void CalcRAWAdjust(HDRMainWindow& window, CExposureSeries& series, MP_RAWADJUST_DATA data) = 0;
    };
    static IRawAdjust* s_pRawAdjust;
    // Writes the artificial exposure series of the result (asks for the
    // destination when path is empty).
    void createExposureSeries(QString path = QString());
    // Exports and stacking (hdrmainwindow_exports.cpp, hdrmainwindow_stack.cpp).
    // Writes every picture of the series as a TIFF with its weights as alpha
    // (the first one opaque) and hands the written files to the external
    // editor; asks for the base name when path is empty.
    Q_INVOKABLE void exportExposureSeries(QString path = QString());
    // One picture as ".tif" (8-bit) or ".tiff" (16-bit) with alpha: opaque
    // when alphaFlag is 0, else from the weights; true when written.
    bool ExportExposureFile(const QString& path, const unsigned short* image, const unsigned short* automaticWeights,
                            const short* manualWeights, int width, int height, int alphaFlag,
                            const QString& metadataSource);
    // Asks for a file and saves the series' depth map as a grey picture.
    Q_INVOKABLE void SaveDepthMap();
    // Averages a sequence of frames (bias, dark, flat or light frames, the
    // light frames matched, turned and aligned to the first) into a master
    // frame and saves it; everything is asked through seriesAsker().
    Q_INVOKABLE void loadAndStackImages();
    void CalcLoadAndStackImages();
    // Converts a stacked frame's bitmap into its RGB48 picture; empty: the
    // picture model's conversion. Tests put a failing one here.
    static std::function<bool(FIBITMAP* bitmap, unsigned short* picture)> s_StackFrameConverter;
    // Before/after animations of the result over the HDR picture
    // (hdrmainwindow_animation.cpp): 14 wipe frames as a web page in a new
    // dated folder, or as a Motion-JPEG movie; the second integer is unused.
    // Folders and files are asked through seriesAsker().
    Q_INVOKABLE void CalcWebAnim(bool useMasterMetadata, int, int quality, int width, int focalFlags, int lightFlags,
                                 int rotationFlags, int stereoType, QString author, QString title);
    Q_INVOKABLE void CalcVideoAnim(bool useMasterMetadata, int, int quality, int width, int focalFlags,
                                   int lightFlags, int rotationFlags, int stereoType, QString author, QString title);
    // The animations' frame sizes for a W x H picture and a requested width.
    static QSize WebAnimFrameSize(int width, int height, int requestedWidth);
    static QSize VideoAnimFrameSize(int width, int height, int requestedWidth);
    // Runs one 3D effect kernel of the animations on a frame in place (RGB48);
    // tests record the calls. Returns the engine's code.
    static std::function<int(const char* kernel, int width, int height, unsigned short* frame, MP_Params& record)>
        s_AnimationKernelRunner;
    // The depth map as a VRML relief beside the result as its texture
    // (hdrmainwindow_vrml.cpp); the folder is asked through seriesAsker().
    Q_INVOKABLE void ExportVrml(float resolution, float size, float heightScale, int baseMode, bool falloff,
                                float thickness);
    // The relief's grid (n columns, m rows, at least 5 each) for a W x H
    // result; empty when its point numbers would not fit an int.
    static QSize VrmlGridSize(int width, int height, float resolution);
    // The curve files' dialogs (hdrmainwindow_curvefiles.cpp): the chosen
    // path, empty when cancelled.
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    // One analysed picture and its verdicts (luminance -2 very dark, -1
    // dark, 1 very bright, 2 bright; sharpness 1 slightly blurred, 2 blurred).
    struct SAnalysedPicture
    {
        int m_iPosition = 0;
        CExposure* m_pExposure = nullptr;
        QString m_strFileName;
        bool m_bActive = true;
        double m_dSharpness = 0.0;
        double m_dLuminance = 0.0;
        int m_iLuminance = 0;
        int m_iSharpness = 0;
    };
    static void JudgeAnalysedPictures(QVector<SAnalysedPicture>& entries);
    static QString AnalysisReport(const QVector<SAnalysedPicture>& entries);
    static int SharpnessStep(std::int64_t pixels);
    static double SignificanceThreshold(int activePictures);
    // The sharpness measures; -1 when the engine's scratch buffer cannot be
    // had (nothing was measured).
    static double GetDetailLumSharpenessFromExposure(const unsigned short* image, const unsigned short* detail,
                                                     int width, int height, int x0, int x1, int y0, int y1);
    static double GetAverageWeightSharpenessFromExposure(const unsigned short* image, const unsigned short* weight,
                                                         int width, int height);
    void AnalyseExposureSeries() override;
    void ResetAnalyseExposureSeries() override;
    void RemoveUnusedImagesFromExposureSeries() override;
    // The report of the last analysis.
    QString m_sLastAnalysisReport;
    // Forces the HDR step; with show the display and the exposure dock
    // follow.
    void UpdateHDRForced(bool show) override;
    // The HDR step of the series, when the series changed since its last one.
    void UpdateHDRIfChanged();
    void rawModule();
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data);
    void syntheticExposure(CExposure* picture) override;
    // The exposure dock's entry (hdrmainwindow_exposuredock.cpp).
    void activateExposure(CExposure* pExposure, bool bActive) override;
    void deleteExposure(CExposure* pExposure) override;
    void displayExposureColour(CExposure* pExposure) override;
    void displayExposureWeightmap(CExposure* pExposure) override;
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight) override;
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue) override;
    // After a change of the series' pictures: in real-time mode the series
    // is fused again at once and shown (the flags as updateExposureDisplay's);
    // otherwise the preview offers its refresh button.
    void fuseNowOrOfferRefresh(bool showSelected, bool updatePreview, bool dockFlag);
    // The series' picture in the preview, its histogram and the master's
    // metadata; the selection is cleared.
    void showResultImage();
    // One picture of the series (colour or weight map) in the preview, or
    // back to the result when it is shown so already.
    void displayExposure(CExposure* e, bool colour);

    // Geometry commands (hdrmainwindow_geometry.cpp). The pixel rectangle of
    // crop settings on a w x h picture; every out-pointer may be null.
    static void CreateCropLRTBvaluesFromData(SCropData* data, int w, int h, int* L, int* R, int* T, int* B, int* W,
                                             int* H);
    // The same on the series' full size, enlarged to the minimum crop size:
    // 0 unchanged, -9 enlarged, -2 no data or no series.
    int CalcCropRectCoordsFromCropData(SCropData* data, int* L, int* R, int* T, int* B);
    void CalcCropSizeInPixel(SCropData* data, int* W, int* H);
    void CropExposureSeriesFromCropData(SCropData* data);
    bool IsPostProcessingView() const;
    // Shows warnings (crop enlarged, no memory to print); a test stands in
    // for the message box.
    static std::function<void(const QString& title, const QString& text)> s_WarningReport;

    // Printing and the clipboard (hdrmainwindow_print.cpp). Runs the print
    // dialog on the printer and tells whether it was accepted; a test stands
    // in for the modal dialog (and points the printer at a PDF file).
    static std::function<bool(QPrinter& printer)> s_PrintDialog;
    // Paints a w x h RGB48 picture on one page of the printer, centred at
    // 90 % of the largest size that fits; false when nothing was printed.
    bool PrintPicture(QPrinter& printer, const unsigned short* rgb48, int width, int height);

    // Undo points and the timeline (hdrmainwindow_undo.cpp). SaveUndo makes
    // the next point (false, reported, when nothing was made); RestoreTimeline
    // makes point n the current work (false, reported, when it cannot).
    bool SaveUndo();
    // SaveUndo, then the timeline's limit; true once the point is saved.
    bool setUndo();
    void SetUndo();
    void getUndo();
    bool RestoreTimeline(int n);
    void setUndoLevel(int level);
    // A change of the user's work: "Projekt speichern" is enabled and the
    // title marked. False where nothing of the user's changed (a batch run,
    // a worker thread, a new style applied again).
    bool noteWorkChanged();
    // A recalculation of the picture (a full-size run of the chain, the
    // preview's refresh offer): the work is unsaved, the change counter
    // grows, and past 2 no timeline entry is the current state any more.
    void noteRecalculation();
    void AutoDeleteTimeline(bool ask);
    void clearUndo();
    // The theme icon of the undo action for a level.
    static QString UndoLevelIconName(int level);
    // This run's undo folder, with a trailing "/".
    QString UndoFolder() const;
    bool SafetyQuestionsOn() const;
    void reportUndoError(const QString& title, const QString& text);
    // Tests stand in for the undo messages and the clean-up question.
    static std::function<void(const QString& title, const QString& text)> s_UndoMessage;
    static std::function<bool(const QString& title, const QString& text)> s_UndoQuestion;

    // The history of past work (hdrmainwindow_history.cpp).
    void HistoryCreateEntry(bool isProject);
    QString GetHistoryPath();
    int GetHistoryIndex();
    void SetHistoryIndex(int index);
    void CreateHistoryLists(QStringList* projectList, QStringList* pictureList, bool wantProjectEntries,
                            bool wantPictureEntries, bool withProgress);
    void HistoryClearAll();
    void historyShow();
    void LoadFromHistoryEntry(const QString& entryPath);
    void LoadFromHistoryEntry(int index);
    CHistoryStore& History();
    // Tests run the browser in place of its modal loop.
    static std::function<void(HDRHistoryView& browser)> s_HistoryBrowserRun;

    // Members read by other parts of the program.
    QString m_sSystemText;
    QString m_sOpenCLDeviceName;
    std::unique_ptr<HDRStatistic> m_pHDRStatistic;
    std::uint32_t m_uiStartTime = 0;
    std::uint32_t m_uiCloseTime = 0;
    QString m_sUserFolder;
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    CExposure* m_pSelectedExposure = nullptr;
    bool m_bSelectedExposureColour = false;
    QString m_sProjectPath;
    QString m_sImportApplication;
    QString m_sPluginType;
    // The width the user gave the post-processing dock ("window.ini");
    // 0 while it has the docks' own width.
    int m_iPostProcessingDockWidth = 0;
    int m_iUndoLevel = -1;
    int m_iHighestUndoLevel = -1;
    int m_iChangeCounter = 0;
    // While a new style is applied: the preset it chooses again recalculates
    // the picture, but the work stays what the user made it.
    bool m_bRestyling = false;
    bool m_bIsActualProjectUndo = false;
    int m_iSaveMode = 8;
    bool m_bWelcomeWindowShown = false;
    bool m_bTexturesLoaded = false;
    bool m_bFirstCalculation = true;
    bool m_bExampleProject = false;
    // While a project or an undo point computes its result, the HDR step
    // keeps the weights the file restored instead of weighing by the
    // exposure dock's preset.
    bool m_bKeepRestoredWeights = false;
    double m_dInitFinishedTime = 0.0;
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x656565;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 0;
    QString m_sUpdateText;
    QString m_sWelcomeText;
    QString m_sHomepageURL;
    QString m_sCaptionText;
    QString m_sOpenBrowserPage;
    QString m_sLoadImageFilter;
    QString m_sSave16BitFilter;
    QString m_sSave32BitFilter;
    QString m_sProjectSaveFilter;
    QString m_sProjectOpenFilter;
    QStringList m_LumetraSeriesNames;
    // Asks whether to load the recovery project left by a crash; a test
    // stands in for the dialog. Unset: the question box.
    static std::function<bool()> s_RecoveryQuestion;
    // Asks whether to load the newest undo point of a run that was cut off;
    // a test or a driver stands in for the dialog. Unset: the question box.
    static std::function<bool()> s_EndedRunQuestion;
    // Whether the recovery question was asked at start and how it was
    // answered; -1 not asked, 0 declined, 1 accepted.
    int m_iRecoveryAnswer = -1;

    HDROptionsWindow* m_pOptionsWindow = nullptr;

    // Docks and windows, in the order of creation.
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRRawformatWindow* m_pRawformatWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRHistoryView* m_pHistoryView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    // The two pictures the compare dock shows, read from this window.
    std::unique_ptr<ICompareSources> m_pCompareSources;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;

    // Commands.
    QPushButton* kestrowLogoButton = nullptr;
    QComboBox* selectedLumetraComboBox = nullptr;
    QMenu* sendResultImageToMenu = nullptr;
    QAction* sendResultImageToNoAct[12] = {};
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadImageAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToLumetraAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* createExposureSeriesAct = nullptr;
    QAction* stackImagesAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutWindowAct = nullptr;
    QAction* rawformatWindowAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* styleSheetAct[7] = {};
    QAction* styleSheetFreeAct = nullptr;
    QAction* fontSizeAct[3] = {};
    QAction* frameColorAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* resetMenu = nullptr;
    QMenu* infoMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;

    QShortcut* zoomInShortcut = nullptr;
    QShortcut* zoomOutShortcut = nullptr;
    QShortcut* zoomFitToScreenShortcut = nullptr;
    QShortcut* zoomActualSizeShortcut = nullptr;
    QShortcut* realtimeModeShortcut = nullptr;
    QShortcut* magnifierLockShortcut = nullptr;
    // Exists only while createShortcuts runs.
    CShortcutHelper* shortcutHelper = nullptr;

    // Remembered dialog folder and image filter (hdrmainwindow_folders.cpp).
    // The key's folder in "lastsaveformat.ini"; empty when there is none.
    QString pathfromFolderSettings(const QString& key) const;
    // Stores path under key, cut to its folder when asked.
    void pathToFolderSettings(const QString& path, const QString& key, bool cutToFolder) const;
    QString fileFilterFromSettings() const;
    void fileFilterToSettings(const QString& filter) const;
    // The folder part of a path: before its last "/", "/" for a file in the
    // root, the path itself without any "/".
    static QString FolderOfPath(const QString& path);

    // Downloads, version check, links, help (hdrmainwindow_links.cpp).
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    QString m_sNewsText;
    // Whether (major, minor, build) is newer than this program's 6.63.3376.
    static bool IsNewerVersion(int major, int minor, int build);
    // Milliseconds since the window's construction ended, on s_Clock when
    // set (tests), else on the engine's clock.
    double MillisecondsSinceInit() const;
    static std::function<double()> s_Clock;
    // The update notice; a test stands in.
    static std::function<void(const QString& title, const QString& text)> s_InformationBox;
    // The news of the version file, in a box that loads nothing it names.
    void newsBox();
    void ShowUpdateDialog(bool fromMenu);
    void LoadAllLinkIniInformation();
    static QString WelcomeTextWithBackground(int background);
    void setDefaultWelcomeTextWithBackground();
    QString HelpFilePath() const;

    // Keyboard shortcuts (hdrmainwindow_shortcuts.cpp).
    void createShortcuts();
    void setShortcut(QAction* action, const QString& name);
    static QString ShortcutFilePath();

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void CreatePixmapThreadSafeSlot();
    void receiveMessage(QString message);
    // A later start's message that the program does not take (a folder, a
    // missing file, no picture): says why.
    void reportRefusedMessage(QString message);
    void SelectedLumetraComboBoxChanged(int);
    void sendResultImageToAction();
    // Entry k (1 to 12) of the send-to submenu stands for external slot k-1.
    void sendResultImageToNoAction(int k);
    void sendResultImageToNo(int k);
    void sendResultImageTo();
    void sendResultImageToLumetra();
    void SendToImportApplication();
    void dockVisibilityChanged(bool visible);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void showInfoClicked();
    void showInfoClickedExternal(bool checked);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    // The views of the series and the result (hdrmainwindow_views.cpp).
    void sequencePlayer();
    void panoramaView();
    void showFullscreenClicked();
    void properties();
    void shortcut();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    // Declared for the usage-count text; nothing connects to it.
    void getDownloadedText();
    void getDownloadedWelcomeText();
    void updateCheckOnMenu();
    void kestrowLogo();
    void homepage();
    void help();
    void about();
    void exit();
    void resetWindowState();
    void frameColorClicked(bool checked);
    void styleSheetActClicked();
    void showWelcomeWindow();
    void updateCurrentPostProcessing();
    // The presets dock's requests: a tile was clicked, or (with the preview
    // flag) its restart computes a tile's picture or applies its preset.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void loadImage(QString path = QString(), bool newProject = true);
    void loadImageFromAction(QString path = QString(), bool newProject = true);
    void loadExposureLatitude(QStringList paths = QStringList(), bool newProject = true);
    void loadExposureLatitudeFromAction(QStringList paths = QStringList(), bool newProject = true);
    // The batch window as image-data browser, as batch processing and as
    // 32-bit HDR batch processing (hdrmainwindow_batch.cpp).
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();
    void postProcessing();
    // Back to the exposure view: no current chain, the series' picture shown.
    void editExposureLatitude();
    // The series' picture shown as in the exposure view, the view itself and
    // the current chain kept; the flag is not used.
    void editWeightMaps(bool);
    void refreshClicked();
    void realTimeModeToggled(bool on);
    void previewModeToggled(bool on);
    void updateHistogram();
    void showHistogram();
    void presetCombineClicked();
    void alignScrollClicked() {}
    void alignRotateClicked() {}
    void alignZoomClicked() {}
    void alignDetailClicked() {}
    void alignMikroClicked() {}
    void showLimitsClicked();
    // The series fused again and shown where its picture is on screen.
    void showHeatmapClicked();
    void geometryClicked();
    // The post-processing dock's "lokale Anpassungen": opens the selective
    // painter on the full-size result with its layers switched off, and
    // recomputes with them afterwards.
    void openSelectivePainter();

public:
    // The chain's painting step: the painter's layers applied in place.
    void ApplySelectivePainter(unsigned short* buffer, QSize size);

public slots:
    void OnImageCrop();
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    void printResultImage();
    void clipboardResultImage();
    bool newProjectFromAction();
    bool openProjectFromAction(QString path = QString());
    void exampleProject();
    bool saveProject();
    bool saveProjectAs();
    // The fusion settings dock changed its choice (hdrmainwindow_fusion.cpp).
    void operatorUpdated();
    void operatorUpdatedForced();
    // The fusion dock's de-ghosting: recalculate with the current weights;
    // clear the painted weights; clear them and compute automatic ones with
    // the RAW loading options' sharpness. Nothing without a loaded series.
    void DeGhostHDROnly();
    void DeGhostErase(bool recompute);
    void DeGhostFull(bool recompute);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ISeriesAsker& seriesAsker();
    IRawAdjust& rawAdjust();
    QAction* makeAction(const QString& text, const QString& icon, bool enabled, bool checkable = false);
    void createDocksAndWindows();
    void recordStartTime();
    void handleRecoveryProject(const QString& startMessage);
    // Offers the newest undo point of a run that was cut off; false when the
    // ended runs' folders must stay for the next start (no answer, or the
    // point did not open or could not be copied among this run's points).
    bool offerEndedRunPoint();
    // Another run's point folder becomes this run's next point, with its
    // timeline entry.
    bool adoptUndoPoint(const QString& pointFolder);
    QString styleTemplate(const QString& normalBg, const QString& normalBorder, const QString& disabledBg,
                          const QString& disabledBorder, const QString& hoverBg, const QString& hoverBorder,
                          const QString& hoverCheckedBg, const QString& hoverCheckedBorder, const QString& checkedBg,
                          const QString& checkedBorder, const QString& pressedBg, const QString& pressedBorder) const;
    QString signalButtonStyle(const QString& from, const QString& to) const;
    StyleSheetCodes::Style currentStyle() const;
    void connectPipeline();
    // Registers the window as the host of the series' HDR steps.
    void connectSeriesHDRHost();
    void connectGeometryAndPrint();
    enum class EGeometryCommand { RotateRight, RotateLeft, Flip, Mirror };
    void runSeriesGeometry(EGeometryCommand command);
    void cropSelectivePainter(int L, int T, int R, int B, int seriesWidth, int seriesHeight);
    void showWarning(const QString& text);
    void informationBox(const QString& title, const QString& text);
    void applyStyleEverywhere();
    void startWelcomeDownload();
    void startVersionDownloads();
    void connectSendTo();
    void showHandOverBox(const QString& title, const QString& text);
    void showSendToBox(const QString& title, const QString& text);
    bool interpretHandOverFile(const QString& lifPath, bool atStart);
    bool loadImagesFromMessage(const QStringList& paths);
    bool openProjectFromMessage(const QString& path);
    bool refuseExampleProjectExport();
    void releasePipeline();
    void fusionSettingsChanged(bool force);
    void reportLoadError(const QString& text);
    // The animations' two sources (result and HDR picture), both of the
    // given size; false when there is no pair of equal size.
    bool animationSources(int* width, int* height, const unsigned short** result = nullptr,
                          const unsigned short** hdr = nullptr);
    QString animationStartFolder() const;
    // The sources, the frame size and the buffers of an animation (output:
    // the frame size, or the movie's canvas); false, reported, without them.
    bool prepareAnimation(bool video, int requestedWidth, int* width, int* height, QSize* size,
                          std::vector<unsigned short>& frame, std::vector<unsigned short>& output);
    // "Dateifehler: <path> konnte nicht erstellt werden".
    void reportNotCreated(const QString& path);
    // One animation frame: the wipe of frame i, the 3D effects (focal, light,
    // rotation flags and stereo type) and the scaling into out (w x h at the
    // given row stride, from the middle 94 % when margin is set); false,
    // reported, when a step failed.
    bool renderAnimationFrame(int i, const unsigned short* result, const unsigned short* hdr, unsigned short* frame,
                              int W, int H, const int effects[4], unsigned short* out, int w, int h, int stride,
                              bool margin);
    // A path that names no file: a folder, or nothing.
    void reportMissingFile(const QString& path);
    using LoadProblems = QVector<QPair<CImageFileAccess::ELoadProblem, QString>>;
    // A line per reason why files gave no picture, naming the files.
    static QStringList LoadProblemLines(const LoadProblems& refused);
    // One message for files that gave no picture; while a load of several
    // files collects them (m_pCollectedLoadProblems), they wait for its one
    // message.
    void reportLoadProblems(const LoadProblems& refused);
    LoadProblems* m_pCollectedLoadProblems = nullptr;
    // The single message of a load of several files that opened one of them:
    // which was kept, which were not and why, and where several frames are
    // combined.
    void reportSeveralFiles(const QString& kept, const QStringList& notOpened, const LoadProblems& refused);
    bool askSaveRecalculation(bool sendTo);
    // The save dialog of the result: the chosen file type decides format
    // and bit depth (see the source); empty when the user gave up.
    QString askResultImagePath(const QString& start, QString* selectedFilter);
    // The steps of a save dialog that names an image file: `ask` shows the
    // dialog at the proposed path with the selected type and gives the path
    // typed there (empty when cancelled); the chosen type's extension is
    // added where the name has none. allTypesListed: every type of the
    // table stands in the dialog's list.
    using ImagePathDialog = std::function<QString(const QString& proposed, QString* selectedFilter)>;
    QString askTypedImagePath(const QString& title, const QString& start, bool allTypesListed,
                              QString* selectedFilter, const ImagePathDialog& ask);
    // folder + "/" + name, with a number after the name where that path with
    // any save type's extension would be one of `sources`.
    static QString ProposedSavePath(const QString& folder, const QString& name, const QStringList& sources);
    bool applyChainAtWorkingSize(CPostProcessing* chain);
    void showChainResult();
    // The series' picture in the preview as the exposure view shows it: HDR
    // display gamma, no clipping display, no selected picture.
    void showSeriesForEditing();
    // The series' step with its remembered state cleared first, so that it
    // runs unforced too, under a progress window; whether it ran.
    bool fuseSeriesAgain(bool force);
    // Draws a histogram of the picture, or without picture of the chain's
    // result when `result` is set, with the histogram dock's switches: into
    // the dock or into the central preview; a 32 x 28 copy becomes the
    // histogram action's icon.
    void updateHistogramDisplay(IExposure* picture, bool result, int width, int height, bool showInDock);
    // updateHistogramDisplay at the size of the dock's histogram label.
    void updateDockHistogram(IExposure* picture, bool result);
    // The editing docks (hdrmainwindow_postprocessing.cpp).
    void connectPostProcessing();
    // Before the docks: the presets dock names its tiles in the program's
    // language, which the chain asks its host for.
    void installPostProcessingHost();
    void connectSelectivePainter();
    void releaseSelectivePainter();
    void connectViews();
    // Runs a view's window with no preset tile computed meanwhile.
    void runWithoutPresetPreviews(const std::function<void()>& run);
    // The tool windows the post-processing dock opens (hdrmainwindow_toolwindows.cpp).
    void connectToolWindows();
    void releaseToolWindows();
    // The colour replacement dialog's services (hdrmainwindow_colormodule.cpp).
    void connectColorModule();
    void releaseColorModule();
    void connectCropWindow();
    void releaseCropWindow();
    // The position picker's curve buttons ask through this window's dialogs.
    void connectCurveFileDialogs();
    void releaseCurveFileDialogs();
    QString curveFileStartFolder() const;
    void rememberCurveFileFolder(const QString& path) const;
    void releasePostProcessing();
    void handPresetsPreviewSource();
    bool computePresetTilePreview(CPostProcessing* chain, HDRPresetGroupBox* tile, bool reduced);
    // After the post-processing dock changed the current chain: the
    // highlighted tile of that chain gets its preview again (real-time mode)
    // and is marked changed when the chain itself was edited.
    void updateSelectedPresetTile(CPostProcessing* chain, bool realTime);
    bool restartPresetPreviews();
    // Every saved result teaches the optimiser the user's trends.
    void learnOptimizerTrends();
    friend class CMainWindowProjectHost;
    void connectProject();
    void releaseProject();
    void releaseProjectSeries();
    void runProjectResetStep(int step);
    void takeOverDataBufferSettings();
    CProjectManager* m_pProject = nullptr;
    CMainWindowProjectHost* m_pProjectHost = nullptr;
    void connectUndo();
    void connectHistory();
    std::unique_ptr<CHistoryStore> m_pHistoryStore;
    void releaseUndo();
    bool writeUndoPreview(const QString& folder, QByteArray& thumbnail);
    CUndoStore* m_pUndoStore = nullptr;
    ITimelineHost* m_pTimelineHost = nullptr;

    // The chain whose result the shared buffer holds; null: re-initialise.
    CPostProcessing* m_pLastProcessedChain = nullptr;
    // Set when the last full-size chain run was stopped by the user.
    bool m_bChainRunCancelled = false;

    HDRPixmapCreator* m_pPixmapCreator = nullptr;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapWaitCondition;
    bool m_bPixmapCreated = false;

    QRect m_NormalGeometry{0, 0, 0, 0};
    bool m_bWasMaximized = false;
    bool m_bVisibleExposureDock = false;
    bool m_bVisibleHDROperatorDock = false;
    bool m_bVisiblePresetsDock = false;
    bool m_bVisiblePostProcessingDock = false;
    bool m_bVisibleHistogramDock = false;
    bool m_bVisibleExifDock = false;
    bool m_bVisibleInfoDock = false;
    bool m_bVisibleToolBar = false;
    bool m_bVisibleCompareDock = false;
    bool m_bVisibleTimelineDock = false;
};

extern HDRMainWindow* g_pHDRMainWindow;
