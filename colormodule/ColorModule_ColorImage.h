// The colour wheel of one colour replacement layer: a hue/saturation ring
// that darkens the colours outside the layer's source selection, outlines
// the selection (a hue sector cut by a saturation ring) with handles, and
// lets the user drag the hue edges, the saturation edges or the whole
// selection. Changes go straight into the layer's data and are announced
// with SigUpdate; the wheel redraws in Update, which the dialog calls.
#pragma once

#include "ColorModule_Data.h"
#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"

#include <QImage>
#include <QList>
#include <QPointF>

class QPainter;

namespace ColorModule {

// What the wheel needs of the layer panel that owns it.
class IColorImageOwner
{
public:
    virtual ~IColorImageOwner() = default;
    virtual SLayerData& ColorImageLayerData() = 0;
    // The layer panel widget is enabled.
    virtual bool ColorImagePanelEnabled() const = 0;
    // The display panel's real-time option: recalculate the picture while
    // an edge is dragged.
    virtual bool ColorImageRealtimeUpdate() const = 0;
};

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    enum EElement
    {
        eNONE = 0,
        eHUE_MIN = 1,
        eHUE_MAX = 2,
        eSAT_MIN = 3,
        eSAT_MAX = 4,
        eSELECTION = 5,
    };

    struct SMousePosData
    {
        float m_fAngleOffset = 0.0f;
        float m_fLengthOffset = 0.0f;
        float m_fHueSpanHalf = 0.0f;
        float m_fSatSpanHalf = 0.0f;

        void Reset() { *this = SMousePosData(); }
        void Set(const QPointF& mouse, const QPointF& centre, const QPointF& selectionCentre, const SLayerData& layer,
                 float lowerSatLimit, float radiusSpan);
    };

    static const float fCC_BORDER;
    static const float fCC_DISC_EDGE_SIZE;
    static const float fCC_INNER_RADIUS;
    static const float fHIT_DIST;
    static const float fHIT_ANGLE_DIST;
    static const float fHIT_DELIMITER;
    static const float fDRAW_VALUE_MIN;
    static const float fDRAW_ALPHA_MIN;
    static const float fHANDLE_WIDTH;
    static const QColor colHANDLE;
    static const QColor colHANDLE_DARK;
    static const QColor colHANDLE_HIT;
    static const QColor colOUTER_EDGE_DARK;
    static const QColor colOUTER_EDGE_LIGHT;
    static const QColor colBASE_DISC;

    // The wheel is a child of `parent`; `owner` gives it the layer's data.
    CColorImage(QWidget* parent, IColorImageOwner* owner);
    ~CColorImage() override;

    void Init();
    void Exit();
    void Reset();
    void CleanUp();
    void Update(unsigned int flags);
    bool IsEnabled() const;

    // Geometry of the wheel in widget pixels; angles in degrees,
    // counter-clockwise from the positive x axis; hue 0 points up and grows
    // clockwise.
    QPointF ColorCircleCenter() const;
    float ColorCircleRadius() const;
    QSize Resolution() const;
    float SatToRadius(float sat) const;
    float RadiusToSat(float radius) const;
    static float HueToAngle(float hue);
    static float AngleToHue(float angle);
    float HueMedium() const;
    float SatMedium() const;
    QPointF ColorSelectionCenter() const;

    // Each returns whether the value changed; the spans stay within their
    // limits (hue 0.05 to 0.5, saturation at least 0.2).
    bool UpdateHueMin(float hue);
    bool UpdateHueMax(float hue);
    bool UpdateSatMin(float sat);
    bool UpdateSatMax(float sat);
    // Moves the selection keeping both spans.
    void UpdateColorSelection(float hue, float sat);

    bool IsHittingHue(const QPointF& p, float tolerance, float hue) const;
    bool IsHittingHueMin(const QPointF& p, float tolerance) const;
    bool IsHittingHueMax(const QPointF& p, float tolerance) const;
    bool IsHittingHueEdge(const QPointF& p, float tolerance) const;
    bool IsHittingHueArea(const QPointF& p, float tolerance, bool edgesOnly) const;
    bool IsHittingSat(const QPointF& p, float tolerance, float sat) const;
    bool IsHittingSatMin(const QPointF& p, float tolerance) const;
    bool IsHittingSatMax(const QPointF& p, float tolerance) const;
    bool IsHittingSatEdge(const QPointF& p, float tolerance) const;
    bool IsHittingSatArea(const QPointF& p, float tolerance, bool edgesOnly) const;
    bool IsHittingColorSelection(const QPointF& p) const;

    bool IsImageBufferValid(const QSize& size) const;
    bool IsImageValid(const QSize& size) const;
    static bool IsBaseImageValid(const QSize& size);
    static bool IsBackgroundImageValid(const QSize& size);
    static bool IsGreyscaleImageValid(const QSize& size);
    bool UpdateImage();
    bool UpdateBackgroundImage();
    bool DrawColorCircle(float value);

    EElement HitElement() const { return m_eHitElement; }
    EElement ActiveElement() const { return m_eActiveElement; }
    // This wheel's picture (it shares its pixels with every other wheel).
    const QImage& Image() const { return m_Image; }
    // The disabled look is drawn again at the next paint (after a paste).
    void InvalidateGreyscale() { m_bGreyscaleReady = false; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SLayerData& Layer() const { return m_pLayer->ColorImageLayerData(); }
    bool InHueSector(const QPointF& p) const;
    bool UpdateHitStatus();
    bool UpdateElement();
    void PaintWheel(QPainter& painter, bool enabled);
    void DrawOuterEdge(QPainter& painter);
    void DrawSatCircles(QPainter& painter);
    void DrawSatEdge(QPainter& painter, EElement element);
    void DrawHueEdge(QPainter& painter, EElement element);
    // Points every live wheel's picture at the shared buffer again after it
    // moved in memory.
    static void RepointImages();

    IColorImageOwner* m_pLayer;
    bool m_bInitialized = false;
    bool m_bMouseOver = false;
    bool m_bGreyscaleReady = false;
    QPointF m_fPntMousePos;
    EElement m_eHitElement = eNONE;
    EElement m_eActiveElement = eNONE;
    SMousePosData m_MousePosData;
    QImage m_Image;

    static int s_iInstanceCount;
    static int s_iInitCount;
    static Helper::CARGB32Buffer s_ARGB32ImageBuffer;
    static QImage s_BaseImage;
    static QImage s_BackgroundImage;
    static QImage s_GreyscaleImage;
    // Every live wheel, for RepointImages.
    static QList<CColorImage*> s_Wheels;
};

} // namespace ColorModule
