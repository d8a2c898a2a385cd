/*
 * Checks the engine's geometry masks, the per-pixel weights that limit where an operator acts,
 * against a second, plain evaluation of the same formulas. Each test builds a record of sets, lets
 * MP_calcPrepareGeometry turn it into pixel units and tables, then reads weights back pixel by
 * pixel. Preparation has to come first and works in place, so a record is prepared once and a new
 * one is built for the next run. The tables are global engine state that outlives a record, which
 * is why the fixture frees them around each test.
 */
#include "MP_defs.h"
#include "MP_geometry.h"
#include "MP_params.h"
#include "engine_test_support.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kBlock = 6;

// Centre and radii are fractions of the picture size, not pixels. Kind 1 adds, kind 2 subtracts,
// and other kinds take no part. The tests initialise sets by position, so the field order matters.
struct Set
{
    float kind, rx, ry, hardness, shape, opacity, cx, cy;
};

std::unique_ptr<MP_Params> recordWith(std::initializer_list<Set> sets)
{
    auto params = std::make_unique<MP_Params>();
    // Zeroing the whole record gives unused slots kind 0, so they stay inactive.
    std::memset(params.get(), 0, sizeof(MP_Params));
    int i = 0;
    for (const Set& s : sets) {
        const float v[8] = {s.kind, s.rx, s.ry, s.hardness, s.shape, s.opacity, s.cx, s.cy};
        // Set i occupies the eight floats from 8 * i on, so the second set starts at index 8.
        std::memcpy(&params->p[kBlock][8 * i++], v, sizeof(v));
    }
    return params;
}

// The weight of one set evaluated directly per pixel, as the device kernels
// do it: len = dx^E + dy^E, profile (1 - len^(1 / (0.08 E + 0.92)))^P x
// opacity; -1 outside.
float directSetWeight(const Set& s, int x, int y, int w, int h, bool panorama)
{
    const float rx = (0.999f * s.rx + 0.001f) * w;
    const float ry = (0.999f * s.ry + 0.001f) * h;
    float ddx = std::fabs(x - s.cx * w);
    // The nearest of three copies of the centre counts. With w = 80 and the centre at 4, column 78
    // is 74 away directly but only 6 away across the seam.
    if (panorama)
        ddx = std::fmin(ddx, std::fmin(std::fabs(x - w - s.cx * w), std::fabs(x + w - s.cx * w)));
    const double dx = ddx / rx, dy = std::fabs(y - s.cy * h) / ry;
    const double sh = 0.999 * s.shape + 0.001;
    // The exponent sets the outline: shape 0 gives 1.002 (diamond), 0.5 gives about 2 (ellipse)
    // and 1 gives 4 * 4 + 2 = 18 (almost a rectangle).
    const double e = sh < 0.5 ? 2 * sh + 1 : std::pow((sh - 0.5) * 8, 2) + 2;
    const double p = (1 - s.hardness) * 1.999 + 0.001;
    // The test is strict in x but not in y: a pixel exactly one radius to the side is already
    // outside.
    if (dx >= 1 || dy > 1)
        return -1;
    // Being within both radii is not enough: for an ellipse, dx = dy = 0.8 gives 1.28, which is
    // outside.
    const double len = std::pow(dx, e) + std::pow(dy, e);
    if (len > 1)
        return -1;
    return static_cast<float>(std::pow(1 - std::pow(len, 1 / (e * 0.08 + 0.92)), p) * s.opacity);
}

float directWeight(const std::vector<Set>& sets, int x, int y, int w, int h, bool panorama)
{
    // -1 lies below every real weight, so it still means "no set reached this pixel" after the
    // maxima are taken.
    float add = -1, sub = -1;
    bool anyAdd = false;
    for (const Set& s : sets) {
        const float v = directSetWeight(s, x, y, w, h, panorama);
        if (s.kind == 1) {
            anyAdd = true;
            add = std::fmax(add, v);
        } else if (s.kind == 2)
            sub = std::fmax(sub, v);
    }
    // Outside all additive sets the weight is 0, but with no additive set in the list the whole
    // picture starts at 1.
    if (add < 0)
        add = anyAdd ? 0 : 1;
    const float r = sub >= 0 ? add - sub : add;
    // The cutoff also catches negative differences: 0.3 - 0.5 becomes 0.
    return r < 0.0025f ? 0 : std::fmin(1, r);
}

class GeometryMasks : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_geometryFreeBuffers();
    }
    void TearDown() override
    {
        MP_geometryFreeBuffers();
        EngineTest::TearDown();
    }

    // Prepares `sets` and compares every pixel's weight with the direct form.
    void expectWeights(const std::vector<Set>& sets, int w, int h, bool panorama, int threads)
    {
        MP_UI_SetIdealThreadCount(threads);
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        auto params = recordWith({});
        int i = 0;
        for (const Set& s : sets) {
            const float v[8] = {s.kind, s.rx, s.ry, s.hardness, s.shape, s.opacity, s.cx, s.cy};
            std::memcpy(&params->p[kBlock][8 * i++], v, sizeof(v));
        }
        ASSERT_EQ(MP_calcPrepareGeometry(w, h, kBlock, params.get()), MP_SUCCESS);
        // Holds because the callers pass active sets only; the count runs to the last active set.
        ASSERT_EQ(params->geometry_needed, static_cast<int>(sets.size()));
        int inside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float got = MP_calcGeometryMethodOpacity(x, y, w, h, kBlock, params.get());
                const float want = directWeight(sets, x, y, w, h, panorama);
                // The tolerance is wider than the 0.0025 cutoff, so a pixel that falls on
                // different sides of it in the two forms still passes.
                ASSERT_NEAR(got, want, 0.006f) << "pixel " << x << "," << y;
                // Counts partial weights, so that a mask that is 0 or 1 everywhere cannot pass as
                // a match.
                inside += got > 0 && got < 1;
            }
        EXPECT_GT(inside, 0) << "no soft edge in the picture";
    }
};

TEST_F(GeometryMasks, WeightsFollowTheSetsProfiles)
{
    const Set ellipse{1, 0.25f, 0.3f, 0.5f, 0.5f, 0.8f, 0.5f, 0.45f};
    const Set diamond{1, 0.2f, 0.2f, 0.2f, 0.0f, 1.0f, 0.3f, 0.6f};
    const Set square{1, 0.15f, 0.25f, 0.7f, 1.0f, 0.6f, 0.75f, 0.3f};
    const Set cut{2, 0.15f, 0.15f, 0.4f, 0.5f, 0.9f, 0.5f, 0.5f};
    struct Case
    {
        const char* name;
        std::vector<Set> sets;
    };
    const Case cases[] = {
        {"one additive set", {ellipse}},
        // Overlapping additive sets do not add up: the strongest decides.
        {"overlapping additive sets", {ellipse, diamond, square}},
        // Only subtractive sets: the operator acts everywhere but there.
        {"only a subtractive set", {cut}},
        {"additive minus subtractive", {ellipse, cut}},
    };
    for (const Case& c : cases)
        for (int threads : {1, 8}) {
            SCOPED_TRACE(std::string(c.name) + ", threads " + std::to_string(threads));
            expectWeights(c.sets, 61, 47, false, threads);
            // A fatal assertion leaves only expectWeights, so the loop has to be stopped here.
            if (HasFatalFailure())
                return;
        }
}

TEST_F(GeometryMasks, PanoramaWrapsTheColumnsOnly)
{
    const Set nearLeft{1, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.05f, 0.5f};
    expectWeights({nearLeft}, 80, 40, true, 4);
    auto params = recordWith({nearLeft});
    ASSERT_EQ(MP_calcPrepareGeometry(80, 40, kBlock, params.get()), MP_SUCCESS);
    EXPECT_GT(MP_calcGeometryMethodOpacity(78, 20, 80, 40, kBlock, params.get()), 0.0f);
    MP_UI_SetPanoramaMode(0);
    // The earlier record already holds pixel units; preparing it again would read them as
    // fractions.
    params = recordWith({nearLeft});
    ASSERT_EQ(MP_calcPrepareGeometry(80, 40, kBlock, params.get()), MP_SUCCESS);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(78, 20, 80, 40, kBlock, params.get()), 0.0f);
}

TEST_F(GeometryMasks, PreparationRewritesTheBlock)
{
    auto params = recordWith({{1, 0.0f, 0.5f, 1.0f, 0.0f, 0.7f, 0.5f, 0.25f},
                              {0, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f},
                              {2, 0.5f, 0.5f, 0.0f, 1.0f, 0.4f, 0.0f, 1.0f},
                              {5, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}}); // a kind of neither list
    ASSERT_EQ(MP_calcPrepareGeometry(1000, 400, kBlock, params.get()), MP_SUCCESS);
    const float* s = params->p[kBlock];
    // A radius of 0 counts as 0.001 of the picture: one pixel here.
    EXPECT_FLOAT_EQ(s[1], 1.0f);
    EXPECT_FLOAT_EQ(s[2], 1.0f / ((0.999f * 0.5f + 0.001f) * 400.0f));
    EXPECT_FLOAT_EQ(s[3], 0.001f);   // hard edge
    EXPECT_FLOAT_EQ(s[4], 1.002f);   // diamond
    EXPECT_FLOAT_EQ(s[5], 0.7f);     // opacity kept
    EXPECT_FLOAT_EQ(s[6], 500.0f);
    EXPECT_FLOAT_EQ(s[7], 100.0f);
    EXPECT_FLOAT_EQ(s[8 + 1], 0.3f); // an inactive set stays as it was
    EXPECT_FLOAT_EQ(s[16 + 3], 2.0f);
    EXPECT_FLOAT_EQ(s[16 + 4], 18.0f); // nearly a rectangle
    // Counts up to the last active set, including the inactive one between; the unknown kind at
    // index 3 is left out.
    EXPECT_EQ(params->geometry_needed, 3);
    ASSERT_EQ(params->geometry_addam, 1);
    EXPECT_EQ(params->geometry_addidx[0], 0);
    ASSERT_EQ(params->geometry_subam, 1);
    EXPECT_EQ(params->geometry_subidx[0], 2);
    // The one-pixel set covers its centre pixel only.
    EXPECT_NEAR(MP_calcGeometryMethodOpacity(500, 100, 1000, 400, kBlock, params.get()), 0.7f, 1e-6f);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(501, 100, 1000, 400, kBlock, params.get()), 0.0f);

    auto empty = recordWith({{0, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f}});
    // A stale count must be cleared even when no set is active.
    empty->geometry_needed = 9;
    ASSERT_EQ(MP_calcPrepareGeometry(10, 10, kBlock, empty.get()), MP_SUCCESS);
    EXPECT_EQ(empty->geometry_needed, 0);
    EXPECT_EQ(empty->geometry_addam + empty->geometry_subam, 0);

    // Moves each channel a quarter of the way from the first colour to the second: 0.2 + (0.6 -
    // 0.2) * 0.25 = 0.3.
    const MP_RGBf mixed = MP_calcGeometryMethodBlend(0.2f, 0.4f, 1.0f, 0.6f, 0.0f, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(mixed.r, 0.3f);
    EXPECT_FLOAT_EQ(mixed.g, 0.3f);
    EXPECT_FLOAT_EQ(mixed.b, 0.875f);
}

TEST_F(GeometryMasks, ProfilesAreRebuiltOnlyWhenTheirShapeChanges)
{
    const Set s{1, 0.3f, 0.3f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f};
    auto params = recordWith({s});
    ASSERT_EQ(MP_calcPrepareGeometry(40, 30, kBlock, params.get()), MP_SUCCESS);
    // At the centre the profile is 1, so the first entry equals the opacity.
    EXPECT_NEAR(MP_geo_exponent2[0], 0.9f, 1e-6f);
    // Mark the built profile: an unchanged set must not overwrite it, even
    // when it moves or grows.
    MP_geo_exponent2[0] = 0.123f;
    params = recordWith({{1, 0.1f, 0.2f, 0.5f, 0.5f, 0.9f, 0.2f, 0.7f}});
    ASSERT_EQ(MP_calcPrepareGeometry(40, 30, kBlock, params.get()), MP_SUCCESS);
    EXPECT_FLOAT_EQ(MP_geo_exponent2[0], 0.123f);
    // Only the opacity differs from the first set, and that alone forces a rebuild.
    params = recordWith({{1, 0.3f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}});
    ASSERT_EQ(MP_calcPrepareGeometry(40, 30, kBlock, params.get()), MP_SUCCESS);
    EXPECT_NEAR(MP_geo_exponent2[0], 0.5f, 1e-6f);
}

// A preparation that cannot allocate its tables, or that meets a pending
// cancel, reports it and leaves the record as it was; a later one works.
TEST_F(GeometryMasks, FailuresLeaveTheRecordUntouched)
{
    const Set s{1, 0.3f, 0.3f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f};
    // The number of allocations that succeed before one fails, so that preparation breaks off at
    // different stages.
    for (int successes : {0, 5, MP_MAX_GEOMETRYSETS, MP_MAX_GEOMETRYSETS + 2}) {
        SCOPED_TRACE(successes);
        // Without this, tables kept from an earlier preparation could spare the allocations meant
        // to fail.
        MP_geometryFreeBuffers();
        auto params = recordWith({s});
        const MP_Params before = *params;
        MP_SetAllocationFailureAfter(successes);
        EXPECT_EQ(MP_calcPrepareGeometry(64, 64, kBlock, params.get()), MP_OUTOFMEMORY);
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(std::memcmp(&before, params.get(), sizeof(MP_Params)), 0);
    }
    auto params = recordWith({s});
    const MP_Params before = *params;
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_calcPrepareGeometry(64, 64, kBlock, params.get()), MP_CANCELLED);
    // Cleared before the next calls, which would otherwise meet the same pending request.
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(std::memcmp(&before, params.get(), sizeof(MP_Params)), 0);
    // The block index must lie in 0 to MP_MAX_PARAMETER - 1; outside it the result is the same
    // code as for a null record.
    EXPECT_EQ(MP_calcPrepareGeometry(64, 64, MP_MAX_PARAMETER, params.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPrepareGeometry(64, 64, -1, params.get()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPrepareGeometry(64, 64, kBlock, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPrepareGeometry(0, 64, kBlock, params.get()), MP_BADSIZE);
    EXPECT_EQ(std::memcmp(&before, params.get(), sizeof(MP_Params)), 0);

    ASSERT_EQ(MP_calcPrepareGeometry(64, 64, kBlock, params.get()), MP_SUCCESS);
    EXPECT_NEAR(MP_calcGeometryMethodOpacity(32, 32, 64, 64, kBlock, params.get()), 0.9f, 1e-3f);
    // The buffers only grow: a smaller picture reuses them.
    int* table = MP_geo_table[0];
    ASSERT_EQ(MP_geometryAllocBuffers(10, 10), MP_SUCCESS);
    EXPECT_EQ(MP_geo_table[0], table);
    // Still the 64 of the earlier preparation, not the 10 just asked for.
    EXPECT_EQ(MP_geo_lineaddsize, 64);
}

} // namespace
