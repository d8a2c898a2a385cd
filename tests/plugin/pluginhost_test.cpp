// The built plug-in library, loaded by the stand-in host and driven through
// its entry point, with a Python script answering as the application.
#include "convertbuffer.h"
#include "filterhost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// The planes field counts the channels stored for a pixel and layerPlanes those that carry colour.
// Where planes is larger, as with 4 and 3, the last channel is transparency. The depth is in bits
// per sample.
struct SImageKind
{
    const char* name;
    std::int16_t mode, depth, planes, layerPlanes;
};

// Builds a picture with a repeatable pattern, rows packed without padding. Transparency gets one
// constant value per depth, so a plug-in that mixes it up with colour, or overwrites it, is
// noticed when the pixels are compared.
SHostImage MakeImage(const SImageKind& kind, int width, int height)
{
    SHostImage image;
    image.mode = kind.mode;
    image.depth = kind.depth;
    image.planes = kind.planes;
    image.layerPlanes = kind.layerPlanes;
    image.width = width;
    image.height = height;
    image.data.resize(image.PixelBytes() * width * height);
    // Counts samples, not pixels: a 5 by 3 picture with 4 planes of 16 bits has 120 bytes and 60
    // samples.
    const std::size_t samples = image.data.size() / image.SampleBytes();
    for (std::size_t i = 0; i < samples; ++i) {
        // With 4 planes the samples 3, 7, 11 and so on are transparency. Without a surplus plane
        // the first condition keeps the last colour channel from being taken for it.
        const bool alpha = kind.planes > kind.layerPlanes && (i % kind.planes) == static_cast<std::size_t>(kind.planes - 1);
        if (kind.depth == 8) {
            // The cast wraps at 256, so sample 7 becomes 260 - 256 = 4.
            image.data[i] = alpha ? 77 : static_cast<std::uint8_t>(i * 37 + 1);
        } else if (kind.depth == 16) {
            // The remainder keeps 16-bit samples within 0 to 32768. Sample 8 gives 32793, which
            // becomes 24.
            const auto v = static_cast<std::uint16_t>(alpha ? 777 : (i * 4099 + 1) % 32769);
            std::memcpy(&image.data[i * 2], &v, 2);
        } else {
            // The float pattern leaves the range 0 to 1 on both sides: sample 0 is -1.0 and sample
            // 6 about 1.22. A conversion that clamps would therefore fail the exact comparison.
            const float v = alpha ? 0.5f : static_cast<float>(i) * 0.37f - 1.0f;
            std::memcpy(&image.data[i * 4], &v, 4);
        }
    }
    return image;
}

// The index counts samples over the whole picture, so channel c of pixel p in a 4-plane image is p
// * 4 + c. T has to match the image's depth, and the index is not checked. Copying the bytes
// avoids reading the byte buffer through a pointer of another type.
template <typename T>
T SampleAt(const SHostImage& image, std::size_t index)
{
    T v;
    std::memcpy(&v, &image.data[index * sizeof(T)], sizeof(T));
    return v;
}

// Gives each test its own home, temporary and application folders under one root and points the
// environment there, so the plug-in finds its settings, its exchange folder and the script
// standing in for the application without touching the user's files.
class PluginHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Root.isValid());
        m_Home = m_Root.path() + "/home";
        // The blanks in this name and the next carry through to the exchange files and the program
        // path, so a start that splits its command at blanks would fail.
        m_Temp = m_Root.path() + "/tmp dir";
        m_AppFolder = m_Root.path() + "/app folder";
        ASSERT_TRUE(QDir().mkpath(m_Home) && QDir().mkpath(m_Temp) && QDir().mkpath(m_AppFolder));
        const QString app = m_AppFolder + "/ColorLumetra";
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/plugin/fake_colorlumetra.py"), app));
        // The copy must be executable for its owner, or the plug-in could not start it as a
        // program.
        QFile::setPermissions(app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Uses m_Home and so has to follow its assignment above.
        WritePluginIni(m_AppFolder);
        Set("HOME", m_Home);
        Set("TMPDIR", m_Temp);
        Set("FAKE_REPORT", ReportPath());
        Set("FAKE_ANSWER", "copy");
        ASSERT_EQ(m_Host.Load(LUMETRA_FILTER_LIBRARY), "");
    }

    // Puts back the variables changed by Set. A null value stands for a variable that did not
    // exist, which is removed again and not left behind empty.
    void TearDown() override
    {
        for (auto it = m_SavedEnvironment.cbegin(); it != m_SavedEnvironment.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }

    // Remembers a variable's value at its first change only. A test may set FAKE_ANSWER many times
    // in a loop, and TearDown still restores what was there before the fixture.
    void Set(const char* name, const QString& value)
    {
        if (!m_SavedEnvironment.contains(name))
            m_SavedEnvironment.insert(name, qgetenv(name));
        qputenv(name, value.toUtf8());
    }

    void WritePluginIni(const QString& applicationFolder)
    {
        // As the application writes it at start.
        QSettings settings(m_Home + "/Zarod Lumetra 6 Pro/plugin.ini", QSettings::IniFormat);
        // The file is on disk by the time the function returns, because the settings object writes
        // its changes when it is destroyed. Calling this again replaces the folder.
        settings.setValue("ApplicationPath", applicationFolder);
        settings.setValue("MaxImages", 1);
    }

    // A missing exchange folder gives an empty list too, so an empty result does not show that the
    // folder exists.
    QStringList ListOfPartFiles() const
    {
        return QDir(ExchangeFolder()).entryList({QStringLiteral("*.part")}, QDir::Files);
    }

    // The script writes its report here. Tests also use the absence of this file as proof that the
    // application was not started.
    QString ReportPath() const { return m_Root.path() + "/report.json"; }
    // Has to agree with the folder the plug-in works out for itself from TMPDIR and the user's
    // numeric ID.
    QString ExchangeFolder() const { return m_Temp + "/colorlumetrafilter-" + QString::number(::getuid()); }

    // A missing or unreadable report becomes an empty object. Its fields then read as empty
    // strings or false, so a test fails on its expectation and does not crash.
    QJsonObject Report() const
    {
        QFile file(ReportPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Declared first and therefore destroyed last, after the host, so the folders outlast
    // everything that works in them.
    QTemporaryDir m_Root;
    QString m_Home, m_Temp, m_AppFolder;
    QMap<QByteArray, QByteArray> m_SavedEnvironment;
    CFilterTestHost m_Host;
};

const SImageKind kRGB8 = {"RGB 8", kModeRGB, 8, 3, 3};
const SImageKind kRGBA8 = {"RGB 8 + transparency", kModeRGB, 8, 4, 3};
const SImageKind kRGB16 = {"RGB 16", kModeRGB48, 16, 3, 3};
const SImageKind kRGBA16 = {"RGB 16 + transparency", kModeRGB48, 16, 4, 3};
const SImageKind kGrey8 = {"grey 8", kModeGrayScale, 8, 1, 1};
const SImageKind kGrey16 = {"grey 16", kModeGray16, 16, 1, 1};
const SImageKind kRGB32 = {"RGB 32", kModeRGB96, 32, 3, 3};

} // namespace

TEST_F(PluginHostTest, AnUnchangedImageComesBackExactly)
{
    for (const SImageKind& kind : {kRGB8, kRGBA8, kRGB16, kRGBA16, kGrey8, kGrey16, kRGB32}) {
        SCOPED_TRACE(kind.name);
        // A width of 5 makes an RGB 8 row 15 bytes long, not a multiple of 4, so code that assumes
        // padded rows would shift the pixels.
        const SHostImage original = MakeImage(kind, 5, 3);
        m_Host.SetImage(original);
        EXPECT_EQ(m_Host.RunFilter(), 0);
        EXPECT_EQ(m_Host.Image().data, original.data);
        // A plug-in that did nothing would also leave the data equal, so the committed tiles and
        // the script's report show that the pixels really made the trip.
        EXPECT_GT(m_Host.m_iCommittedTiles, 0);
        const QJsonObject report = Report();
        // Grey pictures go out as colour "P6" files as well; 32-bit pictures alone use the float
        // format "PF".
        EXPECT_EQ(report.value("header").toArray().at(0).toString(), kind.depth == 32 ? "PF" : "P6");
        EXPECT_TRUE(report.value("pixel_bytes_ok").toBool());
        // The host has its picture: the exchange files, the user's picture
        // among them, are gone.
        EXPECT_EQ(QDir(ExchangeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(PluginHostTest, HandOverFileNamesTheExchangeFiles)
{
    m_Host.SetImage(MakeImage(kGrey16, 4, 2));
    ASSERT_EQ(m_Host.RunFilter(), 0);
    const QJsonObject report = Report();
    const QString folder = ExchangeFolder();
    // The script receives exactly one argument although the path contains a blank.
    EXPECT_EQ(report.value("argv").toArray(), QJsonArray{folder + "/Data.lif"});
    const QJsonObject fields = report.value("fields").toObject();
    EXPECT_EQ(report.value("root").toString(), "General");
    EXPECT_EQ(fields.value("SourceApplication").toString(), "HostEditor");
    EXPECT_EQ(fields.value("PluginType").toString(), "FILTER");
    EXPECT_EQ(fields.value("ImageCount").toString(), "1");
    EXPECT_EQ(fields.value("ImportPath").toString(), folder);
    EXPECT_EQ(fields.value("SourcePath").toString(), "NA");
    EXPECT_EQ(fields.value("ExportPath").toString(), folder);
    EXPECT_EQ(fields.value("ExportImage").toString(), "ColorLumetra_Processed.ppm");
    EXPECT_EQ(report.value("images").toArray(), QJsonArray{"ColorLumetra.ppm"});
    // The fields above come from a parsed document. Comparing the whole text also fixes the order
    // of the elements and the CR LF line ends.
    const QString expected = "<?xml version=\"1.0\"?>\r\n<General>\r\n<SourceApplication>HostEditor</SourceApplication>\r\n"
                             "<PluginType>FILTER</PluginType>\r\n<ImageCount>1</ImageCount>\r\n<ImportPath>"
                             + folder + "</ImportPath>\r\n<SourcePath>NA</SourcePath>\r\n<ImageList>\r\n"
                                        "<Image0000>ColorLumetra.ppm</Image0000>\r\n</ImageList>\r\n<ExportPath>"
                             + folder + "</ExportPath>\r\n<ExportImage>ColorLumetra_Processed.ppm</ExportImage>\r\n</General>\r\n";
    EXPECT_EQ(report.value("lif_bytes").toString(), expected);
    // Grey goes out with equal channels.
    const QJsonArray samples = report.value("samples").toArray();
    EXPECT_EQ(samples.at(0), samples.at(1));
    EXPECT_EQ(samples.at(1), samples.at(2));

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits. With 0700 no other user can list or open the exchanged
    // pictures.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PluginHostTest, ProcessedPixelsReachTheHostAndTransparencyStays)
{
    Set("FAKE_ANSWER", "invert");
    for (const SImageKind& kind : {kRGBA8, kRGBA16}) {
        SCOPED_TRACE(kind.name);
        const SHostImage original = MakeImage(kind, 3, 2);
        m_Host.SetImage(original);
        ASSERT_EQ(m_Host.RunFilter(), 0);
        const SHostImage& result = m_Host.Image();
        // The 3 by 2 picture has 24 samples, and every fourth is transparency, which must come
        // back as it was although the script inverts the colours.
        for (std::size_t i = 0; i < 3 * 2 * 4; ++i) {
            const bool alpha = i % 4 == 3;
            if (kind.depth == 8) {
                const auto v = SampleAt<std::uint8_t>(original, i);
                EXPECT_EQ(SampleAt<std::uint8_t>(result, i), alpha ? v : 255 - v) << i;
            } else {
                const auto v = SampleAt<std::uint16_t>(original, i);
                // The script inverts in the file's range of 0 to 65535, not in the host's range.
                // The expected value therefore takes the same way as the pixel: out through
                // ExportSample16, inverted, and back through ImportSample16, rounding included.
                const auto expected = ConvertDetail::ImportSample16(65535 - ConvertDetail::ExportSample16(v));
                EXPECT_EQ(SampleAt<std::uint16_t>(result, i), alpha ? v : expected) << i;
            }
        }
    }
}

TEST_F(PluginHostTest, WideRowsGoInPiecesOfAThousandPixels)
{
    m_Host.SetImage(MakeImage(kRGB8, 2500, 1));
    ASSERT_EQ(m_Host.RunFilter(), 0);
    // 2500 pixels are split into 1000, 1000 and 500, once when the row is exported and once more
    // when the result is imported.
    EXPECT_EQ(m_Host.m_RequestWidths, (std::vector<std::int32_t>{1000, 1000, 500, 1000, 1000, 500}));
}

TEST_F(PluginHostTest, BigDocumentCoordinates)
{
    m_Host.m_bBigDocument = true;
    const SHostImage original = MakeImage(kRGB16, 4, 3);
    m_Host.SetImage(original);
    ASSERT_EQ(m_Host.RunFilter(), 0);
    // The plug-in has to announce in the host's record that it works with the 32-bit coordinates.
    EXPECT_EQ(m_Host.m_BigDocument.PluginUsing32BitCoordinates, 1);
    EXPECT_EQ(m_Host.Image().data, original.data);
}

TEST_F(PluginHostTest, AnswersTheHostImageDoesNotAccept)
{
    // The changes flag says that import pieces are committed, not that pixels differ: the image
    // has to equal the original in every case, accepted or not.
    struct Case
    {
        const char* answer;
        SImageKind kind;
        std::int16_t expected;
        bool changes;
    };
    const Case cases[] = {
        {"none", kRGB16, -128, false},         // the application left nothing: the user cancelled
        {"short", kRGB16, -19, false},         // one byte missing: no row is taken
        {"long", kRGB16, -19, false},
        {"maxval255", kRGB8, -19, false},
        {"wider", kRGB8, -19, false},
        {"crlf", kRGB8, -19, false},           // the carriage return joins the token
        {"garbage", kRGB8, -50, false},        // no separator within 33 bytes
        {"blank_separators", kRGB8, 0, true},
        {"scale_float", kRGB32, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Set("FAKE_ANSWER", c.answer);
        const SHostImage original = MakeImage(c.kind, 4, 3);
        m_Host.SetImage(original);
        // The counter runs on from one call to the next, so each case starts it at zero before the
        // exact comparison below.
        m_Host.m_iCommittedTiles = 0;
        EXPECT_EQ(m_Host.RunFilter(), c.expected);
        EXPECT_EQ(m_Host.Image().data, original.data);
        // Import pieces reach the host only for accepted files (the export
        // requests commit the host's own pixels back: 3 rows).
        EXPECT_EQ(m_Host.m_iCommittedTiles, c.changes ? 6 : 3);
    }
}

TEST_F(PluginHostTest, StaleResultsAreClearedAndForeignFilesKept)
{
    const QString folder = ExchangeFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder must belong to its owner alone here, since the plug-in refuses one that others
    // can enter and the run would end before the clearing under test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile stale(folder + "/ColorLumetra_Processed.ppm");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("P6\n4\n3\n65535\n");
        // Header and 4 * 3 * 6 = 72 bytes of pixels form a complete result for the picture used
        // below. If the plug-in left the file in place, it could take it for the application's
        // answer.
        stale.write(QByteArray(4 * 3 * 6, '\x7f'));
        QFile foreign(folder + "/notes.txt");
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    }
    // The script leaves no result, so the cancel code -128 can come about only if the stale file
    // was gone before the plug-in looked for an answer.
    Set("FAKE_ANSWER", "none");
    const SHostImage original = MakeImage(kRGB8, 4, 3);
    m_Host.SetImage(original);
    EXPECT_EQ(m_Host.RunFilter(), -128);
    EXPECT_EQ(m_Host.Image().data, original.data);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"notes.txt"}) << "only what is not the plug-in's stays";
}

TEST_F(PluginHostTest, AnExchangeFolderOthersCanEnterIsRefused)
{
    const QString folder = ExchangeFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Sets the mode to 0707 explicitly, independent of the process's umask.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                      | QFile::ExeOther | QFile::WriteOther);
    m_Host.SetImage(MakeImage(kRGB8, 2, 2));
    EXPECT_EQ(m_Host.RunFilter(), -50);
    // The refusal comes before the application is started.
    EXPECT_FALSE(QFile::exists(ReportPath()));
}

TEST_F(PluginHostTest, ApplicationNotFound)
{
    // No program of that name in the folder, a relative folder, no file.
    for (const QString& folder : {m_Root.path() + "/nowhere", QStringLiteral("relative/bin"), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        // The empty name stands for a missing plugin.ini. It comes last because the two cases
        // before it write the file again.
        if (folder.isEmpty())
            QFile::remove(m_Home + "/Zarod Lumetra 6 Pro/plugin.ini");
        else
            WritePluginIni(folder);
        const SHostImage original = MakeImage(kRGB8, 2, 2);
        m_Host.SetImage(original);
        // The three causes share one result code, and the host's picture stays as it was.
        EXPECT_EQ(m_Host.RunFilter(), -30901);
        EXPECT_EQ(m_Host.Image().data, original.data);
        // The exchange files were written for the start and do not stay.
        EXPECT_EQ(QDir(ExchangeFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    EXPECT_FALSE(QFile::exists(ReportPath()));
}

TEST_F(PluginHostTest, HostFailuresBecomeResultCodes)
{
    const SHostImage original = MakeImage(kRGB8, 3, 3);
    m_Host.SetImage(original);
    // The host reports a cancel after the first tile, while the plug-in is still exporting, so the
    // application must not be started.
    m_Host.m_iAbortAfterTiles = 1;
    EXPECT_EQ(m_Host.RunFilter(), -128);
    EXPECT_FALSE(QFile::exists(ReportPath()));
    // A cancelled export leaves no image for the application.
    EXPECT_FALSE(QFile::exists(ExchangeFolder() + "/ColorLumetra.ppm"));
    EXPECT_TRUE(ListOfPartFiles().isEmpty());

    // Switches the abort off again, so that the next result comes from the missing advance routine
    // alone.
    m_Host.m_iAbortAfterTiles = -1;
    m_Host.m_bProvideAdvanceState = false;
    EXPECT_EQ(m_Host.RunFilter(), -50);
    EXPECT_EQ(m_Host.Image().data, original.data);

    m_Host.m_bProvideAdvanceState = true;
    SImageKind lab = kRGB8;
    lab.mode = 9;
    m_Host.SetImage(MakeImage(lab, 2, 2));
    // The prepare call alone is enough: an unsupported picture is turned down there, without a
    // full run.
    EXPECT_EQ(m_Host.Call(kSelectorPrepare), -30201);
    SImageKind twoPlanes = kRGB16;
    // The mode is a supported one here, so the refusal rests on the number of planes.
    twoPlanes.planes = twoPlanes.layerPlanes = 2;
    m_Host.SetImage(MakeImage(twoPlanes, 2, 2));
    EXPECT_EQ(m_Host.Call(kSelectorPrepare), -30201);
}

TEST_F(PluginHostTest, EntryPointArgumentsAndGlobals)
{
    HostFilterRecord record;
    std::intptr_t data = 0;
    // The value 99 is a marker. It survives only if a call with a null argument returns without
    // writing a result, and data staying 0 shows that no globals were allocated either.
    std::int16_t result = 99;
    m_Host.Entry()(kSelectorParameters, nullptr, &data, &result);
    m_Host.Entry()(kSelectorParameters, &record, nullptr, &result);
    m_Host.Entry()(kSelectorParameters, &record, &data, nullptr);
    EXPECT_EQ(result, 99);
    EXPECT_EQ(data, 0);

    m_Host.SetImage(MakeImage(kRGB8, 2, 2));
    EXPECT_EQ(m_Host.CallAbout(false), -50);
    EXPECT_EQ(m_Host.m_Data, 0); // about never touches the globals
    EXPECT_EQ(m_Host.CallAbout(true), 0);
    EXPECT_EQ(m_Host.Call(kSelectorParameters), 0);
    // The parameters call allocates the globals and leaves them in the host's data field. The
    // single live handle is that allocation.
    EXPECT_NE(m_Host.m_Data, 0);
    EXPECT_EQ(m_Host.m_iLiveHandles, 1);
    // A further call finds the existing globals through the data field, so the number of handles
    // stays at one.
    EXPECT_EQ(m_Host.Call(9), 0);
    EXPECT_EQ(m_Host.m_iLiveHandles, 1);
}

TEST_F(PluginHostTest, WorksWithoutHostHandleProcedures)
{
    // Without the host's handle procedures the plug-in has to keep its globals by its own means.
    // The full run must still work, and the host's handle count stays at zero.
    m_Host.m_bProvideHandleProcs = false;
    const SHostImage original = MakeImage(kRGB16, 3, 2);
    m_Host.SetImage(original);
    EXPECT_EQ(m_Host.RunFilter(), 0);
    EXPECT_EQ(m_Host.Image().data, original.data);
    EXPECT_EQ(m_Host.m_iLiveHandles, 0);
}
