// How the selected mask is shown over the canvas: one of eight tint colours
// (also the brush preview's) and the overlay opacity, which a key can
// override with 0 (hidden) or, with Shift, 1 (opaque).
#pragma once

#include "SePa_ControlBase.h"

#include <QColor>

class CShortcutHelper;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter* pWindow);

    QColor GetMaskColor() const;
    float GetMaskOpacity() const { return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity; }
    void Update(unsigned int uFlags);
    void Clear();
    void ToggleMaskOpacityOverwrite(float fOpacity);
    void SetMaskOpacitySliderStyle();
    void CreateShortcuts(CShortcutHelper* pHelper);

    GUI::CSlider* OpacitySlider() const { return m_pMaskOpacitySlider; }
    QPushButton* ColorButton(int id) const { return m_apMaskColorButton[id]; }
    int MaskColorId() const { return m_iMaskColor; }
    bool IsOpacityOverwritten() const { return m_bOpacityOverwrite; }
    QString SliderStops() const { return m_strSliderStops; }

signals:
    void SigUpdate(quint32 uFlags);

private slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int iButtonId);

private:
    void CreateMaskColorControls(QVBoxLayout* pLayout);

    GUI::CSlider* m_pMaskOpacitySlider = nullptr;
    QPushButton* m_apMaskColorButton[8] = {};
    float m_fMaskOpacity = 0.5f;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iMaskColor = 3;
    QButtonGroup* m_pColorGroup = nullptr;
    QString m_strSliderStops;
};
