/*
 * Checks what the program leaves on disk and reports when it starts: a version file, a plugin
 * file, the language chosen by an installation run, the counted first-start page and the log. Each
 * test calls Startup functions and then inspects the files below home() or userFolder(). Several
 * of them depend on state left by earlier calls in the same test, such as the start counter or an
 * existing log, so the order of the calls is part of what they check.
 */
#include "startup.h"

#include "app_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <iostream>
#include <QFile>
#include <QSettings>

namespace {

class StartupFiles : public AppTest::HomeTest
{
};

TEST_F(StartupFiles, ProgramIdentifier)
{
    EXPECT_EQ(Startup::ProgramId().toStdString(), "COLOR_LUMETRA_6_3_V935OZE1");
}

TEST_F(StartupFiles, RegistrationFileHoldsTheFamilyKeysAndKeepsOldOnes)
{
    QDir().mkpath(home() + "/Lumetra Series");
    // The temporary QSettings object is destroyed at the end of this statement and writes its
    // value then, so OldKey is on disk before the version file is written.
    QSettings(Startup::VersionIniPath(), QSettings::IniFormat).setValue("OldKey", "kept");
    Startup::WriteVersionIni();
    // The second call runs over a file that already holds both the program's keys and OldKey; the
    // checks below therefore cover a repeated start too.
    Startup::WriteVersionIni();
    EXPECT_EQ(Startup::VersionIniPath(), home() + "/Lumetra Series/Zarod Lumetra 6 Pro.ini");
    const QJsonObject general = TestSupport::readIniWithPython(Startup::VersionIniPath()).value("General").toObject();
    EXPECT_EQ(general.value("Path").toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(general.value("Display_Name").toString(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(general.value("Application").toString(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(general.value("Version_Family").toString().toStdString(), "1");
    EXPECT_EQ(general.value("Version_Version").toString().toStdString(), "3");
    EXPECT_EQ(general.value("Version_Major").toString().toStdString(), "6");
    EXPECT_EQ(general.value("Version_Minor").toString().toStdString(), "63");
    EXPECT_EQ(general.value("Version_Build").toString().toStdString(), "3376");
    EXPECT_EQ(general.value("OldKey").toString().toStdString(), "kept");
}

TEST_F(StartupFiles, PluginFileNamesTheApplicationFolder)
{
    Startup::WritePluginIni();
    const QJsonObject general =
        TestSupport::readIniWithPython(userFolder() + "plugin.ini").value("General").toObject();
    EXPECT_EQ(general.value("ApplicationPath").toString(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(general.value("MaxImages").toString().toStdString(), "1");
}

TEST_F(StartupFiles, InstallationRunLanguages)
{
    struct Case
    {
        QStringList arguments;
        bool ends;
        const char* locale; // nullptr: no language.ini
    };
    // A picture name does not end the run, while -InitializeAndExit does, with or without a
    // language. The language switch is matched by case: -Lang_FR stores fr_FR, but -Lang_fr leaves
    // no file.
    const Case cases[] = {
        {{"app"}, false, nullptr},
        {{"app", "picture.tif"}, false, nullptr},
        {{"app", "-InitializeAndExit"}, true, nullptr},
        {{"app", "-InitializeAndExit", "-Lang_fr"}, true, nullptr},
        {{"app", "-InitializeAndExit", "-Lang_DE"}, true, "de_DE"},
        {{"app", "-InitializeAndExit", "-Lang_EN"}, true, "en_GB"},
        {{"app", "-InitializeAndExit", "-Lang_FR"}, true, "fr_FR"},
    };
    for (const Case& c : cases) {
        // A file left by the previous case would satisfy or break the check of the next one, so
        // each case begins without it.
        QFile::remove(userFolder() + "language.ini");
        EXPECT_EQ(Startup::HandleInstallationRun(c.arguments), c.ends) << c.arguments.join(' ').toStdString();
        const QString path = userFolder() + "language.ini";
        if (c.locale)
            EXPECT_EQ(TestSupport::readIniWithPython(path).value("General").toObject().value("locale").toString().toStdString(),
                      c.locale);
        else
            EXPECT_FALSE(QFile::exists(path)) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(StartupFiles, FirstStartPageOpensOnTheFirstTwoStartsAndOnlyForWebAddresses)
{
    QTemporaryDir settingsDir;
    // The slash is needed because file names are appended directly to this folder.
    const QString settings = settingsDir.path() + "/";
    QList<QUrl> opened;
    // The opener records addresses instead of starting a browser; it holds a reference, so the
    // list must outlive it.
    auto opener = [&opened](const QUrl& url) { opened.append(url); };
    EXPECT_FALSE(Startup::HandleFirstStartPage(settings, opener)) << "no link file, no page";
    QSettings(settings + "link_color.ini", QSettings::IniFormat).setValue("openbrowserpage", "https://example.org/start");
    EXPECT_TRUE(Startup::HandleFirstStartPage(settings, opener));
    EXPECT_TRUE(Startup::HandleFirstStartPage(settings, opener));
    EXPECT_FALSE(Startup::HandleFirstStartPage(settings, opener));
    EXPECT_EQ(opened.size(), 2);
    // The handler has been called four times, once without a link file, yet the stored count is 3.
    EXPECT_EQ(QSettings(userFolder() + "oem.ini", QSettings::IniFormat).value("loaded").toUInt(), 3u);

    // With the counter gone, the limit of two starts cannot explain the refusal below; what
    // remains is the file address.
    QFile::remove(userFolder() + "oem.ini");
    QSettings(settings + "link_color.ini", QSettings::IniFormat).setValue("openbrowserpage", "file:///etc/passwd");
    EXPECT_FALSE(Startup::HandleFirstStartPage(settings, opener));
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(StartupFiles, LogIsWrittenOnTheVeryFirstStart)
{
    // The folder must be absent here, otherwise the test would not show that logging can start
    // without it.
    ASSERT_FALSE(QDir(userFolder()).exists());
    ASSERT_TRUE(Startup::StartLogging());
    std::cout << "first line" << std::endl;
    Startup::StopLogging();
    QFile log(userFolder() + "startup.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().toStdString(), "first line\n");
    // Starting and stopping without output must leave an empty file, which shows that the earlier
    // line was not kept.
    ASSERT_TRUE(Startup::StartLogging());
    Startup::StopLogging();
    QFile again(userFolder() + "startup.log");
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().isEmpty()) << "each start replaces the log";
}

} // namespace
