// lumetra-synthetic: writes an artificial exposure series of one picture as
// the main window's "Belichtungsreihe erzeugen..." does, for timing it.
//
//   lumetra-synthetic [--count 3|5|7|9|11] [--range 0..3] [--method ev|gamma] IN OUTBASE
//
// IN is read as a 16-bit RGB picture; OUTBASE_01.tiff ... are 16-bit TIFFs.
// Prints one line per picture with its exponent or exposure value and the
// time to compute and to write it, then the totals:
//   picture=N value=V compute_ms=T write_ms=T
//   total compute_ms=T write_ms=T
#include "bench_image.h"

#include "syntheticseries.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Hands back the exit status 2, so a rejected argument leaves main in one statement; a picture
// that cannot be loaded, computed or written gives the same status.
int usage(const char* message)
{
    std::fprintf(stderr, "lumetra-synthetic: %s\nusage: lumetra-synthetic [--count 3|5|7|9|11] [--range 0..3] "
                         "[--method ev|gamma] IN OUTBASE\n",
                 message);
    return 2;
}

// The steady clock never runs backwards, so a change of the system time cannot distort a
// measurement; the double keeps fractions of a millisecond.
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 11, range = 1;
    SyntheticSeries::EMethod method = SyntheticSeries::eGAMMA;
    std::vector<std::string> positional;
    // An option counts only when a value follows it. As the last argument, "--count" falls through
    // to the test for leading dashes and ends as an unknown option.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--count" && i + 1 < argc) {
            // Text that is no number becomes 0 here, which the list of allowed counts rejects.
            count = std::atoi(argv[++i]);
            if (count != 3 && count != 5 && count != 7 && count != 9 && count != 11)
                return usage("--count takes 3, 5, 7, 9 or 11");
        } else if (a == "--range" && i + 1 < argc) {
            range = std::atoi(argv[++i]);
            if (range < 0 || range > 3)
                return usage("--range takes 0 to 3");
        } else if (a == "--method" && i + 1 < argc) {
            const std::string m = argv[++i];
            if (m != "ev" && m != "gamma")
                return usage("--method takes ev or gamma");
            method = m == "ev" ? SyntheticSeries::eEXPOSURE_VALUE : SyntheticSeries::eGAMMA;
        } else if (a.rfind("--", 0) == 0) {
            return usage("unknown option");
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2)
        return usage("needs IN and OUTBASE");

    // The engine prints its settings tables on start and a line per picture;
    // standard output carries only the result lines.
    std::fflush(stdout);
    // A second descriptor keeps the real standard output reachable while descriptor 1 points to
    // /dev/null. The flush before it stops earlier buffered text from being lost there.
    const int saved = dup(STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0)
        dup2(devNull, STDOUT_FILENO);
    MP_UI_Init("", std::max(1, QThread::idealThreadCount()));
    MP_UI_SetShowExecuteKernelOutput(0);
    // Flushing comes first: engine text still in the buffer must go to /dev/null, or it would
    // appear among the result lines once the descriptor is back.
    auto restore = [&] {
        std::fflush(stdout);
        if (saved >= 0)
            dup2(saved, STDOUT_FILENO);
    };

    Bench::SImage in;
    std::string error;
    if (!Bench::LoadRGB48(positional[0], in, error)) {
        restore();
        std::fprintf(stderr, "lumetra-synthetic: %s\n", error.c_str());
        return 2;
    }
    const int w = static_cast<int>(in.width), h = static_cast<int>(in.height);
    // One output buffer and one table serve the whole series, so each picture must be saved before
    // the next is computed.
    std::vector<unsigned short> out(in.pixels.size()), table;
    std::vector<std::string> lines;
    double computeAll = 0.0, writeAll = 0.0;
    for (int i = 0; i < count; ++i) {
        // Every picture is computed from the loaded input, not from its predecessor, so errors do
        // not add up along the series.
        auto start = std::chrono::steady_clock::now();
        const int code = SyntheticSeries::MakePicture(method, range, i, count, in.pixels.data(), out.data(), w, h, w,
                                                      h, table);
        const double compute = msSince(start);
        if (code != MP_SUCCESS) {
            restore();
            std::fprintf(stderr, "lumetra-synthetic: picture %d failed with %d\n", i + 1, code);
            return 2;
        }
        // The longest suffix, "_11.tiff", takes 9 bytes with its terminator; index 0 gives
        // "_01.tiff".
        char name[16];
        std::snprintf(name, sizeof name, "_%02d.tiff", i + 1);
        start = std::chrono::steady_clock::now();
        if (!Bench::SaveRGB48Tiff(positional[1] + name, in.width, in.height, out, error)) {
            restore();
            std::fprintf(stderr, "lumetra-synthetic: %s\n", error.c_str());
            return 2;
        }
        const double write = msSince(start);
        computeAll += compute;
        writeAll += write;
        // Worked out again only for the report, after both times are taken, so it adds to neither.
        const float value = method == SyntheticSeries::eGAMMA ? SyntheticSeries::Gamma(range, i, count)
                                                              : SyntheticSeries::ExposureValue(range, i, count);
        char line[128];
        std::snprintf(line, sizeof line, "picture=%d value=%.4f compute_ms=%.1f write_ms=%.1f", i + 1, value, compute,
                      write);
        // Lines are collected because standard output is still redirected. If a later picture
        // fails, none of them is printed, though the files already written stay.
        lines.emplace_back(line);
    }
    restore();
    for (const std::string& l : lines)
        std::printf("%s\n", l.c_str());
    // The totals add up the per-picture times only; loading the input and starting the engine are
    // left out.
    std::printf("total compute_ms=%.1f write_ms=%.1f\n", computeAll, writeAll);
    return 0;
}
