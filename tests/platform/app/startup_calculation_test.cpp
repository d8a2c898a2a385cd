// The start-up's choice of the calculation path over stand-in services: the
// flag, the forced mode and the log lines for each way the probe and the
// OpenCL steps can end, and the system probe run against real processes.
#include "MP_calc.h"
#include "MP_defs.h"
#include "MP_settings.h"
#include "startupcalculation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs Startup::SetUpCalculation and Startup::PrepareKernelSpeeds on services whose results are
// plain fields and which record their calls in order. The returned flag, the forced mode, the
// calls and the captured standard output are then compared with a table. Mode and memory limits
// live in the global MP settings, which the fake writes too, so they are reset before each
// scenario and once at the end. The other tests run Platform::RunProgramWithTimeLimit on small
// shell scripts and on the built probe.
class FakeServices : public Startup::IStartupServices
{
public:
    bool ForceCpu() const override { return forceCpu; }
    Platform::SProgramRun RunProbe() override
    {
        calls.push_back("probe");
        return probe;
    }
    bool LoadOpenCL() override
    {
        calls.push_back("load");
        return library;
    }
    int SetMaxMemAllocSize(unsigned mode) override
    {
        calls.push_back("size " + std::to_string(mode));
        // On success the limit goes into the global settings, because the log line with the GPU
        // picture size depends on it: 512 * 1048576 = 536,870,912 bytes, divided by 12, gives the
        // 44.7392 Megapixel in kGpuSteps. On failure the settings stay untouched.
        if (sizeResult == 0)
            MP_UI_SetMaxMemAllocSize(int(mode), 512.0 * 1048576.0);
        return sizeResult;
    }
    int InitOpenCL(unsigned mode) override
    {
        calls.push_back("init " + std::to_string(mode));
        return initResult;
    }
    void PrepareKernelSpeeds() override { calls.push_back("speeds"); }

    // The defaults describe a start in which every step succeeds, so a scenario sets only what
    // goes wrong.
    bool forceCpu = false;
    Platform::SProgramRun probe{0, false};
    bool library = true;
    int sizeResult = 0;
    int initResult = 0;
    std::vector<std::string> calls;
};

// The line break that ends the text adds no empty entry: "a\nb\n" gives two lines. Empty lines in
// between are kept and would show up in the comparison.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Must stay above kHead and kFailed, which copy it while the constants are initialised from top to
// bottom.
const std::string kRule(61, '_');
const std::vector<std::string> kHead = {kRule, "Checking availability of calculation methods",
                                        "CPU -> possible maximum picture size: 715.828 Megapixel"};
const std::vector<std::string> kFailed = {"OpenCL init failed", "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)", kRule,
                                          "OpenCL initialisation finished"};
// Ends with the init call, so a failed init logs all of these lines, while a failed size query
// logs only its own result.
const std::vector<std::string> kGpuSteps = {"g_OpenCLManager.setMaxMemAllocSize finished, error: 0",
                                            "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)",
                                            "OpenCL GPU -> possible maximum picture size: 44.7392 Megapixel",
                                            "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)",
                                            "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Scenario
{
    const char* name;
    void (*prepare)(FakeServices&);
    // 0 when the GPU path is usable, -1 in every other scenario of the table.
    int flag;
    int forcedMode;
    std::vector<std::string> middle; // the lines between the CPU head and the flag line
    std::vector<std::string> calls;
};

TEST(StartupCalculation, ScenarioTable)
{
    // The calls stop at the step that fails, in the order probe, load, size, init, speeds. A
    // missing library has no log line of its own and shows only in the calls, which end with load.
    const std::vector<Scenario> scenarios = {
        {"probe finds a GPU", [](FakeServices&) {}, 0, MP_CALCMODE_NONE,
         join({{"lumetra-clprobe = 0"}, kGpuSteps}),
         {"probe", "load", "size 3", "init 3", "speeds"}},
        {"probe finds none", [](FakeServices& s) { s.probe = {1, false}; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe = 1"}, {"probe"}},
        {"probe crashes", [](FakeServices& s) { s.probe = {-1, false}; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe = -1"}, {"probe"}},
        {"probe missing", [](FakeServices& s) { s.probe = {-2, false}; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe = -2"}, {"probe"}},
        {"probe hangs", [](FakeServices& s) { s.probe = {-1, true}; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe did not end in time and was stopped", "lumetra-clprobe = -1"}, {"probe"}},
        {"library missing", [](FakeServices& s) { s.library = false; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe = 0"}, {"probe", "load"}},
        {"device size query fails", [](FakeServices& s) { s.sizeResult = -1; }, -1, MP_CALCMODE_CPU,
         {"lumetra-clprobe = 0", "g_OpenCLManager.setMaxMemAllocSize finished, error: -1"},
         {"probe", "load", "size 3"}},
        {"init fails", [](FakeServices& s) { s.initResult = -1; }, -1, MP_CALCMODE_CPU,
         join({{"lumetra-clprobe = 0"}, kGpuSteps}), {"probe", "load", "size 3", "init 3"}},
        {"CPU forced by the user", [](FakeServices& s) { s.forceCpu = true; }, -1, MP_CALCMODE_CPU,
         {"LUMETRA_FORCE_CPU=1: the GPU path is not tried"}, {}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        MP_ResetSettingsToStaticValues();
        // A value that no scenario expects, so a run that forgets to set the forced mode fails
        // instead of passing on a leftover.
        MP_UI_SetCalcForceMode(-7);
        FakeServices services;
        sc.prepare(services);
        ::testing::internal::CaptureStdout();
        const int flag = Startup::SetUpCalculation(services);
        // Gets the flag of the set-up and may reach the service only for 0: "speeds" is expected
        // in the first scenario alone.
        Startup::PrepareKernelSpeeds(flag, services);
        // Ends the capture before the first check, so that failure reports are printed and do not
        // land in the captured text.
        const std::vector<std::string> log = linesOf(::testing::internal::GetCapturedStdout());

        EXPECT_EQ(flag, sc.flag);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), sc.forcedMode);
        EXPECT_EQ(services.calls, sc.calls);
        const std::vector<std::string> tail =
            flag == 0 ? std::vector<std::string>{"OpenCL init successful",
                                                 "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)", kRule,
                                                 "OpenCL initialisation finished"}
                      : kFailed;
        // Compares the whole log, so an additional, missing or moved line fails as well.
        EXPECT_EQ(log, join({kHead, sc.middle, {"siErrorFlag: " + std::to_string(sc.flag)}, tail}));
        // After a failure both OpenCL limits must be zero, also in the "init fails" scenario,
        // where the size step had already stored 512 MB for the GPU.
        if (flag != 0) {
            EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
            EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
        }
    }
    MP_ResetSettingsToStaticValues();
}

// The system's probe run: the exit code of a real program, -2 for one that
// is not there, -1 for a crash and for one stopped at the time limit.
TEST(StartupCalculation, ProbeRunsAsAProcessWithATimeLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto script = [&dir](const char* name, const char* body) {
        const QString path = dir.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body + "\n");
        // The script has to be closed before it is started, since Linux refuses to execute a file
        // that is still open for writing.
        f.close();
        // A newly written file has no execute right, and without it the script could not be
        // started.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    struct Run
    {
        QString program;
        int exitCode;
        bool timedOut;
    };
    // A crash and a stop at the time limit both give -1, and only timedOut tells them apart. The
    // crash script sends the signal to its own shell through $$. The hanging one uses exec, so
    // that the stopped process is sleep itself and no child stays behind.
    const Run runs[] = {
        {script("found", "exit 0"), 0, false},
        {script("none", "exit 1"), 1, false},
        {script("crash", "kill -SEGV $$"), -1, false},
        {dir.path() + "/missing", -2, false},
        {QStringLiteral("lumetra-clprobe"), -2, false}, // a bare name is never searched for
        {script("hang", "exec sleep 30"), -1, true},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.program.toStdString());
        QElapsedTimer clock;
        clock.start();
        const Platform::SProgramRun run = Platform::RunProgramWithTimeLimit(r.program, {}, 400);
        EXPECT_EQ(run.exitCode, r.exitCode);
        EXPECT_EQ(run.timedOut, r.timedOut);
        // Far below the 30 seconds of the hanging script, so it proves that the process was
        // stopped at the limit of 400 ms and not waited for, with room for a slow machine.
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

// The probe built beside the program ends on its own, and with 0 only where
// a GPU device is found.
TEST(StartupCalculation, BuiltProbeEndsWithAStatus)
{
    // LUMETRA_BUILD_DIR must be a string literal, as it is joined with the rest of the path at
    // compile time.
    const Platform::SProgramRun run =
        Platform::RunProgramWithTimeLimit(QStringLiteral(LUMETRA_BUILD_DIR "/bin/lumetra-clprobe"), {}, 20000);
    EXPECT_FALSE(run.timedOut);
    // The status depends on the machine, so 0, 1 and 2 all pass; -1 for a crash and -2 for a
    // missing program do not.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1 || run.exitCode == 2) << run.exitCode;
}

} // namespace
