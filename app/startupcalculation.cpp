/*
 * Decides at start whether pictures are calculated on the GPU or the CPU, and logs each stage to
 * std::cout. SetUpCalculation first selects the CPU, then tries the GPU as a chain of probe,
 * loader, allocation limit and initialisation, where a failure skips the stages after it. Its
 * result, 0 or -1, is to be passed on to the free function PrepareKernelSpeeds, which works only
 * after a successful initialisation. CSystemStartupServices forwards the stages to the platform
 * layer and OpenCLManager.
 */
#include "startupcalculation.h"

#include "imagefileaccess.h"

#include "startup.h"

#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <iostream>

namespace Startup {

namespace {

const char* const kUnderscores = "_____________________________________________________________";

} // namespace

bool CSystemStartupServices::ForceCpu() const
{
    // Only the exact value "1" counts; an unset variable, "0" or "true" leaves the GPU path open.
    return qgetenv("LUMETRA_FORCE_CPU") == "1";
}

Platform::SProgramRun CSystemStartupServices::RunProbe()
{
    // By its absolute path in the program folder only: never searched for.
    return Platform::RunProgramWithTimeLimit(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kProbeProgramName), {},
        kProbeTimeLimitMs);
}

bool CSystemStartupServices::LoadOpenCL()
{
    return OpenCLManager::LoadOpenCL_DLL();
}

int CSystemStartupServices::SetMaxMemAllocSize(unsigned mode)
{
    return OpenCLManager::setMaxMemAllocSize(mode);
}

int CSystemStartupServices::InitOpenCL(unsigned mode)
{
    return OpenCLManager::init(mode);
}

void CSystemStartupServices::PrepareKernelSpeeds()
{
    // Measured speeds are stored so that a later start can take them from the settings. The pixel
    // calculation below runs in both cases, after the speeds are in place.
    if (!OpenCLManager::kernelSpeedFromSettings()) {
        OpenCLManager::compareKernelSpeeds();
        OpenCLManager::kernelSpeedToSettings();
    }
    OpenCLManager::calcPixelPerKernelPack();
}

int SetUpCalculation(IStartupServices& services)
{
    std::cout << kUnderscores << std::endl << "Checking availability of calculation methods" << std::endl;
    // Set before anything is tried, so the CPU mode is already in place if the GPU path ends
    // early.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // On the CPU the allocation size only decides how kernels cut their
    // work; the largest picture is the one the loader takes, and the log
    // says that one, as the refusal of a larger one does.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << CImageFileAccess::MaximumMegapixelsText().toStdString()
              << " Megapixel" << std::endl;

    // Stays -1 unless InitOpenCL returns 0, so every earlier way out counts as a failure.
    int flag = -1;
    if (services.ForceCpu()) {
        std::cout << "LUMETRA_FORCE_CPU=1: the GPU path is not tried" << std::endl;
    } else {
        // The probe is a program of its own, so a driver that crashes or hangs there does not take
        // this process with it.
        const Platform::SProgramRun probe = services.RunProbe();
        if (probe.timedOut)
            std::cout << kProbeProgramName << " did not end in time and was stopped" << std::endl;
        std::cout << kProbeProgramName << " = " << probe.exitCode << std::endl;
        // The short circuit matters: the OpenCL library is not loaded into this process unless the
        // probe ended with 0.
        if (probe.exitCode == 0 && services.LoadOpenCL()) {
            const int result = services.SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
            std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << result << std::endl;
            if (result == 0) {
                std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
                // The mode switches before the initialisation. If that then fails, the mode is not
                // set back here; the failure branch below forces the CPU instead.
                MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
                std::cout << "OpenCL GPU -> possible maximum picture size: "
                          << MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) << " Megapixel" << std::endl;
                std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
                std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
                // Any error code becomes -1, so callers need to tell only two values apart.
                flag = services.InitOpenCL(MP_CALCMODE_OPENCL_GPU) == 0 ? 0 : -1;
            }
        }
    }

    std::cout << "siErrorFlag: " << flag << std::endl;
    if (flag != 0) {
        std::cout << "OpenCL init failed" << std::endl;
        // The OpenCL CPU limit is zeroed here too, because the chain may have ended before
        // reaching the same call above.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        std::cout << "OpenCL init successful" << std::endl;
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        // Lifts the forcing, so the GPU mode chosen above takes effect.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    std::cout << kUnderscores << std::endl << "OpenCL initialisation finished" << std::endl;
    return flag;
}

void PrepareKernelSpeeds(int errorFlag, IStartupServices& services)
{
    // The call below is the service's member of the same name, not a recursion.
    if (errorFlag == 0)
        services.PrepareKernelSpeeds();
}

} // namespace Startup
