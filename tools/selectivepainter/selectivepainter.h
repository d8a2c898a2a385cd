// The selective painter: the modal window in which the user paints masks
// that limit effects to parts of the picture. It owns the mask and
// composite-image stores, the painter and the window's pages; between two
// openings it keeps the painting, follows the picture's geometry commands,
// hands its layers to the operator chain (GetData) and saves and loads them
// with the project ("SelectivePainter" in the data folder).
#pragma once

#include "GUI_Dialog.h"
#include "Helper_ImageBuffer.h"
#include "Helper_Types.h"
#include "project.h"
#include "SePa_MainWindow.h"

#include "MP_calc_sp_data.h"

#include <QColor>
#include <QStringList>

#include <exception>
#include <functional>

class CShortcutHelper;
class CSePa_CentralControls;
class CSePa_Image;
class CSePa_ImageContainer;
class CSePa_MainControls;
class CSePa_MaskContainer;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
class CSePa_Painter;

// What the painter reads of the main window: the post-processed picture it
// paints on and the series' picture before post-processing (RGB48).
class ISePa_PictureSource
{
public:
    virtual ~ISePa_PictureSource() = default;
    virtual Helper::SImageMetric ActualPPBuffer() = 0;
    virtual Helper::SImageMetric ActualHDRBuffer() = 0;
};

class CSelectivePainter : public GUI::CDialog, public IProject
{
    Q_OBJECT

public:
    static inline const QString STR_DIR_NAME = QStringLiteral("SelectivePainter");
    static inline const QString ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
    static inline const QString ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");
    static constexpr float fWINDOW_SCALE = 0.9f;

    // Where messages go instead of a message box (tests); empty: a box.
    static inline std::function<void(const QString&)> s_MessageReport;

    explicit CSelectivePainter(QWidget* parent);
    ~CSelectivePainter() override;

    void SetPictureSource(ISePa_PictureSource* source) { m_pPictureSource = source; }
    // The main window's dialogs, loaders and texture operations; null: the
    // defaults of ISePa_MainWindow (nothing chosen, nothing read).
    void SetMainWindow(ISePa_MainWindow* window) { m_pMainWindow = window; }
    ISePa_MainWindow& MainWindow() const { return m_pMainWindow ? *m_pMainWindow : s_NoMainWindow; }

    bool Show();
    bool Init();
    void Exit();
    void Clear();
    void Update(quint32 flags);

    Helper::SImageMetric GetSourceImage() const;
    Helper::SImageMetric GetHDRImage() const;
    const SSePa_Data& GetData() const;

    // Geometry commands of the picture; a failure keeps the painting as it
    // was and shows the error. Crop: right and bottom one past the last kept
    // column and row.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    void Crop(const Helper::CRect& rect);

    void CreateShortcuts(CShortcutHelper* helper);
    void ProcessException(const std::exception& e, bool clear);
    void ShowMessage(const QString& text);

    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    QString SettingsFilepath(const QString& folder) const;

    CSePa_MaskContainer* GetMaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer* GetImageContainer() const { return m_pImageContainer; }
    CSePa_Painter* GetPainter() const { return m_pPainter; }
    CSePa_PaintControls* GetPaintControls() const { return m_pPaintControls; }
    CSePa_CentralControls* GetCentralControls() const { return m_pCentralControls; }
    CSePa_MainControls* GetMainControls() const { return m_pMainControls; }
    CSePa_PageControls* GetPageControls() const { return m_pPageControls; }
    CSePa_Image* GetCanvas() const;
    CSePa_MaskControls* GetMaskControls() const { return m_pMaskControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() const { return m_pMaskDisplayControls; }
    // Overlay colour and opacity of the mask display.
    QColor GetMaskColor() const;
    float GetMaskOpacity() const;
    int PickPerspectiveMode() const;

public slots:
    void reject() override;
    void OnClose() { accept(); }
    void OnUpdate(quint32 flags) { Update(flags); }

signals:
    void SigResetSelector();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SaveFolder(const QString& folder) const;

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    ISePa_PictureSource* m_pPictureSource = nullptr;
    ISePa_MainWindow* m_pMainWindow = nullptr;
    static inline ISePa_MainWindow s_NoMainWindow;
};
