// A sunken inner section with a one-pixel border in the style's border colour.
#pragma once

#include <QFrame>

namespace GUI {

class CLocalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CLocalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace GUI
