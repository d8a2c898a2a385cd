// What a new user meets first, on a real X server: opening a photo by a path
// relative to the shell's folder, paths that name no file, a broken
// hand-over file, a picture far too large to work on, a hand-over whose
// files are links, SIGTERM while a start-up message box waits, the
// language a second start keeps under three system languages, several
// pictures at once, a name with a line break, files that give no picture and
// a folder handed over. Otherwise the interface is English (an English system
// locale on a fresh home folder).
#include "png_header_fixture.h"
#include "xvfb_test_support.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSettings>

#include <iostream>
#include <memory>

#include <pwd.h>
#include <sys/stat.h>

namespace {

using TestSupport::XvfbRun;

class FirstUse : public XvfbRun
{
protected:
    void SetUp() override
    {
        XvfbRun::SetUp();
        if (IsSkipped())
            return;
        env.insert("LANG", "en_GB.UTF-8");
    }

    QString photo(const QString& path)
    {
        if (QProcess::execute("convert", {"rose:", "-resize", "700x520!", path}) != 0)
            ADD_FAILURE() << "ImageMagick convert is needed";
        return path;
    }

    // Waits for the message, for its box on the screen, and then ends the
    // program with SIGTERM while the box is open: it closes as the exit
    // command closes it, at once and with exit code 0.
    void expectMessageBoxAndCleanEnd(const QByteArray& message, const QString& boxTitle)
    {
        ASSERT_TRUE(waitFor({message})) << programReport();
        EXPECT_TRUE(windowShows(boxTitle)) << "no message box \"" << boxTitle.toStdString() << "\"; " << programReport();
        ASSERT_EQ(program.state(), QProcess::Running);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(terminate(15000)) << output.toStdString();
        EXPECT_LT(clock.elapsed(), 10000);
        // Said while the start still writes into its log.
        EXPECT_TRUE(consoleAndLog().contains("Termination requested")) << programReport();
    }

    static QByteArray element(const char* name, const QString& text)
    {
        return QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
    }
    static QByteArray handOver(const QString& folder, const QString& image, const QString& exportImage)
    {
        return "<?xml version=\"1.0\"?>\r\n<General>\r\n" + element("SourceApplication", "HostEditor") +
               element("PluginType", "FILTER") + element("ImageCount", "1") + element("ImportPath", folder) +
               element("SourcePath", "NA") + element("Image0000", image) + element("ExportPath", folder) +
               element("ExportImage", exportImage) + "</General>\r\n";
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Makes start() run the program as the unprivileged user nobody, to
    // whom a file locked to its owner is as unreadable as to any user but
    // the superuser. A build in a folder only its owner may enter (a clone
    // in root's home, or in a folder made by mktemp -d) is out of nobody's
    // reach; the program then runs from a copy of what it reads, in a
    // folder nobody may enter. Returns why nobody cannot run it here, or
    // nothing.
    std::string runAsNobody()
    {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            return "setpriv (package util-linux) is not installed";
        const passwd* user = ::getpwnam("nobody");
        if (user == nullptr)
            return "this system has no user nobody";
        launcher = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(user->pw_uid),
                               QStringLiteral("--regid=%1").arg(user->pw_gid), QStringLiteral("--clear-groups")};
        if (nobodyReaches(TestSupport::kProgram))
            return {};
        programCopy = std::make_unique<QTemporaryDir>();
        const std::string copy = programCopy->path().toStdString();
        if (!programCopy->isValid() || !copyProgram(programCopy->path()))
            return "the program could not be copied to " + copy;
        executable = programCopy->path() + "/bin/ColorLumetra";
        if (!nobodyReaches(executable))
            return "neither the build nor its copy in " + copy + " is within nobody's reach";
        return {};
    }

    // What the program reads beside its bin/ folder.
    static QStringList resourceFolders()
    {
        QStringList found;
        for (const char* name : {"examples", "help", "images", "settings", "textures", "translations"})
            if (QFileInfo(QStringLiteral(LUMETRA_BUILD_DIR "/") + name).isDir())
                found << QString::fromLatin1(name);
        return found;
    }

    // Whether nobody, through the launcher, may run `program`, read the
    // folders beside its bin/ folder and write in the home folder.
    bool nobodyReaches(const QString& program)
    {
        const QString root = QFileInfo(program).dir().absolutePath() + "/..";
        QString script = QStringLiteral("test -x \"$0\" && test -w \"$1\" && test -x \"$1\"");
        QStringList arguments = {program, home.path()};
        for (const QString& folder : resourceFolders()) {
            script += QStringLiteral(" && test -r \"$%1\" && test -x \"$%1\"").arg(arguments.size());
            arguments << root + "/" + folder;
        }
        return QProcess::execute(launcher.front(), launcher.mid(1) + QStringList{"/bin/sh", "-c", script} + arguments) == 0;
    }

    // Copies the program, the probe it starts and its resource folders into
    // `target` as they lie in the build, readable by every user: as hard
    // links where the file system allows, which cost neither time nor room.
    static bool copyProgram(const QString& target)
    {
        const QString build = QStringLiteral(LUMETRA_BUILD_DIR);
        QStringList files = {"bin/ColorLumetra", "bin/lumetra-clprobe"};
        for (const QString& folder : resourceFolders()) {
            QDirIterator it(build + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next().mid(build.size() + 1);
        }
        const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        if (!QFile::setPermissions(target, everyone))
            return false;
        for (const QString& file : files) {
            const QString from = build + "/" + file;
            const QString to = target + "/" + file;
            for (QString folder = QFileInfo(to).path(); !QFileInfo(folder).isDir(); folder = QFileInfo(folder).path())
                if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, everyone))
                    return false;
            struct stat st = {};
            if (::stat(QFile::encodeName(from).constData(), &st) == 0 && (st.st_mode & S_IROTH) &&
                ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
                continue;
            QFile::Permissions readable = QFile::permissions(from) | QFile::ReadGroup | QFile::ReadOther;
            if (readable & QFile::ExeOwner)
                readable |= QFile::ExeGroup | QFile::ExeOther;
            if (!QFile::copy(from, to) || !QFile::setPermissions(to, readable))
                return false;
        }
        return true;
    }

    std::unique_ptr<QTemporaryDir> programCopy;
};

} // namespace

TEST_F(FirstUse, APathRelativeToTheStartFolderOpensThePhoto)
{
    const QString folder = home.path() + "/Bilder";
    ASSERT_TRUE(QDir().mkpath(folder));
    photo(folder + "/photo.jpg");
    start({"photo.jpg"}, folder);
    ASSERT_TRUE(waitFor({"loadExposureLatitudeVecSExp() -> loaded \"" + folder.toUtf8() + "/photo.jpg\"",
                         "Startup-Time:"}))
        << programReport();
    EXPECT_TRUE(terminate()) << output.toStdString();
}

TEST_F(FirstUse, AFolderOrAMissingFileIsNamedAndSigtermEndsTheProgramWithTheBoxOpen)
{
    // A folder whose name looks like a picture's, and a name that is nothing.
    ASSERT_TRUE(QDir().mkpath(home.path() + "/x.jpg"));
    const struct
    {
        const char* name;
        QByteArray told;
    } cases[] = {{"x.jpg", "This is a folder, not a picture file: "},
                 {"gone.jpg", "The file does not exist or is not a file: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start({c.name}, home.path());
        expectMessageBoxAndCleanEnd(c.told + home.path().toUtf8() + "/" + c.name, QStringLiteral("Error"));
    }
}

TEST_F(FirstUse, AHandOverFileThatIsNoXmlIsRefusedWithAMessage)
{
    const QString exchange = home.path() + "/exchange";
    ASSERT_TRUE(QDir().mkpath(exchange));
    photo(exchange + "/ColorLumetra.ppm");
    QByteArray broken = handOver(exchange, "ColorLumetra.ppm", "ColorLumetra_Processed.ppm");
    broken.chop(12); // cut inside the closing element
    write(exchange + "/Data.lif", broken);
    start({exchange + "/Data.lif"});
    // The refusal, not the file dialog that an empty hand-over opens.
    expectMessageBoxAndCleanEnd("The hand-over file is invalid and was not loaded.", QStringLiteral("Loading refused"));
    EXPECT_FALSE(consoleAndLog().contains("loadExposureLatitudeVecSExp() -> loaded"));
}

TEST_F(FirstUse, APictureFarLargerThanTheProgramWorksOnIsRefusedFromItsHeader)
{
    const QString huge = home.path() + "/huge.png";
    write(huge, TestSupport::PngHeader(60000, 60000));
    start({huge});
    ASSERT_TRUE(waitFor({"The picture is larger than the program can work on"})) << programReport();
    EXPECT_TRUE(windowShows(QStringLiteral("Error"))) << programReport();
    // Refused before its 10.8 GB of pixels were decoded.
    EXPECT_LT(peakMemoryKb(), 1024 * 1024);
    EXPECT_TRUE(terminate()) << output.toStdString();
}

TEST_F(FirstUse, AHandOverWhoseFilesAreLinksIsRefusedAndTheLinkedFilesStay)
{
    const QString exchange = home.path() + "/exchange";
    const QString elsewhere = home.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(exchange));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    photo(exchange + "/ColorLumetra.ppm");
    const QString victim = photo(elsewhere + "/precious.ppm");
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(victimFile.readAll(), QCryptographicHash::Sha256);
    victimFile.close();

    // The export image links to a file elsewhere; then the imported image.
    const struct
    {
        const char* image;
        const char* exportImage;
        const char* link;
    } cases[] = {{"ColorLumetra.ppm", "out.ppm", "out.ppm"}, {"in.ppm", "out2.ppm", "in.ppm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(QFile::link(victim, exchange + "/" + c.link));
        write(exchange + "/Data.lif", handOver(exchange, c.image, c.exportImage));
        start({exchange + "/Data.lif"});
        expectMessageBoxAndCleanEnd("The hand-over file is invalid and was not loaded.",
                                    QStringLiteral("Loading refused"));
        EXPECT_TRUE(consoleAndLog().contains(QByteArray("\"") + c.link + "\" is a link"))
            << programReport();
        ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(victimFile.readAll(), QCryptographicHash::Sha256), before);
        victimFile.close();
        EXPECT_TRUE(QFileInfo(exchange + "/" + c.link).isSymLink());
    }
}

TEST_F(FirstUse, ASecondStartKeepsTheSystemLanguage)
{
    // The system's language as LANG gives it, each on a fresh home folder:
    // a locale without a country of its own falls back to British English.
    const struct
    {
        const char* lang;
        const char* locale;
    } cases[] = {{"en_GB.UTF-8", "en_GB"}, {"C.UTF-8", "en_GB"}, {"fr_FR.UTF-8", "fr_FR"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        env.remove(variable);
    const QString languageFile = home.path() + "/Zarod Lumetra 6 Pro/language.ini";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        ASSERT_TRUE(QDir(home.path()).removeRecursively() && QDir().mkpath(home.path()));
        env.insert("LANG", c.lang);
        const QByteArray selected = QByteArray("Selected Locale: ") + c.locale;
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            start({});
            ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
            // The second start reads language.ini, which the first wrote.
            EXPECT_TRUE(consoleAndLog().contains(selected)) << programReport();
            // While the window is open, too: its options were applied at start.
            EXPECT_EQ(TestSupport::readIniWithPython(languageFile)["General"].toObject()["locale"].toString(),
                      c.locale);
            EXPECT_TRUE(terminate()) << output.toStdString();
        }
    }
}

// The language and options files of the per-user folder, each with a value
// whose list claims 185 million texts in a hundred bytes (the settings
// library would reserve gigabytes for it): the program starts as on a first
// start, sets both files aside as damaged, takes the system's language and
// writes the default options afresh.
TEST_F(FirstUse, SettingsFilesWithAValueClaimingGigabytesAreSetAsideAtStart)
{
    const QString user = home.path() + "/Zarod Lumetra 6 Pro/";
    ASSERT_TRUE(QDir().mkpath(user));
    const QByteArray claim = "@Variant(\\0\\0\\0" + QByteArray(84, '\x0b') + "\\x7f\\0\\0\\0\\x18QList)";
    write(user + "language.ini", "locale=" + claim + "\n");
    write(user + "options.ini", "[external]\nexportsuffix=mine\nlist=" + claim + "\n");
    env.insert("LANG", "fr_FR.UTF-8");
    start({});
    ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
    EXPECT_TRUE(consoleAndLog().contains("Selected Locale: fr_FR")) << programReport();
    for (const char* name : {"language.ini", "options.ini"}) {
        EXPECT_TRUE(consoleAndLog().contains(QByteArray("The settings file \"") + user.toUtf8() + name
                                             + "\" is damaged"))
            << name << "; " << programReport();
        EXPECT_TRUE(QFile::exists(user + name + ".broken")) << name;
    }
    EXPECT_TRUE(terminate()) << output.toStdString();
    const QJsonObject options = TestSupport::readIniWithPython(user + "options.ini");
    EXPECT_EQ(options["external"].toObject()["exportsuffix"].toString(), "ZAROD Lumetra");
    EXPECT_FALSE(options["external"].toObject().contains("list"));
}

// Several pictures at once, on the command line or from a later start, of
// one type or of several (a camera RAW with its JPEG): a series holds one,
// so the first is opened, and one message in the user's language says which
// was kept, which were not, and where several frames are combined. Each name
// stays one file on the way, blanks and a picture's extension inside it too.
TEST_F(FirstUse, SeveralPicturesOpenTheFirstAndSayWhichWasKeptAndWhereFramesAreCombined)
{
    const QString cameraRaw = "/usr/share/doc/rawtran/IMG_5952.CR2";
    const bool withRaw = QFile::copy(cameraRaw, home.path() + "/IMG_5952.CR2");
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "b.png", "IMG_5952.JPG", "summer.jpg copy.jpg"})
        photo(home.path() + "/" + name);
    const QByteArray stack = "\xE2\x80\x9C" "Stack image sequence...\xE2\x80\x9D in the \xE2\x80\x9C" "File"
                             "\xE2\x80\x9D menu combines several frames into one picture.";
    const struct
    {
        QStringList files;
        QByteArray notOpened; // empty: a single picture, no message
    } cases[] = {
        {{"a.jpg", "b.jpg", "c.jpg"}, "Not opened: b.jpg, c.jpg"},
        {{"IMG_5952.CR2", "IMG_5952.JPG"}, "Not opened: IMG_5952.JPG"},
        {{"a.jpg", "b.png"}, "Not opened: b.png"},
        {{"summer.jpg copy.jpg"}, ""},
    };
    for (const auto& c : cases) {
        if (c.files.front().endsWith(".CR2") && !withRaw) {
            std::cout << "[   INFO   ] skipped " << c.files.join(' ').toStdString()
                      << ": needs the camera RAW of the Debian package rawtran-doc" << std::endl;
            continue;
        }
        const QByteArray opened = home.path().toUtf8() + "/" + c.files.front().toUtf8();
        QByteArrayList told = {"loaded \"" + opened + "\""};
        if (!c.notOpened.isEmpty())
            told << "A series holds a single picture. Opened: " + c.files.front().toUtf8() << c.notOpened << stack;
        for (bool later : {false, true}) {
            SCOPED_TRACE((c.files.join(" | ") + (later ? ", handed to the running program" : ", on the command line"))
                             .toStdString());
            // A fresh user folder: no recovered work from the run before.
            ASSERT_TRUE(QDir(home.path() + "/Zarod Lumetra 6 Pro").removeRecursively());
            start(later ? QStringList() : c.files, home.path());
            if (later) {
                ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
                QProcess second;
                second.setProcessEnvironment(env);
                second.setWorkingDirectory(home.path());
                second.start(TestSupport::kProgram, c.files);
                ASSERT_TRUE(second.waitForFinished(30000));
                EXPECT_EQ(second.exitCode(), 0);
            }
            ASSERT_TRUE(waitFor(told, 90000)) << programReport();
            if (!c.notOpened.isEmpty())
                EXPECT_TRUE(windowShows(QStringLiteral("Info"))) << programReport();
            EXPECT_FALSE(consoleAndLog().contains("The file does not exist")) << programReport();
            for (const QString& other : c.files.mid(1))
                EXPECT_FALSE(consoleAndLog().contains("loaded \"" + home.path().toUtf8() + "/" + other.toUtf8() + "\""));
            EXPECT_TRUE(terminate()) << output.toStdString();
        }
    }
}

// A name with a line break in it is one file like any other, on the command
// line and from a later start: it opens, or, when it names nothing, it is
// named in the message every missing file gets, also beside a good picture.
TEST_F(FirstUse, ANameWithALineBreakOpensOrIsNamedAsMissing)
{
    const QString broken = photo(home.path() + "/harbour\nevening.jpg");
    const QString good = photo(home.path() + "/good.jpg");
    const QString gone = home.path() + "/market\nmorning.jpg";
    const QByteArray missing = "The file does not exist or is not a file: " + gone.toUtf8();
    const struct
    {
        const char* what;
        QStringList files;
        bool later;
        QByteArrayList told;
        const char* box; // empty: none
    } cases[] = {
        {"on the command line", {broken}, false, {"loaded \"" + broken.toUtf8() + "\""}, ""},
        {"handed to the running program", {broken}, true, {"loaded \"" + broken.toUtf8() + "\""}, ""},
        {"missing, beside a good picture on the command line", {gone, good}, false,
         {"loaded \"" + good.toUtf8() + "\"", missing, "A series holds a single picture. Opened: good.jpg"}, "Info"},
        {"missing, handed to the running program", {gone}, true, {missing}, "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(home.path() + "/Zarod Lumetra 6 Pro").removeRecursively());
        start(c.later ? QStringList() : c.files, home.path());
        if (c.later) {
            ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
            QProcess second;
            second.setProcessEnvironment(env);
            second.start(TestSupport::kProgram, c.files);
            ASSERT_TRUE(second.waitForFinished(30000));
            EXPECT_EQ(second.exitCode(), 0);
        }
        ASSERT_TRUE(waitFor(c.told, 90000)) << programReport();
        if (*c.box) {
            EXPECT_TRUE(windowShows(QString::fromLatin1(c.box))) << programReport();
        }
        EXPECT_TRUE(terminate()) << output.toStdString();
    }
}

// A file that gives no picture is named once, in one box, with what is
// wrong with it; nothing waits in a progress window before it.
TEST_F(FirstUse, AFileThatGivesNoPictureIsNamedOnceWithWhatIsWrong)
{
    const QString real = photo(home.path() + "/real.jpg");
    QFile whole(real);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    write(home.path() + "/damaged.jpg", whole.read(whole.size() / 2));
    write(home.path() + "/notes.tif", "a text file, not a picture\n");
    // So long for its width that no working size reaches the shortest side.
    ASSERT_EQ(QProcess::execute("convert", {"-size", "15000x2", "xc:gray", home.path() + "/strip.png"}), 0);
    ASSERT_TRUE(QFile::copy(real, home.path() + "/locked.jpg"));
    ASSERT_TRUE(QFile::setPermissions(home.path() + "/locked.jpg", QFileDevice::WriteOwner));
    const struct
    {
        const char* file;
        const char* told;
    } cases[] = {{"damaged.jpg", "The file is damaged: damaged.jpg"},
                 {"notes.tif", "The file is not a picture: notes.tif"},
                 {"strip.png", "The picture's resolution is too low: strip.png"},
                 {"locked.jpg", "The file cannot be read (no permission to read it): locked.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The superuser reads every file: the locked one is opened as nobody.
        launcher.clear();
        executable = TestSupport::kProgram;
        if (::geteuid() == 0 && QByteArray(c.file) == "locked.jpg") {
            ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                                QFileDevice::WriteOther | QFileDevice::ExeOther));
            const std::string why = runAsNobody();
            if (!why.empty())
                GTEST_SKIP() << "the locked file is not tried: the superuser reads it, and " << why;
        }
        start({home.path() + "/" + c.file});
        ASSERT_TRUE(waitFor({c.told})) << programReport();
        EXPECT_TRUE(windowShows(QStringLiteral("Error"))) << programReport();
        EXPECT_EQ(consoleAndLog().count(c.told), 1) << programReport();
        EXPECT_TRUE(terminate()) << output.toStdString();
    }
}

// A folder handed to the running program by a later start is answered with
// what it is, though the later start has ended.
TEST_F(FirstUse, AFolderHandedToTheRunningProgramIsNamedAsAFolder)
{
    const QString folder = home.path() + "/holiday";
    ASSERT_TRUE(QDir().mkpath(folder));
    start({});
    ASSERT_TRUE(waitFor({"Startup-Time:"})) << programReport();
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(TestSupport::kProgram, {folder});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(waitFor({"This is a folder, not a picture file: " + folder.toUtf8()})) << programReport();
    ASSERT_TRUE(windowShows(QStringLiteral("Error"))) << programReport();
    // The box has the keyboard: Return closes it. Then the main window has
    // it again: its next key (Ctrl+B, the batch entry) opens the RAW
    // loading options that come before the batch window.
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    tool(xdotool, {"key", "Return"});
    EXPECT_TRUE(windowGoes(QStringLiteral("Error"))) << "the box did not take the key";
    tool(xdotool, {"key", "ctrl+b"});
    EXPECT_TRUE(windowShows(QStringLiteral("RAW Loading Options"))) << "the main window did not take the next key\n" << programReport();
    EXPECT_TRUE(terminate()) << output.toStdString();
}
