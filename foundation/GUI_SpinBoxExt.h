// A spin box without arrow buttons that shows a value differing from its
// neutral value in its modified colour and knows a reset value. Wheel input
// only while focused (see CSpinBoxBase).
#pragma once

#include "GUI_SpinBox.h"

#include <QColor>

namespace GUI {

class CSpinBoxExt : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT

public:
    CSpinBoxExt(QWidget* parent, int min, int max);

    int GetValue() const;
    // Clamped into the range; false when the value stays as it is.
    bool SetValue(int v, bool silent);
    void EmitSigValueChanged(bool silent);
    void SetResetValue(int v);
    void SetNeutralValue(int v);
    bool HasResetValue() const;
    bool HasNeutralValue() const;
    void Reset(bool silent);
    void SetNeutralValueEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);
    // Replaces the base style (the arrow-hiding default included).
    void SetStyleSheet(const QString& style);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_iResetValue = 0;
    int m_iNeutralValue = 0;
    int m_iLastReported = 0;
    bool m_bNeutralValueEnabled = false;
    QColor m_ModifiedColor = QColor(255, 0, 0);
    QString m_BaseStyleSheet;
};

} // namespace GUI
