// The two catalogue lists of the post-processing dock from which the user
// picks operators: the tone-mapping list and the effect (filter) list. They
// only show the catalogue's items and offer them through a context menu; the
// dock fills, filters and connects them.
#pragma once

#include <QList>
#include <QListWidget>

class QAction;
class QPoint;
class HDRPostProcessingDockWidget;

// Opens a context menu of the rows (null: a separator) at a global position.
void ExecListContextMenu(QWidget* parent, const QList<QAction*>& rows, const QPoint& globalPos);

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HDRTonemappingListWidget(QWidget* parent);

    // The rows of the context menu for the item under the cursor (null: empty
    // space); a null entry stands for a separator. Remembers the item as the
    // context item. An empty list opens no menu.
    virtual QList<QAction*> ContextMenuActions(QListWidgetItem* item);
    QListWidgetItem* ContextItem() const { return m_pContextItem; }

    QAction* m_pAddAct = nullptr;

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

    QListWidgetItem* m_pContextItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT

public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock);

    QList<QAction*> ContextMenuActions(QListWidgetItem* item) override;

    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

private:
    HDRPostProcessingDockWidget* m_pDock;
};
