#include "GUI_SpinBoxExt.h"

#include "Helper_Math.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int min, int max)
    : CSpinBoxBase<QSpinBox>(parent)
    , m_BaseStyleSheet(QStringLiteral(
          "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }"))
{
    const int mean = Helper::MathMean(min, max);
    m_iResetValue = mean;
    m_iNeutralValue = mean;
    m_iLastReported = mean;
    setRange(min, max);
    setValue(mean);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The base already set no context menu, correction to the previous value,
    // no keyboard tracking and strong focus.
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

int CSpinBoxExt::GetValue() const
{
    return value();
}

bool CSpinBoxExt::SetValue(int v, bool silent)
{
    v = Helper::MathClamp(v, minimum(), maximum());
    if (v == value())
        return false;
    const bool wasBlocked = blockSignals(true);
    setValue(v);
    blockSignals(wasBlocked);
    EmitSigValueChanged(silent);
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

void CSpinBoxExt::EmitSigValueChanged(bool silent)
{
    if (value() == m_iLastReported)
        return;
    if (!silent)
        emit SigValueChanged();
    m_iLastReported = value();
}

void CSpinBoxExt::SetResetValue(int v)
{
    m_iResetValue = Helper::MathClamp(v, minimum(), maximum());
}

void CSpinBoxExt::SetNeutralValue(int v)
{
    m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum());
}

bool CSpinBoxExt::HasResetValue() const
{
    return value() == m_iResetValue;
}

bool CSpinBoxExt::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && value() == m_iNeutralValue;
}

void CSpinBoxExt::Reset(bool silent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetNeutralValueEnabled(bool enabled)
{
    m_bNeutralValueEnabled = enabled;
}

void CSpinBoxExt::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

void CSpinBoxExt::SetStyleSheet(const QString& style)
{
    m_BaseStyleSheet = style;
}

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSpinBox { color: COLOR_TAG; }");
    style.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name());
    return style;
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString text = m_BaseStyleSheet;
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        text += GetModifiedStyle();
    if (text != styleSheet())
        setStyleSheet(text);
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
