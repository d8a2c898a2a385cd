/*
 * Builds the context menus of the two lists and turns a chosen row into a signal. A right click
 * goes through contextMenuEvent() to the virtual ContextMenuActions(), which stores the item and
 * returns the rows; ExecListContextMenu() shows them, and the triggered action arrives in the
 * virtual contextClick(). That slot tells the actions apart by sender() and emits the matching
 * signal. The item has to be stored before the menu runs, because the signal for adding passes it
 * on.
 */
#include "PPCatalogueLists.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include "hdrpostprocessingdockwidget.h"

namespace {

// The owner becomes the QObject parent and deletes the action with itself. Without an icon name
// the action starts bare; the category actions get theirs each time a menu is built.
QAction* makeAction(QObject* owner, const char* context, const char* text, const char* icon = nullptr)
{
    auto* a = new QAction(QCoreApplication::translate(context, text), owner);
    if (icon)
        a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    return a;
}

} // namespace

void ExecListContextMenu(QWidget* parent, const QList<QAction*>& rows, const QPoint& globalPos)
{
    // The menu lives only for this call, while the actions survive it: adding an existing action
    // to a QMenu does not hand over ownership, so the same ones serve the next menu.
    QMenu menu(parent);
    for (QAction* a : rows) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    menu.exec(globalPos);
}

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = makeAction(this, "HDRTonemappingListWidget", "hinzufügen", "KontextMenuTMadd");
    // The slot is virtual, so this one connection also reaches the override in the derived list.
    // Connecting m_pAddAct again there would emit contextItemAdd twice per click.
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

QList<QAction*> HDRTonemappingListWidget::ContextMenuActions(QListWidgetItem* item)
{
    // Stored even when null, so an item from an earlier menu is not kept as the context item.
    m_pContextItem = item;
    if (!item)
        return {};
    return {m_pAddAct};
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const QList<QAction*> actions = ContextMenuActions(itemAt(event->pos()));
    if (!actions.isEmpty())
        ExecListContextMenu(this, actions, event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    // Only the filter actions use this context; m_pAddAct was already made and translated by the
    // base constructor.
    const char* ctx = "HDRPostProcessListWidget";
    m_pFilterAllAct = makeAction(this, ctx, "m_pFilterAllAct", "FilterListAllActive");
    m_pFilterEnhanceAct = makeAction(this, ctx, "m_pFilterEnhanceAct");
    m_pFilterGeometryAct = makeAction(this, ctx, "m_pFilterGeometryAct");
    m_pFilterExposureAct = makeAction(this, ctx, "m_pFilterExposureAct");
    m_pFilterColorizeAct = makeAction(this, ctx, "m_pFilterColorizeAct");
    m_pFilterSmoothAct = makeAction(this, ctx, "m_pFilterSmoothAct");
    m_pFilterArtisticAct = makeAction(this, ctx, "m_pFilterArtisticAct");
    m_pFilterMaskAct = makeAction(this, ctx, "m_pFilterMaskAct");
    m_pFilterPanoramaAct = makeAction(this, ctx, "m_pFilterPanoramaAct");
    m_pFilterNoneAct = makeAction(this, ctx, "m_pFilterNoneAct", "FilterListAllInActive");
    for (QAction* a : {m_pFilterAllAct, m_pFilterEnhanceAct, m_pFilterGeometryAct, m_pFilterExposureAct,
                       m_pFilterColorizeAct, m_pFilterSmoothAct, m_pFilterArtisticAct, m_pFilterMaskAct,
                       m_pFilterPanoramaAct, m_pFilterNoneAct})
        connect(a, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
}

// Over an item this gives 14 rows, three of them separators; over empty space the add action and
// its separator drop out, leaving 12. The list is therefore never empty, and unlike the base list
// this one opens its menu over empty space too.
QList<QAction*> HDRPostProcessListWidget::ContextMenuActions(QListWidgetItem* item)
{
    m_pContextItem = item;
    QList<QAction*> rows;
    if (item)
        rows << m_pAddAct << nullptr;
    rows << m_pFilterAllAct << m_pFilterNoneAct << nullptr;

    // The icons follow the dock's filter buttons, which the user may have
    // switched since the last menu.
    struct Row
    {
        QAction* action;
        int button;
        const char* on;
        const char* off;
    };
    using D = HDRPostProcessingDockWidget;
    // The array order is the menu order. Each row ties an action to its dock button and to the
    // icon names for the checked and unchecked state.
    const Row categories[] = {
        {m_pFilterMaskAct, D::eFilterMask, "FilterListMaskActive", "FilterListMaskInActive"},
        {m_pFilterEnhanceAct, D::eFilterEnhance, "FilterListEnhanceActive", "FilterListEnhanceInActive"},
        {m_pFilterGeometryAct, D::eFilterGeometry, "FilterListGeometryActive", "FilterListGeometryInActive"},
        {m_pFilterExposureAct, D::eFilterExposure, "FilterListLuminanceActive", "FilterListLuminanceInActive"},
        {m_pFilterColorizeAct, D::eFilterColor, "FilterListColorActive", "FilterListColorInActive"},
        {m_pFilterSmoothAct, D::eFilterSmooth, "FilterListSmoothActive", "FilterListSmoothInActive"},
        {m_pFilterArtisticAct, D::eFilterArtwork, "FilterListArtisticActive", "FilterListArtisticInActive"},
    };
    auto setIcon = [this](const Row& r) {
        // Without a dock every category shows its unchecked icon.
        const bool checked = m_pDock && m_pDock->IsFilterButtonChecked(r.button);
        r.action->setIcon(QIcon::fromTheme(QString::fromLatin1(checked ? r.on : r.off)));
    };
    for (const Row& r : categories) {
        setIcon(r);
        rows << r.action;
    }
    // Kept out of the array so that a separator can go in front of it.
    const Row panorama{m_pFilterPanoramaAct, D::eFilterPanorama, "FilterListPanoramaActive",
                       "FilterListPanoramaInActive"};
    setIcon(panorama);
    rows << nullptr << m_pFilterPanoramaAct;
    return rows;
}

// Replaces the base slot without calling it, so the add action has to be handled here as well. A
// new action needs a branch here besides its connection, or its click does nothing.
void HDRPostProcessListWidget::contextClick()
{
    QObject* s = sender();
    if (s == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    else if (s == m_pFilterAllAct)
        emit contextFilterAll();
    else if (s == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (s == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (s == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (s == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (s == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (s == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (s == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (s == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (s == m_pFilterNoneAct)
        emit contextFilterNone();
}
