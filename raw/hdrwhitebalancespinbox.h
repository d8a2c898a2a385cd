// The colour-temperature number field of the RAW loading options: a spin box
// that announces every time it receives the keyboard focus, so the dialog
// can make its (possibly hidden) number visible.
#pragma once

#include <QSpinBox>

class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceSpinBox(QWidget* parent);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* e) override;
};
