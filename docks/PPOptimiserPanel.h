// The "Optimierungs-Assistent" group of the post-processing dock: five
// automatic corrections (noise before the operators; tone, clarity, colour
// dynamics and sharpness after them), each a switch and a trend slider
// centred on the strength the chain last estimated. The user's offset from
// that centre is the trend; trends applied at result saves are learned in the
// trend store and become the starting trends. The chain reads the state
// through State(); the dock forwards its named operations here.
#pragma once

#include <QGroupBox>
#include <QPoint>
#include <QStringList>

#include <vector>

#include "postprocessing/COptimizerTrendStore.h"
#include "postprocessing/PPHost.h"

class HDRPostProcessingDockWidget;
class HDRSlider;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CComboBox;
}

// What the optimiser needs of the main window. The main window registers its
// implementation; without one the post-processing view counts as off and the
// type browser has nothing to compare.
class IOptimizerMainWindow
{
public:
    virtual ~IOptimizerMainWindow() = default;
    // The "postProcessingAct" of the main window (post-processing view on).
    virtual bool IsPostProcessingActChecked() const { return false; }
    // The options' preview mode and the preview's toggle of it, which
    // recomputes the picture.
    virtual bool IsPreviewMode() const { return true; }
    virtual void TogglePreviewModeButton() {}
    virtual QPoint PreviewImagePosition() const { return {}; }
    virtual void SetPreviewImagePosition(QPoint) {}
    // The engine's preview-generation display with its progress overlay.
    virtual void SetPreviewGeneration(bool on, float progress, double ms)
    {
        (void)on;
        (void)progress;
        (void)ms;
    }
    // The variant browser run modally over 8-bit RGB variants (w x h x 3
    // bytes, empty when a copy could not be made): the picked index, -1 for
    // no pick, -2 when the program closed it.
    struct SVariant
    {
        std::vector<unsigned char> rgb;
        int width = 0;
        int height = 0;
        // An 8-bit copy of the chain's current result (the high byte of every
        // channel); without a result or memory for it, no picture.
        static SVariant FromCurrentResult();
    };
    // Whether the window has a variant browser: without one the type
    // browser's button stays disabled, as its variants could not be shown.
    virtual bool HasVariantBrowser() const { return false; }
    virtual int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& names, int reference)
    {
        (void)variants;
        (void)names;
        (void)reference;
        return -1;
    }

    // What the presets dock's gallery page reads: the series' master picture
    // and the current result, both at the size of the buffers shown now
    // (null without a picture); the master's camera model and ISO rating;
    // the folder remembered under "lastDialogPath"; the maker's web address
    // (empty: the page names the program without a link).
    virtual const unsigned short* MasterPicture(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    virtual const unsigned short* ResultPicture(int& width, int& height)
    {
        width = height = 0;
        return nullptr;
    }
    virtual QString MasterCameraModel() const { return {}; }
    virtual int MasterIsoSpeed() const { return 0; }
    virtual QString LastDialogPath() const { return {}; }
    virtual QString HomepageUrl() const { return {}; }
    // The main window's home-page command (the presets dock's shop button).
    virtual void Homepage() {}
};

class PPOptimiserPanel : public QGroupBox, public IOptimizerDisplay
{
    Q_OBJECT

public:
    struct SOptimizer
    {
        QPushButton* pButton = nullptr;
        HDRSlider* pSlider = nullptr;
        float fAutoValue = 0.5f;
        float fTrend = 0.0f;
        float fLearnedTrend = 0.0f;
        bool bRememberActive = false;
        float fRememberTrend = 0.0f;
        float fRememberLearnedTrend = 0.0f;
    };

    // Reads the learned trends from `storePath` and builds the group.
    // Registers itself as the chain's optimiser display while it lives.
    PPOptimiserPanel(HDRPostProcessingDockWidget* dock, const QString& storePath);
    ~PPOptimiserPanel() override;

    static void SetMainWindow(IOptimizerMainWindow* mainWindow);
    static IOptimizerMainWindow* MainWindow();
    static QStringList TypeNames();

    // What the chain reads at a run's start.
    SOptimizerDockState State() const;

    // The chain's automatic strength of one correction.
    void SetOptimizeSliderValueF(EOptimizer optimizer, float x) override;
    void SetOptimizeDenoiseSliderValueF(float x) { SetOptimizeSliderValueF(eOptimizerDeNoise, x); }
    void SetOptimizeGammaSliderValueF(float x) { SetOptimizeSliderValueF(eOptimizerGamma, x); }
    void SetOptimizeContrastSliderValueF(float x) { SetOptimizeSliderValueF(eOptimizerContrast, x); }
    void SetOptimizeColorSliderValueF(float x) { SetOptimizeSliderValueF(eOptimizerZarod, x); }
    void SetOptimizeSharpenSliderValueF(float x) { SetOptimizeSliderValueF(eOptimizerSharpen, x); }

    bool IsOptimizerPass1Active() const;
    bool IsOptimizerPass2Active() const;

    void SetupOptimizeSlidersByButtons();
    void SetAllActiveInactiveButtonState();
    void EnableOptimizerResetButton();
    void SetAllOptimizerButtonsActive();
    void SetAllOptimizerButtonsInActive();
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    void OptimizeReset();
    static QString CalcOptimizeSliderStylesheet(float fCenter, float fValue);

    // Trend store
    void OptimizerDataToSettings();
    void OptimizerAllTrendsFromSettings();
    float GetSingleTrendFromSettings(const QString& group) const;
    const COptimizerTrendStore& TrendStore() const { return m_TrendStore; }

    SOptimizer m_aOptimizer[eOptimizerCount];
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;

public slots:
    void optimizeDenoiseButtonClicked() { OptimizerButtonClicked(eOptimizerDeNoise); }
    void optimizeGammaButtonClicked() { OptimizerButtonClicked(eOptimizerGamma); }
    void optimizeContrastButtonClicked() { OptimizerButtonClicked(eOptimizerContrast); }
    void optimizeColorButtonClicked() { OptimizerButtonClicked(eOptimizerZarod); }
    void optimizeSharpenButtonClicked() { OptimizerButtonClicked(eOptimizerSharpen); }
    void optimizeDenoiseSliderChanged() { OptimizerSliderChanged(eOptimizerDeNoise); }
    void optimizeGammaSliderChanged() { OptimizerSliderChanged(eOptimizerGamma); }
    void optimizeContrastSliderChanged() { OptimizerSliderChanged(eOptimizerContrast); }
    void optimizeColorSliderChanged() { OptimizerSliderChanged(eOptimizerZarod); }
    void optimizeSharpenSliderChanged() { OptimizerSliderChanged(eOptimizerSharpen); }
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeOpacitySliderChanged();
    void optimizeTypBrowserButtonClicked();

private:
    void OptimizerButtonClicked(EOptimizer optimizer);
    void OptimizerSliderChanged(EOptimizer optimizer);
    void Recompute();
    void AllButtonClicked();
    void UpdateTypeBrowserButton();

    HDRPostProcessingDockWidget* m_pDock;
    COptimizerTrendStore m_TrendStore;
};
