// Spin boxes of the kit: no context menu, values taken when editing is
// finished (not on every key), and wheel input only while focused, so that
// scrolling a panel never changes a value by passing over it.
#pragma once

#include <QDoubleSpinBox>
#include <QFocusEvent>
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
