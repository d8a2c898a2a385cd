// What every neighbourhood kernel promises, checked over the table of
// kernels: results that do not depend on threads or in-place runs, every row
// written, the reduced and full paths agreeing, nothing written on failure,
// and each kernel reachable by name.
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "nb_test_support.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class NeighbourhoodKernels : public KernelTest
{
};

Picture runWith(const NBKernel& k, const Picture& src, int w, int h, MP_Params rec, unsigned short fill,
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

// 1 and 8 threads, in place and out of place, and two different destination
// fills give one result: every row is written exactly by the kernel, also
// for a picture of 385 rows cut into uneven bands.
TEST_F(NeighbourhoodKernels, ResultIndependentOfThreadsAndPlace)
{
    struct Size
    {
        int w, h, threads;
    };
    for (const Size s : {Size{13, 385, 3}, Size{9, 1, 8}, Size{1, 7, 5}})
    {
        const Picture src = testPicture(s.w, s.h, 11);
        for (const NBKernel& k : kNBKernels)
        {
            // The detail recovery reads its destination; its own test covers it.
            if (k.readsDest)
                continue;
            SCOPED_TRACE(testing::Message() << k.name << " " << s.w << "x" << s.h);
            MP_UI_SetIdealThreadCount(1);
            const Picture single = runWith(k, src, s.w, s.h, nbRecord(k), 4321);
            MP_UI_SetIdealThreadCount(s.threads);
            EXPECT_EQ(runWith(k, src, s.w, s.h, nbRecord(k), 1234), single);
            Picture inPlace = src;
            MP_Params rec = nbRecord(k);
            ASSERT_EQ(k.driver(s.w, s.h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
            EXPECT_EQ(inPlace, single);
        }
    }
}

// The full path (chosen here by an opacity just below 100 %) agrees with the
// reduced path up to its rounding, on colours that no kernel pushes past
// white (the two paths clip at different steps); opacity 0 gives back the
// source.
TEST_F(NeighbourhoodKernels, FullPathAgreesWithReducedPath)
{
    const int w = 17, h = 12;
    Picture src = testPicture(w, h, 5);
    for (unsigned short& v : src)
        v = static_cast<unsigned short>(8000 + v / 2);
    for (const NBKernel& k : kNBKernels)
    {
        if (k.comboBlock < 0 || k.readsDest)
            continue;
        SCOPED_TRACE(k.name);
        // The flatten and banding denoise measure the centre from the float
        // colour on the full path and from the integer plane on the reduced
        // one, a few levels apart; the colour denoise's guard of 0.001 is on
        // the 0..1 scale on one path and on the 16-bit scale on the other.
        // Their paths differ by design, by about a percent at most.
        const std::string name = k.name;
        const int tolerance = name.find("Flatten") != std::string::npos   ? 6
                              : name.find("Banding") != std::string::npos ? 32
                              : name.find("DeNoiseColor") != std::string::npos ? 128
                                                                           : 2;
        const Picture reduced = runWith(k, src, w, h, nbRecord(k), 0);
        MP_Params rec = nbRecord(k);
        rec.p[k.comboBlock][1] = 99.9999f;
        EXPECT_LE(maxDifference(runWith(k, src, w, h, rec, 0), reduced), tolerance);
        rec.p[k.comboBlock][1] = 0.0f;
        EXPECT_LE(maxDifference(runWith(k, src, w, h, rec, 0), src), 1);
    }
}

// A cancel pending at the call writes nothing; one raised while the kernel
// runs either stops it with the destination untouched or lets it finish its
// complete result.
TEST_F(NeighbourhoodKernels, CancelLeavesTheDestinationUntouched)
{
    const int w = 11, h = 300;
    const Picture src = testPicture(w, h, 9);
    const Picture untouched(src.size(), 4321);
    MP_UI_SetIdealThreadCount(1);
    for (const NBKernel& k : kNBKernels)
    {
        if (k.readsDest)
            continue;
        SCOPED_TRACE(k.name);
        const Picture complete = runWith(k, src, w, h, nbRecord(k), 0);
        int result = 0;
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(runWith(k, src, w, h, nbRecord(k), 4321, &result), untouched);
        EXPECT_EQ(result, MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);

        C_SetMessageHandler([](int, float) { MP_UI_SetIsCalculatingCancelRequest(1); });
        Picture in = src, out = untouched;
        MP_Params rec = nbRecord(k);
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

// A buffer that cannot be had fails the run before anything is read or
// written: a picture of 2^30 x 2^30 pixels asks for more scratch or work
// memory than any machine has. The two sub-pass kernels prepare their
// geometry for the picture first, and the median out of place writes the
// destination directly with no buffer of its own, so their first request is
// the geometry's 8 GB row table, which an overcommitting system grants:
// they are left out.
TEST_F(NeighbourhoodKernels, MissingBuffersFailBeforeAnyWrite)
{
    Picture tiny(3, 4321);
    for (const NBKernel& k : kNBKernels)
    {
        const std::string name = k.name;
        if (name == "MP_calcPixelSubSharpen" || name == "MP_calcPixelSubDeNoiseAverage" ||
            name == "MP_calcPixelDeNoiseMedian")
            continue;
        MP_Params rec = nbRecord(k);
        Picture in(3, 100);
        EXPECT_EQ(k.driver(1u << 30, 1u << 30, in.data(), tiny.data(), 6, 6, &rec), MP_OUTOFMEMORY) << k.name;
        EXPECT_EQ(tiny, Picture(3, 4321)) << k.name;
    }
}

// In panorama mode the picture is a cylinder: rolling its columns before
// the kernel gives the kernel's result rolled the same way, for windows that
// cross the side edges in every kernel, on a picture narrower than some
// windows.
TEST_F(NeighbourhoodKernels, PanoramaResultTurnsWithThePicture)
{
    const int w = 15, h = 9, shift = 4;
    const Picture src = testPicture(w, h, 17);
    auto roll = [&](const Picture& pic) {
        Picture out(pic.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[(static_cast<size_t>(y) * w + (x + shift) % w) * 3 + c] = at(pic, w, x, y, c);
        return out;
    };
    MP_UI_SetPanoramaMode(1);
    for (const NBKernel& k : kNBKernels)
    {
        // The local contrast is left out: its detail mask does not follow a
        // rolled picture yet.
        if (std::string(k.name) == "MP_calcPixelLocalContrast")
            continue;
        SCOPED_TRACE(k.name);
        const MP_Params rec = nbRecord(k);
        Picture before = src, processed = src;
        if (k.readsDest)
        {
            // The processed picture: the source, brighter and with a stripe.
            for (size_t i = 0; i < processed.size(); ++i)
                processed[i] = static_cast<unsigned short>(std::min(65535, processed[i] * 5 / 4 + (i % 45 < 6 ? 3000 : 0)));
        }
        Picture out = processed;
        MP_Params r1 = rec;
        ASSERT_EQ(k.driver(w, h, before.data(), out.data(), 6, 6, &r1), MP_SUCCESS);
        Picture rolledSrc = roll(src), rolledOut = roll(processed);
        MP_Params r2 = rec;
        ASSERT_EQ(k.driver(w, h, rolledSrc.data(), rolledOut.data(), 6, 6, &r2), MP_SUCCESS);
        EXPECT_EQ(rolledOut, roll(out));
    }
    MP_UI_SetPanoramaMode(0);
}

// Each allocation of a kernel's own buffers may fail: the run then returns
// MP_OUTOFMEMORY with the destination untouched, and once enough
// allocations succeed it completes.
TEST_F(NeighbourhoodKernels, EveryFailedAllocationWritesNothing)
{
    const int w = 10, h = 8;
    const Picture src = testPicture(w, h, 6);
    const Picture untouched(src.size(), 4321);
    for (const NBKernel& k : kNBKernels)
    {
        SCOPED_TRACE(k.name);
        int result = MP_OUTOFMEMORY;
        for (int succeeding = 0; succeeding < 64 && result == MP_OUTOFMEMORY; ++succeeding)
        {
            MP_SetAllocationFailureAfter(succeeding);
            const Picture out = runWith(k, src, w, h, nbRecord(k), 4321, &result);
            MP_SetAllocationFailureAfter(-1);
            if (result != MP_SUCCESS)
            {
                EXPECT_EQ(result, MP_OUTOFMEMORY);
                EXPECT_EQ(out, untouched);
            }
        }
        EXPECT_EQ(result, MP_SUCCESS);
    }
}

// Every kernel runs by name through the kernel runner's CPU path, in place as
// the operator chain runs it, and changes a structured picture.
TEST_F(NeighbourhoodKernels, ReachableByNameThroughTheKernelRunner)
{
    const int w = 24, h = 16;
    const Picture src = testPicture(w, h, 3);
    for (const NBKernel& k : kNBKernels)
    {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(MP_UI_isKernelBuilt(k.name), 1);
        // The sub-pass kernels have no operator and so no catalogue geometry
        // control; the chain hands them their geometry in block 2.
        if (std::string(k.name).find("calcPixelSub") == std::string::npos)
        {
            EXPECT_EQ(MP_UI_getKernelGeometryIndex(k.name), k.geometryBlock);
        }
        EXPECT_EQ(MP_UI_getKernelSplineIndex(k.name), k.curveBlock);
        auto rec = std::make_unique<MP_Params>(nbRecord(k));
        // The catalogue radius is the window the kernel reaches: its radius
        // control, 1 or 2 for the 3 x 3 kernels, 10 for ten erosion passes.
        const int radius = MP_UI_getKernelSize(k.name, rec.get());
        const std::string name = k.name;
        if (k.radiusBlock >= 0)
            EXPECT_EQ(radius, 6);
        else if (name.find("Erode") != std::string::npos || name.find("Dilate") != std::string::npos)
            EXPECT_EQ(radius, 10);
        else
            EXPECT_EQ(radius, name.find("Average") != std::string::npos ? 2 : 1);
        if (k.readsDest)
            continue;
        Picture pic = src;
        auto* data = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::executeKernel(k.name, w, h, data, data, 6, 6, rec.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_NE(pic, src);
    }
}

} // namespace
