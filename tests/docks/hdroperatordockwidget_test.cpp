/*
 * Tests a dock that builds one row of sliders per operator from an XML file and hands the current
 * row's values to the fusion. Each test constructs a dock under its own window, works its widgets
 * or its stored settings directly, and then checks the selected row, the preset, the slider values
 * and the parameter block. The path of the operator file is static state shared by all docks, so
 * it has to be set before a dock is constructed. The project and profile tests go further: they
 * take a snapshot of one dock, store it, load it into a second dock and compare the two.
 */
#include "hdroperatordockwidget.h"

#include "GUI_ComboBox.h"
#include "gui_test_support.h"
#include "hdroperatorlistwidget.h"
#include "hdrslider.h"
#include "modelsettings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// Tolerance for values that are set from decimal literals and read back as float; the round-trip
// tests compare exactly instead.
constexpr float kEps = 1e-6f;

// A dock built from the operator file the test names (the shipped one by
// default), under a window of its own.
struct DockFixture
{
    explicit DockFixture(const QString& operatorFile = QStringLiteral(":/operators/HDROperators.xml"))
    {
        TestSupport::ensureApplication();
        // The path must be in place before the constructor below runs, since it is static and not
        // a constructor argument.
        HDROperatorDockWidget::SetOperatorFilePath(operatorFile);
        window = std::make_unique<QMainWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        // Puts the shipped path back at once, so a dock built later outside this fixture does not
        // pick up the file of this test.
        HDROperatorDockWidget::SetOperatorFilePath(QStringLiteral(":/operators/HDROperators.xml"));
    }

    // Null where the row has no slider in that slot, for example slot 0 of row 0 with the shipped
    // file. Callers dereference only slots they know to be filled.
    HDRSlider* slider(int row, int slot) const { return dock->m_pParameterSliders.at(row)[slot]; }

    std::vector<float> block() const
    {
        // Prefilled with -1 so that an element GetParameterValues leaves unwritten shows up as -1
        // instead of passing for a zero.
        std::vector<float> b(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS, -1.0f);
        dock->GetParameterValues(b.data());
        return b;
    }

    // Passed to the dock as its parent. Qt parents delete their children, so the fixture holds the
    // window by unique_ptr and the dock by a plain pointer.
    std::unique_ptr<QMainWindow> window;
    HDROperatorDockWidget* dock = nullptr;
};

// Only the listed parameter blocks may hold a value, at element 0.
void ExpectBlock(const std::vector<float>& block, std::initializer_list<std::pair<int, float>> values)
{
    std::vector<float> expected(block.size(), 0.0f);
    // Parameter k starts at element k * MP_MAX_PARAMETERSETS, so {2, 0.2f} expects 0.2 in the
    // first set of parameter 2 and zero in its other sets.
    for (const auto& [k, v] : values)
        expected[static_cast<size_t>(k) * MP_MAX_PARAMETERSETS] = v;
    // A failing ASSERT leaves only this helper, at the first wrong element; the calling test runs
    // on.
    for (size_t i = 0; i < block.size(); ++i)
        ASSERT_NEAR(block[i], expected[i], kEps) << "element " << i;
}

// Returns the full path of the new file. The QFile closes when the function returns, which flushes
// the content, so the caller can open the path straight away.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

// Builds one slider element with a default of 0.3. The order also goes into the name, so
// Parameter(5) is called P5.
QByteArray Parameter(int order, bool visible = true)
{
    // "%2" occurs twice and one arg() call fills both places. The lone percent sign in unit has no
    // digit after it, so arg() leaves it alone.
    return QStringLiteral("<parameter visible=\"%1\" order=\"%2\" type=\"slider\" style=\" \" tooltip=\"t\" "
                          "name=\"P%2\" low=\"a\" high=\"b\" unit=\"%\" min=\"0\" max=\"100\" default=\"0.3\" "
                          "grating=\"0\"/>")
        .arg(visible ? 1 : 0)
        .arg(order)
        .toUtf8();
}

QByteArray OperatorFile(const QByteArray& operators)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + operators + "</operators>\n";
}

// Wraps ready-made parameter elements in one operator. The visible and version defaults describe
// an operator the dock accepts; tests override them to get one that is skipped.
QByteArray Operator(const char* name, const char* kernel, const QByteArray& parameters, const char* visible = "1",
                    const char* version = "0")
{
    // The four texts go in with a single arg() call, which does not search inserted text for
    // further place markers. The parameters are appended afterwards because they contain percent
    // signs of their own.
    return QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"%4\" whiteopacity=\"0\">")
               .arg(QLatin1String(visible), QLatin1String(version), QLatin1String(name), QLatin1String(kernel))
               .toUtf8()
        + parameters + "</operator>\n";
}

} // namespace

TEST(HDROperatorDock, ShippedFileGivesTwoOperatorsAndFivePresetsWithDurchschnittSelected)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // The global pointer has to refer to the dock that was just built.
    EXPECT_EQ(g_pHDROperatorDockWidget, f.dock);
    // An ASSERT, because the lines below ask for rows 0 and 1 by index.
    ASSERT_EQ(d.m_uiOperatorCount, 2u);
    EXPECT_EQ(d.GetOperatorName(0), QStringLiteral("Durchschnitt"));
    EXPECT_EQ(d.GetOperatorName(1), QStringLiteral("Entropie"));
    ASSERT_EQ(d.m_pHDRPresetComboBox->count(), 5);
    EXPECT_EQ(d.m_pHDRPresetComboBox->itemText(0), QStringLiteral("HDR Preset Durchschintt"));
    EXPECT_EQ(d.m_pHDRPresetComboBox->itemText(4), QStringLiteral("HDR Preset Entropie sehr weich"));

    // The closing reset selects "Entropie", whose defaults leave preset 3,
    // so the dock falls back to preset 0 and its operator "Durchschnitt".
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_EQ(d.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetKernelName(), QStringLiteral("MP_calcPixelHDRaverage"));
    ExpectBlock(f.block(), {{2, 0.2f}});

    // Only the visible parameters of the file have sliders.
    for (int slot = 0; slot < HDROperatorDockWidget::kParameterSlots; ++slot) {
        EXPECT_EQ(f.slider(0, slot) != nullptr, slot == 2) << slot;
        EXPECT_EQ(f.slider(1, slot) != nullptr, slot >= 2 && slot <= 4) << slot;
    }

    // Only the preset group is shown; the others keep their values hidden.
    EXPECT_FALSE(d.m_pHDRPresetGroupBox->isHidden());
    // isHidden() tells whether a widget itself was hidden. isVisible() would be false for all of
    // them here, as the fixture never shows the window.
    for (QWidget* w : std::initializer_list<QWidget*>{
             d.m_pHDRFusionGroupBox, d.m_pFusionSumsGroupBox, d.m_pOperatorListWidget, d.m_pSmoothingGroupBox,
             d.m_pOperatorGroupBox, d.m_pDeGhostGroupBox, d.m_pDepthmapGroupBox, d.m_pSigmoidGroupBox,
             d.m_pExportCatalogButton, d.m_pExportEditorButton, d.m_pExportEditorLiteButton, d.m_pExportCancelButton})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    EXPECT_EQ(d.height(), 90);
    EXPECT_EQ(d.m_pHDRPresetComboBox->width(), 272);
    EXPECT_TRUE(d.m_pHDRMode2Button->isChecked());
    EXPECT_EQ(d.m_pHDRFusionComboBox->currentIndex(), 0);

    // Construction states of the hidden groups.
    EXPECT_NEAR(d.m_pSigmoidSlider->GetValueF(), 0.5f, kEps);
    // A ModelSettings constructed on the spot must report the same value as the slider. The
    // project test repeats this with 0.8, which rules out a mere default.
    EXPECT_NEAR(ModelSettings().m_fHDRSigmoid, 0.5f, kEps);
    EXPECT_NEAR(d.m_pDepthmapSmoothSlider->GetValueF(), 0.5f, kEps);
    EXPECT_NEAR(d.m_pDepthmapErodeSlider->GetValueF(), 0.0f, kEps);
    EXPECT_TRUE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(d.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(d.m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(d.m_pDeGhostBlendSlider->GetValueInt(), 0);
    EXPECT_EQ(d.m_pDeGhostSlider->GetValueInt(), 50);
}

// Only the recorded host's send-back button shows, and the cancel button only
// in filter mode; host names compare exactly.
TEST(HDROperatorDock, ExportAreaFollowsTheHostThatHandedOver)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    struct Case
    {
        const char* application;
        const char* type;
        bool catalog, editor, lite, cancel;
    };
    // One dock goes through the rows in order, so each call must also hide what the previous one
    // showed. The second row, for instance, needs the editor and cancel buttons of the first gone
    // again.
    const Case cases[] = {
        {"HostEditor", "FILTER", false, true, false, true},
        {"HostCatalog", "EXPORT", true, false, false, false},
        {"HostEditorElements", "FILTER", false, false, true, true},
        {"hosteditor", "FILTER", false, false, false, true},
        {"none", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        d.SetExportAreaByImportApplication(c.application, c.type);
        EXPECT_EQ(!d.m_pExportCatalogButton->isHidden(), c.catalog) << c.application;
        EXPECT_EQ(!d.m_pExportEditorButton->isHidden(), c.editor) << c.application;
        EXPECT_EQ(!d.m_pExportEditorLiteButton->isHidden(), c.lite) << c.application;
        EXPECT_EQ(!d.m_pExportCancelButton->isHidden(), c.cancel) << c.application;
    }
}

TEST(HDROperatorDock, PresetsAndOperatorsAreTranslated)
{
    // Needed before the fixture does the same, because a translator can only be installed on an
    // existing application object.
    TestSupport::ensureApplication();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(LUMETRA_BUILD_DIR "/translations/vezurizere_fr_FR.qm")));
    // Installed only while the dock is built. The French texts expected below must therefore have
    // been fetched during construction and must outlast the removal of the translator.
    QCoreApplication::installTranslator(&translator);
    DockFixture f;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(f.dock->m_pHDRPresetComboBox->itemText(3), QStringLiteral("Entropie douce"));
    EXPECT_EQ(f.dock->GetOperatorName(0), QStringLiteral("Moyenne"));
    EXPECT_EQ(f.dock->m_pHDRPresetGroupBox->title(), QStringLiteral("Préréglages HDR"));
    EXPECT_EQ(f.dock->m_pOperatorListWidget->m_pResetAction->text(), QStringLiteral("réinitialiser"));
}

TEST(HDROperatorDock, PresetsSelectTheirOperatorAndHandItsValuesToTheFusion)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    QSignalSpy updated(f.dock, &HDROperatorDockWidget::operatorUpdated);

    d.m_pHDRPresetComboBox->setCurrentIndex(4); // "HDR Preset Entropie sehr weich"
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_EQ(d.GetKernelName(), QStringLiteral("MP_calcPixelFastHDRentropy"));
    // Parameters 2, 3 and 4 are the slots in which row 1 has sliders; the rest of the block has to
    // be zero.
    ExpectBlock(f.block(), {{2, 0.1f}, {3, 0.5f}, {4, 0.5f}});
    EXPECT_FALSE(d.IsChangedToPreset());
    // The test asks for at least one signal and leaves open how many a preset change sends.
    EXPECT_GE(updated.count(), 1);

    d.m_pHDRPresetComboBox->setCurrentIndex(0); // "HDR Preset Durchschintt"
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    // The block describes the current operator only: parameters 3 and 4 are zero again although
    // the sliders of Entropie still hold their values.
    ExpectBlock(f.block(), {{2, 0.2f}});
    // Entropie keeps the values its preset gave it.
    EXPECT_NEAR(f.slider(1, 4)->GetValueF(), 0.5f, kEps);
}

TEST(HDROperatorDock, ASliderLeavingThePresetFallsBackToTheFirstPreset)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    d.m_pHDRPresetComboBox->setCurrentIndex(3); // Entropie weich
    ASSERT_EQ(d.GetCurrentHDRAlgorithmIndex(), 1);

    // Setting the value and announcing it are two steps. The dock is expected to compare against
    // the preset once EmitValueUpdated has been called.
    f.slider(1, 4)->SetValueF(0.9f);
    f.slider(1, 4)->EmitValueUpdated();
    EXPECT_EQ(d.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    ExpectBlock(f.block(), {{2, 0.2f}});

    // With entry 0 already selected a changed slider applies nothing.
    f.slider(0, 2)->SetValueF(0.7f);
    f.slider(0, 2)->EmitValueUpdated();
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_NEAR(f.slider(0, 2)->GetValueF(), 0.7f, kEps);
}

TEST(HDROperatorDock, ResetOfARowThatIsNotCurrentKeepsTheSelection)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    f.slider(1, 3)->SetValueF(0.9f);
    f.slider(1, 4)->SetValueF(0.1f);
    // The reset action works on the item stored here and not on the current row, so the test
    // points it at row 1 while row 0 stays selected.
    d.m_pOperatorListWidget->m_pListWidgetItem = d.m_pOperatorListWidget->item(1);
    emit d.m_pOperatorListWidget->m_pResetAction->triggered();
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    // Both sliders return to 0.5, one from above and one from below.
    EXPECT_NEAR(f.slider(1, 3)->GetValueF(), 0.5f, kEps);
    EXPECT_NEAR(f.slider(1, 4)->GetValueF(), 0.5f, kEps);
}

TEST(HDROperatorDock, SmoothingLevelsFollowTheSliderAndSetItWithoutApplyingAPreset)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // Durchschnitt is current at this point and has no slider in slot 4, the one the levels belong
    // to, so the box is disabled with a single entry.
    EXPECT_FALSE(d.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(d.m_pSmoothingComboBox->count(), 1);

    d.m_pHDRPresetComboBox->setCurrentIndex(1); // Entropie scharf: Glättung 0
    ASSERT_EQ(d.GetCurrentHDRAlgorithmIndex(), 1);
    EXPECT_TRUE(d.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(d.m_pSmoothingComboBox->currentIndex(), 1);

    // The levels lie 0.25 apart and start at entry 1, so a match gives value * 4 + 1: 0.25 is
    // entry 2 and 0.75 is entry 4. Entry 0 stands for a value that is no level. That holds for
    // 0.27 and also for 1.0, which the formula would put at entry 5.
    const struct
    {
        float value;
        int entry;
    } cases[] = {{0.25f, 2}, {0.75f, 4}, {0.27f, 0}, {1.0f, 0}};
    for (const auto& c : cases) {
        f.slider(1, 4)->SetValueF(c.value);
        // Called by hand because the test changes the slider without announcing it.
        d.updateSmoothingComboBox();
        EXPECT_EQ(d.m_pSmoothingComboBox->currentIndex(), c.entry) << c.value;
    }

    // Starts from a preset other than 0, so that the fall back to entry 0 below is a real change.
    // The spy is created afterwards and counts only what the smoothing box causes.
    d.m_pHDRPresetComboBox->setCurrentIndex(2);
    QSignalSpy updated(f.dock, &HDROperatorDockWidget::operatorUpdated);
    d.m_pSmoothingComboBox->setCurrentIndex(3); // "weich"
    EXPECT_NEAR(f.slider(1, 4)->GetValueF(), 0.5f, kEps);
    EXPECT_EQ(d.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 1); // preset 0 was not applied
    EXPECT_EQ(updated.count(), 1);
}

TEST(HDROperatorDock, OperatorFilesOutsideTheShippedOneBuildASafeDock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Twelve parameter elements: the twelfth has no slot in a row of eleven
    // and is left out instead of being written past the row.
    QByteArray twelve;
    // The twelfth element repeats order 0, a valid order, so it cannot be dropped merely for an
    // order out of range.
    for (int k = 0; k < 12; ++k)
        twelve += Parameter(k == 11 ? 0 : k);
    {
        DockFixture f(WriteFile(dir, QStringLiteral("twelve.xml"),
                                OperatorFile(Operator("Zwölf", "MP_twelve", twelve))));
        ASSERT_EQ(f.dock->m_uiOperatorCount, 1u);
        for (int slot = 0; slot < HDROperatorDockWidget::kParameterSlots; ++slot)
            EXPECT_NE(f.slider(0, slot), nullptr) << slot;
        // Searches the whole page, so a slider that was created for the twelfth element without
        // being entered in the row would be counted too.
        EXPECT_EQ(f.dock->m_pOperatorStackedWidget->widget(0)->findChildren<HDRSlider*>().size(), 11);
        const std::vector<float> b = f.block();
        // The default of 0.3 arrives as 0.3 although the element has min 0 and max 100, so a
        // default is a fraction and not a value in the displayed unit.
        for (int k = 0; k < MP_MAX_PARAMETER; ++k)
            EXPECT_NEAR(b[k * MP_MAX_PARAMETERSETS], 0.3f, 0.01f) << k;
    }

    // Hidden operators and those of a later format are skipped; hidden
    // parameters and orders outside the element count get no slider.
    {
        // A is hidden and B has version 301, which leaves C as row 0. C's first element is visible
        // with order 1 and its second is hidden with order 0.
        const QByteArray file = OperatorFile(Operator("A", "MP_a", Parameter(0) + Parameter(5), "0")
                                             + Operator("B", "MP_b", Parameter(1) + Parameter(0, false), "1", "301")
                                             + Operator("C", "MP_c", Parameter(1) + Parameter(0, false)));
        DockFixture f(WriteFile(dir, QStringLiteral("mixed.xml"), file));
        ASSERT_EQ(f.dock->m_uiOperatorCount, 1u);
        EXPECT_EQ(f.dock->GetKernelName(), QStringLiteral("MP_c"));
        // The slider sits in slot 0 although its order is 1: the slot follows the position of the
        // element in the file, not its order.
        EXPECT_NE(f.slider(0, 0), nullptr);
        EXPECT_EQ(f.slider(0, 1), nullptr);
        EXPECT_EQ(f.dock->m_pHDRPresetComboBox->count(), 1); // only presets of operator row 0
    }

    // A document that does not parse, and a missing file: no operators, an
    // empty preset box, and nothing for the fusion.
    for (const QString& path : {WriteFile(dir, QStringLiteral("broken.xml"), "<operators><operator name=\"x\""),
                                dir.filePath(QStringLiteral("missing.xml"))}) {
        DockFixture f(path);
        EXPECT_EQ(f.dock->m_uiOperatorCount, 0u);
        EXPECT_EQ(f.dock->m_pHDRPresetComboBox->count(), 0);
        EXPECT_EQ(f.dock->m_pHDRPresetComboBox->currentIndex(), -1);
        EXPECT_EQ(f.dock->m_pOperatorListWidget->height(), 8);
        EXPECT_TRUE(f.dock->GetKernelName().isEmpty());
        // Even without an operator every element is written, otherwise the -1 from block() would
        // remain.
        ExpectBlock(f.block(), {});
        QSettings settings(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
        // Saving and loading with no rows must get by without a current operator, and the index
        // has to stay at -1 afterwards.
        f.dock->SaveProject(settings, QString());
        f.dock->LoadProject(settings, QString());
        EXPECT_EQ(f.dock->GetCurrentHDRAlgorithmIndex(), -1);
    }
}

// --- Project section -------------------------------------------------------------------------

namespace {

// Snapshot of the values a project or profile stores. Fusion kind and metric are left out because
// a load starts them afresh.
struct SDockValues
{
    int preset = 0;
    int row = 0;
    std::vector<float> parameters;
    float sigmoid = 0, smooth = 0, erode = 0, blend = 0, deghost = 0;
    bool inverted = false, group = false, local = false, panorama = false;
    int method = 0;
};

SDockValues Read(const DockFixture& f)
{
    const HDROperatorDockWidget& d = *f.dock;
    SDockValues v;
    v.preset = d.m_pHDRPresetComboBox->currentIndex();
    v.row = d.GetCurrentHDRAlgorithmIndex();
    for (const auto& row : d.m_pParameterSliders)
        for (const HDRSlider* s : row)
            v.parameters.push_back(s ? s->GetValueF() : -1.0f);
    v.sigmoid = d.m_pSigmoidSlider->GetValueF();
    v.smooth = d.m_pDepthmapSmoothSlider->GetValueF();
    v.erode = d.m_pDepthmapErodeSlider->GetValueF();
    v.blend = d.m_pDeGhostBlendSlider->GetValueF();
    v.deghost = d.m_pDeGhostSlider->GetValueF();
    v.inverted = d.m_pDepthmapInvertButton->isChecked();
    v.group = d.m_pDeGhostGroupBox->isChecked();
    v.local = d.m_pDeGhostLocalCheckBox->isChecked();
    v.panorama = d.m_pDeGhostPanoramaCheckBox->isChecked();
    v.method = d.m_pDeGhostLocalComboBox->currentIndex();
    return v;
}

// Compares floats exactly, so a stored value has to come back without rounding loss. EXPECT is
// used throughout to report all differing fields in one run.
void ExpectSame(const SDockValues& a, const SDockValues& b)
{
    EXPECT_EQ(a.preset, b.preset);
    EXPECT_EQ(a.row, b.row);
    EXPECT_EQ(a.parameters, b.parameters);
    EXPECT_EQ(a.sigmoid, b.sigmoid);
    EXPECT_EQ(a.smooth, b.smooth);
    EXPECT_EQ(a.erode, b.erode);
    EXPECT_EQ(a.blend, b.blend);
    EXPECT_EQ(a.deghost, b.deghost);
    EXPECT_EQ(a.inverted, b.inverted);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.local, b.local);
    EXPECT_EQ(a.panorama, b.panorama);
    EXPECT_EQ(a.method, b.method);
}

// Changes every stored value away from what a fresh dock holds.
void ChangeEverything(DockFixture& f)
{
    HDROperatorDockWidget& d = *f.dock;
    // Comes first, because choosing a preset writes values into the sliders of its operator. The
    // slider changes that follow are not announced, so the dock stays on preset 4.
    d.m_pHDRPresetComboBox->setCurrentIndex(4);
    f.slider(0, 2)->SetValueF(0.7f); // the operator that is not selected
    d.m_pSigmoidSlider->SetValueF(0.8f);
    d.m_pDepthmapSmoothSlider->SetValueF(0.3f);
    d.m_pDepthmapErodeSlider->SetValueF(0.6f);
    d.m_pDepthmapInvertButton->setChecked(true);
    d.m_pDeGhostGroupBox->setChecked(false);
    // A fresh dock has this box off already, but a load that finds no key turns it on. Off is
    // therefore the value that proves the stored key was read.
    d.m_pDeGhostLocalCheckBox->setChecked(false);
    d.m_pDeGhostLocalComboBox->setCurrentIndex(1);
    d.m_pDeGhostBlendSlider->SetValueF(0.25f);
    d.m_pDeGhostSlider->SetValueF(0.9f);
    d.m_pDeGhostPanoramaCheckBox->setChecked(true);
}

} // namespace

TEST(HDROperatorDockProject, EveryKeyRoundTripsIntoAFreshDockWithoutRecalculation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.ini"));
    SDockValues saved;
    {
        DockFixture f;
        ChangeEverything(f);
        saved = Read(f);
        // Declared after the dock and destroyed before it; the destructor of QSettings writes
        // pending changes to disk, so the file is complete when the block ends.
        QSettings settings(path, QSettings::IniFormat);
        f.dock->SaveProject(settings, dir.path());
    }
    // Row 0 is what a fresh dock selects anyway, so only a saved row 1 shows that the load
    // restores the selection.
    ASSERT_EQ(saved.row, 1);

    DockFixture f;
    // Fusion kind and metric are not stored; a load starts them afresh.
    f.dock->m_pHDRFusionComboBox->setCurrentIndex(1);
    f.dock->SetHdrFusionButtonState();
    // Both spies are created after the setup above, so they see only signals sent by the load, and
    // there must be none.
    QSignalSpy updated(f.dock, &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(f.dock, &HDROperatorDockWidget::operatorUpdatedForced);
    {
        QSettings settings(path, QSettings::IniFormat);
        f.dock->LoadProject(settings, dir.path());
    }
    ExpectSame(Read(f), saved);
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(f.dock->m_pHDRFusionComboBox->currentIndex(), 0);
    // Not the state of a new dock, which has m_pHDRMode2Button checked: a load ends with the other
    // button.
    EXPECT_TRUE(f.dock->m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(f.dock->m_pHDRMode2Button->isChecked());
    // Disabled because the check box for local mode was stored as off.
    EXPECT_FALSE(f.dock->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_NEAR(ModelSettings().m_fHDRSigmoid, saved.sigmoid, kEps);

    // An outside reader sees the keys in the dock's own section.
    const QJsonObject ini = TestSupport::readIniWithPython(path);
    ASSERT_FALSE(ini.contains(QStringLiteral("error"))) << ini.value(QStringLiteral("error")).toString().toStdString();
    const QJsonObject section = ini.value(QStringLiteral("OperatorDock")).toObject();
    EXPECT_EQ(section.value(QStringLiteral("Operator")).toString(), QStringLiteral("1"));
    EXPECT_EQ(section.value(QStringLiteral("Preset")).toString(), QStringLiteral("4"));
    // Row and slot are padded to four digits, and the INI format of QSettings writes the group
    // separator as a backslash. Row 0 has no slider in slot 0, so no key exists for it.
    EXPECT_TRUE(section.contains(QStringLiteral("Operator0000\\Parameter0002")));
    EXPECT_TRUE(section.contains(QStringLiteral("Operator0001\\Parameter0004")));
    EXPECT_FALSE(section.contains(QStringLiteral("Operator0000\\Parameter0000")));
    EXPECT_EQ(section.value(QStringLiteral("m_pDeGhostPanoramaCheckBox")).toString(), QStringLiteral("true"));
}

TEST(HDROperatorDockProject, MissingKeysGiveTheDefaultsAndKeepThePanoramaBox)
{
    DockFixture f;
    HDROperatorDockWidget& d = *f.dock;
    // Moves the dock away from its initial state first, so the values found after the load must
    // come from the load and not from construction.
    ChangeEverything(f);
    QTemporaryDir dir;
    QSettings empty(dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
    d.LoadProject(empty, dir.path());

    // Every slider to its minimum, then row 0 whose selection leaves preset 4,
    // so preset 0 is applied to it.
    EXPECT_EQ(d.GetCurrentHDRAlgorithmIndex(), 0);
    EXPECT_EQ(d.m_pHDRPresetComboBox->currentIndex(), 0);
    EXPECT_NEAR(f.slider(0, 2)->GetValueF(), 0.2f, kEps);
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_EQ(f.slider(1, slot)->GetValueF(), 0.0f) << slot;
    EXPECT_NEAR(d.m_pSigmoidSlider->GetValueF(), 0.5f, kEps);
    EXPECT_NEAR(d.m_pDepthmapSmoothSlider->GetValueF(), 0.5f, kEps);
    EXPECT_EQ(d.m_pDepthmapErodeSlider->GetValueF(), 0.0f);
    EXPECT_FALSE(d.m_pDepthmapInvertButton->isChecked());
    // Missing keys do not lead back to the state of a new dock. Here the group box is off, local
    // mode on and the blend at 100, where construction gives on, off and 0.
    EXPECT_FALSE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(d.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(d.m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(d.m_pDeGhostBlendSlider->GetValueInt(), 100);
    EXPECT_EQ(d.m_pDeGhostSlider->GetValueInt(), 50);
    // Still checked from ChangeEverything, since without a key the load leaves this box as it was.
    EXPECT_TRUE(d.m_pDeGhostPanoramaCheckBox->isChecked());
}

TEST(HDROperatorDockProject, StoredValuesOutsideTheDocksRangesAreRead)
{
    // With two operators only 0 and 1 are valid rows. The first value past the end, larger ones,
    // negative ones and text that is no number all lead to row 0.
    struct
    {
        const char* operatorValue;
        int row;
    } const rows[] = {{"1", 1}, {"2", 0}, {"7", 0}, {"-1", 0}, {"-3", 0}, {"x", 0}};
    QTemporaryDir dir;
    for (const auto& c : rows) {
        DockFixture f;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        QFile::remove(path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Plain decimal text and a text that is no number under float keys.
            file.write(QByteArray("[OperatorDock]\nOperator=") + c.operatorValue
                       + "\nSigmoid=0.75\nDepthSmooth=abc\nOperator0000\\Parameter0002=0.4\n");
        }
        QSettings settings(path, QSettings::IniFormat);
        f.dock->LoadProject(settings, QString());
        EXPECT_EQ(f.dock->GetCurrentHDRAlgorithmIndex(), c.row) << c.operatorValue;
        EXPECT_FALSE(f.dock->GetKernelName().isEmpty()) << c.operatorValue;
        EXPECT_NEAR(f.dock->m_pSigmoidSlider->GetValueF(), 0.75f, kEps);
        // A key that is present but unreadable gives 0, unlike a missing key, which gives the
        // default of 0.5.
        EXPECT_EQ(f.dock->m_pDepthmapSmoothSlider->GetValueF(), 0.0f);
        if (c.row == 0) {
            // The new dock is on preset 0 already, so no preset change writes 0.2 over the stored
            // 0.4, as happens in the test above when the dock comes from preset 4.
            EXPECT_NEAR(f.slider(0, 2)->GetValueF(), 0.4f, kEps);
        }
    }
}

// --- Profiles --------------------------------------------------------------------------------

TEST(HDROperatorDockProfile, ProfileRoundTripsAndHoldsOnlyHeaderAndSection)
{
    QTemporaryDir dir;
    // The file starts with a key for a row that does not exist and with a foreign section. Both
    // must be gone after the save, which shows that it replaces the old content and does not merge
    // into it.
    const QString path = WriteFile(dir, QStringLiteral("profile.ini"),
                                   "[OperatorDock]\nOperator0009\\Parameter0000=1\n[Other]\nstale=1\n");
    SDockValues saved;
    {
        DockFixture f;
        ChangeEverything(f);
        saved = Read(f);
        QString error;
        ASSERT_TRUE(f.dock->SaveProfile(path, &error)) << error.toStdString();
    }
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(path), 1);

    const QJsonObject ini = TestSupport::readIniWithPython(path);
    ASSERT_FALSE(ini.contains(QStringLiteral("error")));
    // QJsonObject returns its keys sorted, so the comparison does not depend on the order of the
    // sections in the file.
    EXPECT_EQ(ini.keys(), (QStringList{QStringLiteral("General"), QStringLiteral("OperatorDock")}));
    const QJsonObject general = ini.value(QStringLiteral("General")).toObject();
    EXPECT_EQ(general.value(QStringLiteral("VersionMajor")).toString(), QStringLiteral("6"));
    EXPECT_EQ(general.value(QStringLiteral("VersionMinor")).toString(), QStringLiteral("63"));
    EXPECT_EQ(general.value(QStringLiteral("VersionBuild")).toString(), QStringLiteral("3376"));
    EXPECT_EQ(general.value(QStringLiteral("VersionFamily")).toString(), QStringLiteral("1"));
    EXPECT_EQ(general.value(QStringLiteral("VersionVersion")).toString(), QStringLiteral("300"));
    EXPECT_FALSE(ini.value(QStringLiteral("OperatorDock")).toObject().contains(QStringLiteral("Operator0009\\Parameter0000")));

    DockFixture f;
    QString error;
    // The result uses the same code for success as IsProfileCompatible.
    EXPECT_EQ(f.dock->LoadProfile(path, &error), 1);
    ExpectSame(Read(f), saved);
}

TEST(HDROperatorDockProfile, UnreadableProfilesAreRefusedAndChangeNothing)
{
    QTemporaryDir dir;
    DockFixture f;
    // With a changed dock, a failed load that had reset anything to its default would be noticed
    // by the comparison.
    ChangeEverything(f);
    const SDockValues before = Read(f);
    // Three kinds of unreadable path: no file at all, a folder, and a file whose section header
    // lacks its closing bracket.
    const QString paths[] = {dir.filePath(QStringLiteral("missing.ini")), dir.path(),
                             WriteFile(dir, QStringLiteral("damaged.ini"), "[OperatorDock\nOperator=0\n")};
    for (const QString& path : paths) {
        QString error;
        EXPECT_EQ(f.dock->LoadProfile(path, &error), -1) << path.toStdString();
        // The message has to name the path, so the user can tell which file was refused.
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        ExpectSame(Read(f), before);
    }

    // A folder that cannot take the file: the save fails and says so.
    QString error;
    EXPECT_FALSE(f.dock->SaveProfile(dir.filePath(QStringLiteral("no/such/folder/p.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(HDROperatorDockProfile, CompatibilityFollowsFamilyFormatAndA64BitVersion)
{
    // If a major counts 100000000, major 43 gives 4300000000, just above the 32-bit limit of
    // 4294967295. Wrapped around it would be 5032704, look older than 6.63.3376 and be accepted
    // instead of giving -3. The very negative build tests the other direction: it must stay an
    // older version and give 1.
    struct
    {
        const char* header;
        // 1 is compatible, -1 a wrong or missing family, -2 a wrong or missing format version, and
        // -3 a program version newer than 6.63.3376. Older versions are accepted, so 5.99.99999
        // gives 1: the major outweighs the larger minor and build.
        int result;
    } const cases[] = {
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3376\nVersionFamily=1\nVersionVersion=300\n", 1},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3377\nVersionFamily=1\nVersionVersion=300\n", -3},
        {"VersionMajor=7\nVersionMinor=0\nVersionBuild=0\nVersionFamily=1\nVersionVersion=300\n", -3},
        {"VersionMajor=5\nVersionMinor=99\nVersionBuild=99999\nVersionFamily=1\nVersionVersion=300\n", 1},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3376\nVersionFamily=2\nVersionVersion=300\n", -1},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3376\nVersionVersion=300\n", -1},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3376\nVersionFamily=1\n", -2},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=3376\nVersionFamily=1\nVersionVersion=301\n", -2},
        // Majors whose version number does not fit 32 bits, nor 64 bits.
        {"VersionMajor=43\nVersionMinor=0\nVersionBuild=0\nVersionFamily=1\nVersionVersion=300\n", -3},
        {"VersionMajor=3000000000\nVersionMinor=0\nVersionBuild=0\nVersionFamily=1\nVersionVersion=300\n", -3},
        {"VersionMajor=92233720369\nVersionMinor=0\nVersionBuild=0\nVersionFamily=1\nVersionVersion=300\n", -3},
        {"VersionMajor=6\nVersionMinor=63\nVersionBuild=-9223372036854775807\nVersionFamily=1\nVersionVersion=300\n",
         1},
        {"", -1},
    };
    QTemporaryDir dir;
    int i = 0;
    for (const auto& c : cases) {
        // Each case gets a file of its own, p0.ini, p1.ini and so on, so no case can see the
        // header of another.
        const QString path =
            WriteFile(dir, QStringLiteral("p%1.ini").arg(i++), QByteArray("[General]\n") + c.header);
        EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(path), c.result) << c.header;
    }
    // A missing file shares its code with a foreign family, as does the empty header in the table.
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(dir.filePath(QStringLiteral("missing.ini"))), -1);
}
