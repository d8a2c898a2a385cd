// The selective painter's texture browser on the main window's user
// textures: which set operations it offers, and the message when a texture
// database cannot be written.
#include "hdrmainwindow.h"

#include "GUI_PushButton.h"
#include "SePa_CentralControls.h"
#include "SePa_Selector.h"
#include "readonly_folder.h"
#include "selectivepainter.h"
#include "window_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

#include "MP_calc.h"

namespace {

// The two report hooks are static members of the program's classes, so they outlive a single test
// and have to be cleared by this fixture.
class TextureBrowserTest : public AppTest::WindowTest
{
protected:
    // The hooks hold lambdas that capture a test's locals by reference. Leaving one set would let
    // a later call reach variables that no longer exist.
    void TearDown() override
    {
        HDRMainWindow::s_TextureFileDialog = nullptr;
        CSePa_Selector::s_MessageReport = nullptr;
        MP_UI_FreeTexturesData();
        WindowTest::TearDown();
    }
    CSePa_Selector* Browser() { return window->m_pSelectivePainter->GetCentralControls()->GetSelector(); }
    // Writes a raw texture of 1024 x 1024 pixels with three 16-bit values each, 6291456 bytes.
    // Index 10 becomes textures/sp_010.dat in the user folder.
    void writeUserTexture(int index)
    {
        const QString path = window->m_sUserFolder + QString::asprintf("textures/sp_%03d.dat", index);
        QDir().mkpath(QFileInfo(path).absolutePath());
        std::vector<unsigned short> data(1024 * 1024 * 3, 30000);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(data.data()), qint64(data.size() * 2));
    }
};

TEST_F(TextureBrowserTest, SetButtonsNeedUserTexturesAndAFailedSaveIsReported)
{
    CSePa_Selector* browser = Browser();
    CSePa_TextureDatabaseControls* set = browser->DatabaseControls();
    browser->Init(-1);
    set->ShowSetControls(true);
    EXPECT_FALSE(browser->HasUserTextures());
    EXPECT_TRUE(set->LoadButton()->isEnabled());
    EXPECT_FALSE(set->SaveButton()->isEnabled());
    EXPECT_FALSE(set->ResetButton()->isEnabled());
    EXPECT_FALSE(set->CreateButton()->isEnabled());

    // The browser has to be initialised again to notice the new file, and the three buttons that
    // were off must then be on.
    writeUserTexture(10);
    browser->Init(-1);
    EXPECT_TRUE(browser->HasUserTextures());
    EXPECT_TRUE(set->SaveButton()->isEnabled());
    EXPECT_TRUE(set->ResetButton()->isEnabled());
    EXPECT_TRUE(set->CreateButton()->isEnabled());

    const QString locked = QDir::homePath() + "/locked";
    ASSERT_TRUE(QDir().mkpath(locked));
    // Some accounts can write despite the permissions. The save would then succeed and there would
    // be no message to test.
    TestSupport::ReadOnlyFolder readOnly(locked);
    if (!readOnly.Usable())
        GTEST_SKIP() << "the folder accepts writes";
    const QString target = locked + "/set.tdb";
    HDRMainWindow::s_TextureFileDialog = [&](const QString&, const QString&, const QString&, const QString&, bool) {
        return target;
    };
    QStringList messages;
    CSePa_Selector::s_MessageReport = [&](const QString& text) { messages << text; };
    set->SaveButton()->click();
    // This has to stop the test on a wrong count, because first() on an empty list is not allowed.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(target)) << messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
