// The central preview. Its subsystem draws the picture and fills the image
// tool bar with its functions; until then it is an empty picture area.
#pragma once

#include <QPixmap>
#include <QScrollArea>

class QLabel;
class QToolBar;

class HDRImagePreview : public QScrollArea
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* secondToolBar);

    void SetPixmap(const QPixmap& pixmap);
    void SetIsHistogram(bool isHistogram) { m_bIsHistogram = isHistogram; }
    bool IsHistogram() const { return m_bIsHistogram; }
    void SetRefreshButtonEnabled(bool) {}

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

public slots:
    void updateFrameColor(bool ambient) { m_bAmbientFrame = ambient; }
    void fitToScreenClicked() {}
    void actualSizeClicked() {}
    void zoomInClicked() {}
    void zoomOutClicked() {}
    void realTimeModeClicked() {}

private:
    QLabel* m_pPictureLabel = nullptr;
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
};
