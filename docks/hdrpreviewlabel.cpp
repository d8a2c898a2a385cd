/*
 * Paints the preview picture stretched over a canvas, with a radius gauge, a drag navigator and
 * captions on top, and turns mouse input into signals. The canvas and the scroll area share state:
 * a press in the scroll area sets its flags and asks the canvas to repaint, and the next paint
 * reads those flags to decide whether the navigator appears. Pointer positions on the canvas are
 * converted to pixmap pixels before they are reported, and they also drive the pixel magnifier
 * during a colour pick. One painter is passed from step to step, so a mode set by one step stays
 * in force for the next.
 */
#include "hdrpreviewlabel.h"

#include "hdrcursor.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <new>

#include "MP_calc_display.h"
#include "MP_settings.h"

// The parent serves as the view: its size places the gauge, the navigator and the captions, and
// the paint steps use it without a null check, so it has to be given.
_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent), m_pParentWidget(parent)
{
    // Without a parent the magnifier is a window of its own that may reach beyond the canvas; no
    // Qt parent deletes it, so the destructor has to.
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    // Without tracking, moves would arrive only while a button is held, and neither the pixel
    // report nor the magnifier would follow a free pointer.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pMagnifier;
}

QPoint _QPreviewLabel::ToPixmapPosition(QPointF p) const
{
    const QPixmap pm = pixmap();
    // Also keeps a zero width out of the division below. A caller cannot tell this result from a
    // real hit on the top left pixel.
    if (pm.isNull() || width() <= 0)
        return QPoint(0, 0);
    // A pixmap 3000 wide on a canvas 1500 wide gives s = 2, so (100.6, 50) becomes (201, 100). The
    // casts cut off fractions, and the result is not clamped to the picture.
    const float s = static_cast<float>(pm.width()) / static_cast<float>(width());
    return QPoint(static_cast<int>(static_cast<float>(p.x()) * s), static_cast<int>(static_cast<float>(p.y()) * s));
}

namespace {

// The film-strip tile of the slider animation: a dark band with two rows of
// light perforation holes, drawn once.
const QImage& FilmStripTile()
{
    static const QImage tile = [] {
        QImage image(24, 18, QImage::Format_ARGB32);
        image.fill(QColor(16, 16, 16));
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 190));
        p.drawRoundedRect(QRect(7, 3, 10, 4), 1, 1);
        p.drawRoundedRect(QRect(7, 11, 10, 4), 1, 1);
        return image;
    }();
    return tile;
}

// A text centred in a band, first in black one step right and down, then in
// its colour.
void DrawShadowed(QPainter& painter, const QRect& box, const QString& text, const QColor& colour, int flags)
{
    painter.setPen(Qt::black);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

} // namespace

QStringList _QPreviewLabel::ProgressCaptions(int mode, float progress, float elapsedMs)
{
    QString first, second;
    if (mode == 1) {
        first = tr("Vorschaubilder werden erzeugt");
        second = tr("Bitte einen Moment Geduld");
    } else if (mode == 2) {
        first = tr("Galerie wird erstellt");
        second = tr("ESC zum abbrechen");
    }
    if (mode == 1 || mode == 2)
        first += QString::asprintf(" ... %3.0f%%", progress * 100.0f);
    // One dot on either side for each finished tenth: a progress of 0.35 gives int(3.5) = 3, so
    // the text stands between three dots and three dots.
    for (int i = 0; i < static_cast<int>(progress * 10.0f); ++i)
        second = QStringLiteral(". ") + second + QStringLiteral(" .");
    QStringList lines{first, second};
    if (progress > 0.0f && elapsedMs > 0.0f) {
        // The time spent is raised by 10 % and scaled by the share still to do. 40000 ms at a
        // progress of 0.25 count as 44 s, 44 * 0.75 / 0.25 = 132, and n = 133 reads as 2 minutes
        // 13 seconds. The added second keeps the display from reaching 0 while progress is at most
        // 1.
        const float elapsed = elapsedMs * 1.1f / 1000.0f;
        const float remaining = elapsed * (1.0f - progress) / progress;
        const int n = static_cast<int>(remaining) + 1;
        const int m = n / 60, s = n % 60;
        QString time;
        if (m >= 2)
            time = QString::asprintf("%d", m) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ') +
                   QString::asprintf("%d", s) + QLatin1Char(' ') + tr("Sekunden");
        else if (m == 1)
            time = QStringLiteral("1 ") + tr("Minute") + QLatin1Char(' ') + QString::asprintf("%d", s) +
                   QLatin1Char(' ') + tr("Sekunden");
        else
            time = QString::asprintf("%d", s) + QLatin1Char(' ') + tr("Sekunden");
        lines << tr("%1: %2").arg(tr("verbleibende Berechnungszeit"), time);
    }
    return lines;
}

void _QPreviewLabel::paintRadius(QPainter& painter)
{
    const float radius = MP_UI_GetActualRadiusSize();
    const IImagePreviewHost* host = HDRImagePreview::Host();
    if (MP_UI_GetRadiusDisplayMode() == 0 || radius < 1.0f || !host || !host->PostProcessingDockVisible())
        return;
    const QPixmap pm = pixmap();
    const float s = static_cast<float>(pm.width()) / static_cast<float>(width());
    // The full width of the circle in canvas pixels; s is pixmap pixels per canvas pixel, so with
    // s = 2 a value of 100 is drawn 50 wide.
    float d = radius / s;
    // Only the drawn size is scaled here; the number at the end of the ruler stays the plain
    // radius.
    if (g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewModeButton &&
        g_pHDRImagePreview->m_pPreviewModeButton->isChecked())
        d *= MP_UI_GetPreviewScalingFactor();
    // The middle of the view in canvas coordinates, so the gauge stays there however far the
    // canvas is scrolled.
    const QPoint c = mapFromParent(QPoint(m_pParentWidget->width() / 2, m_pParentWidget->height() / 2));

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen = painter.pen();
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    // The reach of a 45 degree line along each axis. Dividing by 2.02 instead of 2 ends it just
    // inside the circle: d = 200 gives e = 70, a length of about 99 against a radius of 100.
    const int e = static_cast<int>(d / 2.02f / 1.4142135f);
    // Each shape is drawn dark and shifted by a pixel first, then light on top, so that it stands
    // out on bright and dark pictures alike.
    pen.setColor(QColor(32, 32, 32));
    painter.setPen(pen);
    painter.drawLine(c.x(), c.y() + 1, c.x() + e, c.y() + 1 - e);
    pen.setColor(QColor(255, 255, 192));
    painter.setPen(pen);
    painter.drawLine(c.x(), c.y(), c.x() + e, c.y() - e);

    pen.setStyle(Qt::SolidLine);
    const int side = static_cast<int>(d);
    pen.setColor(QColor(32, 32, 32));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(static_cast<int>(c.x() + 1 - d / 2), static_cast<int>(c.y() + 1 - d / 2), side, side));
    pen.setColor(QColor(224, 224, 224));
    painter.setPen(pen);
    painter.drawEllipse(QRect(static_cast<int>(c.x() - d / 2), static_cast<int>(c.y() - d / 2), side, side));

    pen.setWidth(1);
    pen.setColor(Qt::white);
    painter.setPen(pen);
    // A ruler 4 px below the circle and as wide as it, with ticks of 5 px at the ends and 3 px in
    // the middle. For c = (400, 300) and d = 200 it runs from 300 to 500 at y = 404.
    const int y0 = static_cast<int>(c.y() + d / 2 + 4);
    const int x0 = static_cast<int>(c.x() - d / 2), x1 = static_cast<int>(c.x() + d / 2);
    painter.drawLine(x0, y0, x1, y0);
    painter.drawLine(x0, y0, x0, static_cast<int>(c.y() + d / 2 + 4 - 5));
    painter.drawLine(c.x(), y0, c.x(), y0 - 3);
    painter.drawLine(x1, y0, x1, static_cast<int>(c.y() + d / 2 + 4 - 5));

    const QColor light(255, 255, 192);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    // The boxes are 40 px wide and start 20 px left of a ruler end, which centres each number on
    // its tick just above the base line.
    DrawShadowed(painter, QRect(static_cast<int>(c.x() - d / 2 - 20), static_cast<int>(c.y() + d / 2 - 17), 40, 20),
                 QStringLiteral("0"), light, Qt::AlignCenter);
    DrawShadowed(painter, QRect(static_cast<int>(c.x() + d / 2 - 20), static_cast<int>(c.y() + d / 2 - 17), 40, 20),
                 QString::asprintf("%i", static_cast<int>(radius)), light, Qt::AlignCenter);
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    const QString text = g_pHDRImagePreview ? g_pHDRImagePreview->m_strRadiusText : QString();
    DrawShadowed(painter, QRect(c.x() - 50, static_cast<int>(c.y() + d / 2 + 3), 100, 20), text, light,
                 Qt::AlignCenter);
    // The navigator and the film strip use the same painter next and would otherwise inherit the
    // smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::paintCaptions(QPainter& painter)
{
    const int PW = m_pParentWidget->width(), PH = m_pParentWidget->height();
    // How much the canvas is shorter than the view, 0 when it fills or exceeds it. Added to the
    // band height, it makes up for the gap above a vertically centred canvas, so the text keeps
    // its distance from the picture's top.
    const int dy = std::max(0, PH - height());
    // Three lines, 21 px apart, under the top edge of the view.
    auto band = [&](int line, int dx, int dyStart) {
        // The text is centred in its band, so 42 px more height moves it down by 21. With dy = 0
        // the lines centre at 30 + 15 = 45, 30 + 36 = 66 and 30 + 57 = 87 px below the top of the
        // view.
        static const int heights[] = {30, 72, 114};
        const QPoint start = mapFromParent(QPoint(dx, dyStart));
        return QRect(start.x(), start.y(), PW, dy + heights[line]);
    };
    auto caption = [&](int line, const QString& text, const QFont& font, const QColor& colour) {
        painter.setFont(font);
        // The black copy, 2 px right and down, has to come first or it would cover the coloured
        // text.
        painter.setPen(Qt::black);
        painter.drawText(band(line, 2, 32), Qt::AlignCenter, text);
        painter.setPen(colour);
        painter.drawText(band(line, 0, 30), Qt::AlignCenter, text);
    };
    const QColor light(255, 255, 192);
    if (MP_UI_GetAnimMode() != 0) {
        const QImage& tile = FilmStripTile();
        const int sw = tile.width(), sh = tile.height();
        // The strip moves left by less than one tile, so the loop goes one tile past the width to
        // close the gap on the right: at a width of 100 and o = 23 the last tile starts at 120 -
        // 23 = 97.
        const int o = m_iFilmStripOffset % sw;
        for (int k = 0; k * sw < width() + sw; ++k) {
            painter.drawImage(k * sw - o, 0, tile);
            painter.drawImage(k * sw - o, height() - sh, tile);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        caption(0, g_pHDRImagePreview ? g_pHDRImagePreview->m_strDisplayText : QString(),
                QFont(QStringLiteral("Arial"), 18), Qt::white);
        caption(1, tr("Leertaste zum stoppen"), QFont(QStringLiteral("Arial"), 12), light);
        // Advances one pixel per paint, not per unit of time, so the speed follows the repaint
        // rate and an extra repaint moves the strip as well.
        ++m_iFilmStripOffset;
    } else {
        m_iFilmStripOffset = 0;
    }
    const int mode = MP_UI_GetShowPreviewGenerationMode();
    if (mode > 0) {
        const QStringList lines = ProgressCaptions(mode, MP_UI_GetPreviewGenerationProgress(),
                                                   MP_UI_GetPreviewGenerationProgressTime());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        caption(0, lines.value(0), QFont(QStringLiteral("Arial"), 18), Qt::white);
        caption(1, lines.value(1), QFont(QStringLiteral("Arial"), 12), light);
        // The remaining time is missing until both progress and elapsed time are above zero.
        if (lines.size() > 2)
            caption(2, lines.value(2), QFont(QStringLiteral("Arial"), 11), Qt::white);
    }
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    // This check also covers the paint steps below, which divide by values taken from the pixmap
    // without testing it again.
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQualityMode() == 1);
    // QLabel's own painting is not called; the pixmap fills the whole canvas. What is drawn later
    // lies on top, so the captions cover the navigator and the gauge.
    painter.drawPixmap(QRect(0, 0, width(), height()), pm);
    paintRadius(painter);
    paintNavigator(painter);
    paintCaptions(painter);
}

void _QPreviewLabel::paintNavigator(QPainter& painter)
{
    const auto* area = qobject_cast<_QScrollArea*>(m_pParentWidget);
    const QPixmap pm = pixmap();
    const int PW = m_pParentWidget->width(), PH = m_pParentWidget->height();
    const int LW = width(), LH = height();
    // Shown only while a button is held and the canvas exceeds the view. A left press shows it at
    // once; other buttons need a drag of some 5 px, as 3 and 4 px give 9 + 16 = 25 > 24. Once
    // visible it stays until the release, even if the pointer returns to its start.
    const bool dragging = area && area->m_bPressed && (LW > PW || LH > PH) &&
                          (m_bNavigatorVisible || area->m_bLeftPress || area->m_iDragDistance2 > 24);
    if (!dragging) {
        m_bNavigatorVisible = false;
        return;
    }
    m_bNavigatorVisible = true;
    const int pw = pm.width(), ph = pm.height();
    // At most 30 % of the view and never larger than the pixmap, then one side shrinks to keep the
    // aspect ratio. A view of 1000 x 800 allows 300 x 240; a 3000 x 2000 pixmap is relatively
    // wider, so the height drops to 200.
    int tw = std::clamp(static_cast<int>(PW * 0.3), 0, pw);
    int th = std::clamp(static_cast<int>(PH * 0.3), 0, ph);
    if (tw <= 0 || th <= 0 || tw > pw || th > ph) {
        tw = pw;
        th = ph;
    } else if (static_cast<float>(tw) / th >= static_cast<float>(pw) / ph) {
        tw = static_cast<int>(static_cast<float>(pw) * th / ph);
    } else {
        th = static_cast<int>(static_cast<float>(ph) * tw / pw);
    }
    // 25 px from the left and bottom edges of the view. Where the canvas is smaller than the view
    // that point can fall outside it, and the same margin is then taken from the canvas edge.
    const QPoint p = mapFromParent(QPoint(25, PH - th - 25));
    const int tx = p.x() < 0 ? 25 : p.x();
    const int ty = p.y() <= LH - th - 22 ? p.y() : LH - th - 25;

    QPen pen(Qt::gray);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(tx - 6, ty - 6), QPoint(tx + tw + 4, ty + th + 4)));
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    const QRect inner(QPoint(tx - 5, ty - 5), QPoint(tx + tw + 4, ty + th + 4));
    painter.drawRect(inner);
    // The fill also covers the left and top lines of the dark frame, leaving light lines there and
    // dark ones at the right and bottom.
    painter.fillRect(inner, QColor(QRgb(MP_UI_GetBackgroundColor())).darker(300));

    // The fast step picks pixels at twice the target size and the smooth step only averages those,
    // so the costly filtering depends on the small picture, not on the full one. This runs on each
    // paint of a drag.
    const QPixmap thumb = pm.scaled(2 * tw, 2 * th, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(tx, ty, tw, th), thumb);
    // The half transparent veil needs blending; in Source mode it would replace the thumbnail
    // instead of darkening it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(QPoint(tx, ty), QPoint(tx + tw - 1, ty + th - 1)), QColor(0, 0, 0, 128));

    // The visible part of the canvas, cut to its edges and scaled to the thumbnail. A 3000 x 2000
    // canvas scrolled by (600, 500) in a 1000 x 800 view shows (600, 500) to (1600, 1300), which
    // on a 300 x 200 thumbnail is (60, 50) to (160, 130).
    QPoint a = mapFromParent(QPoint(0, 0));
    a = QPoint(std::max(0, a.x()), std::max(0, a.y()));
    QPoint b = mapFromParent(QPoint(PW, PH));
    b = QPoint(std::min(LW, b.x()), std::min(LH, b.y()));
    const int left = static_cast<int>(static_cast<float>(a.x()) / LW * tw);
    const int top = static_cast<int>(static_cast<float>(a.y()) / LH * th);
    const int right = static_cast<int>(static_cast<float>(tw) * b.x() / LW);
    const int bottom = static_cast<int>(static_cast<float>(th) * b.y() / LH);
    QPen frame(QColor(224, 224, 255));
    frame.setWidth(2);
    painter.setPen(frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect part(left, top, right - left, bottom - top);
    // Draws the unveiled thumbnail again inside the visible part, so that part looks bright
    // against the darkened rest.
    painter.drawPixmap(part.translated(tx, ty), thumb, part);
    painter.drawRect(QRect(QPoint(tx + left, ty + top), QPoint(tx + right - 1, ty + bottom - 1)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull()) {
        const QPoint p = ToPixmapPosition(event->position());
        // Copying a single pixel first avoids turning the whole pixmap into an image on every
        // move.
        const QRgb rgb = pm.copy(p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(p, rgb);
    }
    updateMagnifier(event->position(), event->globalPosition().toPoint());
    // QLabel leaves a move over a pixmap unaccepted, so it travels on to the parent, where the
    // scroll area follows the drag.
    QLabel::mouseMoveEvent(event);
}

bool _QPreviewLabel::IsColourPickActive()
{
    return QApplication::overrideCursor() && HDRPositionPicker::s_ePickingMode == 4;
}

void _QPreviewLabel::updateMagnifier(QPointF canvasPosition, QPoint globalPosition)
{
    if (!IsColourPickActive()) {
        m_pMagnifier->hide();
        return;
    }
    const QPixmap pm = pixmap();
    // 105 / 7 leaves 15 pixels for each cell. The side has to match the fixed size given to the
    // magnifier in the constructor.
    constexpr int kCells = 7, kSide = 105;
    // Per move, as small as they are; without memory the magnifier keeps its
    // last picture and still follows the pointer.
    std::unique_ptr<unsigned int[]> block(new (std::nothrow) unsigned int[kCells * kCells]);
    std::unique_ptr<unsigned int[]> target(new (std::nothrow) unsigned int[kSide * kSide]);
    if (!pm.isNull() && block && target) {
        const QPoint p = ToPixmapPosition(canvasPosition);
        // Held three pixels inside the picture, so the block never leaves it
        // (a picture narrower than the block reads black beyond its edge).
        const int cx = std::max(3, std::min(p.x(), pm.width() - 4));
        // With a height of 100, y = 99 is held at 96 and the block covers rows 93 to 99; y = 0
        // becomes 3 and covers rows 0 to 6.
        const int cy = std::max(3, std::min(p.y(), pm.height() - 4));
        // The last copy forces the size to 7 x 7 with zero pixels as padding, so the loop below
        // stays in range for a tiny picture too.
        const QImage cells = pm.copy(QRect(cx - 3, cy - 3, kCells, kCells))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32)
                                 .copy(0, 0, kCells, kCells);
        for (int y = 0; y < kCells; ++y)
            for (int x = 0; x < kCells; ++x)
                block[y * kCells + x] = cells.pixel(x, y);
        MP_UI_previewPixelGrid(kSide, kSide, kCells, kCells, block.get(), target.get());
        const QImage grid(reinterpret_cast<const uchar*>(target.get()), kSide, kSide, kSide * 4,
                          QImage::Format_ARGB32);
        // fromImage copies: the target goes with this call.
        m_pMagnifier->setPixmap(QPixmap::fromImage(grid));
    }
    // The offset keeps the window from lying under the pointer, where it would cover the picked
    // pixel and make the canvas receive a leave event.
    m_pMagnifier->move(globalPosition + QPoint(10, 10));
    m_pMagnifier->show();
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Not passed on: the wheel zooms and never scrolls the view.
    emit wheelZoom(event->angleDelta().y(), ToPixmapPosition(event->position()));
    event->accept();
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseInside = true;
    m_pMagnifier->setVisible(IsColourPickActive());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    // Cleared before the signal, so a slot that asks IsMouseInside already gets false.
    m_bMouseInside = false;
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(HDRCursor::ClosedHand);
    // Press point and scroll values are recorded together: each later move is measured from them,
    // not from the previous move, so rounding cannot add up during a drag.
    m_ptPress = event->position().toPoint();
    m_iDragDistance2 = 0;
    m_bLeftPress = event->button() == Qt::LeftButton;
    m_uiScrollStartX = static_cast<quint32>(horizontalScrollBar()->value());
    m_uiScrollStartY = static_cast<quint32>(verticalScrollBar()->value());
    if (!m_bPressed) {
        // Set before the repaint is requested, because the canvas reads it to decide on the
        // navigator.
        m_bPressed = true;
        if (widget())
            widget()->update();
    }
    // The swap lasts as long as the right button is held; the release sends the opposite value.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // A picking tool that holds an override cursor owns the mouse.
    if (!QApplication::overrideCursor()) {
        const QPoint p = event->position().toPoint();
        // Press minus current, so that start plus delta is a scroll value that lets the picture
        // follow the pointer: pressed at x = 200 with the bar at 500 and moved to 170, dx is 30
        // and the sum 530.
        const int dx = m_ptPress.x() - p.x();
        const int dy = m_ptPress.y() - p.y();
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(HDRCursor::OpenHand);
    if (m_bPressed) {
        m_bPressed = false;
        // Without this repaint the navigator would stay on the canvas after the button is up.
        if (widget())
            widget()->update();
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    // Sent before the base class handles the resize, so a directly connected slot runs before the
    // scroll bar ranges are updated.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
