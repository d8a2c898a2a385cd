/*
 * Runs the dialog that lets the user edit the shapes stored in a position picker, and connects the
 * two bars with the canvas. Show() loads the shapes from the picker, and showEvent sets the
 * working size, starts the timer and draws the first picture. After that, signals arrive in two
 * kinds: OnUpdate renders again and refreshes the controls, while OnUpdateGeometry writes the
 * shapes back to the picker and has it announce the change. Shapes and shortcuts are active only
 * while the pointer is over the dialog.
 */
#include "geometrypainter.h"

#include "GUI_Helper.h"
#include "GUI_MessageBox.h"
#include "geometrycontrols.h"
#include "geometrylabel.h"
#include "hdrpositionpicker.h"
#include "shortcuthelper.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

#include "MP_calc.h"

// Points to the painter constructed last, and is null once that one is destroyed.
CGeometryPainter* g_pGeometryPainter = nullptr;
// When set, Show() calls this instead of running the dialog.
std::function<GUI::CDialog::EResult(CGeometryPainter&)> CGeometryPainter::s_RunHook;

// The casts cut off the fraction, so the window never exceeds the scaled screen size.
QSize CGeometryPainter::WindowSizeForScreen(const QRect& screen)
{
    return QSize(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE),
                 static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE));
}

CGeometryPainter::CGeometryPainter(QWidget* parent, const QRect& screen)
    : GUI::CDialog(parent)
    , m_Size(WindowSizeForScreen(GUI::ScreenOrPrimary(screen)))
{
    g_pGeometryPainter = this;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    // Has to come before the bars are created, because the top bar takes its slider spacing from
    // the painter's width.
    setFixedSize(m_Size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The creation order is also the order on screen: title, top bar, picture, bottom bar.
    CreateTimer();
    CreateTitle(layout);
    m_pTopControls = new CGePaTopControls(this);
    layout->addWidget(m_pTopControls, 0);
    CreateImage(layout);
    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pBottomControls, 0);

    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pImageLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    // Comes last because it needs both bars.
    ResetsDialogControls();
}

// Clears the global only if it still points here, so destroying an older painter does not drop a
// newer one.
CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

// Only prepares the repeating timer; showEvent starts it and hideEvent stops it.
void CGeometryPainter::CreateTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    m_pTimer->stop();
}

void CGeometryPainter::CreateTitle(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    m_pTitleLabel = new QLabel(this);
    QFont font = m_pTitleLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitleLabel->setFont(font);
    row->addWidget(m_pTitleLabel, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addSpacing(15);
}

void CGeometryPainter::CreateImage(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    m_pImageLabel = new CGeometryLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(m_pImageLabel);
    layout->addLayout(row);
}

// Reduces every failure to one result: a missing source, null data or a size that is not positive
// gives null and 0 x 0. Both pointers must be valid, since they are written at once.
const unsigned short* CGeometryPainter::ResultPicture(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    if (!m_PictureSource)
        return nullptr;
    const unsigned short* data = m_PictureSource(width, height);
    if (!data || *width <= 0 || *height <= 0) {
        *width = 0;
        *height = 0;
        return nullptr;
    }
    return data;
}

// The canvas is created before the bottom bar, so the bar may still be null here; mode 0 then
// means no shapes. DisplayStrength falls back in the same way to the bar's initial 0.5.
int CGeometryPainter::DisplayMode() const { return m_pBottomControls ? m_pBottomControls->DisplayMode() : 0; }

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

// Returns false for a null picker and for eCONTROLLED_CLOSED, and true for any other result. The
// shapes are loaded before the dialog runs, so the first picture already has them. The picker is
// not owned and must stay valid while the dialog works on it.
bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    if (!picker) {
        std::cout << "CGeometryPainter::Show() -> no picker" << std::endl;
        return false;
    }
    m_pPicker = picker;
    m_pTitleLabel->setText(title);
    m_pImageLabel->SetGeometries(picker);
    const GUI::CDialog::EResult result = s_RunHook ? s_RunHook(*this) : GUI::CDialog::Show();
    const bool ret = result != GUI::CDialog::eCONTROLLED_CLOSED;
    std::cout << "CGeometryPainter::Show() -> " << ret << std::endl;
    return ret;
}

// Returns false without rendering while the dialog is hidden.
bool CGeometryPainter::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

// Renders the picture anew and sets the controls' enabled states; the lower-case update() only
// schedules Qt's repaint.
void CGeometryPainter::Update()
{
    m_pImageLabel->Update();
    m_pTopControls->Update();
    m_pBottomControls->Update();
    update();
}

void CGeometryPainter::ResetsDialogControls()
{
    m_pTopControls->ResetsDialogControls();
    m_pBottomControls->ResetsDialogControls();
}

// Takes the start time together with the start, so the first tick measures from here. Ticks are
// 100 ms apart.
void CGeometryPainter::StartTimer()
{
    m_dTimerStart = MP_UI_GetActualTime();
    m_pTimer->start(100);
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    int w = 0, h = 0;
    ResultPicture(&w, &h);
    // Must precede Update(), which renders only if the working size equals the size of the result
    // picture.
    m_pImageLabel->SetWorkingSize(QSize(w, h));
    StartTimer();
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

// A working size of 0 x 0 makes the canvas skip rendering until the next show.
void CGeometryPainter::hideEvent(QHideEvent* event)
{
    m_pImageLabel->SetWorkingSize(QSize(0, 0));
    m_pTimer->stop();
    QWidget::hideEvent(event);
}

// The flag is set before Update() so that this rendering already includes the shapes.
void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    GUI::CDialog::enterEvent(event);
}

// Hides the shapes and silences the shortcuts only when the pointer is really outside. Both
// geometry() of a top-level window and QCursor::pos() are in screen coordinates, so they can be
// compared directly.
void CGeometryPainter::leaveEvent(QEvent* event)
{
    // A leave into a child popup (the context menu) is no leave of the dialog.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

// Passes on the measured time instead of assuming 100 ms, so a late tick does not slow the pulse.
// It calls repaint() and not Update(), because a new phase needs no new rendering by the engine.
void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    const double elapsed = MP_UI_CalcTimeDifference(m_dTimerStart);
    m_dTimerStart = MP_UI_GetActualTime();
    m_pImageLabel->OnTimer(static_cast<float>(elapsed));
    repaint();
}

void CGeometryPainter::OnUpdate() { Update(); }

// The shapes must be in the picker before ForceValueUpdate(), or it would announce the old values.
// Without a picker nothing is written.
void CGeometryPainter::OnUpdateGeometry()
{
    std::cout << "CGeometryPainter::OnUpdateGeometry()" << std::endl;
    if (!m_pPicker)
        return;
    m_pImageLabel->GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

// Loads the new selection's values into the sliders; when nothing is selected the call has no
// effect.
void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliderControls(true); }

// The index is direction plus 4 times modifier, as set in CreateShortcuts: 6 is direction 2 with
// modifier 1, an upward move by 5. An index outside 0 to 11 gives a zero offset.
void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    static const QPoint offsets[12] = {{-1, 0}, {1, 0},  {0, -1}, {0, 1},  {-5, 0}, {5, 0},
                                       {0, -5}, {0, 5},  {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const QPoint delta = (iIdx >= 0 && iIdx < 12) ? offsets[iIdx] : QPoint();
    m_pImageLabel->MoveSelectedGeometry(delta);
    OnUpdateGeometry();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The picker is reset first and the shapes are then reloaded from it, so both hold the same
    // defaults before the change is announced.
    m_pPicker->ResetToDefaultValues(true);
    m_pImageLabel->SetGeometries(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

// Registers four directions with three modifiers, giving steps of 1, 5 and 10. A null helper
// leaves the dialog without shortcuts.
void CGeometryPainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    static const char* const names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    auto* mapper = new QSignalMapper(this);
    for (int modifier = 0; modifier < 3; ++modifier) {
        for (int n = 0; n < 4; ++n) {
            QShortcut* shortcut = helper->CreateShortcut(this, QString::fromLatin1(names[n]),
                                                         static_cast<CShortcutHelper::EModifier>(modifier));
            const int index = n + 4 * modifier;
            m_apMoveShortcuts[static_cast<size_t>(index)] = shortcut;
            if (!shortcut)
                continue;
            // Without auto-repeat, holding a key moves the shape once, so the picker is updated
            // once per key press.
            shortcut->setAutoRepeat(false);
            // Stays blocked until the pointer enters the dialog.
            shortcut->blockSignals(true);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            mapper->setMapping(shortcut, index);
        }
    }
    connect(mapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
    m_bShortcutsCreated = true;
    m_pBottomControls->CreateShortcuts(helper);
}

// The flag covers only the move shortcuts here; the bottom bar checks its own, so this can be
// called before any shortcut exists.
void CGeometryPainter::EnableShortcuts(bool on)
{
    if (m_bShortcutsCreated)
        for (QShortcut* s : m_apMoveShortcuts)
            if (s)
                s->blockSignals(!on);
    m_pBottomControls->EnableShortcuts(on);
}
