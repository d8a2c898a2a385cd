#include "hdrwhitebalancelabel.h"

#include <QMouseEvent>

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* parent) : QLabel(parent) {}

f32 HDRWhiteBalanceLabel::TemperatureAt(int x, int width)
{
    // A label squeezed to no width would divide by zero; its left edge is
    // the only position it has.
    if (width <= 0)
        return 1000.0f;
    return static_cast<float>(x) / static_cast<float>(width) * 15500.0f + 1000.0f;
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit valueSelected(TemperatureAt(static_cast<int>(e->position().x()), width()));
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    emit valueSelected(TemperatureAt(static_cast<int>(e->position().x()), width()));
}
