// The texture browser of the selective painter: in place of the canvas, an
// 8 x 8 grid of the 64 user textures (ids 800 to 863). A click on a cell
// selects its texture for the texture layer being edited and closes the
// browser; small buttons on each cell load an image into it, save its
// texture as an image or delete its user texture. Below the grid the set
// operations (load and save a texture database, reset the set, create the
// missing textures) and the close button. All texture work is the main
// window's; the browser refreshes its cells from the engine afterwards and
// reports every failure.
#pragma once

#include <QVarLengthArray>
#include <QWidget>

#include <functional>

class CSelectivePainter;
class CSePa_Selector;
class CSePa_TextureThumbnail;
class ISePa_MainWindow;
class QPushButton;
class QTimer;

namespace GUI {
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);

    void CreateControls();
    void Update();
    void ShowSetControls(bool show);
    void StartHideSetControlsTimer();
    void StopHideSetControlsTimer();

    QPushButton* DatabaseButton() const { return m_pDatabaseButton; }
    GUI::CPushButton* LoadButton() const;
    GUI::CPushButton* SaveButton() const;
    GUI::CPushButton* ResetButton() const;
    GUI::CPushButton* CreateButton() const;
    bool AreSetControlsShown() const { return m_bShowSetControls; }
    QTimer* HideTimer() const { return m_pHideTimer; }

private slots:
    void OnShowSetControls() { ShowSetControls(true); }
    void OnHideSetControls() { ShowSetControls(false); }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    CSePa_Selector* m_pSelector;
    bool m_bShowSetControls = false;
    QPushButton* m_pDatabaseButton = nullptr;
    GUI::CPushButtonHideCapsule* m_pLoadCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pSaveCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pResetCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCreateCapsule = nullptr;
    QTimer* m_pHideTimer = nullptr;
};

class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);

    void CreateControls();
    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    CSePa_Selector* m_pSelector;
    QPushButton* m_pCloseButton = nullptr;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    static constexpr float fDIM_OPACITTY = 0.1f;
    static constexpr float fDIM_OPACITTY_STEP = 0.2f;
    static constexpr int kFIRST_TEXTURE = 800;
    static constexpr int kNUM_TEXTURES = 64;

    // Where failure messages go instead of a box (tests); unset: a box.
    static inline std::function<void(const QString&)> s_MessageReport;

    explicit CSePa_Selector(QWidget* parent);

    // The window whose main window does the texture work.
    void SetPainter(CSelectivePainter* painter) { m_pPainter = painter; }
    void Init(int iSelectedTexture);
    void Reset();
    bool IsCornerTexture(int iIdx) const;

    int SelectedTexture() const { return m_iSelectedTexture; }
    bool HasUserTextures() const { return m_bHasUserTextures; }
    CSePa_TextureThumbnail* Thumbnail(int iIdx) const { return m_Thumbnails[iIdx]; }
    int NumThumbnails() const { return m_Thumbnails.size(); }
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }
    float DimOpacity() const { return m_fDimOpacity; }
    QTimer* DimTimer() const { return m_pDimTimer; }

signals:
    void SigTextureSelect(int iTextureIdx);
    void SigClose();

public slots:
    void OnClose();
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnCreateSet();
    void OnDimTimeot();
    void OnEnterCreateSetButton();
    void OnLeaveCreateSetButton();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CreateGrid();
    void CreateBottomControls();
    void InitGrid();
    void ResizeGrid();
    void SetGridOpacity();
    bool Ask(const QString& title, const QString& question);
    // A failure of the main window's texture work, in the user's words.
    void ReportFailure(const QString& text);
    ISePa_MainWindow& MainWindow() const;

    CSelectivePainter* m_pPainter = nullptr;
    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSelectedTexture = -1;
    bool m_bHasUserTextures = false;
    QVarLengthArray<CSePa_TextureThumbnail*, 256> m_Thumbnails;
    QWidget* m_pGridWidget = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    QTimer* m_pDimTimer = nullptr;
    float m_fDimOpacity = 1.0f;
    float m_fDimOpacityTarget = 1.0f;
};
