// The stencil painter: the modal window for clone corrections. The user
// places up to 200 corrections on the picture the post-processing dock hands
// over, moves their corrected spots and sources, resizes them, lets the
// engine choose sources, and sees the result. The corrections live in the
// canvas, not in the picture: they stay between openings, the processing
// chain applies them through the raw block, and the dock saves them with the
// project. There is no cancel.
#pragma once

#include "GUI_Dialog.h"
#include "Helper_ImageBuffer.h"
#include "stencil.h"
#include "stencilstore.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class CShortcutHelper;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace GUI {
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
}

class CStencilPainter : public GUI::CDialog, public IStencilStore
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

    // The screen sizes the window; an empty rect takes the primary screen's.
    explicit CStencilPainter(QWidget* parent, const QRect& screen = QRect());
    ~CStencilPainter() override;

    static QSize WindowSizeForScreen(const QRect& screen);
    static int RadarHeight(const QSize& window);

    // Runs the window on a 16-bit RGB picture, used in place; false for no
    // picture or when the program closed the window.
    bool Show(unsigned short* image, unsigned int width, unsigned int height);
    void Clear() override;
    unsigned GetNumStencils() const override;
    const SStencilData& GetStencilData(unsigned int i) const override;
    void SetStencilData(unsigned int i, const SStencilData& data) override;
    const SStencilRawData& GetStencilRawData() const;
    void CreateShortcuts(CShortcutHelper* helper);

    const QPixmap* GetPixmap(unsigned int index);
    QRectF GetZoomRect() const;
    const Helper::SImageMetric& PictureMetric() const { return m_ImageMetric; }
    bool IsNewStencil() const { return m_bNewStencil; }
    bool IsShowSources() const { return m_bShowSources; }
    bool IsMouseInside() const { return m_bMouseInside; }
    const SStencilData& NewStencilData() const { return m_NewStencilData; }

    CStencilLabel* Canvas() const { return m_pLabel; }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }
    GUI::COpacityGroupBox* StencilGroup() const { return m_pStencilGroup; }
    GUI::COpacityPushButton* NewStencilButton() const { return m_pNewStencilButton; }
    QPushButton* ShowSourcesButton() const { return m_pShowSourcesButton; }
    GUI::COpacityPushButton* RecalcAllButton() const { return m_pRecalcAllButton; }
    GUI::COpacityPushButton* DeleteAllButton() const { return m_pDeleteAllButton; }
    GUI::COpacityPushButton* BestMatchButton() const { return m_pBestMatchButton; }
    GUI::COpacityPushButton* DeleteButton() const { return m_pDeleteButton; }
    GUI::CSlider* SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider* NewSizeSlider() const { return m_pNewSizeSlider; }
    QShortcut* MoveShortcut(int i) const { return m_apMoveShortcuts[static_cast<size_t>(i)]; }
    void Update();

    // Stands in for the modal run (tests): receives the shown window and
    // returns how it ended.
    static std::function<GUI::CDialog::EResult(CStencilPainter&)> s_RunHook;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool b);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool b);
    void OnShowSources(bool b);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool b);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateImage(QVBoxLayout* layout);
    void CreateRadarControl(QVBoxLayout* layout);
    void CreateStencilControl(QVBoxLayout* layout);
    void CreateSelectedStencilControl(QVBoxLayout* layout);
    void CreatePageControls(QVBoxLayout* layout);
    bool CreateResources(unsigned width, unsigned height);
    void FreeResources();
    bool AreResourcesValid() const;
    void Reset();
    void UpdateControls();
    void UpdateShortcuts();
    void SetNewStencil(bool b);
    void SetShowSources(bool b);
    void SetStencilsEnabled(bool b);
    void SetVariationEnabled(bool b);
    void UpdateBestMatch(bool toggle);
    void UpdateSelectedSize(bool finished);

    QSize m_WindowSize;
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bPixmapsDirty = true;
    bool m_bMouseInside = false;
    bool m_bNewStencil = false;
    bool m_bVariationEnabled = false;
    bool m_bStencilsEnabled = true;
    bool m_bShowSources = false;
    Helper::SImageMetric m_ImageMetric;
    SStencilData m_NewStencilData;
    Helper::CARGB32Buffer m_ARGBBuffer;
    Helper::CRGB48Buffer m_WorkBuffer;
    bool m_bResources = false;
    std::array<QPixmap, 2> m_aPixmaps;
    CStencilLabel* m_pLabel = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pStencilsActiveButton = nullptr;
    QPushButton* m_pShowSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencilButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectionGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    // zoom in, zoom out, stencils active, new stencil, delete, size plus, minus
    std::array<QShortcut*, 7> m_apShortcuts{};
    std::array<QShortcut*, 2> m_apSelectShortcuts{};
    std::array<QShortcut*, 12> m_apMoveShortcuts{};
    QRect m_Screen;
};
