// The two control bars of the geometry painter. The top bar edits the
// selected shape's outline, sharpness and intensity; the bottom bar holds the
// commands on the set of shapes, the display mode of the mask preview (with
// its strength in a context menu) and the finish button.
#pragma once

#include "GUI_GlobalSectionFrame.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>

class CGeometryPainter;
class CShortcutHelper;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QShortcut;

namespace GUI {
class CContextMenuPushButton;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static constexpr float fSLIDER_SPACER_SCALE = 0.026f;

    explicit CGePaTopControls(CGeometryPainter* painter);

    // The gap between the sliders for a dialog of this width.
    static int SliderSpacing(int dialogWidth);

    void Update();
    void ResetsDialogControls();
    void SyncSliderControls(bool toSliders);

    // 0 outline, 1 sharpness, 2 intensity.
    HDRSlider* Slider(int i) const { return m_apSliders[static_cast<size_t>(i)]; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    CGeometryPainter* m_pPainter;
    std::array<HDRSlider*, 3> m_apSliders{};
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    enum EButton
    {
        eADD_POSITIVE,
        eADD_NEGATIVE,
        eINVERT_SELECTED,
        eDUPLICATE,
        eDELETE,
        eINVERT_ALL,
        eSELECT_NEXT,
        eSELECT_PREVIOUS,
        eNUM_BUTTONS
    };

    explicit CGePaBottomControls(CGeometryPainter* painter);

    void Update();
    void ResetsDialogControls();
    void CreateShortcuts(CShortcutHelper* helper);
    void EnableShortcuts(bool on);
    void GeometryContextMenu(const QPoint& pos);

    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    void SetDisplayStrength(float strength) { m_fDisplayStrength = strength; }
    QPushButton* Button(EButton b) const { return m_apButtons[b]; }
    GUI::CContextMenuPushButton* DisplayButton(int i) const { return m_apDisplayButtons[static_cast<size_t>(i)]; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* FinishButton() const { return m_pFinishButton; }

    // Stands in for the context menu's run (tests): receives the entries'
    // texts and checked states, returns the chosen index or -1.
    static std::function<int(const QStringList&, const QList<bool>&)> s_MenuHook;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, const QPoint& rPos);

private:
    CGeometryPainter* m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = 0;
    std::array<QPushButton*, eNUM_BUTTONS> m_apButtons{};
    std::array<GUI::CContextMenuPushButton*, 3> m_apDisplayButtons{};
    QButtonGroup* m_pDisplayGroup = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    // delete, select previous, select next, display none/single/all
    std::array<QShortcut*, 6> m_apShortcuts{};
};
