// The two small pictures of the colour replacement dialog's side panels: the
// navigator, which shows the whole source picture with a frame around the
// part the large view shows (a press or drag moves the view's centre, the
// wheel zooms it), and the histogram of the calculated result.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"

#include <QImage>
#include <QRectF>

namespace ColorModule {

// The dialog's pictures as the panels read them: the post-processing result
// and the calculated result, both 16-bit RGB views.
class IDialogPictures
{
public:
    virtual ~IDialogPictures() = default;
    virtual Helper::SImageMetric GetSourceImage() const = 0;
    virtual Helper::SImageMetric GetDestImage() const = 0;
};

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static const float fCROSS_SIZE;
    static const float fZOOM_RECT_MIN_SIZE;

    CRadarImage(QWidget* parent, const IDialogPictures* pictures);
    ~CRadarImage() override;

    void Init() { Reset(); }
    void Reset();
    void Exit() { CleanUp(); }
    void CleanUp();
    // Flag 0x08 rebuilds the reduced picture.
    void Update(unsigned int flags);
    void UpdateImage();
    void CalcParam();
    // Relative picture position of a widget position; beside the picture
    // outside [0, 1]; (-1, -1) while nothing is drawn.
    QPointF GetImagePosRel(const QPointF& pos) const;
    QPointF MapToImageArea(const QPointF& rel) const;
    QRectF MapToImageArea(const QRectF& rel) const;

    const QImage& Image() const { return m_Image; }
    const QRectF& PaintingRect() const { return m_fRectPainting; }
    const QRectF& ZoomAreaRel() const { return m_fRectZoomAreaRel; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigWheel(int delta);
    void SigSetZoomCenter(QPointF posRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const IDialogPictures* m_pControls;
    Helper::CARGB32Buffer m_ImageBuffer;
    QImage m_Image;
    QRectF m_fRectPainting;
    QRectF m_fRectZoomAreaRel;
    bool m_bDragging = false;
};

class CHistogrammImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CHistogrammImage(QWidget* parent, const IDialogPictures* pictures);
    ~CHistogrammImage() override;

    void Init() {}
    void Exit() { CleanUp(); }
    void CleanUp();
    // Flag 0x20 redraws the histogram.
    void Update(unsigned int flags);
    bool UpdateImage();

    const QImage& Image() const { return m_Image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IDialogPictures* m_pControls;
    Helper::CARGB32Buffer m_ImageBuffer;
    QImage m_Image;
};

} // namespace ColorModule
