// The shortcut table: the three value forms, modifiers, the record of handed
// out sequences and the lookups by position.
#include "shortcuthelper.h"

#include "gui_test_support.h"
#include "ini_claim.h"

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

namespace {

class ShortcutHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestSupport::ensureApplication();
        ASSERT_TRUE(m_dir.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Other]\nzoomIn=Qt::Key_Plus\nmove=Qt::Key_Left\nnone=\nunknown=Qt::Key_Nothing\n"
                   "copy=QKeySequence::Copy\nbadstd=QKeySequence::Nothing\ntext=Ctrl+O\ncase=qt::Key_Left\n"
                   "[Second]\nmove=F5\n");
    }
    QString path() const { return m_dir.filePath("shortcuts.ini"); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ShortcutHelperTest, ValueFormsAndModifiers)
{
    CShortcutHelper helper(path());
    // No category yet: nothing, nothing recorded.
    EXPECT_TRUE(helper.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    EXPECT_TRUE(helper.Categories().isEmpty());

    helper.SetCategory("Other");
    EXPECT_EQ(helper.GetShortcut("zoomIn", CShortcutHelper::eNONE), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(helper.GetShortcut("copy", CShortcutHelper::eCTRL), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(helper.GetShortcut("text", CShortcutHelper::eNONE), QKeySequence("Ctrl+O"));
    EXPECT_EQ(helper.GetShortcut("text", CShortcutHelper::eSHIFT), QKeySequence("Shift+Ctrl+O"));
    // Prefixes are compared with their case: this one is plain text.
    EXPECT_EQ(helper.GetShortcut("case", CShortcutHelper::eNONE), QKeySequence("qt::Key_Left"));
    for (const char* empty : {"none", "missing", "unknown", "badstd"})
        EXPECT_TRUE(helper.GetShortcut(empty, CShortcutHelper::eNONE).isEmpty()) << empty;
    // An unknown key name alone binds nothing; with a modifier it is the
    // modifier alone, recorded like any other sequence.
    EXPECT_EQ(helper.GetShortcut("unknown", CShortcutHelper::eSHIFT), QKeySequence(Qt::SHIFT));
    EXPECT_EQ(helper.GetShortcut("unknown", CShortcutHelper::eCTRL), QKeySequence(Qt::CTRL));
    ASSERT_EQ(helper.GetNumberOfShortcuts("Other", "unknown"), 2);
    EXPECT_EQ(helper.GetShortcut("Other", "unknown", 0), QKeySequence(Qt::SHIFT));
    EXPECT_EQ(helper.GetShortcut("Other", "unknown", 1), QKeySequence(Qt::CTRL));

    // One action asked with three modifiers records three sequences in order.
    helper.GetShortcut("move", CShortcutHelper::eNONE);
    helper.GetShortcut("move", CShortcutHelper::eSHIFT);
    helper.GetShortcut("move", CShortcutHelper::eCTRL);
    helper.GetShortcut("move", CShortcutHelper::eNONE);
    ASSERT_EQ(helper.GetNumberOfShortcuts("Other", "move"), 3);
    EXPECT_EQ(helper.GetShortcut("Other", "move", 0), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("Other", "move", 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut("Other", "move", 2), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_TRUE(helper.GetShortcut("Other", "move", 3).isEmpty());
    EXPECT_TRUE(helper.GetShortcut("Other", "move", -1).isEmpty());

    // The same name in another category is its own entry.
    helper.SetCategory("Second");
    EXPECT_EQ(helper.GetShortcut("move", CShortcutHelper::eNONE), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(helper.GetNumberOfShortcuts("Second", "move"), 1);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Other", "move"), 3);
    EXPECT_EQ(helper.GetNumberOfShortcuts("Third", "move"), 0);
}

TEST_F(ShortcutHelperTest, WindowShortcutsOnlyWhereConfigured)
{
    QWidget parent;
    {
        CShortcutHelper helper(path());
        helper.SetCategory("Other");
        QShortcut* zoom = helper.CreateShortcut(&parent, "zoomIn", CShortcutHelper::eNONE);
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->parent(), &parent);
        EXPECT_EQ(zoom->context(), Qt::WindowShortcut);
        EXPECT_EQ(helper.CreateShortcut(&parent, "none", CShortcutHelper::eNONE), nullptr);
    }
    // The shortcut outlives the helper; a missing file gives nothing at all.
    EXPECT_EQ(parent.findChildren<QShortcut*>().size(), 1);
    CShortcutHelper missing(m_dir.filePath("nothing.ini"));
    missing.SetCategory("Other");
    EXPECT_EQ(missing.CreateShortcut(&parent, "zoomIn", CShortcutHelper::eNONE), nullptr);
    EXPECT_TRUE(missing.Categories().isEmpty());
}

// A table with a value whose decoding would ask for gigabytes binds no key,
// as a missing table does, and says so.
TEST_F(ShortcutHelperTest, ATableWithAValueClaimingGigabytesBindsNothing)
{
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("[Other]\nclaim=" + TestSupport::IniValueClaimingGigabytes() + "\n");
    }
    testing::internal::CaptureStderr();
    CShortcutHelper helper(path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    helper.SetCategory("Other");
    EXPECT_TRUE(helper.GetShortcut("zoomIn", CShortcutHelper::eNONE).isEmpty());
    EXPECT_TRUE(helper.Categories().isEmpty());
}
