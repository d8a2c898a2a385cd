// lumetra-clprobe: tells the program's start-up whether the GPU path may be
// tried. It runs as a process of its own, so a driver that crashes or hangs
// while it is asked takes only the probe down (the start-up stops it after a
// time limit).
//
// Exit status 0: a GPU device that is available and has a compiler was found.
// 1: the system's OpenCL loader is there but offers no such device.
// 2: no OpenCL loader, or one without the functions asked for here.
#include <CL/cl.h>

#include <dlfcn.h>

#include <cstdio>
#include <vector>

namespace {

using GetPlatformIDs = cl_int (*)(cl_uint, cl_platform_id*, cl_uint*);
using GetDeviceIDs = cl_int (*)(cl_platform_id, cl_device_type, cl_uint, cl_device_id*, cl_uint*);
using GetDeviceInfo = cl_int (*)(cl_device_id, cl_device_info, size_t, void*, size_t*);

} // namespace

int main()
{
    // The soname only: the dynamic linker searches the system's folders.
    void* library = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::printf("no OpenCL loader\n");
        return 2;
    }
    const auto platformIds = reinterpret_cast<GetPlatformIDs>(dlsym(library, "clGetPlatformIDs"));
    const auto deviceIds = reinterpret_cast<GetDeviceIDs>(dlsym(library, "clGetDeviceIDs"));
    const auto deviceInfo = reinterpret_cast<GetDeviceInfo>(dlsym(library, "clGetDeviceInfo"));
    if (!platformIds || !deviceIds || !deviceInfo) {
        std::printf("incomplete OpenCL loader\n");
        return 2;
    }
    cl_uint platformCount = 0;
    if (platformIds(0, nullptr, &platformCount) != CL_SUCCESS || platformCount == 0) {
        std::printf("no OpenCL platform\n");
        return 1;
    }
    std::vector<cl_platform_id> platforms(platformCount);
    if (platformIds(platformCount, platforms.data(), nullptr) != CL_SUCCESS)
        return 1;
    for (cl_platform_id platform : platforms) {
        cl_uint deviceCount = 0;
        if (deviceIds(platform, CL_DEVICE_TYPE_GPU, 0, nullptr, &deviceCount) != CL_SUCCESS || deviceCount == 0)
            continue;
        std::vector<cl_device_id> devices(deviceCount);
        if (deviceIds(platform, CL_DEVICE_TYPE_GPU, deviceCount, devices.data(), nullptr) != CL_SUCCESS)
            continue;
        for (cl_device_id device : devices) {
            cl_bool available = CL_FALSE;
            cl_bool compiler = CL_FALSE;
            if (deviceInfo(device, CL_DEVICE_AVAILABLE, sizeof available, &available, nullptr) == CL_SUCCESS &&
                deviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof compiler, &compiler, nullptr) ==
                    CL_SUCCESS &&
                available && compiler) {
                std::printf("GPU device with a compiler found\n");
                return 0;
            }
        }
    }
    std::printf("no GPU device with a compiler\n");
    return 1;
}
