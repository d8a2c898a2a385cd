// The smaller panels of the RAW adjust window's right column: the preview
// options (preview mode, smooth drawing, zoom, brightness), the histogram
// with the colour under the mouse, the group selector, and the apply and
// close buttons.
#pragma once

#include "GUI_GlobalSectionFrame.h"
#include "Helper_ImageBuffer.h"
#include "rawmodulelabel.h"

#include <QColor>
#include <QLabel>
#include <QSize>
#include <QVarLengthArray>

class CRawModule;
class CRawModuleGroupButton;
class QBoxLayout;
class QPixmap;

namespace GUI {
class CColorElement;
class CPushButton;
class CSlider;
} // namespace GUI

// The two flags hold the state and the buttons mirror it; zoom and brightness live in the picture
// object instead. Call Init and then UpdateControls to bring up the starting state.
class CRawModuleOptions : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleOptions(QWidget* parent);
    void Init();
    void Update() { UpdateControls(); }
    void UpdateControls();

    // False until Init switches it on, as with m_bSmoothTransform.
    bool m_bPreviewMode = false;
    GUI::CPushButton* m_pPreviewModeButton = nullptr;
    bool m_bSmoothTransform = false;
    GUI::CPushButton* m_pSmoothTransformButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;

signals:
    void SigResetZoom();
    // Carries CRawModule::eUPDATE_ values combined bit by bit.
    void SigUpdate(quint32 flags);

public slots:
    void OnPreviewModeEnable(bool on);
    void OnSmoothTransformEnable(bool on);
    void OnZoom();
    void OnBrightness();
};

// Keeps its last pixmap when an update fails, so it never falls back to an empty label.
class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize& size, QWidget* parent);
    void Init();
    void Update(const SRawModuleImageParam& image);

    // Size of the buffer in pixels, fixed at construction; below 1 in either direction nothing is
    // drawn.
    QSize m_Size;
    // One 32-bit ARGB word per pixel, created anew for each drawing.
    Helper::CImageBuffer<unsigned int, 1> m_Buffer;

private:
    bool MakeBuffer();
    void ShowBuffer();
};

class CRawModuleTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget* parent);
    ~CRawModuleTopControls() override;
    void Init();
    // Empty on purpose of its callers' common interface aside: the histogram and the mouse colour
    // have their own entry points.
    void Update() {}
    void UpdateHistogramm(const SRawModuleImageParam& image);
    void SetColorField(const QColor& colour, bool force);
    void CreateColorField(QBoxLayout* row);

    CRawModuleHistogramm* m_pHistogramm = nullptr;
    GUI::CColorElement* m_pRGBElement = nullptr;
    GUI::CColorElement* m_pHSLElement = nullptr;
    QLabel* m_pColorField = nullptr;
    // Owned here and deleted in the destructor.
    QPixmap* m_pColorPixmap = nullptr;
    // The colour last shown, against which SetColorField compares.
    QColor m_Color = QColor(0, 0, 0, 255);

public slots:
    void OnSetMouseColor(bool onImage, QColor colour);
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* parent);
    void Init();
    void Update();
    void EnableSelectors();

    // Holds available groups only, so an index here is not a group number; use the button's
    // m_iGroup.
    QVarLengthArray<CRawModuleGroupButton*, 256> m_vButtons;

signals:
    // Init sends -1, which stands for all groups.
    void SigGroupSelected(int group);

public slots:
    void OnSelection(int group);
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule* rawModule);
    void UpdateControls();

    // Also the parent widget; its controls may still be null, which disables the apply button.
    CRawModule* m_pRawModule;
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;
};
