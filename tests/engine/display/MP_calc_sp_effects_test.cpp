/*
 * Checks the layer renderer, which copies a source picture to a destination and runs masked
 * effect, composite and texture layers over it. The fixture keeps the pictures and masks and fills
 * an SSePa_Data record with pointers to them; a test switches layers on in the record, and
 * MP_UI_CalcSPEffects reads it and writes the destination. The buffers must therefore stay in
 * place while the record is in use. Lookup tables are set up once for the whole suite, and
 * textures sit in slots outside the record, which each test's teardown frees.
 */
#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_calc_sp_effects.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "engine_test_support.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

// Three pictures of one size with different fill values, so a destination pixel tells where it
// came from: 30000 is the copied source, 1 was never written.
class LayerTest : public EngineTest
{
protected:
    static constexpr int W = 64, H = 48;
    Picture hdr = Picture(W * H * 3, 20000);
    Picture src = Picture(W * H * 3, 30000);
    Picture dst = Picture(W * H * 3, 1);
    // Owns the masks the record points to. When the outer vector grows, the inner ones are moved
    // and keep their buffers, so pointers handed out earlier stay valid until the fixture is
    // destroyed.
    std::vector<Picture> masks;
    SSePa_Data d;

    // The lookup tables (the fourth root of Expose) come from start-up.
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }
    void SetUp() override
    {
        EngineTest::SetUp();
        reset();
    }
    // Starts from a fresh record, which switches off the layers of an earlier case. The contents
    // of the pictures are left alone, so a test that needs certain values has to fill them again.
    void reset()
    {
        d = SSePa_Data();
        d.SetImageResolution(W, H);
        d.SetMaskResolution(W, H);
        d.m_pHDRImage = hdr.data();
        d.m_pSourceImage = src.data();
        d.m_pDestImage = dst.data();
    }
    void TearDown() override
    {
        // Textures are stored by slot and not in the record, so replacing the record would not
        // remove them.
        MP_UI_FreeTextureData(3);
        MP_UI_FreeTextureData(7);
        EngineTest::TearDown();
    }
    unsigned short* newMask(unsigned short value, int w = W, int h = H)
    {
        masks.emplace_back(static_cast<size_t>(w) * h, value);
        return masks.back().data();
    }
    // Stores the mask's address only; the caller has to keep the mask alive until the render call.
    void standard(int slot, unsigned short* mask, float intensity = 1.0f)
    {
        d.m_apStandardMask[slot] = mask;
        d.m_aiStandardActive[slot] = 1;
        d.m_afStandardIntensity[slot] = intensity;
    }
    // Indexes with the fixture's width W, so it fits dst only and not the larger or smaller
    // destinations some tests use.
    unsigned short out(int x, int y, int c = 0) const { return dst[(static_cast<size_t>(y) * W + x) * 3 + c]; }
    void fillSource(unsigned short v) { std::fill(src.begin(), src.end(), v); }
};

Picture noise(size_t n, uint32_t seed)
{
    TestNoise t(seed);
    return t.samples<unsigned short>(n, 0, 65535);
}

// Fills a picture the record points to without moving it.
void fillNoise(Picture& p, uint32_t seed)
{
    const Picture n = noise(p.size(), seed);
    std::copy(n.begin(), n.end(), p.begin());
}

} // namespace

TEST_F(LayerTest, ARecordStartsEmpty)
{
    SSePa_Data r;
    EXPECT_EQ(r.m_iBrushX, -1);
    EXPECT_EQ(r.m_iBrushY, -1);
    EXPECT_EQ(r.m_fBrushSizeRel, 0.0f);
    EXPECT_EQ(r.m_pDestImage, nullptr);
    EXPECT_EQ(r.m_apStandardMask[13], nullptr);
    // Texture indices start at -1 and not at 0. The brush position does too; together with size 0,
    // that is what the last test passes for a run over the whole picture.
    for (int idx : r.m_aiTextureIdx)
        EXPECT_EQ(idx, -1);
    // Zoom starts at 0, so a composite layer has to set it, as CompositeAtFullWeight does with
    // 1.0.
    EXPECT_EQ(r.m_afCompositeZoom[3], 0.0f);
    r.SetBrush(120, 45, 0.25f);
    EXPECT_EQ(r.m_iBrushX, 120);
    EXPECT_EQ(r.m_fBrushSizeRel, 0.25f);
}

TEST_F(LayerTest, RefusesMissingPicturesAndLeavesTheDestinationOnFailure)
{
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr), MP_ZEROPOINTER);
    SSePa_Data r = d;
    r.m_pHDRImage = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r), MP_ZEROPOINTER);
    standard(10, newMask(65535));
    // Makes the render run out of memory with a layer active. The check after it is an EXPECT, so
    // the test goes on and switches the failure off with -1 even when the result is wrong.
    MP_SetAllocationFailureAfter(2);
    EXPECT_EQ(MP_UI_CalcSPEffects(&d), MP_OUTOFMEMORY);
    MP_SetAllocationFailureAfter(-1);
    // Still the fixture's fill value: not even the plain copy of the source may have reached the
    // destination.
    EXPECT_EQ(out(5, 5), 1);
}

TEST_F(LayerTest, StandardEffectValues)
{
    struct Case
    {
        const char* what;
        int slot;
        unsigned short source, hdrValue, mask;
        float intensity;
        int want;
        int tolerance;
    };
    // Contrast about doubles the distance from the pivot 32,767: 49,151 lies 16,384 above it and
    // ends 32,767 above, 16,383 lies as far below and ends at 0. The blend turns the mask into a
    // weight of 16,384ths by dropping two bits: 65535 gives 16,383 and so 49,997, while mask 3
    // gives 0 and keeps 1000. Greys have no colour to strengthen or weaken and stay as they are.
    const Case cases[] = {
        {"contrast at 49,151", 10, 49151, 0, 65535, 1.0f, 65534, 0},
        {"contrast at 16,383", 10, 16383, 0, 65535, 1.0f, 0, 0},
        {"contrast pivot", 10, 32767, 0, 65535, 1.0f, 32767, 0},
        {"expose on black", 2, 0, 0, 65535, 1.0f, 11630, 2},
        {"original blend", 0, 1000, 50000, 65535, 1.0f, (1000 + 16383 * 50000) >> 14, 0},
        {"original blend below one unit of weight", 0, 1000, 50000, 3, 1.0f, 1000, 0},
        {"mask 0 leaves the pixel", 10, 49151, 0, 0, 1.0f, 49151, 0},
        {"grey under colour intensity", 3, 12345, 0, 65535, 1.0f, 12345, 0},
        {"grey under colour intensity negative", 4, 12345, 0, 65535, 1.0f, 12345, 0},
        {"expose negative never raises", 1, 40000, 0, 65535, 1.0f, static_cast<int>(std::pow(0.999f * 40000 / 65535.0f, 4.0f) * 65535), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the slot of the previous case would stay active and change the result.
        reset();
        fillSource(c.source);
        std::fill(hdr.begin(), hdr.end(), c.hdrValue);
        standard(c.slot, newMask(c.mask), c.intensity);
        ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
        EXPECT_NEAR(out(7, 9), c.want, c.tolerance);
        EXPECT_NEAR(out(7, 9, 2), c.want, c.tolerance);
    }
}

TEST_F(LayerTest, SharpenAtLuminanceZeroGivesZeroWithoutDividing)
{
    fillNoise(src, 4);
    // One black pixel amid noise: its neighbours give the sharpening something to add, while its
    // own luminance of 0 cannot serve as a divisor.
    for (int c = 0; c < 3; ++c)
        src[(10 * W + 10) * 3 + c] = 0;
    standard(6, newMask(65535));
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(out(10, 10), 0);
    // A flat neighbourhood changes by at most one unit.
    fillSource(40000);
    MP_UI_CalcSPEffects(&d);
    EXPECT_NEAR(out(20, 20), 40000, 1);
    // The corner pixel has neighbours on two sides only, so this also covers how the neighbourhood
    // is handled at the border.
    EXPECT_NEAR(out(0, 0), 40000, 1);
}

TEST_F(LayerTest, BrushRectangleAndMaskMap)
{
    // A brush at mask (10, 10) of relative size 0.1 (r = 51): columns and
    // rows 0..60; nothing else of the destination is written.
    const int w = 200, h = 150;
    // These local pictures replace the fixture's in the record; the reset further down points it
    // back before they are no longer wanted.
    Picture big(w * h * 3, 30000), out2(w * h * 3, 1), h2(w * h * 3, 0);
    d.SetImageResolution(w, h);
    d.SetMaskResolution(w, h);
    d.m_pHDRImage = h2.data();
    d.m_pSourceImage = big.data();
    d.m_pDestImage = out2.data();
    d.SetBrush(10, 10, 0.1f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    // No layer is active, so inside the rectangle the result is the plain source value and outside
    // it the fill value 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(out2[(y * w + x) * 3], (x <= 60 && y <= 60) ? 30000 : 1) << x << "," << y;

    // A picture twice the mask's width: picture columns 2i and 2i + 1 read
    // mask column i.
    reset();
    d.SetMaskResolution(W / 2, H);
    unsigned short* mask = newMask(0, W / 2, H);
    for (int y = 0; y < H; ++y)
        mask[y * (W / 2) + 5] = 65535;
    // 49,151 becomes 65,534 under full contrast, so only picture columns 10 and 11, which read
    // mask column 5, may change.
    fillSource(49151);
    standard(10, mask);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(out(9, 3), 49151);
    EXPECT_EQ(out(10, 3), 65534);
    EXPECT_EQ(out(11, 3), 65534);
    EXPECT_EQ(out(12, 3), 49151);
}

TEST_F(LayerTest, AMaskWithoutSizeRunsNoLayer)
{
    standard(10, newMask(65535));
    fillSource(49151);
    // With no mask columns or rows there is nothing to look up, yet the call succeeds and still
    // delivers the source.
    d.SetMaskResolution(0, 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(out(3, 3), 49151); // copied, not changed
}

TEST_F(LayerTest, LayersRunInTheirOrder)
{
    fillNoise(src, 8);
    unsigned short* m = newMask(50000);
    // Blur, then contrast, then sharpen: the same as three calls in a row.
    Picture step1(src.size()), step2(src.size()), step3(src.size());
    // Copied before any layer is switched on, so each single call runs exactly the one layer it
    // sets.
    SSePa_Data one = d;
    auto single = [&](int slot, Picture& from, Picture& to) {
        SSePa_Data r = one;
        r.m_pSourceImage = from.data();
        r.m_pDestImage = to.data();
        r.m_apStandardMask[slot] = m;
        r.m_aiStandardActive[slot] = 1;
        r.m_afStandardIntensity[slot] = 0.7f;
        // A failed ASSERT here leaves the lambda only; the test itself continues with the next
        // step.
        ASSERT_EQ(MP_UI_CalcSPEffects(&r), MP_SUCCESS);
    };
    single(7, src, step1);
    single(10, step1, step2);
    single(6, step2, step3);
    // Set in another order than they run, and the slot numbers 7, 10, 6 do not rise either: the
    // order belongs to the renderer. The exact comparison also requires that each layer reads the
    // finished output of the one before.
    for (int slot : {6, 10, 7})
        standard(slot, m, 0.7f);
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(dst, step3);
}

TEST_F(LayerTest, CompositeAtFullWeight)
{
    Picture image(W * H * 3, 40000);
    d.m_apCompositeMask[0] = newMask(65535);
    d.m_apCompositeImage[0] = image.data();
    d.m_aiCompositeActive[0] = 1;
    d.m_afCompositeIntensity[0] = 1.0f;
    d.m_afCompositeZoom[0] = 1.0f;
    d.m_afCompositeLuminance[0] = 1.0f;
    d.m_afCompositeAspect[0] = 1.0f;
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_NEAR(out(30, 20), (40000 * 16383) >> 14, 2); // nothing of the old channel remains
    // Tiling off and the image scrolled away: pixels outside stay as they were.
    d.m_afCompositeScrollH[0] = 1.0f;
    d.m_afCompositeZoom[0] = 0.5f; // z = 1/32: the image shrinks to 2 pixels, moved to the right end
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(out(0, 20), 30000);
    // With tiling on, the shrunken image repeats across the picture and covers column 0 again.
    d.m_aiCompositeTiling[0] = 1;
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_NEAR(out(0, 20), 39997, 2);
    // Values from a damaged project are held to their ranges.
    d.m_afCompositeZoom[0] = 0.0f;
    d.m_afCompositeLuminance[0] = std::numeric_limits<float>::quiet_NaN();
    d.m_afCompositeIntensity[0] = 7.0f;
    // Only success is asked for here; no pixel value is promised for held settings.
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
}

TEST_F(LayerTest, TextureLayers)
{
    auto* texels = static_cast<unsigned char*>(std::malloc(32 * 32 * 3));
    TestNoise t(2);
    for (int i = 0; i < 32 * 32 * 3; ++i)
        texels[i] = static_cast<unsigned char>(t.next() & 0xFF);
    MP_UI_SetTextureData(7, 32, 32, texels, 3);
    fillNoise(src, 12);
    d.m_apTextureMask[0] = newMask(65535);
    d.m_aiTextureActive[0] = 1;
    d.m_afTextureIntensity[0] = 1.0f;
    // The layer is otherwise complete, so the index alone is what keeps the destination equal to
    // the source.
    d.m_aiTextureIdx[0] = 1024; // outside the table: skipped
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    d.m_aiTextureIdx[0] = 7;
    d.m_aiTextureQuality[0] = 4;
    d.m_afTextureScale[0] = 2.0f;
    d.m_afTexturePerspectiveH[0] = 5.0f; // beyond its range: held to 1
    d.m_afTexturePerspectiveV[0] = -0.8f;
    d.m_afTextureSpecularity[0] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
    EXPECT_NE(dst, src);
    // A one-pixel picture.
    Picture one(3, 1000), oneOut(3, 0);
    // The texture layer stays active and the mask keeps its 64 x 48 size, so the mapping has to
    // cope with a single pixel. HDR and source picture share one buffer here.
    d.SetImageResolution(1, 1);
    d.m_pHDRImage = d.m_pSourceImage = one.data();
    d.m_pDestImage = oneOut.data();
    EXPECT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
}

TEST_F(LayerTest, WholeAndBrushAreaResultsDoNotDependOnThreadsOrRepeats)
{
    auto* texels = static_cast<unsigned char*>(std::malloc(40 * 30 * 3));
    TestNoise t(3);
    for (int i = 0; i < 40 * 30 * 3; ++i)
        texels[i] = static_cast<unsigned char>(t.next() & 0xFF);
    MP_UI_SetTextureData(3, 40, 30, texels, 3);
    fillNoise(src, 21);
    fillNoise(hdr, 22);
    const Picture mask = noise(W * H, 23);
    // All standard layers share one mask, which the render may only read; the cast is needed
    // because the record holds non-const pointers.
    for (int s = 0; s < SEPA_STANDARD_COUNT; ++s)
        standard(s, const_cast<unsigned short*>(mask.data()), 0.6f);
    Picture image = noise(src.size(), 24);
    d.m_apCompositeMask[1] = const_cast<unsigned short*>(mask.data());
    d.m_apCompositeImage[1] = image.data();
    d.m_aiCompositeActive[1] = 1;
    d.m_afCompositeIntensity[1] = 0.8f;
    d.m_aiCompositeLayerFX[1] = 3;
    d.m_apTextureMask[2] = const_cast<unsigned short*>(mask.data());
    d.m_aiTextureActive[2] = 1;
    d.m_afTextureIntensity[2] = 0.9f;
    d.m_aiTextureIdx[2] = 3;
    d.m_aiTextureQuality[2] = 2;
    d.m_aiTextureLayerFX[2] = 4;
    d.Sanitize();
    std::vector<Picture> results;
    for (int brush : {0, 1}) {
        d.SetBrush(brush ? 20 : -1, brush ? 15 : -1, brush ? 0.02f : 0.0f);
        for (int threads : {1, 8, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            // A brush run leaves pixels outside its rectangle unwritten. Refilling gives every run
            // the same start, so whole pictures can be compared.
            std::fill(dst.begin(), dst.end(), 5);
            ASSERT_EQ(MP_UI_CalcSPEffects(&d), MP_SUCCESS);
            results.push_back(dst);
        }
        // Three results per brush setting: entries 0 to 2 are whole-picture runs, 3 to 5 brush
        // runs.
        EXPECT_EQ(results[brush * 3], results[brush * 3 + 1]) << "1 and 8 threads";
        EXPECT_EQ(results[brush * 3 + 1], results[brush * 3 + 2]) << "a repeat";
    }
    // Guards against a brush that is ignored: outside its rectangle the brush run must still show
    // the fill value 5.
    EXPECT_NE(results[0], results[3]);
}
