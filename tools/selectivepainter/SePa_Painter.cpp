/*
 * Changes masks with brush strokes, fills and picks, and recalculates the result picture from
 * them. An edit is a block: the Begin call for the current mode opens it and saves an undo copy,
 * the edits change the selected mask, and the End call closes it and starts the calculation. For
 * drawing, GenerateBrush() has to run before each CommitBrush(), which stamps the brush the engine
 * holds. Before a calculation PrepareData() gathers the pointers and settings of the masks in
 * m_Data. Calls into the engine are made under one shared lock, as the engine keeps its brush
 * between calls.
 */
#include "SePa_Painter.h"

#include "SePa_ImageContainer.h"
#include "SePa_Controls.h"
#include "enginelock.h"
#include "selectivepainter.h"

#include "MP_calc_sp.h"
#include "MP_calc_sp_brush.h"
#include "MP_calc_sp_effects.h"
#include "MP_calc_sp_mask.h"
#include "MP_convert.h"

#include <QMutexLocker>

#include <cstring>

namespace {

// Used for the log only. A code outside 0, -1 and -2 is reported as unknown and not treated as an
// error.
QString resultName(int r)
{
    switch (r) {
    case 0:
        return QStringLiteral("MP_SUCCESS");
    case -1:
        return QStringLiteral("MP_OUTOFMEMORY");
    case -2:
        return QStringLiteral("MP_ZEROPOINTER");
    default:
        return QStringLiteral("___UNKNOWN___");
    }
}

// Gives the opacity as a 16-bit mask level, with 0 and 65535 as the ends of the range, so the
// result fits the cast.
unsigned short toLevel(float v)
{
    return static_cast<unsigned short>(SePa_AbsValueInt(v, 0, 65535));
}

// The upper limits are exclusive: with a width of 100, x = 99 is inside and x = 100 is not. A
// width or height of 0 therefore has no point inside.
bool inside(const Helper::CPoint& p, int w, int h)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h;
}

} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter* painter) : m_pSelectivePainter(painter)
{
    Reset();
}

CSePa_Painter::~CSePa_Painter() = default;

// The container is not checked for null, so it has to exist before anything here that touches the
// masks, including Exit().
CSePa_MaskContainer& CSePa_Painter::Masks() const
{
    return *m_pSelectivePainter->GetMaskContainer();
}

// An inactive painter keeps no data id, so an old id cannot be sent along with a later pick.
void CSePa_Painter::SetActive(EMode mode, int dataId)
{
    Helper::TraceLine(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
    m_eMode = mode;
    m_iDataId = mode == eMODE_INACTIVE ? -1 : dataId;
}

// Describes the result buffer in place. The data is good until the buffer is created anew in
// tInit() or destroyed in Exit().
Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    return Helper::SImageMetric(m_bufResult.GetData(), m_bufResult.GetSize());
}

// Returns the state to no mode and no open block. The result and brush buffers are not freed here,
// which is why tInit() calls Exit() first.
void CSePa_Painter::Reset()
{
    m_eMode = eMODE_INACTIVE;
    m_iBlock = eBLOCK_NONE;
    m_bMaskDisabled = false;
    m_uiCommitted = 0;
    m_iDataId = -1;
    // A negative position stands for no commit so far, and IsPositionAvailable() then lets the
    // first stamp through.
    m_ptLastCommit = Helper::CPoint(-1, -1);
    m_Brush.Reset();
    m_EmptyBrush.Reset();
    ResetData();
}

// Sets the painter up for the current pictures. The old buffers go first, so a throw leaves an
// empty painter and not one with the result of an earlier picture. The masks have to be created
// and initialised, and the HDR and source images have to be valid and of one size.
void CSePa_Painter::tInit()
{
    Exit();
    Reset();
    if (!Masks().IsCreated() || !Masks().IsInitialised())
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = m_pSelectivePainter->GetHDRImage();
    const Helper::SImageMetric src = m_pSelectivePainter->GetSourceImage();
    if (!hdr.IsValid() || !src.IsValid() || hdr.size != src.size)
        throw Helper::CExceptionInvalidImageMetric();
    m_bufResult.tCreate(src.size);
    // The result starts as a copy of the source, so there is a picture to show before the first
    // calculation. A pixel takes 6 bytes, and the width is widened before the multiplication:
    // 40000 x 30000 x 6 is 7,200,000,000 bytes, which an int cannot hold.
    std::memcpy(m_bufResult.GetData(), src.pData,
                static_cast<std::size_t>(src.size.width()) * src.size.height() * 6);
}

void CSePa_Painter::Exit()
{
    // Rebuilds m_Data without the picture pointers, so it no longer refers to m_bufResult when
    // that buffer is destroyed below.
    PrepareData(false);
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_UI_ReleaseCreateMaskBuffer();
    }
    m_bufResult.Destroy();
    // The brush's picture wraps the brush buffer without a copy: it goes
    // with the buffer.
    m_Brush.Reset();
    m_bufBrushImage.Destroy();
}

// Common start of the draw, fill and pick blocks. A disabled mask does not stop the block. It is
// only logged and remembered, and EndDrawBlock() then calculates the whole picture.
bool CSePa_Painter::BeginBlock(const char* name, const char* disabledLine, int block)
{
    Helper::TraceLine(QStringLiteral("CSePa_Painter::%1()").arg(QLatin1String(name)));
    emit SigRestoreEditFocus();
    // The counter and the last position belong to one stroke. Without this the first stamp of a
    // new stroke could be refused for lying too close to the end of the previous one.
    if (block == eBLOCK_DRAW) {
        m_uiCommitted = 0;
        m_ptLastCommit = Helper::CPoint(-1, -1);
    }
    m_iBlock = block;
    m_bMaskDisabled = false;
    if (!Masks().GetSelectedMaskBufferParam().bActive) {
        Helper::TraceLine(QStringLiteral("CSePa_Painter::%1() -> %2").arg(QLatin1String(name), QLatin1String(disabledLine)));
        m_bMaskDisabled = true;
    }
    // Has to come before the first change to the mask. As it runs once per block, undo takes back
    // a whole stroke and not one stamp.
    Masks().CopySelectedMaskToUndo();
    return true;
}

// The three Begin calls can be tried one after the other, because each one checks the mode itself
// and does nothing in the wrong one.
void CSePa_Painter::BeginDrawBlock()
{
    if (IsDrawMode())
        BeginBlock("BeginDrawBlock", "Mask needs to be enabled.", eBLOCK_DRAW);
}

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode())
        BeginBlock("BeginPickBlock", "Mask needs to be anabled.", eBLOCK_PICK);
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode())
        BeginBlock("BeginFillBlock", "Mask needs to be anabled.", eBLOCK_FILL);
}

// Does without BeginBlock() and its undo copy, as picking from a mask only reads a value.
void CSePa_Painter::BeginPickMaskBlock()
{
    if (!IsPickMaskMode())
        return;
    Helper::TraceLine(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlock = eBLOCK_PICK_MASK;
}

// Returns true if the stroke changed the mask. A stroke without a stamp closes the block but
// calculates nothing.
bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlock != eBLOCK_DRAW)
        return false;
    Helper::TraceLine(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_uiCommitted));
    const bool committed = m_uiCommitted > 0;
    if (committed) {
        // The mask's image is refreshed before the calculation, once for the whole stroke.
        Masks().RefreshSelectedMaskImage();
        // One stamp on an enabled mask needs only the area of the brush. With two or more stamps
        // m_Brush describes just the latest position, so an empty brush is passed and the whole
        // picture is calculated.
        if (m_bMaskDisabled || m_uiCommitted > 1)
            CalcResult(SSePa_Brush());
        else
            CalcResult(m_Brush);
    }
    m_iBlock = eBLOCK_NONE;
    return committed;
}

// True means that a fill block was closed, even if Fill() refused the point. The empty brush asks
// for the whole picture, as a fill is not bound to a brush area.
bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || m_iBlock != eBLOCK_FILL)
        return false;
    Helper::TraceLine(QStringLiteral("CSePa_Painter::EndFillBlock()"));
    CalcResult(SSePa_Brush());
    m_iBlock = eBLOCK_NONE;
    return true;
}

// Follows EndFillBlock(): a pick can change the mask anywhere, so the whole picture is calculated.
bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || m_iBlock != eBLOCK_PICK)
        return false;
    Helper::TraceLine(QStringLiteral("CSePa_Painter::EndPickBlock()"));
    CalcResult(SSePa_Brush());
    m_iBlock = eBLOCK_NONE;
    return true;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (!IsPickMaskMode() || m_iBlock != eBLOCK_PICK_MASK)
        return false;
    Helper::TraceLine(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    // The block is closed before the signal, so a receiver that changes the mode finds no open
    // block. One pick ends this mode, and no calculation is needed because the mask has not
    // changed.
    m_iBlock = eBLOCK_NONE;
    emit SigStopPainting();
    return true;
}

// Calculates the brush for a picture position and makes the tinted preview from it. The brush is
// reset first, so leaving early on a point outside the picture gives an invalid brush, which
// CommitBrush() turns down.
void CSePa_Painter::GenerateBrush(const Helper::CPoint& canvas, const Helper::CPoint& picture)
{
    m_Brush.Reset();
    const Helper::SImageMetric src = m_pSelectivePainter->GetSourceImage();
    if (!IsDrawMode() || !src.IsValid() || !inside(picture, src.size.width(), src.size.height()))
        return;
    const CSePa_PaintParam::SParam p =
        m_pSelectivePainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask()).GetParam();
    // The preview needs 1024 x 1024 = 1048576 elements, so a count up to 1048575 is too small. A
    // buffer that is large enough is reused, which saves an allocation on each brush movement.
    if (!m_bufBrushImage.GetData() || m_bufBrushImage.GetCount() <= 1048575u)
        m_bufBrushImage.tCreate(Helper::CSize(1024, 1024));
    const QColor c = m_pSelectivePainter->GetMaskColor();
    {
        // Both calls share one lock, because the second reads the engine's own brush that the
        // first has just written. Another engine user in between could replace it.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_UI_CalcSPBrush(p.m_iBrushMode, picture.x(), picture.y(), src.size.width(), src.size.height(), src.pData,
                          p.m_fBrushSizeRel, p.m_fOpacity, p.m_fEdgeDetect, p.m_fSoftness);
        MP_MT_ConvertGrey16toARGB8888(1024, 1024, 0, 0, 1024, 1024, 0.25f, 1024, 1024, MP_UI_GetSPBrushPointer(),
                                      m_bufBrushImage.GetData(), 1, c.red(), c.green(), c.blue());
    }
    // A row is 1024 pixels of 4 bytes, hence 4096.
    const QImage image(reinterpret_cast<const uchar*>(m_bufBrushImage.GetData()), 1024, 1024, 4096,
                       QImage::Format_ARGB32);
    m_Brush.Set(canvas, picture, p.m_iBrushSize, p.m_fBrushSizeRel, image);
}

// A quarter of the brush size, kept between 1 and 5: size 2 gives 0 and becomes 1, size 12 gives
// 3, and size 40 gives 10 and becomes 5. Large brushes are thus still set closely enough for an
// even stroke.
int CSePa_Painter::MinAddDistance() const
{
    const int size = m_pSelectivePainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask()).GetBrushSize();
    return Helper::MathClamp(size / 4, 1, 5);
}

// Compares squared distances, which avoids a root. With a minimum distance of 3 the limit is 9: a
// step of (2, 2) gives 8 and is too short, a step of (3, 0) gives 9 and is enough. The squares are
// formed in 64 bits so that they cannot overflow.
bool CSePa_Painter::IsPositionAvailable(const Helper::CPoint& p) const
{
    if (m_ptLastCommit.x() < 0 || m_ptLastCommit.y() < 0)
        return true;
    const std::int64_t dx = p.x() - m_ptLastCommit.x(), dy = p.y() - m_ptLastCommit.y();
    const std::int64_t d = MinAddDistance();
    return dx * dx + dy * dy >= d * d;
}

// Stamps the current brush into the selected mask. It needs an open draw block, a valid brush from
// GenerateBrush() and enough distance to the last stamp. If one of these is missing it returns
// without a change and without counting.
void CSePa_Painter::CommitBrush()
{
    if (!IsDrawMode() || m_iBlock != eBLOCK_DRAW || !Masks().IsMaskSelected())
        return;
    CSePa_MaskBuffer& m = Masks().AccessSelectedMaskBuffer();
    if (!m.GetData() || m.GetWidth() <= 0 || m.GetHeight() <= 0 || !m_Brush.IsValid()
        || !IsPositionAvailable(m_Brush.m_ptPicture))
        return;
    const CSePa_PaintParam::SParam p =
        m_pSelectivePainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask()).GetParam();
    const int level = toLevel(p.m_fOpacity);
    const int x = m_Brush.m_ptPicture.x(), y = m_Brush.m_ptPicture.y();
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        // The calls receive a position and the mask but no brush data, so they depend on the brush
        // last calculated in the engine. Only the two clip modes are given the opacity level as
        // well.
        switch (m_eMode) {
        case eMODE_ADD:
            MP_UI_AddSPBrushToMask(x, y, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        case eMODE_ADD_CLIP:
            MP_UI_AddSPBrushToMaskClip(x, y, m.GetWidth(), m.GetHeight(), m.GetData(), level);
            break;
        case eMODE_SUB:
            MP_UI_SubSPBrushToMask(x, y, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        case eMODE_SUB_CLIP:
            MP_UI_SubSPBrushToMaskClip(x, y, m.GetWidth(), m.GetHeight(), m.GetData(), level);
            break;
        // Smoothing, the draw mode left over after the four above.
        default:
            MP_UI_BlurSPBrushToMask(x, y, m.GetWidth(), m.GetHeight(), m.GetData());
            break;
        }
    }
    // Passing the brush tells the container which area has changed, where Fill() and Pick() pass
    // an empty brush for the whole mask.
    Masks().UtilizeSelectedMask(m_Brush);
    // Recorded only after a real stamp, so refused positions do not move the point from which the
    // distance is measured.
    m_ptLastCommit = m_Brush.m_ptPicture;
    ++m_uiCommitted;
}

// Fills the selected mask from one point with the opacity of that mask's settings. The point has
// to lie inside both the source and the mask, since the two sizes are checked separately and not
// required to be equal.
void CSePa_Painter::Fill(const Helper::CPoint& pt)
{
    if (!IsFillMode() || m_iBlock != eBLOCK_FILL || !Masks().IsMaskSelected())
        return;
    CSePa_MaskBuffer& m = Masks().AccessSelectedMaskBuffer();
    const Helper::SImageMetric src = m_pSelectivePainter->GetSourceImage();
    if (!m.GetData() || m.GetWidth() <= 0 || m.GetHeight() <= 0 || !src.IsValid())
        return;
    const CSePa_PaintParam::SParam p =
        m_pSelectivePainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask()).GetParam();
    if (!inside(pt, src.size.width(), src.size.height()) || !inside(pt, m.GetWidth(), m.GetHeight())) {
        Helper::TraceLine(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_UI_FillMaskAtPos(pt.x(), pt.y(), m.GetWidth(), m.GetHeight(), m.GetData(), toLevel(p.m_fOpacity));
    }
    Masks().UtilizeSelectedMask(SSePa_Brush());
}

// Creates a mask from the picture at one point. A preview writes to the overlay mask and needs no
// open block, so it leaves the selected mask and its undo copy alone. A real pick needs the block
// and a selected mask.
void CSePa_Painter::Pick(const Helper::CPoint& pt, bool preview)
{
    if (!IsPickMode())
        return;
    if (!preview && (m_iBlock != eBLOCK_PICK || !Masks().IsMaskSelected()))
        return;
    CSePa_MaskBuffer& target = preview ? Masks().AccessOverlayMaskBuffer() : Masks().AccessSelectedMaskBuffer();
    const Helper::SImageMetric src = m_pSelectivePainter->GetSourceImage();
    if (!target.GetData() || target.GetWidth() <= 0 || target.GetHeight() <= 0 || !src.IsValid())
        return;
    // The pick reads the picture at mask positions: both must have one size.
    if (!inside(pt, src.size.width(), src.size.height()) || src.size != target.GetSize()) {
        // When the pointer leaves the picture the overlay is cleared, otherwise the last preview
        // would stay on the canvas. A real pick just leaves the mask as it is.
        if (preview)
            Masks().ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam p =
        m_pSelectivePainter->GetPaintControls()->GetPaintParam(Masks().SelectedMask()).GetParam();
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        // The first argument is 1 for pick mode 1 and 0 for every other value. The second tells
        // the engine whether this is a preview (0) or a real pick (1).
        MP_UI_CreateMaskAtPos(p.m_iPickMode == 1 ? 1 : 0, preview ? 0 : 1, pt.x(), pt.y(), target.GetWidth(),
                              target.GetHeight(), p.m_fTolerance, target.GetData(), src.pData);
    }
    if (preview)
        Masks().UtilizeOverlayMask();
    else
        Masks().UtilizeSelectedMask(SSePa_Brush());
}

// Reads one value from the selected mask and reports it with the data id given to SetActive(), so
// the receiver can tell which request it answers.
void CSePa_Painter::PickMask(const Helper::CPoint& pt)
{
    if (!IsPickMaskMode() || m_iBlock != eBLOCK_PICK_MASK || !Masks().IsMaskSelected())
        return;
    CSePa_MaskBuffer& m = Masks().AccessSelectedMaskBuffer();
    if (!m.GetData() || !inside(pt, m.GetWidth(), m.GetHeight()))
        return;
    // The mask is stored row by row: with a width of 1000 the point (5, 2) is element 2 * 1000 + 5
    // = 2005. The product is formed in 64 bits for large masks.
    const unsigned short v = m.GetData()[static_cast<std::int64_t>(pt.y()) * m.GetWidth() + pt.x()];
    Helper::TraceLine(QStringLiteral("CSePa_Painter::PickMask() -> Pos: %1 / %2 -> Data: %3").arg(pt.x()).arg(pt.y()).arg(v));
    emit SigPixelPicked(m_iDataId, v);
}

// Collects what the engine needs in m_Data. The mask and image pointers are borrowed from the
// containers, so m_Data has to be rebuilt after a buffer changes, and CalcResult() does so before
// each calculation.
void CSePa_Painter::PrepareData(bool internal)
{
    m_Data.Reset();
    CSePa_MaskContainer& masks = Masks();
    CSePa_ImageContainer& images = *m_pSelectivePainter->GetImageContainer();
    if (masks.IsCreated())
        m_Data.SetMaskResolution(masks.GetSize().width(), masks.GetSize().height());
    using D = CSePa_MaskDescription;
    // An empty buffer is passed as null, even if it still returns a pointer.
    auto data = [](auto& b) { return (b.GetData() && b.GetCount() > 0) ? b.GetData() : nullptr; };
    auto maskAt = [&](D::EType t, unsigned i) -> CSePa_MaskBuffer* {
        // Slots without an enabled subtype (Standard 5 and 7) have no buffer.
        const D d(t, D::sSubType(t, i));
        return d.IsValid() ? &masks.AccessMaskBuffer(d) : nullptr;
    };
    for (unsigned n = 0; n < 14; ++n)
        if (CSePa_MaskBuffer* b = maskAt(D::eTYPE_STANDARD, n)) {
            m_Data.m_apStandardMask[n] = data(*b);
            m_Data.m_aiStandardActive[n] = b->m_pParam->bActive ? 1 : 0;
            m_Data.m_afStandardIntensity[n] = b->m_pParam->Intensity();
        }
    // The composite image is set outside the mask check, so it is passed on even for a slot
    // without a mask. The other composite values are filled in only together with the mask.
    for (unsigned n = 0; n < 4; ++n) {
        m_Data.m_apCompositeImage[n] = data(images.AccessCompositeImageBuffer(n));
        if (CSePa_MaskBuffer* b = maskAt(D::eTYPE_COMPOSITE, n)) {
            m_Data.m_apCompositeMask[n] = data(*b);
            m_Data.m_aiCompositeActive[n] = b->m_pParam->bActive ? 1 : 0;
            m_Data.m_afCompositeIntensity[n] = b->m_pParam->Intensity();
            m_Data.m_aiCompositeLayerFX[n] = b->m_pParam->iLayerFX;
            const SSePa_MaskParam& p = masks.GetParam(D(D::eTYPE_COMPOSITE, n));
            m_Data.m_afCompositeZoom[n] = p.COM_Zoom();
            m_Data.m_afCompositeScrollH[n] = p.COM_ScrollH();
            m_Data.m_afCompositeScrollV[n] = p.COM_ScrollV();
            m_Data.m_aiCompositeTiling[n] = p.bCOM_Tiling ? 1 : 0;
            m_Data.m_afCompositeLuminance[n] = p.COM_Luminance();
            m_Data.m_aiCompositeAutoAspect[n] = p.bCOM_AutoAspect ? 1 : 0;
            m_Data.m_afCompositeAspect[n] = p.COM_Aspect();
            m_Data.m_aiCompositeOriginalWidth[n] = p.iCOM_OriginalWidth;
            m_Data.m_aiCompositeOriginalHeight[n] = p.iCOM_OriginalHeight;
        }
    }
    for (unsigned n = 0; n < 16; ++n)
        if (CSePa_MaskBuffer* b = maskAt(D::eTYPE_TEXTURE, n)) {
            m_Data.m_apTextureMask[n] = data(*b);
            m_Data.m_aiTextureActive[n] = b->m_pParam->bActive ? 1 : 0;
            m_Data.m_afTextureIntensity[n] = b->m_pParam->Intensity();
            m_Data.m_aiTextureLayerFX[n] = b->m_pParam->iLayerFX;
            const SSePa_MaskParam& p = masks.GetParam(D(D::eTYPE_TEXTURE, n));
            m_Data.m_aiTextureIdx[n] = p.iTXT_TextureIdx;
            m_Data.m_aiTextureQuality[n] = p.iTXT_TextureQuality;
            m_Data.m_afTextureScale[n] = p.TXT_Scale();
            m_Data.m_afTextureScaleH[n] = p.TXT_Scale_H();
            m_Data.m_afTextureScaleV[n] = p.TXT_Scale_V();
            m_Data.m_afTexturePerspectiveH[n] = p.TXT_Perspective_H();
            m_Data.m_afTexturePerspectiveV[n] = p.TXT_Perspective_V();
            m_Data.m_afTextureOffsetH[n] = p.TXT_Offset_H();
            m_Data.m_afTextureOffsetV[n] = p.TXT_Offset_V();
            m_Data.m_afTextureLuminance[n] = p.TXT_Luminance();
            m_Data.m_afTextureContrast[n] = p.TXT_Contrast();
            m_Data.m_afTextureGammaR[n] = p.TXT_GammaR();
            m_Data.m_afTextureGammaG[n] = p.TXT_GammaG();
            m_Data.m_afTextureGammaB[n] = p.TXT_GammaB();
            m_Data.m_afTextureColorSource[n] = p.TXT_ColorSource();
            m_Data.m_afTextureSpecularity[n] = p.TXT_Specularity();
            m_Data.m_afTextureImageStructure[n] = p.TXT_ImageStructure();
            m_Data.m_afTextureDistortH[n] = p.TXT_DistortH();
            m_Data.m_afTextureDistortV[n] = p.TXT_DistortV();
        }
    // Internal use adds the pictures, but only if the HDR and source images are valid and of one
    // size. Otherwise, and for external use, these fields stay as the reset left them.
    if (internal) {
        const Helper::SImageMetric hdr = m_pSelectivePainter->GetHDRImage();
        const Helper::SImageMetric src = m_pSelectivePainter->GetSourceImage();
        if (hdr.IsValid() && src.IsValid() && hdr.size == src.size) {
            m_Data.m_pHDRImage = hdr.pData;
            m_Data.m_pSourceImage = src.pData;
            m_Data.m_pDestImage = m_bufResult.GetData();
            m_Data.SetImageResolution(m_bufResult.GetWidth(), m_bufResult.GetHeight());
        }
        Helper::TraceLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
    } else {
        Helper::TraceLine(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
    }
}

// Runs the effects for the brush area, or for the whole picture if the brush is empty. The
// engine's code is logged and returned. The End calls do not look at it, so they report true even
// if the calculation fails.
int CSePa_Painter::CalcResult(const SSePa_Brush& brush)
{
    ++m_uiCalculations;
    if (IsDrawMode())
        Helper::TraceLine(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                              .arg(brush.IsValid() ? QStringLiteral("Yes") : QStringLiteral("No")));
    PrepareData(true);
    // Has to follow PrepareData(), which resets m_Data and would wipe the brush again.
    m_Data.SetBrush(brush.m_ptPicture.x(), brush.m_ptPicture.y(), brush.m_fSizeRel);
    int r = 0;
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        r = MP_UI_CalcSPEffects(&m_Data);
    }
    Helper::TraceLine(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: %1").arg(resultName(r)));
    return r;
}
