// The kernels the start-up switches leave out of the device program: each
// group of them is built once from the program text with its switches
// changed (the CL_DISABLE_Pixel lines of the group removed, the group's
// compile switch defined), then every kernel of the group runs on a small
// crop of a real photo on PoCL's CPU device, with the record the kernel
// runner completed for its CPU run, and is compared with that CPU run, on
// the reduced path and on the full path (blend mode, opacity, geometry).
//
// The device computes in floats what the CPU reads from 65,536-entry tables
// (powers, exponentials, curves), may fuse multiply-adds (the host builds
// with -cl-mad-enable) and sums in its own order, so a weight can land on the
// neighbouring entry; each case states how far its results may lie apart and
// why.
#include "opencl_test_support.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_dispatch.h"
#include "../engine/ppm_test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The crop every case runs on: 64 x 48 pixels of a phone photo (haze,
// buildings, foliage), small enough for the windows to reach its edges.
constexpr int kWidth = 64;
constexpr int kHeight = 48;
const char* const kPhoto = "/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG";

const Ppm* photoCrop()
{
    static std::unique_ptr<Ppm> crop;
    static bool tried = false;
    if (tried)
        return crop.get();
    tried = true;
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    QTemporaryDir dir;
    if (!QFile::exists(QLatin1String(kPhoto)) || convert.isEmpty() || !dir.isValid())
        return nullptr;
    const QString path = dir.filePath(QStringLiteral("crop.ppm"));
    QProcess p;
    p.start(convert, {QLatin1String(kPhoto), QStringLiteral("-resize"), QStringLiteral("160x120!"),
                      QStringLiteral("-crop"), QStringLiteral("%1x%2+84+8").arg(kWidth).arg(kHeight),
                      QStringLiteral("+repage"), QStringLiteral("-depth"), QStringLiteral("16"),
                      QStringLiteral("ppm:") + path});
    auto image = std::make_unique<Ppm>();
    if (p.waitForFinished(60000) && p.exitCode() == 0 && readPpm16(path, *image) && image->width == kWidth &&
        image->height == kHeight)
        crop = std::move(image);
    return crop.get();
}

// A group of kernels that one program variant brings in.
enum class Group
{
    Disabled,    // the 32 CL_DISABLE_Pixel lines of kernels outside the groups below
    ToneMapping, // CL_COMPILE_ALG_TONEMAPPING and the tone-mapping CL_DISABLE_Pixel lines
    Hdr,         // CL_COMPILE_ALG_HDR
    Focus,       // CL_COMPILE_ALG_FOCUS
};

const char* const kToneMappingKernels[] = {
    "MP_calcPixelTMmeandiff",  "MP_calcPixelTMmeanlog",   "MP_calcPixelTMmeanlin",      "MP_calcPixelTMmeanexp",
    "MP_calcPixelTMfattal",    "MP_calcPixelTMintense",   "MP_calcPixelTMgradlum",      "MP_calcPixelTMconstgradlum",
    "MP_calcPixelTMsigmoid",   "MP_calcPixelTMlummeangrad",
};

const char* const kHdrKernels[] = {
    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelFastHDRabsdist",
    "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelHDRlinear", "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig", "MP_calcPixelHDRlumentropy", "MP_calcPixelFastHDRdistance",
};

const char* const kFocusKernels[] = {
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
};

bool isToneMapping(const std::string& name)
{
    return name.rfind("MP_calcPixelTM", 0) == 0;
}

// The kernels of a group as names.
std::set<std::string> kernelsOf(Group group)
{
    std::set<std::string> names;
    switch (group) {
    case Group::Disabled:
        for (int i = 0; i < OpenCLManager::s_programDefineCount; ++i) {
            const std::string define = OpenCLManager::s_programDefines[i];
            const std::string prefix = "CL_DISABLE_Pixel";
            if (define.rfind(prefix, 0) == 0) {
                const std::string kernel = "MP_calcPixel" + define.substr(prefix.size());
                if (!isToneMapping(kernel))
                    names.insert(kernel);
            }
        }
        break;
    case Group::ToneMapping: names.insert(std::begin(kToneMappingKernels), std::end(kToneMappingKernels)); break;
    case Group::Hdr: names.insert(std::begin(kHdrKernels), std::end(kHdrKernels)); break;
    case Group::Focus: names.insert(std::begin(kFocusKernels), std::end(kFocusKernels)); break;
    }
    return names;
}

// The program text the start-up builds, with the define lines of the group's
// kernels taken out and the group's compile switch put in front.
std::string variantSource(Group group)
{
    std::string text = OpenCLManager::programSource();
    for (const std::string& kernel : kernelsOf(group)) {
        const std::string line = "#define CL_DISABLE_Pixel" + kernel.substr(std::strlen("MP_calcPixel")) + " \r\n";
        const size_t at = text.find(line);
        if (at != std::string::npos)
            text.erase(at, line.size());
    }
    const char* const switches[] = {nullptr, "CL_COMPILE_ALG_TONEMAPPING", "CL_COMPILE_ALG_HDR",
                                    "CL_COMPILE_ALG_FOCUS"};
    if (const char* s = switches[static_cast<int>(group)])
        text = std::string("#define ") + s + " \r\n" + text;
    return text;
}

// The program of a group, built once per test binary for the CPU device as
// the start-up builds its program; null when it does not build (the build
// log then went to the test's output).
cl_program variantProgram(Group group)
{
    static std::map<Group, cl_program> programs;
    if (const auto it = programs.find(group); it != programs.end())
        return it->second;
    OpenCLManager* m = OpenCLManager::getInstance();
    const std::string text = variantSource(group);
    const char* strings[] = {text.c_str()};
    cl_int status = CL_SUCCESS;
    cl_program program = clCreateProgramWithSource(m->cpu_context, 1, strings, nullptr, &status);
    if (status == CL_SUCCESS &&
        clBuildProgram(program, 1, &m->cpu_device, "-cl-mad-enable", nullptr, nullptr) != CL_SUCCESS) {
        size_t size = 0;
        clGetProgramBuildInfo(program, m->cpu_device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
        std::string log(size, '\0');
        clGetProgramBuildInfo(program, m->cpu_device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        ADD_FAILURE() << log;
        clReleaseProgram(program);
        program = nullptr;
    }
    programs[group] = program;
    return program;
}

// One parameter entry p[block][index] = value.
struct Setting
{
    int block;
    int index;
    float value;
};

struct VariantCase
{
    const char* kernel;
    Group group;
    std::vector<Setting> settings;
    // Largest difference to the CPU in 16-bit steps on the reduced and on
    // the full path, and why the float path may differ at all.
    int tolerance;
    int fullTolerance;
    const char* why;
    // Tells a second case of a kernel apart.
    const char* label = "";
};

// Why a float path may differ, in 16-bit steps after the truncating
// write-back. The full path's blend and geometry mix add the device's fused
// multiply-adds to any of them: one step.
const char* const kWeights = "the spatial and range weights are the device's exp and powers, where the host reads "
                             "tables filled by its C library: a sum can differ in its last bits, a result by a step";
const char* const kNlmWeights = "a position's weight is the device's exp of the patch distance, which the host "
                                "reads from its table and sums ring by ring: a result can differ by a step";
const char* const kCurves = "the curves (logarithm, powers, temperature colour) are computed per pixel where the "
                            "host reads tables: a result can differ by a step";
const char* const kExact = "integer sums and counts only";
const char* const kHdrCurves = "the metrics' powers and logarithms are the device's, at the host's table index: a "
                               "weight can differ by a step";
const char* const kHdrWindow = "the metrics' powers, logarithms and spatial weights are the device's, where the host "
                               "reads tables, and a root of the window mean spreads a last bit over two steps";
const char* const kFocusSums = "the host slides the window sum along a row's middle, accumulating its own "
                               "rounding; here every pixel sums its window afresh";
const char* const kToneCurves = "the light compression, edge protection and log curves are the device's powers at "
                                "the host's table index, and the window weights its exp: a result can differ by a "
                                "step";

const char* nameOf(Group group)
{
    const char* const names[] = {"Disabled", "ToneMapping", "Hdr", "Focus"};
    return names[static_cast<int>(group)];
}

void PrintTo(Group group, std::ostream* os)
{
    *os << nameOf(group);
}

// One test per group: the cases of a group share one process, so the program,
// the engine and the photo are set up once for all of them.
class OpenCLProgramVariants : public OpenCLDeviceTest, public ::testing::WithParamInterface<Group>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4); }
    static void TearDownTestSuite() { MP_UI_Release(); }

    // The record of a case before the runner completes it; with `full` the
    // kernel's combo block gets blend mode 13 at 70 % opacity and its
    // geometry block an additive ellipse over the middle of the picture.
    static std::unique_ptr<MP_Params> record(const VariantCase& c, bool full)
    {
        auto p = deviceTestRecord(0.299f, 0.587f, 0.114f);
        // "Maskierung"-type curves: more of the effect in the darks.
        const int curve = MP_UI_getKernelSplineIndex(c.kernel);
        if (curve >= 0) {
            const float y[6] = {1.0f, 0.95f, 0.85f, 0.75f, 0.6f, 0.5f};
            for (int k = 0; k < 6; ++k) {
                p->p[curve][2 * k] = 0.2f * static_cast<float>(k);
                p->p[curve][2 * k + 1] = y[k];
            }
        }
        for (const Setting& s : c.settings)
            p->p[s.block][s.index] = s.value;
        // The combo block precedes the geometry block: no blend mode at full
        // opacity leaves the kernel on its reduced path.
        const int geometry = MP_UI_getKernelGeometryIndex(c.kernel);
        if (geometry > 0)
            p->p[geometry - 1][1] = 100.0f;
        if (full && geometry > 0) {
            p->p[geometry - 1][0] = 13.0f;
            p->p[geometry - 1][1] = 70.0f;
            const float set[8] = {1, 0.35f, 0.3f, 0.5f, 0.5f, 0.9f, 0.45f, 0.5f};
            std::copy(set, set + 8, p->p[geometry]);
        }
        return p;
    }

    // The CPU run through the kernel runner (CPU forced), in place, or into a
    // weight map of 2 bytes per pixel; `params` ends as the runner completed
    // it for the device. The CPU kernels rewrite their geometry sets in place
    // as they prepare them, so the parameter blocks go back to what the
    // runner handed them.
    static std::vector<unsigned short> cpuRun(const char* kernel, const std::vector<unsigned short>& in,
                                              MP_Params& params, int outBpp)
    {
        auto blocks = std::make_unique<MP_Params>(params);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        std::vector<unsigned short> out;
        if (outBpp == 6) {
            out = runThroughKernelRunner(kernel, kWidth, kHeight, in, &params, nullptr);
        } else {
            std::vector<unsigned short> src = in;
            out.assign(static_cast<size_t>(kWidth) * kHeight, 0);
            EXPECT_EQ(OpenCLManager::executeKernel(kernel, kWidth, kHeight, reinterpret_cast<float*>(src.data()),
                                                   reinterpret_cast<float*>(out.data()), 6, 2, &params, -1, 0.0f,
                                                   1.0f, true, true),
                      MP_SUCCESS);
        }
        MP_UI_SetCalcForceMode(0);
        std::memcpy(params.p, blocks->p, sizeof params.p);
        return out;
    }

    // The device run of the variant program's kernel over the whole picture,
    // or in stripes of `stripe` own rows with the runner's halo of the
    // kernel radius, as the runner's stripe path cuts them.
    static std::vector<unsigned short> deviceRun(cl_program program, const char* kernel,
                                                 const std::vector<unsigned short>& in, MP_Params params,
                                                 int outBpp, int stripe)
    {
        if (stripe <= 0)
            return launchProgramKernel(kernel, in, kWidth, 0, kHeight, outBpp, params, program);
        const int ks = std::max(1, MP_UI_getKernelSize(kernel, &params));
        const int r = std::max(1, static_cast<int>(static_cast<float>(ks) * params.unit_kernel_multiplier));
        const size_t perRow = static_cast<size_t>(kWidth) * outBpp / 2;
        std::vector<unsigned short> out(perRow * kHeight);
        for (int first = 0; first < kHeight; first += stripe) {
            const int top = std::max(0, first - r);
            const int end = std::min(kHeight, first + stripe + r);
            const std::vector<unsigned short> window =
                launchProgramKernel(kernel, in, kWidth, top, end - top, outBpp, params, program);
            const int own = std::min(stripe, kHeight - first);
            std::copy_n(window.begin() + static_cast<long>((first - top) * perRow), own * perRow,
                        out.begin() + static_cast<long>(first * perRow));
        }
        return out;
    }

    static int worstDifference(const std::vector<unsigned short>& a, const std::vector<unsigned short>& b)
    {
        int worst = a.size() == b.size() ? 0 : 65535;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            worst = std::max(worst, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
        return worst;
    }

    // Compares one case's device runs with its CPU runs; the worst
    // differences go into the test's properties.
    void checkCase(const VariantCase& c, cl_program program, const Ppm& photo)
    {
        const int outBpp = c.group == Group::Hdr || c.group == Group::Focus ? 2 : 6;
        const std::string name = std::string(c.kernel).substr(12) + c.label;
        // The weight kernels have no full path.
        const bool layered = MP_UI_getKernelGeometryIndex(c.kernel) > 0;
        for (const bool full : {false, true}) {
            if (full && !layered)
                break;
            SCOPED_TRACE(full ? "full path" : "reduced path");
            auto params = record(c, full);
            const std::vector<unsigned short> cpu = cpuRun(c.kernel, photo.samples, *params, outBpp);
            if (!full && outBpp == 6) {
                ASSERT_GT(worstDifference(cpu, photo.samples), 64) << "the case must change the picture";
            } else if (!full) {
                const auto [low, high] = std::minmax_element(cpu.begin(), cpu.end());
                ASSERT_GT(*high - *low, 64) << "the case must weigh the pixels apart";
            }
            const std::vector<unsigned short> device = deviceRun(program, c.kernel, photo.samples, *params, outBpp, 0);
            const int worst = worstDifference(device, cpu);
            RecordProperty(name + (full ? "_full" : "_reduced"), worst);
            EXPECT_LE(worst, full ? c.fullTolerance : c.tolerance) << c.why;
            // The focus measures read one row past the radius: whole
            // pictures only.
            if (!full && !MP_UI_checkKernelNeedFullSize(c.kernel) && c.group != Group::Focus) {
                EXPECT_EQ(deviceRun(program, c.kernel, photo.samples, *params, outBpp, 16), device)
                    << "stripes differ from the whole picture";
            }
        }
    }
};

extern const VariantCase kCases[];
extern const size_t kCaseCount;

TEST_P(OpenCLProgramVariants, EveryKernelMatchesItsCpuKernelOnAPhoto)
{
    const Group group = GetParam();
    const Ppm* photo = photoCrop();
    if (!photo)
        GTEST_SKIP() << "needs the forensics sample photo (forensics-samples-files) and ImageMagick";
    cl_program program = variantProgram(group);
    ASSERT_NE(program, nullptr);
    // The tone-mapping operators with their edge protection on.
    if (group == Group::ToneMapping)
        MP_UI_SetTMEdgeProtectExponentBySliderValue(0.6f);
    int cases = 0;
    for (size_t i = 0; i < kCaseCount; ++i) {
        const VariantCase& c = kCases[i];
        if (c.group != group)
            continue;
        SCOPED_TRACE(std::string(c.kernel) + c.label);
        checkCase(c, program, *photo);
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

// What removing the define lines brings in: each group's program holds the
// 20 kernels of the start-up's program and the group's kernels, no more; a
// single line taken out brings in its one kernel.
TEST_F(OpenCLProgramVariants, EachGroupBringsInItsKernelsAndNothingElse)
{
    const std::set<std::string> built = kernelNames(OpenCLManager::getInstance()->cpu_program);
    ASSERT_EQ(built.size(), 20u);
    for (const Group group : {Group::Disabled, Group::ToneMapping, Group::Hdr, Group::Focus}) {
        SCOPED_TRACE(static_cast<int>(group));
        cl_program program = variantProgram(group);
        ASSERT_NE(program, nullptr);
        std::set<std::string> expected = built;
        const std::set<std::string> added = kernelsOf(group);
        expected.insert(added.begin(), added.end());
        EXPECT_EQ(kernelNames(program), expected);
    }

    OpenCLManager* m = OpenCLManager::getInstance();
    std::string text = OpenCLManager::programSource();
    const std::string line = "#define CL_DISABLE_PixelSharpen \r\n";
    ASSERT_NE(text.find(line), std::string::npos);
    text.erase(text.find(line), line.size());
    const char* strings[] = {text.c_str()};
    cl_int status = CL_SUCCESS;
    cl_program program = clCreateProgramWithSource(m->cpu_context, 1, strings, nullptr, &status);
    ASSERT_EQ(clBuildProgram(program, 1, &m->cpu_device, "-cl-mad-enable", nullptr, nullptr), CL_SUCCESS);
    std::set<std::string> expected = built;
    expected.insert("MP_calcPixelSharpen");
    EXPECT_EQ(kernelNames(program), expected);
    clReleaseProgram(program);
}

// The weight kernels' controls: radius 5 (or 1), power, gain, favoured
// brightness, exposure exponent (focus stacking: threshold).
const std::vector<Setting> kHdrControls = {{0, 0, 0.1f}, {1, 0, 0.4f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {5, 0, 0.8f}};
const std::vector<Setting> kHdrRadius1 = {{0, 0, 0.0f}, {1, 0, 0.4f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {5, 0, 0.8f}};
const std::vector<Setting> kFocusControls = {{0, 0, 0.1f}, {1, 0, 0.4f}, {2, 0, 0.5f}, {3, 0, 0.3f}};

// Every kernel of the groups but one: the local contrast weighs its effect
// by a detail mask normalised over the whole picture, which its device form
// cannot make (see there), so its results are not compared.
extern const VariantCase kCases[] = {
    {"MP_calcPixelEnhance", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.8f}, {2, 0, 0.5f}}, 1, 1, kWeights},
    {"MP_calcPixelColorEnhance", Group::Disabled,
     {{0, 0, 0.02f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 2, 0.6f}, {3, 3, 0.3f}, {3, 4, 0.2f}}, 1, 1, kWeights},
    {"MP_calcPixelArtworkEnhance", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.5f}}, 1, 1, kWeights},
    {"MP_calcPixelOilpaint", Group::Disabled, {{0, 0, 0.01f}}, 0, 0, kExact},
    {"MP_calcPixelDeNoiseHD", Group::Disabled, {{0, 0, 0.6f}, {1, 0, 0.3f}}, 1, 1, kNlmWeights},
    {"MP_calcPixelDeNoiseLumIterHD", Group::Disabled, {{0, 0, 0.6f}, {1, 0, 0.3f}}, 1, 1, kNlmWeights},
    {"MP_calcPixelDeNoiseVariance", Group::Disabled, {{0, 0, 0.1f}, {1, 0, 0.5f}}, 1, 1, kWeights},
    {"MP_calcPixelLocalWhitebalance", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.8f}}, 1, 1, kWeights},
    {"MP_calcPixelColorIntensity", Group::Disabled, {{0, 0, 0.7f}}, 1, 1, kCurves},
    {"MP_calcPixelColorPencilPaint", Group::Disabled, {{0, 0, 0.5f}, {1, 0, 0.5f}}, 1, 1, kCurves},
    {"MP_calcPixelVeilingGlare", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.6f}}, 1, 1, kWeights},
    {"MP_calcPixelBalanceChroma", Group::Disabled, {{0, 0, 0.8f}, {1, 0, 0.3f}}, 1, 1, kCurves},
    {"MP_calcPixelLocalContour", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.9f}}, 1, 1, kWeights},
    // The push |d|^(1 + 4|d|) is scaled by the channel over the luminance.
    {"MP_calcPixelColorContrast", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.6f}}, 2, 2, kWeights},
    {"MP_calcPixelDeNoiseColor", Group::Disabled, {{0, 0, 0.5f}, {1, 0, 0.7f}}, 1, 1, kWeights},
    {"MP_calcPixelDeNoiseFlatten", Group::Disabled, {{0, 0, 0.1f}, {1, 0, 0.5f}}, 1, 1, kCurves},
    {"MP_calcPixelColorSmooth", Group::Disabled,
     {{0, 0, 0.02f}, {1, 0, 0.5f}, {2, 2, 0.3f}, {2, 3, 0.5f}, {2, 4, 0.6f}}, 1, 1, kWeights},
    {"MP_calcPixelImageBloom", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.7f}, {2, 0, 0.3f}}, 1, 1, kCurves},
    {"MP_calcPixelSharpen", Group::Disabled, {{0, 0, 0.8f}}, 1, 1, kCurves},
    {"MP_calcPixelHDSharpen", Group::Disabled, {{0, 0, 0.6f}, {1, 0, 0.3f}}, 1, 1, kNlmWeights},
    {"MP_calcPixelUHDLumSharpen", Group::Disabled, {{0, 0, 0.6f}, {1, 0, 0.0f}}, 1, 1, kNlmWeights},
    {"MP_calcPixelU2HDLumSharpen", Group::Disabled, {{0, 0, 0.6f}, {1, 0, 0.1f}}, 1, 1, kNlmWeights},
    {"MP_calcPixelLightTuner", Group::Disabled, {{0, 0, 0.1f}, {1, 0, 0.5f}, {2, 0, 0.2f}, {2, 1, 0.3f}}, 1, 1,
     kWeights},
    {"MP_calcPixelWaxPaint", Group::Disabled, {{0, 0, 0.1f}, {1, 0, 0.5f}, {2, 0, 0.2f}, {2, 1, 0.3f}}, 1, 1,
     kCurves},
    {"MP_calcPixelFocus", Group::Disabled, {{0, 0, 0.02f}, {1, 0, 0.5f}, {2, 0, 0.4f}, {2, 1, 0.6f}}, 1, 1,
     kWeights},
    // The blur share is mixed in three times over.
    {"MP_calcPixelTiltShift", Group::Disabled,
     {{0, 0, 0.02f}, {1, 0, 0.3f}, {2, 0, 0.7f}, {3, 0, 0.1f}, {3, 1, 0.5f}, {3, 2, 0.9f}, {3, 3, 0.6f}}, 2, 2,
     kCurves},
    {"MP_calcPixelRotate", Group::Disabled, {{0, 0, 0.3f}, {1, 0, 0.45f}, {2, 0, 0.2f}, {3, 0, 0.5f}, {3, 1, 0.5f}},
     16, 16,
     "the phase of a pixel is the device's atan2, whose last bit can move it to the next of the host's 65,536 sine "
     "steps: the sample then lies r x 2 pi / 65536 pixels away, which across a hard edge is a dozen steps"},
    {"MP_calcPixelDirBlur", Group::Disabled,
     {{0, 0, 0.4f}, {1, 0, 0.1f}, {1, 1, 0.2f}, {1, 2, 0.7f}, {1, 3, 0.5f}}, 1, 1, kCurves},
    {"MP_calcPixelDirSharpen", Group::Disabled,
     {{0, 0, 0.7f}, {1, 0, 0.1f}, {1, 1, 0.2f}, {1, 2, 0.5f}, {1, 3, 0.4f}}, 1, 1, kCurves},
    {"MP_calcPixelRadialBlur", Group::Disabled, {{0, 0, 0.1f}, {1, 0, 0.45f}}, 1, 1,
     "integer sums of the samples; an arc position is the device's atan2 and sine, which can move a sample "
     "across a pixel edge"},
    {"MP_calcPixelAddReflector", Group::Disabled,
     {{0, 0, 0.3f}, {0, 1, 0.2f}, {1, 2, 1.0f}, {1, 3, 0.8f}, {1, 4, 0.4f}}, 1, 1, kWeights},
    {"MP_calcPixelFastHDRentropy", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelFastHDRmaxentropy", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelFastHDRabsdist", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelFastHDRrgbabsdist", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelHDRlinear", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelFastHDRrgrbgb", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelHDRlumrgb", Group::Hdr, kHdrControls, 1, 1, kHdrWindow},
    {"MP_calcPixelHDRloglinear", Group::Hdr, kHdrControls, 2, 2, kHdrWindow},
    {"MP_calcPixelHDRquadriclinear", Group::Hdr, kHdrControls, 2, 2, kHdrWindow},
    {"MP_calcPixelHDRsatlig", Group::Hdr, kHdrControls, 2, 2, kHdrWindow},
    {"MP_calcPixelHDRlumentropy", Group::Hdr, kHdrControls, 2, 2, kHdrWindow},
    {"MP_calcPixelFastHDRdistance", Group::Hdr, kHdrControls, 1, 1, kHdrCurves},
    {"MP_calcPixelHDRlinear", Group::Hdr, kHdrRadius1, 4, 4,
     "a term of the radius-1 sum is the truncated 16-bit power, which the device can land one below; each "
     "unit of the sum is four steps of the weight",
     "_radius1"},
    {"MP_calcPixelHDRlumrgb", Group::Hdr, kHdrRadius1, 1, 1, kHdrWindow, "_radius1"},
    {"MP_calcPixelHDRloglinear", Group::Hdr, kHdrRadius1, 2, 2, kHdrWindow, "_radius1"},
    {"MP_calcPixelHDRquadriclinear", Group::Hdr, kHdrRadius1, 2, 2, kHdrWindow, "_radius1"},
    {"MP_calcPixelHDRsatlig", Group::Hdr, kHdrRadius1, 2, 2, kHdrWindow, "_radius1"},
    {"MP_calcPixelHDRlumentropy", Group::Hdr, kHdrRadius1, 2, 2, kHdrWindow, "_radius1"},
    {"MP_calcPixelHDRfocusstacklin", Group::Focus, kFocusControls, 0, 0, kExact},
    {"MP_calcPixelHDRfocusstacklum", Group::Focus, kFocusControls, 0, 0, kExact},
    {"MP_calcPixelHDRfocusstackrgb", Group::Focus, kFocusControls, 1, 1, kFocusSums},
    {"MP_calcPixelHDRfocusstackvar", Group::Focus, kFocusControls, 1, 1, kFocusSums},
    {"MP_calcPixelHDRfocusstackmse", Group::Focus, kFocusControls, 1, 1, kFocusSums},
    {"MP_calcPixelHDRfocusstackmce", Group::Focus, kFocusControls, 1, 1, kFocusSums},
    {"MP_calcPixelTMmeanlog", Group::ToneMapping, {{0, 0, 0.0f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves,
     "_radius1"},
    {"MP_calcPixelTMmeandiff", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMmeanlog", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMmeanlin", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMmeanexp", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMfattal", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMintense", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMgradlum", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMconstgradlum", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMsigmoid", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
    {"MP_calcPixelTMlummeangrad", Group::ToneMapping, {{0, 0, 0.02f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, 1, 1, kToneCurves},
};

extern const size_t kCaseCount = std::size(kCases);

INSTANTIATE_TEST_SUITE_P(Groups, OpenCLProgramVariants,
                         ::testing::Values(Group::Disabled, Group::ToneMapping, Group::Hdr, Group::Focus),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
