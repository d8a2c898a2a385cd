// The colour wheel of the selective painter's central area: full-strength
// hues around the circle fading to white at the centre, drawn by the program
// itself, with a grating mode of 30 hue sectors and 6 rings. A cross marks
// the current colour; a click picks the colour under the pipette, reports it
// with the id the area was opened with and closes the area.
#pragma once

#include "GUI_BaseLabel.h"
#include "Helper_ImageBuffer.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

class CSePa_ColorWheel;
class QPushButton;
class QVBoxLayout;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    enum EMode
    {
        eMODE_CONTINUOUS = 0,
        eMODE_GRATING = 1,
    };

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel);
    ~CSePa_ColorWheelLabel() override;

    void CreateImages();
    void SetPixel(QPainter& painter, const QPoint& p, const QColor& colA, const QColor& colB, const QColor& colC,
                  float t, float fWhite);
    QColor GetColor(const QPoint& p) const;
    bool IsHittingImage(const QPoint& p) const;
    void SetCurrentColorPos();
    void EnableMode(EMode mode);
    void SetCursor(const QCursor& cursor);
    void UpdateCursor();

    EMode Mode() const { return m_eMode; }
    QPoint CurrentColorPos() const { return m_CurrentColorPos; }
    int Radius() const { return m_iRadius; }
    QPoint Center() const { return m_Center; }
    const QImage& Image(int mode) const { return m_Images[mode]; }
    bool IsHitting() const { return m_bHitting; }

signals:
    void SigColorSelect(QColor colour);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    CSePa_ColorWheel* m_pColorWheel;
    QPoint m_CurrentColorPos {0, 0};
    int m_iRadius = 0;
    EMode m_eMode = eMODE_CONTINUOUS;
    bool m_bHitting = false;
    Helper::CARGB32Buffer m_Buffers[2];
    QImage m_Images[2];
    QPoint m_Center {0, 0};
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget* parent);
    ~CSePa_ColorWheel() override;

    void Init(int iColorId, const QColor& colour);
    void EnableMode(CSePa_ColorWheelLabel::EMode mode);
    void AdjustImageSize();

    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    QPushButton* GratingButton() const { return m_pGratingButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

    int m_iColorId = 0;
    QColor m_colCurrent {0, 0, 0, 0};

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor colour);

signals:
    void SigColorSelect(int iColorId, QColor colour);
    void SigClose();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateMainControls(QVBoxLayout* layout);
    void CreateBottomControls(QVBoxLayout* layout);

    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QPushButton* m_pGratingButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
