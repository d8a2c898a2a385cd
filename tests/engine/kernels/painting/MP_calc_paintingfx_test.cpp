#include "MP_calc_paintingfx.h"

#include "MP_calc.h"
#include "MP_settings.h"
#include "painting_test_support.h"

#include <pthread.h>

#include <cmath>
#include <thread>

using namespace paintingtest;

namespace {

const KernelCase kPencil{"MP_calcPixelPencilPaint", 3, 4, true, [](MP_Params& p) {
                             p.p[0][0] = 0.75f;
                             p.p[1][0] = 0.5f;
                             flatCurve(p, 2, 1.0f);
                         }};
const KernelCase kColourPencil{"MP_calcPixelColorPencilPaint", 3, 4, true, kPencil.defaults};
const KernelCase kComic{"MP_calcPixelComicPaint", 5, 6, true, [](MP_Params& p) {
                            p.p[0][0] = 0.1f;
                            p.p[1][0] = 0.2f;
                            p.p[2][0] = 0.15f;
                            p.p[3][0] = 0.48f;
                            p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
                        }};
const KernelCase kLight{"MP_calcPixelLightPaint", 5, 6, true, [](MP_Params& p) {
                            p.p[0][0] = 0.75f;
                            p.p[1][0] = 0.25f;
                            p.p[2][0] = 0.5f;
                            p.p[3][0] = 0.223f;
                            p.p[4][0] = 0.0f;
                        }};
const KernelCase kHatching{"MP_calcPixelHatching", 4, 5, true, [](MP_Params& p) {
                               p.p[0][0] = 0.495f;
                               p.p[1][0] = 0.7f;
                               p.p[2][0] = 0.28f;
                               p.p[3][0] = 0.5f;
                           }};
const KernelCase kPainting{"MP_calcPixelPainting", 2, 3, true, [](MP_Params& p) {
                               p.p[0][0] = 0.5f;
                               p.p[1][0] = 0.5f;
                           }};
const KernelCase kOelbild{"MP_calcPixelOelbild", 4, 5, true, [](MP_Params& p) {
                              p.p[0][0] = 0.2f;
                              p.p[1][0] = 0.5f;
                              p.p[2][0] = 0.3f;
                              p.p[3][0] = p.p[3][1] = 0.2f;
                          }};
const KernelCase kChalk{"MP_calcPixelChalkPaint", 6, 7, true, [](MP_Params& p) {
                            p.p[1][0] = 0.75f;
                            p.p[2][0] = 0.5f;
                            p.p[3][0] = 1.0f;
                            p.p[5][2] = 0.05f;
                            p.p[5][3] = 0.25f;
                            p.p[5][4] = 0.2f;
                        }};
const KernelCase kBrush{"MP_calcPixelPaintbrush", 7, 8, true, [](MP_Params& p) {
                            p.p[1][0] = 0.1f;
                            p.p[2][0] = 0.1f;
                            p.p[3][0] = 0.6f;
                            p.p[4][0] = 0.5f;
                            p.p[5][0] = 0.5f;
                            p.p[6][0] = 0.6f;
                            p.p[6][1] = 0.4f;
                        }};
const KernelCase kAqua{"MP_calcPixelAquaPaintbrush", 7, 8, true, [](MP_Params& p) {
                           p.p[1][0] = 0.2f;
                           p.p[2][0] = 0.748f;
                           p.p[3][0] = 0.75f;
                           p.p[4][0] = 0.5f;
                           p.p[5][0] = 0.25f;
                           p.p[6][0] = 0.5f;
                       }};
const KernelCase kOil{"MP_calcPixelOilpaint", 1, 2, true, [](MP_Params& p) { p.p[0][0] = 0.02f; }};

class PaintingKernels : public PaintingKernelTest
{
};

TEST_F(PaintingKernels, FrameRules)
{
    for (const KernelCase& k : {kPencil, kColourPencil, kComic, kLight, kPainting, kOelbild, kChalk, kBrush, kAqua,
                                kOil})
        checkFrameRules(k, *withWindow(k, 8));
}

// Hatching draws the strokes that cross a stripe border after the others, so
// its picture follows the thread count; at one count it is repeatable, in
// place and out of place alike, and a failure leaves the destination alone.
TEST_F(PaintingKernels, HatchingIsRepeatableAtFixedThreads)
{
    const int w = 57, h = 43;
    const Picture source = rampPicture(w, h, 3);
    auto full = defaults(kHatching);
    full->p[4][1] = 60.0f;
    setGeometryEllipse(full->p[5], 0.3f, 0.4f, 0.4f, 0.5f);
    for (const MP_Params* p : {defaults(kHatching).release(), full.release()})
    {
        for (int threads : {1, 4})
        {
            const Picture a = runAtThreads(kHatching.name, source, w, h, *p, threads);
            EXPECT_NE(a, source);
            EXPECT_EQ(runAtThreads(kHatching.name, source, w, h, *p, threads), a);
            MP_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(runInPlace(kHatching.name, source, w, h, *p), a);
            MP_UI_SetIdealThreadCount(8);
        }
        Picture picture = source;
        MP_Params params = *p;
        MP_SetAllocationFailureAfter(0);
        MP_ClearBuffer();
        EXPECT_EQ(MP_calcPixelHatching(w, h, picture.data(), picture.data(), 6, 6, &params), MP_OUTOFMEMORY);
        MP_SetAllocationFailureAfter(-1);
        EXPECT_EQ(picture, source);
        MP_UI_SetIsCalculatingCancelRequest(1);
        EXPECT_EQ(MP_calcPixelHatching(w, h, picture.data(), picture.data(), 6, 6, &params), MP_CANCELLED);
        MP_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_EQ(picture, source);
        delete p;
    }
}

// A flat picture has no detail: pencil and colour pencil give white paper,
// the comic no ink (the log-brightened, posterised grey), chalk the board.
TEST_F(PaintingKernels, FlatPictures)
{
    const int w = 31, h = 23;
    const unsigned short level = 30000;
    const Picture flat = flatPicture(w, h, level, level, level);
    for (const KernelCase& k : {kPencil, kColourPencil})
    {
        const Picture out = run(k.name, flat, w, h, *withWindow(k, 25));
        EXPECT_EQ(*std::min_element(out.begin(), out.end()), 65535) << k.name;
    }
    {
        auto p = withWindow(kComic, 5);
        p->p[2][0] = 0.0f; // solarisation factor 1: J = v
        const Picture out = run(kComic.name, flat, w, h, *p);
        const float v = static_cast<float>(level) / 65535.0f;
        const float steps = (0.3f - 0.3f * 0.48f) * 0.99f + 0.005f;
        const float poster = std::max(0.001f, v - std::fmod(v, steps)) / std::max(0.001f, v);
        // Grey normalised and scaled to J = v: every channel v, then log2(1 + v).
        const float expected = std::log(v + 1.0f) / std::log(2.0f) * poster;
        for (size_t i = 0; i < out.size(); i += 37)
            EXPECT_NEAR(out[i], expected * 65535.0f, 40.0f);
    }
    {
        auto p = defaults(kChalk);
        const Picture out = run(kChalk.name, flat, w, h, *p);
        for (size_t i = 0; i < out.size(); i += 3)
        {
            EXPECT_EQ(out[i], static_cast<int>(65535.0f * 0.05f));
            EXPECT_EQ(out[i + 1], static_cast<int>(65535.0f * 0.25f));
            EXPECT_EQ(out[i + 2], static_cast<int>(65535.0f * 0.2f));
        }
    }
}

// "Pinsel" 0 gives regions of one pixel (the picture comes back); Oelbild at
// "Schärfe" 0 too, so only its relief changes the picture.
TEST_F(PaintingKernels, OnePixelRegions)
{
    const int w = 29, h = 21;
    const Picture source = rampPicture(w, h, 9);
    auto painting = defaults(kPainting);
    painting->p[0][0] = 0.0f;
    EXPECT_EQ(run(kPainting.name, source, w, h, *painting), source);
    auto oel = withWindow(kOelbild, 8);
    oel->p[2][0] = 0.0f;
    auto wax = withWindow(kOelbild, 8);
    wax->p[0][0] = oel->p[0][0];
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = wax->p[2][1] = 0.35f + 0.3f * 0.2f;
    wax->p[3][0] = 0.0f;
    wax->p[3][1] = 100.0f;
    EXPECT_EQ(run(kOelbild.name, source, w, h, *oel), run("MP_calcPixelWaxPaint", source, w, h, *wax));
}

// A uniform picture grows regions to depth 1,001 (an edited "Pinsel" of 5
// asks for more); the walk needs no deep stack: it runs on a thread with a
// 512 KiB stack.
TEST_F(PaintingKernels, DeepRegionsOnASmallStack)
{
    const int w = 120, h = 90;
    const Picture flat = flatPicture(w, h, 20000, 30000, 40000);
    for (const KernelCase& k : {kPainting, kOelbild})
    {
        auto p = withWindow(k, 8);
        p->p[k.name == kPainting.name ? 0 : 1][0] = 5.0f;
        Picture out(flat.size());
        Picture in = flat;
        int result = -100;
        struct Job
        {
            const KernelCase* k;
            MP_Params* p;
            Picture* in;
            Picture* out;
            int* result;
        } job{&k, p.get(), &in, &out, &result};
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, 512 * 1024);
        pthread_t thread;
        ASSERT_EQ(pthread_create(
                      &thread, &attr,
                      [](void* a) -> void* {
                          auto* j = static_cast<Job*>(a);
                          *j->result = MP_UI_getKernelDriver(j->k->name)(120, 90, j->in->data(), j->out->data(), 6,
                                                                         6, j->p);
                          return nullptr;
                      },
                      &job),
                  0);
        pthread_join(thread, nullptr);
        pthread_attr_destroy(&attr);
        EXPECT_EQ(result, MP_SUCCESS) << k.name;
        // Every region's mean is the one colour, up to the single-precision
        // sums of regions of many thousand pixels.
        if (k.name == kPainting.name)
            EXPECT_LE(maxDifference(out, flat), 8);
    }
}

TEST_F(PaintingKernels, AquaAtTinyScaleEnds)
{
    const int w = 40, h = 30;
    const Picture source = rampPicture(w, h, 4);
    auto p = defaults(kAqua);
    p->previewscalingfactor = 0.001f;
    p->p[1][0] = 1.0f;
    auto done = std::async(std::launch::async, [&] { return run(kAqua.name, source, w, h, *p); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_NE(done.get(), source);
}

// A lone bright pixel on a dark ground has every other sample darker: it
// takes the mean and disappears into the ground. A 1 x 1 picture and a
// radius below the step (a pixel without a sample row) keep their colour.
TEST_F(PaintingKernels, OilRemovesLoneBrightPixels)
{
    const int w = 21, h = 17;
    auto p = withWindow(kOil, 5);
    p->p[0][0] = 0.01f; // e = 5
    const Picture spot = lonePixel(w, h, 10000, 60000, 10, 8);
    const Picture out = run(kOil.name, spot, w, h, *p);
    EXPECT_LT(pixel(out, w, 10, 8)[0], 13000);
    const Picture one = flatPicture(1, 1, 1234, 5678, 9012);
    EXPECT_EQ(run(kOil.name, one, 1, 1, *p), one);
    auto coarse = withWindow(kOil, 1);
    coarse->p[0][0] = 0.0f;
    coarse->loopstep = 4; // d = 4 > e = 1
    const Picture ramp = rampPicture(w, h, 2);
    const Picture o = run(kOil.name, ramp, w, h, *coarse);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(pixel(o, w, x, 0)[0], pixel(ramp, w, x, 0)[0]);
}

// Panoramas narrower than the window: the left edge sees the right edge's
// columns, and no window reads past the picture (AddressSanitizer).
TEST_F(PaintingKernels, NarrowPanoramasSeeTheOppositeEdge)
{
    const int w = 6, h = 15;
    const Picture source = rampPicture(w, h, 8);
    for (const KernelCase& k : {kPencil, kComic, kOil})
    {
        auto p = withWindow(k, 12);
        if (&k == &kOil)
            p->p[0][0] = 0.024f; // e = 12
        const Picture plain = run(k.name, source, w, h, *p);
        MP_UI_SetPanoramaMode(1);
        const Picture pano = run(k.name, source, w, h, *p);
        MP_UI_SetPanoramaMode(0);
        // Inside the picture the clipped window holds every column once; the
        // wrapped one holds them in repeats, so the means differ.
        EXPECT_NE(plain, pano) << k.name;
    }
}

// Brush strokes take the shared scratch buffer first in their relief step,
// so a late allocation failure lands there; like a failure of every earlier
// allocation it returns MP_OUTOFMEMORY with the destination as it was.
// Oelbild's relief finds the buffer large enough already (the region sums
// took it), so its loop covers the kernel's own allocations. A cancel at any
// progress report, the last ones included, returns MP_CANCELLED with the
// destination as it was.
TEST_F(PaintingKernels, ReliefStepFailuresAreReported)
{
    const int w = 41, h = 29;
    const Picture source = rampPicture(w, h, 13);
    auto brush = withWindow(kBrush, 8);
    brush->p[1][0] = 0.0f; // five coats: the last report comes after the last coat
    ASSERT_GT(brush->p[5][0], 0.01f);
    EXPECT_GT(checkEveryAllocationFailure(kBrush.name, source, w, h, *brush), 2);
    EXPECT_GT(checkCancelAtEveryReport(kBrush.name, source, w, h, *brush), 1);
    const auto oel = withWindow(kOelbild, 8);
    EXPECT_GT(checkCancelAtEveryReport(kOelbild.name, source, w, h, *oel), 1);
    EXPECT_GT(checkEveryAllocationFailure(kOelbild.name, source, w, h, *oel), 3);
}

// A stamp covering a whole picture of 640 x 640 holds 409,600 pixels; their
// sums pass 2^31 for a light colour. Brush strokes of a one-colour picture
// paint that colour. The test's own stamp is a full square, 256 pixels wide,
// so the coats' stamps reach the picture's size.
TEST_F(PaintingKernels, LargeStampsKeepAOneColourPicture)
{
    const int w = 640, h = 640;
    const unsigned short colour[3] = {65535, 60000, 50000};
    const Picture flat = flatPicture(w, h, colour[0], colour[1], colour[2]);
    const int side = 256;
    std::vector<unsigned short> square(static_cast<size_t>(side) * side * 3, 0xFFFF);
    struct Slot
    {
        void* pointer = MP_UI_GetTexturePointer(440);
        int x = MP_UI_GetTextureSizeX(440), y = MP_UI_GetTextureSizeY(440), item = MP_UI_GetTextureItemsize(440);
        ~Slot() { MP_UI_SetTextureData(440, x, y, pointer, item); }
    } saved;
    MP_UI_SetTextureData(440, side, side, square.data(), 6);
    auto p = withWindow(kBrush, 8);
    p->p[0][0] = 0.0f; // slot 440
    p->p[1][0] = 0.0f; // five coats
    p->p[2][0] = 1.0f; // stamps of 3 x 256 half-size, held to the picture
    p->p[5][0] = 0.0f; // no relief
    const Picture out = run(kBrush.name, flat, w, h, *p);
    int worst = 0;
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(out[i] - colour[i % 3]));
    EXPECT_LE(worst, 16);
}

TEST_F(PaintingKernels, MissingTexturesAreReported)
{
    const int w = 9, h = 7;
    const Picture source = rampPicture(w, h, 1);
    void* saved = MP_UI_GetTexturePointer(510);
    const int sx = MP_UI_GetTextureSizeX(510), sy = MP_UI_GetTextureSizeY(510);
    MP_UI_SetTextureData(510, 0, 0, nullptr, 3);
    run(kChalk.name, source, w, h, *defaults(kChalk), MP_EMPTYTEXTURE);
    MP_UI_SetTextureData(510, sx, sy, saved, 3);
}

} // namespace
