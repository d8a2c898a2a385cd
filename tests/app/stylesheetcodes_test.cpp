/*
 * Checks how style sheet text with STYLE_ codes is turned into concrete colours, radii and font
 * sizes for a given Style, and which colours that replacement also hands to the engine. A table
 * covers single codes, further tests cover several codes in one text and the number formatting
 * beneath. The engine colours are global settings, so the last test resets them before and after
 * its checks.
 */
#include "stylesheetcodes.h"

#include "MP_settings.h"

#include <gtest/gtest.h>

namespace {

using StyleSheetCodes::ReplaceStyleSheetCodes;
using StyleSheetCodes::Style;

// Converts to std::string so that a failed comparison prints readable text.
std::string replaced(const char* code, const Style& style)
{
    return ReplaceStyleSheetCodes(QString::fromLatin1(code), style).toStdString();
}

TEST(StyleSheetCodes, ValuesOfThePresetAndFreeStyles)
{
    struct Case
    {
        Style style;
        const char* code;
        const char* expected;
    };
    const Style grey{2, 0, false, 0};
    const Style bright{3, 0, true, 0};
    // The same suffix moves a colour by different amounts: +3 takes the grey background from 0x28
    // to 0x37, a step of 15, but the bright one from 0x98 to 0x9e, a step of 6. Text colours must
    // agree in both notations, as 0xca is 202. White stays ffffff with +5 because a channel cannot
    // exceed 255. A last Style value of 3 leaves the font code unreplaced, and text that is no
    // known code, such as COLOR_TAG, passes through.
    const Case cases[] = {
        {grey, "STYLE_BACKGROUND", "282828"},
        {grey, "STYLE_BACKGROUND+3", "373737"},
        {grey, "STYLE_BORDERCOLOR", "191919"},
        {grey, "STYLE_BOXCOLOR", "323232"},
        {grey, "STYLE_MAINCOLOR", "505050"},
        {grey, "STYLE_TEXTCOLOR", "cacaca"},
        {grey, "STYLE_TEXTRGBCOLOR", "202,202,202"},
        {grey, "STYLE_SELECTCOLOR", "57af57"},
        {grey, "STYLE_PROBARTEXTCOL", "f1e7df"},
        {grey, "STYLE_BORDERRADIUS", "1px"},
        {bright, "STYLE_BACKGROUND", "989898"},
        {bright, "STYLE_BACKGROUND+3", "9e9e9e"},
        {bright, "STYLE_BORDERCOLOR", "858585"},
        {bright, "STYLE_BOXCOLOR", "ababab"},
        {bright, "STYLE_MAINCOLOR", "bfbfbf"},
        {bright, "STYLE_TEXTCOLOR", "4c4c4c"},
        {bright, "STYLE_TEXTRGBCOLOR", "76,76,76"},
        {bright, "STYLE_PROBARTEXTCOL", "212121"},
        {bright, "STYLE_SELECTCOLOR", "7fff7f"},
        {bright, "STYLE_BORDERRADIUS-3", "0px"}, // presets are square whatever the flag
        {Style{0, 0, false, 0}, "STYLE_BACKGROUND", "232228"},
        {Style{0, 0, false, 0}, "STYLE_TEXTCOLOR", "b6b6b6"},
        {Style{6, 0, false, 0}, "STYLE_BACKGROUND", "28211c"},
        {Style{6, 0, false, 0}, "STYLE_TEXTCOLOR", "a8a8a8"},
        {Style{42, 0, false, 0}, "STYLE_BACKGROUND", "28211c"},
        {Style{99, 0x7F7F7F, false, 0}, "STYLE_SELECTCOLOR", "57af57"}, // mean 127: dark
        {Style{99, 0x808080, false, 0}, "STYLE_SELECTCOLOR", "7fff7f"}, // mean 128: bright
        {Style{99, 0xFFFFFF, false, 0}, "STYLE_MAINCOLOR+5", "ffffff"},
        {Style{99, 0x656565, true, 0}, "STYLE_BORDERRADIUS-3", "4px"},
        {Style{99, 0x656565, true, 0}, "STYLE_BORDERRADIUS-2", "5px"},
        {Style{99, 0x656565, true, 0}, "STYLE_BORDERRADIUS-1", "5px"},
        {Style{99, 0x656565, true, 0}, "STYLE_BORDERRADIUS+1", "6px"},
        {Style{99, 0x656565, false, 0}, "STYLE_BORDERRADIUS+1", "6px"},
        {Style{99, 0x656565, true, 0}, "STYLE_BORDERRADIUS", "6px"},
        {Style{2, 0, false, 2}, "STYLE_FONTSIZEMENU", "16px"},
        {Style{2, 0, false, 2}, "STYLE_FONTSIZETOOLTIP", "12px"},
        {Style{2, 0, false, 2}, "STYLE_FONTSIZEHEADLINE", "14px"},
        {Style{2, 0, false, 2}, "STYLE_FONTSIZESPINBOX", "13px"},
        {Style{2, 0, false, 0}, "STYLE_FONTSIZEMENU", "11px"},
        {Style{2, 0, false, 3}, "STYLE_FONTSIZEMENU", "STYLE_FONTSIZEMENU"},
        {grey, "COLOR_TAG", "COLOR_TAG"},
    };
    // All rows share this one assertion, so the message names the code and style of the row that
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(replaced(c.code, c.style), c.expected) << c.code << " style " << c.style.code;
}

TEST(StyleSheetCodes, SuffixedCodesAreNotReadAsTheBareCode)
{
    const Style grey{2, 0, false, 0};
    // Replacing the bare code first would turn the suffixed one into 282828+9; the longer code has
    // to be recognised before its own beginning.
    EXPECT_EQ(ReplaceStyleSheetCodes("#STYLE_BACKGROUND+9;#STYLE_BACKGROUND", grey).toStdString(),
              "#656565;#282828");
    // Here the wrong order would show as 1px-1.
    EXPECT_EQ(ReplaceStyleSheetCodes("a: STYLE_BORDERRADIUS-1 b: STYLE_BORDERRADIUS", grey).toStdString(),
              "a: 1px b: 1px");
    // The comma, the bracket and the hash around a code are kept, and -4 darkens the text colour
    // from 202 to 181.
    EXPECT_EQ(ReplaceStyleSheetCodes("rgba(STYLE_TEXTRGBCOLOR,102) #STYLE_TEXTCOLOR-4", grey).toStdString(),
              "rgba(202,202,202,102) #b5b5b5");
}

TEST(StyleSheetCodes, ScaledColourStrings)
{
    // Each channel takes two digits, so 1 becomes 01; without the padding the colour would be too
    // short.
    EXPECT_EQ(StyleSheetCodes::RGBToHexString(0, 0, 1, 1.0f).toStdString(), "000001");
    // Channels are limited to 0..255: 300 gives ff, -5 gives 00 and 16 gives 10.
    EXPECT_EQ(StyleSheetCodes::RGBToHexString(300, -5, 16, 1.0f).toStdString(), "ff0010");
    // The factor applies to each channel: 100 times 1.15 is 115, which is 0x73.
    EXPECT_EQ(StyleSheetCodes::RGBToHexString(100, 100, 100, 1.15f).toStdString(), "737373");
    EXPECT_EQ(StyleSheetCodes::RGBToString(300, 0, 128, 1.0f).toStdString(), "255,0,128");
}

TEST(StyleSheetCodes, EveryReplacementPushesTheEngineColours)
{
    // Begins from the static values, so colours pushed by an earlier test cannot make these checks
    // pass.
    MP_ResetSettingsToStaticValues();
    // The text holds no codes and the result is ignored; what counts is the side effect. The
    // button background equals STYLE_BACKGROUND+3 of the same style, and the hover colour equals
    // its STYLE_MAINCOLOR.
    ReplaceStyleSheetCodes("no codes here", Style{2, 0, false, 0});
    EXPECT_EQ(MP_UI_GetButtonBackgroundColor(), 0x373737);
    EXPECT_EQ(MP_UI_GetButtonHoverColor(), 0x505050);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xAFAFAF);

    // A second call with another style must overwrite the colours of the first: line colour 1 goes
    // from 0xAFAFAF to 0x5F5F5F.
    ReplaceStyleSheetCodes("", Style{99, 0xFFFFFF, false, 0});
    EXPECT_EQ(MP_UI_GetButtonHoverColor(), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x5F5F5F);
    // Leaves no colours of this test behind for tests that run later in the same process.
    MP_ResetSettingsToStaticValues();
}

} // namespace
