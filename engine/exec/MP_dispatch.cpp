#include "MP_dispatch.h"

#include "MP_settings.h"
#include "MP_tasks.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The name index and the drivers of the table, built once at the first call.
// The dispatcher runs for every kernel call, so a name costs one hash look-up.
// The drivers are a copy of the table's column so that tests can put a driver
// of their own into an entry.
struct KernelIndex
{
    std::unordered_map<std::string_view, int> byName;
    std::vector<MP_KernelDriver> drivers;

    KernelIndex()
    {
        byName.reserve(MP_KernelTable.size());
        drivers.reserve(MP_KernelTable.size());
        for (const MP_KernelEntry& entry : MP_KernelTable)
        {
            byName.emplace(entry.name, static_cast<int>(drivers.size()));
            drivers.push_back(entry.driver);
        }
    }
};

KernelIndex& kernelIndex()
{
    static KernelIndex index;
    return index;
}

MP_KernelDriver driverOf(const char* name)
{
    const int i = MP_FindKernel(name);
    return i < 0 ? nullptr : kernelIndex().drivers[static_cast<size_t>(i)];
}

void reportNotRun(const char* what, const char* name)
{
    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    if (!name)
        name = "(null)";
    printf("MP_UI_executeKernel: %s %.*s\r\n", what, MP_MAX_KERNELNAME, name);
    fflush(stdout);
}

} // namespace

bool MP_KernelNameView(const char* name, std::string_view& out)
{
    if (!name)
        return false;
    const size_t length = strnlen(name, MP_MAX_KERNELNAME + 1);
    if (length > MP_MAX_KERNELNAME)
        return false;
    out = std::string_view(name, length);
    return true;
}

int MP_FindKernel(const char* name)
{
    std::string_view key;
    if (!MP_KernelNameView(name, key))
        return -1;
    const KernelIndex& index = kernelIndex();
    const auto it = index.byName.find(key);
    return it == index.byName.end() ? -1 : it->second;
}

extern "C" {

int MP_UI_executeKernel(const char* name, unsigned width, unsigned height, unsigned short* source,
                        unsigned short* dest, unsigned srcBpp, unsigned dstBpp, MP_Params* params, int category,
                        float progressStart, float progressDelta)
{
    // The progress range is stored first, also for a call that fails below.
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;

    if (!source || !dest)
        return MP_ZEROPOINTER;

    const int i = MP_FindKernel(name);
    if (i < 0)
    {
        reportNotRun("unknown kernel", name);
        return MP_UNKNOWNKERNEL;
    }
    const MP_KernelDriver driver = kernelIndex().drivers[static_cast<size_t>(i)];
    if (!driver)
    {
        reportNotRun("kernel not built", name);
        return MP_KERNELNOTBUILT;
    }
    return driver(width, height, source, dest, srcBpp, dstBpp, params);
}

int MP_UI_isKernelKnown(const char* name)
{
    return MP_FindKernel(name) >= 0 ? 1 : 0;
}

MP_KernelDriver MP_UI_getKernelDriver(const char* name)
{
    return driverOf(name);
}

int MP_UI_isKernelBuilt(const char* name)
{
    return driverOf(name) ? 1 : 0;
}

int MP_UI_getKernelCount(void)
{
    return static_cast<int>(MP_KernelTable.size());
}

const char* MP_UI_getKernelName(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= MP_KernelTable.size())
        return nullptr;
    return MP_KernelTable[static_cast<size_t>(index)].name;
}

MP_KernelDriver MP_SetKernelDriverForTest(const char* name, MP_KernelDriver driver)
{
    const int i = MP_FindKernel(name);
    if (i < 0)
        return nullptr;
    MP_KernelDriver& slot = kernelIndex().drivers[static_cast<size_t>(i)];
    const MP_KernelDriver old = slot;
    slot = driver;
    return old;
}

} // extern "C"
