// Colour tables that the painter, the colour module and the stencils read,
// built once by MP_UI_Init and read-only afterwards, and the colour wheel
// behind the position picker's colour choice.
#include "MP_calc_sp.h"
#include "MP_math.h"

extern "C" {

// Three unsigned shorts per cell, in the order hue, saturation, value, with blue as the fastest
// index: a cell starts at ((red * levels + green) * levels + blue) * 3.
unsigned short MP_CM_RGB2HSVtable[MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * MP_CM_RGB2HSV_LEVELS * 3];
int MP_stencil_rgb[MP_STENCIL_CELLS * MP_STENCIL_CELLS * MP_STENCIL_CELLS];

void MP_CM_CreateRGB2HSVtable(void)
{
    const int n = MP_CM_RGB2HSV_LEVELS;
    // Dividing by n - 1 puts the first level at exactly 0 and the last at exactly 1, so black and
    // full white have cells of their own.
    const float maxLevel = static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) {
                float h, s, v;
                MP_UI_RGBtoHSV(&h, &s, &v, static_cast<float>(i) / maxLevel, static_cast<float>(j) / maxLevel,
                               static_cast<float>(k) / maxLevel);
                unsigned short* e = MP_CM_RGB2HSVtable + ((static_cast<size_t>(i) * n + j) * n + k) * 3;
                e[0] = static_cast<unsigned short>(static_cast<int>(65535.0f * h));
                e[1] = static_cast<unsigned short>(static_cast<int>(65535.0f * s));
                e[2] = static_cast<unsigned short>(static_cast<int>(65535.0f * v));
            }
        }
    }
}

// A cell holds the direction of its colour scaled to a length just under 255, so brightness nearly
// drops out: cell 16, 16, 16 has length 0.866, f = 1.153 and gives 147 per component, and cell 31,
// 31, 31 gives 147 too. Black stays 0.
void MP_StencilSetupTables(void)
{
    const int n = MP_STENCIL_CELLS;
    const float cells = static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) {
                const float a = static_cast<float>(i) / cells;
                const float b = static_cast<float>(j) / cells;
                const float c = static_cast<float>(k) / cells;
                // The 0.001 keeps the black cell finite; it also keeps every
                // component below 255.
                const float f = 1.0f / (MP_sqrt(a * a + b * b + c * c) + 0.001f);
                const int red = static_cast<int>(f * a * 255.0f);
                const int green = static_cast<int>(f * b * 255.0f);
                const int blue = static_cast<int>(f * c * 255.0f);
                MP_stencil_rgb[i * n * n + j * n + k] = (red << 16) | (green << 8) | blue;
            }
        }
    }
}

void MP_UI_PostoRGB(float* r, float* g, float* b, float x, float y)
{
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float d = MP_sqrt(dx * dx + dy * dy);
    if (d > 1.0f) {
        *r = *g = *b = 0.0f;
        return;
    }
    // atan2f gives -180..180, so after the shift hue 0 lies at y = 0 above the centre and hue 90
    // at x = 1.
    float hue = atan2f(dy, dx) * (180.0f / 3.14159265f) + 90.0f;
    while (hue < 0.0f)
        hue += 360.0f;
    while (hue >= 360.0f)
        hue -= 360.0f;
    // Distance from the centre is the saturation and its complement the value: white in the
    // centre, black on the rim.
    MP_UI_HSVtoRGB(r, g, b, hue / 360.0f, d, 1.0f - d);
}

} // extern "C"
