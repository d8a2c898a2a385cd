// Bubble-Tea spheres, soap bubbles and air bubbles.
#include "MP_calc_artworkfx_bubble.h"

#include "MP_alloc.h"
#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_math.h"
#include "MP_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Three picture effects that work on 16-bit RGB: a grid of shaded spheres, and two kinds of
// scattered bubble textures added as light. The sphere effect averages the source per cell, lets a
// height map decide overlaps, fills the uncovered pixels and copies its result to dest. Both
// bubble effects share one routine, which draws onto a copy of the source in a single loop; that
// copy is then either copied straight to dest or blended per pixel by task functions that read it
// through the parameter block. Arguments are checked first, and the drawing has to be finished
// before the tasks start.
MP_BubbleParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_BubbleParamBlock*>(task.variables); }

// Maps a pass's own 0..1 progress into the window given by the shared start and delta: with start
// 20 and delta 40, a fraction of 0.5 reports 40.
void report(float fraction) { C_AddMessage(_category, fraction * _progressdelta + _progressstart); }

struct Sphere
{
    // Mix between the pixel's own colour at 1 and the cell's average colour at 0.
    float s;             // share of the picture under the sphere
    float lx, ly, lz;    // light
    float cellSize;      // b
    // Cell edge in whole pixels. It must be at least 1, because the grid loops advance by it.
    int step;            // t
};

// Draws every cell's sphere into `result`, which the caller zeroed; heights
// hold the sphere height per pixel. Full path: the frame tail per pixel.
int spherePass(const MP_FrameBlock& f, MP_Params* params, bool full, const Sphere& sp, unsigned short* result,
               float* heights)
{
    const int w = f.width;
    const int h = f.height;
    const int t = sp.step;
    const float l2 = sp.lx * sp.lx + sp.ly * sp.ly + sp.lz * sp.lz;
    for (int y0 = 0; y0 < h; y0 += t)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        const int y1 = std::min(h, y0 + t);
        for (int x0 = 0; x0 < w; x0 += t)
        {
            const int x1 = std::min(w, x0 + t);
            // Double keeps the sum exact; a float loses low bits above 2^24, which 257 full-scale
            // samples already exceed.
            double sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += f.source[(static_cast<size_t>(y) * w + x) * 3 + c];
            // Cells at the right and bottom border may be cut short, so the average divides by the
            // pixels really summed.
            const float count = static_cast<float>((y1 - y0) * (x1 - x0));
            float a[3];
            for (int c = 0; c < 3; ++c)
                a[c] = static_cast<float>(sum[c]) / 65535.0f / count;
            // The sphere radius grows with the cell's brightness: a black cell gives about 0.17 of
            // cellSize, a white one about 1.17, so bright cells spill over their neighbours.
            const float C = (a[0] + a[1] + a[2] + 0.5f) * 0.3333f * sp.cellSize;
            // Half the radius in units of cellSize, used as the margin around the cell: a mid-grey
            // cell has C of about 0.67 cellSize, so the box grows by about a third of a step on
            // each side.
            const float D = C / sp.cellSize * 0.5f;
            const int cx = (x0 + x1) >> 1;
            const int cy = (y0 + y1) >> 1;
            const int bx0 = std::max(0, x0 - static_cast<int>(static_cast<float>(t) * D));
            const int bx1 = std::min(w, x0 + static_cast<int>(static_cast<float>(t) * (1.0f + D)));
            const int by0 = std::max(0, y0 - static_cast<int>(static_cast<float>(t) * D));
            const int by1 = std::min(h, y0 + static_cast<int>(static_cast<float>(t) * (1.0f + D)));
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x)
                {
                    const float dx = static_cast<float>(x - cx);
                    const float dy = static_cast<float>(y - cy);
                    const float d2 = dx * dx + dy * dy;
                    if (!(d2 < C * C))
                        continue;
                    // Relative height, near 1 at the centre and falling towards 0 at the rim. The
                    // small addend keeps it above 0 inside the circle, which matters because a
                    // stored 0 means that no sphere covers the pixel.
                    const float U = 1.0f - MP_sqrt(d2) / (C + 0.001f);
                    const size_t at = static_cast<size_t>(y) * w + x;
                    // Where spheres overlap, the one whose centre is nearer relative to its radius
                    // wins, whatever the cell order; on a tie the earlier cell stays.
                    if (!(U > heights[at]))
                        continue;
                    const unsigned short* src = f.source + at * 3;
                    unsigned short* out = result + at * 3;
                    const float s[3] = {src[0] * MP_INV65535, src[1] * MP_INV65535, src[2] * MP_INV65535};
                    float weight = 1.0f;
                    if (full && params->geometry_needed)
                    {
                        weight = MP_FrameGeometryWeight(x, y, f, params);
                        // A pixel outside the geometry keeps its source colour. Its height stays
                        // 0, so later spheres and the caller's fill pass meet it again and reach
                        // the same outcome.
                        if (weight <= 0.0f)
                        {
                            std::memcpy(out, src, 6);
                            continue;
                        }
                    }
                    heights[at] = U;
                    const float nx = dx / static_cast<float>(t);
                    const float ny = dy / static_cast<float>(t);
                    // U is above 0 here, so nz is too, and the normal's length in the next
                    // division cannot be 0.
                    const float nz = MP_sqrt(U);
                    const float q = (sp.lx * nx + sp.ly * ny + sp.lz * nz) / (MP_sqrt(nx * nx + ny * ny + nz * nz) * l2);
                    const float q2 = q * q, q4 = q2 * q2, q8 = q4 * q4;
                    // The 16th power leaves a narrow highlight (0.9 becomes about 0.19), while nz
                    // adds a broad falloff from centre to rim. The sum can pass 1, so the direct
                    // path below limits it.
                    const float shade = q8 * q8 + nz;
                    float e[3];
                    for (int c = 0; c < 3; ++c)
                        e[c] = (s[c] * sp.s + a[c] * (1.0f - sp.s)) * shade;
                    // Without the full path the shaded colour is stored directly, with no weight
                    // and no blending against the source.
                    if (!full)
                    {
                        for (int c = 0; c < 3; ++c)
                            out[c] = e[c] > 1.0f ? 65535 : MP_FrameWriteBack(MP_max(e[c], 0.0f));
                        continue;
                    }
                    float o[3];
                    MP_FrameLayerBlend(f, s, e, weight, o);
                    for (int c = 0; c < 3; ++c)
                        out[c] = MP_FrameWriteBack(o[c]);
                }
        }
        // y0 is a multiple of t, so this reports once every eight rows of cells.
        if (y0 % (8 * t) == 0)
            report(static_cast<float>(y0) / static_cast<float>(h));
    }
    return MP_SUCCESS;
}

// The six bubble pictures when all are there and sized like slot 40.
bool bubbleTextures(const unsigned short* textures[6], int& tw, int& th)
{
    // Slot 40 sets the reference size. One tw and th serve all six textures when texels are
    // addressed, so a slot of another size makes the whole set unusable.
    tw = MP_UI_GetTextureSizeX(40);
    th = MP_UI_GetTextureSizeY(40);
    if (tw < 1 || th < 1)
        return false;
    for (int i = 0; i < 6; ++i)
    {
        textures[i] = static_cast<const unsigned short*>(MP_UI_GetTexturePointer(40 + i));
        if (!textures[i] || MP_UI_GetTextureSizeX(40 + i) != tw || MP_UI_GetTextureSizeY(40 + i) != th)
            return false;
    }
    return true;
}

// Uses the low 11 bits only: 0 gives -0.5, 2047 gives 0.5, both ends included.
float fraction(int r) { return static_cast<float>(r & 0x7FF) / 2047.0f - 0.5f; }

struct Scatter
{
    int count;          // N
    float size;         // g
    // Applied as a multiply and a shift by 14. The largest product, 65535 * 16383, still fits a
    // signed 32-bit int and yields 65531, just under full strength.
    int intensity;      // k, 14-bit
    // Width of the scatter as a share of the picture, centred on the emitter: 1 places starting
    // points up to half a picture away on either side.
    float spread;       // e
    float px, py;       // emitter
    float psf;
    bool wrap;
    const unsigned short* textures[6];
    int tw, th;
};

// Adds one bubble texture of radius R at (x, y) to the picture; `air` adds
// only the bright texels as grey light and reads the texture top row first.
void drawBubble(unsigned short* picture, int w, int h, const Scatter& sc, int x, int y, int R,
                const unsigned short* texture, bool air)
{
    // A radius of 0 is an ordinary random outcome; it draws nothing and must not reach the
    // divisions below.
    if (R <= 0)
        return;
    // Scales offsets of -R..R to the texture's half width less one: with tw 256 the columns read
    // run from 1 to 255 around centre 128.
    const float sx = static_cast<float>((sc.tw >> 1) - 1) / static_cast<float>(R);
    const float sy = static_cast<float>((sc.th >> 1) - 1) / static_cast<float>(R);
    for (int yy = y - R; yy <= y + R; ++yy)
    {
        const int dy = yy - y;
        // The two kinds read rows in opposite directions. With th 256, dy from -R to R reads rows
        // 1 to 255 for air, but 254 down to 0 otherwise.
        const int ty = air ? static_cast<int>(static_cast<float>(dy) * sy) + (sc.th >> 1)
                           : (sc.th - 1 - (sc.th >> 1)) - static_cast<int>(static_cast<float>(dy) * sy);
        if (yy < 0 || yy >= h || ty < 0 || ty >= sc.th)
            continue;
        for (int xx0 = x - R; xx0 <= x + R; ++xx0)
        {
            const int dx = xx0 - x;
            int xx = xx0;
            // Wraps columns only; rows outside the picture are dropped. The added w handles C++'s
            // negative remainder: -3 in a width of 100 becomes 97. A bubble wider than the picture
            // adds to some columns more than once.
            if (sc.wrap)
                xx = ((xx % w) + w) % w;
            if (xx < 0 || xx >= w)
                continue;
            const int tx = static_cast<int>(static_cast<float>(dx) * sx) + (sc.tw >> 1);
            if (tx < 0 || tx >= sc.tw)
                continue;
            const unsigned short* t = texture + (static_cast<size_t>(ty) * sc.tw + tx) * 3;
            unsigned short* p = picture + (static_cast<size_t>(yy) * w + xx) * 3;
            if (air)
            {
                // Grey value with green counted twice; texels at or below 128 of 65535 add
                // nothing, so the dark surround leaves the picture untouched.
                const int v = (t[0] + 2 * t[1] + t[2]) >> 2;
                if (v <= 128)
                    continue;
                const int a = (v * sc.intensity) >> 14;
                // Light is only added and stops at full scale, so the order of overlapping bubbles
                // does not change the sum.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned short>(std::min(65535, p[c] + a));
            }
            else
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned short>(std::min(65535, p[c] + ((t[c] * sc.intensity) >> 14)));
        }
    }
}

int scattered(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
              bool air)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    Scatter sc{};
    sc.count = MP_FrameTruncControl((0.01f + 0.99f * params->p[0][0]) * 1000.0f, 10, 1000);
    sc.size = 0.01f + 0.99f * params->p[1][0];
    sc.intensity = MP_FrameTruncControl(params->p[2][0] * 16383.0f, 0, 16383);
    // Air bubbles start from an area half as wide, since the path they follow spreads them
    // further.
    sc.spread = air ? 0.5f * params->p[3][0] : params->p[3][0];
    sc.px = params->p[4][0];
    sc.py = params->p[4][1];
    sc.psf = params->previewscalingfactor;
    sc.wrap = MP_UI_GetPanoramaMode() != 0;
    // If the set is incomplete, the drawing loop is skipped and the unchanged copy of the source
    // still goes through the output steps.
    const bool textures = bubbleTextures(sc.textures, sc.tw, sc.th);
    auto* drawn = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!drawn)
        return MP_OUTOFMEMORY;
    // Bubbles add to what is already there, so the copy must come before the loop. Drawing into it
    // also leaves the source intact for the later blend.
    std::memcpy(drawn, source, static_cast<size_t>(width) * height * 6);

    // Each kind starts from its own constant seed. Placement depends on the number and order of
    // the draws that follow, so an added or moved MP_rand call shifts every later bubble.
    MP_UI_SetRandomSeed(static_cast<int>(air ? 305419896u : 2251379321u));
    for (int i = 0; textures && i < sc.count; ++i)
    {
        if (MP_UI_GetIsCalculatingCancelRequest())
            return MP_CANCELLED;
        int x, y, R;
        if (air)
        {
            // Separate declarators are evaluated left to right, which fixes which draw goes to
            // which axis; calls placed as arguments of one function would have no such order.
            const int r1 = MP_rand(), r2 = MP_rand();
            float fx = fraction(r1) * sc.spread + sc.px;
            float fy = fraction(r2) * sc.spread + sc.py;
            const int r3 = MP_rand(), r4 = MP_rand(), r5 = MP_rand();
            float cd = fraction(r3) * 0.002f;
            float cr = (static_cast<float>(r4 & 0x7FF) / 2047.0f + 0.1f) * 0.001f;
            // Follows the bubble for 0 to 255 steps: the sideways drift fades by 1% a step while
            // the rise towards row 0 speeds up. After 142 steps it has risen more than a full
            // picture height, so long paths often end outside the picture and draw nothing.
            for (int k = 0; k < (r5 & 0xFF); ++k)
            {
                fx += cd;
                fy -= cr;
                cd *= 0.99f;
                cr += 0.0001f;
            }
            const int r6 = MP_rand();
            // The radius scales with the texture width and the preview factor. With size and
            // factor 1 and tw 256, a draw of 128 gives 128 here and 256 for the other kind, which
            // doubles it.
            R = static_cast<int>(static_cast<float>(r6 & 0xFF) * (1.0f / 256.0f) * sc.size * sc.psf *
                                 static_cast<float>(sc.tw));
            x = static_cast<int>(static_cast<float>(w) * fx);
            y = static_cast<int>(static_cast<float>(h) * fy);
        }
        else
        {
            const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand();
            x = static_cast<int>((fraction(r1) * sc.spread + sc.px) * static_cast<float>(w));
            y = static_cast<int>((fraction(r2) * sc.spread + sc.py) * static_cast<float>(h));
            R = static_cast<int>(static_cast<float>(r3 & 0xFF) * (1.0f / 256.0f) * sc.size * sc.psf *
                                 static_cast<float>(sc.tw) * 2.0f);
        }
        // Drawn even when the radius is 0, so each bubble of a kind uses the same number of random
        // values.
        const int slot = MP_rand() % 6;
        drawBubble(drawn, w, h, sc, x, y, R, sc.textures[slot], air);
        if (i % (air ? 256 : 128) == 0)
            report(static_cast<float>(i) / static_cast<float>(sc.count));
    }

    if (const int r = MP_calcPrepareGeometry(w, h, 6, params); r != MP_SUCCESS)
        return r;
    MP_BubbleParamBlock b{};
    b.frame = MP_FrameBlock{w, h, source, dest, 0, 1.0f, 6};
    b.drawn = drawn;
    // With no layer to apply, the drawn picture is already the result and is copied out without
    // running tasks.
    if (!MP_FrameSetLayer(b.frame, params, 5))
        return MP_FrameCopyResult(dest, drawn, w, h);
    TaskFuncParams record{};
    record.params = params;
    // The tasks reach b through this pointer, and b lives in this stack frame, so they must be
    // finished before the function returns.
    record.variables = &b;
    return MP_FrameRunSlices(air ? MP_TaskLayer_calcPixelAirBubbles : MP_TaskLayer_calcPixelSoapBubbles, record, h,
                             MP_FrameBandCount(h), MP_FrameSliceCount(), 0, MP_FramePass::Committed);
}

} // namespace

extern "C" {

// Supplies the effect colour for rows y_start to y_end by looking it up in the finished drawing,
// scaled to 0..1. It only reads shared data; the row helper it hands the lookup to takes care of
// the rest.
void MP_TaskLayer_calcPixelSoapBubbles(TaskFuncParams task)
{
    const MP_BubbleParamBlock& b = blockOf(task);
    const size_t w = static_cast<size_t>(b.frame.width);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float*, float* e) {
                         const unsigned short* l = b.drawn + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
                         for (int c = 0; c < 3; ++c)
                             e[c] = l[c] * MP_INV65535;
                     });
}

// The kinds differ only while drawing; by now both are a finished picture, so the same lookup
// serves.
void MP_TaskLayer_calcPixelAirBubbles(TaskFuncParams task) { MP_TaskLayer_calcPixelSoapBubbles(task); }

int MP_calcPixelBubble(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                       unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const size_t pixels = static_cast<size_t>(width) * height;
    auto* result = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!result)
        return MP_OUTOFMEMORY;
    // One height per pixel, which must start at 0, the mark for no sphere yet. The unique_ptr
    // frees it on every return path, including cancellation.
    std::unique_ptr<float[], decltype(&std::free)> heights(
        static_cast<float*>(MP_calloc(pixels, sizeof(float))), &std::free);
    if (!heights)
        return MP_OUTOFMEMORY;
    MP_FrameBlock f{w, h, source, dest, 0, 1.0f, 4};
    if (const int r = MP_calcPrepareGeometry(w, h, 4, params); r != MP_SUCCESS)
        return r;
    // The sphere pass writes covered pixels only; without the full path, this clearing is what
    // makes the gaps black.
    std::memset(result, 0, pixels * 6);
    const bool full = MP_FrameSetLayer(f, params, 3);
    Sphere sp{};
    // Cell size follows the shorter side: with 1000 pixels it runs from 3 at a setting of 0 to 53
    // at 1.
    sp.cellSize = params->p[0][0] * static_cast<float>(std::min(w, h)) * 0.05f + 3.0f;
    sp.step = std::max(1, MP_FrameTruncControl(sp.cellSize + 0.05f, 1, std::max(w, h) + 4));
    sp.s = params->p[1][0];
    // Centres the setting, so 0.5 on both axes puts the light straight in front and other values
    // tilt it.
    sp.lx = params->p[2][0] - 0.5f;
    sp.ly = params->p[2][1] - 0.5f;
    sp.lz = 1.0f;
    if (const int r = spherePass(f, params, full, sp, result, heights.get()); r != MP_SUCCESS)
        return r;
    if (full)
    {
        // Pixels outside every sphere: black through the frame's tail.
        const float black[3] = {0.0f, 0.0f, 0.0f};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const size_t at = static_cast<size_t>(y) * w + x;
                // The exact comparison works because the sphere pass stores only heights above 0.
                if (heights[at] != 0.0f)
                    continue;
                const unsigned short* src = source + at * 3;
                const float s[3] = {src[0] * MP_INV65535, src[1] * MP_INV65535, src[2] * MP_INV65535};
                const float weight = params->geometry_needed ? MP_FrameGeometryWeight(x, y, f, params) : 1.0f;
                // Starts as the source colour, so a pixel with no weight keeps the picture instead
                // of turning black.
                float o[3] = {s[0], s[1], s[2]};
                if (weight > 0.0f)
                    MP_FrameLayerBlend(f, s, black, weight, o);
                for (int c = 0; c < 3; ++c)
                    result[at * 3 + c] = MP_FrameWriteBack(o[c]);
            }
    }
    // dest is written only here, after all passes; a cancelled sphere pass returns earlier without
    // this copy.
    return MP_FrameCopyResult(dest, result, w, h);
}

// Chooses the coloured variant: full spread, no path, doubled radius and each texture channel
// added separately.
int MP_calcPixelSoapBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                            unsigned, MP_Params* params)
{
    return scattered(width, height, source, dest, params, false);
}

// Chooses the air variant: halved spread, a rising path and grey light from the brighter texels.
int MP_calcPixelAirBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                           unsigned, MP_Params* params)
{
    return scattered(width, height, source, dest, params, true);
}

} // extern "C"
