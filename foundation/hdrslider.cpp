/*
 * Combines a row of texts and a number box with a groove slider into one control. The value is
 * held three times, by the outer abstract slider, the inner _QSlider and the number box, and
 * SetValueInt brings all three in line with their signals blocked. User input arrives through the
 * signals of the inner slider or the box, is rounded by SetValueInt and then announced by
 * EmitValueUpdated, which stays silent for a value already reported. Separately from the value,
 * controlUpdated marks steps of a drag and controlFinished the end of an action. Fonts and widths
 * are settled at the first show, and a radius slider adapts its range whenever it is painted.
 */
#include "hdrslider.h"

#include <algorithm>

#include "GUI_AppServices.h"
#include "GUI_Helper.h"
#include "GUI_SpinBox.h"
#include "Helper_Math.h"
#include "Helper_Trace.h"
#include "MP_calc.h"
#include "MP_settings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>

namespace {

// Two presses on the handle within this time return to the centre.
constexpr double kDoublePressMs = 200.0;
// Marks m_iLastReported as holding no reported value, so that the next EmitValueUpdated goes
// through.
constexpr int kNoReport = INT_MAX;
// Room between an end text and the caption or unit beside it, so that a
// value's unit never runs into the end text ("-12 %brighter").
constexpr int kTextGap = 4;

const QString kHiddenSpinButtons = QStringLiteral(
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

QString FontStyle(int pixelSize)
{
    return QString::asprintf("font: %dpx;", pixelSize);
}

} // namespace

// --- _QSlider ------------------------------------------------------------------

_QSlider::_QSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void _QSlider::mousePressEvent(QMouseEvent* e)
{
    QSlider::mousePressEvent(e);
}

void _QSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // A press that did not grab the handle: jump to the release position. The
    // scale runs one step beyond each end, so the ends of the groove reach
    // the minimum and the maximum (setValue clamps).
    if (!isSliderDown() && width() > 0) {
        // With a range of 0 to 100 and a width of 200 the span is 102: a release at x = 100 gives
        // -1 + 51 = 50, x = 0 gives -1, which is clamped to 0, and x = 200 gives 101, which is
        // clamped to 100.
        const float x = static_cast<float>(e->position().x());
        const float span = static_cast<float>(maximum() - minimum() + 2);
        setValue(static_cast<int>(static_cast<float>(minimum() - 1) + span * (x / static_cast<float>(width()))));
    }
    // Must follow the test above, because the base handler ends the down state of a grabbed handle
    // and a normal drag would then look like a click beside it.
    QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e)
{
    // Without the focus the event is left to the parent, so that turning the wheel over a slider
    // scrolls the surroundings instead of changing a value.
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}

// Time source for keyPressEvent when set; while it is empty the program's own clock is used.
std::function<double()> _QSlider::s_Clock;

void _QSlider::keyPressEvent(QKeyEvent* e)
{
    // A held key repeats faster than the chain can recompute; keys closer
    // than the interval are dropped.
    const double now = s_Clock ? s_Clock() : MP_UI_GetActualTime();
    // A dropped key does not touch m_dLastKeyTime, so the interval counts from the last accepted
    // key and a held key still gets through once per interval.
    if (now - m_dLastKeyTime < m_dKeyInterval)
        return;
    m_dLastKeyTime = now;
    QAbstractSlider::keyPressEvent(e);
}

// --- HDRSlider: construction ----------------------------------------------------

HDRSlider::HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText)
    : QAbstractSlider(parent)
{
    // The caption, box and unit are created here too but hidden, so the placeholder texts do not
    // show. The gradient of one blank is too short for SetStyleSheet and leaves the groove as it
    // is.
    Construct(QStringLiteral("UNDEFINED"), leftText, rightText, QStringLiteral("UNDEFINED"), 0, 100,
              kAutomaticSingleStep, 1, QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText,
                     bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, leftText, rightText, tr("%"), 0, 100, kAutomaticSingleStep, 1, QStringLiteral(" "), true,
              centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText,
                     const QString& unit, int min, int max, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, leftText, rightText, unit, min, max, kAutomaticSingleStep, 1, QStringLiteral(" "), true,
              centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& leftText, const QString& rightText,
                     const QString& unit, int min, int max, int singleStep, unsigned int valueStep, bool tracking,
                     QString gradient, bool centred)
    : QAbstractSlider(parent)
    , m_bTracking(tracking)
{
    Construct(name, leftText, rightText, unit, min, max, singleStep, valueStep, gradient, true, centred);
}

// Picks a round step near a twentieth of the range, at least 1. A range of 0 to 100 gives 5.1, cut
// to 5, and so step 5; 0 to 255 gives 12.85, cut to 12, and so step 10; 0 to 10 gives 0.6, cut to
// 0, and so step 1.
int HDRSlider::AutomaticSingleStep(int min, int max)
{
    const int n = static_cast<int>(static_cast<float>(max - min) / 20.0f + 0.1f);
    if (n <= 0)
        return 1;
    if (n <= 2)
        return n;
    if (n <= 7)
        return 5;
    if (n <= 15)
        return 10;
    if (n <= 36)
        return 25;
    if (n <= 74)
        return 50;
    if (n <= 174)
        return 100;
    if (n <= 374)
        return 250;
    if (n <= 749)
        return 500;
    if (n <= 1499)
        return 1000;
    if (n <= 2999)
        return 2000;
    if (n <= 5999)
        return 4000;
    return 8000;
}

void HDRSlider::Construct(const QString& name, const QString& leftText, const QString& rightText,
                          const QString& unit, int min, int max, int singleStep, unsigned int valueStep,
                          QString gradient, bool midAreaVisible, bool centred)
{
    // The range has to come first: the centre value, the inner slider and the number box are all
    // derived from minimum() and maximum() below.
    setRange(min, max);
    m_bStylesApplied = false;
    m_dLastPressTime = 0.0;
    m_iLastReported = kNoReport;
    m_iInitialMin = min;
    m_iInitialMax = max;
    m_bIsRadius = false;
    m_iNameFontSize = 10;
    m_iUnitFontSize = 11;
    m_iLeftFontSize = 9;
    m_iRightFontSize = 9;

    setSingleStep(singleStep == kAutomaticSingleStep ? AutomaticSingleStep(min, max) : singleStep);
    // A press on the groove beside the handle moves by one page; with a page of zero the value
    // waits for the release, where _QSlider jumps to the mouse position.
    setPageStep(0);
    SetCenterValueF(0.5f);
    // SetValueInt divides by the step, so zero is replaced by 1.
    m_uValueStep = valueStep == 0 ? 1 : valueStep;

    auto* mainLayout = new QVBoxLayout;
    mainLayout->setAlignment(Qt::AlignTop);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mainLayout);

    auto* textRow = new QHBoxLayout;
    textRow->setSpacing(0);
    textRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(textRow);
    m_pLeftLabel = new QLabel(leftText, this);
    m_pLeftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    textRow->addWidget(m_pLeftLabel);
    textRow->addSpacing(kTextGap);
    // Either branch creates the number box, which the connections and the first value below rely
    // on.
    if (centred)
        CreateMidAreaCentered(textRow, name, unit);
    else
        CreateMidArea(textRow, name, unit);
    if (!midAreaVisible)
        SetMidAreaVisible(false);
    textRow->addSpacing(kTextGap);
    m_pRightLabel = new QLabel(rightText, this);
    m_pRightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    textRow->addWidget(m_pRightLabel);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(sliderRow);
    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum(), maximum());
    m_pSlider->setSingleStep(QAbstractSlider::singleStep());
    m_pSlider->setPageStep(pageStep());
    // The inner slider tracks in every case, so the number box follows a drag; whether owners hear
    // of it is decided by m_bTracking in sliderUpdated.
    m_pSlider->setTracking(true);
    sliderRow->addWidget(m_pSlider);
    SetStyleSheet(gradient);

    // Slots run in the order of their connection: the box shows the new number before
    // sliderUpdated announces it.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);

    // Until an owner sets one, the value is what the range left (0 clamped).
    m_pSlider->blockSignals(true);
    // Signals are blocked so that the first value is not taken for user input and reported.
    m_pSlider->setValue(value());
    m_pSlider->blockSignals(false);
    m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(value());
    m_pSpinBox->blockSignals(false);
}

GUI::CSpinBox* HDRSlider::CreateSpinBox()
{
    auto* spin = new GUI::CSpinBox(this);
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spin->setRange(minimum(), maximum());
    // 40 wide, wider where the widest value of the range needs it in the
    // box's font (five digits or a minus sign and four, the largest font
    // size): the digits that do not fit would scroll out of sight.
    GUI::WidenForText(spin, 40);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    // A typed number is reported when it is complete, on Return or when the focus leaves.
    // Otherwise typing 120 would send 1, 12 and 120, each starting a recalculation in whoever
    // listens.
    spin->setKeyboardTracking(false);
    return spin;
}

void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_Name = name;
    m_Unit = unit;
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    m_pSpinBox = CreateSpinBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
    // Connected only after CreateSpinBox has set the range, which can itself change the box's
    // value.
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_Name = name;
    m_Unit = unit;
    auto* mid = new QHBoxLayout;
    row->addLayout(mid);
    // Equal stretches on both sides keep caption, box and unit together in the middle. The two
    // spacers are kept in members so that SetValueVisible can collapse them with the number.
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pNameLabel);
    m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addItem(m_pSpacerLeft);
    m_pSpinBox = CreateSpinBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox);
    m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addItem(m_pSpacerRight);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pUnitLabel);
    mid->addStretch(8);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

// --- Values -----------------------------------------------------------------------

int HDRSlider::GetValueInt() const
{
    return value();
}

float HDRSlider::GetValueF() const
{
    // A single-value range has no position; it reads as the start.
    if (maximum() == minimum())
        return 0.0f;
    // Position within the range: 50 in a range of 0 to 200 reads as 0.25.
    return static_cast<float>(value() - minimum()) / static_cast<float>(maximum() - minimum());
}

float HDRSlider::GetValueFloat() const
{
    if (maximum() <= minimum())
        return 0.0f;
    return Helper::MathClamp(static_cast<float>(value() - minimum()) / static_cast<float>(maximum() - minimum()),
                             0.0f, 1.0f);
}

void HDRSlider::SetValueInt(int v)
{
    // Round to the nearest multiple of the value step, halves up; below zero
    // the remainder is taken towards minus infinity so that the rule holds
    // there too.
    const long long s = m_uValueStep;
    // With step 5, 12 becomes 14 with remainder 4 and ends at 10, while 13 becomes 15 and stays
    // there. For -13 the sum is -11 with remainder -1, corrected to 4, which gives -15. The 64-bit
    // type keeps the addition from overflowing near the ends of int.
    const long long r = static_cast<long long>(v) + s / 2;
    long long rem = r % s;
    if (rem < 0)
        rem += s;
    const int rounded = static_cast<int>(Helper::MathClamp<long long>(r - rem, INT_MIN, INT_MAX));

    // The earlier blocking state is put back rather than simply cleared, because ApplyRadiusMode
    // gets here with the signals already blocked and needs them to stay so. Each widget clamps the
    // rounded number to its own range.
    const bool wasBlocked = blockSignals(true);
    QAbstractSlider::setValue(rounded);
    blockSignals(wasBlocked);
    if (m_pSpinBox) {
        const bool b = m_pSpinBox->blockSignals(true);
        m_pSpinBox->setValue(rounded);
        m_pSpinBox->blockSignals(b);
    }
    if (m_pSlider) {
        const bool b = m_pSlider->blockSignals(true);
        m_pSlider->setValue(rounded);
        m_pSlider->blockSignals(b);
    }
}

void HDRSlider::SetValueF(float t)
{
    t = Helper::MathClamp(t, 0.0f, 1.0f);
    // max - min + 1 equal buckets; t = 1 lands on max through the clamp.
    const float buckets = static_cast<float>(maximum() - minimum() + 1);
    // In a range of 0 to 3 there are four buckets, so 0.2 gives 0 and 0.5 gives 2; 1.0 gives 4,
    // which the range cuts to 3. The extra bucket also makes a position from GetValueF return to
    // its value: 30 of 100 reads 0.3, and 101 * 0.3 = 30.3 is cut to 30.
    SetValueInt(minimum() + static_cast<int>(buckets * t));
}

void HDRSlider::SetValueFloat(float t)
{
    // Scales by the distance between the ends, as GetValueFloat does, and not by the number of
    // buckets as SetValueF does.
    SetValueInt(Helper::MathClamp(minimum() + Helper::MathRound(static_cast<float>(maximum() - minimum()) * t),
                                  minimum(), maximum()));
}

void HDRSlider::SetResetToValueF(float t)
{
    SetValueF(t);
    // Records the value as already reported, so a value set by the program is not announced until
    // the user moves away from it.
    m_iLastReported = m_pSlider ? m_pSlider->value() : value();
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    // The opposite of SetResetToValueF: nothing is emitted here, but the next EmitValueUpdated
    // reports the centre even if it equals the last reported value.
    m_iLastReported = kNoReport;
}

void HDRSlider::EmitValueUpdated()
{
    // Compares with the inner slider, so callers run SetValueInt first to have the rounded value
    // there. The value is recorded before the signal goes out, so a receiver that leads back here
    // with the same value causes no second one.
    if (!m_pSlider || m_pSlider->value() == m_iLastReported)
        return;
    m_iLastReported = m_pSlider->value();
    emit valueUpdated();
}

int HDRSlider::GetCenterValueInt() const
{
    return m_iCenterValue;
}

float HDRSlider::GetCenterValueF() const
{
    if (maximum() == minimum())
        return 0.0f;
    return static_cast<float>(m_iCenterValue - minimum()) / static_cast<float>(maximum() - minimum());
}

void HDRSlider::SetCenterValueInt(int c)
{
    // The clamp uses the range in force now, so a new range must be set before the centre. The
    // value step is not applied here but only when SetToCenterValue passes the number to
    // SetValueInt.
    m_iCenterValue = Helper::MathClamp(c, minimum(), maximum());
}

void HDRSlider::SetCenterValueF(float t)
{
    t = Helper::MathClamp(t, 0.0f, 1.0f);
    // The fraction is cut off, not rounded: 0.5 in a range of 0 to 5 gives 2.
    SetCenterValueInt(minimum() + static_cast<int>(static_cast<float>(maximum() - minimum()) * t));
}

void HDRSlider::SetCenterValueFloat(float t)
{
    SetCenterValueInt(Helper::MathClamp(
        minimum() + Helper::MathRound(static_cast<float>(maximum() - minimum()) * t), minimum(), maximum()));
}

// --- Appearance ---------------------------------------------------------------------

void HDRSlider::SetName(QString name)
{
    m_Name = name;
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
}

void HDRSlider::SetValueWidth(int w)
{
    // Sets the minimum and maximum width alike, which TextRowWidth then uses in place of the box's
    // size hint.
    if (m_pSpinBox)
        m_pSpinBox->setFixedWidth(w);
}

void HDRSlider::SetValueVisible(bool visible)
{
    if (m_pSpinBox)
        m_pSpinBox->setVisible(visible);
    if (m_pUnitLabel)
        m_pUnitLabel->setVisible(visible);
    // Changing a spacer's size does not make its layout recompute, hence the invalidate below.
    if (m_pSpacerLeft && m_pSpacerRight) {
        const int w = visible ? 4 : 0;
        m_pSpacerLeft->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerRight->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (layout())
            layout()->invalidate();
    }
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetStyleSheet(QString gradient)
{
    // The text is inserted into qlineargradient after the direction, so it has to be a list of
    // stops such as "stop:0 black, stop:1 white".
    if (gradient.length() <= 1 || !m_pSlider)
        return;
    m_pSlider->setStyleSheet(QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                            "x2:1, y2:0, ")
                             + gradient + QStringLiteral("); }"));
}

void HDRSlider::SetEnabled(bool enabled)
{
    const bool wasBlocked = blockSignals(true);
    setEnabled(enabled);
    blockSignals(wasBlocked);
    // Has to follow setEnabled, because the style is chosen from the resulting isEnabled().
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pSpinBox)
        return;
    QString style = kHiddenSpinButtons;
    if (!isEnabled()) {
        // The number takes the background's colour and vanishes.
        const QColor c = m_pSpinBox->palette().brush(m_pSpinBox->backgroundRole()).color();
        style += QLatin1Char(' ')
               + QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                   c.alpha());
    }
    // Replaces the whole style sheet of the box, which is why the rules hiding the arrows are put
    // in each time; enabling the slider again drops the colour rule and the number reappears.
    m_pSpinBox->setStyleSheet(style);
}

void HDRSlider::SetConstantStyleSheets()
{
    if (!m_pSlider)
        return;
    auto styleLabel = [](QLabel* label, int size) {
        if (label && size > 0)
            label->setStyleSheet(FontStyle(size));
    };
    styleLabel(m_pNameLabel, m_iNameFontSize);
    // The value style, which is the plain arrow-less style while enabled and
    // keeps the number hidden for a slider disabled before its first show.
    SetValueFontStyle();
    styleLabel(m_pUnitLabel, m_iUnitFontSize);
    styleLabel(m_pLeftLabel, m_iLeftFontSize);
    styleLabel(m_pRightLabel, m_iRightFontSize);
    // Fitted last, since the text widths depend on the fonts just set.
    FitTextRow();
}

int HDRSlider::TextRowWidth() const
{
    // Starts with the gaps next to the two end texts. Hidden parts are left out by their own
    // hidden flag, so the sum is also right while the slider as a whole is not on screen.
    int needed = 2 * kTextGap;
    // A label takes at least its minimum width (the caption's), however
    // short its text.
    for (const QLabel* label : {m_pLeftLabel, m_pNameLabel, m_pUnitLabel, m_pRightLabel})
        if (label && !label->isHidden())
            needed += std::max(label->minimumWidth(),
                               label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin());
    // The value box at the width the row lays it out at (its widest value's,
    // or the fixed one an owner set), and the spacings on both sides of it.
    if (m_pSpinBox && !m_pSpinBox->isHidden())
        needed += m_pSpinBox->sizeHint()
                      .expandedTo(m_pSpinBox->minimumSize())
                      .boundedTo(m_pSpinBox->maximumSize())
                      .width() +
                  8;
    return needed;
}

void HDRSlider::FitTextRow()
{
    // A translated name or end text can be wider than the row: the caption's
    // spare room, then the end texts, then the name step down until the
    // texts fit.
    constexpr int kSmallestFontSize = 8;
    // A font from a style sheet reaches fontMetrics only when the widget is polished; measured
    // earlier, the texts would have the width of the old font.
    for (QLabel* label : {m_pLeftLabel, m_pNameLabel, m_pUnitLabel, m_pRightLabel})
        if (label)
            label->ensurePolished();
    // Each pass narrows the caption, lowers a font size or leaves the loop, so it comes to an end.
    // A width of zero means there is nothing to fit to yet.
    while (width() > 0 && TextRowWidth() > width()) {
        // The caption's minimum width beyond its text is empty room: it
        // goes first, before any text gets smaller.
        const int nameText = m_pNameLabel ? m_pNameLabel->fontMetrics().horizontalAdvance(m_pNameLabel->text()) +
                                                2 * m_pNameLabel->margin()
                                          : 0;
        if (m_pNameLabel && !m_pNameLabel->isHidden() && m_pNameLabel->minimumWidth() > nameText) {
            // If 230 pixels are needed and 200 are there, a caption of 40 pixels with a minimum of
            // 90 is cut to 60, which removes the excess of 30. It never goes below the text's own
            // width.
            m_pNameLabel->setMinimumWidth(
                std::max(nameText, m_pNameLabel->minimumWidth() - (TextRowWidth() - width())));
            continue;
        }
        if (m_iLeftFontSize > kSmallestFontSize || m_iRightFontSize > kSmallestFontSize) {
            // The end texts shrink together, and the limit holds one at 8 while the other still
            // has a way to go. From the starting sizes they drop from 9 to 8 once, after which the
            // name goes from 10 to 9 and 8.
            m_iLeftFontSize = std::max(kSmallestFontSize, m_iLeftFontSize - 1);
            m_iRightFontSize = std::max(kSmallestFontSize, m_iRightFontSize - 1);
            for (QLabel* label : {m_pLeftLabel, m_pRightLabel})
                if (label)
                    label->setStyleSheet(FontStyle(label == m_pLeftLabel ? m_iLeftFontSize : m_iRightFontSize));
        } else if (m_pNameLabel && m_iNameFontSize > kSmallestFontSize) {
            m_pNameLabel->setStyleSheet(FontStyle(--m_iNameFontSize));
        } else {
            // Nothing is left to shrink; the unit keeps its size and the row stays wider than the
            // slider.
            break;
        }
    }
}

// --- Slots --------------------------------------------------------------------------

void HDRSlider::sliderUpdated()
{
    // In a tracked drag from 10 to 12, each new value sends valueUpdated and controlUpdated; the
    // release finds 12 already reported and sends only controlFinished. Without tracking the drag
    // is silent and the release sends both valueUpdated and controlFinished. Keys and jumps come
    // with the handle up and so finish at once.
    const bool down = m_pSlider->isSliderDown();
    if (!down || m_bTracking) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (down) {
        if (m_bTracking)
            emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::updateSpinBoxValue(int v)
{
    if (!m_pSpinBox)
        return;
    // Blocked so that the number does not come back through spinboxUpdated as if it had been
    // typed. In an untracked drag the box shows the handle's raw value, which SetValueInt rounds
    // on release.
    const bool wasBlocked = m_pSpinBox->blockSignals(true);
    m_pSpinBox->setValue(v);
    m_pSpinBox->blockSignals(wasBlocked);
}

void HDRSlider::spinboxUpdated()
{
    // Also writes the rounded number back into the box, so a typed 12 turns into 10 with step 5.
    SetValueInt(m_pSpinBox->value());
    // The box stays silent while the receivers run, so a change they make to it does not lead back
    // here.
    const bool wasBlocked = m_pSpinBox->blockSignals(true);
    EmitValueUpdated();
    emit controlFinished();
    m_pSpinBox->blockSignals(wasBlocked);
}

void HDRSlider::sliderClicked()
{
    if (!m_bResetOnDoubleClick)
        return;
    // Presses 150 ms apart move the handle to the centre. Nothing is reported yet:
    // SetToCenterValue clears the last reported value, and the release of the handle announces the
    // new one through sliderUpdated.
    if (MP_UI_CalcTimeDifference(m_dLastPressTime) <= kDoublePressMs)
        SetToCenterValue();
    m_dLastPressTime = MP_UI_GetActualTime();
}

// --- Events -------------------------------------------------------------------------

void HDRSlider::wheelEvent(QWheelEvent* e)
{
    // A wheel event ignored by the inner slider arrives here and is passed on in the same way, up
    // to a scroll area around the control.
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}

void HDRSlider::showEvent(QShowEvent* e)
{
    // Done once, so sizes reduced by FitTextRow are not applied afresh at every show.
    if (!m_bStylesApplied) {
        m_bStylesApplied = true;
        SetConstantStyleSheets();
    }
    QWidget::showEvent(e);
}

void HDRSlider::changeEvent(QEvent* e)
{
    // Before the first show no refit is queued, as showEvent makes the first one. The queued call
    // is bound to this object and lapses if the slider is destroyed before it runs.
    QAbstractSlider::changeEvent(e);
    // Another style sheet (a font size chosen from the view menu) gives the
    // value box another font and so another width; the texts beside it are
    // fitted again once every child has taken its new style.
    if (e->type() == QEvent::StyleChange && m_bStylesApplied)
        QMetaObject::invokeMethod(this, [this] { FitTextRow(); }, Qt::QueuedConnection);
}

void HDRSlider::ApplyRadiusMode()
{
    const float quality = MP_UI_GetCalculationQuality();
    // An initial maximum of 100 gives 200 at quality 1.0, 100 at 0.5 and 50 at 0.25; the 0.5 added
    // rounds to the nearest integer.
    const int newMax = static_cast<int>(static_cast<float>(m_iInitialMax) * quality * 2.0f + 0.5f);
    const int oldMax = maximum();
    if (oldMax != newMax) {
        Helper::TraceLine(QStringLiteral("SliderMax from %1 to %2").arg(oldMax).arg(newMax));
        const bool b0 = blockSignals(true);
        const bool b1 = m_pSlider->blockSignals(true);
        const bool b2 = m_pSpinBox ? m_pSpinBox->blockSignals(true) : false;
        // Position and centre are read before setRange, which may clamp the value to the new
        // maximum and lose the position.
        const float t = GetValueF();
        const int centre = m_iCenterValue;
        setRange(m_iInitialMin, newMax);
        if (oldMax > 0) {
            const float scale = static_cast<float>(newMax) / static_cast<float>(oldMax);
            // When the maximum goes from 100 to 50 with a minimum of 0, a centre of 50 becomes 25.
            // This follows setRange because SetCenterValueInt clamps to the current range.
            SetCenterValueInt(static_cast<int>(static_cast<float>(centre - m_iInitialMin) * scale
                                               + static_cast<float>(m_iInitialMin) + 0.5f));
        }
        m_pSlider->setRange(m_iInitialMin, newMax);
        if (m_pSpinBox)
            m_pSpinBox->setRange(m_iInitialMin, newMax);
        // Only now do all three holders of the value have the new range; earlier, one of them
        // would clamp to the old one. Position 0.4 in 0 to 50 gives 51 * 0.4 = 20.4, so 20.
        SetValueF(t);
        if (m_pSpinBox)
            m_pSpinBox->blockSignals(b2);
        m_pSlider->blockSignals(b1);
        blockSignals(b0);
    }
    if (GUI::IMainWindowServices* mainWindow = GUI::MainWindowServices())
        mainWindow->SetPreviewRadiusText(m_Name);
    // Passes on the current value as a radius, 20 in the example above, even when the range has
    // not changed.
    MP_UI_SetActualRadiusSize(static_cast<float>(minimum())
                              + GetValueF() * static_cast<float>(maximum() - minimum()));
}

void HDRSlider::paintEvent(QPaintEvent* e)
{
    // The quality is looked up at each paint, so a change takes effect with the next repaint. The
    // repaint that a new range causes finds the maximum already right and does not change it
    // again.
    if (m_bIsRadius && m_pSlider)
        ApplyRadiusMode();
    QWidget::paintEvent(e);
}
