// RAW development: which kernels the chain runs for which values and with
// which parameters (through a recording kernel runner), the engine settings
// it restores, its thresholds and sizes, and the development of a series
// with its previews, synthetic pictures and the painter's masks.
#include "exposureseries.h"
#include "model_test_support.h"
#include "rawmoduledata.h"

#include "MP_calc_sp_data.h"
#include "MP_zoom.h"
#include "MP_settings.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using V = SRawModuleData;

// One kernel call as the runner saw it. Panorama and output are not arguments of the call but
// engine settings read while it ran.
struct SCall
{
    std::string name;
    unsigned width;
    unsigned height;
    // A copy of the whole parameter block, held by a shared pointer so that copying a record does
    // not copy the block.
    std::shared_ptr<MP_Params> params;
    int category;
    float start;
    float range;
    int panorama;
    int output;
    bool inPlace;
};

// Records every kernel call; optionally makes one kernel fail or changes
// the picture so that a test sees that the step ran in place.
class CRecorder
{
public:
    // The runner is one process-wide hook and the lambda keeps this object's address. A recorder
    // must therefore stay where it is, and two of them must not overlap in time.
    CRecorder()
    {
        CExposureSeries::SetRAWKernelRunner([this](const char* name, unsigned w, unsigned h, float* src, float* dst,
                                                   unsigned, unsigned, MP_Params* p, int category, float start,
                                                   float range, bool, bool) {
            // The block belongs to the caller and may be reused for the next step, so its contents
            // are copied instead of the pointer being kept.
            auto copy = std::make_shared<MP_Params>();
            std::memcpy(copy.get(), p, sizeof(MP_Params));
            // The engine modes have to be read inside the call, because the chain puts them back
            // before it returns.
            m_Calls.push_back({name, w, h, copy, category, start, range, MP_UI_GetPanoramaMode(),
                               MP_UI_GetShowExecuteKernelOutput(), src == dst});
            // The float pointer carries 16-bit samples. Flipping two bits turns 1000 into 745, and
            // a second pass would flip them back, so the mark shows a single run.
            if (m_bMark)
                reinterpret_cast<unsigned short*>(dst)[0] ^= 0x0101;
            // The call is recorded before the failure is returned, so a failing step still appears
            // in the list.
            return m_strFail == name ? m_iFailure : MP_SUCCESS;
        });
    }
    // Gives the calls back to the engine's own kernels. Without it the hook would go on using a
    // destroyed object.
    ~CRecorder() { CExposureSeries::SetRAWKernelRunner(nullptr); }
    // Names in call order, with repeats kept, since some steps run the same kernel twice.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SCall& c : m_Calls)
            names.push_back(c.name);
        return names;
    }
    std::vector<SCall> m_Calls;
    std::string m_strFail;
    int m_iFailure = MP_KERNELNOTBUILT;
    bool m_bMark = false;
};

// Every value at the position where its step leaves the picture alone.
V neutralRecord()
{
    V d;
    // Most values rest in the middle of their range, so everything starts at 0.5 and the
    // exceptions are set afterwards. A new value with another resting point has to be added below,
    // or the tests that expect no kernel will fail.
    for (int i = 0; i < V::kValueCount; ++i)
        d.SetValue(static_cast<V::EValueFloat>(i), 0.5f);
    // Strengths and amounts that are off at 0.
    for (V::EValueFloat id : {V::eDENOISE_QUALITY, V::eDENOISE_NOISE, V::eDENOISE_COLOR, V::eDENOISE_COLORCLOUDS,
                              V::eDENOISE_BANDING, V::eDENOISE_SMOOTH, V::eDENOISE_HOTPIXEL, V::eDENOISE_SHARPEN,
                              V::eEXPOSE_BRILLIANCE, V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS,
                              V::eEXPOSE_BLACKPOINT, V::eCOLOR_ABERRATION, V::eCOLOR_GAMMA_RED,
                              V::eCOLOR_GAMMA_GREEN, V::eCOLOR_GAMMA_BLUE, V::eFX_FOG, V::eFX_HIGHLIGHTS,
                              V::eFX_GAUSS_BLUR, V::eFX_AURA, V::eFX_SEPIA, V::eFX_GRAIN})
        d.SetValue(id, 0.0f);
    // The white point rests at the upper end; 0.998 already runs its step in the threshold test.
    d.SetValue(V::eEXPOSE_WHITEPOINT, 1.0f);
    // Clarity and micro detail rest at a quarter, with room to go below it as well as above.
    d.SetValue(V::eDETAIL_CLARITY, 0.25f);
    d.SetValue(V::eDETAIL_MICRODETAIL, 0.25f);
    d.SetValue(V::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    return d;
}

// The samples are not smooth: they run 0, 40503, 15470 and so on. The same size gives the same
// picture on each call, so tests can rebuild it instead of keeping a copy.
std::vector<unsigned short> gradient(unsigned w, unsigned h)
{
    std::vector<unsigned short> v(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    return v;
}

// Runs the chain on a plain buffer, with a series that has a size but no pictures.
class RawChainTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The weights stay put: the tests compare records, not pictures.
        ModelSettings().m_bLuminanceAuto = false;
        // This is the full size against which a buffer is measured: a 20 x 15 buffer is treated as
        // a half-size preview.
        m_Series.m_iWidth = 40;
        m_Series.m_iHeight = 30;
    }
    // Develops in place, with category -1 and the whole progress range from 0 to 1. Tests that
    // need another range or a separate destination call the series directly.
    int Develop(const V& d, std::vector<unsigned short>& picture, unsigned w = 40, unsigned h = 30)
    {
        return m_Series.CalcRAWAdjustOnBuffer(d.m_Data, w, h, picture.data(), picture.data(), -1, 0.0f, 1.0f, 1.0f);
    }
    CExposureSeries m_Series;
};

TEST_F(RawChainTest, NeutralRecordRunsNoKernelAndLeavesThePicture)
{
    CRecorder recorder;
    const V d = neutralRecord();
    std::vector<unsigned short> source = gradient(40, 30);
    const std::vector<unsigned short> original = source;
    // Filled with 7 so that a match with the source proves that the chain copied the picture
    // although no step ran.
    std::vector<unsigned short> destination(source.size(), 7);
    EXPECT_EQ(m_Series.CalcRAWAdjustOnBuffer(d.m_Data, 40, 30, source.data(), destination.data(), -1, 0.0f, 1.0f,
                                             1.0f),
              MP_SUCCESS);
    EXPECT_TRUE(recorder.m_Calls.empty());
    EXPECT_EQ(destination, original);
    EXPECT_EQ(source, original);
    // The progress must reach the end even when there is nothing to do.
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);

    // Null buffers end the call before anything is touched.
    EXPECT_EQ(m_Series.CalcRAWAdjustOnBuffer(d.m_Data, 40, 30, nullptr, destination.data(), -1, 0, 1, 1),
              MP_ZEROPOINTER);
    EXPECT_TRUE(recorder.m_Calls.empty());
}

// No recorder is installed here, so a step that ran would reach the engine's kernels and could
// alter samples.
TEST_F(RawChainTest, NeutralRecordWithTheEngineKernelsIsBitIdentical)
{
    const V d = neutralRecord();
    std::vector<unsigned short> picture = gradient(40, 30);
    const std::vector<unsigned short> original = picture;
    EXPECT_EQ(Develop(d, picture), MP_SUCCESS);
    EXPECT_EQ(picture, original);
}

// Picks one parameter of one recorded call: call counts from 0 in running order, and block and
// entry index the parameter array.
struct SBlockCheck
{
    int call;
    int block;
    int entry;
    float value;
};

// One changed value, the exact list of kernels it must start, and the parameters worth checking.
// Entries that are not listed are not compared.
struct SStepRow
{
    V::EValueFloat id;
    float value;
    std::vector<std::string> kernels;
    std::vector<SBlockCheck> checks;
};

TEST_F(RawChainTest, EachChangedValueRunsItsStepWithItsParameters)
{
    // The noise strength goes through a power curve: 0.4 becomes about 0.333. The second of its
    // two runs gets a third of that, about 0.111.
    const float noise = std::pow(0.4f, 1.2f);
    // The slider value is often not what the kernel receives. Gamma 0.9 arrives as 0.7, halfway
    // back to 0.5, clarity 0.5 arrives as 0.75, and a blur of 0.25 is halved to 0.125. Where a
    // kernel serves several values, the table also checks entries that have to stay neutral, such
    // as the green and blue gains of 0.5 beside a red one of 0.7.
    const std::vector<SStepRow> table = {
        {V::eDENOISE_COLOR, 0.3f, {"MP_calcPixelDeNoiseColor"}, {{0, 0, 0, 1.0f}, {0, 1, 0, 0.3f}, {0, 2, 3, 1.0f},
                                                                 {0, 3, 1, 100.0f}}},
        {V::eDENOISE_NOISE, 0.4f, {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD"},
         {{0, 0, 0, noise}, {0, 1, 0, 0.001f}, {1, 0, 0, noise * 0.33333f}, {1, 1, 0, 0.0005f}}},
        {V::eDENOISE_COLORCLOUDS, 0.2f, {"MP_calcPixelColorClouds"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.2f}}},
        {V::eDENOISE_BANDING, 0.2f, {"MP_calcPixelDeNoiseBanding"}, {{0, 0, 0, 1.0f}, {0, 1, 0, 0.2f}}},
        {V::eDENOISE_SMOOTH, 1.0f, {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 0.0625f}, {1, 1, 0, 0.0625f}}},
        {V::eDENOISE_HOTPIXEL, 0.6f, {"MP_calcPixelDeNoiseMedian"},
         {{0, 0, 0, 0.6f}, {0, 1, 1, 0.0f}, {0, 1, 3, 0.8f}, {0, 1, 11, 0.0f}, {0, 2, 1, 100.0f}}},
        {V::eWHITEBALANCE_TEMPERATURE, 0.6f, {"MP_calcPixelColorTemperature"}, {{0, 0, 0, 0.6f}}},
        {V::eWHITEBALANCE_RED, 0.7f, {"MP_calcPixelWhitebalance"},
         {{0, 0, 2, 0.7f}, {0, 0, 3, 0.5f}, {0, 0, 4, 0.5f}, {0, 1, 1, 100.0f}}},
        {V::eCOLOR_CA_RED, 0.6f, {"MP_calcPixelChromaticZoom"},
         {{0, 0, 0, 0.5f}, {0, 2, 0, 0.6f}, {0, 3, 0, 0.0f}, {0, 4, 1, 0.5f}, {0, 5, 1, 100.0f}}},
        {V::eCOLOR_ABERRATION, 0.3f, {"MP_calcPixelChromaticAberration"}, {{0, 0, 0, 0.4f}, {0, 1, 0, 0.3f}}},
        {V::eCOLORBALANCE_MG, 0.9f, {"MP_calcPixelColorBalance"}, {{0, 1, 0, 0.7f}, {0, 0, 0, 0.5f}}},
        {V::eCOLORBALANCE_BLACK_YB, 0.2f, {"MP_calcPixelBWcorrection"}, {{0, 7, 0, 0.2f}, {0, 8, 1, 100.0f}}},
        {V::eEXPOSE_EV, 0.55f, {"MP_calcPixelExposureValue"}, {{0, 0, 0, 0.55f}, {0, 1, 0, 0.5f}}},
        {V::eEXPOSE_BRILLIANCE, 0.5f, {"MP_calcPixelWeighedBW"}, {{0, 1, 1, 100.0f}}},
        {V::eFX_HIGHLIGHTS, 0.5f, {"MP_calcPixelHighlightRecover"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 1.0f}}},
        {V::eEXPOSE_GAMMA, 0.9f, {"MP_calcPixelBasicTools"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 2, 0, 0.7f}}},
        {V::eEXPOSE_DYN_BRIGHTNESS, 0.8f, {"MP_calcPixelDynamicLuminance"},
         {{0, 0, 0, 0.8f}, {0, 2, 0, 0.0f}, {0, 2, 1, 60.0f}}},
        {V::eEXPOSE_SHADOWS, 0.3f, {"MP_calcPixelLightShadow"},
         {{0, 0, 0, 1.0f}, {0, 1, 0, 0.0f}, {0, 2, 0, 0.5f}, {0, 3, 0, 0.3f}}},
        {V::eEXPOSE_BALANCE_LIGHTS, 0.3f, {"MP_calcPixelBalanceShadowLight"}, {{0, 1, 0, 0.3f}}},
        {V::eEXPOSE_WHITEPOINT, 0.9f, {"MP_calcPixelmanualbwpoint"}, {{0, 0, 0, 0.0f}, {0, 1, 0, 0.9f}}},
        {V::eDETAIL_CLARITY, 0.5f, {"MP_calcPixelLocalContrast"},
         {{0, 0, 0, 1.0f}, {0, 1, 0, 0.75f}, {0, 2, 1, 0.5f}, {0, 2, 3, 0.625f}, {0, 2, 5, 0.625f}}},
        {V::eDETAIL_MICRODETAIL, 0.1f, {"MP_calcPixelLocalContrast"}, {{0, 0, 0, 0.1f}, {0, 1, 0, 0.1f}}},
        {V::eCOLOR_DYNAMIC, 0.7f, {"MP_calcPixelColorVibrance"}, {{0, 0, 0, 0.7f}, {0, 1, 11, 1.0f}}},
        {V::eCOLOR_INTENSITY, 0.7f, {"MP_calcPixelColorIntensity"}, {{0, 0, 0, 0.7f}}},
        {V::eCOLOR_GAMMA_GREEN, 0.4f, {"MP_calcPixelGammaColor"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.6f}}},
        {V::eCOLOR_HUE, 0.6f, {"MP_calcPixelHSL"}, {{0, 0, 0, 0.6f}, {0, 1, 0, 0.5f}, {0, 2, 0, 0.5f}}},
        {V::ePALETTE_PURPLE, 0.6f, {"MP_calcPixelColorPalette"}, {{0, 6, 0, 0.6f}, {0, 0, 0, 0.5f}}},
        {V::eCOLOR_SHADOWS, 0.6f, {"MP_calcPixelColorLightShadow"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.6f}}},
        {V::eDISTORTION_VIGNETTE, 1.0f, {"MP_calcPixelVignette"},
         {{0, 0, 0, 0.85f}, {0, 2, 0, 1.0f}, {0, 4, 2, 1.0f}, {0, 4, 4, 1.0f}}},
        {V::eDISTORTION_ZOOM, 0.7f, {"MP_calcPixelRAWGeometry"},
         {{0, 4, 0, 0.2f}, {0, 0, 0, 0.5f}, {0, 7, 0, 0.5f}, {0, 9, 0, 0.5f}, {0, 8, 0, 0.0f}}},
        {V::eDISTORTION_TRAPEZV, 0.8f, {"MP_calcPixelRAWGeometry"}, {{0, 9, 1, 0.2f}}},
        {V::eFX_FOG, 0.4f, {"MP_calcPixelReduceFog"}, {{0, 0, 0, 0.4f}}},
        {V::eFX_GAUSS_BLUR, 0.25f, {"MP_calcPixelGaussSmooth"}, {{0, 0, 0, 0.125f}, {0, 1, 1, 25.0f}}},
        {V::eFX_AURA, 0.5f, {"MP_calcPixelGaussAura"}, {{0, 0, 0, 0.2f}, {0, 1, 0, 0.5f}, {0, 2, 0, 0.1f}}},
        {V::eFX_SEPIA, 0.4f, {"MP_calcPixelSepia"},
         {{0, 0, 1, 0.4f}, {0, 0, 11, 0.4f}, {0, 0, 10, 1.0f}, {0, 1, 2, 237.0f / 255.0f}}},
        {V::eFX_GRAIN, 0.4f, {"MP_calcPixelAddGrain"}, {{0, 0, 0, 0.4f}, {0, 1, 0, 0.0f}}},
        {V::eFX_ND_TOP, 0.3f, {"MP_calcPixelTiltGamma"}, {{0, 0, 0, 0.3f}, {0, 2, 1, 1.0f}, {0, 2, 2, 0.75f}}},
        {V::eFX_ND_BOTTOM, 0.3f, {"MP_calcPixelTiltGamma"}, {{0, 2, 1, 0.0f}, {0, 2, 3, 0.0f}}},
        {V::eFX_ND_LEFT, 0.3f, {"MP_calcPixelTiltGamma"}, {{0, 2, 0, 1.0f}, {0, 2, 1, 0.25f}}},
        {V::eFX_ND_RIGHT, 0.3f, {"MP_calcPixelTiltGamma"}, {{0, 2, 0, 0.0f}, {0, 2, 3, 0.75f}}},
        {V::eDENOISE_SHARPEN, 0.5f, {"MP_calcPixelHDLumSharpen"}, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.001f}}},
    };
    for (const SStepRow& row : table) {
        SCOPED_TRACE(V::GetValueName(row.id).toStdString());
        // A new recorder for each row, so the call indexes in the checks start at 0 again.
        CRecorder recorder;
        V d = neutralRecord();
        d.SetValue(row.id, row.value);
        std::vector<unsigned short> picture = gradient(40, 30);
        EXPECT_EQ(Develop(d, picture), MP_SUCCESS);
        // Has to be an assertion, because the checks below index the recorded calls and would read
        // past the end if one were absent.
        ASSERT_EQ(recorder.Names(), row.kernels);
        for (const SBlockCheck& c : row.checks)
            EXPECT_NEAR(recorder.m_Calls[c.call].params->p[c.block][c.entry], c.value, 1e-5f)
                << "call " << c.call << " block " << c.block << " entry " << c.entry;
        // These hold for each call of the chain at full size: it works in place, passes the
        // category on, runs with kernel output switched off and has a preview scale of 1.
        for (const SCall& call : recorder.m_Calls) {
            EXPECT_EQ(call.width, 40u);
            EXPECT_TRUE(call.inPlace);
            EXPECT_EQ(call.category, -1);
            EXPECT_EQ(call.output, 0);
            EXPECT_FLOAT_EQ(call.params->previewscalingfactor, 1.0f);
        }
        // A lone step covers the whole range.
        const SCall& last = recorder.m_Calls.back();
        // Blur, aura and grain are left out because their span is not the whole share; for grain
        // the next test shows half of it. Steps with two runs are left out by the count.
        if (recorder.m_Calls.size() == 1 && row.id != V::eFX_GAUSS_BLUR && row.id != V::eFX_AURA
            && row.id != V::eFX_GRAIN) {
            EXPECT_FLOAT_EQ(last.start, 0.0f);
            EXPECT_FLOAT_EQ(last.range, 1.0f);
        }
    }
}

TEST_F(RawChainTest, StepsShareTheProgressRangeByWeight)
{
    CRecorder recorder;
    V d = neutralRecord();
    d.SetValue(V::eDENOISE_NOISE, 0.5f); // weight 995.8 x 0.1, two runs 3/4 and 1/4
    d.SetValue(V::eFX_GRAIN, 0.5f);      // weight 41.9, half its share as span
    std::vector<unsigned short> picture = gradient(40, 30);
    // A picture's range within a series of two: the second half.
    m_Series.CalcRAWAdjustOnBuffer(d.m_Data, 40, 30, picture.data(), picture.data(), 22, 0.5f, 0.5f, 2.0f);
    // Two runs for the noise and one for the grain.
    ASSERT_EQ(recorder.m_Calls.size(), 3u);
    // With these weights the noise takes 99.58 / 141.48, about 0.704 of the chain. In the second
    // half of the range its first run starts at 0.5 and spans about 0.264, the second starts at
    // 0.764 and spans 0.088. The grain starts at 0.852 and spans 0.074.
    const float lum = 99.58f, grain = 41.9f, total = lum + grain;
    EXPECT_NEAR(recorder.m_Calls[0].start, 0.5f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[0].range, 0.75f * lum / total * 0.5f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[1].start, 0.5f + 0.75f * lum / total / 2.0f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[1].range, 0.25f * lum / total * 0.5f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[2].start, 0.5f + lum / total / 2.0f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[2].range, 0.5f * grain / total * 0.5f, 1e-6f);
    EXPECT_EQ(recorder.m_Calls[2].category, 22);
}

TEST_F(RawChainTest, ThresholdEdges)
{
    // A case can set several values, because the white balance is judged by how its channels
    // relate and not one by one.
    struct SCase
    {
        const char* what;
        std::vector<std::pair<V::EValueFloat, float>> values;
        bool runs;
        float strength; // block 1 entry 0 of the call, when it runs
    };
    // Equal gains of 0.7 run nothing although each is away from 0.5: what counts is the difference
    // between the channels, and 0.0005 is still too little. Clarity is passed on unchanged below
    // 0.25 and counts double above it, so 0.3 becomes 0.25 + 2 x 0.05 = 0.35. The temperature
    // 0.3486 lies about 0.00045 from its resting point and stays off.
    const std::vector<SCase> cases = {
        {"white balance all 0.7",
         {{V::eWHITEBALANCE_RED, 0.7f}, {V::eWHITEBALANCE_GREEN, 0.7f}, {V::eWHITEBALANCE_BLUE, 0.7f}}, false, 0},
        {"white balance green 0.0005 off",
         {{V::eWHITEBALANCE_RED, 0.7f}, {V::eWHITEBALANCE_GREEN, 0.7005f}, {V::eWHITEBALANCE_BLUE, 0.7f}}, false, 0},
        {"clarity 0.2", {{V::eDETAIL_CLARITY, 0.2f}}, true, 0.2f},
        {"clarity 0.5", {{V::eDETAIL_CLARITY, 0.5f}}, true, 0.75f},
        {"clarity 0.3", {{V::eDETAIL_CLARITY, 0.3f}}, true, 0.35f},
        {"clarity 0.2505", {{V::eDETAIL_CLARITY, 0.2505f}}, false, 0},
        {"temperature within 0.001", {{V::eWHITEBALANCE_TEMPERATURE, 0.3486f}}, false, 0},
        {"white point 0.998", {{V::eEXPOSE_WHITEPOINT, 0.998f}}, true, 0.998f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CRecorder recorder;
        V d = neutralRecord();
        for (const auto& [id, value] : c.values)
            d.SetValue(id, value);
        std::vector<unsigned short> picture = gradient(40, 30);
        Develop(d, picture);
        // At most one step may run per case, so a changed value that also started another step
        // would fail here.
        ASSERT_EQ(recorder.m_Calls.size(), c.runs ? 1u : 0u);
        if (c.runs) {
            EXPECT_NEAR(recorder.m_Calls[0].params->p[1][0], c.strength, 1e-6f);
        }
    }

    // The rotation has a finer threshold than the zoom: an offset of 0.0005 makes the rotation
    // active but not the zoom, which needs more, here 0.002.
    V d = neutralRecord();
    d.SetValue(V::eDISTORTION_ROTATE, 0.5005f);
    EXPECT_TRUE(CExposureSeries::IsRAWAdjustDistortionActive(d.m_Data));
    d = neutralRecord();
    d.SetValue(V::eDISTORTION_ZOOM, 0.5005f);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(d.m_Data));
    d.SetValue(V::eDISTORTION_ZOOM, 0.502f);
    EXPECT_TRUE(CExposureSeries::IsRAWAdjustDistortionActive(d.m_Data));
    // Vignette and automatic fit do not count as a distortion on their own, since neither moves a
    // picture point by itself.
    d = neutralRecord();
    d.SetValue(V::eDISTORTION_VIGNETTE, 0.9f);
    d.SetValue(V::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(d.m_Data));
}

TEST_F(RawChainTest, EngineSettingsAreRestoredAfterAFailingKernelToo)
{
    // With 0 the record asks for the mode that is already set, so only the second pass shows that
    // the panorama mode is switched and put back.
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        CRecorder recorder;
        recorder.m_strFail = "MP_calcPixelExposureValue";
        // Switched on beforehand so that both effects are visible: the recorded calls must see 0,
        // and the 1 must be back afterwards.
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetPanoramaMode(0);
        V d = neutralRecord();
        d.SetValue(V::ePANORAMA_MODE, panorama == 1);
        d.SetValue(V::eEXPOSE_EV, 0.7f);
        d.SetValue(V::eCOLOR_HUE, 0.7f);
        std::vector<unsigned short> picture = gradient(40, 30);
        // The failure is reported and the chain goes on with the next step.
        EXPECT_EQ(Develop(d, picture), MP_KERNELNOTBUILT);
        // The second step runs and succeeds, yet the chain still returns the failure of the first.
        ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"MP_calcPixelExposureValue", "MP_calcPixelHSL"}));
        for (const SCall& call : recorder.m_Calls) {
            EXPECT_EQ(call.panorama, panorama);
            EXPECT_EQ(call.output, 0);
        }
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    }
}

// A 20 x 15 buffer of a 40 x 30 series has a scale of 0.5, and both strengths are multiplied by
// its square root, about 0.707. The noise strength of 1.0 is not altered by the power curve, so it
// arrives as 0.707, and the sharpening of 0.8 arrives as about 0.566.
TEST_F(RawChainTest, ReducedPreviewScalesDenoiseAndSharpening)
{
    CRecorder recorder;
    V d = neutralRecord();
    d.SetValue(V::eDENOISE_NOISE, 1.0f);
    d.SetValue(V::eDENOISE_SHARPEN, 0.8f);
    std::vector<unsigned short> picture = gradient(20, 15);
    Develop(d, picture, 20, 15);
    ASSERT_EQ(recorder.m_Calls.size(), 3u);
    EXPECT_NEAR(recorder.m_Calls[0].params->previewscalingfactor, 0.5f, 1e-6f);
    EXPECT_NEAR(recorder.m_Calls[0].params->p[0][0], std::sqrt(0.5f), 1e-5f);
    // Index 2, because the noise takes the first two calls.
    EXPECT_NEAR(recorder.m_Calls[2].params->p[0][0], 0.8f * std::sqrt(0.5f), 1e-5f);
}

TEST_F(RawChainTest, BrillianceMixesTheStepInBySquareRoot)
{
    // A kernel that writes a constant: the blend then shows its weight.
    CExposureSeries::SetRAWKernelRunner([](const char*, unsigned w, unsigned h, float*, float* dst, unsigned,
                                           unsigned, MP_Params*, int, float, float, bool, bool) {
        // The buffers are passed as float pointers but hold 16-bit samples.
        auto* p = reinterpret_cast<unsigned short*>(dst);
        for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; ++i)
            p[i] = 40000;
        return MP_SUCCESS;
    });
    V d = neutralRecord();
    // The square root of 0.25 is 0.5, so half of the step from 20000 to 40000 remains and gives
    // 30000.
    d.SetValue(V::eEXPOSE_BRILLIANCE, 0.25f);
    std::vector<unsigned short> picture(40 * 30 * 3, 20000);
    Develop(d, picture);
    // The constant kernel has to go before the recorder below installs its own runner.
    CExposureSeries::SetRAWKernelRunner(nullptr);
    // a = 0.5 x 16384: the mean of before and after.
    EXPECT_EQ(picture[0], 30000);
    EXPECT_EQ(picture.back(), 30000);

    // Without memory for the copy the step keeps its full effect.
    CRecorder recorder;
    // The failure switch is process-wide, so it is set back to -1 right after the call. Otherwise
    // later allocations would fail as well.
    MP_SetAllocationFailureAfter(0);
    std::vector<unsigned short> other(40 * 30 * 3, 20000);
    Develop(d, other);
    MP_SetAllocationFailureAfter(-1);
    // The step still runs once; what is lost without the copy is the blending, not the kernel
    // call.
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"MP_calcPixelWeighedBW"}));
}

TEST_F(RawChainTest, MinimumPreviewSize)
{
    const struct
    {
        // The sizes fit a scale that is the larger of 160 / width and 120 / height, with fractions
        // cut off and no enlargement. 6000 x 4000 takes 0.03 and gives 180 x 120, 1920 x 1080
        // gives 213.3 and so 213. For 161 x 121 the width decides. 150 x 2000 is already narrower
        // than 160 and stays as it is.
        unsigned w, h, ew, eh;
    } table[] = {{4000, 3000, 160, 120}, {6000, 4000, 180, 120}, {1920, 1080, 213, 120}, {150, 2000, 150, 2000},
                 {161, 121, 160, 120}};
    for (const auto& row : table) {
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(row.w, row.h, &w, &h);
        EXPECT_EQ(w, row.ew) << row.w << "x" << row.h;
        EXPECT_EQ(h, row.eh) << row.w << "x" << row.h;
    }
    // Either output may be null and the other is still filled. The last call, with both null,
    // passes if it returns.
    unsigned h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(4000, 3000, nullptr, &h);
    EXPECT_EQ(h, 120u);
    CExposureSeries::CalcRAWAdjustMinimumSize(4000, 3000, nullptr, nullptr);
}
} // namespace

namespace
{
// Records titles and progress besides the messages.
class CTitleProgress : public CRecordingProgress
{
public:
    void SetWindowTitle(const QString& title) override { m_Titles << title; }
    // Keeps the category of the series development and drops the others, so that the indexes used
    // in the tests do not shift.
    void SetProgress(int category, float progress) override
    {
        if (category == 22)
            m_Progress.push_back(progress);
    }
    QStringList m_Titles;
    std::vector<float> m_Progress;
};

// Adds pictures, previews and a recording sink to the chain test. The inherited Develop serves as
// the reference for what the series has to produce.
class RawSeriesTest : public RawChainTest
{
protected:
    void SetUp() override
    {
        RawChainTest::SetUp();
        // Installed after the base class has set up, so that a sink set there cannot take the
        // place of this one.
        ModelProgress::SetSink(&m_Titles);
        m_Series.m_iWidthPrev = 20;
        m_Series.m_iHeightPrev = 15;
    }
    // The seed shifts the sample pattern, so pictures with different seeds differ and a mix-up
    // between them is noticed. The series holds the returned pointer in its vector, and the tests
    // only look through it.
    CExposure* Add(const char* name, unsigned seed, bool dark = false, bool flat = false)
    {
        auto* p = new CExposure;
        p->m_strFileName = QString::fromLatin1(name);
        p->m_iWidth = 40;
        p->m_iHeight = 30;
        p->m_iWidthPrev = 20;
        p->m_iHeightPrev = 15;
        EXPECT_TRUE(p->CreateBuffer());
        for (size_t i = 0; i < 40 * 30 * 3; ++i)
            p->m_pBuffer[i] = static_cast<unsigned short>(((i + seed) * 2654435761u) >> 17);
        p->m_bDark = dark;
        p->m_bFlat = flat;
        m_Series.m_vecExposures.append(p);
        return p;
    }
    // Computed from the master's samples at this moment, so the master must be filled before. The
    // 0.7 has to match the value used for the comparison picture in the test.
    CExposure* AddSynthetic(CExposure* master)
    {
        auto* s = new CExposure;
        s->m_strFileName = QStringLiteral("synthetic");
        EXPECT_TRUE(s->Synthetic(master, 0.7f));
        m_Series.m_vecExposures.append(s);
        return s;
    }
    static std::vector<unsigned short> Samples(const unsigned short* p, size_t n) { return {p, p + n}; }
    CTitleProgress m_Titles;
};

TEST_F(RawSeriesTest, DevelopsThePicturesButNotDarkFlatOrSyntheticOnes)
{
    // The test compares full-size buffers, so the preview mode is off.
    ModelSettings().m_bPreviewMode = false;
    CExposure* dark = Add("dark", 1, true);
    CExposure* a = Add("a", 2);
    CExposure* flat = Add("flat", 3, false, true);
    CExposure* b = Add("b", 4);
    m_Series.SetMaster(a);
    CExposure* synthetic = AddSynthetic(a);
    const size_t n = 40 * 30 * 3;
    // Copies, because the development overwrites the buffers in place.
    const auto darkBefore = Samples(dark->m_pBuffer, n);
    const auto flatBefore = Samples(flat->m_pBuffer, n);
    const auto aBefore = Samples(a->m_pBuffer, n);

    V d = neutralRecord();
    d.SetValue(V::eEXPOSE_EV, 0.55f);
    // No recorder is installed, so the engine's kernels run and the samples really change. Without
    // a painter there are no masks to follow.
    EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, nullptr), MP_SUCCESS);

    EXPECT_EQ(Samples(dark->m_pBuffer, n), darkBefore);
    EXPECT_EQ(Samples(flat->m_pBuffer, n), flatBefore);
    EXPECT_NE(Samples(a->m_pBuffer, n), aBefore);
    // The same development by hand.
    std::vector<unsigned short> expected = aBefore;
    // Running the same record over the saved samples must give the same result, which shows that
    // the series adds nothing to the chain.
    EXPECT_EQ(Develop(d, expected), MP_SUCCESS);
    EXPECT_EQ(Samples(a->m_pBuffer, n), expected);

    // Each preview is the developed picture scaled down.
    for (CExposure* p : {a, b}) {
        std::vector<unsigned short> preview(20 * 15 * 3);
        MP_MT_zoomPreviewPicture(p->m_pBuffer, preview.data(), 20, 15, 20, 40, 30, 0, 0, 40, 30);
        EXPECT_EQ(Samples(p->m_pBufferPrev, preview.size()), preview);
    }
    // The synthetic picture follows the developed master.
    CExposure fresh;
    // Made from the master after its development. Had the series left the synthetic picture alone,
    // it would still match the undeveloped master.
    ASSERT_TRUE(fresh.Synthetic(a, 0.7f));
    EXPECT_EQ(Samples(synthetic->m_pBuffer, n), Samples(fresh.m_pBuffer, n));

    const QString title = QStringLiteral("RAW-Entwicklung");
    // Two titles per developed picture, and the total is 2 of the 5 in the series: dark, flat and
    // synthetic pictures are not counted.
    EXPECT_EQ(m_Titles.m_Titles,
              (QStringList{title + " 1/2", title + " 1/2", title + " 2/2", title + " 2/2"}));
    // The progress after the first and the second picture; later reports are not checked.
    ASSERT_GE(m_Titles.m_Progress.size(), 2u);
    EXPECT_FLOAT_EQ(m_Titles.m_Progress[0], 0.5f);
    EXPECT_FLOAT_EQ(m_Titles.m_Progress[1], 1.0f);
}

TEST_F(RawSeriesTest, MasksFollowOnlyAGeometryChange)
{
    Add("a", 1);
    Add("b", 2);
    std::vector<unsigned short> standard(8 * 6, 1000), composite(8 * 6, 2000), texture(8 * 6, 3000),
        image(8 * 6 * 3, 4000);
    // The painter gets bare pointers into the vectors above, so they have to outlive it. The slots
    // 0, 1 and 15 leave gaps, so a walk that ended at the first empty slot would miss some.
    SSePa_Data painter;
    painter.SetMaskResolution(8, 6);
    painter.m_apStandardMask[0] = standard.data();
    painter.m_apCompositeMask[1] = composite.data();
    painter.m_apCompositeImage[1] = image.data();
    painter.m_apTextureMask[15] = texture.data();

    {
        // Vignette alone: the pictures only.
        CRecorder recorder;
        V d = neutralRecord();
        d.SetValue(V::eDISTORTION_VIGNETTE, 0.8f);
        EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, &painter), MP_SUCCESS);
        // One call for each of the two pictures and none for a mask.
        EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"MP_calcPixelVignette", "MP_calcPixelVignette"}));
        EXPECT_FLOAT_EQ(m_Titles.m_Progress.back(), 1.0f);
    }
    {
        // The values of the first run have to go, since this block indexes the list from its
        // start.
        m_Titles.m_Progress.clear();
        CRecorder recorder;
        recorder.m_bMark = true;
        V d = neutralRecord();
        d.SetValue(V::eDISTORTION_ROTATE, 0.6f);
        EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, &painter), MP_SUCCESS);
        // Two pictures, then three masks and one composite picture.
        ASSERT_EQ(recorder.m_Calls.size(), 6u);
        // The first two calls are the pictures. The others have the mask size, get the same
        // rotation of 0.6 and carry category -1, so they do not report under the series.
        for (size_t i = 2; i < 6; ++i) {
            EXPECT_EQ(recorder.m_Calls[i].width, 8u);
            EXPECT_EQ(recorder.m_Calls[i].category, -1);
            EXPECT_NEAR(recorder.m_Calls[i].params->p[3][0], 0.6f, 1e-6f);
        }
        // The masks went through the work buffer and back: the mark on the
        // first red sample reached them.
        EXPECT_EQ(standard[0], 1000 ^ 0x0101);
        EXPECT_EQ(composite[0], 2000 ^ 0x0101);
        EXPECT_EQ(texture[0], 3000 ^ 0x0101);
        EXPECT_EQ(image[0], 4000 ^ 0x0101);
        // The neighbouring sample shows that the way through the three-channel work buffer and
        // back leaves the other mask values alone.
        EXPECT_EQ(standard[1], 1000);
        // With masks to follow, the two pictures take 0.7 of the progress range; with the vignette
        // alone they reached 1.0.
        EXPECT_FLOAT_EQ(m_Titles.m_Progress[1], 0.7f);
        EXPECT_FLOAT_EQ(m_Titles.m_Progress.back(), 0.9f);
    }
    {
        // Without memory for the masks' work buffer nothing is developed.
        CRecorder recorder;
        V d = neutralRecord();
        d.SetValue(V::eDISTORTION_LENS, 0.6f);
        MP_SetAllocationFailureAfter(0);
        EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, &painter), MP_OUTOFMEMORY);
        MP_SetAllocationFailureAfter(-1);
        // The work buffer must be requested before the first picture is developed. Otherwise a
        // failure would leave developed pictures beside masks of the old geometry.
        EXPECT_TRUE(recorder.m_Calls.empty());
        EXPECT_EQ(m_Titles.Errors(), 1);
    }
}

TEST_F(RawSeriesTest, FailuresAreReportedAndNoPictureStillCountsOne)
{
    Add("a", 1);
    {
        CRecorder recorder;
        recorder.m_strFail = "MP_calcPixelHSL";
        V d = neutralRecord();
        d.SetValue(V::eCOLOR_HUE, 0.6f);
        MP_UI_SetShowExecuteKernelOutput(1);
        EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, nullptr), MP_KERNELNOTBUILT);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
        // The error message starts with the picture's name, so the user can tell which one failed.
        EXPECT_EQ(m_Titles.Count(2, QStringLiteral("a: ")), 1);
    }
    // Turns the only picture into a dark frame, which leaves a series with nothing to develop.
    for (CExposure* p : m_Series.m_vecExposures)
        p->m_bDark = true;
    m_Titles.m_Titles.clear();
    m_Titles.m_Progress.clear();
    // Created after the first recorder's block has ended, because that one's destructor clears the
    // hook and would otherwise remove this runner.
    CRecorder recorder;
    V d = neutralRecord();
    d.SetValue(V::eCOLOR_HUE, 0.6f);
    // A series without pictures to develop counts as a success, even though the record asks for a
    // step.
    EXPECT_EQ(m_Series.CalcRAWAdjust(d.m_Data, nullptr), MP_SUCCESS);
    EXPECT_TRUE(recorder.m_Calls.empty());
    EXPECT_TRUE(m_Titles.m_Titles.isEmpty());
}
} // namespace
