// Detail weights of a whole exposure series: at every pixel the exposures'
// local means (running sums over a square window, mapped through the detail
// compression curve) are compared, the member's rule marks the chosen
// exposures, and a majority pass over each map smooths the selection.
//
// Every pass writes the weight maps, so the drivers refuse to start on a
// pending cancel and otherwise run every stripe; all working memory is taken
// before the first map is touched.
#include "MP_calc_hdr.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calccl_driverframe.h"
#include "MP_settings.h"
#include "MP_tasks.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// A member picks the branch in decide(), the measures in planOf() and, in runDetail(), whether the
// maps are cleared first and smoothed afterwards, so a new one has to be considered in all three
// places.
enum class Member
{
    SaturationMaximum,
    Bright,
    Dark,
    SimpleMedian,
    Sigma,
    Bubble,
    Median,
    RGBMedian,
    MultiMedian,
    Reveal,
};

enum Measure
{
    Brightness,
    Saturation,
    ChannelR,
    ChannelG,
    ChannelB,
};

// Sizes the per-measure stack arrays, so a plan may not list more measures than this. The RGB
// reveal task also uses it as its limit on exposures.
constexpr int kMaxMeasures = 4;
constexpr unsigned short kSelected = 65535;
// Unit of the band tolerance: search j allows j * p * 208, so p = 3 tries 624, then 1248, then
// 1872.
constexpr int kToleranceStep = 208;

struct Plan
{
    int count;
    Measure measures[kMaxMeasures];
};

// The first measure listed becomes v[0] in decide(), the key by which exposures are compared.
// RGBMedian therefore puts Brightness ahead of its channels, while MultiMedian sorts by each of
// its three channels in turn.
Plan planOf(Member m)
{
    switch (m) {
    case Member::SaturationMaximum: return {1, {Saturation}};
    case Member::RGBMedian: return {4, {Brightness, ChannelR, ChannelG, ChannelB}};
    case Member::MultiMedian: return {3, {ChannelR, ChannelG, ChannelB}};
    default: return {1, {Brightness}};
    }
}

// One instance lives in runDetail() and reaches the tasks through record.variables. Tasks read it
// as constant and write through its pointers, so its fields may change only between runBands()
// calls, as from and to do.
struct Run
{
    Member member;
    Plan plan;
    const MP_HDR_EXPOSURE* ex;
    int width;
    int height;
    int radius;
    int n;
    int p;          // tolerance parameter
    float spread;   // sigma's spread factor
    int64_t* slotMemory; // per slice: column sums, means and the per-pixel lists
    size_t slotSize;
    // majority pass
    const unsigned short* from;
    // Must not be the same buffer as from: a slice reads neighbouring rows of from while other
    // slices write their own rows here.
    unsigned short* to;
};

// Brightness is the plain channel sum, up to 196605, and is brought back to one channel's scale by
// the divisor in taskMain().
inline int64_t measureOf(Measure m, const unsigned short* c)
{
    switch (m) {
    case Brightness: return static_cast<int64_t>(c[0]) + c[1] + c[2];
    case Saturation: {
        const int mx = std::max(c[0], std::max(c[1], c[2]));
        const int mn = std::min(c[0], std::min(c[1], c[2]));
        // Spread relative to the largest channel, on a scale of 0 to 16383: (40000, 20000, 10000)
        // gives 30000 * 16383 / 40000 = 12287. A black pixel yields 0 instead of dividing by zero.
        return mx > 0 ? static_cast<int64_t>(mx - mn) * 16383 / mx : 0;
    }
    case ChannelR: return c[0];
    case ChannelG: return c[1];
    default: return c[2];
    }
}

inline int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Band of consecutive sorted positions whose values (count of them, the
// first the key) spread less than the tolerance; returns (start, length).
struct Band
{
    int start, length;
};

// Greedy scan for the longest run of sorted positions in which every measure spreads less than
// tau. If no run reaches two positions, tau is widened by another p * 208, for at most p searches.
// Keys 1000, 1300, 5000, 5100, 5150 with p = 2 start at tau 416: the run {0, 2} is found first,
// 5000 breaks it, and {2, 3} wins by length.
Band searchBand(const int64_t* const* values, int count, int n, int p)
{
    if (n <= 1)
        return {0, 1};
    Band best{0, 1};
    // With p of zero or less one search still runs, but tau is then not positive, no spread can be
    // below it, and the result is the first position alone.
    const int searches = p > 0 ? p : 1;
    for (int j = 1; j <= searches; ++j) {
        const int64_t tau = static_cast<int64_t>(j) * p * kToleranceStep;
        int64_t lo[kMaxMeasures], hi[kMaxMeasures];
        for (int c = 0; c < count; ++c)
            lo[c] = hi[c] = values[c][0];
        int start = 0, length = 1;
        best = {0, 1};
        int64_t bestSpread = 0;
        for (int l = 1; l < n; ++l) {
            bool inside = true;
            int64_t nlo[kMaxMeasures], nhi[kMaxMeasures];
            for (int c = 0; c < count; ++c) {
                // The widened limits go into nlo and nhi first, because lo and hi must stay as
                // they were if any one measure rejects the position.
                nlo[c] = std::min(lo[c], values[c][l]);
                nhi[c] = std::max(hi[c], values[c][l]);
                inside = inside && nhi[c] - nlo[c] < tau;
            }
            if (inside) {
                std::copy(nlo, nlo + count, lo);
                std::copy(nhi, nhi + count, hi);
                ++length;
                const int64_t spread = hi[0] - lo[0];
                // Between runs of equal length the one with the smaller key spread wins; if that
                // is equal too, the earlier run stays.
                if (length > best.length || (length == best.length && spread < bestSpread)) {
                    best = {start, length};
                    bestSpread = spread;
                }
            } else {
                // The position that broke the run opens the next one. Nothing before it is
                // reconsidered, so overlapping runs are not compared.
                start = l;
                length = 1;
                for (int c = 0; c < count; ++c)
                    lo[c] = hi[c] = values[c][l];
            }
        }
        // A wider tolerance is tried only while no two neighbouring positions agree, which keeps
        // the band as tight as the data allows.
        if (best.length > 1)
            break;
    }
    return best;
}

// Order of a pixel's exposures by the value of `key`: ascending; equal
// values in descending exposure order (the median members) or ascending
// (the RGB median).
void sortByKey(int* order, const int64_t* key, int n, bool descendingTies)
{
    std::iota(order, order + n, 0);
    // Ties are settled by exposure index, so the order is fully determined. This matters where a
    // band or a middle position cuts through equal values.
    std::stable_sort(order, order + n, [&](int a, int b) {
        if (key[a] != key[b])
            return key[a] < key[b];
        return descendingTies ? a > b : a < b;
    });
}

inline void write(const Run& r, int i, size_t pixel, unsigned short w)
{
    r.ex[i].weight[pixel] = w;
}

// The member's rule at one pixel; v[c][i] is measure c of exposure i.
void decide(const Run& r, size_t pixel, int64_t** v, int* order, int64_t* scratch)
{
    // The first four members write a single exposure and rely on runDetail() having zeroed the
    // maps. The other members write a weight for every exposure, so their maps need no clearing.
    const int n = r.n;
    const int64_t* b = v[0];
    switch (r.member) {
    case Member::SaturationMaximum:
    case Member::Bright:
    case Member::Dark: {
        // The strict comparisons keep the lowest exposure index when several share the extreme
        // value.
        int pick = 0;
        for (int i = 1; i < n; ++i)
            if (r.member == Member::Dark ? b[i] < b[pick] : b[i] > b[pick])
                pick = i;
        write(r, pick, pixel, kSelected);
        break;
    }
    case Member::SimpleMedian:
        sortByKey(order, b, n, false);
        // For an even count this is the upper of the two middle positions: n = 4 takes the third,
        // n = 5 also the third.
        write(r, order[n / 2], pixel, kSelected);
        break;
    // Keeps exposures whose mean lies close to the average of the series. Their weight falls with
    // the distance d as (1 - d) * 65535, so unlike the other selecting members this one produces
    // graded values.
    case Member::Sigma: {
        const float c = MP_INV65535;
        float mu = 0.0f;
        for (int i = 0; i < n; ++i)
            mu += static_cast<float>(b[i]) * c / 3.0f;
        mu *= 1.0f / static_cast<float>(n);
        float var = 0.0f;
        for (int i = 0; i < n; ++i) {
            const float d = static_cast<float>(b[i]) * c / 3.0f - mu;
            var += d * d;
        }
        // The limit is the standard deviation times 1.8 * spread + 0.1: spread 0 accepts a tenth
        // of a deviation, 0.5 one deviation and 1 accepts 1.9.
        const float k = std::sqrt(var * (1.0f / static_cast<float>(n))) * (1.8f * r.spread + 0.1f);
        for (int i = 0; i < n; ++i) {
            const float d = std::fabs(static_cast<float>(b[i]) * c / 3.0f - mu);
            write(r, i, pixel, d < k ? static_cast<unsigned short>(static_cast<int>((1.0f - d) * 65535.0f)) : 0);
        }
        break;
    }
    // Counts, for each exposure, how many others lie closer than tol, and selects those with the
    // highest count. Means 1000, 1300, 1700 and 9000 with p = 5 give tol 520 and counts 1, 2, 1,
    // 0, so only the second is chosen. If no pair is close enough, all exposures are selected.
    case Member::Bubble: {
        const int64_t tol = static_cast<int64_t>(r.p) * kToleranceStep / 2;
        int64_t* counts = scratch;
        std::fill(counts, counts + n, 0);
        bool any = false;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (std::llabs(b[i] - b[j]) < tol) {
                    ++counts[i];
                    ++counts[j];
                    any = true;
                }
        const int64_t most = *std::max_element(counts, counts + n);
        for (int i = 0; i < n; ++i)
            write(r, i, pixel, !any || counts[i] == most ? kSelected : 0);
        break;
    }
    case Member::Median:
    case Member::RGBMedian:
    case Member::Reveal: {
        const int count = r.plan.count;
        sortByKey(order, b, n, r.member != Member::RGBMedian);
        const int64_t* sorted[kMaxMeasures];
        for (int c = 0; c < count; ++c) {
            // The measures are all permuted by the one order taken from the key, so position k
            // means the same exposure in each list and searchBand() can test them together.
            int64_t* s = scratch + static_cast<size_t>(c) * n;
            for (int k = 0; k < n; ++k)
                s[k] = v[c][order[k]];
            sorted[c] = s;
        }
        const Band band = searchBand(sorted, count, n, r.p);
        if (r.member == Member::Reveal) {
            // The list is ascending, so the ends of the band are its smallest and largest key.
            const int64_t low = sorted[0][band.start], high = sorted[0][band.start + band.length - 1];
            for (int i = 0; i < n; ++i) {
                // Reveal weights grow with the square of the distance outside the band and are 0
                // inside it. A distance of 16000 gives q = 1000 and weight 3906; the largest
                // possible, 65535, gives 65504 and so still fits the 16-bit map. Distances below
                // 256 round down to 0.
                const int64_t d = b[i] < low ? low - b[i] : (b[i] > high ? b[i] - high : 0);
                const int64_t q = d / 16;
                write(r, i, pixel, static_cast<unsigned short>(q * q / 256));
            }
        } else {
            // The band counts sorted positions; order[k] leads back to the exposure whose map is
            // written.
            for (int k = 0; k < n; ++k)
                write(r, order[k], pixel, k >= band.start && k < band.start + band.length ? kSelected : 0);
        }
        break;
    }
    case Member::MultiMedian: {
        // The votes sit behind the room for kMaxMeasures sorted lists, so refilling s for the next
        // channel does not overwrite them.
        int64_t* votes = scratch + static_cast<size_t>(kMaxMeasures) * n;
        std::fill(votes, votes + n, 0);
        for (int c = 0; c < 3; ++c) {
            sortByKey(order, v[c], n, true);
            int64_t* s = scratch;
            for (int k = 0; k < n; ++k)
                s[k] = v[c][order[k]];
            const int64_t* sorted[1] = {s};
            const Band band = searchBand(sorted, 1, n, r.p);
            for (int k = band.start; k < band.start + band.length; ++k)
                ++votes[order[k]];
        }
        // An exposure must lie in the band of all three channels. Where the three bands share no
        // exposure, the pixel is left with none selected.
        for (int i = 0; i < n; ++i)
            write(r, i, pixel, votes[i] == 3 ? kSelected : 0);
        break;
    }
    }
}

// Slot layout (int64): column sums [count][n][width], window means
// [count][n] per pixel, the order, and scratch for sorted values and votes.
size_t slotSizeOf(const Run& r)
{
    // Must match the pointer arithmetic at the top of taskMain(). Four measures, 5 exposures and
    // width 6000 need 120000 + 20 + 5 + 25 = 120050 elements. The order holds ints but is given n
    // full int64 places.
    const size_t cols = static_cast<size_t>(r.plan.count) * r.n * r.width;
    return cols + static_cast<size_t>(r.plan.count) * r.n + static_cast<size_t>(r.n) +
           static_cast<size_t>(kMaxMeasures + 1) * r.n;
}

// Computes the window means of one slice and hands each pixel to decide(). Column sums over 2R + 1
// rows are moved down row by row, and a window over 2R + 1 of those columns is moved right pixel
// by pixel, so the cost per pixel does not grow with the radius. The sums are built afresh at
// y_start, which makes slices independent of each other.
void taskMain(TaskFuncParams t)
{
    const Run& r = *static_cast<const Run*>(t.variables);
    // Slices running at the same time need different thread_index values below the slice count,
    // since each index owns one slot.
    int64_t* slot = r.slotMemory + static_cast<size_t>(t.thread_index) * r.slotSize;
    const int w = r.width, h = r.height, R = r.radius, n = r.n, C = r.plan.count;
    int64_t* colsum = slot;
    int64_t* means = colsum + static_cast<size_t>(C) * n * w;
    int* order = reinterpret_cast<int*>(means + static_cast<size_t>(C) * n);
    int64_t* scratch = means + static_cast<size_t>(C) * n + n;
    int64_t* v[kMaxMeasures];
    for (int c = 0; c < C; ++c)
        v[c] = means + static_cast<size_t>(c) * n;
    auto sums = [&](int c, int i) { return colsum + (static_cast<size_t>(c) * n + i) * w; };
    // Rows above and below the picture repeat the edge row, so the window always counts 2R + 1
    // rows.
    auto rowOf = [&](int i, int y) {
        return r.ex[i].image + static_cast<size_t>(clampi(y, 0, h - 1)) * static_cast<size_t>(w) * 3;
    };
    auto addRow = [&](int y, int64_t sign) {
        for (int i = 0; i < n; ++i) {
            const unsigned short* row = rowOf(i, y);
            for (int c = 0; c < C; ++c) {
                int64_t* s = sums(c, i);
                for (int x = 0; x < w; ++x)
                    s[x] += sign * measureOf(r.plan.measures[c], row + static_cast<size_t>(x) * 3);
            }
        }
    };
    // Slots are used again by later slices and still hold their sums, so they are cleared before
    // the first window is built.
    std::fill(colsum, colsum + static_cast<size_t>(C) * n * w, 0);
    for (int dy = -R; dy <= R; ++dy)
        addRow(t.y_start + dy, 1);
    // runDetail() holds the radius to 2^20, so the largest brightness sum, 196605 * side * side,
    // is about 8.6e17 and fits int64.
    const int64_t side = 2 * static_cast<int64_t>(R) + 1;
    // Window sums of columns clamped to the row, so pictures narrower than
    // the window read nothing past it.
    int64_t window[kMaxMeasures * 64];
    std::vector<int64_t> bigWindow;
    int64_t* win = window;
    // The stack array holds 256 sums, enough for 64 exposures with four measures or 256 with one;
    // longer series use the heap.
    if (static_cast<size_t>(C) * n > sizeof window / sizeof window[0]) {
        bigWindow.assign(static_cast<size_t>(C) * n, 0);
        win = bigWindow.data();
    }
    for (int y = t.y_start; y < t.y_end; ++y) {
        for (int c = 0; c < C; ++c)
            for (int i = 0; i < n; ++i) {
                const int64_t* s = sums(c, i);
                int64_t acc = 0;
                for (int dx = -R; dx <= R; ++dx)
                    acc += s[clampi(dx, 0, w - 1)];
                win[c * n + i] = acc;
            }
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < C; ++c) {
                // Brightness adds three channels per pixel, hence the extra 3; with R = 2 the
                // divisors are 75 and 25. Saturation shares the larger one, so its level is at
                // most 5461.
                const int64_t div = r.plan.measures[c] == Brightness || r.plan.measures[c] == Saturation
                                        ? 3 * side * side
                                        : side * side;
                for (int i = 0; i < n; ++i) {
                    // The clamp keeps the level inside the 65536 entries of the compression table,
                    // which has to be filled before any of these tasks start.
                    const int64_t level = std::clamp<int64_t>(win[c * n + i] / div, 0, 65535);
                    v[c][i] = MP_itemp_table[level];
                    const int64_t* s = sums(c, i);
                    // Runs after the level is taken and prepares x + 1. Both columns are clamped
                    // just as in the first window, so what was added is also what is removed: with
                    // w = 5, R = 2 and x = 1, column 4 enters and one of the two copies of column
                    // 0 leaves.
                    win[c * n + i] += s[clampi(x + R + 1, 0, w - 1)] - s[clampi(x - R, 0, w - 1)];
                }
            }
            decide(r, static_cast<size_t>(y) * w + x, v, order, scratch);
        }
        // Moves the column sums to the next row. The last row of the slice skips this, as the next
        // slice builds its own sums.
        if (y + 1 < t.y_end) {
            addRow(y + R + 1, 1);
            addRow(y - R, -1);
        }
    }
}

// One smoothing pass over one map, with the 3 x 3 neighbourhood repeated at the picture's edges.
// It reads rows outside its slice, so the whole previous pass must be finished before from and to
// change places.
void taskMajority(TaskFuncParams t)
{
    const Run& r = *static_cast<const Run*>(t.variables);
    const int w = r.width, h = r.height;
    for (int y = t.y_start; y < t.y_end; ++y)
        for (int x = 0; x < w; ++x) {
            // The test adds weights rather than counting pixels. For Sigma's graded maps, nine
            // neighbours of 60000 pass the limit of 327675, but five of them, 300000, do not;
            // after the first pass every value is 0 or 65535.
            int64_t s = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const size_t row = static_cast<size_t>(clampi(y + dy, 0, h - 1)) * w;
                for (int dx = -1; dx <= 1; ++dx)
                    s += r.from[row + clampi(x + dx, 0, w - 1)];
            }
            // At least 5 of 9 selected.
            r.to[static_cast<size_t>(y) * w + x] = s >= 5 * 65535 ? kSelected : 0;
        }
}

// The rows in at least two bands of T x M slices; every slice runs (the
// pool's cancel does not drop them: the maps must not be left half done).
template <class BandDone>
void runBands(TaskFunc task, Run& r, BandDone&& bandDone)
{
    const int T = MP_FrameThreadCount();
    // About 64 rows per thread and band: 4000 rows with 8 threads give 7 bands, and 600 rows would
    // give 1, which is raised to 2.
    int bands = static_cast<int>(static_cast<float>(r.height) / static_cast<float>(64 * T));
    bands = bands < 2 ? 2 : bands;
    TaskFuncParams record{};
    record.variables = &r;
    record.thread_count = MP_FrameSliceCount();
    MP_FrameForEachSlice(
        r.height, bands, MP_FrameSliceCount(),
        [&](int first, int end, int index) {
            record.y_start = first;
            record.y_end = end;
            record.thread_index = index;
            CKernelThreads::AddTask(task, record);
        },
        [&](int band, int) {
            // Waiting before bandDone ties progress to finished work, and it lets runDetail() free
            // the slots or swap the maps as soon as runBands() returns.
            C_WaitTasks();
            bandDone(band, bands);
            return true;
        });
}

// Fills the curve applied to the local means. It blends the identity with a sine-shaped S-curve
// using a negative share h, so with positive strength levels below the middle rise and those above
// it fall. Strength 0 leaves the identity; strength 1 lifts 0.25 to about 0.43.
void taskTable(TaskFuncParams t)
{
    const float strength = *static_cast<const float*>(t.variables);
    const float c = MP_INV65535;
    const float h = -1.7f * strength;
    const float pi = 3.14159265358979f;
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float s = 0.5f * std::sin((2.0f * static_cast<float>(i) * c - 1.0f) * pi * 0.5f) + 0.5f;
        const float value = h * s + static_cast<float>(i) * (1.0f - h) * c;
        // Written as a negated comparison so that a NaN also becomes 0 before the conversion to
        // int.
        const float held = !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value);
        MP_itemp_table[i] = static_cast<int>(65535.0f * held);
    }
}

// Shared driver of the exported entries: check the input, take the memory, fill the curve, run the
// member's rule over all rows, then smooth each map. The order matters, since taskMain() reads the
// curve and taskMajority() reads the finished maps.
int runDetail(Member member, MP_HDR_DATA* data, int p, int radius, int n, int category, float spread,
              float compression, float start, float span)
{
    if (!data || !data->exposures || n < 1)
        return MP_ZEROPOINTER;
    // The maps of all n exposures are checked up front because the tasks use them without testing.
    for (int i = 0; i < n; ++i)
        if (!data->exposures[i].image || !data->exposures[i].weight)
            return MP_ZEROPOINTER;
    if (data->width <= 0 || data->height <= 0)
        return MP_SUCCESS;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    Run r{};
    r.member = member;
    r.plan = planOf(member);
    r.ex = data->exposures;
    r.width = data->width;
    r.height = data->height;
    // The window and the pass count are held to the picture's scale.
    r.radius = clampi(radius, 0, 1 << 20);
    r.n = n;
    r.p = p;
    r.spread = spread;
    r.slotSize = slotSizeOf(r);
    const int slices = MP_FrameSliceCount();
    const size_t pixels = static_cast<size_t>(r.width) * static_cast<size_t>(r.height);
    // Reveal's graded weights would be flattened to 0 or 65535 by the majority pass, so it is left
    // out. Radius 0 means no passes.
    const bool majority = member != Member::Reveal && r.radius > 0;
    auto* scratchMap =
        majority ? static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(pixels, 1, 2))) : nullptr;
    auto* slotMemory = static_cast<int64_t*>(MP_malloc(MP_ArrayBytes(r.slotSize, static_cast<size_t>(slices), 8)));
    if (!slotMemory)
        return MP_OUTOFMEMORY;
    r.slotMemory = slotMemory;

    MP_calcDetailCompressionTable(compression);
    // These members mark one exposure per pixel and leave the others alone, so old weights would
    // survive without the clearing.
    const bool clears = member == Member::SaturationMaximum || member == Member::Bright || member == Member::Dark ||
                        member == Member::SimpleMedian;
    if (clears)
        for (int i = 0; i < n; ++i)
            std::memset(r.ex[i].weight, 0, pixels * sizeof(unsigned short));

    // The selection takes the first 70 percent of the span: with start 0.2, span 0.5 and 4 bands,
    // the first report is 0.2875.
    runBands(taskMain, r, [&](int band, int bands) {
        C_AddMessage(category, start + static_cast<float>(band + 1) / static_cast<float>(bands) * span * 0.7f);
    });
    std::free(slotMemory);

    // Without a scratch map the smoothing is skipped and the selection stays as decide() wrote it.
    if (majority && scratchMap) {
        for (int k = 0; k < n; ++k) {
            unsigned short* map = r.ex[k].weight;
            // The radius is also the number of passes. Map and scratch swap roles each time, so
            // every pass reads the finished result of the one before.
            for (int pass = 0; pass < r.radius; ++pass) {
                r.from = pass % 2 == 0 ? map : scratchMap;
                r.to = pass % 2 == 0 ? scratchMap : map;
                runBands(taskMajority, r, [](int, int) {});
            }
            // After an odd number of passes the result lies in the scratch map and must be copied
            // back; after an even number it is already in place.
            if (r.radius % 2 == 1)
                std::memcpy(map, scratchMap, pixels * sizeof(unsigned short));
            if (k % 8 == 0 || k == n - 1)
                C_AddMessage(category, start + 0.7f * span + static_cast<float>(k + 1) / static_cast<float>(n) *
                                                                span * 0.3f);
        }
    }
    return MP_SUCCESS;
}

// The engine's quicksort of the RGB reveal: keys ascending, the four
// companion arrays moved with them; the first key of a range is its pivot.
int partitionRGB(int64_t* key, int64_t* a, int64_t* b, int64_t* c, int* d, int first, int last)
{
    // Keys 5, 8, 3, 9, 4 become 5, 4, 3, 9, 8 after the one exchange, and the final swap gives 3,
    // 4, 5, 9, 8 with the pivot at position 2. The scan from the right needs no bound, because the
    // pivot at first stops it. Equal keys may change their relative order.
    const int64_t pivot = key[first];
    int i = first, j = last;
    auto swap = [&](int x, int y) {
        std::swap(key[x], key[y]);
        std::swap(a[x], a[y]);
        std::swap(b[x], b[y]);
        std::swap(c[x], c[y]);
        std::swap(d[x], d[y]);
    };
    while (i < j) {
        while (i < last && key[i] <= pivot)
            ++i;
        while (key[j] > pivot)
            --j;
        if (i < j)
            swap(i, j);
    }
    swap(first, j);
    return j;
}

void quickSortRGB(int64_t* key, int64_t* a, int64_t* b, int64_t* c, int* d, int first, int last)
{
    // Recurses into the left part and loops on the right. Ranges of one element or none end at
    // once, which covers a pivot landing at either end.
    while (first < last) {
        const int j = partitionRGB(key, a, b, c, d, first, last);
        quickSortRGB(key, a, b, c, d, first, j - 1);
        first = j + 1;
    }
}

} // namespace

extern "C" {

// Reveal with the band judged on brightness and the three channels together. Unlike taskMain() it
// adds up the window anew at each pixel, does not apply the compression curve, and leaves out
// columns beyond the picture instead of repeating them.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams task)
{
    const auto* block = static_cast<const MP_HDR_DETAIL_TASKBLOCK*>(task.variables);
    if (!block || !block->data || !block->data->exposures)
        return;
    const MP_HDR_DATA& d = *block->data;
    const int w = d.width, h = d.height;
    // The per-pixel lists hold at most four exposures.
    const int n = clampi(block->n, 0, kMaxMeasures);
    const int R = std::max(0, block->radius);
    if (w <= 0 || h <= 0 || n < 1)
        return;
    for (int i = 0; i < n; ++i)
        if (!d.exposures[i].image || !d.exposures[i].weight)
            return;
    // Means per exposure (brightness, R, G, B) as the key and companions,
    // and the exposure indices; then the same sorted.
    std::vector<int64_t> lists;
    std::vector<int> index;
    // An allocation failure ends the task here with the maps untouched, so no exception leaves
    // this C entry point.
    try {
        lists.assign(static_cast<size_t>(8) * n, 0);
        index.assign(static_cast<size_t>(n), 0);
    } catch (...) {
        return;
    }
    int64_t* means[4] = {lists.data(), lists.data() + n, lists.data() + 2 * n, lists.data() + 3 * n};
    int64_t* sorted[4] = {lists.data() + 4 * n, lists.data() + 5 * n, lists.data() + 6 * n, lists.data() + 7 * n};
    const int64_t side = 2 * static_cast<int64_t>(R) + 1;
    const int first = std::max(0, task.y_start), end = std::min(h, task.y_end);
    for (int y = first; y < end; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - R), x1 = std::min(w - 1, x + R);
            const int64_t columns = x1 - x0 + 1;
            for (int i = 0; i < n; ++i) {
                int64_t sum[3] = {0, 0, 0};
                for (int dy = -R; dy <= R; ++dy) {
                    const unsigned short* row =
                        d.exposures[i].image + static_cast<size_t>(clampi(y + dy, 0, h - 1)) * w * 3;
                    for (int xx = x0; xx <= x1; ++xx)
                        for (int c = 0; c < 3; ++c)
                            sum[c] += row[static_cast<size_t>(xx) * 3 + c];
                }
                // Rows are repeated at the edges but columns are cut off, so only the column count
                // varies: at x = 0 with R = 2 in a wide picture it is 3 * 5 = 15.
                const int64_t count = columns * side;
                means[0][i] = (sum[0] + sum[1] + sum[2]) / (3 * count);
                for (int c = 0; c < 3; ++c)
                    means[c + 1][i] = sum[c] / count;
            }
            // Only the copies are sorted; means stays in exposure order because the weights below
            // are written by exposure index.
            for (int k = 0; k < 4; ++k)
                std::copy(means[k], means[k] + n, sorted[k]);
            std::iota(index.begin(), index.end(), 0);
            quickSortRGB(sorted[0], sorted[1], sorted[2], sorted[3], index.data(), 0, n - 1);
            const Band band = searchBand(sorted, 4, n, block->p);
            const int64_t low = sorted[0][band.start], high = sorted[0][band.start + band.length - 1];
            const size_t pixel = static_cast<size_t>(y) * w + x;
            for (int i = 0; i < n; ++i) {
                const int64_t v = means[0][i];
                // Exposures inside the band keep whatever weight the map held before, so the
                // caller decides that value by what it puts there.
                if (v >= low && v <= high)
                    continue;
                const int64_t q = (v < low ? low - v : v - high) / 16;
                d.exposures[i].weight[pixel] = static_cast<unsigned short>(q * q / 256);
            }
        }
}

// The task receives the address of the local parameter, so the wait must come before the return.
// The table is shared, and a later call replaces the curve for everything that reads it.
void MP_calcDetailCompressionTable(float strength)
{
    TaskFuncParams record{};
    record.variables = &strength;
    record.y_start = 0;
    record.y_end = 65536;
    record.thread_count = 1;
    CKernelThreads::AddTask(taskTable, record);
    C_WaitTasks();
}

// Entries for the members that use no tolerance, hence p is passed as 0. Among them only Sigma
// reads spread.
#define DETAIL_FORM_A(name, member)                                                                                  \
    int name(MP_HDR_DATA* data, int radius, int n, int category, float spread, float compression, float start,      \
             float span)                                                                                             \
    {                                                                                                                \
        return runDetail(member, data, 0, radius, n, category, spread, compression, start, span);                   \
    }
// Entries for the members that use a tolerance. Here p comes before radius in the argument list,
// and spread is 0 because none of these rules reads it.
#define DETAIL_FORM_B(name, member)                                                                                  \
    int name(MP_HDR_DATA* data, int p, int radius, int n, int category, float compression, float start, float span) \
    {                                                                                                                \
        return runDetail(member, data, p, radius, n, category, 0.0f, compression, start, span);                     \
    }

DETAIL_FORM_A(MP_calcPixelHDRDetailCreateSaturationMaximum, Member::SaturationMaximum)
DETAIL_FORM_A(MP_calcPixelHDRDetailCreateBright, Member::Bright)
DETAIL_FORM_A(MP_calcPixelHDRDetailCreateDark, Member::Dark)
DETAIL_FORM_A(MP_calcPixelHDRDetailSimpleMedian, Member::SimpleMedian)
DETAIL_FORM_A(MP_calcPixelHDRDetailSigma, Member::Sigma)
DETAIL_FORM_B(MP_calcPixelHDRDetailLumBubble, Member::Bubble)
DETAIL_FORM_B(MP_calcPixelHDRDetailMedian, Member::Median)
DETAIL_FORM_B(MP_calcPixelHDRDetailRGBMedian, Member::RGBMedian)
DETAIL_FORM_B(MP_calcPixelHDRDetailMultiMedian, Member::MultiMedian)
DETAIL_FORM_B(MP_calcPixelHDRDetailRevealLum, Member::Reveal)

} // extern "C"
