// The program's application object: takes documents the system hands over,
// swallows user input while the engine runs an animation or generates
// previews, and turns an exception that escapes event handling into a
// recovery project, a message and a non-zero end of the event loop.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    HDRApplication(int& argc, char** argv, const QString& programId);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    bool notify(QObject* receiver, QEvent* e) override;

    bool isRunning() const { return false; }
    bool sendMessage(const QString&) { return false; }

    // True while the engine asks the interface to hold still.
    static bool IsBusy();
    // What the input blocking does with an event while busy: true swallows.
    // Escape additionally asks the running work to stop.
    static bool SwallowWhileBusy(QEvent* e);

    // The crash path's two outside effects, replaceable so that it can be
    // exercised without a dialog: saving the recovery project (default: the
    // main window's save, false without one) and showing the message.
    static std::function<bool(const QString& path)> s_RecoverySaver;
    static std::function<void(const QString& text)> s_ShowCrashMessage;
    static constexpr int kCrashExitCode = 3;

    QString m_sMessage;
    QString m_sOperatingSystem;

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage() {}

private:
    void handleCrash(bool outOfMemory, const char* what, QObject* receiver, QEvent* e);
};
