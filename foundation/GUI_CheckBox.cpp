/*
 * Keeps a check box's indicator colour and its change reports in step with its state. User toggles
 * and SetValue both end in the same two steps, a restyle and a report, and the last reported value
 * suppresses repeats between them.
 */
#include "GUI_CheckBox.h"

namespace GUI {

CCheckBox::CCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

bool CCheckBox::GetValue() const
{
    return isChecked();
}

void CCheckBox::SetValue(bool state, bool silent)
{
    // With the signals blocked Toggled does not run; reporting and restyling
    // follow here instead.
    const bool wasBlocked = blockSignals(true);
    setChecked(state);
    // Restores the earlier blocking state rather than unblocking, so a caller's own block stays in
    // force.
    blockSignals(wasBlocked);
    EmitSigValueChanged(silent);
    Update();
}

void CCheckBox::SetNeutralValueEnabled(bool enabled)
{
    m_bNeutralValueEnabled = enabled;
}

void CCheckBox::SetNeutralValue(bool state)
{
    m_bNeutralValue = state;
}

void CCheckBox::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

bool CCheckBox::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && GetValue() == m_bNeutralValue;
}

QString CCheckBox::GetModifiedStyle() const
{
    QString style = QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                   "QCheckBox::indicator:unchecked { background: COLOR_TAG; }");
    style.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name(), Qt::CaseSensitive);
    return style;
}

void CCheckBox::Update()
{
    QString style = m_BaseStyleSheet;
    // HasNeutralValue is also false while marking is off, so the switch must be tested separately
    // here.
    if (m_bNeutralValueEnabled && !HasNeutralValue())
        style = m_BaseStyleSheet + GetModifiedStyle();
    // Skips needless restyling. A style sheet set from outside is replaced at the next call.
    if (style != styleSheet())
        setStyleSheet(style);
}

void CCheckBox::EmitSigValueChanged(bool silent)
{
    const bool value = GetValue();
    if (value == m_bLastReported)
        return;
    if (!silent)
        emit SigValueChanged();
    // Recorded even when silent: after a silent change from false to true, a click back to false
    // is still reported.
    m_bLastReported = value;
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

} // namespace GUI
