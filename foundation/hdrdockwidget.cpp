/*
 * Sets up a dock of fixed width whose content widget sits in a scroll area, and switches its title
 * mark. Subclasses fill the content layout; the title layout stays without a parent, and is
 * deleted here, unless a widget takes it over.
 */
#include "hdrdockwidget.h"

#include "GUI_AppServices.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kDockWidth = 312;
// Room for the scroll area's frame, so that the content never scrolls sideways.
constexpr int kContentInset = 10;
} // namespace

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
    , m_Title(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);

    m_pContentWidget = new QWidget;
    // width() already returns 312 here because setFixedWidth resizes at once, so the content
    // becomes 302 wide.
    m_pContentWidget->setFixedWidth(width() - kContentInset);

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pContentLayout = new QVBoxLayout;
    m_pContentWidget->setLayout(m_pContentLayout);
    setWidget(m_pScrollArea);

    m_pTitleLayout = new QVBoxLayout;
    m_pTitleLayout->setSpacing(6);

    // Only false will do here: true would call GetInfoText, which is pure virtual and has no
    // override yet while the base is being constructed.
    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // A widget that carries the layout deletes it with itself.
    if (!m_pTitleLayout->parent())
        delete m_pTitleLayout;
}

void HDRDockWidget::SetHighlighted(bool highlighted)
{
    if (!highlighted) {
        setWindowTitle(m_Title);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_Title + QStringLiteral(" <<"));
    QString text;
    GetInfoText(text);
    if (GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices())
        mainWindow->UpdateInfoDockText(text);
}
