// The picture area of the central preview: the canvas that draws the shown
// pixmap scaled to its size and reports the pointer, and the scroll area
// without scroll bars that scrolls by dragging.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QStringList>

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(QWidget* parent);
    ~_QPreviewLabel() override;

    // A canvas position in pixmap pixels: one factor pixmap width / canvas
    // width serves both axes, the canvas keeps the picture's aspect ratio.
    QPoint ToPixmapPosition(QPointF canvasPosition) const;
    bool IsMouseInside() const { return m_bMouseInside; }
    // The captions shown while thumbnails (mode 1) or a gallery (mode 2) are
    // produced: two lines, and a third with the remaining time once the
    // producer reported progress and time.
    static QStringList ProgressCaptions(int mode, float progress, float elapsedMs);

    QWidget* m_pParentWidget = nullptr;
    QLabel* m_pMagnifier = nullptr;
    bool m_bMouseInside = false;
    bool m_bNavigatorVisible = false;
    qint32 m_iFilmStripOffset = 0;

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The pixel magnifier belongs to a colour pick of the position picker:
    // its pipette holds the override cursor.
    static bool IsColourPickActive();

private:
    void updateMagnifier(QPointF canvasPosition, QPoint globalPosition);
    void paintNavigator(class QPainter& painter);
    void paintRadius(class QPainter& painter);
    void paintCaptions(class QPainter& painter);
};

class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);

    QPoint m_ptPress{0, 0};
    quint32 m_uiScrollStartX = 0;
    quint32 m_uiScrollStartY = 0;
    bool m_bPressed = false;
    qint32 m_iDragDistance2 = 0;
    bool m_bLeftPress = false;

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
