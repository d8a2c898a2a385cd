/*
 * Lets one process per socket path listen on a local socket and take text messages from later
 * starts by the same user. The constructor first probes the path, and listens there itself if
 * nobody answers. A later start calls send(), which writes a 4-byte big-endian length and the
 * UTF-8 text, then waits for a one-byte answer. On the listening side, onNewConnection() gives
 * each accepted socket a buffer in m_pending, and onReadyRead() fills it until the message is
 * complete, answers and emits messageReceived.
 */
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

#include <iostream>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 2000;
// A connection that has not sent its whole message by then is dropped, so a
// stalled peer cannot hold the instance's resources.
constexpr int kReceiveTimeoutMs = 10000;
constexpr char kAcknowledged = 'A';
constexpr char kRefused = 'R';

// The user id of the process at the other end of a local socket.
bool peerIsThisUser(qintptr descriptor)
{
    // The kernel supplies these credentials, so the peer cannot choose what it reports. A bad
    // descriptor or a failed query counts as a foreign user.
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (descriptor < 0 || ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

} // namespace

CSingleInstance::CSingleInstance(const QString& socketPath, QObject* parent)
    : QObject(parent)
    , m_sSocketPath(socketPath)
{
    // Two starts at the same moment must not both find no instance and both
    // listen: the look-up and the listen are one step under a lock file
    // (which a crashed holder does not keep).
    QLockFile lock(m_sSocketPath + QStringLiteral(".lock"));
    // The result matters only if the probe below finds nobody. The lock is held until the
    // constructor returns, so it also covers listen().
    const bool locked = lock.tryLock(kConnectTimeoutMs);

    QLocalSocket probe;
    probe.connectToServer(m_sSocketPath);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        if (peerIsThisUser(probe.socketDescriptor())) {
            m_bRunning = true;
        } else {
            std::cout << "Single instance: the socket " << m_sSocketPath.toStdString()
                      << " belongs to another user; running alone." << std::endl;
        }
        probe.abort();
        return;
    }
    // Nobody answers: what is left is a crashed instance's socket, or nothing.
    if (!locked) {
        std::cout << "Single instance: " << m_sSocketPath.toStdString() << ".lock is held; running alone."
                  << std::endl;
        return;
    }
    // exists() follows links and is false for a dangling one, hence the separate isSymLink() test.
    QFileInfo left(m_sSocketPath);
    if (left.exists() || left.isSymLink())
        QLocalServer::removeServer(m_sSocketPath);
    if (!listen())
        std::cout << "Unable to create single instance." << std::endl;
}

CSingleInstance::~CSingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

bool CSingleInstance::isListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool CSingleInstance::listen()
{
    m_pServer = std::make_unique<QLocalServer>();
    // Must be set before listen(), which creates the socket with these access rights.
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_pServer->listen(m_sSocketPath)) {
        std::cout << "Single instance: " << m_pServer->errorString().toStdString() << std::endl;
        m_pServer.reset();
        return false;
    }
    connect(m_pServer.get(), &QLocalServer::newConnection, this, &CSingleInstance::onNewConnection);
    return true;
}

void CSingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer serves only as a key here; removing it keeps a later socket at the same
        // address from meeting an old buffer.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_pending.remove(socket); });
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        m_pending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // With the socket as context, the timer lapses if the socket is deleted first.
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] { socket->abort(); });
        // Data may have arrived before the connection was taken.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

// May run several times per message, since data can arrive in pieces. For "abc" the buffer must
// reach 4 + 3 = 7 bytes; with 5 it returns and waits for more.
void CSingleInstance::onReadyRead(QLocalSocket* socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    QByteArray& buffer = *it;
    buffer += socket->readAll();
    if (buffer.size() < 4)
        return;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > quint32(kMaxMessageBytes)) {
        std::cout << "Single instance: message of " << length << " bytes refused" << std::endl;
        m_pending.erase(it);
        socket->write(&kRefused, 1);
        socket->disconnectFromServer();
        return;
    }
    if (quint64(buffer.size()) < 4u + length)
        return;
    // The text is copied out before the erase, because buffer refers to the map entry. Once that
    // is gone, further data on this socket is ignored, so a message is emitted once. The answer
    // goes out before the signal, so slow receivers do not hold up the sender.
    const QString message = QString::fromUtf8(buffer.constData() + 4, qsizetype(length));
    m_pending.erase(it);
    socket->write(&kAcknowledged, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}

CSingleInstance::ESend CSingleInstance::send(const QString& message) const
{
    const QByteArray text = message.toUtf8();
    if (text.size() > kMaxMessageBytes)
        return ESend::TooLong;
    QLocalSocket socket;
    socket.connectToServer(m_sSocketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs) || !peerIsThisUser(socket.socketDescriptor()))
        return ESend::NoInstance;
    char length[4];
    qToBigEndian<quint32>(quint32(text.size()), length);
    socket.write(length, 4);
    socket.write(text);
    // One clock covers both loops: time spent writing is taken from the wait for the answer.
    QElapsedTimer clock;
    clock.start();
    while (socket.bytesToWrite() > 0 && clock.elapsed() < kAnswerTimeoutMs)
        socket.waitForBytesWritten(int(kAnswerTimeoutMs - clock.elapsed()));
    while (socket.bytesAvailable() < 1 && clock.elapsed() < kAnswerTimeoutMs &&
           socket.state() == QLocalSocket::ConnectedState)
        socket.waitForReadyRead(int(qMax<qint64>(1, kAnswerTimeoutMs - clock.elapsed())));
    // Without an answer the message may still have arrived, so NoAnswer does not prove it was
    // lost.
    char answer = 0;
    if (socket.read(&answer, 1) != 1)
        return ESend::NoAnswer;
    return answer == kAcknowledged ? ESend::Delivered : ESend::Refused;
}

QString CSingleInstance::SocketPath(const QString& programId, const QString& userDataFolder)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    // Cleaning the path first gives "/a/b/" and "/a/b" the same hash, and so the same socket.
    // Different data folders get separate instances, and the user id in the name keeps users apart
    // in a shared temporary folder.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(userDataFolder).toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return folder + QLatin1Char('/') + programId + QLatin1Char('_') + QString::number(::getuid()) + QLatin1Char('_') +
           QString::fromLatin1(hash);
}
