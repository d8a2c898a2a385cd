// Kernels whose inner loops were reshaped for speed must give the same bits
// as before, on one thread and on all, in place or into a second buffer.
// The hashes are those of the earlier loops' output on a small photo.
#include "MP_calc_mask_kernels.h"
#include "MP_calc_sp_mask.h"
#include "nb_test_support.h"
#include "ppm_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace {

struct ExactCase
{
    const char* name;
    KernelDriver driver;
    std::function<void(MP_Params&)> record;
    bool panorama;
    uint64_t hash;
};

uint64_t fnv1a(const unsigned short* data, size_t count, uint64_t h = 1469598103934665603ull)
{
    for (size_t i = 0; i < count; ++i)
        for (int b = 0; b < 2; ++b)
        {
            h ^= static_cast<uint64_t>((data[i] >> (8 * b)) & 0xff);
            h *= 1099511628211ull;
        }
    return h;
}

uint64_t fnv1a(const Picture& pic)
{
    return fnv1a(pic.data(), pic.size());
}

// The mask kernels' defaults: strength 0.5, smoothing 0.1, luminance term
// 0.5, not inverted, not shown.
MP_Params maskRecord()
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    return p;
}

MP_Params morphRecord(const char* kernel, float passes)
{
    MP_Params p = nbRecord(nbKernel(kernel));
    p.p[0][0] = passes;
    return p;
}

const ExactCase kCases[] = {
    // Two and ten passes; the panorama run wraps the side columns.
    {"MP_calcPixelErode", MP_calcPixelErode, [](MP_Params& p) { p = morphRecord("MP_calcPixelErode", 0.12f); },
     false, 0x295b24fea3e94b26ull},
    {"MP_calcPixelErode", MP_calcPixelErode, [](MP_Params& p) { p = morphRecord("MP_calcPixelErode", 1.0f); },
     true, 0x88e45206b73a5ec4ull},
    {"MP_calcPixelDilate", MP_calcPixelDilate, [](MP_Params& p) { p = morphRecord("MP_calcPixelDilate", 0.12f); },
     false, 0xf6d6f01584a372ffull},
    {"MP_calcPixelDilate", MP_calcPixelDilate, [](MP_Params& p) { p = morphRecord("MP_calcPixelDilate", 1.0f); },
     true, 0x6eef41ef3e0fec13ull},
    // Three passes blended over the source at 60 %.
    {"MP_calcPixelErode", MP_calcPixelErode,
     [](MP_Params& p) {
         p = morphRecord("MP_calcPixelErode", 0.25f);
         p.p[3][1] = 60.0f;
     },
     false, 0x8b094f02e346e8b5ull},
    // The average denoise plain, wrapped and blended at 60 %.
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage")); }, false, 0xd1b23ffcbddd143full},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) { p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage")); }, true, 0x57eadb1d3638c7e7ull},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage,
     [](MP_Params& p) {
         p = nbRecord(nbKernel("MP_calcPixelDeNoiseAverage"));
         p.p[2][1] = 60.0f;
     },
     false, 0x6bee653bd7ed9f55ull},
    // The hashes of the mask kernels take in the mask they leave.
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance, [](MP_Params& p) { p = maskRecord(); }, false,
     0x8ee6bd53d0bcdb73ull},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail, [](MP_Params& p) { p = maskRecord(); }, false,
     0x4c4860325ee650b0ull},
};

class KernelsExact : public KernelTest
{
protected:
    static Ppm photo()
    {
        Ppm ppm;
        const QString path = QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/engine/kernels/fixtures/photo_128x96.ppm");
        EXPECT_TRUE(readPpm16(path, ppm));
        return ppm;
    }
};

TEST_F(KernelsExact, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    const uint64_t unchanged = fnv1a(ppm.samples);
    const int all = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    for (const ExactCase& c : kCases)
    {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        for (int threads : {1, all})
            for (bool inPlace : {false, true})
            {
                SCOPED_TRACE(testing::Message() << c.name << (c.panorama ? " panorama" : "") << ", " << threads
                                                << " threads" << (inPlace ? ", in place" : ""));
                MP_UI_SetIdealThreadCount(threads);
                MP_Params rec{};
                c.record(rec);
                Picture in = ppm.samples;
                Picture out(in.size(), 4321);
                unsigned short* dest = inPlace ? in.data() : out.data();
                // A mask kernel works on the running mask, which starts full.
                const bool mask = std::string(c.name).rfind("MP_calcPixelMask", 0) == 0;
                if (mask)
                    MP_FXMaskBufferCreate(ppm.width, ppm.height);
                ASSERT_EQ(c.driver(ppm.width, ppm.height, in.data(), dest, 6, 6, &rec), MP_SUCCESS);
                uint64_t h = fnv1a(inPlace ? in : out);
                if (mask)
                    h = fnv1a(MP_FXMaskBufferGetMask(), static_cast<size_t>(ppm.width) * ppm.height, h);
                MP_FXMaskBufferFree();
                EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
                EXPECT_NE(h, unchanged);
            }
    }
    MP_UI_SetPanoramaMode(0);
}

// The painter's erosion and dilation of a grey mask (the photo's green
// channel), in place, by an odd and an even number of passes.
TEST_F(KernelsExact, PainterMaskMorphologyKeepsItsBits)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    Picture green(static_cast<size_t>(ppm.width) * ppm.height);
    for (size_t i = 0; i < green.size(); ++i)
        green[i] = ppm.samples[i * 3 + 1];
    struct Case
    {
        int (*morph)(int, int, int, unsigned short*);
        int passes;
        uint64_t hash;
    };
    const Case cases[] = {
        {MP_MT_CalcSPGrey16Erode, 5, 0x10492bb3fba0e3faull},
        {MP_MT_CalcSPGrey16Erode, 2, 0x4153492871546d28ull},
        {MP_MT_CalcSPGrey16Dilate, 5, 0x9330929c6d5615ecull},
    };
    const int all = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    for (const Case& c : cases)
        for (int threads : {1, all})
        {
            SCOPED_TRACE(testing::Message() << c.passes << " passes, " << threads << " threads");
            MP_UI_SetIdealThreadCount(threads);
            Picture mask = green;
            ASSERT_EQ(c.morph(c.passes, ppm.width, ppm.height, mask.data()), MP_SUCCESS);
            const uint64_t h = fnv1a(mask);
            EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
        }
}

} // namespace
