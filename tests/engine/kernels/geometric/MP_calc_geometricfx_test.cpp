/*
 * Checks ten kernels that turn, bend or scale a picture by reading output pixels from displaced
 * source positions. A table gives the block numbers of each kernel; neutral() builds a record
 * meant to leave the picture nearly as it is, and moving() changes that record so that pixels
 * shift. The tests pass these records to the kernels directly, by name or through OpenCLManager,
 * and compare the results with the source, with positions worked out by hand or with a second run.
 * Thread count and cancel request are engine-wide state that the tests set around runs.
 */
#include "MP_calc_geometricfx.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "openclmanager.h"
#include "tm_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Ties a kernel to the blocks the tests write to. In the combo block, number 0 is the blend mode
// and number 1 the opacity in percent; the geometry block directly follows it in all ten rows.
struct Distortion
{
    const char* name;
    KernelDriver kernel;
    int comboBlock;
    int geometryBlock;
};

const Distortion kRotate{"MP_calcPixelRotate", MP_calcPixelRotate, 4, 5};
const Distortion kHorizon{"MP_calcPixelHorizon", MP_calcPixelHorizon, 3, 4};
const Distortion kTwirl{"MP_calcPixelTwirl", MP_calcPixelTwirl, 4, 5};
const Distortion kAirbag{"MP_calcPixelAirbag", MP_calcPixelAirbag, 3, 4};
const Distortion kMagnet{"MP_calcPixelMagnet", MP_calcPixelMagnet, 4, 5};
const Distortion kPerspective{"MP_calcPixelPerspective", MP_calcPixelPerspective, 4, 5};
const Distortion kAddFrame{"MP_calcPixelAddFrame", MP_calcPixelAddFrame, 2, 3};
const Distortion kTrapez{"MP_calcPixelTrapez", MP_calcPixelTrapez, 4, 5};
const Distortion kLens{"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection, 2, 3};
const Distortion kWave{"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort, 6, 7};
const Distortion kAll[] = {kRotate, kHorizon, kTwirl, kAirbag, kMagnet, kPerspective, kAddFrame, kTrapez, kLens, kWave};

// Both helpers are static and return a fresh record, so a test can change its copy without
// touching another run.
class Distortions : public KernelTest
{
protected:
    // The neutral controls of each kernel (slider defaults), centre in the
    // middle, opacity 100.
    static MP_Params neutral(const Distortion& d)
    {
        MP_Params p = baseRecord(1);
        p.p[d.comboBlock][1] = 100.0f;
        auto centre = [&](int block) {
            p.p[block][0] = 0.5f;
            p.p[block][1] = 0.5f;
        };
        // The kernel is recognised by its function pointer, because resting values and the block
        // of the centre differ: the add-frame kernel rests at 1.0 and keeps its centre in block 1,
        // the twirl rests at 0.5 with its centre in block 3. A kernel new to the table needs its
        // own branch here.
        if (d.kernel == MP_calcPixelRotate)
        {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.5f;
            centre(3);
        }
        else if (d.kernel == MP_calcPixelHorizon)
        {
            p.p[0][0] = 0.5f;
            centre(2);
        }
        else if (d.kernel == MP_calcPixelTwirl)
        {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.5f;
            centre(3);
        }
        else if (d.kernel == MP_calcPixelAirbag)
            centre(2);
        else if (d.kernel == MP_calcPixelMagnet)
        {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.3f;
            centre(3);
        }
        else if (d.kernel == MP_calcPixelPerspective)
        {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.5f;
            centre(3);
        }
        else if (d.kernel == MP_calcPixelAddFrame)
        {
            p.p[0][0] = 1.0f;
            centre(1);
        }
        else if (d.kernel == MP_calcPixelTrapez)
            p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
        else if (d.kernel == MP_calcPixelLensCorrection)
        {
            p.p[0][0] = 0.5f;
            centre(1);
        }
        else if (d.kernel == MP_calcPixelWaveDistort)
            setCurve(p, 5, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        return p;
    }

    // Controls that move every pixel.
    static MP_Params moving(const Distortion& d)
    {
        MP_Params p = neutral(d);
        p.p[0][0] = 0.3f;
        // Moves the second control only where neutral() left it at 0.5; the magnet keeps its 0.3.
        // For the add-frame and lens kernels this number is the x of the centre, so there it is
        // the centre that moves to 0.7. The exact comparison works because 0.5 was stored as it is
        // and has an exact float value.
        p.p[1][0] = p.p[1][0] == 0.5f ? 0.7f : p.p[1][0];
        if (d.kernel == MP_calcPixelWaveDistort)
        {
            // Set after the general change above, so these values win for the wave kernel. Its
            // curve is also raised from the flat zero line that neutral() gives it.
            p.p[1][0] = 0.4f;
            p.p[2][0] = 0.2f;
            p.p[3][0] = 0.3f;
            p.p[4][0] = 0.1f;
            p.anim_count = 2.0f;
            setCurve(p, 5, 0.0f, 0.2f, 0.5f, 0.6f, 0.8f, 1.0f);
        }
        if (d.kernel == MP_calcPixelAirbag)
            p.p[1][0] = 0.2f;
        return p;
    }
};

// Smooth enough that a sampling position off by a fraction of a pixel moves
// a value by a few units only.
Picture gradient(int w, int h)
{
    // The red ramp of 500 per column fits 16 bits up to 130 columns (1000 + 500 * 129 = 65500); a
    // wider picture would wrap round and lose its smoothness. The largest one used here is 40 x
    // 40.
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned short* px = &pic[(static_cast<size_t>(y) * w + x) * 3];
            px[0] = static_cast<unsigned short>(1000 + 500 * x);
            px[1] = static_cast<unsigned short>(2000 + 400 * y);
            px[2] = static_cast<unsigned short>(3000 + 200 * x + 300 * y);
        }
    return pic;
}

// Gives a pointer to the three channels of a pixel. It has no bounds check and is valid only as
// long as the picture lives.
const unsigned short* at(const Picture& p, int w, int x, int y)
{
    return &p[(static_cast<size_t>(y) * w + x) * 3];
}

TEST_F(Distortions, NeutralControlsKeepThePicture)
{
    const int w = 24, h = 18;
    const Picture src = gradient(w, h);
    // These three must reproduce the source bit for bit at rest; the kernels further down are
    // allowed a tolerance.
    for (const Distortion& d : {kMagnet, kPerspective, kTrapez})
    {
        MP_Params p = neutral(d);
        EXPECT_EQ(runKernel(d.kernel, src, w, h, p), src) << d.name;
    }
    // Lens correction at 0.5: the last column and row count as outside.
    MP_Params lens = neutral(kLens);
    const Picture out = runKernel(kLens.kernel, src, w, h, lens);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const int expected = (x == w - 1 || y == h - 1) ? 0 : at(src, w, x, y)[c];
                ASSERT_EQ(at(out, w, x, y)[c], expected) << x << "," << y;
            }
    // The 0.9995 factor and the sine table's steps: within a few units.
    for (const Distortion& d : {kRotate, kHorizon, kTwirl, kAddFrame, kAirbag, kWave})
    {
        MP_Params p = neutral(d);
        const Picture moved = runKernel(d.kernel, src, w, h, p);
        // The outermost ring is not compared. Red changes by 500 per column and green by 400 per
        // row, so a tolerance of 30 stands for a shift of less than a tenth of a pixel.
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(at(moved, w, x, y)[c], at(src, w, x, y)[c], 30) << d.name << " " << x << "," << y;
    }
}

TEST_F(Distortions, KnownDisplacements)
{
    const int w = 16, h = 12;
    const Picture src = gradient(w, h);
    // Perspective with zoom 1 doubles about the centre (8, 6) exactly:
    // output x reads source x / 2 + 4.
    MP_Params zoom = neutral(kPerspective);
    zoom.p[2][0] = 1.0f;
    const Picture twice = runKernel(kPerspective.kernel, src, w, h, zoom);
    // Even positions hit whole source pixels: (14, 10) reads (11, 8). Odd ones fall between two,
    // as output column 1 does at 4.5, where red must be close to the mean of 3000 and 3500, that
    // is 3250.
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(twice, w, x, y)[c], at(src, w, x / 2 + 4, y / 2 + 3)[c]) << x << "," << y;
    // Half way between two pixels: their mean.
    EXPECT_NEAR(at(twice, w, 1, 0)[0], (at(src, w, 4, 3)[0] + at(src, w, 5, 3)[0]) / 2, 1);

    // Rotation at angle 0: a half turn about (8, 6), so x -> 16 - x.
    MP_Params half = neutral(kRotate);
    half.p[0][0] = 0.0f;
    const Picture turned = runKernel(kRotate.kernel, src, w, h, half);
    // Row 0 and column 0 are left out, since their partners, row 12 and column 16, lie outside the
    // picture.
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(at(turned, w, x, y)[c], at(src, w, w - x, h - y)[c], 8) << x << "," << y;

    // "Motiv verkleinern" at 50 %: a black border of a quarter each side.
    MP_Params frame = neutral(kAddFrame);
    frame.p[0][0] = 0.0f;
    const Picture framed = runKernel(kAddFrame.kernel, src, w, h, frame);
    for (int c = 0; c < 3; ++c)
    {
        // At half size the 16 x 12 picture covers columns 4 to 12 or so, which makes columns 3 and
        // 13 border. Inside, distances from the centre double: column 6 reads 8 - 2 * 2 = 4.
        EXPECT_EQ(at(framed, w, 0, 0)[c], 0);
        EXPECT_EQ(at(framed, w, 3, 5)[c], 0);
        EXPECT_EQ(at(framed, w, 13, 6)[c], 0);
        EXPECT_NEAR(at(framed, w, 8, 6)[c], at(src, w, 8, 6)[c], 2);
        EXPECT_NEAR(at(framed, w, 6, 6)[c], at(src, w, 4, 6)[c], 30);
    }

    // Keystone with the first slider at 1: the bottom row shows the middle
    // half of the source's bottom row.
    MP_Params key = neutral(kTrapez);
    key.p[0][0] = 1.0f;
    const Picture keyed = runKernel(kTrapez.kernel, src, w, h, key);
    // Red rises by 500 per column, so a tolerance of 450 still pins the position to within one
    // column.
    EXPECT_NEAR(at(keyed, w, 0, h - 1)[0], at(src, w, 4, h - 1)[0], 450);
    EXPECT_NEAR(at(keyed, w, w - 1, h - 1)[0], at(src, w, 11, h - 1)[0], 450);
}

TEST_F(Distortions, TwirlTurnsOnlyInsideItsRadius)
{
    const int w = 40, h = 40;
    const Picture src = gradient(w, h);
    MP_Params p = neutral(kTwirl);
    p.p[0][0] = 0.5f; // radius 10
    p.p[1][0] = 0.0f; // the strongest twist, made 100 times stronger by
    p.previewscalingfactor = 0.01f; // a small preview scale
    // The centre is (20, 20), so the two points checked below, about 25 and 17 pixels away, lie
    // well outside a radius of 10.
    const Picture out = runKernel(kTwirl.kernel, src, w, h, p);
    // Outside the radius only the 0.9995 zoom.
    EXPECT_NEAR(at(out, w, 2, 2)[0], at(src, w, 2, 2)[0], 30);
    EXPECT_NEAR(at(out, w, 37, 20)[1], at(src, w, 37, 20)[1], 30);
    // Half way out it turns.
    EXPECT_GT(maxDifference(out, src), 1000);
}

TEST_F(Distortions, SameResultForAnyThreadCountAndInPlace)
{
    const int w = 33, h = 140;
    const Picture src = testPicture(w, h, 7);
    for (const Distortion& d : kAll)
    {
        MP_UI_SetIdealThreadCount(1);
        // A kernel takes its record through a non-const pointer; building a new one for each run
        // keeps one run's changes out of the next.
        MP_Params p1 = moving(d);
        const Picture one = runKernel(d.kernel, src, w, h, p1);
        // Without this, a kernel that copies its input would pass the comparisons below.
        EXPECT_GT(maxDifference(one, src), 100) << d.name;
        MP_UI_SetIdealThreadCount(6);
        MP_Params p6 = moving(d);
        EXPECT_EQ(runKernel(d.kernel, src, w, h, p6), one) << d.name;
        // Source and destination are the same buffer here, so a kernel that read pixels it had
        // already overwritten would give a different picture.
        Picture picture = src;
        MP_Params pi = moving(d);
        ASSERT_EQ(d.kernel(w, h, picture.data(), picture.data(), 6, 6, &pi), MP_SUCCESS);
        EXPECT_EQ(picture, one) << d.name;
    }
}

TEST_F(Distortions, FullPathAgreesWithTheReducedPath)
{
    // Mode 69 selects no blend mode but runs the full worker, which samples
    // in floats and truncates: at most a unit or two apart.
    const int w = 26, h = 20;
    const Picture src = testPicture(w, h, 8);
    for (const Distortion& d : kAll)
    {
        MP_Params reduced = moving(d);
        MP_Params full = moving(d);
        // Just the mode differs between the two records, so a difference in the output comes from
        // the path taken and not from the displacement.
        full.p[d.comboBlock][0] = 69.0f;
        EXPECT_LE(maxDifference(runKernel(d.kernel, src, w, h, full), runKernel(d.kernel, src, w, h, reduced)), 2)
            << d.name;
        // Opacity 0: the source through the float conversion.
        MP_Params clear = moving(d);
        clear.p[d.comboBlock][1] = 0.0f;
        EXPECT_LE(maxDifference(runKernel(d.kernel, src, w, h, clear), src), 1) << d.name;
    }
}

TEST_F(Distortions, WaveSheenBrightensWhereTheCurveIsHigh)
{
    const int w = 20, h = 20;
    // On a uniform picture a displacement cannot be seen, so what changes is brightness alone. The
    // upper bound of about 60041 stays below 65535, so clamping cannot hide an excess.
    const Picture src = uniformPicture(w, h, 40000, 40000, 40000);
    MP_Params p = neutral(kWave);
    setCurve(p, 5, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    const Picture out = runKernel(kWave.kernel, src, w, h, p);
    for (size_t i = 0; i < out.size(); ++i)
    {
        ASSERT_GE(out[i], 40000 * 1.001 - 1);
        ASSERT_LE(out[i], 40000 * 1.501 + 1);
    }
}

TEST_F(Distortions, EveryKernelRunsByNameAndFailuresLeaveTheOutput)
{
    const int w = 16, h = 300;
    const Picture src = testPicture(w, h, 9);
    for (const Distortion& d : kAll)
    {
        Picture in = src;
        Picture out(src.size());
        MP_Params p = moving(d);
        EXPECT_EQ(MP_UI_executeKernel(d.name, w, h, in.data(), out.data(), 6, 6, &p, 0, 0.0f, 1.0f), MP_SUCCESS)
            << d.name;
        MP_Params q = moving(d);
        EXPECT_EQ(out, runKernel(d.kernel, src, w, h, q)) << d.name;

        Picture picture = src;
        MP_Params c = moving(d);
        // The request is not used up by the kernel that sees it, so it has to be withdrawn before
        // other kernels run again.
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(d.kernel(w, h, picture.data(), picture.data(), 6, 6, &c), MP_CANCELLED) << d.name;
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(picture, src) << d.name;
        MP_Params m = moving(d);
        // The buffer holds 16 x 300 pixels while the call claims 2^60, so the kernel has to give
        // up before it touches a pixel.
        EXPECT_EQ(d.kernel(1u << 30, 1u << 30, picture.data(), picture.data(), 6, 6, &m), MP_OUTOFMEMORY) << d.name;
        EXPECT_EQ(picture, src) << d.name;
    }
}

TEST_F(Distortions, GeometryLimitsTheDistortion)
{
    const int w = 60, h = 30;
    const Picture src = testPicture(w, h, 13);
    for (const Distortion& d : kAll)
    {
        MP_Params p = moving(d);
        // The ellipse is placed in the left half, so from column 30 on the picture must stay the
        // source apart from one unit of rounding.
        setGeometryEllipse(p.p[d.geometryBlock], 0.2f, 0.4f, 0.25f, 0.5f);
        const Picture out = runKernel(d.kernel, src, w, h, p);
        // Counts channel values, not pixels: one changed pixel can add up to 3.
        int changedLeft = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                    if (x >= w / 2)
                        ASSERT_NEAR(out[i], src[i], 1) << d.name << " " << x << "," << y;
                    else
                        changedLeft += out[i] != src[i];
                }
        EXPECT_GT(changedLeft, 100) << d.name;
    }
}

TEST_F(Distortions, ReachableThroughTheKernelRunner)
{
    const int w = 24, h = 16;
    const Picture src = testPicture(w, h, 15);
    for (const Distortion& d : kAll)
    {
        // Adds the kernel's name to failures in this pass of the loop, since the checks below do
        // not print it.
        SCOPED_TRACE(d.name);
        EXPECT_EQ(MP_UI_isKernelBuilt(d.name), 1);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(d.name), d.geometryBlock);
        // The wave kernel is the one with a curve, in the same block 5 that neutral() and moving()
        // fill; -1 means that a kernel has none.
        EXPECT_EQ(MP_UI_getKernelSplineIndex(d.name), d.kernel == MP_calcPixelWaveDistort ? 5 : -1);
        auto rec = std::make_unique<MP_Params>(moving(d));
        Picture pic = src;
        // The cast only suits the runner's signature. The pixels stay 16-bit, as the two sixes
        // say: 6 bytes per pixel for input and output.
        auto* data = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::executeKernel(d.name, w, h, data, data, 6, 6, rec.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_NE(pic, src);
    }
}

} // namespace
