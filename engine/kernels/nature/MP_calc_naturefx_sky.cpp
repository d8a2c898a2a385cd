// The night sky: stars above a horizon, the moon with its glow, and the
// polar light's curtains along a line.
#include "MP_calc_naturefx.h"
#include "MP_calc_naturefx_common.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_settings.h"
#include "MP_temptables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

using nature::clamp01;
using nature::pixelIndex;
using nature::recordOf;
using nature::wrap;

namespace {

constexpr float kPi = 3.1415927f;
// Stars and polar light reseed with this constant before drawing random numbers, so the same
// parameters give the same pattern in each run.
constexpr int kSeed = 305419896;

// One block serves all three effects; an entry point fills its own group of fields and its tasks
// read them. The fx member must stay first, because the blend task is handed a pointer to fx alone
// and reads the block from that address.
struct MP_SkyParamBlock
{
    MP_FxBlock fx;
    float W, H;
    // stars
    float e, sky[3];
    // moon
    int cx, cy, L, Lg, tw, th;
    // r and rg are the radii of disc and glow in pixels; L and Lg are the matching half extents,
    // int(radius + 1), so that offsets from -L to L - 1 cover the whole circle. k is the strength
    // with which the moon layer is added.
    float r, rg, light[3], colour[3], glow, phase, k;
    const unsigned char* texture;
    // polar light
    float S, kx1, kx2, kh1, kh2, kb1, kb2, kb3, ky1, ky2, span, hc, strength, p1x, p1y, dx, dy, tint[3];
};

// Refilled at the start of an effect and read by its tasks through a pointer, so all tasks of one
// effect must have ended before the next effect fills it.
MP_SkyParamBlock TaskParamsV;

const MP_SkyParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_SkyParamBlock*>(task.variables);
}

// ---------------------------------------------------------------------------
// Stars.

void drawStars(unsigned short* layer, int w, int h, const MP_Params* params)
{
    const float density = clamp01(params->p[0][0]);
    const float size = clamp01(params->p[1][0]) * params->previewscalingfactor;
    // The square gives finer control at the low end: density 0.5 yields 2500 stars, 0 yields none.
    // A fractional count rounds up, since the loop runs while j is below it.
    const float count = 10000.0f * density * density;
    MP_UI_SetRandomSeed(kSeed);
    for (int j = 0; static_cast<float>(j) < count; ++j)
    {
        // All seven numbers are drawn up front, so every star uses the same share of the sequence.
        // Raising the density therefore adds stars without moving the earlier ones.
        int r[7];
        for (int& v : r)
            v = MP_rand();
        const int cx = static_cast<int>(static_cast<float>(r[0]) / 32767.0f * static_cast<float>(w));
        const int cy = static_cast<int>(static_cast<float>(r[1]) / 32767.0f * static_cast<float>(h));
        const float fx = static_cast<float>(r[2]) / 32767.0f;
        const float fy = static_cast<float>(r[3]) / 32767.0f;
        // The radius stays just under 40 pixels at size 1 and scale 1. The added 0.001 keeps it
        // above zero, because the falloff below divides by R.
        const float R = static_cast<float>(r[5] % 16384) / 16384.0f * size * 40.0f + 0.001f;
        // t0 runs from 0 to 2 and passes through white at 1. At 0 the colour is 26214, 39321,
        // 65535 (blue); at 1 all channels reach the 65535 cap; at 2 it is 65535, 39321, 26214
        // (warm).
        const float t0 = static_cast<float>(r[6] % 16384) / 16383.0f * 2.0f;
        const bool bluish = t0 < 1.0f;
        const float t = bluish ? t0 : 2.0f - t0;
        const float weight[3] = {bluish ? 0.2f : 0.5f, 0.3f, bluish ? 0.5f : 0.2f};
        float colour[3];
        for (int c = 0; c < 3; ++c)
            colour[c] = MP_min(65535.0f, (weight[c] * (1.0f - t) + t) * 131070.0f);
        // n is greater than R, so an offset of n or more lies outside the star and the loops can
        // stop at n - 1. The offset -n is still needed, since fx and fy shift it back towards the
        // centre.
        const int n = static_cast<int>(R + 1.0f);
        for (int k = -n; k < n; ++k)
            for (int m = -n; m < n; ++m)
            {
                const float mx = static_cast<float>(m) + fx, ky = static_cast<float>(k) + fy;
                const float d2 = mx * mx + ky * ky;
                if (!(d2 < R * R))
                    continue;
                // The brightness falls from 1 at the centre to 0 at the rim, and the cube
                // concentrates it: at half the radius only 0.125 is left.
                const float a = 1.0f - sqrtf(d2) / R;
                const float V = a * a * a;
                unsigned short* px = layer + pixelIndex(w, wrap(cx + m, w), wrap(cy + k, h));
                // Taking the maximum instead of a sum lets overlapping stars keep the brighter
                // value, so the channels cannot overflow and the drawing order does not matter.
                for (int c = 0; c < 3; ++c)
                    px[c] = static_cast<unsigned short>(std::max(static_cast<int>(px[c]), static_cast<int>(colour[c] * V)));
            }
    }
}

// The starlit colour of a pixel above the horizon; false below it.
bool starEffect(const MP_SkyParamBlock& v, const MP_Params* params, const float* ns, int x, int y, const float* s,
                float* e)
{
    // v.e is the horizon as a row number. Passing this test with y of 0 or more also means that
    // v.e is above zero, which the division by v.e further down relies on.
    if (!(static_cast<float>(y) < v.e))
        return false;
    // The small offset gives a black pixel a direction too; normalising a zero vector would divide
    // by zero. skyDirection adds the same offset, so a pixel of exactly the sky colour matches
    // fully.
    float np[3] = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f};
    MP_normalize(&np[0], &np[1], &np[2]);
    // Both vectors are normalised, so this compares hue rather than brightness. Equal directions
    // give q = 1 and table entry 65535; a difference of 0.1 in each channel gives q of about 0.9.
    const float q = 1.0f - (MP_fabs(ns[0] - np[0]) + MP_fabs(ns[1] - np[1]) + MP_fabs(ns[2] - np[2])) * 0.33333f;
    const float match = MP_temp2_table[static_cast<int>(q * 65535.0f) & 0xFFFF];
    const float l = params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2];
    // Stars fade on bright pixels, towards the horizon and where the colour differs from the sky.
    // With luminance 0.5, a row halfway to the horizon and a full match, alpha is 0.75 * 0.5 * 1 =
    // 0.375.
    const float alpha = (1.0f - l * l) * ((v.e - static_cast<float>(y)) / v.e) * match;
    const unsigned short* lay = v.fx.layer + pixelIndex(v.fx.frame.width, x, y);
    for (int c = 0; c < 3; ++c)
        e[c] = s[c] * (1.0f - alpha) + lay[c] * MP_INV65535 * alpha;
    return true;
}

void skyDirection(const MP_SkyParamBlock& v, float* ns)
{
    // Computed once per task, before the pixel loop, as it depends only on the chosen sky colour.
    ns[0] = v.sky[0] + 0.001f, ns[1] = v.sky[1] + 0.001f, ns[2] = v.sky[2] + 0.001f;
    MP_normalize(&ns[0], &ns[1], &ns[2]);
}

// ---------------------------------------------------------------------------
// Moon.

// The shade of the lit disc (or glow) of radius rr at offset (k, i), or a
// negative value where it is not lit; d is the relative distance.
float discShade(const MP_SkyParamBlock& v, float rr, int i, int k, float& d)
{
    d = sqrtf(static_cast<float>(i * i + k * k)) / rr;
    // The comparison excludes the rim itself, so the root below has a positive argument.
    if (!(d < 1.0f))
        return -1.0f;
    // This uses 1 - d rather than 1 - d * d, so N is not a unit vector in general. That is why the
    // result is divided by the length of N as well as that of the light.
    const float s = sqrtf(1.0f - d);
    const float N[3] = {static_cast<float>(k) / rr, static_cast<float>(i) / rr, s};
    const float V = v.light[0] * N[0] + v.light[1] * N[1] + v.light[2] * N[2];
    // The light vector points away from the light, so a lit surface has a negative product with
    // it. With light (0, 0, -2) the whole disc is lit; with (0, 0, 2) none of it is.
    if (!(V < 0.0f))
        return -1.0f;
    const float nn = N[0] * N[0] + N[1] * N[1] + N[2] * N[2];
    const float ll = v.light[0] * v.light[0] + v.light[1] * v.light[1] + v.light[2] * v.light[2];
    // A lit point returns at least 0.01, which keeps it distinct from the -1 of an unlit one. At
    // the centre of a full moon the shade is 1 * 1 * 0.99 + 0.01 = 1.
    return -V / sqrtf(nn * ll) * s * 0.99f + 0.01f;
}

// The image column of disc column k: wrapped in panorama mode, else -1
// outside the picture.
int moonColumn(const MP_SkyParamBlock& v, int k)
{
    const int x = v.cx + k;
    if (MP_UI_GetPanoramaMode())
        return wrap(x, v.fx.frame.width);
    return x >= 0 && x < v.fx.frame.width ? x : -1;
}

// Rows of a disc pass (offsets -L..L-1) in the frame's bands and stripes.
int runDiscPass(TaskFunc task, TaskFuncParams record, int L, int height)
{
    record.x_start = L;
    // The pass counts disc rows from 0 to 2 * L - 1, not picture rows. The tasks subtract the half
    // extent and add cy, then skip rows outside the picture.
    return MP_FrameRunSlices(task, record, 2 * L, MP_FrameBandCount(height), MP_FrameSliceCount(), 0,
                             MP_FramePass::Cancellable);
}

// ---------------------------------------------------------------------------
// Polar light.

constexpr int kCurtain[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// One step of the walk along the line: the exact column x, the top row yt and the height q in
// rows, with half as the part of q that lies above the swayed line.
struct CurtainStep
{
    float x;
    int yt, q, half;
};

float curtainColumn(const MP_SkyParamBlock& v, int n)
{
    // t is the fraction of the line already walked. The two sines sway the column by at most 8
    // percent of dx, so a vertical line has no sideways sway.
    const float t = static_cast<float>(n) / v.S;
    const float D = kPi * t * v.span;
    return v.p1x + v.dx * t + 0.05f * v.dx * sinf(D * v.kx1) + 0.03f * v.dx * sinf(D * v.kx2);
}

CurtainStep curtainRows(const MP_SkyParamBlock& v, int n, float x)
{
    // The entry point uses this function to find the reachable rows and the drawing task uses it
    // to draw, so both must get the same rows for the same step.
    const float t = static_cast<float>(n) / v.S;
    const float D = kPi * t * v.span;
    CurtainStep c{x, 0, 0, 0};
    const int yb = static_cast<int>(v.p1y + v.dy * t);
    // The sines vary the height between 0.55 and 0.85 of hc, and curtains lower in the picture are
    // shorter. With hc = 200, both sines at 0 and yb at half the picture height, q is 0.7 * 200 *
    // 0.6, about 84 rows.
    c.q = static_cast<int>((0.1f * sinf(D * v.kh1) + 0.05f * sinf(D * v.kh2) + 0.7f) * v.hc *
                           (1.0f - 0.8f * static_cast<float>(yb) / v.H));
    // The height reaches zero or below when hc is 0 or the foot lies more than a quarter height
    // under the picture. It is raised to 1 because the drawing task divides by q.
    if (c.q <= 0)
        c.q = 1, c.half = 0;
    else
        c.half = c.q >> 1;
    // Subtracting half the height centres the curtain on the line, after a vertical sway that
    // grows with dy and span.
    c.yt = yb + static_cast<int>((0.05f * v.dy * sinf(D * v.ky1) + 0.03f * v.dy * sinf(D * v.ky2)) * 0.5f * v.span) -
           c.half;
    return c;
}

// A column or row as an int, or false when it lies beyond any picture.
bool toIndex(float f, int& out)
{
    // The test is phrased so that NaN fails it too. Converting a float beyond the range of int is
    // undefined, so it must come before the cast.
    if (!(f > -1.0e9f && f < 1.0e9f))
        return false;
    out = static_cast<int>(f);
    return true;
}

} // namespace

namespace nature {

const void* usableTexture(int slot, int itemSize, int minWidth, int minHeight, int& width, int& height)
{
    return MP_UsableTexture(slot, itemSize, minWidth, minHeight, &width, &height);
}

int finishCanvas(MP_FxBlock& block, const unsigned short* in, unsigned short* out, const unsigned short* canvas,
                 MP_Params* params, int width, int height, int comboBlock, int geometryBlock, int progressEvery)
{
    // The canvas was the destination while the effect was being drawn. Here the frame is pointed
    // at the real source and destination, and the canvas becomes the layer to be blended.
    block.frame.width = width;
    block.frame.height = height;
    block.frame.source = in;
    block.frame.destination = out;
    block.frame.geometryblock = geometryBlock;
    block.layer = canvas;
    block.params = params;
    // When no blend pass is called for, the finished canvas is copied to the output as it is.
    if (!MP_FrameSetLayer(block.frame, params, comboBlock))
        return MP_FrameCopyResult(out, canvas, width, height);
    TaskFuncParams record{};
    record.params = params;
    // The blend task reads the block at the start of the task values.
    record.variables = &block;
    return MP_FrameMainPass(MP_Task_blendPixel, record, height, progressEvery, MP_FramePass::Committed);
}

} // namespace nature

extern "C" {

void MP_TaskPre1_calcPixelStars(TaskFuncParams task)
{
    // The exponent runs from 1 to 47 for a parameter of 0 to 1 and sets how strictly a pixel must
    // match the sky colour. A match of 0.9 stays 0.9 at exponent 1 but drops to about 0.007 at 47.
    const float exponent = 1.0f + 46.0f * task.params->p[2][0];
    for (int j = task.y_start; j < task.y_end; ++j)
        MP_temp2_table[j] = powf(static_cast<float>(j) / 65535.0f, exponent);
}

void MP_Task_calcPixelStars(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    float ns[3];
    skyDirection(v, ns);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         // Below the horizon the source colour is passed on as the effect, so the
                         // picture stays unchanged there.
                         if (!starEffect(v, task.params, ns, x, y, s, e))
                             e[0] = s[0], e[1] = s[1], e[2] = s[2];
                     });
}

void MP_Task_calcPixelStarsReduced(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    float ns[3];
    skyDirection(v, ns);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        if (!starEffect(v, task.params, ns, x, y, s, e))
        {
            // The integers are copied directly, which spares untouched pixels a round trip through
            // float.
            d[0] = c[0], d[1] = c[1], d[2] = c[2];
            return;
        }
        for (int ch = 0; ch < 3; ++ch)
            d[ch] = MP_FrameWriteBack(clamp01(e[ch]));
    });
}

void MP_Task_calcPixelMoonBase(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    // The layer is const in the block because the blending passes only read it. Here it is still
    // being filled, and each disc row maps to its own picture row, so tasks do not write to the
    // same pixels.
    unsigned short* layer = const_cast<unsigned short*>(v.fx.layer);
    const int w = v.fx.frame.width, h = v.fx.frame.height;
    for (int row = task.y_start; row < task.y_end; ++row)
    {
        const int i = row - v.L;
        const int y = v.cy + i;
        if (y < 0 || y >= h)
            continue;
        // Maps the disc rows onto the texture height: i = -L gives 0 and i = 0 gives th / 2. The
        // columns are mapped likewise with tw.
        const float ty = static_cast<float>(v.th) * (0.5f + 0.5f * static_cast<float>(i) / static_cast<float>(v.L));
        for (int k = -v.L; k < v.L; ++k)
        {
            float d;
            const float shade = discShade(v, v.r, i, k, d);
            if (shade < 0.0f)
                continue;
            const int x = moonColumn(v, k);
            if (x < 0)
                continue;
            float tex[3];
            MP_tex2D8intBilinear(v.tw, v.th, v.texture,
                                 static_cast<float>(v.tw) * (0.5f + 0.5f * static_cast<float>(k) / static_cast<float>(v.L)),
                                 ty, &tex[0], &tex[1], &tex[2]);
            unsigned short* px = layer + pixelIndex(w, x, y);
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<unsigned short>(
                    std::min(65535.0f, static_cast<float>(static_cast<int>(65535.0f * v.colour[c] * tex[c] * shade))));
        }
    }
}

void MP_Task_calcPixelMoonGlow(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    unsigned short* layer = const_cast<unsigned short*>(v.fx.layer);
    const int w = v.fx.frame.width, h = v.fx.frame.height;
    for (int row = task.y_start; row < task.y_end; ++row)
    {
        // Same walk as for the disc, but with the larger half extent Lg; the row offset must use
        // the extent that was given to runDiscPass.
        const int i = row - v.Lg;
        const int y = v.cy + i;
        if (y < 0 || y >= h)
            continue;
        for (int k = -v.Lg; k < v.Lg; ++k)
        {
            float d;
            const float shade = discShade(v, v.rg, i, k, d);
            if (shade < 0.0f)
                continue;
            const int x = moonColumn(v, k);
            if (x < 0)
                continue;
            // The glow fades linearly with distance and follows the moon's phase and lit side, so
            // it vanishes at new moon.
            const float amount = (1.0f - d) * v.phase * shade;
            unsigned short* px = layer + pixelIndex(w, x, y);
            for (int c = 0; c < 3; ++c)
            {
                // With glow, colour and amount all at 1 this adds 49151. The sum is formed as int
                // and capped before it is narrowed back to 16 bits.
                const int add = static_cast<int>(65535.0f * v.colour[c] * 3.0f * v.glow * 0.25f * amount);
                px[c] = static_cast<unsigned short>(std::min(65535, px[c] + add));
            }
        }
    }
}

void MP_Task_calcPixelMoon(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const unsigned short* l = v.fx.layer + pixelIndex(v.fx.frame.width, x, y);
                         // The expression reduces to s + k * l: the moon is added to the picture,
                         // and k scales only the added part.
                         for (int c = 0; c < 3; ++c)
                             e[c] = MP_min(1.0f, (l[c] * MP_INV65535 + s[c]) * v.k + s[c] * (1.0f - v.k));
                     });
}

void MP_Task_calcPixelMoonReduced(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    // k as a fixed point number with 14 fractional bits, so the sum below is shifted right by 14.
    // With k = 0.5, a source of 30000 and a layer of 20000, the result is 40000.
    const int64_t c = static_cast<int64_t>(16384.0f * v.k);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* s, unsigned short* d) {
        const unsigned short* l = v.fx.layer + pixelIndex(v.fx.frame.width, x, y);
        for (int ch = 0; ch < 3; ++ch)
        {
            // Two full values at k = 1 already reach 2147450880, just under the limit of a 32 bit
            // int, and k is not clamped here; hence the 64 bit sum.
            const int64_t sum = (16384 - c) * s[ch] + c * (s[ch] + l[ch]);
            d[ch] = static_cast<unsigned short>(std::clamp<int64_t>(sum >> 14, 0, 65535));
        }
    });
}

void MP_Task_calcPixelPolarLight(TaskFuncParams task)
{
    const MP_SkyParamBlock& v = blockOf(task);
    // During this pass the frame's destination is the working canvas, not the caller's output.
    unsigned short* canvas = v.fx.frame.destination;
    const int w = v.fx.frame.width;
    const int r0 = task.y_start, r1 = task.y_end;
    // Starts beyond any column on the side the line comes from, so the first step passes the test
    // below. For a vertical line the test does not apply and prev is not used.
    float prev = v.dx > 0.0f ? -1.0e9f : (v.dx < 0.0f ? 1.0e9f : 0.0f);
    for (int n = 0; static_cast<float>(n) < v.S; ++n)
    {
        const float x = curtainColumn(v, n);
        // Steps whose sway turns back along the line are not drawn twice.
        if ((v.dx > 0.0f && x <= prev) || (v.dx < 0.0f && x >= prev))
            continue;
        int H;
        // A step writes to columns H and H + 1, so H must stay below w - 1.
        if (!toIndex(x, H) || H <= 0 || H >= w - 1)
            continue;
        // u is 1 at the start of the line and 0 in its middle, so the curtain fades out towards
        // both ends. A quarter of the way along, fade is 1 - 0.25 = 0.75.
        const float u = MP_fabs(v.S / 2.0f - static_cast<float>(n)) / (v.S / 2.0f);
        const float fade = 1.0f - u * u;
        const float D = kPi * (static_cast<float>(n) / v.S) * v.span;
        // The three sines make the brightness flicker around 0.4, between 0.1 and 0.7, before the
        // fade.
        const float b = fade * (0.15f * sinf(D * v.kb1) + 0.1f * sinf(D * v.kb2) + 0.05f * sinf(D * v.kb3) + 0.4f);
        // Steps too faint to matter are skipped, but prev still moves on, so that the column
        // counts as passed.
        if (b * v.strength <= 0.05f)
        {
            prev = x;
            continue;
        }
        const CurtainStep c = curtainRows(v, n, x);
        // Scales the q rows onto the 12 intervals between the 13 samples of kCurtain. With q = 84,
        // row 42 lands at about sample 6, which is 102.
        const float sigma = 12.0f / static_cast<float>(c.q);
        // The fraction splits the light between the two neighbouring columns: at x = 10.25 column
        // 10 gets three quarters and column 11 one quarter.
        const float f = x - static_cast<float>(H);
        int wl[3], wr[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float weight = v.tint[ch] * v.strength * b * 256.0f;
            wl[ch] = static_cast<int>(weight * (1.0f - f));
            wr[ch] = static_cast<int>(weight * f);
        }
        // Clips the curtain to this task's rows. Other tasks walk the same steps for their own
        // rows, so no pixel is written by two tasks.
        const int jEnd = std::min(c.q, r1 - c.yt);
        for (int j = std::max(0, r0 - c.yt); j < jEnd; ++j)
        {
            const float a = static_cast<float>(j) * sigma;
            // The cap keeps i + 1 within the table even if rounding brings a up to 12.
            const int i = std::min(static_cast<int>(a), 11);
            const int g = static_cast<int>((a - static_cast<float>(i)) * 256.0f);
            const int val = (256 - g) * kCurtain[i] + g * kCurtain[i + 1];
            unsigned short* px = canvas + pixelIndex(w, H, c.yt + j);
            for (int ch = 0; ch < 3; ++ch)
            {
                // Weight and profile each carry a factor of 256, which the shift by 16 removes.
                // With tint 1, strength 25, b = 0.4 and f = 0, wl is 2560; at the peak sample 152,
                // val is 38912 and 1520 is added.
                px[ch] = static_cast<unsigned short>(std::min(65535, px[ch] + ((wl[ch] * val) >> 16)));
                px[ch + 3] = static_cast<unsigned short>(std::min(65535, px[ch + 3] + ((wr[ch] * val) >> 16)));
            }
        }
        prev = x;
    }
}

void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

int MP_calcPixelStars(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                      unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    auto* layer = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!layer)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 6, params); r != MP_SUCCESS)
        return r;
    MP_SkyParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, out, params, 6);
    TaskFuncParams record = recordOf(v, params);
    // The table must be complete before the main pass, because starEffect looks up its match
    // there.
    if (const int r = MP_FrameTablePass(MP_TaskPre1_calcPixelStars, record); r != MP_SUCCESS)
        return r;
    v.e = v.H * params->p[3][1];
    // Every row above the horizon is read, also the one the horizon cuts.
    const int cleared = std::max(1, std::min(h, static_cast<int>(std::ceil(std::clamp(v.e, 0.0f, v.H)))));
    std::memset(layer, 0, MP_FrameBufferBytes(width, cleared, 6));
    drawStars(layer, w, h, params);
    v.fx.layer = layer;
    for (int c = 0; c < 3; ++c)
        v.sky[c] = params->p[4][2 + c];
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 5);
    return MP_FrameMainPass(full ? MP_Task_calcPixelStars : MP_Task_calcPixelStarsReduced, record, h, 8,
                            MP_FramePass::Committed);
}

int MP_calcPixelMoon(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                     MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    int tw, th;
    const auto* texture = static_cast<const unsigned char*>(nature::usableTexture(1, 3, 1, 1, tw, th));
    if (!texture)
        return MP_EMPTYTEXTURE;
    auto* layer = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!layer)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    // The whole layer is cleared, since the discs cover only part of it while the main pass adds
    // it at every pixel.
    std::memset(layer, 0, MP_FrameBufferBytes(width, height, 6));
    MP_SkyParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, out, params, 7);
    v.fx.layer = layer;
    v.texture = texture;
    v.tw = tw;
    v.th = th;
    const float ps = params->previewscalingfactor;
    // The slider stays within 0..1; the clamp bounds the disc by the picture.
    const float size = clamp01(params->p[0][0]);
    // The preview scale cancels out, as the radius already follows the picture size; the condition
    // only avoids dividing by zero. Size 1 in a 1920 by 1080 picture gives 541.
    v.r = ps > 0.0f ? std::min(v.W, v.H) * (size * ps) / ps * 0.5f + 1.0f : std::min(v.W, v.H) * size * 0.5f + 1.0f;
    v.L = static_cast<int>(v.r + 1.0f);
    const float a = 2.0f * kPi * params->p[1][0];
    // The parameter turns the light once around the moon: 0 is new moon, 0.5 full moon, and 0.25
    // lights roughly the left half.
    v.light[0] = 2.0f * sinf(a), v.light[1] = -0.4f * sinf(a), v.light[2] = 2.0f * cosf(a);
    v.k = params->p[2][0];
    const float u = 2.0f * params->p[3][0];
    // The tint runs from white over (255, 240, 96) at u = 1 to (255, 96, 32) at u = 2. Both
    // branches agree at u = 1, so there is no jump.
    if (u < 1.0f)
    {
        v.colour[0] = 255.0f;
        v.colour[1] = 240.0f * u + 255.0f * (1.0f - u);
        v.colour[2] = 96.0f * u + 255.0f * (1.0f - u);
    }
    else
    {
        const float t = u - 1.0f;
        v.colour[0] = 255.0f;
        v.colour[1] = 240.0f * (1.0f - t) + 96.0f * t;
        v.colour[2] = 96.0f * (1.0f - t) + 32.0f * t;
    }
    for (float& c : v.colour)
        c /= 255.0f;
    v.glow = clamp01(params->p[4][0]);
    // A triangle that peaks at 1.5 for full moon and is 0 at both new moon ends; 0.25 gives 0.75.
    v.phase = (1.0f - 2.0f * MP_fabs(params->p[1][0] - 0.5f)) * 1.5f;
    // The glow reaches from one moon radius at glow 0 to seven at glow 1.
    v.rg = (6.0f * v.glow + 1.0f) * v.r;
    v.Lg = static_cast<int>(v.rg + 1.0f);
    int px, py;
    // A position that cannot be held as an int is replaced by one far to the upper left, which the
    // clamps below then bring into range.
    if (!toIndex(v.W * params->p[5][0], px) || !toIndex(v.H * params->p[5][1], py))
        px = py = INT_MIN / 4;
    // The limits leave more than the glow's extent outside the picture, so a moon that is out of
    // view vertically stays so, while cx + k and cy + i cannot run towards overflow.
    v.cx = std::clamp(px, -4 * w - 2 * v.Lg, 5 * w + 2 * v.Lg);
    v.cy = std::clamp(py, -h - 2 * v.Lg, 2 * h + 2 * v.Lg);
    TaskFuncParams record = recordOf(v, params);
    if (const int r = runDiscPass(MP_Task_calcPixelMoonBase, record, v.L, h); r != MP_SUCCESS)
        return r;
    // The glow adds onto the finished disc.
    if (const int r = runDiscPass(MP_Task_calcPixelMoonGlow, record, v.Lg, h); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 6);
    return MP_FrameMainPass(full ? MP_Task_calcPixelMoon : MP_Task_calcPixelMoonReduced, record, h, 8,
                            MP_FramePass::Committed);
}

int MP_calcPixelPolarLight(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                           unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    // The curtains are drawn onto a copy of the picture, so that `in` stays
    // as it is and `out` receives the result only once it is complete.
    auto* canvas = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!canvas)
        return MP_OUTOFMEMORY;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    if (const int r = MP_FrameCopyResult(canvas, in, w, h); r != MP_SUCCESS)
        return r;
    // The canvas is passed as destination so that the tasks draw into it; finishCanvas sets the
    // real one afterwards.
    MP_SkyParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, canvas, params, 7);
    v.strength = 25.0f * clamp01(params->p[0][0]);
    v.hc = params->p[1][0] * v.H;
    v.span = 0.7f * params->p[2][0];
    MP_UI_SetRandomSeed(kSeed);
    const float variants = 100.0f * clamp01(params->p[3][0]);
    // Each round reseeds the generator from its own output, so the slider picks one of about a
    // hundred repeatable patterns. Two numbers of up to 32767 combine to at most 1073741823, which
    // fits an int.
    for (int i = 0; static_cast<float>(i) < variants; ++i)
    {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(b * 32768 + a);
    }
    // The order here pairs each field with its base in kBase and with its place in the random
    // sequence, so changing it alters the look of existing settings.
    float* freq[9] = {&v.kx1, &v.kx2, &v.kh1, &v.kh2, &v.kb1, &v.kb2, &v.kb3, &v.ky1, &v.ky2};
    constexpr float kBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    // Scales each base by a factor from 1 to about 2.24; kx1, for example, lies between 2.97 and
    // about 6.66.
    for (int i = 0; i < 9; ++i)
        *freq[i] = (1.0f + static_cast<float>(MP_rand()) / 26384.0f) * kBase[i];
    v.p1x = params->p[4][0] * v.W;
    v.p1y = params->p[4][1] * v.H;
    // The last two values are the line's end point; it is stored as the distance from the start,
    // which curtainColumn and curtainRows multiply by t.
    v.dx = params->p[4][2] * v.W - v.p1x;
    v.dy = params->p[4][3] * v.H - v.p1y;
    // Ten steps per pixel of line; a line beyond any picture is bounded so
    // the walk ends.
    v.S = std::clamp(10.0f * sqrtf(v.dx * v.dx + v.dy * v.dy), 1.0f, 1.0e7f);
    for (int c = 0; c < 3; ++c)
        v.tint[c] = params->p[5][2 + c];

    // The rows that any curtain can reach.
    long long top = LLONG_MAX, bottom = LLONG_MIN;
    for (int n = 0; static_cast<float>(n) < v.S; ++n)
    {
        const float x = curtainColumn(v, n);
        int col;
        // Slightly wider than the column test in the drawing task, so the rows found here include
        // those of every step that is drawn.
        if (!toIndex(x, col) || col < 0 || col > w - 1)
            continue;
        const CurtainStep c = curtainRows(v, n, x);
        top = std::min<long long>(top, c.yt);
        // bottom is one past the last row, and the sum is formed as long long so that it cannot
        // overflow.
        bottom = std::max<long long>(bottom, static_cast<long long>(c.yt) + c.q);
    }
    const int first = static_cast<int>(std::max<long long>(0, top));
    const int end = static_cast<int>(std::min<long long>(h, bottom));
    TaskFuncParams record = recordOf(v, params);
    if (first < end)
    {
        // Equal stripes of the drawing rows; every task walks all steps and
        // draws only within its rows.
        const int stripes = MP_FrameSliceCount();
        record.thread_count = stripes;
        for (int k = 1; k <= stripes; ++k)
        {
            // Each stripe starts where the previous one ends, so no row is drawn twice or left
            // out.
            record.y_start = first + MP_StripeEnd(k - 1, end - first, stripes);
            record.y_end = first + MP_StripeEnd(k, end - first, stripes);
            record.thread_index = k - 1;
            if (record.y_end > record.y_start)
                C_AddTask(MP_Task_calcPixelPolarLight, record);
        }
        // The canvas is complete only after this wait, and finishCanvas reads it. A cancelled run
        // returns before anything is written to out.
        C_WaitTasks();
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
    }
    return nature::finishCanvas(v.fx, in, out, canvas, params, w, h, 6, 7, 0);
}

} // extern "C"
