// The frame of the tool dialogs' control panels. The application's style
// sheets give it its panel look through a rule for "QFrame#GlobalFrame".
#pragma once

#include <QFrame>

namespace GUI {

class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CGlobalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace GUI
