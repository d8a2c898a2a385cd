// Shared by the tests that hold reshaped kernels to the bits of their
// earlier loops: a hash of 16-bit samples, the small photo they run on, and
// a runner that checks a table of cases at one thread and at all, in place
// and into a second buffer.
#pragma once

#include "nb_test_support.h"
#include "ppm_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>

namespace exact {

struct ExactCase
{
    const char* name;
    KernelDriver driver;
    std::function<void(MP_Params&)> record;
    bool panorama;
    uint64_t hash;
};

inline uint64_t fnv1a(const unsigned short* data, size_t count, uint64_t h = 1469598103934665603ull)
{
    for (size_t i = 0; i < count; ++i)
        for (int b = 0; b < 2; ++b)
        {
            h ^= static_cast<uint64_t>((data[i] >> (8 * b)) & 0xff);
            h *= 1099511628211ull;
        }
    return h;
}

inline uint64_t fnv1a(const Picture& pic)
{
    return fnv1a(pic.data(), pic.size());
}

inline int allThreads()
{
    return static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
}

} // namespace exact

class KernelsExactTest : public KernelTest
{
protected:
    static Ppm photo()
    {
        Ppm ppm;
        const QString path = QStringLiteral(LUMETRA_TEST_SOURCE_DIR "/engine/kernels/fixtures/photo_128x96.ppm");
        EXPECT_TRUE(readPpm16(path, ppm));
        return ppm;
    }

    // The photo's first w columns, for rows that end in a part of a vector.
    static Picture photoColumns(const Ppm& ppm, int w)
    {
        Picture crop;
        for (int y = 0; y < ppm.height; ++y)
            crop.insert(crop.end(), ppm.samples.begin() + static_cast<size_t>(y) * ppm.width * 3,
                        ppm.samples.begin() + (static_cast<size_t>(y) * ppm.width + w) * 3);
        return crop;
    }
    // The green samples of the photo's first w columns: a grey mask.
    static Picture greenColumns(const Ppm& ppm, int w)
    {
        Picture plane;
        for (int y = 0; y < ppm.height; ++y)
            for (int x = 0; x < w; ++x)
                plane.push_back(ppm.samples[(static_cast<size_t>(y) * ppm.width + x) * 3 + 1]);
        return plane;
    }

    // A grey-mask erosion or dilation in place, by a number of passes.
    struct MorphologyCase
    {
        int (*morph)(int, int, int, unsigned short*);
        int passes;
        uint64_t hash;
    };

    // Runs each case on a copy of `mask` at one thread and at all, and
    // compares the hash of what it leaves with the case's.
    template <size_t N>
    static void expectMorphologyBits(const MorphologyCase (&cases)[N], const Picture& mask, int width, int height)
    {
        for (const MorphologyCase& c : cases)
            for (int threads : {1, exact::allThreads()}) {
                SCOPED_TRACE(testing::Message() << c.passes << " passes, " << threads << " threads");
                MP_UI_SetIdealThreadCount(threads);
                Picture out = mask;
                ASSERT_EQ(c.morph(c.passes, width, height, out.data()), MP_SUCCESS);
                const uint64_t h = exact::fnv1a(out);
                EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
            }
    }

    // Runs each case at one thread and at all, in place and not, and
    // compares the hash of what it leaves with the case's. A mask kernel's
    // hash takes in the mask it leaves.
    static void expectSameBits(std::span<const exact::ExactCase> cases)
    {
        const Ppm ppm = photo();
        ASSERT_GT(ppm.width, 0);
        const uint64_t unchanged = exact::fnv1a(ppm.samples);
        for (const exact::ExactCase& c : cases)
        {
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            for (int threads : {1, exact::allThreads()})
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
                    uint64_t h = exact::fnv1a(inPlace ? in : out);
                    if (mask)
                        h = exact::fnv1a(MP_FXMaskBufferGetMask(), static_cast<size_t>(ppm.width) * ppm.height, h);
                    MP_FXMaskBufferFree();
                    EXPECT_EQ(h, c.hash) << std::hex << "0x" << h;
                    EXPECT_NE(h, unchanged);
                }
        }
        MP_UI_SetPanoramaMode(0);
    }

    // Runs each case on the photo's first w columns, for each w of widths,
    // once with the vector forms allowed and once with the plain forms, and
    // expects the same bits from both: the hashes of the full photo do not
    // reach a row's last, partial vector step.
    static void expectFormsAgreeOnRaggedWidths(std::span<const exact::ExactCase> cases, std::span<const int> widths,
                                               const std::function<void(bool)>& allowVectorForms)
    {
        const Ppm ppm = photo();
        ASSERT_GT(ppm.width, 0);
        for (const int w : widths)
            for (const exact::ExactCase& c : cases)
            {
                const uint64_t unchanged = exact::fnv1a(photoColumns(ppm, w));
                MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
                for (int threads : {1, exact::allThreads()})
                    for (bool inPlace : {false, true})
                    {
                        SCOPED_TRACE(testing::Message() << c.name << (c.panorama ? " panorama" : "") << ", width " << w
                                                        << ", " << threads << " threads"
                                                        << (inPlace ? ", in place" : ""));
                        MP_UI_SetIdealThreadCount(threads);
                        uint64_t hashes[2] = {};
                        for (const bool vector : {true, false})
                        {
                            allowVectorForms(vector);
                            MP_Params rec{};
                            c.record(rec);
                            Picture in = photoColumns(ppm, w);
                            Picture out(in.size(), 4321);
                            unsigned short* dest = inPlace ? in.data() : out.data();
                            const bool mask = std::string(c.name).rfind("MP_calcPixelMask", 0) == 0;
                            if (mask)
                                MP_FXMaskBufferCreate(w, ppm.height);
                            const int r = c.driver(w, ppm.height, in.data(), dest, 6, 6, &rec);
                            allowVectorForms(true);
                            uint64_t h = exact::fnv1a(inPlace ? in : out);
                            if (mask)
                                h = exact::fnv1a(MP_FXMaskBufferGetMask(), static_cast<size_t>(w) * ppm.height, h);
                            MP_FXMaskBufferFree();
                            ASSERT_EQ(r, MP_SUCCESS);
                            hashes[vector ? 0 : 1] = h;
                        }
                        EXPECT_EQ(hashes[0], hashes[1]);
                        EXPECT_NE(hashes[1], unchanged);
                    }
            }
        MP_UI_SetPanoramaMode(0);
    }
};
