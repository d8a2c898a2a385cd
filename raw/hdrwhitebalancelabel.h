// The colour-temperature bar of the RAW loading options: a label that turns
// the pointer's horizontal position into a temperature in kelvin, on every
// press and on every move while a button is held.
#pragma once

#include <QLabel>

// The program's name for the 32-bit float the temperature signals carry.
using f32 = float;

class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceLabel(QWidget* parent);

    // 1000 K at the left edge, 16500 K at the right; positions outside the
    // label give values beyond that range, which the receiver limits.
    static f32 TemperatureAt(int x, int width);

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};
