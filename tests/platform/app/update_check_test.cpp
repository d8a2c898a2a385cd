// The start's downloads against a server on this computer (127.0.0.1, a port
// of the system's choosing): the version check with its cache and its log
// line, the news behind the logo button, the welcome page's digest, and what
// the program refuses to fetch. The clock that decides whether a reply came
// in time is the test's.
#include "filedownloader.h"
#include "hdrmainwindow.h"
#include "hdrwelcomewindow.h"
#include "options.h"
#include "urlopener.h"

#include "MP_calc.h"
#include "MP_settings.h"

#include "gui_test_support.h"
#include "platform_app_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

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
        const char* logged; // the version file's number in the start-up log
    } cases[] = {
        {6, 64, 0, "V6.64.00000", "606400000"},
        {6, 63, 3376, "", "606303376"},
        {6, 63, 3377, "V6.63.03377", "606303377"},
        // The log's number has 32 bits and wraps; the notice does not.
        {22, 0, 0, "V22.00.00000", "-2094967296"},
        {5, 99, 99999, "", "509999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        server.replies["/lumetra/int/versions.ini"] = {200, versionFile(c.major, c.minor, c.build)};
        testing::internal::CaptureStdout();
        HDRMainWindow& w = start();
        const std::string log = testing::internal::GetCapturedStdout();
        const std::string line = "|" + productKey().toStdString() + "| act: 606303376 - dwn: " + c.logged + "\n";
        EXPECT_NE(log.find(line), std::string::npos) << line << "in\n" << log;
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

TEST_F(UpdateCheckTest, OnlyHttpsDownloadLinksAreShown)
{
    LoopbackServer server;
    configure(server.base());
    const QString p = productKey();
    server.replies["/lumetra/int/versions.ini"] = {
        200, versionFile(7, 0, 0, p + "_linux_url=https://downloads.example/get?a=1&b=2\n")};
    start();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("<a href=\"https://downloads.example/get?a=1&amp;b=2\">")) << boxes[0].toStdString();
    window.reset();

    server.replies["/lumetra/int/versions.ini"] = {200, versionFile(7, 0, 0, p + "_linux_url=javascript:alert(1)\n")};
    start();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].contains("<a ")) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains("javascript"));
}

// The news behind the logo button is the version file's HTML, shown
// formatted; what it names is neither fetched from a server nor read from
// a file, and its link opens only when the user clicks it.
TEST_F(UpdateCheckTest, NewsShowsAsHtmlLoadsNothingItNamesAndOpensALinkOnlyOnAClick)
{
    LoopbackServer server;
    configure(server.base());
    QTemporaryDir scratch;
    const QString picture = scratch.filePath("local.png");
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    const QString remote = server.base() + "/news/picture.png";
    const QString local = QUrl::fromLocalFile(picture).toString();
    // Unquoted, as a hand-written file has it: the settings object splits
    // the text at its comma.
    const QString news = "<p><b>Drei neue Filter</b>, <a href='https://news.example/filter'>mehr dazu</a></p>"
                         "<p><img src='" + remote + "'><img src='" + local + "'></p>";
    server.replies["/lumetra/int/versions.ini"] = {200, versionFile(6, 63, 3376, productKey() + "_en_GB=" + news + "\n")};
    clockOffset = -60000.0; // in time, however loaded the machine
    HDRMainWindow& w = start();
    ASSERT_TRUE(boxes.isEmpty()) << "no newer version, no notice";
    w.show();
    ASSERT_NE(w.kestrowLogoButton, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w.kestrowLogoButton->isVisible(); }));

    Platform::RecordingUrlOpener opener;
    Platform::SetUrlOpener(&opener);
    bool looked = false;
    QStringList openedBeforeTheClick{"-"};
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* view = box ? box->findChild<QTextBrowser*>() : nullptr;
        if (!view || !view->isVisible() || looked)
            return;
        looked = true;
        user.stop();
        EXPECT_EQ(box->windowTitle(), "Neuigkeiten");
        QTextDocument* page = view->document();
        EXPECT_EQ(page->toPlainText().split(QChar::ObjectReplacementCharacter).first().trimmed(),
                  "Drei neue Filter, mehr dazu");
        QTextCursor bold = page->find("Drei neue Filter");
        ASSERT_FALSE(bold.isNull());
        EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
        for (const QString& name : {remote, local}) {
            const QVariant shown = page->resource(QTextDocument::ImageResource, QUrl(name));
            EXPECT_TRUE(shown.value<QImage>().isNull()) << name.toStdString();
            EXPECT_TRUE(shown.toByteArray().isEmpty()) << name.toStdString();
        }
        openedBeforeTheClick = opener.m_Opened;
        QTextCursor link = page->find("mehr dazu");
        ASSERT_FALSE(link.isNull());
        link.setPosition(link.selectionStart() + 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->cursorRect(link).center());
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !opener.m_Opened.isEmpty(); }));
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Ok")
                QTest::mouseClick(b, Qt::LeftButton);
    });
    user.start(20);
    QTest::mouseClick(w.kestrowLogoButton, Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return looked && !QApplication::activeModalWidget(); }));
    Platform::SetUrlOpener(nullptr);
    EXPECT_TRUE(openedBeforeTheClick.isEmpty()) << "a link opened before any click";
    EXPECT_EQ(opener.m_Opened, QStringList{"https://news.example/filter"});
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(server.requested.contains("/news/picture.png")) << server.requested.join(", ").toStdString();
}

// The declared slot of the usage-count text writes its one line, or that
// the time was over.
TEST_F(UpdateCheckTest, TheStatTextSlotWritesItsLineWithinTheTimeAndSaysWhenItIsOver)
{
    HDRMainWindow& w = start();
    const struct
    {
        double lateBy;
        const char* line;
    } cases[] = {
        {-60000.0, "---------- downloaded stat/*.txt ------------\n"},
        {2100.0, "StatText skipped (2000ms elapsed)\n"},
    };
    for (const auto& c : cases) {
        clockOffset = c.lateBy;
        testing::internal::CaptureStdout();
        const bool invoked = QMetaObject::invokeMethod(&w, "getDownloadedText");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        EXPECT_TRUE(invoked);
    }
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
