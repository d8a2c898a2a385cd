// The central preview: every picture the program shows passes through
// SetPixmap. It owns the zoom model (percent, steps, fit) and the relative
// scroll position, fills the image tool bar with its controls and shows a
// status row with the pointer readout under the picture.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <QWidget>

class CExposureSeries;
class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;

// What the preview needs from the application, kept current by the main
// window. The preview is a lower layer and must not reach into the main
// window or the options; without a host it uses the start-up defaults.
class IImagePreviewHost
{
public:
    virtual ~IImagePreviewHost() = default;
    virtual bool PreviewModeFlag() const = 0;
    virtual bool RealTimeModeFlag() const = 0;
    virtual CExposureSeries* Series() const = 0;
    virtual QPixmap SourceImage() = 0;
    virtual QPixmap ResultImage() = 0;
    virtual QString ReplaceStyleSheetCodes(const QString& text) const = 0;
    // A change that is not calculated yet: the project becomes dirty.
    virtual void ChangePending() = 0;
    virtual void UpdateRadarLabel(float, float) {}
    virtual bool PostProcessingDockVisible() const { return false; }
    virtual void Mirror() {}
    virtual void Flip() {}
    virtual void RotateLeft() {}
    virtual void RotateRight() {}
    virtual void ImageCrop() {}
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar, QToolBar* secondToolBar);
    ~HDRImagePreview() override;

    static void SetHost(IImagePreviewHost* host) { s_pHost = host; }
    static IImagePreviewHost* Host() { return s_pHost; }

    void SetPixmap(const QPixmap& pixmap);
    void Clear();
    void SetInitialButtonState();
    void SetRefreshButtonEnabled(bool enabled);
    void SetNextRefreshButtonEnabledIgnore(bool ignore) { m_bIgnoreNextRefreshEnable = ignore; }
    bool GetRefreshButtonEnabled() const;
    void SetPreviewButtonVisible(bool visible);
    void EnableShowLimits();
    void DisableShowLimits();
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}
    void FitToScreen();
    void CenterImageToScreen();
    void MoveToPosition(float x, float y);
    void RememberImagePosition();
    void RecoverImagePosition();
    void SetIsHistogram(bool isHistogram);
    bool IsHistogram() const { return m_bIsHistogram; }
    bool IsEmpty() const { return m_bEmpty; }
    void SetRadiusText(const QString& text) { m_strRadiusText = text; }
    void SetDisplayText(const QString& text) { m_strDisplayText = text; }
    void SetButtonIconsByState();
    int Zoom() const;
    QSize PictureSize() const { return QSize(m_sizePicture.width, m_sizePicture.height); }

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealTimeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefreshEnable = false;
    unsigned char m_aucFrameColor[3] = {46, 46, 46};
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pBorderPixelButton = nullptr;
    QAction* m_pBorderPixelAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalSpacer = nullptr;
    QAction* m_pAdditionalSpacerAction = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    struct
    {
        int width = -1;
        int height = -1;
    } m_sizePicture;
    bool m_bEmpty = true;
    bool m_bIsHistogram = false;
    bool m_bAmbient = false;
    QLabel* m_pStatusImageLabel = nullptr;
    QLabel* m_pStatusExifLabel = nullptr;
    QLabel* m_pStatusPositionCaption = nullptr;
    QLabel* m_pStatusPositionLabel = nullptr;
    QLabel* m_pStatusRedLabel = nullptr;
    QLabel* m_pStatusGreenLabel = nullptr;
    QLabel* m_pStatusBlueLabel = nullptr;
    QLabel* m_pStatusColorLabel = nullptr;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    bool m_bSavedFit = false;
    QString m_strDisplayText = QStringLiteral("");
    QString m_strRadiusText;

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    // The main window's handlers of the three mode buttons; connected before
    // the preview's own reactions, which rely on them having run.
    void previewModeButtonToggled(bool on);
    void realTimeButtonToggled(bool on);
    void refreshButtonClicked();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel() { resizeLabel(true); }
    void updateFrameColor(bool bAmbient);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);
    // Kept for the main window's shortcut table.
    void realTimeModeClicked();

private:
    QPushButton* makeButton(QToolBar* toolBar, const QString& icon, const QString& tip, QAction** action = nullptr);
    void buildStatusRow(class QVBoxLayout* layout);
    void setZoom(int percent);
    // Zoom changed by the user: fit off, the view keeps its relative place.
    void userZoom(int percent);

    static IImagePreviewHost* s_pHost;
};

extern HDRImagePreview* g_pHDRImagePreview;
