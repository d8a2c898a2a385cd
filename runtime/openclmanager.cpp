/*
 * Creates and tears down the single manager object, fills its table of OpenCL entry points from a
 * library opened at run time, and supplies the logging checks and the kernel source text. Loading
 * comes first: the destructor and the build log reach OpenCL only through that table, and
 * ocl_loaded records whether it was filled completely. The load and the checks are static and find
 * their state through getInstance, so the first of them to need it creates the object. The
 * per-mode accessors at the end only pick between the CPU and GPU handles stored in the object.
 */
#include "openclmanager.h"

#include <QFile>
#include <QLibrary>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

OpenCLManager* OpenCLManager::m_pInstance = nullptr;
// Starts on, so checks that run before the engine sets the switch still print.
bool OpenCLManager::logOutput = true;

namespace {

// The system's OpenCL loader, by its soname only: the dynamic linker then
// searches the system's library folders, never the current folder, so no file
// dropped beside a picture or into the working folder is ever loaded.
const char* const kSystemLibrary = "libOpenCL.so.1";

} // namespace

// Applied in this order, each put in front of the text, so the text handed to
// OpenCL starts with the last one. The blend and geometry switches bring
// those steps into the kernels; each CL_DISABLE_Pixel line leaves out the
// kernel of that name.
const char* const OpenCLManager::s_programDefines[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
    "FEATURE_FILTERLIST_GEOMETRY",
    "CL_DISABLE_PixelTMfattal",
    "CL_DISABLE_PixelTMmeanlog",
    "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeandiff",
    "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMgradlum",
    "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelRadialBlur",
    "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelDirBlur",
    "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelLightTuner",
    "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelFocus",
    "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelU2HDLumSharpen",
    "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelSharpen",
    "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelColorContrast",
    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelVeilingGlare",
    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelLocalWhitebalance",
    "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelDeNoiseLumIterHD",
    "CL_DISABLE_PixelDeNoiseHD",
    "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelEnhance",
};
// The header declares the array without a bound, so its length can be computed only here, behind
// the initializer. An added define is counted without further change.
const int OpenCLManager::s_programDefineCount =
    static_cast<int>(sizeof(OpenCLManager::s_programDefines) / sizeof(OpenCLManager::s_programDefines[0]));

OpenCLManager* OpenCLManager::getInstance()
{
    // Creation takes no lock, so the first call must not coincide with another one.
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

// Pointers obtained from getInstance earlier dangle after this call. Clearing m_pInstance is what
// makes the next getInstance build a new object instead of returning the freed one. Without an
// instance it does nothing.
void OpenCLManager::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

OpenCLManager::~OpenCLManager()
{
    // After a failed load the table can hold null entries, and a release through one of them would
    // crash, so nothing is released then.
    if (!ocl_loaded)
        return;
    // Buffers left resident by a chain hold their context; free them first so
    // that releasing the contexts really ends them.
    for (cl_mem& buffer : resident_buffer)
        if (buffer) {
            ocl.clReleaseMemObject(buffer);
            buffer = nullptr;
        }
    // Program and queue go before the context they were created in. A null handle belongs to a
    // mode that was not set up and is skipped. A failed release is only logged, so the remaining
    // objects are still released.
    if (cpu_program) {
        err = ocl.clReleaseProgram(cpu_program);
        checkErr(err, "clReleaseProgram");
    }
    if (cpu_queue) {
        err = ocl.clReleaseCommandQueue(cpu_queue);
        checkErr(err, "clReleaseCommandQueue");
    }
    if (cpu_context) {
        err = ocl.clReleaseContext(cpu_context);
        checkErr(err, "clReleaseContext");
    }
    if (gpu_program) {
        err = ocl.clReleaseProgram(gpu_program);
        checkErr(err, "clReleaseProgram");
    }
    if (gpu_queue) {
        err = ocl.clReleaseCommandQueue(gpu_queue);
        checkErr(err, "clReleaseCommandQueue");
    }
    if (gpu_context) {
        err = ocl.clReleaseContext(gpu_context);
        // The label differs from the CPU context's, so the log tells which of the two releases
        // failed.
        checkErr(err, "clReleaseContext2");
    }
}

bool OpenCLManager::LoadOpenCL_DLL()
{
    return LoadOpenCL_DLL(QString::fromLatin1(kSystemLibrary));
}

bool OpenCLManager::LoadOpenCL_DLL(const QString& library)
{
    // Flag and table are reset before the load is tried, so a failed attempt leaves no entry
    // points from an earlier library behind a true ocl_loaded.
    OpenCLManager* m = getInstance();
    m->ocl_loaded = false;
    m->ocl = OpenCLEntryPoints{};
    // Replacing the library object does not unload the previous library
    // (QLibrary unloads only when asked), so nothing that still points into
    // it is cut off.
    m->m_pLibrary = std::make_unique<QLibrary>(library);
    const std::string name = library.toStdString();
    if (!m->m_pLibrary->load()) {
        if (logOutput) {
            std::printf("%s could not be loaded\n", name.c_str());
            std::fflush(stdout);
        }
        return false;
    }
    if (logOutput) {
        std::printf("%s loaded\n", name.c_str());
        std::fflush(stdout);
    }

    // Stores each address, even a null one, and stops at the first missing
    // entry: the later ones stay unresolved.
    QLibrary* lib = m->m_pLibrary.get();
    OpenCLEntryPoints& t = m->ocl;
    // The slot's own type drives the cast from Qt's generic function pointer, so one lambda serves
    // entry points of every signature. The name must be the exact exported symbol, since nothing
    // else ties the slot to the function.
    const auto bind = [lib](auto& slot, const char* entry) {
        QFunctionPointer address = lib->resolve(entry);
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
        return checkFuncPtr(reinterpret_cast<const void*>(address), entry);
    };
    // The && chain does the stopping. If clCreateBuffer is missing, for example, its slot is set
    // to null, clReleaseMemObject and all later slots keep the null from the reset, and complete
    // is false.
    const bool complete = bind(t.clGetPlatformIDs, "clGetPlatformIDs") &&
                          bind(t.clGetPlatformInfo, "clGetPlatformInfo") &&
                          bind(t.clGetDeviceIDs, "clGetDeviceIDs") && bind(t.clGetDeviceInfo, "clGetDeviceInfo") &&
                          bind(t.clCreateContext, "clCreateContext") &&
                          bind(t.clReleaseContext, "clReleaseContext") &&
                          bind(t.clCreateProgramWithSource, "clCreateProgramWithSource") &&
                          bind(t.clBuildProgram, "clBuildProgram") &&
                          bind(t.clGetProgramBuildInfo, "clGetProgramBuildInfo") &&
                          bind(t.clReleaseProgram, "clReleaseProgram") &&
                          bind(t.clCreateCommandQueue, "clCreateCommandQueue") &&
                          bind(t.clReleaseCommandQueue, "clReleaseCommandQueue") &&
                          bind(t.clEnqueueWriteBuffer, "clEnqueueWriteBuffer") &&
                          bind(t.clEnqueueReadBuffer, "clEnqueueReadBuffer") &&
                          bind(t.clCreateBuffer, "clCreateBuffer") &&
                          bind(t.clReleaseMemObject, "clReleaseMemObject") &&
                          bind(t.clCreateKernel, "clCreateKernel") && bind(t.clSetKernelArg, "clSetKernelArg") &&
                          bind(t.clEnqueueNDRangeKernel, "clEnqueueNDRangeKernel") &&
                          bind(t.clReleaseKernel, "clReleaseKernel") && bind(t.clFlush, "clFlush") &&
                          bind(t.clFinish, "clFinish");
    m->ocl_loaded = complete;
    return complete;
}

// The result does not depend on logOutput, which governs only the printing. A null name prints as
// empty text, because passing null to %s is undefined.
bool OpenCLManager::checkErr(cl_int status, const char* name)
{
    if (status == CL_SUCCESS)
        return true;
    if (logOutput) {
        std::printf("ERROR checkErr: %s (%d)\n", name ? name : "", static_cast<int>(status));
        std::fflush(stdout);
    }
    return false;
}

// Takes the program and device explicitly because a build log belongs to that pair. The log is
// fetched only when printing is on, but a failed status returns false either way.
bool OpenCLManager::checkBuildErr(cl_int status, const char* name, cl_device_id device, cl_program program)
{
    if (status == CL_SUCCESS)
        return true;
    if (!logOutput)
        return false;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name ? name : "", static_cast<int>(status));
    OpenCLManager* m = getInstance();
    size_t size = 0;
    // The first query asks only for the log's size. The entry point is tested as well, since the
    // table may be incomplete.
    if (m->ocl.clGetProgramBuildInfo && program &&
        m->ocl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // One byte more than reported, all zero, keeps the text terminated for printf whatever the
        // second call writes: a 10-byte log gets an 11-byte buffer.
        std::vector<char> log(size + 1, '\0');
        m->ocl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        std::printf("%s\n", log.data());
    }
    std::fflush(stdout);
    return false;
}

// The name goes to printf unchecked, so it must not be null.
bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name)
{
    if (logOutput) {
        std::printf("%scheckFuncPtr: %s %p\n", pointer ? "SUCCESS " : "ERROR ", name, pointer);
        std::fflush(stdout);
    }
    return pointer != nullptr;
}

std::string OpenCLManager::programSource()
{
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // No OpenCL call is involved here; -1 is just a status other than CL_SUCCESS, so that
        // checkErr prints the file name.
        checkErr(-1, "MP_calc.cl");
        return {};
    }
    std::string text = file.readAll().toStdString();
    std::string defines;
    // Counting down gives the same text as prepending each define in turn, without copying the
    // long source every time. The result begins with "#define CL_DISABLE_PixelEnhance", and
    // FEATURE_FILTERLIST_LAYEREFFECT is the last define before the source.
    for (int i = s_programDefineCount - 1; i >= 0; --i) {
        defines += "#define ";
        defines += s_programDefines[i];
        defines += " \r\n";
    }
    return defines + text;
}

// Modes other than 2 and 3 give null, here and in the three accessors below. A device can be
// present while the context, queue and program are still null, because the probe stores it before
// init runs.
cl_device_id OpenCLManager::deviceOf(unsigned mode) const
{
    return mode == 2 ? cpu_device : mode == 3 ? gpu_device : nullptr;
}

// The handle is returned without an extra reference, so it stays the manager's: callers must not
// release it or use it after destroy.
cl_context OpenCLManager::contextOf(unsigned mode) const
{
    return mode == 2 ? cpu_context : mode == 3 ? gpu_context : nullptr;
}

cl_command_queue OpenCLManager::queueOf(unsigned mode) const
{
    return mode == 2 ? cpu_queue : mode == 3 ? gpu_queue : nullptr;
}

cl_program OpenCLManager::programOf(unsigned mode) const
{
    return mode == 2 ? cpu_program : mode == 3 ? gpu_program : nullptr;
}
