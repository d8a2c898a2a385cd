/*
 * Turns mouse, key and program input into one report per changed value. Drags and plain setValue()
 * calls arrive through Qt's valueChanged in ValueChanged(), while arrow keys go through the base's
 * SetValue(), which blocks that signal and reports by itself; both paths share the last reported
 * value. Style changes made while the slider is hidden wait for showEvent. Hover events keep the
 * active sub-control that paintEvent hands to the style.
 */
#include "GUI_OpacitySlider.h"

#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QFocusEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

namespace GUI {

COpacitySlider::COpacitySlider(int min, int max, QWidget* parent)
    : CNeutralValueBase<COpacityBase<QSlider>>(parent)
{
    // The range must be set before the value, which Qt clamps into it. The signals are connected
    // last, so this setup reports nothing.
    InitValues(min, max);
    setRange(min, max);
    setValue(Helper::MathMean(min, max));
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // With a page step of 0, PageUp and PageDown leave the value where it is.
    setPageStep(0);

    m_pInputDelayTimer = new QTimer(this);
    m_pInputDelayTimer->setSingleShot(true);
    SetInputDelay(100);

    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::EmitSigSliderReleased(bool silent)
{
    if (!silent)
        emit SigSliderReleased();
}

void COpacitySlider::SetQuantisationEnabled(bool enabled)
{
    m_bQuantisation = enabled;
}

void COpacitySlider::SetInputDelay(int ms)
{
    // Held within 0 to 1000 ms: 5000 is stored as 1000, and GetInputDelay returns that.
    m_pInputDelayTimer->setInterval(Helper::MathClamp(ms, 0, 1000));
}

int COpacitySlider::GetInputDelay() const
{
    return m_pInputDelayTimer->interval();
}

// Takes the gradient stops alone, such as "stop:0 black, stop:1 white", and wraps them in the
// groove rule; an empty string drops the rule.
void COpacitySlider::SetStyleSheet(const QString& stops)
{
    m_BaseStyleSheet = stops.isEmpty()
                           ? QString()
                           : QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                            "x2:1, y2:0, ")
                                 + stops + QStringLiteral("); }");
    if (isVisible())
        UpdateStyleSheet();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    style.replace(QStringLiteral("COLOR_TAG0"), m_ModifiedColor.name());
    // The hovered handle is 30 percent brighter.
    style.replace(QStringLiteral("COLOR_TAG1"), m_ModifiedColor.lighter(130).name());
    return style;
}

bool COpacitySlider::IsOnHandle(const QPoint& p) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(p);
}

void COpacitySlider::UpdateActiveSubconstrols(const QPoint& p)
{
    const QStyle::SubControl active = IsOnHandle(p) ? QStyle::SC_SliderHandle : QStyle::SC_None;
    // Hover moves come in quick succession; a repaint is due when the pointer enters or leaves the
    // handle.
    if (active == m_ActiveSubControl)
        return;
    m_ActiveSubControl = active;
    repaint();
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    int n = value() + singleStep();
    const int s = singleStep();
    // The first step up from the minimum lands on a multiple of the step, so
    // that a range like -7..x continues 0, 5, 10 rather than -2, 3, 8.
    if (m_bQuantisation && s != 0 && value() == minimum() && n % s != 0) {
        // Integer division cuts toward zero: from -7 with step 5, n is -2 and becomes 0; from 3, n
        // is 8 and becomes 5. The test for s != 0 above guards the remainder and this division.
        n = (n / s) * s;
        Helper::TraceLine(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised."));
    }
    SetValue(n, false);
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    // Going down there is no rounding: with a minimum of -7 and step 5, 0 goes to -5 and then,
    // clamped by SetValue, to -7.
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Left and Right end here and do not reach keyPressEvent, so the input delay applies to
        // other keys, such as Up and Down.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left) {
            SingleStepMinus();
            e->accept();
            return true;
        }
        if (key == Qt::Key_Right) {
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateActiveSubconstrols(static_cast<QHoverEvent*>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // A held key steps at most once per input delay.
    if (m_pInputDelayTimer->isActive())
        return;
    QAbstractSlider::keyPressEvent(e);
    m_pInputDelayTimer->start();
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    // The press Qt sends with a double click must not start a drag.
    if (m_bDoubleClick) {
        e->ignore();
        return;
    }
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDoubleClick = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsOnHandle(pos)) {
        setValue(m_iResetValue); // with signals: the reset is reported
        // The handle may have jumped away from under the pointer, so its hover state is worked out
        // again.
        UpdateActiveSubconstrols(pos);
        // Must be set before the base call below: QWidget passes a double click on to
        // mousePressEvent, which reads this flag. The next release clears it. Off the handle the
        // flag stays unset and the click acts as a normal press.
        m_bDoubleClick = true;
    }
    QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e)
{
    // An ignored wheel event goes on to the parent, so a scroll area keeps scrolling when the
    // pointer crosses an unfocused slider.
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}

void COpacitySlider::focusInEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::WheelFocus);
    QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e)
{
    // StrongFocus leaves out the wheel, so after losing the focus the slider does not take it back
    // by being scrolled over.
    setFocusPolicy(Qt::StrongFocus);
    QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Tick marks are left out of the parts to draw.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = m_ActiveSubControl;
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    // Catches up on values and styles set while hidden, when SetValue and SetStyleSheet leave the
    // style sheet untouched.
    UpdateStyleSheet();
    QSlider::showEvent(e);
}

} // namespace GUI
