// The RAW loading options window: scaling, working colour space, RAW decoding
// options and white balance, plus the hidden image-type, denoise, exposure
// optimisation, alignment and de-ghosting groups whose states loading still
// uses. Its state lives in "rawdev.ini" in the per-user folder; its
// de-ghosting values stay in step with the fusion settings dock.
//
// Loading never reads the widgets: GetRawLoadingOptions() turns them into the
// plain record the model reads, taken on the GUI thread when a load starts
// and copied into every load thread.
#pragma once

#include "hdrdialogs.h"
#include "hdroperatordockwidget.h"
#include "hdrwhitebalancelabel.h"
#include "modelsettings.h"

#include <QString>

class HDRSlider;
class HDRWhiteBalanceSpinBox;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace GUI {
class CComboBox;
}

class HDRRAWDevelopmentWindow;
// The one options window; null until its constructor has applied the
// defaults.
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IRawDevelopmentDeGhost
{
    Q_OBJECT

public:
    // Sizes of the tables the indices address; a stored index outside them
    // is refused.
    static constexpr int kColorspaceCount = 24;
    static constexpr int kScaleMethodCount = 6;
    static constexpr int kMTBSizeCount = 3;
    static constexpr int kInterpolationCount = 7;
    static constexpr int kDeGhostMethodCount = 4;
    static constexpr int kKeyCount = 52;

    explicit HDRRAWDevelopmentWindow(QWidget* parent);

    // The fusion dock whose de-ghosting controls mirror this window's; the
    // main window sets it (null: no exchange).
    void SetOperatorDock(HDROperatorDockWidget* dock) { m_pOperatorDock = dock; }

    // The record loading reads, from the current controls.
    SRawLoadingOptions GetRawLoadingOptions() const;

    int GetAlignQualityByCheckdState() const;
    int GetDenoiseQualityByCheckdState() const;
    int getImageTypeIndex() const;

    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    void ResetToDefaultValues();
    void SetDeGhostValuesFromHDROperator();
    void SetMTBsizeByComboBoxIndex();
    void updateWhiteBalanceColorLabel(float kelvin);
    static QListWidgetItem* createListWidgetItem(const QString& text, int value);

    // The options file home/<data folder>/<name>.ini. ToSettings replaces
    // the file in one step and returns false (reason in LastSettingsError)
    // when it could not be written; FromSettings returns false when the file
    // exists but cannot be read as an INI file, and then changes nothing.
    bool ToSettings(QString name);
    bool FromSettings(QString name);
    // The same for a file anywhere (the RAW runner's --options).
    bool FromSettingsFile(const QString& path);
    static QString SettingsPath(const QString& name);
    QString LastSettingsError() const { return m_sLastSettingsError; }

    SDeGhostValues DeGhostValues() const override;
    // The window's six de-ghosting controls.
    SDeGhostControls DeGhostControls() const;

    float m_fTemperature = -1.0f;
    bool m_bConfirmed = false;

    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* m_pTyp1Button = nullptr;
    QPushButton* m_pTyp2Button = nullptr;
    QPushButton* m_pTyp3Button = nullptr;
    QPushButton* m_pTyp4Button = nullptr;
    QPushButton* m_pTyp5Button = nullptr;
    QPushButton* m_pTyp6Button = nullptr;
    QPushButton* m_pTyp7Button = nullptr;
    QPushButton* m_pTyp8Button = nullptr;
    QPushButton* m_pTyp9Button = nullptr;

    QGroupBox* m_pScaleGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;

    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;

    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTextLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceColorLabel = nullptr;

    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;

    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;

    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;

    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QPushButton* m_pDefaultButton = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QPushButton* m_pContinueButton = nullptr;

    bool m_bColorspaceGroupBoxState = false;
    bool m_bWhiteBalanceGroupBoxState = false;
    bool m_bDenoiseGroupBoxState = false;
    bool m_bOptimizeGroupBoxState = false;
    bool m_bAlignmentGroupBoxState = false;
    bool m_bDeGhostGroupBoxState = false;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BuildImageTypeGroup(QHBoxLayout* row);
    void BuildScaleGroup(QVBoxLayout* column);
    void BuildColorspaceGroup(QVBoxLayout* column);
    void BuildWhiteBalanceGroup(QVBoxLayout* column);
    void BuildRAWOptionsGroup(QVBoxLayout* column);
    void BuildDenoiseGroup(QVBoxLayout* column);
    void BuildOptimizeGroup(QVBoxLayout* column);
    void BuildAlignmentGroup(QVBoxLayout* column);
    void BuildDeGhostGroup(QVBoxLayout* column);
    void BuildBottomRow(QVBoxLayout* layout);
    void ConnectControls();
    void ReportSettingsError();

    QPushButton* ImageTypeButton(int n) const;

    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    // The info dock's text while this window shows its own help in it.
    QString m_sSavedInfoText;
    QString m_sLastSettingsError;
};
