/*
 * Shared helpers for sizing widgets, painting shapes and building short texts. Fittings that
 * depend on font or style run through CRefit, which measures once on creation and again on chosen
 * events; WrapLabel and LeadBelowTitle each create one and leave it to the widget. The shadowed
 * drawing functions hand a plain one, or a painter call, to DrawShadowed, which runs it twice with
 * different pens. TruncateString shortens by calling SplitString with ever smaller counts until
 * the result fits.
 */
#include "GUI_Helper.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Helper_Math.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLine>
#include <QLocale>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QStringList>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVBoxLayout>
#include <QWidget>

namespace GUI {

namespace {

constexpr float kHeightFactor = 1.3f;
constexpr float kWidthFactor = 1.3f;
constexpr int kWidthExtra = 6;

// Saves the state, draws the shape once one pixel right and down with the
// shadow pen, once in place with the painter's own pen, restores the state.
template<typename Draw>
void DrawShadowed(QPainter& painter, int penWidth, Draw draw)
{
    painter.save();
    const QPen own = painter.pen();
    QPen shadow = own;
    shadow.setColor(kShadowColor);
    // A width of 0 or less keeps the pen's own width; a given one applies to the shadow alone.
    if (penWidth > 0)
        shadow.setWidth(penWidth);
    painter.setPen(shadow);
    painter.translate(1.0, 1.0);
    draw();
    painter.translate(-1.0, -1.0);
    painter.setPen(own);
    draw();
    painter.restore();
}

bool IsRectDrawable(const QRect& r)
{
    return r.right() >= r.left() && r.bottom() >= r.top();
}

} // namespace

bool IsActionButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton;
}

bool IsContextButton(Qt::MouseButton button)
{
    return button == Qt::RightButton;
}

bool IsActionButtonPressed(Qt::MouseButtons buttons)
{
    return buttons.testFlag(Qt::LeftButton);
}

int AdjustHeight(int height)
{
    return Helper::MathRound(static_cast<float>(height) * kHeightFactor);
}

int AdjustWidth(int width)
{
    // A width of 100 grows to 130 by the factor and to 136 with the extra.
    return Helper::MathRound(static_cast<float>(width) * kWidthFactor) + kWidthExtra;
}

void AdjustLayout(QGridLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(4);
}

void WidenForText(QWidget* widget, int width)
{
    // The layout takes the size hint, which follows the text and the style
    // sheet (a value box's from its widest value), whenever it is larger
    // than the minimum.
    widget->setMinimumWidth(width);
    // Fixed keeps the layout from stretching the widget: with a width of 100, a hint of 140 gives
    // 140 and a hint of 80 gives 100.
    widget->setSizePolicy(QSizePolicy::Fixed, widget->sizePolicy().verticalPolicy());
}

void SizeButton(QWidget* button, int width, int height)
{
    WidenForText(button, width);
    button->setFixedHeight(height);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

namespace {

// Runs a widget's fitting once and again whenever one of the events that
// change what it measures (the font, the style, ...) reaches the widget,
// which owns it.
class CRefit : public QObject
{
public:
    // Being the widget's child, the object is deleted with it, so callers keep no pointer.
    // Pointers captured in fit must stay valid as long as the widget, and since fit runs here at
    // once, whatever it looks up must already be in place.
    CRefit(QWidget* widget, std::initializer_list<QEvent::Type> events, std::function<void()> fit)
        : QObject(widget), m_Events(events), m_Fit(std::move(fit))
    {
        widget->installEventFilter(this);
        m_Fit();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (std::find(m_Events.begin(), m_Events.end(), event->type()) != m_Events.end())
            m_Fit();
        return false;
    }

private:
    std::vector<QEvent::Type> m_Events;
    std::function<void()> m_Fit;
};

void fitWrappedHeight(QLabel* label)
{
    // A maximum width set on the label counts before the current width, which may not be the final
    // one until a layout has run.
    const int width = label->maximumWidth() < QWIDGETSIZE_MAX ? label->maximumWidth() : label->width();
    // QLabel enlarges its answer to the minimum size, so without this reset the height could grow
    // but not shrink when a text gets shorter.
    label->setMinimumHeight(0);
    // heightForWidth can be -1 for a label without text; the minimum then stays 0.
    label->setMinimumHeight(std::max(0, label->heightForWidth(width)));
}

QStyleOptionGroupBox groupBoxOption(QGroupBox* box)
{
    // QGroupBox fills such an option in a protected method, so it is rebuilt here from the box's
    // public properties.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return option;
}

// The style sheet gives a box's title a fixed room above its contents,
// which a larger font outgrows, and rows may pull the next one up (a
// negative spacing after a hidden control) until only the title is above
// it: the lead makes up for both.
void fitLead(QGroupBox* box, QVBoxLayout* layout, QSpacerItem* lead, int spacing)
{
    // From the style, not from the box's contents rectangle: the box takes
    // its new margins only after its filters have seen the change.
    const QStyleOptionGroupBox option = groupBoxOption(box);
    const QRect contents =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    // Spacers take no spacing of the layout beside them, so the first shown
    // row lies their heights below the lead.
    int pulled = 0;
    // Hidden rows are empty items and are passed over; the first shown row ends the sum. A single
    // spacer of -6 before it makes pulled -6.
    for (int i = layout->indexOf(lead) + 1; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QSpacerItem* spacer = item->spacerItem())
            pulled += spacer->sizeHint().height();
        else if (!item->isEmpty())
            break;
    }
    const int rowsTop = contents.top() + layout->contentsMargins().top() + pulled;
    // With contents top 20, margin 4 and pulled -6 the rows would start at 18. A title ending at
    // 25 and a spacing of 8 ask for 25 + 1 + 8 - 18 = 16, so the first row starts at 34, 8 pixels
    // clear of the title. A title ending at 12 asks for 3, and the spacing of 8 wins.
    const int height = std::max(spacing, GroupBoxTitleRect(box).bottom() + 1 + spacing - rowsTop);
    // Ends the cycle: invalidate() brings a new LayoutRequest, which runs this again through
    // CRefit, and an unchanged height must stop there.
    if (lead->sizeHint().height() == height)
        return;
    lead->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->invalidate();
}

} // namespace

void WrapLabel(QLabel* label)
{
    // Comes before the CRefit, whose first fitting needs the wrapping for a height that depends on
    // the width.
    label->setWordWrap(true);
    // Also as the width the layout gives it changes.
    new CRefit(label, {QEvent::Polish, QEvent::FontChange, QEvent::StyleChange, QEvent::Show, QEvent::Resize},
               [label] { fitWrappedHeight(label); });
}

void SetWrappedText(QLabel* label, const QString& text)
{
    label->setText(text);
    // A new text alone need not bring any event that WrapLabel's CRefit waits for.
    fitWrappedHeight(label);
}

QRect GroupBoxTitleRect(QGroupBox* box)
{
    const QStyleOptionGroupBox option = groupBoxOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

void LeadBelowTitle(QGroupBox* box, QVBoxLayout* layout, int spacing)
{
    // The spacer goes to the end of the layout, so call this before adding the rows it is to push
    // down. It must be in the layout before the CRefit, whose first run looks it up there; the
    // layout owns it.
    auto* lead = new QSpacerItem(0, spacing, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(lead);
    // Also as rows are shown or hidden.
    new CRefit(box, {QEvent::Polish, QEvent::FontChange, QEvent::StyleChange, QEvent::LayoutRequest},
               [=] { fitLead(box, layout, lead, spacing); });
}

bool IsPixmapValid(const QPixmap* pixmap)
{
    return pixmap && !pixmap->isNull();
}

QRect ScreenOrPrimary(const QRect& screen)
{
    if (!screen.isEmpty())
        return screen;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect(0, 0, 1440, 900);
}

// --- Plain drawing -----------------------------------------------------------

void DrawEllipse(QPainter& painter, const QPoint& centre, int rx, int ry)
{
    if (rx < 1 || ry < 1)
        return;
    // A QRect of two points includes both: radius 5 around x 10 runs from 5 to 15, a width of 11.
    painter.drawEllipse(QRect(QPoint(centre.x() - rx, centre.y() - ry), QPoint(centre.x() + rx, centre.y() + ry)));
}

void DrawEllipse(QPainter& painter, const QPoint& centre, int r)
{
    DrawEllipse(painter, centre, r, r);
}

void DrawEllipse(QPainter& painter, const QPointF& centre, float rx, float ry)
{
    // The negated comparison turns NaN away too.
    if (!(rx > 0.0f) || !(ry > 0.0f))
        return;
    painter.drawEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry));
}

void DrawEllipse(QPainter& painter, const QPointF& centre, float r)
{
    DrawEllipse(painter, centre, r, r);
}

void DrawArc(QPainter& painter, const QPoint& centre, int r, int start, int span)
{
    if (r < 1)
        return;
    // drawArc counts in sixteenths of a degree, so 90 becomes 1440; the width of 2 * r + 1 matches
    // the whole-number DrawEllipse.
    painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1), start * 16, span * 16);
}

void DrawArc(QPainter& painter, const QPointF& centre, float r, float start, float span)
{
    if (!(r > 0.0f))
        return;
    // Rounded after the multiplication, which keeps fractions of a degree: 22.5 becomes 360.
    painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r), Helper::MathRound(16.0f * start),
                    Helper::MathRound(16.0f * span));
}

void DrawCross(QPainter& painter, const QPointF& centre, float size)
{
    // Only the centre is rounded: at x 10.4 with size 5 the arms run from 7.5 to 12.5 around 10.
    const float cx = static_cast<float>(Helper::MathRound(static_cast<float>(centre.x())));
    const float cy = static_cast<float>(Helper::MathRound(static_cast<float>(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy - h, cx + h, cy + h));
    painter.drawLine(QLineF(cx + h, cy - h, cx - h, cy + h));
}

void DrawCross2(QPainter& painter, const QPointF& centre, float size)
{
    const float cx = static_cast<float>(Helper::MathRound(static_cast<float>(centre.x())));
    const float cy = static_cast<float>(Helper::MathRound(static_cast<float>(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(cx - h, cy, cx + h, cy));
    painter.drawLine(QLineF(cx, cy - h, cx, cy + h));
}

void DrawRectangle(QPainter& painter, const QRect& r, const QColor& colour)
{
    painter.save();
    if (IsRectDrawable(r)) {
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle it is
        // given, so the frame of r is drawn around r less one pixel.
        painter.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    painter.restore();
}

void DrawRectangle(QPainter& painter, const QRect& r, const QColor& first, const QColor& second)
{
    painter.save();
    if (IsRectDrawable(r)) {
        // The right and bottom edges come first, so the top and left ones, drawn over them, own
        // the two shared corners.
        painter.setPen(QPen(second, 1, Qt::SolidLine));
        painter.drawLine(QPoint(r.right(), r.bottom()), QPoint(r.right(), r.top()));
        painter.drawLine(QPoint(r.right(), r.bottom()), QPoint(r.left(), r.bottom()));
        painter.setPen(QPen(first, 1, Qt::SolidLine));
        painter.drawLine(QPoint(r.left(), r.top()), QPoint(r.right(), r.top()));
        painter.drawLine(QPoint(r.left(), r.top()), QPoint(r.left(), r.bottom()));
    }
    painter.restore();
}

void DrawPolygon(QPainter& painter, const QPoint* points, unsigned count)
{
    painter.save();
    if (points && count > 0) {
        QPolygon outline(static_cast<int>(count));
        for (unsigned i = 0; i < count; ++i)
            outline[static_cast<int>(i)] = points[i];
        // The fill moves one pixel right and down, so that it does not cover
        // the outline's upper-left half, but never beyond the polygon itself.
        QPolygon fill = outline.translated(1, 1);
        // In a square from 0 to 10 the corner (0, 0) moves to (1, 1) and stays there, while (10,
        // 10) would reach (11, 11), outside, and is put back.
        for (int i = 0; i < fill.size(); ++i) {
            if (!outline.containsPoint(fill[i], Qt::OddEvenFill))
                fill[i] = outline[i];
        }
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        // First the fill with the painter's brush and no pen, then the outline with its pen and no
        // brush, which would otherwise fill the whole polygon again.
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(fill);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline);
        painter.setBrush(brush);
    }
    painter.restore();
}

// --- Shadowed drawing ----------------------------------------------------------

void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int r, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawEllipse(painter, centre, r); });
}

void DrawShadowedArc(QPainter& painter, const QPoint& centre, int r, int start, int span, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawArc(painter, centre, r, start, span); });
}

void DrawShadowedArc(QPainter& painter, const QRect& r, int start, int span, int penWidth)
{
    const QRectF rect(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
    DrawShadowed(painter, penWidth, [&] { painter.drawArc(rect, start * 16, span * 16); });
}

void DrawShadowedLine(QPainter& painter, const QLine& line, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { painter.drawLine(line); });
}

void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawCross(painter, centre, size); });
}

void DrawShadowedCross2(QPainter& painter, const QPointF& centre, float size, int penWidth)
{
    DrawShadowed(painter, penWidth, [&] { DrawCross2(painter, centre, size); });
}

void DrawShadowedText(QPainter& painter, int x, int y, const QString& text)
{
    DrawShadowed(painter, 0, [&] { painter.drawText(x, y, text); });
}

// --- Text ----------------------------------------------------------------------

QString SplitString(const QString& text, const QString& filler, int n)
{
    const int length = static_cast<int>(text.length());
    if (n >= length)
        return text;
    if (n <= 1)
        return QString();
    // n counts the kept characters without the filler, and the tail gets the odd one: "Landscape"
    // with n = 5 and "..." gives "La...ape".
    const int head = n / 2;
    return text.left(head) + filler + text.right(n - head);
}

QString TruncateString(const QString& text, const QString& filler, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    QString candidate;
    // The first try is the whole text without filler. Once n is too small SplitString gives an
    // empty string, which fits, so a very narrow width ends in an empty result.
    for (int n = static_cast<int>(text.length()); n >= 0; --n) {
        candidate = SplitString(text, filler, n);
        if (metrics.horizontalAdvance(candidate) <= available)
            return candidate;
    }
    return candidate;
}

QString TranslateString(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    const QByteArray contextBytes = context.toLatin1();
    // With separator "|" and joiner ", " the text "A|B" looks up A and B separately and joins
    // their translations with ", ", so the catalogue needs the pieces alone.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString result;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0 && !joiner.isEmpty())
            result += joiner;
        const QByteArray part = parts[i].toLatin1();
        result += QCoreApplication::translate(contextBytes.constData(), part.constData());
    }
    return result;
}

QString RGBToHexString(int r, int g, int b, float factor)
{
    // The clamp keeps a channel from spilling into its neighbour: 200 with factor 2 gives 255, not
    // 400. Fractions are cut off, so 255 with factor 0.5 gives 127.
    const auto channel = [factor](int c) { return std::clamp(static_cast<int>(static_cast<float>(c) * factor), 0, 255); };
    const int value = (channel(r) << 16) + (channel(g) << 8) + channel(b);
    // Padded to six digits, lower case and without #: (0, 0, 255) with factor 1 gives "0000ff".
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

QString CreateMemorySizeString(unsigned long bytes)
{
    float value = static_cast<float>(bytes) / 1048576.0f;
    QString unit = QStringLiteral("MB");
    // The unit changes at 1000 MB, though a GB counts 1024 of them: 1536 MB is shown as "1.5 GB",
    // 500 MB as "500 MB".
    if (value >= 1000.0f) {
        value /= 1024.0f;
        unit = QStringLiteral("GB");
    }
    return QStringLiteral("%1 %2").arg(static_cast<double>(Helper::MathRound(value, 1)), 0, 'g', 6).arg(unit);
}

QString GigabyteText(double gigabytes, int decimals)
{
    // Uses the default locale's decimal mark, where CreateMemorySizeString writes a point.
    return QLocale().toString(gigabytes, 'f', decimals) + GigabyteUnit();
}

QString GigabyteUnit()
{
    // The leading blank belongs to the translated text, so GigabyteText adds none.
    return QCoreApplication::translate("GUI", " GB");
}

} // namespace GUI
