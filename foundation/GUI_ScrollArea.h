// A scroll area with an optional one-pixel border in the style's border colour.
#pragma once

#include <QScrollArea>

namespace GUI {

class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    CScrollArea(QWidget* parent, bool border);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_bBorder = false;
};

} // namespace GUI
