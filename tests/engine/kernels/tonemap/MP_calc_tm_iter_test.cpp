#include "MP_calc_tm.h"
#include "MP_dispatch.h"
#include "MP_tmcolormap.h"
#include "tm_test_support.h"

#include <cstdlib>
#include <cstring>

namespace {

using Driver = KernelDriver;

MP_Params iterRecord()
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = 0.0f; // hidden radius control
    p.p[1][0] = 0.501f;
    p.p[2][0] = 0.25f;
    setCurve(p, 5, 1, 1, 1, 1, 1, 1);
    p.p[6][1] = 100.0f;
    return p;
}

Picture run(Driver driver, const Picture& src, int w, int h, MP_Params rec, int* result = nullptr)
{
    return runKernel(driver, src, w, h, rec, result);
}

void setStyle(int passes, float brightness = 0.0f, float aura = 0.0f)
{
    MP_UI_SetToneMappingStyleModeParameters(passes, 3.0f, 1.0f, 0, 0, brightness, 0, 0, 0, 0, 0, aura, 0);
}

int s_stepCalls;
int countingStep(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*)
{
    ++s_stepCalls;
    return MP_SUCCESS;
}
int failingStep(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*)
{
    return MP_OUTOFMEMORY;
}

class IterativeToneMapping : public KernelTest
{
};

const Driver kEntries[] = {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance};

} // namespace

// With the start-up style values both entries run and change the picture,
// differently, and the result does not depend on the thread count or on
// running in place.
TEST_F(IterativeToneMapping, StartValuesRunBothEntries)
{
    const int w = 29, h = 140;
    const Picture src = testPicture(w, h, 31);
    Picture results[2];
    for (int e = 0; e < 2; ++e) {
        MP_UI_SetIdealThreadCount(1);
        const Picture one = run(kEntries[e], src, w, h, iterRecord());
        MP_UI_SetIdealThreadCount(8);
        results[e] = run(kEntries[e], src, w, h, iterRecord());
        EXPECT_EQ(one, results[e]);
        EXPECT_NE(results[e], src);
        Picture inPlace = src;
        MP_Params rec = iterRecord();
        ASSERT_EQ(kEntries[e](w, h, inPlace.data(), inPlace.data(), 6, 6, &rec), MP_SUCCESS);
        EXPECT_EQ(inPlace, results[e]);
    }
    EXPECT_NE(results[0], results[1]);
    // Reachable by name through the dispatcher.
    Picture in = src, out(src.size());
    MP_Params rec = iterRecord();
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMitercontrast", w, h, in.data(), out.data(), 6, 6, &rec, 0, 0, 1),
              MP_SUCCESS);
    EXPECT_EQ(out, results[0]);
}

// Sum of absolute differences between horizontal neighbours: what a local
// contrast step raises.
double neighbourEnergy(const Picture& pic, int w, int h)
{
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                sum += std::abs(int{pic[i]} - int{pic[i - 3]});
            }
    return sum;
}

// The micro-detail step runs the local contrast on every pass: it succeeds
// and brings out more fine detail than the run without it.
TEST_F(IterativeToneMapping, MicroDetailRaisesFineContrast)
{
    const int w = 48, h = 40;
    const Picture src = testPicture(w, h, 17);
    for (const Driver entry : kEntries) {
        MP_UI_SetToneMappingStyleModeParameters(3, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        const Picture plain = run(entry, src, w, h, iterRecord());
        MP_UI_SetToneMappingStyleModeParameters(3, 3.0f, 1.0f, 0, 0.9f, 0, 0, 0, 0, 0, 0, 0, 0);
        int result = -1;
        const Picture detailed = run(entry, src, w, h, iterRecord(), &result);
        ASSERT_EQ(result, MP_SUCCESS);
        EXPECT_GT(neighbourEnergy(detailed, w, h), 1.02 * neighbourEnergy(plain, w, h));
    }
}

// No pass at all would hand unwritten memory on: passes below 1 run as one.
TEST_F(IterativeToneMapping, PassesBelowOneRunAsOne)
{
    const int w = 14, h = 11;
    const Picture src = testPicture(w, h, 5);
    setStyle(1);
    const Picture one = run(MP_calcPixelTMitercontrast, src, w, h, iterRecord());
    for (int passes : {0, -3}) {
        setStyle(passes);
        EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord()), one);
    }
    setStyle(4);
    EXPECT_NE(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord()), one);
}

// A masking curve at 0 gives back the source; a blend mode with opacity mixes
// the result with it.
TEST_F(IterativeToneMapping, MaskingAndFinalBlend)
{
    const int w = 13, h = 9;
    const Picture src = testPicture(w, h, 8);
    MP_Params rec = iterRecord();
    setCurve(rec, 5, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(run(MP_calcPixelTMiterbrillance, src, w, h, rec), src);

    const Picture full = run(MP_calcPixelTMiterbrillance, src, w, h, iterRecord());
    rec = iterRecord();
    rec.p[6][1] = 50.0f;
    const Picture half = run(MP_calcPixelTMiterbrillance, src, w, h, rec);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 1.5);
}

// A masking curve block left all zero puts its six points on one x: the
// curve is 0 all the same, so the source comes back unchanged.
TEST_F(IterativeToneMapping, MaskingCurveBlockOfZerosGivesBackTheSource)
{
    const int w = 13, h = 9;
    const Picture src = testPicture(w, h, 12);
    MP_Params rec = iterRecord();
    std::memset(rec.p[5], 0, sizeof rec.p[5]);
    int result = -1;
    EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, rec, &result), src);
    EXPECT_EQ(result, MP_SUCCESS);
}

// Optional steps run through their kernels; a step that fails or is not built
// ends the run with its error and the destination untouched.
TEST_F(IterativeToneMapping, StepFailuresStopTheRun)
{
    const int w = 12, h = 10;
    const Picture src = testPicture(w, h, 9);
    const Picture untouched(src.size(), 4321);
    setStyle(3, 0.4f);
    const MP_KernelDriver old = MP_SetKernelDriverForTest("MP_calcPixelGradationLagrange", countingStep);
    s_stepCalls = 0;
    run(MP_calcPixelTMitercontrast, src, w, h, iterRecord());
    EXPECT_EQ(s_stepCalls, 3);

    int result = 0;
    MP_SetKernelDriverForTest("MP_calcPixelGradationLagrange", failingStep);
    EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord(), &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_SetKernelDriverForTest("MP_calcPixelGradationLagrange", nullptr);
    EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord(), &result), untouched);
    EXPECT_EQ(result, MP_KERNELNOTBUILT);
    MP_SetKernelDriverForTest("MP_calcPixelGradationLagrange", old);

    // The Retinex base steps (1 luminance, 2 colour) run; a base type the
    // run does not know is refused.
    for (int base : {1, 2}) {
        Picture in = src, out = untouched;
        MP_Params rec = iterRecord();
        EXPECT_EQ(MP_calcPixelTMiter(w, h, in.data(), out.data(), 6, 6, &rec, 1, 0, base), MP_SUCCESS) << base;
        EXPECT_NE(out, untouched) << base;
    }
    Picture in = src, out = untouched;
    MP_Params rec = iterRecord();
    EXPECT_EQ(MP_calcPixelTMiter(w, h, in.data(), out.data(), 6, 6, &rec, 1, 0, 3), MP_KERNELNOTBUILT);
    EXPECT_EQ(out, untouched);
}

// No memory for a buffer of the run or of the base step, and a cancel: the
// error is returned and the destination stays as it was.
TEST_F(IterativeToneMapping, FailuresLeaveTheDestinationUntouched)
{
    const int w = 12, h = 10;
    const Picture src = testPicture(w, h, 10);
    const Picture untouched(src.size(), 4321);
    int result = 0;
    for (int successes : {0, 3}) {
        MP_SetAllocationFailureAfter(successes);
        EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord(), &result), untouched);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        MP_SetAllocationFailureAfter(-1);
    }
    // The base step's colour map cannot get its blur buffers.
    MP_free_TMcalcColmap();
    MP_UI_SetAdaptiveLumPerPixelMode(0x1100);
    MP_SetAllocationFailureAfter(4);
    EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, w, h, iterRecord(), &result), untouched);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    MP_free_TMcalcColmap();

    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(run(MP_calcPixelTMiterbrillance, src, w, h, iterRecord(), &result), untouched);
    EXPECT_EQ(result, MP_CANCELLED);
}
