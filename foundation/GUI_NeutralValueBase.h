// What the slider and the spin box of the tool dialogs share: a value set
// from the program (clamped, optionally silent), one report per changed
// value, a reset value, and a neutral value whose difference from the current
// value is shown in a modified colour through the widget's style sheet. The
// widget supplies its signal and the style rule of its modified look.
#pragma once

#include "Helper_Math.h"

#include <QColor>
#include <QString>

namespace GUI {

template<typename T>
class CNeutralValueBase : public T
{
public:
    using T::T;

    int GetValue() const { return this->value(); }

    // Clamped into the range; false when the value stays as it is.
    bool SetValue(int v, bool silent)
    {
        v = Helper::MathClamp(v, this->minimum(), this->maximum());
        if (v == this->value())
            return false;
        const bool wasBlocked = this->blockSignals(true);
        this->setValue(v);
        this->blockSignals(wasBlocked);
        EmitSigValueChanged(silent);
        if (this->isVisible())
            UpdateStyleSheet();
        return true;
    }

    void EmitSigValueChanged(bool silent)
    {
        if (this->value() == m_iLastReported)
            return;
        if (!silent)
            EmitValueChangedSignal();
        m_iLastReported = this->value();
    }

    void SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }
    void SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, this->minimum(), this->maximum()); }
    int GetResetValue() const { return m_iResetValue; }
    int GetNeutralValue() const { return m_iNeutralValue; }
    bool HasResetValue() const { return this->value() == m_iResetValue; }
    bool HasNeutralValue() const { return m_bNeutralValueEnabled && this->value() == m_iNeutralValue; }
    // The next two show at the next style update.
    void SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
    void SetModifiedColor(const QColor& color) { m_ModifiedColor = color; }

    virtual QString GetModifiedStyle() const = 0;

    // The base style, followed by the modified rule while marking is on and
    // the value is off its neutral value; set only when it changes.
    void UpdateStyleSheet()
    {
        QString text = m_BaseStyleSheet;
        if (m_bNeutralValueEnabled && this->value() != m_iNeutralValue)
            text += GetModifiedStyle();
        if (text != this->styleSheet())
            this->setStyleSheet(text);
    }

protected:
    // Reset, neutral and last reported value start at the middle of the range.
    void InitValues(int min, int max)
    {
        const int mean = Helper::MathMean(min, max);
        m_iResetValue = mean;
        m_iNeutralValue = mean;
        m_iLastReported = mean;
    }

    virtual void EmitValueChangedSignal() = 0;

    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastReported = 0;
    bool m_bNeutralValueEnabled = false;
    QColor m_ModifiedColor = QColor(255, 0, 0);
    QString m_BaseStyleSheet;
};

} // namespace GUI
