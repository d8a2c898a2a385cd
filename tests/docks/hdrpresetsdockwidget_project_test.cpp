// The presets dock's project section: category buttons written and restored
// with their corrections, changed user and system presets coming back, user
// presets that share a TimeStamp, a selection that survives added presets,
// and projects written before these keys existed.
#include "presets_test_support.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using namespace PresetsTest;

class PresetsProject : public PresetsFixture
{
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        ASSERT_TRUE(data.isValid());
        projectFile = data.path() + QStringLiteral("/project.colorLumetra");
    }
    std::unique_ptr<HDRPresetsDockWidget> makeDock()
    {
        return std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr);
    }
    void save(const HDRPresetsDockWidget& dock)
    {
        QSettings s(projectFile, QSettings::IniFormat);
        s.clear();
        dock.SaveProject(s, data.path());
        s.sync();
    }
    void load(HDRPresetsDockWidget& dock)
    {
        QSettings s(projectFile, QSettings::IniFormat);
        dock.LoadProject(s, data.path());
    }
    static int marked(const HDRPresetsDockWidget& dock)
    {
        for (int i = 0; i < dock.PresetCount(); ++i)
            if (const_cast<HDRPresetsDockWidget&>(dock).GetPresetGroupBox(static_cast<unsigned>(i))->m_bCalculated)
                return i;
        return -1;
    }
    static QList<bool> pressed(const HDRPresetsDockWidget& dock)
    {
        QList<bool> p;
        for (int i = 0; i < HDRPresetsDockWidget::kCategoryButtonCount; ++i)
            p << dock.IsFilterButtonChecked(i);
        return p;
    }
    static QList<bool> only(int a, int b = -1)
    {
        QList<bool> p;
        for (int i = 0; i < HDRPresetsDockWidget::kCategoryButtonCount; ++i)
            p << (i == a || i == b);
        return p;
    }
    QTemporaryDir data;
    QString projectFile;
};

TEST_F(PresetsProject, FilterButtonsAreWrittenAndRestoredWithTheirCorrections)
{
    ASSERT_TRUE(writePresets({preset(userPath(1), "Eigen", "user", 21), preset(userPath(2), "Noch eins", "user", 22)}));
    ASSERT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, userPath(1)));
    struct Case
    {
        const char* what;
        int button;    // pressed when saved
        int selected;  // tile highlighted when saved
        std::function<void()> between; // what changes before loading
        QList<bool> restored;
    };
    const int first = systemCount, second = systemCount + 1;
    const Case cases[] = {
        {"landscape kept", 4, 1, [] {}, only(4)},
        {"favourites kept", 12, first, [] {}, only(12)},
        // The selected preset is no longer a favourite (another one is).
        {"favourite unmarked", 12, first,
         [] {
             HDRPresetGroupBox::HandleFavouritesList(true, userPath(2));
             HDRPresetGroupBox::HandleFavouritesList(false, userPath(1));
         },
         only(0)},
        // No favourite left at all: the button is disabled.
        {"no favourites", 12, second, [] { HDRPresetGroupBox::HandleFavouritesList(false, userPath(2)); }, only(0)},
        // No user preset left: "Benutzer" is disabled.
        {"no user presets", 1, first,
         [] {
             QFile::remove(userPath(1));
             QFile::remove(userPath(2));
         },
         only(0)},
    };
    for (const Case& c : cases) {
        {
            auto dock = makeDock();
            dock->SelectFilterButton(c.button);
            dock->resetLabelHighlights();
            dock->GetPresetGroupBox(static_cast<unsigned>(c.selected))->SetLabelHighlight(true);
            save(*dock);
        }
        const QJsonObject ini = TestSupport::readIniWithPython(projectFile);
        for (int i = 0; i < HDRPresetsDockWidget::kCategoryButtonCount; ++i)
            EXPECT_EQ(ini["Filter"].toObject()[QStringLiteral("Button%1").arg(i)].toString(),
                      i == c.button ? "true" : "false")
                << c.what << " " << i;
        c.between();
        auto dock = makeDock();
        load(*dock);
        EXPECT_EQ(pressed(*dock), c.restored) << c.what;
    }
}

TEST_F(PresetsProject, ChangedUserAndSystemPresetsComeBackEachToItsOwnTile)
{
    // Two user presets copied in the same second share a TimeStamp.
    ASSERT_TRUE(writePresets({preset(userPath(1), "Kopie A", "user", 5000), preset(userPath(2), "Kopie B", "user", 5000),
                              preset(userPath(3), "Andere", "user", 6000)}));
    const int a = systemCount, b = systemCount + 1;
    // A project holding changed copies of both user presets of that second
    // and of the first system preset, each under its preset's file name.
    ASSERT_TRUE(writePresets({preset(data.path() + "/colorpp_vu_000001.ini", "Kopie A geändert", "user", 5000),
                              preset(data.path() + "/colorpp_vu_000002.ini", "Kopie B geändert", "user", 5000)}));
    const QString systemFile = HDRPresetsDockWidget::SystemPresetPaths(HDRPresetsDockWidget::SystemPresetFolder())[0];
    CPostProcessing system;
    system.SetSettingsPath(systemFile);
    ASSERT_TRUE(system.FromSettings());
    const size_t systemOperators = system.m_veOperators.size();
    ASSERT_GT(systemOperators, 0u);
    system.m_strDisplayName += QStringLiteral(" geändert");
    system.m_veOperators.pop_back();
    ASSERT_TRUE(system.ToSettings(data.path() + "/" + QFileInfo(systemFile).fileName(), false));

    struct Case
    {
        int tile;
        const char* name;
        bool changed;
    };
    auto expectEachOnItsTile = [&](HDRPresetsDockWidget& dock, const char* where) {
        for (const Case c : {Case{a, "Kopie A geändert", true}, Case{b, "Kopie B geändert", true},
                             Case{b + 1, "Andere", false}}) {
            HDRPresetGroupBox* tile = dock.GetPresetGroupBox(static_cast<unsigned>(c.tile));
            EXPECT_EQ(tile->m_pPostProcessing->m_strDisplayName, QString::fromUtf8(c.name)) << where;
            EXPECT_EQ(tile->m_pResetButton->isEnabled(), c.changed) << where << ": " << c.name;
            EXPECT_EQ(tile->m_pPostProcessing->m_strSettingsPath, userPath(c.tile - systemCount + 1)) << where;
        }
        HDRPresetGroupBox* first = dock.GetPresetGroupBox(0);
        EXPECT_TRUE(first->m_pPostProcessing->m_strDisplayName.endsWith(QStringLiteral(" geändert"))) << where;
        EXPECT_EQ(first->m_pPostProcessing->m_veOperators.size(), systemOperators - 1) << where;
        EXPECT_TRUE(first->m_pResetButton->isEnabled()) << where;
        EXPECT_FALSE(dock.GetPresetGroupBox(1)->m_pResetButton->isEnabled()) << where;
    };
    auto opened = makeDock();
    load(*opened);
    expectEachOnItsTile(*opened, "opened");

    // Saved again: the changed tiles write their copies (their own files stay
    // as they are), and a fresh dock gets each one back on its own tile.
    save(*opened);
    EXPECT_EQ(QSettings(userPath(1), QSettings::IniFormat).value("DisplayName").toString(), "Kopie A");
    auto reopened = makeDock();
    EXPECT_EQ(reopened->GetPresetGroupBox(static_cast<unsigned>(a))->m_pPostProcessing->m_strDisplayName, "Kopie A");
    load(*reopened);
    expectEachOnItsTile(*reopened, "saved and opened again");
}

TEST_F(PresetsProject, ACopyWhoseNameAndStampNoTileSharesIsSkipped)
{
    ASSERT_TRUE(writePresets({preset(userPath(4), "Eins", "user", 7000), preset(userPath(5), "Zwei", "user", 7000)}));
    // A copy of a deleted preset whose TimeStamp two remaining tiles share.
    ASSERT_TRUE(writePresets({preset(data.path() + "/colorpp_vu_000009.ini", "Weg", "user", 7000)}));
    auto dock = makeDock();
    load(*dock);
    for (int i = systemCount; i < dock->PresetCount(); ++i)
        EXPECT_FALSE(dock->GetPresetGroupBox(static_cast<unsigned>(i))->m_pResetButton->isEnabled());
    // With one tile of that TimeStamp left, the copy goes to it.
    QFile::remove(userPath(5));
    auto fewer = makeDock();
    load(*fewer);
    EXPECT_EQ(fewer->GetPresetGroupBox(static_cast<unsigned>(systemCount))->m_pPostProcessing->m_strDisplayName, "Weg");
}

TEST_F(PresetsProject, SelectionSurvivesAddedPresetsAndOlderProjectsStillOpen)
{
    ASSERT_TRUE(writePresets({preset(userPath(5), "Gewählt", "user", 31)}));
    {
        auto dock = makeDock();
        dock->GetPresetGroupBox(static_cast<unsigned>(systemCount))->SetLabelHighlight(true);
        save(*dock);
    }
    EXPECT_EQ(TestSupport::readIniWithPython(projectFile)["PresetsDock"].toObject()["Selected"].toString(),
              QString::number(systemCount));
    // A preset added since stands before the selected one.
    ASSERT_TRUE(writePresets({preset(userPath(2), "Neu", "user", 32)}));
    {
        auto dock = makeDock();
        load(*dock);
        ASSERT_EQ(marked(*dock), systemCount + 1);
        EXPECT_EQ(dock->GetPresetGroupBox(static_cast<unsigned>(systemCount + 1))->m_pPostProcessing->m_strDisplayName,
                  "Gewählt");
    }
    // A project written before the file-name and filter keys existed goes
    // by the position and shows all presets.
    {
        QSettings s(projectFile, QSettings::IniFormat);
        s.clear();
        s.setValue("PresetsDock/Selected", 3);
        s.setValue("PresetsDock/ScrollVerPos", 0);
        s.setValue("PresetsDock/ScrollHorPos", 0);
    }
    auto dock = makeDock();
    dock->SelectFilterButton(4);
    load(*dock);
    EXPECT_EQ(marked(*dock), 3);
    EXPECT_EQ(pressed(*dock), only(0));
    EXPECT_EQ(visibleNames(*dock).size(), dock->PresetCount());
    // Nothing highlighted when saved: no mark.
    dock->resetLabelHighlights();
    save(*dock);
    auto again = makeDock();
    load(*again);
    EXPECT_EQ(marked(*again), -1);
}

} // namespace
