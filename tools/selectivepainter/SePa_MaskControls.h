// The mask controls of the selective painter window: which mask the user
// paints and edits (type buttons, the list of the type's masks), the
// settings and operations of the selected mask (activation, intensity, layer
// effect, undo, invert, clear, erode, dilate, smooth, copy, paste, save,
// load), and below them the page of the mask's type: the composite image
// and its placement, or the texture and its geometry and tone. Every change
// goes into the selected mask at once, recalculates the result and asks the
// window for an update; the page keeps no copy of any value.
#pragma once

#include "SePa_ControlBase.h"
#include "SePa_MaskContainer.h"
#include "SePa_MaskDescription.h"
#include "SePa_Thumbnail.h"

#include <QIcon>
#include <QVarLengthArray>

class CShortcutHelper;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
} // namespace GUI

// The widgets hold no state of their own that counts: a slot writes the widget's value into the
// parameters of the mask selected in the container and ends in Recalculate, and the Update methods
// copy the parameters back into the widgets. A new setting therefore needs both directions, or the
// page shows an old value after another mask is selected.
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT

public:
    static const int s_pType[4];

    explicit CSePa_MaskControls(CSelectivePainter* pPainter);

    void Update(unsigned int uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper* pHelper);
    void Init() {}
    void Reset();

    bool IsTypeIdxValid(int iTypeIdx) const;
    unsigned int MapToSubTypeIdx(int iTypeIdx, unsigned int uiCBIdx) const;
    QString SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const;
    void InitTypeSelector();
    void InitSubTypeSelector();
    void InitTypeControls();
    void UpdateSubTypeSelector();
    void UpdateControls();
    bool AreControlsEnabled() const;
    bool IsMaskAvailable(const CSePa_MaskDescription& mask) const;
    void ShowLayerMethodControls(bool show);
    void DeactivateDependantMasks() {}
    void PerformOperation(CSePa_MaskContainer::EMaskOperations op, bool bStrong);
    // Returns true only when a picture was really read into the selected composite mask's image.
    // It does not recalculate, so the caller has to do that on true, as COM_OnImageClicked does.
    bool LoadImage();
    // Puts the checkerboard into the image and writes nothing to the mask's path or stored size.
    // It starts no recalculation either.
    void RemoveImage();
    // Prepares the thumbnail's content, which UpdateCompositeControls later shows. It has to run
    // after the selection or the picture changes and before the controls are updated, otherwise
    // the thumbnail keeps the previous picture.
    void UpdateImageParam();
    // The counterpart of UpdateImageParam for the texture index, with the same order: this first,
    // then UpdateTextureControls.
    void UpdateTextureParam();

    // For tests and the window.
    int CurrentTypeIdx() const;
    GUI::CComboBox* SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CComboBox* LayerFXSelector() const { return m_pLayerFXSelector; }
    // The index is not checked and has to be 0 to 3.
    QPushButton* TypeButton(int i) const { return m_apTypeButtons[i]; }
    GUI::CPushButton* ActivateButton() const { return m_pActivateButton; }
    GUI::CPushButton* RemoveButton() const { return m_pRemoveButton; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensitySlider; }
    GUI::CPushButton* UndoButton() const { return m_pUndoButton; }
    // The index is not checked and has to be 0 to 5.
    GUI::CPushButton* OperationButton(int i) const { return m_apOperationButtons[i]; }
    GUI::CPushButton* InvertButton() const { return m_pInvertButton; }
    GUI::CPushButton* ClearButton() const { return m_pClearButton; }
    GUI::CPushButton* CopyButton() const { return m_pCopyButton; }
    // Mode 0 lies in one list and the modes from 1 on in the other, shifted down by one, so mode 3
    // gives m_apPasteModeButtons[2]. Neither list is checked for length, so the buttons must have
    // been created first.
    GUI::CPushButton* PasteButton(int mode) const
    {
        return mode == 0 ? m_apPasteButtons[0] : m_apPasteModeButtons[mode - 1];
    }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* LoadButton() const { return m_pLoadButton; }
    CSePa_TypeControlStack* TypeStack() const { return m_pTypeControlStack; }
    CSePa_Thumbnail* CompositeThumbnail() const { return m_pCompositeThumbnail; }
    CSePa_Thumbnail* TextureThumbnail() const { return m_pTextureThumbnail; }
    GUI::CComboBox* TXT_QualityComboBox() const { return m_pTXT_QualityComboBox; }
    // The texture page's seventeen sliders in the order of their fields.
    QVector<GUI::CSlider*> TXT_Sliders() const;
    QVector<GUI::CSlider*> COM_Sliders() const;
    // Mode 1 gives the H button and any other value the V button, even 0, which in
    // SigPickPerspective stands for no picking.
    GUI::CPushButton* TXT_PickPerspectiveButton(int mode) const
    {
        return mode == 1 ? m_pTXT_PickPerspectiveHButton : m_pTXT_PickPerspectiveVButton;
    }
    GUI::CPushButton* TXT_PickPerspectiveHelperButton(int mode) const
    {
        return mode == 1 ? m_pTXT_PickPerspectiveHelperHButton : m_pTXT_PickPerspectiveHelperVButton;
    }
    GUI::CPushButton* TXT_DefaultsButton() const { return m_pTXT_DefaultsButton; }
    GUI::CPushButton* COM_DefaultsButton() const { return m_pCOM_DefaultsButton; }
    GUI::CPushButton* COM_TilingButton() const { return m_pCOM_TilingButton; }
    GUI::CPushButton* COM_AutoAspectButton() const { return m_pCOM_AutoAspectButton; }
    GUI::CPushButton* COM_FlipButton(int axis) const { return axis == 0 ? m_pCOM_FlipXButton : m_pCOM_FlipYButton; }

    // These two flags belong to the panel and not to a mask, so they stay as they are when another
    // mask is selected. The helper buttons' slots write them, and UpdateTextureControls puts them
    // back into the buttons.
    bool m_bPickPerspectiveHelperH = true;
    bool m_bPickPerspectiveHelperV = true;

signals:
    void SigSelected(const CSePa_MaskDescription& mask);
    // Sent by a click on the texture thumbnail and carries the selected mask's present index,
    // which is negative when it has no texture. TXT_OnSelect is the slot that takes a new index.
    void SigSelectTexture(int iTextureIdx);
    void SigOpenColorWheel(int iColorId, QColor colCurrent);
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    // The mode is 1 for H, 2 for V and 0 when the button was released.
    void SigPickPerspective(int iMode);

public slots:
    void TXT_OnSelect(int iTextureIdx);
    void OnImageEntered() {}

private slots:
    void OnTypeSelected(int iTypeIdx, bool bForce);
    // A form for callers that have nothing but an index; it passes false for bForce.
    void OnTypeSelected(int iTypeIdx) { OnTypeSelected(iTypeIdx, false); }
    void OnSubTypeSelected(int iCBIdx);
    void OnLayerFXSelected(int iCBIdx);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnOperation(int iIdx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int iCopyMode);
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnAspect();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnQualityChanged(int iQuality);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnPerspectiveH();
    void TXT_OnPerspectiveV();
    void TXT_OnPickPerspectiveH(bool bState);
    void TXT_OnPickPerspectiveV(bool bState);
    void TXT_OnPickPerspectiveHelperH(bool bState);
    void TXT_OnPickPerspectiveHelperV(bool bState);
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateTypeSelector(QGroupBox* pBox);
    void CreateMaskSelector(QGroupBox* pBox);
    void CreateMaskControls(QGroupBox* pBox);
    void CreateGeneralControls(QGroupBox* pBox);
    void CreateTypeControls(QGroupBox* pBox);
    void CreateStandardControls(QVBoxLayout* pLayout);
    void CreateCompositeControls(QVBoxLayout* pLayout);
    void CreateTextureControls(QVBoxLayout* pLayout);
    // Writes the page's own Defaults button through ppButton. The composite and the texture page
    // call this one builder with different members, and each enables its button by its own
    // parameters.
    void CreateCommonControls(QVBoxLayout* pLayout, GUI::CPushButton** ppButton);
    GUI::CPushButton* SquareButton(const QString& tooltip);
    // The texts are passed untranslated and go through tr() inside, so callers mark them with
    // QT_TR_NOOP for the translation tools to find. The slot is a plain member function pointer
    // without parameters.
    GUI::CSlider* PageSlider(QVBoxLayout* pLayout, const char* caption, const char* left, const char* right,
                             const char* tooltip, const QString& gradient, float reset, void (CSePa_MaskControls::*slot)());
    void UpdateCompositeControls(const SSePa_MaskParam& p);
    void UpdateTextureControls(const SSePa_MaskParam& p);
    // The common end of every change: the result for the whole image, then
    // the window's update.
    void Recalculate(quint32 flags);
    // The pointer to member lets one routine serve all float fields of the texture page; the slots
    // differ only in the field and slider they name.
    void SetTextureValue(float SSePa_MaskParam::*field, GUI::CSlider* slider);
    void SetCompositeValue(float SSePa_MaskParam::*field, GUI::CSlider* slider);
    void ImageFlip(bool mirror);
    CSePa_MaskContainer& Masks() const;

    // Gives the page the main window, the image container, the canvas and the central controls. It
    // is used without a null check.
    CSelectivePainter* m_pPainterWindow;
    unsigned int m_uiNumEnabledTypes = 0;
    int m_iDefaultTypeIdx = -1;
    // True while the thumbnail already shows m_CompositeIconParam. UpdateImageParam clears it and
    // UpdateCompositeControls sets it, so SetImage runs once for a new picture and not again on
    // each slider movement.
    bool m_bCompositeIconShown = false;
    // Does the same for m_TextureIconParam, between UpdateTextureParam and UpdateTextureControls.
    bool m_bTextureIconShown = false;
    QIcon m_InactiveIcon;
    QIcon m_ActiveIcon;
    QVarLengthArray<unsigned int, 256> m_auiStandardSubTypeOrder;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    // An invalid ImageMetric in here means that there is no picture to show, and the thumbnail is
    // cleared.
    CSePa_Thumbnail::SIconParam m_CompositeIconParam;
    // A negative iIndex in here means no texture; 0 is a usable index.
    CSePa_Thumbnail::SIconParam m_TextureIconParam;
    GUI::CComboBox* m_pLayerFXSelector = nullptr;
    GUI::CPushButton* m_pActivateButton = nullptr;
    GUI::CSlider* m_pIntensitySlider = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pCOM_TilingButton = nullptr;
    GUI::CPushButton* m_pCOM_AutoAspectButton = nullptr;
    GUI::CPushButton* m_pCOM_FlipXButton = nullptr;
    GUI::CPushButton* m_pCOM_FlipYButton = nullptr;
    GUI::CSlider* m_pCOM_ZoomSlider = nullptr;
    GUI::CSlider* m_pCOM_ScrollHSlider = nullptr;
    GUI::CSlider* m_pCOM_ScrollVSlider = nullptr;
    GUI::CSlider* m_pCOM_LuminanceSlider = nullptr;
    GUI::CSlider* m_pCOM_AspectSlider = nullptr;
    GUI::CComboBox* m_pTXT_QualityComboBox = nullptr;
    GUI::CSlider* m_pTXT_ScaleSlider = nullptr;
    GUI::CSlider* m_pTXT_ScaleHSlider = nullptr;
    GUI::CSlider* m_pTXT_ScaleVSlider = nullptr;
    GUI::CSlider* m_pTXT_OffsetHSlider = nullptr;
    GUI::CSlider* m_pTXT_OffsetVSlider = nullptr;
    GUI::CSlider* m_pTXT_PerspectiveHSlider = nullptr;
    GUI::CSlider* m_pTXT_PerspectiveVSlider = nullptr;
    GUI::CPushButton* m_pTXT_PickPerspectiveHButton = nullptr;
    GUI::CPushButton* m_pTXT_PickPerspectiveVButton = nullptr;
    GUI::CPushButton* m_pTXT_PickPerspectiveHelperHButton = nullptr;
    GUI::CPushButton* m_pTXT_PickPerspectiveHelperVButton = nullptr;
    GUI::CSlider* m_pTXT_SpecularitySlider = nullptr;
    GUI::CSlider* m_pTXT_LuminanceSlider = nullptr;
    GUI::CSlider* m_pTXT_ContrastSlider = nullptr;
    GUI::CSlider* m_pTXT_GammaRSlider = nullptr;
    GUI::CSlider* m_pTXT_GammaGSlider = nullptr;
    GUI::CSlider* m_pTXT_GammaBSlider = nullptr;
    GUI::CSlider* m_pTXT_ImageStructureSlider = nullptr;
    GUI::CSlider* m_pTXT_DistortHSlider = nullptr;
    GUI::CSlider* m_pTXT_DistortVSlider = nullptr;
    GUI::CSlider* m_pTXT_ColorSourceSlider = nullptr;
    GUI::CPushButton* m_pCOM_DefaultsButton = nullptr;
    GUI::CPushButton* m_pTXT_DefaultsButton = nullptr;
    GUI::CPushButton* m_pUndoButton = nullptr;
    GUI::CPushButton* m_apOperationButtons[6] = {};
    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pClearButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    // PasteButton hands out just the first entry of this list, as mode 0; the other modes come
    // from m_apPasteModeButtons.
    QVarLengthArray<GUI::CPushButton*, 256> m_apPasteButtons;
    QVarLengthArray<GUI::CPushButton*, 256> m_apPasteModeButtons;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pLoadButton = nullptr;
    CSePa_Thumbnail* m_pCompositeThumbnail = nullptr;
    CSePa_Thumbnail* m_pTextureThumbnail = nullptr;
    CSePa_TypeControlStack* m_pTypeControlStack = nullptr;
    QPushButton* m_apTypeButtons[4] = {};
};
