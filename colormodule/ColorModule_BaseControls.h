// Three sliders that edit one colour of a layer: hue in degrees, saturation
// and value in percent. The group knows nothing of the layer: its panel
// writes the values in with the Set...F operations and reads them back when
// one of the three signals says the user finished a change.
#pragma once

#include <QWidget>

class QBoxLayout;

namespace GUI {
class CSlider;
}

namespace ColorModule {

class CColorBaseControls : public QWidget
{
    Q_OBJECT

public:
    enum EMode
    {
        eSRC = 0,
        eDST = 1,
    };

    // A position on the 0..359 degree slider times this is a relative hue.
    static const float fHUE_ADJUST;

    CColorBaseControls(EMode mode, QWidget* parent);

    float HueF() const;
    float SatF() const;
    float ValF() const;
    void SetHueF(float h);
    void SetHueResetF(float h);
    void SetSatF(float s);
    void SetSatResetF(float s);
    void SetValF(float v);
    void SetValResetF(float v);

    GUI::CSlider* HueSlider() const { return m_pHueSlider; }
    GUI::CSlider* SatSlider() const { return m_pSatSlider; }
    GUI::CSlider* ValSlider() const { return m_pValSlider; }

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

private slots:
    void OnHue() { emit SigHueFinished(); }
    void OnSat() { emit SigSatFinished(); }
    void OnVal() { emit SigValFinished(); }

private:
    void CreateControls(QBoxLayout* layout);

    EMode m_eMode;
    GUI::CSlider* m_pHueSlider = nullptr;
    GUI::CSlider* m_pSatSlider = nullptr;
    GUI::CSlider* m_pValSlider = nullptr;
};

} // namespace ColorModule
