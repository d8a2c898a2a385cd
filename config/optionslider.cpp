/*
 * Converts between slider positions and fractions of the range. MakeFractionSlider keeps the
 * centre as a dynamic property on the slider itself, where SetSliderToCenter finds it again.
 */
#include "optionslider.h"

#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Config {

namespace {
constexpr char kCentreProperty[] = "lumetraCentreValue";
}

QSlider* MakeFractionSlider(int minimum, int maximum, int centre, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setProperty(kCentreProperty, std::clamp(centre, minimum, maximum));
    slider->setValue(centre);
    return slider;
}

float SliderValueF(const QAbstractSlider* slider)
{
    const int span = slider->maximum() - slider->minimum();
    // A range of one position has no fraction; this avoids the division by zero.
    if (span == 0)
        return 0.0f;
    return float(slider->value() - slider->minimum()) / float(span);
}

void SetSliderValueF(QAbstractSlider* slider, float fraction)
{
    // An unreadable value converts to 0; NaN would pass through clamp.
    fraction = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    const int span = slider->maximum() - slider->minimum();
    // The extra step keeps truncation from losing a position: over 0..100, position 7 is stored as
    // 0.07, and 101 x 0.07 = 7.07 gives 7 again. Fraction 1 gives 101, which the minimum below
    // brings back to 100.
    const int value = slider->minimum() + int(float(span + 1) * fraction);
    const QSignalBlocker blocker(slider);
    slider->setValue(std::min(value, slider->maximum()));
}

void SetSliderToCenter(QAbstractSlider* slider)
{
    const QVariant centre = slider->property(kCentreProperty);
    const QSignalBlocker blocker(slider);
    slider->setValue(centre.isValid() ? centre.toInt() : slider->minimum());
}

} // namespace Config
