#include "MP_calccl_softlayer.h"
#include "MP_tmcolormap.h"
#include "tm_test_support.h"

#include <cmath>

namespace {

using Driver = KernelDriver;

struct LayerOperator
{
    const char* name;
    Driver driver;
    int curve; // block of the masking curve; blend-mode block follows it
};

const LayerOperator kLayerOperators[] = {
    {"SoftDetail", MP_calcPixelSoftDetail, 2},
    {"SoftContrast", MP_calcPixelSoftContrast, 2},
    {"LuminanceContrast", MP_calcPixelLuminanceContrast, 3},
};

MP_Params layerRecord(const LayerOperator& op, float b0, float b1, float b2 = 0.5f)
{
    MP_Params p = baseRecord(1);
    p.p[0][0] = b0;
    p.p[1][0] = b1;
    if (op.curve == 3)
        p.p[2][0] = b2;
    setCurve(p, op.curve, 1, 1, 1, 1, 1, 1);
    p.p[op.curve + 1][1] = 100.0f;
    return p;
}

// The drivers work in place on the destination; the source is not read.
Picture runInPlace(Driver driver, const Picture& picture, int w, int h, MP_Params rec, int* result = nullptr)
{
    Picture out = picture;
    Picture unused(picture.size(), 777);
    const int r = driver(w, h, unused.data(), out.data(), 6, 6, &rec);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, MP_SUCCESS);
    return out;
}

class SoftLayer : public KernelTest
{
};

} // namespace

// Neutral strengths return the picture: SoftDetail at "Details" 0.5, the
// contrasts at a strength of 0 (SoftContrast 0.5, LuminanceContrast 0). The
// reduced paths of the first two keep every value; LuminanceContrast stores
// trunc(65535 x v / 65535).
TEST_F(SoftLayer, NeutralStrengthsKeepThePicture)
{
    const int w = 31, h = 17;
    const Picture src = testPicture(w, h, 9);
    EXPECT_EQ(runInPlace(MP_calcPixelSoftDetail, src, w, h, layerRecord(kLayerOperators[0], 0.4f, 0.5f)), src);
    EXPECT_EQ(runInPlace(MP_calcPixelSoftContrast, src, w, h, layerRecord(kLayerOperators[1], 0.75f, 0.5f)), src);
    EXPECT_LE(maxDifference(runInPlace(MP_calcPixelLuminanceContrast, src, w, h,
                                       layerRecord(kLayerOperators[2], 0.0f, 0.5f)),
                            src),
              1);
}

// A uniform grey picture with smoothing too small to blur: the layer is the
// pixel's half luminance, so the gain follows from the luminance alone.
TEST_F(SoftLayer, UniformPictureFollowsTheGain)
{
    const int w = 20, h = 12, v = 30000;
    const Picture src = uniformPicture(w, h, v, v, v);
    const int layer = (static_cast<int>(0.3334f * 16384) * v + static_cast<int>(0.3333f * 16384) * v * 2) >> 15;
    const float b = static_cast<float>(layer) / 32767.0f;
    const float x = v * MP_INV65535;
    const float L = (0.3333f + 0.3334f + 0.3333f) * x;

    const float e = 2.0f * 0.9f - 1.0f;
    const float gainDetail = 1.0f - e + e * std::sqrt(L / (b + 0.001f));
    Picture out = runInPlace(MP_calcPixelSoftDetail, src, w, h, layerRecord(kLayerOperators[0], 0.3f, 0.9f));
    EXPECT_NEAR(out[0], v * gainDetail, 2.0);
    EXPECT_EQ(maxDifference(out, uniformPicture(w, h, out[0], out[0], out[0])), 0);

    const float s = std::fabs(8.0f * 0.8f - 4.0f);
    const float overlay = L < 0.5f ? 2 * L * b : 1 - 2 * (1 - L) * (1 - b);
    const float gainContrast = std::max(0.0f, 1.0f - s + s * overlay / (0.001f + L));
    out = runInPlace(MP_calcPixelSoftContrast, src, w, h, layerRecord(kLayerOperators[1], 0.0f, 0.8f));
    EXPECT_NEAR(out[0], std::min(65535.0f, v * gainContrast), 2.0);
}

// Results do not depend on the thread count, on the full or reduced path
// where both stay within range, or on panorama mode for a uniform picture.
TEST_F(SoftLayer, ThreadCountAndPathsAgree)
{
    const int w = 37, h = 300;
    const Picture src = testPicture(w, h, 12);
    for (const LayerOperator& op : kLayerOperators)
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(testing::Message() << op.name << " panorama " << panorama);
            MP_UI_SetPanoramaMode(panorama);
            MP_Params rec = layerRecord(op, 0.3f, 0.7f, 0.3f);
            MP_UI_SetIdealThreadCount(1);
            const Picture one = runInPlace(op.driver, src, w, h, rec);
            MP_UI_SetIdealThreadCount(8);
            const Picture eight = runInPlace(op.driver, src, w, h, rec);
            EXPECT_EQ(one, eight);
            EXPECT_NE(eight, src);
            // Opacity 99.999 % takes the full path with the same effect.
            rec.p[op.curve + 1][1] = 99.999f;
            EXPECT_LE(maxDifference(runInPlace(op.driver, src, w, h, rec), eight), 2);
        }
}

// A masking curve at 0 everywhere leaves SoftDetail and SoftContrast without
// effect; LuminanceContrast still screens the pixel with itself.
TEST_F(SoftLayer, MaskingCurveAtZero)
{
    const int w = 9, h = 8;
    const Picture src = testPicture(w, h, 3);
    for (const LayerOperator& op : kLayerOperators) {
        MP_Params rec = layerRecord(op, 0.0f, 0.9f, 0.5f);
        setCurve(rec, op.curve, 0, 0, 0, 0, 0, 0);
        const Picture out = runInPlace(op.driver, src, w, h, rec);
        if (op.curve == 3) { // "Stärke" 0 in this record: no screen either
            EXPECT_LE(maxDifference(out, src), 1) << op.name;
        } else {
            EXPECT_EQ(out, src) << op.name;
        }
    }
    MP_Params rec = layerRecord(kLayerOperators[2], 1.0f, 0.5f, 0.5f); // g = 1
    setCurve(rec, 3, 0, 0, 0, 0, 0, 0);
    const Picture out = runInPlace(MP_calcPixelLuminanceContrast, src, w, h, rec);
    for (size_t i = 0; i < src.size(); ++i) {
        const float x = src[i] * MP_INV65535;
        ASSERT_NEAR(out[i], 65535.0f * (1.0f - (1.0f - x) * (1.0f - x)), 1.0f);
    }
}

// The iteration variants on the caller's buffers give the driver's result;
// without their buffers they do nothing.
TEST_F(SoftLayer, IterationVariantsUseTheCallersBuffers)
{
    const int w = 25, h = 19;
    const Picture src = testPicture(w, h, 6);
    std::vector<unsigned short> layer(w * h), map(w * h * 3), work(w * h * 3);
    struct Iter
    {
        Driver driver;
        int (*iter)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, MP_Params*,
                    unsigned short*, unsigned short*, unsigned short*);
    };
    for (const Iter& it : {Iter{MP_calcPixelSoftDetail, MP_ITER_calcPixelSoftDetail},
                           Iter{MP_calcPixelSoftContrast, MP_ITER_calcPixelSoftContrast}}) {
        const MP_Params rec = layerRecord(kLayerOperators[0], 0.5f, 0.8f);
        const Picture expected = runInPlace(it.driver, src, w, h, rec);
        Picture out = src;
        MP_Params copy = rec;
        ASSERT_EQ(it.iter(w, h, out.data(), out.data(), 6, 6, &copy, layer.data(), map.data(), work.data()),
                  MP_SUCCESS);
        EXPECT_EQ(out, expected);
        out = src;
        copy = rec;
        EXPECT_EQ(it.iter(w, h, out.data(), out.data(), 6, 6, &copy, nullptr, map.data(), work.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(it.iter(w, h, out.data(), out.data(), 6, 6, &copy, layer.data(), map.data(), nullptr),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(out, src);
    }
}

// No memory for the layer, the colour map or the blur, and a cancel: the
// picture stays as it was and the error is reported.
TEST_F(SoftLayer, FailuresLeaveThePictureUntouched)
{
    const int w = 64, h = 10; // wide enough for every operator to blur
    const Picture src = testPicture(w, h, 2);
    for (const LayerOperator& op : kLayerOperators)
        for (int successes : {0, 1, 2}) { // layer, colour map, then the blur's own buffers
            SCOPED_TRACE(testing::Message() << op.name << " " << successes);
            MP_SetAllocationFailureAfter(successes);
            int result = 0;
            EXPECT_EQ(runInPlace(op.driver, src, w, h, layerRecord(op, 0.5f, 0.9f), &result), src);
            EXPECT_EQ(result, MP_OUTOFMEMORY);
            MP_SetAllocationFailureAfter(-1);
        }
    MP_UI_SetIsCalculatingCancelRequest(1);
    int result = 0;
    EXPECT_EQ(runInPlace(MP_calcPixelSoftDetail, src, w, h, layerRecord(kLayerOperators[0], 0.5f, 0.9f), &result),
              src);
    EXPECT_EQ(result, MP_CANCELLED);
}
