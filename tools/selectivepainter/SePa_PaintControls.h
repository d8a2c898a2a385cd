// The brush strip above the canvas: seven exclusive edit buttons drive the
// brush engine's mode, the mode buttons and sliders of the current mode sit
// in hide capsules that keep their place, and one brush parameter set per
// mask (with defaults by mask type) is kept here, handed to the brush engine
// and the canvas, and saved with the project.
#pragma once

#include "SePa_MaskDescription.h"
#include "SePa_Painter.h"
#include "SePa_Param.h"

#include "GUI_GlobalSectionFrame.h"

class CSelectivePainter;
class CShortcutHelper;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QSettings;
class QShortcut;

namespace GUI {
class CButtonGroup;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
} // namespace GUI

// The widgets hold no state of their own that counts: the handlers write to the set of the
// selected mask, and Update() reads it back. Code that changes a set directly has to call Update()
// to make the change visible.
class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    // 14 Standard + 4 Composite + 16 Texture + 1 for 3D + 1 fallback = 36.
    static constexpr int kNumParams = 36;

    explicit CSePa_PaintControls(CSelectivePainter* pWindow);
    ~CSePa_PaintControls() override;

    // The reference stays valid as long as this object lives. For a mask without a slot it leads
    // to a shared set that is reset on every such lookup, so it should not be kept.
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& oMask);
    const CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& oMask) const;
    void Init();
    void Update();
    void EnableControls();
    void Clear();
    // The lock and the data id go together: true needs an id other than -1, and false needs
    // exactly -1. Other pairings do not reach the painter.
    void SetPainterActive(CSePa_Painter::EMode eMode, int iDataId, bool bLock);
    // Always locks, so the id must not be -1.
    void SetPainterActive(CSePa_Painter::EMode eMode, int iDataId) { SetPainterActive(eMode, iDataId, true); }
    void CreateShortcuts(CShortcutHelper* pHelper);
    void tSave(QSettings& oSettings) const;
    void tLoad(QSettings& oSettings, const SSePa_Version& oVersion);

    GUI::CPushButton* EditButton(int id) const { return m_apEditButton[id]; }
    // The capsule is 0 or 1 and neither argument is checked. The index is one that AddObject()
    // returned, kept in m_iBrushModeIdx or m_iPickModeIdx.
    QPushButton* ModeButton(int capsule, int index) const;
    GUI::CPushButtonHideCapsule* ModeCapsule(int k) const { return m_apModeCapsule[k]; }
    GUI::CSliderHideCapsule* SizeToleranceCapsule() const { return m_pSizeToleranceCapsule; }
    GUI::CSliderHideCapsule* OpacityCapsule() const { return m_pOpacityCapsule; }
    GUI::CSliderHideCapsule* EdgeDetectCapsule() const { return m_pEdgeDetectCapsule; }
    GUI::CSliderHideCapsule* SoftnessCapsule() const { return m_pSoftnessCapsule; }
    QShortcut* StopShortcut() const { return m_pStopShortcut; }
    bool IsPainterLocked() const { return m_bPainterLocked; }

signals:
    // Sent after the new value is stored or the painter is switched.
    void SigUpdate(quint32 uFlags);

public slots:
    void OnStopPainting();
    void OnRestoreEditFocus();

private slots:
    void OnEdit(int iButtonId);
    void OnBrushMode(int iButtonId);
    void OnPickMode(int iButtonId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();

private:
    void CreateEditButtons(QHBoxLayout* pLayout);
    void CreateModeButtons(QHBoxLayout* pLayout);
    void CreateSlider(QHBoxLayout* pLayout);
    CSePa_PaintParam& Selected();

    // Also the parent widget. The painter, the mask container and the source image are fetched
    // through it when needed.
    CSelectivePainter* m_pSelectivePainter;
    GUI::CSliderHideCapsule* m_pSizeToleranceCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pOpacityCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pEdgeDetectCapsule = nullptr;
    GUI::CSliderHideCapsule* m_pSoftnessCapsule = nullptr;
    GUI::CButtonGroup* m_pEditButtonGroup = nullptr;
    GUI::CPushButton* m_apEditButton[7] = {};
    GUI::CPushButtonHideCapsule* m_apModeCapsule[2] = {};
    QShortcut* m_pStopShortcut = nullptr;
    // The numbers from here to m_iSoftnessIdx are positions inside a capsule and not button ids.
    // They are set from AddObject() while the strip is built.
    int m_iBrushModeIdx = 0;
    int m_iPickModeIdx = 1;
    int m_iBrushSizeIdx = 0;
    int m_iToleranceIdx = 1;
    int m_iOpacityIdx = 0;
    int m_iEdgeDetectIdx = 0;
    int m_iSoftnessIdx = 0;
    // Set while the painter works for a data id. EnableControls() keeps the edit buttons disabled
    // during that time.
    bool m_bPainterLocked = false;
    // Owned here and deleted in the destructor. The position in the array is the link to the mask,
    // so the order must match GetPaintParam().
    CSePa_PaintParam* m_apPaintParam[kNumParams] = {};
    QButtonGroup* m_pBrushModeGroup = nullptr;
    QButtonGroup* m_pPickModeGroup = nullptr;
    GUI::CSlider* m_pBrushSizeSlider = nullptr;
    GUI::CSlider* m_pToleranceSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;
    GUI::CSlider* m_pEdgeDetectSlider = nullptr;
    GUI::CSlider* m_pSoftnessSlider = nullptr;
};
