// Texture and Composite layers of the selective painter's layer calculation.
#include "MP_blend.h"
#include "MP_calc.h"
#include "MP_calc_sp_effects.h"
#include "MP_display_fit.h"
#include "MP_interpol.h"
#include "MP_stripejobs.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using MP_display::truncToInt;

namespace {

// Runs a stripe body over first..end. The callers pass pointers to their own locals as args, so
// the range has to be finished when this returns. The shared lookup tables also rely on that: the
// next step reads them at once.
int runRange(TaskFunc body, void* args, int first, int end)
{
    return MP_RunStripes(body, args, first, end, MP_LightStripeCount(), MP_STRIPES_COMPLETE);
}

inline float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// A texture the layers can draw: 8-bit RGB in the table.
const unsigned char* textureTexels(int slot, int* w, int* h)
{
    const void* texels = MP_UI_GetTexturePointer(slot);
    *w = MP_UI_GetTextureSizeX(slot);
    *h = MP_UI_GetTextureSizeY(slot);
    if (!texels || *w <= 0 || *h <= 0 || MP_UI_GetTextureItemsize(slot) != 3)
        return nullptr;
    return static_cast<const unsigned char*>(texels);
}

// --- Texture tables ----------------------------------------------------------------

struct STextureTables
{
    float p, eR, eG, eB;
};

// Fills four engine tables, one entry per 16-bit value. Stripes write separate index ranges, so
// they do not disturb each other. The highlight table is raised by 0.5 and so runs from 0.5 to
// 1.5: it darkens pixels that catch little light and brightens those that catch much.
void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams p)
{
    const STextureTables& t = *static_cast<const STextureTables*>(p.variables);
    for (int i = p.y_start; i < p.y_end; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        MP_temp_table[i] = std::pow(x, t.p) + 0.5f;
        MP_temp2_table[i] = std::pow(x, t.eR);
        MP_temp3_table[i] = std::pow(x, t.eG);
        MP_temp4_table[i] = std::pow(x, t.eB);
    }
}

// The uv map holds three bytes per texel: horizontal slope, luminance, vertical slope. It has the
// size of the texture, w x h.
struct SUVArgs
{
    const unsigned char* tex;
    unsigned char* uv;
    int w, h;
};

// First pass: stores the mean of R, G and B in the middle byte, from which the second pass takes
// its differences.
void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p)
{
    const SUVArgs& a = *static_cast<const SUVArgs*>(p.variables);
    for (int y = p.y_start; y < p.y_end; ++y)
        for (int64_t i = static_cast<int64_t>(y) * a.w; i < static_cast<int64_t>(y + 1) * a.w; ++i)
            a.uv[i * 3 + 1] = static_cast<unsigned char>((a.tex[i * 3] + a.tex[i * 3 + 1] + a.tex[i * 3 + 2]) / 3);
}

// Second pass: the horizontal slope is the luminance to the right minus that to the left, the
// vertical slope that below minus that above, summed over a square window. It reads middle bytes
// and writes only the outer two, so stripes can run side by side over one buffer.
void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p)
{
    const SUVArgs& a = *static_cast<const SUVArgs*>(p.variables);
    // Wide textures get a larger window and, to match its larger sum, a larger shift. A ramp of 1
    // per texel sums to 7 x (2 + 4 + 6) = 84 with radius 3, and 84 >> 4 = 5; with radius 4 it sums
    // to 9 x 20 = 180, and 180 >> 5 = 5. Both store 133.
    const int r = a.w >= 500 ? 4 : 3, shift = r == 4 ? 5 : 4;
    auto lum = [&](int x, int y) {
        // The second modulo brings negative positions back into range, so the slopes join up where
        // the texture repeats: with w = 256, x = -1 becomes 255.
        x = ((x % a.w) + a.w) % a.w;
        y = ((y % a.h) + a.h) % a.h;
        return static_cast<int>(a.uv[(static_cast<int64_t>(y) * a.w + x) * 3 + 1]);
    };
    // 128 means flat; the clamp keeps the stored byte within 1..255.
    auto slope = [&](int s) { return static_cast<unsigned char>(std::clamp(s >> shift, -127, 127) + 128); };
    for (int y = p.y_start; y < p.y_end; ++y) {
        for (int x = 0; x < a.w; ++x) {
            int hs = 0, vs = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = 1; dx <= r; ++dx)
                    hs += lum(x + dx, y + dy) - lum(x - dx, y + dy);
            for (int dy = 1; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    vs += lum(x + dx, y + dy) - lum(x + dx, y - dy);
            unsigned char* out = a.uv + (static_cast<int64_t>(y) * a.w + x) * 3;
            out[0] = slope(hs);
            out[2] = slope(vs);
        }
    }
}

} // namespace

// Derives the exponents from the layer's settings and fills the tables for this layer. The tables
// are shared by all texture layers, so this has to run for layer t before that layer is drawn, and
// no other layer may be prepared in between.
void MP_Pre_CalcSPEffects_Texture(const SSePa_Data* d, int t)
{
    const float y[3] = {d->m_afTextureGammaR[t], d->m_afTextureGammaG[t], d->m_afTextureGammaB[t]};
    float g[3], dv[3];
    for (int c = 0; c < 3; ++c) {
        // A setting of 0.5 gives exponent 1, which leaves the channel unchanged; a higher setting
        // gives a smaller exponent and a brighter channel.
        g[c] = (1.0f - y[c]) * 1.99f + 0.005f;
        dv[c] = std::fabs(1.0f - g[c]);
    }
    STextureTables tables;
    // Each channel also gives way by half the deviation of the other two. With R at 0.25 and G and
    // B at 0.5, g is 1.4975, 1 and 1, so red gets 1.4975 while green and blue drop to 1 - 0.24875
    // = 0.75125.
    tables.eR = std::clamp(g[0] - 0.5f * (dv[1] + dv[2]), 0.0f, 4.0f);
    tables.eG = std::clamp(g[1] - 0.5f * (dv[2] + dv[0]), 0.0f, 4.0f);
    tables.eB = std::clamp(g[2] - 0.5f * (dv[0] + dv[1]), 0.0f, 4.0f);
    // Picture pixels per mask pixel, which sharpens the highlight as the picture grows against the
    // mask. The added 1 keeps the divisor above zero.
    const float area = static_cast<float>(d->m_iImageWidth) * static_cast<float>(d->m_iImageHeight) /
                       (static_cast<float>(d->m_iMaskWidth) * static_cast<float>(d->m_iMaskHeight) + 1.0f);
    const float spec = d->m_afTextureSpecularity[t];
    // Specularity counts from 1; a smaller value would raise a negative number to the power 1.5.
    // With an area ratio of 1, specularity 1 gives exponent 1.2 and 256 gives 52.2, a much
    // narrower highlight.
    tables.p = 1.0f + 0.2f * area * (1.0f + 255.0f * std::pow((spec - 1.0f) / 255.0f, 1.5f));
    runRange(MP_TaskPre_CalcSPEffects_Texture, &tables, 0, 65536);
}

// Builds the slope map of the layer's texture in the engine's scratch buffer, so the caller does
// not free the result. Null means no usable texture or no buffer, and the row task then leaves the
// picture as it is.
unsigned char* MPPreUV_CalcSPEffects_Texture(const SSePa_Data* d, int t)
{
    int w = 0, h = 0;
    const unsigned char* tex = textureTexels(d->m_aiTextureIdx[t], &w, &h);
    if (!tex)
        return nullptr;
    auto* uv = static_cast<unsigned char*>(MP_UpdateBuffer(static_cast<size_t>(w) * static_cast<size_t>(h) * 3));
    if (!uv)
        return nullptr;
    SUVArgs a{tex, uv, w, h};
    // The slopes read the luminance of neighbouring rows: both passes whole.
    runRange(MP_TaskPreUVLum_CalcSPEffects_Texture, &a, 0, h);
    runRange(MP_TaskPreUV_CalcSPEffects_Texture, &a, 0, h);
    return uv;
}

namespace {

// Fills n perspective values along one axis. Up to a strength of 0.5 either way this is a single
// ramp, rising for positive a and falling for negative a. Beyond that the peak moves inward from
// the end it had reached. With a = 0 the table stays zero, which means no perspective.
void perspectiveTable(float* table, int n, float a)
{
    std::fill(table, table + n, 0.0f);
    const float N = static_cast<float>(n);
    const float mag = std::fabs(a);
    auto ramp = [](int i, int span, float from) {
        return static_cast<float>(i) / static_cast<float>(std::max(1, span)) * (1.0f - from) + from;
    };
    if (a > 0.0f && a < 0.5f) {
        for (int i = 0; i < n; ++i)
            table[i] = static_cast<float>(i) / static_cast<float>(std::max(1, n - 1)) * 2.0f * a;
    } else if (a >= 0.5f) {
        // The peak sits at K and moves towards the start as a grows. For a = 0.75 and n = 100, K
        // is 50: the values rise from 0.5 to 1 over the first half, then fall back to about 0.5.
        // At a = 0.5, K equals n and this joins the plain ramp above.
        const float dd = 2.0f * (mag - 0.5f), e = 1.0f - 2.0f * (mag - 0.5f);
        const int K = std::clamp(truncToInt(N - 2.0f * (a - 0.5f) * N), 0, n);
        for (int i = 0; i < K; ++i)
            table[i] = ramp(i, K - 1, dd);
        for (int j = n - K, i = K; j >= 1; --j, ++i)
            table[i] = ramp(j, n - K - 1, e);
    } else if (a < 0.0f && a > -0.5f) {
        for (int i = 0; i < n; ++i)
            table[i] = static_cast<float>(n - i) / static_cast<float>(std::max(1, n - 1)) * 2.0f * mag;
    } else if (a <= -0.5f) {
        // The mirrored case: K grows from 0 at a = -0.5 to n at a = -1, so the peak moves from the
        // start towards the end, and the two starting levels swap places.
        const float dd = 2.0f * (mag - 0.5f), e = 1.0f - 2.0f * (mag - 0.5f);
        const int K = std::clamp(truncToInt(2.0f * N * (-0.5f - a)), 0, n);
        for (int i = 0; i < K; ++i)
            table[i] = ramp(i, K - 1, e);
        for (int j = n - K, i = K; j >= 1; --j, ++i)
            table[i] = ramp(j, n - K - 1, dd);
    }
}

} // namespace

// Fills both tables, pH with W values and pV with H; both sizes must be at least 1, since the
// peaks are read from them.
void MP_sub_CalcSPEffects_Texture_PersHVtab(float* pH, float* pV, int W, int H, const SSePa_Data* d, int t)
{
    perspectiveTable(pH, W, d->m_afTexturePerspectiveH[t]);
    perspectiveTable(pV, H, d->m_afTexturePerspectiveV[t]);
    // The row task divides by 1 - ph - pv + 0.001, so the two peaks together may not exceed 1.
    // Peaks of 1 and 0.5 give s = 1.5 and are scaled to 0.667 and 0.333. Both tables take the same
    // divisor, which keeps their proportion.
    const float s = std::max(0.0f, *std::max_element(pH, pH + W)) + std::max(0.0f, *std::max_element(pV, pV + H));
    if (s > 1.0f) {
        for (int i = 0; i < W; ++i)
            pH[i] /= s;
        for (int i = 0; i < H; ++i)
            pV[i] /= s;
    }
}

namespace {

// Half-widths of the supersampling pattern per row offset -2..2, by quality.
constexpr int kPattern[5][5] = {
    {-1, -1, 0, -1, -1}, {-1, 0, 1, 0, -1}, {-1, 1, 1, 1, -1}, {0, 1, 2, 1, 0}, {1, 2, 2, 2, 1}};
// Row offsets to visit for each quality. A half-width of -1 in the pattern makes the inner loop
// empty, so those rows add no sample.
constexpr int kPatternRadius[5] = {0, 1, 1, 2, 2};
// Has to equal the sum of 2 x half-width + 1 over the visited rows, because the averages are
// divided by it: quality 3 has 1 + 3 + 5 + 3 + 1 = 13.
constexpr int kPatternSamples[5] = {1, 5, 9, 13, 21};

// Read-only input shared by the stripes of one layer. pH and pV belong to the function that starts
// the stripes and are indexed by picture column and row.
struct STextureLayer
{
    const SSePa_Data* d;
    int t;
    SSePa_Area area;
    const unsigned short* scratch;
    const unsigned char* uv;
    const unsigned char* tex;
    int texW, texH;
    const float* pH;
    const float* pV;
};

// Draws the layer over the given rows. For each painted pixel it averages texture colour and
// slopes over the sample pattern, lights the result, then mixes it in directly or, with WithLayer,
// through the chosen layer method.
template <bool WithLayer>
void MP_Task_TextureRows(TaskFuncParams p)
{
    const STextureLayer& a = *static_cast<const STextureLayer*>(p.variables);
    if (!a.uv || !a.tex)
        return;
    const SSePa_Data& d = *a.d;
    const int t = a.t, W = d.m_iImageWidth, H = d.m_iImageHeight, MW = d.m_iMaskWidth;
    const int quality = d.m_aiTextureQuality[t] >= 0 && d.m_aiTextureQuality[t] <= 4 ? d.m_aiTextureQuality[t] : 0;
    const int* width = kPattern[quality];
    const int rV = kPatternRadius[quality];
    const float nrm = 1.0f / (static_cast<float>(kPatternSamples[quality]) * 65535.0f);
    // Sample spacing in pixels: 0 for quality 0, 1/3 for qualities 1 and 2, 1/5 for 3 and 4. The
    // samples thus divide the pixel evenly and stay inside it.
    const float q = (1.0f / static_cast<float>(std::max(1, rV))) * 0.5f *
                    (1.0f - 1.0f / static_cast<float>(2 * width[2] + 1));
    // Maps a scale setting to a factor, with 0 meaning unchanged: -1 gives 0.1, 1 gives 9. The two
    // branches meet at 1.
    auto stretch = [](float v) {
        const float z = v + 1.0f;
        return z < 1.0f ? z * 0.9f + 0.1f : ((z - 1.0f) * 2.0f + 1.0f) * ((z - 1.0f) * 2.0f + 1.0f);
    };
    const float sx = stretch(d.m_afTextureScaleH[t]), sy = stretch(d.m_afTextureScaleV[t]);
    const float S = d.m_afTextureScale[t];
    // A one-pixel picture has no extent to spread the texture over.
    const float M = std::max(1.0f, static_cast<float>(std::max(W, H) - 1));
    // Texels per picture pixel. Both axes divide by the longer side, so with all scales neutral
    // the texture width spans that side once.
    const float kU = sx * static_cast<float>(a.texW) * S / M, kV = sy * static_cast<float>(a.texH) * S / M;
    // The picture's own luminance shifts the texture lookup. Full luminance, a distortion of 0.1
    // and a scale of 4 shift it by 0.2 texture widths.
    const float dispU = static_cast<float>(a.texW) / 65535.0f * d.m_afTextureDistortH[t] * (S * 0.25f + 1.0f);
    const float dispV = static_cast<float>(a.texH) / 65535.0f * d.m_afTextureDistortV[t] * (S * 0.25f + 1.0f);
    const float contrast = d.m_afTextureContrast[t];
    // Contrast pivots on 0.5: at setting 1 an average of 0.6 becomes 0.8, at -1 it becomes 0.525.
    const float cf = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
    const float lf = 2.0f * std::pow(0.5f * d.m_afTextureLuminance[t], 1.5f);
    const float spec = d.m_afTextureSpecularity[t];
    const float structure = d.m_afTextureImageStructure[t];
    const float rs = structure * 0.0152590219f;
    // Share of the highlight in the result. At specularity 1 without image structure it is 0, and
    // the light value then has no effect.
    const float mix = std::max(std::sqrt((spec - 1.0f) / 255.0f), std::sqrt(0.5f * structure));
    const int k = truncToInt(16384.0f * d.m_afTextureIntensity[t]);
    const float cs = d.m_afTextureColorSource[t];
    const int mode = d.m_aiTextureLayerFX[t];
    const unsigned short* mask = d.m_apTextureMask[t];
    const int64_t plane = static_cast<int64_t>(W) * H;
    const float* gamma[3] = {MP_temp2_table, MP_temp3_table, MP_temp4_table};
    // Reads a perspective table between two entries, since samples fall between pixels; the
    // indices are held inside the table.
    auto interpolate = [](const float* table, float f, int n) {
        const int i = std::clamp(truncToInt(f), 0, n - 1);
        const int j = std::min(n - 1, i + 1);
        const float frac = f - static_cast<float>(i);
        return table[i] + (table[j] - table[i]) * frac;
    };

    for (int y = p.y_start; y < p.y_end; ++y) {
        const unsigned short* maskRow = mask + static_cast<int64_t>(a.area.rowmap[y]) * MW;
        for (int x = a.area.x0; x < a.area.x1; ++x) {
            const int m = maskRow[a.area.colmap[x]];
            if (m == 0)
                continue;
            const int64_t idx = static_cast<int64_t>(y) * W + x;
            unsigned short* px = d.m_pDestImage + idx * 3;
            // Mask times intensity as a fraction: a full mask of 65,535 with k = 16,384 gives
            // exactly 1.
            const float w = static_cast<float>((m * k) >> 14) / 65535.0f;
            // The old colour is copied first, as each output channel depends on all three inputs
            // and px is overwritten in place.
            const float X[3] = {px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f};
            const float l = static_cast<float>(a.scratch[idx]);
            const float U0 = l * dispU + static_cast<float>(a.texW) * d.m_afTextureOffsetH[t];
            const float V0 = l * dispV + static_cast<float>(a.texH) * d.m_afTextureOffsetV[t];
            int sums[5] = {0, 0, 0, 0, 0};
            for (int dy = -rV; dy <= rV; ++dy) {
                const int hw = width[dy + 2];
                for (int dx = -hw; dx <= hw; ++dx) {
                    const float fx = static_cast<float>(x) + static_cast<float>(dx) * q;
                    const float fy = static_cast<float>(y) + static_cast<float>(dy) * q;
                    const float ph = quality == 0 ? a.pH[x] : interpolate(a.pH, fx, W);
                    const float pv = quality == 0 ? a.pV[y] : interpolate(a.pV, fy, H);
                    const float persp = 1.0f / ((1.0f - ph - pv) + 0.001f);
                    // Positions are measured from the picture's centre, so scale and perspective
                    // spread from the middle; the offset and the luminance shift are taken off
                    // afterwards.
                    const float uT = (fx - static_cast<float>(W) * 0.5f) * persp * kU - U0;
                    const float vT = (fy - static_cast<float>(H) * 0.5f) * persp * kV - V0;
                    MP_tex2D8intBilinearSeemlessRGBUVaddToInt(a.texW, a.texH, a.tex, a.uv, uT, vT, sums);
                }
            }
            // Brighter picture areas light the texture more strongly: smoothed into one factor are
            // the luminance map, a small specular part and the pixel's largest channel.
            const float Lb = (l / 65535.0f * 1.5f + spec / 2048.0f + std::max({X[0], X[1], X[2]})) * lf;
            float T[3];
            for (int c = 0; c < 3; ++c) {
                const float av = static_cast<float>(sums[c]) * nrm;
                // The clamp also keeps the table index on the next line within 0..65,535.
                const float tv = clamp01((av - 0.5f) * cf + av);
                T[c] = gamma[c][truncToInt(tv * 65535.0f)] * Lb;
            }
            const float sum = X[0] + X[1] + X[2];
            // Scales the picture's own colour to the brightness of the texture. X = (0.4, 0.2,
            // 0.2) with T = 0.4 in each channel and a colour source of 0 gives F = 1.5 and the
            // colour (0.6, 0.3, 0.3). A colour source of 1 uses the texture's colour alone. The
            // 0.001 avoids dividing by zero on black.
            const float F = (T[0] + T[1] + T[2]) / (sum > 0.0f ? sum : 0.001f) * (1.0f - cs);
            // The slope pairs lie behind the W x H luminance values in the same buffer, two per
            // pixel.
            const float gx = a.scratch[plane + idx * 2], gy = a.scratch[plane + idx * 2 + 1];
            const float aU = static_cast<float>(sums[3]) * nrm, aV = static_cast<float>(sums[4]) * nrm;
            const float nx = (gx - 32768.0f) * rs - (2.0f * aU - 1.0f);
            const float ny = (gy - 32768.0f) * rs - (2.0f * aV - 1.0f);
            // Light is full where the picture slope cancels the texture slope and falls off with
            // the squared difference: a difference of 1 in one direction halves it to 32,767.
            const int light = std::clamp(truncToInt(65535.0f / (nx * nx + ny * ny + 1.0f)), 0, 65535);
            const float P = (mix * MP_temp_table[light] + (1.0f - mix)) * w;
            if (!WithLayer) {
                for (int c = 0; c < 3; ++c) {
                    const float v = X[c] * (1.0f - w) + (T[c] * cs + X[c] * F) * P;
                    // The highlight can lift P up to 1.5 times w, so the sum may pass 1 and is cut
                    // here.
                    px[c] = static_cast<unsigned short>(v > 1.0f ? 65535 : std::max(0, truncToInt(v * 65535.0f)));
                }
            } else {
                float E[3];
                // Cut to 0..1 before the layer method, so both of its colours lie in the same
                // range.
                for (int c = 0; c < 3; ++c)
                    E[c] = clamp01(T[c] * cs + X[c] * F);
                const MP_RGBf B3 = MP_calcLayerMethod(mode, X[0], X[1], X[2], E[0], E[1], E[2]);
                const float b3[3] = {B3.r, B3.g, B3.b};
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned short>(truncToInt(clamp01(X[c] * (1.0f - w) + P * b3[c]) * 65535.0f));
            }
        }
    }
}

} // namespace

// Draws one texture layer. The lookup tables, the luminance and slope map in scratch and the uv
// map must already be filled for this layer. If the perspective tables cannot be allocated, the
// layer is left out without a report.
void MP_CalcSPEffects_Texture(const SSePa_Data* d, int t, const SSePa_Area& area, const unsigned short* scratch,
                              const unsigned char* uv)
{
    const int W = d->m_iImageWidth, H = d->m_iImageHeight;
    // Sized for the whole picture even when the area is small, because the rows index them by
    // picture position.
    auto* pH = static_cast<float*>(std::malloc(static_cast<size_t>(W) * sizeof(float)));
    auto* pV = static_cast<float*>(std::malloc(static_cast<size_t>(H) * sizeof(float)));
    if (!pH || !pV) {
        std::free(pH);
        std::free(pV);
        return;
    }
    MP_sub_CalcSPEffects_Texture_PersHVtab(pH, pV, W, H, d, t);
    STextureLayer a{d, t, area, scratch, uv, nullptr, 0, 0, pH, pV};
    a.tex = textureTexels(d->m_aiTextureIdx[t], &a.texW, &a.texH);
    // Every pixel is independent of the others: the split into stripes does
    // not change the result.
    runRange(d->m_aiTextureLayerFX[t] > 0 ? MP_Task_TextureRows<true> : MP_Task_TextureRows<false>, &a, area.y0,
             area.y1);
    std::free(pH);
    std::free(pV);
}

// --- Composite layers ------------------------------------------------------------------

namespace {

struct SCompositeTable
{
    float p;
};

// Brightness curve over 16-bit values; both ends stay in place for a positive exponent.
void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams p)
{
    const SCompositeTable& t = *static_cast<const SCompositeTable*>(p.variables);
    for (int i = p.y_start; i < p.y_end; ++i)
        MP_itemp_table[i] = truncToInt(std::pow(static_cast<float>(i) / 65535.0f, t.p) * 65535.0f);
}

struct SCompositeLayer
{
    const SSePa_Data* d;
    int c;
    SSePa_Area area;
};

// Draws the composite image over the given rows. The image has the mask's resolution, so MW and MH
// serve as its size too.
template <bool WithLayer>
void MP_Task_CompositeRows(TaskFuncParams p)
{
    const SCompositeLayer& a = *static_cast<const SCompositeLayer*>(p.variables);
    const SSePa_Data& d = *a.d;
    const int c = a.c, W = d.m_iImageWidth, H = d.m_iImageHeight, MW = d.m_iMaskWidth, MH = d.m_iMaskHeight;
    const float zoom = d.m_afCompositeZoom[c];
    // The fifth power makes the zoom setting act quickly: 1 leaves the size, 1.2 enlarges about
    // 2.49 times.
    const float z = zoom * zoom * zoom * zoom * zoom;
    float A;
    if (d.m_aiCompositeAutoAspect[c] == 1) {
        const float maskRatio = static_cast<float>(std::max(1, MW)) / static_cast<float>(std::max(1, MH));
        const float fileRatio = static_cast<float>(std::max(1, d.m_aiCompositeOriginalWidth[c])) /
                                static_cast<float>(std::max(1, d.m_aiCompositeOriginalHeight[c]));
        // Undoes the distortion of an image stored at the mask's shape. For a 2:1 mask and a
        // square original, A is 1.414: the image covers 0.707 of the width and 1.414 of the
        // height, which is square again on a 2:1 picture. The covered area stays the same.
        A = std::sqrt(maskRatio / fileRatio);
    } else {
        A = d.m_afCompositeAspect[c];
        A = A > 1.0f ? A * A : (A < 1.0f ? std::sqrt(A) : A);
    }
    // Steps through the image per picture extent, hence the inverse of the zoom: a larger zoom
    // takes smaller steps.
    const float sx = (1.0f / z) * A, sy = (1.0f / z) / A;
    const int k = truncToInt(d.m_afCompositeIntensity[c] * 16384.0f);
    const unsigned short* mask = d.m_apCompositeMask[c];
    const unsigned short* image = d.m_apCompositeImage[c];
    const bool tiling = d.m_aiCompositeTiling[c] == 1;
    const int mode = d.m_aiCompositeLayerFX[c];
    const int* T = MP_itemp_table;
    for (int y = p.y_start; y < p.y_end; ++y) {
        // Zoom acts around the centre. The scroll is multiplied by sy so that it counts in picture
        // heights whatever the zoom: a scroll of 1 moves the image centre to the lower edge.
        const float v = ((static_cast<float>(y) / static_cast<float>(H) - 0.5f) * sy + 0.5f -
                         sy * 0.5f * d.m_afCompositeScrollV[c]) *
                        static_cast<float>(MH);
        const unsigned short* maskRow = mask + static_cast<int64_t>(a.area.rowmap[y]) * MW;
        for (int x = a.area.x0; x < a.area.x1; ++x) {
            const int m = maskRow[a.area.colmap[x]];
            if (m == 0)
                continue;
            // A full mask at full intensity gives 16,383, not 16,384; the old colour's share is
            // therefore 16,383 - w and becomes 0 there.
            const int w = (m * k) >> 16;
            const float u = ((static_cast<float>(x) * (1.0f / static_cast<float>(W)) - 0.5f) * sx + 0.5f -
                             sx * 0.5f * d.m_afCompositeScrollH[c]) *
                            static_cast<float>(MW);
            int s[3];
            if (tiling) {
                MP_tex2D16intBilinearSeemlessToInt(MW, MH, image, u, v, &s[0], &s[1], &s[2]);
            } else {
                // Without tiling, pixels beyond the image keep their old colour.
                if (!(u >= 0.0f && u <= static_cast<float>(MW - 1) && v >= 0.0f && v <= static_cast<float>(MH - 1)))
                    continue;
                MP_tex2D16intBilinearToInt(MW, MH, image, u, v, &s[0], &s[1], &s[2]);
            }
            // The samples index the brightness table, so they must stay within 0..65,535.
            for (int& ch : s)
                ch = std::clamp(ch, 0, 65535);
            unsigned short* px = d.m_pDestImage + (static_cast<int64_t>(y) * W + x) * 3;
            if (!WithLayer) {
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = static_cast<unsigned short>(((16383 - w) * px[ch] + T[s[ch]] * w) >> 14);
            } else {
                const MP_RGBf B3 = MP_calcLayerMethod(mode, px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f,
                                                      T[s[0]] / 65535.0f, T[s[1]] / 65535.0f, T[s[2]] / 65535.0f);
                const float b3[3] = {B3.r, B3.g, B3.b};
                for (int ch = 0; ch < 3; ++ch) {
                    // The layer result is limited to 0..1 before weighting, so the sum below fits
                    // an int and a 16-bit channel.
                    const int P = b3[ch] < 0.0f ? 0 : (b3[ch] > 1.0f ? 65535 * w : truncToInt(b3[ch] * 65535.0f) * w);
                    const int old = truncToInt(static_cast<float>(px[ch]) / 65535.0f * 65535.0f);
                    px[ch] = static_cast<unsigned short>((P + old * (16383 - w)) >> 14);
                }
            }
        }
    }
}

} // namespace

// Turns the luminance setting into the curve's exponent: 1 gives 1 and no change, 0 gives 4 and a
// darker image, 2 gives 0.25 and a brighter one.
void MP_Pre_CalcSPEffects_Composite(const SSePa_Data* d, int c)
{
    float p = 2.0f - d->m_afCompositeLuminance[c];
    p = p > 1.0f ? p * p : (p - 1.0f) * 0.75f + 1.0f;
    SCompositeTable t{p};
    runRange(MP_TaskPre_CalcSPEffects_Composite, &t, 0, 65536);
}

// Draws one composite layer with the brightness table as it stands, so the table must have been
// filled for this same layer just before.
void MP_CalcSPEffects_Composite(const SSePa_Data* d, int c, const SSePa_Area& area)
{
    SCompositeLayer a{d, c, area};
    runRange(d->m_aiCompositeLayerFX[c] >= 1 ? MP_Task_CompositeRows<true> : MP_Task_CompositeRows<false>, &a,
             area.y0, area.y1);
}
