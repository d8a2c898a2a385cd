// The check box of the tool dialogs. It knows a neutral state and, with
// neutral marking on, colours its indicator while its state differs from it.
// A change of state is reported once through SigValueChanged(); a change made
// by the program can be kept silent, and is then never reported later.
#pragma once

#include <QCheckBox>
#include <QColor>

namespace GUI {

class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent);

    bool GetValue() const;
    void SetValue(bool state, bool silent);

    // The next three take effect at the next Update().
    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(bool state);
    void SetModifiedColor(const QColor& color);
    bool HasNeutralValue() const;

    QString GetModifiedStyle() const;
    void Update();
    void EmitSigValueChanged(bool silent);

signals:
    void SigValueChanged();

private slots:
    void Toggled(bool bState);

private:
    QColor m_ModifiedColor = QColor(Qt::red);
    QString m_BaseStyleSheet;
    bool m_bNeutralValueEnabled = false;
    bool m_bNeutralValue = false;
    bool m_bLastReported = false;
};

} // namespace GUI
