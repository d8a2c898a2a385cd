// The OpenCL loader opened at run time: the system's loader gives the whole
// entry-point table, one that lacks an entry stops there, and a missing
// library leaves the table empty.
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Opens three libraries through OpenCLManager::LoadOpenCL_DLL and checks both the lines it prints
// and the table it leaves behind. loadAndLog makes the call and returns the printed lines, which
// the tests hold against this list. The list is in the order in which the entries are resolved,
// with clFlush at index 20 and clFinish last, and the line counts in the tests depend on that. The
// manager is shared, so the fixture destroys it after each test and the next one starts with a new
// table.
const char* const kEntries[22] = {
    "clGetPlatformIDs",     "clGetPlatformInfo",      "clGetDeviceIDs",         "clGetDeviceInfo",
    "clCreateContext",      "clReleaseContext",       "clCreateProgramWithSource", "clBuildProgram",
    "clGetProgramBuildInfo", "clReleaseProgram",      "clCreateCommandQueue",   "clReleaseCommandQueue",
    "clEnqueueWriteBuffer", "clEnqueueReadBuffer",    "clCreateBuffer",         "clReleaseMemObject",
    "clCreateKernel",       "clSetKernelArg",         "clEnqueueNDRangeKernel", "clReleaseKernel",
    "clFlush",              "clFinish",
};

// A null library selects the overload without arguments, which looks for the system's loader.
// Logging is on only for the call, as its lines are the result.
std::vector<std::string> loadAndLog(const QString* library, bool* result)
{
    OpenCLManager::logOutput = true;
    ::testing::internal::CaptureStdout();
    *result = library ? OpenCLManager::LoadOpenCL_DLL(*library) : OpenCLManager::LoadOpenCL_DLL();
    std::istringstream in(::testing::internal::GetCapturedStdout());
    OpenCLManager::logOutput = false;
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class OpenCLLoader : public ::testing::Test
{
protected:
    void TearDown() override { OpenCLManager::destroy(); }
};

TEST_F(OpenCLLoader, SystemLoaderResolvesAllEntriesInOrder)
{
    bool loaded = false;
    const std::vector<std::string> log = loadAndLog(nullptr, &loaded);
    // Has to come before the assertions, so that a machine without a loader skips the test and
    // does not fail it.
    if (!log.empty() && log[0] == "libOpenCL.so.1 could not be loaded")
        GTEST_SKIP() << "no OpenCL loader installed (package ocl-icd-libopencl1)";
    ASSERT_TRUE(loaded);
    // One line for the library and one for each of the 22 entries.
    ASSERT_EQ(log.size(), 23u);
    EXPECT_EQ(log[0], "libOpenCL.so.1 loaded");
    // Entry i is on line i + 1, after the library's line. rfind with position 0 tests only the
    // start of the line, because the address after "0x" differs from run to run.
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(log[i + 1].rfind(std::string("SUCCESS checkFuncPtr: ") + kEntries[i] + " 0x", 0), 0u) << log[i + 1];
    EXPECT_TRUE(OpenCLManager::getInstance()->ocl_loaded);
    EXPECT_NE(OpenCLManager::getInstance()->ocl.clFinish, nullptr);
}

TEST_F(OpenCLLoader, LibraryWithoutFlushStopsAtIt)
{
    // Starts as true, so that the false expected below must have come from the loader.
    bool loaded = true;
    const QString stub = QStringLiteral(LUMETRA_OPENCL_STUB);
    const std::vector<std::string> log = loadAndLog(&stub, &loaded);
    EXPECT_FALSE(loaded);
    // The library's line, 20 entries found and the failed clFlush make 22; nothing is printed for
    // clFinish.
    ASSERT_EQ(log.size(), 22u) << "the library line and 21 entries";
    EXPECT_EQ(log[0], stub.toStdString() + " loaded");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(log[i + 1].rfind(std::string("SUCCESS checkFuncPtr: ") + kEntries[i] + " ", 0), 0u) << log[i + 1];
    EXPECT_EQ(log.back().rfind("ERROR checkFuncPtr: clFlush ", 0), 0u) << log.back();
    const OpenCLManager* m = OpenCLManager::getInstance();
    EXPECT_FALSE(m->ocl_loaded);
    EXPECT_NE(m->ocl.clReleaseKernel, nullptr);
    EXPECT_EQ(m->ocl.clFlush, nullptr);
    // The stub does export clFinish, so a null pointer here shows that loading stopped at clFlush
    // and did not merely skip it.
    EXPECT_EQ(m->ocl.clFinish, nullptr) << "entries after the missing one stay unresolved";
    // With an incomplete table no device mode can be set up.
    EXPECT_EQ(OpenCLManager::setMaxMemAllocSize(3), -1);
}

TEST_F(OpenCLLoader, MissingLibraryLeavesTheTableEmpty)
{
    bool loaded = true;
    const QString missing = QStringLiteral(LUMETRA_BUILD_DIR "/no-such-folder/libOpenCL.so.1");
    const std::vector<std::string> log = loadAndLog(&missing, &loaded);
    EXPECT_FALSE(loaded);
    // No entry is tried once the library itself cannot be opened, so the failure line is the only
    // one.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], missing.toStdString() + " could not be loaded");
    EXPECT_EQ(OpenCLManager::getInstance()->ocl.clGetPlatformIDs, nullptr);
}

} // namespace
