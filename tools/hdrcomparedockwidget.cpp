/*
 * Holds the flip, luminance switch and luminance mode state and pushes it into two child labels. A
 * button slot changes one piece of state and then calls Update, which hands the derived mode to
 * the threshold bar, next to the compare image, and last refreshes which controls are enabled.
 * Both labels call the same Update through their SigUpdate signal. The constructor must build all
 * three rows before Reset, which uses the children without null checks. While the update lock is
 * set, state changes are stored but Update draws nothing.
 */
#include "hdrcomparedockwidget.h"

#include "GUI_Helper.h"
#include "comparelabel.h"
#include "luminancelabel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

const char* const pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";

namespace {
struct SOrientationIcons
{
    const char* normal;
    const char* flipped;
    const char* tooltip;
};

// The index is the button id in the orientation group, and OnOrientationChanged passes id + 1 on
// as the orientation, so the rows must stay in that order.
constexpr SOrientationIcons kOrientationIcons[4] = {
    {"CompareVertikal", "CompareVertikalFlipped", "tooltip Compare Window Vertikal"},
    {"CompareHorizontal", "CompareHorizontalFlipped", "tooltip Compare Window Horizontal"},
    {"CompareDiagonal1", "CompareDiagonal1Flipped", "tooltip Compare Window Diagonal1"},
    {"CompareDiagonal2", "CompareDiagonal2Flipped", "tooltip Compare Window Diagonal2"},
};

// Indexed by m_uiLuminanceMode, 0 to 2; the views receive the same choice as 1 to 3.
constexpr const char* kLuminanceModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                                "CompareLuminanceSelect3"};

QIcon ThemeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name), QIcon());
}

// The layout that receives the spacer through addItem owns it. One at each end of the upper row
// splits the spare width and so centres the buttons.
QSpacerItem* RowSpacer()
{
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}
} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_strTitle = tr("Compare Window");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetFixedSize();

    auto* content = new QWidget(this);
    setWidget(content);
    content->adjustSize();
    auto* layout = new QVBoxLayout(content);
    GUI::AdjustLayout(layout);

    CreateUpperControls(layout);
    CreateImage(layout);
    CreateLowerControls(layout);
    Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

void CCompareDockWidget::SetSources(const ICompareSources* sources)
{
    m_pCompareLabel->SetSources(sources);
}

// An empty icon name leaves the button bare. The orientation and luminance mode buttons rely on
// this, because their icons depend on state and are set from Reset.
QPushButton* CCompareDockWidget::CreateButton(const QString& icon, const QString& tooltipKey, bool checkable)
{
    auto* button = new QPushButton(this);
    button->setFixedSize(30, 30);
    if (!icon.isEmpty())
        button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setCheckable(checkable);
    button->setChecked(false);
    // The key arrives at run time, so lupdate cannot collect it from this call; the texts must
    // reach the translation files another way.
    button->setToolTip(QStringLiteral("<H3><p>") + tr(tooltipKey.toLatin1().constData())
                       + QStringLiteral("</p></H3><p></p>"));
    return button;
}

void CCompareDockWidget::CreateUpperControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    layout->addSpacing(3);
    row->addItem(RowSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // The press arrives before the button's checked state changes, so the slot must work from the
    // id alone.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    for (int id = 0; id < 4; ++id) {
        m_pOrientationButtons[id] = CreateButton(QString(), QString::fromLatin1(kOrientationIcons[id].tooltip), true);
        m_pOrientationGroup->addButton(m_pOrientationButtons[id], id);
        row->addWidget(m_pOrientationButtons[id], 0, Qt::AlignHCenter);
    }
    row->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = CreateButton(QStringLiteral("CompareBufferFlip"), QStringLiteral("tooltip Compare Window Buffer Flip"), true);
    row->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    // toggled also fires when Reset unchecks the button in code, not just on a click.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    row->addItem(RowSpacer());
}

void CCompareDockWidget::CreateImage(QVBoxLayout* layout)
{
    m_pCompareLabel = new CCompareLabel(this);
    layout->addWidget(m_pCompareLabel);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
}

void CCompareDockWidget::CreateLowerControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    layout->addLayout(row);
    row->addItem(RowSpacer());
    m_pLuminanceButton = CreateButton(QStringLiteral("CompareLuminanceSelectOnOff"),
                                      QStringLiteral("tooltip Compare Window Luminance Toggle"), true);
    row->addWidget(m_pLuminanceButton, 0, Qt::AlignRight);
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = CreateButton(QString(), QStringLiteral("tooltip Compare Window Luminance Mode"), false);
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(this);
    m_pLuminanceLabel->setFixedHeight(29);
    m_pLuminanceLabel->setMinimumWidth(30);
    m_pLuminanceLabel->setMaximumWidth(600);
    m_pLuminanceLabel->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Compare Window Luminance Thresholds")
                                  + QStringLiteral("</p></H3><p></p>"));
    row->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addItem(RowSpacer());
}

// Unchecking a button that is on emits toggled, so its slot calls Update in the middle of the
// reset. A lock set earlier still suppresses that drawing, because it is released only near the
// end. Reset makes no Update call of its own, so a caller that needs a redraw has to ask for it.
void CCompareDockWidget::Reset()
{
    m_pCompareLabel->Reset();
    m_pLuminanceLabel->Reset();
    // The group listens to presses, so checking the button here does not
    // reach OnOrientationChanged.
    m_pOrientationButtons[0]->setChecked(true);
    m_pCompareLabel->SetOrientation(CCompareDivider::eORIENTATION_VERTICAL);
    m_pFlipButton->setChecked(false);
    m_pLuminanceButton->setChecked(false);
    m_bFlipped = false;
    m_bLuminance = false;
    m_uiLuminanceMode = 0;
    m_bUpdateLocked = false;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

void CCompareDockWidget::Update()
{
    // The luminance label is created after all the buttons, so once both labels exist
    // EnableControls can use every button pointer.
    if (m_bUpdateLocked || !m_pCompareLabel || !m_pLuminanceLabel)
        return;
    const unsigned int mode = GetViewLuminanceMode();
    UpdateTitle();
    // The bar goes first because the compare label is handed it below and should find it already
    // in the new mode.
    m_pLuminanceLabel->Update(mode);
    // The pictures are always shown in colour.
    m_pCompareLabel->Update(mode, m_bFlipped, false, m_pLuminanceLabel);
    // Availability is asked for only after the compare label has updated, so the buttons match the
    // view just computed.
    EnableControls();
    repaint();
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

// The lock is a plain flag and does not count: after two locks a single unlock releases it.
// Repeating the current state returns early, so unlocking an unlocked window does not redraw even
// with refresh set.
void CCompareDockWidget::SetUpdateLocked(bool lock, bool refresh)
{
    if (lock == m_bUpdateLocked)
        return;
    m_bUpdateLocked = lock;
    if (!lock && refresh)
        Refresh();
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (lock ? 1 : 0) << std::endl;
}

void CCompareDockWidget::SetFixedSize()
{
    setFixedSize(312, 312);
}

void CCompareDockWidget::SetDynamicSize()
{
    setMinimumSize(312, 312);
    // 16777215 is Qt's largest widget size, so this lifts the upper limit that SetFixedSize left
    // behind.
    setMaximumSize(16777215, 16777215);
}

// A docked window keeps the fixed 312 x 312 size and adjust has no effect; only a floating one can
// be resized.
void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (!isFloating()) {
        SetFixedSize();
        return;
    }
    SetDynamicSize();
    if (adjust)
        adjustSize();
}

void CCompareDockWidget::EnableControls()
{
    const bool available = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton* button : m_pOrientationButtons)
        button->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
    // The switch stays usable even without a comparison, since it is what enables the mode button
    // and the threshold bar.
    m_pLuminanceButton->setEnabled(true);
}

void CCompareDockWidget::UpdateTitle()
{
    setWindowTitle(m_strTitle);
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    for (int id = 0; id < 4; ++id)
        m_pOrientationButtons[id]->setIcon(
            ThemeIcon(m_bFlipped ? kOrientationIcons[id].flipped : kOrientationIcons[id].normal));
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    if (m_uiLuminanceMode < 3)
        m_pLuminanceModeButton->setIcon(ThemeIcon(kLuminanceModeIcons[m_uiLuminanceMode]));
}

void CCompareDockWidget::OnUpdate()
{
    Update();
}

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    // Button id 2 becomes orientation value 3. An id outside 0 to 3 keeps the current orientation,
    // but the view is still redrawn.
    if (iOrientationId >= 0 && iOrientationId <= 3)
        m_pCompareLabel->SetOrientation(static_cast<CCompareDivider::EOrientation>(iOrientationId + 1));
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlipped = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminance = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps 0, 1, 2 and back to 0, so the views see 1, 2, 3, 1.
    m_uiLuminanceMode = m_uiLuminanceMode + 1 >= 3 ? 0 : m_uiLuminanceMode + 1;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::showEvent(QShowEvent* e)
{
    // The window may have been docked or floated since it was last shown, so the size limits are
    // set again before drawing.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(e);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* e)
{
    Update();
    QDockWidget::resizeEvent(e);
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    // Sent before the base class handles the event, so directly connected slots run before the
    // window is hidden.
    emit SigClosed();
    QDockWidget::closeEvent(e);
}
