// lumetra-raw: loads one picture as the program loads a picture into a
// series and develops it as the RAW adjust window's Apply does, for scripts
// and measurements.
//
//   lumetra-raw [--options FILE] [--plain] [--set NAME=VALUE]... IN OUT
//
// FILE is a "rawdev.ini" read with the RAW loading options window's own
// rules: a key that is missing, out of its range or not a value keeps the
// window's default. Without --options the program's loading defaults hold;
// the user's own "rawdev.ini" is never read for the picture and never
// written. --plain loads without camera-display adaptation, colour
// normalisation or optimisation. The picture is then developed at its full
// working size with the window's default values, each --set changing one
// value by its profile key: a relative position 0..1 (eEXPOSE_EV=0.55 is
// +1 EV) or a switch 0 or 1; untouched values leave the picture as loaded.
// OUT is a 16-bit TIFF.
// Prints "WxH: load L ms, develop D ms", one line per kernel run:
//   step NAME T ms
// and last "width=W height=H mean=L colorspace=I" (the mean luminance of
// OUT and the colour space the loading used, 0 with the group off).
// An options file that cannot be read, a file that gives no picture, an
// unknown name, a value that is not a finite number in 0..1, or a kernel
// that fails: a message, status 2, and no OUT.
#include "bench_image.h"
#include "bench_kernel.h"
#include "silent_progress.h"

#include "MP_settings.h"
#include "exposureseries.h"
#include "modelsettings.h"
#include "openclmanager.h"
#include "rawmoduledesc.h"
#include "hdrrawdevelopmentwindow.h"

#include "MP_lumstat.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
using V = SRawModuleData;

int fail(const std::string& message)
{
    std::fprintf(stderr, "lumetra-raw: %s\n", message.c_str());
    return 2;
}

int usage(const std::string& message)
{
    fail(message);
    std::fprintf(stderr, "usage: lumetra-raw [--options FILE] [--plain] [--set NAME=VALUE]... IN OUT\n");
    return 2;
}

// NAME=VALUE into the record; an error text when it does not fit.
std::string applySet(const std::string& assignment, V& d)
{
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0)
        return "--set takes NAME=VALUE: " + assignment;
    const QString name = QString::fromStdString(assignment.substr(0, eq));
    const std::string text = assignment.substr(eq + 1);
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(value) || value < 0.0f || value > 1.0f)
        return "the value of " + name.toStdString() + " is not a number from 0 to 1: " + text;
    for (int i = 0; i < V::kValueCount; ++i)
        if (V::GetValueName(static_cast<V::EValueFloat>(i)) == name) {
            d.SetValue(static_cast<V::EValueFloat>(i), value);
            return std::string();
        }
    for (int i = 0; i < V::kSwitchCount; ++i)
        if (V::GetValueName(static_cast<V::EValueBool>(i)) == name) {
            if (value != 0.0f && value != 1.0f)
                return "the switch " + name.toStdString() + " takes 0 or 1";
            d.SetValue(static_cast<V::EValueBool>(i), value == 1.0f);
            return std::string();
        }
    return "unknown value name: " + name.toStdString();
}

struct SStep
{
    std::string name;
    double ms;
};
} // namespace

int main(int argc, char** argv)
{
    // The options file is read through the options window, which needs a
    // widget application but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool plain = false;
    std::string options;
    // The values an untouched RAW adjust window hands over.
    V d = CRawModuleValueContainer(nullptr).DefaultData();
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--plain") {
            plain = true;
        } else if (a == "--options" && i + 1 < argc) {
            options = argv[++i];
        } else if (a == "--set" && i + 1 < argc) {
            const std::string error = applySet(argv[++i], d);
            if (!error.empty())
                return usage(error);
        } else if (a.rfind("--", 0) == 0) {
            return usage("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2)
        return usage("needs IN and OUT");

    Bench::StartEngine(static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN))), false);
    SModelSettings& settings = ModelSettings();
    if (!options.empty()) {
        HDRRAWDevelopmentWindow window(nullptr);
        // The window starts from the user's own options file; the runner
        // from the defaults, so that only FILE counts.
        window.defaultClicked();
        const QString file = QString::fromLocal8Bit(options.c_str());
        if (!QFileInfo(file).isFile())
            return fail("no options file " + options);
        if (!window.FromSettingsFile(file))
            return fail(window.LastSettingsError().toStdString());
        settings.m_Raw = window.GetRawLoadingOptions();
    }
    if (plain) {
        settings.m_Raw.m_bRAWjpgprvlum = false;
        settings.m_Raw.m_bRAWNormalize = false;
        settings.m_Raw.m_bRAWOptimize = false;
    }
    settings.m_bPreviewMode = false;
    Bench::CSilentProgress silent;
    ModelProgress::SetSink(&silent);

    CExposureSeries series;
    const auto loadStart = std::chrono::steady_clock::now();
    {
        const Bench::CStdoutRedirect toStderr(STDERR_FILENO);
        QVector<SExposure> entries(1);
        entries[0].m_strPath = QString::fromLocal8Bit(positional[0].c_str());
        series.AddSeries(entries);
    }
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart).count();
    if (series.m_vecExposures.size() != 1 || !series.m_vecExposures[0]->m_pBuffer)
        return fail("cannot load " + positional[0] + ": " + Bench::LoadProblemText(series.m_eLoadProblem));
    CExposure* picture = series.m_vecExposures[0];
    const unsigned w = static_cast<unsigned>(picture->m_iWidth), h = static_cast<unsigned>(picture->m_iHeight);

    std::vector<SStep> steps;
    CExposureSeries::SetRAWKernelRunner([&steps](const char* name, unsigned width, unsigned height, float* src,
                                                 float* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                                                 int category, float start, float range, bool writeInput,
                                                 bool readOutput) {
        const auto t = std::chrono::steady_clock::now();
        const int result = OpenCLManager::executeKernel(name, width, height, src, dst, srcBpp, dstBpp, params,
                                                        category, start, range, writeInput, readOutput);
        steps.push_back({name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t)
                                   .count()});
        return result;
    });
    const auto developStart = std::chrono::steady_clock::now();
    int result = 0;
    {
        const Bench::CStdoutRedirect toStderr(STDERR_FILENO);
        result = CExposureSeries::CalcRAWAdjustOnBuffer(d.m_Data, static_cast<int>(w), static_cast<int>(h), w, h,
                                                        picture->m_pBuffer, picture->m_pBuffer, -1, 0.0f, 1.0f,
                                                        1.0f);
    }
    const double developMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - developStart).count();
    CExposureSeries::SetRAWKernelRunner(nullptr);
    if (result != MP_SUCCESS)
        return fail("the development failed (engine code " + std::to_string(result) + ")");

    std::string error;
    const std::vector<unsigned short> pixels(picture->m_pBuffer,
                                             picture->m_pBuffer + static_cast<size_t>(w) * h * 3);
    if (!Bench::SaveRGB48Tiff(positional[1], w, h, pixels, error)) {
        QFile::remove(QString::fromLocal8Bit(positional[1].c_str()));
        return fail(error);
    }
    std::printf("%ux%u: load %.0f ms, develop %.0f ms\n", w, h, loadMs, developMs);
    for (const SStep& s : steps)
        std::printf("step %s %.1f ms\n", s.name.c_str(), s.ms);
    std::printf("width=%u height=%u mean=%.5f colorspace=%d\n", w, h,
                MP_UI_GetAverageLuminanceFull(pixels.data(), static_cast<float>(w), static_cast<float>(h)),
                settings.m_Raw.m_bColorspaceGroup ? settings.m_Raw.m_iColorspace : 0);
    ModelProgress::SetSink(nullptr);
    Bench::StopEngine();
    return 0;
}
