// The side panels of the colour replacement dialog: display options,
// navigator, histogram with the colour under the mouse, and the frame of the
// picking image view; plus the small classes the panels and the layer list
// share (the lockable panel base, the scroll area that keeps its position
// while disabled, the flat headline button of a layer panel).
#pragma once

#include "ColorModule_Image.h"
#include "ColorModule_PanelImages.h"
#include "ColorModule_Section.h"

#include "GUI_GlobalSectionFrame.h"
#include "GUI_LocalSectionFrame.h"
#include "GUI_PushButton.h"
#include "GUI_ScrollArea.h"

#include <QColor>

class CColorModule;
class HDRCollapsible;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CColorElement;
class CSlider;
} // namespace GUI

namespace ColorModule {

// The dialog is locked while a layer picks a colour (defined with the dialog).
bool IsDialogLocked(const CColorModule* dialog);

// "<H3><p>" + text + "</p></H3><p></p>", the module's tool-tip form.
QString ToolTip(const QString& text);
// A theme icon of the program's icon theme, empty when the theme lacks it.
QIcon ThemeIcon(const QString& name);

// Base of the dialog's panels; a lockable panel disables itself while a
// colour is being picked.
template <class T> class CControlBase : public T
{
public:
    CControlBase(CColorModule* dialog, QWidget* parent) : T(parent), m_pDialog(dialog) {}
    ~CControlBase() override = default;

    bool IsLocked() const { return m_bLockable && IsDialogLocked(m_pDialog); }
    CColorModule* Dialog() const { return m_pDialog; }

protected:
    CColorModule* m_pDialog;
    bool m_bLockable = true;
};

// The layer list's scroll area: disabling and enabling it around a colour
// pick must not make the list jump.
class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent);

    void StoreVisibleRegion();
    void ClearVisibleRegion() { m_iStoredPos = -1; }
    bool IsVisibleRegionAvailable() const { return m_iStoredPos >= 0; }
    void RestoreVisibleRegion();
    // Hides QWidget::setEnabled on purpose: the list calls it on every update.
    void setEnabled(bool enabled);

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iStoredPos = -1;
};

// The flat headline button of a layer panel's parameter groups.
class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT

public:
    explicit CHeadlineButton(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

// The collapsible section shared by the display, navigator and histogram
// panels; Content() is the layout the panel fills.
class CSectionPanel : public CControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    static const bool bDEFAULT_COLLAPS_STATE;

    CSectionPanel(CColorModule* dialog, QWidget* parent, const QString& title, const QString& toolTip);
    HDRCollapsible* Section() const { return m_pSection; }

protected:
    QVBoxLayout* Content() const { return m_pContentLayout; }
    void ResetSection();

private:
    HDRCollapsible* m_pSection;
    QVBoxLayout* m_pContentLayout;
};

class CDisplayControls : public CSectionPanel
{
    Q_OBJECT

public:
    static const QString strSAVE_GROUP_NAME;

    CDisplayControls(CColorModule* dialog, QWidget* parent);

    void Init() {}
    void Exit() {}
    void Reset();
    void Clear() { Reset(); }
    void Update(unsigned int flags);
    void UpdateControls();

    QColor GetPickMaskColor() const;
    QColor GetModifiedMaskColor() const;
    bool IsRealtimeUpdate() const { return m_Options.m_bRealtimeUpdate; }
    const SDisplayOptions& Options() const { return m_Options; }
    SDisplayOptions& Options() { return m_Options; }

    void tSave(QSettings& settings, const QString& dataFolder) const { m_Options.tSave(settings, dataFolder); }
    void tLoad(QSettings& settings, const QString& dataFolder, QPair<int, int>& version)
    {
        m_Options.tLoad(settings, dataFolder, version);
    }

    GUI::CPushButton* RealtimeButton() const { return m_pRealtimeButton; }
    GUI::CPushButton* PickMaskButton() const { return m_pPickMaskButton; }
    QPushButton* MaskColorButton(int i) const { return m_pMaskButtons[i]; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnRealtimeUpdate(bool bState);
    void OnMMColorChanged(int iButtonId);
    void OnPMColorChanged(bool bState);

private:
    void CreateControls(QVBoxLayout* layout);

    GUI::CPushButton* m_pRealtimeButton = nullptr;
    GUI::CPushButton* m_pPickMaskButton = nullptr;
    QPushButton* m_pMaskButtons[8] = {};
    QButtonGroup* m_pMaskGroup = nullptr;
    SDisplayOptions m_Options;
};

class CRadarControls : public CSectionPanel
{
    Q_OBJECT

public:
    CRadarControls(CColorModule* dialog, QWidget* parent, const IDialogPictures* pictures);
    ~CRadarControls() override;

    void Init();
    void Exit();
    void Reset() { ResetSection(); }
    void Clear() { Reset(); }
    void Update(unsigned int flags);
    void UpdateControls();
    // The large view the 1:1 button and the zoom slider drive; set by the
    // dialog once the view exists.
    void SetImageView(CImage* view);

    CRadarImage* RadarImage() const { return m_pRadarImage; }
    QPushButton* ZoomButton() const { return m_p1To1Button; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
    void OnZoom();

private:
    CRadarImage* m_pRadarImage;
    QPushButton* m_p1To1Button = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    CImage* m_pImageView = nullptr;
};

class CHistogrammControls : public CSectionPanel
{
    Q_OBJECT

public:
    CHistogrammControls(CColorModule* dialog, QWidget* parent, const IDialogPictures* pictures);
    ~CHistogrammControls() override;

    void Init() {}
    void Exit();
    void Reset() { ResetSection(); }
    void Clear() { Reset(); }
    void Update(unsigned int flags);

    CHistogrammImage* HistogramImage() const { return m_pHistogrammImage; }
    GUI::CColorElement* Swatch() const { return m_pSwatch; }
    GUI::CColorElement* RGBReadout() const { return m_pRGB; }
    GUI::CColorElement* HSLReadout() const { return m_pHSL; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor color);

private:
    CHistogrammImage* m_pHistogrammImage;
    GUI::CColorElement* m_pSwatch = nullptr;
    GUI::CColorElement* m_pRGB = nullptr;
    GUI::CColorElement* m_pHSL = nullptr;
};

class CImageControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    CImageControls(CColorModule* dialog, QWidget* parent, IImageViewOwner* owner);
    ~CImageControls() override;

    void Init();
    void Exit();
    void Update(unsigned int flags);
    CImage* ImageView() const { return m_pImage; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

private:
    CColorModule* m_pDialog;
    CImage* m_pImage;
};

} // namespace ColorModule
