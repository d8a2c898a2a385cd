// The kernels of the start-up's device program on a 24-megapixel photo: the
// CPU kernel through the runner and the device kernel on PoCL's CPU device
// side by side, in megapixels per second (median of the repeats; a kernel
// whose run takes longer than half a minute is run once).
//
//   lumetra-bench-device [--repeat K] [--threads N] [--kernel NAME]... [PHOTO]
//
// PHOTO (any picture ImageMagick reads; by default a phone photo of the
// forensics samples) is scaled to 6000 x 4000. Every kernel gets its
// operator's catalogue defaults. The device figure is that of the runner's
// whole-picture path: the picture written to the device, the kernel launched
// in the runner's portions, the result read back; the launch that compiles
// the kernel is not timed. The CPU figure is the runner's CPU path with the
// engine's stripes on N threads (default: every core this process may use).
#include "bench_image.h"
#include "bench_kernel.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "MP_lumstat.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A run longer than this (milliseconds) is not repeated.
constexpr double kLongRun = 30000.0;
constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;
const char* const kPhoto = "/usr/share/forensics-samples/original-files/pic1/IMG_20200827_231612.jpg";

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double megapixelsPerSecond(double ms)
{
    return static_cast<double>(kWidth) * kHeight / 1e6 / (ms / 1000.0);
}

std::vector<std::string> programKernels(cl_program program)
{
    size_t size = 0;
    clGetProgramInfo(program, CL_PROGRAM_KERNEL_NAMES, 0, nullptr, &size);
    std::string names(size, '\0');
    clGetProgramInfo(program, CL_PROGRAM_KERNEL_NAMES, size, names.data(), nullptr);
    names.resize(std::strlen(names.c_str()));
    std::vector<std::string> out;
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, ';');)
        if (!name.empty())
            out.push_back(name);
    return out;
}

// The record of a run as the chain fills it; the runner completes it.
std::unique_ptr<MP_Params> recordFor(const std::string& kernel, const Bench::SImage& picture)
{
    auto p = std::make_unique<MP_Params>();
    Bench::FillRecordHeader(*p);
    Bench::ApplyCatalogueDefaults(kernel, *p);
    if (Bench::ReadsLuminanceRange(kernel))
        MP_UI_GetMinMaxLuminance(picture.pixels.data(), &p->lummin, &p->lummax, static_cast<float>(kWidth),
                                 static_cast<float>(kHeight));
    return p;
}

// One device run of `kernel` as the runner's whole-picture path does it, in
// milliseconds, launched over the first `rows` rows; negative on a device
// error.
double deviceRun(cl_kernel kernel, const std::string& name, const std::vector<unsigned short>& in,
                 std::vector<unsigned short>& out, unsigned outBpp, MP_Params& params, unsigned rows)
{
    OpenCLManager* m = OpenCLManager::getInstance();
    const size_t inBytes = static_cast<size_t>(kWidth) * kHeight * 6;
    const size_t outBytes = static_cast<size_t>(kWidth) * kHeight * outBpp;
    const double start = now();
    cl_int status = CL_SUCCESS;
    cl_mem src = clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY, inBytes, nullptr, &status);
    cl_mem dst = clCreateBuffer(m->cpu_context, CL_MEM_WRITE_ONLY, outBytes, nullptr, &status);
    cl_mem rec = clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &status);
    bool ok = src && dst && rec &&
              clEnqueueWriteBuffer(m->cpu_queue, src, CL_TRUE, 0, inBytes, in.data(), 0, nullptr, nullptr) ==
                  CL_SUCCESS &&
              clEnqueueWriteBuffer(m->cpu_queue, rec, CL_TRUE, 0, sizeof(MP_Params), &params, 0, nullptr, nullptr) ==
                  CL_SUCCESS;
    const cl_uint w = kWidth, h = kHeight;
    ok = ok && clSetKernelArg(kernel, 0, sizeof w, &w) == CL_SUCCESS &&
         clSetKernelArg(kernel, 1, sizeof h, &h) == CL_SUCCESS &&
         clSetKernelArg(kernel, 2, sizeof src, &src) == CL_SUCCESS &&
         clSetKernelArg(kernel, 3, sizeof dst, &dst) == CL_SUCCESS &&
         clSetKernelArg(kernel, 4, sizeof rec, &rec) == CL_SUCCESS;
    ok = ok && OpenCLManager::partitionLineKernel(
                   kernel, 0, kWidth, rows,
                   static_cast<unsigned>(MP_UI_getMaxPixelPerKernel(name.c_str(), &params)), m->cpu_queue, -1,
                   0.0f, 0.0f) == MP_SUCCESS;
    ok = ok && clEnqueueReadBuffer(m->cpu_queue, dst, CL_TRUE, 0, outBytes, out.data(), 0, nullptr, nullptr) ==
                   CL_SUCCESS;
    const double ms = now() - start;
    for (cl_mem b : {src, dst, rec})
        if (b)
            clReleaseMemObject(b);
    return ok ? ms : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int repeat = 3;
    int threads = QThread::idealThreadCount();
    std::vector<std::string> only;
    std::string photo = kPhoto;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--repeat" && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else if (a == "--threads" && i + 1 < argc)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (a == "--kernel" && i + 1 < argc)
            only.push_back(argv[++i]);
        else if (!a.empty() && a[0] != '-')
            photo = a;
        else {
            std::fprintf(stderr, "usage: lumetra-bench-device [--repeat K] [--threads N] [--kernel NAME]... [PHOTO]\n");
            return 2;
        }
    }

    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("picture.tif"));
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  {QString::fromStdString(photo), QStringLiteral("-resize"),
                   QStringLiteral("%1x%2!").arg(kWidth).arg(kHeight), QStringLiteral("-depth"), QStringLiteral("16"),
                   picturePath});
    Bench::SImage picture;
    std::string error;
    if (!dir.isValid() || !convert.waitForFinished(300000) || convert.exitCode() != 0 ||
        !Bench::LoadRGB48(picturePath.toStdString(), picture, error)) {
        std::fprintf(stderr, "no 24-megapixel picture from %s: %s\n", photo.c_str(), error.c_str());
        return 2;
    }

    Bench::StartEngine(threads, false);
    Bench::SetThreads(threads);
    unsetenv("LUMETRA_FORCE_CPU");
    if (OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_CPU) != 0) {
        std::fprintf(stderr, "no OpenCL platform with a CPU device\n");
        return 2;
    }
    OpenCLManager* m = OpenCLManager::getInstance();
    const std::vector<std::string> kernels = only.empty() ? programKernels(m->cpu_program) : only;

    std::printf("%s scaled to %u x %u, %d CPU threads, median of %d runs\n", photo.c_str(), kWidth, kHeight, threads,
                repeat);
    std::printf("%-36s %12s %12s %8s\n", "kernel", "CPU MP/s", "device MP/s", "device/CPU");
    for (const std::string& name : kernels) {
        const bool weights = Bench::IsWeightKernel(name);
        const unsigned outBpp = weights ? 2 : 6;
        std::vector<unsigned short> out(static_cast<size_t>(kWidth) * kHeight * outBpp / 2);

        // The CPU path; its last run leaves the record as the runner
        // completed it for the device, but for the geometry sets, which the
        // CPU kernels rewrite as they prepare them.
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        std::vector<double> cpuTimes;
        auto completed = recordFor(name, picture);
        for (int k = 0; k < repeat && !(k > 0 && cpuTimes.back() > kLongRun); ++k) {
            std::vector<unsigned short> src = picture.pixels;
            auto p = recordFor(name, picture);
            const auto blocks = std::make_unique<MP_Params>(*p);
            const double start = now();
            const int result = Bench::CallKernel(name, kWidth, kHeight, src.data(), weights ? out.data() : src.data(),
                                                 *p, 6, outBpp);
            cpuTimes.push_back(now() - start);
            if (result != MP_SUCCESS) {
                std::fprintf(stderr, "%s: %s on the CPU\n", name.c_str(), Bench::ResultName(result));
                return 2;
            }
            std::memcpy(p->p, blocks->p, sizeof p->p);
            *completed = *p;
        }
        MP_UI_SetCalcForceMode(0);

        cl_int status = CL_SUCCESS;
        cl_kernel kernel = clCreateKernel(m->cpu_program, name.c_str(), &status);
        if (status != CL_SUCCESS) {
            std::fprintf(stderr, "%s is not in the device program\n", name.c_str());
            return 2;
        }
        // A launch over one row compiles the kernel for the runner's work
        // groups; it is not timed.
        MP_Params warm = *completed;
        if (deviceRun(kernel, name, picture.pixels, out, outBpp, warm, 1) < 0.0) {
            std::fprintf(stderr, "%s: device error\n", name.c_str());
            return 2;
        }
        std::vector<double> deviceTimes;
        for (int k = 0; k < repeat && !(k > 0 && deviceTimes.back() > kLongRun); ++k) {
            MP_Params p = *completed;
            const double ms = deviceRun(kernel, name, picture.pixels, out, outBpp, p, kHeight);
            if (ms < 0.0) {
                std::fprintf(stderr, "%s: device error\n", name.c_str());
                return 2;
            }
            deviceTimes.push_back(ms);
        }
        clReleaseKernel(kernel);
        const double cpu = megapixelsPerSecond(Bench::Median(cpuTimes));
        const double device = megapixelsPerSecond(Bench::Median(deviceTimes));
        std::printf("%-36s %12.1f %12.1f %8.2f\n", name.c_str(), cpu, device, device / cpu);
        std::fflush(stdout);
    }
    OpenCLManager::destroy();
    Bench::StopEngine();
    return 0;
}
