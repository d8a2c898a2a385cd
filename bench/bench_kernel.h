// Running engine kernels from the benchmark tools: engine start-up without
// its start-up printout, the record every chain run starts from, and one run
// through the kernel runner the operator chain uses.
#pragma once

#include "MP_params.h"

#include <string>
#include <vector>

namespace Bench {

// Sends standard output to another file descriptor for its lifetime, so
// that engine and model printouts do not mix with a tool's own output.
class CStdoutRedirect
{
public:
    explicit CStdoutRedirect(int fd);
    ~CStdoutRedirect();
    CStdoutRedirect(const CStdoutRedirect&) = delete;
    CStdoutRedirect& operator=(const CStdoutRedirect&) = delete;

private:
    int m_iSaved;
};

// Starts the engine for `threads` stripes on the CPU path (or the device
// path when `device` is true), keeping the engine's start-up tables off
// stdout so that a tool's output stays machine-readable.
void StartEngine(int threads, bool device);
void StopEngine();
// Changes the stripe count of a started engine.
void SetThreads(int threads);

// The names of the kernels this build runs, in table order.
std::vector<std::string> BuiltKernels();

// The values the operator chain puts into every record before a run.
void FillRecordHeader(MP_Params& p);
// Puts the operator catalogue's default values of `kernel` into the record's
// blocks; false (record unchanged) when the catalogue has no such operator.
// Needs a QCoreApplication for the catalogue resource.
bool ApplyCatalogueDefaults(const std::string& kernel, MP_Params& p);
// True when the chain measures the picture's luminance range into `lummin`
// and `lummax` before it runs `kernel`: operators marked readBWpoint, and the
// black and white point the chain runs after a calcBW operator.
bool ReadsLuminanceRange(const std::string& kernel);

// Runs `kernel` on an RGB48 picture from `src` into `dst` (may be the same);
// returns the engine's result code. The same as BeginKernel, CallKernel and
// EndKernel in a row; weight kernels take their own bytes per pixel.
int RunKernel(const std::string& kernel, unsigned width, unsigned height, unsigned short* src,
              unsigned short* dst, MP_Params& params, unsigned srcBpp = 6, unsigned dstBpp = 6);

// HDR weight kernels write one 16-bit weight per pixel of an exposure: true
// for them, with the bytes per pixel of their source (6; 2 for the linear
// blur, which smooths a weight map) and destination (2).
bool IsWeightKernel(const std::string& kernel);
unsigned WeightKernelSourceBpp(const std::string& kernel);

// What a chain run holds ready for a kernel: a mask kernel gets a fresh,
// fully selected running mask of the picture's size, which EndKernel ends
// (so "Maske anzeigen" shows the mask this kernel made). Timings take only
// CallKernel, as a chain sets the mask up once for all its operators.
void BeginKernel(const std::string& kernel, unsigned width, unsigned height);
int CallKernel(const std::string& kernel, unsigned width, unsigned height, unsigned short* src,
               unsigned short* dst, MP_Params& params, unsigned srcBpp = 6, unsigned dstBpp = 6);
void EndKernel(const std::string& kernel);

// Bytes per texel of a texture slot as the texture catalogue stores it: 3
// for the families the kernels sample as 8-bit RGB, 6 for the others.
int TextureItemSize(int slot);
// Loads a picture file into texture slot 0..1023 in the slot's form
// (RGB888 keeps the high byte of each channel); false with a message when
// the slot or the file is not usable.
bool LoadTexture(int slot, const std::string& path, std::string& error);

// Times the steps of compositions: wraps every driver of the table, so that
// a kernel run from inside another (a photo style's steps) adds its time to
// the step time. For the benchmarks only: the table stays wrapped.
bool EnableStepTiming();
void ResetStepTime();
// Milliseconds spent in steps since the last reset, and their number.
double StepTime(int* calls);

// The median of a set of timings.
double Median(std::vector<double> times);

// The name of an engine result code, for messages.
const char* ResultName(int result);

} // namespace Bench
