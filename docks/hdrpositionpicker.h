// The control of every operator parameter that is a point, a line, a
// triangle, a curve, a colour or a set of geometry shapes: a title, a box in
// which points are dragged (drawn by the engine's box renderer), and by mode
// value spin boxes, a curve preset list with curve-file buttons, or pick
// buttons that take a position or a colour from the central preview.
//
// The value is one block of 256 floats (point i at 2i, 2i + 1), handed to the
// operator chain as it is. Setters never emit valueUpdated(); the user's
// changes do.
#pragma once

#include "globalstate.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class CPostProcessing;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace GUI {
class CComboBox;
}

using f32 = float;

// The central preview's picture label; the picker picks from its pixmap.
extern QLabel* g_pPreviewImage;

class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF relative(const QMouseEvent* event) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT

public:
    enum EMode
    {
        eMODE_POSITION = 0,
        eMODE_LINE = 1,
        eMODE_TRIANGLE = 2,
        eMODE_SPLINE = 3,
        eMODE_COLOR = 4,
        eMODE_GEOMETRY = 5,
    };
    enum ESplineMode
    {
        eSPLINE_GRADATION = 0,
        eSPLINE_EFFECT = 1,
    };

    static constexpr int iNUM_VALUES = 256;
    static constexpr int iNUM_POINTS = 128;
    static constexpr int iBOX_SIZE = 262;
    // Points closer than this (relative units) are not allowed in lines and
    // triangles, nor between neighbouring curve points in x.
    static constexpr float fMIN_DIST = 0.05f;
    // [spline mode][list entry - 1]: whole value blocks of the presets.
    static const float (&s_ppppfSplineDefaults)[2][11][iNUM_VALUES];
    // 4 while a colour is picked on the preview, 0 while a position is, -1 else.
    static int s_ePickingMode;

    // Where the curve files are asked for (tests replace them); empty: none.
    static std::function<QString()> s_SplineSaveFileDialog;
    static std::function<QString()> s_SplineLoadFileDialog;
    // Where failures of curve files are reported instead of a message box.
    static std::function<void(const QString&)> s_MessageReport;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent, ESplineMode splineMode = eSPLINE_GRADATION);
    ~HDRPositionPicker() override;

    EMode Mode() const { return m_eMode; }

    // --- Values ---
    void GetValues(float* dst) const;
    void GetDefaultValues(float* dst) const;
    void GetPos(float* x, float* y, unsigned index) const;
    void SetPos(float x, float y, unsigned index);
    void setPos(float x, float y, unsigned index);
    void ClampMinDist(float& x, float& y, unsigned index) const;
    void PosToColor(float x, float y, int& r, int& g, int& b) const;
    void ColorToPos(int r, int g, int b, float& x, float& y) const;
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    void setColor(int r, int g, int b);
    void SetDefaultValue(float x, float y, unsigned index);
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    void ResetToDefaultValues(bool redraw);
    void SetGeometry(float a, float b, float c, float d, float e, float f, float g, float h, unsigned slot);
    void GetGeometry(float* a, float* b, float* c, float* d, float* e, float* f, float* g, float* h,
                     unsigned slot) const;
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned PositionType() const { return m_uiPositionType; }
    void SetPostProcessing(CPostProcessing* chain) { m_pPostProcessing = chain; }
    void ForceValueUpdate();

    // --- Widgets ---
    void SetSpinBoxesVisible(bool visible);
    void UpdateDisplay();
    void UpdateExposureSeries();

    // --- Curves ---
    void SetSplineMode(ESplineMode mode, unsigned preset);
    void RefreshComboBox();
    // False (and the reason) when the file is not a usable curve; the curve
    // then stays as it was.
    bool SplineToSettings(const QString& path, QString* error = nullptr);
    bool SplineFromSettings(const QString& path, QString* error = nullptr);

    GUI::CComboBox* PresetList() const;
    HDRPositionPickerLabel* Box() const { return m_pBox; }
    QSpinBox* SpinBox(int index) const { return m_pSpinBoxes[index]; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* PositionButton() const { return m_pPositionButton; }
    int GrabbedPoint() const { return m_iGrabbedPoint; }
    // A spline picker's buttons: 0 copy, 1 paste, 2 save, 3 load.
    QPushButton* CurveButton(int index) const { return m_pCurveButtons[index]; }

    // IGlobalStateReceiver
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMode(EMode mode);
    void SetSpinBoxValue(QSpinBox* spin, int value);
    void setPresetListsCustom();
    void report(const QString& text);
    QString clipboardPath() const;
    void pickButtonClicked(QPushButton* button, bool& underMouse);

    bool m_bFirstShow = false;
    EMode m_eMode;
    std::array<float, iNUM_VALUES> m_afValues{};
    std::array<float, iNUM_VALUES> m_afDefaults{};
    ESplineMode m_eSplineMode = eSPLINE_GRADATION;
    unsigned m_uiDefaultPreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    int m_iGrabbedPoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;

    QLabel* m_pTitle = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_pValueLabels[3] = {};
    QSpinBox* m_pSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationList = nullptr;
    GUI::CComboBox* m_pEffectList = nullptr;
    QPushButton* m_pCurveButtons[4] = {};
    HDRPositionPickerLabel* m_pBox = nullptr;
    QWidget* m_pButtonPage = nullptr;

    bool m_bPressSeen = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;
};
