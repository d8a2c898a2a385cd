// The painter's flood fill grows front by front, and its log line reports
// how many fronts it took and the largest one. A faster growth must fill the
// same pixels through the same fronts, so both the mask it leaves and the
// two figures are held to those of the earlier growth. The erosion and
// dilation of masks beyond the cases of the common table: one pass, and more
// passes than one sweep over the rows does, on a width that leaves a tail.
#include "MP_calc_sp_mask.h"
#include "MP_settings.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct FillFigures
{
    uint64_t hash;
    long long fronts;
    long long largest;
};

// Runs one fill with the log on and reads its figures from the line the
// growth prints.
FillFigures fill(Picture mask, int width, int height, int x, int y, unsigned short opacity)
{
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_FillMaskAtPos(x, y, width, height, mask.data(), opacity);
    const std::string log = testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(output);
    FillFigures f{exact::fnv1a(mask), -1, -1};
    const size_t at = log.find("Iterations:");
    if (at != std::string::npos)
        std::sscanf(log.c_str() + at, "Iterations: %lld  MaxAm: %lld", &f.fronts, &f.largest);
    return f;
}

// Corridors and rooms: walls of full value with gaps, so that fronts turn
// corners, meet and split, and runs stop at walls and at the frame.
Picture walls(int width, int height)
{
    Picture p(static_cast<size_t>(width) * height);
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const bool wall = (x % 9 == 4 && y % 13 != 6) || (y % 7 == 3 && x % 11 != 2) || (seed >> 28) == 0;
            p[static_cast<size_t>(y) * width + x] = wall ? 65535 : static_cast<unsigned short>((seed >> 8) & 0x7fff);
        }
    return p;
}

class KernelsExactPainter : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        MP_SPMaskAllowVectorLoops(true);
        KernelsExactTest::TearDown();
    }

    void expectSweepBits()
    {
        const int width = 77, height = 59;
        const MorphologyCase cases[] = {
            {MP_MT_CalcSPGrey16Erode, 1, 0x00c6505f0d6904faull},
            {MP_MT_CalcSPGrey16Erode, 11, 0xca71e70b678b67ecull},
            {MP_MT_CalcSPGrey16Dilate, 8, 0xe988149cc768f93eull},
            {MP_MT_CalcSPGrey16Dilate, 17, 0xe5ea24a0a75fff5aull},
        };
        expectMorphologyBits(cases, walls(width, height), width, height);
    }
};

TEST_F(KernelsExactPainter, FloodFillKeepsItsFrontsAndPixels)
{
    const Ppm ppm = photo();
    ASSERT_GT(ppm.width, 0);
    const Picture green = greenColumns(ppm, ppm.width);
    const int wallWidth = 77, wallHeight = 59;
    const Picture maze = walls(wallWidth, wallHeight);
    const Picture empty(static_cast<size_t>(wallWidth) * wallHeight, 0);

    struct Case
    {
        const char* name;
        const Picture* mask;
        int width, height, x, y;
        unsigned short opacity;
        FillFigures expected;
    };
    const Case cases[] = {
        {"photo, middle, 30000", &green, ppm.width, ppm.height, 64, 48, 30000, {0x845e5783a0b8cdf4ull, 62, 241}},
        {"photo, left edge, 45000", &green, ppm.width, ppm.height, 0, 70, 45000, {0x7328a7eb7913d44aull, 72, 289}},
        {"photo, corner, full", &green, ppm.width, ppm.height, 127, 95, 65535, {0x6c7d896f7b62e383ull, 97, 128}},
        // Fill value 0: every pixel is a wall, only the clicked one is set.
        {"photo, nothing free", &green, ppm.width, ppm.height, 10, 10, 100, {0x90ef9dd1e83d068cull, 1, 0}},
        {"walls, room", &maze, wallWidth, wallHeight, 40, 30, 65535, {0x5b4e437466adfd94ull, 69, 125}},
        {"walls, low value", &maze, wallWidth, wallHeight, 20, 20, 30000, {0x6da4f96e908e0035ull, 31, 19}},
        {"walls, on a wall", &maze, wallWidth, wallHeight, 4, 0, 65535, {0x79a6282329b33e69ull, 5, 11}},
        {"empty", &empty, wallWidth, wallHeight, 76, 20, 65535, {0xd95e1051453c5a05ull, 40, 154}},
    };
    for (const Case& c : cases)
        for (int threads : {1, exact::allThreads()}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << threads << " threads");
            MP_UI_SetIdealThreadCount(threads);
            const FillFigures f = fill(*c.mask, c.width, c.height, c.x, c.y, c.opacity);
            EXPECT_EQ(f.hash, c.expected.hash) << std::hex << "0x" << f.hash;
            EXPECT_EQ(f.fronts, c.expected.fronts);
            EXPECT_EQ(f.largest, c.expected.largest);
        }
}

TEST_F(KernelsExactPainter, MaskMorphologyKeepsItsBitsAcrossSweeps)
{
    expectSweepBits();
}

// On a processor without AVX2 the rows take their plain form.
TEST_F(KernelsExactPainter, MaskMorphologyPlainRowsGiveTheSameBits)
{
    MP_SPMaskAllowVectorLoops(false);
    EXPECT_FALSE(MP_SPMaskVectorLoopsInUse());
    expectSweepBits();
}

} // namespace
