// Spin boxes of the kit: no context menu, values taken when editing is
// finished (not on every key), and wheel input only while focused, so that
// scrolling a panel never changes a value by passing over it.
#pragma once

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSpinBox>
#include <QWheelEvent>

namespace GUI {

template<typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent)
        : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // A chord with Ctrl, Alt or Meta goes to the program's shortcuts first
    // (undo point, save, ...): the line editor would otherwise claim several
    // of them for itself (Ctrl+U clears the line, Ctrl+E goes to its end) and
    // the command would do nothing while a value field has the focus. The
    // field keeps the clipboard, undo and word keys; a chord no shortcut
    // takes still reaches it as a key press. A typed value counts before
    // the command runs.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && PassesToShortcuts(static_cast<QKeyEvent*>(e))) {
            this->interpretText();
            e->ignore();
            return true;
        }
        return T::event(e);
    }

    static bool PassesToShortcuts(const QKeyEvent* k)
    {
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        static const QKeySequence::StandardKey kept[] = {
            QKeySequence::Copy,           QKeySequence::Cut,          QKeySequence::Paste,
            QKeySequence::Undo,           QKeySequence::Redo,         QKeySequence::SelectAll,
            QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
            QKeySequence::SelectPreviousWord, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        };
        for (QKeySequence::StandardKey key : kept)
            if (k->matches(key))
                return false;
        return true;
    }

    void wheelEvent(QWheelEvent* e) override
    {
        if (this->hasFocus())
            QAbstractSpinBox::wheelEvent(e);
        else
            e->ignore(); // the surrounding scroll area scrolls instead
    }

    void focusInEvent(QFocusEvent* e) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        QAbstractSpinBox::focusInEvent(e);
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        QAbstractSpinBox::focusOutEvent(e);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

} // namespace GUI
