/*
 * Paints the text itself instead of leaving it to QLabel, and carries a style sheet from
 * SetStyleSheet to the next show.
 */
#include "GUI_OpacityLabel.h"

#include <QPainter>
#include <QTextOption>

namespace GUI {

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent)
    : COpacityBase<QLabel>(parent, Qt::WindowFlags())
{
    setText(text);
}

void COpacityLabel::SetStyleSheet(const QString& style)
{
    m_StyleSheet = style;
}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* e)
{
    // An empty stored sheet is skipped, so it does not remove one already applied.
    if (!m_StyleSheet.isEmpty() && m_StyleSheet != styleSheet())
        setStyleSheet(m_StyleSheet);
    QWidget::showEvent(e);
}

} // namespace GUI
