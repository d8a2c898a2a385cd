// The options dialog and the live holder of the program's settings: every
// option is the state of one of its controls. Other parts read the controls
// through g_pOptionsWindow when they need a value; the calculation settings
// are handed to the engine when the options are applied. The file
// "options.ini" in the per-user folder holds the 77 stored keys.
#pragma once

#include "GUI_AppServices.h"

#include "hdrdialogs.h"
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class HDRSlider;
class QWidget;

class HDROptionsWindow : public HDRInfoDialog, public GUI::IOptionsServices
{
    Q_OBJECT
public:
    enum EPaths { PATH_PROJECTS = 0, PATH_SERIES, PATH_SINGLE, PATH_RESULTS, PATH_PRESETS, PATH_COUNT };
    enum EExternals { EXTERNAL_COUNT = 12 };

    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    static QString OptionsFilePath();

    // The widget kit's safety questions follow "Sicherheitsabfragen immer anzeigen".
    bool IsSecurityQueryChecked() const override;

    QString GetPath(int kind) const;
    // The program of a slot: the text of its field.
    QString GetExternal(int slot) const;
    // Why a text cannot serve as an external program: empty when it is the
    // absolute path of an existing, executable regular file other than this
    // program itself; else the (translated) reason.
    static QString ExternalProgramProblem(const QString& path);
    // Prefix and suffix keep only letters A-Z and a-z, digits and "-+()_ #";
    // every other character becomes "_".
    static QString CleanExportNamePart(const QString& text);
    void SetExternalCheckboxByIndex(unsigned slot);
    void SetLuminanceRGBBySliderValues();
    void SetLuminanceRGBSliderValues(float r, float g, float b);
    void SetLuminanceAutoMode(bool automatic, bool perPixel);
    void CloseControlled();
    void ResetToDefaults(bool program, bool exportGroup, bool calculation, bool fileFormats, bool automatics);
    void defaultClickedSelective(bool program, bool exportGroup, bool calculation, bool fileFormats,
                                 bool automatics);
    void FromSettings();
    void CopyExternalNamesToCheckboxes();
    void FromLocale();
    void SetLuminanceElementsEnabled();

    // Program
    QLineEdit* m_pPathLineEdit[PATH_COUNT] = {};
    QPushButton* m_pPathButton[PATH_COUNT] = {};
    QComboBox* m_pLanguageComboBox = nullptr;
    QCheckBox* m_pGPUAccelerationCheckBox = nullptr;
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    QComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreviewSizeFullButton = nullptr;
    QPushButton* m_pPreviewSizeFastButton = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QComboBox* m_pProgressBarComboBox = nullptr;
    // Export
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QComboBox* m_pSaveFormatComboBox = nullptr;
    QLineEdit* m_pExternalLineEdit[EXTERNAL_COUNT] = {};
    QCheckBox* m_pExternalCheckBox[EXTERNAL_COUNT] = {};
    QPushButton* m_pExternalRenameButton[EXTERNAL_COUNT] = {};
    QPushButton* m_pExternalSelectButton[EXTERNAL_COUNT] = {};
    QString m_sExternalNames[EXTERNAL_COUNT];
    int m_iExternalIndex = 0;
    QLabel* m_pExportPrefixLabel = nullptr;
    QLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    QLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportFileNameLabel = nullptr;
    // Calculation
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QPushButton* m_pSampleRateButtons[6] = {};
    QComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox* m_pLuminanceAutoPerPixelCheckBox = nullptr;
    QComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    // The colour circle, painted once at its first use.
    std::vector<unsigned int> m_pLuminanceColorCircleBuffer;
    // File formats
    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QLabel* m_pFFtifCompressionLabel = nullptr;
    QComboBox* m_pFFtifCompressionComboBox = nullptr;
    QLabel* m_pFFpngCompressionLabel = nullptr;
    QComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;
    // Automatics
    QLabel* m_pAutoFirstImageLabel = nullptr;
    QComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pAutoPOIFullsizeCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchAutoAddExtensionCheckBox = nullptr;

    QTabWidget* m_pTabWidget = nullptr;
    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pExportPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QWidget* m_pFileFormatPage = nullptr;
    QWidget* m_pAutomaticsPage = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

    bool m_bApplied = false;

    // Stand-ins for the dialogs the options ask; unset: the real ones.
    // A warning or notice (title, text).
    static std::function<void(const QString& title, const QString& text)> s_Notice;
    // A folder or a program chosen from start; empty when cancelled.
    static std::function<QString(const QString& start)> s_ChooseFolder;
    static std::function<QString(const QString& start)> s_ChooseProgram;
    // A new slot name starting from the current one; false when cancelled.
    static std::function<bool(const QString& current, QString* name)> s_RenameExternal;

signals:
    // The display names of the external programs changed (a rename, or a
    // cancel restored them): the send-to menu takes them over.
    void externalNamesChanged();

public slots:
    void applyClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void sampleRateClicked();
    void luminanceAutoCheckBoxClicked();
    void luminanceAutoPerPixelCheckBoxClicked();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void anythingChanged();
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void previewSizeClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminanceUpdated();
    void tabChanged(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createProgramPage();
    QWidget* createExportPage();
    QWidget* createCalcPage();
    QWidget* createFileFormatPage();
    QWidget* createAutomaticsPage();
    void updateExportNameFields();
    void notice(const QString& title, const QString& text);
    // Shows display words in a label.
    static void showPixels(QLabel* label, const unsigned int* pixels, int width, int height);
    QString m_sRememberedInfoText;
    void setPerPixelModeFromCheckBox();
    void updateModelSettings();
};

extern HDROptionsWindow* g_pOptionsWindow;
