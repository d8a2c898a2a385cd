/*
 * Shows one picture in a scrollable, zoomable label, with tool buttons above and two status lines
 * below. SetPixmap records the picture's size, and the zoom paths set the slider and end in
 * resizeLabel, which scales the label and places the scroll bars. The checked fit button makes the
 * view follow the window's size; zooming by hand releases it. Modes, image series and geometry
 * operations come from the host s_pHost, which may be null. Pointer moves fill the status lines
 * and update the host's radar label.
 */
#include "hdrimagepreview.h"

#include "hdrpositionpicker.h"

#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrpreviewlabel.h"
#include "hdrslider.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "MP_settings.h"
#include "usagecounter.h"

// Set by the constructor, so the preview built last is the one found here.
HDRImagePreview* g_pHDRImagePreview = nullptr;
IImagePreviewHost* HDRImagePreview::s_pHost = nullptr;

namespace {

// Percent. The slider's range and the clamp in setZoom share these limits, while the step serves
// only the zoom in and zoom out slots.
constexpr int kZoomMin = 5;
constexpr int kZoomMax = 1000;
constexpr int kZoomStep = 25;

bool hostPreviewMode()
{
    IImagePreviewHost* h = HDRImagePreview::Host();
    // Without a host the mode counts as on; real time below does the same.
    return h ? h->PreviewModeFlag() : true;
}

bool hostRealTimeMode()
{
    IImagePreviewHost* h = HDRImagePreview::Host();
    return h ? h->RealTimeModeFlag() : true;
}

QWidget* transparentSpacer(QWidget* parent)
{
    // An expanding spacer takes up free room. One at each end of the tool bar keeps the buttons
    // between them centred.
    auto* w = new QWidget(parent);
    w->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return w;
}

} // namespace

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar* /*secondToolBar*/) : QWidget(parent)
{
    g_pHDRImagePreview = this;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    if (toolBar)
        toolBar->addWidget(transparentSpacer(toolBar));
    m_pPreviewModeButton = makeButton(toolBar, QStringLiteral("PreviewMode"), tr("Vorschaumodus an/aus"),
                                      &m_pPreviewModeAction);
    m_pPreviewModeButton->setCheckable(true);
    // Set before the connects: a toggled signal now would reach previewModeToggled, which uses the
    // real time button created further down.
    m_pPreviewModeButton->setChecked(hostPreviewMode());
    // Qt calls connections in the order they were made, so previewModeButtonToggled goes out
    // before previewModeToggled may switch real time on as well.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeButtonToggled);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    m_pRealTimeButton = makeButton(toolBar, QStringLiteral("RealtimeMode"), tr("Echtzeitberechnung an/aus"));
    m_pRealTimeButton->setCheckable(true);
    m_pRealTimeButton->setChecked(hostRealTimeMode());
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeButtonToggled);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);

    m_pRefreshButton = makeButton(toolBar, QStringLiteral("RealtimeModeRefresh"), tr("neu berechnen"));
    // Recalculating by hand is only offered while real time is off.
    m_pRefreshButton->setEnabled(!hostRealTimeMode());
    connect(m_pRefreshButton, &QPushButton::clicked, this, &HDRImagePreview::refreshButtonClicked);
    if (toolBar)
        toolBar->addSeparator();

    m_pDisplayQualityButton = makeButton(toolBar, QStringLiteral("DisplayQuality"), tr("Tooltip DisplayQuality"),
                                         &m_pDisplayQualityAction);
    m_pDisplayQualityButton->setCheckable(true);
    m_pDisplayQualityButton->setChecked(true);
    // The button reacts to clicked, which setChecked does not emit, so the mode has to be set here
    // to match the checked button.
    MP_UI_SetDisplayQualityMode(1);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    if (toolBar)
        toolBar->addSeparator();

    m_pBorderPixelButton =
        makeButton(toolBar, QStringLiteral("BorderPixel"), tr("Grenzpixel anzeigen"), &m_pBorderPixelAction);
    m_pBorderPixelButton->setCheckable(true);
    m_pBorderPixelButton->setChecked(false);
    // Stays hidden until EnableShowLimits; the button and its tool bar action are switched
    // together.
    m_pBorderPixelButton->setVisible(false);
    if (m_pBorderPixelAction)
        m_pBorderPixelAction->setVisible(false);
    connect(m_pBorderPixelButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    if (toolBar)
        toolBar->addSeparator();

    m_pActualSizeButton = makeButton(toolBar, QStringLiteral("Zoom1to1"), tr("Originalgröße"));
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), kZoomMin,
                                  kZoomMax, 5, 1, false, QString(), false);
    m_pZoomSlider->setFixedWidth(220);
    // The value that actualSizeClicked and Clear go back to through SetToCenterValue.
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bTracking = true;
    m_pZoomSlider->m_bResetOnDoubleClick = false;
    // The slider's end texts reach its edges: a gap on both sides keeps
    // them off the neighbouring buttons.
    const auto gap = [toolBar] {
        if (!toolBar)
            return;
        QWidget* w = transparentSpacer(toolBar);
        // Replaces the spacer's expanding width, so this gap does not take part in the centring.
        w->setFixedWidth(6);
        toolBar->addWidget(w);
    };
    gap();
    if (toolBar)
        toolBar->addWidget(m_pZoomSlider);
    gap();
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    m_pFitButton = makeButton(toolBar, QStringLiteral("ZoomFit2Screen"), tr("passende Größe"));
    m_pFitButton->setCheckable(true);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    if (toolBar)
        toolBar->addSeparator();

    m_pAdditionalButton = makeButton(toolBar, QStringLiteral("Geometrie"), tr("Zusatzfunktionen ein-/ausblenden"));
    m_pAdditionalButton->setCheckable(true);
    m_pAdditionalButton->setChecked(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    m_pAdditionalSpacer = new QWidget(this);
    m_pAdditionalSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    // As wide as the five 40 pixel buttons it stands in for while they are hidden: crop, mirror,
    // flip and the two rotations.
    m_pAdditionalSpacer->setFixedWidth(200);
    if (toolBar)
        m_pAdditionalSpacerAction = toolBar->addWidget(m_pAdditionalSpacer);

    QAction* cropAction = nullptr;
    QPushButton* crop =
        makeButton(toolBar, QStringLiteral("ImageCrop"), tr("Belichtungsreihe zuschneiden"), &cropAction);
    // The host is looked up at the click, so it may be set after the preview is built.
    connect(crop, &QPushButton::clicked, this, [] {
        if (s_pHost)
            s_pHost->ImageCrop();
    });
    if (toolBar)
        toolBar->addSeparator();
    QAction* geometryActions[4] = {};
    m_pMirrorButton = makeButton(toolBar, QStringLiteral("Mirror"), tr("horizontal spiegeln"), &geometryActions[0]);
    m_pFlipButton = makeButton(toolBar, QStringLiteral("Flip"), tr("vertikal spiegeln"), &geometryActions[1]);
    m_pRotateLeftButton =
        makeButton(toolBar, QStringLiteral("RotateLeft"), tr("um 90 Grad nach links drehen"), &geometryActions[2]);
    m_pRotateRightButton =
        makeButton(toolBar, QStringLiteral("RotateRight"), tr("um 90 Grad nach rechts drehen"), &geometryActions[3]);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    if (toolBar) {
        // A widget in a tool bar is shown and hidden through its action; calling setVisible on the
        // widget itself does not work there. Without a tool bar the buttons are switched directly.
        for (QAction* a : {cropAction, geometryActions[0], geometryActions[1], geometryActions[2], geometryActions[3]})
            connect(m_pAdditionalButton, &QPushButton::toggled, a, &QAction::setVisible);
        toolBar->addWidget(transparentSpacer(toolBar));
    } else {
        for (QPushButton* b : {crop, m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton})
            connect(m_pAdditionalButton, &QPushButton::toggled, b, &QWidget::setVisible);
    }

    // The button was checked before its connections were made. Unchecking it now fires toggled
    // once, which hides the geometry buttons and shows the spacer, so the start state runs through
    // the same code as a click.
    m_pAdditionalButton->setChecked(false);
    SetButtonIconsByState();

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // Hidden bars still hold a range and a value. cursorDrag, resizeLabel and MoveToPosition move
    // the view through them.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    // The label stretches its pixmap to its own size, so zooming only has to resize the label.
    m_pPreviewLabel->setScaledContents(true);
    // The position picker takes positions and colours from this label.
    g_pPreviewImage = m_pPreviewLabel;
    // Clears the shared pointer when the label goes, so nobody finds a destroyed label through it.
    connect(m_pPreviewLabel, &QObject::destroyed, [] { g_pPreviewImage = nullptr; });
    m_pScrollArea->setWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

    buildStatusRow(layout);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

HDRImagePreview::~HDRImagePreview()
{
    // The docks draw the preview through the global; a preview that goes
    // must not be drawn after it.
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
}

// Creates a button in the tool bar, or as a child of the preview when there is none. The action
// handed back is null without a tool bar, which is why callers test it before using it. Callers
// that later hide a button need that action.
QPushButton* HDRImagePreview::makeButton(QToolBar* toolBar, const QString& icon, const QString& tip, QAction** action)
{
    auto* b = new QPushButton(QIcon::fromTheme(icon), QString(), toolBar ? static_cast<QWidget*>(toolBar) : this);
    b->setFixedSize(40, 40);
    b->setToolTip(QStringLiteral("<H3><p>") + tip + QStringLiteral("</p></H3><p></p>"));
    QAction* a = toolBar ? toolBar->addWidget(b) : nullptr;
    if (action)
        *action = a;
    return b;
}

void HDRImagePreview::buildStatusRow(QVBoxLayout* layout)
{
    // Two lines under the picture: the picture's path and size alone on the
    // first, the camera data and the pointer readout on the second. On one
    // line a long path and camera name ran under the readout wherever the
    // preview is narrower than all texts together. Both lines keep their
    // height while they are empty, so the picture does not move when the
    // pointer enters or leaves it.
    auto* status = new QWidget(this);
    auto* lines = new QVBoxLayout(status);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // The fields of a line keep the style's gap between them.
    const int gap = style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::Label, Qt::Horizontal);
    const auto line = [gap] {
        auto* l = new QHBoxLayout();
        l->setContentsMargins(0, 0, 0, 0);
        // A style may answer with a negative spacing when it has no single value; the lower bound
        // of 6 covers that.
        l->setSpacing(std::max(gap, 6));
        return l;
    };
    QHBoxLayout* first = line();
    QHBoxLayout* second = line();
    lines->addLayout(first);
    lines->addLayout(second);
    // The stretch between the two halves pushes the pointer readout to the right edge while the
    // camera data stays on the left.
    QHBoxLayout* left = line();
    QHBoxLayout* right = line();
    second->addLayout(left);
    second->addStretch();
    second->addLayout(right);
    const auto pad = [status](QHBoxLayout* into) {
        auto* l = new QLabel(status);
        l->setFixedWidth(4);
        into->addWidget(l);
    };
    const auto field = [status](QHBoxLayout* into, Qt::Alignment align) {
        auto* l = new QLabel(status);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setMinimumWidth(20);
        l->setMinimumHeight(20);
        into->addWidget(l);
        return l;
    };
    pad(first);
    m_pStatusImageLabel = field(first, Qt::AlignLeft);
    first->addStretch();
    pad(left);
    m_pStatusExifLabel = field(left, Qt::AlignLeft);
    m_pStatusPositionCaption = field(right, Qt::AlignRight);
    m_pStatusPositionLabel = field(right, Qt::AlignRight);
    m_pStatusPositionLabel->setMinimumWidth(70);
    // Fixed cells, so the readout does not shift when a channel goes from one digit to three.
    for (QLabel** l : {&m_pStatusRedLabel, &m_pStatusGreenLabel, &m_pStatusBlueLabel, &m_pStatusColorLabel}) {
        *l = field(right, Qt::AlignRight);
        (*l)->setFixedSize(25, 20);
    }
    layout->addWidget(status);
}

int HDRImagePreview::Zoom() const
{
    return m_pZoomSlider->GetValueInt();
}

// Takes any percentage and clamps it to 5 to 1000. It leaves the label's size alone, so each
// caller follows it with resizeLabel.
void HDRImagePreview::setZoom(int percent)
{
    // Set by the program: the slider reports nothing.
    m_pZoomSlider->SetValueInt(std::clamp(percent, kZoomMin, kZoomMax));
}

// Releasing the fit button matters: while it is checked, the next resize of the scroll area would
// replace the chosen zoom with the fitted one.
void HDRImagePreview::userZoom(int percent)
{
    setZoom(percent);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Keeps the current zoom and swaps the picture under it. The label size and scroll values are read
// first because resizeLabel(false) centres the view. If the label ends up with the size it had,
// the old scroll values are put back; a picture of another size stays centred.
void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    const QSize before = m_pPreviewLabel->size();
    const int sx = m_pScrollArea->horizontalScrollBar()->value();
    const int sy = m_pScrollArea->verticalScrollBar()->value();
    m_sizePicture.width = pixmap.width();
    m_sizePicture.height = pixmap.height();
    m_pPreviewLabel->setPixmap(pixmap);
    // The picture model records the border colour of the last display pixmap
    // it made; the default frame grey otherwise.
    for (int i = 0; i < 3; ++i)
        m_aucFrameColor[i] = IExposure::sm_pbBackgroundColor[i];
    // Run again for each picture because the frame colour was just copied anew and the ambient
    // style sheet contains it.
    updateFrameColor(m_bAmbient);
    resizeLabel(false);
    // A recalculated result of unchanged size keeps the view where it was.
    if (m_pPreviewLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(sx);
        m_pScrollArea->verticalScrollBar()->setValue(sy);
    }
    m_bEmpty = false;
    // Each new picture counts as no histogram until SetIsHistogram(true) follows, and that call
    // then refits the view. Calling it before SetPixmap would lose the flag here.
    m_bIsHistogram = false;
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!s_pHost)
        return;
    const QPixmap pm = bSource ? s_pHost->SourceImage() : s_pHost->ResultImage();
    // A null pixmap leaves the current picture in place. Two pictures of equal size swap without
    // moving the view, as SetPixmap restores the scroll values.
    if (!pm.isNull())
        SetPixmap(pm);
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    // The next picture starts at the slider's centre value unless a fit is asked for.
    m_pZoomSlider->SetToCenterValue();
    m_pFitButton->setChecked(false);
    clearStatusBar();
    m_bEmpty = true;
}

void HDRImagePreview::SetInitialButtonState()
{
    m_pPreviewModeButton->setVisible(true);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(true);
    m_pPreviewModeButton->setChecked(hostPreviewMode());
    // Must follow the preview button: switching preview on also switches real time on, and the
    // host's value has to be applied last.
    m_pRealTimeButton->setChecked(hostRealTimeMode());
    // Must follow the real time button, whose toggled handler disables refresh in either
    // direction.
    m_pRefreshButton->setEnabled(!hostRealTimeMode());
    m_pFitButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->setVisible(true);
    if (m_pDisplayQualityAction)
        m_pDisplayQualityAction->setVisible(true);
    MP_UI_SetDisplayQualityMode(1);
    DisableShowLimits();
}

void HDRImagePreview::SetRefreshButtonEnabled(bool enabled)
{
    // Reported even when the button change below is skipped.
    if (enabled && s_pHost)
        s_pHost->ChangePending();
    // The ignore flag swallows exactly one call, whether it enables or disables, and is then
    // reset.
    if (!m_bIgnoreNextRefreshEnable)
        m_pRefreshButton->setEnabled(enabled);
    m_bIgnoreNextRefreshEnable = false;
}

bool HDRImagePreview::GetRefreshButtonEnabled() const
{
    return m_pRefreshButton->isEnabled();
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::EnableShowLimits()
{
    m_pBorderPixelButton->setVisible(true);
    if (m_pBorderPixelAction)
        m_pBorderPixelAction->setVisible(true);
}

void HDRImagePreview::DisableShowLimits()
{
    // Unchecking by program does not emit clicked, so updateShowLimits does not run: the mode is
    // reset by hand on the next line and showLimitsClicked is not emitted.
    m_pBorderPixelButton->setChecked(false);
    MP_UI_SetLimitPixelMode(0);
    m_pBorderPixelButton->setVisible(false);
    if (m_pBorderPixelAction)
        m_pBorderPixelAction->setVisible(false);
}

// Does what a click on the fit button does, but leaves it checked whatever its state was.
// setChecked emits no clicked, so the fit is not calculated twice.
void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    m_pFitButton->setChecked(true);
}

void HDRImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

// Brings the picture point x, y, given as fractions from 0 to 1, to the middle of the view.
// Visible width plus scroll maximum is the picture's width on screen, so fx * mh equals x * (W +
// mh) - W / 2. With W = 800, mh = 800 and x = 0.75, fx is 1.0 and the bar goes to 800: the point
// at 1200 then sits at 400, half the view.
void HDRImagePreview::MoveToPosition(float x, float y)
{
    QScrollBar* hb = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vb = m_pScrollArea->verticalScrollBar();
    const int mh = hb->maximum(), mv = vb->maximum();
    const float W = static_cast<float>(m_pScrollArea->width()), H = static_cast<float>(m_pScrollArea->height());
    // Points near an edge are clamped to the end of the range, and a picture without scroll range
    // stays at 0, which also avoids a division by zero.
    const float fx = mh > 0 ? std::clamp((x - 0.5f) * (W + mh) / mh + 0.5f, 0.0f, 1.0f) : 0.0f;
    const float fy = mv > 0 ? std::clamp((y - 0.5f) * (H + mv) / mv + 0.5f, 0.0f, 1.0f) : 0.0f;
    hb->setValue(static_cast<int>(fx * mh));
    vb->setValue(static_cast<int>(fy * mv));
}

// The scroll values are pixels and only fit the zoom saved with them, so RecoverImagePosition
// restores the zoom first.
void HDRImagePreview::RememberImagePosition()
{
    m_fSavedZoom = m_pZoomSlider->GetValueF();
    m_fSavedScrollX = static_cast<float>(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = static_cast<float>(m_pScrollArea->verticalScrollBar()->value());
    m_bSavedFit = m_pFitButton->isChecked();
}

void HDRImagePreview::RecoverImagePosition()
{
    m_pZoomSlider->SetValueF(m_fSavedZoom);
    // Resizes the label for the restored zoom. The scroll bars need the new range before their
    // values are set, or they would clamp them to the old one. It also releases the fit button,
    // which is checked again below if it was saved so.
    sliderValueUpdated();
    m_pScrollArea->horizontalScrollBar()->setValue(static_cast<int>(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(static_cast<int>(m_fSavedScrollY));
    // A fitted view stays fitted, so that it follows the window's size
    // again as it did before.
    if (m_bSavedFit)
        FitToScreen();
}

void HDRImagePreview::SetIsHistogram(bool isHistogram)
{
    // Only a switch between picture and histogram refits; repeated calls with the same value leave
    // the view alone.
    if (isHistogram != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = isHistogram;
}

void HDRImagePreview::SetButtonIconsByState()
{
    if (m_pPreviewModeButton)
        m_pPreviewModeButton->setIcon(QIcon::fromTheme(m_pPreviewModeButton->isChecked()
                                                           ? QStringLiteral("PreviewMode")
                                                           : QStringLiteral("PreviewMode_off")));
    if (m_pRealTimeButton)
        m_pRealTimeButton->setIcon(QIcon::fromTheme(m_pRealTimeButton->isChecked()
                                                        ? QStringLiteral("RealtimeMode")
                                                        : QStringLiteral("RealtimeMode_off")));
}

// Goes to the next lower multiple of 25: 110 becomes 100, and 100 becomes 75. From 25 or less the
// result is 0 or below, which setZoom raises to 5.
void HDRImagePreview::zoomOutClicked()
{
    const int v = Zoom();
    int n = v / kZoomStep * kZoomStep;
    if (n == v)
        n = v - kZoomStep;
    userZoom(n);
}

// Goes to the next higher multiple of 25: both 100 and 110 become 125. At 1000 the result 1025 is
// clamped back.
void HDRImagePreview::zoomInClicked()
{
    userZoom(Zoom() / kZoomStep * kZoomStep + kZoomStep);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->SetToCenterValue();
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Compares the side ratios to find the limiting side. An area of 1200 x 600 with a picture of 1600
// x 1200 has ratios 2.0 and 1.33, so the height limits: 600 / 1200 * 99 is 49.5, cut to 49
// percent.
void HDRImagePreview::fitToScreenClicked()
{
    const float W = static_cast<float>(m_pScrollArea->width());
    const float H = static_cast<float>(m_pScrollArea->height());
    // Read as unsigned: before any picture (-1 x -1) the fit ends at the
    // minimum zoom.
    const float pw = static_cast<float>(static_cast<unsigned>(m_sizePicture.width));
    const float ph = static_cast<float>(static_cast<unsigned>(m_sizePicture.height));
    // 99 % of the limiting side, so the frame never clips the picture.
    const int zoom = (W / H >= pw / ph) ? static_cast<int>(H / ph * 99.0f) : static_cast<int>(W / pw * 99.0f);
    // The clamp still applies: a 50 x 50 picture in an 800 x 600 area asks for 1188 and gets 1000.
    setZoom(zoom);
    resizeLabel(false);
}

// Runs when the scroll area changes size, and refits only while the fit button is checked.
void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    const int v = Zoom();
    // One wheel notch is 120. Smaller deltas give 0 and keep the zoom, and several notches in one
    // event count as one step.
    const int notches = iDelta / 120;
    int n = v;
    if (notches > 0) {
        // About a tenth per step: 100 goes up to 110 or down to 90. From 5 to 9 the cut result
        // equals the old value, so the next line adds 1 to keep the wheel from sticking.
        n = static_cast<int>(static_cast<float>(v) * 1.101f);
        if (n == v)
            n = v + 1;
    } else if (notches < 0) {
        n = static_cast<int>(static_cast<float>(v) * 0.9090909f);
        if (n == v)
            n = v - 1;
    }
    userZoom(n);
    if (s_pHost) {
        CExposureSeries* series = s_pHost->Series();
        if (series) {
            // The position is divided by the size of the picture on show, which in preview mode is
            // the reduced one. Adding 0.5 aims at the pixel's centre.
            const bool preview = s_pHost->PreviewModeFlag();
            const float w = static_cast<float>(preview ? series->m_iWidthPrev : series->m_iWidth);
            const float h = static_cast<float>(preview ? series->m_iHeightPrev : series->m_iHeight);
            s_pHost->UpdateRadarLabel((iPos.x() + 0.5f) / w, (iPos.y() + 0.5f) / h);
        }
    }
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // Counts from the scroll value at the start of the drag, so steps do not add up errors. The
    // cast comes first because a negative delta added to an unsigned value would wrap; 10 with -30
    // gives -20, which the bar clamps to its minimum.
    m_pScrollArea->horizontalScrollBar()->setValue(static_cast<int>(uiScrollStartX) + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue(static_cast<int>(uiScrollStartY) + iDeltaY);
}

// Uses click() so that the button's checked state and its slot change together, as they do for the
// user.
void HDRImagePreview::doubleClick()
{
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Switching preview on brings real time with it; switching it off leaves real time as it is.
    if (bEnabled)
        m_pRealTimeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Disabled for both directions of the switch; SetRefreshButtonEnabled makes it available
    // again.
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeClicked()
{
    // toggle() emits toggled, so this takes the same path as a click on the button.
    m_pRealTimeButton->toggle();
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Applies the slider's zoom to the label and places the scroll bars. With bKeepScrollBarPos the
// relative position survives: a bar at 200 of 400 goes to 500 when its maximum becomes 1000.
// Otherwise, or where there was nothing to scroll, the view goes to the middle. The ratios must be
// taken before the resize, because it changes the maxima.
void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* hb = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vb = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    if (bKeepScrollBarPos) {
        rx = hb->maximum() >= 1 ? static_cast<float>(hb->value()) / hb->maximum() : 0.5f;
        ry = vb->maximum() >= 1 ? static_cast<float>(vb->value()) / vb->maximum() : 0.5f;
    }
    // Before the first picture the size is not positive, and the label keeps its size.
    if (m_sizePicture.width > 0 && m_sizePicture.height > 0) {
        const float z = static_cast<float>(Zoom()) / 100.0f;
        m_pPreviewLabel->resize(static_cast<int>(m_sizePicture.width * z), static_cast<int>(m_sizePicture.height * z));
    }
    hb->setValue(static_cast<int>(hb->maximum() * rx));
    vb->setValue(static_cast<int>(vb->maximum() * ry));
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    const QString sheet =
        bAmbient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, "
                                  "%3); }")
                       .arg(m_aucFrameColor[0])
                       .arg(m_aucFrameColor[1])
                       .arg(m_aucFrameColor[2])
                 : QStringLiteral(
                       "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(s_pHost ? s_pHost->ReplaceStyleSheetCodes(sheet) : sheet);
    // Remembered because SetPixmap builds the sheet again with the next picture's colour.
    m_bAmbient = bAmbient;
}

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    // The pixmap stays the same, so the label has to be told to draw again with the new mode.
    m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    MP_UI_SetLimitPixelMode(m_pBorderPixelButton->isChecked() ? 1 : 0);
    // Usage is counted when the display is switched on, not when it is switched off.
    if (m_pBorderPixelButton->isChecked()) {
        Helper::CountUsage(QStringLiteral("m_iBorderPixelViewed"));
        Helper::CountUsageEvent(QStringLiteral("0303_BorderPixel"));
    }
    // Sent for both directions and after the mode is set, so listeners already work with the new
    // one.
    emit showLimitsClicked();
}

void HDRImagePreview::updateMirror()
{
    // The geometry slots only pass the request to the host; the label changes when a new picture
    // arrives through SetPixmap.
    if (s_pHost)
        s_pHost->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (s_pHost)
        s_pHost->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (s_pHost)
        s_pHost->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (s_pHost)
        s_pHost->RotateRight();
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    CExposureSeries* series = s_pHost ? s_pHost->Series() : nullptr;
    if (!series)
        return;
    const unsigned W = static_cast<unsigned>(series->m_iWidth), H = static_cast<unsigned>(series->m_iHeight);
    // Multiplied in 64 bits, since large sizes would overflow 32. For example, 6000 x 4000 gives
    // 24.00 megapixels.
    const float mp = static_cast<float>(W * static_cast<unsigned long long>(H)) / 1000000.0f;
    // The megapixels in the interface language's number form (1,23 in French).
    const QString mpText =
        QStringLiteral(" (") + QLocale().toString(mp, 'f', 2) + QLatin1Char(' ') + tr("Abkürzung Megapixel") + QStringLiteral(")");
    const CExposure* master = series->m_pMaster;
    const QString path = master ? master->m_strFilePath : QString();
    // Full size even in preview mode; only the pointer position below is calculated from the
    // preview's size.
    m_pStatusImageLabel->setText(path + QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") + mpText);
    QString exif;
    // A negative speed is left out of the line, while 0 is shown.
    if (master && master->m_iISOSpeedRatings >= 0)
        exif += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(master->m_iISOSpeedRatings);
    if (master && !master->m_strCameraModel.isEmpty())
        exif += QStringLiteral(" - ") + master->m_strCameraModel;
    m_pStatusExifLabel->setText(exif);
    m_pStatusPositionCaption->setText(tr("Position"));
    const bool preview = s_pHost->PreviewModeFlag();
    const float Wd = static_cast<float>(preview ? static_cast<unsigned>(series->m_iWidthPrev) : W);
    const float Hd = static_cast<float>(preview ? static_cast<unsigned>(series->m_iHeightPrev) : H);
    // The pointer becomes a fraction of the picture on show, then a pixel of the full picture.
    // With a preview 1024 wide, a full width of 4096 and x = 100, it is 100.5 / 1024 * 4096 = 402,
    // then multiplied by the factor f.
    const float fx = (static_cast<float>(pos.x()) + 0.5f) / Wd;
    const float fy = (static_cast<float>(pos.y()) + 0.5f) / Hd;
    const float f = static_cast<float>(MP_UI_GetImageSizeMode());
    m_pStatusPositionLabel->setText(QStringLiteral("(%1,%2)")
                                        .arg(static_cast<int>(f * (static_cast<float>(W) * fx)))
                                        .arg(static_cast<int>(f * (static_cast<float>(H) * fy))) +
                                    QStringLiteral(" -"));
    m_pStatusRedLabel->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_pStatusGreenLabel->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_pStatusBlueLabel->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    m_pStatusRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pStatusGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pStatusBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pStatusColorLabel->setText(QString());
    m_pStatusColorLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    // The radar gets the same fractions as the readout, so both point to one place.
    s_pHost->UpdateRadarLabel(fx, fy);
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* l : {m_pStatusImageLabel, m_pStatusExifLabel, m_pStatusPositionCaption, m_pStatusPositionLabel,
                      m_pStatusRedLabel, m_pStatusGreenLabel, m_pStatusBlueLabel})
        l->setText(QString());
    // The swatch carries its colour in the style sheet and has no text, so dropping the sheet is
    // what empties it.
    m_pStatusColorLabel->setStyleSheet(QString());
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // The spacer is shown exactly when the extra buttons are hidden. Without a tool bar there is
    // no action, and the widget is switched itself.
    if (m_pAdditionalSpacerAction)
        m_pAdditionalSpacerAction->setVisible(!bChecked);
    else
        m_pAdditionalSpacer->setVisible(!bChecked);
}
