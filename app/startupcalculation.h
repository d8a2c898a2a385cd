// The start-up's choice of the calculation path: the CPU mode, then the GPU
// path when the OpenCL probe beside the program finds a usable device and the
// system's OpenCL loader is complete, else the CPU forced. Every step goes
// through IStartupServices, so the sequence runs with the system's services
// in the program and with stand-ins in tests; the log lines go to std::cout.
#pragma once

#include "programstart.h"

namespace Startup {

class IStartupServices
{
public:
    virtual ~IStartupServices() = default;
    // The user asked for the CPU only (LUMETRA_FORCE_CPU=1).
    virtual bool ForceCpu() const = 0;
    // Runs the OpenCL probe with its time limit.
    virtual Platform::SProgramRun RunProbe() = 0;
    virtual bool LoadOpenCL() = 0;
    virtual int SetMaxMemAllocSize(unsigned mode) = 0;
    virtual int InitOpenCL(unsigned mode) = 0;
    // The per-kernel device choices from "kernel.ini", measured anew when
    // due, and the pixels per launch.
    virtual void PrepareKernelSpeeds() = 0;
};

// The program's services: the probe beside the program, the OpenCL manager.
class CSystemStartupServices : public IStartupServices
{
public:
    // Long enough for a driver that compiles at first use, short enough that
    // a hanging driver does not hold the start-up.
    static constexpr int kProbeTimeLimitMs = 10000;

    bool ForceCpu() const override;
    Platform::SProgramRun RunProbe() override;
    bool LoadOpenCL() override;
    int SetMaxMemAllocSize(unsigned mode) override;
    int InitOpenCL(unsigned mode) override;
    void PrepareKernelSpeeds() override;
};

// The CPU mode with its 1 GiB limit, then the GPU path or the forced CPU.
// Returns the flag the main window receives: 0 GPU ready, -1 not usable.
int SetUpCalculation(IStartupServices& services);
// With the GPU ready, the kernel speed table; nothing otherwise.
void PrepareKernelSpeeds(int errorFlag, IStartupServices& services);

} // namespace Startup
