// A preset file of the operator chain, from the shipped set, the user's own
// or someone else's: the chain reads it as it does when a preset is chosen.
#include "fuzz_input.h"
#include "postprocessing/CPostProcessing.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = QString::fromStdString(FuzzInput::WriteFile(data, size, "colorpp_v3_fuzz.ini"));
    CPostProcessing chain;
    chain.m_strSettingsPath = path;
    if (!chain.FromSettings())
        return 0;
    // Added to a chain that already holds operators, as "append" does.
    (void)chain.FromSettings(path);
    return 0;
}
