// Every kernel this build runs, on a 24-megapixel 16-bit RGB picture, with
// one stripe and with one stripe per core. Figures in megapixels per second
// (the "MP" rate counter, shown per second). Kernels run from one buffer into another, so every
// iteration sees the same input.
//
//   build/bin/lumetra-bench-kernels [--benchmark_filter=TMfattal]
//   build/bin/lumetra-bench-kernels --write-picture PATH   (the picture, as a
//                                      16-bit TIFF, for outside tools)
#include "bench_image.h"
#include "bench_kernel.h"

#include "MP_defs.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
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

void runKernel(benchmark::State& state, const std::string& kernel, int threads)
{
    Bench::SImage& in = picture();
    std::vector<unsigned short> src = in.pixels;
    std::vector<unsigned short> dst(src.size());
    Bench::SetThreads(threads);
    for (auto _ : state) {
        MP_Params params;
        Bench::FillRecordHeader(params);
        const int result = Bench::RunKernel(kernel, in.width, in.height, src.data(), dst.data(), params);
        if (result != MP_SUCCESS) {
            state.SkipWithError(Bench::ResultName(result));
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["MP"] = benchmark::Counter(static_cast<double>(in.width) * in.height / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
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
    const int cores = QThread::idealThreadCount();
    Bench::StartEngine(cores, false);
    for (const std::string& name : Bench::BuiltKernels())
        for (int threads : {1, cores})
            benchmark::RegisterBenchmark((name + "/threads:" + std::to_string(threads)).c_str(),
                                         [name, threads](benchmark::State& s) { runKernel(s, name, threads); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(0.5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::StopEngine();
    return 0;
}
