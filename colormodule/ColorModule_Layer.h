// The panel of one colour replacement layer: a header line (open, number,
// active, source and destination colour with their pick buttons, remove,
// move), and while open a tool row (invert, copy, paste, mask view and save)
// and the parameter area (colour wheel, source and destination colours,
// softness and contrasts). Every control writes straight into the layer's
// data and announces what to redraw with SigUpdate; the controls follow the
// data in Update, which the dialog calls on every panel.
#pragma once

#include "ColorModule_ColorImage.h"
#include "ColorModule_Data.h"

#include <QPair>
#include <QSettings>
#include <QWidget>

// Only pointers to these classes appear below, so forward declarations are enough and users of
// this header are spared the widget headers.
class QBoxLayout;
class QLabel;

namespace GUI {
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
} // namespace GUI

namespace ColorModule {

class CColorControls;
class CColorBaseControls;
class CHeadlineButton;

// Holds the layer's settings by value and hands the same object to the colour wheel through
// IColorImageOwner, so the wheel and the sliders edit one copy and nothing has to be synchronised
// between them.
class CColorLayer : public QWidget, public IColorImageOwner
{
    Q_OBJECT

public:
    // The header, tool row and parameter area: a plain widget painted in the
    // style's light background.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        // Public because CColorControls builds the content widget of its scroll area from this
        // class too.
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    static const float fCOLOR_FIELD_WIDTH;
    static const float fCOLOR_FIELD_HIGHT;

    explicit CColorLayer(CColorControls* list);
    ~CColorLayer() override;

    // The list calls this for every panel after each add, removal or move. The remove and move
    // signals carry this number, so a stale one would make the list act on a different layer.
    void SetIndex(int index) { m_iIndex = index; }
    int Index() const { return m_iIndex; }
    QString LayerName(int index) const;
    QString GroupName() const;

    void tSave(QSettings& settings, const QString& dataFolder) const;
    void tLoad(QSettings& settings, const QString& dataFolder, QPair<int, int>& version);

    void Reset();
    void Init();
    void Exit();
    // Open and Close go through the OnOpen slot, so opening from code and opening through the slot
    // share one path.
    void Open() { OnOpen(true); }
    void Close() { OnOpen(false); }
    void StopPickingColor();
    // The moment of the call matters: CColorControls calls this after storing the very first
    // source pick, but before storing any later one, so that the values from before the pick are
    // kept. SetDstResetValues follows the same pattern.
    void SetSrcResetValues();
    void SetDstResetValues();
    void Update(unsigned int flags);
    void UpdateControls();
    void UpdateColorElements();

    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickingSrc; }
    bool IsPickingDst() const { return m_bPickingDst; }
    // Writing through this reference emits no signal and moves no control. The list fills whole
    // layers this way when it loads, and the controls catch up with the next Update.
    SLayerData& Data() { return m_LayerData; }
    const SLayerData& Data() const { return m_LayerData; }

    // IColorImageOwner
    SLayerData& ColorImageLayerData() override { return m_LayerData; }
    bool ColorImagePanelEnabled() const override;
    bool ColorImageRealtimeUpdate() const override;

    // The controls, for the dialog's tests.
    GUI::CPushButton* OpenButton() const { return m_pOpenButton; }
    GUI::CCheckBox* ActiveCheckBox() const { return m_pActiveCheckBox; }
    GUI::CPushButton* PickSrcButton() const { return m_pPickSrcButton; }
    GUI::CPushButton* PickDstButton() const { return m_pPickDstButton; }
    GUI::CPushButton* MoveUpButton() const { return m_pMoveUpButton; }
    GUI::CPushButton* MoveDownButton() const { return m_pMoveDownButton; }
    GUI::CPushButton* PasteButton() const { return m_pPasteButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    QLabel* NumberLabel() const { return m_pNumberLabel; }
    CColorImage* ColorWheel() const { return m_pColorImage; }
    CColorBaseControls* SrcControls() const { return m_pSrcControls; }
    CColorBaseControls* DstControls() const { return m_pDstControls; }
    CHeadlineButton* DstHeadline() const { return m_pDstHeadline; }
    GUI::CSlider* SoftnessSlider() const { return m_pSoftnessSlider; }
    GUI::CSlider* SatContrastSlider() const { return m_pSatContrastSlider; }
    GUI::CSlider* ValContrastSlider() const { return m_pValContrastSlider; }
    QWidget* ParameterArea() const { return m_pParamArea; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigRemoveLayer(int iIdx);
    // Carries no index. The list connects it to the image view, and only if the dialog has one
    // when the layer is added.
    void SigSaveModifiedMask();
    void SigMoveUp(int iIdx);
    void SigMoveDown(int iIdx);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnInvert(bool bState);
    // Only asks for the move. The list swaps the panels and ignores the request if there is no
    // neighbour on that side.
    void OnMoveUp() { emit SigMoveUp(m_iIndex); }
    void OnMoveDown() { emit SigMoveDown(m_iIndex); }
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask() { emit SigSaveModifiedMask(); }
    void OnReset();

private slots:
    // Keep the emit as the last step: once the user confirms, the list's slot deletes this panel
    // before emit returns, so no member may be touched afterwards.
    void OnRemove() { emit SigRemoveLayer(m_iIndex); }
    void OnLayerActive(bool bState);
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void CreateControls(QBoxLayout* layout);
    void CreateHeaderControls(QBoxLayout* layout);
    void CreateMainControls(QBoxLayout* layout);
    void SetPicking(bool& picking, bool state);

    // Has no default value, unlike the other pointers here, so the constructor has to set it.
    CColorControls* m_pLayerList;
    // Stays -1 until the list has appended the panel and numbered it.
    int m_iIndex = -1;
    SLayerData m_LayerData;
    CNestedAreaBaseWidget* m_pHeaderArea = nullptr;
    CNestedAreaBaseWidget* m_pToolArea = nullptr;
    CNestedAreaBaseWidget* m_pParamArea = nullptr;
    bool m_bOpen = false;
    // The list scans these two flags to find which panel receives a colour picked in the image.
    // The first panel with the flag set gets it.
    bool m_bPickingSrc = false;
    bool m_bPickingDst = false;
    GUI::CPushButton* m_pOpenButton = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    GUI::CCheckBox* m_pActiveCheckBox = nullptr;
    GUI::CPushButton* m_pPickSrcButton = nullptr;
    GUI::CColorElement* m_pSrcColorField = nullptr;
    GUI::CPushButton* m_pPickDstButton = nullptr;
    GUI::CColorElement* m_pDstColorField = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pMoveUpButton = nullptr;
    GUI::CPushButton* m_pMoveDownButton = nullptr;
    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pPasteButton = nullptr;
    GUI::CPushButton* m_pShowMaskButton = nullptr;
    GUI::CPushButton* m_pSaveMaskButton = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorImage* m_pColorImage = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftnessSlider = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrastSlider = nullptr;
    GUI::CSlider* m_pValContrastSlider = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
};

} // namespace ColorModule
