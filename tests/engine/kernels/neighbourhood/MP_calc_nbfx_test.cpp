// What every neighbourhood effect promises, over the table of kernels: one
// result whatever the thread count and whether it runs in place, panorama
// windows that wrap (rolling the columns before or after gives one result),
// the full path agreeing with the reduced one, nothing written on cancel or
// when a buffer cannot be had, and each kernel reachable by name.
#include "MP_alloc.h"
#include "MP_calc_smooth_vector.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "nbfx_test_support.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr MP_NBFXSmoothSumming kFastestSmoothSumming = MP_NBFXSmoothSumming::Avx2;

class NeighbourhoodEffects : public KernelTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_SetAllocationFailureAfter(-1);
        MP_NBFXSetSmoothSumming(kFastestSmoothSumming);
        KernelTest::TearDown();
    }
};

Picture runWith(const NBFXKernel& k, const Picture& src, int w, int h, MP_Params rec, unsigned short fill,
                int* result = nullptr)
{
    Picture in = src;
    Picture out(src.size(), fill);
    const int r = k.driver(w, h, in.data(), out.data(), 6, 6, &rec);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << k.name;
    EXPECT_EQ(in, src) << k.name << " wrote its source";
    return out;
}

Picture rolled(const Picture& p, int w, int h, int by)
{
    Picture out(p.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(static_cast<size_t>(y) * w + (x + by) % w) * 3 + c] = p[(static_cast<size_t>(y) * w + x) * 3 + c];
    return out;
}

// 1 and several threads, in place and out of place, and two destination
// fills give one result, also for one-pixel-wide and one-row pictures and a
// picture cut into uneven bands.
TEST_F(NeighbourhoodEffects, ResultIndependentOfThreadsAndPlace)
{
    struct Size
    {
        int w, h, threads;
    };
    for (const Size s : {Size{13, 385, 3}, Size{9, 1, 8}, Size{1, 7, 5}})
    {
        const Picture src = testPicture(s.w, s.h, 11);
        for (const NBFXKernel& k : kNBFXKernels)
        {
            SCOPED_TRACE(testing::Message() << k.name << " " << s.w << "x" << s.h);
            MP_UI_SetIdealThreadCount(1);
            const Picture single = runWith(k, src, s.w, s.h, nbfxRecord(k), 4321);
            MP_UI_SetIdealThreadCount(s.threads);
            EXPECT_EQ(runWith(k, src, s.w, s.h, nbfxRecord(k), 1234), single);
            Picture inPlace = src;
            MP_Params rec = nbfxRecord(k);
            ASSERT_EQ(k.driver(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
            EXPECT_EQ(inPlace, single);
        }
    }
}

// The smoothers sum the windows of a row's inner pixels from one shared list
// of samples, several pixels at a time where the processor allows: every way
// gives the per-pixel walk's result to the bit, on both paths, wrapping or
// not, with a thinned window, and on rows with no, few or an uneven number
// of inner pixels.
TEST_F(NeighbourhoodEffects, SmoothersSumEveryWayToTheSameBits)
{
    struct Case
    {
        int w, h, radius, quality;
        bool panorama;
        float opacity;
    };
    const Case cases[] = {
        {61, 29, 9, 1, false, 100.0f}, // 39 inner pixels a row: two runs of 16 and a rest
        {61, 29, 9, 1, true, 100.0f},
        {83, 40, 12, 3, false, 100.0f}, // every fourth row and column
        {83, 40, 12, 3, true, 60.0f},
        {47, 23, 6, 1, false, 60.0f},
        {20, 15, 9, 1, false, 100.0f}, // no inner pixel
    };
    const char* const smoothers[] = {"MP_calcPixelImageSmooth", "MP_calcPixelChannelSmooth",
                                     "MP_calcPixelColorSmooth", "MP_calcPixelSkySmooth"};
    MP_UI_SetIdealThreadCount(3);
    for (const Case& c : cases)
    {
        const Picture src = testPicture(c.w, c.h, static_cast<uint32_t>(c.w * c.radius));
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        for (const char* name : smoothers)
        {
            SCOPED_TRACE(testing::Message() << name << " " << c.w << "x" << c.h << " radius " << c.radius
                                            << " quality " << c.quality << " panorama " << c.panorama
                                            << " opacity " << c.opacity);
            const NBFXKernel& k = nbfxKernel(name);
            MP_Params rec = nbfxRecord(k, c.radius);
            rec.loopstep = c.quality;
            rec.p[k.comboBlock][1] = c.opacity;
            MP_NBFXSetSmoothSumming(MP_NBFXSmoothSumming::PerPixel);
            const Picture want = runWith(k, src, c.w, c.h, rec, 0);
            for (const MP_NBFXSmoothSumming way : {MP_NBFXSmoothSumming::SampleList, MP_NBFXSmoothSumming::Avx2})
            {
                MP_NBFXSetSmoothSumming(way);
                if (MP_NBFXSmoothSummingInUse() != way)
                    continue; // not on this processor
                EXPECT_EQ(runWith(k, src, c.w, c.h, rec, 0), want) << "summing " << static_cast<int>(way);
            }
        }
    }
}

// In panorama mode the left and right edges are neighbours: rolling the
// columns of the picture and then running the kernel gives the rolled result.
// Windows wider than the picture wrap more than once.
TEST_F(NeighbourhoodEffects, PanoramaWindowsWrapAroundTheWidth)
{
    MP_UI_SetPanoramaMode(1);
    for (const int w : {23, 4})
    {
        const int h = 14;
        const Picture src = testPicture(w, h, 21);
        for (const NBFXKernel& k : kNBFXKernels)
        {
            if (!k.panorama)
                continue;
            SCOPED_TRACE(testing::Message() << k.name << " width " << w);
            const Picture out = runWith(k, src, w, h, nbfxRecord(k, 9), 0);
            EXPECT_EQ(runWith(k, rolled(src, w, h, 3), w, h, nbfxRecord(k, 9), 0), rolled(out, w, h, 3));
        }
    }
}

// The full path (chosen by an opacity just below 100 %) agrees with the
// reduced path up to rounding on colours no kernel pushes past white;
// opacity 0 gives back the source.
TEST_F(NeighbourhoodEffects, FullPathAgreesWithReducedPath)
{
    const int w = 17, h = 12;
    Picture src = testPicture(w, h, 5);
    for (unsigned short& v : src)
        v = static_cast<unsigned short>(8000 + v / 2);
    for (const NBFXKernel& k : kNBFXKernels)
    {
        SCOPED_TRACE(k.name);
        const Picture reduced = runWith(k, src, w, h, nbfxRecord(k), 0);
        MP_Params rec = nbfxRecord(k);
        rec.p[k.comboBlock][1] = 99.9999f;
        // Colour contrast and colour clouds take the full path's centre from
        // the colour, not the plane (a few levels apart, amplified by the
        // push), and the clouds restore the luminance with their 0.001 on
        // the 0..1 scale there.
        const std::string name = k.name;
        const int tolerance = name == "MP_calcPixelColorContrast" || name == "MP_calcPixelColorClouds" ? 400 : 2;
        EXPECT_LE(maxDifference(runWith(k, src, w, h, rec, 0), reduced), tolerance);
        rec.p[k.comboBlock][1] = 0.0f;
        EXPECT_LE(maxDifference(runWith(k, src, w, h, rec, 0), src), 1);
    }
}

// "Maske anzeigen" at 100 % shows the grey mask alone inside the operator's
// geometry; outside it the picture is what the run without the display gives.
TEST_F(NeighbourhoodEffects, MaskedLocalContrastShowsItsMaskInsideItsGeometry)
{
    const int w = 40, h = 24;
    const NBFXKernel& k = nbfxKernel("MP_calcPixelMaskLocalContrast");
    const Picture src = testPicture(w, h, 11);
    MP_Params rec = nbfxRecord(k);
    const float set[8] = {1, 0.2f, 0.3f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
    std::memcpy(rec.p[k.geometryBlock], set, sizeof(set));
    const Picture hidden = runWith(k, src, w, h, rec, 0);
    rec.p[6][0] = 1.0f;
    const Picture shown = runWith(k, src, w, h, rec, 0);
    const auto at = [w](int x, int y) { return (static_cast<size_t>(y) * w + x) * 3; };
    const size_t centre = at(w / 2, h / 2);
    EXPECT_EQ(shown[centre], shown[centre + 1]);
    EXPECT_EQ(shown[centre], shown[centre + 2]);
    EXPECT_NE(shown, hidden);
    for (int y : {0, h - 1})
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(shown[at(x, y) + c], hidden[at(x, y) + c]) << x << "," << y;
}

// A cancel pending at the call writes nothing; one raised while the kernel
// runs either stops it with the destination untouched or lets it finish.
TEST_F(NeighbourhoodEffects, CancelLeavesTheDestinationUntouched)
{
    const int w = 11, h = 300;
    const Picture src = testPicture(w, h, 9);
    const Picture untouched(src.size(), 4321);
    MP_UI_SetIdealThreadCount(1);
    for (const NBFXKernel& k : kNBFXKernels)
    {
        SCOPED_TRACE(k.name);
        const Picture complete = runWith(k, src, w, h, nbfxRecord(k), 0);
        int result = 0;
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(runWith(k, src, w, h, nbfxRecord(k), 4321, &result), untouched);
        EXPECT_EQ(result, MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);

        C_SetMessageHandler([](int, float) { MP_UI_SetIsCalculatingCancelRequest(1); });
        Picture in = src, out = untouched;
        MP_Params rec = nbfxRecord(k);
        result = MP_UI_executeKernel(k.name, w, h, in.data(), out.data(), 6, 6, &rec, 1, 0.0f, 1.0f);
        C_SetMessageHandler(nullptr);
        MP_UI_SetIsCalculatingCancelRequest(0);
        if (result == MP_SUCCESS)
            EXPECT_EQ(out, complete);
        else
        {
            EXPECT_EQ(result, MP_CANCELLED);
            EXPECT_EQ(out, untouched);
        }
    }
}

// A buffer that cannot be had fails the run before anything is written:
// each of the kernel's own allocations in turn (the gradient kernels make
// eight, with their local-contrast call), and a picture of 2^30 x 2^30
// pixels that no scratch buffer can hold.
TEST_F(NeighbourhoodEffects, MissingBuffersFailBeforeAnyWrite)
{
    const int w = 12, h = 9;
    const Picture src = testPicture(w, h, 17);
    const Picture untouched(src.size(), 4321);
    for (const NBFXKernel& k : kNBFXKernels)
    {
        SCOPED_TRACE(k.name);
        const Picture complete = runWith(k, src, w, h, nbfxRecord(k), 0);
        for (int failAfter = 0; failAfter < 10; ++failAfter)
        {
            int result = 0;
            MP_SetAllocationFailureAfter(failAfter);
            const Picture out = runWith(k, src, w, h, nbfxRecord(k), 4321, &result);
            MP_SetAllocationFailureAfter(-1);
            if (result == MP_SUCCESS)
                EXPECT_EQ(out, complete);
            else
            {
                EXPECT_EQ(result, MP_OUTOFMEMORY);
                EXPECT_EQ(out, untouched);
            }
        }
        Picture tiny(3, 4321);
        Picture in(3, 100);
        MP_Params rec = nbfxRecord(k);
        EXPECT_EQ(k.driver(1u << 30, 1u << 30, in.data(), tiny.data(), 6, 6, &rec), MP_OUTOFMEMORY);
        EXPECT_EQ(tiny, Picture(3, 4321));
    }
}

// The radius control at its end with a unit multiplier that asks for more
// than a kernel allows (500 or 50 pixels), and window outlines as wide as
// the runner fills them, on pictures far narrower than the window: one pixel
// wide, one row high, a few pixels, also wrapping in panorama mode. Each
// kernel holds its radius and reads inside the picture (the sanitizer build
// checks the reads), with one result whatever the thread count or place.
TEST_F(NeighbourhoodEffects, LargestWindowsOnTinyPictures)
{
    struct Size
    {
        int w, h;
    };
    for (const int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        for (const Size s : {Size{1, 9}, Size{9, 1}, Size{4, 5}})
        {
            const Picture src = testPicture(s.w, s.h, 31);
            for (const NBFXKernel& k : kNBFXKernels)
            {
                SCOPED_TRACE(testing::Message() << k.name << " " << s.w << "x" << s.h << " panorama " << panorama);
                // The outline of the largest window the runner asks for: the
                // 500-pixel kernels' maximum, 75 pixels for the 50-pixel ones.
                MP_Params rec = nbfxRecord(k, k.radiusScale == 50.0f ? 75 : 500);
                if (k.radiusScale > 0.0f)
                    rec.p[0][0] = 1.0f;
                rec.unit_kernel_multiplier = 1.5f;
                MP_UI_SetIdealThreadCount(1);
                const Picture single = runWith(k, src, s.w, s.h, rec, 4321);
                MP_UI_SetIdealThreadCount(8);
                EXPECT_EQ(runWith(k, src, s.w, s.h, rec, 1234), single);
                Picture inPlace = src;
                ASSERT_EQ(k.driver(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
                EXPECT_EQ(inPlace, single);
            }
        }
    }
}

// The kernels that weigh luminance by the adaptive colour map do so only
// when the mode chooses a colour norm: blur or detail bits alone give the map
// no weights, and the picture is then weighed as with the mode off (not by
// what the map's memory held). With a norm the result still does not depend
// on the thread count.
TEST_F(NeighbourhoodEffects, AdaptiveLuminanceWithoutANormWeighsAsWithTheModeOff)
{
    const int w = 19, h = 13;
    const Picture src = testPicture(w, h, 23);
    for (const char* name : {"MP_calcPixelImageBloom", "MP_calcPixelMaskLocalContrast"})
    {
        const NBFXKernel& k = nbfxKernel(name);
        SCOPED_TRACE(k.name);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        const Picture off = runWith(k, src, w, h, nbfxRecord(k), 0);
        for (const int mode : {0x20, 0x1000, 0x10000 | 0x1000})
        {
            MP_UI_SetAdaptiveLumPerPixelMode(mode);
            EXPECT_EQ(runWith(k, src, w, h, nbfxRecord(k), 0), off) << "mode " << mode;
        }
        MP_UI_SetAdaptiveLumPerPixelMode(0x100);
        MP_UI_SetIdealThreadCount(1);
        const Picture single = runWith(k, src, w, h, nbfxRecord(k), 0);
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(runWith(k, src, w, h, nbfxRecord(k), 0), single);
    }
}

// Every kernel runs by name through the kernel runner's path, in place as the
// operator chain runs it, with the catalogue's blocks and radius.
TEST_F(NeighbourhoodEffects, ReachableByNameThroughTheKernelRunner)
{
    const int w = 24, h = 16;
    const Picture src = testPicture(w, h, 3);
    for (const NBFXKernel& k : kNBFXKernels)
    {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(MP_UI_isKernelBuilt(k.name), 1);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(k.name), k.geometryBlock);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(k.name), k.curveBlock);
        auto rec = std::make_unique<MP_Params>(nbfxRecord(k));
        if (k.radiusScale > 0.0f)
        {
            EXPECT_EQ(MP_UI_getKernelSize(k.name, rec.get()), 6);
        }
        Picture pic = src;
        auto* data = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::executeKernel(k.name, w, h, data, data, 6, 6, rec.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_NE(pic, src);
    }
}

} // namespace
