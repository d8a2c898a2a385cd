/*
 * Renders icons from engine textures or pictures and runs the small buttons drawn over them.
 * SetImage and SetTexture store their parameters, mark the shown type as stale and call SetIcon,
 * which picks one renderer; a finished picture goes through UseIconImage, which copies it out of
 * the shared buffers. The drawn buttons are not widgets: the texture thumbnail forwards its mouse,
 * leave and paint events to them, and they answer with SigPressed. Their enabled flags are
 * refreshed at each paint of the thumbnail, before the buttons draw themselves.
 */
#include "SePa_Thumbnail.h"

#include "SePa_ControlBase.h"

#include "GUI_AppServices.h"
#include "Helper_Exceptions.h"
#include "Helper_Image.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"
#include "enginelock.h"

#include "MP_calc_toolviews.h"
#include "MP_convert.h"
#include "MP_settings.h"
#include "MP_zoom.h"

#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <exception>

// Scratch space for one render at a time: the next render of any thumbnail overwrites the
// contents, so nothing may keep a pointer into it.
Helper::CRGB48Buffer CSePa_Thumbnail::sRGB48BUFFER;
Helper::CARGB32Buffer CSePa_Thumbnail::sARGB32BUFFER;

namespace {

// Grows a shared buffer only when it holds fewer elements than the size
// needs; otherwise it keeps its block and takes the size.
template<typename B>
void growTo(B& buffer, const QSize& size)
{
    // Counted in samples, not pixels, to match GetCount, and widened to 64 bits before multiplying
    // so that a large size cannot overflow int.
    const std::uint64_t needed = std::uint64_t(size.width()) * std::uint64_t(size.height()) * B::kSamplesPerPixel;
    if (buffer.GetData() && buffer.GetCount() >= needed)
        buffer.SetSize(Helper::CSize(size.width(), size.height()));
    else
        buffer.tCreate(Helper::CSize(size.width(), size.height()));
}

} // namespace

// --- Thumbnail --------------------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(bool bCheckerboard, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_bCheckerboard(bCheckerboard)
{
    m_IconParam.Reset();
    SetFixedSize(Helper::CSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    // The buffers are static, so the end of one thumbnail releases them for all. Icons already
    // made are copies and survive; growTo tests for a missing block before it reuses one.
    sRGB48BUFFER.Destroy();
    sARGB32BUFFER.Destroy();
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize& size)
{
    if (size.width() < 1 || size.height() < 1)
        return;
    // The 20 pixel minimum leaves an icon of at least 10 x 10 after the margin is taken off, the
    // smallest size the renderers accept.
    const QSize s(std::max(size.width(), 20), std::max(size.height(), 20));
    if (s == this->size() && minimumSize() == s && maximumSize() == s)
        return;
    setFixedSize(s);
    setIconSize(s - QSize(10, 10));
    // The icon type stays the same but its size does not, so the shown type is reset; otherwise
    // SetIcon would return early and keep the old picture.
    m_eIconTypeShown = eICON_NONE;
    SetIcon();
}

void CSePa_Thumbnail::SetImage(const SIconParam& param)
{
    // An invalid picture is not an error: it clears the thumbnail to its checkerboard or empty
    // state.
    if (!param.ImageMetric.IsValid()) {
        Clear();
        return;
    }
    m_IconParam = param;
    // Forces a render even if an image is already shown, since the new parameters may name another
    // picture.
    m_eIconTypeShown = eICON_NONE;
    m_eIconType = eICON_IMAGE;
    SetIcon();
}

void CSePa_Thumbnail::SetTexture(const SIconParam& param)
{
    if (param.iIndex < 0) {
        Clear();
        return;
    }
    m_IconParam = param;
    m_eIconTypeShown = eICON_NONE;
    m_eIconType = eICON_TEXTURE;
    SetIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_IconParam.Reset();
    // The shown type is not reset here, so clearing a thumbnail that is already clear costs no
    // render.
    m_eIconType = m_bCheckerboard ? eICON_CHECKERBOARD : eICON_EMPTY;
    SetIcon();
}

QRect CSePa_Thumbnail::GetIconRect() const
{
    // The offset matches the 10 pixels SetFixedSize takes off: a 60 x 60 thumbnail has a 50 x 50
    // icon with 5 pixels on each side.
    return QRect(QPoint(5, 5), iconSize());
}

void CSePa_Thumbnail::SetIcon()
{
    if (m_eIconType == m_eIconTypeShown)
        return;
    // A render that fails (no memory for the buffers) keeps the old icon;
    // nothing leaves the slot or handler that asked for the icon.
    try {
        switch (m_eIconType) {
        case eICON_EMPTY:
            if (!icon().isNull())
                setIcon(QIcon());
            break;
        case eICON_CHECKERBOARD:
            SetCheckerboard();
            break;
        case eICON_IMAGE:
            SetImage();
            break;
        case eICON_TEXTURE:
            SetTexture();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        Helper::TraceLine(QStringLiteral("CSePa_Thumbnail::SetIcon() -> %1").arg(QLatin1String(e.what())));
    }
    // Set even when the renderer gave up or threw, so a failed render is not repeated until
    // SetImage, SetTexture or a new size resets the shown type.
    m_eIconTypeShown = m_eIconType;
}

void CSePa_Thumbnail::UseIconImage(const QImage& image)
{
    // The deep copy is needed because the image may only wrap a shared buffer that the next render
    // overwrites or frees.
    m_LastIconImage = image.copy();
    setIcon(QIcon(QPixmap::fromImage(m_LastIconImage)));
    ++m_iRenders;
}

void CSePa_Thumbnail::SetCheckerboard()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10)
        return;
    QImage image(s, QImage::Format_ARGB32);
    if (Helper::DrawCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        UseIconImage(image);
}

void CSePa_Thumbnail::SetImage()
{
    const QSize s = iconSize();
    // The pixels are read at each render, including one started later by SetFixedSize, so pData
    // must stay readable as long as these parameters are kept.
    const Helper::SImageMetric& m = m_IconParam.ImageMetric;
    if (s.width() < 10 || s.height() < 10 || !m.IsValid())
        return;
    const QSize fitted = Helper::MathAdjustAspect(s, QSize(m.size.width(), m.size.height()));
    if (fitted.width() < 1 || fitted.height() < 1) {
        // A picture too long and thin to show a pixel row at this size:
        // the checkerboard says that nothing can be shown.
        Helper::TraceLine(QStringLiteral("CSePa_Thumbnail::SetImage() -> Aspect too extreme, checkerboard shown."));
        SetCheckerboard();
        return;
    }
    growTo(sRGB48BUFFER, fitted);
    growTo(sARGB32BUFFER, fitted);
    {
        // Zoom and conversion are both engine calls and run under one hold of the lock. The
        // picture is first scaled in 16 bits per channel, then turned into the 32-bit pixels that
        // QImage takes.
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        MP_MT_zoomPreviewPicture(m.pData, sRGB48BUFFER.GetData(), float(fitted.width()), float(fitted.height()),
                                 float(fitted.width()), float(m.size.width()), float(m.size.height()), 0.0f, 0.0f,
                                 float(m.size.width()), float(m.size.height()));
        MP_UI_ConvertRGB48toARGB8888(fitted.width(), fitted.height(), sRGB48BUFFER.GetData(), sARGB32BUFFER.GetData());
    }
    // Wraps the buffer without copying; the row length is 4 bytes per pixel, with no padding.
    const QImage image(reinterpret_cast<const uchar*>(sARGB32BUFFER.GetData()), fitted.width(), fitted.height(),
                       4 * fitted.width(), QImage::Format_ARGB32);
    UseIconImage(image);
}

void CSePa_Thumbnail::SetTexture()
{
    const QSize s = iconSize();
    if (s.width() < 10 || s.height() < 10 || m_IconParam.iIndex < 0)
        return;
    growTo(sARGB32BUFFER, s);
    {
        QMutexLocker<QRecursiveMutex> lock(&EngineLock());
        // Any result but 1 leaves the previous icon in place, and the locker releases the engine
        // on this return too.
        if (MP_UI_previewTextureView(s.width(), s.height(), sARGB32BUFFER.GetData(), m_IconParam.iIndex) != 1)
            return;
    }
    // The non-const pointer makes this image writable in place, so the selection frame below is
    // painted straight into the shared buffer.
    QImage image(reinterpret_cast<uchar*>(sARGB32BUFFER.GetData()), s.width(), s.height(), 4 * s.width(),
                 QImage::Format_ARGB32);
    if (m_IconParam.bSelected) {
        bool ok = false;
        const QColor selection = GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), &ok);
        if (ok) {
            QPainter painter(&image);
            painter.setPen(QPen(selection, 1));
            // A one pixel pen draws a rectangle one pixel wider and higher than its QRect. With a
            // width of 40 the QRect runs from 0 to 38 and the outline lands on columns 0 and 39,
            // the icon's edges; the next two frames each move in by one pixel.
            painter.drawRect(QRect(QPoint(0, 0), QPoint(s.width() - 2, s.height() - 2)));
            painter.drawRect(QRect(QPoint(1, 1), QPoint(s.width() - 3, s.height() - 3)));
            painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 1));
            painter.drawRect(QRect(QPoint(2, 2), QPoint(s.width() - 4, s.height() - 4)));
        }
    }
    UseIconImage(image);
}

// --- Drawn button -----------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(CSePa_TextureThumbnail* thumbnail, bool bDelayedShow)
    : QObject(nullptr), m_pThumbnail(thumbnail), m_bDelayedShow(bDelayedShow), m_Rect(QPoint(0, 0), QPoint(-1, -1)),
      m_IconRect(QPoint(0, 0), QPoint(-1, -1))
{
    m_pShowTimer = new QTimer(this);
    m_pShowTimer->setSingleShot(true);
    // A button with delayed show appears half a second after it is asked for, unless it is hidden
    // before.
    m_pShowTimer->setInterval(500);
    connect(m_pShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

bool CSePa_ThumbnailButton::IsTimerActive() const
{
    return m_pShowTimer->isActive();
}

void CSePa_ThumbnailButton::SetSize(int n)
{
    // The icon is kept near 20 pixels: n = 24 gives a margin of 2 and an icon rectangle from 2 to
    // 21; at 20 or less the margin is 0 and the icon fills the button.
    m_iIconMargin = std::max(0, (n - 20) / 2);
    m_Rect = QRect(QPoint(0, 0), QPoint(n - 1, n - 1));
    m_IconRect = QRect(QPoint(m_iIconMargin, m_iIconMargin), QPoint(n - 1 - m_iIconMargin, n - 1 - m_iIconMargin));
}

void CSePa_ThumbnailButton::SetPosition(const QPoint& p)
{
    // Moves relative to the current place, so SetSize, which puts both rectangles back at the
    // origin, has to come first or the offsets add up.
    m_Rect.translate(p);
    m_IconRect.translate(p);
}

void CSePa_ThumbnailButton::SetVisible(bool visible)
{
    if (visible) {
        if (m_bVisible)
            return;
        if (m_bDelayedShow) {
            // A running timer is left alone. Otherwise each mouse move would restart the delay and
            // the button would not appear while the mouse moves.
            if (!m_pShowTimer->isActive())
                m_pShowTimer->start();
            return;
        }
        m_bVisible = true;
        Repaint();
        return;
    }
    // Hiding takes effect at once and also cancels a show that is still waiting.
    if (m_pShowTimer->isActive())
        m_pShowTimer->stop();
    if (m_bVisible) {
        m_bVisible = false;
        Repaint();
    }
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    // The button may appear under a resting mouse. Without this check it would stay in the normal
    // state, and a press would be ignored, until the next move.
    HandleMousePosition(m_pThumbnail->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::Repaint()
{
    m_pThumbnail->update(m_Rect);
}

bool CSePa_ThumbnailButton::IsHitting(const QPoint& p) const
{
    // The comparisons are strict, so the one pixel outline does not count as a hit, and the empty
    // rectangle from the constructor is never hit.
    return p.x() > m_Rect.left() && p.x() < m_Rect.right() && p.y() > m_Rect.top() && p.y() < m_Rect.bottom();
}

void CSePa_ThumbnailButton::ShowToolTip(bool show)
{
    if (show == m_bToolTipShown)
        return;
    if (show)
        QToolTip::showText(QCursor::pos(), m_strToolTip, m_pThumbnail);
    else
        QToolTip::showText(QPoint(0, 0), QString(), nullptr);
    m_bToolTipShown = show;
}

void CSePa_ThumbnailButton::HandleMousePosition(const QPoint& p)
{
    // The pressed state is left alone here, so dragging off a pressed button keeps it pressed
    // until the release decides.
    if (m_eState == eSTATE_NORMAL && IsHitting(p)) {
        m_eState = eSTATE_HOVER;
        ShowToolTip(true);
    } else if (m_eState == eSTATE_HOVER && !IsHitting(p)) {
        m_eState = eSTATE_NORMAL;
        ShowToolTip(false);
    }
}

void CSePa_ThumbnailButton::paintEvent(QPaintEvent*)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const QColor light(Qt::darkGray);
    const QColor dark = light.darker(200);
    // A painter on the thumbnail is only allowed during its paint event, so this runs from
    // CSePa_TextureThumbnail::paintEvent alone.
    QPainter painter(m_pThumbnail);
    const int fill = m_eState == eSTATE_NORMAL ? MP_UI_GetButtonBackgroundColor() : MP_UI_GetButtonHoverColor();
    painter.fillRect(m_Rect, QColor(QRgb(fill)));
    const bool sunken = m_eState == eSTATE_PRESSED;
    const QRect& r = m_Rect;
    // Light top and left edges with dark bottom and right ones look raised; swapping the two
    // colours makes the pressed button look sunken.
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (!m_Icon.isNull()) {
        const QIcon::Mode mode = m_eState == eSTATE_NORMAL  ? QIcon::Normal
                               : m_eState == eSTATE_HOVER   ? QIcon::Active
                                                            : QIcon::Selected;
        painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode, QIcon::Off));
    }
}

void CSePa_ThumbnailButton::mousePressEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const EState before = m_eState;
    // Only a hovered button can be pressed, so a move or the show timer must have found the mouse
    // on it first. Accepting the event tells the thumbnail that the press is taken.
    if (m_eState == eSTATE_HOVER && IsHitting(e->position().toPoint())) {
        m_eState = eSTATE_PRESSED;
        e->accept();
    }
    if (m_eState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const EState before = m_eState;
    HandleMousePosition(e->position().toPoint());
    if (m_eState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible || m_eState != eSTATE_PRESSED)
        return;
    const EState before = m_eState;
    // Back to normal first, because HandleMousePosition can reach the hover state only from there.
    m_eState = eSTATE_NORMAL;
    HandleMousePosition(e->position().toPoint());
    // The press counts only if the mouse is still on the button, so the user can cancel by
    // dragging away before the release.
    if (IsHitting(e->position().toPoint()))
        emit SigPressed();
    if (m_eState != before)
        Repaint();
}

void CSePa_ThumbnailButton::leaveEvent(QEvent*)
{
    if (!m_bEnabled)
        return;
    ShowToolTip(false);
    const EState before = m_eState;
    m_eState = eSTATE_NORMAL;
    if (before != eSTATE_NORMAL)
        Repaint();
}

// --- Texture thumbnail ------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool bCheckerboard, QWidget* parent)
    : CSePa_Thumbnail(bCheckerboard, parent)
{
    // Without tracking, Qt sends moves only while a mouse button is held, and the drawn buttons
    // would not notice hovering.
    setMouseTracking(true);
    struct SButton
    {
        const char* icon;
        const char* tooltip;
        bool delayed;
        void (CSePa_TextureThumbnail::*slot)();
    };
    // The order is fixed: other methods address the buttons by index, 0 open, 1 close, 2 load, 3
    // save, 4 delete.
    static const SButton buttons[] = {
        {"SP_texture_additional", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional"), true, &CSePa_TextureThumbnail::OnOpenPresssed},
        {"SP_texture_hide", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional"), true, &CSePa_TextureThumbnail::OnClosePresssed},
        {"SP_texture_Load", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"), false, &CSePa_TextureThumbnail::OnLoadPresssed},
        {"SP_texture_Save", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"), false, &CSePa_TextureThumbnail::OnSavePressed},
        {"SP_texture_Delete", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"), false, &CSePa_TextureThumbnail::OnDeletePresssed},
    };
    for (const SButton& b : buttons) {
        auto* button = new CSePa_ThumbnailButton(this, b.delayed);
        button->setParent(this);
        button->SetIcon(QIcon::fromTheme(QLatin1String(b.icon), QIcon()));
        button->SetToolTip(SePa_ToolTip(tr(b.tooltip)));
        m_Buttons.append(button);
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, b.slot);
    }
}

void CSePa_TextureThumbnail::SetButtonsVisible(bool visible)
{
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->SetVisible(visible);
}

void CSePa_TextureThumbnail::UpdateControls()
{
    for (int i = 0; i < 4; ++i)
        m_Buttons[i]->SetEnable(true);
    // Delete is offered only for a user texture; while disabled, the button is neither drawn nor
    // does it take presses.
    m_Buttons[4]->SetEnable(m_IconParam.bUserTexture);
}

void CSePa_TextureThumbnail::SetControls()
{
    const QRect icon = GetIconRect();
    // A third of the icon's shorter side, held between 10 and 24 and rounded down to even: a 50 x
    // 50 icon gives 16.
    int s = std::min(icon.width(), icon.height()) / 3;
    s = std::clamp(s, 10, 24);
    s -= s % 2;
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->SetSize(s);
    const int x1 = icon.left(), y1 = icon.top(), x2 = icon.right(), y2 = icon.bottom();
    // Open and close share this corner, as they replace each other. With a 50 x 50 icon, right is
    // 54 and s is 16, so the button covers columns 34 to 49 and leaves 5 pixels, as on the left.
    m_Buttons[0]->SetPosition(QPoint(x2 - s - 4, y1 + 5));
    m_Buttons[1]->SetPosition(QPoint(x2 - s - 4, y1 + 5));
    m_Buttons[2]->SetPosition(QPoint(x1 + 5, y1 + 5));
    m_Buttons[3]->SetPosition(QPoint(x1 + 5, y2 - s - 4));
    m_Buttons[4]->SetPosition(QPoint(x2 - s - 4, y2 - s - 4));
}

bool CSePa_TextureThumbnail::AreExtraButtonsClosed() const
{
    // A close button still waiting for its timer counts as open. Otherwise the first mouse move
    // after opening would cancel the timer and bring the open button back.
    return !m_Buttons[1]->IsVisible() && !m_Buttons[1]->IsTimerActive();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    Helper::TraceLine(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
    m_Buttons[0]->SetVisible(false);
    // Load, save and delete appear at once; the close button follows after its delay.
    for (int i = 1; i < 5; ++i)
        m_Buttons[i]->SetVisible(true);
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    Helper::TraceLine(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
    m_Buttons[0]->SetVisible(true);
    for (int i = 1; i < 5; ++i)
        m_Buttons[i]->SetVisible(false);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    Helper::TraceLine(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    Helper::TraceLine(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    Helper::TraceLine(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    emit SigDelete();
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* e)
{
    // Mouse events arrive accepted, so the flag is cleared first; afterwards it is set only if a
    // drawn button took the press. Such a press does not reach the base class and starts no click
    // on the thumbnail itself.
    e->ignore();
    for (CSePa_ThumbnailButton* b : m_Buttons) {
        b->mousePressEvent(e);
        if (e->isAccepted())
            return;
    }
    CSePa_Thumbnail::mousePressEvent(e);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* e)
{
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->mouseReleaseEvent(e);
    CSePa_Thumbnail::mouseReleaseEvent(e);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* e)
{
    if (AreExtraButtonsClosed()) {
        m_Buttons[0]->SetVisible(true);
        m_Buttons[1]->SetVisible(false);
    }
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->mouseMoveEvent(e);
    CSePa_Thumbnail::mouseMoveEvent(e);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* e)
{
    // Opened extra buttons stay when the mouse leaves. Otherwise hiding also stops a pending
    // timer, so the open button does not pop up after the mouse has gone.
    if (AreExtraButtonsClosed())
        for (CSePa_ThumbnailButton* b : m_Buttons) {
            b->SetVisible(false);
            b->leaveEvent(e);
        }
    CSePa_Thumbnail::leaveEvent(e);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* e)
{
    // The icon is painted first, so that the buttons end up on top of it.
    GUI::COpacityPushButton::paintEvent(e);
    UpdateControls();
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->paintEvent(e);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* e)
{
    SetControls();
    CSePa_Thumbnail::resizeEvent(e);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* e)
{
    // The places depend on the icon size, so they are worked out again when the thumbnail is
    // shown.
    SetControls();
    CSePa_Thumbnail::showEvent(e);
}
