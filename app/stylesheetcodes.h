// Style codes: placeholders in style-sheet text ("#STYLE_BACKGROUND+3",
// "STYLE_BORDERRADIUS-1", "STYLE_FONTSIZEMENU") for the colours, corner radii
// and font sizes of the current interface style. A style is a base colour
// (picked by the style code), a rounded-design flag and a font-size level;
// about forty shades are derived from the base colour, bright or dark by its
// grey mean. Every replacement also pushes the interface colours to the
// engine, whose drawing functions use them.
#pragma once

#include <QString>

namespace StyleSheetCodes {

enum Groups : int {
    GROUP_BACKGROUND = 0x01,
    GROUP_BORDERCOLOR = 0x02,
    GROUP_BOXCOLOR = 0x04,
    GROUP_BORDERRADIUS = 0x08,
    GROUP_TEXTCOLOR = 0x10,
    GROUP_MAINCOLOR = 0x20,
    GROUP_PROGRESSBARTEXT = 0x40,
    GROUP_SELECTCOLOR = 0x80,
    GROUP_ENGINECOLORS = 0x8000000,
    GROUP_ALL = 0x7fffffff,
};

struct Style
{
    int code = 2;          // 0..6 presets, 99 the free colour
    int color = 0x656565;  // 0xRRGGBB, used with code 99
    bool border = false;   // rounded design, used with code 99
    int fontSize = 0;      // 0, 1 or 2
};

// The base colour and rounded flag of a style.
void BaseColor(const Style& style, int* r, int* g, int* b, bool* rounded);

// Each channel times factor (single precision, truncated, clamped to 0..255)
// as six lower-case hexadecimal digits, or as "r,g,b".
QString RGBToHexString(int r, int g, int b, float factor);
QString RGBToString(int r, int g, int b, float factor);

QString ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded, int groups);
// Every group, then the font-size codes of the style's level.
QString ReplaceStyleSheetCodes(const QString& text, const Style& style);

} // namespace StyleSheetCodes
