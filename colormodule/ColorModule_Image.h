// The large picture of the colour replacement dialog: the calculated result,
// the untouched source while the right button is held, or a colour wheel
// while a layer picks its destination colour. It zooms from the fitted
// picture up to 10 screen pixels per picture pixel, pans by dragging, lays
// the pick mask or the open layer's mask over the picture, picks colours
// with a pipette and a 7 x 7 magnifier, and reports the colour under the
// mouse.
#pragma once

#include "ColorModule_Data.h"
#include "ColorModule_PanelImages.h"
#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"

#include <QImage>
#include <QLabel>
#include <QRectF>

class CShortcutHelper;

namespace ColorModule {

// What the view reads of the dialog, the layer list and the display panel.
class IImageViewOwner : public IDialogPictures
{
public:
    virtual Helper::SImageMetric GetMaskImage() const = 0;
    // The dialog's calculation of the first `count` layers (-1 all) into the
    // result, or into the mask picture.
    virtual bool CalcResult(int count) = 0;
    virtual bool CalcMask(int count) = 0;
    virtual int PickingSrcColorLayer() const = 0;
    virtual int PickingDstColorLayer() const = 0;
    virtual int OpenLayer() const = 0;
    virtual bool IsLayerIdxValid(int index) const = 0;
    virtual SLayerData GetLayerData(int index) const = 0;
    virtual bool IsShowingModfiedMask() const = 0;
    virtual QColor GetPickMaskColor() const = 0;
    virtual QColor GetModifiedMaskColor() const = 0;
    // Asks for a file and saves the mask; false when nothing was saved.
    virtual bool SaveGrey16BufferToImage(int width, int height, unsigned short* data) = 0;
};

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static const float fZOOM_DELTA;
    static const float fZOOM_FACTOR_MIN;
    static const float fZOOM_SIZE_MAX;
    static const float fZOOM_SIZE_1TO1;
    static const float fCOLOR_WHEEL_BORDER;
    static const float fSIZE_CROSS;
    static const float fMOUSE_ZOOM_PS_MAX;

    // The 7 x 7 pixel magnifier that floats beside the cursor.
    class CNestedCursorZoomLabel : public QLabel
    {
    public:
        explicit CNestedCursorZoomLabel(CImage* view);
        void Update(const QPointF& widgetPos);
        const QImage& Cells() const { return m_Image; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        CImage* m_pView;
        QImage m_Image;
    };

    CImage(QWidget* parent, IImageViewOwner* owner);
    ~CImage() override;

    void Init() { Reset(); }
    void Exit() { CleanUp(); }
    void Reset();
    void CleanUp();
    void Update(unsigned int flags);
    void CreateShortcuts(CShortcutHelper* helper);
    void ShowColorWheel(bool show) { m_bShowColorWheel = show; }

    void CalcParam();
    float CalcProjectionScale(const QSizeF& size) const;
    float GetZoomFactorMax() const;
    float SizeToZoomFactor(float size) const;
    bool Is1To1Zoom() const;
    void SetZoomParamRel(const QPointF& centreRel, float zoom);
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float strength);

    QPointF GetImagePosRel(const QPointF& widgetPos) const;
    QPoint GetImagePos(const QPointF& rel) const;
    bool IsHittingImage(const QPointF& pos) const;

    bool UpdateImage();
    void CreateColorWheelImage();
    bool GeneratePickableMask();
    bool GenerateModifiedMask();
    bool UpdateMask();
    bool CalcImage(int count);

    bool PickColor(QColor& colour, const QImage& picture, bool withAlpha, const QPointF& rel) const;
    bool PickMaskColor(QColor& colour, const QPointF& rel) const;
    bool PickImageColor(QColor& colour, const QPointF& rel) const;
    bool IsColorPickable(const QPointF& rel) const;
    bool PickMouseColor(QColor& colour, const QPointF& widgetPos, bool checkPickable) const;

    void UpdateCursor();
    void SetCursor(const QCursor& cursor);
    bool IsCursorZoomActive() const;
    void UpdateCursorZoom();

    float Zoom() const { return m_fZoom; }
    QPointF ZoomCenterRel() const { return m_fPntZoomCenterRel; }
    const QRectF& PaintingRect() const { return m_fRectPainting; }
    const QRectF& ZoomAreaRel() const { return m_fRectZoomAreaRel; }
    float ProjectionScale() const { return m_fProjectionScale; }
    const QImage& Image() const { return m_Image; }
    const QImage& MaskImage() const { return m_MaskImage; }
    bool IsShowingSource() const { return m_bShowSource; }
    CNestedCursorZoomLabel* CursorZoomLabel() const { return m_pCursorZoomLabel; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor color, QPointF posRel);
    void SigSetDstColor(QColor color, QPointF posRel);
    void SigMouseColor(bool picked, QColor color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSize PictureSize() const { return m_Image.size(); }
    void DrawImage(QPainter& painter);
    void DrawMask(QPainter& painter);
    void DrawCross(QPainter& painter, const QPointF& rel);

    IImageViewOwner* m_pControls;
    Helper::CARGB32Buffer m_ImageBuffer;
    Helper::CMono16Buffer m_MaskBuffer;
    Helper::CARGB32Buffer m_MaskImageBuffer;
    Helper::CARGB32Buffer m_ColorWheelBuffer;
    QImage m_Image;
    QImage m_MaskImage;
    QImage m_ColorWheelImage;
    bool m_bMouseOverImage = false;
    bool m_bShowSource = false;
    bool m_bDragging = false;
    bool m_bMoved = false;
    bool m_bShowColorWheel = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fProjectionScale = 1.0f;
    float m_fProjectionScaleFit = 1.0f;
    QPointF m_fPntMousePos;
    QPointF m_fPntOffset;
    QPointF m_fPntZoomCenterRel;
    QSizeF m_fSizeFitRatio;
    QPointF m_fPntDragPosRel;
    QRectF m_fRectPainting;
    QRectF m_fRectZoomAreaRel;
    CNestedCursorZoomLabel* m_pCursorZoomLabel;
};

} // namespace ColorModule
