// Light seen in the picture: rainbow, lens flare, lens glow and the water
// reflection below a horizon.
#include "MP_calc_naturefx.h"
#include "MP_calc_naturefx_common.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <cmath>

using nature::clamp01;
using nature::pixelIndex;
using nature::recordOf;

namespace {

constexpr float kPi = 3.1415927f;

// Task values of this file; one kernel of it runs at a time.
struct MP_LightParamBlock
{
    MP_FxBlock fx;
    float W, H;
    // rainbow
    float I, rho, inner, a0, a1, px, py;
    // flare and glow
    float gain, z, m, n, sigma, lx, ly, tint[3];
    // Chooses the element table and switches on the flare's column bounds, hollow ring test and
    // per-row culling; the glow runs through the same code without them.
    bool flare;
    // reflection
    float k, b, t;
};

// Shared by the rainbow, flare, glow and reflection, and reset by freshBlock at the start of each,
// so a kernel must set its fields after that call and no second kernel may start meanwhile.
MP_LightParamBlock TaskParamsV;

const MP_LightParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_LightParamBlock*>(task.variables);
}

// Truncates to an index in 0..65535: 32767.5 gives 32767 and 70000 gives 65535. The first
// comparison is false for NaN, so that lands on entry 0 instead of an undefined conversion.
int tableIndex(float v)
{
    return v > 0.0f ? (v < 65535.0f ? static_cast<int>(v) : 65535) : 0;
}

// ---------------------------------------------------------------------------
// Rainbow.

constexpr float kBowRed[23] = {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
// All three rows run from the inner to the outer edge of the bow: blue peaks near entry 5, green
// near 10, red near 16. The zeros at both ends let the colour vanish at the edges, and 23 entries
// make the 22 intervals that bowColour scales to.
constexpr float kBowGreen[23] = {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0};
constexpr float kBowBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0};

// Values that are the same for every pixel of the bow. Each task computes its own copy once before
// its rows.
struct BowStripe
{
    float M, rIn2, rOut2, cx, cy, outer;
    float table[3][23];
};

BowStripe bowStripe(const MP_LightParamBlock& v)
{
    BowStripe s;
    s.M = std::max(v.W, v.H);
    // Mirrors the inner edge about the middle radius. With inner = 0.87, outer is 1.13, so for M =
    // 1000 and rho = 0.5 the band runs from 435 to 565 pixels.
    s.outer = 2.0f - v.inner;
    const float rIn = s.M * v.rho * v.inner;
    const float rOut = s.M * v.rho * s.outer;
    // The radii are kept squared so that bowColour can reject pixels off the band without a square
    // root.
    s.rIn2 = rIn * rIn;
    s.rOut2 = rOut * rOut;
    s.cx = v.px * v.W;
    // The circle's centre lies 0.3 of the height below the chosen position: py = 0.5 puts it at
    // 0.8 H, and the visible arc stands above it.
    s.cy = (0.3f + v.py) * v.H;
    for (int i = 0; i < 23; ++i)
    {
        s.table[0][i] = kBowRed[i] / 256.0f;
        s.table[1][i] = kBowGreen[i] / 256.0f;
        s.table[2][i] = kBowBlue[i] / 256.0f;
    }
    return s;
}

// The bow's colour C' and brightness b at pixel (x, y); false outside it.
bool bowColour(const MP_LightParamBlock& v, const BowStripe& s, int x, int y, float* C, float& b)
{
    // Both differences are centre minus pixel, so dy is positive above the centre. The angle g
    // then runs from 0 at the left through 0.5 at the top to 1 at the right, and is negative below
    // the centre, which the a0 test rejects.
    const float dx = s.cx - static_cast<float>(x);
    const float dy = s.cy - static_cast<float>(y);
    const float q = dx * dx + dy * dy;
    // With rho = 0 both radii are 0 and no pixel passes, so the division by M x rho further down
    // is not reached.
    if (!(q > s.rIn2 && q < s.rOut2))
        return false;
    const float g = atan2f(dy, dx) / kPi;
    if (!(g >= v.a0 && g <= v.a1))
        return false;
    // Position across the band: 0 at the inner edge, 0.5 on the middle radius, 1 at the outer
    // edge.
    const float t0 = (sqrtf(q) / (s.M * v.rho) - v.inner) / (s.outer - v.inner);
    // An exponent of 1 give or take 0.06 that varies along the arc. It shifts the colours a little
    // within the band while t = 0, 0.5 and 1 stay where they are, so the edges and the middle do
    // not move.
    const float k = 1.0f + 0.03f * (sinf(6.35f * kPi * g) + cosf(5.39f * kPi * g));
    const float t = t0 > 0.5f ? 0.5f + 0.5f * powf(2.0f * (t0 - 0.5f), k) : 0.5f - 0.5f * powf(2.0f * (0.5f - t0), k);
    const float u = 22.0f * t;
    // A triangle over the band, 1 in the middle and 0 at the edges, raised to 0.85 through the
    // table that the pre-pass fills. For t = 0.25, u is 5.5, the triangle gives 0.5 and b becomes
    // about 0.55.
    b = MP_temp2_table[tableIndex((1.0f - MP_fabs(u - 11.0f) * 0.0909091f) * 65535.0f)];
    // The outer edge would read entry 23; the last pair is 21 and 22.
    const int i = std::clamp(static_cast<int>(u), 0, 21);
    const float f = u - static_cast<float>(i);
    // Fades the left end over 0.1 of a half turn, that is 18 degrees. Halfway through the fade the
    // factor is 0.5^0.75, about 0.59. The test against a0 above keeps the base from being
    // negative. The right end is treated the same way towards a1.
    if (g < v.a0 + 0.1f)
        b = b * powf(10.0f * (g - v.a0), 0.75f);
    if (g > v.a1 - 0.1f)
        b = b * powf(1.0f - 10.0f * (g - (v.a1 - 0.1f)), 0.75f);
    // Share of mid grey mixed into the colour, 0.01 to 0.59 times b depending on the angle. The
    // bright middle of the band gets paler than its edges, unevenly along the arc.
    const float w = (0.3f + 0.29f * 0.5f * (sinf(7.31f * kPi * g) + cosf(5.73f * kPi * g))) * b;
    for (int c = 0; c < 3; ++c)
    {
        const float col = s.table[c][i] * (1.0f - f) + s.table[c][i + 1] * f;
        C[c] = col * (1.0f - w) + 0.5f * w;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Lens flare and glow: elements on the axis from the light through the
// centre.

struct Element
{
    float P, S;
    int type;
    float M, R, G, B;
};

// The count of 20 is repeated in Elements, placeElements and the two local arrays of lensRows;
// they have to change together when an element is added.
constexpr Element kFlare[20] = {
    {-0.72f, 0.11f, 3, 0.5f, 0.12f, 0.12f, 0.26f}, {-0.55f, 0.04f, 2, 0.2f, 0.12f, 0.28f, 0.16f},
    {-0.3f, 0.15f, 1, 0.2f, 0.16f, 0.15f, 0.1f},   {0.0f, 2.0f, 2, 1.0f, 0.8f, 0.8f, 0.8f},
    {0.0f, 2.0f, 5, 0.0f, 0.8f, 0.8f, 0.8f},       {0.0f, 0.43f, 4, 0.3f, 0.08f, 0.04f, 0.04f},
    {0.55f, 0.1f, 3, 0.5f, 0.1f, 0.1f, 0.26f},     {0.6f, 0.2f, 3, 0.5f, 0.12f, 0.12f, 0.26f},
    {0.65f, 0.13f, 3, 0.5f, 0.15f, 0.2f, 0.25f},   {0.9f, 0.11f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.05f, 0.01f, 2, 0.2f, 0.1f, 0.3f, 0.1f},     {1.2f, 0.02f, 2, 0.2f, 0.1f, 0.2f, 0.1f},
    {1.38f, 0.12f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.53f, 0.17f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.58f, 0.08f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.82f, 0.09f, 3, 0.5f, 0.08f, 0.14f, 0.06f},
    {1.85f, 0.04f, 2, 0.2f, 0.06f, 0.08f, 0.16f},  {2.3f, 0.28f, 3, 0.5f, 0.19f, 0.17f, 0.04f},
    {2.7f, 0.5f, 4, 0.3f, 0.1f, 0.1f, 0.1f},       {3.3f, 0.9f, 4, 0.3f, 0.09f, 0.05f, 0.03f},
};
constexpr Element kGlow[2] = {{0.0f, 2.0f, 2, 1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 2.0f, 5, 0.0f, 1.0f, 1.0f, 1.0f}};

// An element placed in the picture.
struct Placed
{
    float ex, ey, r, rm, invRm, inner, colour[3];
    int x0, x1, type;
    float M;
};

struct Elements
{
    Placed e[20];
    int count;
};

// Turns the element table into pixel positions, radii and colours. The result depends on the task
// values alone, so every stripe arrives at the same elements.
Elements placeElements(const MP_LightParamBlock& v)
{
    Elements out{};
    const Element* table = v.flare ? kFlare : kGlow;
    out.count = v.flare ? 20 : 2;
    // Vector from the light to the picture centre. In a 1000 x 600 picture with the light at (200,
    // 100) it is (300, 200), and an element with P = 2 lands at (800, 500).
    const float ax = v.W / 2.0f - v.lx;
    const float ay = v.H / 2.0f - v.ly;
    // The small offset keeps a black tint from dividing by zero; black then acts like white, about
    // 0.577 per channel. Normalising makes the tint set the hue while v.gain sets the strength.
    float gain[3] = {v.tint[0] + 0.001f, v.tint[1] + 0.001f, v.tint[2] + 0.001f};
    const float len = sqrtf(gain[0] * gain[0] + gain[1] * gain[1] + gain[2] * gain[2]);
    for (float& g : gain)
        g = g / len * v.gain;
    for (int i = 0; i < out.count; ++i)
    {
        const Element& el = table[i];
        Placed& p = out.e[i];
        p.ex = v.lx + el.P * ax;
        p.ey = v.ly + el.P * ay;
        // At z = 0.5 an element with S = 1 has half the shorter picture side as its radius; z = 1
        // doubles that.
        p.r = (std::min(v.W, v.H) / 2.0f) * el.S * (2.0f * v.z);
        p.rm = powf(p.r, v.m);
        // At radius 0 rm is 0, and the test d < rm lets no pixel through; the 1 merely avoids the
        // division.
        p.invRm = p.rm > 0.0f ? 1.0f / p.rm : 1.0f;
        // Lets the hollow type 4 ring skip its inside early. For the round shape (m = 2) this
        // drops nothing visible: at 0.85 r the falloff is 0.15, and with M = 0.3 the profile value
        // k is at most 0.895, below the 0.9 where that ring starts.
        p.inner = v.flare && el.type == 4 ? powf(0.85f * p.r, v.m) : 0.0f;
        p.x0 = static_cast<int>(p.ex - p.r);
        p.x1 = static_cast<int>(p.ex + p.r);
        p.type = el.type;
        p.M = el.M;
        p.colour[0] = el.R * gain[0];
        p.colour[1] = el.G * gain[1];
        p.colour[2] = el.B * gain[2];
    }
    return out;
}

// A bright rim: climbs from 0 to 1 at k = 0.9, then drops to 0 at k = 1. Both k = 0.45 and k =
// 0.95 give 0.5.
float ringProfile(float k)
{
    return k < 0.9f ? k / 0.9f : 1.0f - 10.0f * (k - 0.9f);
}

// Adds the elements that reach pixel (x, y) onto the colour c.
void addElements(const MP_LightParamBlock& v, const Elements& els, const bool* counted, const float* dyPow, int x,
                 int y, float* c)
{
    // Squares replace powf when the exponent is exactly 2, which runLens arranges. lensRows uses
    // the same condition for dyPow, so both halves of the sum are of one kind.
    const bool circle = v.flare && v.m == 2.0f;
    for (int i = 0; i < els.count; ++i)
    {
        if (!counted[i])
            continue;
        const Placed& p = els.e[i];
        if (v.flare && (x < p.x0 || x > p.x1))
            continue;
        const float dx = p.ex - static_cast<float>(x);
        const float dy = p.ey - static_cast<float>(y);
        // Sum of the m-th powers of the distances, so the outline is a circle at m = 2, a diamond
        // at m = 1, and more square above 2.
        const float d = (circle ? dx * dx : powf(MP_fabs(dx), v.m)) + dyPow[i];
        if (!(d < p.rm) || (v.flare && !(d > p.inner)))
            continue;
        // Falls from 1 at the element's centre to 0 at its outline.
        const float f = 1.0f - sqrtf(d * p.invRm);
        // The sine over the angle forms n rays of depth sigma, and M blends between the rayed and
        // the plain falloff. With M = 0.2 and sigma = 1, the factor runs from 0.8 between the rays
        // to 1 on them.
        const float I = ((v.sigma * sinf(v.n * atan2f(dy, dx)) * 0.5f + 0.5f) * p.M + (1.0f - p.M)) * f;
        float K;
        switch (p.type)
        {
        case 1: K = ringProfile(1.0f - I); break;
        case 2: K = I * I; break;
        case 3: K = ringProfile(1.0f - sqrtf(sqrtf(I * I * I))); break;
        case 4:
        {
            const float k = 1.0f - I;
            // This continue belongs to the element loop, not to the switch: the pixel gets nothing
            // from this ring and the next element is tried.
            if (k < 0.9f)
                continue;
            K = k < 0.95f ? 20.0f * (k - 0.9f) : 1.0f - 20.0f * (k - 0.95f);
            break;
        }
        default: K = (I * I) * (I * I); break;
        }
        for (int ch = 0; ch < 3; ++ch)
            c[ch] += K * p.colour[ch];
    }
}

// Both the flare and the glow run through here. A pixel reads its own source values before it is
// written and looks at no neighbours, so source and destination may be the same picture.
void lensRows(TaskFuncParams task)
{
    const MP_LightParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    const Elements els = placeElements(v);
    bool counted[20];
    float dyPow[20];
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const float fy = static_cast<float>(y);
        for (int i = 0; i < els.count; ++i)
        {
            const Placed& p = els.e[i];
            // The glow decides per stripe, the flare per row; an element
            // outside the rows adds nothing in either case.
            const float top = v.flare ? fy : static_cast<float>(task.y_start);
            const float bottom = v.flare ? fy : static_cast<float>(task.y_end);
            counted[i] = v.flare ? (p.ey - p.r <= top && top <= p.ey + p.r)
                                 : (top <= p.ey + p.r && p.ey - p.r < bottom);
            const float dy = p.ey - fy;
            // The vertical part of the distance is the same along a row, so it is raised to the
            // power once per row and element instead of once per pixel.
            dyPow[i] = v.flare && v.m == 2.0f ? dy * dy : powf(MP_fabs(dy), v.m);
        }
        const unsigned short* s = f.source + pixelIndex(f.width, 0, y);
        unsigned short* d = f.destination + pixelIndex(f.width, 0, y);
        for (int x = 0; x < f.width; ++x, s += 3, d += 3)
        {
            float c[3] = {s[0] * MP_INV65535, s[1] * MP_INV65535, s[2] * MP_INV65535};
            addElements(v, els, counted, dyPow, x, y, c);
            // Overlapping elements can add up to more than 1, so the sum is clamped here, after
            // all of them have been added.
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = c[ch] < 0.0f ? 0 : (c[ch] > 1.0f ? 65535 : MP_FrameWriteBack(c[ch]));
        }
    }
}

// The two-pass light effects: the lit picture, then (when the combo block or
// the geometry asks for it) its blend with the untouched picture. The lit
// picture goes straight to `out` when no blend follows; otherwise into the
// scratch buffer, so that a cancel between the passes leaves `out` as it was.
int runLens(unsigned width, unsigned height, unsigned short* in, unsigned short* out, MP_Params* params, bool flare)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    // Requested before it is known whether a blend follows, so a shortage of memory is reported
    // before anything is drawn.
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 8, params); r != MP_SUCCESS)
        return r;
    MP_LightParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, out, params, 8);
    v.flare = flare;
    const float* p[7];
    for (int k = 0; k < 7; ++k)
        p[k] = params->p[k];
    v.gain = flare ? 2.0f * p[0][0] : p[0][0];
    v.z = p[1][0];
    // The slider's middle gives m = 2, its ends 0.4 and 3.6. Values within 0.001 of 2 are then
    // snapped for the flare, so that the exact comparisons with 2 find the round shape despite
    // rounding.
    v.m = 4.0f * (0.5f + 0.8f * (p[2][0] - 0.5f));
    if (flare && MP_fabs(v.m - 2.0f) < 0.001f)
        v.m = 2.0f;
    // The flare uses a whole number of rays: sin(n x angle) then meets itself where atan2f jumps
    // from pi to -pi, and no seam shows on that side of an element.
    v.n = flare ? static_cast<float>(MP_FrameTruncControl((0.01f + p[3][0]) * 47.0f, -1000000, 1000000) + 3)
                : 47.0f * p[3][0] + 3.0f;
    v.sigma = p[4][0];
    v.lx = p[5][0] * v.W;
    v.ly = p[5][1] * v.H;
    for (int c = 0; c < 3; ++c)
        v.tint[c] = p[6][2 + c];
    const bool blend = MP_FrameSetLayer(v.fx.frame, params, 7);
    TaskFuncParams record = recordOf(v, params);
    if (!blend)
        return MP_FrameRunSlices(flare ? MP_Task_calcPixelLensFlare : MP_Task_calcPixelLensGlow, record, h,
                                 MP_FrameBandCount(h), MP_FrameSliceCount(), 1, MP_FramePass::Committed);
    v.fx.frame.destination = scratch;
    if (const int r = MP_FrameRunSlices(flare ? MP_Task_calcPixelLensFlare : MP_Task_calcPixelLensGlow, record, h,
                                        MP_FrameBandCount(h), MP_FrameSliceCount(), 1, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    // The lit picture in the scratch buffer becomes the layer, and the destination turns to `out`
    // only now that the first pass has succeeded. The record points at v, so it needs no update.
    v.fx.frame.destination = out;
    v.fx.layer = scratch;
    return MP_FrameRunSlices(flare ? MP_Task_blendPixelLensFlare : MP_Task_blendPixelLensGlow, record, h,
                             MP_FrameBandCount(h), MP_FrameSliceCount(), 0, MP_FramePass::Committed);
}

// ---------------------------------------------------------------------------
// Reflection: every row below the horizon shows a row above it.

struct MirrorRow
{
    bool below;
    float ys, a;
};

// Depends on the row alone, so the tasks compute it once per row and share it among the row's
// pixels.
MirrorRow mirrorRow(const MP_LightParamBlock& v, int y)
{
    const float fy = static_cast<float>(y);
    MirrorRow r{fy >= v.t, 0.0f, 0.0f};
    if (!r.below)
        return r;
    const float u = (fy - v.t) / v.H;
    // The reflection is strongest at the horizon, where a equals I, and fades with depth: a
    // quarter of the picture height below it a is I / 2.
    r.a = (1.0f - powf(u, 0.5f)) * v.I;
    const float phi = (fy / v.H) * kPi;
    // The ripple grows with the distance from the horizon and is zero at the horizon itself and
    // for b = 0.
    const float ripple =
        (sinf(67.73521f * phi * v.b) + cosf(91.56325f * phi * v.b)) * 0.05f * v.H * (MP_fabs(v.t - fy) / v.H) * v.b;
    // Mirrors the row about the horizon, stretched by k. With H = 1000, t = 600, k = 1 and b = 0,
    // row 700 has u = 0.1 and shows row 500.
    const float ys = v.t - (3.0f * u * ripple / v.H + u) * v.k * v.H;
    // Rows that would come from beyond the picture repeat its first or last row, which keeps the
    // bilinear read within the height.
    r.ys = ys > 0.0f ? (ys < v.H - 1.0f ? ys : v.H - 1.0f) : 0.0f;
    return r;
}

void reflectionEffect(const MP_LightParamBlock& v, const MirrorRow& row, int x, const float* s, float* e)
{
    if (!row.below)
    {
        e[0] = s[0], e[1] = s[1], e[2] = s[2];
        return;
    }
    const MP_FrameBlock& f = v.fx.frame;
    float P[3];
    MP_tex2D16intBilinear(f.width, f.height, f.source, static_cast<float>(x), row.ys, &P[0], &P[1], &P[2]);
    for (int c = 0; c < 3; ++c)
        e[c] = s[c] * (1.0f - v.I) + row.a * P[c];
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams task)
{
    // Entry i holds (i / 65535)^0.85. bowColour reads this shared table, so this pass has to
    // finish before the main pass starts.
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp2_table[i] = powf(static_cast<float>(i) * MP_INV65535, 0.85f);
}

void MP_Task_calcPixelRegenbogen(TaskFuncParams task)
{
    const MP_LightParamBlock& v = blockOf(task);
    const BowStripe s = bowStripe(v);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* src, float* e) {
                         float C[3], b;
                         // Pixels off the bow hand back their source colour, so that the frame
                         // still has an effect value to blend there.
                         if (!bowColour(v, s, x, y, C, b))
                         {
                             e[0] = src[0], e[1] = src[1], e[2] = src[2];
                             return;
                         }
                         for (int c = 0; c < 3; ++c)
                             e[c] = MP_min(1.0f, src[c] + v.I * C[c] * b);
                     });
}

void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams task)
{
    const MP_LightParamBlock& v = blockOf(task);
    const BowStripe s = bowStripe(v);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        float C[3], b;
        if (!bowColour(v, s, x, y, C, b))
        {
            d[0] = c[0], d[1] = c[1], d[2] = c[2];
            return;
        }
        const float D = b * v.I * 65535.0f;
        for (int ch = 0; ch < 3; ++ch)
        {
            const float add = C[ch] * D;
            // The cap at 65536 comes before the conversion to int, so a huge product cannot
            // overflow it. A value of 60000 plus about 13107 makes 73107 and is stored as 65535.
            const int sum = c[ch] + (add > 0.0f ? (add < 65536.0f ? static_cast<int>(add) : 65536) : 0);
            d[ch] = static_cast<unsigned short>(sum > 65535 ? 65535 : sum);
        }
    });
}

// The flare and the glow have task names of their own but share the code; the flag in the block
// tells them apart.
void MP_Task_calcPixelLensFlare(TaskFuncParams task) { lensRows(task); }
void MP_Task_calcPixelLensGlow(TaskFuncParams task) { lensRows(task); }
void MP_Task_blendPixelLensFlare(TaskFuncParams task) { MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end); }
void MP_Task_blendPixelLensGlow(TaskFuncParams task) { MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end); }

void MP_Task_calcPixelReflection(TaskFuncParams task)
{
    const MP_LightParamBlock& v = blockOf(task);
    // The stripe is a range of columns, so every task walks all rows and y_start and y_end go
    // unused.
    for (int y = 0; y < v.fx.frame.height; ++y)
    {
        const MirrorRow row = mirrorRow(v, y);
        MP_FrameFullSpan(v.fx.frame, task.params, y, task.x_start, task.x_end,
                         [&](int x, int, const unsigned short*, const float* s, float* e) {
                             reflectionEffect(v, row, x, s, e);
                         });
    }
}

void MP_Task_calcPixelReflectionReduced(TaskFuncParams task)
{
    const MP_LightParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = 0; y < f.height; ++y)
    {
        const MirrorRow row = mirrorRow(v, y);
        // Both pointers start at the stripe's first column in each row, and neighbouring stripes
        // write separate columns.
        const unsigned short* c = f.source + pixelIndex(f.width, task.x_start, y);
        unsigned short* d = f.destination + pixelIndex(f.width, task.x_start, y);
        for (int x = task.x_start; x < task.x_end; ++x, c += 3, d += 3)
        {
            const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
            float e[3];
            reflectionEffect(v, row, x, s, e);
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = MP_FrameWriteBack(clamp01(e[ch]));
        }
    }
}

int MP_calcPixelRegenbogen(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(static_cast<int>(width), h, 7, params); r != MP_SUCCESS)
        return r;
    MP_LightParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, out, params, 7);
    v.I = params->p[0][0];
    v.rho = params->p[1][0];
    // Half the band's width as a share of the radius runs from 1 to 25 percent, so inner lies
    // between 0.99 and 0.75.
    v.inner = 1.0f - (0.01f + 0.24f * params->p[2][0]);
    // The left end stays within 0..0.4 and the right end within 0.6..1. At least 0.2 remains
    // between them, so the two fades of 0.1 do not overlap.
    v.a0 = 0.4f * params->p[3][0];
    v.a1 = 0.6f + 0.4f * params->p[4][0];
    v.px = params->p[5][0];
    v.py = params->p[5][1];
    TaskFuncParams record = recordOf(v, params);
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelRegenbogen, record); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 6);
    return MP_FrameMainPass(full ? MP_Task_calcPixelRegenbogen : MP_Task_calcPixelRegenbogenReduced, record, h, 8,
                            MP_FramePass::Committed);
}

int MP_calcPixelLensFlare(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                          unsigned, MP_Params* params)
{
    return runLens(width, height, in, out, params, true);
}

int MP_calcPixelLensGlow(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                         unsigned, MP_Params* params)
{
    return runLens(width, height, in, out, params, false);
}

int MP_calcPixelReflection(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    // The workers read `in` at any row and write only the scratch buffer,
    // which is the result.
    MP_LightParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, scratch, params, 5);
    v.I = params->p[0][0];
    // A slider value of 0.25 gives k = 1, the undistorted mirror image; the range is 0.5 to 2.5.
    v.k = 2.0f * params->p[1][0] + 0.5f;
    v.b = params->p[2][0];
    // Only the y entry of the horizon position counts; the line is level across the picture.
    v.t = v.H * params->p[3][1];
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 4);
    TaskFuncParams record = recordOf(v, params);
    const TaskFunc task = full ? MP_Task_calcPixelReflection : MP_Task_calcPixelReflectionReduced;

    // Stripes of columns, each over all rows; the band count follows the
    // height as for row stripes.
    bool cancelled = false;
    record.thread_count = MP_FrameSliceCount();
    MP_FrameForEachSlice(
        w, MP_FrameBandCount(h), MP_FrameSliceCount(),
        [&](int first, int end, int index) {
            record.x_start = first;
            record.x_end = end;
            record.thread_index = index;
            C_AddTask(task, record);
        },
        [&](int band, int end) {
            // Waiting after each band means the cancel request is looked at between bands, and
            // that no task is still using the scratch buffer when the function returns.
            C_WaitTasks();
            // The expression sets the flag and yields false, the opposite of the true that lets
            // the slicing go on.
            if (MP_UI_GetIsCalculatingCancelRequest())
                return !(cancelled = true);
            if (band % 8 == 0)
                C_AddMessage(_category, _progressstart + (static_cast<float>(end) / v.W) * _progressdelta);
            return true;
        });
    if (cancelled)
        return MP_CANCELLED;
    // `out` is first written here, after every column stripe is done, so a cancelled call leaves
    // it as it was and `in` may be the same buffer.
    return MP_FrameCopyResult(out, scratch, w, h);
}

} // extern "C"
