// Motif and flag overlays.
#include "MP_calc_artworkfx_overlay.h"

#include "MP_calc.h"
#include "MP_geometry.h"
#include "MP_interpol.h"
#include "MP_math.h"

namespace {

// Lays a texture over the picture, either multiplied in as a motif or stretched across it as a
// flag. The three entry points differ only in their range of texture slots and the stretch flag
// and share one driver, which picks the texture, works out the crop and runs a full or a reduced
// row task. Both tasks get each pixel from the same effect function. Rows are written to a work
// picture first and copied to the destination only after the pass has succeeded.
MP_OverlayParamBlock& blockOf(const TaskFuncParams& task) { return *static_cast<MP_OverlayParamBlock*>(task.variables); }

void effect(const MP_OverlayParamBlock& b, int x, int y, const float* s, float* e)
{
    const float w = static_cast<float>(b.frame.width);
    const float h = static_cast<float>(b.frame.height);
    const float tw = static_cast<float>(b.tw);
    const float th = static_cast<float>(b.th);
    float u, v;
    if (b.stretch)
    {
        // The whole texture is fitted to the picture, whatever its proportions.
        u = static_cast<float>(x) * tw / w;
        v = static_cast<float>(y) * th / h;
    }
    else
    {
        // Scales around the centre, so a factor below 1 crops the texture equally on both sides.
        u = ((static_cast<float>(x) / w - 0.5f) * b.sx + 0.5f) * tw;
        v = ((static_cast<float>(y) / h - 0.5f) * b.sy + 0.5f) * th;
    }
    float t[3];
    MP_tex2D8intBilinearSeemless(b.tw, b.th, b.texture, u, v, &t[0], &t[1], &t[2]);
    // Flags replace the colour and motifs multiply it: for s = 0.8, t = 0.5 and strength 0.5 a
    // flag gives 0.65 and a motif 0.6. Strength 0 returns the source in both cases.
    for (int c = 0; c < 3; ++c)
        e[c] = b.stretch ? t[c] * b.strength + s[c] * (1.0f - b.strength)
                         : s[c] * t[c] * b.strength + s[c] * (1.0f - b.strength);
}

void fullTask(TaskFuncParams task)
{
    const MP_OverlayParamBlock& b = blockOf(task);
    MP_FrameFullRows(b.frame, task.params, task.y_start, task.y_end,
                     [&](int x, int y, const unsigned short*, const float* s, float* e) { effect(b, x, y, s, e); });
}

// Does its own conversion from and to 16 bits, since the reduced row helper hands over raw words.
// The clamp keeps the result within 0 to 1 before it is written back.
void reducedTask(TaskFuncParams task)
{
    const MP_OverlayParamBlock& b = blockOf(task);
    MP_FrameReducedRows(b.frame, task.y_start, task.y_end, [&](int x, int y, const unsigned short* c, unsigned short* d) {
        const float s[3] = {c[0] * MP_INV65535, c[1] * MP_INV65535, c[2] * MP_INV65535};
        float e[3];
        effect(b, x, y, s, e);
        for (int i = 0; i < 3; ++i)
            d[i] = MP_FrameWriteBack(MP_clamp(e[i], 0.0f, 1.0f));
    });
}

int overlay(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, MP_Params* params,
            int first, int last, bool stretch)
{
    if (const int r = MP_FrameCheckArguments(width, height, source, dest, params); r != MP_SUCCESS)
        return r;
    MP_OverlayParamBlock b{};
    // Both ends of the slot range can be chosen: for 480 to 497, a control of 1 gives 17.05 and
    // slot 497, and 0.5 gives 8.55 and slot 488.
    const int slot = first + MP_FrameTruncControl(static_cast<float>(last - first) * params->p[0][0] + 0.05f, 0,
                                                  last - first);
    b.texture = static_cast<const unsigned char*>(MP_UI_GetTexturePointer(slot));
    b.tw = MP_UI_GetTextureSizeX(slot);
    b.th = MP_UI_GetTextureSizeY(slot);
    if (!b.texture || b.tw < 1 || b.th < 1)
        return MP_UnusableTextureSlot(slot);
    auto* work = static_cast<unsigned short*>(MP_UpdateBuffer(MP_FrameBufferBytes(width, height, 6)));
    if (!work)
        return MP_OUTOFMEMORY;
    // The frame's destination is the work picture, not dest, so a cancelled pass leaves dest
    // alone.
    b.frame = MP_FrameBlock{static_cast<int>(width), static_cast<int>(height), source, work, 0, 1.0f, 3};
    b.strength = params->p[1][0];
    b.stretch = stretch;
    const float a = static_cast<float>(width) / static_cast<float>(height);
    const float ta = static_cast<float>(b.tw) / static_cast<float>(b.th);
    // The factors keep the motif's proportions by shrinking the sampled part on one axis. A 1600 x
    // 800 picture with a square texture gets sx = 1 and sy = 0.5, so only the middle half of the
    // texture's height is used.
    b.sx = a >= ta ? 1.0f : a / ta;
    b.sy = a >= ta ? ta / a : 1.0f;
    if (const int r = MP_calcPrepareGeometry(b.frame.width, b.frame.height, 3, params); r != MP_SUCCESS)
        return r;
    TaskFuncParams record{};
    record.params = params;
    record.variables = &b;
    const bool full = MP_FrameSetLayer(b.frame, params, 2);
    if (const int r = MP_FrameMainPass(full ? fullTask : reducedTask, record, b.frame.height, 4,
                                       MP_FramePass::Cancellable);
        r != MP_SUCCESS)
        return r;
    return MP_FrameCopyResult(dest, work, b.frame.width, b.frame.height);
}

} // namespace

extern "C" {

// These six exported names forward to the shared pair; overlay itself passes fullTask or
// reducedTask directly.
void MP_Task_calcPixelHWMotiv(TaskFuncParams task) { fullTask(task); }
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams task) { reducedTask(task); }
void MP_Task_calcPixelMotiv(TaskFuncParams task) { fullTask(task); }
void MP_Task_calcPixelMotivReduced(TaskFuncParams task) { reducedTask(task); }
void MP_Task_calcPixelFlags(TaskFuncParams task) { fullTask(task); }
void MP_Task_calcPixelFlagsReduced(TaskFuncParams task) { reducedTask(task); }

int MP_calcPixelHWMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                        unsigned, MP_Params* params)
{
    return overlay(width, height, source, dest, params, 480, 497, false);
}

int MP_calcPixelMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                      unsigned, MP_Params* params)
{
    return overlay(width, height, source, dest, params, 420, 429, false);
}

// The only entry that sets stretch, so flags cover the picture edge to edge and are not cropped.
int MP_calcPixelFlags(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned,
                      unsigned, MP_Params* params)
{
    return overlay(width, height, source, dest, params, 360, 391, true);
}

} // extern "C"
