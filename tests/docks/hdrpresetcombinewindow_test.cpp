// The preset combine window: A's operators then B's, the name dialog, no
// file left behind by a cancel, and no existing preset ever touched; and the
// preset browser run over the shown presets.
#include "presets_test_support.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "GUI_LineEdit.h"
#include "PPOptimiserPanel.h"
#include "hdrpresetcombinewindow.h"

namespace {

using namespace PresetsTest;

QStringList userFiles()
{
    // The list is sorted by name and covers only the .ini files lying directly in the user folder,
    // so two lists compare equal exactly when no such file was added, removed or renamed in
    // between.
    return QDir(Platform::userDataFolder()).entryList({"*.ini"}, QDir::Files, QDir::Name);
}

// The name dialog is a static hook that outlives each test, so the fixture puts back the function
// that was there before a test installed its own lambda.
class PresetCombine : public PresetsFixture
{
protected:
    void TearDown() override
    {
        HDRPresetCombineWindow::s_NameDialog = savedName;
        PresetsFixture::TearDown();
    }
    // Initialised when the fixture object is built, which googletest does anew for each test and
    // before the body runs, so it holds the hook as it was before the test replaced it.
    decltype(HDRPresetCombineWindow::s_NameDialog) savedName = HDRPresetCombineWindow::s_NameDialog;
};

TEST_F(PresetCombine, OnePresetTwiceGivesItsOperatorsTwice)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetCombineWindow window(nullptr, &dock);
    HDRPresetGroupBox* source = dock.GetPresetGroupBox(2);
    // The highlight is set after the window was built, yet A is expected to start on it, so the
    // window has to look it up on opening and not in its constructor.
    source->SetLabelHighlight(true);
    // The hook receives the proposed name by reference: whatever it leaves there is the name
    // saved, and returning true confirms it.
    HDRPresetCombineWindow::s_NameDialog = [](QWidget*, QString& name) {
        EXPECT_TRUE(name.contains(" + "));
        name = QStringLiteral("Doppelt");
        return true;
    };
    // exec() blocks in its own event loop, so the steps have to be queued before it; the timer
    // fires once the window is up.
    QTimer::singleShot(30, &window, [&] {
        // A starts on the highlighted preset; choose it for B too.
        EXPECT_EQ(window.m_pPresetComboBoxA->currentData().toInt(), 2);
        window.m_pPresetComboBoxB->setCurrentIndex(2);
        const CPostProcessing* result = window.m_pPresetGroupBoxResult->m_pPostProcessing;
        EXPECT_EQ(result->m_veOperators.size(), 2 * source->m_pPostProcessing->m_veOperators.size());
        EXPECT_EQ(result->m_strDisplayName,
                  source->m_pPostProcessing->GetDisplayName() + " + " + source->m_pPostProcessing->GetDisplayName());
        window.m_pConfirmButton->click();
    });
    window.exec();
    // Confirming adds the result to the dock as one more tile after the system presets.
    ASSERT_EQ(dock.PresetCount(), systemCount + 1);
    // The file is read back by Python and not by the dock's own code, which shows that the name
    // and category really reached the disk.
    const QJsonObject general = TestSupport::readIniWithPython(userPath(0))["General"].toObject();
    EXPECT_EQ(general["DisplayName"].toString(), "Doppelt");
    EXPECT_EQ(general["Category"].toString(), "user");
    EXPECT_EQ(userFiles(), QStringList{"colorpp_vu_000000.ini"});
}

TEST_F(PresetCombine, CancelAndDeclineLeaveNoFileAndExistingPresetsSurvive)
{
    // A hand-made preset whose name the old numbering would have reused.
    ASSERT_TRUE(writePresets({preset(userPath(999999), "Alt", "user", 1),
                              preset(Platform::userDataFolder() + "colorpp_vu_old.ini", "Alt2", "user", 2)}));
    // A snapshot of the names before the window opens; every way of leaving has to bring the
    // folder back to exactly this list.
    const QStringList before = userFiles();
    QByteArray oldBytes;
    {
        QFile f(userPath(999999));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        oldBytes = f.readAll();
    }
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetCombineWindow window(nullptr, &dock);
    HDRPresetCombineWindow::s_NameDialog = [](QWidget*, QString&) { return false; };
    // One window serves all three rounds, so each exec() also shows that the round before left
    // nothing behind that disturbs the next.
    for (const char* how : {"cancel", "declined then closed", "program"}) {
        QTimer::singleShot(30, &window, [&, how] {
            window.m_pPresetComboBoxB->setCurrentIndex(1);
            window.m_pPresetComboBoxA->setCurrentIndex(3);
            // The combination already has a result path while the window is open, before anything
            // is confirmed, and it must not be that of the hand-made preset.
            EXPECT_FALSE(window.m_strResultPath.isEmpty());
            EXPECT_NE(window.m_strResultPath, userPath(999999));
            if (QString::fromLatin1(how) == "cancel") {
                window.m_pCancelButton->click();
            } else if (QString::fromLatin1(how) == "program") {
                // Closing from the program goes past both buttons and must clean up just as the
                // cancel button does.
                window.CloseControlled();
            } else {
                window.m_pConfirmButton->click(); // name declined: stays open
                EXPECT_TRUE(window.isVisible());
                window.close();
            }
        });
        // Returns only once the queued steps have closed the window, so the file check below sees
        // the state after the clean-up.
        window.exec();
        EXPECT_EQ(userFiles(), before) << how;
        EXPECT_EQ(dock.PresetCount(), systemCount + 2) << how;
    }
    // Equal names would not reveal an overwritten file, so the contents are compared as well.
    QFile f(userPath(999999));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oldBytes);
}

// Restoring the minimised window keeps the combination in hand: the same
// result file and the user's choice, and a cancel still leaves no file.
TEST_F(PresetCombine, RestoringTheMinimisedWindowKeepsTheChoiceAndLeavesNoFile)
{
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    HDRPresetCombineWindow window(nullptr, &dock);
    QTimer::singleShot(30, &window, [&] {
        window.m_pPresetComboBoxB->setCurrentIndex(1);
        window.m_pPresetComboBoxA->setCurrentIndex(3);
        const QString result = window.m_strResultPath;
        // The result is a real file while the window is open, so the empty folder at the end
        // proves that the cancel removed it.
        ASSERT_TRUE(QFile::exists(result));
        // Qt marks a show that comes from the window system as spontaneous. Setting the window up
        // again on such a show would reset both boxes and start another result file, which the
        // next checks would notice.
        EXPECT_EQ(TestSupport::minimiseAndRestore(&window), 1) << "the restore must arrive as a spontaneous show";
        EXPECT_EQ(window.m_strResultPath.toStdString(), result.toStdString());
        EXPECT_EQ(window.m_pPresetComboBoxA->currentIndex(), 3);
        EXPECT_EQ(window.m_pPresetComboBoxB->currentIndex(), 1);
        window.m_pCancelButton->click();
    });
    window.exec();
    EXPECT_TRUE(userFiles().isEmpty()) << userFiles().join(' ').toStdString();
}

// The preset browser hands exactly the shown presets to the variant browser
// and applies the pick; without a pick and without an earlier selection the
// last rendered preset stays.
struct BrowserWindow : IOptimizerMainWindow
{
    bool HasVariantBrowser() const override { return true; }
    // Stands in for the real browser: it records what it was handed and returns the prepared pick
    // at once. A pick of 0 or more is a position in the list, -1 means nothing picked and -2 that
    // the program closed the browser.
    int RunVariantBrowser(const std::vector<SVariant>& variants, const QStringList& captions, int ref) override
    {
        count = static_cast<int>(variants.size());
        names = captions;
        reference = ref;
        return pick;
    }
    int pick = -1;
    // Starting at -1 keeps "never called" apart from a call with an empty list.
    int count = -1;
    int reference = -1;
    QStringList names;
};

TEST_F(PresetCombine, PresetBrowserShowsTheShownPresetsAndAppliesThePick)
{
    BrowserWindow window;
    // The panel is handed the address of a local object, so the registration is taken back at the
    // end of the test.
    PPOptimiserPanel::SetMainWindow(&window);
    HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
    QList<HDRPresetGroupBox*> applied;
    QObject::connect(&dock, qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                     [&](CPostProcessing*, HDRPresetGroupBox* tile) { applied << tile; });
    dock.SearchLineEdit()->setText(QStringLiteral("Leuchten")); // two shipped presets
    dock.SelectFilterButton(4);                                  // one: landscape
    // Picking a category empties the search and typing a search returns to "Alle", so this last
    // text alone decides which presets are shown.
    dock.SearchLineEdit()->setText(QStringLiteral("e"));
    QStringList shown;
    // Runs parallel to the captions: the browser counts only shown presets, and this list turns
    // its position back into a dock index. With dock presets 0, 2 and 5 shown, pick 1 means preset
    // 2.
    QList<int> shownIndex;
    for (int i = 0; i < dock.PresetCount(); ++i)
        if (dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_bVisible) {
            shown << dock.GetPresetGroupBox(static_cast<unsigned>(i))->m_pPostProcessing->GetDisplayNameWithCategory();
            shownIndex << i;
        }
    // The cases expect the first, the second and the last shown preset; with at least three these
    // are different tiles.
    ASSERT_GE(shown.size(), 3);
    struct Case
    {
        int pick;
        int highlightedBefore; // index into shownIndex, -1 none
        int appliedAfter;      // index into shownIndex
    };
    // In turn: the pick is applied; without a pick the earlier selection returns; with neither,
    // the last shown preset stays because it was rendered last.
    for (const Case c : {Case{1, -1, 1}, Case{-1, 0, 0}, Case{-1, -1, static_cast<int>(shown.size()) - 1}}) {
        dock.resetLabelHighlights();
        if (c.highlightedBefore >= 0)
            dock.GetPresetGroupBox(static_cast<unsigned>(shownIndex[c.highlightedBefore]))->SetLabelHighlight(true);
        window.pick = c.pick;
        applied.clear();
        dock.presetBrowserButtonClicked();
        EXPECT_EQ(window.names, shown);
        EXPECT_EQ(window.count, shown.size());
        // With no highlighted preset the browser's reference falls back to the first entry.
        EXPECT_EQ(window.reference, c.highlightedBefore >= 0 ? c.highlightedBefore : 0);
        ASSERT_FALSE(applied.isEmpty());
        // Presets are also applied while they are being rendered, so only the last signal tells
        // which one stays.
        EXPECT_EQ(applied.back(), dock.GetPresetGroupBox(static_cast<unsigned>(shownIndex[c.appliedAfter]))) << c.pick;
        EXPECT_TRUE(applied.back()->IsLabelHighlighted());
    }
    // Program closed the browser: nothing applied afterwards.
    window.pick = -2;
    applied.clear();
    dock.presetBrowserButtonClicked();
    // Exactly one signal for each shown preset, all from the rendering; applying a pick or
    // restoring a selection would have added another.
    EXPECT_EQ(applied.size(), shown.size());
    PPOptimiserPanel::SetMainWindow(nullptr);
}

} // namespace
