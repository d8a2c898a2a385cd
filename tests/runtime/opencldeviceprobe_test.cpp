// The probe of an OpenCL mode's device on machines this one is not: the
// entry-point table is pointed at a made-up set of platforms and devices,
// and the probe must take the first platform's first device of the mode's
// type, ask for no more than two of either, and leave a device that cannot
// run kernels without memory.
#include "openclmanager.h"

#include "MP_defs.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs OpenCLManager::setMaxMemAllocSize against machines described as plain data. The fixture
// points three entries of the manager's table at fake functions and marks the table as loaded. The
// fakes answer from g_machine and write down there what they were asked, while handles are
// addresses inside g_handles that convert back to platform and device numbers. For each case the
// test refills g_machine, clears what the manager kept from the case before, runs the probe, and
// then checks the result, the stored memory size and the recorded requests.
struct FakeDevice
{
    cl_device_type type = CL_DEVICE_TYPE_GPU;
    cl_bool available = CL_TRUE;
    cl_bool compiler = CL_TRUE;
    cl_ulong maxAlloc = 0;
    const char* version = "OpenCL 1.2 fake";
};

using FakePlatform = std::vector<FakeDevice>;

// What the fake entries answer, and what the probe asked of them.
struct FakeMachine
{
    std::vector<FakePlatform> platforms;
    // The largest array size the caller offered, not the number of handles it got back; the
    // counting call with 0 entries leaves it alone.
    cl_uint mostPlatformsFetched = 0;
    cl_uint mostDevicesFetched = 0;
    // One entry per valid request, repeats included, even when the platform has no device of the
    // wanted type.
    std::vector<int> platformsAskedForDevices;
    // One (platform, device) pair per property asked, so a device asked for four properties
    // appears four times.
    std::vector<std::pair<int, int>> devicesQueried;
};

// OpenCL's query functions carry no user pointer, so the fakes can reach their data only through a
// global.
FakeMachine g_machine;
// Distinct addresses stand for the handles: platform p is kHandles[p],
// device d of platform p is kHandles[16 + 8p + d].
char g_handles[16 + 8 * 8];

cl_platform_id platformHandle(int p) { return reinterpret_cast<cl_platform_id>(&g_handles[p]); }
// There is room for 8 platforms of 8 devices. A ninth device would get the address of the next
// platform's first one.
cl_device_id deviceHandle(int p, int d) { return reinterpret_cast<cl_device_id>(&g_handles[16 + 8 * p + d]); }
int platformIndex(cl_platform_id h) { return static_cast<int>(reinterpret_cast<char*>(h) - g_handles); }
std::pair<int, int> deviceIndex(cl_device_id h)
{
    // The reverse of deviceHandle: device 2 of platform 1 sits at 16 + 8 + 2 = 26, and 26 - 16 =
    // 10 gives 10 / 8 = 1 and 10 % 8 = 2.
    const int i = static_cast<int>(reinterpret_cast<char*>(h) - g_handles) - 16;
    return {i / 8, i % 8};
}

cl_int CL_API_CALL fakePlatformIDs(cl_uint entries, cl_platform_id* platforms, cl_uint* count)
{
    // A count of 0 goes with a null array and any other count with a real one; a mixed call is
    // refused before anything is recorded.
    if ((entries == 0) != (platforms == nullptr))
        return CL_INVALID_VALUE;
    const cl_uint total = static_cast<cl_uint>(g_machine.platforms.size());
    if (total == 0)
        return -1001; // the ICD loader's "no platform found"
    g_machine.mostPlatformsFetched = std::max(g_machine.mostPlatformsFetched, entries);
    // Writes no more than the caller has room for, yet the count below is the full total: with
    // three platforms and room for two, two handles are written and 3 is reported.
    for (cl_uint i = 0; i < std::min(entries, total); ++i)
        platforms[i] = platformHandle(static_cast<int>(i));
    if (count)
        *count = total;
    return CL_SUCCESS;
}

cl_int CL_API_CALL fakeDeviceIDs(cl_platform_id platform, cl_device_type type, cl_uint entries,
                                 cl_device_id* devices, cl_uint* count)
{
    const int p = platformIndex(platform);
    if (p < 0 || p >= static_cast<int>(g_machine.platforms.size()))
        return CL_INVALID_PLATFORM;
    if ((entries == 0) != (devices == nullptr))
        return CL_INVALID_VALUE;
    // Recorded before the search for devices, so that asking a platform which then has none to
    // offer still shows up in the test.
    g_machine.platformsAskedForDevices.push_back(p);
    g_machine.mostDevicesFetched = std::max(g_machine.mostDevicesFetched, entries);
    std::vector<int> matching;
    // The type is a bit mask, so a request that combines types matches a device of either.
    for (size_t d = 0; d < g_machine.platforms[p].size(); ++d)
        if (g_machine.platforms[p][d].type & type)
            matching.push_back(static_cast<int>(d));
    if (matching.empty())
        return CL_DEVICE_NOT_FOUND;
    // matching holds positions in the platform's own list. With a GPU before a CPU, a request for
    // CPUs has matching = {1} and returns the handle of device 1, not 0.
    for (cl_uint i = 0; i < std::min<cl_uint>(entries, static_cast<cl_uint>(matching.size())); ++i)
        devices[i] = deviceHandle(p, matching[i]);
    if (count)
        *count = static_cast<cl_uint>(matching.size());
    return CL_SUCCESS;
}

// T has to be the exact type OpenCL defines for the property, since its size decides both the
// check and the number of bytes written.
template <typename T>
cl_int answer(const T& value, size_t size, void* out)
{
    if (size < sizeof(T))
        return CL_INVALID_VALUE;
    std::memcpy(out, &value, sizeof(T));
    return CL_SUCCESS;
}

cl_int CL_API_CALL fakeDeviceInfo(cl_device_id device, cl_device_info item, size_t size, void* value, size_t*)
{
    const auto [p, d] = deviceIndex(device);
    g_machine.devicesQueried.emplace_back(p, d);
    // at() throws for a handle that names no device of the current machine, so a stale handle
    // cannot pass unnoticed.
    const FakeDevice& fake = g_machine.platforms.at(p).at(d);
    switch (item) {
    case CL_DEVICE_AVAILABLE:
        return answer(fake.available, size, value);
    case CL_DEVICE_COMPILER_AVAILABLE:
        return answer(fake.compiler, size, value);
    case CL_DEVICE_MAX_MEM_ALLOC_SIZE:
        return answer(fake.maxAlloc, size, value);
    case CL_DEVICE_VERSION:
        // The terminating zero needs room too: "OpenCL 1.2 fake" has 15 characters, so a size of
        // 15 is refused and 16 is enough.
        if (size <= std::strlen(fake.version))
            return CL_INVALID_VALUE;
        std::strcpy(static_cast<char*>(value), fake.version);
        return CL_SUCCESS;
    // A property the probe newly asks for fails here until the fake is taught to answer it.
    default:
        return CL_INVALID_VALUE;
    }
}

class OpenCLDeviceProbe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
        OpenCLManager* m = OpenCLManager::getInstance();
        m->ocl.clGetPlatformIDs = &fakePlatformIDs;
        m->ocl.clGetDeviceIDs = &fakeDeviceIDs;
        m->ocl.clGetDeviceInfo = &fakeDeviceInfo;
        // Set by hand because LoadOpenCL_DLL is not called here; no library is opened.
        m->ocl_loaded = true;
    }
    void TearDown() override
    {
        // Nothing was created through the fakes, so nothing is released.
        OpenCLManager::getInstance()->ocl_loaded = false;
        OpenCLManager::destroy();
        g_machine = FakeMachine{};
        MP_ResetSettingsToStaticValues();
    }
};

constexpr cl_ulong kGiB = 1073741824ull;

// The values follow the order of FakeDevice's fields, so reordering those fields means changing
// both helpers.
FakeDevice gpu(cl_ulong alloc) { return FakeDevice{CL_DEVICE_TYPE_GPU, CL_TRUE, CL_TRUE, alloc, "OpenCL 1.2 fake"}; }
FakeDevice cpu(cl_ulong alloc) { return FakeDevice{CL_DEVICE_TYPE_CPU, CL_TRUE, CL_TRUE, alloc, "OpenCL 3.0 fake"}; }

TEST_F(OpenCLDeviceProbe, TakesTheFirstPlatformsFirstDeviceOfTheModesType)
{
    FakeDevice switchedOff = gpu(kGiB);
    switchedOff.available = CL_FALSE;
    FakeDevice noCompiler = cpu(kGiB);
    noCompiler.compiler = CL_FALSE;
    FakeDevice old = gpu(kGiB);
    old.version = "OpenCL 1.0 fake";
    // No real device has these numbers, so in a case that expects none, any property query at all
    // fails the comparison.
    const std::pair<int, int> none{-1, -1};
    const struct
    {
        const char* what;
        unsigned mode;
        std::vector<FakePlatform> platforms;
        // 0 does not mean the device is usable: a switched-off device or one without a compiler
        // gives 0 with no memory, while no matching device or too old a version gives -1.
        int result;
        double alloc;
        // The device whose properties are asked, as (platform, device).
        std::pair<int, int> probed;
        // Whether the mode keeps it for its set-up.
        bool kept;
    } cases[] = {
        {"three platforms of GPUs", MP_CALCMODE_OPENCL_GPU,
         {{gpu(kGiB), gpu(4 * kGiB), gpu(4 * kGiB)}, {gpu(8 * kGiB)}, {gpu(8 * kGiB)}}, 0,
         double(kGiB) - 131072.0, {0, 0}, true},
        {"the CPU after a GPU on the first platform", MP_CALCMODE_OPENCL_CPU,
         {{gpu(4 * kGiB), cpu(2 * kGiB)}, {cpu(8 * kGiB)}}, 0, double(2 * kGiB) - 131072.0, {0, 1}, true},
        {"a GPU on the second platform only", MP_CALCMODE_OPENCL_GPU, {{cpu(kGiB)}, {gpu(4 * kGiB)}}, -1, 0.0, none,
         false},
        {"a switched-off first GPU before a working one", MP_CALCMODE_OPENCL_GPU, {{switchedOff, gpu(2 * kGiB)}}, 0,
         0.0, {0, 0}, false},
        {"a first CPU without a compiler", MP_CALCMODE_OPENCL_CPU, {{noCompiler, cpu(2 * kGiB)}}, 0, 0.0, {0, 0},
         false},
        {"an OpenCL 1.0 GPU", MP_CALCMODE_OPENCL_GPU, {{old}}, -1, 0.0, {0, 0}, false},
        {"no platform at all", MP_CALCMODE_OPENCL_GPU, {}, -1, 0.0, none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the records of the previous case, which would otherwise count against this one.
        g_machine = FakeMachine{};
        g_machine.platforms = c.platforms;
        OpenCLManager* m = OpenCLManager::getInstance();
        // The manager lives on from case to case, so a device kept by an earlier one would hide
        // that this one kept none.
        m->cpu_device = m->gpu_device = nullptr;
        m->cpu_platform = m->gpu_platform = nullptr;
        // A starting value no case expects, so a 0.0 afterwards shows that the probe itself
        // cleared the setting.
        MP_UI_SetMaxMemAllocSize(static_cast<int>(c.mode), 5e8);

        EXPECT_EQ(OpenCLManager::setMaxMemAllocSize(c.mode), c.result);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(static_cast<int>(c.mode)), c.alloc);
        EXPECT_LE(g_machine.mostPlatformsFetched, 2u);
        EXPECT_LE(g_machine.mostDevicesFetched, 2u);
        for (int p : g_machine.platformsAskedForDevices)
            EXPECT_EQ(p, 0) << "devices asked of platform " << p;
        for (const auto& queried : g_machine.devicesQueried)
            EXPECT_EQ(queried, c.probed) << "device " << queried.second << " of platform " << queried.first;
        // The loop above passes when nothing was recorded, so a case with an expected device also
        // has to show that it was asked.
        if (c.probed != none)
            EXPECT_FALSE(g_machine.devicesQueried.empty());
        if (c.kept) {
            EXPECT_EQ(m->deviceOf(c.mode), deviceHandle(c.probed.first, c.probed.second));
        } else {
            EXPECT_EQ(m->deviceOf(c.mode), nullptr);
            // The start-up's next step refuses a mode without memory (and
            // is not tried on one with memory, for which nothing is faked).
            if (MP_UI_GetMaxMemAllocSize(static_cast<int>(c.mode)) == 0.0)
                EXPECT_EQ(OpenCLManager::init(c.mode), -1);
        }
    }
}

} // namespace
