/*
 * Shows HTML text in a read-only browser whose geometry is worked out by hand from the dock, and
 * passes clicked links to the platform's opener. Two flags steer it: one switches between
 * scrollable help and a centred page without scroll bars, the other decides whether the dock's
 * place limits its size. The setters store their flag, and the show and resize events read it
 * again, so a flag set while the dock is hidden takes full effect once it is shown.
 */
#include "hdrinfodockwidget.h"

#include "urlopener.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScrollArea>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
constexpr int kDockWidth = 312;
constexpr int kMinHeight = 200;
// Docked above or below the preview the dock is one fixed strip.
constexpr int kStripHeight = 193;
// Qt's own upper bound for a widget's size. Setting it as the maximum lifts an earlier limit,
// including one left by setFixedWidth or setFixedHeight.
constexpr int kAny = 16777215;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The browser's size is set from the dock's (FitContent), so the layout
    // adds no margins around it.
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pTextBrowser = new QTextBrowser(this);
    m_pContentLayout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    // Links go through the program's opener, which opens web addresses only.
    m_pTextBrowser->setOpenLinks(false);
    m_pTextBrowser->setOpenExternalLinks(false);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The start page names its picture "../images/...", from the program's
    // folder, wherever the program was started from.
    m_pTextBrowser->setSearchPaths({QCoreApplication::applicationDirPath()});
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, &HDRInfoDockWidget::linkClicked);
}

void HDRInfoDockWidget::UpdateText(const QString& html)
{
    m_sText = html;
    m_pTextBrowser->setHtml(m_sText);
}

void HDRInfoDockWidget::SetIsTitleScreen(bool titleScreen)
{
    m_bIsTitleScreen = titleScreen;
    const Qt::ScrollBarPolicy policy = titleScreen ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_pTextBrowser->setVerticalScrollBarPolicy(policy);
    m_pTextBrowser->setHorizontalScrollBarPolicy(policy);
    // The start page fills the dock; the dock's own scroll area never
    // scrolls it.
    m_pScrollArea->setVerticalScrollBarPolicy(policy);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        ApplySizeRules();
    } else {
        setMinimumSize(1, 1);
        setMaximumSize(kAny, kAny);
    }
}

// Does nothing while the dock is hidden. showEvent calls it again, so a request made before the
// first show is not lost.
void HDRInfoDockWidget::ApplySizeRules()
{
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating()) {
        setMinimumSize(kDockWidth, kMinHeight);
        setMaximumSize(kAny, kAny);
        return;
    }
    // Without a main window as parent the dock follows the rules of a side dock.
    const auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        // The free dimension is opened explicitly, because an earlier place at the side may have
        // fixed the width at 312.
        setMinimumWidth(1);
        setMaximumWidth(kAny);
        setFixedHeight(kStripHeight);
    } else {
        setFixedWidth(kDockWidth);
        setMinimumHeight(kMinHeight);
        setMaximumHeight(kAny);
    }
}

// A scroll bar keeps its range while hidden, so the position can still be set. If the text
// overhangs the view by 200 pixels, the maximum is 200 and the value becomes 100; text that fits
// has maximum 0 and stays put.
void HDRInfoDockWidget::CentreTitleScreen()
{
    QScrollBar* v = m_pTextBrowser->verticalScrollBar();
    QScrollBar* h = m_pTextBrowser->horizontalScrollBar();
    v->setValue(v->maximum() / 2);
    h->setValue(h->maximum() / 2);
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    if (m_bIsTitleScreen)
        CentreTitleScreen();
    ApplySizeRules();
    QDockWidget::showEvent(event);
}

// A help dock of 312 by 400 gives a content of 302 by 370 and a browser of 292 by 370; as title
// screen it gives 302 by 390 and 302 by 392. The lower bound of 1 keeps sizes positive in a tiny
// dock.
void HDRInfoDockWidget::FitContent()
{
    if (m_bIsTitleScreen) {
        m_pContentWidget->setFixedSize(std::max(1, width() - 10), std::max(1, height() - 10));
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        CentreTitleScreen();
    } else {
        m_pContentWidget->setFixedSize(std::max(1, width() - 10), std::max(1, height() - 30));
        m_pTextBrowser->setFixedSize(std::max(1, m_pContentWidget->width() - 10), m_pContentWidget->height());
    }
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    FitContent();
    QDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event, so directly connected slots run while the
    // dock is still open.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::linkClicked(const QUrl& url)
{
    Platform::OpenWebUrl(url);
}
