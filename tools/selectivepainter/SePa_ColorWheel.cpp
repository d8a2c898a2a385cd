/*
 * Paints a hue wheel into two pictures, one per display mode, and turns pointer positions on it
 * into colours. The label renders pixel by pixel into raw buffers that QImages wrap, and a pixel's
 * alpha later decides whether the pointer is over the wheel. Showing, resizing or switching the
 * mode runs CreateImages, which also searches the picture for the current colour to place the
 * cross. The outer widget holds that colour and its id, derives the label's size from its own, and
 * passes a pick on as a colour signal followed by a close signal.
 */
#include "SePa_ColorWheel.h"

#include "SePa_ControlBase.h"

#include "GUI_Helper.h"
#include "Helper_Exceptions.h"
#include "Helper_Image.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"
#include "hdrcursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

namespace {

// Builds the pictures from an event handler: a side the buffer refuses
// leaves both pictures as they were instead of ending the program.
template<typename F>
void guarded(const char* where, F f)
{
    try {
        // A throw also skips whatever f had left to do, so a failed CreateImages keeps the
        // previous cross position.
        f();
    } catch (const std::exception& e) {
        Helper::TraceLine(QStringLiteral("%1 -> %2").arg(QLatin1String(where), QLatin1String(e.what())));
    }
}

} // namespace

// --- Label ------------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel) : GUI::iCBaseLabel(wheel), m_pColorWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt delivers moves only while a button is held, and m_bHitting and the
    // pipette would not follow a hovering pointer.
    setAttribute(Qt::WA_MouseTracking);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    // The image goes before its buffer because it merely wraps the buffer's memory; the other
    // order would leave a QImage pointing at freed pixels.
    for (int i = 0; i < 2; ++i) {
        m_Images[i] = QImage();
        m_Buffers[i].Destroy();
    }
}

// Prepares both modes in one pass, so switching modes at an unchanged size needs no redraw and
// just places the cross anew.
void CSePa_ColorWheelLabel::CreateImages()
{
    Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
    const QColor red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    for (int i = 0; i < 2; ++i) {
        const int side = std::min(width(), height());
        Helper::CARGB32Buffer& buffer = m_Buffers[i];
        // Clamping at 0 keeps a negative side from turning into a huge unsigned count.
        const std::uint64_t needed = static_cast<std::uint64_t>(std::max(side, 0)) * std::max(side, 0);
        // Has to be worked out before tCreate, which may change the very data and count it looks
        // at.
        const bool grow = !buffer.GetData() || buffer.GetCount() < needed;
        buffer.tCreate(Helper::CSize(side, side)); // throws for a side below 1
        if (!grow)
            continue;
        // Zero is fully transparent in ARGB32. Pixels outside the disc are not painted afterwards,
        // so their alpha of 0 is what marks them as a miss.
        std::memset(buffer.GetData(), 0, static_cast<std::size_t>(buffer.GetCount()) * sizeof(unsigned int));
        // This QImage constructor neither copies nor owns the pixels, so painting on the image
        // writes straight into the buffer, which has to outlive it.
        m_Images[i] = QImage(reinterpret_cast<uchar*>(buffer.GetData()), side, side, 4 * side, QImage::Format_ARGB32);
        // Leaves a margin of 16 pixels around the disc: a side of 300 gives a radius of 134.
        m_iRadius = side / 2 - 16;
        m_Center = QPoint(width() / 2, height() / 2);
        if (m_iRadius < 0)
            continue;
        QPainter painter(&m_Images[i]);
        // Source mode replaces the stored pixel, alpha included, instead of blending with what is
        // there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QPointF centre(m_Center);
        const float radius = static_cast<float>(m_iRadius);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QPointF p(x, y);
                // The share of white falls from 1 at the centre to 0 at the rim and is negative
                // beyond it, which is how the corners are skipped.
                float w = 1.0f - Helper::MathDist(centre, p) / radius;
                if (w < 0.0f)
                    continue;
                // Cuts the share of white into the steps 0, 0.2, 0.4, 0.6, 0.8 and 1. A share of
                // 0.5 becomes trunc(2.75) / 5 = 0.4, and the factor 5.5 rather than 5 gives the
                // pure white step an area of its own instead of a single point.
                if (i == eMODE_GRATING)
                    w = std::trunc(5.5f * w) / 5.0f;
                float a = Helper::MathNormalizeAngleDeg(Helper::MathAngle(centre, p) - 90.0f);
                // Steps of 12 degrees split the circle into 360 / 12 = 30 sectors of one hue each.
                if (i == eMODE_GRATING)
                    a = static_cast<float>(Helper::MathQuantise<int>(static_cast<int>(std::trunc(a)), 12));
                // Each third of the circle runs from one primary to the next. An angle of 150
                // gives s = 1.25, so the pixel lies a quarter of the way from blue to green.
                const float s = a / 120.0f;
                if (s < 1.0f)
                    SetPixel(painter, QPoint(x, y), red, blue, white, s, w);
                else if (s < 2.0f)
                    SetPixel(painter, QPoint(x, y), blue, green, white, s - 1.0f, w);
                else
                    SetPixel(painter, QPoint(x, y), green, red, white, s - 2.0f, w);
            }
    }
    // Runs even when no picture was redrawn, because the mode or the wheel's current colour may
    // have changed since the last call.
    SetCurrentColorPos();
}

// Mixes two primaries by t, then blends in white by fWhite. Halfway between red and blue a plain
// mix has both channels at only about half, so it is normalised first; white is then added to the
// full-strength hue and not to the dimmed one.
void CSePa_ColorWheelLabel::SetPixel(QPainter& painter, const QPoint& p, const QColor& colA, const QColor& colB,
                                     const QColor& colC, float t, float fWhite)
{
    const QColor c1 = Helper::MathLerp<QColor>(colA, colB, t);
    const QColor c2 = Helper::MathNormalizeColorMax(c1);
    const QColor c3 = Helper::MathLerp<QColor>(c2, colC, fWhite);
    painter.setPen(c3);
    painter.drawPoint(p);
}

// Fully transparent is the answer for anything off the picture, which IsHittingImage relies on.
// The mode is checked first because it serves as the array index.
QColor CSePa_ColorWheelLabel::GetColor(const QPoint& p) const
{
    if (m_eMode != eMODE_CONTINUOUS && m_eMode != eMODE_GRATING)
        return QColor(0, 0, 0, 0);
    const QImage& image = m_Images[m_eMode];
    if (image.isNull() || !image.valid(p))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image.pixel(p));
}

bool CSePa_ColorWheelLabel::IsHittingImage(const QPoint& p) const
{
    return GetColor(p).alpha() > 0;
}

// Finds the place on the visible picture whose colour is nearest to the wheel's current one. The
// point (0, 0) stands for "no position" and makes paintEvent leave out the cross; it remains for
// black and when there is no opaque pixel.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_CurrentColorPos = QPoint(0, 0);
    QColor c = m_pColorWheel->m_colCurrent;
    if ((c.red() <= 0 && c.green() <= 0 && c.blue() <= 0) || (m_eMode != eMODE_CONTINUOUS && m_eMode != eMODE_GRATING))
        return;
    // The grating's hues went through the same normalisation in SetPixel, so the colour is
    // compared on equal terms.
    if (m_eMode == eMODE_GRATING)
        c = Helper::MathNormalizeColorMax(c);
    const QImage& image = m_Images[m_eMode];
    int best = std::numeric_limits<int>::max();
    std::int64_t sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Transparent pixels are no part of the wheel and must not compete as if they were
            // black.
            const QRgb v = image.pixel(x, y);
            if (qAlpha(v) <= 0)
                continue;
            const int d = Helper::MathDist(QColor::fromRgba(v), c);
            // A closer colour restarts the sums, while an equal one joins them. In the grating a
            // whole cell shares one colour, so the average puts the cross near the cell's middle:
            // ties at x = 10, 11 and 12 give 11.
            if (d < best) {
                best = d;
                sumX = x;
                sumY = y;
                count = 1;
            } else if (d == best) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    if (count == 0)
        return;
    m_CurrentColorPos = QPoint(static_cast<int>(std::lround(static_cast<double>(sumX) / static_cast<double>(count))),
                               static_cast<int>(std::lround(static_cast<double>(sumY) / static_cast<double>(count))));
    Helper::TraceLine(
        QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1").arg(best));
}

// Any value other than the grating counts as continuous, so m_eMode stays a valid index into the
// pictures.
void CSePa_ColorWheelLabel::EnableMode(EMode mode)
{
    const EMode m = mode == eMODE_GRATING ? eMODE_GRATING : eMODE_CONTINUOUS;
    if (m == m_eMode)
        return;
    m_eMode = m;
    guarded("CSePa_ColorWheelLabel::EnableMode()", [this] { CreateImages(); });
    update();
}

// Keeps a single entry of ours on Qt's stack of override cursors: the first call pushes, later
// ones replace the top. Pushing on each mouse move would need as many restores to get the normal
// cursor back.
void CSePa_ColorWheelLabel::SetCursor(const QCursor& cursor)
{
    const QCursor* current = QApplication::overrideCursor();
    if (!current) {
        QApplication::setOverrideCursor(cursor);
        Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
    } else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey()) {
        QApplication::changeOverrideCursor(cursor);
        Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
    }
}

// Acts on m_bHitting, so callers set that flag first.
void CSePa_ColorWheelLabel::UpdateCursor()
{
    if (m_bHitting) {
        SetCursor(HDRCursor::Pipette);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    }
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* e)
{
    Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
    // The hit flag dates from the last mouse move, so the position of the press itself is still
    // checked against the picture before it is read.
    if (m_bHitting && (m_eMode == eMODE_CONTINUOUS || m_eMode == eMODE_GRATING)) {
        const QImage& image = m_Images[m_eMode];
        const QPoint p = e->position().toPoint();
        if (image.valid(p))
            emit SigColorSelect(QColor::fromRgba(image.pixel(p)));
    }
    GUI::iCBaseLabel::mousePressEvent(e);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* e)
{
    m_bHitting = IsHittingImage(e->position().toPoint());
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent* e)
{
    Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
    // No more moves arrive once the pointer is outside, and the override cursor applies to the
    // whole application, so the pipette has to be dropped here.
    m_bHitting = false;
    UpdateCursor();
    QWidget::leaveEvent(e);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if ((m_eMode == eMODE_CONTINUOUS || m_eMode == eMODE_GRATING) && !m_Images[m_eMode].isNull())
        painter.drawImage(QPoint(0, 0), m_Images[m_eMode]);
    if (m_CurrentColorPos != QPoint(0, 0)) {
        painter.setPen(Qt::white);
        GUI::DrawShadowedCross2(painter, QPointF(m_CurrentColorPos), 16.0f, 0);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* e)
{
    Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::resizeEvent()"));
    guarded("CSePa_ColorWheelLabel::resizeEvent()", [this] { CreateImages(); });
    QWidget::resizeEvent(e);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* e)
{
    Helper::TraceLine(QStringLiteral("CSePa_ColorWheelLabel::showEvent()"));
    // Init may have stored another colour while the label was hidden; this run moves the cross to
    // it.
    guarded("CSePa_ColorWheelLabel::showEvent()", [this] { CreateImages(); });
    QWidget::showEvent(e);
}

// --- Area -------------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateMainControls(layout);
    CreateBottomControls(layout);
}

// Deletes the label while the wheel's own members still exist, since the label keeps a pointer
// back to them. Left to QWidget's destructor, it would die after they are gone. A deleted child
// leaves its parent's list, so it is not deleted twice.
CSePa_ColorWheel::~CSePa_ColorWheel()
{
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::CreateMainControls(QVBoxLayout* layout)
{
    m_pLabel = new CSePa_ColorWheelLabel(this);
    // Equal expanding spacers above and below keep the label vertically centred.
    layout->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::CreateBottomControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pGratingButton = new QPushButton(this);
    m_pGratingButton->setFixedSize(34, 34);
    m_pGratingButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Zarod Wheel Grating")));
    m_pGratingButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle"), QIcon()));
    m_pGratingButton->setCheckable(true);
    m_pGratingButton->setChecked(false);
    connect(m_pGratingButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    row->addWidget(m_pGratingButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Close Zarod Wheel")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    layout->addLayout(row);
}

// Only stores the values. The cross follows at the label's next CreateImages, so call this before
// the area is shown.
void CSePa_ColorWheel::Init(int iColorId, const QColor& colour)
{
    m_iColorId = iColorId;
    m_colCurrent = colour;
}

void CSePa_ColorWheel::EnableMode(CSePa_ColorWheelLabel::EMode mode)
{
    m_pLabel->EnableMode(mode);
}

// Gives the label a square of three quarters of the shorter side: 600 by 400 yields 300. A changed
// size reaches the label as a resize event, which prepares its pictures. The square shape matters
// because the label's centre comes from its width and height, but its radius from the shorter one.
void CSePa_ColorWheel::AdjustImageSize()
{
    const int side = static_cast<int>(static_cast<float>(std::min(width(), height())) * 0.75f);
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::OnClose()
{
    emit SigClose();
}

void CSePa_ColorWheel::OnGrating()
{
    // The button has already toggled when clicked arrives, so isChecked gives the new state.
    EnableMode(m_pGratingButton->isChecked() ? CSePa_ColorWheelLabel::eMODE_GRATING
                                              : CSePa_ColorWheelLabel::eMODE_CONTINUOUS);
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    // The colour goes out before the close request, so receivers get the pick while the area is
    // still open.
    emit SigColorSelect(m_iColorId, colour);
    emit SigClose();
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* e)
{
    AdjustImageSize();
    QWidget::resizeEvent(e);
}

void CSePa_ColorWheel::showEvent(QShowEvent* e)
{
    AdjustImageSize();
    QWidget::showEvent(e);
}
