// The project file-type registration: the document type, its icon and open
// command, the program's own entry under "Applications", and the extension
// when no other program owns it. Written at every normal start, so a moved
// installation is registered anew, through the per-user classes store.
#pragma once

#include "userclassesstore.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class WindowsRegistryHelper
{
    Q_DECLARE_TR_FUNCTIONS(WindowsRegistryHelper)

public:
    // Shows one warning (title, text) without a parent window.
    using WarningReporter = std::function<void(const QString& title, const QString& text)>;

    // executablePath: the program's full path with the platform's separators.
    // A null reporter shows a message box.
    WindowsRegistryHelper(Platform::IUserClassesStore& store, const QString& executablePath,
                          WarningReporter warn = nullptr);

    // Writes the document type (description, icon, open command), the
    // program's "Applications" entry (icon, open command) and, when the
    // extension is free or already this type's, the extension and its
    // "ShellNew" entry. Stops at the first write that fails.
    void RegisterDocumentType(const QString& documentId, const QString& description, const QString& extension,
                              int iconIndex);
    // One text value below "Software\Classes\"; a failure is shown as one
    // warning and returns false.
    bool SetUserClassesValue(const QString& key, const QString& data, const QString& valueName);

private:
    Platform::IUserClassesStore& m_store;
    QString m_sExecutablePath;
    WarningReporter m_warn;
};

// The program's registration of its project files (".colorLumetra") as
// "Zarod Lumetra.Project", described in the installed language.
void RegisterProjectExtension(Platform::IUserClassesStore& store, const QString& executablePath,
                              const WindowsRegistryHelper::WarningReporter& warn = nullptr);
void RegisterProjectExtension();
