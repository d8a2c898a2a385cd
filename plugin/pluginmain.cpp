// The plug-in's one export, looked up by name by the host.
#include "plugindispatch.h"

extern "C" __attribute__((visibility("default"))) void PluginMain(std::int16_t selector, void* record,
                                                                  std::intptr_t* data, std::int16_t* result)
{
    PluginDispatch(selector, record, data, result);
}
