// The geometry painter: the window-modal dialog in which the user draws the
// geometry mask of one operator, up to 32 positive and negative shapes over
// the current result. Every finished edit goes straight into the operator's
// position picker, whose value signal makes the chain recalculate; after
// each recalculation the main window calls Refresh. There is no cancel:
// closing keeps what was drawn.
#pragma once

#include "GUI_Dialog.h"

#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class CGePaBottomControls;
class CGePaTopControls;
class CGeometryLabel;
class CShortcutHelper;
class HDRPositionPicker;
class QLabel;
class QShortcut;
class QTimer;

class CGeometryPainter;
// The one dialog; the shapes read the overlay switch and display mode here.
extern CGeometryPainter* g_pGeometryPainter;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr int iNUM_MOVE_SHORTCUTS = 12;
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;

    // The screen sizes the window; an empty rect takes the primary screen's.
    explicit CGeometryPainter(QWidget* parent, const QRect& screen = QRect());
    ~CGeometryPainter() override;

    static QSize WindowSizeForScreen(const QRect& screen);

    // Where the result picture now shown comes from (RGB48; null for none).
    void SetPictureSource(PictureSource source) { m_PictureSource = std::move(source); }
    const unsigned short* ResultPicture(int* width, int* height) const;

    // Loads the picker's shapes and runs the dialog; false only for a null
    // picker or when the program closed the dialog.
    bool Show(HDRPositionPicker* picker, const QString& title);
    bool Refresh();
    bool ShowGeometries() const { return m_bShowGeometries; }
    int DisplayMode() const;
    float DisplayStrength() const;
    void Update();
    void CreateShortcuts(CShortcutHelper* helper);
    void EnableShortcuts(bool on);
    void ResetsDialogControls();

    HDRPositionPicker* Picker() const { return m_pPicker; }
    CGeometryLabel* Canvas() const { return m_pImageLabel; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QTimer* Timer() const { return m_pTimer; }
    QShortcut* MoveShortcut(int i) const { return i >= 0 && i < iNUM_MOVE_SHORTCUTS ? m_apMoveShortcuts[i] : nullptr; }

    // Stands in for the modal run (tests): receives the dialog and returns
    // how it ended.
    static std::function<GUI::CDialog::EResult(CGeometryPainter&)> s_RunHook;

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnSelectionChanged();
    void OnMoveGeometry(int iIdx);
    void OnReset();
    void OnFinish();
    void OnTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void CreateTimer();
    void CreateTitle(class QVBoxLayout* layout);
    void CreateImage(class QVBoxLayout* layout);
    void StartTimer();

    QSize m_Size;
    double m_dTimerStart = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pImageLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    std::array<QShortcut*, iNUM_MOVE_SHORTCUTS> m_apMoveShortcuts{};
    QTimer* m_pTimer = nullptr;
    PictureSource m_PictureSource;
};
