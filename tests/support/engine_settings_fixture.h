// Engine tests start and end with the settings block at its static values
// (which leaves no cancel request behind) and without timing lines.
#pragma once

#include "MP_settings.h"

#include <gtest/gtest.h>

class EngineSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToStaticValues();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override { MP_ResetSettingsToStaticValues(); }
};
