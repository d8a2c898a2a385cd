/*
 * Sets up a range-limited spin box whose style follows its value. A change restyles the visible
 * box and is then reported through the base class; a hidden box is restyled when it is shown.
 */
#include "GUI_SpinBoxExt.h"

#include "Helper_Math.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int min, int max)
    : CNeutralValueBase<CSpinBoxBase<QSpinBox>>(parent)
{
    m_BaseStyleSheet = QStringLiteral(
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
    InitValues(min, max);
    // Must precede setValue(): Qt's default range ends at 99 and would cut a mean of 500 to that.
    setRange(min, max);
    setValue(Helper::MathMean(min, max));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The base already set no context menu, correction to the previous value,
    // no keyboard tracking and strong focus.
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::Reset(bool silent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetStyleSheet(const QString& style)
{
    // Only stored; it takes effect at the next UpdateStyleSheet().
    m_BaseStyleSheet = style;
}

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSpinBox { color: COLOR_TAG; }");
    style.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name());
    return style;
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QAbstractSpinBox::showEvent(e);
}

} // namespace GUI
