#include "MP_compress.h"
#include "MP_defs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The packed form is defined on the bytes of 16-bit values stored low byte
// first; the byte planes read the picture's memory as those bytes.
static_assert(std::endian::native == std::endian::little, "packed buffers assume little-endian 16-bit values");

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kSqrtHalf = 0.70710677f;
constexpr int kTableSize = 106; // products j * i, j in 0..7, i odd in 1..15

// Cosine tables of both transforms: T is the integer first stage (2048 = 1.0),
// F and G hold the float second stage with the scale factors folded in.
struct DctTables
{
    int T[kTableSize];
    float F[kTableSize];
    float G[kTableSize];
};

DctTables makeTables()
{
    DctTables t{};
    for (int k = 0; k < kTableSize; ++k) {
        const float c = std::cos(static_cast<float>(k) * kPi * 0.0625f);
        t.T[k] = static_cast<int>(2048.0f * c);
        t.F[k] = c * 0.25f * 0.015625f * 0.00048828125f;
        t.G[k] = c * 0.00048828125f * 0.25f * 64.0f;
    }
    t.G[0] *= kSqrtHalf;
    return t;
}

const DctTables& tables()
{
    static const DctTables t = makeTables();
    return t;
}

unsigned short storeCoefficient(float c)
{
    if (c < -32767.0f)
        return 0;
    if (c > 32767.0f)
        return 65534;
    return static_cast<unsigned short>(c + 32767.5f);
}

void forwardBlock(const DctTables& t, const unsigned short* src, unsigned short* dst, int64_t stride)
{
    float s[8][8]; // [u][y]
    for (int u = 0; u < 8; ++u)
        for (int y = 0; y < 8; ++y) {
            int sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += src[y * stride + x] * t.T[(2 * x + 1) * u];
            s[u][y] = static_cast<float>(sum);
        }
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            float c = 0.0f;
            for (int y = 0; y < 8; ++y)
                c += s[u][y] * t.F[(2 * y + 1) * v];
            if (v == 0)
                c *= kSqrtHalf;
            if (u == 0)
                c *= kSqrtHalf;
            dst[v * stride + u] = storeCoefficient(c);
        }
}

void inverseBlock(const DctTables& t, const unsigned short* src, unsigned short* dst, int64_t stride)
{
    float a[8][8]; // [x][v]
    for (int v = 0; v < 8; ++v) {
        const unsigned short* row = src + v * stride;
        for (int x = 0; x < 8; ++x) {
            int sum = 0;
            for (int u = 1; u < 8; ++u)
                sum += (row[u] - 32767) * t.T[u * (2 * x + 1)];
            a[x][v] = static_cast<float>((row[0] - 32767) * 2048) * kSqrtHalf + static_cast<float>(sum);
        }
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            float p = 0.0f;
            for (int v = 0; v < 8; ++v)
                p += a[x][v] * t.G[v * (2 * y + 1)];
            dst[y * stride + x] = p < 0.0f ? 0 : (p > 65535.0f ? 65535 : static_cast<unsigned short>(p));
        }
}

// Visits the full 8 x 8 blocks from the top row of blocks, left to right.
template <typename BlockFn>
void forEachBlock(int width, int height, BlockFn fn)
{
    for (int by = 0; by + 8 <= height; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8)
            fn(static_cast<int64_t>(by) * width + bx);
}

// JPEG scan order of the 64 coefficients, as (row, column).
constexpr unsigned char kZigzag[64][2] = {
    {0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 0}, {3, 1}, {2, 2},
    {1, 3}, {0, 4}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {4, 2}, {3, 3}, {2, 4},
    {1, 5}, {0, 6}, {0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}, {7, 1}, {6, 2}, {5, 3},
    {4, 4}, {3, 5}, {2, 6}, {1, 7}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {7, 3}, {6, 4}, {5, 5},
    {4, 6}, {3, 7}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {7, 5}, {6, 6}, {5, 7}, {6, 7}, {7, 6}, {7, 7}};

// Walks a plane in zigzag-layout order: all blocks' coefficient k for k = 0..63,
// then the right strip of the block rows, then the rows below the blocks.
// visit(packed index, natural index) pairs each packed value with its place.
template <typename Visit>
void zigzagWalk(int width, int height, Visit visit)
{
    const int w8 = width & ~7, h8 = height & ~7;
    int64_t packed = 0;
    for (int k = 0; k < 64; ++k)
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8)
                visit(packed++, static_cast<int64_t>(by + kZigzag[k][0]) * width + bx + kZigzag[k][1]);
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x)
            visit(packed++, static_cast<int64_t>(y) * width + x);
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x)
            visit(packed++, static_cast<int64_t>(y) * width + x);
}

// One packing job: the picture, its size and the caller's work buffer of
// pixels x 6 bytes.
struct Packing
{
    unsigned short* buf;
    int width;
    int height;
    int64_t pixels;
    unsigned short* work;

    size_t bytes() const { return static_cast<size_t>(pixels) * 6; }
    unsigned short* plane(unsigned short* base, int c) const { return base + c * pixels; }

    void delta() const
    {
        for (int y = 0; y < height; ++y) {
            unsigned short* row = buf + static_cast<int64_t>(y) * width * 3;
            // Right to left, so every difference reads unchanged values.
            for (int x = width - 1; x >= 1; --x)
                for (int c = 0; c < 3; ++c) {
                    const int h = row[3 * x + c] >> 1, hPrev = row[3 * (x - 1) + c] >> 1;
                    row[3 * x + c] = static_cast<unsigned short>((h - hPrev - 0x8000) & 0xFFFF);
                }
        }
    }

    void undelta() const
    {
        for (int y = 0; y < height; ++y) {
            unsigned short* row = buf + static_cast<int64_t>(y) * width * 3;
            for (int c = 0; c < 3; ++c) {
                unsigned b = row[c];
                for (int x = 1; x < width; ++x) {
                    b = (b + 2u * row[3 * x + c]) & 0xFFFF;
                    row[3 * x + c] = static_cast<unsigned short>(b);
                }
            }
        }
    }

    // Plane p holds byte kPlaneByte[p] of every pixel: low bytes first, so
    // the slowly varying high bytes form runs of their own.
    static constexpr int kPlaneByte[6] = {0, 2, 4, 1, 3, 5};

    void toBytePlanes() const
    {
        const unsigned char* in = reinterpret_cast<const unsigned char*>(buf);
        unsigned char* out = reinterpret_cast<unsigned char*>(work);
        for (int p = 0; p < 6; ++p)
            for (int64_t i = 0; i < pixels; ++i)
                out[p * pixels + i] = in[6 * i + kPlaneByte[p]];
        std::memcpy(buf, work, bytes());
    }

    void fromBytePlanes() const
    {
        std::memcpy(work, buf, bytes());
        const unsigned char* in = reinterpret_cast<const unsigned char*>(work);
        unsigned char* out = reinterpret_cast<unsigned char*>(buf);
        for (int p = 0; p < 6; ++p)
            for (int64_t i = 0; i < pixels; ++i)
                out[6 * i + kPlaneByte[p]] = in[p * pixels + i];
    }

    void splitColourPlanes(const unsigned short* in, unsigned short* out) const
    {
        for (int c = 0; c < 3; ++c)
            for (int64_t i = 0; i < pixels; ++i)
                out[c * pixels + i] = in[3 * i + c];
    }

    void interleaveColourPlanes(const unsigned short* in, unsigned short* out) const
    {
        for (int c = 0; c < 3; ++c)
            for (int64_t i = 0; i < pixels; ++i)
                out[3 * i + c] = in[c * pixels + i];
    }

    // Colour planes in the picture, their full blocks transformed.
    void dct() const
    {
        splitColourPlanes(buf, work);
        std::memcpy(buf, work, bytes());
        for (int c = 0; c < 3; ++c)
            Dct(plane(work, c), plane(buf, c), width, height);
    }

    void idct() const
    {
        std::memcpy(work, buf, bytes());
        for (int c = 0; c < 3; ++c)
            IDct(plane(buf, c), plane(work, c), width, height);
        interleaveColourPlanes(work, buf);
    }

    void dctZigzag() const
    {
        dct();
        std::memcpy(work, buf, bytes());
        for (int c = 0; c < 3; ++c) {
            const unsigned short* in = plane(work, c);
            unsigned short* out = plane(buf, c);
            zigzagWalk(width, height, [&](int64_t packed, int64_t natural) { out[packed] = in[natural]; });
        }
    }

    void idctZigzag() const
    {
        for (int c = 0; c < 3; ++c) {
            const unsigned short* in = plane(buf, c);
            unsigned short* out = plane(work, c);
            zigzagWalk(width, height, [&](int64_t packed, int64_t natural) { out[natural] = in[packed]; });
        }
        std::memcpy(buf, work, bytes());
        // The work buffer keeps the strips' samples; IDct fills in the blocks.
        for (int c = 0; c < 3; ++c)
            IDct(plane(buf, c), plane(work, c), width, height);
        interleaveColourPlanes(work, buf);
    }

    void pack(int flags) const
    {
        if (flags & MP_COMPRESS_DELTA)
            delta();
        if (flags & MP_COMPRESS_BYTEPLANES)
            toBytePlanes();
        if (flags & MP_COMPRESS_DCT)
            dct();
        if (flags & MP_COMPRESS_DCT_ZIGZAG)
            dctZigzag();
    }

    void unpack(int flags) const
    {
        if (flags & MP_COMPRESS_DCT_ZIGZAG)
            idctZigzag();
        if (flags & MP_COMPRESS_DCT)
            idct();
        if (flags & MP_COMPRESS_BYTEPLANES)
            fromBytePlanes();
        if (flags & MP_COMPRESS_DELTA)
            undelta();
    }
};

constexpr int kWorkFlags = MP_COMPRESS_BYTEPLANES | MP_COMPRESS_DCT | MP_COMPRESS_DCT_ZIGZAG;

// Runs pack or unpack with one work buffer for all steps, allocated before
// the first step, so that a failed allocation leaves the picture as it was
// instead of half packed.
template <typename Prepare>
int runPacking(unsigned short* buf, int width, int height, int flags, bool packing, Prepare prepare)
{
    if (!buf)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int64_t pixels = static_cast<int64_t>(width) * height;
    unsigned short* work = nullptr;
    if (flags & kWorkFlags) {
        work = static_cast<unsigned short*>(std::malloc(static_cast<size_t>(pixels) * 6));
        if (!work)
            return MP_OUTOFMEMORY;
    }
    prepare();
    const Packing job{buf, width, height, pixels, work};
    if (packing)
        job.pack(flags);
    else
        job.unpack(flags);
    std::free(work);
    return MP_SUCCESS;
}

} // namespace

extern "C" {

void Dct(const unsigned short* src, unsigned short* dst, int width, int height)
{
    const DctTables& t = tables();
    forEachBlock(width, height, [&](int64_t at) { forwardBlock(t, src + at, dst + at, width); });
}

void IDct(const unsigned short* src, unsigned short* dst, int width, int height)
{
    const DctTables& t = tables();
    forEachBlock(width, height, [&](int64_t at) { inverseBlock(t, src + at, dst + at, width); });
}

int MP_UI_ConvertToCompress(unsigned short* buffer, int width, int height, int flags)
{
    return runPacking(buffer, width, height, flags, true, [] {});
}

int MP_UI_ConvertFromCompress(unsigned short* buffer, int width, int height, int flags)
{
    return runPacking(buffer, width, height, flags, false, [] {});
}

int MP_UI_ConvertToCompressCopy(const unsigned short* picture, unsigned short* packed, int width, int height,
                                int flags)
{
    if (!picture)
        return MP_ZEROPOINTER;
    return runPacking(packed, width, height, flags, true, [&] {
        std::memcpy(packed, picture, static_cast<size_t>(width) * static_cast<size_t>(height) * 6);
    });
}

} // extern "C"
