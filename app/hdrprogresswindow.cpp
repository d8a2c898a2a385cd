/*
 * A progress window with a bar, a hidden log and two buttons, built through a factory that
 * HDRProgressThread receives from RegisterFactory. Messages arrive in receiveMessage, which fills
 * the log, moves the bar and keeps the highest level seen. The stop and continue buttons and the
 * log start hidden, and the Enable methods reveal them and place the window again. Two static
 * rectangles outlive each window, so a place the window was moved to is used by the next one.
 * showWindow and hideWindow belong together: the first notes the window that was active, the
 * second gives the activation back to it.
 */
#include "hdrprogresswindow.h"

#include "GUI_AppServices.h"
#include "progress/HDRProgressThread.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

// Corners (-1,-1) and (-3,-3) give a width and height of -3 + 1 + 1 = -1, which marks both
// rectangles as not yet set. moveEvent and MoveToScreenPosition test for this sign, so a real
// frame must never be replaced by an empty one.
QRect HDRProgressWindow::ProgressInitialPosition(QPoint(-1, -1), QPoint(-3, -3));
QRect HDRProgressWindow::ProgressScreenPosition(QPoint(-1, -1), QPoint(-3, -3));

namespace {

// The STYLE_ codes in these three sheets are placeholders, not valid Qt style sheet values. Each
// sheet has to pass through styled() before it reaches a widget.
const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 "
    "#STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); "
    "width: 11px; margin: 22px 0 22px 0; } QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, "
    "stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } QScrollBar::add-line:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; "
    "subcontrol-origin: margin; } QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 "
    "#STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: "
    "margin; } QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { "
    "background: none; }";

const char* const kProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: "
    "#STYLE_PROBARTEXTCOL; }";

// Among rules of equal weight the last match wins in Qt. A pressed button is normally hovered as
// well, so the pressed rule has to stay behind the hover rule to show.
const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { background-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; "
    "border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:hover:checked { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px "
    "solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:checked { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

QString styled(const char* sheet)
{
    return GUI::ReplaceStyleSheetCodes(QString::fromLatin1(sheet));
}

// Callable by this name only from free functions: inside a member of the window, toolTip would
// find QWidget::toolTip() instead. The text goes into the markup unescaped, so a tip containing <
// or & would have to be escaped first.
QString toolTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QPushButton* iconButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), QString(), parent);
    button->setFixedSize(34, 34);
    button->setToolTip(toolTip(tip));
    button->setStyleSheet(styled(kButtonStyle));
    // Hidden explicitly, so showing the window does not show the button too, and the row reserves
    // no room for it until an Enable method calls show().
    button->hide();
    return button;
}

// Level 1 is yellow and 2 is red; 0 and everything above 2 fall to green.
QColor levelColour(unsigned int level)
{
    switch (level) {
    case 1:
        return QColor(255, 255, 128);
    case 2:
        return QColor(255, 128, 128);
    default:
        return QColor(128, 255, 128);
    }
}

} // namespace

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr)
{
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    // Qt applies a change of modality only when a window is shown, so it is set here, before
    // showWindow can run.
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(logRow);
    layout->addLayout(barRow);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(styled(kLogStyle));
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setStyleSheet(styled(kProgressBarStyle));
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(
        QIcon::fromTheme(QStringLiteral("ProgressWait"), QIcon()).pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off));
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    // The same 34 x 34 as the buttons, so swapping the wait picture for one button leaves the
    // row's size unchanged.
    m_pWaitLabel->setFixedSize(34, 34);
    barRow->addWidget(m_pWaitLabel);

    m_pContinueButton = iconButton(this, "ProgressContinue", tr("Fortfahren"));
    barRow->addWidget(m_pContinueButton);
    m_pStopButton = iconButton(this, "ProgressStop", tr("Abbrechen"));
    m_pStopButton->setEnabled(false);
    barRow->addWidget(m_pStopButton);

    MoveToScreenPosition();
    // MoveToScreenPosition has just fitted the window to its contents without the log; this
    // freezes that size. ShowLog has to lift the limit again before the window can grow.
    setFixedSize(size());
}

void HDRProgressWindow::RegisterFactory()
{
    HDRProgressThread::SetWindowFactory([]() -> std::unique_ptr<IProgressWindow> {
        // A widget may only be built on the GUI thread; a scope opened
        // elsewhere runs without a window.
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
            return nullptr;
        return std::make_unique<HDRProgressWindow>();
    });
}

void HDRProgressWindow::SetWindowTitle(const QString& title)
{
    m_strBaseTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::SetWindowStyleSheet(const QString& styleSheet)
{
    setStyleSheet(GUI::ReplaceStyleSheetCodes(styleSheet));
}

// Built from the stored base title rather than the current one, so additions replace each other:
// base "A" with "1" and then "2" ends as "A 2", not "A 1 2".
void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    setWindowTitle(m_strBaseTitle + QLatin1Char(' ') + WindowTitle);
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty()) {
        m_pLog->setTextColor(levelColour(sMessage.level));
        m_pLog->append(sMessage.text);
    }
    // The progress is a fraction of 1 and is cut to whole percent: 0.425 gives 42. Zero or a
    // negative value leaves the bar where it is, so a message can carry text alone.
    if (fOverallProgress > 0.0f)
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
    if (sMessage.level > m_uiHighestLevel)
        m_uiHighestLevel = sMessage.level;
}

// The old connection is cut first, otherwise one click would run every handler set so far. The
// lambda has this window as its context object, which is what lets the disconnect find it. With an
// empty handler a click does nothing.
void HDRProgressWindow::SetContinueHandler(std::function<void()> handler)
{
    disconnect(m_pContinueButton, &QPushButton::clicked, this, nullptr);
    connect(m_pContinueButton, &QPushButton::clicked, this, [handler = std::move(handler)] {
        if (handler)
            handler();
    });
}

// Leaves the stop button both enabled and shown, the two states TakesUserInput asks for. Nothing
// is connected to it here; the button is returned so that the caller can do so, and the window
// keeps owning it.
QPushButton* HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        ShowLog();
    MoveToScreenPosition();
    return m_pStopButton;
}

bool HDRProgressWindow::TakesUserInput() const
{
    // Shown and application-modal: the user reaches the stop button and
    // nothing else of the program.
    return isVisible() && m_pStopButton->isEnabled() && !m_pStopButton->isHidden();
}

// The line is written to the log directly, in the colour of level 2, and so does not raise
// m_uiHighestLevel. The stop button keeps whatever state it had.
void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    m_pLog->setTextColor(levelColour(2));
    m_pLog->append(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    ShowLog();
    MoveToScreenPosition();
}

void HDRProgressWindow::ShowLog()
{
    // isVisible() is also false while the window itself is hidden, so the steps below may run
    // again for a log that was already revealed; they then only fit the size anew.
    if (m_pLog->isVisible())
        return;
    // The size was fixed while the log was hidden; the window grows by the
    // log's height instead of squeezing it into the bar's row.
    m_pLog->show();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
}

void HDRProgressWindow::MoveToScreenPosition()
{
    // Fitted first, because the centring below needs the final size. Under a fixed size this
    // changes nothing.
    adjustSize();
    QRect frame = frameGeometry();
    if (ProgressScreenPosition.height() > 0) {
        // Only the corner of the remembered frame is used; its size may come from a window with a
        // different log state.
        move(ProgressScreenPosition.topLeft());
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // With an available area of 1920 x 1040 at the origin and a frame of 500 x 80, the corner
        // lands at (710, 480). move() places the frame's corner of a top-level window, hence
        // frameGeometry and not geometry.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void HDRProgressWindow::paintEvent(QPaintEvent*)
{
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    // The first frame seen becomes the reference. Only a frame that differs from it, in place or
    // size, is remembered, so the default centring alone does not count as a chosen position.
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame == ProgressInitialPosition)
        return;
    ProgressScreenPosition = frame;
}

void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps the window up on any close request, including close() from code;
    // hideWindow is the way to take it down.
    event->ignore();
}

void HDRProgressWindow::showWindow()
{
    // Behind a progress window that is still up stands the window the user
    // worked in.
    QWidget* active = QApplication::activeWindow();
    if (auto* progress = qobject_cast<HDRProgressWindow*>(active))
        active = progress->m_pActiveBefore;
    // Read before show(), which may make this window the active one. Taking over the other
    // progress window's note keeps nested windows pointing at the same working window.
    m_pActiveBefore = active;
    show();
}

// Where no window manager hands the activation back once this window is
// gone, the window that had it gets it again: the program's shortcuts (undo
// point, save) work only in the active window, and a user who typed a value
// and pressed Return would find them dead. The window system is asked too,
// so that the keyboard reaches the window and the first click on its menu
// bar opens the menu instead of only activating the window.
void HDRProgressWindow::hideWindow()
{
    hide();
    const QWidget* active = QApplication::activeWindow();
    // If another visible window is already active, it keeps the activation. The visibility test
    // covers the case that Qt still reports the window just hidden as active.
    if ((!active || !active->isVisible()) && m_pActiveBefore && m_pActiveBefore->isVisible()) {
        QApplication::setActiveWindow(m_pActiveBefore);
        m_pActiveBefore->activateWindow();
    }
    m_pActiveBefore = nullptr;
}

void HDRProgressWindow::showEvent(QShowEvent*)
{
}
