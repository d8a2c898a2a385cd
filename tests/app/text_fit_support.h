// What a person sees of a window's texts, measured with the window's own
// fonts and style: a text wider or taller than its widget (cut), a text that
// runs into a neighbour or that another control covers (overlap), and tabs
// squeezed until their names are elided. Each finding is one line naming the
// text, so that a failure says what to mend.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>

namespace TextFit {

// Lets posted layout requests and resizes run, as they do before a window
// first paints.
inline void settle(int milliseconds = 150)
{
    QElapsedTimer t;
    t.start();
    do
        QApplication::processEvents();
    while (t.elapsed() < milliseconds);
}

// The part of a widget that can be seen inside `root`: its rectangle cut by
// every parent's, in root coordinates; empty when a parent hides it.
inline QRect visiblePart(QWidget* widget, QWidget* root, QRect inside)
{
    QRect r(widget->mapTo(root, inside.topLeft()), inside.size());
    for (QWidget* w = widget; w && w != root; w = w->parentWidget()) {
        if (QWidget* parent = w->parentWidget())
            r &= QRect(parent->mapTo(root, QPoint()), parent->size());
    }
    return r;
}

inline bool shownIn(QWidget* widget, QWidget* root)
{
    return widget->isVisibleTo(root) && widget->width() > 0 && widget->height() > 0 &&
           !visiblePart(widget, root, widget->rect()).isEmpty();
}

inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
}

// The size a plain or rich label text takes on one line per line break.
inline QSize labelTextSize(QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return doc.size().toSize();
    }
    const int flags = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
    return label->fontMetrics().size(flags, text);
}

// The widest line of a word-wrapped label's text laid out at `width`: wider
// than `width` where a word does not fit on a line of its own.
inline int wrappedTextWidth(QLabel* label, int width)
{
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    doc.setDefaultTextOption(option);
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        doc.setHtml(label->text());
    else
        doc.setPlainText(label->text());
    doc.setTextWidth(width);
    return qCeil(doc.idealWidth());
}

// Where a label draws its text, by its alignment inside the label.
inline QRect labelTextRect(QLabel* label)
{
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QSize text = labelTextSize(label).boundedTo(box.size());
    return QStyle::alignedRect(label->layoutDirection(), QFlag(int(label->alignment())), text, box);
}

inline QStyleOptionButton buttonOption(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return option;
}

// The width a button's label needs beside its icon.
inline int buttonLabelWidth(QAbstractButton* button)
{
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// The width a line edit draws its text in: its contents less the style's
// frame and the text margins, less the two pixels the editor keeps free at
// either side.
inline int lineEditRoom(QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * 2;
}

// A value box scrolls a value wider than its field: the digits that scroll
// out are not seen. The editor needs one pixel more for its cursor. Empty
// where the value it shows fits.
inline QString cutValue(QAbstractSpinBox* box)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    if (!edit || edit->text().isEmpty())
        return QString();
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 1;
    if (needed <= lineEditRoom(edit))
        return QString();
    return QStringLiteral("cut: value box %1 needs %2 of %3 px").arg(quoted(edit->text())).arg(needed).arg(lineEditRoom(edit));
}

// Every shown value box of `root` at each end of its range, where the
// widest value it can show lies (five digits, a minus sign): the ends that
// do not fit. The box is told without a signal and shows its value again
// afterwards, so nothing it controls moves.
template<class Box>
QStringList cutValuesAtTheEnds(QWidget* root)
{
    QStringList faults;
    for (Box* box : root->findChildren<Box*>()) {
        if (!shownIn(box, root))
            continue;
        const QSignalBlocker quiet(box);
        const auto value = box->value();
        for (const auto end : {box->minimum(), box->maximum()}) {
            box->setValue(end);
            if (const QString fault = cutValue(box); !fault.isEmpty())
                faults << fault;
        }
        box->setValue(value);
    }
    return faults;
}

inline QStringList cutWidestValues(QWidget* root)
{
    return cutValuesAtTheEnds<QSpinBox>(root) + cutValuesAtTheEnds<QDoubleSpinBox>(root);
}

// Texts that do not fit their own widget.
inline QStringList cutTexts(QWidget* root)
{
    QStringList faults;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!shownIn(label, root) || label->text().trimmed().isEmpty())
            continue;
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A word longer than the line cannot wrap; wrapped lines must all
            // be there.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                faults << QStringLiteral("cut: %1 needs %2 of %3 px height").arg(quoted(label->text())).arg(needed).arg(label->height());
            if (const int widest = wrappedTextWidth(label, box.width()); widest > box.width())
                faults << QStringLiteral("cut: %1 has a word of %2 px in %3 px").arg(quoted(label->text())).arg(widest).arg(box.width());
            continue;
        }
        const QSize needed = labelTextSize(label);
        if (needed.width() > box.width())
            faults << QStringLiteral("cut: %1 needs %2 of %3 px").arg(quoted(label->text())).arg(needed.width()).arg(box.width());
        else if (needed.height() > box.height() + 2)
            faults << QStringLiteral("cut: %1 needs %2 of %3 px height").arg(quoted(label->text())).arg(needed.height()).arg(box.height());
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!shownIn(button, root) || button->text().trimmed().isEmpty())
            continue;
        int available = 0;
        int needed = 0;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            needed = button->sizeHint().width();
            available = button->width();
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            needed = tool->sizeHint().width();
            available = tool->width();
        } else {
            const QStyleOptionButton option = buttonOption(button);
            available = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            needed = buttonLabelWidth(button);
        }
        if (needed > available)
            faults << QStringLiteral("cut: %1 %2 needs %3 of %4 px")
                          .arg(QLatin1String(button->metaObject()->className()), quoted(button->text()))
                          .arg(needed)
                          .arg(available);
    }
    for (QComboBox* combo : root->findChildren<QComboBox*>()) {
        if (!shownIn(combo, root) || combo->isEditable() || combo->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        int needed = combo->fontMetrics().horizontalAdvance(combo->currentText()) + 2;
        if (!option.currentIcon.isNull())
            needed += combo->iconSize().width() + 4;
        if (needed > field.width())
            faults << QStringLiteral("cut: combo box %1 needs %2 of %3 px").arg(quoted(combo->currentText())).arg(needed).arg(field.width());
    }
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>())
        if (shownIn(box, root))
            if (const QString fault = cutValue(box); !fault.isEmpty())
                faults << fault;
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        if (!shownIn(group, root) || group->title().trimmed().isEmpty())
            continue;
        const int needed = group->fontMetrics().horizontalAdvance(group->title());
        if (needed > group->width())
            faults << QStringLiteral("cut: group title %1 needs %2 of %3 px").arg(quoted(group->title())).arg(needed).arg(group->width());
    }
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!shownIn(bar, root))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            const int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width();
            if (!bar->isTabVisible(i))
                continue;
            if (tab.width() < needed || !bar->rect().contains(tab))
                faults << QStringLiteral("elided: tab %1").arg(quoted(bar->tabText(i)));
        }
    }
    // A text widget that reaches out of its parent is cut at the parent's edge.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        QWidget* parent = widget->parentWidget();
        if (!parent || !shownIn(widget, root) || parent->inherits("QAbstractScrollArea") ||
            parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty())
            continue;
        if (!parent->rect().contains(widget->geometry()))
            faults << QStringLiteral("outside its parent: %1 at x %2..%3, y %4..%5 in %6 x %7")
                          .arg(quoted(text))
                          .arg(widget->geometry().left())
                          .arg(widget->geometry().right())
                          .arg(widget->geometry().top())
                          .arg(widget->geometry().bottom())
                          .arg(parent->width())
                          .arg(parent->height());
    }
    return faults;
}

// A text as drawn and the widget that draws it, in root coordinates.
struct SText
{
    QRect rect;
    QString text;
    QWidget* owner;
};

inline bool related(QWidget* a, QWidget* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Texts that run into each other, and controls that cover a text or
// another control.
inline QStringList overlappingTexts(QWidget* root)
{
    QList<SText> texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (shownIn(label, root) && !label->text().trimmed().isEmpty())
            texts.append({visiblePart(label, root, labelTextRect(label)), label->text(), label});
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!shownIn(button, root) || button->text().trimmed().isEmpty())
            continue;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            // The box and its text, from the left; the rest of the widget is
            // empty.
            const QSize size = button->sizeHint().boundedTo(button->size());
            const QRect drawn = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size, button->rect());
            texts.append({visiblePart(button, root, drawn), button->text(), button});
        }
    }
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!shownIn(widget, root))
            continue;
        const bool button = qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget) &&
                            !qobject_cast<QRadioButton*>(widget);
        if (button || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
            (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) &&
             !qobject_cast<QComboBox*>(widget->parentWidget())) ||
            (qobject_cast<QAbstractSlider*>(widget) && !widget->inherits("QScrollBar")))
            controls << widget;
    }
    QStringList faults;
    // Texts side by side need a gap to be read apart; a text may come
    // closer to the edge of a box or button, but not touch it.
    constexpr int kGap = 3;
    constexpr int kControlGap = 2;
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const SText& a = texts[i];
            const SText& b = texts[j];
            if (related(a.owner, b.owner) || a.rect.isEmpty() || b.rect.isEmpty() || a.rect.top() > b.rect.bottom() ||
                b.rect.top() > a.rect.bottom())
                continue;
            if (a.rect.adjusted(-kGap, 0, kGap, 0).intersects(b.rect))
                faults << QStringLiteral("runs together: %1 and %2").arg(quoted(a.text), quoted(b.text));
        }
    const auto name = [](QWidget* w) {
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), quoted(button->text()));
        return QLatin1String(w->metaObject()->className()) +
               (w->objectName().isEmpty() ? QString() : QStringLiteral(" ") + w->objectName());
    };
    // Where two widgets meet, in root coordinates: x from..to of each.
    const auto place = [root](QWidget* a, QWidget* b) {
        const QRect ra(a->mapTo(root, QPoint()), a->size());
        const QRect rb(b->mapTo(root, QPoint()), b->size());
        return QStringLiteral("x %1..%2 and %3..%4, y %5")
            .arg(ra.left()).arg(ra.right()).arg(rb.left()).arg(rb.right()).arg(ra.top());
    };
    for (QWidget* control : controls) {
        const QRect area = visiblePart(control, root, control->rect());
        for (const SText& text : texts)
            if (!related(control, text.owner) && area.adjusted(-kControlGap, 0, kControlGap, 0).intersects(text.rect))
                faults << QStringLiteral("%1 covers %2 at %3").arg(name(control), quoted(text.text), place(control, text.owner));
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (!related(controls[i], controls[j]) &&
                visiblePart(controls[i], root, controls[i]->rect()).intersects(visiblePart(controls[j], root, controls[j]->rect())))
                faults << QStringLiteral("%1 and %2 overlap at %3").arg(name(controls[i]), name(controls[j]), place(controls[i], controls[j]));
    return faults;
}

inline QStringList textFaults(QWidget* root)
{
    return cutTexts(root) + overlappingTexts(root);
}

inline void clickTab(QTabBar* bar, int index)
{
    const QPoint at = bar->tabRect(index).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    }
}

// The window and every page of its tab widgets, each tab clicked as the user
// clicks it; `where` names the window in the findings.
inline QStringList windowFaults(QWidget* window, const QString& where)
{
    QStringList faults;
    const auto check = [&](const QString& page) {
        settle();
        for (const QString& fault : textFaults(window))
            faults << page + QStringLiteral(": ") + fault;
    };
    check(where);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!shownIn(tabs, window))
            continue;
        const int before = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && i != before) {
                clickTab(tabs->tabBar(), i);
                check(where + QStringLiteral(" / ") + tabs->tabText(i));
            }
        clickTab(tabs->tabBar(), before);
    }
    return faults;
}

} // namespace TextFit
