/*
 * Pins the engine's exact behaviour with fixed numbers: random sequences, the scratch buffer, the
 * texture table, the mask buffers, the clock, memory and disk queries, and start-up with its
 * tables and release. Nearly all of this lives in engine globals, so a test sees whatever an
 * earlier one left behind. The fixtures therefore clear or reset their part of that state before
 * and after each test, while the plain tests set the seed, reference time or probe limit they
 * depend on first. Several checks read back a state that a later call would otherwise hide, so the
 * order of calls within a test matters.
 */
#include "MP_calc.h"
#include "MP_zoom.h"
#include "MP_calc_sp.h"
#include "MP_settings.h"

#include "systeminfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A size no allocation can satisfy: past the address space of the machine.
constexpr size_t kImpossibleBytes = size_t{1} << 62;

// The state advances as seed * 214013 + 2531011, and the draw is taken from the bits above the
// lowest 16. From seed 1 the state becomes 2745024, and 2745024 >> 16 gives 41.
TEST(EngineRandom, ReproducesTheSequenceFromSeedOne)
{
    MP_UI_SetRandomSeed(1);
    EXPECT_EQ(MP_rand(), 41);
    EXPECT_EQ(MP_UI_GetRandomSeed(), 2745024);
    // Further on the seed passes 2^31 and wraps; the values must not change.
    const int expected[] = {18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int v : expected)
        EXPECT_EQ(MP_rand(), v);
}

TEST(EngineRandom, StartSeedNewSeedAndStripeStreams)
{
    // The seed a freshly started program draws from.
    MP_UI_SetRandomSeed(0x7F3DCB49);
    EXPECT_EQ(MP_rand(), 20039);

    MP_UI_SetRandomSeed(1);
    // The next draw becomes the seed: from seed 1 that is 41, not the advanced state 2745024.
    MP_UI_SetNewRandomSeed();
    EXPECT_EQ(MP_UI_GetRandomSeed(), 41);

    // Each stripe has its own stream, independent of the global seed and of
    // its neighbours.
    MP_UI_SetRandomSeed(12345);
    MP_UI_SetArrayRandomSeed(5, 1);
    MP_UI_SetArrayRandomSeed(6, 1);
    // Stripe 5 is drawn twice before stripe 6. With a shared state, stripe 6 would return the
    // third value of the sequence, 6334, instead of 41.
    EXPECT_EQ(MP_ArrayRand(5), 41);
    EXPECT_EQ(MP_ArrayRand(5), 18467);
    EXPECT_EQ(MP_ArrayRand(6), 41);
    // Two draws advance the state twice, first to 2745024 and then by the same step again. The
    // product is formed in unsigned arithmetic because it passes 32 bits and has to wrap.
    EXPECT_EQ(MP_arrayrandomseed[5], static_cast<int>(2745024u * 214013u + 2531011u));
    EXPECT_EQ(MP_UI_GetRandomSeed(), 12345);
}

// The buffer and its size are globals, so a block left by another test would change which requests
// count as fitting.
class EngineScratchBuffer : public ::testing::Test
{
protected:
    void SetUp() override { MP_ClearBuffer(); }
    void TearDown() override { MP_ClearBuffer(); }
};

TEST_F(EngineScratchBuffer, ReusedWhileRequestsFitAndReplacedWhenTooSmall)
{
    auto* p = static_cast<unsigned char*>(MP_UpdateBuffer(100));
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5A, 100);
    EXPECT_EQ(MP_UpdateBuffer(50), p);
    EXPECT_EQ(MP_UpdateBuffer(100), p);
    EXPECT_EQ(p[99], 0x5A) << "a request that fits keeps the contents";
    // The size is that of the block, not of the last request, so asking for 50 bytes has not
    // lowered it.
    EXPECT_EQ(MP_buffer_size, 100u);

    // 200 bytes exceed the 100 held, so the block is replaced. From here p may be stale and only q
    // is used.
    void* q = MP_UpdateBuffer(200);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(MP_buffer_size, 200u);
    EXPECT_EQ(MP_UpdateBuffer(150), q);

    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_UpdateBuffer(0), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
}

// After the failed request the size must not still read 100. If it did, 64 bytes would count as
// fitting and the size would stay 100; the expected 64 shows that a new block was made.
TEST_F(EngineScratchBuffer, FailedGrowthDoesNotBlockLaterSmallerRequests)
{
    ASSERT_NE(MP_UpdateBuffer(100), nullptr);
    EXPECT_EQ(MP_UpdateBuffer(kImpossibleBytes), nullptr);
    void* p = MP_UpdateBuffer(64);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(MP_buffer_size, 64u);
}

// Freeing the table keeps the type, item size and needed flag of a slot, so the clean-up alone
// does not give the next test a fresh table. The initialisation in SetUp does.
class EngineTextures : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_InitTexturesData(); }
    void TearDown() override { MP_UI_FreeTexturesData(); }
};

TEST_F(EngineTextures, SlotsOutsideTheTableAreIgnored)
{
    // Valid slots run from 0 to 1023, so these are one below, one past the end and far past it.
    // Setters must do nothing, and getters answer with null, 0 for the needed flag and -1 for the
    // rest.
    for (int slot : {-1, 1024, 2000}) {
        SCOPED_TRACE(slot);
        MP_UI_SetTextureNeeded(slot, 1);
        MP_UI_AllocTextureData(slot, 4, 4, 3, 1);
        MP_UI_SetTextureData(slot, 4, 4, nullptr, 3);
        MP_UI_FreeTextureData(slot);
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 0);
        EXPECT_EQ(MP_UI_GetTextureSizeX(slot), -1);
        EXPECT_EQ(MP_UI_GetTextureSizeY(slot), -1);
        EXPECT_EQ(MP_UI_GetTextureTyp(slot), -1);
        EXPECT_EQ(MP_UI_GetTextureItemsize(slot), -1);
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    // The first and last valid slots must not have picked up the needed flag set on their
    // neighbours -1 and 1024.
    EXPECT_EQ(MP_UI_GetTextureNeeded(0), 0);
    EXPECT_EQ(MP_UI_GetTextureNeeded(1023), 0);
}

TEST_F(EngineTextures, AllocateFreeAndAccount)
{
    MP_UI_SetTextureNeeded(5, 1);
    MP_UI_AllocTextureData(5, 4, 2, 3, 7);
    EXPECT_NE(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), 4);
    EXPECT_EQ(MP_UI_GetTextureSizeY(5), 2);
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), 7);
    // The total is width * height * item size summed over the slots: 4 * 2 * 3 = 24. Slot 1023
    // then adds 100 to make 124, and its replacement of 3 * 3 * 2 = 18 brings the sum to 42.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 24.0);

    MP_UI_AllocTextureData(1023, 10, 10, 1, 2);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 124.0);
    // Allocating again replaces the block.
    MP_UI_AllocTextureData(1023, 3, 3, 2, 4);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 42.0);

    MP_UI_FreeTextureData(5);
    EXPECT_EQ(MP_UI_GetTexturePointer(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), -1);
    // An emptied slot reports item size 0, while a slot outside the table reports -1.
    EXPECT_EQ(MP_UI_GetTextureItemsize(5), 0);
    EXPECT_EQ(MP_UI_GetTextureSizeX(5), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(5), 1) << "freeing keeps the needed flag";
    EXPECT_EQ(MP_UI_GetTextureMemory(), 18.0);

    // Freeing an empty slot changes nothing.
    MP_UI_FreeTextureData(5);
    EXPECT_EQ(MP_UI_GetTextureTyp(5), -1);
}

TEST_F(EngineTextures, FailedOrInvalidAllocationLeavesTheSlotEmpty)
{
    MP_UI_AllocTextureData(7, 4, 4, 3, 1);
    // The slot already holds a block. An invalid size still releases it and empties the slot
    // instead of keeping the old picture.
    MP_UI_AllocTextureData(7, -4, 4, 3, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(7), -1);
    // The product is 2^90, which would wrap to 0 in 64 bits, so the size has to be checked before
    // it is used for an allocation.
    MP_UI_AllocTextureData(8, 1 << 30, 1 << 30, 1 << 30, 1);
    EXPECT_EQ(MP_UI_GetTexturePointer(8), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

TEST_F(EngineTextures, HandedBlocksAreOwnedAndFreedWithTheTable)
{
    MP_UI_AllocTextureData(3, 2, 2, 3, 9);
    void* block = malloc(2 * 2 * 3);
    // The loader frees the old block before it hands over its copy.
    free(MP_UI_GetTexturePointer(3));
    // The table owns the block from here and releases it, so the test must not free it. It comes
    // from malloc to match the way the table's blocks are freed.
    MP_UI_SetTextureData(3, 2, 2, block, 3);
    EXPECT_EQ(MP_UI_GetTexturePointer(3), block);
    EXPECT_EQ(MP_UI_GetTextureTyp(3), 9) << "handing a block keeps the type";
    MP_UI_SetTextureNeeded(3, 1);

    MP_UI_FreeTexturesData();
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(3), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeY(3), -1);
    // Freeing the whole table drops pointers and sizes but keeps type, item size and needed flag.
    // Freeing a single slot instead resets the type to -1 and the item size to 0.
    EXPECT_EQ(MP_UI_GetTextureTyp(3), 9);
    EXPECT_EQ(MP_UI_GetTextureItemsize(3), 3);
    EXPECT_EQ(MP_UI_GetTextureNeeded(3), 1);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
}

class EngineFXMask : public ::testing::Test
{
protected:
    void SetUp() override { MP_FXMaskBufferFree(); }
    void TearDown() override { MP_FXMaskBufferFree(); }
};

// A changed entry serves as a marker: it survives a request for the same size and is gone after a
// request for another. The pointer comparison alone would not show whether the mask had been
// filled again.
TEST_F(EngineFXMask, CreatesAFullySelectedMaskKeepsASetOfItsSizeAndReplacesAnother)
{
    MP_FXMaskBufferCreate(4, 3);
    ASSERT_NE(MP_FXMaskBufferGetImage(), nullptr);
    ASSERT_NE(MP_FXMaskBufferGetCalcBuffer(), nullptr);
    const unsigned short* mask = MP_FXMaskBufferGetMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 4);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(mask[i], 65535) << i;

    // The same size keeps the running mask.
    MP_FXMaskBufferGetMask()[5] = 17;
    MP_FXMaskBufferCreate(4, 3);
    EXPECT_EQ(MP_FXMaskBufferGetMask(), mask);
    EXPECT_EQ(MP_FXMaskBufferGetMask()[5], 17);
    // Another size: a new, fully selected set of that size.
    MP_FXMaskBufferCreate(8, 8);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 8);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 8);
    EXPECT_EQ(MP_FXMaskBufferGetMask()[63], 65535);
    EXPECT_EQ(MP_FXMaskBufferGetMask()[5], 65535);

    MP_FXMaskBufferFree();
    EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetCalcBuffer(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 0);

    // The same size as before the release. The recorded size must have been reset to 0, or this
    // request would be taken for the existing set and nothing would be allocated.
    MP_FXMaskBufferCreate(8, 8);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 8);
    EXPECT_EQ(MP_FXMaskBufferGetMask()[63], 65535);
}

TEST_F(EngineFXMask, FailedAllocationLeavesTheSetFreed)
{
    // 2^44 pixels: the three buffers together exceed the address space.
    MP_FXMaskBufferCreate(1u << 22, 1u << 22);
    EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetMask(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetCalcBuffer(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
    EXPECT_EQ(MP_FXMaskBufferGetHeight(), 0);
}

TEST(EngineClock, MeasuresElapsedMilliseconds)
{
    // Both the caller's stamp and the engine's own reference are taken before the sleep, so each
    // difference covers the full 20 ms. The wide upper limit allows for a busy machine but still
    // catches a result in microseconds, which would be 20000 or more.
    const double stamp = MP_UI_GetActualTime();
    MP_UI_SetTime();
    usleep(20000);
    const double sinceStamp = MP_UI_CalcTimeDifference(stamp);
    const double sinceReference = MP_UI_GetTimeDifference();
    EXPECT_GE(sinceStamp, 20.0);
    EXPECT_LT(sinceStamp, 5000.0);
    EXPECT_GE(sinceReference, 20.0);
    EXPECT_LT(sinceReference, 5000.0);
}

TEST(EngineMemory, AvailableShareGrowsWithTheMachine)
{
    struct Case
    {
        uint64_t mib;
        float total;
        float available;
    };
    // The share steps up with the total: half below 8,192 MB, then 0.65, 0.75 from 16,384, 0.85
    // from 32,768 and 0.92 at 65,536. The pair 8191 and 8192 pins the first step: 8191 * 0.5 =
    // 4095.5, but 8192 * 0.65 = 5324.8.
    const Case cases[] = {
        {512, 512.0f, 1024.0f}, // the floor of 1,024 MB
        {1024, 1024.0f, 1024.0f},
        {4096, 4096.0f, 2048.0f},
        {8191, 8191.0f, 4095.5f},
        {8192, 8192.0f, 5324.8f},
        {16384, 16384.0f, 12288.0f},
        {32768, 32768.0f, 27852.8f},
        {65536, 65536.0f, 60293.12f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mib);
        float total = 0, available = 0;
        MP_MemoryInformationFromBytes(c.mib * 1048576u, &total, &available);
        EXPECT_FLOAT_EQ(total, c.total);
        EXPECT_FLOAT_EQ(available, c.available);
    }
    float total = 0;
    // Either result may be left out by passing null; here only the total is wanted.
    MP_MemoryInformationFromBytes(uint64_t{16} << 30, &total, nullptr);
    EXPECT_EQ(total, 16384.0f);
}

TEST(EngineMemory, QueriesThePhysicalMemory)
{
    float total = 0, available = 0;
    MP_UI_GetMemoryInformation(&total, &available);
    const auto bytes = Platform::physicalMemoryBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FLOAT_EQ(total, static_cast<float>(static_cast<double>(*bytes) / 1048576.0));
    EXPECT_GE(available, 1024.0f);
    MP_UI_GetMemoryInformation(nullptr, nullptr);
}

TEST(EngineDisk, ReportsTheFileSystemOfAPathOrMinusOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    double total = 0, freeGB = 0;
    MP_UI_GetDiskSpaceInformationInGB(dir.path().toLocal8Bit().constData(), &total, &freeGB);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(freeGB, 0.0);
    EXPECT_LE(freeGB, total);

    // Both variables still hold the results for the existing folder, so reading -1 proves that a
    // failed query overwrites them.
    MP_UI_GetDiskSpaceInformationInGB("/no/such/folder", &total, &freeGB);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(freeGB, -1.0);
}

// The probe is given nothing but a byte count, so its limit and the record of its calls are kept
// in globals. Both must be set before counting starts.
std::vector<uint64_t> g_probedSizes;
uint64_t g_probeLimit;

int limitedProbe(uint64_t bytes)
{
    g_probedSizes.push_back(bytes);
    return bytes <= g_probeLimit;
}

TEST(EngineMemory, CountsTheBuffersThatFit)
{
    g_probedSizes.clear();
    // Room for seven buffers of 1,000 bytes plus 64 KiB.
    g_probeLimit = 65536 + 7 * 1000;
    // A probe for n buffers asks for 65536 + n * 1000 bytes. Seven need 72536, exactly the limit,
    // and eight need 73536 and fail, so the count is 7. One buffer is never probed, which makes 1
    // the lowest answer.
    EXPECT_EQ(MP_CountBuffersThatFit(1000, limitedProbe), 7);
    const std::vector<uint64_t> expected = {67536, 68536, 69536, 70536, 71536, 72536, 73536};
    EXPECT_EQ(g_probedSizes, expected) << "two buffers first, then one more per step, stop at the first failure";

    // Tiny buffers would fit in far greater numbers, but the answer stops at 32. The next case
    // needs 2^60 bytes for a single buffer and still gives 1.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(1, 1, 1), 32);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(1u << 20, 1u << 20, 1u << 20), 1);
    // A product past 64 bits must not wrap to a size that fits.
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu), 1);
}

class EngineStartup : public ::testing::Test
{
protected:
    void SetUp() override { MP_ResetSettingsToStaticValues(); }
    void TearDown() override
    {
        // The release test has already called this in its body, so it must also work when
        // everything is freed. The settings are reset afterwards, which also turns the kernel
        // output off again.
        MP_UI_Release();
        MP_ResetSettingsToStaticValues();
    }
};

TEST_F(EngineStartup, StoresPathThreadsAndStartValues)
{
    MP_UI_AllocTextureData(2, 2, 2, 3, 1);
    free(MP_UI_GetTexturePointer(2)); // start-up empties the table without freeing
    // Until this call slot 2 holds a pointer that is already freed, so nothing may touch the slot
    // in between. The thread count of 0 is stored as 1.
    MP_UI_Init("/opt/lumetra/textures/", 0);
    EXPECT_STREQ(MP_texturePath, "/opt/lumetra/textures/");
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetTexturePointer(2), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSizeX(2), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(2), 0);

    MP_UI_Init("", 6);
    EXPECT_STREQ(MP_texturePath, "");
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 6);
}

TEST_F(EngineStartup, CutsAPathThatDoesNotFitTheBuffer)
{
    const std::string longPath(3000, 'a');
    MP_UI_Init(longPath.c_str(), 2);
    // The path is cut to leave room for the terminating zero, so the longest stored path is one
    // character shorter than the buffer.
    EXPECT_EQ(std::strlen(MP_texturePath), static_cast<size_t>(MP_TEXTUREPATH_SIZE - 1));
    MP_UI_Init(nullptr, 2);
    EXPECT_STREQ(MP_texturePath, "");
}

TEST_F(EngineStartup, BuildsTheLookupTables)
{
    MP_UI_Init("", 2);
    // The first entry is pinned at 0.001, although log2(1 + 0) is 0. The other entries checked
    // follow log2(1 + i / 65535), ending at log2(2) = 1.
    EXPECT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_EQ(MP_log2_table[65535], 1.0f);
    EXPECT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[65535], std::exp(-1.0f));
    EXPECT_EQ(MP_sqrt_table[0], 0.0f);
    EXPECT_EQ(MP_sqrt_table[65535], 1.0f);
    EXPECT_EQ(MP_qurt_table[65535], 1.0f);
    for (int i : {1, 255, 4096, 32768, 50000}) {
        SCOPED_TRACE(i);
        const double x = i / 65535.0;
        EXPECT_NEAR(MP_exp_table[i], std::exp(-x), 1e-6);
        EXPECT_NEAR(MP_sqrt_table[i], std::sqrt(x), 1e-6);
        EXPECT_NEAR(MP_qurt_table[i], std::pow(x, 0.25), 1e-6);
        EXPECT_NEAR(MP_log2_table[i], std::log2(1.0 + x), 1e-6);
    }
    // The tables are longer than the 16-bit range, and the entries past 65535 stay 0. ASSERT stops
    // at the first mismatch instead of reporting thousands.
    for (int i = 65536; i < MP_LOOKUP_TABLE_SIZE; ++i) {
        ASSERT_EQ(MP_exp_table[i], 0.0f);
        ASSERT_EQ(MP_log2_table[i], 0.0f);
    }

    struct Case
    {
        int index;
        short value;
    };
    // The value is index - 65536, limited to -32767..32767. Index 32770 gives -32766, while 32768
    // would give -32768 and is raised to -32767, so the range is symmetric.
    const Case brtemp[] = {{0, -32767},      {32768, -32767}, {32769, -32767}, {32770, -32766},
                           {65535, -1},      {65536, 0},      {65537, 1},      {65536 + 32767, 32767},
                           {65536 + 32768, 32767}, {131071, 32767}};
    for (const Case& c : brtemp)
        EXPECT_EQ(MP_brtemp_table[c.index], c.value) << c.index;
}

TEST_F(EngineStartup, BuildsTheLinearZoomCurve)
{
    MP_UI_CalcZoomTable(2);
    int curved[256];
    std::copy(std::begin(MP_iinterpoltable), std::end(MP_iinterpoltable), curved);
    MP_UI_CalcZoomTable(1);
    int linear[256];
    std::copy(std::begin(MP_iinterpoltable), std::end(MP_iinterpoltable), linear);

    // The other curve is put back first, so that finding the linear one after start-up proves it
    // was built there and not left over.
    MP_UI_CalcZoomTable(2);
    MP_UI_Init("", 2);
    EXPECT_TRUE(std::equal(std::begin(linear), std::end(linear), std::begin(MP_iinterpoltable)));
    // If both modes gave the same table, the check above would prove nothing.
    EXPECT_FALSE(std::equal(std::begin(curved), std::end(curved), std::begin(MP_iinterpoltable)));
}

TEST_F(EngineStartup, PaintsTheColourCircleAndTheMandelbrot)
{
    MP_UI_Init("", 2);
    // Pixels are stored row by row with three interleaved channels, so the returned pointer can be
    // indexed by channel 0 to 2.
    auto px = [](int row, int col) { return MP_pic_colorcicle + (row * MP_COLORCIRCLE_SIZE + col) * 3; };
    // Centre white, corners outside the wheel black.
    EXPECT_EQ(px(40, 40)[0], 65535);
    EXPECT_EQ(px(40, 40)[1], 65535);
    EXPECT_EQ(px(40, 40)[2], 65535);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(px(0, 0)[c], 0);
        EXPECT_EQ(px(79, 79)[c], 0);
    }
    // Half way to the right rim (x 0.75): hue 90 degrees, saturation and
    // value 0.5, that is (0.375, 0.5, 0.25).
    EXPECT_NEAR(px(40, 60)[0], 24575, 1);
    // 0.5 * 65535 is 32767.5; the tolerance of one level accepts either way of rounding.
    EXPECT_NEAR(px(40, 60)[1], 32767, 1);
    EXPECT_NEAR(px(40, 60)[2], 16383, 1);

    // The position picker's fractal: the set black, the escaping points not.
    size_t black = 0;
    const size_t pixels = sizeof(MP_pic_mandelbrot) / sizeof(MP_pic_mandelbrot[0]) / 3;
    for (size_t i = 0; i < pixels; ++i)
        black += MP_pic_mandelbrot[3 * i] == 0 && MP_pic_mandelbrot[3 * i + 1] == 0 && MP_pic_mandelbrot[3 * i + 2] == 0;
    // The limits are loose on purpose: they reject a picture that is all black or has no black
    // set, without fixing the exact view.
    EXPECT_GT(black, pixels / 10);
    EXPECT_LT(black, pixels / 2);
}

TEST_F(EngineStartup, ReleaseFreesWhatTheEngineKeeps)
{
    MP_UI_Init("", 2);
    ASSERT_NE(MP_UpdateBuffer(1000), nullptr);
    MP_UI_AllocTextureData(10, 8, 8, 3, 1);
    MP_FXMaskBufferCreate(16, 16);
    MP_Brush_buffer = malloc(64);
    // Six bytes for each of the 2 x 2 pixels, that is three 16-bit values, in line with the sizes
    // set below. The block comes from malloc because the engine takes over freeing it.
    MP_SP_CreateMaskBuffer = static_cast<unsigned short*>(malloc(6 * 4));
    MP_SP_CreateMaskBufferSizeX = 2;
    MP_SP_CreateMaskBufferSizeY = 2;

    // The message checked at the end depends on this setting, so it is switched on before the
    // release and the capture begins only then.
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_Release();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_UI_GetTexturePointer(10), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    EXPECT_EQ(MP_FXMaskBufferGetWidth(), 0);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeX, 0);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeY, -1);
    // A search instead of a comparison, since other release steps may print their own lines.
    EXPECT_NE(out.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n"), std::string::npos);
}

} // namespace
