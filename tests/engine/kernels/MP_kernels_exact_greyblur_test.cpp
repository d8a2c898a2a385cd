// The 16-bit grey box blur behind the masks, the sharpeners, the denoisers'
// detail maps and the painter keeps the bits of its earlier loops: on one
// thread and on all, in place or into a second buffer, on rows that end in a
// part of a vector step or are shorter than the window. The hashes are those
// of the earlier loops' output on the small photo's green plane, and both
// the processor's wide rows and the plain ones give them.
#include "MP_blur.h"
#include "MP_blur_rows.h"
#include "exact_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Entry
{
    CallerWork, // the masks' entry: a shared split and the caller's work buffer
    OwnWork,    // a shared split and a work buffer of the blur's own
    NoAlloc     // an equal split and the caller's work buffer
};

struct GreyCase
{
    const char* name;
    Entry entry;
    int radius;
    int passes;
    uint64_t hash;
};

const GreyCase kCases[] = {
    // The masks' default smoothing (passes of 3 and 2) and the smallest blur.
    {"masks' default", Entry::CallerWork, 5, 2, 0x1c95f091bb77d7c6ull},
    {"radius 1", Entry::CallerWork, 1, 1, 0x96da4640bce11e6full},
    // Two passes of 1, whose windows fit in the row bands of many threads.
    {"two passes of 1", Entry::CallerWork, 2, 2, 0x3dc3f31b04d83ae0ull},
    // The adaptive sharpen's wide blur, limited to the row's width.
    {"wider than the picture", Entry::OwnWork, 2250, 3, 0x3462842865ff858aull},
    // Three passes of 3; a window that reaches over many row bands.
    {"three passes", Entry::OwnWork, 9, 3, 0x263e93e5e7a61e72ull},
    {"radius 40", Entry::OwnWork, 40, 1, 0x16bb3370b01e9c5eull},
    {"equal split", Entry::NoAlloc, 7, 2, 0x102e6d0a6ecf0771ull},
    {"radius 30, caller's buffer", Entry::NoAlloc, 30, 1, 0x44f9bb7e473fa390ull},
};

int blur(const GreyCase& c, int w, int h, const unsigned short* src, unsigned short* dst, unsigned short* work)
{
    switch (c.entry)
    {
    case Entry::CallerWork: return MP_MT_BlurUnsignedShortBufferKernelSizeWork(c.radius, c.passes, w, h, src, dst, work);
    case Entry::OwnWork: return MP_MT_BlurUnsignedShortBufferKernelSize(c.radius, c.passes, w, h, src, dst, 2, 2);
    case Entry::NoAlloc:
        return MP_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(c.radius, c.passes, w, h, src, dst, 2, 2, work);
    }
    return MP_ZEROPOINTER;
}

class KernelsExactGreyBlur : public KernelsExactTest
{
protected:
    void TearDown() override
    {
        mp_box::allowWideWindowRows(true);
        KernelsExactTest::TearDown();
    }

    // Each case on the full width, on 125 columns (a part of a vector step
    // at the end) and on 13 (shorter than most windows), in one hash.
    static void expectSameBits()
    {
        const Ppm ppm = photo();
        ASSERT_GT(ppm.width, 0);
        const int widths[] = {ppm.width, 125, 13};
        for (const GreyCase& c : kCases)
            for (int threads : {1, exact::allThreads()})
                for (bool inPlace : {false, true})
                {
                    SCOPED_TRACE(testing::Message() << c.name << ", " << threads << " threads"
                                                    << (inPlace ? ", in place" : ""));
                    MP_UI_SetIdealThreadCount(threads);
                    uint64_t h = 1469598103934665603ull;
                    for (const int w : widths)
                    {
                        Picture in = greenColumns(ppm, w);
                        const Picture before = in;
                        Picture out(in.size(), 4321);
                        Picture work(in.size(), 1234);
                        unsigned short* dest = inPlace ? in.data() : out.data();
                        ASSERT_EQ(blur(c, w, ppm.height, in.data(), dest, work.data()), MP_SUCCESS);
                        const Picture& result = inPlace ? in : out;
                        EXPECT_NE(result, before) << "width " << w;
                        h = exact::fnv1a(result.data(), result.size(), h);
                    }
                    EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
                }
    }
};

TEST_F(KernelsExactGreyBlur, SameBitsAsBeforeAtEveryThreadCountAndInPlace)
{
    expectSameBits();
}

TEST_F(KernelsExactGreyBlur, PlainRowsGiveTheSameBits)
{
    mp_box::allowWideWindowRows(false);
    expectSameBits();
}

} // namespace
