// Device set-up of the kernel runner: probing the device of an OpenCL mode
// for its largest allocation, and building the kernel program on it.
#include "openclmanager.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Kept back from the device's largest allocation for the parameter record and
// the driver's own use.
constexpr double kAllocReserve = 131072.0;
// Platforms and devices asked for at most; only the first of each is used.
constexpr cl_uint kMaxEntries = 2;
// Lets the compiler fuse a * b + c into one mad operation, which is faster but may round
// differently from a separate multiply and add.
const char* const kBuildOptions = "-cl-mad-enable";
// Shared by the probe and by the log block of init, which send the same query, so both show it in
// the same words.
const char* const kMaxAllocEcho = "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, "
                                  "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)";

// Flushes after every line: calls are echoed before they are made, so if the driver crashes or
// hangs inside one, the log already ends with that call.
void logLine(const char* text)
{
    if (OpenCLManager::logOutput) {
        std::printf("%s\n", text);
        std::fflush(stdout);
    }
}

void logRule(const char* title)
{
    logLine("_____________________________________________________________");
    logLine(title);
}

// Everything but the GPU mode maps to the CPU type, so an unknown mode must be turned away before
// this is called.
cl_device_type deviceTypeOf(unsigned mode)
{
    return mode == MP_CALCMODE_OPENCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU;
}

// The device queries: `echo`, the call as the log shows it, is printed
// before the call when there is one.
template <typename T>
bool deviceInfo(OpenCLManager* m, cl_device_id device, cl_device_info item, T& value, const char* name,
                const char* echo = nullptr)
{
    // The template reads fixed-size values straight into `value`, so T has to have exactly the
    // type OpenCL defines for the item, such as cl_bool or cl_ulong; a failed query may leave
    // `value` as the caller set it.
    if (echo)
        logLine(echo);
    m->err = m->ocl.clGetDeviceInfo(device, item, sizeof(T), &value, nullptr);
    return OpenCLManager::checkErr(m->err, name);
}

// Returns only the text, so a caller that must tell failure from an empty answer reads m->err
// right after the call, before another query overwrites it.
std::string deviceText(OpenCLManager* m, cl_device_id device, cl_device_info item, const char* name,
                       const char* echo)
{
    logLine(echo);
    char text[512] = {};
    // Offering one byte less than the zeroed buffer keeps the last byte zero, so the text ends in
    // a terminator whatever the driver writes. A string that doesn't fit makes the query fail; it
    // is not cut short.
    m->err = m->ocl.clGetDeviceInfo(device, item, sizeof text - 1, text, nullptr);
    OpenCLManager::checkErr(m->err, name);
    return text;
}

// Hands the three objects over to the manager. It is called only once the program is built, so a
// mode has either the full set or none of it.
void storeModeObjects(OpenCLManager* m, unsigned mode, cl_context context, cl_command_queue queue,
                      cl_program program)
{
    if (mode == MP_CALCMODE_OPENCL_CPU) {
        m->cpu_context = context;
        m->cpu_queue = queue;
        m->cpu_program = program;
    } else {
        m->gpu_context = context;
        m->gpu_queue = queue;
        m->gpu_program = program;
    }
}

} // namespace

// Probes the device and publishes its limit through MP_UI_SetMaxMemAllocSize. The return value
// alone doesn't say that the mode is usable: 0 also covers a device that is off or has no
// compiler, and then the published limit stays 0.0. Has to run before init, which takes its
// platform, device and limit from here.
int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    OpenCLManager* m = getInstance();
    logOutput = MP_UI_GetShowExecuteKernelOutput() != 0;
    logRule("OpenCLManager::setMaxMemAllocSize");
    // A failed probe leaves the mode unusable.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), 0.0);
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return -1;
    if (!m->ocl_loaded)
        return -1;
    const cl_device_type type = deviceTypeOf(mode);
    if (logOutput)
        std::printf("Device Type: %d\n", static_cast<int>(type));

    // Only the first platform's first device of the type is ever used. The
    // system's ICD loader (ocl-icd) lists the platforms with the most GPUs
    // first unless OCL_ICD_PLATFORM_SORT says otherwise, so the GPU mode
    // finds a GPU installed beside the CPU runtime.
    cl_uint platformCount = 0;
    logLine("call clGetPlatformIDs(0, NULL, &num_platforms)");
    // With no array given, the call only counts the platforms; the second call fetches them.
    m->err = m->ocl.clGetPlatformIDs(0, nullptr, &platformCount);
    if (logOutput)
        std::printf("%d - num_platforms:%u\n", static_cast<int>(m->err), platformCount);
    // A loader that counts no platform would take a null platform below for
    // a default one of its own choice.
    if (!checkErr(m->err, "clGetPlatformIDs") || platformCount == 0)
        return -1;
    cl_platform_id platforms[kMaxEntries] = {};
    logLine("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    // Asks for no more than the array holds: 3 platforms give min(3, 2) = 2 entries. A count of
    // zero was turned away above, since OpenCL rejects an array paired with zero entries.
    m->err = m->ocl.clGetPlatformIDs(std::min(platformCount, kMaxEntries), platforms, nullptr);
    if (!checkErr(m->err, "clGetPlatformIDs"))
        return -1;

    cl_device_id devices[kMaxEntries] = {};
    cl_uint deviceCount = 0;
    logLine("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    // The count returned is of all matching devices and may exceed the two slots filled, so it is
    // only tested for zero and must not be used as a loop bound over `devices`.
    m->err = m->ocl.clGetDeviceIDs(platforms[0], type, kMaxEntries, devices, &deviceCount);
    if (logOutput)
        std::printf("%d\n", static_cast<int>(m->err));
    if (!checkErr(m->err, "clGetDeviceIDs") || deviceCount == 0)
        return -1;

    // A device that is switched off or cannot compile is no error: the mode
    // just stays without memory, which the set-up then refuses.
    cl_bool available = CL_FALSE;
    cl_bool compilerAvailable = CL_FALSE;
    // The second query is sent only if the first succeeded. Failing to get an answer is an error,
    // unlike an answer of "no", which is handled below.
    if (!deviceInfo(m, devices[0], CL_DEVICE_AVAILABLE, available, "clGetDeviceInfo:CL_DEVICE_AVAILABLE",
                    "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)") ||
        !deviceInfo(m, devices[0], CL_DEVICE_COMPILER_AVAILABLE, compilerAvailable,
                    "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ",
                    "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
                    "&compileravailable, NULL)"))
        return -1;
    if (!available || !compilerAvailable)
        return 0;

    // Equal to the reserve taken off below, so this starting value stands for a limit of 0.
    cl_ulong maxAlloc = 131072;
    if (!deviceInfo(m, devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, maxAlloc,
                    "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE", kMaxAllocEcho))
        return -1;
    const std::string version =
        deviceText(m, devices[0], CL_DEVICE_VERSION, "clGetDeviceInfo:CL_DEVICE_VERSION",
                   "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
                   "&device_version_size_ret)");
    // deviceText logs a failure but doesn't return it, so the status is picked up from m->err
    // here.
    if (m->err != CL_SUCCESS)
        return -1;
    // OpenCL 1.0 kernels lack what the source needs.
    if (version.compare(0, 10, "OpenCL 1.0") == 0)
        return -1;
    // A device reporting 268435456 bytes is published as 268435456 - 131072 = 268304384. One that
    // offers no more than the reserve ends at zero or below, which init refuses.
    MP_UI_SetMaxMemAllocSize(static_cast<int>(mode), static_cast<double>(maxAlloc) - kAllocReserve);
    // A mode that is set up already keeps the device its program was built for.
    if (!m->programOf(mode)) {
        (mode == MP_CALCMODE_OPENCL_CPU ? m->cpu_platform : m->gpu_platform) = platforms[0];
        (mode == MP_CALCMODE_OPENCL_CPU ? m->cpu_device : m->gpu_device) = devices[0];
    }
    return 0;
}

// Builds context, queue and program for a mode that setMaxMemAllocSize has probed, and stores them
// only when all three exist. Returns 0 when the mode is ready, including when it already was, and
// -1 otherwise with nothing kept.
int OpenCLManager::init(unsigned mode)
{
    OpenCLManager* m = getInstance();
    logOutput = MP_UI_GetShowExecuteKernelOutput() != 0;
    const double start = MP_UI_GetActualTime();
    logRule("OpenCLManager::init");
    // Every return below goes through this, so the log shows the time spent on failed set-ups as
    // well as on successful ones.
    const auto finish = [start](int result) {
        if (logOutput)
            std::printf("%d ms - OpenCL Init\n", static_cast<int>(MP_UI_CalcTimeDifference(start)));
        return result;
    };
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return finish(-1);
    logLine(mode == MP_CALCMODE_OPENCL_CPU ? "Initializing OpenCL: CPU" : "Initializing OpenCL: GPU");
    // Set up once: the mode keeps its objects for the life of the manager.
    if (m->programOf(mode))
        return finish(0);

    // Both handles were recorded by the probe; a null device means that it never got far enough.
    cl_device_id device = m->deviceOf(mode);
    cl_platform_id platform = mode == MP_CALCMODE_OPENCL_CPU ? m->cpu_platform : m->gpu_platform;
    if (!m->ocl_loaded || !device || MP_UI_GetMaxMemAllocSize(static_cast<int>(mode)) <= 0.0)
        return finish(-1);

    // Nothing in this block decides the set-up: results of failed queries are logged and dropped,
    // and the values start at zero so that they can still be printed.
    if (logOutput) {
        // The platform's profile, version, name, vendor and extensions: asked
        // only so that the log shows the driver answering them.
        for (cl_platform_info item = CL_PLATFORM_PROFILE; item <= CL_PLATFORM_EXTENSIONS; ++item) {
            char text[512] = {};
            logLine("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                    "&param_value_size_ret)");
            // The item codes run without a gap from 0x0900 to 0x0904, so counting up makes five
            // calls. The text itself isn't printed, only the call and any error.
            m->err = m->ocl.clGetPlatformInfo(platform, item, sizeof text - 1, text, nullptr);
            checkErr(m->err, "clGetPlatformInfo");
        }
        cl_uint units = 0;
        cl_uint dimensions = 0;
        size_t groupSize = 0;
        cl_ulong maxAlloc = 0;
        deviceInfo(m, device, CL_DEVICE_MAX_COMPUTE_UNITS, units, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS",
                   "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
                   "&max_compute_units, NULL)");
        deviceInfo(m, device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, dimensions,
                   "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS",
                   "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
                   "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)");
        // The length depends on the dimensions query just above, so that one has to come first. A
        // device that reports 3 gets 3 elements; if the query failed, one zero element keeps the
        // buffer and the printed list non-empty.
        std::vector<size_t> sizes(dimensions ? dimensions : 1, 0);
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
        // The size is passed in bytes: 3 dimensions with an 8-byte size_t make 24.
        m->err = m->ocl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizes.size() * sizeof(size_t),
                                        sizes.data(), nullptr);
        checkErr(m->err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        deviceInfo(m, device, CL_DEVICE_MAX_WORK_GROUP_SIZE, groupSize,
                   "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE",
                   "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
                   "&max_work_group_size, NULL)");
        deviceInfo(m, device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, maxAlloc,
                   "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE", kMaxAllocEcho);
        // Asked for the log only; nothing reads them.
        const struct
        {
            cl_device_info item;
            const char* name;
            const char* echo;
        } memories[] = {
            {CL_DEVICE_GLOBAL_MEM_SIZE, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE",
             "call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
             "&global_mem_size, NULL)"},
            {CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE",
             "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(max_constant_buffer_size), "
             "&max_constant_buffer_size, NULL)"},
            {CL_DEVICE_LOCAL_MEM_SIZE, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE",
             "call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), &local_mem_size, "
             "NULL)"},
        };
        for (const auto& memory : memories) {
            // One variable type serves the whole table because OpenCL defines all three items as
            // cl_ulong; an item of another width can't simply be added.
            cl_ulong size = 0;
            deviceInfo(m, device, memory.item, size, memory.name, memory.echo);
        }
        std::printf("Compute units: %u\n", units);
        std::printf("Max. workitem dimensions: %u\n", dimensions);
        std::printf("Max. workitem sizes: ");
        // The slash goes before every element but the first, so 1024, 1024 and 64 print as
        // 1024/1024/64.
        for (size_t i = 0; i < sizes.size(); ++i)
            std::printf(i ? "/%zu" : "%zu", sizes[i]);
        std::printf("\nMax. workgroup size: %zu\n", groupSize);
        // The raw figure of the device, without the reserve taken off: 268435456 / 1048576 prints
        // 256 MB.
        std::printf("Max. memory allocsize: %g MB\n", static_cast<double>(maxAlloc) / 1048576.0);
        const std::string name =
            deviceText(m, device, CL_DEVICE_NAME, "clGetDeviceInfo:CL_DEVICE_NAME",
                       "call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
                       "&device_name_size_ret)");
        std::printf("Device: %s\n", name.c_str());
    }

    // A list of name and value pairs that OpenCL reads up to the closing 0. It ties the context to
    // the platform the device came from.
    const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                reinterpret_cast<cl_context_properties>(platform), 0};
    logLine("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
    cl_context context = m->ocl.clCreateContext(properties, 1, &device, nullptr, nullptr, &m->err);
    if (!checkErr(m->err, "clCreateContext") || !context)
        return finish(-1);
    logLine(mode == MP_CALCMODE_OPENCL_CPU
                ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)");
    // Properties of 0 give a queue that runs its commands in order and without profiling.
    cl_command_queue queue = m->ocl.clCreateCommandQueue(context, device, 0, &m->err);
    if (!checkErr(m->err, "clCreateCommandQueue") || !queue) {
        // The context is still held only by this local variable, so it has to be released before
        // leaving.
        m->ocl.clReleaseContext(context);
        return finish(-1);
    }

    // An empty source skips creation and leaves `program` null, which then takes the same clean-up
    // path as a failed build.
    const std::string source = programSource();
    cl_program program = nullptr;
    if (!source.empty()) {
        logLine("Creating program from source");
        logLine("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        const char* strings[] = {source.c_str()};
        const size_t lengths[] = {source.size() + 1};
        program = m->ocl.clCreateProgramWithSource(context, 1, strings, lengths, &m->err);
        // Only logs the error; whether to go on is decided by the null test on `program` below.
        checkErr(m->err, "clCreateProgramWithSource");
        if (logOutput)
            std::printf("%d ms - clCreateProgramWithSource\n", static_cast<int>(MP_UI_CalcTimeDifference(start)));
    }
    bool built = false;
    if (program) {
        if (logOutput && mode == MP_CALCMODE_OPENCL_GPU)
            std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
        // Without a callback the call returns only when the build has finished, so its result can
        // be judged at once.
        m->err = m->ocl.clBuildProgram(program, 1, &device, kBuildOptions, nullptr, nullptr);
        built = checkBuildErr(m->err, "clBuildProgram", device, program);
    }
    if (!built) {
        // A mode without a program stays without objects, so no run can reach
        // a half set-up device.
        if (program)
            m->ocl.clReleaseProgram(program);
        // Released in the reverse order of creation, the context last because the other two belong
        // to it.
        m->ocl.clReleaseCommandQueue(queue);
        m->ocl.clReleaseContext(context);
        return finish(-1);
    }
    // From here on the manager holds the objects, and a later init for this mode returns early.
    storeModeObjects(m, mode, context, queue, program);
    return finish(0);
}

// Entry point that runs the whole sequence: load the library, probe, select the mode, build, then
// settle the kernel speeds. Returns 0 with the OpenCL mode active, or -1 after falling back to the
// CPU mode.
int OpenCLManager::setUpDevice(unsigned mode, bool measureKernelSpeeds)
{
    // The one way out on failure. Both limits are cleared, not just that of the requested mode, so
    // neither OpenCL mode is left looking usable.
    const auto keepOnCpu = [] {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        return -1;
    };
    logOutput = MP_UI_GetShowExecuteKernelOutput() != 0;
    // Only the exact text "1" counts; "true" or "01" is ignored. Tested before the library is
    // loaded, so the override also avoids touching a driver at all.
    const char* forceCpu = std::getenv("LUMETRA_FORCE_CPU");
    if (forceCpu && std::strcmp(forceCpu, "1") == 0)
        return keepOnCpu();
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return keepOnCpu();
    // Loads the library on first use only; later calls find ocl_loaded set and go straight to the
    // probe.
    if (!getInstance()->ocl_loaded && !LoadOpenCL_DLL())
        return keepOnCpu();
    // Stops here only on a query error. A device that is off passes with a limit of 0.0, and init
    // then refuses to build for it.
    if (setMaxMemAllocSize(mode) != 0)
        return keepOnCpu();
    // Only the mode being set up may take kernels.
    MP_UI_SetMaxMemAllocSize(mode == MP_CALCMODE_OPENCL_GPU ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcMode(static_cast<int>(mode));
    if (init(mode) != 0)
        return keepOnCpu();
    // Reached only after init succeeded. It overwrites the forced CPU mode that keepOnCpu may have
    // left after an earlier failed attempt.
    MP_UI_SetCalcForceMode(0);
    if (measureKernelSpeeds) {
        // Stored speeds are used if there are any; otherwise they are measured and saved, so that
        // a later start can skip the measurement. This needs the device to be ready, hence its
        // place after init.
        if (!kernelSpeedFromSettings()) {
            compareKernelSpeeds();
            kernelSpeedToSettings();
        }
        // Runs after either branch, once the speeds have been loaded or measured.
        calcPixelPerKernelPack();
    }
    return 0;
}
