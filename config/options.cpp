/*
 * Chooses the interface language at start-up and owns the translators that carry it. In init,
 * ChooseLocale finds the wanted locale and LoadTranslation settles on one with a usable catalogue;
 * Qt's own catalogue, the default QLocale and the stored choice then follow that result.
 * installTranslators puts the two member translators into the application, so they must live as
 * long as they are installed.
 */
#include "options.h"

#include "GUI_FileDialogTexts.h"
#include "inifile.h"
#include "modelsettings.h"
#include "resourcefolders.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QLibraryInfo>
#include <QSettings>

#include <iostream>

COptions* COptions::m_pInstance = nullptr;

COptions::COptions()
    : m_sTranslationFolder(Platform::resourceFolder(QStringLiteral("translations")))
{
}

COptions& COptions::getInstance()
{
    // Neither the test nor the creation is locked, so the first call has to be over before a
    // second thread can make one.
    if (!m_pInstance)
        m_pInstance = new COptions();
    return *m_pInstance;
}

void COptions::destroy()
{
    // Deleting a null pointer does nothing, so this may run without an instance. A later
    // getInstance builds a fresh object that needs init again.
    delete m_pInstance;
    m_pInstance = nullptr;
    // The forms of the chosen language end with the options that chose it.
    QLocale::setDefault(QLocale::system());
}

const QStringList& COptions::LocaleTable()
{
    static const QStringList table = {
        QStringLiteral("de_DE"), QStringLiteral("en_GB"), QStringLiteral("en_US"), QStringLiteral("fr_FR"),
        QStringLiteral("it_IT"), QStringLiteral("es_ES"), QStringLiteral("jp_JP"), QStringLiteral("ru_RU"),
    };
    return table;
}

bool COptions::CheckValidLocale(const QString& locale)
{
    return LocaleTable().contains(locale, Qt::CaseSensitive);
}

QString COptions::MapRegionalLocale(QString locale)
{
    struct Mapping
    {
        const char* target;
        std::initializer_list<const char*> variants;
    };
    static const Mapping mappings[] = {
        {"de_DE", {"de_AT", "de_CH", "de_LU", "de_LI"}},
        {"en_GB", {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"}},
        {"fr_FR", {"fr_BE", "fr_CA", "fr_LU", "fr_CH"}},
    };
    // Replaces text wherever it occurs: "fr_CA" becomes "fr_FR". No target is itself a listed
    // variant, so the order of the mappings does not matter.
    for (const Mapping& m : mappings)
        for (const char* variant : m.variants)
            locale.replace(QLatin1String(variant), QLatin1String(m.target));
    return locale;
}

QString COptions::LanguageFilePath()
{
    return Platform::userDataFolder() + QStringLiteral("language.ini");
}

QString COptions::ChooseLocale(const QString& systemLocale) const
{
    const QString path = LanguageFilePath();
    QString locale;
    // CheckIniFile also returns true for a missing file, hence the second test. A damaged file has
    // been moved aside by then, and the system locale decides as on a first start.
    if (Config::CheckIniFile(path) && QFile::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        locale = settings.value(QStringLiteral("locale")).toString();
    } else {
        locale = MapRegionalLocale(systemLocale);
    }
    // A file without a locale entry gives an empty string and so ends here as "en_GB", not at the
    // system locale.
    if (!CheckValidLocale(locale))
        locale = QStringLiteral("en_GB");
    return locale;
}

bool COptions::HasProductName(const QTranslator& translator)
{
    // Tells a usable catalogue from one that merely loads: the text must have a translation in it.
    return !translator.translate("Program", "VERSION_NAME ZAROD").isEmpty();
}

bool COptions::LoadInto(QTranslator& translator, const QString& locale) const
{
    return translator.load(QStringLiteral("vezurizere_") + locale, m_sTranslationFolder);
}

bool COptions::IsLocaleAvailable(const QString& locale) const
{
    // A separate translator, so that probing a candidate leaves m_Translator alone.
    QTranslator probe;
    if (!LoadInto(probe, locale))
        return false;
    return HasProductName(probe);
}

QString COptions::LoadTranslation(const QString& locale)
{
    // A failed load leaves the translator empty (loading clears it first),
    // so the check below fails too.
    LoadInto(m_Translator, locale);
    if (HasProductName(m_Translator))
        return locale;
    for (const QString& candidate : LocaleTable()) {
        if (IsLocaleAvailable(candidate)) {
            LoadInto(m_Translator, candidate);
            return candidate;
        }
    }
    // No table entry has a usable catalogue: the requested locale is still reported as selected.
    return locale;
}

void COptions::init()
{
    m_bPreviewMode = true;
    m_bRealTimeMode = true;
    // The picture model reads the flags from its own settings record.
    ModelSettings().m_bPreviewMode = m_bPreviewMode;
    ModelSettings().m_bRealTime = m_bRealTimeMode;
    QString locale = ChooseLocale(QLocale::system().name());
    locale = LoadTranslation(locale);
    std::cout << "Selected Locale: " << locale.toStdString() << std::endl;
    // Qt's catalogues are named by language alone ("qtbase_fr").
    if (!m_QtTranslator.load(QStringLiteral("qtbase_") + QLocale(locale).name().section(QLatin1Char('_'), 0, 0),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        std::cout << "No Qt catalogue for " << locale.toStdString() << std::endl;
    // Dates, sizes and decimal numbers that the program and Qt's own windows
    // show take the forms of the interface language, not those of the
    // system. Files are untouched: settings and INI numbers are written in
    // the C locale's forms whatever the default.
    QLocale::setDefault(QLocale(locale));
    // Stores a fallback too, so the next start reads this locale from the file and no longer asks
    // the system.
    SetLocale(locale);
}

void COptions::installTranslators()
{
    QCoreApplication::installTranslator(&m_QtTranslator);
    QCoreApplication::installTranslator(&m_Translator);
    GUI::InstallFileDialogTexts();
}

void COptions::removeTranslators()
{
    GUI::RemoveFileDialogTexts();
    QCoreApplication::removeTranslator(&m_Translator);
    QCoreApplication::removeTranslator(&m_QtTranslator);
}

void COptions::SetLocale(const QString& locale)
{
    // An unknown locale leaves the file and m_sLocale as they were. A valid one changes just these
    // two; the loaded translators stay.
    if (!CheckValidLocale(locale))
        return;
    QSettings settings(LanguageFilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("locale"), locale);
    settings.sync();
    m_sLocale = locale;
}
