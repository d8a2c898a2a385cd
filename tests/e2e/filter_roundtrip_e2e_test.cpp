// The filter round trip with the real program: exchange files and "Data.lif"
// written as the plug-in writes them, ColorLumetra started on them headless,
// the "_Processed" file read back by ImageMagick; and the test host driving
// the plug-in library, which starts the real program itself. The program runs
// on an X server of its own, where the test presses the post-processing
// dock's green send button as the user would: found on a screenshot, clicked
// with xdotool.
// The program applies its first preset to a loaded picture, so what comes
// back is processed: the tests check format, size and which way up it is;
// the exactness of the exchange itself is the plug-in's own test.
#include "xvfb_test_support.h"

#include <QImage>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cmath>
#include <functional>
#include <utility>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");
const QString kHost = QStringLiteral(LUMETRA_BUILD_DIR "/bin/lumetra-filterhost");
const QString kPlugin = QStringLiteral(LUMETRA_BUILD_DIR "/lib/ColorLumetraFilter.so");
// The picture model enlarges pictures below 500 pixels per side when it
// loads them, which a filter hand-over cannot give back: real sizes here.
constexpr int kW = 611;
constexpr int kH = 503;

class FilterRoundTrip : public TestSupport::XvfbRun
{
protected:
    void SetUp() override
    {
        TestSupport::XvfbRun::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed (package xdotool)";
        ASSERT_TRUE(QFile::exists(kProgram));
        exchange = home.path() + "/tausch ä";
        ASSERT_TRUE(QDir().mkpath(exchange));
        env.insert("TMPDIR", home.path());
    }

    // The send button's face: the main window's green, a gradient from
    // #6f8f6f down to #5f7f5f.
    static bool green(QRgb c)
    {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        return r >= 90 && r <= 116 && g - r >= 28 && g - r <= 36 && g - b >= 28 && g - b <= 36;
    }
    // The middle of the send button on the screen, or a null point: a band
    // of rows, as high as the button, each with a long stretch of its green.
    static QPoint sendButton(const QImage& shot)
    {
        int top = -1, left = shot.width(), right = -1;
        for (int y = 0; y <= shot.height(); ++y) {
            int count = 0, first = -1, last = -1;
            for (int x = 0; y < shot.height() && x < shot.width(); ++x)
                if (green(shot.pixel(x, y))) {
                    ++count;
                    first = first < 0 ? x : first;
                    last = x;
                }
            if (count >= 120) {
                top = top < 0 ? y : top;
                left = std::min(left, first);
                right = std::max(right, last);
                continue;
            }
            if (top >= 0 && y - top >= 30 && y - top <= 60)
                return {(left + right) / 2, (top + y - 1) / 2};
            top = -1, left = shot.width(), right = -1;
        }
        return {};
    }
    // Waits for the send button and presses it, calling `beforePress` once
    // it shows; false when it never showed.
    bool pressSendButton(const std::function<void()>& beforePress = {}, int timeoutMs = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const QImage shot = QImage::fromData(tool(QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
            const QPoint p = shot.isNull() ? QPoint() : sendButton(shot);
            if (!p.isNull()) {
                if (beforePress)
                    beforePress();
                // Let a picture still being computed finish first: the
                // click waits in the queue until the window takes input.
                tool(xdotool, {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
                tool(xdotool, {"click", "1"});
                return true;
            }
            pause(300);
        }
        return false;
    }

    QString xdotool;
    QString exchange;
    // Sample i of a picture whose top half is bright and bottom half dark,
    // with some texture: which way up it comes back is plain to see.
    static unsigned sample(int i, unsigned maximum)
    {
        const bool top = i / 3 / kW < kH / 2;
        const double base = top ? 0.75 : 0.1;
        return unsigned((base + 0.1 * ((i * 7919L) % 101) / 100.0) * maximum);
    }
    // Mean of the top and of the bottom half of raw 16-bit samples.
    static std::pair<double, double> halves(const QByteArray& raw)
    {
        double top = 0, bottom = 0;
        const int n = kW * kH * 3;
        for (int i = 0; i < n; ++i) {
            const int v = (uchar(raw[2 * i]) << 8) | uchar(raw[2 * i + 1]);
            (i / 3 / kW < kH / 2 ? top : bottom) += v;
        }
        return {top / (n / 2) / 65535.0, bottom / (n / 2) / 65535.0};
    }

    // A binary PPM as the plug-in writes it: big-endian samples for 16 bits.
    QByteArray writePpm(const QString& path, unsigned maximum)
    {
        QByteArray file = QStringLiteral("P6\n%1 %2\n%3\n").arg(kW).arg(kH).arg(maximum).toLatin1();
        QByteArray pixels;
        for (int i = 0; i < kW * kH * 3; ++i) {
            const unsigned v = sample(i, maximum);
            if (maximum > 255)
                pixels.append(char(v >> 8));
            pixels.append(char(v & 0xff));
        }
        writeFile(path, file + pixels);
        return pixels;
    }
    // A float map as the plug-in writes it: little-endian, rows top-down.
    std::vector<float> writePfm(const QString& path)
    {
        std::vector<float> values(kW * kH * 3);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = float(sample(int(i), 1000)) / 1000.0f;
        QByteArray file = QStringLiteral("PF\n%1 %2\n-1.0\n").arg(kW).arg(kH).toLatin1();
        file.append(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(float)));
        writeFile(path, file);
        return values;
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // "Data.lif" with the plug-in's element order and CRLF lines.
    QString writeHandOver(const QString& image, const QString& exportImage)
    {
        auto e = [](const char* name, const QString& text) {
            return QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
        };
        const QString path = exchange + "/Data.lif";
        writeFile(path, "<?xml version=\"1.0\"?>\r\n<General>\r\n" + e("SourceApplication", "HostEditor") +
                            e("PluginType", "FILTER") + e("ImageCount", "1") + e("ImportPath", exchange) +
                            e("SourcePath", "NA") + "<ImageList>\r\n" + e("Image0000", image) + "</ImageList>\r\n" +
                            e("ExportPath", exchange) + e("ExportImage", exportImage) + "</General>\r\n");
        return path;
    }
    // Runs the program on a hand-over file, presses the send button and
    // waits until the program ends by itself.
    int runProgram(const QString& lif, QByteArray* output, int timeoutMs = 90000,
                   const std::function<void()>& beforePress = {})
    {
        start({lif});
        if (!pressSendButton(beforePress)) {
            program.kill();
            program.waitForFinished(5000);
            *output = "the send button did not show\n" + consoleAndLog();
            return -3000;
        }
        if (!program.waitForFinished(timeoutMs)) {
            program.kill();
            program.waitForFinished(5000);
            *output = consoleAndLog();
            return -1000;
        }
        *output = consoleAndLog();
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2000;
    }
    static QString identify(const QString& path, const char* format)
    {
        QProcess p;
        p.start("identify", {"-format", format, path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The file's samples as ImageMagick reads them: raw RGB, 16-bit big-endian.
    static QByteArray samples16(const QString& path, bool flip = false)
    {
        QProcess p;
        QStringList args{path};
        if (flip)
            args << "-flip";
        args << "-depth" << "16" << "-endian" << "MSB" << "rgb:-";
        p.start("convert", args);
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }

};

} // namespace

TEST_F(FilterRoundTrip, PortablePixmapsComeBackAsSixteenBitPixmapsTheRightWayUp)
{
    for (unsigned maximum : {255u, 65535u}) {
        SCOPED_TRACE(maximum);
        writePpm(exchange + "/ColorLumetra.ppm", maximum);
        const QString lif = writeHandOver("ColorLumetra.ppm", "ColorLumetra_Processed.ppm");
        QFile::remove(exchange + "/ColorLumetra_Processed.ppm");
        QByteArray output;
        ASSERT_EQ(runProgram(lif, &output), 0) << output.toStdString();
        const QString processed = exchange + "/ColorLumetra_Processed.ppm";
        ASSERT_TRUE(QFile::exists(processed)) << output.toStdString();
        EXPECT_EQ(identify(processed, "%m %z %w %h"), QStringLiteral("PPM 16 %1 %2").arg(kW).arg(kH));
        const QByteArray back = samples16(processed);
        ASSERT_EQ(back.size(), kW * kH * 3 * 2);
        const auto [top, bottom] = halves(back);
        EXPECT_GT(top, bottom + 0.3) << top << " " << bottom;
    }
}

TEST_F(FilterRoundTrip, AFloatMapComesBackAsAFloatMapWithItsRowOrder)
{
    writePfm(exchange + "/ColorLumetra.pfm");
    const QString lif = writeHandOver("ColorLumetra.pfm", "ColorLumetra_Processed.pfm");
    QByteArray output;
    ASSERT_EQ(runProgram(lif, &output), 0) << output.toStdString();
    const QString processed = exchange + "/ColorLumetra_Processed.pfm";
    ASSERT_TRUE(QFile::exists(processed)) << output.toStdString();
    EXPECT_EQ(identify(processed, "%m %z %w %h"), QStringLiteral("PFM 32 %1 %2").arg(kW).arg(kH));
    // Both files hold their rows top-down, which ImageMagick reads upside
    // down: flipped, the sent picture and the result are the right way up.
    const auto [sentTop, sentBottom] = halves(samples16(exchange + "/ColorLumetra.pfm", true));
    ASSERT_GT(sentTop, sentBottom + 0.3);
    const QByteArray back = samples16(processed, true);
    ASSERT_EQ(back.size(), kW * kH * 6);
    const auto [top, bottom] = halves(back);
    EXPECT_GT(top, bottom + 0.2) << top << " " << bottom;
}

TEST_F(FilterRoundTrip, AFailingWriteKeepsTheProgramOpen)
{
    writePpm(exchange + "/ColorLumetra.ppm", 65535);
    const QString lif = writeHandOver("ColorLumetra.ppm", "ColorLumetra_Processed.ppm");
    // A folder where the result should go, made once the picture is loaded
    // (a hand-over naming a folder is refused at the start): the write must
    // fail.
    const QString target = exchange + "/ColorLumetra_Processed.ppm";
    QByteArray output;
    EXPECT_EQ(runProgram(lif, &output, 8000, [&target] { QDir().mkpath(target); }), -1000)
        << "the program ended although nothing was handed back:\n"
        << output.toStdString();
    EXPECT_TRUE(QFileInfo(exchange + "/ColorLumetra_Processed.ppm").isDir());
}

TEST_F(FilterRoundTrip, TheTestHostRunsThePlugInWithTheRealProgram)
{
    ASSERT_TRUE(QFile::exists(kHost));
    ASSERT_TRUE(QFile::exists(kPlugin));
    // The installation run writes plugin.ini with the program's folder.
    QProcess install;
    install.setProcessEnvironment(env);
    install.start(kProgram, {"-InitializeAndExit"});
    ASSERT_TRUE(install.waitForFinished(30000));
    ASSERT_EQ(install.exitCode(), 0);
    for (const char* depth : {"8", "16", "32"}) {
        SCOPED_TRACE(depth);
        QProcess host;
        host.setProcessEnvironment(env);
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(kHost, {kPlugin, "rgb", depth, "611", "503"});
        ASSERT_TRUE(host.waitForStarted(10000));
        ASSERT_TRUE(pressSendButton()) << QString::fromUtf8(host.readAll()).toStdString();
        ASSERT_TRUE(host.waitForFinished(120000));
        const QString out = QString::fromUtf8(host.readAll());
        // The program's first preset changed the picture; what matters is
        // that the plug-in took it back without an error.
        EXPECT_TRUE(out.contains("result 0 ")) << out.toStdString();
    }
}

TEST_F(FilterRoundTrip, TheHostGetsAnErrorWhenTheProgramWritesNothing)
{
    ASSERT_TRUE(QFile::exists(kHost));
    QProcess install;
    install.setProcessEnvironment(env);
    install.start(kProgram, {"-InitializeAndExit"});
    ASSERT_TRUE(install.waitForFinished(30000));
    // The plug-in's private exchange folder, with a folder where the result
    // should go: the program cannot write it and stays open until it is
    // ended; the plug-in then finds no result.
    // The folder is made once the program shows the picture: a hand-over
    // naming a folder would be refused at the start.
    const QString folder = home.path() + QStringLiteral("/colorlumetrafilter-%1").arg(::getuid());
    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(kHost, {kPlugin, "rgb", "16", "611", "503"});
    ASSERT_TRUE(host.waitForStarted(10000));
    ASSERT_TRUE(pressSendButton([&folder] { QDir().mkpath(folder + "/ColorLumetra_Processed.ppm"); }));
    // The program is still running after its hand-back failed.
    pause(6000);
    EXPECT_EQ(host.state(), QProcess::Running);
    // End the program the plug-in started: the host's child, by its id.
    QProcess children;
    children.start("pgrep", {"-P", QString::number(host.processId())});
    children.waitForFinished(10000);
    const QList<QByteArray> ids = children.readAllStandardOutput().split('\n');
    ASSERT_FALSE(ids.first().isEmpty()) << "the plug-in started no program";
    for (const QByteArray& id : ids)
        if (!id.isEmpty())
            ::kill(pid_t(id.toLong()), SIGTERM);
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString out = QString::fromUtf8(host.readAll());
    EXPECT_FALSE(out.contains("result 0 ")) << out.toStdString();
    EXPECT_TRUE(out.contains("result ")) << out.toStdString();
}
