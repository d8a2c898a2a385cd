// The options dialog's tabs as a user works them: the calculation controls
// against the values the engine receives, the luminance weights that keep
// their sum, the export name cleaning and example, the choice of external
// programs, the help texts and the apply button.
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "modelsettings.h"
#include "options.h"

#include "MP_settings.h"

#include "gui_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <memory>

namespace {

// Gives each test a freshly built options window on settings put back to their static values. The
// hooks for notices, program choice and renaming are static members of the window class, so they
// outlive any one window and have to be taken down between tests.
class OptionsTabsTest : public TestSupport::TemporaryHomeTest
{
protected:
    // The notice hook is installed before the window is built, so a message raised during
    // construction lands in the list instead of opening a box. The list is then emptied, which
    // lets a test compare it with exactly what its own steps caused.
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        HDROptionsWindow::s_Notice = [this](const QString&, const QString& text) { notices << text; };
        window = std::make_unique<HDROptionsWindow>(nullptr);
        notices.clear();
    }
    // The window goes first, while the hook it may call and the settings still exist. The hooks
    // are cleared next because their lambdas capture this fixture or locals of the test body,
    // which would dangle in the following test.
    void TearDown() override
    {
        window.reset();
        HDROptionsWindow::s_Notice = nullptr;
        HDROptionsWindow::s_ChooseProgram = nullptr;
        HDROptionsWindow::s_RenameExternal = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        TemporaryHomeTest::TearDown();
    }
    // A user's move: the value changes, then the slider reports it.
    static void move(HDRSlider* slider, int value)
    {
        // The value has to be set before the report, since whatever answers the report reads the
        // slider's new value.
        slider->SetValueInt(value);
        slider->EmitValueUpdated();
    }
    // Writes a tiny shell script into the temporary home and returns its full path. The check is
    // an EXPECT because gtest's fatal assertions need a function returning void, so a failed open
    // is reported but the path is still returned.
    QString makeFile(const QString& name, bool executable)
    {
        const QString path = home() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        // Permissions are set in both cases, so the result does not depend on the process's umask:
        // the two kinds of file differ in the owner's execute bit alone.
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        f.setPermissions(p);
        return path;
    }

    // Owned by the fixture so that a test can replace it, as the language test does, and TearDown
    // can destroy it at a chosen moment.
    std::unique_ptr<HDROptionsWindow> window;
    // Texts of the notices in the order they came; the title is dropped.
    QStringList notices;
};

TEST_F(OptionsTabsTest, CalculationControlsReachTheEngineWhenApplied)
{
    HDROptionsWindow& w = *window;
    struct Row
    {
        int quality, superquadric;
        float engineQuality, exponent;
    };
    // First, middle and last position of both sliders. The exponent falls in a straight line:
    // position 50 is 49/99 of the way, and 7 * (1 - 49/99) gives 3.5354. The quality is not
    // linear: a straight line from 0.1314 to 1 would give about 0.564 at position 100, not 0.5003.
    const Row rows[] = {{1, 1, 0.1314f, 7.0f}, {100, 50, 0.5003f, 3.5354f}, {200, 100, 1.0f, 0.0f}};
    for (const Row& r : rows) {
        move(w.m_pQualitySlider, r.quality);
        move(w.m_pSuperquadricSlider, r.superquadric);
        w.applyClicked();
        EXPECT_NEAR(MP_UI_GetCalculationQuality(), r.engineQuality, 0.0005f) << r.quality;
        EXPECT_NEAR(MP_UI_GetKernelExponent(), r.exponent, 0.0005f) << r.superquadric;
    }
    // Indexed like the buttons: button 1 must bring 0.65 to the engine, button 3 must bring 1.7.
    const float rates[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
    for (int i = 0; i < 6; ++i) {
        w.m_pSampleRateButtons[i]->click();
        w.applyClicked();
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), rates[i]) << i;
        // Counting the checked buttons shows that the click also released the previous one;
        // testing button i alone would miss two being down together.
        int checked = 0;
        for (QPushButton* b : w.m_pSampleRateButtons)
            checked += b->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1);
    }
    // The two hidden levels warn once each.
    EXPECT_EQ(notices, (QStringList{"Achtung: Abtastdichte Stufe 5", "Achtung: Abtastdichte Stufe 6"}));
    // Clicking the checked button keeps it checked.
    w.m_pSampleRateButtons[5]->click();
    // A checkable button normally toggles off when clicked again, which would leave no level
    // chosen.
    EXPECT_TRUE(w.m_pSampleRateButtons[5]->isChecked());
    // The iterations reach the engine at once, one per step.
    for (int v : {0, 7, 20}) {
        move(w.m_pTM3dRSlider, v);
        EXPECT_EQ(MP_UI_GetTM3dIterations(), v);
    }
}

TEST_F(OptionsTabsTest, KernelPictureFollowsTheQuality)
{
    HDROptionsWindow& w = *window;
    // Pairs of slider position and expected side length in pixels. The picture grows from 40 to 95
    // over the slider's range and is redrawn on the slider's report; no apply is needed.
    const QPair<int, int> sizes[] = {{1, 40}, {100, 68}, {200, 95}};
    for (const auto& [quality, side] : sizes) {
        move(w.m_pQualitySlider, quality);
        const QPixmap picture = w.m_pQualityLabel->pixmap();
        EXPECT_EQ(picture.size(), QSize(side, side)) << quality;
    }
}

// Moving one weight hands the remainder to the other two in their present ratio, while choosing a
// preset sets all three at once.
TEST_F(OptionsTabsTest, WeightSlidersKeepTheirSumAndPresetsSetThem)
{
    HDROptionsWindow& w = *window;
    // The weights are worked by hand from here on, so the automatic mode has to be off first.
    w.SetLuminanceAutoMode(false, false);
    HDRSlider* r = w.m_pLuminanceRSlider;
    HDRSlider* g = w.m_pLuminanceGSlider;
    HDRSlider* b = w.m_pLuminanceBSlider;
    // Reads the sliders anew at each call, so the same lambda serves before and after every step.
    auto values = [&] { return QList<int>{r->value(), g->value(), b->value()}; };

    // Red takes the whole 100 and leaves both others at 0, which sets up the next step: two zeros
    // have no ratio, so the free 60 is split into 30 and 30.
    move(r, 100);
    EXPECT_EQ(values(), (QList<int>{100, 0, 0}));
    move(r, 40);
    EXPECT_EQ(values(), (QList<int>{40, 30, 30})) << "an empty rest is shared equally";
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), 0) << "a moved weight is the user's preset";
    // Green and blue now stand at 3 to 1. Moving red to 60 leaves 40, which that ratio divides
    // into 30 and 10.
    g->SetValueInt(60);
    b->SetValueInt(20);
    move(r, 60);
    EXPECT_EQ(values(), (QList<int>{60, 30, 10})) << "the rest keeps its shares";
    // The worker side reads the weights from the settings record, not from
    // the widgets.
    EXPECT_NEAR(ModelSettings().m_fLuminanceR, 0.6f, 1e-6f);
    EXPECT_NEAR(ModelSettings().m_fLuminanceG, 0.3f, 1e-6f);

    // Index 0 is current after the moves above and no two neighbouring rows share an index, so
    // each row is a real change; QComboBox emits no change signal when the same index is set
    // again. The equal preset shows 33 three times, so preset sliders may add up to 99.
    const struct
    {
        int index;
        QList<int> weights;
    } presets[] = {{1, {33, 33, 33}}, {3, {21, 72, 7}}, {2, {30, 59, 11}}};
    for (const auto& p : presets) {
        w.m_pLuminancePresetsComboBox->setCurrentIndex(p.index);
        EXPECT_EQ(values(), p.weights) << p.index;
    }
    const QList<int> before = values();
    // The last preset's weights must stay, because index 0 stands for whatever the user has set
    // and holds no numbers of its own.
    w.m_pLuminancePresetsComboBox->setCurrentIndex(0);
    EXPECT_EQ(values(), before) << "\"Benutzer\" changes no slider";
    EXPECT_FALSE(w.m_pLuminanceGrayLabel->pixmap().isNull());
}

TEST_F(OptionsTabsTest, ExportPrefixAndSuffixAreCleanedAsTyped)
{
    HDROptionsWindow& w = *window;
    // Each refused character becomes one underscore, so the length stays the same: the slash and
    // the star are replaced, the digits kept.
    EXPECT_EQ(HDROptionsWindow::CleanExportNamePart("Bild/2024*"), "Bild_2024_");
    // Characters are counted, not bytes: each accented letter takes two bytes in UTF-8 but yields
    // a single underscore.
    EXPECT_EQ(HDROptionsWindow::CleanExportNamePart(QString::fromUtf8("été")), "_t_");
    EXPECT_EQ(HDROptionsWindow::CleanExportNamePart("ok-+()_ #9"), "ok-+()_ #9");

    // Ends with the box checked whatever its starting state: an unchecked box needs one click, a
    // checked one is switched off and on again. Either way a click has passed through the window's
    // handling.
    w.m_pUseOriginalPathCheckBox->click();
    if (!w.m_pUseOriginalPathCheckBox->isChecked())
        w.m_pUseOriginalPathCheckBox->click();
    // Format index 2 gives the .tiff ending in the example name below, index 1 gives .jpg.
    w.m_pSaveFormatComboBox->setCurrentIndex(2);
    w.m_pExportPrefixLineEdit->setText("Bild/2024*");
    w.m_pExportSuffixLineEdit->setText(QString::fromUtf8("été"));
    EXPECT_EQ(w.m_pExportPrefixLineEdit->text(), "Bild_2024_");
    EXPECT_EQ(w.m_pExportSuffixLineEdit->text(), "_t_");
    // Prefix, file name and suffix are joined with one underscore each. The doubled underscores
    // come from the cleaned parts, which themselves end or begin with one.
    EXPECT_EQ(w.m_pExportFileNameLabel->text(), "-> <b>Bild_2024__Dateiname__t_.tiff</b>");
    w.m_pExportPrefixLineEdit->clear();
    w.m_pExportSuffixLineEdit->clear();
    w.m_pSaveFormatComboBox->setCurrentIndex(1);
    // An empty part brings no joining underscore, so the bare file name remains.
    EXPECT_EQ(w.m_pExportFileNameLabel->text(), "-> <b>Dateiname.jpg</b>");

    // The name row is shown only while files go next to the source picture.
    w.m_pUseOriginalPathCheckBox->click();
    EXPECT_FALSE(w.m_pUseOriginalPathCheckBox->isChecked());
    // isHidden is asked instead of isVisible because the window has not been shown: every child of
    // an unshown window is invisible, whatever its own setting.
    EXPECT_TRUE(w.m_pExportPrefixLineEdit->isHidden());
    w.m_pUseOriginalPathCheckBox->click();
    EXPECT_FALSE(w.m_pExportPrefixLineEdit->isHidden());
}

// Checks the rule twice for each path, once through the static test function and once through the
// button, where a refused path must leave the field empty and raise one notice.
TEST_F(OptionsTabsTest, OnlyUsableProgramsBecomeExternalEditors)
{
    HDROptionsWindow& w = *window;
    const QString good = makeFile("editor.sh", true);
    const QString plain = makeFile("notes.txt", false);
    // An existing folder usually carries execute permission, so a check for existence and that bit
    // alone would take it for a program.
    QDir(home()).mkdir("folder.app");
    struct Case
    {
        const char* what;
        QString path;
        bool usable;
    };
    // Each refused path breaks one rule. The relative one names a script that does exist in the
    // temporary home, so it fails for its form and not because the file was never made.
    const Case cases[] = {
        {"executable", good, true},
        {"missing", home() + "/gone", false},
        {"folder", home() + "/folder.app", false},
        {"not executable", plain, false},
        {"relative", "editor.sh", false},
        {"the program itself", QCoreApplication::applicationFilePath(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HDROptionsWindow::ExternalProgramProblem(c.path).isEmpty(), c.usable) << c.what;
        // Chosen through slot 4's "..." button.
        notices.clear();
        // Emptied first, so that a path found afterwards can only come from this round's choice.
        // The notices are cleared before this line, so emptying the field must not raise one
        // either.
        w.m_pExternalLineEdit[4]->setText(QString());
        // Replaces the file dialog. Capturing the case by reference works because the click below
        // calls the hook within the same round.
        HDROptionsWindow::s_ChooseProgram = [&c](const QString&) { return c.path; };
        w.m_pExternalSelectButton[4]->click();
        EXPECT_EQ(w.m_pExternalLineEdit[4]->text(), c.usable ? c.path : QString()) << c.what;
        EXPECT_EQ(notices.size(), c.usable ? 0 : 1) << c.what;
    }
    // Typing this program's own path clears the field with a warning.
    notices.clear();
    // Slot 6 is filled directly, without the chooser, so the check must sit on the field's text as
    // well as on the button.
    w.m_pExternalLineEdit[6]->setText(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(w.m_pExternalLineEdit[6]->text().isEmpty());
    EXPECT_EQ(notices, QStringList{"Unzulässiger Export exe Pfad gefunden"});
}

TEST_F(OptionsTabsTest, ChoosingWithoutSenderOrSelectedSlotDoesNothing)
{
    HDROptionsWindow& w = *window;
    bool asked = false;
    // The empty answer acts like a cancelled choice; the test needs to know only whether the
    // question was put.
    HDROptionsWindow::s_ChooseProgram = [&asked](const QString&) {
        asked = true;
        return QString();
    };
    for (QCheckBox* box : w.m_pExternalCheckBox)
        box->setChecked(false);
    // Called directly, not through a button's signal, the slot has no sender to tell it the row.
    // It then falls back on the ticked box, and with none ticked the chooser must not open.
    w.selectExternalClicked();
    EXPECT_FALSE(asked);
    // With a selected slot the call chooses for that slot.
    w.SetExternalCheckboxByIndex(3);
    w.selectExternalClicked();
    EXPECT_TRUE(asked);
}

TEST_F(OptionsTabsTest, SlotSelectionAndRenaming)
{
    HDROptionsWindow& w = *window;
    w.m_pExternalCheckBox[5]->click();
    EXPECT_EQ(w.m_iExternalIndex, 5);
    // A plain check box would switch off here. The window has to tick it again, or no external
    // editor would be selected.
    w.m_pExternalCheckBox[5]->click();
    EXPECT_TRUE(w.m_pExternalCheckBox[5]->isChecked()) << "the selected slot stays selected";
    int checked = 0;
    for (QCheckBox* box : w.m_pExternalCheckBox)
        checked += box->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);

    int changed = 0;
    QObject::connect(&w, &HDROptionsWindow::externalNamesChanged, [&changed] { ++changed; });
    // Slots 1 to 3 have fixed names, so the renaming below uses slot 4.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(w.m_pExternalRenameButton[i]->isEnabled()) << i;
    // The hook stands in for the name dialog: it writes the new name through the pointer and
    // returns true for accepted.
    HDROptionsWindow::s_RenameExternal = [](const QString&, QString* name) {
        *name = "Viewer";
        return true;
    };
    w.m_pExternalRenameButton[4]->click();
    EXPECT_EQ(w.m_pExternalCheckBox[4]->text(), "Viewer");
    EXPECT_EQ(changed, 1);
    // Writes a name and still returns false, so the test fails if the window takes over the text
    // without looking at the result.
    HDROptionsWindow::s_RenameExternal = [](const QString&, QString* name) {
        *name = "Other";
        return false;
    };
    w.m_pExternalRenameButton[4]->click();
    EXPECT_EQ(w.m_pExternalCheckBox[4]->text(), "Viewer") << "a cancelled rename changes nothing";
    EXPECT_EQ(changed, 1);
}

TEST_F(OptionsTabsTest, ShowingSelectsTheFirstTabAndApplyWritesAReadableFile)
{
    HDROptionsWindow& w = *window;
    // Leaves another tab current, so that the return to tab 0 is the work of showing the window.
    w.m_pTabWidget->setCurrentIndex(3);
    w.show();
    EXPECT_EQ(w.m_pTabWidget->currentIndex(), 0);
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
    EXPECT_FALSE(w.m_bApplied);

    // Switching the safety questions off warns while the dialog is open.
    w.m_pAutoSafeBoxCheckBox->click();
    EXPECT_EQ(notices, QStringList{"Das Abschalten der Sicherheitsabfragen ist gefährlich."});
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
    w.m_pUndoMaxAmount->setCurrentIndex(2);
    w.m_pExportSuffixLineEdit->setText("final");
    // The real button is clicked here; QAbstractButton ignores click() while disabled, so this
    // also relies on the changes above having enabled it.
    w.m_pApplyButton->click();
    EXPECT_TRUE(w.m_bApplied);
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
    // The helper returns each section as an object of strings, and a parse failure under "error".
    // That is why numbers and flags are compared as text below.
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "options.ini");
    ASSERT_FALSE(ini.contains("error")) << ini.value("error").toString().toStdString();
    EXPECT_EQ(ini.value("automatics").toObject().value("m_pAutoSafeBoxCheckBox").toString(), "false");
    EXPECT_EQ(ini.value("compression").toObject().value("undoamountindex").toString(), "2");
    EXPECT_EQ(ini.value("external").toObject().value("exportsuffix").toString(), "final");
    w.close();

    // The same change while hidden (defaults, reading the file) warns not.
    notices.clear();
    // The box is still off from the first part, so it is switched on first; the click then repeats
    // the same switch-off that warned before.
    w.m_pAutoSafeBoxCheckBox->setChecked(true);
    w.m_pAutoSafeBoxCheckBox->click();
    EXPECT_TRUE(notices.isEmpty());
}

// Restoring the minimised dialog goes on with the same session: the tab,
// an applied change (which the main window reads after the dialog) and a
// change not yet applied all stay. The next opening starts afresh.
TEST_F(OptionsTabsTest, RestoringTheMinimisedDialogKeepsItsSession)
{
    HDROptionsWindow& w = *window;
    w.show();
    // Tab 2 is neither the opening tab nor the one showing selects, so a restore treated as a new
    // opening would be noticed.
    w.m_pTabWidget->setCurrentIndex(2);
    w.m_pUndoMaxAmount->setCurrentIndex(2);
    w.m_pApplyButton->click();
    ASSERT_TRUE(w.m_bApplied);
    // Made after the apply, this edit leaves both states at once: something applied and something
    // still pending.
    w.m_pExportSuffixLineEdit->setText("final");
    ASSERT_TRUE(w.m_pApplyButton->isEnabled());

    // A spontaneous show event comes from the window system, while show() called by the program
    // gives an ordinary one. The dialog has to tell them apart, so the test stops here if the
    // platform did not deliver the first kind.
    ASSERT_EQ(TestSupport::minimiseAndRestore(&w), 1) << "the restore must arrive as a spontaneous show";
    EXPECT_EQ(w.m_pTabWidget->currentIndex(), 2);
    EXPECT_TRUE(w.m_bApplied);
    EXPECT_TRUE(w.m_pApplyButton->isEnabled());
    w.close();

    w.show();
    EXPECT_EQ(w.m_pTabWidget->currentIndex(), 0);
    EXPECT_FALSE(w.m_bApplied);
    EXPECT_FALSE(w.m_pApplyButton->isEnabled());
    w.close();
}

TEST_F(OptionsTabsTest, LanguageChangeAsksForARestartOnce)
{
    // The locale is set before the window is rebuilt, so the box starts on English and choosing
    // French is a real change.
    COptions::getInstance().SetLocale("en_GB");
    window = std::make_unique<HDROptionsWindow>(nullptr);
    EXPECT_TRUE(notices.isEmpty()) << "building the dialog is no change";
    HDROptionsWindow& w = *window;
    const int other = w.m_pLanguageComboBox->findData("fr_FR");
    // findData returns -1 for a missing entry, and setting that index would clear the selection
    // instead of choosing a language.
    ASSERT_GE(other, 0);
    w.m_pLanguageComboBox->setCurrentIndex(other);
    EXPECT_EQ(notices, QStringList{"Messagebox Erfordert einen Neustart des Programms."});
}

TEST_F(OptionsTabsTest, PreviewModeButtonsExcludeEachOther)
{
    HDROptionsWindow& w = *window;
    w.m_pPreviewSizeFastButton->click();
    w.m_pPreviewSizeFullButton->click();
    EXPECT_TRUE(w.m_pPreviewSizeFullButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewSizeFastButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewSizeSpinBox->isEnabled());
    // Unlike the sample-rate buttons, a second click releases this one. With neither mode chosen
    // the size box becomes usable again.
    w.m_pPreviewSizeFullButton->click();
    EXPECT_FALSE(w.m_pPreviewSizeFullButton->isChecked());
    EXPECT_TRUE(w.m_pPreviewSizeSpinBox->isEnabled());
}

} // namespace

namespace {

// Builds the full rich-text form that the tips are compared with. The keys contain umlauts, so
// they are converted explicitly from UTF-8.
QString headingTip(const char* key)
{
    return QStringLiteral("<H3><p>") + QString::fromUtf8(key) + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// Every control of the file-format and automatics tabs explains itself in
// the dialog's tool-tip form, and the rows keep their widths.
TEST_F(OptionsTabsTest, FileFormatAndAutomaticsControlsCarryTheirToolTipsAndWidths)
{
    HDROptionsWindow& w = *window;
    const std::pair<QWidget*, const char*> tips[] = {
        {w.m_pFFjpgQualitySlider, "Tooltip jpg qualität"},
        {w.m_pFFjpgOptimizeCheckBox, "Tooltip Jpeg optimize"},
        {w.m_pFFjpgProgressiveCheckBox, "Tooltip Jpeg progressive"},
        {w.m_pFFtifCompressionComboBox, "Tooltip Fileformat Tif Compression Type"},
        {w.m_pFFpngCompressionComboBox, "Tooltip Fileformat Png Compression Type"},
        {w.m_pFFpngInterlaceCheckBox, "Tooltip png interlace"},
        {w.m_pAutoFirstImageComboBox, "Tooltip AutoFirstImage ComboBox"},
        {w.m_pResetGrainEngineCheckBox, "tooltip Körnungs-Engine zurücksetzen"},
        {w.m_pAutoSafeBoxCheckBox, "Tooltip Sicherheitsabfragen CheckBox"},
        {w.m_pAutoInfoBoxCheckBox, "Tooltip Informationsdialoge CheckBox"},
        {w.m_pAutoUndoRAWCheckBox, "Tooltip AutoUndoRAW CheckBox"},
        {w.m_pAutoUndoHDRpaintCheckBox, "Tooltip AutoUndoHDRpaint CheckBox"},
        {w.m_pAutoUndoStencilCheckBox, "Tooltip AutoUndoStencil CheckBox"},
        {w.m_pAutoUndoSelectivePaintCheckBox, "Tooltip AutoUndoSelectivePaint CheckBox"},
        {w.m_pAutoUndoColorModuleCheckBox, "Tooltip AutoUndoColorModule CheckBox"},
        {w.m_pAutoRawDevOnImportCheckBox, "Tooltip BildvorbereitungImport CheckBox"},
        {w.m_pAutoSaveImagePreviewModeCheckBox, "Tooltip AutoSaveImagePreviewModeCheckBox CheckBox"},
        {w.m_pAutoSaveImageCropWindowCheckBox, "Tooltip AutoSaveImageCropWindowCheckBox CheckBox"},
        {w.m_pAutoPOIFullsizeCheckBox, "Tooltip AutoPOIFullsize CheckBox"},
        {w.m_pBatchAutoLoadCheckBox, "Tooltip BatchAutoLoad CheckBox"},
        {w.m_pBatchRecsursiveCheckBox, "Tooltip BatchRecursive CheckBox"},
        {w.m_pBatchAutoAddExtensionCheckBox, "Tooltip AutoAddExtension CheckBox"},
    };
    for (const auto& [widget, key] : tips) {
        // Must come before the tool tip is read: a null pointer has to end the test, not be
        // dereferenced.
        ASSERT_NE(widget, nullptr) << key;
        EXPECT_EQ(widget->toolTip(), headingTip(key)) << widget->objectName().toStdString();
    }
    const std::pair<QWidget*, int> widths[] = {
        {w.m_pFFjpgQualitySlider, 250},     {w.m_pFFtifCompressionLabel, 120},  {w.m_pFFtifCompressionComboBox, 200},
        {w.m_pFFpngCompressionLabel, 120},  {w.m_pFFpngCompressionComboBox, 200}, {w.m_pAutoFirstImageLabel, 150},
        {w.m_pAutoFirstImageComboBox, 300},
    };
    w.m_pTabWidget->setCurrentIndex(3);
    w.show();
    // Showing the window goes back to the first tab, so page 3 is chosen again. Its widgets
    // receive their real widths once the page is current and the events have run.
    w.m_pTabWidget->setCurrentIndex(3);
    QCoreApplication::processEvents();
    for (const auto& [widget, width] : widths) {
        // Equal minimum and maximum mean a fixed width, which the layout can neither stretch nor
        // shrink.
        EXPECT_EQ(widget->minimumWidth(), width) << widget->objectName().toStdString();
        EXPECT_EQ(widget->maximumWidth(), width) << widget->objectName().toStdString();
    }
    EXPECT_EQ(w.m_pFFjpgQualitySlider->width(), 250);
    EXPECT_EQ(w.m_pFFtifCompressionComboBox->width(), 200);
    w.close();
}
