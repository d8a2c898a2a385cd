/*
 * Builds a file type's registry entries from the program's path and writes them through a per-user
 * store. RegisterDocumentType sends each value through SetUserClassesValue, which creates the key,
 * sets the text and reports a failure, so the first failure ends the registration with a single
 * warning. The free functions at the end supply the project type's fixed names and a helper that
 * lives for one call.
 */
#include "windowsregistryhelper.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

const char* const kClassesRoot = "Software\\Classes\\";
const char* const kErrorTitle = "Error in setting Registry values";

} // namespace

WindowsRegistryHelper::WindowsRegistryHelper(Platform::IUserClassesStore& store, const QString& executablePath,
                                             WarningReporter warn)
    : m_store(store)
    , m_sExecutablePath(executablePath)
    , m_warn(std::move(warn))
{
    // Calling an empty std::function throws, so a null reporter is replaced here and
    // SetUserClassesValue can call m_warn unchecked. The message box needs a running QApplication.
    if (!m_warn)
        m_warn = [](const QString& title, const QString& text) {
            QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
        };
}

void WindowsRegistryHelper::RegisterDocumentType(const QString& documentId, const QString& description,
                                                 const QString& extension, int iconIndex)
{
    const QString quoted = QLatin1Char('"') + m_sExecutablePath + QLatin1Char('"');
    const QString iconText = quoted + QLatin1Char(',') + QString::number(iconIndex);
    // The quotes keep a path with blanks one argument; the desktop puts the
    // opened file in place of %1.
    const QString openCommand = quoted + QStringLiteral(" \"%1\"");
    // QFileInfo splits at forward slashes, so the native path is converted before its last part is
    // taken.
    const QString executableName = QFileInfo(QDir::fromNativeSeparators(m_sExecutablePath)).fileName();

    // The || chain stops at the first false. The extension comes after it, so it is never pointed
    // at a type whose icon or command failed to be written.
    if (!SetUserClassesValue(documentId, description, QString()) ||
        !SetUserClassesValue(documentId + QStringLiteral("\\DefaultIcon"), iconText, QString()) ||
        !SetUserClassesValue(documentId + QStringLiteral("\\shell\\Open\\command"), openCommand, QString()) ||
        !SetUserClassesValue(QStringLiteral("Applications\\") + executableName + QStringLiteral("\\DefaultIcon"),
                             iconText, QString()) ||
        !SetUserClassesValue(QStringLiteral("Applications\\") + executableName +
                                 QStringLiteral("\\shell\\Open\\command"),
                             openCommand, QString()))
        return;

    // An extension that another program's type owns stays with it; one that
    // cannot be read counts as free.
    QString owner;
    // The comparison is case-sensitive; an extension that already names this type passes and is
    // written again.
    if (m_store.ReadDefault(extension, &owner) && !owner.isEmpty() && owner != documentId)
        return;
    // ShellNew carries an empty value named NullFile, which makes Windows offer an empty new file
    // of this type. It is skipped when the extension itself could not be written.
    if (SetUserClassesValue(extension, documentId, QString()))
        SetUserClassesValue(extension + QStringLiteral("\\ShellNew"), QString(), QStringLiteral("NullFile"));
}

bool WindowsRegistryHelper::SetUserClassesValue(const QString& key, const QString& data, const QString& valueName)
{
    const QString fullKey = QLatin1String(kClassesRoot) + key;
    QString reason;
    if (!m_store.CreateKey(fullKey, &reason)) {
        m_warn(QLatin1String(kErrorTitle), reason);
        return false;
    }
    // SetText hands back no reason, unlike CreateKey, so the message names the full key instead.
    if (!m_store.SetText(fullKey, valueName, data)) {
        m_warn(QLatin1String(kErrorTitle),
               QStringLiteral("registration database update failed for key '%1'.").arg(fullKey));
        return false;
    }
    return true;
}

void RegisterProjectExtension(Platform::IUserClassesStore& store, const QString& executablePath,
                              const WindowsRegistryHelper::WarningReporter& warn)
{
    WindowsRegistryHelper helper(store, executablePath, warn);
    helper.RegisterDocumentType(QStringLiteral("Zarod Lumetra.Project"),
                                WindowsRegistryHelper::tr("Zarod Lumetra Projektdatei"),
                                QStringLiteral(".colorLumetra"), 1);
}

void RegisterProjectExtension()
{
    // The helper keeps only a reference to the store; this local outlives it because the helper
    // ends inside the call below.
    Platform::CNoUserClassesStore store;
    RegisterProjectExtension(store, QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}
