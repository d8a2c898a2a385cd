/*
 * Checks how the options window, its options.ini and the engine settings stay in step. Building a
 * window reads the file, fills the controls and passes the values to the engine; with no usable
 * file it writes the factory defaults. Tests therefore put any file in place first, then open the
 * window, change controls and apply. The results are read back from the controls, from the
 * engine's getters and from the file. A restart is imitated by destroying the window, resetting
 * the engine settings and opening again.
 */
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "options.h"
#include "modelsettings.h"

#include "MP_settings.h"

#include "gui_test_support.h"
#include "ini_claim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>

#include <memory>

namespace {

// Unlike a fixture that opens the window itself, this one leaves that to the test, because the
// file has to exist before the constructor looks for it.
class OptionsFileTest : public TestSupport::TemporaryHomeTest
{
protected:
    void SetUp() override
    {
        TemporaryHomeTest::SetUp();
        MP_ResetSettingsToStaticValues();
        // Notices are recorded instead of shown as modal boxes.
        HDROptionsWindow::s_Notice = [this](const QString&, const QString& text) { notices << text; };
    }
    // The window is destroyed before the notice hook is cleared and the options object dropped.
    // The hook captures this fixture, so it must not survive into the next test.
    void TearDown() override
    {
        window.reset();
        HDROptionsWindow::s_Notice = nullptr;
        COptions::destroy();
        MP_ResetSettingsToStaticValues();
        TemporaryHomeTest::TearDown();
    }
    QString optionsPath() const { return userFolder() + "options.ini"; }
    // Has to run before open() to have an effect. A fresh home may lack the user folder, so it is
    // created first. The file is flushed and closed when f goes out of scope, before a window can
    // read it. A failed ASSERT leaves this helper but not the calling test.
    void writeOptions(const QString& text)
    {
        QDir().mkpath(userFolder());
        QFile f(optionsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    // Builds a window on the present file. A second call constructs the new window before the old
    // one is destroyed, and references returned earlier become invalid.
    HDROptionsWindow& open()
    {
        window = std::make_unique<HDROptionsWindow>(nullptr);
        return *window;
    }
    std::unique_ptr<HDROptionsWindow> window;
    QStringList notices;
};

TEST_F(OptionsFileTest, FirstStartWritesAllKeysWithFactoryDefaults)
{
    // No file exists yet, so the constructor alone must write one; nothing is applied here.
    open();
    const QJsonObject ini = TestSupport::readIniWithPython(optionsPath());
    ASSERT_FALSE(ini.contains("error")) << ini.value("error").toString().toStdString();

    // The total over all sections catches a key added or lost that the table below does not name.
    int keys = 0;
    for (const QString& section : ini.keys())
        keys += ini.value(section).toObject().size();
    EXPECT_EQ(keys, 77);

    struct Expected
    {
        const char* section;
        const char* key;
        const char* value;
    };
    // Values are compared as the text in the file, so flags read "true" or "false" and numbers are
    // strings.
    const Expected expected[] = {
        {"paths", "projects", ""},
        {"external", "useoriginalpath", "true"},
        {"external", "saveformat", "2"},
        {"external", "editor", ""},
        {"external", "editorname", "Bildbearbeiter"},
        {"external", "editorname_ele11", "Bildbearbeiter ELE11"},
        {"external", "editorname12", "---"},
        {"external", "index", "0"},
        {"external", "exportsuffix", "ZAROD Lumetra"},
        {"gamma", "value", "2.2"},
        {"gamma", "view", "false"},
        {"OpenCL", "activated", "0"},
        {"compression", "undoamountindex", "5"},
        {"previewsize", "value", "1"},
        {"previewsize", "mode", "0"},
        {"ToolTips", "enabled", "2"},
        {"ProgressBar", "m_pProgressBarComboBox", "3"},
        {"luminance", "auto", "true"},
        {"luminance", "perpixel", "false"},
        {"luminance", "preset", "1"},
        {"fileformat", "m_pFFtifCompressionComboBox", "3"},
        {"fileformat", "m_pFFpngCompressionComboBox", "2"},
        {"automatics", "m_pAutoFirstImageComboBox", "1"},
        {"automatics", "m_pAutoInfoBoxCheckBox", "true"},
        {"automatics", "m_pAutoUndoRAWCheckBox", "false"},
        {"automatics", "m_pBatchAutoAddExtensionCheckBox", "true"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(ini.value(e.section).toObject().value(e.key).toString().toStdString(), e.value)
            << e.section << "/" << e.key;

    // Fractions and typed floats: read back through the settings library.
    QSettings settings(optionsPath(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("compression/level").toFloat(), 0.2f);
    // Sliders are stored as their fraction of the range: position 100 of 1 to 200 is 99/199, and
    // position 50 of 1 to 100 is 49/99.
    EXPECT_FLOAT_EQ(settings.value("quality/quality").toFloat(), 99.0f / 199.0f);
    EXPECT_FLOAT_EQ(settings.value("quality/kernelexp").toFloat(), 49.0f / 99.0f);
    EXPECT_FLOAT_EQ(settings.value("quality/samplerate").toFloat(), 0.65f);
    EXPECT_FLOAT_EQ(settings.value("fileformat/m_pFFjpgQualitySlider").toFloat(), 85.0f / 90.0f);
    EXPECT_NEAR(settings.value("luminance/r").toFloat(), 1.0f / 3.0f, 1e-6);
}

TEST_F(OptionsFileTest, AppliedDefaultsReachTheEngine)
{
    open();
    // The stored 0.2 is a fraction of five steps, and 0.2 * 5 gives level 1.
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1) << "without a GPU the box is disabled, so the CPU is forced";
    EXPECT_NEAR(MP_UI_GetCalculationQuality(), 0.5003f, 1e-3);
    EXPECT_NEAR(MP_UI_GetKernelExponent(), 3.5354f, 1e-3);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewSize(), 1.0f);
}

TEST_F(OptionsFileTest, ReaderRulesForOddAndMissingKeys)
{
    // Mixes values that fit nothing (a rate between two levels, a slot index out of range) with
    // valid ones, and leaves out most keys. Each must be settled by itself without spoiling the
    // rest.
    writeOptions("[quality]\nsamplerate=1.2\n"
                 "[external]\nindex=12\neditor_lr4=/usr/bin/editor\n"
                 "[compression]\nlevel=0.59\n"
                 "[luminance]\nauto=false\nr=0.9\ng=0.05\nb=0.05\n"
                 "[automatics]\nm_pAutoSafeBoxCheckBox=false\n");
    HDROptionsWindow& w = open();
    EXPECT_TRUE(w.m_pSampleRateButtons[1]->isChecked()) << "1.2 matches no level: normal";
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_FALSE(w.m_pSampleRateButtons[i]->isChecked());
    EXPECT_EQ(w.m_iExternalIndex, 0);
    EXPECT_TRUE(w.m_pExternalCheckBox[0]->isChecked());
    EXPECT_FALSE(w.m_pExternalCheckBox[2]->isChecked());
    // The path is loaded into its slot although another slot is selected.
    EXPECT_EQ(w.GetExternal(2).toStdString(), "/usr/bin/editor");
    // 0.59 * 5 is 2.95, which is rounded to 3 and not cut down to 2.
    EXPECT_EQ(w.m_pCompressionSlider->value(), 3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    // The file has no such key, so the factory value applies.
    EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_TRUE(w.m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(w.m_pAutoSafeBoxCheckBox->isChecked());
    // Without luminance/preset the stored weights are not read.
    EXPECT_EQ(w.m_pLuminanceRSlider->value(), 33);

    // The corrected values are written back at opening: the file now holds 0.65 and 0 in place of
    // 1.2 and 12.
    QSettings settings(optionsPath(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("quality/samplerate").toFloat(), 0.65f);
    EXPECT_EQ(settings.value("external/index").toInt(), 0);
}

// Each control is moved off its factory value, so a setting that fell back to the default after
// the restart would show.
TEST_F(OptionsFileTest, AppliedValuesSurviveARestart)
{
    {
        HDROptionsWindow& w = open();
        w.m_pPathLineEdit[HDROptionsWindow::PATH_RESULTS]->setText("/tmp/results");
        w.m_pExternalLineEdit[4]->setText("/usr/bin/gimp");
        // The blank and the percent sign must come back unchanged from both the window and the
        // separate reader at the end.
        w.m_sExternalNames[4] = "Gimp 100%";
        w.SetExternalCheckboxByIndex(4);
        w.m_pSaveFormatComboBox->setCurrentIndex(1);
        w.m_pExportPrefixLineEdit->setText("pre");
        // 0.6 of five steps is position 3, and the full fraction below is position 200.
        w.m_pCompressionSlider->SetValueF(0.6f);
        w.m_pQualitySlider->SetValueF(1.0f);
        w.m_pSampleRateButtons[3]->click();
        w.m_pUndoMaxAmount->setCurrentIndex(2);
        w.m_pPreviewSizeFastButton->click();
        w.m_pToolTipsCheckBox->setChecked(false);
        w.m_pFFpngInterlaceCheckBox->setChecked(true);
        w.m_pBatchAutoLoadCheckBox->setChecked(true);
        w.applyClicked();
        EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.7f);
        EXPECT_EQ(MP_UI_GetPreviewScaleMode(), 2);
        window.reset();
    }
    // Clears what the first window left in the engine, so the level and rate checked at the end
    // can only have come from the file.
    MP_ResetSettingsToStaticValues();
    HDROptionsWindow& w = open();
    EXPECT_EQ(w.m_pPathLineEdit[HDROptionsWindow::PATH_RESULTS]->text().toStdString(), "/tmp/results");
    EXPECT_EQ(w.GetExternal(4).toStdString(), "/usr/bin/gimp");
    EXPECT_EQ(w.m_sExternalNames[4].toStdString(), "Gimp 100%");
    EXPECT_EQ(w.m_iExternalIndex, 4);
    EXPECT_EQ(w.m_pSaveFormatComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pExportPrefixLineEdit->text().toStdString(), "pre");
    EXPECT_EQ(w.m_pCompressionSlider->value(), 3);
    EXPECT_EQ(w.m_pQualitySlider->value(), 200);
    EXPECT_TRUE(w.m_pSampleRateButtons[3]->isChecked());
    EXPECT_EQ(w.m_pUndoMaxAmount->currentIndex(), 2);
    EXPECT_TRUE(w.m_pPreviewSizeFastButton->isChecked());
    EXPECT_FALSE(w.m_pPreviewSizeSpinBox->isEnabled());
    EXPECT_FALSE(w.m_pToolTipsCheckBox->isChecked());
    EXPECT_TRUE(w.m_pFFpngInterlaceCheckBox->isChecked());
    EXPECT_TRUE(w.m_pBatchAutoLoadCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.7f);

    const QJsonObject ini = TestSupport::readIniWithPython(optionsPath());
    // Slots count from 0 but these keys count from 1, so slot 4 is stored as editorname5.
    EXPECT_EQ(ini.value("external").toObject().value("editorname5").toString().toStdString(), "Gimp 100%");
    // Off is stored as 0, where the factory setting is 2.
    EXPECT_EQ(ini.value("ToolTips").toObject().value("enabled").toString().toStdString(), "0");
}

TEST_F(OptionsFileTest, LuminanceWeightsAreNormalisedAndZeroWeightsKeepThePreviousOnes)
{
    HDROptionsWindow& w = open();
    w.m_pLuminanceAutoCheckBox->setChecked(false);
    w.SetLuminanceElementsEnabled();
    // The weights add up to 2, so applying divides each by 2: 1, 1, 0 becomes 0.5, 0.5, 0. The
    // sliders are moved to the result as well.
    w.m_pLuminanceRSlider->SetValueF(1.0f);
    w.m_pLuminanceGSlider->SetValueF(1.0f);
    w.m_pLuminanceBSlider->SetValueF(0.0f);
    w.applyClicked();
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(w.m_pLuminanceRSlider->value(), 50);
    EXPECT_EQ(w.m_pLuminanceGSlider->value(), 50);
    EXPECT_FALSE(ModelSettings().m_bLuminanceAuto) << "the picture model follows the options";
    EXPECT_FLOAT_EQ(ModelSettings().m_fLuminanceR, 0.5f);

    // Three zeros have no sum to divide by. The last valid weights must then stay in the engine,
    // return to the sliders and remain in the file.
    for (HDRSlider* s : {w.m_pLuminanceRSlider, w.m_pLuminanceGSlider, w.m_pLuminanceBSlider})
        s->SetValueF(0.0f);
    w.applyClicked();
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(w.m_pLuminanceRSlider->value(), 50);
    QSettings settings(optionsPath(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("luminance/r").toFloat(), 0.5f);
}

TEST_F(OptionsFileTest, ResetOfOneTabAndCancelLeavesFileAndControls)
{
    HDROptionsWindow& w = open();
    w.m_pExportSuffixLineEdit->setText("mine");
    w.m_pUseOriginalPathCheckBox->setChecked(false);
    // This slider is on another tab than the export fields, which lets the reset below show that
    // it stops at its own tab.
    w.m_pCompressionSlider->SetValueInt(4);
    w.applyClicked();
    QFile before(optionsPath());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // Kept as raw bytes: neither resetting a tab nor cancelling may touch the file, not even to
    // rewrite equal values.
    const QByteArray stored = before.readAll();
    before.close();

    // The reset works on the current page, so the export page has to be chosen first.
    w.m_pTabWidget->setCurrentWidget(w.m_pExportPage);
    w.defaultClicked();
    EXPECT_EQ(w.m_pExportSuffixLineEdit->text().toStdString(), "ZAROD Lumetra");
    EXPECT_EQ(w.m_pCompressionSlider->value(), 4) << "only the shown tab is reset";
    w.cancelClicked();

    QFile after(optionsPath());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    // Cancelling brings back the applied value, not the default that the reset had just put into
    // the field.
    EXPECT_EQ(w.m_pExportSuffixLineEdit->text().toStdString(), "mine");
    EXPECT_FALSE(w.m_pUseOriginalPathCheckBox->isChecked());
}

TEST_F(OptionsFileTest, CalculationResetRewritesOnlyThatGroup)
{
    HDROptionsWindow& w = open();
    w.m_pQualitySlider->SetValueInt(20);
    w.m_pExportSuffixLineEdit->setText("mine");
    w.applyClicked();
    // The third flag picks the calculation group. Unlike the tab's reset button, this call stores
    // its result at once, without an apply.
    w.ResetToDefaults(false, false, true, false, false);
    EXPECT_EQ(w.m_pQualitySlider->value(), 100);
    QSettings settings(optionsPath(), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("quality/quality").toFloat(), 99.0f / 199.0f);
    EXPECT_EQ(settings.value("external/exportsuffix").toString().toStdString(), "mine");
}

// A file that does not parse, or one with a value whose decoding would ask
// for gigabytes, is set aside: the defaults are shown and written afresh.
TEST_F(OptionsFileTest, MalformedFileGivesDefaultsAndIsKeptAside)
{
    // The first text has a section header that is not closed. The second has proper headers but
    // one value that must be refused before it is decoded.
    const QByteArray texts[] = {
        "[compression\nlevel=0.8\n[external]\nexportsuffix=kept?\n",
        "[external]\nexportsuffix=kept?\nlist=" + TestSupport::IniValueClaimingGigabytes() + "\n",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Removes the copy left by the previous round, so finding one below proves that this round
        // made it.
        QFile::remove(optionsPath() + ".broken");
        writeOptions(text);
        // Captures just the opening, so the message can only come from reading the damaged file.
        testing::internal::CaptureStderr();
        HDROptionsWindow& w = open();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        EXPECT_EQ(w.m_pExportSuffixLineEdit->text().toStdString(), "ZAROD Lumetra");
        EXPECT_TRUE(QFile::exists(optionsPath() + ".broken"));
        const QJsonObject ini = TestSupport::readIniWithPython(optionsPath());
        EXPECT_FALSE(ini.contains("error"));
        // Neither text held the full section, so finding all five keys shows that the defaults
        // were written out completely.
        EXPECT_EQ(ini.value("compression").toObject().size(), 5);
    }
}

TEST_F(OptionsFileTest, ApplyingALanguageWritesLanguageIni)
{
    COptions::getInstance();
    HDROptionsWindow& w = open();
    w.m_pLanguageComboBox->setCurrentIndex(w.m_pLanguageComboBox->findData("fr_FR"));
    w.applyClicked();
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "language.ini");
    // QSettings puts keys without a group under "General", which is why the locale is looked up
    // there.
    EXPECT_EQ(ini.value("General").toObject().value("locale").toString().toStdString(), "fr_FR");
}

TEST_F(OptionsFileTest, TheFirstStartKeepsTheLanguageInUseAndOffersOnlyTranslatedOnes)
{
    // A fresh home on an English system: no options file yet, so the
    // window applies its settings as it is built.
    COptions& options = COptions::getInstance();
    options.SetLocale("en_GB");
    HDROptionsWindow& w = open();
    EXPECT_EQ(w.m_pLanguageComboBox->currentData().toString().toStdString(), "en_GB");
    // The window has not been applied by hand; building it without an options file is enough to
    // store the language in use.
    const QJsonObject ini = TestSupport::readIniWithPython(userFolder() + "language.ini");
    EXPECT_EQ(ini.value("General").toObject().value("locale").toString().toStdString(), "en_GB");

    QStringList offered;
    for (int i = 0; i < w.m_pLanguageComboBox->count(); ++i)
        offered << w.m_pLanguageComboBox->itemData(i).toString();
    // Compares both ways: an available locale must be offered, and an unavailable one must not be.
    for (const QString& locale : COptions::LocaleTable())
        EXPECT_EQ(offered.contains(locale), options.IsLocaleAvailable(locale)) << locale.toStdString();
    // Fixes the order too, and would notice an entry that is not in the locale table.
    EXPECT_EQ(offered, (QStringList{"de_DE", "en_GB", "en_US", "fr_FR"})) << "the translations the build ships";
}

TEST_F(OptionsFileTest, GetPathFallsBackToTheCurrentFolderForMissingFolders)
{
    HDROptionsWindow& w = open();
    w.m_pPathLineEdit[0]->setText(home());
    w.m_pPathLineEdit[1]->setText(home() + "/does-not-exist");
    EXPECT_EQ(w.GetPath(0), home());
    // A folder that is gone gives the current one, while a field left empty stays empty, so
    // callers can still tell that nothing was set.
    EXPECT_EQ(w.GetPath(1), QDir::currentPath());
    EXPECT_EQ(w.GetPath(2), QString());
}

} // namespace
