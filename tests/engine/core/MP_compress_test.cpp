#include "MP_compress.h"
#include "MP_defs.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

// A photo-like picture: smooth gradients with a little noise, so that every
// step has something to do.
Picture photo(int w, int h, uint32_t seed = 12345)
{
    Picture p(3 * static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int v = 9000 + 300 * x + 450 * y + 7000 * c + static_cast<int>(seed >> 26);
                p[3 * (static_cast<size_t>(y) * w + x) + c] = static_cast<unsigned short>(v % 60000);
            }
    return p;
}

Picture packed(const Picture& p, int w, int h, int flags)
{
    Picture out(p.size());
    EXPECT_EQ(MP_UI_ConvertToCompressCopy(p.data(), out.data(), w, h, flags), MP_SUCCESS);
    return out;
}

Picture unpacked(Picture p, int w, int h, int flags)
{
    EXPECT_EQ(MP_UI_ConvertFromCompress(p.data(), w, h, flags), MP_SUCCESS);
    return p;
}

// What the data file holds: the packed bytes through zlib and back.
Picture throughZlib(const Picture& p, int level)
{
    const QByteArray raw(reinterpret_cast<const char*>(p.data()), static_cast<qsizetype>(p.size() * 2));
    const QByteArray back = qUncompress(qCompress(raw, level));
    Picture out(p.size());
    EXPECT_EQ(back.size(), raw.size());
    std::memcpy(out.data(), back.constData(), static_cast<size_t>(back.size()));
    return out;
}

// The delta step keeps the first value of every row and channel and gives
// every later value the lowest bit of that first value.
Picture afterDelta(Picture p, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            const size_t first = 3 * static_cast<size_t>(y) * w + c;
            for (int x = 1; x < w; ++x) {
                unsigned short& v = p[first + 3 * x];
                v = static_cast<unsigned short>((v & ~1u) | (p[first] & 1u));
            }
        }
    return p;
}

// Pack, zlib, unpack for every flag word on a table of sizes: the delta and
// byte-plane steps come back exactly as defined, the transforms within the
// precision of their coefficients, and the picture packed from stays as it was.
TEST(Compress, RoundTripThroughZlib)
{
    const int sizes[][2] = {{1, 1}, {2, 3}, {7, 5}, {8, 8}, {13, 10}, {17, 9}, {9, 7}, {100, 100}};
    // The words in use (8 and 3) and each step alone.
    const int flagWords[] = {0, 1, 2, 3, 4, 8};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        const Picture original = photo(w, h);
        for (int flags : flagWords) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " flags " << flags);
            const Picture pack = packed(original, w, h, flags);
            Picture inPlace = original;
            ASSERT_EQ(MP_UI_ConvertToCompress(inPlace.data(), w, h, flags), MP_SUCCESS);
            EXPECT_EQ(inPlace, pack);
            const Picture stored = throughZlib(pack, 1 + flags % 5);
            ASSERT_EQ(stored, pack);
            const Picture restored = unpacked(stored, w, h, flags);

            const Picture expected = flags & MP_COMPRESS_DELTA ? afterDelta(original, w, h) : original;
            if (!(flags & (MP_COMPRESS_DCT | MP_COMPRESS_DCT_ZIGZAG))) {
                EXPECT_EQ(restored, expected);
                continue;
            }
            // Samples outside the full 8 x 8 blocks are not transformed.
            const int w8 = w & ~7, h8 = h & ~7;
            int worst = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = 3 * (static_cast<size_t>(y) * w + x) + c;
                        const int error = std::abs(restored[i] - expected[i]);
                        if (x >= w8 || y >= h8) {
                            ASSERT_EQ(error, 0) << x << "," << y;
                        }
                        worst = std::max(worst, error);
                    }
            // A coefficient is kept to 1/64 of its orthonormal value, so a
            // noisy block comes back within a few dozen levels.
            EXPECT_LE(worst, 96);
        }
    }
}

TEST(Compress, DeltaKeepsTheFirstValuesLowBit)
{
    struct Case
    {
        Picture row, expected;
    };
    // Red channel shown; green and blue carry the same values.
    const Case cases[] = {{{7, 8, 9}, {7, 9, 9}}, {{8, 8, 9}, {8, 8, 8}}, {{0, 65535, 1}, {0, 65534, 0}}};
    for (const Case& c : cases) {
        Picture p;
        for (unsigned short v : c.row)
            p.insert(p.end(), {v, v, v});
        Picture pack = packed(p, 3, 1, MP_COMPRESS_DELTA);
        EXPECT_EQ(pack[0], c.row[0]);
        if (c.row[1] == c.row[0]) {
            EXPECT_EQ(pack[3], 0x8000); // equal neighbours
        }
        const Picture back = unpacked(pack, 3, 1, MP_COMPRESS_DELTA);
        for (int x = 0; x < 3; ++x)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(back[3 * x + ch], c.expected[x]) << x;
    }
}

TEST(Compress, BytePlaneLayout)
{
    const Picture p = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    const Picture pack = packed(p, 2, 1, MP_COMPRESS_BYTEPLANES);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(pack.data());
    const unsigned char expected[12] = {0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B};
    EXPECT_EQ(std::memcmp(bytes, expected, 12), 0);
}

TEST(Compress, ConstantPicturesThroughTheTransform)
{
    struct Case
    {
        unsigned short value, storedDc, restored;
    };
    const Case cases[] = {{65535, 40959, 65535}, {1000, 32892, 999}};
    for (const Case& c : cases)
        for (int flags : {MP_COMPRESS_DCT, MP_COMPRESS_DCT_ZIGZAG}) {
            const Picture p(3 * 16 * 8, c.value);
            const Picture pack = packed(p, 16, 8, flags);
            EXPECT_EQ(pack[0], c.storedDc);
            EXPECT_EQ(pack[1], flags == MP_COMPRESS_DCT ? 32767 : c.storedDc); // AC 0, or the next block's DC
            EXPECT_EQ(unpacked(pack, 16, 8, flags), Picture(p.size(), c.restored)) << c.value;
        }
}

TEST(Compress, PlanesWithoutFullBlocks)
{
    // Height 7: no block is transformed; the samples are only split into planes.
    const Picture p = photo(9, 7);
    for (int flags : {MP_COMPRESS_DCT, MP_COMPRESS_DCT_ZIGZAG}) {
        const Picture pack = packed(p, 9, 7, flags);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 63; ++i)
                ASSERT_EQ(pack[c * 63 + i], p[3 * i + c]);
        EXPECT_EQ(unpacked(pack, 9, 7, flags), p);
    }
}

TEST(Compress, ZigzagLayoutOf13By10)
{
    const Picture p = photo(13, 10);
    const Picture dct = packed(p, 13, 10, MP_COMPRESS_DCT);
    const Picture zigzag = packed(p, 13, 10, MP_COMPRESS_DCT_ZIGZAG);
    const int plane = 13 * 10;
    const int order[6][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {0, 2}};
    for (int c = 0; c < 3; ++c) {
        const unsigned short* natural = &dct[c * plane];
        const unsigned short* packedPlane = &zigzag[c * plane];
        // One block: its 64 coefficients first, in scan order.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(packedPlane[k], natural[order[k][0] * 13 + order[k][1]]) << k;
        EXPECT_EQ(packedPlane[63], natural[7 * 13 + 7]);
        // Then 8 rows of the 5-sample strip, then 2 whole rows.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(packedPlane[64 + 5 * y + x], natural[y * 13 + 8 + x]);
        for (int i = 0; i < 26; ++i)
            ASSERT_EQ(packedPlane[104 + i], natural[8 * 13 + i]);
    }
}

// The forward transform is the orthonormal 8 x 8 DCT-II divided by 64.
TEST(Compress, DctMatchesTheOrthonormalTransform)
{
    unsigned short block[64], coefficients[64];
    uint32_t seed = 99;
    for (unsigned short& v : block) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<unsigned short>(seed >> 20); // 0..4095
    }
    Dct(block, coefficients, 8, 8);
    const double pi = 3.14159265358979;
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            double sum = 0.0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    sum += block[y * 8 + x] * std::cos((2 * x + 1) * u * pi / 16) * std::cos((2 * y + 1) * v * pi / 16);
            const double cu = u == 0 ? std::sqrt(0.5) : 1.0, cv = v == 0 ? std::sqrt(0.5) : 1.0;
            const double expected = 0.25 * cu * cv * sum / 64.0;
            EXPECT_NEAR(coefficients[v * 8 + u] - 32767, expected, 1.5) << v << "," << u;
        }
    // Back within the coefficients' precision (1/64 of their orthonormal
    // value): white noise comes back with an error of about 18 levels RMS.
    unsigned short back[64];
    IDct(coefficients, back, 8, 8);
    double squares = 0.0;
    for (int i = 0; i < 64; ++i) {
        EXPECT_NEAR(back[i], block[i], 96) << i;
        squares += (back[i] - block[i]) * (back[i] - block[i]);
    }
    EXPECT_LT(std::sqrt(squares / 64), 30.0);
}

TEST(Compress, Arguments)
{
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 4, 4, 8), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_ConvertFromCompress(nullptr, 4, 4, 8), MP_ZEROPOINTER);
    Picture p = photo(2, 2), out(12, 0);
    EXPECT_EQ(MP_UI_ConvertToCompressCopy(nullptr, out.data(), 2, 2, 8), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_ConvertToCompress(p.data(), 0, 2, 8), MP_SUCCESS);
    EXPECT_EQ(p, photo(2, 2));
}

} // namespace
