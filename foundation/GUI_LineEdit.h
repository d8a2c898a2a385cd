// A line edit with an optional theme icon at its left and an optional clear
// button at its right (paddings keep the text clear of both), and an
// editing-finished signal that fires on Return, Enter and Tab but not when
// the focus is simply lost. Return and Enter stop here, so a dialog's default
// button is not pressed by them.
#pragma once

#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum EFlags
    {
        eNONE = 0,
        eCLEAR_BUTTON = 1
    };

    CLineEdit(EFlags flags, const QString& iconName, QWidget* parent);

    void UpdateMetric();
    QLabel* IconLabel() const { return m_pIconLabel; }
    QToolButton* ClearButton() const { return m_pClearButton; }

signals:
    void SigEditingFinished();

private slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& rStr);

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Construct();
    void ConstructElements();

    EFlags m_eFlags = eNONE;
    QString m_IconName;
    QLabel* m_pIconLabel = nullptr;
    QToolButton* m_pClearButton = nullptr;
    bool m_bFocusLost = false;
};

} // namespace GUI
