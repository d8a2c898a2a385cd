// The film types: what the reader accepts from a film-type file, and which
// kernels the chain's film step runs with which values for a type.
#include "model_test_app.h"
#include "postprocessing/CColorTones.h"
#include "postprocessing/CFilmTypeTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// Every call in one folder writes the same file name, and Truncate drops the earlier text, so a
// fixture can lay one film type after another. The QFile is closed when the function returns, so
// the whole text is on disk before the caller loads the path. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
QString writeFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.path() + "/filmtypes_color.xml";
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    return path;
}

// The attributes in extra go into the tag as they stand, so callers pass complete name="value"
// pairs with their quotes; a slip there makes the whole document malformed.
QByteArray element(const char* name, const char* extra = "", const char* visible = "1")
{
    return QByteArray("<operator visible=\"") + visible + "\" name=\"" + name + "\" " + extra + "/>\n";
}

// Version 300 is the last one accepted, and a missing or unreadable version counts as acceptable.
// Entries and rows are numbered apart: a separator is listed with row -1, so "Zahl" is entry 3 but
// row 2.
TEST(FilmTypeTable, AcceptsVisibleTypesUpToVersion300AndSeparatorsTakeNoRow)
{
    QTemporaryDir dir;
    // Three elements must vanish: "neu" for its version 301, "unsichtbar" for visible="0" and
    // "wahr" because "true" is not taken for "1". "tief" shows that nesting inside another element
    // does not hide a type.
    const QByteArray xml = "<filmtypes>" + element("neutral", "version=\"300\"") +
                           element("Separator A", "version=\"300\"") + element("ohne Version") +
                           element("neu", "version=\"301\"") + element("unsichtbar", "version=\"1\"", "0") +
                           element("wahr", "version=\"1\"", "true") + element("Zahl", "version=\"abc\"") +
                           "<group>" + element("tief", "version=\"299.5\" gradation=\"0.3\"") + "</group>" +
                           "</filmtypes>";
    CFilmTypeTable table;
    QString log;
    ASSERT_TRUE(table.Load(writeFile(dir, xml), &log));
    const struct
    {
        const char* name;
        int row;
    } expected[] = {{"neutral", 0}, {"Separator A", -1}, {"ohne Version", 1}, {"Zahl", 2}, {"tief", 3}};
    // This has to be an ASSERT, since the loop below indexes the entries by the expected count.
    ASSERT_EQ(table.Entries().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(table.Entries()[i].name, QString::fromUtf8(expected[i].name)) << i;
        EXPECT_EQ(table.Entries()[i].row, expected[i].row) << i;
    }
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_FLOAT_EQ((*table.Row(3))[CFilmTypeTable::eGradation], 0.3f);
    // Rows run from 0 to RowCount() - 1; asking for one past the end gives a null pointer, which
    // callers can test.
    EXPECT_EQ(table.Row(4), nullptr);
    // The log names separators too, and each name is followed by a comma and a space, the last one
    // included.
    EXPECT_EQ(log, QStringLiteral("filmtypes: neutral, Separator A, ohne Version, Zahl, tief, \n"));
}

// A value left out or unreadable keeps its neutral setting, so a type
// without "whitepoint" does not blacken the picture.
TEST(FilmTypeTable, MissingOrUnreadableValuesAreNeutral)
{
    QTemporaryDir dir;
    CFilmTypeTable table;
    // The first type has no value attributes at all. The second mixes a readable value with a
    // non-number and an empty string, so one bad attribute must not spoil its neighbours.
    ASSERT_TRUE(table.Load(writeFile(dir, "<f>" + element("leer") +
                                              element("teils", "contrast=\"0.7\" temperature=\"x\" pal_grn=\"\"") +
                                              "</f>")));
    ASSERT_EQ(table.RowCount(), 2);
    // Neutral differs by column: 0 for some, 0.5 for those that work around a middle, 0.36 for the
    // temperature and 1 for the white point. Clearing a row to zero would therefore not make it
    // neutral.
    const struct
    {
        int column;
        float value;
    } neutral[] = {{CFilmTypeTable::eGradation, 0.0f},  {CFilmTypeTable::eBrightness, 0.5f},
                   {CFilmTypeTable::eContrast, 0.5f},   {CFilmTypeTable::eSaturation, 0.5f},
                   {CFilmTypeTable::eTemperature, 0.36f}, {CFilmTypeTable::ePalRed + 3, 0.5f},
                   {CFilmTypeTable::ePalRed + 7, 0.5f}, {CFilmTypeTable::eInfrared, 0.0f},
                   {CFilmTypeTable::eBlackPoint, 0.0f}, {CFilmTypeTable::eWhitePoint, 1.0f}};
    for (const auto& n : neutral)
        EXPECT_FLOAT_EQ((*table.Row(0))[static_cast<size_t>(n.column)], n.value) << n.column;
    EXPECT_FLOAT_EQ((*table.Row(1))[CFilmTypeTable::eContrast], 0.7f);
    EXPECT_FLOAT_EQ((*table.Row(1))[CFilmTypeTable::eTemperature], 0.36f);
    EXPECT_FLOAT_EQ((*table.Row(1))[CFilmTypeTable::ePalRed + 3], 0.5f);
}

// The limit counts rows, not entries. Types 0 to 511 fill the 512 rows, and the separator laid
// after type 100 adds an entry without a row, which makes 513 entries ending in "511". Types 512
// to 599 are dropped.
TEST(FilmTypeTable, StopsAt512TypesAndSkipsEverythingAfter)
{
    QTemporaryDir dir;
    QByteArray xml = "<f>";
    for (int i = 0; i < 600; ++i) {
        xml += element(QByteArray::number(i).constData());
        if (i == 100)
            xml += element("Separator");
    }
    xml += "</f>";
    CFilmTypeTable table;
    ASSERT_TRUE(table.Load(writeFile(dir, xml)));
    EXPECT_EQ(table.RowCount(), 512);
    EXPECT_EQ(table.Entries().size(), 513u);
    EXPECT_EQ(table.Entries().back().name, QStringLiteral("511"));
}

TEST(FilmTypeTable, ABrokenOrMissingFileListsNothing)
{
    QTemporaryDir dir;
    CFilmTypeTable table;
    QString log;
    // The unclosed <g> comes after a well-formed type "a", yet that type must not be listed: a
    // parse error empties the table rather than leaving the part read so far.
    EXPECT_FALSE(table.Load(writeFile(dir, "<f>" + element("a") + "<g></f>"), &log));
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_TRUE(log.startsWith("ERROR in filmtypes.xml: ")) << log.toStdString();
    EXPECT_TRUE(log.contains(" at line ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("filmtypes: \n"));
    log.clear();
    // A file that cannot be found also fails, but without an ERROR line: the log holds just the
    // empty list. The log is cleared first so that the comparison sees this load alone.
    EXPECT_FALSE(table.Load(dir.path() + "/fehlt.xml", &log));
    EXPECT_EQ(log, QStringLiteral("filmtypes: \n"));
}

// The shipped file as the dock reads it: a neutral first type, every value
// in its range.
TEST(FilmTypeTable, TheShippedFileStartsNeutral)
{
    CFilmTypeTable table;
    ASSERT_TRUE(table.Load(QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/../resources/settings/filmtypes_color.xml")));
    // A lower bound, so types can be added to the shipped file without touching this test. It also
    // makes sure that row 0 exists before it is dereferenced below.
    ASSERT_GE(table.RowCount(), 20);
    for (int c = 0; c < CFilmTypeTable::kValues; ++c)
        EXPECT_FLOAT_EQ((*table.Row(0))[static_cast<size_t>(c)], CFilmTypeTable::Neutral(c)) << c;
    int separators = 0;
    for (const auto& e : table.Entries())
        separators += e.row < 0 ? 1 : 0;
    // Unlike the number of types this count is exact: adding or removing a separator in the
    // shipped file means changing it here as well.
    EXPECT_EQ(separators, 5);
}

// One kernel call as the runner saw it. The parameters are shared rather than copied again when
// the vector of calls grows, and p(k, i) reads value i of parameter set k.
struct SFilmCall
{
    std::string name;
    std::shared_ptr<MP_Params> params;
    bool inPlaceQuiet = false; // source is destination, no progress, input written and output read
    float p(int k, int i = 0) const { return params->p[k][i]; }
};

// Gives the chain its film table and dock state from plain public members, so a test changes what
// the chain sees by assigning to them. FilmTypes() hands out a pointer into this object, which
// must therefore outlive the steps that use it.
class FilmHost : public IPostProcessingHost
{
public:
    const CFilmTypeTable* FilmTypes() const override { return &table; }
    SPostProcessingDockState DockState() const override { return state; }
    CFilmTypeTable table;
    SPostProcessingDockState state;
};

// Runs chain steps against a recording runner instead of the real kernels. A test lays a film type
// with type(), starts the step with run() and then looks at single calls through call(); SetUp()
// has to install host and runner before that.
class FilmStepTest : public ChainTest
{
protected:
    void SetUp() override
    {
        ChainTest::SetUp();
        CPostProcessing::SetHost(&host);
        // The runner notes the call and returns without touching the pixels, so the tests judge
        // which kernels are asked for and with what values, not the resulting picture.
        CPostProcessing::SetKernelRunner([this](const char* name, unsigned, unsigned, float* src, float* dst,
                                                unsigned, unsigned, MP_Params* params, int category, float, float,
                                                bool writeInput, bool readOutput) {
            // The parameters are copied at the time of the call, so whatever the chain writes into
            // its own set afterwards cannot alter the record.
            recorded.push_back({name, std::make_shared<MP_Params>(*params),
                                src == dst && category < 0 && writeInput && readOutput});
            return 0;
        });
        picture = TestPicture(kW, kH);
    }
    // One film type (row 1 after a neutral row 0) with the given attributes.
    void type(const QByteArray& attributes)
    {
        const QString path = writeFile(dir, "<f>" + element("neutral") + element("film", attributes.constData()) +
                                                "</f>");
        // A failed ASSERT leaves only this helper; the calling test still continues, with whatever
        // the table then holds.
        ASSERT_TRUE(host.table.Load(path));
    }
    // Clears the record first, so the names returned belong to this run alone. Without the last
    // argument graining is 0, which keeps the grain pass out.
    std::vector<std::string> run(int filmType, float intensity, float graining = 0.0f)
    {
        recorded.clear();
        chain.m_iFilmTyp = filmType;
        chain.m_fFilmIntensity = intensity;
        chain.m_fFilmGraining = graining;
        chain.ProcessFilmType(kW, kH, false, picture.data(), {kW, kH});
        std::vector<std::string> names;
        for (const SFilmCall& c : recorded)
            names.push_back(c.name);
        return names;
    }
    // Finds the first call of that name. The reference points into the record, so it is valid only
    // until the next run() clears it.
    const SFilmCall& call(const std::string& name) const
    {
        for (const SFilmCall& c : recorded)
            if (c.name == name)
                return c;
        // After reporting the failure, the caller still gets an object with valid parameters, so
        // its following checks fail normally instead of reading through a null pointer. It is
        // static because a reference to it is returned.
        static const SFilmCall none{"", std::make_shared<MP_Params>()};
        ADD_FAILURE() << "no call of " << name;
        return none;
    }

    static constexpr int kW = 40;
    static constexpr int kH = 30;
    QTemporaryDir dir;
    FilmHost host;
    CPostProcessing chain;
    std::vector<unsigned short> picture;
    std::vector<SFilmCall> recorded;
};

using Names = std::vector<std::string>;

// Sets every pass going except sharpening: denoisesharp is one signed value, and the negative sign
// here selects the denoising kernel.
const QByteArray kEverything =
    "gradation=\"0.2\" brightness=\"0.7\" contrast=\"0.6\" denoisesharp=\"-0.4\" saturation=\"0.8\" "
    "temperature=\"0.5\" grainsize=\"0.3\" pal_red=\"0.9\" pal_mag=\"0.1\" infrared=\"0.5\" colorize_i=\"0.4\" "
    "colorize_r=\"1\" colorize_g=\"0.5\" colorize_b=\"0.25\" aura=\"0.3\" vignette=\"-0.6\" blackpoint=\"0.05\" "
    "whitepoint=\"0.95\"";

// Fixes both the order of the twelve passes and a sample of the values each gets from the
// attributes above. Changing the order in the chain breaks the first comparison even when all the
// values stay right.
TEST_F(FilmStepTest, EveryPassRunsInItsOrderAtFullIntensity)
{
    type(kEverything);
    EXPECT_EQ(run(1, 1.0f, 0.4f),
              (Names{"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix",
                     "MP_calcPixelVignette", "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
                     "MP_calcPixelDeNoiseAverage", "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature",
                     "MP_calcPixelAddGrain", "MP_calcPixelGaussAura", "MP_calcPixelmanualbwpoint"}));
    const SFilmCall& hue = call("MP_calcPixelHueExpose");
    EXPECT_FLOAT_EQ(hue.p(0), 0.25f);
    EXPECT_FLOAT_EQ(hue.p(2), 0.75f);
    EXPECT_FLOAT_EQ(hue.p(6, 1), 100.0f);
    const SFilmCall& palette = call("MP_calcPixelColorPalette");
    // The weights for pal_red 0.9 and pal_mag 0.1 lie equally far on either side of the neutral
    // 0.5, at 0.5 + 0.503 and 0.5 - 0.503, so a weight may leave the range 0 to 1. A colour the
    // type does not mention keeps 0.5.
    EXPECT_NEAR(palette.p(0), 1.0030f, 1e-4f);
    EXPECT_NEAR(palette.p(7), -0.0030f, 1e-4f);
    EXPECT_FLOAT_EQ(palette.p(3), 0.5f);
    const SFilmCall& mix = call("MP_calcPixelColorMix");
    EXPECT_FLOAT_EQ(mix.p(1, 3), 0.5f);
    // The signed vignette arrives shifted into 0 to 1: (-0.6 + 1) / 2 = 0.2.
    EXPECT_FLOAT_EQ(call("MP_calcPixelVignette").p(0), 0.2f);
    const SFilmCall& curve = call("MP_calcPixelGradationLagrange");
    EXPECT_FLOAT_EQ(curve.p(0, 3), 0.0f);
    EXPECT_FLOAT_EQ(curve.p(0, 7), 0.7f);
    EXPECT_FLOAT_EQ(curve.p(0, 9), 1.0f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelBasicTools").p(3, 5), 1.0f);
    // The strength of the grain is the chain's own graining setting, 0.4 from run(); only the
    // grain size, 0.3, comes from the film type.
    EXPECT_FLOAT_EQ(call("MP_calcPixelAddGrain").p(0), 0.4f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelAddGrain").p(1), 0.3f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelGaussAura").p(2), 0.075f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelmanualbwpoint").p(1), 0.95f);
    // Every kernel starts from cleared controls: the palette's eight weights
    // do not reach the colour mix.
    EXPECT_FLOAT_EQ(mix.p(3), 0.0f);
}

// At intensity 0 the black and white points still apply, and grain follows its own setting alone.
// The other passes drop out because their values have become neutral.
TEST_F(FilmStepTest, IntensityScalesAllButGrainAndPoints)
{
    type(kEverything);
    const struct
    {
        float intensity;
        float grain;
        Names expected;
    } cases[] = {
        {0.0f, 0.0f, {"MP_calcPixelmanualbwpoint"}},
        {0.0f, 0.2f, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {0.5f, 0.0f,
         {"MP_calcPixelHueExpose", "MP_calcPixelColorPalette", "MP_calcPixelColorMix", "MP_calcPixelVignette",
          "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools", "MP_calcPixelDeNoiseAverage",
          "MP_calcPixelColorIntensity", "MP_calcPixelColorTemperature", "MP_calcPixelGaussAura",
          "MP_calcPixelmanualbwpoint"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        EXPECT_EQ(run(1, c.intensity, c.grain), c.expected);
    }
    run(1, 0.5f);
    // Intensity moves each value from its neutral towards the type's: 0.4 * 0.5 = 0.2 for
    // denoising, 0.5 + (0.7 - 0.5) * 0.5 = 0.6 for brightness and 0.36 + (0.5 - 0.36) * 0.5 = 0.43
    // for the temperature.
    EXPECT_FLOAT_EQ(call("MP_calcPixelDeNoiseAverage").p(0), 0.2f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelBasicTools").p(0), 0.6f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelColorTemperature").p(0), 0.43f);
}

// Infrared at 0.005 is still off and at 0.0051 on. Values spelled out as neutral start no pass,
// just like absent ones. Row 0 is neutral, and types -1 and 2 lie outside the two-row table, so
// full attributes on row 1 must not leak into them.
TEST_F(FilmStepTest, EdgesOfTheConditions)
{
    const struct
    {
        const char* attributes;
        int type;
        float intensity;
        Names expected;
    } cases[] = {
        {"infrared=\"0.005\"", 1, 1.0f, {}},
        {"infrared=\"0.0051\"", 1, 1.0f, {"MP_calcPixelHueExpose"}},
        {"denoisesharp=\"0.4\"", 1, 0.5f, {"MP_calcPixelSharpen"}},
        {"whitepoint=\"1\" blackpoint=\"0\"", 1, 1.0f, {}},
        {"", 1, 1.0f, {}},
        {kEverything.constData(), 0, 1.0f, {}},
        {kEverything.constData(), -1, 1.0f, {}},
        {kEverything.constData(), 2, 1.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " type " + std::to_string(c.type));
        // Each case reloads the same table, so loading has to replace the old rows: type 2 is out
        // of range only while the table holds exactly two.
        type(c.attributes);
        EXPECT_EQ(run(c.type, c.intensity), c.expected);
    }
    type("denoisesharp=\"0.4\"");
    run(1, 0.5f);
    EXPECT_FLOAT_EQ(call("MP_calcPixelSharpen").p(0), 0.2f);
}

// The two toning colours the chain asks the dock for: a hue on a six-colour
// wheel and its complement, both ends of the hue range red.
TEST(ColorTones, HueWheelAndSaturatedForm)
{
    // Hue times six gives the place on the wheel, and channels run from 0.1 to 1. For 0.9 that is
    // 5.4, in the last sixth from magenta to red: blue has fallen to 0.6, which gives 0.1 + 0.9 *
    // 0.6 = 0.64. The complement is 1.1 minus each channel, here 0.46.
    const struct
    {
        float hue;
        float first[3];
        float second[3];
    } cases[] = {
        {0.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
        {1.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
        {0.25f, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}},
        {0.5f, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
        {0.9f, {1.0f, 0.1f, 0.64f}, {0.1f, 1.0f, 0.46f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hue);
        float v[6];
        ColorTones::Colors(c.hue, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(v[i], c.first[i], 1e-5f) << i;
            EXPECT_NEAR(v[3 + i], c.second[i], 1e-5f) << i;
        }
    }
    // Absent outputs are skipped.
    float g2 = -1.0f;
    // g2 starts at -1, outside the range of a channel, so the check proves it was written although
    // its neighbours are null.
    ColorTones::Colors(0.25f, nullptr, nullptr, nullptr, nullptr, &g2, nullptr);
    EXPECT_NEAR(g2, 0.1f, 1e-5f);

    // Apart from black, the expected colours have length 1: 0.47795² + 0.87422² + 0.08543² is 1.
    // Power 0 draws the channels nearly together, while higher powers keep them apart. Black must
    // come out as zeros, not as the result of dividing by its zero length.
    const struct
    {
        float colour[3];
        float power;
        float expected[3];
    } saturated[] = {
        {{0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},
        {{1.0f, 0.1f, 0.1f}, 0.0f, {0.58621f, 0.57287f, 0.57287f}},
        {{0.55f, 1.0f, 0.1f}, 1.0f, {0.47795f, 0.87422f, 0.08543f}},
        {{0.55f, 1.0f, 0.1f}, 0.5f, {0.57584f, 0.78112f, 0.24139f}},
    };
    for (const auto& c : saturated) {
        SCOPED_TRACE(c.power);
        float out[3];
        ColorTones::Saturate(c.colour[0], c.colour[1], c.colour[2], c.power, &out[0], &out[1], &out[2]);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-4f) << i;
    }
}

// Adds the dock's tone colours to the film fixture. Its run() hides the inherited one: it takes
// the toning arguments and returns the number of kernel calls.
class ColorTonesStepTest : public FilmStepTest
{
protected:
    void SetUp() override
    {
        FilmStepTest::SetUp();
        host.state.bDockExists = true;
        host.state.fColorTonesAngle = 0.25f; // tone colour (0.55, 1, 0.1), complement (0.55, 0.1, 1)
    }
    size_t run(int toning, float amount, float saturation, unsigned short* buffer)
    {
        recorded.clear();
        chain.ProcessColorTones(kW, kH, false, buffer, {kW, kH}, toning, amount, saturation);
        return recorded.size();
    }
};

// Every toning type through the recording kernel runner: how many sepia
// calls, in which colour, with which masking curve.
TEST_F(ColorTonesStepTest, ToningTypesZeroToNine)
{
    const float amount = 0.8f;
    const float saturation = 0.5f;
    // Saturated at power 0.5 the tone colour and its complement.
    const float tone[3] = {0.57584f, 0.78112f, 0.24139f};
    // The tone colour and its complement differ only by swapped green and blue at this angle, and
    // so do their saturated forms.
    const float complement[3] = {0.57584f, 0.24139f, 0.78112f};
    // The colour points at one of the two arrays above; y holds the heights of the masking curve
    // at x = 0, 0.2, 0.4, 0.6, 0.8 and 1.
    struct SExpected
    {
        const float* colour;
        float y[6];
    };
    // Types 5 to 8 tone twice, the complement first and the tone colour second; the order counts,
    // as calls are compared by index. Type 9 lies past the last toning and does nothing, like type
    // 0.
    const struct
    {
        int type;
        std::vector<SExpected> calls;
    } cases[] = {
        {0, {}},
        {1, {{tone, {1, 1, 1, 1, 1, 1}}}},
        {2, {{tone, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}}}},
        {3, {{tone, {0, 0.1f, 0.3f, 0.7f, 0.9f, 1}}}},
        {4, {{tone, {0, 0.5f, 0.9f, 0.9f, 0.5f, 0}}}},
        {5, {{complement, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}}, {tone, {0, 0.35f, 0.6f, 0.75f, 0.9f, 1}}}},
        {6, {{complement, {1, 0.6f, 0.2f, 0.05f, 0.02f, 0}}, {tone, {0, 0.05f, 0.1f, 0.3f, 0.8f, 1}}}},
        {7, {{complement, {1, 0.9f, 0.65f, 0.36f, 0.09f, 0}}, {tone, {0, 0.09f, 0.36f, 0.65f, 0.9f, 1}}}},
        {8, {{complement, {1, 0.8f, 0.1f, 0.1f, 0.8f, 1}}, {tone, {0, 0.14f, 0.85f, 0.85f, 0.14f, 0}}}},
        {9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // The count is asserted before recorded[k] is read, so a missing call cannot index past
        // the record.
        ASSERT_EQ(run(c.type, amount, saturation, picture.data()), c.calls.size());
        for (size_t k = 0; k < c.calls.size(); ++k) {
            SCOPED_TRACE("call " + std::to_string(k));
            const SFilmCall& call = recorded[k];
            EXPECT_EQ(call.name, "MP_calcPixelSepia");
            EXPECT_TRUE(call.inPlaceQuiet);
            for (int i = 0; i < 6; ++i) {
                EXPECT_FLOAT_EQ(call.p(0, 2 * i), 0.2f * static_cast<float>(i));
                // The amount scales the curve's heights, not the colour: the second point of type
                // 2 becomes 0.8 * 0.9 = 0.72. Set 0 holds the points as x, y pairs.
                EXPECT_NEAR(call.p(0, 2 * i + 1), amount * c.calls[k].y[i], 1e-6f) << i;
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(call.p(1, 2 + i), c.calls[k].colour[i], 1e-4f) << i;
            EXPECT_FLOAT_EQ(call.p(1, 0), 0.0f);
            EXPECT_FLOAT_EQ(call.p(2, 0), 0.0f);
            EXPECT_FLOAT_EQ(call.p(2, 1), 100.0f);
            // Nothing of the masking curve or an earlier call reaches the
            // geometry set.
            for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
                EXPECT_FLOAT_EQ(call.p(3, i), 0.0f) << i;
        }
    }
}

// Without the dock's colours, or without a buffer, nothing is toned.
TEST_F(ColorTonesStepTest, NoDockNoBufferNoToning)
{
    // Each line takes away one more thing: first only the buffer is missing while the dock still
    // exists, then the dock, then the host itself. Type 5 would otherwise make two calls.
    EXPECT_EQ(run(1, 1.0f, 1.0f, nullptr), 0u);
    host.state.bDockExists = false;
    EXPECT_EQ(run(5, 1.0f, 1.0f, picture.data()), 0u);
    CPostProcessing::SetHost(nullptr);
    EXPECT_EQ(run(5, 1.0f, 1.0f, picture.data()), 0u);
}

// Through the engine itself: a red toning over grey warms the picture, and a
// type without toning leaves it as it was.
TEST_F(ColorTonesStepTest, TheEngineTonesGreyTowardsTheToneColour)
{
    // Takes out the recording runner, which leaves pixels alone, so that the real kernels work on
    // the buffer.
    CPostProcessing::SetKernelRunner(nullptr);
    host.state.fColorTonesAngle = 0.0f;
    std::vector<unsigned short> grey(static_cast<size_t>(kW) * kH * 3, 30000);
    const std::vector<unsigned short> before = grey;
    // Type 9 goes first, while the buffer is still plain grey, so any write by a type without
    // toning shows in the comparison.
    chain.ProcessColorTones(kW, kH, false, grey.data(), {kW, kH}, 9, 1.0f, 1.0f);
    EXPECT_EQ(grey, before);
    chain.ProcessColorTones(kW, kH, false, grey.data(), {kW, kH}, 1, 1.0f, 1.0f);
    // Three interleaved values per pixel: (15 * 40 + 20) * 3 = 1860 is the red value of the centre
    // pixel.
    const size_t centre = (static_cast<size_t>(kH / 2) * kW + kW / 2) * 3;
    EXPECT_GT(grey[centre], grey[centre + 1] + 1000);
    // Angle 0 gives the tone colour equal green and blue, so these two must stay together, with 2
    // steps left for rounding.
    EXPECT_NEAR(grey[centre + 1], grey[centre + 2], 2);
}

} // namespace
