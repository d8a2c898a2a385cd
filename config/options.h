// The interface language and the two mode flags that much of the program
// reads. One instance per process, made on the GUI thread during start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class COptions
{
public:
    static COptions& getInstance();
    static COptions* getInstancePtr() { return m_pInstance; }
    static void destroy();

    // Sets both flags and selects the language: "language.ini", else the
    // system locale with its regional variants mapped; an unknown locale
    // becomes "en_GB"; a locale without a usable translation falls back to
    // the first table entry that has one. Stores the result with SetLocale
    // and makes it the default QLocale (until destroy).
    void init();

    // The eight supported locales, in the order the options dialog lists them.
    static const QStringList& LocaleTable();
    static bool CheckValidLocale(const QString& locale);
    // Maps the listed regional variants of the system locale to "de_DE",
    // "en_GB" or "fr_FR"; "en_US" and everything else stay as they are.
    static QString MapRegionalLocale(QString locale);
    // Steps of init before any translation is loaded: the locale from
    // "language.ini" when it exists (unmapped), else the mapped system
    // locale; "en_GB" when the result is not in the table.
    QString ChooseLocale(const QString& systemLocale) const;
    // Loads the locale's translation, falling back as init does; returns the
    // locale that ends up selected.
    QString LoadTranslation(const QString& locale);

    bool IsLocaleAvailable(const QString& locale) const;
    void SetLocale(const QString& locale);

    QTranslator* translator() { return &m_Translator; }
    // Qt's own texts (file dialogs, standard buttons, shortcut names) in the
    // selected language, loaded with it; empty where Qt has no catalogue.
    QTranslator* qtTranslator() { return &m_QtTranslator; }
    // Both catalogues into the application, the program's own last so that
    // its texts win, with the file dialogs' columns in the interface
    // language (GUI::InstallFileDialogTexts); and out again.
    void installTranslators();
    void removeTranslators();
    const QString& locale() const { return m_sLocale; }
    // Where the "vezurizere_<locale>" files are looked for; by default the
    // "translations" folder of the resource root.
    void SetTranslationFolder(const QString& folder) { m_sTranslationFolder = folder; }
    static QString LanguageFilePath();

    bool m_bPreviewMode = true;
    bool m_bRealTimeMode = true;

private:
    COptions();
    static bool HasProductName(const QTranslator& translator);
    bool LoadInto(QTranslator& translator, const QString& locale) const;

    QString m_sLocale;
    QTranslator m_Translator;
    QTranslator m_QtTranslator;
    QString m_sTranslationFolder;

    static COptions* m_pInstance;
};
