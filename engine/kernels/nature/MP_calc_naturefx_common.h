// Helpers the nature effects share: wrapping onto the picture, the texture
// checks, and the last pass of the effects that draw onto a copy of the
// picture (a canvas) and then hand it to `out`.
#pragma once

#include "MP_calc_fxframe.h"

namespace nature {

// i modulo n in 0..n - 1, for any i: stars, flakes and glows near an edge
// continue on the other side however far they reach.
inline int wrap(int i, int n)
{
    const int r = i % n;
    return r < 0 ? r + n : r;
}

inline size_t pixelIndex(int width, int x, int y)
{
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
}

inline float clamp01(float v)
{
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// The texels of `slot` when it holds a picture of `itemSize` bytes per texel
// and at least minWidth x minHeight texels, else null (the kernel reads the
// slot as empty rather than past its end).
const void* usableTexture(int slot, int itemSize, int minWidth, int minHeight, int& width, int& height);

// Hands a canvas (the picture with the effect drawn onto it) to `out`: the
// blend with `in` through the combo block and the prepared geometry block
// when they ask for one, else a copy. A committed pass: `out` is written
// whole or, on a pending cancel, not at all.
int finishCanvas(MP_FxBlock& block, const unsigned short* in, unsigned short* out, const unsigned short* canvas,
                 MP_Params* params, int width, int height, int comboBlock, int geometryBlock, int progressEvery);

// Resets a file's task values for a pass from `in` into `dest`. Every block
// of these effects starts with the frame's MP_FxBlock `fx` and the picture's
// size W x H as floats.
template <class Block>
Block& freshBlock(Block& v, unsigned width, unsigned height, const unsigned short* in, unsigned short* dest,
                  MP_Params* params, int geometryBlock)
{
    v = Block{};
    v.W = static_cast<float>(width);
    v.H = static_cast<float>(height);
    v.fx.frame.width = static_cast<int>(width);
    v.fx.frame.height = static_cast<int>(height);
    v.fx.frame.source = in;
    v.fx.frame.destination = dest;
    v.fx.frame.geometryblock = geometryBlock;
    v.fx.params = params;
    return v;
}

// The task record that hands a block to the workers.
template <class Block>
TaskFuncParams recordOf(Block& v, MP_Params* params)
{
    TaskFuncParams record{};
    record.params = params;
    record.variables = &v;
    return record;
}

} // namespace nature
