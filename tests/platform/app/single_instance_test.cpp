// The single-instance hand-over inside one process: the listener and the
// senders over a socket in a temporary folder, the frame rules, a socket left
// by a crashed instance, and the application's queue of received messages.
#include "handoverfile.h"
#include "hdrapplication.h"
#include "platform_app_support.h"
#include "singleinstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Exercises CSingleInstance over a real local socket, and the application's functions for the
// messages it carries: ArgumentText builds the text of a start, IsAcceptableMessage judges a text,
// and queueMessage keeps it until checkForMessage finds a receiver. The fixture gives each test
// its own folder and socket path and makes sure that the application object exists first. The
// listener is served by the event loop of the test's thread, so client calls that wait for its
// answer go through whileServing.
HDRApplication* application()
{
    return platformTestApplication();
}

// Runs work on a thread of its own while this thread serves the listener.
template <typename F>
auto whileServing(F work)
{
    // A sender waits for an answer that this thread has to produce, so calling it directly here
    // would leave both sides waiting. The work therefore gets its own thread, and events are
    // processed between waits of 5 ms until it has finished.
    auto future = std::async(std::launch::async, work);
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more round handles events still pending when the work ended, before the caller looks at
    // what was received.
    QCoreApplication::processEvents();
    return future.get();
}

// The folder is new for each test and is removed with the fixture, so a socket left by one test is
// not met by the next.
class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application();
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/instance";
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(SingleInstance, LaterStartsHandOverWholeMessages)
{
    // The first object on a path becomes the listener, and later ones on the same path become
    // senders. It must live until the end of the test, or the others would have nobody to send to.
    CSingleInstance first(path);
    ASSERT_TRUE(first.isListening());
    EXPECT_FALSE(first.isRunning());
    QSignalSpy received(&first, &CSingleInstance::messageReceived);

    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask 077 keeps the rights of group and others: mode 0600 gives 0, while 0755 would give
    // 055 and fail.
    EXPECT_EQ(info.st_mode & 077, 0u) << "the socket is closed to other users";

    CSingleInstance second(path);
    EXPECT_TRUE(second.isRunning());
    EXPECT_FALSE(second.isListening());

    // Each of these characters takes two bytes in UTF-8, so a frame length counted in characters
    // would lose half of the text.
    const QString longText = QString(5000, QChar(u'ä'));
    const QString messages[] = {QString(), QStringLiteral("/a path/with blanks.jpg"), longText};
    for (const QString& m : messages)
        EXPECT_EQ(whileServing([&] { return second.send(m); }), CSingleInstance::ESend::Delivered);
    // Ends the test on a wrong count, since the next lines index the first three entries.
    ASSERT_EQ(received.count(), 3);
    EXPECT_EQ(received[0][0].toString(), QString());
    EXPECT_EQ(received[1][0].toString(), messages[1]);
    EXPECT_EQ(received[2][0].toString(), longText) << "10,000 bytes of UTF-8 arrive uncut";

    // Two senders at once: both arrive.
    CSingleInstance third(path);
    // If the first send fails, b.get() is skipped, but a future from std::async waits for its
    // thread when it is destroyed, so no sender outlives the captured objects.
    const auto both = whileServing([&] {
        auto a = std::async(std::launch::async, [&] { return second.send("one.jpg"); });
        auto b = std::async(std::launch::async, [&] { return third.send("two.jpg"); });
        return a.get() == CSingleInstance::ESend::Delivered && b.get() == CSingleInstance::ESend::Delivered;
    });
    EXPECT_TRUE(both);
    ASSERT_EQ(received.count(), 5);
    // Which of the two threads arrives first is open, so the texts are sorted before the
    // comparison.
    QStringList lastTwo = {received[3][0].toString(), received[4][0].toString()};
    lastTwo.sort();
    EXPECT_EQ(lastTwo, QStringList({"one.jpg", "two.jpg"}));

    // An over-long text is refused before anything is sent.
    const QString tooLong(int(CSingleInstance::kMaxMessageBytes) + 1, QChar(u'x'));
    // Called without whileServing, because the refusal happens in the sender and needs no answer.
    // The text is one byte over the limit, as each x is a single byte.
    EXPECT_EQ(second.send(tooLong), CSingleInstance::ESend::TooLong);
    QCoreApplication::processEvents();
    EXPECT_EQ(received.count(), 5);
}

TEST_F(SingleInstance, ListenerRefusesAnOverLongFrame)
{
    CSingleInstance first(path);
    QSignalSpy received(&first, &CSingleInstance::messageReceived);
    // A raw socket is needed because send refuses such a text itself and would never reach the
    // listener's own check. The result '?' means no connection, '-' no answer byte, and 'R' the
    // listener's refusal.
    const char answer = whileServing([&] {
        QLocalSocket raw;
        raw.connectToServer(path);
        if (!raw.waitForConnected(2000))
            return '?';
        char length[4];
        // The frame starts with its length as four bytes, highest byte first. Only this header is
        // sent, so the listener must refuse on the announced length without waiting for a body.
        qToBigEndian<quint32>(quint32(CSingleInstance::kMaxMessageBytes + 1), length);
        raw.write(length, 4);
        raw.waitForBytesWritten(2000);
        raw.waitForReadyRead(5000);
        char c = '-';
        raw.read(&c, 1);
        return c;
    });
    EXPECT_EQ(answer, 'R');
    EXPECT_EQ(received.count(), 0);
}

TEST_F(SingleInstance, SocketOfACrashedInstanceIsTakenOver)
{
    // A bound socket whose owner is gone: the file stays, nobody answers.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // Copies at most one byte less than the array holds, so the last zero from the initialiser
    // stays as the terminator.
    std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
    // Binding creates the socket file. As listen is never called, a connection attempt finds the
    // file but is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    CSingleInstance next(path);
    EXPECT_FALSE(next.isRunning());
    EXPECT_TRUE(next.isListening());
    // A further object finding a running instance shows that the taken-over path can really be
    // reached again.
    CSingleInstance later(path);
    EXPECT_TRUE(later.isRunning());
}

TEST_F(SingleInstance, SocketPathFollowsTheRuntimeFolderAndTheDataFolder)
{
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    // The name is built from the identifier, the user's number and a part that depends on the data
    // folder, as in ID_1000_ and more for user 1000. A slash at the end of the folder makes no
    // difference, another folder does.
    const QString a = CSingleInstance::SocketPath("ID", "/home/a/Zarod Lumetra 6 Pro/");
    EXPECT_TRUE(a.startsWith(dir.path() + "/ID_" + QString::number(::getuid()) + "_")) << a.toStdString();
    EXPECT_EQ(a, CSingleInstance::SocketPath("ID", "/home/a/Zarod Lumetra 6 Pro"));
    EXPECT_NE(a, CSingleInstance::SocketPath("ID", "/home/b/Zarod Lumetra 6 Pro/"));
    // An empty variable counts like a missing one: the path falls back to the temporary folder.
    qputenv("XDG_RUNTIME_DIR", QByteArray());
    EXPECT_TRUE(CSingleInstance::SocketPath("ID", "/x").startsWith(QDir::tempPath() + "/ID_"));
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(SingleInstance, OnlyExistingFilesOfOpenedKindsAreTaken)
{
    const QString picture = dir.path() + "/photo one.jpg";
    const QString project = dir.path() + "/work.colorLumetra";
    const QString copy = dir.path() + "/summer.jpg copy.jpg";
    const QString png = dir.path() + "/b.png";
    // The files stay empty, so the decision can rest only on their names and on their existence.
    for (const QString& f : {picture, project, copy, png, dir.path() + "/Data.lif", dir.path() + "/notes.txt"}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with a picture's ending, to show that ending and existence are not enough.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder.jpg"));
    struct Case
    {
        QString message;
        bool taken;
    };
    // A line break separates paths, while a blank belongs to the name, so two pictures joined by a
    // blank are one path that does not exist. In a list, a text file beside a picture is
    // tolerated, but a missing file refuses the whole message.
    const Case cases[] = {
        {QString(), true},
        {picture, true},
        {"-rawdevelopment " + picture, true},
        {project, true},
        {dir.path() + "/Data.lif", false},
        {dir.path() + "/notes.txt", false},
        {dir.path() + "/folder.jpg", false},
        {dir.path() + "/missing.jpg", false},
        {dir.path() + "/missing.colorLumetra", false},
        {copy, true},
        {picture + "\n" + png, true},
        {"-rawdevelopment " + picture + "\n" + png + "\n" + copy, true},
        {picture + "\n" + dir.path() + "/notes.txt", true},
        {picture + "\n" + dir.path() + "/missing.jpg", false},
        {picture + " " + png, false},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_EQ(HDRApplication::IsAcceptableMessage(c.message, &reason), c.taken) << c.message.toStdString();
        EXPECT_EQ(reason.isEmpty(), c.taken) << reason.toStdString();
    }
}

// What a start hands over names each of its arguments as one path, made
// absolute against the start's folder, whatever the name holds.
TEST_F(SingleInstance, EachStartArgumentBecomesOneLineOfTheMessage)
{
    struct Case
    {
        QStringList arguments;
        QString message;
    };
    // Relative names get the start folder in front and absolute ones stay. The raw development
    // switch moves to the front wherever it stood, while the language switch and empty arguments
    // drop out.
    const Case cases[] = {
        {{}, ""},
        {{"a.jpg", "b.png"}, "/start/a.jpg\n/start/b.png"},
        {{"/raw/IMG_5952.CR2", "IMG_5952.JPG"}, "/raw/IMG_5952.CR2\n/start/IMG_5952.JPG"},
        {{"summer.jpg copy.jpg"}, "/start/summer.jpg copy.jpg"},
        {{"my photos/a.jpg", "-rawdevelopment"}, "-rawdevelopment /start/my photos/a.jpg"},
        {{"-Lang_FR", "a.jpg", ""}, "/start/a.jpg"},
        // A line break inside a name travels as a NUL, which no name holds,
        // and not as the line that ends a path.
        {{"a.jpg\n/home/work.colorLumetra", "b.jpg"}, QStringLiteral("/start/a.jpg") + QChar(0) +
                                                         "/home/work.colorLumetra\n/start/b.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join('|').toStdString());
        // Owns the characters that argv points into, so it must live as long as argv is used. The
        // first entry takes the place of the program name and does not appear in the message.
        std::vector<QByteArray> bytes{"ColorLumetra"};
        for (const QString& a : c.arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        EXPECT_EQ(HDRApplication::ArgumentText(int(argv.size()), argv.data(), "/start"), c.message);
    }
    // Read back, the name with the line break is one path again.
    EXPECT_EQ(HandOver::ReadMessage(cases[std::size(cases) - 1].message).paths,
              QStringList({"/start/a.jpg\n/home/work.colorLumetra", "/start/b.jpg"}));
}

TEST_F(SingleInstance, MessagesWaitForAReceiver)
{
    HDRApplication* app = application();
    QStringList seen;
    app->queueMessage(QString());
    app->queueMessage(dir.path() + "/missing.jpg"); // refused, never queued
    app->queueMessage(QString());
    // With no receiver connected, neither the event loop nor the direct check may use up a
    // message.
    QCoreApplication::processEvents();
    app->checkForMessage();
    EXPECT_TRUE(seen.isEmpty());

    const QMetaObject::Connection c =
        QObject::connect(app, &HDRApplication::messageAvailable, [&](const QString& m) { seen << m; });
    app->checkForMessage();
    // Two equal messages are both kept, and the refused one is absent.
    EXPECT_EQ(seen, QStringList({QString(), QString()}));
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2) << "a message is handed on once";
    // The application object outlives this test, but the lambda writes to the local list seen, so
    // the connection must not remain.
    QObject::disconnect(c);
}

} // namespace
