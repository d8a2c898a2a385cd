/*
 * Saves a series with one picture through a project manager, opens the project again and compares
 * what comes back with what was stored. SeriesHost owns the series that the manager and the test
 * helpers share, and the fixture registers the data buffer service around them. MakeSeries has to
 * run before Save, and Save leaves the series in memory. Open drops the series and builds a new
 * manager, so whatever it returns can only come from disk. The later tests damage the stored
 * section, the data files or a buffer in memory, and expect the load or the save to fail as a
 * whole.
 */
#include "exposureseries.h"
#include "project/databufferstore.h"
#include "project/projectmanager.h"

#include "MP_compress.h"
#include "model_test_app.h"
#include "model_test_support.h"

#include <QSettings>

#include <memory>

namespace {

// The window side of a project: the series is created and deleted as the
// main window does.
class SeriesHost : public IProjectHost
{
public:
    // Null means that no series is open, which the tests check after a refused load.
    std::unique_ptr<CExposureSeries> m_pSeries;
    bool HasSeries() const override { return m_pSeries != nullptr; }
    void CreateSeries() override { m_pSeries = std::make_unique<CExposureSeries>(); }
    void DeleteSeries() override { m_pSeries.reset(); }
    // A series that exists but holds no picture counts as having none.
    bool SeriesHasPictures() const override { return m_pSeries && !m_pSeries->m_vecExposures.isEmpty(); }
};

class ExposureSeriesProjectTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTestApp();
        ModelTest::SetUp();
        // These engine settings are process-wide and the round trip test changes the first two, so
        // they are set again before every test.
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetCompressionLevel(1);
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetSaveTimeLineMode(0);
        Helper::SetDataBufferService(&m_Service);
        m_pManager = std::make_unique<CProjectManager>(m_Host, Path("user"));
    }
    void TearDown() override
    {
        // The series is deleted first, while the data buffer service is still registered; the
        // service pointer is then cleared because it refers to a member of this fixture.
        m_Host.m_pSeries.reset();
        Helper::SetDataBufferService(nullptr);
        DataBufferSettings() = SDataBufferSettings();
        ModelTest::TearDown();
    }

    // A series of one picture with a pattern in its image and manual map.
    void MakeSeries(int width, int height, bool synthetic = false)
    {
        // Replaces and deletes an earlier series, so a test can call this in a loop; references
        // from Picture() do not survive it.
        m_Host.CreateSeries();
        CExposureSeries& series = *m_Host.m_pSeries;
        series.m_iWidth = width;
        series.m_iHeight = height;
        // Halving a 1 x 1 picture would give 0, so the preview keeps at least one pixel; a width
        // of 7 gives 3.
        series.m_iWidthPrev = std::max(1, width / 2);
        series.m_iHeightPrev = std::max(1, height / 2);
        auto* picture = new CExposure;
        picture->m_iWidth = width;
        picture->m_iHeight = height;
        picture->m_iWidthPrev = series.m_iWidthPrev;
        picture->m_iHeightPrev = series.m_iHeightPrev;
        ASSERT_TRUE(picture->CreateBuffer());
        picture->ClearBuffer();
        // The product wraps at 32 bits and its upper half is kept, giving 0, 40503, 15470 and so
        // on. Neighbouring samples jump, which makes a misplaced one show up.
        for (int i = 0; i < width * height * 3; ++i)
            picture->m_pBuffer[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
        // One weight per pixel. In the 100 x 100 case the values wrap: pixel 1771 gets 65527 and
        // pixel 1772 gets 28.
        for (int i = 0; i < width * height; ++i)
            picture->m_pMWeightBuffer[i] = static_cast<unsigned short>(i * 37);
        picture->m_strFileName = "a.tif";
        picture->m_strFilePath = "/pictures/a.tif";
        picture->m_bMaster = !synthetic;
        picture->m_bSynthetic = synthetic;
        picture->m_bDark = true;
        picture->m_fGlobalWeight = 0.25f;
        picture->m_fExposureValue = 0.75f;
        picture->m_fAvgLuminance = 0.4f;
        series.m_vecExposures.append(picture);
        // Has to agree with the master flag on the picture. The pointer is an alias into the
        // vector, and a synthetic picture leaves the series without a master.
        series.m_pMaster = synthetic ? nullptr : picture;
        m_pManager->SetCanSaveAs(true);
        m_pManager->SetUnsavedChanges(true);
    }
    const CExposure& Picture() const { return *m_Host.m_pSeries->m_vecExposures[0]; }
    // Returns a copy, so that the samples outlive the Open call that deletes the picture. The
    // size_t cast widens the product before it is multiplied out.
    std::vector<unsigned short> Image() const
    {
        const CExposure& p = Picture();
        return {p.m_pBuffer, p.m_pBuffer + size_t(p.m_iWidth) * p.m_iHeight * 3};
    }
    std::vector<unsigned short> Weights() const
    {
        const CExposure& p = Picture();
        return {p.m_pMWeightBuffer, p.m_pMWeightBuffer + size_t(p.m_iWidth) * p.m_iHeight};
    }
    bool Save(const QString& name)
    {
        m_pManager->m_strProjectFile = Path(name);
        return m_pManager->saveProjectFile();
    }
    // Dropping the old series and manager first keeps state in memory from hiding a value that was
    // never stored.
    bool Open(const QString& name)
    {
        m_Host.m_pSeries.reset();
        m_pManager = std::make_unique<CProjectManager>(m_Host, Path("user"));
        return m_pManager->openProject(Path(name));
    }

    // Members are destroyed in reverse order, so the manager goes before the host and the service
    // it works with.
    CDataBufferService m_Service;
    SeriesHost m_Host;
    std::unique_ptr<CProjectManager> m_pManager;
};

// The picture comes back as the file holds it: bit for bit without
// compression, and with it exactly the packed form unpacked again (the
// packing of full 8 x 8 blocks is lossy). Saving never changes the picture
// in memory.
TEST_F(ExposureSeriesProjectTest, RoundTripGivesThePictureAsTheFileHoldsIt)
{
    struct Case { int compression; int level; bool split; int width; int height; };
    // 1 x 1 and 7 x 5 stay below one 8 x 8 block, while 100 is twelve blocks and a rest of 4, so
    // full and partial blocks both occur.
    const Case cases[] = {{1, 1, true, 1, 1}, {1, 9, false, 7, 5}, {0, 0, true, 100, 100}, {1, 0, true, 100, 100},
                          {0, 0, false, 7, 5},  {1, 5, false, 100, 100}, {0, 0, true, 1, 1}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        MP_UI_SetBufferCompressionMode(c.compression);
        MP_UI_SetCompressionLevel(c.level);
        DataBufferSettings().m_bMultithreadCompression = c.split;
        MakeSeries(c.width, c.height);
        const auto image = Image();
        const auto weights = Weights();
        auto expected = image;
        // The expected samples come from packing and unpacking a copy with the engine itself. The
        // first call writes to the copy and leaves the image as it is, the second works in place.
        if (c.compression) {
            ASSERT_EQ(MP_UI_ConvertToCompressCopy(image.data(), expected.data(), c.width, c.height, 8), MP_SUCCESS);
            ASSERT_EQ(MP_UI_ConvertFromCompress(expected.data(), c.width, c.height, 8), MP_SUCCESS);
        }
        const QString name = QStringLiteral("p%1.colorLumetra").arg(index++);
        ASSERT_TRUE(Save(name));
        EXPECT_EQ(Image(), image);

        ASSERT_TRUE(Open(name));
        ASSERT_EQ(m_Host.m_pSeries->m_vecExposures.size(), 1);
        EXPECT_EQ(Image(), expected);
        // Without a full block the packing loses nothing, so these sizes must match the original
        // too, independent of the engine calls above.
        if (c.width < 8) {
            EXPECT_EQ(Image(), image);
        }
        EXPECT_EQ(Weights(), weights);
        const CExposure& p = Picture();
        EXPECT_EQ(p.m_strFilePath, "/pictures/a.tif");
        EXPECT_TRUE(p.m_bMaster && p.m_bDark && !p.m_bFlat && !p.m_bSynthetic);
        // 0.25 and 0.75 are exact in binary, so they can be compared without a tolerance.
        EXPECT_EQ(p.m_fGlobalWeight, 0.25f);
        EXPECT_EQ(p.m_fExposureValue, 0.75f);
        // The master pointer must refer to the newly loaded picture, so the load has to set it
        // anew.
        EXPECT_EQ(m_Host.m_pSeries->m_pMaster, &p);
        EXPECT_EQ(m_Host.m_pSeries->m_iWidthPrev, std::max(1, c.width / 2));
        ASSERT_NE(p.m_pBufferPrev, nullptr);
    }
}

TEST_F(ExposureSeriesProjectTest, SectionIsReadByConfigparserAndPiecesByZlib)
{
    MakeSeries(9, 7);
    ASSERT_TRUE(Save("s.colorLumetra"));
    // Walks the pieces MWMap0000.dat, MWMap0000.dat1 and so on until a name does not exist. The
    // first four bytes of a piece are the length that qCompress puts before the zlib stream, so
    // they are cut off.
    const char* script =
        "import configparser, sys, zlib, os\n"
        "c = configparser.ConfigParser()\n"
        "c.read(sys.argv[1])\n"
        "e = c['ExposureSeries']\n"
        "x = c['Exposure0000']\n"
        "print(e['Size'], e['Width'], e['Height'], x['FilePath'], x['Master'])\n"
        "d = sys.argv[2]\n"
        "n = 0\n"
        "k = 0\n"
        "while os.path.exists(d + '/MWMap0000.dat' + (str(k) if k else '')):\n"
        "    n += len(zlib.decompress(open(d + '/MWMap0000.dat' + (str(k) if k else ''), 'rb').read()[4:]))\n"
        "    k += 1\n"
        "print(n)\n";
    QByteArray out;
    ASSERT_TRUE(Run("/usr/bin/python3", {"-c", script, Path("s.colorLumetra"), Path("s.colordata")}, &out));
    // 126 is the unpacked weight map: 9 x 7 pixels of two bytes.
    EXPECT_EQ(out, "1 9 7 /pictures/a.tif true\n126\n");
}

TEST_F(ExposureSeriesProjectTest, SyntheticAndEmptySeries)
{
    MakeSeries(5, 5, true);
    ASSERT_TRUE(Save("syn.colorLumetra"));
    EXPECT_FALSE(QFileInfo::exists(Path("syn.colordata/CMap0000.dat")));
    EXPECT_TRUE(QFileInfo::exists(Path("syn.colordata/MWMap0000.dat")));

    // The vector holds raw pointers, so clearing it does not free the picture, and leaving the
    // entry in place would keep a dangling pointer. The series has no master here that would refer
    // to it.
    delete m_Host.m_pSeries->m_vecExposures[0];
    m_Host.m_pSeries->m_vecExposures.clear();
    ASSERT_TRUE(Save("empty.colorLumetra"));
    EXPECT_EQ(QDir(Path("empty.colordata")).entryList(QDir::Files).size(), 0);
    EXPECT_FALSE(QSettings(Path("empty.colorLumetra"), QSettings::IniFormat).contains("Exposure0000/FileName"));
    EXPECT_EQ(m_Progress.Count(0, "Projekt gespeichert"), 2);
    // A project without pictures is not kept open.
    EXPECT_FALSE(Open("empty.colorLumetra"));
    EXPECT_FALSE(m_Host.m_pSeries);
}

// Sizes from the file decide allocations and reads: implausible ones, and
// data files that do not match them, fail the load and leave no picture.
TEST_F(ExposureSeriesProjectTest, BadSectionsAndDataFilesFailTheLoad)
{
    MakeSeries(6, 4);
    ASSERT_TRUE(Save("b.colorLumetra"));
    struct Case { const char* what; const char* key; QVariant value; const char* removeFile; };
    // A width of 12 asks for 12 x 4 x 3 = 144 samples where the 6 x 4 picture stored 72.
    const Case cases[] = {
        {"width larger than the data", "ExposureSeries/Width", 12, nullptr},
        {"negative height", "ExposureSeries/Height", -4, nullptr},
        {"zero preview", "ExposureSeries/WidthPrev", 0, nullptr},
        {"beyond the picture limit", "ExposureSeries/Width", 2000000000, nullptr},
        {"image file missing", nullptr, {}, "CMap0000.dat"},
        {"weight map missing", nullptr, {}, "MWMap0000.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(CFolderOperations::copyDir(Path("b.colordata"), Path("c.colordata"), true));
        // QFile::copy does not overwrite, so the copy of the previous case has to go first.
        QFile::remove(Path("c.colorLumetra"));
        ASSERT_TRUE(QFile::copy(Path("b.colorLumetra"), Path("c.colorLumetra")));
        // The temporary QSettings writes its change when it is destroyed at the end of the
        // statement, before the project is opened.
        if (c.key)
            QSettings(Path("c.colorLumetra"), QSettings::IniFormat).setValue(c.key, c.value);
        if (c.removeFile)
            QFile::remove(Path("c.colordata/") + c.removeFile);
        // The recorded messages add up over the cases, so each one is compared with the count just
        // before it.
        const int errors = m_Progress.Count(2, "Projekt could not be loaded");
        EXPECT_FALSE(Open("c.colorLumetra"));
        EXPECT_EQ(m_Progress.Count(2, "Projekt could not be loaded"), errors + 1);
        EXPECT_FALSE(m_Host.m_pSeries);
    }
}

// A picture that cannot be written fails the project save; the old project
// stays.
TEST_F(ExposureSeriesProjectTest, UnwritablePictureFailsTheSave)
{
    MakeSeries(4, 4);
    ASSERT_TRUE(Save("w.colorLumetra"));
    CExposure* picture = m_Host.m_pSeries->m_vecExposures[0];
    unsigned short* weights = picture->m_pMWeightBuffer;
    // Without a weight buffer the picture cannot be stored. The pointer is kept aside and put back
    // below, so that the series has its buffer again before it is deleted.
    picture->m_pMWeightBuffer = nullptr;
    m_pManager->SetUnsavedChanges(true);
    EXPECT_FALSE(Save("w.colorLumetra"));
    picture->m_pMWeightBuffer = weights;
    EXPECT_EQ(m_Progress.Count(2, "Eine Datei konnte nicht geschrieben werden"), 1);
    EXPECT_TRUE(m_pManager->HasUnsavedChanges());
    // Opens what the first save stored, which the failed one must not have replaced.
    EXPECT_TRUE(Open("w.colorLumetra"));
}

} // namespace
