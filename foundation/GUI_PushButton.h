// The program's push button: a second icon for the disabled state, a
// coloured border that marks a modified setting, tooltips that can be
// switched off, silent checking, and enter/leave signals for hover help.
// With pass-wheel set, a disabled button hands wheel events to its parent.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>

namespace GUI {

class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent, bool passWheel = false);
    CPushButton(const QString& text, QWidget* parent, bool passWheel = false);

    // Applied at the next show or enabled-state change.
    void SetIcon(const QIcon& icon, const QIcon& disabledIcon);
    void UtilizeIcon();
    void SetChecked(bool checked, bool silent);
    void SetModifiedColor(const QColor& color);
    void SetModified(bool modified);
    void SetTooltipEnabled(bool enabled);

signals:
    void SigEnter();
    void SigLeave();

protected:
    bool event(QEvent* e) override;

private:
    void ConstructCommon(bool passWheel);

    bool m_bPassWheel = false;
    bool m_bTooltipEnabled = true;
    QColor m_ModifiedColor = QColor(255, 0, 0);
    QIcon m_Icon;
    QIcon m_DisabledIcon;
};

} // namespace GUI
