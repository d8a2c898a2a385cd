// The start's downloads against a server on this computer (127.0.0.1, a port
// of the system's choosing): the version check with its cache, the news, the
// welcome page's digest, and what the program refuses to fetch. The clock
// that decides whether a reply came in time is the test's.
#include "filedownloader.h"
#include "hdrmainwindow.h"
#include "hdrwelcomewindow.h"
#include "options.h"
#include "urlopener.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include "platform_app_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// Answers GET requests by path: status and body; unknown paths get 404.
class LoopbackServer : public QObject
{
public:
    LoopbackServer()
    {
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = QByteArray::fromPercentEncoding(request.split(' ').value(1));
        requested << QString::fromUtf8(path);
        const auto found = replies.constFind(QString::fromUtf8(path));
        const int status = found == replies.constEnd() ? 404 : found->first;
        const QByteArray body = found == replies.constEnd() ? QByteArray("missing") : found->second;
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QString, QPair<int, QByteArray>> replies;
    QStringList requested;
    int connections = 0;
};

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platformTestApplication();
        if (const char* old = std::getenv("HOME"))
            oldHome = old;
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        QDir().mkpath(userFolder());
        MP_ResetSettingsToStaticValues();
        COptions::getInstance().SetLocale("en_GB");
        HDRMainWindow::s_InformationBox = [this](const QString&, const QString& text) { boxes << text; };
        HDRMainWindow::s_Clock = [this] { return clockOffset + MP_UI_GetActualTime(); };
    }
    void TearDown() override
    {
        window.reset();
        HDRMainWindow::s_InformationBox = nullptr;
        HDRMainWindow::s_Clock = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        setenv("HOME", oldHome.c_str(), 1);
    }
    QString userFolder() const { return home.path() + "/Zarod Lumetra 6 Pro/"; }
    static QString productKey()
    {
        return QCoreApplication::translate("Program", "VERSION_NAME ZAROD") + " " +
               QCoreApplication::translate("Program", "ZAROD VERSION_PRO");
    }
    QByteArray versionFile(int major, int minor, int build, const QString& extra = QString()) const
    {
        const QString p = productKey();
        return QStringLiteral("[General]\n%1_major=%2\n%1_minor=%3\n%1_build=%4\n%5")
            .arg(p)
            .arg(major)
            .arg(minor)
            .arg(build)
            .arg(extra)
            .toUtf8();
    }
    void configure(const QString& base)
    {
        QSettings(userFolder() + "updateserver.ini", QSettings::IniFormat).setValue("BaseAddress", base);
    }
    // Starts the window and waits until its downloads have reported.
    HDRMainWindow& start()
    {
        boxes.clear();
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        QElapsedTimer waited;
        waited.start();
        auto done = [this] {
            for (FileDownloader* d : {window->m_pVersionDownloader, window->m_pWelcomeDownloader})
                if (d && !d->Finished())
                    return false;
            return true;
        };
        while (!done() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        return *window;
    }
    QByteArray cache() const
    {
        QFile f(userFolder() + "versiondownload.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir home;
    std::string oldHome;
    std::unique_ptr<HDRMainWindow> window;
    QStringList boxes;
    double clockOffset = 0.0;
};

TEST(UpdateServerAddress, OnlyHttpsOrThisComputer)
{
    const struct
    {
        const char* base;
        bool usable;
    } cases[] = {
        {"", false},
        {"https://updates.example", true},
        {"https://updates.example/", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost:81", true},
        {"http://[::1]:81", true},
        {"http://updates.example", false},
        {"http://10.0.0.1", false},
        {"ftp://updates.example", false},
        {"file:///etc", false},
        {"https://user:secret@updates.example", false},
        {"not an address", false},
    };
    for (const auto& c : cases) {
        const QUrl url = FileDownloader::ServerUrl(c.base, "/lumetra/int/versions.ini");
        EXPECT_EQ(!url.isEmpty(), c.usable) << c.base;
        if (c.usable)
            EXPECT_TRUE(url.path().endsWith("/lumetra/int/versions.ini")) << c.base;
    }
}

TEST_F(UpdateCheckTest, WithoutAServerNothingIsFetched)
{
    LoopbackServer server;
    HDRMainWindow& w = start();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(w.m_pVersionDownloader, nullptr);
    EXPECT_EQ(w.m_pStatDownloader, nullptr);
    EXPECT_EQ(w.m_pWelcomeDownloader, nullptr);
    EXPECT_TRUE(boxes.isEmpty());
    // The menu shows what the start found: nothing newer.
    w.updateCheckOnMenu();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("Sie benutze die aktuelle Version"));

    // A plain-http server elsewhere is refused, no connection either.
    window.reset();
    configure("http://updates.example");
    EXPECT_EQ(start().m_pVersionDownloader, nullptr);
}

TEST_F(UpdateCheckTest, VersionsNewerEqualAndFromMajorTwentyTwo)
{
    LoopbackServer server;
    configure(server.base());
    const struct
    {
        int major, minor, build;
        const char* shown; // empty: no notice
    } cases[] = {
        {6, 64, 0, "V6.64.00000"},
        {6, 63, 3376, ""},
        {6, 63, 3377, "V6.63.03377"},
        {22, 0, 0, "V22.00.00000"},
        {5, 99, 99999, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        server.replies["/lumetra/int/versions.ini"] = {200, versionFile(c.major, c.minor, c.build)};
        HDRMainWindow& w = start();
        EXPECT_TRUE(w.m_pVersionDownloader->Succeeded());
        EXPECT_EQ(cache(), versionFile(c.major, c.minor, c.build) + "\n");
        if (*c.shown) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains(productKey() + " " + c.shown)) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
        boxes.clear();
        w.updateCheckOnMenu();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].contains("Sie benutze die aktuelle Version"), !*c.shown);
        window.reset();
    }
    EXPECT_TRUE(server.requested.contains("/lumetra/int/stat/" + productKey() + "_Linux 64-Bit.txt"));
}

TEST_F(UpdateCheckTest, FailedLateOrOversizedRepliesKeepTheCache)
{
    LoopbackServer server;
    configure(server.base());
    server.replies["/lumetra/int/versions.ini"] = {200, versionFile(6, 70, 1)};
    start();
    const QByteArray good = cache();
    ASSERT_FALSE(good.isEmpty());
    window.reset();

    const struct
    {
        const char* what;
        int status;
        QByteArray body;
        double lateBy;
    } cases[] = {
        {"404", 404, versionFile(9, 0, 0), 0.0},
        {"late", 200, versionFile(9, 0, 0), 2100.0},
        {"oversized", 200, versionFile(9, 0, 0) + QByteArray(2 * 1024 * 1024, ';'), 0.0},
        {"empty", 200, QByteArray(), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clockOffset = c.lateBy;
        server.replies["/lumetra/int/versions.ini"] = {c.status, c.body};
        start();
        EXPECT_EQ(cache(), good);
        // The earlier run's notice still shows.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains("V6.70.00001")) << boxes[0].toStdString();
        window.reset();
        clockOffset = 0.0;
    }

    // A refused connection: the port is closed.
    const QString base = server.base();
    server.server.close();
    configure(base);
    start();
    EXPECT_FALSE(window->m_pVersionDownloader->Succeeded());
    EXPECT_EQ(cache(), good);
    window.reset();

    // A late reply on a first start writes nothing.
    QFile::remove(userFolder() + "versiondownload.ini");
    LoopbackServer second;
    configure(second.base());
    second.replies["/lumetra/int/versions.ini"] = {200, versionFile(7, 0, 0)};
    clockOffset = 2100.0;
    start();
    EXPECT_FALSE(QFile::exists(userFolder() + "versiondownload.ini"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UpdateCheckTest, NewsIsPlainTextAndOnlyHttpsLinksAreShown)
{
    LoopbackServer server;
    configure(server.base());
    const QString p = productKey();
    server.replies["/lumetra/int/versions.ini"] = {
        200, versionFile(7, 0, 0,
                         p + "_en_GB=<img src=x onerror=alert(1)> & more\n" + p +
                             "_linux_url=https://downloads.example/get?a=1&b=2\n")};
    HDRMainWindow& w = start();
    EXPECT_TRUE(w.m_sNewsText.startsWith("&lt;img src=x")) << w.m_sNewsText.toStdString();
    EXPECT_FALSE(w.m_sNewsText.contains("<img"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("<a href=\"https://downloads.example/get?a=1&amp;b=2\">")) << boxes[0].toStdString();
    boxes.clear();
    Platform::RecordingUrlOpener opener;
    Platform::SetUrlOpener(&opener);
    w.kestrowLogo();
    Platform::SetUrlOpener(nullptr);
    EXPECT_EQ(boxes.size(), 1) << "news: the box, no browser";
    EXPECT_TRUE(opener.m_Opened.isEmpty());
    window.reset();

    server.replies["/lumetra/int/versions.ini"] = {200, versionFile(7, 0, 0, p + "_linux_url=javascript:alert(1)\n")};
    start();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].contains("<a ")) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains("javascript"));
}

TEST_F(UpdateCheckTest, WelcomePageDigestAndHelpFile)
{
    LoopbackServer server;
    configure(server.base());
    const QByteArray page = QStringLiteral("<html><body>Willkommen – ÄÖÜ</body></html>\n").toUtf8();
    server.replies["/lumetra/int/welcome_color_en_GB.html"] = {200, page};
    start();
    QTemporaryDir scratch;
    QFile fixture(scratch.filePath("welcome.html"));
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write(page);
    fixture.close();
    QProcess python;
    python.start("python3", {"-c", "import hashlib,sys; print(hashlib.md5(open(sys.argv[1],'rb').read()).hexdigest())",
                             fixture.fileName()});
    ASSERT_TRUE(python.waitForFinished(20000));
    const QString md5 = QString::fromLatin1(python.readAllStandardOutput()).trimmed();
    EXPECT_EQ(QSettings(userFolder() + "welcome.ini", QSettings::IniFormat).value("Hash").toString(), md5);

    // A page that does not arrive is recorded as the empty text.
    window.reset();
    server.replies.remove("/lumetra/int/welcome_color_en_GB.html");
    HDRMainWindow& again = start();
    EXPECT_EQ(QSettings(userFolder() + "welcome.ini", QSettings::IniFormat).value("Hash").toString(),
              "d41d8cd98f00b204e9800998ecf8427e");

    Platform::RecordingUrlOpener opener;
    Platform::SetUrlOpener(&opener);
    COptions::getInstance().SetLocale("fr_FR");
    again.help();
    Platform::SetUrlOpener(nullptr);
    ASSERT_EQ(opener.m_Opened.size(), 1);
    EXPECT_TRUE(QUrl(opener.m_Opened[0]).toLocalFile().endsWith("/help/colorhelp3_fr_FR.pdf")) << opener.m_Opened[0].toStdString();
}

} // namespace
