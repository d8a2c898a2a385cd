// Weather: a band of fog, rain streaks, snow flakes and lightning.
#include "MP_calc_naturefx.h"
#include "MP_calc_naturefx_common.h"

#include "MP_alloc.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using nature::clamp01;
using nature::pixelIndex;
using nature::recordOf;
using nature::wrap;

namespace {

// Draws fog, rain, snow and lightning over a 16-bit, three-channel picture, with one entry point
// per effect. Each entry point checks its arguments, prepares the geometry, fills the shared block
// TaskParamsV and starts tasks that reach the block through their record. Fog is computed per
// pixel straight into the output. Rain and snow draw onto a scratch copy that is blended
// afterwards. Lightning collects light in a float buffer, adds it to a picture twice, sharp and
// then blurred, and blends last. Random numbers start from one fixed seed, so the same settings
// draw the same pattern.
constexpr int kSeed = 305419896;

// One layout serves all four effects; an entry point sets the section of its own effect. The
// pointers own nothing: arrays allocated for a call are freed by the function that made them,
// after its last task has finished.
struct MP_WeatherParamBlock
{
    MP_FxBlock fx;
    float W, H;
    // fog
    float c, density, structure, p1x, p1y, p2x, p2y, fog[3];
    int tw, th;
    const unsigned char* fogTexture;
    // rain
    int drops;
    // Columns moved per row, from -1 to 1. rainGroup relies on this limit when it works out how
    // far a drop can reach sideways.
    float slope;
    const float *column, *opacity, *length;
    // 0 to 3 for a quarter of the width, 10 and 11 for a half, -1 for drops that fit neither.
    const int* group;
    // snow
    int flakes;
    const int* records;
    const unsigned short* flakeTexture;
    int flakeWidth;
    // lightning
    float glow;
    const float* light;
};

// A single block for the whole process, refilled at the start of each effect. Two of these effects
// must therefore not run at the same time.
MP_WeatherParamBlock TaskParamsV;

// The cast is unchecked, so a record given to these tasks must point to a MP_WeatherParamBlock.
const MP_WeatherParamBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_WeatherParamBlock*>(task.variables);
}

// The canvas: the engine's scratch buffer with a copy of `in`, which the
// effect draws onto before it goes to `out`.
unsigned short* canvasOf(unsigned width, unsigned height, const unsigned short* in)
{
    // 6 bytes per pixel: three 16-bit channels. A failed copy also ends in nullptr, so callers
    // report both cases as MP_OUTOFMEMORY.
    auto* canvas = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (canvas && MP_FrameCopyResult(canvas, in, static_cast<int>(width), static_cast<int>(height)) != MP_SUCCESS)
        return nullptr;
    return canvas;
}

int cancelledOr(int result)
{
    return MP_UI_GetIsCalculatingCancelRequest() ? MP_CANCELLED : result;
}

// ---------------------------------------------------------------------------
// Fog: the amount of fog at pixel (x, y) of luminance l.
float fogAmount(const MP_WeatherParamBlock& v, int x, int y, float l, bool& outside)
{
    // Positions are fractions of width and height, so on a picture that is not square the band's
    // width in pixels depends on its direction.
    const float u = static_cast<float>(x) / v.W, w = static_cast<float>(y) / v.H;
    const float dx = v.p2x - v.p1x, dy = v.p2y - v.p1y;
    float L = dx * dx + dy * dy;
    // With both points equal, dx and dy are 0, so t becomes 0 and the distance is measured from
    // p1: the band turns into a round patch instead of dividing by 0.
    if (L <= 0.0f)
        L = 0.001f;
    // t is not limited to 0..1, so the band runs along the endless line through p1 and p2, not
    // just between them.
    const float t = ((u - v.p1x) * dx + (w - v.p1y) * dy) / L;
    const float ex = u - (v.p1x + t * dx), ey = w - (v.p1y + t * dy);
    // q reaches 1 at the band's edge. With a width setting of 0.5, c is 2 and q is 4 times the
    // distance, so the fog ends 0.25 away from the line. With a setting of 1, c is 0 and the whole
    // picture lies in the band.
    const float q = 2.0f * v.c * sqrtf(ex * ex + ey * ey);
    outside = !(q < 1.0f);
    if (q > 1.0f)
        return 0.0f;
    const float profile = 1.0f - q * q;
    const float g = MP_tex2D8intBilinearSeemlessG(v.tw, v.th, v.fogTexture, static_cast<float>(x) * v.tw / v.W,
                                                  static_cast<float>(y) * v.th / v.H);
    // With structure at 1 a white pixel (l = 1) takes no fog and a black one takes the full
    // amount; at 0 the luminance has no influence.
    return profile * v.density * (1.0f - l * v.structure) * g;
}

// ---------------------------------------------------------------------------
// Rain.

int rainGroup(float X, float L, int w)
{
    // The span is one column wider on both sides than the truncated length, which covers the slope
    // of at most one column per row and the right-hand neighbour that drawDrop also writes. For w
    // = 400 and L = 10, X = 150 spans 139..161 and gives group 1; X = 95 spans 84..106, crosses
    // the quarter at 100 and gives 10; X = 195 crosses the middle and gives -1.
    const int a = static_cast<int>(L), xi = static_cast<int>(X);
    const int lo = xi - a - 1, hi = xi + a + 1;
    const int q1 = w / 4, q2 = 2 * w / 4, q3 = 3 * w / 4;
    if (lo >= 0 && hi < q1)
        return 0;
    if (lo >= q1 && hi < q2)
        return 1;
    if (lo >= q2 && hi < q3)
        return 2;
    if (lo >= q3 && hi < w)
        return 3;
    // A drop that crosses the left or right edge continues on the far side,
    // in the other half: it draws in the single-task phase.
    if (lo >= 0 && hi < w / 2)
        return 10;
    if (lo >= w / 2 && hi < w)
        return 11;
    return -1;
}

// Mixes the pixel towards the fixed grey 52428 with a weight a in 0..16384: 0 keeps the pixel,
// 16384 replaces it. The weights add up to 16384, so the sum stays at or below 65535 x 16384,
// which fits an int.
void rainPixel(unsigned short* px, int a)
{
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<unsigned short>((a * 52428 + px[c] * (16384 - a)) >> 14);
}

void drawDrop(const MP_WeatherParamBlock& v, unsigned short* canvas, int i)
{
    const int w = v.fx.frame.width, h = v.fx.frame.height;
    const float L = v.length[i];
    const int steps = static_cast<int>(L);
    // Start rows follow the index, not a random number, which spreads the drops evenly: with h =
    // 1000 and 5000 drops, drop 2500 starts in row 500. The 64-bit product keeps i * h from
    // overflowing.
    const int y0 = wrap(static_cast<int>(static_cast<int64_t>(i) * h / v.drops), h);
    const float T = v.opacity[i];
    float pos = v.column[i];
    // True when no pixel of the drop can leave the picture, whichever way it leans; the loop then
    // skips all wrapping.
    const bool fast = y0 + steps < h && static_cast<int>(pos) - steps > 0 && static_cast<int>(pos) + steps + 1 < w;
    for (int k = 0; k < steps; ++k)
    {
        const float q = static_cast<float>(k) / L;
        // The streak brightens from 0 to full over the first 80 % of its length and fades over the
        // rest. For L = 10, row 8 has a = 1 and row 9 has 0.5.
        const float a = q < 0.8f ? 1.25f * q : 1.0f - 5.0f * (q - 0.8f);
        const float alpha = a * T * 16384.0f;
        if (!fast)
        {
            // One correction per row is enough, because pos moves by at most one column between
            // rows.
            if (pos < 0.0f)
                pos += v.W;
            else if (pos >= v.W)
                pos -= v.W;
        }
        int c = static_cast<int>(pos);
        const float f = pos - static_cast<float>(c);
        const int row = fast ? y0 + k : wrap(y0 + k, h);
        // A tiny negative pos plus W can round to W itself, so the column is wrapped once more
        // after truncation.
        c = fast ? c : wrap(c, w);
        const int right = c + 1 < w ? c + 1 : 0;
        // The fraction of pos splits the weight between two neighbouring columns, so a slanted
        // drop shifts gradually instead of jumping from column to column.
        rainPixel(canvas + pixelIndex(w, c, row), static_cast<int>((1.0f - f) * alpha));
        rainPixel(canvas + pixelIndex(w, right, row), static_cast<int>(f * alpha));
        pos += v.slope;
    }
}

// ---------------------------------------------------------------------------
// Snow: a flake record holds size class, three shape tiles, three mask
// tiles, three weights, column and row.
constexpr int kFlakeFields = 12;

// Whether the rows of a flake (y + first .. y + last, modulo h) meet the
// stripe [r0, r1).
bool flakeMeetsRows(int y, int first, int last, int h, int r0, int r1)
{
    // A flake at least as tall as the picture wraps onto every row.
    if (last - first + 1 >= h)
        return true;
    // The rows stay unwrapped here and the stripe is moved down by multiples of h instead. With h
    // = 100, y = 90 and rows 0..31, the flake covers 90..121; stripe [0, 25) shifted by 100 is
    // 100..124, so they meet.
    const int lo = y + first, hi = y + last; // y < h, so hi < 2h + 64
    for (int shift : {0, h, 2 * h})
        if (lo <= r1 - 1 + shift && hi >= r0 + shift)
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// Lightning.

struct Bolt
{
    // Three floats per pixel. calcFlash adds to it, so it must be zeroed before the first call.
    float* light;
    int width, height;
    MP_Params* params;
    float Y, sigma;
    float colour[3];
    int active; // calls running at the moment
};

// Converting a float outside the int range is undefined, so such values give 0 with ok set to
// false. NaN fails both comparisons and ends up there too.
int trunc32(float f, bool& ok)
{
    ok = f > -1.0e9f && f < 1.0e9f;
    return ok ? static_cast<int>(f) : 0;
}

// Walks one streak and calls itself for side branches. Each step stamps a soft disc at the current
// point, moves on, gives the velocity a random kick with a slight pull back to (ux, uy), and
// lowers E by dE until it falls below 0.001. Positions are pixels times sigma. All calls share the
// light buffer and the random sequence, so the walk has to stay serial.
void calcFlash(Bolt& bolt, bool main, float A, float E0, float dE, float P0, float dP, float x, float y, float ux,
               float uy)
{
    // Counts nested calls; both ways out must lower it again.
    ++bolt.active;
    if (E0 < 0.001f || A <= 0.0f)
    {
        --bolt.active;
        return;
    }
    float E = E0, P = P0, vx = ux, vy = uy;
    const int w = bolt.width, h = bolt.height;
    while (E >= 0.001f)
    {
        bool okx, oky;
        const int px = trunc32(x / bolt.sigma, okx), py = trunc32(y / bolt.sigma, oky);
        const bool inside = okx && oky && px >= 0 && px < w && py >= 0 && py < h;
        float R = A;
        // Geometry thins the disc instead of dimming it. It is asked only for points inside the
        // picture; a centre outside keeps the radius A, and its disc is clipped pixel by pixel
        // below.
        if (bolt.params->geometry_needed && inside)
            R = A * MP_calcGeometryMethodOpacity(px, py, w, h, 9, bolt.params);
        float V = E;
        // Fades the main streak in over the first 5 % of its energy: V is 0 at E = E0 and equals E
        // again at E = 0.95 E0, so there is no jump where the ramp ends.
        if (main && E > 0.95f * E0)
            V = (E0 - E) * E / (0.05f * E0);
        const int n = static_cast<int>(R);
        // A streak with A below 1 still marks its centre pixel (n = 0), while a thicker one that
        // the geometry shrinks below 1 draws nothing.
        if ((n >= 1 || A < 1.0f) && okx && oky)
            for (int j = -n; j <= n; ++j)
                for (int i = -n; i <= n; ++i)
                {
                    const int X = px + i, Yp = py + j;
                    if (X < 0 || X >= w || Yp < 0 || Yp >= h)
                        continue;
                    const float q = static_cast<float>(i * i + j * j) / (R * R);
                    // Written as a negation so that R = 0 is skipped as well: q is then 0 / 0, a
                    // NaN, for which q < 1 is false.
                    if (!(q < 1.0f))
                        continue;
                    const float k = 1.0f - q;
                    const float weight = V * (k * k) * (k * k);
                    float* l = bolt.light + pixelIndex(w, X, Yp);
                    for (int c = 0; c < 3; ++c)
                        l[c] += bolt.colour[c] * weight;
                }
        x += vx;
        y += vy;
        // Separate statements fix the order of the draws; inside one expression the compiler could
        // choose it, and the pattern would no longer be defined by the seed.
        const int r1 = MP_rand();
        const int r2 = MP_rand();
        const float kick = 0.5f * E + 0.5f;
        // Keeps 0.875 of the kicked velocity and adds 0.125 of the target, so without kicks it
        // settles at ux. The kick factor falls from 1 at E = 1 towards 0.5 as the streak weakens.
        vx = 0.875f * ((static_cast<float>(r1 - 16384) / 16384.0f) * 0.5f * kick * bolt.Y * bolt.sigma + vx) + 0.125f * ux;
        vy = 0.875f * ((static_cast<float>(r2 - 16384) / 16384.0f) * 0.5f * kick * bolt.Y * bolt.sigma + vy) + 0.125f * uy;
        E -= dE;
        P += dP;
        if (bolt.active < 300)
        {
            const int r3 = MP_rand();
            // P works as a chance per step: 0.01 gives a limit of 327, about 1 % of draws from 0
            // to 32767. The cap at 2 keeps the product within int range however far P has grown.
            if (static_cast<float>(r3) < static_cast<float>(static_cast<int>(32767.0f * std::min(P, 2.0f))))
            {
                // A branch gets 0.5 to 0.75 of the current E and of A, which also ends the
                // nesting: starting from 1, 0.75 to the 25th power is already below 0.001. It
                // starts again at P0, not at the grown P, and heads halfway between target and
                // current velocity.
                const float k2 = static_cast<float>(MP_rand()) / 32767.0f * 0.25f + 0.5f;
                calcFlash(bolt, false, A * k2, E * k2, 0.001f, P0, dP, x, y, (ux + vx) * 0.5f, (uy + vy) * 0.5f);
            }
        }
    }
    --bolt.active;
}

void flashTiming(const char* what, double start)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(start), what);
}

} // namespace

extern "C" {

void MP_Task_calcPixelTiltFog(TaskFuncParams task)
{
    const MP_WeatherParamBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const float l = task.params->lumr * s[0] + task.params->lumg * s[1] + task.params->lumb * s[2];
                         bool outside;
                         const float m = fogAmount(v, x, y, l, outside);
                         // Samples here run from 0 to 1, so the fog colour goes in unscaled; the
                         // reduced pass works on 0..65535 and scales it.
                         for (int c = 0; c < 3; ++c)
                             e[c] = s[c] * (1.0f - m) + v.fog[c] * m;
                     });
}

void MP_Task_calcPixelTiltFogReduced(TaskFuncParams task)
{
    const MP_WeatherParamBlock& v = blockOf(task);
    const MP_Params* p = task.params;
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float l = p->lumr * (c[0] * MP_INV65535) + p->lumg * (c[1] * MP_INV65535) + p->lumb * (c[2] * MP_INV65535);
        bool outside;
        const float m = fogAmount(v, x, y, l, outside);
        for (int ch = 0; ch < 3; ++ch)
        {
            // Outside the band the source value passes through untouched. The clamp comes before
            // the cast because an out-of-range float has no defined conversion to 16 bits.
            const float value = outside ? c[ch] : c[ch] * (1.0f - m) + 65535.0f * v.fog[ch] * m;
            d[ch] = static_cast<unsigned short>(std::clamp(value, 0.0f, 65535.0f));
        }
    });
}

// thread_index carries a group number here, not a worker number. Every task scans the whole list
// and draws its group in index order, so overlapping drops of one group blend in the same order on
// each run.
void MP_task_calcPixelAddRain(TaskFuncParams task)
{
    const MP_WeatherParamBlock& v = blockOf(task);
    for (int i = 0; i < v.drops; ++i)
        if (v.group[i] == task.thread_index)
            drawDrop(v, v.fx.frame.destination, i);
}

void MP_TaskLayer_calcPixelRain(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

// Each task goes through all flakes but writes only rows of its own stripe, so no pixel has two
// writers and the clamped sums build up in the same order however the picture is sliced.
void MP_Task_calcPixelSnow(TaskFuncParams task)
{
    const MP_WeatherParamBlock& v = blockOf(task);
    unsigned short* canvas = v.fx.frame.destination;
    const int w = v.fx.frame.width, h = v.fx.frame.height, tw = v.flakeWidth;
    const unsigned short* tex = v.flakeTexture;
    // Halving to 15 bits keeps A * B below 2^31: 32767 squared is about 1.07e9.
    auto green = [&](int x, int y) { return tex[(static_cast<size_t>(y) * tw + x) * 3 + 1] >> 1; };
    const int count = v.flakes * 10;
    for (int f = 0; f < count; ++f)
    {
        const int* r = v.records + static_cast<size_t>(f) * kFlakeFields;
        const int c = r[0];
        // The size class sets the unused margin of the 64 x 64 tile: class 0 draws all 64 texels
        // across, class 9 starts at 27 and draws 10.
        const int m = std::min(31, 3 * c);
        if (!flakeMeetsRows(r[11], m, 63 - m, h, task.y_start, task.y_end))
            continue;
        for (int l = m; l <= 63 - m; ++l)
        {
            const int row = wrap(r[11] + l, h);
            if (row < task.y_start || row >= task.y_end)
                continue;
            for (int t = m; t <= 63 - m; ++t)
            {
                int S = 0;
                for (int k = 0; k < 3; ++k)
                {
                    const int A = green(r[1 + k] * 64 + t, c * 64 + l);
                    const int B = green(512 + t, r[4 + k] * 64 + l);
                    // Shape times mask, weighted in 14-bit fixed point. At intensity 1 a weight is
                    // at most 2719, so one of the three parts adds up to about 10875 and a single
                    // flake reaches roughly half of white.
                    S += ((A * B >> 14) * r[7 + k]) >> 14;
                }
                unsigned short* px = canvas + pixelIndex(w, wrap(r[10] + t, w), row);
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = static_cast<unsigned short>(std::clamp(px[ch] + S, 0, 65535));
            }
        }
    }
}

void MP_TaskLayer_calcPixelSnow(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams task)
{
    const MP_WeatherParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
    {
        const size_t row = pixelIndex(f.width, 0, y);
        for (size_t i = row; i < row + static_cast<size_t>(f.width) * 3; ++i)
        {
            // Reads and writes the same index only, so source and destination may be one buffer,
            // as they are in the aura pass.
            const float value = v.glow * v.light[i] + f.source[i] * MP_INV65535;
            f.destination[i] = value > 1.0f ? 65535 : MP_FrameWriteBack(std::max(0.0f, value));
        }
    }
}

void MP_TaskLayer_calcPixelFlash(TaskFuncParams task)
{
    // The geometry acts through the bolt's radius, not here.
    const MP_WeatherParamBlock& v = blockOf(task);
    const MP_FrameBlock& f = v.fx.frame;
    for (int y = task.y_start; y < task.y_end; ++y)
        for (int x = 0; x < f.width; ++x)
        {
            const size_t i = pixelIndex(f.width, x, y);
            const float s[3] = {f.source[i] * MP_INV65535, f.source[i + 1] * MP_INV65535, f.source[i + 2] * MP_INV65535};
            const float e[3] = {v.fx.layer[i] * MP_INV65535, v.fx.layer[i + 1] * MP_INV65535,
                                v.fx.layer[i + 2] * MP_INV65535};
            float r[3];
            MP_FrameLayerBlend(f, s, e, 1.0f, r);
            for (int c = 0; c < 3; ++c)
                f.destination[i + c] = MP_FrameWriteBack(r[c]);
        }
}

int MP_calcPixelTiltFog(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                        unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The 0.05 makes up for rounding before truncation: a setting of 3/7 stored slightly low gives
    // 2.9999 + 0.05 and still selects 3.
    const int slot = 520 + MP_FrameTruncControl(7.0f * params->p[0][0] + 0.05f, 0, 7);
    int tw, th;
    const auto* texture = static_cast<const unsigned char*>(nature::usableTexture(slot, 3, 1, 1, tw, th));
    // Without its clouds the fog leaves the picture as it is.
    if (!texture)
        return in == out ? MP_SUCCESS : MP_FrameCopyResult(out, in, w, h);
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    MP_WeatherParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, out, params, 7);
    v.fogTexture = texture;
    v.tw = tw;
    v.th = th;
    v.c = 4.0f - 4.0f * params->p[1][0];
    v.density = params->p[2][0];
    v.structure = params->p[3][0];
    v.p1x = params->p[4][0], v.p1y = params->p[4][1], v.p2x = params->p[4][2], v.p2y = params->p[4][3];
    for (int c = 0; c < 3; ++c)
        v.fog[c] = params->p[5][2 + c];
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 6);
    return MP_FrameMainPass(full ? MP_Task_calcPixelTiltFog : MP_Task_calcPixelTiltFogReduced, recordOf(v, params), h,
                            8, MP_FramePass::Committed);
}

int MP_calcPixelRain(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                     MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (const int r = MP_calcPrepareGeometry(w, h, 5, params); r != MP_SUCCESS)
        return r;
    unsigned short* canvas = canvasOf(width, height, in);
    if (!canvas)
        return MP_OUTOFMEMORY;
    const float d = 0.01f + 0.99f * clamp01(params->p[0][0]);
    // 1920 x 1080 gives 150000 drops at full density and 1500 at setting 0.
    const int drops = static_cast<int>((static_cast<float>(w) + static_cast<float>(h)) * 50.0f * d);
    // Longest drop in rows, growing slower than the height: about 63 for h = 1000 at full setting.
    // Each drop gets half to all of it.
    const float lambda = powf(static_cast<float>(h), 0.6f) * (0.01f + 0.99f * clamp01(params->p[1][0]));
    const float transparency = params->p[3][0];
    // At least one element is requested, since malloc(0) may return null and would look like a
    // lack of memory.
    auto* column = static_cast<float*>(MP_malloc(sizeof(float) * static_cast<size_t>(std::max(drops, 1))));
    auto* opacity = static_cast<float*>(MP_malloc(sizeof(float) * static_cast<size_t>(std::max(drops, 1))));
    auto* length = static_cast<float*>(MP_malloc(sizeof(float) * static_cast<size_t>(std::max(drops, 1))));
    auto* group = static_cast<int*>(MP_malloc(sizeof(int) * static_cast<size_t>(std::max(drops, 1))));
    auto release = [&](int result) {
        std::free(column);
        std::free(opacity);
        std::free(length);
        std::free(group);
        return result;
    };
    if (!column || !opacity || !length || !group)
        return release(MP_OUTOFMEMORY);

    MP_UI_SetRandomSeed(kSeed);
    for (int i = 0; i < drops; ++i)
    {
        column[i] = static_cast<float>(MP_rand()) / 32768.0f * static_cast<float>(w);
        opacity[i] = static_cast<float>(MP_rand()) * (1.0f - transparency) * 0.4f / 32768.0f;
        // The minimum of 1 keeps drawDrop from dividing by a length of 0.
        length[i] = std::max(1.0f, (static_cast<float>(MP_rand()) / 32768.0f * 0.5f + 0.5f) * lambda);
        group[i] = rainGroup(column[i], length[i], w);
    }
    MP_WeatherParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, canvas, params, 5);
    v.drops = drops;
    // At most one column per row, so a drop stays within its group's columns.
    v.slope = (clamp01(params->p[2][0]) - 0.5f) * 2.0f;
    v.column = column, v.opacity = opacity, v.length = length, v.group = group;
    TaskFuncParams record = recordOf(v, params);
    // Tasks of one phase draw in columns apart from each other.
    for (const auto& phase : {std::vector<int>{0, 1, 2, 3}, std::vector<int>{10, 11}, std::vector<int>{-1}})
    {
        for (int g : phase)
        {
            record.thread_index = g;
            C_AddTask(MP_task_calcPixelAddRain, record);
        }
        // The halves cover the same columns as the quarters, and group -1 can touch any column, so
        // a phase must be finished before the next one starts.
        C_WaitTasks();
    }
    if (MP_UI_GetIsCalculatingCancelRequest())
        return release(MP_CANCELLED);
    // The argument is evaluated first, so the arrays are still there during the final blend and
    // are freed after it.
    return release(nature::finishCanvas(v.fx, in, out, canvas, params, w, h, 4, 5, 8));
}

int MP_calcPixelSnow(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                     MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    int tw, th;
    // The tiles span 9 x 64 + 64 columns and 10 x 64 rows; a smaller slot
    // would be read past its end.
    const auto* texture = static_cast<const unsigned short*>(nature::usableTexture(32, 6, 576, 640, tw, th));
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    // Flakes per layer, 400 to 40000 at full scale, with ten layers in all. Previews get
    // proportionally fewer.
    const int flakes = MP_FrameTruncControl(
        (0.01f + 0.99f * clamp01(params->p[0][0])) * 40000.0f * std::min(1.0f, params->previewscalingfactor), 0, 40000);
    auto* records = static_cast<int*>(MP_malloc(sizeof(int) * kFlakeFields * 10 * static_cast<size_t>(std::max(flakes, 1))));
    if (!records)
        return MP_OUTOFMEMORY;
    auto release = [&](int result) {
        std::free(records);
        return result;
    };
    unsigned short* canvas = canvasOf(width, height, in);
    if (!canvas)
        return release(MP_OUTOFMEMORY);
    MP_WeatherParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, canvas, params, 4);
    MP_UI_SetRandomSeed(kSeed);
    // Without the texture no flake is drawn, and the unchanged copy goes through the same final
    // blend.
    if (texture)
    {
        const float z = 0.01f + 0.99f * clamp01(params->p[1][0]);
        const float intensity = params->p[2][0];
        const float ps = params->previewscalingfactor;
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < flakes; ++j)
            {
                int* r = records + (static_cast<size_t>(j) + static_cast<size_t>(flakes) * i) * kFlakeFields;
                // Layer 0 always gets class 9, the smallest size. Higher layers can reach larger
                // flakes: layer 9 at z = 1 and scale 1 goes down to class 1. The lower bound of 0
                // keeps the tile row valid for scales above 1.
                r[0] = std::max(0, 9 - static_cast<int>(static_cast<float>(i) * ps * static_cast<float>(MP_rand()) / 32768.0f * z));
                for (int k = 1; k <= 3; ++k)
                    r[k] = MP_rand() & 7;
                for (int k = 4; k <= 6; ++k)
                    r[k] = MP_rand() % 10;
                for (int k = 7; k <= 9; ++k)
                    r[k] = static_cast<int>(static_cast<float>(MP_rand()) * intensity * 5.065918e-6f * 16384.0f);
                // The 64-bit product avoids overflow for wide pictures, and dividing by 32768
                // keeps the column below w.
                r[10] = static_cast<int>(static_cast<int64_t>(MP_rand()) * w / 32768);
                r[11] = static_cast<int>(static_cast<int64_t>(MP_rand()) * h / 32768);
            }
        v.flakes = flakes;
        v.records = records;
        v.flakeTexture = texture;
        v.flakeWidth = tw;
        if (MP_FrameRunRowSlices(MP_Task_calcPixelSnow, recordOf(v, params), h, MP_FrameThreadCount(),
                                 MP_FramePass::Cancellable) != MP_SUCCESS)
            return release(MP_CANCELLED);
    }
    return release(nature::finishCanvas(v.fx, in, out, canvas, params, w, h, 3, 4, 0));
}

int MP_calcPixelFlash(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned, unsigned,
                      MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    double stamp = MP_UI_GetActualTime();
    auto* light = static_cast<float*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 3 * sizeof(float))));
    // The engine's scratch buffer is taken by the light, so the streak picture needs its own
    // memory. It stays null if the light buffer failed, and one test below covers both.
    auto* streak = light ? static_cast<unsigned short*>(MP_malloc(MP_FrameBufferBytes(width, height, 6))) : nullptr;
    auto finish = [&](int result) {
        std::free(streak);
        C_AddMessage(_category, _progressstart + _progressdelta);
        return result;
    };
    if (!streak)
        return finish(MP_OUTOFMEMORY);
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return finish(r);
    std::memset(light, 0, MP_FrameBufferBytes(width, height, 3 * sizeof(float)));
    flashTiming("Clear Buffer", stamp);

    stamp = MP_UI_GetActualTime();
    const float ps = params->previewscalingfactor;
    const float sigma = sqrtf(std::max(0.0f, ps));
    MP_UI_SetRandomSeed(kSeed);
    const int variation = MP_FrameTruncControl(1000.0f * params->p[5][0], 0, 1000);
    for (int i = 0; i < variation; ++i)
    {
        const int a = MP_rand();
        const int b = MP_rand();
        // Each variation step reseeds from two draws, so every setting leads to its own sequence.
        // With draws up to 32767 the seed still fits an int.
        MP_UI_SetRandomSeed(a * 65536 + b);
    }
    const float* line = params->p[6];
    // Maps 0..1 to -0.02..1.02, so a bolt can start or end just outside the picture.
    const float x0 = (1.04f * line[0] - 0.02f) * sigma * static_cast<float>(w);
    const float y0 = (1.04f * line[1] - 0.02f) * sigma * static_cast<float>(h);
    const float dx = ((1.04f * line[2] - 0.02f) * sigma - (1.04f * line[0] - 0.02f) * sigma) * static_cast<float>(w);
    const float dy = ((1.04f * line[3] - 0.02f) * sigma - (1.04f * line[1] - 0.02f) * sigma) * static_cast<float>(h);
    const float len = sqrtf(dx * dx + dy * dy);
    // A line of length 0 aims nowhere: its velocity would be 0 / 0.
    if (len > 0.0f && std::isfinite(len))
    {
        Bolt bolt{light, w, h, params, 2.0f * params->p[4][0], sigma, {params->p[7][2], params->p[7][3], params->p[7][4]}, 0};
        const float A = (1.0f + 15.0f * clamp01(params->p[0][0])) * ps;
        const float dP = powf(clamp01(params->p[2][0]), 1.5f) * 7e-5f;
        calcFlash(bolt, true, A, std::min(params->p[1][0], 1.0f), sigma * 0.5f / len, 0.0f, dP, x0, y0,
                  dx * sigma * 0.70710677f / len, dy * sigma * 0.70710677f / len);
    }
    flashTiming("Calc Streaks", stamp);
    C_AddMessage(_category, _progressstart + 0.1f * _progressdelta);

    stamp = MP_UI_GetActualTime();
    MP_WeatherParamBlock& v = nature::freshBlock(TaskParamsV, width, height, in, streak, params, 9);
    v.light = light;
    v.glow = 1.0f;
    TaskFuncParams record = recordOf(v, params);
    // The sharp streaks have to be added before the blur below, which overwrites the light buffer
    // in place.
    if (const int r = MP_FrameMainPass(MP_TaskAddGlow_calcPixelFlash, record, h, 0, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return finish(r);
    flashTiming("Add Streaks to Image", stamp);
    C_AddMessage(_category, _progressstart + 0.2f * _progressdelta);

    stamp = MP_UI_GetActualTime();
    const int aura = MP_FrameTruncControl(static_cast<float>(std::min(w, h)) * 0.45f * params->p[3][0] * ps, 0, std::min(w, h));
    if (MP_MT_BlurFloat3BufferKernelSize(aura, 5, w, h, light, light, 12, 12) != 0)
        return finish(MP_OUTOFMEMORY);
    flashTiming("gauss-soften Aura", stamp);
    stamp = MP_UI_GetActualTime();
    // The aura goes onto the streak picture, which `out` receives whole.
    v.fx.frame.source = streak;
    // The same record serves this pass, as the tasks read the changed glow and source from the
    // block. A setting of 0.25 gives a factor of 4, and 0 adds no aura.
    v.glow = 16.0f * params->p[3][0];
    if (const int r = MP_FrameMainPass(MP_TaskAddGlow_calcPixelFlash, record, h, 0, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return finish(r);
    flashTiming("Add Aura to Image", stamp);
    C_AddMessage(_category, _progressstart + 0.9f * _progressdelta);

    v.fx.frame.source = in;
    // `out` has not been written up to this point, so a cancel or failure above leaves it alone,
    // and `in` is still intact for the blend even when both are one buffer.
    v.fx.frame.destination = out;
    v.fx.layer = streak;
    int result;
    if (MP_FrameSetLayer(v.fx.frame, params, 8))
        result = MP_FrameMainPass(MP_TaskLayer_calcPixelFlash, record, h, 0, MP_FramePass::Committed);
    else
        result = MP_FrameCopyResult(out, streak, w, h);
    return finish(result);
}

} // extern "C"
