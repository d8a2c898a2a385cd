// The compare window: the compare image with its orientation and flip
// buttons above and the luminance switch, mode button and threshold bar
// below. It holds the compare state and recomputes the whole view on every
// change.
#pragma once

#include <QDockWidget>
#include <QString>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class CCompareLabel;
class CLuminanceLabel;
class ICompareSources;

// Settings key under which the main window keeps whether the compare window is shown.
extern const char* const pcCOMPARE_WINDOW_CHECKED_ID;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    // Where the two pictures come from; not owned.
    void SetSources(const ICompareSources* sources);

    void Reset();
    void Update();
    // Redraws when visible; false without drawing when hidden.
    bool Refresh();
    void SetUpdateLocked(bool lock, bool refresh);
    void SetDefaultSizing(bool adjust);
    void SetFixedSize();
    void SetDynamicSize();
    void EnableControls();
    void UpdateTitle();
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();

    // The mode handed to the views: 0 while the luminance switch is off.
    unsigned int GetViewLuminanceMode() const { return m_bLuminance ? m_uiLuminanceMode + 1 : 0; }

    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int id) const { return m_pOrientationButtons[id]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceButton() const { return m_pLuminanceButton; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

signals:
    void SigClosed();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateUpperControls(QVBoxLayout* layout);
    void CreateImage(QVBoxLayout* layout);
    void CreateLowerControls(QVBoxLayout* layout);
    QPushButton* CreateButton(const QString& icon, const QString& tooltipKey, bool checkable);

    bool m_bFlipped = false;
    bool m_bLuminance = false;
    bool m_bUpdateLocked = false;
    unsigned int m_uiLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_pOrientationButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
