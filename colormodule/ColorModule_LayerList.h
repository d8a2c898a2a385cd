// The scrolling list of up to six layer panels in the dialog's right column
// (it adds, removes and reorders them, routes a colour picked in the image
// view to the layer that asked for it, holds the layer copy buffer and the
// layer shortcuts, and writes and reads the layers), and the panel with the
// button that closes the dialog.
#pragma once

#include "ColorModule_Controls.h"
#include "ColorModule_Data.h"

#include <QColor>
#include <QPointF>
#include <QVarLengthArray>

class CShortcutHelper;
class QVBoxLayout;

namespace ColorModule {

class CColorLayer;

class CColorControls : public CControlBase<CScrollArea>
{
    Q_OBJECT

public:
    static const int iMAX_LAYERS = SDataRecord::iLAYER_SLOTS;

    CColorControls(CColorModule* dialog, QWidget* parent);
    ~CColorControls() override;

    int OpenLayer() const;
    int PickingSrcColorLayer() const;
    int PickingDstColorLayer() const;
    bool IsLayerIdxValid(int index) const;
    bool IsShowingModfiedMask() const;
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    CColorLayer* Layer(int index) const { return IsLayerIdxValid(index) ? m_Layers[index] : nullptr; }

    LayerList GetData() const;
    SLayerData GetData(int index) const;

    void CopyToBuffer(const SLayerData& data);
    SLayerData GetCopyBuffer() const;
    bool IsCopyBufferValid() const { return m_bCopyBufferValid; }

    bool AddLayer();
    bool RemoveLayer(int index);
    void RemoveAllLayer();
    bool SwapLayer(int a, int b);
    bool MoveLayerUp(int index);
    bool MoveLayerDown(int index);
    void AdjustLayerIdx();
    void AdjustLayerLayout();
    void UpdateCursor();

    void StopPickingColor();
    void CloseAllLayers();

    void Init();
    void Exit();
    void Reset();
    void Clear();
    void Update(unsigned int flags);
    void UpdateControls();
    void CreateShortcuts(CShortcutHelper* helper);

    void tSave(QSettings& settings, const QString& folder) const;
    void tLoad(QSettings& settings, const QString& folder, QPair<int, int>& version);
    // Replaces every layer by closed, not picking ones with these data (at
    // most six), without an update request.
    void SetData(const LayerList& layers);

    GUI::CPushButton* AddLayerButton() const { return m_pAddLayerButton; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
    void OnAddLayer();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor color, QPointF posRel);
    void OnSetDstColor(QColor color, QPointF posRel);

    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer() { OnAddLayer(); }
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The open layer, when it is active (for the shortcuts that need both).
    CColorLayer* OpenActiveLayer() const;

    GUI::CPushButton* m_pAddLayerButton = nullptr;
    QVBoxLayout* m_pLayerLayout = nullptr;
    QVarLengthArray<CColorLayer*, 256> m_Layers;
    bool m_bCopyBufferValid = false;
    SLayerData m_CopyBuffer;
};

class CPageControls : public CControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    CPageControls(CColorModule* dialog, QWidget* parent);

    void Update(unsigned int flags);
    GUI::CPushButton* CloseButton() const { return m_pCloseButton; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

private:
    GUI::CPushButton* m_pCloseButton = nullptr;
};

} // namespace ColorModule
