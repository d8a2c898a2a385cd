// What both texture test files check of a kernel's slot range: "Typ" picks
// the first and the last slot (and just below a step the one before it),
// and a slot that is empty or holds the other texel form fails as out of
// memory with the output untouched and the slot named.
#pragma once

#include "fx_contract_support.h"

#include <functional>

inline void checkSlotRange(const FxCase& k, int first, int last, const std::function<void(int)>& registerGood,
                           const std::function<void(int)>& registerWrongForm)
{
    SCOPED_TRACE(k.name);
    const int w = 9, h = 7;
    const Picture src = testPicture(w, h, 3);
    const float typFirst = fxRecord(k).p[0][0];
    auto runTyp = [&](float typ) {
        MP_Params p = fxRecord(k);
        p.p[0][0] = typ;
        int r = 0;
        const Picture out = runKernel(k.kernel, src, w, h, p, &r);
        if (r != MP_SUCCESS)
        {
            EXPECT_EQ(out, Picture(src.size(), 4321));
        }
        return r;
    };
    EXPECT_EQ(runTyp(typFirst), MP_SUCCESS);
    EXPECT_EQ(runTyp(1.0f), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), last);
    registerGood(last);
    EXPECT_EQ(runTyp(1.0f), MP_SUCCESS);
    MP_UI_FreeTextureData(last);
    if (typFirst == 0.0f)
        EXPECT_EQ(runTyp(0.94f / static_cast<float>(last - first)), MP_SUCCESS);

    registerWrongForm(first);
    EXPECT_EQ(runTyp(typFirst), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetEmptyTextureSlot(), first);
    MP_UI_FreeTextureData(first);
    EXPECT_EQ(runTyp(typFirst), MP_OUTOFMEMORY);
    registerGood(first);
}
