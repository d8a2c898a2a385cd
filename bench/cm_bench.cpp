/*
 * Builds a colour-module record that points at the caller's buffers without copying them, so both
 * must outlive its use.
 */
#include "cm_bench.h"

#include <cstring>

namespace Bench {

ColorModule::SDataRecord RedsToBlueRecord(unsigned short* src, unsigned short* dst, int width, int height,
                                          int layers)
{
    ColorModule::SDataRecord d;
    std::memset(&d, 0, sizeof d);
    d.iWidth = width;
    d.iHeight = height;
    d.pSrcBuffer = src;
    d.pDstBuffer = dst;
    d.eUsage = ColorModule::SDataRecord::eRESULT;
    // Layers beyond iLAYER_SLOTS are ignored; slots not reached stay zeroed and inactive.
    for (int i = 0; i < layers && i < ColorModule::SDataRecord::iLAYER_SLOTS; ++i) {
        d.iActive[i] = 1;
        d.fSrcHueMin[i] = 0.95f;
        d.fSrcHueMax[i] = 0.05f;
        d.fSrcSatMin[i] = 0.4f;
        d.fSrcSatMax[i] = 1.0f;
        d.fSrcVal[i] = 1.0f;
        d.fSrcSoftness[i] = 0.5f;
        // Slot 0 goes to 0.62, slot 1 to 0.1 and slot 5 to 0.5.
        d.fDstHue[i] = i == 0 ? 0.62f : 0.1f * static_cast<float>(i);
        d.fDstSat[i] = 0.9f;
        d.fDstVal[i] = 1.0f;
        d.fDstSatContrast[i] = 0.5f;
        d.fDstValContrast[i] = 0.5f;
    }
    return d;
}

} // namespace Bench
