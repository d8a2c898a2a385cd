// The texture browser: framing of the selected texture, the closing
// signals, the cell size, the dimming before the set is created and the set
// buttons, with the main window's texture work stood in for.
#include "sepa_fixture.h"

#include "GUI_AppServices.h"
#include "GUI_MessageBox.h"
#include "GUI_PushButton.h"
#include "SePa_Controls.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "MP_calc.h"

namespace {

// Stands in for the main window. Actions are logged in m_Calls in the order they arrive and answer
// with m_iResult, so a test can set the outcome beforehand and compare the whole sequence
// afterwards. Questions, such as whether a texture is the user's or which file to take, are
// answered but not logged.
class CTextureWindow : public ISePa_MainWindow
{
public:
    bool SelectivePainterIsUserTexture(int id) const override { return m_User.contains(id); }
    int SelectivePainterRemoveUserTexture(int id) override
    {
        m_Calls << QStringLiteral("remove %1").arg(id);
        return m_iResult;
    }
    void SelectivePainterUpdateTextures() override { m_Calls << QStringLiteral("update"); }
    int SelectivePainterRemoveAllUserTextures() override
    {
        m_Calls << QStringLiteral("reset");
        return m_iResult;
    }
    int SelectivePainterCreateAllTexturesFromUserTextures() override
    {
        m_Calls << QStringLiteral("create");
        return m_iResult;
    }
    QString ImageFileDialog() override { return m_strPath; }
    int SelectivePainterLoadAndCreateUserTexture(const QString&, int id) override
    {
        m_Calls << QStringLiteral("load %1").arg(id);
        return m_iResult;
    }
    QString TextureDatabaseLoadFileDialog() override { return m_strPath; }
    int SelectivePainterLoadTextureDatabase(const QString&) override
    {
        m_Calls << QStringLiteral("load set");
        return m_iResult;
    }
    QString TextureDatabaseSaveFileDialog() override { return m_strPath; }
    int SelectivePainterSaveTextureDatabase(const QString&) override
    {
        m_Calls << QStringLiteral("save set");
        return m_iResult;
    }
    // Holds texture ids, not cell numbers: the texture of cell 11 is entered as 811.
    QSet<int> m_User;
    QStringList m_Calls;
    // Returned by all three file dialogs, so a test picks one path and no dialog opens. The path
    // itself is not logged by the load and save calls.
    QString m_strPath;
    // One result shared by every action; a test changes it between steps. The tests use 0 for
    // success and negative values for the rest.
    int m_iResult = 0;
};

// The selection colour of the style, so that a selected texture is framed.
class SelectColour : public GUI::IMainWindowServices
{
public:
    // Replaces a single code with a colour value that has no leading "#", and leaves all other
    // text as it came. The framing test looks for the same colour, ff 80 00, in the icon's corner.
    QString ReplaceStyleSheetCodes(const QString& text, int) const override
    {
        QString out = text;
        out.replace(QStringLiteral("STYLE_SELECTCOLOR"), QStringLiteral("ff8000"));
        return out;
    }
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool) override {}
    QRect Geometry() const override { return {}; }
    QString InfoDockHtml() const override { return {}; }
    void UpdateInfoDockText(const QString&) override {}
    void SetInfoDockVisible(bool) override {}
    void SetPreviewRadiusText(const QString&) override {}
};

} // namespace

class SePaBrowserTest : public SePaTest
{
protected:
    void SetUp() override
    {
        SePaTest::SetUp();
        m_pPainter->SetMainWindow(&m_Window);
        // The hook is static and the closure holds this fixture, so TearDown has to clear it
        // again.
        CSePa_Selector::s_MessageReport = [this](const QString& t) { m_Failures << t; };
    }
    // The report hook, the query answer and the services pointer are global, while what they refer
    // to belongs to a single test. They are cleared here so that the next test does not call into
    // objects that are gone.
    void TearDown() override
    {
        CSePa_Selector::s_MessageReport = nullptr;
        GUI::s_SecurityQueryAnswer = nullptr;
        GUI::SetMainWindowServices(nullptr);
        MP_UI_FreeTextureData(805);
        SePaTest::TearDown();
    }
    CSePa_Selector* Browser() { return m_pPainter->GetCentralControls()->GetSelector(); }

    CTextureWindow m_Window;
    QStringList m_Failures;
};

TEST_F(SePaBrowserTest, OpensFramingTheSelectedTextureAndClosesWithIt)
{
    SelectColour style;
    GUI::SetMainWindowServices(&style);
    MP_UI_AllocTextureData(805, 16, 16, 3, 1);
    auto* texels = static_cast<unsigned char*>(MP_texturePointer[805]);
    ASSERT_NE(texels, nullptr);
    // Three bytes for each of the 16 x 16 texels, 768 bytes in all, get the same value, so a pixel
    // inside the icon does not depend on where it was sampled.
    std::fill(texels, texels + 16 * 16 * 3, static_cast<unsigned char>(40));
    CSePa_Selector* b = Browser();
    b->Init(805);
    ASSERT_EQ(b->NumThumbnails(), 64);
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(b->Thumbnail(k)->IconParam().iIndex, 800 + k);
        // Ids start at 800, so 805 must mark cell 5 and no other.
        EXPECT_EQ(b->Thumbnail(k)->IconParam().bSelected, k == 5) << k;
    }
    const QImage& icon = b->Thumbnail(5)->LastIconImage();
    ASSERT_FALSE(icon.isNull());
    // The corner lies on the frame and (2, 2) already inside it, so the frame is at most two
    // pixels wide. The inner value is 0x2e, which is 46 and not the stored 40: the icon is no
    // plain copy of the texels.
    EXPECT_EQ(QColor(icon.pixel(0, 0)), QColor(0xff, 0x80, 0x00));
    EXPECT_EQ(QColor(icon.pixel(2, 2)), QColor(0x2e, 0x2e, 0x2e));

    QStringList order;
    // Both signals write into one list because their order matters: the selection has to be
    // reported before the close.
    QObject::connect(b, &CSePa_Selector::SigTextureSelect, [&](int id) { order << QStringLiteral("select %1").arg(id); });
    QObject::connect(b, &CSePa_Selector::SigClose, [&] { order << QStringLiteral("close"); });
    b->GeneralControls()->CloseButton()->click();
    EXPECT_EQ(order, (QStringList{"select 805", "close"}));
    order.clear();
    // With -1 nothing is selected, so closing reports no texture.
    b->Init(-1);
    b->GeneralControls()->CloseButton()->click();
    EXPECT_EQ(order, QStringList{"close"});
    order.clear();
    // A click on a cell selects and closes in one go: cell 12 gives 800 + 12 = 812.
    b->Thumbnail(12)->click();
    EXPECT_EQ(order, (QStringList{"select 812", "close"}));
}

TEST_F(SePaBrowserTest, CellsTakeTheirSizeFromTheArea)
{
    CSePa_Selector* b = Browser();
    // Without a parent the browser is a window of its own and takes the size given here. The
    // ASSERT below confirms that size first, as the cell sizes depend on it.
    b->setParent(nullptr);
    b->resize(800, 700);
    b->show();
    QApplication::processEvents();
    ASSERT_EQ(b->contentsRect().size(), QSize(800, 700));
    EXPECT_EQ(b->Thumbnail(0)->size(), QSize(61, 61));
    EXPECT_EQ(b->Thumbnail(63)->iconSize(), QSize(51, 51));
    EXPECT_EQ(b->Thumbnail(0)->Button(0)->Rect().size(), QSize(16, 16));
    b->hide();
    // Detaching left the browser without a Qt parent to delete it; this puts it back under the
    // central controls.
    b->setParent(m_pPainter->GetCentralControls());
}

TEST_F(SePaBrowserTest, CreateButtonDimsTheCellsItWouldReplaceInFiveTicks)
{
    m_Window.m_User = {810, 820};
    CSePa_Selector* b = Browser();
    b->Init(-1);
    b->setParent(nullptr);
    b->resize(800, 700);
    b->show();
    QApplication::processEvents();
    b->OnEnterCreateSetButton();
    QList<float> seen;
    for (int tick = 0; tick < 6; ++tick) {
        // The timer is stopped and its slot called by hand, so each pass is exactly one step and
        // the clock has no part in it.
        b->DimTimer()->stop();
        b->OnDimTimeot();
        seen << b->DimOpacity();
    }
    // A step is 0.2 and stops at the target: 1.0 falls to 0.8, 0.6, 0.4 and 0.2, then to 0.1
    // instead of 0. The sixth tick changes nothing.
    const QList<float> down = {0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.1f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(seen[i], down[i], 1e-5f) << i;
    EXPECT_FALSE(b->DimTimer()->isActive()); // the target is reached: no more ticks
    // Cells 10 and 20 hold the user textures 810 and 820. Cells 0, 7, 56 and 63, the corners if
    // the 64 cells stand in eight rows of eight, keep full opacity too.
    const QSet<int> sources = {0, 7, 10, 20, 56, 63};
    for (int k = 0; k < 64; ++k)
        EXPECT_NEAR(b->Thumbnail(k)->GetOpacity(), sources.contains(k) ? 1.0f : 0.1f, 1e-5f) << k;
    b->OnLeaveCreateSetButton();
    // The way back uses the same step from 0.1, and the last one is cut from 1.1 to 1.0.
    for (const float want : {0.3f, 0.5f, 0.7f, 0.9f, 1.0f}) {
        b->DimTimer()->stop();
        b->OnDimTimeot();
        EXPECT_NEAR(b->DimOpacity(), want, 1e-5f);
    }
    // Hiding in the middle of a fade stops it; showing starts at full opacity.
    b->OnEnterCreateSetButton();
    // One tick leaves the fade at 0.8, short of its target, when the browser is hidden.
    b->OnDimTimeot();
    b->hide();
    EXPECT_FALSE(b->DimTimer()->isActive());
    b->show();
    EXPECT_FLOAT_EQ(b->DimOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(b->Thumbnail(30)->GetOpacity(), 1.0f);
    b->hide();
    b->setParent(m_pPainter->GetCentralControls());
}

TEST_F(SePaBrowserTest, SetOperationsAskAndReportEveryFailure)
{
    CSePa_Selector* b = Browser();
    CSePa_TextureDatabaseControls* set = b->DatabaseControls();
    b->Init(-1);
    set->ShowSetControls(true);
    EXPECT_TRUE(set->LoadButton()->isEnabled());
    // Without user textures there is nothing to save or create from, while loading a set needs
    // none.
    EXPECT_FALSE(set->SaveButton()->isEnabled());
    EXPECT_FALSE(set->CreateButton()->isEnabled());
    m_Window.m_User = {811};
    // Init is called again so that the buttons follow the changed set of user textures.
    b->Init(-1);
    EXPECT_TRUE(set->SaveButton()->isEnabled());
    EXPECT_TRUE(set->ResetButton()->isEnabled());
    EXPECT_FALSE(set->DatabaseButton()->isEnabled());

    QStringList asked;
    bool answer = false;
    GUI::s_SecurityQueryAnswer = [&](const QString& title, const QString&) {
        asked << title;
        return answer;
    };
    set->CreateButton()->click();
    set->ResetButton()->click();
    // Both questions were answered with no, so neither action nor update may have reached the
    // window.
    EXPECT_TRUE(m_Window.m_Calls.isEmpty());
    answer = true;
    m_Window.m_strPath = QStringLiteral("/nowhere/set.tdb");
    m_Window.m_iResult = -1;
    set->CreateButton()->click();
    set->ResetButton()->click();
    set->LoadButton()->click();
    set->SaveButton()->click();
    b->OnTextureDelete(11);
    b->OnTextureLoad(11);
    // Only creating, resetting and loading a set ask first. Saving a set and the two calls for a
    // single texture add no title.
    EXPECT_EQ(asked, (QStringList{"Texturdatenbank erzeugen", "Texturdatenbank zurücksetzen",
                                  "Texturdatenbank erzeugen", "Texturdatenbank zurücksetzen",
                                  "Texturdatenbank laden"}));
    // Creating and resetting are followed by an update even when they fail; the failed loads, the
    // save and the removal are not.
    EXPECT_EQ(m_Window.m_Calls, (QStringList{"create", "update", "reset", "update", "load set", "save set",
                                             "remove 811", "load 811"}));
    // One message for each of the six failed actions.
    EXPECT_EQ(m_Failures.size(), 6);
    // A database that is not one says so; a question the user cancels is no failure.
    m_Failures.clear();
    m_Window.m_iResult = -3;
    set->LoadButton()->click();
    ASSERT_EQ(m_Failures.size(), 1);
    EXPECT_TRUE(m_Failures.first().contains(QStringLiteral("keine Texturdatenbank")));
    // The result -11 counts as cancelled, so the count stays at the one message from the set
    // before.
    m_Window.m_iResult = -11;
    b->OnTextureLoad(3);
    EXPECT_EQ(m_Failures.size(), 1);
    // Success: no message.
    m_Window.m_iResult = 0;
    m_Window.m_Calls.clear();
    b->OnTextureDelete(11);
    // The removal that failed above had no update after it; the successful one does.
    EXPECT_EQ(m_Window.m_Calls, (QStringList{"remove 811", "update"}));
    EXPECT_EQ(m_Failures.size(), 1);
}

TEST_F(SePaBrowserTest, SetButtonsHideHalfASecondAfterTheCursorLeaves)
{
    CSePa_TextureDatabaseControls* set = Browser()->DatabaseControls();
    set->ShowSetControls(true);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(set, &leave);
    EXPECT_TRUE(set->HideTimer()->isActive());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(set, &enter);
    EXPECT_FALSE(set->HideTimer()->isActive());
    // Entering stopped the timer, so a second leave is needed to start the wait again.
    QApplication::sendEvent(set, &leave);
    // Due half a second after leaving (and the 5 % a coarse timer may
    // move it); a busy machine may hide them later than that.
    EXPECT_LE(set->HideTimer()->remainingTime(), 525);
    // Runs the event loop until the timer has fired, and returns as soon as the controls are
    // hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!set->AreSetControlsShown(), 20000);
    EXPECT_TRUE(set->DatabaseButton()->isEnabled());
}
