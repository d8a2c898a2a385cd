// The colour replacement module's engine on a real picture:
//
//   lumetra-bench-colormodule IN OUT
//
// applies one layer (reds 0.95..0.05 of saturation 0.4..1 sent to hue 0.62,
// blue) to IN, writes OUT as a 16-bit TIFF, and prints the median time of the
// weight-table build and of the whole calculation with 1 and 6 layers.
#include "bench_image.h"
#include "bench_kernel.h"
#include "cm_bench.h"

#include "MP_calc.h"
#include "MP_calc_cm.h"
#include "MP_defs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the callable `repeat` times and returns the middle of the sorted wall times, so one slow
// outlier does not shift the result. `repeat` must be at least 1, as an empty list has no middle
// element. 5 runs give index 2; an even count gives the upper of the two middle times.
double medianMs(int repeat, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumetra-bench-colormodule IN OUT\n");
        return 1;
    }
    // hardware_concurrency() may return 0 when the count is unknown, hence the floor of one
    // thread.
    Bench::StartEngine(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), false);
    Bench::SImage in;
    std::string error;
    if (!Bench::LoadRGB48(argv[1], in, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }
    const int w = static_cast<int>(in.width), h = static_cast<int>(in.height);
    std::vector<unsigned short> out(in.pixels.size());
    // The record is built from raw pointers into both vectors, so neither may be resized while it
    // is in use.
    ColorModule::SDataRecord one = Bench::RedsToBlueRecord(in.pixels.data(), out.data(), w, h, 1);
    const int result = MP_UI_CalcCMEffects(&one);
    if (result != MP_SUCCESS) {
        std::fprintf(stderr, "MP_UI_CalcCMEffects failed: %s\n", Bench::ResultName(result));
        return 2;
    }
    // Saved before the timing below, because the timed records get the same `out` buffer, the last
    // one with 6 layers.
    if (!Bench::SaveRGB48Tiff(argv[2], in.width, in.height, out, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 2;
    }
    const double table = medianMs(5, [] {
        MP_CM_CreateVTable(1.0f);
        MP_CM_CreateRGBTable(0, 0.95f, 0.05f, 0.4f, 1.0f, 1.0f, 0.5f);
    });
    std::printf("weight table: %.2f ms\n", table);
    // The cast comes first so that w * h is not multiplied as int. 6000x4000 gives 24, and at 120
    // ms that prints 200 MP/s.
    const double mp = static_cast<double>(w) * h / 1e6;
    for (int layers : {1, 6}) {
        // Built outside the timed lambda, so its setup is not measured and all three runs share
        // one record.
        ColorModule::SDataRecord d = Bench::RedsToBlueRecord(in.pixels.data(), out.data(), w, h, layers);
        const double ms = medianMs(3, [&d] { MP_UI_CalcCMEffects(&d); });
        std::printf("MP_UI_CalcCMEffects %dx%d, %d layer%s: %.1f ms median, %.1f MP/s\n", w, h, layers,
                    layers == 1 ? "" : "s", ms, mp / (ms / 1000.0));
    }
    Bench::StopEngine();
    return 0;
}
