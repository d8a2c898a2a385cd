#include "bench_kernel.h"

#include "bench_image.h"

#include "MP_aperture.h"
#include "MP_calc_artworkfx_textures.h"
#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_defs.h"
#include "MP_dispatch.h"
#include "MP_settings.h"
#include "openclmanager.h"
#include "postprocessing/COperatorCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QThreadPool>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Bench {

int TextureItemSize(int slot)
{
    // The slot ranges the texture catalogue converts to RGB888.
    static constexpr int kRgb888[][2] = {
        {1, 1},     {4, 31},    {33, 39},   {46, 52},   {200, 227}, {240, 260}, {280, 291}, {300, 329},
        {340, 345}, {360, 391}, {400, 403}, {420, 429}, {480, 497}, {510, 513}, {520, 527}, {600, 623},
        {630, 653}, {680, 689}, {720, 737}, {740, 763},
    };
    for (const auto& range : kRgb888)
        if (slot >= range[0] && slot <= range[1])
            return 3;
    return 6;
}

namespace {

// The step timer: every driver of the table wrapped in a shim that times
// the calls made from inside another kernel (depth 1), so that a
// composition's steps add up to the time they take alone.
constexpr size_t kMaxShims = 512;
MP_KernelDriver g_wrapped[kMaxShims];
int g_depth = 0;
double g_stepMs = 0.0;
int g_stepCalls = 0;

template <size_t I>
int stepShim(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb, unsigned db,
             MP_Params* p)
{
    const auto t0 = std::chrono::steady_clock::now();
    ++g_depth;
    const int r = g_wrapped[I](w, h, src, dst, sb, db, p);
    --g_depth;
    if (g_depth == 1) {
        g_stepMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++g_stepCalls;
    }
    return r;
}

template <size_t... I>
constexpr std::array<MP_KernelDriver, kMaxShims> stepShims(std::index_sequence<I...>)
{
    return {stepShim<I>...};
}

} // namespace

bool EnableStepTiming()
{
    static const auto shims = stepShims(std::make_index_sequence<kMaxShims>{});
    const int count = MP_UI_getKernelCount();
    if (count > static_cast<int>(kMaxShims))
        return false;
    for (int i = 0; i < count; ++i) {
        const char* name = MP_UI_getKernelName(i);
        const MP_KernelDriver driver = MP_UI_getKernelDriver(name);
        if (!driver)
            continue;
        g_wrapped[i] = driver;
        MP_SetKernelDriverForTest(name, shims[static_cast<size_t>(i)]);
    }
    return true;
}

void ResetStepTime()
{
    g_stepMs = 0.0;
    g_stepCalls = 0;
}

double StepTime(int* calls)
{
    if (calls)
        *calls = g_stepCalls;
    return g_stepMs;
}

bool LoadTexture(int slot, const std::string& path, std::string& error)
{
    if (slot < 0 || slot >= MP_MAX_TEXTURES) {
        error = "texture slot " + std::to_string(slot) + " is outside 0..1023";
        return false;
    }
    SImage image;
    if (!LoadRGB48(path, image, error))
        return false;
    const int itemSize = TextureItemSize(slot);
    MP_UI_AllocTextureData(slot, static_cast<int>(image.width), static_cast<int>(image.height), itemSize, 0);
    void* data = MP_UI_GetTexturePointer(slot);
    if (!data) {
        error = "no memory for texture slot " + std::to_string(slot);
        return false;
    }
    if (itemSize == 6) {
        std::memcpy(data, image.pixels.data(), image.pixels.size() * sizeof(unsigned short));
    } else {
        auto* bytes = static_cast<unsigned char*>(data);
        for (size_t i = 0; i < image.pixels.size(); ++i)
            bytes[i] = static_cast<unsigned char>(image.pixels[i] >> 8);
    }
    return true;
}

CStdoutRedirect::CStdoutRedirect(int fd)
{
    std::fflush(stdout);
    m_iSaved = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
}

CStdoutRedirect::~CStdoutRedirect()
{
    std::fflush(stdout);
    dup2(m_iSaved, STDOUT_FILENO);
    close(m_iSaved);
}

void StartEngine(int threads, bool device)
{
    {
        const int devNull = open("/dev/null", O_WRONLY);
        const CStdoutRedirect quiet(devNull);
        MP_UI_Init("", threads);
        close(devNull);
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    // The runner loads no texture library: the bokeh kernels take the
    // generated aperture shapes, the artwork kernels generated cubes,
    // bubbles, flags, motifs and theme pictures.
    MP_FillEmptyApertureSlots();
    MP_FillEmptyArtworkSlots();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetCalcForceMode(device ? 0 : MP_CALCMODE_CPU);
    if (device) {
        // A GPU when there is one, else the CPU device that was asked for.
        // Kernels without a device form, and any device failure, still run on
        // the CPU, as in the program.
        // LUMETRA_FORCE_CPU=1 keeps the CPU without a word.
        const char* forced = std::getenv("LUMETRA_FORCE_CPU");
        if (OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_GPU) != 0 &&
            OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_CPU) != 0 && !(forced && std::strcmp(forced, "1") == 0))
            std::fprintf(stderr, "no OpenCL device, running on the CPU\n");
    }
}

void StopEngine() { MP_UI_Release(); }

void SetThreads(int threads)
{
    // One stripe per thread; the pool's limit keeps a one-thread run from
    // borrowing idle cores for helper passes.
    MP_UI_SetIdealThreadCount(threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

std::vector<std::string> BuiltKernels()
{
    std::vector<std::string> names;
    for (int i = 0; i < MP_UI_getKernelCount(); ++i)
        if (MP_UI_isKernelBuilt(MP_UI_getKernelName(i)))
            names.emplace_back(MP_UI_getKernelName(i));
    return names;
}

void FillRecordHeader(MP_Params& p)
{
    std::memset(&p, 0, sizeof p);
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    p.lummin = 0.0f;
    p.lummax = 1.0f;
}

namespace {

const COperatorCatalogue* catalogue()
{
    // Operators the dock does not offer (a version above 3) still carry
    // their controls' defaults in the resource: the runner reads them all, so
    // that every kernel runs as its operator would.
    static const COperatorCatalogue* catalogue = [] {
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return static_cast<COperatorCatalogue*>(nullptr);
        QString xml = QString::fromUtf8(file.readAll());
        xml.replace(QRegularExpression(QStringLiteral("(<operator [^>]*?)version=\"\\d+\"")),
                    QStringLiteral("\\1version=\"1\""));
        auto* c = new COperatorCatalogue;
        if (!c->AddFromDocument(xml.toUtf8())) {
            delete c;
            return static_cast<COperatorCatalogue*>(nullptr);
        }
        return c;
    }();
    return catalogue;
}

} // namespace

bool ApplyCatalogueDefaults(const std::string& kernel, MP_Params& p)
{
    const COperatorCatalogue* c = catalogue();
    if (!c)
        return false;
    const int index = c->FindOperatorListItemIdx(OperatorID(QString::fromStdString(kernel)));
    if (index < 0)
        return false;
    const SOperator op = c->NewOperator(index);
    for (size_t k = 0; k < op.vParameters.size() && k < MP_MAX_PARAMETER; ++k)
        std::memcpy(p.p[k], op.vParameters[k].pfValues.data(), sizeof p.p[k]);
    return true;
}

bool ReadsLuminanceRange(const std::string& kernel)
{
    if (kernel == "MP_calcPixelbwpoint")
        return true;
    const COperatorCatalogue* c = catalogue();
    if (!c)
        return false;
    const int index = c->FindOperatorListItemIdx(OperatorID(QString::fromStdString(kernel)));
    return index >= 0 && c->NewOperator(index).bReadBWPoint;
}

// A mask kernel runs as the chain runs it: on a fresh, fully selected
// running mask, which ends with the run (so "Maske anzeigen" shows the
// mask this kernel made).
void BeginKernel(const std::string& kernel, unsigned width, unsigned height)
{
    if (MP_UI_checkKernelIsMask(kernel.c_str()) != 0)
        MP_FXMaskBufferCreate(width, height);
}

int CallKernel(const std::string& kernel, unsigned width, unsigned height, unsigned short* src, unsigned short* dst,
               MP_Params& params, unsigned srcBpp, unsigned dstBpp)
{
    return OpenCLManager::executeKernel(kernel.c_str(), width, height, reinterpret_cast<float*>(src),
                                        reinterpret_cast<float*>(dst), srcBpp, dstBpp, &params, -1, 0.0f, 0.0f, true,
                                        true);
}

void EndKernel(const std::string& kernel)
{
    if (MP_UI_checkKernelIsMask(kernel.c_str()) != 0)
        MP_FXMaskBufferFree();
}

bool IsWeightKernel(const std::string& kernel)
{
    return kernel.rfind("MP_calcPixelHDR", 0) == 0 || kernel.rfind("MP_calcPixelFastHDR", 0) == 0;
}

unsigned WeightKernelSourceBpp(const std::string& kernel)
{
    return kernel == "MP_calcPixelHDRlinBlurHorVer" ? 2 : 6;
}

int RunKernel(const std::string& kernel, unsigned width, unsigned height, unsigned short* src, unsigned short* dst,
              MP_Params& params, unsigned srcBpp, unsigned dstBpp)
{
    BeginKernel(kernel, width, height);
    const int result = CallKernel(kernel, width, height, src, dst, params, srcBpp, dstBpp);
    EndKernel(kernel);
    return result;
}

double Median(std::vector<double> times)
{
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

const char* ResultName(int result)
{
    switch (result) {
    case MP_SUCCESS: return "MP_SUCCESS";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_CANCELLED: return "MP_CANCELLED";
    case MP_KERNELNOTBUILT: return "MP_KERNELNOTBUILT";
    case MP_UNKNOWNKERNEL: return "MP_UNKNOWNKERNEL";
    case MP_EMPTYTEXTURE: return "MP_EMPTYTEXTURE";
    case MP_BADSIZE: return "MP_BADSIZE";
    default: return "engine error";
    }
}

} // namespace Bench
