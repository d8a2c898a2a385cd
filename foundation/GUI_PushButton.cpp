/*
 * Adds state-dependent icons, a modified border and event filtering to QPushButton. Both
 * constructors share ConstructCommon, and event() uses what the setters stored: it picks the icon
 * on show and on enabled changes, suppresses tooltips and turns hover events into signals.
 * Whatever event() does not consume with an early return goes on to QPushButton.
 */
#include "GUI_PushButton.h"

#include <QEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace GUI {

CPushButton::CPushButton(QWidget* parent, bool passWheel)
    : QPushButton(parent)
{
    ConstructCommon(passWheel);
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool passWheel)
    : QPushButton(text, parent)
{
    ConstructCommon(passWheel);
}

void CPushButton::ConstructCommon(bool passWheel)
{
    m_bPassWheel = passWheel;
    m_bTooltipEnabled = true;
    m_ModifiedColor = QColor(255, 0, 0);
    // Inside a QDialog a push button is auto-default, so Enter could click it; clearing both flags
    // prevents that.
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcon(const QIcon& icon, const QIcon& disabledIcon)
{
    m_Icon = icon;
    m_DisabledIcon = disabledIcon;
}

void CPushButton::UtilizeIcon()
{
    // Without a stored icon, one set directly through setIcon() stays in place.
    if (m_Icon.isNull())
        return;
    setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_Icon);
}

void CPushButton::SetChecked(bool checked, bool silent)
{
    // With silent set, toggled() does not reach the connected slots.
    blockSignals(silent);
    setChecked(checked);
    blockSignals(false);
}

void CPushButton::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

void CPushButton::SetModified(bool modified)
{
    QString text;
    if (modified) {
        text = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }");
        text.replace(QStringLiteral("COLOR_TAG"), m_ModifiedColor.name(), Qt::CaseSensitive);
    }
    // A new style sheet makes Qt restyle the widget, so an equal text is skipped.
    if (text != styleSheet())
        setStyleSheet(text);
}

void CPushButton::SetTooltipEnabled(bool enabled)
{
    m_bTooltipEnabled = enabled;
}

bool CPushButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UtilizeIcon();
        break;
    case QEvent::Wheel:
        if (m_bPassWheel && !isEnabled()) {
            // QWidget's handler leaves the event ignored, so Qt hands it on
            // to the parent (a scrolling panel).
            wheelEvent(static_cast<QWheelEvent*>(e));
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (!m_bTooltipEnabled) {
            // An empty text hides a tooltip that is still on screen.
            QToolTip::showText(QPoint(), QString());
            e->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

} // namespace GUI
