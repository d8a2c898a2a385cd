#include "hdrinfodockwidget.h"

#include "urlopener.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
constexpr int kDockWidth = 312;
constexpr int kMinHeight = 200;
// Docked above or below the preview the dock is one fixed strip.
constexpr int kStripHeight = 193;
constexpr int kAny = 16777215;
} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    // Links go through the program's opener, which opens web addresses only.
    m_pTextBrowser->setOpenLinks(false);
    m_pTextBrowser->setOpenExternalLinks(false);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this, &HDRInfoDockWidget::linkClicked);
    setWidget(m_pTextBrowser);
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

void HDRInfoDockWidget::ApplySizeRules()
{
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating()) {
        setMinimumSize(kDockWidth, kMinHeight);
        setMaximumSize(kAny, kAny);
        return;
    }
    const auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(kAny);
        setFixedHeight(kStripHeight);
    } else {
        setFixedWidth(kDockWidth);
        setMinimumHeight(kMinHeight);
        setMaximumHeight(kAny);
    }
}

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

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (m_bIsTitleScreen)
        CentreTitleScreen();
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    QDockWidget::closeEvent(event);
}

void HDRInfoDockWidget::linkClicked(const QUrl& url)
{
    Platform::OpenWebUrl(url);
}
