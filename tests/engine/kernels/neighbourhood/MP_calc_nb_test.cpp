// What every neighbourhood kernel promises, checked over the table of
// kernels: results that do not depend on threads or in-place runs, every row
// written, the reduced and full paths agreeing, nothing written on failure,
// and each kernel reachable by name.
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "nb_test_support.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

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
        if (k.comboBlock < 0)
            continue;
        SCOPED_TRACE(k.name);
        const Picture reduced = runWith(k, src, w, h, nbRecord(k), 0);
        MP_Params rec = nbRecord(k);
        rec.p[k.comboBlock][1] = 99.9999f;
        EXPECT_LE(maxDifference(runWith(k, src, w, h, rec, 0), reduced), 2);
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
// memory than any machine has (the sub-sharpen prepares its geometry for the
// picture first, so it is left out).
TEST_F(NeighbourhoodKernels, MissingBuffersFailBeforeAnyWrite)
{
    Picture tiny(3, 4321);
    for (const NBKernel& k : kNBKernels)
    {
        if (std::string(k.name) == "MP_calcPixelSubSharpen")
            continue;
        MP_Params rec = nbRecord(k);
        Picture in(3, 100);
        EXPECT_EQ(k.driver(1u << 30, 1u << 30, in.data(), tiny.data(), 6, 6, &rec), MP_OUTOFMEMORY) << k.name;
        EXPECT_EQ(tiny, Picture(3, 4321)) << k.name;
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
        // The sub-sharpen has no operator and so no catalogue geometry
        // control; the chain hands it its geometry in block 2.
        if (std::string(k.name) != "MP_calcPixelSubSharpen")
        {
            EXPECT_EQ(MP_UI_getKernelGeometryIndex(k.name), k.geometryBlock);
        }
        EXPECT_EQ(MP_UI_getKernelSplineIndex(k.name), k.curveBlock);
        auto rec = std::make_unique<MP_Params>(nbRecord(k));
        // The catalogue radius is the window the kernel reaches: its radius
        // control, 1 for the 3 x 3 kernels, 10 for ten erosion passes.
        const int radius = MP_UI_getKernelSize(k.name, rec.get());
        if (k.radiusBlock >= 0)
            EXPECT_EQ(radius, 6);
        else
            EXPECT_EQ(radius, std::string(k.name).find("Erode") != std::string::npos ||
                                      std::string(k.name).find("Dilate") != std::string::npos
                                  ? 10
                                  : 1);
        Picture pic = src;
        auto* data = reinterpret_cast<float*>(pic.data());
        ASSERT_EQ(OpenCLManager::executeKernel(k.name, w, h, data, data, 6, 6, rec.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_NE(pic, src);
    }
}

} // namespace
