// The magnifier ("Lupe") of the post-processing dock: a small picture that
// shows the picture before post-processing beside the processed result, one
// pixel per pixel, around the position the pointer points at in the central
// preview. A shortcut locks the position, a click on the picture switches the
// layout, and a button opens the compare window on the two whole pictures.
#pragma once

#include <QLabel>

#include "hdrcollapsible.h"

class HDRPostProcessingDockWidget;
class QPushButton;
class QSettings;

// What the magnifier needs of the main window: the two pictures and the
// compare window, which live above the docks. Without a registered source
// nothing is painted and the compare button stays disabled.
class IPPRadarSource
{
public:
    virtual ~IPPRadarSource() = default;
    // RGB48 pictures with their sizes; null when there is none.
    virtual const unsigned short* PictureBefore(int* width, int* height) = 0;
    virtual const unsigned short* PictureProcessed(int* width, int* height) = 0;
    // The modal compare window on both pictures.
    virtual void ShowCompareWindow() = 0;
};

// The magnifier's picture: any mouse button clicks it.
class _QRadarLabel : public QLabel
{
    Q_OBJECT

public:
    explicit _QRadarLabel(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class PPRadarPanel : public HDRCollapsible
{
    Q_OBJECT

public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 196;

    // Not owned; null unregisters. Enables or disables the compare button of
    // the live dock.
    static void SetSource(IPPRadarSource* source);
    static IPPRadarSource* Source();

    explicit PPRadarPanel(HDRPostProcessingDockWidget* dock);

    // Positions are fractions of the picture's width and height; a negative
    // one keeps the current position.
    void UpdateRadarLabel(float x, float y);
    void SetRadarPosition(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    // The section's tooltip names the lock shortcut's keys.
    void UpdateRadarTooltip(const QString& keyText);
    void UpdateCompareButton();

    void SaveProject(QSettings& settings) const;

    QPushButton* m_pRadarWindowButton = nullptr;
    _QRadarLabel* m_pRadarLabel = nullptr;
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    int m_iRadarMode = 0;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;

public slots:
    void RadarLabelClicked();
    void OnRadarLock();
    void RadarWindowButtonClicked();
    void radarTypIndexChanged();

private:
    HDRPostProcessingDockWidget* m_pDock;
};
