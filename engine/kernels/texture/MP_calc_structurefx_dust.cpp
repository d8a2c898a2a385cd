// Dust: up to 128 specks from a sheet of the texture table darken (or
// lighten) the photo, placed by the engine's seeded generator so that the
// same controls always give the same dust (see MP_calc_structurefx.h).
#include "MP_calc_structurefx.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kTile = 128;        // a speck's tile on the sheet
constexpr int kTiles = 16;        // 4 x 4 tiles
constexpr int kMaxParticles = 128;
constexpr int kNoDust = 64999;    // greener texels are paper, not dust

struct MP_DustBlock
{
    MP_FxBlock fx;
    const unsigned short* sheet;
    int sw, sh;
    unsigned short* target;       // the picture the specks are drawn into
    int count;
    int px[kMaxParticles], py[kMaxParticles];
    int n;                        // speck edge in pixels
    float kappa;
    unsigned char rowFlags[kTiles][kTile];
};

MP_DustBlock TaskParamsV;

const MP_DustBlock& blockOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_DustBlock*>(task.variables);
}

int green(const MP_DustBlock& v, int x, int y)
{
    return v.sheet[(static_cast<size_t>(y) * static_cast<size_t>(v.sw) + static_cast<size_t>(x)) * 3 + 1];
}

// A tile row is flagged when it or the row below holds dust, as the
// bilinear lookup reads both.
void flagRows(MP_DustBlock& v)
{
    for (int t = 0; t < kTiles; ++t)
    {
        const int ox = (t % 4) * kTile, oy = (t / 4) * kTile;
        for (int j = 0; j < kTile; ++j)
        {
            bool dust = false;
            for (int k = 0; k < kTile && !dust; ++k)
                dust = green(v, ox + k, oy + j) <= kNoDust || (k < kTile - 1 && green(v, ox + k + 1, oy + j) <= kNoDust) ||
                       (j < kTile - 1 && green(v, ox + k, oy + j + 1) <= kNoDust);
            v.rowFlags[t][j] = dust ? 1 : 0;
        }
    }
}

// Darkens (kappa above 0) or lightens (below 0) channel value T by the
// speck's green g in 10-bit integer steps.
int dustChannel(int T, int g, float kappa)
{
    if (kappa >= 0.0f)
    {
        const int f = static_cast<int>(1024.0f * kappa);
        const int F = ((g * f) >> 16) + 1024 - f;
        return (T * F) >> 10;
    }
    const int f = static_cast<int>(-1024.0f * kappa);
    const int d = 65000 - g;
    return std::min(65535, (((d + T) * f) >> 10) + ((T * (1024 - f)) >> 10));
}

} // namespace

extern "C" {

// Every stripe walks all specks in order but writes only its own rows, so
// overlaps add up the same way for any thread count.
void MP_Task_calcPixelDust(TaskFuncParams task)
{
    const MP_DustBlock& v = blockOf(task);
    const int n = v.n;
    if (n <= 0)
        return;
    const int width = v.fx.frame.width;
    const int half = n >> 1;
    const float q = (1.0f / static_cast<float>(n)) * 128.0f;
    for (int i = 0; i < v.count; ++i)
    {
        const int t = i & 15;
        const float A = static_cast<float>((i & 3) * kTile), B = static_cast<float>((t >> 2) * kTile);
        for (int k = 0; k < n; ++k)
        {
            const int y = v.py[i] - half + k;
            if (y < task.y_start || y >= task.y_end || !v.rowFlags[t][std::min(kTile - 1, static_cast<int>(k * q))])
                continue;
            const float sv = static_cast<float>(k) / static_cast<float>(n) * 128.0f + B;
            unsigned short* row = v.target + static_cast<size_t>(y) * static_cast<size_t>(width) * 3;
            for (int m = 0; m < n; ++m)
            {
                const int x = v.px[i] - half + m;
                if (x < 0 || x >= width)
                    continue;
                const int g = MP_tex2D16intBilinearGreenToInt(v.sw, v.sh, v.sheet, static_cast<float>(m) * q + A, sv);
                if (g > kNoDust)
                    continue;
                unsigned short* T = row + static_cast<size_t>(x) * 3;
                for (int c = 0; c < 3; ++c)
                    T[c] = static_cast<unsigned short>(dustChannel(T[c], g, v.kappa));
            }
        }
    }
}

void MP_TaskLayer_calcPixelDust(TaskFuncParams task)
{
    MP_FxBlendRows(blockOf(task).fx, task.params, task.y_start, task.y_end);
}

int MP_calcPixelStructureDust(unsigned width, unsigned height, unsigned short* in, unsigned short* out, unsigned,
                              unsigned, MP_Params* params)
{
    if (const int r = MP_FrameCheckArguments(width, height, in, out, params); r != MP_SUCCESS)
        return r;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    MP_DustBlock& v = TaskParamsV;
    v = MP_DustBlock{};
    // The sheet's 4 x 4 tiles of 128 texels are read whole: a smaller sheet
    // would be read past its end.
    v.sheet = static_cast<const unsigned short*>(
        MP_UsableTexture(MP_StructureSlot(params->p[0][0], 61, 67), 6, 4 * kTile, 4 * kTile, &v.sw, &v.sh));
    if (!v.sheet)
        return MP_OUTOFMEMORY;
    const size_t bytes = MP_FrameBufferBytes(width, height, 6);
    auto* layer = static_cast<unsigned short*>(MP_UpdateBuffer(bytes));
    if (!layer)
        return MP_OUTOFMEMORY;
    if (const int r = MP_calcPrepareGeometry(w, h, 7, params); r != MP_SUCCESS)
        return r;
    std::memcpy(layer, in, bytes);

    v.count = MP_FrameTruncControl(1.0f + 127.0f * params->p[1][0], 1, kMaxParticles);
    const float S = static_cast<float>(std::max(w, h)) * params->p[2][0] / 640.0f;
    v.n = MP_FrameTruncControl(128.0f * S, 0, 1 << 20);
    v.kappa = std::clamp(2.0f * params->p[3][0] - 1.0f, -1.0f, 1.0f);
    const int steps = MP_FrameTruncControl(1000.0f * params->p[4][0], 0, 1000);
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < steps; ++i)
    {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    flagRows(v);
    const float ox = params->p[5][0] * static_cast<float>(w), oy = params->p[5][1] * static_cast<float>(h);
    for (int i = 0; i < v.count; ++i)
    {
        const float zx = static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f;
        const float zy = static_cast<float>(MP_rand() & 0x7FFF) / 32767.0f;
        int x = MP_FrameTruncControl(zx * static_cast<float>(w) + ox, -(1 << 30), 1 << 30);
        int y = MP_FrameTruncControl(zy * static_cast<float>(h) + oy, -(1 << 30), 1 << 30);
        if (x >= w)
            x -= w;
        if (y >= h)
            y -= h;
        v.px[i] = x, v.py[i] = y;
    }

    // The specks go into the copy of the input; a blend follows where the
    // combo or the geometry asks for one. The output is written only by the
    // final copy, so a cancelled run leaves it alone.
    v.fx.frame.width = w;
    v.fx.frame.height = h;
    v.fx.frame.geometryblock = 7;
    v.fx.params = params;
    v.target = layer;
    const bool blend = MP_FrameSetLayer(v.fx.frame, params, 6);
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    if (const int r = MP_FrameMainPass(MP_Task_calcPixelDust, record, h, 0, MP_FramePass::Cancellable); r != MP_SUCCESS)
        return r;
    if (blend)
    {
        // Each pixel blends its own source and layer pixel into the layer.
        v.fx.frame.source = in;
        v.fx.frame.destination = layer;
        v.fx.layer = layer;
        if (const int r = MP_FrameMainPass(MP_TaskLayer_calcPixelDust, record, h, 0, MP_FramePass::Cancellable);
            r != MP_SUCCESS)
            return r;
    }
    return MP_FrameCopyResult(out, layer, w, h);
}

} // extern "C"
