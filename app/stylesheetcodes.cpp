/*
 * Turns placeholders in style-sheet text into colours, radii and font sizes by plain text
 * replacement driven by three tables. ReplaceStyleSheetCodes gets the base colour from BaseColor,
 * lets ReplaceStyleSheetCodefromColor work through the groups, then fills in the font sizes. The
 * grey mean of the base colour picks the bright or dark column throughout. The text is passed
 * along and returned as a copy, but the engine colour group also changes settings in the engine,
 * so a call is not free of side effects.
 */
#include "stylesheetcodes.h"

#include "GUI_Helper.h"

#include "MP_math.h"
#include "MP_settings.h"

namespace StyleSheetCodes {

namespace {

// One placeholder with its factors: bright applies when the base colour's grey mean is above 127,
// dark otherwise.
struct ColorCode
{
    const char* code;
    int group;
    float bright;
    float dark;
    bool grey; // scale the grey mean instead of the colour
};

// Within a group the suffixed forms come before the bare code, so that
// "STYLE_BACKGROUND+9" is never read as the bare code followed by "+9".
constexpr ColorCode kColorCodes[] = {
    {"STYLE_BACKGROUND+9", GROUP_BACKGROUND, 0.89f, 1.00f, false},
    {"STYLE_BACKGROUND+6", GROUP_BACKGROUND, 0.86f, 0.80f, false},
    {"STYLE_BACKGROUND+5", GROUP_BACKGROUND, 0.85f, 0.65f, false},
    {"STYLE_BACKGROUND+4", GROUP_BACKGROUND, 0.84f, 0.60f, false},
    {"STYLE_BACKGROUND+3", GROUP_BACKGROUND, 0.83f, 0.55f, false},
    {"STYLE_BACKGROUND+2", GROUP_BACKGROUND, 0.82f, 0.50f, false},
    {"STYLE_BACKGROUND+1", GROUP_BACKGROUND, 0.81f, 0.45f, false},
    {"STYLE_BACKGROUND", GROUP_BACKGROUND, 0.80f, 0.40f, false},
    {"STYLE_BORDERCOLOR+3", GROUP_BORDERCOLOR, 0.73f, 0.38f, false},
    {"STYLE_BORDERCOLOR+2", GROUP_BORDERCOLOR, 0.72f, 0.37f, false},
    {"STYLE_BORDERCOLOR+1", GROUP_BORDERCOLOR, 0.71f, 0.36f, false},
    {"STYLE_BORDERCOLOR", GROUP_BORDERCOLOR, 0.70f, 0.25f, false},
    {"STYLE_BOXCOLOR+1", GROUP_BOXCOLOR, 0.91f, 0.51f, false},
    {"STYLE_BOXCOLOR-1", GROUP_BOXCOLOR, 0.89f, 0.49f, false},
    {"STYLE_BOXCOLOR", GROUP_BOXCOLOR, 0.90f, 0.50f, false},
    {"STYLE_TEXTCOLOR-9", GROUP_TEXTCOLOR, 0.31f, 1.55f, true},
    {"STYLE_TEXTCOLOR-8", GROUP_TEXTCOLOR, 0.32f, 1.60f, true},
    {"STYLE_TEXTCOLOR-4", GROUP_TEXTCOLOR, 0.36f, 1.80f, true},
    {"STYLE_TEXTCOLOR-1", GROUP_TEXTCOLOR, 0.39f, 1.95f, true},
    {"STYLE_TEXTCOLOR+1", GROUP_TEXTCOLOR, 0.41f, 2.05f, true},
    {"STYLE_TEXTCOLOR+2", GROUP_TEXTCOLOR, 0.42f, 2.10f, true},
    {"STYLE_TEXTCOLOR", GROUP_TEXTCOLOR, 0.40f, 2.00f, true},
    {"STYLE_MAINCOLOR-2", GROUP_MAINCOLOR, 0.98f, 0.78f, false},
    {"STYLE_MAINCOLOR-1", GROUP_MAINCOLOR, 0.99f, 0.79f, false},
    {"STYLE_MAINCOLOR+1", GROUP_MAINCOLOR, 1.01f, 0.81f, false},
    {"STYLE_MAINCOLOR+2", GROUP_MAINCOLOR, 1.02f, 0.82f, false},
    {"STYLE_MAINCOLOR+3", GROUP_MAINCOLOR, 1.03f, 0.83f, false},
    {"STYLE_MAINCOLOR+5", GROUP_MAINCOLOR, 1.15f, 0.93f, false},
    {"STYLE_MAINCOLOR", GROUP_MAINCOLOR, 1.00f, 0.80f, false},
};

// One radius placeholder with its value for the rounded and for the square design.
struct RadiusCode
{
    const char* code;
    const char* rounded;
    const char* square;
};

// The same order rule as for the colours: the bare code comes last, or it would eat the start of
// the suffixed ones and leave "-3" behind in the sheet.
constexpr RadiusCode kRadiusCodes[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// One font placeholder; sizes is indexed by Style::fontSize.
struct FontCode
{
    const char* code;
    const char* sizes[3];
};

// No code here is the beginning of another, so the order of these rows is free.
constexpr FontCode kFontCodes[] = {
    {"STYLE_FONTSIZEMENU", {"11px", "14px", "16px"}},
    {"STYLE_FONTSIZETOOLTIP", {"10px", "11px", "12px"}},
    {"STYLE_FONTSIZEHEADLINE", {"10px", "12px", "14px"}},
    {"STYLE_FONTSIZESPINBOX", {"11px", "12px", "13px"}},
};

// Truncates first, then clamps: 101 at 2.0 gives 202, while 191 at 2.0 gives 382 and ends at 255.
int scaleChannel(int c, float factor)
{
    return MP_iclamp(int(float(c) * factor), 0, 255);
}

// The interface colours are not clamped: their factors never exceed 1.
int scaledColor(int r, int g, int b, float f)
{
    // Packs the channels as 0xRRGGBB. Each product must stay within 0 to 255, or it would carry
    // into the next channel: 101, 101, 101 at 0.40 gives 40 for each, 0x282828.
    return (int(float(r) * f) << 16) + (int(float(g) * f) << 8) + int(float(b) * f);
}

void replaceColorGroup(QString& text, int group, int r, int g, int b, bool bright)
{
    // Integer mean of the channels, used for text so that it stays neutral whatever the tint of
    // the base colour: 100, 69, 69 gives 79.
    const int m = (r + g + b) / 3;
    for (const ColorCode& c : kColorCodes) {
        if (c.group != group)
            continue;
        const float f = bright ? c.bright : c.dark;
        text.replace(QLatin1String(c.code), c.grey ? RGBToHexString(m, m, m, f) : RGBToHexString(r, g, b, f));
    }
    // The decimal form, for rgba() colours whose alpha the sheet appends.
    if (group == GROUP_TEXTCOLOR)
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), RGBToString(m, m, m, bright ? 0.4f : 2.0f));
}

// The factors repeat table rows: the button background matches STYLE_BACKGROUND+3, the hover
// colour STYLE_MAINCOLOR and the background STYLE_BACKGROUND. A change in the table needs the same
// change here to keep engine-drawn parts in line with the sheet.
void pushEngineColors(int r, int g, int b, bool bright)
{
    MP_UI_SetButtonBackgroundColor(scaledColor(r, g, b, bright ? 0.83f : 0.55f));
    // The bright factor would be 1, so the base colour is packed unscaled.
    MP_UI_SetButtonHoverColor(bright ? (r << 16) + (g << 8) + b : scaledColor(r, g, b, 0.80f));
    MP_UI_SetBackgroundColor(scaledColor(r, g, b, bright ? 0.80f : 0.40f));
    MP_UI_SetHighlightColor(0xFFFFFF);
    MP_UI_SetHighlightOpacity(0.09f);
    MP_UI_SetLineColor(bright ? 0x5F5F5F : 0xAFAFAF);
    MP_UI_SetFillColor(bright ? 0x7F7F7F : 0x9F9F9F);
    MP_UI_SetBorderColor(bright ? 0x4F4F4F : 0x2F2F2F);
}

} // namespace

// Writes through all four pointers without a check, so none may be null. Only the free colour,
// code 99, can switch the rounded design on.
void BaseColor(const Style& style, int* r, int* g, int* b, bool* rounded)
{
    static constexpr int presets[6][3] = {{88, 85, 101}, {100, 97, 75}, {101, 101, 101},
                                          {191, 191, 191}, {79, 79, 100}, {100, 69, 69}};
    *rounded = false;
    if (style.code == 99) {
        *r = (style.color & 0xFF0000) >> 16;
        *g = (style.color & 0x00FF00) >> 8;
        *b = style.color & 0x0000FF;
        *rounded = style.border;
    } else if (style.code >= 0 && style.code < 6) {
        *r = presets[style.code][0];
        *g = presets[style.code][1];
        *b = presets[style.code][2];
    } else {
        *r = 100;
        *g = 84;
        *b = 70;
    }
}

QString RGBToHexString(int r, int g, int b, float factor)
{
    return GUI::RGBToHexString(r, g, b, factor);
}

QString RGBToString(int r, int g, int b, float factor)
{
    return QString::asprintf("%d,%d,%d", scaleChannel(r, factor), scaleChannel(g, factor), scaleChannel(b, factor));
}

QString ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded, int groups)
{
    // The integer mean must exceed 127, so 127 is dark and 128 is bright. Of the preset colours
    // only 191, 191, 191 is bright.
    const bool bright = (r + g + b) / 3 > 127;
    static constexpr int order[] = {GROUP_BACKGROUND, GROUP_BORDERCOLOR, GROUP_ENGINECOLORS, GROUP_BOXCOLOR,
                                    GROUP_PROGRESSBARTEXT, GROUP_TEXTCOLOR, GROUP_SELECTCOLOR, GROUP_MAINCOLOR,
                                    GROUP_BORDERRADIUS};
    for (int group : order) {
        // The mask decides which groups run, the array above in which order. Without
        // GROUP_ENGINECOLORS in the mask the engine keeps its colours.
        if (!(groups & group))
            continue;
        switch (group) {
        case GROUP_ENGINECOLORS:
            pushEngineColors(r, g, b, bright);
            break;
        case GROUP_PROGRESSBARTEXT:
            // The digits come without a leading "#", which the sheet has to supply itself.
            text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(bright ? "212121" : "f1e7df"));
            break;
        case GROUP_SELECTCOLOR:
            text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bright ? "7fff7f" : "57af57"));
            break;
        case GROUP_BORDERRADIUS:
            for (const RadiusCode& c : kRadiusCodes)
                text.replace(QLatin1String(c.code), QLatin1String(rounded ? c.rounded : c.square));
            break;
        default:
            // The remaining groups are the ones with rows in kColorCodes.
            replaceColorGroup(text, group, r, g, b, bright);
            break;
        }
    }
    return text;
}

QString ReplaceStyleSheetCodes(const QString& text, const Style& style)
{
    int r = 0, g = 0, b = 0;
    bool rounded = false;
    BaseColor(style, &r, &g, &b, &rounded);
    // Every group, whatever the caller's mask: the engine colours go with
    // every call.
    QString result = ReplaceStyleSheetCodefromColor(text, r, g, b, rounded, GROUP_ALL);
    // A level outside 0 to 2 would index past the sizes, so it is skipped and the font codes stay
    // in the text unreplaced.
    if (style.fontSize >= 0 && style.fontSize <= 2) {
        for (const FontCode& c : kFontCodes)
            result.replace(QLatin1String(c.code), QLatin1String(c.sizes[style.fontSize]));
    }
    return result;
}

} // namespace StyleSheetCodes
