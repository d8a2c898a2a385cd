// A horizontal slider painted with an opacity. It marks a value that differs
// from its neutral value by colouring the handle, returns to its reset value
// on a double click on the handle, highlights the handle under the mouse,
// steps at most once per input delay on held keys (Left and Right are not
// limited), and takes the wheel only while focused.
#pragma once

#include "GUI_NeutralValueBase.h"
#include "GUI_OpacityBase.h"

#include <QColor>
#include <QSlider>
#include <QStyle>

class QTimer;

namespace GUI {

class COpacitySlider : public CNeutralValueBase<COpacityBase<QSlider>>
{
    Q_OBJECT

public:
    COpacitySlider(int min, int max, QWidget* parent);

    void EmitSigSliderReleased(bool silent);
    void SetQuantisationEnabled(bool enabled);
    void SetInputDelay(int ms);
    int GetInputDelay() const;
    // Gradient stops for the groove ("stop:0 #3f3f3f, stop:1 #bfbfbf").
    void SetStyleSheet(const QString& stops);
    QString GetModifiedStyle() const override;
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
    void EmitValueChangedSignal() override { emit SigValueChanged(); }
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
    QTimer* m_pInputDelayTimer = nullptr;
    QStyle::SubControl m_ActiveSubControl = QStyle::SC_None;
};

} // namespace GUI
