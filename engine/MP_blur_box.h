// The running-sum box filter shared by the blur family and the tone-mapping
// colour map: one horizontal and one vertical step body per pixel layout and
// edge rule, and the pass driver that chains them. Internal to the engine.
//
// A step of radius r averages a window of 2r + 1 samples (x - r .. x + r), or
// of 2r samples (x - r + 1 .. x + r) for the colour-map blur. Sums are kept in
// 64 bits for the 16-bit layouts: they give the same values as 32-bit sums
// wherever those do not overflow, and stay right for windows of more than
// 65,537 samples (panoramas wider than 32,768 pixels).
#pragma once

#include "MP_alloc.h"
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

// Horizontal step over rows y_start .. y_end - 1. All channels of a pixel
// move together, and only the first and last r columns look up their
// neighbours through the edge rule; each channel's sum still takes its
// samples in the same order, so float results do not change.
template <typename L, typename E, Out O, bool TwoR>
void horizontalStep(TaskFuncParams tp)
{
    using T = typename L::T;
    using Acc = typename L::Acc;
    const MP_BoxStepVars& v = *static_cast<const MP_BoxStepVars*>(tp.variables);
    const int w = v.width;
    const int r = v.radius;
    const size_t rowSamples = static_cast<size_t>(w) * L::stride;
    // Columns lo .. hi - 1 reach x - r and x + r without the edge rule.
    const int lo = r < w ? r : w;
    const int hi = w - r > lo ? w - r : lo;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const T* p = static_cast<const T*>(v.src) + rowSamples * static_cast<size_t>(y);
        T* q = static_cast<T*>(v.dst) + rowSamples * static_cast<size_t>(y);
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
