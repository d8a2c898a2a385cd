// The program's keyboard shortcuts come from one shipped, read-only INI file
// ("shortcuts.ini" in the settings folder): groups are windows or tools,
// keys are command names, values are key sequences. A helper lives for one
// building pass at start-up; it hands out sequences and window shortcuts and
// records every sequence it handed out, so the shortcut overview lists
// exactly the keys in force.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QVector>

#include <memory>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper
{
public:
    enum EModifier { eNONE = 0, eSHIFT = 1, eCTRL = 2 };

    struct SKeyEntry
    {
        QString strName;
        QVector<QKeySequence> vecSequences;
    };
    struct SCategoryEntry
    {
        QString strName;
        QVector<SKeyEntry*> vecKeys;
    };

    explicit CShortcutHelper(const QString& path);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    void SetCategory(const QString& category) { m_strCategory = category; }
    // The configured sequence of the action in the current category with the
    // modifier applied; recorded when not empty.
    QKeySequence GetShortcut(const QString& action, EModifier modifier);
    // A window shortcut owned by `parent`, or null when none is configured.
    QShortcut* CreateShortcut(QWidget* parent, const QString& action, EModifier modifier);
    int GetNumberOfShortcuts(const QString& category, const QString& action) const;
    QKeySequence GetShortcut(const QString& category, const QString& action, int index) const;
    void PrintShortcutList() const;

    const QVector<SCategoryEntry*>& Categories() const { return m_vecCategories; }

    static int TranslateStandardKey(const QString& name);
    static int TranslateKey(const QString& name);

private:
    SCategoryEntry* FindCategory(const QString& name) const;
    static SKeyEntry* FindKey(const SCategoryEntry* category, const QString& name);
    void AddShortcutToList(const QString& action, const QKeySequence& sequence);
    void DestroyShortcutList();

    std::unique_ptr<QSettings> m_pSettings;
    QString m_strCategory;
    QVector<SCategoryEntry*> m_vecCategories;
};
