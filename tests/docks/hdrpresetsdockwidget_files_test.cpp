// The presets dock's preset files: numbering of new user presets, copies,
// exports read back by configparser, and the import's compatibility check,
// report and failures.
#include "ini_claim.h"
#include "presets_test_support.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

using namespace PresetsTest;

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The save dialog is a static hook too; a test's lambda refers to its local variables, so it must
// not stay installed after the test.
class PresetFiles : public PresetsFixture
{
protected:
    void TearDown() override
    {
        HDRPresetsDockWidget::s_SaveFileDialog = savedSave;
        PresetsFixture::TearDown();
    }
    decltype(HDRPresetsDockWidget::s_SaveFileDialog) savedSave = HDRPresetsDockWidget::s_SaveFileDialog;
};

// The new number is one above the highest in use, so gaps are not filled: 3 and 41 give 42. Only
// names with nothing but digits after the prefix count, which is why "old" and "000008x" are
// ignored and 7 is followed by 8. Six digits are a minimum width, so 999999 is followed by
// 1000000.
TEST_F(PresetFiles, NewUserPresetNamesNeverTakeAnExistingFile)
{
    struct Case
    {
        QStringList existing;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "colorpp_vu_000000.ini"},
        {{"colorpp_vu_000003.ini", "colorpp_vu_000041.ini"}, "colorpp_vu_000042.ini"},
        {{"colorpp_vu_000003.ini", "colorpp_vu_old.ini"}, "colorpp_vu_000004.ini"},
        {{"colorpp_vu_999999.ini", "colorpp_vu_old.ini"}, "colorpp_vu_1000000.ini"},
        {{"colorpp_vu_000007.ini", "colorpp_vu_000008x.ini"}, "colorpp_vu_000008.ini"},
    };
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    for (const Case& c : cases) {
        QDir folder(Platform::userDataFolder());
        // Clears the files of the previous case, including the ones it reserved. The dock stays
        // the same throughout, so the number has to come from the folder at the time of the call
        // and not from a counter kept in the dock.
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const QString& name : c.existing) {
            QFile f(folder.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Each file holds its own name as content, so the check at the end of the case notices
            // if one was emptied or overwritten.
            f.write(name.toUtf8());
        }
        const QString path = dock.createNewPresetFilePath();
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(c.expected));
        // Reserved: the file exists (empty), the next call takes another.
        EXPECT_TRUE(QFileInfo(path).exists());
        EXPECT_NE(dock.createNewPresetFilePath(), path);
        for (const QString& name : c.existing)
            EXPECT_EQ(bytes(folder.filePath(name)), name.toUtf8()) << name.toStdString();
    }
}

TEST_F(PresetFiles, ACopyIsANewUserPresetAndTheSourceStaysAsItWas)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetGroupBox* source = dock.GetPresetGroupBox(1);
    const QString sourcePath = source->m_pPostProcessing->m_strSettingsPath;
    const QByteArray before = bytes(sourcePath);
    const unsigned stamp = source->m_pPostProcessing->m_uiTimeStamp;
    // Taken before the copy is made, so the new time stamp can be equal or later but never
    // smaller, even within the same second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Starts on another category, so that the switch to the user category after copying can be
    // seen.
    dock.SelectFilterButton(4);
    dock.copyPresetClicked(source, QStringLiteral("Meine Weite"));
    ASSERT_EQ(dock.PresetCount(), systemCount + 1);
    // The folder held no user preset, so the copy is the first tile after the system presets and
    // its file gets number 0.
    HDRPresetGroupBox* copy = dock.GetPresetGroupBox(static_cast<unsigned>(systemCount));
    EXPECT_EQ(copy->m_pPostProcessing->m_strSettingsPath, userPath(0));
    EXPECT_TRUE(copy->m_bUserPreset);
    EXPECT_TRUE(copy->IsLabelHighlighted());
    EXPECT_TRUE(dock.IsFilterButtonChecked(1)); // switched to "Benutzer"
    EXPECT_EQ(bytes(sourcePath), before);
    // The copy gets a fresh time stamp; the source must keep its own in memory as well as on disk.
    EXPECT_EQ(source->m_pPostProcessing->m_uiTimeStamp, stamp);

    const QJsonObject general = TestSupport::readIniWithPython(userPath(0))["General"].toObject();
    EXPECT_EQ(general["DisplayName"].toString(), "Meine Weite");
    EXPECT_EQ(general["Category"].toString(), "user");
    EXPECT_EQ(general["SearchTag"].toString(), source->m_pPostProcessing->m_strSearchTag);
    EXPECT_GE(general["TimeStamp"].toString().toLongLong(), now);
    // The copy's tile has loaded the operators too, not just the general settings.
    EXPECT_EQ(copy->m_pPostProcessing->m_veOperators.size(), source->m_pPostProcessing->m_veOperators.size());
}

TEST_F(PresetFiles, ExportWritesUserCategoryAndTheTimeStampRule)
{
    ASSERT_TRUE(writePresets({preset(userPath(3), "Eigen", "user", 4242)}));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    QString proposed;
    QString target;
    // Records the proposed path and returns whatever target holds at that moment, so each case
    // sets target before it clicks.
    HDRPresetsDockWidget::s_SaveFileDialog = [&](QWidget*, const QString&, const QString& start, const QString&) {
        proposed = start;
        return target;
    };
    // Nothing highlighted: no dialog.
    dock.exportButtonClicked();
    // The hook stores its start path whenever it runs, so an empty string shows that no dialog was
    // opened.
    EXPECT_TRUE(proposed.isEmpty());

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    struct Case
    {
        int tile;
        bool keepsStamp;
    };
    // Tile 0 is a system preset and is exported with a new time stamp; the tile at systemCount is
    // the user preset written above and keeps its 4242.
    for (const Case c : {Case{0, false}, Case{systemCount, true}}) {
        HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(c.tile));
        dock.resetLabelHighlights();
        tile->SetLabelHighlight(true);
        target = home() + QStringLiteral("/export%1.ini").arg(c.tile);
        dock.exportButtonClicked();
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("/") + tile->m_pPostProcessing->GetDisplayNameWithCategory()));
        const QJsonObject general = TestSupport::readIniWithPython(target)["General"].toObject();
        // The category becomes "user" for the system preset as well, whatever it was in the
        // source.
        EXPECT_EQ(general["Category"].toString(), "user");
        EXPECT_EQ(general["DisplayName"].toString(), tile->m_pPostProcessing->m_strDisplayName);
        if (c.keepsStamp)
            EXPECT_EQ(general["TimeStamp"].toString(), "4242");
        else
            EXPECT_GE(general["TimeStamp"].toString().toLongLong(), now);
        // Re-importing: the user preset's export is already there, the
        // system preset's is new.
        EXPECT_EQ(HDRPresetsDockWidget::CheckSettingsImportable(target), c.keepsStamp ? 5 : 0);
    }
    // A failed write is reported, not passed over.
    target = QStringLiteral("/proc/self/no/such/folder/x.ini");
    // The tile from the last case is still highlighted, so the export gets as far as writing and
    // fails there.
    dock.exportButtonClicked();
    EXPECT_TRUE(dock.LastWriteError().contains(target));
}

// The results as the table shows them: 0 importable, 1 no time stamp, 2 no display name, 3 neither
// of them or no file, 4 version refused, 5 already installed, 6 belongs to an add-on.
TEST_F(PresetFiles, CompatibilityCheckTable)
{
    const QString dir = home() + QStringLiteral("/in/");
    ASSERT_TRUE(QDir().mkpath(dir + "pp_va_pack"));
    // Works on a copy of the object, so the shared base stays as it is. A null value removes the
    // key instead of writing it, which makes cases without a version possible.
    auto version = [](QJsonObject o, QJsonValue family, QJsonValue major, QJsonValue minor, QJsonValue build) {
        for (auto [k, v] : {std::pair{"VersionFamily", family}, std::pair{"VersionMajor", major},
                            std::pair{"VersionMinor", minor}, std::pair{"VersionBuild", build}}) {
            if (v.isNull())
                o.remove(k);
            else
                o.insert(k, v);
        }
        return o;
    };
    auto without = [](QJsonObject o, std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            o.remove(k);
        return o;
    };
    const QJsonObject base = preset(dir + "x.ini", "Neu", "user", 99);
    struct Case
    {
        const char* file;
        QJsonObject content;
        int expected;
    };
    // With 1.6.63 the build decides: 3376 passes and 3377 does not. Higher parts weigh more, so
    // 1.6.64 is refused even with build 0, and 1.5.99 passes even with build 99999. Without a
    // build no version is compared, so family 2 then passes. A refused version is reported ahead
    // of a missing time stamp. The add-on file has the plain base content, so its path alone gives
    // 6.
    const Case cases[] = {
        {"ok.ini", version(base, QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()), 0},
        {"3376.ini", version(base, 1, 6, 63, 3376), 0},
        {"3377.ini", version(base, 1, 6, 63, 3377), 4},
        {"minor64.ini", version(base, 1, 6, 64, 0), 4},
        {"old5.ini", version(base, 1, 5, 99, 99999), 0},
        {"family2.ini", version(base, 2, 6, 0, 0), 4},
        {"family2nobuild.ini", version(base, 2, 6, 0, QJsonValue()), 0},
        {"nostamp.ini", without(base, {"TimeStamp"}), 1},
        {"noname.ini", without(base, {"DisplayName"}), 2},
        {"nothing.ini", without(base, {"TimeStamp", "DisplayName", "Category"}), 3},
        {"nostampfamily2.ini", version(without(base, {"TimeStamp"}), 2, 6, 0, 0), 4},
        {"pp_va_pack/addon.ini", base, 6},
    };
    QJsonArray files;
    for (const Case& c : cases) {
        QJsonObject o = c.content;
        // Replaces the path that came with the base object, so each case is written to its own
        // file.
        o.insert("path", dir + c.file);
        files.append(o);
    }
    ASSERT_TRUE(writePresets(files));
    for (const Case& c : cases) {
        EXPECT_EQ(HDRPresetsDockWidget::CheckSettingsImportable(dir + c.file), c.expected) << c.file;
    }
    // A file that does not exist gives the same result as one without any of the expected keys.
    EXPECT_EQ(HDRPresetsDockWidget::CheckSettingsImportable(dir + "missing.ini"), 3);
    // An installed system preset is already there.
    const QString system = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder()).first();
    EXPECT_EQ(HDRPresetsDockWidget::CheckSettingsImportable(system), 5);
}

TEST_F(PresetFiles, ImportReportsEveryFileOnceAndAddsTilesOnlyForCopies)
{
    const QString dir = home() + QStringLiteral("/in/");
    ASSERT_TRUE(QDir().mkpath(dir + "pp_va_x"));
    ASSERT_TRUE(writePresets({preset(dir + "a.ini", "Import A", "user", 501, "neu"),
                              preset(dir + "b.ini", "Import B", "landscape", 502),
                              [&] {
                                  // Complete apart from the build, which is the first one the
                                  // check refuses, so the file lands among the incompatible ones
                                  // and not among the faulty ones.
                                  QJsonObject o = preset(dir + "bad.ini", "Alt", "user", 503);
                                  o.insert("VersionBuild", 3377);
                                  return o;
                              }(),
                              preset(dir + "pp_va_x/c.ini", "Addon", "user", 504),
                              preset(dir + "claim.ini", "Import D", "user", 505)}));
    {
        // A whole preset, but one value would make the settings library
        // reserve gigabytes.
        QFile claim(dir + "claim.ini");
        // Appending keeps the preset itself intact, so only the extra value can be the reason for
        // the refusal. The file is closed at the end of this block, before the import reads it.
        ASSERT_TRUE(claim.open(QIODevice::Append));
        claim.write("Note=" + TestSupport::IniValueClaimingGigabytes() + "\n");
    }
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    QString windowsPath = dir + "b.ini";
    // Windows separators have to work too: the report below names the file as plain "b.ini".
    windowsPath.replace('/', '\\');
    // a.ini is listed twice on purpose: the first pass installs it, so the second finds it already
    // there.
    const QString report = dock.ImportPresetFiles({dir + "a.ini", windowsPath, dir + "a.ini", dir + "bad.ini",
                                                   dir + "pp_va_x/c.ini", dir + "gone.ini", dir + "claim.ini"});
    // Sections come in a fixed order, whatever the order of the files, and within a section the
    // files keep the order they were passed in. The text is compared exactly, down to the double
    // space in the incompatible section.
    EXPECT_EQ(report,
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini<br/> - b.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - a.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  bad.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - gone.ini<br/> - claim.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - c.ini</font>");
    // Seven entries went in, but only a.ini and b.ini were copied, so there are two new tiles.
    ASSERT_EQ(dock.PresetCount(), systemCount + 2);
    // Imports are byte-for-byte copies numbered in import order, so b.ini keeps its own category,
    // unlike an export.
    EXPECT_EQ(bytes(userPath(0)), bytes(dir + "a.ini"));
    EXPECT_EQ(bytes(userPath(1)), bytes(dir + "b.ini"));
    // The tag list is extended by the import itself, without building a new dock.
    EXPECT_TRUE(dock.SearchTags().contains("neu"));
    // A single section has no separator.
    EXPECT_EQ(dock.ImportPresetFiles({dir + "bad.ini"}), "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  bad.ini</font>");
}

TEST_F(PresetFiles, AnImportThatCannotBeWrittenIsListedAsFailedWithoutATile)
{
    const QString dir = home() + QStringLiteral("/in/");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(writePresets({preset(dir + "a.ini", "Import A", "user", 601)}));
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    // The user folder refuses new files (even to root: a folder of /proc).
    const QString folder = Platform::userDataFolder();
    // The dock is built before this, so it has loaded normally and only the import meets the
    // unwritable folder.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The folder path ends in a slash, which the name of a new link must not have, so the last
    // character is cut off.
    ASSERT_EQ(symlink("/proc/self/fdinfo", QFile::encodeName(folder.chopped(1)).constData()), 0);
    const QString report = dock.ImportPresetFiles({dir + "a.ini"});
    // Stops at the opening bracket, because the reason that follows is not fixed by this test.
    EXPECT_TRUE(report.startsWith("<font color=\"#bf5f5f\">Nicht importierte Presets:<br/> - a.ini (")) << report.toStdString();
    // The comparison respects case, so the lower-case "importierte" in the failure heading does
    // not match; only the heading for successful imports would.
    EXPECT_FALSE(report.contains("Importierte"));
    EXPECT_EQ(dock.PresetCount(), systemCount);
}

} // namespace
