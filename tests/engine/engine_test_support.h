// Helpers of the engine tests that check failure paths: the settings fixture
// with no armed allocation failure, and small deterministic pictures.
#pragma once

#include "MP_alloc.h"
#include "MP_settings.h"
#include "engine_settings_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Starts each case from the static settings (no cancel request) with no
// armed allocation failure, and leaves them so.
class EngineTest : public EngineSettingsTest
{
protected:
    void SetUp() override
    {
        EngineSettingsTest::SetUp();
        MP_SetAllocationFailureAfter(-1);
    }
    void TearDown() override
    {
        MP_SetAllocationFailureAfter(-1);
        EngineSettingsTest::TearDown();
    }
};

// A repeatable pseudo-random sequence (xorshift), independent of the engine.
class TestNoise
{
public:
    explicit TestNoise(uint32_t seed) : m_state(seed ? seed : 1) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    template <typename T>
    std::vector<T> samples(size_t count, int64_t lo, int64_t hi)
    {
        std::vector<T> v(count);
        for (T& s : v)
            s = static_cast<T>(lo + static_cast<int64_t>(next() % static_cast<uint32_t>(hi - lo + 1)));
        return v;
    }

private:
    uint32_t m_state;
};

// One hard additive elliptic geometry set centred at (cx, cy) with radii
// rx, ry (fractions of the picture): pixels outside it keep their source.
inline void setGeometryEllipse(float* set, float rx, float ry, float cx, float cy)
{
    set[0] = 1.0f; // additive
    set[1] = rx;
    set[2] = ry;
    set[3] = 1.0f; // hard
    set[4] = 0.5f; // ellipse
    set[5] = 1.0f; // opacity
    set[6] = cx;
    set[7] = cy;
}
