/*
 * Holds the 16-bit grey masks of the painter with their parameters, and the selection, undo,
 * clipboard and overlay that work on them. tCreateMasks() allocates the pixels, then tInit()
 * prepares the ARGB pixel buffers, and only after that does OnSelectMask() accept a selection.
 * Edits change the selected mask's buffer, set its flags and then rebuild the picture shown for
 * it. Lookups that find no mask hand out a shared spare object instead of failing. Saving and
 * loading queue the occupied masks in m_IO and run them as one batch.
 */
#include "SePa_MaskContainer.h"

#include "SePa_Painter.h"
#include "enginelock.h"
#include "imagefileaccess.h"
#include "selectivepainter.h"

#include "MP_calc_sp_mask.h"
#include "MP_convert.h"

#include <QMutexLocker>
#include <QSettings>

#include <cstring>
#include <exception>

namespace {

using EType = CSePa_MaskDescription::EType;


} // namespace

CSePa_MaskContainer::CSePa_MaskContainer(CSelectivePainter* painter)
    : QObject(painter), CSePa_BufferContainer<CSePa_MaskBuffer>(painter)
{
    CreateStructures();
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    DestroyMasks();
}

void CSePa_MaskContainer::CreateStructures()
{
    using P = SSePa_ParamBase;
    // These buffers belong to no mask, hence eNONE and kNoIndex. Each call makes a separate one.
    auto aux = [] { return std::make_unique<CSePa_MaskBuffer>(true, new SSePa_MaskBufferParam(P::eNONE, P::kNoIndex, true)); };
    m_pClipboardBuffer = aux();
    m_pUndoBuffer = aux();
    m_pOverlayMaskBuffer = aux();
    m_pSpareBuffer = aux();
    // The loop limits here and below have to cover each index a valid description can give,
    // because Slot() and ParamSlot() index the arrays after no more than IsValid().
    for (unsigned i = 0; i < 14; ++i) {
        m_apStandardBuffer[i] = std::make_unique<CSePa_MaskBuffer>(true, new SSePa_MaskBufferParam(P::eBUFFER_STANDARD, i, true));
        m_apStandardParam[i] = std::make_unique<SSePa_MaskParam>(P::eMASK_STANDARD, i);
    }
    for (unsigned i = 0; i < 4; ++i) {
        m_apCompositeBuffer[i] = std::make_unique<CSePa_MaskBuffer>(true, new SSePa_MaskBufferParam(P::eBUFFER_COMPOSITE, i, true));
        m_apCompositeParam[i] = std::make_unique<SSePa_MaskParam>(P::eMASK_COMPOSITE, i);
    }
    for (unsigned i = 0; i < 16; ++i) {
        m_apTextureBuffer[i] = std::make_unique<CSePa_MaskBuffer>(true, new SSePa_MaskBufferParam(P::eBUFFER_TEXTURE, i, true));
        m_apTextureParam[i] = std::make_unique<SSePa_MaskParam>(P::eMASK_TEXTURE, i);
    }
    m_p3DBuffer = std::make_unique<CSePa_MaskBuffer>(false, new SSePa_MaskBufferParam(P::eBUFFER_3D, 0, true));
    m_p3DParam = std::make_unique<SSePa_MaskParam>(P::eMASK_3D, P::kNoIndex);
    m_pSpareParam = std::make_unique<SSePa_MaskParam>(P::eNONE, P::kNoIndex);
    m_pSpareBufferParam = std::make_unique<SSePa_MaskBufferParam>(P::eNONE, P::kNoIndex, true);
}

// Forgets the selection and where the undo and clipboard pixels came from. Mask pixels and
// parameters stay, so this can run on a container that is already filled.
void CSePa_MaskContainer::Reset()
{
    m_bInitialised = false;
    m_bSelectedMaskImageValid = false;
    m_bOverlayMaskImageValid = false;
    m_SelectedMask.Reset();
    m_ClipboardMask.Reset();
    m_UndoMask.Reset();
}

// Lists the enabled masks, on request with clipboard, undo and overlay in front. The spare buffer
// is left out because it never holds a mask. DestroyMasks() does not use this list, as it must
// also reach masks that are disabled by now.
std::vector<CSePa_MaskBuffer*> CSePa_MaskContainer::AllBuffers(bool withAuxiliary)
{
    std::vector<CSePa_MaskBuffer*> out;
    if (withAuxiliary)
        out = {m_pClipboardBuffer.get(), m_pUndoBuffer.get(), m_pOverlayMaskBuffer.get()};
    ForEachEnabledMask([&](const CSePa_MaskDescription& d) { out.push_back(Slot(d)); });
    return out;
}

void CSePa_MaskContainer::tCreateMasks(const Helper::CSize& size)
{
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // The auxiliary buffers are compared too, because undo and clipboard copies need them at
    // exactly the size of the masks.
    if (m_bCreated) {
        bool same = true;
        for (CSePa_MaskBuffer* b : AllBuffers(true))
            if (!IsBufferValid(*b, size)) {
                same = false;
                break;
            }
        if (same)
            return;
        // Another picture size (preview mode toggled): scale what was
        // painted instead of throwing it away.
        ClearUndo();
        m_ClipboardMask.Reset();
        tResample(size);
        return;
    }
    m_bCreated = false;
    m_Size = Helper::CSize(0, 0);
    m_uiNumBuffers = 0;
    m_uiMemorySize = 0;
    for (CSePa_MaskBuffer* b : AllBuffers(true)) {
        b->tCreate(size);
        b->m_pParam->Reset();
        ++m_uiNumBuffers;
        m_uiMemorySize += 2ull * b->GetCount();
    }
    // Comes last so that an exception from tCreate() leaves m_bCreated false. Buffers allocated up
    // to then are simply created again by the next call.
    SetCreated(size);
}

void CSePa_MaskContainer::DestroyMasks()
{
    m_bCreated = false;
    m_Size = Helper::CSize(0, 0);
    m_uiNumBuffers = 0;
    m_uiMemorySize = 0;
    // Written out by hand instead of through AllBuffers(), so that the 3D buffer and masks
    // disabled since their creation are freed as well.
    std::vector<CSePa_MaskBuffer*> all = {m_pClipboardBuffer.get(), m_pUndoBuffer.get(), m_pOverlayMaskBuffer.get(),
                                          m_p3DBuffer.get()};
    for (auto& b : m_apStandardBuffer)
        all.push_back(b.get());
    for (auto& b : m_apCompositeBuffer)
        all.push_back(b.get());
    for (auto& b : m_apTextureBuffer)
        all.push_back(b.get());
    for (CSePa_MaskBuffer* b : all) {
        // Only buffers that have pixels are counted, so after the loop the counters hold what was
        // released. The parameters are reset either way.
        if (b->GetData()) {
            ++m_uiNumBuffers;
            m_uiMemorySize += 2ull * b->GetCount();
            b->Destroy();
        }
        b->m_pParam->Reset();
    }
    for (auto& p : m_apStandardParam)
        p->Reset();
    for (auto& p : m_apCompositeParam)
        p->Reset();
    for (auto& p : m_apTextureParam)
        p->Reset();
    m_p3DParam->Reset();
    CommitDestroy();
}

void CSePa_MaskContainer::tInit()
{
    // Exit() and Reset() come before the checks, so a throw leaves the container uninitialised,
    // with no selection and no pictures over old pixels.
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (m_Size.width() < 1 || m_Size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_SelectedMaskPixels.tCreate(m_Size);
    m_OverlayMaskPixels.tCreate(m_Size);
    // Set only after both pixel buffers exist. OnSelectMask() and SetParam() do nothing until
    // then.
    m_bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    // The images go before the pixel buffers because a QImage built over foreign memory does not
    // own it and would point at freed pixels. The masks themselves are not touched.
    m_SelectedMaskImage = QImage();
    m_OverlayMaskImage = QImage();
    m_bSelectedMaskImageValid = false;
    m_bOverlayMaskImageValid = false;
    m_SelectedMaskPixels.Destroy();
    m_OverlayMaskPixels.Destroy();
    m_BrushAreaPixels.Destroy();
    m_bInitialised = false;
}

// Maps a description to its buffer without looking at m_bCreated, so the result may have no
// pixels. AccessMaskBuffer() adds that check for callers.
CSePa_MaskBuffer* CSePa_MaskContainer::Slot(const CSePa_MaskDescription& mask)
{
    if (!mask.IsValid())
        return nullptr;
    const unsigned i = mask.SubTypeIdx();
    switch (mask.m_eType) {
    case CSePa_MaskDescription::eTYPE_STANDARD:
        return m_apStandardBuffer[i].get();
    case CSePa_MaskDescription::eTYPE_COMPOSITE:
        return m_apCompositeBuffer[i].get();
    case CSePa_MaskDescription::eTYPE_TEXTURE:
        return m_apTextureBuffer[i].get();
    case CSePa_MaskDescription::eTYPE_3D:
        return m_p3DBuffer.get();
    default:
        return nullptr;
    }
}

// The counterpart of Slot() for the mask parameters. A new mask type needs a case in both, or its
// pixels and its parameters would not be found together.
SSePa_MaskParam* CSePa_MaskContainer::ParamSlot(const CSePa_MaskDescription& mask)
{
    if (!mask.IsValid())
        return nullptr;
    const unsigned i = mask.SubTypeIdx();
    switch (mask.m_eType) {
    case CSePa_MaskDescription::eTYPE_STANDARD:
        return m_apStandardParam[i].get();
    case CSePa_MaskDescription::eTYPE_COMPOSITE:
        return m_apCompositeParam[i].get();
    case CSePa_MaskDescription::eTYPE_TEXTURE:
        return m_apTextureParam[i].get();
    case CSePa_MaskDescription::eTYPE_3D:
        return m_p3DParam.get();
    default:
        return nullptr;
    }
}

CSePa_MaskBuffer& CSePa_MaskContainer::AccessMaskBuffer(const CSePa_MaskDescription& mask)
{
    if (m_bCreated)
        if (CSePa_MaskBuffer* b = Slot(mask))
            return *b;
    // Before creation, and for an invalid description, the caller gets the emptied spare. Its
    // GetData() is what callers test before they touch pixels. Two lookups that both fall back
    // return the same object, so do not keep the reference.
    m_pSpareBuffer->Destroy();
    m_pSpareBuffer->m_pParam->Reset();
    return *m_pSpareBuffer;
}

SSePa_MaskBufferParam& CSePa_MaskContainer::GetBufferParam(const CSePa_MaskDescription& mask)
{
    return *AccessMaskBuffer(mask).m_pParam;
}

// Returns the mask's own parameters if it is the master, else those of the lowest-numbered master
// of the same type. With Composite masks 1 and 2 flagged as masters, asking for mask 3 gives those
// of mask 1. Without a master the result is a freshly reset spare, and changes made to it are lost
// at the next fallback.
SSePa_MaskBufferParam& CSePa_MaskContainer::GetMasterBufferParam(const CSePa_MaskDescription& mask)
{
    SSePa_MaskBufferParam& own = GetBufferParam(mask);
    if (own.base.bMaster)
        return own;
    for (unsigned i = 0; i < mask.NumSubTypes(); ++i) {
        SSePa_MaskBufferParam& p = GetBufferParam(CSePa_MaskDescription(mask.m_eType, i));
        if (p.base.bMaster)
            return p;
    }
    m_pSpareBufferParam->Reset();
    return *m_pSpareBufferParam;
}

SSePa_MaskParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& mask)
{
    if (m_bCreated)
        if (SSePa_MaskParam* p = ParamSlot(mask))
            return *p;
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback."));
    // Reset on each fallback, so values written through an earlier fallback reference cannot show
    // up as the parameters of another mask.
    m_pSpareParam->Reset();
    return *m_pSpareParam;
}

// The master flag lives in the buffer parameters, so the search reads those but returns the mask
// parameters of the mask it found. The order is the same as in GetMasterBufferParam(), so both
// name the same master.
SSePa_MaskParam& CSePa_MaskContainer::GetMasterParam(const CSePa_MaskDescription& mask)
{
    if (GetBufferParam(mask).base.bMaster)
        return GetParam(mask);
    for (unsigned i = 0; i < mask.NumSubTypes(); ++i) {
        const CSePa_MaskDescription d(mask.m_eType, i);
        if (GetBufferParam(d).base.bMaster)
            return GetParam(d);
    }
    m_pSpareParam->Reset();
    return *m_pSpareParam;
}

// Asks for more than GetParam(): the container must be initialised, not just created. Otherwise
// the call is dropped without a message, and nothing is written to the spare.
void CSePa_MaskContainer::SetParam(const CSePa_MaskDescription& mask, const SSePa_MaskParam& param)
{
    if (!m_bInitialised || !mask.IsValid())
        return;
    if (SSePa_MaskParam* p = ParamSlot(mask))
        *p = param;
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& mask)
{
    if (!m_bInitialised)
        return;
    // The selection has to be stored first, since the refresh and the painter work on the selected
    // mask. The signal follows last, when picture and result are up to date.
    m_SelectedMask = mask;
    RefreshSelectedMaskImage();
    if (CSePa_Painter* painter = m_pSelectivePainter ? m_pSelectivePainter->GetPainter() : nullptr)
        painter->CalcResult(SSePa_Brush());
    emit SigUpdate(0x11);
}

// The image returned lies over m_SelectedMaskPixels and changes with later strokes. Exit() frees
// those pixels, so a caller that wants to keep the picture needs a deep copy.
const QImage& CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return (IsMaskSelected() && m_bSelectedMaskImageValid) ? m_SelectedMaskImage : m_NullImage;
}

const QImage& CSePa_MaskContainer::GetOverlayMaskImage() const
{
    return m_bOverlayMaskImageValid ? m_OverlayMaskImage : m_NullImage;
}

// x1 and y1 are exclusive, and the output starts at dst itself, not at an offset for x0 and y0.
// The stride counts pixels of dst.
void CSePa_MaskContainer::ConvertMask(const CSePa_MaskBuffer& mask, int x0, int y0, int x1, int y1, unsigned* dst,
                                      int stride, bool alpha) const
{
    const QColor c = m_pSelectivePainter ? m_pSelectivePainter->GetMaskColor() : QColor(224, 224, 32);
    // The MP_ calls in this class run under EngineLock(). The mutex is recursive, so a thread that
    // already holds it can come through here without blocking itself.
    QMutexLocker<QRecursiveMutex> lock(&EngineLock());
    MP_MT_ConvertGrey16toARGB8888(mask.GetWidth(), mask.GetHeight(), x0, y0, x1, y1, 1.0f, stride, y1 - y0,
                                  mask.GetData(), dst, alpha ? 1 : 0, c.red(), c.green(), c.blue());
}

void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush& brush)
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    const int w = mask.GetWidth(), h = mask.GetHeight();
    // The quick path for a brush stroke patches only the touched rectangle. It needs a valid
    // picture of the same size, because everything outside the rectangle is kept as it is.
    if (brush.IsValid() && m_bSelectedMaskImageValid && mask.GetData() && m_SelectedMaskPixels.GetWidth() == w
        && m_SelectedMaskPixels.GetHeight() == h) {
        // Covers the brush plus two pixels on each side, clipped to the mask. Size 10 at x = 100
        // gives r = 5, x0 = 93 and x1 = 106, while the brush itself spans 95 to 104. In a mask 100
        // wide, x1 is cut to 99 and sw becomes 7.
        const int r = Helper::MathRound(brush.m_iSize * 0.5f);
        const int cx = brush.m_ptPicture.x(), cy = brush.m_ptPicture.y();
        const int x0 = std::max(0, cx - r - 2), y0 = std::max(0, cy - r - 2);
        const int x1 = std::min(w - 1, cx - r + brush.m_iSize + 1), y1 = std::min(h - 1, cy - r + brush.m_iSize + 1);
        // A brush wholly outside the mask changed nothing, so the present picture stays valid.
        if (x0 > x1 || y0 > y1)
            return;
        const int sw = x1 - x0 + 1, sh = y1 - y0 + 1;
        m_BrushAreaPixels.tCreate(Helper::CSize(sw, sh));
        // x1 and y1 are inclusive here but exclusive in ConvertMask(), hence the + 1.
        ConvertMask(mask, x0, y0, x1 + 1, y1 + 1, m_BrushAreaPixels.GetData(), sw, mask.m_bAlpha);
        // Each row is copied into the large pixel buffer. m_SelectedMaskImage lies over that same
        // memory, so it shows the change without being rebuilt. The casts do the row offset in 64
        // bits, as row times width can exceed an int.
        for (int y = 0; y < sh; ++y)
            std::memcpy(m_SelectedMaskPixels.GetData() + static_cast<std::int64_t>(y0 + y) * w + x0,
                        m_BrushAreaPixels.GetData() + static_cast<std::int64_t>(y) * sw, sizeof(unsigned) * sw);
        return;
    }
    // Cleared before the checks, so that an early return leaves no picture of an earlier mask on
    // show.
    m_bSelectedMaskImageValid = false;
    if (!mask.GetData() || m_SelectedMaskPixels.GetWidth() != w || m_SelectedMaskPixels.GetHeight() != h)
        return;
    ConvertMask(mask, 0, 0, w, h, m_SelectedMaskPixels.GetData(), w, mask.m_bAlpha);
    // QImage does not copy this memory, so m_SelectedMaskPixels must stay allocated for as long as
    // the image is used. A line takes 4 * w bytes, one unsigned per pixel.
    m_SelectedMaskImage = QImage(reinterpret_cast<uchar*>(m_SelectedMaskPixels.GetData()), w, h, 4 * w,
                                 QImage::Format_ARGB32);
    m_bSelectedMaskImageValid = true;
}

// Works like the full rebuild of the selected mask, but always with alpha, where that one follows
// the mask's m_bAlpha. There is no quick path for a brush.
void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    m_bOverlayMaskImageValid = false;
    CSePa_MaskBuffer& o = *m_pOverlayMaskBuffer;
    const int w = o.GetWidth(), h = o.GetHeight();
    if (!o.GetData() || m_OverlayMaskPixels.GetWidth() != w || m_OverlayMaskPixels.GetHeight() != h)
        return;
    ConvertMask(o, 0, 0, w, h, m_OverlayMaskPixels.GetData(), w, true);
    m_OverlayMaskImage = QImage(reinterpret_cast<uchar*>(m_OverlayMaskPixels.GetData()), w, h, 4 * w,
                                QImage::Format_ARGB32);
    m_bOverlayMaskImageValid = true;
}

// To be called once the selected mask's pixels have been written. Occupied makes tSave() write a
// file for the mask, and a valid brush limits the picture update to the area around it.
bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush& brush)
{
    if (!IsMaskSelected() || !AccessSelectedMaskBuffer().GetData())
        return false;
    SSePa_MaskBufferParam& p = GetSelectedMaskBufferParam();
    p.bOccupied = true;
    p.bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    if (!m_pOverlayMaskBuffer->GetData())
        return;
    m_pOverlayMaskBuffer->m_pParam->bOccupied = true;
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    CSePa_MaskBuffer& o = *m_pOverlayMaskBuffer;
    // An overlay not marked occupied is skipped, which saves clearing and converting a full
    // picture. This relies on writers calling UtilizeOverlayMask(), because pixels written without
    // it would stay.
    if (!o.GetData() || !o.m_pParam->bOccupied)
        return;
    o.m_pParam->bOccupied = false;
    std::memset(o.GetData(), 0, sizeof(unsigned short) * o.GetCount());
    GenerateOverlayMaskImage();
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!IsMaskSelected())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!m.GetData())
        return false;
    std::memset(m.GetData(), 0, sizeof(unsigned short) * m.GetCount());
    // An emptied mask needs no file, so tSave() then stores its parameters alone. bActive keeps
    // its value.
    m.m_pParam->bOccupied = false;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!IsMaskSelected())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!m.GetData())
        return false;
    // Inverting an empty mask fills it: 0 becomes 65535, and 1000 becomes 64535. It therefore
    // counts as occupied from now on, or tSave() would leave out its pixels.
    m.m_pParam->bOccupied = true;
    unsigned short* d = m.GetData();
    const std::int64_t n = static_cast<std::int64_t>(m.GetWidth()) * m.GetHeight();
    for (std::int64_t i = 0; i < n; ++i)
        d[i] = static_cast<unsigned short>(65535 - d[i]);
    RefreshSelectedMaskImage();
    return true;
}

// Changes the mask in place and keeps no copy, so a caller that wants an undo step has to call
// CopySelectedMaskToUndo() beforehand. False means no mask or pixels, an unknown operation or an
// engine error.
bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong)
{
    if (!IsMaskSelected())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!m.GetData())
        return false;
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
                          .arg(operation)
                          .arg(strong ? 1 : 0));
    // Erode and dilate take this radius, 5 or 1. Smooth does not use it and gets the strong flag
    // as 1 or 0.
    const int radius = strong ? 5 : 1;
    int r = 0;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        switch (operation) {
        case eMASKOP_ERODE:
            r = MP_MT_CalcSPGrey16Erode(radius, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        case eMASKOP_DILATE:
            r = MP_MT_CalcSPGrey16Dilate(radius, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        case eMASKOP_SMOOTH:
            r = MP_MT_CalcSPGrey16Smooth(strong ? 1 : 0, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        default:
            return false;
        }
    }
    if (r != 0)
        return false;
    RefreshSelectedMaskImage();
    return true;
}

// Compares both sides instead of the pixel count: 200 x 100 and 100 x 200 hold equally many
// pixels, but a plain memcpy between them would break up the rows. Missing pixels on either side
// also give false.
bool CSePa_MaskContainer::SameCount(const CSePa_MaskBuffer& a, const CSePa_MaskBuffer& b) const
{
    return a.GetData() && b.GetData() && a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight();
}

void CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!SameCount(m, *m_pUndoBuffer))
        return;
    std::memcpy(m_pUndoBuffer->GetData(), m.GetData(),
                sizeof(unsigned short) * static_cast<std::size_t>(m.GetWidth()) * m.GetHeight());
    // Noted only after the copy, so a refused copy leaves the earlier undo step as it was. There
    // is one undo buffer, and each new copy replaces the last.
    m_UndoMask = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    if (!IsUndoAvailable())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!SameCount(m, *m_pUndoBuffer))
        return false;
    std::memcpy(m.GetData(), m_pUndoBuffer->GetData(),
                sizeof(unsigned short) * static_cast<std::size_t>(m.GetWidth()) * m.GetHeight());
    // The flag is not part of the undo copy, so a restored mask is marked occupied even if it was
    // empty before.
    m.m_pParam->bOccupied = true;
    // The step is used up here. The pixels it replaced are not kept, so there is no redo.
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!SameCount(m, *m_pClipboardBuffer))
        return;
    std::memcpy(m_pClipboardBuffer->GetData(), m.GetData(),
                sizeof(unsigned short) * static_cast<std::size_t>(m.GetWidth()) * m.GetHeight());
    m_ClipboardMask = m_SelectedMask;
}

bool CSePa_MaskContainer::CopyClipboardToSelectedMask(int mode)
{
    if (!IsClipboardAvailable())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!SameCount(m, *m_pClipboardBuffer))
        return false;
    // Modes 1 to 3 go to the engine as they are. Any other value, such as -1 or 7, becomes 0.
    const int engineMode = (mode >= 1 && mode <= 3) ? mode : 0;
    int r = 0;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        r = MP_MT_CalcSPGrey16PasteBoolean(engineMode, m.GetWidth(), m.GetHeight(), m_pClipboardBuffer->GetData(),
                                           m.GetData());
    }
    if (r != 0)
        return false;
    // Reached only when the engine reports success. Unlike undo, the clipboard is kept, so it can
    // be pasted again.
    m.m_pParam->bOccupied = true;
    m.m_pParam->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

// The description is ignored: a geometry change applies to all enabled masks, since they share one
// size. The auxiliary buffers go along so that they keep matching it, but are passed with false
// where masks have true.
std::vector<CSePa_MaskContainer::STarget> CSePa_MaskContainer::GeometryTargets(const SSePa_BufferDesc&)
{
    std::vector<STarget> out;
    for (CSePa_MaskBuffer* b : {m_pClipboardBuffer.get(), m_pUndoBuffer.get(), m_pOverlayMaskBuffer.get()})
        out.push_back({b, false});
    ForEachEnabledMask([&](const CSePa_MaskDescription& d) { out.push_back({Slot(d), true}); });
    return out;
}

void CSePa_MaskContainer::GeometryDone(ETask task)
{
    ClearUndo();
    m_ClipboardMask.Reset();
    m_pOverlayMaskBuffer->m_pParam->bOccupied = false;
    // A quarter turn exchanges the sides, so a noted original of 640 x 480 becomes 480 x 640.
    // Other tasks leave these values alone.
    if (task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT)
        for (auto& p : m_apCompositeParam)
            std::swap(p->iCOM_OriginalWidth, p->iCOM_OriginalHeight);
    // The pictures over the old pixels are stale: the next opening rebuilds them.
    m_bSelectedMaskImageValid = false;
    m_bOverlayMaskImageValid = false;
}

QString CSePa_MaskContainer::FilePath(const QString& folder, const QString& word, unsigned index) const
{
    // Two digits at least, padded with zeros: folder "p", word "Mask" and index 7 give
    // "p/Mask07.dat". tSave() and tLoad() both build their names here, so a change would leave
    // existing files unfound.
    return QStringLiteral("%1/%2%3.dat").arg(folder, word).arg(index, 2, 10, QLatin1Char('0'));
}

namespace {
const QString& fileWord(CSePa_MaskDescription::EType t)
{
    switch (t) {
    case CSePa_MaskDescription::eTYPE_STANDARD:
        return CSePa_MaskContainer::ID_STANDARD_MASK;
    case CSePa_MaskDescription::eTYPE_COMPOSITE:
        return CSePa_MaskContainer::ID_COMPOSITE_MASK;
    case CSePa_MaskDescription::eTYPE_TEXTURE:
        return CSePa_MaskContainer::ID_TEXTURE_MASK;
    // Takes the 3D type along with anything not listed above.
    default:
        return CSePa_MaskContainer::ID_3D_MASK;
    }
}
} // namespace

void CSePa_MaskContainer::tSave(QSettings& settings, const QString& folder)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::tSave()"));
    if (!m_bCreated) {
        Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    m_IO.Queue().clear();
    settings.setValue(ID_RESOLUTION, QSize(m_Size));
    // Both parameter sets are stored for each enabled mask, but pixels are queued only for
    // occupied ones. The queue holds pointers to the buffers, not copies of their pixels.
    ForEachEnabledMask([&](const CSePa_MaskDescription& d) {
        GetParam(d).Save(settings);
        CSePa_MaskBuffer& b = AccessMaskBuffer(d);
        b.m_pParam->Save(settings);
        if (b.m_pParam->bOccupied)
            m_IO.Queue().append({FilePath(folder, fileWord(d.m_eType), d.SubTypeIdx()), &b});
    });
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter."));
    if (!m_IO.Queue().isEmpty()) {
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }
}

QStringList CSePa_MaskContainer::tLoad(QSettings& settings, const QString& folder, const SSePa_Version& version)
{
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    // Frees the old masks before the settings are read, so tCreateMasks() allocates afresh instead
    // of resampling. It also means that the old masks are gone even when there turns out to be
    // nothing to load.
    DestroyMasks();
    const QSize size = settings.value(ID_RESOLUTION, QSize(0, 0)).toSize();
    if (size.width() < 1 || size.height() < 1) {
        Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return {};
    }
    tCreateMasks(size);
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    m_IO.Queue().clear();
    ForEachEnabledMask([&](const CSePa_MaskDescription& d) {
        GetParam(d).Load(settings, version);
        CSePa_MaskBuffer& b = AccessMaskBuffer(d);
        // Has to come before the test below, which uses the occupied flag just read to decide
        // whether a file is expected.
        b.m_pParam->Load(settings, version);
        if (b.m_pParam->bOccupied)
            m_IO.Queue().append({FilePath(folder, fileWord(d.m_eType), d.SubTypeIdx()), &b});
    });
    // The callback takes back the occupied flag of a buffer, so that a later tSave() does not
    // write a file for it.
    return SePa_LoadBatch(m_IO, [](CSePa_MaskBuffer* b) { b->m_pParam->bOccupied = false; });
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    if (!IsMaskSelected())
        return;
    // The cast is needed because the accessor is not const. The mask's pixels are only read here.
    const CSePa_MaskBuffer& m = const_cast<CSePa_MaskContainer*>(this)->AccessSelectedMaskBuffer();
    if (!m.GetData())
        return;
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                          .arg(m.GetWidth())
                          .arg(m.GetHeight()));
    m_pSelectivePainter->MainWindow().SaveGrey16BufferToImage(m.GetWidth(), m.GetHeight(), m.GetData());
}

namespace {

// The loader's result codes by their engine names, for the load's log line.
const char* loadResultName(int result)
{
    switch (result) {
    case 0: return "MP_SUCCESS";
    case CImageFileAccess::kEmptyPath: return "MP_NOPATH";
    case CImageFileAccess::kBadSize: return "MP_NORESOLUTION";
    case CImageFileAccess::kNoBuffer: return "MP_ZEROPOINTER";
    case CImageFileAccess::kLoadFailed: return "MP_OUTOFMEMORY";
    default: return "___UNKNOWN___";
    }
}

} // namespace

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    if (!IsMaskSelected())
        return false;
    CSePa_MaskBuffer& m = AccessSelectedMaskBuffer();
    if (!m.GetData())
        return false;
    // The dialog opens only once there is a mask with pixels to load into. An empty path means it
    // was cancelled, and the mask stays unchanged.
    const QString path = m_pSelectivePainter->MainWindow().ImageFileDialog();
    if (path.isEmpty())
        return false;
    // Read into a buffer of its own first: a file that cannot be read
    // leaves the mask as it was.
    Helper::CMono16Buffer grey;
    int r = -1;
    try {
        grey.tCreate(Helper::CSize(m.GetWidth(), m.GetHeight()));
        // The loader is given the mask's own width and height, so the result fits the mask pixel
        // for pixel and can be copied below in one piece.
        r = CImageFileAccess::LoadImageToGrey16Buffer(path, m.GetWidth(), m.GetHeight(), grey.GetData());
    } catch (const std::exception&) {
        r = -1; // no room for the picture: the mask stays as it was
    }
    Helper::TraceLine(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                          .arg(m.GetWidth())
                          .arg(m.GetHeight())
                          .arg(QLatin1String(loadResultName(r))));
    if (r != 0)
        return false;
    std::memcpy(m.GetData(), grey.GetData(), sizeof(unsigned short) * static_cast<std::size_t>(m.GetWidth()) * m.GetHeight());
    m.m_pParam->bOccupied = true;
    m.m_pParam->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}
