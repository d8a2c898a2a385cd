// The window of a progress scope, seen from the scope. The model layer has no
// widgets: the application registers a factory that builds the real window,
// and tests register a recording stand-in. Every call except the factory's
// and EnableContinueButton arrives through a queued connection on the
// thread the window's receiver() lives on (the GUI thread).
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "progress/SMessage.h"

class QObject;

class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;

    // The object the scope's queued signals are delivered to; it decides the
    // receiving thread.
    virtual QObject* receiver() = 0;

    // The title given at creation; title updates are appended to it.
    virtual void SetWindowTitle(const QString& title) = 0;
    // The window's style sheet before the application's style-code
    // replacement, which is the window's business.
    virtual void SetWindowStyleSheet(const QString& styleSheet) = 0;

    virtual void showWindow() = 0;
    virtual void repaintWindow() = 0;
    virtual void hideWindow() = 0;
    virtual void receiveMessage(SMessage message, f32 overallProgress) = 0;
    virtual void updateWindowTitle(QString title) = 0;

    // Called by the scope's Quit while it holds its mutex: must never wait
    // for the scope.
    virtual void EnableContinueButton() = 0;
    // The highest message level the window has received.
    virtual unsigned int HighestLevel() const = 0;

    // The scope's slot for the continue button; the window calls it when
    // the user clicks "Fortfahren".
    virtual void SetContinueHandler(std::function<void()> handler) = 0;

    // Whether the user may act on the window while the operation runs on
    // its thread (it is shown with its stop button). The scope then hands
    // the user's input on to it during reports and while that thread waits
    // for the engine; the window's modality keeps the input from the rest of
    // the program. Asked on the window's thread only.
    virtual bool TakesUserInput() const { return false; }
};

using ProgressWindowFactory = std::function<std::unique_ptr<IProgressWindow>()>;
