// The selector dispatch behind the plug-in's one export.
#pragma once

#include "hostinterface.h"

#include <cstdint>
#include <string>

void PluginDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);

std::int16_t HandleAboutSelector(HostAboutRecord* record);
void HandlePrepareSelector();
void HandleStartSelector();
void HandleFinishSelector();
std::int16_t ClearHostRects();
std::int16_t CheckImageMode();
// The text of the about box.
std::string AboutText();
