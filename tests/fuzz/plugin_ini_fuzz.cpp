// The small INI file the filter plug-in reads to find the program.
#include "fuzz_input.h"
#include "pluginfiles.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzInput::WriteFile(data, size, "ColorLumetra.ini");
    CIniFileReader reader;
    if (!reader.Load(path))
        return 0;
    for (const char* section : {"General", "general", ""})
        for (const char* key : {"ApplicationPath", "Version", ""})
            if (const char* value = reader.GetValue(section, key, nullptr))
                (void)std::strlen(value);
    return 0;
}
