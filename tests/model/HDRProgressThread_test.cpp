/*
 * Checks how progress reports travel from an operation to its window. A scope object registers
 * itself as the current instance, static calls open categories and add messages to it, and the
 * scope passes messages and a weighted overall value to its window. The fixture supplies the
 * option value and a window that writes into a log, and the tests read that log. Both hooks have
 * to be set before a scope is created, and a scope has to end before the next independent one
 * starts, because a nested one stays inert.
 */
#include "progress/HDRProgressThread.h"

#include <gtest/gtest.h>

#include <QObject>
#include <vector>

#include "MP_settings.h"
#include "MP_tasks.h"
#include "model_test_app.h"
#include "recording_progress_window.h"

namespace {

class ProgressScopeTest : public ::testing::Test
{
protected:
    // The option is read through m_option at the time of the call, so a test can change it between
    // scopes without setting a new reader.
    void SetUp() override
    {
        ModelTestApp();
        m_option = 3; // "ProgressBar Immer": the operation's own delay
        HDRProgressThread::SetOptionReader([this] { return m_option; });
        HDRProgressThread::SetWindowFactory([this] { return std::make_unique<RecordingWindow>(m_log); });
        MP_UI_ResetGlobalCalculationProgress();
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they have to be gone before it is destroyed.
        HDRProgressThread::SetOptionReader(nullptr);
        HDRProgressThread::SetWindowFactory(nullptr);
    }

    // Gives -1 when nothing was reported, which cannot be mistaken for a progress of 0.
    float lastOverall() const { return m_log.overall.empty() ? -1.0f : m_log.overall.back(); }

    int m_option = 3;
    RecordingWindow::Log m_log;
};

TEST_F(ProgressScopeTest, OverallProgressIsWeightedMeanWithMissingCategoriesAtWeightOne)
{
    {
        // Three categories are announced but one is open: it is complete, and the two missing ones
        // count as 0 at weight 1, which gives 1/3. Opening them later must not make the value
        // jump.
        HDRProgressThread scope(3, 0);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, 1.0f);
        EXPECT_NEAR(lastOverall(), 1.0f / 3.0f, 1e-6);
        HDRProgressThread::OpenCategory(6, false);
        HDRProgressThread::OpenCategory(7, false);
        HDRProgressThread::AddMessage(6, 0.0f);
        EXPECT_NEAR(lastOverall(), 1.0f / 3.0f, 1e-6);
    }
    {
        // Category 3 counts half: (0.5 x 1.0 + 1 x 0.5) / 1.5 = 2/3. An unweighted mean would give
        // 0.75.
        HDRProgressThread scope(2, 0);
        HDRProgressThread::OpenCategory(3, false); // weight 0.5
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(3, 1.0f);
        HDRProgressThread::AddMessage(5, 0.5f);
        EXPECT_NEAR(lastOverall(), 2.0f / 3.0f, 1e-6);
    }
    EXPECT_FLOAT_EQ(HDRProgressThread::GetCategoryWeight(34), 4.0f);
    EXPECT_FLOAT_EQ(HDRProgressThread::GetCategoryWeight(35), 0.25f);
    EXPECT_FLOAT_EQ(HDRProgressThread::GetCategoryWeight(39), 1.0f);
    EXPECT_FLOAT_EQ(HDRProgressThread::GetCategoryWeight(1000), 1.0f);
}

TEST_F(ProgressScopeTest, CategoryProgressOnlyRisesAndTextLinesCarryNone)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::AddMessage(5, 0.8f);
    // A lower value is ignored, so the bar does not move backwards.
    HDRProgressThread::AddMessage(5, 0.6f);
    EXPECT_FLOAT_EQ(scope.GetCategory(5)->progress, 0.8f);
    HDRProgressThread::AddMessage(5, QStringLiteral("Zeile"), 0);
    EXPECT_FLOAT_EQ(scope.GetCategory(5)->progress, 0.8f);
    ASSERT_FALSE(m_log.messages.empty());
    EXPECT_EQ(m_log.messages.back().text, QStringLiteral("Zeile"));
    EXPECT_FALSE(scope.GetCategory(6).has_value());
}

TEST_F(ProgressScopeTest, LockedCategoryKeepsNestedCategoriesClosedAndDropsTheirReports)
{
    HDRProgressThread scope(1, 0);
    // While the locked category is open, opening another one has no effect. Its reports have
    // nowhere to go and are dropped, so the log holds the single message of category 11.
    HDRProgressThread::OpenCategory(11, true);
    HDRProgressThread::OpenCategory(5, false);
    EXPECT_FALSE(scope.GetCategory(5).has_value());
    HDRProgressThread::AddMessage(5, QStringLiteral("verloren"), 0, 0.5f);
    HDRProgressThread::AddMessage(11, 0.25f);
    ASSERT_EQ(m_log.messages.size(), 1u);
    EXPECT_EQ(m_log.messages[0].category, 11u);
}

TEST_F(ProgressScopeTest, EngineMessagesReachTheScopeAndAlwaysStoreGlobalProgress)
{
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(5, false);
        // The engine's C call reaches the open scope and also stores the global progress, which is
        // kept even when there is no scope to receive it.
        C_AddMessage(5, 0.4f);
        EXPECT_FLOAT_EQ(scope.GetCategory(5)->progress, 0.4f);
        C_AddMessage(-1, 0.6f); // no category: global progress only
        EXPECT_FLOAT_EQ(scope.GetCategory(5)->progress, 0.4f);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);
    }
    // With this option the scope does not register, so opening a category and adding messages do
    // nothing. Even the error at level 2 must not wait for a continue click, as no window could
    // offer one.
    m_option = 0; // "ProgressBar Nie"
    MP_UI_ResetGlobalCalculationProgress();
    {
        HDRProgressThread scope(1, 0);
        EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
        HDRProgressThread::OpenCategory(5, false);
        C_AddMessage(5, 0.7f);
        HDRProgressThread::AddMessage(5, QStringLiteral("Fehler"), 2);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f);
    }
    EXPECT_EQ(m_log.created, 1); // only the first scope had a window
    EXPECT_EQ(m_log.continueEnabled, 0);
}

TEST_F(ProgressScopeTest, NestedScopeIsInertAndOuterScopeKeepsReceiving)
{
    HDRProgressThread outer(1, 0);
    HDRProgressThread::OpenCategory(5, false);
    {
        // The inner scope creates no window and does not replace the outer one. Reports made while
        // it lives go to the outer scope, as does the one after it ends, so two messages are
        // logged.
        HDRProgressThread inner(2, QStringLiteral("Innen"), 0);
        EXPECT_EQ(HDRProgressThread::Instance(), &outer);
        HDRProgressThread::OpenCategory(6, false);
        HDRProgressThread::AddMessage(5, 0.3f);
    }
    EXPECT_EQ(HDRProgressThread::Instance(), &outer);
    HDRProgressThread::AddMessage(5, 0.5f);
    EXPECT_EQ(m_log.created, 1);
    EXPECT_EQ(m_log.messages.size(), 2u);
    EXPECT_TRUE(outer.GetCategory(6).has_value()); // the inner operation's category joins the open scope
}

TEST_F(ProgressScopeTest, ShortOperationShowsNoWindowUnlessItLoggedAnError)
{
    {
        HDRProgressThread scope(1, 500);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, 1.0f);
    }
    // Handles events that are still pending, so a late request to show the window would be counted
    // here.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log.shown, 0);
    EXPECT_EQ(m_log.hidden, 1);

    {
        HDRProgressThread scope(1, 500);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, QStringLiteral("kaputt"), 2);
    } // ends only after the continue click, which the recording window gives
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log.continueEnabled, 1);
    // The log covers both scopes: the first ended within its 500 ms and showed nothing, so the one
    // showing belongs to the error.
    EXPECT_EQ(m_log.shown, 1);
    EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
}

TEST_F(ProgressScopeTest, DelayFollowsTheOption)
{
    // Options 1 and 2 set a fixed delay, while option 3 uses the requested one. The last two rows
    // are the values for a missing combo box and a missing options window.
    const struct { int option; unsigned int requested; unsigned int expected; } cases[] = {
        {1, 0, 500}, {2, 0, 1000}, {3, 1000, 1000}, {3, 0, 0},
        {HDRProgressThread::kNoProgressComboBox, 0, 500}, {HDRProgressThread::kNoOptionsWindow, 1000, 1000},
    };
    for (const auto& c : cases) {
        m_option = c.option;
        // Created inside the loop so that it ends before the next case; otherwise the next scope
        // would be a nested one.
        HDRProgressThread scope(1, c.requested);
        EXPECT_EQ(scope.WindowDelay(), c.expected) << "option " << c.option;
    }
}

TEST_F(ProgressScopeTest, TitleUpdatesAppendToTheBaseTitle)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::SetTitle(QStringLiteral("Tonemapping"));
    // The title reaches the window through the event loop, so it has to run before the log is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_log.baseTitle, QStringLiteral("Fortschritt"));
    EXPECT_EQ(m_log.lastTitle, QStringLiteral("Fortschritt Tonemapping"));
}

} // namespace
