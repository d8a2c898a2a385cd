// The project file-type registration against an in-memory classes store:
// which keys a start writes, when the extension is left to another program,
// and that a failed write ends the registration with one warning.
#include "user_classes_store.h"
#include "windowsregistryhelper.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Calls RegisterProjectExtension with a fresh in-memory store, which a case may first fill with a
// foreign entry or tell to fail at a key, and then reads back the list of writes, the stored
// values or the warning given to the callback. The tests share only constants: the key prefix
// kRoot, the program path kExe and the ordered list kAllSteps, from which the table cuts its
// expected writes.
const QString kExe = QStringLiteral("/opt/Zarod Lumetra/bin/ColorLumetra");
const QString kRoot = QStringLiteral("Software\\Classes\\");

// The order counts, because a case compares the store's writes with the first entries of this
// list. The two extension keys stand last, so a run that leaves the extension to another program
// writes exactly the first five.
const QStringList kAllSteps = {
    kRoot + "Zarod Lumetra.Project",
    kRoot + "Zarod Lumetra.Project\\DefaultIcon",
    kRoot + "Zarod Lumetra.Project\\shell\\Open\\command",
    kRoot + "Applications\\ColorLumetra\\DefaultIcon",
    kRoot + "Applications\\ColorLumetra\\shell\\Open\\command",
    kRoot + ".colorLumetra",
    kRoot + ".colorLumetra\\ShellNew",
};

struct Case
{
    const char* name;
    // Prepares the store before the start.
    void (*prepare)(CMemoryUserClassesStore&);
    // Length of the start of kAllSteps that must have been written: 7 for a complete run, 2 when
    // the third key, the open command, fails.
    int stepsWritten;
    // Tells two cases with five writes apart: an extension owned by another program gives no
    // warning, a failed write of the extension gives one.
    int warnings;
};

// Entries in keys use the full path with kRoot and then a value name, where the empty name is the
// key's default value; entries in machine use the bare extension. An extension whose machine entry
// is empty counts as free.
const Case kCases[] = {
    {"extension free", [](CMemoryUserClassesStore&) {}, 7, 0},
    {"extension already ours",
     [](CMemoryUserClassesStore& s) { s.keys[kRoot + ".colorLumetra"][QString()] = "Zarod Lumetra.Project"; }, 7, 0},
    {"extension empty", [](CMemoryUserClassesStore& s) { s.machine[".colorLumetra"] = QString(); }, 7, 0},
    {"extension of another program (machine)",
     [](CMemoryUserClassesStore& s) { s.machine[".colorLumetra"] = "Other.Document"; }, 5, 0},
    {"extension of another program (user)",
     [](CMemoryUserClassesStore& s) { s.keys[kRoot + ".colorLumetra"][QString()] = "Other.Document"; }, 5, 0},
    {"first key cannot be created",
     [](CMemoryUserClassesStore& s) { s.failCreate << kRoot + "Zarod Lumetra.Project"; }, 0, 1},
    {"open command cannot be written",
     [](CMemoryUserClassesStore& s) { s.failSet << kRoot + "Zarod Lumetra.Project\\shell\\Open\\command"; }, 2, 1},
    {"extension cannot be written",
     [](CMemoryUserClassesStore& s) { s.failSet << kRoot + ".colorLumetra"; }, 5, 1},
};

TEST(ProjectRegistration, StepsWrittenPerStoreState)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CMemoryUserClassesStore store;
        c.prepare(store);
        std::vector<std::pair<QString, QString>> warnings;
        RegisterProjectExtension(store, kExe, [&](const QString& title, const QString& text) {
            warnings.emplace_back(title, text);
        });
        // With stepsWritten 0 the expected list is empty, so a failure at the first key must leave
        // no write behind.
        EXPECT_EQ(store.writes, kAllSteps.mid(0, c.stepsWritten));
        ASSERT_EQ(int(warnings.size()), c.warnings);
        if (!warnings.empty()) {
            EXPECT_EQ(warnings[0].first.toStdString(), "Error in setting Registry values");
        }
    }
}

TEST(ProjectRegistration, ValuesQuoteThePathAndNameTheType)
{
    CMemoryUserClassesStore store;
    RegisterProjectExtension(store, kExe, [](const QString&, const QString&) { FAIL() << "no warning expected"; });
    // Without a translator the German description stands.
    EXPECT_EQ(store.value("Zarod Lumetra.Project").toStdString(), "Zarod Lumetra Projektdatei");
    // The program path holds a blank, so it has to stand in quotes; the icon number follows
    // outside them.
    EXPECT_EQ(store.value("Zarod Lumetra.Project\\DefaultIcon").toStdString(),
              "\"/opt/Zarod Lumetra/bin/ColorLumetra\",1");
    EXPECT_EQ(store.value("Zarod Lumetra.Project\\shell\\Open\\command").toStdString(),
              "\"/opt/Zarod Lumetra/bin/ColorLumetra\" \"%1\"");
    EXPECT_EQ(store.value("Applications\\ColorLumetra\\shell\\Open\\command"),
              store.value("Zarod Lumetra.Project\\shell\\Open\\command"));
    EXPECT_EQ(store.value(".colorLumetra").toStdString(), "Zarod Lumetra.Project");
    // Shows that the value name exists; the comparison with an empty text below does not say that
    // by itself.
    EXPECT_TRUE(store.keys[kRoot + ".colorLumetra\\ShellNew"].contains("NullFile"));
    EXPECT_EQ(store.value(".colorLumetra\\ShellNew", "NullFile"), QString());
}

TEST(ProjectRegistration, FailedValueWriteNamesTheFullKey)
{
    CMemoryUserClassesStore store;
    // The second step fails here, and the message must name the key with the kRoot prefix, not
    // only the part below it.
    store.failSet << kRoot + "Zarod Lumetra.Project\\DefaultIcon";
    QString text;
    RegisterProjectExtension(store, kExe, [&](const QString&, const QString& t) { text = t; });
    EXPECT_EQ(text.toStdString(),
              "registration database update failed for key 'Software\\Classes\\Zarod Lumetra.Project\\DefaultIcon'.");
}

} // namespace
