// Slider positions stored as fractions. The options keep a slider's relative
// position (value - minimum) / (maximum - minimum) in the options file and
// set it back as minimum + trunc((maximum - minimum + 1) x fraction), held
// within the range. Setting never emits the slider's change signals, so
// valueChanged of these sliders reports the user's changes only.
#pragma once

#include <QSlider>

namespace Config {

// A horizontal slider over minimum..maximum starting at its centre value.
QSlider* MakeFractionSlider(int minimum, int maximum, int centre, QWidget* parent = nullptr);

float SliderValueF(const QAbstractSlider* slider);
void SetSliderValueF(QAbstractSlider* slider, float fraction);
// Back to the centre value given at creation (the minimum when none was).
void SetSliderToCenter(QAbstractSlider* slider);

} // namespace Config
