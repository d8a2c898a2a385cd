// What every colour and tone kernel owes the engine, checked over one table
// of kernels with settings that change the picture: the same result on one
// and eight threads and in place; the full path (taken here through a
// geometry set that leaves every pixel in) agrees with the reduced one within
// the kernel's step; a pending cancel and a failed allocation return an error
// and write nothing.
#include "MP_calc.h"
#include "MP_calccl_balance.h"
#include "MP_calccl_basictools.h"
#include "MP_calccl_calibrate.h"
#include "MP_calccl_chains.h"
#include "MP_calccl_colourlight.h"
#include "MP_calccl_contour.h"
#include "MP_calccl_dither.h"
#include "MP_calccl_exposure.h"
#include "MP_calccl_flatten.h"
#include "MP_calccl_gradation.h"
#include "MP_calccl_highlight.h"
#include "MP_calccl_hsv.h"
#include "MP_calccl_hue.h"
#include "MP_calccl_keycolour.h"
#include "MP_calccl_mixing.h"
#include "MP_calccl_points.h"
#include "MP_calccl_prepass.h"
#include "MP_calccl_weighed.h"
#include "MP_dispatch.h"
#include "tm_test_support.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

// Where a kernel reads its picture.
enum class Reads
{
    Source,      // source, writes dest (may be one buffer)
    Destination, // dest in place; source unread
    // The two buffers must hold different pictures, so a case of this kind is not run with one
    // buffer for both.
    Original,    // dest in place, source the original to blend back in
};

// One row of the table. The last three fields have defaults, so most rows stop after the
// tolerance; Polfilter has to spell out reads and compounds to reach its window of 250.
struct KernelCase
{
    // The name does two jobs. The part before an underscore, put after "MP_calcPixel", must be the
    // name under which the engine finds the driver, and the whole of it becomes the test's suffix,
    // so it must be unique and hold only letters, digits and underscores.
    const char* name;
    KernelDriver driver;
    // Called on a fresh base record for each run. It must set values that visibly change the
    // picture, or the first property test fails.
    std::function<void(MP_Params&)> controls;
    // Also decides whether the full path is tested: with -1 record() returns the same record for
    // both settings, and the thread test skips its second round.
    int geometry;      // block of the geometry sets; -1: none
    int fullTolerance; // full against reduced path, 16-bit steps; -1: not compared
    Reads reads = Reads::Source;
    // Leaves out only the comparison of one shared buffer with two; the thread counts are still
    // compared.
    bool compounds = false; // in place its passes build on each other
    // Handed to baseRecord() when the record is built. It may exceed the picture, as 250 does for
    // the 23 by 67 pixels used here.
    int window = 1;         // radius of the record's kernel window
};

// Writes entry 0 alone, so a colour or a combo value in the same block survives.
void slider(MP_Params& p, int block, float v)
{
    p.p[block][0] = v;
}

// Fills entries 2 to 4 and leaves 0 and 1 as they were. A later write to entry 2 replaces the red
// value.
void colour(MP_Params& p, int block, float r, float g, float b)
{
    p.p[block][2] = r;
    p.p[block][3] = g;
    p.p[block][4] = b;
}

// Only the four inner heights vary; the ends stay at 0 and 1. Heights land in the odd entries of
// the block, so y1 is entry 3 and y4 is entry 9.
void curve(MP_Params& p, int block, float y1, float y2, float y3, float y4)
{
    setCurve(p, block, 0.0f, y1, y2, y3, y4, 1.0f);
}

// A curve whose ends are not 0 and 1: it starts at 0.2, reaches 1 in the middle and falls to 0.5,
// so a kernel that uses it as a weight meets partial as well as full strength.
void mask(MP_Params& p, int block)
{
    setCurve(p, block, 0.2f, 0.9f, 1.0f, 1.0f, 0.8f, 0.5f);
}

// In every row that names a geometry block, that block is the one right after the combo's: combo 2
// goes with geometry 3, combo 9 with geometry 10. Keep the two in step when adding a row.
void combo(MP_Params& p, int block)
{
    p.p[block][1] = 100.0f;
}

// GoogleTest finds this through the namespace of KernelCase, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const KernelCase& k, std::ostream* os)
{
    *os << k.name;
}

// The list is a local static, built on the first call, so it is ready whenever test registration
// asks for it, whatever the order in which other statics are set up.
const std::vector<KernelCase>& kernelCases()
{
    // A row with geometry -1 runs one path only. HighlightProtect has a geometry block but
    // tolerance -1: both its paths go through the thread test, yet they are not compared with each
    // other.
    static const std::vector<KernelCase> cases = {
        {"ExposureValue", MP_calcPixelExposureValue, [](MP_Params& p) { slider(p, 0, 0.3f); slider(p, 1, 0.6f); combo(p, 2); }, 3, 1},
        {"ExposureValue_bright", MP_calcPixelExposureValue, [](MP_Params& p) { slider(p, 0, 0.7f); combo(p, 2); }, 3, 1},
        {"ReExposePicture", MP_calcPixelReExposePicture, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.7f); }, -1, -1},
        {"SyntheticExposePicture", MP_calcPixelSyntheticExposePicture, [](MP_Params& p) { slider(p, 0, 0.2f); }, -1, -1},
        {"ColorSpaceConversion", MP_calcPixelColorSpaceConversion, [](MP_Params& p) {
             const float a[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
             // Not the inverse of the first matrix: the top left entry of b times a is about
             // 0.715, not 1. A pair that cancelled out could leave the picture nearly as it was
             // and fail the check for a visible change.
             const float b[9] = {2.0414f, -0.5649f, -0.3447f, -0.9693f, 1.8760f, 0.0416f, 0.0134f, -0.1184f, 1.0154f};
             for (int k = 0; k < 9; ++k) { p.p[3][k] = a[k]; p.p[4][k] = b[k]; } }, -1, -1},
        {"halfbwpoint", MP_calcPixelhalfbwpoint, [](MP_Params& p) { p.lummin = 0.2f; p.lummax = 0.7f; }, -1, -1},
        {"manualbwpoint", MP_calcPixelmanualbwpoint, [](MP_Params& p) { slider(p, 0, 0.3f); slider(p, 1, 0.6f); combo(p, 2); }, 3, 1},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint, [](MP_Params& p) {
             // Even blocks get 0, 0.2 and 0.4, odd ones 0.75, 0.85 and 0.95, so each of the three
             // pairs has its lower value first and differs from the others.
             for (int b = 0; b < 6; ++b) { slider(p, b, b % 2 ? 0.7f + 0.05f * b : 0.1f * b); } combo(p, 6); }, 7, 1},
        {"percentbwpoint", MP_calcPixelpercentbwpoint, [](MP_Params& p) { slider(p, 0, 0.4f); slider(p, 1, 0.6f); slider(p, 2, 0.9f); combo(p, 3); }, 4, 1},
        {"Whitebalance", MP_calcPixelWhitebalance, [](MP_Params& p) { colour(p, 0, 0.9f, 0.8f, 0.6f); combo(p, 1); }, 2, 1},
        {"LogGradationLagrange", MP_calcPixelLogGradationLagrange, [](MP_Params& p) { curve(p, 0, 0.5f, 0.7f, 0.8f, 0.9f); combo(p, 1); }, 2, 1},
        {"ColorGradation", MP_calcPixelColorGradation, [](MP_Params& p) {
             curve(p, 0, 0.3f, 0.5f, 0.7f, 0.9f); curve(p, 1, 0.2f, 0.4f, 0.6f, 0.8f); curve(p, 2, 0.1f, 0.3f, 0.5f, 0.7f); combo(p, 3); }, 4, 1},
        {"LogColorGradation", MP_calcPixelLogColorGradation, [](MP_Params& p) {
             curve(p, 0, 0.3f, 0.5f, 0.7f, 0.9f); curve(p, 1, 0.3f, 0.5f, 0.7f, 0.9f); curve(p, 2, 0.1f, 0.3f, 0.5f, 0.7f); combo(p, 3); }, 4, 1},
        {"AdjustLuminance", MP_calcPixelAdjustLuminance, [](MP_Params& p) {
             // Rises evenly from 0.15 to 0.85. The second slider, for example, is 0.25 where its
             // knot lies at 2/9, so the curve leaves the identity.
             for (int b = 0; b < 8; ++b) { slider(p, b, 0.15f + 0.1f * b); } combo(p, 8); }, 9, 1},
        {"HalfWeighedBW", MP_calcPixelHalfWeighedBW, [](MP_Params& p) { slider(p, 0, 0.5f); combo(p, 1); }, 2, 1},
        {"WeighedRGB", MP_calcPixelWeighedRGB, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.3f); slider(p, 2, 0.6f); combo(p, 3); }, 4, 1},
        {"RGBTransform", MP_calcPixelRGBTransform, [](MP_Params& p) {
             // Each channel takes three consecutive blocks in rising order: 0, 0.3, 0.9, then 0.1,
             // 0.5, 0.9, then 0.2, 0.7, 0.9.
             for (int c = 0; c < 3; ++c) { slider(p, 3 * c, 0.1f * c); slider(p, 3 * c + 1, 0.3f + 0.2f * c); slider(p, 3 * c + 2, 0.9f); } combo(p, 9); }, 10, 1},
        {"AutoRGBTransform", MP_calcPixelAutoRGBTransform, [](MP_Params& p) { slider(p, 0, 0.45f); slider(p, 1, 0.0f); combo(p, 2); }, 3, 1},
        {"HistogramEqualize", MP_calcPixelHistogramEqualize, [](MP_Params& p) { slider(p, 0, 0.8f); combo(p, 1); }, 2, 1},
        {"BalanceShadowLight", MP_calcPixelBalanceShadowLight, [](MP_Params& p) { slider(p, 0, 0.8f); slider(p, 1, 0.7f); combo(p, 2); }, 3, 1},
        {"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, [](MP_Params& p) {
             for (int b = 0; b < 6; ++b) { slider(p, b, 0.4f + 0.1f * b); } combo(p, 6); }, 7, 1},
        {"CombinedPrePass", MP_calcPixelCombinedPrePass, [](MP_Params& p) {
             // The colour call zeroes entries 2 to 4 of block 2, and the next line then sets
             // entries 0 to 2. In the other order the 1.2 in entry 2 would be wiped out.
             slider(p, 0, 0.6f); slider(p, 1, 1.0f); colour(p, 2, 0.0f, 0.0f, 0.0f);
             p.p[2][0] = 0.8f; p.p[2][1] = 1.0f; p.p[2][2] = 1.2f;
             // Entries 0, 4 and 8 are the diagonal of a three by three matrix stored row by row,
             // in block 3 and in block 4.
             for (int k = 0; k < 3; ++k) { p.p[3][4 * k] = 1.0f; p.p[4][4 * k] = 1.0f; } }, -1, -1},
        {"Greyscale", MP_calcPixelGreyscale, [](MP_Params& p) { for (int b = 0; b < 6; ++b) { slider(p, b, 0.2f + 0.12f * b); } combo(p, 6); }, 7, 2},
        // The reduced task's 14-bit weights and tint factors.
        {"Sepia", MP_calcPixelSepia, [](MP_Params& p) { mask(p, 0); colour(p, 1, 0.9f, 0.8f, 0.6f); combo(p, 2); }, 3, 16},
        {"Negative", MP_calcPixelNegative, [](MP_Params& p) { combo(p, 0); }, 1, 1},
        {"ColorMix", MP_calcPixelColorMix, [](MP_Params& p) { slider(p, 0, 0.6f); colour(p, 1, 0.9f, 0.7f, 0.3f); combo(p, 2); }, 3, 1},
        {"OriginalBlend", MP_calcPixelOriginalBlend, [](MP_Params& p) { slider(p, 0, 0.8f); mask(p, 1); combo(p, 2); }, 3, 1, Reads::Original},
        {"ColorExchange", MP_calcPixelColorExchange, [](MP_Params& p) { slider(p, 0, 0.3f); slider(p, 1, 0.6f); slider(p, 2, 0.2f); combo(p, 3); }, 4, 1},
        {"ColorBalance", MP_calcPixelColorBalance, [](MP_Params& p) { slider(p, 0, 0.3f); slider(p, 1, 0.6f); slider(p, 2, 0.7f); combo(p, 3); }, 4, 1},
        {"GammaColor", MP_calcPixelGammaColor, [](MP_Params& p) { slider(p, 0, 0.3f); slider(p, 1, 0.6f); slider(p, 2, 0.7f); combo(p, 3); }, 4, 1},
        {"RedEyes", MP_calcPixelRedEyes, [](MP_Params& p) { slider(p, 0, 0.8f); combo(p, 1); }, 2, 1},
        {"BleachBypass", MP_calcPixelBleachBypass, [](MP_Params& p) { slider(p, 0, 0.6f); slider(p, 1, 0.4f); mask(p, 2); combo(p, 3); }, 4, 1},
        {"HueShift", MP_calcPixelHueShift, [](MP_Params& p) { for (int b = 0; b < 6; ++b) { slider(p, b, 0.1f + 0.15f * b); } combo(p, 6); }, 7, 1},
        {"HueExpose", MP_calcPixelHueExpose, [](MP_Params& p) { for (int b = 0; b < 6; ++b) { slider(p, b, 0.1f + 0.15f * b); } combo(p, 6); }, 7, 1},
        {"ColorPalette", MP_calcPixelColorPalette, [](MP_Params& p) { for (int b = 0; b < 8; ++b) { slider(p, b, 0.1f + 0.1f * b); } combo(p, 8); }, 9, 1},
        {"ColorSpectrum", MP_calcPixelColorSpectrum, [](MP_Params& p) { for (int b = 0; b < 8; ++b) { slider(p, b, 0.9f - 0.1f * b); } combo(p, 8); }, 9, 1},
        {"HSL", MP_calcPixelHSL, [](MP_Params& p) { slider(p, 0, 0.6f); slider(p, 1, 0.7f); slider(p, 2, 0.4f); mask(p, 3); combo(p, 4); }, 5, 1},
        {"AdjustHSL", MP_calcPixelAdjustHSL, [](MP_Params& p) {
             slider(p, 0, 0.7f); slider(p, 1, 0.8f); slider(p, 2, 0.3f); slider(p, 3, 0.2f); colour(p, 4, 0.8f, 0.4f, 0.2f); combo(p, 5); }, 6, 1},
        {"Pastell", MP_calcPixelPastell, [](MP_Params& p) { slider(p, 0, 0.75f); slider(p, 1, 0.5f); slider(p, 2, 0.3f); combo(p, 3); }, 4, 1},
        {"BalanceChroma", MP_calcPixelBalanceChroma, [](MP_Params& p) { slider(p, 0, 0.7f); slider(p, 1, 0.3f); mask(p, 2); combo(p, 3); }, 4, 1},
        {"SigmoidColor", MP_calcPixelSigmoidColor, [](MP_Params& p) { for (int b = 0; b < 6; ++b) { slider(p, b, 0.2f + 0.1f * b); } combo(p, 6); }, 7, 1},
        {"SinCity", MP_calcPixelSinCity, [](MP_Params& p) { curve(p, 0, 0.1f, 0.3f, 0.6f, 0.9f); colour(p, 1, 0.43f, 0.2f, 0.2f); combo(p, 2); }, 3, 1},
        {"InvSinCity", MP_calcPixelInvSinCity, [](MP_Params& p) { curve(p, 0, 0.1f, 0.3f, 0.6f, 0.9f); colour(p, 1, 0.43f, 0.2f, 0.2f); combo(p, 2); }, 3, 1},
        {"ToneCalibrate", MP_calcPixelToneCalibrate, [](MP_Params& p) {
             slider(p, 0, 0.8f); slider(p, 1, 0.3f); slider(p, 2, 0.6f); slider(p, 3, 0.7f); slider(p, 4, 0.5f); slider(p, 5, 1.0f);
             colour(p, 6, 0.3f, 0.5f, 0.7f); combo(p, 7); }, 8, 1},
        {"BWcorrection", MP_calcPixelBWcorrection, [](MP_Params& p) { for (int b = 0; b < 8; ++b) { slider(p, b, 0.2f + 0.08f * b); } combo(p, 8); }, 9, 1},
        {"SoftContour", MP_calcPixelSoftContour, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.9f); mask(p, 2); combo(p, 3); }, 4, 1, Reads::Destination},
        {"SoftRGBContrast", MP_calcPixelSoftRGBContrast, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.8f); mask(p, 2); combo(p, 3); }, 4, 1, Reads::Destination},
        {"SoftBorderlight", MP_calcPixelSoftBorderlight, [](MP_Params& p) {
             slider(p, 0, 0.75f); slider(p, 1, 0.05f); slider(p, 2, 0.1f); slider(p, 3, 0.9f); slider(p, 4, 0.3f); slider(p, 5, 0.6f);
             // A full mask: where it is partial the reduced task caps the
             // mixed gain, the full one each masked channel.
             setCurve(p, 6, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f); combo(p, 7); }, 8, 2, Reads::Destination},
        {"HighlightRecover", MP_calcPixelHighlightRecover, [](MP_Params& p) { slider(p, 0, 0.8f); slider(p, 1, 0.4f); slider(p, 2, 1.0f); combo(p, 3); }, 4, 1, Reads::Destination},
        {"ColorLightShadow", MP_calcPixelColorLightShadow, [](MP_Params& p) { slider(p, 0, 0.9f); slider(p, 1, 0.2f); combo(p, 2); }, 3, 1},
        {"HighlightProtect", MP_calcPixelHighlightProtect, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.9f); slider(p, 2, 0.8f); combo(p, 3); }, 4, -1, Reads::Source, true},
        {"Polfilter", MP_calcPixelPolfilter, [](MP_Params& p) { slider(p, 0, 0.5f); slider(p, 1, 0.75f); slider(p, 2, 0.75f); combo(p, 3); }, 4, 1, Reads::Source, false, 250},
        {"ReduceFog", MP_calcPixelReduceFog, [](MP_Params& p) { slider(p, 0, 0.8f); combo(p, 1); }, 2, 1},
        {"FlattenLuminance", MP_calcPixelFlattenLuminance, [](MP_Params& p) {
             slider(p, 0, 0.75f); slider(p, 1, 0.2f); slider(p, 2, 0.3f); colour(p, 3, 0.45f, 0.45f, 0.45f); combo(p, 4); }, 5, 1},
        {"DitherFS", MP_calcPixelDitherFS, [](MP_Params& p) { slider(p, 0, 0.5f); combo(p, 1); }, 2, 1, Reads::Destination},
    };
    return cases;
}

// KernelTest already brings the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second base of the same kind.
class ColourKernelProperties : public KernelTest, public ::testing::WithParamInterface<KernelCase>
{
protected:
    // An odd width, and a height that eight threads cannot share evenly: 67 rows are eight each
    // with three left over.
    static constexpr int kWidth = 23;
    static constexpr int kHeight = 67;

    // The failure counter and the cancel request are settings of the engine, not of the fixture.
    // Clearing them here keeps a test that ended early from making the next one's kernels fail.
    void TearDown() override
    {
        MP_SetAllocationFailureAfter(-1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        KernelTest::TearDown();
    }

    static MP_Params record(const KernelCase& k, bool full)
    {
        MP_Params p = baseRecord(k.window);
        // The order matters: the controls overwrite the base values, and the geometry set goes in
        // last, into a block of its own.
        k.controls(p);
        // A subtractive set far outside the picture: the full path runs and
        // the geometry weight is 1 everywhere.
        if (full && k.geometry >= 0) {
            setGeometryEllipse(p.p[k.geometry], 0.01f, 0.01f, 20.0f, 20.0f);
            // Set after the ellipse helper, which fills the same block, so that this value is the
            // one that stands.
            p.p[k.geometry][0] = 2.0f; // subtractive
        }
        return p;
    }

    // The picture, the original a kernel blends back in, and the 16-bit
    // filler that shows unwritten pixels.
    static const Picture& picture()
    {
        static const Picture p = testPicture(kWidth, kHeight, 77);
        return p;
    }
    static const Picture& original()
    {
        // Another picture than picture(), which uses 77. Blending two equal pictures would change
        // nothing, and the case could not show its effect.
        static const Picture p = testPicture(kWidth, kHeight, 78);
        return p;
    }

    // One run as the kernel is meant to be called; `inPlace` passes one
    // buffer for source and destination.
    static Picture run(const KernelCase& k, MP_Params rec, bool inPlace, int* result = nullptr)
    {
        // The record arrives by value, so a kernel that writes into it, as the logarithmic
        // gradation does when it squares its points, changes only this run's copy.
        Picture src = k.reads == Reads::Original ? original() : picture();
        Picture dst(src.size(), 4321);
        // A kernel that works in its destination needs the picture there. With separate buffers a
        // source-reading kernel finds the filler instead, so a pixel it skips keeps 4321.
        if (k.reads != Reads::Source || inPlace)
            dst = picture();
        // In place both pointers lead into dst, and src is left unused.
        unsigned short* s = inPlace ? dst.data() : src.data();
        const int r = k.driver(kWidth, kHeight, s, dst.data(), 6, 6, &rec);
        // A caller that passes result judges the code itself, which the cancel and allocation
        // tests need; for the others anything but success is a failure.
        if (result)
            *result = r;
        else
            EXPECT_EQ(r, MP_SUCCESS);
        return dst;
    }
};

TEST_P(ColourKernelProperties, ThreadCountAndInPlaceDoNotMatter)
{
    const KernelCase& k = GetParam();
    for (bool full : {false, true}) {
        if (full && k.geometry < 0)
            continue;
        SCOPED_TRACE(full ? "full" : "reduced");
        MP_UI_SetIdealThreadCount(1);
        // The single-threaded run with separate buffers is the reference for the comparisons
        // below.
        const Picture one = run(k, record(k, full), false);
        // Without this check a kernel that left its destination picture alone would pass every
        // comparison below. The largest difference must exceed 100 of the 65535 steps.
        EXPECT_GT(maxDifference(one, picture()), 100) << "the case changes the picture";
        MP_UI_SetIdealThreadCount(8);
        // The comparison is exact, with no tolerance: splitting the work must not alter even the
        // rounding. The record is built anew for the run.
        EXPECT_EQ(run(k, record(k, full), false), one);
        if (k.reads != Reads::Original && !k.compounds) {
            EXPECT_EQ(run(k, record(k, full), true), one);
        }
    }
}

TEST_P(ColourKernelProperties, FullAndReducedPathsAgree)
{
    const KernelCase& k = GetParam();
    if (k.fullTolerance < 0)
        return; // one path only
    // Same picture and same controls; the records differ only in the geometry set, so any
    // difference comes from the path taken.
    const Picture reduced = run(k, record(k, false), false);
    const Picture full = run(k, record(k, true), false);
    // The limit is for the worst single value, not an average: 1 for most rows, 2 for Greyscale,
    // 16 for Sepia.
    EXPECT_LE(maxDifference(full, reduced), k.fullTolerance);
}

TEST_P(ColourKernelProperties, CancelAndAllocationFailureWriteNothing)
{
    const KernelCase& k = GetParam();
    // The undisturbed result, taken before any fault is switched on; run() itself checks that it
    // succeeded. Rows without a geometry block get their plain record here.
    const Picture before = run(k, record(k, true), false, nullptr);
    // The request is pending before the kernel starts, so it must be noticed before the first
    // pixel is written.
    MP_UI_SetIsCalculatingCancelRequest(1);
    int result = MP_SUCCESS;
    Picture untouched = run(k, record(k, true), false, &result);
    // Withdrawn at once, or the allocation runs below would return the cancel code instead.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(result, MP_CANCELLED);
    // What run() had put into the destination: the filler for source-reading kernels, the picture
    // for the rest.
    const Picture unchanged = k.reads == Reads::Source ? Picture(picture().size(), 4321) : picture();
    EXPECT_EQ(untouched, unchanged);

    // Every allocation in turn fails, the scratch buffer included.
    bool completed = false;
    // Lets one more allocation through each time until the kernel gets all it needs. With two
    // allocations it fails at 0 and 1 and completes at 2. The last try allows 11, so a kernel that
    // needs more ends with completed still false.
    for (int successes = 0; successes < 12 && !completed; ++successes) {
        // Drops the scratch buffer kept from the run before. Otherwise the kernel could reuse it,
        // and that allocation would never be the one that fails. It has to happen before the
        // counter is set.
        MP_ClearBuffer();
        MP_SetAllocationFailureAfter(successes);
        const Picture out = run(k, record(k, true), false, &result);
        MP_SetAllocationFailureAfter(-1);
        // Success must also mean the right picture: a kernel that ignored a failed allocation and
        // carried on would show up as a difference from the undisturbed run.
        if (result == MP_SUCCESS) {
            completed = true;
            EXPECT_EQ(out, before) << successes;
            continue;
        }
        EXPECT_EQ(result, MP_OUTOFMEMORY) << successes;
        // Reporting the error is not enough; the destination must be untouched, whichever
        // allocation failed.
        EXPECT_EQ(out, unchanged) << successes;
    }
    EXPECT_TRUE(completed);
    // Every kernel but the half point runs by its name.
    const std::string name = std::string(k.name).substr(0, std::string(k.name).find('_'));
    // The name was cut at its underscore, so "ExposureValue_bright" looks up
    // "MP_calcPixelExposureValue". A name without one is used whole, since substr then runs to the
    // end.
    EXPECT_EQ(MP_UI_getKernelDriver(("MP_calcPixel" + name).c_str()), name == "halfbwpoint" ? nullptr : k.driver);
}

// Runs each property test once per row. The row's name replaces GoogleTest's running number, so a
// failure or a filter names the kernel.
INSTANTIATE_TEST_SUITE_P(Kernels, ColourKernelProperties, ::testing::ValuesIn(kernelCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
