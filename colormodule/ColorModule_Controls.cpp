/*
 * Lays out the dialog's panels and moves state between their widgets and the options or picture
 * view behind them. User actions enter through Qt signals: the display panel stores the choice in
 * its options and emits SigUpdate, while the zoom slider writes straight to the view. The way back
 * is Update, which passes the flags to the embedded picture, if there is one, and sets the widgets
 * from the stored state. Widget values set on that way back must not look like user input, so
 * signals are blocked where a setter would trigger them. The navigator needs SetImageView before
 * its zoom controls have any effect.
 */
#include "ColorModule_Controls.h"

#include "GUI_AppServices.h"
#include "GUI_ColorElement.h"
#include "GUI_Helper.h"
#include "GUI_Slider.h"
#include "hdrcollapsible.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ColorModule {

namespace {

// Sent with SigUpdate when one of the two mask colour choices changes; the real-time switch sends
// 0 instead.
constexpr unsigned int kFlagRepaintMask = 0x40;
// The derived panels size their contents by hand to fit this width: a picture 454 pixels wide
// leaves 26 for frames and margins. Change the sizes together.
constexpr int kPanelWidth = 480;

// The modified-area mask colours, in the order of their buttons.
const struct
{
    // An entry's index is also its button id and the value kept in m_iMMColor, so moving an entry
    // changes the colour an index means. Index 1, for example, gives qRgb(255, 32, 32).
    const char* icon;
    QRgb colour;
} kMaskColours[8] = {
    {"Farbfilter_weiss", qRgb(255, 255, 255)}, {"Farbfilter_rot", qRgb(255, 32, 32)},
    {"Farbfilter_orange", qRgb(255, 165, 32)}, {"Farbfilter_gelb", qRgb(224, 224, 32)},
    {"Farbfilter_grun", qRgb(32, 192, 32)},    {"Farbfilter_cyan", qRgb(48, 224, 224)},
    {"Farbfilter_blau", qRgb(64, 64, 255)},    {"Farbfilter_violett", qRgb(192, 32, 192)},
};

// The row is created without a parent; the caller must add it to a layout, which then owns it.
QHBoxLayout* bareRow()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

QString ToolTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QIcon ThemeIcon(const QString& name)
{
    return QIcon::fromTheme(name, QIcon());
}

// --- Scroll area and headline button -------------------------------------------

CScrollArea::CScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

// A stored position refers to the old scroll range, so it is dropped once the range changes; a
// later restore then does nothing.
void CScrollArea::VerticalRangeChanged(int, int)
{
    ClearVisibleRegion();
}

void CScrollArea::StoreVisibleRegion()
{
    m_iStoredPos = verticalScrollBar()->value();
}

void CScrollArea::RestoreVisibleRegion()
{
    QScrollBar* bar = verticalScrollBar();
    // A position outside the present range is ignored, not clamped: with 300 stored and a range of
    // 0 to 200 the bar stays where it is.
    if (!IsVisibleRegionAvailable() || m_iStoredPos < bar->minimum() || m_iStoredPos > bar->maximum())
        return;
    if (bar->value() != m_iStoredPos)
        bar->setValue(m_iStoredPos);
}

void CScrollArea::setEnabled(bool enabled)
{
    // Repeated calls with the same state must end here, otherwise a second disable would overwrite
    // the position stored by the first.
    if (isEnabled() == enabled)
        return;
    if (enabled) {
        QWidget::setEnabled(true);
        // Restoring does not clear the stored value, so this returns to the position held when the
        // list was disabled, unless a range change has dropped it meanwhile.
        RestoreVisibleRegion();
    } else {
        // The position has to be taken before the widget is disabled, because the bar may move
        // during that call; the restore afterwards undoes such a move at once.
        StoreVisibleRegion();
        QWidget::setEnabled(false);
        RestoreVisibleRegion();
    }
}

CHeadlineButton::CHeadlineButton(QWidget* parent) : GUI::CPushButton(parent, true)
{
    // The Ignored policy keeps a long headline from widening the layer panel; the button takes
    // whatever width the layout gives it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFlat(true);
}

void CHeadlineButton::showEvent(QShowEvent* event)
{
    // Codes such as #STYLE_BACKGROUND+3 are not Qt style sheet syntax and must be replaced first.
    // Doing this at each show resolves them anew every time the button appears. The hover rule
    // stands after the enabled rule because, at equal weight, the later one wins.
    setStyleSheet(GUI::ReplaceStyleSheetCodes(
        QStringLiteral("QPushButton:disabled { background-color: #STYLE_BACKGROUND+3; border: none; } "
                       "QPushButton:enabled { background-color: #STYLE_BACKGROUND+4; border: none; } "
                       "QPushButton:hover { background-color: #STYLE_BACKGROUND+5; border: none; } ")));
    GUI::CPushButton::showEvent(event);
}

// --- Section panels ------------------------------------------------------------

const bool CSectionPanel::bDEFAULT_COLLAPS_STATE = false;

// Nests a content widget with its own layout inside the collapsible section. Derived constructors
// add their rows to that layout through Content(), so it must be complete when this constructor
// returns.
CSectionPanel::CSectionPanel(CColorModule* dialog, QWidget* parent, const QString& title, const QString& toolTip)
    : CControlBase<GUI::CGlobalSectionFrame>(dialog, parent)
{
    // The side panels stay usable while a colour is picked.
    m_bLockable = false;
    setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSection = new HDRCollapsible(this);
    m_pSection->SetHeader(title);
    m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pSection->setToolTip(toolTip);
    layout->addWidget(m_pSection);
    auto* content = new QWidget(m_pSection);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pContentLayout = new QVBoxLayout(content);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->addSpacing(6);
    m_pSection->AddWidget(content, true, true);
}

void CSectionPanel::ResetSection()
{
    m_pSection->Collapse(bDEFAULT_COLLAPS_STATE);
}

// --- Display options -----------------------------------------------------------

const QString CDisplayControls::strSAVE_GROUP_NAME = QStringLiteral("DisplayControls");

CDisplayControls::CDisplayControls(CColorModule* dialog, QWidget* parent)
    : CSectionPanel(dialog, parent, tr("Zarod Adjust Window Display Controls Title"),
                    ToolTip(tr("tooltip Zarod Adjust Window Display Controls")))
{
    CreateControls(Content());
    Reset();
}

void CDisplayControls::CreateControls(QVBoxLayout* layout)
{
    QHBoxLayout* row = bareRow();
    layout->addLayout(row);

    m_pRealtimeButton = new GUI::CPushButton(this, true);
    m_pRealtimeButton->setFixedSize(34, 34);
    m_pRealtimeButton->setCheckable(true);
    m_pRealtimeButton->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Realtime Update")));
    row->addWidget(m_pRealtimeButton, 0, Qt::AlignLeft);
    // The toggled signal also fires when code changes the check state, which is why UpdateControls
    // blocks it.
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);

    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addSpacing(4);
    m_pMaskGroup = new QButtonGroup(this);
    // Exclusive checking lets UpdateControls check one button and rely on the group to release the
    // previous one.
    m_pMaskGroup->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(20, 20);
        b->setIcon(ThemeIcon(QString::fromLatin1(kMaskColours[i].icon)));
        b->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Modified Mask Zarod")));
        b->setCheckable(true);
        m_pMaskButtons[i] = b;
        m_pMaskGroup->addButton(b, i);
        row->addWidget(b, 0, Qt::AlignHCenter);
    }
    // idPressed reports a press, not a change made by setChecked, so UpdateControls can set these
    // buttons without a signal blocker.
    connect(m_pMaskGroup, &QButtonGroup::idPressed, this, &CDisplayControls::OnMMColorChanged);
    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pPickMaskButton = new GUI::CPushButton(this, true);
    m_pPickMaskButton->setFixedSize(34, 34);
    m_pPickMaskButton->setIcon(ThemeIcon(QStringLiteral("CM_PickMaskColor")));
    m_pPickMaskButton->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Pickable Mask Zarod")));
    m_pPickMaskButton->setCheckable(true);
    row->addWidget(m_pPickMaskButton, 0, Qt::AlignRight);
    connect(m_pPickMaskButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
}

// Sets back the options but not the buttons; those show the defaults after the next
// UpdateControls.
void CDisplayControls::Reset()
{
    ResetSection();
    m_Options = SDisplayOptions();
}

void CDisplayControls::Update(unsigned int)
{
    UpdateControls();
    // The section base clears m_bLockable, so IsLocked is false here and the panel stays enabled
    // during a colour pick.
    setEnabled(!IsLocked());
}

void CDisplayControls::UpdateControls()
{
    {
        // Without the blocker, setChecked would run OnRealtimeUpdate and announce a change that
        // the user did not make.
        const QSignalBlocker block(m_pRealtimeButton);
        m_pRealtimeButton->setChecked(m_Options.m_bRealtimeUpdate);
    }
    // The toggle handler does not touch the icon, so the on or off picture follows when this
    // method next runs.
    m_pRealtimeButton->setIcon(
        ThemeIcon(m_Options.m_bRealtimeUpdate ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    // An index outside 0 to 7 leaves the buttons as they are; GetModifiedMaskColor answers white
    // for it.
    if (m_Options.m_iMMColor >= 0 && m_Options.m_iMMColor < 8)
        m_pMaskButtons[m_Options.m_iMMColor]->setChecked(true);
    const QSignalBlocker block(m_pPickMaskButton);
    m_pPickMaskButton->setChecked(m_Options.m_iPMColor == 1);
}

QColor CDisplayControls::GetPickMaskColor() const
{
    // The value 1 means white; any other value gives black.
    return m_Options.m_iPMColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

QColor CDisplayControls::GetModifiedMaskColor() const
{
    const int i = m_Options.m_iMMColor;
    return (i >= 0 && i < 8) ? QColor(kMaskColours[i].colour) : QColor(255, 255, 255);
}

void CDisplayControls::OnRealtimeUpdate(bool bState)
{
    m_Options.m_bRealtimeUpdate = bState;
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iButtonId)
{
    // Pressing the button that is already checked still fires idPressed; returning here avoids a
    // needless mask repaint.
    if (iButtonId == m_Options.m_iMMColor)
        return;
    m_Options.m_iMMColor = iButtonId;
    emit SigUpdate(kFlagRepaintMask);
}

void CDisplayControls::OnPMColorChanged(bool bState)
{
    const int colour = bState ? 1 : 0;
    // After a reset or load the button can lag behind the options. A click may then merely bring
    // it to the stored value, which leaves nothing to announce.
    if (colour == m_Options.m_iPMColor)
        return;
    m_Options.m_iPMColor = colour;
    emit SigUpdate(kFlagRepaintMask);
}

// --- Navigator -----------------------------------------------------------------

CRadarControls::CRadarControls(CColorModule* dialog, QWidget* parent, const IDialogPictures* pictures)
    : CSectionPanel(dialog, parent, tr("Zarod Adjust Window Radar Control Title"),
                    ToolTip(tr("tooltip Zarod Adjust Window Radar Control")))
{
    QHBoxLayout* imageRow = bareRow();
    Content()->addLayout(imageRow);
    m_pRadarImage = new CRadarImage(this, pictures);
    m_pRadarImage->setFixedSize(454, 340);
    imageRow->addWidget(m_pRadarImage, 0, Qt::AlignHCenter);
    connect(m_pRadarImage, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);

    QHBoxLayout* row = bareRow();
    Content()->addLayout(row);
    row->addSpacing(6);
    m_p1To1Button = new QPushButton(this);
    m_p1To1Button->setFixedSize(30, 30);
    m_p1To1Button->setIcon(ThemeIcon(QStringLiteral("SP_1zu1")));
    m_p1To1Button->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window 1-Zu-1 Zoom")));
    row->addWidget(m_p1To1Button, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(394);
    m_pZoomSlider->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Zoom")));
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    row->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    Reset();
}

CRadarControls::~CRadarControls()
{
    // Deleted while the panel's own members still exist, not later by the QWidget destructor. A
    // deleted child leaves its parent's list, so Qt does not delete it again.
    delete m_pRadarImage;
}

// Passing null detaches the view. The panel does not own the view and keeps a plain pointer, so
// the view must be detached or replaced here before it is destroyed.
void CRadarControls::SetImageView(CImage* view)
{
    // The null signal and slot act as wildcards and drop all connections from the button to the
    // old view; setting the same view twice therefore does not make one press act twice.
    if (m_pImageView)
        disconnect(m_p1To1Button, nullptr, m_pImageView, nullptr);
    m_pImageView = view;
    if (view)
        connect(m_p1To1Button, &QPushButton::pressed, view, &CImage::OnZoom1To1);
}

void CRadarControls::Init()
{
    m_pRadarImage->Init();
}

void CRadarControls::Exit()
{
    m_pRadarImage->Exit();
}

void CRadarControls::Update(unsigned int flags)
{
    m_pRadarImage->Update(flags);
    UpdateControls();
    setEnabled(!IsLocked());
}

void CRadarControls::UpdateControls()
{
    // Until a view is set, the button and slider keep their present state.
    if (!m_pImageView)
        return;
    // Both controls are read back from the view, so they also follow zoom changes made outside
    // this panel.
    m_p1To1Button->setEnabled(!m_pImageView->Is1To1Zoom());
    m_pZoomSlider->SetValueFloat(m_pImageView->GetZoomStrengthRel(), true);
}

// Hands the slider's relative strength to the view, the reverse of UpdateControls. The panel
// itself emits no SigUpdate for it.
void CRadarControls::OnZoom()
{
    if (m_pImageView)
        m_pImageView->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
}

// --- Histogram -----------------------------------------------------------------

CHistogrammControls::CHistogrammControls(CColorModule* dialog, QWidget* parent, const IDialogPictures* pictures)
    : CSectionPanel(dialog, parent, tr("Zarod Adjust Window Histogramm Title"),
                    ToolTip(tr("tooltip Zarod Adjust Window Histogramm")))
{
    QHBoxLayout* imageRow = bareRow();
    Content()->addLayout(imageRow);
    m_pHistogrammImage = new CHistogrammImage(this, pictures);
    m_pHistogrammImage->setFixedSize(454, 227);
    imageRow->addWidget(m_pHistogrammImage, 0, Qt::AlignHCenter);

    QHBoxLayout* row = bareRow();
    row->setSpacing(0);
    Content()->addLayout(row);
    row->addSpacing(2);
    m_pSwatch = new GUI::CColorElement(GUI::CColorElement::eNone, QSize(20, 20), this);
    row->addWidget(m_pSwatch, 0, Qt::AlignLeft);
    row->addStretch();
    row->addWidget(new QLabel(tr("RGB:"), this), 0, Qt::AlignRight);
    row->addSpacing(5);
    m_pRGB = new GUI::CColorElement(GUI::CColorElement::eRGB, false, this);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Mouse Pos Zarod RGB")));
    row->addWidget(m_pRGB, 0, Qt::AlignRight);
    row->addStretch();
    row->addWidget(new QLabel(tr("HSL:"), this), 0, Qt::AlignRight);
    row->addSpacing(5);
    m_pHSL = new GUI::CColorElement(GUI::CColorElement::eHSL, false, this);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(ToolTip(tr("tooltip Zarod Adjust Window Mouse Pos Zarod HSL")));
    row->addWidget(m_pHSL, 0, Qt::AlignRight);
    row->addSpacing(2);
    Reset();
}

CHistogrammControls::~CHistogrammControls()
{
    // Removed ahead of the remaining child widgets, as in the navigator panel.
    delete m_pHistogrammImage;
}

void CHistogrammControls::Exit()
{
    m_pHistogrammImage->Exit();
}

void CHistogrammControls::Update(unsigned int flags)
{
    m_pHistogrammImage->Update(flags);
    setEnabled(!IsLocked());
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor color)
{
    // With bVisible false the passed colour is ignored: all three elements turn black and
    // disabled, so no old reading stays behind.
    const QColor c = bVisible ? color : QColor(0, 0, 0);
    for (GUI::CColorElement* e : {m_pSwatch, m_pRGB, m_pHSL}) {
        e->SetEnabled(bVisible);
        e->Set(c);
    }
}

// --- Image frame ---------------------------------------------------------------

CImageControls::CImageControls(CColorModule* dialog, QWidget* parent, IImageViewOwner* owner)
    : GUI::CLocalSectionFrame(parent), m_pDialog(dialog)
{
    // Lets the frame take the space left beside the side panels, whose width is fixed.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pImage = new CImage(this, owner);
    layout->addWidget(m_pImage);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

CImageControls::~CImageControls()
{
    delete m_pImage;
}

void CImageControls::Init()
{
    m_pImage->Init();
}

void CImageControls::Exit()
{
    m_pImage->Exit();
}

void CImageControls::Update(unsigned int flags)
{
    // There is no lock test here, unlike in the side panels, because this frame does not derive
    // from CControlBase; a running colour pick does not disable it through this call.
    m_pImage->Update(flags);
}

} // namespace ColorModule
