// The values each neighbourhood effect is defined by, on pictures made here:
// bloom tints, white-balance factors, the hue weight of colour smoothing,
// identities at neutral controls, fringes turned grey, and the faults that
// a naive form of these kernels would have (overshooting means of long
// direction lines, empty windows, records left changed).
#include "MP_calc.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "nbfx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

class NeighbourhoodEffectValues : public KernelTest
{
};

Picture run(const char* name, const Picture& src, int w, int h, MP_Params rec)
{
    return runKernel(nbfxKernel(name).driver, src, w, h, rec);
}

MP_Params record(const char* name, int radius = 6)
{
    return nbfxRecord(nbfxKernel(name), radius);
}

// The bloom's tint V - t per channel at the ends and the default of the
// temperature slider.
TEST_F(NeighbourhoodEffectValues, BloomTintsByTemperature)
{
    const struct
    {
        float slider;
        float tint[3];
    } rows[] = {
        {0.0f, {0.357f, 1.287f, 1.357f}},
        {0.387097f, {1.029f, 1.027f, 0.943f}},
        {1.0f, {1.228f, 1.077f, 0.696f}},
    };
    for (const auto& row : rows)
    {
        float tint[3];
        MP_NBFXBloomTint(row.slider * 15500.0f + 1000.0f, tint);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(tint[ch], row.tint[ch], 0.002f) << row.slider << " channel " << ch;
    }
}

// A pure red cast at full strength: red gets 0.59999, green and blue
// 1.34999; a neutral window keeps every channel; a black one too.
TEST_F(NeighbourhoodEffectValues, WhitebalanceDampsTheDominantCast)
{
    const int w = 9, h = 7;
    MP_Params rec = record("MP_calcPixelLocalWhitebalance");
    rec.p[1][0] = 1.0f;
    const struct
    {
        unsigned short colour[3];
        float factor[3];
    } rows[] = {
        {{60000, 300, 300}, {0.59999f, 1.34999f, 1.34999f}},
        {{30000, 30000, 30000}, {1.0f, 1.0f, 1.0f}},
        {{0, 0, 0}, {1.0f, 1.0f, 1.0f}},
    };
    for (const auto& row : rows)
    {
        const Picture out = run("MP_calcPixelLocalWhitebalance",
                                uniformPicture(w, h, row.colour[0], row.colour[1], row.colour[2]), w, h, rec);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(at(out, w, 4, 3, ch), row.colour[ch] * row.factor[ch], 2.0) << ch;
    }
}

// Colour smoothing by hue: a checkerboard of two colours of one luminance
// whose mean direction lies d = 0.1 from the white reference moves each
// pixel to the mean by (1 - d / 3)^24 = 0.44; colour and sky smoothing agree
// exactly on the full path and within a table step on the reduced one.
TEST_F(NeighbourhoodEffectValues, HueWeightOfColourSmoothing)
{
    // Direction (1 + t, 1, 1) at distance 0.1 from grey.
    const auto distance = [](float t) {
        float n[3] = {1.0f + t, 1.0f, 1.0f};
        MP_normalize(&n[0], &n[1], &n[2]);
        const float r = 0.57735f;
        return std::fabs(r - n[0]) + std::fabs(r - n[1]) + std::fabs(r - n[2]);
    };
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 40; ++i)
        (distance(0.5f * (lo + hi)) < 0.1f ? lo : hi) = 0.5f * (lo + hi);
    const float t = lo;
    const int w = 41, h = 41;
    const float base = 20000.0f;
    const float M[3] = {base * (1.0f + t), base, base};
    Picture board(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float s = (x + y) % 2 ? 3000.0f : -3000.0f;
            unsigned short* p = &board[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<unsigned short>(M[0]);
            p[1] = static_cast<unsigned short>(M[1] + s);
            p[2] = static_cast<unsigned short>(M[2] - s);
        }
    MP_Params rec = record("MP_calcPixelColorSmooth", 12);
    rec.p[1][0] = 1.0f; // the variance term vanishes for equal luminance
    // Every cell of the window: a thinned one would see one colour only.
    rec.cpu_loopstep_mulitplier = 1000.0f;
    const Picture out = run("MP_calcPixelColorSmooth", board, w, h, rec);
    const float moved = static_cast<float>(at(out, w, 20, 20, 1)) - static_cast<float>(at(board, w, 20, 20, 1));
    const float full = M[1] - static_cast<float>(at(board, w, 20, 20, 1));
    EXPECT_NEAR(moved / full, 0.44f, 0.02f);

    const Picture src = testPicture(23, 17, 4);
    MP_Params colour = record("MP_calcPixelColorSmooth");
    MP_Params sky = record("MP_calcPixelSkySmooth");
    EXPECT_LE(maxDifference(run("MP_calcPixelColorSmooth", src, 23, 17, colour),
                            run("MP_calcPixelSkySmooth", src, 23, 17, sky)),
              24);
    colour.p[3][1] = sky.p[3][1] = 99.0f;
    EXPECT_EQ(run("MP_calcPixelColorSmooth", src, 23, 17, colour), run("MP_calcPixelSkySmooth", src, 23, 17, sky));
}

// Image smoothing: luminance noise stays at "Schaerfe" 0 and is averaged
// away at 100 %; colour noise of one luminance goes at either setting (its
// variance term is 0); a curve of 0 returns the picture exactly.
TEST_F(NeighbourhoodEffectValues, ImageSmoothingByVarianceAndCurve)
{
    const int w = 21, h = 21;
    Picture luminance(static_cast<size_t>(w) * h * 3);
    Picture colour(luminance.size());
    for (size_t i = 0; i < luminance.size(); i += 3)
    {
        const int s = static_cast<int>((i * 7919) % 4001) - 2000;
        luminance[i] = luminance[i + 1] = luminance[i + 2] = static_cast<unsigned short>(30000 + s);
        colour[i] = static_cast<unsigned short>(30000 + s);
        colour[i + 1] = static_cast<unsigned short>(30000 - s);
        colour[i + 2] = 30000;
    }
    const auto spread = [&](const Picture& p) {
        int lo = 65535, hi = 0;
        for (size_t i = 0; i < p.size(); i += 3)
        {
            lo = std::min<int>(lo, p[i]);
            hi = std::max<int>(hi, p[i]);
        }
        return hi - lo;
    };
    MP_Params rec = record("MP_calcPixelImageSmooth", 5);
    rec.p[1][0] = 1.0f;
    EXPECT_LT(spread(run("MP_calcPixelImageSmooth", luminance, w, h, rec)) * 4, spread(luminance));
    EXPECT_LT(spread(run("MP_calcPixelImageSmooth", colour, w, h, rec)) * 4, spread(colour));
    rec.p[1][0] = 0.0f;
    EXPECT_GT(spread(run("MP_calcPixelImageSmooth", luminance, w, h, rec)) * 4, spread(luminance) * 3);
    EXPECT_LT(spread(run("MP_calcPixelImageSmooth", colour, w, h, rec)) * 4, spread(colour));
    setCurve(rec, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(run("MP_calcPixelImageSmooth", luminance, w, h, rec), luminance);
}

// Neutral controls: colour contrast at strength 0 scales a channel by
// lum / (lum + 0.001), 0.909 at luminance 0.01; local contour at 0.5, a
// direction line of length 0, veiling glare and gradient sharpen at strength
// 0, channel amounts of 0 and a "Dither" of 0 on a flat picture keep the
// picture.
TEST_F(NeighbourhoodEffectValues, NeutralControlsKeepThePicture)
{
    const int w = 15, h = 11;
    const Picture dark = uniformPicture(w, h, 655, 655, 655);
    MP_Params contrast = record("MP_calcPixelColorContrast");
    contrast.p[1][0] = 0.25f;
    EXPECT_NEAR(at(run("MP_calcPixelColorContrast", dark, w, h, contrast), w, 7, 5), 655 * 0.909, 1.5);

    const Picture src = testPicture(w, h, 8);
    const struct
    {
        const char* name;
        int block;
        int entry;
        float value;
        int tolerance;
    } rows[] = {
        {"MP_calcPixelLocalContour", 1, 0, 0.5f, 1},
        {"MP_calcPixelDirSharpen", 1, 2, 0.2f, 1},    // x2 = x1 (and y2 = y1 below)
        {"MP_calcPixelVeilingGlare", 1, 0, 0.0f, 1},
        {"MP_calcPixelGradientHDSharpen", 2, 0, 0.0f, 0},
        {"MP_calcPixelGradientSoften", 2, 0, 0.0f, 0},
        {"MP_calcPixelChromaticAberration", 1, 0, 0.0f, 0},
        {"MP_calcPixelLocalWhitebalance", 1, 0, 0.0f, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        MP_Params rec = record(row.name);
        rec.p[row.block][row.entry] = row.value;
        rec.p[1][3] = std::string(row.name) == "MP_calcPixelDirSharpen" ? rec.p[1][1] : rec.p[1][3];
        EXPECT_LE(maxDifference(run(row.name, src, w, h, rec), src), row.tolerance);
    }
    MP_Params channel = record("MP_calcPixelChannelSmooth");
    channel.p[1][0] = channel.p[2][0] = channel.p[3][0] = 0.0f;
    EXPECT_EQ(run("MP_calcPixelChannelSmooth", src, w, h, channel), src);
    MP_Params artifacts = record("MP_calcPixelRemoveArtifacts");
    artifacts.p[2][0] = 0.0f;
    const Picture flat = uniformPicture(w, h, 21000, 33000, 45000);
    EXPECT_LE(maxDifference(run("MP_calcPixelRemoveArtifacts", flat, w, h, artifacts), flat), 1);
}

// Fringe correction: a grey picture stays grey (the pixels mix with their
// own luminance only); where neighbours of one
// luminance differ strongly in colour (alternating red and green columns)
// the share of grey reaches 1 and the pixel becomes grey at its luminance.
TEST_F(NeighbourhoodEffectValues, FringesTurnGrey)
{
    const int w = 12, h = 8;
    const Picture grey = greyPicture(w, h, [](int x, int y) { return 1000 + 4000 * x + 700 * y; });
    MP_Params rec = record("MP_calcPixelChromaticAberration", 3);
    rec.p[1][0] = 1.0f;
    const Picture kept = run("MP_calcPixelChromaticAberration", grey, w, h, rec);
    for (size_t i = 0; i < kept.size(); i += 3)
    {
        EXPECT_EQ(kept[i], kept[i + 1]);
        EXPECT_EQ(kept[i], kept[i + 2]);
        EXPECT_NEAR(kept[i], grey[i], 10);
    }

    Picture fringes(static_cast<size_t>(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fringes[(static_cast<size_t>(y) * w + x) * 3 + (x % 2)] = 60000;
    const Picture out = run("MP_calcPixelChromaticAberration", fringes, w, h, rec);
    // Column 5 is green: its plane luminance is (5462 x 60000) >> 14.
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(at(out, w, 5, 4, ch), 20002, 1) << ch;
}

// Directional sharpen: a line so long that its sampling step does not divide
// the sample count still averages a flat picture to itself (the mean divides
// by the samples taken), and lines reaching far beyond the picture, also in
// panorama mode, read only inside it.
TEST_F(NeighbourhoodEffectValues, LongDirectionLines)
{
    const int w = 20, h = 6;
    const Picture flat = uniformPicture(w, h, 65535, 40000, 1000);
    MP_Params rec = record("MP_calcPixelDirSharpen");
    rec.p[0][0] = 1.0f;
    // |D| / 4 = 7600 pixels: a sampling step of 3 over 500 samples.
    rec.p[1][0] = 0.0f;
    rec.p[1][2] = 1520.0f;
    rec.p[1][1] = rec.p[1][3] = 0.5f;
    EXPECT_LE(maxDifference(run("MP_calcPixelDirSharpen", flat, w, h, rec), flat), 1);
    for (int panorama : {0, 1})
    {
        MP_UI_SetPanoramaMode(panorama);
        rec.p[1][0] = -3.0e9f;
        rec.p[1][2] = 4.0e9f;
        rec.p[1][3] = -1.0e7f;
        EXPECT_LE(maxDifference(run("MP_calcPixelDirSharpen", flat, w, h, rec), flat), 1);
    }
    MP_UI_SetPanoramaMode(0);
}

// The gradient kernels change the record for their local-contrast call and
// put it back whole.
TEST_F(NeighbourhoodEffectValues, GradientKernelsRestoreTheRecord)
{
    const Picture src = testPicture(16, 12, 2);
    for (const char* name : {"MP_calcPixelGradientHDSharpen", "MP_calcPixelGradientSoften"})
    {
        auto rec = std::make_unique<MP_Params>(record(name, 3));
        setCurve(*rec, 4, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f);
        const auto before = std::make_unique<MP_Params>(*rec);
        Picture out = src;
        ASSERT_EQ(nbfxKernel(name).driver(16, 12, out.data(), out.data(), 6, 6, rec.get()), MP_SUCCESS);
        EXPECT_EQ(std::memcmp(rec->p, before->p, sizeof rec->p), 0) << name;
        EXPECT_EQ(std::memcmp(rec->lx, before->lx, sizeof rec->lx), 0) << name;
        EXPECT_EQ(rec->lx_max, before->lx_max) << name;
        EXPECT_NE(out, src) << name;
    }
}

// Light tuner and reflector on a flat picture: no slope, so the light falls
// head-on at the centre position (gain 1 + e / 2) and at (lz / |light|)^e
// elsewhere; a tint amount of 0 leaves the soft relief's shading alone.
TEST_F(NeighbourhoodEffectValues, LightOnAFlatSurface)
{
    const int w = 30, h = 20;
    const Picture flat = uniformPicture(w, h, 20000, 20000, 20000);
    MP_Params tuner = record("MP_calcPixelLightTuner");
    tuner.p[1][0] = 0.5f; // e = 1.001
    tuner.p[2][0] = tuner.p[2][1] = 0.5f;
    EXPECT_NEAR(at(run("MP_calcPixelLightTuner", flat, w, h, tuner), w, 15, 10), 20000 * 1.5005, 4);
    tuner.p[2][0] = 0.9f; // light (0.2, 0, 0.1)
    const double gain = std::pow(0.1 / std::sqrt(0.05), 1.001) * 1.5005;
    EXPECT_NEAR(at(run("MP_calcPixelLightTuner", flat, w, h, tuner), w, 15, 10), 20000 * gain, 4);

    MP_Params relief = record("MP_calcPixelSoftRelief");
    relief.p[3][0] = 0.0f;
    relief.p[4][0] = relief.p[4][1] = 0.5f;
    relief.p[1][0] = 0.0f; // e = 0.001: gain 1.0005 head-on
    EXPECT_NEAR(at(run("MP_calcPixelSoftRelief", flat, w, h, relief), w, 15, 10), 20000 * 1.0005, 3);

    MP_Params reflector = record("MP_calcPixelAddReflector");
    const Picture lit = run("MP_calcPixelAddReflector", flat, w, h, reflector);
    EXPECT_GT(at(lit, w, 15, 10, 0), at(lit, w, 15, 10, 2));
    EXPECT_GT(at(lit, w, 15, 10, 2), 20000);
}

} // namespace
