// lumetra-kernel: runs one engine kernel by name on an image file through the
// same runner the operator chain uses, and times it.
//
//   lumetra-kernel --list
//   lumetra-kernel --kernel NAME [--p B,I=V]... [--threads N] [--device cpu|opencl]
//                  [--quality Q] [--repeat K] [--texture SLOT=FILE]... [--time-steps] IN OUT
//
// --time-steps also prints the time the kernel spent in the kernels it ran
// as its steps (a photo style's), "steps: T ms in N calls" over all repeats,
// and lets the kernels print their own stage times ("%8.2f ms <stage>").
// --texture loads a picture into a slot of the engine's texture table (the
// runner loads no texture library of its own), in the form the slot's
// kernels read: 8-bit for the families the program stores so, else 16-bit.
//
// --quality sets the engine's calculation quality (0 < Q <= 1, the options'
// default 0.5), which scales every window radius: 1 is the slowest case.
// Operators marked readBWpoint and the black and white point get the input's
// luminance range in `lummin` and `lummax`, as the operator chain gives it.
// HDR weight kernels write a one-channel 16-bit weight map, saved as a grey
// TIFF; the linear blur of a weight map gets the input's luminance as its map.
#include "bench_image.h"
#include "bench_kernel.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_lumstat.h"
#include "MP_settings.h"

#include <QCoreApplication>
#include <QThread>


#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct SParamSetting
{
    int block;
    int index;
    float value;
};

struct STextureSetting
{
    int slot;
    std::string file;
};

struct SOptions
{
    std::vector<STextureSetting> textures;
    bool timeSteps = false;
    bool list = false;
    std::string kernel;
    std::vector<SParamSetting> params;
    int threads = 0;
    std::string device = "cpu";
    int repeat = 1;
    float quality = 0.0f; // 0: the engine's own
    std::string in;
    std::string out;
};

int usage(const char* message)
{
    if (message)
        std::fprintf(stderr, "lumetra-kernel: %s\n", message);
    std::fprintf(stderr,
                 "usage: lumetra-kernel --list\n"
                 "       lumetra-kernel --kernel NAME [--p B,I=V]... [--threads N] [--device cpu|opencl]\n"
                 "                      [--quality Q] [--repeat K] [--texture SLOT=FILE]... [--time-steps] IN OUT\n");
    return 2;
}

bool parseParam(const char* text, SParamSetting& out)
{
    char tail = 0;
    if (std::sscanf(text, "%d,%d=%f%c", &out.block, &out.index, &out.value, &tail) != 3)
        return false;
    // scanf reads "nan" and "inf" too; no control of the program gives them,
    // and a kernel would turn them into integers.
    return std::isfinite(out.value) && out.block >= 0 && out.block < MP_MAX_PARAMETER && out.index >= 0 &&
           out.index < MP_MAX_PARAMETERSETS;
}

bool parseArgs(int argc, char** argv, SOptions& o, const char*& error)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--list") {
            o.list = true;
        } else if (a == "--kernel") {
            const char* v = value();
            if (!v)
                return error = "--kernel needs a name", false;
            o.kernel = v;
        } else if (a == "--p") {
            const char* v = value();
            SParamSetting s{};
            if (!v || !parseParam(v, s))
                return error = "--p needs B,I=V with block 0..10, index 0..255 and a finite value V", false;
            o.params.push_back(s);
        } else if (a == "--threads") {
            const char* v = value();
            if (!v || (o.threads = std::atoi(v)) < 1)
                return error = "--threads needs a positive count", false;
        } else if (a == "--device") {
            const char* v = value();
            if (!v || (std::strcmp(v, "cpu") != 0 && std::strcmp(v, "opencl") != 0))
                return error = "--device is cpu or opencl", false;
            o.device = v;
        } else if (a == "--quality") {
            const char* v = value();
            o.quality = v ? static_cast<float>(std::atof(v)) : 0.0f;
            if (!(o.quality > 0.0f && o.quality <= 1.0f))
                return error = "--quality needs a value above 0 and at most 1", false;
        } else if (a == "--time-steps") {
            o.timeSteps = true;
        } else if (a == "--texture") {
            const char* v = value();
            const char* eq = v ? std::strchr(v, '=') : nullptr;
            char* end = nullptr;
            const long slot = v ? std::strtol(v, &end, 10) : -1;
            if (!eq || end != eq || eq == v || eq[1] == 0 || slot < 0 || slot >= MP_MAX_TEXTURES)
                return error = "--texture needs SLOT=FILE with a slot 0..1023", false;
            o.textures.push_back({static_cast<int>(slot), std::string(eq + 1)});
        } else if (a == "--repeat") {
            const char* v = value();
            if (!v || (o.repeat = std::atoi(v)) < 1)
                return error = "--repeat needs a positive count", false;
        } else if (!a.empty() && a[0] == '-') {
            return error = "unknown option", false;
        } else {
            positional.push_back(a);
        }
    }
    if (o.list)
        return true;
    if (o.kernel.empty() || positional.size() != 2)
        return error = "need --kernel NAME, an input and an output file", false;
    o.in = positional[0];
    o.out = positional[1];
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    SOptions o;
    const char* error = nullptr;
    if (!parseArgs(argc, argv, o, error))
        return usage(error);

    QCoreApplication app(argc, argv);
    Bench::StartEngine(o.threads > 0 ? o.threads : QThread::idealThreadCount(), o.device != "cpu");
    // --threads also caps the pool: a kernel that queues more slices than
    // threads must not borrow idle cores in a one-thread timing.
    if (o.threads > 0)
        Bench::SetThreads(o.threads);

    if (o.list) {
        for (const std::string& name : Bench::BuiltKernels())
            std::printf("%s\n", name.c_str());
        Bench::StopEngine();
        return 0;
    }

    if (o.quality > 0.0f)
        MP_UI_SetCalculationQuality(o.quality);

    if (!MP_UI_isKernelBuilt(o.kernel.c_str())) {
        const int code = MP_UI_isKernelKnown(o.kernel.c_str()) ? MP_KERNELNOTBUILT : MP_UNKNOWNKERNEL;
        std::fprintf(stderr, "lumetra-kernel: %s: %s (%d)\n", o.kernel.c_str(), Bench::ResultName(code), code);
        Bench::StopEngine();
        return 2;
    }

    for (const STextureSetting& t : o.textures) {
        std::string textureError;
        if (!Bench::LoadTexture(t.slot, t.file, textureError)) {
            std::fprintf(stderr, "lumetra-kernel: %s\n", textureError.c_str());
            Bench::StopEngine();
            return 2;
        }
    }

    if (o.timeSteps)
        Bench::EnableStepTiming();

    Bench::SImage image;
    std::string loadError;
    if (!Bench::LoadRGB48(o.in, image, loadError)) {
        std::fprintf(stderr, "lumetra-kernel: %s\n", loadError.c_str());
        Bench::StopEngine();
        return 2;
    }

    // Kernels whose caller supplies the picture's luminance range get it as
    // the operator chain measures it.
    float lummin = 0.0f, lummax = 1.0f;
    const bool readsRange = Bench::ReadsLuminanceRange(o.kernel);
    if (readsRange)
        MP_UI_GetMinMaxLuminance(image.pixels.data(), &lummin, &lummax, static_cast<float>(image.width),
                                 static_cast<float>(image.height));

    // A weight kernel turns the picture into a one-channel 16-bit map; the
    // linear blur smooths a map, so it gets the picture's luminance as one.
    const bool weights = Bench::IsWeightKernel(o.kernel);
    const unsigned srcBpp = weights ? Bench::WeightKernelSourceBpp(o.kernel) : 6;
    const size_t pixels = static_cast<size_t>(image.width) * image.height;
    std::vector<unsigned short> input = image.pixels;
    if (srcBpp == 2) {
        input.resize(pixels);
        float lr, lg, lb;
        MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        for (size_t i = 0; i < pixels; ++i) {
            const float l = lr * image.pixels[i * 3] + lg * image.pixels[i * 3 + 1] + lb * image.pixels[i * 3 + 2];
            input[i] = static_cast<unsigned short>(std::clamp(l, 0.0f, 65535.0f));
        }
    }
    std::vector<unsigned short> work(input.size());
    std::vector<unsigned short> map(weights ? pixels : 0);
    std::vector<double> times;
    int result = MP_SUCCESS;
    for (int k = 0; k < o.repeat && result == MP_SUCCESS; ++k) {
        // Each run starts from the input, in place as the operator chain runs
        // its kernels.
        std::copy(input.begin(), input.end(), work.begin());
        MP_Params params;
        Bench::FillRecordHeader(params);
        Bench::ApplyCatalogueDefaults(o.kernel, params);
        if (readsRange) {
            params.lummin = lummin;
            params.lummax = lummax;
        }
        for (const SParamSetting& s : o.params)
            params.p[s.block][s.index] = s.value;
        Bench::BeginKernel(o.kernel, image.width, image.height);
        MP_UI_SetShowExecuteKernelOutput(o.timeSteps ? 1 : 0);
        const auto t0 = std::chrono::steady_clock::now();
        result = weights ? Bench::CallKernel(o.kernel, image.width, image.height, work.data(), map.data(), params,
                                             srcBpp, 2)
                         : Bench::CallKernel(o.kernel, image.width, image.height, work.data(), work.data(), params);
        const auto t1 = std::chrono::steady_clock::now();
        MP_UI_SetShowExecuteKernelOutput(0);
        Bench::EndKernel(o.kernel);
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    if (result != MP_SUCCESS) {
        std::fprintf(stderr, "lumetra-kernel: %s failed: %s (%d)\n", o.kernel.c_str(), Bench::ResultName(result),
                     result);
        // A kernel that reads a slot nobody filled says which (the texture
        // overlays report it as missing memory, as the table has none there).
        if (result == MP_EMPTYTEXTURE || (result == MP_OUTOFMEMORY && MP_UI_GetEmptyTextureSlot() >= 0))
            std::fprintf(stderr, "lumetra-kernel: texture slot %d is empty\n", MP_UI_GetEmptyTextureSlot());
        Bench::StopEngine();
        return 2;
    }

    const double median = Bench::Median(times);
    const double megapixels = static_cast<double>(image.width) * image.height / 1e6;
    const bool saved = weights ? Bench::SaveGrey16Tiff(o.out, image.width, image.height, map, loadError)
                               : Bench::SaveRGB48Tiff(o.out, image.width, image.height, work, loadError);
    if (!saved) {
        std::fprintf(stderr, "lumetra-kernel: %s\n", loadError.c_str());
        Bench::StopEngine();
        return 2;
    }
    if (o.timeSteps) {
        int calls = 0;
        const double ms = Bench::StepTime(&calls);
        std::printf("steps: %.3f ms in %d calls\n", ms, calls);
    }
    std::printf("%s %ux%u: %.3f ms median, %.2f MP/s\n", o.kernel.c_str(), image.width, image.height, median,
                median > 0 ? megapixels / (median / 1000.0) : 0.0);
    Bench::StopEngine();
    return 0;
}
