/*
 * Distorts a picture by working backwards: for each output pixel a mapping computes the source
 * position to sample, and a position that fails the bounds test gives black. Each entry point
 * hands MP_FxDispatch its worker pair, an optional table pre-pass and a lambda that turns sliders
 * into the values of the shared block TaskParamsV. Workers read that block through the task and
 * run the mapping per pixel through fullRows or reducedRows; the wave fills its colour itself.
 * MP_temp_table holds different content for rotation, airbag and wave, so the matching pre-pass
 * has to fill it before the workers start.
 */
#include "MP_calc_geometricfx.h"

#include "MP_convert.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>

namespace {

// The task values of this file: one kernel of it runs at a time.
MP_GeometricParamBlock TaskParamsV;

constexpr float kTwoPi = 2.0f * 3.1415927f;
// Radians to steps of the 65,536-entry sine table.
constexpr float kPhaseScale = 10430.378f;

// The cast is unchecked: task.variables must point to an MP_GeometricParamBlock, as it does for
// tasks built on TaskParamsV.
const MP_GeometricParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_GeometricParamBlock*>(task.variables);
}

// The mask wraps the index to one turn, so a sum that runs past the end, or a negative index,
// still lands in the table: -1 becomes 65535.
inline float sineAt(const float* table, int n)
{
    return table[n & 0xFFFF];
}

// Cosine is read from the sine table a quarter turn ahead: 16384 of 65536 steps. Index 0 reads
// entry 16384, where the sine is at its peak of 1.
inline float cosineAt(const float* table, int n)
{
    return table[(n + 16384) & 0xFFFF];
}

// Source position test of the common sampling rule (on the floats, x first);
// NaN positions fail it and give black.
inline bool inside(float sx, float sy, float w, float h)
{
    return sx >= 0.0f && sx < w && sy >= 0.0f && sy < h;
}

// A mapping fills (sx, sy) for output pixel (x, y) and says whether the
// position is sampled. Workers of the common rule: the full worker samples a
// float colour and blends it; the reduced worker stores the integer sample.
template <class Map>
void fullRows(const TaskFuncParams& task, Map&& map)
{
    const MP_GeometricParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    // The lambda ignores the source pointer it is given and samples f.source as a whole, because a
    // mapped position can lie in any row, not just in those of this task.
    MP_FrameFullRows(f, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         float sx, sy;
                         if (map(v, x, y, sx, sy))
                             MP_tex2D16intBilinear(f.width, f.height, f.source, sx, sy, &e[0], &e[1], &e[2]);
                         else
                             e[0] = e[1] = e[2] = 0.0f;
                     });
}

template <class Map>
void reducedRows(const TaskFuncParams& task, Map&& map)
{
    const MP_GeometricParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameReducedRows(f, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float sx, sy;
        if (map(v, x, y, sx, sy))
            MP_tex2D16intBilinearToUShort(f.width, f.height, f.source, sx, sy, &d[0], &d[1], &d[2]);
        else
            d[0] = d[1] = d[2] = 0;
    });
}

// ---------------------------------------------------------------------------
// Mappings.

// Rotation and horizon: the polar angle turned by alpha (plus the twist
// growing with the radius), the radius scaled by f.
bool mapTurn(const MP_GeometricParamBlock& v, const float* sine, int x, int y, float& sx, float& sy)
{
    const float dx = static_cast<float>(x) - v.cx;
    const float dy = static_cast<float>(y) - v.cy;
    const float theta = atan2f(dy, dx);
    // L is already scaled by the zoom factor, so the twist below grows with the source radius, not
    // with the output distance.
    const float L = sqrtf(dx * dx + dy * dy) * v.f;
    // The position is rebuilt as (-sin n, cos n), which is the direction a quarter turn beyond n.
    // alpha therefore has to carry minus a quarter turn: with n = theta - 90 degrees, -sin n is
    // cos theta and cos n is sin theta, which gives back the original direction.
    const int n = MP_PhaseIndex((v.tau * L + (theta + v.alpha)) * kPhaseScale);
    sx = v.cx - sineAt(sine, n) * L;
    sy = cosineAt(sine, n) * L + v.cy;
    return inside(sx, sy, v.W, v.H);
}

bool mapRotate(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    // Needs the sine values written by MP_TaskPre1_calcPixelRotate; the horizon mapping runs the
    // same formula on MP_SineTable() and needs no pre-pass.
    return mapTurn(v, MP_temp_table, x, y, sx, sy);
}

bool mapHorizon(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    return mapTurn(v, MP_SineTable(), x, y, sx, sy);
}

bool mapTwirl(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    const float* sine = MP_SineTable();
    const float dx = static_cast<float>(x) - v.cx;
    const float dy = static_cast<float>(y) - v.cy;
    const float D = sqrtf(dx * dx + dy * dy);
    // The quarter turn that the rotation keeps in alpha is subtracted here directly, since the
    // (-sin, cos) form below adds it back.
    float phi = atan2f(dy, dx) - 1.5707964f;
    if (D < v.radius)
    {
        // The turn is tau * D * k * k, which is 0 both at the centre and at the rim, so the twirl
        // joins the untouched surroundings without a seam. It is largest at a third of the radius,
        // where it reaches tau * radius * 4/27.
        const float k = 1.0f - D / v.radius;
        phi = phi + v.tau * D * (k * k);
    }
    const int n = MP_PhaseIndex(phi * kPhaseScale);
    sx = -sineAt(sine, n) * D * v.f + v.cx;
    sy = cosineAt(sine, n) * D * v.f + v.cy;
    return inside(sx, sy, v.W, v.H);
}

bool mapAirbag(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    // u and w are offsets as fractions of width and height, so equal distortion follows an ellipse
    // in a picture that is not square.
    const float u = (1.0f / v.W) * (static_cast<float>(x) - v.W * v.px);
    const float w = (1.0f / v.H) * (static_cast<float>(y) - v.H * v.py);
    const float r = sqrtf(u * u + w * w);
    // The table holds (2i/65535)^kappa * zoom, so index 32767 * r yields about r^kappa * zoom.
    // Dividing by r leaves a factor for the offset, and the small addend avoids 0/0 at the
    // position itself. With kappa 1.5 and zoom 1, r = 0.25 is sampled at about 0.125, which
    // magnifies the middle.
    const float k = MP_temp_table[MP_PhaseIndex(32767.0f * r)] / (r + 0.0001f);
    sx = u * k * v.W + v.W * v.px;
    sy = w * k * v.H + v.H * v.py;
    return inside(sx, sy, v.W, v.H);
}

bool mapMagnet(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The difference runs from the pixel to the centre, so a positive shift moves the sample
    // position inwards and a negative one outwards.
    const float dx = v.cx - fx;
    const float dy = v.cy - fy;
    const float d2 = dx * dx + dy * dy;
    float X = fx;
    float Y = fy;
    if (d2 <= v.radius * v.radius)
    {
        const float d = sqrtf(d2);
        // At the centre there is no direction to normalise. The test also covers a radius of 0,
        // because only a pixel with d = 0 passes the outer condition then and 1 / radius is never
        // evaluated.
        if (d != 0.0f)
        {
            // a is 1 at the centre and at the rim and 0 halfway between. Its eighth power makes
            // the shift a broad plateau that drops to 0 at both ends: at a quarter of the radius a
            // is 0.5 and the shift is still 99.6 % of the amplitude.
            const float a = MP_fabs(2.0f * (d * (1.0f / v.radius) - 0.5f));
            const float a2 = a * a;
            const float a4 = a2 * a2;
            const float s = (1.0f - a4 * a4) * v.amplitude;
            X = fx + (dx / d) * s;
            Y = fy + (dy / d) * s;
        }
    }
    // Zoom comes after the shift and applies outside the magnet's radius too, so the whole picture
    // is scaled about the centre.
    sx = (X - v.cx) * v.zoom + v.cx;
    sy = (Y - v.cy) * v.zoom + v.cy;
    return inside(sx, sy, v.W, v.H);
}

bool mapPerspective(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    const float Y0 = (static_cast<float>(y) - v.cy) * v.zoom + v.cy;
    // With sliders in 0..1 and the centre inside the picture, the argument stays within 0.5 to
    // 1.5, so the logarithm is defined. At kv = 0 it is 0 and the vertical step changes nothing.
    const float u = logf((1.0f / v.H) * v.kv * (Y0 - v.cy) + 1.0f);
    const float Y1 = Y0 - (Y0 - v.cy) * u;
    const float dY = Y1 - v.cy;
    const float X0 = (static_cast<float>(x) - v.cx) * v.zoom + v.cx;
    // The columns are scaled by the same 1 - u as the rows, so the width of a line depends on its
    // height in the picture; that is the keystone effect.
    const float X1 = X0 - (X0 - v.cx) * u;
    // The horizontal step starts from X1, the result of the vertical one, and scales both axes
    // again. Using X0 here would make the two corrections independent of each other.
    const float w = logf((1.0f / v.W) * v.kh * (X1 - v.cx) + 1.0f);
    sx = X1 - (X1 - v.cx) * w;
    sy = Y1 - w * dY;
    return inside(sx, sy, v.W, v.H);
}

bool mapAddFrame(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    // A factor above 1 spreads the sample positions beyond the picture, and those positions become
    // the black frame.
    sx = (static_cast<float>(x) - v.cx) * v.f + v.cx;
    sy = (static_cast<float>(y) - v.cy) * v.f + v.cy;
    return inside(sx, sy, v.W, v.H);
}

// Keystone: the full worker divides by the size, the reduced one multiplies
// by its inverse, as each was written.
template <bool Divide>
bool mapTrapez(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    const float W = v.W;
    const float H = v.H;
    const float iW = 1.0f / W;
    const float iH = 1.0f / H;
    auto byW = [&](float a) { return Divide ? a / W : a * iW; };
    auto byH = [&](float a) { return Divide ? a / H : a * iH; };
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    float X = fx;
    float Y = fy;
    if (v.k0 < 0.0f)
    {
        // With t = y / H the hyperbola 2 / (2 - t) - 1 runs from 0 to 1, so the top and bottom
        // edges stay put while rows between them move: t = 0.5 gives 0.33. -k0 blends it with the
        // plain row number.
        const float wr = (1.0f / (2.0f - byH(fy)) * 2.0f - 1.0f) * (-v.k0) * H + (1.0f + v.k0) * fy;
        // The inset shrinks from the top row to 0 at the bottom and follows the bent row wr, not
        // y. At k0 = -1 the top row reads only columns W/4 to 3W/4, which widens the picture
        // there.
        const float e0 = (1.0f - byH(wr)) * (-v.k0 * W * 0.25f);
        X = byW(fx) * (W - 2.0f * e0) + e0;
        Y = wr;
    }
    else if (v.k0 > 0.0f)
    {
        // The mirrored case: 2t / (1 + t) again keeps both edges but sends t = 0.5 to 0.67, and
        // the inset below grows towards the bottom.
        Y = (1.0f - (1.0f / (byH(Y) + 1.0f) * 2.0f - 1.0f)) * v.k0 * H + (1.0f - v.k0) * Y;
        const float e = byH(Y) * (W * 0.25f * v.k0);
        X = e + byW(X) * (W - 2.0f * e);
    }
    // The same construction with the axes swapped. It works on the X and Y left by the k0 step, so
    // swapping the two steps would change the result when both are set.
    if (v.k1 < 0.0f)
    {
        X = (1.0f / (2.0f - byW(X)) * 2.0f - 1.0f) * (-v.k1) * W + (1.0f + v.k1) * X;
        const float g = (1.0f - byW(X)) * (-v.k1 * H * 0.25f);
        Y = byH(Y) * (H - 2.0f * g) + g;
    }
    else if (v.k1 > 0.0f)
    {
        X = (1.0f - (1.0f / (byW(X) + 1.0f) * 2.0f - 1.0f)) * v.k1 * W + (1.0f - v.k1) * X;
        const float g = byW(X) * (H * 0.25f * v.k1);
        Y = byH(Y) * (H - 2.0f * g) + g;
    }
    // The stretch scales about one edge: negative s2 holds the bottom, positive s2 the top. At s2
    // = 1 the output covers source rows 0 to H/2, at s2 = -1 rows H/2 to H. s3 does the same with
    // the right and left edges.
    if (v.s2 < 0.0f)
        Y = H - (H - Y) * (1.0f + 0.5f * v.s2);
    else if (v.s2 > 0.0f)
        Y = Y * (1.0f - 0.5f * v.s2);
    if (v.s3 < 0.0f)
        X = W - (W - X) * (1.0f + 0.5f * v.s3);
    else if (v.s3 > 0.0f)
        X = X * (1.0f - 0.5f * v.s3);
    sx = X;
    sy = Y;
    return inside(sx, sy, W, H);
}

// Lens correction: the distance from the position, the scaling about the
// picture's centre; its samples keep one pixel off the last column and row.
bool mapLens(const MP_GeometricParamBlock& v, int x, int y, float& sx, float& sy)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    float N = 1.0f;
    if (v.sigma != 0.0f)
    {
        // Measuring both offsets in units of the shorter side keeps the distortion circular
        // whatever the aspect ratio.
        const float A = std::min(v.W, v.H);
        const float u = (v.W / A) * ((1.0f / v.W) * fx - v.px);
        const float w = (v.H / A) * ((1.0f / v.H) * fy - v.py);
        const float rho = sqrtf(u * u + w * w + v.c * v.c);
        // N is at most 1 for positive sigma and at least 1 for negative sigma, and moves further
        // from 1 with distance. A smaller c makes the change stronger.
        N = v.sigma > 0.0f ? v.c / rho : rho / v.c;
    }
    sx = (fx - 0.5f * v.W) * (N * v.z) + 0.5f * v.W;
    sy = (fy - 0.5f * v.H) * (N * v.z) + 0.5f * v.H;
    return inside(sx, sy, v.W - 1.0f, v.H - 1.0f);
}

// Wave: the displaced position, then the sheen factor from a second wave
// field at a position moved by the luminance. Fills the effect colour; false
// (black) outside the picture.
bool waveEffect(const MP_GeometricParamBlock& v, const MP_Params* params, int x, int y, float* e)
{
    const float* S = MP_SineTable();
    const float* C = MP_temp3_table;
    // The arguments are phases in table steps and can be negative or span many turns; the lookup
    // has no mask of its own and depends on MP_PhaseIndex for a valid index.
    auto s = [&](float a) { return S[MP_PhaseIndex(a)]; };
    auto c = [&](float a) { return C[MP_PhaseIndex(a)]; };
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float iW = 1.0f / v.W;
    const float iH = 1.0f / v.H;
    // The displaced position is normalised to 0..1, zoomed about the picture's middle and scaled
    // back to pixels. The two waves run along opposite diagonals, x + y and y - x, and t shifts
    // them by different amounts.
    const float sx = (((v.ax * s((fx + fy + 5.0f * v.t) * v.kx) + fx) * iW - 0.5f) * v.zoom + 0.5f) * v.W;
    const float sy = (((v.ay * c((fy - fx - 6.7f * v.t) * v.ky) + fy) * iH - 0.5f) * v.zoom + 0.5f) * v.H;
    // On this path e is not written, so the caller has to supply the black.
    if (!inside(sx, sy, v.W, v.H))
        return false;
    const MP_FrameBlock& f = v.fx.frame;
    float rgb[3];
    MP_tex2D16intBilinear(f.width, f.height, f.source, sx, sy, &rgb[0], &rgb[1], &rgb[2]);
    const float l = params->lumr * rgb[0] + params->lumg * rgb[1] + params->lumb * rgb[2];
    // Brightness displaces the position for the sheen by up to a tenth of the picture, right and
    // up, so the highlights follow the content.
    const float X1 = v.W * l * 0.1f + fx;
    const float Y1 = v.H * l * (-0.1f) + fy;
    // The second field has three times the frequency and 1.5 times the amplitude of the first. It
    // serves only to compute the sheen; the colour stays the one sampled at (sx, sy).
    const float X2 = (((v.ax * s((X1 + Y1 + 2.1f * v.t) * 3.0f * v.kx) * 1.5f + X1) * iW - 0.5f) * v.zoom + 0.5f) * v.W;
    const float Y2 = (((v.ay * c((Y1 - X1 - 2.5f * v.t) * 3.0f * v.ky) * 1.5f + Y1) * iH - 0.5f) * v.zoom + 0.5f) * v.H;
    // g starts between 0 and 1 and is 1 where the two waves cancel. The fourth power narrows these
    // ridges, and the gain that results lies between 1.001 and 1.501.
    float g = 1.0f - 0.5f * MP_fabs(s((X2 + Y2 - 1.3f * v.t) * 1.7f * v.kx) + c((Y2 - X2 + 1.9f * v.t) * 2.1f * v.ky));
    const float g2 = g * g;
    g = g2 * g2 * 0.5f + 0.001f + 1.0f;
    const float lf = l * 65535.0f;
    // The curve value at the pixel's luminance decides how much sheen it takes: at r = 0 the
    // colour stays as sampled, at r = 1 it gets the full gain. The clamp keeps the index within
    // 0..65535, and a NaN luminance ends at 0 because it fails the first comparison.
    const float r = MP_temp_table[lf > 0.0f ? (lf < 65535.0f ? static_cast<int>(lf) : 65535) : 0];
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = MP_min(rgb[ch] * (1.0f - r) + rgb[ch] * g * r, 1.0f);
    return true;
}

// ---------------------------------------------------------------------------
// Dispatch.

// Centre (or position) of a position block, as fractions and in pixels.
void setCentre(MP_GeometricParamBlock& v, const MP_Params* params, int block)
{
    // Uses v.W and v.H, which no setup lambda here assigns, so they must be in the block before
    // the lambda runs.
    v.px = params->p[block][0];
    v.py = params->p[block][1];
    v.cx = v.W * v.px;
    v.cy = v.H * v.py;
}

// Twist of the rotation and the twirl; a preview scale of 0 would make it
// infinite, which the phase index turns into 0.
float twistOf(const MP_Params* params, float t0)
{
    // The result is in radians per pixel and is 0 at slider 0.5. At slider 0 and scale 1 it is
    // 0.005, one radian at a distance of 200 pixels. A scale of 0.5 doubles it, so half the
    // distance turns by the same angle.
    return (1.0f - t0 - 0.5f) * 0.01f / params->previewscalingfactor;
}

} // namespace

extern "C" {

// The step is 2 pi / 65535, so entry 65535 closes the full turn.
void MP_TaskPre1_calcPixelRotate(TaskFuncParams task)
{
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = sinf(static_cast<float>(i) * 9.5875264e-5f);
}

// Needs kappa and zoom from the setup lambda. The zoom is baked into the table, which is why
// mapAirbag doesn't apply it again.
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams task)
{
    const MP_GeometricParamBlock& v = blockOf(task);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = MP_pow(static_cast<float>(i) * 2.0f * MP_INV65535, v.kappa) * v.zoom;
}

void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams task)
{
    // The curve block stores six points as alternating pairs; the spline call takes the six even
    // entries first and then the six odd ones.
    const float* p = task.params->p[5];
    MP_cubicSplineTable(task.y_start, task.y_end, MP_temp_table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3],
                        p[5], p[7], p[9], p[11]);
    // waveEffect takes its cosine from this table, because MP_temp_table is occupied by the curve.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp3_table[i] = cosf(static_cast<float>(i) * MP_INV65535 * kTwoPi);
}

// Each pair of workers shares one mapping, so a change to a mapping reaches both the full and the
// reduced result. The keystone is the exception: its two workers use separate instances of the
// template.
void MP_Task_calcPixelRotate(TaskFuncParams task) { fullRows(task, mapRotate); }
void MP_Task_calcPixelRotateReduced(TaskFuncParams task) { reducedRows(task, mapRotate); }
void MP_Task_calcPixelHorizon(TaskFuncParams task) { fullRows(task, mapHorizon); }
void MP_Task_calcPixelHorizonReduced(TaskFuncParams task) { reducedRows(task, mapHorizon); }
void MP_Task_calcPixelTwirl(TaskFuncParams task) { fullRows(task, mapTwirl); }
void MP_Task_calcPixelTwirlReduced(TaskFuncParams task) { reducedRows(task, mapTwirl); }
void MP_Task_calcPixelAirbag(TaskFuncParams task) { fullRows(task, mapAirbag); }
void MP_Task_calcPixelAirbagReduced(TaskFuncParams task) { reducedRows(task, mapAirbag); }
void MP_Task_calcPixelMagnet(TaskFuncParams task) { fullRows(task, mapMagnet); }
void MP_Task_calcPixelMagnetReduced(TaskFuncParams task) { reducedRows(task, mapMagnet); }
void MP_Task_calcPixelPerspective(TaskFuncParams task) { fullRows(task, mapPerspective); }
void MP_Task_calcPixelPerspectiveReduced(TaskFuncParams task) { reducedRows(task, mapPerspective); }
void MP_Task_calcPixelAddFrame(TaskFuncParams task) { fullRows(task, mapAddFrame); }
void MP_Task_calcPixelTrapez(TaskFuncParams task) { fullRows(task, mapTrapez<true>); }
void MP_Task_calcPixelTrapezReduced(TaskFuncParams task) { reducedRows(task, mapTrapez<false>); }
void MP_Task_calcPixelLensCorrection(TaskFuncParams task) { fullRows(task, mapLens); }
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams task) { reducedRows(task, mapLens); }

void MP_Task_calcPixelAddFrameReduced(TaskFuncParams task)
{
    // Integer samples: the same 14-bit interpolation, stored as it comes.
    const MP_GeometricParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    MP_FrameReducedRows(f, task.y_start, task.y_end, [&](int x, int y, const unsigned short*, unsigned short* d) {
        float sx, sy;
        // The zeros are what gets stored when the mapping rejects the position.
        int rgb[3] = {0, 0, 0};
        if (mapAddFrame(v, x, y, sx, sy))
            MP_tex2D16intBilinearToInt(f.width, f.height, f.source, sx, sy, &rgb[0], &rgb[1], &rgb[2]);
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = static_cast<unsigned short>(rgb[ch]);
    });
}

void MP_Task_calcPixelWaveDistort(TaskFuncParams task)
{
    const MP_GeometricParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         if (!waveEffect(v, task.params, x, y, e))
                             e[0] = e[1] = e[2] = 0.0f;
                     });
}

void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams task)
{
    const MP_GeometricParamBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end,
                        [&](int x, int y, const unsigned short*, unsigned short* d) {
                            // waveEffect leaves e alone outside the picture, so these zeros
                            // provide the black and its return value can be ignored.
                            float e[3] = {0.0f, 0.0f, 0.0f};
                            waveEffect(v, task.params, x, y, e);
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] = MP_FrameWriteBack(e[ch]);
                        });
}

// The first two numbers in the braces are the combo and geometry blocks and must match the control
// list in the header; the setup lambda reads the blocks before them.
int MP_calcPixelRotate(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                       MP_Params* params)
{
    return MP_FxDispatch(
        {4, 5, MP_Task_calcPixelRotate, MP_Task_calcPixelRotateReduced, MP_TaskPre1_calcPixelRotate, 8}, TaskParamsV,
        width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
            setCentre(v, params, 3);
            // In turns this is 0.25 - slider. At 0.5 it is -0.25, exactly the quarter turn that
            // mapTurn needs for an upright picture; the slider's ends give half a turn either way.
            v.alpha = (1.0f - params->p[0][0] - 0.75f) * kTwoPi;
            v.tau = twistOf(params, params->p[1][0]);
            // The factor 0.9995 pulls samples slightly inwards, leaving room for rounding at the
            // border: with width 1000 and the centre at 500, column 0 reads at 0.25 and not on the
            // edge itself.
            v.f = (1.0f / (1.0f + params->p[2][0])) * 0.9995f;
        });
}

// The neutral angle comes out as 0.75 of a turn, which the index mask makes equal to the
// rotation's -0.25.
int MP_calcPixelHorizon(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                        MP_Params* params)
{
    return MP_FxDispatch({3, 4, MP_Task_calcPixelHorizon, MP_Task_calcPixelHorizonReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             setCentre(v, params, 2);
                             // A tilt of at most 1/36 of a turn each way.
                             v.alpha = ((params->p[0][0] - 0.5f) / -18.0f + 1.0f + 0.5f - 0.75f) * kTwoPi;
                             v.f = (1.0f / (1.0f + params->p[1][0])) * 0.9995f;
                         });
}

int MP_calcPixelTwirl(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                      MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelTwirl, MP_Task_calcPixelTwirlReduced, nullptr, 8}, TaskParamsV, width,
                         height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             setCentre(v, params, 3);
                             v.tau = twistOf(params, params->p[1][0]);
                             v.f = (1.0f / (1.0f + params->p[2][0])) * 0.9995f;
                             // The addend keeps the radius above 0 at slider 0. At slider 1 the
                             // twirl reaches just past half the shorter side.
                             v.radius = std::min(v.W, v.H) * (params->p[0][0] + 0.001f) * 0.5f;
                         });
}

int MP_calcPixelAirbag(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                       MP_Params* params)
{
    return MP_FxDispatch(
        {3, 4, MP_Task_calcPixelAirbag, MP_Task_calcPixelAirbagReduced, MP_TaskPre1_calcPixelAirbag, 8}, TaskParamsV,
        width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
            setCentre(v, params, 2);
            // The exponent runs from 1 to 1.5; at 1 the radius stays linear and practically only
            // the zoom acts.
            v.kappa = 1.0f + 0.5f * params->p[0][0];
            v.zoom = 1.0f / (1.0f + params->p[1][0]);
        });
}

int MP_calcPixelMagnet(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                       MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelMagnet, MP_Task_calcPixelMagnetReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             setCentre(v, params, 3);
                             // Negative strength attracts, positive repels.
                             const float gamma = (params->p[0][0] * 2.0f - 1.0f) * 0.05f;
                             v.radius = std::min(v.W, v.H) * params->p[1][0];
                             v.zoom = 1.0f / (1.0f + params->p[2][0]);
                             // Has to follow the radius assignment. With a shorter side of 1000,
                             // size 0.4 and full strength, the radius is 400 and the largest shift
                             // 20 pixels.
                             v.amplitude = v.radius * gamma;
                         });
}

int MP_calcPixelPerspective(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                            unsigned, MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelPerspective, MP_Task_calcPixelPerspectiveReduced, nullptr, 8},
                         TaskParamsV, width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             setCentre(v, params, 3);
                             // The sign makes a slider above 0.5 shrink the part below the centre:
                             // at kv = -0.5, a point H/2 below it has u = ln 0.75 = -0.29 and
                             // reads from 1.29 times its distance.
                             v.kv = -(params->p[0][0] - 0.5f);
                             v.kh = -(params->p[1][0] - 0.5f);
                             v.zoom = 1.0f / (params->p[2][0] + 1.0f);
                         });
}

int MP_calcPixelAddFrame(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                         unsigned, MP_Params* params)
{
    return MP_FxDispatch({2, 3, MP_Task_calcPixelAddFrame, MP_Task_calcPixelAddFrameReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             // The factor set below runs from 1.999 at slider 0, a picture of
                             // about half size, to 0.9995 at slider 1, where no frame remains.
                             setCentre(v, params, 1);
                             // 50 % to 100 %.
                             v.f = (1.0f / (0.5f + 0.5f * params->p[0][0])) * 0.9995f;
                         });
}

int MP_calcPixelTrapez(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                       MP_Params* params)
{
    return MP_FxDispatch({4, 5, MP_Task_calcPixelTrapez, MP_Task_calcPixelTrapezReduced, nullptr, 8}, TaskParamsV,
                         width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
                             // All four sliders become -1..1 with 0.5 as exactly 0, and mapTrapez
                             // skips the step of a zero value. No centre is set because this
                             // mapping works from the picture's edges.
                             v.k0 = (params->p[0][0] - 0.5f) * 2.0f;
                             v.k1 = (params->p[1][0] - 0.5f) * 2.0f;
                             v.s2 = (params->p[2][0] - 0.5f) * 2.0f;
                             v.s3 = (params->p[3][0] - 0.5f) * 2.0f;
                         });
}

int MP_calcPixelLensCorrection(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                               unsigned, MP_Params* params)
{
    return MP_FxDispatch(
        {2, 3, MP_Task_calcPixelLensCorrection, MP_Task_calcPixelLensCorrectionReduced, nullptr, 8}, TaskParamsV, width,
        height, in, out, params, [params](MP_GeometricParamBlock& v) {
            setCentre(v, params, 1);
            const float a0 = params->p[0][0];
            const float m = a0 - 0.5f; // below 0 barrel, above pincushion
            // Sigma 0 makes mapLens skip the distance formula, so the middle slider position
            // applies no lens factor.
            v.sigma = MP_sign(m);
            // 9.5 x (2|m|)^(1/8).
            const float k =
                MP_pow(MP_fabs(v.sigma * sqrtf(2.0f * MP_fabs(m)) * 0.5f + 0.5f - 0.5f) * 2.0f, 0.25f) * 9.5f;
            // c falls from 10 towards 0.5 as the slider leaves the middle, so it never reaches 0
            // as a divisor. At slider 0.75, k is about 8.7 and c about 1.3.
            v.c = 10.0f - k;
            // Zoom that keeps the corners.
            const float m2 = 2.0f * MP_fabs(m);
            const float q = 1.0f / (0.4f * (m2 * m2 * m2 * m2) + 1.0f);
            // At full deflection q is 1 / 1.4, so z is 1.4 at slider 1 and about 0.71 at slider 0.
            // This works against N, which is below 1 in the first case and above 1 in the second.
            v.z = a0 > 0.5f ? 1.0f / q : q;
        });
}

int MP_calcPixelWaveDistort(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                            unsigned, MP_Params* params)
{
    return MP_FxDispatch(
        {6, 7, MP_Task_calcPixelWaveDistort, MP_Task_calcPixelWaveDistortReduced, MP_TaskPre1_calcPixelWaveDistort, 4},
        TaskParamsV, width, height, in, out, params, [params](MP_GeometricParamBlock& v) {
            v.wx = (1.0f / v.W) * (params->p[0][0] * 3.0f * kTwoPi);
            v.wy = (1.0f / v.H) * (3.0f * params->p[1][0] * kTwoPi);
            v.ax = v.W * (params->p[2][0] * 0.1f);
            v.ay = v.H * (0.1f * params->p[3][0]);
            v.zoom = 1.0f / (params->p[4][0] + 1.0f);
            v.t = params->anim_count;
            // Converts radians per pixel to table steps per pixel. At slider 1 and width 1000 this
            // is about 197 steps, three full waves across the picture.
            v.kx = 65535.0f * (v.wx / kTwoPi);
            v.ky = 65535.0f * (v.wy / kTwoPi);
        });
}

} // extern "C"
