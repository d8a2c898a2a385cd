// Shared helpers of the widget kit: mouse-button and sizing conventions,
// overlay drawing for marks painted over photographs (every shadowed shape is
// drawn twice, a dark copy one pixel right and down first, so that it reads
// on light and dark pictures alike), and text helpers for shortened,
// translated and memory-size strings. No state.
#pragma once

#include <Qt>
#include <QColor>
#include <QString>

class QFont;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;
class QHBoxLayout;
class QLine;
class QPainter;
class QPixmap;
class QPoint;
class QPointF;
class QRect;
class QVBoxLayout;

namespace GUI {

// --- Widget conventions ------------------------------------------------------

// The left button acts, the right one asks for a context menu.
bool IsActionButton(Qt::MouseButton button);
bool IsContextButton(Qt::MouseButton button);
bool IsActionButtonPressed(Qt::MouseButtons buttons);

// Room for the style's larger fonts: height x 1.3, width x 1.3 + 6.
int AdjustHeight(int height);
int AdjustWidth(int width);

// Spacing 20 for grids and rows, 4 for columns.
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

// A widget at least `width` wide that grows wider where its text (a
// translated caption, the widest value of a value box) needs more in the
// style's font, also after a font size is chosen from the view menu: it is
// laid out at the larger of the two widths, never cut.
void WidenForText(QWidget* widget, int width);

// A button of width x height that grows wider for its text as above.
void SizeButton(QWidget* button, int width, int height);

// A label of fixed width whose text, where it is longer than the width,
// wraps onto more lines; the label asks for the height of all of them in
// the style's font, also in rows whose layout does not ask for a height by
// the width.
void WrapLabel(QLabel* label);
// A new text for such a label, which asks for the height of its lines at
// once: a label is told of no change of its own text.
void SetWrappedText(QLabel* label, const QString& text);

// The leading spacing of a titled box's layout: `spacing` pixels, and more
// where the title reaches further down than the room the style gives it
// (a larger font size) or where the rows below pull the first shown row up,
// so that this row starts `spacing` pixels below the title; it follows the
// font chosen from the view menu. Called before the rows are added.
void LeadBelowTitle(QGroupBox* box, QVBoxLayout* layout, int spacing);
// Where a box's style draws its title's text, in the box's coordinates.
QRect GroupBoxTitleRect(QGroupBox* box);

bool IsPixmapValid(const QPixmap* pixmap);

// The screen a tool window was asked to fit, else the primary screen's
// geometry, else 1440 x 900 (no screen at all, as off screen in tests).
QRect ScreenOrPrimary(const QRect& screen);

// --- Plain drawing -----------------------------------------------------------

// The ellipse, arc and cross functions use the painter's pen and brush as
// they are; degenerate radii draw nothing.
void DrawEllipse(QPainter& painter, const QPoint& centre, int rx, int ry);
void DrawEllipse(QPainter& painter, const QPoint& centre, int r);
void DrawEllipse(QPainter& painter, const QPointF& centre, float rx, float ry);
void DrawEllipse(QPainter& painter, const QPointF& centre, float r);
// Angles in degrees.
void DrawArc(QPainter& painter, const QPoint& centre, int r, int start, int span);
void DrawArc(QPainter& painter, const QPointF& centre, float r, float start, float span);
// An X and a plus sign of the given size around the centre rounded to pixels.
void DrawCross(QPainter& painter, const QPointF& centre, float size);
void DrawCross2(QPainter& painter, const QPointF& centre, float size);

// Outline covering exactly the pixels of r; the two-colour form draws the
// bottom and right edges in the second colour and the top and left edges in
// the first, which wins at the shared corners.
void DrawRectangle(QPainter& painter, const QRect& r, const QColor& colour);
void DrawRectangle(QPainter& painter, const QRect& r, const QColor& first, const QColor& second);
// The polygon filled with the brush (shifted one pixel right and down where
// that stays inside), then its outline with the pen.
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned count);

// --- Shadowed drawing ----------------------------------------------------------

inline const QColor kShadowColor = QColor(0x2E, 0x2E, 0x2E);

// A penWidth > 0 sets the width of the shadow pen.
void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int r, int penWidth);
void DrawShadowedArc(QPainter& painter, const QPoint& centre, int r, int start, int span, int penWidth);
void DrawShadowedArc(QPainter& painter, const QRect& r, int start, int span, int penWidth);
void DrawShadowedLine(QPainter& painter, const QLine& line, int penWidth);
void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int penWidth);
void DrawShadowedCross2(QPainter& painter, const QPointF& centre, float size, int penWidth);
void DrawShadowedText(QPainter& painter, int x, int y, const QString& text);

// --- Text ----------------------------------------------------------------------

// n characters of text kept around the filler: the first n / 2, the filler,
// the last n - n / 2. The text itself when n >= its length; empty for n <= 1.
QString SplitString(const QString& text, const QString& filler, int n);
// The longest SplitString of text that fits into width less two average
// character widths in the font.
QString TruncateString(const QString& text, const QString& filler, const QFont& font, int width);
// Each separator-delimited part translated in the context, joined with joiner.
QString TranslateString(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner);
// Each channel times factor (single precision, truncated, clamped to 0..255)
// as six lower-case hexadecimal digits.
QString RGBToHexString(int r, int g, int b, float factor);
// "1.5 MB", "900 MB", "1 GB": megabytes below 1000, gigabytes above.
QString CreateMemorySizeString(unsigned long bytes);
// A disk size in gigabytes as the interface writes it: the number in the
// default QLocale's forms (the interface language's) with the translated
// unit, "12.25 GB" or "12,25 Go". GigabyteUnit is the unit with its leading
// space, for fields that write the number themselves.
QString GigabyteText(double gigabytes, int decimals);
QString GigabyteUnit();

} // namespace GUI
