/*
 * Checks the kernel catalogue, which answers questions about a kernel from its name and, for some
 * queries, from the parameter record. One group of tests walks the tables themselves, comparing
 * list sizes, looking for repeated names and holding each query against its own list. The others
 * feed chosen records and settings to the queries and compare the answers with fixed numbers. The
 * fixture supplies a zeroed record with neutral factors, and lowers the global CPU flags after
 * each test because they would otherwise reach the next one.
 */
#include "MP_catalogue.h"
#include "MP_catalogue_tables.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Adds the common prefix, so the case tables can hold the short word only. The result is a
// temporary string: its c_str() is valid only within the full expression that uses it, unless the
// string is stored.
std::string kernel(const char* word)
{
    return std::string("MP_calcPixel") + word;
}

// The helpers pass the fixture's own record to each query that needs one, so a test writes its
// inputs through p() or m_params and then asks by name.
class Catalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        m_params = std::make_unique<MP_Params>();
        std::memset(m_params.get(), 0, sizeof(MP_Params));
        // Both factors are 1 so that they leave pixel counts unchanged: the size is multiplied by
        // the first, and the work items by (1 + exponent) / 2, which is 1 for an exponent of 1.
        m_params->unit_kernel_multiplier = 1.0f;
        m_params->kernel_exponent = 1.0f;
    }
    void TearDown() override
    {
        // The flags are plain globals, and a test that stops early could leave some raised, so
        // they are lowered here and not only in the tests.
        for (int* flag : allFlags())
            *flag = 0;
        MP_ResetSettingsToStaticValues();
    }

    // Holds 14 flags, two more than the 12 entries expected in the flag table. Sharpen and
    // ColorIntensity have flags as well, but they are forced to the CPU whatever those say.
    static std::vector<int*> allFlags()
    {
        return {&forceCPU_MP_calcPixelReExposePicture,      &forceCPU_MP_calcPixelSyntheticExposePicture,
                &forceCPU_MP_calcPixelColorIntensity,       &forceCPU_MP_calcPixelDeNoiseMedian,
                &forceCPU_MP_calcPixelSharpen,              &forceCPU_MP_calcPixelColorSpaceConversion,
                &forceCPU_MP_calcPixelDeNoiseLumHD,         &forceCPU_MP_calcPixelHDLumSharpen,
                &forceCPU_MP_calcPixelHDRlumentropy,        &forceCPU_MP_calcPixelHDRlumrgb,
                &forceCPU_MP_calcPixelHDRlinear,            &forceCPU_MP_calcPixelHDRloglinear,
                &forceCPU_MP_calcPixelHDRquadriclinear,     &forceCPU_MP_calcPixelHDRsatlig};
    }

    int size(const std::string& name) { return MP_UI_getKernelSize(name.c_str(), m_params.get()); }
    int needed(const std::string& name) { return MP_UI_isKernelExecutionNeeded(name.c_str(), m_params.get()); }
    int maxPixel(const std::string& name) { return MP_UI_getMaxPixelPerKernel(name.c_str(), m_params.get()); }
    int slow(const std::string& name)
    {
        return MP_UI_checkKernelForcesSlowGPUExecution(name.c_str(), m_params.get());
    }
    // Returns a reference, so tests write with p(1) = 0.5f. Without an index it means the first
    // value of the block.
    float& p(int block, int index = 0) { return m_params->p[block][index]; }

    std::unique_ptr<MP_Params> m_params;
};

// Every name list of every query, for the integrity checks.
std::map<std::string, std::vector<std::vector<const char*>>> allQueryLists()
{
    // Keyed by query, then split into groups in table order. The size checks compare those groups
    // by position, so the order of insertion matters.
    std::map<std::string, std::vector<std::vector<const char*>>> lists;
    // Copies the name pointers, not the text; the names stay in the catalogue's tables.
    auto addGroups = [&](const char* query, std::span<const MP_CatalogueGroup> groups) {
        for (const auto& g : groups)
            lists[query].emplace_back(g.names.begin(), g.names.end());
    };
    addGroups("importance", MP_catalogueImportance);
    addGroups("geometry", MP_catalogueGeometryIndex);
    addGroups("spline", MP_catalogueSplineIndex);
    addGroups("scaling", MP_catalogueAllowsScaling);
    addGroups("originalBlend", MP_catalogueIsOriginalBlend);
    addGroups("tonemapping", MP_catalogueIsTonemapping);
    addGroups("mask", MP_catalogueIsMask);
    addGroups("fullSize", MP_catalogueNeedFullSize);
    // This query has a single flat list without group values, so it becomes one group and the same
    // checks can walk it.
    lists["multiplier"].emplace_back(MP_catalogueReducedMultiplier.begin(), MP_catalogueReducedMultiplier.end());
    for (const auto& g : MP_catalogueKernelSize)
        lists["size"].emplace_back(g.names.begin(), g.names.end());
    for (const auto& g : MP_catalogueExecutionNeeded)
        lists["needed"].emplace_back(g.names.begin(), g.names.end());
    for (const auto& g : MP_catalogueSlowGPU)
        lists["slowGPU"].emplace_back(g.names.begin(), g.names.end());
    // The CPU query draws on three tables of different shape. They are added as the luminance mode
    // list, the flagged names and the never-forced names, which matches the expected sizes 1, 12
    // and 18.
    lists["forceCPU"].emplace_back(MP_catalogueCPUByLuminanceMode.begin(), MP_catalogueCPUByLuminanceMode.end());
    std::vector<const char*> flagged;
    for (const auto& e : MP_catalogueCPUByFlag)
        flagged.push_back(e.name);
    lists["forceCPU"].push_back(flagged);
    lists["forceCPU"].emplace_back(MP_catalogueCPUNever.begin(), MP_catalogueCPUNever.end());
    return lists;
}

// Keeps the order of the groups, so names that move from one group to another are noticed even if
// the total stays the same.
std::vector<size_t> groupSizes(const std::vector<std::vector<const char*>>& groups)
{
    std::vector<size_t> sizes;
    for (const auto& g : groups)
        sizes.push_back(g.size());
    return sizes;
}

// Pins the length of each list, so a name added, lost or moved between groups fails here first. A
// deliberate change to a table has to be carried into these numbers.
TEST_F(Catalogue, ListsHaveTheirDocumentedSizes)
{
    auto lists = allQueryLists();
    using S = std::vector<size_t>;
    EXPECT_EQ(groupSizes(lists["importance"]), (S{52, 75}));
    EXPECT_EQ(groupSizes(lists["geometry"]), (S{3, 17, 39, 73, 43, 31, 38, 9, 21, 1}));
    // The border light's curve follows its six sliders (block 6) and the
    // masked local contrast's its seven (block 7), where their operator
    // definitions put them.
    EXPECT_EQ(groupSizes(lists["spline"]), (S{5, 10, 34, 10, 2, 17, 1, 7}));
    EXPECT_EQ(groupSizes(lists["size"]),
              (S{161, 19, 3, 3, 3, 9, 2, 2, 35, 1, 31, 1, 1, 11, 2, 1, 1, 8, 2, 1}));
    EXPECT_EQ(groupSizes(lists["scaling"]), (S{30}));
    EXPECT_EQ(groupSizes(lists["originalBlend"]), (S{2}));
    EXPECT_EQ(groupSizes(lists["tonemapping"]), (S{14}));
    EXPECT_EQ(groupSizes(lists["mask"]), (S{14}));
    EXPECT_EQ(groupSizes(lists["fullSize"]), (S{54}));
    EXPECT_EQ(groupSizes(lists["multiplier"]), (S{10}));
    EXPECT_EQ(groupSizes(lists["slowGPU"]), (S{5, 2, 2}));
    EXPECT_EQ(groupSizes(lists["forceCPU"]), (S{1, 12, 18}));

    // The sizes above say nothing about the value a group answers with, so the block numbers are
    // compared separately.
    std::vector<int> geometryBlocks, splineBlocks;
    for (const auto& g : MP_catalogueGeometryIndex)
        geometryBlocks.push_back(g.value);
    for (const auto& g : MP_catalogueSplineIndex)
        splineBlocks.push_back(g.value);
    EXPECT_EQ(geometryBlocks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(splineBlocks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Catalogue, NoQueryRepeatsANameAndEveryNameIsAKernelOrA3dEffect)
{
    for (const auto& [query, groups] : allQueryLists())
    {
        // One set per query, shared by its groups: a name in two groups of the same query would
        // have two possible answers. The same name may appear under different queries.
        std::set<std::string> seen;
        for (const auto& group : groups)
            for (const char* name : group)
            {
                EXPECT_TRUE(seen.insert(name).second) << query << " repeats " << name;
                const std::string n = name;
                // rfind with position 0 can match only at the start, so this is a prefix test. The
                // 3d effects may stand in the lists although the dispatcher does not know them as
                // kernels.
                if (n.rfind("MP_calcPixel3d", 0) == 0)
                    EXPECT_EQ(MP_UI_isKernelKnown(name), 0) << n;
                else
                    EXPECT_EQ(MP_UI_isKernelKnown(name), 1) << query << ": " << n;
            }
    }
}

// Takes the expected answer from the group each name stands in, which proves the lookup but not
// the table. The fixed answers at the end cover the table itself.
TEST_F(Catalogue, QueriesAnswerWithTheValueOfTheirList)
{
    // Pairs a table with the function that should answer from it, for the queries that need
    // nothing but a name.
    struct Query
    {
        std::span<const MP_CatalogueGroup> groups;
        int (*answer)(const char*);
    };
    for (const Query& q : {Query{MP_catalogueImportance, MP_UI_getKernelImportance},
                           Query{MP_catalogueGeometryIndex, MP_UI_getKernelGeometryIndex},
                           Query{MP_catalogueSplineIndex, MP_UI_getKernelSplineIndex},
                           Query{MP_catalogueAllowsScaling, MP_UI_checkKernelAllowsScaling},
                           Query{MP_catalogueIsOriginalBlend, MP_UI_checkKernelIsOriginalBlend},
                           Query{MP_catalogueIsTonemapping, MP_UI_checkKernelIsTonemapping},
                           Query{MP_catalogueIsMask, MP_UI_checkKernelIsMask},
                           Query{MP_catalogueNeedFullSize, MP_UI_checkKernelNeedFullSize}})
        for (const auto& group : q.groups)
            for (const char* name : group.names)
                EXPECT_EQ(q.answer(name), group.value) << name;

    for (const char* name : MP_catalogueReducedMultiplier)
        EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier(name), 0.9f) << name;
    // Two names outside the reduced list, which get the full multiplier 1 and not 0.9.
    EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier(kernel("TMsigmoid").c_str()), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier(kernel("TMintense").c_str()), 1.0f);

    // Spot checks against the documented lists, independent of the tables.
    EXPECT_EQ(MP_UI_getKernelImportance(kernel("SoftDetail").c_str()), 1);
    EXPECT_EQ(MP_UI_getKernelImportance(kernel("RedEyes").c_str()), 2);
    EXPECT_EQ(MP_UI_getKernelImportance(kernel("Oilpaint").c_str()), 3);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel("RGBTransform").c_str()), 10);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel("3dlight").c_str()), 6);
    // A real kernel without a geometry block answers -1, the same as an unknown name, so the
    // number alone does not tell the two apart.
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(kernel("CombinedPrePass").c_str()), -1);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(kernel("Sepia").c_str()), 0);
    EXPECT_EQ(MP_UI_getKernelSplineIndex(kernel("StructureTone").c_str()), 7);
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling(kernel("RadialBlur").c_str()), 0);
    EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(kernel("DeNoiseRecover").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel("LightPaint").c_str()), 1);
}

TEST_F(Catalogue, NamesInNoListGetEachQuerysDefault)
{
    // The settings are chosen so that a wrong match would show. A size scaled by this slider would
    // be 0 instead of 500, and the quality of 1 below would give a slow kernel its fixed count.
    m_params->p[0][0] = 0.0f;
    m_params->p[1][0] = 1.0f;
    m_params->kernel_exponent = 3.0f;
    // Together with the raised flags, this puts the inputs of the CPU query away from their
    // defaults, and an unlisted name must still answer 0.
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    for (int* flag : allFlags())
        *flag = 1;
    // A case-differing name, a proper prefix, a name with a trailing blank,
    // the empty name and a name no list holds.
    for (const std::string& name : {kernel("Addframe"), kernel("sharpen"), kernel("TMmean"), kernel("Sharpen "),
                                   std::string(), kernel("NoSuchKernel"), kernel("TMINTENSE"),
                                   kernel("DENOISEHD")})
    {
        // Points into the loop's own string, which lives until the end of this pass.
        const char* n = name.c_str();
        EXPECT_EQ(MP_UI_getKernelImportance(n), 3) << name;
        EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier(n), 1.0f);
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n), -1);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n), -1);
        EXPECT_EQ(size(name), 500);
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n), 1);
        EXPECT_EQ(MP_UI_checkKernelIsOriginalBlend(n), 0);
        EXPECT_EQ(MP_UI_checkKernelIsTonemapping(n), 0);
        EXPECT_EQ(MP_UI_checkKernelIsMask(n), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n), 0);
        // An unlisted name counts as needed, so a kernel missing from these lists is run and not
        // silently skipped.
        EXPECT_EQ(needed(name), 1);
        EXPECT_EQ(slow(name), 0);
        // The answer is 0 because the name is not a kernel at all. A known kernel found in none of
        // the CPU lists answers 1 instead.
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(n), 0);
        // Size 500 takes 32 work items, times (1 + 3) / 2.
        EXPECT_EQ(maxPixel(name), 64 * 8192);
    }
    EXPECT_EQ(MP_UI_getKernelImportance(nullptr), 3);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(nullptr), 0);
    // Begins with a real kernel's name and goes on for 300 more characters; the answer is the
    // plain default for an unlisted name.
    const std::string tooLong = kernel("Sharpen") + std::string(300, 'x');
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(tooLong.c_str()), -1);
}

TEST_F(Catalogue, KernelSizeFollowsItsRule)
{
    // p00 goes into the first slider and scale into the preview scaling factor. The TMfattal rows
    // show a size that follows both: 500 * 0.5 * 0.5 = 125, and 0 once the scale is 0.
    struct Case
    {
        const char* word;
        float p00;
        float scale;
        int expected;
    };
    // The HDRlinBlurHorVer rows show a size that ignores the scale and drops the fraction: 7.3
    // gives 7 at scale 0.5 and at scale 0.
    const Case cases[] = {
        {"TMfattal", 0.5f, 0.5f, 125},
        {"TMfattal", 0.5f, 0.0f, 0},
        {"NoSuchKernel", 0.5f, 0.5f, 500},
        {"GradationLagrange", 0.5f, 0.5f, 500}, // in no size list
        {"LogGradationLagrange", 0.5f, 0.5f, 0},
        {"HDRlinBlurHorVer", 7.3f, 0.5f, 7},
        {"HDRlinBlurHorVer", 7.3f, 0.0f, 7},
        {"DeNoiseColor", 7.3f, 0.5f, 60},
        {"RadialBlur", 0.5f, 0.5f, 50},
        {"ChromaticAberration", 1.0f, 0.5f, 15},
        {"HDRlinear", 1.0f, 0.3f, 15},
        {"StyleIndianSummer", 0.9f, 0.5f, 250},
        {"StyleOrton", 0.0f, 0.5f, 50},
        {"StyleHolga", 0.0f, 0.5f, 40},
        {"StyleButtercream", 0.0f, 0.5f, 25},
        {"Kirlian", 0.0f, 0.5f, 12},
        {"Paintbrush", 0.0f, 0.5f, 2},
        {"MaskRemove", 0.9f, 0.1f, 1},
        {"CombinedPrePass", 0.9f, 0.1f, 2},
        {"Doppler", 0.9f, 0.1f, 10},
        {"KernelSharpen", 0.9f, 0.1f, 25},
        {"DeNoiseHD", 0.9f, 0.1f, 80},
        {"U2HDLumSharpen", 0.9f, 0.1f, 100},
        {"BokehBlur", 0.9f, 0.1f, 256},
    };
    for (const Case& c : cases)
    {
        // Both inputs are written for every row, so no row depends on the one before it.
        p(0) = c.p00;
        m_params->previewscalingfactor = c.scale;
        EXPECT_EQ(size(kernel(c.word)), c.expected) << c.word << " " << c.p00 << " " << c.scale;
    }

    // Every kernel but GradationLagrange has an explicit size.
    int explicitSizes = 0;
    // The group sizes expected earlier add up to 297, which makes 298 kernels with the one that
    // has no entry. A new kernel without a size entry fails this count.
    for (const auto& g : MP_catalogueKernelSize)
        explicitSizes += static_cast<int>(g.names.size());
    EXPECT_EQ(explicitSizes, MP_UI_getKernelCount() - 1);
}

// Probes the limits at which a kernel counts as a no-op. The first Sharpen row sits exactly on its
// limit: 0.001f widened to double is slightly more than 0.001, so a comparison in double precision
// would answer 1 instead of 0.
TEST_F(Catalogue, ExecutionNeededTestsInSinglePrecision)
{
    struct Case
    {
        const char* word;
        std::vector<std::pair<int, float>> blocks; // block, value of p[block][0]
        int expected;
    };
    // Rows often come in pairs around one limit. LightShadow is skipped at 0.999, 0.499 and 0.501,
    // while 0.4989 in block 2 is enough to make it run.
    const Case cases[] = {
        {"ColorMix", {{0, 0.0005f}, {2, 0.0f}}, 1},
        {"ColorMix", {{0, 0.0f}, {2, 0.0f}}, 0},
        {"Sharpen", {{0, 0.001f}, {2, 0.0f}}, 0},
        {"Sharpen", {{0, 0.0011f}, {2, 0.0f}}, 1},
        {"Sharpen", {{0, 0.0f}, {2, 0.5f}}, 1},
        {"ColorTint", {}, 0},
        {"AddGrain", {{2, 1.0f}}, 0},
        {"AddGrain", {{3, 1.0f}}, 1},
        {"LightShadow", {{0, 0.999f}, {2, 0.499f}, {3, 0.501f}}, 0},
        {"LightShadow", {{0, 0.999f}, {2, 0.4989f}, {3, 0.5f}}, 1},
        {"manualbwpoint", {{1, 1.0f}}, 0},
        {"manualbwpoint", {}, 1},
        {"ColorBalance", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}}, 0},
        {"ColorBalance", {{0, 0.5f}, {1, 0.5f}}, 1},
        {"HSL", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.9f}}, 0}, // block 3 is not looked at
        {"BasicTools", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {4, 0.5f}}, 1},
        {"HueExpose", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}}, 0},
        {"HueShift", {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}}, 1},
        {"ColorSpectrum",
         {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}},
         0},
        // About 0.5 allows 0.4995; near 0.5 does not.
        {"ColorPalette",
         {{0, 0.4995f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}},
         0},
        {"BWcorrection",
         {{0, 0.4995f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}},
         1},
        {"BWcorrection",
         {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}},
         0},
        {"ColorLightShadow", {{0, 0.5f}, {1, 0.5f}}, 0},
        {"ImageBloom", {{0, 1.0f}}, 0},
        {"ImageBloom", {{4, 1.0f}}, 1},
        {"RadialBlur", {{1, 0.5f}}, 0},
        {"ColorTemperature", {{0, 0.35385185f}}, 0},
        {"ColorTemperature", {{0, 0.5f}}, 1},
        {"ImageSmooth", {{0, 1.0f}}, 0},
        {"LocalWhitebalance", {{0, 1.0f}}, 0},
        {"RedEyes", {{2, 1.0f}}, 0},
        {"SoftContrast", {{1, 0.5f}}, 0},
        {"LocalContour", {{1, 0.4995f}}, 0},
        {"SoftDetail", {{1, 0.4985f}}, 1},
        {"SoftRGBContrast", {{1, 0.0f}}, 0},
        {"SoftRGBContrast", {{1, 0.5f}}, 1},
        {"LocalContrast", {{1, 0.25f}}, 0},
        {"ColorContrast", {{1, 0.5f}}, 1},
        {"Negative", {}, 1},
    };
    for (const Case& c : cases)
    {
        // Blocks a row does not name have to be 0, as several rows depend on it: ColorBalance with
        // only two blocks at 0.5 is needed because the third is 0.
        std::memset(m_params->p, 0, sizeof(m_params->p));
        for (const auto& [block, value] : c.blocks)
            p(block) = value;
        EXPECT_EQ(needed(kernel(c.word)), c.expected) << c.word;
    }
}

// These kernels look at several values inside block 0, which the table of first values above
// cannot express.
TEST_F(Catalogue, WhitebalanceAndGradationCompareValuesWithinBlockZero)
{
    for (const char* word : {"GradationLagrange", "LogGradationLagrange"})
    {
        std::memset(m_params->p, 0, sizeof(m_params->p));
        for (int i = 0; i < 6; ++i)
        {
            // Six points as x, y pairs, each 0.0005 above the diagonal. That is close enough to
            // count as an unchanged curve.
            p(0, 2 * i) = 0.2f * i;
            p(0, 2 * i + 1) = 0.2f * i + 0.0005f;
        }
        EXPECT_EQ(needed(kernel(word)), 0) << word;
        p(0, 11) = p(0, 10) + 0.01f; // the last point leaves the diagonal
        EXPECT_EQ(needed(kernel(word)), 1) << word;
        // Puts the last point back on the diagonal, so the next answer can come only from block 1.
        p(0, 11) = p(0, 10);
        p(1) = 0.5f; // an opacity or blend value that is not off
        EXPECT_EQ(needed(kernel(word)), 1) << word;
        // Points on the diagonal that share a spot: the curve through them
        // is flat (all at 0, all at one half) or thrown about (four on one
        // spot), and the kernel applies it.
        const float onOneSpot[][12] = {
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
            {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
            {0, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 1},
        };
        for (const auto& curve : onOneSpot)
        {
            // Also clears the 0.5 left in block 1, which alone would make the kernel needed and
            // hide what the curve does.
            std::memset(m_params->p, 0, sizeof(m_params->p));
            std::copy(curve, curve + 12, m_params->p[0]);
            EXPECT_EQ(needed(kernel(word)), 1) << word << " " << curve[2];
        }
    }

    std::memset(m_params->p, 0, sizeof(m_params->p));
    // The three colour values lie within 0.0009 of the first one, so the kernel has nothing to do.
    p(0, 2) = 0.4f;
    p(0, 3) = 0.4005f;
    p(0, 4) = 0.4009f;
    EXPECT_EQ(needed(kernel("Whitebalance")), 0);
    p(0, 4) = 0.4015f; // close to its neighbour, not to the first colour value
    EXPECT_EQ(needed(kernel("Whitebalance")), 1);
}

TEST_F(Catalogue, SlowGPUCountsByQuality)
{
    // One quality with the fixed count expected from each of the three groups of slow kernels, in
    // the order in which they are checked below.
    struct Case
    {
        float quality;
        int detail, ultra, ultra2;
    };
    // The counts fall in steps as quality rises: 64, 32, 16, 8 and 4 for the detail group, 16 then
    // 8 for the third, while the second stays at 4. The last two rows straddle one step: 49 *
    // 0.2856 + 1.001 is 14.9954 and 49 * 0.2857 + 1.001 is 15.0003.
    const Case cases[] = {
        {0.0f, 64, 4, 16}, {0.1f, 64, 4, 16}, {0.2f, 64, 4, 16}, {0.3f, 32, 4, 8},
        {0.44f, 16, 4, 8}, {0.5f, 16, 4, 8},  {0.7f, 8, 4, 8},   {0.88f, 4, 4, 8}, {1.0f, 4, 4, 8},
        // 49 * q + 1.001 stays below 15, then reaches it.
        {0.2856f, 32, 4, 16}, {0.2857f, 32, 4, 8},
    };
    for (const Case& c : cases)
    {
        // The quality is read from the first value of block 1, so nothing else in the record has
        // to change between rows.
        p(1) = c.quality;
        for (const char* word : {"DeNoiseHD", "DeNoiseLumHD", "DeNoiseLumIterHD", "HDSharpen", "HDLumSharpen"})
            EXPECT_EQ(slow(kernel(word)), c.detail) << word << " " << c.quality;
        for (const char* word : {"DeNoiseLumUHD", "UHDLumSharpen"})
            EXPECT_EQ(slow(kernel(word)), c.ultra) << word << " " << c.quality;
        for (const char* word : {"DeNoiseLumU2HD", "U2HDLumSharpen"})
            EXPECT_EQ(slow(kernel(word)), c.ultra2) << word << " " << c.quality;
        // The name ends like a listed one but is not listed itself. 0 means that there is no fixed
        // count.
        EXPECT_EQ(slow(kernel("MaskDeNoiseLumHD")), 0);
    }
}

// Follows the product of work items and pixels per pack through one record that is changed step by
// step, so the order of the statements matters: each expectation builds on the values set before
// it.
TEST_F(Catalogue, MaxPixelPerKernel)
{
    // Size 0, multiplier 1, no fixed count: 128 work items.
    EXPECT_EQ(maxPixel(kernel("Negative")), 128 * 8192);
    // Size 100, exponent 4: 64 * 2.5 = 160.
    p(0) = 0.2f;
    m_params->previewscalingfactor = 1.0f;
    m_params->kernel_exponent = 4.0f;
    // The work items depend on the size, so the test stops here if the slider of 0.2 no longer
    // gives 500 * 0.2 = 100.
    ASSERT_EQ(size(kernel("Enhance")), 100);
    EXPECT_EQ(maxPixel(kernel("Enhance")), 160 * 8192);
    // The multiplier scales the size before the work items are chosen: 200 gives 48.
    m_params->unit_kernel_multiplier = 2.0f;
    // The doubled size of 200 takes 48 work items, and 48 * 2.5 = 120. A larger kernel therefore
    // gets fewer pixels per call.
    EXPECT_EQ(maxPixel(kernel("Enhance")), 120 * 8192);
    // A large exponent is capped at 256 work items.
    m_params->kernel_exponent = 20.0f;
    // Without the cap this would be 48 * (1 + 20) / 2 = 504.
    EXPECT_EQ(maxPixel(kernel("Enhance")), 256 * 8192);
    // The slow detail kernels take their fixed count whatever the size.
    p(1) = 1.0f;
    // Multiplier 2 and exponent 20 are still set, yet the count is exactly 4, so neither applies
    // to a fixed count.
    EXPECT_EQ(maxPixel(kernel("DeNoiseHD")), 4 * 8192);
    // Replaces the pack size of 8192 used so far; the work items stay the same and only the second
    // factor changes.
    MP_UI_SetPixelPerKernelPack(1000);
    EXPECT_EQ(maxPixel(kernel("DeNoiseHD")), 4 * 1000);
    // Back to the neutral factors, so the last line shows the new pack size applied to a kernel
    // without a fixed count.
    m_params->unit_kernel_multiplier = 1.0f;
    m_params->kernel_exponent = 1.0f;
    EXPECT_EQ(maxPixel(kernel("Negative")), 128 * 1000);
}

TEST_F(Catalogue, ForcesCPU)
{
    // Sharpen and ColorIntensity run on the CPU whatever their flags say.
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel("Sharpen").c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel("ColorIntensity").c_str()), 1);

    EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel("TMintense").c_str()), 0);
    // TMintense leaves the device only because of this mode; with the mode at 0 it answered 0 just
    // above.
    MP_UI_SetAdaptiveLumPerPixelMode(2);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel("TMintense").c_str()), 1);
    // Has to be 0 again for the count at the end, where TMintense is one of the names that are not
    // forced.
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    // Raises one flag at a time and lowers it before the next entry, so an entry tied to the wrong
    // flag would fail. The table exposes the flags as const, but they are ordinary globals that
    // can be written, so casting the const away is allowed.
    for (const auto& entry : MP_catalogueCPUByFlag)
    {
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(entry.name), 0) << entry.name;
        *const_cast<int*>(entry.flag) = 1;
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(entry.name), 1) << entry.name;
        *const_cast<int*>(entry.flag) = 0;
    }
    // The flag of one kernel must not reach another whose name looks similar.
    forceCPU_MP_calcPixelHDRlinear = 1;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel("HDRloglinear").c_str()), 0);
    forceCPU_MP_calcPixelHDRlinear = 0;

    for (const char* word : {"Warp", "HDRfocusstackmce", "ImageSmooth", "DeNoiseLumU2HD"})
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel(word).c_str()), 0) << word;
    // The 3d effects are not kernels of the dispatcher, so they answer 0 like any unknown name.
    for (const char* word : {"3dlight", "3draytrace"})
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel(word).c_str()), 0) << word;

    // With every flag off every other name of the driver table forces the CPU.
    int forced = 0;
    for (int i = 0; i < MP_UI_getKernelCount(); ++i)
        forced += MP_UI_checkKernelForcesCPU(MP_UI_getKernelName(i));
    // The three CPU lists hold 1 + 12 + 18 = 31 names, none of them forced in this state, and 298
    // - 31 = 267. A new kernel that is in none of these lists raises the number by one.
    EXPECT_EQ(forced, 267);
}

} // namespace
