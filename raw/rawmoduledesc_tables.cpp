// The three descriptor tables of the RAW adjust window's value controls.
#include "rawmoduledesc.h"

#include "Helper_Math.h"

#include <QColor>
#include <QCoreApplication>

namespace
{
using V = SRawModuleData;
using G = CRawModuleGroupData;

// Stop lists of the sliders' groove gradients, from left to right.
constexpr const char G1[] = "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002";
// Green at the low end and red at the high end of Qualität. With the range 1 to 10 the olive
// middle stop stands for 5.5, and the default 3 lies at (3 - 1) / 9 = 0.22, still on the green
// side.
constexpr const char G2[] = "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f";
// Dark and light stripes for Entrauschen, whose width grows from 0.05 at the left to 0.18 at the
// right. G8 holds the same stripes mirrored, so change both together if they are to stay a pair.
constexpr const char G3[] = "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
constexpr const char G4[] = "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff";
// Shared by four rows: Farbwolken, Banding and the Mitteltöne sliders of Klarheit and
// Mikrodetails, so a new shade here changes all four. Its halfway colour is #7f7f7f, since (0x3f +
// 0xbf) / 2 = 0x7f.
constexpr const char G5[] = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// Shared by Glätten, Brillianz and Kontrast. The default of Kontrast, 0 in -100 to 100, falls at
// 0.5 and so on an interpolated #bfbfbf, while the other two start at the grey left end.
constexpr const char G6[] = "stop:0 #7f7f7f, stop:1 #ffffff";
constexpr const char G7[] = "stop:0 #efefef, stop:1 #7f7f7f";
// Stripes for Schärfen that narrow from 0.18 to 0.05. Each position is 1 minus one of G3's, for
// example 0.32 against 0.68.
constexpr const char G8[] = "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
// The grey stop at 0.5 marks the neutral place of Cyan/Rot: its default 0 in -100 to 100 gives (0
// + 100) / 200 = 0.5. With the stop elsewhere, the groove would show a tint at a setting of 0. G10
// and G11 are built the same way.
constexpr const char G9[] = "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000";
constexpr const char G10[] = "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00";
constexpr const char G11[] = "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff";
// For Weiß in the colour balance. Without a middle stop the default 0 shows the average of the
// ends, (0x9f + 0xff) / 2 = 0xcf.
constexpr const char G12[] = "stop:0 #9f9f9f, stop:1 #ffffff";
// Pale cyan to pale red for the Cyan/Rot row of Weiß. Two stops are enough for a neutral middle,
// because in each channel 0x7f and 0xdf average to 0xaf, which gives #afafaf at the default 0.
constexpr const char G13[] = "stop:0 #7fdfdf, stop:1 #df7f7f";
constexpr const char G14[] = "stop:0 #df7fdf, stop:1 #7fdf7f";
// Pale yellow to pale blue, the last of the three Weiß pairs. Keep the values 0x7f and 0xdf
// swapped between the ends in every channel, or the middle gets a tint.
constexpr const char G15[] = "stop:0 #dfdf7f, stop:1 #7f7fdf";
constexpr const char G16[] = "stop:0 #000000, stop:1 #5f5f5f";
constexpr const char G17[] = "stop:0 #1f5f5f, stop:1 #5f1f1f";
constexpr const char G18[] = "stop:0 #5f1f5f, stop:1 #1f5f1f";
constexpr const char G19[] = "stop:0 #5f5f1f, stop:1 #1f1f5f";
constexpr const char G20[] = "stop:0 #0f0f0f, stop:1 #ffffff";
// A narrow span around #7f7f7f for EV Feinheit. The ends of that slider, -100 and 100, are
// labelled -1 EV and 1 EV, a tenth of the span of the EV slider that uses G20.
constexpr const char G21[] = "stop:0 #5f5f5f, stop:1 #9f9f9f";
// Shared by Helligkeit and, far down the table, Randlicht, which differ in range (-100 to 100 and
// -1000 to 1000). Both defaults are 0 and lie at 0.5, where the ends average to #7f7f7f.
constexpr const char G22[] = "stop:0 #0f0f0f, stop:1 #efefef";
constexpr const char G23[] = "stop:0 #2f2f2f, stop:1 #cfcfcf";
constexpr const char G24[] = "stop:0 #000000, stop:1 #bfbfbf";
constexpr const char G25[] = "stop:0 #3f3f3f, stop:1 #000000";
constexpr const char G26[] = "stop:0 #c0c0c0, stop:1 #ffffff";
constexpr const char G27[] = "stop:0 #404040, stop:1 #ffffff";
// For Schwarzpunkt, whose range is 0 to 50 %. The colours follow the scale: 50 % of 255 is about
// 0x7f, so the right end is the grey that the setting stands for.
constexpr const char G28[] = "stop:0 #000000, stop:1 #7f7f7f";
// Continues G28 for Weißpunkt with the range 50 to 100 %: #808080 at 50, white at 100. The default
// 100 lies at (100 - 50) / 50 = 1, the white end.
constexpr const char G29[] = "stop:0 #808080, stop:1 #ffffff";
// Five flat bands instead of a ramp, for Klarheit. Each edge is a pair of stops 0.001 apart, such
// as 0.2 and 0.201; pull a pair apart and the edge becomes a blend. The default 0 in -100 to 300
// gives 100 / 400 = 0.25 and so falls in the second band.
constexpr const char G30[] = "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f";
// The darkest ramp of the detail sliders' trio, used for Schatten under both Klarheit and
// Mikrodetails; G5 serves Mitteltöne and G32 Lichter. Their default 100 in 0 to 200 lies at 0.5.
constexpr const char G31[] = "stop:0 #1f1f1f, stop:1 #3f3f3f";
constexpr const char G32[] = "stop:0 #bfbfbf, stop:1 #efefef";
// Nine bands for Mikrodetails, built with the same stop pairs as G30 but about 0.11 wide. They
// start with G30's five greys and go on to larger contrast, up to #3f3f3f beside #bfbfbf. The
// default at 0.25 falls in the third band, 0.221 to 0.33.
constexpr const char G33[] = "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf";
// For Beugung Grün: magenta against green with grey at 0.5, the place of the default 0 in -1000 to
// 1000. G35 and G36 keep the same layout for blue and red.
constexpr const char G34[] = "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f";
constexpr const char G35[] = "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf";
constexpr const char G36[] = "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f";
// For Aberrationsk.: red, green and blue lie in the left third, and grey follows at 0.50 before
// the run to white. The default 0 is on the red end.
constexpr const char G37[] = "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff";
// For Farbdynamik: grey up to blue at 0.5, then green at 0.75 and red at 1. G39, G40 and G41 use
// the same four positions. The default 0 in -100 to 100 lies on the blue stop.
constexpr const char G38[] = "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f";
// A brighter G38 for Leuchtkraft. Its range is lopsided, -100 to 300 with default 100, yet (100 +
// 100) / 400 = 0.5 puts the default on the blue stop as well.
constexpr const char G39[] = "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000";
constexpr const char G40[] = "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f";
// The light version for the Lichter row of the colour sliders: it starts at white, then has the
// same blue and green stops as G38.
constexpr const char G41[] = "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f";
// Grey to red for Gamma Rot. In G42 to G44 the default 0 of the range 0 to 100 is the left end, so
// an untouched slider sits on grey.
constexpr const char G42[] = "stop:0 #7f7f7f, stop:1 #ef3f3f";
constexpr const char G43[] = "stop:0 #7f7f7f, stop:1 #3fef3f";
constexpr const char G44[] = "stop:0 #7f7f7f, stop:1 #3f3fef";
// For Farbwinkel, with stops about a sixth apart, which is 60° of the range -180 to 180. The
// default 0 gives (0 + 180) / 360 = 0.5, the reddish stop #9f5f5f.
constexpr const char G45[] = "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f";
// First of eight ramps, G46 to G53, one for each palette row in table order. They leave the same
// grey; the default 0 in -100 to 100 lies halfway, so the slider rests on a half-strength colour,
// here about #bf3f3f.
constexpr const char G46[] = "stop:0 #7f7f7f, stop:1 #ff0000";
constexpr const char G47[] = "stop:0 #7f7f7f, stop:1 #ff7f00";
constexpr const char G48[] = "stop:0 #7f7f7f, stop:1 #ffff00";
constexpr const char G49[] = "stop:0 #7f7f7f, stop:1 #00ff00";
constexpr const char G50[] = "stop:0 #7f7f7f, stop:1 #007fff";
constexpr const char G51[] = "stop:0 #7f7f7f, stop:1 #0000ff";
constexpr const char G52[] = "stop:0 #7f7f7f, stop:1 #7f00ff";
constexpr const char G53[] = "stop:0 #7f7f7f, stop:1 #ff00ff";
// Dark centre between light ends, for Linsenkorrektur and the two Verschiebung rows. All three
// default to 0 in -1000 to 1000, so the darkest point is the untouched position.
constexpr const char G54[] = "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf";
// White centre for Drehung, right at the default 0 of its range -1200 to 1200; no other row uses
// this list.
constexpr const char G55[] = "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f";
// Light centre between dark ends, G54 with its two colours exchanged. Shared by Vertikal,
// Horizontal and both Trapez rows, so an edit reaches four sliders.
constexpr const char G56[] = "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f";
// For Zoom, whose range is 500 to 1500. The default 1000 gives (1000 - 500) / 1000 = 0.5, so the
// grey centre again marks the untouched position.
constexpr const char G57[] = "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef";
// For the two Strecken rows. Their default 0 is at 0.5 but has no stop of its own; it shows the
// average of the ends, 0x87.
constexpr const char G58[] = "stop:0 #2f2f2f, stop:1 #dfdfdf";
// One flat colour for Aspekt, still written as two equal stops so that the string has the form of
// a stop list like the others.
constexpr const char G59[] = "stop:0 #7f7f7f, stop:1 #7f7f7f";
constexpr const char G60[] = "stop:0 #8f8f8f, stop:1 #5f5f5f";
constexpr const char G61[] = "stop:0 #dfdfdf, stop:1 #7f7f7f";
// For Gauss-Blur: the stripe positions of G3, but the stripes fade in pairs toward grey, from
// #3f3f3f and #bfbfbf down to a plain #7f7f7f at 1. The groove loses contrast as the setting
// rises.
constexpr const char G62[] = "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f";
constexpr const char G63[] = "stop:0 #7f7f7f, stop:1 #efefef";
constexpr const char G64[] = "stop:0 #7f7f7f, stop:1 #af976f";
// For Filmkorn: the stripe positions of G8, with the contrast growing from none at 0 to #cfcfcf
// against #2f2f2f at the right. It is the counterpart of G62, whose stripes fade.
constexpr const char G65[] = "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f";
// Shared by the four Verlauf rows. Dark, mid and light stand for dunkel, 0 and hell; the default 0
// in -100 to 100 sits on the stop at 0.5.
constexpr const char G66[] = "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf";
// One slider as plain literals, with no QString and no translation done yet; the container's
// constructor turns each row into an SRawModuleSliderDesc. Rows fill the fields by position, so
// inserting or reordering members here shifts every row.
struct SSliderRow
{
    // An EItem as a plain number, cast in the constructor. It has to match the enumeration, since
    // groups, availability and FindDesc look a control up by this item and not by its row.
    int item;
    // The value the slider edits; DefaultData stores the row's relative default under it.
    V::EValueFloat value;
    // min, max and defaultValue are in the slider's own units; GetDefaultRel turns them into a
    // position. minImageSize is the shorter picture side from which the control is usable:
    // Klarheit with 500 stays inactive at 400, while -1 sets no limit.
    int min, max, defaultValue, minImageSize;
    // German source text, marked but not yet translated. The constructor looks it up with exactly
    // this spelling, so even the trailing blank in "hoch " of Qualität is part of the key.
    const char* label;
    const char* left;
    const char* right;
    // Taken over as written, without a translation lookup. It is read as UTF-8, because ‰ and °
    // are outside ASCII.
    const char* unit;
    const char* gradient;
    const char* toolTip; // after "tooltip Raw Adjust Window "
};

// The visible texts of a slider are marked for the translation tool under
// the context in which the container looks them up.
// Rows 28 to 30 and 67 to 70 are in this order on purpose: it is the order
// in which the controls are built, not the order of their items.
const SSliderRow kSliders[] = {
    {0, V::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), "K", G1, "Weißabgleich Temperatur"},
    {5, V::eDENOISE_QUALITY, 1, 10, 3, 10, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), "", G2, "EntrauschenSchärfen Qualität"},
    {6, V::eDENOISE_NOISE, 0, 1000, 0, 10, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "‰", G3, "EntrauschenSchärfen Entrauschen"},
    {7, V::eDENOISE_COLOR, 0, 100, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G4, "EntrauschenSchärfen Farbe"},
    {8, V::eDENOISE_COLORCLOUDS, 0, 100, 0, 250, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G5, "EntrauschenSchärfen Farbwolken"},
    {9, V::eDENOISE_BANDING, 0, 100, 0, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G5, "EntrauschenSchärfen Banding"},
    {10, V::eDENOISE_SMOOTH, 0, 1000, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), "‰", G6, "EntrauschenSchärfen Glätten"},
    {11, V::eDENOISE_HOTPIXEL, 0, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), "‰", G7, "EntrauschenSchärfen Hotpixel"},
    {12, V::eDENOISE_SHARPEN, 0, 1000, 0, 10, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "‰", G8, "EntrauschenSchärfen Schärfen"},
    {13, V::eCOLORBALANCE_CR, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), "%", G9, "Farbbalance CyanRot"},
    {14, V::eCOLORBALANCE_MG, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), "%", G10, "Farbbalance MagentaGrün"},
    {15, V::eCOLORBALANCE_YB, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), "%", G11, "Farbbalance GelbBlau"},
    {16, V::eCOLORBALANCE_WHITE, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G12, "Farbbalance Weiß"},
    {17, V::eCOLORBALANCE_WHITE_CR, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G13, "Farbbalance Weiß CyanRot"},
    {18, V::eCOLORBALANCE_WHITE_MG, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G14, "Farbbalance Weiß MagentaGrün"},
    {19, V::eCOLORBALANCE_WHITE_YB, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G15, "Farbbalance Weiß GelbBlau"},
    {20, V::eCOLORBALANCE_BLACK, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G16, "Farbbalance Schwarz"},
    {21, V::eCOLORBALANCE_BLACK_CR, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G17, "Farbbalance Schwarz CyanRot"},
    {22, V::eCOLORBALANCE_BLACK_MG, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G18, "Farbbalance Schwarz MagentaGrün"},
    {23, V::eCOLORBALANCE_BLACK_YB, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "%", G19, "Farbbalance Schwarz GelbBlau"},
    {24, V::eEXPOSE_EV, -10, 10, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"), "", G20, "Belichtung EV"},
    {25, V::eEXPOSE_EV_FINE, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"), "%", G21, "Belichtung EV Feinheit"},
    {26, V::eEXPOSE_BRILLIANCE, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), "%", G6, "Belichtung Brillianz"},
    {27, V::eEXPOSE_GAMMA, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G22, "Belichtung Helligkeit"},
    {28, V::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G23, "Belichtung Dynamische Helligkeit"},
    {29, V::eEXPOSE_CONTRAST, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G6, "Belichtung Kontrast"},
    {30, V::eEXPOSE_SHADOWS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", G24, "Belichtung Schatten"},
    {32, V::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", G25, "Belichtung Schatten Normalisieren"},
    {33, V::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", G26, "Belichtung Lichter Normalisieren"},
    {31, V::eEXPOSE_LIGHTS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", G27, "Belichtung Lichter"},
    {34, V::eEXPOSE_BLACKPOINT, 0, 50, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), "%", G28, "Belichtung Schwarzpunkt"},
    {35, V::eEXPOSE_WHITEPOINT, 50, 100, 100, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), "%", G29, "Belichtung Weißpunkt"},
    {36, V::eDETAIL_CLARITY, -100, 300, 0, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), "%", G30, "Detail Klarheit"},
    {37, V::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G31, "Detail Klarheit Schatten"},
    {38, V::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G5, "Detail Klarheit Mitteltöne"},
    {39, V::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G32, "Detail Klarheit Lichter"},
    {40, V::eDETAIL_MICRODETAIL, -100, 300, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G33, "Detail Mikrodetails"},
    {41, V::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G31, "Detail Mikrodetails Schatten"},
    {42, V::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G5, "Detail Mikrodetails Mitteltöne"},
    {43, V::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G32, "Detail Mikrodetails Lichter"},
    {44, V::eCOLOR_CA_GREEN, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", G34, "Farbe Beugung Grün"},
    {45, V::eCOLOR_CA_BLUE, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", G35, "Farbe Beugung Blau"},
    {46, V::eCOLOR_CA_RED, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "‰", G36, "Farbe Beugung Rot"},
    {47, V::eCOLOR_ABERRATION, 0, 100, 0, 30, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G37, "Farbe Aberrationskorrektur"},
    {48, V::eCOLOR_DYNAMIC, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G38, "Farbe Farbdynamik"},
    {49, V::eCOLOR_INTENSITY, -100, 300, 100, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G39, "Farbe Leuchtkraft"},
    {50, V::eCOLOR_SHADOWS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", G40, "Farbe Schatten"},
    {51, V::eCOLOR_LIGHTS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", G41, "Farbe Lichter"},
    {52, V::eCOLOR_GAMMA_RED, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", G42, "Farbe Gamma Rot"},
    {53, V::eCOLOR_GAMMA_GREEN, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", G43, "Farbe Gamma Grün"},
    {54, V::eCOLOR_GAMMA_BLUE, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", G44, "Farbe Gamma Blau"},
    {55, V::eCOLOR_HUE, -180, 180, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"), "°", G45, "Farbe Farbwinkel"},
    {56, V::ePALETTE_RED, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G46, "Palette Rot"},
    {57, V::ePALETTE_ORANGE, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G47, "Palette Orange"},
    {58, V::ePALETTE_YELLOW, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G48, "Palette Gelb"},
    {59, V::ePALETTE_GREEN, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G49, "Palette Grün"},
    {60, V::ePALETTE_CYAN, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G50, "Palette Himmelblau"},
    {61, V::ePALETTE_BLUE, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G51, "Palette Königsblau"},
    {62, V::ePALETTE_PURPLE, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G52, "Palette Violett"},
    {63, V::ePALETTE_MAGENTA, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G53, "Palette Magenta"},
    {65, V::eDISTORTION_VIGNETTE, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "‰", G22, "Verzeichnung Randlicht"},
    {66, V::eDISTORTION_LENS, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), "‰", G54, "Verzeichnung Linsenkorrektur"},
    {67, V::eDISTORTION_ROTATE, -1200, 1200, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "'", G55, "Verzeichnung Drehung"},
    {69, V::eDISTORTION_VERTICAL, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), "‰", G56, "Verzeichnung Vertikal"},
    {70, V::eDISTORTION_HORIZONTAL, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", G56, "Verzeichnung Horizontal"},
    {71, V::eDISTORTION_ZOOM, 500, 1500, 1000, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), "‰", G57, "Verzeichnung Zoom"},
    {72, V::eDISTORTION_TRAPEZV, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", G56, "Verzeichnung Trapez Vertikal"},
    {73, V::eDISTORTION_TRAPEZH, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", G56, "Verzeichnung Trapez Horizontal"},
    {74, V::eDISTORTION_STRETCHH, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "‰", G58, "Verzeichnung Strecken Horizontal"},
    {75, V::eDISTORTION_STRETCHV, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", G58, "Verzeichnung Strecken Vertikal"},
    {76, V::eDISTORTION_ASPECT, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), "‰", G59, "Verzeichnung Aspekt"},
    {77, V::eDISTORTION_SCROLLH, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), "‰", G54, "Verzeichnung Verschiebung L-R"},
    {78, V::eDISTORTION_SCROLLV, -1000, 1000, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "‰", G54, "Verzeichnung Verschiebung O-U"},
    {80, V::eFX_FOG, 0, 100, 0, 250, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", G60, "FX DunstNebel"},
    {81, V::eFX_HIGHLIGHTS, 0, 100, 0, 20, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G61, "FX Spitzlichter Retten"},
    {82, V::eFX_GAUSS_BLUR, 0, 100, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G62, "FX Gauss-Blur"},
    {83, V::eFX_AURA, 0, 100, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G63, "FX Aura"},
    {84, V::eFX_SEPIA, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G64, "FX Sepia"},
    {85, V::eFX_GRAIN, 0, 100, 0, 20, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", G65, "FX Filmkorn"},
    {86, V::eFX_ND_TOP, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G66, "FX Verlauf Oben"},
    {87, V::eFX_ND_BOTTOM, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G66, "FX Verlauf Unten"},
    {88, V::eFX_ND_LEFT, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G66, "FX Verlauf Links"},
    {89, V::eFX_ND_RIGHT, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", G66, "FX Verlauf Rechts"},
};

// Completes a row's short tooltip name to the full lookup key, for example "FX Aura" to "tooltip
// Raw Adjust Window FX Aura". The part is decoded as UTF-8 because names such as "Weißabgleich
// Temperatur" hold non-ASCII letters.
QString tooltipKey(const char* part) { return QStringLiteral("tooltip Raw Adjust Window ") + QString::fromUtf8(part); }
} // namespace


// Appends one descriptor per row in table order, which is then the index order of GetDesc. The
// texts are translated here once, so the translator has to be installed before the container is
// built; a later change of language does not reach these strings. A text with no translation comes
// back as its source text.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    // Must equal the first argument of the QT_TRANSLATE_NOOP marks in the table; with another
    // context the lookup would miss their translations and leave the German texts.
    const char* context = "CRawModuleSliderDescContainer";
    for (const SSliderRow& r : kSliders) {
        // Kept in a named variable because translate takes a char pointer, and constData is valid
        // only as long as this array lives unchanged.
        const QByteArray key = tooltipKey(r.toolTip).toUtf8();
        // The inner value descriptor carries value, item and size limit; range, default and texts
        // are added around it. For the first row that is item 0, limit -1, range 1000 to 14500 and
        // default 5700.
        m_aDescs.append(SRawModuleSliderDesc(
            SRawModuleValueDesc<V::EValueFloat>(r.value, static_cast<G::EItem>(r.item), r.minImageSize), r.min,
            r.max, r.defaultValue, QCoreApplication::translate(context, r.label),
            QCoreApplication::translate(context, r.left), QCoreApplication::translate(context, r.right),
            QString::fromUtf8(r.unit), QString::fromUtf8(r.gradient),
            QCoreApplication::translate(context, key.constData())));
    }
}

// Builds the red, green and blue number boxes that the colour picker places in itself. The rows
// differ in value and border colour and share one tooltip.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    const struct
    {
        V::EValueFloat value;
        QRgb border;
        const char* toolTip;
    } rows[] = {{V::eWHITEBALANCE_RED, qRgb(0xbf, 0x2f, 0x2f), "Weißabgleich Farbe"},
                {V::eWHITEBALANCE_GREEN, qRgb(0x1f, 0x6f, 0x1f), "Weißabgleich Farbe"},
                {V::eWHITEBALANCE_BLUE, qRgb(0x3f, 0x3f, 0xdf), "Weißabgleich Farbe"}};
    for (const auto& r : rows) {
        // name() gives the colour as #rrggbb, so the red row gets border-color: #bf2f2f.
        const QString style = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                  .arg(QColor(r.border).name());
        const QByteArray key = tooltipKey(r.toolTip).toUtf8();
        // The one-argument descriptor takes its item number from the value, so the numbers of
        // these three must agree in both enumerations; it also sets the size limit to -1. Default
        // 255 in 0 to 255 is the relative position 1.
        m_aDescs.append(SRawModuleSpinBoxDesc(SRawModuleValueDesc<V::EValueFloat>(r.value), 0, 255, 255, style,
                                              QCoreApplication::translate("CRawModuleSpinBoxDescContainer",
                                                                          key.constData())));
    }
}

// Adds the two switches; their defaults, on for fitting and off for the panorama, go unchanged
// into DefaultData.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    const char* context = "CRawModuleCheckBoxDescContainer";
    const QByteArray autofit = tooltipKey("DistortionAutofit").toUtf8();
    const QByteArray panorama = tooltipKey("PanoramaMode").toUtf8();
    // The limit -1 keeps this switch usable even with no picture, when Activate gets 0.
    m_aDescs.append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<V::EValueBool>(V::eDISTORTION_AUTOFIT, G::eITEM_DISTORTION_AUTOFIT, -1), true, 20,
        QCoreApplication::translate(context, "Automatisch einpassen"),
        QCoreApplication::translate(context, autofit.constData())));
    m_aDescs.append(SRawModuleCheckBoxDesc(
        SRawModuleValueDesc<V::EValueBool>(V::ePANORAMA_MODE, G::eITEM_PANORAMA_MODE, -1), false, 15,
        QCoreApplication::translate(context, "360-Grad Panorama-Modus"),
        QCoreApplication::translate(context, panorama.constData())));
}
