#include "MP_calccl_focus.h"
#include "MP_calccl_tilt.h"

#include "blur_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace blurtest;

namespace {

// Small windows keep the cases quick: radius 5 at full size, the window
// table filled for it as the kernel runner does.
void smallWindow(MP_Params& p, float control)
{
    p.p[0][0] = control;
    MP_setKernelSuperquadricTable(static_cast<int>(500.0f * control), &p);
}

const KernelCase kFocus{"MP_calcPixelFocus", 3, 4, true, [](MP_Params& p) {
                            smallWindow(p, 0.01f);
                            p.p[1][0] = 0.5f;
                            p.p[2][0] = 0.5f;
                            p.p[2][1] = 0.5f;
                        }};
const KernelCase kTiltShift{"MP_calcPixelTiltShift", 4, 5, true, [](MP_Params& p) {
                                smallWindow(p, 0.01f);
                                p.p[1][0] = 0.5f;
                                p.p[2][0] = 0.5f;
                                setLine(p, 3, 0.1f, 0.4f, 0.9f, 0.6f);
                            }};
const KernelCase kTiltColor{"MP_calcPixelTiltColor", 4, 5, false, [](MP_Params& p) {
                                p.p[0][0] = 0.5f;
                                p.p[1][0] = 0.5f;
                                setLine(p, 2, 0.1f, 0.4f, 0.9f, 0.6f);
                                p.p[3][2] = 0.9f;
                                p.p[3][3] = 0.8f;
                                p.p[3][4] = 0.45f;
                            }};
const KernelCase kTiltGamma{"MP_calcPixelTiltGamma", 3, 4, false, [](MP_Params& p) {
                                p.p[0][0] = 0.25f;
                                p.p[1][0] = 0.5f;
                                setLine(p, 2, 0.1f, 1.0f, 0.9f, 1.0f);
                            }};

class FocusAndTiltKernels : public BlurKernelTest
{
};

TEST_F(FocusAndTiltKernels, FrameRules)
{
    for (const KernelCase& k : {kFocus, kTiltShift, kTiltColor, kTiltGamma})
        checkFrameRules(k, *defaults(k));
}

TEST_F(FocusAndTiltKernels, UniformPicturesStayUniform)
{
    const Picture grey = flatPicture(31, 23, 30000, 30000, 30000);
    for (const KernelCase& k : {kFocus, kTiltShift})
    {
        auto reduced = defaults(k);
        auto full = defaults(k);
        full->p[k.comboBlock][1] = 99.0f;
        EXPECT_LE(maxDifference(run(k.name, grey, 31, 23, *reduced), grey), 1) << k.name;
        EXPECT_LE(maxDifference(run(k.name, grey, 31, 23, *full), grey), 2) << k.name;
    }
    // Focus keeps a coloured flat picture too: equal luminances weigh alike.
    const Picture colour = flatPicture(31, 23, 50000, 20000, 9000);
    EXPECT_LE(maxDifference(run(kFocus.name, colour, 31, 23, *defaults(kFocus)), colour), 1);
}

TEST_F(FocusAndTiltKernels, FocusCentreStaysSharp)
{
    const Picture source = rampPicture(41, 31, 2);
    auto params = defaults(kFocus);
    params->p[1][0] = 1.0f; // the widest sharp area: q is 1 at the centre
    params->p[2][0] = 20.0f / 41.0f;
    params->p[2][1] = 15.0f / 31.0f;
    const Picture out = run(kFocus.name, source, 41, 31, *params);
    const size_t centre = (15 * 41 + 20) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out[centre + c], source[centre + c], 1);
    // "Radius" 0: nearly everything smoothed.
    params->p[1][0] = 0.0f;
    EXPECT_GT(maxDifference(run(kFocus.name, source, 41, 31, *params), source), 1000);
}

TEST_F(FocusAndTiltKernels, WindowsBeyondTheTablesAndEmptyWindows)
{
    const Picture source = rampPicture(23, 17, 3);
    // 500 x 0.8 x 3 = 1200 px: held to the tables' 500.
    for (const KernelCase& k : {kFocus, kTiltShift})
    {
        auto params = defaults(k);
        params->unit_kernel_multiplier = 3.0f;
        smallWindow(*params, 0.8f);
        params->loopstep = 40;
        run(k.name, source, 23, 17, *params);
    }
    // A picture one pixel wide whose rows have half width 1 and a stride of
    // 3: no window holds a sample, so every pixel keeps its colour.
    const Picture column = rampPicture(1, 9, 4);
    for (const KernelCase& k : {kFocus, kTiltShift})
    {
        auto params = defaults(k);
        params->loopstep = 3;
        for (auto& half : params->lx)
            half = 1;
        if (&k == &kTiltShift)
            params->p[1][0] = 0.0f; // blur weight near 1 everywhere
        // The tilt-shift's colour curve at "Farbe" 0.5 is not the identity,
        // so only the focus returns its source exactly.
        const Picture out = run(k.name, column, 1, 9, *params);
        if (&k == &kFocus)
        {
            EXPECT_EQ(out, column);
        }
    }
}

TEST_F(FocusAndTiltKernels, LineDistanceRows)
{
    const int w = 40;
    const int h = 30;
    const Picture source = rampPicture(w, h, 5);
    // Brightness gradient at "Helligkeit" 0.5 is the identity (the 16-bit
    // table loses one on some values).
    auto neutral = defaults(kTiltGamma);
    neutral->p[0][0] = 0.5f;
    EXPECT_LE(maxDifference(run(kTiltGamma.name, source, w, h, *neutral), source), 1);
    auto neutralFull = defaults(kTiltGamma);
    neutralFull->p[0][0] = 0.5f;
    neutralFull->p[3][1] = 99.99f;
    EXPECT_LE(maxDifference(run(kTiltGamma.name, source, w, h, *neutralFull), source), 1);

    // Far from the line (the line at the bottom, pixels at the top row are
    // at distance 1): the full power curve, 1.9^3 for "Helligkeit" 0.
    auto dark = defaults(kTiltGamma);
    dark->p[0][0] = 0.0f;
    dark->p[1][0] = 0.0f;
    setLine(*dark, 2, 0.0f, 1.0f, 1.0f, 1.0f);
    const Picture out = run(kTiltGamma.name, source, w, h, *dark);
    for (int c = 0; c < 3; ++c)
    {
        const float s = source[c] * MP_INV65535;
        EXPECT_NEAR(out[c], std::pow(std::max(s, MP_INV65535), 6.859f) * 65535.0f, 2.0f);
    }

    // Colour gradient on the line: the pixel is only scaled by
    // (1 - e) + e L / (L + 0.001), just below 1.
    auto tint = defaults(kTiltColor);
    setLine(*tint, 2, 0.0f, 0.0f, 1.0f, 0.0f);
    const Picture tinted = run(kTiltColor.name, source, w, h, *tint);
    for (int x = 0; x < w; ++x)
    {
        const unsigned short* s = source.data() + x * 3;
        const float L = (0.299f * s[0] + 0.587f * s[1] + 0.114f * s[2]) * MP_INV65535;
        const float f = 0.5f + 0.5f * L / (L + 0.001f);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(tinted[x * 3 + c], s[c] * f, 2.0f) << x;
    }

    // End points in one place: the distance from that point (no division
    // by zero); the tilt-shift takes the same route.
    for (const KernelCase* k : {&kTiltColor, &kTiltGamma, &kTiltShift})
    {
        auto point = defaults(*k);
        setLine(*point, k == &kTiltShift ? 3 : 2, 0.5f, 0.5f, 0.5f, 0.5f);
        const Picture p = run(k->name, source, w, h, *point);
        EXPECT_GT(maxDifference(p, source), 0) << k->name;
    }
}

} // namespace
