// The film look: one fixed sequence of kernels on the result, driven by the
// chosen film type's values scaled by the film intensity. Each step runs only
// when its value moves the picture away from neutral. The colour tonings
// below share its kernel calls.
#include <cmath>
#include <cstring>

#include "postprocessing/CColorTones.h"
#include "postprocessing/CFilmTypeTable.h"
#include "postprocessing/CPostProcessing.h"
#include "postprocessing/CPostProcessing_run.h"

namespace {

// The braced list becomes the six y values PP_SetCurve writes into the block, all 1, so the steps
// that use it leave their curve flat at full height.
void setUnitCurve(float* block)
{
    PP_SetCurve(block, {1, 1, 1, 1, 1, 1});
}

// Blend mode 0 at full opacity.
void setLayer(float* block)
{
    block[0] = 0.0f;
    block[1] = 100.0f;
}

// The film step clears every control set before each kernel.
class CFilmPass : public CPassRecord
{
public:
    using CPassRecord::CPassRecord;
    // Zeroes the parameter array of the record and hands it back, so callers fill it as
    // p[block][slot]. Anything a step does not write is 0, including the block after its layer
    // combination. It dereferences rec() unchecked, so call it only after valid() has returned
    // true.
    float (*clear())[MP_MAX_PARAMETERSETS]
    {
        std::memset(rec()->p, 0, sizeof(rec()->p));
        return rec()->p;
    }
    // Uses the record exactly as filled; clear() has already zeroed what follows the layer block.
    // The -1 means no progress category.
    void run(const char* kernel) { runAsIs(kernel, -1, 0.0f, 0.0f); }
};

// Treats a distance below 0.001 as neutral, so rounding in the intensity scaling does not start a
// kernel: 0.5004 against 0.5 does not move, 0.502 does.
bool moves(float value, float neutral)
{
    return std::fabs(value - neutral) >= 0.001f;
}

} // namespace

// Reads one row of film values and runs the steps top to bottom in place, so each kernel works on
// the result of the one before. Most values are faded towards neutral by the intensity a. Graining
// and the black and white points are not, so they still act at a = 0.
void CPostProcessing::ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                                      QSize size)
{
    if (m_iFilmTyp < 1 || !buffer)
        return;
    IPostProcessingHost* host = Host();
    // Host, table and row may each be null; a gap anywhere in this chain leaves the picture as it
    // is.
    const CFilmTypeTable* table = host ? host->FilmTypes() : nullptr;
    const CFilmTypeTable::SRow* row = table ? table->Row(m_iFilmTyp) : nullptr;
    if (!row)
        return;
    CFilmPass pass(fullWidth, fullHeight, buffer, size);
    if (!pass.valid())
        return;
    // Takes an int so that ePalRed + i can address the eight palette columns in the loop below.
    auto f = [row](int column) { return (*row)[static_cast<size_t>(column)]; };
    const float a = m_fFilmIntensity;
    using T = CFilmTypeTable;

    const float l = a * f(T::eInfrared);
    if (l > 0.005f) {
        auto p = pass.clear();
        // The six values fade from 0.5 each at l = 0 to the fixed mix 0, 0.4, 1, 0.1, 0, 0 at l =
        // 1. At l = 0.5 they are 0.25, 0.45, 0.75, 0.3, 0.25, 0.25.
        const float m = 0.5f * (1.0f - l);
        p[0][0] = m;
        p[1][0] = m + 0.4f * l;
        p[2][0] = m + l;
        p[3][0] = m + 0.1f * l;
        p[4][0] = m;
        p[5][0] = m;
        setLayer(p[6]);
        pass.run("MP_calcPixelHueExpose");
    }

    float palette[8];
    bool paletteMoves = false;
    for (int i = 0; i < 8; ++i) {
        const float x = a * (f(T::ePalRed + i) - 0.5f);
        // The exponent 0.75 lifts small deviations. A column of 0.75 at a = 1 gives x = 0.25 and a
        // palette value of about 0.854. pow() gets the magnitude and copysign restores the sign,
        // because a negative base with a fractional exponent yields NaN.
        palette[i] = std::copysign(std::pow(std::fabs(x), 0.75f), x) + 0.5f;
        paletteMoves = paletteMoves || moves(palette[i], 0.5f);
    }
    if (paletteMoves) {
        // One moved value is enough to run the kernel, and then all eight must be written: after
        // clear() an omitted one would be 0, not the neutral 0.5.
        auto p = pass.clear();
        for (int i = 0; i < 8; ++i)
            p[i][0] = palette[i];
        setLayer(p[8]);
        pass.run("MP_calcPixelColorPalette");
    }

    // Only the amount follows the intensity; the colour in slots 2 to 4 of block 1 comes unscaled
    // from the row.
    const float C = a * f(T::eColorizeI);
    if (moves(C, 0.0f)) {
        auto p = pass.clear();
        p[0][0] = C;
        p[1][2] = f(T::eColorizeR);
        p[1][3] = f(T::eColorizeG);
        p[1][4] = f(T::eColorizeB);
        setLayer(p[2]);
        pass.run("MP_calcPixelColorMix");
    }

    const float D = a * f(T::eVignette);
    if (moves(D, 0.0f)) {
        auto p = pass.clear();
        // Maps a signed value around 0 to one around 0.5: D = 0.4 becomes 0.7, D = -0.4 becomes
        // 0.3.
        p[0][0] = 0.5f * D + 0.5f;
        p[1][0] = 0.1f;
        p[2][0] = 1.0f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        p[4][2] = p[4][3] = p[4][4] = 1.0f;
        setLayer(p[5]);
        pass.run("MP_calcPixelVignette");
    }

    const float E = a * f(T::eGradation);
    if (moves(E, 0.0f)) {
        auto p = pass.clear();
        // A positive E steepens the middle of the curve, a negative one flattens it, with both
        // ends fixed. E = 0.1 gives 0, 0.1, 0.35, 0.65, 0.9, 1.
        PP_SetCurve(p[0], {0.0f, 0.2f - E, 0.4f - 0.5f * E, 0.6f + 0.5f * E, 0.8f + E, 1.0f});
        setLayer(p[1]);
        pass.run("MP_calcPixelGradationLagrange");
    }

    // For values whose neutral point is 0.5, the intensity mixes the column with 0.5 instead of
    // scaling it: a = 0.5 and a column of 0.8 give 0.4 + 0.25 = 0.65. Scaling alone would drag the
    // value towards 0 as the intensity falls.
    const float B = a * f(T::eBrightness) + 0.5f * (1.0f - a);
    const float K = a * f(T::eContrast) + 0.5f * (1.0f - a);
    if (moves(B, 0.5f) || moves(K, 0.5f)) {
        auto p = pass.clear();
        p[0][0] = B;
        p[1][0] = K;
        p[2][0] = 0.5f;
        setUnitCurve(p[3]);
        setLayer(p[4]);
        pass.run("MP_calcPixelBasicTools");
    }

    const float H = a * f(T::eDenoiseSharp);
    if (moves(H, 0.0f)) {
        auto p = pass.clear();
        // The size of H is the strength, its sign picks the kernel: negative smooths, positive
        // sharpens.
        p[0][0] = std::fabs(H);
        setUnitCurve(p[1]);
        setLayer(p[2]);
        pass.run(H < 0 ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }

    const float I = a * f(T::eSaturation) + 0.5f * (1.0f - a);
    if (moves(I, 0.5f)) {
        auto p = pass.clear();
        p[0][0] = I;
        setUnitCurve(p[1]);
        setLayer(p[2]);
        pass.run("MP_calcPixelColorIntensity");
    }

    // Same mixing as above, but towards 0.36, the neutral temperature: a = 0.5 and a column of 0.5
    // give 0.43.
    const float J = a * f(T::eTemperature) + 0.36f * (1.0f - a);
    if (moves(J, 0.36f)) {
        auto p = pass.clear();
        p[0][0] = J;
        setUnitCurve(p[1]);
        setLayer(p[2]);
        pass.run("MP_calcPixelColorTemperature");
    }

    // The strength is its own setting, independent of the intensity; the film row supplies only
    // the grain size.
    if (moves(m_fFilmGraining, 0.0f)) {
        auto p = pass.clear();
        p[0][0] = m_fFilmGraining;
        p[1][0] = f(T::eGrainSize);
        PP_SetCurve(p[2], {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        setLayer(p[3]);
        pass.run("MP_calcPixelAddGrain");
    }

    const float R = a * f(T::eAura);
    if (moves(R, 0.0f)) {
        auto p = pass.clear();
        p[0][0] = 0.2f;
        p[1][0] = R;
        p[2][0] = 0.25f * R;
        setLayer(p[3]);
        pass.run("MP_calcPixelGaussAura");
    }

    // Taken straight from the row; 0 and 1 are the neutral pair. This step comes last, so it also
    // shifts the grain and aura added above.
    if (moves(f(T::eBlackPoint), 0.0f) || moves(f(T::eWhitePoint), 1.0f)) {
        auto p = pass.clear();
        p[0][0] = f(T::eBlackPoint);
        p[1][0] = f(T::eWhitePoint);
        setLayer(p[2]);
        pass.run("MP_calcPixelmanualbwpoint");
    }
}

namespace {

// One toning: which of the two colours (1 or 2) and its masking curve over
// the luminance, as multiples of the amount.
struct SToning
{
    // Indexes the rows of `colours` in ProcessColorTones directly, hence 1 or 2, with 0 marking an
    // empty entry.
    int colour;
    float y[6];
};

// Per type 1..8 the first and, for the two-colour types, the second toning
// (colour 0: none). The two-colour types tint the shadows with the
// complementary colour and the highlights with the tone colour.
const SToning kTonings[8][2] = {
    {{1, {1, 1, 1, 1, 1, 1}}, {0, {}}},
    {{1, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}}, {0, {}}},
    {{1, {0, 0.1f, 0.3f, 0.7f, 0.9f, 1}}, {0, {}}},
    {{1, {0, 0.5f, 0.9f, 0.9f, 0.5f, 0}}, {0, {}}},
    {{2, {1, 0.9f, 0.7f, 0.3f, 0.1f, 0}}, {1, {0, 0.35f, 0.6f, 0.75f, 0.9f, 1}}},
    {{2, {1, 0.6f, 0.2f, 0.05f, 0.02f, 0}}, {1, {0, 0.05f, 0.1f, 0.3f, 0.8f, 1}}},
    {{2, {1, 0.9f, 0.65f, 0.36f, 0.09f, 0}}, {1, {0, 0.09f, 0.36f, 0.65f, 0.9f, 1}}},
    {{2, {1, 0.8f, 0.1f, 0.1f, 0.8f, 1}}, {1, {0, 0.14f, 0.85f, 0.85f, 0.14f, 0}}},
};

} // namespace

// Tints the picture in place with one kernel run per filled entry of the type's row. For the
// two-colour types the second run works on the picture the first has already tinted.
void CPostProcessing::ProcessColorTones(unsigned int fullWidth, unsigned int fullHeight, bool, unsigned short* buffer,
                                        QSize size, int type, float amount, float saturation)
{
    if (type < 1 || type > 8 || !buffer)
        return;
    // The toning colours are the dock's; without a dock there are none.
    IPostProcessingHost* host = Host();
    if (!host)
        return;
    const SPostProcessingDockState state = host->DockState();
    if (!state.bDockExists)
        return;
    // Row 0 stays zero and unused, so that toning.colour can serve as the index without an offset.
    float colours[3][3] = {};
    ColorTones::Colors(state.fColorTonesAngle, &colours[1][0], &colours[1][1], &colours[1][2], &colours[2][0],
                       &colours[2][1], &colours[2][2]);
    for (int k = 1; k <= 2; ++k)
        ColorTones::Saturate(colours[k][0], colours[k][1], colours[k][2], saturation, &colours[k][0],
                             &colours[k][1], &colours[k][2]);

    CFilmPass pass(fullWidth, fullHeight, buffer, size);
    if (!pass.valid())
        return;
    for (const SToning& toning : kTonings[type - 1]) {
        if (toning.colour == 0)
            continue;
        auto p = pass.clear();
        // Amount scales the height of the mask, not the colour: type 2 at amount 0.5 gives 0.5,
        // 0.45, 0.35, 0.15, 0.05, 0.
        float y[6];
        for (int i = 0; i < 6; ++i)
            y[i] = amount * toning.y[i];
        PP_SetCurve(p[0], y);
        p[1][2] = colours[toning.colour][0];
        p[1][3] = colours[toning.colour][1];
        p[1][4] = colours[toning.colour][2];
        setLayer(p[2]);
        pass.run("MP_calcPixelSepia");
    }
}
