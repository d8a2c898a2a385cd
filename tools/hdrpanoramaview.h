// The panorama viewer: the current result seen as a 360-degree panorama from
// its centre. Dragging sets a turning speed that fades after the release,
// the wheel eases the zoom towards a target, the automatic mode lets the view
// wander, and the two drag inversions are kept in "panorama.ini".
#pragma once

#include "Helper_ImageBuffer.h"
#include "hdrdialogs.h"

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

#include <functional>

class QPushButton;
class QTimer;

// Frames the view and turns the mouse into drag offsets and wheel steps.
class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent);

signals:
    void wheelZoom(qint32 iDelta);
    // The pointer's offset from the press point (press - now), not the step.
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPoint m_PressPos;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent);
    // Milliseconds the last view calculation took.
    float m_fRenderTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The picture shown: 16-bit RGB with its size, null when there is none.
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;

    // screen: the screen whose size the view takes; empty for the primary one.
    explicit HDRPanoramaView(QWidget* parent, const QRect& screen = QRect());

    static QSize ViewSizeForScreen(const QRect& screen);
    static QString SettingsFilePath();

    void SetPictureSource(PictureSource source) { m_PictureSource = std::move(source); }
    void CloseControlled();
    void MouseInvertFromSettings();
    void MouseInvertToSettings();
    // No motion, no easing, nothing requested: a tick does nothing.
    bool IsIdle() const;

    int ViewWidth() const { return m_iViewWidth; }
    int ViewHeight() const { return m_iViewHeight; }
    float AngleH() const { return m_fAngleH; }
    float AngleV() const { return m_fAngleV; }
    float SpeedH() const { return m_fSpeedH; }
    float SpeedV() const { return m_fSpeedV; }
    float Zoom() const { return m_fZoom; }
    float ZoomTarget() const { return m_fZoomTarget; }
    bool IsAuto() const { return m_bAuto; }
    bool IsVertikalInverted() const { return m_bMouseVertikalInvert; }
    bool IsHorizontalInverted() const { return m_bMouseHorizontalInvert; }
    float TimerInterval() const { return m_fTimerInterval; }
    QTimer* Timer() const { return m_pTimer; }
    // Places the view directly (for tests and scripted pictures).
    void SetView(float angleH, float angleV, float zoom);
    void SetTimerInterval(float ms) { m_fTimerInterval = ms; }
    // How many views were rendered.
    int RenderCount() const { return m_iRenderCount; }

    panoviewQScrollArea* ScrollArea() const { return m_pScrollArea; }
    panoviewQLabel* ViewLabel() const { return m_pViewLabel; }
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* VertikalInvertButton() const { return m_pVertikalInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pHorizontalInvertButton; }
    QPushButton* AutoButton() const { return m_pAutoButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void autoOff();

    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVertikalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fAngleH = 0.0f;
    float m_fAngleV = 0.0f;
    float m_fSpeedH = 0.0f;
    float m_fSpeedV = 0.0f;
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f;
    bool m_bRecalc = false;
    bool m_bAuto = false;
    int m_iAutoCounter = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fTimerInterval = 1.0f;
    int m_iRenderCount = 0;
    PictureSource m_PictureSource;
    // The view's own pixels: the engine's shared scratch buffer may be grown
    // or freed by other engine work between the render and the pixmap.
    Helper::CARGB32Buffer m_ViewBuffer;
};
