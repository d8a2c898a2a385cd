// A horizontal slider painted with an opacity. It marks a value that differs
// from its neutral value by colouring the handle, returns to its reset value
// on a double click on the handle, highlights the handle under the mouse,
// steps at most once per input delay on held keys (Left and Right are not
// limited), and takes the wheel only while focused.
#pragma once

#include "GUI_OpacityBase.h"

#include <QColor>
#include <QSlider>
#include <QStyle>

class QTimer;

namespace GUI {

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT

public:
    COpacitySlider(int min, int max, QWidget* parent);

    int GetValue() const;
    // Clamped into the range; false when the value stays as it is.
    bool SetValue(int v, bool silent);
    void EmitSigValueChanged(bool silent);
    void EmitSigSliderReleased(bool silent);
    void SetResetValue(int v);
    void SetNeutralValue(int v);
    int GetResetValue() const { return m_iResetValue; }
    int GetNeutralValue() const { return m_iNeutralValue; }
    bool HasNeutralValue() const;
    void SetNeutralValueEnabled(bool enabled);
    void SetQuantisationEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);
    void SetInputDelay(int ms);
    int GetInputDelay() const;
    // Gradient stops for the groove ("stop:0 #3f3f3f, stop:1 #bfbfbf").
    void SetStyleSheet(const QString& stops);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();
    bool IsOnHandle(const QPoint& p) const;
    void UpdateActiveSubconstrols(const QPoint& p);

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_bQuantisation = false;
    bool m_bDoubleClick = false;
    bool m_bNeutralValueEnabled = false;
    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastReported = 0;
    QTimer* m_pInputDelayTimer = nullptr;
    QColor m_ModifiedColor = QColor(255, 0, 0);
    QStyle::SubControl m_ActiveSubControl = QStyle::SC_None;
    QString m_BaseStyleSheet;
};

} // namespace GUI
