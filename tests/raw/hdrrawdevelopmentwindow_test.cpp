// The RAW loading options: defaults, the options file as an outside reader
// sees it, bad files, what reaches the engine and the loader's record, the
// white-balance values, and the de-ghosting exchange with the real fusion
// dock.
#include "hdrrawdevelopmentwindow.h"

#include "GUI_ComboBox.h"
#include "hdrslider.h"
#include "hdrwhitebalancespinbox.h"
#include "raw_test_support.h"
#include "readonly_folder.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <memory>

namespace {

// The list is compared as a whole, so a key added, dropped or moved in the window's table must be
// changed here too. Of the white balance only the group's state is in the file; the temperature is
// not saved.
const QStringList kKeysInOrder = {
    "Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button", "Typ6Button", "Typ7Button", "Typ8Button",
    "Typ9Button", "m_pColorspaceGroupBox", "m_pColorspaceComboBox", "m_pOrientationCheckBox",
    "m_pRAWjpgprvlumCheckBox", "m_pRAWOptimizeCheckBox", "m_pRAWNormalizeCheckBox", "m_pScaleSpinBox",
    "m_pScaleComboBox", "m_pWhiteBalanceGroupBox", "m_pDenoiseGroupBox", "m_pDenoiseQualityButton1",
    "m_pDenoiseQualityButton2", "m_pDenoiseQualityButton3", "m_pDenoiseSlider", "m_pDenoiseDarkCheckBox",
    "m_pDenoiseHotPixelCheckBox", "m_pOptimizeGroupBox", "m_pOptimizeExposureCheckBox",
    "m_pOptimizeDarkGreyCheckBox", "m_pOptimizeLightsCheckBox", "m_pOptimizeUseSensorDataCheckBox",
    "m_pAlignmentGroupBox", "m_pAlignmentQualityButton1", "m_pAlignmentQualityButton2", "m_pAlignmentQualityButton3",
    "m_pAlignmentQualityButton4", "m_pAlignmentQualityButton5", "m_pAlignmentMTBsizeComboBox",
    "m_pAlignmentAutoCropCheckBox", "m_pAlignmentReduceArtifactsComboBox", "m_pAlignmentDisplacementCheckBox",
    "m_pAlignmentRotateCheckBox", "m_pAlignmentZoomCheckBox", "m_pAlignmentDetailCheckBox",
    "m_pAlignmentMicroDetailsCheckBox", "m_pAlignmentAlignGeneticCheckBox", "m_pDeGhostGroupBox",
    "m_pDeGhostLocalCheckBox", "m_pDeGhostLocalComboBox", "m_pDeGhostBlendSlider", "m_pDeGhostSlider",
    "m_pDeGhostPanoramaCheckBox", "m_pShowAgainCheckBox"};

// The record as bytes would include padding; compare field by field where it
// matters through this list.
void ExpectSameRecord(const SRawLoadingOptions& a, const SRawLoadingOptions& b)
{
    // EXPECT lets one call report each field that differs. The failure names a line in this
    // helper, so a caller that loops adds a SCOPED_TRACE to show which case it was.
    EXPECT_EQ(a.m_bDenoiseGroup, b.m_bDenoiseGroup);
    EXPECT_FLOAT_EQ(a.m_fDenoiseSlider, b.m_fDenoiseSlider);
    EXPECT_EQ(a.m_iDenoiseQuality, b.m_iDenoiseQuality);
    EXPECT_EQ(a.m_bOptimizeGroup, b.m_bOptimizeGroup);
    EXPECT_EQ(a.m_bWhiteBalanceGroup, b.m_bWhiteBalanceGroup);
    EXPECT_FLOAT_EQ(a.m_fTemperature, b.m_fTemperature);
    EXPECT_EQ(a.m_bColorspaceGroup, b.m_bColorspaceGroup);
    EXPECT_EQ(a.m_iColorspace, b.m_iColorspace);
    EXPECT_EQ(a.m_bAlignmentGroup, b.m_bAlignmentGroup);
    EXPECT_EQ(a.m_iAlignmentInterpolation, b.m_iAlignmentInterpolation);
    EXPECT_EQ(a.m_iAlignmentQuality, b.m_iAlignmentQuality);
    EXPECT_EQ(a.m_bDeGhostGroup, b.m_bDeGhostGroup);
    EXPECT_EQ(a.m_bDeGhostLocal, b.m_bDeGhostLocal);
    EXPECT_FLOAT_EQ(a.m_fDeGhostStrength, b.m_fDeGhostStrength);
    EXPECT_FLOAT_EQ(a.m_fDeGhostBlend, b.m_fDeGhostBlend);
    EXPECT_EQ(a.m_bRAWjpgprvlum, b.m_bRAWjpgprvlum);
    EXPECT_EQ(a.m_bRAWNormalize, b.m_bRAWNormalize);
    EXPECT_EQ(a.m_bRAWOptimize, b.m_bRAWOptimize);
    EXPECT_EQ(a.m_bOrientation, b.m_bOrientation);
    EXPECT_DOUBLE_EQ(a.m_dScalePercent, b.m_dScalePercent);
    EXPECT_EQ(a.m_iScaleMethod, b.m_iScaleMethod);
}

// The window's defaults where they differ from the record's own.
SRawLoadingOptions WindowDefaults()
{
    // Starting from the record's own initial values keeps this list down to the differences. A
    // changed default in the record is followed without an edit here.
    SRawLoadingOptions o;
    o.m_iAlignmentInterpolation = 0;
    o.m_bDeGhostLocal = true;
    // The slider stands at 50 and its relative value counts from 1 to 100, which gives (50 - 1) /
    // 99.
    o.m_fDeGhostStrength = 49.0f / 99.0f;
    return o;
}

class RawDevelopmentWindowTest : public ::testing::Test
{
protected:
    // The constructor publishes the window through this global. The window is a local of the test
    // body and already destroyed here, so the pointer is cleared before the next test.
    void TearDown() override { g_pRAWDevelopment = nullptr; }
    // The constructor reads rawdev.ini, so a test has to write its file before it calls this.
    std::unique_ptr<HDRRAWDevelopmentWindow> Make() { return std::make_unique<HDRRAWDevelopmentWindow>(nullptr); }
    ScopedHome m_home;
};

TEST_F(RawDevelopmentWindowTest, WithoutFileTheDefaultsHoldAndClosingWritesAllKeysInOrder)
{
    // 6 is a valid block size but not the default, so the 4 expected below can only come from the
    // window's constructor.
    MP_UI_SetAlignMTBSize(6);
    auto w = Make();
    EXPECT_EQ(g_pRAWDevelopment, w.get());
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_DOUBLE_EQ(w->m_pScaleSpinBox->value(), 100.0);
    EXPECT_EQ(w->m_pScaleComboBox->currentIndex(), 4);
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_EQ(w->m_pDenoiseSlider->GetValueInt(), 25);
    EXPECT_EQ(w->m_pDeGhostBlendSlider->GetValueInt(), 100);
    EXPECT_EQ(w->m_pDeGhostSlider->GetValueInt(), 50);
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 2);
    // The local check box is ticked by default, but the group around it is off, and that keeps the
    // combo box disabled.
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_FALSE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    ExpectSameRecord(w->GetRawLoadingOptions(), WindowDefaults());

    w->show();
    // Closing alone writes the file here; the test does not call ToSettings.
    w->close();
    const QString path = m_home.DataFolder() + QStringLiteral("rawdev.ini");
    ASSERT_TRUE(QFileInfo::exists(path));

    // The outside reader: every key, in the table's order, and the three
    // float keys as relative positions.
    const QString out = RunPython(QStringLiteral(R"(
import configparser, sys
cp = configparser.ConfigParser()
cp.optionxform = str
cp.read(sys.argv[1])
print(",".join(cp["General"].keys()))
for k in ("m_pDenoiseSlider", "m_pDeGhostBlendSlider", "m_pDeGhostSlider"):
    print(repr(float(cp["General"][k])))
)"),
                                  {path});
    // The script prints one line of keys and three numbers. It sets optionxform because
    // configparser would otherwise turn the keys into lower case, and it returns them in file
    // order.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Stops the test here if the script printed something else, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 4) << out.toStdString();
    EXPECT_EQ(lines[0].split(QLatin1Char(',')), kKeysInOrder);
    // Position 25 is stored as (25 - 1) / 99, about 0.2424. The value passes through text, so a
    // small tolerance is allowed.
    EXPECT_NEAR(lines[1].toDouble(), 24.0 / 99.0, 1e-6);
    // The blend slider's default position of 100 is the middle of its range, not the end as on the
    // other two.
    EXPECT_NEAR(lines[2].toDouble(), 0.5, 1e-6);
    EXPECT_NEAR(lines[3].toDouble(), 49.0 / 99.0, 1e-6);

    // Read back, the sliders stand where they stood.
    w->m_pDenoiseSlider->SetValueInt(80);
    w->m_pDeGhostBlendSlider->SetValueInt(7);
    w->m_pDeGhostSlider->SetValueInt(3);
    // The sliders were moved first so that an unread key would show. Going back needs rounding:
    // 0.2424 * 99 + 1 can come out just under 25, and cutting off the fraction would then give 24.
    ASSERT_TRUE(w->FromSettings(QStringLiteral("rawdev")));
    EXPECT_EQ(w->m_pDenoiseSlider->GetValueInt(), 25);
    EXPECT_EQ(w->m_pDeGhostBlendSlider->GetValueInt(), 100);
    EXPECT_EQ(w->m_pDeGhostSlider->GetValueInt(), 50);
}

TEST_F(RawDevelopmentWindowTest, AFileWithOneKeyChangesOnlyThatControl)
{
    m_home.WriteDataFile(QStringLiteral("rawdev.ini"), "[General]\nm_pScaleSpinBox=50\n");
    auto w = Make();
    // The expected record is the defaults with a single field changed, so a key that is absent
    // from the file must not reset or clear its control.
    SRawLoadingOptions expected = WindowDefaults();
    expected.m_dScalePercent = 50.0;
    ExpectSameRecord(w->GetRawLoadingOptions(), expected);
}

TEST_F(RawDevelopmentWindowTest, ValuesSurviveARoundTripThroughTheFile)
{
    {
        auto w = Make();
        w->m_pColorspaceGroupBox->setChecked(true);
        // 23 is the last valid colour space; the next test has 24 refused. The numbers set here
        // differ from the defaults, 23 against 1, 250 against 100, 0 against 4, 6 against 0 and 3
        // against 2, so a key that is lost on the way shows up.
        w->m_pColorspaceComboBox->setCurrentIndex(23);
        w->m_pScaleSpinBox->setValue(250.0);
        w->m_pScaleComboBox->setCurrentIndex(0);
        w->m_pOrientationCheckBox->setChecked(true);
        w->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
        w->m_pDeGhostLocalComboBox->setCurrentIndex(3);
        w->m_pShowAgainCheckBox->setChecked(true);
        // The first window ends with this block. The second one can know the values only from the
        // file.
        ASSERT_TRUE(w->ToSettings(QStringLiteral("rawdev")));
    }
    auto w = Make();
    const SRawLoadingOptions o = w->GetRawLoadingOptions();
    EXPECT_TRUE(o.m_bColorspaceGroup);
    EXPECT_EQ(o.m_iColorspace, 23);
    EXPECT_DOUBLE_EQ(o.m_dScalePercent, 250.0);
    EXPECT_EQ(o.m_iScaleMethod, 0);
    EXPECT_TRUE(o.m_bOrientation);
    EXPECT_EQ(o.m_iAlignmentInterpolation, 6);
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_TRUE(w->m_pShowAgainCheckBox->isChecked());
}

// Indices and values that name nothing keep the default: the loader indexes
// its tables with them.
TEST_F(RawDevelopmentWindowTest, BadValuesKeepTheirDefaults)
{
    const char* indexKeys[] = {"m_pColorspaceComboBox", "m_pScaleComboBox", "m_pAlignmentMTBsizeComboBox",
                               "m_pAlignmentReduceArtifactsComboBox", "m_pDeGhostLocalComboBox"};
    // 24 is one past the last colour space and so tests the exact limit, while -1 is what a combo
    // box without a current item reports. The last two texts are not whole numbers.
    const char* badValues[] = {"-1", "24", "99", "text", "nan"};
    const SRawLoadingOptions defaults = WindowDefaults();
    for (const char* value : badValues) {
        QByteArray file("[General]\n");
        for (const char* key : indexKeys)
            file += QByteArray(key) + '=' + value + '\n';
        // These keys get nan in each pass. Comparisons with NaN are false, so a test such as value
        // < min or value > max would let it through.
        for (const char* key : {"m_pDenoiseSlider", "m_pDeGhostBlendSlider", "m_pDeGhostSlider", "m_pScaleSpinBox"})
            file += QByteArray(key) + "=nan\n";
        // QVariant turns text other than empty, 0 or false into true, so a plain conversion would
        // tick the box for each of these values.
        file += QByteArray("m_pRAWjpgprvlumCheckBox=") + value + '\n';
        m_home.WriteDataFile(QStringLiteral("rawdev.ini"), file);
        auto w = Make();
        SCOPED_TRACE(value);
        ExpectSameRecord(w->GetRawLoadingOptions(), defaults);
        // The record does not carry these two combo boxes, so they are checked on their own. Index
        // 1 of the first one means block size 4, which the engine must have received as well.
        EXPECT_EQ(w->m_pAlignmentMTBsizeComboBox->currentIndex(), 1);
        EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 2);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    }
}

TEST_F(RawDevelopmentWindowTest, TheRecordNeverHoldsAnIndexOutsideItsTable)
{
    auto w = Make();
    // A combo box can stand on no item at all.
    w->m_pColorspaceComboBox->setCurrentIndex(-1);
    w->m_pScaleComboBox->setCurrentIndex(-1);
    w->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(-1);
    const SRawLoadingOptions o = w->GetRawLoadingOptions();
    // No file is read here, so the fallback is index 0 and not the window's default, which would
    // be 1 for the colour space and 4 for the scale method.
    EXPECT_EQ(o.m_iColorspace, 0);
    EXPECT_EQ(o.m_iScaleMethod, 0);
    EXPECT_EQ(o.m_iAlignmentInterpolation, 0);
}

TEST_F(RawDevelopmentWindowTest, TheMTBIndexReachesTheEngineAsBlockSize)
{
    // The block size is twice the index plus 2, so index 2 gives 6. Handing over the raw index
    // would be wrong in all three cases.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 4}, {2, 6}};
    for (const auto& [index, size] : cases) {
        m_home.WriteDataFile(QStringLiteral("rawdev.ini"),
                             QByteArray("[General]\nm_pAlignmentMTBsizeComboBox=") + QByteArray::number(index) + '\n');
        // None of the indices leads to 0, so a value that was not handed over cannot pass for a
        // right one.
        MP_UI_SetAlignMTBSize(0);
        auto w = Make();
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), size) << index;
        // Every save hands it over again.
        MP_UI_SetAlignMTBSize(0);
        ASSERT_TRUE(w->ToSettings(QStringLiteral("rawdev")));
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), size) << index;
    }
}

TEST_F(RawDevelopmentWindowTest, QualityLevelsFollowTheCheckedButtons)
{
    struct Case
    {
        // Lines that follow the section header; the two numbers are the expected levels, counted
        // from 0.
        const char* file;
        int align;
        int denoise;
    };
    // The level is the number of the highest checked button less one, so buttons 2 and 4 give 3.
    // Alignment button 2 is on by default, which is why the third case has to switch it off to
    // reach level 0. With no button checked both functions give 1, which for denoising differs
    // from the default level 0.
    const Case cases[] = {
        {"", 1, 0},
        {"m_pAlignmentQualityButton2=true\nm_pAlignmentQualityButton4=true\n", 3, 0},
        {"m_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton2=false\n", 0, 0},
        {"m_pAlignmentQualityButton2=false\nm_pDenoiseQualityButton1=false\n", 1, 1},
        {"m_pAlignmentQualityButton5=true\nm_pDenoiseQualityButton2=true\nm_pDenoiseQualityButton3=true\n", 4, 2},
        {"m_pDenoiseQualityButton2=true\n", 1, 1},
    };
    for (const Case& c : cases) {
        m_home.WriteDataFile(QStringLiteral("rawdev.ini"), QByteArray("[General]\n") + c.file);
        auto w = Make();
        EXPECT_EQ(w->GetAlignQualityByCheckdState(), c.align) << c.file;
        EXPECT_EQ(w->GetDenoiseQualityByCheckdState(), c.denoise) << c.file;
        EXPECT_EQ(w->GetRawLoadingOptions().m_iAlignmentQuality, c.align) << c.file;
    }
}

TEST_F(RawDevelopmentWindowTest, ImageTypeIndexIsTheFirstCheckedButton)
{
    // Button 6 comes first in the file on purpose: the lowest checked number wins, not the first
    // one read.
    m_home.WriteDataFile(QStringLiteral("rawdev.ini"), "[General]\nTyp6Button=true\nTyp4Button=true\n");
    auto w = Make();
    EXPECT_EQ(w->getImageTypeIndex(), 4);
    w->m_pTyp4Button->setChecked(false);
    w->m_pTyp6Button->setChecked(false);
    // Counting starts at 1, so 0 is free to mean that no type is checked.
    EXPECT_EQ(w->getImageTypeIndex(), 0);
}

TEST_F(RawDevelopmentWindowTest, AWriteThatFailsIsReportedAndKeepsTheOldFile)
{
    m_home.WriteDataFile(QStringLiteral("rawdev.ini"), "[General]\nm_pScaleSpinBox=300\n");
    auto w = Make();
    // Locked only after the old file is written and the window has read it, so the save below is
    // the first write to fail.
    TestSupport::ReadOnlyFolder folder(m_home.DataFolder());
    // Some accounts can write in spite of the permissions. The failure cannot be produced there,
    // so the test is skipped instead of reporting an error.
    if (!folder.Usable())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    w->m_pScaleSpinBox->setValue(20.0);
    EXPECT_FALSE(w->ToSettings(QStringLiteral("rawdev")));
    EXPECT_TRUE(w->LastSettingsError().contains(QStringLiteral("rawdev.ini")));
    folder.Release();
    QFile file(m_home.DataFolder() + QStringLiteral("rawdev.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared as a whole. A writer that emptied the file before it failed would
    // leave the user without the old settings.
    EXPECT_EQ(file.readAll(), QByteArray("[General]\nm_pScaleSpinBox=300\n"));
}

TEST_F(RawDevelopmentWindowTest, TemperaturesOfTheBarAndTheirLimits)
{
    // x = 0, the middle, twice the width and minus the width of a 270-pixel
    // bar.
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::TemperatureAt(0, 270), 1000.0f);
    // The bar runs linearly from 1000 over a span of 15500, so the middle gives 1000 + 0.5 * 15500
    // = 8750. Positions outside the bar are not limited here; whiteBalanceSelected does that.
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::TemperatureAt(135, 270), 8750.0f);
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::TemperatureAt(540, 270), 32000.0f);
    EXPECT_FLOAT_EQ(HDRWhiteBalanceLabel::TemperatureAt(-270, 270), -14500.0f);
    // The last pixel is 269 of 270 and gives about 16443, so the upper limit itself lies just
    // beyond the bar.
    EXPECT_LT(HDRWhiteBalanceLabel::TemperatureAt(269, 270), 16500.0f);

    auto w = Make();
    // Pairs of the temperature given and the one kept. The first two are the values from far right
    // and far left of the bar, pulled back to 16500 and 1000; the third is in range and stays.
    const std::pair<float, float> limits[] = {{32000.0f, 16500.0f}, {-14500.0f, 1000.0f}, {5000.0f, 5000.0f}};
    for (const auto& [given, kept] : limits) {
        w->whiteBalanceSelected(static_cast<f32>(given));
        EXPECT_FLOAT_EQ(w->m_fTemperature, kept);
        EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), static_cast<int>(kept));
        // A temperature picked from the bar selects the manual row, even for 5000, which also has
        // a preset row.
        EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);
    }
}

TEST_F(RawDevelopmentWindowTest, PresetRowsSetTheTemperatureAndAutomaticGivesMinusOne)
{
    auto w = Make();
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    // Changing the row in code sends the list's signal just as a click does, so the window's own
    // handler sets the temperature.
    w->m_pWhiteBalanceListWidget->setCurrentRow(7);
    EXPECT_FLOAT_EQ(w->m_fTemperature, 5000.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 5000);
    EXPECT_FLOAT_EQ(w->GetRawLoadingOptions().m_fTemperature, 5000.0f);

    w->m_pWhiteBalanceListWidget->setCurrentRow(0);
    EXPECT_FLOAT_EQ(w->m_fTemperature, -1.0f);
    // -1 stands for automatic, but the spin box cannot go below its minimum and shows 1000. The
    // text is made transparent so that this number is not taken for a chosen temperature.
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("color: transparent;")));
    EXPECT_FLOAT_EQ(w->GetRawLoadingOptions().m_fTemperature, -1.0f);

    // The hidden manual row changes nothing by itself.
    w->m_pWhiteBalanceListWidget->setCurrentRow(14);
    // Picking a temperature from the bar also selects this row. If the row set a value of its own,
    // it would overwrite the one just picked.
    EXPECT_FLOAT_EQ(w->m_fTemperature, -1.0f);
}

TEST_F(RawDevelopmentWindowTest, GroupStatesAreRememberedClearedAndRecovered)
{
    auto w = Make();
    w->m_pColorspaceGroupBox->setChecked(true);
    w->m_pDeGhostGroupBox->setChecked(true);
    // Must come before the groups are disabled, or the remembered states would all be off.
    w->rememberGroupboxStates();
    w->disableAllGroupboxStates();
    EXPECT_FALSE(w->GetRawLoadingOptions().m_bColorspaceGroup);
    EXPECT_FALSE(w->GetRawLoadingOptions().m_bDeGhostGroup);
    w->recoverGroupboxStates();
    EXPECT_TRUE(w->GetRawLoadingOptions().m_bColorspaceGroup);
    EXPECT_TRUE(w->GetRawLoadingOptions().m_bDeGhostGroup);
    // This group was off from the start. Recovering has to bring back each state and not simply
    // switch the groups on.
    EXPECT_FALSE(w->GetRawLoadingOptions().m_bWhiteBalanceGroup);
}

TEST_F(RawDevelopmentWindowTest, DeGhostingValuesGoBothWaysWithTheFusionDock)
{
    QMainWindow window;
    // The main window is the parent and deletes the dock.
    auto* dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), &window);
    auto w = Make();
    // Each side needs the other: the window hands its values to the dock after a reset, and the
    // dock fetches them when asked.
    w->SetOperatorDock(dock);
    dock->SetRawDevelopment(w.get());
    // The window is the receiver, so Qt drops the connection when the window is destroyed.
    QObject::connect(dock, &HDROperatorDockWidget::deGhostValuesChanged, w.get(),
                     &HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator);

    // Window to dock.
    w->m_pDeGhostGroupBox->setChecked(true);
    w->m_pDeGhostLocalCheckBox->setChecked(true);
    w->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    w->m_pDeGhostBlendSlider->SetValueInt(150);
    w->m_pDeGhostSlider->SetValueInt(20);
    w->m_pDeGhostPanoramaCheckBox->setChecked(true);
    w->ResetToDefaultValues(); // defaults, file, dock
    EXPECT_FALSE(dock->m_pDeGhostGroupBox->isChecked());
    // The reset undid the values set above, so they are set again. The local check box is left out
    // because it is on by default, and the check on the dock below relies on that.
    w->m_pDeGhostGroupBox->setChecked(true);
    w->m_pDeGhostLocalComboBox->setCurrentIndex(0);
    w->m_pDeGhostBlendSlider->SetValueInt(150);
    w->m_pDeGhostSlider->SetValueInt(20);
    // Makes the dock fetch the window's current values.
    dock->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 0);
    EXPECT_TRUE(dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(dock->m_pDeGhostBlendSlider->GetValueInt(), 150);
    EXPECT_EQ(dock->m_pDeGhostSlider->GetValueInt(), 20);

    // Dock to window, through the dock's own slots.
    dock->m_pDeGhostLocalComboBox->setCurrentIndex(3);
    EXPECT_EQ(w->m_pDeGhostLocalComboBox->currentIndex(), 3);
    dock->m_pDeGhostSlider->SetValueInt(90);
    // The slot is called by hand, in place of the signal a user's move would send.
    dock->deGhostSliderValueChanged();
    EXPECT_EQ(w->m_pDeGhostSlider->GetValueInt(), 90);
    dock->m_pDeGhostGroupBox->setChecked(false);
    // QGroupBox sends clicked only for the user, not for setChecked, so the slot has to be called
    // directly.
    dock->deGhostGroupBoxClicked();
    EXPECT_FALSE(w->m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(w->m_pDeGhostLocalComboBox->isEnabled());
    // The strength is filled in although the group is off. At position 90 it is 89 / 99, so a
    // reader has to look at the group's flag before using it.
    EXPECT_FLOAT_EQ(w->GetRawLoadingOptions().m_fDeGhostStrength, w->m_pDeGhostSlider->GetValueF());
}

} // namespace
