#include "MP_calc_sp_mask.h"

#include "MP_alloc.h"
#include "MP_avx2_switch.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_calc_sp.h"
#include "MP_defs.h"
#include "MP_display_fit.h"
#include "MP_rgb48_avx2.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

using MP_display::clampf;
using MP_display::truncToInt;

#define MP_BADMASKSIZE (-7)

namespace {

// Every step of these operations must run whole once the mask is being
// written; the painter's operations are short and not cancelled.
int runRows(TaskFunc body, void* args, int rows, int stripes = MP_LightStripeCount())
{
    return MP_RunStripes(body, args, 0, rows, stripes, MP_STRIPES_COMPLETE);
}

inline size_t pixelCount(int width, int height)
{
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

} // namespace

// --- Flood fill ----------------------------------------------------------------

namespace {

enum : unsigned char
{
    kFree = 0,
    kBlocked = 1,
    kFilled = 2
};

struct SFill
{
    unsigned short* mask;
    unsigned char* state; // (width + 2) x (height + 2), the mask with a frame
    int width, height;
    unsigned short value;
};

inline int64_t stateIndex(int width, int x, int y)
{
    return static_cast<int64_t>(y + 1) * (width + 2) + x + 1;
}

// Eight pixels at a time: the mask's samples and the state's bytes as lanes.
using FillShorts = unsigned short __attribute__((vector_size(16)));
using FillBytes = unsigned char __attribute__((vector_size(8)));

void MP_Task_PrepareFillBuffer(TaskFuncParams p)
{
    const SFill& f = *static_cast<const SFill*>(p.variables);
    const FillShorts value = FillShorts{} + f.value;
    for (int y = p.y_start; y < p.y_end; ++y) {
        const unsigned short* m = f.mask + static_cast<int64_t>(y) * f.width;
        unsigned char* s = f.state + stateIndex(f.width, 0, y);
        int x = 0;
        for (; x + 8 <= f.width; x += 8) {
            FillShorts v;
            std::memcpy(&v, m + x, sizeof v);
            // A lane compare gives all ones (-1) or 0; blocked is 1.
            const FillBytes blocked = __builtin_convertvector(-(v >= value), FillBytes);
            std::memcpy(s + x, &blocked, sizeof blocked);
        }
        for (; x < f.width; ++x)
            s[x] = m[x] >= f.value ? kBlocked : kFree;
    }
}

void MP_Task_FinalizeFillBuffer(TaskFuncParams p)
{
    const SFill& f = *static_cast<const SFill*>(p.variables);
    const FillShorts value = FillShorts{} + f.value;
    const FillShorts filled = FillShorts{} + static_cast<unsigned short>(kFilled);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short* m = f.mask + static_cast<int64_t>(y) * f.width;
        const unsigned char* s = f.state + stateIndex(f.width, 0, y);
        int x = 0;
        for (; x + 8 <= f.width; x += 8) {
            FillBytes b;
            std::memcpy(&b, s + x, sizeof b);
            const FillShorts take = __builtin_convertvector(b, FillShorts) == filled;
            FillShorts v;
            std::memcpy(&v, m + x, sizeof v);
            v = (v & ~take) | (value & take);
            std::memcpy(m + x, &v, sizeof v);
        }
        for (; x < f.width; ++x)
            if (s[x] == kFilled)
                m[x] = f.value;
    }
}

// A front holds positions as offsets into the fill state: the pixels above
// and below are one state row away and the frame stops every run, so the
// growth tests no bounds. A run taken to the left or right is kept as one
// record of two slots (its first offset marked by the top bit, then its
// length, marked when it goes left) instead of one slot per pixel. The lists
// start with room for a front as long as the mask's outline and grow when a
// front needs more.
template <typename Index>
constexpr Index kRunMark = Index(1) << (8 * sizeof(Index) - 1);

template <typename Index>
class FrontList
{
public:
    explicit FrontList(size_t room) : m_data(new Index[room]), m_room(room) {}

    const Index* data() const { return m_data.get(); }
    size_t slots() const { return m_slots; }
    // Positions, a run counting each of its pixels.
    size_t positions() const { return m_positions; }
    void clear() { m_slots = m_positions = 0; }
    void setEnd(const Index* end, size_t positions)
    {
        m_slots = static_cast<size_t>(end - m_data.get());
        m_positions += positions;
    }
    void swap(FrontList& other)
    {
        m_data.swap(other.m_data);
        std::swap(m_room, other.m_room);
        std::swap(m_slots, other.m_slots);
        std::swap(m_positions, other.m_positions);
    }

    // Room for `more` slots after the current ones.
    Index* end(size_t more)
    {
        if (m_slots + more > m_room) {
            const size_t room = std::max(2 * m_room, m_slots + more);
            std::unique_ptr<Index[]> grown(new Index[room]);
            std::copy_n(m_data.get(), m_slots, grown.get());
            m_data.swap(grown);
            m_room = room;
        }
        return m_data.get() + m_slots;
    }

private:
    std::unique_ptr<Index[]> m_data;
    size_t m_room = 0;
    size_t m_slots = 0;
    size_t m_positions = 0;
};

// Takes the pixel at i when it is free. The slot is written either way; it
// counts only when the pixel was taken.
template <typename Index>
inline Index* takePixel(unsigned char* state, Index i, Index* out)
{
    const unsigned char s = state[i];
    const bool take = s == kFree;
    state[i] = take ? static_cast<unsigned char>(kFilled) : s;
    *out = i;
    return out + take;
}

// Lengths of the runs of free pixels from j to the right and to the left,
// eight state bytes at a time (free is 0, so a word of free pixels is 0).
// The frame ends every run; the word reads stay inside the state's bytes.
inline size_t freeRunRight(const unsigned char* state, size_t j, size_t bytes)
{
    size_t n = j;
    if constexpr (std::endian::native == std::endian::little)
        for (; n + 8 <= bytes; n += 8) {
            uint64_t w;
            std::memcpy(&w, state + n, 8);
            if (w)
                return n - j + static_cast<size_t>(std::countr_zero(w) / 8);
        }
    while (state[n] == kFree)
        ++n;
    return n - j;
}

inline size_t freeRunLeft(const unsigned char* state, size_t j)
{
    size_t n = j;
    if constexpr (std::endian::native == std::endian::little)
        for (; n >= 7; n -= 8) {
            uint64_t w;
            std::memcpy(&w, state + n - 7, 8);
            if (w)
                return j - n + static_cast<size_t>(std::countl_zero(w) / 8);
        }
    while (state[n] == kFree)
        --n;
    return j - n;
}

// True when none of the eight state bytes at p is free.
inline bool noneFree(const unsigned char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) == 0;
}

struct SGrowth
{
    int64_t fronts = 0;
    size_t largest = 0;
};

// For each position of the front in order: the pixel above, the one below,
// then the runs of free pixels to the left and to the right; what it takes
// forms the next front in that order.
//
// A pixel of a run had, when it was taken, filled or blocked pixels on both
// sides (its neighbours in the run, the pixel the run started from, the
// pixel that ended it), and a pixel never becomes free again: so for the
// pixels of a run only the pixels above and below can be taken, and eight of
// them whose rows above and below hold no free pixel take nothing.
template <typename Index>
void grow(unsigned char* state, size_t bytes, Index seed, int width, int height, FrontList<Index>& front,
          FrontList<Index>& next, SGrowth& g)
{
    constexpr Index mark = kRunMark<Index>;
    const Index stride = static_cast<Index>(width) + 2;
    Index* out = front.end(1);
    *out = seed;
    front.setEnd(out + 1, 1);
    const int64_t limit = static_cast<int64_t>(width) * height;
    while (front.positions() != 0 && g.fronts < limit) {
        next.clear();
        const Index* f = front.data();
        const size_t slots = front.slots();
        for (size_t k = 0; k < slots;) {
            if (!(f[k] & mark)) {
                const Index i = f[k++];
                Index* start = next.end(6);
                out = takePixel(state, static_cast<Index>(i - stride), start);
                out = takePixel(state, static_cast<Index>(i + stride), out);
                size_t taken = static_cast<size_t>(out - start);
                if (state[i - 1] == kFree) {
                    const size_t run = freeRunLeft(state, i - 1);
                    std::memset(state + (i - run), kFilled, run);
                    out[0] = static_cast<Index>(i - 1) | mark;
                    out[1] = static_cast<Index>(run) | mark;
                    out += 2;
                    taken += run;
                }
                if (state[i + 1] == kFree) {
                    const size_t run = freeRunRight(state, i + 1, bytes);
                    std::memset(state + i + 1, kFilled, run);
                    out[0] = static_cast<Index>(i + 1) | mark;
                    out[1] = static_cast<Index>(run);
                    out += 2;
                    taken += run;
                }
                next.setEnd(out, taken);
                continue;
            }
            const Index first = f[k] & ~mark;
            const bool left = (f[k + 1] & mark) != 0;
            const size_t length = f[k + 1] & ~mark;
            k += 2;
            for (size_t c = 0; c < length; c += 8) {
                const size_t n = std::min<size_t>(8, length - c);
                const Index low = left ? static_cast<Index>(first - c - (n - 1)) : static_cast<Index>(first + c);
                if (n == 8 && noneFree(state + (low - stride)) && noneFree(state + (low + stride)))
                    continue;
                Index* start = next.end(2 * n);
                out = start;
                for (size_t r = 0; r < n; ++r) {
                    const Index m = left ? static_cast<Index>(first - c - r) : static_cast<Index>(first + c + r);
                    out = takePixel(state, static_cast<Index>(m - stride), out);
                    out = takePixel(state, static_cast<Index>(m + stride), out);
                }
                next.setEnd(out, static_cast<size_t>(out - start));
            }
        }
        ++g.fronts;
        g.largest = std::max(g.largest, next.positions());
        front.swap(next);
    }
}

// Offsets into the fill state and run lengths fit 31 bits, leaving the top
// bit for the run mark, on any picture of up to two thousand million pixels;
// larger ones take 64.
template <typename Index>
void fillMask(int x, int y, int width, int height, unsigned short* mask, unsigned short opacity, bool log)
{
    const size_t stateBytes = pixelCount(width + 2, height + 2);
    auto* state = static_cast<unsigned char*>(MP_UpdateBuffer(stateBytes));
    if (!state)
        return;
    std::optional<FrontList<Index>> front, next;
    try {
        const size_t room = 4 * (static_cast<size_t>(width) + static_cast<size_t>(height) + 1);
        front.emplace(room);
        next.emplace(room);
    } catch (const std::bad_alloc&) {
        return;
    }
    double t = MP_UI_GetActualTime();
    SFill f{mask, state, width, height, static_cast<unsigned short>(std::max(0, opacity - 192))};
    runRows(MP_Task_PrepareFillBuffer, &f, height);
    const int64_t stride = width + 2;
    std::memset(state, kBlocked, static_cast<size_t>(stride));
    std::memset(state + static_cast<int64_t>(height + 1) * stride, kBlocked, static_cast<size_t>(stride));
    for (int r = 1; r <= height; ++r) {
        state[r * stride] = kBlocked;
        state[r * stride + width + 1] = kBlocked;
    }
    if (log)
        printf("Prepare Buffer.. %10.4f ms \r\n", MP_UI_CalcTimeDifference(t));

    // The mask is written only by the finalising pass, so a growth that runs
    // out of memory leaves it untouched.
    t = MP_UI_GetActualTime();
    const int64_t seed = stateIndex(width, x, y);
    state[seed] = kFilled;
    SGrowth g;
    bool complete = true;
    try {
        grow<Index>(state, stateBytes, static_cast<Index>(seed), width, height, *front, *next, g);
    } catch (const std::bad_alloc&) {
        complete = false;
    }
    if (log)
        printf("Flood fill...... %10.4f ms - Iterations: %lld  MaxAm: %lld\r\n", MP_UI_CalcTimeDifference(t),
               static_cast<long long>(g.fronts), static_cast<long long>(g.largest));
    if (complete) {
        t = MP_UI_GetActualTime();
        runRows(MP_Task_FinalizeFillBuffer, &f, height);
        if (log)
            printf("Finalize Buffer. %10.4f ms \r\n", MP_UI_CalcTimeDifference(t));
    }
    t = MP_UI_GetActualTime();
    front.reset();
    next.reset();
    if (log)
        printf("Free Memory..... %10.4f ms \r\n", MP_UI_CalcTimeDifference(t));
}

} // namespace

extern "C" void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short* mask, unsigned short opacity)
{
    const bool log = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (log)
        printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, opacity=%d) \r\n", x, y, width, height,
               opacity);
    if (!mask || width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return;
    if (pixelCount(width + 2, height + 2) <= std::numeric_limits<int32_t>::max())
        fillMask<uint32_t>(x, y, width, height, mask, opacity, log);
    else
        fillMask<size_t>(x, y, width, height, mask, opacity, log);
}

// --- Pick ----------------------------------------------------------------------

extern "C" void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* picture,
                                           int radius, int* red, int* green, int* blue)
{
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    if (picture && width > 0 && height > 0) {
        radius = std::clamp(radius, 0, 4096);
        for (int dy = -radius; dy <= radius; ++dy) {
            const int py = std::clamp(y + dy, 0, height - 1);
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = std::clamp(x + dx, 0, width - 1);
                const unsigned short* s = picture + (static_cast<int64_t>(py) * width + px) * 3;
                for (int c = 0; c < 3; ++c)
                    sum[c] += s[c];
                ++count;
            }
        }
    }
    int* out[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = count ? static_cast<int>(sum[c] / count) : 0;
}

namespace {

struct SReference
{
    const unsigned short* picture;
    unsigned short* target;
    int width;
};

void MP_task_CreateMaskBuffer(TaskFuncParams p)
{
    const SReference& a = *static_cast<const SReference*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y) {
        const int64_t base = static_cast<int64_t>(y) * a.width * 3;
        for (int64_t i = base; i < base + static_cast<int64_t>(a.width) * 3; i += 3) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                const float v = static_cast<float>(a.picture[i + k]) / 65535.0f;
                c[k] = v * v + 0.001f;
            }
            const float n = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            for (int k = 0; k < 3; ++k)
                a.target[i + k] = static_cast<unsigned short>(truncToInt(65535.0f * c[k] / n));
        }
    }
}

} // namespace

extern "C" unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* picture, int mode)
{
    if (MP_SP_CreateMaskBuffer && MP_SP_CreateMaskBufferSizeX == width && MP_SP_CreateMaskBufferSizeY == height &&
        MP_SP_CreateMaskBufferMode == mode)
        return MP_SP_CreateMaskBuffer;
    MP_UI_ReleaseCreateMaskBuffer();
    if (!picture || width <= 0 || height <= 0)
        return nullptr;
    const size_t pixels = pixelCount(width, height);
    auto* buffer = static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(pixels, 3, sizeof(unsigned short))));
    if (!buffer)
        return nullptr;
    if (mode == 0) {
        std::memcpy(buffer, picture, pixels * 3 * sizeof(unsigned short));
    } else if (mode == 1) {
        SReference a{picture, buffer, width};
        runRows(MP_task_CreateMaskBuffer, &a, height);
    } else {
        std::memset(buffer, 0, pixels * 3 * sizeof(unsigned short));
    }
    const double mp = static_cast<double>(pixels) / 1000000.0;
    const int radius = mp < 3.0 ? 2 : (mp < 18.0 ? 4 : 6);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    // An unblurred picture must not stay cached as if it were the reference.
    if (MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 2, width, height, buffer, buffer, 6, 6) != MP_SUCCESS) {
        std::free(buffer);
        return nullptr;
    }
    MP_SP_CreateMaskBuffer = buffer;
    MP_SP_CreateMaskBufferSizeX = width;
    MP_SP_CreateMaskBufferSizeY = height;
    MP_SP_CreateMaskBufferMode = mode;
    return buffer;
}

namespace {

struct SPick
{
    const unsigned short* reference;
    unsigned short* mask;
    const int* ramp;
    int width;
    int limit;
    int ref[3];
    bool colour;
};

template <bool Colour, bool Overwrite>
void pickRows(const SPick& a, int y0, int y1)
{
    const int refLum = (a.ref[0] + 2 * a.ref[1] + a.ref[2]) >> 2;
    for (int y = y0; y < y1; ++y) {
        const int64_t base = static_cast<int64_t>(y) * a.width;
        for (int x = 0; x < a.width; ++x) {
            const unsigned short* s = a.reference + (base + x) * 3;
            int d;
            if (Colour)
                d = (std::abs(a.ref[0] - s[0]) + 2 * std::abs(a.ref[1] - s[1]) + std::abs(a.ref[2] - s[2])) >> 4;
            else
                d = std::abs(refLum - ((s[0] + 2 * s[1] + s[2]) >> 2)) >> 2;
            unsigned short& m = a.mask[base + x];
            if (Overwrite)
                m = d < a.limit ? static_cast<unsigned short>(a.ramp[d]) : 0;
            else if (d < a.limit && a.ramp[d] > m)
                m = static_cast<unsigned short>(a.ramp[d]);
        }
    }
}

void MP_task_CreateSolidMaskAtPosFromColor(TaskFuncParams p)
{
    pickRows<true, true>(*static_cast<const SPick*>(p.variables), p.y_start, p.y_end);
}
void MP_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams p)
{
    pickRows<true, false>(*static_cast<const SPick*>(p.variables), p.y_start, p.y_end);
}
void MP_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams p)
{
    pickRows<false, true>(*static_cast<const SPick*>(p.variables), p.y_start, p.y_end);
}
void MP_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams p)
{
    pickRows<false, false>(*static_cast<const SPick*>(p.variables), p.y_start, p.y_end);
}

int pick(bool colour, int overwrite, int x, int y, int width, int height, unsigned short* mask, float tolerance,
         const unsigned short* picture)
{
    const double start = MP_UI_GetActualTime();
    if (!mask || !picture)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    if (!MP_UpdateBuffer(pixelCount(width, height) * 6))
        return MP_OUTOFMEMORY;
    const float t = clampf(tolerance, 0.0f, 1.0f);
    const int limit = std::max(1, truncToInt(t * t * 16383.0f));
    int* ramp = MP_itemp_table;
    for (int64_t k = 0; k < 65536; ++k)
        ramp[k] = static_cast<int>((static_cast<int64_t>(limit) * 65535 - k * 65535) / limit);
    // Without its reference picture the pick has nothing to measure.
    const unsigned short* reference = MP_UI_AllocCreateMaskBuffer(width, height, picture, colour ? 1 : 0);
    if (!reference)
        return MP_OUTOFMEMORY;
    SPick a{reference, mask, ramp, width, limit, {0, 0, 0}, colour};
    MP_CreateBlurredRGBFromPos(x, y, width, height, reference, 3, &a.ref[0], &a.ref[1], &a.ref[2]);
    TaskFunc body = colour ? (overwrite == 1 ? MP_task_CreateSolidMaskAtPosFromColor
                                             : MP_task_CreateAdditiveMaskAtPosFromColor)
                           : (overwrite == 1 ? MP_task_CreateSolidMaskAtPosFromLuminance
                                             : MP_task_CreateAdditiveMaskAtPosFromLuminance);
    runRows(body, &a, height);
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        printf(colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n" : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
               MP_UI_CalcTimeDifference(start));
    return MP_SUCCESS;
}

} // namespace

extern "C" int MP_CreateMaskAtPosFromColor(int overwrite, int x, int y, int width, int height, unsigned short* mask,
                                           float tolerance, const unsigned short* picture)
{
    return pick(true, overwrite, x, y, width, height, mask, tolerance, picture);
}

extern "C" int MP_CreateMaskAtPosFromLuminance(int overwrite, int x, int y, int width, int height,
                                               unsigned short* mask, float tolerance, const unsigned short* picture)
{
    return pick(false, overwrite, x, y, width, height, mask, tolerance, picture);
}

extern "C" int MP_UI_CreateMaskAtPos(int mode, int add, int x, int y, int width, int height, float tolerance,
                                     unsigned short* mask, const unsigned short* picture)
{
    const int overwrite = add == 1 ? 0 : 1;
    if (mode == 1)
        return MP_CreateMaskAtPosFromColor(overwrite, x, y, width, height, mask, tolerance, picture);
    if (mode == 0)
        return MP_CreateMaskAtPosFromLuminance(overwrite, x, y, width, height, mask, tolerance, picture);
    return -99;
}

// --- Erosion and dilation --------------------------------------------------------

namespace {

struct SMorph
{
    unsigned short* before; // rows of the mask as it was before the sweep
    unsigned short* mask;   // written by the sweep's last pass
    int width, height;
    int passes;
    unsigned short* rings; // per stripe, three rows of each pass in between
    size_t ringSamples;    // samples per stripe
    bool wide;             // rows in AVX2 lanes
};

// Passes done in one sweep over the rows: each stripe keeps three rows of
// every pass in between, so the mask is read and written once per sweep
// instead of once per pass.
constexpr int kSweepPasses = 8;

// Moves pixel x of a row towards its darker (Erode) or brighter neighbours:
// the edge neighbours weigh 16, the corners 8, the pixel itself 1.
template <bool Erode>
unsigned short morphPixel(const unsigned short* up, const unsigned short* mid, const unsigned short* down, int x,
                          int W)
{
    const int xl = std::max(x - 1, 0), xr = std::min(x + 1, W - 1);
    const int u = mid[x];
    int sum = u, weight = 1;
    auto take = [&](int v, int w) {
        if (Erode ? v < u : v > u) {
            sum += w * v;
            weight += w;
        }
    };
    take(up[x], 16);
    take(mid[xl], 16);
    take(mid[xr], 16);
    take(down[x], 16);
    take(up[xl], 8);
    take(up[xr], 8);
    take(down[xl], 8);
    take(down[xr], 8);
    return static_cast<unsigned short>(sum / weight);
}

// The eight neighbours of the lanes from x on, each with the shift of its
// weight (16 for an edge, 8 for a corner).
template <typename Take>
void takeNeighbours(const unsigned short* up, const unsigned short* mid, const unsigned short* down, int x, Take take)
{
    take(up + x, 4);
    take(mid + x - 1, 4);
    take(mid + x + 1, 4);
    take(down + x, 4);
    take(up + x - 1, 3);
    take(up + x + 1, 3);
    take(down + x - 1, 3);
    take(down + x + 1, 3);
}

// Four pixels side by side, none at a side edge. The sums are integers, so
// their order does not matter; the quotient of a sum below 2^23 by a weight
// of at most 97 is exact in single precision to well within the distance
// 1/97 that a non-integer quotient keeps from the next integer, so its
// truncation is the integer division's.
using MorphLanes = int __attribute__((vector_size(16)));
using MorphFloats = float __attribute__((vector_size(16)));

using MorphShorts = unsigned short __attribute__((vector_size(8)));

MorphLanes lanesOf(const unsigned short* p)
{
    MorphShorts v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, MorphLanes);
}

template <bool Erode>
void morphLanes(const unsigned short* up, const unsigned short* mid, const unsigned short* down, int x,
                unsigned short* out)
{
    const MorphLanes u = lanesOf(mid + x);
    MorphLanes sum = u;
    MorphLanes weight = MorphLanes{} + 1;
    auto take = [&](const unsigned short* p, int shift) {
        const MorphLanes v = lanesOf(p);
        const MorphLanes in = Erode ? v < u : v > u;
        sum += (v << shift) & in;
        weight += (MorphLanes{} + (1 << shift)) & in;
    };
    takeNeighbours(up, mid, down, x, take);
    const MorphFloats q = __builtin_convertvector(sum, MorphFloats) / __builtin_convertvector(weight, MorphFloats);
    const MorphLanes r = __builtin_convertvector(q, MorphLanes);
    for (int i = 0; i < 4; ++i)
        out[x + i] = static_cast<unsigned short>(r[i]);
}

// Eight pixels: the compares and the counts in 16-bit lanes (a compare of
// samples moved by 32,768 into signed lanes orders them as unsigned ones).
// The weighted sum of the values taken stays in 16-bit lanes too, split in
// two parts that fit: the sum of their high bytes (at most 96 x 255), and
// the sum of their low bytes, which is what the sum of the whole values
// wrapped to 16 bits leaves after the high part (shifted by 8, wrapped the
// same way) is taken off. Only the two parts are widened to 32-bit lanes;
// the quotients as above.
using MorphSamples = unsigned short __attribute__((vector_size(16)));
using MorphSigned = short __attribute__((vector_size(16)));

MorphLanes lowLanes(MorphSamples v)
{
    if constexpr (std::endian::native == std::endian::little)
        return reinterpret_cast<MorphLanes>(__builtin_shufflevector(v, MorphSamples{}, 0, 8, 1, 9, 2, 10, 3, 11));
    else
        return __builtin_convertvector(__builtin_shufflevector(v, v, 0, 1, 2, 3), MorphLanes);
}
MorphLanes highLanes(MorphSamples v)
{
    if constexpr (std::endian::native == std::endian::little)
        return reinterpret_cast<MorphLanes>(__builtin_shufflevector(v, MorphSamples{}, 4, 12, 5, 13, 6, 14, 7, 15));
    else
        return __builtin_convertvector(__builtin_shufflevector(v, v, 4, 5, 6, 7), MorphLanes);
}

MorphLanes quotient(MorphLanes sum, MorphLanes weight)
{
    return __builtin_convertvector(__builtin_convertvector(sum, MorphFloats) / __builtin_convertvector(weight, MorphFloats),
                                   MorphLanes);
}

// The low halves of quotients of at most 65,535.
MorphSamples samplesOf(MorphLanes low, MorphLanes high)
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_shufflevector(reinterpret_cast<MorphSamples>(low), reinterpret_cast<MorphSamples>(high), 0, 2,
                                       4, 6, 8, 10, 12, 14);
    else
        return __builtin_convertvector(__builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7), MorphSamples);
}

template <bool Erode>
void morphEight(const unsigned short* up, const unsigned short* mid, const unsigned short* down, int x,
                unsigned short* out)
{
    const MorphSamples bias = MorphSamples{} + static_cast<unsigned short>(0x8000);
    MorphSamples u;
    std::memcpy(&u, mid + x, sizeof u);
    const MorphSigned su = reinterpret_cast<MorphSigned>(u ^ bias);
    // The values taken (wrapped), their high bytes and, as minus their count,
    // the neighbours taken. The edges weigh twice the corners: their sums
    // are doubled before the corners join them, and the whole is weighed by
    // 8 once.
    MorphSamples sum{}, high{};
    MorphSigned count{};
    auto take = [&](const unsigned short* p) {
        MorphSamples v;
        std::memcpy(&v, p, sizeof v);
        const MorphSigned sv = reinterpret_cast<MorphSigned>(v ^ bias);
        const MorphSigned in = Erode ? sv < su : sv > su;
        const MorphSamples taken = v & reinterpret_cast<MorphSamples>(in);
        sum += taken;
        high += taken >> 8;
        count += in;
    };
    take(up + x);
    take(mid + x - 1);
    take(mid + x + 1);
    take(down + x);
    sum += sum;
    high += high;
    count += count;
    take(up + x - 1);
    take(up + x + 1);
    take(down + x - 1);
    take(down + x + 1);
    const MorphSamples weight = reinterpret_cast<MorphSamples>(1 + ((-count) << 3));
    const MorphSamples weighedHigh = high << 3;
    const MorphSamples highPart = weighedHigh + (u >> 8);
    const MorphSamples lowPart = (sum << 3) - (weighedHigh << 8) + (u & 0xff);
    const MorphLanes low = (lowLanes(highPart) << 8) + lowLanes(lowPart);
    const MorphLanes upper = (highLanes(highPart) << 8) + highLanes(lowPart);
    const MorphSamples r = samplesOf(quotient(low, lowLanes(weight)), quotient(upper, highLanes(weight)));
    std::memcpy(out + x, &r, sizeof r);
}

template <bool Erode>
void morphRow(const unsigned short* up, const unsigned short* mid, const unsigned short* down, unsigned short* out,
              int W)
{
    int x = 0;
    if (W > 2) {
        out[0] = morphPixel<Erode>(up, mid, down, 0, W);
        for (x = 1; x + 8 <= W - 1; x += 8)
            morphEight<Erode>(up, mid, down, x, out);
        for (; x + 4 <= W - 1; x += 4)
            morphLanes<Erode>(up, mid, down, x, out);
    }
    for (; x < W; ++x)
        out[x] = morphPixel<Erode>(up, mid, down, x, W);
}

// The same for sixteen pixels in AVX2 lanes; the two parts of the sum are
// widened by one multiply-add of each pair (low part, high part) by (1, 256).
template <bool Erode>
MP_AVX2 inline void takeSixteen(const unsigned short* p, __m256i bias, __m256i su, __m256i& sum, __m256i& high,
                                __m256i& count)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i sv = _mm256_xor_si256(v, bias);
    const __m256i in = Erode ? _mm256_cmpgt_epi16(su, sv) : _mm256_cmpgt_epi16(sv, su);
    const __m256i taken = _mm256_and_si256(v, in);
    sum = _mm256_add_epi16(sum, taken);
    high = _mm256_add_epi16(high, _mm256_srli_epi16(taken, 8));
    count = _mm256_add_epi16(count, in);
}

MP_AVX2 inline __m256i quotientEight(__m256i sum, __m256i weight)
{
    return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(sum), _mm256_cvtepi32_ps(weight)));
}

// Inlined by force: a call per step reloads the constants.
template <bool Erode>
MP_AVX2 __attribute__((always_inline)) inline void morphSixteen(const unsigned short* up, const unsigned short* mid,
                                                                const unsigned short* down, int x, unsigned short* out)
{
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(0x8000));
    const __m256i lowByte = _mm256_set1_epi16(0xff);
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i parts = _mm256_set1_epi32(0x01000001);
    const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mid + x));
    const __m256i su = _mm256_xor_si256(u, bias);
    // The edges weigh twice the corners: their sums are doubled before
    // the corners join them, and the whole is weighed by 8 once.
    __m256i sum = _mm256_setzero_si256(), high = sum, count = sum;
    takeSixteen<Erode>(up + x, bias, su, sum, high, count);
    takeSixteen<Erode>(mid + x - 1, bias, su, sum, high, count);
    takeSixteen<Erode>(mid + x + 1, bias, su, sum, high, count);
    takeSixteen<Erode>(down + x, bias, su, sum, high, count);
    sum = _mm256_add_epi16(sum, sum);
    high = _mm256_add_epi16(high, high);
    count = _mm256_add_epi16(count, count);
    takeSixteen<Erode>(up + x - 1, bias, su, sum, high, count);
    takeSixteen<Erode>(up + x + 1, bias, su, sum, high, count);
    takeSixteen<Erode>(down + x - 1, bias, su, sum, high, count);
    takeSixteen<Erode>(down + x + 1, bias, su, sum, high, count);
    const __m256i weight = _mm256_sub_epi16(one, _mm256_slli_epi16(count, 3));
    const __m256i weighedHigh = _mm256_slli_epi16(high, 3);
    const __m256i highPart = _mm256_add_epi16(weighedHigh, _mm256_srli_epi16(u, 8));
    const __m256i lowPart = _mm256_add_epi16(
        _mm256_sub_epi16(_mm256_slli_epi16(sum, 3), _mm256_slli_epi16(weighedHigh, 8)), _mm256_and_si256(u, lowByte));
    // Lanes in the order of the in-lane interleaves: pixels 0-3 and 8-11,
    // then 4-7 and 12-15; the pack puts them back in order.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i first = quotientEight(_mm256_madd_epi16(_mm256_unpacklo_epi16(lowPart, highPart), parts),
                                        _mm256_unpacklo_epi16(weight, zero));
    const __m256i second = quotientEight(_mm256_madd_epi16(_mm256_unpackhi_epi16(lowPart, highPart), parts),
                                         _mm256_unpackhi_epi16(weight, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi32(first, second));
}

// Rows of at least 16 pixels between the side columns; the last step ends at
// the last pixel but one and computes again some pixels of the step before
// it (the row written is none of those read), which leaves no tail.
template <bool Erode>
MP_AVX2 void morphRowWide(const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                          unsigned short* out, int W)
{
    if (W < 18) {
        morphRow<Erode>(up, mid, down, out, W);
        return;
    }
    out[0] = morphPixel<Erode>(up, mid, down, 0, W);
    for (int x = 1; x + 16 < W - 1; x += 16)
        morphSixteen<Erode>(up, mid, down, x, out);
    morphSixteen<Erode>(up, mid, down, W - 17, out);
    out[W - 1] = morphPixel<Erode>(up, mid, down, W - 1, W);
}

MP_Avx2Switch s_morphWideAllowed;

bool morphWide()
{
    return s_morphWideAllowed.InUse();
}

// The passes of one sweep for the rows y0..y1 of the stripe. Pass p is
// needed for the rows of the stripe widened by passes - p on each side
// (within the mask); step s computes row s - (p - 1) of pass p, after pass
// p - 1 has computed the row below it in the same step.
template <bool Erode>
void morphRows(const SMorph& a, int stripe, int y0, int y1)
{
    const int W = a.width, H = a.height, P = a.passes;
    unsigned short* rings = a.rings + static_cast<size_t>(stripe) * a.ringSamples;
    // Row r of pass p (0 the mask before the sweep).
    auto row = [&](int p, int r) -> unsigned short* {
        r = std::clamp(r, 0, H - 1);
        if (p == 0)
            return (P > 1 && r >= y0 && r < y1 ? a.mask : a.before) + static_cast<int64_t>(r) * W;
        if (p == P)
            return a.mask + static_cast<int64_t>(r) * W;
        return rings + (static_cast<size_t>(p - 1) * 3 + static_cast<size_t>(r % 3)) * W;
    };
    const int firstStep = std::max(0, y0 - (P - 1));
    const int lastStep = y1 - 1 + (P - 1);
    for (int s = firstStep; s <= lastStep; ++s)
        for (int p = 1; p <= P; ++p) {
            const int r = s - (p - 1);
            if (r < std::max(0, y0 - (P - p)) || r >= std::min(H, y1 + (P - p)))
                continue;
            if (a.wide)
                morphRowWide<Erode>(row(p - 1, r - 1), row(p - 1, r), row(p - 1, r + 1), row(p, r), W);
            else
                morphRow<Erode>(row(p - 1, r - 1), row(p - 1, r), row(p - 1, r + 1), row(p, r), W);
        }
}

void MP_task_CalcSPGrey16Erode(TaskFuncParams p)
{
    morphRows<true>(*static_cast<const SMorph*>(p.variables), p.thread_index, p.y_start, p.y_end);
}
void MP_task_CalcSPGrey16Dilate(TaskFuncParams p)
{
    morphRows<false>(*static_cast<const SMorph*>(p.variables), p.thread_index, p.y_start, p.y_end);
}

// Before a sweep of more than one pass, a stripe reads its own rows of the
// mask before its last pass writes them (pass 1 needs row r until the step
// after it computes row r, the last pass writes row r passes - 1 steps
// later), but the rows of other stripes within its reach may already be
// written: the rows within passes of a stripe's ends are copied first, and
// only they are read from the copy. A single pass would write a row before
// the next one is done with it, so it reads a copy of the whole mask.
void copyMaskRows(TaskFuncParams p)
{
    const SMorph& a = *static_cast<const SMorph*>(p.variables);
    auto copy = [&](int from, int to) {
        const size_t first = static_cast<size_t>(from) * a.width;
        std::memcpy(a.before + first, a.mask + first, pixelCount(a.width, to - from) * 2);
    };
    if (a.passes == 1 || p.y_end - p.y_start <= 2 * a.passes) {
        copy(p.y_start, p.y_end);
    } else {
        copy(p.y_start, p.y_start + a.passes);
        copy(p.y_end - a.passes, p.y_end);
    }
}

int morph(TaskFunc body, const char* line, int passes, int width, int height, unsigned short* mask)
{
    const double start = MP_UI_GetActualTime();
    int result = MP_SUCCESS;
    if (!mask) {
        result = MP_ZEROPOINTER;
    } else if (width <= 0 || height <= 0) {
        result = MP_BADMASKSIZE;
    } else {
        auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(pixelCount(width, height) * 2));
        if (!scratch) {
            result = MP_OUTOFMEMORY;
        } else {
            // A sweep reads the rows of other stripes as they were from the
            // scratch copy and writes its last pass into the mask.
            // Several stripes per thread, as long as they stay tall against
            // the rows they compute again at their edges: a thread held up
            // by other work then leaves its share to the others.
            const int threads = std::max(1, MP_LightStripeCount());
            const int stripes = std::max(threads, std::min(4 * threads, height / 64));
            const size_t ringSamples =
                static_cast<size_t>(std::clamp(passes, 1, kSweepPasses) - 1) * 3 * static_cast<size_t>(width);
            std::vector<unsigned short> rings;
            try {
                rings.resize(ringSamples * static_cast<size_t>(stripes));
            } catch (const std::bad_alloc&) {
                result = MP_OUTOFMEMORY;
            }
            for (int done = 0; result == MP_SUCCESS && done < passes; done += kSweepPasses) {
                SMorph a{scratch,      mask,        width, height, std::min(kSweepPasses, passes - done),
                         rings.data(), ringSamples, morphWide()};
                runRows(copyMaskRows, &a, height, stripes);
                runRows(body, &a, height, stripes);
            }
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        printf(line, MP_UI_CalcTimeDifference(start));
    return result;
}

} // namespace

void MP_SPMaskAllowVectorLoops(bool allowed)
{
    s_morphWideAllowed.Allow(allowed);
}

bool MP_SPMaskVectorLoopsInUse()
{
    return morphWide();
}

extern "C" int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    return morph(MP_task_CalcSPGrey16Erode, "%11.4f ms MP_MT_CalcSPGrey16Erode \r\n", passes, width, height, mask);
}

extern "C" int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask)
{
    return morph(MP_task_CalcSPGrey16Dilate, "MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", passes, width, height, mask);
}

extern "C" int MP_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask)
{
    if (width <= 0 || height <= 0)
        return MP_BADMASKSIZE;
    if (!mask)
        return MP_ZEROPOINTER;
    const int m = std::max(width, height);
    const int radius = strong ? std::max(18, m / 70) : std::max(6, m / 210);
    return MP_MT_BlurUnsignedShortBufferKernelSize(radius, strong ? 3 : 2, width, height, mask, mask, 2, 2);
}

// --- Paste -------------------------------------------------------------------------

namespace {

struct SPaste
{
    const unsigned short* src;
    unsigned short* dst;
    int width;
};

template <typename Combine>
void pasteRows(const SPaste& a, int y0, int y1, Combine combine)
{
    const int64_t first = static_cast<int64_t>(y0) * a.width, end = static_cast<int64_t>(y1) * a.width;
    for (int64_t i = first; i < end; ++i)
        a.dst[i] = combine(a.dst[i], a.src[i]);
}

void MP_task_CalcSPGrey16PasteBoolean_solid(TaskFuncParams p)
{
    pasteRows(*static_cast<const SPaste*>(p.variables), p.y_start, p.y_end,
              [](unsigned short, unsigned short s) { return s; });
}
void MP_task_CalcSPGrey16PasteBoolean_max(TaskFuncParams p)
{
    pasteRows(*static_cast<const SPaste*>(p.variables), p.y_start, p.y_end,
              [](unsigned short d, unsigned short s) { return std::max(d, s); });
}
void MP_task_CalcSPGrey16PasteBoolean_min(TaskFuncParams p)
{
    pasteRows(*static_cast<const SPaste*>(p.variables), p.y_start, p.y_end,
              [](unsigned short d, unsigned short s) { return std::min(d, s); });
}
void MP_task_CalcSPGrey16PasteBoolean_maxsubmin(TaskFuncParams p)
{
    pasteRows(*static_cast<const SPaste*>(p.variables), p.y_start, p.y_end, [](unsigned short d, unsigned short s) {
        return static_cast<unsigned short>(d > s ? d - s : s - d);
    });
}

} // namespace

extern "C" int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                              unsigned short* destination)
{
    if (!source || !destination)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_BADMASKSIZE;
    const double start = MP_UI_GetActualTime();
    static const TaskFunc bodies[4] = {MP_task_CalcSPGrey16PasteBoolean_solid, MP_task_CalcSPGrey16PasteBoolean_max,
                                       MP_task_CalcSPGrey16PasteBoolean_min,
                                       MP_task_CalcSPGrey16PasteBoolean_maxsubmin};
    if (mode >= 0 && mode <= 3) {
        SPaste a{source, destination, width};
        runRows(bodies[mode], &a, height);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", MP_UI_CalcTimeDifference(start));
    return MP_SUCCESS;
}
