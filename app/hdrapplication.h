// The program's application object: takes documents the system hands over,
// swallows user input while the engine runs an animation or generates
// previews, and turns an exception that escapes event handling into a
// recovery project, a message and a non-zero end of the event loop.
#pragma once

#include <QApplication>
#include <QString>

#include <QStringList>

#include <functional>
#include <memory>

class CSingleInstance;

class HDRApplication : public QApplication
{
    Q_OBJECT
public:
    // With singleInstance the object looks for a running instance of the
    // program (same user, same per-user data folder) and, when there is
    // none, becomes it (see CSingleInstance). Without, it stands alone.
    HDRApplication(int& argc, char** argv, const QString& programId, bool singleInstance = false);
    ~HDRApplication() override;

    bool event(QEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    bool notify(QObject* receiver, QEvent* e) override;

    // Another instance was running when this object was made.
    bool isRunning() const;
    // Hands the text to the running instance; true once it acknowledged it.
    // False without an instance, for a text longer than the instance takes,
    // or when the instance did not answer in time (the reason is printed).
    bool sendMessage(const QString& message);
    // The arguments after the program name as a hand-over message, one path
    // per line (HandOver::WriteMessage): the text a later start hands over,
    // and the one a first start opens. Relative paths are made absolute
    // against the folder the start was made in. Options are read wherever
    // they stand: the RAW options marker is kept, every other option (the
    // installation run's language, which only that run reads) is left out
    // with a line saying so.
    static QString ArgumentText(int argc, char** argv, const QString& startFolder);
    // Whether the running instance takes a handed-over text: the empty text,
    // or one naming existing regular files of a kind the program opens
    // (pictures, projects). Hand-over files are not taken: a filter start
    // always runs a process of its own. Otherwise *reason says why not.
    static bool IsAcceptableMessage(const QString& message, QString* reason);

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
    // Each accepted message of a later start, once something is connected.
    void messageAvailable(QString message);
    // Each refused one, so that the user learns why nothing opened.
    void messageRefused(QString message);

public slots:
    // Hands the queued messages on through messageAvailable, in arrival
    // order. Messages wait while nothing is connected (the main window is
    // still being built); a message handled in a nested event loop is not
    // handed on a second time, the next one follows after it.
    void checkForMessage();
    // A later start's message as the instance socket delivers it: checked
    // (IsAcceptableMessage), queued and handed on.
    void queueMessage(const QString& message);

private:
    std::unique_ptr<CSingleInstance> m_pInstance;
    // In arrival order; the flag tells an accepted message from a refused one.
    QList<QPair<QString, bool>> m_queuedMessages;
    bool m_bDelivering = false;

    void handleCrash(bool outOfMemory, const char* what, QObject* receiver, QEvent* e);
};
