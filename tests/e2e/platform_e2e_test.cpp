// The program as the system sees it: the libraries it needs, and what one
// start does with another that is already running (real processes, a home
// folder and a runtime folder of their own).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include <sys/stat.h>

namespace {

const QString kProgram = QStringLiteral(LUMETRA_BUILD_DIR "/bin/ColorLumetra");

// The OpenCL loader is opened at run time, so a machine without one still
// starts the program.
TEST(ProgramLibraries, TheProgramDoesNotLinkTheOpenCLLoader)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {kProgram});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    ASSERT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains("libOpenCL")) << libraries.toStdString();
}

// An installer may run the installation without any desktop session.
TEST(InstallationRun, NeedsNoDisplay)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("HOME", home.path());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(kProgram, {"-InitializeAndExit", "-Lang_EN"});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/plugin.ini"));
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/language.ini"));
    EXPECT_TRUE(QFile::exists(home.path() + "/Lumetra Series/Zarod Lumetra 6 Pro.ini"));
}

class SingleInstanceRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runtime.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LUMETRA_SPLASH_DELAY_MS", "0");
        env.insert("LUMETRA_FORCE_CPU", "1");
        env.insert("POCL_CACHE_DIR", LUMETRA_BUILD_DIR "/pocl-cache");
    }
    void TearDown() override
    {
        for (auto& p : running)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
    }

    QProcess* start(const QStringList& arguments, const QString& folder = QString())
    {
        running.push_back(std::make_unique<QProcess>());
        QProcess* p = running.back().get();
        p->setProcessEnvironment(env);
        if (!folder.isEmpty())
            p->setWorkingDirectory(folder);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(kProgram, arguments);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    // Reads the process's output into out until it holds text.
    bool waitFor(QProcess* p, QByteArray& out, const QByteArray& text, int ms = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(text) && clock.elapsed() < ms) {
            p->waitForReadyRead(100);
            out += p->readAll();
        }
        return out.contains(text);
    }
    // A later start: its exit code once it ended (-1 when it did not), its
    // output in *output.
    int runLater(const QStringList& arguments, QByteArray* output = nullptr, const QString& folder = QString())
    {
        QProcess* p = start(arguments, folder);
        if (!p->waitForFinished(30000))
            return -1;
        if (output)
            *output = p->readAll();
        return p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    }
    QString picture(const QString& name)
    {
        const QString path = home.path() + "/" + name;
        EXPECT_EQ(QProcess::execute("convert", {"-size", "520x510", "gradient:red-blue", path}), 0)
            << "ImageMagick convert is needed";
        return path;
    }
    QByteArray startupLog()
    {
        QFile f(home.path() + "/Zarod Lumetra 6 Pro/startup.log");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> running;
};

TEST_F(SingleInstanceRun, LaterStartsHandTheirArgumentsToTheRunningInstance)
{
    const QString first = picture("first picture.png");
    const QString second = picture("second.png");
    const QString third = picture("third.png");
    // Each picture handed over replaces the one before: with the safety
    // questions switched off in the options, as a user can, none asks first.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Zarod Lumetra 6 Pro"));
    QFile options(home.path() + "/Zarod Lumetra 6 Pro/options.ini");
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("[automatics]\nm_pAutoSafeBoxCheckBox=false\n");
    options.close();

    QProcess* instance = start({});
    QByteArray out;
    ASSERT_TRUE(waitFor(instance, out, "Startup-Time:")) << out.toStdString();
    const QByteArray log = startupLog();
    ASSERT_TRUE(log.contains("Programm-ID: COLOR_LUMETRA_6_3_V935OZE1"));

    // The socket is closed to other users.
    const QStringList sockets = QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot);
    ASSERT_EQ(sockets.size(), 1) << sockets.join(" ").toStdString();
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(runtime.path() + "/" + sockets[0]).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A picture with a blank in its path: handed over unquoted and opened.
    QByteArray later;
    EXPECT_EQ(runLater({first}, &later), 0) << later.toStdString();
    EXPECT_TRUE(later.contains("Application already running: terminating"));
    EXPECT_TRUE(later.contains("SendMessage: " + first.toUtf8()));
    EXPECT_TRUE(waitFor(instance, out, "Message received: " + first.toUtf8())) << out.toStdString();

    // A name relative to the later start's own folder (a start made in the
    // photo's folder) reaches the instance as the file meant, and opens.
    const QString relative = picture("relative.png");
    QByteArray fromFolder;
    EXPECT_EQ(runLater({"relative.png"}, &fromFolder, home.path()), 0) << fromFolder.toStdString();
    EXPECT_TRUE(waitFor(instance, out, "Message received: " + relative.toUtf8())) << out.toStdString();
    EXPECT_TRUE(waitFor(instance, out, "loaded \"" + relative.toUtf8() + "\"")) << out.toStdString();

    // Without arguments the empty text arrives.
    EXPECT_EQ(runLater({}), 0);
    EXPECT_TRUE(waitFor(instance, out, "Message received: \n")) << out.toStdString();

    // 5,000 bytes arrive whole (the files do not exist, so the instance
    // refuses them, naming the whole text).
    QStringList names;
    for (int i = 0; names.join(' ').size() < 5000; ++i)
        names << home.path() + QString("/missing-%1-").arg(i, 4, 10, QChar('0')) + QString(60, 'x') + ".jpg";
    const QString fiveThousand = names.join(' ').left(4996) + ".jpg";
    ASSERT_EQ(fiveThousand.toUtf8().size(), 5000);
    EXPECT_EQ(runLater({fiveThousand}), 0);
    EXPECT_TRUE(waitFor(instance, out, fiveThousand.toUtf8() + "\n")) << "the whole text arrives";
    EXPECT_FALSE(out.contains("Message received: " + fiveThousand.toUtf8()));

    // A text longer than the instance takes is refused by the sender.
    QByteArray refused;
    EXPECT_EQ(runLater({QString(70000, 'x')}, &refused), 1);
    EXPECT_TRUE(refused.contains("SendMessage refused")) << refused.toStdString();

    // Two quick senders both arrive.
    QProcess* a = start({second});
    QProcess* b = start({third});
    EXPECT_TRUE(a->waitForFinished(30000) && b->waitForFinished(30000));
    EXPECT_EQ(a->exitCode(), 0);
    EXPECT_EQ(b->exitCode(), 0);
    EXPECT_TRUE(waitFor(instance, out, "Message received: " + second.toUtf8()));
    EXPECT_TRUE(waitFor(instance, out, "Message received: " + third.toUtf8()));

    // A folder or a missing file is handed over but not opened.
    const QString folder = home.path() + "/album.jpg";
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(runLater({folder}), 0);
    EXPECT_EQ(runLater({home.path() + "/gone.jpg"}), 0);
    EXPECT_TRUE(waitFor(instance, out, "Message refused (not a file: " + folder.toUtf8() + ")"));
    EXPECT_TRUE(waitFor(instance, out, "Message refused (not a file: " + home.path().toUtf8() + "/gone.jpg)"));
    EXPECT_FALSE(out.contains("Message received: " + folder.toUtf8()));

    // An installation run writes its files and ends, handing nothing over.
    for (const char* file : {"plugin.ini", "language.ini"})
        QFile::remove(home.path() + "/Zarod Lumetra 6 Pro/" + file);
    QFile::remove(home.path() + "/Lumetra Series/Zarod Lumetra 6 Pro.ini");
    EXPECT_EQ(runLater({"-InitializeAndExit", "-Lang_EN"}), 0);
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/plugin.ini"));
    EXPECT_TRUE(QFile::exists(home.path() + "/Zarod Lumetra 6 Pro/language.ini"));
    EXPECT_TRUE(QFile::exists(home.path() + "/Lumetra Series/Zarod Lumetra 6 Pro.ini"));

    // None of the later starts touched the instance's log.
    EXPECT_EQ(startupLog(), log);
    ASSERT_EQ(instance->state(), QProcess::Running);
    ::kill(pid_t(instance->processId()), SIGTERM);
    EXPECT_TRUE(instance->waitForFinished(20000)) << (out + instance->readAll()).right(3000).toStdString();
}

TEST_F(SingleInstanceRun, AStartAfterACrashedInstanceBecomesTheInstance)
{
    QProcess* crashed = start({});
    QByteArray out;
    ASSERT_TRUE(waitFor(crashed, out, "Startup-Time:")) << out.toStdString();
    ::kill(pid_t(crashed->processId()), SIGKILL);
    ASSERT_TRUE(crashed->waitForFinished(10000));

    QElapsedTimer clock;
    clock.start();
    QProcess* next = start({});
    QByteArray nextOut;
    ASSERT_TRUE(waitFor(next, nextOut, "Startup-Time:")) << nextOut.toStdString();
    EXPECT_FALSE(nextOut.contains("Application already running"));
    // And it listens: a later start hands over to it.
    EXPECT_EQ(runLater({}), 0);
    EXPECT_TRUE(waitFor(next, nextOut, "Message received: "));
    ::kill(pid_t(next->processId()), SIGTERM);
    EXPECT_TRUE(next->waitForFinished(20000));
}

TEST_F(SingleInstanceRun, AHandOverFileStartRunsItsOwnProcess)
{
    QProcess* instance = start({});
    QByteArray out;
    ASSERT_TRUE(waitFor(instance, out, "Startup-Time:")) << out.toStdString();

    const QString exchange = home.path() + "/colorlumetrafilter-1000";
    ASSERT_TRUE(QDir().mkpath(exchange));
    ASSERT_EQ(QProcess::execute("convert", {"-size", "600x520", "gradient:red-blue", "-depth", "16",
                                            exchange + "/ColorLumetra.ppm"}),
              0);
    QFile lif(exchange + "/Data.lif");
    ASSERT_TRUE(lif.open(QIODevice::WriteOnly));
    lif.write("<?xml version=\"1.0\"?>\r\n<General>\r\n<SourceApplication>HostEditor</SourceApplication>\r\n"
              "<PluginType>FILTER</PluginType>\r\n<ImageCount>1</ImageCount>\r\n<ImportPath>" +
              exchange.toUtf8() +
              "</ImportPath>\r\n<SourcePath>NA</SourcePath>\r\n<ImageList>\r\n<Image0000>ColorLumetra.ppm"
              "</Image0000>\r\n</ImageList>\r\n<ExportPath>" +
              exchange.toUtf8() +
              "</ExportPath>\r\n<ExportImage>ColorLumetra_Processed.ppm</ExportImage>\r\n</General>\r\n");
    lif.close();

    QProcess* filter = start({exchange + "/Data.lif"});
    QByteArray filterOut;
    ASSERT_TRUE(waitFor(filter, filterOut, "Startup-Time:")) << filterOut.toStdString();
    EXPECT_FALSE(filterOut.contains("Application already running"));
    EXPECT_TRUE(startupLog().contains("PluginType: FILTER"));
    QThread::msleep(300);
    EXPECT_FALSE(out.contains("Message received")) << "the instance got nothing";
    ::kill(pid_t(filter->processId()), SIGTERM);
    EXPECT_TRUE(filter->waitForFinished(20000));
    ::kill(pid_t(instance->processId()), SIGTERM);
    EXPECT_TRUE(instance->waitForFinished(20000));
}

// A termination request that comes while a handed-over picture loads (its
// progress window on the screen) lets the load end and then ends the
// program, instead of closing the window under the load and staying.
TEST_F(SingleInstanceRun, ATerminationDuringALoadEndsTheProgramAfterTheLoad)
{
    const QString big = home.path() + "/big.png";
    ASSERT_EQ(QProcess::execute("convert", {"-size", "6000x4000", "gradient:red-blue", big}), 0);
    QProcess* instance = start({});
    QByteArray out;
    ASSERT_TRUE(waitFor(instance, out, "Startup-Time:")) << out.toStdString();
    EXPECT_EQ(runLater({big}), 0);
    ASSERT_TRUE(waitFor(instance, out, "newProject()")) << out.toStdString();
    ::kill(pid_t(instance->processId()), SIGTERM);
    ASSERT_TRUE(waitFor(instance, out, "Termination requested", 60000)) << out.toStdString();
    const bool ended = instance->waitForFinished(60000);
    out += instance->readAll();
    ASSERT_TRUE(ended) << out.right(3000).toStdString();
    EXPECT_EQ(instance->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(instance->exitCode(), 0);
}

} // namespace
