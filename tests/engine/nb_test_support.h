// Helpers of the neighbourhood kernel tests: each kernel with its control
// blocks and a record of working controls, as the kernel runner would hand
// it over (window outline of the radius filled).
#pragma once

#include "MP_calc_nb.h"
#include "tm_test_support.h"

#include <string>

// Describes where a kernel expects its controls, so that one record builder and one test loop can
// serve kernels with different layouts. The block numbers index MP_Params::p, and -1 marks a
// control the kernel lacks.
struct NBKernel
{
    const char* name;
    KernelDriver driver;
    int radiusBlock;   // -1: fixed window
    int curveBlock;    // -1: none
    int comboBlock;    // -1: none
    int geometryBlock;
    float radiusScale; // pixels of radius per unit of the radius control
    bool readsDest;    // the destination holds an input (the processed picture)
};

// The block numbers must match each kernel's own layout, because nbRecord writes through them
// without any check. The first entry also serves as the fallback of nbKernel.
inline const NBKernel kNBKernels[] = {
    {"MP_calcPixelEnhance", MP_calcPixelEnhance, 0, 3, 4, 5, 500.0f, false},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance, 0, -1, 4, 5, 500.0f, false},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance, 0, -1, 2, 3, 500.0f, false},
    {"MP_calcPixelErode", MP_calcPixelErode, -1, 2, 3, 4, 0.0f, false},
    {"MP_calcPixelDilate", MP_calcPixelDilate, -1, 2, 3, 4, 0.0f, false},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax, -1, 1, 2, 3, 0.0f, false},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, 0, 2, 3, 4, 500.0f, false},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen, -1, 1, 2, 3, 0.0f, false},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen, -1, -1, -1, 2, 0.0f, false},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, -1, -1, -1, 2, 0.0f, false},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, 0, 2, 3, 4, 50.0f, false},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 0, 2, 3, 4, 50.0f, false},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, 0, 2, 3, 4, 500.0f, false},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, 0, 2, 3, 4, 50.0f / 3.0f, false},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover, 0, 2, 3, 4, 50.0f, true},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian, -1, 1, 2, 3, 0.0f, false},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill, -1, 3, 4, 5, 0.0f, false},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, -1, 1, 2, 3, 0.0f, false},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative, 0, 3, 4, 5, 50.0f, false},
};

// Searches by the text of the name and returns a reference into the table. An unknown name yields
// the first entry, MP_calcPixelEnhance, rather than an error, so names have to be spelled exactly.
inline const NBKernel& nbKernel(const char* name)
{
    for (const NBKernel& k : kNBKernels)
        if (std::string(k.name) == name)
            return k;
    return kNBKernels[0];
}

// Working controls of `k`: a window radius of 500 x `radius` pixels, the
// curve 1 everywhere, blend mode 0 at 100 %, and each kernel's own
// strengths.
inline MP_Params nbRecord(const NBKernel& k, float radius = 0.012f)
{
    // The default 0.012 gives an outline of 6 pixels. Kernels with a fixed window ignore `radius`
    // and get an outline of 1.
    MP_Params p = baseRecord(k.radiusBlock >= 0 ? static_cast<int>(500.0f * radius) : 1);
    // Divides by the kernel's scale so that every kernel gets the same radius in pixels: 6 pixels
    // are 0.012 at scale 500, 0.12 at 50 and 0.36 at 50 / 3.
    if (k.radiusBlock >= 0)
        p.p[k.radiusBlock][0] = 500.0f * radius / k.radiusScale;
    if (k.curveBlock >= 0)
        setCurve(p, k.curveBlock, 1, 1, 1, 1, 1, 1);
    if (k.comboBlock >= 0)
        p.p[k.comboBlock][1] = 100.0f;
    // A std::string makes the comparisons below compare characters instead of pointers. A kernel
    // added to the table without a branch here keeps the zero strengths from baseRecord.
    const std::string name = k.name;
    if (name == "MP_calcPixelEnhance")
    {
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.1f;
    }
    else if (name == "MP_calcPixelColorEnhance")
    {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.2f;
        p.p[3][2] = 0.9f;
        p.p[3][3] = 0.5f;
        p.p[3][4] = 0.3f;
    }
    else if (name == "MP_calcPixelArtworkEnhance")
        p.p[1][0] = 0.5f;
    else if (name == "MP_calcPixelErode" || name == "MP_calcPixelDilate")
    {
        // Kernels without a radius control have their first strength in block 0. Where block 0
        // holds the radius set above, the strengths start at block 1, so the two never collide.
        p.p[0][0] = 0.112f;
        p.p[1][0] = 0.75f;
    }
    else if (name == "MP_calcPixelDeNoiseMinMax")
        p.p[0][0] = 0.5f;
    else if (name == "MP_calcPixelLocalContrast")
        p.p[1][0] = 0.5f;
    else if (name == "MP_calcPixelSharpen")
        p.p[0][0] = 0.8f;
    else if (name == "MP_calcPixelSubSharpen" || name == "MP_calcPixelSubDeNoiseAverage")
    {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.7f;
    }
    else if (name == "MP_calcPixelDeNoiseVariance")
        p.p[1][0] = 0.6f;
    else if (name == "MP_calcPixelDeNoiseFlatten" || name == "MP_calcPixelDeNoiseBanding" ||
             name == "MP_calcPixelDeNoiseColor" || name == "MP_calcPixelDeNoiseRecover")
        p.p[1][0] = 0.75f;
    else if (name == "MP_calcPixelDeNoiseMedian" || name == "MP_calcPixelDeNoiseAverage")
        p.p[0][0] = 0.7f;
    else if (name == "MP_calcPixelDeNoiseGapfill")
    {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.4f;
    }
    else if (name == "MP_calcPixelDeNoiseIterative")
    {
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.5f;
    }
    return p;
}

// A grey picture (all three channels v(x, y)).
template <class F>
Picture greyPicture(int w, int h, F&& value)
{
    // `value` is called once per channel, so it must return the same result for the same x and y,
    // or the pixel is not grey; a noise source would break this. Integer results outside 0..65535
    // wrap, 65536 becoming 0.
    Picture pic(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(value(x, y));
    return pic;
}

// Takes only the width, since the rows follow each other without padding; the caller keeps x, y
// and c in range. The default channel 0 is enough for grey pictures, where all three are equal.
inline unsigned short at(const Picture& pic, int w, int x, int y, int c = 0)
{
    return pic[(static_cast<size_t>(y) * w + x) * 3 + c];
}
