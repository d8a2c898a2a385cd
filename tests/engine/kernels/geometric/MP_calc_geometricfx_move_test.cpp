/*
 * Tests six kernels that shift, mirror or scatter pixels. An FxCase ties a kernel to its name and
 * to a lambda that fills in its controls; fxRecord turns the case into a parameter record, and
 * runKernel returns the picture made with it. All six cases go through the shared contract check.
 * The other tests override a few controls and compare the result with the source, with a computed
 * expectation or with ImageMagick's output. The fixture registers textures before a test and frees
 * them after it.
 */
#include "MP_calc_geometricfx.h"
#include "fx_contract_support.h"
#include "ppm_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Puts a position into the first two numbers of a block; with the defaults it is the middle of the
// picture.
void centre(MP_Params& p, int block, float x = 0.5f, float y = 0.5f)
{
    p.p[block][0] = x;
    p.p[block][1] = y;
}

// In each of the six cases the number after the function is one past the last block that the
// lambda fills: blocks 0 and 1 here, so 2.
const FxCase kHorMirror{"MP_calcPixelHorMirror", MP_calcPixelHorMirror, 2, [](MP_Params& p) {
                            p.p[0][0] = 0.0f;
                            centre(p, 1);
                        }};
const FxCase kVerMirror{"MP_calcPixelVerMirror", MP_calcPixelVerMirror, 2, [](MP_Params& p) {
                            p.p[0][0] = 1.0f;
                            centre(p, 1);
                        }};
const FxCase kOffset{"MP_calcPixelOffset", MP_calcPixelOffset, 2, [](MP_Params& p) {
                         p.p[0][0] = 0.3f;
                         p.p[1][0] = 0.7f;
                     }};
// Three different strengths and a centre off the middle, so that mixed-up channels or axes cannot
// cancel out.
const FxCase kChromatic{"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove, 5, [](MP_Params& p) {
                            p.p[0][0] = 0.5f;
                            p.p[1][0] = 0.8f;
                            p.p[2][0] = 0.4f;
                            p.p[3][0] = 0.1f;
                            centre(p, 4, 0.4f, 0.6f);
                        }};
const FxCase kGlass{"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct, 3, [](MP_Params& p) {
                        p.p[0][0] = 0.5f;
                        p.p[1][0] = 0.6f;
                        centre(p, 2, 0.9f, 0.1f);
                    }};
const FxCase kDissolve{"MP_calcPixelDissolve", MP_calcPixelDissolve, 3, [](MP_Params& p) {
                           p.p[0][0] = 0.05f;
                           p.p[1][0] = 0.3f;
                           p.p[2][0] = 0.5f;
                       }};
// A case added here is picked up by the contract test; the edge cases below name their kernels one
// by one.
const FxCase kAll[] = {kHorMirror, kVerMirror, kOffset, kChromatic, kGlass, kDissolve};

class GeometricMove : public KernelTest
{
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        registerNatureTextures();
    }
    void TearDown() override
    {
        freeNatureTextures();
        KernelTest::TearDown();
    }
};

TEST_F(GeometricMove, EveryKernelKeepsTheContract)
{
    for (const FxCase& k : kAll)
        checkContract(k);
}

// The Part's edge cases, one row each.
TEST_F(GeometricMove, EdgeCases)
{
    const int w = 12, h = 9;
    const Picture src = testPicture(w, h, 11);
    // The case's own controls come first and `change` overrides them, so a row below states just
    // what differs from the case.
    auto run = [&](const FxCase& k, const std::function<void(MP_Params&)>& change) {
        MP_Params p = fxRecord(k);
        change(p);
        return runKernel(k.kernel, src, w, h, p);
    };
    // Sends the source values through the same scaling and write-back as a float path, so that an
    // expected copy carries the same rounding as the kernel's output.
    auto roundTrip = [](Picture pic) {
        for (unsigned short& v : pic)
            v = MP_FrameWriteBack(v * MP_INV65535);
        return pic;
    };
    // Mirror line at the left edge: no pixel has a partner on the other side.
    EXPECT_EQ(run(kHorMirror, [](MP_Params& p) { p.p[1][0] = 0.0f; }), roundTrip(src));
    EXPECT_EQ(run(kHorMirror, [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.0f; }), roundTrip(src));
    // A centred line at d = -1: the left half is the right half mirrored.
    {
        const Picture out = run(kHorMirror, [](MP_Params&) {});
        // With w = 12 the line is at column 6: column 1 takes source column 11 and column 5 takes
        // column 7. Column 0 would need column 12, which lies outside.
        const int m = w / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 1; x < m; ++x) // column 0 has no partner inside
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(out[(y * w + x) * 3 + c], roundTrip(src)[(y * w + 2 * m - x) * 3 + c]) << x << "," << y;
    }
    // Top-bottom at d = 1 with the line in the middle: rows below take their
    // partner above.
    {
        const Picture out = run(kVerMirror, [](MP_Params&) {});
        // With h = 9 the line is row 4, so row 5 takes row 3 and row 8 takes row 0. One channel of
        // column 3 stands for the row.
        const int m = h / 2;
        for (int y = m + 1; y < h; ++y)
            EXPECT_EQ(out[(y * w + 3) * 3], roundTrip(src)[((2 * m - y) * w + 3) * 3]);
    }
    // Offset at 0.5/0.5 samples every pixel at its place.
    EXPECT_EQ(run(kOffset, [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.5f; }), src);
    // Chromatic shift with equal strengths: no fringes, the three channels
    // of a grey picture stay equal.
    {
        const Picture grey = [&] {
            Picture g = src;
            for (size_t i = 0; i < g.size(); i += 3)
                g[i + 1] = g[i + 2] = g[i];
            return g;
        }();
        // Starts from the case's record, so the centre stays off the middle and just the three
        // strengths are made equal.
        MP_Params p = fxRecord(kChromatic);
        p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.6f;
        const Picture out = runKernel(kChromatic.kernel, grey, w, h, p);
        for (size_t i = 0; i < out.size(); i += 3)
            EXPECT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2]) << i;
    }
    // Glass with refraction 0 is the picture through the float round trip.
    EXPECT_EQ(run(kGlass, [](MP_Params& p) { p.p[1][0] = 0.0f; }), roundTrip(src));
    // Dissolve: radius 0 is one pass, repeatable; redraws 0 and 1 differ;
    // smoothing 0 copies displaced pixels only (every output value occurs in
    // the source's 7 x 7 neighbourhood).
    {
        // Leaves the redraw control at the case's 0.3; the inequality below then sets it to 0 and
        // 0.01 on top of this.
        auto once = [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[2][0] = 0.0f; };
        const Picture a = run(kDissolve, once);
        EXPECT_EQ(a, run(kDissolve, once));
        EXPECT_NE(run(kDissolve, [&](MP_Params& p) { once(p), p.p[1][0] = 0.0f; }),
                  run(kDissolve, [&](MP_Params& p) { once(p), p.p[1][0] = 0.01f; }));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // All three channels must match at one and the same source pixel, so a blend of
                // neighbours does not pass unless it happens to equal a pixel.
                bool found = false;
                for (int dy = -3; dy <= 3 && !found; ++dy)
                    for (int dx = -3; dx <= 3 && !found; ++dx)
                    {
                        // Positions past the border fall back to the nearest edge pixel, so the
                        // search stays inside the picture at the corners.
                        const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                        found = std::equal(&a[(y * w + x) * 3], &a[(y * w + x) * 3 + 3], &src[(sy * w + sx) * 3]);
                    }
                EXPECT_TRUE(found) << x << "," << y;
            }
    }
}

TEST_F(GeometricMove, GlassWithoutASixteenBitTextureFailsUntouched)
{
    const Picture src = testPicture(8, 8, 1);
    // 0 leaves slot 2 empty, 3 fills it with a texture of 3 bytes per texel; both must be refused
    // in the same way.
    for (int itemSize : {0, 3})
    {
        MP_UI_FreeTextureData(2);
        if (itemSize == 3)
            registerTexture(2, 8, 8, 3, [](int, int, int) { return 32768; });
        MP_Params p = fxRecord(kGlass);
        int r = 0;
        const Picture out = runKernel(kGlass.kernel, src, 8, 8, p, &r);
        EXPECT_EQ(r, MP_EMPTYTEXTURE);
        EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), 2);
        // The output must still hold 4321 everywhere, which shows that the kernel failed before
        // writing a pixel.
        EXPECT_EQ(out, Picture(src.size(), 4321));
    }
}

// Offset 0 / 0.5 rolls the picture by half its width, as ImageMagick's -roll.
TEST_F(GeometricMove, OffsetMatchesImageMagickRoll)
{
    // A non-zero status means that the tool could not be run, and the test is then skipped instead
    // of failed.
    if (std::system("convert -version > /dev/null 2>&1") != 0 || std::system("compare -version > /dev/null 2>&1"))
        GTEST_SKIP() << "ImageMagick is not installed";
    const int w = 40, h = 14;
    const Picture src = testPicture(w, h, 21);
    MP_Params p = fxRecord(kOffset);
    // 0.5 is the resting position of both controls, so 0 in the first moves the picture sideways
    // only. Half of 40 columns is 20 whole pixels, which lets the result match a plain roll
    // exactly.
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    const Picture out = runKernel(kOffset.kernel, src, w, h, p);
    QTemporaryDir dir;
    const std::string in = (dir.path() + "/in.ppm").toStdString(), ours = (dir.path() + "/ours.ppm").toStdString();
    ASSERT_TRUE(writePpm16(QString::fromStdString(in), w, h, src));
    ASSERT_TRUE(writePpm16(QString::fromStdString(ours), w, h, out));
    const std::string theirs = (dir.path() + "/theirs.ppm").toStdString();
    ASSERT_EQ(std::system(("convert " + in + " -roll +" + std::to_string(w / 2) + "+0 " + theirs).c_str()), 0);
    const std::string metric = (dir.path() + "/ae.txt").toStdString();
    // The count of differing pixels goes to the error stream, hence the 2>; null: drops the
    // difference picture. The verdict comes from the number in the file, not from the exit status.
    std::system(("compare -metric AE " + ours + " " + theirs + " null: 2> " + metric).c_str());
    std::ifstream f(metric);
    // A missing or empty file leaves -1 here, so absent output does not pass as zero difference.
    double ae = -1;
    f >> ae;
    EXPECT_EQ(ae, 0.0);
}

} // namespace
