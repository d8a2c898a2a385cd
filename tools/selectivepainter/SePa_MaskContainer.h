// The mask store of the selective painter: one Grey16 buffer per mask slot
// (only enabled subtypes get pixels), the buffer and layer parameters of
// every mask, the clipboard, the one-level undo copy and the overlay mask of
// the pick preview, the selection, and the tinted pictures the canvas lays
// over the photograph.
#pragma once

#include "SePa_BufferContainer.h"
#include "SePa_Brush.h"
#include "SePa_Exceptions.h"
#include "SePa_MaskDescription.h"
#include "SePa_Param.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

class QSettings;

using CSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<CSePa_MaskBuffer>
{
    Q_OBJECT

public:
    enum ECopyMode
    {
        eCOPY_PASTE = 0,
        eCOPY_MAX = 1,
        eCOPY_MIN = 2,
        eCOPY_MAXSUBMIN = 3,
    };
    enum EMaskOperations
    {
        eMASKOP_ERODE = 0,
        eMASKOP_DILATE = 1,
        eMASKOP_SMOOTH = 2,
    };

    static inline const QString ID_STANDARD_MASK = QStringLiteral("StandardMask");
    static inline const QString ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
    static inline const QString ID_TEXTURE_MASK = QStringLiteral("TextureMask");
    static inline const QString ID_3D_MASK = QStringLiteral("3DMask");
    static inline const QString ID_RESOLUTION = QStringLiteral("MaskResolution");

    explicit CSePa_MaskContainer(CSelectivePainter* painter);
    ~CSePa_MaskContainer() override;

    // Makes the masks exist at `size`. At another size than before, occupied
    // masks are scaled to it with their flags and parameters; unoccupied ones
    // come back zero-filled.
    void tCreateMasks(const Helper::CSize& size);
    void DestroyMasks();
    void tInit();
    void Exit();
    void Reset();
    bool IsInitialised() const { return m_bInitialised; }

    CSePa_MaskBuffer& AccessMaskBuffer(const CSePa_MaskDescription& mask);
    CSePa_MaskBuffer& AccessSelectedMaskBuffer() { return AccessMaskBuffer(m_SelectedMask); }
    CSePa_MaskBuffer& AccessOverlayMaskBuffer() { return *m_pOverlayMaskBuffer; }
    SSePa_MaskBufferParam& GetBufferParam(const CSePa_MaskDescription& mask);
    SSePa_MaskBufferParam& GetSelectedMaskBufferParam() { return GetBufferParam(m_SelectedMask); }
    SSePa_MaskBufferParam& GetMasterBufferParam(const CSePa_MaskDescription& mask);
    SSePa_MaskBufferParam& GetSelectedMaskMasterBufferParam() { return GetMasterBufferParam(m_SelectedMask); }
    SSePa_MaskParam& GetParam(const CSePa_MaskDescription& mask);
    SSePa_MaskParam& GetSelectedMaskParam() { return GetParam(m_SelectedMask); }
    SSePa_MaskParam& GetMasterParam(const CSePa_MaskDescription& mask);
    void SetParam(const CSePa_MaskDescription& mask, const SSePa_MaskParam& param);
    void SetSelectedMaskParam(const SSePa_MaskParam& param) { SetParam(m_SelectedMask, param); }

    const CSePa_MaskDescription& SelectedMask() const { return m_SelectedMask; }
    bool IsMaskSelected() const { return m_bInitialised && m_SelectedMask.IsValid(); }
    bool IsUndoAvailable() const { return IsMaskSelected() && m_UndoMask.IsValid() && m_UndoMask == m_SelectedMask; }
    bool IsClipboardAvailable() const { return IsMaskSelected() && m_ClipboardMask.IsValid(); }
    bool ClipboardEquatesSelected() const { return IsClipboardAvailable() && m_ClipboardMask == m_SelectedMask; }
    const QImage& GetSelectedMaskImage() const;
    const QImage& GetOverlayMaskImage() const;

    void GenerateSelectedMaskImage(const SSePa_Brush& brush);
    void RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }
    bool UtilizeSelectedMask(const SSePa_Brush& brush);
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    bool PerformOnSelectedMask(int operation, bool strong);
    void CopySelectedMaskToUndo();
    bool CopyUndoToSelectedMask();
    void ClearUndo() { m_UndoMask.Reset(); }
    void CopySelectedMaskToClipboard();
    bool CopyClipboardToSelectedMask(int mode);
    // The selected mask as a grey picture file (the main window asks for
    // the file), and an image file read as the selected mask at its size.
    void SaveSelectedMask() const;
    bool LoadToSelectedMask();

    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();

    QString FilePath(const QString& folder, const QString& word, unsigned index) const;
    void tSave(QSettings& settings, const QString& folder);
    // Loads what is readable; returns the file names of occupied masks whose
    // data could not be read (those masks stay empty and unoccupied).
    QStringList tLoad(QSettings& settings, const QString& folder, const SSePa_Version& version);

    // Every enabled mask with its description, Standard, Composite, Texture.
    template<typename F>
    void ForEachEnabledMask(F f)
    {
        for (auto t : {CSePa_MaskDescription::eTYPE_STANDARD, CSePa_MaskDescription::eTYPE_COMPOSITE,
                       CSePa_MaskDescription::eTYPE_TEXTURE})
            for (unsigned i = 0; i < CSePa_MaskDescription::sMaxSubTypes(t); ++i)
                if (CSePa_MaskDescription::sIsEnabled(t, i))
                    f(CSePa_MaskDescription(t, i));
    }

public slots:
    void OnSelectMask(const CSePa_MaskDescription& mask);

signals:
    void SigUpdate(quint32 flags);

protected:
    std::vector<STarget> GeometryTargets(const SSePa_BufferDesc& desc) override;
    void GeometryDone(ETask task) override;
    const char* StoreName() const override { return "CSePa_MaskContainer"; }

private:
    void CreateStructures();
    CSePa_MaskBuffer* Slot(const CSePa_MaskDescription& mask);
    SSePa_MaskParam* ParamSlot(const CSePa_MaskDescription& mask);
    std::vector<CSePa_MaskBuffer*> AllBuffers(bool withAuxiliary);
    void ConvertMask(const CSePa_MaskBuffer& mask, int x0, int y0, int x1, int y1, unsigned* dst, int stride,
                     bool alpha) const;
    bool SameCount(const CSePa_MaskBuffer& a, const CSePa_MaskBuffer& b) const;

    bool m_bInitialised = false;
    bool m_bSelectedMaskImageValid = false;
    bool m_bOverlayMaskImageValid = false;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_ClipboardMask;
    CSePa_MaskDescription m_UndoMask;
    QImage m_SelectedMaskImage;
    QImage m_OverlayMaskImage;
    QImage m_NullImage;
    Helper::CARGB32Buffer m_SelectedMaskPixels;
    Helper::CARGB32Buffer m_OverlayMaskPixels;
    Helper::CARGB32Buffer m_BrushAreaPixels;
    std::unique_ptr<CSePa_MaskBuffer> m_pClipboardBuffer;
    std::unique_ptr<CSePa_MaskBuffer> m_pUndoBuffer;
    std::unique_ptr<CSePa_MaskBuffer> m_pOverlayMaskBuffer;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, 14> m_apStandardBuffer;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, 4> m_apCompositeBuffer;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, 16> m_apTextureBuffer;
    std::unique_ptr<CSePa_MaskBuffer> m_p3DBuffer;
    std::unique_ptr<CSePa_MaskBuffer> m_pSpareBuffer;
    std::array<std::unique_ptr<SSePa_MaskParam>, 14> m_apStandardParam;
    std::array<std::unique_ptr<SSePa_MaskParam>, 4> m_apCompositeParam;
    std::array<std::unique_ptr<SSePa_MaskParam>, 16> m_apTextureParam;
    std::unique_ptr<SSePa_MaskParam> m_p3DParam;
    std::unique_ptr<SSePa_MaskParam> m_pSpareParam;
    std::unique_ptr<SSePa_MaskBufferParam> m_pSpareBufferParam;
};
