// The main window on a 1920 x 1080 X server (Xvfb): a first start lays it out
// at four fifths of the screen in the middle, and an update server that takes
// the connections but never answers does not hold the window back.
#include "xvfb_test_support.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <vector>

namespace {

class FullHdStart : public TestSupport::XvfbRun
{
protected:
    FullHdStart() { screenSize = QStringLiteral("1920x1080x24"); }

    void SetUp() override
    {
        XvfbRun::SetUp();
        if (IsSkipped())
            return;
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed (package xdotool)";
        env.insert("LANG", "en_GB.UTF-8");
        env.insert("LUMETRA_FORCE_CPU", "1");
    }

    // Starts the program and waits for its main window (the title carries
    // the version) to be visible. Gives the milliseconds from the end of the
    // window's construction (its "MainWindow Init" line in the start-up log)
    // to the window on the screen, or -1 when it did not show within the
    // timeout. The splash time is 0 (LUMETRA_SPLASH_DELAY_MS).
    qint64 startAndWaitForWindow(int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        start({});
        qint64 built = -1;
        while (clock.elapsed() < timeoutMs && program.state() == QProcess::Running) {
            if (built < 0 && consoleAndLog().contains(" ms - MainWindow Init"))
                built = clock.elapsed();
            windowId = tool(xdotool, {"search", "--onlyvisible", "--name", "V6\\.63\\.03376"}).split('\n').first().trimmed();
            if (!windowId.isEmpty()) {
                startedAfter = clock.elapsed();
                if (built < 0 && consoleAndLog().contains(" ms - MainWindow Init"))
                    built = clock.elapsed();
                return built < 0 ? -1 : startedAfter - built;
            }
            pause(20);
        }
        return -1;
    }

    QRect windowGeometry()
    {
        QRect r;
        for (const QByteArray& line : tool(xdotool, {"getwindowgeometry", "--shell", QString::fromLatin1(windowId)}).split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2)
                continue;
            const int v = kv[1].trimmed().toInt();
            if (kv[0] == "X")
                r.moveLeft(v);
            else if (kv[0] == "Y")
                r.moveTop(v);
            else if (kv[0] == "WIDTH")
                r.setWidth(v);
            else if (kv[0] == "HEIGHT")
                r.setHeight(v);
        }
        return r;
    }

    QString userFolder() const { return home.path() + "/Zarod Lumetra 6 Pro/"; }

    QString xdotool;
    QByteArray windowId;
    qint64 startedAfter = -1;
};

TEST_F(FullHdStart, FirstStartCentresAWindowOfFourFifthsOfTheScreen)
{
    ASSERT_GE(startAndWaitForWindow(), 0) << programReport();
    ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
    // The layout is set before the window shows; give the server a moment
    // to map it at its place.
    pause(300);
    EXPECT_EQ(windowGeometry(), QRect(192, 108, 1536, 864));
    EXPECT_TRUE(terminate()) << output.toStdString();
    // Closing kept the layout for the next start.
    EXPECT_TRUE(QSettings(userFolder() + "window.ini", QSettings::IniFormat).contains("window/geometry"));
}

TEST_F(FullHdStart, AnUpdateServerThatNeverAnswersDoesNotHoldTheWindowBack)
{
    // Takes every connection and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress(QHostAddress::LocalHost), 0));
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    QSettings(userFolder() + "updateserver.ini", QSettings::IniFormat)
        .setValue("BaseAddress", QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));

    const qint64 shownAfter = startAndWaitForWindow();
    ASSERT_GE(shownAfter, 0) << programReport();
    std::cout << "[          ] main window visible " << shownAfter << " ms after its construction, " << startedAfter
              << " ms after the start" << std::endl;

    // The requests went out, and with the window on the screen all three
    // are still open: it did not wait for them to be answered or to give
    // up, however slowly a busy machine showed it.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    QElapsedTimer clock;
    clock.start();
    while (held.size() < 3 && clock.elapsed() < 10000)
        if (silent.waitForNewConnection(200))
            while (QTcpSocket* s = silent.nextPendingConnection())
                held.emplace_back(s);
    EXPECT_EQ(held.size(), 3u);
    for (const auto& request : held) {
        while (request->waitForReadyRead(100))
            request->readAll();
        EXPECT_EQ(request->state(), QAbstractSocket::ConnectedState) << "a request ended before the window showed";
    }
    ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();

    // They are the version file, the usage count and the welcome page.
    EXPECT_TRUE(consoleAndLog().contains(
        QStringLiteral("Starting Download: http://127.0.0.1:%1/lumetra/int/versions.ini").arg(silent.serverPort()).toUtf8()))
        << programReport();

    // Past the two seconds the window still answers the X server and ends
    // cleanly while the requests are open.
    pause(2500);
    EXPECT_FALSE(tool(xdotool, {"getwindowname", QString::fromLatin1(windowId)}).trimmed().isEmpty());
    EXPECT_TRUE(terminate()) << output.toStdString();
    EXPECT_FALSE(QFile::exists(userFolder() + "versiondownload.ini")) << "no reply, no cache";
}

} // namespace
