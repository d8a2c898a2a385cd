// The one-pass texture effects (see MP_calc_structurefx.h for their
// controls): relief textures and the projected texture, where a slope,
// height or depth map shades or displaces the photo, and the textured
// vignette and film frame, which multiply the photo by a texture.
#include "MP_calc_structurefx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Every entry point hands this one block to MP_FxDispatch together with a setup lambda that fills
// it, and the workers read it back through blockOf. It is not storage of a single call, so a setup
// has to set each field its own workers read.
MP_StructureBlock TaskParamsV;

// The task carries its variables untyped, so the cast holds only for tasks dispatched with an
// MP_StructureBlock, as all in here are.
const MP_StructureBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_StructureBlock*>(task.variables);
}

// The comparison with 0 comes first and fails for NaN, so NaN turns into 0 and never reaches the
// conversion to an integer.
float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The photo at a displaced point, three floats 0..1.
void photoAt(const MP_FrameBlock& f, float x, float y, float* P)
{
    // x and y are in pixels, not 0..1. There is no range check here, and the relief effects do
    // pass points beyond the picture's edge; only projectionEffect tests its point first.
    MP_tex2D16intBilinear(f.width, f.height, f.source, x, y, &P[0], &P[1], &P[2]);
}

// Texture place of a pixel for the textures centred on the picture: one
// texture spans min(W, H) / F pixels, shifted by (ox, oy) texture sizes.
void centredPlace(const MP_StructureBlock& v, float scale, int x, int y, float ox, float oy, float& u, float& w)
{
    // The texture's corner, not its middle, falls on the picture's centre, and places left of or
    // above it are negative, hence the seamless samplers. With W = 3000, H = 2000, F = 2 and tw =
    // 512, x = 1500 gives u = 0 and x = 2500 gives 1000 * 512 * 2 / 2000 = 512, one texture
    // further.
    u = (static_cast<float>(x) - v.W * 0.5f) * static_cast<float>(v.tw) * scale - static_cast<float>(v.tw) * ox;
    w = (static_cast<float>(y) - v.H * 0.5f) * static_cast<float>(v.th) * scale - static_cast<float>(v.th) * oy;
}

// Both axes share this scale, based on the shorter side, so a tile covers a square of pixels in
// any picture format. F = 1 makes one tile span the shorter side.
float centredScale(const MP_StructureBlock& v)
{
    return v.F / std::min(v.W, v.H);
}

// Metal and Wave: a slope map lit from (lx, ly, 1), the photo seen through
// it. `fromPhoto` takes the brightness from the displaced photo (Wave),
// else from the texture's channel 1 (Metal).
void embossEffect(const MP_StructureBlock& v, int x, int y, float u, float w, bool fromPhoto, float* E)
{
    float t0, t1, t2;
    MP_tex2D8intBilinearSeemless(v.tw, v.th, v.tex8, u, w, &t0, &t1, &t2);
    // Channels 0 and 2 hold the slopes, with 0.5 as flat: 0 gives 8, 0.5 gives 0 and 1 gives -8.
    const float a = 8.0f - 16.0f * t0;
    const float b = 8.0f - 16.0f * t2;
    // The shift grows with the strength as well as with the distance, so at e = 0 the photo is
    // read in place. The largest shift on each axis is 8 * d pixels.
    const float d = v.e * v.R;
    float P[3];
    photoAt(v.fx.frame, static_cast<float>(x) - d * a, static_cast<float>(y) + d * b, P);
    float L = v.lx * a + v.ly * b + 1.0f;
    // Slopes turned away from the light must go to 0 before the squaring, which would otherwise
    // make them bright again.
    if (L > 0.0f)
    {
        // Dividing by both vector lengths turns the dot product into a cosine. A flat spot with lx
        // = 0.5 and ly = 0 gives 1 / sqrt(1.25) = 0.894, squared 0.8.
        L = L / std::sqrt((a * a + b * b + 1.0f) * (v.lx * v.lx + v.ly * v.ly + 1.0f));
        L *= L;
    }
    else
        L = 0.0f;
    const float m = fromPhoto ? (P[0] + P[1] + P[2]) * 0.33333f : t1;
    const float q = 2.0f * m - 1.0f;
    // e must not be negative because of the roots. A positive gq mixes the photo towards white, a
    // negative one pushes it away from white.
    const float gq = q * std::sqrt(v.e);
    // At e = 0 both the light term and gq vanish and G is 1, which leaves the photo unchanged. At
    // e = 0.4, the top of the setups' range, the light has full weight: L = 1 and q = 0 give 1 +
    // 0.6 = 1.6.
    const float G = L * std::sqrt(v.e / 0.4f) + (1.0f - v.e + v.e * q);
    for (int c = 0; c < 3; ++c)
        E[c] = ((1.0f - gq) * P[c] + gq) * G;
}

// The texture is tiled from the centre at the scale set by F, and its own channel 1 gives the
// brightness.
void metalEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    float u, w;
    centredPlace(v, centredScale(v), x, y, 0.0f, 0.0f, u, w);
    embossEffect(v, x, y, u, w, false, E);
}

// The texture is stretched once over the whole picture, so F plays no part and the setup of Wave
// leaves it alone.
void waveEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    const float u = static_cast<float>(x) * static_cast<float>(v.tw) / v.W;
    const float w = static_cast<float>(y) * static_cast<float>(v.th) / v.H;
    embossEffect(v, x, y, u, w, true, E);
}

void paperEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    float u, w, t0, t1, t2;
    centredPlace(v, centredScale(v), x, y, 0.0f, 0.0f, u, w);
    MP_tex2D8intBilinearSeemless(v.tw, v.th, v.tex8, u, w, &t0, &t1, &t2);
    float P[3];
    // The offsets run from -R to R pixels, and a texture value of 0.5 leaves the photo in place.
    photoAt(v.fx.frame, static_cast<float>(x) + (2.0f * t0 - 1.0f) * v.R,
            static_cast<float>(y) - (2.0f * t2 - 1.0f) * v.R, P);
    // Dividing by the strongest channel keeps the hue of the tint but not its brightness: (1, 0.5,
    // 0.25) gives the factors 1.5, 1.0 and 0.75. The setup keeps each channel at 0.001 or more, so
    // M cannot be 0.
    const float M = std::max(v.tint[0], std::max(v.tint[1], v.tint[2]));
    for (int c = 0; c < 3; ++c)
        E[c] = ((v.tint[c] / M + 0.5f) * v.e * t1 + 1.0f - v.e) * P[c];
}

// Cracks, linen, cloth and stone: a height map moves the photo along the
// diagonal and sets its brightness (gain 1.8, or 2.5 for stone).
void heightEffect(const MP_StructureBlock& v, int x, int y, float t, float gain, float* E)
{
    // A height of 0.5 does not move the photo; 0 and 1 move it by R pixels on each axis, in
    // opposite directions.
    const float K = (2.0f * t - 1.0f) * v.R;
    float P[3];
    photoAt(v.fx.frame, static_cast<float>(x) - K, static_cast<float>(y) + K, P);
    // At e = 0 the gain is 1. At e = 1 it is gain * t, so 1.8 darkens heights below about 0.56 and
    // brightens those above, while 2.5 has its neutral height at 0.4.
    const float g = gain * t * v.e + 1.0f - v.e;
    for (int c = 0; c < 3; ++c)
        E[c] = g * P[c];
}

// This also serves the linen and cloth workers; what sets them apart is the texture picked during
// setup.
void crackEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    float u, w;
    centredPlace(v, centredScale(v), x, y, 0.0f, 0.0f, u, w);
    heightEffect(v, x, y, MP_tex2D8intBilinearSeemlessG(v.tw, v.th, v.tex8, u, w), 1.8f, E);
}

void stoneEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    float u, w;
    // The halved scale makes a tile span 2 * min(W, H) / F pixels. Here lx and ly are not a light
    // but a shift of the texture, where 0.5 moves it by half a tile to the right or down.
    centredPlace(v, centredScale(v) * 0.5f, x, y, v.lx, v.ly, u, w);
    heightEffect(v, x, y, MP_tex2D16intBilinearSeemlessG(v.tw, v.th, v.tex16, u, w), 2.5f, E);
}

// The photo thrown onto a surface: shrunk about the centre by the depth,
// mixed with the surface brightness, darkened where the surface lies deep.
void projectionEffect(const MP_StructureBlock& v, int x, int y, float* E)
{
    const float X = static_cast<float>(x) / v.W;
    const float Y = static_cast<float>(y) / v.H;
    float t0, t1;
    MP_tex2D8intBilinearRG(v.tw, v.th, v.tex8, static_cast<float>(v.tw) * X, static_cast<float>(v.th) * Y, &t0, &t1);
    // A scales the reading position about the centre. With q = 0, a depth t1 of 0 gives A = 1 and
    // the whole photo, while t1 = 1 gives A = 0.5, so that the picture's width reads only 0.25 to
    // 0.75 of the photo.
    const float A = 1.0f / (t1 + 1.0f + v.q);
    float Xp = A * (X - 0.5f) + 0.5f;
    float Yp = A * (Y - 0.5f) + 0.5f;
    // The control works as a switch, and flipping both axes amounts to a half turn.
    if (v.mirror > 0.5f)
    {
        Xp = 1.0f - Xp;
        Yp = 1.0f - Yp;
    }
    // Points that fall outside the photo stay black here and so show the surface share S alone.
    float P[3] = {0.0f, 0.0f, 0.0f};
    if (Xp >= 0.0f && Xp < 1.0f && Yp >= 0.0f && Yp < 1.0f)
        photoAt(v.fx.frame, v.W * Xp, v.H * Yp, P);
    // The photo has the weight c and the surface 1 - c, so the two weights sum to 1.
    const float S = (1.0f - v.c) * t0;
    // The darkening runs from 1 at t1 = 0 to 0.5 at t1 = 1.
    const float D = (1.0f - t1) * 0.5f + 0.5f;
    for (int c = 0; c < 3; ++c)
        E[c] = (P[c] * v.c + S) * D;
}

// Vignette: the factor 1 - k (1 - s) of the texture's green s in a window
// of 75 % of the texture, its middle widened by the warp table.
float vignetteFactor(const MP_StructureBlock& v, int x, float ty)
{
    const float nx = (static_cast<float>(x) / v.W - 0.5f) * 2.0f;
    // The table holds the power q of 0..1, filled by the pre-task, so the sign is taken off for
    // the lookup and put back after it. With q = 2, nx = -0.5 becomes about -0.25. The mask keeps
    // the index within the 65536 entries.
    const float tx = MP_sign(nx) * MP_temp_table[static_cast<int>(std::fabs(nx) * 65535.0f) & 0xFFFF];
    // px places the window: 0 reads 0.25 to 1 of the texture and 1 reads 0 to 0.75, so raising px
    // moves the pattern to the right in the picture. py does the same downwards.
    const float u = ((0.5f * tx + 0.5f) * 0.75f + 0.25f * (1.0f - v.px)) * static_cast<float>(v.tw);
    const float w = ((0.5f * ty + 0.5f) * 0.75f + 0.25f * (1.0f - v.py)) * static_cast<float>(v.th);
    const float s = static_cast<float>(MP_tex2D8intBilinearGreenToInt(v.tw, v.th, v.tex8, u, w)) * (1.0f / 65535.0f);
    // Where s = 1 the factor is 1 for any k. Where s = 0 it is 1 - k, so k = 2 gives -1 and k = -2
    // gives 3; the callers have to limit the product.
    return 1.0f - v.k * (1.0f - s);
}

// The vertical warp, once per row.
float vignetteRow(const MP_StructureBlock& v, int y)
{
    // This is the same warp as the table's, computed directly because it is needed just once per
    // row.
    const float ny = (static_cast<float>(y) / v.H - 0.5f) * 2.0f;
    return MP_sign(ny) * powf(std::fabs(ny), v.q);
}

void filmframeEffect(const MP_StructureBlock& v, int x, int y, const float* s, float I, float* E)
{
    float T[3];
    MP_tex2D8intBilinear(v.tw, v.th, v.tex8, static_cast<float>(x) * (static_cast<float>(v.tw) * (1.0f / v.W)),
                         (static_cast<float>(y) / v.H) * static_cast<float>(v.th), &T[0], &T[1], &T[2]);
    // This equals s * (1 - I * (1 - T)): a white texel or I = 0 keeps the pixel, and a black texel
    // at I = 1 gives black.
    for (int c = 0; c < 3; ++c)
        E[c] = s[c] * (1.0f - I) + s[c] * T[c] * I;
}

using Effect = void (*)(const MP_StructureBlock&, int, int, float*);

// The full worker: the effect blended by mode, opacity and geometry.
template <Effect effect>
void fullRows(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    // The effect is a template argument, so each instance is a plain task function with the
    // signature the dispatch takes. The pixel pointers are ignored because these effects sample
    // the photo themselves at a displaced point. The result is passed on unclamped.
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) { effect(v, x, y, e); });
}

// The reduced worker: the effect clamped to 0..1 and truncated.
template <Effect effect>
void reducedRows(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float E[3];
        effect(v, x, y, E);
        // Mode, opacity and geometry play no part here. The gains can exceed 1, so the clamp has
        // to come before the conversion to 16 bits.
        for (int c = 0; c < 3; ++c)
            d[c] = MP_FrameWriteBack(clamp01(E[c]));
    });
}

// Puzzle: the photo brightened by the shading table at the cosine between
// the tile's normal (a, b, 2) and the light.
float puzzleShade(const MP_StructureBlock& v, int x, int y)
{
    // The texture repeats F times along each side whatever the picture's format, so the tiles
    // stretch with the picture, unlike those of centredPlace.
    const float u = static_cast<float>(x) * v.F * static_cast<float>(v.tw) / v.W;
    const float w = static_cast<float>(y) * v.F * static_cast<float>(v.th) / v.H;
    float t0, t1, t2;
    MP_tex2D8intBilinearSeemless(v.tw, v.th, v.tex8, u, w, &t0, &t1, &t2);
    const float a = t0 - 0.5f;
    const float b = t2 - 0.5f;
    // The 2.0 is the product of the two z parts, 2 and 1, and 4.0 is the square of the normal's z.
    // A flat spot lit from straight above gives 2 / sqrt(4) = 1, the last entry of the table's
    // 0..1 range.
    const float c = (v.lx * a + v.ly * b + 2.0f) / std::sqrt((a * a + b * b + 4.0f) * (v.lx * v.lx + v.ly * v.ly + 1.0f));
    return MP_temp_table[MP_TableIndex(c)];
}

// The 8-bit texture of the slot "Typ" picks; MP_OUTOFMEMORY when it is
// missing or of another form.
int take8(MP_StructureBlock& v, const MP_Params* params, int first, int last)
{
    // tw and th are filled along with the pointer, so the size is usable only after this
    // succeeded. Nothing here frees the texture.
    v.tex8 = static_cast<const unsigned char*>(
        MP_UsableTexture(MP_StructureSlot(params->p[0][0], first, last), 3, 1, 1, &v.tw, &v.th));
    return v.tex8 ? MP_SUCCESS : MP_OUTOFMEMORY;
}

float psf(const MP_Params* params)
{
    // Displacements are given in pixels; this factor adapts them to the size of the preview.
    return params->previewscalingfactor;
}

// The point 0..1 becomes -0.5..0.5, so the middle of the control means light from straight above.
void light(MP_StructureBlock& v, const MP_Params* params, int block)
{
    v.lx = params->p[block][0] - 0.5f;
    v.ly = params->p[block][1] - 0.5f;
}

// Cracks, linen and cloth differ only in their slot range.
int heightMap(unsigned width, unsigned height, unsigned short* in, unsigned short* out, MP_Params* params, int first,
              TaskFunc full, TaskFunc reduced)
{
    return MP_FxDispatch({4, 5, full, reduced, nullptr, 4}, TaskParamsV, width, height, in, out, params,
                         [&](MP_StructureBlock& v) {
                             // Controls of 0..1 give F from 1 to 6 and a shift of up to 20 pixels
                             // before the preview factor. The seven slots start at first.
                             v.F = 1.0f + 5.0f * params->p[1][0];
                             v.e = params->p[2][0];
                             v.R = 20.0f * params->p[3][0] * psf(params);
                             return take8(v, params, first, first + 6);
                         });
}

} // namespace

int MP_StructureSlot(float v, int first, int last)
{
    // The 0.05 keeps a control that lies just under a step from being truncated to the slot below.
    // For 25 to 31, v = 0.5 gives 3.05 and slot 28, and v = 0.3333 gives 2.0498 and slot 27
    // instead of 26.
    return first + MP_FrameTruncControl(static_cast<float>(last - first) * v + 0.05f, 0, last - first);
}

extern "C" {

// Here y_start and y_end count table entries, not picture rows. The table is shared with the
// vignette, so it has to be filled anew before the workers of each call read it.
void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams task)
{
    // An exponent of 0 makes each entry 1.2, since powf(0, 0) is 1, and the relief vanishes.
    // Higher exponents darken the slopes while a cosine of 1 stays at 1.2.
    const float exponent = 4.0f * task.params->p[2][0];
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = powf(static_cast<float>(i) * 1.5259022e-5f, exponent) * 1.2f;
}

void MP_Task_calcPixelStructurePuzzle(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    // The photo is not displaced, so the pixel's own value s is scaled.
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float k = puzzleShade(v, x, y);
                         for (int c = 0; c < 3; ++c)
                             e[c] = s[c] * k;
                     });
}

void MP_Task_calcPixelStructurePuzzleReduced(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* s, unsigned short* d) {
        const float k = puzzleShade(v, x, y);
        for (int c = 0; c < 3; ++c)
        {
            const float o = static_cast<float>(s[c]) * k;
            // The table has no negative entries, so only the upper end needs a limit: 60000 * 1.2
            // = 72000 would not fit into 16 bits.
            d[c] = o > 65535.0f ? 65535 : static_cast<unsigned short>(o);
        }
    });
}

// As in the puzzle's pre-task the range counts table entries. q lies in 1..2 and, at 1, the table
// is the identity.
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams task)
{
    const float q = blockOf(task).q;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = powf(static_cast<float>(i) / 65535.0f, q);
}

void MP_Task_calcPixelStructureVignette(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    // The rows are walked here rather than by MP_FrameFullRows so that the vertical warp is
    // computed once and shared by the row's pixels.
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const float ty = vignetteRow(v, y);
        MP_FrameFullSpan(v.fx.frame, task.params, y, 0, v.fx.frame.width,
                         [&](int x, int, const unsigned short*, const float* s, float* e) {
                             // With k >= 0 the factor can drop below 0 and is cut there; with k <
                             // 0 it is at least 1. Values above 1 are kept for the blending.
                             const float f = vignetteFactor(v, x, ty);
                             for (int c = 0; c < 3; ++c)
                                 e[c] = v.k >= 0.0f ? std::max(0.0f, s[c] * f) : s[c] * f;
                         });
    }
}

void MP_Task_calcPixelStructureVignetteReduced(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const float ty = vignetteRow(v, y);
        // Widening before the multiplication keeps the offset of large pictures from overflowing
        // an int. Rows follow each other without padding, three values per pixel.
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(f.width) * 3;
        const unsigned short* s = f.source + row;
        unsigned short* d = f.destination + row;
        for (int x = 0; x < f.width; ++x, s += 3, d += 3)
        {
            const float fx = vignetteFactor(v, x, ty);
            for (int c = 0; c < 3; ++c)
            {
                // k > 1 drives the factor below 0, k < 0 lifts it above 1.
                const float o = static_cast<float>(s[c]) * fx;
                // The limits are tested before the cast because converting a float outside the
                // 16-bit range is undefined.
                d[c] = o <= 0.0f ? 0 : (o >= 65535.0f ? 65535 : static_cast<unsigned short>(o));
            }
        }
    }
}

void MP_Task_calcPixelStructureFilmframe(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         filmframeEffect(v, x, y, s, v.k, e);
                     });
}

void MP_Task_calcPixelStructureFilmframeReduced(TaskFuncParams task)
{
    const MP_StructureBlock& v = blockOf(task);
    // With I, s and T in 0..1 the result stays in 0..1 as well. The full worker passes k on as it
    // is.
    const float I = clamp01(v.k);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        // In this lambda c is the source pixel, not a channel index; it is brought to 0..1 as
        // filmframeEffect expects.
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float E[3];
        filmframeEffect(v, x, y, s, I, E);
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(clamp01(E[i]));
    });
}

// These named tasks are what the entry points below pass to MP_FxDispatch, a full and a reduced
// one per effect.
void MP_Task_calcPixelStructureWave(TaskFuncParams task) { fullRows<waveEffect>(task); }
void MP_Task_calcPixelStructureWaveReduced(TaskFuncParams task) { reducedRows<waveEffect>(task); }
void MP_Task_calcPixelStructureMetal(TaskFuncParams task) { fullRows<metalEffect>(task); }
void MP_Task_calcPixelStructureMetalReduced(TaskFuncParams task) { reducedRows<metalEffect>(task); }
void MP_Task_calcPixelStructurePaper(TaskFuncParams task) { fullRows<paperEffect>(task); }
void MP_Task_calcPixelStructurePaperReduced(TaskFuncParams task) { reducedRows<paperEffect>(task); }
void MP_Task_calcPixelStructureCrack(TaskFuncParams task) { fullRows<crackEffect>(task); }
void MP_Task_calcPixelStructureCrackReduced(TaskFuncParams task) { reducedRows<crackEffect>(task); }
// Linen and cloth run the crack effect unchanged; heightMap has already chosen their texture.
void MP_Task_calcPixelStructureLinen(TaskFuncParams task) { fullRows<crackEffect>(task); }
void MP_Task_calcPixelStructureLinenReduced(TaskFuncParams task) { reducedRows<crackEffect>(task); }
void MP_Task_calcPixelStructureCloth(TaskFuncParams task) { fullRows<crackEffect>(task); }
void MP_Task_calcPixelStructureClothReduced(TaskFuncParams task) { reducedRows<crackEffect>(task); }
void MP_Task_calcPixelStructureStone(TaskFuncParams task) { fullRows<stoneEffect>(task); }
void MP_Task_calcPixelStructureStoneReduced(TaskFuncParams task) { reducedRows<stoneEffect>(task); }
void MP_Task_calcPixelStructureProjection(TaskFuncParams task) { fullRows<projectionEffect>(task); }
void MP_Task_calcPixelStructureProjectionReduced(TaskFuncParams task) { reducedRows<projectionEffect>(task); }

int MP_calcPixelStructurePuzzle(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                                unsigned, MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelStructurePuzzle, MP_Task_calcPixelStructurePuzzleReduced,
                          MP_TaskPre1_calcPixelStructurePuzzle, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             // F runs from 1 to 4 tiles per side. The control p[2] is missing from
                             // the block because the pre-task reads it straight from the
                             // parameters.
                             v.F = 1.0f + 3.0f * params->p[1][0];
                             light(v, params, 3);
                             return take8(v, params, 33, 39);
                         });
}

int MP_calcPixelStructureWave(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelStructureWave, MP_Task_calcPixelStructureWaveReduced, nullptr, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             // The top of 0.4 matches the division by 0.4 in embossEffect, where
                             // it gives the light its full weight.
                             v.e = 0.4f * params->p[1][0];
                             v.R = 256.0f * params->p[2][0] * psf(params);
                             light(v, params, 3);
                             return take8(v, params, 400, 403);
                         });
}

int MP_calcPixelStructureMetal(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return MP_FxDispatch({5, 6, MP_Task_calcPixelStructureMetal, MP_Task_calcPixelStructureMetalReduced, nullptr, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             // Like Wave but tiled, with F from 1 to 2.5 and a far shorter shift;
                             // the extra control moves the light to block 4.
                             v.F = 1.0f + 1.5f * params->p[1][0];
                             v.e = 0.4f * params->p[2][0];
                             v.R = 16.0f * params->p[3][0] * psf(params);
                             light(v, params, 4);
                             return take8(v, params, 25, 31);
                         });
}

int MP_calcPixelStructurePaper(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelStructurePaper, MP_Task_calcPixelStructurePaperReduced, nullptr, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             v.F = 1.0f + 5.0f * params->p[1][0];
                             v.e = params->p[2][0];
                             // One control drives both the strength and the shift, so at 0 the
                             // paper disappears entirely.
                             v.R = 30.0f * params->p[2][0] * psf(params);
                             // The colour sits at places 2 to 4 of its block. The floor lets a
                             // black tint act as a neutral one: all three ratios become 1.
                             for (int c = 0; c < 3; ++c)
                                 v.tint[c] = std::max(params->p[3][2 + c], 0.001f);
                             return take8(v, params, 18, 24);
                         });
}

int MP_calcPixelStructureCrack(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return heightMap(width, height, in, out, params, 11, MP_Task_calcPixelStructureCrack,
                     MP_Task_calcPixelStructureCrackReduced);
}

int MP_calcPixelStructureLinen(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return heightMap(width, height, in, out, params, 46, MP_Task_calcPixelStructureLinen,
                     MP_Task_calcPixelStructureLinenReduced);
}

int MP_calcPixelStructureCloth(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return heightMap(width, height, in, out, params, 4, MP_Task_calcPixelStructureCloth,
                     MP_Task_calcPixelStructureClothReduced);
}

int MP_calcPixelStructureStone(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    // The texture is expanded to 16 bits and turned once per call, instead
    // of turning the coordinates of every pixel; both blocks live for the
    // call only.
    std::unique_ptr<unsigned short, decltype(&std::free)> expanded(nullptr, &std::free), turned(nullptr, &std::free);
    // The two buffers are declared outside the lambda because the workers read the turned one
    // after the setup has returned.
    return MP_FxDispatch({6, 7, MP_Task_calcPixelStructureStone, MP_Task_calcPixelStructureStoneReduced, nullptr, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             v.F = 1.0f + 3.0f * params->p[1][0];
                             v.e = params->p[2][0];
                             v.R = 20.0f * params->p[3][0] * psf(params);
                             v.lx = params->p[5][0] - 0.5f;
                             v.ly = params->p[5][1] - 0.5f;
                             // This has to run before the buffers are sized, since it supplies tw
                             // and th.
                             if (const int r = take8(v, params, 200, 227); r != MP_SUCCESS)
                                 return r;
                             const size_t texels = static_cast<size_t>(v.tw) * static_cast<size_t>(v.th) * 3;
                             // Two bytes per value, three values per texel. The memory comes from
                             // MP_malloc and is released by std::free when the function returns,
                             // also on the early exits.
                             expanded.reset(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(texels, 2, 1))));
                             turned.reset(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(texels, 2, 1))));
                             if (!expanded || !turned)
                                 return MP_OUTOFMEMORY;
                             // The byte moves into the high half, so 255 becomes 65280 and not
                             // 65535; the brightest height is about 0.996.
                             for (size_t i = 0; i < texels; ++i)
                                 expanded.get()[i] = static_cast<unsigned short>(v.tex8[i] << 8);
                             // The control p[4] sets the turn. Any failure of the rotation is
                             // reported as MP_OUTOFMEMORY.
                             if (MP_UI_RotateBuffer(v.tw, v.th, expanded.get(), turned.get(), 1,
                                                    0.5f + 0.5f * params->p[4][0], 0.5f, 0.0f, 0.5f,
                                                    0.5f) != MP_SUCCESS)
                                 return MP_OUTOFMEMORY;
                             // The block keeps this pointer only for the workers of this call; it
                             // dangles once the function returns and must not be read later.
                             v.tex16 = turned.get();
                             return MP_SUCCESS;
                         });
}

int MP_calcPixelStructureProjection(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                    unsigned, unsigned, MP_Params* params)
{
    return MP_FxDispatch(
        {4, 5, MP_Task_calcPixelStructureProjection, MP_Task_calcPixelStructureProjectionReduced, nullptr, 4},
        TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
            // c stays within 0.1..0.9, so neither the photo nor the surface vanishes completely.
            v.c = 0.8f * params->p[1][0] + 0.1f;
            // The control 1 gives q = 0 and 0 gives 1 - sqrt(0.1) = 0.684, which narrows the part
            // of the photo that is read. The max keeps the root defined for a negative control.
            v.q = 1.0f - std::sqrt(std::max(0.0f, 0.1f + 0.9f * params->p[2][0]));
            v.mirror = params->p[3][0];
            return take8(v, params, 340, 345);
        });
}

int MP_calcPixelStructureVignette(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                  unsigned, unsigned, MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelStructureVignette, MP_Task_calcPixelStructureVignetteReduced,
                          MP_TaskPre1_calcPixelStructureVignette, 4},
                         TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
                             // k runs from -2 to 2, and the middle of the control, 0.5, gives 0
                             // and leaves the photo unchanged.
                             v.k = 4.0f * params->p[1][0] - 2.0f;
                             v.q = 1.0f + params->p[2][0];
                             v.px = params->p[3][0];
                             v.py = params->p[3][1];
                             return take8(v, params, 240, 260);
                         });
}

int MP_calcPixelStructureFilmframe(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                                   unsigned, unsigned, MP_Params* params)
{
    return MP_FxDispatch(
        {2, 3, MP_Task_calcPixelStructureFilmframe, MP_Task_calcPixelStructureFilmframeReduced, nullptr, 4},
        TaskParamsV, width, height, in, out, params, [&](MP_StructureBlock& v) {
            // The strength is the only control besides the choice of texture, out of the slots 300
            // to 329.
            v.k = params->p[1][0];
            return take8(v, params, 300, 329);
        });
}

} // extern "C"
