// The per-user INI files the program reads at start: the options file
// "options.ini" (read into the options dialog), the language file
// "language.ini" and the shortcut file "shortcuts.ini". A file that does not
// parse is moved aside first, as at start.
//
// Input layout: byte 0 chooses the file; the rest is its text.
#include "fuzz_input.h"
#include "hdroptionswindow.h"
#include "options.h"
#include "shortcuthelper.h"
#include "userfolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace {

struct SProgram
{
    std::unique_ptr<QApplication> application;
    std::unique_ptr<HDROptionsWindow> options;
    SProgram()
    {
        // The per-user folder lies in this process's own folder.
        ::setenv("HOME", FuzzInput::Folder().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        QDir().mkpath(Platform::userDataFolder());
        static int argc = 1;
        static char name[] = "lumetra-fuzz";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        options = std::make_unique<HDROptionsWindow>(nullptr);
    }
};

SProgram& Program()
{
    static SProgram program;
    return program;
}

void WriteUserFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile::remove(path + QStringLiteral(".broken"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    SProgram& program = Program();
    switch (data[0] % 3) {
    case 0:
        WriteUserFile(HDROptionsWindow::OptionsFilePath(), data + 1, size - 1);
        program.options->FromSettings();
        break;
    case 1:
        WriteUserFile(COptions::LanguageFilePath(), data + 1, size - 1);
        (void)COptions::getInstance().ChooseLocale(QStringLiteral("de_DE"));
        break;
    default: {
        const QString path = Platform::userDataFolder() + QStringLiteral("shortcuts.ini");
        WriteUserFile(path, data + 1, size - 1);
        CShortcutHelper shortcuts(path);
        for (const char* category : {"Menu", "SelectivePainter", "Preview"})
            for (const char* action : {"newProjectAct", "loadImageAct", "sendResultImageToAct", "exitAct"})
                for (int i = 0; i < shortcuts.GetNumberOfShortcuts(category, action); ++i)
                    (void)shortcuts.GetShortcut(category, action, i);
        shortcuts.SetCategory(QStringLiteral("Menu"));
        for (auto modifier : {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT, CShortcutHelper::eCTRL})
            (void)shortcuts.GetShortcut(QStringLiteral("loadImageAct"), modifier);
        shortcuts.PrintShortcutList();
        break;
    }
    }
    return 0;
}
