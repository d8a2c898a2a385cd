// Light overlays from the texture table (see MP_calc_structurefx.h for their
// controls): light leaks, light frames, glows and fireworks added through a
// brightening blend, the toning overlay, the double exposure, the spot and
// the light texture.
//
// The steps the light overlays share: the texture expanded to 16 bits and
// turned (prepareTexture), the power and mask tables (the table pass), the
// placement rectangle (placement), the effect layer drawn from the turned
// texture (the draw pass), the hue and saturation shift of a texel
// (colourTexel) and the brightening blend (brighten).
#include "MP_calc_structurefx.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_blur.h"
#include "MP_calccl_points.h"
#include "MP_convert.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_lumstat.h"
#include "MP_math.h"
#include "MP_spline.h"
#include "MP_temptables.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

MP_LightOverlayBlock TaskParamsV;

const MP_LightOverlayBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_LightOverlayBlock*>(task.variables);
}

using Buffer = std::unique_ptr<unsigned short, decltype(&std::free)>;

Buffer allocate(size_t a, size_t b, size_t c)
{
    return Buffer(static_cast<unsigned short*>(MP_malloc(MP_ArrayBytes(a, b, c))), &std::free);
}

size_t at(int width, int x, int y)
{
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

void report(float share)
{
    C_AddMessage(_category, _progressstart + share * _progressdelta);
}

float luminance(const MP_Params* p, const float* c)
{
    return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
}

// The mask weight of a luminance: the curve table at the 16-bit level.
float maskOf(float L)
{
    const float s = L * 65535.0f;
    return MP_temp2_table[(s > 0.0f && s < 2.0e9f ? static_cast<int>(s) : 0) & 0xFFFF];
}

// The hue and saturation shift of a texel (r, g, b in 0..1) through HSV. A
// black texel stays black where `skipBlack`; `pullBack` draws a saturated
// result back towards the uncoloured texel by its brightness.
void colourTexel(const float* in, float hue, float sigma, bool skipBlack, bool pullBack, float* out)
{
    const float r = in[0], g = in[1], b = in[2];
    if (skipBlack && r == 0.0f && g == 0.0f && b == 0.0f)
    {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    float V = std::max(r, std::max(g, b));
    float D = V - std::min(r, std::min(g, b));
    if (D <= 0.0f)
        D = 0.001f;
    float H = 0.0f, S = 0.0f;
    if (V != 0.0f)
    {
        S = D / V;
        if (r == V)
            H = 60.0f * (g - b) / D;
        else if (g == V)
            H = 60.0f * ((b - r) / D + 2.0f);
        else
            H = 60.0f * ((r - g) / D + 4.0f);
        if (H < 0.0f)
            H += 360.0f;
    }
    else
        V = 0.0f;
    const float Sp = std::min(1.0f, std::max(0.001f, S + sigma));
    float Hp = H + 360.0f * hue;
    if (Hp < 0.0f)
        Hp += 360.0f;
    else if (Hp >= 360.0f)
        Hp -= 360.0f;
    const float sector = std::floor(Hp / 60.0f);
    const float f = Hp / 60.0f - sector;
    const float p = V * (1.0f - Sp), q = V * (1.0f - Sp * f), t = V * (1.0f - Sp * (1.0f - f));
    float c[3] = {r, g, b};
    switch (static_cast<int>(sector))
    {
    case 0: c[0] = V, c[1] = t, c[2] = p; break;
    case 1: c[0] = q, c[1] = V, c[2] = p; break;
    case 2: c[0] = p, c[1] = V, c[2] = t; break;
    case 3: c[0] = p, c[1] = q, c[2] = V; break;
    case 4: c[0] = t, c[1] = p, c[2] = V; break;
    case 5: c[0] = V, c[1] = p, c[2] = q; break;
    default: break;
    }
    if (pullBack && sigma > 0.0f)
    {
        const float a = (r + g + b) * 0.33333f;
        for (int i = 0; i < 3; ++i)
            c[i] = c[i] * (1.0f - a) + in[i] * a;
    }
    out[0] = c[0], out[1] = c[1], out[2] = c[2];
}

// The brightening blend of one channel x with the coloured light c at
// strength k under the mask weight m; never below x.
float brighten(float x, float c, float k, float m)
{
    const float a = k * c;
    const float y = (1.0f - a) * x + a * MP_temp_table[MP_TableIndex(x)] + a;
    return x * (1.0f - m) + y * m;
}

// The light of the layer pixel at (x, y) on the source colour s: the
// overlays of light leaks, frames, glows and fireworks.
void lightOverlayEffect(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e)
{
    const unsigned short* l = v.fx.layer + at(v.fx.frame.width, x, y);
    const float texel[3] = {l[0] * MP_INV65535, l[1] * MP_INV65535, l[2] * MP_INV65535};
    float c[3];
    colourTexel(texel, v.hue, v.sigma, true, true, c);
    const float m = v.useMask ? maskOf(luminance(v.fx.params, s)) : 1.0f;
    for (int i = 0; i < 3; ++i)
        e[i] = brighten(s[i], c[i], v.k, m);
}

// ---------------------------------------------------------------------------
// Dispatcher steps.

// The slot's 8-bit texels on the 16-bit scale (x 256), turned by
// MP_UI_RotateBuffer's angle `turn` about the centre; null when a block or
// the turn fails.
Buffer prepareTexture(const unsigned char* texels, int tw, int th, float turn)
{
    Buffer t = allocate(static_cast<size_t>(tw) * static_cast<size_t>(th), 3, sizeof(unsigned short));
    if (!t)
        return t;
    const size_t n = static_cast<size_t>(tw) * static_cast<size_t>(th) * 3;
    for (size_t i = 0; i < n; ++i)
        t.get()[i] = static_cast<unsigned short>(texels[i] << 8);
    if (MP_UI_RotateBuffer(tw, th, t.get(), t.get(), 0, turn, 0.5f, 0.0f, 0.5f, 0.5f) != MP_SUCCESS)
        t.reset();
    return t;
}

// Where the turned texture lands on the picture: the unclamped bounds give
// the mapping, the clamped ones the pixels drawn.
struct Placement
{
    int x0, x1, y0, y1;
    int cx0, cx1, cy0, cy1;
};

int truncBound(float v)
{
    return MP_FrameTruncControl(v, -(1 << 30), 1 << 30);
}

Placement place(float left, float right, float top, float bottom, int w, int h)
{
    Placement p{truncBound(left), truncBound(right), truncBound(top), truncBound(bottom), 0, 0, 0, 0};
    p.cx0 = std::clamp(p.x0, 0, w);
    p.cx1 = std::clamp(p.x1, 0, w);
    p.cy0 = std::clamp(p.y0, 0, h);
    p.cy1 = std::clamp(p.y1, 0, h);
    return p;
}

// The texture stretched to the picture's aspect and enlarged by s about the
// centre (light leaks and frames).
Placement placeStretched(float s, int w, int h, int tw, int th)
{
    const float sx = s * static_cast<float>(w) / static_cast<float>(tw);
    const float sy = s * static_cast<float>(h) / static_cast<float>(th);
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    return place(0.5f * W - 0.5f * tw * sx, 0.5f * W + 0.5f * tw * sx, 0.5f * H - 0.5f * th * sy,
                 0.5f * H + 0.5f * th * sy, w, h);
}

// The texture at one scale s with its centre on (px, py) of the picture.
Placement placeCentred(float s, float px, float py, int w, int h, int tw, int th)
{
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    return place(W * px - 0.5f * tw * s, W * px + 0.5f * tw * s, H * py - 0.5f * th * s, H * py + 0.5f * th * s, w,
                 h);
}

// What the draw pass reads besides the block.
struct DrawValues
{
    Placement at;
    const unsigned short* texture;
    int tw, th;
    bool innerColumns;                  // draw only 0 < u < tw - 1
    const unsigned short* jitter;       // firework: the displacement field, or null
};

DrawValues s_draw;

void drawRows(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    const DrawValues& d = s_draw;
    const Placement& p = d.at;
    unsigned short* layer = v.layerOut;
    const float spanX = static_cast<float>(p.x1 - p.x0), spanY = static_cast<float>(p.y1 - p.y0);
    const float tw = static_cast<float>(d.tw), th = static_cast<float>(d.th);
    for (int y = p.cy0 + task.y_start; y < p.cy0 + task.y_end; ++y)
    {
        const float tv = static_cast<float>(y - p.y0) / spanY * th;
        if (!d.jitter && (tv < 0.0f || tv >= th - 1.0f))
            continue;
        if (d.jitter && !(tv > 0.0f && tv < th - 1.0f))
            continue;
        for (int x = p.cx0; x < p.cx1; ++x)
        {
            float u = static_cast<float>(x - p.x0) * (tw / spanX);
            if (d.innerColumns && !(u > 0.0f && u < tw - 1.0f))
                continue;
            float tvx = tv;
            if (d.jitter)
            {
                unsigned short jx, jy;
                MP_tex2D16intBilinearToUShortRG(d.tw, d.th, d.jitter, u, tv, &jx, &jy);
                u = u + static_cast<float>(jx) / 32767.0f * 10.0f - 5.0f;
                tvx = tv + static_cast<float>(jy) / 32767.0f * 10.0f - 5.0f;
                if (!(u > 0.0f && u < tw - 1.0f && tvx > 0.0f && tvx < th - 1.0f))
                    continue;
            }
            unsigned short* o = layer + at(v.fx.frame.width, x, y);
            MP_tex2D16intBilinearToUShort(d.tw, d.th, d.texture, u, tvx, &o[0], &o[1], &o[2]);
        }
    }
}

// Draws the clamped rectangle of the layer (cleared first) from the turned
// texture; a rectangle of no width or height draws nothing.
int drawLayer(MP_LightOverlayBlock& v, const DrawValues& d, unsigned short* layer, int w, int h)
{
    std::memset(layer, 0, MP_FrameBufferBytes(w, h, 6));
    if (d.at.x1 <= d.at.x0 || d.at.y1 <= d.at.y0 || d.at.cy1 <= d.at.cy0)
        return MP_SUCCESS;
    s_draw = d;
    v.layerOut = layer;
    TaskFuncParams record{};
    record.variables = &v;
    return MP_FrameRunRowSlices(drawRows, record, d.at.cy1 - d.at.cy0, MP_FrameSliceCount(), MP_FramePass::Cancellable);
}

// The geometry block as it was on entry, prepared again before each pass.
struct GeometryCopy
{
    float values[256];
    int block;

    GeometryCopy(const MP_Params* params, int g) : block(g) { std::memcpy(values, params->p[g], sizeof values); }
    int prepare(MP_Params* params, int w, int h) const
    {
        std::memcpy(params->p[block], values, sizeof values);
        return MP_calcPrepareGeometry(w, h, block, params);
    }
};

// One pass of a worker pair from `source` into `dest` (either may be the
// scratch buffer, each pixel reads only itself there) in the frame's bands
// without progress, or in one wait over all stripes.
int runPass(MP_LightOverlayBlock& v, TaskFunc worker, const unsigned short* source, unsigned short* dest, bool banded)
{
    v.fx.frame.source = source;
    v.fx.frame.destination = dest;
    TaskFuncParams record{};
    record.params = v.fx.params;
    record.variables = &v;
    const int rows = v.fx.frame.height;
    return banded ? MP_FrameMainPass(worker, record, rows, 0, MP_FramePass::Cancellable)
                  : MP_FrameRunRowSlices(worker, record, rows, MP_FrameSliceCount(), MP_FramePass::Cancellable);
}

MP_LightOverlayBlock& freshBlock(unsigned width, unsigned height, MP_Params* params, int comboBlock, int geometryBlock)
{
    MP_LightOverlayBlock& v = TaskParamsV;
    v = MP_LightOverlayBlock{};
    v.fx.frame.width = static_cast<int>(width);
    v.fx.frame.height = static_cast<int>(height);
    v.fx.frame.geometryblock = geometryBlock;
    v.fx.params = params;
    v.comboBlock = comboBlock;
    return v;
}

// The 8-bit texture of the slot "Typ" picks, or null (the slot is then
// remembered as unusable).
const unsigned char* texture8(const MP_Params* params, int first, int last, int& tw, int& th)
{
    return static_cast<const unsigned char*>(
        MP_UsableTexture(MP_StructureSlot(params->p[0][0], first, last), 3, 1, 1, &tw, &th));
}

int runTables(TaskFunc task, MP_LightOverlayBlock& v)
{
    TaskFuncParams record{};
    record.params = v.fx.params;
    record.variables = &v;
    return MP_FrameTablePass(task, record);
}

void splineSlice(int first, int end, const float* p)
{
    MP_cubicSplineTable(first, end, MP_temp2_table, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7],
                        p[9], p[11]);
}

// What distinguishes the three kernels of the shared light machinery.
struct OverlayKind
{
    int first, last;
    bool glow;        // free size and position, one blur for the aura
    bool stretchClamp; // the light leak's size is held to 1..1.5
    bool bands;       // passes in the frame's bands (else one wait)
};

// Light leak, light frame and glow: texture, tables, layer, pass 0, the
// blurred layer as aura, pass 1, copy.
int lightOverlay(const OverlayKind& kind, unsigned width, unsigned height, const unsigned short* in,
                 unsigned short* out, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 8, 9);
    const float intensity = params->p[3][0];
    v.hue = params->p[kind.glow ? 4 : 5][0] - 0.5f;
    v.sigma = 2.0f * params->p[kind.glow ? 5 : 6][0] - 1.0f;
    v.gamma = 1.0f + 1.2f * intensity;
    v.useMask = true;
    v.mask = params->p[7];

    int tw, th;
    const unsigned char* texels = texture8(params, kind.first, kind.last, tw, th);
    if (!texels)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    Buffer layer = allocate(width, height, 6);
    if (!layer)
        return MP_OUTOFMEMORY;
    Buffer texture = prepareTexture(texels, tw, th, kind.glow ? 1.0f - params->p[2][0] : 0.5f - params->p[2][0]);
    if (!texture)
        return MP_OUTOFMEMORY;
    if (const int r = runTables(MP_TaskPre1_calcPixelFaultExposure, v); r != MP_SUCCESS)
        return r;

    DrawValues d{};
    d.texture = texture.get();
    d.tw = tw, d.th = th;
    d.innerColumns = kind.first != 680;
    if (kind.glow)
        d.at = placeCentred(std::max(w, h) * (0.01f + 2.49f * params->p[1][0]) / static_cast<float>(tw),
                            params->p[6][0], params->p[6][1], w, h, tw, th);
    else
    {
        float s = 1.0f + 0.5f * params->p[1][0];
        if (kind.stretchClamp)
            s = std::clamp(s, 1.0f, 1.5f);
        d.at = placeStretched(s, w, h, tw, th);
    }
    if (const int r = drawLayer(v, d, layer.get(), w, h); r != MP_SUCCESS)
        return r;

    const GeometryCopy geometry(params, 9);
    v.fx.layer = layer.get();
    // Pass 0: the light on the picture with the combo's mode and opacity.
    report(0.25f);
    if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 8);
    const float opacity = v.fx.frame.opacity;
    v.k = intensity;
    TaskFunc worker = full ? MP_Task_calcPixelFaultExposure : MP_Task_calcPixelFaultExposureReduced;
    if (const int r = runPass(v, worker, in, scratch, kind.bands); r != MP_SUCCESS)
        return r;
    // The aura: the layer blurred wide, added once more on the result.
    report(0.5f);
    const int radius = kind.glow ? static_cast<int>(std::min(w, h) * 0.48f)
                                 : MP_FrameTruncControl(std::min(w, h) * 0.3f * 0.5f * 3.0f * params->p[4][0], 0,
                                                        1 << 30);
    if (MP_MT_BlurUnsignedShort3BufferKernelSize(radius, kind.glow ? 3 : 4, w, h, layer.get(), layer.get(), 6, 6) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    report(0.75f);
    if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
        return r;
    v.fx.frame.blendmode = 0;
    v.fx.frame.opacity = kind.glow ? opacity : 1.0f;
    v.k = kind.glow ? intensity : 3.0f * params->p[4][0];
    if (const int r = runPass(v, worker, scratch, scratch, kind.bands); r != MP_SUCCESS)
        return r;
    report(1.0f);
    return MP_FrameCopyResult(out, scratch, w, h);
}

// ---------------------------------------------------------------------------
// Firework: the layer drawn through a random displacement field, no mask,
// the light added three times from an ever wider blurred layer.

// The jitter field: two 16-bit entries a texel around 16384 (no shift), up
// to n / 1000 x 16383 either way, drawn in texel order on this thread so
// that the scatter is the same for every thread count.
Buffer jitterField(int tw, int th, int n)
{
    Buffer field = allocate(static_cast<size_t>(tw) * static_cast<size_t>(th), 3, sizeof(unsigned short));
    if (!field)
        return field;
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < n; ++i)
    {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(((b & 0xFFFF) << 15) + (a & 0xFFFF));
    }
    auto shift = [n](int d, int s) {
        const int m = ((d & 0x3FFF) * n) / 1000;
        return 16384 + ((s & 1) ? -m : m);
    };
    unsigned short* f = field.get();
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
    for (size_t i = 0; i < texels; ++i, f += 3)
    {
        const int d1 = MP_rand(), s1 = MP_rand(), d2 = MP_rand(), s2 = MP_rand();
        f[0] = static_cast<unsigned short>(shift(d1, s1));
        f[1] = static_cast<unsigned short>(shift(d2, s2));
        f[2] = 0;
    }
    return field;
}

// Blurs the rows [first, end) of the layer, widened by the radius at both
// ends and kept in the picture; returns the widened range in first/end.
int blurRows(unsigned short* layer, int w, int h, int radius, int& first, int& end)
{
    first = std::max(0, first - radius);
    end = std::min(h, end + radius);
    if (end <= first)
        return MP_SUCCESS;
    return MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 3, w, end - first, layer + at(w, 0, first),
                                                    layer + at(w, 0, first), 6, 6);
}

// ---------------------------------------------------------------------------
// Toning: the hue and saturation of a turned texture at the pixel's own
// luminance, then shadows and highlights bleached towards middle grey.
void toneEffect(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e)
{
    const MP_Params* p = v.fx.params;
    const float W = static_cast<float>(v.fx.frame.width), H = static_cast<float>(v.fx.frame.height);
    const float u = (v.z * static_cast<float>(x) / W + 0.5f * (1.0f - v.z)) * static_cast<float>(v.tw);
    const float t = (v.z * static_cast<float>(y) / H + 0.5f * (1.0f - v.z)) * static_cast<float>(v.th);
    float texel[3], c[3];
    MP_tex2D16intBilinear(v.tw, v.th, v.tex16, u, t, &texel[0], &texel[1], &texel[2]);
    colourTexel(texel, v.hue, v.sigma, false, false, c);
    const float L = luminance(p, s);
    float toned[3], tc[3];
    for (int i = 0; i < 3; ++i)
        tc[i] = c[i] * L;
    const float Lt = luminance(p, tc);
    const float f = Lt > 0.0f ? v.k * L / Lt : v.k;
    for (int i = 0; i < 3; ++i)
        toned[i] = s[i] * (1.0f - v.k) + tc[i] * f;
    const float L2 = luminance(p, toned) + 0.001f;
    const float b = L2 < 0.5f ? v.bleachShadow : v.bleachLight;
    const float g = ((1.0f - b) * L2 + 0.5f * b) * 0.999f / L2;
    const float m = maskOf(L);
    for (int i = 0; i < 3; ++i)
        e[i] = s[i] * (1.0f - m) + (toned[i] + 0.001f) * g * m;
}

// ---------------------------------------------------------------------------
// Double exposure: a second picture at twice its scale about a point, its
// saturation and contrast changed, mixed in by the intensity under a mask.
// Returns the mixed value before the mask in e and the mask in m.
void doubleMix(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e, float& m)
{
    const float W = static_cast<float>(v.fx.frame.width), H = static_cast<float>(v.fx.frame.height);
    const float u = (0.5f * static_cast<float>(x) / W + 0.5f * (1.0f - v.px)) * static_cast<float>(v.tw);
    const float t = (0.5f * static_cast<float>(y) / H + 0.5f * (1.0f - v.py)) * static_cast<float>(v.th);
    float texel[3], c[3];
    MP_tex2D8intBilinear(v.tw, v.th, v.tex8, u, t, &texel[0], &texel[1], &texel[2]);
    colourTexel(texel, 0.0f, v.sigma, false, false, c);
    for (int i = 0; i < 3; ++i)
        e[i] = s[i] * (1.0f - v.k) + ((c[i] - 0.5f) * v.contrast + 0.5f) * v.k;
    m = maskOf(luminance(v.fx.params, s));
}

// ---------------------------------------------------------------------------
// Light texture: a 16-bit texture whose centre falls on a point, coloured
// and added under the mask.
void lightTextureEffect(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e)
{
    const float W = static_cast<float>(v.fx.frame.width), H = static_cast<float>(v.fx.frame.height);
    const float u = (0.5f * static_cast<float>(x) / W + 0.5f * (1.0f - v.px)) * static_cast<float>(v.tw);
    const float t = (0.5f * static_cast<float>(y) / H + 0.5f * (1.0f - v.py)) * static_cast<float>(v.th);
    float texel[3], c[3];
    MP_tex2D16intBilinear(v.tw, v.th, v.tex16, u, t, &texel[0], &texel[1], &texel[2]);
    colourTexel(texel, v.hue, v.sigma, false, true, c);
    const float m = maskOf(luminance(v.fx.params, s));
    for (int i = 0; i < 3; ++i)
        e[i] = s[i] + m * v.k * c[i];
}

// The spot canvas: a fixed square whose centre lies near the texture's
// top-left corner, so that turning it swings the spot about that corner.
constexpr int kCanvas = 1174;
constexpr int kCanvasEdge = 1099; // the texture ends here, 75 texels inside


// The full worker of an effect whose colour is held at 1 before the blend.
template <class Effect>
void fullRowsHeld(const MP_LightOverlayBlock& v, const TaskFuncParams& task, Effect&& effect)
{
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         effect(x, y, s, e);
                         for (int i = 0; i < 3; ++i)
                             e[i] = std::min(e[i], 1.0f);
                     });
}

// The reduced worker of an effect computed on the float source: store(e,
// c, d) writes the pixel d from the effect colour and the source pixel c.
template <class Effect, class Store>
void reducedRowsFloat(const MP_LightOverlayBlock& v, const TaskFuncParams& task, Effect&& effect, Store&& store)
{
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        effect(x, y, s, e);
        store(e, c, d);
    });
}

// The brightening effects: 65535 above 1, else truncated, and never below
// the source. The value's trip through the float colour can truncate it one
// level down, which over the overlays' two or three passes would darken
// where no light falls.
void storeBrightened(const float* e, const unsigned short* c, unsigned short* d)
{
    for (int i = 0; i < 3; ++i)
        d[i] = e[i] > 1.0f ? 65535 : std::max(c[i], MP_FrameWriteBack(std::max(e[i], 0.0f)));
}

void storeClamped(const float* e, const unsigned short*, unsigned short* d)
{
    for (int i = 0; i < 3; ++i)
        d[i] = MP_FrameWriteBack(clamp01(e[i]));
}

using PixelEffect = void (*)(const MP_LightOverlayBlock&, int, int, const float*, float*);
using PixelStore = void (*)(const float*, const unsigned short*, unsigned short*);

// A worker pair of a per-pixel effect: the full worker holds the effect
// colour at 1 before the blend, the reduced one stores it by `store`.
template <PixelEffect effect>
void fullWorker(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    fullRowsHeld(v, task, [&](int x, int y, const float* s, float* e) { effect(v, x, y, s, e); });
}

template <PixelEffect effect, PixelStore store>
void reducedWorker(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    reducedRowsFloat(v, task, [&](int x, int y, const float* s, float* e) { effect(v, x, y, s, e); }, store);
}

// The double exposure mixes by the mask first in its full worker; the
// reduced one clamps the mixed value before the mask mix.
void doubleFull(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e)
{
    float m;
    doubleMix(v, x, y, s, e, m);
    for (int i = 0; i < 3; ++i)
        e[i] = s[i] * (1.0f - m) + e[i] * m;
}

void doubleReduced(const MP_LightOverlayBlock& v, int x, int y, const float* s, float* e)
{
    float m;
    doubleMix(v, x, y, s, e, m);
    for (int i = 0; i < 3; ++i)
        e[i] = s[i] * (1.0f - m) + clamp01(e[i]) * m;
}

// The masked one-pass overlays (toning, double exposure, light texture):
// the mask table, then the full or the reduced worker over the frame's
// bands from `in` into `dest`, progress after every 4th band.
int maskedPass(MP_LightOverlayBlock& v, MP_Params* params, const unsigned short* in, unsigned short* dest,
               TaskFunc full, TaskFunc reduced, MP_FramePass pass)
{
    if (const int r = runTables(MP_TaskPre1_calcPixelStructureTone, v); r != MP_SUCCESS)
        return r;
    const bool useFull = MP_FrameSetLayer(v.fx.frame, params, v.comboBlock);
    v.fx.frame.source = in;
    v.fx.frame.destination = dest;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    return MP_FrameMainPass(useFull ? full : reduced, record, v.fx.frame.height, 4, pass);
}

} // namespace

extern "C" {

// The power table of the brightening blend and, for the masked overlays,
// the mask curve; the light leak's, frame's and glow's pre-pass alike.
void MP_TaskPre1_calcPixelFaultExposure(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    if (v.useMask)
        splineSlice(task.y_start, task.y_end, v.mask);
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_temp_table[i] = powf(static_cast<float>(i) * (1.0f / 65535.0f), v.gamma);
}

void MP_Task_calcPixelFaultExposure(TaskFuncParams task) { fullWorker<lightOverlayEffect>(task); }
void MP_Task_calcPixelFaultExposureReduced(TaskFuncParams task)
{
    reducedWorker<lightOverlayEffect, storeBrightened>(task);
}

int MP_calcPixelFaultExposure(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    return lightOverlay({680, 689, false, true, false}, width, height, in, out, params);
}

int MP_calcPixelLightBorder(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                            unsigned, MP_Params* params)
{
    return lightOverlay({630, 653, false, false, true}, width, height, in, out, params);
}

int MP_calcPixelStructureGlow(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    return lightOverlay({600, 623, true, false, true}, width, height, in, out, params);
}

// ---------------------------------------------------------------------------
// Firework.

int MP_calcPixelStructureFirework(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                                  unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 8, 9);
    v.k = 1.9f * params->p[3][0];
    v.gamma = 1.0f + 1.2f * v.k;
    v.hue = params->p[4][0] - 0.5f;
    v.sigma = 2.0f * params->p[5][0] - 1.0f;
    v.useMask = false;
    const int n = MP_FrameTruncControl(params->p[6][0] * 1000.0f, 0, 1000);

    int tw, th;
    const unsigned char* texels = texture8(params, 720, 737, tw, th);
    if (!texels)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    Buffer layer = allocate(width, height, 6);
    if (!layer)
        return MP_OUTOFMEMORY;
    Buffer texture = prepareTexture(texels, tw, th, 1.0f - params->p[2][0]);
    if (!texture)
        return MP_OUTOFMEMORY;
    if (const int r = runTables(MP_TaskPre1_calcPixelFaultExposure, v); r != MP_SUCCESS)
        return r;
    Buffer jitter = jitterField(tw, th, n);
    if (!jitter)
        return MP_OUTOFMEMORY;

    DrawValues d{};
    d.texture = texture.get();
    d.tw = tw, d.th = th;
    d.jitter = jitter.get();
    d.at = placeCentred(std::max(w, h) * (0.01f + 0.39f * params->p[1][0]) / static_cast<float>(tw), params->p[7][0],
                        params->p[7][1], w, h, tw, th);
    if (const int r = drawLayer(v, d, layer.get(), w, h); r != MP_SUCCESS)
        return r;
    report(0.25f);

    const GeometryCopy geometry(params, 9);
    v.fx.layer = layer.get();
    if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 8);
    const TaskFunc worker = full ? MP_Task_calcPixelFaultExposure : MP_Task_calcPixelFaultExposureReduced;
    if (const int r = runPass(v, worker, in, scratch, true); r != MP_SUCCESS)
        return r;
    // Two glows of the sparks, each from the layer blurred once more.
    v.fx.frame.blendmode = 0;
    int first = d.at.cy0, end = d.at.cy1;
    const float shares[2] = {0.5f, 0.75f};
    const float widths[2] = {0.02f, 0.06f};
    for (int pass = 0; pass < 2; ++pass)
    {
        const int radius = static_cast<int>(static_cast<float>(std::min(w, h)) * widths[pass]);
        if (blurRows(layer.get(), w, h, radius, first, end) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        report(shares[pass]);
        if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
            return r;
        if (const int r = runPass(v, worker, scratch, scratch, true); r != MP_SUCCESS)
            return r;
    }
    report(1.0f);
    return MP_FrameCopyResult(out, scratch, w, h);
}

// ---------------------------------------------------------------------------
// Toning: the mask table, then the workers straight into `out` (each pixel
// reads only itself, so in place is safe).

void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams task)
{
    splineSlice(task.y_start, task.y_end, blockOf(task).mask);
}

void MP_Task_calcPixelStructureTone(TaskFuncParams task) { fullWorker<toneEffect>(task); }
void MP_Task_calcPixelStructureToneReduced(TaskFuncParams task) { reducedWorker<toneEffect, storeClamped>(task); }

int MP_calcPixelStructureTone(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 8, 9);
    v.k = params->p[1][0];
    v.hue = params->p[3][0] - 0.5f;
    v.sigma = 2.0f * params->p[4][0] - 1.0f;
    v.bleachShadow = params->p[5][0];
    v.bleachLight = params->p[6][0];
    v.mask = params->p[7];
    // The window shrinks as the turn nears 45° so that no corner of the
    // turned texture shows: 0.95 at multiples of 90°, 0.525 at odd 45°.
    const float turn = std::fabs(0.5f - params->p[2][0]);
    const float rest = fmodf(turn, 0.25f);
    v.z = 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * rest));

    const auto* texels = static_cast<const unsigned short*>(
        MP_UsableTexture(MP_StructureSlot(params->p[0][0], 140, 171), 6, 1, 1, &v.tw, &v.th));
    if (!texels)
        return MP_OUTOFMEMORY;
    Buffer turned = allocate(static_cast<size_t>(v.tw) * static_cast<size_t>(v.th), 3, sizeof(unsigned short));
    if (!turned)
        return MP_OUTOFMEMORY;
    if (MP_UI_RotateBuffer(v.tw, v.th, texels, turned.get(), 0, 1.0f - params->p[2][0], 0.5f, 0.0f, 0.5f, 0.5f) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    v.tex16 = turned.get();
    if (const int r = MP_calcPrepareGeometry(w, h, 9, params); r != MP_SUCCESS)
        return r;
    return maskedPass(v, params, in, out, MP_Task_calcPixelStructureTone, MP_Task_calcPixelStructureToneReduced,
                      MP_FramePass::Committed);
}

// ---------------------------------------------------------------------------
// Double exposure.

void MP_Task_calcPixelStructureDouble(TaskFuncParams task) { fullWorker<doubleFull>(task); }
void MP_Task_calcPixelStructureDoubleReduced(TaskFuncParams task) { reducedWorker<doubleReduced, storeClamped>(task); }

int MP_calcPixelStructureDouble(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                                unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 6, 7);
    v.k = 0.75f * params->p[1][0];
    v.contrast = 2.0f * params->p[2][0];
    v.sigma = 2.0f * params->p[3][0] - 1.0f;
    v.px = params->p[4][0];
    v.py = params->p[4][1];
    v.mask = params->p[5];

    // The first "Typ" doubles the picture with itself: a 768 x 768 8-bit copy
    // of it, made here for this call alone (the shared slot stays as it is).
    constexpr int kSelf = 280, kSelfSize = 768;
    const int slot = MP_StructureSlot(params->p[0][0], kSelf, 291);
    std::unique_ptr<unsigned char, decltype(&std::free)> self(nullptr, &std::free);
    if (slot == kSelf)
    {
        v.tw = v.th = kSelfSize;
        Buffer zoomed = allocate(kSelfSize, kSelfSize, 3 * sizeof(unsigned short));
        self.reset(static_cast<unsigned char*>(MP_malloc(MP_ArrayBytes(kSelfSize, kSelfSize, 3))));
        if (!zoomed || !self)
            return MP_OUTOFMEMORY;
        if (MP_MT_zoomPreviewPicture(in, zoomed.get(), kSelfSize, kSelfSize, kSelfSize, static_cast<float>(w),
                                     static_cast<float>(h), 0.0f, 0.0f, static_cast<float>(w),
                                     static_cast<float>(h)) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        for (size_t i = 0; i < static_cast<size_t>(kSelfSize) * kSelfSize * 3; ++i)
            self.get()[i] = static_cast<unsigned char>(zoomed.get()[i] >> 8);
        v.tex8 = self.get();
    }
    else
    {
        v.tex8 = static_cast<const unsigned char*>(MP_UsableTexture(slot, 3, 1, 1, &v.tw, &v.th));
        if (!v.tex8)
            return MP_OUTOFMEMORY;
    }
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    if (const int r = maskedPass(v, params, in, scratch, MP_Task_calcPixelStructureDouble,
                                 MP_Task_calcPixelStructureDoubleReduced, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(out, scratch, w, h);
}

// ---------------------------------------------------------------------------
// Spot.

void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams task)
{
    const float e = blockOf(task).gamma;
    for (int i = task.y_start; i < task.y_end; ++i)
        MP_itemp_table[i] = static_cast<int>(powf(static_cast<float>(i) * (1.0f / 65535.0f), e) * 65535.0f);
}

void MP_Task_calcPixelStructureSpot(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    MP_FrameFullRows(v.fx.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) {
                         const unsigned short* l = v.fx.layer + at(v.fx.frame.width, x, y);
                         for (int i = 0; i < 3; ++i)
                             e[i] = std::min(1.0f, s[i] + l[i] * MP_INV65535 * v.colour[i] * v.k);
                     });
}

void MP_Task_calcPixelStructureSpotReduced(TaskFuncParams task)
{
    const MP_LightOverlayBlock& v = blockOf(task);
    MP_FrameReducedRows(v.fx.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const unsigned short* l = v.fx.layer + at(v.fx.frame.width, x, y);
        for (int i = 0; i < 3; ++i)
        {
            const int add = (((static_cast<int>(l[i]) * v.colour15[i]) >> 15) * v.k15) >> 15;
            d[i] = static_cast<unsigned short>(std::min(65535, c[i] + add));
        }
    });
}

int MP_calcPixelStructureSpot(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 7, 8);
    const float s = static_cast<float>(std::max(w, h)) * (0.01f + 2.99f * params->p[1][0]) / 1174.0f;
    v.k = powf(std::max(0.0f, params->p[3][0]), 0.8f);
    v.gamma = 1.0f + 3.0f * powf(std::max(0.0f, params->p[4][0]), 0.75f);
    for (int i = 0; i < 3; ++i)
    {
        v.colour[i] = params->p[6][2 + i];
        v.colour15[i] = static_cast<int>(clamp01(v.colour[i]) * 32767.0f);
    }
    v.k15 = static_cast<int>(clamp01(v.k) * 32767.0f);

    // The canvas holds textures of up to 1099 texels each way; a larger one
    // would be copied to a negative offset, so it counts as unusable.
    int tw, th;
    const unsigned char* texels = texture8(params, 740, 763, tw, th);
    if (texels && (tw > kCanvasEdge || th > kCanvasEdge))
    {
        MP_UnusableTextureSlot(MP_StructureSlot(params->p[0][0], 740, 763));
        texels = nullptr;
    }
    if (!texels)
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    Buffer layer = allocate(width, height, 6);
    Buffer canvas = allocate(kCanvas, kCanvas, 3 * sizeof(unsigned short));
    if (!layer || !canvas)
        return MP_OUTOFMEMORY;
    if (const int r = runTables(MP_TaskPre1_calcPixelStructureSpot, v); r != MP_SUCCESS)
        return r;
    std::memset(canvas.get(), 0, MP_ArrayBytes(kCanvas, kCanvas, 6));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                canvas.get()[at(kCanvas, kCanvasEdge - tw + x, kCanvasEdge - th + y) + c] =
                    static_cast<unsigned short>(MP_itemp_table[texels[at(tw, x, y) + c] * 256] & 0xFFFF);
    if (MP_UI_RotateBuffer(kCanvas, kCanvas, canvas.get(), canvas.get(), 0, params->p[2][0] - 0.125f, 0.5f, 0.0f, 0.5f,
                           0.5f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    DrawValues d{};
    d.texture = canvas.get();
    d.tw = d.th = kCanvas;
    d.innerColumns = true;
    const float cx = static_cast<float>(w) * params->p[5][0], cy = static_cast<float>(h) * params->p[5][1];
    d.at = place(cx - 587.0f * s, cx + 587.0f * s, cy - 587.0f * s, cy + 587.0f * s, w, h);
    if (const int r = drawLayer(v, d, layer.get(), w, h); r != MP_SUCCESS)
        return r;
    report(0.4f);

    const GeometryCopy geometry(params, 8);
    if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
        return r;
    const bool full = MP_FrameSetLayer(v.fx.frame, params, 7);
    v.fx.layer = layer.get();
    if (const int r = runPass(v, full ? MP_Task_calcPixelStructureSpot : MP_Task_calcPixelStructureSpotReduced, in,
                              scratch, true);
        r != MP_SUCCESS)
        return r;
    report(0.9f);
    if (const int r = MP_FrameCopyResult(out, scratch, w, h); r != MP_SUCCESS)
        return r;
    report(1.0f);
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// Light texture.

void MP_Task_calcPixelStructureLight(TaskFuncParams task) { fullWorker<lightTextureEffect>(task); }
void MP_Task_calcPixelStructureLightReduced(TaskFuncParams task)
{
    reducedWorker<lightTextureEffect, storeBrightened>(task);
}

int MP_calcPixelStructureLight(unsigned width, unsigned height, unsigned short* in, unsigned short* out,
                               unsigned srcBpp, unsigned dstBpp, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_LightOverlayBlock& v = freshBlock(width, height, params, 6, 7);
    v.k = params->p[1][0];
    v.hue = params->p[2][0] - 0.5f;
    v.sigma = 2.0f * params->p[3][0] - 1.0f;
    v.px = params->p[4][0];
    v.py = params->p[4][1];
    v.mask = params->p[5];
    v.tex16 = static_cast<const unsigned short*>(
        MP_UsableTexture(MP_StructureSlot(params->p[0][0], 110, 139), 6, 1, 1, &v.tw, &v.th));
    if (!v.tex16)
        return MP_OUTOFMEMORY;
    // A block of its own rather than the scratch buffer, which the black and
    // white point takes for its table.
    Buffer work = allocate(width, height, 6);
    if (!work)
        return MP_OUTOFMEMORY;
    unsigned short* scratch = work.get();
    const GeometryCopy geometry(params, 7);
    if (const int r = geometry.prepare(params, w, h); r != MP_SUCCESS)
        return r;
    if (const int r = maskedPass(v, params, in, scratch, MP_Task_calcPixelStructureLight,
                                 MP_Task_calcPixelStructureLightReduced, MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;

    // The record now carries the automatic black and white point that ends
    // the effect: the same blend and geometry, the result's own range. It
    // runs from the result into `out`; when it cannot run, the effect fails
    // instead of passing an unstretched picture as done.
    const int method = v.fx.frame.blendmode;
    const float opacity = v.fx.frame.opacity;
    for (int b = 0; b <= 10; ++b)
        std::memset(params->p[b], 0, sizeof params->p[b]);
    params->p[0][0] = static_cast<float>(method);
    params->p[0][1] = opacity * 100.0f;
    std::memcpy(params->p[1], geometry.values, sizeof geometry.values);
    MP_UI_GetMinMaxLuminance(scratch, &params->lummin, &params->lummax, static_cast<float>(w), static_cast<float>(h));
    return MP_calcPixelautomaticbwpoint(width, height, scratch, out, srcBpp, dstBpp, params) == MP_SUCCESS
               ? MP_SUCCESS
               : MP_OUTOFMEMORY;
}

} // extern "C"
