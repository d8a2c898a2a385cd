// One running instance per user and per-user data folder. The first start
// listens on a local socket; a later start finds it there, hands it a message
// (its arguments) and ends.
//
// The socket lives in $XDG_RUNTIME_DIR (else the temporary folder) and is
// named from the program identifier, the user id and the per-user data
// folder: two starts share an instance exactly when they would share that
// folder (its options, log and recovery project). It is closed to other users,
// and both ends check that the peer runs as the same user, so no other
// account can make the instance open anything nor receive a message.
//
// One connection carries one message: a 4-byte big-endian length, then the
// UTF-8 text. The instance reads it whole, answers one acknowledgement byte
// and only then hands the text on; the sender waits a bounded time for that
// answer. Texts longer than kMaxMessageBytes are refused at both ends. A
// socket left behind by a crashed instance answers nobody: the next start
// removes it and becomes the instance.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxMessageBytes = 64 * 1024;
    // How long a sender waits for the instance's answer: the instance may
    // still be starting (its event loop is not running yet).
    static constexpr int kAnswerTimeoutMs = 15000;

    enum class ESend {
        Delivered,
        NoInstance,  // nobody listens (or the listener is another user's)
        TooLong,     // refused before anything was sent
        NoAnswer,    // sent, but the instance neither acknowledged nor refused in time
        Refused,     // the instance refused the message
    };

    // Looks for a running instance at socketPath; without one, becomes the
    // instance and listens there.
    explicit CSingleInstance(const QString& socketPath, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Another instance answered at construction.
    bool isRunning() const { return m_bRunning; }
    // This object is the instance (it listens).
    bool isListening() const;
    QString socketPath() const { return m_sSocketPath; }

    // Hands the text to the running instance over a connection of its own.
    ESend send(const QString& message) const;

    // "<runtime folder>/COLOR_LUMETRA_..._<uid>_<hash of the per-user data folder>".
    static QString SocketPath(const QString& programId, const QString& userDataFolder);

signals:
    // A message read whole and acknowledged.
    void messageReceived(const QString& message);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);
    bool listen();

    QString m_sSocketPath;
    bool m_bRunning = false;
    std::unique_ptr<QLocalServer> m_pServer;
    QHash<QLocalSocket*, QByteArray> m_pending;
};
