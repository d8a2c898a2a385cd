// The selective painter's engine on the benchmark's 24-megapixel picture:
// brush dabs (tip, on-screen ARGB tip and the add into a 6000 x 4000 mask,
// counted as "dabs" per second), the layer calculation with one mask over
// the whole picture (whole picture and one brush area, "MP" per second), the
// flood fill and five erosion passes of a 24-megapixel mask; the colour
// replacement module's layers (1 and 6) and its weight-table build.
#include "sp_bench.h"

#include "bench_image.h"
#include "bench_kernel.h"
#include "cm_bench.h"

#include "MP_calc.h"
#include "MP_calc_cm.h"
#include "MP_calc_sp_brush.h"
#include "MP_calc_sp_effects.h"
#include "MP_calc_sp_mask.h"
#include "MP_defs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The loops below index the picture with these sizes, not with its own, so it must hold at least
// 6000 x 4000 RGB pixels. A mask has one 16-bit value per pixel, 24 million in all.
constexpr int kW = 6000, kH = 4000;

// The body runs only after this function has returned, so the lambda owns a copy of it. The thread
// count is set at the start of each run because benchmarks with different counts share one
// process. Real time is used since processor time of the main thread would miss work done in the
// engine's threads.
void registerOne(const std::string& name, int threads, std::function<void(benchmark::State&)> body)
{
    benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(threads)).c_str(),
                                 [threads, body](benchmark::State& s) {
                                     Bench::SetThreads(threads);
                                     body(s);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5);
}

// Call it after the timing loop, when the iteration count is final. The library divides the
// counter by the elapsed time: 10 iterations over 24 million pixels in 2 seconds give 240 / 2 =
// 120 MP per second.
void setMegapixels(benchmark::State& state, double pixels)
{
    state.counters["MP"] = benchmark::Counter(pixels / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

// The mask is cleared once, before timing, and then collects the dabs of the whole stroke.
void brushDab(benchmark::State& state, const Bench::SImage& picture, int type, float size, float edge)
{
    std::vector<unsigned short> mask(static_cast<size_t>(kW) * kH, 0);
    std::vector<unsigned int> argb(MP_SP_BRUSH_SIZE * MP_SP_BRUSH_SIZE);
    int x = kW / 2;
    for (auto _ : state) {
        // The order matters: this call computes the tip inside the engine, and both the pointer
        // fetched next and the add into the mask depend on it, as neither is handed a tip.
        MP_UI_CalcSPBrush(type, x, kH / 2, kW, kH, picture.pixels.data(), size, 0.8f, edge, 0.3f);
        // The on-screen tip the painter draws: weight as white with alpha.
        const unsigned short* tip = MP_UI_GetSPBrushPointer();
        // The high byte of the weight becomes the alpha: 0x8000 turns into 0x80FFFFFF,
        // half-transparent white.
        for (size_t i = 0; i < argb.size(); ++i)
            argb[i] = (static_cast<unsigned int>(tip[i] >> 8) << 24) | 0xFFFFFFu;
        MP_UI_AddSPBrushToMask(x, kH / 2, kW, kH, mask.data());
        benchmark::DoNotOptimize(argb.data());
        // The stroke starts at 3000 and moves 37 pixels per dab. After 5368 the next step would
        // reach 5405, past the limit of 5400, so it starts again at 600 and keeps its distance
        // from both side edges.
        x = x + 37 < kW - 600 ? x + 37 : 600; // a stroke across the picture
    }
    state.counters["dabs"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The data record holds plain pointers into these vectors, so they must outlive it and must not be
// resized once their addresses are stored.
struct SEffectsSetup
{
    std::vector<unsigned short> dest, mask, composite;
    SSePa_Data data;
};

// Sets up one layer of the requested kind in slot 0, or in a fixed standard slot, then times its
// calculation. A kind that is not recognised by name is treated as a texture.
void effects(benchmark::State& state, const Bench::SImage& picture, const std::string& kind, bool brush)
{
    SEffectsSetup s;
    s.dest.resize(picture.pixels.size());
    // A uniform mask gives the layer the same nonzero weight everywhere, so the measured area does
    // not depend on a painted shape.
    s.mask.assign(static_cast<size_t>(kW) * kH, 50000);
    SSePa_Data& d = s.data;
    d.SetImageResolution(kW, kH);
    d.SetMaskResolution(kW, kH);
    // The record wants writable pointers, but the picture is shared by the other benchmarks and
    // must stay unchanged; results belong in the separate destination buffer.
    d.m_pHDRImage = const_cast<unsigned short*>(picture.pixels.data());
    d.m_pSourceImage = const_cast<unsigned short*>(picture.pixels.data());
    d.m_pDestImage = s.dest.data();
    if (brush)
        d.SetBrush(kW / 2, kH / 2, 0.5f);
    if (kind == "contrast" || kind == "blur") {
        // Mask, active flag and intensity have to use the same slot number to describe one layer.
        const int slot = kind == "contrast" ? 10 : 7;
        d.m_apStandardMask[slot] = s.mask.data();
        d.m_aiStandardActive[slot] = 1;
        d.m_afStandardIntensity[slot] = 0.8f;
    } else if (kind == "composite") {
        // Copying the components backwards turns the picture by 180 degrees and swaps red and
        // blue, which gives a second image of equal size without loading another file.
        s.composite.assign(picture.pixels.rbegin(), picture.pixels.rend());
        d.m_apCompositeMask[0] = s.mask.data();
        d.m_apCompositeImage[0] = s.composite.data();
        d.m_aiCompositeActive[0] = 1;
        d.m_afCompositeIntensity[0] = 0.8f;
        d.m_afCompositeZoom[0] = 1.2f;
        d.m_afCompositeLuminance[0] = 1.2f;
        d.m_afCompositeAspect[0] = 1.0f;
    } else {
        // A 512 x 512 texture of the picture's own pixels, 8-bit.
        const int tw = 512;
        auto* texels = static_cast<unsigned char*>(std::malloc(tw * tw * 3));
        // Takes the top left corner: a texture row is 512 * 3 bytes long, while a picture row
        // advances by kW * 3 values. The shift keeps the high byte, so 0xABCD becomes 0xAB.
        for (int y = 0; y < tw; ++y)
            for (int x = 0; x < tw * 3; ++x)
                texels[y * tw * 3 + x] = static_cast<unsigned char>(picture.pixels[static_cast<size_t>(y) * kW * 3 + x] >> 8);
        // The library may call this function several times for one benchmark, and the other
        // texture kinds use number 900 too, so the previous texture is released before a new one
        // is set.
        MP_UI_FreeTextureData(900);
        MP_UI_SetTextureData(900, tw, tw, texels, 3);
        d.m_apTextureMask[0] = s.mask.data();
        d.m_aiTextureActive[0] = 1;
        d.m_afTextureIntensity[0] = 0.8f;
        d.m_aiTextureIdx[0] = 900;
        d.m_aiTextureQuality[0] = kind == "texture_q4" ? 4 : 0;
        d.m_afTextureScale[0] = 4.0f;
        d.m_afTextureSpecularity[0] = 20.0f;
        d.m_afTextureLuminance[0] = 1.0f;
        d.m_afTextureGammaR[0] = d.m_afTextureGammaG[0] = d.m_afTextureGammaB[0] = 0.5f;
        d.m_afTextureColorSource[0] = 0.5f;
        d.m_afTextureImageStructure[0] = 0.4f;
    }
    for (auto _ : state) {
        const int result = MP_UI_CalcSPEffects(&d);
        if (result != MP_SUCCESS) {
            // Marking the run as failed does not leave the loop by itself, hence the break.
            state.SkipWithError(Bench::ResultName(result));
            break;
        }
        benchmark::DoNotOptimize(s.dest.data());
    }
    // A brush of relative size 0.5 recomputes a square of 2 x 256 pixels.
    setMegapixels(state, brush ? 512.0 * 512.0 : static_cast<double>(kW) * kH);
}

} // namespace

// Only registers the benchmarks; they run later and keep a pointer to the picture, so the caller
// must keep it alive until they have finished.
void RegisterPaintingBenchmarks(const Bench::SImage& picture, int cores)
{
    const Bench::SImage* pic = &picture;
    for (int threads : {1, cores}) {
        for (int type : {1, 2})
            for (float size : {0.1f, 0.5f, 1.0f})
                for (float edge : {0.0f, 0.5f}) {
                    char name[96];
                    // Gives names such as "SPBrush/ray/size:0.1/edge:0"; registerOne takes its own
                    // copy, so the local buffer may go.
                    std::snprintf(name, sizeof(name), "SPBrush/%s/size:%g/edge:%g", type == 1 ? "ray" : "grown",
                                  static_cast<double>(size), static_cast<double>(edge));
                    registerOne(name, threads,
                                [pic, type, size, edge](benchmark::State& s) { brushDab(s, *pic, type, size, edge); });
                }
        for (const char* kind : {"contrast", "blur", "texture_q0", "texture_q4", "composite"})
            for (bool brush : {false, true})
                registerOne(std::string("SPEffects/") + kind + (brush ? "/brush" : "/whole"), threads,
                            [pic, kind, brush](benchmark::State& s) { effects(s, *pic, kind, brush); });
        registerOne("SPFill", threads, [](benchmark::State& state) {
            std::vector<unsigned short> mask(static_cast<size_t>(kW) * kH);
            for (auto _ : state) {
                // The fill needs an empty mask each time, otherwise later iterations would start
                // on an already filled one. Clearing is part of the measured time.
                std::fill(mask.begin(), mask.end(), 0);
                MP_UI_FillMaskAtPos(kW / 2, kH / 2, kW, kH, mask.data(), 65535);
                benchmark::DoNotOptimize(mask.data());
            }
            setMegapixels(state, static_cast<double>(kW) * kH);
        });
        for (int layers : {1, 6})
            registerOne("CMEffects/layers:" + std::to_string(layers), threads, [pic, layers](benchmark::State& state) {
                // The record takes writable pointers, so the layers work on a private copy and the
                // shared picture is left alone. Both vectors must live as long as the record.
                std::vector<unsigned short> src = pic->pixels, dst(src.size());
                ColorModule::SDataRecord d = Bench::RedsToBlueRecord(src.data(), dst.data(), kW, kH, layers);
                for (auto _ : state) {
                    const int result = MP_UI_CalcCMEffects(&d);
                    if (result != MP_SUCCESS) {
                        state.SkipWithError(Bench::ResultName(result));
                        break;
                    }
                    benchmark::DoNotOptimize(dst.data());
                }
                setMegapixels(state, static_cast<double>(kW) * kH);
            });
        // Builds tables without touching a picture, so it reports only time and no MP counter.
        registerOne("CMWeightTable", threads, [](benchmark::State& state) {
            for (auto _ : state) {
                MP_CM_CreateVTable(1.0f);
                MP_CM_CreateRGBTable(0, 0.95f, 0.05f, 0.4f, 1.0f, 1.0f, 0.5f);
            }
        });
        registerOne("SPErode/passes:5", threads, [pic](benchmark::State& state) {
            std::vector<unsigned short> mask(static_cast<size_t>(kW) * kH);
            // The green channel serves as a mask with real image structure; pixel i has its green
            // value at i * 3 + 1.
            for (size_t i = 0; i < mask.size(); ++i)
                mask[i] = pic->pixels[i * 3 + 1];
            // The erosion works in place and the mask is not reset, so each iteration continues
            // from the last result and no copying is timed.
            for (auto _ : state) {
                MP_MT_CalcSPGrey16Erode(5, kW, kH, mask.data());
                benchmark::DoNotOptimize(mask.data());
            }
            // The area counts once per call, not once per pass: five passes over the mask are
            // still 24 MP.
            setMegapixels(state, static_cast<double>(kW) * kH);
        });
    }
}
