// Kernel speed measurement: which of the device kernels run faster on the CPU
// threads once the copies to and from the device are counted, remembered per
// kernel in "kernel.ini" and measured again every twentieth start.
#include "openclmanager.h"

#include "MP_calc.h"
#include "MP_catalogue.h"
#include "MP_defs.h"
#include "MP_params.h"
#include "MP_settings.h"

#include "userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The side length also fixes the buffer size in compareKernelSpeeds: 700 * 700 * 3 gives 1,470,000
// sixteen-bit values per image.
constexpr int kTestSize = 700;
// Runs of this size reuse the buffers allocated for kTestSize, so it must not grow beyond that
// value.
constexpr int kLumHDTestSize = 500;
// Starts on stored flags before the next measurement.
constexpr int kStartsBetweenMeasurements = 19;
// The device must be at least this fast relative to the CPU (with copies) to
// keep a kernel; the threshold is the single-precision 0.98.
constexpr double kDeviceRatio = static_cast<double>(0.98f);

// Ties a key in the settings file to the global flag it stands for. The flags are those
// MP_UI_checkKernelForcesCPU reads through the catalogue, so writing through the pointer changes
// where a kernel with a flag rule runs.
struct FlagKey
{
    const char* key;
    int* flag;
    bool measured; // read from the file and set by the measurement
};

// In the order the file is written.
const FlagKey kFlags[] = {
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture, true},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture, true},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity, true},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian, true},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen, true},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion, true},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD, true},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen, true},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy, false},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb, false},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear, false},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear, false},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear, false},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig, false},
};

// The name is appended without a separator, so the folder string has to end in one for the file to
// land inside the folder.
QString kernelSettingsPath()
{
    return Platform::userDataFolder() + QStringLiteral("kernel.ini");
}

void logLine(const char* text)
{
    if (OpenCLManager::logOutput) {
        std::printf("%s\n", text);
        std::fflush(stdout);
    }
}

// The identity curve as six control points.
void setIdentitySpline(float* block)
{
    // Fills twelve floats as x, y pairs, so the block must have room for at least that many.
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = 0.2f * static_cast<float>(i);
        block[2 * i + 1] = 0.2f * static_cast<float>(i);
    }
    // Sets the end point to exactly 1, independent of how 0.2f * 5 rounds.
    block[10] = 1.0f;
    block[11] = 1.0f;
}

// Resets only the control blocks. What setTestRecord put in the other fields, such as
// kernel_exponent, survives, so this can be called between runs.
void setBaseParameters(MP_Params* params)
{
    std::memset(params->p, 0, sizeof params->p);
    params->p[0][0] = 0.4f;
    setIdentitySpline(params->p[1]);
    params->p[2][0] = 0.0f;
    params->p[2][1] = 100.0f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
}

void setTestRecord(MP_Params* params)
{
    std::memset(params, 0, sizeof *params);
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
    setBaseParameters(params);
}

// Runs a kernel on a square image with 6 bytes per pixel, three 16-bit channels. The float
// pointers only carry the addresses; the data stays unsigned short.
int run(const char* name, int size, unsigned short* src, unsigned short* dst, MP_Params* params, bool writeInput,
        bool readOutput)
{
    return OpenCLManager::executeKernel(name, size, size, reinterpret_cast<float*>(src),
                                        reinterpret_cast<float*>(dst), 6, 6, params, -1, 0.0f, 0.0f, writeInput,
                                        readOutput);
}

} // namespace

// Times the same kernel on the CPU and then on the device, and returns the value for its force-CPU
// flag: 1 for the CPU, 0 for the device. The caller passes the copy time separately, because its
// device runs are made without copies.
int OpenCLManager::checkKernelSpeed(const char* name, int width, int height, float* src, float* dst, int srcBpp,
                                    int dstBpp, MP_Params* params, bool writeInput, bool readOutput,
                                    double copyTime)
{
    // The runs below switch the log off with the timing output; the verdict
    // is printed as the caller asked.
    const bool log = logOutput;
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    // The timer restarts directly before the run, so that the mode switches are not counted.
    MP_UI_SetTime();
    // The CPU run says its input is on the host (it is: the test image), so
    // that it neither pays for nor consumes the result the device runs keep
    // resident for each other.
    (void)writeInput;
    executeKernel(name, width, height, src, dst, srcBpp, dstBpp, params, -1, 0.0f, 0.0f, true, readOutput);
    const double cpuTime = MP_UI_GetTimeDifference();

    MP_UI_SetCalcForceMode(0);
    MP_UI_SetTime();
    executeKernel(name, width, height, src, dst, srcBpp, dstBpp, params, -1, 0.0f, 0.0f, writeInput, readOutput);
    const double deviceTime = MP_UI_GetTimeDifference();
    MP_UI_SetShowExecuteKernelOutput(1);

    // The copy time is charged to the CPU side. With CPU 10, copy 4 and device 15 the ratio is 14
    // / 15 = 0.933, below 0.98, so the CPU wins; with device 14 it is 1.0 and the device is kept.
    // A device time of 0 with a positive sum gives infinity, which also keeps the device.
    const double ratio = (cpuTime + copyTime) / deviceTime;
    // Not a number (both times 0) keeps the device.
    if (!(ratio < kDeviceRatio)) {
        if (log)
            std::printf("%s --> GPU: %f vs CPU: %f\n", name, deviceTime, cpuTime);
        return 0;
    }
    if (log)
        std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpuTime, deviceTime);
    return 1;
}

// Measures the copy time first, since every later verdict needs it, then sets the flags one kernel
// at a time. The results live only in the globals until kernelSpeedToSettings stores them. If an
// allocation fails, the flags keep their values and only the modes and the log are put back.
void OpenCLManager::compareKernelSpeeds()
{
    const bool log = logOutput;
    const double start = MP_UI_GetActualTime();
    logLine("_____________________________________________________________");
    logLine("Checking kernel specific execution speeds");

    // The cast comes first so that the whole product is computed in size_t.
    const size_t count = static_cast<size_t>(kTestSize) * kTestSize * 3;
    std::unique_ptr<unsigned short[]> src(new (std::nothrow) unsigned short[count]);
    std::unique_ptr<unsigned short[]> dst(new (std::nothrow) unsigned short[count]);
    auto params = std::unique_ptr<MP_Params>(new (std::nothrow) MP_Params);
    if (src && dst && params) {
        // The remainder lies in 0 to 32766, so the test image uses only the lower half of the
        // 16-bit range.
        for (size_t i = 0; i < count; ++i)
            src[i] = static_cast<unsigned short>(std::rand() % 32767);
        setTestRecord(params.get());
        logLine("Calulating GPU buffer copy time ...");

        const char* copyKernel = "MP_calcPixelColorIntensity";
        setBaseParameters(params.get());
        run(copyKernel, kTestSize, src.get(), dst.get(), params.get(), true, true);
        setBaseParameters(params.get());
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetTime();
        run(copyKernel, kTestSize, src.get(), dst.get(), params.get(), true, true);
        const double withCopy = MP_UI_GetTimeDifference();
        // The blocks are set again ahead of each run, so both timed runs start from the same
        // control values whatever an earlier run did to the record.
        setBaseParameters(params.get());
        run(copyKernel, kTestSize, src.get(), dst.get(), params.get(), true, false);
        setBaseParameters(params.get());
        MP_UI_SetTime();
        run(copyKernel, kTestSize, src.get(), dst.get(), params.get(), false, false);
        const double withoutCopy = MP_UI_GetTimeDifference();
        const double copyTime = withCopy - withoutCopy;
        if (log) {
            std::printf("Time with Buffercopy: %f\n", withCopy);
            std::printf("Time without Buffercopy: %f\n", withoutCopy);
            std::printf("Time Buffercopy: %f\n", copyTime);
        }

        float* s = reinterpret_cast<float*>(src.get());
        float* d = reinterpret_cast<float*>(dst.get());
        MP_Params* p = params.get();
        // The log switch is restored before each call because checkKernelSpeed takes its own copy
        // of it on entry; without this, verdicts after the first would be lost once a run has
        // switched it off.
        const auto measure = [&](const char* name, int size) {
            logOutput = log;
            return checkKernelSpeed(name, size, size, s, d, 6, 6, p, false, false, copyTime);
        };
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        forceCPU_MP_calcPixelReExposePicture = measure("MP_calcPixelReExposePicture", kTestSize);
        // There is no reset here: p[1][0] is still 0.5 from the previous kernel, and only the
        // first control changes.
        p->p[0][0] = 0.4f;
        forceCPU_MP_calcPixelSyntheticExposePicture = measure("MP_calcPixelSyntheticExposePicture", kTestSize);
        setBaseParameters(p);
        forceCPU_MP_calcPixelColorIntensity = measure("MP_calcPixelColorIntensity", kTestSize);
        setBaseParameters(p);
        p->p[0][0] = 0.5f;
        forceCPU_MP_calcPixelDeNoiseMedian = measure("MP_calcPixelDeNoiseMedian", kTestSize);
        setBaseParameters(p);
        p->p[0][0] = 0.5f;
        forceCPU_MP_calcPixelSharpen = measure("MP_calcPixelSharpen", kTestSize);
        for (int i = 0; i < 9; ++i)
            p->p[0][i] = 0.5f;
        forceCPU_MP_calcPixelColorSpaceConversion = measure("MP_calcPixelColorSpaceConversion", kTestSize);
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.445f;
        // The spline overwrites the 0 to 100 pair that setBaseParameters left in block 2. That
        // pair moves to block 3 below, and block 4 is cleared because it still holds one too.
        setIdentitySpline(p->p[2]);
        p->p[3][0] = 0.0f;
        p->p[3][1] = 100.0f;
        std::memset(p->p[4], 0, sizeof p->p[4]);
        forceCPU_MP_calcPixelDeNoiseLumHD = measure("MP_calcPixelDeNoiseLumHD", kLumHDTestSize);
        // This kernel is not timed itself but takes the verdict of the one above, so the order of
        // the two assignments matters.
        forceCPU_MP_calcPixelHDLumSharpen = forceCPU_MP_calcPixelDeNoiseLumHD;
    }
    logOutput = log;
    if (log)
        std::printf("compareKernelSpeeds: %f ms\n", MP_UI_CalcTimeDifference(start));
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetShowExecuteKernelOutput(1);
}

// Returns true when stored flags are in use, and false when the caller has to measure and then
// save. A stored count of 18 becomes 19 and still loads; a stored 19 becomes 20, exceeds the limit
// and asks for a measurement.
bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = kernelSettingsPath();
    if (!QFileInfo::exists(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    const int loaded = settings.value(QStringLiteral("forceCPU_MP_loaded"), 0).toInt() + 1;
    if (loaded > kStartsBetweenMeasurements) {
        // The file still holds the old count at this point, so a start that ends before saving
        // leads to another measurement next time.
        forceCPU_MP_loaded = 0; // stored by the following kernelSpeedToSettings
        return false;
    }
    forceCPU_MP_loaded = loaded;
    settings.setValue(QStringLiteral("forceCPU_MP_loaded"), loaded);
    // Flags not marked as measured keep their current value even if the file has an entry for
    // them. A missing key reads as 0, which leaves the kernel on the device.
    for (const FlagKey& f : kFlags)
        if (f.measured)
            *f.flag = settings.value(QString::fromLatin1(f.key), 0).toInt();
    return true;
}

// Writes every flag in the table, including those kernelSpeedFromSettings does not read back.
// After a measurement the counter goes out as 0, so the next start reads it as 1.
void OpenCLManager::kernelSpeedToSettings()
{
    QDir().mkpath(Platform::userDataFolder());
    QSettings settings(kernelSettingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("forceCPU_MP_loaded"), forceCPU_MP_loaded);
    for (const FlagKey& f : kFlags)
        settings.setValue(QString::fromLatin1(f.key), *f.flag);
    settings.sync();
}

void OpenCLManager::calcPixelPerKernelPack()
{
    logLine("_____________________________________________________________");
    logLine("Calculating PixelPerKernelPack");
    // The pack is a fixed value, not a measured one. MP_UI_getMaxPixelPerKernel multiplies it by a
    // work-item count held between 2 and 256, so 32 items give 32 * 8192 = 262,144 pixels per
    // launch.
    MP_UI_SetPixelPerKernelPack(8192);
    if (logOutput)
        std::printf("MaxPixelPerKernelPack: %d\n", MP_UI_GetPixelPerKernelPack());
    logLine("_____________________________________________________________");
}
