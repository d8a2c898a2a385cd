// The effect-mask operators. They do not change the picture: each computes a
// mask of its own (by luminance, tone range, hue, saturation, channel share,
// band, curve or detail) and narrows the running effect mask of the FX mask
// buffers with it, so that the operators after it in the chain act only
// where the mask is high. "Maske entfernen" ends the masking.
//
// Controls shared by every mask operator (blocks per operator below):
//   "Maske glätten"      smoothing radius v x 50 x previewscalingfactor pixels
//   "Luminanz addieren"  luminance amount sign(v - 0.5) x (2 (v - 0.5))^2
//   "Maske invertieren"  the operator's mask is inverted from v = 0.6 on
//   "Maske anzeigen"     draws the running mask as grey with 16384 v / 16384
//
//   kernel                       selection (block)            smooth add inv show
//   MP_calcPixelMaskLuminance    "Luminanz" 0                     1   2   3   4
//   MP_calcPixelMaskShadows      "Schatten" 0                     1   2   3   4
//   MP_calcPixelMaskMidtones     "Mitteltöne" 0                   1   2   3   4
//   MP_calcPixelMaskHighlights   "Lichter" 0                      1   2   3   4
//   MP_calcPixelMaskColor        "Toleranz" 0, colour 5           1   2   3   4
//   MP_calcPixelMaskSaturation   "Sättigung" 0                    1   2   3   4
//   MP_calcPixelMaskChannelR/G/B "Stärke" 0                       1   2   3   4
//   MP_calcPixelMaskMinMax       "Schwarzpunkt" 0, "Weißpunkt" 1  2   3   4   5
//   MP_calcPixelMaskGradation    curve "Luminanz" 4               0   1   2   3
//   MP_calcPixelMaskDetail       "Details" 0                      1   2   3   4
//   MP_calcPixelMaskNonDetail    "NonDetails" 0                   1   2   3   4
//   MP_calcPixelMaskRemove       -
//
// Results: MP_SUCCESS; MP_ZEROPOINTER when the FX calculation or mask buffer
// is missing or has another size than the picture (nothing done);
// MP_OUTOFMEMORY when a buffer cannot be had; MP_CANCELLED when a cancel
// request stopped the call. The kernel's own mask is finished in the FX
// calculation buffer before the running mask is touched (its last stretch
// written straight into the running mask), so every result but
// MP_SUCCESS leaves the running mask and the picture as they were. The
// destination is the source (or, out of place, a copy of it), with the
// running mask drawn over it when "Maske anzeigen" asks.
#pragma once

#include "MP_params.h"
#include "kernelthreads.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MP_MASK_KERNEL(name)                                                                                         \
    int name(unsigned width, unsigned height, unsigned short* source, unsigned short* dest, unsigned srcBpp,         \
             unsigned dstBpp, MP_Params* params)

MP_MASK_KERNEL(MP_calcPixelMaskLuminance);
MP_MASK_KERNEL(MP_calcPixelMaskShadows);
MP_MASK_KERNEL(MP_calcPixelMaskMidtones);
MP_MASK_KERNEL(MP_calcPixelMaskHighlights);
MP_MASK_KERNEL(MP_calcPixelMaskColor);
MP_MASK_KERNEL(MP_calcPixelMaskSaturation);
MP_MASK_KERNEL(MP_calcPixelMaskChannelR);
MP_MASK_KERNEL(MP_calcPixelMaskChannelG);
MP_MASK_KERNEL(MP_calcPixelMaskChannelB);
MP_MASK_KERNEL(MP_calcPixelMaskMinMax);
MP_MASK_KERNEL(MP_calcPixelMaskGradation);
MP_MASK_KERNEL(MP_calcPixelMaskDetail);
MP_MASK_KERNEL(MP_calcPixelMaskNonDetail);
MP_MASK_KERNEL(MP_calcPixelMaskRemove);

#undef MP_MASK_KERNEL

// Selection passes: rows y_start..y_end - 1 of the luminance map (and the
// source where the selection reads colours) into the task values' mask.
void MP_Mask_TaskPre_Luminance(TaskFuncParams task);
void MP_Mask_TaskPre_Shadows(TaskFuncParams task);
void MP_Mask_TaskPre_Midtones(TaskFuncParams task);
void MP_Mask_TaskPre_Highlights(TaskFuncParams task);
void MP_Mask_TaskPre_Color(TaskFuncParams task);
void MP_Mask_TaskPre_Saturation(TaskFuncParams task);
void MP_Mask_TaskPre_ChannelR(TaskFuncParams task);
void MP_Mask_TaskPre_ChannelG(TaskFuncParams task);
void MP_Mask_TaskPre_ChannelB(TaskFuncParams task);
void MP_Mask_TaskPre_MinMax(TaskFuncParams task);
void MP_Mask_TaskPre_Gradation(TaskFuncParams task);

// The response of a selection value q (0..1) at strength s: floor E =
// ((1 - s) 0.99 + 0.01) 0.0001, exponent P from about 5 at s = 0 through 1
// at 0.5 to 0.001 at 1; trunc((q (1 - E) + E)^P x 65535).
int MP_Mask_SelectionResponse(float q, float strength);

#ifdef __cplusplus
}
#endif
