/*
 * Builds the side panel with navigator and zoom, and the large stacked area that switches between
 * canvas, texture browser and colour wheel. The canvas holds the zoom: slider and button send
 * requests to it, and Update() copies its state back into them. In the central area the current
 * stack page and the perspective pick mode together decide whether the canvas counts as active.
 * One Escape shortcut serves both: it is enabled while another page or a pick is open, and it
 * leads back to the plain canvas. A finished pick writes into the selected mask's parameters and
 * then has the painter recalculate.
 */
#include "SePa_CentralControls.h"

#include "SePa_ColorWheel.h"
#include "SePa_Image.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_Radar.h"
#include "SePa_Selector.h"
#include "selectivepainter.h"

#include "GUI_AppServices.h"
#include "GUI_Slider.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"
#include "hdrcollapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

// --- Main controls ----------------------------------------------------------------

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* painter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(painter), m_pPainterWindow(painter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->SetHeader(tr("Selective Painter Window Radar Collapsible Title"));
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pRadarCollapsible->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pRadarCollapsible);

    m_pRadarCollapsible->AddVSpacer(6, true, true);
    auto* radarRow = new QHBoxLayout();
    radarRow->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(painter);
    m_pRadar->setObjectName(QStringLiteral("sepa_navigator"));
    m_pRadar->setFixedSize(318, 238);
    radarRow->addWidget(m_pRadar, 4);
    m_pRadarCollapsible->InsertLayout(radarRow, true);
    m_pRadarCollapsible->AddWidgetToHideList(m_pRadar);

    m_pRadarCollapsible->AddVSpacer(6, true, true);
    auto* zoomRow = new QHBoxLayout();
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(6);
    m_pZoom1To1Button = new QPushButton(this);
    m_pZoom1To1Button->setObjectName(QStringLiteral("sepa_zoom_1to1"));
    m_pZoom1To1Button->setFixedSize(30, 30);
    m_pZoom1To1Button->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1"), QIcon()));
    m_pZoom1To1Button->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    zoomRow->addWidget(m_pZoom1To1Button, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setObjectName(QStringLiteral("sepa_zoom_slider"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(270);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    zoomRow->addSpacing(2);
    m_pRadarCollapsible->InsertLayout(zoomRow, true);
    m_pRadarCollapsible->AddWidgetToHideList(m_pZoom1To1Button);
    m_pRadarCollapsible->AddWidgetToHideList(m_pZoomSlider);

    // Reacts to pressed, so the zoom changes on mouse down, not on release. The canvas is looked
    // up at that moment and need not exist yet when this constructor runs.
    connect(m_pZoom1To1Button, &QPushButton::pressed, this, [this] { m_pPainterWindow->GetCanvas()->OnZoom1To1(); });
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::Init()
{
    // Passes false so that the stored open state stays untouched: saving here would overwrite the
    // setting with the section's current state just before it is read back below.
    Exit(false);
    m_pRadar->Init();
    m_pRadarCollapsible->Collapse(GUI::CollapsibleValueFromSettings(ID_RADAR_COLLAPSIBLE));
}

void CSePa_MainControls::Exit(bool save)
{
    if (save)
        GUI::CollapsibleValueToSettings(ID_RADAR_COLLAPSIBLE, m_pRadarCollapsible->IsOpened());
    m_pRadar->Exit();
}

void CSePa_MainControls::Update(unsigned int flags)
{
    m_pRadar->Update(flags);
    CSePa_Image* canvas = m_pPainterWindow->GetCanvas();
    // The canvas is the source of the zoom value, so changes made elsewhere also show up in the
    // slider.
    m_pZoomSlider->SetValueFloat(canvas->GetZoomStrengthRel(), true);
    m_pZoom1To1Button->setEnabled(!canvas->Is1To1Zoom());
    // The base call needs the class name, because Update(unsigned int) in this class hides the
    // base version without arguments.
    CSePa_ControlBase<GUI::CGlobalSectionFrame>::Update();
}

void CSePa_MainControls::OnZoom()
{
    m_pPainterWindow->GetCanvas()->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
}

// --- Central controls -------------------------------------------------------------

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter* painter)
    : GUI::CLocalSectionFrame(painter), m_pSelectivePainter(painter)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);
    // The order of these three calls fixes the page indices: each adds one page to the stack, and
    // ShowArea() uses the EArea values 0, 1 and 2 directly as indices. A new page has to be added
    // in the place its enum value says.
    CreateImageArea();
    CreateSelectorArea();
    CreateColorWheelAera();
    m_pCloseShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works wherever the focus is in the window, so it stays disabled while there is nothing to
    // close; otherwise it would compete for Escape with other users of that key.
    m_pCloseShortcut->setContext(Qt::WindowShortcut);
    m_pCloseShortcut->setEnabled(false);
    connect(m_pCloseShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
    m_iPickPerspectiveMode = 0;
}

void CSePa_CentralControls::CreateImageArea()
{
    m_pImageArea = new QWidget(this);
    m_pImageArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(m_pImageArea);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CSePa_Image(m_pSelectivePainter);
    m_pImage->setObjectName(QStringLiteral("sepa_canvas"));
    layout->addWidget(m_pImage);
    m_pStack->addWidget(m_pImageArea);
}

void CSePa_CentralControls::CreateSelectorArea()
{
    m_pSelector = new CSePa_Selector(this);
    // The selector's parent is this frame, not the painter window, so the painter is handed over
    // separately.
    m_pSelector->SetPainter(m_pSelectivePainter);
    m_pSelector->setObjectName(QStringLiteral("sepa_selector"));
    m_pStack->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::CreateColorWheelAera()
{
    m_pColorWheel = new CSePa_ColorWheel(this);
    m_pColorWheel->setObjectName(QStringLiteral("sepa_colorwheel"));
    m_pStack->addWidget(m_pColorWheel);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

int CSePa_CentralControls::CurrentArea() const
{
    return m_pStack->currentIndex();
}

void CSePa_CentralControls::ShowArea(EArea area)
{
    // Showing the canvas switches Escape off, even if a pick is running; OnPickPerspective()
    // switches it on again for a new pick.
    m_pCloseShortcut->setEnabled(area == eAREA_SELECTOR || area == eAREA_COLORWHEEL);
    m_pStack->setCurrentIndex(area);
}

bool CSePa_CentralControls::IsImageActive() const
{
    // During a perspective pick the canvas page is visible but does not count as active.
    return m_pStack->currentIndex() == eAREA_IMAGE && m_iPickPerspectiveMode == 0;
}

void CSePa_CentralControls::Init()
{
    ShowArea(eAREA_IMAGE);
    m_pImage->Init();
    // Set directly, without OnPickPerspective(): ShowArea() has already disabled the shortcut, and
    // no signals are wanted for a plain reset.
    m_iPickPerspectiveMode = 0;
}

void CSePa_CentralControls::Exit()
{
    m_pImage->Exit();
}

void CSePa_CentralControls::Update(unsigned int flags)
{
    m_pImage->Update(flags);
}

void CSePa_CentralControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper)
        m_pImage->CreateShortcuts(helper);
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    // The page is initialised before it becomes visible, and painting is stopped before the update
    // is requested.
    m_pSelector->Init(iSelectedTextureIdx);
    ShowArea(eAREA_SELECTOR);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    Helper::TraceLine(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    m_pSelector->Reset();
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    m_pColorWheel->Init(iColorId, colCurrent);
    ShowArea(eAREA_COLORWHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    // Serves both uses of Escape and the pages' SigClose. With a page open, this line does the
    // work and the pick call normally returns at once because the mode is already 0; during a pick
    // the canvas is already showing and the next call ends the pick.
    ShowArea(eAREA_IMAGE);
    OnPickPerspective(0);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnPickPerspective(int iMode)
{
    // A repeated request for the current mode emits nothing. Changing straight from 1 to 2 does
    // pass, and sends both signals again.
    if (iMode == m_iPickPerspectiveMode)
        return;
    m_iPickPerspectiveMode = iMode;
    if (iMode == 1 || iMode == 2) {
        m_pCloseShortcut->setEnabled(true);
        emit SigStopPainting();
        emit SigZoomMin();
    } else {
        m_pCloseShortcut->setEnabled(false);
    }
}

void CSePa_CentralControls::OnSetPerspective(float fPosRel)
{
    // Without a running pick the position is dropped and no mask parameter changes; a mode other
    // than 0, 1 or 2 is set back to 0.
    if (m_iPickPerspectiveMode != 1 && m_iPickPerspectiveMode != 2) {
        OnPickPerspective(0);
        return;
    }
    // A reference, so the assignments below change the selected mask's own record.
    SSePa_MaskParam& p = m_pSelectivePainter->GetMaskContainer()->GetSelectedMaskParam();
    if (m_iPickPerspectiveMode == 1) {
        // A pick sets one axis and returns the other to its default, so horizontal and vertical
        // values from two picks do not add up.
        p.fTXT_PerspectiveHRel = ConvertPos(fPosRel);
        p.fTXT_PerspectiveVRel = SSePa_MaskParam::sfTXT_DefaultPerspectiveVRel();
    } else {
        p.fTXT_PerspectiveHRel = SSePa_MaskParam::sfTXT_DefaultPerspectiveHRel();
        p.fTXT_PerspectiveVRel = ConvertPos(fPosRel);
    }
    // The parameters must be written before this call, as the result is calculated from them. An
    // empty brush has no area, which makes the calculation cover the whole picture instead of one
    // dab.
    m_pSelectivePainter->GetPainter()->CalcResult(SSePa_Brush());
    // Ends the pick after one position; a further pick has to be started anew.
    OnPickPerspective(0);
}

// Maps each half of the range to its own band, with a jump in the middle. From 0 towards 0.5 the
// result falls from 0.25 towards 0.125; from 0.5 to 1 it falls from 0.875 to 0.75. For example,
// 0.25 gives 0.1875 and 0.75 gives 0.8125. Exactly 0.5 belongs to the upper half and gives 0.875.
// For inputs from 0 to 1, values between 0.25 and 0.75 do not occur.
float CSePa_CentralControls::ConvertPos(float fPosRel) const
{
    if (fPosRel < 0.5f)
        return Helper::MathLerp<float>(0.25f, 0.125f, 2.0f * fPosRel);
    return Helper::MathLerp<float>(0.875f, 0.75f, 2.0f * (fPosRel - 0.5f));
}
