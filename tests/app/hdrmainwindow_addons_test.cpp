// Add-on packages: install, registry, refusals of unsafe packages, start-up
// check and clean-up, removal.
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"

#include "ini_claim.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds small add-on packages on disk, drives the main window's install, start-up check, clean-up
// and removal with them, and then looks at which files are left. makePackage writes a package into
// the temporary source folder, AddonImport copies it under "Addons/" in the per-user folder and
// writes an .ini registry beside it, and AddonLoadAllInformation fills the slots that AddonIsValid
// and the getters read. The message hook collects what the user would have been told, so a test
// that reads messages[0] has to clear older messages before the import it checks.
class AddonTest : public AppTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Kind, title and text are joined with bars, so one prefix such as "1|Warnung|" checks the
        // kind and the title together.
        HDRMainWindow::s_AddonMessage = [this](int kind, const QString& title, const QString& text) {
            messages << QString::number(kind) + "|" + title + "|" + text;
            return true;
        };
    }
    void TearDown() override
    {
        // The hook is static and captures this fixture; left in place, a later message would be
        // written into a destroyed list.
        HDRMainWindow::s_AddonMessage = nullptr;
        WindowTest::TearDown();
    }
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // A failed ASSERT leaves this helper and not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A package in folder/ with xml/, settings/ and textures/ beside it.
    QString makePackage(const QString& folder, const QString& name, int build = 3376, int family = 1,
                        const QString& xmlFolder = "xml", const QString& xmlName = "ops.xml")
    {
        const QString path = folder + "/" + name + ".lmaddon";
        QDir().mkpath(folder);
        {
            // The inner scope destroys the QSettings before the path is returned, which writes the
            // file; the import must not meet a package that is still in memory.
            QSettings p(path, QSettings::IniFormat);
            p.setValue("Addon/name", name);
            p.setValue("Addon/family", family);
            p.setValue("Addon/hash", Addon::kHash);
            p.setValue("Addon/majorversion", 6);
            p.setValue("Addon/minorversion", 63);
            p.setValue("Addon/buildversion", build);
            p.setValue("Addon/xml", xmlFolder);
            p.setValue("Addon/ppxml", xmlName);
            p.setValue("Addon/settings", "settings");
            p.setValue("Addon/textures", "textures");
            p.setValue("Addon/presets", name);
            p.setValue("Addon/textures_an", true);
        }
        // The operator file goes to xml/ops.xml whatever xmlFolder and xmlName say. Those two
        // change just the package's entries, so a test can name a place the package does not have.
        writeFile(folder + "/xml/ops.xml", "<operators/>");
        // Settings and textures start with the package name, so several packages can share one
        // folder and the presets can be found by their prefix.
        writeFile(folder + "/settings/" + name + "_a.ini", "[x]\n");
        writeFile(folder + "/settings/" + name + "_b.ini", "[y]\n");
        for (const char* t : {"t1.dat", "t2.dat", "t3.dat"})
            writeFile(folder + "/textures/" + name + "_" + t, QByteArray(24, 'x'));
        return path;
    }
    QString addons() const { return window->m_sUserFolder + "Addons/"; }
    QStringList messages;
    QTemporaryDir source;
};

TEST_F(AddonTest, InstallingWritesTheRegistryThatPythonReads)
{
    ASSERT_TRUE(window->AddonImport(makePackage(source.path(), "alpha")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("0|Addon importiert|"));
    QProcess python;
    // Python's configparser lowers option names, so "amount" finds the key whatever its case in
    // the registry.
    python.start("python3", {"-c", R"(import configparser,sys
c=configparser.ConfigParser(); c.read(sys.argv[1]); g=c['General']
n=int(g['amount'])
print(n, [g['remove%d'%i] for i in range(n)], [g['checksize%d'%i] for i in range(n)], g['size4'], g['name1'].endswith('Addons/xml/ops.xml')))",
                             addons() + "alpha.ini"});
    ASSERT_TRUE(python.waitForFinished(30000));
    // Seven entries are the package, the operator file, two settings and three textures. Entries 0
    // and 1 carry the removal mark, 2 and 3 go without a size check, and 24 is the texture size
    // makePackage wrote.
    EXPECT_EQ(python.readAllStandardOutput().trimmed(),
              "7 ['true', 'true', 'false', 'false', 'false', 'false', 'false'] "
              "['true', 'true', 'false', 'false', 'true', 'true', 'true'] 24 True");
    EXPECT_TRUE(QFile::exists(addons() + "textures/alpha_t2.dat"));
    EXPECT_TRUE(QFile::exists(addons() + "settings/alpha_b.ini"));
    EXPECT_EQ(window->m_AddonsImported, QStringList({"alpha.lmaddon"}));
    // Importing the same package again must not list it twice.
    window->AddonImport(source.path() + "/alpha.lmaddon");
    EXPECT_EQ(window->m_AddonsImported, QStringList({"alpha.lmaddon"}));

    // Accepted at the next start, with the an group.
    window->AddonLoadAllInformation();
    EXPECT_TRUE(window->AddonIsValid(0));
    EXPECT_EQ(window->AddonGetXmlName(0), "ops.xml");
    // Slots run from 0 to 127, so 128 and -1 lie just outside; they must give an empty string or
    // false and not read beyond the array.
    EXPECT_EQ(window->AddonGetXmlName(128), "");
    EXPECT_EQ(window->AddonGetPresetPrefix(-1), "");
    EXPECT_FALSE(window->AddonIsValid(-1));
    // The presets dock lists the valid add-on's presets by its prefix.
    ASSERT_TRUE(HDRPresetsDockWidget::s_AddonPresets);
    const QList<HDRPresetsDockWidget::SAddonPresets> presets = HDRPresetsDockWidget::s_AddonPresets();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].xmlName, "ops.xml");
    EXPECT_EQ(HDRPresetsDockWidget::AddonPresetPaths(addons() + "settings/", presets[0].prefix),
              QStringList({addons() + "settings/alpha_a.ini", addons() + "settings/alpha_b.ini"}));
}

TEST_F(AddonTest, VersionFamilyAndUnsafeNamesAreRefusedBeforeAnyCopy)
{
    struct Case
    {
        const char* what;
        int build, family;
        const char* xmlFolder;
        const char* xmlName;
        const char* message;
        bool claimsGigabytes = false; // a value the settings library would reserve gigabytes for
    };
    // The program is build 3376, which makePackage uses by default, so 3377 is the smallest build
    // that is too new.
    const Case cases[] = {
        {"newer build", 3377, 1, "xml", "ops.xml", "V6.63.3377\r\n\r\nIhre Programmversion ist V6.63.03376"},
        {"other family", 3376, 2, "xml", "ops.xml", "nicht kompatibel"},
        {"folder climbs out", 3376, 1, "../../etc", "ops.xml", "unzulässige Datei"},
        {"folder with separator", 3376, 1, "xml/../..", "ops.xml", "unzulässige Datei"},
        {"xml name is ..", 3376, 1, "xml", "..", "unzulässige Datei"},
        {"a value claiming gigabytes", 3376, 1, "xml", "ops.xml", "nicht kompatibel", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // A fresh name for each case keeps files left by one case from deciding the next one's
        // checks.
        const QString name = QString("pkg%1").arg(n++);
        const QString package = makePackage(source.path(), name, c.build, c.family, c.xmlFolder, c.xmlName);
        if (c.claimsGigabytes) {
            // The appended line falls into [Addon], the one group makePackage writes.
            QFile file(package);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("note=" + TestSupport::IniValueClaimingGigabytes() + "\n");
        }
        EXPECT_FALSE(window->AddonImport(package));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("1|Warnung|")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
        EXPECT_FALSE(QFile::exists(addons() + name + ".lmaddon"));
        EXPECT_FALSE(QFile::exists(addons() + name + ".ini"));
    }
    // A linked texture that points outside the package is refused too.
    const QString linked = makePackage(source.path() + "/linked", "linked");
    // The real texture has to go first, because QFile::link does not replace an existing file.
    QFile::remove(source.path() + "/linked/textures/linked_t1.dat");
    ASSERT_TRUE(QFile::link("/etc/hostname", source.path() + "/linked/textures/linked_t1.dat"));
    messages.clear();
    EXPECT_FALSE(window->AddonImport(linked));
    // t2 is an ordinary file, so its absence shows that the refusal came before the textures were
    // copied.
    EXPECT_FALSE(QFile::exists(addons() + "textures/linked_t2.dat"));

    // Importing the installed copy from "Addons/" itself is refused and
    // deletes nothing.
    ASSERT_TRUE(window->AddonImport(makePackage(source.path() + "/ok", "ok")));
    messages.clear();
    EXPECT_FALSE(window->AddonImport(addons() + "ok.lmaddon"));
    EXPECT_TRUE(QFile::exists(addons() + "ok.lmaddon"));
    EXPECT_TRUE(QFile::exists(addons() + "xml/ops.xml"));
}

TEST_F(AddonTest, AMovedHomeKeepsAddOnsAndTheirFiles)
{
    ASSERT_TRUE(window->AddonImport(makePackage(source.path(), "beta")));
    // The per-user folder moves: the registry's full paths point elsewhere.
    const QString moved = window->m_sUserFolder.chopped(1) + "-moved/";
    ASSERT_TRUE(QDir().rename(window->m_sUserFolder, moved));
    window->m_sUserFolder = moved;
    // Clean-up deletes unlisted files. If it compared the registry's old full paths, both files
    // below would count as unlisted.
    window->AddonCleanupFiles();
    EXPECT_TRUE(QFile::exists(moved + "Addons/textures/beta_t1.dat"));
    EXPECT_TRUE(QFile::exists(moved + "Addons/settings/beta_a.ini"));
    window->AddonLoadAllInformation();
    EXPECT_TRUE(window->AddonIsValid(0));
    // A changed texture is still found and checked.
    writeFile(moved + "Addons/textures/beta_t3.dat", QByteArray(5, 'y'));
    window->AddonLoadAllInformation();
    EXPECT_FALSE(window->AddonIsValid(0));
    EXPECT_EQ(window->m_Addons[0].iState, 2);
    EXPECT_TRUE(window->AddonInformationHtml().contains("veränderte Dateien wurden festgestellt."));
}

TEST_F(AddonTest, RemovalAndCleanUpSpareFilesOtherAddOnsListAndStayInsideAddons)
{
    // Two add-ons share the operator document "ops.xml".
    ASSERT_TRUE(window->AddonImport(makePackage(source.path() + "/one", "one")));
    ASSERT_TRUE(window->AddonImport(makePackage(source.path() + "/two", "two")));
    writeFile(addons() + "textures/stray.dat", "x");
    // A registry naming a file outside "Addons/" for removal.
    const QString outside = source.path() + "/precious.txt";
    writeFile(outside, "keep");
    {
        // The scope ends before AddonRemove runs, so the registry is on disk by then.
        QSettings evil(addons() + "evil.ini", QSettings::IniFormat);
        evil.setValue("Amount", 2);
        evil.setValue("name0", outside);
        evil.setValue("remove0", true);
        // This path begins with the "Addons/" folder but leaves it through "..", so comparing the
        // beginning of the text is not enough.
        evil.setValue("name1", addons() + "../precious.txt");
        evil.setValue("remove1", true);
    }
    writeFile(addons() + "evil.lmaddon", "[Addon]\nfamily=1\n");
    window->AddonRemove("evil.lmaddon");
    EXPECT_TRUE(QFile::exists(outside));

    // Both registries mark the operator file for removal, so removing "one" has to look at what
    // the other registries list.
    window->AddonRemove("one.lmaddon");
    EXPECT_FALSE(QFile::exists(addons() + "one.lmaddon"));
    EXPECT_FALSE(QFile::exists(addons() + "one.ini"));
    EXPECT_TRUE(QFile::exists(addons() + "xml/ops.xml")); // two still lists it
    window->AddonCleanupFiles();
    // Neither file is listed in a registry any more: the stray one was not installed, and the
    // texture lost its registry with "one".
    EXPECT_FALSE(QFile::exists(addons() + "textures/stray.dat"));
    EXPECT_FALSE(QFile::exists(addons() + "textures/one_t1.dat"));
    EXPECT_TRUE(QFile::exists(addons() + "textures/two_t1.dat"));
    window->AddonLoadAllInformation();
    EXPECT_TRUE(window->AddonIsValid(1)); // "two" after "evil"
}

TEST_F(AddonTest, OnlyTheFirst128PackagesGetSlots)
{
    QDir().mkpath(addons());
    for (int i = 0; i < 129; ++i) {
        // Three digits make the name order equal the number order, so p127 belongs in slot 127 and
        // p128, the 129th package, gets none.
        const QString name = QString::asprintf("p%03d", i);
        writeFile(addons() + name + ".lmaddon", QString("[Addon]\nname=%1\nfamily=1\n").arg(name).toUtf8());
        // One listed file without a size check is enough for a package to count as valid here.
        writeFile(addons() + name + ".ini", "[General]\nAmount=1\nname0=x\n");
    }
    window->AddonLoadAllInformation();
    EXPECT_EQ(window->m_Addons[127].strName, "p127");
    int valid = 0;
    for (int slot = 0; slot < 128; ++slot)
        valid += window->AddonIsValid(slot) ? 1 : 0;
    EXPECT_EQ(valid, 128);
}

} // namespace
