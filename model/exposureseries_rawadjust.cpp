// RAW development: the chain of engine kernels that develops one picture with
// a record of RAW adjust values, and its application to every picture of the
// series and to the selective painter's masks.
#include "exposureseries.h"

#include "modelprogress.h"
#include "modelsettings.h"
#include "rawmoduledata.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_sp_data.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_zoom.h"
#include "openclmanager.h"

#include <QMutex>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <cstdlib>

namespace
{
using V = SRawModuleData;

// A step runs only for values at least this far from their neutral position;
// finer differences are below what a control can show.
constexpr float kNeutralTolerance = 0.001f;
// Rotation and lens distortion act on the whole picture's edges, so a
// tenfold finer change already moves pixels.
constexpr float kFineGeometryTolerance = 0.0001f;
constexpr float kNeutralTemperature = 0.34814814f;
constexpr int kRAWCategory = 22;
// The development's failures as the progress window shows them.
const char* const kNotDeveloped =
    QT_TRANSLATE_NOOP("CExposureSeries", "Das Bild konnte nicht vollständig entwickelt werden.");
const char* const kMasksNotFitted =
    QT_TRANSLATE_NOOP("CExposureSeries", "Die Masken konnten nicht an die neue Geometrie angepasst werden.");

// Guards s_Runner, which one thread may replace while another is about to start a development.
QMutex s_RunnerMutex;
CExposureSeries::RAWKernelRunner s_Runner;

// Returns a copy taken under the lock, so the caller can run kernels without holding it and is not
// affected when the runner is replaced meanwhile. With no runner set, the kernels go to
// OpenCLManager.
CExposureSeries::RAWKernelRunner currentRunner()
{
    QMutexLocker lock(&s_RunnerMutex);
    if (s_Runner)
        return s_Runner;
    return &OpenCLManager::executeKernel;
}

// The value as the record stores it: the chain does not clamp.
float raw(const MP_RAWADJUST_DATA& data, V::EValueFloat id)
{
    // The lookup by id needs a complete SRawModuleData, so the record is copied into a temporary
    // one. The value is read out before the temporary ends; a pointer into it must not be
    // returned.
    V values;
    values.m_Data = data;
    return *values.GetValuePtr(id);
}

// A difference equal to the tolerance already counts as a change. Around a neutral 0.5, a value of
// 0.5005 is ignored and 0.502 runs the step. A NaN compares false and so leaves the step out.
bool changed(float value, float neutral, float tolerance = kNeutralTolerance)
{
    return std::fabs(value - neutral) >= tolerance;
}

// Writes six pairs, x at the even places and height at the odd ones: (0, 1), (0.2, 1) up to (1,
// 1). With the height at 1 throughout, the step acts equally over the whole range.
void flatMask(MP_Params& p, int block)
{
    for (int i = 0; i < 6; ++i) {
        p.p[block][2 * i] = 0.2f * static_cast<float>(i);
        p.p[block][2 * i + 1] = 1.0f;
    }
}

// Six points at x = 0, 0.2 .. 1 with the given heights.
void curve(MP_Params& p, int block, const float (&heights)[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[block][2 * i] = 0.2f * static_cast<float>(i);
        p.p[block][2 * i + 1] = heights[i];
    }
}

// The second entry is the opacity in percent, so the step's result counts in full. Steps that want
// a weaker mix, such as the dynamic brightness or the blur, fill this block themselves.
void plainBlend(MP_Params& p, int block)
{
    p.p[block][0] = 0.0f;
    p.p[block][1] = 100.0f;
}

// The whole block is cleared because one MP_Params serves all steps in turn. A block that is the
// geometry here may have held curve points or a slider value for the step before, and these would
// otherwise be taken as a distortion.
void noGeometry(MP_Params& p, int block) { std::memset(p.p[block], 0, sizeof(p.p[block])); }

// Local contrast treats 0.25 as no change; above it the slider strengthens
// twice as steeply as it softens below.
float detailStrength(float c) { return c <= 0.25f ? c : 0.25f + 2.0f * (c - 0.25f); }

// Spreads three strengths over the six curve points; each inner point takes one of them in full
// and a quarter of a neighbour. With all three at 0.5 the heights are 0.5, 0.625, 0.625, 0.625,
// 0.625, 0.5; with s = 1 and the others 0 they are 1, 1, 0.25, 0, 0, 0. The clamp is needed
// because a sum can exceed 1.
void detailCurve(MP_Params& p, int block, float s, float m, float l)
{
    const float heights[6] = {MP_clamp(s, 0.0f, 1.0f),
                              MP_clamp(s + 0.25f * m, 0.0f, 1.0f),
                              MP_clamp(0.25f * s + m, 0.0f, 1.0f),
                              MP_clamp(m + 0.25f * l, 0.0f, 1.0f),
                              MP_clamp(0.25f * m + l, 0.0f, 1.0f),
                              MP_clamp(l, 0.0f, 1.0f)};
    curve(p, block, heights);
}

// Shared by the picture chain and the mask distortion, so that a mask is bent by the same numbers
// as the picture it belongs to. A change made for one of them alone would shift the masks against
// the image.
void geometryBlocks(MP_Params& p, const MP_RAWADJUST_DATA& d)
{
    p.p[0][0] = raw(d, V::eDISTORTION_LENS);
    p.p[1][0] = raw(d, V::eDISTORTION_VERTICAL);
    p.p[2][0] = raw(d, V::eDISTORTION_HORIZONTAL);
    p.p[3][0] = raw(d, V::eDISTORTION_ROTATE);
    // Zoom is handed over as an offset, so the neutral 0.5 becomes 0, while most of the other
    // values keep 0.5 as their centre.
    p.p[4][0] = raw(d, V::eDISTORTION_ZOOM) - 0.5f;
    p.p[5][0] = raw(d, V::eDISTORTION_ASPECT);
    p.p[6][0] = raw(d, V::eDISTORTION_SCROLLH);
    p.p[6][1] = raw(d, V::eDISTORTION_SCROLLV);
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = d.iDistortionAutofit != 0 ? 1.0f : 0.0f;
    // These four run the other way round from the record: 0.7 becomes 0.3 and the neutral 0.5
    // stays 0.5. Mind the order too, horizontal before vertical for the trapeze but vertical
    // before horizontal for the stretch.
    p.p[9][0] = 1.0f - raw(d, V::eDISTORTION_TRAPEZH);
    p.p[9][1] = 1.0f - raw(d, V::eDISTORTION_TRAPEZV);
    p.p[9][2] = 1.0f - raw(d, V::eDISTORTION_STRETCHV);
    p.p[9][3] = 1.0f - raw(d, V::eDISTORTION_STRETCHH);
}

// Zeroes every parameter block, then fills the header, so it belongs before the first step and not
// between steps. fullWidth and fullHeight describe the whole picture, width and height the buffer
// being worked on; their relation gives the scale for a preview.
void clearHeader(MP_Params& p, int fullWidth, int fullHeight, unsigned width, unsigned height)
{
    std::memset(&p, 0, sizeof(p));
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    // When the full size is not known, the factor is 1 and the buffer is treated as full size.
    p.previewscalingfactor = fullWidth > 0 && fullHeight > 0
        ? MP_UI_GetPreviewScalingFactorFromResolution(fullWidth, fullHeight, static_cast<int>(width),
                                                      static_cast<int>(height))
        : 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
}

// The engine settings a development changes for its duration.
class CEngineSettingsScope
{
public:
    // The initialisers read the current settings before the body changes them. A negative
    // panoramaMode leaves that mode as it is, which the mask functions and the series loop rely
    // on.
    explicit CEngineSettingsScope(int panoramaMode)
        : m_iOutput(MP_UI_GetShowExecuteKernelOutput())
        , m_iPanorama(MP_UI_GetPanoramaMode())
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        if (panoramaMode >= 0)
            MP_UI_SetPanoramaMode(panoramaMode);
    }
    // Restoring in the destructor covers early returns and exceptions as well. Nested scopes
    // unwind in reverse order, so the inner one in CalcRAWAdjustOnBuffer gives back the state set
    // by the outer one in CalcRAWAdjust.
    ~CEngineSettingsScope()
    {
        MP_UI_SetShowExecuteKernelOutput(m_iOutput);
        MP_UI_SetPanoramaMode(m_iPanorama);
    }
    // The output setting as it was before the scope silenced it; asking the engine inside the
    // scope would give 0.
    int Output() const { return m_iOutput; }

private:
    int m_iOutput;
    int m_iPanorama;
};

// Engine allocations, so that a test can make them fail.
struct SFree
{
    // The buffers come from MP_malloc, so the standard deleter for arrays would not match them.
    void operator()(void* p) const { std::free(p); }
};
using CSamples = std::unique_ptr<unsigned short[], SFree>;
// Takes the number of samples, not pixels: a picture with three channels needs width x height x 3.
// The result may be null when memory runs out, so each caller has to test it.
CSamples allocSamples(std::size_t samples)
{
    return CSamples(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(samples, sizeof(unsigned short), 1))));
}

// Despite its name, worst is not ranked by severity: the first result other than MP_SUCCESS stays.
// Success, failure A, failure B yields A.
int keepFirstFailure(int worst, int result) { return worst != MP_SUCCESS ? worst : result; }

// One run of the chain: the plan's total weight, the weight done, and the
// caller's progress range.
class CChainRun
{
public:
    // The runner is fetched once, so a whole chain goes through the same one even if another is
    // set while it runs. divisor is expected to be the reciprocal of width01; both describe the
    // same part of the progress bar.
    CChainRun(unsigned width, unsigned height, unsigned short* picture, int category, float start, float width01,
              float divisor)
        : m_uiWidth(width)
        , m_uiHeight(height)
        , m_pPicture(picture)
        , m_iCategory(category)
        , m_fStart(start)
        , m_fWidth(width01)
        , m_fDivisor(divisor)
        , m_Runner(currentRunner())
    {
    }

    // Call it before the first Kernel and only with a total above 0, because progress is divided
    // by it. The initial 1 covers a plan in which no step runs.
    void SetTotal(float total) { m_fTotal = total; }

    // Runs the kernel over a span of spanWeight and then counts doneWeight
    // as done (a few steps pass only part of their share as their span).
    void Kernel(const char* name, MP_Params& params, float spanWeight, float doneWeight)
    {
        // With start 0.35, width 0.35 and divisor 1 / 0.35, a chain whose weight is half done
        // begins the next step at 0.35 + 0.5 x 0.35 = 0.525. A step holding a fifth of the total
        // then spans 0.07.
        const float start = m_fStart + (m_fDone / m_fTotal) / m_fDivisor;
        const float span = (spanWeight / m_fTotal) * m_fWidth;
        float* buffer = reinterpret_cast<float*>(m_pPicture);
        // Input and output are the same buffer, so each step works on the result of the one
        // before. The cast to float only fits the runner's signature; the samples remain 16-bit.
        const int result = m_Runner(name, m_uiWidth, m_uiHeight, buffer, buffer, 6, 6, &params, m_iCategory, start,
                                    span, true, true);
        if (result != MP_SUCCESS)
            std::printf("CExposureSeries::CalcRAWAdjustOnBuffer() -> %s failed: %d\n", name, result);
        // A failed step does not stop the chain. The later ones still run on whatever the buffer
        // holds, the weight is counted so that the progress goes on, and the first failure is what
        // Result returns.
        m_iResult = keepFirstFailure(m_iResult, result);
        m_fDone += doneWeight;
    }
    void Kernel(const char* name, MP_Params& params, float weight) { Kernel(name, params, weight, weight); }
    void Fail(int result) { m_iResult = keepFirstFailure(m_iResult, result); }
    int Result() const { return m_iResult; }

private:
    unsigned m_uiWidth;
    unsigned m_uiHeight;
    unsigned short* m_pPicture;
    int m_iCategory;
    float m_fStart;
    float m_fWidth;
    float m_fDivisor;
    float m_fTotal = 1.0f;
    float m_fDone = 0.0f;
    int m_iResult = MP_SUCCESS;
    CExposureSeries::RAWKernelRunner m_Runner;
};

// Changes the luminance weights in the engine itself and returns nothing. In automatic mode they
// are derived from the pixels passed in, so the call has to be repeated once steps have altered
// them.
void setLuminanceWeights(const SModelSettings& settings, unsigned short* picture, unsigned width, unsigned height)
{
    if (settings.m_bLuminanceAuto)
        MP_UI_SetLuminanceRGBFromBuffer(picture, static_cast<int>(width), static_cast<int>(height), 1);
    else
        settings.SetLuminanceRGBBySliderValues();
}

// The steps in chain order; kStepCount marks the end.
enum EStep {
    // These values only index the plan; the real order is that of the blocks in
    // CalcRAWAdjustOnBuffer, and the two should be kept alike. A new step needs an entry here, a
    // set line in makePlan and its own block there. With the block left out, its weight would
    // still be in the total and the progress would fall short.
    eColorNoise, eLumNoise, eColorClouds, eBanding, eSmooth, eHotPixel, eTemperature, eWhiteBalance,
    eChromaticZoom, eAberration, eColorBalance, eBlackWhite, eExposure, eBrilliance, eHighlights, eBasicTools,
    eDynamic, eLightShadow, eBalance, eBlackWhitePoint, eClarity, eMicroDetail, eVibrance, eIntensity,
    eGammaColor, eHue, ePalette, eColorLightShadow, eVignette, eGeometry, eFog, eGaussBlur, eAura, eSepia,
    eGrain, eNDTop, eNDBottom, eNDLeft, eNDRight, eSharpen, kStepCount
};

// A step that makePlan does not mention stays off with weight 0. total sums only the steps that
// run, which lets the progress reach its end whichever sliders were moved.
struct SPlan
{
    bool run[kStepCount] = {};
    float weight[kStepCount] = {};
    float total = 0.0f;
};

// Decides from the record alone, before any pixel is touched, which steps run and how much of the
// progress each takes. The neutral value differs by slider, 0, 0.25, 0.5 or 1, and must match what
// the step treats as no change; otherwise it would run on untouched records or skip a wanted
// effect.
SPlan makePlan(const MP_RAWADJUST_DATA& d)
{
    auto v = [&d](V::EValueFloat id) { return raw(d, id); };
    auto anyChanged = [&v](std::initializer_list<V::EValueFloat> ids, float neutral) {
        for (V::EValueFloat id : ids)
            if (changed(v(id), neutral))
                return true;
        return false;
    };
    // Noise reduction and sharpening get a larger share with higher quality. The factor is 0.1 at
    // quality 0, 1.6 at 0.5 and 3.1 at 1, so luminance noise weighs 995.8 x 1.6 = 1593.3 at the
    // middle setting.
    const float q = 3.0f * v(V::eDENOISE_QUALITY) + 0.1f;
    const float r = v(V::eWHITEBALANCE_RED), g = v(V::eWHITEBALANCE_GREEN), b = v(V::eWHITEBALANCE_BLUE);
    SPlan plan;
    // Weights are relative. With only fog (219.5) and sepia (10.2) on, the total is 229.7 and fog
    // takes about 96 percent of the range.
    auto set = [&plan](EStep step, bool run, float weight) {
        plan.run[step] = run;
        plan.weight[step] = weight;
        if (run)
            plan.total += weight;
    };
    set(eColorNoise, changed(v(V::eDENOISE_COLOR), 0.0f), 341.2f);
    set(eLumNoise, changed(v(V::eDENOISE_NOISE), 0.0f), 995.8f * q);
    set(eColorClouds, changed(v(V::eDENOISE_COLORCLOUDS), 0.0f), 1285.4f);
    set(eBanding, changed(v(V::eDENOISE_BANDING), 0.0f), 1360.8f);
    set(eSmooth, changed(v(V::eDENOISE_SMOOTH), 0.0f), 1050.1f);
    set(eHotPixel, changed(v(V::eDENOISE_HOTPIXEL), 0.0f), 208.7f);
    set(eTemperature, changed(v(V::eWHITEBALANCE_TEMPERATURE), kNeutralTemperature), 24.7f);
    set(eWhiteBalance, changed(r, g) || changed(r, b) || changed(g, b), 14.5f);
    set(eChromaticZoom, anyChanged({V::eCOLOR_CA_GREEN, V::eCOLOR_CA_BLUE, V::eCOLOR_CA_RED}, 0.5f), 130.0f);
    set(eAberration, changed(v(V::eCOLOR_ABERRATION), 0.0f), 660.1f);
    set(eColorBalance, anyChanged({V::eCOLORBALANCE_CR, V::eCOLORBALANCE_MG, V::eCOLORBALANCE_YB}, 0.5f), 17.7f);
    set(eBlackWhite,
        anyChanged({V::eCOLORBALANCE_WHITE, V::eCOLORBALANCE_WHITE_CR, V::eCOLORBALANCE_WHITE_MG,
                    V::eCOLORBALANCE_WHITE_YB, V::eCOLORBALANCE_BLACK, V::eCOLORBALANCE_BLACK_CR,
                    V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB},
                   0.5f),
        138.6f);
    set(eExposure, anyChanged({V::eEXPOSE_EV, V::eEXPOSE_EV_FINE}, 0.5f), 131.2f);
    set(eBrilliance, changed(v(V::eEXPOSE_BRILLIANCE), 0.0f), 16.8f);
    set(eHighlights, changed(v(V::eFX_HIGHLIGHTS), 0.0f), 131.0f);
    set(eBasicTools, anyChanged({V::eEXPOSE_GAMMA, V::eEXPOSE_CONTRAST}, 0.5f), 72.9f);
    set(eDynamic, changed(v(V::eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f);
    set(eLightShadow, anyChanged({V::eEXPOSE_LIGHTS, V::eEXPOSE_SHADOWS}, 0.5f), 62.4f);
    set(eBalance, anyChanged({V::eEXPOSE_BALANCE_SHADOWS, V::eEXPOSE_BALANCE_LIGHTS}, 0.0f), 53.3f);
    set(eBlackWhitePoint, changed(v(V::eEXPOSE_BLACKPOINT), 0.0f) || changed(v(V::eEXPOSE_WHITEPOINT), 1.0f),
        9.4f);
    set(eClarity, changed(v(V::eDETAIL_CLARITY), 0.25f), 845.1f);
    set(eMicroDetail, changed(v(V::eDETAIL_MICRODETAIL), 0.25f), 496.2f);
    set(eVibrance, changed(v(V::eCOLOR_DYNAMIC), 0.5f), 65.8f);
    set(eIntensity, changed(v(V::eCOLOR_INTENSITY), 0.5f), 35.4f);
    set(eGammaColor, anyChanged({V::eCOLOR_GAMMA_RED, V::eCOLOR_GAMMA_GREEN, V::eCOLOR_GAMMA_BLUE}, 0.0f), 10.6f);
    set(eHue, changed(v(V::eCOLOR_HUE), 0.5f), 39.4f);
    set(ePalette,
        anyChanged({V::ePALETTE_RED, V::ePALETTE_ORANGE, V::ePALETTE_YELLOW, V::ePALETTE_GREEN, V::ePALETTE_CYAN,
                    V::ePALETTE_BLUE, V::ePALETTE_PURPLE, V::ePALETTE_MAGENTA},
                   0.5f),
        149.1f);
    set(eColorLightShadow, anyChanged({V::eCOLOR_LIGHTS, V::eCOLOR_SHADOWS}, 0.5f), 32.8f);
    set(eVignette, changed(v(V::eDISTORTION_VIGNETTE), 0.5f), 68.4f);
    set(eGeometry, CExposureSeries::IsRAWAdjustDistortionActive(d), 361.2f);
    set(eFog, changed(v(V::eFX_FOG), 0.0f), 219.5f);
    set(eGaussBlur, changed(v(V::eFX_GAUSS_BLUR), 0.0f), 181.7f);
    set(eAura, changed(v(V::eFX_AURA), 0.0f), 211.5f);
    set(eSepia, changed(v(V::eFX_SEPIA), 0.0f), 10.2f);
    set(eGrain, changed(v(V::eFX_GRAIN), 0.0f), 41.9f);
    set(eNDTop, changed(v(V::eFX_ND_TOP), 0.5f), 37.3f);
    set(eNDBottom, changed(v(V::eFX_ND_BOTTOM), 0.5f), 37.3f);
    set(eNDLeft, changed(v(V::eFX_ND_LEFT), 0.5f), 37.3f);
    set(eNDRight, changed(v(V::eFX_ND_RIGHT), 0.5f), 37.3f);
    set(eSharpen, changed(v(V::eDENOISE_SHARPEN), 0.0f), 678.6f * q);
    return plan;
}

// Mixes the developed picture with the copy taken before the step, the
// step's effect weighted by sqrt(brilliance) in 14-bit fixed point.
void blendBrilliance(const unsigned short* before, unsigned short* picture, std::size_t samples, float brilliance)
{
    // Brilliance 0.25 gives a root of 0.5 and a = 8192, so 1000 before and 3000 after mix to 2000.
    // The two weights add up to 16384, which keeps the sum within 32 bits: 65535 x 16384 is about
    // 1.07 billion. This needs a brilliance from 0 to 1.
    const auto a = static_cast<std::uint32_t>(std::sqrt(brilliance) * 16384.0f);
    for (std::size_t i = 0; i < samples; ++i)
        picture[i] = static_cast<unsigned short>(
            (static_cast<std::uint32_t>(before[i]) * (16384u - a) + static_cast<std::uint32_t>(picture[i]) * a) >> 14);
}
} // namespace

// Replaces the function that executes the kernels, for instance to run the chain without the
// OpenCL engine. An empty runner brings back OpenCLManager. A chain already under way keeps the
// runner it started with.
void CExposureSeries::SetRAWKernelRunner(RAWKernelRunner runner)
{
    QMutexLocker lock(&s_RunnerMutex);
    s_Runner = std::move(runner);
}

bool CExposureSeries::IsRAWAdjustDistortionActive(const MP_RAWADJUST_DATA& data)
{
    if (changed(raw(data, V::eDISTORTION_LENS), 0.5f, kFineGeometryTolerance)
        || changed(raw(data, V::eDISTORTION_ROTATE), 0.5f, kFineGeometryTolerance))
        return true;
    for (V::EValueFloat id : {V::eDISTORTION_VERTICAL, V::eDISTORTION_HORIZONTAL, V::eDISTORTION_ZOOM,
                              V::eDISTORTION_ASPECT, V::eDISTORTION_SCROLLH, V::eDISTORTION_SCROLLV,
                              V::eDISTORTION_TRAPEZH, V::eDISTORTION_TRAPEZV, V::eDISTORTION_STRETCHH,
                              V::eDISTORTION_STRETCHV})
        if (changed(raw(data, id), 0.5f))
            return true;
    return false;
}

// Shrinks both sides by the same factor, so the proportions stay, and stops at the last size with
// more than 160 columns and more than 120 rows. 6000 x 4000 becomes 180 x 120, as the height
// reaches its limit first. A picture that is not above both limits comes back unchanged.
void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned width, unsigned height, unsigned* outWidth,
                                               unsigned* outHeight)
{
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    if (w > 160.0f && h > 120.0f) {
        // Each pass takes off 0.1 percent; 6000 x 4000 needs about 3,500 passes, far from the
        // upper bound on the count.
        for (int i = 0; i < 1000000 && w > 160.0f && h > 120.0f; ++i) {
            w *= 0.999f;
            h *= 0.999f;
        }
        // One step back: the last size at which both were still above.
        w /= 0.999f;
        h /= 0.999f;
    }
    // Either output may be null when the caller wants only the other. The cast cuts off the
    // fraction.
    if (outWidth)
        *outWidth = static_cast<unsigned>(w);
    if (outHeight)
        *outHeight = static_cast<unsigned>(h);
}

// Passes on the size of the series as the full size. The buffer may therefore be a smaller
// preview, and strengths that depend on scale are adapted to it.
int CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned width, unsigned height,
                                           unsigned short* source, unsigned short* destination, int progressCategory,
                                           float rangeStart, float rangeWidth, float rangeDivisor) const
{
    return CalcRAWAdjustOnBuffer(data, m_iWidth, m_iHeight, width, height, source, destination, progressCategory, rangeStart,
                      rangeWidth, rangeDivisor);
}

// Develops width x height pixels of three 16-bit samples from source into destination. The two may
// be the same buffer, but must not overlap in part because of the memcpy. With a neutral record
// the destination ends up as a plain copy. Returns the first failure of a step, in which case the
// destination holds an incomplete development.
int CExposureSeries::CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA d, int fullWidth, int fullHeight, unsigned width,
                                           unsigned height, unsigned short* source, unsigned short* destination,
                                           int progressCategory, float rangeStart, float rangeWidth,
                                           float rangeDivisor)
{
    MP_UI_ResetGlobalCalculationProgress();
    if (!source || !destination)
        return MP_ZEROPOINTER;
    const double startTime = MP_UI_GetActualTime();
    // Worker threads read a copy: the GUI thread may change the record.
    const SModelSettings settings = ModelSettings();
    // The cast comes first so that the whole product is formed in size_t and not in 32-bit
    // unsigned.
    const std::size_t samples = static_cast<std::size_t>(width) * height * 3;
    int timingOutput = 0;
    CChainRun chain(width, height, destination, progressCategory, rangeStart, rangeWidth, rangeDivisor);
    {
        if (source != destination)
            std::memcpy(destination, source, samples * sizeof(unsigned short));
        // Panorama mode applies for the length of this block and falls back at its end. The output
        // setting from before is kept outside the block, since the time is printed after the scope
        // has gone.
        CEngineSettingsScope engine(d.iPanoramaMode != 0 ? 1 : 0);
        timingOutput = engine.Output();
        const SPlan plan = makePlan(d);
        // With no step to run the total is 0; leaving the initial 1 in place avoids a division by
        // zero.
        if (plan.total > 0.0f)
            chain.SetTotal(plan.total);
        MP_Params p;
        clearHeader(p, fullWidth, fullHeight, width, height);
        // Noise reduction and sharpening use the square root of the preview scaling factor: a
        // factor of 0.25 halves their strength, a factor of 1 leaves it unchanged.
        const float rootScale = std::sqrt(p.previewscalingfactor);
        auto v = [&d](V::EValueFloat id) { return raw(d, id); };
        // First of three calls. The early steps use weights taken from the picture before
        // development; the others follow the tonal steps and come just before sharpening.
        setLuminanceWeights(settings, destination, width, height);

        // The pattern for most steps: slider values in the first blocks, then a mask if the kernel
        // has one, then blend, then geometry. The block numbers depend on how many values the
        // kernel takes. Since p still holds the previous step's numbers, a step has to write each
        // block its kernel reads.
        if (plan.run[eColorNoise]) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = v(V::eDENOISE_COLOR);
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelDeNoiseColor", p, plan.weight[eColorNoise]);
        }
        // Two passes of the same kernel, a strong one and a finer one with a third of the strength
        // and half the quality. At a slider value of 0.5 and scale 1 the strengths are 0.435 and
        // 0.145. The weight is split 75 to 25, so both together make up the planned share.
        if (plan.run[eLumNoise]) {
            const float w = plan.weight[eLumNoise];
            const float strength = std::pow(v(V::eDENOISE_NOISE), 1.2f);
            // The small offset keeps the quality above 0 when the slider is at its lowest
            // position, and the minimum keeps it from passing 1.
            const float quality = std::min(v(V::eDENOISE_QUALITY) + 0.001f, 1.0f);
            p.p[0][0] = strength * rootScale;
            p.p[1][0] = quality;
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelDeNoiseLumHD", p, 0.75f * w, 0.75f * w);
            // Only the two values are replaced; mask, blend and geometry in blocks 2 to 4 carry
            // over from the first pass.
            p.p[0][0] = strength * 0.33333f * rootScale;
            p.p[1][0] = 0.5f * quality;
            chain.Kernel("MP_calcPixelDeNoiseLumHD", p, 0.25f * w, 0.25f * w);
        }
        if (plan.run[eColorClouds]) {
            p.p[0][0] = 0.5f;
            p.p[1][0] = v(V::eDENOISE_COLORCLOUDS);
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelColorClouds", p, plan.weight[eColorClouds]);
        }
        if (plan.run[eBanding]) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = v(V::eDENOISE_BANDING);
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelDeNoiseBanding", p, plan.weight[eBanding]);
        }
        // Smoothing is local contrast turned below its neutral 0.25: the slider at 0.5 gives
        // 0.139, at 1 it gives 0.0625. It runs twice, each time with half of the weight, and the
        // second run smooths the result of the first.
        if (plan.run[eSmooth]) {
            const float half = 0.5f * plan.weight[eSmooth];
            for (int run = 0; run < 2; ++run) {
                p.p[0][0] = 0.1f;
                p.p[1][0] = 0.25f - 0.1875f * std::pow(v(V::eDENOISE_SMOOTH), 0.75f);
                flatMask(p, 2);
                plainBlend(p, 3);
                noGeometry(p, 4);
                chain.Kernel("MP_calcPixelLocalContrast", p, half);
            }
        }
        if (plan.run[eHotPixel]) {
            p.p[0][0] = v(V::eDENOISE_HOTPIXEL);
            // Mid-tones only: black and white stay as they are.
            curve(p, 1, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelDeNoiseMedian", p, plan.weight[eHotPixel]);
        }
        if (plan.run[eTemperature]) {
            p.p[0][0] = v(V::eWHITEBALANCE_TEMPERATURE);
            flatMask(p, 1);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelColorTemperature", p, plan.weight[eTemperature]);
        }
        // Red, green and blue sit in places 2 to 4 of one block, and the blend follows in block 1.
        // The plan compares the three with each other and not with a fixed neutral, so equal
        // values, even 0.7 each, leave the step out.
        if (plan.run[eWhiteBalance]) {
            p.p[0][2] = v(V::eWHITEBALANCE_RED);
            p.p[0][3] = v(V::eWHITEBALANCE_GREEN);
            p.p[0][4] = v(V::eWHITEBALANCE_BLUE);
            plainBlend(p, 1);
            noGeometry(p, 2);
            chain.Kernel("MP_calcPixelWhitebalance", p, plan.weight[eWhiteBalance]);
        }
        // These three are limited here because raw() hands over the stored number as it is.
        if (plan.run[eChromaticZoom]) {
            p.p[0][0] = MP_clamp(v(V::eCOLOR_CA_GREEN), 0.0f, 1.0f);
            p.p[1][0] = MP_clamp(v(V::eCOLOR_CA_BLUE), 0.0f, 1.0f);
            p.p[2][0] = MP_clamp(v(V::eCOLOR_CA_RED), 0.0f, 1.0f);
            p.p[3][0] = 0.0f;
            p.p[4][0] = 0.5f;
            p.p[4][1] = 0.5f;
            plainBlend(p, 5);
            noGeometry(p, 6);
            chain.Kernel("MP_calcPixelChromaticZoom", p, plan.weight[eChromaticZoom]);
        }
        if (plan.run[eAberration]) {
            p.p[0][0] = 0.4f;
            p.p[1][0] = v(V::eCOLOR_ABERRATION);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelChromaticAberration", p, plan.weight[eAberration]);
        }
        if (plan.run[eColorBalance]) {
            // Half the operator's range.
            p.p[0][0] = 0.5f + 0.5f * (v(V::eCOLORBALANCE_CR) - 0.5f);
            // So a slider at 1 arrives as 0.75 and one at 0 as 0.25, while 0.5 stays neutral.
            p.p[1][0] = 0.5f + 0.5f * (v(V::eCOLORBALANCE_MG) - 0.5f);
            p.p[2][0] = 0.5f + 0.5f * (v(V::eCOLORBALANCE_YB) - 0.5f);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelColorBalance", p, plan.weight[eColorBalance]);
        }
        if (plan.run[eBlackWhite]) {
            const V::EValueFloat ids[8] = {V::eCOLORBALANCE_WHITE,    V::eCOLORBALANCE_WHITE_CR,
                                           V::eCOLORBALANCE_WHITE_MG, V::eCOLORBALANCE_WHITE_YB,
                                           V::eCOLORBALANCE_BLACK,    V::eCOLORBALANCE_BLACK_CR,
                                           V::eCOLORBALANCE_BLACK_MG, V::eCOLORBALANCE_BLACK_YB};
            // The place in ids is the block number, so the list must keep this order: the four
            // white values, then the four black ones. They fill blocks 0 to 7, which puts the
            // blend in block 8.
            for (int i = 0; i < 8; ++i)
                p.p[i][0] = v(ids[i]);
            plainBlend(p, 8);
            noGeometry(p, 9);
            chain.Kernel("MP_calcPixelBWcorrection", p, plan.weight[eBlackWhite]);
        }
        if (plan.run[eExposure]) {
            p.p[0][0] = v(V::eEXPOSE_EV);
            p.p[1][0] = v(V::eEXPOSE_EV_FINE);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelExposureValue", p, plan.weight[eExposure]);
        }
        // Strength depends on the picture as the earlier steps left it: at a mean luminance of
        // 0.25 and brilliance 0.4 the kernel gets 0.125 x 0.4 = 0.05. The result is then mixed
        // with a copy taken before the step, so the slider acts twice, through the kernel value
        // and through the mix.
        if (plan.run[eBrilliance]) {
            const float brilliance = v(V::eEXPOSE_BRILLIANCE);
            // Without the copy the step keeps its full effect.
            const CSamples before = allocSamples(samples);
            // Must come before the kernel, which overwrites destination in place.
            if (before)
                std::memcpy(before.get(), destination, samples * sizeof(unsigned short));
            const float mean = MP_UI_GetAverageLuminance(destination, static_cast<float>(width),
                                                         static_cast<float>(height));
            p.p[0][0] = std::pow(mean, 1.5f) * brilliance;
            plainBlend(p, 1);
            noGeometry(p, 2);
            chain.Kernel("MP_calcPixelWeighedBW", p, plan.weight[eBrilliance]);
            if (before)
                blendBrilliance(before.get(), destination, samples, brilliance);
        }
        if (plan.run[eHighlights]) {
            p.p[0][0] = v(V::eFX_HIGHLIGHTS);
            p.p[1][0] = 1.0f;
            p.p[2][0] = 1.0f;
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelHighlightRecover", p, plan.weight[eHighlights]);
        }
        if (plan.run[eBasicTools]) {
            p.p[0][0] = 0.5f;
            p.p[1][0] = v(V::eEXPOSE_CONTRAST);
            // Gamma uses half of the operator's range, so a slider at 1 arrives as 0.75; contrast
            // goes through in full.
            p.p[2][0] = 0.5f + 0.5f * (v(V::eEXPOSE_GAMMA) - 0.5f);
            flatMask(p, 3);
            plainBlend(p, 4);
            noGeometry(p, 5);
            chain.Kernel("MP_calcPixelBasicTools", p, plan.weight[eBasicTools]);
        }
        if (plan.run[eDynamic]) {
            const float dynamic = v(V::eEXPOSE_DYN_BRIGHTNESS);
            p.p[0][0] = dynamic;
            p.p[1][0] = 0.0f;
            // The opacity grows with the distance from neutral.
            p.p[2][0] = 0.0f;
            // A value of 0.7 gives an opacity of 40, both ends of the slider give 100. The effect
            // thus fades in from neutral instead of starting at full strength, which is why
            // plainBlend is not used here.
            p.p[2][1] = 200.0f * std::fabs(dynamic - 0.5f);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelDynamicLuminance", p, plan.weight[eDynamic]);
        }
        if (plan.run[eLightShadow]) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = 0.0f;
            p.p[2][0] = v(V::eEXPOSE_LIGHTS);
            p.p[3][0] = v(V::eEXPOSE_SHADOWS);
            plainBlend(p, 4);
            noGeometry(p, 5);
            chain.Kernel("MP_calcPixelLightShadow", p, plan.weight[eLightShadow]);
        }
        if (plan.run[eBalance]) {
            p.p[0][0] = v(V::eEXPOSE_BALANCE_SHADOWS);
            p.p[1][0] = v(V::eEXPOSE_BALANCE_LIGHTS);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelBalanceShadowLight", p, plan.weight[eBalance]);
        }
        if (plan.run[eBlackWhitePoint]) {
            p.p[0][0] = v(V::eEXPOSE_BLACKPOINT);
            p.p[1][0] = v(V::eEXPOSE_WHITEPOINT);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelmanualbwpoint", p, plan.weight[eBlackWhitePoint]);
        }

        // The picture has changed: the weights follow it.
        setLuminanceWeights(settings, destination, width, height);

        // Clarity and micro detail share one kernel and differ in block 0, 1.0 here and 0.1 there.
        // A slider at 0.4 is steepened to 0.55. In place of the flat mask, the settings for
        // shadows, midtones and lights form the curve in block 2.
        if (plan.run[eClarity]) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = detailStrength(v(V::eDETAIL_CLARITY));
            detailCurve(p, 2, v(V::eDETAIL_CLARITY_SHADOWS), v(V::eDETAIL_CLARITY_MIDTONES),
                        v(V::eDETAIL_CLARITY_LIGHTS));
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelLocalContrast", p, plan.weight[eClarity]);
        }
        if (plan.run[eMicroDetail]) {
            p.p[0][0] = 0.1f;
            p.p[1][0] = detailStrength(v(V::eDETAIL_MICRODETAIL));
            detailCurve(p, 2, v(V::eDETAIL_MICRODETAIL_SHADOWS), v(V::eDETAIL_MICRODETAIL_MIDTONES),
                        v(V::eDETAIL_MICRODETAIL_LIGHTS));
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelLocalContrast", p, plan.weight[eMicroDetail]);
        }
        if (plan.run[eVibrance]) {
            p.p[0][0] = v(V::eCOLOR_DYNAMIC);
            flatMask(p, 1);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelColorVibrance", p, plan.weight[eVibrance]);
        }
        if (plan.run[eIntensity]) {
            p.p[0][0] = v(V::eCOLOR_INTENSITY);
            flatMask(p, 1);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelColorIntensity", p, plan.weight[eIntensity]);
        }
        // These sliders are neutral at 0 while the kernel is neutral at 0.5: a value of 1 becomes
        // 0.75 and -1 becomes 0.25.
        if (plan.run[eGammaColor]) {
            p.p[0][0] = 0.5f + 0.25f * v(V::eCOLOR_GAMMA_RED);
            p.p[1][0] = 0.5f + 0.25f * v(V::eCOLOR_GAMMA_GREEN);
            p.p[2][0] = 0.5f + 0.25f * v(V::eCOLOR_GAMMA_BLUE);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelGammaColor", p, plan.weight[eGammaColor]);
        }
        if (plan.run[eHue]) {
            // Only the hue varies; the kernel's other two values are held at 0.5.
            p.p[0][0] = v(V::eCOLOR_HUE);
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.5f;
            flatMask(p, 3);
            plainBlend(p, 4);
            noGeometry(p, 5);
            chain.Kernel("MP_calcPixelHSL", p, plan.weight[eHue]);
        }
        if (plan.run[ePalette]) {
            // Counting up from ePALETTE_RED relies on the eight palette ids being consecutive in
            // the enum. An id inserted between them would send the wrong slider to a block.
            for (int i = 0; i < 8; ++i)
                p.p[i][0] = v(static_cast<V::EValueFloat>(V::ePALETTE_RED + i));
            plainBlend(p, 8);
            noGeometry(p, 9);
            chain.Kernel("MP_calcPixelColorPalette", p, plan.weight[ePalette]);
        }
        if (plan.run[eColorLightShadow]) {
            p.p[0][0] = v(V::eCOLOR_LIGHTS);
            p.p[1][0] = v(V::eCOLOR_SHADOWS);
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelColorLightShadow", p, plan.weight[eColorLightShadow]);
        }
        if (plan.run[eVignette]) {
            // Maps the slider to -1 .. 1 and raises the amount to 1.5, keeping the sign, so that
            // small moves act gently. A slider at 0.75 gives s = 0.5 and a value of about 0.624;
            // the ends give 0.15 and 0.85.
            const float s = 2.0f * (v(V::eDISTORTION_VIGNETTE) - 0.5f);
            p.p[0][0] = 0.5f + 0.35f * MP_sign(s) * std::pow(std::fabs(s), 1.5f);
            p.p[1][0] = 0.0f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.5f;
            p.p[3][1] = 0.5f;
            p.p[4][2] = 1.0f;
            p.p[4][3] = 1.0f;
            p.p[4][4] = 1.0f;
            plainBlend(p, 5);
            noGeometry(p, 6);
            chain.Kernel("MP_calcPixelVignette", p, plan.weight[eVignette]);
        }
        // Placed after the vignette, so the vignette is worked out on the undistorted frame and
        // then bent with the picture. The painter's masks are not touched here; whoever develops
        // with active geometry has to distort them with the same record, as CalcRAWAdjust does.
        if (plan.run[eGeometry]) {
            geometryBlocks(p, d);
            chain.Kernel("MP_calcPixelRAWGeometry", p, plan.weight[eGeometry]);
        }
        if (plan.run[eFog]) {
            p.p[0][0] = v(V::eFX_FOG);
            plainBlend(p, 1);
            noGeometry(p, 2);
            chain.Kernel("MP_calcPixelReduceFog", p, plan.weight[eFog]);
        }
        if (plan.run[eGaussBlur]) {
            // The slider sets both amount and opacity: 0.25 gives an amount of 0.125 mixed in at
            // 25 percent, which keeps the beginning of its range soft.
            const float blur = v(V::eFX_GAUSS_BLUR);
            p.p[0][0] = std::pow(blur, 1.5f);
            p.p[1][0] = 0.0f;
            p.p[1][1] = 100.0f * blur;
            noGeometry(p, 2);
            chain.Kernel("MP_calcPixelGaussSmooth", p, 0.5f * plan.weight[eGaussBlur], plan.weight[eGaussBlur]);
        }
        if (plan.run[eAura]) {
            p.p[0][0] = 0.2f;
            p.p[1][0] = v(V::eFX_AURA);
            p.p[2][0] = 0.2f * v(V::eFX_AURA);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelGaussAura", p, 0.5f * plan.weight[eAura], plan.weight[eAura]);
        }
        if (plan.run[eSepia]) {
            const float sepia = v(V::eFX_SEPIA);
            // Six equal heights make the slider a constant strength over the whole range. The
            // colour that follows is RGB 237, 192, 120 scaled to 0 .. 1.
            curve(p, 0, {sepia, sepia, sepia, sepia, sepia, sepia});
            p.p[1][2] = 237.0f / 255.0f;
            p.p[1][3] = 192.0f / 255.0f;
            p.p[1][4] = 120.0f / 255.0f;
            plainBlend(p, 2);
            noGeometry(p, 3);
            chain.Kernel("MP_calcPixelSepia", p, plan.weight[eSepia]);
        }
        if (plan.run[eGrain]) {
            p.p[0][0] = v(V::eFX_GRAIN);
            p.p[1][0] = 0.0f;
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelAddGrain", p, 0.5f * plan.weight[eGrain], plan.weight[eGrain]);
        }
        // The four graduated filters: each darkens or lightens from one edge.
        const struct
        {
            EStep step;
            V::EValueFloat value;
            // The four numbers are copied in this order into block 2. Top and bottom differ in the
            // second and fourth number, left and right in the first and third; swapping a pair
            // would turn the filter to the opposite edge.
            float line[4];
        } filters[] = {{eNDTop, V::eFX_ND_TOP, {0.25f, 1.0f, 0.75f, 1.0f}},
                       {eNDBottom, V::eFX_ND_BOTTOM, {0.25f, 0.0f, 0.75f, 0.0f}},
                       {eNDLeft, V::eFX_ND_LEFT, {1.0f, 0.25f, 1.0f, 0.75f}},
                       {eNDRight, V::eFX_ND_RIGHT, {0.0f, 0.25f, 0.0f, 0.75f}}};
        // The filters run one after another, each on the result of the one before, so several
        // edges can be changed together.
        for (const auto& filter : filters) {
            if (!plan.run[filter.step])
                continue;
            p.p[0][0] = v(filter.value);
            p.p[1][0] = 0.0f;
            for (int i = 0; i < 4; ++i)
                p.p[2][i] = filter.line[i];
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelTiltGamma", p, plan.weight[filter.step]);
        }

        // The colour, geometry and effect steps have altered the pixels again, so the weights are
        // renewed for the sharpening. Sharpening comes last so that no later blur or distortion
        // softens it.
        setLuminanceWeights(settings, destination, width, height);
        if (plan.run[eSharpen]) {
            p.p[0][0] = rootScale * v(V::eDENOISE_SHARPEN);
            p.p[1][0] = std::min(v(V::eDENOISE_QUALITY) + 0.001f, 1.0f);
            flatMask(p, 2);
            plainBlend(p, 3);
            noGeometry(p, 4);
            chain.Kernel("MP_calcPixelHDLumSharpen", p, plan.weight[eSharpen]);
        }
        // Set even when no step ran, so a neutral record also ends with complete progress.
        MP_UI_SetGlobalCalculationProgress(1.0f);
    }
    if (timingOutput)
        std::printf("CalcRAWAdjustOnBuffer: %f ms\n", MP_UI_CalcTimeDifference(startTime));
    return chain.Result();
}

// Bends one layer in place with the engine's geometry kernel. In mode 1 mask has one channel and
// work is scratch space of width x height x 3 samples; in mode 3 the image is already in work,
// with three channels, and mask only has to be non-null. A missing layer or an empty size counts
// as success, since there is nothing to distort.
int CExposureSeries::CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height,
                                                   unsigned short* mask, unsigned short* work, int mode) const
{
    if (!mask || !work || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The kernel works on three channels, so the mask value is written into each of them.
    if (mode == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            work[3 * i] = work[3 * i + 1] = work[3 * i + 2] = mask[i];
    MP_Params p;
    // The scale comes from the size of the series against the mask's size, as masks may be smaller
    // than the pictures.
    clearHeader(p, m_iWidth, m_iHeight, static_cast<unsigned>(width), static_cast<unsigned>(height));
    geometryBlocks(p, data);
    float* buffer = reinterpret_cast<float*>(work);
    const int result = currentRunner()("MP_calcPixelRAWGeometry", static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), buffer, buffer, 6, 6, &p, -1, 0.0f, 0.0f, true,
                                       true);
    // The three channels went in equal, so reading back the first is enough.
    if (mode == 1)
        for (std::size_t i = 0; i < pixels; ++i)
            mask[i] = work[3 * i];
    return result;
}

namespace
{
// Null has two meanings: the painter has no mask size, or the memory ran out. Callers look at the
// size to tell them apart. One buffer is enough for all masks, as they are handled in turn and
// share one size.
CSamples allocateMaskWork(const SSePa_Data& painter)
{
    if (painter.m_iMaskWidth <= 0 || painter.m_iMaskHeight <= 0)
        return nullptr;
    return allocSamples(static_cast<std::size_t>(painter.m_iMaskWidth) * static_cast<std::size_t>(painter.m_iMaskHeight)
                        * 3);
}
} // namespace

// Expects that the caller has found the geometry active and has allocated work for this mask size.
// Layers are changed in place, so running it twice would distort them twice. A failure does not
// end the loops: the remaining layers are still distorted and the first failure is returned.
int CExposureSeries::DistortPainterMasks(const MP_RAWADJUST_DATA& data, const SSePa_Data& painter,
                                         unsigned short* work)
{
    const int w = painter.m_iMaskWidth;
    const int h = painter.m_iMaskHeight;
    int result = MP_SUCCESS;
    for (int i = 0; i < SEPA_STANDARD_COUNT; ++i) {
        result = keepFirstFailure(result,
                                  CalcRAWAdjustDistortionOnMask(data, w, h, painter.m_apStandardMask[i], work, 1));
        // The masks fill the progress from 0.7 to 0.9 in three parts, which end at 0.7667, 0.8111
        // and 0.9. The divisors 14, 4 (as 0.25) and 16 (as 0.0625) are written out, so a change to
        // one of the layer counts needs the matching number changed here.
        ModelProgress::SetProgress(kRAWCategory, 0.7f + static_cast<float>(i + 1) * 0.06666667f / 14.0f);
        std::printf("RAWAdjust EffectMask: %d\n", i);
    }
    for (int j = 0; j < SEPA_COMPOSITE_COUNT; ++j) {
        result = keepFirstFailure(result,
                                  CalcRAWAdjustDistortionOnMask(data, w, h, painter.m_apCompositeMask[j], work, 1));
        unsigned short* image = painter.m_apCompositeImage[j];
        // The image is passed as both mask and work: mode 3 distorts it directly, and a null image
        // is caught by the mask test.
        result = keepFirstFailure(result, CalcRAWAdjustDistortionOnMask(data, w, h, image, image, 3));
        ModelProgress::SetProgress(kRAWCategory, 0.76666665f + static_cast<float>(j + 1) * 0.044444446f * 0.25f);
        std::printf("RAWAdjust CompositeMask: %d\n", j);
    }
    for (int i = 0; i < SEPA_TEXTURE_COUNT; ++i) {
        result = keepFirstFailure(result,
                                  CalcRAWAdjustDistortionOnMask(data, w, h, painter.m_apTextureMask[i], work, 1));
        ModelProgress::SetProgress(kRAWCategory, 0.8111111f + static_cast<float>(i + 1) * 0.08888889f * 0.0625f);
        std::printf("RAWAdjust TextureMask: %d\n", i);
    }
    ModelProgress::SetProgress(kRAWCategory, 0.9f);
    return result;
}

// Distorts the painter's masks alone, without developing a picture. No painter or a neutral
// geometry is a success with nothing changed.
int CExposureSeries::CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data, const SSePa_Data* painter)
{
    CEngineSettingsScope engine(-1);
    if (!painter || !IsRAWAdjustDistortionActive(data))
        return MP_SUCCESS;
    // A byte copy: the painter's own record stays untouched, its buffers
    // change in place.
    const SSePa_Data record = *painter;
    CSamples work = allocateMaskWork(record);
    // A null buffer is an error only if the masks have a size; a painter without masks is done at
    // this point.
    if (!work)
        return record.m_iMaskWidth > 0 && record.m_iMaskHeight > 0 ? MP_OUTOFMEMORY : MP_SUCCESS;
    return DistortPainterMasks(data, record, work.get());
}

// Develops the pictures in their own full-size buffers, renews their previews, distorts the
// painter's masks and updates the synthetic pictures. Since the buffers are overwritten, a second
// call acts on pixels already developed; the caller has to restore them first if it wants to start
// again. Returns the first failure, though work goes on with the other pictures.
int CExposureSeries::CalcRAWAdjust(MP_RAWADJUST_DATA data, const SSePa_Data* painter)
{
    const bool geometry = IsRAWAdjustDistortionActive(data);
    // With active geometry the pictures take the first 70 percent of the progress and leave the
    // rest to the masks.
    const float f = geometry ? 0.7f : 1.0f;
    CEngineSettingsScope engine(-1);

    // The masks must follow distorted pictures, so their work buffer is had
    // before any picture changes: without it nothing is developed.
    SSePa_Data record;
    CSamples maskWork;
    const bool masks = geometry && painter && painter->m_iMaskWidth > 0 && painter->m_iMaskHeight > 0;
    if (masks) {
        // Like the work buffer, the record is taken before the pictures are developed, so the mask
        // pointers and sizes used at the end are those the buffer was allocated for.
        record = *painter;
        maskWork = allocateMaskWork(record);
        if (!maskWork) {
            SendOutOfMemMessage();
            return MP_OUTOFMEMORY;
        }
    }

    // Uses the same test as the loop below, so that k ends at n. Synthetic pictures are left to
    // UpdateSynthetics; dark and flat pictures keep their pixels.
    int developable = 0;
    for (const CExposure* p : std::as_const(m_vecExposures))
        if (p && !p->m_bSynthetic && !p->m_bDark && !p->m_bFlat)
            ++developable;
    const int n = developable > 0 ? developable : 1;
    MP_UI_SetGlobalCalculationProgress(0.0f);

    int result = MP_SUCCESS;
    int k = 0;
    for (CExposure* p : std::as_const(m_vecExposures)) {
        if (!p || p->m_bSynthetic || p->m_bDark || p->m_bFlat)
            continue;
        ++k;
        const double start = MP_UI_GetActualTime();
        const QString count = QString::asprintf(" %d/%d", k, n);
        ModelProgress::SetWindowTitle("RAW-Entwicklung", count);
        if (p->m_pBuffer) {
            const float fn = static_cast<float>(n);
            // Each picture gets its slice of the progress: for the second of four with f = 0.7,
            // start and width are both 0.175, and the divisor is 4 / 0.7 = 5.714, the reciprocal
            // of the width.
            const int developed =
                CalcRAWAdjustOnBuffer(data, static_cast<unsigned>(m_iWidth), static_cast<unsigned>(m_iHeight),
                                      p->m_pBuffer, p->m_pBuffer, kRAWCategory,
                                      static_cast<float>(k - 1) / fn * f, f / fn, fn / f);
            // The message names the file and the loop goes on, so one bad picture does not keep
            // the others from being developed.
            if (developed != MP_SUCCESS) {
                SendSeriesMessage(kRAWCategory, 2, kNotDeveloped, p->m_strFileName);
                result = keepFirstFailure(result, developed);
            }
            // The preview is scaled down from the developed full picture, not developed
            // separately, so the two cannot drift apart. A picture without a preview buffer is
            // left without one.
            if (p->m_pBufferPrev)
                MP_MT_zoomPreviewPicture(p->m_pBuffer, p->m_pBufferPrev, static_cast<float>(m_iWidthPrev),
                                         static_cast<float>(m_iHeightPrev), static_cast<float>(m_iWidthPrev),
                                         static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), 0.0f, 0.0f,
                                         static_cast<float>(m_iWidth), static_cast<float>(m_iHeight));
        }
        ModelProgress::SetWindowTitle("RAW-Entwicklung", count);
        ModelProgress::SetProgress(kRAWCategory, static_cast<float>(k) / static_cast<float>(n) * f);
        std::printf("RAW-Adjust %d/%d: %f ms\n", k, n, MP_UI_CalcTimeDifference(start));
    }

    const double maskStart = MP_UI_GetActualTime();
    // Runs once after the loop, because the masks belong to the series and not to one picture;
    // inside the loop they would be distorted again for each picture.
    if (masks) {
        const int distorted = DistortPainterMasks(data, record, maskWork.get());
        if (distorted != MP_SUCCESS) {
            SendSeriesMessage(kRAWCategory, 2, kMasksNotFitted);
            result = keepFirstFailure(result, distorted);
        }
    }
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_UI_CalcTimeDifference(maskStart));
    // Must come last, when the pictures that synthetic ones are built from have their new pixels.
    // It also runs after a failed step, but not after the early return for lack of memory, where
    // no picture was changed.
    UpdateSynthetics();
    return result;
}
