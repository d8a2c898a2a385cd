// The shipped shortcut file, the overview built from it and the remembered
// dialog folder.
#include "hdrmainwindow.h"
#include "hdrshortcutwindow.h"
#include "shortcuthelper.h"
#include "urlopener.h"

#include "GUI_SpinBox.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrtimelinedockwidget.h"

#include "modal_script_support.h"
#include "window_test_support.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QFile>
#include <QJsonObject>
#include <QKeySequence>
#include <QMetaEnum>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

using ShortcutTest = AppTest::WindowTest;

// Every group and key the program asks for.
const struct
{
    // The section name in the shortcut file.
    const char* group;
    // The test compares the number of keys as well, so a key added to the shipped file has to be
    // added here too, and the other way round.
    QStringList keys;
} kAsked[] = {
    {"Menu",
     {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct", "saveResultImageAct",
      "sendResultImageToAct", "createExposureSeriesAct", "setUndoAct", "timelineWindowAct", "printResultImageAct",
      "clipboardResultImageAct", "exitAct", "rawModuleAct", "postProcessingAct", "rawDevelopmentAct",
      "restoreDefaultWindowStateAct", "propertiesAct", "batchProcessingAct", "homepageAct", "aboutAct",
      "showInfoAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
    {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"}},
    {"GeometryPainter",
     {"moveLeft", "moveRight", "moveUp", "moveDown", "deleteSelected", "selectPrevious", "selectNext", "displayNone",
      "displaySelected", "displayAll"}},
    {"StencilPainter",
     {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus", "sizeMinus",
      "selectPrevious", "selectNext", "moveLeft", "moveRight", "moveUp", "moveDown"}},
    {"HistoryViewer", {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"}},
    {"RawModule", {"zoomIn", "zoomOut"}},
    {"SelectivePainter",
     {"toggleMaskOpacity", "zoomIn", "zoomOut", "zoom1To1", "paintModeAdd", "paintModeAddClip", "paintModeSubtract",
      "paintModeSubtractClip", "paintModeSmooth", "paintModePick", "paintModeFill", "brushModeFill",
      "brushModeRaycast", "brushSizePlusA", "brushSizeMinusA", "brushSizePlusB", "brushSizeMinusB",
      "brushOpacityPlus", "brushOpacityMinus", "brushEdgeDetectPlus", "brushEdgeDetectMinus", "brushSoftnessPlus",
      "brushSoftnessMinus", "undo"}},
    {"HDRAlgorithmBrowser",
     {"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter", "select", "delete",
      "compress", "reset"}},
    {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
    {"SRCompareWindow", {"toggleZoom"}},
    {"ColorModule",
     {"zoomIn", "zoomOut", "zoom1To1", "openLayer1", "openLayer2", "openLayer3", "openLayer4", "openLayer5",
      "openLayer6", "newLayer", "deleteLayer", "pickSourceColor", "pickDestinationColor", "invertSelection",
      "copyToClipboard", "pasteFromClipboard", "showMask", "saveMask", "resetLayer", "moveLayerUp",
      "moveLayerDown"}},
};

// The sequence a value stands for, with the modifiers a key name gets.
QList<QKeySequence> sequences(const QString& value)
{
    // The prefix is 14 characters long, so "QKeySequence::ZoomIn" is looked up as "ZoomIn". Qt
    // then supplies the sequence of the current platform, which is why a clash can depend on where
    // the test runs.
    if (value.startsWith("QKeySequence::")) {
        const QMetaEnum e = QMetaEnum::fromType<QKeySequence::StandardKey>();
        return {QKeySequence(QKeySequence::StandardKey(e.keyToValue(value.mid(14).toLatin1().constData())))};
    }
    // A bare key name such as "Qt::Key_Left" stands for the key alone and with Shift and Ctrl. All
    // three are returned, so another action bound to Ctrl+Left in the same window is found as a
    // clash.
    if (value.startsWith("Qt::")) {
        const QMetaEnum e = QMetaEnum::fromType<Qt::Key>();
        const int key = e.keyToValue(value.mid(4).toLatin1().constData());
        return {QKeySequence(key), QKeySequence(Qt::SHIFT | key), QKeySequence(Qt::CTRL | key)};
    }
    return {QKeySequence(value)};
}

TEST_F(ShortcutTest, ShippedFileBindsEveryKeyWithoutClashesInOneWindow)
{
    const QString path = HDRMainWindow::ShortcutFilePath();
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // The file is read twice, by Python's parser and by QSettings below. Agreement of the two
    // shows that no value depends on the peculiarities of one reader, such as its quoting rules.
    const QJsonObject ini = TestSupport::readIniWithPython(path);
    ASSERT_FALSE(ini.contains("error")) << ini.value("error").toString().toStdString();
    QSettings settings(path, QSettings::IniFormat);

    // The menu and the window-wide keys both act in the main window.
    QHash<QString, QString> windowOf = {{"Menu", "main"}, {"Other", "main"}};
    // For each window, the sequences taken so far and the "group/key" that took them.
    QHash<QString, QHash<QKeySequence, QString>> used;
    for (const auto& group : kAsked) {
        const QJsonObject keys = ini.value(group.group).toObject();
        // Catches surplus keys in the file; the loop below only finds those that are absent.
        EXPECT_EQ(keys.size(), group.keys.size()) << group.group;
        // A group without an entry in windowOf counts as a window of its own. RawModule and
        // ColorModule may therefore both use the same key for zoomIn, whereas Menu and Other may
        // not share any.
        const QString window = windowOf.value(group.group, group.group);
        for (const QString& key : group.keys) {
            const QString value = keys.value(key).toString();
            ASSERT_FALSE(value.isEmpty()) << group.group << "/" << key.toStdString();
            // The program's own reader gets the same text.
            EXPECT_EQ(settings.value(QString(group.group) + "/" + key).toString(), value) << key.toStdString();
            for (const QKeySequence& s : sequences(value)) {
                // An empty sequence means that Qt did not understand the value. It would bind
                // nothing, and several of them would look like clashes.
                ASSERT_FALSE(s.isEmpty()) << value.toStdString();
                // Gives an empty string while the sequence is still free in this window.
                const QString other = used[window].value(s);
                EXPECT_TRUE(other.isEmpty()) << group.group << "/" << key.toStdString() << " and "
                                             << other.toStdString() << " share " << s.toString().toStdString();
                // Recorded even after a clash, so the check goes on and reports all clashes in one
                // run.
                used[window].insert(s, QString(group.group) + "/" + key);
            }
        }
    }
}

TEST_F(ShortcutTest, OverviewListsTheHandedOutKeysAndOpensInTheBrowser)
{
    HDRMainWindow& w = *window;
    // Ties the two ends together: the action really carries the key that the overview text is
    // expected to show for it below.
    EXPECT_EQ(w.loadImageAct->shortcut(), QKeySequence("Ctrl+L"));
    const QString text = w.m_pShortcutWindow->Text();
    for (const char* heading :
         {"Category [Menu]", "Category [Other]", "Category [RawModule]", "Category [HistoryViewer]",
          "Category [HDRAlgorithmBrowser]", "Category [SelectivePainter]", "Category [StencilPainter]",
          "Category [GeometryPainter]", "Category [CropWindow]"})
        EXPECT_TRUE(text.contains(QString("<u>") + heading + "</u>")) << heading;
    // Exactly the nine headings above. A group that gains or loses its place in the overview
    // changes this number.
    EXPECT_EQ(text.count("<u>"), 9);
    // Keys of actions the building pass asks for are listed, others not.
    EXPECT_TRUE(text.contains("[Menu]loadImageAct</font><br><font size=4><b>KEY_Ctrl L</b>"));
    EXPECT_FALSE(text.contains("[Menu]helpAct"));
    // The compare window's key is recorded but has no place in the overview.
    EXPECT_FALSE(text.contains("SRCompareWindow")) << text.toStdString();
    // Page keys are not taken for arrow keys.
    EXPECT_EQ(HDRShortcutWindow::KeyText(QKeySequence(Qt::Key_PageUp)), "KEY_PgU");
    // Modifiers and special keys become lookup words joined by blanks in place of the plus sign,
    // while a letter stays as it is, as in "KEY_Ctrl L" above.
    EXPECT_EQ(HDRShortcutWindow::KeyText(QKeySequence(Qt::SHIFT | Qt::Key_Left)), "KEY_Shift KEY_Left");

    Platform::RecordingUrlOpener opener;
    // The opener is a local object behind a global hook, so the hook is cleared right after the
    // clicks, before any assertion can leave the test.
    Platform::SetUrlOpener(&opener);
    w.shortcutWindowAct->setEnabled(true);
    w.m_pShortcutWindow->BrowserButton()->click();
    w.m_pShortcutWindow->BrowserButton()->click();
    Platform::SetUrlOpener(nullptr);
    const QString file = userFolder() + "shortcuts.html";
    // Each click opens the page again; the second is not swallowed because the file already
    // exists.
    ASSERT_EQ(opener.m_Opened.size(), 2);
    EXPECT_EQ(QUrl(opener.m_Opened.first()).toLocalFile(), file);
    QFile html(file);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().startsWith("<font face=Arial,Verdana><center>"));
}

// With each shipped catalogue installed, the overview of every listed action
// shows wording in place of lookup keys: headings, descriptions, key names.
TEST(ShortcutOverviewTexts, EveryListedEntryIsTranslatedInEachCatalogue)
{
    // This test uses no window fixture, so it has to make sure itself that there is an application
    // object, which translators and widgets need.
    TestSupport::ensureApplication();
    const QVector<QPair<QString, QString>> listed = HDRShortcutWindow::ListedActions();
    // An action added to the overview changes this number and the count of entries checked for
    // each catalogue below.
    ASSERT_EQ(listed.size(), 106);
    // Keys of the Menu group are looked up in lower case, those of Other keep their spelling. The
    // entries in the catalogues have to follow the same rule to be found.
    EXPECT_EQ(HDRShortcutWindow::DescriptionKey("Menu", "newProjectAct"), "[Menu]newprojectact");
    EXPECT_EQ(HDRShortcutWindow::DescriptionKey("Other", "zoomIn"), "[Other]zoomIn");

    // Every listed action bound, the keys taking turns so that each key name
    // the overview translates shows up.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("shortcuts.ini");
    // Eleven values, matching the modulo below. They repeat across the 106 actions, which does no
    // harm here because the overview only prints them.
    const char* keys[] = {"Ctrl+Shift+PgUp", "Alt+PgDown", "Left", "Right", "Up",  "Down",
                          "Del",             "Space",      "Enter", "Home", "End"};
    {
        // The inner block ends the life of the QSettings object, which writes the file to disk
        // before the helper reads it.
        QSettings ini(path, QSettings::IniFormat);
        for (int i = 0; i < listed.size(); ++i)
            ini.setValue(listed[i].first + "/" + listed[i].second, QString::fromLatin1(keys[i % 11]));
    }
    CShortcutHelper helper(path);
    for (const auto& [group, action] : listed) {
        // The category has to be set before each request, since GetShortcut is given only the
        // action name. The loop also hands out all keys, and the overview is built from this same
        // helper.
        helper.SetCategory(group);
        ASSERT_FALSE(helper.GetShortcut(action, CShortcutHelper::eNONE).isEmpty()) << action.toStdString();
    }

    const struct
    {
        // One translated action title and the name of the Ctrl key serve as samples of the wording
        // expected from the catalogue.
        const char* locale;
        const char* zoomIn;
        const char* ctrl;
    } catalogues[] = {
        {"de_DE", "Vergrößern", "Strg"},
        {"en_GB", "Zoom in", "Ctrl"},
        {"en_US", "Zoom in", "Ctrl"},
        {"fr_FR", "Zoom avant", "Ctrl"},
    };
    for (const auto& c : catalogues) {
        SCOPED_TRACE(c.locale);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_%1.qm")
                                       .arg(QLatin1String(c.locale))));
        // Installed before the window is created, so that the constructor and CreateText both see
        // the translations. The finished text no longer depends on the catalogue, which can
        // therefore be removed before the checks.
        QCoreApplication::installTranslator(&catalogue);
        HDRShortcutWindow window(nullptr);
        window.CreateText(&helper);
        QCoreApplication::removeTranslator(&catalogue);
        const QString text = window.Text();

        // This piece of markup stands between the title and the key of an entry, so it counts the
        // entries: none may be dropped for lack of a translation.
        EXPECT_EQ(text.count("</font><br><font size=4><b>"), 106);
        for (const auto& [group, action] : listed) {
            const QString key = HDRShortcutWindow::DescriptionKey(group, action);
            // An untranslated text comes back as its own lookup key, so finding the key in the
            // overview means that the catalogue has no entry for it.
            EXPECT_FALSE(text.contains(key)) << key.toStdString();
        }
        EXPECT_FALSE(text.contains("Category [")) << text.toStdString();
        EXPECT_FALSE(text.contains("KEY_")) << text.toStdString();
        EXPECT_FALSE(text.contains("Shortcut Title"));
        EXPECT_TRUE(text.contains(QString("<font size=5>") + QString::fromUtf8(c.zoomIn) + "</font><br>"));
        // Comes from the entries bound to "Ctrl+Shift+PgUp": the modifier stands first after the
        // tag and a blank replaces the plus sign, giving "<b>Strg " in German.
        EXPECT_TRUE(text.contains(QString("<b>") + c.ctrl + " ")) << text.toStdString();
    }
}

TEST_F(ShortcutTest, RememberedFolderKeepsLinuxPaths)
{
    const struct
    {
        // Only the forward slash separates folders, so a backslash is kept as part of a name. A
        // file directly under the root gives "/" and not an empty string, and a name without a
        // slash is returned unchanged.
        const char* path;
        const char* folder;
    } cases[] = {
        {"/Users/u/a.jpg", "/Users/u"},
        {"/a.jpg", "/"},
        {"a.jpg", "a.jpg"},
        {"/home/u/back\\slash/a.jpg", "/home/u/back\\slash"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRMainWindow::FolderOfPath(c.path).toStdString(), c.folder);

    HDRMainWindow& w = *window;
    EXPECT_TRUE(w.pathfromFolderSettings("lastDialogPath").isEmpty());
    EXPECT_FALSE(QFile::exists(userFolder() + "lastsaveformat.ini")) << "reading creates no file";
    // With false the path is taken as a folder and stored as it is. With true, as in the call
    // further down, it names a file and only its folder is stored, so b.tif disappears.
    w.pathToFolderSettings("/srv/Stapel", "lastDialogPath", false);
    EXPECT_EQ(w.pathfromFolderSettings("lastDialogPath"), "/srv/Stapel");
    w.pathToFolderSettings("/srv/pictures/b.tif", "lastDialogPath", true);
    // Read from disk by a second parser, so the value must have been written out and not merely be
    // held in memory by the program.
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "lastsaveformat.ini");
    EXPECT_EQ(ini.value("General").toObject().value("lastDialogPath").toString(), "/srv/pictures");
    w.fileFilterToSettings("Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(w.fileFilterFromSettings(), "Jpeg 8-Bit (*.jpg)");
}

} // namespace

// After a value is typed into a slider's field, the program's keys work
// from there: Ctrl+U sets an undo point, Ctrl+E saves the result; the
// field keeps its own editing keys (Ctrl+A selects its text). The line
// editor claims Ctrl+U and Ctrl+E on an X server (its key scheme there), not
// offscreen: tests/e2e/value_field_keys_e2e_test.cpp runs this under Xvfb.
TEST_F(ShortcutTest, TheProgramsKeysWorkFromAValueField)
{
    const QString picture = QDir::home().filePath("kurz.png");
    // A generated picture is enough here, since the test is about keys and not about content.
    ASSERT_EQ(QProcess::execute("convert", {"-size", "600x520", "gradient:red-blue", picture}), 0)
        << "ImageMagick is needed";
    HDRMainWindow& w = *window;
    w.show();
    // Key focus belongs to the active window, so the window is shown and activated before a field
    // is given the focus.
    w.activateWindow();
    w.loadImage(picture);
    ASSERT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // The value fields of the chain's operators show in the expert mode.
    w.m_pPostProcessingDockWidget->m_pExpertButton->click();
    w.m_pPostProcessingDockWidget->selectOperator(0);
    // Lets the pending layout and show events run first; the search below goes by visibility and
    // would otherwise pass over fields that are just appearing.
    QApplication::processEvents();
    GUI::CSpinBox* field = nullptr;
    // Takes the first field that a user could really type into; hidden or disabled ones are
    // skipped.
    for (GUI::CSpinBox* box : w.m_pPostProcessingDockWidget->findChildren<GUI::CSpinBox*>())
        if (!field && box->isVisible() && box->isEnabled())
            field = box;
    ASSERT_NE(field, nullptr);
    field->setFocus();
    AppTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // The spin box keeps its text in an inner line editor, and the selection can only be read
    // there.
    const QLineEdit* text = field->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectedText(), text->text());
    // Ctrl+A has selected the old text, so typing replaces it. One above the minimum is a small
    // value that differs from the lower limit.
    AppTest::keyClicks(field, QString::number(field->minimum() + 1));
    AppTest::keyClick(field, Qt::Key_Return);
    // Confirming with Return must leave the focus in the field, otherwise the following keys would
    // not be tested from there.
    ASSERT_TRUE(field->hasFocus());

    AppTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
    // Exactly one entry: the key was handled once, and typing the value has not set an undo point
    // of its own.
    EXPECT_EQ(w.m_pTimelineDock->GetEntryAmount(), 1) << "Ctrl+U set an undo point";
    AppTest::ModalScript script;
    // Prepared before the key is pressed, because the dialogs are modal and the key press does not
    // return until they are closed. The steps follow the order in which they appear, first the
    // crop window and then the file dialog.
    script.cropWindow().fileDialog(QStringLiteral("per Taste"), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    AppTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(script.finished()) << "Ctrl+E opened the save";
    // The name was given without an extension, so the ending comes from the chosen file type.
    EXPECT_TRUE(QFile::exists(QDir::home().filePath("per Taste.tiff")));
}
