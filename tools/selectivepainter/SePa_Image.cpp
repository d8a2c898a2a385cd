#include "SePa_Image.h"

#include "SePa_MaskContainer.h"
#include "SePa_MaskControls.h"
#include "SePa_Painter.h"
#include "enginelock.h"
#include "selectivepainter.h"
#include "shortcuthelper.h"

#include "GUI_Helper.h"
#include "Helper_Math.h"
#include "hdrcursor.h"

#include "MP_convert.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr quint32 kFlagImage = 0x01;
constexpr quint32 kFlagBrush = 0x04;
constexpr quint32 kFlagPick = 0x08;
constexpr quint32 kFlagPartial = 0x20;

int roundHalf(double v)
{
    return Helper::MathRound(static_cast<float>(v));
}

} // namespace

CSePa_Image::CSePa_Image(CSelectivePainter* painter) : GUI::iCBaseLabel(painter), m_pSelectivePainter(painter)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Image::~CSePa_Image() = default;

template<typename F>
void CSePa_Image::Guarded(F f)
{
    try {
        f();
    } catch (const std::exception& e) {
        m_pSelectivePainter->ProcessException(e, false);
    }
}

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    m_imgDisplay = QImage();
    m_bufDisplay.Destroy();
}

void CSePa_Image::Reset()
{
    m_bMouseHeld = false;
    m_bBrushHidden = false;
    m_bShowSource = false;
    m_fZoomFactor = 1.0f;
    m_fProjectionScale = 1.0f;
    m_fFitScale = 1.0f;
    m_ptBrushPos = Helper::CPoint(-1, -1);
    m_ptPressPos = QPoint(0, 0);
    m_ptfDragRel = QPointF(0.0, 0.0);
    m_ptfZoomCenter = QPointF(0.5, 0.5);
    m_ptfFitRatio = QPointF(1.0, 1.0);
    m_ptMousePos = QPoint(-1, -1);
    m_ptImageOffset = QPoint(0, 0);
    m_ptLastPressPos = QPoint(-1, -1);
    m_rectPainting = QRect();
    m_rectfZoomArea = Helper::CRectF(0, 0, 0, 0);
    ClearPartialRepaint();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    const std::pair<const char*, void (CSePa_Image::*)()> keys[] = {
        {"zoomIn", &CSePa_Image::OnZoomIn}, {"zoomOut", &CSePa_Image::OnZoomOut}, {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto& [name, slot] : keys)
        if (QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(name), CShortcutHelper::eNONE))
            connect(s, &QShortcut::activated, this, slot);
}

// --- Geometry ---------------------------------------------------------------------

void CSePa_Image::CalcParam()
{
    m_rectPainting = QRect();
    m_ptfFitRatio = QPointF(1.0, 1.0);
    m_fProjectionScale = 1.0f;
    m_fFitScale = 1.0f;
    m_rectfZoomArea = Helper::CRectF(0, 0, 0, 0);
    const QRect C = iSafeContentsRect();
    const QSize I = m_imgDisplay.size();
    if (C.isEmpty() || I.isEmpty() || !(m_fZoomFactor > 0.0f))
        return;
    // A very long, thin picture fits to less than one pixel on its short
    // side: keep one.
    QSize F = Helper::MathAdjustAspect(C.size(), I);
    F = QSize(std::max(1, F.width()), std::max(1, F.height()));
    m_ptfFitRatio = QPointF(double(C.width()) / F.width(), double(C.height()) / F.height());
    const QSize Z(std::max(1, roundHalf(double(F.width()) * m_fZoomFactor)),
                  std::max(1, roundHalf(double(F.height()) * m_fZoomFactor)));
    auto axis = [](int c, int z, double& centre) {
        const int h = (c + 1) / 2;
        const int lo = c - h - z, hi = h;
        auto pos = [&](int v) { return Helper::MathPos(lo, hi, v); };
        if (z > c)
            centre = Helper::MathClamp(centre, double(pos(c - z)), double(pos(0)));
        else
            centre = 0.5;
        return roundHalf(lo + double(hi - lo) * (1.0 - centre));
    };
    double cx = std::isfinite(m_ptfZoomCenter.x()) ? m_ptfZoomCenter.x() : 0.5;
    double cy = std::isfinite(m_ptfZoomCenter.y()) ? m_ptfZoomCenter.y() : 0.5;
    const int ox = axis(C.width(), Z.width(), cx);
    const int oy = axis(C.height(), Z.height(), cy);
    m_ptfZoomCenter = QPointF(cx, cy);
    m_ptImageOffset = QPoint(ox, oy);
    m_rectPainting = QRect(C.topLeft() + m_ptImageOffset, Z);
    m_fProjectionScale = CalcProjectionScale(Z);
    m_fFitScale = CalcProjectionScale(F);
    // The visible part: the overlap of the contents and the painting
    // rectangle, relative to the painting rectangle. (Where the picture is
    // smaller than the contents, the margin around it is not part of it.)
    const QRect P = m_rectPainting;
    const QRect V = C.intersected(P);
    m_rectfZoomArea = Helper::CRectF(double(V.left() - P.left()) / P.width(), double(V.top() - P.top()) / P.height(),
                                     double(V.width()) / P.width(), double(V.height()) / P.height());
}

QRect CSePa_Image::iPaintingRect() const
{
    const QRect C = iSafeContentsRect();
    if (C.isEmpty() || m_rectPainting.isEmpty())
        return QRect();
    return C.intersected(m_rectPainting);
}

float CSePa_Image::CalcProjectionScale(const QSize& s) const
{
    const QSize I = m_imgDisplay.size();
    if (s.width() < 1 || s.height() < 1 || I.isEmpty())
        return 1.0f;
    return 0.5f * (float(s.width()) / I.width() + float(s.height()) / I.height());
}

float CSePa_Image::GetZoomFactorMax() const
{
    const QRect C = iSafeContentsRect();
    const QSize I = m_imgDisplay.size();
    if (C.isEmpty() || I.isEmpty())
        return 0.0f;
    return std::max({fZOOM_SIZE_MAX * I.width() / C.width(), fZOOM_SIZE_MAX * I.height() / C.height(), fZOOM_FACTOR_MIN});
}

float CSePa_Image::SizeToZoomFactor(float size) const
{
    const QRect C = iSafeContentsRect();
    const QSize I = m_imgDisplay.size();
    if (C.isEmpty() || I.isEmpty())
        return fZOOM_FACTOR_MIN;
    return std::max(fZOOM_FACTOR_MIN, std::max(float(I.width()) / C.width(), float(I.height()) / C.height()) * size);
}

bool CSePa_Image::Is1To1Zoom() const
{
    return Helper::MathIsEqualFlt(m_fZoomFactor, SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

float CSePa_Image::GetZoomStrengthRel() const
{
    const float max = GetZoomFactorMax();
    if (!(max > 1.0f))
        return 0.0f;
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, max), Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CSePa_Image::SetZoomStrengthRel(float v)
{
    const float max = GetZoomFactorMax();
    const float top = max > 1.0f ? Helper::MathLogB(fZOOM_DELTA, max) : 0.0f;
    SetZoomParam(m_ptfZoomCenter, std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, top, v)));
}

void CSePa_Image::SetZoomParam(const QPointF& centre, float factor)
{
    m_ptfZoomCenter = centre;
    const float max = std::max(GetZoomFactorMax(), fZOOM_FACTOR_MIN);
    m_fZoomFactor = std::isfinite(factor) ? Helper::MathClamp(factor, fZOOM_FACTOR_MIN, max) : fZOOM_FACTOR_MIN;
    CalcParam();
    emit SigSetZoomAera(m_rectfZoomArea);
    CSePa_Painter* p = m_pSelectivePainter->GetPainter();
    emit SigUpdate(p->IsDrawMode() ? kFlagBrush : p->IsPickMode() ? kFlagPick : 0u);
}

void CSePa_Image::SetZoom(const QPointF& centre, float size)
{
    SetZoomParam(centre, SizeToZoomFactor(size));
}

void CSePa_Image::OnZoomMin()
{
    SetZoomParam(m_ptfZoomCenter, fZOOM_FACTOR_MIN);
}

void CSePa_Image::OnSetZoomCenter(const QPointF& centre)
{
    if (isVisible())
        Guarded([&] { SetZoomParam(centre, m_fZoomFactor); });
}

void CSePa_Image::OnWheel(int delta)
{
    if (!isVisible() || m_pSelectivePainter->PickPerspectiveMode() != 0)
        return;
    Guarded([&] { SetZoomParam(m_ptfZoomCenter, m_fZoomFactor * (delta >= 0 ? 1.1f : 0.9090909f)); });
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    Guarded([&] { SetZoom(IsOnImage(m_ptfZoomCenter) ? m_ptfZoomCenter : QPointF(0.5, 0.5), fZOOM_SIZE_1TO1); });
}

void CSePa_Image::OnDoubleClick(const QPointF& p)
{
    if (!isVisible())
        return;
    Guarded([&] {
        if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
            SetZoomParam(m_ptfZoomCenter, 1.0f);
        else if (IsOnImage(p))
            SetZoom(p, fZOOM_SIZE_1TO1);
    });
}

// --- Mapping ----------------------------------------------------------------------

QPointF CSePa_Image::GetImagePosRel(const Helper::CPoint& p) const
{
    const QRect C = iContentsRect();
    if (p.x() < 0 || p.y() < 0 || m_rectPainting.isEmpty() || C.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF r = iMousePosToRel(p);
    const int qx = Helper::MathLerp(-m_rectPainting.left(), -m_rectPainting.left() + C.width() - 1, float(r.x()));
    const int qy = Helper::MathLerp(-m_rectPainting.top(), -m_rectPainting.top() + C.height() - 1, float(r.y()));
    return QPointF(double(qx) / m_rectPainting.width(), double(qy) / m_rectPainting.height());
}

Helper::CPoint CSePa_Image::GetImagePos(const Helper::CPoint& p) const
{
    const QSize I = m_imgDisplay.size();
    if (p.x() < 0 || p.y() < 0 || I.isEmpty())
        return Helper::CPoint(-1, -1);
    const QPointF r = GetImagePosRel(p);
    if (r.x() < 0.0 && r.y() < 0.0 && m_rectPainting.isEmpty())
        return Helper::CPoint(-1, -1);
    return Helper::CPoint(Helper::MathClamp(roundHalf(I.width() * r.x()), 0, I.width() - 1),
                          Helper::MathClamp(roundHalf(I.height() * r.y()), 0, I.height() - 1));
}

void CSePa_Image::SetMousePos(const QPoint& p)
{
    m_ptMousePos = iPaintingRect().contains(p) ? p : QPoint(-1, -1);
}

void CSePa_Image::SetBrushPosition(const Helper::CPoint& p)
{
    m_ptBrushPos = Helper::CPoint(-1, -1);
    m_ptLastPressPos = QPoint(-1, -1);
    const QRect R = iPaintingRect();
    if (R.isEmpty())
        return;
    if (m_pSelectivePainter->GetPainter()->Block() == CSePa_Painter::eBLOCK_DRAW)
        m_ptBrushPos = Helper::CPoint(Helper::MathClamp(p.x(), R.left(), R.right()),
                                      Helper::MathClamp(p.y(), R.top(), R.bottom()));
    else if (R.contains(p))
        m_ptBrushPos = p;
}

// --- Mouse ------------------------------------------------------------------------

void CSePa_Image::StartDrag(const QPoint& p, quint32 flags)
{
    m_ptPressPos = p;
    m_ptfDragRel = iMousePosToRel(p);
    m_bMouseHeld = true;
    m_ptLastPressPos = p;
    emit SigUpdate(flags);
}

void CSePa_Image::mousePressEvent(QMouseEvent* e)
{
    Guarded([&] {
        if (m_bMouseHeld)
            return;
        const QPoint p = e->position().toPoint();
        const bool in = iPaintingRect().contains(p);
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        if (in && GUI::IsActionButton(e->button())) {
            if (painter->IsDrawMode()) {
                painter->BeginDrawBlock();
                painter->CommitBrush();
            } else if ((painter->IsPickMode() || painter->IsPickMaskMode() || painter->IsFillMode())) {
                if (p != m_ptLastPressPos) {
                    if (painter->IsPickMode())
                        painter->BeginPickBlock();
                    else if (painter->IsPickMaskMode())
                        painter->BeginPickMaskBlock();
                    else
                        painter->BeginFillBlock();
                }
            } else if (m_pSelectivePainter->PickPerspectiveMode() == 0) {
                StartDrag(p, 0);
                return;
            } else {
                Helper::TraceLine(QStringLiteral("CSePa_Image::mousePressEvent() -> Begin pick perspective."));
            }
        } else if (in && GUI::IsContextButton(e->button())) {
            m_bShowSource = true;
            StartDrag(p, kFlagImage);
            return;
        }
        m_ptLastPressPos = p;
        emit SigUpdate(0);
    });
    iCBaseLabel::mousePressEvent(e);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* e)
{
    Guarded([&] {
        const QPoint p = e->position().toPoint();
        SetMousePos(p);
        SetBrushPosition(p);
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        if (!m_bMouseHeld) {
            if (painter->IsDrawMode())
                emit SigUpdate(kFlagBrush | kFlagPartial);
            else if (painter->IsPickMode())
                emit SigUpdate(kFlagPick);
            else if (painter->IsPickMaskMode() || painter->IsFillMode() || m_pSelectivePainter->PickPerspectiveMode() != 0)
                emit SigUpdate(0);
        } else if (m_fZoomFactor > 0.0f) {
            const QPoint d = p - m_ptPressPos;
            if (painter->IsDrawMode() && d.x() * d.x() + d.y() * d.y() > 8)
                m_bBrushHidden = true;
            const QPointF r = iMousePosToRel(p);
            const QPointF c(m_ptfZoomCenter.x() - (r.x() - m_ptfDragRel.x()) * m_ptfFitRatio.x() / m_fZoomFactor,
                            m_ptfZoomCenter.y() - (r.y() - m_ptfDragRel.y()) * m_ptfFitRatio.y() / m_fZoomFactor);
            m_ptfDragRel = r;
            SetZoomParam(c, m_fZoomFactor);
        }
    });
    iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* e)
{
    Guarded([&] {
        const QPoint p = e->position().toPoint();
        const bool in = iPaintingRect().contains(p);
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        quint32 flags = 0;
        if (m_bMouseHeld) {
            m_bMouseHeld = false;
            m_bBrushHidden = false;
            flags = kFlagBrush;
        } else if (painter->IsDrawMode() && painter->Block() == CSePa_Painter::eBLOCK_DRAW) {
            flags = painter->EndDrawBlock() ? kFlagImage : 0;
        } else if (painter->IsPickMode() && painter->Block() == CSePa_Painter::eBLOCK_PICK) {
            if (in)
                painter->Pick(GetImagePos(p), false);
            flags = painter->EndPickBlock() ? kFlagImage : 0;
        } else if (painter->IsPickMaskMode() && painter->Block() == CSePa_Painter::eBLOCK_PICK_MASK) {
            if (in)
                painter->PickMask(GetImagePos(p));
            flags = painter->EndPickMaskBlock() ? kFlagImage : 0;
        } else if (painter->IsFillMode() && painter->Block() == CSePa_Painter::eBLOCK_FILL) {
            if (in)
                painter->Fill(GetImagePos(p));
            flags = painter->EndFillBlock() ? kFlagImage : 0;
        } else if (!painter->IsActive() && m_pSelectivePainter->PickPerspectiveMode() != 0
                   && iPaintingRect().contains(m_ptMousePos)) {
            Helper::TraceLine(QStringLiteral("CSePa_Image::mouseReleaseEvent() -> End pick perspective."));
            const QPointF r = GetImagePosRel(m_ptMousePos);
            const int mode = m_pSelectivePainter->PickPerspectiveMode();
            emit SigSetPerspective(mode == 1 ? float(r.x()) : mode == 2 ? float(r.y()) : 0.0f);
            flags = kFlagImage;
        }
        if (m_bShowSource) {
            m_bShowSource = false;
            flags |= kFlagImage;
        }
        emit SigUpdate(flags);
    });
    iCBaseLabel::mouseReleaseEvent(e);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const bool tool = painter->IsDrawMode() || painter->IsPickMode() || painter->IsPickMaskMode();
    if (GUI::IsContextButton(e->button()) || (!tool && GUI::IsActionButton(e->button())))
        OnDoubleClick(GetImagePosRel(e->position().toPoint()));
    iCBaseLabel::mouseDoubleClickEvent(e);
}

void CSePa_Image::wheelEvent(QWheelEvent* e)
{
    Guarded([&] { SetBrushPosition(e->position().toPoint()); });
    OnWheel(e->angleDelta().y());
    iCBaseLabel::wheelEvent(e);
}

void CSePa_Image::enterEvent(QEnterEvent* e)
{
    OnShowOnMaskControls();
    emit SigImageEntered();
    iCBaseLabel::enterEvent(e);
}

void CSePa_Image::leaveEvent(QEvent* e)
{
    Guarded([&] {
        m_ptMousePos = QPoint(-1, -1);
        OnHideOnMaskControls();
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        if (painter->IsPickMode())
            m_pSelectivePainter->GetMaskContainer()->ClearOverlayMask();
        quint32 flags = 0;
        if (painter->Block() != CSePa_Painter::eBLOCK_DRAW) {
            m_ptBrushPos = Helper::CPoint(-1, -1);
            flags = kFlagBrush;
        }
        emit SigUpdate(flags);
    });
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    iCBaseLabel::leaveEvent(e);
}

void CSePa_Image::hideEvent(QHideEvent* e)
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    iCBaseLabel::hideEvent(e);
}

// --- Updates and painting -----------------------------------------------------------

void CSePa_Image::Update(quint32 flags)
{
    Guarded([&] {
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        if (painter->IsDrawMode() && (flags & kFlagBrush)) {
            painter->GenerateBrush(m_ptBrushPos, GetImagePos(m_ptBrushPos));
            painter->CommitBrush();
        }
        if (painter->IsPickMode() && (flags & kFlagPick))
            painter->Pick(GetImagePos(m_ptBrushPos), true);
        if (flags & kFlagImage)
            UpdateImage();
        UpdateCursor();
        UpdatePartialRepaint();
    });
    const QRegion region = GetPartialRepaintRegion();
    if ((flags & kFlagPartial) && !(flags & kFlagImage) && !region.isEmpty())
        repaint(region);
    else
        repaint();
}

void CSePa_Image::UpdateImage()
{
    const Helper::SImageMetric img =
        m_bShowSource ? m_pSelectivePainter->GetSourceImage() : m_pSelectivePainter->GetPainter()->GetDestImage();
    if (!img.IsValid())
        return;
    m_bufDisplay.tCreate(img.size);
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_UI_ConvertRGB48toARGB8888(img.size.width(), img.size.height(), img.pData, m_bufDisplay.GetData());
    }
    m_imgDisplay = QImage(reinterpret_cast<uchar*>(m_bufDisplay.GetData()), img.size.width(), img.size.height(),
                          4 * img.size.width(), QImage::Format_RGB32);
    CalcParam();
}

void CSePa_Image::UpdateCursor()
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const bool in = iPaintingRect().contains(mapFromGlobal(QCursor::pos()));
    const QCursor* want = nullptr;
    if (in && (painter->IsPickMode() || painter->IsPickMaskMode()))
        want = &HDRCursor::Pipette;
    else if (in && painter->IsFillMode())
        want = &HDRCursor::Fill;
    QCursor* active = QApplication::overrideCursor();
    if (want) {
        if (!active)
            QApplication::setOverrideCursor(*want);
        else if (active->shape() != want->shape() || active->pixmap().cacheKey() != want->pixmap().cacheKey())
            QApplication::changeOverrideCursor(*want);
    } else if (active) {
        QApplication::restoreOverrideCursor();
    }
}

void CSePa_Image::ClearPartialRepaint()
{
    m_arectPartialRepaint[0] = QRect();
    m_arectPartialRepaint[1] = QRect();
}

void CSePa_Image::UpdatePartialRepaint()
{
    const SSePa_Brush& b = m_pSelectivePainter->GetPainter()->GetBrush();
    if (!m_pSelectivePainter->GetPainter()->IsDrawMode() || !b.IsValid()) {
        ClearPartialRepaint();
        return;
    }
    m_arectPartialRepaint[0] = m_arectPartialRepaint[1];
    const int a = roundHalf((b.m_iSize + 40) * double(m_fProjectionScale));
    const int d = roundHalf(a * 0.5);
    m_arectPartialRepaint[1] = QRect(b.m_ptCanvas.x() - d, b.m_ptCanvas.y() - d, a, a);
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion r;
    for (const QRect& q : m_arectPartialRepaint)
        if (!q.isEmpty())
            r += q.adjusted(-2, -2, 2, 2);
    return r;
}

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (iContentsRect().isEmpty())
        return;
    QPainter painter(this);
    DrawImage(painter);
    CSePa_Painter* p = m_pSelectivePainter->GetPainter();
    if (p->IsDrawMode()) {
        if (!m_bBrushHidden)
            DrawBrush(painter);
    } else if (m_pSelectivePainter->PickPerspectiveMode() != 0 && iPaintingRect().contains(m_ptMousePos)) {
        if (IsPickPerspectiveHelperAvailable())
            DrawPickPerspectiveModeHelper(painter);
        DrawPickPerspectiveMode(painter);
    }
}

void CSePa_Image::DrawImage(QPainter& painter)
{
    const QRect C = iSafeContentsRect();
    if (m_rectPainting.isEmpty() || C.isEmpty())
        return;
    painter.setClipRect(C);
    if (!m_imgDisplay.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(m_rectPainting, m_imgDisplay);
        CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
        const QImage& mask = masks->GetSelectedMaskImage();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!mask.isNull() && mask.size() == m_imgDisplay.size()) {
            painter.setOpacity(m_pSelectivePainter->GetMaskOpacity());
            painter.drawImage(m_rectPainting, mask);
        }
        const QImage& overlay = masks->GetOverlayMaskImage();
        if (m_pSelectivePainter->GetPainter()->IsPickMode() && !overlay.isNull()
            && overlay.size() == m_imgDisplay.size()) {
            painter.setOpacity(1.0);
            painter.drawImage(m_rectPainting, overlay);
        }
    }
    painter.setClipping(false);
}

void CSePa_Image::DrawBrush(QPainter& painter)
{
    const SSePa_Brush& b = m_pSelectivePainter->GetPainter()->GetBrush();
    const QRect R = iPaintingRect();
    if (m_rectPainting.isEmpty() || R.isEmpty() || m_imgDisplay.isNull() || !b.IsValid())
        return;
    const double scale = m_fProjectionScale;
    const int s = roundHalf(1024.0 * scale), h = roundHalf(512.0 * scale);
    const int r = roundHalf(b.m_iSize * 0.5 * scale);
    const int bx = b.m_ptCanvas.x(), by = b.m_ptCanvas.y();
    painter.setClipRect(R);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(210, 210, 210, 255));
    painter.setBrush(QColor(0x2E, 0x2E, 0x2E));
    painter.setOpacity(0.25);
    painter.drawEllipse(QRect(QPoint(bx - r, by - r), QPoint(bx + r - 1, by + r - 1)));
    painter.setOpacity(1.0);
    painter.drawImage(QRect(bx - h, by - h, s, s), b.m_imgBrush);
    painter.setClipping(false);
}

void CSePa_Image::DrawPickPerspectiveMode(QPainter& painter)
{
    const int mode = m_pSelectivePainter->PickPerspectiveMode();
    const QRect& r = m_rectPainting;
    QPoint a, b;
    if (mode == 1) {
        a = QPoint(m_ptMousePos.x(), r.top());
        b = QPoint(m_ptMousePos.x(), r.bottom());
    } else if (mode == 2) {
        a = QPoint(r.left(), m_ptMousePos.y());
        b = QPoint(r.right(), m_ptMousePos.y());
    }
    if (a.isNull() || b.isNull())
        return;
    // Dark under white: the guide shows on light and on dark pictures.
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3, Qt::SolidLine));
    painter.drawLine(a, b);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLine(a, b);
}

void CSePa_Image::DrawPickPerspectiveModeHelper(QPainter& painter)
{
    const int mode = m_pSelectivePainter->PickPerspectiveMode();
    const CSePa_MaskControls* controls = m_pSelectivePainter->GetMaskControls();
    const bool wanted = controls && (mode == 1   ? controls->m_bPickPerspectiveHelperH
                                     : mode == 2 ? controls->m_bPickPerspectiveHelperV
                                                 : false);
    if (!wanted)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawHelperLines(painter, mode, true);
    DrawHelperLines(painter, mode, false);
    painter.restore();
}

void CSePa_Image::DrawHelperLines(QPainter& painter, int mode, bool towardsStart)
{
    // Each line from a to b as (across, away): across runs from one edge of
    // the picture to the other along the guide (-1 .. 1), away from the guide
    // to the picture's edge on this side (0 .. 1).
    struct SLine
    {
        float acrossA, awayA, acrossB, awayB;
    };
    static constexpr SLine kLines[6] = {
        {-1.0f, 0.15f, 1.0f, 0.15f}, {-1.0f, 0.5f, 1.0f, 0.5f}, {-0.6f, 0.0f, -1.0f, 0.35f},
        {-0.2f, 0.0f, -0.6f, 1.0f},  {0.2f, 0.0f, 0.6f, 1.0f},  {0.6f, 0.0f, 1.0f, 0.35f},
    };
    const QRect& r = m_rectPainting;
    const int guide = mode == 1 ? m_ptMousePos.x() : m_ptMousePos.y();
    const int edge = mode == 1 ? (towardsStart ? r.left() : r.right()) : (towardsStart ? r.top() : r.bottom());
    const float distance = static_cast<float>(std::max(0, towardsStart ? guide - edge : edge - guide));
    const float sign = towardsStart ? -1.0f : 1.0f;
    auto away = [&](float u) { return Helper::MathRound(static_cast<float>(guide) + sign * u * distance); };
    auto point = [&](float across, float u) {
        return mode == 1 ? QPoint(away(u), HelperLineYPos(across)) : QPoint(HelperLineXPos(across), away(u));
    };
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.setOpacity(fTEXTURES_PERSPECTIVE_HELPER_LINES_OPACITY * CalcHelperLineOpacityStrength(distance));
    for (const SLine& l : kLines)
        painter.drawLine(point(l.acrossA, l.awayA), point(l.acrossB, l.awayB));
}

int CSePa_Image::HelperLineXPos(float across) const
{
    const QRect& r = m_rectPainting;
    const int mid = (r.left() + r.right()) / 2;
    return Helper::MathRound(static_cast<float>(mid) + static_cast<float>(r.right() - r.left() + 1) * 0.5f * across);
}

int CSePa_Image::HelperLineYPos(float across) const
{
    const QRect& r = m_rectPainting;
    const int mid = (r.top() + r.bottom()) / 2;
    return Helper::MathRound(static_cast<float>(mid) + static_cast<float>(r.bottom() - r.top() + 1) * 0.5f * across);
}

float CSePa_Image::CalcHelperLineOpacityStrength(float distance)
{
    // Full strength from the fade-out size on, none within half of it: the
    // lines give way as the guide nears the picture's edge.
    const float fade = fTEXTURES_PERSPECTIVE_HELPER_LINES_FADE_OUT_SIZE;
    if (distance >= fade)
        return 1.0f;
    return std::max(0.0f, distance - fade * 0.5f) / (fade * 0.5f);
}

void CSePa_Image::SetOnMaskControlsVisible(bool visible)
{
    Helper::TraceLine(QStringLiteral("CSePa_Image::SetOnMaskControlsVisible(): %1").arg(visible ? 1 : 0));
}

void CSePa_Image::OnShowOnMaskControls()
{
    SetOnMaskControlsVisible(true);
}

void CSePa_Image::OnHideOnMaskControls()
{
    SetOnMaskControlsVisible(false);
}

bool CSePa_Image::IsPickPerspectiveHelperAvailable() const
{
    return m_rectPainting.width() > 300 && m_rectPainting.height() > 300;
}
