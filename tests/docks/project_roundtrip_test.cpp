// A project saved and opened through the real participants - the exposure
// series, the fusion dock, the post-processing dock and the presets dock -
// brings back the same fusion settings, the same chain and, applied to the
// picture, the same result bit for bit.
#include "exposure.h"
#include "exposureseries.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "PPChainList.h"
#include "GUI_ComboBox.h"
#include "project/databufferstore.h"
#include "project/projectmanager.h"

#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "Helper_ImageBuffer.h"
#include "MP_calc.h"
#include "MP_compress.h"
#include "MP_settings.h"
#include "postprocessing/CPostProcessing.h"
#include "userfolders.h"

#include <memory>
#include <vector>

namespace {

// Qt allows one application object per process, so one made by another test is reused. Otherwise
// one is created here and kept until the process ends.
QApplication& roundTripApp()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    // QApplication keeps references to argc and argv, so they must live as long as it does; locals
    // of a single call would dangle.
    static int argc = 1;
    static char name[] = "test_docks";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// The window side: the series is made and deleted as the main window does;
// the messages are counted.
class Host : public IProjectHost
{
public:
    // Null stands for no series; the tests also read and reset it directly.
    std::unique_ptr<CExposureSeries> m_pSeries;
    // Never set back to zero, so within one test it adds up over all opens.
    int m_iIncomplete = 0;
    bool HasSeries() const override { return m_pSeries != nullptr; }
    // Assigning the new series destroys one that was still held.
    void CreateSeries() override { m_pSeries = std::make_unique<CExposureSeries>(); }
    void DeleteSeries() override { m_pSeries.reset(); }
    bool SeriesHasPictures() const override { return m_pSeries && !m_pSeries->m_vecExposures.isEmpty(); }
    void ShowProjectIncomplete() override { ++m_iIncomplete; }
};

using Pixels = std::vector<unsigned short>;

// The chain applied to a picture at its own size.
Pixels Apply(CPostProcessing& chain, const unsigned short* picture, int width, int height)
{
    // The same size is passed twice, so the picture is processed without scaling. An empty result
    // means InitBuffer failed; callers have to check for it.
    const QSize size(width, height);
    if (!CPostProcessing::InitBuffer(picture, size, size, false))
        return {};
    chain.Process(static_cast<unsigned>(width), static_cast<unsigned>(height), false);
    const unsigned short* result = CPostProcessing::GetBuffer();
    // The result sits in a buffer belonging to the class, not to the chain, so it is copied out
    // before another run can replace it. Three values per pixel: 7 x 5 gives 105.
    return Pixels(result, result + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
}

// What a chain is made of, every value included.
std::vector<float> Describe(const CPostProcessing& chain)
{
    // Flattens the chain in operator order: ID, active flag, then for each parameter group its
    // type and its whole value array. Two chains with different operators can differ in length, so
    // compare the sizes before comparing by index.
    std::vector<float> v;
    for (const auto& op : chain.m_veOperators) {
        v.push_back(static_cast<float>(op.uiID));
        v.push_back(op.bActive ? 1.0f : 0.0f);
        for (const auto& group : op.vParameters) {
            v.push_back(static_cast<float>(group.eType));
            v.insert(v.end(), std::begin(group.pfValues), std::end(group.pfValues));
        }
    }
    return v;
}

// Connects the two docks, the fusion dock and a project manager over a temporary home folder.
// SetUp changes process-wide state (HOME, the data buffer service, the engine settings), and
// TearDown puts back HOME, the service and the buffer settings for the tests that follow.
class ProjectRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roundTripApp();
        // The static's initializer runs once per process, so the engine is started for the first
        // test only; the settings below are set again for each one.
        static bool engineStarted = [] {
            MP_UI_Init("", 2);
            return true;
        }();
        (void)engineStarted;
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetSaveTimeLineMode(0);
        ASSERT_TRUE(home.isValid());
        // The old value is kept for TearDown. HOME has to point to the temporary folder before the
        // user data folder is asked for and before the docks are built.
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(Platform::userDataFolder()));
        Helper::SetDataBufferService(&service);
        // In the main window's order of construction: the fusion dock first.
        fusionWindow = std::make_unique<QMainWindow>();
        fusion = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), fusionWindow.get());
        postProcessing = std::make_unique<HDRPostProcessingDockWidget>("pp", nullptr);
        presets = std::make_unique<HDRPresetsDockWidget>("presets", nullptr);
        // The tests click tiles 1 and 2, counted from zero.
        ASSERT_GE(presets->PresetCount(), 3) << "the shipped presets are needed";
        // The main window's part: a change of the dock's chain is reported
        // to the presets dock.
        QObject::connect(postProcessing.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                         presets.get(), [this] { presets->NoteChainChanged(postProcessing->CurrentPostProcessing()); });
        // Built after the docks and given the host by name, it is also the first thing TearDown
        // destroys.
        manager = std::make_unique<CProjectManager>(host, Platform::userDataFolder());
    }
    // Takes things down roughly against the order of SetUp: the manager before the host's series
    // and the docks, and the docks before the service is unregistered.
    void TearDown() override
    {
        manager.reset();
        host.m_pSeries.reset();
        presets.reset();
        postProcessing.reset();
        // Deletes the fusion dock too, as the window is its parent; the raw pointer must not be
        // used after this.
        fusionWindow.reset();
        Helper::SetDataBufferService(nullptr);
        // The round trip test changes the split setting, which would otherwise carry over into
        // later tests.
        DataBufferSettings() = SDataBufferSettings();
        qputenv("HOME", oldHome);
    }

    // Makes a series of one picture whose content depends only on its size, so that repeated runs
    // see the same data.
    void MakeSeries(int width, int height)
    {
        host.CreateSeries();
        CExposureSeries& series = *host.m_pSeries;
        series.m_iWidth = width;
        series.m_iHeight = height;
        // Half the size, but at least one pixel: 7 x 5 gives 3 x 2, while 1 x 1 would give 0 x 0
        // without the lower limit.
        series.m_iWidthPrev = std::max(1, width / 2);
        series.m_iHeightPrev = std::max(1, height / 2);
        auto* picture = new CExposure;
        picture->m_iWidth = width;
        picture->m_iHeight = height;
        picture->m_iWidthPrev = series.m_iWidthPrev;
        picture->m_iHeightPrev = series.m_iHeightPrev;
        // The sizes are set first, since the buffer is made for them.
        ASSERT_TRUE(picture->CreateBuffer());
        picture->ClearBuffer();
        // Gives values from 2000 to 61999, which fit into 16 bits. Element 0 becomes 2000, element
        // 1 becomes 4111 and element 3 becomes 6333 + 977 + 2000 = 9310, so neighbouring pixels
        // and channels differ.
        for (size_t i = 0; i < size_t(width) * height * 3; ++i)
            picture->m_pBuffer[i] = static_cast<unsigned short>((i * 2111 + (i / 3) * 977) % 60000 + 2000);
        picture->m_strFileName = "a.tif";
        picture->m_strFilePath = "/pictures/a.tif";
        picture->m_bMaster = true;
        series.m_vecExposures.append(picture);
        // The list and the master pointer refer to the same object, not to two copies.
        series.m_pMaster = picture;
        manager->SetCanSaveAs(true);
        manager->SetUnsavedChanges(true);
    }
    // The picture as the project file holds it: packed and unpacked again
    // when buffers are compressed (the packing of full 8 x 8 blocks is lossy).
    Pixels PictureAsStored() const
    {
        const CExposure& p = *host.m_pSeries->m_vecExposures[0];
        Pixels v(p.m_pBuffer, p.m_pBuffer + size_t(p.m_iWidth) * p.m_iHeight * 3);
        // With mode 0 the copy is returned as it is. Otherwise it is packed into a second buffer
        // and unpacked there in place; the series' own picture stays untouched. EXPECT is used
        // because a fatal assertion cannot stand in a function that returns a value.
        if (MP_UI_GetBufferCompressionMode()) {
            Pixels packed(v.size());
            EXPECT_EQ(MP_UI_ConvertToCompressCopy(v.data(), packed.data(), p.m_iWidth, p.m_iHeight, 8), MP_SUCCESS);
            EXPECT_EQ(MP_UI_ConvertFromCompress(packed.data(), p.m_iWidth, p.m_iHeight, 8), MP_SUCCESS);
            v = packed;
        }
        return v;
    }
    // Finds the first tile marked as calculated, or null when none is. The round trip test clears
    // all marks before opening, so a hit afterwards comes from the project.
    HDRPresetGroupBox* SelectedTile() const
    {
        for (int i = 0; i < presets->PresetCount(); ++i)
            if (presets->GetPresetGroupBox(unsigned(i))->m_bCalculated)
                return presets->GetPresetGroupBox(unsigned(i));
        return nullptr;
    }

    QTemporaryDir home;
    QByteArray oldHome;
    // Registered by address in SetUp, so it has to be unregistered before the fixture goes.
    CDataBufferService service;
    Host host;
    std::unique_ptr<QMainWindow> fusionWindow;
    // Owned by fusionWindow.
    HDROperatorDockWidget* fusion = nullptr;
    std::unique_ptr<HDRPostProcessingDockWidget> postProcessing;
    std::unique_ptr<HDRPresetsDockWidget> presets;
    std::unique_ptr<CProjectManager> manager;
};

} // namespace

// Each case saves a changed state, resets everything, opens the file and compares. The expected
// values are taken before the save, and the reset is checked, so that leftovers in memory cannot
// pass for loaded data.
TEST_F(ProjectRoundTrip, SameChainAndSameResultForEveryStorageSetting)
{
    struct Case
    {
        int compression; // the engine's buffer compression mode
        int level;
        bool split;
        int width;
        int height;
    };
    // 1 x 1 and 7 x 5 contain no full 8 x 8 block; 100 x 100 has 12 full blocks each way and 4
    // pixels left over.
    const Case cases[] = {{1, 1, true, 1, 1},    {1, 5, false, 7, 5},    {1, 0, true, 100, 100},
                          {0, 0, false, 100, 100}, {0, 0, true, 7, 5},   {1, 5, true, 100, 100}};
    // Numbers the cases and also varies the fusion preset, the switched operator and the file
    // name; it is raised where the file name is made.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "compression " << c.compression << " level " << c.level << " split "
                                        << c.split << " size " << c.width << "x" << c.height);
        // Set before the picture is made, because PictureAsStored and the save depend on the mode.
        MP_UI_SetBufferCompressionMode(c.compression);
        MP_UI_SetCompressionLevel(c.level);
        DataBufferSettings().m_bMultithreadCompression = c.split;
        MakeSeries(c.width, c.height);

        // A fusion preset chosen in the fusion dock (its operator and slider
        // values).
        fusion->m_pHDRPresetComboBox->setCurrentIndex(1 + index % std::max(1, fusion->m_pHDRPresetComboBox->count() - 1));
        const int row = fusion->GetCurrentHDRAlgorithmIndex();
        ASSERT_GE(row, 0);
        const QString kernel = fusion->GetKernelName();
        // Zero-filled like its counterpart after the load, so elements that GetParameterValues
        // might leave alone compare equal.
        std::vector<float> fusionBlock(MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
        fusion->GetParameterValues(fusionBlock.data());

        // The user's chain: the third preset, chosen on its tile and changed
        // in the post-processing dock (one of its operators switched off in
        // the chain list), which tells the presets dock as the main window
        // does.
        HDRPresetGroupBox* tile = presets->GetPresetGroupBox(2);
        presets->LabelClicked(tile);
        CPostProcessing& chain = *tile->m_pPostProcessing;
        ASSERT_FALSE(chain.m_veOperators.empty());
        // The dock gets the tile's own chain, so a change in its list shows up in the chain
        // applied below.
        postProcessing->SetCurrentPostProcessing(&chain);
        // Wraps around the list: with 4 operators the six cases switch rows 0, 1, 2, 3, 0 and 1.
        QListWidgetItem* item =
            postProcessing->m_pFilterStackList->item(index % postProcessing->m_pFilterStackList->count());
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ASSERT_TRUE(tile->m_pResetButton->isEnabled()) << "the dock's change marks the tile";
        const Pixels stored = PictureAsStored();
        // Computed from the stored form of the picture, because lossy packing would make a result
        // from the original differ from the one after loading.
        const Pixels expected = Apply(chain, stored.data(), c.width, c.height);
        ASSERT_FALSE(expected.empty());
        // A run may store values it measured in the chain (black and white
        // points): the chain is compared as it is saved.
        const std::vector<float> chainBefore = Describe(chain);

        const QString file = home.path() + QString("/Trip%1.colorLumetra").arg(index++);
        manager->m_strProjectFile = file;
        ASSERT_TRUE(manager->saveProjectFile());

        // Everything goes back to the start: no series, presets as shipped.
        presets->ResetAllPresets();
        fusion->ResetPreset();
        for (int i = 0; i < presets->PresetCount(); ++i)
            presets->GetPresetGroupBox(unsigned(i))->m_bCalculated = false;
        host.m_pSeries.reset();
        // Proves that the reset took effect; without it the comparison after the open could
        // succeed with nothing loaded.
        ASSERT_NE(Describe(*tile->m_pPostProcessing), chainBefore);

        ASSERT_TRUE(manager->openProject(file));
        EXPECT_EQ(host.m_iIncomplete, 0);
        ASSERT_TRUE(host.m_pSeries);
        EXPECT_EQ(SelectedTile(), tile) << "the chosen preset is the selected one again";
        // Read through the tile again instead of the earlier reference, so it does not matter
        // whether the open replaced the chain object.
        const std::vector<float> chainAfter = Describe(*tile->m_pPostProcessing);
        // Fatal, because the loop below indexes both vectors by the size of the first.
        ASSERT_EQ(chainAfter.size(), chainBefore.size()) << "the changed chain came back";
        for (size_t i = 0; i < chainAfter.size(); ++i)
            ASSERT_EQ(chainAfter[i], chainBefore[i]) << "chain value " << i << " came back changed";
        EXPECT_TRUE(tile->m_pResetButton->isEnabled()) << "and still counts as changed";
        EXPECT_EQ(fusion->GetCurrentHDRAlgorithmIndex(), row);
        EXPECT_EQ(fusion->GetKernelName(), kernel);
        std::vector<float> fusionAfter(fusionBlock.size());
        fusion->GetParameterValues(fusionAfter.data());
        for (size_t i = 0; i < fusionAfter.size(); ++i)
            ASSERT_EQ(fusionAfter[i], fusionBlock[i]) << "fusion parameter element " << i << " came back changed";
        const CExposure& p = *host.m_pSeries->m_vecExposures[0];
        ASSERT_EQ(p.m_iWidth, c.width);
        ASSERT_EQ(p.m_iHeight, c.height);
        const Pixels loaded(p.m_pBuffer, p.m_pBuffer + size_t(c.width) * c.height * 3);
        EXPECT_TRUE(loaded == stored) << "the picture as the file holds it";
        EXPECT_TRUE(Apply(*tile->m_pPostProcessing, p.m_pBuffer, c.width, c.height) == expected)
            << "the same result bit for bit";
        // The next case starts from the shipped presets again, not from this one's switched
        // operator.
        presets->ResetAllPresets();
        host.m_pSeries.reset();
    }
}

TEST_F(ProjectRoundTrip, OutsideReadersSeeTheKeysAndADamagedPieceFailsTheOpen)
{
    MP_UI_SetBufferCompressionMode(1);
    MakeSeries(40, 30);
    presets->LabelClicked(presets->GetPresetGroupBox(1));
    const QString file = home.path() + "/Keys.colorLumetra";
    manager->m_strProjectFile = file;
    ASSERT_TRUE(manager->saveProjectFile());

    // The values are compared as text. A missing key yields an empty string and so fails the
    // comparison as well.
    const QJsonObject ini = TestSupport::readIniWithPython(file);
    const QJsonObject general = ini.value("General").toObject();
    EXPECT_EQ(general.value("Version").toString().toStdString(), "300");
    EXPECT_EQ(general.value("SaveMode").toString().toStdString(), "8");
    EXPECT_EQ(general.value("IsActualProjectUndo").toString().toStdString(), "false");
    // Tiles are counted from zero, so this is the one clicked above.
    EXPECT_EQ(ini.value("PresetsDock").toObject().value("Selected").toString().toStdString(), "1");
    EXPECT_TRUE(ini.value("PostProcessingDock").toObject().contains("PPIntensity"));
    EXPECT_EQ(ini.value("ExposureSeries").toObject().value("Width").toString().toStdString(), "40");

    // A short picture piece: the open fails with the message and keeps no
    // half-loaded series.
    host.m_pSeries.reset();
    QFile piece(home.path() + "/Keys.colordata/CMap0000.dat");
    ASSERT_TRUE(piece.exists());
    // Three bytes less leave the file present but too short, which is a different case from a
    // missing piece.
    ASSERT_TRUE(piece.resize(piece.size() - 3));
    EXPECT_FALSE(manager->openProject(file));
    EXPECT_EQ(host.m_iIncomplete, 1);
    // The series was null before the open, so one created during the failed load must have been
    // deleted again.
    EXPECT_FALSE(host.m_pSeries);
}
