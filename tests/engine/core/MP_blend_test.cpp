/*
 * Pins the numbered blend modes to their formulas, first with hand-written expectations and then
 * against ImageMagick. In each blend call the first three values are the source and the next three
 * the effect. MP_calcLayerMethod gives the bare blend, which may leave the range 0 to 1;
 * MP_calcLayerMethodOpacity mixes it with the source by opacity and limits the result. The
 * ImageMagick comparison uses the second function at full opacity, on two generated 16-bit
 * pictures, and is skipped when they cannot be made.
 */
#include "MP_blend.h"
#include "MP_defs.h"
#include "engine_test_support.h"
#include "ppm_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the set of numbers on offer, the common start of their texts and a few fixed positions. A
// position is not a mode number: index 3 holds mode 4 and index 12 holds mode 30.
TEST(BlendModes, ChoiceTable)
{
    std::set<int> numbers;
    for (const MP_BlendModeEntry& entry : MP_BlendModeTable) {
        numbers.insert(entry.number);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(std::string(entry.text).rfind("Blendmode ", 0), 0u) << entry.text;
    }
    std::set<int> expected;
    // The range 0 to 68 without the three gaps leaves 66 numbers, which is why the last one, 68,
    // is expected at index 65.
    for (int n = 0; n <= 68; ++n)
        if (n != 48 && n != 49 && n != 59)
            expected.insert(n);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(MP_BlendModeTable[3].number, 4);
    EXPECT_STREQ(MP_BlendModeTable[8].text, "Blendmode Länge");
    EXPECT_EQ(MP_BlendModeTable[12].number, 30);
    EXPECT_STREQ(MP_BlendModeTable[12].text, "Blendmode Überblenden");
    EXPECT_EQ(MP_BlendModeTable[65].number, 68);
}

// Every per-channel mode against its formula, on a grid of source and effect
// values; this pins the number of each mode to its blend.
TEST(BlendModes, PerChannelFormulas)
{
    using F = std::function<double(double s, double e)>;
    // Added to divisors that can reach 0, this keeps the quotients finite: mode 25 with source 0
    // and effect 1 gives 1 / 0.001 = 1000. It must match the engine's own constant, or the
    // divisions drift apart.
    const double eps = 0.001;
    // The formulas are deliberately not limited to 0 to 1, because the bare blend is not either:
    // mode 17 gives -1 for two zeros, and mode 16 gives 2 for two ones. Modes that need more than
    // one channel are tested further down.
    const std::vector<std::pair<int, F>> modes = {
        {1, [](double s, double e) { return std::max(s, e); }},
        {2, [](double s, double e) { return std::min(s, e); }},
        {3, [](double s, double e) { return s * e; }},
        {4, [](double s, double e) { return (s + e) * 0.5; }},
        {5, [](double s, double e) { return std::sqrt(s * e * (s + e) * 0.5); }},
        {6, [](double s, double e) { return s + 2 * (e - s); }},
        {7, [](double s, double e) { return std::fabs(e - s); }},
        {8, [](double s, double e) { return 1 - std::fabs(1 - e - s); }},
        {9, [](double s, double e) { return 1 - (1 - s) * (1 - e); }},
        {10, [](double s, double e) { return s + e - 2 * s * e; }},
        {11, [=](double s, double e) { return s <= e ? s * s / (e + eps) : e * e / (s + eps); }},
        {13, [](double s, double e) { return s <= 0.5 ? 2 * s * e : 1 - 2 * (1 - s) * (1 - e); }},
        {14, [=](double s, double e) { return e / (1 - s + eps); }},
        {15, [=](double s, double e) { return 1 - (1 - e) / (s + eps); }},
        {16, [](double s, double e) { return s + e; }},
        {17, [](double s, double e) { return s + e - 1; }},
        {18, [](double s, double e) { return e + 2 * s - 1; }},
        {19, [=](double s, double e) { return s <= 0.5 ? 1 - (1 - e) / (2 * s + eps) : e / (2 * (1 - s) + eps); }},
        {20, [](double s, double e) { return e < 2 * s - 1 ? 2 * s - 1 : (e > 2 * s ? 2 * s : e); }},
        {22, [=](double s, double e) { return e * e / (1 - s + eps); }},
        {23, [=](double s, double e) { return s * s / (std::max(0.0, 1 - e) + eps); }},
        {24, [](double s, double e) { return std::min(s, e) - std::max(s, e) + 1; }},
        {25, [=](double s, double e) { return e / (s + eps); }},
        {26, [](double s, double e) { return std::sqrt(s * s * s + e * e * e); }},
        {27, [](double s, double e) { return std::sqrt((s * s + e * e) * 0.5); }},
        {31, [](double s, double e) { return s + e * (1 - e); }},
        {45, [](double s, double e) { return std::min(1.0, s + e); }},
        {47, [](double s, double e) { return std::min(1.0, e + std::fabs(e - s)); }},
    };
    // Holds both ends of the range and 0.5, where modes 13 and 19 switch branches. Each mode sees
    // 7 * 7 = 49 pairs.
    const float values[] = {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.95f, 1.0f};
    for (const auto& [mode, f] : modes)
        for (float s : values)
            for (float e : values) {
                // All three channels get the same pair, so after red is checked against the
                // formula, green and blue need only equal red.
                const MP_RGBf got = MP_calcLayerMethod(mode, s, s, s, e, e, e);
                const double want = f(s, e);
                // The margin is absolute up to a result of 1 and relative above it, since float
                // error grows with the value: a result of 1000 may be off by 0.002.
                const double tol = 2e-6 * std::max(1.0, std::fabs(want));
                ASSERT_NEAR(got.r, want, tol) << "mode " << mode << " s " << s << " e " << e;
                ASSERT_EQ(got.r, got.g);
                ASSERT_EQ(got.r, got.b);
            }
}

TEST(BlendModes, PixelWideModes)
{
    // The channels differ within and between the two colours, so a blend that mixes up channels or
    // swaps source and effect shows.
    const MP_RGBf s{0.2f, 0.5f, 0.9f};
    const MP_RGBf e{0.6f, 0.1f, 0.4f};
    // The weights add up to 0.999, not 1, and the expectations must use the same factor: here ms
    // is 0.333 * 1.6 = 0.5328 and me is 0.333 * 1.1 = 0.3663. An exact mean would miss the
    // tolerance of 1e-6.
    const float ms = 0.333f * (s.r + s.g + s.b);
    const float me = 0.333f * (e.r + e.g + e.b);
    auto blend = [&](int mode) { return MP_calcLayerMethod(mode, s.r, s.g, s.b, e.r, e.g, e.b); };
    // With these colours: 0.1 - 0.5 * (0.3663 - 0.5) = 0.16685. Mode 29 adds the half difference
    // instead of subtracting it.
    EXPECT_NEAR(blend(28).g, e.g - 0.5f * (me - s.g), 1e-6f);
    EXPECT_NEAR(blend(29).b, e.b + 0.5f * (me - s.b), 1e-6f);
    EXPECT_NEAR(blend(46).r, std::min(1.0f, s.r + e.r * (1 - ms)), 1e-6f);
    // Pairs a mode number with the share of the effect in a plain mix; the share depends on the
    // source's mean alone. Mode 32 takes 1 - 0.5328 = 0.4672 of the effect, so red becomes 0.2 *
    // 0.5328 + 0.6 * 0.4672 = 0.38688.
    const float mixes[][2] = {{32, 1 - ms}, {33, 1 - 2 * std::fabs(0.5f - ms)}, {34, ms}, {43, (1 - ms) * (1 - ms)},
                              {44, ms * ms}};
    for (const auto& m : mixes)
        EXPECT_NEAR(blend(static_cast<int>(m[0])).r, s.r * (1 - m[1]) + e.r * m[1], 1e-6f) << m[0];
    // Measures how far the source's channels lie from their mean, about 0.244 here and close to 0
    // for a grey. Mode 35 therefore favours the effect on greyish sources, with a share of about
    // 0.327 here, and mode 36 on colourful ones, with about 0.703.
    const float r = 0.333f * (std::fabs(ms - s.r) + std::fabs(ms - s.g) + std::fabs(ms - s.b));
    EXPECT_NEAR(blend(35).g, s.g + (e.g - s.g) * std::pow(1 - r, 4.0f), 1e-6f);
    EXPECT_NEAR(blend(36).g, s.g + (e.g - s.g) * std::pow(r, 0.25f), 1e-6f);

    // In the order of modes 37 to 42: first one channel from the effect, then two. The values are
    // passed through unchanged, so the comparison below is exact.
    const MP_RGBf channels[] = {{e.r, s.g, s.b}, {s.r, e.g, s.b}, {s.r, s.g, e.b},
                                {s.r, e.g, e.b}, {e.r, s.g, e.b}, {e.r, e.g, s.b}};
    for (int k = 0; k < 6; ++k) {
        const MP_RGBf c = blend(37 + k);
        EXPECT_EQ(c.r, channels[k].r);
        EXPECT_EQ(c.g, channels[k].g);
        EXPECT_EQ(c.b, channels[k].b);
    }
    // Mode 30 decides once per pixel from the effect's mean: multiply below
    // 0.5, screen from there on.
    const MP_RGBf dark = MP_calcLayerMethod(30, 0.8f, 0.8f, 0.8f, 0.9f, 0.2f, 0.2f);
    // The effect's mean is 0.333 * 1.3 = 0.4329, so even red with its 0.9 is multiplied. The
    // result, 1.44, is above 1 because the bare blend has no limit.
    EXPECT_NEAR(dark.r, 2 * 0.8f * 0.9f, 1e-6f);
    const MP_RGBf bright = MP_calcLayerMethod(30, 0.8f, 0.8f, 0.8f, 0.9f, 0.9f, 0.2f);
    // The mean is now 0.333 * 2 = 0.666, so blue is screened although its own effect is only 0.2:
    // 1 - 2 * 0.2 * 0.8 = 0.68.
    EXPECT_NEAR(bright.b, 1 - 2 * 0.2f * 0.8f, 1e-6f);
    // Mode 21 gives 0 or 1 only; mode 12 reads a negative effect as 0.
    for (float a : {0.0f, 0.2f, 0.5f, 0.51f, 0.9f})
        for (float b : {0.0f, 0.3f, 0.6f, 1.0f}) {
            const float v = MP_calcLayerMethod(21, a, a, a, b, b, b).r;
            EXPECT_TRUE(v == 0.0f || v == 1.0f);
        }
    EXPECT_EQ(MP_calcLayerMethod(12, 0.3f, 0.7f, 0.7f, -0.5f, 0.0f, -0.1f).r,
              MP_calcLayerMethod(12, 0.3f, 0.7f, 0.7f, 0.0f, 0.0f, 0.0f).r);
    // Numbers of no mode pass the effect.
    for (int mode : {0, 48, 49, 59, 69, 1000, -3}) {
        // Two of the effect values lie outside 0 to 1 to show that they pass without being
        // limited.
        const MP_RGBf c = MP_calcLayerMethod(mode, s.r, s.g, s.b, 1.5f, -0.25f, 0.3f);
        EXPECT_EQ(c.r, 1.5f);
        EXPECT_EQ(c.g, -0.25f);
        EXPECT_EQ(c.b, 0.3f);
    }
}

// Most expectations can be followed by hand from hue, saturation and value or lightness. Pure or
// grey colours are used so that one property at a time decides the result.
TEST(BlendModes, ColourSpaceModes)
{
    auto near = [](const MP_RGBf& c, float r, float g, float b) {
        EXPECT_NEAR(c.r, r, 1e-5f);
        EXPECT_NEAR(c.g, g, 1e-5f);
        EXPECT_NEAR(c.b, b, 1e-5f);
    };
    // Source (0.5, 0.25, 0.25): HSV hue 0, saturation 0.5, value 0.5.
    near(MP_calcLayerMethod(50, 0.5f, 0.25f, 0.25f, 0.0f, 0.0f, 1.0f), 0.25f, 0.25f, 0.5f); // hue of blue
    // Hue 0 and value 0.5 stay, while the saturation rises from 0.5 to the effect's 1, which takes
    // green and blue down to 0.
    near(MP_calcLayerMethod(51, 0.5f, 0.25f, 0.25f, 0.0f, 0.0f, 1.0f), 0.5f, 0.0f, 0.0f);   // saturation 1
    near(MP_calcLayerMethod(52, 0.5f, 0.25f, 0.25f, 0.0f, 0.0f, 1.0f), 0.0f, 0.0f, 0.5f);   // hue and saturation
    near(MP_calcLayerMethod(53, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f), 0.5f, 0.0f, 0.0f);     // value of the effect
    near(MP_calcLayerMethod(55, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f), 0.5f, 0.0f, 0.0f);
    near(MP_calcLayerMethod(56, 0.4f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f), 0.5f, 0.0f, 0.0f);
    // The grey effect has no saturation, and the source's value of 1 stays, so red turns white.
    near(MP_calcLayerMethod(57, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f), 1.0f, 1.0f, 1.0f);     // saturation 0
    // The opposite direction: the source has saturation 0.5 and the effect 1, and the result has
    // 1.
    near(MP_calcLayerMethod(58, 1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f), 1.0f, 0.0f, 0.0f);
    near(MP_calcLayerMethod(54, 1.0f, 0.0f, 0.0f, 0.25f, 0.0f, 0.0f), 0.5f, 0.0f, 0.0f);    // sqrt(1 x 0.25)
    // HSL: red has lightness 0.5; the effect's lightness 0.25 gives dark red.
    near(MP_calcLayerMethod(63, 1.0f, 0.0f, 0.0f, 0.25f, 0.25f, 0.25f), 0.5f, 0.0f, 0.0f);
    // The source has lightness 0.5 and saturation 0.5. Both stay while the hue turns to green, so
    // the large channel moves from red to green.
    near(MP_calcLayerMethod(60, 0.75f, 0.25f, 0.25f, 0.0f, 1.0f, 0.0f), 0.25f, 0.75f, 0.25f);
    near(MP_calcLayerMethod(65, 1.0f, 0.0f, 0.0f, 0.25f, 0.25f, 0.25f), 0.5f, 0.0f, 0.0f);
    near(MP_calcLayerMethod(66, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f), 1.0f, 0.0f, 0.0f); // lightness 0.25 -> 0.5
}

TEST(BlendModes, OpacityAndClamping)
{
    // Mode 0 at full opacity: the effect, clamped.
    MP_RGBf c = MP_calcLayerMethodOpacity(0, 0.1f, 0.2f, 0.3f, 1.5f, -0.2f, 0.5f, 1.0f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.5f);
    // Opacity 0: the source for every number.
    for (int mode = -1; mode <= 70; ++mode) {
        // The loop also runs through the gaps and past both ends of the numbering, so an unknown
        // number must respect opacity too.
        c = MP_calcLayerMethodOpacity(mode, 0.1f, 0.6f, 0.9f, 0.7f, 0.3f, 0.05f, 0.0f);
        EXPECT_NEAR(c.r, 0.1f, 1e-6f) << mode;
        EXPECT_NEAR(c.g, 0.6f, 1e-6f) << mode;
        EXPECT_NEAR(c.b, 0.9f, 1e-6f) << mode;
    }
    c = MP_calcLayerMethodOpacity(3, 0.5f, 0.5f, 0.5f, 0.8f, 0.8f, 0.8f, 0.25f);
    // Multiply gives 0.4, of which a quarter is mixed with three quarters of the source: 0.1 +
    // 0.375 = 0.475.
    EXPECT_NEAR(c.r, 0.4f * 0.25f + 0.5f * 0.75f, 1e-6f);
    // Mode 25 over a black source: e / 0.001, limited to 1 above 0.001.
    c = MP_calcLayerMethodOpacity(25, 0.0f, 0.0f, 0.0f, 0.002f, 0.0005f, 0.0f, 1.0f);
    // 0.002 / 0.001 is 2 and is limited to 1, while 0.0005 / 0.001 on the next line stays at 0.5.
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_EQ(c.b, 0.0f);
    // Mode 15 over a black source: 0 unless the effect is above 0.999.
    c = MP_calcLayerMethodOpacity(15, 0.0f, 0.0f, 0.0f, 0.5f, 0.9995f, 1.0f, 1.0f);
    EXPECT_EQ(c.r, 0.0f);
    // 1 - 0.0005 / 0.001 = 0.5. The tolerance is wider here because 1 - e loses digits when e is
    // close to 1, and the division by 0.001 enlarges that error a thousand times.
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_EQ(c.b, 1.0f);
    // A blend that is not a number (square root of a negative sum) gives 0,
    // which the kernels can convert.
    c = MP_calcLayerMethodOpacity(5, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(c.r, 0.0f);
}

// ---- against ImageMagick's compose operators --------------------------------

class BlendAgainstImageMagick : public ::testing::Test
{
protected:
    // Finds convert before using it; when it is missing, the condition ends there and nothing is
    // run. The fixtures are made with reporting off, so a failure leads to a skip rather than a
    // failed test. Alpha is switched off so that transparency plays no part in the compose step.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_convert = QStandardPaths::findExecutable("convert");
        // Two 16-bit fixtures: a colour gradient (PNG) and seeded plasma
        // (TIFF). Without a working ImageMagick they cannot be made.
        if (m_convert.isEmpty() ||
            !run({"-size", "48x32", "gradient:#0A1428-#F0E6DC", "-alpha", "off", "-depth", "16", path("base.png")},
                 false) ||
            !run({"-seed", "7", "-size", "48x32", "plasma:", "-alpha", "off", "-depth", "16", path("layer.tiff")},
                 false))
            GTEST_SKIP() << "ImageMagick's convert is not installed or cannot make 16-bit fixtures "
                            "(package imagemagick); compose comparison skipped";
    }

    // Runs convert and returns true only if it ends normally within 60 seconds with exit code 0
    // and the output file exists. The last argument must therefore be the output path. With
    // `report` set, a failure is also recorded together with convert's error text.
    bool run(const QStringList& args, bool report = true)
    {
        QProcess p;
        p.start(m_convert, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                        QFile::exists(args.last());
        if (!ok && report)
            ADD_FAILURE() << "convert " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
        return ok;
    }

    QString path(const char* name) const { return m_dir.filePath(name); }

    QString m_convert;
    // Holds the fixtures and the converted pictures; the folder is removed together with the
    // fixture object.
    QTemporaryDir m_dir;
};

TEST_F(BlendAgainstImageMagick, ComposeOperatorsWithinOneLevel)
{
    // The gradient is the base (our source), the plasma laid over it (our
    // effect); both are read back exactly as the compose step sees them.
    ASSERT_TRUE(run({path("base.png"), "-depth", "16", path("base.ppm")}));
    ASSERT_TRUE(run({path("layer.tiff"), "-depth", "16", path("layer.ppm")}));
    Ppm base, layer;
    ASSERT_TRUE(readPpm16(path("base.ppm"), base));
    ASSERT_TRUE(readPpm16(path("layer.ppm"), layer));
    // The loop below uses one index for both pictures, so their sample counts must agree.
    ASSERT_EQ(base.samples.size(), layer.samples.size());

    // Pairs ImageMagick's operator name with our mode number. Plus belongs to 45, the sum limited
    // to 1, rather than to the open sum of mode 16.
    const std::pair<const char*, int> operators[] = {{"Multiply", 3}, {"Screen", 9},  {"Difference", 7},
                                                      {"Exclusion", 10}, {"Lighten", 1}, {"Darken", 2},
                                                      {"Plus", 45}};
    for (const auto& [name, mode] : operators) {
        SCOPED_TRACE(name);
        // The order of the files matters: convert takes the first as the picture underneath and
        // the second as the one laid over it, matching source and effect.
        ASSERT_TRUE(run({path("base.png"), path("layer.tiff"), "-compose", name, "-composite", "-depth", "16",
                         path("out.ppm")}));
        Ppm composed;
        ASSERT_TRUE(readPpm16(path("out.ppm"), composed));
        ASSERT_EQ(composed.samples.size(), base.samples.size());
        int worst = 0;
        // Samples are stored as red, green, blue in turn, so each step of three is one pixel.
        for (size_t i = 0; i < base.samples.size(); i += 3) {
            const unsigned short* s = &base.samples[i];
            const unsigned short* e = &layer.samples[i];
            const MP_RGBf c = MP_calcLayerMethodOpacity(mode, s[0] * MP_INV65535, s[1] * MP_INV65535,
                                                        s[2] * MP_INV65535, e[0] * MP_INV65535, e[1] * MP_INV65535,
                                                        e[2] * MP_INV65535, 1.0f);
            // The kernels' conversion back to 16 bits: times 65535, truncated.
            const int ours[3] = {static_cast<int>(c.r * 65535.0f), static_cast<int>(c.g * 65535.0f),
                                 static_cast<int>(c.b * 65535.0f)};
            // Keeps only the largest deviation over all pixels, so an operator yields one result
            // instead of thousands of messages.
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(ours[k] - composed.samples[i + k]));
        }
        // One level is allowed because our values are truncated: 1000.6 becomes 1000 here but 1001
        // where it is rounded.
        EXPECT_LE(worst, 1);
    }
}

} // namespace
