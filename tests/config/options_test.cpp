/*
 * Checks how the options singleton picks a locale, loads its translation and keeps the choice in
 * language.ini. ChooseLocale decides from the file or the system locale, LoadTranslation returns
 * the locale it really settled on, and init() goes through the whole path. The singleton carries
 * state from call to call, so the fixture destroys it after each test. The translation folder has
 * to be set before anything is loaded.
 */
#include "options.h"

#include "gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

class LanguageTest : public TestSupport::TemporaryHomeTest
{
protected:
    void TearDown() override
    {
        // The singleton goes before the base class takes down the home folder it worked with.
        COptions::destroy();
        TemporaryHomeTest::TearDown();
    }
    void writeLanguageIni(const char* locale)
    {
        // The temporary QSettings is destroyed at the end of the statement, which writes the file
        // before COptions reads it.
        QSettings(userFolder() + "language.ini", QSettings::IniFormat).setValue("locale", locale);
    }
    static QString builtTranslations() { return QStringLiteral(LUMETRA_BUILD_DIR "/translations"); }
};

TEST_F(LanguageTest, ChoosesTheLocaleByFileThenMappedSystemLocale)
{
    struct Case
    {
        const char* languageIni; // nullptr: no file
        const char* system;
        const char* expected;
    };
    // A file wins even with an unsupported or empty locale: fr_CA gives en_GB, neither fr_FR nor
    // the system's de_DE.
    const Case cases[] = {
        {nullptr, "de_CH", "de_DE"}, {nullptr, "de_DE", "de_DE"}, {nullptr, "en_IE", "en_GB"},
        {nullptr, "en_US", "en_US"}, {nullptr, "fr_BE", "fr_FR"}, {nullptr, "nl_NL", "en_GB"},
        {nullptr, "ja_JP", "en_GB"}, {"fr_CA", "de_DE", "en_GB"}, {"en_US", "de_DE", "en_US"},
        {"", "de_DE", "en_GB"},      {"ru_RU", "fr_FR", "ru_RU"},
    };
    for (const Case& c : cases) {
        QFile::remove(userFolder() + "language.ini");
        if (c.languageIni)
            writeLanguageIni(c.languageIni);
        EXPECT_EQ(COptions::getInstance().ChooseLocale(c.system).toStdString(), c.expected)
            << (c.languageIni ? c.languageIni : "(no file)") << " / " << c.system;
    }
}

TEST_F(LanguageTest, MissingTranslationFallsBackToTheFirstAvailableLocale)
{
    COptions& options = COptions::getInstance();
    options.SetTranslationFolder(builtTranslations());
    EXPECT_EQ(options.LoadTranslation("fr_FR").toStdString(), "fr_FR");
    EXPECT_EQ(options.LoadTranslation("it_IT").toStdString(), "de_DE");
    EXPECT_TRUE(options.IsLocaleAvailable("en_US"));
    EXPECT_FALSE(options.IsLocaleAvailable("jp_JP"));

    QTemporaryDir empty;
    options.SetTranslationFolder(empty.path());
    // With no translation at all, the requested locale comes back unchanged.
    EXPECT_EQ(options.LoadTranslation("it_IT").toStdString(), "it_IT");
    EXPECT_TRUE(options.translator()->isEmpty());
}

TEST_F(LanguageTest, InitSelectsStoresAndResetsTheFlags)
{
    writeLanguageIni("fr_FR");
    COptions& options = COptions::getInstance();
    options.SetTranslationFolder(builtTranslations());
    options.m_bPreviewMode = false;
    options.m_bRealTimeMode = false;
    options.init();
    EXPECT_TRUE(options.m_bPreviewMode);
    EXPECT_TRUE(options.m_bRealTimeMode);
    EXPECT_EQ(options.locale().toStdString(), "fr_FR");
    EXPECT_FALSE(options.translator()->isEmpty());

    // Neither the unknown locale nor the one in the wrong case may displace fr_FR.
    options.SetLocale("xx_XX");
    options.SetLocale("fr_fr");
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "language.ini");
    EXPECT_EQ(ini.value("General").toObject().value("locale").toString().toStdString(), "fr_FR");
    EXPECT_EQ(options.locale().toStdString(), "fr_FR");
}

} // namespace
