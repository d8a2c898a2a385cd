// The integer slider control of the tool dialogs: a row of labels (minimum,
// title, maximum, and with a spin box its unit) over a GUI::COpacitySlider,
// optionally with a GUI::CSpinBoxExt beside the title. It keeps slider and
// spin box in step and reports:
// - SigValueChanged()    when the committed value differs from the last
//                        reported one (while dragging only with smooth update),
// - SigControlFinished() once after reported changes, when the user lets go.
// A silent SetValue passes both over, so the next user action reports only
// what changes after it.
#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QWidget>

namespace GUI {

class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

class CSlider : public QWidget
{
    Q_OBJECT

public:
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
            const QString& unit, int min, int max, int spinBoxWidth);
    // Range 0 to 100, no spin box.
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText);

    void SetValue(int v, bool silent);
    void SetValueFloat(float t, bool silent);
    int GetValue() const { return m_iValue; }
    float GetValueFloat() const;
    int GetMinimum() const { return m_iMin; }
    int GetMaximum() const { return m_iMax; }
    void SetResetValue(int v);
    void SetNeutralValue(int v);
    void SetResetValueFloat(float t);
    void SetNeutralValueFloat(float t);
    void SetNeutralValueEnabled(bool enabled);
    void SetQuantisationEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);
    void SetStyleSheet(const QString& stops);
    bool HasNeutralValue() const;
    void SetSmoothUpdate(bool smooth);
    // step <= 0 asks for the automatic step; the result is kept in 1..1000.
    void SetSingleStep(int step);
    int CalcSingleStep() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);
    void TriggerAction(QAbstractSlider::SliderAction action);
    bool CommitValue(int v);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }
    COpacityLabel* MinLabel() const { return m_pMinLabel; }
    COpacityLabel* TitleLabel() const { return m_pTitleLabel; }
    COpacityLabel* MaxLabel() const { return m_pMaxLabel; }
    COpacityLabel* UnitLabel() const { return m_pUnitLabel; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* e) override;

private:
    void Construct(const QString& title, QString minText, QString maxText, const QString& unit, int min, int max,
                   bool withSpinBox, int spinBoxWidth);

    int m_iMin = 0;
    int m_iMax = 100;
    int m_iValue = 50;
    int m_iLastReported = 50;
    bool m_bFinishPending = false;
    bool m_bWithSpinBox = false;
    bool m_bSmoothUpdate = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaxLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

} // namespace GUI
