// Mix-in that gives a Qt widget a painting opacity. Only painting uses it;
// geometry, focus and events stay those of the widget class. The kit uses it
// for labels, group boxes, push buttons and sliders that fade in and out with
// the control they belong to.
#pragma once

#include <QWidget>

namespace GUI {

template<typename T>
class COpacityBase : public T
{
public:
    using T::T;

    // Repaints at once when the opacity changes (a NaN on either side counts
    // as a change); an equal value does nothing.
    void SetOpacity(float opacity)
    {
        if (opacity == m_fOpacity)
            return;
        m_fOpacity = opacity;
        this->repaint();
    }

    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

} // namespace GUI
