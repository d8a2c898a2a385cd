#include "MP_calccl_colour.h"
#include "MP_calccl_colour_avx2.h"
#include "MP_calccl_frame.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_geometry.h"
#include "openclmanager.h"
#include "tm_test_support.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

struct Kernel
{
    const char* name;
    KernelDriver driver;
    int combo;
    int geometry;
};

const Kernel kIntensity{"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, 2, 3};
const Kernel kVibrance{"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, 2, 3};
const Kernel kTemperature{"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, 2, 3};
const Kernel kTint{"MP_calcPixelColorTint", MP_calcPixelColorTint, 2, 3};
const Kernel kFilter{"MP_calcPixelColorFilter", MP_calcPixelColorFilter, 3, 4};
const Kernel kAll[] = {kIntensity, kVibrance, kTemperature, kTint, kFilter};

// A record with the given slider values (block 0 on), a mask curve of `mask`
// everywhere (block 1 for the kernels that have one), no blend mode and
// the given opacity.
MP_Params record(const Kernel& k, std::initializer_list<float> sliders, float mask = 1.0f, float opacity = 100.0f)
{
    MP_Params p = baseRecord(1);
    int block = 0;
    for (float s : sliders) // values beyond the kernel's sliders are not used
        if (block < k.combo)
            p.p[block++][0] = s;
    if (k.driver != MP_calcPixelColorFilter)
        setCurve(p, 1, mask, mask, mask, mask, mask, mask);
    p.p[k.combo][1] = opacity;
    return p;
}

// The stored value of a channel written back through the lifted read.
int lifted(int v)
{
    return static_cast<int>((v * MP_INV65535 * 0.999f + 0.001f) * 65535.0f);
}

void expectPixel(const Picture& out, size_t pixel, const int (&want)[3], int tolerance)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[pixel * 3 + c], want[c], tolerance) << "channel " << c;
}

class ColourKernels : public KernelTest
{
};

} // namespace

// Values worked out by hand (in double precision) from the kernels' formulas,
// through the reduced task (opacity 100 %) and the full task (opacity just
// below 100 %, which changes nothing visible).
TEST_F(ColourKernels, KnownValuesOnSmallPictures)
{
    struct Case
    {
        const char* what;
        Kernel kernel;
        std::initializer_list<float> sliders;
        int in[3];
        int out[3];
    };
    const Case cases[] = {
        // Strength 0: exponent 0, every curve entry 1, the pixel becomes the
        // mean of its lifted channels.
        {"intensity 0 desaturates", kIntensity, {0.0f}, {40000, 20000, 10000}, {23375, 23375, 23375}},
        {"intensity 1 saturates", kIntensity, {1.0f}, {40000, 20000, 10000}, {65535, 1817, 36}},
        {"intensity at its default", kIntensity, {0.5625f}, {40000, 20000, 10000}, {48657, 16396, 5072}},
        {"intensity lifts black to 65", kIntensity, {0.5625f}, {0, 0, 0}, {65, 65, 65}},
        {"vibrance 1 spares saturated pixels", kVibrance, {1.0f}, {40000, 20000, 10000}, {43589, 17499, 8655}},
        {"vibrance 0.2 desaturates", kVibrance, {0.2f}, {40000, 20000, 10000}, {34495, 21687, 13943}},
        {"vibrance 0.75 on a purple", kVibrance, {0.75f}, {50000, 30000, 45000}, {55861, 23275, 45934}},
        // Right end: exponents 0.54, 0.83, 1.31 (warmer).
        {"temperature warm end", kTemperature, {1.0f}, {32768, 32768, 32768}, {45073, 36865, 26432}},
        // Left end: exponents 1.525, 1.0, 0.525 (colder).
        {"temperature cold end", kTemperature, {0.0f}, {40000, 20000, 10000}, {30866, 20000, 24424}},
        {"grey ink bleaches by half", kTint, {0.5f}, {0, 32768, 65535}, {32767, 49151, 65535}},
        // Red filter (1, 0.1, 0.1) at intensity 100 %: the pixel scaled to
        // its filtered brightness.
        {"red filter keeps colour", kFilter, {0.0f, 0.25f, 0.0f}, {30000, 20000, 10000}, {41250, 27500, 13750}},
        {"red filter, full removal", kFilter, {0.0f, 0.25f, 1.0f}, {30000, 20000, 10000}, {27499, 27499, 27499}},
        {"hue slider 1 is red again", kFilter, {1.0f, 0.25f, 0.0f}, {30000, 20000, 10000}, {41250, 27500, 13750}},
        {"cyan-green mix, half removal", kFilter, {0.5f, 0.1f, 0.5f}, {30000, 20000, 10000}, {22413, 17931, 13448}},
        {"filter keeps black", kFilter, {0.3f, 0.6f, 0.4f}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
        for (float opacity : {100.0f, 99.9999f}) {
            SCOPED_TRACE(testing::Message() << c.what << ", opacity " << opacity);
            MP_Params rec = record(c.kernel, c.sliders, 1.0f, opacity);
            const Picture src = uniformPicture(3, 2, c.in[0], c.in[1], c.in[2]);
            const Picture out = runKernel(c.kernel.driver, src, 3, 2, rec);
            expectPixel(out, 5, c.out, 1);
        }
}

// Settings that change nothing: a mask of 0, the neutral temperature, no
// bleaching, a filter of intensity 0 without removal. Kernels with the
// lifted read write the lifted input back.
TEST_F(ColourKernels, NeutralSettingsKeepThePicture)
{
    struct Case
    {
        const char* what;
        Kernel kernel;
        std::initializer_list<float> sliders;
        float mask;
        bool liftedRead;
    };
    const Case cases[] = {
        {"intensity outside its mask", kIntensity, {1.0f}, 0.0f, true},
        {"vibrance outside its mask", kVibrance, {0.0f}, 0.0f, true},
        {"neutral temperature", kTemperature, {0.353851852f}, 1.0f, false},
        {"temperature outside its mask", kTemperature, {1.0f}, 0.0f, false},
        {"no bleaching", kTint, {0.0f}, 1.0f, false},
        {"neutral filter", kFilter, {0.7f, 0.0f, 0.0f}, 1.0f, false},
    };
    const int w = 17, h = 9;
    const Picture src = testPicture(w, h, 5);
    Picture want = src;
    for (const Case& c : cases)
        for (float opacity : {100.0f, 99.9999f}) {
            SCOPED_TRACE(testing::Message() << c.what << ", opacity " << opacity);
            for (size_t i = 0; i < src.size(); ++i)
                want[i] = static_cast<unsigned short>(c.liftedRead ? lifted(src[i]) : src[i]);
            MP_Params rec = record(c.kernel, c.sliders, c.mask, opacity);
            EXPECT_LE(maxDifference(runKernel(c.kernel.driver, src, w, h, rec), want), 1);
        }
    // The integer reduced task of grey ink returns every value exactly.
    MP_Params rec = record(kTint, {0.0f});
    EXPECT_EQ(runKernel(MP_calcPixelColorTint, src, w, h, rec), src);
}

// The full and the reduced task compute the same effect; they may part by one
// step (the grey ink's integer mask index, the filter's truncations).
TEST_F(ColourKernels, FullAndReducedTasksAgree)
{
    struct Case
    {
        Kernel kernel;
        std::initializer_list<float> sliders;
    };
    const Case cases[] = {{kIntensity, {0.8f}}, {kVibrance, {0.3f}},  {kVibrance, {0.9f}},
                          {kTemperature, {0.7f}}, {kTint, {0.4f}}, {kFilter, {0.4f, 0.5f, 0.3f}}};
    const int w = 23, h = 31;
    Picture src = testPicture(w, h, 11);
    for (unsigned short& v : src)
        v = v < 300 ? 300 : v; // the filter's tasks floor the mean differently in the dark
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel.name);
        MP_Params reduced = record(c.kernel, c.sliders, 0.0f);
        // A curve from 0 to 1 masks by luminance.
        setCurve(reduced, 1, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f);
        MP_Params full = reduced;
        full.p[c.kernel.combo][1] = 99.9999f;
        const Picture a = runKernel(c.kernel.driver, src, w, h, reduced);
        const Picture b = runKernel(c.kernel.driver, src, w, h, full);
        EXPECT_LE(maxDifference(a, b), c.kernel.driver == MP_calcPixelColorTint ? 3 : 1);
        EXPECT_GT(maxDifference(a, src), 1000) << "the settings should change the picture";
    }
}

// One result for 1 and 8 threads, in place and out of place, on both tasks.
TEST_F(ColourKernels, ThreadCountAndInPlaceDoNotMatter)
{
    const int w = 19, h = 389;
    const Picture src = testPicture(w, h, 23);
    for (const Kernel& k : kAll)
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << k.name << ", opacity " << opacity);
            const MP_Params rec = record(k, {0.8f, 0.6f, 0.2f}, 0.7f, opacity);
            MP_UI_SetIdealThreadCount(1);
            MP_Params one = rec;
            const Picture single = runKernel(k.driver, src, w, h, one);
            MP_UI_SetIdealThreadCount(8);
            MP_Params eight = rec;
            EXPECT_EQ(runKernel(k.driver, src, w, h, eight), single);
            Picture inPlace = src;
            MP_Params same = rec;
            ASSERT_EQ(k.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, &same), MP_SUCCESS);
            EXPECT_EQ(inPlace, single);
        }
}

// The reduced task's look-ups (per-channel results of temperature and grey
// ink under a flat mask curve; the read and curve values of the saturation
// kernels) and its vector tasks (intensity, vibrance, colour filter) must
// store exactly what the per-pixel task stores, for every channel value,
// greys, pure colours and the extremes, under flat and sloping mask curves,
// in place too.
TEST_F(ColourKernels, LookUpTablesMatchThePixelTask)
{
    const int w = 259, h = 257; // every stored value per channel, plus noise and extremes
    Picture src = testPicture(w, h, 5);
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c)
            src[static_cast<size_t>(i) * 3 + c] = static_cast<unsigned short>((i * (c + 1) * 7919) & 0xffff);
    const unsigned short extremes[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {65535, 0, 0}, {0, 65535, 0},
                                          {0, 0, 65535},     {1, 0, 0},             {65535, 65535, 0},
                                          {0, 65535, 65535}, {65535, 1, 65534},     {32768, 32768, 32768},
                                          {1, 1, 1},         {40000, 40000, 39999}};
    const size_t tail = static_cast<size_t>(w) * h - 200; // the last row but one, and the last
    for (size_t p = tail; p < static_cast<size_t>(w) * h; ++p)
        for (int c = 0; c < 3; ++c)
            src[p * 3 + c] = extremes[p % std::size(extremes)][c];
    struct Case
    {
        Kernel kernel;
        std::initializer_list<float> sliders;
        float mask; // below 0: a mask curve rising from 0 to 1
    };
    const Case cases[] = {
        {kTemperature, {0.353851852f}, 1.0f},  {kTemperature, {0.1f}, 1.0f},       {kTemperature, {0.9f}, 0.3f},
        {kTemperature, {0.6f}, 0.0f},          {kTint, {0.1f}, 1.0f},              {kTint, {0.75f}, 0.55f},
        {kTint, {1.0f}, 0.0f},                 {kIntensity, {0.5625f}, 1.0f},      {kIntensity, {0.2f}, 0.4f},
        {kIntensity, {0.0f}, 1.0f},            {kIntensity, {1.0f}, -1.0f},        {kVibrance, {0.5f}, 1.0f},
        {kVibrance, {0.9f}, 0.7f},             {kVibrance, {0.1f}, 1.0f},          {kVibrance, {0.49f}, -1.0f},
        {kVibrance, {1.0f}, -1.0f},            {kFilter, {0.0f, 0.25f, 0.0f}, 1}, {kFilter, {0.37f, 1.0f, 0.6f}, 1},
        {kFilter, {0.9f, 0.05f, 1.0f}, 1},     {kFilter, {0.5f, 0.5f, 0.3f}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kernel.name << ", slider " << *c.sliders.begin() << ", mask " << c.mask);
        MP_Params rec = record(c.kernel, c.sliders, c.mask);
        if (c.mask < 0.0f)
            setCurve(rec, 1, 0.0f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f);
        MP_CCSetChannelTablesEnabled(false);
        MP_CCSetVectorTasksEnabled(false);
        MP_Params general = rec;
        const Picture want = runKernel(c.kernel.driver, src, w, h, general);
        MP_CCSetChannelTablesEnabled(true);
        MP_CCSetVectorTasksEnabled(true);
        MP_Params tables = rec;
        EXPECT_EQ(runKernel(c.kernel.driver, src, w, h, tables), want);
        Picture inPlace = src;
        MP_Params same = rec;
        ASSERT_EQ(c.kernel.driver(w, h, inPlace.data(), inPlace.data(), 6, 6, &same), MP_SUCCESS);
        EXPECT_EQ(inPlace, want);
    }
}

// A pixel the geometry mask leaves out keeps its input as the kernel read it:
// with the lifted read, black becomes 65.
TEST_F(ColourKernels, GeometryLeavesPixelsOutside)
{
    const int w = 40, h = 4;
    Picture src = uniformPicture(w, h, 40000, 20000, 10000);
    src[0] = src[1] = src[2] = 0;
    for (const Kernel& k : kAll) {
        SCOPED_TRACE(k.name);
        MP_Params rec = k.driver == MP_calcPixelColorTint ? record(k, {0.5f}) : record(k, {0.0f, 0.25f, 1.0f});
        // A hard subtractive rectangle over the left quarter.
        const float cut[8] = {2.0f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f};
        std::memcpy(rec.p[k.geometry], cut, sizeof cut);
        const Picture out = runKernel(k.driver, src, w, h, rec);
        const bool liftedRead = k.driver == MP_calcPixelColorIntensity || k.driver == MP_calcPixelColorVibrance;
        const int black = liftedRead ? 65 : 0;
        expectPixel(out, 0, {black, black, black}, 0);
        const int inside[3] = {liftedRead ? lifted(40000) : 40000, liftedRead ? lifted(20000) : 20000,
                               liftedRead ? lifted(10000) : 10000};
        expectPixel(out, 1, inside, 1);
        EXPECT_GT(std::abs(out[(w - 1) * 3] - src[(w - 1) * 3]), 500) << "the effect applies outside the cut";
    }
}

// A cancel requested before the run: MP_CANCELLED and neither buffer changes.
TEST_F(ColourKernels, CancelLeavesTheDestinationUntouched)
{
    const int w = 12, h = 7;
    const Picture src = testPicture(w, h, 3);
    for (const Kernel& k : kAll)
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.name << (inPlace ? ", in place" : ""));
            MP_Params rec = record(k, {0.9f, 0.5f, 0.5f});
            MP_UI_SetIsCalculatingCancelRequest(1);
            int result = MP_SUCCESS;
            if (inPlace) {
                Picture pic = src;
                result = k.driver(w, h, pic.data(), pic.data(), 6, 6, &rec);
                EXPECT_EQ(pic, src);
            } else {
                EXPECT_EQ(runKernel(k.driver, src, w, h, rec, &result), Picture(src.size(), 4321));
            }
            MP_UI_SetIsCalculatingCancelRequest(0);
            EXPECT_EQ(result, MP_CANCELLED);
        }
}

// The geometry preparation cannot get its tables: MP_OUTOFMEMORY, and the
// destination is untouched.
TEST_F(ColourKernels, AllocationFailureLeavesTheDestinationUntouched)
{
    const int w = 12, h = 7;
    const Picture src = testPicture(w, h, 4);
    for (const Kernel& k : kAll) {
        SCOPED_TRACE(k.name);
        MP_Params rec = record(k, {0.9f, 0.5f, 0.5f});
        MP_geometryFreeBuffers();
        MP_SetAllocationFailureAfter(0);
        int result = MP_SUCCESS;
        EXPECT_EQ(runKernel(k.driver, src, w, h, rec, &result), Picture(src.size(), 4321));
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
    }
}

// Each kernel runs by name through the dispatcher and the kernel runner, with
// the result of its driver; the catalogue knows its geometry and curve blocks
// (the runner prepares those) and that it has no window.
TEST_F(ColourKernels, ReachableByName)
{
    const int w = 16, h = 12;
    const Picture src = testPicture(w, h, 9);
    MP_UI_SetCalcForceMode(1);
    for (const Kernel& k : kAll) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(MP_UI_getKernelDriver(k.name), k.driver);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(k.name), k.geometry);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(k.name), k.driver == MP_calcPixelColorFilter ? -1 : 1);
        MP_Params direct = record(k, {0.8f, 0.6f, 0.3f}, 0.9f);
        const Picture want = runKernel(k.driver, src, w, h, direct);
        MP_Params named = record(k, {0.8f, 0.6f, 0.3f}, 0.9f);
        EXPECT_EQ(MP_UI_getKernelSize(k.name, &named), 0);
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(k.name, &named), 1);
        Picture pic = src;
        ASSERT_EQ(OpenCLManager::executeKernel(k.name, w, h, reinterpret_cast<float*>(pic.data()),
                                               reinterpret_cast<float*>(pic.data()), 6, 6, &named, -1, 0.0f, 1.0f,
                                               true, true),
                  MP_SUCCESS);
        EXPECT_EQ(pic, want);
    }
    MP_UI_SetCalcForceMode(0);
}

// The curve behind intensity and vibrance runs from 0 to 1; its exponent is
// continuous at 0.5.
TEST(LogCurve, ExponentAndEnds)
{
    EXPECT_FLOAT_EQ(MP_calcLogCurveExponent(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MP_calcLogCurveExponent(0.5f), 1.25f);
    EXPECT_NEAR(MP_calcLogCurveExponent(0.4999f), 1.25f, 1e-3f);
    EXPECT_FLOAT_EQ(MP_calcLogCurveExponent(1.0f), 6.25f);
    for (float k : {0.5f, 1.25f, 6.25f}) {
        float table[65536];
        MP_calcLogCurveTable(table, k, MP_calcLogCurveNormaliser(k), 0, 65536);
        EXPECT_EQ(table[0], 0.0f);
        EXPECT_NEAR(table[65535], 1.0f, 1e-5f);
        EXPECT_NEAR(table[32768], std::pow(std::log2(1.0 + 32768.0 / 65535.0), k), 1e-5);
    }
}
