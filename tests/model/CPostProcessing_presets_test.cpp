/*
 * Saves operator chains as INI presets in a temporary folder and reads them back, checking what
 * survives, what is rounded and what is refused. Values are kept as whole thousandths, so most
 * comparisons go through stored(), which computes what a reader should get. Reading through the
 * chain's own settings path brings in the preset's name, category and time stamp, whereas reading
 * with a path argument appends the operators to the chain. Hand-written files cover malformed,
 * oversized and unknown content. The host is shared by all chains, so the fixture clears it before
 * and after each test.
 */
#include "postprocessing/CPostProcessing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "ini_claim.h"
#include "model_test_app.h"

namespace {

// A dock whose catalogue is the shipped one.
struct CatalogueHost : IPostProcessingHost
{
    SPostProcessingDockState DockState() const override
    {
        SPostProcessingDockState s;
        s.bDockExists = true;
        return s;
    }
    // Returns the catalogue's own spelling for a kernel name as written in a file.
    QString FindCatalogueKernel(const QString& kernel) const override
    {
        return ShippedCatalogue().FindKernel(kernel);
    }
};

// What the file keeps of a value: its thousandths, truncated (a value that
// is already a whole number of thousandths as a float keeps it).
float stored(float x)
{
    // The small factor lifts values that lie a rounding error below a whole thousandth. 0.29f
    // times 1000 is about 289.99999 and would truncate to 289; with the factor it becomes 290. A
    // real fraction such as 299.9 still truncates to 299.
    const double scaled = static_cast<double>(x) * 1000.0 * (1.0 + 4.0 * std::numeric_limits<float>::epsilon());
    // The conversion to unsigned needs a value that is not negative. Multiplying by 0.001f, not
    // dividing by 1000, gives the same float as the reader.
    return static_cast<float>(static_cast<unsigned int>(std::trunc(scaled))) * 0.001f;
}

// Gives each test its own temporary folder, which disappears with the fixture, and a sample chain
// with values chosen to hit the edges of the format.
class PresetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelTestApp();
        ASSERT_TRUE(dir.isValid());
        // Without a host, kernel names are taken as the file spells them. A test that wants the
        // catalogue installs one itself.
        CPostProcessing::SetHost(nullptr);
    }
    // A test's host is a local object that is already gone at this point, so the pointer to it
    // must not stay registered.
    void TearDown() override { CPostProcessing::SetHost(nullptr); }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The ASSERT leaves this helper alone, not the calling test. The file is closed when `f` goes
    // out of scope, so the content is complete before a chain reads it.
    void writeFile(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Two operators that differ in every stored flag, with a name that contains spaces and an
    // ampersand.
    CPostProcessing sampleChain() const
    {
        CPostProcessing chain;
        chain.SetDisplayName(QStringLiteral("Weich & warm"));
        chain.SetCategory(QStringLiteral("Natur"));
        chain.m_strSearchTag = QStringLiteral("Landschaft");
        chain.m_uiTimeStamp = 1234567;
        SOperator a = CatalogueOperator("MP_calcPixelSoftDetail");
        // Four decimals, so storing has to cut something: 0.2999 comes back as 0.299.
        a.vParameters[0].pfValues[0] = 0.2999f;
        a.vParameters[1].pfValues[0] = 0.5012f;
        a.vParameters[3].pfValues[0] = 38.0f;
        a.vParameters[4].pfValues[8] = 1.0f;
        // The last of 256 entries is set, which forces the whole array to be written although
        // nearly all of it is zero.
        a.vParameters[4].pfValues[255] = 0.75f;
        SOperator b = CatalogueOperator("MP_calcPixelNeonLight");
        b.bActive = false;
        b.bCalcBW = true;
        b.iprecalcSmooth = 95;
        b.vParameters[0].pfValues.fill(0.0f); // all zero: size 0
        chain.m_veOperators = {a, b};
        return chain;
    }

    QTemporaryDir dir;
};

// Compares every field after one save and one load. Numbers are expected as stored() gives them,
// and the rest unchanged.
TEST_F(PresetTest, RoundTripKeepsThousandthsGroupsAndOrder)
{
    CPostProcessing chain = sampleChain();
    chain.SetSettingsPath(path("p.ini"));
    ASSERT_TRUE(chain.ToSettings(false));

    CPostProcessing back;
    back.SetSettingsPath(path("p.ini"));
    ASSERT_TRUE(back.FromSettings());
    EXPECT_EQ(back.m_strDisplayName, chain.m_strDisplayName);
    EXPECT_EQ(back.m_strCategory, chain.m_strCategory);
    EXPECT_EQ(back.m_strSearchTag, chain.m_strSearchTag);
    EXPECT_EQ(back.m_uiTimeStamp, chain.m_uiTimeStamp);
    ASSERT_EQ(back.m_veOperators.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SOperator& o = chain.m_veOperators[i];
        const SOperator& r = back.m_veOperators[i];
        EXPECT_EQ(r.Kernel, o.Kernel);
        // The ID is derived again from the kernel name on reading, and the display name of the
        // operator is left empty.
        EXPECT_EQ(r.uiID, OperatorID(o.Kernel));
        EXPECT_TRUE(r.name.isEmpty());
        EXPECT_EQ(r.bActive, o.bActive);
        EXPECT_EQ(r.bCalcBW, o.bCalcBW);
        EXPECT_EQ(r.iprecalcSmooth, o.iprecalcSmooth);
        ASSERT_EQ(r.vParameters.size(), o.vParameters.size());
        for (size_t k = 0; k < o.vParameters.size(); ++k) {
            EXPECT_EQ(r.vParameters[k].eType, o.vParameters[k].eType);
            // The number of values this parameter type uses. Entries beyond it must read as 0, so
            // the loop runs over the whole array and not just the used part.
            const unsigned int kept = ParameterValueCount(o.vParameters[k].eType);
            for (size_t j = 0; j < MP_MAX_PARAMETERSETS; ++j)
                EXPECT_FLOAT_EQ(r.vParameters[k].pfValues[j], j < kept ? stored(o.vParameters[k].pfValues[j]) : 0.0f)
                    << i << "/" << k << "/" << j;
        }
    }
    // A literal check that does not depend on stored(), so a mistake in that helper cannot hide
    // one in the format.
    EXPECT_FLOAT_EQ(back.m_veOperators[0].vParameters[0].pfValues[0], 0.299f);
}

// A value of whole thousandths as the program holds it (the float nearest to
// 0.29 lies just below 0.29) is stored as those thousandths, not one less,
// and reading and saving again keeps it.
TEST_F(PresetTest, WholeThousandthsAreStoredAsThemselves)
{
    // Thousandths, covering single digits, values just around 0.29, 0.3 and 1, and large numbers.
    const unsigned int values[] = {290, 29, 1, 289, 7, 299, 999, 1001, 12345, 65535, 99999};
    const size_t n = std::size(values);
    CPostProcessing chain;
    chain.m_veOperators = {CatalogueOperator("MP_calcPixelLocalContrast"), CatalogueOperator("MP_calcPixelAddGrain")};
    // Runs through the list in a circle over all parameters of both operators.
    size_t next = 0;
    for (SOperator& op : chain.m_veOperators)
        for (SParameter& group : op.vParameters)
            for (unsigned int j = 0; j < ParameterValueCount(group.eType); ++j)
                group.pfValues[j] = static_cast<float>(values[next++ % n] / 1000.0);
    // Makes sure there were enough parameters to use each listed value at least once.
    ASSERT_GE(next, n);
    ASSERT_TRUE(chain.ToSettings(path("a.ini"), false));
    CPostProcessing back;
    // A value that lost one thousandth on each save would drift further with every round: 290,
    // 289, 288.
    for (int save = 0; save < 3; ++save) {
        // Starts from an empty chain each time, because reading with a path appends and would
        // otherwise double the operators.
        back = CPostProcessing();
        ASSERT_TRUE(back.FromSettings(path("a.ini")));
        ASSERT_TRUE(back.ToSettings(path("a.ini"), false));
    }
    ASSERT_EQ(back.m_veOperators.size(), chain.m_veOperators.size());
    // The same walk in the same order, so each position is compared with the value it was given.
    next = 0;
    for (size_t i = 0; i < chain.m_veOperators.size(); ++i)
        for (size_t k = 0; k < chain.m_veOperators[i].vParameters.size(); ++k) {
            const SParameter& group = back.m_veOperators[i].vParameters[k];
            // Compared with EXPECT_EQ and not with a tolerance: the loaded float has to be exactly
            // the count times 0.001f.
            for (unsigned int j = 0; j < ParameterValueCount(group.eType); ++j)
                EXPECT_EQ(group.pfValues[j], static_cast<float>(values[next++ % n]) * 0.001f) << i << "/" << k << "/" << j;
        }
}

// Another INI reader sees the sections and keys of the format.
TEST_F(PresetTest, FileReadsWithPythonConfigparser)
{
    CPostProcessing chain = sampleChain();
    ASSERT_TRUE(chain.ToSettings(path("p.ini"), false));
    // Interpolation is off so that percent signs stay plain text, and optionxform is replaced
    // because configparser would otherwise turn the keys into lower case.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "o = c['Operator_000000']\n"
        "print(c.sections())\n"
        "print(c['General']['VersionMajor'], c['General']['VersionBuild'])\n"
        "print(o['Kernel'], o['bActive'], o['Parameter_0\\\\eType'], o['Parameter_0\\\\pfValues\\\\1\\\\uiValue'],"
        " o['Parameter_0\\\\pfValues\\\\size'], o['Parameter_4\\\\pfValues\\\\size'])\n"
        "print(c['Operator_000001']['Parameter_0\\\\pfValues\\\\size'], c['Operator_000001']['bActive'])\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path("p.ini")});
    // Fails too when the interpreter cannot be started, so the test needs Python 3 at this path.
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Three printed lines, plus the empty piece after the last line break.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("['General', 'Operator_000000', 'Operator_000001']"));
    EXPECT_EQ(lines[1], QStringLiteral("6 3376"));
    // Array entries count from 1 in the file, so key 1 holds pfValues[0]: 0.2999 is stored as 299.
    // The sizes are 1 for the single value and 256 for the array whose last entry is set.
    EXPECT_EQ(lines[2], QStringLiteral("MP_calcPixelSoftDetail true 0 299 1 256"));
    // A parameter whose values are all zero is written with size 0.
    EXPECT_EQ(lines[3], QStringLiteral("0 false"));
}

// With more than ten operators a reader that sorted unpadded numbers as text would place 10 before
// 2. The first parameter, 0.01 to 0.12, marks each operator's position.
TEST_F(PresetTest, TwelveOperatorsComeBackInNumberOrder)
{
    CPostProcessing chain;
    for (int i = 0; i < 12; ++i) {
        SOperator op = CatalogueOperator("MP_calcPixelAddGrain");
        op.vParameters[0].pfValues[0] = 0.01f * static_cast<float>(i + 1);
        chain.m_veOperators.push_back(op);
    }
    ASSERT_TRUE(chain.ToSettings(path("twelve.ini"), false));
    CPostProcessing back;
    ASSERT_TRUE(back.FromSettings(path("twelve.ini")));
    ASSERT_EQ(back.m_veOperators.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(back.m_veOperators[static_cast<size_t>(i)].vParameters[0].pfValues[0],
                        stored(0.01f * static_cast<float>(i + 1)));
}

// Saving with the user flag writes category "user" and a new time stamp to the file, while the
// chain in memory keeps its own.
TEST_F(PresetTest, UserPresetPromotionLeavesTheChainAlone)
{
    CPostProcessing chain = sampleChain();
    ASSERT_TRUE(chain.ToSettings(path("u.ini"), true));
    EXPECT_EQ(chain.m_strCategory, QStringLiteral("Natur"));
    EXPECT_EQ(chain.m_uiTimeStamp, 1234567u);
    CPostProcessing back;
    back.SetSettingsPath(path("u.ini"));
    ASSERT_TRUE(back.FromSettings());
    EXPECT_EQ(back.m_strCategory, QStringLiteral("user"));
    // Far above the 1234567 of the chain, so the stamp was renewed on saving.
    EXPECT_GT(back.m_uiTimeStamp, 1600000000u);

    back.m_uiTimeStamp = 99;
    ASSERT_TRUE(back.ToSettings(true)); // already a user preset: keeps its stamp
    CPostProcessing again;
    // Reading with a path appends and leaves the chain's own preset data alone, so the stamp is
    // read through the settings path below.
    ASSERT_TRUE(again.FromSettings(path("u.ini")));
    again.SetSettingsPath(path("u.ini"));
    ASSERT_TRUE(again.FromSettings());
    EXPECT_EQ(again.m_uiTimeStamp, 99u);
}

TEST_F(PresetTest, AppendKeepsPresetData)
{
    CPostProcessing other = sampleChain();
    ASSERT_TRUE(other.ToSettings(path("two.ini"), false));
    CPostProcessing chain;
    chain.SetDisplayName(QStringLiteral("Meins"));
    chain.m_veOperators = {CatalogueOperator("MP_calcPixelAddGrain"), CatalogueOperator("MP_calcPixelAddGrain"),
                           CatalogueOperator("MP_calcPixelAddGrain")};
    // Three operators are present and two are read, which makes five.
    chain.FromSettings(path("two.ini"));
    EXPECT_EQ(chain.m_veOperators.size(), 5u);
    EXPECT_EQ(chain.m_strDisplayName, QStringLiteral("Meins"));
    // Neither the append mode nor the path of the file just read stays behind in the chain.
    EXPECT_FALSE(chain.m_bAppendOnly);
    EXPECT_TRUE(chain.m_strSettingsPath.isEmpty());
}

// Files written by hand or by other tools.
TEST_F(PresetTest, ReaderLimitsGroupsAndValues)
{
    // Operator 0 has a single-value group that claims 5 entries, a 12-value group that claims 14
    // and contains text, an unknown type 9 and an oversized combo value. Number 1 is missing, so
    // reading stops before operator 2.
    writeFile(path("odd.ini"), "[General]\nDisplayName=X\n"
                               "[Operator_000000]\nKernel=MP_calcPixelSoftDetail\nbActive=true\n"
                               "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=5\n"
                               "Parameter_0\\pfValues\\1\\uiValue=400\nParameter_0\\pfValues\\2\\uiValue=900\n"
                               "Parameter_1\\eType=2\nParameter_1\\pfValues\\size=14\n"
                               "Parameter_1\\pfValues\\12\\uiValue=1000\nParameter_1\\pfValues\\13\\uiValue=1000\n"
                               "Parameter_1\\pfValues\\3\\uiValue=abc\n"
                               "Parameter_2\\eType=9\nParameter_2\\pfValues\\size=1\n"
                               "Parameter_3\\eType=5\nParameter_3\\pfValues\\size=2\nParameter_3\\pfValues\\2\\uiValue=100000\n"
                               "[Operator_000002]\nKernel=MP_calcPixelAddGrain\n");
    CPostProcessing chain;
    ASSERT_TRUE(chain.FromSettings(path("odd.ini")));
    ASSERT_EQ(chain.m_veOperators.size(), 1u); // Operator_000002 is out of sequence
    const SOperator& op = chain.m_veOperators[0];
    ASSERT_EQ(op.vParameters.size(), 4u); // type 9 dropped, geometry added
    EXPECT_FLOAT_EQ(op.vParameters[0].pfValues[0], 0.4f);
    // The second entry, 900, is dropped because type 0 holds one value.
    EXPECT_FLOAT_EQ(op.vParameters[0].pfValues[1], 0.0f);
    // Key 12 is index 11, the last one this type keeps. Key 13 is ignored, and the text "abc"
    // reads as 0.
    EXPECT_FLOAT_EQ(op.vParameters[1].pfValues[11], 1.0f);
    EXPECT_FLOAT_EQ(op.vParameters[1].pfValues[12], 0.0f);
    EXPECT_FLOAT_EQ(op.vParameters[1].pfValues[2], 0.0f);
    // Dropping the group of type 9 moves the following one up, so Parameter_3 of the file ends at
    // index 2.
    EXPECT_EQ(op.vParameters[2].eType, static_cast<unsigned int>(eCOMBO));
    EXPECT_EQ(op.vParameters[3].eType, static_cast<unsigned int>(eGEO));
}

TEST_F(PresetTest, OversizedOrUnreadablePresetsLeaveTheChainUnchanged)
{
    QByteArray sixteen = "[Operator_000000]\nKernel=MP_calcPixelSoftDetail\nbActive=true\n";
    // Builds sixteen groups, fifteen of type 0 and a last one of type 6, each with one valid
    // value, so their number and not their content is the problem.
    for (int k = 0; k < 16; ++k) {
        const QByteArray group = CPostProcessing::GetGroupNameByIndex(k).toLatin1();
        sixteen += group + "\\eType=" + QByteArray::number(k == 15 ? 6 : 0) + "\n" + group +
                   "\\pfValues\\size=1\n" + group + "\\pfValues\\1\\uiValue=500\n";
    }
    writeFile(path("sixteen.ini"), sixteen);
    const char garbage[] = "\x00\x01[[[\xff\xfe";
    // The length is given explicitly because the data begins with a zero byte and would otherwise
    // count as empty. The 1 subtracted is the terminator of the literal.
    writeFile(path("garbage.ini"), QByteArray(garbage, sizeof garbage - 1));
    // A whole chain, but one value would make the settings library reserve
    // gigabytes.
    writeFile(path("claiming.ini"), "[General]\nDisplayName=Claim\nNote=" + TestSupport::IniValueClaimingGigabytes()
                                        + "\n[Operator_000000]\nKernel=MP_calcPixelSoftDetail\nbActive=true\n");

    CPostProcessing chain = sampleChain();
    // The same chain goes through all four files, the third of which is never written. Each
    // failure must leave both operators and the name in place.
    for (const char* name : {"sixteen.ini", "garbage.ini", "missing.ini", "claiming.ini"}) {
        chain.SetSettingsPath(path(name));
        EXPECT_FALSE(chain.FromSettings()) << name;
        EXPECT_EQ(chain.m_veOperators.size(), 2u) << name;
        EXPECT_EQ(chain.m_strDisplayName, QStringLiteral("Weich & warm")) << name;
    }
    // A missing folder makes saving fail; it is not created.
    EXPECT_FALSE(chain.ToSettings(dir.filePath(QStringLiteral("no/such/folder/p.ini")), false));
}

// Names are matched to the catalogue without regard to case. An unknown kernel is left out, the
// others are loaded, and the return value reports that something is missing.
TEST_F(PresetTest, KernelNamesFollowTheCatalogueSpelling)
{
    CatalogueHost host;
    CPostProcessing::SetHost(&host);
    writeFile(path("case.ini"), "[Operator_000000]\nKernel=mp_calcpixelsoftdetail\nbActive=true\n"
                                "[Operator_000001]\nKernel=MP_calcPixelNoSuchThing\nbActive=true\n"
                                "[Operator_000002]\nKernel=MP_calcPixelNeonLight\nbActive=true\n");
    CPostProcessing chain;
    chain.SetSettingsPath(path("case.ini"));
    // A false result does not mean an unchanged chain here: two of the three operators are loaded,
    // unlike with the refused files in the test above.
    EXPECT_FALSE(chain.FromSettings()); // one effect is missing
    ASSERT_EQ(chain.m_veOperators.size(), 2u);
    EXPECT_EQ(chain.m_veOperators[0].Kernel, QStringLiteral("MP_calcPixelSoftDetail"));
    // The ID comes from the corrected spelling. Taken from the lower-case name in the file, it
    // could miss the catalogue entry.
    EXPECT_EQ(chain.m_veOperators[0].uiID, OperatorID(QStringLiteral("MP_calcPixelSoftDetail")));
    EXPECT_EQ(ShippedCatalogue().FindOperatorListItemIdx(chain.m_veOperators[0].uiID),
              ShippedCatalogue().FindOperatorListItemIdx(OperatorID(QStringLiteral("MP_calcPixelSoftDetail"))));
    EXPECT_EQ(chain.m_veOperators[1].Kernel, QStringLiteral("MP_calcPixelNeonLight"));
    EXPECT_EQ(ShippedCatalogue().FindOperatorListItemIdx(OperatorID(QStringLiteral("MP_calcPixelNoSuchThing"))), -1);
}

} // namespace
