// The running-sum box filter shared by the blur family and the tone-mapping
// colour map: one horizontal and one vertical step body per pixel layout and
// edge rule, and the pass driver that chains them. Internal to the engine.
//
// A step of radius r averages a window of 2r + 1 samples (x - r .. x + r), or
// of 2r samples (x - r + 1 .. x + r) for the colour-map blur. Sums are kept in
// 64 bits for the 16-bit layouts: they give the same values as 32-bit sums
// wherever those do not overflow, and stay right for windows of more than
// 65,537 samples (panoramas wider than 32,768 pixels). The banded pass below
// sums in 32 bits and is taken only for windows of up to 65,535 samples.
#pragma once

#include "MP_alloc.h"
#include "MP_blur_rows.h"
#include "MP_defs.h"
#include "MP_stripejobs.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// Variables of one step, reached by the step bodies through `variables`.
struct MP_BoxStepVars
{
    int width;
    int height;
    int radius;
    const void* src;
    void* dst;
    void* acc;   // vertical steps: one accumulator per column and channel
    int64_t g;   // 16-bit layouts: 65536 / window, the fixed-point mean factor
    float scale; // float layouts: factor of the written sum
    // Banded blurs (both steps of a pass in one row band): the bands' work
    // areas, bandBytes apart, and whether the pass reads its own destination.
    void* scratch = nullptr;
    size_t bandBytes = 0;
    bool inPlace = false;
    // Banded unsigned 16-bit blurs: every sample written goes through
    // rowWriteBack (the last pass only).
    bool writeBack = false;
};

namespace mp_box {

// Pixel layouts: sample and sum types, samples per pixel and the channels
// that are filtered.
template <typename Sample, typename Sum, int Stride, int... Channels>
struct Layout
{
    using T = Sample;
    using Acc = Sum;
    static constexpr int stride = Stride;
    static constexpr int nch = sizeof...(Channels);
    static constexpr int ch[nch] = {Channels...};
};
using Grey16 = Layout<uint16_t, int64_t, 1, 0>;
using Signed16 = Layout<int16_t, int64_t, 1, 0>;
using Rgb48 = Layout<uint16_t, int64_t, 3, 0, 1, 2>;
// Red and blue of an RGB48 picture; green is neither read nor written.
using Rgb48RB = Layout<uint16_t, int64_t, 3, 0, 2>;
using Float1 = Layout<float, float, 1, 0>;
using Float3 = Layout<float, float, 3, 0, 1, 2>;

// What a step writes for a window sum.
enum class Out
{
    Fixed,       // (g * (S >> 8)) >> 8, arithmetic shifts (a sum is >= 0 for unsigned layouts)
    Raw,         // S itself (float RGB horizontal step)
    Scaled,      // scale * S (float RGB vertical step, one-channel float horizontal step)
    ScaledNonNeg // max(0, scale * S) (one-channel float vertical step)
};

template <typename L, Out O>
inline typename L::T writeValue(typename L::Acc s, const MP_BoxStepVars& v)
{
    if constexpr (O == Out::Fixed)
        return static_cast<typename L::T>((v.g * (s >> 8)) >> 8);
    else if constexpr (O == Out::Raw)
        return s;
    else if constexpr (O == Out::Scaled)
        return v.scale * s;
    else {
        const float f = v.scale * s;
        return f > 0.0f ? f : 0.0f;
    }
}

// Positions outside the picture: the nearest edge sample, or wrap-around.
struct Clamp
{
    static inline int idx(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
};
struct Wrap
{
    static inline int idx(int i, int n)
    {
        const int m = i % n;
        return m < 0 ? m + n : m;
    }
};

// Sum of positions -r .. r - 1, the state before the first output. With the
// edge repeated it is r * p[0] + p[0] + ... + p[r - 1], in this order, which
// fixes the rounding of the float layouts.
template <typename L, typename E>
inline typename L::Acc horizontalStart(const typename L::T* p, int c, int r, int w)
{
    using Acc = typename L::Acc;
    Acc s = 0;
    if constexpr (std::is_same_v<E, Clamp>) {
        s = static_cast<Acc>(r) * static_cast<Acc>(p[c]);
        for (int i = 0; i < r; ++i)
            s += static_cast<Acc>(p[static_cast<size_t>(E::idx(i, w)) * L::stride + c]);
    } else {
        for (int i = -r; i < r; ++i)
            s += static_cast<Acc>(p[static_cast<size_t>(E::idx(i, w)) * L::stride + c]);
    }
    return s;
}

// Horizontal step of one row p into q. All channels of a pixel move
// together, and only the first and last r columns look up their neighbours
// through the edge rule; each channel's sum still takes its samples in the
// same order, so float results do not change.
template <typename L, typename E, Out O, bool TwoR>
inline void horizontalRow(const typename L::T* p, typename L::T* q, const MP_BoxStepVars& v)
{
    using Acc = typename L::Acc;
    const int w = v.width;
    const int r = v.radius;
    // Columns lo .. hi - 1 reach x - r and x + r without the edge rule.
    const int lo = r < w ? r : w;
    const int hi = w - r > lo ? w - r : lo;
    Acc s[L::nch];
    for (int k = 0; k < L::nch; ++k)
        s[k] = horizontalStart<L, E>(p, L::ch[k], r, w);
    auto step = [&](int x, size_t add, size_t sub) {
        const size_t at = static_cast<size_t>(x) * L::stride;
        for (int k = 0; k < L::nch; ++k) {
            const int c = L::ch[k];
            s[k] += static_cast<Acc>(p[add + c]);
            if constexpr (TwoR)
                s[k] -= static_cast<Acc>(p[sub + c]);
            q[at + c] = writeValue<L, O>(s[k], v);
            if constexpr (!TwoR)
                s[k] -= static_cast<Acc>(p[sub + c]);
        }
    };
    auto edge = [&](int x) {
        step(x, static_cast<size_t>(E::idx(x + r, w)) * L::stride, static_cast<size_t>(E::idx(x - r, w)) * L::stride);
    };
    for (int x = 0; x < lo; ++x)
        edge(x);
    for (int x = lo; x < hi; ++x)
        step(x, static_cast<size_t>(x + r) * L::stride, static_cast<size_t>(x - r) * L::stride);
    for (int x = hi; x < w; ++x)
        edge(x);
}

// Horizontal step over rows y_start .. y_end - 1.
template <typename L, typename E, Out O, bool TwoR>
void horizontalStep(TaskFuncParams tp)
{
    using T = typename L::T;
    const MP_BoxStepVars& v = *static_cast<const MP_BoxStepVars*>(tp.variables);
    const size_t rowSamples = static_cast<size_t>(v.width) * L::stride;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        horizontalRow<L, E, O, TwoR>(static_cast<const T*>(v.src) + rowSamples * static_cast<size_t>(y),
                                     static_cast<T*>(v.dst) + rowSamples * static_cast<size_t>(y), v);
}

// Vertical step over the columns y_start .. y_end - 1 (the stripes of a
// vertical step cut the columns, not the rows). The window of row y is
// y - a .. y + r with a = r (or r - 1 for the 2r window); the first sum is
// a * row 0 + row 0 + row 1 + ... + row r with the edge repeated.
template <typename L, typename E, Out O, bool TwoR>
void verticalStep(TaskFuncParams tp)
{
    using T = typename L::T;
    using Acc = typename L::Acc;
    const MP_BoxStepVars& v = *static_cast<const MP_BoxStepVars*>(tp.variables);
    const int w = v.width;
    const int h = v.height;
    const int r = v.radius;
    const int a = TwoR ? r - 1 : r;
    const int x0 = tp.y_start;
    const int x1 = tp.y_end;
    if (x1 <= x0)
        return;
    const size_t rowSamples = static_cast<size_t>(w) * L::stride;
    const T* src = static_cast<const T*>(v.src);
    T* dst = static_cast<T*>(v.dst);
    Acc* acc = static_cast<Acc*>(v.acc) + static_cast<size_t>(x0) * L::nch;
    auto sample = [&](int row, int x, int c) {
        return static_cast<Acc>(src[rowSamples * static_cast<size_t>(row) + static_cast<size_t>(x) * L::stride + c]);
    };

    for (int x = x0; x < x1; ++x) {
        for (int k = 0; k < L::nch; ++k) {
            const int c = L::ch[k];
            Acc s = 0;
            if constexpr (std::is_same_v<E, Clamp>) {
                s = static_cast<Acc>(a) * sample(0, x, c);
                for (int j = 0; j <= r; ++j)
                    s += sample(E::idx(j, h), x, c);
            } else {
                for (int j = -a; j <= r; ++j)
                    s += sample(E::idx(j, h), x, c);
            }
            acc[static_cast<size_t>(x - x0) * L::nch + k] = s;
        }
    }
    for (int y = 0; y < h; ++y) {
        const int next = E::idx(y + r + 1, h);
        const int prev = E::idx(y - a, h);
        T* q = dst + rowSamples * static_cast<size_t>(y);
        if constexpr (L::nch == L::stride) {
            // Every sample of the strip is filtered: the strip is one run of
            // samples in each row, and of sums in the accumulator.
            const size_t first = static_cast<size_t>(x0) * L::stride;
            const size_t n = static_cast<size_t>(x1 - x0) * L::stride;
            const T* pn = src + rowSamples * static_cast<size_t>(next) + first;
            const T* pp = src + rowSamples * static_cast<size_t>(prev) + first;
            T* qq = q + first;
            for (size_t i = 0; i < n; ++i) {
                qq[i] = writeValue<L, O>(acc[i], v);
                acc[i] += static_cast<Acc>(pn[i]) - static_cast<Acc>(pp[i]);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            for (int k = 0; k < L::nch; ++k) {
                const int c = L::ch[k];
                Acc& s = acc[static_cast<size_t>(x - x0) * L::nch + k];
                q[static_cast<size_t>(x) * L::stride + c] = writeValue<L, O>(s, v);
                s += sample(next, x, c) - sample(prev, x, c);
            }
        }
    }
}

// ---- Banded pass: both steps of a pass in one band of output rows. --------
//
// A band keeps the horizontal results of the 2r + 1 rows of its current
// vertical window in a ring and one running column sum per sample, so the
// picture is read once and written once, row after row, with no picture-sized
// work buffer between the steps. The sums are exact integers, so the result
// is the one of the two separate steps whatever the band split. Used for the
// 16-bit layouts whose channels are all filtered, with edges repeated and
// windows of up to 65,535 samples, whose sums fit in 32 bits.
//
// In place, the rows of neighbouring bands that a band's windows reach are
// overwritten by their own band; a first round copies them into the band's
// halo before any band writes.

// Work area of one band, in this order: column sums, row sums (with room for
// the 2r + 1 edge samples of rowWindowMeans), a ring of 2r + 2 rows (the
// window's rows and the one entering it), halo.
template <typename L>
struct BandArea
{
    using T = typename L::T;
    uint32_t* acc;
    uint32_t* sums;
    T* ring;
    T* halo;

    static size_t rowSamples(int w) { return static_cast<size_t>(w) * L::stride; }
    static size_t sumSamples(int w, int r) { return rowSamples(w) + static_cast<size_t>(2 * r + 1); }
    // Bytes of one band's area, a multiple of 64; SIZE_MAX on overflow.
    static size_t bytes(int w, int r, bool inPlace)
    {
        const size_t n = rowSamples(w);
        const size_t rows = static_cast<size_t>(2 * r + 2) + (inPlace ? static_cast<size_t>(2 * r) : 0);
        const size_t a = MP_ArrayBytes(n + sumSamples(w, r), sizeof(uint32_t), 1);
        const size_t b = MP_ArrayBytes(n, rows, sizeof(T));
        if (a == SIZE_MAX || b == SIZE_MAX || a + b < a || a + b > SIZE_MAX - 64)
            return SIZE_MAX;
        return (a + b + 63) / 64 * 64;
    }
    BandArea(const MP_BoxStepVars& v, int band)
    {
        const size_t n = rowSamples(v.width);
        char* base = static_cast<char*>(v.scratch) + v.bandBytes * static_cast<size_t>(band);
        acc = reinterpret_cast<uint32_t*>(base);
        sums = acc + n;
        ring = reinterpret_cast<T*>(sums + sumSamples(v.width, v.radius));
        halo = ring + n * static_cast<size_t>(2 * v.radius + 2);
    }
};

// Horizontal step of one row p into q (edges repeated, fixed-point means),
// the same values as horizontalRow. The window sum of pixel x is the one of
// x - 1 plus p[x + r] less p[x - r - 1]: the differences and the means are
// whole-row vector loops, and only the running sum itself stays serial.
// `sums` holds BandArea::sumSamples(width, radius) sums.
template <typename L>
void bandHorizontal(const typename L::T* p, typename L::T* q, uint32_t* sums, const MP_BoxStepVars& v)
{
    constexpr int st = L::stride;
    const int w = v.width;
    const int r = v.radius;
    if constexpr (std::is_same_v<L, Grey16>) {
        if (rowWindowMeans(p, q, sums, w, r, static_cast<uint32_t>(v.g)))
            return;
    }
    auto at = [](int x) { return static_cast<size_t>(x) * st; };
    auto clampX = [w](int x) { return x < 0 ? 0 : (x >= w ? w - 1 : x); };
    // Differences of columns 1 .. w - 1; without the edge rule for
    // r + 1 <= x <= w - 1 - r.
    const int lo = r + 1 < w ? r + 1 : w;
    const int hi = w - r > lo ? w - r : lo;
    auto edgeDifferences = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int c = 0; c < st; ++c)
                sums[at(x) + c] = static_cast<uint32_t>(static_cast<int32_t>(p[at(clampX(x + r)) + c]) -
                                                        static_cast<int32_t>(p[at(clampX(x - r - 1)) + c]));
    };
    edgeDifferences(1, lo);
    if (hi > lo)
        rowDifference(p + at(lo + r), p + at(lo - r - 1), sums + at(lo), at(hi - lo));
    edgeDifferences(hi > 1 ? hi : 1, w);
    uint32_t s[st];
    for (int c = 0; c < st; ++c) {
        s[c] = static_cast<uint32_t>(horizontalStart<L, Clamp>(p, c, r, w)) +
               static_cast<uint32_t>(static_cast<int32_t>(p[at(clampX(r)) + c]));
        sums[c] = s[c];
    }
    const size_t n = at(w);
    if constexpr (st == 3) {
        // Three running sums in registers, not in an array.
        uint32_t s0 = s[0], s1 = s[1], s2 = s[2];
        for (size_t i = 3; i < n; i += 3) {
            s0 += sums[i];
            s1 += sums[i + 1];
            s2 += sums[i + 2];
            sums[i] = s0;
            sums[i + 1] = s1;
            sums[i + 2] = s2;
        }
    } else {
        static_assert(st == 1, "one or three channels");
        uint32_t s0 = s[0];
        for (size_t i = 1; i < n; ++i) {
            s0 += sums[i];
            sums[i] = s0;
        }
    }
    rowMean(sums, q, n, static_cast<uint32_t>(v.g));
}

// ---- Separate steps with 32-bit sums. -------------------------------------
//
// The two steps of a pass for windows too tall for the bands' rings (see
// blurWith), with the banded pass's row loops: the same values as
// horizontalStep and verticalStep wherever 32 bits hold the window sums.

// Horizontal step over rows y_start .. y_end - 1 through a row of sums of
// its own; without one (no memory), the 64-bit rows give the same values.
template <typename L>
void narrowHorizontalStep(TaskFuncParams tp)
{
    using T = typename L::T;
    const MP_BoxStepVars& v = *static_cast<const MP_BoxStepVars*>(tp.variables);
    const size_t n = BandArea<L>::rowSamples(v.width);
    auto* sums = static_cast<uint32_t*>(
        MP_malloc(MP_ArrayBytes(BandArea<L>::sumSamples(v.width, v.radius), sizeof(uint32_t), 1)));
    if (!sums) {
        horizontalStep<L, Clamp, Out::Fixed, false>(tp);
        return;
    }
    for (int y = tp.y_start; y < tp.y_end; ++y)
        bandHorizontal<L>(static_cast<const T*>(v.src) + n * static_cast<size_t>(y),
                          static_cast<T*>(v.dst) + n * static_cast<size_t>(y), sums, v);
    std::free(sums);
}

// Vertical step over the columns y_start .. y_end - 1, with 32-bit column
// sums in the step's accumulator.
template <typename L>
void narrowVerticalStep(TaskFuncParams tp)
{
    using T = typename L::T;
    static_assert(L::nch == L::stride, "every sample filtered");
    const MP_BoxStepVars& v = *static_cast<const MP_BoxStepVars*>(tp.variables);
    const int h = v.height;
    const int r = v.radius;
    if (tp.y_end <= tp.y_start)
        return;
    const size_t rowSamples = BandArea<L>::rowSamples(v.width);
    const size_t first = static_cast<size_t>(tp.y_start) * L::stride;
    const size_t n = static_cast<size_t>(tp.y_end - tp.y_start) * L::stride;
    const T* src = static_cast<const T*>(v.src) + first;
    T* dst = static_cast<T*>(v.dst) + first;
    uint32_t* acc = static_cast<uint32_t*>(v.acc) + first;
    auto row = [&](int j) { return src + rowSamples * static_cast<size_t>(j < 0 ? 0 : (j >= h ? h - 1 : j)); };
    // Rows -r .. r, the edge repeated.
    std::memset(acc, 0, n * sizeof(uint32_t));
    for (int j = -r; j <= r; ++j)
        rowAccumulate(acc, row(j), n);
    for (int y = 0; y < h; ++y)
        rowMeanSlide(acc, dst + rowSamples * static_cast<size_t>(y), row(y + r + 1), row(y - r), n,
                     static_cast<uint32_t>(v.g));
}

// What a band task works on: its rows y0 .. y1 - 1 and its work area.
template <typename L>
struct BandTask
{
    const MP_BoxStepVars& v;
    int y0;
    int y1;
    int r;
    size_t n; // samples per row
    BandArea<L> area;
    const typename L::T* src;

    explicit BandTask(const TaskFuncParams& tp)
        : v(*static_cast<const MP_BoxStepVars*>(tp.variables)), y0(tp.y_start), y1(tp.y_end), r(v.radius),
          n(BandArea<L>::rowSamples(v.width)), area(v, tp.thread_index), src(static_cast<const typename L::T*>(v.src))
    {
    }
};

// Copies the rows of other bands that this band's windows reach: r rows
// above and r below the band, as far as the picture goes.
template <typename L>
void bandHalo(TaskFuncParams tp)
{
    if (tp.y_end <= tp.y_start)
        return;
    const auto [v, y0, y1, r, n, area, src] = BandTask<L>(tp);
    using T = typename L::T;
    for (int j = y0 - r > 0 ? y0 - r : 0; j < y0; ++j)
        std::memcpy(area.halo + n * static_cast<size_t>(j - (y0 - r)), src + n * static_cast<size_t>(j), n * sizeof(T));
    for (int j = y1; j < y1 + r && j < v.height; ++j)
        std::memcpy(area.halo + n * static_cast<size_t>(r + j - y1), src + n * static_cast<size_t>(j), n * sizeof(T));
}

// Asks for the cache lines of a row of n samples ahead of their use.
template <typename T>
inline void prefetchRow(const T* row, size_t n, bool forWriting)
{
    constexpr size_t perLine = 64 / sizeof(T);
    for (size_t i = 0; i < n; i += perLine) {
        if (forWriting)
            __builtin_prefetch(row + i, 1);
        else
            __builtin_prefetch(row + i, 0);
    }
}

// Both steps of a pass for the output rows y_start .. y_end - 1.
template <typename L>
void bandPass(TaskFuncParams tp)
{
    if (tp.y_end <= tp.y_start)
        return;
    const auto [v, y0, y1, r, n, area, src] = BandTask<L>(tp);
    using T = typename L::T;
    const int h = v.height;
    const int ringRows = 2 * r + 1;
    T* dst = static_cast<T*>(v.dst);
    auto sourceRow = [&](int j) -> const T* {
        if (v.inPlace && j < y0)
            return area.halo + n * static_cast<size_t>(j - (y0 - r));
        if (v.inPlace && j >= y1)
            return area.halo + n * static_cast<size_t>(r + j - y1);
        return src + n * static_cast<size_t>(j);
    };
    auto clampRow = [h](int j) { return j < 0 ? 0 : (j >= h ? h - 1 : j); };

    // The window of row y0: rows y0 - r .. y0 + r, edges repeated. The ring
    // and the row behind it are 2r + 2 slots: the k-th row to enter (k = 0
    // for row y0 - r) takes slot k mod (2r + 2), so a row enters while the
    // one that leaves is still in its slot.
    const int slots = ringRows + 1;
    auto slot = [&](int k) { return area.ring + n * static_cast<size_t>(k % slots); };
    int last = -1;
    const T* lastRow = nullptr;
    auto enter = [&](int k, int j) {
        T* fresh = slot(k);
        if (j == last)
            std::memcpy(fresh, lastRow, n * sizeof(T));
        else
            bandHorizontal<L>(sourceRow(j), fresh, area.sums, v);
        last = j;
        lastRow = fresh;
    };
    for (int k = 0; k < ringRows; ++k)
        enter(k, clampRow(y0 - r + k));
    std::memset(area.acc, 0, n * sizeof(uint32_t));
    for (int k = 0; k < ringRows; ++k)
        rowAccumulate(area.acc, slot(k), n);
    for (int y = y0; y < y1; ++y) {
        const int k = y - y0;
        T* out = dst + n * static_cast<size_t>(y);
        if (y + 1 < y1) {
            // Row y + r + 1 enters before row y is written, which in place
            // is still the source. The row after it and the next output row
            // are asked for ahead, so that they come from memory while this
            // one is worked on.
            const int j = clampRow(y + r + 1);
            if (j != last && y + 2 < y1) {
                prefetchRow(sourceRow(clampRow(y + r + 2)), n, false);
                prefetchRow(out + n, n, true);
            }
            enter(k + ringRows, j);
            rowMeanSlide(area.acc, out, lastRow, slot(k), n, static_cast<uint32_t>(v.g));
        } else {
            rowMean(area.acc, out, n, static_cast<uint32_t>(v.g));
        }
        if constexpr (std::is_same_v<T, unsigned short>) {
            // Still in the cache: no pass of its own over the picture.
            if (v.writeBack)
                rowWriteBack(out, n);
        }
    }
}

// Radii of the passes of one blur, each limited to width - 1 and above 0;
// passes whose radius is not above 0 are left out. Every split gives runs of
// equal radii (at most a full share and one remainder), so the plan holds
// runs instead of one entry per pass.
struct PassPlan
{
    struct Run
    {
        int radius;
        long long passes;
    };
    Run run[2] = {};
    int runs = 0;

    void add(long long r, long long passes, int width)
    {
        if (r > width - 1)
            r = width - 1;
        if (r <= 0 || passes <= 0)
            return;
        if (runs > 0 && run[runs - 1].radius == r)
            run[runs - 1].passes += passes;
        else if (runs < 2)
            run[runs++] = {static_cast<int>(r), passes};
    }
    bool empty() const { return runs == 0; }
};

// Equal split: floor(R / P) in each of P passes (P below 1 counts as 1).
inline PassPlan equalSplit(int R, int P, int width)
{
    PassPlan plan;
    if (P < 1)
        P = 1;
    plan.add(R / P, P, width);
    return plan;
}

// Share split: each of P passes takes min(rest, share) of the rest R, which
// falls by the share; passes with nothing left are skipped.
inline PassPlan shareSplit(long long R, long long P, long long share, int width)
{
    PassPlan plan;
    if (R <= 0 || P <= 0 || share <= 0)
        return plan;
    long long full = R / share;
    if (full > P)
        full = P;
    plan.add(share, full, width);
    const long long rest = R - full * share;
    if (full < P && rest > 0)
        plan.add(rest, 1, width);
    return plan;
}

// Where the steps of a blur run.
enum class Exec
{
    TaskPool,     // stripes on the task pool
    CallingThread // one stripe on the calling thread
};

// One blur: the step bodies of its layout and edge rule and how a radius
// becomes the factors of the written mean.
struct Blur
{
    TaskFunc horizontal;
    TaskFunc vertical;
    size_t accBytesPerColumn; // channels x accumulator size
    bool twoR;                // windows of 2r samples instead of 2r + 1
    float (*scaleOf)(int r);  // float layouts: factor of the written sum
    Exec exec;
    // Banded pass (edges repeated, fixed-point means); null: none.
    TaskFunc haloBody = nullptr;
    TaskFunc bandBody = nullptr;
    size_t (*bandAreaBytes)(int w, int r, bool inPlace) = nullptr;
    // Separate steps with 32-bit sums, for windows of up to 65,535 samples;
    // null: none.
    TaskFunc narrowHorizontal = nullptr;
    TaskFunc narrowVertical = nullptr;
};

template <typename L, typename E, Out HorOut, Out VerOut, bool TwoR = false>
constexpr Blur blurOf(Exec exec, float (*scaleOf)(int) = nullptr)
{
    return Blur{&horizontalStep<L, E, HorOut, TwoR>, &verticalStep<L, E, VerOut, TwoR>,
                L::nch * sizeof(typename L::Acc), TwoR, scaleOf, exec};
}

} // namespace mp_box

// Runs the passes of `plan`: each pass a horizontal step from the pass input
// into `work` and a vertical step from `work` into `dst`; the first pass reads
// `src`, later ones `dst`. Only the first horizontal step, which writes
// nothing but the work buffer, yields to a cancel request; from the first
// write into `dst` on, the blur runs to its end, so that a cancelled blur
// leaves the destination untouched and a finished one is complete.
// `vars` is the calling unit's block of step variables. Returns MP_SUCCESS,
// MP_OUTOFMEMORY (nothing written) or MP_CANCELLED (nothing written).
int MP_BoxRunPasses(const mp_box::Blur& blur, const mp_box::PassPlan& plan, int width, int height, const void* src,
                    void* dst, void* work, MP_BoxStepVars& vars);
