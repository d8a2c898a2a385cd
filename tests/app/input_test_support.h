// Input as the window system delivers it: key presses and mouse clicks go
// through Qt's platform path (shortcut map, active window, focus widget,
// modal blocking) exactly as a user's do, offscreen too. The two entry
// points are the ones Qt's own test library drives windows with; they are
// exported by QtGui.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace Input {

// Shows the window and makes it the active one, so that its shortcuts and
// its focus widget receive keys.
inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != window && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QApplication::activeWindow() == window;
}

// A key (with modifiers) pressed and released in the active window.
inline void key(QWidget* window, int code, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QWindow* handle = window->window()->windowHandle();
    qt_handleKeyEvent(handle, QEvent::KeyPress, code, mods, text);
    if (handle) // the press may have closed the window
        qt_handleKeyEvent(handle, QEvent::KeyRelease, code, mods, text);
}

// Text typed key by key into the focus widget.
inline void type(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        key(window, c.unicode(), Qt::NoModifier, QString(c));
}

// A press and release of `button` at pos of widget (its centre by
// default); a context menu, when the widget has one, comes from a right
// button's press.
inline void clickWith(Qt::MouseButton button, QWidget* widget, QPoint pos)
{
    static int timestamp = 1000;
    if (pos.x() < 0)
        pos = widget->rect().center();
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    const QPointF local = widget->mapTo(top, QPointF(pos));
    const QPointF global = top->mapToGlobal(local);
    // Far apart in time, so that two clicks never make a double click.
    timestamp += 1000;
    qt_handleMouseEvent(handle, local, global, button, button, QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    timestamp += 50;
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, Qt::NoModifier,
                        timestamp);
}

// A left click at pos of widget (its centre by default).
inline void click(QWidget* widget, QPoint pos = QPoint(-1, -1))
{
    clickWith(Qt::LeftButton, widget, pos);
}

inline void rightClick(QWidget* widget, QPoint pos)
{
    clickWith(Qt::RightButton, widget, pos);
}

// The pointer moved onto pos of widget, no button held.
inline void move(QWidget* widget, QPoint pos)
{
    QWidget* top = widget->window();
    const QPointF local = widget->mapTo(top, QPointF(pos));
    qt_handleMouseEvent(top->windowHandle(), local, top->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, 0);
}

// Two clicks within the double-click time at pos of widget.
inline void doubleClick(QWidget* widget, QPoint pos)
{
    static int timestamp = 500000;
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    const QPointF local = widget->mapTo(top, QPointF(pos));
    const QPointF global = top->mapToGlobal(local);
    timestamp += 5000;
    for (int i = 0; i < 2 && handle; ++i) {
        qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, timestamp);
        timestamp += 20;
        if (top->windowHandle())
            qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                                Qt::NoModifier, timestamp);
        timestamp += 20;
        handle = top->windowHandle();
    }
}

// A command chosen from the menu bar with the mouse: a click on the menu's
// title, then on each submenu's entry (which opens it), then on the command
// itself. path: the menu bar's entry (a menu's menuAction()), the entries of
// the submenus, the command. False when a menu did not open or an entry was
// not in it.
inline bool chooseFromMenuBar(QMenuBar* bar, const QList<QAction*>& path)
{
    const auto opened = [](QMenu* menu) {
        QElapsedTimer clock;
        clock.start();
        while (!menu->isVisible() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return menu->isVisible();
    };
    if (path.size() < 2 || !path.front()->menu() || bar->actionGeometry(path.front()).isEmpty())
        return false;
    click(bar, bar->actionGeometry(path.front()).center());
    QMenu* menu = path.front()->menu();
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (!opened(menu))
            return false;
        const QRect entry = menu->actionGeometry(path[i]);
        if (entry.isEmpty())
            return false;
        move(menu, entry.center());
        click(menu, entry.center());
        QCoreApplication::processEvents();
        if (i + 1 < path.size()) {
            if (!path[i]->menu())
                return false;
            menu = path[i]->menu();
        }
    }
    return true;
}

// Waits for modal windows and acts on each from inside its own event loop,
// as a user does once it shows: the first queued answer that fits the kind
// of window takes it. The texts of the boxes seen are kept.
class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        m_Poll.setInterval(20);
        connect(&m_Poll, &QTimer::timeout, this, &ModalAnswers::poll);
        m_Poll.start();
    }
    // The next message box: the button with this text is clicked.
    void clickButton(const QString& text)
    {
        m_Queue.push_back([this, text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            m_Seen << box->text() + QLatin1Char('|') + box->informativeText();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == text) {
                    click(b);
                    QCoreApplication::processEvents();
                    if (box->isVisible()) {
                        ADD_FAILURE() << "the click on " << text.toStdString() << " did not reach the box";
                        b->click(); // so that the test goes on instead of hanging
                    }
                    return true;
                }
            m_Seen << QStringLiteral("no button ") + text;
            box->reject();
            return true;
        });
    }
    // The next file dialog: the name is typed into its name field and
    // confirmed with Return; an empty name cancels it with Escape.
    void chooseFile(const QString& path)
    {
        m_Queue.push_back([this, path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            m_Seen << QStringLiteral("file dialog ") + dialog->windowTitle();
            enter(dialog, dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), path);
            return true;
        });
    }
    // The next text input: its text replaced by the one typed and confirmed
    // with Return; an empty text cancels it with Escape.
    void typeText(const QString& text)
    {
        m_Queue.push_back([this, text](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog)
                return false;
            m_Seen << dialog->windowTitle() + QLatin1Char('|') + dialog->labelText().trimmed();
            enter(dialog, dialog->findChild<QLineEdit*>(), text);
            return true;
        });
    }
    // Any other modal window, acted on by the caller.
    void act(std::function<bool(QWidget*)> work) { m_Queue.push_back(std::move(work)); }

    bool Done() const { return m_Queue.empty(); }
    void Clear() { m_Queue.clear(); }
    const QStringList& Seen() const { return m_Seen; }

private:
    static void enter(QDialog* dialog, QLineEdit* edit, const QString& text)
    {
        if (text.isEmpty()) {
            key(dialog, Qt::Key_Escape);
            return;
        }
        if (!edit) {
            dialog->reject();
            return;
        }
        edit->setFocus();
        edit->selectAll();
        type(dialog, text);
        key(dialog, Qt::Key_Return);
    }
    void poll()
    {
        if (m_Queue.empty() || m_bActing)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        m_bActing = true;
        QCoreApplication::processEvents();
        // The first answer that fits the kind of window takes it: a road may
        // show a file dialog before its question.
        for (size_t i = 0; i < m_Queue.size(); ++i) {
            std::function<bool(QWidget*)> work = m_Queue[i];
            if (work(modal)) {
                m_Queue.erase(m_Queue.begin() + static_cast<long>(i));
                break;
            }
        }
        m_bActing = false;
    }

    QTimer m_Poll;
    std::vector<std::function<bool(QWidget*)>> m_Queue;
    QStringList m_Seen;
    bool m_bActing = false;
};

} // namespace Input
