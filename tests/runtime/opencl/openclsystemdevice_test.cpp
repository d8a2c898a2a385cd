// The probe of the CPU mode's device through the system's OpenCL loader
// (PoCL here), held against what clinfo reports of the same machine.
#include "openclmanager.h"

#include "MP_defs.h"
#include "MP_settings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// What clinfo lists: the number of platforms, and the largest allocation of
// the first platform's first CPU device (0 when it has none).
struct ClinfoView
{
    // Counted from the "*" lines, so a platform with no devices at all is counted too.
    int platforms = 0;
    unsigned long long firstCpuAlloc = 0;
};

// Fills view from the raw listing and returns false when clinfo cannot be run, fails, or names no
// platform. The platform count is added to what view already holds, so the caller passes a fresh
// one.
bool readClinfo(ClinfoView& view)
{
    QProcess clinfo;
    clinfo.start(QStringLiteral("clinfo"), {QStringLiteral("--raw")});
    // waitForFinished also returns false when the program could not be started, so a machine
    // without clinfo ends here and the test is skipped, not failed.
    if (!clinfo.waitForFinished(60000) || clinfo.exitCode() != 0)
        return false;
    // "[SUFFIX/*] CL_PLATFORM_NAME ..." once per platform, in the loader's
    // order; "[SUFFIX/i] CL_DEVICE_... value" for its device i.
    const QRegularExpression line(QStringLiteral("^\\[([^/\\]]+)/([^\\]]+)\\]\\s+(\\S+)\\s+(.*)$"));
    // Set by the first CL_PLATFORM_NAME line and then kept. Device lines are compared with it, so
    // those of later platforms are passed over.
    QString firstPlatform;
    QString cpuDevice;
    // The sizes of all the first platform's devices are gathered and matched after the loop, so it
    // does not matter whether a device's type or its size is listed first.
    std::vector<std::pair<QString, QString>> allocs;
    for (const QString& text : QString::fromLocal8Bit(clinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        const QString platform = m.captured(1), device = m.captured(2), key = m.captured(3);
        const QString value = m.captured(4).trimmed();
        if (device == QLatin1String("*") && key == QLatin1String("CL_PLATFORM_NAME")) {
            ++view.platforms;
            if (firstPlatform.isEmpty())
                firstPlatform = platform;
        } else if (platform == firstPlatform && key == QLatin1String("CL_DEVICE_TYPE") && cpuDevice.isEmpty() &&
                   value.contains(QLatin1String("CL_DEVICE_TYPE_CPU"))) {
            cpuDevice = device;
        } else if (platform == firstPlatform && key == QLatin1String("CL_DEVICE_MAX_MEM_ALLOC_SIZE")) {
            allocs.emplace_back(device, value);
        }
    }
    // Without a CPU device cpuDevice is still empty. The pattern never captures an empty device
    // name, so nothing matches and firstCpuAlloc stays 0.
    for (const auto& [device, value] : allocs)
        if (device == cpuDevice)
            view.firstCpuAlloc = value.toULongLong();
    return view.platforms > 0;
}

// Splits captured output for comparison line by line; a newline at the very end adds no empty last
// entry.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// Whether the machine has a CPU device on its first platform decides which half of the checks
// applies, so the test holds on either kind of machine.
TEST(OpenCLSystemDevice, TheCpuModeProbesTheFirstPlatformsFirstCpuDevice)
{
    ClinfoView clinfo;
    if (!readClinfo(clinfo))
        GTEST_SKIP() << "clinfo lists no OpenCL platform (packages clinfo and pocl-opencl-icd)";
    MP_ResetSettingsToStaticValues();
    OpenCLManager::logOutput = false;
    // The probe calls through the manager's entry-point table, so the table has to be filled
    // first. This also happens before the capture, which keeps the loader out of the compared log.
    ASSERT_TRUE(OpenCLManager::LoadOpenCL_DLL());

    // The echo is switched on just around the probe, because the captured lines are themselves
    // part of what is checked.
    MP_UI_SetShowExecuteKernelOutput(1);
    ::testing::internal::CaptureStdout();
    const int result = OpenCLManager::setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const std::vector<std::string> log = lines(::testing::internal::GetCapturedStdout());
    MP_UI_SetShowExecuteKernelOutput(0);

    if (clinfo.firstCpuAlloc == 0) {
        EXPECT_EQ(result, -1) << "the first platform has no CPU device";
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    } else {
        EXPECT_EQ(result, 0);
        // The setting holds 131072 bytes less than the device reports: 2147483648 from clinfo must
        // give 2147352576. Whole numbers of this size are exact in a double, so plain equality
        // works.
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), double(clinfo.firstCpuAlloc) - 131072.0);
        // Each call echoed before it is made; the device fetch's status on a
        // line of its own.
        const std::vector<std::string> expected = {
            "_____________________________________________________________",
            "OpenCLManager::setMaxMemAllocSize",
            "Device Type: 2",
            "call clGetPlatformIDs(0, NULL, &num_platforms)",
            "0 - num_platforms:" + std::to_string(clinfo.platforms),
            "call clGetPlatformIDs(num_entries, platforms, &num_platforms)",
            "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)",
            "0",
            "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)",
            "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
            "&compileravailable, NULL)",
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)",
            "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
            "&device_version_size_ret)",
        };
        // The whole log is compared, so an extra, missing or reordered call fails the test, as
        // does any change to the wording of an echoed line.
        EXPECT_EQ(log, expected);
        EXPECT_NE(OpenCLManager::getInstance()->deviceOf(MP_CALCMODE_OPENCL_CPU), nullptr);
    }
    OpenCLManager::destroy();
    MP_ResetSettingsToStaticValues();
}

} // namespace
