// Plays the user's part in the modal windows a command opens, one step per
// window: a step waits until its kind of window is the active modal one and
// then works it with the keyboard and the mouse, as a user would. Keys go
// the way the window system's do: the program's shortcuts see them first.
#pragma once

#include "cropcontrols.h"
#include "app_test_support.h"
#include "croplabel.h"
#include "cropselection.h"
#include "cropwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMouseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>

// The shortcut map's entry that QtGui exports for its test library: a key
// press offered to the shortcuts first, as one from the window system is.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

// Its entry for mouse events, the way the window system delivers them: the
// application's button state follows, which the main window's dock edges
// read while they are dragged.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace AppTest {

// A drag with the left button from `from` to `to` (window coordinates of a
// top-level widget), delivered as the window system would.
inline void dragInWindow(QWidget* window, QPoint from, QPoint to)
{
    QWindow* handle = window->windowHandle();
    static int clock = 1000;
    const auto send = [&](QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type) {
        qt_handleMouseEvent(handle, QPointF(at), QPointF(window->mapToGlobal(at)), state, button, type, Qt::NoModifier,
                            clock += 20);
        QApplication::processEvents();
    };
    send(from, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    send(from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    for (int step = 1; step <= 4; ++step)
        send(from + (to - from) * step / 4, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    send(to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// One key pressed and released on the widget with the focus in its window.
inline void keyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    if (!qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, text, false, 1)) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Typed character by character; the line editors take the event's text.
inline void keyClicks(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        const int key = u >= 'A' && u <= 'Z' ? Qt::Key_A + (u - 'A')
                        : u >= '0' && u <= '9' ? Qt::Key_0 + (u - '0')
                                               : Qt::Key_unknown;
        keyClick(widget, key, Qt::NoModifier, QString(c));
    }
}

// An entry chosen in a combo box as with the mouse: the list is opened
// and the entry clicked.
inline void chooseInCombo(QComboBox* combo, int index)
{
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    const QModelIndex item = list->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(item);
    const QPoint at = list->visualRect(item).center();
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
    QApplication::processEvents();
}

// The crop window's selection with its left edge pulled in by a quarter
// of its width, with the mouse.
inline void pullInTheLeftCropEdge(CCropWindow& crop)
{
    QWidget* canvas = crop.Canvas();
    const QRect r = QRect(crop.Canvas()->Selection()->Selection());
    const QPoint from(r.left(), r.center().y()), to = from + QPoint(r.width() / 4, 0);
    sendMouse(canvas, QEvent::MouseMove, from, Qt::NoButton);
    sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class ModalScript : public QObject
{
public:
    // Acts on the active modal window; false while it is not the window the
    // step is waiting for.
    using Step = std::function<bool(QWidget* modal)>;

    ModalScript()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::tick);
        m_timer.start();
    }

    ModalScript& then(Step step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }
    bool finished() const { return m_steps.empty(); }
    // What the message boxes said, in order.
    QStringList m_messages;

    // The save dialog: notes the type it offers, chooses `type` in its type
    // list with the arrow keys, types `name` over the proposed one and
    // presses Return.
    ModalScript& fileDialog(const QString& name, const QString& type = QString(), QString* offered = nullptr)
    {
        return then([=](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            if (offered)
                *offered = dialog->selectedNameFilter();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (types && !type.isEmpty()) {
                types->setFocus();
                const int wanted = types->findText(type);
                while (wanted >= 0 && types->currentIndex() != wanted)
                    keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            }
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return false;
            edit->setFocus();
            edit->selectAll();
            keyClicks(edit, name);
            keyClick(edit, Qt::Key_Return);
            return true;
        });
    }

    // The crop window before a save: `look` sees it as it opened, then its
    // apply button is clicked.
    ModalScript& cropWindow(std::function<void(CCropWindow&)> look = {})
    {
        return then([=](QWidget* modal) {
            auto* crop = qobject_cast<CCropWindow*>(modal);
            if (!crop)
                return false;
            QApplication::processEvents();
            if (look)
                look(*crop);
            crop->BottomControls()->AcceptButton(CCropWindow::eMODE_RESULT_IMAGE)->click();
            return true;
        });
    }

    // A message box: its text is noted and the button with `button` clicked.
    ModalScript& messageBox(const QString& button)
    {
        return then([=, this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) {
                    m_messages << box->text();
                    b->click();
                    return true;
                }
            return false;
        });
    }

private:
    void tick()
    {
        if (m_steps.empty())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Taken off first: a step whose click opens the next window runs
        // that window's loop inside it, where the next step must act.
        Step step = m_steps.front();
        m_steps.pop_front();
        if (!step(modal))
            m_steps.push_front(step);
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
};

} // namespace AppTest
