// The variant browser ("Varianten-Browser"): a modal window that shows up to
// 512 small results of one operation computed with different settings side
// by side in an animated, zoomable grid, so the user can compare them and
// pick one. The caller computes the variants, hands over one 8-bit RGB
// picture (owned by the caller, read in place while the window is open) and
// one caption per variant, runs the window and reads m_iSelectedIndex:
// -2 the program closed it, -1 no pick, otherwise the picked variant.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStringList>

#include <vector>

#include "PPOptimiserPanel.h"
#include "hdrdialogs.h"

class CShortcutHelper;
class QPushButton;
class QTimer;

// The browser's view: turns mouse input into signals (drag, wheel zoom,
// click, double click); the browser does all zooming, panning and picking.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);

    QPoint m_posCurrent;
    QPoint m_posLast;
    QPoint m_posPress;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// Paints the browser's pixmap stretched over its whole area, replacing the
// pixels below.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent);

    float m_fCalcTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxImages = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    void SetImageBufferPointer(unsigned char* pData, int iIndex, int iWidth, int iHeight);
    void SetImageAmount(int iImageAmount);
    void SetOperatorNames(const QStringList& names);
    int GetVisibleImageAmount() const;
    // Forgets every picture pointer and caption. Runs when a use ends, so a
    // slot that the next caller does not fill never points at memory the
    // previous caller has freed.
    void ClearImageBuffers();
    void CloseControlled();
    // One whole use: hands the pictures over (read in place, an empty one is
    // a placeholder), sets the captions and the variant in use as reference,
    // runs the window modally and forgets the pictures again. Returns the
    // picked variant, -1 for no pick, -2 when the program closed it.
    int RunVariants(const std::vector<IOptimizerMainWindow::SVariant>& variants, const QStringList& names,
                    int reference);
    void CreateShortcuts(CShortcutHelper* helper);

    // The grid for a number of visible variants; portrait when the first
    // picture is higher than wide.
    static void GridFor(int visible, bool portrait, int& columns, int& rows);

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iImageAmount = 0;
    unsigned char* m_pImageBuffers[kMaxImages] = {};
    int m_iImageWidth[kMaxImages] = {};
    int m_iImageHeight[kMaxImages] = {};
    float m_fVisibility[kMaxImages] = {};
    float m_fAppearScale[kMaxImages] = {};
    QStringList m_lOperatorNames;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fHalfCellX = 0.1f;
    float m_fHalfCellY = 0.1f;
    float m_fZoomTarget = 1.0f;
    float m_fZoom = 1.0f;
    float m_fPanTargetX = 0.5f;
    float m_fPanX = 0.5f;
    float m_fPanTargetY = 0.5f;
    float m_fPanY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fFrameTime = 1.0f;
    int m_iHoverIndex = -1;
    int m_iReferenceIndex = 0;
    int m_iSelectedIndex = -1;
    QTimer* m_pRefreshTimer = nullptr;

    algorithmviewQScrollArea* m_pView = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pExitButton = nullptr;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ZoomStep(float direction);
    void PanStep(float dx, float dy);
};
