// Every kernel this build runs, with its operator's catalogue defaults, on a
// 24-megapixel 16-bit RGB picture, with one stripe and with one stripe per
// core. Figures in megapixels per second
// (the "MP" rate counter, shown per second). Kernels run from one buffer into another, so every
// iteration sees the same input.
//
//   build/bin/lumetra-bench-kernels [--benchmark_filter=TMfattal]
//   build/bin/lumetra-bench-kernels --benchmark_filter=^SP   (the painter's engine)
//   build/bin/lumetra-bench-kernels --write-picture PATH   (the picture, as a
//                                      16-bit TIFF, for outside tools)
#include "bench_image.h"
#include "bench_kernel.h"
#include "sp_bench.h"

#include "MP_blur.h"
#include "MP_defs.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;

Bench::SImage& picture()
{
    static Bench::SImage image = Bench::MakeTestPicture(kWidth, kHeight);
    return image;
}

void setRate(benchmark::State& state);

void runKernel(benchmark::State& state, const std::string& kernel, int threads)
{
    Bench::SImage& in = picture();
    std::vector<unsigned short> src = in.pixels;
    std::vector<unsigned short> dst(src.size());
    Bench::SetThreads(threads);
    for (auto _ : state) {
        MP_Params params;
        Bench::FillRecordHeader(params);
        Bench::ApplyCatalogueDefaults(kernel, params);
        state.PauseTiming();
        Bench::BeginKernel(kernel, in.width, in.height);
        state.ResumeTiming();
        const int result = Bench::CallKernel(kernel, in.width, in.height, src.data(), dst.data(), params);
        state.PauseTiming();
        Bench::EndKernel(kernel);
        state.ResumeTiming();
        if (result != MP_SUCCESS) {
            state.SkipWithError(Bench::ResultName(result));
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    setRate(state);
}

void setRate(benchmark::State& state)
{
    state.counters["MP"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight / 1e6 * state.iterations(),
                                              benchmark::Counter::kIsRate);
}

// The engine's RGB48 box blur, one pass at the radius given.
void runBoxBlur(benchmark::State& state, int radius, int threads)
{
    Bench::SImage& in = picture();
    std::vector<unsigned short> dst(in.pixels.size());
    Bench::SetThreads(threads);
    for (auto _ : state) {
        const int result = MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 1, static_cast<int>(in.width),
                                                                   static_cast<int>(in.height), in.pixels.data(),
                                                                   dst.data(), 6, 6);
        if (result != MP_SUCCESS) {
            state.SkipWithError(Bench::ResultName(result));
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    setRate(state);
}

// A plain read-and-write pass over the picture's memory in the same stripes:
// the ceiling for a kernel that looks each value up in a table.
void runMemoryPass(benchmark::State& state, int threads)
{
    Bench::SImage& in = picture();
    std::vector<unsigned short> dst(in.pixels.size());
    const size_t count = in.pixels.size();
    for (auto _ : state) {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                const size_t first = count * t / threads;
                const size_t end = count * (t + 1) / threads;
                std::copy(in.pixels.data() + first, in.pixels.data() + end, dst.data() + first);
            });
        for (std::thread& w : workers)
            w.join();
        benchmark::DoNotOptimize(dst.data());
    }
    setRate(state);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--write-picture") {
        std::string error;
        if (!Bench::SaveRGB48Tiff(argv[2], kWidth, kHeight, picture().pixels, error)) {
            std::fprintf(stderr, "lumetra-bench-kernels: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int cores = QThread::idealThreadCount();
    Bench::StartEngine(cores, false);
    for (const std::string& name : Bench::BuiltKernels())
        for (int threads : {1, cores})
            benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(threads)).c_str(),
                                         [name, threads](benchmark::State& s) { runKernel(s, name, threads); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
    for (int threads : {1, cores}) {
        benchmark::RegisterBenchmark(("BoxBlurRGB48/radius:50/threads:" + std::to_string(threads)).c_str(),
                                     [threads](benchmark::State& s) { runBoxBlur(s, 50, threads); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
        benchmark::RegisterBenchmark(("MemoryPass/threads:" + std::to_string(threads)).c_str(),
                                     [threads](benchmark::State& s) { runMemoryPass(s, threads); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.5);
    }
    RegisterPaintingBenchmarks(picture(), cores);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::StopEngine();
    return 0;
}
