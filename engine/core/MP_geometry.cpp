/*
 * Turns one block of mask sets into lookup tables and works out the mask weight of a pixel from
 * them. MP_calcPrepareGeometry grows the buffers, rewrites each active set into derived values and
 * runs stripe tasks that fill its edge profile, column terms and row terms; the row lists come
 * last because they are picked from the row terms. MP_calcGeometryMethodOpacity then needs only
 * additions and lookups per pixel, no powers. The tables are globals shared by both halves, so
 * weights may be read only after a preparation has succeeded, and with the same record.
 */
#include "MP_geometry.h"

#include "MP_alloc.h"
#include "MP_settings.h"
#include "MP_stripejobs.h"

#include <cmath>
#include <cstdlib>

namespace {

// One less than 2^28, so an accepted sum shifted right by 14 is at most 16383, the last profile
// index. A distance of exactly one radius gives 2^28 and counts as outside.
constexpr int kInsideLimit = (1 << 28) - 1; // largest term sum inside a set
// Beyond the limit on its own, yet two of them add up to 2^30 and still fit an int.
constexpr int kOutside = 1 << 29;           // term of a distance beyond the radius
constexpr float kTermScale = 268435456.0f;  // 2^28
// Profile index k stands for k * 16385 / 2^28 (not k / 16384).
constexpr float kProfileStep = 6.1038882e-05f;

// The unit's block of task variables: one preparation runs at a time.
struct GeometryVars
{
    int width;
    int height;
    int set;
    int panorama;
    // Points into the record being rewritten, so a task sees the derived values of a set; they
    // must be in place before its stripes start.
    const float* sets;         // the prepared block of the record
    const MP_Params* record;
};
GeometryVars TaskParamsV;

const GeometryVars& varsOf(const TaskFuncParams& p)
{
    return *static_cast<const GeometryVars*>(p.variables);
}

// Distance in units of the radius raised to the shape exponent, as a fixed
// point term; a distance beyond the radius (or not a number) marks outside.
int distanceTerm(float d, float exponent)
{
    // Negated so that a NaN, which fails every ordered comparison, also ends up outside and never
    // reaches the integer conversion.
    if (!(d <= 1.0f))
        return kOutside;
    // Example: d = 0.5 with exponent 2 gives 0.25 * 2^28 = 67108864. The same term on the other
    // axis makes the sum 134217728, and shifted right by 14 that is profile index 8192, the
    // middle.
    return static_cast<int>(std::pow(d, exponent) * kTermScale);
}

void freeRowBuffers()
{
    std::free(MP_geo_lineaddidx);
    std::free(MP_geo_lineaddam);
    std::free(MP_geo_linesubidx);
    std::free(MP_geo_linesubam);
    MP_geo_lineaddidx = nullptr;
    MP_geo_lineaddam = nullptr;
    MP_geo_linesubidx = nullptr;
    MP_geo_linesubam = nullptr;
    // Size 0 makes the next MP_geometryAllocBuffers allocate all four buffers again.
    MP_geo_lineaddsize = 0;
}

// Strongest profile value of the sets in one row list at column x, or -1.
float strongestInList(const signed char* list, int count, int x, int y)
{
    // Lies below the value of a set with opacity 0, so the caller can tell a covering set of
    // weight 0 from no set at all.
    float best = -1.0f;
    for (int k = 0; k < count; ++k) {
        const int i = list[k];
        const int* terms = MP_geo_table[i];
        const int c = terms[2 * static_cast<size_t>(x)];
        // The row term can only add to the sum, so a column beyond the limit settles the matter.
        if (c > kInsideLimit)
            continue;
        const int s = c + terms[2 * static_cast<size_t>(y) + 1];
        // Both terms can be inside while their sum is not: with exponent 2, 0.8 of the radius on
        // each axis gives 0.64 + 0.64 = 1.28, a corner outside the ellipse.
        if (s > kInsideLimit)
            continue;
        const float v = MP_geo_exponent2[static_cast<size_t>(i) * MP_GEOMETRY_PROFILE_SIZE + (s >> 14)];
        if (v > best)
            best = v;
    }
    return best;
}

// Lists the sets of `sets` whose row term at `row` is inside; returns their
// number.
int setsReachingRow(const int* sets, int count, size_t row, signed char* list)
{
    // The column is not known here, so a listed set may still miss a given pixel; strongestInList
    // decides that. Set indices end at 31 and fit a signed char.
    int n = 0;
    for (int k = 0; k < count; ++k)
        if (MP_geo_table[sets[k]][2 * row + 1] <= kInsideLimit)
            list[n++] = static_cast<signed char>(sets[k]);
    return n;
}

} // namespace

extern "C" {

int* MP_geo_table[MP_MAX_GEOMETRYSETS];
int MP_geo_size[MP_MAX_GEOMETRYSETS];
float MP_geo_exponent2[MP_MAX_GEOMETRYSETS * MP_GEOMETRY_PROFILE_SIZE];
// The first triple can equal no prepared set (edge power >= 0.001, shape
// exponent >= 1), so every profile is built at its first use.
float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS * 3] = {-1.0f, 0.0f, 0.0f};
signed char* MP_geo_lineaddidx;
int* MP_geo_lineaddam;
signed char* MP_geo_linesubidx;
int* MP_geo_linesubam;
int MP_geo_lineaddsize;

int MP_geometryAllocBuffers(int width, int height)
{
    // Column and row terms are interleaved in one array, so the longer side sets its length: 1920
    // x 1080 needs 1920 pairs, and the row half of the last 840 stays unused.
    const int pairs = width > height ? width : height;
    int rc = MP_SUCCESS;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        if (MP_geo_size[i] >= pairs && MP_geo_table[i])
            continue;
        // Old contents are dropped, not copied, since a preparation fills the tables of its active
        // sets anew. After a failure the loop goes on, and the recorded size 0 makes the next call
        // try this table again.
        std::free(MP_geo_table[i]);
        MP_geo_table[i] = static_cast<int*>(MP_malloc(MP_ArrayBytes(static_cast<size_t>(pairs), 2, sizeof(int))));
        MP_geo_size[i] = MP_geo_table[i] ? pairs : 0;
        if (!MP_geo_table[i])
            rc = MP_OUTOFMEMORY;
    }
    if (MP_geo_lineaddsize < height || !MP_geo_lineaddidx) {
        freeRowBuffers();
        const size_t rows = static_cast<size_t>(height);
        MP_geo_lineaddidx = static_cast<signed char*>(MP_malloc(MP_ArrayBytes(rows, MP_MAX_GEOMETRYSETS, 1)));
        MP_geo_lineaddam = static_cast<int*>(MP_malloc(MP_ArrayBytes(rows, sizeof(int), 1)));
        MP_geo_linesubidx = static_cast<signed char*>(MP_malloc(MP_ArrayBytes(rows, MP_MAX_GEOMETRYSETS, 1)));
        MP_geo_linesubam = static_cast<int*>(MP_malloc(MP_ArrayBytes(rows, sizeof(int), 1)));
        // The four buffers are kept or dropped together, so one size describes them all.
        if (MP_geo_lineaddidx && MP_geo_lineaddam && MP_geo_linesubidx && MP_geo_linesubam)
            MP_geo_lineaddsize = height;
        else {
            freeRowBuffers();
            rc = MP_OUTOFMEMORY;
        }
    }
    return rc;
}

void MP_geometryFreeBuffers(void)
{
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        std::free(MP_geo_table[i]);
        MP_geo_table[i] = nullptr;
        MP_geo_size[i] = 0;
    }
    freeRowBuffers();
}

// The stripe bounds are profile indices here, not picture rows. An entry is (1 - t^shape)^power *
// opacity, falling from full opacity at the centre towards 0 at the rim. With shape exponent 1 the
// inner power is 1 / (0.08 + 0.92) = 1, so an edge power of 2 gives a quarter of the opacity at t
// = 0.5.
void MP_TaskPre_calcPrepareGeometry(TaskFuncParams p)
{
    const GeometryVars& v = varsOf(p);
    const float* set = v.sets + 8 * v.set;
    const float power = set[3];
    const float shape = 1.0f / (MP_GEOMETRY_SHARPNESS_EXP * set[4] + 0.92f);
    const float opacity = set[5];
    float* profile = MP_geo_exponent2 + static_cast<size_t>(v.set) * MP_GEOMETRY_PROFILE_SIZE;
    for (int k = p.y_start; k < p.y_end; ++k) {
        const float t = static_cast<float>(k) * kProfileStep;
        profile[k] = std::pow(1.0f - std::pow(t, shape), power) * opacity;
    }
}

void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams p)
{
    const GeometryVars& v = varsOf(p);
    const float* set = v.sets + 8 * v.set;
    const float inverseRadius = set[1];
    const float exponent = set[4];
    const float cx = set[6];
    int* terms = MP_geo_table[v.set];
    for (int c = p.y_start; c < p.y_end; ++c) {
        float d = std::fabs(static_cast<float>(c) - cx);
        if (v.panorama) {
            // The picture closes on itself: a set near one edge also covers
            // the columns near the other.
            const float left = std::fabs(static_cast<float>(c - v.width) - cx);
            const float right = std::fabs(static_cast<float>(c + v.width) - cx);
            // Example: with width 1000 and a centre at 10, column 990 is 980 columns away directly
            // but 20 across the edge, and 20 counts.
            d = std::fmin(d, std::fmin(left, right));
        }
        terms[2 * static_cast<size_t>(c)] = distanceTerm(d * inverseRadius, exponent);
    }
}

// Writes only the odd entries, leaving the column terms alone. Rows have no wrapped distance, as a
// panorama closes left to right only.
void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams p)
{
    const GeometryVars& v = varsOf(p);
    const float* set = v.sets + 8 * v.set;
    int* terms = MP_geo_table[v.set];
    for (int r = p.y_start; r < p.y_end; ++r)
        terms[2 * static_cast<size_t>(r) + 1] = distanceTerm(std::fabs(static_cast<float>(r) - set[7]) * set[2], set[4]);
}

// Each row owns its own 32 entries in both lists, so stripes never write to the same place.
void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams p)
{
    const MP_Params* params = varsOf(p).record;
    for (int r = p.y_start; r < p.y_end; ++r) {
        const size_t row = static_cast<size_t>(r);
        MP_geo_lineaddam[row] = setsReachingRow(params->geometry_addidx, params->geometry_addam, row,
                                                MP_geo_lineaddidx + MP_MAX_GEOMETRYSETS * row);
        MP_geo_linesubam[row] = setsReachingRow(params->geometry_subidx, params->geometry_subam, row,
                                                MP_geo_linesubidx + MP_MAX_GEOMETRYSETS * row);
    }
}

int MP_calcPrepareGeometry(int width, int height, int block, MP_Params* params)
{
    if (!params || block < 0 || block >= MP_MAX_PARAMETER)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_BADSIZE;
    if (MP_UI_GetIsCalculatingCancelRequest())
        return MP_CANCELLED;
    const int rc = MP_geometryAllocBuffers(width, height);
    if (rc != MP_SUCCESS)
        return rc;

    // From here on nothing can fail: every table is built in full, so the
    // profile cache never describes a profile that was not built.
    float* sets = params->p[block];
    // The panorama mode is read once, so all sets of a preparation follow the same mode.
    TaskParamsV = GeometryVars{width, height, 0, MP_UI_GetPanoramaMode(), sets, params};
    const int slices = MP_LightStripeCount();
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    int active = 0;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) {
        float* set = sets + 8 * i;
        // An unused set keeps its raw values and stale tables; it enters neither list, so nothing
        // reads them.
        if (set[0] == 0.0f)
            continue;
        if (set[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = i;
        else if (set[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = i;

        // The epsilon keeps a radius of 0 from dividing by zero: it becomes a thousandth of the
        // width, while a radius of 1 becomes 0.999 + 0.001 = 1, the full width.
        set[1] = 1.0f / ((0.999f * set[1] + MP_EPSILON) * static_cast<float>(width));
        set[2] = 1.0f / ((0.999f * set[2] + MP_EPSILON) * static_cast<float>(height));
        // Hardness 1 gives power 0.001, a nearly flat profile with a sharp rim; hardness 0 gives
        // 2, a soft fall-off.
        set[3] = (1.0f - set[3]) * 1.999f + MP_EPSILON;
        const float s = 0.999f * set[4] + MP_EPSILON;
        // Both branches meet at exponent 2. Shape 0 gives 1.002 and shape 1 gives (0.5 * 8)^2 + 2
        // = 18.
        set[4] = s < 0.5f ? 2.0f * s + 1.0f : ((s - 0.5f) * 8.0f) * ((s - 0.5f) * 8.0f) + 2.0f;
        set[6] *= static_cast<float>(width);
        set[7] *= static_cast<float>(height);

        // Tasks read the set number through the shared block, so the stripes of one set must be
        // done before the next turn changes it.
        TaskParamsV.set = i;
        // The profile depends on these three values alone, so moving or resizing a set, or a new
        // picture size, reuses it.
        float* built = MP_geo_exponent2_par + 3 * i;
        // A NaN never equals, so such a set is rebuilt every time.
        if (!(built[0] == set[3] && built[1] == set[4] && built[2] == set[5])) {
            built[0] = set[3];
            built[1] = set[4];
            built[2] = set[5];
            MP_RunStripes(&MP_TaskPre_calcPrepareGeometry, &TaskParamsV, 0, MP_GEOMETRY_PROFILE_SIZE, slices,
                          MP_STRIPES_COMPLETE);
        }
        MP_RunStripes(&MP_TaskPre_calcPrepareGeometryXTable, &TaskParamsV, 0, width, slices, MP_STRIPES_COMPLETE);
        MP_RunStripes(&MP_TaskPre_calcPrepareGeometryYTable, &TaskParamsV, 0, height, slices, MP_STRIPES_COMPLETE);
        ++active;
    }
    // Needs the complete index lists of the record and the row terms of every listed set, hence
    // after the loop.
    MP_RunStripes(&MP_TaskPre_calcPrepareGeometryLineTable, &TaskParamsV, 0, height, slices, MP_STRIPES_COMPLETE);
    params->geometry_needed = active;
    return MP_SUCCESS;
}

// Overlapping sets of one kind are not summed, the strongest wins: additive 0.6 and 0.8 under a
// subtractive 0.3 give 0.8 - 0.3 = 0.5.
float MP_calcGeometryMethodOpacity(int x, int y, int, int, int, const MP_Params* params)
{
    const size_t row = static_cast<size_t>(y);
    float add = strongestInList(MP_geo_lineaddidx + MP_MAX_GEOMETRYSETS * row, MP_geo_lineaddam[row], x, y);
    const float sub = strongestInList(MP_geo_linesubidx + MP_MAX_GEOMETRYSETS * row, MP_geo_linesubam[row], x, y);
    if (add < 0.0f)
        // Without additive sets the operator acts everywhere except where
        // subtractive sets cut.
        add = params->geometry_addam > 0 ? 0.0f : 1.0f;
    const float w = sub >= 0.0f ? add - sub : add;
    if (w < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return w < 1.0f ? w : 1.0f;
}

// Example: weight 0.25 between source 0.4 and result 0.8 gives 0.3 + 0.2 = 0.5.
MP_RGBf MP_calcGeometryMethodBlend(float sourceR, float sourceG, float sourceB, float resultR, float resultG,
                                   float resultB, float weight)
{
    const float keep = 1.0f - weight;
    return MP_RGBf{keep * sourceR + weight * resultR, keep * sourceG + weight * resultG,
                   keep * sourceB + weight * resultB};
}

} // extern "C"
