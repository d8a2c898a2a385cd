// Two pages of the selective painter window. The main controls: a
// collapsible section with the navigator, the 1:1 button and the zoom slider,
// whose open state is kept from one run to the next. The central controls:
// the large area that shows the canvas, the texture browser or the colour
// wheel, and runs the texture perspective pick on the canvas.
#pragma once

#include "SePa_ControlBase.h"

#include "GUI_LocalSectionFrame.h"

#include <QColor>

class CSePa_ColorWheel;
class CSePa_Image;
class CSePa_Radar;
class CSePa_Selector;
class CShortcutHelper;
class HDRCollapsible;
class QShortcut;

namespace GUI {
class CSlider;
}

class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    static inline const QString ID_RADAR_COLLAPSIBLE = QStringLiteral("SelectivePainter/Radar");

    explicit CSePa_MainControls(CSelectivePainter* painter);

    void Init();
    void Exit(bool save);
    void Update(unsigned int flags);

    CSePa_Radar* GetRadar() const { return m_pRadar; }
    HDRCollapsible* Collapsible() const { return m_pRadarCollapsible; }
    QPushButton* Zoom1To1Button() const { return m_pZoom1To1Button; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

private slots:
    void OnZoom();

private:
    CSelectivePainter* m_pPainterWindow;
    HDRCollapsible* m_pRadarCollapsible = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_pZoom1To1Button = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};

class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    enum EArea
    {
        eAREA_IMAGE = 0,
        eAREA_SELECTOR = 1,
        eAREA_COLORWHEEL = 2,
    };

    explicit CSePa_CentralControls(CSelectivePainter* painter);

    void ShowArea(EArea area);
    bool IsImageActive() const;
    void Init();
    void Exit();
    void Update(unsigned int flags);
    void CreateShortcuts(CShortcutHelper* helper);
    // The picked position (0..1) as a relative perspective value.
    float ConvertPos(float fPosRel) const;

    CSePa_Image* GetImage() const { return m_pImage; }
    CSePa_Selector* GetSelector() const { return m_pSelector; }
    CSePa_ColorWheel* GetColorWheel() const { return m_pColorWheel; }
    int CurrentArea() const;
    int PickPerspectiveMode() const { return m_iPickPerspectiveMode; }
    QShortcut* CloseShortcut() const { return m_pCloseShortcut; }

public slots:
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnResetSelector();
    void OnOpenColorWheel(int iColorId, QColor colCurrent);
    void OnCloseCentralControls();
    void OnPickPerspective(int iMode);
    void OnSetPerspective(float fPosRel);

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

private:
    void CreateImageArea();
    void CreateSelectorArea();
    void CreateColorWheelAera();

    CSelectivePainter* m_pSelectivePainter;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pImageArea = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    CSePa_ColorWheel* m_pColorWheel = nullptr;
    CSePa_Image* m_pImage = nullptr;
    QShortcut* m_pCloseShortcut = nullptr;

public:
    // Texture perspective pick: 0 none, 1 horizontal, 2 vertical; the canvas
    // reads it.
    int m_iPickPerspectiveMode = 0;
};
