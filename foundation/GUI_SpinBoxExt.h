// A spin box without arrow buttons that shows a value differing from its
// neutral value in its modified colour and knows a reset value. Wheel input
// only while focused (see CSpinBoxBase).
#pragma once

#include "GUI_NeutralValueBase.h"
#include "GUI_SpinBox.h"

#include <QColor>

namespace GUI {

class CSpinBoxExt : public CNeutralValueBase<CSpinBoxBase<QSpinBox>>
{
    Q_OBJECT

public:
    CSpinBoxExt(QWidget* parent, int min, int max);

    void Reset(bool silent);
    // Replaces the base style (the arrow-hiding default included).
    void SetStyleSheet(const QString& style);
    QString GetModifiedStyle() const override;

signals:
    void SigValueChanged();

private slots:
    void ValueChanged();

protected:
    void EmitValueChangedSignal() override { emit SigValueChanged(); }
    void showEvent(QShowEvent* e) override;
};

} // namespace GUI
