// The OpenCL layer around the runs: the entry-point table, the program text,
// the forced CPU mode, the kernel settings file, and the kernels the device
// program holds.
#include "opencl_test_support.h"

#include "MP_catalogue.h"
#include "MP_dispatch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The kernels that have a device form in the kernel source. Each needs its
// CPU form built too, so that the comparison tests can run it both ways.
const std::set<std::string> kDeviceKernels = {
    "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelComicPaint",
    "MP_calcPixelPencilPaint",
    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumUHD",
    "MP_calcPixelDeNoiseLumU2HD",
    "MP_calcPixelHDLumSharpen",
    "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelReExposePicture",
    "MP_calcPixelbwpoint",
    "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelChromaticAberration",
    "MP_calcPixelChannelSmooth",
    "MP_calcPixelImageSmooth",
    "MP_calcPixelColorClouds",
    "MP_calcPixelSkySmooth",
    "MP_calcPixelPlastics",
    "MP_calcPixelWarp",
    "MP_calcPixelHDRaverage",
};

// The kernels the program may ever hold: those the start-up switches leave
// in the source.
const std::set<std::string> kProgramTable = {
    "MP_calcPixelColorSpaceConversion", "MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelReExposePicture", "MP_calcPixelbwpoint", "MP_calcPixelChromaticAberration",
    "MP_calcPixelComicPaint", "MP_calcPixelPencilPaint", "MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth",
    "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding", "MP_calcPixelSkySmooth", "MP_calcPixelHDLumSharpen",
    "MP_calcPixelPlastics", "MP_calcPixelWarp", "MP_calcPixelHDRaverage",
};

// The text handed to OpenCL: the 47 switches, the last applied first, each
// "#define NAME \r\n", then the kernel source.
TEST(OpenCLProgramSource, DefinesPrecedeTheSource)
{
    const std::string text = OpenCLManager::programSource();
    ASSERT_EQ(OpenCLManager::s_programDefineCount, 47);
    EXPECT_EQ(text.rfind("#define CL_DISABLE_PixelEnhance \r\n#define CL_DISABLE_PixelColorEnhance \r\n", 0), 0u);
    size_t pos = 0;
    for (int i = OpenCLManager::s_programDefineCount - 1; i >= 0; --i) {
        const std::string line = std::string("#define ") + OpenCLManager::s_programDefines[i] + " \r\n";
        ASSERT_EQ(text.compare(pos, line.size(), line), 0) << line;
        pos += line.size();
    }
    EXPECT_NE(text.find("struct Params", pos), std::string::npos);
}

// LUMETRA_FORCE_CPU=1 keeps every run on the CPU without touching OpenCL.
TEST(OpenCLSetUp, ForceCpuEnvironmentKeepsTheCpu)
{
    MP_ResetSettingsToStaticValues();
    setenv("LUMETRA_FORCE_CPU", "1", 1);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    EXPECT_EQ(OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_CPU), -1);
    unsetenv("LUMETRA_FORCE_CPU");
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    MP_ResetSettingsToStaticValues();
}

class KernelSettingsFile : public EngineSettingsTest
{
protected:
    void SetUp() override
    {
        EngineSettingsTest::SetUp();
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        saveFlags();
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        restoreFlags();
        EngineSettingsTest::TearDown();
    }

    QString path() const { return m_home.path() + "/Zarod Lumetra 6 Pro/kernel.ini"; }

    static std::vector<int*> flags()
    {
        return {&forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
                &forceCPU_MP_calcPixelColorIntensity, &forceCPU_MP_calcPixelDeNoiseMedian,
                &forceCPU_MP_calcPixelSharpen, &forceCPU_MP_calcPixelColorSpaceConversion,
                &forceCPU_MP_calcPixelDeNoiseLumHD, &forceCPU_MP_calcPixelHDLumSharpen,
                &forceCPU_MP_calcPixelHDRlumentropy, &forceCPU_MP_calcPixelHDRlumrgb,
                &forceCPU_MP_calcPixelHDRlinear, &forceCPU_MP_calcPixelHDRloglinear,
                &forceCPU_MP_calcPixelHDRquadriclinear, &forceCPU_MP_calcPixelHDRsatlig, &forceCPU_MP_loaded};
    }
    void saveFlags()
    {
        for (int* f : flags())
            m_saved.push_back(*f);
    }
    void restoreFlags()
    {
        const std::vector<int*> all = flags();
        for (size_t i = 0; i < all.size() && i < m_saved.size(); ++i)
            *all[i] = m_saved[i];
    }

    // The file as Python's configparser reads it: "section:key=value" lines,
    // keys sorted (Qt writes them sorted, whatever the order of writing).
    std::string readWithConfigparser() const
    {
        QProcess python;
        python.start("python3", {"-c",
                                 "import configparser, sys\n"
                                 "c = configparser.ConfigParser()\n"
                                 "c.optionxform = str\n"
                                 "c.read(sys.argv[1])\n"
                                 "for s in c.sections():\n"
                                 "    for k, v in sorted(c[s].items()):\n"
                                 "        print(s + ':' + k + '=' + v)\n",
                                 path()});
        if (!python.waitForFinished(20000) || python.exitCode() != 0)
            return "python3 failed: " + python.readAllStandardError().toStdString();
        return python.readAllStandardOutput().toStdString();
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::vector<int> m_saved;
};

// The flags go to the file and come back; configparser reads the same keys
// and values; the six never-measured flags are written as they are.
TEST_F(KernelSettingsFile, RoundTripReadByConfigparser)
{
    EXPECT_FALSE(OpenCLManager::kernelSpeedFromSettings()); // no file: measure
    const std::vector<int*> all = flags();
    for (size_t i = 0; i + 1 < all.size(); ++i)
        *all[i] = static_cast<int>(i % 2);
    forceCPU_MP_loaded = 0;
    OpenCLManager::kernelSpeedToSettings();
    ASSERT_TRUE(QFile::exists(path()));

    const std::string parsed = readWithConfigparser();
    EXPECT_EQ(parsed,
              "General:forceCPU_MP_calcPixelColorIntensity=0\n"
              "General:forceCPU_MP_calcPixelColorSpaceConversion=1\n"
              "General:forceCPU_MP_calcPixelDeNoiseLumHD=0\n"
              "General:forceCPU_MP_calcPixelDeNoiseMedian=1\n"
              "General:forceCPU_MP_calcPixelHDLumSharpen=1\n"
              "General:forceCPU_MP_calcPixelHDRlinear=0\n"
              "General:forceCPU_MP_calcPixelHDRloglinear=1\n"
              "General:forceCPU_MP_calcPixelHDRlumentropy=0\n"
              "General:forceCPU_MP_calcPixelHDRlumrgb=1\n"
              "General:forceCPU_MP_calcPixelHDRquadriclinear=0\n"
              "General:forceCPU_MP_calcPixelHDRsatlig=1\n"
              "General:forceCPU_MP_calcPixelReExposePicture=0\n"
              "General:forceCPU_MP_calcPixelSharpen=0\n"
              "General:forceCPU_MP_calcPixelSyntheticExposePicture=1\n"
              "General:forceCPU_MP_loaded=0\n");

    for (size_t i = 0; i + 1 < all.size(); ++i)
        *all[i] = 7;
    EXPECT_TRUE(OpenCLManager::kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 1);
    // The eight measured flags come from the file; the HDR flags are never read.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(*all[i], static_cast<int>(i % 2)) << i;
    for (size_t i = 8; i + 1 < all.size(); ++i)
        EXPECT_EQ(*all[i], 7) << i;
}

// The counter: 18 stored becomes 19 and the flags are used; 19 stored makes a
// new measurement due and the file gets counter 0.
TEST_F(KernelSettingsFile, EveryTwentiethStartMeasures)
{
    forceCPU_MP_loaded = 18;
    OpenCLManager::kernelSpeedToSettings();
    EXPECT_TRUE(OpenCLManager::kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 19);
    EXPECT_FALSE(OpenCLManager::kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 0);
    OpenCLManager::kernelSpeedToSettings();
    EXPECT_NE(readWithConfigparser().find("General:forceCPU_MP_loaded=0\n"), std::string::npos);
}

class OpenCLProgram : public OpenCLDeviceTest
{
};

// The program holds exactly the kernels with a device form: every one of
// them is in the table the start-up switches leave in, and has a CPU form to
// fall back on; every other table kernel fails at kernel creation.
TEST_F(OpenCLProgram, KernelSetEqualsDeviceForms)
{
    const OpenCLManager* m = OpenCLManager::getInstance();
    ASSERT_NE(m->cpu_program, nullptr);
    EXPECT_EQ(kernelNames(m->cpu_program), kDeviceKernels);

    for (const std::string& name : kProgramTable) {
        cl_int status = CL_SUCCESS;
        cl_kernel kernel = clCreateKernel(m->cpu_program, name.c_str(), &status);
        EXPECT_EQ(status == CL_SUCCESS, kDeviceKernels.count(name) == 1) << name;
        if (kernel)
            clReleaseKernel(kernel);
    }
    for (const std::string& name : kDeviceKernels) {
        EXPECT_EQ(kProgramTable.count(name), 1u) << name;
        EXPECT_EQ(MP_UI_isKernelBuilt(name.c_str()), 1) << name;
    }
    cl_int status = CL_SUCCESS;
    EXPECT_EQ(clCreateKernel(m->cpu_program, "MP_calcPixelSharpen", &status), nullptr);
    EXPECT_NE(status, CL_SUCCESS);
}

// With console output on, a fresh set-up echoes every device and platform
// query before it makes it, in the order it makes them: the probe of the
// device (its two checks, its largest allocation, its version), then the
// platform's five items and the device's properties of the program build.
TEST_F(OpenCLProgram, SetUpEchoesItsQueriesWithConsoleOutput)
{
    OpenCLManager::destroy();
    MP_UI_SetShowExecuteKernelOutput(1);
    ::testing::internal::CaptureStdout();
    const int result = OpenCLManager::setUpDevice(MP_CALCMODE_OPENCL_CPU);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetShowExecuteKernelOutput(0);
    ASSERT_EQ(result, 0) << log;
    const std::string device = "call clGetDeviceInfo(devices[0], ";
    const std::string platform = "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                                 "&param_value_size_ret)\n";
    const std::vector<std::string> ordered = {
        device + "CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n",
        device + "CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), &compileravailable, NULL)\n",
        device + "CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)\n",
        device + "CL_DEVICE_VERSION, sizeof(device_version), device_version, &device_version_size_ret)\n",
        "OpenCLManager::init\n",
        platform, platform, platform, platform, platform,
        device + "CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), &max_compute_units, NULL)\n",
        device + "CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(max_work_item_dimensions), "
                 "&max_work_item_dimensions, NULL)\n",
        device + "CL_DEVICE_MAX_WORK_ITEM_SIZES, max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, "
                 "NULL)\n",
        device + "CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), &max_work_group_size, NULL)\n",
        device + "CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), &global_mem_size, NULL)\n",
        device + "CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(max_constant_buffer_size), "
                 "&max_constant_buffer_size, NULL)\n",
        device + "CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), &local_mem_size, NULL)\n",
        device + "CL_DEVICE_NAME, sizeof(device_name), device_name, &device_name_size_ret)\nDevice: ",
    };
    size_t pos = 0;
    for (const std::string& line : ordered) {
        const size_t found = log.find(line, pos);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << pos << ": " << line << "\n" << log;
        pos = found + line.size();
    }
    // No query fails on the device, so none reports an error.
    EXPECT_EQ(log.find("ERROR checkErr"), std::string::npos) << log;
    EXPECT_NE(OpenCLManager::getInstance()->cpu_program, nullptr);
}

} // namespace
