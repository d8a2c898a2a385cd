// A push button drawn by the style with the painting opacity.
#pragma once

#include "GUI_OpacityBase.h"

#include <QPushButton>

namespace GUI {

class COpacityPushButton : public COpacityBase<QPushButton>
{
    Q_OBJECT

public:
    explicit COpacityPushButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace GUI
