// The large preview of the RAW adjust window: the developed picture of the
// selected exposure with zoom and panning, a display-only brightness, a
// guide grid, the source picture while the right button is held, and the
// colour and horizon pickers whose results go to the value controls.
#pragma once

#include "rawmodulelabel.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdlib>

class CRawModule;
class CShortcutHelper;

// The base class picks the source, runs the worker and sets the pixmap; this class supplies the
// target buffer through GetCalcBuffer and is told through SpecialUpdate when a picture has been
// shown.
class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    // m_eMode holds one of these at a time, so dragging, colour picking and horizon picking
    // exclude each other.
    enum EMode { eMODE_NONE = 0, eMODE_DRAG = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };
    enum ERotateState { eROTATE_NONE = 0, eROTATE_START = 1, eROTATE_LINE = 2 };

    static const float fBORDER_SIZE;
    static const float fZOOM_DELTA;
    static const float fZOOM_FACTOR_MIN;
    static const float fZOOM_SIZE_MAX;
    static const float fDOUBLE_CLICK_ZOOM_SIZE;
    static const float fMIN_ROTATE_VALID_SPAN_RADIUS;
    static const float fBRIGHTNESS_STRENGTH_MIN;
    static const float fBRIGHTNESS_STRENGTH_MAX;
    static const float fLOWER_BRIGHTNESS_EXPONENT;
    static const float fUPPER_BRIGHTNESS_EXPONENT;

    explicit CRawModuleImage(CRawModule* rawModule);
    // The base destructor waits for a running worker, and by then the members of this class are
    // gone. The worker's target survives because g_usImageBuffer is static.
    ~CRawModuleImage() override;

    void Init();
    void Exit();
    void CreateShortcuts(CShortcutHelper* helper);
    void Update(bool bCalc, unsigned int iExposure, const SRawModuleData& data);

    void SetZoomStrengthRel(float r);
    float GetZoomStrengthRel() const;
    bool IsZoomEnabled() const;
    // Only stores the value: the table is not rebuilt and no repaint is requested here.
    void SetBrightness(float b) { m_fBrightness = b; }
    void SetBrignessRel(float r);
    float GetBrightnessRel() const;

    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    void SetZoomFactor(float f);
    void SetZoom(const QPointF& ptCenter, float fPixelSize);
    void Zoom(float f);
    QPointF GetZoomCenter() const { return m_ptZoomCenter; }
    QRectF GetImageRect() const { return m_rcImage; }
    void CalcParam();
    QPointF GetImagePosRel(const QPoint& p) const;
    bool IsOnImage(const QPoint& p) const;
    bool PickColor(QColor& colour, const QPointF& rel) const;
    int CalcRotate();
    // The limit is inclusive on both sides: with m_iRotateMax at 10, -10 and 10 pass and 11 fails.
    // Until a limit is set it is 0, and only 0 passes.
    bool IsRotateInRange(int v) const { return std::abs(v) <= m_iRotateMax; }
    void SetRotateLine(const QLineF& line) { m_lineRotate = line; }
    int GetRotateStart() const { return m_iRotateStart; }
    int GetRotateQuadrant() const { return m_iRotateQuadrant; }
    // The grid spacing for the given contents size and relative grid size.
    static int CalcGridSpacing(int shorterSide, float sizeRel);
    const unsigned int* BrightnessTable() const { return m_uiBrightnessTable; }
    void SetupBrightnessTable8();

    // StartCalc may resize this buffer before it hands the memory to the worker, so don't keep a
    // data pointer across calculations.
    CCalcBuffer* GetCalcBuffer() override { return &g_usImageBuffer; }
    // Called from ShowImageBuffer after the pixmap is set. The parameter can describe the source
    // picture as well as the calculated one, so its data need not lie in g_usImageBuffer.
    void SpecialUpdate(const SRawModuleImageParam& param) override;

    static CCalcBuffer g_usImageBuffer;

    CRawModule* m_pRawModule;
    EMode m_eMode = eMODE_NONE;
    bool m_bMouseOnImage = false;
    bool m_bResetZoom = false;
    bool m_bGridDrawn = false;

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor colour);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool valid, QColor colour);

public slots:
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnResetZoom();
    void OnZoomIn();
    void OnZoomOut();
    void OnWheel(int iDelta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The base version paints nothing but the spinner and does not pass the event on to
    // CBaseLabel. The picture therefore has to be drawn by this override, and the spinner appears
    // only if the base version is called too.
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF SafeRect() const;
    QSizeF PixmapSize() const;
    bool HasView() const;
    void InitRotate();
    void StartPickingRotate();
    void StopPickingRotate();
    void PickRotate(const QPoint& p);
    void PickColor(const QPointF& rel);
    void MouseColor();
    void AdjustBrightness();
    void DrawImage(QPainter& painter);
    bool DrawGrid(QPainter& painter);
    void DrawGrid(QPainter& painter, const QColor& colour, const QPoint& offset, int spacing);
    void DrawCenter(QPainter& painter, const QColor& colour);
    void DrawRotateLine(QPainter& painter);
    void DrawRotateValidSpan(QPainter& painter);

    float m_fZoomFactor = 1.0f;
    float m_fBrightness = 1.0f;
    QPointF m_ptZoomCenter = QPointF(0.5, 0.5);
    QSizeF m_sizeViewRatio = QSizeF(1.0, 1.0);
    QPointF m_ptDragLast;
    QRectF m_rcImage;
    QImage m_imgFrame;
    QImage m_imgOverlay;
    ERotateState m_eRotateState = eROTATE_NONE;
    int m_iRotateStart = 0;
    int m_iRotatePicked = 0;
    int m_iRotateMax = 0;
    int m_iRotateQuadrant = 0;
    bool m_bRotateInRange = false;
    QLineF m_lineRotate;
    // Starts at 0 while m_fBrightness starts at 1, so the two differ as long as the table still
    // holds its initial zeros.
    float m_fTableBrightness = 0.0f;
    unsigned int m_uiBrightnessTable[256] = {};
};
