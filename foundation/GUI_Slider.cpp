/*
 * Holds one integer value and keeps a slider and an optional spin box in line with it. User input
 * arrives in SliderUpdated or SpinBoxUpdated, program input in SetValue; all three pass through
 * CommitValue, which clamps the value and writes it to both controls with silent set, so that
 * neither answers the other. Reporting is a separate step: EmitSigValueChanged compares with the
 * last reported value and arms m_bFinishPending, which EmitSigControlFinished needs, so the two
 * are called in that order.
 */
#include "GUI_Slider.h"

#include "GUI_Helper.h"
#include "GUI_OpacityLabel.h"
#include "GUI_OpacitySlider.h"
#include "GUI_SpinBoxExt.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace GUI {

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
                 const QString& unit, int min, int max, int spinBoxWidth)
    : QWidget(parent)
{
    Construct(title, minText, maxText, unit, min, max, true, spinBoxWidth);
}

CSlider::CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText)
    : QWidget(parent)
{
    Construct(title, minText, maxText, QString(), 0, 100, false, -1);
}

void CSlider::Construct(const QString& title, QString minText, QString maxText, const QString& unit, int min,
                        int max, bool withSpinBox, int spinBoxWidth)
{
    // An empty text stands for the number itself; the texts come by value because they are
    // replaced here.
    if (minText.isEmpty())
        minText = QString::number(min);
    if (maxText.isEmpty())
        maxText = QString::number(max);

    m_iMin = min;
    m_iMax = max;
    m_iValue = Helper::MathMean(min, max);
    // The start value counts as reported, so a first commit of the same value raises no signal.
    m_iLastReported = m_iValue;
    m_bWithSpinBox = withSpinBox;
    m_bSmoothUpdate = false;
    m_bFinishPending = false;

    auto* mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    setLayout(mainLayout);
    auto* labelGrid = new QGridLayout;
    labelGrid->setContentsMargins(0, 0, 0, 0);
    labelGrid->setSpacing(0);
    auto* leftCell = new QHBoxLayout;
    auto* middleCell = new QHBoxLayout;
    auto* rightCell = new QHBoxLayout;
    for (QHBoxLayout* cell : {leftCell, middleCell, rightCell}) {
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(0);
    }
    labelGrid->addLayout(leftCell, 0, 0);
    labelGrid->addLayout(middleCell, 0, 1);
    labelGrid->addLayout(rightCell, 0, 2);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(0);
    mainLayout->addSpacing(4);
    mainLayout->addLayout(labelGrid);
    mainLayout->addLayout(sliderRow);

    m_pMinLabel = new COpacityLabel(minText, this);
    m_pMinLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pMaxLabel = new COpacityLabel(maxText, this);
    m_pMaxLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pTitleLabel = new COpacityLabel(title, this);
    m_pTitleLabel->SetStyleSheet(QStringLiteral("font: 10px;"));

    leftCell->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    leftCell->addStretch();

    if (withSpinBox) {
        middleCell->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet(QStringLiteral("font: 10px;"));
        middleCell->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, min, max);
        // Wider where the widest value needs it (five digits, a large font).
        if (spinBoxWidth > 0)
            WidenForText(m_pSpinBox, spinBoxWidth);
        // Set before the connect below, so SpinBoxUpdated cannot run while m_pSlider is still
        // null.
        m_pSpinBox->SetValue(m_iValue, true);
        middleCell->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        middleCell->addSpacing(2);
        middleCell->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        middleCell->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    }

    rightCell->addStretch();
    rightCell->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(min, max, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    // Both signals share one slot, which asks isSliderDown() to tell a running drag from a
    // finished change.
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // Needs the range and the slider from above: without a slider it returns early, and -1 derives
    // the step from the range.
    SetSingleStep(-1);
    SetOpacity(1.0f);
}

// Emits both signals back to back, since a value set by the program has no drag phase. With silent
// set the same calls only update the bookkeeping.
void CSlider::SetValue(int v, bool silent)
{
    if (CommitValue(v)) {
        EmitSigValueChanged(silent);
        EmitSigControlFinished(silent);
    }
}

// t is a fraction of the range: 0.25 on 0 to 200 gives 50. CommitValue clamps whatever falls
// outside.
void CSlider::SetValueFloat(float t, bool silent)
{
    SetValue(Helper::MathLerp(m_iMin, m_iMax, t), silent);
}

float CSlider::GetValueFloat() const
{
    return Helper::MathPos(m_iMin, m_iMax, m_iValue);
}

void CSlider::SetResetValue(int v)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(v);
}

// Reset value, neutral value and modified colour go to the slider alone; the spin box is not told
// about them.
void CSlider::SetNeutralValue(int v)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(v);
}

void CSlider::SetResetValueFloat(float t)
{
    SetResetValue(Helper::MathLerp(m_iMin, m_iMax, t));
}

void CSlider::SetNeutralValueFloat(float t)
{
    SetNeutralValue(Helper::MathLerp(m_iMin, m_iMax, t));
}

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(enabled);
}

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetModifiedColor(const QColor& color)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(color);
}

void CSlider::SetStyleSheet(const QString& stops)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(stops);
}

bool CSlider::HasNeutralValue() const
{
    return m_pSlider && m_pSlider->HasNeutralValue();
}

void CSlider::SetSmoothUpdate(bool smooth)
{
    m_bSmoothUpdate = smooth;
}

void CSlider::SetSingleStep(int step)
{
    if (!m_pSlider)
        return;
    if (step <= 0)
        step = CalcSingleStep();
    m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
}

// Picks a round step that grows with the range. From a range of 30 up to just below 15000,
// crossing it takes about 12 to 30 steps: 0 to 100 gives step 5 and 20 steps, 0 to 3000 gives step
// 250 and 12 steps. Below 30 each integer is a step.
int CSlider::CalcSingleStep() const
{
    const int range = m_iMax - m_iMin;
    if (range >= 15000)
        return 1000;
    if (range >= 7500)
        return 500;
    if (range >= 3000)
        return 250;
    if (range >= 1500)
        return 100;
    if (range >= 750)
        return 50;
    if (range >= 300)
        return 25;
    if (range >= 150)
        return 10;
    if (range >= 60)
        return 5;
    if (range >= 30)
        return 2;
    return 1;
}

// Switches the two input controls only; the labels and this widget itself keep their enabled
// state.
void CSlider::SetEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return (m_pSpinBox && m_pSpinBox->isEnabled()) || (m_pSlider && m_pSlider->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A spin box cannot fade, so a control with one stays opaque throughout.
    if (m_pSpinBox)
        opacity = 1.0f;
    for (COpacityLabel* label : {m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel}) {
        // The unit label exists only together with a spin box.
        if (label)
            label->SetOpacity(opacity);
    }
    if (m_pSlider)
        m_pSlider->SetOpacity(opacity);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

// Stores the clamped value and aligns both controls, without emitting anything itself. The result
// is also true when m_iValue already matched but a control had to be corrected, so a true result
// alone does not mean there is something to report; EmitSigValueChanged decides that.
bool CSlider::CommitValue(int v)
{
    v = Helper::MathClamp(v, m_iMin, m_iMax);
    bool changed = m_pSlider ? m_pSlider->SetValue(v, true) : false;
    if (m_pSpinBox && m_pSpinBox->SetValue(v, true))
        changed = true;
    // m_iValue moves even during a drag that is not reported yet, so GetValue() follows the handle
    // while m_iLastReported stays behind.
    if (v != m_iValue) {
        m_iValue = v;
        return true;
    }
    return changed;
}

void CSlider::EmitSigValueChanged(bool silent)
{
    if (m_iValue == m_iLastReported)
        return;
    if (!silent)
        emit SigValueChanged();
    // Recorded for silent changes too; otherwise the next user action would report a change the
    // program made.
    m_iLastReported = m_iValue;
    m_bFinishPending = true;
}

void CSlider::EmitSigControlFinished(bool silent)
{
    if (!m_bFinishPending)
        return;
    if (!silent)
        emit SigControlFinished();
    m_bFinishPending = false;
}

// Runs on value changes and on release. Dragging from 50 to 60 without smooth update only commits;
// once the handle is up, 60 differs from the reported 50 and both signals follow. With smooth
// update the changes went out during the drag, so the end adds just SigControlFinished. A drag
// that returns to 50 without smooth update reports nothing.
void CSlider::SliderUpdated()
{
    CommitValue(m_pSlider->GetValue());
    if (m_pSlider->isSliderDown()) {
        if (m_bSmoothUpdate)
            EmitSigValueChanged(false);
        return;
    }
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    CommitValue(m_pSpinBox->GetValue());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

// Sees the keys that the focused child ignored. QAbstractSpinBox takes over the typed value on
// Enter and then ignores the key, so the value is in before the focus moves to the slider.
bool CSlider::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pSpinBox && m_pSlider && m_pSpinBox->hasFocus()) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                Helper::TraceLine(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
            }
            // Consumed here with or without a spin box, so Enter does not travel on to a dialog
            // and press its default button.
            e->accept();
            return true;
        }
        // Returning false lets Qt offer the key to the parent widget.
        return false;
    }
    return QWidget::event(e);
}

} // namespace GUI
