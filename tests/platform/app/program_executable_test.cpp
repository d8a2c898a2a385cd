// The family file's choice of the program among a program folder's files.
#include "startup.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of folder listings through Startup::ChooseProgramExecutable and passes the chosen
// name on to Startup::ExecutableDisplayName, so one row checks both the choice and the name shown
// for it.
struct Case
{
    const char* name;
    QStringList files;
    // Empty when no file qualifies; the display name of that empty choice must then be empty too.
    const char* chosen;
    const char* displayName;
};

TEST(ProgramExecutable, ChoiceOverAFileList)
{
    // By character code capitals come before small letters, so of b.exe, C.exe and a.exe the last
    // is b.exe, although C would be last if case were ignored.
    const Case cases[] = {
        {"program beside probe and uninstaller",
         {"unins000.exe", "ColorLumetra.exe", "lumetra-clprobe.exe", "Uninstall.EXE", "readme.txt"},
         "ColorLumetra.exe", "ColorLumetra"},
        {"OpenCL library skipped in any case", {"ColorLumetra.exe", "opencl.exe", "MyOpenCLTool.exe"},
         "ColorLumetra.exe", "ColorLumetra"},
        {"two qualifying: the last by character code", {"b.exe", "C.exe", "a.exe"}, "b.exe", "b"},
        {"upper-case extension", {"ColorLumetra.EXE"}, "ColorLumetra.EXE", "ColorLumetra"},
        {"every .exe removed", {"Tool.exe.Exe"}, "Tool.exe.Exe", "Tool"},
        {"probe in upper case is still the probe", {"LUMETRA-CLPROBE.EXE"}, "", ""},
        {"nothing qualifies", {"ColorLumetra", "unins001.exe"}, "", ""},
        {"empty folder", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString chosen = Startup::ChooseProgramExecutable(c.files);
        EXPECT_EQ(chosen.toStdString(), c.chosen);
        EXPECT_EQ(Startup::ExecutableDisplayName(chosen).toStdString(), c.displayName);
    }
}

} // namespace
