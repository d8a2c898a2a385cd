// The integer slider control of the docks and several tools: a row of texts
// (left, name with a spin box and unit, right) over a thin slider. On top of
// a plain slider it rounds every value to a value step, chooses its single
// step from the range, returns to a centre value on a double press, addresses
// values as positions 0..1, and reports:
// - valueUpdated()    when the value has changed (once per distinct value),
// - controlUpdated()  while the user drags (tracking only),
// - controlFinished() when the user is done.
// All setters from the program are silent. In radius mode the maximum follows
// the engine's calculation quality and every repaint hands the radius to the
// engine and the preview.
#pragma once

#include <QAbstractSlider>
#include <QSlider>

#include <functional>

class QLabel;
class QSpacerItem;
class QHBoxLayout;

namespace GUI {
class CSpinBox;
}

// A slider that jumps to a release position on its groove, steps at most
// once per key interval (100 ms unless its owner asks for more) on held keys,
// and takes wheel input only while focused.
class _QSlider : public QSlider
{
public:
    _QSlider(Qt::Orientation orientation, QWidget* parent);

    // Milliseconds that must pass after a key press the slider took before it
    // takes the next one.
    void SetKeyPressInterval(double ms) { m_dKeyInterval = ms; }
    double KeyPressInterval() const { return m_dKeyInterval; }

    // The clock key presses are timed on, in milliseconds; empty means the
    // engine's clock. Tests put their own here.
    static std::function<double()> s_Clock;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText);
    HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText,
              const QString& unit, int min, int max, bool centred);
    HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText,
              const QString& unit, int min, int max, int singleStep, unsigned int valueStep, bool tracking,
              QString gradient, bool centred);

    void Construct(const QString& name, const QString& leftText, const QString& rightText, const QString& unit,
                   int min, int max, int singleStep, unsigned int valueStep, QString gradient, bool midAreaVisible,
                   bool centred);

    // A requested single step of 5 asks for the automatic step, derived
    // from the range.
    static constexpr int kAutomaticSingleStep = 5;
    // The single step a requested step of 5 stands for, from the range.
    static int AutomaticSingleStep(int min, int max);

    int GetValueInt() const;
    float GetValueF() const;
    float GetValueFloat() const;
    void SetValueInt(int v);
    void SetValueF(float t);
    void SetValueFloat(float t);
    void SetResetToValueF(float t);
    void SetToCenterValue();
    void EmitValueUpdated();

    int GetCenterValueInt() const;
    float GetCenterValueF() const;
    void SetCenterValueInt(int c);
    void SetCenterValueF(float t);
    void SetCenterValueFloat(float t);

    void SetName(QString name);
    QString Name() const { return m_Name; }
    void SetValueWidth(int w);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    void SetStyleSheet(QString gradient);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    void SetConstantStyleSheets();
    // Width the texts above the groove need at their current fonts.
    int TextRowWidth() const;
    void FitTextRow();

    unsigned int GetValueStep() const { return m_uValueStep; }
    GUI::CSpinBox* SpinBox() const { return m_pSpinBox; }
    _QSlider* Slider() const { return m_pSlider; }

    bool m_bTracking = false;
    bool m_bResetOnDoubleClick = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Values go through SetValueInt and the enabled state through SetEnabled.
    using QAbstractSlider::setValue;
    using QWidget::setEnabled;

    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    GUI::CSpinBox* CreateSpinBox();
    void ApplyRadiusMode();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QSpacerItem* m_pSpacerLeft = nullptr;
    QSpacerItem* m_pSpacerRight = nullptr;
    QString m_Name;
    QString m_Unit;
    int m_iInitialMin = 0;
    int m_iInitialMax = 100;
    int m_iCenterValue = 50;
    unsigned int m_uValueStep = 1;
    int m_iLastReported = 2147483647;
    double m_dLastPressTime = 0.0;
    bool m_bStylesApplied = false;
    int m_iNameFontSize = 10;
    int m_iUnitFontSize = 11;
    int m_iLeftFontSize = 9;
    int m_iRightFontSize = 9;
};
