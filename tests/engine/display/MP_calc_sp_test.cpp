#include "MP_calc_sp.h"
#include "MP_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(EnginePainterTables, RgbToHsvTableByLevels)
{
    MP_CM_CreateRGB2HSVtable();
    struct Case
    {
        int r, g, b;
        int h, s, v;
    };
    // Expected values from the exact HSV of level / 127; float rounding may
    // move a truncated component by one.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {127, 0, 0, 0, 65535, 65535},
        {0, 0, 127, 43690, 65535, 65535},
        {64, 64, 64, 0, 0, 33025},
        {100, 50, 20, 4095, 52428, 51602},
        {20, 100, 50, 25940, 52428, 51602},
        {127, 127, 127, 0, 0, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        const unsigned short* e = MP_CM_RGB2HSVtable + ((c.r * 128 + c.g) * 128 + c.b) * 3;
        EXPECT_NEAR(e[0], c.h, 1);
        EXPECT_NEAR(e[1], c.s, 1);
        EXPECT_NEAR(e[2], c.v, 1);
    }
}

TEST(EnginePainterTables, StencilDirectionColours)
{
    MP_StencilSetupTables();
    struct Case
    {
        int i, j, k;
        int rgb;
    };
    const Case cases[] = {
        {0, 0, 0, 0x000000}, {31, 0, 0, 0xFE0000}, {0, 5, 0, 0x00FD00},
        {1, 1, 1, 0x909090}, {31, 31, 31, 0x939393}, {16, 8, 4, 0xDE6F37},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_stencil_rgb[c.i * 1024 + c.j * 32 + c.k], c.rgb) << c.i << "," << c.j << "," << c.k;
    for (int v : MP_stencil_rgb) {
        ASSERT_LE((v >> 16) & 0xFF, 254);
        ASSERT_LE((v >> 8) & 0xFF, 254);
        ASSERT_LE(v & 0xFF, 254);
    }
}

TEST(EnginePainterTables, ColourWheel)
{
    struct Case
    {
        float x, y;
        float r, g, b;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1, 1, 1},              // centre white
        {0.0f, 0.0f, 0, 0, 0},              // outside the wheel
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // straight up: red
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, // right: hue 90 degrees
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},   // down: cyan
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f}, // left: hue 270 degrees
        {1.0f, 0.5f, 0, 0, 0},              // on the rim the value is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        float r = -1, g = -1, b = -1;
        MP_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-6);
        EXPECT_NEAR(g, c.g, 1e-6);
        EXPECT_NEAR(b, c.b, 1e-6);
    }
    // Just left of straight up the hue is almost a full turn; it must still
    // give a colour and not leave the outputs unwritten.
    float r = -1, g = -1, b = -1;
    MP_UI_PostoRGB(&r, &g, &b, 0.5f - 1e-7f, 0.25f);
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-5);
    EXPECT_NEAR(b, 0.25f, 1e-5);
}

TEST(EnginePainterBuffers, ReleaseCreateMaskBufferKeepsTheModeAndReportsOnlyWithTimingOutput)
{
    MP_SP_CreateMaskBuffer = static_cast<unsigned short*>(malloc(6));
    MP_SP_CreateMaskBufferSizeX = 1;
    MP_SP_CreateMaskBufferSizeY = 1;
    MP_SP_CreateMaskBufferMode = 1;
    MP_UI_SetShowExecuteKernelOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeX, 0);
    EXPECT_EQ(MP_SP_CreateMaskBufferSizeY, -1);
    EXPECT_EQ(MP_SP_CreateMaskBufferMode, 1);

    // Releasing again, without a buffer, is harmless.
    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    MP_ResetSettingsToStaticValues();
}

} // namespace
