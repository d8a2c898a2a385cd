// The neighbourhood effects (MP_calc_nbfx.h) with their control blocks and a
// record of working controls, as the kernel runner would hand it over.
#pragma once

#include "MP_calc_nb.h"
#include "MP_calc_nbfx.h"
#include "nb_test_support.h"
#include "tm_test_support.h"

#include <string>

struct NBFXKernel
{
    const char* name;
    KernelDriver driver;
    float radiusScale; // pixels per unit of the radius control in block 0; 0: none
    int curveBlock;    // -1: none
    int comboBlock;
    int geometryBlock;
    bool panorama;     // the operator works on panoramas, its windows wrapping exactly
};

inline const NBFXKernel kNBFXKernels[] = {
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, 500.0f, 2, 3, 4, true},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, 500.0f, -1, 4, 5, true},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, 500.0f, -1, 3, 4, true},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, 500.0f, -1, 3, 4, true},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, 500.0f, 2, 3, 4, true},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom, 500.0f, 3, 4, 5, true},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, 500.0f, 2, 3, 4, true},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds, 500.0f, 2, 3, 4, true},
    // The detail mask computes its edge columns apart from the inner ones, a
    // rounding apart, which the gain curve amplifies: the masked local
    // contrast wraps, but not to the bit.
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast, 500.0f, 7, 8, 9, false},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour, 500.0f, 2, 3, 4, true},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen, 50.0f, 4, 5, 6, false},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften, 50.0f, 4, 5, 6, false},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen, 0.0f, 2, 3, 4, true},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 30.0f, -1, 2, 3, true},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance, 500.0f, -1, 2, 3, true},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner, 50.0f, -1, 3, 4, true},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, 0.0f, -1, 2, 3, true},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief, 50.0f, -1, 6, 7, true},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts, 0.0f, -1, 3, 4, false},
};

inline const NBFXKernel& nbfxKernel(const std::string& name)
{
    for (const NBFXKernel& k : kNBFXKernels)
        if (name == k.name)
            return k;
    return kNBFXKernels[0];
}

// Working controls of `k`: a window radius of `radius` pixels, the curve 1
// everywhere, blend mode 0 at 100 %, and each kernel's own strengths.
inline MP_Params nbfxRecord(const NBFXKernel& k, int radius = 6)
{
    MP_Params p = baseRecord(radius);
    if (k.radiusScale > 0.0f)
        p.p[0][0] = (static_cast<float>(radius) + 0.5f) / k.radiusScale;
    if (k.curveBlock >= 0)
        setCurve(p, k.curveBlock, 1, 1, 1, 1, 1, 1);
    p.p[k.comboBlock][1] = 100.0f;
    const std::string name = k.name;
    const auto colour = [&](int block, float r, float g, float b) {
        p.p[block][2] = r;
        p.p[block][3] = g;
        p.p[block][4] = b;
    };
    if (name == "MP_calcPixelChannelSmooth")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.8f;
        p.p[3][0] = 0.3f;
    }
    else if (name == "MP_calcPixelColorSmooth" || name == "MP_calcPixelSkySmooth")
    {
        p.p[1][0] = 0.5f;
        colour(2, 1.0f, 1.0f, 1.0f);
    }
    else if (name == "MP_calcPixelImageBloom")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
    }
    else if (name == "MP_calcPixelMaskLocalContrast")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.02f;
        p.p[4][0] = 0.5f;
    }
    else if (name == "MP_calcPixelLocalContour")
        p.p[1][0] = 0.75f;
    else if (name == "MP_calcPixelGradientHDSharpen" || name == "MP_calcPixelGradientSoften")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.75f;
    }
    else if (name == "MP_calcPixelDirSharpen")
    {
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.2f;
        p.p[1][1] = 0.3f;
        p.p[1][2] = 0.8f;
        p.p[1][3] = 0.6f;
    }
    else if (name == "MP_calcPixelLightTuner")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.3f;
        p.p[2][1] = 0.35f;
    }
    else if (name == "MP_calcPixelAddReflector")
    {
        p.p[0][0] = 0.25f;
        p.p[0][1] = 0.25f;
        colour(1, 0.9f, 0.9f, 0.6f);
    }
    else if (name == "MP_calcPixelSoftRelief")
    {
        p.p[1][0] = 0.75f;
        p.p[2][0] = 0.35f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = 0.4f;
        p.p[4][1] = 0.4f;
        colour(5, 0.47f, 0.33f, 0.16f);
    }
    else if (name == "MP_calcPixelRemoveArtifacts")
    {
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.5f;
    }
    else
        p.p[1][0] = 0.5f;
    return p;
}
