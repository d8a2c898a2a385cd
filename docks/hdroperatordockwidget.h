// The HDR fusion settings dock. It reads the HDR operators of the operator
// file, offers them through the HDR presets and hands the kernel name and the
// parameter block of the selected operator to whoever fuses a series (the
// main window and the batch window). Of its groups only "HDR Presets" is
// shown; the others are built hidden and keep their values for projects and
// HDR profiles. It takes part in projects with the keys "OperatorDock/...".
#pragma once

#include "hdrdockwidget.h"
#include "project.h"

#include "MP_defs.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class HDRMessageBox;
class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;

namespace GUI {
class CComboBox;
}

// The six de-ghosting settings that the dock and the RAW loading options
// window both hold and keep in step; sliders as relative positions 0..1.
struct SDeGhostValues
{
    bool m_bGroup = false;
    bool m_bLocal = true;
    int m_iMethod = 2;
    float m_fBlend = 0.5f;
    float m_fSharpness = 0.5f;
    bool m_bPanorama = false;
};

// The six controls that show those settings, in either window.
struct SDeGhostControls
{
    QGroupBox* group;
    QCheckBox* local;
    GUI::CComboBox* method;
    HDRSlider* blend;
    HDRSlider* sharpness;
    QCheckBox* panorama;

    SDeGhostValues Read() const;
    // Shows the values; a method outside the list keeps the current item.
    void Write(const SDeGhostValues& v) const;
    // The method list is usable only with the group and local MTB on.
    void EnableMethod() const;
};

// The RAW loading options window as the dock sees it (it lies above this
// layer): the source of its de-ghosting values.
class IRawDevelopmentDeGhost
{
public:
    virtual ~IRawDevelopmentDeGhost() = default;
    virtual SDeGhostValues DeGhostValues() const = 0;
};

// What the dock's buttons ask of the main window, which lies above this
// layer and registers itself; without it they do nothing. GUI thread only.
class IFusionDockHost
{
public:
    virtual ~IFusionDockHost() = default;
    // The current HDR picture (RGB48), preview or full size as the preview
    // mode says; null and 0 x 0 without one.
    virtual unsigned short* GetActualHDRBuffer(int* width, int* height) = 0;
    // The options' preview mode.
    virtual bool IsPreviewMode() const = 0;
    // The central preview: whether there is one, its preview-mode button
    // (toggled as a click would, which switches the mode through the main
    // window), and its remembered zoom and scroll position.
    virtual bool HasImagePreview() const = 0;
    virtual bool IsPreviewModeButtonVisible() const = 0;
    virtual void TogglePreviewModeButton() = 0;
    virtual void RememberImagePosition() = 0;
    virtual void RecoverImagePosition() = 0;
    // Usage: one more in a local counter (skipped without statistics), and
    // an event name.
    virtual void HandleValue(const QString& counter, int amount) = 0;
    virtual void OnlineStatisticCallCounter(const QString& event) = 0;
    // De-ghosting of the loaded series; nothing without one. Full clears the
    // painted weights and computes automatic ones, Erase only clears them,
    // HDROnly keeps them; each ends with the forced recalculation (Full and
    // Erase only with recompute).
    virtual void DeGhostFull(bool recompute) = 0;
    virtual void DeGhostErase(bool recompute) = 0;
    virtual void DeGhostHDROnly() = 0;
    // Saving the current picture's depth map (asks for the file); false
    // while the program cannot do so.
    virtual bool CanSaveDepthMap() const = 0;
    virtual void SaveDepthMap() = 0;
};

class HDROperatorDockWidget;
// The dock, once constructed; the batch window reads the fusion settings
// through it.
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    // One row of slider slots per operator: slot k stands for the operator's
    // k-th parameter element and matches parameter block k of the kernel.
    static constexpr int kParameterSlots = MP_MAX_PARAMETER;
    using SliderRow = std::array<HDRSlider*, kParameterSlots>;

    // parent is the main window: its slots operatorUpdated() and
    // operatorUpdatedForced() receive the dock's signals of the same names.
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // The operator file the constructor reads; tests build docks from other
    // files through it.
    static void SetOperatorFilePath(const QString& path);
    static QString OperatorFilePath();

    void GetInfoText(QString& text) override;

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // HDR profiles: the project section behind a version header, in a
    // settings file of their own. SaveProfile replaces the file only when it
    // was written completely; false (and the reason in *error) otherwise.
    bool SaveProfile(QString path, QString* error = nullptr) const;
    // The current operator row after the load; -1 when the file cannot be
    // read as a settings file, with the reason in *error and the dock
    // unchanged.
    int LoadProfile(QString path, QString* error = nullptr);
    // 1 compatible; -1 family missing or not 1; -2 format version missing or
    // not 300; -3 written by a newer program version.
    static int IsProfileCompatible(QString path);

    // What the fusion gets.
    QString GetKernelName() const;
    // Fills a block of MP_MAX_PARAMETER x MP_MAX_PARAMETERSETS floats: the
    // relative value of slot k at element 0 of parameter block k, 0 elsewhere.
    void GetParameterValues(float* block) const;

    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    void SetOperatorByIndex(int row);
    void ResetPreset();
    bool IsChangedToPreset() const;
    void ResetValues(unsigned row);
    void ResetAllValues();

    void updateSmoothingComboBox();
    void ResetSigmoidValue();
    void UpdateHDRSigmoidLabel();
    // The series' dynamic range as ratio and EV; unchanged without a series.
    void UpdateHDRContrastLabel();
    // Sets the contrast curve from the current HDR picture's mean luminance
    // L to (1 - L)^exponent, again until L settles (2 to 10 rounds).
    void optimizeSigmoidByValue(float exponent);
    // The main window that answers the buttons (not owned; null: none).
    void SetHost(IFusionDockHost* host);
    // Runs a question box and says whether "Ja" closed it; tests answer
    // instead.
    static std::function<bool(HDRMessageBox& box)> s_RunQuestion;
    void SetHdrFusionButtonState();
    void SetDeGhostComboBoxTypeDisabledState();
    // The de-ghosting exchange with the RAW loading options window: the
    // window the values come from (not owned; null: none), the dock's six
    // values, and taking the window's values without a signal and without
    // a recalculation.
    void SetRawDevelopment(IRawDevelopmentDeGhost* window) { m_pRawDevelopment = window; }
    SDeGhostValues DeGhostValues() const;
    // The dock's six de-ghosting controls.
    SDeGhostControls DeGhostControls() const;
    void SetDeGhostValuesFromRAWDevelopment();
    void SetDeGhostPanoramaByState(bool state);
    // The main window calls it with the heat-map mode; the depth-map group
    // stays as it is.
    void SetDepthmapGroupboxVisible(bool) {}
    // The project reset's step for the depth map: both sliders to their
    // centres, inversion off; silent.
    void ResetDepthmap();
    void SetOperatorStackedWidgetStylesheet();

    // Members, in the order the rest of the program knows them.
    QGroupBox* m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    // Indexed by list row; null where the operator has no slider.
    std::vector<SliderRow> m_pParameterSliders;
    QPushButton* m_pExportCatalogButton = nullptr;
    QPushButton* m_pExportEditorButton = nullptr;
    QPushButton* m_pExportEditorLiteButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QGroupBox* m_pHDRFusionGroupBox = nullptr;
    GUI::CComboBox* m_pHDRFusionComboBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pHDRFusionMetricComboBox = nullptr;
    QGroupBox* m_pFusionSumsGroupBox = nullptr;
    QPushButton* m_pFusionSumButton = nullptr;
    QPushButton* m_pFusionSum2Button = nullptr;
    QPushButton* m_pFusionSum3Button = nullptr;
    QPushButton* m_pFusionSharpButton = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pHDRContrastLabel = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
    unsigned int m_uiOperatorCount = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
    // The user changed a de-ghosting control, or a project or profile set
    // them: the RAW loading options window takes the values.
    void deGhostValuesChanged();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked() {}
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void operatorSelected(int index);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void exportCatalogButtonClicked();
    void exportEditorButtonClicked();
    void exportEditorLiteButtonClicked();
    void exportCancelButtonClicked();

public:
    // Shows the send-back button of the host that handed the pictures over,
    // and the cancel button in filter mode; "none" hides them all.
    // The dock grows by the buttons it shows.
    void SetExportAreaByImportApplication(const QString& importApplication, const QString& pluginType);
    // Gives the export buttons the main window's signal colours again (after
    // a style change): green to send, red to cancel.
    void SetDynamicStylesheets();
    // The dock's height with no export button shown: the presets group.
    static constexpr int kFixedHeight = 90;

private:
    IRawDevelopmentDeGhost* m_pRawDevelopment = nullptr;
    IFusionDockHost* m_pHost = nullptr;
    // Counts the button's use, then optimises with its exponent.
    void OptimizeSigmoidFromButton(const char* counter, const char* event, float exponent);
    // Passes the de-ghosting values on: into the loading options record the
    // calculation reads, and to the RAW loading options window.
    void PassDeGhostValuesOn();
    // The group box's question before the de-ghost operation; true to go on.
    bool ConfirmDeGhostChange(bool activate);
    // An element of the operator file: its attributes by name.
    using SAttributes = QHash<QString, QString>;
    struct SOperatorDefinition
    {
        SAttributes attributes;
        std::vector<SAttributes> parameters;
    };
    // The operators of the file in file order; none when the file does not
    // open or does not parse (the parse error goes to standard output).
    static std::vector<SOperatorDefinition> ReadOperatorFile(const QString& path);
    static bool IsAccepted(const SOperatorDefinition& definition);

    void InitializeExportArea();
    std::array<QPushButton*, 4> ExportButtons() const;
    // Passes a usage event to the main window, when there is one.
    void CountEvent(const QString& event);
    void BuildFusionGroup();
    void BuildFusionSumsGroup();
    void BuildOperatorList(const std::vector<SOperatorDefinition>& operators);
    void BuildPresetGroup();
    void FillPresetComboBox();
    void BuildOperatorPages(const std::vector<SOperatorDefinition>& operators);
    void BuildDeGhostGroup();
    void BuildDepthmapGroup();
    void BuildSigmoidGroup();
    // The shared steps of operatorSelected, parameterSliderValueChanged and
    // itemDoubleClicked.
    void FollowOperatorChange(bool selected);
    HDRSlider* ParameterSlider(int row, int slot) const;
    // The slot-4 slider of the current operator: its smoothing level.
    HDRSlider* SmoothingSlider() const;
    void WriteSection(QSettings& settings) const;
    void ReadSection(QSettings& settings);
};
