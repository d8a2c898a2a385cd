/*
 * Checks the static registry behind IProject: constructing a participant takes a slot, destroying
 * it frees the slot, and Save and Load walk the slots in order. The test participants write to a
 * shared log, from which the tests read the order of calls and the flags seen during them. The
 * registry is shared by all tests, so each one keeps its participants local and leaves the slots
 * empty for the next.
 */
#include "project.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records every call with the flags it saw; writes its name under its own
// group so that a round trip through the INI file can be checked.
struct SCallLog
{
    std::vector<std::string> calls;
    // Runs parallel to the calls only until a test clears the calls alone, as SaveOrder does; the
    // flag lists keep growing.
    std::vector<bool> savingSeen;
    std::vector<bool> loadingSeen;
};

// The log is held by reference and must outlive the participant. A copy shares both log and name,
// so its calls look the same as those of its source.
class CParticipant : public IProject
{
public:
    CParticipant(std::string name, SCallLog& log) : m_Name(std::move(name)), m_rLog(log) {}

    void SaveProject(QSettings& settings, const QString& dataFolder) const override
    {
        m_rLog.calls.push_back("save " + m_Name);
        m_rLog.savingSeen.push_back(IProject::s_bSaving);
        m_rLog.loadingSeen.push_back(IProject::s_bLoading);
        settings.setValue(QString::fromStdString(m_Name) + "/Folder", dataFolder);
        // Thrown after logging and writing, so the failing call still appears in the log.
        if (m_bThrow)
            throw std::runtime_error("participant failed");
    }
    void LoadProject(QSettings& settings, const QString& dataFolder) override
    {
        m_rLog.calls.push_back("load " + m_Name);
        m_rLog.savingSeen.push_back(IProject::s_bSaving);
        m_rLog.loadingSeen.push_back(IProject::s_bLoading);
        m_Loaded = settings.value(QString::fromStdString(m_Name) + "/Folder").toString();
        // Holds only if a participant of the same name was saved to these settings before with the
        // same folder.
        EXPECT_EQ(m_Loaded, dataFolder);
    }

    std::string m_Name;
    SCallLog& m_rLog;
    bool m_bThrow = false;
    QString m_Loaded;
};

class ProjectRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_pSettings = std::make_unique<QSettings>(m_Dir.filePath("work.colorLumetra"), QSettings::IniFormat);
    }

    // The names SaveProject was called for, in order.
    std::vector<std::string> SaveOrder()
    {
        m_Log.calls.clear();
        // Expects success, so this helper suits only a registry without refused participants.
        EXPECT_TRUE(IProject::Save(*m_pSettings, m_Folder));
        return m_Log.calls;
    }

    QTemporaryDir m_Dir;
    // Declared after the folder and so destroyed before it, which lets QSettings write its pending
    // changes while the folder still exists.
    std::unique_ptr<QSettings> m_pSettings;
    QString m_Folder = QStringLiteral("/projects/work.colordata");
    SCallLog m_Log;
};

TEST_F(ProjectRegistry, WalksInConstructionOrderAndReusesTheLowestFreeSlot)
{
    CParticipant a("A", m_Log);
    auto b = std::make_unique<CParticipant>("B", m_Log);
    CParticipant c("C", m_Log);
    EXPECT_EQ(SaveOrder(), (std::vector<std::string> {"save A", "save B", "save C"}));

    b.reset();
    // B leaves the middle slot free and D takes it, so D is walked before C although it was
    // constructed later.
    CParticipant d("D", m_Log);
    EXPECT_EQ(SaveOrder(), (std::vector<std::string> {"save A", "save D", "save C"}));

    m_Log.calls.clear();
    EXPECT_TRUE(IProject::Load(*m_pSettings, m_Folder));
    EXPECT_EQ(m_Log.calls, (std::vector<std::string> {"load A", "load D", "load C"}));
    EXPECT_EQ(d.m_Loaded, m_Folder);
}

TEST_F(ProjectRegistry, NinthParticipantIsRefusedVisiblyAndLeavesTheRegistryAlone)
{
    std::vector<std::unique_ptr<CParticipant>> eight;
    std::vector<std::string> expected;
    for (int i = 0; i < IProject::kSlotCount; ++i) {
        eight.push_back(std::make_unique<CParticipant>("P" + std::to_string(i), m_Log));
        expected.push_back("save P" + std::to_string(i));
    }
    ASSERT_EQ(IProject::UnregisteredCount(), 0);

    auto ninth = std::make_unique<CParticipant>("N", m_Log);
    EXPECT_FALSE(ninth->IsRegistered());
    EXPECT_TRUE(eight.back()->IsRegistered());
    EXPECT_EQ(IProject::UnregisteredCount(), 1);

    // The eight keep their order and are still written; the call reports the
    // participant that was left out.
    m_Log.calls.clear();
    EXPECT_FALSE(IProject::Save(*m_pSettings, m_Folder));
    EXPECT_EQ(m_Log.calls, expected);
    m_Log.calls.clear();
    EXPECT_FALSE(IProject::Load(*m_pSettings, m_Folder));
    EXPECT_EQ(m_Log.calls.size(), 8u);

    // Destroying the refused participant lowers the count and must not free a slot that belongs to
    // one of the eight.
    ninth.reset();
    EXPECT_EQ(IProject::UnregisteredCount(), 0);
    EXPECT_EQ(SaveOrder(), expected);

    // A freed slot goes to the next participant constructed.
    eight[3].reset();
    CParticipant late("L", m_Log);
    EXPECT_TRUE(late.IsRegistered());
    expected[3] = "save L";
    EXPECT_EQ(SaveOrder(), expected);
}

TEST_F(ProjectRegistry, FlagsAreSetOnlyDuringTheirWalk)
{
    CParticipant a("A", m_Log);
    CParticipant b("B", m_Log);
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_TRUE(IProject::Save(*m_pSettings, m_Folder));
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_TRUE(IProject::Load(*m_pSettings, m_Folder));
    EXPECT_FALSE(IProject::s_bLoading);

    // Two participants were saved and then loaded, so the first two entries come from Save and the
    // last two from Load.
    EXPECT_EQ(m_Log.savingSeen, (std::vector<bool> {true, true, false, false}));
    EXPECT_EQ(m_Log.loadingSeen, (std::vector<bool> {false, false, true, true}));
}

TEST_F(ProjectRegistry, EmptyRegistryOnlyTogglesTheFlag)
{
    EXPECT_TRUE(IProject::Save(*m_pSettings, m_Folder));
    EXPECT_TRUE(IProject::Load(*m_pSettings, m_Folder));
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    // The registry writes no keys of its own; whatever is stored comes from participants.
    EXPECT_TRUE(m_pSettings->allKeys().isEmpty());
}

TEST_F(ProjectRegistry, ThrowingParticipantEndsTheWalkAndClearsTheFlag)
{
    CParticipant a("A", m_Log);
    CParticipant b("B", m_Log);
    CParticipant c("C", m_Log);
    // B sits in the middle, so the missing call to C shows that the walk stopped, and the flag
    // must be cleared although the exception passes through Save.
    b.m_bThrow = true;
    EXPECT_THROW((void)IProject::Save(*m_pSettings, m_Folder), std::runtime_error);
    EXPECT_EQ(m_Log.calls, (std::vector<std::string> {"save A", "save B"}));
    EXPECT_FALSE(IProject::s_bSaving);
}

TEST_F(ProjectRegistry, CopyTakesASlotOfItsOwn)
{
    CParticipant a("A", m_Log);
    {
        CParticipant copy(a);
        EXPECT_TRUE(copy.IsRegistered());
        EXPECT_EQ(SaveOrder(), (std::vector<std::string> {"save A", "save A"}));
    }
    // The end of the copy must free only its own slot; had it shared the slot of its source, A
    // would now be missing from the walk.
    EXPECT_TRUE(a.IsRegistered());
    EXPECT_EQ(SaveOrder(), (std::vector<std::string> {"save A"}));
}

} // namespace
