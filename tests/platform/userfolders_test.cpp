#include "userfolders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

// Points HOME at a temporary folder for one test and restores it afterwards.
class TemporaryHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        if (const char* old = std::getenv("HOME"))
            m_oldHome = old;
        setenv("HOME", m_home.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("HOME", m_oldHome.c_str(), 1); }

    QTemporaryDir m_home;
    std::string m_oldHome;
};

TEST_F(TemporaryHome, FoldersLieDirectlyUnderHome)
{
    const QString home = m_home.path();
    EXPECT_EQ(Platform::homeFolder(), home);
    EXPECT_EQ(Platform::userDataFolder(), home + "/Zarod Lumetra 6 Pro/");
    EXPECT_EQ(Platform::familyFolder(), home + "/Lumetra Series/");
}

TEST_F(TemporaryHome, FollowsAChangedHome)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    setenv("HOME", other.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(Platform::userDataFolder(), other.path() + "/Zarod Lumetra 6 Pro/");
}

} // namespace
