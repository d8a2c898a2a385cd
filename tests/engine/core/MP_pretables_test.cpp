#include "MP_pretables.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class PreTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_UI_SetIdealThreadCount(3);
    }
    void TearDown() override { MP_ResetSettingsToStaticValues(); }
};

constexpr float kInv = 1.5259022e-05f;

TEST_F(PreTables, LightCompressionCurveAndItsCache)
{
    MP_Pre_calcPixelLItable(1.0f); // exponent 2.0
    EXPECT_EQ(MP_litemp_table[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_litemp_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_litemp_table[32768], std::pow(32768 * kInv, 2.0f));

    MP_Pre_calcPixelLItable(0.25f);
    const float p = 0.25f * 0.999f + 1.0f + 0.001f;
    EXPECT_FLOAT_EQ(MP_litemp_table[1000], std::pow(1000 * kInv, p));

    // The same value again: no rebuild, a marked entry survives.
    MP_litemp_table[1000] = -5.0f;
    MP_Pre_calcPixelLItable(0.25f);
    EXPECT_EQ(MP_litemp_table[1000], -5.0f);

    // A NaN always differs, also from the NaN of the call before.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MP_Pre_calcPixelLItable(nan);
    MP_litemp_table[1000] = -5.0f;
    MP_Pre_calcPixelLItable(nan);
    EXPECT_NE(MP_litemp_table[1000], -5.0f);
}

TEST_F(PreTables, EdgeProtectionRebuildsOnceAndSkipsTinyMultipliers)
{
    MP_Pre_calcPixelEPtable(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(MP_eptemp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_eptemp_table[65535], 0.5f);
    EXPECT_FLOAT_EQ(MP_eptemp_table[20000], 1.0f - std::pow(20000 * kInv, 0.7f) * 0.5f);

    MP_eptemp_table[20000] = -5.0f;
    MP_Pre_calcPixelEPtable(0.7f, 0.5f);
    EXPECT_EQ(MP_eptemp_table[20000], -5.0f) << "same pair: no second build";

    // Below 0.001 the table stays as it was, but the pair is remembered: the
    // earlier pair differs from it again and rebuilds.
    MP_Pre_calcPixelEPtable(0.3f, 0.0005f);
    EXPECT_EQ(MP_eptemp_table[20000], -5.0f);
    MP_Pre_calcPixelEPtable(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(MP_eptemp_table[20000], 1.0f - std::pow(20000 * kInv, 0.7f) * 0.5f);
}

TEST_F(PreTables, ManualWeightCurveByStrength)
{
    MP_Pre_calcPixelMWtable(0.5f); // the identity line
    EXPECT_EQ(MP_mwtemp_table[32768], 0);
    EXPECT_EQ(MP_mwtemp_table[65535], 32766);
    EXPECT_EQ(MP_mwtemp_table[0], -32767);
    EXPECT_EQ(MP_mwtemp_table[32768 + 8192], 8191);

    MP_Pre_calcPixelMWtable(0.0f);
    for (int i = 0; i < 65536; i += 511)
        EXPECT_EQ(MP_mwtemp_table[i], 0) << i;

    MP_Pre_calcPixelMWtable(1.0f); // twice as steep, saturating
    EXPECT_EQ(MP_mwtemp_table[32768 + 8192], 16383);
    EXPECT_EQ(MP_mwtemp_table[32768 + 16384], 32767);
    EXPECT_EQ(MP_mwtemp_table[65535], 32767);
    EXPECT_EQ(MP_mwtemp_table[1], -32767);

    MP_Pre_calcPixelMWtable(0.25f); // c = 0.5: 0.5 * |u|^0.75, odd symmetric
    EXPECT_EQ(MP_mwtemp_table[32768 + 8192], static_cast<int>(0.5f * std::pow(0.25f, 0.75f) * 32767.0f));
    EXPECT_EQ(MP_mwtemp_table[32768 - 8192], -MP_mwtemp_table[32768 + 8192]);
}

TEST_F(PreTables, ResultDoesNotDependOnTheThreadCount)
{
    MP_UI_SetIdealThreadCount(1);
    MP_Pre_calcPixelMWtable(0.3f);
    const std::vector<int> single(MP_mwtemp_table, MP_mwtemp_table + 65536);
    MP_UI_SetIdealThreadCount(7);
    MP_Pre_calcPixelMWtable(0.3f);
    EXPECT_EQ(std::vector<int>(MP_mwtemp_table, MP_mwtemp_table + 65536), single);
}

// The task pool drops the slices of a build while a cancel is requested; the
// builder must not remember that value as built, or the next call with the
// same value would keep the incomplete table.
TEST_F(PreTables, BuildDroppedByCancelIsRedoneLater)
{
    MP_Pre_calcPixelLItable(0.0f);
    MP_Pre_calcPixelEPtable(1.0f, 1.0f);
    MP_litemp_table[4000] = -5.0f;
    MP_eptemp_table[4000] = -5.0f;

    MP_UI_SetIsCalculatingCancelRequest(1);
    MP_Pre_calcPixelLItable(0.6f);
    MP_Pre_calcPixelEPtable(0.6f, 0.6f);
    EXPECT_EQ(MP_litemp_table[4000], -5.0f) << "no slice runs while cancelled";
    EXPECT_EQ(MP_eptemp_table[4000], -5.0f);

    MP_UI_SetIsCalculatingCancelRequest(0);
    MP_Pre_calcPixelLItable(0.6f);
    MP_Pre_calcPixelEPtable(0.6f, 0.6f);
    EXPECT_FLOAT_EQ(MP_litemp_table[4000], std::pow(4000 * kInv, 0.6f * 0.999f + 1.0f + 0.001f));
    EXPECT_FLOAT_EQ(MP_eptemp_table[4000], 1.0f - std::pow(4000 * kInv, 0.6f) * 0.6f);
}

} // namespace
