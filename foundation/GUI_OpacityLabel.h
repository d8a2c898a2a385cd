// A label that paints its text with the opacity, always as plain text,
// left-aligned and word-wrapped in its contents rectangle. Its style sheet is
// held back until the next show, so that a fading label does not restyle
// while visible.
#pragma once

#include "GUI_OpacityBase.h"

#include <QLabel>

namespace GUI {

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT

public:
    COpacityLabel(const QString& text, QWidget* parent);

    // Stored only; applied at the next show event.
    void SetStyleSheet(const QString& style);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString m_StyleSheet;
};

} // namespace GUI
