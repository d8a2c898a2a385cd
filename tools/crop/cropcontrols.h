// The crop window's three bars. Above the picture: the aspect presets or a
// typed A:B ratio, resetting the selection, centre crop, the helper overlay
// and centre marking, and mirroring the spiral. Below it: the caption bar
// (text, band, size, top or bottom) and the reset, accept and cancel buttons
// whose labels depend on what the window crops. The bars write the window's
// crop settings directly or call the window, and ask it to render again
// through SigUpdate; the window calls back to refresh them.
#pragma once

#include "GUI_GlobalSectionFrame.h"
#include "Helper_CropData.h"

#include <QVector>
#include <QWidget>

class CCropWindow;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    static const CAspectRatio::ERatios peASPECT_ITEM_RATIO[72];
    static const char* const pstrASPECT_ITEM_DESC[72];
    static const QString strDESC_SEPARATOR;

    explicit CCropTopControls(CCropWindow* window);

    void SetUpAspectRatios();
    void UpdateControls(bool moveFocus);
    void SyncData(const SCropData& data);
    void Reset();

    GUI::CComboBox* AspectCombo() const { return m_pAspectCombo; }
    QDoubleSpinBox* AspectSpin(int index) const { return m_pAspectSpin[index]; }
    QPushButton* HelperButton(int id) const { return m_pHelperButtons[id]; }
    GUI::CPushButton* CenterButton() const { return m_pCenterButton; }
    GUI::CPushButton* CenterCropButton() const { return m_pCenterCropButton; }
    GUI::CPushButton* FlipXButton() const { return m_pFlipXButton; }
    GUI::CPushButton* FlipYButton() const { return m_pFlipYButton; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    int NumListedPresets() const { return static_cast<int>(m_vecItemRatio.size()); }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectSelected(int index);
    void OnAspectValueChanged(int index);
    void OnAspectReset();
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnCenterCrop(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);

private:
    void CreateControls(QHBoxLayout* layout);

    CCropWindow* m_pWindow;
    QPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pCenterButton = nullptr;
    GUI::CPushButton* m_pCenterCropButton = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CComboBox* m_pAspectCombo = nullptr;
    QLabel* m_pColonLabel = nullptr;
    QButtonGroup* m_pHelperGroup = nullptr;
    QDoubleSpinBox* m_pAspectSpin[2] = {};
    QPushButton* m_pHelperButtons[4] = {};
    QVector<CAspectRatio::ERatios> m_vecItemRatio;
    QVector<int> m_vecItemIndex;
    bool m_bAspectsSetUp = false;
};

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CCropBottomControls(CCropWindow* window);

    void SetControls();
    void EnableControls();

    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* AcceptButton(int mode) const;
    QPushButton* CancelButton(int mode) const;

private:
    void CreateControls(QHBoxLayout* layout);

    CCropWindow* m_pWindow;
    QPushButton* m_pResetButton = nullptr;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    int m_piAcceptIndex[2] = {-1, -1};
    int m_piCancelIndex[2] = {-1, -1};
};

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT

public:
    explicit CCropSubtitleControls(CCropWindow* owner);

    void SyncData(const SCropData& data);
    void Reset();

    GUI::CLineEdit* TextEdit() const { return m_pTextEdit; }
    GUI::CPushButton* BackgroundButton() const { return m_pBackgroundButton; }
    QPushButton* PositionButton(int id) const { return m_ppPositionButton[id]; }
    QPushButton* SizeButton(int id) const { return m_ppSizeButton[id]; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString& text);
    void OnBackgroundChanged(bool state);
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);

private:
    void CreateControls(QHBoxLayout* layout);

    CCropWindow* m_pOwner;
    GUI::CLineEdit* m_pTextEdit = nullptr;
    GUI::CPushButton* m_pBackgroundButton = nullptr;
    QPushButton* m_ppPositionButton[2] = {};
    QPushButton* m_ppSizeButton[3] = {};
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)
