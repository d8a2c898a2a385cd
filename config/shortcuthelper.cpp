/*
 * Turns the entries of a shortcut INI file into key sequences and remembers which ones were handed
 * out. A lookup needs the current category, m_strCategory, and an action; GetShortcut reads the
 * value, interprets it in one of three forms, and records the result under category and action.
 * CreateShortcut builds a QShortcut on top of that. The counting, indexed and printing methods
 * read the recorded list and not the file, so they know only what has been requested before.
 */
#include "shortcuthelper.h"

#include "Helper_IniValues.h"

#include <QFile>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

#include <cstdio>

namespace {

// The toolkit's standard keys that a value may name, in its own order.
constexpr struct
{
    const char* name;
    QKeySequence::StandardKey key;
} kStandardKeys[] = {
    {"HelpContents", QKeySequence::HelpContents},
    {"WhatsThis", QKeySequence::WhatsThis},
    {"Open", QKeySequence::Open},
    {"Close", QKeySequence::Close},
    {"Save", QKeySequence::Save},
    {"New", QKeySequence::New},
    {"Delete", QKeySequence::Delete},
    {"Cut", QKeySequence::Cut},
    {"Copy", QKeySequence::Copy},
    {"Paste", QKeySequence::Paste},
    {"Undo", QKeySequence::Undo},
    {"Redo", QKeySequence::Redo},
    {"Back", QKeySequence::Back},
    {"Forward", QKeySequence::Forward},
    {"Refresh", QKeySequence::Refresh},
    {"ZoomIn", QKeySequence::ZoomIn},
    {"ZoomOut", QKeySequence::ZoomOut},
    {"Print", QKeySequence::Print},
    {"AddTab", QKeySequence::AddTab},
    {"NextChild", QKeySequence::NextChild},
    {"PreviousChild", QKeySequence::PreviousChild},
    {"Find", QKeySequence::Find},
    {"FindNext", QKeySequence::FindNext},
    {"FindPrevious", QKeySequence::FindPrevious},
    {"Replace", QKeySequence::Replace},
    {"SelectAll", QKeySequence::SelectAll},
    {"Bold", QKeySequence::Bold},
    {"Italic", QKeySequence::Italic},
    {"Underline", QKeySequence::Underline},
    {"MoveToNextChar", QKeySequence::MoveToNextChar},
    {"MoveToPreviousChar", QKeySequence::MoveToPreviousChar},
    {"MoveToNextWord", QKeySequence::MoveToNextWord},
    {"MoveToPreviousWord", QKeySequence::MoveToPreviousWord},
    {"MoveToNextLine", QKeySequence::MoveToNextLine},
    {"MoveToPreviousLine", QKeySequence::MoveToPreviousLine},
    {"MoveToNextPage", QKeySequence::MoveToNextPage},
    {"MoveToPreviousPage", QKeySequence::MoveToPreviousPage},
    {"MoveToStartOfLine", QKeySequence::MoveToStartOfLine},
    {"MoveToEndOfLine", QKeySequence::MoveToEndOfLine},
    {"MoveToStartOfBlock", QKeySequence::MoveToStartOfBlock},
    {"MoveToEndOfBlock", QKeySequence::MoveToEndOfBlock},
    {"MoveToStartOfDocument", QKeySequence::MoveToStartOfDocument},
    {"MoveToEndOfDocument", QKeySequence::MoveToEndOfDocument},
    {"SelectNextChar", QKeySequence::SelectNextChar},
    {"SelectPreviousChar", QKeySequence::SelectPreviousChar},
    {"SelectNextWord", QKeySequence::SelectNextWord},
    {"SelectPreviousWord", QKeySequence::SelectPreviousWord},
    {"SelectNextLine", QKeySequence::SelectNextLine},
    {"SelectPreviousLine", QKeySequence::SelectPreviousLine},
    {"SelectNextPage", QKeySequence::SelectNextPage},
    {"SelectPreviousPage", QKeySequence::SelectPreviousPage},
    {"SelectStartOfLine", QKeySequence::SelectStartOfLine},
    {"SelectEndOfLine", QKeySequence::SelectEndOfLine},
    {"SelectStartOfBlock", QKeySequence::SelectStartOfBlock},
    {"SelectEndOfBlock", QKeySequence::SelectEndOfBlock},
    {"SelectStartOfDocument", QKeySequence::SelectStartOfDocument},
    {"SelectEndOfDocument", QKeySequence::SelectEndOfDocument},
    {"DeleteStartOfWord", QKeySequence::DeleteStartOfWord},
    {"DeleteEndOfWord", QKeySequence::DeleteEndOfWord},
    {"DeleteEndOfLine", QKeySequence::DeleteEndOfLine},
    {"InsertParagraphSeparator", QKeySequence::InsertParagraphSeparator},
    {"InsertLineSeparator", QKeySequence::InsertLineSeparator},
    {"SaveAs", QKeySequence::SaveAs},
    {"Preferences", QKeySequence::Preferences},
    {"Quit", QKeySequence::Quit},
};

// The names keep their "Key_" part because only "Qt::" is cut from the value. A key missing here,
// such as "Qt::Key_F5", translates to 0 even though the toolkit knows it; it needs a row first.
constexpr struct
{
    const char* name;
    int key;
} kKeys[] = {
    {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

// Compared with their case: "qt::Key_Left" is plain key-sequence text.
constexpr QLatin1String kStandardPrefix("QKeySequence::");
constexpr QLatin1String kKeyPrefix("Qt::");

} // namespace

CShortcutHelper::CShortcutHelper(const QString& path)
{
    // A table with a value whose decoding would ask for far more than the
    // file holds binds no key, as a missing one.
    if (!Helper::IniFileValuesAreBounded(path)) {
        std::fprintf(stderr, "The shortcut file \"%s\" is damaged and cannot be read; no shortcuts are set.\n",
                     QFile::encodeName(path).constData());
        // Leaves m_pSettings null, which GetShortcut tests before each lookup.
        return;
    }
    m_pSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

CShortcutHelper::~CShortcutHelper()
{
    DestroyShortcutList();
}

// An unlisted name gives 0, which is the toolkit's UnknownKey and makes an empty sequence.
int CShortcutHelper::TranslateStandardKey(const QString& name)
{
    for (const auto& k : kStandardKeys)
        if (name == QLatin1String(k.name))
            return k.key;
    return 0;
}

int CShortcutHelper::TranslateKey(const QString& name)
{
    for (const auto& k : kKeys)
        if (name == QLatin1String(k.name))
            return k.key;
    return 0;
}

// Not a pure lookup: a sequence found here is also added to the list. An empty result means that
// no category is set, the file was refused, the entry is missing or empty, or its value names no
// key.
QKeySequence CShortcutHelper::GetShortcut(const QString& action, EModifier modifier)
{
    if (m_strCategory.isEmpty() || !m_pSettings)
        return {};
    // The slash is the settings library's group separator: category "View" and action "Reset" read
    // the key Reset in the section [View].
    const QString key = QStringLiteral("%1/%2").arg(m_strCategory, action);
    if (!m_pSettings->contains(key))
        return {};
    // The settings library reads an unquoted comma as a list separator, and a list of several
    // parts converts to an empty string. A chord such as "Ctrl+K, Ctrl+C" therefore has to be
    // quoted in the file.
    const QString value = m_pSettings->value(key).toString();
    if (value.isEmpty())
        return {};
    QKeySequence sequence;
    if (value.startsWith(kStandardPrefix)) {
        // The prefix is 14 characters long, so "QKeySequence::Save" leaves "Save". The modifier
        // plays no part in this form: the platform's own binding is taken as it is, and is empty
        // where the platform has none.
        sequence = QKeySequence(
            static_cast<QKeySequence::StandardKey>(TranslateStandardKey(value.mid(kStandardPrefix.size()))));
    } else if (value.startsWith(kKeyPrefix)) {
        // An unknown key name is code 0: alone it binds nothing, with a
        // modifier it is the modifier alone, which is recorded like any key.
        int code = TranslateKey(value.mid(kKeyPrefix.size()));
        // Adding works like setting a flag, since key codes leave the modifier bits free: Key_Left
        // 0x01000012 plus SHIFT 0x02000000 is 0x03000012.
        if (modifier == eSHIFT)
            code += Qt::SHIFT;
        else if (modifier == eCTRL)
            code += Qt::CTRL;
        sequence = QKeySequence(code);
    } else if (modifier == eNONE) {
        sequence = QKeySequence(value);
    } else {
        // A modifier without a key prints with its trailing plus sign, so "S" with eSHIFT becomes
        // "Shift+S". Portable text keeps the prefix independent of the interface language and the
        // platform.
        const QString prefix =
            QKeySequence(modifier == eSHIFT ? Qt::SHIFT : Qt::CTRL).toString(QKeySequence::PortableText);
        sequence = QKeySequence(QStringLiteral("%1%2").arg(prefix, value));
    }
    AddShortcutToList(action, sequence);
    return sequence;
}

// Returns null when the action has no binding, so the caller must test the result before
// connecting to it. Otherwise the shortcut belongs to the parent widget and is deleted with it.
QShortcut* CShortcutHelper::CreateShortcut(QWidget* parent, const QString& action, EModifier modifier)
{
    const QKeySequence sequence = GetShortcut(action, modifier);
    if (sequence.isEmpty())
        return nullptr;
    auto* shortcut = new QShortcut(sequence, parent);
    // Fires while the parent's window is the active one, whichever of its widgets has the focus.
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& action) const
{
    // An unknown category comes back as null, which FindKey accepts, so one test covers both a
    // missing category and a missing action.
    const SKeyEntry* key = FindKey(FindCategory(category), action);
    return key ? static_cast<int>(key->vecSequences.size()) : 0;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& action, int index) const
{
    const SKeyEntry* key = FindKey(FindCategory(category), action);
    if (!key || index < 0 || index >= key->vecSequences.size())
        return {};
    return key->vecSequences[index];
}

// Writes to standard output in the order of first request. Characters outside Latin-1 are lost in
// the conversion.
void CShortcutHelper::PrintShortcutList() const
{
    std::printf("\nList of registered shortcuts\n");
    for (const SCategoryEntry* category : m_vecCategories) {
        std::printf("\n%s\n", category->strName.toLatin1().constData());
        for (const SKeyEntry* key : category->vecKeys) {
            std::printf("  %s\n", key->strName.toLatin1().constData());
            for (const QKeySequence& sequence : key->vecSequences)
                std::printf("    %s\n", sequence.toString(QKeySequence::PortableText).toLatin1().constData());
        }
    }
    std::printf("\n");
}

CShortcutHelper::SCategoryEntry* CShortcutHelper::FindCategory(const QString& name) const
{
    for (SCategoryEntry* category : m_vecCategories)
        if (category->strName == name)
            return category;
    return nullptr;
}

CShortcutHelper::SKeyEntry* CShortcutHelper::FindKey(const SCategoryEntry* category, const QString& name)
{
    if (!category)
        return nullptr;
    for (SKeyEntry* key : category->vecKeys)
        if (key->strName == name)
            return key;
    return nullptr;
}

// Creates the category and the action entry on first use, so the list holds no entry without a
// sequence.
void CShortcutHelper::AddShortcutToList(const QString& action, const QKeySequence& sequence)
{
    if (m_strCategory.isEmpty() || action.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry* category = FindCategory(m_strCategory);
    if (!category) {
        category = new SCategoryEntry{m_strCategory, {}};
        m_vecCategories.append(category);
    }
    SKeyEntry* key = FindKey(category, action);
    if (!key) {
        key = new SKeyEntry{action, {}};
        category->vecKeys.append(key);
    }
    // Asking again for the same sequence adds nothing. An action requested plain and with eSHIFT
    // holds two sequences, in the order of the requests, which is also the order of the index in
    // GetShortcut.
    if (!key->vecSequences.contains(sequence))
        key->vecSequences.append(sequence);
}

// The list owns its entries through plain pointers. The key entries go first, as they are reached
// through their category; clearing the list afterwards leaves no dangling pointers, so it can be
// filled again.
void CShortcutHelper::DestroyShortcutList()
{
    for (SCategoryEntry* category : m_vecCategories) {
        qDeleteAll(category->vecKeys);
        delete category;
    }
    m_vecCategories.clear();
}
