/*
 * Handles keyboard focus as QSpinBox does, then reports it through gotFocus().
 */
#include "hdrwhitebalancespinbox.h"

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* parent) : QSpinBox(parent) {}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* e)
{
    QSpinBox::focusInEvent(e);
    emit gotFocus();
}
