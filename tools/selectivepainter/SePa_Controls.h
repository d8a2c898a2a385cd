// The control pages of the selective painter window, as far as the painter's
// core needs them: the brush records of every mask with a small tool panel
// (mask, tool and brush size), the centre area with the canvas, and the main
// panel with the navigator, the zoom slider and the close button. The full
// pages (mask list, display, texture and composite controls) come later; the
// painter reads everything through these classes.
#pragma once

#include "SePa_CentralControls.h"
#include "SePa_MaskDescription.h"
#include "SePa_Param.h"

#include <QWidget>

#include <array>
#include <memory>

class CSelectivePainter;
class CSePa_Image;
class CSePa_Radar;
class CShortcutHelper;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QSlider;
class QSettings;

class CSePa_PaintControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_PaintControls(CSelectivePainter* painter);
    ~CSePa_PaintControls() override;

    // Brush records: Standard 0..13, Composite 0..3, Texture 0..15, 3D.
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& mask);
    void Init();
    void Clear();
    void Update();
    void CreateShortcuts(CShortcutHelper*) {}
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings, const SSePa_Version& version);
    // Selects the mask in the panel and the store.
    void SelectMask(const CSePa_MaskDescription& mask);
    // The tool in the panel and the painter (0 none, else a painter mode).
    void SetPainterActive(int mode);

public slots:
    void OnStopPainting();
    void OnRestoreEditFocus() {}

signals:
    void SigUpdate(quint32 flags);
    void SigSelected(const CSePa_MaskDescription& mask);

private:
    void ForEachRecord(const std::function<void(CSePa_PaintParam&)>& f) const;

    CSelectivePainter* m_pSelectivePainter;
    std::array<std::unique_ptr<CSePa_PaintParam>, 14> m_apStandard;
    std::array<std::unique_ptr<CSePa_PaintParam>, 4> m_apComposite;
    std::array<std::unique_ptr<CSePa_PaintParam>, 16> m_apTexture;
    std::unique_ptr<CSePa_PaintParam> m_p3D;
    std::unique_ptr<CSePa_PaintParam> m_pSpare;
    QComboBox* m_pMaskCombo = nullptr;
    QButtonGroup* m_pTools = nullptr;
    QSlider* m_pSizeSlider = nullptr;
    QSlider* m_pOpacitySlider = nullptr;
};
