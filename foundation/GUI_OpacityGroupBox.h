// A group box drawn by the style with the painting opacity.
#pragma once

#include "GUI_OpacityBase.h"

#include <QGroupBox>

namespace GUI {

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT

public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace GUI
