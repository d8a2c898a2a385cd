// The colour replacement dialog: up to six layers each select a hue,
// saturation and value range of the current post-processed picture on a
// colour wheel and replace it by a destination colour. The dialog owns its
// panels, the result and mask pictures and the engine record; it runs the
// engine (skipping a record it calculated last), relays every panel's update
// request to all panels, stops a colour pick on Escape, and keeps its layers
// as its own section of a project. The application does not open it: a
// caller constructs it, registers its shortcuts and calls Show().
#pragma once

#include "ColorModule_Data.h"
#include "ColorModule_Image.h"

#include "GUI_Dialog.h"
#include "Helper_ImageBuffer.h"
#include "project.h"

#include <QSize>

#include <exception>

class CShortcutHelper;
class QPushButton;
class QShortcut;

namespace ColorModule {

class CImageControls;
class CRadarControls;
class CHistogrammControls;
class CDisplayControls;
class CColorControls;
class CPageControls;

// What the dialog needs of the main window. The main window registers its
// implementation at start; without one the dialog has no picture to work on.
class IHost
{
public:
    virtual ~IHost() = default;
    // The current post-processing result (16-bit RGB); empty when there is
    // none.
    virtual Helper::SImageMetric ActualPPBuffer() = 0;
    // Asks for a file name and saves the grey mask; false when nothing was
    // saved.
    virtual bool SaveGrey16BufferToImage(int width, int height, unsigned short* data) = 0;
    virtual void SetButtonStyleGreen(QPushButton* button) = 0;
};

} // namespace ColorModule

class CColorModule : public GUI::CDialog, public IProject, public ColorModule::IImageViewOwner
{
    Q_OBJECT

public:
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;
    static const float fWINDOW_SCALE;

    // Not owned; null unregisters.
    static void SetHost(ColorModule::IHost* host);
    static ColorModule::IHost* Host();

    explicit CColorModule(QWidget* parent);
    ~CColorModule() override;

    bool Show();
    bool Init();
    void Exit();
    void CleanUp();
    void Reset();
    void Clear();

    // IDialogPictures / IImageViewOwner
    Helper::SImageMetric GetSourceImage() const override;
    Helper::SImageMetric GetDestImage() const override;
    Helper::SImageMetric GetMaskImage() const override;
    bool CalcResult(int count) override;
    bool CalcMask(int count) override;
    int PickingSrcColorLayer() const override;
    int PickingDstColorLayer() const override;
    int OpenLayer() const override;
    bool IsLayerIdxValid(int index) const override;
    ColorModule::SLayerData GetLayerData(int index) const override;
    bool IsShowingModfiedMask() const override;
    QColor GetPickMaskColor() const override;
    QColor GetModifiedMaskColor() const override;
    bool SaveGrey16BufferToImage(int width, int height, unsigned short* data) override;

    ColorModule::SData& GetDataInternal(int count, bool bMask);
    const ColorModule::SData& GetData();
    bool CalcImage(ColorModule::SData& record);

    bool IsLocked() const;
    void EnableAbort(bool enable);
    bool IsRealtimeUpdate() const;
    void Update(unsigned int uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper* helper);
    QString SettingsFilepath(const QString& folder) const;

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    void ProcessException(const std::exception& e, bool bClear);

    // The panels, for the layer panels and the tests.
    ColorModule::CImageControls* ImageControls() const { return m_pImageControls; }
    ColorModule::CImage* ImageView() const;
    ColorModule::CRadarControls* RadarControls() const { return m_pRadarControls; }
    ColorModule::CHistogrammControls* HistogrammControls() const { return m_pHistogrammControls; }
    ColorModule::CDisplayControls* DisplayControls() const { return m_pDisplayControls; }
    ColorModule::CColorControls* ColorControls() const { return m_pColorControls; }
    ColorModule::CPageControls* PageControls() const { return m_pPageControls; }
    QShortcut* AbortShortcut() const { return m_pAbortShortcut; }
    QSize FixedSize() const { return m_FixedSize; }
    // Engine runs since construction (the cache skips the others).
    int EngineRuns() const { return m_iEngineRuns; }

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(unsigned int uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tCreateImages();

    QSize m_FixedSize;
    ColorModule::CImageControls* m_pImageControls = nullptr;
    ColorModule::CRadarControls* m_pRadarControls = nullptr;
    ColorModule::CHistogrammControls* m_pHistogrammControls = nullptr;
    ColorModule::CDisplayControls* m_pDisplayControls = nullptr;
    ColorModule::CColorControls* m_pColorControls = nullptr;
    ColorModule::CPageControls* m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_DestImage;
    Helper::CRGB48Buffer m_MaskImage;
    ColorModule::SData m_Data;
    QShortcut* m_pAbortShortcut = nullptr;
    ColorModule::SData m_ResultData;
    ColorModule::SData m_MaskData;
    bool m_bResultDataValid = false;
    bool m_bMaskDataValid = false;
    // An update that failed is shown once per run; later failures only go to
    // the log, so a panel that keeps failing does not bury the user in boxes.
    bool m_bUpdateErrorShown = false;
    int m_iEngineRuns = 0;
};
