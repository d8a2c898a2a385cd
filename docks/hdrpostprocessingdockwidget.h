// The post-processing dock: the operator catalogue in two lists, the chain of
// chosen operators with their parameter pages, and the panels around them.
// It edits one chain at a time (not owned) and asks the main window to
// recompute through updateCurrentPostProcessing(). The chain reads the dock's
// panel values as a copy (DockState), never the widgets themselves.
#pragma once

#include <array>
#include <functional>

#include <QVarLengthArray>
#include <vector>

#include "hdrdockwidget.h"
#include "project.h"
#include "postprocessing/COperatorCatalogue.h"
#include "postprocessing/PPHost.h"
#include "PPGeometryMasks.h"
#include "PPParameterControls.h"

class CPostProcessing;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class _QListWidget;
class HDRPostProcessingDockWidget;
class PPOptimiserPanel;
class PPFilmTypePanel;
class PPSCAPanel;
class PPGrainPanel;
class PPColorTonesPanel;
class PPPOIPanel;
class PPExpertInfoPanel;
class PPStencilPanel;
class PPStructurePanel;
class PPWebAnimPanel;
class PPGreyConversionPanel;
class PPRadarPanel;
class PPMultipleTonemappingPanel;
class CFilmTypeTable;

// The one dock of the program's lifetime; null while none exists.
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    // The operator-definition files of the add-ons accepted at start, in
    // slot order (names in "Addons/xml/" of the per-user data folder); the
    // main window sets it before it builds the dock.
    static std::function<QStringList()> s_AddonXmlNames;

    // Filter buttons of the effect list; the category ones by their colour
    // index in the catalogue's colour table.
    enum EFilterButton
    {
        eFilterEnhance = 1,
        eFilterGeometry = 2,
        eFilterExposure = 3,
        eFilterColor = 4,
        eFilterSmooth = 5,
        eFilterArtwork = 6,
        eFilterMask = 7,
        eFilterPanorama = 8,
    };

    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();
    // The magnifier ("Lupe"): positions are fractions of the picture, a
    // negative one keeps the current position.
    void InitializeRadarLabel();
    PPRadarPanel* RadarPanel() const { return m_pRadarPanel; }
    void UpdateRadarLabel(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    void UpdateRadarTooltip(const QString& keyText);

    // The panel values the chain reads at a run's start, as a copy.
    SPostProcessingDockState DockState() const;
    QString FindCatalogueKernel(const QString& kernel) const { return m_Catalogue.FindKernel(kernel); }
    const COperatorCatalogue& Catalogue() const { return m_Catalogue; }

    // Frame
    void UpdatePostProcessing(bool bChanged, bool bRefresh);
    int FindOperatorListItemIdx(unsigned int id) const;
    QListWidgetItem* FindOperatorListItem(unsigned int id) const;
    int FindOperatorListItemIdxByRow(unsigned int row) const;
    // Whether the chain list's row stands for an operator of the catalogue;
    // a chain may hold one the catalogue lacks (read where no dock checked it).
    bool IsCatalogueRow(int row) const;
    bool IsKernelInWidgetList(const QString& kernel) const { return m_Catalogue.IsKernelInWidgetList(kernel); }
    void ResetAllFilterButtons();
    void SetupDockWidgetByMode();
    void Resize();

    // Export area: the send-back buttons of a host's hand-over and, in
    // filter mode, the cancel button; none without a hand-over.
    void SetExportAreaByImportApplication(const QString& sourceApplication, const QString& pluginType);
    // Gives the export buttons the main window's signal colours again.
    void SetDynamicStyleSheets();

    // Catalogue lists
    void AddEffectsToListWidgets();
    void updateListHeader();
    // The operator's description: "tooltip " + kernel, translated.
    static QString OperatorDescription(const QString& kernel);
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    bool IsFilterButtonChecked(int button) const;

    // Chain editing
    void SetCurrentPostProcessing(CPostProcessing* chain);
    CPostProcessing* CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    QListWidgetItem* addOperator(QListWidgetItem* catalogueItem, bool select);
    void clearOperatorList();
    void updateAllLayerIcons();
    void setOperatorLayerIcon(QListWidgetItem* item, int layerIconIndex);

    // Adaptive luminance ("intelligenter Farbraum (SCA)").
    void InitializeSCAArea();
    PPSCAPanel* SCAPanel() const { return m_pSCAPanel; }

    // "Kratzer/Sensorverunreinigungen": opens the stencil painter.
    void InitializeStencilPainter();
    // Builds the combined collapsible area with an open button and an
    // information button for RAW, local adjustments and corrections. The
    // constructor does not build it: the dock shows the separate groups.
    void InitializeCombinedRAWSelectiveStencilArea();
    PPStencilPanel* StencilPanel() const { return m_pStencilPanel; }
    // The hidden "Web-Animationen" group.
    void InitializeWebAnimArea();
    PPWebAnimPanel* WebAnimPanel() const { return m_pWebAnimPanel; }
    // The buttons that open tool windows follow whether the main window has
    // registered them (PPToolWindows), the browser buttons whether it has
    // registered a variant browser (PPVariantBrowsing).
    void UpdateToolButtons();
    const PPGeometryMasks& GeometryMasks() const { return m_GeometryMasks; }

    // Film type ("Filmtyp"): the list of the shipped film types.
    void InitializeFilmtypes();
    PPFilmTypePanel* FilmTypePanel() const { return m_pFilmTypePanel; }
    const CFilmTypeTable& FilmTypes() const;

    // "Struktur-Assistent" (no mode shows it): the scene kind whose regions
    // the preset chains weigh; the batch window and projects set its type.
    void InitializeStructureDetection();
    PPStructurePanel* StructurePanel() const { return m_pStructurePanel; }
    void setStructureType(int type);
    int getStructureType() const;
    void setStructureSliderValues(float smoothing, float value1, float value2, float value3, float value4);

    // "Grauwandlung" (no mode shows it): the colour filter of black-and-white
    // work, kept in every chain and the project.
    void InitializeGreyConversion();
    PPGreyConversionPanel* GreyConversionPanel() const { return m_pGreyConversionPanel; }
    // "Lichtwirkung": extra tone-mapping runs and edge protection; built
    // hidden, no mode shows it.
    void InitializeMultipleTonemapping();
    PPMultipleTonemappingPanel* MultipleTonemappingPanel() const { return m_pMultipleTonemappingPanel; }

    // Grain ("Filmkorn"): analogue and fractal grain of the finished picture.
    void InitializeGrainEngine();
    PPGrainPanel* GrainPanel() const { return m_pGrainPanel; }

    // "Farbtonungen": two-colour toning, built hidden.
    void InitializeColorTones();
    PPColorTonesPanel* ColorTonesPanel() const { return m_pColorTonesPanel; }
    // The toning colour and its complement (every output may be null), and
    // a colour's saturated form, for the chain's colour tonings.
    void GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const;
    static void SaturateColorTones(float r, float g, float b, float power, float* outR, float* outG, float* outB);

    // A panel change that alters every preset's result: the preset tiles'
    // previews stop, the picture is recomputed, the previews start again.
    void RecomputeWithPresetPreviews();

    // "Point of Interest": the point operators with a geometry centre on.
    void InitializePointOfInterestArea();
    PPPOIPanel* POIPanel() const { return m_pPOIPanel; }

    // "Informations-Assistent": the finishing functions still on in expert mode.
    void InitializeExpertInfoArea();
    void RecalcExpertInfoArea();
    PPExpertInfoPanel* ExpertInfoPanel() const { return m_pExpertInfoPanel; }

    // Automatic optimiser ("Optimierungs-Assistent"); its panel keeps the state.
    void InitializeOptimizerArea();
    PPOptimiserPanel* OptimiserPanel() const { return m_pOptimiserPanel; }
    void SetOptimizeDenoiseSliderValueF(float x);
    void SetOptimizeGammaSliderValueF(float x);
    void SetOptimizeContrastSliderValueF(float x);
    void SetOptimizeColorSliderValueF(float x);
    void SetOptimizeSharpenSliderValueF(float x);
    bool IsOptimizerPass1Active() const;
    bool IsOptimizerPass2Active() const;
    void SetupOptimizeSlidersByButtons();
    void SetAllActiveInactiveButtonState();
    void OptimizeReset();
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    void OptimizerDataToSettings();
    void OptimizerAllTrendsFromSettings();
    float GetSingleTrendFromSettings(const QString& group) const;

public slots:
    void modeButtonClicked();
    void finishModeButtonClicked();
    void PPIntensityChanged();
    void radiusDisplayClicked();
    void panoramaModeClicked();
    void removeFilterButtonMargins();
    // The magnifier's lock shortcut.
    void OnRadarLock();

    void updateFilterList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void updateFilterTMList();
    void filterTMImportanceButtonClicked();
    void listItemEntered(QListWidgetItem* item);

    void selectOperator(int row);
    void operatorOrderChanged();
    void operatorItemChanged(QListWidgetItem* item);
    void choosenFilterButtonClicked();
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();

    QListWidgetItem* addNewOperator(QListWidgetItem* catalogueItem);
    QListWidgetItem* copyOperator(QListWidgetItem* chainItem);
    void resetOperator(QListWidgetItem* chainItem);
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    // The five geometry buttons of every page; told apart by the sender.
    void geometryButtonPressed();
    // The texture button beside a texture slider: the texture selector.
    void textureButtonPressed();
    // The browser button beside an operator's blend modes: the operator once
    // with every blend mode in the variant browser, the pick applied.
    void layermodeTypBrowserButtonClicked();
    // The current result becomes the series' source picture; the chain's
    // operators, the optimiser, the painters and the film type start anew.
    void copyToOriginalClicked();

    // Plays the pressed button's slider through its range in real time.
    void sliderButtonPressed();

    void exportCatalogButtonClicked();
    void exportEditorButtonClicked();
    void exportEditorLiteButtonClicked();
    void exportCancelButtonClicked();

    // The combined area of RAW, local adjustments and corrections: its RAW
    // row opens the RAW adjust window, each information button explains its
    // row in a box.
    void rawOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();

signals:
    void updateCurrentPostProcessing();
    // The open button of "lokale Anpassungen": the main window opens the painter.
    void selectivePainterOpenButtonClicked();

public:
    // Editing mode
    QPushButton* m_pFinalizeButton = nullptr;
    QPushButton* m_pExpertButton = nullptr;

    // Export area
    QPushButton* m_pExportCatalogButton = nullptr;
    QPushButton* m_pExportEditorButton = nullptr;
    QPushButton* m_pExportEditorLiteButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

    // Catalogue lists and their filters
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    HDRCollapsible* m_pPostProcessCollapsible = nullptr;
    // The combined area, only once its builder ran; its open and
    // information buttons in the rows' order (RAW, local adjustments,
    // corrections).
    HDRCollapsible* m_pCombinedRAWSelectiveStencilCollapsible = nullptr;
    std::array<QPushButton*, 3> m_apCombinedOpenButtons = {};
    std::array<QPushButton*, 3> m_apCombinedInfoButtons = {};
    HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
    HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
    QLineEdit* m_pFilterSearchLineEdit = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_pFilterAllActiveButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorizeButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterAllInActiveButton = nullptr;
    QPushButton* m_apFilterImportanceButtons[4] = {};   // effect list: all, class 1, 2, 3
    QPushButton* m_apFilterTMImportanceButtons[3] = {}; // tone-mapping list: all, class 1, 2

    // The filter stack
    QGroupBox* m_pFilterStackGroup = nullptr;

    // "lokale Anpassungen": the selective painter's group
    QGroupBox* m_pSelectivePainterGroupBox = nullptr;
    QPushButton* m_pSelectivePainterOptimizerButton = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
    // The engine's selective calculation mode follows the active button.
    void SetSelectiveCalcModefromButton();
    // Optimiser button off, active button on (the mode is not touched).
    void ResetSelectivePainterArea();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    _QListWidget* m_pFilterStackList = nullptr;
    int m_iMaxFilterStackRows = 200;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pStackAllActiveButton = nullptr;
    QPushButton* m_pStackUpToThisButton = nullptr;
    QPushButton* m_pStackOnlyThisButton = nullptr;
    QPushButton* m_pStackAllInactiveButton = nullptr;
    QStackedWidget* m_pParameterPages = nullptr;
    QPushButton* m_pCopyToOriginalButton = nullptr;
    std::vector<QPushButton*> m_vlLayerModeBrowserButtons;

    // The catalogue: entry i has list item i and parameter set i.
    std::vector<QListWidgetItem*> m_vlOperatorItems;
    std::vector<SParameterSet> m_vlParameterSets;
    QVarLengthArray<bool, 256> m_vlActiveStates;

private:
    // The filter button of a category colour index 1 to 7, or the panorama
    // button for 8; null otherwise.
    QPushButton* FilterButton(int button) const;
    void InitializeEditingMode();
    void InitializeExportArea();
    std::array<QPushButton*, 4> ExportButtons() const;
    void InitializeTonemappingPostprocessList();
    void InitializeFilterStack();
    void InitializeSelectivePainter();
    void InitializeCopyToOriginalButton(QVBoxLayout* layout);
    void AddEffectsToStackedWidget();
    void ConnectToolButtons(const SParameterSet& set);
    // The parameter set of the chain list's current row; none without a row.
    const SParameterSet* CurrentParameterSet() const;
    void EnableGeometryPaste();
    void RebuildActiveStates();
    bool InExpertMode() const;
    void ShowPagesByRows();
    // The control's value into its group of the current row's operator.
    void TakeControlValue(QObject* control);
    void TakePendingOpacity();

    COperatorCatalogue m_Catalogue;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    QString m_strInfoText;
    // An opacity edit that arrived while a calculation ran; taken once the
    // calculation has ended, so the value the spin box shows is the one used.
    QObject* m_pPendingOpacity = nullptr;
    QTimer* m_pPendingOpacityTimer = nullptr;
    PPOptimiserPanel* m_pOptimiserPanel = nullptr;
    PPFilmTypePanel* m_pFilmTypePanel = nullptr;
    PPSCAPanel* m_pSCAPanel = nullptr;
    PPGrainPanel* m_pGrainPanel = nullptr;
    PPColorTonesPanel* m_pColorTonesPanel = nullptr;
    PPStencilPanel* m_pStencilPanel = nullptr;
    PPStructurePanel* m_pStructurePanel = nullptr;
    PPWebAnimPanel* m_pWebAnimPanel = nullptr;
    PPGreyConversionPanel* m_pGreyConversionPanel = nullptr;
    PPGeometryMasks m_GeometryMasks;
    PPPOIPanel* m_pPOIPanel = nullptr;
    PPExpertInfoPanel* m_pExpertInfoPanel = nullptr;
    PPRadarPanel* m_pRadarPanel = nullptr;
    PPMultipleTonemappingPanel* m_pMultipleTonemappingPanel = nullptr;

public:
    // Frames the last slider playback computed.
    int m_iLastPlaybackFrames = 0;
};
